// The typed look-ups, lists and gathering over the object store's per-type
// tables. Only reads.

#include "model/GroupObject.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <utility>

namespace {

constexpr double kNegligibleWeight = 1e-7;

bool Passes(const ObjectFilter* filter, const SimObject* object) {
    return filter == nullptr || filter->Includes(object);
}

// A weight that takes part: finite and not negligible.
bool Counts(double weight) { return std::isfinite(weight) && std::fabs(weight) >= kNegligibleWeight; }

}  // namespace

SimObject* ObjectDB::FindInTable(int row, int id) const {
    if (id < 0 && row != ObjectTableRows::AllObjects) return nullptr;
    if (row == ObjectTableRows::AllObjects) {
        const auto found = objects_.find(id);
        return found != objects_.end() ? found->second.object_ : nullptr;
    }
    const ObjectTable& table = GetTable(row);
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

std::vector<SimObject*> ObjectDB::TableObjects(int row) const {
    std::vector<SimObject*> objects;
    if (row == ObjectTableRows::AllObjects) {
        std::vector<int> ids;
        AppendTableIDs(row, ids);
        objects.reserve(ids.size());
        for (const int id : ids) objects.push_back(FindInTable(row, id));
        return objects;
    }
    const ObjectTable& table = GetTable(row);
    objects.reserve(table.size());
    for (const auto& [id, object] : table) objects.push_back(object);
    return objects;
}

std::vector<SimObject*> ObjectDB::ObjectsOfType(int row, int type, int subtype) const {
    std::vector<int> ids;
    GetObjectIDs(type, subtype, ids);
    std::vector<SimObject*> objects;
    objects.reserve(ids.size());
    for (const int id : ids) {
        if (SimObject* object = FindInTable(row, id)) objects.push_back(object);
    }
    return objects;
}

int ObjectDB::GatherFromGroup(int row, const SimObject* object, std::vector<SimObject*>& out,
                              const ObjectFilter* filter) const {
    const GroupObject* group = object != nullptr ? object->AsGroupObject() : nullptr;
    if (group == nullptr || !Passes(filter, group)) return 0;
    int count = 0;
    group->ForEachMember([this, row, filter, &out, &count](SimObject* member) {
        SimObject* entry = FindInTable(row, member->GetID());
        if (entry == nullptr || !Passes(filter, member)) return;
        out.push_back(entry);
        ++count;
    });
    return count;
}

int ObjectDB::GatherFromObjectOrGroup(int row, const SimObject* object, std::vector<SimObject*>& out,
                                      const ObjectFilter* filter) const {
    if (object == nullptr) return 0;
    if (object->AsGroupObject() != nullptr) return GatherFromGroup(row, object, out, filter);
    // The filter does not apply to a plain object.
    SimObject* entry = FindInTable(row, object->GetID());
    if (entry == nullptr) return 0;
    out.push_back(entry);
    return 1;
}

int ObjectDB::GatherFromObjectsOrGroups(int row, const std::vector<px::GlobalID>& ids, std::vector<SimObject*>& out,
                                        const ObjectFilter* filter) const {
    std::vector<SimObject*> gathered;
    for (const px::GlobalID& id : ids) {
        GatherFromObjectOrGroup(row, FindInTable(ObjectTableRows::AllObjects, GetObjectID(id)), gathered, filter);
    }
    std::unordered_set<int> seen;
    for (SimObject* object : gathered) {
        if (seen.insert(object->GetID()).second) out.push_back(object);
    }
    return static_cast<int>(seen.size());
}

int ObjectDB::GatherWeighted(int row, const std::vector<px::GlobalID>& ids, const std::vector<double>& weights,
                             std::vector<SimObject*>& out, std::vector<double>& outWeights,
                             const ObjectFilter* filter) const {
    struct Kept {
        double weight;
        std::vector<std::pair<SimObject*, double>> members;
    };
    const std::size_t n = std::min(ids.size(), weights.size());
    std::vector<Kept> kept;
    for (std::size_t i = 0; i < n; ++i) {
        const double weight = weights[i];
        if (!Counts(weight)) continue;
        const int id = GetObjectID(ids[i]);
        const SimObject* listed = FindInTable(ObjectTableRows::GroupObject, id);
        const GroupObject* group = listed != nullptr ? listed->AsGroupObject() : nullptr;
        if (group != nullptr && Passes(filter, group)) {
            std::vector<std::pair<SimObject*, double>> members;
            double sum = 0.0;
            group->ForEachWeightedMember([this, row, filter, &members, &sum](SimObject* member, double share) {
                    SimObject* entry = FindInTable(row, member->GetID());
                    if (entry == nullptr || !Passes(filter, member)) return;
                    // A share that is not a number counts as none.
                    if (!std::isfinite(share)) share = 0.0;
                    members.emplace_back(entry, share);
                    sum += share;
                });
            if (!members.empty() && std::fabs(sum) > kNegligibleWeight) {
                for (auto& member : members) member.second /= sum;
                kept.push_back({weight, std::move(members)});
            }
            continue;
        }
        SimObject* entry = FindInTable(row, id);
        if (entry != nullptr && Passes(filter, entry)) kept.push_back({weight, {{entry, 1.0}}});
    }
    double total = 0.0;
    for (const Kept& entry : kept) total += entry.weight;
    if (kept.empty() || !(std::fabs(total) >= kNegligibleWeight)) return 0;
    int count = 0;
    for (const Kept& entry : kept) {
        for (const auto& [object, share] : entry.members) {
            out.push_back(object);
            outWeights.push_back(entry.weight / total * share);
            ++count;
        }
    }
    return count;
}

void ObjectDB::AppendGlobalIDs(const std::vector<SimObject*>& objects, std::vector<px::GlobalID>& out) {
    out.reserve(out.size() + objects.size());
    for (const SimObject* object : objects) out.push_back(object->GetGlobalID());
}

const std::string& ObjectDB::GetObjectName(const px::GlobalID& id) const {
    static const std::string empty;
    const SimObject* object = FindInTable(ObjectTableRows::AllObjects, GetObjectID(id));
    return object != nullptr ? object->GetName() : empty;
}
