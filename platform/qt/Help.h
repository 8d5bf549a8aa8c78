#pragma once
// Help as local HTML pages: a request for a page and anchor (help file + "::/" + page ".htm#" + anchor),
// a topic (page) or a mapped context opens that page of the installed help folder in the desktop's
// browser. Nothing is shown without a help folder, for a missing page, or for a context with no page.
#include <QUrl>
#include <functional>
#include <string>

namespace vq {

// Registers the viewer of the application's help requests for this folder (Windows-1252).
void installLocalHelp(const std::string& helpFolder);
// The page ("name.htm#anchor") that a help context number opens; an empty page removes the mapping.
void mapHelpContext(int context, const std::string& page);
// The URL a request opens, empty when nothing is to be shown.
QUrl helpUrl(const std::string& helpFolder, const std::string& page);
// Opens URLs; the desktop's browser unless a test sets another. Returns the previous one.
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener setUrlOpener(UrlOpener opener);

}  // namespace vq
