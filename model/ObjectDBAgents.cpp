#include "model/ObjectDB.h"

#include "engine/agents/Agent.h"

std::int64_t ObjectDB::AppendAgents(std::vector<Agent*>& agents) const {
    const ObjectTable& table = GetTable(ObjectTableRows::Agent);
    if (table.empty()) return 0;
    std::size_t at = agents.size();
    agents.resize(at + table.size());
    // The agent table files nothing but agents.
    for (const auto& entry : table) agents[at++] = static_cast<Agent*>(entry.second);
    return static_cast<std::int64_t>(table.size());
}
