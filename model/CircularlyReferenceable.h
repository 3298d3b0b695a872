#pragma once

#include <memory>
#include <vector>

class Issue;
class ObjectDB;

// The root of the agent-logic values (actions, tests, triggers, counters,
// time references) that refer to named objects which may refer back.
class CircularlyReferenceable {
public:
    virtual ~CircularlyReferenceable();

    // Follows the value's references, pushing the id of each object referred
    // to onto path, and answers true when a chain closes (ClosesCycle after
    // each push); path then holds the chain.
    virtual bool HasCircularReference(const std::shared_ptr<ObjectDB>& db, std::vector<int>& path) const = 0;

    // Clears out; true when the value's references lead back into
    // themselves, with out holding issue 6010 naming the chain by GlobalIDs
    // (the null id for an object that is gone). False without a store.
    static bool CheckCircularReferences(const CircularlyReferenceable& value, const std::shared_ptr<ObjectDB>& db,
                                        std::shared_ptr<Issue>& out);
    static bool IsCircular(const CircularlyReferenceable& value, const std::shared_ptr<ObjectDB>& db);
    // The last id of a non-empty path also occurs before it.
    static bool ClosesCycle(const std::vector<int>& path);
};
