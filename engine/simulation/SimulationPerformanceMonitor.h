#pragma once

#include "engine/simulation/ComponentTimes.h"
#include "engine/simulation/RevisionSource.h"
#include "engine/simulation/Timer.h"

#include <cstdint>
#include <type_traits>
#include <utility>

class Clock;
namespace vq {
class Log;
}

// Measures where the wall-clock time of a run goes. Every phase of a frame is
// timed under its SimPerformance::Metric id; about every ten simulated
// seconds (a whole number of frames) the interval sums become "Performance"
// rows and a log line, and every frame gives one "Population" row. All of it
// runs on the simulation's thread; nothing is locked.
class SimulationPerformanceMonitor : public RevisionSource {
public:
    explicit SimulationPerformanceMonitor(Timer::Source source = &Timer::SteadySeconds);
    ~SimulationPerformanceMonitor() override;

    // Runs body, which answers the number of items it handled, and adds its
    // wall-clock time, one call and that count to the component's totals and
    // interval sums. An id without an entry gets an empty one. An exception
    // from the body passes through and leaves the entry as it was. Not
    // re-entrant: the body must not time another component.
    template <class Body>
    void TimeComponent(int id, Body&& body) {
        using Result = std::invoke_result_t<Body&>;
        static_assert(std::is_integral_v<Result>, "a timed phase answers its item count");
        ComponentStats& entry = BeginComponent(id);
        const auto items = static_cast<std::uint64_t>(body());
        EndComponent(entry, items);
    }

    // Prepares a run: drops uncollected rows, makes the entries 3 to 24 with
    // their translated names, restarts the total timer and the interval. The
    // report interval, population and density are kept.
    void Start();
    // Pauses or resumes the total and the frame timer.
    void SetPaused(bool paused);
    void StartFrame();
    // The crowd's population and mean local density of this frame.
    void SetFrameCrowdStatistics(int population, double density);
    // End-of-frame bookkeeping for the clock's current frame: the interval
    // report when it is due, and the frame's population row.
    void EndFrame(const Clock& clock);
    void StopTotal();
    // The component report at VERBOSE level, then a flush.
    void PrintReport(vq::Log& log);

    void CollectFrameRevisions(int frame, RevisionList& revisions) override;
    void CollectFinalRevisions(int frame, RevisionList& revisions) override;
    void ClearRevisions();
    void ResetIntervalSums();

    // Frames between two reports for a frame length: the whole frames per
    // second x the report interval, 0 when that is no int (a frame length of
    // 0, a NaN or one so short that the count leaves the int range).
    static int GetFramesPerReport(double frameLength, int reportInterval);

    ComponentTimes& GetComponentTimes() { return components_; }
    const Timer& GetTotalTimer() const { return totalTimer_; }
    const Timer& GetFrameTimer() const { return frameTimer_; }
    int GetLastReportFrame() const { return lastReportFrame_; }
    int GetReportInterval() const { return reportInterval_; }
    int GetPopulation() const { return population_; }
    double GetDensity() const { return density_; }
    std::size_t GetPendingRevisionCount() const { return pending_.size(); }

private:
    ComponentStats& BeginComponent(int id);
    void EndComponent(ComponentStats& entry, std::uint64_t items);
    void Report(int frame, int framesPerReport);

    ComponentTimes components_;
    Timer totalTimer_;
    Timer frameTimer_;
    int lastReportFrame_ = -1;
    int reportInterval_ = 10;
    double realTimeSum_ = 0.0;
    int population_ = 0;
    double populationSum_ = 0.0;
    double density_ = 0.0;
    double densitySum_ = 0.0;
    RevisionList pending_;
};
