#include "app/Application.h"

#include "AppTestSupport.h"
#include "core/FeatureUsage.h"
#include "core/Logger.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class Project {};

namespace {

using apptest::RunInChild;

std::shared_ptr<product::Product> Pedorix() { return std::make_shared<product::PedorixProduct>(); }

px::GlobalID Id(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[15] = n;
    return px::GlobalID(bytes);
}

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// An application that runs a given action in each frame and counts its
// update messages.
class ScriptedApplication : public Application {
public:
    explicit ScriptedApplication(std::shared_ptr<product::Product> product = Pedorix())
        : Application(std::move(product)) {}

    void OnUpdate() override {
        ++frames;
        if (onUpdate) onUpdate(*this);
    }
    void Exit() override {
        ++exits;
        if (onExit) {
            onExit(*this);
        } else {
            Application::Exit();
        }
    }
    void Init() override {
        ++inits;
        Application::Init();
    }
    void Watch() {
        begin.Connect(this, [this](const AppUpdateBeginMsg&) { ++begins; });
        end.Connect(this, [this](const AppUpdateEndMsg&) {
            ++ends;
            exitsAtFrameEnd.push_back(exits);
        });
    }

    std::function<void(ScriptedApplication&)> onUpdate;
    std::function<void(ScriptedApplication&)> onExit;
    int frames = 0;
    int exits = 0;
    int inits = 0;
    int begins = 0;
    int ends = 0;
    std::vector<int> exitsAtFrameEnd;
    MsgDelegate<AppUpdateBeginMsg> begin;
    MsgDelegate<AppUpdateEndMsg> end;
};

std::vector<std::u16string>& Records() {
    static std::vector<std::u16string> records;
    return records;
}

void CaptureRecord(const std::u16string& record) { Records().push_back(record); }

TEST(Application, PacingSleepsTheRestOfTheFrameInWholeMilliseconds) {
    struct Case {
        double updateSeconds;
        int sleepMs;
    };
    const Case cases[] = {{0.0, 8}, {0.0004, 7}, {0.003, 5}, {0.008, 0}, {0.020, 0}, {-1.0, 8}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.sleepMs, Application::S_GetFrameRestMilliseconds(c.updateSeconds)) << c.updateSeconds;
    }
    EXPECT_EQ(0, Application::S_GetFrameRestMilliseconds(std::numeric_limits<double>::quiet_NaN()));
}

TEST(Application, TemporaryFolderAndProduct) {
    {
        apptest::ScopedEnv cache("XDG_CACHE_HOME", "/var/cache/me");
        Application application(Pedorix());
        EXPECT_EQ("/var/cache/me/Temp/Brantel/Pedorix/11-8", application.GetTempFolder());
        EXPECT_EQ("Pedorix", application.GetProductName());
        EXPECT_TRUE(application.HasProductCapability(4));
        EXPECT_FALSE(application.HasProductCapability(3));
    }
    apptest::ScopedEnv cache("XDG_CACHE_HOME", std::nullopt);
    apptest::ScopedEnv home("HOME", std::nullopt);
    Application relative(Pedorix());
    EXPECT_EQ("Temp/Brantel/Pedorix/11-8", relative.GetTempFolder());

    // Without a product: the translated "Unknown", the same text every time,
    // and no capability.
    attrtest::EchoTranslator translator;
    Application none(nullptr);
    const std::string name = none.GetProductName();
    EXPECT_EQ(name, none.GetProductName());
    EXPECT_EQ("Temp/Brantel/" + name + "/11-8", none.GetTempFolder());
    EXPECT_FALSE(none.HasProductCapability(4));
    EXPECT_FALSE(none.HasProductCapability(5));
}

TEST(Application, RequestNames) {
    attrtest::EchoTranslator translator;
    EXPECT_EQ("ctxDefaultVerb|Quit", Application::GetRequestDisplayName(1));
    EXPECT_EQ("ctxDefault|<none>", Application::GetRequestDisplayName(0));
    EXPECT_EQ("ctxDefault|<none>", Application::GetRequestDisplayName(7));
}

TEST(Application, ProjectRegistry) {
    Application application(Pedorix());
    Project first;
    Project second;
    EXPECT_EQ(nullptr, application.FindProject(Id(1)));
    application.RegisterProject(Id(1), &first);
    application.RegisterProject(Id(2), &second);
    EXPECT_EQ(&first, application.FindProject(Id(1)));
    application.RegisterProject(Id(1), &second);  // same GlobalID: replaced
    EXPECT_EQ(&second, application.FindProject(Id(1)));
    application.UnregisterProject(Id(1));
    EXPECT_EQ(nullptr, application.FindProject(Id(1)));
    application.UnregisterProject(Id(9));  // unknown: nothing changes
    EXPECT_EQ(&second, application.FindProject(Id(2)));
    EXPECT_TRUE(application.GetUserPythonPaths().empty());
}

TEST(Application, UnregisteredApplicationRefusesToRun) {
    const auto result = RunInChild([] {
        GlobalLog.SetLevel(vq::Log::INFO);
        ScriptedApplication application;
        application.PostRequest(Application::QuitRequest);  // dropped: nothing registered
        application.Init();
        CHILD_CHECK(!application.IsInitialized());
        application.Update();
        application.RunFrameLoop();
        CHILD_CHECK(application.frames == 0);
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
    EXPECT_EQ("[ERROR] Unable to initialize application: application is not registered.\n"
              "[ERROR] Unable to update application: application not initialized\n"
              "[ERROR] Unable to initialize application: application is not registered.\n",
              result.out);
}

TEST(Application, AQuitPostedBeforeTheLoopEndsItsFirstPass) {
    const auto result = RunInChild([] {
        ScriptedApplication early;
        early.PostRequest(Application::QuitRequest);  // before registration: dropped
        CHILD_CHECK(RegisterApplication(&early));
        early.Watch();
        early.PostRequest(Application::QuitRequest);
        early.RunFrameLoop();
        CHILD_CHECK(early.frames == 1);
        CHILD_CHECK(early.begins == 1);
        CHILD_CHECK(early.ends == 1);
        CHILD_CHECK(early.IsExitRequested());
        // The exit flag stays: a second loop makes no pass.
        early.RunFrameLoop();
        CHILD_CHECK(early.frames == 1);
        UnregisterApplication();
        early.PostRequest(Application::QuitRequest);  // after the registration: dropped
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
}

TEST(Application, OnlyTheFirstQuitOfABatchIsHandled) {
    const auto result = RunInChild([] {
        GlobalLog.SetLevel(vq::Log::DEBUG);
        SetFeatureUsageCounter(&CaptureRecord);
        ScriptedApplication application;
        CHILD_CHECK(RegisterApplication(&application));
        application.onUpdate = [](ScriptedApplication& app) {
            app.PostRequest(7);
            app.PostRequest(Application::QuitRequest);
            app.PostRequest(Application::QuitRequest);
        };
        application.RunFrameLoop();
        CHILD_CHECK(application.frames == 1);
        CHILD_CHECK(application.exits == 1);
        application.Application::Exit();  // already exiting: nothing recorded
        CHILD_CHECK(Records().size() == 1);
        CHILD_CHECK(Records()[0].find(u"\"feature\":\"ProcessExit\"") != std::u16string::npos);
        UnregisterApplication();
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
    EXPECT_EQ(1, CountOf(result.out, "[DEBUG] Handling application request: <none>\n"));
    EXPECT_EQ(1, CountOf(result.out, "[DEBUG] Handling application request: Quit\n"));
}

TEST(Application, ARequestPostedWhileRequestsAreHandledWaitsAFrame) {
    const auto result = RunInChild([] {
        ScriptedApplication application;
        CHILD_CHECK(RegisterApplication(&application));
        application.Watch();
        application.onUpdate = [](ScriptedApplication& app) {
            if (app.frames == 1) app.PostRequest(Application::QuitRequest);
        };
        // The first exit posts another Quit instead of exiting.
        application.onExit = [](ScriptedApplication& app) {
            if (app.exits == 1) {
                app.PostRequest(Application::QuitRequest);
            } else {
                app.Application::Exit();
            }
        };
        application.RunFrameLoop();
        CHILD_CHECK(application.frames == 2);
        CHILD_CHECK((application.exitsAtFrameEnd == std::vector<int>{1, 2}));
        UnregisterApplication();
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
}

TEST(Application, PacedLoopRunsUntilExit) {
    const auto result = RunInChild([] {
        struct Paced : ScriptedApplication {
            bool IsFrameRateLimited() const override { return true; }
        } application;
        CHILD_CHECK(RegisterApplication(&application));
        application.onUpdate = [](ScriptedApplication& app) {
            if (app.frames == 3) app.PostRequest(Application::QuitRequest);
        };
        application.RunFrameLoop();
        CHILD_CHECK(application.frames == 3);
        UnregisterApplication();
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
}

TEST(ApplicationRegistration, OneApplicationPerProcess) {
    struct Step {
        const char* name;
        std::function<int()> body;
        std::string out;
    };
    const Step steps[] = {
        {"nameless product fails, a later valid one succeeds",
         [] {
             GlobalLog.SetLevel(vq::Log::INFO);
             ScriptedApplication nameless(std::make_shared<product::PedorixProduct>(""));
             CHILD_CHECK(!RegisterApplication(&nameless));
             CHILD_CHECK(GetRegisteredApplication() == nullptr);
             ScriptedApplication none(nullptr);
             CHILD_CHECK(!RegisterApplication(&none));
             CHILD_CHECK(!RegisterApplication(nullptr));
             ScriptedApplication valid;
             CHILD_CHECK(RegisterApplication(&valid));
             CHILD_CHECK(GetRegisteredApplication() == &valid);
             CHILD_CHECK(valid.IsInitialized());
             return 0;
         },
         "[ERROR] Unable to initialize application: invalid product name\n"
         "[ERROR] Unable to initialize application: invalid product name\n"
         "[ERROR] Unable to initialize application: invalid product name\n"},
        {"registering twice initialises once, a second object is ignored",
         [] {
             ScriptedApplication first;
             ScriptedApplication second;
             CHILD_CHECK(RegisterApplication(&first));
             CHILD_CHECK(RegisterApplication(&first));
             CHILD_CHECK(first.inits == 1);
             CHILD_CHECK(RegisterApplication(&second));
             CHILD_CHECK(GetRegisteredApplication() == &first);
             CHILD_CHECK(!second.IsInitialized());
             return 0;
         },
         ""},
        {"no second registration after the first has ended",
         [] {
             GlobalLog.SetLevel(vq::Log::INFO);
             ScriptedApplication first;
             CHILD_CHECK(RegisterApplication(&first));
             UnregisterApplication();
             CHILD_CHECK(GetRegisteredApplication() == nullptr);
             CHILD_CHECK(!RegisterApplication(&first));
             ScriptedApplication second;
             CHILD_CHECK(!RegisterApplication(&second));
             return 0;
         },
         "[ERROR] Only one application can ever be registered over the life of the program.\n"
         "[ERROR] Only one application can ever be registered over the life of the program.\n"},
        {"an application destroyed while registered ends the registration",
         [] {
             {
                 ScriptedApplication application;
                 CHILD_CHECK(RegisterApplication(&application));
             }
             CHILD_CHECK(GetRegisteredApplication() == nullptr);
             CHILD_CHECK(!ApplicationLink::IsPresent());
             return 0;
         },
         ""},
        {"the registered application is the lower layers' application",
         [] {
             ScriptedApplication application;
             CHILD_CHECK(!ApplicationLink::IsPresent());
             CHILD_CHECK(RegisterApplication(&application));
             CHILD_CHECK(ApplicationLink::IsPresent());
             CHILD_CHECK(ApplicationLink::GetProductName() == "Pedorix");
             CHILD_CHECK(ApplicationLink::HasProductCapability(4));
             Project project;
             ApplicationLink::RegisterProject(Id(3), &project);
             CHILD_CHECK(application.FindProject(Id(3)) == &project);
             CHILD_CHECK(!ApplicationLink::IsExitRequested());
             application.Exit();
             CHILD_CHECK(ApplicationLink::IsExitRequested());
             UnregisterApplication();
             CHILD_CHECK(!ApplicationLink::IsPresent());
             return 0;
         },
         ""},
    };
    for (const Step& step : steps) {
        const auto result = RunInChild(step.body);
        EXPECT_EQ(0, result.exitCode) << step.name << "\n" << result.err;
        EXPECT_EQ(step.out, result.out) << step.name;
    }
}

// The interrupt handler posts through WithRegisteredApplication from its own
// thread; a registration ending meanwhile must wait for that run, or the post
// would reach an application that is going away.
TEST(ApplicationRegistration, UnregisteringWaitsForARunInProgress) {
    const auto result = RunInChild([] {
        ScriptedApplication application;
        CHILD_CHECK(RegisterApplication(&application));
        std::promise<void> entered;
        std::atomic<bool> unregistering{false};
        std::atomic<bool> actionEnded{false};
        std::thread poster([&] {
            WithRegisteredApplication([&](Application* registered) {
                entered.set_value();
                while (!unregistering.load()) std::this_thread::yield();
                // Long enough for an unregistration that does not wait to
                // return before the run ends.
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                CHILD_CHECK(registered == &application);
                CHILD_CHECK(GetRegisteredApplication() == &application);
                registered->PostRequest(Application::QuitRequest);
                actionEnded.store(true);
            });
        });
        entered.get_future().wait();
        unregistering.store(true);
        UnregisterApplication();
        const bool endedBeforeReturn = actionEnded.load();
        poster.join();
        CHILD_CHECK(endedBeforeReturn);
        CHILD_CHECK(GetRegisteredApplication() == nullptr);
        // The post made during the run reached the application.
        application.Update();
        CHILD_CHECK(application.exits == 1);
        CHILD_CHECK(application.IsExitRequested());
        return 0;
    });
    EXPECT_EQ(0, result.exitCode) << result.err;
}

}  // namespace
