#pragma once

#include "math/Vec3d.h"

#include <memory>
#include <string>

struct LineSeg3d;
struct Ellipse3d;
struct EllipseArc3d;
template <class T>
struct SplineImpl;

// One stroke of a drawing or curve geometry: a line, an ellipse, an elliptic
// arc, a spline, or only given measures. Copies share the curve object; the
// length, box and label are computed once and cached with the record.
class Curve3d {
public:
    enum Kind : int { kNone = 0, kMeasured = 1, kLine = 2, kEllipse = 3, kEllipseArc = 4, kSpline = 5 };

    Curve3d();

    // Each replaces the curve with a copy of the argument; the caches are not
    // reset (apply them to fresh records).
    void SetLine(const LineSeg3d& line);
    void SetEllipse(const Ellipse3d& ellipse);
    void SetEllipseArc(const EllipseArc3d& arc);
    void SetSpline(const SplineImpl<Vec3d>& spline);
    // No geometry: length, box and label given directly.
    void SetMeasured(double length, const Vec3d& boxMinimum, const Vec3d& boxMaximum, const std::string& label);

    // The cached length, computed and cached first when not known yet.
    double GetLength();
    void UpdateLength();
    void UpdateBoundingBox();
    void UpdateLabel();

    Kind GetKind() const { return kind_; }
    const std::shared_ptr<const LineSeg3d>& GetLine() const { return line_; }
    const std::shared_ptr<const Ellipse3d>& GetEllipse() const { return ellipse_; }
    const std::shared_ptr<const EllipseArc3d>& GetEllipseArc() const { return arc_; }
    const std::shared_ptr<const SplineImpl<Vec3d>>& GetSpline() const { return spline_; }

    bool IsLengthKnown() const { return lengthKnown_; }
    bool IsBoundingBoxKnown() const { return boxKnown_; }
    const Vec3d& GetBoxMinimum() const { return boxMin_; }
    const Vec3d& GetBoxMaximum() const { return boxMax_; }
    bool IsLabelKnown() const { return labelKnown_; }
    const std::string& GetLabel() const { return label_; }

private:
    void ReleaseCurves();
    double ComputeLength() const;

    Kind kind_ = kNone;
    std::shared_ptr<const LineSeg3d> line_;
    std::shared_ptr<const Ellipse3d> ellipse_;
    std::shared_ptr<const EllipseArc3d> arc_;
    std::shared_ptr<const SplineImpl<Vec3d>> spline_;
    bool lengthKnown_ = false;
    double length_ = 0.0;
    bool boxKnown_ = false;
    Vec3d boxMin_;
    Vec3d boxMax_;
    bool labelKnown_ = false;
    std::string label_;
};
