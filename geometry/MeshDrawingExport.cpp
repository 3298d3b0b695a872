// Mesh edges and face outlines written into drawings as line work.

#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"

#include <algorithm>
#include <map>

namespace geometry {

void MeshGeometry::AppendWireframeToDrawing(DrawingGeometry* drawing) const {
    if (drawing == nullptr) return;
    const int base = drawing->GetPointCount();
    for (const Vec3d& p : points_) drawing->AddPoint(drawing->ToDrawingPoint(p));
    std::vector<int> lines;
    for (const MeshEdge& e : edges_) {
        const int line = drawing->AddLine(base + e.vertex0, base + e.vertex1);
        if (line >= 0) lines.push_back(line);
    }
    drawing->JoinCollinearLines(drawing->NodeLines(lines, 0.001), 0.001);
}

void MeshGeometry::AppendEdgesToDrawing(const std::vector<int>& edges, DrawingGeometry* drawing) const {
    if (drawing == nullptr) return;
    DrawingGeometryHandle temp(new DrawingGeometry());
    temp->SetOrigin(drawing->GetOrigin());
    temp->SetAxes(drawing->GetXAxis(), drawing->GetYAxis());
    std::vector<int> valid, vertices;
    for (const int e : edges) {
        if (!IsEdgeIndex(e)) continue;
        valid.push_back(e);
        const MeshEdge& edge = edges_[static_cast<std::size_t>(e)];
        vertices.push_back(edge.vertex0);
        vertices.push_back(edge.vertex1);
    }
    std::sort(vertices.begin(), vertices.end());
    vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    std::map<int, int> pointOf;
    for (const int v : vertices) {
        if (IsVertexIndex(v)) pointOf[v] = temp->AddPoint(temp->ToDrawingPoint(points_[static_cast<std::size_t>(v)]));
    }
    std::vector<int> lines;
    for (const int e : valid) {
        const MeshEdge& edge = edges_[static_cast<std::size_t>(e)];
        const auto a = pointOf.find(edge.vertex0), b = pointOf.find(edge.vertex1);
        if (a == pointOf.end() || b == pointOf.end()) continue;
        const int line = temp->AddLine(a->second, b->second);
        if (line >= 0) lines.push_back(line);
    }
    temp->JoinCollinearLines(temp->NodeLines(lines, 0.001), 0.001);
    drawing->AppendDrawing(temp.get());
}

void MeshGeometry::AppendFaceOutlinesToDrawing(const std::vector<int>& faces, DrawingGeometry* drawing) const {
    if (drawing == nullptr) return;
    std::vector<int> order;
    std::map<int, std::vector<int>> facesOf;
    for (const int f : faces) {
        if (!IsFaceIndex(f)) continue;
        for (const std::int32_t e : faces_[static_cast<std::size_t>(f)].edges) {
            if (!IsEdgeIndex(e)) continue;
            auto [it, added] = facesOf.emplace(e, std::vector<int>());
            if (added) order.push_back(e);
            it->second.push_back(f);
        }
    }
    const Vec3d m = drawing->GetNormal().GetNormalized();
    std::vector<int> kept;
    for (const int e : order) {
        const MeshEdge& edge = edges_[static_cast<std::size_t>(e)];
        const Vec3d p0 = points_[static_cast<std::size_t>(edge.vertex0)];
        const Vec3d d = (points_[static_cast<std::size_t>(edge.vertex1)] - p0).GetNormalized();
        if ((d - m * d.Dot(m)).Length() <= 0.000001) continue;
        const Vec3d w = d.Cross(m).GetNormalized();
        bool above = false, below = false;
        for (const int f : facesOf[e]) {
            for (const std::int32_t v : faces_[static_cast<std::size_t>(f)].vertices) {
                if (v == edge.vertex0 || v == edge.vertex1) continue;
                const double s = w.Dot(points_[static_cast<std::size_t>(v)] - p0);
                above = above || s > 0.000001;
                below = below || s < -0.000001;
            }
        }
        if (!(above && below)) kept.push_back(e);
    }
    AppendEdgesToDrawing(kept, drawing);
}

void MeshGeometry::AppendAllFaceOutlinesToDrawing(DrawingGeometry* drawing) const {
    std::vector<int> all(faces_.size());
    for (std::size_t f = 0; f < all.size(); ++f) all[f] = static_cast<int>(f);
    AppendFaceOutlinesToDrawing(all, drawing);
}

}  // namespace geometry
