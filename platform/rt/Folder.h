#pragma once
// A folder held open, whose entries are reached by their plain names relative to it (the system's *at calls):
// what is done to a file then happens in that very folder, even when the folder's name is given meanwhile to
// another folder or to a link. A folder is opened from a base, taken as the system names it (a folder the user
// or the office chose, which may well be reached through a link), and then part by part below that base
// without following any link: where colleagues may replace a folder of a share by a link, nothing is read,
// written or removed through it in a folder elsewhere. Every routine that acts on a file of such a share goes
// through here. Names are Windows-1252; failures return false (or nothing) and leave the Windows error number
// in rt::lastError().
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"

namespace rt::files {

// One entry of a folder, the name itself: a link is not followed.
struct EntryInfo {
    bool isRegular = false;
    bool isFolder = false;
    bool isLink = false;
    bool readOnly = false;  // no write bit at all
    int64_t size = 0;
    long long seconds = 0;  // Unix time of the last modification
};

struct FolderSight;

class Folder {
public:
    Folder() = default;
    Folder(Folder&& other) noexcept;
    Folder& operator=(Folder&& other) noexcept;
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    ~Folder();

    // Opens base, then each part of inside ("Verzenden/EDIfact"; separators at either end do not count) in
    // turn. A part that is a symbolic link is refused (5), whatever it names, and so is a part or a base that
    // is no folder; a missing part fails with 3, or is made when create is set (as createFolder makes it in
    // the part above). After a failure failedFolder() names the folder that stopped it (base and the parts up
    // to it) and failedOnLink() tells whether that was a link.
    bool open(std::string_view base, std::string_view inside = {}, bool create = false);
    // The folder a path lies in, opened as the system names it, and the path's last part in name.
    bool openParentOf(std::string_view path, AnsiString& name);
    bool isOpen() const { return fd_ >= 0; }
    void close();
    // The descriptor for the *at calls. It is opened for reaching entries only: it cannot list, flush or lock
    // the folder (openSelf can).
    int fd() const { return fd_; }
    // base and inside joined, ending in a separator; what the messages show.
    const AnsiString& path() const { return path_; }
    const AnsiString& failedFolder() const { return failed_; }
    bool failedOnLink() const { return failedOnLink_; }

    // The entries are named by one plain name: a name with a separator, an empty one, "." and ".." are refused
    // (123), so that no name leads out of the folder.
    std::optional<EntryInfo> info(std::string_view name) const;
    // A regular file under the name itself; false for a link, whatever it names.
    bool isRegularFile(std::string_view name) const;
    // Deletes a file, or a link itself; a read-only file only when clearReadOnly is set (else 5), a folder never
    // (5).
    bool deleteFile(std::string_view name, bool clearReadOnly = false) const;
    // Only a regular file's bits change; a link is refused (5).
    bool setReadOnly(std::string_view name, bool readOnly) const;
    // Lifts a regular file's read-only flag as setReadOnly does, also where the system lets only the file's owner
    // change its bits: a colleague's file in a folder shared by a group is then put back as a writable copy of its
    // own bytes, the colleague's flag lifted as the system lifts it for the owner. A link is refused (5).
    bool makeWritable(std::string_view name) const;
    // Moves an entry into a folder (this one or another on the same file system) under a name; never replaces
    // what stands there (183).
    bool moveFile(std::string_view name, const Folder& to, std::string_view toName) const;
    // Opens an entry with the flags of open(2), never through a link (O_NOFOLLOW and O_CLOEXEC are added; a link
    // fails with 5); the descriptor or -1. A file made here (O_CREAT) is shared as shareWithFolderGroup says, and
    // in a folder its group may write into it takes its name only once it is shared: it is made under a hidden
    // name and linked to its own, so that a colleague never finds it only its maker's to write. With O_EXCL
    // anything under the name fails with 80, a link included; without it an existing file is opened.
    int openFile(std::string_view name, int flags, unsigned mode = 0666) const;
    // Makes a folder under the name; anything under it fails with 183. It is shared as shareWithFolderGroup
    // says, and in a folder its group may write into it takes its name only once it is shared (made under a
    // hidden name and renamed), as a file does.
    bool createFolder(std::string_view name) const;
    // A new descriptor of the folder itself that can list, flush and lock it; -1 on failure.
    int openSelf() const;
    // Whether the folder that path names now (links on the way followed) is this very folder, told by its inode on
    // its file system and its device (sameFolderSeen weighs what the system reports). A copy of the folder (hard
    // links and all), a link to one or a new folder put in its place is another folder, whatever it holds; so is
    // one that cannot be looked at.
    // A share mounted again reports the same files under another device number, while the mount the folder was
    // opened on is gone (unmounted, lazily, as the folder held open keeps it busy): then the witness, a file that
    // lies in this folder (a lock made in it), must be the same file through this folder and through the path too.
    // A mount put over the folder or over a folder above it (an overlay, which reports the same inodes under its
    // own device) leaves that mount in place and is another folder. What this cannot tell: a block-level copy of
    // the share mounted where the share was, after the share itself was unmounted, carries both inodes and passes
    // as the share mounted again. Whatever passes, a save writes through the folder held open (the *at calls
    // here), so that a copy put in its place after the check never gets what is written.
    bool isAt(std::string_view path, std::string_view witness) const;
    // isAt, and where the folder passes as the share mounted again, the folder is held from then on through the mount
    // its name reaches (once the folder and the witness opened there are this very folder and witness too): what is
    // written through the mount that was detached never reaches the name, so a save that wrote there would say all
    // went well while the file at the name kept what it held. The detached mount is let go with it.
    bool holdAt(std::string_view path, std::string_view witness);
    // A name's full path for messages and for the routines that take one (UTF-8 or Windows-1252).
    AnsiString pathOf(std::string_view name) const { return path_ + AnsiString(name); }

private:
    // What the system reports for isAt and holdAt.
    FolderSight sightOf(std::string_view path, std::string_view witness) const;

    int fd_ = -1;
    AnsiString path_;
    AnsiString failed_;
    bool failedOnLink_ = false;
};

// What the system reports for Folder::isAt: the folder held open, the folder the path reaches now, whether the
// mount the held folder was opened on still stands in this process's mounts (false when it was unmounted, or
// when that cannot be told), and the witness's inode through either (0: none, or not a regular file).
struct FolderSight {
    uint64_t heldDevice = 0, heldInode = 0;
    std::optional<FileIdentity> there;
    bool heldMountAttached = true;
    uint64_t witnessHeld = 0, witnessThere = 0;
};
// The decision of Folder::isAt on what the system reported.
bool sameFolderSeen(const FolderSight& seen);
// Test hook: plays the mount of every folder held open as unmounted since (a share mounted again), or as the
// system reports it (false).
void setHeldMountsDetachedForTesting(bool detached);

// Whether a name is one plain name in a folder: not empty, no separator, not "." or "..".
bool isPlainName(std::string_view name);

}  // namespace rt::files
