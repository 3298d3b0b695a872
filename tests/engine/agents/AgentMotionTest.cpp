// The agent's driver side: its own driver, and the move phase's unit that
// hands the locomotion request to the driver and commits the result.

#include "engine/agents/Agent.h"

#include "core/WorkUnit.h"
#include "engine/locomotion/LocoDriver.h"
#include "engine/locomotion/SocialForcesLocoDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records which operation the agent asked for.
class RecordingDriver : public LocoDriver {
public:
    RecordingDriver(Agent* agent, std::vector<std::string>& calls) : LocoDriver(agent), calls_(calls) {}
    void Seek() override { Record("Seek"); }
    void Arrive() override { Record("Arrive"); }
    void Wait() override { Record("Wait"); }
    void SpreadOut() override { Record("SpreadOut"); }
    void StandStill() override { Record("StandStill"); }
    void Step(int) override {}
    void Apply() override {
        calls_.push_back("Apply");
        LocoDriver::Apply();
    }

private:
    void Record(const char* name) {
        calls_.push_back(name);
        Capture();
        position_ = position_ + Vec3f(0, 0, 1);
    }
    std::vector<std::string>& calls_;
};

}  // namespace

TEST(AgentMotion, EveryAgentDrivesBySocialForcesUntilTheDriverIsReplaced) {
    Agent agent(nullptr, 1);
    ASSERT_NE(agent.GetLocoDriver(), nullptr);
    EXPECT_NE(dynamic_cast<SocialForcesLocoDriver*>(agent.GetLocoDriver()), nullptr);
    EXPECT_EQ(agent.GetLocoDriver()->GetAgent(), &agent);
    std::vector<std::string> calls;
    auto driver = std::make_unique<RecordingDriver>(&agent, calls);
    LocoDriver* raw = driver.get();
    agent.SetLocoDriver(std::move(driver));
    EXPECT_EQ(agent.GetLocoDriver(), raw);
}

TEST(AgentMotion, TheMoveUnitExistsOnlyForARequest) {
    Agent agent(nullptr, 1);
    EXPECT_EQ(agent.GetLocomotionRequest(), Agent::RequestNone);
    EXPECT_EQ(agent.CreateMoveWorkUnit(), nullptr);
    agent.SetLocomotionRequest(Agent::RequestSeek);
    EXPECT_NE(agent.CreateMoveWorkUnit(), nullptr);
}

TEST(AgentMotion, EachRequestKindReachesItsDriverOperationAndTheCommitClearsIt) {
    struct Case {
        int request;
        std::vector<std::string> calls;
        float z;  // after the commit, from 0
    };
    const Case cases[] = {
        {Agent::RequestSeek, {"Seek", "Apply"}, 1},
        {Agent::RequestArrive, {"Arrive", "Apply"}, 1},
        {Agent::RequestWait, {"Wait", "Apply"}, 1},
        {Agent::RequestSpreadOut, {"SpreadOut", "Apply"}, 1},
        {Agent::RequestStandStill, {"StandStill", "Apply"}, 1},
        // An unknown kind moves nothing: the driver's state of an earlier
        // frame is not written back.
        {7, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        Agent agent(nullptr, 1);
        std::vector<std::string> calls;
        agent.SetLocoDriver(std::make_unique<RecordingDriver>(&agent, calls));
        agent.SetLocked(true);
        agent.SetLocomotionRequest(c.request);
        std::unique_ptr<pxpl::WorkUnit> unit = agent.CreateMoveWorkUnit();
        ASSERT_NE(unit, nullptr);
        unit->DoWork();
        ASSERT_TRUE(unit->HasFinish());
        unit->DoFinish();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(agent.GetPosition().z, c.z);
        EXPECT_EQ(agent.GetLastLocomotionRequest(), c.request);
        EXPECT_EQ(agent.GetLocomotionRequest(), Agent::RequestNone);
        EXPECT_EQ(agent.IsLocked(), c.calls.empty());
    }
}
