#pragma once
// A stand-in for the Windows registry: each hive is a settings file (one section per key path, one
// "name=value" line per string value, "@" for the key's default value) in a folder of its own, taken
// from the environment variable VIT_REGISTRY_DIR, else "ZelWin2021/registry" in the roaming application
// data folder ($XDG_CONFIG_HOME, else ~/.config). Nothing is installed there by default, so every key the program looks
// for is simply absent until someone writes it.
// Key paths are backslash-separated and compare without regard to case. A path that starts with a
// backslash is taken from the hive's root, any other from the open key.
#include <memory>
#include <string>
#include <string_view>

#include "platform/rt/Cp1252.h"

namespace rt {

class IniFile;

class Registry {
public:
    enum class RootKey { CurrentUser, LocalMachine };

    explicit Registry(RootKey root = RootKey::CurrentUser);
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The folder holding the hive files ("" when no folder can be named).
    static AnsiString folder();

    RootKey rootKey() const { return root_; }
    // Switching the hive closes the open key.
    void setRootKey(RootKey root);

    // Opens a key; with create, a missing key (and the hive's folder) is made. false when the key is
    // missing and create is off, or when it cannot be made.
    bool openKey(std::string_view key, bool create);
    bool openKeyReadOnly(std::string_view key) { return openKey(key, false); }
    // Back to the hive's root.
    void closeKey();
    // The open key's path without leading backslash ("" for the root).
    const AnsiString& currentPath() const { return current_; }

    bool keyExists(std::string_view key) const;
    // Whether the open key has keys below it.
    bool hasSubKeys() const;

    // Values of the open key; the name "" is the key's default value.
    bool valueExists(std::string_view name) const;
    // "" when the value is absent.
    AnsiString readString(std::string_view name) const;
    // The value comes back exactly as written (a line break cannot be stored: false).
    bool writeString(std::string_view name, std::string_view value);
    bool deleteValue(std::string_view name);

private:
    // The full key path for a path relative to the open key (or from the root with a leading backslash).
    AnsiString resolve(std::string_view key) const;
    std::unique_ptr<IniFile> hive() const;

    RootKey root_;
    AnsiString current_;
};

}  // namespace rt
