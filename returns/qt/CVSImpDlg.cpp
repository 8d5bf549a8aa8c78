/*
 * Fills a list of import codes with the amounts found in a bookkeeping file and hands them to a
 * callback on OK. SetCallbacks comes first, then Execute, which builds the codes, asks for a file
 * and shows the dialog. Import holds the codes and their totals; volgorde_ holds indices into
 * Import.Codes, so sorting and filtering change what is shown without touching the codes. The list
 * on screen and the text export both take their rows from Rijen, while BBokClick reads
 * Import.Codes directly.
 */
#include "returns/qt/CVSImpDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include <algorithm>

#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"

namespace {

// Each line gets its line break in front, so the result can be put straight behind a heading;
// without lines it is empty.
AnsiString ImportRegelsTekst(const std::vector<AnsiString>& Regels) {
    AnsiString T;
    for (const AnsiString& R : Regels) T += "\r\n" + R;
    return T;
}

// Pads with spaces on the left to 10 positions so that text order follows numeric order: "123"
// gets 7 spaces and "1000" gets 6, and at the seventh position the space sorts before the "1".
// Codes of 10 characters or more stay as they are.
AnsiString ImportCodeRechts(const AnsiString& Code) {
    return Code.size() >= 10 ? Code : AnsiString(10 - Code.size(), ' ') + Code;
}

}  // namespace

AnsiString ImportBedragTekst(int64_t Bedrag) {
    const bool Negatief = Bedrag < 0;
    // The magnitude in unsigned arithmetic: the smallest 64-bit value has no positive counterpart.
    uint64_t U = Negatief ? 0 - static_cast<uint64_t>(Bedrag) : static_cast<uint64_t>(Bedrag);
    std::string Cijfers = std::to_string(U);
    std::string Uit;
    for (std::size_t I = 0; I < Cijfers.size(); ++I) {
        // A dot goes in wherever a multiple of three digits remains: 1234567 has 7 digits, so dots
        // come before index 1 (6 left) and index 4 (3 left), giving "1.234.567".
        if (I > 0 && (Cijfers.size() - I) % 3 == 0) Uit += '.';
        Uit += Cijfers[I];
    }
    if (Negatief) Uit = "-" + Uit;
    // The minus sign counts in the width: -1234567 takes 10 characters and gets 8 spaces in front.
    // Up to 14 digits without a sign fit (14 plus 4 dots); longer text is returned whole, not cut.
    return Uit.size() >= 18 ? Uit : std::string(18 - Uit.size(), ' ') + Uit;
}

TCVSImpDlg::TCVSImpDlg(QWidget* Parent) : vq::Form(Parent) {
    setObjectName("CVSImpDlg");
    setWindowTitle(vq::qs("Importeren jaarstukken vanuit extern bestand"));
    setWindowFlags(Qt::Dialog);
    resize(640, 480);
    LBestand = new QLabel(this);
    LBestand->setObjectName("LBestand");
    LBestand->setGeometry(12, 10, 520, 18);
    bbOpenen = new QPushButton(vq::qs("Bladeren..."), this);
    bbOpenen->setObjectName("bbOpenen");
    bbOpenen->setGeometry(540, 6, 88, 26);
    lvWinst = new QTreeWidget(this);
    lvWinst->setObjectName("lvWinst");
    lvWinst->setRootIsDecorated(false);
    lvWinst->setColumnCount(4);
    lvWinst->setHeaderLabels({vq::qs("Code"), vq::qs("Omschrijving"), vq::qs("Bedrag"), vq::qs("Bedrag vorig jaar")});
    lvWinst->setGeometry(12, 36, 616, 280);
    connect(lvWinst->header(), &QHeaderView::sectionClicked, this, [this](int K) { SorteerOp(K); });
    cbHideEmpty = new QCheckBox(vq::qs("Verberg lege rubrieken"), this);
    cbHideEmpty->setObjectName("cbHideEmpty");
    cbHideEmpty->setGeometry(12, 322, 300, 20);
    connect(cbHideEmpty, &QCheckBox::toggled, this, [this] { VulLijst(); });
    auto* Groep = new QGroupBox(vq::qs("Overnemen"), this);
    Groep->setObjectName("rgBeginSaldi");
    Groep->setGeometry(12, 346, 300, 70);
    // Neither option is checked at the start, so the user has to choose; BBokClick refuses to go
    // on without a choice.
    rgBeginSaldi[0] = new QRadioButton(vq::qs("Eindsaldo en beginsaldo"), Groep);
    rgBeginSaldi[1] = new QRadioButton(vq::qs("Alleen het eindsaldo"), Groep);
    for (int I = 0; I < 2; ++I) rgBeginSaldi[static_cast<std::size_t>(I)]->setGeometry(10, 20 + 22 * I, 280, 20);
    eeWrnOvernemen = new QLabel(vq::qs("Let op: bij \"Eindsaldo en beginsaldo\" worden de aanwezige\n"
                                       "bedragen verwijderd en vervangen door de bedragen\n"
                                       "uit het importbestand."),
                                this);
    eeWrnOvernemen->setObjectName("eeWrnOvernemen");
    eeWrnOvernemen->setGeometry(320, 346, 308, 60);
    const auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* K = new QPushButton(vq::qs(Tekst), this);
        K->setObjectName(Naam);
        K->setGeometry(X, 440, 96, 26);
        return K;
    };
    bbWaarschuwing = Knop("bbWaarschuwing", "Fouten...", 12);
    bbWaarschuwing->hide();
    bbAfdrukken = Knop("bbAfdrukken", "Afdrukken", 114);
    BBok = Knop("BBok", "OK", 328);
    // OK stays off until LeesBestand has read a file and there are codes to hand over.
    BBok->setEnabled(false);
    bbCancel = Knop("bbCancel", "Annuleren", 430);
    bbHelp = Knop("bbHelp", "Help", 532);
    setDefaultButton(BBok);
    setCancelButton(bbCancel);
    connect(bbOpenen, &QPushButton::clicked, this, [this] { vq::guarded([this] { KiesBestand(); }); });
    connect(bbWaarschuwing, &QPushButton::clicked, this, [this] { bbWaarschuwingClick(); });
    connect(bbAfdrukken, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbAfdrukkenClick(); }); });
    connect(BBok, &QPushButton::clicked, this, [this] { vq::guarded([this] { BBokClick(); }); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { help(nullptr); });
}

void TCVSImpDlg::SetCallbacks(TEnumerator Enumerator, TSetter Setter) {
    enumerator_ = std::move(Enumerator);
    setter_ = std::move(Setter);
}

void TCVSImpDlg::BouwCodelijst() {
    Import.Codes.clear();
    if (enumerator_)
        enumerator_([this](const AnsiString& KaartCode, const AnsiString& ImportCode, const AnsiString& Omschrijving,
                           int32_t Waarde) { Import.VoegCodeToe(KaartCode, ImportCode, Omschrijving, Waarde); });
    // Sorting comes before volgorde_ is filled, because volgorde_ holds positions in Import.Codes.
    // It starts as 0, 1, 2 and so on, so the list first shows the order that Import.Sorteer gave.
    Import.Sorteer();
    volgorde_.clear();
    for (std::size_t I = 0; I < Import.Codes.size(); ++I) volgorde_.push_back(I);
    sorteerKolom_ = 0;
    VulLijst();
}

// The codes are built before the file is asked, so that the list is there to take the amounts. A
// file that cannot be read does not end the dialog: KiesBestand then still returns true, and the
// user can pick another one with bbOpenen.
bool TCVSImpDlg::Execute() {
    if (!enumerator_ || !setter_) return false;
    BouwCodelijst();
    LBestand->clear();
    // Cancelling the first choice closes the dialog without a result.
    if (!KiesBestand()) return false;
    return showModal() == vq::mr::Ok;
}

AnsiString TCVSImpDlg::GeefBestandsnaam() const { return vq::ansi(LBestand->text()); }

// False means only that no file was chosen; how the reading went shows in the label and the OK
// button. Without a main form or its settings file the choice opens without a start folder and
// nothing is remembered.
bool TCVSImpDlg::KiesBestand() {
    // 1
    bbWaarschuwing->hide();
    Import.Waarschuwingen.clear();
    // 2
    TVitHoofdForm* H = VitHoofdform;
    const bool Instellingen = H && H->HeeftInibestand();
    const AnsiString Map = Instellingen ? H->Inibestand().ReadDirectory(H->Sectie(), "XMLImportDir") : AnsiString();
    vq::FileDialogOptions O;
    O.title = "Importeren jaarstukken vanuit extern bestand";
    O.filter = "Importbestanden (*.txt;*.csv;*.xml)|*.txt;*.csv;*.xml|Alle bestanden (*.*)|*.*";
    if (!Map.empty() && rt::files::directoryExists(Map)) O.initialDir = Map;
    O.fileMustExist = true;
    std::vector<std::string> Gekozen;
    if (!vq::openFileDialog(O, Gekozen) || Gekozen.empty()) return false;
    // 3
    const AnsiString Bestand = Gekozen.front();
    // Stored before reading, so the folder is remembered even when the file turns out to be
    // unreadable.
    if (Instellingen) H->Inibestand().WriteDirectory(H->Sectie(), "XMLImportDir", MapVanPad(Bestand));
    LBestand->setText(vq::qs(Bestand));
    // 4-7
    LeesBestand(Bestand);
    return true;
}

// Warnings do not reject a file: they are shown at once, bbWaarschuwing can show them again, and
// the amounts stay usable. Only a failed read takes the file back out.
bool TCVSImpDlg::LeesBestand(const AnsiString& Bestand) {
    // 4
    Import.Reset();
    LBestand->setText(vq::qs(Bestand));
    // 5
    const bool Gelezen = Import.LeesBestand(Bestand);
    if (Gelezen) {
        // 6
        if (!Import.Waarschuwingen.empty()) {
            bbWaarschuwing->show();
            bbWaarschuwingClick();
        }
        VulLijst();
        BBok->setEnabled(!Import.Codes.empty());
        return true;
    }
    // 7
    AnsiString Tekst = "Bestand \"" + Bestand + "\" is niet goed leesbaar.";
    if (!Import.Waarschuwingen.empty()) Tekst += " Foutmelding:" + ImportRegelsTekst(Import.Waarschuwingen);
    ToonMelding(Tekst, mtError, mbOK);
    // Back to the state without a file: GeefBestandsnaam gives an empty name and OK is off until a
    // later read succeeds.
    LBestand->clear();
    Import.Reset();
    VulLijst();
    BBok->setEnabled(false);
    return false;
}

// Follows volgorde_, so the rows come in the sorted order. The flag Gebruikt, not a zero amount,
// decides which codes cbHideEmpty leaves out.
std::vector<std::array<AnsiString, 4>> TCVSImpDlg::Rijen() const {
    std::vector<std::array<AnsiString, 4>> Uit;
    for (std::size_t I : volgorde_) {
        const TWinstMap& M = Import.Codes.at(I);
        if (cbHideEmpty->isChecked() && !M.Gebruikt) continue;
        Uit.push_back({M.ImportCode, M.Omschrijving, ImportBedragTekst(M.Totaal), ImportBedragTekst(M.TotaalVJ)});
    }
    return Uit;
}

// A different count means that volgorde_ no longer fits Import.Codes, so it starts again in code
// order; with an equal count the order the user sorted on is kept.
void TCVSImpDlg::VulLijst() {
    if (volgorde_.size() != Import.Codes.size()) {
        volgorde_.clear();
        for (std::size_t I = 0; I < Import.Codes.size(); ++I) volgorde_.push_back(I);
    }
    lvWinst->clear();
    for (const auto& R : Rijen()) {
        auto* Item = new QTreeWidgetItem(lvWinst);
        for (int K = 0; K < 4; ++K) Item->setText(K, vq::qs(R[static_cast<std::size_t>(K)]));
        Item->setTextAlignment(2, Qt::AlignRight);
        Item->setTextAlignment(3, Qt::AlignRight);
    }
}

// Sorts ascending, amounts as numbers and not by their text. The sort is stable, so rows that
// compare equal keep their earlier order: sorting on description and then on amount leaves equal
// amounts ordered by description.
void TCVSImpDlg::SorteerOp(int Kolom) {
    sorteerKolom_ = Kolom;
    const auto& C = Import.Codes;
    std::stable_sort(volgorde_.begin(), volgorde_.end(), [&C, Kolom](std::size_t A, std::size_t B) {
        switch (Kolom) {
            case 1: return rt::compareText(C[A].Omschrijving, C[B].Omschrijving) < 0;
            case 2: return C[A].Totaal < C[B].Totaal;
            case 3: return C[A].TotaalVJ < C[B].TotaalVJ;
            default: return ImportCodeRechts(C[A].ImportCode) < ImportCodeRechts(C[B].ImportCode);
        }
    });
    VulLijst();
}

void TCVSImpDlg::bbWaarschuwingClick() {
    ToonMelding("Fouten aangetroffen in importbestand" + ImportRegelsTekst(Import.Waarschuwingen), mtWarning, mbOK);
}

// Writes the rows to a text file and tells its name. The rows are those on screen: hidden codes
// are absent, and the amounts keep their dots and leading spaces.
void TCVSImpDlg::bbAfdrukkenClick() {
    // The program's folder when it may be written, else the data folder.
    AnsiString Map = MapVanPad(ProgrammaPad());
    if (Map.empty() || !IsSchrijfbareMap(Map)) Map = GetKorvalinDataDir();
    const AnsiString Bestand = MetBackslash(Map) + "CVS codes.txt";
    if (rt::files::fileExists(Bestand)) rt::files::deleteFile(Bestand, true);
    std::string Inhoud;
    for (const auto& R : Rijen()) Inhoud += R[0] + ";" + R[1] + ";" + R[2] + ";" + R[3] + "\r\n";
    if (!rt::files::atomicSave(Bestand, Inhoud)) {
        ToonMelding("Fout bij het opslaan van " + Bestand, mtError, mbOK);
        return;
    }
    ToonMelding("Bestandsnaam is " + Bestand, mtInformation, mbOK);
}

void TCVSImpDlg::BBokClick() {
    // 1
    if (!rgBeginSaldi[0]->isChecked() && !rgBeginSaldi[1]->isChecked()) {
        ToonMelding("U moet aangeven wat u wilt overnemen: \r\nalleen het eindsaldo of \r\nzowel het eind- als het "
                    "beginsaldo. ",
                    mtWarning, mbOK);
        return;
    }
    // 2: the previous-year totals stay in the list; the choice tells the screen to leave them out.
    const bool MetBeginsaldo = rgBeginSaldi[0]->isChecked();
    // 3
    if (Bevestiging && !Bevestiging(MetBeginsaldo)) return;
    // 4
    std::size_t Positie = 0;
    // The reader hands out one code per call in the order of Import.Codes, whatever the sorting,
    // including codes that cbHideEmpty hides. With 3 codes it returns true three times and then
    // false. It refers to the local Positie, so the setter must use it during this call and not
    // keep it.
    setter_(MetBeginsaldo, [this, &Positie](const TWinstMap*& Code) {
        if (Positie >= Import.Codes.size()) return false;
        Code = &Import.Codes[Positie++];
        return true;
    });
    // Reached only when the setter returns normally; an exception from it leaves the dialog
    // without an Ok result.
    setModalResult(vq::mr::Ok);
}

void TCVSImpDlg::help(QWidget*) { vq::helpContext(71); }
