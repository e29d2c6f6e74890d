#pragma once

namespace torvik::desktop {

// Left to itself, glibc learns from the music's size to keep freed blocks of megabytes, such as old rasters.
// Nor does it give each thread that makes rasters a heap of its own, whose freed blocks would be kept apart.
// Best called before a second thread starts: the threads already running keep their heaps.
void GiveLargeBlocksBack();

}  // namespace torvik::desktop
