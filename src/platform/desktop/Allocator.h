#pragma once

namespace torvik::desktop {

// Left to itself, glibc learns from the music's size to keep freed blocks of megabytes, such as old rasters.
// Nor does it give each thread that makes rasters a heap of its own, whose freed blocks would be kept apart.
// Best called before a second thread starts: the threads already running keep their heaps.
void GiveLargeBlocksBack();

// The pages of freed blocks inside the heap, which trimming its top alone keeps: a screen's rasters, freed as
// the next screen comes, lie scattered among what stays. Takes about a millisecond.
void GiveFreedPagesBack();

}  // namespace torvik::desktop
