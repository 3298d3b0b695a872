#include "RasterTestSupport.h"

#include "core/Logger.h"
#include "core/Translator.h"
#include "tests/math/FileTestUtil.h"

#include <png.h>

#include <filesystem>
#include <ios>
#include <iostream>
#include <sstream>

namespace {

using namespace enginetest;
using Pixels = std::vector<std::uint8_t>;

// Sends every level of the global logger into a string while alive.
class LogCapture {
public:
    LogCapture() : old_(std::cout.rdbuf(captured_.rdbuf())) {
        GlobalLog.Lock();
        GlobalLog.SetConsoleStream(0, vq::Log::DEBUG);
        GlobalLog.Unlock();
    }
    ~LogCapture() {
        GlobalLog.Lock();
        GlobalLog.SetConsoleStream(0, vq::Log::DISABLED);
        GlobalLog.Unlock();
        std::cout.rdbuf(old_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(captured_.str());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

private:
    std::ostringstream captured_;
    std::streambuf* old_;
};

// Answers "context|text" while installed.
class ContextTranslator : public Translator::TranslatorDriver {
public:
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        return context + "|" + text;
    }
    LocaleId GetLocaleId() const override { return LocaleId(); }
    void SetLocaleId(const LocaleId&) override {}
};

struct PngImage {
    int width = 0;
    int height = 0;
    int colorType = -1;
    int bitDepth = -1;
    Pixels pixels;
};

PngImage ReadPng(const std::string& path) {
    PngImage result;
    const Pixels file = mathtest::ReadBytes(path);
    if (file.size() < 26) return result;
    result.bitDepth = file[24];  // IHDR: signature 8, length 4, type 4, width 4, height 4
    result.colorType = file[25];
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return result;
    image.format = PNG_FORMAT_RGB;
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return result;
    }
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    return result;
}

constexpr std::uint8_t kGreen[3] = {0, 255, 0};
constexpr std::uint8_t kBlue[3] = {0, 0, 255};
constexpr std::uint8_t kRed[3] = {255, 0, 0};
constexpr std::uint8_t kWhite[3] = {255, 255, 255};
constexpr std::uint8_t kBlack[3] = {0, 0, 0};

Pixels Grey(std::uint8_t g) { return {g, g, g}; }
Pixels Of(const std::uint8_t (&rgb)[3]) { return {rgb[0], rgb[1], rgb[2]}; }

// Pixels of a picture, one per cell, row by row.
Pixels Join(const std::vector<Pixels>& cells) {
    Pixels all;
    for (const Pixels& p : cells) all.insert(all.end(), p.begin(), p.end());
    return all;
}

template <class T>
class RasterImage : public ::testing::Test {
protected:
    // Row 0: low, middle, high open values and an unset cell; row 1: a
    // blocked cell, a cell above every marker, an open value and the low
    // value again.
    static Raster<T> Sample() {
        Raster<T> raster = MakeRaster<T>(4, 2, 0);
        const std::uint32_t raws[8] = {10, 20, 30, Width<T>::kUnset, Width<T>::kBlocked, Width<T>::kAboveMarkers,
                                       25, 10};
        for (int i = 0; i < 8; ++i) SetRaw(raster, i % 4, i / 4, raws[i]);
        return raster;
    }

    static PngImage Write(const Raster<T>& raster, const ImageOptions& options,
                          const std::vector<CornerPoint>& markers = {}, const ImageRegion& overlay = {}) {
        mathtest::TempDir dir;
        const std::string path = dir / "raster.png";
        raster.WriteImage(path, options, markers, overlay);
        EXPECT_EQ(dir.Entries(), std::vector<std::string>{"raster.png"});
        return ReadPng(path);
    }
};
TYPED_TEST_SUITE(RasterImage, CellTypes);

TYPED_TEST(RasterImage, OnePixelPerCellColouredByValue) {
    const Raster<TypeParam> raster = this->Sample();
    const PngImage png = this->Write(raster, ImageOptions(4, false));
    EXPECT_EQ(png.width, 4);
    EXPECT_EQ(png.height, 2);
    EXPECT_EQ(png.colorType, PNG_COLOR_TYPE_RGB);
    EXPECT_EQ(png.bitDepth, 8);
    // The ramp spans the open values present, 10 .. 30.
    EXPECT_EQ(png.pixels, Join({Of(kGreen), Grey(127), Grey(255), Of(kBlue),  //
                                Of(kRed), Of(kRed), Grey(191), Of(kGreen)}));
}

TYPED_TEST(RasterImage, OptionBitsChangeTheColours) {
    const Raster<TypeParam> raster = this->Sample();
    const std::uint8_t fixedGrey = 0;  // 10 or 30 over the whole value range
    struct Case {
        const char* name;
        ImageOptions options;
        std::vector<Pixels> expected;
    };
    const Case cases[] = {
        {"fixed range", {true, false, false, false},
         {Grey(fixedGrey), Grey(fixedGrey), Grey(fixedGrey), Of(kBlue), Of(kRed), Of(kRed), Grey(fixedGrey),
          Grey(fixedGrey)}},
        {"a set of one bit: fixed range, other colours as by default", {true},
         {Grey(fixedGrey), Grey(fixedGrey), Grey(fixedGrey), Of(kBlue), Of(kRed), Of(kRed), Grey(fixedGrey),
          Grey(fixedGrey)}},
        {"black low cells", {false, true, false, false},
         {Of(kBlack), Grey(127), Grey(255), Of(kBlue), Of(kRed), Of(kRed), Grey(191), Of(kBlack)}},
        {"white blocked cells", {false, false, true, false},
         {Of(kGreen), Grey(127), Grey(255), Of(kBlue), Of(kWhite), Of(kWhite), Grey(191), Of(kGreen)}},
        {"white unset cells", {false, false, false, true},
         {Of(kGreen), Grey(127), Grey(255), Of(kWhite), Of(kRed), Of(kRed), Grey(191), Of(kGreen)}},
        {"bits beyond the set's size read as clear", {false, false},
         {Of(kGreen), Grey(127), Grey(255), Of(kBlue), Of(kRed), Of(kRed), Grey(191), Of(kGreen)}},
        {"no options at all", {},
         {Of(kGreen), Grey(127), Grey(255), Of(kBlue), Of(kRed), Of(kRed), Grey(191), Of(kGreen)}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(this->Write(raster, c.options).pixels, Join(c.expected)) << c.name;
    }
}

TYPED_TEST(RasterImage, MarkersAndOverlayArePaintedWhite) {
    const Raster<TypeParam> raster = this->Sample();
    CornerPoint inside;
    inside.position = Centre(1, 0);
    CornerPoint outside;
    outside.position = Vec3f(-5, 0, 0.5f);
    ImageRegion overlay;
    overlay.width = 4;
    overlay.height = 2;
    overlay.rows = {{}, {{2, 4}}};
    const PngImage png = this->Write(raster, ImageOptions(4, false), {inside, outside}, overlay);
    EXPECT_EQ(png.pixels, Join({Of(kGreen), Of(kWhite), Grey(255), Of(kBlue),  //
                                Of(kRed), Of(kRed), Of(kWhite), Of(kWhite)}));
}

TYPED_TEST(RasterImage, RangesWithoutASpread) {
    const std::uint32_t unset = Width<TypeParam>::kUnset;
    const std::uint32_t blocked = Width<TypeParam>::kBlocked;
    {
        SCOPED_TRACE("every open cell at one value: all green");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 1, 40);
        SetRaw(raster, 2, 0, unset);
        EXPECT_EQ(this->Write(raster, {}).pixels, Join({Of(kGreen), Of(kGreen), Of(kBlue)}));
    }
    {
        SCOPED_TRACE("no open cell: the fixed range");
        Raster<TypeParam> raster = MakeRaster<TypeParam>(3, 1, unset);
        SetRaw(raster, 1, 0, blocked);
        EXPECT_EQ(this->Write(raster, {}).pixels, Join({Of(kBlue), Of(kRed), Of(kBlue)}));
    }
}

TYPED_TEST(RasterImage, SaveImageNormalisesOnRequest) {
    const Raster<TypeParam> raster = this->Sample();
    mathtest::TempDir dir;
    raster.SaveImage(dir / "normalised.png", true);
    raster.SaveImage(dir / "whole.png", false);
    EXPECT_EQ(ReadPng(dir / "normalised.png").pixels, this->Write(raster, {false}).pixels);
    EXPECT_EQ(ReadPng(dir / "whole.png").pixels, this->Write(raster, {true}).pixels);
}

TYPED_TEST(RasterImage, LogsOneDebugLineAndRaisesWriteFailures) {
    mathtest::TempDir dir;
    Translator::SetDriver(std::make_unique<ContextTranslator>());
    {
        LogCapture log;
        const Raster<TypeParam> raster = this->Sample();
        raster.SaveImage(dir / "a%2.png", true);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"[DEBUG] ctxSurfaceMap|Writing ImageGrid image " +
                                                        (dir / "a%2.png") + " (4x2)"});
    }
    Translator::SetDriver(nullptr);

    {
        SCOPED_TRACE("an empty raster");
        LogCapture log;
        Raster<TypeParam> empty;
        try {
            empty.SaveImage(dir / "empty.png", true);
            ADD_FAILURE() << "no failure raised";
        } catch (const std::ios_base::failure& failure) {
            EXPECT_NE(std::string(failure.what()).find("png format cannot handle empty views."), std::string::npos)
                << failure.what();
        }
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"[DEBUG] Writing ImageGrid image " + (dir / "empty.png") +
                                                        " (0x0)"});
    }
    {
        SCOPED_TRACE("an unopenable path");
        const Raster<TypeParam> raster = this->Sample();
        EXPECT_THROW(raster.SaveImage(dir / "missing/raster.png", true), std::ios_base::failure);
        std::filesystem::create_directory(dir / "folder.png");
        EXPECT_THROW(raster.SaveImage(dir / "folder.png", true), std::ios_base::failure);
    }
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a%2.png", "folder.png"}));

    // A later dump replaces the file whole.
    Raster<TypeParam> small = MakeRaster<TypeParam>(1, 1, 5);
    small.SaveImage(dir / "a%2.png", true);
    const PngImage png = ReadPng(dir / "a%2.png");
    EXPECT_EQ(png.width, 1);
    EXPECT_EQ(png.pixels, Of(kGreen));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"a%2.png", "folder.png"}));
}

}  // namespace
