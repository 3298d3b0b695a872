#include "core/DbConnection.h"

#include "core/DbStatement.h"
#include "core/StringUtils.h"

#include <sqlite3.h>

#include <filesystem>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace db {

namespace {

constexpr int kDefaultCompoundSelectLimit = 500;

const char* const kCodeNames[] = {
    "SQLITE_ERROR",    "SQLITE_INTERNAL", "SQLITE_PERM",     "SQLITE_ABORT",     "SQLITE_BUSY",
    "SQLITE_LOCKED",   "SQLITE_NOMEM",    "SQLITE_READONLY", "SQLITE_INTERRUPT", "SQLITE_IOERR",
    "SQLITE_CORRUPT",  "SQLITE_NOTFOUND", "SQLITE_FULL",     "SQLITE_CANTOPEN",  "SQLITE_PROTOCOL",
    "SQLITE_EMPTY",    "SQLITE_SCHEMA",   "SQLITE_TOOBIG",   "SQLITE_CONSTRAINT", "SQLITE_MISMATCH",
    "SQLITE_MISUSE",   "SQLITE_NOLFS",    "SQLITE_AUTH",     "SQLITE_FORMAT",    "SQLITE_RANGE",
    "SQLITE_NOTADB",
};

std::string QuoteLiteral(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

std::string QuoteIdentifier(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

// "SQLite error code: SQLITE_..., error message: ...\n"; the message is
// SQLite's own for the handle, or the code's generic text without one.
std::string ErrorTextOf(sqlite3* handle, int code) {
    std::string text = "SQLite error code: ";
    if (code >= 1 && code <= 26) {
        text += kCodeNames[code - 1];
    } else {
        text += std::to_string(code);
    }
    text += ", error message: ";
    text += handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    text += '\n';
    return text;
}

}  // namespace

void* Connection::VectorBlobAllocator::Allocate(int size) {
    if (size <= 0) return nullptr;
    bytes_.resize(static_cast<std::size_t>(size));
    return bytes_.data();
}

Connection::Connection() = default;

Connection::~Connection() { Shutdown(); }

std::shared_ptr<Connection> Connection::Create(const std::string& fileName, const std::string& schemaName) {
    auto connection = std::make_shared<Connection>();
    if (!connection->Open(fileName, schemaName)) return nullptr;
    return connection;
}

void Connection::Shutdown() {
    if (open_) RunTransactionStatement(endStatement_);
    open_ = false;
    std::unordered_map<std::int64_t, std::shared_ptr<sqlite3_stmt>> dropped;
    {
        std::lock_guard<std::mutex> lock(registryMutex_);
        dropped.swap(registry_);
    }
    dropped.clear();  // finalizes every registered statement
    handle_.reset();  // closes once no prepared form is left (sqlite3_close_v2)
}

bool Connection::Open(const std::string& fileName, const std::string& /*schemaName*/) {
    // Reopening an open connection commits first instead of dropping its writes.
    if (open_) Close();
    openErrorText_.clear();
    if (fileName.empty()) return false;
    // Statements keep weak references to their connection.
    if (weak_from_this().expired()) throw std::bad_weak_ptr();
    fileName_ = fileName;

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(fileName.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    std::shared_ptr<sqlite3> handle(raw, sqlite3_close_v2);
    if (rc != SQLITE_OK) {
        openErrorText_ = ErrorTextOf(raw, rc);
        return false;
    }
    for (const char* pragma : {"PRAGMA page_size=8192", "PRAGMA synchronous=OFF", "PRAGMA journal_mode=TRUNCATE"}) {
        const int pragmaRc = sqlite3_exec(raw, pragma, nullptr, nullptr, nullptr);
        if (pragmaRc != SQLITE_OK) {
            openErrorText_ = ErrorTextOf(raw, pragmaRc);
            return false;
        }
    }

    handle_ = std::move(handle);
    open_ = true;
    beginStatement_ = Prepare("BEGIN TRANSACTION");
    endStatement_ = Prepare("END TRANSACTION");
    if (!beginStatement_ || !endStatement_ || !RunTransactionStatement(beginStatement_)) {
        const int code = sqlite3_errcode(handle_.get());
        openErrorText_ = ErrorTextOf(handle_.get(), code != SQLITE_OK ? code : SQLITE_ERROR);
        Shutdown();
        return false;
    }
    // One commit cycle; from now on a transaction is always open.
    RunTransactionStatement(endStatement_);
    RunTransactionStatement(beginStatement_);
    return true;
}

void Connection::Close() { Shutdown(); }

bool Connection::Recreate() {
    Close();
    std::lock_guard<std::mutex> lock(reopenMutex_);
    open_ = false;
    CheckUtf8(fileName_);
    std::error_code error;
    const bool removed = !fileName_.empty() && std::filesystem::remove(std::filesystem::path(fileName_), error);
    const bool opened = Open(fileName_, "");
    return removed && opened;
}

bool Connection::RunTransactionStatement(const std::shared_ptr<Statement>& statement) {
    if (!statement || !statement->Begin()) return false;
    const bool executed = statement->Execute();
    const bool ended = statement->End();
    return executed && ended;
}

bool Connection::Execute(const std::string& sql) {
    if (!open_ || !handle_) return false;
    const int rc = sqlite3_exec(handle_.get(), sql.c_str(), nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || rc == SQLITE_DONE;
}

bool Connection::ExecuteOutsideTransaction(const std::string& sql) {
    if (!open_) return false;
    if (!EndTransaction()) return false;
    const bool executed = Execute(sql);
    // Begin again even when sql failed, so the connection keeps its one open
    // transaction (a failed Attach must not leave it in autocommit mode).
    const bool begun = BeginTransaction();
    return executed && begun;
}

bool Connection::Commit() {
    if (!open_) return false;
    return EndTransaction() && BeginTransaction();
}

bool Connection::BeginTransaction() { return RunTransactionStatement(beginStatement_); }

bool Connection::EndTransaction() { return RunTransactionStatement(endStatement_); }

bool Connection::Attach(const std::string& fileName, const std::string& schemaName) {
    return ExecuteOutsideTransaction("ATTACH DATABASE " + QuoteLiteral(fileName) + " AS " +
                                     QuoteIdentifier(schemaName));
}

bool Connection::Detach(const std::string& schemaName) {
    return ExecuteOutsideTransaction("DETACH DATABASE " + QuoteIdentifier(schemaName));
}

std::shared_ptr<Statement> Connection::Prepare(const std::string& sql, std::string& errorText) {
    auto statement = std::make_shared<Statement>(sql);
    std::shared_ptr<sqlite3_stmt> prepared = PrepareRaw(sql, errorText);
    std::shared_ptr<Connection> self = shared_from_this();
    if (!statement->Initialize(self, prepared)) return nullptr;
    statement->SetPrepared(prepared, Register(prepared));
    return statement;
}

std::shared_ptr<Statement> Connection::Prepare(const std::string& sql) {
    std::string ignored;
    return Prepare(sql, ignored);
}

std::shared_ptr<sqlite3_stmt> Connection::PrepareRaw(const std::string& sql, std::string& errorText) {
    if (!open_ || !handle_) return nullptr;
    if (sql.size() >= static_cast<std::size_t>(std::numeric_limits<int>::max())) return nullptr;
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(handle_.get(), sql.c_str(), static_cast<int>(sql.size() + 1), &raw, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(raw);
        errorText = GetErrorText(rc);
        return nullptr;
    }
    if (raw == nullptr) return nullptr;  // no statement in the text
    return std::shared_ptr<sqlite3_stmt>(raw, sqlite3_finalize);
}

std::shared_ptr<sqlite3_stmt> Connection::PrepareRaw(const std::string& sql) {
    std::string ignored;
    return PrepareRaw(sql, ignored);
}

std::int64_t Connection::Register(const std::shared_ptr<sqlite3_stmt>& prepared) {
    std::lock_guard<std::mutex> lock(registryMutex_);
    const std::int64_t id = nextId_++;
    registry_[id] = prepared;
    return id;
}

void Connection::Unregister(std::int64_t id) {
    std::shared_ptr<sqlite3_stmt> dropped;
    std::lock_guard<std::mutex> lock(registryMutex_);
    auto it = registry_.find(id);
    if (it == registry_.end()) return;
    dropped = std::move(it->second);
    registry_.erase(it);
}

void Connection::ReadBlob(const std::string& schema, const std::string& table, const std::string& column, int rowId,
                          BlobAllocator& allocator) {
    if (!open_ || !handle_) return;
    sqlite3_blob* blob = nullptr;
    if (sqlite3_blob_open(handle_.get(), schema.c_str(), table.c_str(), column.c_str(),
                          static_cast<sqlite3_int64>(rowId), 0, &blob) == SQLITE_OK) {
        const int size = sqlite3_blob_bytes(blob);
        if (size > 0) {
            if (void* memory = allocator.Allocate(size)) sqlite3_blob_read(blob, memory, size, 0);
        }
    }
    sqlite3_blob_close(blob);
}

void Connection::ReadBlob(const std::string& table, const std::string& column, int rowId, BlobAllocator& allocator) {
    ReadBlob("main", table, column, rowId, allocator);
}

std::string Connection::GetErrorText(int code) const {
    if (!open_ || !handle_) return "Error during database initialization";
    return ErrorTextOf(handle_.get(), code);
}

int Connection::GetCompoundSelectLimit() const {
    if (!handle_) return kDefaultCompoundSelectLimit;
    return sqlite3_limit(handle_.get(), SQLITE_LIMIT_COMPOUND_SELECT, -1);
}

}  // namespace db
