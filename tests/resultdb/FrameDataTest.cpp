// Agent and elevator frames in memory: lookups, interpolation and merging.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "math/Frame.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"

namespace {

using namespace resultdb;

AgentData Agent(std::int32_t id, float x, float heading = 0.0f, float animation = 0.0f) {
    AgentData a;
    a.agentID = id;
    a.x = x;
    a.y = 2.0f * x;
    a.z = -x;
    a.speed = 1.0f;
    a.heading = heading;
    a.avatarIndex = id;
    a.animationTime = animation;
    a.color = 0xFF000080u;
    a.density = 1.0f;
    a.radius = 0.25f;
    a.movementState = 1;
    a.losStandard = 2;
    return a;
}

AgentData At(const FrameData& frame, std::int32_t id) {
    AgentData a;
    EXPECT_TRUE(frame.FindAgentData(id, a)) << id;
    return a;
}

TEST(FrameData, DefaultsAndLookupsStayInsideTheRecords) {
    const AgentData none;
    EXPECT_EQ(none.agentID, -1);
    EXPECT_EQ(none.avatarIndex, -1);
    FrameData frame;
    EXPECT_EQ(frame.GetFrameNumber(), -1.0);
    EXPECT_FALSE(frame.IsValid());
    EXPECT_EQ(frame.GetRawData(), nullptr);
    EXPECT_EQ(FrameData::GetRecordSize(), 46);

    frame.SetFrameNumber(0.0);
    EXPECT_TRUE(frame.IsValid());
    frame.AddAgentData(Agent(4, 1.0f));
    frame.AddAgentData(Agent(9, 2.0f));
    EXPECT_EQ(frame.GetAgentCount(), 2);
    EXPECT_EQ(frame.GetByteSize(), 92);
    EXPECT_EQ(frame.GetAgentIndex(9), 1);
    EXPECT_EQ(frame.GetAgentIndex(5), -1);

    AgentData out = Agent(77, 7.0f);
    EXPECT_FALSE(frame.FindAgentData(5, out));
    EXPECT_FALSE(frame.GetAgentDataAt(-1, out));
    EXPECT_FALSE(frame.GetAgentDataAt(2, out));
    EXPECT_EQ(out.agentID, 77);  // untouched
    EXPECT_TRUE(frame.GetAgentDataAt(1, out));
    EXPECT_EQ(out.agentID, 9);
    EXPECT_FLOAT_EQ(out.y, 4.0f);
    for (const int index : {-1, 2, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        EXPECT_EQ(frame.GetAgentIDAt(index), -1) << index;
    }

    // Filled in place after Resize: the index is not touched.
    FrameData filled(3.0);
    filled.Resize(2);
    EXPECT_EQ(filled.GetAgentCount(), 2);
    Agent(12, 1.0f).ToRecord(filled.GetRecordBytes().data() + 46);
    EXPECT_EQ(filled.GetAgentIDAt(1), 12);
    EXPECT_EQ(filled.GetAgentIDAt(0), 0);
    EXPECT_EQ(filled.GetAgentIndex(12), -1);

    EXPECT_EQ(filled.Allocate(0), nullptr);
    EXPECT_EQ(filled.Allocate(-46), nullptr);
    EXPECT_NE(filled.Allocate(46 * 3 + 5), nullptr);
    EXPECT_EQ(filled.GetAgentCount(), 3);
    filled.Clear();
    EXPECT_FALSE(filled.IsValid());
    EXPECT_EQ(filled.GetAgentCount(), 0);
}

TEST(FrameData, TransformAndLevelOfService) {
    AgentData a = Agent(1, 3.0f, std::numbers::pi_v<float> / 2);
    const Frame3d frame = a.GetTransform();
    EXPECT_DOUBLE_EQ(frame.origin.x, 3.0);
    EXPECT_DOUBLE_EQ(frame.origin.y, 6.0);
    EXPECT_NEAR(frame.xAxis.x, 0.0, 1e-7);
    EXPECT_NEAR(frame.xAxis.z, -1.0, 1e-7);
    EXPECT_NEAR(frame.zAxis.x, 1.0, 1e-7);
    EXPECT_NEAR(frame.zAxis.z, 0.0, 1e-7);
    EXPECT_EQ(frame.yAxis, Vec3d(0.0, 1.0, 0.0));

    a.losStandard = 0;
    a.density = 0.1f;
    EXPECT_EQ(a.GetLevelOfService(), 0);
    a.density = 50.0f;
    EXPECT_EQ(a.GetLevelOfService(), 5);
}

TEST(FrameData, InterpolationMovesSharedAgentsTheShortWay) {
    FrameData a(10.0);
    FrameData b(11.0);
    a.AddAgentData(Agent(1, 0.0f, 3.0f, 0.9f));
    a.AddAgentData(Agent(2, 5.0f, -3.0f, 1.0f));
    a.AddAgentData(Agent(4, 8.0f));  // only in a
    AgentData later = Agent(1, 10.0f, -3.0f, 0.1f);
    later.color = 0x00FF00FFu;
    later.avatarIndex = 50;
    later.movementState = 0;
    later.losStandard = 0;
    later.density = 3.0f;
    b.AddAgentData(Agent(0, 1.0f));  // only in b
    b.AddAgentData(later);
    b.AddAgentData(Agent(2, 6.0f, 3.0f, 1.0f));
    b.AddAgentData(Agent(3, 1.0f));

    FrameData out;
    FrameData::Interpolate(out, a, b, 10.0);
    EXPECT_EQ(out.GetFrameNumber(), 10.0);
    ASSERT_EQ(out.GetAgentCount(), 3);
    const auto at0 = out.GetRecordBytes();
    const auto ofA = a.GetRecordBytes();
    // t = 0 gives a's records, except that an animation time of 1 becomes 0.
    EXPECT_TRUE(std::equal(at0.begin(), at0.begin() + 46, ofA.begin()));
    EXPECT_EQ(At(out, 2).animationTime, 0.0f);
    EXPECT_EQ(At(out, 2).color, 0xFF000080u);

    FrameData::Interpolate(out, a, b, 11.0);
    const AgentData one = At(out, 1);
    EXPECT_FLOAT_EQ(one.x, 10.0f);
    EXPECT_FLOAT_EQ(one.y, 20.0f);
    EXPECT_FLOAT_EQ(one.density, 3.0f);
    EXPECT_EQ(one.color, 0x00FF00FFu);
    EXPECT_NEAR(one.heading, 3.283f, 1e-3f);  // through pi, not through 0
    EXPECT_EQ(one.avatarIndex, 1);
    EXPECT_EQ(one.movementState, 1);
    EXPECT_EQ(one.losStandard, 2);
    EXPECT_NEAR(At(out, 2).heading, -3.283f, 1e-3f);
    EXPECT_EQ(out.GetAgentIndex(0), -1);
    EXPECT_EQ(out.GetAgentIndex(3), -1);
    const auto ofA4 = a.GetRecordBytes().subspan(2 * 46, 46);
    const auto out4 = out.GetRecordBytes().subspan(2 * 46, 46);
    EXPECT_TRUE(std::equal(ofA4.begin(), ofA4.end(), out4.begin()));

    FrameData::Interpolate(out, a, b, 10.5);
    EXPECT_NEAR(At(out, 1).animationTime, 0.0f, 1e-6f);  // 0.9 to 0.1 passes through 0
    EXPECT_FLOAT_EQ(At(out, 1).x, 5.0f);
    EXPECT_EQ(out.GetFrameNumber(), 10.5);

    // out may be either input.
    FrameData intoB = b;
    FrameData::Interpolate(intoB, a, intoB, 11.0);
    EXPECT_EQ(intoB.GetAgentCount(), 3);
    EXPECT_FLOAT_EQ(At(intoB, 1).x, 10.0f);
    FrameData intoA = a;
    FrameData::Interpolate(intoA, intoA, b, 11.0);
    EXPECT_FLOAT_EQ(At(intoA, 1).x, 10.0f);
}

TEST(FrameData, MergeKeepsTheOtherPartsRecordInIdOrder) {
    FrameData part(10.0);
    part.AddAgentData(Agent(5, 1.0f));
    part.AddAgentData(Agent(2, 1.0f));
    FrameData other(10.0);
    other.AddAgentData(Agent(5, 9.0f));
    other.AddAgentData(Agent(-3, 9.0f));
    part.Merge(other);
    ASSERT_EQ(part.GetAgentCount(), 3);
    EXPECT_EQ(part.GetAgentIDAt(0), -3);
    EXPECT_EQ(part.GetAgentIDAt(1), 2);
    EXPECT_EQ(part.GetAgentIDAt(2), 5);
    EXPECT_FLOAT_EQ(At(part, 5).x, 9.0f);
    EXPECT_EQ(part.GetAgentIndex(5), 2);
    EXPECT_EQ(part.GetFrameNumber(), 10.0);
    part.Merge(part);
    EXPECT_EQ(part.GetAgentCount(), 3);

    FrameDataRevision ten(std::make_unique<FrameData>(part));
    FrameDataRevision eleven(std::make_unique<FrameData>(11.0));
    auto secondPart = std::make_unique<FrameData>(10.0);
    secondPart->AddAgentData(Agent(7, 1.0f));
    secondPart->AddAgentData(Agent(2, 4.0f));
    FrameDataRevision tenAgain(std::move(secondPart));
    ActivityStateRevision state;
    EXPECT_EQ(ten.Merge(eleven), -1);
    EXPECT_EQ(ten.Merge(state), -1);
    EXPECT_EQ(ten.GetFrame().GetAgentCount(), 3);
    EXPECT_EQ(ten.Merge(tenAgain), 2);
    EXPECT_EQ(ten.GetFrame().GetAgentCount(), 4);
    EXPECT_EQ(tenAgain.GetFrame().GetAgentCount(), 2);
    EXPECT_FLOAT_EQ(At(ten.GetFrame(), 2).x, 4.0f);
}

ElevatorData Car(std::int32_t id, float elevation, std::int32_t door, float fraction) {
    ElevatorData e;
    e.elevatorID = id;
    e.elevation = elevation;
    e.doorState = door;
    e.doorOpenFraction = fraction;
    return e;
}

TEST(ElevatorFrameData, DoorByteRoundTrips) {
    const struct {
        std::int32_t state;
        float fraction;
        int byte;
        std::int32_t readState;
        float readFraction;
    } cases[] = {
        {ElevatorData::kOpening, 0.5f, 63, ElevatorData::kOpening, 0.496f},
        {ElevatorData::kClosing, 0.5f, -64, ElevatorData::kClosing, 0.5f},
        {ElevatorData::kOpening, 1.0f, 127, ElevatorData::kOpen, 1.0f},
        {ElevatorData::kClosing, 1.0f, -128, ElevatorData::kOpen, 1.0f},
        {ElevatorData::kOpening, 0.005f, 0, ElevatorData::kClosed, 0.0f},
        {ElevatorData::kOpen, 0.2f, 127, ElevatorData::kOpen, 1.0f},
        {ElevatorData::kClosed, 0.7f, 0, ElevatorData::kClosed, 0.0f},
        {7, 0.7f, 0, ElevatorData::kClosed, 0.0f},
        {ElevatorData::kOpening, std::nanf(""), 0, ElevatorData::kClosed, 0.0f},
        {ElevatorData::kClosing, 40.0f, -128, ElevatorData::kOpen, 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ElevatorData::EncodeDoor(c.state, c.fraction), c.byte) << c.state << " " << c.fraction;
        ElevatorFrameData frame(1.0);
        frame.AddElevatorData(Car(3, 1.0f, c.state, c.fraction));
        ElevatorData out;
        ASSERT_TRUE(frame.GetElevatorDataAt(0, out));
        EXPECT_EQ(out.doorState, c.readState);
        EXPECT_NEAR(out.doorOpenFraction, c.readFraction, 1e-3f);
    }
}

TEST(ElevatorFrameData, DoorsAndElevationsInterpolate) {
    const struct {
        ElevatorData a;
        ElevatorData b;
        double t;
        int byte;
    } cases[] = {
        {Car(1, 0, ElevatorData::kOpening, 0.8f), Car(1, 0, ElevatorData::kClosing, 0.8f), 0.5, 127},
        {Car(1, 0, ElevatorData::kClosing, 0.4f), Car(1, 0, ElevatorData::kOpening, 0.4f), 0.25, -25},
        {Car(1, 0, ElevatorData::kClosing, 0.4f), Car(1, 0, ElevatorData::kOpening, 0.4f), 0.5, 0},
        {Car(1, 0, ElevatorData::kClosing, 0.4f), Car(1, 0, ElevatorData::kOpening, 0.4f), 0.75, 25},
        {Car(1, 0, ElevatorData::kOpen, 1.0f), Car(1, 0, ElevatorData::kClosed, 0.0f), 0.25, -96},
        {Car(1, 0, ElevatorData::kClosed, 0.0f), Car(1, 0, ElevatorData::kOpen, 1.0f), 0.5, 63},
        {Car(1, 0, ElevatorData::kOpening, 0.2f), Car(1, 0, ElevatorData::kOpening, 0.6f), 0.5, 50},
    };
    for (const auto& c : cases) {
        std::int32_t state = -1;
        float fraction = -1.0f;
        ElevatorData::InterpolateDoor(c.a, c.b, c.t, state, fraction);
        EXPECT_EQ(ElevatorData::EncodeDoor(state, fraction), c.byte) << c.t;
    }

    ElevatorFrameData a(7.0);
    a.AddElevatorData(Car(1, 10.0f, ElevatorData::kOpen, 1.0f));
    a.AddElevatorData(Car(2, 3.0f, ElevatorData::kClosed, 0.0f));  // only in a
    ElevatorFrameData b(8.0);
    b.AddElevatorData(Car(0, 1.0f, ElevatorData::kClosed, 0.0f));  // only in b
    b.AddElevatorData(Car(1, 14.0f, ElevatorData::kClosed, 0.0f));
    ElevatorFrameData out;
    ElevatorFrameData::Interpolate(out, a, b, 7.5);
    ASSERT_EQ(out.GetElevatorCount(), 2);
    ElevatorData car;
    ASSERT_TRUE(out.FindElevatorData(1, car));
    EXPECT_FLOAT_EQ(car.elevation, 12.0f);
    EXPECT_EQ(car.doorState, ElevatorData::kClosing);
    EXPECT_NEAR(car.doorOpenFraction, 0.5f, 1e-2f);
    ASSERT_TRUE(out.FindElevatorData(2, car));
    EXPECT_FLOAT_EQ(car.elevation, 3.0f);
    EXPECT_FALSE(out.FindElevatorData(0, car));
}

TEST(ElevatorFrameData, LookupsOutsideTheRecordsResetTheOutput) {
    ElevatorFrameData frame(2.0);
    for (std::int32_t id : {1, 2, 3}) frame.AddElevatorData(Car(id, 1.0f, ElevatorData::kOpen, 1.0f));
    EXPECT_EQ(frame.GetByteSize(), 27);
    ElevatorData out = Car(9, 5.0f, ElevatorData::kOpen, 1.0f);
    out.spareID = 4;
    EXPECT_FALSE(frame.GetElevatorDataAt(-1, out));
    EXPECT_EQ(out.elevatorID, -1);
    EXPECT_EQ(out.spareID, -1);
    EXPECT_EQ(out.elevation, 0.0f);
    EXPECT_EQ(out.doorState, ElevatorData::kClosed);
    EXPECT_EQ(out.doorOpenFraction, 0.0f);
    out = Car(9, 5.0f, ElevatorData::kOpen, 1.0f);
    EXPECT_FALSE(frame.FindElevatorData(42, out));
    EXPECT_EQ(out.elevatorID, -1);
    for (const int index : {-1, 3, std::numeric_limits<int>::max()}) EXPECT_EQ(frame.GetElevatorIDAt(index), -1);
    EXPECT_EQ(frame.GetElevatorIDAt(2), 3);
}

TEST(ElevatorFrameData, MergeAndRevisionMerge) {
    auto seven = std::make_unique<ElevatorFrameData>(7.0);
    seven->AddElevatorData(Car(3, 1.0f, ElevatorData::kOpen, 1.0f));
    seven->AddElevatorData(Car(1, 1.0f, ElevatorData::kOpen, 1.0f));
    auto sevenAgain = std::make_unique<ElevatorFrameData>(7.0);
    sevenAgain->AddElevatorData(Car(3, 9.0f, ElevatorData::kClosed, 0.0f));
    sevenAgain->AddElevatorData(Car(2, 9.0f, ElevatorData::kClosed, 0.0f));
    ElevatorFrameDataRevision row(std::move(seven));
    ElevatorFrameDataRevision other(std::move(sevenAgain));
    ElevatorFrameDataRevision eight(std::make_unique<ElevatorFrameData>(8.0));
    ElevatorFrameDataRevision unnumbered(std::make_unique<ElevatorFrameData>(std::nan("")));
    EXPECT_EQ(row.Merge(eight), -1);
    EXPECT_EQ(unnumbered.Merge(unnumbered), -1);
    EXPECT_EQ(row.Merge(other), 2);
    const ElevatorFrameData& merged = row.GetFrame();
    ASSERT_EQ(merged.GetElevatorCount(), 3);
    EXPECT_EQ(merged.GetElevatorIDAt(0), 1);
    EXPECT_EQ(merged.GetElevatorIDAt(1), 2);
    EXPECT_EQ(merged.GetElevatorIDAt(2), 3);
    ElevatorData car;
    ASSERT_TRUE(merged.FindElevatorData(3, car));
    EXPECT_EQ(car.elevation, 9.0f);
    EXPECT_EQ(other.GetFrame().GetElevatorCount(), 2);
}

}  // namespace
