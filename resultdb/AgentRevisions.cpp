#include "resultdb/AgentRevisions.h"

#include <bit>
#include <climits>
#include <string_view>
#include <utility>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/ByteStream.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace {

// DebugData binds its floats' memory as the BLOB: the file form is little-endian.
static_assert(std::endian::native == std::endian::little);

using namespace std::string_literals;
namespace t = table;
namespace c = column;
namespace p = param;

void WriteVec(OutputByteStream& stream, const Vec3d& v) {
    stream.WriteDouble(v.x);
    stream.WriteDouble(v.y);
    stream.WriteDouble(v.z);
}

void ReadVec(InputByteStream& stream, Vec3d& v) {
    stream.ReadDouble(v.x);
    stream.ReadDouble(v.y);
    stream.ReadDouble(v.z);
}

void ReadGlobalID(InputByteStream& stream, px::GlobalID& id) {
    px::GlobalID::Bytes bytes{};
    if (stream.ReadBytes(bytes.data(), bytes.size())) id = px::GlobalID(bytes);
}

// Replaces row by what was read, or by the empty row when the stream failed.
template <class Row>
void Keep(Row& row, Row&& read, const InputByteStream& stream) {
    row = stream.Failed() ? Row() : std::move(read);
}

}  // namespace

// AgentBoxData ---------------------------------------------------------------

void AgentBoxData::AddPosition(const Vec3d& position) {
    position_ = position;
    // Written as "move when beyond", so a NaN component moves nothing.
    if (position.x < min_.x) min_.x = position.x;
    if (position.y < min_.y) min_.y = position.y;
    if (position.z < min_.z) min_.z = position.z;
    if (position.x > max_.x) max_.x = position.x;
    if (position.y > max_.y) max_.y = position.y;
    if (position.z > max_.z) max_.z = position.z;
}

void AgentBoxData::GetBounds(double bounds[6]) const {
    bounds[0] = min_.x;
    bounds[1] = min_.y;
    bounds[2] = min_.z;
    bounds[3] = max_.x;
    bounds[4] = max_.y;
    bounds[5] = max_.z;
}

void AgentBoxData::WriteToStream(OutputByteStream& stream) const {
    stream.WriteInt32(agentID_);
    stream.WriteInt32(spareID_);
    WriteVec(stream, position_);
    WriteVec(stream, min_);
    WriteVec(stream, max_);
    stream.WriteInt32(firstFrame_);
    stream.WriteInt32(lastFrame_);
}

void AgentBoxData::ReadFromStream(InputByteStream& stream) {
    AgentBoxData read;
    stream.ReadInt32(read.agentID_);
    stream.ReadInt32(read.spareID_);
    ReadVec(stream, read.position_);
    ReadVec(stream, read.min_);
    ReadVec(stream, read.max_);
    stream.ReadInt32(read.firstFrame_);
    stream.ReadInt32(read.lastFrame_);
    *this = stream.Failed() ? AgentBoxData() : read;
}

// ActionLogRevision ----------------------------------------------------------

ActionLogRevision::ActionLogRevision(std::int32_t agent, std::int32_t frame, std::int32_t index, std::int32_t source,
                                     std::int32_t type, std::string notes)
    : agentID(agent),
      frameNumber(frame),
      applicationIndex(index),
      sourceID(source),
      sourceType(type),
      creationNotes(std::move(notes)) {}

std::string ActionLogRevision::GetName() const { return "ActionLogRevision"; }

void ActionLogRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kActionLogs,
                                    {c::kAgentID, c::kFrameNumber, c::kApplicationIndex, c::kSourceID, c::kSourceType,
                                     c::kCreationNotes},
                                    {p::kAgentID, p::kFrameNumber, p::kApplicationIndex, p::kSourceID, p::kSourceType,
                                     p::kCreationNotes}));
}

void ActionLogRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kAgentID, agentID);
    sql::BindInt(*s, p::kFrameNumber, frameNumber);
    sql::BindInt(*s, p::kApplicationIndex, applicationIndex);
    sql::BindInt(*s, p::kSourceID, sourceID);
    sql::BindInt(*s, p::kSourceType, sourceType);
    sql::BindText(*s, p::kCreationNotes, creationNotes);
}

void ActionLogRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(agentID);
    stream.WriteInt32(frameNumber);
    stream.WriteInt32(applicationIndex);
    stream.WriteInt32(sourceID);
    stream.WriteInt32(sourceType);
    stream.WriteText(creationNotes);
}

void ActionLogRevision::Read(InputByteStream& stream) {
    ActionLogRevision read;
    stream.ReadInt32(read.agentID);
    stream.ReadInt32(read.frameNumber);
    stream.ReadInt32(read.applicationIndex);
    stream.ReadInt32(read.sourceID);
    stream.ReadInt32(read.sourceType);
    stream.ReadText(read.creationNotes);
    Keep(*this, std::move(read), stream);
}

void ActionLogRevision::CreateTable(db::Connection& connection) {
    std::string text = "CREATE TABLE "s + std::string(t::kActionLogs) + " (";
    const std::string_view columns[] = {c::kAgentID,  c::kFrameNumber, c::kApplicationIndex,
                                        c::kSourceID, c::kSourceType,  c::kCreationNotes};
    for (std::size_t i = 0; i + 1 < std::size(columns); ++i) text += std::string(columns[i]) + " INTEGER, ";
    text += std::string(c::kCreationNotes) + " TEXT);";
    connection.Execute(text);
    connection.Execute("CREATE INDEX "s + std::string(t::kActionLogs) + std::string(c::kAgentID) + "Index ON " +
                       std::string(t::kActionLogs) + " (" + std::string(c::kAgentID) + ", " +
                       std::string(c::kApplicationIndex) + ");");
}

// AgentBoxRevision -----------------------------------------------------------

AgentBoxRevision::AgentBoxRevision() : box_(std::make_unique<AgentBoxData>()) {}

AgentBoxRevision::AgentBoxRevision(std::unique_ptr<AgentBoxData> box)
    : box_(box ? std::move(box) : std::make_unique<AgentBoxData>()) {}

std::string AgentBoxRevision::GetName() const { return "AgentBoxRevision"; }

void AgentBoxRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    // Two blanks after FirstFrame's and LastFrame's commas in both lists:
    // the text is part of the file format.
    const std::string rtree = RTreeTableName(t::kAgentBoxes);
    std::string text = "INSERT INTO " + rtree + " (" + std::string(c::kAgentID) + ", " +
                       DummyColumnName(c::kAgentID) + ", " + std::string(c::kFirstFrame) + ",  " +
                       std::string(c::kLastFrame) + ",  ";
    text += std::string(c::kMinX) + ", " + std::string(c::kMaxX) + ", " + std::string(c::kMinY) + ", " +
            std::string(c::kMaxY) + ", " + std::string(c::kMinZ) + ", " + std::string(c::kMaxZ) + ") VALUES (";
    text += std::string(p::kAgentID) + ", " + std::string(p::kAgentID) + ", " + std::string(p::kFirstFrame) + ",  " +
            std::string(p::kLastFrame) + ",  ";
    text += std::string(p::kMinX) + ", " + std::string(p::kMaxX) + ", " + std::string(p::kMinY) + ", " +
            std::string(p::kMaxY) + ", " + std::string(p::kMinZ) + ", " + std::string(p::kMaxZ) + ");";
    sql::PrepareOne(connection, statements, text);
}

void AgentBoxRevision::BindParameters(StatementList& statements) const {
    if (statements.size() != 1 || !statements[0]) return;
    db::Statement& s = *statements[0];
    double bounds[6];
    box_->GetBounds(bounds);
    sql::BindReal(s, p::kAgentID, box_->GetAgentID());
    sql::BindReal(s, p::kFirstFrame, box_->GetFirstFrame());
    sql::BindReal(s, p::kLastFrame, box_->GetLastFrame());
    sql::BindReal(s, p::kMinX, bounds[0]);
    sql::BindReal(s, p::kMaxX, bounds[3]);
    sql::BindReal(s, p::kMinY, bounds[1]);
    sql::BindReal(s, p::kMaxY, bounds[4]);
    sql::BindReal(s, p::kMinZ, bounds[2]);
    sql::BindReal(s, p::kMaxZ, bounds[5]);
}

void AgentBoxRevision::Write(OutputByteStream& stream) const { box_->WriteToStream(stream); }

void AgentBoxRevision::Read(InputByteStream& stream) { box_->ReadFromStream(stream); }

void AgentBoxRevision::CreateTable(db::Connection& connection) {
    const std::string rtree = RTreeTableName(t::kAgentBoxes);
    const std::string coordinates = std::string(c::kFirstFrame) + ", " + std::string(c::kLastFrame) + ", " +
                                    std::string(c::kMinX) + ", " + std::string(c::kMaxX) + ", " +
                                    std::string(c::kMinY) + ", " + std::string(c::kMaxY) + ", " +
                                    std::string(c::kMinZ) + ", " + std::string(c::kMaxZ);
    connection.Execute("CREATE VIRTUAL TABLE " + rtree + " USING rtree (" + std::string(c::kUniqueID) + ", " +
                       std::string(c::kAgentID) + ", " + DummyColumnName(c::kAgentID) + ", " + coordinates + ");");
    connection.Execute("CREATE VIEW " + std::string(t::kAgentBoxes) + " AS SELECT " + std::string(c::kAgentID) + ", " +
                       coordinates + " FROM " + rtree + ";");
}

// AgentEndpointsRevision -----------------------------------------------------

AgentEndpointsRevision::AgentEndpointsRevision(std::int32_t agent, const px::GlobalID& start, const px::GlobalID& end)
    : agentID(agent), startActorID(start), endActorID(end) {}

std::string AgentEndpointsRevision::GetName() const { return "AgentEndpointsRevision"; }

void AgentEndpointsRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kAgentEndpoints, {c::kAgentID, c::kStartActorID, c::kEndActorID},
                                    {p::kAgentID, p::kStartActorID, p::kEndActorID}));
}

void AgentEndpointsRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kAgentID, agentID);
    sql::BindText(*s, p::kStartActorID, startActorID.ToString());
    sql::BindText(*s, p::kEndActorID, endActorID.ToString());
}

void AgentEndpointsRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(agentID);
    stream.WriteBytes(startActorID.GetBytes().data(), 16);
    stream.WriteBytes(endActorID.GetBytes().data(), 16);
}

void AgentEndpointsRevision::Read(InputByteStream& stream) {
    AgentEndpointsRevision read;
    stream.ReadInt32(read.agentID);
    ReadGlobalID(stream, read.startActorID);
    ReadGlobalID(stream, read.endActorID);
    Keep(*this, std::move(read), stream);
}

void AgentEndpointsRevision::CreateTable(db::Connection& connection) {
    const std::string table(t::kAgentEndpoints);
    const std::string start(c::kStartActorID);
    const std::string end(c::kEndActorID);
    connection.Execute("CREATE TABLE " + table + " (" + std::string(c::kAgentID) + " INTEGER PRIMARY KEY, " + start +
                       " TEXT, " + end + " TEXT);" + "CREATE INDEX AgentStartWaypointsIndex ON " + table + " (" +
                       start + ", " + end + ");" + "CREATE INDEX AgentEndWaypointsIndex ON " + table + " (" + end +
                       ", " + start + ");");
}

// AgentInfoRevision ----------------------------------------------------------

AgentInfoRevision::AgentInfoRevision(std::int32_t agent, std::int32_t profile, std::int32_t creator, float speed,
                                     double h, float distance, std::int32_t state)
    : agentID(agent),
      profileID(profile),
      creatorID(creator),
      desiredSpeed(speed),
      height(h),
      distanceTraveled(distance),
      endState(state) {}

std::string AgentInfoRevision::GetName() const { return "AgentInfoRevision"; }

void AgentInfoRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kAgentInfo,
                                    {c::kAgentID, c::kProfileID, c::kCreatorID, c::kDesiredSpeed, c::kHeight,
                                     c::kDistanceTraveled, c::kEndState},
                                    {p::kAgentID, p::kProfileID, p::kCreatorID, p::kDesiredSpeed, p::kHeight,
                                     p::kDistanceTraveled, p::kEndState}));
}

void AgentInfoRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kAgentID, agentID);
    sql::BindInt(*s, p::kProfileID, profileID);
    sql::BindInt(*s, p::kCreatorID, creatorID);
    sql::BindReal(*s, p::kDesiredSpeed, desiredSpeed);
    sql::BindReal(*s, p::kHeight, height);
    sql::BindReal(*s, p::kDistanceTraveled, distanceTraveled);
    sql::BindInt(*s, p::kEndState, endState);
}

void AgentInfoRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(agentID);
    stream.WriteInt32(profileID);
    stream.WriteInt32(creatorID);
    stream.WriteFloat(desiredSpeed);
    stream.WriteDouble(height);
    stream.WriteFloat(distanceTraveled);
    stream.WriteInt32(endState);
}

void AgentInfoRevision::Read(InputByteStream& stream) {
    AgentInfoRevision read;
    stream.ReadInt32(read.agentID);
    stream.ReadInt32(read.profileID);
    stream.ReadInt32(read.creatorID);
    stream.ReadFloat(read.desiredSpeed);
    stream.ReadDouble(read.height);
    stream.ReadFloat(read.distanceTraveled);
    stream.ReadInt32(read.endState);
    Keep(*this, std::move(read), stream);
}

void AgentInfoRevision::CreateTable(db::Connection& connection) {
    connection.Execute("CREATE TABLE " + std::string(t::kAgentInfo) + " (" + std::string(c::kAgentID) +
                       " INTEGER PRIMARY KEY, " + std::string(c::kProfileID) + " INTEGER, " +
                       std::string(c::kCreatorID) + " INTEGER, " + std::string(c::kDesiredSpeed) + " REAL, " +
                       std::string(c::kHeight) + " REAL, " + std::string(c::kDistanceTraveled) + " REAL, " +
                       std::string(c::kEndState) + " INTEGER);");
}

// AgentLifetimeRevision ------------------------------------------------------

AgentLifetimeRevision::AgentLifetimeRevision(std::int32_t agent, std::int32_t first, std::int32_t last)
    : agentID(agent), firstFrame(first), lastFrame(last) {}

std::string AgentLifetimeRevision::GetName() const { return "AgentLifetimeRevision"; }

void AgentLifetimeRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    sql::InsertText(t::kAgentLifetimes, {c::kAgentID, c::kFirstFrame, c::kLastFrame},
                                    {p::kAgentID, p::kFirstFrame, p::kLastFrame}));
}

void AgentLifetimeRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kAgentID, agentID);
    sql::BindInt(*s, p::kFirstFrame, firstFrame);
    sql::BindInt(*s, p::kLastFrame, lastFrame);
}

void AgentLifetimeRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(agentID);
    stream.WriteInt32(firstFrame);
    stream.WriteInt32(lastFrame);
}

void AgentLifetimeRevision::Read(InputByteStream& stream) {
    AgentLifetimeRevision read;
    stream.ReadInt32(read.agentID);
    stream.ReadInt32(read.firstFrame);
    stream.ReadInt32(read.lastFrame);
    Keep(*this, std::move(read), stream);
}

void AgentLifetimeRevision::CreateTable(db::Connection& connection) {
    // "RTREE" in capitals here, unlike the boxes: the stored text is kept as written.
    connection.Execute("CREATE VIRTUAL TABLE " + std::string(t::kAgentLifetimes) + " USING RTREE (" +
                       std::string(c::kAgentID) + ", " + std::string(c::kFirstFrame) + ", " +
                       std::string(c::kLastFrame) + ");");
}

// DebugDataRevision ----------------------------------------------------------

DebugDataRevision::DebugDataRevision(std::int32_t frame, std::int32_t agent, std::vector<float> values)
    : frameNumber(frame), agentID(agent), data(std::move(values)) {}

std::string DebugDataRevision::GetName() const { return "DebugDataRevision"; }

void DebugDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements) const {
    sql::PrepareOne(connection, statements,
                    "INSERT INTO " + std::string(t::kDebugData) + " VALUES (" + std::string(p::kFrameNumber) + ", " +
                        std::string(p::kAgentID) + ", " + std::string(p::kData) + ");");
}

void DebugDataRevision::BindParameters(StatementList& statements) const {
    db::Statement* s = sql::FirstStatement(statements);
    if (s == nullptr) return;
    sql::BindInt(*s, p::kFrameNumber, frameNumber);
    sql::BindInt(*s, p::kAgentID, agentID);
    if (data.empty() || data.size() > static_cast<std::size_t>(INT_MAX) / sizeof(float)) {
        s->BindNull(std::string(p::kData));
    } else {
        s->BindBlob(std::string(p::kData), data.data(), static_cast<int>(data.size() * sizeof(float)), false);
    }
}

void DebugDataRevision::Write(OutputByteStream& stream) const {
    stream.WriteInt32(frameNumber);
    stream.WriteInt32(agentID);
    stream.WriteFloatList(data);
}

void DebugDataRevision::Read(InputByteStream& stream) {
    DebugDataRevision read;
    stream.ReadInt32(read.frameNumber);
    stream.ReadInt32(read.agentID);
    stream.ReadFloatList(read.data);
    Keep(*this, std::move(read), stream);
}

void DebugDataRevision::CreateTable(db::Connection& connection) {
    // No blank before "(": the stored text is kept as written.
    connection.Execute("CREATE TABLE " + std::string(t::kDebugData) + "(" + std::string(c::kFrameNumber) +
                       " INTEGER, " + std::string(c::kAgentID) + " INTEGER, " + std::string(c::kData) +
                       " BLOB, PRIMARY KEY (" + std::string(c::kFrameNumber) + ", " + std::string(c::kAgentID) +
                       "));");
}

// AgentRevision --------------------------------------------------------------

std::string AgentRevision::GetName() const { return "AgentRevision"; }

void AgentRevision::Write(OutputByteStream& stream) const { stream.WriteInt32(agentID); }

void AgentRevision::Read(InputByteStream& stream) {
    std::int32_t read = -1;
    stream.ReadInt32(read);
    agentID = stream.Failed() ? -1 : read;
}

}  // namespace resultdb
