#include "resultdb/FrameData.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <numbers>

#include "core/LevelOfService.h"
#include "math/Color.h"
#include "math/ColorBlend.h"
#include "math/Frame.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace {

static_assert(std::endian::native == std::endian::little);  // records are the file's bytes

constexpr int kRecord = AgentData::kRecordSize;

template <class T>
void Put(unsigned char* record, int offset, T value) {
    std::memcpy(record + offset, &value, sizeof(T));
}

template <class T>
T Get(const unsigned char* record, int offset) {
    T value;
    std::memcpy(&value, record + offset, sizeof(T));
    return value;
}

// v brought into [lo, hi); lo when the range is empty.
double Wrap(double v, double lo, double hi) {
    if (!(lo < hi)) return lo;
    const double r = hi - lo;
    double w = std::fmod(v - lo, r) + lo;
    if (w < lo) w += r;
    return w;
}

float Mix(float a, float b, double t) { return static_cast<float>(a * (1.0 - t) + b * t); }

Color Unpack(std::uint32_t packed) {
    return Color(static_cast<float>((packed >> 24) & 0xFFu) / 255.0f, static_cast<float>((packed >> 16) & 0xFFu) / 255.0f,
                 static_cast<float>((packed >> 8) & 0xFFu) / 255.0f, static_cast<float>(packed & 0xFFu) / 255.0f);
}

std::uint32_t Channel(float value) {
    return static_cast<std::uint32_t>(sql::TruncateClamped(static_cast<double>(value * 255.0f), 0, 255, 0));
}

std::uint32_t Pack(const Color& color) {
    return Channel(color.r) << 24 | Channel(color.g) << 16 | Channel(color.b) << 8 | Channel(color.a);
}

AgentData Between(const AgentData& a, const AgentData& b, double t) {
    AgentData out = a;
    out.x = Mix(a.x, b.x, t);
    out.y = Mix(a.y, b.y, t);
    out.z = Mix(a.z, b.z, t);
    out.speed = Mix(a.speed, b.speed, t);
    constexpr double pi = std::numbers::pi;
    out.heading = static_cast<float>(a.heading + Wrap(static_cast<double>(b.heading) - a.heading, -pi, pi) * t);
    // The shorter way round the cycle.
    float g = std::fmod(b.animationTime - a.animationTime + 0.5f, 1.0f) - 0.5f;
    if (g < -0.5f) g += 1.0f;
    const double v = Wrap(a.animationTime + static_cast<double>(g) * t, 0.0, 1.0);
    out.animationTime = static_cast<float>(v - std::floor(v));
    out.color = Pack(LinearRgbColorLerp(Unpack(a.color), Unpack(b.color)).GetColorAt(t));
    out.density = Mix(a.density, b.density, t);
    out.radius = Mix(a.radius, b.radius, t);
    return out;
}

}  // namespace

// AgentData ------------------------------------------------------------------

Frame3d AgentData::GetTransform() const {
    const double s = std::sin(heading);
    const double c = std::cos(heading);
    return Frame3d(Vec3d(x, y, z), Vec3d(c, 0.0, -s), Vec3d(0.0, 1.0, 0.0), Vec3d(s, 0.0, c));
}

int AgentData::GetLevelOfService() const { return LevelOfService::GetGrade(losStandard, density); }

void AgentData::ToRecord(unsigned char* record) const {
    Put(record, 0, agentID);
    Put(record, 4, x);
    Put(record, 8, y);
    Put(record, 12, z);
    Put(record, 16, speed);
    Put(record, 20, heading);
    Put(record, 24, avatarIndex);
    Put(record, 28, animationTime);
    Put(record, 32, color);
    Put(record, 36, density);
    Put(record, 40, radius);
    Put(record, 44, movementState);
    Put(record, 45, losStandard);
}

AgentData AgentData::FromRecord(const unsigned char* record) {
    AgentData a;
    a.agentID = Get<std::int32_t>(record, 0);
    a.x = Get<float>(record, 4);
    a.y = Get<float>(record, 8);
    a.z = Get<float>(record, 12);
    a.speed = Get<float>(record, 16);
    a.heading = Get<float>(record, 20);
    a.avatarIndex = Get<std::int32_t>(record, 24);
    a.animationTime = Get<float>(record, 28);
    a.color = Get<std::uint32_t>(record, 32);
    a.density = Get<float>(record, 36);
    a.radius = Get<float>(record, 40);
    a.movementState = Get<std::uint8_t>(record, 44);
    a.losStandard = Get<std::uint8_t>(record, 45);
    return a;
}

// FrameData ------------------------------------------------------------------

void FrameData::Reserve(int count) {
    if (count > 0) records_.reserve(static_cast<std::size_t>(count) * kRecord);
}

void FrameData::Resize(int count) { records_.resize(count > 0 ? static_cast<std::size_t>(count) * kRecord : 0); }

void FrameData::AddAgentData(const AgentData& record) {
    const std::size_t at = records_.size();
    records_.resize(at + kRecord);
    record.ToRecord(records_.data() + at);
    index_[record.agentID] = static_cast<int>(at / kRecord);
}

bool FrameData::FindAgentData(std::int32_t agentID, AgentData& out) const {
    return GetAgentDataAt(GetAgentIndex(agentID), out);
}

bool FrameData::GetAgentDataAt(int index, AgentData& out) const {
    if (index < 0 || index >= GetAgentCount()) return false;
    out = AgentData::FromRecord(records_.data() + static_cast<std::size_t>(index) * kRecord);
    return true;
}

std::int32_t FrameData::GetAgentIDAt(int index) const {
    if (index < 0 || index >= GetAgentCount()) return -1;
    return Get<std::int32_t>(records_.data() + static_cast<std::size_t>(index) * kRecord, 0);
}

int FrameData::GetAgentIndex(std::int32_t agentID) const {
    const auto it = index_.find(agentID);
    return it == index_.end() ? -1 : it->second;
}

void FrameData::Clear() {
    frameNumber_ = -1.0;
    records_.clear();
    index_.clear();
}

void* FrameData::Allocate(int size) {
    if (size <= 0) return nullptr;
    records_.resize(static_cast<std::size_t>(size));
    return records_.data();
}

void FrameData::Interpolate(FrameData& out, const FrameData& a, const FrameData& b, double frameNumber) {
    if (&out == &b && &out != &a) {
        const FrameData later = b;
        Interpolate(out, a, later, frameNumber);
        return;
    }
    const double t = frameNumber - a.frameNumber_;
    if (&out != &a) {
        out.records_ = a.records_;
        out.index_ = a.index_;
    }
    out.frameNumber_ = frameNumber;
    const int count = a.GetAgentCount();
    const int countB = b.GetAgentCount();
    int j = 0;
    for (int i = 0; i < count; ++i) {
        const std::int32_t id = a.GetAgentIDAt(i);
        while (j < countB && b.GetAgentIDAt(j) < id) ++j;
        if (j >= countB || b.GetAgentIDAt(j) != id) continue;  // kept as copied from a
        const unsigned char* from = a.records_.data() + static_cast<std::size_t>(i) * kRecord;
        const unsigned char* to = b.records_.data() + static_cast<std::size_t>(j) * kRecord;
        Between(AgentData::FromRecord(from), AgentData::FromRecord(to), t)
            .ToRecord(out.records_.data() + static_cast<std::size_t>(i) * kRecord);
    }
}

void FrameData::Merge(const FrameData& other) {
    Bytes combined = records_;
    combined.insert(combined.end(), other.records_.begin(), other.records_.end());
    std::map<std::int32_t, std::size_t> last;
    const std::size_t count = combined.size() / kRecord;
    for (std::size_t i = 0; i < count; ++i) last[Get<std::int32_t>(combined.data() + i * kRecord, 0)] = i;
    records_.clear();
    records_.reserve(last.size() * kRecord);
    for (const auto& [id, i] : last) {
        const unsigned char* at = combined.data() + i * kRecord;
        records_.insert(records_.end(), at, at + kRecord);
    }
    RebuildIndex();
}

void FrameData::WriteToStream(OutputByteStream& stream) const {
    stream.WriteDouble(frameNumber_);
    stream.WriteByteList(records_);
}

void FrameData::ReadFromStream(InputByteStream& stream) {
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

void FrameData::RebuildIndex() {
    index_.clear();
    const int count = GetAgentCount();
    for (int i = 0; i < count; ++i) index_[GetAgentIDAt(i)] = i;
}

}  // namespace resultdb
