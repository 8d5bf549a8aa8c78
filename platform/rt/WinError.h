#pragma once
// Windows error numbers for failed file and process operations. The program keeps the numbers
// (its retry loops and messages test them) and shows "the Windows error text" in its messages,
// so the routines of this layer translate errno once, here, and leave the number in a
// thread-local "last error" the way the system call they stand in for would.
#include <string>

namespace rt {

namespace winerr {
constexpr int kSuccess = 0;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kInvalidHandle = 6;
constexpr int kNotEnoughMemory = 8;
constexpr int kInvalidData = 13;      // bytes that do not make what they should (half a character)
constexpr int kInvalidDrive = 15;
constexpr int kNotSameDevice = 17;
constexpr int kWriteProtect = 19;
constexpr int kNotReady = 21;
constexpr int kGenFailure = 31;
constexpr int kSharingViolation = 32;
constexpr int kLockViolation = 33;
constexpr int kNotSupported = 50;
constexpr int kBadNetPath = 53;
constexpr int kFileExists = 80;       // creating a file that exists (exclusive create, copy without overwrite)
constexpr int kInvalidParameter = 87;
constexpr int kBrokenPipe = 109;
constexpr int kDiskFull = 112;
constexpr int kInvalidName = 123;
constexpr int kDirNotEmpty = 145;
constexpr int kAlreadyExists = 183;   // creating a folder or renaming onto a name that exists
constexpr int kBadExeFormat = 193;
constexpr int kFileTooLarge = 223;   // larger than the reader takes
constexpr int kFilenameTooLong = 206;
constexpr int kWaitTimeout = 258;
constexpr int kDirectory = 267;       // a folder was expected
constexpr int kCantResolveFilename = 1921;
}  // namespace winerr

// The Windows number of an errno value. EEXIST becomes existsCode: kFileExists for creating a
// file, kAlreadyExists for folders and renames. Values without a counterpart become kGenFailure.
int winErrorFromErrno(int errnoValue, int existsCode = winerr::kFileExists);

// The Dutch text of a Windows error number (Windows-1252), as the system shows it.
std::string winErrorText(int code);

// The last error of this thread, set by the failing routines of this layer.
int lastError();
void setLastError(int code);
// Sets the last error from errno (see winErrorFromErrno) and returns false, so a failing routine
// can end with `return failFromErrno(errno);`.
bool failFromErrno(int errnoValue, int existsCode = winerr::kFileExists);
// The same for an operation on a path (UTF-8): ENOENT becomes 3 "path not found" when the folder
// the path lies in is missing and 2 "file not found" otherwise, as the system tells them apart.
bool failForPath(int errnoValue, const std::string& utf8Path, int existsCode = winerr::kFileExists);
// Sets the last error and returns false.
bool fail(int code);

}  // namespace rt
