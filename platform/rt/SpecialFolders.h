#pragma once
// The folders the program asks the system for, mapped to their counterparts on a Linux desktop
// (XDG base and user directories). Every folder can be set by an environment variable, so tests
// and unusual installations choose them:
//
//   VIT_DIR_DOCUMENTS       documents (5)              else XDG_DOCUMENTS_DIR of user-dirs.dirs, else ~/Documents
//   VIT_DIR_DESKTOP         desktop (16)               else XDG_DESKTOP_DIR of user-dirs.dirs, else ~/Desktop
//   VIT_DIR_APPDATA         roaming app data (26)      else $XDG_CONFIG_HOME, else ~/.config
//   VIT_DIR_LOCAL_APPDATA   local app data (28)        else $XDG_DATA_HOME, else ~/.local/share
//   VIT_DIR_COMMON_APPDATA  all users' app data (35)   else the first of $XDG_CONFIG_DIRS, else /etc/xdg
//   VIT_WINDOWS_DIR         the Windows folder (36)    else none: there is no such folder here
//   VIT_DIR_TEMP            the temporary folder       else $TMPDIR, else /tmp
//   VIT_PROGRAM_PATH        the program file           else /proc/self/exe
//
// A VIT_ variable that is set wins even when empty (an empty value means "not available").
// Results are Windows-1252 paths without a trailing separator (the temporary folder excepted, as
// the call it stands in for); a folder in a home whose name has no Windows-1252 form is named from
// the home's "~" (rt::paths::fromSystem), and one whose path has no such form even so is reported
// as unavailable (""), never as a mangled name. The folders are not created.
#include <string>
#include <string_view>

#include "platform/rt/Cp1252.h"

namespace rt::folders {

// The numbers the program uses for them.
enum class SpecialFolder : int {
    Documents = 5,
    Desktop = 16,
    AppData = 26,
    LocalAppData = 28,
    CommonAppData = 35,
    Windows = 36,
};

// "" when the folder is not available (or the number unknown).
AnsiString specialFolder(SpecialFolder which);
AnsiString specialFolder(int number);
// The Windows folder; "" by default.
AnsiString windowsFolder();
// The temporary folder, with a trailing separator.
AnsiString tempFolder();
// The full path and name of the program file: the settings file, the log and the version texts
// are named after it.
AnsiString programPath();
// The same as the file system names it (UTF-8), also where it has no Windows-1252 form: the programs
// installed beside this one are found by it. "" when unknown.
std::string programFileUtf8();
AnsiString currentFolder();
// Makes the folder the process's current folder; false (last error set) when it cannot be.
bool setCurrentFolder(std::string_view folder);
// The user's home folder in UTF-8 ($HOME, else the password database), for this layer's own use.
std::string homeFolderUtf8();
// The same as the program names it: "~" for a home whose name has no Windows-1252 form; "" for none, or for a home
// that is the root of the file system.
AnsiString homeFolder();

// The value of one XDG_..._DIR key in the text of a user-dirs.dirs file, "$HOME" expanded with
// home; "" when the key is absent or not absolute. UTF-8 in and out.
std::string userDirFromText(std::string_view text, std::string_view key, std::string_view home);

}  // namespace rt::folders
