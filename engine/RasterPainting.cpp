// Painting triangles, cell lines and border rings into a raster.
#include "engine/ImageGridAccessImpl.h"
#include "engine/Line2f.h"
#include "engine/RasterInstances.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

bool IsFinite(const Vec2f& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Calls write(t) for t = start, start + 0.2, ... (single precision) while
// t < end. Where 0.2 no longer changes t (beyond 2^22) it moves to the next
// float, so the walk always ends.
template <class Write>
void WalkFifths(float start, double end, Write&& write) {
    for (float t = start; static_cast<double>(t) < end;) {
        write(t);
        float next = t + 0.2f;
        if (!(next > t)) next = std::nextafter(t, std::numeric_limits<float>::infinity());
        t = next;
    }
}

}  // namespace

template <class K, class T>
void ImageGridAccessImpl<K, T>::DrawCellLine(const Vec2f& p, const Vec2f& q, T v) {
    Line2f line;
    line.Set(p, q);
    // A sample writes the cell (trunc(x), trunc(y)), which lies in the grid
    // only for -1 < t < the grid's size along the walk: the walk is clipped
    // to that range, so the same cells are written however far off an end is.
    if (line.slope > -1.0f && line.slope < 1.0f) {
        const float first = std::max(std::floor(std::min(p.x, q.x)), -1.0f);
        const double end = std::min(std::ceil(static_cast<double>(std::max(p.x, q.x)) - 0.0001),
                                    static_cast<double>(GetWidth()));
        WalkFifths(first, end, [&](float t) {
            WriteCell(t, line.slope == 0.0f ? line.intercept : line.slope * t + line.intercept, v);
        });
    } else {
        const float first = std::max(std::floor(std::min(p.y, q.y)), -1.0f);
        const double end = std::min(std::ceil(static_cast<double>(std::max(p.y, q.y)) - 0.0001),
                                    static_cast<double>(GetHeight()));
        WalkFifths(first, end, [&](float t) {
            WriteCell(line.vertical ? line.intercept : (t - line.intercept) / line.slope, t, v);
        });
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::FillFlatTriangle(const Vec2f& apex, const Vec2f& base1, const Vec2f& base2, T v) {
    if (base1 == base2) {
        DrawCellLine(apex, base1, v);
        return;
    }
    if (!IsFinite(apex) || !IsFinite(base1) || !IsFinite(base2)) return;
    const Vec2f& left = base1.x <= base2.x ? base1 : base2;
    const Vec2f& right = base1.x <= base2.x ? base2 : base1;
    const double xl = std::floor(static_cast<double>(left.x));
    const double xr = std::floor(static_cast<double>(right.x));
    const double xa = std::floor(static_cast<double>(apex.x));
    const double yb = std::floor(static_cast<double>(left.y));
    const double ya = std::floor(static_cast<double>(apex.y));

    const double step = left.y > apex.y ? -1.0 : 1.0;  // -1: the apex lies above the base
    const double rows = step < 0.0 ? yb - ya : ya - yb;
    if (rows < 2.0) {
        WriteRowSpan(yb, xl, xr, v);
        if (rows == 1.0) WriteCell(apex.x, static_cast<float>(ya), v);
        return;
    }

    // Rows yb + step * i for i = 0 .. rows; only those inside the grid are
    // walked, with the edges moved on to the first of them.
    const double lastRow = GetHeight() - 1.0;
    double first = step > 0.0 ? std::max(0.0, -yb) : std::max(0.0, yb - lastRow);
    const double last = step > 0.0 ? std::min(rows, lastRow - yb) : std::min(rows, yb);
    if (first > last) return;

    const double dl = (xa - xl) / rows;
    const double dr = (xa - xr) / rows;
    double leftEdge = xl;
    double rightEdge = xr;
    double leftColumn = xl;
    double rightColumn = xr;
    if (first > 0.0) {
        leftEdge = xl + dl * first;
        rightEdge = xr + dr * first;
        leftColumn = std::floor(leftEdge);
        rightColumn = std::max(leftColumn, std::ceil(rightEdge - 0.0001));
    }
    for (double i = first; i <= last; i += 1.0) {
        WriteRowSpan(yb + step * i, leftColumn, rightColumn, v);
        leftEdge += dl;
        leftColumn = std::floor(leftEdge);
        rightEdge += dr;
        rightColumn = std::max(leftColumn, std::ceil(rightEdge - 0.0001));
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::FillTriangle(const Vec3f& a, const Vec3f& b, const Vec3f& c, double value) {
    const T v = ToRaw(value);
    Vec2f pa = this->GetCellCoords(a);
    Vec2f pb = this->GetCellCoords(b);
    Vec2f pc = this->GetCellCoords(c);
    if (!IsFinite(pa) || !IsFinite(pb) || !IsFinite(pc)) return;

    if (pa.y == pb.y && pb.y == pc.y) {
        if (pa.x == pb.x && pb.x == pc.x) {
            WriteCell(pa.x, pa.y, v);
        } else {
            DrawCellLine({std::min({pa.x, pb.x, pc.x}), pa.y}, {std::max({pa.x, pb.x, pc.x}), pa.y}, v);
        }
        return;
    }
    if (pa.x == pb.x && pb.x == pc.x) {
        DrawCellLine({pa.x, std::min({pa.y, pb.y, pc.y})}, {pa.x, std::max({pa.y, pb.y, pc.y})}, v);
        return;
    }
    if (pa.y == pb.y) {
        FillFlatTriangle(pc, pa, pb, v);
        return;
    }
    if (pa.y == pc.y) {
        FillFlatTriangle(pb, pa, pc, v);
        return;
    }
    if (pb.y == pc.y) {
        FillFlatTriangle(pa, pb, pc, v);
        return;
    }

    // Top (smallest row), middle and bottom vertex.
    if (pa.y > pb.y) std::swap(pa, pb);
    if (pb.y > pc.y) std::swap(pb, pc);
    if (pa.y > pb.y) std::swap(pa, pb);

    // The point of the long edge on the middle row.
    Vec2f d(pa.x, pb.y);
    if (pa.x != pc.x) {
        Line2f longEdge;
        longEdge.Set(pa, pc);
        d.x = (pb.y - longEdge.intercept) / longEdge.slope;
    }
    if (pb.x == d.x) {
        DrawCellLine(pc, pb, v);
        DrawCellLine(pa, pb, v);
    } else {
        FillFlatTriangle(pc, pb, d, v);
        FillFlatTriangle(pa, pb, d, v);
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::DrawBorder(double width, double value) {
    if (!grid_ || grid_->GetCellCount() == 0) return;
    const T v = ToRaw(value);
    const T lo = static_cast<T>(GetMinRaw() + 1);
    const T hi = GetUnsetRaw();
    const std::int32_t w = grid_->GetWidth();
    const std::int32_t h = grid_->GetHeight();

    double rings = std::ceil(width / this->cellSize_);
    if (std::isnan(rings)) rings = 0.0;
    rings = std::min(rings, static_cast<double>(std::min(w / 2, h / 2)));
    rings = std::max(rings, 1.0);  // one ring even for a width of 0
    const auto n = static_cast<std::int32_t>(rings);

    T* cells = grid_->GetCells();
    auto paint = [&](std::int32_t row, std::int32_t first, std::int32_t end) {
        T* line = cells + static_cast<std::size_t>(row) * static_cast<std::size_t>(w);
        for (std::int32_t c = first; c < end; ++c) {
            if (line[c] >= lo && line[c] <= hi) line[c] = v;
        }
    };
    for (std::int32_t r = 0; r < h; ++r) {
        if (std::min(r, h - 1 - r) < n) {
            paint(r, 0, w);
        } else {
            // The cells within n of the left or right edge.
            const std::int32_t leftEnd = std::min(n, w);
            paint(r, 0, leftEnd);
            paint(r, std::max(w - n, leftEnd), w);
        }
    }
}

#define PX_INSTANTIATE_PAINTING(K, T)                                                                   \
    template void ImageGridAccessImpl<K, T>::DrawCellLine(const Vec2f&, const Vec2f&, T);               \
    template void ImageGridAccessImpl<K, T>::FillFlatTriangle(const Vec2f&, const Vec2f&, const Vec2f&, T); \
    template void ImageGridAccessImpl<K, T>::FillTriangle(const Vec3f&, const Vec3f&, const Vec3f&, double); \
    template void ImageGridAccessImpl<K, T>::DrawBorder(double, double);
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_PAINTING)
