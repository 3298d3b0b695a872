// A results file made of the input bytes, opened for reading through the
// registry (version check, playback preparation of older files) and read
// like playback and queries read it: properties, frame bounds and windows,
// frames, elevator frames, state intervals and object ids.

#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <sstream>

#include "attributes/IssueSet.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "core/GlobalID.h"
#include "fuzz/ResultFiles.h"
#include "math/TimeRange.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/DatabaseRegistry.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/FrameReaders.h"
#include "resultdb/StateInterval.h"
#include "resultdb/StateLookupTable.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/Statements.h"
#include "resultdb/TableRevisions.h"

namespace {

using namespace resultdb;

class FloorsInWindow : public PXBoundedParameterizedStatement
{
public:
  explicit FloorsInWindow(Connection& connection)
    : PXBoundedParameterizedStatement(connection, [](std::ostream& sql) {
        sql << "SELECT AgentID, FirstFrame, LastFrame, CurrentFloor FROM CurrentFloorStates "
               "WHERE FirstFrame <= :FirstFrame AND LastFrame >= :LastFrame;";
      })
  {
  }

  std::vector<StateInterval> Read(const TimeRange& range) const
  {
    if (!GetStatement() || !GetStatement()->Begin()) return {};
    GetStatement()->BindInt64(":FirstFrame", GetWindowLastFrame(range));
    GetStatement()->BindInt64(":LastFrame", GetWindowFirstFrame(range));
    GetStatement()->End();
    return GetAgentIDsInTimeRange(range, "CurrentFloor", true);
  }
};

void ReadLikePlayback(const std::shared_ptr<Connection>& connection)
{
  Connection& c = *connection;
  (void)c.GetDatabaseVersion();
  (void)c.GetDatabaseBranch();
  (void)c.GetFrameDataVersion();
  (void)c.GetPXVersion();
  (void)c.GetProjectData();
  (void)c.GetLockedData();
  (void)c.GetSimulationTimeRange();
  (void)c.GetTimestamp();
  (void)c.IsSliceCompatible();
  (void)c.HasResults();
  const std::int32_t first = c.GetFirstFrame("main");
  const std::int32_t last = c.GetLastFrame("main");
  const std::int32_t rate = c.GetFrameRate();
  if (rate < 0) std::abort();
  for (const TimeRange& range : {TimeRange::S_GetUnbounded(), TimeRange(1, 3), c.GetRecordedTimeRange()}) {
    (void)c.GetFrameCount(range);
    (void)c.GetDurationInSeconds(range);
    (void)c.OverlapsRecording(range);
  }

  const std::int32_t middle = static_cast<std::int32_t>((static_cast<std::int64_t>(first) + last) / 2);
  for (const std::int32_t frameNumber : {first, middle, last}) {
    FrameData frame;
    frame.ReadFrame(connection, frameNumber, "main");
    if (!frame.IsValid() && frameNumber >= 0) std::abort();
    AgentData agent;
    for (int i = 0; i < frame.GetAgentCount(); ++i) {
      if (!frame.GetAgentDataAt(i, agent)) std::abort();
      (void)agent.GetLevelOfService();
    }
    ElevatorFrameData elevators;
    elevators.ReadFrame(connection, frameNumber, "main");
  }
  InterpolatingFrameReader reader;
  InterpolatingElevatorFrameReader elevatorReader;
  for (const double at : {first + 0.25, middle + 0.5, last + 1.5}) {
    FrameData out;
    reader.ReadAt(connection, at, out);
    ElevatorFrameData elevatorOut;
    elevatorReader.ReadAt(connection, at, elevatorOut);
  }

  const FloorsInWindow floors(c);
  const std::vector<StateInterval> intervals = floors.Read(TimeRange::S_GetUnbounded());
  const StateIntervalSet set(intervals);
  StateLookupTable table;
  table.SetIntervals(intervals);
  for (const StateInterval& interval : intervals) {
    (void)set.FindInterval(interval.firstFrame, interval.agentId);
    double value = 0.0;
    (void)table.Lookup(interval.agentId, interval.lastFrame, value);
  }
  (void)set.GetAgentsInFrameRange(first, last);
  (void)GetObjectIDsByGlobalIDs(
    c, {px::GlobalID(), px::GlobalID::S_FromString("00000000-0000-0000-0000-000000000001")});
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  const std::string path = px::fuzz::ScratchPath("open.pxdb");
  std::error_code ec;
  std::filesystem::remove(path + "-journal", ec);
  px::fuzz::WriteBytes(path, data, size);
  IssueSet issues;
  auto handle = OpenDatabase(path, ConnectionHandleEnums::SharedRead, issues, 0);
  for (const auto& issue : issues.GetIssues()) (void)issue->Compile(nullptr);
  if (!handle) {
    if (issues.GetIssues().empty()) std::abort();  // a refusal always says why
    return 0;
  }
  ReadLikePlayback(handle->GetConnection());
  ReleaseDatabase(handle);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  using namespace resultdb;
  const std::string path = px::fuzz::ScratchPath("seed.pxdb");
  for (int kind = 0; kind < 3; ++kind) {
    {
      auto connection = px::fuzz::CompactResultsFile(path, kind == 2);
      if (!connection) continue;
      connection->WriteRevision(
        SimulationStartRevision("p.px", "/w", 3, 0.1, 0, 60, "11.8.1.0", kind == 1 ? 7 : 8, 0, ""));
      for (int f = 0; f < 4; ++f) {
        auto frame = std::make_unique<FrameData>(f);
        for (int id = 1; id <= 3; ++id) {
          AgentData a;
          a.agentID = id;
          a.x = static_cast<float>(id + f);
          a.density = 0.5f * static_cast<float>(id);
          a.losStandard = static_cast<std::uint8_t>(id % 5);
          frame->AddAgentData(a);
        }
        connection->WriteRevision(FrameDataRevision(std::move(frame)));
        auto elevators = std::make_unique<ElevatorFrameData>(f);
        ElevatorData car;
        car.elevatorID = 9;
        car.elevation = static_cast<float>(f);
        elevators->AddElevatorData(car);
        connection->WriteRevision(ElevatorFrameDataRevision(std::move(elevators)));
      }
      connection->WriteRevision(CurrentFloorRevision(1, 0, 1, 5));
      connection->WriteRevision(CurrentFloorRevision(1, 2, 3, 6));
      connection->WriteRevision(SimObjectDataRevision("00000000-0000-0000-0000-000000000001", 4, "Floor", 1, 0));
      if (kind == 1) {
        // An older file: version 7.5, which playback prepares first.
        connection->SetIntProperty("DatabaseVersion", 7);
        connection->SetIntProperty("DatabaseVersionMinor", 5);
      }
      connection->WriteRevision(SimulationEndRevision(3));
      connection->Close();
    }
    out.push_back(px::fuzz::ReadBytes(path));
  }
}
