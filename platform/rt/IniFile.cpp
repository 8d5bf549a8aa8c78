#include "platform/rt/IniFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <mutex>
#include <set>
#include <utility>

#include "platform/rt/Files.h"
#include "platform/rt/NumFormat.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/rt/WinError.h"

namespace rt {
namespace {

std::mutex providerMutex;
IniFile::FolderProvider& provider() {
    static IniFile::FolderProvider p;
    return p;
}

// A file whose last change is at least this old cannot change again without changing its time stamp,
// whatever the time-stamp granularity of the file system; a younger one is compared byte by byte.
constexpr int64_t kSettledNs = 2'000'000'000;

int64_t nanoseconds(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec; }

int64_t nowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return nanoseconds(t);
}

// A name as the file compares it: trimmed, in capitals.
AnsiString fold(std::string_view name) { return ansiUpperCase(trim(name)); }

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF)
// and hold at least one character beyond ASCII.
bool isUtf8BeyondAscii(std::string_view s) {
    bool beyond = false;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        // The lead byte gives the number of continuation bytes, its own bits and the least code point
        // that needs that many (a smaller one is an overlong form).
        size_t extra = 0;
        char32_t u = 0, least = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            u = b & 0x1F;
            least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            u = b & 0x0F;
            least = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            u = b & 0x07;
            least = 0x10000;
        } else {
            return false;
        }
        if (i + extra >= s.size()) return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            u = (u << 6) | (c & 0x3F);
        }
        if (u < least || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return false;
        beyond = true;
        i += extra + 1;
    }
    return beyond;
}

// The file's text in Windows-1252. A file that a Linux editor saved as UTF-8, with or without a byte-order
// mark, reads as the same text as the Windows-1252 file the program writes; a character that has no
// Windows-1252 form reads as '?'. Any other file is Windows-1252 already.
AnsiString fileText(std::string_view bytes) {
    const bool marked = bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark;
    if (marked) bytes.remove_prefix(kUtf8Mark.size());
    if (marked || isUtf8BeyondAscii(bytes)) return cp1252::fromUtf8(bytes);
    return AnsiString(bytes);
}

}  // namespace

void IniFile::setWindowsFolderProvider(FolderProvider p) {
    std::lock_guard lock(providerMutex);
    provider() = std::move(p);
}

AnsiString IniFile::windowsFolder() {
    FolderProvider p;
    {
        std::lock_guard lock(providerMutex);
        p = provider();
    }
    return p ? p() : folders::windowsFolder();
}

IniFile::IniFile(AnsiString fileName) : fileName_(std::move(fileName)) {}

IniFile::~IniFile() = default;

AnsiString IniFile::path() const {
    if (fileName_.empty()) return {};
    if (fileName_.find(paths::kSeparator) != AnsiString::npos) return fileName_;
    // A bare name lies in the Windows folder; never in the working folder.
    const AnsiString folder = windowsFolder();
    if (folder.empty() || !files::directoryExists(folder)) return {};
    return paths::join(paths::excludeTrailingSeparator(folder), fileName_);
}

std::optional<IniFile::Stamp> IniFile::stampOf(const AnsiString& path) {
    struct stat st {};
    if (path.empty() || ::stat(cp1252::toUtf8(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

IniFile::Line IniFile::sectionLine(const AnsiString& section) {
    Line header;
    header.kind = Line::Kind::Section;
    header.name = section;
    header.folded = ansiUpperCase(section);
    header.raw = "[" + section + "]";
    return header;
}

IniFile::Line IniFile::keyLine(const AnsiString& key, std::string_view value) {
    Line line;
    line.kind = Line::Kind::Key;
    line.name = key;
    line.folded = ansiUpperCase(key);
    line.raw = key + "=" + AnsiString(value);
    line.valueStart = key.size() + 1;
    return line;
}

IniFile::Lines IniFile::parse(std::string_view bytes) {
    Lines lines;
    for (auto& raw : splitLines(fileText(bytes))) {
        Line line;
        line.raw = std::move(raw);
        const std::string_view s = line.raw;
        size_t i = 0;
        while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
        if (i < s.size() && s[i] == '[') {
            const size_t close = s.find(']', i + 1);
            line.kind = Line::Kind::Section;
            line.name = trim(s.substr(i + 1, close == std::string_view::npos ? std::string_view::npos : close - i - 1));
        } else if (i < s.size() && s[i] != ';') {
            const size_t eq = s.find('=');
            if (eq != std::string_view::npos) {
                line.name = trim(s.substr(0, eq));
                if (!line.name.empty()) {
                    line.kind = Line::Kind::Key;
                    line.valueStart = eq + 1;
                }
            }
        }
        if (line.kind != Line::Kind::Other) line.folded = ansiUpperCase(line.name);
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string IniFile::serialize(const Lines& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line.raw;
        out += "\r\n";
    }
    return out;
}

bool IniFile::findSection(const Lines& lines, const AnsiString& folded, Range& range) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Kind::Section || lines[i].folded != folded) continue;
        size_t end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Kind::Section) ++end;
        range = {i, end};
        return true;
    }
    return false;
}

AnsiString IniFile::cleanValue(std::string_view raw) {
    AnsiString v = trim(raw);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (v.size() > static_cast<size_t>(kMaxValueLength)) v.resize(kMaxValueLength);
    return v;
}

std::optional<std::string> IniFile::readWithinLimits(const AnsiString& path) {
    std::optional<std::string> bytes = files::readFile(path, kMaxTextFileSize);
    if (bytes && countLines(*bytes) > kMaxTextFileLines) {
        bytes.reset();
        fail(winerr::kFileTooLarge);
    }
    return bytes;
}

AnsiString IniFile::takeReadError() const { return std::exchange(readError_, AnsiString()); }

const IniFile::Lines& IniFile::current() const {
    const AnsiString p = path();
    const std::optional<Stamp> stamp = stampOf(p);
    if (!stamp) {
        cache_ = Cache{p, std::nullopt, false, {}, {}};
        return cache_.lines;
    }
    if (cache_.trusted && cache_.path == p && cache_.stamp == stamp) return cache_.lines;
    std::optional<std::string> bytes = readWithinLimits(p);
    if (!bytes) {
        const bool refused = lastError() == winerr::kFileTooLarge;
        // Said once for this version of the file, also while it is too young to be trusted by its stamp.
        if (refused && !(cache_.refused && cache_.path == p && cache_.stamp == stamp))
            readError_ = winErrorText(winerr::kFileTooLarge) + " (" + p + ")";
        cache_ = Cache{p, refused ? stamp : std::nullopt, false, {}, {}, refused};
        cache_.trusted = refused && nowNs() - std::max(stamp->modifiedNs, stamp->changedNs) > kSettledNs;
        return cache_.lines;
    }
    if (cache_.refused || cache_.path != p || cache_.bytes != *bytes) {
        cache_.lines = parse(*bytes);
        cache_.bytes = std::move(*bytes);
    }
    cache_.path = p;
    cache_.stamp = stamp;
    cache_.refused = false;
    cache_.trusted = nowNs() - std::max(stamp->modifiedNs, stamp->changedNs) > kSettledNs;
    return cache_.lines;
}

bool IniFile::modify(const std::function<bool(Lines&)>& edit) {
    const AnsiString p = path();
    if (p.empty()) return false;
    // Always from the file itself: another program may have written it a moment ago.
    std::optional<std::string> bytes = readWithinLimits(p);
    const bool existed = bytes.has_value();
    // A missing file starts empty; a missing folder, a folder in the file's place or an unreadable
    // file is not written.
    if (!existed && lastError() != winerr::kFileNotFound) return false;
    if (!existed) bytes.emplace();
    Lines lines = (existed && cache_.path == p && cache_.bytes == *bytes) ? cache_.lines : parse(*bytes);
    if (!edit(lines)) return true;

    std::string out = serialize(lines);
    if (!files::atomicSave(p, out)) {
        cache_ = Cache{};
        return false;
    }
    cache_ = Cache{p, stampOf(p), false, std::move(out), std::move(lines)};
    return true;
}

AnsiString IniFile::readString(std::string_view section, std::string_view ident, std::string_view def) const {
    const Lines& lines = current();
    Range range{};
    if (findSection(lines, fold(section), range)) {
        const AnsiString key = fold(ident);
        for (size_t i = range.header + 1; i < range.end; ++i)
            if (lines[i].kind == Line::Kind::Key && lines[i].folded == key)
                return cleanValue(std::string_view(lines[i].raw).substr(lines[i].valueStart));
    }
    // The Windows call drops trailing blanks from the default and holds it to the same buffer.
    while (!def.empty() && def.back() == ' ') def.remove_suffix(1);
    return AnsiString(def.substr(0, kMaxValueLength));
}

bool IniFile::writeString(std::string_view section, std::string_view ident, std::string_view value) {
    const AnsiString sec = trim(section);
    const AnsiString key = trim(ident);
    if (key.empty() || key.front() == '[' || key.front() == ';' || key.find('=') != AnsiString::npos ||
        sec.find(']') != AnsiString::npos || hasLineBreak(sec) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    return modify([&](Lines& lines) {
        Line line = keyLine(key, value);
        Range range{};
        if (!findSection(lines, ansiUpperCase(sec), range)) {
            lines.push_back(sectionLine(sec));
            lines.push_back(std::move(line));
            return true;
        }
        size_t insertAt = range.header + 1;
        for (size_t i = range.header + 1; i < range.end; ++i) {
            if (lines[i].kind != Line::Kind::Key) continue;
            if (lines[i].folded == line.folded) {
                // Keep the spelling of the name as the file has it.
                Line replaced = keyLine(lines[i].name, value);
                if (replaced.raw == lines[i].raw) return false;
                lines[i] = std::move(replaced);
                return true;
            }
            insertAt = i + 1;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
        return true;
    });
}

void IniFile::readSection(std::string_view section, StringList& strings) const {
    strings.clear();
    const Lines& lines = current();
    Range range{};
    if (!findSection(lines, fold(section), range)) return;
    std::set<AnsiString> seen;
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (lines[i].kind == Line::Kind::Key && seen.insert(lines[i].folded).second) strings.add(lines[i].name);
}

void IniFile::readSections(StringList& strings) const {
    strings.clear();
    std::set<AnsiString> seen;
    for (const auto& line : current())
        if (line.kind == Line::Kind::Section && seen.insert(line.folded).second) strings.add(line.name);
}

int32_t IniFile::readInteger(std::string_view section, std::string_view ident, int32_t def) const {
    const AnsiString s = readString(section, ident, "");
    int32_t v = 0;
    return num::parseInt32(s, v, true) == 0 ? v : def;
}

bool IniFile::writeInteger(std::string_view section, std::string_view ident, int32_t value) {
    return writeString(section, ident, std::to_string(value));
}

bool IniFile::readBool(std::string_view section, std::string_view ident, bool def) const {
    return readInteger(section, ident, def ? 1 : 0) != 0;
}

bool IniFile::writeBool(std::string_view section, std::string_view ident, bool value) {
    return writeString(section, ident, value ? "1" : "0");
}

void IniFile::readSectionValues(std::string_view section, StringList& strings) const {
    StringList keys;
    readSection(section, keys);
    strings.clear();
    for (int i = 0; i < keys.count(); ++i) strings.add(keys[i] + "=" + readString(section, keys[i], ""));
}

bool IniFile::sectionExists(std::string_view section) const {
    StringList keys;
    readSection(section, keys);
    return keys.count() > 0;
}

bool IniFile::valueExists(std::string_view section, std::string_view ident) const {
    StringList keys;
    readSection(section, keys);
    return keys.indexOf(trim(ident)) >= 0;
}

bool IniFile::deleteKey(std::string_view section, std::string_view ident) {
    const AnsiString key = fold(ident);
    const AnsiString sec = fold(section);
    return modify([&](Lines& lines) {
        Range range{};
        if (!findSection(lines, sec, range)) return false;
        const auto first = lines.begin() + static_cast<std::ptrdiff_t>(range.header + 1);
        const auto last = lines.begin() + static_cast<std::ptrdiff_t>(range.end);
        const auto kept = std::remove_if(first, last, [&](const Line& l) {
            return l.kind == Line::Kind::Key && l.folded == key;
        });
        if (kept == last) return false;
        lines.erase(kept, last);
        return true;
    });
}

bool IniFile::eraseSection(std::string_view section) {
    const AnsiString sec = fold(section);
    return modify([&](Lines& lines) {
        bool changed = false;
        Range range{};
        while (findSection(lines, sec, range)) {
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range.header),
                        lines.begin() + static_cast<std::ptrdiff_t>(range.end));
            changed = true;
        }
        return changed;
    });
}

bool IniFile::ensureSection(std::string_view section) {
    const AnsiString sec = trim(section);
    if (sec.find(']') != AnsiString::npos || hasLineBreak(sec)) return false;
    return modify([&](Lines& lines) {
        Range range{};
        if (findSection(lines, ansiUpperCase(sec), range)) return false;
        lines.push_back(sectionLine(sec));
        return true;
    });
}

}  // namespace rt
