#pragma once
// Small file-system helpers for the run-time units that read and write whole files (string lists,
// memory streams, settings files). Paths here are native (UTF-8); the callers convert their
// Windows-1252 names with cp1252::toUtf8 first.
#include <cstdint>
#include <string>
#include <string_view>

namespace rt::detail {

// What stat() tells about a path, enough to notice that another program changed the file.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    bool readOnly = false;  // no write bit at all: honoured by us, since root ignores the bits
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t size = 0;
    int64_t modifiedNs = 0;  // nanoseconds since the epoch
    int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};
FileStamp statFile(const std::string& path);

// Reads a whole regular file into out. false (with errno set) when it cannot be read.
bool readFileBytes(const std::string& path, std::string& out);

// Replaces the file in one step: the bytes go to a temporary file in the same folder, which is
// flushed and then renamed over the target, so a reader never sees half a file. A symbolic link is
// followed (the target is replaced), an existing file keeps its permission bits, a file without
// write bits is refused (EACCES) and a missing folder is not created. false (with errno) on failure.
bool saveFileAtomically(const std::string& path, std::string_view bytes);

// The Windows error number for an errno value (2 not found, 3 path not found, 5 access denied ...).
int windowsErrorCode(int err);

// The folder part of a native path ("" for a bare name, "/" for a file in the root).
std::string folderOf(const std::string& path);
bool isFolder(const std::string& path);

}  // namespace rt::detail
