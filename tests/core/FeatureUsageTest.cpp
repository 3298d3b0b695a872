#include "core/FeatureUsage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

std::vector<std::u16string>& Received() {
    static std::vector<std::u16string> received;
    return received;
}

void Capture(const std::u16string& record) { Received().push_back(record); }

void Throwing(const std::u16string&) { throw std::runtime_error("counter failed"); }

// Installs the capturing counter with the switch on, and clears up after.
class FeatureUsage : public ::testing::Test {
protected:
    void SetUp() override {
        Received().clear();
        SetFeatureLoggingEnabled(true);
        SetFeatureUsageCounter(&Capture);
    }
    void TearDown() override {
        SetFeatureUsageCounter(nullptr);
        SetFeatureLoggingEnabled(true);
    }
};

TEST_F(FeatureUsage, RecordsAreCompactJsonWithKeysInOrder) {
    RecordGraphQueryEvaluated("Flow [agents]", 1.5, true, "console");
    RecordSimulationSummary("0a1b", false, 2.25, 3600, 42);
    RecordProcessExit(0.5);
    RecordScriptRun("console");
    RecordSimulationOpened("\xE4\xB8\xAD", "console", 60, -1);
    ASSERT_EQ(5u, Received().size());
    EXPECT_EQ(u"{\"feature\":\"GraphQueryEvaluated\",\"queryType\":\"Flow {agents}\",\"seconds\":1.5,"
              u"\"source\":\"console\",\"succeeded\":true}",
              Received()[0]);
    EXPECT_EQ(u"{\"agentsCreated\":42,\"feature\":\"SimulationSummary\",\"seconds\":2.25,"
              u"\"simulatedSeconds\":3600.0,\"simulationId\":\"0a1b\",\"succeeded\":false}",
              Received()[1]);
    EXPECT_EQ(u"{\"feature\":\"ProcessExit\",\"seconds\":0.5}", Received()[2]);
    EXPECT_EQ(u"{\"feature\":\"ScriptRun\",\"source\":\"console\"}", Received()[3]);
    // Non-ASCII text stays as it is (no \u escapes).
    EXPECT_EQ(u"{\"client\":\"console\",\"feature\":\"SimulationOpened\",\"seconds\":60.0,\"seed\":-1,"
              u"\"simulationId\":\"\u4E2D\"}",
              Received()[4]);
}

TEST_F(FeatureUsage, EveryKindCarriesItsValues) {
    RecordRectangleLinks("s", 3);
    RecordPresetAvatar("s", "Adult");
    RecordMapQueryEvaluated("Density", 1, "sdk");
    RecordTableQueryEvaluated("Trips", 1, false, "sdk");
    RecordGraphQueryExported("Flow", "csv", 2, "console");
    RecordTableQueryExported("Trips", "csv", 2, "console");
    RecordSimulationCompiled("s", 4);
    RecordNetworkMapsBuilt("s", 5);
    RecordCostTreesBuilt("s", 6);
    const std::vector<std::u16string> expected = {
        u"{\"count\":3,\"feature\":\"RectangleLinks\",\"simulationId\":\"s\"}",
        u"{\"feature\":\"PresetAvatar\",\"preset\":\"Adult\",\"simulationId\":\"s\"}",
        u"{\"feature\":\"MapQueryEvaluated\",\"queryType\":\"Density\",\"seconds\":1.0,\"source\":\"sdk\"}",
        u"{\"feature\":\"TableQueryEvaluated\",\"queryType\":\"Trips\",\"seconds\":1.0,\"source\":\"sdk\","
        u"\"succeeded\":false}",
        u"{\"feature\":\"GraphQueryExported\",\"format\":\"csv\",\"queryType\":\"Flow\",\"seconds\":2.0,"
        u"\"source\":\"console\"}",
        u"{\"feature\":\"TableQueryExported\",\"format\":\"csv\",\"queryType\":\"Trips\",\"seconds\":2.0,"
        u"\"source\":\"console\"}",
        u"{\"feature\":\"SimulationCompiled\",\"seconds\":4.0,\"simulationId\":\"s\"}",
        u"{\"feature\":\"NetworkMapsBuilt\",\"seconds\":5.0,\"simulationId\":\"s\"}",
        u"{\"feature\":\"CostTreesBuilt\",\"seconds\":6.0,\"simulationId\":\"s\"}",
    };
    EXPECT_EQ(expected, Received());
}

TEST_F(FeatureUsage, DropsRecordsSilently) {
    // Switched off: nothing is sent.
    SetFeatureLoggingEnabled(false);
    EXPECT_FALSE(IsFeatureLoggingEnabled());
    RecordScriptRun("console");
    EXPECT_TRUE(Received().empty());
    SetFeatureLoggingEnabled(true);

    // Invalid UTF-8 drops the whole record; a failing counter is caught.
    RecordPresetAvatar("s", "bad\xFF");
    RecordGraphQueryEvaluated("\xC3", 1, true, "console");
    EXPECT_TRUE(Received().empty());
    SetFeatureUsageCounter(&Throwing);
    EXPECT_NO_THROW(RecordScriptRun("console"));
    nlohmann::json bad = CreateFeatureRecord(25);
    AddFeatureRecordMember(bad, 20, "\xFF");
    EXPECT_NO_THROW(SendFeatureRecord(bad));

    // Without a counter records go nowhere.
    SetFeatureUsageCounter(nullptr);
    EXPECT_NO_THROW(RecordScriptRun("console"));
}

TEST_F(FeatureUsage, AMemberIsAddedOnlyOnce) {
    nlohmann::json record = CreateFeatureRecord(1);
    AddFeatureRecordMember(record, 5, 1.0);
    AddFeatureRecordMember(record, 5, 2.0);
    SendFeatureRecord(record);
    ASSERT_EQ(1u, Received().size());
    EXPECT_EQ(u"{\"feature\":\"ProcessExit\",\"seconds\":1.0}", Received()[0]);
}

}  // namespace
