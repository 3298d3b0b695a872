#include "math/Quad3d.h"

#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri2d.h"
#include "math/Vec2d.h"

#include <array>
#include <limits>

namespace {

constexpr double kZero = 0.000001;

bool IsZero(double v) { return v >= -kZero && v <= kZero; }

std::array<Vec3d, 4> Corners(const Quad3d& q) { return {q.p0, q.p1, q.p2, q.p3}; }

std::array<Vec3d, 4> Edges(const Quad3d& q) { return {q.p1 - q.p0, q.p2 - q.p1, q.p3 - q.p2, q.p0 - q.p3}; }

}  // namespace

int Quad3d::CountZeroEdges() const {
    int count = 0;
    for (const Vec3d& e : Edges(*this)) count += IsZero(e.LengthSquared()) ? 1 : 0;
    return count;
}

bool Quad3d::HasNoZeroEdge() const { return CountZeroEdges() == 0; }

bool Quad3d::HasStraightCorner() const {
    const std::array<Vec3d, 4> e = Edges(*this);
    for (int i = 0; i < 4; ++i) {
        if (IsZero(e[i].Cross(e[(i + 1) % 4]).LengthSquared())) return true;
    }
    return false;
}

bool Quad3d::HasZeroDiagonal() const {
    return IsZero((p0 - p2).LengthSquared()) || IsZero((p1 - p3).LengthSquared());
}

bool Quad3d::IsDegenerate() const { return !HasNoZeroEdge() || HasStraightCorner() || HasZeroDiagonal(); }

bool Quad3d::IsPlanar() const {
    const int zeroEdges = CountZeroEdges();
    if (zeroEdges == 1) return true;
    if (zeroEdges > 1) return false;
    const Vec3d n = (p2 - p1).Cross(p0 - p1).GetNormalized();
    const Vec3d w = (p0 - p3).GetNormalized();
    return IsZero(n.Dot(w));
}

bool Quad3d::IsSimple() const {
    const std::array<Vec3d, 4> p = Corners(*this);
    const std::array<Vec3d, 4> e = Edges(*this);
    int i = 0;
    while (i < 4 && IsZero(e[i].Cross(e[(i + 1) % 4]).LengthSquared())) ++i;
    if (i == 4) return false;

    // In-face frame: x along e_i, y towards the next edge.
    const Vec3d xAxis = e[i].GetNormalized();
    const Vec3d yAxis = e[i].Cross(e[(i + 1) % 4]).Cross(xAxis).GetNormalized();
    const auto planar = [&](int k) { return Vec3d::S_GetPlanarCoordinates(xAxis, yAxis, p[(i + k) % 4]); };
    const Tri2d abc(planar(0), planar(1), planar(2));
    const Vec3d w = abc.GetBarycentric(planar(3));
    const double alpha = w.x;
    const double beta = w.y;
    const double gamma = w.z;

    if (alpha > 0.0 && alpha < 1.0 && beta > 0.0 && beta < 1.0 && gamma > 0.0 && gamma < 1.0) return true;
    if (alpha >= 0.0 && beta == 0.0 && gamma >= 0.0) return true;
    if (beta < 0.0) return true;
    return alpha < 0.0 && gamma < 0.0;
}

bool Quad3d::IsConvex() const {
    if (!IsSimple()) return false;
    const std::array<Vec3d, 4> e = Edges(*this);
    bool haveReference = false;
    Vec3d reference;
    // Corners p1, p2, p3, p0: e_{i+1} x e_i.
    for (int i = 0; i < 4; ++i) {
        const Vec3d n = e[(i + 1) % 4].Cross(e[i]).GetNormalized();
        if (!haveReference) {
            if (!IsZero(n.LengthSquared())) {
                reference = n;
                haveReference = true;
            }
            continue;
        }
        if (IsZero((reference + n).LengthSquared())) return false;
    }
    return true;
}

double Quad3d::GetArea() const {
    const Vec3d sum = p0.Cross(p1) + p1.Cross(p2) + p2.Cross(p3) + p3.Cross(p0);
    return sum.Length() / 2.0;
}

Vec3d Quad3d::GetCenter() const { return (p0 + p1 + p2 + p3) / 4.0; }

std::pair<Vec3d, double> Quad3d::GetCentroid() const {
    const double area = GetArea();
    if (area == 0.0) return {GetCenter(), 1.0};
    const Vec3d ca = (p0 + p1 + p2) / 3.0;
    const Vec3d cb = (p0 + p1 + p3) / 3.0;
    const Vec3d cc = (p0 + p2 + p3) / 3.0;
    const Vec3d cd = (p1 + p2 + p3) / 3.0;
    // The centroid lies on both lines joining the centroids of the triangle
    // pairs that share a diagonal.
    const LineSeg3d s1(cd, cb);
    const LineSeg3d s2(cc, ca);
    const Vec3d dir2 = s2.GetDirection();
    const double crossSq = s1.GetDirection().Cross(dir2).LengthSquared();
    if (crossSq >= -1e-12 && crossSq <= 1e-12) return {Vec3d{}, area};
    const Vec3d x = s1.GetClosestPointToLine(s2.start, dir2);
    const Vec3d y = s2.GetClosestPoint(x);
    if (IsZero((y - x).Length())) return {x, area};
    return {Vec3d{}, area};
}

Vec3d Quad3d::GetNormal() const {
    const std::vector<Tri3d> triangles = SplitIntoTriangles(*this);
    if (triangles.empty()) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan};
    }
    const Tri3d& t = triangles.front();
    return (t.c - t.b).Cross(t.a - t.b).GetNormalized();
}

Plane3d Quad3d::GetPlane() const {
    // Set directly: the constructor would normalise the normal a third time.
    Plane3d plane;
    plane.normal = GetNormal().GetNormalized();
    plane.point = p0;
    plane.d = -plane.normal.Dot(p0);
    return plane;
}

std::vector<Tri3d> Quad3d::SplitIntoTriangles(const Quad3d& quad) {
    std::vector<Tri3d> triangles;
    if (!quad.IsSimple()) return triangles;
    const std::array<Vec3d, 4> p = Corners(quad);
    std::array<Vec3d, 4> cornerNormal;
    Vec3d sum;
    for (int k = 0; k < 4; ++k) {
        cornerNormal[k] = (p[(k + 3) % 4] - p[k]).Cross(p[(k + 1) % 4] - p[k]).GetNormalized();
        sum += cornerNormal[k];
    }
    const Vec3d faceNormal = sum.GetNormalized();
    int r = 3;
    for (int k = 0; k < 3; ++k) {
        if (IsZero((faceNormal + cornerNormal[k]).LengthSquared())) {
            r = k;
            break;
        }
    }
    const auto append = [&triangles](const Vec3d& a, const Vec3d& b, const Vec3d& c) {
        if (IsZero((a - b).Length()) || IsZero((a - c).Length()) || IsZero((b - c).Length())) return;
        triangles.emplace_back(a, b, c);
    };
    append(p[r], p[(r + 1) % 4], p[(r + 2) % 4]);
    append(p[(r + 2) % 4], p[(r + 3) % 4], p[r]);
    return triangles;
}
