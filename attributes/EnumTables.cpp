#include "attributes/EnumTables.h"

#include "core/EnumStringTable.h"

#include <initializer_list>
#include <optional>

namespace {

struct Row {
    int value;
    const char* key;
    const char* displayText;
};

// Rows first, so that the default takes over the key and text of its row.
EnumStringTable MakeTable(std::initializer_list<Row> rows, const char* context,
                          std::optional<int> defaultValue = std::nullopt) {
    EnumStringTable table;
    for (const Row& row : rows) table.AddWithDisplayName(row.value, row.key, row.displayText);
    if (defaultValue) table.SetDefaultValue(*defaultValue);
    if (context != nullptr) table.SetContext(context);
    return table;
}

}  // namespace

namespace px {

float DirectionBias::ToFactor(Type type) {
    switch (type) {
    case DirectionBiasLeftStrong: return 1.0f;
    case DirectionBiasLeftWeak: return 0.5f;
    case DirectionBiasNone: return 0.0f;
    case DirectionBiasRightWeak: return -0.5f;
    default: return -1.0f;
    }
}

DirectionBias::Type DirectionBias::FromFactor(float factor) {
    if (factor < -0.5f) return DirectionBiasRightStrong;
    if (factor < -0.00001) return DirectionBiasRightWeak;
    if (factor <= 0.00001) return DirectionBiasNone;
    if (factor <= 0.5f) return DirectionBiasLeftWeak;
    return DirectionBiasLeftStrong;  // also NaN, which fails every test above
}

}  // namespace px

namespace query {

bool IsCountedInRange(int start, int end, int rangeStart, int rangeEnd, int kind) {
    if (end >= rangeEnd) return false;
    switch (kind) {
    case RangeEnums::CountIfStartInRange: return rangeStart <= start && start <= rangeEnd;
    case RangeEnums::CountIfEndInRange: return end >= rangeStart;
    case RangeEnums::CountIfStartAndEndInRange: return start >= rangeStart;
    case RangeEnums::CountIfOverlapRange: return start <= rangeEnd && end >= rangeStart;
    default: return false;
    }
}

}  // namespace query

const EnumStringTable& GetDirectionBiasEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {px::DirectionBias::DirectionBiasLeftStrong, "DirectionBiasLeftStrong", "Left Strong"},
            {px::DirectionBias::DirectionBiasLeftWeak, "DirectionBiasLeftWeak", "Left Weak"},
            {px::DirectionBias::DirectionBiasNone, "DirectionBiasNone", "None"},
            {px::DirectionBias::DirectionBiasRightWeak, "DirectionBiasRightWeak", "Right Weak"},
            {px::DirectionBias::DirectionBiasRightStrong, "DirectionBiasRightStrong", "Right Strong"},
        },
        "ctxAgentDirectionBias");
    return table;
}

const EnumStringTable& GetMovieResolutionEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {px::MovieResolution_None, "MovieResolution_None", "None"},
            {px::MovieResolution_VGA_640x480, "MovieResolution_VGA_640x480", "VGA 640x480"},
            {px::MovieResolution_PAL_768x576, "MovieResolution_PAL_768x576", "PAL 768x576"},
            {px::MovieResolution_XGA_1024x768, "MovieResolution_XGA_1024x768", "XGA 1024x768"},
            {px::MovieResolution_HD720_1280x720, "MovieResolution_HD720_1280x720", "HD720 1280x720"},
            {px::MovieResolution_SXGA_1280x1024, "MovieResolution_SXGA_1280x1024", "SXGA 1280x1024"},
            {px::MovieResolution_HD1080_1920x1080, "MovieResolution_HD1080_1920x1080", "HD1080 1920x1080"},
            {px::MovieResolution_4KUHD_3840x2160, "MovieResolution_4KUHD_3840x2160", "4KUHD 3840x2160"},
            {px::MovieResolution_Custom, "MovieResolution_Custom", "Custom"},
        },
        "ctxMovieResolution", px::MovieResolution_XGA_1024x768);
    return table;
}

const EnumStringTable& GetColorStyleEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {0, "ColorStyleContour", "Contour"},
            {1, "ColorStyleGradient", "Gradient"},
        },
        "ctxColourBlend");
    return table;
}

const EnumStringTable& GetCEDirectionEnumTable() {
    // Two-way is listed first on purpose; the entry lists keep that order.
    static const EnumStringTable table = MakeTable(
        {
            {px::DirectionBidirectional, "DirectionBidirectional", "Two-way"},
            {px::DirectionAlphaToOmega, "DirectionAlphaToOmega", "Ball to box"},
            {px::DirectionOmegaToAlpha, "DirectionOmegaToAlpha", "Box to ball"},
        },
        "ctxDirection");
    return table;
}

const EnumStringTable& GetFlowRateMetricEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {px::FlowRateAbsolute, "FlowRateAbsolute", "Rate"},
            {px::FlowRatePerMeter, "FlowRatePerMeter", "Rate per meter"},
        },
        nullptr);
    return table;
}

const EnumStringTable& GetSurfaceMapResolutionEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {px::SurfaceMapResolution50cm, "SurfaceMapResolution50cm", "0.5m"},
            {px::SurfaceMapResolution20cm, "SurfaceMapResolution20cm", "0.2m"},
            {px::SurfaceMapResolution10cm, "SurfaceMapResolution10cm", "0.1m"},
            {px::SurfaceMapResolution5cm, "SurfaceMapResolution5cm", "0.05m"},
            {px::SurfaceMapResolution2cm, "SurfaceMapResolution2cm", "0.02m"},
            {px::SurfaceMapResolution1cm, "SurfaceMapResolution1cm", "0.01m"},
        },
        nullptr, px::SurfaceMapResolution10cm);
    return table;
}

const EnumStringTable& GetMovementStandardEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {px::MovementStandardNone, "MovementStandardNone", "Unconstrained"},
            {px::MovementStandardFruin, "MovementStandardFruin", "Fruin commuter"},
            {px::MovementStandardPD7974, "MovementStandardPD7974", "PD 7974"},
        },
        "ctxMovementStandard");
    return table;
}

const EnumStringTable& GetDestinationAssignmentEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {px::DestinationInvalid, "DestinationInvalid", "Invalid"},
            {px::DestinationNone, "DestinationNone", "None"},
            {px::DestinationAssigned, "DestinationAssigned", "Single: by chance"},
            {px::DestinationLowestCost, "DestinationLowestCost", "Grouped: lowest cost"},
            {px::DestinationInOrder, "DestinationInOrder", "Sequence: in order"},
        },
        "ctxDestinationAssignment", px::DestinationInvalid);
    return table;
}

const EnumStringTable& GetCordonDirectionTypeEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {CordonEnums::Bidirectional, "Bidirectional", "Two-way"},
            {CordonEnums::Unidirectional, "Unidirectional", "One-way"},
        },
        "ctxDirection");
    return table;
}

const EnumStringTable& GetCountIfInRangeTypeEnumTable() {
    // The kinds have no display texts of their own; they are shown by key.
    static const EnumStringTable table = MakeTable(
        {
            {query::RangeEnums::CountIfStartInRange, "CountIfStartInRange", ""},
            {query::RangeEnums::CountIfEndInRange, "CountIfEndInRange", ""},
            {query::RangeEnums::CountIfStartAndEndInRange, "CountIfStartAndEndInRange", ""},
            {query::RangeEnums::CountIfOverlapRange, "CountIfOverlapRange", ""},
        },
        nullptr, query::RangeEnums::CountIfStartAndEndInRange);
    return table;
}

const EnumStringTable& GetHorizontalAlignEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {TextPropertyEnums::HorizontalAlignLeft, "HorizontalAlignLeft", "Left"},
            {TextPropertyEnums::HorizontalAlignCentre, "HorizontalAlignCentre", "Center"},
            {TextPropertyEnums::HorizontalAlignRight, "HorizontalAlignRight", "Right"},
        },
        "ctxTextBox");
    return table;
}

const EnumStringTable& GetVerticalAlignEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {TextPropertyEnums::VerticalAlignTop, "VerticalAlignTop", "Top"},
            {TextPropertyEnums::VerticalAlignMiddle, "VerticalAlignMiddle", "Middle"},
            {TextPropertyEnums::VerticalAlignBottom, "VerticalAlignBottom", "Bottom"},
        },
        "ctxTextBox");
    return table;
}

const EnumStringTable& GetSizeModeEnumTable() {
    static const EnumStringTable table = MakeTable(
        {
            {TextPropertyEnums::SizeModeFixed, "SizeModeFixed", "Fixed height"},
            {TextPropertyEnums::SizeModeAuto, "SizeModeAuto", "Auto fit"},
        },
        "ctxTextBox");
    return table;
}

float SurfaceMapResolutionToMetres(px::SurfaceMapResolution resolution) {
    switch (resolution) {
    case px::SurfaceMapResolution50cm: return 0.5f;
    case px::SurfaceMapResolution20cm: return 0.2f;
    case px::SurfaceMapResolution5cm: return 0.05f;
    case px::SurfaceMapResolution2cm: return 0.02f;
    case px::SurfaceMapResolution1cm: return 0.01f;
    default: return 0.1f;
    }
}

const std::unordered_map<int, MovieResolutionSize>& GetMovieResolutionSizes() {
    static const std::unordered_map<int, MovieResolutionSize> sizes = {
        {px::MovieResolution_VGA_640x480, {640, 480}},       {px::MovieResolution_PAL_768x576, {768, 576}},
        {px::MovieResolution_XGA_1024x768, {1024, 768}},     {px::MovieResolution_HD720_1280x720, {1280, 720}},
        {px::MovieResolution_SXGA_1280x1024, {1280, 1024}},  {px::MovieResolution_HD1080_1920x1080, {1920, 1080}},
        {px::MovieResolution_4KUHD_3840x2160, {3840, 2160}},
    };
    return sizes;
}
