#include "config/durable_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <string_view>
#include <system_error>

// The flush to the disk needs the operating system's own calls: the
// standard library has no fsync. This file is the configuration layer's only
// door to them.

namespace krx {
namespace fs = std::filesystem;
namespace {

std::atomic<unsigned long> g_saveCount{0};

fs::path FolderOf(const fs::path& target) {
    const fs::path parent = target.parent_path();
    return parent.empty() ? fs::path(".") : parent;
}

constexpr std::string_view kTempSuffix = ".tmp";

// The process that owns the temporary name `name` of a save of a file whose
// name starts `prefix` (".NAME." for one target, "." for any): PID for
// ".NAME.PID-N.tmp", 0 for a temporary name of an older form (its owner is
// long gone), -1 for a name that is no temporary file of ours.
long OwnerOf(std::string_view name, std::string_view prefix, bool olderFormsToo) {
    if (name.size() <= prefix.size() + kTempSuffix.size() ||
        name.substr(0, prefix.size()) != prefix ||
        name.substr(name.size() - kTempSuffix.size()) != kTempSuffix) {
        return -1;
    }
    std::string_view tag = name.substr(0, name.size() - kTempSuffix.size());
    tag = tag.substr(tag.rfind('.') + 1);
    long pid = 0;
    unsigned long n = 0;
    const char* const end = tag.data() + tag.size();
    const auto [dash, pidError] = std::from_chars(tag.data(), end, pid);
    if (pidError == std::errc() && pid > 0 && dash != end && *dash == '-') {
        const auto [last, nError] = std::from_chars(dash + 1, end, n);
        if (nError == std::errc() && last == end && dash + 1 != end) return pid;
    }
    // The older form, ".NAME.DIGITS.tmp", for this target only.
    const std::string_view rest =
        name.substr(prefix.size(), name.size() - prefix.size() - kTempSuffix.size());
    const bool digits =
        std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; });
    return olderFormsToo && digits ? 0 : -1;
}

bool ProcessIsAlive(long pid) {
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// Removes from `folder` the temporary files whose names start `prefix` and
// that saves by processes no longer running left behind. A save in progress
// in another running process, or in another thread of this one, keeps its
// file.
void RemoveLeftovers(const fs::path& folder, const std::string& prefix, bool olderFormsToo) {
    const long self = static_cast<long>(::getpid());
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const long owner = OwnerOf(entry.path().filename().string(), prefix, olderFormsToo);
        if (owner < 0 || owner == self || (owner > 0 && ProcessIsAlive(owner))) continue;
        std::error_code ignored;  // another save may have removed it first
        fs::remove(entry.path(), ignored);
    }
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

int SyncRetrying(int fd) {
    int result;
    do result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    return result;
}

}  // namespace

fs::path TemporaryNameFor(const fs::path& target, long pid, unsigned long n) {
    return FolderOf(target) / ("." + target.filename().string() + "." + std::to_string(pid) + "-" +
                               std::to_string(n) + ".tmp");
}

void RemoveLeftoversIn(const fs::path& folder) {
    RemoveLeftovers(folder, ".", false);
}

bool FlushDirectory(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot flush a folder (EINVAL); there the rename is
    // as durable as they make it.
    const bool ok = SyncRetrying(fd) == 0 || errno == EINVAL;
    ::close(fd);
    return ok;
}

bool WriteFileDurably(const fs::path& target, std::span<const std::uint8_t> bytes) {
    if (target.filename().empty()) return false;
    RemoveLeftovers(FolderOf(target), "." + target.filename().string() + ".", true);

    const fs::path temp = TemporaryNameFor(target, static_cast<long>(::getpid()), g_saveCount++);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    // A file that is replaced keeps who may read and write it.
    struct stat old {};
    bool ok = ::stat(target.c_str(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    ok = ok && WriteAll(fd, bytes) && SyncRetrying(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return FlushDirectory(FolderOf(target));
}

}  // namespace krx
