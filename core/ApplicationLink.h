#pragma once

#include <string>

// What the project layers need of the running application: whether there is
// one, the product it runs as, the registry of open projects and whether it
// has been asked to exit. The
// application installs itself at start-up; without one there is no product,
// no capability and no registry, and every call below answers so.

class Project;

namespace px {
class GlobalID;
}

class ApplicationDriver {
public:
    virtual ~ApplicationDriver();
    virtual std::string GetProductName() const = 0;
    virtual bool HasProductCapability(int capability) const = 0;
    // The registry is the application's; it guards it with its own lock.
    virtual void RegisterProject(const px::GlobalID& instanceId, Project* project) = 0;
    virtual void UnregisterProject(const px::GlobalID& instanceId) = 0;
    virtual Project* FindProject(const px::GlobalID& instanceId) = 0;
    // Long work on the main thread reads this between its stages and stops
    // early once it is set.
    virtual bool IsExitRequested() const { return false; }
};

namespace ApplicationLink {

// Installs the application (not owned); null uninstalls. Install once at
// start-up and uninstall before the application is destroyed.
void Install(ApplicationDriver* application);
bool IsPresent();

// The product's name, or "Unknown" (translated in "ctxDefault") without an
// application.
std::string GetProductName();
bool HasProductCapability(int capability);
void RegisterProject(const px::GlobalID& instanceId, Project* project);
void UnregisterProject(const px::GlobalID& instanceId);
// Null without an application or without such a project.
Project* FindProject(const px::GlobalID& instanceId);
// False without an application.
bool IsExitRequested();

}  // namespace ApplicationLink
