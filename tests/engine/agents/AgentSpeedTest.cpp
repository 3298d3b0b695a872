#include "engine/agents/Agent.h"

#include "core/LevelOfService.h"
#include "engine/locomotion/AgentEcho.h"
#include "model/Profile.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/ProfileAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/WalkableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

namespace {

using modeltest::Store;
using walkabletest::MakePlate;

// A floor whose speed answers are set by the test: a speed factor per move
// state, an optional local limit, any actor type. It notes the arguments of
// its last speed call.
class SpeedFloor : public FloorActor {
public:
    explicit SpeedFloor(const std::string& name) : FloorActor(px::GlobalID(), -1, name) {}

    int GetActorType() const override { return actorType; }
    float GetSpeedFactor(int moveState, int standard) const override {
        lastMoveState = moveState;
        lastStandard = standard;
        return moveState == 3 ? upFactor : factor;
    }
    bool HasLocalMaxSpeed() const override { return limit.has_value(); }
    float LimitSpeed(float speed, int moveState, int standard) const override {
        lastMoveState = moveState;
        lastStandard = standard;
        return std::min(speed, limit.value_or(0.5f));
    }

    int actorType = 2;
    float factor = 1.0f;
    float upFactor = 1.0f;
    std::optional<float> limit;
    mutable int lastMoveState = -99;
    mutable int lastStandard = -99;
};

SpeedFloor* AddSpeedFloor(Store& store) {
    auto* floor = static_cast<SpeedFloor*>(store->AddObject(std::make_unique<SpeedFloor>("F")));
    floor->SetGeometry(MakePlate(0, 0, 10, 10).get(), false);
    return floor;
}

// A record of a density under a standard, its area limit unset.
LevelOfService Record(float density, int standard = 0, float area = -1.0f) {
    LevelOfService record;
    record.density = density;
    record.standard = static_cast<std::int8_t>(standard);
    record.spacePerPerson = area;
    return record;
}

// A profile-less agent at desired speed a on floor under the standard.
struct Walker {
    Store store;
    SpeedFloor* floor = AddSpeedFloor(store);
    Agent agent{nullptr, 1};
    Walker(float a, int standard) {
        agent.SetDesiredSpeed(a);
        agent.SetMovementStandardOverride(standard);
        agent.SetCurrentFloor(floor);
    }
    float SpeedAt(const LevelOfService& full, const LevelOfService& forward) {
        agent.GetEcho().SetDensities(full, forward);
        agent.UpdateMaxSpeedOnFloor();
        return agent.GetMaxSpeedOnFloor();
    }
};

}  // namespace

TEST(AgentSpeed, WithoutAFloorTheAgentWalksAtItsDesiredSpeed) {
    Walker w(1.5f, 2);
    w.agent.SetCurrentFloor(nullptr);
    EXPECT_EQ(w.SpeedAt(Record(3.0f), Record(3.0f)), 1.5f);
}

TEST(AgentSpeed, UnconstrainedScalesByTheFloorsFactorWhateverTheDensity) {
    Walker w(1.34f, 0);
    EXPECT_EQ(w.SpeedAt(Record(0.0f), Record(0.0f)), 1.34f);
    EXPECT_EQ(w.SpeedAt(Record(4.0f), Record(4.0f)), 1.34f);
    w.floor->factor = 0.5f;
    EXPECT_EQ(w.SpeedAt(Record(4.0f), Record(4.0f)), 0.67f);
    EXPECT_EQ(w.floor->lastStandard, 0);

    // A local limit caps the result.
    w.floor->factor = 1.0f;
    w.floor->limit = 1.0f;
    EXPECT_EQ(w.SpeedAt(Record(0.0f), Record(0.0f)), 1.0f);
}

TEST(AgentSpeed, PD7974FollowsTheForwardDensity) {
    Walker w(1.34f, 2);
    const struct {
        float density, expected;
    } cases[] = {
        {0.0f, 1.34f},
        {0.5f, 1.34f},  // below (1.4 - 1.19) / (0.266 * 1.4) = 0.5639
        {2.0f, (1.0f - 0.266f * 2.0f) * 1.4f * 1.34f / 1.19f},
        {3.7f, 0.25f},
        {4.0f, 0.25f},
    };
    for (const auto& c : cases) {
        // Only the forward record counts.
        EXPECT_FLOAT_EQ(w.SpeedAt(Record(9.0f), Record(c.density)), c.expected) << c.density;
    }
    EXPECT_NEAR(w.SpeedAt(Record(0.0f), Record(2.0f)), 0.7378f, 1e-4);
    // A slow walker: the floor 0.25 lies above the speed itself.
    Walker slow(0.2f, 2);
    EXPECT_FLOAT_EQ(slow.SpeedAt(Record(0.0f), Record(4.0f)), 0.2f);
}

TEST(AgentSpeed, FruinWalksFreelyWithoutDensity) {
    Walker w(1.34f, 1);
    w.floor->factor = 0.8f;
    EXPECT_FLOAT_EQ(w.SpeedAt(Record(0.0f), Record(2.0f)), 1.34f * 0.8f);
    EXPECT_FLOAT_EQ(w.SpeedAt(Record(2.0f), Record(0.0f)), 1.34f * 0.8f);
    EXPECT_EQ(w.floor->lastStandard, 1);
}

TEST(AgentSpeed, FruinOnAStairJamsBelowHalfASquareMetre) {
    Walker w(1.34f, 1);
    w.floor->actorType = 6;
    // The forward record's area is its free-flow area, so only the full
    // record's area per person counts: A = 1 / density.
    EXPECT_FLOAT_EQ(w.SpeedAt(Record(1.0f / 0.3f), Record(1.0f)), 0.294f);
    // Above the jam: 0.5 plus a share of the rest up to the area bound.
    const float a = 0.8f;
    const float bound = LevelOfService::GetSpacePerPerson(Record(1.0f));
    EXPECT_FLOAT_EQ(w.SpeedAt(Record(1.0f / a), Record(1.0f)),
                    0.5f + (1.34f - 0.5f) * (a - 0.5102041f) / (bound - 0.5102041f));
    // Beyond the bound: free walking.
    EXPECT_FLOAT_EQ(w.SpeedAt(Record(0.1f), Record(1.0f)), 1.34f);
}

TEST(AgentSpeed, FruinOnAWalkwayFollowsTheAreaPerPerson) {
    // At 1.2 m/s (not above 1.27) the walkway curve holds as it is.
    Walker w(1.2f, 1);
    const float bound = LevelOfService::GetSpacePerPerson(Record(1.0f));
    const float freeFlow = 0.25f;  // r = 1: the forward record has its free-flow room
    const struct {
        float area, expected;
    } cases[] = {
        {0.3f, std::max(1.3666667f * 0.3f, freeFlow)},
        {0.7f, 0.68333334f + 0.7666667f * 0.2f},
        {1.2f, 0.99f + (1.1433333f - 0.99f) * 0.3f / 0.5f},
        {2.0f, 1.1433333f + (1.27f - 1.1433333f) * (2.0f - 1.4f) / (bound - 1.4f)},
        {10.0f, 1.2f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(w.SpeedAt(Record(1.0f / c.area), Record(1.0f)), c.expected) << c.area;
    }
    // A fast walker gains speed above 1.27 in proportion to the room.
    Walker fast(1.6f, 1);
    EXPECT_FLOAT_EQ(fast.SpeedAt(Record(1.0f / 2.0f), Record(1.0f)),
                    1.1433333f + (1.27f - 1.1433333f) * 0.6f / (bound - 1.4f) +
                        (1.6f - 1.27f) * (2.0f - 0.5f) / (bound - 0.5f));
}

TEST(AgentSpeed, FruinBlendsTheForwardRecordWhenItsRoomIsTight) {
    Walker w(1.2f, 1);
    // Forward area limit 1.0 against a free-flow area af: r = 1 / af, w = 1 - r.
    const LevelOfService forward = Record(2.0f, 0, 1.0f);
    const float af = LevelOfService::GetSpacePerPerson(Record(1.0f));
    const float r = 1.0f / af;
    const float weight = 1.0f - r;
    const LevelOfService full = Record(0.5f);
    const float area = (1.0f - weight) * 2.0f + weight * 0.5f;
    const float bound = (1.0f - weight) * af + weight * 1.0f;
    ASSERT_GT(area, 0.9f);
    ASSERT_LT(area, 1.4f);
    ASSERT_LT(area, bound);
    const float s = 0.99f + (1.1433333f - 0.99f) * (area - 0.9f) / (1.4f - 0.9f);
    const float expected = std::max(s, std::min(0.25f + 0.48f * std::sqrt(1.0f - r), 1.2f));
    EXPECT_FLOAT_EQ(w.SpeedAt(full, forward), expected);
}

TEST(AgentSpeed, AnEscalatorOnlyLimitsTheDesiredSpeed) {
    Walker w(1.34f, 2);
    w.floor->actorType = 7;
    w.floor->factor = 0.1f;
    // No local limit reported: the floor's limit still applies, no standard does.
    EXPECT_EQ(w.SpeedAt(Record(4.0f), Record(4.0f)), 0.5f);
    w.floor->limit = 2.0f;
    EXPECT_EQ(w.SpeedAt(Record(4.0f), Record(4.0f)), 1.34f);
}

TEST(AgentSpeed, MoveStateChangesRecomputeWithTheNewState) {
    Walker w(1.2f, 0);
    w.floor->upFactor = 0.5f;
    w.agent.SetMoveState(3);
    EXPECT_EQ(w.floor->lastMoveState, 3);
    EXPECT_EQ(w.agent.GetMaxSpeedOnFloor(), 0.6f);
    w.agent.SetMoveState(0);
    EXPECT_EQ(w.agent.GetMaxSpeedOnFloor(), 1.2f);
}

TEST(AgentSpeed, TheStandardComesFromOverrideThenFloorThenProfile) {
    Store store;
    auto* profile = static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(px::GlobalID(), -1, "P")));
    profile->GetAttribute(ProfileAttr::ProfileType::kAttributeID)->SetValue(0);
    profile->GetAttribute(ProfileAttr::MovementStandard::kAttributeID)->SetValue(2);
    FloorActor* floor = walkabletest::AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    Agent agent(profile, -1);
    EXPECT_EQ(agent.GetMovementStandard(), 2);
    agent.SetCurrentFloor(floor);
    EXPECT_EQ(agent.GetMovementStandard(), 2);
    floor->GetAttribute(WalkableActorAttr::LocalMovementStandardEnabled::kAttributeID)->SetValue(true);
    floor->GetAttribute(WalkableActorAttr::LocalMovementStandard::kAttributeID)->SetValue(0);
    EXPECT_EQ(agent.GetMovementStandard(), 0);
    for (const int standard : {0, 1, 2}) {
        agent.SetMovementStandardOverride(standard);
        EXPECT_EQ(agent.GetMovementStandard(), standard);
    }
    for (const int none : {3, 4, -1}) {
        agent.SetMovementStandardOverride(none);
        EXPECT_EQ(agent.GetMovementStandard(), 0) << none;
    }
}
