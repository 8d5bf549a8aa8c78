/*
 * Runs a modal folder chooser in which the tree, the text field, the history and the default
 * button all lead to ZetMap, which checks a folder and makes it the selection. While ZetMap
 * updates the controls, bezig_ keeps their signals from being taken for user input. On OK,
 * closeQuery reads the text field once more, makes a missing folder if the user agrees and stores
 * the recent choices. VraagDir prepares the dialog, runs it and hands the selection to its caller.
 */
#include "foundation/ui/DirDialg.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/FormGrootte.h"
#include "platform/rt/Files.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"

using vq::ansiPath;
using vq::qs;
using vq::qsPath;

namespace {

// Points to a local object of VraagDir, so it is set only around showModal and must be cleared on
// each way out.
TDirDlg* lopendeMapkeuze = nullptr;
constexpr int AantalRecent = 10;

bool BestaatMap(const rt::AnsiString& Map) { return !Map.empty() && rt::files::directoryExists(Map); }

}  // namespace

TDirDlg::TDirDlg(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowTitle(QStringLiteral("Selecteer opslaggebied"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    LToelichting = new QLabel(this);
    LToelichting->setObjectName("LToelichting");
    LToelichting->setWordWrap(true);
    LToelichting->hide();
    Model = new QFileSystemModel(this);
    // Hidden folders are left out here; ZetMap adds them once a hidden folder is chosen.
    Model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    Model->setRootPath(QStringLiteral("/"));
    Tree = new QTreeView(this);
    Tree->setObjectName("Tree");
    Tree->setModel(Model);
    for (int c = 1; c < Model->columnCount(); ++c) Tree->hideColumn(c);
    Tree->header()->hide();
    ESelectedDir = new vq::LineEdit(this);  // a paste converts as every text field of the program
    ESelectedDir->setObjectName("ESelectedDir");
    lbHist = new QListWidget(this);
    lbHist->setObjectName("lbHist");
    bbStandaard = new QPushButton(QStringLiteral("Standaardwaarde"), this);
    bbOK = new QPushButton(QStringLiteral("OK"), this);
    bbAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    Timer1 = new QTimer(this);
    // Each change of the text starts the timer afresh, so a folder is checked only after half a
    // second without typing, not at every letter.
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    l->addWidget(LToelichting);
    l->addWidget(Tree, 1);
    l->addWidget(ESelectedDir);
    l->addWidget(new QLabel(QStringLiteral("Vorige opslaggebieden"), this));
    l->addWidget(lbHist);
    auto* rij = new QHBoxLayout;
    rij->addWidget(bbStandaard);
    rij->addStretch();
    for (auto* b : {bbStandaard, bbOK, bbAnnuleren}) b->setAutoDefault(false);
    rij->addWidget(bbOK);
    rij->addWidget(bbAnnuleren);
    l->addLayout(rij);
    setDefaultButton(bbOK);
    setCancelButton(bbAnnuleren);
    resize(420, 480);
    // Lookups in the history ignore letter case, so two spellings that differ only in case share
    // one entry.
    Recent.setCaseSensitive(false);

    connect(bbOK, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    connect(bbStandaard, &QPushButton::clicked, this, [this] { ZetMap(StandaardMap); });
    // A click in the tree only fills the text field; the change of text then starts the timer, and
    // that leads to ZetMap.
    connect(Tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        if (bezig_ || !i.isValid()) return;
        ESelectedDir->setText(Model->filePath(i));
    });
    connect(ESelectedDir, &QLineEdit::textChanged, this, [this] {
        if (!bezig_) Timer1->start();
    });
    connect(Timer1, &QTimer::timeout, this, [this] { ZetMap(ansiPath(ESelectedDir->text())); });
    connect(lbHist, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) {
        const int r = lbHist->row(it);
        // The list shows Recent in the same order, so the row serves as index. The stored path is
        // used because the shown text can differ from it.
        if (r >= 0 && r < Recent.count()) ZetMap(Recent[r]);
    });
}

// Text that names no valid folder changes nothing, so a half-typed path stays in the field and the
// last good selection is kept. Empty text clears the selection.
void TDirDlg::ZetMap(const rt::AnsiString& Tekst) {
    if (bezig_) return;
    bezig_ = true;
    try {
        // This copy is needed: Tekst may refer to an entry of Recent, which is rearranged below.
        const rt::AnsiString t = rt::trim(Tekst);
        if (t.empty()) {
            GeselecteerdeMap.clear();
            ESelectedDir->clear();
            Tree->clearSelection();
        } else if (IsGeldigOpslaggebied(t, false)) {
            const rt::AnsiString unc = UNCPadZonderSlash(t);
            if (!ZelfdePad(unc, GeselecteerdeMap)) {
                // The folder being left moves to the front of the history. With Recent A, B and
                // selection B, choosing C gives B, A; C itself is added only on OK.
                if (!GeselecteerdeMap.empty()) {
                    int i = Recent.indexOf(GeselecteerdeMap);
                    if (i >= 0) Recent.remove(i);
                    Recent.insert(0, GeselecteerdeMap);
                    VulHistorie();
                }
                // The filter must be widened before the index is asked for, since the model has no
                // visible row for a hidden folder until then. It stays wide for the rest of this
                // dialog.
                if (IsVerborgenMap(t)) Model->setFilter(Model->filter() | QDir::Hidden);
                const QModelIndex idx = Model->index(qsPath(UNCNaarDriveLetter(unc)));
                Tree->setCurrentIndex(idx);
                Tree->scrollTo(idx);
                GeselecteerdeMap = unc;
                ESelectedDir->setText(qsPath(t));
            }
        }
    } catch (const std::exception& e) {
        // Cleared before the message appears and before the early return; left set, it would make
        // ZetMap ignore every later choice.
        bezig_ = false;
        ToonMelding(rt::AnsiString("SetDirectory: ") + e.what(), mtError, mbOK);
        return;
    }
    bezig_ = false;
}

void TDirDlg::VulHistorie() {
    lbHist->clear();
    for (int i = 0; i < Recent.count(); ++i) lbHist->addItem(qs(DisplayPath(Recent[i])));
}

// Reads back the form's size and the history. Entries that are no longer valid or occur twice are
// skipped and the later ones move up. Without an ini file the dialog keeps its default size and an
// empty history.
void TDirDlg::doShow() {
    KorvalinIniRef ini = GeefKorvalinINI();
    if (!ini) return;
    LeesFormGrootte(this, *ini, "DirDlg");
    Recent.clear();
    for (int i = 0; i < AantalRecent; ++i) {
        const rt::AnsiString m = ini->readString("Directories", "PrevDir" + std::to_string(i), "");
        if (!m.empty() && IsGeldigOpslaggebied(m, false) && Recent.indexOf(UNCPadZonderSlash(m)) < 0)
            Recent.add(UNCPadZonderSlash(m));
    }
    VulHistorie();
}

// Puts the selection in front, once, and cuts the list to ten: a new folder on top of ten old ones
// pushes out the last. Only here is the length limited; ZetMap may let it grow while the dialog is
// open.
void TDirDlg::BewaarRecent() {
    if (GeselecteerdeMap.empty() || !IsGeldigOpslaggebied(GeselecteerdeMap, false)) return;
    const int i = Recent.indexOf(GeselecteerdeMap);
    if (i >= 0) Recent.remove(i);
    Recent.insert(0, GeselecteerdeMap);
    while (Recent.count() > AantalRecent) Recent.remove(Recent.count() - 1);
    KorvalinIniRef ini = GeefKorvalinINI();
    if (!ini) return;
    for (int n = 0; n < Recent.count(); ++n) ini->writeString("Directories", "PrevDir" + std::to_string(n), Recent[n]);
}

// Only OK is checked; any other result closes at once. Returning false keeps the dialog open so
// the user can correct the folder.
bool TDirDlg::closeQuery() {
    if (modalResult() != vq::mr::Ok) return true;
    // A pending timer could otherwise call ZetMap while one of the messages below is open.
    Timer1->stop();
    bool Leesbaar = true;
    // Read straight from the field, because OK may come before the timer has applied the last
    // typing.
    const rt::AnsiString map = rt::trim(ansiPath(ESelectedDir->text(), &Leesbaar));
    // A folder whose name holds a character outside Windows-1252 cannot be named in the program's texts (a folder in
    // the home is, from its "~").
    if (!Leesbaar) {
        ToonMelding("De naam van de map " + map + " bevat tekens die het programma niet kan lezen.\r\nKies een andere map.",
                    mtWarning, mbOK);
        return false;
    }
    if (!BestaatMap(map)) {
        if (map.empty()) {
            ToonMelding("Geen geldig opslaggebied gekozen", mtInformation, mbOK);
            return false;
        }
        if (ToonMelding("Map " + map + " bestaat niet. Map aanmaken?", mtConfirmation, mbOKCancel) != mrOk)
            return false;
        try {
            // Failure can come as false or as an exception; both keep the dialog open.
            if (!rt::files::forceDirectories(map)) {
                ToonMelding("Kan map " + map + " niet maken.", mtError, mbOK);
                return false;
            }
        } catch (const std::exception& e) {
            ErrorMessage(rt::AnsiString("Fout bij maken opslaggebied:\r\n") + e.what(), mtError, mbOK, 0, false);
            return false;
        }
    }
    ZetMap(map);
    // ZetMap leaves the old selection when it rejects the folder. The folder exists by now and the
    // user confirmed it, so it is taken over directly.
    if (!ZelfdePad(GeselecteerdeMap, UNCPadZonderSlash(map))) GeselecteerdeMap = UNCPadZonderSlash(map);
    BewaarRecent();
    return true;
}

TDirDlg* DirDlg() { return lopendeMapkeuze; }

// Map is changed only on OK; after cancelling or an error it still holds the caller's value.
bool VraagDir(const rt::AnsiString& Titel, rt::AnsiString& Map, const rt::AnsiString& Standaard,
              const rt::AnsiString& Reden) {
    try {
        TDirDlg d;
        d.setWindowTitle(qs(Titel));
        d.LToelichting->setText(vq::qsLines(Reden));
        d.LToelichting->setVisible(!Reden.empty());
        d.StandaardMap = IsGeldigOpslaggebied(Standaard, false) ? Standaard : rt::AnsiString();
        d.bbStandaard->setVisible(!d.StandaardMap.empty());
        // The start folder is the caller's if valid, else the default if valid, else the current
        // folder.
        const rt::AnsiString start = IsGeldigOpslaggebied(Map, false) ? Map
                                     : !d.StandaardMap.empty()        ? d.StandaardMap
                                                                      : GetHuidigeMap();
        d.ZetMap(start);
        lopendeMapkeuze = &d;
        const int r = d.showModal();
        lopendeMapkeuze = nullptr;
        // The size is kept after cancelling as well.
        if (KorvalinIniRef ini = GeefKorvalinINI()) SchrijfFormGrootte(&d, *ini, "DirDlg");
        if (r != vq::mr::Ok) return false;
        Map = d.GeselecteerdeMap;
        return true;
    } catch (const std::exception& e) {
        // An exception has already destroyed d at this point, so the pointer must not survive it.
        lopendeMapkeuze = nullptr;
        ErrorMessage("Fout bij opvragen opslaggebied\n\r" + Map + "\n\r" + e.what(), mtError, mbOK, 0, false);
        return false;
    }
}
