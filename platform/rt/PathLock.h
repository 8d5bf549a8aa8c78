#pragma once
// An exclusive advisory lock (flock) on a file or a folder, held while the object lives. It keeps out only
// the programs that take the same lock; the folder form serves files that are deleted and made again,
// since a lock on a deleted file keeps nobody out.
#include <string_view>

namespace rt::files {

class Folder;

class PathLock {
public:
    PathLock() = default;
    PathLock(const PathLock&) = delete;
    PathLock& operator=(const PathLock&) = delete;
    ~PathLock() { release(); }

    // Opens the path read-only (a folder too) and takes the exclusive lock, waiting for it. False with the
    // Windows error in rt::lastError() when the path cannot be opened or locked.
    bool lock(std::string_view path);
    // The same for a folder held open: that folder itself is locked, whatever its name names by now; or a file
    // in it by its plain name (never through a link).
    bool lock(const Folder& folder);
    bool lock(const Folder& folder, std::string_view name);
    // Whether the path still names the very file that is locked (not one made again under its name).
    bool stillNames(std::string_view path) const;
    bool stillNames(const Folder& folder, std::string_view name) const;
    bool isHeld() const { return fd_ >= 0; }
    void release();

private:
    int fd_ = -1;
};

}  // namespace rt::files
