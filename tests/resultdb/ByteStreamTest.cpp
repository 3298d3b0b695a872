// Byte-stream forms of rows and frames: sizes, round trips and hostile input.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "core/GlobalID.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/ByteStream.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using pxtest::StreamOf;
using MakeRow = std::function<std::unique_ptr<DatabaseRevision>()>;

template <class Row, class... Args>
MakeRow Make(Args... args) {
    return [=] { return std::make_unique<Row>(args...); };
}

struct StreamCase {
    const char* name;
    MakeRow filled;
    MakeRow empty;
    std::size_t size;
};

std::vector<StreamCase> Cases() {
    const px::GlobalID id = px::GlobalID::S_FromString("00112233445566778899aabbccddeeff");
    auto box = [] {
        auto b = std::make_unique<AgentBoxData>(3);
        b->SetFirstFrame(10);
        b->SetLastFrame(109);
        b->AddPosition({1.5, -2.0, 3.25});
        return std::make_unique<AgentBoxRevision>(std::move(b));
    };
    auto frame = [] {
        auto f = std::make_unique<FrameData>(42.0);
        for (int i = 1; i <= 3; ++i) {
            AgentData a;
            a.agentID = i;
            a.x = 0.5f * static_cast<float>(i);
            a.color = 0x11223344u;
            a.movementState = 1;
            f->AddAgentData(a);
        }
        return std::make_unique<FrameDataRevision>(std::move(f));
    };
    auto elevators = [] {
        auto f = std::make_unique<ElevatorFrameData>(42.0);
        for (int i = 1; i <= 3; ++i) {
            ElevatorData e;
            e.elevatorID = i;
            e.elevation = static_cast<float>(i);
            e.doorState = ElevatorData::kOpening;
            e.doorOpenFraction = 0.5f;
            f->AddElevatorData(e);
        }
        return std::make_unique<ElevatorFrameDataRevision>(std::move(f));
    };
    auto start = [] {
        auto s = std::make_unique<SimulationStartRevision>("a.px", "/w", 7, 0.1, 1, 2, "11.8.1.0", 8, 0, "b");
        s->projectData = {9, 8, 7};
        s->lockedData = {1};
        return s;
    };
    return {
        {"ActionLog", Make<ActionLogRevision>(1, 2, 3, 4, 5, std::string("notes")), Make<ActionLogRevision>(), 33},
        {"AgentBox", box, Make<AgentBoxRevision>(), 88},
        {"AgentEndpoints", Make<AgentEndpointsRevision>(3, id, id), Make<AgentEndpointsRevision>(), 36},
        {"AgentInfo", Make<AgentInfoRevision>(1, 2, 3, 1.5f, 1.8, 20.5f, 4), Make<AgentInfoRevision>(), 32},
        {"AgentLifetime", Make<AgentLifetimeRevision>(1, 2, 3), Make<AgentLifetimeRevision>(), 12},
        {"DebugData", Make<DebugDataRevision>(1, 2, std::vector<float>{1, 2, 3}), Make<DebugDataRevision>(), 28},
        {"ActivityState", Make<ActivityStateRevision>(1, 2, 3, 4.5), Make<ActivityStateRevision>(), 20},
        {"TallyValue", Make<TallyValueRevision>(1, 2, 3, 4.5), Make<TallyValueRevision>(), 20},
        {"BallGateState", Make<BallGateStateRevision>(1, 2, 3, 4), Make<BallGateStateRevision>(), 20},
        {"Performance", Make<PerformanceRevision>(1, 2, 3, 0.5, 6, true), Make<PerformanceRevision>(), 25},
        {"Population", Make<PopulationRevision>(1, 2, 0.5, 0.25), Make<PopulationRevision>(), 24},
        {"SimObjectData", Make<SimObjectDataRevision>(id.ToString(), 5, std::string("Lobby"), 6, 7),
         Make<SimObjectDataRevision>(), 4 + 8 + 36 + 8 + 5 + 8},
        {"TimetableAgent", Make<TimetableAgentRevision>(1, 2, 3, 4), Make<TimetableAgentRevision>(), 16},
        {"VehicleEvent", Make<VehicleEventRevision>(1, 2, 3, 4, 5), Make<VehicleEventRevision>(), 20},
        {"SimulationStart", start, Make<SimulationStartRevision>(), (8 + 8) + 8 + (8 + 1) + (8 + 4) + (8 + 2) + 4 + 8 + 8 +
                                                                        (8 + 3) + (8 + 1)},
        {"SimulationEnd", Make<SimulationEndRevision>(99), Make<SimulationEndRevision>(), 4},
        {"FrameData", frame, Make<FrameDataRevision>(), 16 + 138},
        {"ElevatorFrameData", elevators, Make<ElevatorFrameDataRevision>(), 16 + 27},
    };
}

TEST(ByteStream, EveryRowRoundTripsAtItsSize) {
    for (const StreamCase& c : Cases()) {
        const auto row = c.filled();
        const Bytes bytes = StreamOf(*row);
        EXPECT_EQ(bytes.size(), c.size) << c.name;
        EXPECT_NE(bytes, StreamOf(*c.empty())) << c.name;

        const auto read = c.empty();
        InputByteStream stream(bytes);
        read->Read(stream);
        EXPECT_FALSE(stream.Failed()) << c.name;
        EXPECT_EQ(stream.Remaining(), 0u) << c.name;
        EXPECT_EQ(StreamOf(*read), bytes) << c.name;
    }
}

TEST(ByteStream, ShortOrOverlongStreamsLeaveTheEmptyRow) {
    for (const StreamCase& c : Cases()) {
        const Bytes bytes = StreamOf(*c.filled());
        const Bytes empty = StreamOf(*c.empty());
        for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
            const auto read = c.filled();
            InputByteStream stream(bytes.data(), cut);
            read->Read(stream);
            EXPECT_TRUE(stream.Failed()) << c.name << " cut at " << cut;
            EXPECT_EQ(StreamOf(*read), empty) << c.name << " cut at " << cut;
        }
    }
}

TEST(ByteStream, TextsAndListsAreLengthPrefixed) {
    // An empty text is eight zero bytes; a text is kept up to its first zero byte.
    const Bytes notes = StreamOf(ActionLogRevision(1, 2, 3, 4, 5, ""));
    ASSERT_EQ(notes.size(), 28u);
    EXPECT_EQ(Bytes(notes.begin() + 20, notes.end()), Bytes(8, 0));

    SimObjectDataRevision cut;
    const Bytes withZero = StreamOf(SimObjectDataRevision("id", 5, std::string("ab\0cd", 5), 6, 7));
    InputByteStream stream(withZero);
    cut.Read(stream);
    EXPECT_FALSE(stream.Failed());
    EXPECT_EQ(cut.objectName, "ab");
    EXPECT_EQ(cut.objectType, 6);
    EXPECT_EQ(cut.objectSubType, 7);

    // The run properties stream PXVersion first.
    const Bytes start = StreamOf(SimulationStartRevision("f", "p", 1, 0.5, 0, 1, "9.0", 8, 0, ""));
    std::uint64_t length = 0;
    std::memcpy(&length, start.data(), 8);
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(std::string(start.begin() + 8, start.begin() + 11), "9.0");

    // Any non-zero byte reads as true.
    Bytes performance = StreamOf(PerformanceRevision(1, 2, 3, 0.5, 6, false));
    performance.back() = 2;
    PerformanceRevision flagged;
    InputByteStream flags(performance);
    flagged.Read(flags);
    EXPECT_TRUE(flagged.isThreaded);
}

TEST(ByteStream, AnnouncedLengthsBeyondTheStreamAllocateNothing) {
    OutputByteStream out;
    out.WriteInt32(1);
    out.WriteInt32(2);
    out.WriteUInt64(0xFFFFFFFFFFFFFFFFull);  // float count
    out.WriteFloat(1.0f);
    DebugDataRevision debug(7, 7, {1.0f});
    InputByteStream stream(out.GetBytes());
    debug.Read(stream);
    EXPECT_TRUE(stream.Failed());
    EXPECT_EQ(debug.frameNumber, -1);
    EXPECT_TRUE(debug.data.empty());

    OutputByteStream frameBytes;
    frameBytes.WriteDouble(3.0);
    frameBytes.WriteUInt64(0x4000000000000000ull);
    FrameData frame(5.0);
    InputByteStream frameStream(frameBytes.GetBytes());
    frame.ReadFromStream(frameStream);
    EXPECT_TRUE(frameStream.Failed());
    EXPECT_FALSE(frame.IsValid());
    EXPECT_EQ(frame.GetAgentCount(), 0);

    // A failed stream stays failed.
    std::int32_t value = 0;
    EXPECT_FALSE(frameStream.ReadInt32(value));
    EXPECT_EQ(frameStream.Remaining(), 0u);
}

TEST(ByteStream, AgentRevisionStreamsTheAgentIdFirst) {
    TimetableAgentRevision row(1, 2, 3);
    row.agentID = 77;
    const Bytes bytes = StreamOf(row);
    std::int32_t first = 0;
    std::memcpy(&first, bytes.data(), 4);
    EXPECT_EQ(first, 77);
}

}  // namespace
