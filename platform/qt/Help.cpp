/*
 * Turns help requests into local page files and hands their URLs to an opener. installLocalHelp
 * registers one viewer that reduces each kind of request to a page name, has helpUrl resolve it
 * against the folder and passes the result to the opener. The context table and the opener are
 * shared by the whole process, and the viewer reads both at each request, so changes made after
 * installation still count.
 */
#include "platform/qt/Help.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <map>
#include <utility>

#include "platform/qt/Application.h"
#include "platform/rt/Cp1252.h"
#include "platform/qt/Tekst.h"

namespace vq {

namespace {

// Built at the first call, so code that runs during static initialisation can already add
// mappings.
std::map<int, std::string>& contexts() {
    static std::map<int, std::string> m;
    return m;
}
UrlOpener& opener() {
    static UrlOpener o = [](const QUrl& u) { return QDesktopServices::openUrl(u); };
    return o;
}

}  // namespace

QUrl helpUrl(const std::string& helpFolder, const std::string& page) {
    if (helpFolder.empty() || page.empty()) return {};
    const QString folder = vq::qsPath(helpFolder);
    QString p = vq::qs(page);
    QString anchor;
    // The anchor comes off first, so a dot or backslash in it affects neither the slashes nor the
    // extension: "map\intro#v1.2" gives the file "map/intro.htm" and the fragment "v1.2".
    if (const int hash = int(p.indexOf('#')); hash >= 0) {
        anchor = p.mid(hash + 1);
        p = p.left(hash);
    }
    p.replace('\\', '/');
    if (!p.contains('.')) p += ".htm";
    const QFileInfo file(QDir(folder), p);
    // A browser would start for a missing file too; the empty URL lets the viewer fall back to
    // noHelp.
    if (!QDir(folder).exists() || !file.exists()) return {};
    QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (!anchor.isEmpty()) url.setFragment(anchor);
    return url;
}

void mapHelpContext(int context, const std::string& page) {
    if (page.empty()) contexts().erase(context);
    else contexts()[context] = page;
}

int loadHelpContextMap(const std::string& file) {
    // Cleared before the file is opened, so a failed load leaves no old mappings behind.
    contexts().clear();
    QFile f(vq::qsPath(file));
    if (file.empty() || !f.open(QIODevice::ReadOnly)) return 0;
    int n = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const std::string line = QByteArray(raw).replace('\r', "").trimmed().toStdString();
        if (line.empty() || line[0] == ';') continue;
        // The first "=" splits the line, so a page may contain others. A number that occurs twice
        // keeps its last page, while both lines are counted.
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        const std::string number = QByteArray::fromStdString(line.substr(0, eq)).trimmed().toStdString();
        const std::string page = QByteArray::fromStdString(line.substr(eq + 1)).trimmed().toStdString();
        bool ok = !number.empty();
        int context = 0;
        if (ok) context = QString::fromLatin1(number).toInt(&ok, 10);
        if (!ok || page.empty() || page[0] == '#') continue;
        contexts()[context] = page;
        ++n;
    }
    return n;
}

std::string helpContextPage(int context) {
    const auto it = contexts().find(context);
    return it == contexts().end() ? std::string() : it->second;
}

UrlOpener setUrlOpener(UrlOpener o) { return std::exchange(opener(), std::move(o)); }

void installLocalHelp(const std::string& helpFolder, std::function<void()> noHelp) {
    setHelpViewer([helpFolder, noHelp = std::move(noHelp)](const HelpRequest& r) {
        std::string page;
        switch (r.kind) {
            case HelpRequest::Page: {
                const auto sep = r.file.find("::/");
                // Skips the three characters of the separator: "a.chm::/b.htm#c" gives "b.htm#c".
                page = sep == std::string::npos ? r.file : r.file.substr(sep + 3);
                break;
            }
            case HelpRequest::Topic: page = r.topic; break;
            case HelpRequest::Context: {
                const auto it = contexts().find(r.context);
                if (it != contexts().end()) page = it->second;
                break;
            }
        }
        const QUrl url = helpUrl(helpFolder, page);
        // Calling an empty std::function throws, so the opener is tested before it is called.
        const bool shown = !url.isEmpty() && opener() && opener()(url);
        if (!shown && noHelp) noHelp();
    });
}

}  // namespace vq
