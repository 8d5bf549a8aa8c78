#pragma once
// A list of Windows-1252 texts with an optional object per item, as the class library's string list:
// kept in insertion order or sorted (binary-search find), with a duplicates rule for sorted lists and a
// pluggable comparison (case-insensitive Windows-1252 by default).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/Exceptions.h"

namespace rt {

// A list operation that is not allowed: an index out of bounds, a duplicate where duplicates raise,
// an insert into a sorted list.
class EListError : public Exception { using Exception::Exception; };

// Splits a text into lines at CR, LF or CR LF. A break at the very end does not start another line.
std::vector<AnsiString> splitLines(std::string_view text);
// The number of lines splitLines finds, counted without making them.
size_t countLines(std::string_view text);

// The limits of a text file from the share that the program reads whole (a notes or settings file): the
// size of the data files, and lines enough for any real one. A larger file is refused unread.
constexpr int64_t kMaxTextFileSize = int64_t{16} << 20;
constexpr size_t kMaxTextFileLines = 100000;

class StringList {
public:
    // <0, 0, >0 as strcmp.
    using Compare = std::function<int(std::string_view, std::string_view)>;
    // What a sorted list does with a text that compares equal to one it holds.
    enum class Duplicates { Ignore, Accept, Error };

    StringList() = default;
    // Copies share the attached objects: an owned object lives until the last list holding it lets go.
    StringList(const StringList&) = default;
    StringList& operator=(const StringList&) = default;
    StringList(StringList&&) noexcept = default;
    StringList& operator=(StringList&&) noexcept = default;

    int count() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    const AnsiString& operator[](int index) const;
    // Replaces a text; not allowed on a sorted list.
    void setString(int index, AnsiString s);

    // Appends (or, when sorted, inserts in order) and returns the index. On a sorted list a duplicate is
    // ignored (the existing index is returned), accepted (placed after its equals) or raises EListError.
    int add(AnsiString s);
    // Owned: the object is destroyed when its item is deleted, the list cleared or the object replaced.
    template <class T>
    int addObject(AnsiString s, std::unique_ptr<T> owned) {
        return addItem(std::move(s), std::shared_ptr<void>(std::move(owned)));
    }
    // Not owned: the list only keeps the pointer.
    int addObject(AnsiString s, void* borrowed) { return addItem(std::move(s), borrow(borrowed)); }
    // Inserts at index (0..count); EListError on a sorted list.
    void insert(int index, AnsiString s);
    void insertObject(int index, AnsiString s, void* borrowed);
    template <class T>
    void insertObject(int index, AnsiString s, std::unique_ptr<T> owned) {
        insertItem(index, std::move(s), std::shared_ptr<void>(std::move(owned)));
    }
    // Removes the item (destroying an owned object).
    void remove(int index);
    // The class library's name for remove.
    void deleteItem(int index) { remove(index); }
    void clear();

    void* object(int index) const;
    template <class T>
    T* objectAs(int index) const { return static_cast<T*>(object(index)); }
    void setObject(int index, void* borrowed);
    template <class T>
    void setObject(int index, std::unique_ptr<T> owned) {
        at(index).object = std::shared_ptr<void>(std::move(owned));
    }

    // Index of the first item equal to s under the comparison, or -1 (binary search when sorted).
    int indexOf(std::string_view s) const;
    // On a sorted list: true when found; index is then the first equal item, else where s would go.
    // On an unsorted list a linear search (index = count when absent).
    bool find(std::string_view s, int& index) const;

    bool sorted() const { return sorted_; }
    void setSorted(bool on);
    Duplicates duplicates() const { return duplicates_; }
    void setDuplicates(Duplicates d) { duplicates_ = d; }
    // Case-sensitive comparison keeps the Windows-1252 letter order and puts lower case before upper case.
    bool caseSensitive() const { return caseSensitive_; }
    void setCaseSensitive(bool on);
    // Any other order; an empty function restores the default. A sorted list is re-sorted.
    void setCompare(Compare compare);
    int compareStrings(std::string_view a, std::string_view b) const;
    // Stable sort by the comparison (equal texts keep their order).
    void sort();

    // Every line followed by CR LF.
    AnsiString text() const;
    // Clears the list and adds each line (sorted and duplicates rules apply).
    void setText(std::string_view text);
    // The file's bytes as they are (Windows-1252); the name is Windows-1252 too. EInOutError on failure.
    void loadFromFile(const AnsiString& fileName);
    // The same for a file of at most maxSize bytes and maxLines lines; a larger one raises EInOutError with
    // "Het bestand is te groot." and the name (code 223), and the list is left as it was.
    void loadFromFile(const AnsiString& fileName, int64_t maxSize, size_t maxLines);
    // Replaces the file at once (temporary file, then rename). EInOutError on failure.
    void saveToFile(const AnsiString& fileName) const;

    // "Name=Value" lines. name() is the part before the first '=' (the whole line when there is none).
    AnsiString name(int index) const;
    AnsiString valueFromIndex(int index) const;
    int indexOfName(std::string_view name) const;
    // The value of the first line with that name, "" when there is none.
    AnsiString value(std::string_view name) const;
    // Replaces the first line with that name, or adds one; an empty value removes the line.
    void setValue(std::string_view name, std::string_view value);

    std::vector<AnsiString> toVector() const;

private:
    struct Item {
        AnsiString text;
        std::shared_ptr<void> object;
    };
    static std::shared_ptr<void> borrow(void* p) {
        return p ? std::shared_ptr<void>(p, [](void*) {}) : nullptr;
    }
    int addItem(AnsiString s, std::shared_ptr<void> object);
    void insertItem(int index, AnsiString s, std::shared_ptr<void> object);
    Item& at(int index);
    const Item& at(int index) const;
    void checkUnsorted() const;

    std::vector<Item> items_;
    bool sorted_ = false;
    bool caseSensitive_ = false;
    Duplicates duplicates_ = Duplicates::Ignore;
    Compare compare_;
};

// The case-sensitive comparison of string lists: letters ordered as ansiCompareText, equal texts
// that differ in case ordered lower case first; 0 only for identical bytes.
int ansiCompareStr(std::string_view a, std::string_view b);

}  // namespace rt
