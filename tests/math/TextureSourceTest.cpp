#include "math/TextureSource.h"

#include "core/EnumStringTable.h"
#include "core/XmlTree.h"
#include "math/Base64.h"

#include "FileTestUtil.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <png.h>
// jpeglib.h needs FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using mathtest::TempDir;

struct PngImage {
    int width = 0;
    int height = 0;
    int colorType = -1;
    Bytes pixels;  // 3 or 4 bytes a pixel, as stored
};

// Reads a PNG back with libpng itself, in the file's own channel layout.
PngImage ReadPng(const std::string& path) {
    PngImage result;
    const Bytes file = mathtest::ReadBytes(path);
    if (file.size() < 26) return result;
    result.colorType = file[25];  // IHDR: signature 8, length 4, type 4, width 4, height 4, depth 1

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return result;
    image.format = result.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return result;
    }
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    return result;
}

std::string Base64(const Bytes& bytes) {
    std::int32_t length = 0;
    char* text = Base64Encode(bytes.data(), static_cast<std::int32_t>(bytes.size()), length);
    std::string result(text, static_cast<std::size_t>(length));
    std::free(text);
    return result;
}

// A source as a project file would give it: whatever sizes and data it holds.
TextureSourceHandle StoredRawSource(const std::string& type, const std::string& width, const std::string& height,
                                    const Bytes& data) {
    xml::Group group("Texture");
    group.AddElement(std::make_unique<xml::Element>("SourceType", type));
    group.AddElement(std::make_unique<xml::Element>("ImageData", Base64(data)));
    group.AddElement(std::make_unique<xml::Element>("RawWidth", width));
    group.AddElement(std::make_unique<xml::Element>("RawHeight", height));
    return TextureSource::S_CreateFromXml(&group);
}

TEST(TextureSource, RawRgbRoundTripsThroughXml) {
    Bytes buffer = {255, 0, 0, 0, 0, 255};
    const TextureSourceHandle source =
        TextureSource::S_CreateFromRGBBuffer(std::move(buffer), 2, 1, TextureSource::Clamp, TextureSource::Mirror);
    ASSERT_TRUE(source);

    xml::Group group("Texture");
    ASSERT_TRUE(source->WriteXml(&group));
    EXPECT_EQ(group.GetChildCount(), 6u);
    struct Expected {
        const char* name;
        const char* text;
        int type;
    };
    const Expected expected[] = {
        {"SourceType", "SourceRawRGB", xml::TextType}, {"ImageData", "/wAAAAD/", xml::TextType},
        {"WrapModeX", "Clamp", xml::TextType},        {"WrapModeY", "Mirror", xml::TextType},
        {"RawWidth", "2", xml::IntType},              {"RawHeight", "1", xml::IntType},
    };
    for (const Expected& e : expected) {
        const xml::Element* element = group.GetElement(e.name);
        ASSERT_NE(element, nullptr) << e.name;
        EXPECT_EQ(element->GetValue(), e.text) << e.name;
        EXPECT_EQ(element->GetType(), e.type) << e.name;
    }

    const TextureSourceHandle read = TextureSource::S_CreateFromXml(&group);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetSourceType(), TextureSource::SourceRawRGB);
    EXPECT_EQ(read->GetImageData(), (Bytes{255, 0, 0, 0, 0, 255}));
    EXPECT_EQ(read->GetWrapModeX(), TextureSource::Clamp);
    EXPECT_EQ(read->GetWrapModeY(), TextureSource::Mirror);
    EXPECT_EQ(read->GetRawWidth(), 2);
    EXPECT_EQ(read->GetRawHeight(), 1);
}

TEST(TextureSource, PixelRowsAreStoredLastRowFirstAndWrittenTopFirst) {
    TempDir dir;
    const Bytes rowA = {1, 2, 3, 4, 5, 6, 7, 8};
    const Bytes rowB = {9, 10, 11, 12, 13, 14, 15, 255};
    Bytes rgba = rowA;
    rgba.insert(rgba.end(), rowB.begin(), rowB.end());
    const TextureSourceHandle source = TextureSource::S_CreateFromRGBA(rgba, 2, 2, 0, 0);
    ASSERT_TRUE(source);
    Bytes stored = rowB;
    stored.insert(stored.end(), rowA.begin(), rowA.end());
    EXPECT_EQ(source->GetImageData(), stored);
    EXPECT_EQ(source->GetSourceType(), TextureSource::SourceRawRGBA);

    std::string written;
    ASSERT_TRUE(source->WriteImageFile(dir / "rgba", &written));
    EXPECT_EQ(written, dir / "rgba.png");
    const PngImage png = ReadPng(written);
    EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB_ALPHA);
    EXPECT_EQ(png.width, 2);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.pixels, stored);  // rowB on top

    // Three RGB rows of one pixel: reversed as well, written as colour type 2.
    const Bytes rgb = {1, 1, 1, 2, 2, 2, 3, 3, 3};
    const TextureSourceHandle rgbSource = TextureSource::S_CreateFromRGB(rgb, 1, 3, 0, 0);
    ASSERT_TRUE(rgbSource);
    EXPECT_EQ(rgbSource->GetImageData(), (Bytes{3, 3, 3, 2, 2, 2, 1, 1, 1}));
    ASSERT_TRUE(rgbSource->WriteImageFile(dir / "rgb", &written));
    const PngImage rgbPng = ReadPng(written);
    EXPECT_EQ(rgbPng.colorType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(rgbPng.pixels, (Bytes{3, 3, 3, 2, 2, 2, 1, 1, 1}));

    // A taken-over buffer keeps its row order.
    const TextureSourceHandle buffered = TextureSource::S_CreateFromRGBBuffer(Bytes(rgb), 1, 3, 0, 0);
    ASSERT_TRUE(buffered);
    EXPECT_EQ(buffered->GetImageData(), rgb);
    ASSERT_TRUE(buffered->WriteImageFile(dir / "buffer", &written));
    EXPECT_EQ(ReadPng(written).pixels, rgb);
}

TEST(TextureSource, PixelInputMustCoverItsSize) {
    struct Case {
        int width, height;
        std::size_t bytes;
        bool made;
    };
    // The taken-over buffer must fit exactly.
    const Case bufferCases[] = {
        {4, 4, 47, false}, {4, 4, 48, true}, {4, 4, 49, false}, {-4, -4, 48, false}, {0, 0, 0, true}, {0, 3, 1, false},
    };
    for (const Case& c : bufferCases) {
        Bytes buffer(c.bytes, 7);
        const TextureSourceHandle source = TextureSource::S_CreateFromRGBBuffer(std::move(buffer), c.width, c.height, 0, 0);
        EXPECT_EQ(static_cast<bool>(source), c.made) << c.width << "x" << c.height << " " << c.bytes;
        EXPECT_TRUE(buffer.empty());  // released either way
        if (source) {
            EXPECT_EQ(source->GetImageData().size(), c.bytes);
        }
    }
    // Rows to copy must all be there; more is fine.
    const Case rowCases[] = {
        {2, 2, 15, false}, {2, 2, 16, true}, {2, 2, 17, true}, {-1, -4, 16, false}, {2, -1, 16, false}, {0, 5, 0, true},
    };
    for (const Case& c : rowCases) {
        const Bytes pixels(c.bytes, 7);
        const TextureSourceHandle rgba = TextureSource::S_CreateFromRGBA(pixels, c.width, c.height, 0, 0);
        EXPECT_EQ(static_cast<bool>(rgba), c.made) << c.width << "x" << c.height << " " << c.bytes;
        if (rgba) {
            EXPECT_EQ(rgba->GetImageData().size(), static_cast<std::size_t>(c.width * c.height * 4));
        }
    }
    EXPECT_FALSE(TextureSource::S_CreateFromRGB(Bytes(11, 0), 2, 2, 0, 0));
    EXPECT_TRUE(TextureSource::S_CreateFromRGB(Bytes(12, 0), 2, 2, 0, 0));
}

TEST(TextureSource, StoredRawImagesAreCheckedBeforeWriting) {
    TempDir dir;
    struct Case {
        const char* type;
        const char* width;
        const char* height;
        std::size_t bytes;
        bool written;
    };
    const Case cases[] = {
        {"SourceRawRGB", "2", "2", 12, true},
        {"SourceRawRGB", "2", "2", 13, true},  // extra bytes are left out
        {"SourceRawRGB", "2", "2", 11, false},
        {"SourceRawRGBA", "2", "2", 15, false},
        {"SourceRawRGB", "-2", "-2", 12, false},   // the product alone would fit
        {"SourceRawRGBA", "65536", "65536", 4, false},  // 2^34 bytes: wraps to 0 in 32 bits
        {"SourceRawRGB", "0", "0", 3, false},
        {"SourceRawRGB", "0", "5", 3, false},
        {"SourceRawRGB", "5", "0", 3, false},
        {"SourceRawRGB", "2000000", "1", 6000000, false},  // wider than PNG writers take
    };
    for (const Case& c : cases) {
        const TextureSourceHandle source = StoredRawSource(c.type, c.width, c.height, Bytes(c.bytes, 9));
        ASSERT_TRUE(source);
        std::string written = "unchanged";
        EXPECT_EQ(source->WriteImageFile(dir / "stored", &written), c.written)
            << c.type << " " << c.width << "x" << c.height << " " << c.bytes;
        if (c.written) {
            EXPECT_EQ(ReadPng(written).width, 2);
            std::filesystem::remove(written);
        } else {
            EXPECT_EQ(written, "unchanged");
        }
        EXPECT_TRUE(dir.Entries().empty()) << "nothing, not even a temporary, is left behind";
    }
}

TEST(TextureSource, FileSourcesAreWrittenInTheFormatOfTheirFirstBytes) {
    struct Case {
        Bytes data;
        const char* extension;  // null: not written
    };
    const Case cases[] = {
        {{0x89, 'P', 'N', 'G'}, "png"},
        {{0xFF, 0xD8, 0xFF}, "jpg"},
        {{'G', 'I', 'F', '8'}, nullptr},
        {{0x00, 0x00, 0x02}, nullptr},  // too short for the tga test: 0x00 decides
        {{0x00, 0x00, 0x02, 0x00}, "tga"},
        {{'8', 'B', 'P', 'S'}, "psd"},
        {{'B', 'M'}, "bmp"},
        {{'D', 'D', 'S', ' '}, "dds"},
        {{'I', 'I', '*', 0}, "tiff"},
        {{'M', 'M', 0, '*'}, "tiff"},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        TempDir dir;
        mathtest::WriteBytes(dir / "input.bin", c.data);
        const TextureSourceHandle source = TextureSource::S_CreateFromFile(dir / "input.bin", 0, 0);
        ASSERT_TRUE(source);
        std::string written = "unchanged";
        const bool ok = source->WriteImageFile(dir / "out.tex", &written);
        const std::string label = c.extension ? c.extension : "none";
        EXPECT_EQ(ok, c.extension != nullptr) << label;
        if (c.extension) {
            EXPECT_EQ(written, dir / ("out." + std::string(c.extension))) << label;
            EXPECT_EQ(mathtest::ReadBytes(written), c.data) << label;
        } else {
            EXPECT_EQ(written, "unchanged");
            EXPECT_EQ(dir.Entries(), std::vector<std::string>{"input.bin"}) << label;
        }
    }
}

// A small real JPEG file, made with libjpeg.
Bytes MakeJpeg() {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* memory = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &memory, &size);
    info.image_width = 2;
    info.image_height = 2;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    unsigned char row[6] = {200, 10, 10, 10, 200, 10};
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    Bytes jpeg(memory, memory + size);
    jpeg_destroy_compress(&info);
    std::free(memory);
    return jpeg;
}

TEST(TextureSource, FileSourcesKeepTheWholeFile) {
    TempDir dir;
    const TextureSourceHandle raw = TextureSource::S_CreateFromRGB(Bytes{10, 20, 30, 40, 50, 60}, 2, 1, 0, 0);
    std::string pngPath;
    ASSERT_TRUE(raw->WriteImageFile(dir / "made", &pngPath));
    mathtest::WriteBytes(dir / "photo.jpg", MakeJpeg());

    for (const std::string name : {"made.png", "photo.jpg"}) {
        const Bytes file = mathtest::ReadBytes(dir / name);
        // A path stored on another platform may use '\'.
        const std::string stored = dir.Path().string() + "\\" + name;
        const TextureSourceHandle source =
            TextureSource::S_CreateFromFile(stored, TextureSource::Mirror, TextureSource::Clamp);
        ASSERT_TRUE(source) << name;
        EXPECT_EQ(source->GetSourceType(), TextureSource::SourceFile);
        EXPECT_EQ(source->GetImageData(), file);
        EXPECT_EQ(source->GetWrapModeX(), TextureSource::Mirror);
        EXPECT_EQ(source->GetWrapModeY(), TextureSource::Clamp);
        EXPECT_EQ(source->GetRawWidth(), 0);
        EXPECT_EQ(source->GetRawHeight(), 0);

        // Through the project file and back out: the same bytes, the same kind of file.
        xml::Group group("Texture");
        ASSERT_TRUE(source->WriteXml(&group));
        EXPECT_EQ(group.GetString("SourceType", ""), "SourceFile");
        const TextureSourceHandle read = TextureSource::S_CreateFromXml(&group);
        ASSERT_TRUE(read);
        std::string written;
        ASSERT_TRUE(read->WriteImageFile(dir / "copy", &written));
        EXPECT_EQ(std::filesystem::path(written).extension(), std::filesystem::path(name).extension());
        EXPECT_EQ(mathtest::ReadBytes(written), file);
    }

    EXPECT_FALSE(TextureSource::S_CreateFromFile(dir / "missing.png", 0, 0));
    EXPECT_FALSE(TextureSource::S_CreateFromFile(dir.Path().string(), 0, 0));  // a folder
    EXPECT_FALSE(TextureSource::S_CreateFromFile("", 0, 0));
}

// Paths in imported files can name anything: a pipe must not block, a device
// must not be read without end, a read error must not escape.
TEST(TextureSource, ReadingOnlyTakesPlainFiles) {
    mathtest::TempDir dir;
    const std::string fifo = dir / "pipe.png";
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    EXPECT_FALSE(TextureSource::S_CreateFromFile(fifo, 0, 0));
    EXPECT_FALSE(TextureSource::S_CreateFromFile("/dev/zero", 0, 0));
    EXPECT_FALSE(TextureSource::S_CreateFromFile("/proc/self/mem", 0, 0));
}

TEST(TextureSource, WritingPicksAFreeNameInTheBaseFolder) {
    TempDir dir;
    mathtest::WriteBytes(dir / "wall.png", {1});
    mathtest::WriteBytes(dir / "wall_1.png", {2});
    const TextureSourceHandle source = TextureSource::S_CreateFromRGB(Bytes{1, 2, 3}, 1, 1, 0, 0);

    std::string written;
    ASSERT_TRUE(source->WriteImageFile(dir / "wall", &written));
    EXPECT_EQ(written, dir / "wall_2.png");
    EXPECT_EQ(mathtest::ReadBytes(dir / "wall.png"), Bytes{1});
    EXPECT_EQ(mathtest::ReadBytes(dir / "wall_1.png"), Bytes{2});
    EXPECT_EQ(ReadPng(written).pixels, (Bytes{1, 2, 3}));

    // The written path is optional; a name from a project cannot leave the folder.
    EXPECT_TRUE(source->WriteImageFile(dir / ".."));
    EXPECT_TRUE(std::filesystem::exists(dir / "_.png"));

    // A folder that does not exist: nothing is written.
    written = "unchanged";
    EXPECT_FALSE(source->WriteImageFile(dir / "missing/wall", &written));
    EXPECT_EQ(written, "unchanged");
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// Lowers the largest file size this process may write while alive, so a
// write runs out of room part-way (the signal that would end the process is
// ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(TextureSource, AWriteThatRunsOutOfRoomFailsAndLeavesNothing) {
    TempDir dir;
    Bytes file(100000, 0xFF);  // a "jpg"
    mathtest::WriteBytes(dir / "big.jpg", file);
    const TextureSourceHandle fileSource = TextureSource::S_CreateFromFile(dir / "big.jpg", 0, 0);
    ASSERT_TRUE(fileSource);
    Bytes noise(300 * 300 * 3);
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<std::uint8_t>(i * 2654435761u >> 13);
    const TextureSourceHandle rawSource = TextureSource::S_CreateFromRGB(noise, 300, 300, 0, 0);
    ASSERT_TRUE(rawSource);
    std::filesystem::remove(dir / "big.jpg");
    {
        const FileSizeLimit limit(4096);
        std::string written = "unchanged";
        EXPECT_FALSE(fileSource->WriteImageFile(dir / "copy", &written));
        EXPECT_FALSE(rawSource->WriteImageFile(dir / "raw", &written));
        EXPECT_EQ(written, "unchanged");
    }
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(TextureSource, ReadsWhatAProjectFileHolds) {
    const std::string data = Base64({1, 2, 3});
    testing::internal::CaptureStdout();
    {
        xml::Group noImage("Texture");
        noImage.AddElement(std::make_unique<xml::Element>("SourceType", "SourceRawRGB"));
        EXPECT_FALSE(TextureSource::S_CreateFromXml(&noImage));
    }
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("ERROR: You passed an invalid base64 string (too short). You get NULL back."),
              std::string::npos)
        << printed;

    {
        // Only image data: file kind unknown, Repeat, size 0.
        xml::Group bare("Texture");
        bare.AddElement(std::make_unique<xml::Element>("ImageData", "  " + data + " "));
        const TextureSourceHandle source = TextureSource::S_CreateFromXml(&bare);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->GetImageData(), (Bytes{1, 2, 3}));
        EXPECT_EQ(source->GetSourceType(), -1);
        EXPECT_EQ(source->GetWrapModeX(), TextureSource::Repeat);
        EXPECT_EQ(source->GetWrapModeY(), TextureSource::Repeat);
        EXPECT_EQ(source->GetRawWidth(), 0);
        EXPECT_EQ(source->GetRawHeight(), 0);
    }
    {
        xml::Group odd("Texture");
        odd.AddElement(std::make_unique<xml::Element>("SourceType", "SourceGif"));
        odd.AddElement(std::make_unique<xml::Element>("ImageData", data));
        odd.AddElement(std::make_unique<xml::Element>("WrapModeX", " Mirror "));
        odd.AddElement(std::make_unique<xml::Element>("WrapModeY", "mirror"));  // keys are case-sensitive
        odd.AddElement(std::make_unique<xml::Element>("RawWidth", " 12px"));
        odd.AddElement(std::make_unique<xml::Element>("RawHeight", "tall"));
        const TextureSourceHandle source = TextureSource::S_CreateFromXml(&odd);
        ASSERT_TRUE(source);
        EXPECT_EQ(source->GetSourceType(), -1);
        EXPECT_EQ(source->GetWrapModeX(), TextureSource::Mirror);
        EXPECT_EQ(source->GetWrapModeY(), TextureSource::Repeat);
        EXPECT_EQ(source->GetRawWidth(), 12);
        EXPECT_EQ(source->GetRawHeight(), 0);

        // An unknown kind writes back as "<unknown>" and writes no image.
        xml::Group out("Texture");
        ASSERT_TRUE(source->WriteXml(&out));
        EXPECT_EQ(out.GetString("SourceType", ""), "<unknown>");
        TempDir dir;
        EXPECT_FALSE(source->WriteImageFile(dir / "odd"));
        EXPECT_TRUE(dir.Entries().empty());
    }
    EXPECT_FALSE(TextureSource::S_CreateFromXml(nullptr));
}

TEST(TextureSource, AFailedReadKeepsTheDataItHad) {
    const TextureSourceHandle source = TextureSource::S_CreateFromRGB(Bytes{1, 2, 3}, 1, 1, TextureSource::Clamp, 0);
    xml::Group emptyImage("Texture");
    emptyImage.AddElement(std::make_unique<xml::Element>("SourceType", "SourceFile"));
    emptyImage.AddElement(std::make_unique<xml::Element>("ImageData", "   "));
    testing::internal::CaptureStdout();
    EXPECT_FALSE(source->ReadXml(&emptyImage));
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(source->GetSourceType(), TextureSource::SourceFile);  // stored before the data is read
    EXPECT_EQ(source->GetImageData(), (Bytes{1, 2, 3}));
    EXPECT_EQ(source->GetWrapModeX(), TextureSource::Clamp);
    EXPECT_EQ(source->GetRawWidth(), 1);
    EXPECT_FALSE(source->ReadXml(nullptr));
}

TEST(TextureSource, WritesNoXmlWithoutData) {
    const TextureSourceHandle empty(new TextureSource);
    xml::Group group("Texture");
    EXPECT_FALSE(empty->WriteXml(&group));
    EXPECT_EQ(group.GetChildCount(), 0u);
    EXPECT_FALSE(empty->WriteXml(nullptr));
    TempDir dir;
    EXPECT_FALSE(empty->WriteImageFile(dir / "empty"));  // raw RGB of 0 x 0
    EXPECT_TRUE(dir.Entries().empty());
}

TEST(TextureSource, ClonesTakeNewWrapModesAndShareNothing) {
    const TextureSourceHandle source = TextureSource::S_CreateFromRGBA(Bytes{1, 2, 3, 4}, 1, 1, 0, 0);
    EXPECT_EQ(source->GetReferenceCount(), 1);
    const TextureSourceHandle clone = source->CloneWithWrapModes(TextureSource::Mirror, TextureSource::Clamp);
    ASSERT_TRUE(clone);
    EXPECT_NE(clone.get(), source.get());
    EXPECT_EQ(clone->GetReferenceCount(), 1);
    EXPECT_EQ(clone->GetSourceType(), TextureSource::SourceRawRGBA);
    EXPECT_EQ(clone->GetImageData(), source->GetImageData());
    EXPECT_EQ(clone->GetRawWidth(), 1);
    EXPECT_EQ(clone->GetRawHeight(), 1);
    EXPECT_EQ(clone->GetWrapModeX(), TextureSource::Mirror);
    EXPECT_EQ(clone->GetWrapModeY(), TextureSource::Clamp);
    EXPECT_EQ(source->GetWrapModeX(), TextureSource::Repeat);
}

TEST(TextureSource, EnumerationTables) {
    const EnumStringTable& kinds = TextureSource::S_GetSourceTypeTable();
    EXPECT_EQ(kinds.GetKeys(), (std::vector<std::string>{"SourceFile", "SourceRawRGB", "SourceRawRGBA"}));
    EXPECT_EQ(kinds.GetDisplayTexts(), kinds.GetKeys());
    EXPECT_EQ(kinds.GetValue("SourceRawRGBA"), TextureSource::SourceRawRGBA);
    EXPECT_EQ(kinds.GetValue("Other"), -1);
    EXPECT_EQ(kinds.GetKey(7), "<unknown>");

    const EnumStringTable& wraps = TextureSource::S_GetWrapModeTable();
    EXPECT_EQ(wraps.GetKeys(), (std::vector<std::string>{"Repeat", "Clamp", "Mirror"}));
    EXPECT_EQ(wraps.GetDisplayTexts(), wraps.GetKeys());
    EXPECT_EQ(wraps.GetValue("Mirror"), TextureSource::Mirror);
    EXPECT_EQ(wraps.GetValue("Other"), TextureSource::Repeat);
    EXPECT_EQ(wraps.GetKey(9), "Repeat");
}

}  // namespace
