#pragma once
// File operations with the guarantees of the system calls the program was written against.
// Names are Windows-1252 and converted to UTF-8 only here, at the system call. Every routine
// that fails returns false (or an empty result) and leaves the Windows error number in
// rt::lastError(): 2 not found, 3 folder not found, 5 denied, 80/183 exists, 112 disk full ...
//
// Attributes: read-only is the write permission bits. The routines check those bits themselves
// where the system would refuse (deleting or overwriting a read-only file), because a process
// running as root is not stopped by them. Hidden means a leading "." (it cannot be set); system
// and archive have no counterpart, so setting them does nothing and succeeds.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/DateTime.h"

namespace rt::files {

constexpr int kAttrReadOnly = 0x01;
constexpr int kAttrHidden = 0x02;
constexpr int kAttrSystem = 0x04;
constexpr int kAttrDirectory = 0x10;
constexpr int kAttrArchive = 0x20;  // reported for every file, as a file that has been written has it

// A file, not a folder (symbolic links followed).
bool fileExists(std::string_view path);
bool directoryExists(std::string_view path);
// Whether anything stands under the name itself: a file, a folder, a symbolic link (a dangling one too)
// or anything else. Links are not followed.
bool entryExists(std::string_view path);
// A regular file under the name itself; false for a symbolic link, whatever it names.
bool isRegularFile(std::string_view path);
// -1 on failure.
int64_t fileSize(std::string_view path);
// The time of the last change, as local date-time (millisecond precision) or as Unix seconds.
std::optional<TDateTime> fileAge(std::string_view path);
std::optional<long long> fileAgeSeconds(std::string_view path);
bool setFileAgeSeconds(std::string_view path, long long unixSeconds);

// What tells a file from one that later took its name (a lock file deleted and made again, perhaps under the
// same inode number) or that was written since: its device, inode and the time of its last change (of contents
// or bits, the time the system keeps and nobody can set back) to the nanosecond.
struct FileIdentity {
    uint64_t device = 0, inode = 0;
    int64_t seconds = 0, nanoseconds = 0;
    bool operator==(const FileIdentity&) const = default;
};
// Of the name itself: a link is not followed. Empty when nothing stands under the name.
std::optional<FileIdentity> fileIdentity(std::string_view path);
// Test hook: changes what fileIdentity reports (nullptr: the system's), so that a test can play a share mounted
// again, whose files the system then reports under another device number.
void setFileIdentityForTesting(std::function<void(std::string_view path, FileIdentity& identity)> adjust);

// Test hook: plays a share that ignores case in one folder ("" for none), as a FAT stick or a Windows share does:
// fileExists, directoryExists and the other questions about a name find a missing name of that folder under another
// case of it. What the folder lists and what is written stay as the file system has them.
void setCaseBlindFolderForTesting(std::string_view folder);

// -1 on failure.
int fileAttributes(std::string_view path);
// Only the read-only bit has an effect. Changes the name itself: a symbolic link is refused (5) and the file
// it names keeps its bits.
bool setFileAttributes(std::string_view path, int attributes);
// Read-only: no write bit at all. Setting it clears every write bit, clearing it sets the owner's. A symbolic
// link is refused (5), as by setFileAttributes.
bool isReadOnly(std::string_view path);
bool setReadOnly(std::string_view path, bool readOnly);

// Whether a name that is a symbolic link is followed or refused (5).
enum class Links { Follow, Refuse };

// Copies contents, permission bits and the modification time. Fails with 80 when the target exists
// and failIfExists is set, with 5 when the target is read-only or anything but a regular file (a folder,
// a symbolic link: never followed), with 32 when source and target are one file. Only a regular file is
// copied: a source that is a pipe, a device or a folder is refused (5) without being read, so that a pipe
// never holds the copy up and a device never fills the disk; a source that is a symbolic link is refused
// (5) with Links::Refuse, or else its file is copied. A failed copy leaves no partial target behind.
bool copyFile(std::string_view from, std::string_view to, bool failIfExists, Links links = Links::Follow);
// Renames or moves a file or folder; never replaces an existing target (183). A file moves to
// another file system by copy and delete.
bool renameFile(std::string_view from, std::string_view to);
// Deletes a file; a read-only one only when clearReadOnly is set (else 5). Folders are refused (5).
bool deleteFile(std::string_view path, bool clearReadOnly = false);
// Deletes a folder with everything in it, read-only files included; symbolic links are removed,
// not followed. A missing folder fails (3).
bool deleteTree(std::string_view path);
// Moves a file or folder to the desktop's trash (freedesktop.org layout: files/ and info/*.trashinfo
// under $XDG_DATA_HOME/Trash, or .Trash-<uid> at the top of another file system). When that is not
// possible, deletes it if deleteWhenNoTrash is set, else fails.
bool moveToTrash(std::string_view path, bool deleteWhenNoTrash = false);
// One folder; the parent must exist (3), the folder must not (183). Made as Folder::createFolder makes it in
// the parent, opened as the system names it: shared as shareWithFolderGroup says, and in a folder its group may
// write into it takes its name only once it is shared.
bool createDirectory(std::string_view path);
// The folder and every missing parent; true when it exists afterwards. The nearest folder that exists is taken
// as the system names it; each folder below it is made as by createDirectory in the one above, held open, and a
// link that takes the name of a missing folder meanwhile is refused (5), as Folder::open refuses it.
bool forceDirectories(std::string_view path);

class Folder;

// A file or folder this program just made (open as fd) in a folder (UTF-8) that its group may write into is
// shared with that group: it takes the folder's group and the group may read and write it as its owner may;
// a folder also takes the setgid bit. An office keeps its returns and the sending program's lists on one such
// folder, and under the usual umask (022) a file only its maker could write would shut the colleagues out.
// Where the maker is no member of the folder's group, the file stays as the umask made it. In a folder its
// group cannot write into nothing changes.
void shareWithFolderGroup(int fd, const std::string& utf8Folder);
// The same for a folder held open as a descriptor (one for the *at calls will do).
void shareWithFolderGroupAt(int fd, int folderFd);

// The whole contents of a file, read straight into the result. With maxSize (0 or more), a file larger
// than that is refused (223) before anything is read. A folder, pipe or device is refused (5). The files
// of a share that other programs write (lists, locks) are read with Links::Refuse.
std::optional<std::string> readFile(std::string_view path, int64_t maxSize = -1, Links links = Links::Follow);
std::optional<std::vector<uint8_t>> readFileBytes(std::string_view path, int64_t maxSize = -1,
                                                  Links links = Links::Follow);
// A file of a folder held open, by its plain name; a link under the name is refused (5).
std::optional<std::vector<uint8_t>> readFileBytes(const Folder& folder, std::string_view name, int64_t maxSize = -1);

// A file-name mask as the system's folder search takes it: "?" is one character, "*" any number,
// letters match regardless of case (accented letters too). The extension follows the old rules:
// "*" and "*.*" match every name, a mask ending in ".*" also matches names without an extension
// ("a.*" matches "a"), and a mask ending in "." matches only names without one ("*.").
bool matchesMask(std::string_view name, std::string_view mask);

struct FoundEntry {
    AnsiString name;  // without folder; for a name the program cannot open, its nearest form
    bool usable = true;  // the program opens the entry by its name (the name has a Windows-1252 form)
    std::string diskName;  // the name as the file system holds it (UTF-8)
    int64_t size = 0;
    TDateTime time = 0;
    long long seconds = 0;  // Unix time of the last change
    int attributes = 0;
    bool isFolder = false;
};
// Whether a listing holds the entries whose names the program cannot open: a name with a character
// outside Windows-1252, or with an accent written as a mark of its own (a name from another system).
enum class UnusableNames { Leave, List };
// The entries of a folder whose names match the mask, folders included, "." and ".." left out,
// in the order of their upper-cased names (the order the program's file system lists them in,
// independent of this one). Names the program could not open are left out, unless asked for: their
// name is then the nearest form (cp1252::fromUtf8Nearest), matched against the mask, and usable is
// false. Empty with last error 3 for a missing folder, 2 when nothing matches.
std::vector<FoundEntry> findEntries(std::string_view folder, std::string_view mask,
                                    UnusableNames unusable = UnusableNames::Leave);
// Same with "folder/mask" in one text.
std::vector<FoundEntry> findEntries(std::string_view pattern);

// An open file descriptor that is closed when the handle goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle();

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    bool write(std::string_view bytes);
    bool sync();
    bool close();
    int release();

private:
    int fd_ = -1;
};

// Creates a file that must not exist yet, in one step (lock files rely on it): fails with 80 when
// anything stands under the name, a symbolic link included (never followed). The handle is open for
// writing; the file is made as Folder::openFile makes a new file in the folder the path lies in.
FileHandle createExclusive(std::string_view path);
// Same, writing the bytes; a failed write removes the file again.
bool createExclusive(std::string_view path, std::string_view bytes);
// Same, by its plain name in a folder held open: the file is made in that very folder.
bool createExclusive(const Folder& folder, std::string_view name, std::string_view bytes);

// Whether a file another program writes looks complete: it has data and its size and time stay
// the same across one short poll. Stands in for opening without sharing, which fails while the
// writer has the file open. A missing file is not complete (2).
bool fileLooksComplete(std::string_view path,
                       std::chrono::milliseconds poll = std::chrono::milliseconds(300));
// The other side of the same test: the file exists but is empty or changes during the poll.
bool isBeingWritten(std::string_view path, std::chrono::milliseconds poll = std::chrono::milliseconds(300));
// Test hook: replaces the sleep of the poll (nullptr restores it).
void setPollWaitForTesting(std::function<void(std::chrono::milliseconds)> wait);

// The random numbers of temporary names and back-off waits, 0..n-1. Seeded at random unless set.
void setRandomSeed(uint64_t seed);
uint32_t randomNumber(uint32_t n);
// Creates an empty file with a new name (prefix, random part, extension with its dot) in folder
// and returns its path; "" on failure.
AnsiString createTempFile(std::string_view folder, std::string_view prefix, std::string_view extension = ".tmp");

// Writes a whole file so that the target is either the old file or the new one, never a mix:
// a temporary file in the same folder is written, flushed to disk and renamed over the target, and the
// folder is flushed after the rename; a failure of either flush fails the save. The target keeps its
// permission bits and group; a new file is shared as shareWithFolderGroup says. A read-only target, a
// folder and a symbolic link under the name are refused (5) and stay untouched, as does whatever a link
// names. Temporary files that earlier saves of the target left behind, and that
// no save is writing any more, are removed first (removeStaleTempFiles).
bool atomicSave(std::string_view path, std::string_view bytes);
// The same for a file of a folder held open, by its plain name: every step (the temporary file, the clean-up of
// earlier ones, the rename, the flush) happens in that folder, whatever its name names by then.
bool atomicSave(const Folder& folder, std::string_view name, std::string_view bytes);

// The same for a file written in parts. Nothing changes on disk under the target name until
// commit(); destroying the object without commit() discards what was written.
class AtomicFile {
public:
    explicit AtomicFile(std::string_view path);
    AtomicFile(const Folder& folder, std::string_view name);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // False once anything failed; the error is in errorCode().
    bool ok() const { return error_ == 0; }
    int errorCode() const { return error_; }
    bool write(std::string_view bytes);
    // Writes out and flushes the temporary file, so that commit() has only the rename left: several
    // files saved together are all prepared before the first is renamed. The file stays open and locked
    // until its rename, so that no other save takes it for a leftover. False (and the temporary file
    // gone) when anything failed.
    bool prepare();
    // Prepares when that was not done, replaces the target and flushes the folder; false (and last
    // error set) when anything failed. A failed folder flush comes after the rename: the target is
    // then replaced, but the save is reported as failed because it may not survive a power loss.
    bool commit();
    // commit() in two steps, for several files saved together: each is renamed, and only then is each
    // folder flushed once (syncFolder of folder()), so that an interruption between the renames has as
    // short a window as the renames themselves.
    bool rename();
    // The target's folder as the system names it (a symbolic link to the target resolved).
    std::string folder() const;
    // Flushes the folder the file was made in (whatever its name names by then), as syncFolder does.
    bool flushFolder();
    void abort();

private:
    void begin();
    bool flush();
    bool failWith(int code);

    std::string target_;  // UTF-8, as messages name it
    std::string folder_;  // UTF-8, the target's folder as named
    FileHandle dir_;      // that folder, for the *at calls
    std::string name_;    // UTF-8, the target's name in it
    std::string temp_;    // UTF-8, the temporary file's name in it
    std::string buffer_;
    FileHandle file_;
    int error_ = 0;
    bool prepared_ = false;
    bool done_ = false;
};

// Flushes a folder (named as folder() gives it) so that the renames in it survive a power loss; false
// (last error set) when that failed. A file system that cannot flush a folder counts as flushed.
bool syncFolder(const std::string& folder);

// One save of several files together. While it lives, each folder is searched for the leftovers of
// interrupted saves once, at the first file saved into it, not once per file. An inner session leaves the
// work to the outer one; a session belongs to the thread that made it.
class SaveSession {
public:
    SaveSession();
    ~SaveSession();
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;
    struct State;

private:
    std::unique_ptr<State> state_;  // none in an inner session
};

// Removes the hidden temporary files (".<name>.<8 hex digits>.tmp") that interrupted saves left in the
// folder: those of the file name given, or of every file when name is empty (at start-up). A temporary
// file still in use is kept: every save holds its own locked from its creation until its rename, so one
// that is locked is kept. Those of the file name given go as soon as nobody holds them; at start-up, and
// on a file system without locks, one that changed within the last hour is kept as well (a save on
// another machine, whose lock this one may not see). The names are Windows-1252. Returns the number removed.
int removeStaleTempFiles(std::string_view folder, std::string_view name = {});
// A new hidden temporary name (UTF-8, no folder) for a file or folder that is being made for the name given:
// ".<name>.<8 hex digits>.tmp", which no folder search of the program picks up; of a name too long for that
// within the 255 bytes a file system allows, as much as fits (cut between characters).
std::string hiddenTempName(std::string_view utf8Name);

// Test hooks: when not 0, every commit (after the first `after` ones) fails with this errno just before
// the rename, or the folder flush after the rename fails with it.
void setAtomicSaveFaultForTesting(int errnoValue, int after = 0);
void setFolderSyncFaultForTesting(int errnoValue);
// Test hook: plays the file that path names now (told by its identity, so that it stays so under another name or
// through a folder held open) as the system's immutable flag leaves it: its bits cannot change, nothing is renamed
// over it and it cannot be removed, each refused with EPERM (error 5); with unchangeable false it is a plain file
// again. The routines here and in Folder ask unchangeableForTesting before they change an entry.
void setUnchangeableForTesting(std::string_view path, bool unchangeable = true);
// Whether the entry utf8Name in the folder dir (AT_FDCWD: a path) was set unchangeable; errno is EPERM then.
bool unchangeableForTesting(int dir, const std::string& utf8Name);

}  // namespace rt::files
