#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "math/Vec3d.h"
#include "resultdb/DatabaseRevision.h"

namespace resultdb {

// The running spatial extent of one agent over a chunk of at most 100
// frames. Its 88-byte stream form is agent id, spare id, position, box
// minimum, box maximum (three doubles each), first frame, last frame.
class AgentBoxData {
public:
    AgentBoxData() = default;
    explicit AgentBoxData(std::int32_t agentID) : agentID_(agentID) {}

    // The position becomes the box's; each bound component moves out to it
    // (a NaN component leaves that bound as it was).
    void AddPosition(const Vec3d& position);

    std::int32_t GetAgentID() const { return agentID_; }
    const Vec3d& GetPosition() const { return position_; }
    // Minimum x, y, z, then maximum x, y, z.
    void GetBounds(double bounds[6]) const;
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    void SetFirstFrame(std::int32_t frame) { firstFrame_ = frame; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    void SetLastFrame(std::int32_t frame) { lastFrame_ = frame; }

    void WriteToStream(OutputByteStream& stream) const;
    // A short stream leaves a new box (agent id -1) and fails the stream.
    void ReadFromStream(InputByteStream& stream);

    static constexpr std::size_t kStreamSize = 88;

private:
    std::int32_t agentID_ = -1;
    std::int32_t spareID_ = -1;  // part of the stream form only
    Vec3d position_;
    Vec3d min_{1.7976931348623157e308, 1.7976931348623157e308, 1.7976931348623157e308};
    Vec3d max_{-1.7976931348623157e308, -1.7976931348623157e308, -1.7976931348623157e308};
    std::int32_t firstFrame_ = -1;
    std::int32_t lastFrame_ = -1;
};

// Row of "ActionLogs": one action applied to an agent.
class ActionLogRevision : public DatabaseRevision {
public:
    ActionLogRevision() = default;
    ActionLogRevision(std::int32_t agentID, std::int32_t frameNumber, std::int32_t applicationIndex,
                      std::int32_t sourceID, std::int32_t sourceType, std::string creationNotes);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t agentID = -1;
    std::int32_t frameNumber = -1;
    std::int32_t applicationIndex = -1;
    std::int32_t sourceID = -1;
    std::int32_t sourceType = -1;
    std::string creationNotes;
};

// Row of the "AgentBoxesRTree" R-tree (view "AgentBoxes"). Always holds a box.
class AgentBoxRevision : public DatabaseRevision {
public:
    AgentBoxRevision();
    // Takes the box; a null box is replaced by a new empty one.
    explicit AgentBoxRevision(std::unique_ptr<AgentBoxData> box);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    // Binds only when the list holds exactly one statement.
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    const AgentBoxData& GetBox() const { return *box_; }

private:
    std::unique_ptr<AgentBoxData> box_;
};

// Row of "AgentEndpoints": where an agent started and ended.
class AgentEndpointsRevision : public DatabaseRevision {
public:
    AgentEndpointsRevision() = default;
    AgentEndpointsRevision(std::int32_t agentID, const px::GlobalID& startActorID, const px::GlobalID& endActorID);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t agentID = -1;
    px::GlobalID startActorID;
    px::GlobalID endActorID;
};

// Row of "AgentInfo": one agent's attributes when it left.
class AgentInfoRevision : public DatabaseRevision {
public:
    AgentInfoRevision() = default;
    AgentInfoRevision(std::int32_t agentID, std::int32_t profileID, std::int32_t creatorID, float desiredSpeed,
                      double height, float distanceTraveled, std::int32_t endState);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t agentID = -1;
    std::int32_t profileID = -1;
    std::int32_t creatorID = -1;
    float desiredSpeed = 0.0f;
    double height = 0.0;
    float distanceTraveled = 0.0f;
    std::int32_t endState = -1;
};

// Row of the "AgentLifetimes" R-tree, keyed by agent id.
class AgentLifetimeRevision : public DatabaseRevision {
public:
    AgentLifetimeRevision() = default;
    AgentLifetimeRevision(std::int32_t agentID, std::int32_t firstFrame, std::int32_t lastFrame);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t agentID = -1;
    std::int32_t firstFrame = -1;
    std::int32_t lastFrame = -1;
};

// Row of "DebugData": a list of numbers per agent and frame. The list is
// bound in place, so the row must live until its statement has run.
class DebugDataRevision : public DatabaseRevision {
public:
    DebugDataRevision() = default;
    DebugDataRevision(std::int32_t frameNumber, std::int32_t agentID, std::vector<float> data);

    std::string GetName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override;
    // An empty list binds NULL.
    void BindParameters(StatementList& statements) const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;
    static void CreateTable(db::Connection& connection);

    std::int32_t frameNumber = -1;
    std::int32_t agentID = -1;
    std::vector<float> data;
};

// Base of rows that begin with an agent id; streams those 4 bytes.
class AgentRevision : public DatabaseRevision {
public:
    std::string GetName() const override;
    void Write(OutputByteStream& stream) const override;
    void Read(InputByteStream& stream) override;

    std::int32_t agentID = -1;

protected:
    AgentRevision() = default;
    explicit AgentRevision(std::int32_t agent) : agentID(agent) {}
};

}  // namespace resultdb
