#include "core/DbStatement.h"

#include <sqlite3.h>

#include <utility>

#include "core/DbConnection.h"

namespace db {

namespace {

// Parameter name -> 1-based index; false when a parameter is not named ":name".
bool ReadParameters(sqlite3_stmt* prepared, std::unordered_map<std::string, int>& parameters) {
    parameters.clear();
    const int count = sqlite3_bind_parameter_count(prepared);
    for (int i = 1; i <= count; ++i) {
        const char* name = sqlite3_bind_parameter_name(prepared, i);
        if (name == nullptr || name[0] != ':') return false;
        parameters[name] = i;
    }
    return true;
}

}  // namespace

Statement::Statement(std::string sql) : sql_(std::move(sql)) {}

Statement::~Statement() {
    if (HeldByCaller()) End();
    std::shared_ptr<sqlite3_stmt> prepared;
    std::int64_t id = 0;
    {
        std::lock_guard<std::mutex> guard(formMutex_);
        prepared = prepared_.lock();
        id = id_;
    }
    if (!prepared) return;
    if (auto connection = connection_.lock()) connection->Unregister(id);
}

bool Statement::Initialize(const std::shared_ptr<Connection>& connection,
                           const std::shared_ptr<sqlite3_stmt>& prepared) {
    if (!connection || !prepared) return false;
    std::unordered_map<std::string, int> parameters;
    if (!ReadParameters(prepared.get(), parameters)) return false;
    connection_ = connection;
    {
        std::lock_guard<std::mutex> guard(formMutex_);
        prepared_ = prepared;
    }
    parameters_ = std::move(parameters);
    return true;
}

void Statement::SetPrepared(const std::shared_ptr<sqlite3_stmt>& prepared, std::int64_t id) {
    std::lock_guard<std::mutex> guard(formMutex_);
    prepared_ = prepared;
    id_ = id;
}

bool Statement::IsValid() const { return !connection_.expired() && LivePrepared() != nullptr; }

std::int64_t Statement::GetID() const {
    std::lock_guard<std::mutex> guard(formMutex_);
    return id_;
}

bool Statement::HeldByCaller() const { return holder_.load() == std::this_thread::get_id(); }

std::shared_ptr<sqlite3_stmt> Statement::LivePrepared() const {
    std::lock_guard<std::mutex> guard(formMutex_);
    return prepared_.lock();
}

std::shared_ptr<sqlite3_stmt> Statement::ObtainPrepared() {
    if (auto prepared = LivePrepared()) return prepared;
    // The connection was closed or reopened: prepare the text again on it.
    auto connection = connection_.lock();
    if (!connection) return nullptr;
    std::shared_ptr<sqlite3_stmt> prepared = connection->PrepareRaw(sql_);
    if (!prepared) return nullptr;
    std::unordered_map<std::string, int> parameters;
    if (!ReadParameters(prepared.get(), parameters)) return nullptr;
    SetPrepared(prepared, connection->Register(prepared));
    parameters_ = std::move(parameters);
    return prepared;
}

bool Statement::Begin() {
    const std::thread::id self = std::this_thread::get_id();
    if (holder_.load() == self) return false;
    lock_.lock();
    if (!ObtainPrepared()) {
        lock_.unlock();
        return false;
    }
    holder_.store(self);
    return true;
}

bool Statement::End() {
    if (!HeldByCaller()) return false;
    columns_.clear();
    bool reset = false;
    if (auto prepared = LivePrepared()) reset = sqlite3_reset(prepared.get()) == SQLITE_OK;
    holder_.store(std::thread::id());
    lock_.unlock();
    return reset;
}

bool Statement::Execute() {
    if (!HeldByCaller()) return false;
    auto prepared = ObtainPrepared();
    if (!prepared) return false;
    const int rc = sqlite3_step(prepared.get());
    sqlite3_reset(prepared.get());
    return rc == SQLITE_OK || rc == SQLITE_DONE;
}

bool Statement::NextRow() {
    if (!HeldByCaller()) return false;
    auto prepared = LivePrepared();
    if (!prepared || sqlite3_step(prepared.get()) != SQLITE_ROW) return false;
    if (columns_.empty()) {
        const int count = sqlite3_column_count(prepared.get());
        for (int i = 0; i < count; ++i) {
            if (const char* name = sqlite3_column_name(prepared.get(), i)) columns_[name] = i;
        }
    }
    return true;
}

int Statement::BindTarget(const std::string& name, std::shared_ptr<sqlite3_stmt>& prepared) {
    if (!HeldByCaller()) return 0;
    prepared = ObtainPrepared();
    if (!prepared) return 0;
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second;
}

void Statement::BindInt64(const std::string& name, std::int64_t value) {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    sqlite3_bind_int64(prepared.get(), index, value);
}

void Statement::BindDouble(const std::string& name, double value) {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    sqlite3_bind_double(prepared.get(), index, value);
}

void Statement::BindText(const std::string& name, const std::string& text) {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    sqlite3_bind_text64(prepared.get(), index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

void Statement::BindBlob(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    // An empty vector has no storage; bind an empty BLOB, not NULL.
    if (bytes.empty()) {
        sqlite3_bind_zeroblob(prepared.get(), index, 0);
    } else {
        sqlite3_bind_blob64(prepared.get(), index, bytes.data(), bytes.size(), SQLITE_STATIC);
    }
}

void Statement::BindBlob(const std::string& name, const void* data, int size, bool copy) {
    if (size < 0 || (data == nullptr && size > 0)) return;
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    if (size == 0) {
        sqlite3_bind_zeroblob(prepared.get(), index, 0);
    } else {
        sqlite3_bind_blob(prepared.get(), index, data, size, copy ? SQLITE_TRANSIENT : SQLITE_STATIC);
    }
}

void Statement::BindTextAsBlob(const std::string& name, const std::string& text) {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    if (text.empty()) {
        sqlite3_bind_zeroblob(prepared.get(), index, 0);
    } else {
        sqlite3_bind_blob64(prepared.get(), index, text.data(), text.size(), SQLITE_TRANSIENT);
    }
}

void Statement::BindNull(const std::string& name) {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int index = BindTarget(name, prepared);
    if (index <= 0) return;
    sqlite3_bind_null(prepared.get(), index);
}

void Statement::ClearBindings() {
    if (!HeldByCaller()) return;
    if (auto prepared = ObtainPrepared()) sqlite3_clear_bindings(prepared.get());
}

int Statement::LiveColumn(const std::string& column, std::shared_ptr<sqlite3_stmt>& prepared) const {
    if (!HeldByCaller()) return -1;
    prepared = LivePrepared();
    if (!prepared) return -1;
    auto it = columns_.find(column);
    return it == columns_.end() ? -1 : it->second;
}

std::int64_t Statement::GetInt64(const std::string& column) const {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int i = LiveColumn(column, prepared);
    return i < 0 ? -1 : sqlite3_column_int64(prepared.get(), i);
}

double Statement::GetDouble(const std::string& column) const {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int i = LiveColumn(column, prepared);
    return i < 0 ? -1.0 : sqlite3_column_double(prepared.get(), i);
}

std::string Statement::GetText(const std::string& column) const {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int i = LiveColumn(column, prepared);
    if (i < 0) return {};
    const unsigned char* text = sqlite3_column_text(prepared.get(), i);
    const int size = sqlite3_column_bytes(prepared.get(), i);
    if (text == nullptr || size <= 0) return {};
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

std::vector<unsigned char> Statement::GetBlob(const std::string& column) const {
    std::shared_ptr<sqlite3_stmt> prepared;
    const int i = LiveColumn(column, prepared);
    if (i < 0) return {};
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(prepared.get(), i));
    const int size = sqlite3_column_bytes(prepared.get(), i);
    if (data == nullptr || size <= 0) return {};
    return std::vector<unsigned char>(data, data + size);
}

int Statement::ParameterIndex(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? -1 : it->second;
}

int Statement::ColumnIndex(const std::string& name) const {
    auto it = columns_.find(name);
    return it == columns_.end() ? -1 : it->second;
}

}  // namespace db
