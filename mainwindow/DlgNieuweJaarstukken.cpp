/*
 * Asks for an enterprise name, a document name and a folder, and makes them into the path of an
 * annual-accounts file that does not exist yet. EersteKeerTonen proposes the three values, and
 * RegistreerControls ties the two grids to the strings Ondernemingsnaam and Documentnaam. The
 * folder has no grid: ZetMap keeps the member Map and the label on screen in step. bbOkClick runs
 * its checks before it stores anything; a check that fails shows a message and leaves the dialog
 * open.
 */
#include "mainwindow/DlgNieuweJaarstukken.h"

#include <QLabel>
#include <QPushButton>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "framework/KolSGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returndata/Jaarstukken.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Opslaggebieden.h"

AnsiString DocumentnaamTekens() {
    AnsiString Tekens;
    // 32 to 128 are 97 codes; without 127 and the ten characters listed below, 86 remain. The
    // counter is an int because a signed char never gets past 127, and the loop would not end.
    for (int C = 32; C <= 128; ++C) {
        if (C == 127) continue;
        if (AnsiString("\"*./:<>?\\|").find(static_cast<char>(C)) != AnsiString::npos) continue;
        Tekens += static_cast<char>(C);
    }
    return Tekens;
}

TdlgNieuweJaarstukken::TdlgNieuweJaarstukken(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgNieuweJaarstukken");
    setWindowTitle(vq::qs("Nieuwe jaarstukken"));
    // A dialog border: fixed, so that a window manager draws no resize handle under the buttons.
    setFixedSize(404, 174);
    const auto Label = [this](const char* Naam, const char* Tekst, int X, int Y) {
        auto* L = new QLabel(vq::qs(Tekst), this);  // a Qt child of the dialog
        L->setObjectName(Naam);
        L->move(X, Y);
        return L;
    };
    const auto Grid = [this](const char* Naam, int Y) {
        auto* G = vq::create<TKolomGrid>(this, this);
        G->setObjectName(Naam);
        G->ZetAfmetingen(1, 1, 1, 1);
        G->ZetValidatie(0, valTekst);
        // The same 35 cuts the proposed names in EersteKeerTonen and is given again in
        // RegistreerControls; change them together.
        G->ZetMaxKars(0, 35);
        G->move(140, Y);
        return G;
    };
    Label("LNaamOnd", "Naam onderneming", 10, 14);
    KgNaamOnd = Grid("KgNaamOnd", 10);
    Label("LNaamDocument", "Naam document", 10, 44);
    kgNaamDocument = Grid("kgNaamDocument", 40);
    LOpslaggebied = Label("LOpslaggebied", "Opslaggebied", 10, 76);
    LDirectory = Label("LDirectory", "", 140, 76);
    bbKiesDirectory = vq::create<QPushButton>(this, this);
    bbKiesDirectory->setObjectName("bbKiesDirectory");
    bbKiesDirectory->setText(vq::qs("Wijzig opslaggebied"));
    bbKiesDirectory->setGeometry(140, 98, 140, 24);
    const auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* K = vq::create<QPushButton>(this, this);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, 136, 84, 26);
        return K;
    };
    bbOk = Knop("bbOk", "Ok", 130);
    bbOk->setDefault(true);
    bbCancel = Knop("bbCancel", "Annuleren", 220);
    bbHelp = Knop("bbHelp", "&Help", 310);
    setDefaultButton(bbOk);
    // Enter walks from the names to Ok, as in the new-return dialog, and a second Enter gives it; the
    // folder button comes last, or the Enter after the document name would open the folder question.
    int Positie = 0;
    for (QWidget* W : std::initializer_list<QWidget*>{KgNaamOnd, kgNaamDocument, bbOk, bbCancel, bbHelp, bbKiesDirectory})
        vq::setTabOrder(W, Positie++);
    connect(bbOk, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOkClick(); }); });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            if (inModalRun()) setModalResult(vq::mr::Cancel);
            else close();
        });
    });
    connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbHelpClick(); }); });
    connect(bbKiesDirectory, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbKiesDirectoryClick(); }); });
}

// Every change of folder in this dialog goes through here. Map gets the UNC form and the label the
// display form, possibly shortened, so code that needs the path must read Map and not the label.
void TdlgNieuweJaarstukken::ZetMap(const AnsiString& Nieuw) {
    Map = NaarUNCPad(Nieuw);
    // A long folder is shortened in the middle to the dialog's width, the whole of it in the tool tip:
    // its start (the drive or share) and its end (the client's own folder) are what a user reads.
    const QString Pad = vq::qs(DisplayPath(Nieuw));
    // The room from the label to 10 pixels before the dialog's edge: 404 - 140 - 10 = 254 pixels.
    const int Ruimte = width() - LDirectory->x() - 10;
    LDirectory->setText(LDirectory->fontMetrics().elidedText(Pad, Qt::ElideMiddle, Ruimte));
    LDirectory->setToolTip(Pad);
    LDirectory->adjustSize();
}

void TdlgNieuweJaarstukken::EersteKeerTonen(std::intptr_t Parameter) {
    // 1
    TVitDlgForm::EersteKeerTonen(Parameter);
    Onderneming = reinterpret_cast<TWbStream*>(Parameter);
    // 2
    kgNaamDocument->ZetSpecStr(0, DocumentnaamTekens());
    // Without an enterprise there is nothing to propose: the allowed characters are set, but the
    // names and the folder stay as they were.
    if (!Onderneming) return;
    // 3
    Ondernemingsnaam = Onderneming->Ondernemingsrecord.Naam().substr(0, 35);
    // 4
    const AnsiString Aangifte = JaarstukHooks().AangifteBestand();
    // An enterprise without a file of its own gets a path derived from the return's: for a return
    // D:\Klant\Zaak with some extension, the document name becomes "Zaak" and the folder that of
    // the return.
    AnsiString Pad = Onderneming->JaarstukkenbestandNaam();
    if (Pad.empty()) Pad = ZonderExtensie(Aangifte) + JaarstukkenBestandstype();
    // 5
    Documentnaam = ZonderExtensie(NaamVanPad(Pad)).substr(0, 35);
    // Three folders are tried in turn: that of the accounts file, that of the return, and last
    // Opslaggebied, which is taken without a check.
    AnsiString Folder = MapVanPad(Pad);
    // 6
    if (!IsGeldigOpslaggebied(Folder, false)) {
        Folder = MapVanPad(Aangifte);
        if (!IsGeldigOpslaggebied(Folder, false)) Folder = Opslaggebied;
    }
    // Has to come before the next step, which looks in Map for a file with the proposed name. If
    // there is one the name is cleared, and since bbOkClick refuses an empty name the user must
    // think of another.
    ZetMap(Folder);
    // 7
    if (rt::files::fileExists(MetBackslash(Map) + Documentnaam + JaarstukkenBestandstype())) Documentnaam.clear();
    // 8
    const bool Database = Onderneming->Ondernemingsrecord.DocumentIdVlag() != 0;
    // Only the controls disappear. Map stays filled, and bbOkClick still checks it and builds the
    // path from it.
    LOpslaggebied->setVisible(!Database);
    LDirectory->setVisible(!Database);
    bbKiesDirectory->setVisible(!Database);
    Herbouw();
}

void TdlgNieuweJaarstukken::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    // The strings are the storage behind the cells, so the rest of the dialog works with them and
    // does not touch the grids.
    KoppelGridCelTekst(0, 0, *KgNaamOnd, 35, Ondernemingsnaam);
    KoppelGridCelTekst(0, 0, *kgNaamDocument, 35, Documentnaam);
}

void TdlgNieuweJaarstukken::ZetHelpOnderwerp() { HelpOnderwerp = "Jaarstukken_bedrijf"; }

void TdlgNieuweJaarstukken::bbKiesDirectoryClick() {
    AnsiString Gekozen = Map;
    // Gekozen starts as a copy of Map and receives the answer, so a cancelled question leaves the
    // present folder alone. A KiesMap that has been set takes the place of the program's own
    // question.
    const bool Ok = KiesMap ? KiesMap("Opslaggebied aangifte", Gekozen, Map) : VraagDir("Opslaggebied aangifte", Gekozen, Map);
    if (Ok) ZetMap(Gekozen);
}

void TdlgNieuweJaarstukken::bbOkClick() {
    if (!InvoerAkkoord() || !VerlaatVeld()) return;
    // 1
    if (TrimSpaties(Documentnaam).empty()) {
        ToonMelding("U dient een documentnaam voor de jaarstukken op te geven", mtWarning, mbOK);
        return;
    }
    // A name of nothing but spaces counts as empty, as with the document name. The trimming serves
    // the test alone; the text itself goes on as typed.
    if (TrimSpaties(Ondernemingsnaam).empty()) {
        ToonMelding("U dient een naam voor de onderneming op te geven", mtWarning, mbOK);
        return;
    }
    AnsiString Melding;
    if (!OKdir(Map, Melding, true, true)) {
        ToonMelding(Melding, mtWarning, mbOK);
        return;
    }
    // Tested again although EersteKeerTonen did so, because the user may have changed both the
    // name and the folder since.
    const AnsiString Pad = MetBackslash(Map) + Documentnaam + JaarstukkenBestandstype();
    if (rt::files::fileExists(Pad)) {
        ToonMelding(Pad + "\r\nDit bestand bestaat al. \r\nKies een andere naam.", mtWarning, mbOK);
        return;
    }
    // Without an enterprise nothing is stored, yet the dialog ends with Ok once the checks pass.
    if (Onderneming) {
        // 2, 3
        ZetJaarstukkenbestand(Pad, Onderneming->Ondernemingsrecord);
        // Cut once, so that the enterprise's record and its tables receive the same text.
        const AnsiString Naam = Ondernemingsnaam.substr(0, JaarstuktekstLengte);
        Onderneming->Ondernemingsrecord.ZetNaam(Naam);
        // 4: the name lives in the enterprise's own tables, so it is set while the enterprise is current
        Int32 Index = -1;
        for (Int32 I = 0; I < Ondernemingen.Count(); ++I)
            if (&Ondernemingen.GetOnderneming(I) == Onderneming) Index = I;
        // Index is still -1 if the enterprise is not in the list, matched by address; then only
        // its record gets the name.
        if (Index >= 0) {
            // JaarstukTekst works on the current enterprise, hence the switch there and back. A
            // refused switch writes no text.
            const Int32 Vorige = Ondernemingen.Huidig;
            try {
                if (Ondernemingen.WisselOnderneming(Index)) JaarstukTekst(wbtekst::Naam) = Naam;
            } catch (...) {
                // The earlier enterprise is made current again after an error too, before the
                // error goes on to the caller. A Vorige outside the list, such as -1, cannot be
                // restored and is skipped.
                if (Vorige >= 0 && Vorige < Ondernemingen.Count()) Ondernemingen.WisselOnderneming(Vorige);
                throw;
            }
            if (Vorige >= 0 && Vorige < Ondernemingen.Count()) Ondernemingen.WisselOnderneming(Vorige);
        }
    }
    // 5
    if (inModalRun()) setModalResult(vq::mr::Ok);
    else close();
}
