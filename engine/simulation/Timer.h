#pragma once

// Wall-clock stopwatch with pause and lap statistics. Times are seconds with
// millisecond resolution from a monotonic clock that starts with the process;
// a processor-time clock would not do, since timed phases run on several
// threads.
class Timer {
public:
    // A clock answering seconds; tests pass one they can move.
    using Source = double (*)();

    // Seconds since the process first asked, from the steady clock in whole
    // milliseconds.
    static double SteadySeconds();

    explicit Timer(Source source = &Timer::SteadySeconds) : source_(source) {}

    // Clears everything, then starts a lap now.
    void Restart();
    // Closes the open lap into the mean and starts the next one now; on a
    // stopped timer the same as Restart. A paused timer's lap ends where the
    // pause began, and the pause goes on from now.
    void Lap();
    // Closes the open lap as Lap does and stops; nothing on a stopped timer.
    void Stop();
    // Pausing a running, unpaused timer marks the pause start; resuming moves
    // the lap start later by the pause. Anything else does nothing, so
    // pausing twice is pausing once.
    void SetPaused(bool paused);
    // Mean x count of the closed laps plus the open lap: nothing when
    // stopped, up to the pause while paused, up to now otherwise.
    double GetElapsedSeconds() const;

    bool IsRunning() const { return running_; }
    bool IsPaused() const { return paused_; }
    double GetLapMean() const { return lapMean_; }
    int GetLapCount() const { return lapCount_; }

private:
    void CloseLap();

    Source source_;
    bool running_ = false;
    bool paused_ = false;
    double start_ = 0.0;
    double pauseStart_ = 0.0;
    double lapMean_ = 0.0;
    int lapCount_ = 0;
};
