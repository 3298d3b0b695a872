#pragma once

#include <string>

namespace px {

// Writes a file over another without ever leaving a half-written file under
// the final name: the bytes go to a temporary file in the same folder, which
// replaces the target by a rename once it is complete. A target that is a
// symbolic link is replaced where the link points. An existing target's
// permissions carry over to the new file.
class FileReplacement {
public:
    FileReplacement() = default;
    // Removes a temporary that was never committed.
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Creates an empty temporary file beside path (UTF-8). False when the
    // folder cannot take a new file.
    bool Begin(const std::string& path);
    bool IsActive() const { return !temporary_.empty(); }
    // Where to write the new content while active.
    const std::string& TemporaryPath() const { return temporary_; }

    // Flushes the temporary to disk and renames it over the target. False
    // (and the target untouched) when either step fails.
    bool Commit();
    // Removes the temporary; the target stays as it was.
    void Discard();

private:
    std::string target_;
    std::string temporary_;
};

}  // namespace px
