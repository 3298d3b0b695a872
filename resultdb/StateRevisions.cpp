#include "resultdb/StateRevisions.h"

#include "attributes/constants/ResultDbNames.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/ByteStream.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace t = table;
namespace c = column;
namespace p = param;

// StateRevision --------------------------------------------------------------

std::string StateRevision::GetName() const { return "StateRevision"; }

void StateRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    const std::string subject(GetSubjectColumn());
    const std::string state(GetStateColumn());
    sql::PrepareOne(connection, statements,
                    sql::InsertText(RTreeTableName(GetTableName()),
                                    {subject, DummyColumnName(subject), c::kFirstFrame, c::kLastFrame, state,
                                     DummyColumnName(state)},
                                    {p::kObjectID, p::kObjectID, p::kFirstFrame, p::kLastFrame, p::kStateValue,
                                     p::kStateValue}));
}

void StateRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindReal(*s, p::kObjectID, subjectID);
    sql::BindReal(*s, p::kFirstFrame, firstFrame);
    sql::BindReal(*s, p::kLastFrame, lastFrame);
    sql::BindReal(*s, p::kStateValue, stateValue);
}

void StateRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(subjectID);
    stream.WriteInt32(firstFrame);
    stream.WriteInt32(lastFrame);
    stream.WriteDouble(stateValue);
}

void StateRevision::Read(InputByteStream& stream) {
    std::int32_t subject = -1;
    std::int32_t first = -1;
    std::int32_t last = -1;
    double value = 0.0;
    stream.ReadInt32(subject);
    stream.ReadInt32(first);
    stream.ReadInt32(last);
    stream.ReadDouble(value);
    if (stream.Failed()) {
        subjectID = firstFrame = lastFrame = -1;
        stateValue = GetEmptyValue();
        return;
    }
    subjectID = subject;
    firstFrame = first;
    lastFrame = last;
    stateValue = value;
}

void StateRevision::CreateStateTable(db::Connection& connection, std::string_view table, std::string_view subject,
                                     std::string_view state) {
    const std::string rtree = RTreeTableName(table);
    const std::string s(subject);
    const std::string v(state);
    const std::string frames = std::string(c::kFirstFrame) + ", " + std::string(c::kLastFrame) + ", ";
    connection.Execute("CREATE VIRTUAL TABLE " + rtree + " USING rtree (" + std::string(c::kUniqueID) + ", " + s +
                       ", " + DummyColumnName(s) + ", " + frames + v + ", " + DummyColumnName(v) + ");");
    connection.Execute("CREATE VIEW " + std::string(table) + " AS SELECT " + s + ", " + frames + v + " FROM " + rtree +
                       ";");
}

bool StateRevision::CopyStateTable(db::Connection& connection, std::string_view table, const std::string& schema) {
    if (!sql::IsPlainIdentifier(schema)) return false;
    const std::string rtree = RTreeTableName(table);
    return connection.Execute("INSERT OR REPLACE INTO " + rtree + " SELECT * FROM " + schema + "." + rtree + " ;");
}

std::string AgentStateRevision::GetName() const { return "AgentStateRevision"; }
std::string_view AgentStateRevision::GetSubjectColumn() const { return c::kAgentID; }
std::string ObjectStateRevision::GetName() const { return "ObjectStateRevision"; }
std::string_view ObjectStateRevision::GetSubjectColumn() const { return c::kObjectID; }

// The concrete state rows ----------------------------------------------------

#define PX_STATE_ROW(Class, Table, Subject, State, Empty)                                             \
    std::string Class::GetName() const { return #Class; }                                              \
    std::string_view Class::GetTableName() const { return Table; }                                     \
    std::string_view Class::GetStateColumn() const { return State; }                                   \
    double Class::GetEmptyValue() const { return Empty; }                                              \
    void Class::CreateTable(db::Connection& connection) { CreateStateTable(connection, Table, Subject, State); }

PX_STATE_ROW(ActivityStateRevision, t::kActivityStates, c::kAgentID, c::kActivityState, 0.0)
PX_STATE_ROW(CurrentFloorRevision, t::kCurrentFloorStates, c::kAgentID, c::kCurrentFloor, -1.0)
PX_STATE_ROW(CurrentNetworkRevision, t::kCurrentNetworkStates, c::kAgentID, c::kCurrentNetwork, 0.0)
PX_STATE_ROW(TargetActorRevision, t::kTargetActorStates, c::kAgentID, c::kTargetActorID, 0.0)
PX_STATE_ROW(TokenRevision, t::kTokenPossessions, c::kAgentID, c::kTokenID, -1.0)
PX_STATE_ROW(WaypointRevision, t::kWaypointTimes, c::kAgentID, c::kTargetActorID, 0.0)
PX_STATE_ROW(ElevatorStopRevision, t::kElevatorStops, c::kObjectID, c::kElevatorStop, -1.0)
PX_STATE_ROW(EventStateRevision, t::kEventStates, c::kObjectID, c::kEventState, -1.0)
PX_STATE_ROW(TallyValueRevision, t::kTallyValues, c::kObjectID, c::kValue, -1.0)

#undef PX_STATE_ROW

bool CurrentFloorRevision::CopyFrameRange(db::Connection& connection, const std::string& schema, int first,
                                          int last) {
    if (!sql::IsPlainIdentifier(schema)) return false;
    const std::string rtree = RTreeTableName(t::kCurrentFloorStates);
    return connection.Execute("INSERT OR REPLACE INTO " + rtree + " SELECT * FROM " + schema + "." + rtree +
                              " WHERE ( " + std::to_string(first) + " <= " + std::string(c::kLastFrame) + " AND " +
                              std::to_string(last) + " >= " + std::string(c::kFirstFrame) + " ) ;");
}

bool ElevatorStopRevision::CopyTable(db::Connection& connection, const std::string& schema) {
    return CopyStateTable(connection, t::kElevatorStops, schema);
}

bool TallyValueRevision::CopyTable(db::Connection& connection, const std::string& schema) {
    return CopyStateTable(connection, t::kTallyValues, schema);
}

// Gates ----------------------------------------------------------------------

std::string GateStateRevision::GetName() const { return "GateStateRevision"; }
std::string_view GateStateRevision::GetStateColumn() const { return c::kGateState; }

std::string BallGateStateRevision::GetName() const { return "BallGateStateRevision"; }
std::string_view BallGateStateRevision::GetTableName() const { return t::kBallGateStates; }
void BallGateStateRevision::CreateTable(db::Connection& connection) {
    CreateStateTable(connection, t::kBallGateStates, c::kObjectID, c::kGateState);
}
bool BallGateStateRevision::CopyTable(db::Connection& connection, const std::string& schema) {
    return CopyStateTable(connection, t::kBallGateStates, schema);
}

std::string BoxGateStateRevision::GetName() const { return "BoxGateStateRevision"; }
std::string_view BoxGateStateRevision::GetTableName() const { return t::kBoxGateStates; }
void BoxGateStateRevision::CreateTable(db::Connection& connection) {
    CreateStateTable(connection, t::kBoxGateStates, c::kObjectID, c::kGateState);
}
bool BoxGateStateRevision::CopyTable(db::Connection& connection, const std::string& schema) {
    return CopyStateTable(connection, t::kBoxGateStates, schema);
}

}  // namespace resultdb
