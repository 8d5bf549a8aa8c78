#include "platform/rt/PathLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/rt/Cp1252.h"
#include "platform/rt/WinError.h"

namespace rt::files {

bool PathLock::lock(std::string_view path) {
    release();
    const std::string name = cp1252::toUtf8(path);
    int fd;
    do fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) return failForPath(errno, name);
    int r;
    do r = ::flock(fd, LOCK_EX);
    while (r != 0 && errno == EINTR);
    if (r != 0) {
        const int e = errno;
        ::close(fd);
        return failForPath(e, name);
    }
    fd_ = fd;
    return true;
}

bool PathLock::stillNames(std::string_view path) const {
    if (fd_ < 0) return false;
    struct stat held {}, now {};
    if (::fstat(fd_, &held) != 0) return false;
    if (::stat(cp1252::toUtf8(path).c_str(), &now) != 0) return false;
    return held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

void PathLock::release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing gives the lock up
    fd_ = -1;
}

}  // namespace rt::files
