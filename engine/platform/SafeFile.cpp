#include "engine/platform/SafeFile.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {
namespace {

void LogErrno(std::string_view what, const std::string& path, int err) {
    LOG_E("{0} {1}: {2}", what, path, std::strerror(err));
}

bool WriteFully(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string UtcStamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

// Makes a rename itself durable: without it a power cut may bring back the old name.
void SafeFile::SyncParentFolder(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    const std::string folder = parent.empty() ? std::string(".") : parent.string();
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string SafeFile::TempPathFor(const std::string& path) { return path + ".tmp"; }

namespace {

// A buffer of several megabytes is backed by huge pages where the system allows it: filling
// it then takes a few page faults instead of one per 4 KB (large table files).
void AdviseLargeBuffer(void* data, std::size_t bytes) {
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    if (bytes < 2 * kHugePage) return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + bytes) & ~(kHugePage - 1);
    if (last > first) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

// Reads the whole file straight into the caller's buffer (text or bytes), sized once from the file.
template <class Buffer>
SafeFile::ReadResult ReadInto(const std::string& path, Buffer& out) {
    using ReadResult = SafeFile::ReadResult;
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::kMissing;
        LogErrno("Cannot open", path, errno);
        return ReadResult::kFailed;
    }
    // One buffer of the file's size, read straight into; a file that grows meanwhile is read to its end.
    struct stat info {};
    std::size_t size = 0;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) size = static_cast<std::size_t>(info.st_size);
    out.reserve(size + 1);
    AdviseLargeBuffer(out.data(), out.capacity());
    out.resize(size + 1);
    std::size_t used = 0;
    for (;;) {
        if (used == out.size()) out.resize(out.size() * 2);
        const ssize_t got = ::read(fd, out.data() + used, out.size() - used);
        if (got < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            out.clear();
            LogErrno("Cannot read", path, error);
            return ReadResult::kFailed;
        }
        if (got == 0) break;
        used += static_cast<std::size_t>(got);
    }
    ::close(fd);
    out.resize(used);
    return ReadResult::kOk;
}

}  // namespace

SafeFile::ReadResult SafeFile::ReadAll(const std::string& path, std::string& out) { return ReadInto(path, out); }

SafeFile::ReadResult SafeFile::ReadAll(const std::string& path, std::vector<std::uint8_t>& out) {
    return ReadInto(path, out);
}

bool SafeFile::WriteAtomically(const std::string& path, std::string_view bytes) {
    const std::string temp = TempPathFor(path);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogErrno("Cannot create", temp, errno);
        return false;
    }
    bool ok = WriteFully(fd, bytes);
    int err = errno;
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        LogErrno("Cannot write", temp, err);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        LogErrno("Cannot replace", path, errno);
        ::unlink(temp.c_str());
        return false;
    }
    SyncParentFolder(path);
    return true;
}

std::string SafeFile::MoveAside(const std::string& path) {
    const std::string base = path + ".corrupt-" + UtcStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string target = n == 1 ? base : base + "-" + std::to_string(n);
        // Never replace an earlier damaged copy: the rename must fail when the name is taken.
        int rc = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && errno == EINVAL) {
            std::error_code ec;
            if (std::filesystem::exists(target, ec)) continue;
            rc = ::rename(path.c_str(), target.c_str());
        }
        if (rc == 0) {
            SyncParentFolder(target);
            return target;
        }
        if (errno != EEXIST) break;
    }
    LogErrno("Cannot move aside", path, errno);
    return {};
}

}  // namespace Engine
