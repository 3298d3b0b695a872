#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "core/DbConnection.h"
#include "resultdb/ByteStream.h"
#include "resultdb/DatabaseClient.h"

struct Frame3d;

namespace resultdb {

class Connection;

// One agent in one frame. Held as a 46-byte record: the fields back to back,
// little-endian, in declaration order.
struct AgentData {
    std::int32_t agentID = -1;
    float x = 0.0f;  // world position; Y is up
    float y = 0.0f;
    float z = 0.0f;
    float speed = 0.0f;    // metres per second
    float heading = 0.0f;  // radians about +Y; 0 faces +Z
    std::int32_t avatarIndex = -1;
    float animationTime = 0.0f;  // fraction of the animation cycle
    std::uint32_t color = 0;     // r<<24 | g<<16 | b<<8 | a
    float density = 0.0f;        // persons per square metre around the agent
    float radius = 0.0f;
    std::uint8_t movementState = 0;  // 0, 3 and 4 stand; the rest walk
    std::uint8_t losStandard = 0;    // level-of-service standard of the density

    static constexpr int kRecordSize = 46;

    // Origin at the position; axes of a turn by the heading about +Y.
    Frame3d GetTransform() const;
    // Grade 0 (best) to 5 of the density under the record's standard.
    int GetLevelOfService() const;

    void ToRecord(unsigned char* record) const;
    static AgentData FromRecord(const unsigned char* record);
};

// The agent records of one frame in one contiguous buffer of 46-byte records,
// in ascending agent id order, with a hash index from agent id to record.
// Frame number -1 means no frame is loaded.
class FrameData : public DatabaseClient, public db::Connection::BlobAllocator {
public:
    FrameData() = default;
    explicit FrameData(double frameNumber) : frameNumber_(frameNumber) {}

    double GetFrameNumber() const { return frameNumber_; }
    void SetFrameNumber(double frameNumber) { frameNumber_ = frameNumber; }
    bool IsValid() const { return frameNumber_ >= 0.0; }

    int GetAgentCount() const { return static_cast<int>(records_.size() / AgentData::kRecordSize); }
    int GetByteSize() const { return static_cast<int>(records_.size()); }
    static int GetRecordSize() { return AgentData::kRecordSize; }

    // The record bytes, to read in place or fill after Resize (filling them
    // this way leaves the index as it is).
    std::span<unsigned char> GetRecordBytes() { return records_; }
    std::span<const unsigned char> GetRecordBytes() const { return records_; }
    // Null when there are no records.
    const unsigned char* GetRawData() const { return records_.empty() ? nullptr : records_.data(); }

    void Reserve(int count);
    // count records; new bytes are zero.
    void Resize(int count);
    void AddAgentData(const AgentData& record);
    // False, with out untouched, when the id is not indexed.
    bool FindAgentData(std::int32_t agentID, AgentData& out) const;
    bool GetAgentDataAt(int index, AgentData& out) const;
    // -1 outside the records.
    std::int32_t GetAgentIDAt(int index) const;
    int GetAgentIndex(std::int32_t agentID) const;
    void Clear();

    // size <= 0 gives null; otherwise the buffer is resized to size bytes.
    void* Allocate(int size) override;

    // Loads frame frameNumber of the schema's "Frames", decoded by the codec
    // of the file's frame-data version. A missing row or table, a closed or
    // null connection, a frame-data version above the program's, or a stored
    // size below -1 leave a valid frame without agents.
    void ReadFrame(const std::shared_ptr<Connection>& connection, int frameNumber, const std::string& schema);

    // out := the records of a moved towards b at frameNumber (t = frameNumber
    // - a's number), in one forward pass over both frames. Agents only in b
    // are left out. out may be a or b.
    static void Interpolate(FrameData& out, const FrameData& a, const FrameData& b, double frameNumber);
    // Adds the records of another part of the same frame; for an agent in
    // both, other's record wins. Records stay in ascending id order.
    void Merge(const FrameData& other);

    // Frame number (double), byte count (uint64), records.
    void WriteToStream(OutputByteStream& stream) const;
    // A short stream, or a count beyond it, leaves an empty frame and fails the stream.
    void ReadFromStream(InputByteStream& stream);

private:
    void RebuildIndex();

    double frameNumber_ = -1.0;
    Bytes records_;
    std::unordered_map<std::int32_t, int> index_;
};

}  // namespace resultdb
