#pragma once
// An exclusive advisory lock (flock) on a file or a folder, held while the object lives. It keeps out only
// the programs that take the same lock; the folder form serves files that are deleted and made again,
// since a lock on a deleted file keeps nobody out. Anyone who can read the file or folder can hold its lock
// too, so it is never waited for without end: a lock that stays taken past the time limit is refused (33).
#include <chrono>
#include <string_view>

namespace rt::files {

class Folder;

// How long a lock is tried for: the programs that share it hold it for one short step.
inline constexpr std::chrono::milliseconds kPathLockLimit{10000};
// Test hook: another limit (kPathLockLimit restores it).
void setPathLockLimitForTesting(std::chrono::milliseconds limit);
// The limit in force (kPathLockLimit, or the test's).
std::chrono::milliseconds pathLockLimit();

class PathLock {
public:
    PathLock() = default;
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;
    ~PathLock() { release(); }

    // Opens the path read-only (a folder too) and takes the exclusive lock, waiting for it within the time
    // limit. False with the Windows error in rt::lastError() when the path cannot be opened or locked (33 when
    // the lock stayed taken).
    bool lock(std::string_view path);
    // The same for a folder held open: that folder itself is locked, whatever its name names by now; or a file
    // in it by its plain name (never through a link).
    bool lock(const Folder& folder);
    bool lock(const Folder& folder, std::string_view name);
    // The same within a shorter wait, for a caller whose several steps share the one limit (0: one try).
    bool lock(const Folder& folder, std::chrono::milliseconds limit);
    bool lock(const Folder& folder, std::string_view name, std::chrono::milliseconds limit);
    // Whether the path still names the very file that is locked (not one made again under its name).
    bool stillNames(std::string_view path) const;
    bool stillNames(const Folder& folder, std::string_view name) const;
    bool isHeld() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace rt::files
