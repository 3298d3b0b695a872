// The elevator's goal geometry: the door corners of the car mesh, the door
// lines, the goal points in front of each door on each served floor, and the
// floor connection of every stop.
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/Quat.h"
#include "model/ObjectDB.h"
#include "model/actors/ElevatorActor.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/ElevatorActorAttr.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

namespace EA = ElevatorActorAttr;

const Vec3d kUp(0.0, 1.0, 0.0);

// Positions of GoalVertexIndices that a transposed car uses in place of
// each position; positions from 8 on have none.
constexpr int kTransposed[8] = {1, 4, 3, 6, 5, 0, 7, 2};

// The mapped position, or -1 for one without a mapping.
int MapPosition(int position, bool transposed) {
    if (!transposed) return position;
    return position >= 0 && position < 8 ? kTransposed[position] : -1;
}

bool IsVertex(const geometry::MeshGeometry& mesh, int index) { return index >= 0 && index < mesh.GetPointCount(); }

// The vertex a position of the index list names, when both exist.
bool VertexAt(const geometry::MeshGeometry& mesh, const std::vector<int>& indices, int position, Vec3d& vertex) {
    if (position < 0 || static_cast<std::size_t>(position) >= indices.size()) return false;
    const int index = indices[static_cast<std::size_t>(position)];
    if (!IsVertex(mesh, index)) return false;
    vertex = mesh.GetPoints()[static_cast<std::size_t>(index)];
    return true;
}

Vec3d Horizontal(const Vec3d& v) { return Vec3d(v.x, 0.0, v.z); }

// The height of the floor's surface below (x, z) of point, searched from just
// above its top; false without a hit.
bool SurfaceHeight(const FloorActor& floor, const Vec3d& point, float bottom, float top, double& height) {
    float distance = 0.0f;
    const Vec3f from(static_cast<float>(point.x), top + 0.02f, static_cast<float>(point.z));
    if (!floor.HasSurfaceBelow(from, top - bottom + 0.04f, distance)) return false;
    height = static_cast<double>(top + 0.02f - distance);
    return true;
}

// The goal points of one side's floors along the door line from p to q.
struct Placement {
    std::vector<double> points;
    std::vector<int> stopFloors;
    double initialHeight = 0.0;
};

void PlaceFloors(const std::vector<FloorActor*>& floors, const Vec3d& p, const Vec3d& q, double halfWidth, double y0,
                 double y1, const SimObject* initialFloor, Placement& placement) {
    const Vec3d d = (q - p).GetNormalized();
    const Vec3d m = (p + q) * 0.5;
    const Quat turn(std::numbers::pi / 2.0, kUp);
    const Vec3d n = turn.Rotate(d * (2.0 * halfWidth)).GetNormalized();
    const Vec3d start = m - d * halfWidth - n * 0.25;
    const Vec3d end = m + d * halfWidth - n * 0.25;
    const std::size_t count = floors.size();
    for (std::size_t i = 0; i < count; ++i) {
        const FloorActor* floor = floors[i];
        double hs = 0.0;
        double he = 0.0;
        const Body* body = floor != nullptr ? floor->GetBody() : nullptr;
        if (body != nullptr) {
            const Body::Boxf box = body->GetBoundingBoxf();
            const float bottom = box.min.y;
            const float top = box.max.y;
            bool hasStart = false;
            bool hasEnd = false;
            if (top - bottom > 0.02f) {
                hasStart = SurfaceHeight(*floor, start, bottom, top, hs);
                hasEnd = SurfaceHeight(*floor, end, bottom, top, he);
            } else {
                hs = he = static_cast<double>(top);
                hasStart = hasEnd = true;
            }
            if (hasStart && !hasEnd) he = hs;
            if (hasEnd && !hasStart) hs = he;
            if (!hasStart && !hasEnd) {
                const Body::Box boxd = body->GetBoundingBoxd();
                hs = he = std::clamp((boxd.min.y + boxd.max.y) * 0.5, std::min(y0, y1), std::max(y0, y1));
            }
        } else {
            hs = he = y0 + (y1 - y0) * static_cast<double>(i) / static_cast<double>(count);
        }
        placement.points.insert(placement.points.end(), {start.x, hs + 0.02, start.z, end.x, he + 0.02, end.z});
        if (floor != nullptr && initialFloor != nullptr && floor->GetID() == initialFloor->GetID()) {
            placement.initialHeight = (hs + he) * 0.5;
        }
        placement.stopFloors.push_back(floor != nullptr ? floor->GetID() : -1);
    }
}

void WriteInts(SimObject& object, int attributeId, const std::vector<int>& values) {
    if (Attribute* attribute = object.GetAttribute(attributeId)) attribute->SetValue(values);
}

}  // namespace

// ------------------------------------------------------------ door lines

void ElevatorActor::GetGoalLines(std::vector<LineSeg3d>& ball, std::vector<LineSeg3d>& box) const {
    const Body* body = GetBody();
    const geometry::MeshGeometry* mesh = GetCarMesh();
    if (body == nullptr || mesh == nullptr || !body->HasAttribute(EA::GoalVertexIndices::kAttributeID)) return;
    const std::vector<int>& indices = body->GetAttributeData(EA::GoalVertexIndices::kAttributeID).GetVectorIntRef();
    if (indices.size() < 8) return;
    const double half = GetAttributeData(EA::DoorWidth::kAttributeID).GetDouble() * 0.5;
    const bool transposed = GetAttributeData(EA::GoalLineTransposed::kAttributeID).GetBool();
    for (std::size_t i = 0; i + 1 < indices.size(); i += 2) {
        Vec3d a;
        Vec3d b;
        const int position = static_cast<int>(i);
        if (!VertexAt(*mesh, indices, MapPosition(position, transposed), a) ||
            !VertexAt(*mesh, indices, MapPosition(position + 1, transposed), b)) {
            continue;
        }
        const Vec3d d = (b - a).GetNormalized();
        const Vec3d m = (a + b) * 0.5;
        (i < 4 ? ball : box).emplace_back(m - d * half, m + d * half);
    }
}

std::vector<LineSeg3d> ElevatorActor::GetBallGoalLines() const {
    std::vector<LineSeg3d> ball;
    std::vector<LineSeg3d> box;
    GetGoalLines(ball, box);
    return ball;
}

std::vector<LineSeg3d> ElevatorActor::GetBoxGoalLines() const {
    std::vector<LineSeg3d> ball;
    std::vector<LineSeg3d> box;
    GetGoalLines(ball, box);
    return box;
}

// ------------------------------------------------------------ corners

std::vector<int> ElevatorActor::FindGoalCornerVertices(const geometry::MeshGeometry* mesh,
                                                       const std::vector<LineSeg3d>& lines) {
    if (mesh == nullptr) return {};
    Vec3d a;
    Vec3d b;
    if (lines.size() < 2) {
        Vec3d centroid;
        mesh->ComputePrincipalAxes2d(kUp, &centroid, &a, &b);
        if (b.Dot(a.Cross(kUp)) < 0.0) a = a * -1.0;
    } else {
        const LineSeg3d& ballLine = lines[0];
        const LineSeg3d& boxLine = lines[1];
        Vec3d nA = kUp.Cross(ballLine.end - ballLine.start).GetNormalized();
        Vec3d nB = (boxLine.end - boxLine.start).Cross(kUp).GetNormalized();
        const Vec3d w = (boxLine.start + boxLine.end) * 0.5 - (ballLine.start + ballLine.end) * 0.5;
        if (nA.Dot(w) < 0.0) nA = nA * -1.0;
        if (nB.Dot(w) < 0.0) nB = nB * -1.0;
        b = Horizontal(nA + nB).GetNormalized();
        a = kUp.Cross(b);
    }
    const Vec3d lift = kUp * 0.5;
    const Vec3d directions[4] = {a - b + lift, a * -1.0 - b + lift, a * -1.0 + b + lift, a + b + lift};
    std::vector<int> corners(4, 0);
    const std::vector<Vec3d>& points = mesh->GetPoints();
    for (int k = 0; k < 4; ++k) {
        double best = 0.0;
        for (std::size_t v = 0; v < points.size(); ++v) {
            const double dot = points[v].Dot(directions[k]);
            if (v == 0 || dot > best) {
                best = dot;
                corners[static_cast<std::size_t>(k)] = static_cast<int>(v);
            }
        }
    }
    return corners;
}

void ElevatorActor::RebuildGoalVertexIndices() {
    Body* body = GetBody();
    const geometry::MeshGeometry* mesh = GetCarMesh();
    if (body == nullptr || mesh == nullptr) return;
    const std::vector<double>& p = body->GetAttributeData(EA::GoalVertexPositions::kAttributeID).GetVectorDoubleRef();
    std::vector<Vec3d> corners;
    for (std::size_t i = 0; i + 3 <= p.size(); i += 3) corners.emplace_back(p[i], p[i + 1], p[i + 2]);
    std::vector<LineSeg3d> bottom;
    std::vector<LineSeg3d> top;
    if (corners.size() == 8) {
        bottom = {LineSeg3d(corners[0], corners[1]), LineSeg3d(corners[4], corners[5])};
        top = {LineSeg3d(corners[2], corners[3]), LineSeg3d(corners[6], corners[7])};
    }
    const auto cornersOf = [mesh](const MeshGeometryHandle& part, const std::vector<LineSeg3d>& lines) {
        std::vector<int> found = FindGoalCornerVertices(part.get(), lines);
        for (int& index : found) {
            index =
                geometry::GetNearestPointIndex(mesh->GetPoints(), part->GetPoints()[static_cast<std::size_t>(index)]);
        }
        return found;
    };
    const MeshGeometryHandle down = mesh->GetExposedSurface(kUp * -1.0, 75.0);
    if (!down || down->GetPointCount() == 0) return;
    const std::vector<int> b = cornersOf(down, bottom);
    if (b.size() < 4) return;
    const MeshGeometryHandle up = mesh->GetExposedSurface(kUp, 5.0);
    if (!up || up->GetPointCount() == 0) return;
    const std::vector<int> t = cornersOf(up, top);
    if (t.size() < 4) return;
    const auto vertex = [mesh](int index) {
        return IsVertex(*mesh, index) ? mesh->GetPoints()[static_cast<std::size_t>(index)] : Vec3d();
    };
    std::size_t k = 0;
    double nearest = 0.0;
    for (std::size_t i = 0; i < 4; ++i) {
        const double distance = Horizontal(vertex(t[i]) - vertex(b[0])).LengthSquared();
        if (i == 0 || distance < nearest) {
            nearest = distance;
            k = i;
        }
    }
    std::vector<int> indices = {b[0], b[1], b[2], b[3], t[k], t[(k + 1) % 4], t[(k + 2) % 4], t[(k + 3) % 4]};
    std::swap(indices[2], indices[4]);
    std::swap(indices[3], indices[5]);
    body->SetAttributeDataValue(EA::GoalVertexIndices::kAttributeID, indices);
}

// ------------------------------------------------------------ goal points

void ElevatorActor::UpdateGoalPoints() {
    Body* body = GetBody();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (body == nullptr || !body->HasGeometry() || !db) return;
    const std::vector<FloorActor*> ball = GetPrimaryFloors();
    const std::vector<FloorActor*> box = GetSecondaryFloors();
    const px::GlobalID& initialId = GetAttributeData(EA::InitialFloor::kAttributeID).GetGlobalIDRef();
    const SimObject* initialFloor = initialId.IsValid() ? db->GetObject(initialId) : nullptr;
    const bool transposed = GetAttributeData(EA::GoalLineTransposed::kAttributeID).GetBool();
    UpdateHandles();
    Placement placement;
    placement.initialHeight = body->GetBoundingBoxd().min.y;

    if (body->GetAttributeData(EA::GoalVertexIndices::kAttributeID).GetCount() == 0) RebuildGoalVertexIndices();
    const geometry::MeshGeometry* mesh = GetCarMesh();
    if (!body->HasAttribute(EA::GoalVertexIndices::kAttributeID) || mesh == nullptr) return;
    const std::vector<int> indices = body->GetAttributeData(EA::GoalVertexIndices::kAttributeID).GetVectorInt();

    // Entries that name no vertex of the car (a hand-edited file) give no
    // position.
    std::vector<double> positions;
    for (const int index : indices) {
        if (!IsVertex(*mesh, index)) continue;
        const Vec3d& v = mesh->GetPoints()[static_cast<std::size_t>(index)];
        positions.insert(positions.end(), {v.x, v.y, v.z});
    }
    body->SetAttributeDataValue(EA::GoalVertexPositions::kAttributeID, positions);

    // The door lines run from corner 0 to 1 (ball) and 4 to 5 (box); a list
    // without all four corners places nothing.
    Vec3d c0, c1, c4, c5;
    const bool corners = VertexAt(*mesh, indices, 0, c0) && VertexAt(*mesh, indices, 1, c1) &&
                         VertexAt(*mesh, indices, 4, c4) && VertexAt(*mesh, indices, 5, c5);
    int ballCount = 0;
    if (corners && (!ball.empty() || !box.empty())) {
        const Body::Box bounds = body->GetBoundingBoxd();
        const double half = GetAttributeData(EA::DoorWidth::kAttributeID).GetDouble() * 0.5;
        PlaceFloors(ball, transposed ? c1 : c0, transposed ? c4 : c1, half, bounds.min.y, bounds.max.y, initialFloor,
                    placement);
        PlaceFloors(box, transposed ? c5 : c4, transposed ? c0 : c5, half, bounds.min.y, bounds.max.y, initialFloor,
                    placement);
        ballCount = static_cast<int>(ball.size());
    }
    body->SetAttributeDataValue(EA::GoalPointPositions::kAttributeID, placement.points);
    GetAttribute(EA::InitialHeight::kAttributeID)->SetValue(placement.initialHeight);
    GetAttribute(EA::BallGoalLineCount::kAttributeID)->SetValue(ballCount);
    WriteInts(*this, EA::StopFloorIDs::kAttributeID, placement.stopFloors);
}

// ------------------------------------------------------------ floor connections

void ElevatorActor::UpdateFloorConnections() {
    UpdateGoalPoints();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    const std::vector<LineSeg3d> lines = GetStopGoalLines();
    const std::vector<int> stopFloors = GetAttributeData(EA::StopFloorIDs::kAttributeID).GetVectorInt();

    // Withdraw what the last rebuild entered.
    const std::vector<int> oldConnected = GetAttributeData(EA::ConnectedFloorIDs::kAttributeID).GetVectorInt();
    const std::vector<int> oldTypes = GetAttributeData(EA::FloorConnectionTypes::kAttributeID).GetVectorInt();
    for (std::size_t i = 0; i < oldConnected.size(); ++i) {
        if (oldConnected[i] < 0) continue;
        FloorActor* floor = db->GetObject<FloorActor>(oldConnected[i]);
        if (floor == nullptr) continue;
        const int type = i < oldTypes.size() ? oldTypes[i] : ConnectionBoth;
        if (type == ConnectionAlight || type == ConnectionBoth) floor->RemoveConnectedIn(GetGlobalID());
        if (type == ConnectionBoard || type == ConnectionBoth) floor->RemoveConnectedOut(GetGlobalID());
    }

    std::vector<int> connected(lines.size(), -1);
    std::vector<int> types(lines.size(), ConnectionBoth);
    std::vector<int> goalFloors(lines.size() * 2, -1);

    // Which floors the control type lets agents board or leave at. A bank's
    // own lists decide for its elevators; they come with the elevator banks.
    bool restricted = false;
    std::set<int> both;
    std::set<int> boarding;
    std::set<int> alighting;
    const auto ids = [this](int attributeId, std::set<int>& out) {
        for (const FloorActor* floor : ResolveFloors(attributeId)) out.insert(floor->GetID());
    };
    if (!HasBank()) {
        const int driver = GetAttributeData(EA::DriverType::kAttributeID).GetInt();
        if (driver == ElevatorDriverEnums::ElevatorDriverList) {
            restricted = true;
            ids(EA::OrderedFloors::kAttributeID, both);
        } else if (driver == ElevatorDriverEnums::ElevatorDriverShuttle) {
            restricted = true;
            ids(EA::OrderedFloors::kAttributeID, boarding);
            ids(EA::DestinationFloors::kAttributeID, alighting);
        }
    }
    std::set<int> in;
    std::set<int> out;
    GetPrimaryFloorIDs(in, out);
    GetSecondaryFloorIDs(in, out);

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int v = i < stopFloors.size() ? stopFloors[i] : -1;
        std::vector<FloorActor*> candidates;
        if (FloorActor* candidate = v >= 0 ? db->GetObject<FloorActor>(v) : nullptr) candidates.push_back(candidate);
        const std::vector<FloorActor*> found = FindFloorsBelowGoalPoints(lines[i], candidates, 0.2, 0.25);
        FloorActor* first = found.size() > 0 ? found[0] : nullptr;
        FloorActor* second = found.size() > 1 ? found[1] : nullptr;
        goalFloors[2 * i] = first != nullptr ? first->GetID() : -1;
        goalFloors[2 * i + 1] = second != nullptr ? second->GetID() : -1;
        FloorActor* floor = first != nullptr && first == second ? first : nullptr;

        const bool isIn = in.count(v) != 0;
        const bool isOut = out.count(v) != 0;
        int type = isIn && isOut ? ConnectionBoth : isIn ? ConnectionBoard : isOut ? ConnectionAlight : ConnectionNone;
        if (restricted && both.count(v) == 0) {
            const bool boards = boarding.count(v) != 0;
            const bool alights = alighting.count(v) != 0;
            if (boards && !alights) {
                type = type == ConnectionBoth ? ConnectionBoard : type == ConnectionAlight ? ConnectionNone : type;
            } else if (alights && !boards) {
                type = type == ConnectionBoth ? ConnectionAlight : type == ConnectionBoard ? ConnectionNone : type;
            } else if (!boards && !alights) {
                type = ConnectionNone;
            }
        }
        types[i] = type;
        if (floor != nullptr && type != ConnectionNone) {
            connected[i] = floor->GetID();
            if (type == ConnectionBoard || type == ConnectionBoth) floor->AddConnectedOut(GetGlobalID());
            if (type == ConnectionAlight || type == ConnectionBoth) floor->AddConnectedIn(GetGlobalID());
        }
    }
    WriteInts(*this, EA::ConnectedFloorIDs::kAttributeID, connected);
    WriteInts(*this, EA::GoalPointFloorIDs::kAttributeID, goalFloors);
    WriteInts(*this, EA::FloorConnectionTypes::kAttributeID, types);
}
