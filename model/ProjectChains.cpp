#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "model/Dispatch.h"
#include "model/ObjectDB.h"
#include "model/Project.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/ServerAttr.h"
#include "model/issues/ProcessChainIssue.h"

#include <unordered_set>
#include <vector>

namespace {

// The dispatch of the store's dispatch table that a server attribute names.
const Dispatch* NamedDispatch(const ObjectDB& db, const ServerActor& server, int attributeId) {
    const px::GlobalID& id = server.GetAttributeData(attributeId).GetGlobalIDRef();
    if (!id.IsValid()) return nullptr;
    return db.GetObject<Dispatch>(db.GetObjectID(id));
}

}  // namespace

bool Project::CheckProcessChains(IssueSet& issues) {
    const ObjectDB* db = GetObjectDB();
    if (db == nullptr) return true;
    std::unordered_set<const ServerActor*> unreached;
    std::vector<const ServerActor*> frontier;
    const auto servers = db->GetTable<ServerActor>();
    for (auto it = servers.begin(); it != servers.end(); ++it) unreached.insert(*it);
    for (auto it = servers.begin(); it != servers.end(); ++it) {
        const ServerActor* server = *it;
        const Dispatch* feeding = NamedDispatch(*db, *server, ServerAttr::SourceDispatch::kAttributeID);
        if (feeding == nullptr || feeding->GetSources().empty()) {
            frontier.push_back(server);
            unreached.erase(server);
        }
    }
    while (!frontier.empty()) {
        const ServerActor* server = frontier.back();
        frontier.pop_back();
        const Dispatch* fed = NamedDispatch(*db, *server, ServerAttr::SinkDispatch::kAttributeID);
        if (fed == nullptr) continue;
        for (const px::GlobalID& id : fed->GetSinks()) {
            const ServerActor* sink = db->GetObject<ServerActor>(db->GetObjectID(id));
            if (sink != nullptr && unreached.erase(sink) > 0) frontier.push_back(sink);
        }
    }
    if (unreached.empty()) return true;
    std::vector<px::GlobalID> ids;
    ids.reserve(unreached.size());
    for (const ServerActor* server : unreached) ids.push_back(server->GetGlobalID());
    issues.AddIssue(ProcessChainIssue::MakeClosedLoop(ids));
    return false;
}
