#pragma once

#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

namespace pxtest {

// Sends everything written to a standard stream into a string while alive.
class CaptureStream {
public:
    explicit CaptureStream(std::ostream& stream) : stream_(stream), old_(stream.rdbuf(captured_.rdbuf())) {}
    ~CaptureStream() { stream_.rdbuf(old_); }
    CaptureStream(const CaptureStream&) = delete;
    CaptureStream& operator=(const CaptureStream&) = delete;

    std::string Text() const { return captured_.str(); }
    void Clear() { captured_.str(std::string()); }

private:
    std::ostream& stream_;
    std::ostringstream captured_;
    std::streambuf* old_;
};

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

// Makes a folder the working folder while alive.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::filesystem::path& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& bytes);

}  // namespace pxtest
