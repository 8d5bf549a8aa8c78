/*
 * Reads, inspects and replaces whole files through POSIX calls, reporting failure as false with
 * errno set. A save resolves links to the real target, checks that target and its folder, writes a
 * temporary file beside it and renames that into place. Because cleanup calls can change errno,
 * the first error is stored before them and restored afterwards.
 */
#include "platform/rt/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace rt::detail {
namespace {

int64_t nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

// write() may accept fewer bytes than offered, so the loop continues from the count already done.
// A signal arriving before anything was written gives EINTR and is simply retried.
bool writeAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The file that a write must replace: a symbolic link is followed so that the link stays a link.
std::string writeTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char buf[PATH_MAX];
    // realpath resolves a whole chain of links, but fails when the final target does not exist;
    // only then is the link read by hand, one level deep.
    if (::realpath(path.c_str(), buf) != nullptr) return buf;
    // A dangling link: write where it points.
    const ssize_t n = ::readlink(path.c_str(), buf, sizeof buf - 1);
    if (n <= 0) return path;
    std::string link(buf, static_cast<size_t>(n));
    if (link.front() == '/') return link;
    // A relative link counts from the folder that holds the link, not from the working directory:
    // /data/a pointing to b gives /data/b.
    const std::string folder = folderOf(path);
    return folder.empty() ? link : (folder == "/" ? folder : folder + "/") + link;
}

}  // namespace

FileStamp statFile(const std::string& path) {
    FileStamp s;
    struct stat st {};
    // stat follows links, so the stamp describes the file behind one. A failure leaves the
    // defaults, with exists false and all numbers zero.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.readOnly = (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    s.device = st.st_dev;
    s.inode = st.st_ino;
    s.size = st.st_size;
    s.modifiedNs = nanoseconds(st.st_mtim);
    s.changedNs = nanoseconds(st.st_ctim);
    return s;
}

bool readFileBytes(const std::string& path, std::string& out) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        errno = err;
        return false;
    }
    // The size is only a hint that saves reallocations. The loop reads until read() returns 0, so
    // a file that grows or shrinks meanwhile still ends at its actual end.
    out.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            // A partial read is discarded, so the caller gets either the whole content or an empty
            // string.
            out.clear();
            errno = err;
            return false;
        }
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

bool saveFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) {
        errno = ENOENT;
        return false;
    }
    const std::string target = writeTarget(path);
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed) {
        if (S_ISDIR(old.st_mode)) {
            errno = EISDIR;
            return false;
        }
        // Renaming needs write permission on the folder, not on the file, so without this test a
        // read-only file would be replaced without any error.
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            errno = EACCES;
            return false;
        }
    }
    std::string folder = folderOf(target);
    if (folder.empty()) folder = ".";
    if (!isFolder(folder)) {
        errno = ENOENT;
        return false;
    }
    const size_t slash = target.find_last_of('/');
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);

    // O_EXCL with a random name rather than mkstemp: a new file then gets the usual umask bits.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string temp;
    int fd = -1;
    // Only a name collision (EEXIST) leads to another attempt. Other errors, such as a folder
    // without write permission, would return with each name and end the save at once.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        // The temporary file shares the target's folder because rename cannot cross file systems.
        // For the root the folder is dropped, so the path starts with one slash: "/.name.123.tmp".
        temp = (folder == "/" ? std::string() : folder) + "/." + base + "." + std::to_string(random() % 100000000) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    if (existed) {
        (void)::fchmod(fd, old.st_mode & 07777);
        (void)!::fchown(fd, old.st_uid, old.st_gid);
    }
    // The data is flushed before the rename; otherwise a crash could leave the new name pointing
    // at content that never reached the disk.
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    // close can report a delayed write error, so it counts as a failed save, but it does not
    // replace an earlier error.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        errno = err;
        return false;
    }
    // Make the rename itself durable; a failure here does not undo the save.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)::fsync(dir);
        ::close(dir);
    }
    return true;
}

int windowsErrorCode(int err) {
    switch (err) {
        case 0: return 0;
        case ENOENT: return 2;
        case ENOTDIR: case ENAMETOOLONG: case ELOOP: return 3;
        case EACCES: case EPERM: case EROFS: case EISDIR: case ETXTBSY: return 5;
        case EBUSY: return 32;
        case EEXIST: return 80;
        case ENOSPC: case EDQUOT: return 112;
        case EMFILE: case ENFILE: return 4;
        case EINVAL: return 87;
        default: return 31;  // a device is not functioning: the general failure
    }
}

// Splits at the last slash: "a/b/c" gives "a/b", "/c" gives "/" and "c" gives an empty string,
// which the save turns into ".".
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {};
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace rt::detail
