#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "core/MsgManager.h"

class IssueSet;

namespace vq {
class Log;
}

namespace resultdb {
class Connection;
}

// The kind of access a caller asks for, and the state a handle is in.
struct ConnectionHandleEnums {
    enum State : std::int32_t {
        Disconnected = 0,      // released or cleared
        LockedRead = 1,        // reading; keeps writers out while registered
        SharedRead = 2,        // reading, no writer present
        ReadWhileWriting = 3,  // reading while another handle writes
        Write = 4,             // holds the file's write lock
    };
};

// Sent on a handle's own bus when its state changes; carries the new state.
struct ConnectionStateChangeMsg : MsgOneArg<int> {
    ConnectionStateChangeMsg() = default;
    explicit ConnectionStateChangeMsg(int state) : MsgOneArg<int>(state) {}
    std::int32_t GetType() const override { return 1; }
};

// One opening of a results file. Every handle of a file shares the file's one
// connection; holders read its connection and state, other objects subscribe
// to its ConnectionStateChangeMsg. Owned through shared pointers.
class ConnectionHandle : public MsgManager, public ConnectionHandleEnums {
public:
    ConnectionHandle() = default;
    ConnectionHandle(std::int32_t id, std::string key, State state, std::shared_ptr<resultdb::Connection> connection);
    // A handle still connected is released from the registry and cleared.
    ~ConnectionHandle() override;

    std::int32_t GetID() const { return id_; }
    State GetState() const { return state_; }
    const std::string& GetKey() const { return key_; }
    const std::shared_ptr<resultdb::Connection>& GetConnection() const { return connection_; }

    // Registered (id 0 or more) with an open connection.
    bool IsConnected() const;
    // Stores a different state and announces it; an equal one does nothing.
    void SetState(State state);
    // Id -1, no key, no connection, state Disconnected (announced when it changes).
    void Clear();
    // For a connected handle: released from the registry, then cleared.
    void Disconnect();

private:
    std::int32_t id_ = -1;
    State state_ = Disconnected;
    std::string key_;
    std::shared_ptr<resultdb::Connection> connection_;
};

namespace resultdb {

// The registry's record of one open file: it exists while it lists a handle.
struct DatabaseRecord {
    std::map<std::int32_t, std::shared_ptr<ConnectionHandle>> handles;
    std::set<std::int32_t> readLocks;
    std::int32_t writer = -1;
    std::shared_ptr<Connection> connection;
};

// Every opening of a results file goes through these. They keep one
// connection per file, refuse openings that the file's locks or version do
// not allow (issues 8004 and 8005 in issues, with the path as given) and
// throw nothing. Main thread only; a delegate of ConnectionStateChangeMsg
// must not open, reopen or release databases.
//
// kind is what the caller asks for: LockedRead, SharedRead or Write. A Write
// opening of a file that is not open replaces it by a new, empty results
// file (with the slice table set when slice is not 0). The first reading
// opening of a file checks that this program can read its version and
// prepares an older file for playback.
std::shared_ptr<ConnectionHandle> OpenDatabase(const std::string& path, ConnectionHandleEnums::State kind,
                                               IssueSet& issues, int slice);
std::shared_ptr<ConnectionHandle> OpenDatabaseForWriting(const std::string& path, IssueSet& issues);
// The handle itself when it is already in state kind; otherwise it is
// released and the file opened again with kind (null when refused).
std::shared_ptr<ConnectionHandle> ReopenDatabase(const std::shared_ptr<ConnectionHandle>& handle,
                                                 ConnectionHandleEnums::State kind, IssueSet& issues);
// Unregisters the handle (its state becomes Disconnected); when it was the
// writer the file's other connected handles become SharedRead. Nothing for
// a null handle or one whose record is gone.
void ReleaseDatabase(const std::shared_ptr<ConnectionHandle>& handle);
void ReleaseHandleById(std::int32_t id, const std::string& key);
bool IsDatabaseOpen(const std::string& path);
// Calls fn for every handle of the file's record; fn must not open, reopen
// or release databases.
void ForEachConnectionHandle(const std::string& path,
                             const std::function<void(const std::shared_ptr<ConnectionHandle>&)>& fn);
// Writes the records and their handles into log.
void DumpOpenDatabases(vq::Log& log, const std::string& heading);
// The absolute path when a record has it, else the key of a record of the
// same file, else the path as given.
std::string GetRegistryKey(const std::string& path);
// Both paths name one existing file; false when either cannot be inspected.
bool IsSameFile(const std::string& a, const std::string& b);

// The version check of a file opened for reading: true when this program
// reads it; otherwise false with the reason (translated) in message.
bool CheckDatabaseVersion(Connection& connection, std::string& message);

}  // namespace resultdb
