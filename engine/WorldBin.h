#pragma once

#include <memory>
#include <vector>

class Agent;
struct Vec3f;
template <class T>
struct BoundingBoxImpl;

namespace vq {
template <class Data, class Coord, int Dims, class Real, int MaxEntries, int MinEntries>
class RTree;
}

// The crowd's spatial index of agents: each agent is a point in an R-tree
// of float boxes. The crowd writes it only in its serial phases and every
// parallel pass only searches it, so it takes no lock. It is rebuilt from
// nothing every frame; the tree keeps its nodes across Clear, so a bin that
// holds about the same number of agents each frame stops allocating.
class WorldBin {
public:
    using Tree = vq::RTree<Agent*, float, 3, float, 8, 4>;

    // An empty leaf root.
    WorldBin();
    ~WorldBin();
    WorldBin(const WorldBin&) = delete;
    WorldBin& operator=(const WorldBin&) = delete;

    // Empties the bin: a new empty leaf root (the old nodes are reused).
    void Clear();
    // Adds the agent as a point at the position.
    void AddAgent(const Vec3f& position, Agent* agent);
    // Removes one entry of the agent, looking only under boxes that hold the
    // position: it must be the position the agent was added at. Nothing
    // changes when no such entry is found.
    void RemoveAgent(const Vec3f& position, Agent* agent);
    // Appends (out is not cleared) every agent whose point lies in the
    // closed box, in the tree's depth-first order; an agent added twice is
    // appended twice. A box with its minimum above its maximum on some axis
    // finds nothing. Reads only: safe for concurrent callers.
    void GetAgents(const BoundingBoxImpl<Vec3f>& box, std::vector<Agent*>& out) const;
    // Entries in the bin.
    int GetCount() const { return count_; }

    const Tree& GetTree() const { return *tree_; }

private:
    std::unique_ptr<Tree> tree_;
    int count_ = 0;
};
