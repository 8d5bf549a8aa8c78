/*
 * Keeps texts and their objects in one vector, in insertion order or in the order of
 * compareStrings. New items enter through addItem, which lets find choose the place on a sorted
 * list, or through insertItem, which refuses a sorted one. While sorted_ is set the items must
 * stay in comparison order, because find then searches by halves; that is why a change of
 * comparison sorts again and setString is refused. Loading a file runs through setText, splitLines
 * and add, so the sorting and duplicates rules hold there too.
 */
#include "platform/rt/StringList.h"

#include <algorithm>

#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"

namespace rt {

// Empty lines inside the text are kept: "a\r\n\r\nb" gives "a", "" and "b", while "a\r\n" gives
// only "a".
std::vector<AnsiString> splitLines(std::string_view text) {
    std::vector<AnsiString> lines;
    size_t start = 0;
    const size_t n = text.size();
    while (start < n) {
        size_t end = start;
        while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
        lines.emplace_back(text.substr(start, end - start));
        // CR is tried before LF, so CR LF is one break but LF CR is two.
        if (end < n && text[end] == '\r') ++end;
        if (end < n && text[end] == '\n') ++end;
        start = end;
    }
    return lines;
}

// Must follow the same break rules as splitLines, since the line limit in loadFromFile is checked
// with it. For "a\nb" the first pass counts one line and moves i to 2; the second finds no break
// and returns 2.
size_t countLines(std::string_view text) {
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++lines) {
        const size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) return lines + 1;
        i = end + 1;
        if (text[end] == '\r' && i < text.size() && text[i] == '\n') ++i;
    }
    return lines;
}

int ansiCompareStr(std::string_view a, std::string_view b) {
    const int c = ansiCompareText(a, b);
    if (c != 0) return c;
    // Reached only when the texts differ at most in case. Indexing b by a's size relies on such
    // texts having the same length.
    for (size_t i = 0; i < a.size(); ++i) {
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x == y) continue;
        // A byte is lower case when upper-casing changes it. For "ab" and "aB" the second byte
        // decides: only x is lower case, so the result is -1.
        const bool xLower = ansiUpperChar(x) != x;
        const bool yLower = ansiUpperChar(y) != y;
        if (xLower != yLower) return xLower ? -1 : 1;
        return x < y ? -1 : 1;
    }
    return 0;
}

const AnsiString& StringList::operator[](int index) const { return at(index).text; }

StringList::Item& StringList::at(int index) {
    if (index < 0 || index >= count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return items_[static_cast<size_t>(index)];
}

const StringList::Item& StringList::at(int index) const {
    // The cast only shares the bounds check; the other overload changes nothing in the list.
    return const_cast<StringList*>(this)->at(index);
}

void StringList::checkUnsorted() const {
    if (sorted_) throw EListError("Operation not allowed on sorted list");
}

void StringList::setString(int index, AnsiString s) {
    checkUnsorted();
    at(index).text = std::move(s);
}

int StringList::add(AnsiString s) { return addItem(std::move(s), nullptr); }

int StringList::addItem(AnsiString s, std::shared_ptr<void> object) {
    int index = count();
    if (sorted_) {
        // Even when nothing equal is found, find sets index to the place where s belongs, and the
        // insert below uses it.
        if (find(s, index)) {
            switch (duplicates_) {
                // The new text and its object are both dropped, so an object handed over as owned
                // is destroyed; the existing item keeps its own.
                case Duplicates::Ignore: return index;
                case Duplicates::Error: throw EListError("String list does not allow duplicates");
                case Duplicates::Accept:
                    // After its equals, so that equal texts keep the order in which they came.
                    while (index < count() && compareStrings(items_[static_cast<size_t>(index)].text, s) == 0) ++index;
                    break;
            }
        }
    }
    items_.insert(items_.begin() + index, Item{std::move(s), std::move(object)});
    return index;
}

void StringList::insert(int index, AnsiString s) { insertItem(index, std::move(s), nullptr); }

void StringList::insertObject(int index, AnsiString s, void* borrowed) {
    insertItem(index, std::move(s), borrow(borrowed));
}

void StringList::insertItem(int index, AnsiString s, std::shared_ptr<void> object) {
    checkUnsorted();
    // An index equal to count() is allowed and appends.
    if (index < 0 || index > count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    items_.insert(items_.begin() + index, Item{std::move(s), std::move(object)});
}

void StringList::remove(int index) {
    // Called for its bounds check alone, which raises EListError before anything is moved.
    at(index);
    // Take the item out first: an owned object's destructor then sees a consistent list.
    Item gone = std::move(items_[static_cast<size_t>(index)]);
    items_.erase(items_.begin() + index);
}

void StringList::clear() {
    // Empty first, then let the owned objects go: their destructors see an empty list.
    std::vector<Item> gone;
    gone.swap(items_);
}

void* StringList::object(int index) const { return at(index).object.get(); }

void StringList::setObject(int index, void* borrowed) { at(index).object = borrow(borrowed); }

int StringList::compareStrings(std::string_view a, std::string_view b) const {
    // A comparison that has been set takes precedence, and caseSensitive_ then has no effect.
    if (compare_) return compare_(a, b);
    return caseSensitive_ ? ansiCompareStr(a, b) : ansiCompareText(a, b);
}

bool StringList::find(std::string_view s, int& index) const {
    if (!sorted_) {
        for (int i = 0; i < count(); ++i)
            if (compareStrings(items_[static_cast<size_t>(i)].text, s) == 0) {
                index = i;
                return true;
            }
        index = count();
        return false;
    }
    // Lower bound: the first item not less than s.
    int lo = 0, hi = count();
    // Items before lo are less than s, and those from hi on are not. Seeking "b" in a, b, b, c:
    // mid 2 sets hi to 2, mid 1 sets hi to 1, mid 0 sets lo to 1, so the first "b" is found.
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (compareStrings(items_[static_cast<size_t>(mid)].text, s) < 0) lo = mid + 1;
        else hi = mid;
    }
    index = lo;
    return lo < count() && compareStrings(items_[static_cast<size_t>(lo)].text, s) == 0;
}

int StringList::indexOf(std::string_view s) const {
    int index = -1;
    return find(s, index) ? index : -1;
}

void StringList::setSorted(bool on) {
    // The items are put in order before the flag is set, since find trusts the flag. Turning it
    // off leaves the order as it is.
    if (on && !sorted_) sort();
    sorted_ = on;
}

void StringList::setCaseSensitive(bool on) {
    caseSensitive_ = on;
    if (sorted_) sort();
}

void StringList::setCompare(Compare compare) {
    compare_ = std::move(compare);
    if (sorted_) sort();
}

// Leaves sorted_ alone: after a sort on an unsorted list, add still appends at the end. A custom
// comparison must give a consistent order, as std::stable_sort requires.
void StringList::sort() {
    std::stable_sort(items_.begin(), items_.end(),
                     [this](const Item& a, const Item& b) { return compareStrings(a.text, b.text) < 0; });
}

AnsiString StringList::text() const {
    size_t size = 0;
    for (const auto& item : items_) size += item.text.size() + 2;
    AnsiString out;
    out.reserve(size);
    for (const auto& item : items_) {
        out += item.text;
        out += "\r\n";
    }
    return out;
}

// The view must not point into this list's own items, because clear releases them before the text
// is split.
void StringList::setText(std::string_view text) {
    clear();
    for (auto& line : splitLines(text)) add(std::move(line));
}

void StringList::loadFromFile(const AnsiString& fileName) {
    const auto bytes = files::readFile(fileName);
    if (!bytes) throw EInOutError("Cannot open file \"" + fileName + "\"", lastError());
    setText(*bytes);
}

void StringList::loadFromFile(const AnsiString& fileName, int64_t maxSize, size_t maxLines) {
    const auto bytes = files::readFile(fileName, maxSize);
    if (!bytes && lastError() != winerr::kFileTooLarge) throw EInOutError("Cannot open file \"" + fileName + "\"", lastError());
    // A file over the size limit and one with too many lines raise the same error; exactly
    // maxLines lines still pass. The check comes before setText, so the old contents survive a
    // refusal.
    if (!bytes || countLines(*bytes) > maxLines)
        throw EInOutError(winErrorText(winerr::kFileTooLarge) + " (" + fileName + ")", winerr::kFileTooLarge);
    setText(*bytes);
}

void StringList::saveToFile(const AnsiString& fileName) const {
    if (!files::atomicSave(fileName, text()))
        throw EInOutError("Cannot create file \"" + fileName + "\"", lastError());
}

AnsiString StringList::name(int index) const {
    const AnsiString& s = at(index).text;
    // Without '=' find gives npos, and substr then returns the whole line.
    return s.substr(0, s.find('='));
}

AnsiString StringList::valueFromIndex(int index) const {
    const AnsiString& s = at(index).text;
    const size_t eq = s.find('=');
    // Only the first '=' separates, so "a=b=c" gives "b=c".
    return eq == AnsiString::npos ? AnsiString() : s.substr(eq + 1);
}

// Searches line by line even on a sorted list, whose order is that of whole lines and not of
// names. A line without '=' never matches, although name() returns it whole.
int StringList::indexOfName(std::string_view name) const {
    for (int i = 0; i < count(); ++i) {
        const std::string_view s = items_[static_cast<size_t>(i)].text;
        const size_t eq = s.find('=');
        if (eq != std::string_view::npos && compareStrings(s.substr(0, eq), name) == 0) return i;
    }
    return -1;
}

// A missing name and a line such as "a=" both give ""; indexOfName tells them apart.
AnsiString StringList::value(std::string_view name) const {
    const int i = indexOfName(name);
    return i < 0 ? AnsiString() : valueFromIndex(i);
}

void StringList::setValue(std::string_view name, std::string_view value) {
    const int i = indexOfName(name);
    if (value.empty()) {
        if (i >= 0) remove(i);
        return;
    }
    // Built before the list changes, so name and value may point into its own items.
    AnsiString line = AnsiString(name) + "=" + AnsiString(value);
    if (i < 0) {
        add(std::move(line));
    } else if (sorted_) {
        // The new line may belong elsewhere among lines of the same name: take it out and add it again.
        std::shared_ptr<void> object = items_[static_cast<size_t>(i)].object;
        // The copy above keeps an owned object alive through the erase, and addItem then attaches
        // it to the new line.
        items_.erase(items_.begin() + i);
        addItem(std::move(line), std::move(object));
    } else {
        // Changes only the text; the item keeps its object and position.
        setString(i, std::move(line));
    }
}

std::vector<AnsiString> StringList::toVector() const {
    std::vector<AnsiString> out;
    out.reserve(items_.size());
    for (const auto& item : items_) out.push_back(item.text);
    return out;
}

}  // namespace rt
