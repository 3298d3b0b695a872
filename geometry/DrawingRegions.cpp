// The region builder: closed line work of a drawing becomes regions with
// holes, triangulated in the plane, with neighbours, shape lists and meshes.

#include "geometry/Chain.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/PolygonTriangulation.h"
#include "geometry/SegmentLoops.h"
#include "math/IndexGraph.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <memory>
#include <string>

namespace geometry {

namespace {

// Marks between the steps; nothing receives them.
void Mark(const char* step) {
    const std::string text(step);
    (void)text;
}

struct Cancelled {};

// Polls the callback; a true answer unwinds the run.
class Poller {
public:
    explicit Poller(std::function<bool()> cancel) : cancel_(std::move(cancel)) {}
    void Poll() const {
        if (cancel_ && cancel_()) throw Cancelled{};
    }
    void PollAt(std::size_t index) const {
        if (index % 10 == 0) Poll();
    }

private:
    std::function<bool()> cancel_;
};

bool SortedListsShare(const std::vector<int>& a, const std::vector<int>& b) {
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (*i == *j) return true;
        if (*i < *j) {
            ++i;
        } else {
            ++j;
        }
    }
    return false;
}

bool SortedPairListsShare(const std::vector<std::pair<std::int32_t, std::int32_t>>& a,
                          const std::vector<std::pair<std::int32_t, std::int32_t>>& b) {
    auto i = a.begin();
    auto j = b.begin();
    while (i != a.end() && j != b.end()) {
        if (*i == *j) return true;
        if (*i < *j) {
            ++i;
        } else {
            ++j;
        }
    }
    return false;
}

struct ChainNode {
    int chain = 0;
    std::vector<std::vector<std::shared_ptr<ChainNode>>> children;  // one list per inner loop
};

std::shared_ptr<ChainNode> MakeNode(int chain, const Chain& c) {
    auto node = std::make_shared<ChainNode>();
    node->chain = chain;
    node->children.resize(c.innerLoops.size());
    return node;
}

// Steps 1 to 6: the chains of the line work.
std::vector<Chain> BuildChains(const DrawingGeometry& drawing, const std::vector<Vec2d>& points,
                               const Poller& poller) {
    const DrawingGeometry::ShapeFlat2dLineData& flat = *drawing.shapeFlat2dLineData.Get(drawing);
    std::vector<int> edgeShape;
    std::vector<LineSeg2d::Edge> edges =
        LineSeg2d::S_GetConnections(points, flat.segments, 0.01, flat.segmentShape, edgeShape);
    Mark("  Raw Segments");

    const std::size_t n = points.size();
    IndexGraph neighbours(n);
    std::vector<std::vector<int>> incident(n);
    std::vector<char> keep(edges.size(), 0);
    for (std::size_t i = 0; i < edges.size(); ++i) {
        poller.PollAt(i);
        const auto [a, b] = edges[i];
        if (a < 0 || b < 0 || static_cast<std::size_t>(a) >= n || static_cast<std::size_t>(b) >= n) continue;
        neighbours[static_cast<std::size_t>(a)].push_back(b);
        incident[static_cast<std::size_t>(a)].push_back(static_cast<int>(i));
        neighbours[static_cast<std::size_t>(b)].push_back(a);
        incident[static_cast<std::size_t>(b)].push_back(static_cast<int>(i));
    }
    std::vector<GraphEdgeRef> cycleEdges;
    WalkGraph(neighbours, nullptr, nullptr, nullptr, nullptr, &cycleEdges);
    for (const auto& [p, k] : cycleEdges) keep[static_cast<std::size_t>(incident[static_cast<std::size_t>(p)][static_cast<std::size_t>(k)])] = 1;
    Mark("  Parse Segment Graph");

    for (std::size_t i = edges.size(); i-- > 0;) {
        if (!keep[i]) {
            edges.erase(edges.begin() + static_cast<std::ptrdiff_t>(i));
            edgeShape.erase(edgeShape.begin() + static_cast<std::ptrdiff_t>(i));
        }
        poller.PollAt(i);
    }
    poller.Poll();
    Mark("Cull Segments");

    IndexGraph remaining(n);
    for (const auto& [a, b] : edges) {
        remaining[static_cast<std::size_t>(a)].push_back(b);
        remaining[static_cast<std::size_t>(b)].push_back(a);
    }
    IndexLists components = GetConnectedComponents(remaining);
    for (std::vector<int>& c : components) std::sort(c.begin(), c.end());
    poller.Poll();
    Mark("Find Clusters");

    std::vector<Segment> segments(edges.begin(), edges.end());
    const std::vector<HalfEdgeLoop> walks = TraceSegmentLoops(points, segments);
    struct Face {
        std::vector<std::int32_t> loop;
        std::vector<int> sorted;
        bool clockwise = false;
        std::vector<int> shapes;
    };
    std::vector<Face> faces;
    for (std::size_t i = 0; i < walks.size(); ++i) {
        poller.PollAt(i);
        if (walks[i].empty()) continue;
        Face f;
        f.clockwise = IsHalfEdgeLoopClockwise(points, segments, walks[i]);
        f.loop = HalfEdgeLoopToVertexLoop(segments, walks[i]);
        for (const HalfEdge& h : walks[i]) f.shapes.push_back(edgeShape[static_cast<std::size_t>(h.segment)]);
        std::sort(f.shapes.begin(), f.shapes.end());
        f.shapes.erase(std::unique(f.shapes.begin(), f.shapes.end()), f.shapes.end());
        f.sorted.assign(f.loop.begin(), f.loop.end());
        std::sort(f.sorted.begin(), f.sorted.end());
        faces.push_back(std::move(f));
    }
    std::vector<std::vector<int>> componentFaces(components.size());
    for (std::size_t f = 0; f < faces.size(); ++f) {
        for (std::size_t c = 0; c < components.size(); ++c) {
            if (SortedListsShare(components[c], faces[f].sorted)) {
                componentFaces[c].push_back(static_cast<int>(f));
                break;
            }
        }
        poller.PollAt(f);
    }
    std::vector<Chain> chains;
    for (std::size_t c = 0; c < components.size(); ++c) {
        if (componentFaces[c].empty()) continue;
        Chain chain;
        int outlines = 0;
        for (const int fi : componentFaces[c]) {
            Face& f = faces[static_cast<std::size_t>(fi)];
            if (f.clockwise) {
                chain.innerLoops.push_back(f.loop);
                chain.innerLoopShapes.push_back(f.shapes);
            } else if (++outlines == 1) {
                chain.outerLoop = f.loop;
                chain.outerLoopShapes = f.shapes;
            }
        }
        if (outlines == 1) chains.push_back(std::move(chain));
    }
    Mark("Process Line Loops");

    for (Chain& chain : chains) chain.TriangulateChain(points);
    poller.Poll();
    Mark("Triangulate Chains");
    return chains;
}

// Step 7: every chain under the face that holds it. A chain that holds
// several nodes of the level it settles in adopts all of them.
std::vector<std::shared_ptr<ChainNode>> BuildChainTree(const std::vector<Chain>& chains, const Poller& poller) {
    std::vector<std::shared_ptr<ChainNode>> top;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        poller.PollAt(i);
        const Chain& chain = chains[i];
        std::vector<std::shared_ptr<ChainNode>>* level = &top;
        bool placed = false;
        std::size_t j = 0;
        while (!placed && j < level->size()) {
            ChainNode& node = *(*level)[j];
            const int f = chains[static_cast<std::size_t>(node.chain)].FindContainingLoop(chain);
            if (f >= 0) {
                level = &node.children[static_cast<std::size_t>(f)];
                j = 0;
                continue;
            }
            if (chain.FindContainingLoop(chains[static_cast<std::size_t>(node.chain)]) >= 0) {
                std::shared_ptr<ChainNode> made = MakeNode(static_cast<int>(i), chain);
                std::vector<std::shared_ptr<ChainNode>> kept(level->begin(), level->begin() + static_cast<std::ptrdiff_t>(j));
                for (std::size_t k = j; k < level->size(); ++k) {
                    const std::shared_ptr<ChainNode>& other = (*level)[k];
                    const int g = chain.FindContainingLoop(chains[static_cast<std::size_t>(other->chain)]);
                    if (g >= 0) {
                        made->children[static_cast<std::size_t>(g)].push_back(other);
                    } else {
                        kept.push_back(other);
                    }
                }
                kept.push_back(std::move(made));
                *level = std::move(kept);
                placed = true;
                break;
            }
            ++j;
        }
        if (!placed) level->push_back(MakeNode(static_cast<int>(i), chain));
    }
    Mark("Generate Chain Tree");
    return top;
}

}  // namespace

template <>
void DrawingCache<DrawingGeometry::Region2dData>::Update(const DrawingGeometry& drawing,
                                                         DrawingGeometry::Region2dData& out, Callback cancel) const {
    Mark("Init");
    const Poller poller(std::move(cancel));
    try {
        const std::vector<Vec2d>& points = drawing.intersectionData.Get(drawing)->intersectionPoints;
        const std::vector<Chain> chains = BuildChains(drawing, points, poller);
        const std::vector<std::shared_ptr<ChainNode>> top = BuildChainTree(chains, poller);

        DrawingGeometry::Region2dData regions;
        std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> undirected;
        std::vector<std::pair<int, int>> candidates;
        std::vector<std::pair<std::shared_ptr<ChainNode>, int>> stack;
        for (const auto& node : top) stack.emplace_back(node, -1);
        while (!stack.empty()) {
            const auto [node, parent] = stack.back();
            stack.pop_back();
            const Chain& chain = chains[static_cast<std::size_t>(node->chain)];
            std::vector<int> made;
            for (std::size_t f = 0; f < chain.innerLoops.size(); ++f) {
                std::vector<const std::vector<std::int32_t>*> holes;
                std::vector<int> shapes = chain.innerLoopShapes[f];
                for (const auto& child : node->children[f]) {
                    const Chain& inner = chains[static_cast<std::size_t>(child->chain)];
                    holes.push_back(&inner.outerLoop);
                    shapes.insert(shapes.end(), inner.outerLoopShapes.begin(), inner.outerLoopShapes.end());
                }
                const int r = static_cast<int>(regions.regionTriangles.size());
                regions.regionTriangles.push_back(TriangulatePolygon(points, chain.innerLoops[f], holes));
                made.push_back(r);
                std::vector<std::pair<int, int>> directed;
                for (const auto& e : LoopEdgePairs(chain.innerLoops[f], holes)) directed.emplace_back(e.first, e.second);
                regions.regionEdges.push_back(std::move(directed));
                undirected.push_back(SortedLoopEdgePairs(chain.innerLoops[f], holes));
                std::sort(shapes.begin(), shapes.end());
                shapes.erase(std::unique(shapes.begin(), shapes.end()), shapes.end());
                regions.regionShapes.push_back(std::move(shapes));
                regions.regionNeighbours.emplace_back();
                for (const auto& child : node->children[f]) stack.emplace_back(child, r);
            }
            for (std::size_t k = 0; k < made.size(); ++k) {
                if (parent != -1) candidates.emplace_back(parent, made[k]);
                for (std::size_t l = k + 1; l < made.size(); ++l) candidates.emplace_back(made[k], made[l]);
            }
        }
        Mark("Process Chain Tree");

        for (const auto& [a, b] : candidates) {
            if (SortedPairListsShare(undirected[static_cast<std::size_t>(a)], undirected[static_cast<std::size_t>(b)])) {
                regions.regionNeighbours[static_cast<std::size_t>(a)].push_back(b);
                regions.regionNeighbours[static_cast<std::size_t>(b)].push_back(a);
            }
        }
        Mark("Calculate Region Regions");

        poller.Poll();
        const std::size_t shapeCount = static_cast<std::size_t>(drawing.GetShapeCount());
        regions.shapeRegions.assign(shapeCount, {});
        for (std::size_t r = 0; r < regions.regionShapes.size(); ++r) {
            for (const int s : regions.regionShapes[r]) {
                if (s >= 0 && static_cast<std::size_t>(s) < shapeCount) {
                    regions.shapeRegions[static_cast<std::size_t>(s)].push_back(static_cast<int>(r));
                }
            }
        }
        out = std::move(regions);
    } catch (const Cancelled&) {
        // out stays as it was.
    }
}

template <>
void DrawingCache<DrawingGeometry::Region3dData>::Update(const DrawingGeometry& drawing,
                                                         DrawingGeometry::Region3dData& out, Callback) const {
    const DrawingGeometry::Region2dData& regions = *drawing.region2dData.Get(drawing);
    const Vec3d normal = drawing.GetNormal().GetNormalized();
    for (const std::vector<Tri2d>& triangles : regions.regionTriangles) {
        std::vector<Tri3d> lifted;
        lifted.reserve(triangles.size());
        for (const Tri2d& t : triangles) lifted.emplace_back(drawing.ToWorld(t.a), drawing.ToWorld(t.b), drawing.ToWorld(t.c));
        const MeshGeometry raw(lifted, 1e-6);
        const MeshHandle collapsed = raw.Collapsed(0.001, 0.0, -1.0);
        const std::vector<Tri3d> merged =
            MeshGeometry::S_MergeCoplanarTriangles(collapsed->GetTriangles(), drawing.GetOrigin(), normal);
        MeshHandle mesh;
        if (merged.empty()) {
            mesh = MeshHandle(new MeshGeometry(lifted, 1e-6));
        } else {
            MeshGeometry welded(merged, 0.001);
            welded.RemoveUnusedPoints();
            mesh = welded.Collapsed(0.001, 0.0, -1.0);
        }
        out.regionMeshes.push_back(std::move(mesh));
    }
}

}  // namespace geometry
