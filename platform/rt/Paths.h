#pragma once
// Paths as the program handles them: Windows-1252 texts with "/" as the separator (where the
// program wrote a backslash). The lexical helpers work on the bytes; the ones that ask the file
// system convert to UTF-8 at that boundary. There are no drive letters: a path's "drive" is the
// mount it lies on, and "the UNC form" of a path is its absolute, lexically normal form.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

namespace rt::paths {

constexpr char kSeparator = '/';

// The user's home folder may have a name without a Windows-1252 form (a Polish user's name with its L-stroke, a
// Russian user's in Cyrillic): the program's texts then name it "~", as a shell does, so that the settings, the
// storage areas and the returns under it work as anywhere else. Every path passes these two at the system's
// boundary.
// The path as the system knows it (UTF-8): "~" and "~/..." are the home folder and what lies below it, whatever its
// name (so a settings file may name a folder so too); every other text is converted as it stands.
std::string toSystem(std::string_view path);
// The program's path for one the system gives (UTF-8): the home folder and what lies below it as "~" and "~/..."
// when the home's name has no Windows-1252 form, else converted as it stands; ok as cp1252::fromUtf8 says it, false
// for a path that still holds a character the program cannot name.
AnsiString fromSystem(std::string_view utf8, bool* ok = nullptr);
// Whether the path begins with the home folder's "~".
bool isHomeRelative(std::string_view path);

// Absolute: from the root, or from the home folder's "~".
bool isAbsolute(std::string_view path);
// Absolute (against the current folder) and lexically normal: no "." parts, ".." resolved,
// repeated separators collapsed; a trailing separator stays. Symbolic links are not followed.
// This is what the program calls the UNC form of a path. "" when the current folder has no
// Windows-1252 name.
AnsiString absolutePath(std::string_view path);
// Only the lexical part of absolutePath: a relative path stays relative ("a/../../b" -> "../b").
AnsiString normalize(std::string_view path);

// folder + "/" + name; name when it begins at the root or folder is empty.
AnsiString join(std::string_view folder, std::string_view name);
// The folder part without a trailing separator ("/a/b.txt" -> "/a", "/b.txt" -> "/", "b.txt" -> "").
AnsiString parent(std::string_view path);
// The folder part up to and including the last separator ("/a/b.txt" -> "/a/").
AnsiString parentWithSeparator(std::string_view path);
// After the last separator.
AnsiString fileName(std::string_view path);
// From the last "." of the file name on, dot included; "" when the name has none.
AnsiString extension(std::string_view path);
// Replaces the extension (dot included in ext) or appends it when there is none.
AnsiString changeExtension(std::string_view path, std::string_view ext);
// One separator added when missing ("" stays "").
AnsiString includeTrailingSeparator(std::string_view path);
// Drops one trailing separator; the root "/" stays "/" so it keeps meaning the root.
AnsiString excludeTrailingSeparator(std::string_view path);

// Whether two paths name the same folder: their forms with symbolic links resolved are equal,
// with exact case (the file system tells "Data" from "data"). Trailing separators don't matter.
bool sameFolder(std::string_view a, std::string_view b);

// The kinds GetDriveType reports, those that occur here.
enum class DriveKind : int {
    Unknown = 0,
    NotReachable = 1,  // the path or its mount does not exist
    Removable = 2,
    Fixed = 3,
    Network = 4,
    CdRom = 5,
    RamDisk = 6,
};

// One line of /proc/self/mountinfo.
struct MountEntry {
    std::string mountPoint;  // UTF-8, octal escapes of the kernel undone
    std::string fsType;      // "ext4", "nfs4", "fuse.sshfs" ...
    std::string source;
    uint64_t mountId = 0;    // the mount's own number, as the system names it (statx's mount id)
};
std::vector<MountEntry> parseMountInfo(std::string_view text);
// The mounts of this process (empty when /proc is not there).
std::vector<MountEntry> currentMounts();
// Whether a file system type is a network one (nfs, cifs, smb, 9p, sshfs ...).
bool isNetworkFileSystem(std::string_view fsType);
// The mount a UTF-8 absolute path lies on: the longest mount point that is a prefix, the last
// such line when one mount hides another. nullptr when none fits.
const MountEntry* mountOf(const std::vector<MountEntry>& mounts, std::string_view utf8AbsolutePath);

// NotReachable for a path that does not exist, Network for a network mount, else Fixed.
DriveKind driveKind(std::string_view path);
// Whether the mount that the path lies on can be reached (its mount point answers).
bool isReachable(std::string_view path);
// Whether the folder exists and may be entered (searched) by this process.
bool canEnterFolder(std::string_view path);
// The mount points a user would browse, "/" first then sorted, each once: no kernel or pseudo
// file systems (proc, sysfs, cgroup, devpts, mqueue, ...) and nothing under /proc, /sys, /dev or
// /run except the removable media under /run/media. Windows-1252; mount points without a
// Windows-1252 form are left out.
std::vector<AnsiString> browsableDrives(const std::vector<MountEntry>& mounts);
// browsableDrives of this process's mounts, without mounts of single files (containers mount
// /etc/hosts and the like) and without mount points that cannot be reached.
std::vector<AnsiString> drives();

}  // namespace rt::paths
