// Frame rows and run properties as another writer might have left them in a
// results file (any blob, any stored size, any frame-data version, frame
// length and last frame), read back one by one and at fractional frame
// numbers, with the version check and the frame windows of the file.
//
// Input: frame-data major and minor, frame length (8 bytes), last valid
// frame (4); a count of agent rows, each frame number (4), stored size (4),
// blob length (2) and blob; a count of elevator rows, each frame number (4),
// blob length (2) and blob; then the playback times (8 bytes each).

#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <cstring>

#include "core/DbStatement.h"
#include "fuzz/ResultFiles.h"
#include "math/TimeRange.h"
#include "resultdb/DatabaseRegistry.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/FrameDataCompressor.h"
#include "resultdb/FrameReaders.h"

namespace {

using namespace resultdb;

template <class T>
T Take(px::fuzz::Input& in)
{
  unsigned char bytes[sizeof(T)] = {};
  for (unsigned char& b : bytes) b = in.Byte();
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

Bytes TakeBlob(px::fuzz::Input& in)
{
  const std::uint16_t length = Take<std::uint16_t>(in);
  Bytes blob;
  for (std::uint16_t i = 0; i < length && !in.Empty(); ++i) blob.push_back(in.Byte());
  return blob;
}

// One file for the whole run; each input replaces its rows.
std::shared_ptr<Connection>& File()
{
  static std::shared_ptr<Connection> connection =
    px::fuzz::CompactResultsFile(px::fuzz::ScratchPath("rows.pxdb"), false);
  return connection;
}

void Store(Connection& c, const std::string& sql, std::int64_t frame, std::int64_t size, const Bytes& blob)
{
  auto statement = c.Prepare(sql);
  if (!statement || !statement->Begin()) std::abort();
  statement->BindInt64(":n", frame);
  statement->BindInt64(":s", size);
  if (blob.empty()) {
    statement->BindNull(":b");
  } else {
    statement->BindBlob(":b", blob);
  }
  statement->Execute();
  statement->End();
}

void CheckFrame(const FrameData& frame)
{
  AgentData agent;
  for (int i = 0; i < frame.GetAgentCount(); ++i) {
    if (!frame.GetAgentDataAt(i, agent)) std::abort();
    if (frame.GetAgentIndex(agent.agentID) < 0) std::abort();
    (void)agent.GetLevelOfService();
  }
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  const std::shared_ptr<Connection>& connection = File();
  if (!connection) std::abort();
  Connection& c = *connection;
  c.Execute("DELETE FROM Frames; DELETE FROM ElevatorFrames; DELETE FROM PXProperties;");

  px::fuzz::Input in(data, size);
  c.SetIntProperty("DatabaseVersion", 9);
  c.SetIntProperty("FrameDataVersion", in.Byte());
  c.SetIntProperty("FrameDataVersionMinor", in.Byte());
  c.SetDoubleProperty("FrameLength", in.Double());
  c.SetIntProperty("LastValidFrame", Take<std::int32_t>(in));
  const int agentRows = in.Byte() % 8;
  for (int i = 0; i < agentRows; ++i) {
    const auto frame = Take<std::int32_t>(in);
    const auto stored = Take<std::int32_t>(in);
    Store(c, "INSERT OR REPLACE INTO Frames (FrameNumber, FrameSizeInBytes, FrameBlob) VALUES (:n, :s, :b);", frame,
          stored, TakeBlob(in));
  }
  const int elevatorRows = in.Byte() % 8;
  for (int i = 0; i < elevatorRows; ++i) {
    const auto frame = Take<std::int32_t>(in);
    Store(c, "INSERT OR REPLACE INTO ElevatorFrames (FrameNumber, ElevatorFrameBlob) VALUES (:n, :b);", frame, 0,
          TakeBlob(in));
  }

  std::string message;
  (void)CheckDatabaseVersion(c, message);
  const std::int32_t first = c.GetFirstFrame("main");
  const std::int32_t last = c.GetLastFrame("main");
  for (const TimeRange& range : {TimeRange::S_GetUnbounded(), TimeRange(first, last), c.GetRecordedTimeRange()}) {
    (void)c.GetFirstFrameInRange(range);
    (void)c.GetFrameCount(range);
    (void)c.GetFirstSecond(range);
    (void)c.GetDurationInSeconds(range);
    (void)c.OverlapsRecording(range);
  }
  for (const std::int32_t frameNumber : {first, last}) {
    FrameData frame;
    frame.ReadFrame(connection, frameNumber, "main");
    CheckFrame(frame);
    ElevatorFrameData elevators;
    elevators.ReadFrame(connection, frameNumber, "main");
  }
  InterpolatingFrameReader reader;
  InterpolatingElevatorFrameReader elevatorReader;
  for (int i = 0; i < 4 && !in.Empty(); ++i) {
    const double at = in.Double();
    FrameData out;
    reader.ReadAt(connection, at, out);
    CheckFrame(out);
    ElevatorFrameData elevatorOut;
    elevatorReader.ReadAt(connection, at, elevatorOut);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  using namespace resultdb;
  const auto header = [](std::string& s, char major, char minor, double length, std::int32_t lastValid) {
    s.push_back(major);
    s.push_back(minor);
    s.append(reinterpret_cast<const char*>(&length), sizeof length);
    s.append(reinterpret_cast<const char*>(&lastValid), sizeof lastValid);
  };
  const auto blobOf = [](std::string& s, const Bytes& blob) {
    const auto length = static_cast<std::uint16_t>(blob.size());
    s.append(reinterpret_cast<const char*>(&length), sizeof length);
    s.append(blob.begin(), blob.end());
  };
  const auto number = [](std::string& s, std::int32_t value) {
    s.append(reinterpret_cast<const char*>(&value), sizeof value);
  };
  FrameData frame(0);
  ElevatorFrameData elevators(0);
  for (int id = 1; id <= 4; ++id) {
    AgentData a;
    a.agentID = id;
    a.x = static_cast<float>(id);
    a.heading = 0.3f * static_cast<float>(id);
    frame.AddAgentData(a);
    ElevatorData car;
    car.elevatorID = id;
    car.elevation = static_cast<float>(id);
    car.doorState = id % 4;
    car.doorOpenFraction = 0.5f;
    elevators.AddElevatorData(car);
  }
  for (const bool legacy : {false, true}) {
    std::int32_t stored = -1;
    const Bytes blob = legacy ? LegacyFrameDataCompressor().Compress(frame, nullptr)
                              : LossyFrameDataCompressor().Compress(frame, &stored);
    const Bytes elevatorBlob(elevators.GetRawData(), elevators.GetRawData() + elevators.GetByteSize());
    std::string s;
    header(s, legacy ? 7 : 8, 0, 0.1, 1);
    s.push_back(2);
    for (std::int32_t f = 0; f < 2; ++f) {
      number(s, f);
      number(s, stored);
      blobOf(s, blob);
    }
    s.push_back(2);
    for (std::int32_t f = 0; f < 2; ++f) {
      number(s, f);
      blobOf(s, elevatorBlob);
    }
    for (const double at : {0.5, 0.0000001, 1.5, 2.0}) s.append(reinterpret_cast<const char*>(&at), sizeof at);
    out.push_back(s);
  }
}
