#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/DbConnection.h"
#include "resultdb/ByteStream.h"
#include "resultdb/DatabaseClient.h"
#include "resultdb/DatabaseRevision.h"

class TimeRange;

namespace px {
class GlobalID;
}

namespace resultdb {

class GetFirstFrameStatement;
class GetLastFrameStatement;
class GetFrameDataUncompressedSizeStatement;
class HasResultsStatement;

// One results file (".pxdb"): a db::Connection that knows the results
// schema. It builds the tables of a new file, tells a finished recording from
// an unfinished one, keeps the property table with its typed accessors and
// writes the rows the recording thread hands over. Always owned by a shared
// pointer.
//
// Threads: the recording thread writes revisions while other threads read.
// Each statement has its own lock; statementLock_ guards making and dropping
// the four lazily made statements; revisionLock_ is held for a whole
// WriteRevision. Neither lock is taken by anything that runs under the other.
class Connection : public db::Connection, public DatabaseClient {
public:
    Connection();
    ~Connection() override;

    // Drops what the connection prepared, deletes the file and opens the path
    // again as a new, empty results file. False when the file could not be
    // deleted (the path is opened again all the same).
    bool Recreate() override;
    // Open(path, message, false) with the message discarded; schemaName is not used.
    bool Open(const std::string& path, const std::string& schemaName) override;
    // Opens (creating) the file; a new file gets the slice or the full table
    // set and its initial properties. An unfinished recording opens with
    // "Database has incomplete data, analysis results may be incorrect" in
    // message. A file SQLite refuses gives false with SQLite's reason in
    // message.
    bool Open(const std::string& path, std::string& message, bool slice);
    void Close() override;

    // Writes one pending row; its class's statements are prepared once per
    // connection. False when they do not prepare or one execution fails.
    bool WriteRevision(const DatabaseRevision& revision);

    // The table creators of the full and of the slice set, in file order.
    bool CreateTables();
    bool CreateSliceTables();

    // --- properties ("PXProperties"); a missing key gives the default
    std::string GetStringProperty(const std::string& key, const std::string& defaultValue) const;
    Bytes GetBlobProperty(const std::string& key, const Bytes& defaultValue) const;
    std::int32_t GetIntProperty(const std::string& key, std::int32_t defaultValue) const;
    double GetDoubleProperty(const std::string& key, double defaultValue) const;
    std::int64_t GetInt64Property(const std::string& key, std::int64_t defaultValue) const;
    void SetStringProperty(const std::string& key, const std::string& value);
    void SetBlobProperty(const std::string& key, const Bytes& value);
    void SetIntProperty(const std::string& key, std::int32_t value);
    void SetDoubleProperty(const std::string& key, double value);
    void SetInt64Property(const std::string& key, std::int64_t value);

    bool IsCreatedAsSlice() const;
    void SetCreatedAsSlice(bool slice);
    // Packed major << 24 | minor << 16, each taken modulo 256.
    std::uint32_t GetDatabaseVersion() const;
    std::string GetDatabaseBranch() const;
    std::uint32_t GetFrameDataVersion() const;
    std::string GetFrameDataBranch() const;
    double GetFrameLength() const;
    void SetFrameLength(double seconds);
    // Frames per second: trunc(1 / FrameLength + 0.5); 0 when the length is
    // not positive (or the rate would not fit an int).
    std::int32_t GetFrameRate() const;
    // Stores 1 / rate; nothing for a rate of 0 or less.
    void SetFrameRate(std::int32_t rate);
    std::int32_t GetLastValidFrame() const;
    void SetLastValidFrame(std::int32_t frame);
    Bytes GetLockedData() const;
    void SetLockedData(const Bytes& data);
    // The recording program's version, packed.
    std::uint32_t GetPXVersion() const;
    Bytes GetProjectData() const;
    void SetProjectData(const Bytes& data);
    std::string GetProjectFileName() const;
    void SetProjectFileName(const std::string& name);
    std::string GetProjectWorkingPath() const;
    void SetProjectWorkingPath(const std::string& path);
    std::string GetProjectXSIImportPath() const;
    void SetProjectXSIImportPath(const std::string& path);
    std::int32_t GetRandomSeed() const;
    void SetRandomSeed(std::int32_t seed);
    // Bounded from start to end (end raised to start + 1); Invalid when both are 0.
    TimeRange GetSimulationTimeRange() const;
    void SetSimulationTimeRange(const TimeRange& range);
    std::string GetTimestamp() const;

    // --- versions
    bool IsDatabaseVersionCurrent() const;
    bool IsFrameDataVersionCurrent() const;
    bool MatchesCurrentFrameDataVersion() const;
    bool IsSliceCompatible() const;

    // --- statements of the connection, made on first use. The schema of the
    // first call is written into the statement for good; a schema that is
    // not a plain identifier answers -1 and makes nothing.
    std::int32_t GetFirstFrame(const std::string& schema);
    std::int32_t GetLastFrame(const std::string& schema);
    // -1 for files below frame-data version 8 and for frames not stored.
    std::int32_t GetFrameDataUncompressedSize(std::int32_t frameNumber);
    bool HasResults();

    // External id -> ObjectID of the object with the same GlobalID; pairs
    // the database does not know are left out.
    std::unordered_map<std::int32_t, std::int32_t> GetInternalObjectIDs(
        const std::vector<std::pair<px::GlobalID, std::int32_t>>& pairs);
    // The script GetInternalObjectIDs runs: the temporary table, then one
    // INSERT per chunk of at most chunkSize pairs.
    static std::string MakeTempGlobalIDScript(const std::vector<std::pair<px::GlobalID, std::int32_t>>& pairs,
                                              int chunkSize);

    // --- frame windows over the recorded frames of "main"
    std::int32_t GetFirstFrameInRange(const TimeRange& range);
    std::int32_t GetLastFrameInRange(const TimeRange& range);
    std::int32_t GetFrameCount(const TimeRange& range);
    // The seconds below answer 0 at a frame rate of 0 or less.
    std::int32_t GetFirstSecond(const TimeRange& range);
    std::int32_t GetLastSecond(const TimeRange& range);
    std::int32_t GetDurationInSeconds(const TimeRange& range);
    bool OverlapsRecording(const TimeRange& range);
    // Bounded from the first recorded second to the end of "LastValidFrame";
    // Invalid for an unfinished recording or without a frame rate.
    TimeRange GetRecordedTimeRange();

    // Fills this new slice file with the window range of the database
    // attached as schema. Stops with false at the first step that fails,
    // keeping what the earlier steps wrote; false at once, running nothing,
    // when schema is not a plain identifier.
    bool CopySlice(const std::string& schema, const TimeRange& range, bool excludeFrames);
    // Frames first..last and the agent lifetimes that overlap them, clipped.
    bool CopyFrames(const std::string& schema, std::int32_t first, std::int32_t last);

private:
    void PreparePropertyStatements();
    void WriteInitialProperties();
    void DropStatements();
    template <class Value, class Bind>
    void WriteProperty(const std::string& key, const Value& value, Bind bind);
    template <class Value, class Read>
    Value ReadProperty(const std::string& key, Value defaultValue, Read read) const;
    std::int32_t RunFrameStatement(const std::shared_ptr<db::Statement>& statement);
    // Tested without the lock, made under it.
    template <class T, class... Args>
    std::shared_ptr<T> LazyStatement(std::atomic<std::shared_ptr<T>>& slot, Args&&... args);

    std::atomic<std::shared_ptr<GetFirstFrameStatement>> firstFrameStatement_;
    std::atomic<std::shared_ptr<GetLastFrameStatement>> lastFrameStatement_;
    std::atomic<std::shared_ptr<GetFrameDataUncompressedSizeStatement>> uncompressedSizeStatement_;
    std::shared_ptr<db::Statement> propertyReadStatement_;
    std::shared_ptr<db::Statement> propertyWriteStatement_;
    std::atomic<std::shared_ptr<HasResultsStatement>> hasResultsStatement_;
    std::unordered_map<std::type_index, StatementList> revisionStatements_;
    std::mutex statementLock_;
    std::mutex revisionLock_;
};

// A connection opened on path (an existing file keeps its content, a missing
// one is created with the full schema); null when Open fails.
std::shared_ptr<Connection> CreateConnection(const std::string& path, std::string& message);
// A new, empty results file at path, whatever was there, with the slice or
// the full table set; null when it cannot be made (message says why).
// Throws nothing.
std::shared_ptr<Connection> CreateDatabase(const std::string& path, std::string& message, bool slice);

}  // namespace resultdb
