#include "engine/servers/Processor.h"

#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/servers/CapacitySource.h"
#include "engine/simulation/Clock.h"
#include "math/FineRandomGenerator.h"
#include "model/Settings.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class FixedSource : public CapacitySource {
public:
    FixedSource(bool limited, int total, int available) : limited_(limited), total_(total), available_(available) {}
    bool IsLimited() const override { return limited_; }
    std::int32_t GetTotalCapacity() const override { return total_; }
    std::int32_t GetAvailableCapacity() const override { return available_; }

private:
    bool limited_;
    int total_;
    int available_;
};

// A free processor with its own limit, as the limited processor kinds answer.
class LimitedProcessor : public FreeProcessor {
public:
    LimitedProcessor(int maximum, int available) : maximum_(maximum), available_(available) {}
    bool HasMaxCapacity() const override { return true; }
    std::int32_t GetMaxCapacity() const override { return maximum_; }
    std::int32_t GetAvailableCapacity() const override { return available_; }

private:
    int maximum_;
    int available_;
};

Clock AtFrame(int frame) {
    Clock clock(10.0, 0, 1000);
    clock.SetCurrentFrame(frame);
    return clock;
}

std::vector<std::string> Dump(const Processor& processor, const std::string& prefix) {
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    processor.PrintState(GlobalLog, prefix);
    GlobalLog << std::endl;
    std::vector<std::string> lines = log.Lines();
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (!lines.empty()) {
        const std::size_t at = lines[0].find(prefix + "Total");
        if (at != std::string::npos) lines[0] = lines[0].substr(at);
    }
    return lines;
}

std::vector<int> Ids(const std::vector<Agent*>& agents) {
    std::vector<int> ids;
    for (const Agent* agent : agents) ids.push_back(agent->GetID());
    return ids;
}

}  // namespace

TEST(Processor, BaseAnswersAndInitAdoptsTheSettingsGenerator) {
    FreeProcessor processor;
    EXPECT_EQ(processor.GetCompletedThisFrame(), 0);
    EXPECT_EQ(processor.GetTotalCompleted(), 0);
    EXPECT_EQ(processor.GetLastUpdateFrame(), -1);
    EXPECT_FALSE(processor.GetRandomGenerator());
    EXPECT_FALSE(processor.HasMaxCapacity());
    EXPECT_FALSE(processor.IsFlowLimited());
    EXPECT_FALSE(processor.HasCapacityLimit());
    EXPECT_EQ(processor.GetMaxCapacity(), -1);
    EXPECT_EQ(processor.GetAvailableCapacity(), -1);
    EXPECT_EQ(processor.GetEffectiveMaxCapacity(), -1);
    EXPECT_EQ(processor.GetEffectiveAvailableCapacity(), -1);
    EXPECT_EQ(processor.GetMaxFlowRate(), -1.0f);
    EXPECT_EQ(processor.GetProcessingCost(nullptr), 0.0f);
    EXPECT_EQ(processor.GetDefaultContactTime(), 0.0f);
    EXPECT_EQ(processor.GetMeanProcessingTime(), 0.0f);

    Settings settings;
    settings.CreateRandomGenerator();
    ASSERT_TRUE(settings.GetRandomGenerator());
    EXPECT_TRUE(processor.Init(settings));
    EXPECT_EQ(processor.GetRandomGenerator(), settings.GetRandomGenerator());
    auto own = std::make_shared<FineRandomGenerator>(7);
    processor.SetRandomGenerator(own);
    EXPECT_EQ(processor.GetRandomGenerator().get(), own.get());
}

TEST(Processor, EffectiveCapacityCombinesTheOwnLimitWithTheSource) {
    const struct {
        bool ownLimit;
        int ownMax, ownAvailable;
        bool hasSource, sourceLimited;
        int sourceTotal, sourceAvailable;
        bool limit;
        int effectiveMax, effectiveAvailable;
    } cases[] = {
        // No own limit: the source's values unchanged, even negative ones.
        {false, 0, 0, false, false, 0, 0, false, -1, -1},
        {false, 0, 0, true, true, 6, 2, true, 6, 2},
        {false, 0, 0, true, false, -3, -5, false, -3, -5},
        // Own limit alone.
        {true, 4, 3, false, false, 0, 0, true, 4, 3},
        // Both: the smaller, never below 0.
        {true, 4, 3, true, true, 0, 0, true, 0, 0},
        {true, 4, 3, true, true, 9, 1, true, 4, 1},
        {true, 4, 3, true, false, -2, 5, true, 0, 3},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Processor> processor;
        if (c.ownLimit) {
            processor = std::make_unique<LimitedProcessor>(c.ownMax, c.ownAvailable);
        } else {
            processor = std::make_unique<FreeProcessor>();
        }
        if (c.hasSource) {
            processor->SetCapacitySource(
                std::make_shared<FixedSource>(c.sourceLimited, c.sourceTotal, c.sourceAvailable));
        }
        SCOPED_TRACE(testing::Message() << c.ownLimit << c.ownMax << c.hasSource << c.sourceTotal);
        EXPECT_EQ(processor->HasCapacityLimit(), c.limit);
        EXPECT_EQ(processor->IsFlowLimited(), c.ownLimit);
        EXPECT_EQ(processor->GetEffectiveMaxCapacity(), c.effectiveMax);
        EXPECT_EQ(processor->GetEffectiveAvailableCapacity(), c.effectiveAvailable);
    }
}

TEST(FreeProcessor, AgentsPassEnteringThenProcessedOnceAFrame) {
    Agent a(nullptr, 3), b(nullptr, 1), c(nullptr, 2);
    FreeProcessor processor;
    EXPECT_FALSE(processor.AddAgent(nullptr));
    EXPECT_FALSE(processor.HasAgent(nullptr));
    EXPECT_FALSE(processor.RemoveAgent(nullptr));

    ASSERT_TRUE(processor.AddAgent(&a));
    ASSERT_TRUE(processor.AddAgent(&b));
    ASSERT_TRUE(processor.AddAgent(&b));  // the same id keeps one entry
    EXPECT_TRUE(a.IsLocked());
    EXPECT_EQ(a.GetActivityState(), Agent::ActivityProcessing);
    EXPECT_EQ(processor.GetAgentCount(), 2);
    EXPECT_EQ(processor.GetProcessedCount(), 0);
    EXPECT_EQ(processor.GetProcessingCount(), 0);
    std::vector<Agent*> listed;
    processor.GetProcessingAgents(listed);
    EXPECT_EQ(Ids(listed), (std::vector<int>{1, 3}));

    processor.Update(AtFrame(5));
    EXPECT_EQ(processor.GetCompletedThisFrame(), 2);
    EXPECT_EQ(processor.GetProcessedCount(), 2);
    // Without a callback nobody is marked as processed.
    EXPECT_EQ(a.GetActivityState(), Agent::ActivityProcessing);

    // A second update in the frame does nothing: c stays entering.
    processor.AddAgent(&c);
    processor.Update(AtFrame(5));
    EXPECT_EQ(processor.GetCompletedThisFrame(), 2);
    EXPECT_EQ(processor.GetProcessedCount(), 2);
    EXPECT_TRUE(processor.HasAgent(&c));
    EXPECT_EQ(processor.GetAgentCount(), 3);
    // An earlier frame does nothing either.
    processor.Update(AtFrame(4));
    EXPECT_EQ(processor.GetLastUpdateFrame(), 5);

    processor.Update(AtFrame(6));
    EXPECT_EQ(processor.GetCompletedThisFrame(), 1);
    listed.clear();
    EXPECT_EQ(processor.GetProcessedAgents(2, listed), 2);
    EXPECT_EQ(Ids(listed), (std::vector<int>{1, 2}));
    listed.clear();
    EXPECT_EQ(processor.GetAllProcessedAgents(listed), 3);
    EXPECT_EQ(Ids(listed), (std::vector<int>{1, 2, 3}));
    // Looking completes nobody.
    EXPECT_EQ(processor.GetTotalCompleted(), 0);

    // Removing a processed agent releases it.
    EXPECT_TRUE(processor.RemoveAgent(&c));
    EXPECT_FALSE(c.IsLocked());
    EXPECT_EQ(c.GetActivityState(), Agent::ActivityFree);
    EXPECT_EQ(processor.GetTotalCompleted(), 1);
    EXPECT_FALSE(processor.RemoveAgent(&c));
    EXPECT_EQ(processor.GetTotalCompleted(), 1);

    listed.clear();
    EXPECT_EQ(processor.ReleaseProcessedAgents(listed), 2);
    EXPECT_EQ(Ids(listed), (std::vector<int>{1, 3}));
    EXPECT_EQ(processor.GetTotalCompleted(), 3);
    EXPECT_EQ(processor.GetAgentCount(), 0);
    EXPECT_FALSE(a.IsLocked());
    EXPECT_EQ(b.GetActivityState(), Agent::ActivityFree);

    // Releasing from an empty processor changes nothing.
    listed.clear();
    EXPECT_EQ(processor.ReleaseProcessedAgents(listed), 0);
    EXPECT_TRUE(listed.empty());
    EXPECT_EQ(processor.GetTotalCompleted(), 3);
    EXPECT_EQ(processor.GetCompletedThisFrame(), 1);
    processor.ResetCompletedThisFrame();
    EXPECT_EQ(processor.GetCompletedThisFrame(), 0);
}

TEST(FreeProcessor, RemovingAnEnteringAgentReleasesItAndCompletingIsNotReleasing) {
    Agent a(nullptr, 1);
    FreeProcessor processor;
    processor.AddAgent(&a);
    EXPECT_TRUE(processor.RemoveAgent(&a));
    EXPECT_EQ(processor.GetTotalCompleted(), 1);
    processor.Update(AtFrame(1));
    EXPECT_EQ(processor.GetCompletedThisFrame(), 0);

    // Completed but never released: not counted.
    processor.AddAgent(&a);
    processor.Update(AtFrame(2));
    EXPECT_EQ(processor.GetCompletedThisFrame(), 1);
    EXPECT_EQ(processor.GetTotalCompleted(), 1);
}

TEST(FreeProcessor, TheCallbackMarksEveryEnteringAgentProcessedAndIsCalledOnceEach) {
    Agent a(nullptr, 2), b(nullptr, 1);
    FreeProcessor processor;
    std::vector<int> called;
    std::vector<int> statesSeen;
    processor.SetProcessedCallback([&](Agent* agent) {
        called.push_back(agent->GetID());
        statesSeen.push_back(agent->GetActivityState());
    });
    ASSERT_TRUE(processor.HasProcessedCallback());
    processor.AddAgent(&a);
    processor.AddAgent(&b);
    processor.Update(AtFrame(1));
    EXPECT_EQ(called, (std::vector<int>{1, 2}));
    // Every listed agent is already processed when the first call comes.
    EXPECT_EQ(statesSeen, (std::vector<int>{5, 5}));
    EXPECT_EQ(a.GetActivityState(), Agent::ActivityProcessed);
    processor.Update(AtFrame(1));
    processor.Update(AtFrame(2));
    EXPECT_EQ(called.size(), 2u);
}

TEST(FreeProcessor, ACallbackMayTakeItsAgentOutAgain) {
    Agent a(nullptr, 1), b(nullptr, 2);
    FreeProcessor processor;
    processor.SetProcessedCallback([&](Agent* agent) { processor.RemoveAgent(agent); });
    processor.AddAgent(&a);
    processor.AddAgent(&b);
    processor.Update(AtFrame(1));
    EXPECT_EQ(processor.GetAgentCount(), 0);
    EXPECT_EQ(processor.GetTotalCompleted(), 2);
}

TEST(Processor, PrintStateWritesTheCapacityLinesOnlyWhenLimited) {
    FreeProcessor processor;
    EXPECT_EQ(Dump(processor, "  "), (std::vector<std::string>{
                                         "  Total Agents Completed          : 0",
                                         "  Has Max Capacity            : false",
                                         "  Agents Being Processed      : 0",
                                         "  Agents Completed This Frame : 0",
                                     }));

    Agent a(nullptr, 1);
    processor.AddAgent(&a);
    processor.Update(AtFrame(3));
    std::vector<Agent*> out;
    processor.ReleaseProcessedAgents(out);
    processor.SetCapacitySource(std::make_shared<FixedSource>(true, 8, 5));
    EXPECT_EQ(Dump(processor, ""), (std::vector<std::string>{
                                       "Total Agents Completed          : 1",
                                       "Has Max Capacity            : true",
                                       "  Total Capacity            : 8",
                                       "  Available Capacity        : 5",
                                       "Agents Being Processed      : 0",
                                       "Agents Completed This Frame : 1",
                                   }));
}
