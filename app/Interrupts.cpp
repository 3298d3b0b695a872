#include "app/Interrupts.h"

#include "app/Application.h"
#include "app/ConsoleLogging.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::atomic<int>& Countdown() {
    static std::atomic<int> countdown{2};
    return countdown;
}

const char* StageText(int countdown) {
    switch (countdown) {
        case 2: return "requesting safe cleanup <politely>...";
        case 1: return "demanding immediate exit <impatiently>...";
        case 0: return "pulling the plug <rudely>...";
        default: return nullptr;
    }
}

[[noreturn]] void EndProcess() {
    GlobalLog.Lock();
    GlobalLog.Flush();
    GlobalLog.Unlock();
    std::cout.flush();
    _exit(1);
}

struct SignalThread {
    std::mutex lock;
    std::thread thread;
    int signalFd = -1;
    int stopPipe[2] = {-1, -1};
};

// Never destroyed: a thread still running at exit must not end the process
// through std::thread's destructor.
SignalThread& Handler() {
    static SignalThread* const handler = new SignalThread;
    return *handler;
}

void CloseFd(int& fd) {
    if (fd >= 0) close(fd);
    fd = -1;
}

void WaitForSignals(int signalFd, int stopFd) {
    for (;;) {
        pollfd fds[2] = {{signalFd, POLLIN, 0}, {stopFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (fds[1].revents != 0) return;
        if ((fds[0].revents & POLLIN) == 0) {
            if (fds[0].revents != 0) return;
            continue;
        }
        signalfd_siginfo info{};
        const ssize_t got = read(signalFd, &info, sizeof info);
        if (got == static_cast<ssize_t>(sizeof info)) OnInterruptSignal(static_cast<int>(info.ssi_signo));
    }
}

}  // namespace

int GetInterruptCountdown() { return Countdown().load(); }

void OnInterruptSignal(int signal) {
    const int countdown = Countdown().load();
    std::string line = "\n * " + FormatArg(Translator::Translate("ctxApplicationIssue", "Caught signal %1"),
                                           std::to_string(signal));
    if (const char* stage = StageText(countdown)) {
        line += ": ";
        line += Translator::Translate("ctxApplicationIssue", stage);
    }
    line += " *\n\n";
    WriteWithoutPrefix(vq::Log::ERROR, line);

    bool posted = false;
    WithRegisteredApplication([&](Application* application) {
        if (countdown <= 0 || application == nullptr) return;
        Countdown().store(countdown - 1);
        application->PostRequest(Application::QuitRequest);
        posted = true;
    });
    if (!posted) EndProcess();
}

bool InstallInterruptHandler() {
    SignalThread& handler = Handler();
    std::lock_guard<std::mutex> guard(handler.lock);
    if (handler.thread.joinable()) return true;

    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    if (pthread_sigmask(SIG_BLOCK, &signals, nullptr) != 0) return false;
    handler.signalFd = signalfd(-1, &signals, SFD_CLOEXEC);
    if (handler.signalFd < 0 || pipe2(handler.stopPipe, O_CLOEXEC) != 0) {
        CloseFd(handler.signalFd);
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        return false;
    }
    handler.thread = std::thread(WaitForSignals, handler.signalFd, handler.stopPipe[0]);
    return true;
}

void RemoveInterruptHandler() {
    SignalThread& handler = Handler();
    std::lock_guard<std::mutex> guard(handler.lock);
    if (!handler.thread.joinable()) return;
    const char stop = 1;
    while (write(handler.stopPipe[1], &stop, 1) < 0 && errno == EINTR) {
    }
    handler.thread.join();
    CloseFd(handler.signalFd);
    CloseFd(handler.stopPipe[0]);
    CloseFd(handler.stopPipe[1]);
}
