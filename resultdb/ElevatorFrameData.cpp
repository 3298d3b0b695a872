#include "resultdb/ElevatorFrameData.h"

#include <bit>
#include <cstring>
#include <map>

#include "resultdb/SqlText.h"

namespace resultdb {

namespace {

static_assert(std::endian::native == std::endian::little);  // records are the file's bytes

// float(double(float(to - from)) * t + from): the blend of the elevator records.
float Blend(float from, float to, double t) {
    const float difference = to - from;
    return static_cast<float>(static_cast<double>(difference) * t + from);
}

struct Door {
    std::int32_t state;
    float fraction;
};

Door DoorBetween(const ElevatorData& a, const ElevatorData& b, double t) {
    const float fa = a.doorOpenFraction;
    const float fb = b.doorOpenFraction;
    if (a.doorState == ElevatorData::kOpening && b.doorState == ElevatorData::kClosing) {
        // Runs on past fully open and comes back.
        const float h = Blend(fa, 2.0f - fb, t);
        if (h == 1.0f) return {ElevatorData::kOpen, 1.0f};
        if (h < 1.0f) return {ElevatorData::kOpening, h};
        return {ElevatorData::kClosing, 2.0f - h};
    }
    if (a.doorState == ElevatorData::kClosing && b.doorState == ElevatorData::kOpening) {
        // The signed fraction runs from -fa through closed to fb.
        const float g = Blend(-fa, fb, t);
        if (g == 0.0f) return {ElevatorData::kClosed, 0.0f};
        if (g < 0.0f) return {ElevatorData::kClosing, -g};
        return {ElevatorData::kOpening, g};
    }
    const float g = Blend(fa, fb, t);
    std::int32_t state = a.doorState;
    if (a.doorState == ElevatorData::kOpen) {
        state = b.doorState == ElevatorData::kClosed ? ElevatorData::kClosing : b.doorState;
    } else if (a.doorState == ElevatorData::kClosed) {
        state = b.doorState == ElevatorData::kOpen ? ElevatorData::kOpening : b.doorState;
    }
    return {state, g};
}

void PutRecord(unsigned char* at, std::int32_t id, float elevation, std::int8_t door) {
    std::memcpy(at, &id, 4);
    std::memcpy(at + 4, &elevation, 4);
    std::memcpy(at + 8, &door, 1);
}

std::int32_t IdAt(const unsigned char* at) {
    std::int32_t id;
    std::memcpy(&id, at, 4);
    return id;
}

}  // namespace

void ElevatorData::InterpolateDoor(const ElevatorData& a, const ElevatorData& b, double t, std::int32_t& state,
                                   float& fraction) {
    const Door door = DoorBetween(a, b, t);
    state = door.state;
    fraction = door.fraction;
}

std::int8_t ElevatorData::EncodeDoor(std::int32_t state, float fraction) {
    switch (state) {
        case kOpen: return 127;
        case kOpening: return static_cast<std::int8_t>(sql::TruncateClamped(double(fraction) * 127.0, 0, 127, 0));
        case kClosing:
            return static_cast<std::int8_t>(sql::TruncateClamped(double(fraction) * -128.0, -128, 0, 0));
        default: return 0;
    }
}

void ElevatorData::DecodeDoor(std::int8_t byte, std::int32_t& state, float& fraction) {
    if (byte == 0) {
        state = kClosed;
        fraction = 0.0f;
    } else if (byte == 127 || byte == -128) {
        state = kOpen;
        fraction = 1.0f;
    } else if (byte < 0) {
        state = kClosing;
        fraction = -byte / 128.0f;
    } else {
        state = kOpening;
        fraction = byte / 127.0f;
    }
}

void ElevatorFrameData::Reserve(int count) {
    if (count > 0) records_.reserve(static_cast<std::size_t>(count) * kRecordSize);
}

void ElevatorFrameData::AddElevatorData(const ElevatorData& record) {
    const std::size_t at = records_.size();
    records_.resize(at + kRecordSize);
    PutRecord(records_.data() + at, record.elevatorID, record.elevation,
              ElevatorData::EncodeDoor(record.doorState, record.doorOpenFraction));
    index_[record.elevatorID] = static_cast<int>(at / kRecordSize);
}

bool ElevatorFrameData::GetElevatorDataAt(int index, ElevatorData& out) const {
    if (index < 0 || index >= GetElevatorCount()) {
        out.elevatorID = -1;
        out.spareID = -1;
        out.elevation = 0.0f;
        out.doorState = ElevatorData::kClosed;
        out.doorOpenFraction = 0.0f;
        return false;
    }
    const unsigned char* at = records_.data() + static_cast<std::size_t>(index) * kRecordSize;
    out.elevatorID = IdAt(at);
    std::memcpy(&out.elevation, at + 4, 4);
    std::int8_t door;
    std::memcpy(&door, at + 8, 1);
    ElevatorData::DecodeDoor(door, out.doorState, out.doorOpenFraction);
    return true;
}

bool ElevatorFrameData::FindElevatorData(std::int32_t elevatorID, ElevatorData& out) const {
    return GetElevatorDataAt(GetElevatorIndex(elevatorID), out);
}

std::int32_t ElevatorFrameData::GetElevatorIDAt(int index) const {
    if (index < 0 || index >= GetElevatorCount()) return -1;
    return IdAt(records_.data() + static_cast<std::size_t>(index) * kRecordSize);
}

int ElevatorFrameData::GetElevatorIndex(std::int32_t elevatorID) const {
    const auto it = index_.find(elevatorID);
    return it == index_.end() ? -1 : it->second;
}

void ElevatorFrameData::Clear() {
    frameNumber_ = -1.0;
    records_.clear();
    index_.clear();
}

void* ElevatorFrameData::Allocate(int size) {
    if (size <= 0) return nullptr;
    records_.resize(static_cast<std::size_t>(size));
    return records_.data();
}

void ElevatorFrameData::Interpolate(ElevatorFrameData& out, const ElevatorFrameData& a, const ElevatorFrameData& b,
                                    double frameNumber) {
    if (&out == &b && &out != &a) {
        const ElevatorFrameData later = b;
        Interpolate(out, a, later, frameNumber);
        return;
    }
    const double t = frameNumber - a.frameNumber_;
    if (&out != &a) {
        out.records_ = a.records_;
        out.index_ = a.index_;
    }
    out.frameNumber_ = frameNumber;
    const int count = a.GetElevatorCount();
    const int countB = b.GetElevatorCount();
    int j = 0;
    for (int k = 0; k < count; ++k) {
        ElevatorData from;
        a.GetElevatorDataAt(k, from);
        while (j < countB && b.GetElevatorIDAt(j) < from.elevatorID) ++j;
        if (j >= countB || b.GetElevatorIDAt(j) != from.elevatorID) continue;  // kept as copied from a
        ElevatorData to;
        b.GetElevatorDataAt(j, to);
        const Door door = DoorBetween(from, to, t);
        PutRecord(out.records_.data() + static_cast<std::size_t>(k) * kRecordSize, from.elevatorID,
                  Blend(from.elevation, to.elevation, t), ElevatorData::EncodeDoor(door.state, door.fraction));
    }
}

void ElevatorFrameData::Merge(const ElevatorFrameData& other) {
    Bytes combined = records_;
    combined.insert(combined.end(), other.records_.begin(), other.records_.end());
    std::map<std::int32_t, std::size_t> last;
    const std::size_t count = combined.size() / kRecordSize;
    for (std::size_t i = 0; i < count; ++i) last[IdAt(combined.data() + i * kRecordSize)] = i;
    records_.clear();
    records_.reserve(last.size() * kRecordSize);
    for (const auto& [id, i] : last) {
        const unsigned char* at = combined.data() + i * kRecordSize;
        records_.insert(records_.end(), at, at + kRecordSize);
    }
    RebuildIndex();
}

void ElevatorFrameData::WriteToStream(OutputByteStream& stream) const {
    stream.WriteDouble(frameNumber_);
    stream.WriteByteList(records_);
}

void ElevatorFrameData::ReadFromStream(InputByteStream& stream) {
    double frameNumber = -1.0;
    Bytes records;
    stream.ReadDouble(frameNumber);
    stream.ReadByteList(records);
    Clear();
    if (stream.Failed()) return;
    frameNumber_ = frameNumber;
    records_ = std::move(records);
    RebuildIndex();
}

void ElevatorFrameData::RebuildIndex() {
    index_.clear();
    const int count = GetElevatorCount();
    for (int i = 0; i < count; ++i) index_[GetElevatorIDAt(i)] = i;
}

}  // namespace resultdb
