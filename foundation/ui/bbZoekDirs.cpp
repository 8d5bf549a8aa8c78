/*
 * Searches the folders below a chosen root for files that match a mask and lists the folders that
 * hold one. The walk runs inside StartZoeken on the window's own thread and processes messages
 * after each folder, so button clicks arrive in the middle of it; they only set stop_, which the
 * walk reads before taking the next folder. Programs or a fixed mask have to be set before the
 * window is first shown, because the first activation lays out the choice. The result is also kept
 * outside the window, and a later window starts with it.
 */
#include "foundation/ui/bbZoekDirs.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <deque>
#include <filesystem>
#include <system_error>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Printer.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/SpecialFolders.h"
#include "platform/qt/Tekst.h"

namespace fs = std::filesystem;

using vq::ansi;
using vq::qs;

namespace {


// The kernel's own trees: nothing a user stores files in, and walking them never ends well.
bool IsSysteemMap(const fs::path& p) {
    // A match has to end at a folder boundary: "/proc" and "/proc/1" are refused, while "/process"
    // passes because a "c" follows the prefix instead of a slash.
    const std::string s = p.generic_string();
    for (const char* m : {"/proc", "/sys", "/dev"}) {
        const std::string_view v(m);
        if (s.compare(0, v.size(), v) == 0 && (s.size() == v.size() || s[v.size()] == '/')) return true;
    }
    return false;
}

}  // namespace

// Gives the list itself, not a copy: StartZoeken replaces it through this reference and doShow
// reads it, so it outlives each window.
rt::StringList& LaatstGevondenOpslaggebieden() {
    static rt::StringList l;
    return l;
}

TfrmZoekDirs::TfrmZoekDirs(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowTitle(QStringLiteral("Zoeken opslaggebied"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    l->addLayout(links, 1);
    l->addLayout(rechts);
    cbStation = new QComboBox(this);
    cbStation->setObjectName("cbStation");
    const std::string home = rt::folders::homeFolderUtf8();
    // Added first, which makes it the combo box's initial choice when it is known.
    if (!home.empty()) cbStation->addItem(QString::fromStdString(home));
    for (const auto& d : rt::paths::drives()) cbStation->addItem(qs(d));
    auto* zoekOp = new QFormLayout;
    zoekOp->addRow(QStringLiteral("Zoek op:"), cbStation);
    links->addLayout(zoekOp);
    rgProgramma = new QGroupBox(QStringLiteral("Zoeken naar bestanden van:"), this);
    rgProgramma->setObjectName("rgProgramma");
    // VoegProgrammaToe casts the group's layout to a grid, so it must stay one.
    new QGridLayout(rgProgramma);  // two programs to a row
    Programmas = new QButtonGroup(this);
    links->addWidget(rgProgramma);
    lbGevonden = new QListWidget(this);
    lbGevonden->setObjectName("lbGevonden");
    links->addWidget(lbGevonden, 1);
    lStatus = new QLabel(this);
    lStatus->setObjectName("lStatus");
    links->addWidget(lStatus);
    bbStart = new QPushButton(QStringLiteral("&Start zoeken           "), this);
    bbStop = new QPushButton(QStringLiteral("&Stop  zoeken         "), this);
    bbKies = new QPushButton(QStringLiteral("&Kies opslaggebied       "), this);
    bbPrint = new QPushButton(QStringLiteral("&Print opslaggebieden"), this);
    bbAnnuleren = new QPushButton(QStringLiteral("&Annuleren               "), this);
    for (auto* b : {bbStart, bbStop, bbKies, bbPrint, bbAnnuleren}) {
        // Keeps focus from making a button the default, so that the setDefaultButton calls decide
        // it.
        b->setAutoDefault(false);
        rechts->addWidget(b);
    }
    rechts->addStretch();
    bbStop->hide();
    setDefaultButton(bbStart);
    setCancelButton(bbAnnuleren);
    resize(520, 360);

    connect(bbStart, &QPushButton::clicked, this, [this] { StartZoeken(); });
    connect(bbStop, &QPushButton::clicked, this, [this] { StopZoeken(); });
    connect(bbKies, &QPushButton::clicked, this, [this] { Kies(); });
    connect(lbGevonden, &QListWidget::itemDoubleClicked, this, [this] { Kies(); });
    connect(lbGevonden, &QListWidget::itemClicked, this,
            [this] { bbKies->setEnabled(lbGevonden->currentRow() >= 0); });
    // After a successful search Kies is the default button; choosing another program points back
    // to a new search.
    connect(Programmas, &QButtonGroup::idClicked, this, [this] { setDefaultButton(bbStart); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] {
        StopZoeken();
        setModalResult(vq::mr::Cancel);
    });
    connect(bbPrint, &QPushButton::clicked, this, [this] {
        try {
            vq::printer::printTextLines(PrintRegels(), "Courier New", 10);
        } catch (const std::exception& e) {
            ToonMelding(rt::AnsiString("TfrmZoekDirs.bbPrintClick() Printerfout: ") + e.what(), mtError, mbOK);
        }
    });
}

// The button's id is its index in extensies_ and omschrijvingen_, which StartZoeken relies on, so
// the three must grow together. Two buttons go on a row: the third has index 2 and lands on row 1,
// column 0.
void TfrmZoekDirs::VoegProgrammaToe(const rt::AnsiString& Omschrijving, const rt::AnsiString& Extensie) {
    auto* r = new QRadioButton(qs(Omschrijving), rgProgramma);
    const int n = int(extensies_.size());
    static_cast<QGridLayout*>(rgProgramma->layout())->addWidget(r, n / 2, n % 2);
    Programmas->addButton(r, int(extensies_.size()));
    extensies_.push_back(Extensie);
    omschrijvingen_.push_back(Omschrijving);
}

// A fixed mask goes before the program choice in StartZoeken, and a mask that isn't empty keeps
// the group hidden when activate runs.
void TfrmZoekDirs::ZetVastProgramma(const rt::AnsiString& Masker) {
    vastMasker_ = Masker;
    rgProgramma->hide();
}

// Map is emptied when no row is selected; the list can have a current item that isn't selected,
// hence both tests.
void TfrmZoekDirs::GekozenOpslaggebied(rt::AnsiString& Map) const {
    auto* it = lbGevonden->currentItem();
    Map = it && it->isSelected() ? ansi(it->text()) : rt::AnsiString();
}

void TfrmZoekDirs::doShow() {
    lbGevonden->clear();
    const rt::StringList& l = LaatstGevondenOpslaggebieden();
    for (int i = 0; i < l.count(); ++i) lbGevonden->addItem(qs(l[i]));
    activate();
}

void TfrmZoekDirs::activate() {
    // The setup runs once per window, so a later activation doesn't reset the chosen program, the
    // status or the buttons.
    if (geactiveerd_) return;
    geactiveerd_ = true;
    const int n = int(extensies_.size());
    rgProgramma->setVisible(vastMasker_.empty() && n > 1);
    // 24 pixels for each row of two buttons and 16 for the frame: 3 programs take 2 rows, so 64.
    if (rgProgramma->isVisible()) rgProgramma->setFixedHeight(24 * ((n + 1) / 2) + 16);
    if (auto* b = Programmas->button(0)) b->setChecked(true);
    lStatus->clear();
    lbGevonden->setFocus();
    bbKies->setEnabled(false);
}

void TfrmZoekDirs::StartZoeken() {
    // The walk processes messages, so a second start could arrive while the first is still
    // running.
    if (zoekt_) return;
    zoekt_ = true;
    stop_ = false;
    vq::setCursor(vq::Cursor::Wait);
    lStatus->setText(QStringLiteral("Bezig met zoeken.."));
    lbGevonden->clear();
    for (auto* b : {bbKies, bbAnnuleren, bbPrint}) b->setEnabled(false);
    bbStart->hide();
    bbStop->show();
    setDefaultButton(bbStop);

    if (!vastMasker_.empty()) {
        masker_ = vastMasker_;
        omschrijving_.clear();
    } else {
        // checkedId gives -1 when nothing is checked, which becomes the first program. Without
        // programs the mask falls back to every name with "*.*"; an extension "vit" gives "*.vit".
        const int i = std::max(0, Programmas->checkedId());
        masker_ = i < int(extensies_.size()) ? "*." + extensies_[i] : "*.*";
        omschrijving_ = i < int(omschrijvingen_.size()) ? omschrijvingen_[i] : rt::AnsiString();
    }
    // Taken before the walk, so the closing status names the root that was searched even if the
    // combo box changes meanwhile.
    const rt::AnsiString station = ansi(cbStation->currentText());
    rt::StringList gevonden;
    try {
        // Taking from the front and adding at the back walks level by level: with a and b under
        // the root, both are looked at before the folders inside a.
        std::deque<fs::path> wachtrij{fs::path(cbStation->currentText().toStdString())};
        while (!wachtrij.empty() && !stop_) {
            const fs::path map = wachtrij.front();
            wachtrij.pop_front();
            lStatus->setText(QString::fromStdString(map.string()));
            std::error_code ec;
            bool treffer = false;
            std::vector<fs::path> onder;
            for (fs::directory_iterator it(map, fs::directory_options::skip_permission_denied, ec), eind;
                 !ec && it != eind; it.increment(ec)) {
                // The status of the entry itself, not of a link's target: a link to a folder
                // doesn't count as a folder, which also keeps the walk out of loops.
                const fs::file_status st = it->symlink_status(ec);
                // An entry whose status can't be read is skipped and the rest of the folder is
                // still looked at.
                if (ec) {
                    ec.clear();
                    continue;
                }
                const std::string naam = it->path().filename().string();
                bool ok = false;
                const rt::AnsiString ansiNaam = rt::cp1252::fromUtf8(naam, &ok);
                if (fs::is_directory(st)) {
                    if (!IsSysteemMap(it->path())) onder.push_back(it->path());
                } else if (!treffer && ok && !fs::is_symlink(st) && rt::files::matchesMask(ansiNaam, masker_)) {
                    treffer = true;
                }
            }
            if (treffer) {
                bool ok = false;
                const rt::AnsiString m = rt::paths::fromSystem(map.string(), &ok);
                // A folder whose path can't be converted is left out of the list, yet its
                // subfolders are still searched.
                if (ok) {
                    gevonden.add(m);
                    lbGevonden->addItem(qs(m));
                }
            }
            // Directory order is unspecified; sorting gives the same order of visits and results
            // each time.
            std::sort(onder.begin(), onder.end());
            wachtrij.insert(wachtrij.end(), onder.begin(), onder.end());
            vq::processMessages();
        }
    } catch (const std::exception&) {
        // The status and buttons below are restored all the same.
    }
    // Also reached after a stop or an exception, so a partial result replaces the previous one.
    LaatstGevondenOpslaggebieden() = gevonden;
    vq::setCursor(vq::Cursor::Default);
    if (gevonden.empty())
        lStatus->setText(qs("Geen opslaggebieden " + omschrijving_ + " in " + station + ": gevonden."));
    else
        lStatus->setText(qs("Gevonden opslaggebieden " + omschrijving_ + " in " + station + ":"));
    for (auto* b : {bbKies, bbAnnuleren, bbPrint}) b->setEnabled(true);
    bbStop->hide();
    bbStart->show();
    if (gevonden.empty()) {
        setDefaultButton(bbStart);
        bbKies->setEnabled(false);
    } else {
        setDefaultButton(bbKies);
        lbGevonden->setCurrentRow(0);
        lbGevonden->setFocus();
    }
    // Cleared last, so the guard at the start holds until the buttons are restored.
    zoekt_ = false;
}

// The description comes from the last search in this window, while the folders are those in the
// list, which doShow may have filled from an earlier search.
std::vector<rt::AnsiString> TfrmZoekDirs::PrintRegels() const {
    std::vector<rt::AnsiString> r;
    r.push_back("     Gevonden opslaggebieden van " + omschrijving_ + " op station " + ansi(cbStation->currentText()) +
                ":");
    r.emplace_back();
    for (int i = 0; i < lbGevonden->count(); ++i) r.push_back("     " + ansi(lbGevonden->item(i)->text()));
    return r;
}

// StartZoeken may still be on the call stack, waiting in its message processing; the flag lets it
// end before it takes another folder.
void TfrmZoekDirs::closeEvent(QCloseEvent* e) {
    StopZoeken();
    vq::Form::closeEvent(e);
}

// Can run during a walk, by a double click on a folder already found, and so stops the walk before
// the window closes with Ok.
void TfrmZoekDirs::Kies() {
    StopZoeken();
    vq::processMessages();
    setModalResult(vq::mr::Ok);
}
