#pragma once

#include "math/Tri2d.h"
#include "math/Vec2d.h"

#include <cstdint>
#include <vector>

namespace geometry {

// One connected cluster of closed loops of a drawing's line work, as the
// region builder finds it: its bounded faces (clockwise) and its outline
// (counter-clockwise) as point-index loops, their triangulations and the
// drawing shapes each loop runs along.
struct Chain {
    std::vector<std::vector<std::int32_t>> innerLoops;
    std::vector<std::int32_t> outerLoop;
    std::vector<std::vector<Tri2d>> innerTriangles;  // one list per inner loop
    std::vector<Tri2d> outerTriangles;
    std::vector<std::vector<int>> innerLoopShapes;  // per inner loop, the shapes its edges lie on
    std::vector<int> outerLoopShapes;               // the shapes of the outline's edges

    // Refills both triangle lists: every inner loop alone, and the outer loop
    // reversed (so that it runs clockwise).
    void TriangulateChain(const std::vector<Vec2d>& points);
    // The first inner loop whose triangles hold other's outline triangles
    // (TrianglesContainTriangles), or -1; -1 when other has none.
    int FindContainingLoop(const Chain& other) const;
};

}  // namespace geometry
