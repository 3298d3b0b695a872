#pragma once

#include "math/Vec2d.h"

#include <functional>
#include <utility>
#include <vector>

// Infinite plane line: origin and a direction of unit length whenever it was
// set from two distinct points; (0, 0) marks a degenerate line.
class Line2d {
public:
    Vec2d origin;
    Vec2d direction;

    Line2d() = default;
    Line2d(const Line2d&) = default;
    Line2d& operator=(const Line2d&) = default;
    virtual ~Line2d();

    // Origin a, direction b - a normalised when its length is above 0.
    virtual void Set(const Vec2d& a, const Vec2d& b);
    // Copies origin and direction only.
    virtual void CopyLine(const Line2d& other);
    virtual void Translate(const Vec2d& offset);
    // (point - origin) . direction; 0 for a zero direction.
    virtual double GetParameter(const Vec2d& point) const;
    virtual Vec2d GetPoint(double t) const;
    // False when either direction is exactly (0, 0) or the lines are parallel
    // (|d1 x d2| < 1e-6); else t is the distance along this direction to the
    // crossing. Segments override it to write a fraction of their length;
    // callers that compare t with a length call Line2d::Intersect directly.
    virtual bool Intersect(const Line2d& other, double& t) const;
    // Perpendicular distance; the distance to the origin for a zero direction.
    virtual double GetDistance(const Vec2d& point) const;
};

// Segment: the inherited origin is its start, the direction (end - start) /
// length, or the raw difference (0, 0) when start and end coincide. Copies
// take all four fields as they are.
class LineSeg2d : public Line2d {
public:
    Vec2d end;
    double length = 0.0;

    using Edge = std::pair<int, int>;
    using PointSegmentCallback = std::function<void(int pointIndex, int segmentIndex)>;

    LineSeg2d() = default;
    LineSeg2d(const Vec2d& a, const Vec2d& b);
    LineSeg2d(const LineSeg2d&) = default;
    LineSeg2d& operator=(const LineSeg2d&) = default;
    ~LineSeg2d() override;

    void Set(const Vec2d& a, const Vec2d& b) override;
    void Translate(const Vec2d& offset) override;
    // Fraction of the length: 0 at the start, 1 at the end, unclamped; 0 for
    // a zero-length segment.
    double GetParameter(const Vec2d& point) const override;
    // start + (t * length) * direction: t is a fraction of the length.
    Vec2d GetPoint(double t) const override;
    // As the line form, but t is a fraction of this segment's length.
    bool Intersect(const Line2d& other, double& t) const override;
    double GetDistance(const Vec2d& point) const override;
    virtual void CopySegment(const LineSeg2d& other);

    const Vec2d& GetStart() const { return origin; }
    const Vec2d& GetEnd() const { return end; }

    // Signed distance from the start to the point's projection, unclamped.
    double GetProjectedLength(const Vec2d& point) const;
    Vec2d GetPointAtDistance(double d) const;
    Vec2d GetClosestPoint(const Vec2d& point) const;
    // Crossing strictly inside both segments, more than 1e-6 from every end.
    bool CrossesProperly(const LineSeg2d& other) const;
    // Meeting anywhere, ends included, with 1e-6 of slack. Parallel and
    // collinear segments never intersect.
    bool Intersects(const LineSeg2d& other) const;

    // Turns every segment to run from its lower to its higher end in (x, then
    // y) order.
    static void S_OrientLeftToRight(std::vector<LineSeg2d>& segments);

    // Calls callback(point, segment) once for every pair closer than the
    // tolerance. A point is only tested against segments whose x-range,
    // widened by 0.1 on both sides, holds it; zero-length segments are never
    // reported.
    static void S_ForEachPointNearSegment(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments,
                                          const PointSegmentCallback& callback, double tolerance);
    // Edges between consecutive points along each segment, sorted, no repeats.
    static std::vector<Edge> S_GetConnections(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments,
                                              double tolerance);
    // The same with one tag per edge (its segment's tag, -1 past the end of
    // segmentTags) appended to outTags, and with the shorter edge of every
    // properly crossing pair removed.
    static std::vector<Edge> S_GetConnections(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments,
                                              double tolerance, const std::vector<int>& segmentTags,
                                              std::vector<int>& outTags);
    // Per segment, the ascending segments that share a point with it (itself
    // included); empty when either list is empty.
    static std::vector<std::vector<int>> S_GetCurveCrossings(const std::vector<Vec2d>& points,
                                                             const std::vector<LineSeg2d>& segments,
                                                             double tolerance);

    // Ends and meeting points of the segments, merged greedily where closer
    // than the tolerance, in ascending x of their first member. With
    // segmentLists, one ascending list of segment indices per point is
    // appended to it.
    static std::vector<Vec2d> S_GetJunctionPoints(std::vector<LineSeg2d> segments, double tolerance,
                                                  std::vector<std::vector<int>>* segmentLists = nullptr);
    // The segments cut at their junction points; every piece runs left to
    // right and shared stretches appear once. Fewer than two segments come
    // back unchanged.
    static std::vector<LineSeg2d> S_SplitAtCrossings(std::vector<LineSeg2d> segments, double tolerance);

    // Whether the point lies on the segment within 1e-6; a point within 1e-6
    // of an end answers includeEnds.
    bool ContainsPoint(const Vec2d& point, bool includeEnds) const;

    // Clusters of segments on one line: longest first, a segment joins when
    // it overlaps (by projection) the seed or a later member and both its
    // ends lie within tolerance of the seed's line. Members are segment
    // numbers, seed first; clusters in the order of their seeds.
    static std::vector<std::vector<int>> S_GroupCollinear(const std::vector<LineSeg2d>& segments, double tolerance);
    // Each cluster of S_GroupCollinear as one segment along its seed's line
    // over the extreme projections of its members' ends. Fewer than two
    // segments come back unchanged.
    static std::vector<LineSeg2d> S_MergeCollinear(const std::vector<LineSeg2d>& segments, double tolerance);
};
