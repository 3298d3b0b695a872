#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "core/DbConnection.h"
#include "resultdb/ByteStream.h"
#include "resultdb/DatabaseClient.h"

namespace resultdb {

class Connection;
class InputByteStream;
class OutputByteStream;

// One elevator car in one frame.
struct ElevatorData {
    enum DoorState : std::int32_t { kOpen = 0, kClosed = 1, kOpening = 2, kClosing = 3 };

    std::int32_t elevatorID = -1;
    std::int32_t spareID = -1;  // never stored
    float elevation = 0.0f;
    std::int32_t doorState = kClosed;
    float doorOpenFraction = 0.0f;

    // The door as one signed byte: open 127, closed 0, opening f*127 (0..127),
    // closing f*-128 (0..-128), anything else 0.
    static std::int8_t EncodeDoor(std::int32_t state, float fraction);
    static void DecodeDoor(std::int8_t byte, std::int32_t& state, float& fraction);
    // The door of a moved towards b at t (state and fraction of the result).
    static void InterpolateDoor(const ElevatorData& a, const ElevatorData& b, double t, std::int32_t& state,
                                float& fraction);
};

// The elevator records of one frame: 9 bytes each (id, elevation, door
// byte), little-endian, in ascending id order, stored raw as the frame's blob.
class ElevatorFrameData : public DatabaseClient, public db::Connection::BlobAllocator {
public:
    static constexpr int kRecordSize = 9;

    ElevatorFrameData() = default;
    explicit ElevatorFrameData(double frameNumber) : frameNumber_(frameNumber) {}

    double GetFrameNumber() const { return frameNumber_; }
    void SetFrameNumber(double frameNumber) { frameNumber_ = frameNumber; }
    bool IsValid() const { return frameNumber_ >= 0.0; }

    int GetElevatorCount() const { return static_cast<int>(records_.size() / kRecordSize); }
    int GetByteSize() const { return static_cast<int>(records_.size()); }
    // Null when there are no bytes.
    const unsigned char* GetRawData() const { return records_.empty() ? nullptr : records_.data(); }

    void Reserve(int count);
    void AddElevatorData(const ElevatorData& record);
    // False, with out reset (id -1, closed, elevation and fraction 0), outside
    // the records. The spare id is left as it is on success.
    bool GetElevatorDataAt(int index, ElevatorData& out) const;
    bool FindElevatorData(std::int32_t elevatorID, ElevatorData& out) const;
    // -1 outside the records.
    std::int32_t GetElevatorIDAt(int index) const;
    int GetElevatorIndex(std::int32_t elevatorID) const;
    void Clear();

    // size <= 0 gives null; otherwise the buffer is resized to size bytes.
    void* Allocate(int size) override;

    // Loads frame frameNumber of the schema's "ElevatorFrames": the blob is
    // the records. A missing row or table, or a closed or null connection,
    // leave a valid frame without elevators.
    void ReadFrame(const std::shared_ptr<Connection>& connection, int frameNumber, const std::string& schema);

    // out := a moved towards b at frameNumber (t = frameNumber - a's number).
    // Elevators only in b are left out. out may be a or b.
    static void Interpolate(ElevatorFrameData& out, const ElevatorFrameData& a, const ElevatorFrameData& b,
                            double frameNumber);
    // Adds the records of another part of the same frame; for an elevator
    // in both, other's record wins. Records stay in ascending id order.
    void Merge(const ElevatorFrameData& other);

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
