// Recording speed of agent frames: lossy encoding alone, and encoding plus
// insertion into a results file the writer thread's way (statement prepared
// once; begin, bind, execute, end per frame; one commit per batch of more
// than 50000 agent records, as the recorder hands them over), both on a bare
// statement and through resultdb::Connection::WriteRevision on a full
// results file.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/Connection.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataCompressor.h"
#include "resultdb/FrameDataRevision.h"

namespace {

using namespace resultdb;

constexpr int kBatchRecords = 50000;

// A plausible crowd: ids ascending, people spread over a concourse, walking.
std::unique_ptr<FrameData> Crowd(int agents, int frame) {
    auto data = std::make_unique<FrameData>(frame);
    data->Resize(agents);
    auto bytes = data->GetRecordBytes();
    for (int i = 0; i < agents; ++i) {
        AgentData a;
        a.agentID = 3 * i + 1;
        const float phase = 0.001f * static_cast<float>(i) + 0.04f * static_cast<float>(frame);
        a.x = 250.0f * std::sin(phase) + static_cast<float>(i % 97);
        a.y = static_cast<float>(4 * (i % 5));
        a.z = 180.0f * std::cos(phase * 1.3f) - static_cast<float>(i % 89);
        a.speed = 1.0f + 0.01f * static_cast<float>(i % 50);
        a.heading = std::fmod(phase * 7.0f, 6.2831855f) - 3.1415927f;
        a.avatarIndex = i % 24;
        a.animationTime = std::fmod(0.07f * static_cast<float>(frame + i), 1.0f);
        a.color = 0xFF000000u | static_cast<std::uint32_t>(i % 256) << 8 | 0xFFu;
        a.density = 0.01f * static_cast<float>(i % 300);
        a.radius = 0.22f + 0.001f * static_cast<float>(i % 40);
        a.movementState = static_cast<std::uint8_t>(i % 7 == 0 ? 0 : 1);
        a.losStandard = static_cast<std::uint8_t>(i % 5);
        a.ToRecord(bytes.data() + static_cast<std::size_t>(i) * AgentData::kRecordSize);
    }
    return data;
}

void BM_LossyEncode(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    const auto frame = Crowd(agents, 1);
    std::size_t blobBytes = 0;
    for (auto _ : state) {
        std::int32_t size = -1;
        const Bytes blob = LossyFrameDataCompressor().Compress(*frame, &size);
        blobBytes = blob.size();
        benchmark::DoNotOptimize(blob.data());
    }
    state.counters["records/s"] =
        benchmark::Counter(static_cast<double>(agents), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["blob bytes/record"] = static_cast<double>(blobBytes) / agents;
}

void BM_WriteFrames(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    const int framesPerBatch = kBatchRecords / agents + 1;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px-bench-frames-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / ("frames-" + std::to_string(agents) + ".pxdb")).string();
    std::filesystem::remove(file);
    auto connection = db::Connection::Create(file, "");
    if (!connection || !CreateFramesTable(*connection)) {
        state.SkipWithError("cannot create the results file");
        return;
    }
    StatementList statements;
    FrameDataRevision().PrepareStatements(*connection, statements);
    // Frames are made before timing: the recorder fills them on another thread.
    std::vector<std::unique_ptr<FrameData>> templates;
    for (int f = 0; f < framesPerBatch; ++f) templates.push_back(Crowd(agents, f));

    int frameNumber = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<FrameDataRevision>> batch;
        for (const auto& frame : templates) {
            auto copy = std::make_unique<FrameData>(*frame);
            copy->SetFrameNumber(frameNumber++);
            batch.push_back(std::make_unique<FrameDataRevision>(std::move(copy)));
        }
        state.ResumeTiming();
        for (const auto& row : batch) {
            statements[0]->Begin();
            row->BindParameters(statements);
            if (!statements[0]->Execute()) state.SkipWithError("insert failed");
            statements[0]->End();
        }
        connection->Commit();
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(agents) * framesPerBatch,
                                                     benchmark::Counter::kIsIterationInvariantRate);
    state.counters["frames/batch"] = framesPerBatch;
    statements.clear();
    connection->Close();
    state.counters["file bytes/record"] =
        static_cast<double>(std::filesystem::file_size(file)) / (static_cast<double>(frameNumber) * agents);
    std::filesystem::remove_all(folder);
}

void BM_WriteRevisions(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    const int framesPerBatch = kBatchRecords / agents + 1;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("px-bench-revisions-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / ("frames-" + std::to_string(agents) + ".pxdb")).string();
    std::string message;
    auto connection = CreateDatabase(file, message, false);
    if (!connection) {
        state.SkipWithError(("cannot create the results file: " + message).c_str());
        return;
    }
    std::vector<std::unique_ptr<FrameData>> templates;
    for (int f = 0; f < framesPerBatch; ++f) templates.push_back(Crowd(agents, f));

    int frameNumber = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<FrameDataRevision>> batch;
        for (const auto& frame : templates) {
            auto copy = std::make_unique<FrameData>(*frame);
            copy->SetFrameNumber(frameNumber++);
            batch.push_back(std::make_unique<FrameDataRevision>(std::move(copy)));
        }
        state.ResumeTiming();
        // The writer thread's flush: every revision of the batch, then one commit.
        for (const auto& row : batch) {
            if (!connection->WriteRevision(*row)) state.SkipWithError("insert failed");
        }
        connection->Commit();
    }
    state.counters["records/s"] = benchmark::Counter(static_cast<double>(agents) * framesPerBatch,
                                                     benchmark::Counter::kIsIterationInvariantRate);
    state.counters["frames/batch"] = framesPerBatch;
    connection->Close();
    connection.reset();
    state.counters["file bytes/record"] =
        static_cast<double>(std::filesystem::file_size(file)) / (static_cast<double>(frameNumber) * agents);
    std::filesystem::remove_all(folder);
}

BENCHMARK(BM_LossyEncode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteFrames)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteRevisions)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
