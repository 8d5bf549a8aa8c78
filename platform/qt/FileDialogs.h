#pragma once
// File dialogs with the class library's conventions: filter strings "Description (mask)|mask|..." with
// masks separated by ";", a 1-based filter index, a default extension without its point, a start folder,
// and the options path/file must exist, overwrite prompt, multi-select and a help button.
// All texts Windows-1252.
#include <string>
#include <vector>

#include <QStringList>

class QWidget;

namespace vq {

struct FileDialogOptions {
    std::string title;
    std::string filter;
    int filterIndex = 1;
    std::string defaultExt;
    std::string initialDir;
    std::string fileName;
    bool pathMustExist = false;
    bool fileMustExist = false;
    bool overwritePrompt = false;
    // Save: a read-only file is refused as the target (checked by its write bits, also for root).
    bool noReadOnlyReturn = false;
    bool multiSelect = false;
    int helpContext = 0;  // a Help button when not 0
    // Out: false when a chosen name has no Windows-1252 form (its returned text holds '?' in its place).
    bool ansiNames = true;
};

// A mask of a filter string that matches this one file name, in any case. The dialog takes a mask only of
// some characters and parts masks at blanks: every other character (a blank, a quote, a letter outside ASCII,
// the wildcards and separators) stands as "?", which matches it.
std::string nameMask(const std::string& fileName);

// The name filters of a filter string: "Description (mask)|*.a;*.b" gives "Description (mask) (*.a *.b)";
// the dialog shows only the description part.
QStringList nameFilters(const std::string& filter);

// True when the user confirms; files holds the full names chosen (one unless multi-select) and
// options.filterIndex the filter in use.
bool openFileDialog(FileDialogOptions& options, std::vector<std::string>& files);
bool saveFileDialog(FileDialogOptions& options, std::string& file);
// A folder; true with the full name when the user confirms.
bool folderDialog(const std::string& title, const std::string& startDir, std::string& folder);

// The font dialog limited to one size: only the face can be chosen, among the installed faces that
// write Latin text. True with the face chosen when the user confirms. The dialog is a modal form whose
// face box is named "Lettertype" and whose buttons "OK" and "Annuleren".
bool fontFaceDialog(QWidget* parent, std::string& face, int pointSize);

// Clipboard text, converted between Windows-1252 and the desktop's Unicode; what is read comes in as typed
// text does (ansiInput), the characters without a form listed in missing.
void setClipboardText(const std::string& text);
std::string clipboardText(std::u32string* missing = nullptr);
bool hasClipboardText();
// The desktop's selection, which the middle button pastes, read as the clipboard is; false where the desktop
// keeps none.
bool selectionText(std::string& text, std::u32string* missing = nullptr);

}  // namespace vq
