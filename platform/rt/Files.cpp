#include "platform/rt/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/rt/Folder.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/rt/WinError.h"

namespace rt::files {

// The temporary files found in each folder the session searched, those not yet looked at.
struct SaveSession::State {
    std::map<std::string, std::vector<std::string>> tempsByFolder;
};

namespace {

// A path as the system knows it; a plain name (no folder) is converted as it stands, a name "~" included.
std::string utf8(std::string_view path) { return paths::toSystem(path); }
std::string utf8Name(std::string_view name) { return cp1252::toUtf8(name); }

std::string utf8Parent(const std::string& p) {
    const size_t k = p.rfind('/');
    if (k == std::string::npos) return ".";
    return k == 0 ? "/" : p.substr(0, k);
}

bool isFolderUtf8(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::mutex gCaseBlindMutex;
std::string gCaseBlindFolder;

// The test hook's share that ignores case: a name missing in its folder is found under another case of it.
bool caseBlindStat(const std::string& u, struct stat& st) {
    std::string folder;
    {
        const std::lock_guard<std::mutex> lock(gCaseBlindMutex);
        folder = gCaseBlindFolder;
    }
    const size_t k = u.rfind('/');
    if (folder.empty() || k == std::string::npos || u.substr(0, k) != folder) return false;
    const std::string wanted = ansiUpperCase(cp1252::fromUtf8(u.substr(k + 1)));
    DIR* list = ::opendir(folder.c_str());
    if (!list) return false;
    bool found = false;
    while (const dirent* e = ::readdir(list))
        if (!found && ansiUpperCase(cp1252::fromUtf8(e->d_name)) == wanted)
            found = ::stat((folder + "/" + e->d_name).c_str(), &st) == 0;
    ::closedir(list);
    return found;
}

bool statPath(std::string_view path, struct stat& st) {
    const std::string u = utf8(path);
    if (u.empty()) return fail(winerr::kPathNotFound);
    if (::stat(u.c_str(), &st) != 0) {
        const int e = errno;
        if (e == ENOENT && caseBlindStat(u, st)) return true;
        return failForPath(e, u);
    }
    return true;
}

bool noWriteBits(mode_t mode) { return (mode & 0222) == 0; }

// lstat, for the routines that act on the name itself and never on what a link names.
bool lstatPath(std::string_view path, struct stat& st) {
    const std::string u = utf8(path);
    if (u.empty()) return fail(winerr::kPathNotFound);
    if (::lstat(u.c_str(), &st) != 0) return failForPath(errno, u);
    return true;
}

TDateTime toDateTime(const timespec& ts) {
    return fromUnixTime(ts.tv_sec, true) + static_cast<double>(ts.tv_nsec / 1000000) / 86400000.0;
}

int attributesOf(const struct stat& st, std::string_view name) {
    int a = S_ISDIR(st.st_mode) ? kAttrDirectory : kAttrArchive;
    if (noWriteBits(st.st_mode)) a |= kAttrReadOnly;
    if (!name.empty() && name[0] == '.') a |= kAttrHidden;
    return a;
}

bool writeAll(int fd, const char* p, size_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0) {
            if (errno == EINTR) continue;
            return failFromErrno(errno);
        }
        p += w;
        n -= static_cast<size_t>(w);
    }
    return true;
}

// Renames without replacing an existing target. File systems that cannot do that in one step
// get a check first (a small window, the best they allow).
int renameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Case folding of the system's name comparison: every Windows-1252 letter.
bool sameLetter(char a, char b) {
    return ansiUpperChar(static_cast<unsigned char>(a)) == ansiUpperChar(static_cast<unsigned char>(b));
}

bool globMatch(std::string_view name, std::string_view mask) {
    size_t n = 0, m = 0, starMask = std::string_view::npos, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || (mask[m] != '*' && sameLetter(mask[m], name[n])))) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask != std::string_view::npos) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') ++m;
    return m == mask.size();
}

std::mutex gRandomMutex;
std::mt19937_64 gRandom;
bool gRandomSeeded = false;

std::mutex gPollMutex;
std::function<void(std::chrono::milliseconds)> gPollWait;

std::atomic<int> gAtomicSaveFault{0};
std::atomic<int> gAtomicSaveFaultAfter{0};
std::atomic<int> gFolderSyncFault{0};

std::mutex gUnchangeableMutex;
std::set<std::pair<dev_t, ino_t>> gUnchangeable;
std::atomic<bool> gAnyUnchangeable{false};

// A temporary file older than this is no longer being written, even by another machine. Only needed
// where the file system has no locks: elsewhere the writer's lock says it.
constexpr time_t kStaleTempAge = 60 * 60;

// The part of a name that its temporary files carry: the whole name, or as much of it as keeps the temporary name
// within the 255 bytes a file system allows a name (a return's name may take nearly all of them), cut between two
// characters. Names that share that much share their temporary files' name; the lock of each save tells them apart.
std::string_view tempStem(std::string_view utf8Name) {
    constexpr size_t room = 255 - (1 + 1 + 8 + 4);  // "." stem "." 8 hex digits ".tmp"
    if (utf8Name.size() <= room) return utf8Name;
    size_t n = room;
    while (n > 0 && (static_cast<unsigned char>(utf8Name[n]) & 0xC0) == 0x80) --n;
    return utf8Name.substr(0, n);
}

// ".<name>.<8 lowercase hex digits>.tmp": the name in between, or empty when it is not one.
std::string_view tempTarget(std::string_view entry) {
    constexpr size_t tail = 1 + 8 + 4;  // ".xxxxxxxx.tmp"
    if (entry.size() < 1 + 1 + tail || entry[0] != '.' || entry.substr(entry.size() - 4) != ".tmp") return {};
    const std::string_view hex = entry.substr(entry.size() - 12, 8);
    if (entry[entry.size() - tail] != '.' ||
        !std::all_of(hex.begin(), hex.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
        return {};
    return entry.substr(1, entry.size() - 1 - tail);
}

// Removes one temporary file of a folder (held open as dir) that no save is writing any more. Every save holds
// its temporary file locked from its creation until its rename, so at the next save of the same file a lock
// that can be taken means its writer is gone (ended, or killed between the renames of a save). Otherwise, and
// on a file system without locks, the file must also be an hour old.
bool removeStaleTemp(int dir, const std::string& entry, time_t now, bool lockDecides) {
    struct stat st {};
    if (::fstatat(dir, entry.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return false;
    FileHandle h(::openat(dir, entry.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!h.isOpen()) return false;
    const bool locked = ::flock(h.fd(), LOCK_EX | LOCK_NB) == 0;
    if (!locked && errno == EWOULDBLOCK) return false;
    if (!(locked && lockDecides) && now - st.st_mtim.tv_sec < kStaleTempAge) return false;
    struct stat held {};
    if (::fstat(h.fd(), &held) != 0 || held.st_ino != st.st_ino || held.st_dev != st.st_dev) return false;
    return ::unlinkat(dir, entry.c_str(), 0) == 0;
}

// The names of the temporary files in a folder held open as dir (one search).
std::vector<std::string> tempEntries(int dir) {
    std::vector<std::string> out;
    const int self = ::openat(dir, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (self < 0) return out;
    DIR* list = ::fdopendir(self);
    if (!list) {
        ::close(self);
        return out;
    }
    while (const dirent* e = ::readdir(list))
        if (!tempTarget(e->d_name).empty()) out.emplace_back(e->d_name);
    ::closedir(list);
    return out;
}

int removeStaleTempsIn(int dir, std::string_view name) {
    const time_t now = ::time(nullptr);
    int removed = 0;
    for (const std::string& entry : tempEntries(dir))
        if ((name.empty() || tempTarget(entry) == tempStem(name)) && removeStaleTemp(dir, entry, now, !name.empty()))
            ++removed;
    return removed;
}

// The running save session of this thread.
thread_local SaveSession::State* tSession = nullptr;

// Flushes a folder opened for reading (closed afterwards); -1 fails with errno.
bool syncFolderFd(int dir);

// The stale temporary files of one target in a folder held open as dir (named folder): searched for once per
// folder within a session.
void removeStaleTempsOf(int dir, const std::string& folder, std::string_view name) {
    if (!tSession) {
        removeStaleTempsIn(dir, name);
        return;
    }
    auto [it, fresh] = tSession->tempsByFolder.try_emplace(folder);
    if (fresh) it->second = tempEntries(dir);
    const time_t now = ::time(nullptr);
    std::vector<std::string>& entries = it->second;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const std::string& entry) {
                                     if (tempTarget(entry) != tempStem(name)) return false;
                                     removeStaleTemp(dir, entry, now, true);
                                     return true;  // looked at: not again in this session
                                 }),
                  entries.end());
}

std::string hex8(uint32_t v) {
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08x", v);
    return buf;
}

// freedesktop.org trash: the Path key is percent-encoded.
std::string percentEncode(std::string_view s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Moves src into one trash folder; errno in err when it cannot.
bool trashInto(const std::string& trashDir, const std::string& src, const std::string& pathKey, int& err) {
    std::error_code ec;
    const bool fresh = !std::filesystem::exists(trashDir, ec);
    std::filesystem::create_directories(trashDir + "/files", ec);
    std::filesystem::create_directories(trashDir + "/info", ec);
    if (!isFolderUtf8(trashDir + "/files") || !isFolderUtf8(trashDir + "/info")) {
        err = ec ? ec.value() : EACCES;
        return false;
    }
    if (fresh) ::chmod(trashDir.c_str(), 0700);

    const std::string base = src.substr(src.rfind('/') + 1);
    const size_t dot = base.rfind('.');
    const bool hasExt = dot != std::string::npos && dot > 0;
    const std::string stem = hasExt ? base.substr(0, dot) : base;
    const std::string ext = hasExt ? base.substr(dot) : std::string();

    char date[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &tm);
    const std::string info = "[Trash Info]\nPath=" + percentEncode(pathKey) + "\nDeletionDate=" + date + "\n";

    for (int k = 1; k < 10000; ++k) {
        const std::string name = k == 1 ? base : stem + "." + std::to_string(k) + ext;
        const std::string infoPath = trashDir + "/info/" + name + ".trashinfo";
        const int fd = ::open(infoPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            err = errno;
            return false;
        }
        const bool written = writeAll(fd, info.data(), info.size());
        ::close(fd);
        if (!written) {
            ::unlink(infoPath.c_str());
            err = EIO;
            return false;
        }
        const int e = renameNoReplace(src, trashDir + "/files/" + name);
        if (e == 0) return true;
        ::unlink(infoPath.c_str());
        if (e == EEXIST) continue;
        err = e;
        return false;
    }
    err = EEXIST;
    return false;
}

}  // namespace

bool fileExists(std::string_view path) {
    struct stat st {};
    if (!statPath(path, st)) return false;
    if (S_ISDIR(st.st_mode)) return fail(winerr::kFileNotFound);
    return true;
}

bool directoryExists(std::string_view path) {
    struct stat st {};
    if (!statPath(path, st)) return false;
    if (!S_ISDIR(st.st_mode)) return fail(winerr::kDirectory);
    return true;
}

bool entryExists(std::string_view path) {
    const std::string u = utf8(path);
    struct stat st {};
    if (u.empty()) return fail(winerr::kPathNotFound);
    if (::lstat(u.c_str(), &st) != 0) return failForPath(errno, u);
    return true;
}

bool isRegularFile(std::string_view path) {
    const std::string u = utf8(path);
    struct stat st {};
    if (u.empty()) return fail(winerr::kPathNotFound);
    if (::lstat(u.c_str(), &st) != 0) return failForPath(errno, u);
    return S_ISREG(st.st_mode) ? true : fail(winerr::kAccessDenied);
}

int64_t fileSize(std::string_view path) {
    struct stat st {};
    if (!statPath(path, st)) return -1;
    return static_cast<int64_t>(st.st_size);
}

std::optional<TDateTime> fileAge(std::string_view path) {
    struct stat st {};
    if (!statPath(path, st)) return std::nullopt;
    return toDateTime(st.st_mtim);
}

std::optional<long long> fileAgeSeconds(std::string_view path) {
    struct stat st {};
    if (!statPath(path, st)) return std::nullopt;
    return static_cast<long long>(st.st_mtim.tv_sec);
}

bool setFileAgeSeconds(std::string_view path, long long unixSeconds) {
    const std::string u = utf8(path);
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(unixSeconds);
    times[0].tv_nsec = times[1].tv_nsec = 0;
    if (::utimensat(AT_FDCWD, u.c_str(), times, 0) != 0) return failForPath(errno, u);
    return true;
}

namespace {
std::mutex gIdentityMutex;
std::function<void(std::string_view, FileIdentity&)> gIdentityForTesting;
}  // namespace

std::optional<FileIdentity> fileIdentity(std::string_view path) {
    struct stat st {};
    if (!lstatPath(path, st)) return std::nullopt;
    // The change time, which the system sets at every write and which nobody can set back, unlike the
    // modification time that anyone who may write the file can.
    FileIdentity id{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino),
                    static_cast<int64_t>(st.st_ctim.tv_sec), static_cast<int64_t>(st.st_ctim.tv_nsec)};
    std::function<void(std::string_view, FileIdentity&)> adjust;
    {
        std::lock_guard lock(gIdentityMutex);
        adjust = gIdentityForTesting;
    }
    if (adjust) adjust(path, id);
    return id;
}

void setCaseBlindFolderForTesting(std::string_view folder) {
    const std::lock_guard<std::mutex> lock(gCaseBlindMutex);
    gCaseBlindFolder = utf8(paths::excludeTrailingSeparator(folder));
    if (folder.empty()) gCaseBlindFolder.clear();
}

void setFileIdentityForTesting(std::function<void(std::string_view path, FileIdentity& identity)> adjust) {
    std::lock_guard lock(gIdentityMutex);
    gIdentityForTesting = std::move(adjust);
}

int fileAttributes(std::string_view path) {
    struct stat st {};
    if (!statPath(path, st)) return -1;
    return attributesOf(st, paths::fileName(paths::excludeTrailingSeparator(path)));
}

bool setFileAttributes(std::string_view path, int attributes) {
    struct stat st {};
    if (!lstatPath(path, st)) return false;
    if (S_ISLNK(st.st_mode)) return fail(winerr::kAccessDenied);
    if (noWriteBits(st.st_mode) == ((attributes & kAttrReadOnly) != 0)) return true;
    return setReadOnly(path, (attributes & kAttrReadOnly) != 0);
}

bool isReadOnly(std::string_view path) {
    struct stat st {};
    return statPath(path, st) && noWriteBits(st.st_mode);
}

bool setReadOnly(std::string_view path, bool readOnly) {
    // The bits of the name itself: a link on a share may name any file of the user's.
    struct stat st {};
    if (!lstatPath(path, st)) return false;
    if (S_ISLNK(st.st_mode)) return fail(winerr::kAccessDenied);
    const mode_t mode = readOnly ? (st.st_mode & 07777 & ~mode_t(0222)) : ((st.st_mode & 07777) | S_IWUSR);
    const std::string u = utf8(path);
    if (unchangeableForTesting(AT_FDCWD, u) || ::fchmodat(AT_FDCWD, u.c_str(), mode, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == EOPNOTSUPP ? fail(winerr::kAccessDenied) : failForPath(errno, u);
    return true;
}

bool copyFile(std::string_view from, std::string_view to, bool failIfExists, Links links) {
    const std::string src = utf8(from), dst = utf8(to);
    struct stat s {};
    if (src.empty() || dst.empty()) return fail(winerr::kPathNotFound);
    const bool refuseLinks = links == Links::Refuse;
    if ((refuseLinks ? ::lstat(src.c_str(), &s) : ::stat(src.c_str(), &s)) != 0) return failForPath(errno, src);
    // Only a file's bytes are copied: a pipe would hold the copy up for ever and a device (a link to /dev/zero) fill
    // the disk, so neither is opened at all.
    if (!S_ISREG(s.st_mode)) return fail(winerr::kAccessDenied);
    struct stat d {};
    const bool existed = ::lstat(dst.c_str(), &d) == 0;
    if (existed) {
        if (d.st_dev == s.st_dev && d.st_ino == s.st_ino) return fail(winerr::kSharingViolation);
        if (failIfExists) return fail(winerr::kFileExists);
        // The target is written under its own name only: a link there may name any file of the user's.
        if (!S_ISREG(d.st_mode) || noWriteBits(d.st_mode)) return fail(winerr::kAccessDenied);
    }
    FileHandle in(::open(src.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (refuseLinks ? O_NOFOLLOW : 0)));
    if (!in.isOpen()) return errno == ELOOP && refuseLinks ? fail(winerr::kAccessDenied) : failForPath(errno, src);
    // What was opened is the file looked at, not one put under its name since.
    struct stat opened {};
    if (::fstat(in.fd(), &opened) != 0) return failFromErrno(errno);
    if (!S_ISREG(opened.st_mode) || opened.st_dev != s.st_dev || opened.st_ino != s.st_ino)
        return fail(winerr::kAccessDenied);
    s = opened;
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | (failIfExists ? O_EXCL : O_TRUNC);
    FileHandle out(::open(dst.c_str(), flags, 0666));
    if (!out.isOpen()) return errno == ELOOP ? fail(winerr::kAccessDenied) : failForPath(errno, dst);

    auto abandon = [&](int code) {
        out.close();
        ::unlink(dst.c_str());  // no half copy under the target's name
        return fail(code);
    };
    std::string buf(1 << 16, '\0');
    for (;;) {
        const ssize_t r = ::read(in.fd(), buf.data(), buf.size());
        if (r < 0) {
            if (errno == EINTR) continue;
            return abandon(winErrorFromErrno(errno));
        }
        if (r == 0) break;
        if (!out.write(std::string_view(buf.data(), static_cast<size_t>(r)))) return abandon(lastError());
    }
    const timespec times[2] = {s.st_atim, s.st_mtim};
    if (::fchmod(out.fd(), s.st_mode & 07777) != 0 || ::futimens(out.fd(), times) != 0)
        return abandon(winErrorFromErrno(errno));
    if (!out.close()) {
        const int code = lastError();
        ::unlink(dst.c_str());
        return fail(code);
    }
    return true;
}

bool renameFile(std::string_view from, std::string_view to) {
    const std::string src = utf8(from), dst = utf8(to);
    struct stat s {};
    if (src.empty() || dst.empty()) return fail(winerr::kPathNotFound);
    if (::lstat(src.c_str(), &s) != 0) return failForPath(errno, src);
    const int e = renameNoReplace(src, dst);
    if (e == 0) return true;
    if (e == EXDEV && S_ISREG(s.st_mode)) {
        if (!copyFile(from, to, true, Links::Refuse)) return false;
        if (::unlink(src.c_str()) != 0) {
            const int code = winErrorFromErrno(errno);
            ::unlink(dst.c_str());
            return fail(code);
        }
        return true;
    }
    return failForPath(e, e == ENOENT ? dst : src, winerr::kAlreadyExists);
}

bool deleteFile(std::string_view path, bool clearReadOnly) {
    const std::string u = utf8(path);
    struct stat st {};
    if (u.empty()) return fail(winerr::kPathNotFound);
    if (::lstat(u.c_str(), &st) != 0) return failForPath(errno, u);
    if (S_ISDIR(st.st_mode)) return fail(winerr::kAccessDenied);
    // unlink ignores the file's own bits (and root ignores all bits), so the refusal is ours.
    if (!S_ISLNK(st.st_mode) && noWriteBits(st.st_mode) && !clearReadOnly) return fail(winerr::kAccessDenied);
    if (unchangeableForTesting(AT_FDCWD, u) || ::unlink(u.c_str()) != 0) return failForPath(errno, u);
    return true;
}

bool deleteTree(std::string_view path) {
    const std::string u = utf8(paths::excludeTrailingSeparator(path));
    struct stat st {};
    if (u.empty() || ::lstat(u.c_str(), &st) != 0) return fail(winerr::kPathNotFound);
    if (!S_ISDIR(st.st_mode)) return fail(winerr::kDirectory);
    if (u == "/") return fail(winerr::kAccessDenied);
    std::error_code ec;
    std::filesystem::remove_all(u, ec);
    if (ec) return failFromErrno(ec.value());
    return true;
}

bool moveToTrash(std::string_view path, bool deleteWhenNoTrash) {
    const AnsiString absolute = paths::excludeTrailingSeparator(paths::absolutePath(path));
    const std::string src = utf8(absolute);
    struct stat st {};
    if (src.empty()) return fail(winerr::kPathNotFound);
    if (::lstat(src.c_str(), &st) != 0) return failForPath(errno, src);
    if (src == "/") return fail(winerr::kAccessDenied);

    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const std::string homeTrash =
        (dataHome && *dataHome ? std::string(dataHome) : folders::homeFolderUtf8() + "/.local/share") + "/Trash";
    int err = 0;
    if (trashInto(homeTrash, src, src, err)) return true;
    if (err == EXDEV) {
        // Another file system: its own trash folder at its top.
        const auto mounts = paths::currentMounts();
        const paths::MountEntry* m = paths::mountOf(mounts, src);
        if (m && m->mountPoint != "/" && src.size() > m->mountPoint.size()) {
            const std::string top = m->mountPoint;
            const std::string trash = top + "/.Trash-" + std::to_string(::getuid());
            if (trashInto(trash, src, src.substr(top.size() + 1), err)) return true;
        }
    }
    if (deleteWhenNoTrash)
        return S_ISDIR(st.st_mode) ? deleteTree(absolute) : deleteFile(absolute, true);
    return failFromErrno(err);
}

bool createDirectory(std::string_view path) {
    const AnsiString p = paths::excludeTrailingSeparator(path);
    Folder parent;
    AnsiString name;
    if (p.empty()) return fail(winerr::kPathNotFound);
    return parent.openParentOf(p, name) && parent.createFolder(name);
}

bool forceDirectories(std::string_view path) {
    const AnsiString p = paths::excludeTrailingSeparator(path);
    if (p.empty()) return fail(winerr::kPathNotFound);
    // The nearest folder that stands is taken as the system names it; the missing ones below it are made
    // each in the one above, held open, so that each is shared like the folder it is made in and none is
    // made through a link that took a name meanwhile.
    std::string_view base = p, inside;
    // The home's "~" is where the search stops, as "/" is: a home that is not there is no reason to make one.
    while (base != "/" && base != "~" && !isFolderUtf8(utf8(base))) {
        const size_t k = base.rfind('/');
        if (k == std::string_view::npos) {
            base = ".";
            inside = p;
            break;
        }
        base = k == 0 ? std::string_view("/") : base.substr(0, k);
        inside = std::string_view(p).substr(k + 1);
    }
    if (inside.empty()) return true;
    Folder made;
    return made.open(base, inside, true);
}

namespace {

void shareWithGroupOf(int fd, const struct stat& dir) {
    struct stat own {};
    if ((dir.st_mode & S_IWGRP) == 0 || ::fstat(fd, &own) != 0) return;
    // Only a member of the folder's group (or root) may give it the file; otherwise the file stays as the umask
    // made it, rather than open to the maker's own group.
    if (own.st_gid != dir.st_gid && ::fchown(fd, static_cast<uid_t>(-1), dir.st_gid) != 0) return;
    mode_t mode = own.st_mode & 07777;
    if (mode & S_IRUSR) mode |= S_IRGRP;
    if (mode & S_IWUSR) mode |= S_IWGRP;
    if (S_ISDIR(own.st_mode)) {
        if (mode & S_IXUSR) mode |= S_IXGRP;
        mode |= dir.st_mode & S_ISGID;
    }
    if (mode != (own.st_mode & 07777)) (void)::fchmod(fd, mode);
}

}  // namespace

void shareWithFolderGroup(int fd, const std::string& folder) {
    struct stat dir {};
    if (::stat(folder.c_str(), &dir) == 0) shareWithGroupOf(fd, dir);
}

void shareWithFolderGroupAt(int fd, int folderFd) {
    struct stat dir {};
    if (::fstat(folderFd, &dir) == 0) shareWithGroupOf(fd, dir);
}

namespace {

// Reads the file into a string or a byte vector of its size: one allocation, no copy. A file that grows
// while it is read is still read whole (within maxSize). Only a regular file is read: a name from a
// damaged data file may name a pipe or a device, which would block or never end (opened without
// blocking, so that a pipe cannot hold up the open itself).
template <class Container>
std::optional<Container> readInto(FileHandle f, int64_t maxSize) {
    if (!f.isOpen()) return std::nullopt;
    struct stat st {};
    if (::fstat(f.fd(), &st) != 0) {
        failFromErrno(errno);
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode)) {
        fail(winerr::kAccessDenied);
        return std::nullopt;
    }
    if (maxSize >= 0 && st.st_size > maxSize) {
        fail(winerr::kFileTooLarge);
        return std::nullopt;
    }
    Container out;
    size_t used = 0;
    out.resize(st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    for (;;) {
        // At the expected end a further read tells whether the file grew meanwhile.
        if (used == out.size()) out.resize(used + (1 << 16));
        const ssize_t r = ::read(f.fd(), out.data() + used, out.size() - used);
        if (r < 0) {
            if (errno == EINTR) continue;
            failFromErrno(errno);
            return std::nullopt;
        }
        if (r == 0) break;
        used += static_cast<size_t>(r);
        if (maxSize >= 0 && static_cast<int64_t>(used) > maxSize) {
            fail(winerr::kFileTooLarge);
            return std::nullopt;
        }
    }
    out.resize(used);
    return out;
}

// Opened for reading without blocking, so that a pipe cannot hold up the open itself.
FileHandle openForReading(std::string_view path, Links links) {
    const std::string u = utf8(path);
    FileHandle f(::open(u.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0)));
    if (!f.isOpen()) {
        if (errno == ELOOP && links == Links::Refuse) fail(winerr::kAccessDenied);
        else failForPath(errno, u);
    }
    return f;
}

}  // namespace

std::optional<std::string> readFile(std::string_view path, int64_t maxSize, Links links) {
    return readInto<std::string>(openForReading(path, links), maxSize);
}

std::optional<std::vector<uint8_t>> readFileBytes(std::string_view path, int64_t maxSize, Links links) {
    return readInto<std::vector<uint8_t>>(openForReading(path, links), maxSize);
}

std::optional<std::vector<uint8_t>> readFileBytes(const Folder& folder, std::string_view name, int64_t maxSize) {
    return readInto<std::vector<uint8_t>>(FileHandle(folder.openFile(name, O_RDONLY | O_NONBLOCK)), maxSize);
}

bool matchesMask(std::string_view name, std::string_view mask) {
    if (mask.empty() || name.empty()) return false;
    if (mask == "*" || mask == "*.*") return true;
    const bool nameHasExt = name.find('.') != std::string_view::npos;
    if (mask.size() >= 2 && mask.substr(mask.size() - 2) == ".*" && !nameHasExt)
        return globMatch(name, mask.substr(0, mask.size() - 2));
    if (mask.back() == '.') return !nameHasExt && globMatch(name, mask.substr(0, mask.size() - 1));
    return globMatch(name, mask);
}

std::vector<FoundEntry> findEntries(std::string_view folder, std::string_view mask, UnusableNames unusable) {
    std::vector<FoundEntry> out;
    const std::string dirPath = folder.empty() ? std::string(".") : utf8(folder);
    DIR* dir = ::opendir(dirPath.c_str());
    if (!dir) {
        if (errno == ENOENT || errno == ENOTDIR) fail(winerr::kPathNotFound);
        else failFromErrno(errno);
        return out;
    }
    while (const dirent* d = ::readdir(dir)) {
        const std::string_view raw = d->d_name;
        if (raw == "." || raw == "..") continue;
        bool ok = false;
        AnsiString name = cp1252::fromUtf8Nearest(raw, &ok);
        // A name the program could not open again, unless the caller lists it as such.
        if ((!ok && unusable == UnusableNames::Leave) || !matchesMask(name, mask)) continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), d->d_name, &st, 0) != 0 &&
            ::fstatat(::dirfd(dir), d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;  // gone meanwhile
        FoundEntry e;
        e.isFolder = S_ISDIR(st.st_mode);
        e.size = e.isFolder ? 0 : static_cast<int64_t>(st.st_size);
        e.time = toDateTime(st.st_mtim);
        e.seconds = st.st_mtim.tv_sec;
        e.attributes = attributesOf(st, name);
        e.name = std::move(name);
        e.usable = ok;
        e.diskName = raw;
        out.push_back(std::move(e));
    }
    ::closedir(dir);
    std::sort(out.begin(), out.end(), [](const FoundEntry& a, const FoundEntry& b) {
        const AnsiString ua = ansiUpperCase(a.name), ub = ansiUpperCase(b.name);
        if (ua != ub) return ua < ub;
        return a.name != b.name ? a.name < b.name : a.diskName < b.diskName;
    });
    if (out.empty()) fail(winerr::kFileNotFound);
    return out;
}

std::vector<FoundEntry> findEntries(std::string_view pattern) {
    const size_t k = pattern.rfind('/');
    if (k == std::string_view::npos) return findEntries(".", pattern);
    return findEntries(k == 0 ? std::string_view("/") : pattern.substr(0, k), pattern.substr(k + 1));
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

FileHandle::~FileHandle() { close(); }

bool FileHandle::write(std::string_view bytes) {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    return writeAll(fd_, bytes.data(), bytes.size());
}

bool FileHandle::sync() {
    if (fd_ < 0) return fail(winerr::kInvalidHandle);
    if (::fsync(fd_) != 0) return failFromErrno(errno);
    return true;
}

bool FileHandle::close() {
    if (fd_ < 0) return true;
    const int fd = release();
    // A network file system may report a failed write only here.
    if (::close(fd) != 0 && errno != EINTR) return failFromErrno(errno);
    return true;
}

int FileHandle::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

namespace {

// A new file under a path's name in the folder it lies in (opened as the system names it, into folder and name),
// for writing.
FileHandle createExclusiveIn(std::string_view path, Folder& folder, AnsiString& name) {
    if (path.empty()) fail(winerr::kPathNotFound);
    else if (folder.openParentOf(path, name)) return FileHandle(folder.openFile(name, O_WRONLY | O_CREAT | O_EXCL));
    return FileHandle();
}

}  // namespace

FileHandle createExclusive(std::string_view path) {
    Folder folder;
    AnsiString name;
    return createExclusiveIn(path, folder, name);
}

bool createExclusive(std::string_view path, std::string_view bytes) {
    Folder folder;
    AnsiString name;
    if (path.empty()) return fail(winerr::kPathNotFound);
    return folder.openParentOf(path, name) && createExclusive(folder, name, bytes);
}

bool createExclusive(const Folder& folder, std::string_view name, std::string_view bytes) {
    FileHandle h(folder.openFile(name, O_WRONLY | O_CREAT | O_EXCL));
    if (!h.isOpen()) return false;
    if (!h.write(bytes) || !h.close()) {
        const int code = lastError();
        folder.deleteFile(name, true);
        return fail(code);
    }
    return true;
}

bool fileLooksComplete(std::string_view path, std::chrono::milliseconds poll) {
    struct stat before {};
    if (!statPath(path, before)) return false;
    if (!S_ISREG(before.st_mode)) return fail(winerr::kAccessDenied);
    if (before.st_size == 0) return fail(winerr::kSharingViolation);
    std::function<void(std::chrono::milliseconds)> wait;
    {
        std::lock_guard lock(gPollMutex);
        wait = gPollWait;
    }
    if (wait) wait(poll);
    else std::this_thread::sleep_for(poll);
    struct stat after {};
    if (!statPath(path, after)) return false;
    const bool same = after.st_size == before.st_size && after.st_mtim.tv_sec == before.st_mtim.tv_sec &&
                      after.st_mtim.tv_nsec == before.st_mtim.tv_nsec && after.st_ino == before.st_ino;
    return same ? true : fail(winerr::kSharingViolation);
}

bool isBeingWritten(std::string_view path, std::chrono::milliseconds poll) {
    struct stat st {};
    if (!statPath(path, st)) return false;
    return !fileLooksComplete(path, poll);
}

void setPollWaitForTesting(std::function<void(std::chrono::milliseconds)> wait) {
    std::lock_guard lock(gPollMutex);
    gPollWait = std::move(wait);
}

void setRandomSeed(uint64_t seed) {
    std::lock_guard lock(gRandomMutex);
    gRandom.seed(seed);
    gRandomSeeded = true;
}

uint32_t randomNumber(uint32_t n) {
    if (n == 0) return 0;
    std::lock_guard lock(gRandomMutex);
    if (!gRandomSeeded) {
        std::random_device device;
        gRandom.seed((static_cast<uint64_t>(device()) << 32) ^ device());
        gRandomSeeded = true;
    }
    return static_cast<uint32_t>(gRandom() % n);
}

AnsiString createTempFile(std::string_view folder, std::string_view prefix, std::string_view extension) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const AnsiString path = paths::join(folder.empty() ? std::string_view(".") : folder,
                                            AnsiString(prefix) + hex8(randomNumber(0xFFFFFFFFu)) + AnsiString(extension));
        if (createExclusive(path).isOpen()) return path;
        if (lastError() != winerr::kFileExists) return {};
    }
    return {};
}

bool atomicSave(std::string_view path, std::string_view bytes) {
    AtomicFile file(path);
    file.write(bytes);
    return file.commit();
}

bool atomicSave(const Folder& folder, std::string_view name, std::string_view bytes) {
    AtomicFile file(folder, name);
    file.write(bytes);
    return file.commit();
}

std::string hiddenTempName(std::string_view utf8Name) {
    return "." + std::string(tempStem(utf8Name)) + "." + hex8(randomNumber(0xFFFFFFFFu)) + ".tmp";
}

int removeStaleTempFiles(std::string_view folder, std::string_view name) {
    Folder f;
    if (!f.open(folder)) return 0;
    return removeStaleTempsIn(f.fd(), utf8Name(name));
}

AtomicFile::AtomicFile(std::string_view path) : target_(utf8(path)) {
    Folder parent;
    AnsiString name;
    if (target_.empty() || target_.back() == '/' || !parent.openParentOf(path, name)) {
        failWith(target_.empty() || target_.back() == '/' ? winerr::kPathNotFound : lastError());
        return;
    }
    folder_ = utf8Parent(target_);
    dir_ = FileHandle(::fcntl(parent.fd(), F_DUPFD_CLOEXEC, 0));
    name_ = utf8Name(name);
    begin();
}

AtomicFile::AtomicFile(const Folder& folder, std::string_view name) : target_(utf8(folder.pathOf(name))) {
    folder_ = utf8Parent(target_);
    if (!isPlainName(name)) {
        failWith(winerr::kInvalidName);
        return;
    }
    dir_ = FileHandle(folder.isOpen() ? ::fcntl(folder.fd(), F_DUPFD_CLOEXEC, 0) : -1);
    name_ = utf8Name(name);
    begin();
}

void AtomicFile::begin() {
    if (!dir_.isOpen()) {
        failWith(winerr::kInvalidHandle);
        return;
    }
    const int dir = dir_.fd();
    struct stat st {};
    const bool exists = ::fstatat(dir, name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
    // A link is never replaced nor followed: it may name any file of the user's (or of root). Anything else
    // but a folder (a pipe left where a file should be) is replaced by the file.
    if (exists && (S_ISLNK(st.st_mode) || S_ISDIR(st.st_mode) || noWriteBits(st.st_mode))) {
        failWith(winerr::kAccessDenied);
        return;
    }
    removeStaleTempsOf(dir, folder_, name_);
    for (int attempt = 0; attempt < 100 && !file_.isOpen(); ++attempt) {
        temp_ = hiddenTempName(name_);
        file_ = FileHandle(::openat(dir, temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file_.isOpen() && errno != EEXIST) {
            const int e = errno;
            temp_.clear();
            failForPath(e, target_);
            failWith(lastError());
            return;
        }
        if (!file_.isOpen()) continue;
        // Held from here until the rename, so that the clean-up of another save leaves it alone. The
        // clean-up of another save may have taken it in the moment between the create and the lock (then
        // the lock is refused, or the file is gone once it is had): another name then.
        if (::flock(file_.fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK) break;  // a file system without locks: the age test alone guards it
            file_.close();
            continue;
        }
        struct stat own {};
        if (::fstat(file_.fd(), &own) == 0 && own.st_nlink == 0) file_.close();
    }
    if (!file_.isOpen()) {
        temp_.clear();
        failWith(winerr::kFileExists);
        return;
    }
    if (exists) {
        // The replaced file's owner (only root may give it away) and group, so that the colleagues who could
        // write the file still can.
        (void)::fchown(file_.fd(), ::geteuid() == 0 ? st.st_uid : static_cast<uid_t>(-1), st.st_gid);
        (void)::fchmod(file_.fd(), st.st_mode & 07777);
    } else {
        shareWithFolderGroupAt(file_.fd(), dir);
    }
}

AtomicFile::~AtomicFile() { abort(); }

bool AtomicFile::failWith(int code) {
    if (error_ == 0) error_ = code;
    return fail(error_);
}

bool AtomicFile::flush() {
    if (buffer_.empty()) return true;
    const bool written = file_.write(buffer_);
    buffer_.clear();
    return written ? true : failWith(lastError());
}

bool AtomicFile::write(std::string_view bytes) {
    if (done_ || prepared_) return fail(winerr::kInvalidHandle);
    if (!ok()) return fail(error_);
    buffer_.append(bytes);
    return buffer_.size() < (1u << 16) || flush();
}

bool AtomicFile::prepare() {
    if (done_) return fail(error_ ? error_ : winerr::kInvalidHandle);
    if (prepared_) return true;
    // Flushed, and kept open with its lock until the rename: the lock tells the clean-up of another save
    // that the file is still wanted. The flush reports what a network file system would report at the close.
    if (!ok() || !flush() || !file_.sync()) {
        const int code = error_ ? error_ : lastError();
        abort();
        return fail(code);
    }
    prepared_ = true;
    return true;
}

bool AtomicFile::rename() {
    if (!prepare()) return false;
    if (const int fault = gAtomicSaveFault.load(); fault != 0 && gAtomicSaveFaultAfter.fetch_sub(1) <= 0) {
        abort();
        return failWith(winErrorFromErrno(fault));
    }
    if (unchangeableForTesting(dir_.fd(), name_) ||
        ::renameat(dir_.fd(), temp_.c_str(), dir_.fd(), name_.c_str()) != 0) {
        const int code = winErrorFromErrno(errno);
        abort();
        return failWith(code);
    }
    done_ = true;
    // The data was flushed before the rename; a close that still fails makes the save doubtful.
    if (!file_.close()) return failWith(lastError());
    return true;
}

std::string AtomicFile::folder() const { return folder_; }

bool AtomicFile::flushFolder() {
    if (!dir_.isOpen()) return failWith(winerr::kInvalidHandle);
    // The folder the file was renamed in, whatever its name names by now.
    return syncFolderFd(::openat(dir_.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) ? true : failWith(lastError());
}

bool AtomicFile::commit() { return rename() && flushFolder(); }

bool syncFolder(const std::string& utf8Folder) {
    return syncFolderFd(::open(utf8Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

namespace {

bool syncFolderFd(int dir) {
    // A rename is durable only once its folder is flushed. A file system that cannot flush a folder says
    // so with EINVAL: the rename is then as durable as it can be made.
    if (dir < 0) return failFromErrno(errno);
    int synced = ::fsync(dir);
    int e = errno;
    if (const int fault = gFolderSyncFault.load()) {
        synced = -1;
        e = fault;
    }
    ::close(dir);
    if (synced != 0 && e != EINVAL) return fail(winErrorFromErrno(e));
    return true;
}

}  // namespace

SaveSession::SaveSession() {
    if (tSession) return;
    state_ = std::make_unique<State>();
    tSession = state_.get();
}

SaveSession::~SaveSession() {
    if (state_) tSession = nullptr;
}

void AtomicFile::abort() {
    if (done_) return;
    done_ = true;
    file_.close();
    if (!temp_.empty() && dir_.isOpen()) ::unlinkat(dir_.fd(), temp_.c_str(), 0);
    buffer_.clear();
}

void setAtomicSaveFaultForTesting(int errnoValue, int after) {
    gAtomicSaveFaultAfter.store(after);
    gAtomicSaveFault.store(errnoValue);
}
void setFolderSyncFaultForTesting(int errnoValue) { gFolderSyncFault.store(errnoValue); }

void setUnchangeableForTesting(std::string_view path, bool unchangeable) {
    struct stat st {};
    if (::lstat(utf8(path).c_str(), &st) != 0) return;
    const std::lock_guard<std::mutex> lock(gUnchangeableMutex);
    if (unchangeable) gUnchangeable.insert({st.st_dev, st.st_ino});
    else gUnchangeable.erase({st.st_dev, st.st_ino});
    gAnyUnchangeable.store(!gUnchangeable.empty());
}

bool unchangeableForTesting(int dir, const std::string& utf8Name) {
    if (!gAnyUnchangeable.load()) return false;
    struct stat st {};
    if (::fstatat(dir, utf8Name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
    const std::lock_guard<std::mutex> lock(gUnchangeableMutex);
    if (gUnchangeable.count({st.st_dev, st.st_ino}) == 0) return false;
    errno = EPERM;
    return true;
}

}  // namespace rt::files
