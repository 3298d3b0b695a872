#include "core/FileReplacement.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace px {

namespace {

std::string UniqueSuffix() {
    static std::atomic<unsigned> counter{0};
    static const unsigned seed = std::random_device{}();
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, ".%ld.%08x.%u.tmp", static_cast<long>(getpid()), seed,
                  counter.fetch_add(1));
    return buffer;
}

}  // namespace

FileReplacement::~FileReplacement() { Discard(); }

bool FileReplacement::Begin(const std::string& path) {
    Discard();
    if (path.empty()) return false;

    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path target(path);
    if (fs::is_symlink(target, ec)) {
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (ec) return false;
        target = resolved;
    }
    if (fs::is_directory(target, ec)) return false;

    // The temporary is hidden and named after the target, so a leftover from
    // a crash shows what it was for.
    const fs::path folder = target.parent_path();
    // The name is cut short so a long target name still leaves room.
    const std::string base = "." + target.filename().string().substr(0, 100);
    struct stat existing {};
    const bool haveExisting = ::stat(target.c_str(), &existing) == 0;

    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = folder / (base + UniqueSuffix());
        // 0666 so the new file gets the usual permissions under the umask.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (haveExisting) (void)::fchmod(fd, existing.st_mode & 07777);
        ::close(fd);
        target_ = target.string();
        temporary_ = candidate.string();
        return true;
    }
    return false;
}

bool FileReplacement::Commit() {
    if (!IsActive()) return false;
    const int fd = ::open(temporary_.c_str(), O_RDONLY | O_CLOEXEC);
    bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    ok = ok && ::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        Discard();
        return false;
    }
    temporary_.clear();
    target_.clear();
    return true;
}

void FileReplacement::Discard() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    target_.clear();
}

}  // namespace px
