#pragma once

// Walks of the project over one per-type table, or over every object of the
// store (ObjectTableRows::AllObjects), in ascending id order. The ids are
// taken before the walk and each object is looked up again when its turn
// comes, so the visited objects may add or delete others as they go.

#include "model/ObjectDB.h"
#include "model/ObjectTables.h"

#include <vector>

namespace projectwalk {

inline std::vector<int> TableIDs(const ObjectDB& db, int row) {
    std::vector<int> ids;
    if (row == ObjectTableRows::AllObjects) {
        db.GetObjectIDs<SimObject>(ids);
    } else {
        for (const auto& entry : db.GetTable(row)) ids.push_back(entry.first);
    }
    return ids;
}

inline SimObject* FindInRow(const ObjectDB& db, int row, int id) {
    if (row == ObjectTableRows::AllObjects) return db.GetObject<SimObject>(id);
    const ObjectDB::ObjectTable& table = db.GetTable(row);
    const auto found = table.find(id);
    return found != table.end() ? found->second : nullptr;
}

template <class Function>
void ForEachInRow(const ObjectDB& db, int row, Function&& function) {
    for (const int id : TableIDs(db, row)) {
        if (SimObject* object = FindInRow(db, row, id)) function(object);
    }
}

}  // namespace projectwalk
