#pragma once

#include "math/Color.h"

#include <memory>
#include <utility>
#include <vector>

namespace xml {
class Group;
}

// A colouring of measured values (densities, speeds, times, counts): sorted
// cutoffs with one colour per band around them. Band i covers
// (cutoff i-1, cutoff i]; values at or below the first cutoff take the first
// colour and values above the last the last colour. The contour style shows
// flat bands; the gradient style blends across each inner cutoff over the
// width of the narrower neighbouring band and keeps sharp steps at the first
// and last cutoffs.
//
// A function is changed only by Set and Reset, and a failed Set leaves the
// reset state: no cutoffs, one opaque black colour, contour style.
class ColorFunction {
public:
    // Style numbers; the keys are those of GetColorStyleEnumTable. Any other
    // number is kept but colours every value (0, 0, 0, 0).
    enum Style : int {
        ColorStyleContour = 0,
        ColorStyleGradient = 1,
    };

    // One point of the gradient: the colour at a value.
    struct Stop {
        double value = 0.0;
        Color color;
    };

    ColorFunction();

    std::unique_ptr<ColorFunction> Clone() const;
    // IsEqual, under the name the owning value kind uses.
    bool Equals(const ColorFunction& other) const { return IsEqual(other); }

    // A new function set with the default infinite and no-data colours; in
    // the reset state when the lists do not fit together. Never empty.
    static std::shared_ptr<ColorFunction> S_Create(const std::vector<double>& cutoffs, const std::vector<Color>& colors,
                                                   int style);

    // False, after a Reset, unless there is one colour more than cutoffs and
    // no cutoff is smaller than the one before it.
    bool Set(const std::vector<double>& cutoffs, const std::vector<Color>& colors, int style,
             const Color& infiniteColor, const Color& noDataColor);
    void Reset();

    // side 0 puts a value exactly at a cutoff into the band below, side 1
    // into the band above, any other side leaves it in the band that ends
    // there. NaN takes the first colour. The infinite and no-data colours are
    // never answered here: callers use them for their special cells.
    Color GetColor(double value, int side) const;

    int GetStyle() const { return style_; }
    const std::vector<double>& GetCutoffs() const { return cutoffs_; }
    const std::vector<Color>& GetColors() const { return colors_; }
    const Color& GetInfiniteColor() const { return infiniteColor_; }
    const Color& GetNoDataColor() const { return noDataColor_; }
    const std::vector<Stop>& GetStops() const { return stops_; }

    // {low, high} for legends: the first and last cutoff (contour) or stop
    // value (gradient). Mode 0 pads by 5 % of the span (of |low| when the
    // span is 0, else 1), mode 1 rounds outward past half a unit; any other
    // mode gives {0, 0}. A function without cutoffs or stops for its style
    // starts from {0, 0} before the mode applies.
    std::pair<double, double> GetValueRange(int mode) const;

    // Same style, cutoffs within 1e-6, colours (also the infinite and no-data
    // ones) within 1e-4 per component. The stops follow from the rest.
    bool IsEqual(const ColorFunction& other) const;

    // Null for a null group or lists that do not fit together. Missing
    // elements read as no cutoffs, no colours, contour style, white and
    // black; an unlisted style key gives style -1.
    static std::shared_ptr<ColorFunction> S_CreateFromXml(const xml::Group* group);
    // "Cutoffs", "Colors", "Style", "InfiniteColor", "NoDataColor", numbers
    // with six decimals. False, writing nothing, for a null group.
    bool WriteXml(xml::Group* group) const;

    // Opaque white and opaque black.
    static const Color& S_GetDefaultInfiniteColor();
    static const Color& S_GetDefaultNoDataColor();

private:
    void BuildStops();

    std::vector<double> cutoffs_;
    std::vector<Color> colors_;
    int style_ = ColorStyleContour;
    Color infiniteColor_;
    Color noDataColor_;
    std::vector<Stop> stops_;
};
