#include "core/ApplicationLink.h"

#include "core/Translator.h"

#include <atomic>

namespace {

std::atomic<ApplicationDriver*>& Installed() {
    static std::atomic<ApplicationDriver*> application{nullptr};
    return application;
}

ApplicationDriver* Current() { return Installed().load(std::memory_order_acquire); }

}  // namespace

ApplicationDriver::~ApplicationDriver() = default;

namespace ApplicationLink {

void Install(ApplicationDriver* application) { Installed().store(application, std::memory_order_release); }

bool IsPresent() { return Current() != nullptr; }

std::string GetProductName() {
    if (const ApplicationDriver* application = Current()) return application->GetProductName();
    return Translator::Translate("ctxDefault", "Unknown");
}

bool HasProductCapability(int capability) {
    const ApplicationDriver* application = Current();
    return application != nullptr && application->HasProductCapability(capability);
}

void RegisterProject(const px::GlobalID& instanceId, Project* project) {
    if (ApplicationDriver* application = Current()) application->RegisterProject(instanceId, project);
}

void UnregisterProject(const px::GlobalID& instanceId) {
    if (ApplicationDriver* application = Current()) application->UnregisterProject(instanceId);
}

Project* FindProject(const px::GlobalID& instanceId) {
    ApplicationDriver* application = Current();
    return application != nullptr ? application->FindProject(instanceId) : nullptr;
}

bool IsExitRequested() {
    const ApplicationDriver* application = Current();
    return application != nullptr && application->IsExitRequested();
}

}  // namespace ApplicationLink
