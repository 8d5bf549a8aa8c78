#include "platform/rt/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace rt::files {

namespace {

// The name as the system takes it, or false (123) for one that is no plain name.
bool plainUtf8(std::string_view name, std::string& out) {
    if (!isPlainName(name)) return fail(winerr::kInvalidName);
    out = cp1252::toUtf8(name);
    return true;
}

// Whether the folder's group may write into it: what is made there is the group's (shareWithFolderGroupAt).
bool groupMayWrite(int dir) {
    struct stat st {};
    return ::fstat(dir, &st) == 0 && (st.st_mode & S_IWGRP) != 0;
}

int openAt(int dir, const std::string& u, int flags, unsigned mode) {
    int fd;
    do fd = ::openat(dir, u.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Renames an entry without replacing what stands under the new name; 0 or errno. A file system that cannot
// refuse to replace in one step gets a check first, the best it allows.
int renameNoReplaceAt(int fromDir, const std::string& from, int toDir, const std::string& to) {
    if (::renameat2(fromDir, from.c_str(), toDir, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat st {};
    if (::fstatat(toDir, to.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return EEXIST;
    return ::renameat(fromDir, from.c_str(), toDir, to.c_str()) == 0 ? 0 : errno;
}

// A new file under the name in the folder held open as dir; -1 and errno on failure (EEXIST when anything
// stands under the name). Made under its name in a group folder and shared a moment later, it would for that
// moment be its maker's alone (the umask's bits), and a colleague's program that found it then could not write
// it: there it is made under a hidden name, shared, and only then linked to its name, which never replaces
// what stands there.
int makeFileAt(int dir, const std::string& u, int flags, unsigned mode) {
    flags |= O_CREAT | O_EXCL;
    if (groupMayWrite(dir)) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::string temp = hiddenTempName(u);
            const int fd = openAt(dir, temp, flags, mode);
            if (fd < 0) {
                if (errno == EEXIST) continue;
                return -1;
            }
            shareWithFolderGroupAt(fd, dir);
            // A link never replaces what stands under the name.
            const int e = ::linkat(dir, temp.c_str(), dir, u.c_str(), 0) == 0 ? 0 : errno;
            ::unlinkat(dir, temp.c_str(), 0);
            if (e == 0) return fd;
            ::close(fd);
            // The clean-up of a save took the hidden name away (a folder that is gone fails at the next open).
            if (e == ENOENT) continue;
            if (e != EPERM && e != EOPNOTSUPP && e != ENOSYS) {
                errno = e;
                return -1;
            }
            break;  // a file system without hard links: made under its name after all
        }
    }
    const int fd = openAt(dir, u, flags, mode);
    if (fd >= 0) shareWithFolderGroupAt(fd, dir);
    return fd;
}

// A new folder under the name in the folder held open as dir; false and errno on failure (EEXIST when anything
// stands under the name). In a group folder it is made under a hidden name and shared as a file is, then
// renamed to its name without replacing one that another made meanwhile.
bool makeFolderAt(int dir, const std::string& u) {
    if (!groupMayWrite(dir)) return ::mkdirat(dir, u.c_str(), 0777) == 0;
    struct stat st {};
    if (::fstatat(dir, u.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    std::string temp;
    for (int attempt = 0;; ++attempt) {
        temp = hiddenTempName(u);
        if (::mkdirat(dir, temp.c_str(), 0777) == 0) break;
        if (errno != EEXIST || attempt == 99) return false;
    }
    const int fd = ::openat(dir, temp.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) {
        shareWithFolderGroupAt(fd, dir);
        ::close(fd);
    }
    int e = renameNoReplaceAt(dir, temp, dir, u);
    if (e == 0) return true;
    ::unlinkat(dir, temp.c_str(), AT_REMOVEDIR);
    if (e == ENOTEMPTY || e == ENOTDIR) e = EEXIST;  // another made it meanwhile
    errno = e;
    return false;
}

}  // namespace

bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

Folder::Folder(Folder&& other) noexcept
    : fd_(other.fd_), path_(std::move(other.path_)), failed_(std::move(other.failed_)), failedOnLink_(other.failedOnLink_) {
    other.fd_ = -1;
}

Folder& Folder::operator=(Folder&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        other.fd_ = -1;
        path_ = std::move(other.path_);
        failed_ = std::move(other.failed_);
        failedOnLink_ = other.failedOnLink_;
    }
    return *this;
}

Folder::~Folder() { close(); }

void Folder::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool Folder::open(std::string_view base, std::string_view inside, bool create) {
    close();
    failed_.clear();
    failedOnLink_ = false;
    AnsiString sofar(base.empty() ? std::string_view(".") : base);
    while (sofar.size() > 1 && sofar.back() == '/') sofar.pop_back();
    path_ = sofar == "/" ? sofar : sofar + "/";
    // The base as the system names it: the folder that was chosen, links and all.
    int fd = ::open(paths::toSystem(sofar).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        failed_ = sofar;
        return errno == ENOENT || errno == ENOTDIR ? fail(winerr::kPathNotFound) : failFromErrno(errno);
    }
    size_t k = 0;
    while (k < inside.size()) {
        const size_t end = std::min(inside.find('/', k), inside.size());
        const std::string_view part = inside.substr(k, end - k);
        k = end + 1;
        if (part.empty()) continue;
        path_ += AnsiString(part) + "/";
        std::string u;
        if (!plainUtf8(part, u)) {
            failed_ = path_.substr(0, path_.size() - 1);
            ::close(fd);
            return false;
        }
        constexpr int kFlags = O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int next = ::openat(fd, u.c_str(), kFlags);
        if (next < 0 && errno == ENOENT && create) {
            makeFolderAt(fd, u);  // here, or by another meanwhile: the open decides
            next = ::openat(fd, u.c_str(), kFlags);
        }
        int error = errno;
        struct stat st {};
        // What stands there decides the error: a link (whatever it names), something else, or nothing.
        if (next >= 0 && (::fstat(next, &st) != 0 || !S_ISDIR(st.st_mode))) {
            ::close(next);
            next = -1;
            error = ENOTDIR;
        }
        if (next < 0) {
            failed_ = path_.substr(0, path_.size() - 1);
            failedOnLink_ = ::fstatat(fd, u.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
            ::close(fd);
            if (failedOnLink_ || error == ENOTDIR || error == ELOOP) return fail(winerr::kAccessDenied);
            return error == ENOENT ? fail(winerr::kPathNotFound) : failFromErrno(error);
        }
        ::close(fd);
        fd = next;
    }
    fd_ = fd;
    return true;
}

bool Folder::openParentOf(std::string_view path, AnsiString& name) {
    const size_t k = path.rfind('/');
    name = AnsiString(k == std::string_view::npos ? path : path.substr(k + 1));
    const std::string_view folder = k == std::string_view::npos ? std::string_view(".")
                                    : k == 0                    ? std::string_view("/")
                                                                : path.substr(0, k);
    if (name.empty()) {
        close();
        return fail(winerr::kPathNotFound);
    }
    return open(folder);
}

std::optional<EntryInfo> Folder::info(std::string_view name) const {
    std::string u;
    if (fd_ < 0) return fail(winerr::kInvalidHandle), std::nullopt;
    if (!plainUtf8(name, u)) return std::nullopt;
    struct stat st {};
    if (::fstatat(fd_, u.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        errno == ENOENT ? fail(winerr::kFileNotFound) : failFromErrno(errno);
        return std::nullopt;
    }
    EntryInfo e;
    e.isRegular = S_ISREG(st.st_mode);
    e.isFolder = S_ISDIR(st.st_mode);
    e.isLink = S_ISLNK(st.st_mode);
    e.readOnly = !e.isLink && (st.st_mode & 0222) == 0;
    e.size = static_cast<int64_t>(st.st_size);
    e.seconds = static_cast<long long>(st.st_mtim.tv_sec);
    return e;
}

bool Folder::isRegularFile(std::string_view name) const {
    const auto e = info(name);
    if (!e) return false;
    return e->isRegular ? true : fail(winerr::kAccessDenied);
}

bool Folder::deleteFile(std::string_view name, bool clearReadOnly) const {
    const auto e = info(name);
    if (!e) return false;
    if (e->isFolder) return fail(winerr::kAccessDenied);
    // unlink ignores the file's own bits (and root ignores all bits), so the refusal is ours.
    if (e->readOnly && !clearReadOnly) return fail(winerr::kAccessDenied);
    const std::string u = cp1252::toUtf8(name);
    if (unchangeableForTesting(fd_, u) || ::unlinkat(fd_, u.c_str(), 0) != 0)
        return errno == ENOENT ? fail(winerr::kFileNotFound) : failFromErrno(errno);
    return true;
}

bool Folder::setReadOnly(std::string_view name, bool readOnly) const {
    const auto e = info(name);
    if (!e) return false;
    if (e->isLink) return fail(winerr::kAccessDenied);
    struct stat st {};
    const std::string u = cp1252::toUtf8(name);
    if (::fstatat(fd_, u.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return failFromErrno(errno);
    const mode_t mode = readOnly ? (st.st_mode & 07777 & ~mode_t(0222)) : ((st.st_mode & 07777) | S_IWUSR);
    if (unchangeableForTesting(fd_, u) || ::fchmodat(fd_, u.c_str(), mode, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == EOPNOTSUPP ? fail(winerr::kAccessDenied) : failFromErrno(errno);
    return true;
}

bool Folder::makeWritable(std::string_view name) const {
    const auto e = info(name);
    if (!e) return false;
    if (e->isLink || !e->isRegular) return fail(winerr::kAccessDenied);
    if (!e->readOnly) return true;
    const std::string u = cp1252::toUtf8(name);
    struct stat st {};
    if (::fstatat(fd_, u.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return failFromErrno(errno);
    if (!unchangeableForTesting(fd_, u) &&
        ::fchmodat(fd_, u.c_str(), (st.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0)
        return true;
    if (errno != EPERM) return errno == EOPNOTSUPP ? fail(winerr::kAccessDenied) : failFromErrno(errno);
    // Not ours to change: its bytes under a hidden name of our own, shared as a new file is, and renamed into its
    // place, which the folder lets every member of its group do.
    FileHandle from(openAt(fd_, u, O_RDONLY, 0));
    if (!from.isOpen()) return failFromErrno(errno);
    const std::string temp = hiddenTempName(u);
    FileHandle to(makeFileAt(fd_, temp, O_WRONLY, 0666));
    if (!to.isOpen()) return failFromErrno(errno);
    // A copy that fails leaves no hidden file behind, and the error that stopped it stands.
    const auto abandon = [&] {
        const int code = lastError();
        to.close();
        ::unlinkat(fd_, temp.c_str(), 0);
        return fail(code);
    };
    std::string buffer(1 << 16, '\0');
    for (;;) {
        const ssize_t n = ::read(from.fd(), buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            failFromErrno(errno);
            return abandon();
        }
        if (n == 0) break;
        if (!to.write(std::string_view(buffer.data(), static_cast<size_t>(n)))) return abandon();
    }
    if (!to.sync() || !to.close()) return abandon();
    if (unchangeableForTesting(fd_, u) || ::renameat(fd_, temp.c_str(), fd_, u.c_str()) != 0) {
        failFromErrno(errno);
        return abandon();
    }
    return true;
}

bool Folder::createFolder(std::string_view name) const {
    std::string u;
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    if (!plainUtf8(name, u)) return false;
    if (makeFolderAt(fd_, u)) return true;
    return errno == ENOENT ? fail(winerr::kPathNotFound) : failFromErrno(errno, winerr::kAlreadyExists);
}

bool Folder::moveFile(std::string_view name, const Folder& to, std::string_view toName) const {
    std::string from, target;
    if (fd_ < 0 || to.fd_ < 0) return fail(winerr::kInvalidHandle);
    if (!plainUtf8(name, from) || !plainUtf8(toName, target)) return false;
    const int e = renameNoReplaceAt(fd_, from, to.fd_, target);
    if (e == 0) return true;
    if (e == ENOENT) return fail(winerr::kFileNotFound);
    return failFromErrno(e, winerr::kAlreadyExists);
}

int Folder::openFile(std::string_view name, int flags, unsigned mode) const {
    std::string u;
    if (fd_ < 0) return fail(winerr::kInvalidHandle), -1;
    if (!plainUtf8(name, u)) return -1;
    int fd = -1;
    if ((flags & O_CREAT) == 0) {
        fd = openAt(fd_, u, flags, mode);
    } else if ((flags & O_EXCL) != 0) {
        fd = makeFileAt(fd_, u, flags, mode);
    } else {
        // The file that stands there, or a new one; one that comes or goes between the two tries again.
        for (int attempt = 0; attempt < 10; ++attempt) {
            fd = openAt(fd_, u, flags & ~O_CREAT, mode);
            if (fd >= 0 || errno != ENOENT) break;
            fd = makeFileAt(fd_, u, flags, mode);
            if (fd >= 0 || errno != EEXIST) break;
        }
    }
    if (fd < 0) {
        if (errno == ELOOP) fail(winerr::kAccessDenied);
        else if (errno == ENOENT) fail(winerr::kFileNotFound);
        else failFromErrno(errno);
    }
    return fd;
}

int Folder::openSelf() const {
    if (fd_ < 0) return fail(winerr::kInvalidHandle), -1;
    const int fd = ::openat(fd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) failFromErrno(errno);
    return fd;
}

namespace {

std::atomic<bool> gHeldMountsDetached{false};

// The id of the mount a descriptor was opened on, or nothing when the system cannot say.
std::optional<uint64_t> mountIdOf(int fd) {
#ifdef STATX_MNT_ID
    struct statx sx {};
    if (::statx(fd, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_MNT_ID, &sx) == 0 &&
        (sx.stx_mask & STATX_MNT_ID) != 0)
        return static_cast<uint64_t>(sx.stx_mnt_id);
#endif
    // Older kernels say it in the descriptor's information.
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
    for (std::string line; std::getline(info, line);)
        if (line.rfind("mnt_id:", 0) == 0) return std::strtoull(line.c_str() + 7, nullptr, 10);
    return std::nullopt;
}

// Whether the mount a descriptor was opened on still stands in this process's mounts: an unmounted one (lazily,
// while the descriptor keeps it busy) is gone from the list. False when that cannot be told.
bool mountStillAttached(int fd) {
    if (gHeldMountsDetached.load()) return false;
    const std::optional<uint64_t> id = mountIdOf(fd);
    if (!id) return false;
    const std::vector<paths::MountEntry> mounts = paths::currentMounts();
    return std::any_of(mounts.begin(), mounts.end(), [&](const paths::MountEntry& m) { return m.mountId == *id; });
}

}  // namespace

bool sameFolderSeen(const FolderSight& seen) {
    if (!seen.there || seen.there->inode != seen.heldInode) return false;
    if (seen.there->device == seen.heldDevice) return true;
    // The same inode under another device: a share mounted again only when the mount of the folder held is gone;
    // while it stands, what the name reaches is mounted over it (an overlay reports the inodes below it).
    if (seen.heldMountAttached) return false;
    return seen.witnessHeld != 0 && seen.witnessThere == seen.witnessHeld;
}

void setHeldMountsDetachedForTesting(bool detached) { gHeldMountsDetached.store(detached); }

FolderSight Folder::sightOf(std::string_view path, std::string_view witness) const {
    FolderSight seen;
    struct stat held {};
    if (fd_ < 0 || ::fstat(fd_, &held) != 0) return seen;
    AnsiString folder(path.empty() ? std::string_view(".") : path);
    if (folder.back() != '/') folder += '/';
    seen.heldDevice = static_cast<uint64_t>(held.st_dev);
    seen.heldInode = static_cast<uint64_t>(held.st_ino);
    // "." after the name, so that a link in the folder's place is followed to the folder it names.
    seen.there = fileIdentity(folder + ".");
    if (seen.there && seen.there->inode == seen.heldInode && seen.there->device != seen.heldDevice) {
        seen.heldMountAttached = mountStillAttached(fd_);
        std::string u;
        struct stat own {};
        if (plainUtf8(witness, u) && ::fstatat(fd_, u.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(own.st_mode)) {
            seen.witnessHeld = static_cast<uint64_t>(own.st_ino);
            if (const std::optional<FileIdentity> through = fileIdentity(folder + AnsiString(witness)))
                seen.witnessThere = through->inode;
        }
    }
    return seen;
}

bool Folder::isAt(std::string_view path, std::string_view witness) const {
    return sameFolderSeen(sightOf(path, witness));
}

bool Folder::holdAt(std::string_view path, std::string_view witness) {
    const FolderSight seen = sightOf(path, witness);
    if (!sameFolderSeen(seen)) return false;
    if (seen.there->device == seen.heldDevice) return true;
    // The share mounted again: opened anew where the name leads, and taken only when that is the folder held and
    // its witness the very file, seen through the descriptors themselves.
    Folder there;
    std::string u;
    struct stat folder {}, own {};
    if (!there.open(path) || ::fstat(there.fd_, &folder) != 0 ||
        static_cast<uint64_t>(folder.st_ino) != seen.heldInode || !plainUtf8(witness, u) ||
        ::fstatat(there.fd_, u.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(own.st_mode) ||
        static_cast<uint64_t>(own.st_ino) != seen.witnessHeld)
        return false;
    there.path_ = path_;
    *this = std::move(there);
    return true;
}

}  // namespace rt::files
