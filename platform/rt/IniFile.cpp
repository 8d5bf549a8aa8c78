#include "platform/rt/IniFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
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
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

enum class Utf8Kind { None, Ascii, Beyond };

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF),
// and whether they hold a character beyond ASCII.
Utf8Kind utf8Kind(std::string_view s) {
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
            return Utf8Kind::None;
        }
        if (i + extra >= s.size()) return Utf8Kind::None;
        for (size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c & 0xC0) != 0x80) return Utf8Kind::None;
            u = (u << 6) | (c & 0x3F);
        }
        if (u < least || u > 0x10FFFF || (u >= 0xD800 && u <= 0xDFFF)) return Utf8Kind::None;
        beyond = true;
        i += extra + 1;
    }
    return beyond ? Utf8Kind::Beyond : Utf8Kind::Ascii;
}

// One code unit of the file's text: a byte, or two bytes of UTF-16 in the file's order. A byte left over
// at the end of a UTF-16 file is a unit of its own that makes no character.
struct Units {
    std::string_view bytes;
    size_t width = 1;  // 1 or 2
    bool bigEndian = false;
    static constexpr char32_t kHalf = 0xFFFFFFFF;

    size_t size(size_t i) const { return std::min(width, bytes.size() - i); }
    char32_t at(size_t i) const {
        if (width == 1) return static_cast<unsigned char>(bytes[i]);
        if (i + 1 >= bytes.size()) return kHalf;
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? char32_t(first) << 8 | second : char32_t(second) << 8 | first;
    }
    // Splits at CR, LF and CR LF as splitLines does: each line's start, the end of its text and its end
    // with the line break; stops early when line returns false. The number of lines seen.
    template <class F>
    size_t lines(F&& line) const {
        size_t count = 0;
        for (size_t start = 0; start < bytes.size();) {
            size_t stop = start;
            if (width == 1) stop = std::min(bytes.find_first_of("\r\n", start), bytes.size());
            while (stop < bytes.size() && at(stop) != '\r' && at(stop) != '\n') stop += size(stop);
            size_t end = stop;
            if (end < bytes.size() && at(end) == '\r') end += size(end);
            if (end < bytes.size() && at(end) == '\n') end += size(end);
            ++count;
            if (!line(start, stop, end)) break;
            start = end;
        }
        return count;
    }
};

// A UTF-16 file saved without its mark (by an editor or a script that leaves it out): the settings' names and most
// values are ASCII, which UTF-16 writes with a zero byte beside each character, while Windows-1252 and UTF-8 text
// holds no zero byte at all. Zero bytes on one side of the byte pairs only, beside at least one character in four,
// make UTF-16 of that order; anything else is no UTF-16. True for big-endian.
std::optional<bool> utf16WithoutMark(std::string_view bytes) {
    const std::string_view front = bytes.substr(0, std::size_t(1) << 16);
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < front.size(); ++i)
        if (front[i] == '\0') ++zeros[i % 2];
    const std::size_t pairs = front.size() / 2;
    if (zeros[0] == 0 && zeros[1] > 0 && 4 * zeros[1] >= pairs) return false;
    if (zeros[1] == 0 && zeros[0] > 0 && 4 * zeros[0] >= pairs) return true;
    return std::nullopt;
}

// The number of lines of a file's bytes, counted up to at most limit.
size_t lineCount(std::string_view bytes, size_t limit) {
    const bool marked = bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark);
    const std::optional<bool> unmarked = marked ? std::nullopt : utf16WithoutMark(bytes);
    if (!marked && !unmarked) return countLines(bytes);
    size_t seen = 0;
    return Units{bytes.substr(marked ? 2 : 0), 2, marked ? bytes.starts_with(kUtf16BeMark) : *unmarked}.lines(
        [&](size_t, size_t, size_t) { return ++seen < limit; });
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
    if (path.empty() || ::stat(paths::toSystem(path).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return Stamp{st.st_dev, st.st_ino, st.st_size, nanoseconds(st.st_mtim), nanoseconds(st.st_ctim)};
}

std::string IniFile::encode(std::string_view text, Encoding encoding) {
    switch (encoding) {
        case Encoding::Ansi: return std::string(text);
        case Encoding::Utf8: return cp1252::toUtf8(text);
        case Encoding::Utf16Le:
        case Encoding::Utf16Be: break;
    }
    // Every Windows-1252 character lies in the first plane: one unit each.
    std::string out;
    out.reserve(2 * text.size());
    for (const char c : text) {
        const char32_t u = cp1252::toUnicode(static_cast<unsigned char>(c));
        const auto high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += encoding == Encoding::Utf16Be ? high : low;
        out += encoding == Encoding::Utf16Be ? low : high;
    }
    return out;
}

AnsiString IniFile::decode(std::string_view bytes, Encoding encoding) {
    switch (encoding) {
        case Encoding::Ansi: return AnsiString(bytes);
        case Encoding::Utf8: return cp1252::fromUtf8(bytes);
        case Encoding::Utf16Le:
        case Encoding::Utf16Be: break;
    }
    const Units units{bytes, 2, encoding == Encoding::Utf16Be};
    AnsiString out;
    out.reserve(bytes.size() / 2);
    for (size_t i = 0; i < bytes.size(); i += units.size(i)) {
        char32_t u = units.at(i);
        // A pair of surrogates makes one character beyond the first plane; a lone one makes none.
        if (u >= 0xD800 && u <= 0xDBFF && i + 2 < bytes.size()) {
            const char32_t low = units.at(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        const bool character = u != Units::kHalf && (u < 0xD800 || u > 0xDFFF);
        out += static_cast<char>(character ? cp1252::fromUnicode(u) : '?');
    }
    return out;
}

IniFile::Line IniFile::sectionLine(const Text& text, const AnsiString& section) {
    Line header;
    header.kind = Line::Kind::Section;
    header.name = section;
    header.folded = ansiUpperCase(section);
    header.raw = "[" + section + "]";
    header.bytes = encode(header.raw, text.encoding);
    header.end = text.lineEnd;
    return header;
}

IniFile::Line IniFile::keyLine(const Text& text, const AnsiString& key, std::string_view value) {
    Line line;
    line.kind = Line::Kind::Key;
    line.name = key;
    line.folded = ansiUpperCase(key);
    line.raw = key + "=";
    line.bytes = encode(line.raw, text.encoding);
    line.valueStart = line.raw.size();
    line.valueBytes = line.bytes.size();
    line.end = text.lineEnd;
    setValue(text, line, value);
    return line;
}

void IniFile::setValue(const Text& text, Line& line, std::string_view value) {
    line.raw.resize(line.valueStart);
    line.raw += value;
    line.bytes.resize(line.valueBytes);
    line.bytes += encode(value, text.encoding);
}

IniFile::Text IniFile::parse(std::string_view bytes) {
    Text text;
    if (bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark)) {
        text.encoding = bytes.starts_with(kUtf16LeMark) ? Encoding::Utf16Le : Encoding::Utf16Be;
        text.mark = bytes.substr(0, 2);
        text.whole = bytes.size() % 2 == 0;
    } else if (const std::optional<bool> bigEndian = utf16WithoutMark(bytes)) {
        // Without a mark it stays without one.
        text.encoding = *bigEndian ? Encoding::Utf16Be : Encoding::Utf16Le;
        text.whole = bytes.size() % 2 == 0;
    } else {
        // A UTF-8 mark before bytes that are no UTF-8 stands before a Windows-1252 file; it stays where it is.
        if (bytes.starts_with(kUtf8Mark)) text.mark = kUtf8Mark;
        const Utf8Kind kind = utf8Kind(bytes.substr(text.mark.size()));
        if (kind == Utf8Kind::Beyond || (kind == Utf8Kind::Ascii && !text.mark.empty())) text.encoding = Encoding::Utf8;
    }
    const bool utf16 = text.encoding == Encoding::Utf16Le || text.encoding == Encoding::Utf16Be;
    const Units units{bytes.substr(text.mark.size()), utf16 ? 2u : 1u, text.encoding == Encoding::Utf16Be};
    text.lineEnd = encode("\r\n", text.encoding);
    bool firstEnd = true;
    units.lines([&](size_t start, size_t stop, size_t end) {
        Line line;
        line.bytes = units.bytes.substr(start, stop - start);
        line.end = units.bytes.substr(stop, end - stop);
        if (firstEnd && !line.end.empty()) {
            text.lineEnd = line.end;
            firstEnd = false;
        }
        line.raw = decode(line.bytes, text.encoding);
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
                    // A new value goes after the '=' and the blanks that follow it, in the text and in the bytes
                    // (the first '=' of the text is the first of the bytes: no other character decodes to it).
                    line.valueStart = eq + 1;
                    while (line.valueStart < s.size() && (s[line.valueStart] == ' ' || s[line.valueStart] == '\t'))
                        ++line.valueStart;
                    const Units own{line.bytes, units.width, units.bigEndian};
                    size_t k = 0;
                    while (own.at(k) != '=') k += own.size(k);
                    for (k += own.size(k); k < line.bytes.size() && (own.at(k) == ' ' || own.at(k) == '\t');)
                        k += own.size(k);
                    line.valueBytes = k;
                }
            }
        }
        if (line.kind != Line::Kind::Other) line.folded = ansiUpperCase(line.name);
        text.lines.push_back(std::move(line));
        return true;
    });
    return text;
}

std::string IniFile::serialize(const Text& text) {
    std::string out = text.mark;
    for (size_t i = 0; i < text.lines.size(); ++i) {
        const Line& line = text.lines[i];
        out += line.bytes;
        // A last line without a line break gets one when a line now follows it.
        out += line.end.empty() && i + 1 < text.lines.size() ? text.lineEnd : line.end;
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
    if (bytes && lineCount(*bytes, kMaxTextFileLines + 1) > kMaxTextFileLines) {
        bytes.reset();
        fail(winerr::kFileTooLarge);
    }
    return bytes;
}

AnsiString IniFile::takeReadError() const { return std::exchange(readError_, AnsiString()); }

AnsiString IniFile::whyNotWritable() const {
    const AnsiString p = path();
    if (p.empty()) return winErrorText(winerr::kPathNotFound);
    const std::string system = paths::toSystem(p);
    struct stat st {};
    if (::stat(system.c_str(), &st) == 0) {
        // As modify() refuses: not a file, read-only (even for root), too large, or UTF-16 cut off in a character.
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) return winErrorText(winerr::kAccessDenied);
        const std::optional<std::string> bytes = readWithinLimits(p);
        if (!bytes) return winErrorText(lastError());
        if (!parse(*bytes).whole) return "Het is een UTF-16-bestand dat midden in een teken ophoudt (een oneven aantal bytes).";
    } else if (errno != ENOENT) {
        return winErrorText(winErrorFromErrno(errno));
    }
    // The save is a new file in the folder, renamed over the old one.
    const std::string folder = system.substr(0, std::max<std::size_t>(system.rfind('/'), 1));
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return winErrorText(winErrorFromErrno(errno));
    return {};
}

const IniFile::Lines& IniFile::current() const {
    const AnsiString p = path();
    const std::optional<Stamp> stamp = stampOf(p);
    if (!stamp) {
        cache_ = Cache{p, std::nullopt, false, {}, {}};
        return cache_.text.lines;
    }
    if (cache_.trusted && cache_.path == p && cache_.stamp == stamp) return cache_.text.lines;
    std::optional<std::string> bytes = readWithinLimits(p);
    if (!bytes) {
        const bool refused = lastError() == winerr::kFileTooLarge;
        // Said once for this version of the file, also while it is too young to be trusted by its stamp.
        if (refused && !(cache_.refused && cache_.path == p && cache_.stamp == stamp))
            readError_ = winErrorText(winerr::kFileTooLarge) + " (" + p + ")";
        cache_ = Cache{p, refused ? stamp : std::nullopt, false, {}, {}, refused};
        cache_.trusted = refused && nowNs() - std::max(stamp->modifiedNs, stamp->changedNs) > kSettledNs;
        return cache_.text.lines;
    }
    if (cache_.refused || cache_.path != p || cache_.bytes != *bytes) {
        cache_.text = parse(*bytes);
        cache_.bytes = std::move(*bytes);
    }
    cache_.path = p;
    cache_.stamp = stamp;
    cache_.refused = false;
    cache_.trusted = nowNs() - std::max(stamp->modifiedNs, stamp->changedNs) > kSettledNs;
    return cache_.text.lines;
}

bool IniFile::modify(const std::function<bool(Text&)>& edit) {
    const AnsiString p = path();
    if (p.empty()) return fail(winerr::kPathNotFound);
    // Always from the file itself: another program may have written it a moment ago.
    std::optional<std::string> bytes = readWithinLimits(p);
    const bool existed = bytes.has_value();
    // A missing file starts empty; a missing folder, a folder in the file's place or an unreadable
    // file is not written.
    if (!existed && lastError() != winerr::kFileNotFound) return false;
    if (!existed) bytes.emplace();
    // The cache's lines when they are the file's: taken, not copied, and given back when nothing changes.
    const bool cached = existed && cache_.path == p && cache_.bytes == *bytes;
    Text text = cached ? std::exchange(cache_.text, Text{}) : parse(*bytes);
    // Half a UTF-16 character at the end: whatever follows it would be read out of step.
    const bool whole = text.whole;
    if (!whole || !edit(text)) {
        if (cached) cache_.text = std::move(text);
        return whole || fail(winerr::kInvalidData);
    }
    cache_ = Cache{};

    std::string out = serialize(text);
    // Past the limits the file would be refused at the next read, every setting in it lost to the program.
    if (out.size() > static_cast<size_t>(kMaxTextFileSize) || text.lines.size() > kMaxTextFileLines)
        return fail(winerr::kFileTooLarge);
    if (!files::atomicSave(p, out)) return false;
    cache_ = Cache{p, stampOf(p), false, std::move(out), std::move(text)};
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
        return fail(winerr::kInvalidParameter);
    return modify([&](Text& text) {
        Lines& lines = text.lines;
        const AnsiString folded = ansiUpperCase(key);
        Range range{};
        if (!findSection(lines, ansiUpperCase(sec), range)) {
            lines.push_back(sectionLine(text, sec));
            lines.push_back(keyLine(text, key, value));
            return true;
        }
        size_t insertAt = range.header + 1;
        for (size_t i = range.header + 1; i < range.end; ++i) {
            if (lines[i].kind != Line::Kind::Key) continue;
            if (lines[i].folded == folded) {
                // A value that reads as it is keeps its line as the file has it: a character the program reads
                // as '?' stays what it was.
                if (cleanValue(std::string_view(lines[i].raw).substr(lines[i].valueStart)) == cleanValue(value))
                    return false;
                setValue(text, lines[i], value);
                return true;
            }
            insertAt = i + 1;
        }
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), keyLine(text, key, value));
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
    return modify([&](Text& text) {
        Lines& lines = text.lines;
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
    return modify([&](Text& text) {
        Lines& lines = text.lines;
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
    if (sec.find(']') != AnsiString::npos || hasLineBreak(sec)) return fail(winerr::kInvalidParameter);
    return modify([&](Text& text) {
        Range range{};
        if (findSection(text.lines, ansiUpperCase(sec), range)) return false;
        text.lines.push_back(sectionLine(text, sec));
        return true;
    });
}

}  // namespace rt
