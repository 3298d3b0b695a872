#include "attributes/EnumTables.h"

#include "core/EnumStringTable.h"
#include "core/Translator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Answers "<context>|<text>", so a display name shows the context it was
// translated in.
class ContextEchoDriver : public Translator::TranslatorDriver {
public:
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        return context + "|" + text;
    }
    LocaleId GetLocaleId() const override { return LocaleId(); }
    void SetLocaleId(const LocaleId&) override {}
};

struct Row {
    int value;
    std::string key;
    std::string displayText;
};

struct Expected {
    const char* name;
    const EnumStringTable& (*getter)();
    std::string context;  // as passed to the translator
    std::vector<Row> rows;
    int defaultValue;
    std::string defaultKey;
    std::string defaultDisplayText;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Expected& expected, std::ostream* out) { *out << expected.name; }

const std::vector<Expected>& AllTables() {
    static const std::vector<Expected> tables = {
        {"DirectionBias",
         &GetDirectionBiasEnumTable,
         "ctxAgentDirectionBias",
         {{0, "DirectionBiasLeftStrong", "Left Strong"},
          {1, "DirectionBiasLeftWeak", "Left Weak"},
          {2, "DirectionBiasNone", "None"},
          {3, "DirectionBiasRightWeak", "Right Weak"},
          {4, "DirectionBiasRightStrong", "Right Strong"}},
         -1, "<unknown>", "Undefined"},
        {"MovieResolution",
         &GetMovieResolutionEnumTable,
         "ctxMovieResolution",
         {{-1, "MovieResolution_None", "None"},
          {0, "MovieResolution_VGA_640x480", "VGA 640x480"},
          {1, "MovieResolution_PAL_768x576", "PAL 768x576"},
          {2, "MovieResolution_XGA_1024x768", "XGA 1024x768"},
          {3, "MovieResolution_HD720_1280x720", "HD720 1280x720"},
          {4, "MovieResolution_SXGA_1280x1024", "SXGA 1280x1024"},
          {5, "MovieResolution_HD1080_1920x1080", "HD1080 1920x1080"},
          {6, "MovieResolution_4KUHD_3840x2160", "4KUHD 3840x2160"},
          {7, "MovieResolution_Custom", "Custom"}},
         2, "MovieResolution_XGA_1024x768", "XGA 1024x768"},
        {"ColorStyle",
         &GetColorStyleEnumTable,
         "ctxColourBlend",
         {{0, "ColorStyleContour", "Contour"}, {1, "ColorStyleGradient", "Gradient"}},
         -1, "<unknown>", "Undefined"},
        {"CEDirection",
         &GetCEDirectionEnumTable,
         "ctxDirection",
         {{2, "DirectionBidirectional", "Two-way"},
          {0, "DirectionAlphaToOmega", "Ball to box"},
          {1, "DirectionOmegaToAlpha", "Box to ball"}},
         -1, "<unknown>", "Undefined"},
        {"FlowRateMetric",
         &GetFlowRateMetricEnumTable,
         "ctxDefault",
         {{0, "FlowRateAbsolute", "Rate"}, {1, "FlowRatePerMeter", "Rate per meter"}},
         -1, "<unknown>", "Undefined"},
        {"SurfaceMapResolution",
         &GetSurfaceMapResolutionEnumTable,
         "ctxDefault",
         {{0, "SurfaceMapResolution50cm", "0.5m"},
          {1, "SurfaceMapResolution20cm", "0.2m"},
          {2, "SurfaceMapResolution10cm", "0.1m"},
          {3, "SurfaceMapResolution5cm", "0.05m"},
          {4, "SurfaceMapResolution2cm", "0.02m"},
          {5, "SurfaceMapResolution1cm", "0.01m"}},
         2, "SurfaceMapResolution10cm", "0.1m"},
        {"MovementStandard",
         &GetMovementStandardEnumTable,
         "ctxMovementStandard",
         {{0, "MovementStandardNone", "Unconstrained"},
          {1, "MovementStandardFruin", "Fruin commuter"},
          {2, "MovementStandardPD7974", "PD 7974"}},
         -1, "<unknown>", "Undefined"},
        {"DestinationAssignment",
         &GetDestinationAssignmentEnumTable,
         "ctxDestinationAssignment",
         {{-1, "DestinationInvalid", "Invalid"},
          {0, "DestinationNone", "None"},
          {1, "DestinationAssigned", "Single: by chance"},
          {2, "DestinationLowestCost", "Grouped: lowest cost"},
          {3, "DestinationInOrder", "Sequence: in order"}},
         -1, "DestinationInvalid", "Invalid"},
        {"CordonDirectionType",
         &GetCordonDirectionTypeEnumTable,
         "ctxDirection",
         {{0, "Bidirectional", "Two-way"}, {1, "Unidirectional", "One-way"}},
         -1, "<unknown>", "Undefined"},
        {"CountIfInRangeType",
         &GetCountIfInRangeTypeEnumTable,
         "ctxDefault",
         {{0, "CountIfStartInRange", ""},
          {1, "CountIfEndInRange", ""},
          {2, "CountIfStartAndEndInRange", ""},
          {3, "CountIfOverlapRange", ""}},
         2, "CountIfStartAndEndInRange", ""},
        {"HorizontalAlign",
         &GetHorizontalAlignEnumTable,
         "ctxTextBox",
         {{0, "HorizontalAlignLeft", "Left"}, {1, "HorizontalAlignCentre", "Center"}, {2, "HorizontalAlignRight", "Right"}},
         -1, "<unknown>", "Undefined"},
        {"VerticalAlign",
         &GetVerticalAlignEnumTable,
         "ctxTextBox",
         {{0, "VerticalAlignTop", "Top"}, {1, "VerticalAlignMiddle", "Middle"}, {2, "VerticalAlignBottom", "Bottom"}},
         -1, "<unknown>", "Undefined"},
        {"SizeMode",
         &GetSizeModeEnumTable,
         "ctxTextBox",
         {{0, "SizeModeFixed", "Fixed height"}, {1, "SizeModeAuto", "Auto fit"}},
         -1, "<unknown>", "Undefined"},
    };
    return tables;
}

class EnumTable : public ::testing::TestWithParam<Expected> {
protected:
    ~EnumTable() override { Translator::SetDriver(nullptr); }
};

TEST_P(EnumTable, HoldsExactlyItsRowsDefaultsAndContext) {
    const Expected& expected = GetParam();
    const EnumStringTable& table = expected.getter();
    EXPECT_EQ(&table, &expected.getter()) << "one table per enumeration";

    std::vector<int> values;
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    for (const Row& row : expected.rows) {
        values.push_back(row.value);
        keys.push_back(row.key);
        texts.push_back(row.displayText);
    }
    EXPECT_EQ(values, table.GetValues());
    EXPECT_EQ(keys, table.GetKeys());
    EXPECT_EQ(texts, table.GetDisplayTexts());

    Translator::SetDriver(std::make_unique<ContextEchoDriver>());
    for (const Row& row : expected.rows) {
        EXPECT_EQ(row.key, table.GetKey(row.value));
        EXPECT_EQ(row.displayText, table.GetDisplayText(row.value));
        EXPECT_EQ(expected.context + "|" + row.displayText, table.GetDisplayName(row.value));
        EXPECT_EQ(row.value, table.GetValue(row.key));
        EXPECT_TRUE(table.HasKey(row.key));

        std::string lower = row.key;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_EQ(expected.defaultValue, table.GetValue(lower)) << lower;
        EXPECT_FALSE(table.HasKey(lower)) << lower;
    }

    for (const int unlisted : {42, 9, -2}) {
        EXPECT_EQ(expected.defaultKey, table.GetKey(unlisted));
        EXPECT_EQ(expected.defaultDisplayText, table.GetDisplayText(unlisted));
        EXPECT_EQ(expected.context + "|" + expected.defaultDisplayText, table.GetDisplayName(unlisted));
    }
    EXPECT_EQ(expected.defaultValue, table.GetValue("NotAKey"));
    EXPECT_EQ(expected.defaultValue, table.GetValue(""));
    EXPECT_FALSE(table.HasKey("NotAKey"));
}

INSTANTIATE_TEST_SUITE_P(All, EnumTable, ::testing::ValuesIn(AllTables()),
                         [](const ::testing::TestParamInfo<Expected>& info) { return std::string(info.param.name); });

TEST(EnumTables, EnumeratorsMatchTheirRows) {
    // The enumerators are named after their keys; a mismatch would store the
    // wrong value in project files.
    EXPECT_EQ("DirectionBiasRightWeak", GetDirectionBiasEnumTable().GetKey(px::DirectionBias::DirectionBiasRightWeak));
    EXPECT_EQ("MovieResolution_None", GetMovieResolutionEnumTable().GetKey(px::MovieResolution_None));
    EXPECT_EQ("MovieResolution_4KUHD_3840x2160", GetMovieResolutionEnumTable().GetKey(px::MovieResolution_4KUHD_3840x2160));
    EXPECT_EQ("MovieResolution_Custom", GetMovieResolutionEnumTable().GetKey(px::MovieResolution_Custom));
    EXPECT_EQ("DirectionBidirectional", GetCEDirectionEnumTable().GetKey(px::DirectionBidirectional));
    EXPECT_EQ("DirectionOmegaToAlpha", GetCEDirectionEnumTable().GetKey(px::DirectionOmegaToAlpha));
    EXPECT_EQ("FlowRatePerMeter", GetFlowRateMetricEnumTable().GetKey(px::FlowRatePerMeter));
    EXPECT_EQ("SurfaceMapResolution2cm", GetSurfaceMapResolutionEnumTable().GetKey(px::SurfaceMapResolution2cm));
    EXPECT_EQ("MovementStandardPD7974", GetMovementStandardEnumTable().GetKey(px::MovementStandardPD7974));
    EXPECT_EQ("DestinationInOrder", GetDestinationAssignmentEnumTable().GetKey(px::DestinationInOrder));
    EXPECT_EQ("Unidirectional", GetCordonDirectionTypeEnumTable().GetKey(CordonEnums::Unidirectional));
    EXPECT_EQ("CountIfOverlapRange",
              GetCountIfInRangeTypeEnumTable().GetKey(query::RangeEnums::CountIfOverlapRange));
    EXPECT_EQ("HorizontalAlignRight", GetHorizontalAlignEnumTable().GetKey(TextPropertyEnums::HorizontalAlignRight));
    EXPECT_EQ("VerticalAlignBottom", GetVerticalAlignEnumTable().GetKey(TextPropertyEnums::VerticalAlignBottom));
    EXPECT_EQ("SizeModeAuto", GetSizeModeEnumTable().GetKey(TextPropertyEnums::SizeModeAuto));
}

TEST(EnumTables, FirstUseFromManyThreadsBuildsEachTableOnce) {
    // Each ctest case runs in a fresh process, so these are the first calls.
    constexpr int threadCount = 8;
    std::vector<std::vector<const void*>> seen(threadCount);
    std::atomic<int> incomplete{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&seen, &incomplete, t] {
            for (const Expected& expected : AllTables()) {
                const EnumStringTable& table = expected.getter();
                seen[t].push_back(&table);
                if (table.GetValues().size() != expected.rows.size() || !table.HasKey(expected.rows.back().key)) {
                    ++incomplete;
                }
            }
            seen[t].push_back(&GetMovieResolutionSizes());
            if (GetMovieResolutionSizes().size() != 7) ++incomplete;
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(0, incomplete.load());
    EXPECT_EQ(AllTables().size() + 1, seen[0].size());
    for (int t = 1; t < threadCount; ++t) EXPECT_EQ(seen[0], seen[t]);
}

TEST(DirectionBias, FactorsAndTheirInverse) {
    using px::DirectionBias;
    const struct {
        int type;
        float factor;
    } toFactor[] = {{0, 1.0f}, {1, 0.5f}, {2, 0.0f}, {3, -0.5f}, {4, -1.0f}, {7, -1.0f}, {-1, -1.0f}};
    for (const auto& c : toFactor) {
        EXPECT_EQ(c.factor, DirectionBias::ToFactor(static_cast<DirectionBias::Type>(c.type))) << c.type;
    }
    for (int type = 0; type <= 4; ++type) {
        const auto t = static_cast<DirectionBias::Type>(type);
        EXPECT_EQ(t, DirectionBias::FromFactor(DirectionBias::ToFactor(t)));
    }

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float factor;
        int type;
    } fromFactor[] = {
        {0.0f, 2},    {-0.0f, 2},     {0.00001f, 2},  {-0.000009f, 2}, {0.00002f, 1}, {0.3f, 1},
        {0.5f, 1},    {0.50001f, 0},  {0.9f, 0},      {inf, 0},        {nan, 0},      {-0.00002f, 3},
        {-0.3f, 3},   {-0.5f, 3},     {-0.50001f, 4}, {-5.0f, 4},      {-inf, 4},
    };
    for (const auto& c : fromFactor) EXPECT_EQ(c.type, DirectionBias::FromFactor(c.factor)) << c.factor;
}

TEST(SurfaceMapResolution, CellSizeInMetres) {
    const struct {
        int resolution;
        float metres;
    } cases[] = {{0, 0.5f}, {1, 0.2f}, {2, 0.1f}, {3, 0.05f}, {4, 0.02f}, {5, 0.01f}, {9, 0.1f}, {-1, 0.1f}, {6, 0.1f}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.metres, SurfaceMapResolutionToMetres(static_cast<px::SurfaceMapResolution>(c.resolution)))
            << c.resolution;
    }
}

TEST(MovieResolution, PixelSizesOfTheFixedResolutions) {
    const auto& sizes = GetMovieResolutionSizes();
    const struct {
        int resolution;
        int width;
        int height;
    } expected[] = {{0, 640, 480},   {1, 768, 576},   {2, 1024, 768},  {3, 1280, 720},
                    {4, 1280, 1024}, {5, 1920, 1080}, {6, 3840, 2160}};
    EXPECT_EQ(std::size(expected), sizes.size());
    for (const auto& e : expected) {
        const auto found = sizes.find(e.resolution);
        ASSERT_NE(sizes.end(), found) << e.resolution;
        EXPECT_EQ(e.width, found->second.width) << e.resolution;
        EXPECT_EQ(e.height, found->second.height) << e.resolution;
    }
    EXPECT_EQ(0u, sizes.count(px::MovieResolution_None));
    EXPECT_EQ(0u, sizes.count(px::MovieResolution_Custom));
    EXPECT_EQ(&sizes, &GetMovieResolutionSizes());
}

TEST(CountIfInRange, KindsAgainstTheRange100To200) {
    // Expected answer for kinds 0 (start in range), 1 (end in range),
    // 2 (start and end in range), 3 (overlap).
    const struct {
        int start;
        int end;
        bool counted[4];
    } cases[] = {
        {50, 150, {false, true, false, true}},
        {120, 150, {true, true, true, true}},
        {100, 199, {true, true, true, true}},
        {40, 99, {false, false, false, false}},
        {40, 100, {false, true, false, true}},
        {120, 200, {false, false, false, false}},  // ends on the range's end
        {50, 200, {false, false, false, false}},
        {150, 250, {false, false, false, false}},
        {201, 199, {false, true, true, false}},    // reversed interval: starts after the range
    };
    for (const auto& c : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(c.counted[kind], query::IsCountedInRange(c.start, c.end, 100, 200, kind))
                << c.start << ".." << c.end << " kind " << kind;
        }
        for (const int unknownKind : {-1, 4}) {
            EXPECT_FALSE(query::IsCountedInRange(c.start, c.end, 100, 200, unknownKind));
        }
    }
}

}  // namespace
