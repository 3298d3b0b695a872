#pragma once

// Helpers of the application tests: temporary folders, environment values,
// child processes for process-wide state (registration, interrupts) and
// spawning the built program.

#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace apptest {

// A fresh folder under the system's temporary folder, removed with its contents.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Sets (or, with no value, unsets) an environment variable while alive.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> old_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

// How a child process ended and what it wrote.
struct ProcessResult {
    int exitCode = -1;  // the exit status, or -1 when a signal ended it
    std::string out;
    std::string err;
};

// Runs body in a forked child whose standard output and error are captured;
// the child exits with body's result. Registration and the interrupt
// countdown are process-wide, so their tests run here.
ProcessResult RunInChild(const std::function<int()>& body);

// Runs a program with the arguments (args[0] is the name it is given) and
// captures its output.
ProcessResult RunProgram(const std::string& path, const std::vector<std::string>& args);

}  // namespace apptest

// A check inside a child: on failure it names the condition on standard
// error and ends the child with status 99.
#define CHILD_CHECK(condition)                                                                  \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::fflush(stderr);                                                                \
            _exit(99);                                                                          \
        }                                                                                       \
    } while (false)
