#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "resultdb/DatabaseRevision.h"

namespace resultdb {

// One closed interval of a state table: a subject (agent or object) held a
// value from FirstFrame to LastFrame, both inclusive. Every state table is an
// R*Tree "<table>RTree" with a view "<table>" over it, and every state row is
// written through ":ObjectID", ":FirstFrame", ":LastFrame" and ":StateValue".
class StateRevision : public DatabaseRevision {
public:
    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    // All four values as doubles.
    void BindParameters(StatementList& statements) const override;
    // Subject, first, last (int32 each), value (double): 20 bytes.
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;

    // The view's name; the R-tree's is this followed by "RTree".
    virtual std::string_view GetTableName() const = 0;
    virtual std::string_view GetSubjectColumn() const = 0;
    virtual std::string_view GetStateColumn() const = 0;

    // Creates the R-tree and the view of a state table; results ignored.
    static void CreateStateTable(db::Connection& connection, std::string_view table, std::string_view subject,
                                 std::string_view state);
    // Copies every row of schema's R-tree into this database's. False when
    // the copy fails or schema is not a plain identifier (then nothing runs).
    static bool CopyStateTable(db::Connection& connection, std::string_view table, const std::string& schema);

    std::int32_t subjectID = -1;
    std::int32_t firstFrame = -1;
    std::int32_t lastFrame = -1;
    double stateValue = 0.0;

protected:
    StateRevision() = default;
    StateRevision(std::int32_t subject, std::int32_t first, std::int32_t last, double value)
        : subjectID(subject), firstFrame(first), lastFrame(last), stateValue(value) {}

    // The value the class's empty row holds.
    virtual double GetEmptyValue() const { return 0.0; }
};

class AgentStateRevision : public StateRevision {
public:
    std::string GetName() const override;
    std::string_view GetSubjectColumn() const override;

protected:
    using StateRevision::StateRevision;
};

class ObjectStateRevision : public StateRevision {
public:
    std::string GetName() const override;
    std::string_view GetSubjectColumn() const override;

protected:
    using StateRevision::StateRevision;
};

// Declares a concrete state row: its name, table, state column and the value
// of its empty row (the constructors are written out below each use).
#define PX_STATE_ROW_MEMBERS(Class)                                   \
public:                                                               \
    std::string GetName() const override;                             \
    std::string_view GetTableName() const override;                   \
    std::string_view GetStateColumn() const override;                 \
    static void CreateTable(db::Connection& connection);              \
                                                                      \
protected:                                                            \
    double GetEmptyValue() const override;                            \
                                                                      \
public:

class ActivityStateRevision : public AgentStateRevision {
    PX_STATE_ROW_MEMBERS(ActivityStateRevision)
    ActivityStateRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}
    ActivityStateRevision(std::int32_t agent, std::int32_t first, std::int32_t last, double state)
        : AgentStateRevision(agent, first, last, state) {}
};

class CurrentFloorRevision : public AgentStateRevision {
    PX_STATE_ROW_MEMBERS(CurrentFloorRevision)
    CurrentFloorRevision() : AgentStateRevision(-1, -1, -1, -1.0) {}
    CurrentFloorRevision(std::int32_t agent, std::int32_t first, std::int32_t last, double floor)
        : AgentStateRevision(agent, first, last, floor) {}
    // Copies the intervals of schema that overlap frames first..last, whole.
    static bool CopyFrameRange(db::Connection& connection, const std::string& schema, int first, int last);
};

class CurrentNetworkRevision : public AgentStateRevision {
    PX_STATE_ROW_MEMBERS(CurrentNetworkRevision)
    CurrentNetworkRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}
    CurrentNetworkRevision(std::int32_t agent, std::int32_t first, std::int32_t last, double network)
        : AgentStateRevision(agent, first, last, network) {}
};

class TargetActorRevision : public AgentStateRevision {
    PX_STATE_ROW_MEMBERS(TargetActorRevision)
    TargetActorRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}
    TargetActorRevision(std::int32_t agent, std::int32_t first, std::int32_t last, double actor)
        : AgentStateRevision(agent, first, last, actor) {}
};

class TokenRevision : public AgentStateRevision {
    PX_STATE_ROW_MEMBERS(TokenRevision)
    TokenRevision() : AgentStateRevision(-1, -1, -1, -1.0) {}
    TokenRevision(std::int32_t agent, std::int32_t first, std::int32_t last, double token)
        : AgentStateRevision(agent, first, last, token) {}
};

class WaypointRevision : public AgentStateRevision {
    PX_STATE_ROW_MEMBERS(WaypointRevision)
    WaypointRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}
    WaypointRevision(std::int32_t agent, std::int32_t first, std::int32_t last, double actor)
        : AgentStateRevision(agent, first, last, actor) {}
};

class ElevatorStopRevision : public ObjectStateRevision {
    PX_STATE_ROW_MEMBERS(ElevatorStopRevision)
    ElevatorStopRevision() : ObjectStateRevision(-1, -1, -1, -1.0) {}
    ElevatorStopRevision(std::int32_t object, std::int32_t first, std::int32_t last, std::int32_t stop)
        : ObjectStateRevision(object, first, last, stop) {}
    static bool CopyTable(db::Connection& connection, const std::string& schema);
};

class EventStateRevision : public ObjectStateRevision {
    PX_STATE_ROW_MEMBERS(EventStateRevision)
    EventStateRevision() : ObjectStateRevision(-1, -1, -1, -1.0) {}
    EventStateRevision(std::int32_t object, std::int32_t first, std::int32_t last, std::int32_t state)
        : ObjectStateRevision(object, first, last, state) {}
};

class TallyValueRevision : public ObjectStateRevision {
    PX_STATE_ROW_MEMBERS(TallyValueRevision)
    TallyValueRevision() : ObjectStateRevision(-1, -1, -1, -1.0) {}
    TallyValueRevision(std::int32_t object, std::int32_t first, std::int32_t last, double value)
        : ObjectStateRevision(object, first, last, value) {}
    static bool CopyTable(db::Connection& connection, const std::string& schema);
};

#undef PX_STATE_ROW_MEMBERS

// A gate's state; the table belongs to the kind of gate.
class GateStateRevision : public ObjectStateRevision {
public:
    GateStateRevision() : ObjectStateRevision(-1, -1, -1, 0.0) {}
    GateStateRevision(std::int32_t object, std::int32_t first, std::int32_t last, std::int32_t state)
        : ObjectStateRevision(object, first, last, state) {}
    std::string GetName() const override;
    std::string_view GetStateColumn() const override;
};

class BallGateStateRevision : public GateStateRevision {
public:
    using GateStateRevision::GateStateRevision;
    std::string GetName() const override;
    std::string_view GetTableName() const override;
    static void CreateTable(db::Connection& connection);
    static bool CopyTable(db::Connection& connection, const std::string& schema);
};

class BoxGateStateRevision : public GateStateRevision {
public:
    using GateStateRevision::GateStateRevision;
    std::string GetName() const override;
    std::string_view GetTableName() const override;
    static void CreateTable(db::Connection& connection);
    static bool CopyTable(db::Connection& connection, const std::string& schema);
};

}  // namespace resultdb
