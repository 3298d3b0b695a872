#include "geometry/Chain.h"

#include "geometry/PolygonTriangulation.h"

namespace geometry {

void Chain::TriangulateChain(const std::vector<Vec2d>& points) {
    innerTriangles.clear();
    outerTriangles.clear();
    for (const std::vector<std::int32_t>& loop : innerLoops) {
        innerTriangles.push_back(TriangulatePolygon(points, loop, {}));
    }
    const std::vector<std::int32_t> reversed(outerLoop.rbegin(), outerLoop.rend());
    outerTriangles = TriangulatePolygon(points, reversed, {});
}

int Chain::FindContainingLoop(const Chain& other) const {
    for (std::size_t i = 0; i < innerTriangles.size(); ++i) {
        if (TrianglesContainTriangles(innerTriangles[i], other.outerTriangles)) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace geometry
