#include "math/Tri2d.h"

#include "math/NanOrder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

constexpr double kZero = 0.000001;
// Above this a corner angle is taken as the outside of a sharp corner and
// made negative. It is 3 pi / 2 to 15 digits, so an exact right angle of a
// counter-clockwise quadrilateral lands on it and stays as it is.
constexpr double kReflexLimit = 4.71238898038469;

bool IsZero(double v) { return v >= -kZero && v <= kZero; }

bool HasZeroDirection(const LineSeg2d& s) { return s.direction.x == 0.0 && s.direction.y == 0.0; }

double DoubledArea(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double MinX(const Tri2d& t) { return std::min({t.a.x, t.b.x, t.c.x}, LessNanLast); }
double MaxX(const Tri2d& t) { return std::max({t.a.x, t.b.x, t.c.x}, LessNanLast); }

}  // namespace

double Tri2d::GetArea() const { return std::abs(DoubledArea(a, b, c)) / 2.0; }

double Tri2d::GetSignedArea() const { return DoubledArea(a, b, c) / 2.0; }

bool Tri2d::IsValid() const { return !IsZero(DoubledArea(a, b, c)); }

Vec2d Tri2d::GetCentroid() const { return {(a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0}; }

LineSeg2d Tri2d::GetSideA() const { return {b, c}; }
LineSeg2d Tri2d::GetSideB() const { return {c, a}; }
LineSeg2d Tri2d::GetSideC() const { return {a, b}; }

void Tri2d::Translate(const Vec2d& v) {
    a += v;
    b += v;
    c += v;
}

Vec3d Tri2d::GetBarycentric(const Vec2d& p) const {
    const double d = (a.y - c.y) * (c.x - b.x) + (a.x - c.x) * (b.y - c.y);
    const double la = ((p.x - c.x) * (b.y - c.y) + (c.x - b.x) * (p.y - c.y)) / d;
    const double lb = ((c.y - a.y) * (p.x - c.x) + (a.x - c.x) * (p.y - c.y)) / d;
    return {la, lb, 1.0 - la - lb};
}

Vec2d Tri2d::FromBarycentric(const Vec3d& w) const { return a * w.x + b * w.y + c * w.z; }

bool Tri2d::S_IsBarycentricInside(const Vec3d& w) {
    return w.x >= 0.0 && w.x <= 1.0 && w.y >= 0.0 && w.y <= 1.0 && w.z >= 0.0 && w.z <= 1.0;
}

bool Tri2d::S_IsBarycentricOnEdge(const Vec3d& w) { return IsZero(w.x) || IsZero(w.y) || IsZero(w.z); }

bool Tri2d::Contains(const Vec2d& p) const { return S_IsBarycentricInside(GetBarycentric(p)); }

bool Tri2d::Contains(const Tri2d& t) const { return Contains(t.a) && Contains(t.b) && Contains(t.c); }

bool Tri2d::Intersects(const LineSeg2d& s) const {
    if (Contains(s.GetStart()) || Contains(s.GetEnd())) return true;
    return GetSideA().CrossesProperly(s) || GetSideB().CrossesProperly(s) || GetSideC().CrossesProperly(s);
}

bool Tri2d::Intersects(const Tri2d& t) const {
    if (Contains(t.a) || Contains(t.b) || Contains(t.c)) return true;
    if (t.Contains(a) || t.Contains(b) || t.Contains(c)) return true;
    const LineSeg2d mine[3] = {GetSideA(), GetSideB(), GetSideC()};
    const LineSeg2d theirs[3] = {t.GetSideA(), t.GetSideB(), t.GetSideC()};
    int crossings = 0;
    for (const LineSeg2d& m : mine) {
        for (const LineSeg2d& o : theirs) {
            if (m.CrossesProperly(o) && ++crossings >= 2) return true;
        }
    }
    return false;
}

bool Tri2d::Clip(const LineSeg2d& s, LineSeg2d& out) const {
    if (!IsValid() || HasZeroDirection(s)) return false;
    const bool startIn = Contains(s.GetStart());
    const bool endIn = Contains(s.GetEnd());
    const LineSeg2d sides[3] = {GetSideA(), GetSideB(), GetSideC()};
    if (!startIn && !endIn && !sides[0].CrossesProperly(s) && !sides[1].CrossesProperly(s) &&
        !sides[2].CrossesProperly(s)) {
        return false;
    }
    if (startIn && endIn) {
        out = s;
        return true;
    }

    std::vector<double> params{0.0, 1.0};
    for (const LineSeg2d& side : sides) {
        double ts = 0.0;
        double tside = 0.0;
        if (!s.Intersect(side, ts) || !side.Intersect(s, tside)) continue;
        if (ts >= 0.0 && ts <= 1.0 && tside >= 0.0 && tside <= 1.0) params.push_back(ts);
    }
    std::sort(params.begin(), params.end());
    std::vector<Vec2d> points;
    points.reserve(params.size());
    for (double t : params) points.push_back(s.GetPoint(t));

    std::size_t first = points.size();
    std::size_t last = points.size();
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const Vec3d w = GetBarycentric((points[k] + points[k + 1]) / 2.0);
        const bool inside = S_IsBarycentricInside(w) && !S_IsBarycentricOnEdge(w);
        if (inside) {
            if (first == points.size()) first = k;
            last = k + 1;
        } else if (first != points.size()) {
            break;
        }
    }
    if (first == points.size()) return false;
    out = LineSeg2d(points[first], points[last]);
    return !IsZero(out.length);
}

std::vector<Tri2d> Tri2d::Split(const LineSeg2d& s) const {
    LineSeg2d clipped;
    if (!IsValid() || HasZeroDirection(s) || !Clip(s, clipped)) return {*this};

    const LineSeg2d sides[3] = {GetSideA(), GetSideB(), GetSideC()};
    int entry = 0;
    int exit = 0;
    bool haveEntry = false;
    bool haveExit = false;
    double tEntry = 0.0;
    double tExit = 0.0;
    for (int k = 0; k < 3; ++k) {
        double t = 0.0;
        if (!clipped.Intersect(sides[k], t)) continue;
        // Ties go to the higher side: >= and <= while scanning upwards.
        if (t < 0.5 && (!haveEntry || t >= tEntry)) {
            entry = k;
            tEntry = t;
            haveEntry = true;
        } else if (t > 0.5 && (!haveExit || t <= tExit)) {
            exit = k;
            tExit = t;
            haveExit = true;
        }
    }
    if (entry == exit) return {*this};

    // V is the corner the two cut sides share; its outgoing side V-n lies
    // opposite p and its incoming side p-V opposite n.
    const Vec2d corners[3] = {a, b, c};
    const int v = 3 - entry - exit;
    const Vec2d& cornerV = corners[v];
    const Vec2d& cornerN = corners[(v + 1) % 3];
    const Vec2d& cornerP = corners[(v + 2) % 3];
    const bool entryIsOutgoing = entry == (v + 2) % 3;
    const Vec2d pOut = entryIsOutgoing ? clipped.GetStart() : clipped.GetEnd();
    const Vec2d pIn = entryIsOutgoing ? clipped.GetEnd() : clipped.GetStart();

    std::vector<Tri2d> pieces{{cornerV, cornerN, pOut}, {cornerV, pOut, pIn}, {cornerP, cornerV, pIn}};
    S_SplitQuad(cornerN, cornerP, pIn, pOut, pieces);
    pieces.erase(std::remove_if(pieces.begin(), pieces.end(), [](const Tri2d& t) { return !t.IsValid(); }),
                 pieces.end());
    return pieces;
}

std::vector<Tri2d> Tri2d::Subtract(const Tri2d& t) const {
    if (!IsValid() || !t.IsValid() || !Intersects(t)) return {*this};
    std::vector<Tri2d> pieces{*this};
    pieces = S_Split(pieces, t.GetSideA());
    pieces = S_Split(pieces, t.GetSideB());
    pieces = S_Split(pieces, t.GetSideC());
    pieces.erase(S_RemoveCovered(pieces.begin(), pieces.end(), t), pieces.end());
    return pieces;
}

void Tri2d::S_SplitQuad(const Vec2d& p0, const Vec2d& p1, const Vec2d& p2, const Vec2d& p3,
                        std::vector<Tri2d>& list) {
    const Vec2d p[4] = {p0, p1, p2, p3};
    int sharpest = 0;
    double smallest = 0.0;
    for (int i = 0; i < 4; ++i) {
        double angle = Vec2d::S_GetAngle(p[(i + 3) % 4] - p[i], p[(i + 1) % 4] - p[i], false);
        if (angle > kReflexLimit) angle -= 2.0 * std::numbers::pi;
        if (i == 0 || angle < smallest) {
            sharpest = i;
            smallest = angle;
        }
    }
    if (sharpest == 1 || sharpest == 3) {
        list.emplace_back(p0, p1, p2);
        list.emplace_back(p2, p3, p0);
    } else {
        list.emplace_back(p3, p0, p1);
        list.emplace_back(p1, p2, p3);
    }
}

std::vector<Tri2d> Tri2d::S_Split(const std::vector<Tri2d>& list, const LineSeg2d& s) {
    std::vector<Tri2d> pieces;
    pieces.reserve(list.size());
    for (const Tri2d& t : list) {
        std::vector<Tri2d> cut = t.Split(s);
        pieces.insert(pieces.end(), cut.begin(), cut.end());
    }
    return pieces;
}

std::vector<Tri2d>::iterator Tri2d::S_RemoveCovered(std::vector<Tri2d>::iterator first,
                                                    std::vector<Tri2d>::iterator last, const Tri2d& t) {
    return std::remove_if(first, last,
                          [&t](const Tri2d& piece) { return !piece.IsValid() || t.Contains(piece.GetCentroid()); });
}

bool Tri2d::S_Contains(const std::vector<Tri2d>& list, const Vec2d& p) {
    return std::any_of(list.begin(), list.end(), [&p](const Tri2d& t) { return t.Contains(p); });
}

bool Tri2d::S_Intersects(const std::vector<Tri2d>& A, const std::vector<Tri2d>& B) {
    if (A.empty() || B.empty()) return false;
    // Kinds: 0 A starts, 1 B starts, 3 A ends, 4 B ends; every start at one x
    // comes before every end there.
    struct Event {
        double x;
        int kind;
        int index;
    };
    std::vector<Event> events;
    events.reserve(2 * (A.size() + B.size()));
    for (std::size_t i = 0; i < A.size(); ++i) {
        events.push_back({MinX(A[i]), 0, static_cast<int>(i)});
        events.push_back({MaxX(A[i]), 3, static_cast<int>(i)});
    }
    for (std::size_t i = 0; i < B.size(); ++i) {
        events.push_back({MinX(B[i]), 1, static_cast<int>(i)});
        events.push_back({MaxX(B[i]), 4, static_cast<int>(i)});
    }
    std::sort(events.begin(), events.end(), [](const Event& e, const Event& f) {
        if (LessNanLast(e.x, f.x)) return true;
        if (LessNanLast(f.x, e.x)) return false;
        return e.kind < f.kind;
    });

    std::vector<int> activeA;
    std::vector<int> activeB;
    const auto removeOne = [](std::vector<int>& active, int index) {
        const auto it = std::find(active.begin(), active.end(), index);
        if (it != active.end()) active.erase(it);
    };
    for (const Event& e : events) {
        switch (e.kind) {
            case 0:
                activeA.push_back(e.index);
                break;
            case 1:
                activeB.push_back(e.index);
                break;
            case 3:
                for (int j : activeB) {
                    if (B[j].Intersects(A[e.index])) return true;
                }
                removeOne(activeA, e.index);
                break;
            default:
                for (int j : activeA) {
                    if (A[j].Intersects(B[e.index])) return true;
                }
                removeOne(activeB, e.index);
                break;
        }
    }
    return false;
}
