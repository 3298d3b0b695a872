#pragma once

#include <unordered_map>

// How often one agent has entered each network object (floors, links,
// stairs ...), by object id. Wayfinders read the counts when they weigh
// routes and keep histories of their own. Not locked: one agent's history is
// changed by one thread at a time.
class History {
public:
    History();
    History(const History&) = default;
    History& operator=(const History&) = default;
    virtual ~History();

    // Counts one more visit; a negative id is no object and counts nothing.
    void Add(int objectId);
    // 0 for an id never added.
    int GetCount(int objectId) const;
    // Forgets every visit.
    void Clear();
    bool IsEmpty() const { return counts_.empty(); }

private:
    std::unordered_map<int, int> counts_;
};
