#pragma once

#include "engine/ObstacleImageGridAccessImpl.h"
#include "math/Vec2f.h"
#include "math/Vec3f.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

inline std::ostream& operator<<(std::ostream& os, const Vec3f& v) {
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, const Vec2f& v) { return os << "(" << v.x << ", " << v.y << ")"; }

namespace enginetest {

// The obstacle raster at both cell widths, with the marker raws each must have.
template <class T>
struct Width;
template <>
struct Width<std::uint16_t> {
    static constexpr std::uint32_t kMax = 65495;
    static constexpr std::uint32_t kBlocked = 65505;
    static constexpr std::uint32_t kUnset = 65515;
    static constexpr std::uint32_t kAboveMarkers = 65526;  // the fill of the three-argument Allocate
};
template <>
struct Width<std::uint32_t> {
    static constexpr std::uint32_t kMax = 4294967255u;
    static constexpr std::uint32_t kBlocked = 4294967265u;
    static constexpr std::uint32_t kUnset = 4294967275u;
    static constexpr std::uint32_t kAboveMarkers = 4294967286u;
};

using CellTypes = ::testing::Types<std::uint16_t, std::uint32_t>;

template <class T>
using Raster = ObstacleImageGridAccessImpl<T>;

// A raster of cols x rows cells of the given size with its low corner at the
// world origin, every cell holding raw.
template <class T>
Raster<T> MakeRaster(int cols, int rows, std::uint32_t raw, float cellSize = 1.0f) {
    Raster<T> raster;
    raster.Allocate(Vec3f(0, 0, 0), Vec3f(cols * cellSize, 0, rows * cellSize), cellSize, 0.0);
    raster.GetGrid()->Fill(static_cast<T>(raw));
    return raster;
}

template <class T>
std::uint32_t Raw(const Raster<T>& raster, int c, int r) {
    return raster.GetGrid()->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * raster.GetWidth()];
}

template <class T>
void SetRaw(Raster<T>& raster, int c, int r, std::uint32_t raw) {
    raster.GetGrid()->GetCells()[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * raster.GetWidth()] =
        static_cast<T>(raw);
}

// Blocks columns [c0, c1] x rows [r0, r1].
template <class T>
void Block(Raster<T>& raster, int c0, int r0, int c1, int r1) {
    for (int r = r0; r <= r1; ++r) {
        for (int c = c0; c <= c1; ++c) SetRaw(raster, c, r, Width<T>::kBlocked);
    }
}

// World centre of cell (c, r) of a raster with its low corner at the origin.
inline Vec3f Centre(int c, int r, float cellSize = 1.0f) {
    return {(c + 0.5f) * cellSize, 0.0f, (r + 0.5f) * cellSize};
}

// One text row per raster row: 'x' where the raw equals mark, '.' elsewhere.
template <class T>
std::vector<std::string> Picture(const Raster<T>& raster, std::uint32_t mark) {
    std::vector<std::string> rows;
    for (int r = 0; r < raster.GetHeight(); ++r) {
        std::string line;
        for (int c = 0; c < raster.GetWidth(); ++c) line += Raw(raster, c, r) == mark ? 'x' : '.';
        rows.push_back(line);
    }
    return rows;
}

// Every raw, row by row.
template <class T>
std::vector<std::uint32_t> Raws(const Raster<T>& raster) {
    std::vector<std::uint32_t> raws;
    for (int r = 0; r < raster.GetHeight(); ++r) {
        for (int c = 0; c < raster.GetWidth(); ++c) raws.push_back(Raw(raster, c, r));
    }
    return raws;
}

}  // namespace enginetest
