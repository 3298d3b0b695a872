#include "resultdb/Connection.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <typeinfo>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbStatement.h"
#include "core/GlobalID.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Version.h"
#include "math/Date.h"
#include "math/TimeRange.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/DatabaseVersion.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/SqlText.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/Statements.h"
#include "resultdb/TableRevisions.h"

namespace resultdb {

namespace {

namespace t = table;
namespace c = column;
namespace k = property;

constexpr const char* kIncompleteText = "Database has incomplete data, analysis results may be incorrect";
constexpr const char* kNoPropertyStatementsText =
    "Database property statements could not be initialized... database is likely in use.";
// The temporary table that maps GlobalIDs to the ids of another numbering.
constexpr std::string_view kTempIdTable = "TempGlobalAndExternalIDs";
constexpr std::string_view kInternalObjectID = "InternalObjectID";
constexpr std::string_view kExternalObjectID = "ExternalObjectID";

std::string Str(std::string_view text) { return std::string(text); }

std::int32_t ClampToInt(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

std::uint32_t PackVersion(std::int64_t major, std::int64_t minor) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(major)) << 24 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(minor)) << 16;
}

std::string CurrentLocalTime() {
    const auto now = std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return Date(now.time_since_epoch().count()).ToString(Str(k::kTimestampFormat).c_str());
}

}  // namespace

Connection::Connection() = default;

Connection::~Connection() = default;

// ------------------------------------------------------------ lifecycle

void Connection::DropStatements() {
    {
        std::lock_guard<std::mutex> lock(statementLock_);
        firstFrameStatement_.store(nullptr);
        lastFrameStatement_.store(nullptr);
        hasResultsStatement_.store(nullptr);
        uncompressedSizeStatement_.store(nullptr);
    }
    propertyReadStatement_.reset();
    propertyWriteStatement_.reset();
    std::lock_guard<std::mutex> lock(revisionLock_);
    revisionStatements_.clear();
}

bool Connection::Recreate() {
    DropStatements();
    return db::Connection::Recreate();
}

bool Connection::Open(const std::string& path, const std::string& /*schemaName*/) {
    std::string message;
    return Open(path, message, false);
}

bool Connection::Open(const std::string& path, std::string& message, bool slice) {
    // Statements of an earlier file must not answer for this one.
    DropStatements();
    if (!db::Connection::Open(path, "")) {
        if (!GetOpenErrorText().empty()) message = GetOpenErrorText();
        return false;
    }

    std::string error;
    auto probe = Prepare("SELECT tbl_name FROM sqlite_master WHERE tbl_name = '" + Str(t::kPXProperties) + "';", error);
    if (!probe) {
        if (!error.empty()) message = error;
        db::Connection::Close();
        return false;
    }
    bool exists = false;
    if (probe->Begin()) {
        exists = probe->NextRow();
        probe->End();
    }
    probe.reset();

    if (exists) {
        PreparePropertyStatements();
        const std::int32_t lastValid = GetLastValidFrame();
        if (lastValid != -1 && GetLastFrame("main") == lastValid) return true;
        message = kIncompleteText;
        GlobalLog << vq::Log::VERBOSE << kIncompleteText << std::endl;
        return true;
    }

    if (slice) {
        CreateSliceTables();
    } else {
        CreateTables();
    }
    PreparePropertyStatements();
    if (propertyWriteStatement_) {
        WriteInitialProperties();
        return true;
    }
    message = kNoPropertyStatementsText;
    GlobalLog << vq::Log::VERBOSE << kNoPropertyStatementsText << std::endl;
    return false;
}

void Connection::Close() { db::Connection::Close(); }

bool Connection::CreateTables() {
    ProjectPropertiesRevision::CreateTable(*this);
    SimObjectDataRevision::CreateTable(*this);
    ActivityStateRevision::CreateTable(*this);
    AgentBoxRevision::CreateTable(*this);
    AgentEndpointsRevision::CreateTable(*this);
    AgentInfoRevision::CreateTable(*this);
    AgentLifetimeRevision::CreateTable(*this);
    CurrentFloorRevision::CreateTable(*this);
    CurrentNetworkRevision::CreateTable(*this);
    CreateFramesTable(*this);
    ElevatorFrameDataRevision::CreateTable(*this);
    BallGateStateRevision::CreateTable(*this);
    BoxGateStateRevision::CreateTable(*this);
    EventStateRevision::CreateTable(*this);
    DebugDataRevision::CreateTable(*this);
    TargetActorRevision::CreateTable(*this);
    TokenRevision::CreateTable(*this);
    WaypointRevision::CreateTable(*this);
    TimetableAgentRevision::CreateTable(*this);
    PopulationRevision::CreateTable(*this);
    PerformanceRevision::CreateTable(*this);
    ActionLogRevision::CreateTable(*this);
    VehicleEventRevision::CreateTable(*this);
    ElevatorStopRevision::CreateTable(*this);
    TallyValueRevision::CreateTable(*this);
    return true;
}

bool Connection::CreateSliceTables() {
    AgentInfoRevision::CreateTable(*this);
    AgentLifetimeRevision::CreateTable(*this);
    BallGateStateRevision::CreateTable(*this);
    BoxGateStateRevision::CreateTable(*this);
    CurrentFloorRevision::CreateTable(*this);
    ElevatorFrameDataRevision::CreateTable(*this);
    ElevatorStopRevision::CreateTable(*this);
    CreateFramesTable(*this);
    ProjectPropertiesRevision::CreateTable(*this);
    SimObjectDataRevision::CreateTable(*this);
    TallyValueRevision::CreateTable(*this);
    return true;
}

void Connection::PreparePropertyStatements() {
    const std::string table = Str(t::kPXProperties);
    propertyReadStatement_ = Prepare("SELECT " + Str(c::kValue) + " FROM " + table + " WHERE " + Str(c::kKey) +
                                     " = " + Str(param::kKey) + ";");
    propertyWriteStatement_.reset();
    if (propertyReadStatement_) {
        propertyWriteStatement_ = Prepare("INSERT OR REPLACE INTO " + table + " (" + Str(c::kKey) + ", " +
                                          Str(c::kValue) + ") VALUES (" + Str(param::kKey) + ", " +
                                          Str(param::kValue) + ");");
    }
}

void Connection::WriteInitialProperties() {
    SetStringProperty(Str(k::kTimestamp), CurrentLocalTime());
    SetIntProperty(Str(k::kDatabaseVersion), static_cast<std::int32_t>(GetCurrentDatabaseVersion() >> 24 & 0xFF));
    SetIntProperty(Str(k::kDatabaseVersionMinor),
                   static_cast<std::int32_t>(GetCurrentDatabaseVersion() >> 16 & 0xFF));
    SetStringProperty(Str(k::kDatabaseBranch), GetCurrentDatabaseBranch());
}

bool Connection::WriteRevision(const DatabaseRevision& revision) {
    std::lock_guard<std::mutex> lock(revisionLock_);
    auto found = revisionStatements_.find(std::type_index(typeid(revision)));
    if (found == revisionStatements_.end()) {
        StatementList statements;
        revision.PrepareStatements(*this, statements);
        found = revisionStatements_.emplace(std::type_index(typeid(revision)), std::move(statements)).first;
    }
    StatementList& statements = found->second;
    if (statements.empty()) return false;
    for (const auto& statement : statements) {
        if (!statement) return false;
    }
    for (const auto& statement : statements) statement->Begin();
    revision.BindParameters(statements);
    bool written = true;
    for (const auto& statement : statements) {
        if (!statement->Execute()) {
            written = false;
            break;
        }
    }
    for (const auto& statement : statements) statement->End();
    return written;
}

// ------------------------------------------------------------ properties

template <class Value, class Read>
Value Connection::ReadProperty(const std::string& key, Value defaultValue, Read read) const {
    const std::shared_ptr<db::Statement> statement = propertyReadStatement_;
    if (!statement || !statement->Begin()) return defaultValue;
    statement->BindText(Str(param::kKey), key);
    Value value = defaultValue;
    if (statement->NextRow()) value = read(*statement, Str(c::kValue));
    statement->End();
    return value;
}

template <class Value, class Bind>
void Connection::WriteProperty(const std::string& key, const Value& value, Bind bind) {
    const std::shared_ptr<db::Statement> statement = propertyWriteStatement_;
    if (!statement || !statement->Begin()) return;
    statement->BindText(Str(param::kKey), key);
    bind(*statement, Str(param::kValue), value);
    statement->Execute();
    statement->End();
}

std::string Connection::GetStringProperty(const std::string& key, const std::string& defaultValue) const {
    return ReadProperty<std::string>(key, defaultValue,
                                     [](db::Statement& s, const std::string& column) { return s.GetText(column); });
}

Bytes Connection::GetBlobProperty(const std::string& key, const Bytes& defaultValue) const {
    return ReadProperty<Bytes>(key, defaultValue,
                               [](db::Statement& s, const std::string& column) { return s.GetBlob(column); });
}

std::int32_t Connection::GetIntProperty(const std::string& key, std::int32_t defaultValue) const {
    // A 32-bit read keeps the low 32 bits of the stored number.
    return static_cast<std::int32_t>(GetInt64Property(key, defaultValue));
}

double Connection::GetDoubleProperty(const std::string& key, double defaultValue) const {
    return ReadProperty<double>(key, defaultValue,
                                [](db::Statement& s, const std::string& column) { return s.GetDouble(column); });
}

std::int64_t Connection::GetInt64Property(const std::string& key, std::int64_t defaultValue) const {
    return ReadProperty<std::int64_t>(key, defaultValue,
                                      [](db::Statement& s, const std::string& column) { return s.GetInt64(column); });
}

void Connection::SetStringProperty(const std::string& key, const std::string& value) {
    WriteProperty(key, value,
                  [](db::Statement& s, const std::string& name, const std::string& v) { s.BindText(name, v); });
}

void Connection::SetBlobProperty(const std::string& key, const Bytes& value) {
    // Bound in place: value outlives the statement's run.
    WriteProperty(key, value, [](db::Statement& s, const std::string& name, const Bytes& v) { s.BindBlob(name, v); });
}

void Connection::SetIntProperty(const std::string& key, std::int32_t value) { SetInt64Property(key, value); }

void Connection::SetDoubleProperty(const std::string& key, double value) {
    WriteProperty(key, value, [](db::Statement& s, const std::string& name, double v) { s.BindDouble(name, v); });
}

void Connection::SetInt64Property(const std::string& key, std::int64_t value) {
    WriteProperty(key, value, [](db::Statement& s, const std::string& name, std::int64_t v) { s.BindInt64(name, v); });
}

bool Connection::IsCreatedAsSlice() const { return GetInt64Property(Str(k::kCreatedAsSlice), 0) != 0; }

void Connection::SetCreatedAsSlice(bool slice) { SetIntProperty(Str(k::kCreatedAsSlice), slice ? 1 : 0); }

std::uint32_t Connection::GetDatabaseVersion() const {
    return PackVersion(GetInt64Property(Str(k::kDatabaseVersion), 0),
                       GetInt64Property(Str(k::kDatabaseVersionMinor), 0));
}

std::string Connection::GetDatabaseBranch() const { return GetStringProperty(Str(k::kDatabaseBranch), ""); }

std::uint32_t Connection::GetFrameDataVersion() const {
    return PackVersion(GetInt64Property(Str(k::kFrameDataVersion), 0),
                       GetInt64Property(Str(k::kFrameDataVersionMinor), 0));
}

std::string Connection::GetFrameDataBranch() const { return GetStringProperty(Str(k::kFrameDataBranch), ""); }

double Connection::GetFrameLength() const { return GetDoubleProperty(Str(k::kFrameLength), 0.0); }

void Connection::SetFrameLength(double seconds) { SetDoubleProperty(Str(k::kFrameLength), seconds); }

std::int32_t Connection::GetFrameRate() const {
    const double length = GetFrameLength();
    if (!(length > 0.0)) return 0;
    const double rate = std::trunc(1.0 / length + 0.5);
    // A length so small that its rate has no int is no usable rate either.
    if (!(rate <= static_cast<double>(std::numeric_limits<std::int32_t>::max()))) return 0;
    return static_cast<std::int32_t>(rate);
}

void Connection::SetFrameRate(std::int32_t rate) {
    if (rate <= 0) return;
    SetFrameLength(1.0 / rate);
}

std::int32_t Connection::GetLastValidFrame() const { return GetIntProperty(Str(k::kLastValidFrame), -1); }

void Connection::SetLastValidFrame(std::int32_t frame) { SetIntProperty(Str(k::kLastValidFrame), frame); }

Bytes Connection::GetLockedData() const { return GetBlobProperty(Str(k::kLockedData), {}); }

void Connection::SetLockedData(const Bytes& data) { SetBlobProperty(Str(k::kLockedData), data); }

std::uint32_t Connection::GetPXVersion() const { return ParseVersion(GetStringProperty(Str(k::kPXVersion), "")); }

Bytes Connection::GetProjectData() const { return GetBlobProperty(Str(k::kProjectData), {}); }

void Connection::SetProjectData(const Bytes& data) { SetBlobProperty(Str(k::kProjectData), data); }

std::string Connection::GetProjectFileName() const { return GetStringProperty(Str(k::kProjectFileName), ""); }

void Connection::SetProjectFileName(const std::string& name) { SetStringProperty(Str(k::kProjectFileName), name); }

std::string Connection::GetProjectWorkingPath() const { return GetStringProperty(Str(k::kProjectWorkingPath), ""); }

void Connection::SetProjectWorkingPath(const std::string& path) {
    SetStringProperty(Str(k::kProjectWorkingPath), path);
}

std::string Connection::GetProjectXSIImportPath() const {
    return GetStringProperty(Str(k::kProjectXSIImportPath), "");
}

void Connection::SetProjectXSIImportPath(const std::string& path) {
    SetStringProperty(Str(k::kProjectXSIImportPath), path);
}

std::int32_t Connection::GetRandomSeed() const { return GetIntProperty(Str(k::kRandomSeed), -1); }

void Connection::SetRandomSeed(std::int32_t seed) { SetIntProperty(Str(k::kRandomSeed), seed); }

TimeRange Connection::GetSimulationTimeRange() const {
    const std::int32_t start = GetIntProperty(Str(k::kSimulationStartTime), 0);
    const std::int32_t end = GetIntProperty(Str(k::kSimulationEndTime), 0);
    if (start == 0 && end == 0) return TimeRange::S_GetInvalid();
    return TimeRange(start, end);
}

void Connection::SetSimulationTimeRange(const TimeRange& range) {
    SetIntProperty(Str(k::kSimulationStartTime), range.GetStart());
    SetIntProperty(Str(k::kSimulationEndTime), range.GetEnd());
}

std::string Connection::GetTimestamp() const { return GetStringProperty(Str(k::kTimestamp), ""); }

// ------------------------------------------------------------ versions

bool Connection::IsDatabaseVersionCurrent() const {
    return GetDatabaseVersion() == GetCurrentDatabaseVersion() && GetDatabaseBranch() == GetCurrentDatabaseBranch();
}

bool Connection::IsFrameDataVersionCurrent() const { return GetFrameDataVersion() >= GetMinimumFrameDataVersion(); }

bool Connection::MatchesCurrentFrameDataVersion() const {
    return GetFrameDataVersion() == GetCurrentFrameDataVersion() &&
           GetFrameDataBranch() == GetCurrentFrameDataBranch();
}

bool Connection::IsSliceCompatible() const {
    // Parsed once: the first version whose slices hold every table readers need.
    static const std::uint32_t sliceLimit = ParseVersion("9.0.0.0");
    return GetDatabaseVersion() >= sliceLimit || !IsCreatedAsSlice();
}

// ------------------------------------------------------------ connection statements

template <class T, class... Args>
std::shared_ptr<T> Connection::LazyStatement(std::atomic<std::shared_ptr<T>>& slot, Args&&... args) {
    std::shared_ptr<T> statement = slot.load();
    if (statement) return statement;
    std::lock_guard<std::mutex> lock(statementLock_);
    statement = slot.load();
    if (!statement) {
        statement = std::make_shared<T>(*this, std::forward<Args>(args)...);
        slot.store(statement);
    }
    return statement;
}

std::int32_t Connection::RunFrameStatement(const std::shared_ptr<db::Statement>& statement) {
    if (!statement || !statement->Begin()) return -1;
    std::int32_t frame = -1;
    if (statement->NextRow()) frame = static_cast<std::int32_t>(statement->GetInt64(Str(c::kFrameNumber)));
    statement->End();
    return frame;
}

std::int32_t Connection::GetFirstFrame(const std::string& schema) {
    if (!sql::IsPlainIdentifier(schema)) return -1;
    return RunFrameStatement(LazyStatement(firstFrameStatement_, schema)->GetStatement());
}

std::int32_t Connection::GetLastFrame(const std::string& schema) {
    if (!sql::IsPlainIdentifier(schema)) return -1;
    return RunFrameStatement(LazyStatement(lastFrameStatement_, schema)->GetStatement());
}

std::int32_t Connection::GetFrameDataUncompressedSize(std::int32_t frameNumber) {
    // Frame data before 8.0 stored no size.
    if ((GetFrameDataVersion() >> 24) < 8) return -1;
    const std::shared_ptr<db::Statement> statement = LazyStatement(uncompressedSizeStatement_)->GetStatement();
    if (!statement || !statement->Begin()) return -1;
    statement->BindInt64(Str(param::kFrameNumber), frameNumber);
    std::int32_t size = -1;
    if (statement->NextRow()) size = static_cast<std::int32_t>(statement->GetInt64(Str(c::kFrameSizeInBytes)));
    statement->End();
    return size;
}

bool Connection::HasResults() {
    const std::shared_ptr<db::Statement> statement = LazyStatement(hasResultsStatement_)->GetStatement();
    if (!statement || !statement->Begin()) return false;
    const bool found = statement->NextRow();
    statement->End();
    return found;
}

std::string Connection::MakeTempGlobalIDScript(const std::vector<std::pair<px::GlobalID, std::int32_t>>& pairs,
                                               int chunkSize) {
    const std::string table = Str(kTempIdTable);
    std::string script = "DROP TABLE IF EXISTS " + table + ";\n";
    script += "CREATE TEMP TABLE " + table + " (" + Str(c::kGlobalID) + " TEXT NOT NULL PRIMARY KEY, " +
              Str(c::kObjectID) + " INTEGER NOT NULL);\n";
    const std::size_t chunk = chunkSize > 0 ? static_cast<std::size_t>(chunkSize) : 1;
    for (std::size_t begin = 0; begin < pairs.size(); begin += chunk) {
        // OR IGNORE: a GlobalID listed twice keeps its first id and loses no
        // other pair.
        script += "INSERT OR IGNORE INTO " + table + " VALUES ";
        const std::size_t end = std::min(pairs.size(), begin + chunk);
        for (std::size_t i = begin; i < end; ++i) {
            if (i != begin) script += ", ";
            // The GlobalID's text is hex digits and '-' only.
            script += "('" + pairs[i].first.ToString() + "'," + std::to_string(pairs[i].second) + ")";
        }
        script += ";\n";
    }
    return script;
}

std::unordered_map<std::int32_t, std::int32_t> Connection::GetInternalObjectIDs(
    const std::vector<std::pair<px::GlobalID, std::int32_t>>& pairs) {
    std::unordered_map<std::int32_t, std::int32_t> ids;
    if (pairs.empty()) return ids;
    Execute(MakeTempGlobalIDScript(pairs, GetCompoundSelectLimit()));
    auto statement = Prepare("SELECT o." + Str(c::kObjectID) + " AS " + Str(kInternalObjectID) + ", g." +
                             Str(c::kObjectID) + " AS " + Str(kExternalObjectID) + " FROM " + Str(t::kObjectDB) +
                             " o INNER JOIN " + Str(kTempIdTable) + " g ON (o." + Str(c::kGlobalID) + " = g." +
                             Str(c::kGlobalID) + ");");
    if (!statement || !statement->Begin()) return ids;
    while (statement->NextRow()) {
        ids[static_cast<std::int32_t>(statement->GetInt64(Str(kExternalObjectID)))] =
            static_cast<std::int32_t>(statement->GetInt64(Str(kInternalObjectID)));
    }
    statement->End();
    return ids;
}

// ------------------------------------------------------------ frame windows

std::int32_t Connection::GetFirstFrameInRange(const TimeRange& range) {
    return GetWindowFirstFrame(range, GetFirstFrame("main"), GetFrameRate());
}

std::int32_t Connection::GetLastFrameInRange(const TimeRange& range) {
    return GetWindowLastFrame(range, GetLastFrame("main"), GetFrameRate());
}

std::int32_t Connection::GetFrameCount(const TimeRange& range) {
    return ClampToInt(static_cast<std::int64_t>(GetLastFrameInRange(range)) - GetFirstFrameInRange(range) + 1);
}

std::int32_t Connection::GetFirstSecond(const TimeRange& range) {
    const std::int32_t rate = GetFrameRate();
    if (rate <= 0) return 0;
    // The first frame's second, rounded up for positive frames.
    std::int32_t second = ClampToInt((static_cast<std::int64_t>(GetFirstFrame("main")) - 1 + rate) / rate);
    if (range.HasStartTime()) second = std::max(second, range.GetStart());
    return second;
}

std::int32_t Connection::GetLastSecond(const TimeRange& range) {
    const std::int32_t rate = GetFrameRate();
    if (rate <= 0) return 0;
    std::int32_t second = ClampToInt((static_cast<std::int64_t>(GetLastFrame("main")) + 1) / rate);
    if (range.HasEndTime()) second = std::min(second, range.GetEnd());
    return second;
}

std::int32_t Connection::GetDurationInSeconds(const TimeRange& range) {
    return ClampToInt(static_cast<std::int64_t>(GetLastSecond(range)) - GetFirstSecond(range));
}

bool Connection::OverlapsRecording(const TimeRange& range) {
    if (range.GetType() == TimeRangeInvalid) return false;
    const std::int64_t rate = GetFrameRate();
    if (range.HasStartTime() && rate * range.GetStart() > GetLastFrame("main")) return false;
    if (range.HasEndTime()) return rate * range.GetEnd() - 1 >= GetFirstFrame("main");
    return true;
}

TimeRange Connection::GetRecordedTimeRange() {
    const std::int32_t rate = GetFrameRate();
    if (rate <= 0) return TimeRange::S_GetInvalid();
    const std::int32_t first = GetFirstFrame("main");
    const std::int32_t lastValid = GetLastValidFrame();
    if (lastValid < first) return TimeRange::S_GetInvalid();
    return TimeRange(first / rate, ClampToInt((static_cast<std::int64_t>(lastValid) + 1) / rate));
}

// ------------------------------------------------------------ slices

bool Connection::CopySlice(const std::string& schema, const TimeRange& range, bool excludeFrames) {
    if (!sql::IsPlainIdentifier(schema)) return false;
    if (!Execute("INSERT OR REPLACE INTO " + Str(t::kPXProperties) + " SELECT * FROM " + schema + "." +
                 Str(t::kPXProperties) + " ;")) {
        return false;
    }
    if (!Execute("INSERT OR REPLACE INTO " + Str(t::kObjectDB) + " SELECT * FROM " + schema + "." +
                 Str(t::kObjectDB) + " ;")) {
        return false;
    }
    const std::int32_t rate = GetFrameRate();

    const auto readFrame = [&](const char* aggregate, std::int32_t& frame) {
        auto statement = Prepare("SELECT " + std::string(aggregate) + "(" + Str(c::kFrameNumber) + ") AS " +
                                 Str(c::kFrameNumber) + " FROM " + schema + "." + Str(t::kFrames) + ";");
        if (!statement || !statement->Begin()) return false;
        const bool found = statement->NextRow();
        if (found) frame = static_cast<std::int32_t>(statement->GetInt64(Str(c::kFrameNumber)));
        statement->End();
        return found;
    };
    std::int32_t first = 0;
    std::int32_t last = 0;
    if (!readFrame("min", first)) return false;
    const std::int32_t a = GetWindowFirstFrame(range, first, rate);
    if (!readFrame("max", last)) return false;
    const std::int32_t b = GetWindowLastFrame(range, last, rate);

    SetLastValidFrame(b);
    SetCreatedAsSlice(true);

    const std::string textA = std::to_string(a);
    const std::string textB = std::to_string(b);
    const std::string lifetimes = Str(t::kAgentLifetimes);
    if (!Execute("INSERT OR REPLACE INTO " + Str(t::kAgentInfo) + " SELECT info.* FROM " + schema + "." +
                 Str(t::kAgentInfo) + " AS info INNER JOIN " + schema + "." + lifetimes +
                 " AS lifetime ON info." + Str(c::kAgentID) + " = lifetime." + Str(c::kAgentID) +
                 " WHERE lifetime." + Str(c::kFirstFrame) + " <= " + textB + " AND lifetime." +
                 Str(c::kLastFrame) + " >= " + textA + " ;")) {
        return false;
    }
    if (!excludeFrames && !CopyFrames(schema, a, b)) return false;
    return ElevatorFrameDataRevision::CopyFrameRange(*this, schema, a, b) &&
           BallGateStateRevision::CopyTable(*this, schema) && BoxGateStateRevision::CopyTable(*this, schema) &&
           ElevatorStopRevision::CopyTable(*this, schema) && TallyValueRevision::CopyTable(*this, schema) &&
           CurrentFloorRevision::CopyFrameRange(*this, schema, a, b);
}

bool Connection::CopyFrames(const std::string& schema, std::int32_t first, std::int32_t last) {
    if (!sql::IsPlainIdentifier(schema)) return false;
    const std::string a = std::to_string(first);
    const std::string b = std::to_string(last);
    const std::string frames = Str(t::kFrames);
    const std::string lifetimes = Str(t::kAgentLifetimes);
    const std::string firstColumn = Str(c::kFirstFrame);
    const std::string lastColumn = Str(c::kLastFrame);
    return Execute("INSERT OR REPLACE INTO " + frames + " SELECT * FROM " + schema + "." + frames + " WHERE ( " + a +
                   " <= " + Str(c::kFrameNumber) + " AND " + Str(c::kFrameNumber) + " <= " + b + " ) ;") &&
           Execute("INSERT OR REPLACE INTO " + lifetimes + " SELECT * FROM " + schema + "." + lifetimes +
                   " WHERE ( " + firstColumn + " <= " + b + " AND " + lastColumn + " >= " + a + " ) ;") &&
           Execute("UPDATE " + lifetimes + " SET " + firstColumn + " = " + a + " WHERE ( " + firstColumn + " < " +
                   a + " ) ;") &&
           Execute("UPDATE " + lifetimes + " SET " + lastColumn + " = " + b + " WHERE ( " + lastColumn + " > " + b +
                   " ) ;");
}

// ------------------------------------------------------------ creation

std::shared_ptr<Connection> CreateConnection(const std::string& path, std::string& message) {
    auto connection = std::make_shared<Connection>();
    if (!connection->Open(path, message, false)) return nullptr;
    return connection;
}

std::shared_ptr<Connection> CreateDatabase(const std::string& path, std::string& message, bool slice) {
    // Deleting the old file needs a UTF-8 name (and would raise otherwise).
    try {
        CheckUtf8(path);
    } catch (const std::range_error&) {
        message = "The file name is not valid UTF-8";
        return nullptr;
    }
    {
        auto plain = std::make_shared<db::Connection>();
        if (!plain->Open(path, "")) {
            if (!plain->GetOpenErrorText().empty()) message = plain->GetOpenErrorText();
            return nullptr;
        }
        plain->Recreate();
    }
    auto connection = std::make_shared<Connection>();
    if (!connection->Open(path, message, slice)) return nullptr;
    return connection;
}

}  // namespace resultdb
