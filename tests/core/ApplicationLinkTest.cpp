#include "core/ApplicationLink.h"

#include "core/GlobalID.h"

#include <gtest/gtest.h>

#include <map>

class Project {};

namespace {

// An application of a product with capabilities 4 and 6.
class FakeApplication : public ApplicationDriver {
public:
    std::string GetProductName() const override { return "Pedorix Test"; }
    bool HasProductCapability(int capability) const override { return capability == 4 || capability == 6; }
    void RegisterProject(const px::GlobalID& id, Project* project) override { projects[id] = project; }
    void UnregisterProject(const px::GlobalID& id) override { projects.erase(id); }
    Project* FindProject(const px::GlobalID& id) override {
        const auto found = projects.find(id);
        return found != projects.end() ? found->second : nullptr;
    }
    std::map<px::GlobalID, Project*> projects;
};

px::GlobalID Id(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[15] = n;
    return px::GlobalID(bytes);
}

TEST(ApplicationLink, WithoutAnApplicationThereIsNoProductAndNoRegistry) {
    ASSERT_FALSE(ApplicationLink::IsPresent());
    Project project;
    EXPECT_EQ(ApplicationLink::GetProductName(), "Unknown");
    EXPECT_FALSE(ApplicationLink::HasProductCapability(4));
    ApplicationLink::RegisterProject(Id(1), &project);
    EXPECT_EQ(ApplicationLink::FindProject(Id(1)), nullptr);
    ApplicationLink::UnregisterProject(Id(1));
}

TEST(ApplicationLink, TheInstalledApplicationAnswers) {
    FakeApplication application;
    ApplicationLink::Install(&application);
    Project project;
    EXPECT_TRUE(ApplicationLink::IsPresent());
    EXPECT_EQ(ApplicationLink::GetProductName(), "Pedorix Test");
    EXPECT_TRUE(ApplicationLink::HasProductCapability(4));
    EXPECT_FALSE(ApplicationLink::HasProductCapability(5));
    ApplicationLink::RegisterProject(Id(1), &project);
    EXPECT_EQ(ApplicationLink::FindProject(Id(1)), &project);
    EXPECT_EQ(ApplicationLink::FindProject(Id(2)), nullptr);
    ApplicationLink::UnregisterProject(Id(1));
    EXPECT_EQ(ApplicationLink::FindProject(Id(1)), nullptr);
    ApplicationLink::Install(nullptr);
    EXPECT_FALSE(ApplicationLink::IsPresent());
}

TEST(ApplicationLink, ReportsTheExitFlag) {
    EXPECT_FALSE(ApplicationLink::IsExitRequested());
    FakeApplication quiet;  // an application without an exit flag never asks
    ApplicationLink::Install(&quiet);
    EXPECT_FALSE(ApplicationLink::IsExitRequested());

    struct Exiting : FakeApplication {
        bool IsExitRequested() const override { return true; }
    } exiting;
    ApplicationLink::Install(&exiting);
    EXPECT_TRUE(ApplicationLink::IsExitRequested());
    ApplicationLink::Install(nullptr);
    EXPECT_FALSE(ApplicationLink::IsExitRequested());
}

}  // namespace
