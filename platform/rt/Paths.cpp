/*
 * Translates paths between the program's Windows-1252 form and the system's UTF-8, edits them as
 * plain text, and answers questions about the mounts they lie on. Questions about a path's drive
 * or access make it absolute and normal first, then convert it with toSystem, where "~" turns into
 * the home folder. The mount table comes from currentMounts, which keeps one parsed copy for the
 * process behind a mutex; mountOf then picks the entry that covers a path. The text helpers touch
 * neither the disk nor that table, apart from absolutePath, which may need the current folder.
 */
#include "platform/rt/Paths.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>

#include "platform/rt/SpecialFolders.h"
#include "platform/rt/WinError.h"

namespace rt::paths {
namespace {

std::string utf8(std::string_view ansi) { return toSystem(ansi); }

constexpr std::string_view kHome = "~";

// The home folder as $HOME names it, without a trailing "/".
std::string homeUtf8() {
    // A home of "/" must keep its only character; "/home/x//" becomes "/home/x".
    std::string home = folders::homeFolderUtf8();
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    return home;
}

// The home folder as $HOME names it and as the system resolves it (links followed).
std::vector<std::string> homeForms() {
    const std::string home = homeUtf8();
    std::vector<std::string> forms{home};
    std::error_code ec;
    const std::string real = std::filesystem::weakly_canonical(home, ec).string();
    // The $HOME spelling stays first, so fromSystem tries it before the resolved one.
    if (!ec && !real.empty() && real != home) forms.push_back(real);
    return forms;
}

// The match has to end at a separator: "/mnt/a" covers "/mnt/a" and "/mnt/a/x" but not "/mnt/ab".
// The root is handled apart because its own "/" is already the separator. Any other folder must
// come without a trailing "/".
bool startsWithFolder(std::string_view path, std::string_view folder) {
    if (folder == "/") return !path.empty() && path[0] == '/';
    return path.substr(0, folder.size()) == folder &&
           (path.size() == folder.size() || path[folder.size()] == '/');
}

// The kernel writes blanks, tabs, newlines and backslashes in mountinfo as \ooo.
std::string unescapeMountField(std::string_view s) {
    // The first digit stops at 3 so that the value fits a byte: \377 is 255.
    auto octal = [&](size_t k, char top) { return k < s.size() && s[k] >= '0' && s[k] <= top; };
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && octal(i + 1, '3') && octal(i + 2, '7') && octal(i + 3, '7')) {
            // For \040 this gives 0 * 64 + 4 * 8 + 0 = 32, a blank. A backslash without three
            // fitting digits is copied unchanged.
            out += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Types are compared whole, so a "fuse." form needs an entry of its own beside the bare name.
constexpr std::string_view kNetworkTypes[] = {
    "nfs", "nfs4", "cifs", "smb", "smb2", "smb3", "smbfs", "ncpfs", "9p", "afs", "ceph",
    "glusterfs", "davfs", "sshfs", "fuse.sshfs", "fuse.glusterfs", "fuse.davfs2", "fuse.rclone",
};

// Kernel and pseudo file systems nobody browses for files.
constexpr std::string_view kPseudoTypes[] = {
    "proc", "sysfs", "devtmpfs", "devpts", "cgroup", "cgroup2", "mqueue", "securityfs", "debugfs",
    "tracefs", "pstore", "bpf", "autofs", "hugetlbfs", "configfs", "fusectl", "binfmt_misc",
    "efivarfs", "nsfs", "rpc_pipefs", "selinuxfs", "ramfs", "squashfs" /* snap images */, "nfsd", "fuse.portal",
    "fuse.gvfsd-fuse",
};

// browsableDrives hides these folders and what lies below them, then makes an exception for mounts
// under /run/media.
constexpr std::string_view kHiddenRoots[] = {"/proc", "/sys", "/dev", "/run"};

template <size_t N>
bool inList(std::string_view s, const std::string_view (&list)[N]) {
    return std::find(std::begin(list), std::end(list), s) != std::end(list);
}

}  // namespace

bool isHomeRelative(std::string_view path) {
    // "~" and "~/x" qualify, while "~x" is an ordinary relative name.
    return path.starts_with(kHome) && (path.size() == kHome.size() || path[kHome.size()] == kSeparator);
}

std::string toSystem(std::string_view path) {
    if (!isHomeRelative(path)) return cp1252::toUtf8(path);
    const std::string home = homeUtf8();
    const std::string rest = cp1252::toUtf8(path.substr(kHome.size()));
    // With the home at "/", "~/x" must become "/x" and not "//x", yet a bare "~" still has to give
    // "/".
    return home == "/" && !rest.empty() ? rest : home + rest;
}

// When neither spelling of the home helps, the result is the plain conversion and ok is false;
// that text does not name the file reliably.
AnsiString fromSystem(std::string_view utf8Path, bool* ok) {
    bool whole = false;
    AnsiString plain = cp1252::fromUtf8(utf8Path, &whole);
    // Only a path that cannot be named otherwise is named from the home's "~": every other keeps its full name, as
    // the settings of an office name their folders.
    for (const std::string& home : whole ? std::vector<std::string>() : homeForms()) {
        if (whole) break;
        // Cutting a home of "/" off "/x" would leave "~x", which isHomeRelative does not accept.
        if (home == "/" || !startsWithFolder(utf8Path, home)) continue;
        bool below = false;
        // What remains after the home is empty or begins with "/", so the result is "~" or
        // "~/...". A character without a Windows-1252 form further down still fails.
        AnsiString named = AnsiString(kHome) + cp1252::fromUtf8(utf8Path.substr(home.size()), &below);
        if (!below) continue;
        plain = std::move(named);
        whole = true;
    }
    if (ok) *ok = whole;
    return plain;
}

bool isAbsolute(std::string_view path) { return !path.empty() && (path[0] == kSeparator || isHomeRelative(path)); }

// Keeps a stack of parts and lets ".." pop the last one: "/a/./b/../c/" becomes "/a/c/". The parts
// are views into path, which must outlive the loop.
AnsiString normalize(std::string_view path) {
    if (path.empty()) return {};
    // The home's "~" is the root of what follows it.
    if (isHomeRelative(path)) {
        // Treating the rest as a path from the root stops ".." from climbing out of the home:
        // "~/../x" is read as "//../x", comes back as "/x" and gives "~/x".
        const AnsiString below = normalize("/" + AnsiString(path.substr(kHome.size())));
        return below == "/" ? AnsiString(kHome) + (path.back() == kSeparator ? "/" : "") : AnsiString(kHome) + below;
    }
    const bool absolute = isAbsolute(path);
    const bool trailing = path.back() == kSeparator && path.size() > 1;
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i <= path.size()) {
        size_t j = path.find(kSeparator, i);
        if (j == std::string_view::npos) j = path.size();
        const std::string_view part = path.substr(i, j - i);
        if (part.empty() || part == ".") {
            // nothing
        } else if (part == "..") {
            // A ".." already on the stack is not popped, so "../../a" keeps both.
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (!absolute) parts.push_back(part);  // above the root is the root
        } else {
            parts.push_back(part);
        }
        i = j + 1;
    }
    AnsiString out = absolute ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) out += kSeparator;
        out += parts[k];
    }
    // Only a relative path can end up empty here: "a/.." gives ".", and so does "a/../", without
    // its trailing separator.
    if (out.empty()) return ".";
    if (trailing && out.back() != kSeparator) out += kSeparator;
    return out;
}

AnsiString absolutePath(std::string_view path) {
    if (path.empty()) return {};
    // A path from the root or the home is handled without asking for the current folder, so it
    // works even when that folder has no usable name.
    if (isAbsolute(path)) return normalize(path);
    const AnsiString cwd = folders::currentFolder();
    if (cwd.empty()) {
        fail(winerr::kPathNotFound);  // the current folder has no Windows-1252 name
        return {};
    }
    return normalize(join(cwd, path));
}

AnsiString join(std::string_view folder, std::string_view name) {
    // A name "~" is a file of the folder, not the home.
    if (folder.empty() || (!name.empty() && name[0] == kSeparator)) return AnsiString(name);
    return includeTrailingSeparator(folder) + AnsiString(name);
}

AnsiString parentWithSeparator(std::string_view path) {
    const size_t k = path.rfind(kSeparator);
    return k == std::string_view::npos ? AnsiString() : AnsiString(path.substr(0, k + 1));
}

// A trailing separator counts as the last one: "/a/b/" gives "/a/b", not "/a".
AnsiString parent(std::string_view path) {
    const size_t k = path.rfind(kSeparator);
    if (k == std::string_view::npos) return {};
    if (k == 0) return "/";
    return AnsiString(path.substr(0, k));
}

AnsiString fileName(std::string_view path) {
    const size_t k = path.rfind(kSeparator);
    return AnsiString(k == std::string_view::npos ? path : path.substr(k + 1));
}

AnsiString extension(std::string_view path) {
    const size_t dot = path.rfind('.');
    const size_t sep = path.rfind(kSeparator);
    // A dot before the last separator belongs to a folder, so "/a.d/b" has no extension. A name
    // that begins with its only dot, such as ".profile", counts as extension entirely.
    if (dot == std::string_view::npos || (sep != std::string_view::npos && dot < sep)) return {};
    return AnsiString(path.substr(dot));
}

AnsiString changeExtension(std::string_view path, std::string_view ext) {
    const size_t oldLength = extension(path).size();
    // Only the last extension goes: "/a/b.tar.gz" with ".zip" gives "/a/b.tar.zip". An empty ext
    // just removes it.
    return AnsiString(path.substr(0, path.size() - oldLength)) + AnsiString(ext);
}

AnsiString includeTrailingSeparator(std::string_view path) {
    if (path.empty() || path.back() == kSeparator) return AnsiString(path);
    return AnsiString(path) + kSeparator;
}

AnsiString excludeTrailingSeparator(std::string_view path) {
    if (path.size() > 1 && path.back() == kSeparator) path.remove_suffix(1);
    return AnsiString(path);
}

bool sameFolder(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty()) return false;
    auto resolved = [](std::string_view p) {
        const std::string u = utf8(excludeTrailingSeparator(absolutePath(p)));
        std::error_code ec;
        // weakly_canonical follows links in the part that exists and treats the rest as text, so
        // folders not made yet can be compared too. On an error the unresolved path is compared
        // instead.
        std::filesystem::path r = std::filesystem::weakly_canonical(u, ec);
        std::string s = ec ? u : r.string();
        if (s.size() > 1 && s.back() == '/') s.pop_back();
        return s;
    };
    return resolved(a) == resolved(b);
}

std::vector<MountEntry> parseMountInfo(std::string_view text) {
    std::vector<MountEntry> out;
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        // id parent major:minor root mount-point options [optional...] - type source super-options
        const auto dash = std::find(f.begin(), f.end(), "-");
        // The number of optional fields varies, so type and source are found from the "-". In "36
        // 35 98:0 / /mnt/a rw - nfs4 srv:/x rw" it has index 6, the lowest possible. Lines that do
        // not fit are skipped.
        if (f.size() < 5 || dash == f.end() || dash - f.begin() < 6 || f.end() - dash < 3) continue;
        // Escapes are undone only after the split; earlier, a blank in a mount point would cut the
        // field in two.
        out.push_back({unescapeMountField(f[4]), unescapeMountField(*(dash + 1)), unescapeMountField(*(dash + 2)),
                       std::strtoull(f[0].c_str(), nullptr, 10)});
    }
    return out;
}

std::vector<MountEntry> currentMounts() {
    // Paths are compared many times in one save, each time asking for the table, which changes only on a
    // mount or unmount. The kernel reports those on the open file as a priority event, so the table is
    // read again only then.
    static std::mutex lock;
    static int fd = -1;
    static pid_t eigenaar = 0;
    static bool gelezen = false;
    static std::vector<MountEntry> tabel;
    const std::lock_guard<std::mutex> guard(lock);
    // A forked child has the parent's open file, whose change event is one for both: a child that looked first
    // would leave the parent a stale table. A child opens its own (and may live in another mount namespace).
    if (fd >= 0 && eigenaar != ::getpid()) {
        ::close(fd);
        fd = -1;
        gelezen = false;
    }
    if (fd < 0) {
        fd = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
        eigenaar = ::getpid();
    }
    // The descriptor stays -1, so the next call tries to open the table again.
    if (fd < 0) return {};
    pollfd p{fd, POLLPRI, 0};
    // A timeout of 0 only looks and does not wait. Looking before reading means that a mount made
    // during the read is still reported to the next call.
    const bool gewijzigd = ::poll(&p, 1, 0) > 0 && (p.revents & (POLLPRI | POLLERR)) != 0;
    if (gelezen && !gewijzigd) return tabel;
    std::string text;
    char buffer[1 << 14];
    // The descriptor stays at the end of the previous read, where another read would return
    // nothing.
    bool ok = ::lseek(fd, 0, SEEK_SET) == 0;
    for (ssize_t n; ok && (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    if (!ok) {
        // Read afresh next time.
        ::close(fd);
        fd = -1;
        gelezen = false;
        return {};
    }
    tabel = parseMountInfo(text);
    gelezen = true;
    return tabel;
}

bool isNetworkFileSystem(std::string_view fsType) { return inList(fsType, kNetworkTypes); }

// The result points into mounts, so the caller must keep that vector alive and unchanged. Links
// are not resolved here: the path is matched as it is spelled.
const MountEntry* mountOf(const std::vector<MountEntry>& mounts, std::string_view path) {
    const MountEntry* best = nullptr;
    for (const auto& m : mounts)
        if (startsWithFolder(path, m.mountPoint) && (!best || m.mountPoint.size() >= best->mountPoint.size()))
            best = &m;
    return best;
}

DriveKind driveKind(std::string_view path) {
    if (path.empty()) return DriveKind::NotReachable;
    const std::string u = utf8(absolutePath(path));
    struct stat st {};
    if (::stat(u.c_str(), &st) != 0) {
        failForPath(errno, u);
        return DriveKind::NotReachable;
    }
    std::error_code ec;
    // A link on a local disk may lead to a network mount, so the resolved target decides.
    const std::filesystem::path real = std::filesystem::canonical(u, ec);
    const auto mounts = currentMounts();
    if (const MountEntry* m = mountOf(mounts, ec ? u : real.string()))
        return isNetworkFileSystem(m->fsType) ? DriveKind::Network : DriveKind::Fixed;
    // Without /proc: ask the file system for its magic number.
    struct statfs fs {};
    if (::statfs(u.c_str(), &fs) == 0) {
        switch (static_cast<unsigned long>(fs.f_type)) {
            case 0x6969UL:      // NFS
            case 0x517BUL:      // SMB
            case 0xFF534D42UL:  // CIFS
            case 0xFE534D42UL:  // SMB2
            case 0x01021997UL:  // 9P
                return DriveKind::Network;
            default:
                break;
        }
    }
    // Whatever is not recognised as a network file system counts as Fixed, also when statfs fails.
    return DriveKind::Fixed;
}

bool isReachable(std::string_view path) {
    if (path.empty()) return fail(winerr::kPathNotFound);
    const std::string u = utf8(absolutePath(path));
    const auto mounts = currentMounts();
    // The mount is chosen by the path's spelling, without following links as driveKind does. Only
    // the mount point is then asked, so a missing file on a working mount still counts as
    // reachable.
    const MountEntry* m = mountOf(mounts, u);
    const std::string root = m ? m->mountPoint : std::string("/");
    struct stat st {};
    if (::stat(root.c_str(), &st) != 0) return failFromErrno(errno);
    return true;
}

bool canEnterFolder(std::string_view path) {
    if (path.empty()) return fail(winerr::kPathNotFound);
    const std::string u = utf8(absolutePath(path));
    struct stat st {};
    if (::stat(u.c_str(), &st) != 0) return failFromErrno(errno);
    if (!S_ISDIR(st.st_mode)) return fail(winerr::kPathNotFound);
    // X_OK on a folder is the right to pass through it; listing its contents can still be refused.
    if (::access(u.c_str(), X_OK) != 0) return failFromErrno(errno);
    return true;
}

std::vector<AnsiString> browsableDrives(const std::vector<MountEntry>& mounts) {
    std::vector<AnsiString> out;
    for (const auto& m : mounts) {
        if (m.mountPoint.empty() || m.mountPoint[0] != '/') continue;
        if (inList(m.fsType, kPseudoTypes)) continue;
        bool hidden = false;
        for (std::string_view root : kHiddenRoots)
            if (startsWithFolder(m.mountPoint, root)) hidden = true;
        // "/run/media/usb" was hidden by "/run" above and is shown again here; "/run/media" itself
        // stays hidden.
        if (startsWithFolder(m.mountPoint, "/run/media") && m.mountPoint != "/run/media") hidden = false;
        if (hidden) continue;
        bool ok = false;
        AnsiString ansi = cp1252::fromUtf8(m.mountPoint, &ok);
        if (!ok) continue;
        // Mounts stacked on one mount point have a line each in the table but appear here once.
        if (std::find(out.begin(), out.end(), ansi) == out.end()) out.push_back(std::move(ansi));
    }
    std::sort(out.begin(), out.end(), [](const AnsiString& a, const AnsiString& b) {
        if ((a == "/") != (b == "/")) return a == "/";
        return a < b;
    });
    return out;
}

std::vector<AnsiString> drives() {
    std::vector<AnsiString> out;
    for (auto& d : browsableDrives(currentMounts())) {
        struct stat st {};
        if (::stat(utf8(d).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) out.push_back(std::move(d));
    }
    // The list is not left empty, so a caller has the root to offer even when the mount table
    // could not be read.
    if (out.empty()) out.push_back("/");
    return out;
}

}  // namespace rt::paths
