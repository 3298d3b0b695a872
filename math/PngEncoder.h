#pragma once

#include <cstdint>
#include <string>

// Encodes 8-bit interleaved pixels as PNG file bytes through Boost.GIL's PNG
// writer: channels 3 gives an RGB image (colour type 2), 4 an RGBA image
// (colour type 6); rows are width * channels bytes, one after the other, the
// first row at the top; no interlacing, the writer's default compression and
// filtering. pixels must hold width * height * channels bytes. False (and
// never an exception) when the size is unusable for PNG or the writer fails.
//
// The bytes are made in memory so that the caller writes and checks the file
// itself: the writer's own file output does not report a write that fails
// once its buffer is flushed.
//
// This header is also compiled as C++17: the GIL image I/O headers of the
// packaged Boost do not build as C++20.
bool EncodePng(const std::uint8_t* pixels, int width, int height, int channels, std::string& png);
