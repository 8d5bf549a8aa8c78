#pragma once
// A settings file (sections of "key=value" lines) read and written the way the Windows private-profile
// calls do it, which the program and the other programs sharing these files rely on:
// - every read sees what another program wrote since: the parsed file is kept and used again only while
//   the file's device, inode, size and modification and change times are unchanged and its last change
//   is more than two seconds old; a younger file is read again and compared byte by byte. Every write
//   goes to disk at once, through a temporary file that replaces the file;
// - section and key names compare without regard to case; the first of duplicate keys wins;
// - a value is trimmed and one pair of matching surrounding quotes (' or ") is removed, and a read
//   returns at most kMaxValueLength characters;
// - a new key goes after the last key of its section, a new section at the end of the file;
//   comments (";" lines), blank and unknown lines stay as they are;
// - a missing or unreadable file reads as empty; CR LF line ends (LF and CR accepted);
// - a file keeps the form it has, the one the other programs sharing it read: Windows-1252 (the form the
//   program gives a new file), UTF-8 as a Linux editor saves it (with or without a byte-order mark), or
//   UTF-16 behind its mark (FF FE or FE FF, a Windows "Unicode" save) or without one (an editor or a script
//   that leaves it out: told by the zero byte beside each ASCII character, which no other form holds). A UTF-8
//   mark followed by bytes that are no UTF-8 marks a Windows-1252 file. Inside the program every text is Windows-1252: a character
//   without a Windows-1252 form reads as '?'. A write changes only the lines it must, written in the file's
//   own form; every other line, the mark and the line ends stay byte for byte, and a value written as it
//   reads already leaves its line alone, so that a character the program cannot hold is never lost by a
//   write. A UTF-16 file of an odd number of bytes is read as far as it goes and never written (writes
//   fail with 13);
// - a file larger than kMaxTextFileSize bytes or of more than kMaxTextFileLines lines is refused: it reads
//   as empty and is never written (writes fail with 223), so that no file on a share costs minutes and
//   gigabytes at every read; takeReadError() tells the caller once. A write that would take the file past
//   those limits fails the same way and leaves the file as it was;
// - a bare file name (no folder) means a file in the Windows folder, which on this system is a
//   configurable folder or none at all: without it the file is absent (reads empty, writes fail).
// Section and key lists name each section or key once, in file order.
// The typed reads and writes, readSectionValues, sectionExists and valueExists are built on the four
// virtual operations, so a derived class that overrides those changes them all.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

namespace rt {

class IniFile {
public:
    // The Windows call reads a value into a buffer of 2048 characters, one of them the terminating zero.
    static constexpr int kValueBufferSize = 2048;
    static constexpr int kMaxValueLength = kValueBufferSize - 1;

    // The Windows folder (Windows-1252, "" = none). The default provider takes the environment variable
    // VIT_WINDOWS_DIR; an empty function restores that default.
    using FolderProvider = std::function<AnsiString()>;
    static void setWindowsFolderProvider(FolderProvider provider);
    static AnsiString windowsFolder();

    explicit IniFile(AnsiString fileName);
    virtual ~IniFile();
    IniFile(const IniFile&) = delete;
    IniFile& operator=(const IniFile&) = delete;

    // The name as given (a bare name stays bare).
    const AnsiString& fileName() const { return fileName_; }
    // The path this object reads and writes now; "" when there is none (a bare name without a
    // Windows folder).
    AnsiString path() const;

    virtual AnsiString readString(std::string_view section, std::string_view ident, std::string_view def) const;
    // false, with the last error set, when the file cannot be written (missing folder, read-only, no Windows
    // folder, a file refused or one that would grow past the limits) or the names or value cannot be stored
    // as one line (a line break anywhere, '=' in the key, ']' in the section: 87).
    virtual bool writeString(std::string_view section, std::string_view ident, std::string_view value);
    // The keys of a section in file order; replaces the contents of strings.
    virtual void readSection(std::string_view section, StringList& strings) const;
    // The sections in file order; replaces the contents of strings.
    virtual void readSections(StringList& strings) const;

    // "0x" (or "$") hexadecimal accepted; anything that is not a whole 32-bit number gives def.
    int32_t readInteger(std::string_view section, std::string_view ident, int32_t def) const;
    bool writeInteger(std::string_view section, std::string_view ident, int32_t value);
    // The value read as an integer, <> 0.
    bool readBool(std::string_view section, std::string_view ident, bool def) const;
    // "1" or "0".
    bool writeBool(std::string_view section, std::string_view ident, bool value);
    // "key=value" lines of a section; replaces the contents of strings.
    void readSectionValues(std::string_view section, StringList& strings) const;
    // A section exists when it holds at least one key.
    bool sectionExists(std::string_view section) const;
    bool valueExists(std::string_view section, std::string_view ident) const;

    // Removes every line of that key from the section. true when the file is as asked (also when the key
    // or the file was not there).
    virtual bool deleteKey(std::string_view section, std::string_view ident);
    // Removes the section with all its lines (every occurrence of it).
    virtual bool eraseSection(std::string_view section);
    // Adds an empty section at the end of the file when it is not there yet.
    bool ensureSection(std::string_view section);
    // Writes go to disk at once, so there is nothing to flush.
    void updateFile() {}

    // Why the file was refused, given once for each version of the file found refused, and "" otherwise:
    // a caller that reports it says so once, not at every read.
    AnsiString takeReadError() const;
    // Why a write would be refused as things stand, in words (the system's text, or what the file's form does not
    // allow), so that a caller can say it once before it writes; "" when a write can go ahead. Writes nothing.
    AnsiString whyNotWritable() const;

private:
    enum class Encoding { Ansi, Utf8, Utf16Le, Utf16Be };
    struct Line {
        enum class Kind { Other, Section, Key };
        AnsiString raw;  // the line as the program reads it
        Kind kind = Kind::Other;
        AnsiString name;    // section or key name, trimmed
        AnsiString folded;  // name in capitals: names compare without regard to case
        size_t valueStart = 0;  // key lines: offset of the value in raw
        std::string bytes;      // the line as the file holds it, without its line end
        size_t valueBytes = 0;  // key lines: offset of the value in bytes
        std::string end;        // the line end as the file holds it; "" for a last line without one
    };
    using Lines = std::vector<Line>;
    // A file's lines with what it takes to write them back in the file's own form.
    struct Text {
        Encoding encoding = Encoding::Ansi;
        std::string mark;               // the byte-order mark as the file holds it
        std::string lineEnd = "\r\n";   // for new lines: the first line end of the file, in its form
        Lines lines;
        bool whole = true;  // false: UTF-16 of an odd number of bytes, never written
    };
    struct Range {
        size_t header, end;  // header line and one past the section's last line
    };

    // A text of the program in the file's form, and back (a character without a Windows-1252 form as '?').
    static std::string encode(std::string_view text, Encoding encoding);
    static AnsiString decode(std::string_view bytes, Encoding encoding);
    static Line sectionLine(const Text& text, const AnsiString& section);
    static Line keyLine(const Text& text, const AnsiString& key, std::string_view value);
    // The key line with another value; its name, the blanks around it and its line end as they were.
    static void setValue(const Text& text, Line& line, std::string_view value);
    static Text parse(std::string_view bytes);
    // The file's bytes when it keeps to the limits; else nullopt with the last error 223 (or the read's).
    static std::optional<std::string> readWithinLimits(const AnsiString& path);
    static std::string serialize(const Text& text);
    // The first section of that name (already trimmed and folded).
    static bool findSection(const Lines& lines, const AnsiString& folded, Range& range);
    static AnsiString cleanValue(std::string_view raw);

    // The lines as the file holds them now; re-read when the file may have changed.
    const Lines& current() const;
    // Reads the file afresh, changes it through edit (which returns whether it changed anything) and
    // writes it back when it did.
    bool modify(const std::function<bool(Text&)>& edit);

    // What stat() tells about the file, enough to notice that another program changed it.
    struct Stamp {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        int64_t changedNs = 0;
        bool operator==(const Stamp&) const = default;
    };
    // The stamp of a regular file; nullopt when there is none.
    static std::optional<Stamp> stampOf(const AnsiString& path);

    AnsiString fileName_;
    struct Cache {
        AnsiString path;
        std::optional<Stamp> stamp;
        bool trusted = false;  // the stamp alone proves the file unchanged
        std::string bytes;
        Text text;
        bool refused = false;  // too large: read as empty, never written
    };
    mutable Cache cache_;
    mutable AnsiString readError_;
};

}  // namespace rt
