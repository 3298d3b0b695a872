#pragma once

#include "math/Vec3d.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace geometry {
class MeshGeometry;
class PipeGeometry;
}  // namespace geometry

// Standard shapes described by a handful of numbers: new actors take their
// first geometry from them, and Validate says in words what is wrong with
// the numbers. Builders do not validate; they compute from whatever is
// stored and hand the new geometry to the caller, who holds the only
// reference.

// Kind codes answered by GetType.
enum class GeometryParametersType : int {
    Rectangle = 1,
    LShape = 2,
    OShape = 3,
    TShape = 4,
    StraightRun = 5,
    Spiral = 6,
    Block = 7,
    Column = 8,
    Line = 9,
    Snake = 10,
};

using MeshGeometryHandle = boost::intrusive_ptr<geometry::MeshGeometry>;
using PipeGeometryHandle = boost::intrusive_ptr<geometry::PipeGeometry>;

// The numbers of every kind and the titles that name them for a user. A kind
// uses only some numbers; the others stay 0 and their titles keep their
// defaults unless the kind's constructor sets them.
class BaseGeometryParameters {
public:
    // Stores a, b and c; every other number 0, every title its default.
    BaseGeometryParameters(double a, double b, double c);
    BaseGeometryParameters(const BaseGeometryParameters& other) = default;
    BaseGeometryParameters& operator=(const BaseGeometryParameters& other) = default;
    virtual ~BaseGeometryParameters();

    // A new parameter set of the same kind made by the kind's value
    // constructor from its own numbers: titles changed after construction
    // are not carried over. The base answers an empty pointer.
    virtual std::shared_ptr<BaseGeometryParameters> Clone() const;
    virtual GeometryParametersType GetType() const = 0;

    virtual void SetThetaTitle(std::string title);
    virtual std::string GetThetaTitle() const;
    virtual void SetInnerRadiusTitle(std::string title);
    virtual std::string GetInnerRadiusTitle() const;
    virtual void SetOuterRadiusTitle(std::string title);
    virtual std::string GetOuterRadiusTitle() const;
    virtual void SetSegmentsTitle(std::string title);
    virtual std::string GetSegmentsTitle() const;
    virtual void SetTurnsTitle(std::string title);
    virtual std::string GetTurnsTitle() const;

    // Replaces message with the texts of the rules the numbers break, in
    // rule order, joined by single spaces; true when there are none. Texts
    // are translated in "ctxCreateObjectIssue" and quote the current titles.
    virtual bool Validate(std::string& message) const;

    void SetATitle(std::string title) { aTitle = std::move(title); }
    void SetBTitle(std::string title) { bTitle = std::move(title); }
    void SetCTitle(std::string title) { cTitle = std::move(title); }
    void SetDTitle(std::string title) { dTitle = std::move(title); }
    void SetETitle(std::string title) { eTitle = std::move(title); }

    // Appends text to message after one space (none before the first text);
    // an empty text changes nothing.
    static void AppendMessage(std::string text, std::string& message);

    double a = 0.0;
    double b = 0.0;
    double c = 0.0;  // the vertical extent in the kinds that have one
    double d = 0.0;
    double e = 0.0;
    double theta = 0.0;  // degrees
    double innerRadius = 0.0;
    double outerRadius = 0.0;
    double angle = 0.0;  // degrees; the spiral's sweep, without a title
    std::int32_t segments = 0;
    std::int32_t turns = 0;

    std::string cTitle;
    std::string aTitle;
    std::string bTitle;
    std::string dTitle;
    std::string eTitle;
    std::string thetaTitle;
    std::string outerRadiusTitle;
    std::string innerRadiusTitle;
    std::string segmentsTitle;
    std::string turnsTitle;

protected:
    // One rule's text: translated, then "%1" (and "%2") filled with the
    // titles in one pass, so a title holding "%2" is never filled again.
    static std::string IssueText(const char* text);
    static std::string IssueText(const char* text, const std::string& first);
    static std::string IssueText(const char* text, const std::string& first, const std::string& second);
};

// A straight line of length a along z, centred on the origin, 0.02 above the
// floor.
class LineGeometryParameters : public BaseGeometryParameters {
public:
    LineGeometryParameters();
    explicit LineGeometryParameters(double length);
    ~LineGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    PipeGeometryHandle CreateCurveGeometry() const;
};

// A line folded back and forth across a width b: from x = 0 to x = a in
// `turns` steps, centred across its width (z), 0.02 above the floor.
class SnakeGeometryParameters : public BaseGeometryParameters {
public:
    SnakeGeometryParameters();
    SnakeGeometryParameters(double length, double width, std::int32_t turnCount);
    ~SnakeGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    PipeGeometryHandle CreateCurveGeometry() const;
};

// A rectangle on the floor, width b along x and length a along z, centred on
// the origin and facing up.
class RectangleGeometryParameters : public BaseGeometryParameters {
public:
    RectangleGeometryParameters();
    RectangleGeometryParameters(double length, double width);
    ~RectangleGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    MeshGeometryHandle CreateMeshGeometry() const;
};

// An L on the floor: arms of width C (field e) along +z to a total length A
// and along +x to a total length B, their meeting square centred on the
// origin.
class LShapeGeometryParameters : public BaseGeometryParameters {
public:
    LShapeGeometryParameters();
    LShapeGeometryParameters(double lengthA, double lengthB, double widthC);
    ~LShapeGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    MeshGeometryHandle CreateMeshGeometry() const;
};

// A disc, or a ring when the inner radius is not 0, of `segments` pieces on
// the floor around the origin, facing up.
class OShapeGeometryParameters : public BaseGeometryParameters {
public:
    OShapeGeometryParameters();
    OShapeGeometryParameters(double radius, double innerRadiusValue, std::int32_t segmentCount);
    ~OShapeGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    MeshGeometryHandle CreateMeshGeometry() const;
};

// A T on the floor: a cross bar of width B (x) and depth D (z from 0 to D)
// and a stem of width C (field e) reaching back to z = -(A - D).
class TShapeGeometryParameters : public BaseGeometryParameters {
public:
    TShapeGeometryParameters();
    TShapeGeometryParameters(double lengthA, double widthB, double stemC, double depthD);
    ~TShapeGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    MeshGeometryHandle CreateMeshGeometry() const;
};

// A closed box, centred on the origin in x and z, from y = 0.02 to c + 0.02.
// The first constructor argument is the extent along x (field b), the
// second the extent along z (field a).
class BlockGeometryParameters : public BaseGeometryParameters {
public:
    BlockGeometryParameters();
    BlockGeometryParameters(double first, double second, double height);
    ~BlockGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    MeshGeometryHandle CreateMeshGeometry() const;
};

// An upright closed prism or tube over the O shape, from y = 0 to y = c.
class ColumnGeometryParameters : public BaseGeometryParameters {
public:
    ColumnGeometryParameters();
    ColumnGeometryParameters(double height, double radius, double innerRadiusValue, std::int32_t segmentCount);
    ~ColumnGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    MeshGeometryHandle CreateMeshGeometry() const;
};

// A straight inclined run of length a along z and width b along x, rising at
// theta degrees, with a level landing 0.5 long at each end, 0.02 above the
// floor. The rise c is checked but the slope alone shapes the mesh.
class StraightRunGeometryParameters : public BaseGeometryParameters {
public:
    StraightRunGeometryParameters();
    StraightRunGeometryParameters(double run, double width, double rise, double slopeDegrees);
    ~StraightRunGeometryParameters() override;

    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    double GetThetaRadians() const;
    MeshGeometryHandle CreateMeshGeometry() const;
};

class SpiralGeometryParameters;

// One piece of a spiral, at most 270 degrees, cut into steps of at most 15
// degrees. Every field is 0 for a piece the spiral does not have.
class SpiralSegmentGeometryParameters {
public:
    SpiralSegmentGeometryParameters() = default;
    SpiralSegmentGeometryParameters(std::int32_t index, SpiralGeometryParameters spiral);
    SpiralSegmentGeometryParameters(const SpiralSegmentGeometryParameters&) = default;
    SpiralSegmentGeometryParameters& operator=(const SpiralSegmentGeometryParameters&) = default;
    virtual ~SpiralSegmentGeometryParameters();

    std::int32_t stepCount = 0;
    double stepAngle = 0.0;  // radians
    double stepRise = 0.0;
    double startAngle = 0.0;  // radians
    double endAngle = 0.0;
    double startHeight = 0.0;
    double endHeight = 0.0;
    double startExtension = 0.0;  // level length before the start
    double endExtension = 0.0;    // level length after the end
};

// A helical ribbon between innerRadius and outerRadius climbing c over a
// sweep of `angle` degrees, cut into segments of at most 270 degrees.
class SpiralGeometryParameters : public BaseGeometryParameters {
public:
    SpiralGeometryParameters();
    SpiralGeometryParameters(double height, double innerRadiusValue, double outerRadiusValue, double angleDegrees);
    // Copies the numbers, the titles and the cached values.
    SpiralGeometryParameters(const SpiralGeometryParameters& other) = default;
    SpiralGeometryParameters& operator=(const SpiralGeometryParameters& other) = default;
    ~SpiralGeometryParameters() override;

    // The clone's caches start empty.
    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    GeometryParametersType GetType() const override;
    bool Validate(std::string& message) const override;

    // Computed on first use and kept; 0 stands for "not computed". A sweep
    // that is not finite, or needs more pieces than an int holds, has no
    // segments.
    std::int32_t GetSegmentCount() const;
    double GetSegmentAngle() const;  // radians, signed like angle
    double GetSegmentRise() const;

    // The piece of that index, made from a copy of this spiral.
    SpiralSegmentGeometryParameters GetSegmentParameters(std::int32_t index) const;
    // The ribbon of one piece; null for an index outside 0 .. count - 1.
    MeshGeometryHandle CreateSegmentMeshGeometry(std::int32_t index) const;

    // The caches behind the three getters; 0 until computed.
    mutable std::int32_t segmentCount = 0;
    mutable double segmentAngle = 0.0;
    mutable double segmentRise = 0.0;
};

// The horizontal offset (x = across, z = along) turned by theta radians
// about the vertical axis, at the given height.
Vec3d RotatePointAboutVertical(double along, double height, double across, double theta);
