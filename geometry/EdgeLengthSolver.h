#pragma once

#include "math/Vec3d.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace geometry {

// The largest dense system (rows x columns of doubles, 3 per edge by 3 per
// moved point) SolveEdgeLengths builds: 8 MB. Larger selections answer empty.
inline constexpr std::size_t kMaxEdgeLengthSystemEntries = 1'000'000;

// Moves the points that the listed edges touch, by repeated least-squares
// steps, until every edge (a pair of point indices, first end and second)
// has targetLength; points no edge touches keep their exact coordinates.
// Answers all points, or an empty list when nothing needs doing or no
// acceptable solution exists: an index outside points, edges already within
// 1e-6 of the length, only zero-length edges (which are ignored), a step that
// makes the error worse (unless the new error is below 1e-6), a non-finite
// error, or a system above kMaxEdgeLengthSystemEntries.
std::vector<Vec3d> SolveEdgeLengths(const std::vector<Vec3d>& points, const std::vector<std::pair<int, int>>& edgePairs,
                                    double targetLength);

}  // namespace geometry
