#pragma once

#include <cmath>
#include <numbers>
#include <type_traits>
#include <utility>
#include <vector>

namespace vq {

// R-tree over axis-aligned boxes (Guttman, quadratic split). Every volume it
// compares is the volume of a box's bounding sphere, not the box's own
// volume. Data values are stored by copy and compared with ==. The tree owns
// its nodes; it is not thread-safe.
//
// Nodes that leave the tree (RemoveAll, underfull nodes, a collapsed root)
// are kept on a spare list and handed out again before any new allocation,
// so a tree that is emptied and refilled every frame stops allocating once
// it has reached its working size. The shape of the tree never depends on
// which node memory it got.
template <class Data, class Coord, int Dims, class Real = Coord, int MaxEntries = 8,
          int MinEntries = MaxEntries / 2>
class RTree {
    static_assert(Dims > 0, "an R-tree needs at least one dimension");
    static_assert(MinEntries > 0 && MinEntries < MaxEntries, "node fill bounds out of order");

public:
    struct Rect {
        Coord min[Dims];
        Coord max[Dims];
    };
    struct Node;
    // A child in internal nodes, a data value in leaves; both are always present.
    struct Branch {
        Rect rect{};
        Node* child = nullptr;
        Data data{};
    };
    struct Node {
        int count = 0;
        int level = -1;  // 0 for a leaf; -1 until placed
        Branch branch[MaxEntries];

        bool IsLeaf() const { return level == 0; }
        bool IsInternal() const { return level > 0; }
    };

    RTree() : root_(NewRootLeaf()), unitSphereVolume_(UnitSphereVolume()) {}
    RTree(RTree&& other) : root_(NewRootLeaf()), unitSphereVolume_(other.unitSphereVolume_) { Swap(other); }
    RTree& operator=(RTree&& other) {
        Swap(other);
        return *this;
    }
    RTree(const RTree&) = delete;
    RTree& operator=(const RTree&) = delete;
    virtual ~RTree() {
        DeleteTree(root_);
        while (spare_ != nullptr) {
            Node* next = spare_->branch[0].child;
            delete spare_;
            spare_ = next;
        }
    }

    void Insert(const Coord min[Dims], const Coord max[Dims], const Data& data) {
        Branch b;
        b.rect = MakeRect(min, max);
        b.data = data;
        InsertBranch(b, 0);
    }

    // Removes the entry holding data under boxes that overlap (min, max).
    // Answers true when no such entry was found.
    bool Remove(const Coord min[Dims], const Coord max[Dims], const Data& data) {
        const Rect rect = MakeRect(min, max);
        orphans_.clear();
        if (RemoveRec(rect, data, root_, orphans_)) return true;
        // Reinsert the entries of underfull nodes, the node orphaned last first.
        while (!orphans_.empty()) {
            Node* node = orphans_.back();
            orphans_.pop_back();
            for (int i = 0; i < node->count; ++i) InsertBranch(node->branch[i], node->level);
            ReleaseNode(node);
        }
        if (root_->count == 1 && root_->IsInternal()) {
            Node* child = root_->branch[0].child;
            ReleaseNode(root_);
            root_ = child;
        }
        return false;
    }

    // Calls callback(data) for every entry whose box overlaps (min, max), until
    // it answers false; answers the number of entries found.
    template <class Callback>
    int Search(const Coord min[Dims], const Coord max[Dims], Callback&& callback) const {
        const Rect rect = MakeRect(min, max);
        int found = 0;
        SearchRec(root_, rect, found, callback);
        return found;
    }

    // Empties the tree (its nodes go to the spare list) and starts again
    // with an empty root leaf.
    void RemoveAll() {
        ReleaseTree(root_);
        root_ = NewRootLeaf();
    }

    const Node& GetRoot() const { return *root_; }
    // Nodes taken from the heap over the tree's life, and those of them now
    // waiting on the spare list.
    long long GetAllocatedNodeCount() const { return allocatedNodes_; }
    long long GetSpareNodeCount() const { return spareNodes_; }
    Real GetUnitSphereVolume() const { return unitSphereVolume_; }

    // Volume of the box's bounding sphere.
    Real SphericalVolume(const Rect& r) const {
        Real sumOfSquares = 0;
        for (int i = 0; i < Dims; ++i) {
            const Real halfExtent = (static_cast<Real>(r.max[i]) - static_cast<Real>(r.min[i])) / Real(2);
            sumOfSquares += halfExtent * halfExtent;
        }
        const Real radius = std::sqrt(sumOfSquares);
        Real power = 1;
        for (int i = 0; i < Dims; ++i) power *= radius;
        return unitSphereVolume_ * power;
    }

    static bool Overlap(const Rect& a, const Rect& b) {
        for (int i = 0; i < Dims; ++i) {
            if (a.min[i] > b.max[i] || b.min[i] > a.max[i]) return false;
        }
        return true;
    }

private:
    // The volume of the unit ball in Dims dimensions, rounded to six decimals
    // and held in single precision (4.188790f for three dimensions).
    static Real UnitSphereVolume() {
        const double n = Dims;
        const double v = std::pow(std::numbers::pi, n / 2.0) / std::tgamma(n / 2.0 + 1.0);
        return static_cast<Real>(static_cast<float>(std::round(v * 1e6) / 1e6));
    }

    void Swap(RTree& other) {
        std::swap(spare_, other.spare_);
        std::swap(allocatedNodes_, other.allocatedNodes_);
        std::swap(spareNodes_, other.spareNodes_);
        std::swap(root_, other.root_);
    }

    // A node with no branches and level -1, from the spare list when it
    // has one.
    Node* NewNode() {
        Node* n = spare_;
        if (n != nullptr) {
            spare_ = n->branch[0].child;
            --spareNodes_;
            n->branch[0].child = nullptr;
        } else {
            n = new Node;
            ++allocatedNodes_;
        }
        n->count = 0;
        n->level = -1;
        return n;
    }

    Node* NewRootLeaf() {
        Node* n = NewNode();
        n->level = 0;
        return n;
    }

    // The spare list is linked through the first branch's child.
    void ReleaseNode(Node* node) {
        node->count = 0;
        node->level = -1;
        node->branch[0].child = spare_;
        spare_ = node;
        ++spareNodes_;
    }

    void ReleaseTree(Node* node) {
        if (node->IsInternal()) {
            for (int i = 0; i < node->count; ++i) ReleaseTree(node->branch[i].child);
        }
        ReleaseNode(node);
    }

    static void DeleteTree(Node* node) {
        if (node->IsInternal()) {
            for (int i = 0; i < node->count; ++i) DeleteTree(node->branch[i].child);
        }
        delete node;
    }

    static Rect MakeRect(const Coord min[Dims], const Coord max[Dims]) {
        Rect r;
        for (int i = 0; i < Dims; ++i) {
            r.min[i] = min[i];
            r.max[i] = max[i];
        }
        return r;
    }

    static Rect Combine(const Rect& a, const Rect& b) {
        Rect r;
        for (int i = 0; i < Dims; ++i) {
            r.min[i] = b.min[i] < a.min[i] ? b.min[i] : a.min[i];
            r.max[i] = b.max[i] > a.max[i] ? b.max[i] : a.max[i];
        }
        return r;
    }

    static Rect NodeCover(const Node* node) {
        Rect r = node->branch[0].rect;
        for (int i = 1; i < node->count; ++i) r = Combine(r, node->branch[i].rect);
        return r;
    }

    // Inserts a branch at the given level (0 for data), growing a new root on
    // a root split.
    void InsertBranch(const Branch& b, int level) {
        Node* sibling = nullptr;
        if (InsertRec(b, root_, sibling, level)) {
            Node* newRoot = NewNode();
            newRoot->level = root_->level + 1;
            Branch first;
            first.rect = NodeCover(root_);
            first.child = root_;
            AddBranch(first, newRoot, nullptr);
            Branch second;
            second.rect = NodeCover(sibling);
            second.child = sibling;
            AddBranch(second, newRoot, nullptr);
            root_ = newRoot;
        }
    }

    // Answers true when node was split; the new sibling goes to newNode.
    bool InsertRec(const Branch& b, Node* node, Node*& newNode, int level) {
        if (node->level > level) {
            const int i = PickBranch(b.rect, node);
            Node* other = nullptr;
            if (!InsertRec(b, node->branch[i].child, other, level)) {
                node->branch[i].rect = Combine(b.rect, node->branch[i].rect);
                return false;
            }
            node->branch[i].rect = NodeCover(node->branch[i].child);
            Branch added;
            added.child = other;
            added.rect = NodeCover(other);
            return AddBranch(added, node, &newNode);
        }
        return AddBranch(b, node, &newNode);
    }

    // Appends the branch, or splits a full node and answers true.
    bool AddBranch(const Branch& b, Node* node, Node** newNode) {
        if (node->count < MaxEntries) {
            node->branch[node->count++] = b;
            return false;
        }
        SplitNode(node, b, *newNode);
        return true;
    }

    // Branch needing the least volume increase; ties go to the smaller volume,
    // then to the first.
    int PickBranch(const Rect& rect, const Node* node) const {
        int best = 0;
        Real bestIncrease = 0;
        Real bestVolume = 0;
        for (int i = 0; i < node->count; ++i) {
            const Rect& cur = node->branch[i].rect;
            const Real volume = SphericalVolume(cur);
            const Real increase = SphericalVolume(Combine(rect, cur)) - volume;
            if (i == 0 || increase < bestIncrease) {
                best = i;
                bestVolume = volume;
                bestIncrease = increase;
            } else if (increase == bestIncrease && volume < bestVolume) {
                best = i;
                bestVolume = volume;
                bestIncrease = increase;
            }
        }
        return best;
    }

    struct Partition {
        static constexpr int kTotal = MaxEntries + 1;
        Branch buffer[kTotal];
        int group[kTotal];
        bool taken[kTotal];
        int count[2] = {0, 0};
        Rect cover[2];
        Real volume[2] = {0, 0};
        Rect coverSplit;
        Real coverSplitVolume = 0;
    };

    void SplitNode(Node* node, const Branch& b, Node*& newNode) {
        const int level = node->level;
        Partition p;
        for (int i = 0; i < MaxEntries; ++i) p.buffer[i] = node->branch[i];
        p.buffer[MaxEntries] = b;
        p.coverSplit = p.buffer[0].rect;
        for (int i = 1; i < Partition::kTotal; ++i) p.coverSplit = Combine(p.coverSplit, p.buffer[i].rect);
        p.coverSplitVolume = SphericalVolume(p.coverSplit);
        node->count = 0;
        node->level = -1;

        ChoosePartition(p);

        newNode = NewNode();
        newNode->level = level;
        node->level = level;
        for (int i = 0; i < Partition::kTotal; ++i) {
            Node* target = p.group[i] == 0 ? node : newNode;
            AddBranch(p.buffer[i], target, nullptr);
        }
    }

    void Classify(Partition& p, int index, int group) const {
        p.group[index] = group;
        p.taken[index] = true;
        if (p.count[group] == 0) {
            p.cover[group] = p.buffer[index].rect;
        } else {
            p.cover[group] = Combine(p.buffer[index].rect, p.cover[group]);
        }
        p.volume[group] = SphericalVolume(p.cover[group]);
        ++p.count[group];
    }

    void PickSeeds(Partition& p) const {
        constexpr int total = Partition::kTotal;
        Real volume[total];
        for (int i = 0; i < total; ++i) volume[i] = SphericalVolume(p.buffer[i].rect);
        Real worst = -p.coverSplitVolume - 1;
        int seed0 = 0;
        int seed1 = 1;
        for (int i = 0; i < total - 1; ++i) {
            for (int j = i + 1; j < total; ++j) {
                const Real waste = SphericalVolume(Combine(p.buffer[i].rect, p.buffer[j].rect)) - volume[i] - volume[j];
                if (waste > worst) {
                    worst = waste;
                    seed0 = i;
                    seed1 = j;
                }
            }
        }
        Classify(p, seed0, 0);
        Classify(p, seed1, 1);
    }

    void ChoosePartition(Partition& p) const {
        constexpr int total = Partition::kTotal;
        constexpr int limit = total - MinEntries;
        for (int i = 0; i < total; ++i) {
            p.taken[i] = false;
            p.group[i] = -1;
        }
        PickSeeds(p);
        while (p.count[0] + p.count[1] < total && p.count[0] < limit && p.count[1] < limit) {
            Real biggestDiff = -1;
            int chosen = 0;
            int betterGroup = 0;
            for (int i = 0; i < total; ++i) {
                if (p.taken[i]) continue;
                const Rect& cur = p.buffer[i].rect;
                const Real growth0 = SphericalVolume(Combine(cur, p.cover[0])) - p.volume[0];
                const Real growth1 = SphericalVolume(Combine(cur, p.cover[1])) - p.volume[1];
                Real diff = growth1 - growth0;
                int group = 0;
                if (diff < 0) {
                    group = 1;
                    diff = -diff;
                }
                if (diff > biggestDiff) {
                    biggestDiff = diff;
                    chosen = i;
                    betterGroup = group;
                } else if (diff == biggestDiff && p.count[group] < p.count[betterGroup]) {
                    chosen = i;
                    betterGroup = group;
                }
            }
            Classify(p, chosen, betterGroup);
        }
        if (p.count[0] + p.count[1] < total) {
            const int group = p.count[0] >= limit ? 1 : 0;
            for (int i = 0; i < total; ++i) {
                if (!p.taken[i]) Classify(p, i, group);
            }
        }
    }

    // Answers true when the entry was not found below node.
    bool RemoveRec(const Rect& rect, const Data& data, Node* node, std::vector<Node*>& orphans) {
        if (node->IsInternal()) {
            for (int i = 0; i < node->count; ++i) {
                if (!Overlap(rect, node->branch[i].rect)) continue;
                Node* child = node->branch[i].child;
                if (!RemoveRec(rect, data, child, orphans)) {
                    if (child->count >= MinEntries) {
                        node->branch[i].rect = NodeCover(child);
                    } else {
                        orphans.push_back(child);
                        DisconnectBranch(node, i);
                    }
                    return false;
                }
            }
            return true;
        }
        for (int i = 0; i < node->count; ++i) {
            if (node->branch[i].data == data) {
                DisconnectBranch(node, i);
                return false;
            }
        }
        return true;
    }

    static void DisconnectBranch(Node* node, int index) {
        node->branch[index] = node->branch[node->count - 1];
        --node->count;
    }

    // An empty function object (or a null function pointer) only counts.
    template <class Callback>
    static bool IsEmptyCallback(const Callback& callback) {
        if constexpr (std::is_constructible_v<bool, const Callback&>) {
            return !static_cast<bool>(callback);
        } else {
            return false;
        }
    }

    template <class Callback>
    static bool SearchRec(const Node* node, const Rect& rect, int& found, Callback& callback) {
        if (node->IsInternal()) {
            for (int i = 0; i < node->count; ++i) {
                if (Overlap(rect, node->branch[i].rect) && !SearchRec(node->branch[i].child, rect, found, callback)) {
                    return false;
                }
            }
            return true;
        }
        for (int i = 0; i < node->count; ++i) {
            if (Overlap(rect, node->branch[i].rect)) {
                ++found;
                if (IsEmptyCallback(callback)) continue;
                if (!callback(node->branch[i].data)) return false;
            }
        }
        return true;
    }

    Node* spare_ = nullptr;
    long long allocatedNodes_ = 0;
    long long spareNodes_ = 0;
    Node* root_;
    Real unitSphereVolume_;
    // Scratch of Remove, kept so that removals stop allocating.
    std::vector<Node*> orphans_;
};

}  // namespace vq
