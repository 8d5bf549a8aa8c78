/*
 * Shows the return one rubric at a time: rubrics of page kind 100 share the card box on notebook
 * page 0, while the others have fixed pages described by the rows of RubriekPaginas. A page number
 * is the rubric's place in the code table less one; ToonPagina turns it into HuidigeRubriek, which
 * RegistreerControls, Bereken and ToonToestand then read to bind, recalculate and dress the page.
 * A row names its calculation steps by enum value, and Bereken looks their routines up in the
 * replaceable table of SectieStappen. The owner letter Kenmerk follows from person and variant and
 * must be worked out before the box gets its rubric. Fixed pages get their controls late, so the
 * binding routines allow for controls that do not exist yet.
 */
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosInkomen.h"

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <algorithm>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/ExtFunc.h"
#include "foundation/VarList.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitControlBoom.h"
#include "framework/DoosBase.h"
#include "framework/DoosFrame.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/SchermBouw.h"
#include "mainwindow/SubFrmDoosAftrek.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RekenKaart.h"
#include "sending/VerzendcontroleTeksten.h"

// Remark texts per person, index 0 for the filer and 1 for the partner; OpmerkingVoorCode hands
// them out for rubrics "1471.00" and "0935.00".
std::array<AnsiString, 2> GiftenOpmerking;
PERSOONSRECORD(Persoon, GiftenOpmerking);
std::array<AnsiString, 2> MeewerkloonOpmerking;
PERSOONSRECORD(Persoon, MeewerkloonOpmerking);

// The contents as text, one line per rubric in code table order. VulInhoudslijst clears and
// refills this one list, so the list may be held on to but not a line of it.
rt::StringList& InhoudAangifteLijst() {
    static rt::StringList Lijst;
    return Lijst;
}

// The screen constructed last. The QPointer empties itself when that screen is destroyed, so a
// caller must test it before use.
QPointer<TSubFrmDoos>& ActiefAangifteScherm() {
    static QPointer<TSubFrmDoos> Scherm;
    return Scherm;
}

// The result points into the live screen's own vector: it must not be kept beyond that screen's
// life. None when no screen exists or another screen's name is asked for.
const std::vector<TRubriekStatus>* AangifteRubriekTabel(const AnsiString& Scherm) {
    TSubFrmDoos* S = ActiefAangifteScherm();
    return S && rt::sameText(Scherm, SchermAangifte) ? &S->Rubrieken : nullptr;
}

// Counters run from 1. With a maximum of 10, a value of 0 becomes 1 and 12 becomes 10; the maximum
// itself must be at least 1, as std::clamp requires.
Int32 BegrensTeller(Int32 Waarde, Int32 Maximum) { return std::clamp<Int32>(Waarde, 1, Maximum); }

namespace {

// The remark under the card box keeps this much from the page's visible right edge, and is never made
// narrower than the minimum when it wraps.
constexpr int OpmerkingMarge = 8, MinimaleOpmerkingBreedte = 200;

// Every value other than 1 counts as the filer, also the -1 that Bereken passes for a step without
// a person. That keeps the result usable as an index in the tables of two.
Int32 Persoon(Int32 P) { return P == 1 ? 1 : 0; }

// The value-table item of a variant and entity; none while the calculation has not made the table.
Int32* Waarde(int Variant, int Entiteit, int Item) {
    // Callers must allow for null: Koppel and KoppelGezamenlijk then bind nothing, and
    // RegelsOverzicht leaves its mark unfilled.
    return Waardetabel ? &(*Waardetabel)(Variant, Entiteit, Item) : nullptr;
}

// An envelope struck through in red: this rubric stays out of the electronic return.
QPixmap NietVerzondenBeeld() {
    QPixmap Beeld(16, 16);
    // The contents of a new QPixmap are undefined, so it is cleared before the painter draws on
    // it.
    Beeld.fill(Qt::transparent);
    QPainter P(&Beeld);
    P.setPen(QColor(0x40, 0x40, 0x40));
    P.setBrush(QColor(0xFF, 0xFF, 0xE8));
    P.drawRect(1, 3, 13, 9);
    P.drawLine(1, 3, 8, 8);
    P.drawLine(14, 3, 8, 8);
    // Smoothing goes on only after the envelope is drawn: its outline stays on whole pixels and
    // just the red stroke is smoothed.
    P.setRenderHint(QPainter::Antialiasing);
    P.setPen(QPen(QColor(0xD0, 0x10, 0x10), 2));
    P.drawLine(2, 14, 14, 1);
    return Beeld;
}

// Skipping a missing label or value here lets KoppelOverzicht pass on what Waarde returns without
// testing it.
void Koppel(TCalcLabel* Label, Int32* Variabele) {
    if (Label && Variabele) KoppelCalcLabelGetal(*Label, *Variabele);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The calculation steps

const char* StapNaam(TSectieStap Stap) {
    // A name's place in this array is the step's enum value, so a new step needs its name at the
    // same place as in the enum. One name too few compiles and leaves a null pointer at the end;
    // one too many does not compile.
    static constexpr std::array<const char*, AantalSectieStappen> Namen{
        "BerekenBoxen",
        "HerberekenAangifte",
        "RekenJaarstukkenDoor",
        "BerekenLijfrentepremies",
        "BerekenWinstcorrecties",
        "BerekenKapitaalsvergelijking",
        "BerekenGrondNaarPrive",
        "BerekenVerliesMedegerechtigde",
        "BerekenWinstPersoon",
        "BerekenOudedagsreserve",
        "BerekenEigenWoning",
        "BerekenBijleenregeling",
        "BerekenOnderhoudsverplichtingen",
        "BerekenZorgkosten",
        "BerekenScholingsuitgaven",
        "BerekenItem380Reeks",
        "BerekenBox2",
        "BerekenAanmerkelijkBelangPersoon",
        "BerekenVerliezen",
        "BerekenBox3",
        "BerekenRevisierente",
        "CalcDoosLokaal"};
    return Namen[static_cast<std::size_t>(Stap)];
}

// Each routine is put at its step's enum value, so the order of the lines below is free. A step
// that gets no line keeps an empty routine, which Bereken passes over.
std::array<TStapRoutine, AantalSectieStappen> StandaardSectieStappen() {
    std::array<TStapRoutine, AantalSectieStappen> R;
    const auto Zet = [&R](TSectieStap S, TStapRoutine F) { R[static_cast<std::size_t>(S)] = std::move(F); };
    const auto Geheel = [](TSubFrmDoos&, Int32) { HerberekenAangifte(); };
    Zet(TSectieStap::BerekenBoxen, [](TSubFrmDoos&, Int32) { BerekenBoxen(); });
    Zet(TSectieStap::HerberekenAangifte, Geheel);
    Zet(TSectieStap::RekenJaarstukkenDoor, [](TSubFrmDoos&, Int32) {
        // Without a current enterprise there are no annual accounts to work through, and the step
        // does nothing.
        if (Ondernemingen.HeeftHuidige()) Ondernemingen.HuidigeOnderneming().RekenJaarstukkenDoor();
    });
    Zet(TSectieStap::BerekenLijfrentepremies, [](TSubFrmDoos&, Int32 P) { BerekenLijfrentepremies(Persoon(P)); });
    Zet(TSectieStap::BerekenWinstcorrecties, [](TSubFrmDoos&, Int32 P) { BerekenWinstcorrecties(Persoon(P)); });
    Zet(TSectieStap::BerekenKapitaalsvergelijking,
        [](TSubFrmDoos&, Int32 P) { BerekenKapitaalsvergelijking(Persoon(P)); });
    // No step of the calculation owns these subjects: the whole calculation stands in for them.
    // The parcel shown on its page goes back into the list first and is read again with its results.
    Zet(TSectieStap::BerekenGrondNaarPrive, [](TSubFrmDoos&, Int32 P) {
        // The order matters: calculating before the parcel is stored would work with the list's
        // old values, and loading before the calculation would show the old results.
        BewaarPerceel(P);
        HerberekenAangifte();
        LaadPerceel(P);
    });
    Zet(TSectieStap::BerekenVerliesMedegerechtigde, Geheel);
    Zet(TSectieStap::BerekenVerliezen, Geheel);
    Zet(TSectieStap::BerekenRevisierente, Geheel);
    Zet(TSectieStap::BerekenWinstPersoon, [](TSubFrmDoos&, Int32 P) { BerekenWinstPersoon(Persoon(P)); });
    Zet(TSectieStap::BerekenOudedagsreserve, [](TSubFrmDoos&, Int32 P) { BerekenOudedagsreserve(Persoon(P)); });
    Zet(TSectieStap::BerekenEigenWoning, [](TSubFrmDoos&, Int32) { BerekenEigenWoningReeks(); });
    Zet(TSectieStap::BerekenBijleenregeling, [](TSubFrmDoos&, Int32) { BerekenBijleenregeling(); });
    Zet(TSectieStap::BerekenOnderhoudsverplichtingen, [](TSubFrmDoos&, Int32) { BerekenOnderhoudsverplichtingen(); });
    Zet(TSectieStap::BerekenZorgkosten, [](TSubFrmDoos&, Int32) { BerekenZorgkostenReeks(); });
    Zet(TSectieStap::BerekenScholingsuitgaven, [](TSubFrmDoos&, Int32) { BerekenScholingsuitgaven(); });
    Zet(TSectieStap::BerekenItem380Reeks, [](TSubFrmDoos&, Int32 P) { BerekenItem380Reeks(0, Persoon(P)); });
    Zet(TSectieStap::BerekenBox2, [](TSubFrmDoos&, Int32) { BerekenBox2(); });
    Zet(TSectieStap::BerekenAanmerkelijkBelangPersoon,
        [](TSubFrmDoos&, Int32 P) { BerekenAanmerkelijkBelangPersoon(Persoon(P)); });
    Zet(TSectieStap::BerekenBox3, [](TSubFrmDoos&, Int32) { BerekenBox3(); });
    Zet(TSectieStap::CalcDoosLokaal, [](TSubFrmDoos& S, Int32) {
        // The lambda captures nothing: it reads the global HuidigeCode when the box calls it, so
        // the calculation kind is that of the code current at that moment, not at registration.
        if (S.Doos) S.Doos->CalcDoosLokaal([] { RekenKaartDoor(HuidigeCode.Rekensoort); });
    });
    return R;
}

// The table is made at the first call and handed out by reference, so a caller can replace a
// single step. Assigning StandaardSectieStappen() to it puts the program's own routines back.
std::array<TStapRoutine, AantalSectieStappen>& SectieStappen() {
    static std::array<TStapRoutine, AantalSectieStappen> Stappen = StandaardSectieStappen();
    return Stappen;
}

// ---------------------------------------------------------------------------------------------------
// The fixed pages

namespace {

using S = TSectieStap;
constexpr TStapPersoon Huidig = TStapPersoon::Huidig;

// Declared ahead because the page table below takes their addresses, while their definitions stand
// with their pages at the end.
void BouwOverzicht(TSubFrmDoos& F, QWidget* Pagina);
void KoppelOverzicht(TSubFrmDoos& F);
void RegelsOverzicht(TSubFrmDoos& F);
void BouwGezamenlijk(TSubFrmDoos& F, QWidget* Pagina);
void KoppelGezamenlijk(TSubFrmDoos& F);

// One row per fixed page: rubric code, page kind, title, the steps in the order they run, and then
// the routines Bouw, Koppel, Regels and Bewaar. A routine left out is empty, and each caller tests
// for that. RubriekPaginas passes the rows to VulAftrekPaginas before anyone else sees them.
std::vector<TRubriekPagina> MaakRubriekPaginas() {
    const std::vector<TStapAanroep> Boxen{{S::BerekenBoxen}};
    const std::vector<TStapAanroep> Winst{{S::BerekenWinstcorrecties, Huidig}};
    // "0800.00" and "0900.00" work the corrections for the filer and then the partner, whoever is
    // on the screen; the pages with Winst work them for the person shown only.
    const std::vector<TStapAanroep> WinstBeide{{S::BerekenWinstcorrecties, TStapPersoon::Aangever},
                                               {S::BerekenWinstcorrecties, TStapPersoon::Partner}};
    const std::vector<TStapAanroep> Studie{{S::BerekenScholingsuitgaven}, {S::BerekenItem380Reeks, Huidig}};
    const std::vector<TStapAanroep> Verliezen{{S::BerekenBoxen}, {S::BerekenVerliezen}};
    return {
        {"0100.00", 102, "Overzicht inkomen", Boxen, BouwOverzicht, KoppelOverzicht, RegelsOverzicht},
        {"0105.00", 121, "Arbeidsinkomen", Boxen, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0200.00", 101, "Reisaftrek openbaar vervoer", Boxen, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0300.00", 132, "Overzicht overige persoonlijke inkomsten", Boxen, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0500.00", 111, "Overige inkomsten", {}, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0600.00", 114, "Premies voor inkomensvoorzieningen", {{S::BerekenLijfrentepremies, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0601.00", 109, "Ruimte-berekening lijfrenten", {{S::BerekenLijfrentepremies, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels, InkomenBewaar},
        {"0800.00", 122, "Winst uit onderneming - overzicht", WinstBeide, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0805.00", 127, "Kapitaalsvergelijking",
         {{S::RekenJaarstukkenDoor}, {S::BerekenKapitaalsvergelijking, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0816.50", 120, "Onttrekking door overbrenging grond naar priv\xE9 (o.a. bij staking)",
         {{S::BerekenGrondNaarPrive, Huidig}}, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0820.00", 118, "Priv\xE9-voordeel auto/bijtelling woning ondernemer", Winst,
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0845.00", 128, "Maximale verliesverrekening medegerechtigde", {{S::BerekenVerliesMedegerechtigde, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0900.00", 133, "Correcties op de winst uit onderneming", WinstBeide,
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0950.00", 108, "Investeringsregelingen", {{S::BerekenWinstPersoon, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0960.00", 124, "Wijzigingen toelaatbare reserves", Winst, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0965.00", 106, "Toename oudedagsreserve", {{S::BerekenOudedagsreserve, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0966.00", 107, "Afnames en stand oudedagsreserve", {{S::BerekenOudedagsreserve, Huidig}},
         InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0970.00", 105, "Ondernemersaftrek, MKB-winstvrijstelling", Winst, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0972.00", 144, "Stakingswinst", Winst, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"0978.00", 134, "Bijzonderheden winst", {}, InkomenBouw, InkomenKoppel, InkomenRegels},
        {"1000.00", 115, "Gemeenschappelijke posten - overzicht", Boxen, BouwGezamenlijk, KoppelGezamenlijk, {}},
        {"1100.00", 110, "Eigen woning - overzicht", {{S::BerekenEigenWoning}}, {}, {}, {}},
        {"1180.00", 146, "Aftrekbare rente eigenwoningschuld bij anderen dan administratieplichtigen",
         {{S::BerekenEigenWoning}}, {}, {}, {}},
        {"1200.00", 131, "Bijleenregeling, onderhoud en verbouwen", {{S::BerekenBijleenregeling}}, {}, {}, {}},
        {"1400.00", 125, "Alimentatie en andere onderhoudsverplichtingen", {{S::BerekenOnderhoudsverplichtingen}}, {},
         {}, {}},
        {"1430.00", 103, "Specifieke zorgkosten", {{S::BerekenZorgkosten}}, {}, {}, {}},
        {"1440.00", 142, "Studiekosten en overige scholingsuitgaven", Studie, {}, {}, {}},
        {"1440.40", 143, "Prestatiebeurs die definitief niet wordt omgezet in een gift ", Studie, {}, {}, {}},
        {"1448.00", 136, "Giften", {}, {}, {}, {}},
        {"2000.00", 119, "Box 2: Inkomen uit aanmerkelijk belang", {{S::BerekenBox2}}, {}, {}, {}},
        {"2010.00", 147, "Aandelen aanmerkelijk belang", {{S::BerekenAanmerkelijkBelangPersoon, Huidig}}, {}, {}, {}},
        {"2040.00", 104, "In box 2 te verrekenen verliezen", Verliezen, {}, {}, {}},
        {"3000.00", 112, "Box 3: Bezittingen en schulden", {{S::BerekenBox3}}, {}, {}, {}},
        {"3800.00", 116, "Bijzondere situaties ", {{S::HerberekenAangifte}}, {}, {}, {}},
        {"3850.00", 141, "In box 1 te verrekenen verliezen", Verliezen, {}, {}, {}},
        {"3860.00", 138, "Revisierente", {{S::BerekenRevisierente}}, {}, {}, {}},
        {"4000.00", 117, "Premieplicht", {{S::HerberekenAangifte}}, {}, {}, {}},
        {"4100.00", 126, "Aftrek elders belast", Boxen, {}, {}, {}},
        {"4170.00", 140, "Compensatieregeling Belgie", Boxen, {}, {}, {}},
        {"4180.00", 145, "Verdrag Duitsland en compensatieregeling", Boxen, {}, {}, {}},
        {"4500.00", 139, "Buitenlandse specialiteiten", Boxen, {}, {}, {}},
        {"5000.00", 135, "Overzicht voorlopige aanslagen", {}, {}, {}, {}},
        {"8000.00", 137, "Vermogensvergelijking - overzicht ingevoerde gegevens", {}, {}, {}, {}},
    };
}

}  // namespace

// Built and completed inside the initialiser, so no caller meets a half-filled table. The page
// builders set in the constructor keep references to these rows: adding or removing rows after a
// screen exists could move them and leave those references dangling.
std::vector<TRubriekPagina>& RubriekPaginas() {
    static std::vector<TRubriekPagina> Paginas = [] {
        std::vector<TRubriekPagina> P = MaakRubriekPaginas();
        VulAftrekPaginas(P);
        return P;
    }();
    return Paginas;
}

// Page kinds are expected to be unique, as the first match wins. Null means a kind without a row;
// RegistreerControls and Bereken then only write a debug message.
const TRubriekPagina* RubriekPaginaVanSoort(Int32 Soort) {
    for (const TRubriekPagina& P : RubriekPaginas())
        if (P.Soort == Soort) return &P;
    return nullptr;
}

// The remark that follows from the rubric alone, or from rubric and person. An empty result means
// no remark. "1110.00" and "0820.10" are missing here because theirs depend on the owner letter,
// which ZetOpmerking supplies.
AnsiString OpmerkingVoorCode(const AnsiString& Code, Int32 P) {
    static const std::array<const char*, 14> Landcodes{"4110.00", "4110.05", "4110.10", "4110.20", "4110.30",
                                                       "4120.00", "4130.00", "4530.00", "4530.10", "4131.00",
                                                       "0992.00", "0994.00", "0996.00", "0998.00"};
    if (Code == "2010.00") return "Vul de naam en het aantal aandelen in";
    if (std::find(Landcodes.begin(), Landcodes.end(), Code) != Landcodes.end())
        return "Druk in het veld \"Land\" op Ctrl+L";
    if (Code == "1471.00") return GiftenOpmerking[static_cast<std::size_t>(Persoon(P))];
    if (Code == "0935.00") return MeewerkloonOpmerking[static_cast<std::size_t>(Persoon(P))];
    // The tonnage scheme replaces the profit of an enterprise's ships: the card needs the person's annual accounts,
    // and says so as the check before sending does until they are linked.
    if (Code == "0941.00" && PersoonsItem(Persoon(P), 6708) == 0) return VcGeenJaarstuk;
    return {};
}

namespace {

// Whether a card in use of the rubric and the owner letter has a value in amount 1 and leaves the text
// that Veld picks empty: the cards whose remark asks for that text.
bool KaartZonder(const char* Code, const AnsiString& Letter, AnsiString TKaart::*Veld) {
    // Cards count from 1 and the vector from 0. With KaartVulteller at 4 the last card is 3, at
    // index 2; with KaartVulteller at 1 the loop does not run. The vector's size limits a counter
    // that runs past it.
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        const TKaart& K = Pos.Kaart;
        // The trim makes a text of only spaces count as empty. A card whose amount 1 is still zero
        // asks for nothing yet.
        if (Pos.Status != KaartVrij && K.KaartCode == Code && K.Persoonsletter == Letter && K.Bedrag[1] != 0 &&
            rt::trim(K.*Veld).empty())
            return true;
    }
    return false;
}

}  // namespace

// VeldA is the text tested, and one card of this owner letter without it is enough for the remark.
// Cards of the other person or of another variant have another letter and do not count.
AnsiString EigenWoningOpmerking(const AnsiString& Letter) {
    if (!KaartZonder("1110.00", Letter, &TKaart::VeldA)) return {};
    return "Vul de periode in: zonder periode geen forfait (Ctrl+J geeft u direct 01/01-31/12)";
}

// Works as EigenWoningOpmerking does, but on the cards of "0820.10" and their Codeteken. The
// remark goes away once each card with an amount has that text filled in.
AnsiString AutoOpmerking(const AnsiString& Letter) {
    if (!KaartZonder("0820.10", Letter, &TKaart::Codeteken)) return {};
    // \xF3 is the accented o in Cp1252. The r after it is no hexadecimal digit, so the escape ends
    // there; before a letter from a to f the literal would have to be split.
    return "Klasse toelating leeg: tarief van v\xF3\xF3r 2016 (25%). Voor 22%: 7 = 2020, 6 = 2019, 4 = 2017/2018; "
           "25%: 3 = 2016, 2 bij periode in 2019; 35%: 5 = ouder dan 15 jaar";
}

// ---------------------------------------------------------------------------------------------------
// The screen

TSubFrmDoos::TSubFrmDoos(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName("Aangifte");
    resize(760, 560);
    awbx = VullendNotebook("awbx");
    // The title and the tab strips stand over the pages' top and stay there: the pages scroll below them.
    awbx->MetVasteBand();
    awbx->ZetVasteBand(TitelBand);

    // The card box is as wide as its rubric's columns: a page narrower than that scrolls.
    DoosPagina = awbx->VoegScrollPaginaToe("Doos");
    // The card box's page has to be the first one added: ToonPagina shows it as index 0, and
    // RubriekPagina starts looking for fixed pages at index 1.
    const TDoosDelen Delen = BouwDoosDelen(DoosPagina);
    LTitel = Delen.Titel;
    Ltoelichting = Delen.Toelichting;
    LConversieWaarschuwing = Delen.ConversieWaarschuwing;
    eeInfoTekst = Delen.Info;
    Doos = Delen.Doos;
    Lhelpcontext = schermbouw::Label(this, DoosPagina, "Lhelpcontext", "Helpcontext", loNormaal, 600, 4);
    Lhelpcontext->hide();
    imNietVerzonden = vq::create<QLabel>(this, DoosPagina);
    imNietVerzonden->setObjectName("imNietVerzonden");
    imNietVerzonden->setToolTip(vq::qs("Niet in elektronische aangifte"));
    imNietVerzonden->setGeometry(700, 4, 16, 16);
    imNietVerzonden->setPixmap(NietVerzondenBeeld());
    imNietVerzonden->hide();
    // The remark starts as a child of the box, but PlaatsOpmerking may give it another parent, so
    // code must not count on the box being its parent.
    LOpmerking = schermbouw::Label(this, Doos, "LOpmerking", "Opmerking", loAttentie, 0, 0);
    LOpmerking->hide();
    // The viewport's resize events come in through eventFilter, which wraps the remark anew.
    // DoosVenster finds the viewport by way of DoosPagina, so that page has to exist by now.
    if (QWidget* Venster = DoosVenster()) Venster->installEventFilter(this);
    awbx->VolgMaat(Doos);

    // The fixed pages scroll when they are taller than the panel; each gets its controls when first shown.
    for (const TRubriekPagina& P : RubriekPaginas()) {
        // The page is named after its rubric code; ToonPagina and RubriekPagina find it by that
        // name.
        QWidget* Vlak = awbx->VoegScrollPaginaToe(P.Code);
        // P is a reference to a row of the static table, so the captured reference stays good
        // after the loop has ended. Vlak is captured by value because it ends with each pass.
        awbx->ZetPaginaBouwer(awbx->PaginaAantal() - 1, [this, &P, Vlak] {
            schermbouw::Label(this, awbx->PaginaVan(Vlak), "LPaginaTitel", P.Titel, loKleineKop, 8, 4)->raise();
            if (P.Bouw) P.Bouw(*this, Vlak);
        });
    }
    awbx->PasVlakkenAan();
    // Both vectors are indexed by rubric number less one and have a place for every code table
    // slot, also for slots without a rubric.
    Rubrieken.assign(CodeTabelSlots, TRubriekStatus{});
    HeeftKaarten.assign(CodeTabelSlots, {false, false});
    // -1 stands for not found. VulPaginaLijst puts in the real page numbers; until then
    // IsOverzichtPagina says no for each page.
    OverzichtIndex.fill(-1);
    // The main form reads the statuses of this screen's rubrics for the contents (a hook set by other work
    // stays: it answers for the screens).
    ActiefAangifteScherm() = this;
    auto& Hook = ZelHoofdFormHooks().RubriekTabel;
    if (!Hook) Hook = AangifteRubriekTabel;
}

// The RubriekTabel hook may outlive the screen. AangifteRubriekTabel then finds the QPointer empty
// and answers with none.
TSubFrmDoos::~TSubFrmDoos() = default;

// Walks up from the box page to the scroll area around it. The viewport is what the user sees of
// the page, so its width, not the page's, limits the remark. Null when no scroll area is found.
QWidget* TSubFrmDoos::DoosVenster() const {
    for (QWidget* W = DoosPagina; W; W = W->parentWidget())
        if (auto* S = qobject_cast<QScrollArea*>(W)) return S->viewport();
    return nullptr;
}

QWidget* TSubFrmDoos::RubriekPagina(const AnsiString& Code) const {
    if (!awbx) return nullptr;
    // Starts at 1 because index 0 is the card box. A code without a page gives null, as does a
    // screen without a notebook.
    for (Int32 I = 1; I < awbx->PaginaAantal(); ++I)
        if (awbx->PaginaNaam(I) == Code) return awbx->ZorgVoorPagina(I);
    return nullptr;
}

// The test on HuidigePagina is needed because OverzichtIndex holds -1 for a code that was not
// found: a current page of -1 would otherwise match it.
bool TSubFrmDoos::IsOverzichtPagina() const {
    return std::find(OverzichtIndex.begin(), OverzichtIndex.end(), HuidigePagina) != OverzichtIndex.end() &&
           HuidigePagina >= 0;
}

// ---- owner letter and statuses

void TSubFrmDoos::BepaalKenmerk() {
    // The filer gets A, B or C for variants 0, 2 and 4, the partner E, F or G: the partner in
    // variant 2 has F. VoorActieveKaarten reads the same letters back into persons, so the two
    // must change together. Another variant raises an error rather than leaving the previous
    // letter in force.
    const Int32 P = HuidigePersoon();
    switch (HuidigeVariant()) {
        case 0: Kenmerk = P == 0 ? "A" : "E"; break;
        case 2: Kenmerk = P == 0 ? "B" : "F"; break;
        case 4: Kenmerk = P == 0 ? "C" : "G"; break;
        default: throw EVitFouten("Foutieve BoB in BepaalKenmerk");
    }
}

bool TSubFrmDoos::RubriekHeeftBedragen(Int32 Rubriek, Int32 P) const {
    ZorgVoorCodeTabel();
    // The code table is used from index 1 and a slot may be empty, so both the number and the slot
    // are tested before the definition is read.
    if (Rubriek < 1 || Rubriek > CodeAantal || !CodeTabel[static_cast<std::size_t>(Rubriek)]) return false;
    const TCode& C = *CodeTabel[static_cast<std::size_t>(Rubriek)];
    const Int32 Pers = Persoon(P);
    // For a person with IsBuitenlands set, a rubric that has variants is looked up in totals table
    // 6 (filer) or 7 (partner). In other cases the table is the person's own number, 0 or 1.
    const Int32 Tabel = !C.Kenmerken.empty() && IsBuitenlands[static_cast<std::size_t>(Pers)] ? 6 + Pers : Pers;
    for (std::size_t I = 1; I <= 3; ++I) {
        const Int32 Item = C.Items[I];
        // Only item numbers 1000 to 1800 are read from the totals, the same range that
        // KoppelDoosCalcLbl binds. A rubric with none in that range counts as having no amounts.
        if (Item < 1000 || Item > 1800) continue;
        if (TotaalItem(Tabel, Item) != 0) return true;
    }
    return false;
}

namespace {

// The first rubric (1-based) with the card's code whose owner letter is allowed; 0 for none.
Int32 RubriekVanKaart(const TKaart& K) {
    if (!RubriekToegestaan(K.Persoonsletter)) return 0;
    for (Int32 R = 1; R <= CodeAantal; ++R)
        if (CodeTabel[static_cast<std::size_t>(R)] && CodeTabel[static_cast<std::size_t>(R)]->Code == K.KaartCode)
            return R;
    return 0;
}

// For every active card: the rubric it marks and for whom (0 filer, 1 partner).
template <class F>
void VoorActieveKaarten(F&& Doe) {
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        // Stricter than KaartZonder, which takes each status but KaartVrij: here the card must be
        // KaartInGebruik, and one with the conversion mark is passed over. A converted card thus
        // gives its rubric no mark.
        if (Pos.Status != KaartInGebruik || Pos.Kaart.Conversiemerk != "*") continue;
        const AnsiString& L = Pos.Kaart.Persoonsletter;
        // A, B and C belong to the filer, E, F and G to the partner, as BepaalKenmerk hands them
        // out. A card with another letter belongs to nobody here and is skipped.
        const Int32 Wie = (L == "A" || L == "B" || L == "C") ? 0 : (L == "E" || L == "F" || L == "G") ? 1 : -1;
        if (Wie < 0) continue;
        // Rubric 0 means none was found, so Doe gets numbers from 1 and its callers can index with
        // R - 1.
        if (const Int32 R = RubriekVanKaart(Pos.Kaart)) Doe(R, Wie);
    }
}

}  // namespace

void TSubFrmDoos::BepaalRubriekStatus() {
    ZorgVoorCodeTabel();
    // Without a fiscal partnership only the filer's amounts are looked at; the pass over the cards
    // below does not depend on it.
    const Int32 Personen = FiscaalPartnerschap != 0 ? 2 : 1;
    const Int32 Aantal = std::min<Int32>(CodeAantal, CodeTabelSlots);
    for (Int32 P = 0; P < Personen; ++P)
        for (Int32 R = 1; R <= Aantal; ++R) {
            TRubriekStatus& S = Rubrieken[static_cast<std::size_t>(R - 1)];
            (P == 0 ? S.StatusAangever : S.StatusPartner) = RubriekHeeftBedragen(R, P) ? 5 : 0;
        }
    // Has to come after the loop, which writes 5 for amounts or 0 for none. A card in use
    // overrides either with 6, so a rubric with both cards and amounts ends at 6.
    VoorActieveKaarten([this](Int32 R, Int32 Wie) {
        TRubriekStatus& S = Rubrieken[static_cast<std::size_t>(R - 1)];
        (Wie == 0 ? S.StatusAangever : S.StatusPartner) = 6;
    });
}

void TSubFrmDoos::VulInhoudslijst() {
    ZorgVoorCodeTabel();
    const Int32 Aantal = std::min<Int32>(CodeAantal, CodeTabelSlots);
    for (auto& K : HeeftKaarten) K = {false, false};
    // Filled before the lines are made, since each line asks for both persons whether there is a
    // card. The flags of an earlier call were cleared just above.
    VoorActieveKaarten([this](Int32 R, Int32 Wie) { HeeftKaarten[static_cast<std::size_t>(R - 1)][Wie] = true; });
    rt::StringList& Lijst = InhoudAangifteLijst();
    Lijst.clear();
    for (Int32 R = 1; R <= Aantal; ++R) {
        const TCode& C = *CodeTabel[static_cast<std::size_t>(R)];
        // The five leading spaces leave room for the marks: Regel[1] is the filer's and Regel[3]
        // the partner's. A rubric with a filer's card and only amounts for the partner starts with
        // " c * ".
        AnsiString Regel = "     " + C.ToonCode + "  " + C.Titel;
        for (Int32 P = 0; P < 2; ++P) {
            char Teken = ' ';
            // A card goes before amounts: the star shows only for a person without an active card
            // on the rubric.
            if (HeeftKaarten[static_cast<std::size_t>(R - 1)][P]) Teken = 'c';
            else if (RubriekHeeftBedragen(R, P)) Teken = '*';
            Regel[static_cast<std::size_t>(1 + 2 * P)] = Teken;
        }
        Lijst.add(Regel);
    }
}

// ---- the screen protocol

void TSubFrmDoos::VulPaginaLijst() {
    ZorgVoorCodeTabel();
    Paginas.clear();
    // Rubric R becomes page R - 1. ToonPagina and BouwToc count on the same shift, so no rubric
    // may be left out of this list.
    for (Int32 R = 1; R <= std::min<Int32>(CodeAantal, CodeTabelSlots); ++R)
        Paginas.add(CodeTabel[static_cast<std::size_t>(R)]->ToonCode);
    for (std::size_t I = 0; I < OverzichtCodes.size(); ++I) OverzichtIndex[I] = Paginas.indexOf(OverzichtCodes[I]);
}

void TSubFrmDoos::ToonPagina() {
    ZorgVoorCodeTabel();
    // Page 0 is rubric 1. For a page outside the table HuidigeRubriek is reset by InitCode, so
    // that nothing of the previous rubric lingers. This is done before the notebook is tested, as
    // other methods read the rubric without it.
    if (HuidigePagina >= 0 && HuidigePagina < std::min<Int32>(CodeAantal, CodeTabelSlots))
        HuidigeRubriek = *CodeTabel[static_cast<std::size_t>(HuidigePagina + 1)];
    else
        InitCode(HuidigeRubriek);
    if (!awbx) return;
    // Kind 100 is drawn by the shared card box at index 0; other kinds are found by the code their
    // page was named after.
    if (HuidigeRubriek.Paginasoort == 100) awbx->setCurrentIndex(0);
    else awbx->ZetActievePagina(HuidigeRubriek.Code);
}

void TSubFrmDoos::InitSubForm(QWidget* Host) {
    TZelSubForm::InitSubForm(Host);
    // Looks the rubrics up in the main form's contents, so it follows the base class's own set-up
    // of the screen on its host.
    ZoekTocNummers();
}

void TSubFrmDoos::ZoekTocNummers() {
    ZorgVoorCodeTabel();
    // Starting afresh also drops the statuses that BepaalRubriekStatus had set; they have to be
    // worked out again after this.
    Rubrieken.assign(CodeTabelSlots, TRubriekStatus{});
    TVitHoofdForm* H = HoofdForm();
    for (Int32 R = 1; R <= CodeTabelSlots; ++R) {
        TRubriekStatus& S = Rubrieken[static_cast<std::size_t>(R - 1)];
        // -1 stays for slots without a rubric and for rubrics whose text the contents do not hold.
        // The match is on the text of CodeOmschrijving, so the entry must carry exactly what that
        // gives.
        S.TocNummer = -1;
        if (R > CodeAantal || !CodeTabel[static_cast<std::size_t>(R)]) continue;
        const AnsiString Tekst = CodeOmschrijving(*CodeTabel[static_cast<std::size_t>(R)]);
        Int32 Index = -1;
        if (H && H->ZoekTocRecOpTekst(Tekst, Index)) S.TocNummer = Index;
        // A rubric without an entry raises no entry at all (not the first one).
        else DebugMelding("niet gevonden : Tocnr bij " + Tekst);
    }
}

void TSubFrmDoos::BouwToc() {
    ZorgVoorCodeTabel();
    TocLijst.Clear();
    // The first entry is the screen itself, at level 1 and with page -1, as it has no page of its
    // own. The rubrics follow with page R - 1, the numbering of VulPaginaLijst.
    TTocRec Scherm;
    Scherm.Naam = GeefNaam();
    Scherm.Niveau = 1;
    Scherm.Pagina = -1;
    TocLijst.VoegToe(Scherm);
    for (Int32 R = 1; R <= std::min<Int32>(CodeAantal, CodeTabelSlots); ++R) {
        TTocRec Rec;
        CodeNaarTocRec(*CodeTabel[static_cast<std::size_t>(R)], R - 1, Rec);
        TocLijst.VoegToe(Rec);
    }
}

void TSubFrmDoos::StartSubForm(Int32 Pagina) {
    if (auto* Knop = findChild<QPushButton*>("sbAutoFill")) {
        Knop->hide();
        Knop->setEnabled(false);
    }
    // The box works on the return's own card table and asks GeefCode for a rubric's definition
    // when it needs one. Cards and labels are linked before the base class starts the requested
    // page.
    Doos->KoppelGegevens(Kaartenbak, KaartVulteller, [](const AnsiString& Code, TCode& Definitie) {
        GeefCode(Code, Definitie);
    });
    Doos->KoppelLabels(LTitel, nullptr, eeInfoTekst, Ltoelichting);
    // The boxes are worked before VulInhoudslijst reads the totals for its marks. Without the
    // value table this is skipped and the list is made from what is there.
    if (Waardetabel) BerekenBoxen();
    VulInhoudslijst();
    TZelSubForm::StartSubForm(Pagina);
}

void TSubFrmDoos::RegistreerControls() {
    TZelSubForm::RegistreerControls();
    // The letter must be right before ZetCode, which is given the rubric and the owner together;
    // an old letter would give the box the other person's or variant's owner.
    BepaalKenmerk();
    Doos->ZetCode(HuidigeRubriek, Kenmerk);
    // The card frame stands beside the box and sizes itself to its fields: the scrolled page follows it too.
    if (QWidget* Kaarten = Doos->KaartView(); Kaarten && awbx) {
        awbx->VolgMaat(Kaarten);
        awbx->PasVlakkenAan();
    }
    LConversieWaarschuwing->setVisible(Doos->Conversie());
    // A card rubric is complete once the box has its code; the counters and the binding below are
    // for the fixed pages.
    if (HuidigeRubriek.Paginasoort == 100) return;
    // A counter read from a file may lie outside its range: no page binds a record that does not exist.
    for (std::size_t Pers = 0; Pers < 2; ++Pers) {
        HuidigeLening[Pers] = BegrensTeller(HuidigeLening[Pers], LeningenPerPersoon);
        HuidigAB[Pers] = BegrensTeller(HuidigAB[Pers], ABPerPersoon);
        HuidigPerceel[Pers] = BegrensTeller(HuidigPerceel[Pers], PercelenPerPersoon);
    }
    const TRubriekPagina* P = RubriekPaginaVanSoort(HuidigeRubriek.Paginasoort);
    // A page without a row or without a Koppel routine stays unbound, with only a debug message to
    // tell.
    if (!P || !P->Koppel) {
        DebugMelding("Koppeling verre functie niet geimplementeerd!");
        return;
    }
    P->Koppel(*this);
}

// For a fixed page the order is: store the page, run its steps, recalculate the whole return,
// store again. The box's own calculation closes the round for both sorts of page.
void TSubFrmDoos::Bereken() {
    auto& Stappen = SectieStappen();
    // An empty routine is passed over, so a step taken out of the table does no harm to the
    // others.
    const auto Voer = [this, &Stappen](TSectieStap Stap, Int32 P) {
        if (const TStapRoutine& F = Stappen[static_cast<std::size_t>(Stap)]) F(*this, P);
    };
    if (HuidigeRubriek.Paginasoort != 100) {
        const TRubriekPagina* P = RubriekPaginaVanSoort(HuidigeRubriek.Paginasoort);
        // The page's values are stored first, or the steps would work with what was there before
        // the user's last change.
        if (P && P->Bewaar) P->Bewaar(*this);
        if (!P) DebugMelding("Calculatie verre functie niet geimplementeerd!");
        // Before the calculation made its tables there is nothing to recalculate.
        else if (Waardetabel) {
            for (const TStapAanroep& A : P->Stappen) {
                // The row says whose step it is: Huidig is looked up now, at each calculation,
                // while Aangever and Partner are fixed at 0 and 1. A step without a person gets
                // -1, which Persoon later reads as the filer.
                const Int32 Wie = A.Persoon == TStapPersoon::Huidig     ? HuidigePersoon()
                                  : A.Persoon == TStapPersoon::Aangever ? 0
                                  : A.Persoon == TStapPersoon::Partner  ? 1
                                                                        : -1;
                Voer(A.Stap, Wie);
            }
            // A page's own steps work its section only, while its captions show figures that other steps derive
            // from its answers (the deductions the hours criterion opens on "0970.00" are worked by the profit
            // steps of the whole calculation). The whole recalculation follows, so that the page shows what
            // every other page and screen shows, as the Persoon and Aanslagen screens do after each change.
            HerberekenScherm();
        }
        // Stored a second time once the steps have run. This also happens when the value table
        // does not exist yet and nothing was calculated.
        if (P && P->Bewaar) P->Bewaar(*this);
    }
    Voer(TSectieStap::CalcDoosLokaal, -1);
}

void TSubFrmDoos::HerberekenScherm() { RekenAllesDoor(); }

void TSubFrmDoos::WisGegevens() {
    if (Doos) Doos->Lijst().clear();
}

void TSubFrmDoos::NaUpdateControls() {
    if (HuidigeRubriek.Paginasoort == 100 && Doos) FocusDoel = Doos;
    // Bound grids and rules may have changed the size of the page's fields.
    else if (awbx) awbx->PasVlakkenAan();
}

void TSubFrmDoos::ZetHelpOnderwerp() { HelpOnderwerp = HuidigeRubriek.HelpOnderwerp; }

void TSubFrmDoos::ZetInfoOnderwerp() { InfoOnderwerp = SpatieNaarUnderscore(HuidigeRubriek.InfoOnderwerp); }

void TSubFrmDoos::ToonToestand() {
    TZelSubForm::ToonToestand();
    // The person tabs need a fiscal partnership and a PartnerSituatie above 0, and stay away on
    // the overview pages, which IsOverzichtPagina recognises by page number.
    ToonPersoonTabs(!IsOverzichtPagina() && FiscaalPartnerschap != 0 && PartnerSituatie > 0);
    ToonVariantTabs(HuidigeRubriek.Kenmerken.empty() ? std::nullopt
                                                     : std::optional<AnsiString>(HuidigeRubriek.Kenmerken));
    // A page scrolls below the tab strips when they show, below its title otherwise.
    if (awbx) PlaatsVasteBand(*awbx);
    if (HuidigeRubriek.Paginasoort != 100)
        if (const TRubriekPagina* P = RubriekPaginaVanSoort(HuidigeRubriek.Paginasoort); P && P->Regels)
            P->Regels(*this);
    // Comes last because placing the remark measures the box and the visible part of the page,
    // which the steps above may still change.
    ZetOpmerking();
}

void TSubFrmDoos::ZetOpmerking() {
    if (!LOpmerking) return;
    LOpmerking->SetCaption("");
    AnsiString Tekst = OpmerkingVoorCode(HuidigeRubriek.Code, HuidigePersoon());
    // These two texts depend on the owner letter and replace what OpmerkingVoorCode gave: a
    // missing period on a card with letter A is reported under A and not under E.
    if (HuidigeRubriek.Code == "1110.00") Tekst = EigenWoningOpmerking(Kenmerk);
    if (HuidigeRubriek.Code == "0820.10") Tekst = AutoOpmerking(Kenmerk);
    LOpmerking->SetCaption(Tekst);
    // An empty text hides the label, so a rubric without a remark shows nothing left over from the
    // previous one.
    LOpmerking->setVisible(!LOpmerking->Caption().empty());
    // isVisibleTo tells whether the remark would show once the box does, so it gets its place even
    // while the box is still hidden.
    if (LOpmerking->isVisibleTo(Doos)) PlaatsOpmerking();
}

void TSubFrmDoos::PlaatsOpmerking() {
    // The card frame stands beside the box, not in it: the remark under it goes beside the box too, where the
    // box would clip it; under the list grid it is the box's own again.
    const auto Ouder = [this](QWidget* Nieuw) {
        // With the right parent already in place nothing is done, which spares the hiding and
        // showing at each resize.
        if (!Nieuw || LOpmerking->parentWidget() == Nieuw) return;
        // Qt hides a widget when it gets a new parent, hence the show() that follows.
        LOpmerking->setParent(Nieuw);
        LOpmerking->show();
    };
    if (HuidigeRubriek.DoosSoort == 3 && Doos->KaartViewGetoond() && Doos->KaartView()) {
        const QWidget* Kaarten = Doos->KaartView();
        Ouder(Kaarten->parentWidget());
        // Placed in the coordinates of the frame's parent, one pixel below the frame. The raise
        // keeps neighbours made later from covering it.
        LOpmerking->move(Kaarten->x(), Kaarten->y() + Kaarten->height() + 1);
        LOpmerking->raise();
    } else {
        Ouder(Doos);
        TVitHoofdForm* H = HoofdForm();
        const Int32 Regel = H ? QFontMetrics(H->font()).height() : QFontMetrics(font()).height();
        // Three text lines below the grid, measured in the main form's font when there is one and
        // in the screen's own otherwise. A box without a grid leaves the remark where it was.
        if (Doos->Grid) LOpmerking->move(Doos->Grid->x(), Doos->Grid->y() + Doos->Grid->height() + 3 * Regel);
    }
    // A remark longer than the page shows is wide goes on over more lines instead of past the page's edge.
    LOpmerking->setWordWrap(false);
    // Back to one line at its natural size first, since the width measured below has to be that of
    // the unwrapped text. Otherwise a remark once wrapped would stay narrow after the page has
    // become wider.
    LOpmerking->SetAutoSize(true);
    const QWidget* Venster = DoosVenster();
    if (Venster) {
        // The viewport's right edge is taken by way of screen coordinates into those of the
        // remark's parent. That parent differs between the two branches above, and the page may be
        // scrolled sideways, so a plain subtraction of positions would not do.
        const int Rechts =
            LOpmerking->parentWidget()->mapFromGlobal(Venster->mapToGlobal(QPoint(Venster->width(), 0))).x();
        // With the right edge at 700 and the remark at 100 there is room for 700 - 100 - 8 = 592.
        // With the edge at 250 that would be 142, and the minimum of 200 applies, even if the
        // remark then runs past the edge.
        const int Breedte = std::max(Rechts - LOpmerking->x() - OpmerkingMarge, MinimaleOpmerkingBreedte);
        if (LOpmerking->width() > Breedte) {
            // Automatic sizing goes off before the resize, so that the label keeps the width given
            // here and its height can follow from the wrapping.
            LOpmerking->SetAutoSize(false);
            LOpmerking->setWordWrap(true);
            LOpmerking->resize(Breedte, LOpmerking->heightForWidth(Breedte));
        }
    }
    // Under the list grid the remark is the box's own: the box reaches down past it, or its lower edge cuts the
    // remark off.
    if (LOpmerking->parentWidget() == Doos) {
        const int Onder = LOpmerking->y() + LOpmerking->height();
        // The box only grows here: a shorter remark does not make it smaller again.
        if (Doos->height() < Onder) Doos->resize(Doos->width(), Onder);
    }
}

bool TSubFrmDoos::eventFilter(QObject* O, QEvent* E) {
    // isHidden looks at the label's own state and not at that of its parents, so a remark on a
    // page that is not showing is placed as well. The event is not consumed: the base class still
    // gets it.
    if (E->type() == QEvent::Resize && DoosPagina && O == DoosVenster() && LOpmerking &&
        !LOpmerking->isHidden())
        PlaatsOpmerking();
    return TZelSubForm::eventFilter(O, E);
}

void TSubFrmDoos::VerversKop() {
    const AnsiString& Verwijzing = HuidigeRubriek.AlmanakVerwijzing;
    // An empty reference may hold one character 0.
    const bool Leeg = Verwijzing.empty() || Verwijzing[0] == '\0';
    ZetInfoMelding(Leeg ? AnsiString() : "Almanak " + Verwijzing);
    TZelSubForm::VerversKop();
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    std::vector<QLabel*> Partnerkoppen;
    // These labels are found by object name among the controls that exist now. The pages build
    // theirs later, so the search is repeated at each refresh, and a new partner heading must
    // carry one of these names to get the partner's word.
    for (const char* Naam : {"LPartner", "LEchtIB", "LechtLR", "LechtAB", "LechtBox3", "LEchtWinst", "LpartnerLoon",
                             "LpartnerVA", "LpartnerPGA"})
        for (QLabel* L : findChildren<QLabel*>(Naam)) Partnerkoppen.push_back(L);
    ZetLabelTeksten(Woord, Partnerkoppen);
    QWidget* Kop = GeefKopParent();
    // The card box's title belongs in the header of the page shown; the fixed pages carry a title of their own.
    if (LTitel && Kop && HuidigeRubriek.Paginasoort == 100) {
        // Only a change of header moves the title; at later refreshes it is already there and just
        // gets shown and raised.
        if (LTitel->parentWidget() != Kop) {
            LTitel->setParent(Kop);
            LTitel->move(8, 4);
        }
        LTitel->show();
        LTitel->raise();
        // The conversion warning beside it, over the part of the page that does not scroll.
        if (LConversieWaarschuwing && LConversieWaarschuwing->parentWidget() != Kop) {
            // The new parent makes Qt hide the label, so whether it was showing is remembered
            // first and restored afterwards. RegistreerControls decides on that state.
            const bool Zichtbaar = !LConversieWaarschuwing->isHidden();
            LConversieWaarschuwing->setParent(Kop);
            LConversieWaarschuwing->move(400, 4);
            LConversieWaarschuwing->setVisible(Zichtbaar);
        }
        if (LConversieWaarschuwing) LConversieWaarschuwing->raise();
    }
    if (imNietVerzonden) {
        if (Kop && imNietVerzonden->parentWidget() != Kop) imNietVerzonden->setParent(Kop);
        // The struck-through envelope shows for rubrics with InAangifte 0. Setting the visibility
        // after the change of parent also undoes the hiding that comes with it.
        imNietVerzonden->setVisible(HuidigeRubriek.InAangifte == 0);
        if (imNietVerzonden->isVisibleTo(imNietVerzonden->parentWidget())) imNietVerzonden->raise();
    }
}

Int32* TSubFrmDoos::KoppelDoosCalcLbl(TCalcLabel* Label, std::uint16_t ItemNr, TvalType Soort) {
    Int32* Resultaat = TZelSubForm::KoppelDoosCalcLbl(Label, ItemNr, Soort);
    // Only whole-number kinds can be bound to the totals. For another kind a debug message is
    // written and the base class's result is returned as it is.
    if (Soort != valJaarInt && Soort != valPosInt && Soort != valInt) {
        DebugMelding(AnsiString("KoppelDoosCalcLbl: rare validatie: ") + ValTypeNaam(Soort));
        return Resultaat;
    }
    // Person and variant add up to the totals table: the partner (1) in variant 2 uses table 3.
    // Tables up to 7 and items 1000 to 1800 are bound here, replacing the base class's result;
    // anything else keeps it.
    const Int32 Tabel = HuidigePersoon() + HuidigeVariant();
    if (Tabel <= 7 && ItemNr >= 1000 && ItemNr <= 1800 && Label) {
        Int32& Item = TotaalItem(Tabel, ItemNr);
        KoppelCalcLabelGetal(*Label, Item);
        Resultaat = &Item;
    }
    return Resultaat;
}

void TSubFrmDoos::ToonOverzicht() {
    if (TVitHoofdForm* H = HoofdForm()) H->ToonTocRecOpNaam("AltF1");
}

void TSubFrmDoos::WisselPersoon() {
    TZelSubForm::WisselPersoon();
    // The letter goes with the person: in variant 0 a change from filer to partner turns A into E.
    BepaalKenmerk();
}

// ---- handlers

AnsiString TSubFrmDoos::Hyperlink(QObject* Sender) {
    // Both clickable kinds of control keep their target in a field of their own, without a common
    // base to read it from. Another sender gives an empty link, and the click then does nothing.
    if (auto* L = dynamic_cast<TVitCustomLabel*>(Sender)) return L->Hyperlink;
    if (auto* G = dynamic_cast<TVitGevuld*>(Sender)) return G->Hyperlink;
    return {};
}

void TSubFrmDoos::LLooninkomstenClick(QObject* Sender) {
    const AnsiString Link = Hyperlink(Sender);
    if (Link.empty()) return;
    if (TVitHoofdForm* H = HoofdForm()) H->ToonTocRecOpNaam(Link);
}

namespace {
void NaarPersoonEnLink(TSubFrmDoos& F, Int32 Naar, QObject* Sender) {
    TZelHoofdForm* H = F.ZelHoofdForm();
    // Without a main form, or while it has a dialog open, the click is ignored.
    if (!H || H->HuidigeDialoog) return;
    if (H->HuidigePersoon != Naar) {
        F.WisselNaarPersoon(Naar);
        // The change of person can be refused, so the outcome is checked; following the link
        // regardless would open the rubric for the wrong person.
        if (H->HuidigePersoon != Naar) return;
    } else if (!F.VerlaatVeld()) {
        // With the right person already on the screen no change takes place, so the field being
        // edited has to be left here; when it will not let go, the link is not followed.
        return;
    }
    F.LLooninkomstenClick(Sender);
}
}  // namespace

void TSubFrmDoos::LinkAangeverClick(QObject* Sender) { NaarPersoonEnLink(*this, 0, Sender); }
void TSubFrmDoos::LinkEchtgenootClick(QObject* Sender) { NaarPersoonEnLink(*this, 1, Sender); }

// Moves one person's record counter a step. The field must be left first, so that its contents
// belong to the record still shown. HerstelStatus runs after success and after an error, and the
// error travels on.
void TSubFrmDoos::Stap(std::array<Int32, 2>& Teller, Int32 Richting, Int32 Maximum) {
    if (!VerlaatVeld()) return;
    try {
        Int32& T = Teller[static_cast<std::size_t>(Persoon(HuidigePersoon()))];
        // The inner limit mends a stored value that is out of range before the step is taken. With
        // a maximum of 10, a stored 15 and a step of -1 give 9; limiting only afterwards would
        // give 10. A step beyond either end stays at that end.
        T = BegrensTeller(BegrensTeller(T, Maximum) + Richting, Maximum);
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

void TSubFrmDoos::bbImportAangClick() {
    if (QAction* A = ZoekActie("axAanslagenImporteren")) A->trigger();
}

void TSubFrmDoos::LBstappenplanClick() { vq::helpJump("Winstaangifte_stappenplan"); }

// ---------------------------------------------------------------------------------------------------
// "0100.00": the income overview

namespace {

// Where a row's figures come from. Item reads variant 0 for both persons, EigenVariant reads each
// person's own variant and adds a joint column, Verlies reads a person item, Box3 shows a filled
// mark instead of an amount, and Geen has only its caption.
enum class TBron : std::uint8_t { Item, EigenVariant, Verlies, Box3, Geen };

// Naam is the stem of the object names: "Loon" gives LLoon, clLoonA and clLoonE. An empty Link, as
// on the total row, makes a click do nothing.
struct TOverzichtDef {
    const char* Naam;
    const char* Kop;
    const char* Link;
    TBron Bron;
    Int32 Item;
};

constexpr std::array<TOverzichtDef, 19> OverzichtDefs{{
    {"Loon", "Loon", "0110.00", TBron::Item, 50},
    {"BuitenlandsLoon", "Buitenlands loon/uitkering", "0115.00", TBron::Item, 44},
    {"Pensioen", "AOW, pensioenen, lijfrenten e.d.", "0111.00", TBron::Item, 42},
    {"Reisaftrek", "Reisaftrek", "0200.00", TBron::Item, 55},
    {"Werkzaamheden", "Inkomsten uit werkzaamheden", "0300.00", TBron::Item, 409},
    {"Periodiek", "Periodieke uitkeringen", "0300.00", TBron::Item, 91},
    {"Winst", "Winst uit onderneming", "0800.00", TBron::Item, 11},
    {"Premies", "Persoonlijke premies lijfrente e.d.", "0600.00", TBron::Item, 406},
    {"OverigePosten", "Overige persoonlijke posten", "0500.00", TBron::Item, 110},
    {"TotaalPersoonlijk", "Totaal persoonlijke posten", "", TBron::Item, 109},
    {"EigenWoning", "Eigen woning", "1100.00", TBron::EigenVariant, 149},
    {"PGA", "Persoonsgebonden aftrek", "1000.00", TBron::EigenVariant, 424},
    {"Box2", "Box 2: aanmerkelijk belang", "2000.00", TBron::EigenVariant, 193},
    {"Verliezen", "In box 1 te verrekenen verliezen", "3850.00", TBron::Verlies, 0},
    {"Box3", "Box 3: sparen en beleggen", "3000.00", TBron::Box3, 0},
    {"Bijzonderheden", "Bijzonderheden", "3800.00", TBron::Geen, 0},
    {"EldersBelast", "Elders belast", "4100.00", TBron::Geen, 0},
    {"VoorlopigeAanslagen", "Voorlopige aanslagen", "5000.00", TBron::Geen, 0},
    {"Premieplicht", "Premieplicht", "4000.00", TBron::Geen, 0},
}};

constexpr int KolomA = 300, KolomE = 400, KolomSam = 500, Regel = 20, OverzichtBoven = 60;

// Amounts are 90 wide in columns 100 apart, so right-aligned figures keep 10 free before the next
// column. The label is owned by the screen but placed on the page.
TCalcLabel* Bedrag(TSubFrmDoos& F, QWidget* Pagina, const AnsiString& Naam, int X, int Y, const char* Link) {
    auto* L = vq::create<TCalcLabel>(&F, Pagina);
    L->setObjectName(vq::qs(Naam));
    L->SetHetType(valInt);
    L->SetAlignment(taRightJustify);
    L->Hyperlink = Link;
    L->setGeometry(X, Y, 90, 16);
    return L;
}

void BouwOverzicht(TSubFrmDoos& F, QWidget* Pagina) {
    const auto Kop = [&F, Pagina](const char* Naam, const char* Tekst, int X) {
        auto* L = vq::create<TNewLabel>(&F, Pagina);
        L->setObjectName(Naam);
        L->SetCaption(Tekst);
        L->SetLabelOpmaak(loKolomKop);
        L->move(X, OverzichtBoven - Regel);
        return L;
    };
    Kop("LAangever", "Aangever", KolomA);
    F.LPartner = Kop("LPartner", "Echtgenoot", KolomE);
    // Tag 1 goes on the controls of the partner and joint columns; those of the filer do not get
    // it here. A new control in either column needs it too.
    vq::setTag(F.LPartner, 1);
    F.LGezamenlijk = Kop("LGezamenlijk", "Gezamenlijk", KolomSam);
    vq::setTag(F.LGezamenlijk, 1);
    int Y = OverzichtBoven;
    for (const TOverzichtDef& D : OverzichtDefs) {
        TSubFrmDoos::TOverzichtRij Rij;
        Rij.Kop = vq::create<TNewLabel>(&F, Pagina);
        Rij.Kop->setObjectName(vq::qs(AnsiString("L") + D.Naam));
        Rij.Kop->SetCaption(D.Kop);
        Rij.Kop->Hyperlink = D.Link;
        Rij.Kop->move(10, Y);
        Rij.Kop->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        if (D.Bron == TBron::Box3) {
            for (Int32 P = 0; P < 2; ++P) {
                auto* G = vq::create<TVitGevuld>(&F, Pagina);
                G->setObjectName(P == 0 ? "egBox3A" : "egBox3E");
                G->Hyperlink = D.Link;
                // At 74 into a column 90 wide, the mark stands towards the right, where the
                // amounts of the other rows end.
                G->move((P == 0 ? KolomA : KolomE) + 74, Y);
                // P is captured by value, as the loop variable is gone by the time of the click.
                G->OnClick = [&F, P](TVitGevuld& S) {
                    P == 0 ? F.LinkAangeverClick(&S) : F.LinkEchtgenootClick(&S);
                };
                (P == 0 ? F.egBox3A : F.egBox3E) = G;
            }
            vq::setTag(F.egBox3E, 1);
        } else if (D.Bron != TBron::Geen) {
            Rij.A = Bedrag(F, Pagina, AnsiString("cl") + D.Naam + "A", KolomA, Y, D.Link);
            Rij.E = Bedrag(F, Pagina, AnsiString("cl") + D.Naam + "E", KolomE, Y, D.Link);
            vq::setTag(Rij.E, 1);
            // An amount belongs to a person, so its click switches to that person before following
            // the link. The caption and the joint amount follow the link for whoever is on the
            // screen.
            Rij.A->OnClick = [&F](TVitCustomLabel& S) { F.LinkAangeverClick(&S); };
            Rij.E->OnClick = [&F](TVitCustomLabel& S) { F.LinkEchtgenootClick(&S); };
            if (D.Bron == TBron::EigenVariant) {
                Rij.Sam = Bedrag(F, Pagina, AnsiString("cl") + D.Naam + "Sam", KolomSam, Y, D.Link);
                vq::setTag(Rij.Sam, 1);
                Rij.Sam->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
            }
        }
        // Rows without amounts are added too, with empty pointers, because the index must stay
        // equal to that in OverzichtDefs.
        F.OverzichtRijen.push_back(Rij);
        Y += Regel;
    }
}

void KoppelOverzicht(TSubFrmDoos& F) {
    // As long as the page has not been built the list is empty and nothing is bound.
    for (std::size_t I = 0; I < F.OverzichtRijen.size() && I < OverzichtDefs.size(); ++I) {
        const TOverzichtDef& D = OverzichtDefs[I];
        const TSubFrmDoos::TOverzichtRij& Rij = F.OverzichtRijen[I];
        switch (D.Bron) {
            case TBron::Item:
                Koppel(Rij.A, Waarde(0, 0, D.Item));
                Koppel(Rij.E, Waarde(0, 1, D.Item));
                break;
            case TBron::EigenVariant:
                // Each person's figure comes from that person's entry in BerekeningsVariant, so
                // filer and partner may read different variants. The joint figure is entity 2 of
                // variant 1.
                Koppel(Rij.A, Waarde(BerekeningsVariant[0], 0, D.Item));
                Koppel(Rij.E, Waarde(BerekeningsVariant[1], 1, D.Item));
                Koppel(Rij.Sam, Waarde(1, 2, D.Item));
                break;
            case TBron::Verlies:
                // The loss years' total that "3850.00" shows, kept by the calculation per person.
                Koppel(Rij.A, &PersoonsItem(0, 6193));
                Koppel(Rij.E, &PersoonsItem(1, 6193));
                break;
            default: break;
        }
    }
}

void RegelsOverzicht(TSubFrmDoos& F) {
    for (Int32 P = 0; P < 2; ++P) {
        TVitGevuld* G = P == 0 ? F.egBox3A : F.egBox3E;
        const Int32* A = Waarde(0, P, 296);
        const Int32* B = Waarde(0, P, 334);
        // The two amounts are added in 64 bits, so that large values cannot overflow an Int32.
        // Without a value table the mark is set to unfilled.
        if (G) G->SetGevuld(A && B && (static_cast<std::int64_t>(*A) + *B) != 0);
    }
}

// ---------------------------------------------------------------------------------------------------
// "1000.00": the joint items

struct TGezGrid {
    // A pointer to member, as this table is shared by all screens: the grid itself is found with
    // F.*(D.Grid). Items holds one value-table item per row, and Y is the top of the first amount
    // row, not of the grid.
    TKolomGrid* TSubFrmDoos::*Grid;
    const char* Naam;
    std::vector<Int32> Items;
    int Y;
};

const std::array<TGezGrid, 3>& GezGrids() {
    static const std::array<TGezGrid, 3> G{{
        {&TSubFrmDoos::kgTotGez1, "kgTotGez1", {139, 148, 193, 280}, 60},
        {&TSubFrmDoos::kgTotGez2, "kgTotGez2", {397, 404, 384}, 200},
        {&TSubFrmDoos::kgTotGez3, "kgTotGez3", {392, 399}, 320},
    }};
    return G;
}

void BouwGezamenlijk(TSubFrmDoos& F, QWidget* Pagina) {
    for (const TGezGrid& D : GezGrids()) {
        auto* G = vq::create<TKolomGrid>(&F, Pagina);
        G->setObjectName(D.Naam);
        // A header row names the columns ("Samen", "Aangever", the partner); it stands above the first
        // amount row, which keeps its place.
        G->SetFixedRows(1);
        // The grid moves up by its header row and one grid line. With a row height of 20 and a
        // line of 1, Y 60 puts the grid at 39 and its first amounts at 60.
        G->move(200, D.Y - G->DefaultRowHeight() - G->GridLineWidth());
        F.*(D.Grid) = G;
    }
    F.eeNaVerdeling = vq::create<TVitEtiket>(&F, Pagina);
    F.eeNaVerdeling->setObjectName("eeNaVerdeling");
    F.eeNaVerdeling->ZetTekst("Na verdeling als fiscale partners ");
    F.eeNaVerdeling->move(455, 20);
    F.eeNaVerdeling->hide();
}

// A column of the joint grids: what it shows.
struct TGezKolom {
    AnsiString Kop;
    Int32 Variant = 0;
    Int32 Entiteit = -1;  // -1: the spacer
};

std::vector<TGezKolom> GezKolommen() {
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    // Value 0 shows the filer alone. Value 1 shows both persons in variant 0, a spacer and both
    // again in variant 1, five columns in all. Other values start with the joint figures (entity
    // 2) and then the two persons in variant 1, four columns with the spacer.
    switch (FiscaalPartnerschap) {
        case 0: return {{"Aangever", 0, 0}};
        case 1: return {{"Aangever", 0, 0}, {Woord, 0, 1}, {"", 0, -1}, {"Aangever", 1, 0}, {Woord, 1, 1}};
        default: return {{"Samen", 1, 2}, {"", 0, -1}, {"Aangever", 1, 0}, {Woord, 1, 1}};
    }
}

void KoppelGezamenlijk(TSubFrmDoos& F) {
    const std::vector<TGezKolom> Kolommen = GezKolommen();
    const Int32 K = static_cast<Int32>(Kolommen.size());
    for (const TGezGrid& D : GezGrids()) {
        TKolomGrid* G = F.*(D.Grid);
        // A grid that has not been built yet is passed over.
        if (!G) continue;
        const Int32 R = static_cast<Int32>(D.Items.size());
        // The size comes first, since the settings below address columns and cells by number. With
        // partnership 1 the second grid becomes 5 columns by 3 rows.
        G->ZetAfmetingen(K, R, K, R);
        for (Int32 C = 0; C < K; ++C) {
            const TGezKolom& Kol = Kolommen[static_cast<std::size_t>(C)];
            // The spacer is a text column without a heading, its cells bound to the screen's
            // Tussenruimte, so that it shows no amounts.
            if (Kol.Entiteit < 0) {
                G->ZetValidatie(C, valTekst);
                G->ZetMaxKars(C, 4);
                G->ZetKopRegel(C, "");
            } else {
                G->ZetValidatie(C, valInt);
                G->ZetMaxKars(C, 8);
                G->ZetValutaDisp(C, vdNormaal);
                G->ZetDisplayNul(C, true);
                G->ZetKopRegel(C, Kol.Kop);
            }
            // The figures are results of the calculation, so typing in them is shut off for each
            // column.
            G->ZetKolomReadonly(C, true);
            for (Int32 Rij = 0; Rij < R; ++Rij) {
                if (Kol.Entiteit < 0) {
                    KoppelGridCelTekst(C, Rij, *G, 4, F.Tussenruimte);
                } else if (Int32* W = Waarde(Kol.Variant, Kol.Entiteit, D.Items[static_cast<std::size_t>(Rij)])) {
                    KoppelGridCelGetal(C, Rij, *G, *W);
                }
            }
        }
        G->SetBorderVisible(false);
        // Fitted at the end, when the number of columns and their widths are settled.
        G->SetSizeGridGoed();
        G->update();
    }
    if (F.eeNaVerdeling) {
        F.eeNaVerdeling->setVisible(FiscaalPartnerschap != 0);
        // The caption belongs over the variant 1 columns, which start further to the left when
        // there are four columns than when there are five: 364 against 455. Its height on the page
        // stays as built.
        F.eeNaVerdeling->move(FiscaalPartnerschap == 1 ? 455 : 364, F.eeNaVerdeling->y());
    }
}

}  // namespace
