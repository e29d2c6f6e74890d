/*
 * Adjusts how glibc's malloc returns freed memory; with another C library both functions do
 * nothing.
 */
#include "platform/desktop/Allocator.h"

#include <malloc.h>

namespace torvik::desktop {

void GiveLargeBlocksBack() {
#ifdef __GLIBC__
    // Setting a threshold by hand also stops glibc from adjusting it.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 1);
#endif
}

void GiveFreedPagesBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace torvik::desktop
