// Point and shape edits of a drawing: removal with renumbering, merging,
// appending another drawing, the shape adders and the two line tools
// (noding and extending). Every edit reports itself through the cache events.

#include "geometry/DrawingGeometry.h"

#include "math/Spline.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace geometry {

namespace {

void SortDescendingUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end(), std::greater<int>());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

Vec2d TurnLeft(const Vec2d& v) { return {-v.y, v.x}; }
Vec2d TurnRight(const Vec2d& v) { return {v.y, -v.x}; }

}  // namespace

// ------------------------------------------------------------ renumbering

bool DrawingGeometry::RemovePointIndex(int erased, std::vector<int>& list) {
    bool removed = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int v = list[i];
        if (v == erased) {
            removed = true;
            continue;
        }
        list[out++] = v > erased ? v - 1 : v;
    }
    list.resize(out);
    return removed;
}

bool DrawingGeometry::RemovePointIndices(std::vector<int> erased, std::vector<int>& list) {
    if (erased.empty()) return false;
    if (erased.size() == 1) return RemovePointIndex(erased.front(), list);
    SortDescendingUnique(erased);
    bool removed = false;
    for (const int e : erased) removed = RemovePointIndex(e, list) || removed;
    return removed;
}

void DrawingGeometry::RemovePointEntries(const std::vector<int>& descending) {
    for (const int i : descending) {
        points_.erase(points_.begin() + i);
        if (pointIds_) pointIds_->erase(pointIds_->begin() + i);
    }
}

void DrawingGeometry::RenumberShapePoints(const std::vector<int>& erased) {
    if (erased.empty()) return;
    DetachShapes();
    std::vector<int> changed;
    for (std::size_t s = 0; s < shapes_->size(); ++s) {
        std::vector<std::int32_t>& list = (*shapes_)[s].pointIndexes;
        const std::vector<std::int32_t> before = list;
        RemovePointIndices(erased, list);
        if (list != before) changed.push_back(static_cast<int>(s));
    }
    // Those entries hold point indices of the old numbering.
    shapePointCache.Invalidate(changed);
    shape2dPointCache.Invalidate(changed);
}

// ---------------------------------------------------------------- removal

void DrawingGeometry::ErasePoint(int index, bool eraseUnusedPoints) {
    if (!IsPointIndex(index)) return;
    RemovePointEntries({index});
    OnPointRemoved(index);
    DetachShapes();
    std::vector<int> holders, changed;
    for (std::size_t s = 0; s < shapes_->size(); ++s) {
        std::vector<std::int32_t>& list = (*shapes_)[s].pointIndexes;
        const std::vector<std::int32_t> before = list;
        if (RemovePointIndex(index, list)) holders.push_back(static_cast<int>(s));
        if (list != before) changed.push_back(static_cast<int>(s));
    }
    shapePointCache.Invalidate(changed);
    shape2dPointCache.Invalidate(changed);
    EraseShapes(holders, eraseUnusedPoints);
}

void DrawingGeometry::EraseShape(int index, bool eraseUnusedPoints) {
    if (!IsShapeIndex(index)) return;
    DetachShapes();
    std::vector<int> kept = (*shapes_)[static_cast<std::size_t>(index)].pointIndexes;
    shapes_->erase(shapes_->begin() + index);
    OnShapeRemoved(index);
    if (eraseUnusedPoints) EraseUnusedPoints(std::move(kept));
}

void DrawingGeometry::EraseShapes(std::vector<int> indices, bool eraseUnusedPoints) {
    if (indices.empty()) return;
    DetachShapes();
    SortDescendingUnique(indices);
    indices.erase(std::remove_if(indices.begin(), indices.end(), [this](int i) { return !IsShapeIndex(i); }),
                  indices.end());
    std::vector<int> collected;
    for (const int i : indices) {
        const std::vector<std::int32_t>& p = (*shapes_)[static_cast<std::size_t>(i)].pointIndexes;
        collected.insert(collected.end(), p.begin(), p.end());
        shapes_->erase(shapes_->begin() + i);
    }
    OnShapesRemoved(indices);
    if (eraseUnusedPoints) EraseUnusedPoints(std::move(collected));
}

void DrawingGeometry::EraseUnusedPoints(std::vector<int> indices) {
    if (indices.empty()) return;
    SortDescendingUnique(indices);
    std::vector<char> used(points_.size(), 0);
    for (const DrawingShape& s : *shapes_) {
        for (const std::int32_t p : s.pointIndexes) {
            if (IsPointIndex(p)) used[static_cast<std::size_t>(p)] = 1;
        }
    }
    indices.erase(std::remove_if(indices.begin(), indices.end(),
                                 [&](int i) { return !IsPointIndex(i) || used[static_cast<std::size_t>(i)]; }),
                  indices.end());
    if (indices.empty()) return;
    RemovePointEntries(indices);
    OnPointsRemoved(indices);
    RenumberShapePoints(indices);
}

// ---------------------------------------------------------------- merging

void DrawingGeometry::MovePoint(int index, const Vec2d& position) {
    if (!IsPointIndex(index)) return;
    const std::vector<int> users = pointShapeData.Get(*this)->pointShapes[static_cast<std::size_t>(index)];
    points_[static_cast<std::size_t>(index)] = position;
    OnPointChanged(index);
    if (!users.empty()) OnShapesChanged(users);
}

std::vector<int> DrawingGeometry::MergePoints(const std::vector<int>& indices, double tolerance) {
    const std::vector<Vec2d> before = points_;
    const PointShapeData users = *pointShapeData.Get(*this);
    const double t2 = tolerance * tolerance;
    std::vector<int> reps, merged, rewrite, moved;
    std::vector<Vec2d> sums;
    std::vector<int> counts;
    std::map<int, int> repOf;
    for (const int p : indices) {
        // Bad indices and repeats name nothing new.
        if (!IsPointIndex(p) || repOf.count(p) != 0) continue;
        const Vec2d& at = before[static_cast<std::size_t>(p)];
        int found = -1;
        for (int k = static_cast<int>(reps.size()) - 1; k >= 0; --k) {
            if ((before[static_cast<std::size_t>(reps[static_cast<std::size_t>(k)])] - at).LengthSquared() <= t2) {
                found = k;
                break;
            }
        }
        const std::vector<int>& pu = users.pointShapes[static_cast<std::size_t>(p)];
        if (found >= 0) {
            sums[static_cast<std::size_t>(found)] += at;
            ++counts[static_cast<std::size_t>(found)];
            repOf[p] = reps[static_cast<std::size_t>(found)];
            merged.push_back(p);
            rewrite.insert(rewrite.end(), pu.begin(), pu.end());
        } else {
            reps.push_back(p);
            sums.push_back(at);
            counts.push_back(1);
            repOf[p] = p;
            moved.insert(moved.end(), pu.begin(), pu.end());
        }
    }
    for (std::size_t k = 0; k < reps.size(); ++k) {
        points_[static_cast<std::size_t>(reps[k])] = sums[k] / static_cast<double>(counts[k]);
    }
    OnPointsChanged(reps);

    SortUnique(rewrite);
    DetachShapes();
    for (const int s : rewrite) {
        std::vector<std::int32_t> list = shapes_->at(static_cast<std::size_t>(s)).pointIndexes;
        bool holds = false;
        for (std::int32_t& i : list) {
            const auto it = repOf.find(i);
            if (it == repOf.end()) continue;
            holds = true;
            i = it->second;
        }
        if (holds) (*shapes_)[static_cast<std::size_t>(s)].pointIndexes = std::move(list);
    }
    std::vector<int> descending = merged;
    SortDescendingUnique(descending);
    for (const int p : descending) ErasePoint(p, true);
    RemovePointIndices(merged, reps);
    std::vector<int> changed = rewrite;
    changed.insert(changed.end(), moved.begin(), moved.end());
    OnShapesChanged(changed);
    return reps;
}

int DrawingGeometry::MergePointsToAverage(const std::vector<int>& indices) {
    std::vector<int> listed;
    for (const int p : indices) {
        if (IsPointIndex(p)) listed.push_back(p);
    }
    SortUnique(listed);
    if (listed.empty()) return -1;
    Vec2d sum(0, 0);
    std::vector<int> collected;
    {
        const PointShapeData& users = *pointShapeData.Get(*this);
        for (const int p : listed) {
            sum += points_[static_cast<std::size_t>(p)];
            const std::vector<int>& pu = users.pointShapes[static_cast<std::size_t>(p)];
            collected.insert(collected.end(), pu.begin(), pu.end());
        }
    }
    SortUnique(collected);
    int m = AddPoint(sum / static_cast<double>(listed.size()));
    DetachShapes();
    for (const int s : collected) {
        std::vector<std::int32_t> list = shapes_->at(static_cast<std::size_t>(s)).pointIndexes;
        bool holds = false;
        for (std::int32_t& i : list) {
            if (std::binary_search(listed.begin(), listed.end(), static_cast<int>(i))) {
                i = m;
                holds = true;
            }
        }
        if (holds) (*shapes_)[static_cast<std::size_t>(s)].pointIndexes = std::move(list);
    }
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
        ErasePoint(*it, true);
        if (*it < m) --m;
    }
    OnShapesChanged(collected);
    return m;
}

// -------------------------------------------------------------- appending

void DrawingGeometry::AppendDrawing(const DrawingGeometry* other) {
    if (other == nullptr || other->points_.empty()) return;
    if (other == this) {
        // Reading and appending at once would walk a growing list.
        const DrawingGeometry copy(*this);
        AppendDrawing(&copy);
        return;
    }
    other->vertex3dCache.UpdateAll(*other);
    const int otherCount = other->GetPointCount();
    std::vector<int> mapped(static_cast<std::size_t>(otherCount));
    std::vector<char> used(static_cast<std::size_t>(otherCount), 0);
    for (int j = 0; j < otherCount; ++j) {
        mapped[static_cast<std::size_t>(j)] = AddPoint(ToDrawingPoint(other->GetPointPosition(j)));
    }
    const auto at = [&mapped](int j) { return mapped[static_cast<std::size_t>(j)]; };
    const auto use = [&used](int j) { used[static_cast<std::size_t>(j)] = 1; };
    const auto addOther = [this, other](const Vec2d& v) { return AddPoint(ToDrawingPoint(other->ToWorld(v))); };
    DetachShapes();
    const std::size_t shapesBefore = shapes_->size();
    const double d = normal_.Dot(other->normal_);
    for (const DrawingShape& shape : other->GetShapes()) {
        const std::vector<std::int32_t>& ix = shape.pointIndexes;
        const auto copyShape = [&]() {
            std::vector<std::int32_t> list;
            for (const std::int32_t j : ix) {
                list.push_back(at(j));
                use(j);
            }
            shapes_->emplace_back(shape.type, std::move(list), shape.splineData);
        };
        if (std::abs(d) <= 1e-6) {
            copyShape();
            continue;
        }
        if (shape.type == DrawingShapeCircle) {
            const Vec2d c = other->GetPoint(ix[0]), p = other->GetPoint(ix[1]);
            const int r = addOther(c + TurnLeft(p - c));
            shapes_->push_back(DrawingShape::S_CreateEllipse(at(ix[0]), at(ix[1]), r));
            use(ix[0]);
            use(ix[1]);
        } else if (shape.type == DrawingShapeCircleArc) {
            const Vec2d s = other->GetPoint(ix[0]), m = other->GetPoint(ix[1]), e = other->GetPoint(ix[2]);
            if ((s - e).Length() <= 1e-6) {
                const Vec2d c = (s + m) / 2.0;
                const int ci = addOther(c);
                const int ri = addOther(c + TurnLeft(s - c));
                shapes_->push_back(DrawingShape::S_CreateEllipse(ci, at(ix[0]), ri));
                use(ix[0]);
            } else if (std::abs((e - s).Cross(m - s)) <= 1e-6) {
                if ((s - m).Length() > 1e-6) {
                    shapes_->push_back(DrawingShape::S_CreateLine(at(ix[0]), at(ix[1])));
                    use(ix[0]);
                    use(ix[1]);
                }
                if ((m - e).Length() > 1e-6) {
                    shapes_->push_back(DrawingShape::S_CreateLine(at(ix[1]), at(ix[2])));
                    use(ix[1]);
                    use(ix[2]);
                }
            } else {
                const Vec2d c = shape.GetCircleArcCentre(*other);
                const double alpha = Vec2d::S_GetAngle(s - c, e - c, false);
                const double beta = Vec2d::S_GetAngle(s - c, m - c, false);
                const Vec2d r = c + (alpha > beta ? TurnLeft(s - c) : TurnRight(s - c));
                const int ci = addOther(c);
                const int ri = addOther(r);
                shapes_->push_back(DrawingShape::S_CreateEllipseArc(ci, at(ix[0]), ri, at(ix[0]), at(ix[2])));
                use(ix[0]);
                use(ix[2]);
            }
        } else {
            copyShape();
        }
    }
    // Signalled before the clean-up so that the shape caches cover every
    // shape while points are renumbered.
    OnShapesAdded(static_cast<int>(shapes_->size() - shapesBefore));
    std::vector<int> unused;
    for (int j = 0; j < otherCount; ++j) {
        if (!used[static_cast<std::size_t>(j)]) unused.push_back(at(j));
    }
    SortDescendingUnique(unused);
    for (const int p : unused) ErasePoint(p, true);
}

// ------------------------------------------------------------- shape adds

int DrawingGeometry::AddShape(DrawingShape shape) {
    for (const std::int32_t i : shape.pointIndexes) {
        if (!IsPointIndex(i)) return -1;
    }
    DetachShapes();
    shapes_->push_back(std::move(shape));
    OnShapeAdded();
    return GetShapeCount() - 1;
}

void DrawingGeometry::RebuildShape(int index, std::vector<std::int32_t> points) {
    DetachShapes();
    (*shapes_)[static_cast<std::size_t>(index)].pointIndexes = std::move(points);
}

int DrawingGeometry::AddLine(int a, int b) { return AddShape(DrawingShape::S_CreateLine(a, b)); }

int DrawingGeometry::AddCircle(int centre, int point) { return AddShape(DrawingShape::S_CreateCircle(centre, point)); }

int DrawingGeometry::AddCircleArc(int start, int middle, int end) {
    return AddShape(DrawingShape::S_CreateCircleArc(start, middle, end));
}

int DrawingGeometry::AddEllipse(int centre, int axis1, int axis2) {
    return AddShape(DrawingShape::S_CreateEllipse(centre, axis1, axis2));
}

int DrawingGeometry::AddEllipseArc(int centre, int axis1, int axis2, int start, int end) {
    return AddShape(DrawingShape::S_CreateEllipseArc(centre, axis1, axis2, start, end));
}

int DrawingGeometry::AddSpline(std::vector<int> indices, int degree, std::vector<double> weights,
                               std::vector<double> knots) {
    // A negative degree makes no curve; the drawing holds valid shapes only.
    if (degree < 0 || !S_IsValidSpline(indices, degree, weights, knots)) return -1;
    auto data = std::make_shared<DrawingShape::SplineData>();
    data->degree = degree;
    data->weights = std::move(weights);
    data->knots = std::move(knots);
    return AddShape(DrawingShape::S_CreateSpline(std::move(indices), std::move(data)));
}

bool DrawingGeometry::S_IsValidSpline(const std::vector<int>& points, int degree, const std::vector<double>& weights,
                                      const std::vector<double>& knots) {
    if (!Spline::S_IsValid(degree, knots)) return false;
    const int n = Spline::S_GetBasisCount(degree, knots);
    return static_cast<int>(points.size()) == static_cast<int>(weights.size()) &&
           static_cast<int>(points.size()) == n;
}

// ------------------------------------------------------------- line tools

namespace {

// The Lines of a list with their segments, for the line tools.
struct LineSet {
    std::vector<int> lines;                     // Line shapes, list order
    std::vector<std::pair<int, int>> pairs;     // per line
    std::vector<int> segmentLine;               // per segment, its position in lines
    std::vector<LineSeg2d> segments;
    bool allValid = true;
};

LineSet CollectLines(const DrawingGeometry& d, const std::vector<int>& shapes) {
    LineSet out;
    out.pairs = d.GetLinePointPairs(shapes, &out.lines);
    for (std::size_t k = 0; k < out.pairs.size(); ++k) {
        const auto [a, b] = out.pairs[k];
        if (a < 0 || a >= d.GetPointCount() || b < 0 || b >= d.GetPointCount()) {
            out.allValid = false;
            continue;
        }
        out.segments.emplace_back(d.GetPoint(a), d.GetPoint(b));
        out.segmentLine.push_back(static_cast<int>(k));
    }
    return out;
}

}  // namespace

std::vector<int> DrawingGeometry::NodeLines(const std::vector<int>& shapes, double tolerance) {
    if (shapes.size() < 2) return shapes;
    const LineSet set = CollectLines(*this, shapes);
    if (!set.allValid && set.segments.size() <= 1) return shapes;
    std::vector<Vec2d> welded;
    std::vector<int> weldedIndex;
    const double t2 = tolerance * tolerance;
    const auto weld = [&](int point) {
        const Vec2d& p = GetPoint(point);
        for (std::size_t k = 0; k < welded.size(); ++k) {
            if ((welded[k] - p).LengthSquared() < t2) return;
        }
        welded.push_back(p);
        weldedIndex.push_back(point);
    };
    for (const int k : set.segmentLine) {
        weld(set.pairs[static_cast<std::size_t>(k)].first);
        weld(set.pairs[static_cast<std::size_t>(k)].second);
    }
    const std::vector<LineSeg2d::Edge> pieces = LineSeg2d::S_GetConnections(welded, set.segments, tolerance);
    std::vector<int> added;
    for (const auto& [a, b] : pieces) {
        const int s = AddLine(weldedIndex[static_cast<std::size_t>(a)], weldedIndex[static_cast<std::size_t>(b)]);
        if (s >= 0) added.push_back(s);
    }
    EraseShapes(set.lines, true);
    RemovePointIndices(set.lines, added);
    return added;
}

std::vector<std::pair<int, int>> DrawingGeometry::ExtendLines(const std::vector<int>& shapes, double tolerance) {
    const LineSet set = CollectLines(*this, shapes);
    if (!set.allValid && set.segments.size() <= 1) return {};
    const std::size_t n = set.segments.size();
    std::vector<double> lo(n, 0.0), hi(n, 1.0);
    std::vector<int> loPartner(n, -1), hiPartner(n, -1);
    const OutlineData& outline = *outlineData.Get(*this);
    const double limit = std::max(25.0, std::hypot(outline.width, outline.height));
    for (std::size_t p = 0; p < n; ++p) {
        const LineSeg2d& sp = set.segments[p];
        for (std::size_t q = 0; q < n; ++q) {
            if (p == q) continue;
            const LineSeg2d& sq = set.segments[q];
            double t = 0.0;
            if (sp.Line2d::GetDistance(sq.GetStart()) < tolerance) {
                t = sp.GetParameter(sq.GetStart());
            } else if (sp.Line2d::GetDistance(sq.GetEnd()) < tolerance) {
                t = sp.GetParameter(sq.GetEnd());
            } else if (!sp.Intersect(sq, t)) {
                continue;
            }
            if (GetDistanceOutsideOutline(sp.GetPoint(t)) > limit) continue;
            if (t < lo[p]) {
                lo[p] = t;
                loPartner[p] = static_cast<int>(q);
            }
            if (t > hi[p]) {
                hi[p] = t;
                hiPartner[p] = static_cast<int>(q);
            }
        }
    }
    std::vector<int> newStart(n, -1), newEnd(n, -1);
    std::vector<std::pair<int, int>> out;
    for (std::size_t s = 0; s < n; ++s) {
        const int line = set.lines[static_cast<std::size_t>(set.segmentLine[s])];
        const auto [a, b] = set.pairs[static_cast<std::size_t>(set.segmentLine[s])];
        const auto meet = [&](int partner, double t) {
            int point = -1;
            if (partner >= 0) {
                const auto r = static_cast<std::size_t>(partner);
                if (loPartner[r] == static_cast<int>(s)) {
                    point = newStart[r];
                } else if (hiPartner[r] == static_cast<int>(s)) {
                    point = newEnd[r];
                }
            }
            if (point < 0) point = AddPoint(set.segments[s].GetPoint(t));
            return point;
        };
        if (lo[s] < 0.0) {
            newStart[s] = meet(loPartner[s], lo[s]);
            out.emplace_back(line, AddLine(a, newStart[s]));
        }
        if (hi[s] > 1.0) {
            newEnd[s] = meet(hiPartner[s], hi[s]);
            out.emplace_back(line, AddLine(b, newEnd[s]));
        }
    }
    return out;
}

}  // namespace geometry
