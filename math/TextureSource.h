#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class EnumStringTable;
class TextureSource;

namespace xml {
class Group;
}

// Shared handle to a texture source; an empty handle means no image.
using TextureSourceHandle = boost::intrusive_ptr<TextureSource>;

// The image behind a material texture: either the whole bytes of an image
// file, unchanged, or raw 8-bit RGB/RGBA pixels with their width and height,
// plus a wrap mode per direction. Shared through reference-counted handles;
// nothing changes a source once it is shared, so handles may be taken and
// dropped on any thread.
class TextureSource {
public:
    enum SourceType : int { SourceFile = 0, SourceRawRGB = 1, SourceRawRGBA = 2 };
    enum WrapMode : int { Repeat = 0, Clamp = 1, Mirror = 2 };

    // Raw RGB, no data, size 0 x 0, both wrap modes Repeat, count 0.
    TextureSource();
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    // The whole file as a file source; empty when the file cannot be opened
    // or read. A relative path is taken from the current folder.
    static TextureSourceHandle S_CreateFromFile(const std::string& path, int wrapX, int wrapY);
    // Raw sources from rows of pixels (3 or 4 bytes each). The rows are
    // stored last row first, so the input's last row becomes the top row of
    // a written image. Empty when a size is negative or pixels holds fewer
    // than width * height pixels.
    static TextureSourceHandle S_CreateFromRGBA(std::span<const std::uint8_t> pixels, int width, int height,
                                                int wrapX, int wrapY);
    static TextureSourceHandle S_CreateFromRGB(std::span<const std::uint8_t> pixels, int width, int height,
                                               int wrapX, int wrapY);
    // A raw RGB source that takes buffer over as its data, rows in their
    // given order, when it holds exactly width * height * 3 bytes; otherwise
    // empty. buffer is left empty in both cases.
    static TextureSourceHandle S_CreateFromRGBBuffer(std::vector<std::uint8_t>&& buffer, int width, int height,
                                                     int wrapX, int wrapY);

    // A new source with this one's kind, data and size and the given modes.
    TextureSourceHandle CloneWithWrapModes(int wrapX, int wrapY) const;

    // XML: value elements "SourceType", "ImageData" (base64), "WrapModeX",
    // "WrapModeY", "RawWidth" and "RawHeight". Reading fails without usable
    // image data; width, height and data are then taken as stored, unchecked.
    static TextureSourceHandle S_CreateFromXml(const xml::Group* group);
    bool ReadXml(const xml::Group* group);
    bool WriteXml(xml::Group* group) const;

    // Writes the image beside basePath under basePath's file name with the
    // extension replaced, never over an existing file (see
    // MakeFreeFileNameWithExtension): raw pixels as PNG, a file source in its
    // own format, told from its first bytes. True when the file was written
    // completely; the name then goes to writtenPath when given. False for a
    // raw source whose data is shorter than its size says.
    bool WriteImageFile(const std::string& basePath, std::string* writtenPath = nullptr) const;

    // Key and display text of each kind and wrap mode. An unlisted kind key
    // reads as -1 and -1 writes "<unknown>"; an unlisted wrap key reads as
    // Repeat.
    static const EnumStringTable& S_GetSourceTypeTable();
    static const EnumStringTable& S_GetWrapModeTable();

    int GetSourceType() const { return sourceType_; }
    const std::vector<std::uint8_t>& GetImageData() const { return imageData_; }
    int GetWrapModeX() const { return wrapModeX_; }
    int GetWrapModeY() const { return wrapModeY_; }
    int GetRawWidth() const { return rawWidth_; }
    int GetRawHeight() const { return rawHeight_; }
    int GetReferenceCount() const { return referenceCount_.load(std::memory_order_relaxed); }

private:
    friend void intrusive_ptr_add_ref(const TextureSource* source) noexcept;
    friend void intrusive_ptr_release(const TextureSource* source) noexcept;

    static TextureSourceHandle CreateFromRows(std::span<const std::uint8_t> pixels, int width, int height,
                                              int bytesPerPixel, int type, int wrapX, int wrapY);
    bool WriteRawImage(const std::string& basePath, std::string* writtenPath) const;
    bool WriteFileImage(const std::string& basePath, std::string* writtenPath) const;

    mutable std::atomic<std::int32_t> referenceCount_{0};
    std::int32_t sourceType_ = SourceRawRGB;
    std::vector<std::uint8_t> imageData_;
    std::int32_t wrapModeX_ = Repeat;
    std::int32_t wrapModeY_ = Repeat;
    std::int32_t rawWidth_ = 0;
    std::int32_t rawHeight_ = 0;
};
