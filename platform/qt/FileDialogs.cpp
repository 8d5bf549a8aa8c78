/*
 * Runs the dialogs for opening, saving, picking a folder and picking a font face, and moves text
 * to and from the clipboard and the selection. Both file dialogs are prepared by setUp and then
 * run in a loop: a choice that breaks one of the options is answered with a message box, and the
 * same dialog object runs again. The caller's options and result strings are written only after a
 * choice has passed.
 */
#include "platform/qt/FileDialogs.h"

#include <string_view>

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMimeData>
#include <QPushButton>

#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Form.h"
#include "platform/qt/MessageBox.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/qt/Tekst.h"

namespace vq {

namespace {

void setUp(QFileDialog& d, const FileDialogOptions& o) {
    // Qt's own dialog is needed because the Help button below goes into its grid layout, which a
    // native dialog would not show.
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setOption(QFileDialog::HideNameFilterDetails, true);
    if (!o.title.empty()) d.setWindowTitle(qs(o.title));
    const QStringList filters = nameFilters(o.filter);
    if (!filters.isEmpty()) {
        d.setNameFilters(filters);
        // The index counts from 1 and falls back to the first filter when out of range: with three
        // filters, 3 selects filters[2], while 0 and 4 both select filters[0].
        const int i = o.filterIndex >= 1 && o.filterIndex <= filters.size() ? o.filterIndex - 1 : 0;
        d.selectNameFilter(filters[i]);
    }
    if (!o.defaultExt.empty()) d.setDefaultSuffix(qs(o.defaultExt));
    if (!o.initialDir.empty()) d.setDirectory(qsPath(o.initialDir));
    if (!o.fileName.empty()) d.selectFile(qs(o.fileName));
    if (o.helpContext) {
        if (auto* grid = qobject_cast<QGridLayout*>(d.layout())) {
            auto* help = new QPushButton(QStringLiteral("&Help"), &d);
            // A push button in a QDialog is auto-default, so with the focus on it Enter would
            // press Help instead of the dialog's default button.
            help->setAutoDefault(false);
            const int ctx = o.helpContext;
            QObject::connect(help, &QPushButton::clicked, &d, [ctx] { helpContext(ctx); });
            grid->addWidget(help, grid->rowCount(), grid->columnCount() - 1);
        }
    }
}

// enterModal and leaveModal must stay paired around exec, so the dialogs run through here, also on
// each repeat.
int run(QFileDialog& d) {
    enterModal();
    const int r = d.exec();
    leaveModal();
    return r;
}

}  // namespace

// Works one character at a time, so the mask is as long as the name: "my file(1).txt" becomes
// "my?file?1?.txt".
std::string nameMask(const std::string& fileName) {
    // What Qt's filter pattern accepts between the parentheses, less the blank, the wildcards, the folder
    // separator and the filter string's own ";" and "|".
    static constexpr std::string_view kept = "_.,#-@{}!<>$%&=^~:";
    std::string mask;
    for (const char c : fileName) {
        const bool plain = rt::isLetterOrDigit(c) || kept.find(c) != std::string_view::npos;
        mask += plain ? c : '?';
    }
    return mask;
}

// The parts are read in pairs, so a description without a mask after it is dropped:
// "Text|*.txt;*.ini|All" gives the one filter "Text (*.txt *.ini)". Without a "|" the list is
// empty, and setUp then leaves the dialog's filter alone.
QStringList nameFilters(const std::string& filter) {
    QStringList out;
    const QStringList parts = qs(filter).split('|');
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1].trimmed();
        masks.replace(';', ' ');
        out << parts[i].trimmed() + " (" + masks + ")";
    }
    return out;
}

bool openFileDialog(FileDialogOptions& o, std::vector<std::string>& files) {
    QFileDialog d;
    setUp(d, o);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    // multiSelect decides the mode before fileMustExist does; the loop below checks fileMustExist
    // on the chosen names in either case.
    d.setFileMode(o.multiSelect ? QFileDialog::ExistingFiles : o.fileMustExist ? QFileDialog::ExistingFile
                                                                              : QFileDialog::AnyFile);
    for (;;) {
        if (run(d) != QDialog::Accepted) return false;
        const QStringList chosen = d.selectedFiles();
        // The first name that fails is reported and ends the check, so the user sees one message
        // per attempt.
        bool ok = !chosen.isEmpty();
        for (const QString& f : chosen) {
            const QFileInfo fi(f);
            if (o.pathMustExist && !fi.absoluteDir().exists()) {
                showMessageBox(ansi(fi.absolutePath()) + "\r\nThe path does not exist.", MessageKind::Warning, buttons::Ok,
                               ansi(d.windowTitle()));
                ok = false;
                break;
            }
            if (o.fileMustExist && !fi.exists()) {
                showMessageBox(ansi(f) + "\r\nFile not found.", MessageKind::Warning, buttons::Ok, ansi(d.windowTitle()));
                ok = false;
                break;
            }
        }
        if (!ok) continue;
        files.clear();
        o.ansiNames = true;
        for (const QString& f : chosen) {
            bool exact = true;
            files.push_back(ansiPath(QDir::toNativeSeparators(f), &exact));
            // One name that did not convert exactly makes the flag false for the whole selection.
            o.ansiNames = o.ansiNames && exact;
        }
        // Looked up in a freshly built list and counted from 1 again. A filter that is not found
        // gives -1 + 1 = 0, which the next line raises to 1.
        o.filterIndex = int(nameFilters(o.filter).indexOf(d.selectedNameFilter())) + 1;
        if (o.filterIndex < 1) o.filterIndex = 1;
        return true;
    }
}

bool saveFileDialog(FileDialogOptions& o, std::string& file) {
    QFileDialog d;
    setUp(d, o);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    // The option is the reverse of overwritePrompt: when the prompt is wanted, the dialog asks by
    // itself before it accepts.
    d.setOption(QFileDialog::DontConfirmOverwrite, !o.overwritePrompt);
    for (;;) {
        if (run(d) != QDialog::Accepted) return false;
        const QStringList chosen = d.selectedFiles();
        if (chosen.isEmpty()) continue;
        const QFileInfo fi(chosen.front());
        if (o.pathMustExist && !fi.absoluteDir().exists()) {
            showMessageBox(ansi(fi.absolutePath()) + "\r\nThe path does not exist.", MessageKind::Warning, buttons::Ok,
                           ansi(d.windowTitle()));
            continue;
        }
        if (o.noReadOnlyReturn && fi.exists() && rt::files::isReadOnly(ansiPath(fi.absoluteFilePath()))) {
            showMessageBox(ansi(chosen.front()) + "\r\nThis file is set to read-only.\r\nTry again with a different file name.",
                           MessageKind::Warning, buttons::Ok, ansi(d.windowTitle()));
            continue;
        }
        bool exact = true;
        file = ansiPath(chosen.front(), &exact);
        o.ansiNames = exact;
        o.filterIndex = std::max(1, int(nameFilters(o.filter).indexOf(d.selectedNameFilter())) + 1);
        return true;
    }
}

// Unlike the file dialogs this runs once: cancelling or an empty selection returns false and
// leaves folder as it was.
bool folderDialog(const std::string& title, const std::string& startDir, std::string& folder) {
    QFileDialog d;
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setOption(QFileDialog::ShowDirsOnly, true);
    d.setFileMode(QFileDialog::Directory);
    d.setWindowTitle(qs(title));
    if (!startDir.empty()) d.setDirectory(qsPath(startDir));
    if (run(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return false;
    folder = ansiPath(d.selectedFiles().front());
    return true;
}

bool fontFaceDialog(QWidget* parent, std::string& face, int pointSize) {
    Form d(parent);
    d.setWindowFlag(Qt::Dialog, true);
    d.setWindowTitle(QStringLiteral("Lettertype"));
    auto* box = new QFontComboBox(&d);
    box->setObjectName("Lettertype");
    box->setWritingSystem(QFontDatabase::Latin);
    // The font the box starts on, and the reference below for whether the user changed anything. A
    // size of 0 or less becomes 9.
    QFont f = makeFont(face, pointSize > 0 ? pointSize : 9);
    box->setCurrentFont(f);
    auto* ok = new QPushButton(QStringLiteral("OK"), &d);
    ok->setObjectName("OK");
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), &d);
    cancel->setObjectName("Annuleren");
    auto* grid = new QGridLayout(&d);
    grid->addWidget(box, 0, 0, 1, 2);
    grid->addWidget(ok, 1, 0);
    grid->addWidget(cancel, 1, 1);
    // These two are what dialogKey clicks on Return and Escape; the clicks set the modal result,
    // which ends showModal.
    d.setDefaultButton(ok);
    d.setCancelButton(cancel);
    QObject::connect(ok, &QPushButton::clicked, &d, [&d] { d.setModalResult(mr::Ok); });
    QObject::connect(cancel, &QPushButton::clicked, &d, [&d] { d.setModalResult(mr::Cancel); });
    if (d.showModal() != mr::Ok) return false;
    // The Windows faces stand in by other families: an unchanged choice keeps the face's own name.
    if (box->currentFont().family() != f.family()) face = ansi(box->currentFont().family());
    return true;
}

void setClipboardText(const std::string& text) {
    if (auto* c = QGuiApplication::clipboard()) c->setText(qs(text));
}

std::string clipboardText(std::u32string* missing) {
    auto* c = QGuiApplication::clipboard();
    return c ? ansiInput(c->text(), missing) : std::string();
}

// False is returned before text or missing is touched, so the caller's values stay.
bool selectionText(std::string& text, std::u32string* missing) {
    auto* c = QGuiApplication::clipboard();
    if (!c || !c->supportsSelection()) return false;
    text = ansiInput(c->text(QClipboard::Selection), missing);
    return true;
}

bool hasClipboardText() {
    auto* c = QGuiApplication::clipboard();
    return c && c->mimeData() && c->mimeData()->hasText();
}

}  // namespace vq
