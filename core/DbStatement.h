#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct sqlite3_stmt;

namespace db {

class Connection;

// One prepared statement of a Connection, shared by whoever runs it. A use is
// a bracket on one thread: Begin, binds, Execute or NextRow with getters, End.
// The bracket holds the statement's lock, so users on other threads wait in
// Begin. Binds, steps, getters and End act only for the thread holding the
// bracket. Parameters are bound by name (with the ':'), columns read by name.
// The connection owns the prepared form; after the connection is reopened the
// next Begin prepares the text again.
class Statement {
public:
    explicit Statement(std::string sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::string& GetSql() const { return sql_; }

    // Binds the statement to its connection and prepared form; false for a
    // null argument or a parameter not named with ':'.
    bool Initialize(const std::shared_ptr<Connection>& connection, const std::shared_ptr<sqlite3_stmt>& prepared);

    // The connection and the prepared form are both alive (no re-preparing).
    bool IsValid() const;

    // Waits for the lock. False when there is no prepared form, or when the
    // calling thread already holds this statement (which would never return).
    bool Begin();
    // Releases the lock; true when the final reset succeeded.
    bool End();
    // One step of a statement without rows; resets at once.
    bool Execute();
    bool NextRow();

    void BindInt64(const std::string& name, std::int64_t value);
    void BindDouble(const std::string& name, double value);
    void BindText(const std::string& name, const std::string& text);
    // Not copied: the bytes must stay alive and unchanged until End or the
    // next bind of this name.
    void BindBlob(const std::string& name, const std::vector<unsigned char>& bytes);
    void BindBlob(const std::string& name, std::vector<unsigned char>&& bytes) = delete;
    // Copied when copy is true; otherwise the bytes must stay alive and
    // unchanged until End or the next bind of this name. A negative size
    // binds nothing.
    void BindBlob(const std::string& name, const void* data, int size, bool copy);
    // The text's bytes as a BLOB, copied.
    void BindTextAsBlob(const std::string& name, const std::string& text);
    // SQL NULL (the BLOB binds store an empty BLOB for no bytes, never NULL).
    void BindNull(const std::string& name);
    void ClearBindings();

    // Column values of the current row; -1, -1.0, empty when unavailable.
    std::int64_t GetInt64(const std::string& column) const;
    double GetDouble(const std::string& column) const;
    std::string GetText(const std::string& column) const;
    std::vector<unsigned char> GetBlob(const std::string& column) const;

    // -1 when the name is absent. For the bracket's holder or an idle statement.
    int ParameterIndex(const std::string& name) const;
    int ColumnIndex(const std::string& name) const;

    std::int64_t GetID() const;

private:
    friend class Connection;

    bool HeldByCaller() const;
    std::shared_ptr<sqlite3_stmt> LivePrepared() const;
    std::shared_ptr<sqlite3_stmt> ObtainPrepared();
    // The 1-based index of name for the holder, with the prepared form; 0 when not bindable.
    int BindTarget(const std::string& name, std::shared_ptr<sqlite3_stmt>& prepared);
    int LiveColumn(const std::string& column, std::shared_ptr<sqlite3_stmt>& prepared) const;
    void SetPrepared(const std::shared_ptr<sqlite3_stmt>& prepared, std::int64_t id);

    std::string sql_;
    std::weak_ptr<Connection> connection_;
    std::weak_ptr<sqlite3_stmt> prepared_;
    std::unordered_map<std::string, int> parameters_;
    std::mutex lock_;
    std::atomic<std::thread::id> holder_{};
    std::unordered_map<std::string, int> columns_;
    std::int64_t id_ = 0;
    mutable std::mutex formMutex_;  // guards prepared_ and id_
};

}  // namespace db
