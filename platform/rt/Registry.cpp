/*
 * Keeps string values under backslash-separated keys in settings files, one file per root. The
 * open key is no more than a path in current_, which resolve() puts before relative keys and the
 * value methods use as the section name. Nothing from a hive is held between calls: hive() makes a
 * new IniFile each time, on a path that folder() works out afresh. A key needs no section of its
 * own, since a section further down its path is enough for it to exist.
 */
#include "platform/rt/Registry.h"

#include <cstdlib>

#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/rt/StringList.h"

namespace rt {
namespace {

// The stored name of a value: the default value has none of its own.
AnsiString storedName(std::string_view name) { return name.empty() ? AnsiString("@") : AnsiString(name); }

// Whether path lies below key (key "" is the root, which holds every key).
bool isBelow(std::string_view path, std::string_view key) {
    if (key.empty()) return !path.empty();
    // The character after the prefix must be a backslash with something behind it, so "A\B" lies
    // below "A" but "AB" and "A\" do not.
    return path.size() > key.size() + 1 && path[key.size()] == '\\' &&
           ansiCompareText(path.substr(0, key.size()), key) == 0;
}

}  // namespace

Registry::Registry(RootKey root) : root_(root) {}

Registry::~Registry() = default;

AnsiString Registry::folder() {
    // An empty variable counts as unset. One that is set but cannot be converted gives "" and does
    // not fall back to the application data folder.
    if (const char* dir = std::getenv("VIT_REGISTRY_DIR"); dir && *dir) {
        bool ok = false;
        AnsiString ansi = paths::fromSystem(dir, &ok);
        return ok ? ansi : AnsiString();  // a folder this program could not name
    }
    const AnsiString appData = folders::specialFolder(folders::SpecialFolder::AppData);
    return appData.empty() ? AnsiString() : paths::join(appData, "ZelWin2021/registry");
}

void Registry::setRootKey(RootKey root) {
    root_ = root;
    closeKey();
}

std::unique_ptr<IniFile> Registry::hive() const {
    const AnsiString dir = folder();
    if (dir.empty()) return std::make_unique<IniFile>(AnsiString());
    const char* name = root_ == RootKey::CurrentUser ? "HKEY_CURRENT_USER.ini" : "HKEY_LOCAL_MACHINE.ini";
    return std::make_unique<IniFile>(paths::join(dir, name));
}

AnsiString Registry::resolve(std::string_view key) const {
    AnsiString path = (!key.empty() && key.front() == '\\') ? AnsiString() : current_;
    size_t start = 0;
    while (start <= key.size()) {
        size_t end = key.find('\\', start);
        if (end == std::string_view::npos) end = key.size();
        // Empty parts are dropped, so with "X" open, "A\\B\" gives "X\A\B" and an empty key gives
        // "X" itself.
        if (end > start) {
            if (!path.empty()) path += '\\';
            path += key.substr(start, end - start);
        }
        start = end + 1;
    }
    return path;
}

bool Registry::openKey(std::string_view key, bool create) {
    const AnsiString path = resolve(key);
    // The path already includes the open key, so the leading backslash keeps keyExists() from
    // adding it again: "B" under open "A" would otherwise be looked up as "A\A\B".
    if (!keyExists("\\" + path)) {
        if (!create) return false;
        const AnsiString dir = folder();
        if (dir.empty() || !files::forceDirectories(dir) || !hive()->ensureSection(path)) return false;
    }
    // Reached only on success, so a failed open leaves the earlier key open.
    current_ = path;
    return true;
}

void Registry::closeKey() { current_.clear(); }

bool Registry::keyExists(std::string_view key) const {
    const AnsiString path = resolve(key);
    if (path.empty()) return true;
    StringList sections;
    hive()->readSections(sections);
    for (int i = 0; i < sections.count(); ++i)
        if (ansiCompareText(sections[i], path) == 0 || isBelow(sections[i], path)) return true;
    return false;
}

bool Registry::hasSubKeys() const {
    StringList sections;
    hive()->readSections(sections);
    // The open key's own section does not count, only longer paths.
    for (int i = 0; i < sections.count(); ++i)
        if (isBelow(sections[i], current_)) return true;
    return false;
}

bool Registry::valueExists(std::string_view name) const { return hive()->valueExists(current_, storedName(name)); }

AnsiString Registry::readString(std::string_view name) const {
    return hive()->readString(current_, storedName(name), "");
}

bool Registry::writeString(std::string_view name, std::string_view value) {
    // Quoted, so that the settings file's trimming and quote removal give the value back unchanged.
    return hive()->writeString(current_, storedName(name), "\"" + AnsiString(value) + "\"");
}

bool Registry::deleteValue(std::string_view name) {
    if (!valueExists(name)) return false;
    return hive()->deleteKey(current_, storedName(name));
}

}  // namespace rt
