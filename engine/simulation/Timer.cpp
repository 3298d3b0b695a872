#include "engine/simulation/Timer.h"

#include <chrono>

double Timer::SteadySeconds() {
    using Clock = std::chrono::steady_clock;
    static const Clock::time_point processStart = Clock::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - processStart).count();
    return static_cast<double>(ms) / 1000.0;
}

void Timer::Restart() {
    paused_ = false;
    pauseStart_ = 0.0;
    lapMean_ = 0.0;
    lapCount_ = 0;
    start_ = source_();
    running_ = true;
}

void Timer::CloseLap() {
    const double now = source_();
    double lapEnd = now;
    if (paused_) {
        lapEnd = pauseStart_;
        pauseStart_ = now;
    }
    lapMean_ = (lapMean_ * lapCount_ + (lapEnd - start_)) / (static_cast<double>(lapCount_) + 1.0);
    ++lapCount_;
    start_ = now;
}

void Timer::Lap() {
    if (!running_) {
        Restart();
        return;
    }
    CloseLap();
}

void Timer::Stop() {
    if (!running_) return;
    CloseLap();
    running_ = false;
    paused_ = false;
}

void Timer::SetPaused(bool paused) {
    if (!running_ || paused == paused_) return;
    const double now = source_();
    if (paused) {
        paused_ = true;
        pauseStart_ = now;
    } else {
        paused_ = false;
        start_ += now - pauseStart_;
        pauseStart_ = 0.0;
    }
}

double Timer::GetElapsedSeconds() const {
    double elapsed = lapMean_ * lapCount_;
    if (running_) elapsed += (paused_ ? pauseStart_ : source_()) - start_;
    return elapsed;
}
