/*
 * Builds the income and profit pages of the tax return form, binds their controls to the return's
 * variables and applies their display rules, with one description per page as the source. A page
 * function fills a TPaginaDef; from it InkomenBouw makes the widgets, while Tabel makes the
 * binding rows that are registered under the page code during static initialization. The two sides
 * meet only through control names, so both take them from the same helper. InkomenKoppel first
 * lets a page load its edit buffers and then binds, InkomenBewaar runs a page's write-back hook,
 * and InkomenRegels shows, hides or enables controls from the current answers. The premium and
 * parcel buffers are held per person, filler and partner, and must be loaded before they are bound
 * or saved.
 */
#include "mainwindow/SubFrmDoosInkomen.h"

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

#include "calculation/Jaartabellen.h"
#include "calculation/Lijfrente.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Winst.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "framework/SchermBouw.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

namespace {

using V = TVarSoort;

// ---------------------------------------------------------------------------------------------------
// The page description: one line per caption with its control. A page that shows both persons makes
// each control twice, with "A" (filer) and "E" (partner, Tag 1) after its name.

enum class TVorm : std::uint8_t {
    Bedrag,  // read-only amount (calc label)
    Getal,   // an amount typed into a one-cell grid
    JaNee,   // radio group "Nee"/"Ja"
    Keuze,   // radio group with its own items and characters
    Tekst,   // a text typed into a one-cell grid
    Datum,   // a date typed into a one-cell grid
    Kop,     // a caption without a control
};

// The page tables fill this struct by position, so a new field belongs at the end: one put in the
// middle shifts the values of the lines below. Fields left out keep their defaults. The strings
// are plain pointers that are read again when a page is built, so they must be literals or names
// kept by BewaarNaam.
struct TRegel {
    // Empty means that no caption label is made. For an amount line whose variable is a text, an
    // empty name also turns the control into a full-width sentence.
    const char* LabelNaam = "";
    const char* Caption = "";
    const char* Control = "";
    TVorm Vorm = TVorm::Bedrag;
    TVarSoort Soort = TVarSoort::PB;
    // The item number within Soort. For kinds that go by Naam it is the index handed to the
    // registered address function, such as 17 for the eighteenth integer of LijfrentePremieRecord.
    Int32 Nummer = 0;
    // Goes into the binding row as it stands; building the controls does not read it.
    const char* Bron = "";
    const char* Naam = "";    // the named variable of the kinds that go by name
    const char* Keuzes = "";  // "&Nee|&Ja|&Starter"
    const char* Tekens = "";  // "njs"
    // For input that the calculation also writes, such as an answer that it fills in when it is
    // empty. It is only copied to the binding row.
    bool InEnBerekend = false;
    // On a page of both persons the amounts carry the link too, and their click handlers choose
    // the person. On a page of one person only the caption is a link.
    const char* Link = "";       // hyperlink of the caption
    const char* FilerNaam = "";  // the filer's control when its name does not end in "A"
    // The filer's answer (a code) holds for both persons: the partner's column shows it and takes no input.
    bool AangeverVoorBeiden = false;
};

// The four hooks may stay empty; callers test them before the call. They are stored as
// std::function and run long after the page function has returned, so a hook must not capture that
// function's locals by reference.
struct TPaginaDef {
    // The order is the layout: each line takes one row of Hoogte pixels, whether or not it makes a
    // control. Positions in ExtraBouw are counted in these rows, so adding or removing a line
    // means checking them as well.
    std::vector<TRegel> Regels;
    bool BeidePersonen = false;
    // Controls beyond the lines, with their binding rows.
    std::function<void(TSubFrmDoos&, QWidget*)> ExtraBouw;
    // Tabel appends these after the rows of the lines. They must name controls that ExtraBouw
    // makes.
    TKoppelTabel ExtraRijen;
    // The page's rules (ToonToestand).
    std::function<void(TSubFrmDoos&, QWidget*)> Toestand;
    // Runs at binding, before the table is bound.
    std::function<void(TSubFrmDoos&, QWidget*)> BijKoppelen;
    // Before and after the page's steps: what the page shows of a record goes back into it, and is read again.
    std::function<void(TSubFrmDoos&)> Bewaar;
};

// The rows start below the strip of person tabs that a couple's pages of one person show.
constexpr int KapX = 16, KolX = 400, Kol2X = 510, Boven = TZelSubForm::PaginaBoven, Hoogte = 22;

// Creates a widget on the page and gives it its object name. The name is what Kind later searches
// for and what the binding rows carry, so a widget made without it would be out of reach of the
// rules.
template <class T>
T* Maak(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y) {
    T* W = vq::create<T>(&F, Blad);
    W->setObjectName(vq::qs(Naam));
    W->move(X, Y);
    return W;
}

TNewLabel* Kap(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, const AnsiString& Tekst, int X, int Y) {
    auto* L = Maak<TNewLabel>(F, Blad, Naam, X, Y);
    L->SetCaption(Tekst);
    return L;
}

// The fixed width keeps the two person columns apart: an amount at KolX runs from 400 to 490, and
// the partner's column starts at 510.
TCalcLabel* Bedrag(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y, TvalType Soort = valInt) {
    auto* L = Maak<TCalcLabel>(F, Blad, Naam, X, Y);
    L->SetHetType(Soort);
    L->SetAlignment(taRightJustify);
    L->SetLabelOpmaak(loGetal);
    L->resize(90, 16);
    return L;
}

TKolomGrid* Grid(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y, Int32 Kolommen, Int32 Rijen,
                 TvalType Soort = valInt, Int32 Lengte = 11) {
    TKolomGrid* G = schermbouw::Grid(&F, Blad, Naam, X, Y, Soort, static_cast<std::int16_t>(Lengte), Kolommen, Rijen);
    // The type is part of the loop condition, so a text or date grid gets no currency format in
    // any column. A page that wants an integer column plain, such as a year, resets it afterwards.
    for (Int32 C = 0; C < Kolommen && Soort == valInt; ++C) G->ZetValutaDisp(C, vdNormaal);
    G->SetSizeGridGoed();
    return G;
}

// The captions of a grid's rows at the captions' column, each level with its row; their names are Stam and the
// row's number from 1.
template <class TRij, std::size_t N>
void RijKoppen(TSubFrmDoos& F, TKolomGrid& G, const std::string& Stam, const std::array<TRij, N>& Rijen) {
    // Names count from 1 while the array counts from 0: entry 0 of the stem "LReserve" becomes
    // "LReserve1". The binding rows give the same names as their Kop, so the stem and the
    // numbering must stay equal in both places.
    std::vector<schermbouw::TRijKop> Koppen;
    for (std::size_t R = 0; R < N; ++R) Koppen.push_back({BewaarNaam(Stam + std::to_string(R + 1)), Rijen[R].Kop});
    schermbouw::RijKoppen(&F, G, KapX, Koppen);
}

// Cuts a text at the bars: "&Nee|&Ja|&Starter" gives three items. The list starts with one empty
// part, so an empty text gives one empty item and not an empty list, and a closing bar adds an
// empty item at the end.
std::vector<AnsiString> Splits(const char* Tekst) {
    std::vector<AnsiString> Delen(1);
    for (const char* C = Tekst; *C; ++C) {
        if (*C == '|')
            Delen.emplace_back();
        else
            Delen.back() += *C;
    }
    return Delen;
}

// The items and the characters go by the same order: in "&Nee|&Ja|&Starter" with "njs" the third
// item belongs to "s". Insert a choice at the same place in both texts.
TVitRadioGroup* Groep(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y, const char* Keuzes,
                      const char* Tekens) {
    auto* G = Maak<TVitRadioGroup>(F, Blad, Naam, X, Y);
    G->SetItems(Splits(Keuzes));
    G->SetEnabledChars(Tekens);
    return G;
}

// The one place where a control's name is formed, used both for building and for the binding
// table. On a page of both persons "clFooien" becomes "clFooienA" and "clFooienE"; on a page of
// one person the name stays as it is. A FilerNaam replaces only the filer's name and counts only
// when both persons are shown.
AnsiString Naam(const TRegel& R, int P, bool Beide) {
    if (Beide && P == 0 && *R.FilerNaam) return R.FilerNaam;
    return Beide ? AnsiString(R.Control) + (P == 0 ? "A" : "E") : AnsiString(R.Control);
}

// The text variable a row shows by name; none when its variable is not a text.
std::optional<TekstVariabele> TekstVariabeleVan(const TRegel& R) {
    // Resolves the address for person 0 merely to see what kind of variable the name stands for
    // and how many characters it holds; the binding itself looks up the right person. An
    // unregistered name gives none.
    const auto It = KoppelNamen().find(R.Naam);
    if (It == KoppelNamen().end() || !It->second.Adres) return std::nullopt;
    const TVariabele V = It->second.Adres(0, R.Nummer);
    if (const auto* T = std::get_if<TekstVariabele>(&V)) return *T;
    return std::nullopt;
}

// A label shows a text when its variable is one.
bool IsTekst(const TRegel& R) {
    // Decides the value type of a calculated label: valTekst here, otherwise valInt. The first
    // three kinds are texts by themselves; for the named kinds the registered variable has to be
    // asked.
    return R.Soort == V::Code || R.Soort == V::Tekst || R.Soort == V::AlgemeneCode || TekstVariabeleVan(R).has_value();
}

// Makes the caption and the control or controls of one line at height Y. On a page of both persons
// the control part runs twice, with the second control at Kol2X; the caption is made once and
// serves both.
void BouwRegel(TSubFrmDoos& F, QWidget* Blad, const TRegel& R, int Y, bool Beide) {
    if (*R.LabelNaam) {
        TNewLabel* L = Kap(F, Blad, R.LabelNaam, R.Caption, KapX, Y + 2);
        if (*R.Link) {
            L->Hyperlink = R.Link;
            // The handler keeps a reference to the form, so the form has to outlive the label.
            L->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        }
    }
    // The caption is already made at this point. A line of this form without a label name
    // therefore makes nothing at all and only uses up its row, which the pages use to leave room
    // for a grid.
    if (R.Vorm == TVorm::Kop) return;
    for (int P = 0; P < (Beide ? 2 : 1); ++P) {
        const AnsiString N = Naam(R, P, Beide);
        const int X = P == 0 ? KolX : Kol2X;
        QWidget* W = nullptr;
        switch (R.Vorm) {
            case TVorm::Bedrag: {
                // A line without a caption is a sentence the calculation writes whole, its amount at the end:
                // it runs from the captions' column and shows as much as its variable holds.
                const std::optional<TekstVariabele> Tekst = TekstVariabeleVan(R);
                // All conditions are needed: on a page of both persons the text would run through
                // the second column, with a caption it would cover that caption, and without a
                // capacity there is no maximum length to set. "Lmaxres" (79 characters) and
                // "LResultatenrekening" (80) meet them; "clPerceelNr" has a caption and stays an
                // ordinary amount.
                const bool Zin = !Beide && !*R.LabelNaam && Tekst && Tekst->Capaciteit > 0;
                TCalcLabel* L = Bedrag(F, Blad, N, Zin ? KapX : X, Y + 2, IsTekst(R) ? valTekst : valInt);
                if (Zin) {
                    L->SetAlignment(taLeftJustify);
                    L->SetLabelOpmaak(loNormaal);
                    L->SetMaxLength(Tekst->Capaciteit);
                    // Made right-aligned, the label kept its right edge while it took its first size.
                    L->move(KapX, L->y());
                }
                // P is captured by value because the loop variable is gone by the time of the
                // click. The filer's amount calls LinkAangeverClick and the partner's
                // LinkEchtgenootClick, so the click itself tells which person is meant.
                if (*R.Link && Beide) {
                    L->Hyperlink = R.Link;
                    L->OnClick = [&F, P](TVitCustomLabel& S) {
                        P == 0 ? F.LinkAangeverClick(&S) : F.LinkEchtgenootClick(&S);
                    };
                }
                W = L;
                break;
            }
            // One cell only: the binding row of such a line points at column 0, row 0.
            case TVorm::Getal: W = Grid(F, Blad, N, X, Y, 1, 1); break;
            // Forty characters, the same length that the registered parcel texts give for their
            // variables.
            case TVorm::Tekst: W = Grid(F, Blad, N, X, Y, 1, 1, valTekst, 40); break;
            // A date with its century (ddmmyyyy), as the message sends it and the printouts show it.
            case TVorm::Datum: W = Grid(F, Blad, N, X, Y, 1, 1, valDatumEE, 10); break;
            // The answers are stored as "n" and "j", the characters that the rules compare with.
            // An unanswered question is a third case, neither of the two.
            case TVorm::JaNee: W = Groep(F, Blad, N, X, Y, "&Nee|&Ja", "nj"); break;
            case TVorm::Keuze: W = Groep(F, Blad, N, X, Y, R.Keuzes, R.Tekens); break;
            case TVorm::Kop: break;
        }
        if (W && P == 1) vq::setTag(W, 1);
    }
}

// The common lines, named after one stem: the caption "L" + Stam with a calculated amount "cl" + Stam, or
// with an amount typed into "kg" + Stam.
TRegel StamRegel(TVorm Vorm, const char* Voorvoegsel, const char* Stam, const char* Caption, TVarSoort Soort,
                 Int32 Nummer, const char* Bron) {
    TRegel R;
    // BewaarNaam is needed because the joined name is a temporary, while TRegel holds only a
    // pointer. The stem "MKB" gives the caption "LMKB" and, with the prefix "cl", the control
    // "clMKB"; rules that hide or disable a line must use these made-up names.
    R.LabelNaam = BewaarNaam(AnsiString("L") + Stam);
    R.Caption = Caption;
    R.Control = BewaarNaam(AnsiString(Voorvoegsel) + Stam);
    R.Vorm = Vorm;
    R.Soort = Soort;
    R.Nummer = Nummer;
    R.Bron = Bron;
    return R;
}
// For a figure that the page only shows. Its binding row gets Invoer false, because Tabel derives
// that from the form of the line.
TRegel BedragRegel(const char* Stam, const char* Caption, TVarSoort Soort, Int32 Nummer, const char* Bron) {
    return StamRegel(TVorm::Bedrag, "cl", Stam, Caption, Soort, Nummer, Bron);
}
// For a figure that the user types. The control is a one-cell grid, so its binding row points at a
// cell and not at the control as a whole.
TRegel GetalRegel(const char* Stam, const char* Caption, TVarSoort Soort, Int32 Nummer, const char* Bron) {
    return StamRegel(TVorm::Getal, "kg", Stam, Caption, Soort, Nummer, Bron);
}

// Turns a page into binding rows, one for each control that BouwRegel makes for the lines. The
// loops and the choice of names must stay equal to those of BouwRegel, or a row would name a
// control that does not exist. A page of both persons with one question gives two rows, one for
// each person's column.
TKoppelTabel Tabel(const TPaginaDef& D) {
    TKoppelTabel T;
    for (const TRegel& R : D.Regels) {
        if (R.Vorm == TVorm::Kop) continue;
        const bool Grid = R.Vorm == TVorm::Getal || R.Vorm == TVorm::Tekst || R.Vorm == TVorm::Datum;
        for (int P = 0; P < (D.BeidePersonen ? 2 : 1); ++P) {
            TKoppelRij Rij;
            Rij.Control = BewaarNaam(Naam(R, P, D.BeidePersonen));
            // A grid is bound by cell, here its only one; -1 marks a control that is bound as a
            // whole.
            Rij.Kol = Grid ? 0 : -1;
            Rij.Rij = Grid ? 0 : -1;
            // On a page of both persons the row fixes its person. Huidig leaves the choice to the
            // binding, which gets the current person in its TKoppelContext.
            Rij.Kolom = D.BeidePersonen ? (P == 0 ? TKoppelKolom::A : TKoppelKolom::E) : TKoppelKolom::Huidig;
            Rij.Soort = R.Soort;
            Rij.Nummer = R.Nummer;
            Rij.Naam = R.Naam;
            // All forms but the calculated amount take input; headings were skipped above.
            Rij.Invoer = R.Vorm != TVorm::Bedrag;
            Rij.InEnBerekend = R.InEnBerekend;
            Rij.Bron = R.Bron;
            Rij.Kop = R.LabelNaam;
            // The partner's row is turned from the partner's own code to the filer's. Code 12118
            // becomes index 117, and "CodeAangever" adds 12001 again to reach the same item of
            // person 0. Input is switched off, so that an answer in the partner's column cannot
            // change the filer's.
            if (P == 1 && R.AangeverVoorBeiden) {
                Rij.Soort = V::Berekend;
                Rij.Naam = "CodeAangever";
                Rij.Nummer = R.Nummer - 12001;
                Rij.Invoer = false;
            }
            T.push_back(Rij);
        }
    }
    // The extra rows are taken unchanged and are not doubled for the partner, so a page of both
    // persons would have to add a row for each of them itself.
    for (const TKoppelRij& R : D.ExtraRijen) T.push_back(R);
    return T;
}

// ---------------------------------------------------------------------------------------------------
// Helpers of the rules

Int32 Pb(Int32 P, Int32 Item) { return PersoonsItem(P == 1 ? 1 : 0, Item); }
// An exact comparison: an empty code equals neither "j" nor "n". A rule written as !IsCode(...,
// "j") therefore also holds for a question that has not been answered yet.
bool IsCode(Int32 P, Int32 Item, const char* Waarde) { return PersoonsCode(P == 1 ? 1 : 0, Item) == Waarde; }

// Qt searches the whole tree below the page, so a control on an inner surface is found too. The
// result is null when there is no page, no such name, or a widget of another type than T.
template <class T = QWidget>
T* Kind(QWidget* Blad, const char* Naam) {
    return Blad ? Blad->findChild<T*>(Naam) : nullptr;
}
// An unknown name is passed over without a message. After renaming a control, look for its name in
// the rules as well, or the rule quietly stops working.
void Zichtbaar(QWidget* Blad, const char* Naam, bool Aan) {
    if (QWidget* W = Kind(Blad, Naam)) W->setVisible(Aan);
}
void Actief(QWidget* Blad, const char* Naam, bool Aan) {
    QWidget* W = Kind(Blad, Naam);
    if (!W) return;
    // Bound controls are switched through their own interface; other widgets, such as the push
    // buttons of the parcel page, go through Qt.
    if (auto* B = dynamic_cast<IBoundControl*>(W))
        B->SetEnabled(Aan);
    else
        W->setEnabled(Aan);
}

// Makes the binding row of one grid cell. Kolom and InEnBerekend keep the defaults of TKoppelRij,
// so a cell that the calculation also writes needs its flag set afterwards, as the investment grid
// does.
TKoppelRij Cel(const char* Control, Int32 Kol, Int32 Rij, TVarSoort Soort, Int32 Nummer, bool Invoer, const char* Bron,
               const char* Naam = "", const char* Kop = "") {
    TKoppelRij R;
    R.Kop = Kop;
    R.Control = Control;
    R.Kol = Kol;
    R.Rij = Rij;
    R.Soort = Soort;
    R.Nummer = Nummer;
    R.Naam = Naam;
    R.Invoer = Invoer;
    R.Bron = Bron;
    return R;
}

// ---------------------------------------------------------------------------------------------------
// Named variables of these pages

constexpr Int32 ZaRijen = 9, ZaKolommen = 6, RuimteJaren = 8, RuimteVelden = 21;

// The edit buffer, one parcel per person, to which the page's cells are bound. The list itself
// changes only when BewaarPerceel writes the buffer back.
std::array<TNaamBedragRegel, 2>& Percelen() {
    static std::array<TNaamBedragRegel, 2> P;
    PERSOONSRECORD(Persoon, P);
    return P;
}
// The stored record as it was read, so that only a change is written back.
std::array<TPerceel, 2>& GelezenPercelen() {
    static std::array<TPerceel, 2> P;
    PERSOONSRECORD(Persoon, P);
    return P;
}
// False until LaadPerceel has run for that person. Without this check a save before the first load
// would write an empty buffer over a stored parcel.
std::array<bool, 2>& PerceelGeladen() {
    static std::array<bool, 2> G{};
    PERSOONSRECORD(Persoon, G);
    return G;
}

// Maps a person to an array index: 1 is the partner, and any other value falls back to the filer,
// so the index stays within the two entries.
std::size_t Pi(Int32 P) { return P == 1 ? 1 : 0; }

// The income, pension accrual and reserve increase of "0601.00" as the page shows them: under "Jaarruimte met
// gegevens van dit jaar?" "Nee" the premium record's first three integers, typed; under "Ja" this year's
// figures: the calculation's income and reserve increase (items 6144 and 6142), which take no input, and this
// year's pension accrual (item 6385), typed, which the room step takes as factor A (item 6378), the 2021 room
// and the next-year indication too. The record itself is never shown under "Ja", so that the figures of this year
// never take the place of the typed ones.
struct TPremieVenster {
    // The cells on the page are bound to these three values, in the order income, pension accrual,
    // reserve increase.
    std::array<Int32, 3> Velden{};
    // The values as last loaded or saved, against which a change is recognised.
    std::array<Int32, 3> Gelezen{};
    // The answer that held when the values were loaded, which may differ from the current one.
    // Saving goes by this field, so figures return to the place they came from even when the
    // question has just been answered differently.
    bool Berekend = false;
};
std::array<TPremieVenster, 2>& PremieVensters() {
    static std::array<TPremieVenster, 2> V;
    PERSOONSRECORD(Persoon, V);
    return V;
}
constexpr std::array<Int32, 3> PremieBerekendItems{6144, 6385, 6142};
// Of those under "Ja" the pension accrual of this year takes input.
constexpr std::size_t PremieAangroei = 1;

// Fills the window for one person from the source that the answer to code 12053 selects. Only "j"
// selects this year's items; an empty answer shows the typed record. Values in the window that
// were not saved are lost, so BewaarPremieInvoer has to come first.
void LaadPremieInvoer(Int32 P) {
    TPremieVenster& V = PremieVensters()[Pi(P)];
    const int Wie = static_cast<int>(Pi(P));
    V.Berekend = PersoonsCode(Wie, 12053) == "j";
    for (std::size_t I = 0; I < V.Velden.size(); ++I)
        V.Velden[I] = V.Berekend ? PersoonsItem(Wie, PremieBerekendItems[I]) : LijfrentePremieRecord[Pi(P)][I];
    // Equal after loading, so that a save without any typing in between does nothing.
    V.Gelezen = V.Velden;
}

// A change typed under "Nee" goes into the record, this year's pension accrual typed under "Ja" into its item;
// what is unchanged is left alone.
void BewaarPremieInvoer(Int32 P) {
    TPremieVenster& V = PremieVensters()[Pi(P)];
    // An untouched window leaves its source alone, including anything the calculation has written
    // there since the loading.
    if (V.Velden == V.Gelezen) return;
    // Under "Ja" only the accrual, item 6385, is written. Changes in the other two values are
    // dropped, because those figures belong to the calculation and would be wrong as input.
    if (V.Berekend) {
        if (V.Velden[PremieAangroei] != V.Gelezen[PremieAangroei])
            PersoonsItem(static_cast<int>(Pi(P)), PremieBerekendItems[PremieAangroei]) = V.Velden[PremieAangroei];
    } else {
        // All three go back together. The ones that were not changed still hold what was loaded
        // from the same record.
        for (std::size_t I = 0; I < V.Velden.size(); ++I) LijfrentePremieRecord[Pi(P)][I] = V.Velden[I];
    }
    // A second save without new typing then stops at the comparison above.
    V.Gelezen = V.Velden;
}

// A constant only so that the registrations run during static initialization. Each entry gives a
// kind, a number of items and a function from person and index to an address. The addresses lead
// into arrays with static storage or records that live on, since the binding works through the
// pointers.
const bool NamenGeregistreerd = [] {
    // The table is addressed with one running number, row by row. Index 13 is row 13 / 6 = 2 and
    // column 13 % 6 = 1; the page's rows calculate the number the same way round.
    RegistreerKoppelNaam("NietGerZATabel", {V::Tabel, ZaRijen * ZaKolommen, [](Int32 P, Int32 I) -> TVariabele {
                                                return &NietGerZATabel[Pi(P)][static_cast<std::size_t>(I / ZaKolommen)]
                                                                      [static_cast<std::size_t>(I % ZaKolommen)];
                                            }});
    // Here a group of 21 numbers is one year. Index 80 is year record 80 / 21 = 3, thus 2015 on
    // the page, and field 80 % 21 = 17.
    RegistreerKoppelNaam("Inhaalruimtetabel",
                         {V::Tabel, RuimteJaren * RuimteVelden, [](Int32 P, Int32 I) -> TVariabele {
                              return &Inhaalruimtetabel[Pi(P)][static_cast<std::size_t>(I / RuimteVelden)]
                                                       [static_cast<std::size_t>(I % RuimteVelden)];
                          }});
    RegistreerKoppelNaam("LijfrentePremieRecord",
                         {V::Veld, 20, [](Int32 P, Int32 I) -> TVariabele {
                              return &LijfrentePremieRecord[Pi(P)][static_cast<std::size_t>(I)];
                          }});
    // Leads to the page's window and not to the record, so that the three cells can show either
    // the typed figures or this year's without being bound anew to another variable.
    RegistreerKoppelNaam("LijfrentePremieInvoer",
                         {V::Veld, 3, [](Int32 P, Int32 I) -> TVariabele {
                              return &PremieVensters()[Pi(P)].Velden[static_cast<std::size_t>(I)];
                          }});
    // The filer's one-character code by its number less 12001, whichever person's column shows it.
    RegistreerKoppelNaam("CodeAangever", {V::Berekend, 125, [](Int32, Int32 I) -> TVariabele {
                                              return TekstVariabele{&PersoonsCode(0, 12001 + I), 1};
                                          }});
    // The capacity of 79 given here also shapes the page: because it is above zero and the line
    // has no caption, BouwRegel lays the label out as a sentence.
    RegistreerKoppelNaam("ReserveringsruimteTekst", {V::Berekend, 1, [](Int32 P, Int32) -> TVariabele {
                                                         return TekstVariabele{&ReserveringsruimteTekst[Pi(P)], 79};
                                                     }});
    RegistreerKoppelNaam("ResultatenrekeningTekst", {V::Berekend, 1, [](Int32 P, Int32) -> TVariabele {
                                                         return TekstVariabele{&ResultatenrekeningTekst[Pi(P)], 80};
                                                     }});
    // Puts the largest possible number through the calculation's own cap, so what remains is the
    // maximum itself. The page then follows the calculation when that maximum changes. The
    // variable is static because its address is handed out, and it is worked out anew whenever the
    // address is asked for.
    RegistreerKoppelNaam("MaxReiskosten", {V::Berekend, 1, [](Int32, Int32) -> TVariabele {
                                               static Int32 Maximum = 0;
                                               Maximum = std::numeric_limits<Int32>::max();
                                               BegrensOp2150(Maximum);
                                               return &Maximum;
                                           }});
    RegistreerKoppelNaam("HuidigPerceel",
                         {V::Veld, 1, [](Int32 P, Int32) -> TVariabele { return &HuidigPerceel[Pi(P)]; }});
    // The parcel: texts 0, 1 and 3 (the recalculation clears the third text of these records), the price (amount 3, copied to amount 0 by the calculation), the book
    // value (amount 1), the cessation profit (the result) and the cessation code.
    RegistreerKoppelNaam("Perceel.Tekst",
                         {V::Veld, 4, [](Int32 P, Int32 I) -> TVariabele {
                              return TekstVariabele{&Percelen()[Pi(P)].Tekst[static_cast<std::size_t>(I)], 40};
                          }});
    // Zero-based: index 3 is the price that the page takes as input and index 1 the book value.
    RegistreerKoppelNaam("Perceel.Bedrag", {V::Veld, 4, [](Int32 P, Int32 I) -> TVariabele {
                                                return &Percelen()[Pi(P)].Bedrag[static_cast<std::size_t>(I)];
                                            }});
    RegistreerKoppelNaam("Perceel.Resultaat",
                         {V::Veld, 1, [](Int32 P, Int32) -> TVariabele { return &Percelen()[Pi(P)].Resultaat; }});
    RegistreerKoppelNaam("Perceel.Code", {V::Veld, 1, [](Int32 P, Int32) -> TVariabele {
                                              return TekstVariabele{&Percelen()[Pi(P)].Code, 1};
                                          }});
    return true;
}();

}  // namespace

// Gives the buffer itself, not a copy. A caller that changes it still needs BewaarPerceel to get
// the change into the list.
TNaamBedragRegel& PerceelInvoer(Int32 P) { return Percelen()[Pi(P)]; }

// Brings the person's current parcel into the buffer. The counter runs from 1, so parcel 3 stands
// at index 2. The buffer is replaced without saving, so when moving to another parcel
// BewaarPerceel must run before the counter changes and this function after it.
void LaadPerceel(Int32 P) {
    const std::size_t I = Pi(P);
    const Int32 Nr = BegrensTeller(HuidigPerceel[I], PercelenPerPersoon);
    GelezenPercelen()[I] = Percelenlijst[I][static_cast<std::size_t>(Nr - 1)];
    Percelen()[I] = LeesNaamBedragRegel(GelezenPercelen()[I]);
    PerceelGeladen()[I] = true;
}

// Writes the buffer back into the list when it differs from what was read. It goes to the parcel
// that the counter points at now, which therefore must still be the one that was loaded; with a
// changed counter the data would land on another parcel.
void BewaarPerceel(Int32 P) {
    const std::size_t I = Pi(P);
    if (!PerceelGeladen()[I]) return;
    // Starts from the record as it was read, so that whatever the conversion does not write keeps
    // its stored value.
    TPerceel Nieuw = GelezenPercelen()[I];
    SchrijfNaamBedragRegel(Percelen()[I], Nieuw);
    // Untouched: the list keeps what it holds (a return read meanwhile is not overwritten).
    if (Nieuw == GelezenPercelen()[I]) return;
    const Int32 Nr = BegrensTeller(HuidigPerceel[I], PercelenPerPersoon);
    Percelenlijst[I][static_cast<std::size_t>(Nr - 1)] = Nieuw;
    // The written record becomes the new point of comparison, and a next save without changes
    // leaves the list alone.
    GelezenPercelen()[I] = Nieuw;
}

namespace {

// ---------------------------------------------------------------------------------------------------
// "0970.00": entrepreneur deduction and SME exemption

// The controls that only count with the hours criterion met.
constexpr std::array<const char*, 15> UrenControls{
    "LWinstZA",   "LStartersAF",       "ergStartAf",      "LafSO",  "ergSO", "LMWU",
    "kgUrenMee",  "LwinstMA",          "clWinstMee",      "LminMA", "LisMA", "kgWinstCorrM",
    "LWinstCorr", "clWinstZelfnaCorr", "clWinstMeeNaCorr"};

constexpr const char* BronWinst = "profit";

// The hours criterion, code 12050, governs most of this page. It is the same item that the reserve
// pages use, so an answer given here also changes what those pages allow.
TPaginaDef Pagina0970() {
    TPaginaDef D;
    D.Regels = {
        {"LUrenKrit", "Voldoet aan urencriterium?", "ergUrenKrit", TVorm::JaNee, V::Code, 12050,
         "profit step 9.4; rubric printer kind 105; migration name 12050 JN_urenKrit"},
        {"LWinstZA", "Winst voor zelfstandigenaftrek", "clWinstZelfnaCorr", TVorm::Bedrag, V::PB, 6056,
         "profit step 9.2: P6056; rubric printer kind 105; migration name b_WinstZA"},
        {"LWinstCorr", "Zelfstandigenaftrek", "clZelfstandigenaftrek", TVorm::Bedrag, V::PB, 6059,
         "profit step 9.4: P6059; migration name b_ZELFAF_Sec"},
        {"LStartersAF", "Startersaftrek", "ergStartAf", TVorm::JaNee, V::Code, 12021,
         "profit step 9.4: code 12021; rubric printer kind 105; migration name JN_starter"},
        BedragRegel("Startersaftrek", "Startersaftrek", V::PB, 6060,
                    "profit step 9.4: P6060; migration name b_zelfAF_Start"),
        {"LafSO", "S&O-aftrek", "ergSO", TVorm::Keuze, V::Code, 12022,
         "profit step 9.4: code 12022; rubric printer kind 105 (\"j\", \"s\"); migration name JN_SO", "", "&Nee|&Ja|&Starter", "njs"},
        {"LOverruleSO", "Overrulebedrag S&O", "kgSO", TVorm::Getal, V::PB, 6302,
         "profit step 9.4: P6302; rubric printer kind 105; migration name b_zelfaf_so_overrule"},
        BedragRegel("SOaftrek", "S&O-aftrek", V::PB, 6063, "profit step 9.4: P6063; migration name b_zelfaf_so"),
        {"LMWU", "Uren meewerkaftrek", "kgUrenMee", TVorm::Getal, V::PB, 6053,
         "profit step 9.4: P6053; rubric printer kind 105; migration name b_urenMeew"},
        {"LwinstMA", "Winst voor meewerkaftrek", "clWinstMee", TVorm::Bedrag, V::PB, 6057,
         "profit step 9.2: P6057; rubric printer kind 105; migration name b_winstMA_ctot"},
        {"LminMA", "Correctie", "kgWinstCorrM", TVorm::Getal, V::PB, 6054,
         "profit step 9.2: P6054; rubric printer kind 105; migration name b_Winst_NietMW"},
        {"LisMA", "Winst voor meewerkaftrek na correctie", "clWinstMeeNaCorr", TVorm::Bedrag, V::PB, 6394,
         "profit step 9.2: P6394; migration name b_winstMA_NaCorr"},
        BedragRegel("Meewerkaftrek", "Meewerkaftrek", V::PB, 6061,
                    "profit step 9.4: P6061; migration name b_MeeWerkAf"),
        {"LStakingsaftrek", "Staking onderneming", "ergStakingsaftrek", TVorm::JaNee, V::Code, 12051,
         "profit step 9.9: code 12051; rubric printer kind 105; migration name JN_StakingsAfN"},
        {"LStakingsafVJ", "Eerder genoten stakingsaftrek", "kgStkAfVrgdJrn", TVorm::Getal, V::PB, 6271,
         "profit step 9.9: P6271; rubric printer kind 105; migration name b_StkAfVrgdJrn"},
        BedragRegel("WinstStaking", "Winst voor stakingsaftrek", V::PB, 6395,
                    "profit step 9.2: P6395; rubric printer kind 105; migration name b_WinstvoorStakingsaftrek_NaCorr"),
        {"LStakingsaftrekBedrag", "Stakingsaftrek", "clStakingsaftrek", TVorm::Bedrag, V::PB, 6268,
         "profit step 9.9: P6268; migration name b_StakingsAf"},
        {"LStarterArbOng", "Startersaftrek bij arbeidsongeschiktheid", "ERGstarARbOng", TVorm::JaNee, V::Code, 12012,
         "profit step 9.9: code 12012; migration name JaNeeStartAO"},
        {"LStarterArbOngBedrag", "Startersaftrek bij arbeidsongeschiktheid", "clStarterArbOng", TVorm::Bedrag, V::PB,
         6606, "profit step 9.9: P6606; migration name b_starterarb"},
        {"LToepassenZA", "Toch verrekenen Rest ZA (F1-help)? ", "ErgToepassenZA", TVorm::JaNee, V::Code, 12039,
         "profit step 9.6: code 12039; rubric printer NietGerealiseerdeZA; migration name JN_TOchToepassenZA"},
        BedragRegel("Ondernemersaftrek", "Ondernemersaftrek", V::PB, 6269,
                    "profit step 9.10: P6269; migration name b_Ondernemersaftrek"),
        BedragRegel("WinstMKB", "Winst na ondernemersaftrek", V::PB, 6607,
                    "profit step 9.10: P6607; migration name b_winsttbvMkv"),
        BedragRegel("MKB", "MKB-winstvrijstelling", V::PB, 6608, "profit step 9.10: P6608; migration name b_MKB"),
        {"LNietGerZA", "Niet gereal.zelfst.aftrek", "", TVorm::Kop},
    };
    // The carry-forward of the open self-employed deduction: a row per year 2011-2019; the open amount is
    // typed, the used amount and the remainder are the calculation's.
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        // The page has 24 lines, at rows 0 to 23, so this is the first free row, right under the
        // heading "LNietGerZA". The factor has to grow with each line that is added.
        const int Y = Boven + Hoogte * 24;
        TKolomGrid* G = Grid(F, Blad, "kgNietGerZA", KolX - 100, Y, 4, ZaRijen);
        // Column 0 holds a year. Grid gave all integer columns the currency format, which is taken
        // off again here so that 2011 is not shown as an amount.
        G->ZetValidatie(0, valJaarInt);
        G->ZetMaxKars(0, 4);
        G->ZetValutaDisp(0, vdGeen);
        // Only column 1, the open amount, can be typed in. This has to agree with the rows below,
        // where that column is the only one with input.
        for (Int32 C = 0; C < 4; ++C) G->ZetKolomReadonly(C, C != 1);
        schermbouw::Koppen(*G, {"Jaar", "Bedrag", "Benut", "Resteert"});
    };
    // The grid shows four of the table's six columns, so a grid column is not a table column. The
    // Za constants pick the field: row 2 starts at 2 * 6 = 12, and its open amount stands at 12 +
    // ZaOpen.
    for (Int32 R = 0; R < ZaRijen; ++R) {
        const auto I = [R](Int32 Kolom) { return R * ZaKolommen + Kolom; };
        D.ExtraRijen.push_back(
            Cel("kgNietGerZA", 0, R, V::Tabel, I(ZaJaar), false, "profit step 9.1", "NietGerZATabel"));
        D.ExtraRijen.push_back(Cel("kgNietGerZA", 1, R, V::Tabel, I(ZaOpen), true,
                                   "profit step 9.6; rubric printer NietGerealiseerdeZA \"Bedrag\"", "NietGerZATabel"));
        D.ExtraRijen.push_back(Cel("kgNietGerZA", 2, R, V::Tabel, I(ZaGebruikt), false,
                                   "profit step 9.6; rubric printer \"Benut\"", "NietGerZATabel"));
        D.ExtraRijen.push_back(Cel("kgNietGerZA", 3, R, V::Tabel, I(ZaRest), false,
                                   "profit step 9.7; rubric printer \"Resteert\"", "NietGerZATabel"));
    }
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        // An empty answer counts as not met, so on a new return these controls start disabled.
        const bool Uren = IsCode(P, 12050, "j");
        for (const char* N : UrenControls) Actief(Blad, N, Uren);
        // The overrule amount needs both the hours criterion and a claim, either "j" or "s". With
        // the criterion at "n" it stays hidden even if an earlier "j" is still stored in code
        // 12022.
        const bool SO = Uren && (IsCode(P, 12022, "j") || IsCode(P, 12022, "s"));
        Zichtbaar(Blad, "LOverruleSO", SO);
        Zichtbaar(Blad, "kgSO", SO);
        const AnsiString& Staking = PersoonsCode(P == 1 ? 1 : 0, 12051);
        // The empty test matters: without it an unanswered question would pass as different from
        // "n" and open the field.
        const bool Eerder = !Staking.empty() && Staking != "n";
        Actief(Blad, "LStakingsafVJ", Eerder);
        Actief(Blad, "kgStkAfVrgdJrn", Eerder);
        // The old open deduction asks for the choice only when there is some, profit is left after this
        // year's deduction to set it off against, and the hours criterion does not already let it be used.
        const bool Rest = Pb(P, 6211) > 0 && Pb(P, 6120) > 0 && (!Uren || IsCode(P, 12021, "j"));
        // With 3000 in item 6211 and 10000 in item 6120 the question shows when the hours
        // criterion is not "j", and also when it is "j" together with starter code 12021 at "j".
        // With "j" and no starter it is hidden, and so it is when either amount is zero.
        Zichtbaar(Blad, "LToepassenZA", Rest);
        Zichtbaar(Blad, "ErgToepassenZA", Rest);
    };
    return D;
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------------
// "0965.00" and "0966.00": the old-age reserve

TPaginaDef Pagina0965() {
    // Several figures here come as a set of three: one-man businesses and partnerships from the
    // capital comparison, followed by a typed correction. The total stands in a line of its own,
    // such as P6598 for the reserve at the start of the year.
    TPaginaDef D;
    D.Regels = {
        {"LUrenFor", "Voldoet aan urencriterium?", "ergUrenFor", TVorm::JaNee, V::Code, 12050,
         "profit step 7.3: code 12050; rubric printer kind 106; migration name JN_urenKrit"},
        {"LWelFor", "Toevoegen aan oudedagsreserve?", "ergWelFOR", TVorm::JaNee, V::Code, 12023,
         "profit step 7.3: code 12023; rubric printer kind 106; migration name JN_WEL_for"},
        {"LVermogen", "Ondernemingsvermogen inclusief FOR per 31-12-2020", "", TVorm::Kop},
        {"LVermogenEZ", "Eenmanszaken (uit jaarstukken)", "clOndVermEZ", TVorm::Bedrag, V::PB, 6581,
         "capital comparison step 2f: P6581; profit step 7.2; migration name b_OndVermTot3112EZ"},
        {"LVermogenSV", "Samenwerkingsverbanden (uit jaarstukken)", "clOndVermSV", TVorm::Bedrag, V::PB, 6586,
         "capital comparison step 2g: P6586; migration name b_OndVermTot3112SV"},
        {"LVermogenCor", "Correctie", "kgOndVermCor", TVorm::Getal, V::PB, 6591,
         "profit step 7.2: P6591; migration name b_OndVermTot3112cor"},
        BedragRegel("OverigResEZ", "Overige reserves eenmanszaken", V::PB, 6582,
                    "capital comparison step 2f: P6582; migration name b_OverigRes3112EZ"),
        BedragRegel("OverigResSV", "Overige reserves samenwerkingsverbanden", V::PB, 6587,
                    "capital comparison step 2g: P6587; migration name b_OverigRes3112SV"),
        GetalRegel("OverigResCor", "Correctie overige reserves", V::PB, 6592,
                   "profit step 7.2: P6592; migration name b_OverigRes3112cor"),
        {"LOndVermInclFor", "Ondernemingsvermogen inclusief FOR per 31-12-2020", "clOndVermExRes", TVorm::Bedrag, V::PB,
         6600, "profit step 7.2: P6600; rubric printer kind 106; migration name b_OndVermExReserves"},
        BedragRegel("StandForEZ", "Stand FOR 1-1 eenmanszaken", V::PB, 6583,
                    "capital comparison step 2f: P6583; migration name b_StandFor11EZ"),
        BedragRegel("StandForSV", "Stand FOR 1-1 samenwerkingsverbanden", V::PB, 6588,
                    "capital comparison step 2g: P6588; migration name b_StandFor11SV"),
        GetalRegel("StandForCor", "Correctie stand FOR 1-1", V::PB, 6593,
                   "profit step 7.2: P6593; migration name b_StandFor11cor"),
        BedragRegel("StandFor11", "Stand oudedagsreserve op 1-1-2020", V::PB, 6598,
                    "profit step 7.2: P6598; rubric printer kind 106; migration name b_StandFor11gez"),
        GetalRegel("Verhoging", "Verhoging dotatieruimte", V::PB, 6601,
                   "profit step 7.3: P6601; migration name b_FORVerhgDotRuimte"),
        BedragRegel("WinstFor", "Winst waarover", V::PB, 6303,
                    "profit step 7.3: P6303; rubric printer kind 106; migration name b_winstFOR"),
        GetalRegel("ForCorr", "Correctie", V::PB, 6019,
                   "profit step 7.3: P6019; rubric printer kind 106; migration name b_forCorr"),
        GetalRegel("ForPensioen", "Pensioenpremies", V::PB, 6065,
                   "profit step 7.3: P6065; rubric printer kind 106; migration name b_FOR_pensioen"),
        BedragRegel("WinstForPP", "Winst na correctie en pensioenpremies", V::PB, 6304,
                    "profit step 7.3: P6304; migration name b_WinstForIncPP"),
        BedragRegel("ForToeUitWinst", "Toevoeging volgens winst", V::PB, 6305,
                    "profit step 7.3: P6305; migration name b_ForToeUitWinst"),
        {"LInhaal", "Inhaaltoevoegingen", "kgForInhaal", TVorm::Getal, V::PB, 6067,
         "profit step 7.3: P6067; rubric printer kind 106; migration name b_forInhaal"},
        BedragRegel("Dotatieruimte", "Dotatieruimte", V::PB, 6066,
                    "profit step 7.3: P6066; migration name b_FOR_Dotatieruimte"),
        BedragRegel("ForToevoeging", "Toevoeging aan oudedagsreserve", V::PB, 6085,
                    "profit step 7.3: P6085; migration name b_FORToe"),
    };
    // Both notices are made hidden, and the page's rules decide whether they appear. They stand to
    // the right of the amounts, at 610 pixels.
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        auto* E = Maak<TVitEtiket>(F, Blad, "eeTeOudFOR", Kol2X + 100, Boven);
        E->ZetTekst("Geen toevoeging, is\npensioengerechtigd ");
        E->SetLabelOpmaak(loAttentie);
        E->hide();
        // Row 4 is the line "LVermogenSV", so the remark stands beside the partnerships' capital
        // to which it refers. Adding a line above that one means moving the remark too.
        auto* N = Kap(F, Blad, "NlVofDeel", "Aandeel VOF uit jaarstukken", Kol2X + 100, Boven + Hoogte * 4 + 2);
        N->SetLabelOpmaak(loInfo);
        N->hide();
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        // The age of the calculation's pension test: from 65 no addition is made.
        Zichtbaar(Blad, "eeTeOudFOR", AowLeeftijd[Pi(P)] > 64);
        // The remark appears only when there is a positive partnership amount; zero or a negative
        // amount leaves it hidden.
        Zichtbaar(Blad, "NlVofDeel", Pb(P, 6586) > 0);
    };
    return D;
}

// Follows the reserve from its start to its end in the order of the withdrawals. The untaxed
// withdrawal stands here twice: P6309 is what the user types and P6308 what the calculation makes
// of it, so the two can differ.
TPaginaDef Pagina0966() {
    TPaginaDef D;
    D.Regels = {
        {"LOndGestaakt", "Werd onderneming gestaakt?", "ergOndGestaakt", TVorm::JaNee, V::Code, 12049,
         "profit step 7.7: code 12049; rubric printer kind 107; migration name JN_OndGestaaktFOR"},
        {"Lurenkrit2", "Voldeed de ondernemer in ###- wel aan het urencriterum?", "ergTweedeJaarGeenUren", TVorm::JaNee,
         V::Code, 12035, "profit step 7.7: code 12035; rubric printer kind 107; migration name JN_urenKritVorigJaar"},
        BedragRegel("StandFor", "Stand FOR per 1-1-2020", V::PB, 6598,
                    "profit step 7.2: P6598; rubric printer kind 107"),
        BedragRegel("OndVerm", "Ondernemingsvermogen per 31-12-2020 (incl. FOR)", V::PB, 6600,
                    "profit step 7.2: P6600; rubric printer kind 107"),
        BedragRegel("ForToe", "Toevoeging aan oudedagsreserve", V::PB, 6085, "profit step 7.3: P6085"),
        BedragRegel("StandFict", "Stand oudedagsreserve voor afnemingen", V::PB, 6071,
                    "profit step 7.5: P6071; migration name b_Stand_For_fict"),
        BedragRegel("AfLijfrente", "Afname door lijfrente", V::PB, 6073,
                    "profit step 7.5: P6073 (card totals 1184 + 1185); migration name b_for_af_lr"),
        BedragRegel("AfTeveel", "Lijfrente boven de reserve", V::PB, 6122,
                    "profit step 7.6: P6122; migration name b_for_af_lrTENONRECHTE"),
        {"LRedenAfname", "Onbelaste afname wegens ", "kgRedenAfname", TVorm::Tekst, V::Tekst, 10079,
         "rubric printer kind 107 (the entered reason text); migration name text 10079 OnbelastFor"},
        GetalRegel("Doorschuif", "Onbelaste afname (bedrag)", V::PB, 6309,
                   "profit step 7.6: P6309; rubric printer kind 107; migration name b_FOR_doorschuifIntik"),
        {"LDoorschuifBer", "Onbelaste afname", "clDoorschuif", TVorm::Bedrag, V::PB, 6308,
         "profit step 7.6: P6308; migration name b_FOR_doorschuif"},
        BedragRegel("VerplAfn", "Verplichte afname", V::PB, 6310,
                    "profit step 7.7: P6310; migration name b_for_VerplAfn"),
        BedragRegel("AfnameStaking", "Afname bij staking", V::PB, 6311,
                    "profit step 7.7: P6311; migration name b_For_afnameStaking"),
        BedragRegel("ForOnt", "Afnemingen oudedagsreserve", V::PB, 6087,
                    "profit step 7.8: P6087; migration name b_FORont"),
        BedragRegel("StandEind", "Stand oudedagsreserve per 31-12-2020", V::PB, 6082,
                    "profit step 7.8: P6082; migration name b_for_stand_eind"),
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        // The question about the other year is open only while the hours criterion is not "j". An
        // unanswered criterion leaves it open as well. Disabling does not clear a stored answer in
        // code 12035.
        const bool Uren = IsCode(F.HuidigePersoon(), 12050, "j");
        Actief(Blad, "Lurenkrit2", !Uren);
        Actief(Blad, "ergTweedeJaarGeenUren", !Uren);
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// "0972.00", "0978.00", "0845.00", "0900.00", "0820.00", "0960.00": profit corrections and particulars

TPaginaDef Pagina0972() {
    TPaginaDef D;
    // All lines are calculated, so this page has no input, no rules and no buffers. The figures
    // come from two sources, numbered items and card totals, and the kind in each line must match
    // its number: 1244 is a card total, 6415 an item.
    D.Regels = {
        BedragRegel("StakingPrive", "Stakingswinst in onttrekkingen", V::Kaarttotaal, 1244,
                    "rubric printer kind 105: total item 1244; code table \"0816.00\" 3:1244r"),
        BedragRegel("StakingGrond", "Stakingswinst in onttrekkingen grond", V::PB, 6415,
                    "rubric printer kind 105: P6415; migration name b_StakingswinstGrond"),
        BedragRegel("StakingFor", "Stakingswinst via afname oudedagsreserve", V::PB, 6311,
                    "rubric printer kind 105: P6311; profit step 7.7"),
        BedragRegel("StakingOverig", "Overige stakingswinst ", V::Kaarttotaal, 1427,
                    "rubric printer kind 105: total item 1427; profit step 9.2"),
        BedragRegel("StakingJS", "Stakingswinst in jaarstukken", V::PB, 6548,
                    "capital comparison step 2f: P6548; migration name b_winstStakingJS"),
        BedragRegel("Stakingswinst", "Stakingswinst", V::PB, 6273,
                    "capital comparison results: P6273; profit step 9.2; migration name b_Stakingswinst"),
        BedragRegel("WinstStakingSW", "Winst voor stakingsaftrek", V::PB, 6395,
                    "profit step 9.2: P6395; rubric printer kind 105"),
        BedragRegel("StakingsaftrekSW", "Stakingsaftrek", V::PB, 6268,
                    "profit step 9.9: P6268; migration name b_StakingsAf"),
    };
    return D;
}

TPaginaDef Pagina0978() {
    TPaginaDef D;
    // The reverse of a calculated page: two questions and two typed amounts, with no result shown
    // here. The control names mix upper and lower case, and a rule that looks for them has to copy
    // that spelling exactly.
    D.Regels = {
        {"LAfzienGezamenlijk", "Ziet af van gezamenlijke methode verrekening bronbelasting", "ERGGezamenlijk",
         TVorm::JaNee, V::Code, 12013, "rubric printer kind 134 flag line; migration name 12013 janeeAfziengezamenlijk"},
        {"LAftrek", "Verzoekt buitenl. belasting over winst af te trekken", "Ergaftrek", TVorm::JaNee, V::Code, 12011,
         "rubric printer kind 134 flag line; migration name 12011 janeeAftrekEldersWinst"},
        {"LDeelvisser", "Winst als deelvisser", "Kgdeelvisser", TVorm::Getal, V::PB, 6557,
         "rubric printer kind 134: P6557; profit step 9.11-12; migration name b_deelvisser"},
        {"LZvwWinst", "Winst waarop Zvw is ingehouden", "KgZvwWinst", TVorm::Getal, V::PB, 6559,
         "rubric printer kind 134: P6559; profit step 9.11; migration name b_ZvwWinstWaaropIsIngehouden"},
    };
    return D;
}

TPaginaDef Pagina0845() {
    TPaginaDef D;
    // Typed amounts and results alternate in the order of the sum. In "LBijtelVJ" the three empty
    // texts before the closing "true" fill Naam, Keuzes and Tekens; they are needed for the flag
    // to land on InEnBerekend, because the calculation also writes that typed amount.
    D.Regels = {
        GetalRegel("VerliesMG", "Verlies als medegerechtigde", V::PB, 6438,
                   "profit step 3: P6438; migration name b_MG_verlies"),
        GetalRegel("ToetsVJ", "Toetssaldo vorig jaar", V::PB, 6440,
                   "profit step 3: P6440; migration name b_MG_ToetssVorigjaar"),
        BedragRegel("SaldoDJVJ", "Saldo toets dit jaar en vorig jaar", V::PB, 6441,
                    "profit step 3: P6441; migration name b_MG_saldoToetsSaliDJVJ"),
        GetalRegel("ToetsBJ", "Toetsvermogen begin jaar", V::PB, 6442,
                   "profit step 3: P6442; migration name b_mg_ToetsvermogenBJ"),
        GetalRegel("Stortingen", "Stortingen", V::PB, 6443, "profit step 3: P6443; migration name b_mg_Stortingen"),
        GetalRegel("Onttrekkingen", "Onttrekkingen", V::PB, 6444,
                   "profit step 3: P6444; migration name b_mg_onttrekkingen"),
        BedragRegel("ToetsEJ", "Toetsvermogen eind jaar", V::PB, 6445,
                    "profit step 3: P6445; migration name b_mg_ToetsvermogenEJ"),
        BedragRegel("SaldoEJ", "Saldo toetsvermogen", V::PB, 6418,
                    "profit step 3: P6418; migration name b_mg_toetsvermogenEJ_saldoToetsSalidjvj"),
        {"LBijtelVJ", "Bijtelling vorig jaar", "kgBijtelVJ", TVorm::Getal, V::PB, 6439,
         "profit step 3: P6439 (made non-negative by the step); migration name b_mg_BijtelVorigjaar", "", "", "", true},
        BedragRegel("BijtelDJ", "Bijtelling dit jaar", V::PB, 6446,
                    "profit step 3: P6446; migration name b_mg_BijtelDitjaar"),
        BedragRegel("BijtelTot", "Bijtelling totaal", V::PB, 6448,
                    "profit step 3: P6448; migration name b_MG_bijtelTotaal"),
        BedragRegel("VerliesKaart", "Verlies volgens kaarten", V::Kaarttotaal, 1037, "profit step 3: total item 1037"),
        BedragRegel("TotaalDJ", "Totaal dit jaar", V::PB, 6450,
                    "profit step 3: P6450; migration name b_MG_totaalDitjaar"),
    };
    return D;
}

TPaginaDef Pagina0900() {
    TPaginaDef D;
    // Only "kgZeeJaarstuk" takes input; the other lines are results. The first three amounts are
    // of the kind Waarde and not PB, so their low numbers 112 to 114 belong to another series than
    // the 6000 numbers below them.
    D.Regels = {
        {"LVrijLandbouw", "Bosbouwvrijstelling/Landbouwvrijstelling", "clVrij1", TVorm::Bedrag, V::Waarde, 112,
         "profit step 4: V112 := total item 1416; the report and the return form caption this figure"},
        BedragRegel("Vrij2", "Kwijtscheldingswinst", V::Waarde, 113,
                    "profit step 4: V113 := total item 1418; the report and the return form caption this figure"),
        BedragRegel("Vrij3", "Overige vrijstellingen", V::Waarde, 114,
                    "profit step 4: V114 := total item 1420; the report captions this figure"),
        BedragRegel("VrijTot", "Totaal vrijgestelde winstbestanddelen", V::PB, 6255,
                    "profit step 4: P6255; migration name b_VrijWinstBest"),
        BedragRegel("Arbeidsbeloning", "Winst arbeidsbeloning", V::PB, 6117,
                    "profit step 4: P6117; migration name b_winstArbeidsbeloning"),
        BedragRegel("NietAftrekbaar", "Niet-aftrekbare kosten en lasten", V::PB, 6246,
                    "profit step 4: P6246; migration name b_NietAFtrekbaarDeelKosten"),
        BedragRegel("NietAftTot", "Totaal niet-aftrekbare kosten", V::PB, 6256,
                    "profit step 4: P6256; migration name b_NietAftKstnWinst"),
        GetalRegel("ZeeJaarstuk", "Omrekening winst uit zeescheepvaart uit jaarstuk ", V::PB, 6459,
                   "rubric printer kind 133: P6459; profit step 4; migration name b_WinstZeescheepVaartJaarstuk"),
        BedragRegel("ZeeForfait", "Forfaitaire winst uit zeescheepvaart", V::Kaarttotaal, 1423,
                    "rubric printer kind 133: total item 1423"),
        BedragRegel("ZeeAftrek", "In aangifte af te trekken nemen bedrag", V::PB, 6460,
                    "rubric printer kind 133: P6460; migration name B_totAfWinstZeescheepvaart"),
        BedragRegel("TotCorWinst", "Totaal correcties op de winst", V::PB, 6095,
                    "profit step 6: P6095; migration name b_TotCorWinst"),
    };
    return D;
}

TPaginaDef Pagina0820() {
    TPaginaDef D;
    // The \xE9 in the captions is a single byte, e acute in Latin-1. A hexadecimal escape goes on
    // for as long as hexadecimal digits follow; here the hyphen ends it. A letter from a to f
    // directly after it would be swallowed and would need a split literal.
    D.Regels = {
        {"LAndereAuto", "Auto zonder priv\xE9-gebruik", "ErgAndereAuto", TVorm::JaNee, V::Code, 12017,
         "profit step 1: code 12017 (total item 1202); migration name jn_AutoZonderPriveGebruik"},
        BedragRegel("Dagen", "Dagen in gebruik", V::PB, 6112, "profit step 1: P6112; migration name b_jaarperiodeond"),
        BedragRegel("Jaarkm", "Kilometers op jaarbasis", V::PB, 6110,
                    "profit step 1: P6110; migration name b_jaarkilometersond"),
        BedragRegel("AutoForfait", "Forfaitaire bijtelling auto", V::PB, 6114,
                    "profit step 1: P6114; migration name b_autoForfaitOndBedrag"),
        BedragRegel("TotaalAuto", "Totaal priv\xE9-voordeel auto", V::PB, 6111,
                    "profit step 1: P6111; migration name b_TotaalAutoOnd"),
        {"LWoning", "Bijtelling wonen in bedrijfspand", "clWoning", TVorm::Bedrag, V::Kaarttotaal, 1192,
         "profit step 4: total item 1192; code table \"0820.40\" 3:1192r", "", "", "", false, "0820.40"},
        BedragRegel("Totaal", "Totaal auto en woning", V::PB, 6119,
                    "profit step 4: P6119; migration name b_waONttrekkingAutoWoning"),
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        // Without kilometres the line is hidden whole, caption and amount together. Its names come
        // from the stem "Jaarkm".
        const bool Km = Pb(F.HuidigePersoon(), 6110) > 0;
        Zichtbaar(Blad, "LJaarkm", Km);
        Zichtbaar(Blad, "clJaarkm", Km);
    };
    return D;
}

TPaginaDef Pagina0960() {
    TPaginaDef D;
    // Rows: cost-equalisation reserve addition and release, reinvestment reserve addition and release; the
    // one-man businesses from the annual accounts, the partnerships typed, the sum by the calculation.
    struct TReserve {
        const char* Kop;
        Int32 Ez, Sv, Tot;
    };
    // Static, so that the building hook can use the array without a capture: the hook runs after
    // this function has returned, when an ordinary local would be gone. The same array drives the
    // captions, the grid rows and the binding rows.
    static constexpr std::array<TReserve, 4> Rijen{{{"Toevoeging kostenegalisatiereserve", 6523, 6529, 6260},
                                                    {"Afname kostenegalisatiereserve", 6524, 6530, 6261},
                                                    {"Toevoeging herinvesteringsreserve", 6527, 6533, 6264},
                                                    {"Afname herinvesteringsreserve", 6528, 6534, 6265}}};
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        TKolomGrid* G = Grid(F, Blad, "kgReserves", KolX - 120, Boven, 3, 4);
        // Columns 0 and 2 take no typing, in step with the rows below, which give input only to
        // column 1.
        G->ZetKolomReadonly(0, true);
        G->ZetKolomReadonly(2, true);
        schermbouw::Koppen(*G, {"Eenmanszaak", "Samenwerkingsverband", "Totaal"});
        RijKoppen(F, *G, "LReserve", Rijen);
    };
    for (Int32 R = 0; R < 4; ++R) {
        const TReserve& X = Rijen[static_cast<std::size_t>(R)];
        // Must give the same name that RijKoppen gives the caption: grid row 0 belongs to
        // "LReserve1".
        const char* Kop = BewaarNaam("LReserve" + std::to_string(R + 1));
        D.ExtraRijen.push_back(
            Cel("kgReserves", 0, R, V::PB, X.Ez, false, "capital comparison step 2f: P6523-6528", "", Kop));
        D.ExtraRijen.push_back(Cel("kgReserves", 1, R, V::PB, X.Sv, true, "profit step 4: P6529-6534", "", Kop));
        D.ExtraRijen.push_back(Cel("kgReserves", 2, R, V::PB, X.Tot, false, "profit step 4: P6260-6265", "", Kop));
    }
    // The five empty lines hold the place of the grid that ExtraBouw puts at the top. They make no
    // widget and no binding row, but push "Afnemingen reserves" down by 5 * 22 = 110 pixels. A
    // taller grid would need more of them.
    D.Regels = {
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        BedragRegel("ResOnt", "Afnemingen reserves (excl. FOR)", V::PB, 6306,
                    "profit step 6: P6306; migration name b_WijzToelResOntExFOR"),
        BedragRegel("ResToe", "Toevoegingen reserves (excl. FOR)", V::PB, 6307,
                    "profit step 6: P6307; migration name b_WijzToelResToeExFOR"),
        BedragRegel("ResMut", "Mutatie reserves", V::PB, 6454,
                    "profit step 6: P6454; migration name b_ReservesMutatie"),
        BedragRegel("WijzOnt", "Afnemingen toelaatbare reserves", V::PB, 6257,
                    "profit step 8: P6257; migration name b_WijzToelResOnt"),
        BedragRegel("WijzToe", "Toevoegingen toelaatbare reserves", V::PB, 6258,
                    "profit step 8: P6258; migration name b_WijzToelResToe"),
        BedragRegel("Wijz", "Wijzigingen toelaatbare reserves", V::PB, 6259,
                    "profit step 8: P6259; migration name b_WijzToelRes"),
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// "0601.00": the annual room and the carry-forward room of annuity premiums

// The eight year records, 2012 to 2019: the typed fields and the calculation's.
struct TRuimteVeld {
    const char* Kop;
    // Counted from 0, so the fourteenth integer of the record has index 13.
    Int32 Index;  // in the 21 integers of the year record
};
// The order is the order of the grid's rows and is free to choose; Index alone says which field is
// meant. The fourth row shows field 3 and the fifth field 17.
constexpr std::array<TRuimteVeld, 7> RuimteInvoer{{{"Inkomen", 0},
                                                   {"Factor A", 1},
                                                   {"Vermindering 1", 2},
                                                   {"Vermindering 2", 3},
                                                   {"Netto pensioenbijdrage", 17},
                                                   {"Eerder gebruikt", 12},
                                                   {"Beschikbare ruimte (invoer)", 14}}};
// Kept apart from the input fields because these go into a second grid that is read-only as a
// whole.
constexpr std::array<TRuimteVeld, 4> RuimteUitvoer{
    {{"Premiegrondslag", 5}, {"Jaarruimte van het jaar", 9}, {"Beschikbare ruimte", 13}, {"Nu gebruikt", 10}}};

// The page with the most moving parts: three of its cells are bound to a window with two possible
// sources, two grids share one table, and four questions steer what is shown or open. A change in
// the answer to code 12053 takes effect in the cells through the Bewaar hook, which reloads the
// window.
TPaginaDef Pagina0601() {
    TPaginaDef D;
    D.Regels = {
        {"LBerekenJR", "Jaarruimte en reserveringsruimte berekenen?", "ergBerekenJaarrruimte", TVorm::Keuze, V::Code,
         12036, "annuity room steps 1, 5: code 12036 (\"j\", \"x\"; empty becomes \"j\"); migration name jn_GebruikRuimtes", "",
         "&Ja|&X (nee)", "jx", true},
        {"LGebruikdj", "Jaarruimte met gegevens van dit jaar?", "ergGebruikdj", TVorm::JaNee, V::Code, 12053,
         "annuity room step 2.3: code 12053; migration name JN_BerekenjaarruimteMetDITJAAR"},
        {"LPremieInkomen", "Inkomen voor de jaarruimte", "kgPremieInkomen", TVorm::Getal, V::Veld, 0,
         "annuity room step 2.2: premium record integer 1 (P6144); under code 12053 \"j\" shows step 2.3's P6144 "
         ":= P6365", "LijfrentePremieInvoer"},
        {"LPensioenaangroei", "Pensioenaangroei (factor A)", "kgPensioenaangroei", TVorm::Getal, V::Veld, 1,
         "annuity room step 2.2: premium record integer 2 (P6378); under code 12053 \"j\" this year's pension "
         "accrual P6385, typed, which step 2.3 copies into P6378", "LijfrentePremieInvoer"},
        {"LPremieForToevoeging", "Toevoeging oudedagsreserve", "kgForToevoeging", TVorm::Getal, V::Veld, 2,
         "annuity room step 2.2: premium record integer 3 (P6142); under code 12053 \"j\" shows step 2.3's P6142 "
         ":= P6085 - P6087", "LijfrentePremieInvoer"},
        {"LNettoPensioen", "Netto pensioenpremies", "kgNettoPensioen", TVorm::Getal, V::Veld, 17,
         "annuity room step 2.2: premium record integer 18 (P6035), made non-negative by the step", "LijfrentePremieRecord",
         "", "", true},
        BedragRegel("Grondslag", "Premiegrondslag", V::PB, 6145, "annuity room step 2.4: P6145; migration name 6145"),
        BedragRegel("Jaarruimte", "Jaarruimte 2020", V::PB, 6386,
                    "annuity room step 2.5: P6386; migration name b_jaarruimte"),
        BedragRegel("NietBenut", "Niet benutte jaarruimte 2013-2019", V::PB, 6371,
                    "annuity room step 3.2: P6371; migration name b_totnietbenut"),
        BedragRegel("Reservering", "Reserveringsruimte", V::PB, 6372,
                    "annuity room step 3.3: P6372; migration name b_totreserveringsruimte"),
        {"", "", "Lmaxres", TVorm::Bedrag, V::Berekend, 0,
         "annuity room ReserveringsruimteTekstMaken: ReserveringsruimteTekst", "ReserveringsruimteTekst"},
        BedragRegel("TotaleRuimte", "Totale ruimte", V::PB, 6387,
                    "annuity room step 4: P6387; migration name b_totaleRuimteN"),
        BedragRegel("BetaaldePremies", "Betaalde premies", V::PB, 6382,
                    "annuity room step 4: P6382 (total item 1183); migration name b_totaleSpecificatiePremies"),
        {"NlVulin", "Vul in:", "", TVorm::Kop},
        {"LOverruleJR", "Aftrek binnen jaarruimte", "KGOverrulePremies", TVorm::Getal, V::PB, 6360,
         "annuity room step 5: P6360; migration name b_jaarruimteInput"},
        {"LOverruleRR", "Aftrek binnen reserveringsruimte", "KGOverrulePremiesRR", TVorm::Getal, V::PB, 6361,
         "annuity room step 5: P6361; migration name b_reserveringsruimteInput"},
        BedragRegel("AftrekJR", "Aftrekbaar binnen jaarruimte", V::PB, 6362,
                    "annuity room step 5: P6362; migration name b_jaarruimteReken"),
        BedragRegel("AftrekRR", "Aftrekbaar binnen reserveringsruimte", V::PB, 6363,
                    "annuity room step 5: P6363; migration name b_reserveringsruimteReken"),
        BedragRegel("Aftrekbaar", "Aftrekbare premies", V::PB, 6130,
                    "annuity room step 7: P6130; migration name b_PremiesInRuimtesN"),
        // This year's accrual, which the possible room of next year is worked on: under "Ja" the factor A above.
        {"LPensioenaangroeiDitJaar", "Pensioenaangroei ####", "kgPensioenaangroeiDitJaar", TVorm::Getal, V::PB, 6385,
         "annuity room step 2.6: P6385, this year's pension accrual; migration name b_pensioenaangroeiHuidigjaar"},
        {"LJaarruimteVJ", "Jaarruimte  ###+", "ClJaarruimteVJ", TVorm::Bedrag, V::PB, 6315,
         "annuity room step 2.6: P6315; migration name b_jaarruimteVJ"},
        {"LPrintJR", "Afdrukken jaarruimte", "ERGPrintJR", TVorm::Keuze, V::Code, 12025,
         "annuity room steps 1, 5: code 12025; migration name JN_AfdrukSettingJaarruimte", "", "&Nee|&Ja|&Deels", "njd", true},
        {"LPrintRR", "Afdrukken reserveringsruimte", "ERgPrintRR", TVorm::Keuze, V::Code, 12103,
         "annuity room steps 1, 5: code 12103; migration name JN_AfdrukSettingReserveringsruimte", "", "&Nee|&Ja|&Deels", "njd", true},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        // There are 23 lines, at rows 0 to 22, so the input grid at row 24 leaves one row free
        // below them. The result grid follows 190 pixels lower.
        const int Y = Boven + Hoogte * 24;
        TKolomGrid* In = Grid(F, Blad, "kgreserveringsruimte", KapX + 160, Y, RuimteJaren, Int32(RuimteInvoer.size()));
        TKolomGrid* Uit =
            Grid(F, Blad, "kgReserveringsruimteUit", KapX + 160, Y + 190, RuimteJaren, Int32(RuimteUitvoer.size()));
        std::vector<AnsiString> Jaren;
        for (Int32 C = 0; C < RuimteJaren; ++C) {
            // Column 0 is 2012 and column 7 is 2019. The binding rows below count on the same
            // order, as column C shows year record C.
            Jaren.push_back(std::to_string(2012 + C));
            Uit->ZetKolomReadonly(C, true);
        }
        schermbouw::Koppen(*In, Jaren);
        schermbouw::Koppen(*Uit, Jaren);
        RijKoppen(F, *In, "LRuimteIn", RuimteInvoer);
        RijKoppen(F, *Uit, "LRuimteUit", RuimteUitvoer);
        // A pension accrual is never negative.
        for (const char* N : {"kgPensioenaangroei", "kgPensioenaangroeiDitJaar"})
            if (auto* G = Kind<TKolomGrid>(Blad, N)) G->ZetValidatie(0, valPosInt);
    };
    // The column chooses the year record and the row the field in it. For 2015, column 3, the
    // sixth input row "Eerder gebruikt" with index 12 gives 3 * 21 + 12 = 75.
    for (Int32 C = 0; C < RuimteJaren; ++C) {
        for (std::size_t R = 0; R < RuimteInvoer.size(); ++R)
            D.ExtraRijen.push_back(
                Cel("kgreserveringsruimte", C, Int32(R), V::Tabel, C * RuimteVelden + RuimteInvoer[R].Index, true,
                    "annuity room data model: year record of 2012 + column (JaarruimteVanJaar inputs)",
                    "Inhaalruimtetabel", BewaarNaam("LRuimteIn" + std::to_string(R + 1))));
        for (std::size_t R = 0; R < RuimteUitvoer.size(); ++R)
            D.ExtraRijen.push_back(
                Cel("kgReserveringsruimteUit", C, Int32(R), V::Tabel, C * RuimteVelden + RuimteUitvoer[R].Index, false,
                    "annuity room step 3.2: the year's room (14th integer) and its results", "Inhaalruimtetabel",
                    BewaarNaam("LRuimteUit" + std::to_string(R + 1))));
    }
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        // The two amounts to be typed, with their captions and the heading "Vul in:", appear for
        // any answer other than "j", so also while the question is empty.
        const bool Zelf = !IsCode(P, 12036, "j");
        for (const char* N : {"KGOverrulePremies", "KGOverrulePremiesRR", "NlVulin", "LOverruleJR", "LOverruleRR"})
            Zichtbaar(Blad, N, Zelf);
        // Next year's room with its caption: a caption without its amount would stand beside no cell of its own.
        const bool VJ = Pb(P, 6315) != 0;
        for (const char* N : {"ClJaarruimteVJ", "LJaarruimteVJ"}) Zichtbaar(Blad, N, VJ);
        // The caption is enabled together with its amount; a zero in item 6315 leaves both hidden
        // and the caption disabled.
        Actief(Blad, "LJaarruimteVJ", VJ);
        // "X (nee)": the room step makes both print choices "Nee" again; they take no other answer then.
        const bool Ruimte = !IsCode(P, 12036, "x");
        for (const char* N : {"LPrintJR", "ERGPrintJR", "LPrintRR", "ERgPrintRR"}) Actief(Blad, N, Ruimte);
        // "Jaarruimte met gegevens van dit jaar?" "Ja": the room step takes this year's income and reserve increase
        // and shows them in their cells, which take nothing typed then; this year's pension accrual is typed.
        const bool Getypt = !IsCode(P, 12053, "j");
        // The accrual cell is left out of this list on purpose, as it takes input under both
        // answers. What is typed there goes to the record or to item 6385, depending on how the
        // window was loaded.
        for (const char* N : {"kgPremieInkomen", "kgForToevoeging"}) Actief(Blad, N, Getypt);
        // Under "Nee" this year's accrual, which next year's room is worked on, has a row of its own.
        for (const char* N : {"LPensioenaangroeiDitJaar", "kgPensioenaangroeiDitJaar"}) Zichtbaar(Blad, N, Getypt);
    };
    // Both persons, so that the step of either person finds the figures as they were bound.
    D.BijKoppelen = [](TSubFrmDoos&, QWidget*) {
        // Has to happen before the table is bound, since the cells take their values from the
        // window and not from the record.
        LaadPremieInvoer(0);
        LaadPremieInvoer(1);
    };
    // The typed figures into the record before the steps; after them the cells show what the answer asks for.
    D.Bewaar = [](TSubFrmDoos&) {
        for (Int32 P = 0; P < 2; ++P) {
            // Save before load. When a typed income of 40000 is followed by the answer "Ja", the
            // window still counts as typed, so the 40000 goes into the record; only then does the
            // loading put item 6144 in the cell. The other way round the typed amount would be
            // lost.
            BewaarPremieInvoer(P);
            LaadPremieInvoer(P);
        }
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// "0816.50": land taken to private, one parcel at a time

TPaginaDef Pagina081650() {
    TPaginaDef D;
    // The lines from "kgGemeente" to "clStakingwinst" are bound to the edit buffer by name and
    // index. The last two amounts are totals in numbered items, so they do not change with the
    // parcel on the screen.
    D.Regels = {
        {"LPerceelNr", "Perceel", "clPerceelNr", TVorm::Bedrag, V::Veld, 0, "card-box screen: parcel counter (HuidigPerceel)",
         "HuidigPerceel"},
        {"LGemeente", "Kadastrale gegevens gemeente", "kgGemeente", TVorm::Tekst, V::Veld, 0,
         "rubric printer kind 120: parcel text 1", "Perceel.Tekst"},
        {"LSectie", "Kadastrale gegevens sectie en nummer", "kgSectie", TVorm::Tekst, V::Veld, 1,
         "rubric printer kind 120: parcel text 2", "Perceel.Tekst"},
        {"LDatum", "Datum aankoop of vervreemding", "kgDatum", TVorm::Datum, V::Veld, 3,
         "rubric printer kind 120: parcel text 4 (date)", "Perceel.Tekst"},
        {"LVerkoopprijs", "Verkoopprijs", "kgVerkoopprijs", TVorm::Getal, V::Veld, 3,
         "rubric printer kind 120; the calculation copies parcel amount 4 into amount 1", "Perceel.Bedrag"},
        {"LBoekwaarde", "Boekwaarde vervreemd perceel", "kgBoekwaarde", TVorm::Getal, V::Veld, 1,
         "rubric printer kind 120: parcel amount 2", "Perceel.Bedrag"},
        {"LStakingGrondVraag", "Onttrekking bij staking?", "ErgStakingGrond", TVorm::JaNee, V::Veld, 0,
         "page \"0816.50\"; the parcel's code (\"j\": its profit is cessation profit)", "Perceel.Code"},
        {"LStakingwinst", "Stakingwinst", "clStakingwinst", TVorm::Bedrag, V::Veld, 0,
         "rubric printer kind 120: the parcel's result", "Perceel.Resultaat"},
        {"LDoetmee", "Perceel telt mee", "", TVorm::Kop},
        BedragRegel("Onttrekking", "Onttrekking grond", V::PB, 6414,
                    "code table/rubric printer: P6414; migration name b_OnttrekkingGrond"),
        BedragRegel("StakingswinstGrond", "Stakingswinst grond", V::PB, 6415,
                    "rubric printer kind 105: P6415; migration name b_StakingswinstGrond"),
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        // Row 8 is the line "LDoetmee", which has a caption but no control; this label is its
        // answer. "Nee" is only the first text, and the rules replace it from the buffer.
        Kap(F, Blad, "NlADoetmee", "Nee", KolX, Boven + Hoogte * 8 + 2);
        // The 50 is part of the text. The buttons go by PercelenPerPersoon, so a change of that
        // limit has to be carried into this caption by hand.
        Kap(F, Blad, "LMaxPercelen", "U kunt maximaal 50 percelen invoeren ", KapX, Boven + Hoogte * 12 + 2);
        auto* Vorig = Maak<QPushButton>(F, Blad, "sbVorigPerceel", KolX + 110, Boven);
        Vorig->setText(vq::qs("Vorige perceel"));
        auto* Volgend = Maak<QPushButton>(F, Blad, "sbVolgendPerceel", KolX + 230, Boven);
        Volgend->setText(vq::qs("Volgende perceel"));
        // The form is passed as the context of the connection, so Qt drops the connection when the
        // form is destroyed and the captured reference is not used after that.
        QObject::connect(Vorig, &QPushButton::clicked, &F, [&F] { F.sbVorigPerceelClick(); });
        QObject::connect(Volgend, &QPushButton::clicked, &F, [&F] { F.sbVolgendPerceelClick(); });
    };
    // Both persons' parcels, so that the step of either person finds its own as it was bound.
    D.BijKoppelen = [](TSubFrmDoos&, QWidget*) {
        // Besides filling the buffers this marks both persons as loaded, and from then on
        // BewaarPerceel may write.
        LaadPerceel(0);
        LaadPerceel(1);
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        const Int32 Nr = HuidigPerceel[Pi(P)];
        // The counter stays within 1 and PercelenPerPersoon through these two buttons: at parcel 1
        // there is no way back and at the last one no way on.
        Actief(Blad, "sbVorigPerceel", Nr > 1);
        Actief(Blad, "sbVolgendPerceel", Nr < PercelenPerPersoon);
        // Read from the buffer, so it tells about the parcel as it stands on the page, not about
        // the stored list.
        if (auto* L = Kind<TNewLabel>(Blad, "NlADoetmee")) L->SetCaption(PerceelInvoer(P).InGebruik ? "Ja" : "Nee");
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// The pages of both persons side by side: column captions, and the Dutch-period rules

void Kolomkoppen(TSubFrmDoos& F, QWidget* Blad) {
    // The headings stand one row above the first line, each at the left edge of its column.
    Kap(F, Blad, "LAangever", "Aangever", KolX, Boven - Hoogte)->SetLabelOpmaak(loKolomKop);
    TNewLabel* E = Kap(F, Blad, "LPartner", "Echtgenoot", Kol2X, Boven - Hoogte);
    E->SetLabelOpmaak(loKolomKop);
    // The tag marks the heading as the partner's, the same mark that BouwRegel gives the partner's
    // controls.
    vq::setTag(E, 1);
}

constexpr const char* Bron3210 = "card totals KaarttotalenNaarWaarden";

TPaginaDef Pagina0105() {
    TPaginaDef D;
    D.BeidePersonen = true;
    // The last text of a line is the page code for its link; the empty texts and the "false"
    // before it only fill the places in between. The three total lines carry no link, because they
    // are sums of lines on this page.
    D.Regels = {
        {"LLoonDienst", "Loon en ziektewetuitkeringen", "clLoonDienst", TVorm::Bedrag, V::Waarde, 41,
         "card totals: V41 := total item 1001", "", "", "", false, "0110.00"},
        {"LFooien", "Fooien, aandelenoptierechten e.d.", "clFooien", TVorm::Bedrag, V::Waarde, 43,
         "card totals: V43 := total item 1101 (\"0110.10\" 3:1101)", "", "", "", false, "0110.10"},
        BedragRegel("TotaalLoon", "Totaal loon", V::Waarde, 50, "box-1 sums step 7: V50 := V41 + V43"),
        {"LPensioenUitk", "Aow, pensioen, lijfrente of andere uitkering", "clPensioenUitk", TVorm::Bedrag, V::Waarde,
         92, "card totals: V92 := total item 1003 (\"0111.00\" 2:1003)", "", "", "", false, "0111.00"},
        {"LAfkoop", "Afkoopsommen lijfrente met revisierente", "clAfkoop", TVorm::Bedrag, V::Waarde, 94,
         "card totals: V94 := total item 1120 (\"0111.10\" 2:1120)", "", "", "", false, "0111.10"},
        BedragRegel("TotaalPensioen", "Totaal AOW, pensioenen e.d.", V::Waarde, 42,
                    "box-1 sums step 7: V42 := V92 + V94"),
        {"LIntOrg", "Vrijgestelde inkomsten internationale organisatie", "clIntOrg", TVorm::Bedrag, V::Waarde, 51,
         "card totals: V51 := total item 1014 (\"0111.50\" 3:1014)", "", "", "", false, "0111.50"},
        {"LEUPensioen", "Vrijgesteld pensioen van de Europese Unie", "clEUPensioen", TVorm::Bedrag, V::Waarde, 52,
         "card totals: V52 := total item 1015 (\"0111.60\" 3:1015)", "", "", "", false, "0111.60"},
        {"LBuitLoon", "Loon en dergelijke uit het buitenland", "clBuitLoon", TVorm::Bedrag, V::Waarde, 45,
         "card totals: V45 := total item 1099 (\"0115.00\" 3:1099)", "", "", "", false, "0115.00"},
        {"LBuitPensioen", "Pensioen en uitkeringen uit het buitenland", "clBuitPensioen", TVorm::Bedrag, V::Waarde, 46,
         "card totals: V46 := total item 1100 (\"0116.00\" 3:1100)", "", "", "", false, "0116.00"},
        BedragRegel("TotaalBuit", "Totaal buitenland", V::Waarde, 44, "box-1 sums step 4: V44 := V45 + V46"),
    };
    // A plain function fits here because its parameters are those of the hook; it is called after
    // the lines have been made.
    D.ExtraBouw = Kolomkoppen;
    return D;
}

TPaginaDef Pagina0200() {
    TPaginaDef D;
    // The last line goes by name and not by number: "MaxReiskosten" is worked out when its address
    // is asked for and has no item of its own in the return. The nought in that line is only an
    // index.
    D.Regels = {
        {"LReiskosten", "Reisaftrek volgens tabel", "clReiskosten", TVorm::Bedrag, V::Waarde, 57,
         "box-1 sums BegrensOp2150Item58: V57 := V58 before the cap; V58 := total item 1311 (\"0220.00\")", "", "", "",
         false, "0220.00"},
        BedragRegel("ReisForfait", "Reisaftrek na maximum", V::Waarde, 58,
                    "box-1 sums BegrensOp2150Item58: V58 capped at 2150"),
        {"LVergoedingen", "Ontvangen reiskostenvergoedingen openbaar vervoer", "clVergoedingen", TVorm::Bedrag,
         V::Waarde, 59, "card totals: V59 := total item 1310 (\"0240.00\" 2:1310)", "", "", "", false, "0240.00"},
        {"LReisaftrekTotaal", "Reisaftrek", "clReisaftrek", TVorm::Bedrag, V::Waarde, 55,
         "box-1 sums BegrensOp2150Item58: V55 := max(0, V58 - V59)"},
        {"LMaxReiskosten", "Aftrekbare reiskosten / maximaal  ", "clMaxReiskosten", TVorm::Bedrag, V::Berekend, 0,
         "page \"0200.00\": the largest Int32 capped by BegrensOp2150", "MaxReiskosten"},
    };
    return D;
}

TPaginaDef Pagina0300() {
    TPaginaDef D;
    // This page shows one person, so control names are used as written. The final "A" of
    // "ErgGestaaktA" is part of the name itself and does not mark the filer's column.
    D.Regels = {
        {"LOverigWerk", "Inkomsten uit overig werk (alfahulp, bijverdienste, freelancer)", "clOverigWerk",
         TVorm::Bedrag, V::Waarde, 68, "card totals: V68 := total item 1011 (\"0310.00\" 3:1011)", "", "", "", false,
         "0310.00"},
        {"LMeewerken", "Inkomsten uit meewerken in onderneming partner", "clMeewerken", TVorm::Bedrag, V::Waarde, 69,
         "card totals: V69 := total item 1010 (\"0311.00\" 2:1010)", "", "", "", false, "0311.00"},
        BedragRegel("KostenWerk", "Kosten", V::Waarde, 65, "card totals: V65 := total item 1012 (\"0310.00\" 2:1012)"),
        BedragRegel("ResultaatWerk", "Resultaat uit overige werkzaamheden", V::Waarde, 61,
                    "box-1 sums step 3: V61 := V64 - V65"),
        {"LTbs", "Inkomsten uit ter beschikking gesteld vermogen", "clTbs", TVorm::Bedrag, V::Waarde, 54,
         "box-1 sums step 3: V54 := V66 - V67 (\"0320.00\")", "", "", "", false, "0320.00"},
        BedragRegel("TbsVrij", "Vrijstelling", V::Waarde, 60, "box-1 sums step 3: V60 := TwaalfProcent"),
        BedragRegel("TbsResultaat", "Resultaat ter beschikking gesteld vermogen", V::Waarde, 62,
                    "box-1 sums step 3: V62 := V54 - V60"),
        {"LBalans", "Bezittingen en schulden i.v.m. werkzaamheden", "", TVorm::Kop},
        {"LOnroerend11", "Onroerende zaken 1/1", "clOnroerend11", TVorm::Bedrag, V::Waarde, 71,
         "card totals: V71 := total item 1404 (\"0330.00\")", "", "", "", false, "0330.00"},
        BedragRegel("Onroerend3112", "Onroerende zaken 31/12", V::Waarde, 74, "card totals: V74 := total item 1405"),
        {"LOverig11", "Overige bezittingen 1/1", "clOverig11", TVorm::Bedrag, V::Waarde, 72,
         "card totals: V72 := total item 1406 (\"0340.00\")", "", "", "", false, "0340.00"},
        BedragRegel("Overig3112", "Overige bezittingen 31/12", V::Waarde, 75, "card totals: V75 := total item 1407"),
        {"LSchuld11", "Schulden 1/1", "clSchuld11", TVorm::Bedrag, V::Waarde, 73,
         "card totals: V73 := total item 1408 (\"0350.00\")", "", "", "", false, "0350.00"},
        BedragRegel("Schuld3112", "Schulden 31/12", V::Waarde, 76, "card totals: V76 := total item 1409"),
        {"LPeriodiekeUitk", "Periodieke uitkeringen", "clPeriodiekeUitk", TVorm::Bedrag, V::Waarde, 86,
         "box-1 sums step 5: V86 := V85 - V84 (\"0440.00\")", "", "", "", false, "0440.00"},
        {"LAlimentatie", "Ontvangen alimentatie e.d.", "clAlimentatie", TVorm::Bedrag, V::Waarde, 111,
         "box-1 sums step 6: V111 := V88 + V209 + V210 (\"0410.00\")", "", "", "", false, "0410.00"},
        {"LAlimKosten", "Kosten bij alimentatie", "clAlimKosten", TVorm::Bedrag, V::Waarde, 89,
         "card totals: V89 := total item 1054 (\"0410.30\")", "", "", "", false, "0410.30"},
        BedragRegel("AlimNetto", "Alimentatie na kosten", V::Waarde, 90, "box-1 sums step 6: V90 := V111 - V89"),
        {"LGestaakt", "Zijn de activiteiten doorgeschoven/gestaakt?", "ErgGestaaktA", TVorm::JaNee, V::Code, 12070,
         "page \"0300.00\"; migration name 12070 JN_doorschuifAlfaTerbeschik"},
        {"LGestaaktNedPer", "Tijdens Nederlandse periode? ", "ERgGestaaktNedPer", TVorm::JaNee, V::Code, 12086,
         "page \"0300.00\"; migration name 12086 JN_doorschuifAlfaTerbeschikNedPeriode"},
        GetalRegel("EconWaarde", "Econ.wrd bij overl.", V::PB, 6001,
                   "page \"0300.00\" (always hidden); migration name 6001 b_econWaarde1"),
    };
    // Row 7 is the heading "LBalans". The text given here is replaced as soon as the page is
    // bound.
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) { Kap(F, Blad, "L3112", "31/12", Kol2X, Boven + Hoogte * 7 + 2); };
    D.BijKoppelen = [](TSubFrmDoos& F, QWidget* Blad) {
        // Depends on the current person, so it is settled again at each binding. The controls of
        // the economic value are hidden there too, but they are still built and keep their binding
        // row.
        const bool Ned = IsMBiljet[Pi(F.HuidigePersoon())];
        Zichtbaar(Blad, "LGestaaktNedPer", Ned);
        Zichtbaar(Blad, "ERgGestaaktNedPer", Ned);
        Zichtbaar(Blad, "LEconWaarde", false);
        Zichtbaar(Blad, "kgEconWaarde", false);
        if (auto* L = Kind<TNewLabel>(Blad, "L3112")) L->SetCaption(EinddatumTeksten[Pi(F.HuidigePersoon())]);
    };
    // The values at the end of the person's year: 31 December, or the day of death or emigration, as the
    // recalculation found it.
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        // Set here again and not only at binding, because the date text can change while the page
        // stays open.
        const AnsiString& Einde = EinddatumTeksten[Pi(F.HuidigePersoon())];
        if (auto* L = Kind<TNewLabel>(Blad, "L3112")) L->SetCaption(Einde);
        // The captions from the table are overwritten with prefix and date, which is why each
        // prefix ends in a blank: "Schulden " and "31/12" give "Schulden 31/12". The names are
        // those made from the stems "Onroerend3112", "Overig3112" and "Schuld3112".
        for (const auto& [Naam, Kop] : {std::pair{"LOnroerend3112", "Onroerende zaken "},
                                        std::pair{"LOverig3112", "Overige bezittingen "}, std::pair{"LSchuld3112", "Schulden "}})
            if (auto* L = Kind<TNewLabel>(Blad, Naam)) L->SetCaption(AnsiString(Kop) + Einde);
    };
    return D;
}

TPaginaDef Pagina0500() {
    TPaginaDef D;
    D.BeidePersonen = true;
    // Two questions leave the usual pattern. "LVrijKap" names the filer's control itself, so the
    // pair is "ErgVrijKapOvera" and "ErgVrijKapOverE". "LBijzTar" names its fields, which spares
    // the empty places in between; such names must follow the order in which the struct declares
    // them.
    D.Regels = {
        {"LSaldolijfrente", "Afrekenverplichting saldolijfrente", "clSaldolijfrente", TVorm::Bedrag, V::Waarde, 104,
         "card totals: V104 := total item 1294 (\"0505.00\")", "", "", "", false, "0505.00"},
        {"LKapitaal", "Uitkering uit bredeherwaarderingskapitaalverzekering", "clKapitaal", TVorm::Bedrag, V::Waarde,
         103, "card totals: V103 := total item 1111 (\"0510.00\")", "", "", "", false, "0510.00"},
        BedragRegel("OverigeInkomsten", "Overige inkomsten", V::Waarde, 106, "box-1 sums step 7: V106 := V103 + V104"),
        {"LTerugontvangen", "Terugontvangen bedragen", "clTerugontvangen", TVorm::Bedrag, V::Waarde, 101,
         "card totals: V101 := total items 1102-1106, 1109 (\"0550.00\"-\"0555.00\")", "", "", "", false, "0550.00"},
        BedragRegel("TotaalOverig", "Totaal overige persoonlijke posten", V::Waarde, 110,
                    "box-1 sums step 9: V110 := V106 + V101"),
        {"LVrijKap", "Helft uitkering kapitaalverzekering overdragen aan partner? ", "ErgVrijKapOver", TVorm::JaNee,
         V::Code, 12120, "page \"0500.00\"; migration name 12120 jn_KapVerzOverigInkomenOvergedragen", "", "", "", false, "",
         "ErgVrijKapOvera"},
        {.LabelNaam = "LBijzTar",
         .Caption = "Bijzonder tarief 45% saldolijfrente",
         .Control = "ErgBijzTar",
         .Vorm = TVorm::JaNee,
         .Soort = V::Code,
         .Nummer = 12118,
         .Bron = "page \"0500.00\"; migration name 12118 JN_BijTarSaldoLijfrente; the filer's answer sets the "
                 "special rate of both persons (card totals step)",
         .AangeverVoorBeiden = true},
    };
    D.ExtraBouw = Kolomkoppen;
    // The partner's column shows the filer's answer, which the box-1 tax of both takes.
    D.Toestand = [](TSubFrmDoos&, QWidget* Blad) { Actief(Blad, "ErgBijzTarE", false); };
    return D;
}

TPaginaDef Pagina0600() {
    TPaginaDef D;
    D.BeidePersonen = true;
    // The two lines for the rooms both link to "0601.00", since both amounts are worked out there.
    // The question about emigration is the only input on this page.
    D.Regels = {
        {"LPremieLR", "Premies voor lijfrenten (jaar- of reserveringsruimte)", "clPremieLR", TVorm::Bedrag, V::Waarde,
         128, "card totals: V128 := total item 1183 (\"0610.20\" 3:1183)", "", "", "", false, "0610.20"},
        {"LPremieAftrekJR", "Aftrekbaar binnen jaarruimte", "clPremieAftrekJR", TVorm::Bedrag, V::Waarde, 118,
         "annuity room NeemLijfrenteAftrekOver: V118 := P6362", "", "", "", false, "0601.00"},
        {"LPremieAftrekRR", "Aftrekbaar binnen reserveringsruimte", "clPremieAftrekRR", TVorm::Bedrag, V::Waarde, 119,
         "annuity room NeemLijfrenteAftrekOver: V119 := P6363", "", "", "", false, "0601.00"},
        {"LPremieFOR", "Premies bij afneming oudedagsreserve/stakingswinst", "clPremieFOR", TVorm::Bedrag, V::Waarde,
         120, "card totals: V120 := total item 1237 (\"0610.40\" 3:1237)", "", "", "", false, "0610.40"},
        {"LPremieInvalide", "Premies lijfrenten meerderjarig invalide (klein)kind", "clPremieInvalide", TVorm::Bedrag,
         V::Waarde, 121, "card totals: V121 := total item 1169 (\"0611.00\")", "", "", "", false, "0611.00"},
        {"LPremieAO", "Premies periodieke uitkeringen invaliditeit, ziekte of ongeval", "clPremieAO", TVorm::Bedrag,
         V::Waarde, 122, "card totals: V122 := total item 1176 (\"0620.00\")", "", "", "", false, "0620.00"},
        BedragRegel("PremiesTotaal", "Totaal premies", V::Waarde, 116,
                    "box-1 sums step 9: V116 := V118 + V119 + V120 + V121 + V122"),
        {"LTerug", "Terugontvangen premies", "clTerug", TVorm::Bedrag, V::Waarde, 127,
         "card totals: V127 := total item 1179 (\"0640.00\")", "", "", "", false, "0640.00"},
        BedragRegel("Negatief", "Negatieve uitgaven inkomensvoorzieningen", V::Waarde, 102,
                    "box-1 sums step 7: V102 := V127 + V129"),
        BedragRegel("PremiesNetto", "Persoonlijke premies", V::Waarde, 406, "box-1 sums step 10: V406 := V116 - V102"),
        {"LPremiesNaEmigratie", "Premies betaald na emigratie?", "ErgPremiesNaEmigratie", TVorm::JaNee, V::Code, 12087,
         "page \"0600.00\"; migration name 12087 mbil_janeePRemiesNaemigratie"},
    };
    D.ExtraBouw = Kolomkoppen;
    D.BijKoppelen = [](TSubFrmDoos&, QWidget* Blad) {
        // Each person's question follows that person's own flag, while the shared caption is
        // needed as soon as one of the two has it. With only the partner's flag set, the caption
        // and the partner's control are visible.
        Zichtbaar(Blad, "ErgPremiesNaEmigratieA", IsMBiljet[0]);
        Zichtbaar(Blad, "ErgPremiesNaEmigratieE", IsMBiljet[1]);
        Zichtbaar(Blad, "LPremiesNaEmigratie", IsMBiljet[0] || IsMBiljet[1]);
    };
    // The header's refresh shows every control of a couple's partner column after the binding: the partner's
    // question stays hidden without the partner's Dutch period (it stood there without its caption).
    D.Toestand = [](TSubFrmDoos&, QWidget* Blad) {
        // Only hides and does not show: making the control visible is left to the binding, which
        // runs the hook above.
        if (!IsMBiljet[1]) Zichtbaar(Blad, "ErgPremiesNaEmigratieE", false);
    };
    return D;
}

TPaginaDef Pagina0800() {
    TPaginaDef D;
    D.BeidePersonen = true;
    // A summary of the profit in the order of the calculation, with links to the pages where the
    // parts are made. Different lines may share a link: "0900.00" and "0970.00" each occur twice.
    // Only the last line takes input.
    D.Regels = {
        {"LCommWinst", "Winst volgens kapitaalsvergelijking", "clCommWinst", TVorm::Bedrag, V::Waarde, 6,
         "profit step 4: V6 := P6254", "", "", "", false, "0805.00"},
        {"LMedegerechtigde", "Winst als medegerechtigde", "clMedegerechtigde", TVorm::Bedrag, V::Waarde, 14,
         "profit step 10: V14 := total item 1037", "", "", "", false, "0845.00"},
        {"LVrijgesteld", "Vrijgestelde winstbestanddelen", "clVrijgesteld", TVorm::Bedrag, V::Waarde, 115,
         "profit step 4: V115 := P6255", "", "", "", false, "0900.00"},
        {"LNietAftrekbaarWinst", "Niet-aftrekbare kosten", "clNietAftrekbaarWinst", TVorm::Bedrag, V::Waarde, 12,
         "profit step 4: V12 := P6256", "", "", "", false, "0900.00"},
        {"LInvestering", "Investeringsregelingen", "clInvestering", TVorm::Bedrag, V::Waarde, 15,
         "profit step 5: V15 := P6253", "", "", "", false, "0950.00"},
        {"LReserves", "Wijzigingen toelaatbare reserves", "clReserves", TVorm::Bedrag, V::Waarde, 218,
         "profit step 8: V218 := P6259", "", "", "", false, "0960.00"},
        BedragRegel("FiscaleWinst", "Fiscale winst", V::Waarde, 7, "profit step 10: V7 := P6266"),
        {"LOndernemersaftrekWinst", "Ondernemersaftrek", "clOndernemersaftrekWinst", TVorm::Bedrag, V::Waarde, 29,
         "profit step 10: V29 := P6269", "", "", "", false, "0970.00"},
        {"LMKBWinst", "MKB-winstvrijstelling", "clMKBWinst", TVorm::Bedrag, V::Waarde, 30,
         "profit step 10: V30 := P6608", "", "", "", false, "0970.00"},
        BedragRegel("BelastbareWinst", "Belastbare winst", V::Waarde, 11, "profit step 10: V11 := P6267"),
        {"LBuitenland", "Winst in het buitenland", "clBuitenland", TVorm::Bedrag, V::PB, 6274,
         "profit step 6: P6274 := total items 1271 + 1023", "", "", "", false, "0992.00"},
        {"LNedPeriode", "Waarvan tijdens Nederlandse periode", "kgWinstNedPer", TVorm::Getal, V::PB, 6739,
         "page \"0800.00\"; migration name 6739 b_WinstNederlandsePEriode"},
    };
    D.ExtraBouw = Kolomkoppen;
    // The typed amount shows per person, the caption when either of them has it. As a rule of the
    // page this is applied again whenever the rules run, and not only at binding.
    D.Toestand = [](TSubFrmDoos&, QWidget* Blad) {
        Zichtbaar(Blad, "kgWinstNedPerA", IsMBiljet[0]);
        Zichtbaar(Blad, "kgWinstNedPerE", IsMBiljet[1]);
        Zichtbaar(Blad, "LNedPeriode", IsMBiljet[0] || IsMBiljet[1]);
    };
    return D;
}

TPaginaDef Pagina0805() {
    TPaginaDef D;
    // Shows the profit worked out in two ways, from the capital and from the annual accounts, with
    // the difference in P6396. The closing line has no caption and a text of 80 characters, so it
    // becomes a sentence across the page.
    D.Regels = {
        BedragRegel("VermogenBegin", "Ondernemingsvermogen begin jaar", V::PB, 6367,
                    "capital comparison: P6367; migration name b_TOTondernemingsvermogenBeginjaar"),
        BedragRegel("VermogenEind", "Ondernemingsvermogen eind jaar", V::PB, 6366,
                    "capital comparison: P6366; migration name b_TotondernemingsvermogenEindjaar"),
        BedragRegel("PriveOnttrekkingen", "Priv\xE9-onttrekkingen", V::PB, 6370,
                    "capital comparison: P6370; migration name b_TotPriveONttrekkingen"),
        {"LPriveStortingen", "Priv\xE9-stortingen", "clPriveStortingen", TVorm::Bedrag, V::Kaarttotaal, 1235,
         "capital comparison: total item 1235 (\"0817.00\" 2:1235)", "", "", "", false, "0817.00"},
        BedragRegel("NaCorrEind", "Vermogen na correcties eind jaar", V::PB, 6368,
                    "capital comparison step 5: P6368 := P6366 + P6370"),
        BedragRegel("NaCorrBegin", "Vermogen na correcties begin jaar", V::PB, 6369,
                    "capital comparison step 1: P6369 := P6367 + total item 1235"),
        BedragRegel("WinstKV", "Winst volgens kapitaalsvergelijking", V::PB, 6244,
                    "capital comparison step 5: P6244 := P6242"),
        BedragRegel("WinstJS", "Winst volgens resultatenrekening", V::PB, 6374,
                    "capital comparison: P6374; migration name b_TotWinstUitJaarstukken"),
        {"LWarningVerschilB_WV", "Verschil", "clVerschil", TVorm::Bedrag, V::PB, 6396, "capital comparison step 8: P6396"},
        BedragRegel("Eenmanszaken", "Aantal eenmanszaken", V::PB, 6700,
                    "capital comparison TelOndernemingSoort: P6700; migration name b_aantalEenmanszaken"),
        BedragRegel("Jaarstukken", "Aantal jaarstukken", V::PB, 6708,
                    "capital comparison TelOndernemingSoort: P6708; migration name b_aantalJaarstukken"),
        {"LAfwijkingVorigjaar", "Beginvermogen wijkt af van vorig jaar?", "ErgAfwijkingVorigjaar", TVorm::JaNee,
         V::Code, 12085,
         "page \"0805.00\"; profit step 2: K1267 from code 12085; pre-send check 4 (\"Balans begin jaar wordt ook "
         "verstuurd\"); migration name jn_beginvermogen"},
        {"", "", "LResultatenrekening", TVorm::Bedrag, V::Berekend, 0, "profit step 4: ResultatenrekeningTekst",
         "ResultatenrekeningTekst"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        // The page has 13 lines, at rows 0 to 12, so this label leaves one row free below the last
        // of them.
        TNewLabel* L = Kap(F, Blad, "LBstappenplan", "Stappenplan Winstaangifte (Help)", KapX, Boven + Hoogte * 14);
        L->OnClick = [&F](TVitCustomLabel&) { F.LBstappenplanClick(); };
        // Why the comparison cannot give the accounts' profit, when a balance sheet is missing.
        TNewLabel* Balans = Kap(F, Blad, "LBalansOntbreekt", "", KapX, Boven + Hoogte * 15 + 4);
        Balans->SetLabelOpmaak(loAttentie);
        // Automatic sizing has to be off, or the label would not keep the box given here. The
        // width of 510 + 90 - 16 = 584 pixels reaches the right edge of a second column, and the
        // height leaves room for three rows of wrapped text.
        Balans->SetAutoSize(false);
        Balans->setWordWrap(true);
        Balans->resize(Kol2X + 90 - KapX, 3 * Hoogte);
        Balans->hide();
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        // Any difference counts, positive or negative; at exactly zero the caption goes back to
        // its plain look.
        if (auto* L = Kind<TNewLabel>(Blad, "LWarningVerschilB_WV"))
            L->SetLabelOpmaak(Pb(F.HuidigePersoon(), 6396) != 0 ? loAttentie : loGeen);
        if (auto* L = Kind<TNewLabel>(Blad, "LBalansOntbreekt")) {
            // The text itself decides: an empty one hides the label, so no separate condition has
            // to be kept in step with it. The caption is set first because the next line reads it
            // back.
            L->SetCaption(BalansOntbreektTekst(F.HuidigePersoon()));
            L->setVisible(!L->Caption().empty());
        }
    };
    return D;
}

TPaginaDef Pagina0950() {
    TPaginaDef D;
    // The investment deductions: the return's column (typed, or taken over from the annual accounts when
    // the take-over answer is "j") and the annual accounts' column.
    struct TInvest {
        const char* Kop;
        Int32 Aangifte, Jaarstukken;
    };
    // Each entry ties a caption to the return's item and the matching item of the annual accounts.
    // The numbers follow no pattern, 6250 with 6225 but 6219 with 6220, so they are listed and not
    // calculated.
    static constexpr std::array<TInvest, 4> Rijen{{{"Kleinschaligheidsinvesteringsaftrek", 6250, 6225},
                                                   {"Kleinschaligheidsinvesteringsaftrek (ant.)", 6251, 6226},
                                                   {"Investeringsaftrek oude jaren", 6219, 6220},
                                                   {"Desinvesteringsbijtelling", 6252, 6238}}};
    // Five empty lines after the two questions keep rows 2 to 6 free for the grid, and "Milieu- en
    // energie-investeringsaftrek" follows at row 7.
    D.Regels = {
        {"LInvestOvernemen", "Overnemen uit investeringen?", "ergInvestOvernemen", TVorm::JaNee, V::Code, 12071,
         "profit step 5: code 12071 (empty becomes \"j\"); migration name JN_investOvernemen", "", "", "", true},
        {"LInvestRapport", "Investeringen afdrukken?", "ergInvestRapport", TVorm::JaNee, V::Code, 12104,
         "profit step 5: code 12104 (set \"j\" when empty and amounts exist); migration name jn_investoprapport", "", "", "",
         true},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        BedragRegel("Milieu", "Milieu- en energie-investeringsaftrek", V::PB, 6229,
                    "profit step 5: P6229; migration name b_MilieuEnergie_uitjs"),
        BedragRegel("InvestAftrek", "Investeringsaftrek", V::PB, 6249,
                    "profit step 5: P6249; migration name b_InvestAftrek"),
        GetalRegel("Research", "Speur- en ontwikkelingswerk", V::PB, 6326,
                   "profit step 5: P6326; migration name b_ResearchAftrek"),
        BedragRegel("TotInvest", "Totaal investeringsregelingen", V::PB, 6253,
                    "profit step 5: P6253; migration name b_TotInvestRD"),
        {"LHirNietTellen", "Investering niet meetellen?", "ergHirNietTellen", TVorm::JaNee, V::Code, 12121,
         "migration name 12121 JN_InvestHirNietTellen"},
        {"LNaasteVerwant", "Investering van naaste verwant?", "ergNaasteVerwant", TVorm::JaNee, V::Code, 12122,
         "migration name 12122 JN_InvestNaasteVerwant"},
        {"LNalatenschap", "Investering uit nalatenschap?", "ergNalatenschap", TVorm::JaNee, V::Code, 12123,
         "migration name 12123 JN_InvestNalatenschap"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        // Starts at row 2, directly under the two questions. A question added above it moves the
        // lines but not the grid, unless this factor changes too.
        TKolomGrid* G = Grid(F, Blad, "kgInvest", KolX - 120, Boven + Hoogte * 2, 2, 4);
        G->ZetKolomReadonly(1, true);
        schermbouw::Koppen(*G, {"Aangifte", "Jaarstukken"});
        RijKoppen(F, *G, "LInvest", Rijen);
    };
    for (Int32 R = 0; R < 4; ++R) {
        const TInvest& X = Rijen[static_cast<std::size_t>(R)];
        const char* Kop = BewaarNaam("LInvest" + std::to_string(R + 1));
        TKoppelRij A =
            Cel("kgInvest", 0, R, V::PB, X.Aangifte, true,
                "profit step 5: P6250, P6251, P6219, P6252 (taken over by the step when code 12071 is \"j\")", "", Kop);
        // Set separately because Cel has no parameter for it. These cells are typed or filled by
        // the calculation, depending on the answer to code 12071.
        A.InEnBerekend = true;
        D.ExtraRijen.push_back(A);
        D.ExtraRijen.push_back(
            Cel("kgInvest", 1, R, V::PB, X.Jaarstukken, false, "profit step 5: P6225, P6226, P6220, P6238", "", Kop));
    }
    // With "j" the return's column is closed to typing, as its figures are then taken over. The
    // binding rows keep their input flag, so another answer opens the column without binding anew.
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        if (auto* G = Kind<TKolomGrid>(Blad, "kgInvest"))
            G->ZetKolomReadonly(0, IsCode(F.HuidigePersoon(), 12071, "j"));
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// The pages by code

const std::map<std::string, TPaginaDef>& Definities() {
    // Built at the first call and not changed afterwards, so pointers and references into the map
    // stay valid while the program runs. A local static also makes the order irrelevant: whoever
    // asks first gets a complete map. A page function not entered here has no effect, and a code
    // used twice would keep only the later page.
    static const std::map<std::string, TPaginaDef> D = [] {
        std::map<std::string, TPaginaDef> M;
        M["0105.00"] = Pagina0105();
        M["0200.00"] = Pagina0200();
        M["0300.00"] = Pagina0300();
        M["0500.00"] = Pagina0500();
        M["0600.00"] = Pagina0600();
        M["0601.00"] = Pagina0601();
        M["0800.00"] = Pagina0800();
        M["0805.00"] = Pagina0805();
        M["0950.00"] = Pagina0950();
        M["0816.50"] = Pagina081650();
        M["0820.00"] = Pagina0820();
        M["0845.00"] = Pagina0845();
        M["0900.00"] = Pagina0900();
        M["0960.00"] = Pagina0960();
        M["0965.00"] = Pagina0965();
        M["0966.00"] = Pagina0966();
        M["0970.00"] = Pagina0970();
        M["0972.00"] = Pagina0972();
        M["0978.00"] = Pagina0978();
        return M;
    }();
    return D;
}

// Runs during static initialization, so the functions called here must not lean on globals that
// another source file may still have to initialize. The binding tables are made once; a page's
// lines cannot be changed afterwards without the table and the controls drifting apart.
const bool TabellenGeregistreerd = [] {
    for (const auto& [Code, Def] : Definities()) RegistreerKoppelTabel(Code, Tabel(Def));
    return true;
}();

// Null for a code that is not among these pages. The four entry functions below test for it and
// then do nothing, so they may be called for any page of the form.
const TPaginaDef* Definitie(const std::string& Code) {
    const auto It = Definities().find(Code);
    return It == Definities().end() ? nullptr : &It->second;
}

}  // namespace

// Makes the controls of one notebook page on the given surface. The code is taken from the
// notebook and not from the current page of the form, so a page can be built without being the one
// on display.
void InkomenBouw(TSubFrmDoos& F, QWidget* Blad) {
    if (!F.awbx || !Blad) return;
    // The page's controls may stand on a surface inside the notebook page: the page is the ancestor that the
    // notebook holds.
    QWidget* Pagina = Blad;
    while (Pagina && Pagina->parentWidget() != F.awbx) Pagina = Pagina->parentWidget();
    // The climb ends without a page when the surface does not hang in this notebook. Otherwise
    // Pagina serves only to find the code; the controls go onto Blad.
    if (!Pagina) return;
    const std::string Code = F.awbx->PaginaNaam(F.awbx->indexOf(Pagina));
    const TPaginaDef* D = Definitie(Code);
    if (!D) return;
    int Y = Boven;
    // The row advances for each line, also for one that made nothing. The extra controls come
    // last, because a hook may look up controls of the lines, as "0601.00" does for its accrual
    // cells.
    for (const TRegel& R : D->Regels) {
        BouwRegel(F, Blad, R, Y, D->BeidePersonen);
        Y += Hoogte;
    }
    if (D->ExtraBouw) D->ExtraBouw(F, Blad);
}

// Binds the current page's controls. It needs the description, the built page and the registered
// table; if one is missing nothing happens, not even the loading of the buffers.
void InkomenKoppel(TSubFrmDoos& F) {
    const std::string Code = F.HuidigeRubriek.Code;
    const TPaginaDef* D = Definitie(Code);
    QWidget* Blad = F.RubriekPagina(Code);
    const TKoppelTabel* T = KoppelTabelVan(Code);
    if (!D || !Blad || !T) return;
    // Before the binding, because loading fills the very variables that the cells are about to be
    // bound to.
    if (D->BijKoppelen) D->BijKoppelen(F, Blad);
    KoppelTabelControls(*Blad, *T, TKoppelContext{F.HuidigePersoon(), F.HuidigeVariant()});
}

// Of these pages only "0601.00" has this hook. The parcel page keeps its buffer in the list
// through BewaarPerceel and gets nothing from this call.
void InkomenBewaar(TSubFrmDoos& F) {
    const TPaginaDef* D = Definitie(F.HuidigeRubriek.Code);
    if (D && D->Bewaar) D->Bewaar(F);
}

void InkomenRegels(TSubFrmDoos& F) {
    const std::string Code = F.HuidigeRubriek.Code;
    const TPaginaDef* D = Definitie(Code);
    // The page may be null here, as it is not tested. The rules cope with that because they reach
    // their controls through Kind, Zichtbaar and Actief, which do nothing without a page; a new
    // rule should use them too and not touch Blad directly.
    if (D && D->Toestand) D->Toestand(F, F.RubriekPagina(Code));
}
