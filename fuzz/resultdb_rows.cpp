// Rows of a results file read back from their byte-stream form: the first
// byte picks the row class, the rest is the stream. A stream that reads
// whole must write back to the same bytes and read again unchanged.

#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <functional>
#include <memory>

#include "resultdb/AgentRevisions.h"
#include "resultdb/ByteStream.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"

namespace {

using namespace resultdb;

const std::vector<std::function<std::unique_ptr<DatabaseRevision>()>>& Kinds()
{
  static const std::vector<std::function<std::unique_ptr<DatabaseRevision>()>> kinds = {
      [] { return std::make_unique<ActionLogRevision>(); },
      [] { return std::make_unique<AgentBoxRevision>(); },
      [] { return std::make_unique<AgentEndpointsRevision>(); },
      [] { return std::make_unique<AgentInfoRevision>(); },
      [] { return std::make_unique<AgentLifetimeRevision>(); },
      [] { return std::make_unique<DebugDataRevision>(); },
      [] { return std::make_unique<ActivityStateRevision>(); },
      [] { return std::make_unique<TallyValueRevision>(); },
      [] { return std::make_unique<PerformanceRevision>(); },
      [] { return std::make_unique<PopulationRevision>(); },
      [] { return std::make_unique<SimObjectDataRevision>(); },
      [] { return std::make_unique<TimetableAgentRevision>(); },
      [] { return std::make_unique<VehicleEventRevision>(); },
      [] { return std::make_unique<SimulationStartRevision>(); },
      [] { return std::make_unique<SimulationEndRevision>(); },
      [] { return std::make_unique<FrameDataRevision>(); },
      [] { return std::make_unique<ElevatorFrameDataRevision>(); },
  };
  return kinds;
}

Bytes StreamOf(const DatabaseRevision& row)
{
  OutputByteStream out;
  row.Write(out);
  return out.GetBytes();
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  if (size == 0) return 0;
  const auto& kinds = Kinds();
  const auto row = kinds[data[0] % kinds.size()]();
  InputByteStream stream(data + 1, size - 1);
  row->Read(stream);
  const Bytes written = StreamOf(*row);
  if (stream.Failed()) {
    // A failed read leaves the class's empty row.
    if (written != StreamOf(*kinds[data[0] % kinds.size()]())) std::abort();
    return 0;
  }
  const auto again = kinds[data[0] % kinds.size()]();
  InputByteStream reread(written);
  again->Read(reread);
  if (reread.Failed() || reread.Remaining() != 0 || StreamOf(*again) != written) std::abort();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const px::GlobalID id = px::GlobalID::S_FromString("00112233445566778899aabbccddeeff");
  auto box = std::make_unique<AgentBoxData>(5);
  box->SetFirstFrame(10);
  box->SetLastFrame(109);
  box->AddPosition({1.0, 2.0, 3.0});
  auto frame = std::make_unique<FrameData>(12.0);
  auto elevators = std::make_unique<ElevatorFrameData>(12.0);
  for (int i = 0; i < 3; ++i) {
    AgentData a;
    a.agentID = i;
    a.x = 1.5f * static_cast<float>(i);
    frame->AddAgentData(a);
    ElevatorData e;
    e.elevatorID = i;
    e.doorState = ElevatorData::kClosing;
    e.doorOpenFraction = 0.25f;
    elevators->AddElevatorData(e);
  }
  SimulationStartRevision start("site.px", "/work", 42, 0.1, 0, 3600, "11.8.1.0", 8, 0, "");
  start.projectData = {1, 2, 3};
  const std::vector<std::unique_ptr<DatabaseRevision>> rows = [&] {
    std::vector<std::unique_ptr<DatabaseRevision>> r;
    r.push_back(std::make_unique<ActionLogRevision>(1, 2, 3, 4, 5, "notes"));
    r.push_back(std::make_unique<AgentBoxRevision>(std::move(box)));
    r.push_back(std::make_unique<AgentEndpointsRevision>(1, id, px::GlobalID()));
    r.push_back(std::make_unique<AgentInfoRevision>(1, 2, 3, 1.3f, 1.8, 12.0f, 0));
    r.push_back(std::make_unique<AgentLifetimeRevision>(1, 10, 250));
    r.push_back(std::make_unique<DebugDataRevision>(1, 2, std::vector<float>{1.0f, 2.0f}));
    r.push_back(std::make_unique<ActivityStateRevision>(1, 5, 40, 2.0));
    r.push_back(std::make_unique<TallyValueRevision>(3, 5, 40, 2.5));
    r.push_back(std::make_unique<PerformanceRevision>(1, 2, 3, 0.5, 10, true));
    r.push_back(std::make_unique<PopulationRevision>(1, 20, 0.8, 0.01));
    r.push_back(std::make_unique<SimObjectDataRevision>(id.ToString(), 7, "Lobby", 3, 1));
    r.push_back(std::make_unique<TimetableAgentRevision>(1, 2, 3, 4));
    r.push_back(std::make_unique<VehicleEventRevision>(1, 2, 3, 4, 5));
    r.push_back(std::make_unique<SimulationStartRevision>(start));
    r.push_back(std::make_unique<SimulationEndRevision>(3600));
    r.push_back(std::make_unique<FrameDataRevision>(std::move(frame)));
    r.push_back(std::make_unique<ElevatorFrameDataRevision>(std::move(elevators)));
    return r;
  }();
  for (std::size_t kind = 0; kind < rows.size(); ++kind) {
    const Bytes bytes = StreamOf(*rows[kind]);
    std::string seed(1, static_cast<char>(kind));
    seed.append(bytes.begin(), bytes.end());
    out.push_back(seed);
  }
}
