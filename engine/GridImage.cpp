#include "engine/GridImage.h"

#include "core/FileReplacement.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/PngEncoder.h"

#include <fstream>
#include <ios>

void WriteGridImagePng(const std::string& path, int width, int height, int bytesPerPixel,
                       const std::uint8_t* pixels) {
    GlobalLog << vq::Log::DEBUG
              << FillPlaceholders(Translator::Translate("ctxSurfaceMap", "Writing ImageGrid image %1 (%2x%3)"),
                                  {path, ToString<int>(width), ToString<int>(height)})
              << std::endl;
    if (width <= 0 || height <= 0) throw std::ios_base::failure("png format cannot handle empty views.");

    std::string png;
    if (!EncodePng(pixels, width, height, bytesPerPixel, png)) {
        throw std::ios_base::failure("png_writer: cannot write this view as a png image");
    }
    px::FileReplacement replacement;
    if (!replacement.Begin(path)) throw std::ios_base::failure("file_stream_device: failed to open file for writing");
    std::ofstream out(replacement.TemporaryPath(), std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    out.close();
    if (out.fail() || !replacement.Commit()) {
        throw std::ios_base::failure("file_stream_device: failed to write file");
    }
}
