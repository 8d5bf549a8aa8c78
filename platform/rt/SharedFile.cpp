#include "platform/rt/SharedFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/WinError.h"

namespace rt::files {

namespace {

constexpr int kSharedFileEof = 38;  // the system's "reached the end of the file"

// Opens the name itself, never what a link names, and only a regular file: a list or lock on a share that is
// a link would have its target written, and a pipe would block the open or the first read for ever. Opened
// without blocking, so that a pipe cannot hold up the open itself; the flag is cleared again for a file. A
// new file is made as Folder::openFile makes it.
int sharedFileOpenFd(const Folder& folder, std::string_view name, int flags) {
    const int fd = folder.openFile(name, flags | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        fail(winerr::kAccessDenied);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

}  // namespace

SharedFile& SharedFile::operator=(SharedFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

SharedFile::~SharedFile() { close(); }

bool SharedFile::open(std::string_view path, Access access) {
    Folder folder;
    AnsiString name;
    close();
    return folder.openParentOf(path, name) && open(folder, name, access);
}

bool SharedFile::openOrCreate(std::string_view path) {
    Folder folder;
    AnsiString name;
    close();
    return folder.openParentOf(path, name) && openOrCreate(folder, name);
}

bool SharedFile::open(const Folder& folder, std::string_view name, Access access) {
    close();
    fd_ = sharedFileOpenFd(folder, name, access == Access::Read ? O_RDONLY : O_RDWR);
    if (fd_ < 0 || access == Access::Read) return fd_ >= 0;
    // A read-only file (no write bit at all) refuses writing, also to a process running as root.
    struct stat st {};
    if (::fstat(fd_, &st) == 0 && (st.st_mode & 0222) == 0) {
        close();
        return fail(winerr::kAccessDenied);
    }
    return true;
}

bool SharedFile::openOrCreate(const Folder& folder, std::string_view name) {
    close();
    // Opened as another program left it, or made here (the group's before it has its name, as Folder::openFile
    // makes a file); one that comes or goes between the two is tried again there.
    fd_ = sharedFileOpenFd(folder, name, O_RDWR | O_CREAT);
    return fd_ >= 0;
}

int64_t SharedFile::size() const {
    struct stat st {};
    if (fd_ < 0) return fail(winerr::kInvalidHandle), -1;
    if (::fstat(fd_, &st) != 0) return failFromErrno(errno), -1;
    return st.st_size;
}

int64_t SharedFile::dataFrom(int64_t position) const {
    if (fd_ < 0) return fail(winerr::kInvalidHandle), -1;
    const off_t at = ::lseek(fd_, position, SEEK_DATA);
    if (at >= 0) return at;
    if (errno == ENXIO) return size();  // nothing but a hole from here to the end
    if (errno == EINVAL) return position;  // no holes known to this file system
    return failFromErrno(errno), -1;
}

bool SharedFile::readAt(int64_t position, void* data, size_t size) const {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        const ssize_t n = ::pread(fd_, p, size, position);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failFromErrno(errno);
        }
        if (n == 0) return fail(kSharedFileEof);
        p += n;
        size -= static_cast<size_t>(n);
        position += n;
    }
    return true;
}

bool SharedFile::writeAt(int64_t position, const void* data, size_t size) {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    const auto* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(fd_, p, size, position);
        if (n < 0) {
            if (errno == EINTR) continue;
            return failFromErrno(errno);
        }
        p += n;
        size -= static_cast<size_t>(n);
        position += n;
    }
    return true;
}

bool SharedFile::truncate(int64_t size) {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    if (::ftruncate(fd_, size) != 0) return failFromErrno(errno);
    return true;
}

bool SharedFile::tryLock(LockKind kind) {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    const int op = (kind == LockKind::Shared ? LOCK_SH : LOCK_EX) | LOCK_NB;
    int r;
    do r = ::flock(fd_, op);
    while (r != 0 && errno == EINTR);
    if (r == 0) return true;
    return errno == EWOULDBLOCK ? fail(winerr::kAccessDenied) : failFromErrno(errno);
}

bool SharedFile::unlock() {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    return ::flock(fd_, LOCK_UN) == 0 || failFromErrno(errno);
}

bool SharedFile::close() {
    if (fd_ < 0) return true;
    const int fd = fd_;
    fd_ = -1;
    // A failed close is reported; the descriptor is gone either way.
    return ::close(fd) == 0 || failFromErrno(errno);
}

}  // namespace rt::files
