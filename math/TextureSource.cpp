#include "math/TextureSource.h"

#include "core/EnumStringTable.h"
#include "core/FileOpen.h"
#include "core/FileReplacement.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"
#include "math/Base64.h"
#include "math/FileNames.h"
#include "math/PngEncoder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

namespace {

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};

// Bytes that width x height pixels take; false for a negative size. The
// product is 64-bit: two 32-bit sizes and four bytes a pixel fit.
bool PixelBytes(int width, int height, int bytesPerPixel, std::uint64_t& bytes) {
    if (width < 0 || height < 0) return false;
    bytes = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) *
            static_cast<std::uint64_t>(bytesPerPixel);
    return true;
}

// The extension of an image file told from its first bytes; null for a
// format that is not recognised.
const char* SniffExtension(const std::vector<std::uint8_t>& data) {
    if (data.empty()) return nullptr;
    if (data.size() >= 4 && data[0] == 0x00 && data[1] == 0x00 && data[2] == 0x02) return "tga";
    switch (data[0]) {
        case '8': return "psd";
        case 'B': return "bmp";
        case 'D': return "dds";
        case 0x89: return "png";
        case 0xFF: return "jpg";
        case 'I':
        case 'M': return "tiff";
        default: return nullptr;
    }
}

// Writes bytes as the file name through a temporary beside it. A write that
// fails part-way (a full disk) fails the whole: nothing appears under name.
bool WriteWholeFile(const std::string& name, const char* bytes, std::size_t size) {
    px::FileReplacement file;
    if (!file.Begin(name)) return false;
    std::ofstream out;
    if (!OpenOutputFile(out, file.TemporaryPath(), std::ios::binary | std::ios::trunc)) return false;
    out.write(bytes, static_cast<std::streamsize>(size));
    out.close();
    return !out.fail() && file.Commit();
}

}  // namespace

void intrusive_ptr_add_ref(const TextureSource* source) noexcept {
    source->referenceCount_.fetch_add(1, std::memory_order_relaxed);
}

void intrusive_ptr_release(const TextureSource* source) noexcept {
    if (source->referenceCount_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete source;
}

TextureSource::TextureSource() = default;
TextureSource::~TextureSource() = default;

const EnumStringTable& TextureSource::S_GetSourceTypeTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.Add(SourceFile, "SourceFile");
        t.Add(SourceRawRGB, "SourceRawRGB");
        t.Add(SourceRawRGBA, "SourceRawRGBA");
        return t;
    }();
    return table;
}

const EnumStringTable& TextureSource::S_GetWrapModeTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.Add(Repeat, "Repeat");
        t.Add(Clamp, "Clamp");
        t.Add(Mirror, "Mirror");
        t.SetDefaultValue(Repeat);
        return t;
    }();
    return table;
}

TextureSourceHandle TextureSource::S_CreateFromFile(const std::string& path, int wrapX, int wrapY) {
    const std::string file = MakeAbsolutePath(MakeNativePath(path));
    // Only plain files: a pipe would block the open, a device never end.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return {};
    std::ifstream in;
    if (!OpenInputFile(in, file, std::ios::binary)) return {};
    std::vector<std::uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {  // out of memory, or a read error the stream raised
        return {};
    }
    if (in.bad()) return {};  // a read error part-way: not the whole file

    TextureSourceHandle source(new TextureSource);
    source->sourceType_ = SourceFile;
    source->imageData_ = std::move(bytes);
    source->wrapModeX_ = wrapX;
    source->wrapModeY_ = wrapY;
    return source;
}

TextureSourceHandle TextureSource::CreateFromRows(std::span<const std::uint8_t> pixels, int width, int height,
                                                  int bytesPerPixel, int type, int wrapX, int wrapY) {
    std::uint64_t total = 0;
    if (!PixelBytes(width, height, bytesPerPixel, total) || pixels.size() < total) return {};

    TextureSourceHandle source(new TextureSource);
    source->sourceType_ = type;
    source->wrapModeX_ = wrapX;
    source->wrapModeY_ = wrapY;
    source->rawWidth_ = width;
    source->rawHeight_ = height;
    // The input's last row becomes the first stored row.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
    source->imageData_.reserve(static_cast<std::size_t>(total));
    for (int row = height - 1; row >= 0; --row) {
        const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes);
        source->imageData_.insert(source->imageData_.end(), begin, begin + static_cast<std::ptrdiff_t>(rowBytes));
    }
    return source;
}

TextureSourceHandle TextureSource::S_CreateFromRGBA(std::span<const std::uint8_t> pixels, int width, int height,
                                                    int wrapX, int wrapY) {
    return CreateFromRows(pixels, width, height, 4, SourceRawRGBA, wrapX, wrapY);
}

TextureSourceHandle TextureSource::S_CreateFromRGB(std::span<const std::uint8_t> pixels, int width, int height,
                                                   int wrapX, int wrapY) {
    return CreateFromRows(pixels, width, height, 3, SourceRawRGB, wrapX, wrapY);
}

TextureSourceHandle TextureSource::S_CreateFromRGBBuffer(std::vector<std::uint8_t>&& buffer, int width, int height,
                                                         int wrapX, int wrapY) {
    std::vector<std::uint8_t> data = std::move(buffer);
    buffer.clear();  // a moved-from vector is only valid, not necessarily empty
    std::uint64_t total = 0;
    if (!PixelBytes(width, height, 3, total) || data.size() != total) return {};

    TextureSourceHandle source(new TextureSource);
    source->imageData_ = std::move(data);
    source->wrapModeX_ = wrapX;
    source->wrapModeY_ = wrapY;
    source->rawWidth_ = width;
    source->rawHeight_ = height;
    return source;
}

TextureSourceHandle TextureSource::CloneWithWrapModes(int wrapX, int wrapY) const {
    TextureSourceHandle copy(new TextureSource);
    copy->sourceType_ = sourceType_;
    copy->imageData_ = imageData_;
    copy->wrapModeX_ = wrapX;
    copy->wrapModeY_ = wrapY;
    copy->rawWidth_ = rawWidth_;
    copy->rawHeight_ = rawHeight_;
    return copy;
}

TextureSourceHandle TextureSource::S_CreateFromXml(const xml::Group* group) {
    if (group == nullptr) return {};
    TextureSourceHandle source(new TextureSource);
    return source->ReadXml(group) ? source : TextureSourceHandle();
}

bool TextureSource::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    // GetString trims the texts already.
    sourceType_ = S_GetSourceTypeTable().GetValue(group->GetString("SourceType", ""));

    // The decoder is asked even for empty text: its "too short" message on
    // the standard output is how a missing image shows.
    const std::string text = group->GetString("ImageData", "");
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    std::int32_t length = 0;
    const std::unique_ptr<unsigned char, FreeDeleter> bytes(
        Base64Decode(text.data(), static_cast<std::int32_t>(text.size()), length));
    if (text.empty() || bytes == nullptr || length <= 0) return false;
    imageData_.assign(bytes.get(), bytes.get() + length);

    const EnumStringTable& wrapModes = S_GetWrapModeTable();
    wrapModeX_ = wrapModes.GetValue(group->GetString("WrapModeX", ""));
    wrapModeY_ = wrapModes.GetValue(group->GetString("WrapModeY", ""));
    rawWidth_ = ParseIntOr(group->GetString("RawWidth", ""), 0);
    rawHeight_ = ParseIntOr(group->GetString("RawHeight", ""), 0);
    return true;
}

bool TextureSource::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    if (imageData_.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) return false;
    std::int32_t length = 0;
    const std::unique_ptr<char, FreeDeleter> text(
        Base64Encode(imageData_.data(), static_cast<std::int32_t>(imageData_.size()), length));
    if (text == nullptr || length <= 0) return false;

    const EnumStringTable& wrapModes = S_GetWrapModeTable();
    group->AddElement(std::make_unique<xml::Element>("SourceType", S_GetSourceTypeTable().GetKey(sourceType_)));
    group->AddElement(std::make_unique<xml::Element>("ImageData", std::string(text.get(), length)));
    group->AddElement(std::make_unique<xml::Element>("WrapModeX", wrapModes.GetKey(wrapModeX_)));
    group->AddElement(std::make_unique<xml::Element>("WrapModeY", wrapModes.GetKey(wrapModeY_)));
    group->AddElement(std::make_unique<xml::Element>("RawWidth", static_cast<int>(rawWidth_)));
    group->AddElement(std::make_unique<xml::Element>("RawHeight", static_cast<int>(rawHeight_)));
    return true;
}

bool TextureSource::WriteImageFile(const std::string& basePath, std::string* writtenPath) const {
    switch (sourceType_) {
        case SourceRawRGB:
        case SourceRawRGBA: return WriteRawImage(basePath, writtenPath);
        case SourceFile: return WriteFileImage(basePath, writtenPath);
        default: return false;
    }
}

bool TextureSource::WriteRawImage(const std::string& basePath, std::string* writtenPath) const {
    // A source read from a project file carries its size and data as stored:
    // never hand the writer fewer bytes than the size says.
    const int bytesPerPixel = sourceType_ == SourceRawRGBA ? 4 : 3;
    std::uint64_t needed = 0;
    if (!PixelBytes(rawWidth_, rawHeight_, bytesPerPixel, needed) || imageData_.size() < needed) return false;
    if (rawWidth_ == 0 || rawHeight_ == 0) return false;  // PNG has no empty images

    std::string png;
    if (!EncodePng(imageData_.data(), rawWidth_, rawHeight_, bytesPerPixel, png)) return false;

    const std::string name = MakeFreeFileNameWithExtension(basePath, "png");
    if (name.empty() || !WriteWholeFile(name, png.data(), png.size())) return false;
    if (writtenPath) *writtenPath = name;
    return true;
}

bool TextureSource::WriteFileImage(const std::string& basePath, std::string* writtenPath) const {
    const char* extension = SniffExtension(imageData_);
    if (extension == nullptr) return false;
    const std::string name = MakeFreeFileNameWithExtension(basePath, extension);
    if (name.empty()) return false;

    if (!WriteWholeFile(name, reinterpret_cast<const char*>(imageData_.data()), imageData_.size())) return false;
    if (writtenPath) *writtenPath = name;
    return true;
}
