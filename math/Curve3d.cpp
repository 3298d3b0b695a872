#include "math/Curve3d.h"

#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/BoundingVolumes.h"
#include "math/Ellipse.h"
#include "math/Segment3d.h"
#include "math/Spline.h"
#include "math/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>


Curve3d::Curve3d()
    : boxMin_(std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
              std::numeric_limits<double>::max()),
      boxMax_(-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
              -std::numeric_limits<double>::max()) {}

void Curve3d::ReleaseCurves() {
    line_.reset();
    ellipse_.reset();
    arc_.reset();
    spline_.reset();
}

void Curve3d::SetLine(const LineSeg3d& line) {
    ReleaseCurves();
    kind_ = kLine;
    line_ = std::make_shared<const LineSeg3d>(line);
}

void Curve3d::SetEllipse(const Ellipse3d& ellipse) {
    ReleaseCurves();
    kind_ = kEllipse;
    ellipse_ = std::make_shared<const Ellipse3d>(ellipse);
}

void Curve3d::SetEllipseArc(const EllipseArc3d& arc) {
    ReleaseCurves();
    kind_ = kEllipseArc;
    arc_ = std::make_shared<const EllipseArc3d>(arc);
}

void Curve3d::SetSpline(const SplineImpl<Vec3d>& spline) {
    ReleaseCurves();
    kind_ = kSpline;
    spline_ = std::make_shared<const SplineImpl<Vec3d>>(spline);
}

void Curve3d::SetMeasured(double length, const Vec3d& boxMinimum, const Vec3d& boxMaximum,
                          const std::string& label) {
    ReleaseCurves();
    kind_ = kMeasured;
    length_ = length;
    lengthKnown_ = true;
    boxMin_ = boxMinimum;
    boxMax_ = boxMaximum;
    boxKnown_ = true;
    label_ = label;
    labelKnown_ = true;
}

double Curve3d::ComputeLength() const {
    switch (kind_) {
        case kLine:
            return (line_->end - line_->start).Length();
        case kEllipse:
            return ellipse_->GetLength();
        case kEllipseArc:
            return arc_->GetLength();
        case kSpline:
            return Spline::S_GetLength(*spline_);
        default:
            return length_;
    }
}

double Curve3d::GetLength() {
    UpdateLength();
    return length_;
}

void Curve3d::UpdateLength() {
    if (lengthKnown_ || kind_ == kNone || kind_ == kMeasured) return;
    length_ = std::abs(ComputeLength());
    lengthKnown_ = true;
}

void Curve3d::UpdateBoundingBox() {
    if (boxKnown_ || kind_ == kNone || kind_ == kMeasured) return;
    BoundingBoxImpl<Vec3d> box;
    switch (kind_) {
        case kLine:
            box.ExpandToInclude(line_->start);
            box.ExpandToInclude(line_->end);
            break;
        case kEllipse:
            box = ellipse_->GetBoundingBox();
            break;
        case kEllipseArc:
            box = arc_->GetBoundingBox();
            break;
        case kSpline:
            // The control polygon's box contains the curve.
            for (const Vec3d& p : spline_->controlPoints) box.ExpandToInclude(p);
            break;
        default:
            break;
    }
    boxMin_ = box.min;
    boxMax_ = box.max;
    boxKnown_ = true;
}

void Curve3d::UpdateLabel() {
    if (labelKnown_ || kind_ == kNone || kind_ == kMeasured) return;
    const std::string lengthPattern = Translator::Translate("ctxDefault", "%1m");
    if (kind_ == kLine) {
        const Vec3d d = line_->end - line_->start;
        const double length = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        const double horizontal = std::sqrt(d.x * d.x + d.z * d.z);
        const double vertical = std::abs(d.y);
        label_ = FormatArg(std::string(lengthPattern), ToStringFixed(length, 3)) + " (" +
                 Translator::Translate("ctxDefault", "H") + ":" + ToStringFixed(horizontal, 3) + ", " +
                 Translator::Translate("ctxDefault", "V") + ":" + ToStringFixed(vertical, 3) + ")";
    } else {
        label_ = FormatArg(std::string(lengthPattern), ToString<double>(GetLength()));
    }
    labelKnown_ = true;
}
