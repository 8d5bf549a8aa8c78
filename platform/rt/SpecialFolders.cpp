/*
 * Works out folders afresh on each call from environment variables, user-dirs.dirs, the password
 * database and /proc, so a changed variable shows at the next call. The lookups stay in UTF-8:
 * utf8Folder chooses a path, withoutTrailingSlash trims it and toAnsi converts it last, giving ""
 * where that fails. Overrides go through env, which lets an empty value win; XDG variables go
 * through xdgEnv, which treats empty as unset.
 */
#include "platform/rt/SpecialFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"

namespace rt::folders {
namespace {

// Unset gives nullopt and set but empty gives "", so that callers can stop at an empty override
// instead of trying the next source.
std::optional<std::string> env(const char* name) {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
}

// XDG variables count only when set and not empty.
std::string xdgEnv(const char* name) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : std::string();
}

std::string home() { return homeFolderUtf8(); }

// The size check keeps the root: "/home/u//" becomes "/home/u", but "///" stops at "/".
std::string withoutTrailingSlash(std::string s) {
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

AnsiString toAnsi(const std::string& utf8) {
    bool ok = false;
    AnsiString a = paths::fromSystem(utf8, &ok);
    return ok ? a : AnsiString();
}

// A missing file, an absent key and a value that is not absolute all end in the same fallback
// under the home folder.
std::string userDir(std::string_view key, const char* fallbackName) {
    std::string configHome = xdgEnv("XDG_CONFIG_HOME");
    if (configHome.empty()) configHome = home() + "/.config";
    std::ifstream in(configHome + "/user-dirs.dirs");
    if (in) {
        std::stringstream text;
        text << in.rdbuf();
        std::string dir = userDirFromText(text.str(), key, home());
        if (!dir.empty()) return dir;
    }
    return home() + "/" + fallbackName;
}

std::string utf8Folder(SpecialFolder which) {
    switch (which) {
        case SpecialFolder::Documents:
            if (auto v = env("VIT_DIR_DOCUMENTS")) return *v;
            return userDir("XDG_DOCUMENTS_DIR", "Documents");
        case SpecialFolder::Desktop:
            if (auto v = env("VIT_DIR_DESKTOP")) return *v;
            return userDir("XDG_DESKTOP_DIR", "Desktop");
        case SpecialFolder::AppData: {
            if (auto v = env("VIT_DIR_APPDATA")) return *v;
            std::string x = xdgEnv("XDG_CONFIG_HOME");
            return x.empty() ? home() + "/.config" : x;
        }
        case SpecialFolder::LocalAppData: {
            if (auto v = env("VIT_DIR_LOCAL_APPDATA")) return *v;
            std::string x = xdgEnv("XDG_DATA_HOME");
            return x.empty() ? home() + "/.local/share" : x;
        }
        case SpecialFolder::CommonAppData: {
            if (auto v = env("VIT_DIR_COMMON_APPDATA")) return *v;
            const std::string dirs = xdgEnv("XDG_CONFIG_DIRS");
            // Without a colon, find gives npos and substr takes the whole text. "/a:/b" gives
            // "/a"; ":/b" gives "" and so falls back to /etc/xdg.
            const std::string first = dirs.substr(0, dirs.find(':'));
            return first.empty() ? "/etc/xdg" : first;
        }
        case SpecialFolder::Windows:
            return env("VIT_WINDOWS_DIR").value_or("");
    }
    return {};
}

}  // namespace

std::string homeFolderUtf8() {
    std::string h = xdgEnv("HOME");
    if (!h.empty()) return h;
    // getpwuid's result may be overwritten by a later call; the return copies the name out.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

AnsiString homeFolder() {
    const AnsiString home = toAnsi(withoutTrailingSlash(homeFolderUtf8()));
    return home == "/" ? AnsiString() : home;
}

std::string userDirFromText(std::string_view text, std::string_view key, std::string_view homeDir) {
    std::istringstream in{std::string(text)};
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const size_t eq = line.find('=', start);
        if (eq == std::string::npos || line.substr(start, eq - start) != key) continue;
        std::string value = line.substr(eq + 1);
        // Keeps what lies between the first and last quote. Without a closing quote rfind finds
        // the opening one at 0, and 0 - 1 wraps to npos, so the whole rest is kept.
        if (value.size() >= 2 && value.front() == '"') value = value.substr(1, value.rfind('"') - 1);
        // With home /home/u, "$HOME/Docs" becomes "/home/u/Docs"; "$HOMER/x" is not expanded and
        // is refused below.
        if (value.rfind("$HOME", 0) == 0 && (value.size() == 5 || value[5] == '/'))
            value = std::string(homeDir) + value.substr(5);
        // The first line with the key decides: later ones are not looked at, even when this value
        // is refused.
        if (value.empty() || value[0] != '/') return {};
        return withoutTrailingSlash(value);
    }
    return {};
}

AnsiString specialFolder(SpecialFolder which) { return toAnsi(withoutTrailingSlash(utf8Folder(which))); }

AnsiString specialFolder(int number) {
    switch (number) {
        // Only listed numbers are cast, so a new enumerator must be added here as well.
        case 5: case 16: case 26: case 28: case 35: case 36:
            return specialFolder(static_cast<SpecialFolder>(number));
        default:
            return {};
    }
}

AnsiString windowsFolder() { return specialFolder(SpecialFolder::Windows); }

AnsiString tempFolder() {
    std::string t;
    if (auto v = env("VIT_DIR_TEMP")) {
        t = *v;
    } else {
        t = xdgEnv("TMPDIR");
        if (t.empty()) t = "/tmp";
    }
    const AnsiString a = toAnsi(withoutTrailingSlash(t));
    // Checked before the separator is added; otherwise an unavailable folder would come out as
    // "/", the root.
    if (a.empty()) return {};
    return a == "/" ? a : a + "/";
}

AnsiString programPath() { return toAnsi(programFileUtf8()); }

std::string programFileUtf8() {
    if (auto v = env("VIT_PROGRAM_PATH")) return *v;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

AnsiString currentFolder() {
    std::error_code ec;
    const std::filesystem::path cwd = std::filesystem::current_path(ec);
    return ec ? AnsiString() : toAnsi(cwd.string());
}

bool setCurrentFolder(std::string_view folder) {
    const std::string system = paths::toSystem(folder);
    if (::chdir(system.c_str()) == 0) return true;
    return failForPath(errno, system);
}

}  // namespace rt::folders
