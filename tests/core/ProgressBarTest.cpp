#include "core/ProgressBar.h"
#include "core/ThreadHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records every call and answers as told.
struct DriverLog {
    std::vector<std::string> calls;
    bool stepAnswer = true;
    bool progressAnswer = true;
    bool finishAnswer = true;
    bool cancelled = false;
    bool destroyed = false;
};

class RecordingDriver : public ProgressBar::ProgressBarDriver {
public:
    explicit RecordingDriver(DriverLog& log) : log_(log) {}
    ~RecordingDriver() override { log_.destroyed = true; }

    void Run(const std::string& title, ProgressBar::Task task, bool cancellable) override {
        log_.calls.push_back("Run " + title + (cancellable ? " cancellable" : ""));
        if (task) task();
    }
    void Start(const std::string& title, std::size_t steps, bool cancellable) override {
        log_.calls.push_back("Start " + title + " " + std::to_string(steps) + (cancellable ? " cancellable" : ""));
    }
    bool Finish() override {
        log_.calls.push_back("Finish");
        return log_.finishAnswer;
    }
    bool SetProgress(std::size_t count) override {
        log_.calls.push_back("SetProgress " + std::to_string(count));
        return log_.progressAnswer;
    }
    bool Step() override {
        log_.calls.push_back("Step");
        return log_.stepAnswer;
    }
    bool IsCancelled() override {
        log_.calls.push_back("IsCancelled");
        return log_.cancelled;
    }
    void SetTitle(const std::string& title) override { log_.calls.push_back("SetTitle " + title); }
    void SetMessage(const std::string& message) override { log_.calls.push_back("SetMessage " + message); }
    void SetSteps(std::size_t steps) override { log_.calls.push_back("SetSteps " + std::to_string(steps)); }
    void SetCancellable(bool cancellable) override {
        log_.calls.push_back(cancellable ? "SetCancellable yes" : "SetCancellable no");
    }
    void Show() override { log_.calls.push_back("Show"); }
    void Hide() override { log_.calls.push_back("Hide"); }

private:
    DriverLog& log_;
};

class ProgressBarTest : public testing::Test {
protected:
    void TearDown() override { ProgressBar::SetDriver(nullptr); }
};

TEST_F(ProgressBarTest, WithoutDriverEverythingSaysGoOn) {
    ASSERT_FALSE(ProgressBar::HasDriver());
    ProgressBar bar;
    EXPECT_FALSE(bar.IsActive());
    bar.Start("Saving...", 10, true);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_TRUE(bar.Step());
    EXPECT_FALSE(bar.IsCancelled());
    EXPECT_FALSE(bar.SetProgress(5));
    EXPECT_TRUE(bar.Finish());
    EXPECT_FALSE(bar.IsActive());

    int runs = 0;
    bool activeDuringTask = false;
    bool onCaller = false;
    const pxpl::ThreadHandle caller = pxpl::ThreadHandle::Current();
    bar.Run("Generating table...", [&] {
        ++runs;
        activeDuringTask = bar.IsActive();
        onCaller = caller.IsCurrentThread();
    }, false);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(activeDuringTask);
    EXPECT_TRUE(onCaller);
    EXPECT_FALSE(bar.IsActive());

    bar.Run("Initializing...", ProgressBar::Task{}, false);  // empty task: nothing runs
    EXPECT_FALSE(bar.IsActive());

    // The operations the bar only forwards do nothing without a driver.
    bar.SetTitle("Saving...");
    bar.SetMessage("objects");
    bar.SetSteps(4);
    bar.SetCancellable(true);
    bar.Show();
    bar.Hide();
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(ProgressBarTest, ForwardsTheFurtherOperationsUnchanged) {
    DriverLog log;
    ProgressBar::SetDriver(std::make_unique<RecordingDriver>(log));
    ProgressBar bar;
    bar.Start("Saving...", 2, false);
    bar.SetTitle("Saving project...");
    bar.SetMessage("Objects");
    bar.SetSteps(12);
    bar.SetCancellable(true);
    bar.SetCancellable(false);
    bar.Hide();
    bar.Show();
    EXPECT_TRUE(bar.IsActive());  // none of them starts or ends the bar
    bar.Finish();
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Start Saving... 2", "SetTitle Saving project...",
                                                   "SetMessage Objects", "SetSteps 12", "SetCancellable yes",
                                                   "SetCancellable no", "Hide", "Show", "Finish"}));
}

TEST_F(ProgressBarTest, ADriverNeedsOnlyTheOperationsTheSystemCalls) {
    // The operations that nothing in the system calls have harmless defaults.
    struct Minimal : ProgressBar::ProgressBarDriver {
        int steps = 0;
        void Run(const std::string&, ProgressBar::Task task, bool) override { task(); }
        void Start(const std::string&, std::size_t, bool) override {}
        bool Finish() override { return true; }
        bool SetProgress(std::size_t) override { return true; }
        bool Step() override { return ++steps < 3; }
        bool IsCancelled() override { return false; }
    };
    auto owned = std::make_unique<Minimal>();
    Minimal* driver = owned.get();
    ProgressBar::SetDriver(std::move(owned));
    ProgressBar bar;
    bar.Start("Generating table...", 3, true);
    bar.SetTitle("t");
    bar.SetMessage("m");
    bar.SetSteps(5);
    bar.SetCancellable(false);
    bar.Hide();
    bar.Show();
    EXPECT_TRUE(bar.Step());
    EXPECT_TRUE(bar.Step());
    EXPECT_FALSE(bar.Step());
    EXPECT_EQ(driver->GetProgress(), 0u);
    EXPECT_EQ(driver->GetSteps(), 0u);
    EXPECT_TRUE(bar.Finish());
}

TEST_F(ProgressBarTest, ForwardsToTheDriverWithItsAnswers) {
    DriverLog log;
    ProgressBar::SetDriver(std::make_unique<RecordingDriver>(log));
    ASSERT_TRUE(ProgressBar::HasDriver());

    ProgressBar bar;
    bar.Start("Saving...", 3, true);
    EXPECT_TRUE(bar.Step());
    log.stepAnswer = false;
    EXPECT_FALSE(bar.Step());
    EXPECT_TRUE(bar.SetProgress(2));
    log.cancelled = true;
    EXPECT_TRUE(bar.IsCancelled());
    log.finishAnswer = false;  // the user cancelled
    EXPECT_FALSE(bar.Finish());
    EXPECT_FALSE(bar.IsActive());

    int runs = 0;
    bool activeDuringTask = false;
    bar.Run("Generating table...", [&] {
        ++runs;
        activeDuringTask = bar.IsActive();
    }, true);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(activeDuringTask);
    EXPECT_FALSE(bar.IsActive());

    EXPECT_EQ(log.calls, (std::vector<std::string>{"Start Saving... 3 cancellable", "Step", "Step",
                                                   "SetProgress 2", "IsCancelled", "Finish",
                                                   "Run Generating table... cancellable"}));
}

TEST_F(ProgressBarTest, DestroyingAnActiveBarFinishesItOnce) {
    DriverLog log;
    ProgressBar::SetDriver(std::make_unique<RecordingDriver>(log));
    {
        ProgressBar bar;
        bar.Start("a", 0, false);
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Start a 0", "Finish"}));

    log.calls.clear();
    {
        ProgressBar bar;
        bar.Start("b", 1, false);
        bar.Finish();
    }
    {
        ProgressBar never;  // never started: nothing to finish
    }
    EXPECT_EQ(log.calls, (std::vector<std::string>{"Start b 1", "Finish"}));
}

TEST_F(ProgressBarTest, InstallingADriverDeletesThePreviousOne) {
    DriverLog first;
    DriverLog second;
    ProgressBar::SetDriver(std::make_unique<RecordingDriver>(first));
    ProgressBar::SetDriver(std::make_unique<RecordingDriver>(second));
    EXPECT_TRUE(first.destroyed);
    EXPECT_FALSE(second.destroyed);

    ProgressBar bar;
    bar.Step();
    EXPECT_TRUE(first.calls.empty());
    EXPECT_EQ(second.calls, std::vector<std::string>{"Step"});

    ProgressBar::SetDriver(nullptr);
    EXPECT_TRUE(second.destroyed);
    EXPECT_FALSE(ProgressBar::HasDriver());
}

}  // namespace
