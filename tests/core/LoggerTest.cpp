#include "core/Logger.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using vq::Log;

// A global of another file that logs while being built and destroyed: the
// global logger must exist before it and outlive it. It also records the
// logger's state as it was before anything else ran.
struct LogsAtStartAndExit {
    Log::Level level;
    Log::Level lowest;
    bool enabled;
    bool hasConsole;
    LogsAtStartAndExit()
        : level(GlobalLog.GetLevel()),
          lowest(GlobalLog.GetLowestThreshold()),
          enabled(GlobalLog.IsEnabled()),
          hasConsole(GlobalLog.HasStream(0) || GlobalLog.HasStream(1)) {
        GlobalLog << "global built" << std::endl;
    }
    ~LogsAtStartAndExit() { GlobalLog << Log::ERROR << "global destroyed" << std::endl; }
} logsAtStartAndExit;

// A private logger with the console's default sink (standard output, INFO).
void AddDefaultSink(Log& log) {
    log.Lock();
    log.SetConsoleStream(0, Log::INFO);
    log.Unlock();
}

TEST(Logger, LevelValuesAndPrefixes) {
    EXPECT_EQ(0, Log::DEBUG);
    EXPECT_EQ(1, Log::VERBOSE);
    EXPECT_EQ(2, Log::INFO);
    EXPECT_EQ(3, Log::WARNING);
    EXPECT_EQ(4, Log::ERROR);
    EXPECT_EQ(6, Log::DISABLED);
    EXPECT_EQ("[DEBUG]", Log::LevelPrefix(Log::DEBUG));
    EXPECT_EQ("[ERROR]", Log::LevelPrefix(Log::ERROR));
    EXPECT_EQ("", Log::LevelPrefix(static_cast<Log::Level>(5)));
    EXPECT_EQ("", Log::LevelPrefix(Log::DISABLED));
}

TEST(Logger, GlobalLogStartsWithoutSinksAtVerbose) {
    EXPECT_EQ(Log::VERBOSE, logsAtStartAndExit.level);
    EXPECT_EQ(Log::VERBOSE, logsAtStartAndExit.lowest);
    EXPECT_TRUE(logsAtStartAndExit.enabled);
    EXPECT_FALSE(logsAtStartAndExit.hasConsole);
    pxtest::CaptureStream out(std::cout);
    GlobalLog << Log::ERROR << "nobody listens" << std::endl;
    EXPECT_EQ("", out.Text());
}

TEST(Logger, DefaultSinkWritesPrefixAndAdmitsInfoAndAbove) {
    ThreadedLogger log;
    AddDefaultSink(log);
    pxtest::CaptureStream out(std::cout);
    pxtest::CaptureStream err(std::cerr);
    log << Log::WARNING << "text" << std::endl;
    log << Log::DEBUG << "debug" << std::endl;
    log << Log::VERBOSE << "verbose" << std::endl;
    log << Log::INFO << "n=" << 42 << ' ' << 2.5 << std::endl;
    log << Log::ERROR << "failed" << std::endl;
    EXPECT_EQ("[WARNING] text\n[INFO] n=42 2.5\n[ERROR] failed\n", out.Text());
    EXPECT_EQ("", err.Text());
}

TEST(Logger, PrefixIsWrittenOnEveryLevelInsertion) {
    ThreadedLogger log;
    AddDefaultSink(log);
    pxtest::CaptureStream out(std::cout);
    log << Log::INFO << Log::INFO << "twice" << std::endl;
    log << Log::INFO << "same level" << std::endl;
    EXPECT_EQ("[INFO] [INFO] twice\n[INFO] same level\n", out.Text());
}

TEST(Logger, SetLevelChangesTheConsoleThreshold) {
    ThreadedLogger log;
    AddDefaultSink(log);
    pxtest::CaptureStream out(std::cout);

    log.SetLevel(Log::DEBUG);
    log << Log::DEBUG << "d" << std::endl;
    EXPECT_EQ("[DEBUG] d\n", out.Text());

    out.Clear();
    log.SetLevel(Log::ERROR);
    log << Log::INFO << "i" << std::endl << Log::WARNING << "w" << std::endl << Log::ERROR << "e" << std::endl;
    EXPECT_EQ("[ERROR] e\n", out.Text());

    out.Clear();
    log.SetLevel(Log::DISABLED);
    EXPECT_FALSE(log.HasStream(0));
    log << Log::ERROR << "gone" << std::endl;
    EXPECT_EQ("", out.Text());
}

TEST(Logger, LevelChangeInMidLineDeliversPendingTextAtOldLevel) {
    pxtest::TempFolder folder;
    const auto path = folder.Path() / "warnings.log";
    ThreadedLogger log;
    AddDefaultSink(log);
    ASSERT_EQ(2, log.AddFileStream(path.string(), Log::WARNING, false));
    {
        pxtest::CaptureStream out(std::cout);
        log << Log::INFO << "abc" << Log::WARNING << "def" << std::endl;
        EXPECT_EQ("[INFO] abc[WARNING] def\n", out.Text());
    }
    log.RemoveStream(2);
    EXPECT_EQ("[WARNING] def\n", pxtest::ReadFile(path));
}

TEST(Logger, SetConsoleStreamWithoutChangeDoesNothing) {
    ThreadedLogger log;
    pxtest::CaptureStream out(std::cout);

    log.Lock();
    log.SetConsoleStream(0, Log::DISABLED);  // absent: stays absent
    log.Unlock();
    EXPECT_FALSE(log.HasStream(0));

    AddDefaultSink(log);
    log << Log::INFO << "pending";
    AddDefaultSink(log);  // same threshold: no flush
    EXPECT_EQ("", out.Text());
    log.Lock();
    log.SetConsoleStream(0, Log::DEBUG);  // another threshold flushes first
    log.Unlock();
    EXPECT_EQ("[INFO] pending", out.Text());
}

TEST(Logger, RemovedOnlySinkStopsBuffering) {
    ThreadedLogger log;
    AddDefaultSink(log);
    pxtest::CaptureStream out(std::cout);
    log.RemoveStream(0);
    EXPECT_FALSE(log.IsEnabled());
    log << Log::WARNING << "lost" << std::endl;
    log << Log::ERROR << "lost too";
    AddDefaultSink(log);
    log << Log::WARNING << "seen" << std::endl;
    EXPECT_EQ("[WARNING] seen\n", out.Text());
}

TEST(Logger, SetMessageLevelWritesNoPrefix) {
    ThreadedLogger log;
    AddDefaultSink(log);
    pxtest::CaptureStream out(std::cout);
    log.SetMessageLevel(Log::INFO);
    log << "Usage: run" << std::endl;
    log.SetMessageLevel(Log::DEBUG);
    log << "hidden" << std::endl;
    EXPECT_EQ("Usage: run\n", out.Text());
}

TEST(Logger, StandardErrorSinkUsesKeyOne) {
    ThreadedLogger log;
    pxtest::CaptureStream out(std::cout);
    pxtest::CaptureStream err(std::cerr);
    log.SetStreamLevel(1, Log::WARNING);
    log << Log::ERROR << "to stderr" << std::endl;
    EXPECT_EQ("[ERROR] to stderr\n", err.Text());
    EXPECT_EQ("", out.Text());
}

TEST(Logger, FileKeysCountUpAndFailuresUseNoKey) {
    pxtest::TempFolder folder;
    ThreadedLogger log;
    EXPECT_EQ(2, log.AddFileStream((folder.Path() / "a.log").string(), Log::VERBOSE, false));
    EXPECT_EQ(3, log.AddFileStream((folder.Path() / "b.log").string(), Log::VERBOSE, false));
    EXPECT_EQ(-1, log.AddFileStream((folder.Path() / "missing" / "c.log").string(), Log::VERBOSE, false));
    EXPECT_EQ(-1, log.AddFileStream((folder.Path() / "bad\xff.log").string(), Log::VERBOSE, false));
    EXPECT_EQ(4, log.AddFileStream((folder.Path() / "d.log").string(), Log::VERBOSE, false));
    EXPECT_FALSE(log.HasStream(5));
}

TEST(Logger, FileSinkWritesByteOrderMarkOnlyWhenAsked) {
    pxtest::TempFolder folder;
    const auto withMark = folder.Path() / "mark.log";
    const auto without = folder.Path() / "plain.log";
    {
        ThreadedLogger log;
        ASSERT_EQ(2, log.AddFileStream(withMark.string(), Log::INFO, true));
        ASSERT_EQ(3, log.AddFileStream(without.string(), Log::INFO, false));
        log << Log::INFO << "first" << std::endl;
    }
    EXPECT_EQ("\xEF\xBB\xBF[INFO] first\n", pxtest::ReadFile(withMark));
    EXPECT_EQ("[INFO] first\n", pxtest::ReadFile(without));
}

TEST(Logger, FileSinkThresholdAndPendingTextAtDestruction) {
    pxtest::TempFolder folder;
    const auto first = folder.Path() / "first.log";
    const auto path = folder.Path() / "run.log";
    {
        ThreadedLogger log;
        ASSERT_EQ(2, log.AddFileStream(first.string(), Log::VERBOSE, false));
        log << Log::INFO << "before the file ";  // adding a sink does not flush: this reaches it too
        ASSERT_EQ(3, log.AddFileStream(path.string(), Log::VERBOSE, false));
        log << "sink" << std::endl;
        log.RemoveStream(2);
        log << Log::DEBUG << "too low" << std::endl;
        log.SetStreamLevel(3, Log::DEBUG);
        log.SetStreamLevel(7, Log::ERROR);  // unknown key: nothing happens
        log << Log::DEBUG << "now seen" << std::endl;
        log << Log::ERROR << "unterminated";
    }
    EXPECT_EQ("[INFO] before the file sink\n", pxtest::ReadFile(first));
    EXPECT_EQ("[INFO] before the file sink\n[DEBUG] now seen\n[ERROR] unterminated", pxtest::ReadFile(path));
}

TEST(Logger, ConcurrentLinesAllArrive) {
    pxtest::TempFolder folder;
    const auto path = folder.Path() / "threads.log";
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    {
        ThreadedLogger log;
        ASSERT_EQ(2, log.AddFileStream(path.string(), Log::DEBUG, false));
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&log, t] {
                for (int i = 0; i < kLines; ++i) log << Log::INFO << "thread " << t << " line " << i << std::endl;
            });
        }
        for (auto& thread : threads) thread.join();
    }
    const std::string text = pxtest::ReadFile(path);
    EXPECT_EQ(kThreads * kLines, std::count(text.begin(), text.end(), '\n'));
}

TEST(Logger, FileSinkReplacesAnExistingFileAndKeepsAFailedStream) {
    pxtest::TempFolder folder;
    const auto path = folder.Path() / "old.log";
    {
        std::ofstream old(path);
        old << "old contents that are longer than the new line\n";
    }
    {
        ThreadedLogger log;
        ASSERT_EQ(2, log.AddFileStream(path.string(), Log::INFO, false));
        log << Log::INFO << "new" << std::endl;
    }
    EXPECT_EQ("[INFO] new\n", pxtest::ReadFile(path));

    // A failed opening leaves the stream object in place, not open.
    Log::FileStream sink(Log::INFO);
    EXPECT_FALSE(sink.Open((folder.Path() / "missing" / "x.log").string()));
    EXPECT_FALSE(sink.IsGood());
    EXPECT_NE(sink.GetStream(), nullptr);
    EXPECT_TRUE(sink.Open(path.string()));
    EXPECT_TRUE(sink.IsGood());
    sink.Close();
    EXPECT_FALSE(sink.IsGood());
    EXPECT_EQ(sink.GetStream(), nullptr);
    EXPECT_THROW(sink.Open("bad\xff.log"), std::range_error);
}

}  // namespace
