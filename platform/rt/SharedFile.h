#pragma once
// A file that several programs keep open at once, read and written in whole records at a position, with
// an advisory lock beside it. It stands in for a typed file opened with read and write sharing: nothing
// here keeps another program out; programs that cooperate agree through the lock. Names are
// Windows-1252; failures return false and leave the Windows error number in rt::lastError()
// (2 file not found, 3 folder not found, 5 denied, 38 read past the end).
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rt::files {

class Folder;

class SharedFile {
public:
    enum class Access { Read, ReadWrite };
    enum class LockKind { Shared, Exclusive };

    SharedFile() = default;
    SharedFile(SharedFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    SharedFile& operator=(SharedFile&& other) noexcept;
    SharedFile(const SharedFile&) = delete;
    SharedFile& operator=(const SharedFile&) = delete;
    ~SharedFile();

    // Opens an existing file. Only a regular file under the name itself is opened: a symbolic link (never
    // followed), a folder, a pipe or a device is refused (5); so is writing to a read-only file (no write bit),
    // which root could otherwise do.
    bool open(std::string_view path, Access access);
    // Opens the file for reading and writing, creating it empty when it is missing (as Folder::openFile makes a
    // new file: in a group folder the group's before it has its name); an existing file keeps its contents
    // (another program may have made it in the meantime). Refuses what open refuses.
    bool openOrCreate(std::string_view path);
    // The same for a file of a folder held open, by its plain name.
    bool open(const Folder& folder, std::string_view name, Access access);
    bool openOrCreate(const Folder& folder, std::string_view name);
    bool isOpen() const { return fd_ >= 0; }
    // -1 on failure.
    int64_t size() const;
    // The first position at or after the one given where the file holds data: the holes of a sparse file
    // (which read as zeros) are passed over. The size when only a hole follows; the position itself where the
    // file system cannot tell; -1 on failure.
    int64_t dataFrom(int64_t position) const;
    // Reads exactly size bytes at the position; fewer bytes before the end of the file fail with 38.
    bool readAt(int64_t position, void* data, size_t size) const;
    bool writeAt(int64_t position, const void* data, size_t size);
    bool truncate(int64_t size);
    // Takes the advisory lock (flock) without waiting: held the other way by another open of the file
    // (in this process or another), it fails with 5. There is no waiting form: anyone who can open a shared
    // file can hold its lock for ever, so a caller retries within a limit of its own.
    bool tryLock(LockKind kind);
    bool unlock();
    // Closing gives up the lock.
    bool close();

private:
    int fd_ = -1;
};

}  // namespace rt::files
