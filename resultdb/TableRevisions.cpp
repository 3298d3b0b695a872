#include "resultdb/TableRevisions.h"

#include <initializer_list>
#include <string_view>
#include <utility>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace {

namespace t = table;
namespace c = column;
namespace p = param;
namespace k = property;

struct Column {
    std::string_view name;
    const char* type;
};

// "CREATE TABLE T (a TYPE, b TYPE);"
std::string CreateText(std::string_view table, std::initializer_list<Column> columns) {
    std::string text = "CREATE TABLE " + std::string(table) + " (";
    bool first = true;
    for (const Column& column : columns) {
        if (!first) text += ", ";
        text += std::string(column.name) + " " + column.type;
        first = false;
    }
    return text + ");";
}

// "CREATE INDEX name ON T (a, b);"
std::string IndexText(const std::string& name, std::string_view table, std::initializer_list<std::string_view> on) {
    std::string text = "CREATE INDEX " + name + " ON " + std::string(table) + " (";
    bool first = true;
    for (const std::string_view column : on) {
        if (!first) text += ", ";
        text += column;
        first = false;
    }
    return text + ");";
}

std::string Str(std::string_view text) { return std::string(text); }

template <class Row>
void Keep(Row& row, Row&& read, const InputByteStream& stream) {
    row = stream.Failed() ? Row() : std::move(read);
}

// The property writers' bracket on the one statement.
template <class BindValue>
void WriteProperty(StatementList& statements, const std::string& key, BindValue bindValue) {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr || !s->Begin()) return;
    sql::BindText(*s, p::kKey, key);
    bindValue(*s, Str(p::kValue));
    s->Execute();
    s->End();
}

}  // namespace

// PerformanceRevision --------------------------------------------------------

PerformanceRevision::PerformanceRevision(std::int32_t component, std::int32_t first, std::int32_t last,
                                         double time, std::int32_t operations, bool threaded)
    : componentID(component),
      firstFrame(first),
      lastFrame(last),
      duration(time),
      operationCount(operations),
      isThreaded(threaded) {}

std::string PerformanceRevision::GetName() const { return "PerformanceRevision"; }

void PerformanceRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kPerformance,
                                    {c::kComponentID, c::kFirstFrame, c::kLastFrame, c::kDuration, c::kOperationCount,
                                     c::kIsThreaded},
                                    {p::kComponentID, p::kFirstFrame, p::kLastFrame, p::kDuration, p::kOperationCount,
                                     p::kIsThreaded}));
}

void PerformanceRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kComponentID, componentID);
    sql::BindInt(*s, p::kFirstFrame, firstFrame);
    sql::BindInt(*s, p::kLastFrame, lastFrame);
    sql::BindReal(*s, p::kDuration, duration);
    sql::BindInt(*s, p::kOperationCount, operationCount);
    sql::BindInt(*s, p::kIsThreaded, isThreaded ? 1 : 0);
}

void PerformanceRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(componentID);
    stream.WriteInt32(firstFrame);
    stream.WriteInt32(lastFrame);
    stream.WriteDouble(duration);
    stream.WriteInt32(operationCount);
    stream.WriteBool(isThreaded);
}

void PerformanceRevision::Read(InputByteStream& stream) {
    PerformanceRevision read;
    stream.ReadInt32(read.componentID);
    stream.ReadInt32(read.firstFrame);
    stream.ReadInt32(read.lastFrame);
    stream.ReadDouble(read.duration);
    stream.ReadInt32(read.operationCount);
    stream.ReadBool(read.isThreaded);
    Keep(*this, std::move(read), stream);
}

void PerformanceRevision::CreateTable(db::Connection& connection) {
    connection.Execute(CreateText(t::kPerformance, {{c::kComponentID, "INTEGER"},
                                                    {c::kFirstFrame, "INTEGER"},
                                                    {c::kLastFrame, "INTEGER"},
                                                    {c::kDuration, "REAL"},
                                                    {c::kOperationCount, "INTEGER"},
                                                    {c::kIsThreaded, "INTEGER"}}) +
                       IndexText(Str(c::kComponentID) + Str(t::kPerformance) + "TableIndex", t::kPerformance,
                                 {c::kComponentID}) +
                       IndexText("Frame" + Str(t::kPerformance) + "TableIndex", t::kPerformance,
                                 {c::kFirstFrame, c::kLastFrame}));
}

// PopulationRevision ---------------------------------------------------------

PopulationRevision::PopulationRevision(std::int32_t frame, std::int32_t count, double density, double time)
    : frameNumber(frame), populationCount(count), averageDensity(density), duration(time) {}

std::string PopulationRevision::GetName() const { return "PopulationRevision"; }

void PopulationRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kPopulation, {c::kFrameNumber, c::kDuration, c::kPopulationCount, c::kAverageDensity},
                                    {p::kFrameNumber, p::kDuration, p::kPopulationCount, p::kAverageDensity}));
}

void PopulationRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kFrameNumber, frameNumber);
    sql::BindReal(*s, p::kDuration, duration);
    sql::BindInt(*s, p::kPopulationCount, populationCount);
    sql::BindReal(*s, p::kAverageDensity, averageDensity);
}

void PopulationRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(frameNumber);
    stream.WriteInt32(populationCount);
    stream.WriteDouble(averageDensity);
    stream.WriteDouble(duration);
}

void PopulationRevision::Read(InputByteStream& stream) {
    PopulationRevision read;
    stream.ReadInt32(read.frameNumber);
    stream.ReadInt32(read.populationCount);
    stream.ReadDouble(read.averageDensity);
    stream.ReadDouble(read.duration);
    Keep(*this, std::move(read), stream);
}

void PopulationRevision::CreateTable(db::Connection& connection) {
    connection.Execute(CreateText(t::kPopulation, {{c::kFrameNumber, "INTEGER"},
                                                   {c::kDuration, "REAL"},
                                                   {c::kPopulationCount, "INTEGER"},
                                                   {c::kAverageDensity, "REAL"}}) +
                       IndexText(Str(c::kFrameNumber) + Str(t::kPopulation) + "TableIndex", t::kPopulation,
                                 {c::kFrameNumber}));
}

// SimObjectDataRevision ------------------------------------------------------

SimObjectDataRevision::SimObjectDataRevision(std::string id, std::int32_t object, std::string name,
                                             std::int32_t type, std::int32_t subType)
    : objectID(object), globalID(std::move(id)), objectName(std::move(name)), objectType(type), objectSubType(subType) {}

std::string SimObjectDataRevision::GetName() const { return "SimObjectDataRevision"; }

void SimObjectDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kObjectDB,
                                    {c::kGlobalID, c::kObjectID, c::kObjectName, c::kObjectType, c::kObjectSubType},
                                    {p::kGlobalID, p::kObjectID, p::kObjectName, p::kObjectType, p::kObjectSubType}));
}

void SimObjectDataRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindText(*s, p::kGlobalID, globalID);
    sql::BindInt(*s, p::kObjectID, objectID);
    sql::BindText(*s, p::kObjectName, objectName);
    sql::BindInt(*s, p::kObjectType, objectType);
    sql::BindInt(*s, p::kObjectSubType, objectSubType);
}

void SimObjectDataRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(objectID);
    stream.WriteText(globalID);
    stream.WriteText(objectName);
    stream.WriteInt32(objectType);
    stream.WriteInt32(objectSubType);
}

void SimObjectDataRevision::Read(InputByteStream& stream) {
    SimObjectDataRevision read;
    stream.ReadInt32(read.objectID);
    stream.ReadText(read.globalID);
    stream.ReadText(read.objectName);
    stream.ReadInt32(read.objectType);
    stream.ReadInt32(read.objectSubType);
    Keep(*this, std::move(read), stream);
}

void SimObjectDataRevision::CreateTable(db::Connection& connection) {
    const std::string table(t::kObjectDB);
    connection.Execute(CreateText(t::kObjectDB, {{c::kGlobalID, "TEXT PRIMARY KEY"},
                                                 {c::kObjectID, "INTEGER"},
                                                 {c::kObjectName, "TEXT"},
                                                 {c::kObjectType, "INTEGER"},
                                                 {c::kObjectSubType, "INTEGER"}}) +
                       IndexText(table + Str(c::kObjectID) + "Index", t::kObjectDB, {c::kObjectID}) +
                       IndexText(table + "Object" + Str(c::kGlobalID) + "Index", t::kObjectDB, {c::kGlobalID}) +
                       IndexText(table + Str(c::kObjectName) + "Index", t::kObjectDB, {c::kObjectName}) +
                       IndexText(table + Str(c::kObjectType) + "Index", t::kObjectDB, {c::kObjectType}) +
                       IndexText(table + Str(c::kObjectSubType) + "Index", t::kObjectDB, {c::kObjectSubType}));
}

// TimetableAgentRevision -----------------------------------------------------

TimetableAgentRevision::TimetableAgentRevision(std::int32_t creator, std::int32_t from, std::int32_t to)
    : creatorID(creator), fromReferenceEventTokenID(from), toReferenceEventTokenID(to) {}

TimetableAgentRevision::TimetableAgentRevision(std::int32_t creator, std::int32_t agent, std::int32_t from,
                                               std::int32_t to)
    : AgentRevision(agent), creatorID(creator), fromReferenceEventTokenID(from), toReferenceEventTokenID(to) {}

std::string TimetableAgentRevision::GetName() const { return "TimetableAgentRevision"; }

void TimetableAgentRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kTimetableAgents,
                                    {c::kCreatorID, c::kAgentID, c::kFromReferenceEventTokenID,
                                     c::kToReferenceEventTokenID},
                                    {p::kCreatorID, p::kAgentID, p::kFromReferenceEventTokenID,
                                     p::kToReferenceEventTokenID}));
}

void TimetableAgentRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kCreatorID, creatorID);
    sql::BindInt(*s, p::kAgentID, agentID);
    sql::BindInt(*s, p::kFromReferenceEventTokenID, fromReferenceEventTokenID);
    sql::BindInt(*s, p::kToReferenceEventTokenID, toReferenceEventTokenID);
}

void TimetableAgentRevision::Write(OutputByteStream& stream) const {
    AgentRevision::Write(stream);
    stream.WriteInt32(creatorID);
    stream.WriteInt32(fromReferenceEventTokenID);
    stream.WriteInt32(toReferenceEventTokenID);
}

void TimetableAgentRevision::Read(InputByteStream& stream) {
    TimetableAgentRevision read;
    read.AgentRevision::Read(stream);
    stream.ReadInt32(read.creatorID);
    stream.ReadInt32(read.fromReferenceEventTokenID);
    stream.ReadInt32(read.toReferenceEventTokenID);
    Keep(*this, std::move(read), stream);
}

void TimetableAgentRevision::CreateTable(db::Connection& connection) {
    const std::string table(t::kTimetableAgents);
    connection.Execute(CreateText(t::kTimetableAgents, {{c::kCreatorID, "INTEGER"},
                                                        {c::kAgentID, "INTEGER"},
                                                        {c::kFromReferenceEventTokenID, "INTEGER"},
                                                        {c::kToReferenceEventTokenID, "INTEGER"}}) +
                       IndexText(table + Str(c::kAgentID) + "Index", t::kTimetableAgents, {c::kAgentID}) +
                       IndexText(table + Str(c::kCreatorID) + "Index", t::kTimetableAgents, {c::kCreatorID}));
}

// VehicleEventRevision -------------------------------------------------------

VehicleEventRevision::VehicleEventRevision(std::int32_t object, std::int32_t first, std::int32_t last,
                                           std::int32_t population, std::int32_t capacity)
    : objectID(object), firstFrame(first), lastFrame(last), populationCount(population), availableCapacity(capacity) {}

std::string VehicleEventRevision::GetName() const { return "VehicleEventRevision"; }

void VehicleEventRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    // The blanks inside both parentheses are part of the stored text.
    sql::PrepareOne(connection, statements,
                    "INSERT INTO " + Str(t::kVehicleEvents) + " ( " + Str(c::kObjectID) + ", " + Str(c::kFirstFrame) +
                        ", " + Str(c::kLastFrame) + ", " + Str(c::kPopulationCount) + ", " +
                        Str(c::kAvailableCapacity) + ") VALUES ( " + Str(p::kObjectID) + ", " + Str(p::kFirstFrame) +
                        ", " + Str(p::kLastFrame) + ", " + Str(p::kPopulationCount) + ", " +
                        Str(p::kAvailableCapacity) + " );");
}

void VehicleEventRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kObjectID, objectID);
    sql::BindInt(*s, p::kFirstFrame, firstFrame);
    sql::BindInt(*s, p::kLastFrame, lastFrame);
    sql::BindInt(*s, p::kPopulationCount, populationCount);
    sql::BindInt(*s, p::kAvailableCapacity, availableCapacity);
}

void VehicleEventRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(objectID);
    stream.WriteInt32(firstFrame);
    stream.WriteInt32(lastFrame);
    stream.WriteInt32(populationCount);
    stream.WriteInt32(availableCapacity);
}

void VehicleEventRevision::Read(InputByteStream& stream) {
    VehicleEventRevision read;
    stream.ReadInt32(read.objectID);
    stream.ReadInt32(read.firstFrame);
    stream.ReadInt32(read.lastFrame);
    stream.ReadInt32(read.populationCount);
    stream.ReadInt32(read.availableCapacity);
    Keep(*this, std::move(read), stream);
}

void VehicleEventRevision::CreateTable(db::Connection& connection) {
    connection.Execute("CREATE TABLE " + Str(t::kVehicleEvents) + " ( " + Str(c::kObjectID) + " INTEGER, " +
                       Str(c::kFirstFrame) + " INTEGER, " + Str(c::kLastFrame) + " INTEGER, " +
                       Str(c::kPopulationCount) + " INTEGER, " + Str(c::kAvailableCapacity) + " INTEGER );");
}

// ProjectPropertiesRevision --------------------------------------------------

std::string ProjectPropertiesRevision::GetName() const { return "ProjectPropertiesRevision"; }

void ProjectPropertiesRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    "INSERT OR REPLACE INTO " + Str(t::kPXProperties) + " (" + Str(c::kKey) + ", " + Str(c::kValue) +
                        ") VALUES (" + Str(p::kKey) + ", " + Str(p::kValue) + ");");
}

void ProjectPropertiesRevision::CreateTable(db::Connection& connection) {
    connection.Execute(CreateText(t::kPXProperties, {{c::kKey, "TEXT PRIMARY KEY"}, {c::kValue, "TEXT"}}));
}

void ProjectPropertiesRevision::WriteTextProperty(StatementList& statements, const std::string& key,
                                                  const std::string& text) {
    WriteProperty(statements, key, [&](db::Statement& s, const std::string& name) { s.BindText(name, text); });
}

void ProjectPropertiesRevision::WriteBytesProperty(StatementList& statements, const std::string& key,
                                                   const Bytes& bytes) {
    WriteProperty(statements, key, [&](db::Statement& s, const std::string& name) {
        if (bytes.empty()) {
            s.BindNull(name);
        } else {
            s.BindBlob(name, bytes);
        }
    });
}

void ProjectPropertiesRevision::WriteIntProperty(StatementList& statements, const std::string& key,
                                                 std::int32_t value) {
    WriteProperty(statements, key, [&](db::Statement& s, const std::string& name) { s.BindInt64(name, value); });
}

void ProjectPropertiesRevision::WriteDoubleProperty(StatementList& statements, const std::string& key,
                                                    double value) {
    WriteProperty(statements, key, [&](db::Statement& s, const std::string& name) { s.BindDouble(name, value); });
}

// SimulationStartRevision ----------------------------------------------------

SimulationStartRevision::SimulationStartRevision(std::string fileName, std::string workingPath, std::int32_t seed,
                                                 double length, std::int32_t startTime, std::int32_t endTime,
                                                 std::string version, std::int32_t dataVersion,
                                                 std::int32_t dataVersionMinor, std::string branchName)
    : projectFileName(std::move(fileName)),
      projectWorkingPath(std::move(workingPath)),
      randomSeed(seed),
      frameLength(length),
      simulationStartTime(startTime),
      simulationEndTime(endTime),
      pxVersion(std::move(version)),
      frameDataVersion(dataVersion),
      frameDataVersionMinor(dataVersionMinor),
      branch(std::move(branchName)) {}

std::string SimulationStartRevision::GetName() const { return "SimulationStartRevision"; }

void SimulationStartRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    s->End();
    WriteTextProperty(statements, Str(k::kProjectFileName), projectFileName);
    WriteTextProperty(statements, Str(k::kProjectWorkingPath), projectWorkingPath);
    WriteIntProperty(statements, Str(k::kRandomSeed), randomSeed);
    WriteDoubleProperty(statements, Str(k::kFrameLength), frameLength);
    WriteIntProperty(statements, Str(k::kSimulationStartTime), simulationStartTime);
    WriteIntProperty(statements, Str(k::kSimulationEndTime), simulationEndTime);
    WriteBytesProperty(statements, Str(k::kProjectData), projectData);
    WriteBytesProperty(statements, Str(k::kLockedData), lockedData);
    WriteTextProperty(statements, Str(k::kPXVersion), pxVersion);
    WriteTextProperty(statements, Str(k::kDatabaseBranch), branch);
    WriteIntProperty(statements, Str(k::kFrameDataVersion), frameDataVersion);
    WriteIntProperty(statements, Str(k::kFrameDataVersionMinor), frameDataVersionMinor);
    WriteTextProperty(statements, Str(k::kFrameDataBranch), branch);
    // The caller executes and ends next; that repeats the last property,
    // which OR REPLACE makes harmless.
    s->Begin();
}

void SimulationStartRevision::Write(OutputByteStream& stream) const {
    stream.WriteText(pxVersion);
    stream.WriteInt32(frameDataVersion);
    stream.WriteInt32(frameDataVersionMinor);
    stream.WriteText(branch);
    stream.WriteText(projectFileName);
    stream.WriteText(projectWorkingPath);
    stream.WriteInt32(randomSeed);
    stream.WriteDouble(frameLength);
    stream.WriteInt32(simulationStartTime);
    stream.WriteInt32(simulationEndTime);
    stream.WriteByteList(projectData);
    stream.WriteByteList(lockedData);
}

void SimulationStartRevision::Read(InputByteStream& stream) {
    SimulationStartRevision read;
    stream.ReadText(read.pxVersion);
    stream.ReadInt32(read.frameDataVersion);
    stream.ReadInt32(read.frameDataVersionMinor);
    stream.ReadText(read.branch);
    stream.ReadText(read.projectFileName);
    stream.ReadText(read.projectWorkingPath);
    stream.ReadInt32(read.randomSeed);
    stream.ReadDouble(read.frameLength);
    stream.ReadInt32(read.simulationStartTime);
    stream.ReadInt32(read.simulationEndTime);
    stream.ReadByteList(read.projectData);
    stream.ReadByteList(read.lockedData);
    Keep(*this, std::move(read), stream);
}

// SimulationEndRevision ------------------------------------------------------

std::string SimulationEndRevision::GetName() const { return "SimulationEndRevision"; }

void SimulationEndRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    s->End();
    WriteIntProperty(statements, Str(k::kLastValidFrame), lastValidFrame);
    s->Begin();
}

void SimulationEndRevision::Write(OutputByteStream& stream) const { stream.WriteInt32(lastValidFrame); }

void SimulationEndRevision::Read(InputByteStream& stream) {
    std::int32_t frame = -1;
    stream.ReadInt32(frame);
    lastValidFrame = stream.Failed() ? -1 : frame;
}

}  // namespace resultdb
