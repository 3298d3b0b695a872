#include "model/CircularlyReferenceable.h"

#include "model/ObjectDB.h"
#include "model/issues/ReferenceAttributeIssue.h"

#include <algorithm>

CircularlyReferenceable::~CircularlyReferenceable() = default;

bool CircularlyReferenceable::CheckCircularReferences(const CircularlyReferenceable& value,
                                                      const std::shared_ptr<ObjectDB>& db,
                                                      std::shared_ptr<Issue>& out) {
    out.reset();
    if (!db) return false;
    std::vector<int> path;
    if (!value.HasCircularReference(db, path) || path.empty()) return false;
    const SimObject* first = db->GetObject(path.front());
    if (first == nullptr) return false;
    std::vector<px::GlobalID> chain;
    chain.reserve(path.size());
    for (const int id : path) {
        const SimObject* object = db->GetObject(id);
        chain.push_back(object != nullptr ? object->GetGlobalID() : px::GlobalID());
    }
    out = ReferenceAttributeIssue::MakeCircularReference(chain, first);
    return true;
}

bool CircularlyReferenceable::IsCircular(const CircularlyReferenceable& value, const std::shared_ptr<ObjectDB>& db) {
    std::shared_ptr<Issue> dropped;
    return CheckCircularReferences(value, db, dropped);
}

bool CircularlyReferenceable::ClosesCycle(const std::vector<int>& path) {
    if (path.empty()) return false;
    return std::find(path.begin(), path.end() - 1, path.back()) != path.end() - 1;
}
