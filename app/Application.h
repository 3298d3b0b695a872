#pragma once

#include "app/Product.h"
#include "core/ApplicationLink.h"
#include "core/GlobalID.h"
#include "core/MsgManager.h"

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

// Posted on the application's bus at the start and the end of each update.
struct AppUpdateBeginMsg : Msg {
    std::int32_t GetType() const override { return 2; }
};
struct AppUpdateEndMsg : Msg {
    std::int32_t GetType() const override { return 3; }
};

// The program's one application object: a message bus with the frame loop,
// the request queue through which other threads reach it, the registry of
// open projects and the product it runs. It works once registered
// (RegisterApplication).
class Application : public MsgManager, public product::ProductEnums, public ApplicationDriver {
public:
    // Request codes; other codes are logged and ignored.
    enum Request : int { QuitRequest = 1 };

    explicit Application(std::shared_ptr<product::Product> product);
    ~Application() override;

    // Starts the bus once an application is registered; logs an error otherwise.
    void Init() override;
    void Fini() override;
    // True paces the frame loop to 120 passes per second.
    virtual bool IsFrameRateLimited() const;
    // Updates until an exit is requested.
    virtual void RunFrameLoop();
    // One frame: AppUpdateBeginMsg, OnUpdate, the queued requests, AppUpdateEndMsg.
    virtual void Update();
    Project* FindProject(const px::GlobalID& instanceId) override;
    // Enters the project under its GlobalID, replacing an entry with that key.
    void RegisterProject(const px::GlobalID& instanceId, Project* project) override;
    void UnregisterProject(const px::GlobalID& instanceId) override;
    virtual std::vector<std::string> GetUserPythonPaths() const;
    // The derived class's per-frame work.
    virtual void OnUpdate();
    // Sets the exit flag once and records the process's running time.
    virtual void Exit();

    // Queues a request while an application is registered; any thread.
    void PostRequest(int code);
    // The product's name, or the translated "Unknown" without a product.
    std::string GetProductName() const override;
    // False without a product.
    bool HasProductCapability(int capability) const override;
    bool IsExitRequested() const override { return exitRequested_.load(std::memory_order_acquire); }
    const std::string& GetTempFolder() const { return tempFolder_; }
    bool IsInitialized() const { return initialized_; }
    const std::shared_ptr<product::Product>& GetProduct() const { return product_; }

    // "Quit" (context "ctxDefaultVerb") for 1, "<none>" otherwise.
    static std::string GetRequestDisplayName(int code);
    // Whole milliseconds a paced frame sleeps after an update that took
    // elapsedSeconds; 0 means the frame only yields.
    static int S_GetFrameRestMilliseconds(double elapsedSeconds);

protected:
    // Handles the requests queued before the call, in order, until an exit.
    void HandleRequests();

private:
    std::mutex registryLock_;
    std::unordered_map<px::GlobalID, Project*> projects_;
    std::atomic<bool> exitRequested_{false};
    bool initialized_ = false;
    std::shared_ptr<product::Product> product_;
    std::mutex requestLock_;
    std::deque<int> requests_;
    std::string tempFolder_;
};

// The process has at most one registered application. A registration that
// has ended cannot be made again. Registering installs the application as the
// lower layers' ApplicationLink and initialises it.
bool RegisterApplication(Application* application);
// Ends the registration; waits for a run of WithRegisteredApplication.
void UnregisterApplication();
Application* GetRegisteredApplication();
// Runs action with the registered application (null when there is none)
// while the registration cannot end.
void WithRegisteredApplication(const std::function<void(Application*)>& action);

// The process's running time in seconds, from its start time; false when the
// start time cannot be read.
bool GetProcessRunningSeconds(double* seconds);
