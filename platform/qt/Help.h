#pragma once
// Help as local HTML pages: a request for a page and anchor (help file + "::/" + page ".htm#" + anchor),
// a topic (page) or a mapped context opens that page of the installed help folder in the desktop's
// browser. Without a help folder, for a missing page, for a context with no page, or when the browser
// cannot be started, the program's own "no help" answer runs instead.
#include <QUrl>
#include <functional>
#include <string>

namespace vq {

// Registers the viewer of the application's help requests for this folder (Windows-1252); noHelp runs
// for a request that opens nothing (the program tells the user so).
void installLocalHelp(const std::string& helpFolder, std::function<void()> noHelp = {});
// The page ("name.htm#anchor") that a help context number opens; an empty page removes the mapping.
void mapHelpContext(int context, const std::string& page);
// Replaces the context mappings by those of a map file (Windows-1252 lines "number=page#anchor"; empty
// lines and lines starting with ";" are comments). A line that is not a whole number, "=" and a page is
// skipped. Returns the number of mappings read; a missing file reads as none.
int loadHelpContextMap(const std::string& file);
// The page mapped to a context, empty when none.
std::string helpContextPage(int context);
// The URL a request opens, empty when nothing is to be shown.
QUrl helpUrl(const std::string& helpFolder, const std::string& page);
// Opens URLs; the desktop's browser unless a test sets another. Returns the previous one.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace vq
