// Built as C++17 (see math/CMakeLists.txt): the GIL I/O headers of the
// packaged Boost declare constructors in a form C++20 rejects.
#include "math/PngEncoder.h"

#include <boost/gil/extension/io/png/write.hpp>
#include <boost/gil/image_view_factory.hpp>
#include <boost/gil/typedefs.hpp>

#include <png.h>

#include <cstddef>
#include <sstream>

namespace {

namespace gil = boost::gil;

template <class Pixel>
void Encode(const std::uint8_t* pixels, int width, int height, std::ostream& out) {
    const std::ptrdiff_t rowBytes = static_cast<std::ptrdiff_t>(width) * static_cast<std::ptrdiff_t>(sizeof(Pixel));
    const auto view = gil::interleaved_view(width, height, reinterpret_cast<const Pixel*>(pixels), rowBytes);
    gil::write_view(out, view, gil::png_tag());
}

}  // namespace

bool EncodePng(const std::uint8_t* pixels, int width, int height, int channels, std::string& png) {
    // libpng reports a size it refuses by jumping back to where the writer
    // was constructed, a frame that no longer exists by then. Sizes it would
    // refuse are therefore turned away here, before the writer sees them.
    if (pixels == nullptr || width <= 0 || height <= 0) return false;
    if (width > PNG_USER_WIDTH_MAX || height > PNG_USER_HEIGHT_MAX) return false;
    if (channels != 3 && channels != 4) return false;
    try {
        std::ostringstream out(std::ios::out | std::ios::binary);
        if (channels == 3) {
            Encode<gil::rgb8_pixel_t>(pixels, width, height, out);
        } else {
            Encode<gil::rgba8_pixel_t>(pixels, width, height, out);
        }
        if (!out) return false;
        png = out.str();
        return true;
    } catch (...) {
        return false;  // the writer's errors and allocation failures alike
    }
}
