#pragma once
// The printer: the installed printers and the default one, choosing one by name, a PDF file standing in
// as the printer when the user chooses one, plain text lines printed as on a text device, and an image
// stretched to the page. Names are Windows-1252. Failures raise std::runtime_error with the reason.
#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QFont;
class QPrinter;
class QWidget;

namespace vq::printer {

std::vector<std::string> printers();
// Empty when the system has none.
std::string defaultPrinter();
// Chooses the printer with that name; false (and the choice unchanged) when there is none by that name.
bool select(const std::string& name);
// The chosen printer's name: the PDF file's name while one is chosen, else the chosen or default printer.
std::string current();
// The printer select() chose, empty when none was.
std::string chosen();
// Raises the failure that open() gives when there is nothing to print on (no PDF file, no printer
// chosen and no default printer).
void ensureAvailable();
// From now on every job is written to this PDF file (empty returns to the printers).
void setPdfFile(const std::string& path);
const std::string& pdfFile();

// A printer set up for the current choice, or a failure when there is nothing to print on.
std::unique_ptr<QPrinter> open(const std::string& jobTitle);

// Each line is one printed line in the face and size given, from the top of the printable area down;
// a form feed ("\f") in a line starts a new page; a full page continues on the next.
void printTextLines(const std::vector<std::string>& lines, const std::string& face = "Courier New",
                    int pointSize = 8, const std::string& jobTitle = {});
// The typefaces to print with: the system's families, with "Arial", "Times New Roman" and "Courier New"
// present through their stand-ins (mappedFamily) when those are installed.
std::vector<std::string> fonts();
// A font to print with: a face the system has as it is, the three Windows faces and any other face
// through their stand-ins (mappedFamily). A size below 1 point counts as 1.
QFont font(const std::string& face, int pointSize, bool bold = false, bool italic = false, bool underline = false);

// The image at the page's top left, stretched to the page's width on a portrait page and to its height
// otherwise, keeping its proportions.
void printImage(const QImage& image, const std::string& jobTitle = {});

// Forgets the chosen printer: the default printer is the current one again.
void selectDefault();
// The printer set-up dialog on the current printer; the printer chosen there becomes the chosen one.
// False when cancelled. Tests run their own dialog in its place (an empty runner restores the system's).
bool setupDialog(QWidget* parent);
using SetupDialogRunner = std::function<bool(QWidget* parent)>;
SetupDialogRunner setSetupDialogRunner(SetupDialogRunner runner);
// The print dialog on a printer from open() for a document of that many pages, with a choice of pages;
// false when cancelled. The pages to print are then chosenPages(printer, pages): every page, or those of
// the range chosen, in order. Tests run their own dialog in its place (an empty runner restores Qt's).
bool printDialog(QPrinter& printer, QWidget* parent, int pages);
std::vector<int> chosenPages(const QPrinter& printer, int pages);
using PrintDialogRunner = std::function<bool(QPrinter& printer, QWidget* parent, int pages)>;
PrintDialogRunner setPrintDialogRunner(PrintDialogRunner runner);
// The installed printers and the default one as tests declare them (empty functions: the system's).
void setPrinterSource(std::function<std::vector<std::string>()> list, std::function<std::string()> defaultName);

}  // namespace vq::printer
