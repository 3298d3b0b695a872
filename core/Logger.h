#pragma once

#include "core/Mutex.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace vq {

// Levelled logger with sinks. A message is written as insertions: a level,
// any number of values, then a line end. Pending text is delivered to every
// sink whose threshold admits the current level when the line ends or the
// level changes. Each insertion locks on its own, so a line of several
// insertions is not atomic across threads.
class Log {
public:
    enum Level : std::int32_t { DEBUG = 0, VERBOSE = 1, INFO = 2, WARNING = 3, ERROR = 4, DISABLED = 6 };

    // "[DEBUG]" ... "[ERROR]" for 0 to 4, empty for any other value.
    static std::string_view LevelPrefix(Level level);

    // A sink and the lowest level it receives.
    class Stream {
    public:
        explicit Stream(Level threshold) : threshold_(threshold) {}
        virtual ~Stream() = default;
        Stream(const Stream&) = delete;
        Stream& operator=(const Stream&) = delete;

        virtual bool IsGood() const = 0;
        virtual void Close() = 0;
        virtual std::ostream* GetStream() = 0;

        Level GetThreshold() const { return threshold_; }
        void SetThreshold(Level threshold) { threshold_ = threshold; }

    private:
        Level threshold_;
    };

    // Standard output or standard error; not owned.
    class StdStream : public Stream {
    public:
        StdStream(Level threshold, std::ostream* stream) : Stream(threshold), stream_(stream) {}
        bool IsGood() const override;
        void Close() override { stream_ = nullptr; }
        std::ostream* GetStream() override { return stream_; }

    private:
        std::ostream* stream_;
    };

    // A text file, truncated on opening.
    class FileStream : public Stream {
    public:
        explicit FileStream(Level threshold);
        ~FileStream() override;
        // Opens a UTF-8 path; invalid UTF-8 raises std::range_error.
        bool Open(const std::string& path);
        bool IsGood() const override;
        void Close() override;
        std::ostream* GetStream() override;

    private:
        std::unique_ptr<std::ofstream> file_;
    };

    Log();
    virtual ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Guard of every operation below; empty here, a mutex in ThreadedLogger.
    virtual void Lock() {}
    virtual void Unlock() {}

    // Insertions; each returns the logger so they chain.
    Log& BeginMessage(Level level);
    Log& WriteText(std::string_view text);
    Log& EndLine();

    Log& operator<<(Level level) { return BeginMessage(level); }
    Log& operator<<(const std::string& text) { return WriteText(text); }
    Log& operator<<(std::string_view text) { return WriteText(text); }
    Log& operator<<(const char* text);
    Log& operator<<(const char8_t* text);
    Log& operator<<(const std::u8string& text);
    Log& operator<<(char value);
    Log& operator<<(signed char value);
    Log& operator<<(unsigned char value);
    Log& operator<<(bool value);
    Log& operator<<(short value);
    Log& operator<<(unsigned short value);
    Log& operator<<(int value);
    Log& operator<<(unsigned int value);
    Log& operator<<(long value);
    Log& operator<<(unsigned long value);
    Log& operator<<(long long value);
    Log& operator<<(unsigned long long value);
    Log& operator<<(float value);
    Log& operator<<(double value);
    Log& operator<<(long double value);
    Log& operator<<(const void* value);
    // std::endl ends the line; other manipulators act on the pending text.
    Log& operator<<(std::ostream& (*manipulator)(std::ostream&));

    // Threshold of the standard-output sink (the console's verbosity).
    void SetLevel(Level threshold);
    // Adds (key 0 standard output, other keys standard error), re-levels or,
    // with DISABLED, removes a standard-stream sink. The caller holds the lock.
    void SetConsoleStream(int key, Level threshold);
    // Adds a file sink; returns its key (2, 3, ...) or -1 when the file cannot
    // be opened, in which case no key is used up.
    int AddFileStream(const std::string& path, Level threshold, bool writeBom);
    void SetStreamLevel(int key, Level threshold);
    void RemoveStream(int key);
    // Makes level current without writing a prefix.
    void SetMessageLevel(Level level);
    void RemoveAllStreams();

    // Internal steps; the caller holds the lock.
    void Flush();
    void RebuildStreamList();
    void UpdateEnabled();

    // State queries; each takes the lock.
    Level GetLevel();
    Level GetLowestThreshold();
    bool IsEnabled();
    bool HasStream(int key);

private:
    template <class T>
    Log& Insert(const T& value);

    struct Impl;
    std::unique_ptr<Impl> impl_;
    Level level_ = VERBOSE;
    Level lowestThreshold_ = VERBOSE;
    bool enabled_ = true;
    int nextFileKey_ = 2;
};

}  // namespace vq

// vq::Log guarded by a plain (non-recursive) mutex: no logger operation may
// call another one that locks.
class ThreadedLogger : public vq::Log {
public:
    ThreadedLogger() = default;
    ~ThreadedLogger() override;

    void Lock() override { mutex_.Lock(); }
    void Unlock() override { mutex_.Unlock(); }

    // Turns the consoles off and writes only to the file at path (every level
    // from VERBOSE, no byte-order mark), messages at INFO; false when the file
    // cannot be opened. For dumps of single objects into files of their own.
    bool OpenFileOnly(const std::string& path);

private:
    pxpl::Mutex mutex_;
};

// The process-wide logger: constructed before and destroyed after every other
// global, so constructors and destructors of globals may log. Starts with no
// sinks and level VERBOSE.
extern ThreadedLogger GlobalLog;
