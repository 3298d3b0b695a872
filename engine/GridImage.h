#pragma once

#include <cstdint>
#include <string>

// Writes width x height pixels of bytesPerPixel (3: RGB) bytes, row after
// row with the first row at the top, as an 8-bit PNG file at path, after one
// DEBUG line "Writing ImageGrid image <path> (<width>x<height>)". The file is
// written over through a temporary beside it, so a failure never leaves a
// half-written file. Failures raise std::ios_base::failure; an empty size
// gives "png format cannot handle empty views.".
void WriteGridImagePng(const std::string& path, int width, int height, int bytesPerPixel,
                       const std::uint8_t* pixels);
