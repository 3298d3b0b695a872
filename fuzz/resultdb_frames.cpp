// Agent and elevator frames read from their byte-stream form (first byte:
// which), then looked up, interpolated and merged with themselves.

#include "fuzz/FuzzTarget.h"

#include <cstdlib>

#include "math/Frame.h"
#include "resultdb/ByteStream.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/FrameData.h"

namespace {

using namespace resultdb;

template <class Frame>
Bytes StreamOf(const Frame& frame)
{
  OutputByteStream out;
  frame.WriteToStream(out);
  return out.GetBytes();
}

void Agents(InputByteStream& stream)
{
  FrameData frame;
  frame.ReadFromStream(stream);
  const Bytes written = StreamOf(frame);
  FrameData again;
  InputByteStream reread(written);
  again.ReadFromStream(reread);
  if (StreamOf(again) != written) std::abort();
  AgentData agent;
  for (int i = -1; i <= frame.GetAgentCount(); ++i) {
    const std::int32_t id = frame.GetAgentIDAt(i);
    if ((i < 0 || i >= frame.GetAgentCount()) && id != -1) std::abort();
    frame.GetAgentDataAt(i, agent);
    frame.FindAgentData(id, agent);
    (void)agent.GetTransform();
    (void)agent.GetLevelOfService();
  }
  FrameData between;
  FrameData::Interpolate(between, frame, again, frame.GetFrameNumber() + 0.5);
  if (between.GetAgentCount() != frame.GetAgentCount()) std::abort();
  again.Merge(frame);
  for (int i = 1; i < again.GetAgentCount(); ++i) {
    if (again.GetAgentIDAt(i - 1) >= again.GetAgentIDAt(i)) std::abort();
  }
}

void Elevators(InputByteStream& stream)
{
  ElevatorFrameData frame;
  frame.ReadFromStream(stream);
  const Bytes written = StreamOf(frame);
  ElevatorFrameData again;
  InputByteStream reread(written);
  again.ReadFromStream(reread);
  if (StreamOf(again) != written) std::abort();
  ElevatorData car;
  for (int i = -1; i <= frame.GetElevatorCount(); ++i) {
    const std::int32_t id = frame.GetElevatorIDAt(i);
    frame.GetElevatorDataAt(i, car);
    frame.FindElevatorData(id, car);
  }
  ElevatorFrameData between;
  ElevatorFrameData::Interpolate(between, frame, again, frame.GetFrameNumber() + 0.25);
  again.Merge(frame);
  for (int i = 1; i < again.GetElevatorCount(); ++i) {
    if (again.GetElevatorIDAt(i - 1) >= again.GetElevatorIDAt(i)) std::abort();
  }
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  if (size == 0) return 0;
  InputByteStream stream(data + 1, size - 1);
  if (data[0] & 1) {
    Elevators(stream);
  } else {
    Agents(stream);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  FrameData agents(7.0);
  ElevatorFrameData elevators(7.0);
  for (int i = 0; i < 4; ++i) {
    AgentData a;
    a.agentID = 3 * i;
    a.x = static_cast<float>(i);
    a.heading = 0.7f * static_cast<float>(i);
    a.animationTime = 0.3f * static_cast<float>(i);
    a.color = 0x80402010u * static_cast<std::uint32_t>(i + 1);
    agents.AddAgentData(a);
    ElevatorData e;
    e.elevatorID = i;
    e.elevation = 3.0f * static_cast<float>(i);
    e.doorState = i;
    e.doorOpenFraction = 0.5f;
    elevators.AddElevatorData(e);
  }
  const Bytes a = StreamOf(agents);
  const Bytes e = StreamOf(elevators);
  out.push_back(std::string(1, '\0') + std::string(a.begin(), a.end()));
  out.push_back(std::string(1, '\1') + std::string(e.begin(), e.end()));
}
