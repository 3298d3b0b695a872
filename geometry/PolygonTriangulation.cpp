#include "geometry/PolygonTriangulation.h"

#include "core/FileReplacement.h"
#include "math/NanOrder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <locale>
#include <sstream>

namespace geometry {

namespace {

using Loop = std::vector<std::int32_t>;

bool NamesPoints(const std::vector<Vec2d>& points, const Loop& loop) {
    return std::all_of(loop.begin(), loop.end(), [&points](std::int32_t i) {
        return i >= 0 && static_cast<std::size_t>(i) < points.size();
    });
}

// The unit vector along v, or v itself when it has no length (as a
// segment's direction).
Vec2d Direction(const Vec2d& v) {
    const double length = v.Length();
    return length > 0.0 ? v / length : v;
}

// The sign of (a - o) x (b - o), exact: collinear points give 0 however the
// differences would round.
int CrossSign(const Vec2d& o, const Vec2d& a, const Vec2d& b) {
    const double orientation = Orient2d(a, b, o);
    return (orientation > 0.0) - (orientation < 0.0);
}

// Whether the direction from o to d lies in the wedge turning
// counter-clockwise from the direction o to a to the direction o to b.
bool InWedge(const Vec2d& o, const Vec2d& d, const Vec2d& a, const Vec2d& b) {
    if (CrossSign(o, a, b) > 0) return CrossSign(o, a, d) > 0 && CrossSign(o, d, b) >= 0;
    return CrossSign(o, a, d) > 0 || CrossSign(o, d, b) >= 0;
}

// ---------------------------------------------------------------- the sweep

// A vertex of one of the polygon's loops (0 the outer loop, then the holes).
struct LoopVertex {
    std::int32_t loop = 0;
    std::int32_t position = 0;

    bool operator==(const LoopVertex&) const = default;
};

// One entry of the sweep front: a boundary vertex still bounding unfinished
// area, the far ends of its next-side and previous-side segments, and
// whether the area up to the following entry is inside the polygon. Side
// tests take their signs from these points exactly rather than from rounded
// unit directions, so collinear vertices are seen as collinear.
struct FrontEntry {
    LoopVertex vertex;
    Vec2d point;
    Vec2d nextTarget;
    Vec2d previousTarget;
    bool open = false;
};

class Sweep {
public:
    Sweep(const std::vector<Vec2d>& points, std::vector<const Loop*> loops)
        : points_(points), loops_(std::move(loops)) {}

    std::vector<IndexTriangle> Run();

private:
    const Loop& LoopOf(const LoopVertex& v) const { return *loops_[static_cast<std::size_t>(v.loop)]; }
    std::int32_t IndexOf(const LoopVertex& v) const { return LoopOf(v)[static_cast<std::size_t>(v.position)]; }
    const Vec2d& PointOf(const LoopVertex& v) const { return points_[static_cast<std::size_t>(IndexOf(v))]; }
    LoopVertex Next(const LoopVertex& v) const {
        const std::int32_t n = static_cast<std::int32_t>(LoopOf(v).size());
        return {v.loop, (v.position + 1) % n};
    }
    LoopVertex Previous(const LoopVertex& v) const {
        const std::int32_t n = static_cast<std::int32_t>(LoopOf(v).size());
        return {v.loop, (v.position + n - 1) % n};
    }
    FrontEntry MakeEntry(const LoopVertex& v, const Vec2d& nextTarget, const Vec2d& previousTarget, bool open) const {
        return FrontEntry{v, PointOf(v), nextTarget, previousTarget, open};
    }
    static void RedirectNext(FrontEntry& entry, const Vec2d& target) { entry.nextTarget = target; }
    static void RedirectPrevious(FrontEntry& entry, const Vec2d& target) { entry.previousTarget = target; }

    bool IsVisible(std::size_t j, const LoopVertex& v) const;
    bool DiscardsRun(std::size_t j, const LoopVertex& v) const;
    std::size_t StartPosition(const LoopVertex& v) const;
    void Close(std::size_t e, std::size_t l, const LoopVertex& v);

    const std::vector<Vec2d>& points_;
    std::vector<const Loop*> loops_;
    std::vector<FrontEntry> front_;
    std::vector<IndexTriangle> triangles_;
};

bool Sweep::IsVisible(std::size_t j, const LoopVertex& v) const {
    const FrontEntry& entry = front_[j];
    if (entry.vertex == Next(v) && (j == 0 || !front_[j - 1].open)) return true;
    if (entry.vertex == Previous(v) && !entry.open) return true;
    const Vec2d& p = PointOf(v);
    if (entry.point == p) return false;
    if (v == Next(entry.vertex) || v == Previous(entry.vertex)) return false;
    return InWedge(entry.point, p, entry.previousTarget, entry.nextTarget) &&
           InWedge(p, entry.point, PointOf(Previous(v)), PointOf(Next(v)));
}

// Whether a hidden entry j makes v give up the run seen so far, so that a
// later entry may open another.
bool Sweep::DiscardsRun(std::size_t j, const LoopVertex& v) const {
    const FrontEntry& entry = front_[j];
    const Vec2d& p = PointOf(v);
    const Vec2d s = Direction(p - entry.point);
    if (std::fabs(s.x) <= 1e-6) return s.y > 0.0;
    if (entry.point == p) {
        // Whether v's previous side turns counter-clockwise from the entry's
        // next side (a half turn counts, as atan2 gives +pi).
        const Vec2d& previous = PointOf(Previous(v));
        const int turn = CrossSign(p, entry.nextTarget, previous);
        return turn > 0 || (turn == 0 && (entry.nextTarget - p).Dot(previous - p) < 0.0);
    }
    // The entry of v's own previous vertex ends the run.
    if (entry.vertex == Previous(v)) return false;
    // s in the wedge from the entry's previous side to straight up.
    const double up = entry.previousTarget.x - entry.point.x;  // cross(previous side, up)
    if (up > 0.0) return CrossSign(entry.point, entry.previousTarget, p) > 0 && s.x >= 0.0;
    return CrossSign(entry.point, entry.previousTarget, p) > 0 || s.x >= 0.0;
}

// Where a vertex that sees no front entry starts a part of the front of its
// own.
std::size_t Sweep::StartPosition(const LoopVertex& v) const {
    const Vec2d& p = PointOf(v);
    const Vec2d& previous = PointOf(Previous(v));
    const Vec2d& next = PointOf(Next(v));
    // v on or left of the entry's next-side line, or on or right of its
    // previous-side line; an entry at v itself is judged by v's neighbours.
    const auto leftOfNext = [&](const FrontEntry& e) {
        if (v == Next(e.vertex)) return true;
        return CrossSign(e.point, e.nextTarget, e.point == p ? previous : p) >= 0;
    };
    const auto rightOfPrevious = [&](const FrontEntry& e) {
        if (v == Previous(e.vertex)) return true;
        return CrossSign(e.point, e.previousTarget, e.point == p ? next : p) <= 0;
    };
    if (front_.empty() || leftOfNext(front_.back())) return front_.size();
    if (rightOfPrevious(front_.front())) return 0;
    for (std::size_t j = 1; j < front_.size(); ++j) {
        if (!front_[j - 1].open && leftOfNext(front_[j - 1]) && rightOfPrevious(front_[j])) return j;
    }
    return 0;
}

// v joins the run e..l: the fan is emitted and the front updated.
void Sweep::Close(std::size_t e, std::size_t l, const LoopVertex& v) {
    const Vec2d& p = PointOf(v);
    const LoopVertex next = Next(v);
    const LoopVertex previous = Previous(v);
    const Vec2d& nextPoint = PointOf(next);
    const Vec2d& previousPoint = PointOf(previous);
    const std::int32_t apex = IndexOf(v);
    for (std::size_t j = e; j < l; ++j) {
        if (front_[j].open) triangles_.push_back({IndexOf(front_[j + 1].vertex), IndexOf(front_[j].vertex), apex});
    }

    const bool firstIsNext = front_[e].vertex == next;
    const bool lastIsPrevious = front_[l].vertex == previous;
    const auto begin = front_.begin();
    const auto at = [&begin](std::size_t i) { return begin + static_cast<std::ptrdiff_t>(i); };
    if (firstIsNext && lastIsPrevious) {
        // v closes this part of the front.
        front_.erase(at(e), at(l + 1));
    } else if (firstIsNext) {
        const FrontEntry entry = MakeEntry(v, front_[l].point, previousPoint, true);
        RedirectPrevious(front_[l], p);
        front_.erase(at(e), at(l));
        front_.insert(front_.begin() + static_cast<std::ptrdiff_t>(e), entry);
    } else if (lastIsPrevious) {
        const FrontEntry entry = MakeEntry(v, nextPoint, front_[e].point, false);
        RedirectNext(front_[e], p);
        front_[e].open = true;
        front_.erase(at(e + 1), at(l + 1));
        front_.insert(front_.begin() + static_cast<std::ptrdiff_t>(e + 1), entry);
    } else if (std::any_of(at(e), at(l), [&previous](const FrontEntry& f) { return f.vertex == previous; })) {
        const FrontEntry entry = MakeEntry(v, front_[l].point, front_[e].point, true);
        RedirectPrevious(front_[l], p);
        RedirectNext(front_[e], p);
        front_[e].open = true;
        front_.erase(at(e + 1), at(l));
        front_.insert(front_.begin() + static_cast<std::ptrdiff_t>(e + 1), entry);
    } else if (l > e) {
        // v splits the area between e and l; what lies between its two
        // entries is outside.
        const FrontEntry lower = MakeEntry(v, nextPoint, front_[e].point, false);
        const FrontEntry upper = MakeEntry(v, front_[l].point, previousPoint, true);
        RedirectPrevious(front_[l], p);
        RedirectNext(front_[e], p);
        front_[e].open = true;
        front_.erase(at(e + 1), at(l));
        front_.insert(front_.begin() + static_cast<std::ptrdiff_t>(e + 1), {lower, upper});
    } else {
        // v splits the area next to a single entry, which is doubled.
        FrontEntry below = front_[e];
        FrontEntry above = front_[e];
        RedirectNext(below, p);
        below.open = true;
        RedirectPrevious(above, p);
        const FrontEntry lower = MakeEntry(v, nextPoint, front_[e].point, false);
        const FrontEntry upper = MakeEntry(v, front_[e].point, previousPoint, true);
        front_[e] = below;
        front_.insert(front_.begin() + static_cast<std::ptrdiff_t>(e + 1), {lower, upper, above});
    }
}

std::vector<IndexTriangle> Sweep::Run() {
    // Events by x, then y; stored descending and taken from the back, so
    // equal points are taken in loop order.
    std::vector<LoopVertex> events;
    for (std::size_t loop = 0; loop < loops_.size(); ++loop) {
        for (std::size_t i = 0; i < loops_[loop]->size(); ++i) {
            events.push_back({static_cast<std::int32_t>(loop), static_cast<std::int32_t>(i)});
        }
    }
    if (events.empty()) return {};
    std::stable_sort(events.begin(), events.end(), [this](const LoopVertex& a, const LoopVertex& b) {
        const Vec2d& p = PointOf(a);
        const Vec2d& q = PointOf(b);
        if (LessNanLast(p.x, q.x)) return true;
        if (LessNanLast(q.x, p.x)) return false;
        return LessNanLast(p.y, q.y);
    });
    std::reverse(events.begin(), events.end());

    const LoopVertex first = events.back();
    events.pop_back();
    front_.push_back(MakeEntry(first, PointOf(Next(first)), PointOf(Previous(first)), false));

    while (!events.empty()) {
        const LoopVertex v = events.back();
        events.pop_back();

        // The run of front entries v sees.
        bool found = false;
        bool running = false;
        std::size_t e = 0;
        std::size_t l = 0;
        for (std::size_t j = 0; j < front_.size(); ++j) {
            if (IsVisible(j, v)) {
                if (!running) e = j;
                running = true;
                found = true;
                l = j;
            } else if (running) {
                if (!DiscardsRun(j, v)) break;
                running = false;
                found = false;
            }
        }

        if (!found) {
            const std::size_t position = StartPosition(v);
            front_.insert(front_.begin() + static_cast<std::ptrdiff_t>(position),
                          MakeEntry(v, PointOf(Next(v)), PointOf(Previous(v)), false));
        } else {
            Close(e, l, v);
        }
    }
    return std::move(triangles_);
}

// ---------------------------------------------------------------- ear clipping

// One corner of the shrinking loop.
struct Corner {
    double turn = 0.0;
    Tri2d triangle;
    bool ear = false;
};

}  // namespace

std::vector<IndexTriangle> TriangulatePolygonIndices(const std::vector<Vec2d>& points, const Loop& outerLoop,
                                                     const std::vector<const Loop*>& holes) {
    std::vector<const Loop*> loops{&outerLoop};
    for (const Loop* hole : holes) {
        if (hole != nullptr) loops.push_back(hole);
    }
    for (const Loop* loop : loops) {
        if (!NamesPoints(points, *loop)) return {};
    }
    return Sweep(points, std::move(loops)).Run();
}

std::vector<Tri2d> TriangulatePolygon(const std::vector<Vec2d>& points, const Loop& outerLoop,
                                      const std::vector<const Loop*>& holes) {
    std::vector<Tri2d> triangles;
    for (const IndexTriangle& t : TriangulatePolygonIndices(points, outerLoop, holes)) {
        triangles.emplace_back(points[static_cast<std::size_t>(t[0])], points[static_cast<std::size_t>(t[1])],
                               points[static_cast<std::size_t>(t[2])]);
    }
    return triangles;
}

std::vector<Tri2d> TriangulateByEarClipping(const std::vector<Vec2d>& points, Loop loop,
                                            std::vector<IndexTriangle>* indices) {
    if (!NamesPoints(points, loop)) return {};
    std::vector<Tri2d> triangles;
    const auto point = [&](std::size_t position) -> const Vec2d& {
        return points[static_cast<std::size_t>(loop[position])];
    };
    const auto previousOf = [&](std::size_t i) { return (i + loop.size() - 1) % loop.size(); };
    const auto nextOf = [&](std::size_t i) { return (i + 1) % loop.size(); };
    const auto corner = [&](std::size_t i) {
        const std::size_t prev = previousOf(i);
        const std::size_t next = nextOf(i);
        Corner c;
        c.turn = Vec2d::S_GetAngle(point(i) - point(prev), point(next) - point(i), true);
        c.triangle = Tri2d(point(prev), point(i), point(next));
        c.ear = true;
        for (std::size_t k = 0; k < loop.size() && c.ear; ++k) {
            if (k == prev || k == i || k == next) continue;
            const Vec3d w = c.triangle.GetBarycentric(point(k));
            const auto inside = [](double x) { return x >= -1e-6 && x <= 1.0 + 1e-6; };
            if (inside(w.x) && inside(w.y) && inside(w.z)) c.ear = false;
        }
        return c;
    };
    const auto emit = [&](const Tri2d& t, std::size_t prev, std::size_t i, std::size_t next) {
        if (t.IsValid()) {
            triangles.push_back(t);
            if (indices != nullptr) indices->push_back({loop[prev], loop[i], loop[next]});
        }
    };

    std::vector<Corner> corners;
    for (std::size_t i = 0; i < loop.size(); ++i) corners.push_back(corner(i));
    while (loop.size() > 3) {
        std::size_t cut = 0;
        bool any = false;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            if (corners[i].ear && (!any || LessNanLast(corners[i].turn, corners[cut].turn))) {
                cut = i;
                any = true;
            }
        }
        emit(corners[cut].triangle, previousOf(cut), cut, nextOf(cut));
        loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(cut));
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(cut));
        const std::size_t after = cut % loop.size();
        const std::size_t before = previousOf(after);
        corners[before] = corner(before);
        corners[after] = corner(after);
    }
    if (loop.size() == 3) emit(Tri2d(point(0), point(1), point(2)), 0, 1, 2);
    return triangles;
}

bool TrianglesContainTriangles(const std::vector<Tri2d>& outer, const std::vector<Tri2d>& inner) {
    if (inner.empty()) return false;
    for (const Tri2d& t : inner) {
        if (!Tri2d::S_Contains(outer, t.a) || !Tri2d::S_Contains(outer, t.b) || !Tri2d::S_Contains(outer, t.c)) {
            return false;
        }
    }
    return Tri2d::S_Contains(outer, inner.front().GetCentroid());
}

namespace {

std::string FormatPolygonDump(const std::vector<Vec2d>& points, const Loop& outerLoop,
                              const std::vector<const Loop*>& holes) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    const auto writeLoop = [&out](const Loop& loop) {
        out << '[';
        for (std::size_t i = 0; i < loop.size(); ++i) out << (i > 0 ? "," : "") << loop[i];
        out << ']';
    };
    out << "{\"vertices\":[";
    for (std::size_t i = 0; i < points.size(); ++i) {
        out << (i > 0 ? "," : "") << '[' << points[i].x << ',' << points[i].y << ']';
    }
    out << "],\"outerLoop\":";
    writeLoop(outerLoop);
    out << ",\"innerLoops\":[";
    bool firstHole = true;
    for (const Loop* hole : holes) {
        if (hole == nullptr) continue;
        if (!firstHole) out << ',';
        firstHole = false;
        writeLoop(*hole);
    }
    out << "]}";
    return out.str();
}

}  // namespace

bool WritePolygonDump(const std::vector<Vec2d>& points, const Loop& outerLoop, const std::vector<const Loop*>& holes) {
    const std::string text = FormatPolygonDump(points, outerLoop, holes);
    px::FileReplacement replacement;
    if (!replacement.Begin("dump.json")) return false;
    {
        std::ofstream out(replacement.TemporaryPath(), std::ios::binary | std::ios::trunc);
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
        if (out.fail()) return false;
    }
    return replacement.Commit();
}

}  // namespace geometry
