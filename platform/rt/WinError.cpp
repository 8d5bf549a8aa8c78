/*
 * Translates errno values into Windows error numbers and Dutch message texts, and holds the latest
 * number separately for each thread. Two constant tables do the mapping: errno to number, and
 * number to text. A failing routine passes its errno to failFromErrno or failForPath, or a ready
 * number to fail. Each of these stores the number and returns false, and the caller then reads it
 * with lastError and can turn it into text with winErrorText. The stored number stays until the
 * same thread stores another, so it says something only straight after a reported failure.
 */
#include "platform/rt/WinError.h"

#include <sys/stat.h>

#include <cerrno>

namespace rt {
namespace {

// One copy per thread, so a failure in one thread cannot replace the number another thread is
// about to read. A new thread starts at kSuccess.
thread_local int tLastError = winerr::kSuccess;

// Several errno values may share one code, so the mapping cannot be reversed: EACCES, EPERM and
// EISDIR all give 5.
struct ErrnoRow {
    int errnoValue;
    int code;
};

// Searched from the top and the first match wins, so a second row for the same errno value would
// have no effect. EEXIST has no row because its number depends on the operation. On Linux
// EWOULDBLOCK equals EAGAIN and EOPNOTSUPP equals ENOTSUP, so those rows cover both names.
constexpr ErrnoRow kErrnoTable[] = {
    {0, winerr::kSuccess},
    {ENOENT, winerr::kFileNotFound},
    {ENOTDIR, winerr::kPathNotFound},
    {EMFILE, winerr::kTooManyOpenFiles},
    {ENFILE, winerr::kTooManyOpenFiles},
    {EACCES, winerr::kAccessDenied},
    {EPERM, winerr::kAccessDenied},
    {EISDIR, winerr::kAccessDenied},  // opening a folder as a file
    {EBADF, winerr::kInvalidHandle},
    {ENOMEM, winerr::kNotEnoughMemory},
    {ENXIO, winerr::kInvalidDrive},
    {ENODEV, winerr::kInvalidDrive},
    {EXDEV, winerr::kNotSameDevice},
    {EROFS, winerr::kWriteProtect},
    {ENOMEDIUM, winerr::kNotReady},
    {EIO, winerr::kGenFailure},
    {EBUSY, winerr::kSharingViolation},
    {ETXTBSY, winerr::kSharingViolation},
    {EAGAIN, winerr::kSharingViolation},  // a lock held by another process
    {EDEADLK, winerr::kLockViolation},
    {ENOLCK, winerr::kLockViolation},
    {ENOTSUP, winerr::kNotSupported},
    {ENOSYS, winerr::kNotSupported},
    {ENETDOWN, winerr::kBadNetPath},
    {ENETUNREACH, winerr::kBadNetPath},
    {EHOSTDOWN, winerr::kBadNetPath},
    {EHOSTUNREACH, winerr::kBadNetPath},
    {ENOTCONN, winerr::kBadNetPath},  // a network or FUSE mount whose server went away
    {ESTALE, winerr::kBadNetPath},
    {EINVAL, winerr::kInvalidParameter},
    {EPIPE, winerr::kBrokenPipe},
    {ENOSPC, winerr::kDiskFull},
    {EDQUOT, winerr::kDiskFull},
    {EFBIG, winerr::kDiskFull},
    {EILSEQ, winerr::kInvalidName},
    {ENOTEMPTY, winerr::kDirNotEmpty},
    {ENOEXEC, winerr::kBadExeFormat},
    {ENAMETOOLONG, winerr::kFilenameTooLong},
    {ETIMEDOUT, winerr::kWaitTimeout},
    {ELOOP, winerr::kCantResolveFilename},
};

struct TextRow {
    int code;
    const char* text;
};

// Holds more codes than the errno table can yield: kInvalidData and kDirectory, for instance, get
// here only when a caller stores them itself. Accented letters are written as Windows-1252 byte
// escapes, so \xEB is one byte, where a UTF-8 letter would put two in the message.
constexpr TextRow kTexts[] = {
    {winerr::kSuccess, "De bewerking is voltooid."},
    {winerr::kFileNotFound, "Het systeem kan het opgegeven bestand niet vinden."},
    {winerr::kPathNotFound, "Het systeem kan het opgegeven pad niet vinden."},
    {winerr::kTooManyOpenFiles, "Het systeem kan het bestand niet openen."},
    {winerr::kAccessDenied, "Toegang geweigerd."},
    {winerr::kInvalidHandle, "De ingang is ongeldig."},
    {winerr::kNotEnoughMemory, "Er is onvoldoende geheugen beschikbaar om deze opdracht te verwerken."},
    {winerr::kInvalidData, "De gegevens zijn ongeldig."},
    {winerr::kInvalidDrive, "Het systeem kan het opgegeven station niet vinden."},
    {winerr::kNotSameDevice, "Het systeem kan het bestand niet naar een ander schijfstation verplaatsen."},
    {winerr::kWriteProtect, "Het medium is tegen schrijven beveiligd."},
    {winerr::kNotReady, "Het apparaat is niet gereed."},
    {winerr::kGenFailure, "Een apparaat dat aan het systeem is gekoppeld, functioneert niet."},
    {winerr::kSharingViolation,
     "Het proces heeft geen toegang tot het bestand omdat het door een ander proces wordt gebruikt."},
    {winerr::kLockViolation,
     "Het proces heeft geen toegang tot het bestand omdat een ander proces een gedeelte van het bestand "
     "heeft vergrendeld."},
    {winerr::kNotSupported, "De aanvraag wordt niet ondersteund."},
    {winerr::kBadNetPath, "Het netwerkpad is niet gevonden."},
    {winerr::kFileExists, "Het bestand bestaat al."},
    {winerr::kInvalidParameter, "De parameter is onjuist."},
    {winerr::kBrokenPipe, "De pipe is be\xEB" "indigd."},
    {winerr::kDiskFull, "Er is onvoldoende ruimte op de schijf."},
    {winerr::kInvalidName, "De syntaxis van de bestandsnaam, mapnaam of volumenaam is onjuist."},
    {winerr::kDirNotEmpty, "De map is niet leeg."},
    {winerr::kAlreadyExists, "Kan geen bestand maken dat al bestaat."},
    {winerr::kBadExeFormat, "Het bestand is geen geldig programma."},
    {winerr::kFileTooLarge, "Het bestand is te groot."},
    {winerr::kFilenameTooLong, "De bestandsnaam of de extensie is te lang."},
    {winerr::kWaitTimeout, "De wachttijd voor de bewerking is verstreken."},
    {winerr::kDirectory, "De mapnaam is ongeldig."},
    {winerr::kCantResolveFilename, "De naam van het bestand kan niet door het systeem worden omgezet."},
};

}  // namespace

// EEXIST is settled before the table is searched: the same errno gives 80 for creating a file and
// 183 when the caller passes kAlreadyExists.
int winErrorFromErrno(int errnoValue, int existsCode) {
    if (errnoValue == EEXIST) return existsCode;
    for (const auto& row : kErrnoTable)
        if (row.errnoValue == errnoValue) return row.code;
    // An errno value without a row still ends as an error number (31), so an unfamiliar failure
    // cannot pass for success.
    return winerr::kGenFailure;
}

std::string winErrorText(int code) {
    for (const auto& row : kTexts)
        if (row.code == code) return row.text;
    // A code without a row keeps its number in the message: 9999 gives "Onbekende fout 9999."
    return "Onbekende fout " + std::to_string(code) + ".";
}

int lastError() { return tLastError; }
void setLastError(int code) { tLastError = code; }

bool failFromErrno(int errnoValue, int existsCode) {
    tLastError = winErrorFromErrno(errnoValue, existsCode);
    return false;
}

// ENOENT alone does not tell whether the file or its folder is missing, so the folder is looked up
// afterwards. For "a/b/c.txt" a missing "a/b" gives 3, and an existing one leaves the table's 2.
// The errno value comes in as a copy, so the stat call below cannot disturb it.
bool failForPath(int errnoValue, const std::string& utf8Path, int existsCode) {
    if (errnoValue == ENOENT) {
        const size_t k = utf8Path.rfind('/');
        // Without a slash the folder is the current one. For "/x" the slash is at 0 and substr
        // would give an empty name, which stat cannot find, so the root is named outright.
        const std::string folder = k == std::string::npos ? "." : k == 0 ? "/" : utf8Path.substr(0, k);
        struct stat st {};
        // stat follows links, so a link to a folder counts as a folder. A plain file in the
        // folder's place gives 3 as well.
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return fail(winerr::kPathNotFound);
    }
    return failFromErrno(errnoValue, existsCode);
}

bool fail(int code) {
    tLastError = code;
    return false;
}

}  // namespace rt
