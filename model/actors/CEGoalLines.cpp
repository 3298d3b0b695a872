// The circulation element's ends: goal lines from vertex indices, the search
// of the goal vertices after a geometry edit, and the floors under the ends.
#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/BoundingVolumes.h"
#include "math/UpVector.h"
#include "model/ObjectDB.h"
#include "model/actors/CEActor.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/CEActorAttr.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace {

namespace CA = CEActorAttr;

const int kIndices = CA::GoalVertexIndices::kAttributeID;
const int kPositions = CA::GoalPointPositions::kAttributeID;
const int kTransposed = CA::GoalLineTransposed::kAttributeID;

// A goal point lies this far inside the outline along each edge, is found on
// the surface within this reach up and down, and is lifted above it.
constexpr double kInset = 0.2;
constexpr double kProjectionReach = 0.5;
constexpr double kLift = 0.01;
// The opening of an end: the goal line and its insets.
constexpr float kWidthMargin = 0.4f;
// Faces within this angle of facing up are level.
constexpr double kLevelDegrees = 5.0;
// The walkable part of a mesh faces up within this angle.
constexpr double kWalkableDegrees = 75.0;
// A walkable part lower than this is flat.
constexpr double kFlatHeight = 0.1;
// Floors under goal points: clearance around a point, reach below it.
constexpr double kFloorClearance = 0.15;
constexpr double kFloorReach = 0.25;
// Distances of the targets of stored goal points, along and across a line.
constexpr double kAlong = 0.2;
constexpr double kAcross = 0.2;

constexpr int kLinkType = 4;

double DegreesToRadians(double degrees) { return degrees * std::numbers::pi / 180.0; }

Vec3d Horizontal(const Vec3d& v) {
    const Vec3d& up = GetUpVector();
    return v - up * v.Dot(up);
}

// The signed turn about up from one horizontal direction to another;
// positive turns counter-clockwise.
double TurnAboutUp(const Vec3d& from, const Vec3d& to) {
    return std::atan2(from.Cross(to).Dot(GetUpVector()), from.Dot(to));
}

std::vector<char> LevelFaces(const geometry::MeshGeometry& mesh) {
    const double threshold = std::cos(DegreesToRadians(kLevelDegrees));
    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    std::vector<char> level(normals.size(), 0);
    for (std::size_t i = 0; i < normals.size(); ++i) {
        level[i] = std::abs(normals[i].Dot(GetUpVector())) >= threshold ? 1 : 0;
    }
    return level;
}

// The goal point at one corner of a goal line: inside the outline along the
// two outline edges met there (the level edges turning farthest either way
// from the inward diagonal), on the surface, lifted.
Vec3d GoalPointAt(const geometry::MeshGeometry& mesh, int corner, const Vec3d& diagonal,
                  const std::vector<char>& level) {
    const Vec3d& p = mesh.GetPoints()[static_cast<std::size_t>(corner)];
    Vec3d counterClockwise = diagonal, clockwise = diagonal;
    double mostCounterClockwise = 0.0, mostClockwise = 0.0;
    const auto isLevel = [&level](int face) { return face >= 0 && level[static_cast<std::size_t>(face)] != 0; };
    for (const geometry::MeshEdge& edge : mesh.GetEdges()) {
        if (edge.vertex0 != corner && edge.vertex1 != corner) continue;
        const std::pair<int, int> faces = mesh.GetFaceIndicesForEdge(edge);
        if (!isLevel(faces.first) && !isLevel(faces.second)) continue;
        const int other = edge.vertex0 == corner ? edge.vertex1 : edge.vertex0;
        const Vec3d direction = mesh.GetPoints()[static_cast<std::size_t>(other)] - p;
        const Vec3d flat = Horizontal(direction);
        if (flat.LengthSquared() == 0.0) continue;
        const double turn = TurnAboutUp(diagonal, flat);
        if (turn > mostCounterClockwise) {
            mostCounterClockwise = turn;
            counterClockwise = direction;
        } else if (turn < mostClockwise) {
            mostClockwise = turn;
            clockwise = direction;
        }
    }
    const Vec3d& up = GetUpVector();
    Vec3d point = p + counterClockwise.GetNormalized() * kInset + clockwise.GetNormalized() * kInset;
    Vec3d hit;
    if (mesh.GetFirstSegmentIntersection(point + up * kProjectionReach, point - up * kProjectionReach, &hit)) {
        point = hit;
    }
    return point + up * kLift;
}

// The vertex with the largest dot product with direction (first of equals).
int FarthestAlong(const std::vector<Vec3d>& points, const Vec3d& direction) {
    int best = -1;
    double bestDot = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double dot = points[i].Dot(direction);
        if (best < 0 || dot > bestDot) {
            best = static_cast<int>(i);
            bestDot = dot;
        }
    }
    return best;
}

// Corners of a flat element from its principal axes (no stored points) or
// from the stored goal lines: the ball line on the -b side, the box line on
// the +b side; the upward tilt prefers the upper vertices of a thick mesh.
std::vector<int> FlatCorners(const geometry::MeshGeometry& mesh, const std::vector<Vec3d>& stored) {
    const Vec3d& up = GetUpVector();
    Vec3d a, b;
    if (stored.size() != 4) {
        Vec3d centre, minor, major;
        mesh.ComputePrincipalAxes2d(up, &centre, &minor, &major);
        a = major;
        b = minor;
        if (b.Dot(a.Cross(up)) < 0.0) a = -a;
    } else {
        const Vec3d towardsBox = (stored[2] + stored[3]) * 0.5 - (stored[0] + stored[1]) * 0.5;
        Vec3d ballNormal = up.Cross(stored[1] - stored[0]).GetNormalized();
        Vec3d boxNormal = up.Cross(stored[3] - stored[2]).GetNormalized();
        if (ballNormal.Dot(towardsBox) < 0.0) ballNormal = -ballNormal;
        if (boxNormal.Dot(towardsBox) < 0.0) boxNormal = -boxNormal;
        b = Horizontal(ballNormal + boxNormal).GetNormalized();
        a = up.Cross(b);
    }
    const Vec3d u = up * 0.5;
    const Vec3d corners[4] = {u + a - b, u - a - b, u - a + b, u + a + b};
    std::vector<int> indices;
    for (const Vec3d& corner : corners) indices.push_back(FarthestAlong(mesh.GetPoints(), corner));
    return indices;
}

// The vertices nearest to targets just outside the corners of the stored
// goal lines: each target lies kAlong beyond its goal point along the line
// and kAcross outside the element, at both ends alike.
std::vector<int> VerticesNearGoalPoints(const geometry::MeshGeometry& mesh, const std::vector<Vec3d>& stored) {
    if (stored.size() != 4) return FlatCorners(mesh, stored);
    const Vec3d& up = GetUpVector();
    const Vec3d e = (stored[1] - stored[0]).GetNormalized();
    const Vec3d n = up.Cross(e).GetNormalized();
    const Vec3d f = (stored[3] - stored[2]).GetNormalized();
    const Vec3d m = up.Cross(f).GetNormalized();
    const Vec3d targets[4] = {stored[0] - e * kAlong - n * kAcross, stored[1] + e * kAlong - n * kAcross,
                              stored[2] - f * kAlong - m * kAcross, stored[3] + f * kAlong - m * kAcross};
    std::vector<int> indices;
    for (const Vec3d& target : targets) indices.push_back(geometry::GetNearestPointIndex(mesh.GetPoints(), target));
    return indices;
}

// The two outer corners of the landing at one end of a sloped mesh (s: -up
// for the low end, +up for the high end); -1, -1 when there is none.
std::pair<int, int> LandingCorners(const geometry::MeshGeometry& mesh, double rise, const Vec3d& s) {
    const std::pair<int, int> none(-1, -1);
    const int extreme = FarthestAlong(mesh.GetPoints(), s);
    if (extreme < 0) return none;
    const double threshold = std::cos(rise / 2.0);
    const std::vector<Vec3d>& normals = mesh.GetFaceNormals();
    const auto qualifies = [&](int face) { return std::abs(normals[static_cast<std::size_t>(face)].Dot(s)) >= threshold; };
    std::vector<char> inRegion(static_cast<std::size_t>(mesh.GetFaceCount()), 0);
    std::vector<int> frontier;
    for (int face = 0; face < mesh.GetFaceCount(); ++face) {
        const geometry::MeshFace& f = mesh.GetFaces()[static_cast<std::size_t>(face)];
        const bool atExtreme = f.vertices[0] == extreme || f.vertices[1] == extreme || f.vertices[2] == extreme;
        if (atExtreme && qualifies(face)) {
            inRegion[static_cast<std::size_t>(face)] = 1;
            frontier.push_back(face);
        }
    }
    if (frontier.empty()) return none;
    Vec3d w;
    while (!frontier.empty()) {
        std::vector<int> next;
        for (const int face : frontier) {
            const std::array<int, 3> edges = mesh.GetEdgeIndicesForFace(face);
            const std::array<int, 3> neighbours = mesh.GetFaceNeighbours(face);
            const std::array<Vec3d, 3> corners = mesh.GetCornersForFace(face);
            const Vec3d centroid = (corners[0] + corners[1] + corners[2]) / 3.0;
            for (std::size_t k = 0; k < 3; ++k) {
                const int neighbour = neighbours[k];
                if (neighbour < 0 || inRegion[static_cast<std::size_t>(neighbour)] != 0) continue;
                if (qualifies(neighbour)) {
                    inRegion[static_cast<std::size_t>(neighbour)] = 1;
                    next.push_back(neighbour);
                    continue;
                }
                // An edge towards the slope: across it, towards the landing.
                const LineSeg3d edge = mesh.GetSegmentForEdge(edges[k]);
                const Vec3d along = edge.end - edge.start;
                Vec3d across = along.Cross(s).GetNormalized();
                if (across.Dot(centroid - (edge.start + edge.end) * 0.5) < 0.0) across = -across;
                w = w + across * along.Length();
            }
        }
        frontier = std::move(next);
    }
    w.Normalize();
    std::vector<char> regionVertex(mesh.GetPoints().size(), 0);
    for (int face = 0; face < mesh.GetFaceCount(); ++face) {
        if (inRegion[static_cast<std::size_t>(face)] == 0) continue;
        for (const std::int32_t v : mesh.GetFaces()[static_cast<std::size_t>(face)].vertices) {
            regionVertex[static_cast<std::size_t>(v)] = 1;
        }
    }
    const Vec3d side = w.Cross(s);
    const auto farthest = [&](const Vec3d& direction) {
        int best = -1;
        double bestDot = std::numeric_limits<double>::lowest();
        for (std::size_t i = 0; i < regionVertex.size(); ++i) {
            if (regionVertex[i] == 0) continue;
            const double dot = mesh.GetPoints()[i].Dot(direction);
            if (best < 0 || dot > bestDot) {
                best = static_cast<int>(i);
                bestDot = dot;
            }
        }
        return best;
    };
    return {farthest(w + side), farthest(w - side)};
}

bool IsNoGoalLine(const LineSeg3d& line) { return line.start == Vec3d() && line.end == Vec3d(); }

bool OnOneFloor(const FloorActor* a, const FloorActor* b) { return a != nullptr && a == b; }

}  // namespace

// ------------------------------------------------------------ indices and goal lines

const geometry::MeshGeometry* CEActor::GetGoalMesh() const {
    const Body* body = GetBody();
    if (body == nullptr) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometry();
    return geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
}

std::vector<int> CEActor::GetValidGoalVertexIndices() const {
    const Body* body = GetBody();
    const geometry::MeshGeometry* mesh = GetGoalMesh();
    if (body == nullptr || mesh == nullptr) return {};
    const std::vector<int>& indices = body->GetAttributeData(kIndices).GetVectorIntRef();
    if (indices.size() != 4) return {};
    for (const int index : indices) {
        if (index < 0 || index >= mesh->GetPointCount()) return {};
    }
    return indices;
}

LineSeg3d CEActor::GoalLineFromIndices(bool alpha, bool transposed) const {
    const std::vector<int> indices = GetValidGoalVertexIndices();
    if (indices.empty()) return {};
    const geometry::MeshGeometry& mesh = *GetGoalMesh();
    const int t = transposed ? 1 : 0;
    const int first = indices[static_cast<std::size_t>(alpha ? t : t + 2)];
    const int second = indices[static_cast<std::size_t>(alpha ? t + 1 : (transposed ? 0 : 3))];
    const Vec3d& p = mesh.GetPoints()[static_cast<std::size_t>(first)];
    const Vec3d& q = mesh.GetPoints()[static_cast<std::size_t>(second)];
    const Vec3d d = Horizontal(q - p).GetNormalized();
    const Vec3d n = GetUpVector().Cross(d);
    const std::vector<char> level = LevelFaces(mesh);
    return {GoalPointAt(mesh, first, (d + n).GetNormalized(), level),
            GoalPointAt(mesh, second, (n - d).GetNormalized(), level)};
}

LineSeg3d CEActor::GetAlphaGoalLineByIndex(bool transposed) const { return GoalLineFromIndices(true, transposed); }

LineSeg3d CEActor::GetOmegaGoalLineByIndex(bool transposed) const { return GoalLineFromIndices(false, transposed); }

LineSeg3d CEActor::GetAlphaGoalLine() const { return GetAlphaGoalLineByIndex(IsGoalLineTransposed()); }

LineSeg3d CEActor::GetOmegaGoalLine() const { return GetOmegaGoalLineByIndex(IsGoalLineTransposed()); }

bool CEActor::IsGoalLineTransposed() const {
    const Body* body = GetBody();
    return body != nullptr && body->GetAttributeData(kTransposed).GetBool();
}

float CEActor::GetGoalLineWidth(int end) const {
    const LineSeg3d line = end == 0 ? GetAlphaGoalLine() : GetOmegaGoalLine();
    return static_cast<float>((line.end - line.start).Length()) + kWidthMargin;
}

std::vector<Vec3d> CEActor::GetGoalPointPositions() const {
    const Body* body = GetBody();
    if (body == nullptr) return {};
    const std::vector<double>& numbers = body->GetAttributeData(kPositions).GetVectorDoubleRef();
    if (numbers.size() != 12) return {};
    std::vector<Vec3d> points;
    for (std::size_t i = 0; i < 12; i += 3) points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    return points;
}

Vec3d CEActor::GetAlphaToOmegaVector() const {
    const std::vector<Vec3d> points = GetGoalPointPositions();
    if (points.empty()) return {};
    return (points[2] + points[3]) * 0.5 - (points[0] + points[1]) * 0.5;
}

void CEActor::SeedGoalVertices(const std::array<Vec3d, 4>& corners) {
    Body* body = GetBody();
    if (body == nullptr) return;
    body->AddAttribute(std::make_unique<CA::GoalVertexIndices>(), 0);
    body->AddAttribute(std::make_unique<CA::GoalPointPositions>(), 0);
    std::vector<int> indices;
    for (const Vec3d& corner : corners) indices.push_back(FindNearestVertexIndex(corner));
    body->SetAttributeDataValue(kIndices, indices);
    UpdateGoalPoints();
}

int CEActor::FindNearestVertexIndex(const Vec3d& point) const {
    const geometry::MeshGeometry* mesh = GetGoalMesh();
    return mesh != nullptr ? geometry::GetNearestPointIndex(mesh->GetPoints(), point) : -1;
}

void CEActor::SwapEnds() {
    Body* body = GetBody();
    if (body == nullptr) return;
    const std::vector<int>& indices = body->GetAttributeData(kIndices).GetVectorIntRef();
    if (indices.size() != 4) return;
    const std::vector<int> swapped = {indices[2], indices[3], indices[0], indices[1]};
    body->SetAttributeDataValue(kIndices, swapped);
    WriteGoalPointPositions();
}

void CEActor::WriteGoalPointPositions() {
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttribute(kPositions) || GetValidGoalVertexIndices().empty()) return;
    const bool transposed = IsGoalLineTransposed();
    std::vector<double> numbers;
    numbers.reserve(12);
    for (const LineSeg3d& line : {GetAlphaGoalLineByIndex(transposed), GetOmegaGoalLineByIndex(transposed)}) {
        for (const Vec3d& p : {line.start, line.end}) {
            numbers.push_back(p.x);
            numbers.push_back(p.y);
            numbers.push_back(p.z);
        }
    }
    body->SetAttributeDataValue(kPositions, numbers);
}

void CEActor::UpdateGoalPoints() {
    if (goalRefreshPauses_ > 0) return;
    Body* body = GetBody();
    if (body == nullptr || !body->HasAttribute(kIndices)) return;
    if (body->GetAttributeData(kIndices).GetVectorIntRef().empty()) {
        const std::vector<Vec3d> stored = GetGoalPointPositions();
        const geometry::MeshGeometry* mesh = GetGoalMesh();
        if (stored.empty() || mesh == nullptr) return;
        body->SetAttributeDataValue(kIndices, VerticesNearGoalPoints(*mesh, stored));
        if (body->HasAttribute(kTransposed)) body->SetAttributeDataValue(kTransposed, false);
        return;
    }
    std::vector<int> indices = GetValidGoalVertexIndices();
    if (!indices.empty()) {
        const geometry::MeshGeometry& mesh = *GetGoalMesh();
        const std::vector<char> level = LevelFaces(mesh);
        const bool transposed = IsGoalLineTransposed();
        const int t = transposed ? 1 : 0;
        const std::size_t slots[2][2] = {{static_cast<std::size_t>(t), static_cast<std::size_t>(t + 1)},
                                         {static_cast<std::size_t>(t + 2), transposed ? 0u : 3u}};
        Vec3d weighted[2];
        double area[2] = {0.0, 0.0};
        for (int line = 0; line < 2; ++line) {
            const int a = indices[slots[line][0]];
            const int b = indices[slots[line][1]];
            for (int face = 0; face < mesh.GetFaceCount(); ++face) {
                if (level[static_cast<std::size_t>(face)] == 0) continue;
                const geometry::MeshFace& f = mesh.GetFaces()[static_cast<std::size_t>(face)];
                bool touches = false;
                for (const std::int32_t v : f.vertices) touches = touches || v == a || v == b;
                if (!touches) continue;
                const std::array<Vec3d, 3> c = mesh.GetCornersForFace(face);
                const double faceArea = 0.5 * (c[1] - c[0]).Cross(c[2] - c[0]).Length();
                weighted[line] = weighted[line] + (c[0] + c[1] + c[2]) * (faceArea / 3.0);
                area[line] += faceArea;
            }
        }
        if (area[0] > 0.0 && area[1] > 0.0) {
            bool exchanged = false;
            for (int line = 0; line < 2; ++line) {
                const Vec3d& p = mesh.GetPoints()[static_cast<std::size_t>(indices[slots[line][0]])];
                const Vec3d& q = mesh.GetPoints()[static_cast<std::size_t>(indices[slots[line][1]])];
                const Vec3d towardsFaces = weighted[line] / area[line] - (p + q) * 0.5;
                if ((q - p).Cross(towardsFaces).Dot(GetUpVector()) < 0.0) {
                    std::swap(indices[slots[line][0]], indices[slots[line][1]]);
                    exchanged = true;
                }
            }
            if (exchanged) body->SetAttributeDataValue(kIndices, indices);
        }
    }
    WriteGoalPointPositions();
}

void CEActor::FindGoalVertices() {
    if (goalRefreshPauses_ > 0) return;
    Body* body = GetBody();
    const geometry::MeshGeometry* mesh = GetGoalMesh();
    if (body == nullptr || mesh == nullptr || !body->HasAttribute(kIndices)) return;
    const geometry::MeshHandle walkable = mesh->GetExposedSurface(GetUpVector(), kWalkableDegrees);
    if (!walkable || walkable->GetFaceCount() == 0) return;
    const BoundingBoxImpl<Vec3d> box = walkable->GetBoundingBox();
    const Vec3d extent = box.max - box.min;
    const double height = std::abs(extent.Dot(GetUpVector()));
    const double diagonal = extent.Length();
    const double rise = diagonal > 0.0 ? std::asin(std::min(1.0, height / diagonal)) : 0.0;
    const std::vector<Vec3d> stored = GetGoalPointPositions();
    std::vector<int> found;
    if (height < kFlatHeight || GetActorType() == kLinkType) {
        found = FlatCorners(*walkable, stored);
    } else {
        const std::pair<int, int> low = LandingCorners(*walkable, rise, -GetUpVector());
        const std::pair<int, int> high = LandingCorners(*walkable, rise, GetUpVector());
        const bool boxNotBelow =
            stored.empty() || ((stored[2] + stored[3]) * 0.5 - (stored[0] + stored[1]) * 0.5).Dot(GetUpVector()) >= 0.0;
        found = boxNotBelow ? std::vector<int>{low.second, low.first, high.first, high.second}
                            : std::vector<int>{high.first, high.second, low.second, low.first};
        if (std::find(found.begin(), found.end(), -1) != found.end()) found = VerticesNearGoalPoints(*walkable, stored);
    }
    std::vector<int> indices;
    for (const int index : found) {
        indices.push_back(index < 0 ? -1 : FindNearestVertexIndex(walkable->GetPoints()[static_cast<std::size_t>(index)]));
    }
    body->SetAttributeDataValue(kIndices, indices);
    UpdateGoalPoints();
}

// ------------------------------------------------------------ geometry overrides

bool CEActor::ReadXml(const xml::Group* group) {
    if (!WalkableActor::ReadXml(group)) return false;
    UpdateGoalPoints();
    return true;
}

void CEActor::ResetGeometry(const geometry::Geometry* geometry) {
    if (Body* body = GetBody()) {
        // One edit, so nothing derives new goal data from the half-cleared
        // attributes in between.
        ApplyBodyEdit([body] {
            bool changed = false;
            for (const int id : {kIndices, kPositions, kTransposed}) {
                const Attribute* attribute = body->GetAttribute(id);
                if (attribute == nullptr || attribute->GetData().Equals(attribute->GetDefaultData())) continue;
                body->ResetAttribute(id);
                changed = true;
            }
            return changed;
        });
    }
    WalkableActor::ResetGeometry(geometry);
}

void CEActor::UpdateAfterTopologyChange() {
    if (GetGoalMesh() == nullptr) return;
    if (IsRectangleShaped()) {
        UpdateGoalPoints();
    } else {
        FindGoalVertices();
    }
}

// ------------------------------------------------------------ floors under the ends

std::vector<FloorActor*> CEActor::FindGoalPointFloors(bool transposed) const {
    std::vector<FloorActor*> floors(4, nullptr);
    const LineSeg3d lines[2] = {GetAlphaGoalLineByIndex(transposed), GetOmegaGoalLineByIndex(transposed)};
    for (int end = 0; end < 2; ++end) {
        // No goal line stands on no floor, whatever lies under the origin.
        if (IsNoGoalLine(lines[end])) continue;
        const std::vector<FloorActor*> found = FindFloorsBelowGoalPoints(lines[end], kFloorClearance, kFloorReach);
        floors[static_cast<std::size_t>(2 * end)] = found[0];
        floors[static_cast<std::size_t>(2 * end + 1)] = found[1];
    }
    return floors;
}

void CEActor::UpdateFloorConnections() {
    const px::GlobalID self = GetGlobalID();
    if (const std::shared_ptr<ObjectDB>& db = GetObjectDB()) {
        for (const int id : {CA::FloorAlpha::kAttributeID, CA::FloorOmega::kAttributeID}) {
            if (FloorActor* floor = db->GetObject<FloorActor>(GetAttributeData(id).GetGlobalID())) {
                floor->RemoveConnectedIn(self);
                floor->RemoveConnectedOut(self);
            }
        }
    }
    const bool transposed = IsGoalLineTransposed();
    std::vector<FloorActor*> floors = FindGoalPointFloors(transposed);
    const Body* body = GetBody();
    if (body != nullptr && body->HasAttribute(kTransposed) && !IsRectangleShaped() &&
        !OnOneFloor(floors[0], floors[1]) && !OnOneFloor(floors[2], floors[3])) {
        std::vector<FloorActor*> other = FindGoalPointFloors(!transposed);
        if (OnOneFloor(other[0], other[1]) || OnOneFloor(other[2], other[3])) {
            GetBody()->SetAttributeDataValue(kTransposed, !transposed);
            floors = std::move(other);
        }
    }
    const int pointIds[4] = {CA::GoalPointFloorAlphaA::kAttributeID, CA::GoalPointFloorAlphaB::kAttributeID,
                             CA::GoalPointFloorOmegaA::kAttributeID, CA::GoalPointFloorOmegaB::kAttributeID};
    for (std::size_t i = 0; i < 4; ++i) {
        if (Attribute* attribute = GetAttribute(pointIds[i])) {
            attribute->SetValue(floors[i] != nullptr ? floors[i]->GetID() : -1);
        }
    }
    FloorActor* ball = OnOneFloor(floors[0], floors[1]) ? floors[0] : nullptr;
    FloorActor* box = OnOneFloor(floors[2], floors[3]) ? floors[2] : nullptr;
    if (Attribute* attribute = GetAttribute(CA::FloorAlpha::kAttributeID)) {
        attribute->SetValue(ball != nullptr ? ball->GetGlobalID() : px::GlobalID());
    }
    if (Attribute* attribute = GetAttribute(CA::FloorOmega::kAttributeID)) {
        attribute->SetValue(box != nullptr ? box->GetGlobalID() : px::GlobalID());
    }
    if (ball != nullptr && ball == box) return;
    if (AllowsAlphaToOmega()) {
        if (ball != nullptr) ball->AddConnectedOut(self);
        if (box != nullptr) box->AddConnectedIn(self);
    }
    if (AllowsOmegaToAlpha()) {
        if (box != nullptr) box->AddConnectedOut(self);
        if (ball != nullptr) ball->AddConnectedIn(self);
    }
}
