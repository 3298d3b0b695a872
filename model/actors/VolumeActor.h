#pragma once

#include "model/actors/Actor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Agent;
class Crowd;
class MeshVolume;

namespace geometry {
class MeshGeometry;
}

// A placed closed shape in which agents are counted (actor type 23). It
// takes no part in the route network. Compiling turns its mesh into a
// point-in-volume region; once a frame the simulation asks it to collect
// the agents standing inside and count who came and went.
class VolumeActor : public Actor {
    PX_OBJECT_TABLE(VolumeActor, VolumeActor)

public:
    VolumeActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~VolumeActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 23; }

    // A new region from geometry 0's mesh (an empty one without a mesh);
    // the agents inside and both counts start again.
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;

    // Once a frame: the agents of the crowd inside the region, each with the
    // walkable actor it stands on, and how many entered and left since the
    // last update.
    void UpdateAgentsInside(const Crowd& crowd);
    // The same from a list of candidate agents (those in the body's box).
    void UpdateAgentsInside(const std::vector<Agent*>& candidates);

    // fn(agent id, walkable actor id or -1) for every agent inside, in
    // ascending agent id.
    void ForEachAgentInside(const std::function<void(int, int)>& fn) const;
    int GetAgentsInsideCount() const { return static_cast<int>(inside_.size()); }
    int GetEnteredCount() const { return entered_; }
    int GetExitedCount() const { return exited_; }

    // Null until compiled.
    const std::shared_ptr<MeshVolume>& GetRegion() const { return region_; }

private:
    std::shared_ptr<MeshVolume> region_;
    // (agent id, floor id), ascending by agent id; the previous frame's list
    // is kept to reuse its storage.
    std::vector<std::pair<int, int>> inside_;
    std::vector<std::pair<int, int>> previous_;
    std::vector<Agent*> candidates_;
    int entered_ = 0;
    int exited_ = 0;
};

// The closed box new volumes share: x and z from -2 to 2, y from -0.25 to
// 1.75, twelve triangles facing out. Built once, on first use.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultVolumeGeometry();
