#include "math/Curve3d.h"
#include "math/Ellipse.h"
#include "math/Segment3d.h"
#include "math/Spline.h"
#include "math/TextFormat.h"
#include "core/Translator.h"

#include "MathTestUtil.h"

#include <limits>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(ToStringFixed, WritesFixedDecimalsAndDropsANegativeZero) {
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {5.0, 3, "5.000"},       {1.23456, 3, "1.235"}, {-1.5, 2, "-1.50"},  {-0.0001, 3, "0.000"},
        {-0.0, 3, "0.000"},      {-0.0, 0, "0"},        {12.25, 0, "12.25"}, {1e7, 0, "1e+07"},
        {-0.00001, 0, "-1e-05"}, {2.0, -1, "2"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToStringFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(Curve3d, DefaultRecord) {
    Curve3d c;
    EXPECT_EQ(c.GetKind(), Curve3d::kNone);
    EXPECT_EQ(c.GetLength(), 0.0);
    EXPECT_FALSE(c.IsLengthKnown());
    c.UpdateBoundingBox();
    c.UpdateLabel();
    EXPECT_FALSE(c.IsBoundingBoxKnown());
    EXPECT_EQ(c.GetBoxMinimum().x, std::numeric_limits<double>::max());
    EXPECT_EQ(c.GetBoxMaximum().z, -std::numeric_limits<double>::max());
    EXPECT_EQ(c.GetLabel(), "");
    EXPECT_FALSE(c.IsLabelKnown());
}

TEST(Curve3d, LineLabelsSplitHorizontalAndVertical) {
    const struct {
        Vec3d start, end;
        const char* label;
    } cases[] = {
        {{0, 0, 0}, {3, 4, 0}, "5.000m (H:3.000, V:4.000)"},
        {{0, 0, 0}, {0, 2, 0}, "2.000m (H:0.000, V:2.000)"},
        {{1, 5, 1}, {1, 1, 4}, "5.000m (H:3.000, V:4.000)"},
        {{0, 0, 0}, {0, -0.00001, 0}, "0.000m (H:0.000, V:0.000)"},
    };
    for (const auto& c : cases) {
        Curve3d curve;
        curve.SetLine(LineSeg3d(c.start, c.end));
        curve.UpdateLabel();
        EXPECT_TRUE(curve.IsLabelKnown());
        EXPECT_EQ(curve.GetLabel(), c.label);
    }
}

// Answers in French for the label words of the default context only.
class LabelTranslator : public Translator::TranslatorDriver {
public:
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        if (context != "ctxDefault") return text;
        if (text == "%1m") return "%1 m";
        if (text == "H") return "Hor";
        if (text == "V") return "Vert";
        return text;
    }
    LocaleId GetLocaleId() const override { return {}; }
    void SetLocaleId(const LocaleId&) override {}
};

TEST(Curve3d, LabelWordsAreTranslated) {
    Translator::SetDriver(std::make_unique<LabelTranslator>());
    Curve3d line;
    line.SetLine(LineSeg3d({0, 0, 0}, {3, 4, 0}));
    line.UpdateLabel();
    Curve3d circle;
    circle.SetEllipse(Ellipse3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    circle.UpdateLabel();
    Translator::SetDriver(nullptr);
    EXPECT_EQ(line.GetLabel(), "5.000 m (Hor:3.000, Vert:4.000)");
    EXPECT_EQ(circle.GetLabel(), "6.28319 m");
}

TEST(Curve3d, MeasuresByKind) {
    Curve3d line;
    line.SetLine(LineSeg3d({1, 2, 3}, {-1, 0, 3}));
    EXPECT_EQ(line.GetKind(), Curve3d::kLine);
    EXPECT_NEAR(line.GetLength(), std::sqrt(8.0), kTol);
    line.UpdateBoundingBox();
    EXPECT_EQ(line.GetBoxMinimum(), Vec3d(-1, 0, 3));
    EXPECT_EQ(line.GetBoxMaximum(), Vec3d(1, 2, 3));

    Curve3d circle;
    circle.SetEllipse(Ellipse3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    circle.UpdateLabel();
    EXPECT_EQ(circle.GetLabel(), "6.28319m");
    circle.UpdateBoundingBox();
    EXPECT_TRUE(VecNear(circle.GetBoxMinimum(), {-1, -1, 0}));

    // A reversed arc stores its length as a positive number.
    Curve3d arc;
    arc.SetEllipseArc(EllipseArc3d(Ellipse3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}), kPi, 0));
    EXPECT_NEAR(arc.GetLength(), kPi, kTol);
    arc.UpdateLabel();
    EXPECT_EQ(arc.GetLabel(), "3.14159m");

    // The spline's box is its control polygon's, larger than the curve.
    Curve3d spline;
    spline.SetSpline(SplineImpl<Vec3d>({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}, 2, {1, 1, 1}, {0, 0, 0, 1, 1, 1}));
    spline.UpdateBoundingBox();
    EXPECT_EQ(spline.GetBoxMaximum(), Vec3d(2, 2, 0));
    EXPECT_GT(spline.GetLength(), 2.0);
    EXPECT_EQ(spline.GetLine(), nullptr);
    EXPECT_NE(spline.GetSpline(), nullptr);
}

TEST(Curve3d, CachesAreSharedOnlyByLaterCopies) {
    Curve3d a;
    a.SetLine(LineSeg3d({0, 0, 0}, {3, 4, 0}));
    const Curve3d before = a;
    EXPECT_EQ(a.GetLength(), 5.0);
    const Curve3d after = a;
    EXPECT_FALSE(before.IsLengthKnown());
    EXPECT_TRUE(after.IsLengthKnown());
    EXPECT_EQ(before.GetLine(), a.GetLine());  // the curve itself is shared

    // Replacing the curve keeps the cache (setters are for fresh records).
    a.SetEllipse(Ellipse3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(a.GetLine(), nullptr);
    EXPECT_EQ(a.GetLength(), 5.0);
}

TEST(Curve3d, MeasuredRecordKeepsWhatItWasGiven) {
    Curve3d m;
    m.SetMeasured(12.5, {0, 0, 0}, {1, 2, 3}, "given");
    EXPECT_EQ(m.GetKind(), Curve3d::kMeasured);
    m.UpdateLength();
    m.UpdateBoundingBox();
    m.UpdateLabel();
    EXPECT_EQ(m.GetLength(), 12.5);
    EXPECT_EQ(m.GetBoxMaximum(), Vec3d(1, 2, 3));
    EXPECT_EQ(m.GetLabel(), "given");
    EXPECT_TRUE(m.IsLengthKnown() && m.IsBoundingBoxKnown() && m.IsLabelKnown());
}

}  // namespace
