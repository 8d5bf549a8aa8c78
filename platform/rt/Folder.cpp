#include "platform/rt/Folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"

namespace rt::files {

namespace {

// The name as the system takes it, or false (123) for one that is no plain name.
bool plainUtf8(std::string_view name, std::string& out) {
    if (!isPlainName(name)) return fail(winerr::kInvalidName);
    out = cp1252::toUtf8(name);
    return true;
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
    int fd = ::open(cp1252::toUtf8(sofar).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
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
            if (::mkdirat(fd, u.c_str(), 0777) == 0) {
                // A folder this program made is shared with the group of the folder it was made in.
                const int made = ::openat(fd, u.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (made >= 0) {
                    shareWithFolderGroupAt(made, fd);
                    ::close(made);
                }
            }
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
    if (::unlinkat(fd_, cp1252::toUtf8(name).c_str(), 0) != 0)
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
    if (::fchmodat(fd_, u.c_str(), mode, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == EOPNOTSUPP ? fail(winerr::kAccessDenied) : failFromErrno(errno);
    return true;
}

bool Folder::moveFile(std::string_view name, const Folder& to, std::string_view toName) const {
    std::string from, target;
    if (fd_ < 0 || to.fd_ < 0) return fail(winerr::kInvalidHandle);
    if (!plainUtf8(name, from) || !plainUtf8(toName, target)) return false;
    if (::renameat2(fd_, from.c_str(), to.fd_, target.c_str(), RENAME_NOREPLACE) == 0) return true;
    int e = errno;
    if (e == EINVAL || e == ENOSYS) {
        // A file system that cannot refuse to replace in one step: a check first, the best it allows.
        struct stat st {};
        if (::fstatat(to.fd_, target.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) return fail(winerr::kAlreadyExists);
        if (::renameat(fd_, from.c_str(), to.fd_, target.c_str()) == 0) return true;
        e = errno;
    }
    if (e == ENOENT) return fail(winerr::kFileNotFound);
    return failFromErrno(e, winerr::kAlreadyExists);
}

int Folder::openFile(std::string_view name, int flags, unsigned mode) const {
    std::string u;
    if (fd_ < 0) return fail(winerr::kInvalidHandle), -1;
    if (!plainUtf8(name, u)) return -1;
    int fd;
    do fd = ::openat(fd_, u.c_str(), flags | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    while (fd < 0 && errno == EINTR);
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

}  // namespace rt::files
