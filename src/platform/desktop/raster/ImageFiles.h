#pragma once

#include <filesystem>

#include "platform/desktop/raster/Bitmap.h"

namespace torvik::desktop {

// As large as fits, in its own proportions, with `border` clear pixels all around. Empty when the file is
// missing or is not a drawing.
Bitmap ReadSvg(const std::filesystem::path& file, int width, int height, int border = 0);

// For an opaque picture. Throws when the file cannot be written.
void WritePng(const Bitmap& picture, const std::filesystem::path& file);

}  // namespace torvik::desktop
