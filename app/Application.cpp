#include "app/Application.h"

#include "app/LocaleSettings.h"
#include "core/FeatureUsage.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

const std::string& UnknownProductName() {
    static const std::string name = Translator::Translate("ctxDefault", "Unknown");
    return name;
}

void LogApplicationIssue(const char* text) {
    GlobalLog << vq::Log::ERROR << Translator::Translate("ctxApplicationIssue", text) << std::endl;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Application::Application(std::shared_ptr<product::Product> product) : product_(std::move(product)) {
    // The folder is not created here; users make what they need below it.
    const std::string components[] = {"Temp", "Brantel", GetProductName(), GetVersionDirectoryName()};
    try {
        std::string folder = TrimSpacesOr(GetLocalAppDataFolder(), "");
        for (const std::string& component : components) {
            folder = JoinPathName(folder, TrimSpacesOr(component, "").c_str());
        }
        tempFolder_ = std::move(folder);
    } catch (const std::range_error&) {
        // A product name that is not UTF-8 names no folder.
        tempFolder_.clear();
    }
}

Application::~Application() {
    // An application destroyed while registered would leave the lower layers
    // and the interrupt handler a dangling pointer.
    if (GetRegisteredApplication() == this) UnregisterApplication();
    if (initialized_) {
        MsgManager::Fini();
        initialized_ = false;
    }
}

void Application::Init() {
    if (initialized_) return;
    if (GetRegisteredApplication() == nullptr) {
        LogApplicationIssue("Unable to initialize application: application is not registered.");
        return;
    }
    MsgManager::Init();
    initialized_ = true;
}

void Application::Fini() {
    if (!initialized_) return;
    MsgManager::Fini();
    initialized_ = false;
}

bool Application::IsFrameRateLimited() const { return false; }

int Application::S_GetFrameRestMilliseconds(double elapsedSeconds) {
    constexpr double kFrame = 1.0 / 120.0;
    double rest = kFrame - elapsedSeconds;
    if (!(rest > 0.0)) rest = 0.0;
    if (rest > kFrame) rest = kFrame;  // never more than one frame
    return static_cast<int>(rest * 1000.0);
}

void Application::RunFrameLoop() {
    Init();
    if (!initialized_) return;
    while (!IsExitRequested()) {
        const double t0 = SteadySeconds();
        Update();
        const double t1 = SteadySeconds();
        if (!IsFrameRateLimited()) continue;
        const int rest = S_GetFrameRestMilliseconds(t1 - t0);
        if (rest > 0) {
            std::this_thread::sleep_until(std::chrono::steady_clock::now() + std::chrono::milliseconds(rest));
        } else {
            std::this_thread::yield();
        }
    }
}

void Application::Update() {
    if (!initialized_) {
        LogApplicationIssue("Unable to update application: application not initialized");
        return;
    }
    SendMsg(AppUpdateBeginMsg());
    OnUpdate();
    HandleRequests();
    SendMsg(AppUpdateEndMsg());
}

void Application::HandleRequests() {
    std::deque<int> batch;
    {
        std::lock_guard<std::mutex> guard(requestLock_);
        batch.swap(requests_);
    }
    while (!batch.empty() && !IsExitRequested()) {
        const int code = batch.front();
        batch.pop_front();
        GlobalLog << vq::Log::DEBUG
                  << FormatArg(Translator::Translate("ctxApplication", "Handling application request: %1"),
                               GetRequestDisplayName(code))
                  << std::endl;
        if (code == QuitRequest) Exit();
    }
}

std::string Application::GetRequestDisplayName(int code) {
    if (code == QuitRequest) return Translator::Translate("ctxDefaultVerb", "Quit");
    return Translator::Translate("ctxDefault", "<none>");
}

void Application::PostRequest(int code) {
    WithRegisteredApplication([&](Application* registered) {
        if (registered == nullptr) return;
        std::lock_guard<std::mutex> guard(requestLock_);
        requests_.push_back(code);
    });
}

void Application::Exit() {
    if (IsExitRequested()) return;
    exitRequested_.store(true, std::memory_order_release);
    double seconds = 0.0;
    if (GetProcessRunningSeconds(&seconds)) RecordProcessExit(seconds);
}

Project* Application::FindProject(const px::GlobalID& instanceId) {
    std::lock_guard<std::mutex> guard(registryLock_);
    const auto found = projects_.find(instanceId);
    return found != projects_.end() ? found->second : nullptr;
}

void Application::RegisterProject(const px::GlobalID& instanceId, Project* project) {
    std::lock_guard<std::mutex> guard(registryLock_);
    projects_[instanceId] = project;
}

void Application::UnregisterProject(const px::GlobalID& instanceId) {
    std::lock_guard<std::mutex> guard(registryLock_);
    projects_.erase(instanceId);
}

std::vector<std::string> Application::GetUserPythonPaths() const { return {}; }

void Application::OnUpdate() {}

std::string Application::GetProductName() const {
    if (!product_) return UnknownProductName();
    return product_->GetName();
}

bool Application::HasProductCapability(int capability) const {
    return product_ != nullptr && product_->HasCapability(capability);
}

// Registration.

namespace {

// Guards the registered application against a registration ending while a
// caller (the interrupt handler) reads it and posts to it. Recursive, so the
// caller may post through Application::PostRequest.
std::recursive_mutex& RegistrationLock() {
    static std::recursive_mutex lock;
    return lock;
}

std::atomic<Application*>& Registered() {
    static std::atomic<Application*> application{nullptr};
    return application;
}

bool everRegistered = false;

}  // namespace

bool RegisterApplication(Application* application) {
    const char* failure = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(RegistrationLock());
        if (Registered().load() != nullptr) return true;
        if (everRegistered) {
            failure = "Only one application can ever be registered over the life of the program.";
        } else if (application == nullptr || application->GetProduct() == nullptr ||
                   application->GetProduct()->GetName().empty()) {
            failure = "Unable to initialize application: invalid product name";
        } else {
            Registered().store(application);
            everRegistered = true;
            ApplicationLink::Install(application);
        }
    }
    if (failure != nullptr) {
        LogApplicationIssue(failure);
        return false;
    }
    if (!application->IsInitialized()) application->Init();
    return true;
}

void UnregisterApplication() {
    std::lock_guard<std::recursive_mutex> guard(RegistrationLock());
    ApplicationLink::Install(nullptr);
    Registered().store(nullptr);
}

Application* GetRegisteredApplication() { return Registered().load(); }

void WithRegisteredApplication(const std::function<void(Application*)>& action) {
    std::lock_guard<std::recursive_mutex> guard(RegistrationLock());
    action(Registered().load());
}

// The process's start: its start time in clock ticks after boot
// (/proc/self/stat, field 22) plus the boot time (/proc/stat, "btime").
bool GetProcessRunningSeconds(double* seconds) {
    std::ifstream statFile("/proc/self/stat");
    std::string stat;
    if (!std::getline(statFile, stat)) return false;
    // The command name in parentheses may hold blanks; fields follow its end.
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) return false;
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string field;
    unsigned long long startTicks = 0;
    for (int index = 3; index <= 22 && fields >> field; ++index) {
        if (index == 22) startTicks = std::strtoull(field.c_str(), nullptr, 10);
    }
    if (!fields) return false;

    std::ifstream procStat("/proc/stat");
    long long bootTime = -1;
    for (std::string line; std::getline(procStat, line);) {
        if (line.rfind("btime ", 0) == 0) {
            bootTime = std::atoll(line.c_str() + 6);
            break;
        }
    }
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (bootTime < 0 || ticksPerSecond <= 0) return false;

    const long long startMs =
        bootTime * 1000 + static_cast<long long>(startTicks * 1000ULL / static_cast<unsigned long long>(ticksPerSecond));
    const long long nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
    *seconds = static_cast<double>(nowMs - startMs) / 1000.0;
    return true;
}
