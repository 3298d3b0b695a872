#include "core/Logger.h"

#include "core/StringUtils.h"

#include <fstream>
#include <iostream>
#include <locale>
#include <map>
#include <sstream>
#include <vector>

namespace vq {

struct Log::Impl {
    // Keeps the standard streams alive for as long as this logger.
    std::ios_base::Init streamsInit;
    std::ostringstream buffer;
    // Owned sinks by key; 0 standard output, 1 standard error, 2.. files.
    std::map<int, std::unique_ptr<Stream>> sinks;
    std::vector<Stream*> active;

    Impl() { buffer.imbue(std::locale::classic()); }
};

std::string_view Log::LevelPrefix(Level level) {
    switch (level) {
        case DEBUG: return "[DEBUG]";
        case VERBOSE: return "[VERBOSE]";
        case INFO: return "[INFO]";
        case WARNING: return "[WARNING]";
        case ERROR: return "[ERROR]";
        default: return {};
    }
}

bool Log::StdStream::IsGood() const { return stream_ != nullptr && stream_->good(); }

Log::FileStream::FileStream(Level threshold) : Stream(threshold) {}

Log::FileStream::~FileStream() = default;

bool Log::FileStream::Open(const std::string& path) {
    CheckUtf8(path);
    file_ = std::make_unique<std::ofstream>();
    file_->open(path, std::ios::out | std::ios::trunc);
    return file_->is_open();
}

bool Log::FileStream::IsGood() const { return file_ && file_->is_open(); }

void Log::FileStream::Close() {
    if (file_) file_->close();
    file_.reset();
}

std::ostream* Log::FileStream::GetStream() { return file_.get(); }

Log::Log() : impl_(std::make_unique<Impl>()) {}

Log::~Log() {
    // A derived logger has flushed already while its lock still existed.
    RemoveAllStreams();
}

template <class T>
Log& Log::Insert(const T& value) {
    Lock();
    if (enabled_) impl_->buffer << value;
    Unlock();
    return *this;
}

Log& Log::BeginMessage(Level level) {
    Lock();
    if (level != level_) {
        Flush();
        level_ = level;
        enabled_ = level != DISABLED && level >= lowestThreshold_ && !impl_->sinks.empty();
    }
    if (enabled_) {
        const std::string_view prefix = LevelPrefix(level);
        if (!prefix.empty()) impl_->buffer << prefix << ' ';
    }
    Unlock();
    return *this;
}

Log& Log::WriteText(std::string_view text) { return Insert(text); }

Log& Log::EndLine() {
    Lock();
    if (enabled_) impl_->buffer << '\n';
    Flush();
    Unlock();
    return *this;
}

Log& Log::operator<<(const char* text) { return Insert(std::string_view(text ? text : "")); }
Log& Log::operator<<(const char8_t* text) {
    return Insert(std::string_view(text ? reinterpret_cast<const char*>(text) : ""));
}
Log& Log::operator<<(const std::u8string& text) {
    return Insert(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}
Log& Log::operator<<(char value) { return Insert(value); }
Log& Log::operator<<(signed char value) { return Insert(value); }
Log& Log::operator<<(unsigned char value) { return Insert(value); }
Log& Log::operator<<(bool value) { return Insert(value); }
Log& Log::operator<<(short value) { return Insert(value); }
Log& Log::operator<<(unsigned short value) { return Insert(value); }
Log& Log::operator<<(int value) { return Insert(value); }
Log& Log::operator<<(unsigned int value) { return Insert(value); }
Log& Log::operator<<(long value) { return Insert(value); }
Log& Log::operator<<(unsigned long value) { return Insert(value); }
Log& Log::operator<<(long long value) { return Insert(value); }
Log& Log::operator<<(unsigned long long value) { return Insert(value); }
Log& Log::operator<<(float value) { return Insert(value); }
Log& Log::operator<<(double value) { return Insert(value); }
Log& Log::operator<<(long double value) { return Insert(value); }
Log& Log::operator<<(const void* value) { return Insert(value); }

Log& Log::operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    using Manipulator = std::ostream& (*)(std::ostream&);
    if (manipulator == static_cast<Manipulator>(&std::endl<char, std::char_traits<char>>)) return EndLine();
    Lock();
    if (enabled_) manipulator(impl_->buffer);
    Unlock();
    return *this;
}

void Log::SetLevel(Level threshold) {
    Lock();
    SetConsoleStream(0, threshold);
    Unlock();
}

void Log::SetConsoleStream(int key, Level threshold) {
    auto& sinks = impl_->sinks;
    const auto it = sinks.find(key);
    if (it == sinks.end()) {
        if (threshold == DISABLED) return;
        Flush();
        sinks[key] = std::make_unique<StdStream>(threshold, key == 0 ? &std::cout : &std::cerr);
        RebuildStreamList();
    } else if (threshold == DISABLED) {
        Flush();
        it->second->Close();
        sinks.erase(it);
        RebuildStreamList();
    } else {
        if (it->second->GetThreshold() == threshold) return;
        Flush();
        it->second->SetThreshold(threshold);
    }
    UpdateEnabled();
}

int Log::AddFileStream(const std::string& path, Level threshold, bool writeBom) {
    Lock();
    const int key = nextFileKey_;
    auto sink = std::make_unique<FileStream>(threshold);
    bool opened = false;
    try {
        opened = sink->Open(path);
        if (opened && writeBom) {
            std::ostream* out = sink->GetStream();
            out->write("\xEF\xBB\xBF", 3);
            opened = out->good();
        }
    } catch (...) {
        opened = false;
    }
    if (!opened) {
        sink->Close();
        Unlock();
        return -1;
    }
    impl_->sinks[key] = std::move(sink);
    ++nextFileKey_;
    RebuildStreamList();
    UpdateEnabled();
    Unlock();
    return key;
}

void Log::SetStreamLevel(int key, Level threshold) {
    Lock();
    if (key == 0 || key == 1) {
        SetConsoleStream(key, threshold);
    } else {
        Flush();
        const auto it = impl_->sinks.find(key);
        if (it != impl_->sinks.end()) {
            it->second->SetThreshold(threshold);
            UpdateEnabled();
        }
    }
    Unlock();
}

void Log::RemoveStream(int key) {
    Lock();
    if (key == 0 || key == 1) {
        SetConsoleStream(key, DISABLED);
    } else {
        const auto it = impl_->sinks.find(key);
        if (it != impl_->sinks.end()) {
            Flush();
            it->second->Close();
            impl_->sinks.erase(it);
            RebuildStreamList();
            UpdateEnabled();
        }
    }
    Unlock();
}

void Log::SetMessageLevel(Level level) {
    Lock();
    if (level != level_) {
        Flush();
        level_ = level;
        enabled_ = level != DISABLED && level >= lowestThreshold_ && !impl_->sinks.empty();
    }
    Unlock();
}

void Log::RemoveAllStreams() {
    Lock();
    Flush();
    for (auto& [key, sink] : impl_->sinks) sink->Close();
    impl_->sinks.clear();
    impl_->active.clear();
    UpdateEnabled();
    Unlock();
}

void Log::Flush() {
    std::ostringstream& buffer = impl_->buffer;
    if (!enabled_) return;
    const std::string text = buffer.str();
    if (text.empty()) return;
    for (Stream* sink : impl_->active) {
        if (!sink->IsGood() || level_ < sink->GetThreshold()) continue;
        std::ostream* out = sink->GetStream();
        out->write(text.data(), static_cast<std::streamsize>(text.size()));
        out->flush();
    }
    buffer.str(std::string());
    buffer.clear();
}

void Log::RebuildStreamList() {
    impl_->active.clear();
    for (auto& [key, sink] : impl_->sinks) impl_->active.push_back(sink.get());
}

void Log::UpdateEnabled() {
    Level lowest = DISABLED;
    for (Stream* sink : impl_->active) {
        if (sink->IsGood() && sink->GetThreshold() < lowest) lowest = sink->GetThreshold();
    }
    lowestThreshold_ = lowest;
    enabled_ = level_ != DISABLED && level_ >= lowestThreshold_ && !impl_->sinks.empty();
}

Log::Level Log::GetLevel() {
    Lock();
    const Level level = level_;
    Unlock();
    return level;
}

Log::Level Log::GetLowestThreshold() {
    Lock();
    const Level lowest = lowestThreshold_;
    Unlock();
    return lowest;
}

bool Log::IsEnabled() {
    Lock();
    const bool enabled = enabled_;
    Unlock();
    return enabled;
}

bool Log::HasStream(int key) {
    Lock();
    const bool present = impl_->sinks.count(key) != 0;
    Unlock();
    return present;
}

}  // namespace vq

ThreadedLogger::~ThreadedLogger() {
    // Deliver pending text while the mutex still exists.
    RemoveAllStreams();
}

bool ThreadedLogger::OpenFileOnly(const std::string& path) {
    Lock();
    SetConsoleStream(0, vq::Log::DISABLED);
    SetConsoleStream(1, vq::Log::DISABLED);
    Unlock();
    if (AddFileStream(path, vq::Log::VERBOSE, false) < 0) return false;
    SetMessageLevel(vq::Log::INFO);
    return true;
}

ThreadedLogger GlobalLog __attribute__((init_priority(101)));
