// The network actor's searches for the floor or wait space below a point.
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/Segment3d.h"
#include "math/UpVector.h"
#include "math/Vec3f.h"
#include "model/ObjectDB.h"
#include "model/actors/FloorActor.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/WaitSpaceActor.h"
#include "model/scene/Body.h"

namespace {

// The candidate's distance from point to the first hit of the segment down
// by reach; false when the actor is no candidate or the segment misses.
bool DistanceBelow(const WalkableActor* actor, const Vec3f& point, float reach, float& distance) {
    if (actor == nullptr || !actor->IsEnabled()) return false;
    const Body* body = actor->GetBody();
    if (body == nullptr || !body->HasGeometry()) return false;
    const geometry::Geometry* geometry = body->GetGeometry();
    const geometry::MeshGeometry* mesh = geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
    if (mesh == nullptr) return false;
    return mesh->GetDistanceToFirstHitF(point, Vec3f(GetUpVector()) * -reach, &distance);
}

// The nearest candidate in the order the walk hands them over.
template <class T>
class Nearest {
public:
    Nearest(const Vec3f& point, double reach) : point_(point), reach_(static_cast<float>(reach)) {}
    void Consider(T* actor) {
        float distance = 0.0f;
        if (!DistanceBelow(actor, point_, reach_, distance)) return;
        if (best_ == nullptr || distance < bestDistance_) {
            best_ = actor;
            bestDistance_ = distance;
        }
    }
    T* Get() const { return best_; }

private:
    Vec3f point_;
    float reach_;
    T* best_ = nullptr;
    float bestDistance_ = 0.0f;
};

using NearestFloor = Nearest<FloorActor>;

std::vector<Vec3f> GoalPoints(const std::vector<LineSeg3d>& lines) {
    std::vector<Vec3f> points;
    points.reserve(lines.size() * 2);
    for (const LineSeg3d& line : lines) {
        points.emplace_back(line.start);
        points.emplace_back(line.end);
    }
    return points;
}

// Keeps each floor found only where it supports its goal point with the
// clearance around it, turned along the point's goal line.
std::vector<FloorActor*> KeepSupported(std::vector<FloorActor*> found, const std::vector<LineSeg3d>& lines,
                                       double clearance, double reach) {
    for (std::size_t i = 0; i < found.size(); ++i) {
        if (found[i] == nullptr) continue;
        const LineSeg3d& line = lines[i / 2];
        const Vec3f point(i % 2 == 0 ? line.start : line.end);
        const Vec3f direction(line.start - line.end);
        if (!found[i]->IsPointSupported(point, direction, static_cast<float>(clearance), static_cast<float>(reach))) {
            found[i] = nullptr;
        }
    }
    return found;
}

}  // namespace

FloorActor* NetworkActor::FindFloorBelow(const ObjectDB& db, const Vec3f& point, double reach) {
    NearestFloor nearest(point, reach);
    for (FloorActor* floor : db.GetTable<FloorActor>()) nearest.Consider(floor);
    return nearest.Get();
}

WaitSpaceActor* NetworkActor::FindWaitSpaceBelow(const ObjectDB& db, const Vec3f& point, double reach) {
    Nearest<WaitSpaceActor> nearest(point, reach);
    for (WaitSpaceActor* waitSpace : db.GetTable<WaitSpaceActor>()) nearest.Consider(waitSpace);
    return nearest.Get();
}

FloorActor* NetworkActor::FindFloorBelow(const std::vector<FloorActor*>& floors, const Vec3f& point, double reach) {
    NearestFloor nearest(point, reach);
    for (FloorActor* floor : floors) nearest.Consider(floor);
    return nearest.Get();
}

FloorActor* NetworkActor::FindFloorBelow(const Vec3f& point, double reach) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    return db ? FindFloorBelow(*db, point, reach) : nullptr;
}

FloorActor* NetworkActor::FindFloorBelow(const std::vector<Vec3f>& points, double reach) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return nullptr;
    for (const Vec3f& point : points) {
        if (FloorActor* floor = FindFloorBelow(*db, point, reach)) return floor;
    }
    return nullptr;
}

std::vector<FloorActor*> NetworkActor::FindFloorsBelow(const std::vector<Vec3f>& points,
                                                       const std::vector<FloorActor*>& floors, double reach) {
    std::vector<FloorActor*> found;
    found.reserve(points.size());
    for (const Vec3f& point : points) found.push_back(FindFloorBelow(floors, point, reach));
    return found;
}

std::vector<FloorActor*> NetworkActor::FindFloorsBelow(const std::vector<Vec3f>& points, double reach) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    std::vector<FloorActor*> found;
    found.reserve(points.size());
    for (const Vec3f& point : points) found.push_back(db ? FindFloorBelow(*db, point, reach) : nullptr);
    return found;
}

std::vector<FloorActor*> NetworkActor::FindFloorsBelowGoalPoints(const std::vector<LineSeg3d>& lines,
                                                                 const std::vector<FloorActor*>& floors,
                                                                 double clearance, double reach) {
    return KeepSupported(FindFloorsBelow(GoalPoints(lines), floors, reach), lines, clearance, reach);
}

std::vector<FloorActor*> NetworkActor::FindFloorsBelowGoalPoints(const LineSeg3d& line,
                                                                 const std::vector<FloorActor*>& floors,
                                                                 double clearance, double reach) {
    return FindFloorsBelowGoalPoints(std::vector<LineSeg3d>{line}, floors, clearance, reach);
}

std::vector<FloorActor*> NetworkActor::FindFloorsBelowGoalPoints(const std::vector<LineSeg3d>& lines,
                                                                 double clearance, double reach) const {
    return KeepSupported(FindFloorsBelow(GoalPoints(lines), reach), lines, clearance, reach);
}

std::vector<FloorActor*> NetworkActor::FindFloorsBelowGoalPoints(const LineSeg3d& line, double clearance,
                                                                 double reach) const {
    return FindFloorsBelowGoalPoints(std::vector<LineSeg3d>{line}, clearance, reach);
}
