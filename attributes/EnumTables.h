#pragma once

#include "attributes/kinds/EnumTableOf.h"

#include <unordered_map>

class EnumStringTable;

// Enumerations whose values are stored in project files or shown to users,
// with their tables. Each enumerator is named after the XML key of its value.
// The underlying type is int throughout: values come from project files and
// attributes as plain ints, and any int must be representable.

namespace px {

struct DirectionBias {
    enum Type : int {
        DirectionBiasLeftStrong = 0,
        DirectionBiasLeftWeak = 1,
        DirectionBiasNone = 2,
        DirectionBiasRightWeak = 3,
        DirectionBiasRightStrong = 4,
    };

    // Lateral factor for the agents: positive keeps left, negative right.
    // Values outside the enumeration give -1, as right strong does.
    static float ToFactor(Type type);
    // Inverse of ToFactor: a factor between two steps goes to the one further
    // from 0, a factor within 0.00001 of 0 to none, NaN to left strong.
    static Type FromFactor(float factor);
};

enum MovieResolution : int {
    MovieResolution_None = -1,
    MovieResolution_VGA_640x480 = 0,
    MovieResolution_PAL_768x576 = 1,
    MovieResolution_XGA_1024x768 = 2,
    MovieResolution_HD720_1280x720 = 3,
    MovieResolution_SXGA_1280x1024 = 4,
    MovieResolution_HD1080_1920x1080 = 5,
    MovieResolution_4KUHD_3840x2160 = 6,
    MovieResolution_Custom = 7,
};

// Direction of travel on a circulation element between its two ends.
enum CEDirection : int {
    DirectionAlphaToOmega = 0,
    DirectionOmegaToAlpha = 1,
    DirectionBidirectional = 2,
};

enum FlowRateMetric : int {
    FlowRateAbsolute = 0,
    FlowRatePerMeter = 1,
};

// Cell size of the surface maps.
enum SurfaceMapResolution : int {
    SurfaceMapResolution50cm = 0,
    SurfaceMapResolution20cm = 1,
    SurfaceMapResolution10cm = 2,
    SurfaceMapResolution5cm = 3,
    SurfaceMapResolution2cm = 4,
    SurfaceMapResolution1cm = 5,
};

enum MovementStandard : int {
    MovementStandardNone = 0,
    MovementStandardFruin = 1,
    MovementStandardPD7974 = 2,
};

enum DestinationAssignment : int {
    DestinationInvalid = -1,
    DestinationNone = 0,
    DestinationAssigned = 1,
    DestinationLowestCost = 2,
    DestinationInOrder = 3,
};

}  // namespace px

struct CordonEnums {
    enum CordonDirectionType : int {
        Bidirectional = 0,
        Unidirectional = 1,
    };
};

namespace query {

struct RangeEnums {
    // Which intervals a query counts against its time range.
    enum CountIfInRangeType : int {
        CountIfStartInRange = 0,
        CountIfEndInRange = 1,
        CountIfStartAndEndInRange = 2,
        CountIfOverlapRange = 3,
    };
};

// Whether an interval [start, end] of frames counts against the range
// [rangeStart, rangeEnd] under kind (a RangeEnums::CountIfInRangeType). An
// interval that ends on or after the range's end never counts; an unknown
// kind counts nothing.
bool IsCountedInRange(int start, int end, int rangeStart, int rangeEnd, int kind);

}  // namespace query

struct TextPropertyEnums {
    enum HorizontalAlign : int {
        HorizontalAlignLeft = 0,
        HorizontalAlignCentre = 1,
        HorizontalAlignRight = 2,
    };
    enum VerticalAlign : int {
        VerticalAlignTop = 0,
        VerticalAlignMiddle = 1,
        VerticalAlignBottom = 2,
    };
    enum SizeMode : int {
        SizeModeFixed = 0,
        SizeModeAuto = 1,
    };
};

// The tables, each built completely on its first call (safe from any thread)
// and never changed afterwards.
const EnumStringTable& GetDirectionBiasEnumTable();
const EnumStringTable& GetMovieResolutionEnumTable();
// Style of a colour function: 0 bands between cutoffs, 1 blend between stops.
const EnumStringTable& GetColorStyleEnumTable();
const EnumStringTable& GetCEDirectionEnumTable();
const EnumStringTable& GetFlowRateMetricEnumTable();
const EnumStringTable& GetSurfaceMapResolutionEnumTable();
const EnumStringTable& GetMovementStandardEnumTable();
const EnumStringTable& GetDestinationAssignmentEnumTable();
const EnumStringTable& GetCordonDirectionTypeEnumTable();
const EnumStringTable& GetCountIfInRangeTypeEnumTable();
const EnumStringTable& GetHorizontalAlignEnumTable();
const EnumStringTable& GetVerticalAlignEnumTable();
const EnumStringTable& GetSizeModeEnumTable();

// The enumerations that attribute values hold, bound to their tables.
PX_ENUM_TABLE_OF(px::DirectionBias::Type, GetDirectionBiasEnumTable);
PX_ENUM_TABLE_OF(px::MovieResolution, GetMovieResolutionEnumTable);
PX_ENUM_TABLE_OF(px::CEDirection, GetCEDirectionEnumTable);
PX_ENUM_TABLE_OF(px::FlowRateMetric, GetFlowRateMetricEnumTable);
PX_ENUM_TABLE_OF(px::SurfaceMapResolution, GetSurfaceMapResolutionEnumTable);
PX_ENUM_TABLE_OF(px::MovementStandard, GetMovementStandardEnumTable);
PX_ENUM_TABLE_OF(px::DestinationAssignment, GetDestinationAssignmentEnumTable);
PX_ENUM_TABLE_OF(CordonEnums::CordonDirectionType, GetCordonDirectionTypeEnumTable);
PX_ENUM_TABLE_OF(TextPropertyEnums::HorizontalAlign, GetHorizontalAlignEnumTable);
PX_ENUM_TABLE_OF(TextPropertyEnums::VerticalAlign, GetVerticalAlignEnumTable);
PX_ENUM_TABLE_OF(TextPropertyEnums::SizeMode, GetSizeModeEnumTable);

// Cell size in metres; 0.1 for the default resolution and any unknown value.
float SurfaceMapResolutionToMetres(px::SurfaceMapResolution resolution);

struct MovieResolutionSize {
    int width = 0;
    int height = 0;
};

// Pixel size of each fixed movie resolution, keyed by px::MovieResolution
// value; "none" and "custom" have no entry.
const std::unordered_map<int, MovieResolutionSize>& GetMovieResolutionSizes();
