// Reading recorded agent and elevator frames back, one by one and at
// fractional frame numbers for playback.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/DbStatement.h"
#include "resultdb/Connection.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataCompressor.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/FrameReaders.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using FrameReading = pxtest::ResultsFolderTest;

// Stores a blob and size as they are, as another writer might have.
void StoreRawFrame(Connection& connection, int frame, const Bytes& blob, int size) {
    auto statement = connection.Prepare(
        "INSERT OR REPLACE INTO Frames (FrameNumber, FrameSizeInBytes, FrameBlob) VALUES (:n, :s, :b);");
    ASSERT_NE(statement, nullptr);
    ASSERT_TRUE(statement->Begin());
    statement->BindInt64(":n", frame);
    statement->BindInt64(":s", size);
    statement->BindBlob(":b", blob);
    EXPECT_TRUE(statement->Execute());
    statement->End();
}

std::vector<std::int32_t> IdsOf(const FrameData& frame) {
    std::vector<std::int32_t> ids;
    for (int i = 0; i < frame.GetAgentCount(); ++i) ids.push_back(frame.GetAgentIDAt(i));
    return ids;
}

float XOf(const FrameData& frame, std::int32_t agent) {
    AgentData data;
    return frame.FindAgentData(agent, data) ? data.x : NAN;
}

TEST_F(FrameReading, OneFrameIsDecodedByTheFileVersionsCodec) {
    auto connection = pxtest::NewResults(PathOf("frames.pxdb"));
    ASSERT_NE(connection, nullptr);
    pxtest::Record(*connection, 0, 20, 10);
    const FrameData legacySource = *pxtest::FrameOf(30, {4, 5});
    StoreRawFrame(*connection, 30, LegacyFrameDataCompressor().Compress(legacySource, nullptr), -1);
    StoreRawFrame(*connection, 31, LossyFrameDataCompressor().Compress(*pxtest::FrameOf(31, {6}), nullptr), -2);
    StoreRawFrame(*connection, 32, LossyFrameDataCompressor().Compress(*pxtest::FrameOf(32, {6}), nullptr), 0);

    const struct {
        const char* name;
        int major, minor;
        int frame;
        std::vector<std::int32_t> agents;
    } cases[] = {
        {"recorded frame", 8, 0, 10, {1, 2, 3}},
        {"frame without agents", 8, 0, 14, {}},
        {"frame not stored", 8, 0, 99, {}},
        {"negative frame", 8, 0, -1, {}},
        {"newer minor layout", 8, 1, 10, {}},
        {"newer major layout", 9, 0, 10, {}},
        {"legacy layout, size from the blob", 7, 3, 30, {4, 5}},
        {"stored size below -1", 8, 0, 31, {}},
        {"stored size 0", 8, 0, 32, {}},
    };
    for (const auto& c : cases) {
        pxtest::SetVersions(*connection, 9, 0, "", c.major, c.minor);
        FrameData frame = *pxtest::FrameOf(77, {9});
        frame.ReadFrame(connection, c.frame, "main");
        EXPECT_EQ(frame.GetFrameNumber(), c.frame) << c.name;
        EXPECT_EQ(IdsOf(frame), c.agents) << c.name;
        for (std::size_t i = 0; i < c.agents.size(); ++i) {
            EXPECT_NEAR(XOf(frame, c.agents[i]), static_cast<float>(c.agents[i] + c.frame), 0.01f) << c.name;
            EXPECT_EQ(frame.GetAgentIndex(c.agents[i]), static_cast<int>(i)) << c.name;
        }
    }

    FrameData frame;
    frame.ReadFrame(connection, 10, "nosuchschema");
    EXPECT_TRUE(frame.IsValid());
    EXPECT_EQ(frame.GetAgentCount(), 0);
    frame.ReadFrame(nullptr, 10, "main");
    EXPECT_EQ(frame.GetFrameNumber(), 10.0);
    EXPECT_EQ(frame.GetAgentCount(), 0);
    connection->Close();
    frame.ReadFrame(connection, 10, "main");
    EXPECT_TRUE(frame.IsValid()) << "a closed connection gives a frame without agents";
    EXPECT_EQ(frame.GetAgentCount(), 0);

    auto noTable = pxtest::NewResults(PathOf("notable.pxdb"));
    ASSERT_TRUE(noTable->Execute("DROP TABLE Frames"));
    frame.ReadFrame(noTable, 3, "main");
    EXPECT_EQ(frame.GetFrameNumber(), 3.0);
    EXPECT_EQ(frame.GetAgentCount(), 0);
}

TEST_F(FrameReading, PlaybackInterpolatesBetweenRecordedFrames) {
    auto connection = pxtest::NewResults(PathOf("playback.pxdb"));
    ASSERT_NE(connection, nullptr);
    pxtest::Record(*connection, 0, 20, 10);  // agents 1 to 3 at x = id + frame, none in frames 0, 7 and 14
    const struct {
        double at;
        double frame;  // of the result
        float x1;      // agent 1's x, NAN when absent
    } cases[] = {
        {10.0000005, 10.0, 11.0f},  // within 1e-6: frame 10 alone
        {10.4, 10.4, 11.4f},
        {9.9999995, 10.0, 11.0f},
        {6.5, 6.5, 7.0f},  // frame 7 has no agents: kept as in frame 6
        {20.0, 20.0, 21.0f},
        {21.0, 20.0, 21.0f},  // last + 1 shows the last frame
        {21.5, 20.0, 21.0f},  // and so does anything up to last + 2
        {22.0, 22.0, NAN},    // beyond: no agents
        {-5.0, -5.0, NAN},
        {NAN, -1.0, NAN},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max(), NAN},
    };
    InterpolatingFrameReader reader;
    for (const auto& c : cases) {
        FrameData out;
        reader.ReadAt(connection, c.at, out);
        EXPECT_DOUBLE_EQ(out.GetFrameNumber(), c.frame) << c.at;
        if (std::isnan(c.x1)) {
            EXPECT_EQ(out.GetAgentCount(), 0) << c.at;
        } else {
            EXPECT_NEAR(XOf(out, 1), c.x1, 0.02f) << c.at;
            EXPECT_EQ(IdsOf(out), (std::vector<std::int32_t>{1, 2, 3})) << c.at;
        }
    }
}

TEST_F(FrameReading, PlaybackReadsABufferOnlyWhenItsFrameChanges) {
    auto connection = pxtest::NewResults(PathOf("buffers.pxdb"));
    ASSERT_NE(connection, nullptr);
    pxtest::Record(*connection, 0, 20, 10);
    InterpolatingFrameReader reader;
    FrameData out;
    reader.ReadAt(connection, 10.4, out);
    ASSERT_EQ(out.GetAgentCount(), 3);

    // Both frames are held: removing them from the file changes nothing yet.
    ASSERT_TRUE(connection->Execute("DELETE FROM Frames WHERE FrameNumber IN (10, 11)"));
    reader.ReadAt(connection, 10.6, out);
    EXPECT_EQ(out.GetAgentCount(), 3);
    EXPECT_NEAR(XOf(out, 1), 11.6f, 0.02f);
    reader.ReadAt(connection, 10.0, out);
    EXPECT_EQ(out.GetAgentCount(), 3) << "frame 10 is still in the lower buffer";

    // Moving on by one frame reads the lower buffer again: frame 11 is gone.
    reader.ReadAt(connection, 11.5, out);
    EXPECT_EQ(out.GetAgentCount(), 0);
    reader.ReadAt(connection, 12.5, out);
    EXPECT_EQ(out.GetAgentCount(), 3);
    reader.Clear();
    reader.ReadAt(connection, 12.5, out);
    EXPECT_EQ(out.GetAgentCount(), 3);
    reader.ReadAt(connection, 10.5, out);
    EXPECT_EQ(out.GetAgentCount(), 0);
}

TEST_F(FrameReading, ElevatorFramesAreReadAndPlayedAlike) {
    auto connection = pxtest::NewResults(PathOf("elevators.pxdb"));
    ASSERT_NE(connection, nullptr);
    pxtest::Record(*connection, 0, 20, 10);
    for (int f = 0; f <= 20; ++f) {
        auto frame = std::make_unique<ElevatorFrameData>(f);
        for (const std::int32_t id : {3, 8}) {
            ElevatorData car;
            car.elevatorID = id;
            car.elevation = static_cast<float>(f + id);
            car.doorState = ElevatorData::kClosed;
            frame->AddElevatorData(car);
        }
        if (f != 5) {
            ASSERT_TRUE(connection->WriteRevision(ElevatorFrameDataRevision(std::move(frame))));
        }
    }
    ElevatorFrameData frame;
    frame.ReadFrame(connection, 12, "main");
    ASSERT_EQ(frame.GetElevatorCount(), 2);
    ElevatorData car;
    ASSERT_TRUE(frame.FindElevatorData(8, car));
    EXPECT_EQ(car.elevation, 20.0f);
    frame.ReadFrame(connection, 5, "main");
    EXPECT_EQ(frame.GetFrameNumber(), 5.0);
    EXPECT_EQ(frame.GetElevatorCount(), 0);

    const struct {
        double at;
        float elevation8;  // NAN when absent
    } cases[] = {{12.5, 20.5f}, {12.0000004, 20.0f}, {21.0, 28.0f}, {21.5, 28.0f}, {22.0, NAN}};
    InterpolatingElevatorFrameReader reader;
    for (const auto& c : cases) {
        ElevatorFrameData out;
        reader.ReadAt(connection, c.at, out);
        if (std::isnan(c.elevation8)) {
            EXPECT_EQ(out.GetElevatorCount(), 0) << c.at;
        } else {
            ASSERT_TRUE(out.FindElevatorData(8, car)) << c.at;
            EXPECT_NEAR(car.elevation, c.elevation8, 1e-4f) << c.at;
        }
    }
    reader.Clear();

    auto noTable = pxtest::NewResults(PathOf("notable.pxdb"));
    ASSERT_TRUE(noTable->Execute("DROP TABLE ElevatorFrames"));
    frame.ReadFrame(noTable, 4, "main");
    EXPECT_TRUE(frame.IsValid());
    EXPECT_EQ(frame.GetElevatorCount(), 0);
    frame.ReadFrame(nullptr, 4, "main");
    EXPECT_EQ(frame.GetElevatorCount(), 0);
}

}  // namespace
