#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

class Statement;

// The one door to SQLite. While open, one transaction is always open: what is
// written between two Commit calls is one transaction. Failures answer false,
// null or nothing; SQL errors never raise. Must be owned by a shared pointer
// before it opens or prepares anything (statements keep weak references).
class Connection : public std::enable_shared_from_this<Connection> {
public:
    // Receives the bytes of a BLOB cell in the reader's own storage.
    class BlobAllocator {
    public:
        virtual ~BlobAllocator() = default;
        // Writable memory of size bytes (size > 0), or null.
        virtual void* Allocate(int size) = 0;
    };

    class VectorBlobAllocator : public BlobAllocator {
    public:
        void* Allocate(int size) override;
        std::vector<unsigned char>& GetBytes() { return bytes_; }

    private:
        std::vector<unsigned char> bytes_;
    };

    Connection();
    virtual ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A shared connection opened on fileName, or null when opening fails.
    static std::shared_ptr<Connection> Create(const std::string& fileName, const std::string& schemaName);

    // Closes, deletes the file and opens a new, empty database of that name.
    // True only when the file was deleted and the open succeeded. Throws
    // std::range_error("bad conversion") for a name that is not UTF-8.
    virtual bool Recreate();
    // Opens (creating when missing) the UTF-8 path with page size 8192,
    // synchronous off and journal mode TRUNCATE, and begins a transaction.
    // The base ignores schemaName. When SQLite refuses the file (not a
    // database, damaged, cannot be opened) GetOpenErrorText says why.
    virtual bool Open(const std::string& fileName, const std::string& schemaName);
    // Commits the open transaction, finalizes every statement, closes.
    virtual void Close();

    bool IsOpen() const { return open_; }
    // SQLite's text for the last failed Open, in GetErrorText's form; empty
    // after a successful Open and when the failure was not SQLite's.
    const std::string& GetOpenErrorText() const { return openErrorText_; }
    const std::string& GetFileName() const { return fileName_; }

    // Runs one or more statements inside the current transaction.
    bool Execute(const std::string& sql);
    // Ends the transaction, runs sql, begins the next one.
    bool ExecuteOutsideTransaction(const std::string& sql);
    bool Commit();
    bool BeginTransaction();
    bool EndTransaction();

    bool Attach(const std::string& fileName, const std::string& schemaName);
    bool Detach(const std::string& schemaName);

    // The first statement of sql, registered with this connection; null on
    // failure, with errorText set when SQLite refused the text. Parameters
    // must be named ":name"; "?" and "$name" are refused.
    std::shared_ptr<Statement> Prepare(const std::string& sql, std::string& errorText);
    std::shared_ptr<Statement> Prepare(const std::string& sql);
    // Prepares without registering.
    std::shared_ptr<sqlite3_stmt> PrepareRaw(const std::string& sql, std::string& errorText);
    std::shared_ptr<sqlite3_stmt> PrepareRaw(const std::string& sql);

    // Keeps a prepared form alive until Unregister(id) or Close; returns id.
    std::int64_t Register(const std::shared_ptr<sqlite3_stmt>& prepared);
    void Unregister(std::int64_t id);

    // Reads a BLOB cell incrementally; the allocator is asked only for a
    // non-empty cell that exists.
    void ReadBlob(const std::string& schema, const std::string& table, const std::string& column, int rowId,
                  BlobAllocator& allocator);
    void ReadBlob(const std::string& table, const std::string& column, int rowId, BlobAllocator& allocator);

    std::string GetErrorText(int code) const;

    // Most terms of one compound SELECT (callers chunk multi-row inserts by
    // it); SQLite's default 500 when there is no database handle.
    int GetCompoundSelectLimit() const;

private:
    bool RunTransactionStatement(const std::shared_ptr<Statement>& statement);
    void Shutdown();

    bool open_ = false;
    std::string fileName_;
    std::string openErrorText_;
    std::shared_ptr<sqlite3> handle_;
    std::unordered_map<std::int64_t, std::shared_ptr<sqlite3_stmt>> registry_;
    std::shared_ptr<Statement> beginStatement_;
    std::shared_ptr<Statement> endStatement_;
    std::int64_t nextId_ = 1;
    std::mutex reopenMutex_;
    std::mutex registryMutex_;
};

}  // namespace db
