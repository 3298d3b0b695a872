#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "engine/simulation/Clock.h"
#include "engine/simulation/PerformanceMetrics.h"
#include "engine/simulation/SimulationPerformanceMonitor.h"
#include "engine/simulation/Timer.h"
#include "resultdb/TableRevisions.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A clock the tests move by hand.
double gNow = 0.0;
double FakeNow() { return gNow; }

class FakeTime : public ::testing::Test {
protected:
    void SetUp() override { gNow = 100.0; }
};

using TimerTest = FakeTime;

TEST_F(TimerTest, PausedTimeIsNotCountedAndPausingTwiceIsPausingOnce) {
    Timer timer(&FakeNow);
    EXPECT_EQ(0.0, timer.GetElapsedSeconds());
    timer.SetPaused(true);  // not running: nothing
    EXPECT_FALSE(timer.IsPaused());

    timer.Restart();
    gNow += 2.0;
    EXPECT_DOUBLE_EQ(2.0, timer.GetElapsedSeconds());
    timer.SetPaused(true);
    gNow += 5.0;
    timer.SetPaused(true);  // a second pause does not move the pause start
    gNow += 5.0;
    EXPECT_DOUBLE_EQ(2.0, timer.GetElapsedSeconds());
    timer.SetPaused(false);
    timer.SetPaused(false);
    gNow += 1.0;
    EXPECT_DOUBLE_EQ(3.0, timer.GetElapsedSeconds());

    timer.Stop();
    gNow += 50.0;
    EXPECT_DOUBLE_EQ(3.0, timer.GetElapsedSeconds());
    EXPECT_FALSE(timer.IsRunning());
    timer.Stop();  // stopped: nothing
    EXPECT_EQ(1, timer.GetLapCount());
    EXPECT_DOUBLE_EQ(3.0, timer.GetElapsedSeconds());
}

TEST_F(TimerTest, LapsKeepTheirMeanAndAPausedLapEndsWhereThePauseBegan) {
    Timer timer(&FakeNow);
    timer.Lap();  // stopped: a restart
    EXPECT_TRUE(timer.IsRunning());
    gNow += 1.0;
    timer.Lap();
    gNow += 3.0;
    timer.Lap();
    EXPECT_EQ(2, timer.GetLapCount());
    EXPECT_DOUBLE_EQ(2.0, timer.GetLapMean());
    gNow += 0.5;
    EXPECT_DOUBLE_EQ(4.5, timer.GetElapsedSeconds());

    // The lap closed while paused ends at the pause; the pause goes on.
    timer.SetPaused(true);
    gNow += 10.0;
    timer.Lap();
    EXPECT_DOUBLE_EQ((2.0 * 2 + 0.5) / 3, timer.GetLapMean());
    EXPECT_TRUE(timer.IsPaused());
    gNow += 4.0;
    timer.SetPaused(false);
    gNow += 1.0;
    EXPECT_DOUBLE_EQ(4.5 + 1.0, timer.GetElapsedSeconds());

    timer.Restart();
    EXPECT_EQ(0, timer.GetLapCount());
    EXPECT_EQ(0.0, timer.GetElapsedSeconds());
}

TEST(TimerClock, SteadySecondsCountWholeMillisecondsAndNeverGoBack) {
    double last = Timer::SteadySeconds();
    for (int i = 0; i < 1000; ++i) {
        const double now = Timer::SteadySeconds();
        EXPECT_GE(now, last);
        EXPECT_EQ(now * 1000.0, std::round(now * 1000.0));
        last = now;
    }
}

// --- the monitor

class MonitorTest : public FakeTime {
protected:
    // Runs frames first .. last with the given frame length; each frame may
    // advance the clock and set the crowd's statistics.
    template <class PerFrame>
    void RunFrames(SimulationPerformanceMonitor& monitor, double frameLength, int first, int last, PerFrame perFrame) {
        Clock clock;
        clock.SetFrameLength(frameLength);
        for (int f = first; f <= last; ++f) {
            clock.SetCurrentFrame(f);
            monitor.StartFrame();
            perFrame(f);
            monitor.EndFrame(clock);
        }
    }

    static std::vector<resultdb::PerformanceRevision> PerformanceRows(const RevisionList& rows) {
        std::vector<resultdb::PerformanceRevision> out;
        for (const auto& row : rows) {
            if (const auto* p = dynamic_cast<const resultdb::PerformanceRevision*>(row.get())) out.push_back(*p);
        }
        return out;
    }
    static std::vector<resultdb::PopulationRevision> PopulationRows(const RevisionList& rows) {
        std::vector<resultdb::PopulationRevision> out;
        for (const auto& row : rows) {
            if (const auto* p = dynamic_cast<const resultdb::PopulationRevision*>(row.get())) out.push_back(*p);
        }
        return out;
    }
    static std::vector<std::string> VerboseLines(const attrtest::LogCapture& capture) {
        std::vector<std::string> out;
        for (const std::string& line : capture.Lines()) {
            if (line.rfind("[VERBOSE] ", 0) == 0) out.push_back(line.substr(10));
        }
        return out;
    }
};

TEST_F(MonitorTest, TimeComponentAddsTimeCallsAndItemsAndLetsExceptionsPass) {
    SimulationPerformanceMonitor monitor(&FakeNow);
    monitor.Start();
    monitor.TimeComponent(SimPerformance::PerformanceAgentMovement, [] {
        gNow += 0.25;
        return 40;
    });
    monitor.TimeComponent(SimPerformance::PerformanceAgentMovement, [] {
        gNow += 0.5;
        return std::uint64_t{2};
    });
    const ComponentStats& move = monitor.GetComponentTimes().Find(18);
    EXPECT_EQ("Move Agents", move.name);
    EXPECT_DOUBLE_EQ(0.75, move.totalTime);
    EXPECT_DOUBLE_EQ(0.75, move.intervalTime);
    EXPECT_EQ(2u, move.totalCalls);
    EXPECT_EQ(2u, move.intervalCalls);
    EXPECT_EQ(42u, move.totalItems);
    EXPECT_EQ(42u, move.intervalItems);

    // A body that throws: the exception passes, the entry keeps what it had.
    EXPECT_THROW(monitor.TimeComponent(18,
                                       []() -> int {
                                           gNow += 9.0;
                                           throw std::runtime_error("phase failed");
                                       }),
                 std::runtime_error);
    EXPECT_DOUBLE_EQ(0.75, move.totalTime);
    EXPECT_EQ(2u, move.totalCalls);

    // Find never adds: an unknown id reads as the shared empty record.
    const ComponentStats& none = monitor.GetComponentTimes().Find(77);
    EXPECT_TRUE(none.name.empty());
    EXPECT_EQ(0u, none.totalCalls);
    EXPECT_EQ(22u, monitor.GetComponentTimes().GetComponents().size());
}

TEST_F(MonitorTest, ANewIdJoinsTheSortedIdsOnlyAtTheNextRebuild) {
    SimulationPerformanceMonitor monitor(&FakeNow);
    monitor.Start();
    ComponentTimes& table = monitor.GetComponentTimes();
    std::vector<int> components;
    for (int id = 3; id <= 24; ++id) components.push_back(id);
    EXPECT_EQ(components, table.GetSortedIds());

    monitor.TimeComponent(30, [] { return 5; });
    monitor.TimeComponent(1, [] { return 5; });
    EXPECT_EQ(components, table.GetSortedIds()) << "adding an entry keeps the list valid";
    EXPECT_EQ(5u, table.Find(30).totalItems);
    EXPECT_TRUE(table.Find(30).name.empty());

    table.MarkSortedIdsStale();
    std::vector<int> all = {1};
    all.insert(all.end(), components.begin(), components.end());
    all.push_back(30);
    EXPECT_EQ(all, table.GetSortedIds());
}

TEST_F(MonitorTest, StartNamesTheComponentsAndASecondStartListsEachOnce) {
    const attrtest::EchoTranslator translator;
    SimulationPerformanceMonitor monitor(&FakeNow);
    monitor.SetFrameCrowdStatistics(12, 0.5);
    monitor.Start();
    monitor.TimeComponent(3, [] { return 1; });
    monitor.Start();
    ComponentTimes& table = monitor.GetComponentTimes();
    ASSERT_EQ(22u, table.GetSortedIds().size());
    for (int id = 3; id <= 24; ++id) {
        EXPECT_EQ("ctxPerformanceReport|" + GetPerformanceMetricTable().GetDisplayText(id), table.Find(id).name);
        EXPECT_EQ(0u, table.Find(id).totalCalls) << "a new start counts anew";
    }
    EXPECT_EQ(-1, monitor.GetLastReportFrame());
    EXPECT_EQ(10, monitor.GetReportInterval());
    EXPECT_EQ(12, monitor.GetPopulation());
    EXPECT_EQ(0.5, monitor.GetDensity());
    EXPECT_TRUE(monitor.GetTotalTimer().IsRunning());
}

TEST(MonitorFrames, FramesPerReportAreWholeFramesPerSecondTimesTheInterval) {
    const struct {
        double frameLength;
        int frames;
    } cases[] = {
        {0.2, 50},
        {0.3, 30},  // int(3.33): every 9 simulated seconds
        {1.0, 10},
        {2.0, 0},   // no whole frame per second: a report at every frame
        {-0.2, -50},
        {0.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {1e-12, 0},  // 1e12 frames per second is no int
        {1e-9, 0},   // 1e9 is, but ten times it is not
        {std::numeric_limits<double>::denorm_min(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.frames, SimulationPerformanceMonitor::GetFramesPerReport(c.frameLength, 10)) << c.frameLength;
    }
}

TEST_F(MonitorTest, ReportsComeEveryIntervalOfWholeFramesWithOneRowPerComponentAndThreeTotals) {
    const struct {
        double frameLength;
        int framesPerReport;
    } cases[] = {{0.2, 50}, {0.3, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameLength);
        attrtest::LogCapture capture;
        SimulationPerformanceMonitor monitor(&FakeNow);
        monitor.Start();
        const int first = 7;
        const int last = first + 2 * c.framesPerReport + 3;
        RevisionList rows;
        RunFrames(monitor, c.frameLength, first, last, [&](int f) {
            monitor.TimeComponent(SimPerformance::PerformanceAgentTaskExecute, [] {
                gNow += 0.5;
                return 10;
            });
            monitor.TimeComponent(SimPerformance::PerformanceAgentDispatch, [] {
                gNow += 0.25;
                return 3;
            });
            monitor.SetFrameCrowdStatistics(f, 0.0);
            monitor.CollectFrameRevisions(f, rows);
        });
        monitor.CollectFinalRevisions(last, rows);

        const std::vector<resultdb::PopulationRevision> population = PopulationRows(rows);
        ASSERT_EQ(static_cast<std::size_t>(last - first + 1), population.size()) << "one row per frame";
        EXPECT_EQ(first, population.front().frameNumber);
        EXPECT_EQ(first, population.front().populationCount);
        EXPECT_DOUBLE_EQ(0.75, population.front().duration);

        // The first report covers the reference frame and framesPerReport
        // more; the second exactly framesPerReport frames.
        const std::vector<resultdb::PerformanceRevision> performance = PerformanceRows(rows);
        ASSERT_EQ(2u * 25u, performance.size());
        const int reports[2][2] = {{first + 1, first + c.framesPerReport},
                                   {first + c.framesPerReport + 1, first + 2 * c.framesPerReport}};
        for (int r = 0; r < 2; ++r) {
            const int frames = r == 0 ? c.framesPerReport + 1 : c.framesPerReport;
            for (int k = 0; k < 25; ++k) {
                const resultdb::PerformanceRevision& row = performance[static_cast<std::size_t>(r * 25 + k)];
                const int id = k < 22 ? k + 3 : k - 22;
                EXPECT_EQ(id, row.componentID);
                EXPECT_EQ(reports[r][0], row.firstFrame);
                EXPECT_EQ(reports[r][1], row.lastFrame);
                EXPECT_EQ(IsThreadedPerformanceComponent(id), row.isThreaded) << id;
                switch (id) {
                case 0:
                    EXPECT_DOUBLE_EQ(0.75 * frames, row.duration);
                    EXPECT_EQ(c.framesPerReport, row.operationCount);
                    break;
                case 1:  // serial: calls
                    EXPECT_DOUBLE_EQ(0.25 * frames, row.duration);
                    EXPECT_EQ(frames, row.operationCount);
                    break;
                case 2:  // threaded: items
                    EXPECT_DOUBLE_EQ(0.5 * frames, row.duration);
                    EXPECT_EQ(10 * frames, row.operationCount);
                    break;
                case 14:
                    EXPECT_DOUBLE_EQ(0.5 * frames, row.duration);
                    EXPECT_EQ(10 * frames, row.operationCount);
                    break;
                case 17:
                    EXPECT_DOUBLE_EQ(0.25 * frames, row.duration);
                    EXPECT_EQ(3 * frames, row.operationCount);
                    break;
                default:
                    EXPECT_EQ(0.0, row.duration);
                    EXPECT_EQ(0, row.operationCount);
                }
            }
        }
        // Interval sums start again after a report; totals keep the run.
        const ComponentStats& tasks = monitor.GetComponentTimes().Find(14);
        EXPECT_EQ(3u, tasks.intervalCalls);
        EXPECT_EQ(static_cast<std::uint64_t>(last - first + 1), tasks.totalCalls);

        const std::vector<std::string> lines = VerboseLines(capture);
        ASSERT_EQ(2u, lines.size());
        EXPECT_NE(std::string::npos, lines[0].find("(sim: 10s,")) << lines[0];
    }
}

TEST_F(MonitorTest, TheReportLineRoundsToTenthsHundredthsAndThousandths) {
    const struct {
        int populationSum;
        double densitySum;
        double realTime;
        const char* line;
    } cases[] = {
        {613, 0.8149 * 50, 3.0004, "Avg Pop: 12.3, Avg Density: 0.81 (sim: 10s, real: 3s)"},
        {612, 0.8151 * 50, 2.5, "Avg Pop: 12.2, Avg Density: 0.82 (sim: 10s, real: 2.5s)"},
        {0, 0.815 * 50, 0.0, "Avg Pop: 0, Avg Density: 0.81 (sim: 10s, real: 0s)"},  // a half step goes down
        {25, 1.0, 0.0126, "Avg Pop: 0.5, Avg Density: 0.02 (sim: 10s, real: 0.013s)"},
    };
    for (const auto& c : cases) {
        attrtest::LogCapture capture;
        SimulationPerformanceMonitor monitor(&FakeNow);
        monitor.Start();
        // Frame 0 is the reference; the sums of frames 0 to 50 are reported at
        // frame 50 and divided by 50. The statistics sit on frame 1 alone.
        RunFrames(monitor, 0.2, 0, 50, [&](int f) {
            if (f == 1) {
                gNow += c.realTime;
                monitor.SetFrameCrowdStatistics(c.populationSum, c.densitySum);
            } else {
                monitor.SetFrameCrowdStatistics(0, 0.0);
            }
        });
        const std::vector<std::string> lines = VerboseLines(capture);
        ASSERT_EQ(1u, lines.size());
        EXPECT_EQ(c.line, lines[0]);
    }
}

TEST_F(MonitorTest, PausingLeavesTheMeasuredAndTheFrameTimesAlone) {
    SimulationPerformanceMonitor monitor(&FakeNow);
    monitor.Start();
    Clock clock;
    clock.SetCurrentFrame(4);
    monitor.StartFrame();
    gNow += 1.0;
    monitor.SetPaused(true);
    monitor.SetPaused(true);
    gNow += 60.0;
    monitor.SetPaused(false);
    gNow += 0.5;
    monitor.EndFrame(clock);
    RevisionList rows;
    monitor.CollectFrameRevisions(4, rows);
    const std::vector<resultdb::PopulationRevision> population = PopulationRows(rows);
    ASSERT_EQ(1u, population.size());
    EXPECT_DOUBLE_EQ(1.5, population[0].duration);
    monitor.StopTotal();
    EXPECT_DOUBLE_EQ(1.5, monitor.GetTotalTimer().GetElapsedSeconds());
}

TEST_F(MonitorTest, ARunStoppedBeforeTheFirstReportLeavesPopulationRowsAlone) {
    attrtest::LogCapture capture;
    SimulationPerformanceMonitor monitor(&FakeNow);
    monitor.Start();
    RevisionList rows;
    monitor.CollectFrameRevisions(0, rows);
    EXPECT_TRUE(rows.empty()) << "nothing pending, nothing added";

    RunFrames(monitor, 0.2, 0, 49, [&](int) { monitor.TimeComponent(8, [] { return 1; }); });
    EXPECT_EQ(50u, monitor.GetPendingRevisionCount());
    monitor.CollectFinalRevisions(49, rows);
    EXPECT_EQ(0u, monitor.GetPendingRevisionCount());
    EXPECT_EQ(50u, PopulationRows(rows).size());
    EXPECT_TRUE(PerformanceRows(rows).empty());
    EXPECT_TRUE(VerboseLines(capture).empty());

    // Rows the recorder never collects go with the next start.
    RunFrames(monitor, 0.2, 50, 52, [](int) {});
    EXPECT_EQ(3u + 25u, monitor.GetPendingRevisionCount()) << "frame 50 reports";
    monitor.Start();
    EXPECT_EQ(0u, monitor.GetPendingRevisionCount());
}

TEST_F(MonitorTest, AFrameLengthWithoutWholeFramesReportsAtEveryFrame) {
    for (const double length : {std::numeric_limits<double>::quiet_NaN(), 0.0, 1e-12}) {
        attrtest::LogCapture capture;
        SimulationPerformanceMonitor monitor(&FakeNow);
        monitor.Start();
        RunFrames(monitor, length, 0, 3, [](int) {});
        RevisionList rows;
        monitor.CollectFrameRevisions(3, rows);
        EXPECT_EQ(4u, PopulationRows(rows).size());
        EXPECT_EQ(3u * 25u, PerformanceRows(rows).size());
        EXPECT_EQ(3, monitor.GetLastReportFrame());
    }
}

TEST_F(MonitorTest, TheReportListsEveryNamedComponentWithItsShare) {
    SimulationPerformanceMonitor monitor(&FakeNow);
    monitor.Start();
    monitor.GetComponentTimes().GetSortedIds();  // as a frame's report would
    monitor.TimeComponent(SimPerformance::PerformanceFactoryUpdate, [] {
        gNow += 0.5;
        return 1;
    });
    monitor.TimeComponent(SimPerformance::PerformanceAgentMovement, [] {
        gNow += 1.5;
        return 1;
    });
    monitor.TimeComponent(40, [] {  // no name: counted in the sum only after a rebuild, never shown
        gNow += 7.0;
        return 1;
    });
    gNow += 1.0;
    monitor.StopTotal();

    attrtest::LogCapture capture;
    monitor.PrintReport(GlobalLog);
    const std::vector<std::string> lines = VerboseLines(capture);
    ASSERT_EQ(2u + 22u + 1u, lines.size());
    EXPECT_EQ("Measured Time\t\t: 10", lines[0]);
    EXPECT_EQ("Component Times\t: 2", lines[1]);
    // Names right-aligned to 25 characters behind the two-blank indent.
    EXPECT_EQ("           Update Factories (s): \t0.5\t(25%)", lines[2]);
    EXPECT_EQ("                Move Agents (t): \t1.5\t(75%)", lines[2 + 18 - 3]);
    EXPECT_EQ("              Update Events (t): \t0\t(0%)", lines[2 + 11 - 3]);
    EXPECT_EQ("    Compute Available Space (t): \t0\t(0%)", lines[2 + 9 - 3]);
    EXPECT_EQ("    * t = threaded, s = serial", lines.back());

    // A component that took all the time shows 100.
    SimulationPerformanceMonitor single(&FakeNow);
    single.Start();
    single.TimeComponent(21, [] {
        gNow += 0.3;
        return 3;
    });
    attrtest::LogCapture second;
    single.PrintReport(GlobalLog);
    const std::vector<std::string> singleLines = VerboseLines(second);
    ASSERT_EQ(25u, singleLines.size());
    EXPECT_EQ("             Write Database (s): \t0.3\t(100%)", singleLines[2 + 21 - 3]);
}

TEST_F(MonitorTest, AReportWithoutMeasuredTimeStopsAtItsFirstLine) {
    const attrtest::EchoTranslator translator;
    SimulationPerformanceMonitor monitor(&FakeNow);
    attrtest::LogCapture before;
    monitor.PrintReport(GlobalLog);  // never started: no ids
    EXPECT_EQ((std::vector<std::string>{"ctxSimulation|Measured Time\t\t: 0"}), VerboseLines(before));

    monitor.Start();
    gNow += 2.0;
    attrtest::LogCapture after;
    monitor.PrintReport(GlobalLog);  // ids, but nothing timed
    EXPECT_EQ((std::vector<std::string>{"ctxSimulation|Measured Time\t\t: 2"}), VerboseLines(after));
}

}  // namespace
