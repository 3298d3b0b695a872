#include "resultdb/DatabaseRegistry.h"

#include <filesystem>
#include <ostream>
#include <system_error>
#include <vector>

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Version.h"
#include "resultdb/Connection.h"
#include "resultdb/DatabaseIssue.h"
#include "resultdb/DatabaseVersion.h"
#include "resultdb/Migration.h"

namespace resultdb {

namespace {

// Set once the registry is gone at exit, for handles that outlive it.
bool registryGone = false;

// Records by key, in key order (the dump and the same-file search follow it).
struct Registry {
    std::map<std::string, DatabaseRecord> records;
    std::int32_t nextId = 0;

    // Handles destroyed with their records look the registry up again; they
    // find it empty.
    ~Registry() {
        auto doomed = std::move(records);
        records.clear();
        doomed.clear();
        registryGone = true;
    }
};

Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

std::vector<std::shared_ptr<ConnectionHandle>> HandlesOf(const DatabaseRecord& record) {
    std::vector<std::shared_ptr<ConnectionHandle>> handles;
    handles.reserve(record.handles.size());
    for (const auto& entry : record.handles) handles.push_back(entry.second);
    return handles;
}

// Main thread only, so the states of a file's handles change one after another.
void SetConnectedHandles(const DatabaseRecord& record, ConnectionHandleEnums::State state) {
    for (const auto& handle : HandlesOf(record)) {
        if (handle->IsConnected()) handle->SetState(state);
    }
}

std::string TrIssue(const char* text) { return Translator::Translate("ctxSimulationRunIssue", text); }

std::string PackedToString(std::uint32_t version) {
    return VersionToString(version >> 24 & 0xFF, version >> 16 & 0xFF, version >> 8 & 0xFF, version & 0xFF);
}

}  // namespace

bool CheckDatabaseVersion(Connection& connection, std::string& message) {
    const std::string program = PackedToString(connection.GetPXVersion());
    const std::uint32_t file = connection.GetDatabaseVersion();
    const std::uint32_t current = GetCurrentDatabaseVersion();
    if (!connection.IsDatabaseVersionCurrent()) {
        const std::string fileText = DatabaseVersionToString(file, connection.GetDatabaseBranch());
        const std::string currentText = DatabaseVersionToString(current, GetCurrentDatabaseBranch());
        if (file < current) {
            if (!connection.IsFrameDataVersionCurrent() && !connection.IsSliceCompatible()) {
                message = FillPlaceholders(TrIssue("File created by older version %1 (file DB %2, current DB %3)"),
                                           {program, fileText, currentText});
                return false;
            }
        } else if (file > current) {
            message = FillPlaceholders(TrIssue("File created by newer version %1 (file DB %2, current DB %3)"),
                                       {program, fileText, currentText});
            return false;
        } else {
            message = FillPlaceholders(
                TrIssue("File created by version with different database format (file DB %1, current DB %2)"),
                {fileText, currentText});
            return false;
        }
    }
    // Frames of a newer layout cannot be decoded: refused here rather than
    // opened with every frame empty.
    const std::uint32_t frameData = connection.GetFrameDataVersion();
    if (frameData > GetCurrentFrameDataVersion()) {
        message = FillPlaceholders(TrIssue("File created by newer version %1 (file DB %2, current DB %3)"),
                                   {program, DatabaseVersionToString(frameData, connection.GetFrameDataBranch()),
                                    DatabaseVersionToString(GetCurrentFrameDataVersion(),
                                                            GetCurrentFrameDataBranch())});
        return false;
    }
    return true;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(std::filesystem::path(a), std::filesystem::path(b), error);
    return !error && same;
}

std::string GetRegistryKey(const std::string& path) {
    const Registry& registry = GetRegistry();
    const std::string absolute = MakeAbsolutePath(path);
    if (registry.records.count(absolute) != 0) return absolute;
    for (const auto& entry : registry.records) {
        if (IsSameFile(entry.first, absolute)) return entry.first;
    }
    return path;
}

bool IsDatabaseOpen(const std::string& path) {
    const Registry& registry = GetRegistry();
    const std::string absolute = MakeAbsolutePath(path);
    if (registry.records.count(absolute) != 0) return true;
    for (const auto& entry : registry.records) {
        if (IsSameFile(entry.first, absolute)) return true;
    }
    return false;
}

std::shared_ptr<ConnectionHandle> OpenDatabase(const std::string& path, ConnectionHandleEnums::State kind,
                                               IssueSet& issues, int slice) {
    using Enums = ConnectionHandleEnums;
    Registry& registry = GetRegistry();
    const std::string key = GetRegistryKey(path);
    auto found = registry.records.find(key);
    Enums::State state = kind;

    if (found != registry.records.end()) {
        DatabaseRecord& record = found->second;
        if (record.writer != -1) {
            if (kind == Enums::Write || kind == Enums::LockedRead) {
                issues.AddIssue(DatabaseIssue::MakeInUse(path));
                return nullptr;
            }
            state = Enums::ReadWhileWriting;
        } else if (kind == Enums::Write && !record.readLocks.empty()) {
            issues.AddIssue(DatabaseIssue::MakeInUse(path));
            return nullptr;
        }
    } else {
        std::string error;
        std::shared_ptr<Connection> connection;
        if (kind == Enums::Write) {
            connection = CreateDatabase(path, error, slice != 0);
        } else {
            connection = CreateConnection(path, error);
            if (connection) {
                std::string versionError;
                if (!CheckDatabaseVersion(*connection, versionError)) {
                    issues.AddIssue(DatabaseIssue::MakeConnectError(path, versionError));
                    return nullptr;
                }
                if (!connection->IsDatabaseVersionCurrent()) MigrateDatabaseForPlaybackIfNecessary(connection);
            }
        }
        if (!connection) {
            issues.AddIssue(DatabaseIssue::MakeConnectError(path, error));
            return nullptr;
        }
        // Opened with a remark (an unfinished recording): reported, and opened.
        if (!error.empty()) issues.AddIssue(DatabaseIssue::MakeConnectError(path, error));
        DatabaseRecord record;
        record.connection = std::move(connection);
        found = registry.records.emplace(key, std::move(record)).first;
    }

    DatabaseRecord& record = found->second;
    const std::int32_t id = registry.nextId++;
    if (state == Enums::Write) {
        record.writer = id;
        SetConnectedHandles(record, Enums::ReadWhileWriting);
    } else if (state == Enums::LockedRead) {
        record.readLocks.insert(id);
    }
    auto handle = std::make_shared<ConnectionHandle>(id, key, state, record.connection);
    record.handles.emplace(id, handle);
    return handle;
}

std::shared_ptr<ConnectionHandle> OpenDatabaseForWriting(const std::string& path, IssueSet& issues) {
    return OpenDatabase(path, ConnectionHandleEnums::Write, issues, 1);
}

void ReleaseDatabase(const std::shared_ptr<ConnectionHandle>& handle) {
    if (!handle) return;
    Registry& registry = GetRegistry();
    const auto found = registry.records.find(handle->GetKey());
    if (found == registry.records.end()) return;
    DatabaseRecord& record = found->second;
    const bool wasWriter = handle->GetID() >= 0 && handle->GetID() == record.writer;
    if (wasWriter) {
        record.writer = -1;
    } else {
        record.readLocks.erase(handle->GetID());
    }
    record.handles.erase(handle->GetID());
    if (record.handles.empty()) {
        registry.records.erase(found);
    } else if (wasWriter) {
        SetConnectedHandles(record, ConnectionHandleEnums::SharedRead);
    }
    handle->SetState(ConnectionHandleEnums::Disconnected);
}

void ReleaseHandleById(std::int32_t id, const std::string& key) {
    if (registryGone) return;
    Registry& registry = GetRegistry();
    const auto record = registry.records.find(key);
    if (record == registry.records.end()) return;
    const auto entry = record->second.handles.find(id);
    if (entry == record->second.handles.end()) return;
    const std::shared_ptr<ConnectionHandle> handle = entry->second;  // the record's own reference goes
    ReleaseDatabase(handle);
    handle->Clear();
}

std::shared_ptr<ConnectionHandle> ReopenDatabase(const std::shared_ptr<ConnectionHandle>& handle,
                                                 ConnectionHandleEnums::State kind, IssueSet& issues) {
    if (!handle || handle->GetKey().empty()) return nullptr;
    if (kind == handle->GetState()) return handle;
    const std::string key = handle->GetKey();
    ReleaseDatabase(handle);
    return OpenDatabase(key, kind, issues, 0);
}

void ForEachConnectionHandle(const std::string& path,
                             const std::function<void(const std::shared_ptr<ConnectionHandle>&)>& fn) {
    if (!fn) return;
    const Registry& registry = GetRegistry();
    const auto found = registry.records.find(GetRegistryKey(path));
    if (found == registry.records.end()) return;
    for (const auto& handle : HandlesOf(found->second)) fn(handle);
}

void DumpOpenDatabases(vq::Log& log, const std::string& heading) {
    const Registry& registry = GetRegistry();
    log << heading << ": ConnectionCount = " << registry.records.size() << std::endl;
    int number = 0;
    for (const auto& [key, record] : registry.records) {
        log << "  " << number++ << ". path=" << key << ", connection=" << (record.connection ? "true" : "false")
            << ", writelock=" << record.writer << ", readlockcount=" << record.readLocks.size()
            << ", handlecount=" << record.handles.size() << std::endl;
        int handleNumber = 0;
        for (const auto& [id, handle] : record.handles) {
            log << "     " << handleNumber++ << ". id=" << id << ", state=" << static_cast<int>(handle->GetState())
                << ", connection=" << (handle->GetConnection() ? "true" : "false") << std::endl;
        }
    }
}

}  // namespace resultdb

// ------------------------------------------------------------ ConnectionHandle

ConnectionHandle::ConnectionHandle(std::int32_t id, std::string key, State state,
                                   std::shared_ptr<resultdb::Connection> connection)
    : id_(id), state_(state), key_(std::move(key)), connection_(std::move(connection)) {}

ConnectionHandle::~ConnectionHandle() {
    // Never shares itself here: a registered handle is kept alive by its
    // record, so only released handles reach this point.
    if (!IsConnected()) return;
    resultdb::ReleaseHandleById(id_, key_);
    Clear();
}

bool ConnectionHandle::IsConnected() const { return id_ >= 0 && connection_ && connection_->IsOpen(); }

void ConnectionHandle::SetState(State state) {
    if (state == state_) return;
    state_ = state;
    SendMsg(ConnectionStateChangeMsg(state));
}

void ConnectionHandle::Clear() {
    id_ = -1;
    key_.clear();
    connection_.reset();
    SetState(Disconnected);
}

void ConnectionHandle::Disconnect() {
    if (!IsConnected()) return;
    resultdb::ReleaseHandleById(id_, key_);
    Clear();
}
