/*
 * Shows the shared print settings in a dialog and writes them back to their file. The constructor
 * builds the controls on one panel per group, RegistreerControls ties them to the fields of
 * Afdrukinstellingen, and ToonToestand refreshes what depends on those fields: the visible panels,
 * the heading samples and the storage labels. On the first showing EersteKeerTonen reads the file
 * and settles the typeface. This code keeps no second copy of the settings, so working with
 * another file means repointing PrsMap and PrsBestand through ZetPrinterOpslag and then reading or
 * writing. closeQuery does the last write.
 */
#include "print/qt/PrIns.h"

#include <QLabel>
#include <algorithm>

#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ExtFunc.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "framework/KolSGrid32.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "print/AfdrukEngine.h"
#include "print/WinPrinterCalc.h"

namespace {

QWidget* Paneel(QObject* Eigenaar, QWidget* Ouder, int X, int Y, int B, int H) {
    auto* P = vq::create<QWidget>(Eigenaar, Ouder);
    P->setGeometry(X, Y, B, H);
    return P;
}

// The label takes the size of its text in the current font, so a longer caption grows to the right
// over whatever stands beside it.
QLabel* Tekst(QObject* Eigenaar, QWidget* Ouder, const char* Caption, int X, int Y) {
    auto* L = vq::create<QLabel>(Eigenaar, Ouder);
    L->setText(vq::qs(Caption));
    L->adjustSize();
    L->move(X, Y);
    return L;
}

// One entry cell (or a column of them) for a number within bounds or a text.
TKolomGrid* Cel(QObject* Eigenaar, QWidget* Ouder, const char* Naam, int X, int Y, int Breedte, TvalType Soort,
                std::int16_t MaxKars, const char* Min = nullptr, const char* Max = nullptr, Int32 Rijen = 1) {
    // A null bound leaves that side of the range unset. The bounds belong to column 0, so the rows
    // of a taller cell share them. Only the width is imposed at the end; the height stays what the
    // grid has at that point.
    auto* G = vq::create<TKolomGrid>(Eigenaar, Ouder);
    G->setObjectName(QString::fromLatin1(Naam));
    G->ZetAfmetingen(1, Rijen, 1, Rijen);
    G->ZetValidatie(0, Soort);
    G->ZetMaxKars(0, MaxKars);
    if (Min) G->Kol(0).SetMinValueStr(Min);
    if (Max) G->Kol(0).SetMaxValueStr(Max);
    G->move(X, Y);
    G->resize(Breedte, G->height());
    return G;
}

TVitCheckBox* InstVak(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Caption, int X, int Y) {
    auto* C = vq::create<TVitCheckBox>(Eigenaar, Ouder);
    C->setObjectName(QString::fromLatin1(Naam));
    C->setText(vq::qs(Caption));
    C->adjustSize();
    C->move(X, Y);
    return C;
}

// Takes the items by value and moves them on, so the callers can pass a braced list. Horizontal is
// not set explicitly: a caller that asks for it gets the arrangement the group starts with.
TVitRadioGroup* Groep(QObject* Eigenaar, QWidget* Ouder, const char* Naam, std::vector<AnsiString> Items, int X,
                      int Y, TArrangement Schikking = baHorizontal) {
    auto* G = vq::create<TVitRadioGroup>(Eigenaar, Ouder);
    G->setObjectName(QString::fromLatin1(Naam));
    G->SetItems(std::move(Items));
    if (Schikking != baHorizontal) G->SetArrangement(Schikking);
    G->move(X, Y);
    return G;
}

TVitBitBtn* BitKnop(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Caption, int X, int Y, int B) {
    auto* K = vq::create<TVitBitBtn>(Eigenaar, Ouder);
    K->setObjectName(QString::fromLatin1(Naam));
    K->SetCaption(Caption);
    K->setGeometry(X, Y, B, 26);
    return K;
}

// Qt refuses a point size of zero or less and would keep the default size, so a size of 0 becomes
// 1 point here.
QFont QtFont(const TLettertype& L) {
    QFont F(vq::qs(L.Naam));
    F.setPointSize(std::max(1, L.Grootte));
    F.setBold(L.Vet);
    F.setItalic(L.Cursief);
    F.setUnderline(L.Onderstreept);
    return F;
}

// The heading-size cells: 6 to 14 points.
TKolomGrid* Grootte(QObject* Eigenaar, QWidget* Ouder, const char* Naam) {
    // The 150 is only a starting position: the standard size cell stays there, while the heading
    // panels move theirs to the right.
    return Cel(Eigenaar, Ouder, Naam, 150, 0, 40, valPosInt, 2, "6", "14");
}

}  // namespace

// Creates every control before any of them is bound: RegistreerControls and ToonToestand
// dereference these pointers without a null test. A control added to either of them must therefore
// be made here as well.
TfrmPrIns::TfrmPrIns(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName(QStringLiteral("frmPrIns"));
    setWindowTitle(vq::qs("Afdrukinstellingen"));
    // The layout has fixed coordinates in two columns: the left one runs from 8 to 338, the right
    // one from 346 to 692. Panels do not move up when another is hidden.
    resize(700, 560);

    // ---- typeface, paper, margins
    Groepen.Lettertype = Paneel(this, this, 8, 8, 330, 54);
    Tekst(this, Groepen.Lettertype, "Lettertype", 0, 4);
    cmBxLettertype = vq::create<TVitComboBox>(this, Groepen.Lettertype);
    cmBxLettertype->setObjectName(QStringLiteral("cmBxLettertype"));
    cmBxLettertype->setGeometry(100, 0, 220, 24);
    cmBxLettertype->SetHetType(valTekst);
    // Stands on the dialog itself instead of on a group panel, so none of the switches in
    // AfdrukGroepen hides it.
    cbWysiwyg = InstVak(this, this, "cbWysiwyg", "De papierafmetingen van de printer gebruiken", 8, 66);
    Groepen.LinkerM = Paneel(this, this, 8, 92, 330, 26);
    Tekst(this, Groepen.LinkerM, "Linkermarge (tekens)", 0, 4);
    kgLinkerM = Cel(this, Groepen.LinkerM, "kgLinkerM", 150, 0, 40, valPosInt, 2, "0", "15");
    Groepen.BovenM = Paneel(this, this, 8, 120, 330, 26);
    Tekst(this, Groepen.BovenM, "Bovenmarge (regels)", 0, 4);
    kgBovenM = Cel(this, Groepen.BovenM, "kgBovenM", 150, 0, 40, valPosInt, 2, "0", "10");
    Groepen.OnderM = Paneel(this, this, 8, 148, 330, 26);
    Tekst(this, Groepen.OnderM, "Ondermarge (regels)", 0, 4);
    kgOnderM = Cel(this, Groepen.OnderM, "kgOnderM", 150, 0, 40, valPosInt, 2, "0", "10");

    // ---- lines, shading, currency
    Groepen.Lijnen = Paneel(this, this, 8, 180, 160, 100);
    Tekst(this, Groepen.Lijnen, "Lijnen", 0, 0);
    // The choices stand one below the other: side by side they are wider than their panel.
    ergLijnen = Groep(this, Groepen.Lijnen, "ergLijnen", {"Geen", "Dun", "Vet"}, 0, 18, baVertical);
    Groepen.LijnOnderGetal = Paneel(this, this, 176, 180, 160, 100);
    Tekst(this, Groepen.LijnOnderGetal, "Lijnen onder getallen", 0, 0);
    ErgAfln = Groep(this, Groepen.LijnOnderGetal, "ErgAfln", {"Geen", "Dun", "Vet"}, 0, 18, baVertical);
    // Higher than the other three panels of choices because it holds four items instead of three;
    // it ends at 284 + 120 = 404, just above the next panel at 408.
    Groepen.Raster = Paneel(this, this, 8, 284, 160, 120);
    Tekst(this, Groepen.Raster, "Arcering", 0, 0);
    ergRaster = Groep(this, Groepen.Raster, "ergRaster", {"Geen", "Licht", "Normaal", "Donker"}, 0, 18, baVertical);
    Groepen.Valuta = Paneel(this, this, 176, 284, 160, 100);
    Tekst(this, Groepen.Valuta, "Valutateken", 0, 0);
    ergValuta = Groep(this, Groepen.Valuta, "ergValuta", {"Niet", "Letter", "Symbool"}, 0, 18, baVertical);
    ergValuta->OnClick = [this] { ergValutaClick(); };

    // ---- zero printing and the report headings
    Groepen.NulAfdruk = Paneel(this, this, 8, 408, 330, 24);
    cbNulAfdruk = InstVak(this, Groepen.NulAfdruk, "cbNulAfdruk", "Druk nul af", 0, 0);
    Groepen.Nihilprint = Paneel(this, this, 8, 432, 330, 24);
    cbNihilPrint = InstVak(this, Groepen.Nihilprint, "cbNihilPrint", "Tekst \"NIHIL\" afdrukken", 0, 0);
    Groepen.KantNaamErboven = Paneel(this, this, 8, 456, 330, 24);
    cbKantNaam = InstVak(this, Groepen.KantNaamErboven, "cbKantNaam", "Kantoornaam boven rapport", 0, 0);
    Groepen.RapportKoppen = Paneel(this, this, 346, 424, 346, 60);
    Tekst(this, Groepen.RapportKoppen, "Kopjes rapporten", 0, 0);
    // One grid with two rows: RegistreerControls binds row 0 to RKopIB and row 1 to RKopVB, with
    // the same limit of 40 characters.
    kgKopjeRappIB = Cel(this, Groepen.RapportKoppen, "kgKopjeRappIB", 0, 18, 330, valTekst, 40, nullptr, nullptr, 2);

    // ---- font sizes and heading styles
    Groepen.StandaardGr = Paneel(this, this, 346, 8, 346, 26);
    Tekst(this, Groepen.StandaardGr, "Standaard grootte", 0, 4);
    kgStandaardGrootte = Grootte(this, Groepen.StandaardGr, "kgStandaardGrootte");
    // One row of the table below. The members are references to the dialog's own pointers, so what
    // the loop assigns through a row lands in the dialog, even though the rows themselves are
    // const.
    struct Kop {
        QWidget*& Paneel;
        const char* Titel;
        TKolomGrid*& Grootte;
        const char* GrootteNaam;
        TVitCheckBox*& Vet;
        const char* VetNaam;
        TVitCheckBox*& Cursief;
        const char* CursiefNaam;
        TVitCheckBox*& Onderstreept;
        const char* OnderstreeptNaam;
        TNewLabel*& Voorbeeld;
    };
    const Kop Koppen[] = {
        {Groepen.Kop1, "Kopjes boven vragen bijlage / rapport", kgKop1Grootte, "kgKop1Grootte", cbKop1Vet, "cbKop1Vet",
         cbKop1Cursief, "cbKop1Cursief", cbKop1Onderstreept, "cbKop1Onderstreept", LVoorbeeldKop1},
        {Groepen.Kop2, "Kopjes boven vragen aangiftebiljet", kgKop2Grootte, "kgKop2Grootte", cbKop2vet, "cbKop2vet",
         cbKop2Cursief, "cbKop2Cursief", cbKop2Onderstreept, "cbKop2Onderstreept", LVoorbeeldKop2},
        {Groepen.SubKop, "Kop hoofdonderdelen bijlage / rapport", kgSubKopGrootte, "kgSubKopGrootte", cbSubKopVet,
         "cbSubKopVet", cbSubKopCursief, "cbSubKopCursief", cbSubKopOnderstreept, "cbSubKopOnderstreept",
         LVoorbeeldSubKop},
        {Groepen.PaginaKop, "Paginahoofd", kgPaginaKopGrootte, "kgPaginaKopGrootte", cbPaginaKopVet, "cbPaginaKopVet",
         cbPaginaKopCursief, "cbPaginaKopCursief", cbPaginakopOnderstreept, "cbPaginakopOnderstreept",
         LVoorbeeldPaginaKop},
    };
    // Stacks the heading panels with 4 pixels between them. The tops become 40, 130, 220 and,
    // after the higher SubKop panel, 334. The last one ends at 420, which leaves the fixed top of
    // 424 for the report headings free; a higher panel or an extra row means moving that one too.
    int Y = 40;
    for (const Kop& K : Koppen) {
        // Compares the addresses of the pointer members, not the pointers. Their values are still
        // null at this moment, so comparing those would not tell the rows apart.
        const bool IsSubKop = &K.Paneel == &Groepen.SubKop;
        K.Paneel = Paneel(this, this, 346, Y, 346, IsSubKop ? 110 : 86);
        Tekst(this, K.Paneel, K.Titel, 0, 4);
        K.Grootte = Grootte(this, K.Paneel, K.GrootteNaam);
        // The titles of these panels are longer than those of the margins, so the cell shifts from
        // 150 to 260.
        K.Grootte->move(260, 0);
        K.Vet = InstVak(this, K.Paneel, K.VetNaam, "Vet", 0, 28);
        K.Cursief = InstVak(this, K.Paneel, K.CursiefNaam, "Cursief", 60, 28);
        K.Onderstreept = InstVak(this, K.Paneel, K.OnderstreeptNaam, "Onderstreept", 140, 28);
        K.Voorbeeld = vq::create<TNewLabel>(this, K.Paneel);
        K.Voorbeeld->SetCaption("voorbeeld");
        K.Voorbeeld->move(0, 54);
        if (IsSubKop) {
            cbSubKopRechts = InstVak(this, K.Paneel, "cbSubKopRechts", "Rechts plaatsen", 0, 84);
            cbSubKopKapitaal = InstVak(this, K.Paneel, "cbSubKopKapitaal", "Kapitaal", 140, 84);
        }
        Y += K.Paneel->height() + 4;
    }

    // ---- the settings file and the buttons
    LKopOpslaggebied = vq::create<TNewLabel>(this, this);
    LKopOpslaggebied->setObjectName(QStringLiteral("LKopOpslaggebied"));
    LKopOpslaggebied->move(8, 486);
    LOpslaggebied = vq::create<TNewLabel>(this, this);
    LOpslaggebied->setObjectName(QStringLiteral("LOpslaggebied"));
    LOpslaggebied->move(8, 504);
    cbOpslaanInDb = InstVak(this, this, "cbOpslaanInDb", "Opslaan in database", 346, 486);
    bbOpen = BitKnop(this, this, "bbOpen", "Ophalen uit ander bestand", 8, 528, 170);
    bbWijzigAanmaakdir = BitKnop(this, this, "bbWijzigAanmaakdir", "&Opslaggebied wijzigen...", 184, 528, 180);
    bbHelp = BitKnop(this, this, "bbHelp", "&Help", 520, 528, 80);
    bbHelp->SetKind(bkHelp);
    bbHelp->SetGlyphSoort(gsHelp);
    bbHelp->SetHelpContext(2013);
    bbSluiten = BitKnop(this, this, "bbSluiten", "&Sluiten", 608, 528, 84);
    QObject::connect(bbOpen, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOpenClick(); }); });
    QObject::connect(bbWijzigAanmaakdir, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { bbWijzigAanmaakdirClick(); }); });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { ToonHelp(); }); });
    // Input that is not accepted keeps the dialog open. In a modal run the result is Ok, because
    // closing keeps the changes; outside one the window is simply closed.
    QObject::connect(bbSluiten, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            if (!InvoerAkkoord()) return;
            if (inModalRun()) setModalResult(vq::mr::Ok);
            else close();
        });
    });
    // The same button serves as cancel button: the dialog has no button that drops the changes.
    setCancelButton(bbSluiten);
}

void TfrmPrIns::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    cbOpslaanInDb->hide();
    // Has to come before the typeface check, which starts from the name in HetFont that was read
    // from the file.
    WinPrinterLees();
    VulLettertypen();
    TAfdrukEngine& E = AfdrukEngine();
    // The typeface must be one the printer has; a replacement the user refuses ends the dialog.
    E.NormaalFont.Naam = Afdrukinstellingen.HetFont;
    // The candidates come from the combo box, so the engine chooses among the names the user can
    // pick. When VulLettertypen failed on this first showing, the list is whatever the box held
    // before, normally nothing.
    std::vector<AnsiString> Lettertypen;
    for (int I = 0; I < cmBxLettertype->count(); ++I) Lettertypen.push_back(vq::ansi(cmBxLettertype->itemText(I)));
    if (!E.KiesPrinterLettertype(Lettertypen, Afdrukinstellingen.HetFont)) {
        // Outside a modal run the close is queued: it runs when control is back in the event loop,
        // not in the middle of showing the window.
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
        return;
    }
    // Takes over the name the engine settled on, which can differ from the one in the file. The
    // cut at 40 matches the length the combo box is bound with in RegistreerControls; a name of 45
    // characters loses its last 5.
    Afdrukinstellingen.HetFont = E.NormaalFont.Naam.substr(0, 40);
    if (E.TekstModus) {
        // Plain text has one fixed-pitch font and no shading or rules: those settings stay out of the
        // dialog and out of the file for the rest of the run.
        TAfdrukGroepen& G = AfdrukGroepen;
        // Clearing the switches is enough to hide the panels, since ToonToestand takes their
        // visibility from here at each refresh.
        G.Lettertype = G.Raster = G.Lijnen = G.StandaardGr = false;
        G.Kop1 = G.Kop2 = G.SubKop = G.PaginaKop = false;
        resize(348, height());
    }
}

// Fills the combo box with the typefaces of the measuring device. A standard exception does not
// leave this method: it ends in a message, and the caller goes on with the items that were there,
// because the box is cleared only once the new list is complete.
void TfrmPrIns::VulLettertypen() {
    try {
        // Stands outside the inner try, so a failure of this call is reported with its own text,
        // without the sentence about the device context.
        TPrinterApparaat* Apparaat = AfdrukEngine().MeetApparaat();
        std::vector<AnsiString> Lijst;
        try {
            // Thrown to reach the catch just below, which puts the device context sentence in
            // front. The user then sees three parts: the general error, that sentence and "geen
            // printer".
            if (!Apparaat) throw std::runtime_error("geen printer");
            Lijst = Apparaat->Lettertypen();
        } catch (const std::exception& e) {
            throw std::runtime_error(AnsiString("Kon Printer Device Context niet maken:\r\n") + e.what());
        }
        // std::unique only drops equal neighbours, so the sort must come first: Courier, Arial,
        // Courier becomes Arial, Courier, Courier and then Arial, Courier.
        std::sort(Lijst.begin(), Lijst.end());
        Lijst.erase(std::unique(Lijst.begin(), Lijst.end()), Lijst.end());
        cmBxLettertype->clear();
        for (const AnsiString& Naam : Lijst) cmBxLettertype->addItem(vq::qs(Naam));
    } catch (const std::exception& e) {
        ToonMelding(AnsiString("Fout bij het ophalen van de lijst \r\n met beschikbare lettertypes. \r\n") + e.what(),
                    mtError, mbOK, 0);
    }
}

// Ties each setting to its control. The bound fields belong to the shared record and not to the
// dialog, so closeQuery can write that record without gathering values from the controls itself. A
// new setting needs a control from the constructor and a line here.
void TfrmPrIns::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    TAfdrukinstellingen& A = Afdrukinstellingen;
    KoppelCheckBoxGetal(*cbWysiwyg, A.Wysiwyg);
    KoppelComboBoxTekst(*cmBxLettertype, 40, A.HetFont);
    KoppelGridCelGetal(0, 0, *kgLinkerM, A.LinkerM);
    KoppelGridCelGetal(0, 0, *kgBovenM, A.BovenM);
    KoppelGridCelGetal(0, 0, *kgOnderM, A.OnderM);
    KoppelRadioGroupGetal(*ergLijnen, A.LijnSoort);
    KoppelRadioGroupGetal(*ErgAfln, A.LijnOnderGetal);
    KoppelRadioGroupGetal(*ergRaster, A.RasterZ);
    KoppelRadioGroupGetal(*ergValuta, A.ValSymAfdruk);
    KoppelGridCelGetal(0, 0, *kgStandaardGrootte, A.StandaardGr);
    KoppelGridCelGetal(0, 0, *kgKop1Grootte, A.Kop1Gr);
    KoppelCheckBoxGetal(*cbKop1Vet, A.Kop1Vet);
    KoppelCheckBoxGetal(*cbKop1Cursief, A.Kop1Cursief);
    KoppelCheckBoxGetal(*cbKop1Onderstreept, A.Kop1Onderstreept);
    KoppelGridCelGetal(0, 0, *kgKop2Grootte, A.Kop2Gr);
    KoppelCheckBoxGetal(*cbKop2vet, A.Kop2Vet);
    KoppelCheckBoxGetal(*cbKop2Cursief, A.Kop2Cursief);
    KoppelCheckBoxGetal(*cbKop2Onderstreept, A.Kop2Onderstreept);
    KoppelGridCelGetal(0, 0, *kgSubKopGrootte, A.SubKopGr);
    KoppelCheckBoxGetal(*cbSubKopVet, A.SubKopVet);
    KoppelCheckBoxGetal(*cbSubKopCursief, A.SubKopCursief);
    KoppelCheckBoxGetal(*cbSubKopOnderstreept, A.SubKopOnderstreept);
    KoppelCheckBoxGetal(*cbSubKopRechts, A.SubKopRechts);
    KoppelCheckBoxGetal(*cbSubKopKapitaal, A.SubKopKapitaal);
    KoppelGridCelGetal(0, 0, *kgPaginaKopGrootte, A.PaginaKopGr);
    KoppelCheckBoxGetal(*cbPaginaKopVet, A.PaginaKopVet);
    KoppelCheckBoxGetal(*cbPaginaKopCursief, A.PaginaKopCursief);
    KoppelCheckBoxGetal(*cbPaginakopOnderstreept, A.PaginaKopOnderstreept);
    KoppelCheckBoxGetal(*cbNulAfdruk, A.NulAfdruk);
    KoppelCheckBoxGetal(*cbNihilPrint, A.Nihilprint);
    KoppelCheckBoxGetal(*cbKantNaam, A.KantNaamErboven);
    // The first number is the column and the second the row: this grid has one column and two
    // rows.
    KoppelGridCelTekst(0, 0, *kgKopjeRappIB, 40, A.RKopIB);
    KoppelGridCelTekst(0, 1, *kgKopjeRappIB, 40, A.RKopVB);
}

// Brings everything that is not a bound value in line with the settings. It can run any number of
// times, since each part is worked out again from the record, the engine and the settings files.
void TfrmPrIns::ToonToestand() {
    TVitDlgForm::ToonToestand();
    // Comes before the samples are drawn up: they show the heading fonts as the engine holds them
    // after this call.
    WinPrinterCalc();
    const TAfdrukGroepen& S = AfdrukGroepen;
    const std::pair<QWidget*, bool> Zichtbaar[] = {
        {Groepen.Lettertype, S.Lettertype}, {Groepen.LinkerM, S.LinkerM},   {Groepen.BovenM, S.BovenM},
        {Groepen.OnderM, S.OnderM},         {Groepen.Valuta, S.Valuta},     {Groepen.NulAfdruk, S.NulAfdruk},
        {Groepen.KantNaamErboven, S.KantNaamErboven}, {Groepen.Nihilprint, S.Nihilprint},
        {Groepen.Raster, S.Raster},         {Groepen.Lijnen, S.Lijnen},     {Groepen.LijnOnderGetal, S.LijnOnderGetal},
        {Groepen.RapportKoppen, S.RapportKoppen}, {Groepen.StandaardGr, S.StandaardGr}, {Groepen.Kop1, S.Kop1},
        {Groepen.Kop2, S.Kop2},             {Groepen.SubKop, S.SubKop},     {Groepen.PaginaKop, S.PaginaKop}};
    // Hiding a panel also hides the label and the controls on it, so they need no switch of their
    // own. The controls continue to exist and stay bound.
    for (const auto& [Paneel, Aan] : Zichtbaar) Paneel->setVisible(Aan);

    const TAfdrukEngine& E = AfdrukEngine();
    LVoorbeeldKop1->setFont(QtFont(E.Kop1Font));
    LVoorbeeldKop2->setFont(QtFont(E.Kop2Font));
    LVoorbeeldSubKop->setFont(QtFont(E.SubKopFont));
    // QtFont carries no capitals setting, so the sample shows it through its text.
    LVoorbeeldSubKop->SetCaption(cbSubKopKapitaal->isChecked() ? "VOORBEELD" : "voorbeeld");
    LVoorbeeldPaginaKop->setFont(QtFont(E.PaginaKopFont));
    // Only after the fonts and the captions are set; with the old size a larger font would be cut
    // off.
    for (TNewLabel* L : {LVoorbeeldKop1, LVoorbeeldKop2, LVoorbeeldSubKop, LVoorbeeldPaginaKop}) L->adjustSize();

    LKopOpslaggebied->SetCaption("Bestand afdrukinstellingen (" + PrsBestand + ")");
    // The label has three possible states. A valid area shows its path and anything else shows the
    // hint; the test for a shared setting comes last because it overrides both.
    if (IsGeldigOpslaggebied(PrsMap, false)) {
        LOpslaggebied->SetCaption(DisplayPath(PrsMap));
        LOpslaggebied->SetLabelOpmaak(loInfo);
    } else {
        LOpslaggebied->SetCaption("Klik op Opslaggebied wijzigen om een opslaggebied te kiezen");
        LOpslaggebied->SetLabelOpmaak(loAttentie);
    }
    // Without a main form or a central settings file this stays false, and the area can be
    // changed. The mere presence of the key decides, whatever its value, and then the button is
    // switched off.
    bool VoorIedereen = false;
    if (TVitHoofdForm* H = VitHoofdform)
        if (rt::IniFile* Netwerk = H->NetwerkIni()) VoorIedereen = Netwerk->valueExists(H->Sectie(), "Afdrukinstellingen");
    if (VoorIedereen) {
        LOpslaggebied->SetCaption("Instelling geldt voor alle gebruikers");
        LOpslaggebied->SetLabelOpmaak(loAttentie);
    }
    bbWijzigAanmaakdir->setEnabled(!VoorIedereen);
    LKopOpslaggebied->adjustSize();
    LOpslaggebied->adjustSize();
    // Opens the way for ergValutaClick, which ignores changes until the first refresh has come
    // this far.
    initialiseren_ = false;
}

void TfrmPrIns::ZetHelpOnderwerp() { HelpOnderwerp = "Opmaak_lettertypen"; }

// Keeps the currency symbol on screen in step with the one in print, if the user agrees. The first
// test prevents the question from appearing while the dialog is still being set up. Answering No
// leaves the screen as it is and does not undo the choice for printing.
void TfrmPrIns::ergValutaClick() {
    if (initialiseren_ || WaardenTonen()) return;
    TVitHoofdForm* H = VitHoofdform;
    if (!H) return;
    // Follows the item order of the constructor: 0 Niet, 1 Letter, 2 Symbool. Going from 1 to 2
    // while the screen already shows a symbol asks nothing; going from 2 to 0 does.
    const Int32 Keuze = ergValuta->ItemIndex();
    // The screen's simple currency symbol is no symbol at all: the question is asked when the screen
    // shows otherwise than the print will, and Yes makes it follow.
    if (Keuze == 0 && !H->EenvoudigValutaSymbool) {
        if (ToonMelding("Ook voor de schermweergave en aanbiedingsbrieven \r\ngeen valutateken meer gebruiken?",
                        mtConfirmation, mbYesNo, 0) == mrYes)
            H->ZetEenvoudigValutaSymbool(true);
    } else if ((Keuze == 1 || Keuze == 2) && H->EenvoudigValutaSymbool) {
        if (ToonMelding("Ook voor de schermweergave en aanbiedingsbrieven \r\nhet gekozen valutateken gebruiken?",
                        mtConfirmation, mbYesNo, 0) == mrYes)
            H->ZetEenvoudigValutaSymbool(false);
    }
}

// Loads settings from another file by pointing the storage at it for the duration of one read. The
// values land in the record only and reach the usual file at the next write, on closing or on a
// change of storage area.
void TfrmPrIns::bbOpenClick() {
    // Real copies, because ZetPrinterOpslag changes the place these names are read from and the
    // old values are needed to go back.
    const AnsiString Map = PrsMap, Bestand = PrsBestand;
    // The chooser gets the extension without its dot. A name without a dot, or one that ends in a
    // dot, gives an empty extension.
    const auto Punt = Bestand.rfind('.');
    const AnsiString Extensie = Punt == AnsiString::npos ? AnsiString() : Bestand.substr(Punt + 1);
    AnsiString Gekozen;
    KiesBestand("", "Afdrukinstellingen", Extensie, 0, Map, Gekozen);
    // No choice, or a path that does not exist, skips the read and leaves the record unchanged;
    // the code after it then restores what was already set.
    if (!Gekozen.empty() && rt::files::fileExists(Gekozen)) {
        const AnsiString Naam = NaamVanPad(Gekozen);
        // Cuts the name off the end, so the folder keeps its separator: "C:\map\a.ini" has 12
        // characters and the name 5, which leaves the first 7, "C:\map\".
        ZetPrinterOpslag(Gekozen.substr(0, Gekozen.size() - Naam.size()), Naam);
        WinPrinterLees();
    }
    // Later saves go to the usual file, not to the one the settings came from.
    ZetPrinterOpslag(Map, Bestand);
    Herbouw();
}

// Moves the settings file to another storage area. The order matters: finish the field being
// edited, save in the old area, remember the keys, let the user choose, and only then switch. A
// field that cannot be left stops it before anything is written.
void TfrmPrIns::bbWijzigAanmaakdirClick() {
    if (!VerlaatVeld()) return;
    // Brings the file in the old area up to date while PrsMap still points there, so that edits
    // made so far are in it whatever is chosen next.
    WinPrinterSchrijf();
    TVitHoofdForm* H = VitHoofdform;
    if (!H) return;
    const AnsiString Vorige = PrsMap;
    // The chooser writes the key into the user's settings file and, where it may, into the central one;
    // a cancel puts both files back as they were, a key that was missing missing again.
    struct TSleutelStand {
        rt::IniFile* Ini;
        bool Bestond;
        AnsiString Waarde;
    };
    // Must be filled before KiesOpslaggebied, which changes the keys. The pointers are only
    // borrowed for the length of this method, and a central file that is not there is passed over.
    std::vector<TSleutelStand> Standen;
    for (rt::IniFile* Ini : std::initializer_list<rt::IniFile*>{&H->Inibestand(), H->NetwerkIni()})
        if (Ini)
            Standen.push_back({Ini, Ini->valueExists(H->Sectie(), "Afdrukinstellingen"),
                               Ini->readString(H->Sectie(), "Afdrukinstellingen", "")});
    AnsiString Map = PrsMap;
    if (!H->KiesOpslaggebied(Map, "Afdrukinstellingen", "Opslaggebied afdrukinstellingen")) return;
    if (!ZelfdePad(Map, Vorige)) {
        // Switches first, because the test on the next line has to look in the new area. If no
        // file is found there, nothing is written yet; closing the dialog creates it.
        ZetPrinterOpslag(Map, PrsBestand);
        if (rt::files::fileExists(PrsPad())) {
            // The answer is the index of the chosen line: 0 reads the file that was found,
            // replacing the settings in the record, and 1 overwrites it with them. A negative
            // number means no choice and takes everything back.
            const int Keuze = MaakKeuze(
                "In het gekozen opslaggebied is een bestand met printerinstellingen aanwezig",
                "Wat wilt u met dit bestand doen?",
                "Openen en deze printerinstellingen gebruiken\rOverschrijven met de huidige instellingen", false);
            if (Keuze < 0) {
                ZetPrinterOpslag(Vorige, PrsBestand);
                for (const TSleutelStand& S : Standen) {
                    // Bestond is needed next to the value because a missing key and an empty one
                    // both read as "". Writing an empty key into the central file would count as a
                    // setting for all users in ToonToestand and disable the button.
                    if (S.Bestond) S.Ini->writeString(H->Sectie(), "Afdrukinstellingen", S.Waarde);
                    else S.Ini->deleteKey(H->Sectie(), "Afdrukinstellingen");
                }
                return;
            }
            if (Keuze == 0) WinPrinterLees();
            else WinPrinterSchrijf();
        }
    }
    Herbouw();
}

// The base form has the first word: when it refuses, nothing is written and the dialog stays.
// Otherwise the record is saved before the window goes.
bool TfrmPrIns::closeQuery() {
    if (!TVitDlgForm::closeQuery()) return false;
    WinPrinterSchrijf();
    return true;
}

// The pointer is local, so this function holds on to no dialog between two calls.
void ToonAfdrukinstellingenDialoog(TVitHoofdForm& Hoofdform) {
    TVitDlgForm* Dialoog = nullptr;
    Hoofdform.DoeModaleDialoog(Dialoog, DlgKlasse<TfrmPrIns>());
}

// Hands over the function only; no dialog is made until the command calls it.
void RegistreerAfdrukinstellingenDialoog() { RegistreerAfdrukInstellingenHooks({ToonAfdrukinstellingenDialoog}); }
