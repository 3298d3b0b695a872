#include "engine/WorldBin.h"

#include "math/BoundingVolumes.h"
#include "math/RTree.h"
#include "math/Vec3f.h"

WorldBin::WorldBin() : tree_(std::make_unique<Tree>()) {}

WorldBin::~WorldBin() = default;

void WorldBin::Clear() {
    tree_->RemoveAll();
    count_ = 0;
}

void WorldBin::AddAgent(const Vec3f& position, Agent* agent) {
    const float p[3] = {position.x, position.y, position.z};
    tree_->Insert(p, p, agent);
    ++count_;
}

void WorldBin::RemoveAgent(const Vec3f& position, Agent* agent) {
    const float p[3] = {position.x, position.y, position.z};
    if (!tree_->Remove(p, p, agent)) --count_;
}

void WorldBin::GetAgents(const BoundingBoxImpl<Vec3f>& box, std::vector<Agent*>& out) const {
    const float lo[3] = {box.min.x, box.min.y, box.min.z};
    const float hi[3] = {box.max.x, box.max.y, box.max.z};
    // An inverted box overlaps nothing; the tree's test already says so, but
    // answering at once spares the descent.
    if (!(lo[0] <= hi[0] && lo[1] <= hi[1] && lo[2] <= hi[2])) return;
    tree_->Search(lo, hi, [&out](Agent* agent) {
        out.push_back(agent);
        return true;
    });
}
