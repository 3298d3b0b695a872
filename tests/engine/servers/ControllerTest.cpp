#include "engine/servers/Controller.h"

#include "core/Logger.h"
#include "engine/simulation/Clock.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A controller with only the base answers, as later controller kinds start.
class PlainController : public Controller {
public:
    using Controller::Controller;
    std::unique_ptr<Controller> Clone() const override { return std::make_unique<PlainController>(*this); }
};

std::vector<std::string> Dump(const Controller& controller, const std::string& prefix) {
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    controller.PrintState(GlobalLog, prefix);
    GlobalLog << std::endl;
    std::vector<std::string> lines = log.Lines();
    // The closing line end above leaves an empty line behind.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    // The first line may carry the level prefix of the log.
    if (!lines.empty()) {
        const std::size_t at = lines[0].find(prefix + "Default");
        if (at != std::string::npos) lines[0] = lines[0].substr(at);
    }
    return lines;
}

}  // namespace

TEST(Controller, ConstructionDefaultsAndBaseAnswersFollowTheDefaultState) {
    const PlainController closedByDefault;
    EXPECT_EQ(closedByDefault.GetDefaultState(), ControllerEnums::CommandClose);
    EXPECT_EQ(closedByDefault.GetCostWhenClosed(), 0.0f);
    EXPECT_FALSE(closedByDefault.GetCommitWhenWaiting());
    EXPECT_EQ(closedByDefault.GetFrameAtLastChange(), 0);

    const struct {
        int defaultState;
        bool openToAll;
        bool closedToAll;
    } cases[] = {{0, true, false}, {1, false, true}, {5, false, false}, {-1, false, false}};
    for (const auto& c : cases) {
        PlainController plain(c.defaultState);
        RequestController request(c.defaultState);
        for (const Controller* controller : {static_cast<const Controller*>(&plain),
                                             static_cast<const Controller*>(&request)}) {
            EXPECT_EQ(controller->IsOpenToAll(), c.openToAll) << c.defaultState;
            EXPECT_EQ(controller->IsClosedToAll(), c.closedToAll) << c.defaultState;
            // Open for an agent exactly when open to all, whoever the agent.
            EXPECT_EQ(controller->IsOpenFor(nullptr), c.openToAll) << c.defaultState;
        }
        // Reset and Update change nothing.
        Clock clock(10.0, 0, 100);
        clock.SetCurrentFrame(42);
        request.Reset();
        request.Update(clock);
        plain.Update(clock);
        EXPECT_EQ(request.IsOpenToAll(), c.openToAll);
        EXPECT_EQ(request.GetFrameAtLastChange(), 0);
        EXPECT_EQ(plain.GetFrameAtLastChange(), 0);
    }
}

TEST(RequestController, TheMostRecentPendingRequestWins) {
    RequestController controller(ControllerEnums::CommandClose);
    EXPECT_TRUE(controller.IsClosedToAll());

    const int close = controller.AddCloseRequest();
    const int open = controller.AddOpenRequest();
    EXPECT_EQ(close, 0);
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(controller.IsOpenToAll());
    EXPECT_FALSE(controller.IsClosedToAll());
    EXPECT_TRUE(controller.IsOpenFor(nullptr));

    // Removing the older request leaves the newer one in force.
    controller.RemoveRequest(close);
    EXPECT_TRUE(controller.IsOpenToAll());
    controller.RemoveRequest(open);
    EXPECT_TRUE(controller.IsClosedToAll());

    // Ids are never reused; unknown ids are ignored.
    controller.RemoveRequest(open);
    controller.RemoveRequest(99);
    EXPECT_EQ(controller.AddCloseRequest(), 2);
    EXPECT_EQ(controller.AddOpenRequest(), 3);
    EXPECT_EQ(controller.AddCloseRequest(), 4);
    EXPECT_TRUE(controller.IsClosedToAll());
    // Dropping the newest restores the one before it, not the default.
    controller.RemoveRequest(4);
    EXPECT_TRUE(controller.IsOpenToAll());
    controller.RemoveRequest(3);
    EXPECT_TRUE(controller.IsClosedToAll());
    EXPECT_EQ(controller.GetRequests().size(), 1u);

    // Never both open and closed, even over an odd default.
    RequestController odd(5);
    EXPECT_FALSE(odd.IsOpenToAll());
    EXPECT_FALSE(odd.IsClosedToAll());
    const int id = odd.AddOpenRequest();
    EXPECT_TRUE(odd.IsOpenToAll());
    EXPECT_FALSE(odd.IsClosedToAll());
    odd.RemoveRequest(id);
    EXPECT_FALSE(odd.IsOpenToAll());
    EXPECT_FALSE(odd.IsClosedToAll());
    EXPECT_EQ(controller.GetFrameAtLastChange(), 0);
}

TEST(RequestController, ClonesKeepSettingsAndRequestsAndNumberOnIndependently) {
    RequestController original(ControllerEnums::CommandOpen);
    original.SetCostWhenClosed(30.0f);
    original.SetCommitWhenWaiting(true);
    original.SetFrameAtLastChange(17);
    original.AddOpenRequest();
    const int close = original.AddCloseRequest();

    const std::unique_ptr<Controller> copy = original.Clone();
    auto* clone = dynamic_cast<RequestController*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetDefaultState(), ControllerEnums::CommandOpen);
    EXPECT_EQ(clone->GetCostWhenClosed(), 30.0f);
    EXPECT_TRUE(clone->GetCommitWhenWaiting());
    EXPECT_EQ(clone->GetFrameAtLastChange(), 17);
    EXPECT_EQ(clone->GetRequests(), original.GetRequests());
    EXPECT_TRUE(clone->IsClosedToAll());

    // The clone numbers on where the original stood; the two no longer share.
    EXPECT_EQ(clone->AddOpenRequest(), 2);
    EXPECT_TRUE(clone->IsOpenToAll());
    EXPECT_TRUE(original.IsClosedToAll());
    original.RemoveRequest(close);
    EXPECT_TRUE(original.IsOpenToAll());
    EXPECT_EQ(clone->GetRequests().size(), 3u);
    EXPECT_EQ(original.AddCloseRequest(), 2);
}

TEST(Controller, PrintStateWritesFivePrefixedLines) {
    RequestController controller(ControllerEnums::CommandClose);
    controller.SetCostWhenClosed(30.0f);
    controller.SetFrameAtLastChange(12);
    controller.AddOpenRequest();
    const std::vector<std::string> expected = {
        "    Default state\t    : Closed",
        "    Is Open To All\t    : true",
        "    Cost when closed     : 30 seconds",
        "    Commit When Waiting  : false",
        "    Frame at last change : 12",
    };
    EXPECT_EQ(Dump(controller, "    "), expected);

    // Any default other than open prints as closed; the cost keeps its fraction.
    PlainController odd(5);
    odd.SetCostWhenClosed(2.5f);
    odd.SetCommitWhenWaiting(true);
    const std::vector<std::string> oddExpected = {
        ">Default state\t    : Closed",
        ">Is Open To All\t    : false",
        ">Cost when closed     : 2.5 seconds",
        ">Commit When Waiting  : true",
        ">Frame at last change : 0",
    };
    EXPECT_EQ(Dump(odd, ">"), oddExpected);

    const PlainController open(ControllerEnums::CommandOpen);
    const std::vector<std::string> lines = Dump(open, "");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Default state\t    : Open");
    EXPECT_EQ(lines[1], "Is Open To All\t    : true");
}
