#include "app/Application.h"
#include "app/Interrupts.h"

#include "AppTestSupport.h"
#include "core/Logger.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace {

using apptest::RunInChild;

const std::string kPolite = "\n * Caught signal 2: requesting safe cleanup <politely>... *\n\n";
const std::string kImpatient = "\n * Caught signal 2: demanding immediate exit <impatiently>... *\n\n";
const std::string kRude = "\n * Caught signal 2: pulling the plug <rudely>... *\n\n";

// Waits (bounded) until the countdown has dropped below a value.
bool WaitForCountdownBelow(int value) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetInterruptCountdown() >= value) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// An application that sends the process a signal in chosen frames. The
// signal is sent to the process, as a terminal does, not to one thread.
class SignallingApplication : public Application {
public:
    SignallingApplication(int signal, int count, bool quits)
        : Application(std::make_shared<product::PedorixProduct>()), signal_(signal), count_(count), quits_(quits) {}

    void OnUpdate() override {
        ++frames;
        if (sent_ >= count_) return;
        const int before = GetInterruptCountdown();
        ++sent_;
        kill(getpid(), signal_);
        // One at a time: pending signals of one kind would merge.
        if (sent_ < count_) CHILD_CHECK(WaitForCountdownBelow(before));
    }
    void Exit() override {
        ++quits;
        if (quits_) Application::Exit();
    }

    int frames = 0;
    int quits = 0;

private:
    int signal_;
    int count_;
    int sent_ = 0;
    bool quits_;
};

// Runs the frame loop of an application that signals itself, with the
// handler installed, in a child; the child reports 0 when the loop ended.
apptest::ProcessResult RunSignalled(int signal, int count, bool quits, bool console) {
    return RunInChild([=] {
        GlobalLog.SetLevel(console ? vq::Log::INFO : vq::Log::DISABLED);
        CHILD_CHECK(InstallInterruptHandler());
        SignallingApplication application(signal, count, quits);
        CHILD_CHECK(RegisterApplication(&application));
        application.RunFrameLoop();
        CHILD_CHECK(application.quits == 1);
        CHILD_CHECK(GetInterruptCountdown() == 1);
        UnregisterApplication();
        RemoveInterruptHandler();
        return 0;
    });
}

TEST(Interrupts, TheFirstInterruptAsksTheApplicationToQuit) {
    struct Case {
        const char* name;
        int signal;
        bool console;
        std::string out;
    };
    const Case cases[] = {
        {"SIGINT", SIGINT, true, kPolite},
        {"SIGTERM", SIGTERM, true, "\n * Caught signal 15: requesting safe cleanup <politely>... *\n\n"},
        {"no console sink", SIGINT, false, ""},
    };
    for (const Case& c : cases) {
        const auto result = RunSignalled(c.signal, 1, true, c.console);
        EXPECT_EQ(0, result.exitCode) << c.name << "\n" << result.err;
        EXPECT_EQ(c.out, result.out) << c.name;
        EXPECT_EQ("", result.err) << c.name;
    }
}

TEST(Interrupts, TheThirdInterruptEndsTheProcess) {
    for (const bool console : {true, false}) {
        // The application keeps running after each Quit, so the third
        // interrupt finds the countdown at 0.
        const auto result = RunInChild([console] {
            GlobalLog.SetLevel(console ? vq::Log::INFO : vq::Log::DISABLED);
            CHILD_CHECK(InstallInterruptHandler());
            SignallingApplication application(SIGINT, 3, false);
            CHILD_CHECK(RegisterApplication(&application));
            application.RunFrameLoop();
            return 0;  // never reached
        });
        EXPECT_EQ(1, result.exitCode) << result.err;
        EXPECT_EQ(console ? kPolite + kImpatient + kRude : "", result.out);
    }
}

TEST(Interrupts, WithoutARegisteredApplicationAnInterruptEndsTheProcess) {
    const auto result = RunInChild([] {
        GlobalLog.SetLevel(vq::Log::INFO);
        Application application(std::make_shared<product::PedorixProduct>());
        CHILD_CHECK(RegisterApplication(&application));
        CHILD_CHECK(InstallInterruptHandler());
        UnregisterApplication();
        kill(getpid(), SIGINT);
        std::this_thread::sleep_for(std::chrono::seconds(20));
        return 0;  // never reached
    });
    EXPECT_EQ(1, result.exitCode) << result.err;
    EXPECT_EQ(kPolite, result.out);
}

TEST(Interrupts, TheHandlerStopsCleanly) {
    const auto result = RunInChild([] {
        CHILD_CHECK(InstallInterruptHandler());
        CHILD_CHECK(InstallInterruptHandler());  // once only
        RemoveInterruptHandler();
        RemoveInterruptHandler();
        CHILD_CHECK(GetInterruptCountdown() == 2);
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
}

}  // namespace
