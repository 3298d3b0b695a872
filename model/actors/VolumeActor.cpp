#include "model/actors/VolumeActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshVolume.h"
#include "math/Tri3d.h"
#include "model/actors/WalkableActor.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <algorithm>

namespace {

constexpr std::uint32_t kEmptyAllowed = 0x40;
constexpr double kWeldTolerance = 1e-6;

boost::intrusive_ptr<geometry::MeshGeometry> MakeVolumeBox() {
    // Each face's corners run counter-clockwise seen from outside.
    static constexpr double kCorners[12][3][3] = {
        {{-2, 1.75, -2}, {-2, -0.25, -2}, {-2, -0.25, 2}}, {{-2, 1.75, -2}, {-2, -0.25, 2}, {-2, 1.75, 2}},
        {{2, 1.75, 2}, {2, -0.25, 2}, {2, -0.25, -2}},     {{2, 1.75, 2}, {2, -0.25, -2}, {2, 1.75, -2}},
        {{-2, 1.75, -2}, {-2, 1.75, 2}, {2, 1.75, 2}},     {{-2, 1.75, -2}, {2, 1.75, 2}, {2, 1.75, -2}},
        {{-2, -0.25, -2}, {2, -0.25, 2}, {-2, -0.25, 2}},  {{-2, -0.25, -2}, {2, -0.25, -2}, {2, -0.25, 2}},
        {{-2, 1.75, 2}, {-2, -0.25, 2}, {2, -0.25, 2}},    {{-2, 1.75, 2}, {2, -0.25, 2}, {2, 1.75, 2}},
        {{2, 1.75, -2}, {2, -0.25, -2}, {-2, -0.25, -2}},  {{2, 1.75, -2}, {-2, -0.25, -2}, {-2, 1.75, -2}}};
    std::vector<Tri3d> triangles;
    triangles.reserve(12);
    for (const auto& t : kCorners) {
        triangles.emplace_back(Vec3d(t[0][0], t[0][1], t[0][2]), Vec3d(t[1][0], t[1][1], t[1][2]),
                               Vec3d(t[2][0], t[2][1], t[2][2]));
    }
    return new geometry::MeshGeometry(triangles, kWeldTolerance);
}

const geometry::MeshGeometry* MeshOf(const Body* body) {
    if (body == nullptr) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometryAtIndex(0);
    return geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
}

}  // namespace

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultVolumeGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakeVolumeBox();
    return mesh;
}

VolumeActor::VolumeActor(const px::GlobalID& globalId, int id, const std::string& name) : Actor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    SetGeometry(GetDefaultVolumeGeometry().get(), true);
}

VolumeActor::~VolumeActor() = default;

std::unique_ptr<SimObject> VolumeActor::Clone() const {
    return std::make_unique<VolumeActor>(px::GlobalID(), -1, std::string());
}

bool VolumeActor::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!Actor::CompileForSimulation(settings)) return false;
    region_ = std::make_shared<MeshVolume>();
    if (const geometry::MeshGeometry* mesh = MeshOf(GetBody())) region_->SetGeometry(mesh);
    inside_.clear();
    previous_.clear();
    entered_ = 0;
    exited_ = 0;
    return true;
}

bool VolumeActor::DeleteCompile() {
    if (!IsCompiled()) return true;
    if (!Actor::DeleteCompile()) return false;
    region_.reset();
    inside_.clear();
    previous_.clear();
    entered_ = 0;
    exited_ = 0;
    return true;
}

void VolumeActor::UpdateAgentsInside(const Crowd& crowd) {
    candidates_.clear();
    UpdateHandles();
    if (const Body* body = GetBody()) crowd.GetAgentsInBox(body->GetBoundingBoxf(), candidates_);
    UpdateAgentsInside(candidates_);
}

void VolumeActor::UpdateAgentsInside(const std::vector<Agent*>& candidates) {
    previous_.swap(inside_);
    inside_.clear();
    if (region_) {
        for (const Agent* agent : candidates) {
            if (agent == nullptr || !region_->Contains(agent->GetPositionVec3d(), 0.0)) continue;
            const WalkableActor* floor = agent->GetCurrentFloor();
            inside_.emplace_back(agent->GetID(), floor != nullptr ? floor->GetID() : -1);
        }
    }
    // Kept by id, so the counts and the visiting order never depend on the
    // order the bin answered in. An agent binned twice is one agent.
    std::sort(inside_.begin(), inside_.end());
    inside_.erase(std::unique(inside_.begin(), inside_.end(),
                              [](const auto& a, const auto& b) { return a.first == b.first; }),
                  inside_.end());
    int kept = 0;
    auto before = previous_.begin();
    for (const auto& entry : inside_) {
        while (before != previous_.end() && before->first < entry.first) ++before;
        if (before != previous_.end() && before->first == entry.first) ++kept;
    }
    entered_ = static_cast<int>(inside_.size()) - kept;
    exited_ = static_cast<int>(previous_.size()) - kept;
}

void VolumeActor::ForEachAgentInside(const std::function<void(int, int)>& fn) const {
    for (const auto& [agent, floor] : inside_) fn(agent, floor);
}
