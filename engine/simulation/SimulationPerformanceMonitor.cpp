#include "engine/simulation/SimulationPerformanceMonitor.h"

#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"
#include "engine/simulation/Clock.h"
#include "engine/simulation/PerformanceMetrics.h"
#include "resultdb/TableRevisions.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr std::int64_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kIntMax = std::numeric_limits<std::int32_t>::max();

std::int32_t HoldInInt(std::int64_t value) {
    return static_cast<std::int32_t>(value < kIntMin ? kIntMin : (value > kIntMax ? kIntMax : value));
}

std::int32_t HoldInInt(std::uint64_t value) {
    return static_cast<std::int32_t>(value > static_cast<std::uint64_t>(kIntMax) ? kIntMax : value);
}

// floor((x + add) / step) x step, with add just under half a step, so a
// value on a half step rounds down.
double RoundToStep(double value, double add, double step) { return std::floor((value + add) / step) * step; }

std::string TrSimulation(const char* text) { return Translator::Translate("ctxSimulation", text); }

// Pads text on the left with blanks to width characters; longer text is kept.
std::string AlignRight(const std::string& text, std::size_t width) {
    const std::size_t length = Utf8String::GetLength(text);
    return length >= width ? text : std::string(width - length, ' ') + text;
}

}  // namespace

SimulationPerformanceMonitor::SimulationPerformanceMonitor(Timer::Source source)
    : components_(source), totalTimer_(source), frameTimer_(source) {}

SimulationPerformanceMonitor::~SimulationPerformanceMonitor() { ClearRevisions(); }

ComponentStats& SimulationPerformanceMonitor::BeginComponent(int id) {
    ComponentStats& entry = components_.FindOrAdd(id);
    components_.GetStopwatch().Restart();
    return entry;
}

void SimulationPerformanceMonitor::EndComponent(ComponentStats& entry, std::uint64_t items) {
    Timer& stopwatch = components_.GetStopwatch();
    stopwatch.Stop();
    const double elapsed = stopwatch.GetElapsedSeconds();
    entry.intervalTime += elapsed;
    entry.intervalCalls += 1;
    entry.intervalItems += items;
    entry.totalTime += elapsed;
    entry.totalCalls += 1;
    entry.totalItems += items;
}

void SimulationPerformanceMonitor::Start() {
    ClearRevisions();
    components_.Clear();
    for (int id = SimPerformance::PerformanceFactoryUpdate; id <= SimPerformance::PerformanceAgentFrameEnd; ++id) {
        components_.FindOrAdd(id).name = GetPerformanceMetricTable().GetDisplayName(id);
    }
    components_.MarkSortedIdsStale();
    totalTimer_.Restart();
    lastReportFrame_ = -1;
    ResetIntervalSums();
}

void SimulationPerformanceMonitor::SetPaused(bool paused) {
    totalTimer_.SetPaused(paused);
    frameTimer_.SetPaused(paused);
}

void SimulationPerformanceMonitor::StartFrame() { frameTimer_.Restart(); }

void SimulationPerformanceMonitor::SetFrameCrowdStatistics(int population, double density) {
    population_ = population;
    density_ = density;
}

int SimulationPerformanceMonitor::GetFramesPerReport(double frameLength, int reportInterval) {
    // The whole frames of one second must be an int before it is multiplied;
    // anything else has no frame count and reports at every frame.
    const double perSecond = std::trunc(1.0 / frameLength);
    if (!(perSecond >= static_cast<double>(kIntMin) && perSecond <= static_cast<double>(kIntMax))) return 0;
    const std::int64_t frames = static_cast<std::int64_t>(perSecond) * reportInterval;
    if (frames < kIntMin || frames > kIntMax) return 0;
    return static_cast<int>(frames);
}

void SimulationPerformanceMonitor::EndFrame(const Clock& clock) {
    const int frame = clock.GetCurrentFrame();
    const int framesPerReport = GetFramesPerReport(clock.GetFrameLength(), reportInterval_);

    frameTimer_.Stop();
    realTimeSum_ += frameTimer_.GetElapsedSeconds();
    populationSum_ += population_;
    densitySum_ += density_;

    if (lastReportFrame_ < 0) {
        lastReportFrame_ = frame;
    } else if (static_cast<std::int64_t>(frame) - lastReportFrame_ >= framesPerReport) {
        Report(frame, framesPerReport);
    }
    pending_.push_back(std::make_unique<resultdb::PopulationRevision>(frame, population_, density_,
                                                                      frameTimer_.GetElapsedSeconds()));
}

void SimulationPerformanceMonitor::Report(int frame, int framesPerReport) {
    const std::int32_t firstFrame = HoldInInt(static_cast<std::int64_t>(lastReportFrame_) + 1);
    double serialTime = 0.0;
    double threadedTime = 0.0;
    std::uint64_t serialOperations = 0;
    std::uint64_t threadedOperations = 0;
    for (const int id : components_.GetSortedIds()) {
        if (!IsPerformanceComponent(id)) continue;
        const ComponentStats& c = components_.Find(id);
        const bool threaded = IsThreadedPerformanceComponent(id);
        if (threaded) {
            threadedTime += c.intervalTime;
            threadedOperations += c.intervalItems;
        } else {
            serialTime += c.intervalTime;
            serialOperations += c.intervalCalls;
        }
        pending_.push_back(std::make_unique<resultdb::PerformanceRevision>(
            id, firstFrame, frame, c.intervalTime, HoldInInt(c.intervalItems), threaded));
    }
    const std::int32_t frameCount = HoldInInt(static_cast<std::int64_t>(frame) - lastReportFrame_);
    pending_.push_back(std::make_unique<resultdb::PerformanceRevision>(SimPerformance::PerformanceTotalFrame,
                                                                       firstFrame, frame, realTimeSum_, frameCount,
                                                                       false));
    pending_.push_back(std::make_unique<resultdb::PerformanceRevision>(
        SimPerformance::PerformanceTotalSerial, firstFrame, frame, serialTime, HoldInInt(serialOperations), false));
    pending_.push_back(std::make_unique<resultdb::PerformanceRevision>(SimPerformance::PerformanceTotalParallel,
                                                                       firstFrame, frame, threadedTime,
                                                                       HoldInInt(threadedOperations), true));

    const double frames = framesPerReport;
    GlobalLog << vq::Log::VERBOSE
              << FillPlaceholders(TrSimulation("Avg Pop: %1, Avg Density: %2 (sim: %3s, real: %4s)"),
                                  {ToString<double>(RoundToStep(populationSum_ / frames, 0.04999, 0.1)),
                                   ToString<double>(RoundToStep(densitySum_ / frames, 0.004999, 0.01)),
                                   ToString<int>(reportInterval_),
                                   ToString<double>(RoundToStep(realTimeSum_, 0.0004999, 0.001))})
              << std::endl;

    for (auto& entry : components_.GetComponents()) {
        entry.second.intervalTime = 0.0;
        entry.second.intervalCalls = 0;
        entry.second.intervalItems = 0;
    }
    ResetIntervalSums();
    lastReportFrame_ = frame;
}

void SimulationPerformanceMonitor::StopTotal() { totalTimer_.Stop(); }

void SimulationPerformanceMonitor::PrintReport(vq::Log& log) {
    std::string indent;
    log << vq::Log::VERBOSE
        << indent + FillPlaceholders(TrSimulation("Measured Time\t\t: %1"),
                                     {ToString<double>(totalTimer_.GetElapsedSeconds())})
        << std::endl;

    const std::vector<int>& ids = components_.GetSortedIds();
    double sum = 0.0;
    for (const int id : ids) sum += components_.Find(id).totalTime;
    if (!ids.empty() && sum > 0.0) {
        log << vq::Log::VERBOSE << TrSimulation("Component Times") + "\t: " + ToString<double>(sum) << std::endl;
        indent = "  ";
        for (const int id : ids) {
            const ComponentStats& c = components_.Find(id);
            if (c.name.empty()) continue;
            const double share = std::floor((c.totalTime * 100.0 / sum + 0.004999) / 0.01) * 0.01;
            log << vq::Log::VERBOSE
                << indent + AlignRight(c.name, 25) + (IsThreadedPerformanceComponent(id) ? " (t)" : " (s)") +
                       ": \t" + ToString<double>(c.totalTime) + "\t(" + ToString<double>(share) + "%)"
                << std::endl;
        }
        log << vq::Log::VERBOSE
            << indent + indent + "* t = " + TrSimulation("threaded") + ", s = " + TrSimulation("serial")
            << std::endl;
    }
    log.Lock();
    log.Flush();
    log.Unlock();
}

void SimulationPerformanceMonitor::CollectFrameRevisions(int, RevisionList& revisions) {
    for (auto& revision : pending_) revisions.push_back(std::move(revision));
    pending_.clear();
}

void SimulationPerformanceMonitor::CollectFinalRevisions(int frame, RevisionList& revisions) {
    CollectFrameRevisions(frame, revisions);
}

void SimulationPerformanceMonitor::ClearRevisions() { pending_.clear(); }

void SimulationPerformanceMonitor::ResetIntervalSums() {
    realTimeSum_ = 0.0;
    populationSum_ = 0.0;
    densitySum_ = 0.0;
}
