/*
 * Takes an exclusive flock on a file or folder and holds it for as long as the descriptor stays
 * open. A lock call first drops the old lock, then opens its target and hands the descriptor to
 * lockFd, which retries until a time limit. That limit is one process-wide atomic, and a caller's
 * own limit can only shorten it. After a successful lock, stillNames compares the held file with
 * what the name leads to now.
 */
#include "platform/rt/PathLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string>
#include <thread>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Folder.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace rt::files {

namespace {

std::atomic<long long> gLimitMs{std::chrono::duration_cast<std::chrono::milliseconds>(kPathLockLimit).count()};

// Takes the lock on a descriptor of the path, trying again in short steps within the time limit; the
// descriptor is the lock's, or closed (errno set; EWOULDBLOCK when the lock stayed taken).
int lockFd(int fd, long long limitMs = gLimitMs.load()) {
    if (fd < 0) return -1;
    // A negative limit counts as 0. The deadline is tested only after a failed try, so 0 still
    // gives one attempt.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(limitMs, 0LL));
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
        const int e = errno;
        if (e == EINTR) continue;
        if (e != EWOULDBLOCK || std::chrono::steady_clock::now() >= end) {
            ::close(fd);
            // close may overwrite errno, which lockFailed reads next.
            errno = e;
            return -1;
        }
        // Uninterrupted tries wait 1, 2, 4, 8, 16 and then 20 ms each.
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(1 << std::min(attempt, 5), 20)));
    }
}

bool lockFailed(int e, const std::string& name) {
    return e == EWOULDBLOCK ? fail(winerr::kLockViolation) : name.empty() ? failFromErrno(e) : failForPath(e, name);
}

}  // namespace

void setPathLockLimitForTesting(std::chrono::milliseconds limit) { gLimitMs.store(limit.count()); }

std::chrono::milliseconds pathLockLimit() { return std::chrono::milliseconds(gLimitMs.load()); }

bool PathLock::lock(std::string_view path) {
    // flock treats two separate opens of one file as rivals even within a process, so a descriptor
    // kept from before would block the new lock until the limit.
    release();
    const std::string name = paths::toSystem(path);
    int fd;
    // Without O_CLOEXEC a program started meanwhile would inherit the descriptor and keep the lock
    // alive after release.
    do fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    fd_ = lockFd(fd);
    return fd_ >= 0 || lockFailed(errno, name);
}

bool PathLock::lock(const Folder& folder) { return lock(folder, pathLockLimit()); }

bool PathLock::lock(const Folder& folder, std::string_view name) { return lock(folder, name, pathLockLimit()); }

bool PathLock::lock(const Folder& folder, std::chrono::milliseconds limit) {
    release();
    const int fd = folder.openSelf();
    if (fd < 0) return false;
    fd_ = lockFd(fd, std::min(limit, pathLockLimit()).count());
    return fd_ >= 0 || lockFailed(errno, {});
}

bool PathLock::lock(const Folder& folder, std::string_view name, std::chrono::milliseconds limit) {
    release();
    // O_NONBLOCK lets a FIFO open at once instead of waiting for a writer.
    const int fd = folder.openFile(name, O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    fd_ = lockFd(fd, std::min(limit, pathLockLimit()).count());
    return fd_ >= 0 || lockFailed(errno, {});
}

bool PathLock::stillNames(const Folder& folder, std::string_view name) const {
    struct stat held {}, now {};
    if (fd_ < 0 || !isPlainName(name) || ::fstat(fd_, &held) != 0) return false;
    if (::fstatat(folder.fd(), cp1252::toUtf8(name).c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return false;
    // The open descriptor keeps its inode in use, so a file made anew cannot have the same number.
    return held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

bool PathLock::stillNames(std::string_view path) const {
    if (fd_ < 0) return false;
    struct stat held {}, now {};
    if (::fstat(fd_, &held) != 0) return false;
    if (::stat(paths::toSystem(path).c_str(), &now) != 0) return false;
    return held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

void PathLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing gives the lock up
    fd_ = -1;
}

}  // namespace rt::files
