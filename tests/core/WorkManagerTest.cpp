#include "core/BaseThread.h"
#include "core/Logger.h"
#include "core/Translator.h"
#include "core/WorkManager.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Sends VERBOSE and above of the global logger to a file while alive.
class LogToFile {
public:
    LogToFile() : path_((folder_.Path() / "log.txt").string()), key_(GlobalLog.AddFileStream(path_, vq::Log::VERBOSE, false)) {}
    ~LogToFile() { GlobalLog.RemoveStream(key_); }
    std::string Text() {
        GlobalLog.RemoveStream(key_);
        key_ = -1;
        return pxtest::ReadFile(path_);
    }

private:
    pxtest::TempFolder folder_;
    std::string path_;
    int key_;
};

class RecordingTranslator : public Translator::TranslatorDriver {
public:
    explicit RecordingTranslator(std::vector<std::string>& contexts) : contexts_(contexts) {}
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        contexts_.push_back(context);
        return text;
    }
    LocaleId GetLocaleId() const override { return {}; }
    void SetLocaleId(const LocaleId&) override {}

private:
    std::vector<std::string>& contexts_;
};

struct Bar {
    std::vector<std::string> calls;
    int cancelAfter = -1;  // progress count at which the user cancels
    std::size_t lastProgress = 0;
};

class ScriptedBar : public ProgressBar::ProgressBarDriver {
public:
    explicit ScriptedBar(Bar& bar) : bar_(bar) {}
    void Run(const std::string&, ProgressBar::Task task, bool) override { task(); }
    void Start(const std::string& title, std::size_t steps, bool cancellable) override {
        bar_.calls.push_back("Start " + title + " " + std::to_string(steps) + (cancellable ? " cancellable" : ""));
    }
    bool Finish() override {
        bar_.calls.push_back("Finish");
        return true;
    }
    bool SetProgress(std::size_t count) override {
        bar_.lastProgress = count;
        return true;
    }
    bool Step() override { return true; }
    bool IsCancelled() override {
        return bar_.cancelAfter >= 0 && bar_.lastProgress >= static_cast<std::size_t>(bar_.cancelAfter);
    }

private:
    Bar& bar_;
};

struct Counts {
    std::atomic<int> worked{0};
    std::atomic<int> finished{0};
    std::atomic<int> deleted{0};
};

class CountingUnit : public pxpl::WorkUnit {
public:
    explicit CountingUnit(Counts& c, bool throws = false) : c_(c), throws_(throws) {}
    ~CountingUnit() override { ++c_.deleted; }
    WorkUnit* Clone() const override { return new CountingUnit(c_, throws_); }
    bool HasWork() const override { return true; }
    void DoWork() override {
        ++c_.worked;
        if (throws_) throw std::runtime_error("unit failed");
    }
    bool HasFinish() const override { return true; }
    void DoFinish() override { ++c_.finished; }

private:
    Counts& c_;
    bool throws_;
};

class WorkManagerTest : public testing::Test {
protected:
    void TearDown() override {
        ProgressBar::SetDriver(nullptr);
        Translator::SetDriver(nullptr);
    }
};

TEST_F(WorkManagerTest, InitLogsTheThreadingSetUpInTheSimulationContext) {
    std::vector<std::string> contexts;
    Translator::SetDriver(std::make_unique<RecordingTranslator>(contexts));
    struct Case { int count; bool quiet; std::string line; };
    const Case cases[] = {
        {0, false, "[VERBOSE] Threading initialized using unlimited threads (likely " +
                       std::to_string(pxpl::GetProcessorCount()) + ").\n"},
        {-3, false, "[VERBOSE] Threading initialized using unlimited threads (likely " +
                        std::to_string(pxpl::GetProcessorCount()) + ").\n"},
        {1, false, "[VERBOSE] Threading disabled.\n"},
        {4, false, "[VERBOSE] Threading initialized with a maximum of 4 thread.\n"},
        {4, true, ""},
        {0, true, ""},
    };
    for (const auto& c : cases) {
        contexts.clear();
        LogToFile log;
        WorkManager manager;
        manager.Init(c.count, c.quiet);
        EXPECT_EQ(c.line, log.Text()) << c.count;
        EXPECT_EQ(c.count, manager.GetThreadCount());
        for (const auto& ctx : contexts) EXPECT_EQ("ctxSimulation", ctx);
        EXPECT_EQ(c.quiet ? 0u : 1u, contexts.size());
    }
}

TEST_F(WorkManagerTest, EmptyRunsStartNoBar) {
    Bar bar;
    ProgressBar::SetDriver(std::make_unique<ScriptedBar>(bar));
    WorkManager manager;
    manager.Init(2, true);
    manager.ProcessWithProgress("Nothing", true);
    pxpl::WorkUnitVector none;
    manager.ProcessListWithProgress("Nothing", true, none);
    EXPECT_TRUE(bar.calls.empty());
}

TEST_F(WorkManagerTest, UserCancelStopsACancellableRun) {
    for (bool canCancel : {true, false}) {
        Bar bar;
        bar.cancelAfter = 1;  // the user cancels while the bar shows 1: seen after unit 2
        ProgressBar::SetDriver(std::make_unique<ScriptedBar>(bar));
        Counts counts;
        WorkManager manager;
        manager.Init(1, true);
        pxpl::WorkUnitVector units;
        for (int i = 0; i < 10; ++i) units.push_back(new CountingUnit(counts));
        manager.ProcessListWithProgress("Generating table...", canCancel, units);

        EXPECT_EQ(10, counts.deleted.load());
        EXPECT_TRUE(units.empty());
        EXPECT_FALSE(manager.HasProgressFunction()) << "a later run reports nothing";
        ASSERT_EQ(2u, bar.calls.size());
        EXPECT_EQ(std::string("Start Generating table... 10") + (canCancel ? " cancellable" : ""), bar.calls[0]);
        EXPECT_EQ("Finish", bar.calls[1]);
        if (canCancel) {
            EXPECT_EQ(2, counts.worked.load());
            EXPECT_EQ(0, counts.finished.load());
            EXPECT_TRUE(manager.IsCancelled());
        } else {
            EXPECT_EQ(10, counts.worked.load());
            EXPECT_EQ(10, counts.finished.load());
            EXPECT_FALSE(manager.IsCancelled());
        }
    }
}

TEST_F(WorkManagerTest, QueuedUnitsRunInParallelWithTheBar) {
    Bar bar;
    ProgressBar::SetDriver(std::make_unique<ScriptedBar>(bar));
    Counts counts;
    WorkManager manager;
    manager.Init(4, true);
    for (int i = 0; i < 50; ++i) manager.QueueWorkUnit(new CountingUnit(counts));
    manager.ProcessWithProgress("Initializing...", false);
    EXPECT_EQ(50, counts.worked.load());
    EXPECT_EQ(50, counts.finished.load());
    EXPECT_EQ(50, counts.deleted.load());
    EXPECT_EQ(50u, bar.lastProgress);
    EXPECT_EQ((std::vector<std::string>{"Start Initializing... 50", "Finish"}), bar.calls);
    EXPECT_EQ(0u, manager.GetQueuedCount());
}

TEST_F(WorkManagerTest, WithoutADriverBarsAreSkipped) {
    WorkManager manager;
    manager.Init(2, true);
    manager.SetCancellable(true);
    Counts counts;
    pxpl::WorkUnitVector units;
    for (int i = 0; i < 3; ++i) units.push_back(new CountingUnit(counts));
    manager.ProcessListWithProgress("Saving...", false, units);
    EXPECT_EQ(3, counts.finished.load());
    EXPECT_FALSE(manager.HasProgressFunction());
    EXPECT_TRUE(manager.IsCancellable()) << "the flag stays as it was";
}

TEST_F(WorkManagerTest, AFailingUnitStillEndsTheBar) {
    Bar bar;
    ProgressBar::SetDriver(std::make_unique<ScriptedBar>(bar));
    Counts counts;
    WorkManager manager;
    manager.Init(1, true);
    pxpl::WorkUnitVector units;
    units.push_back(new CountingUnit(counts));
    units.push_back(new CountingUnit(counts, true));
    EXPECT_THROW(manager.ProcessListWithProgress("Failing", true, units), std::runtime_error);
    EXPECT_EQ(2, counts.deleted.load());
    EXPECT_EQ("Finish", bar.calls.back());
    EXPECT_FALSE(manager.HasProgressFunction());
}

}  // namespace

TEST_F(WorkManagerTest, EveryForEachClearsTheCancellationMark) {
    Bar bar;
    ProgressBar::SetDriver(std::make_unique<ScriptedBar>(bar));
    for (const int threads : {1, 4}) {
        SCOPED_TRACE(threads);
        WorkManager manager;
        manager.Init(threads, true);

        // While marked, the bar's step answers false: a cancellable run stops.
        manager.SetCancellationMark();
        Counts counts;
        pxpl::WorkUnitVector units;
        for (int i = 0; i < 10; ++i) units.push_back(new CountingUnit(counts));
        manager.ProcessListWithProgress("Marked", true, units);
        EXPECT_TRUE(manager.IsCancelled());
        EXPECT_EQ(0, counts.finished.load());
        EXPECT_TRUE(manager.IsCancellationMarked()) << "runs of units leave the mark";

        // An empty for-each clears the mark and nothing else.
        std::vector<int> none;
        manager.ProcessForEachInternal(none.begin(), none.end(), [](int) { ADD_FAILURE(); });
        EXPECT_FALSE(manager.IsCancellationMarked());
        EXPECT_TRUE(manager.IsCancelled());

        // So does one with items, which as the outermost run also clears
        // the cancelled flag.
        manager.SetCancellationMark();
        std::vector<int> items(20, 1);
        std::atomic<int> visited{0};
        manager.ProcessForEachInternal(items.begin(), items.end(), [&](int) { ++visited; });
        EXPECT_EQ(20, visited.load());
        EXPECT_FALSE(manager.IsCancellationMarked());
        EXPECT_FALSE(manager.IsCancelled());
    }
}
