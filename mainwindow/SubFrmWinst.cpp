/*
 * Runs the annual accounts screen of a return: page 0 lists the linked enterprises, and the later
 * pages show the current one's rubrics, in a shared card box (page kind 100) or on a fixed page
 * named by its code. RegistreerControls binds the page shown to the accounts' global tables,
 * Bereken stores what was bound through copies and recalculates accounts and return, and
 * ToonToestand then decides what shows. Those tables hold the current enterprise, so changing to
 * another goes through WisselOnderneming. The rubric controls are built late, so ZorgVoorControls
 * has to run before they are used.
 */
#include "mainwindow/SubFrmWinst.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <limits>
#include <map>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "framework/DoosBase.h"
#include "framework/DoosFrame.h"
#include "framework/KolSGrid32.h"
#include "foundation/VarList.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "jaarstukken/JaarstukCodes.h"
#include "jaarstukken/JaarstukTotalen.h"
#include "mainwindow/DlgNieuweJaarstukken.h"
#include "framework/SchermBouw.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "calculation/Namenkaart.h"
#include "platform/rt/Rounding.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Ondernemingen.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

// ---- the pages

const std::vector<TWinstPagina>& WinstPaginaTabel() {
    // The order of the rows matters: the constructor makes one scrolled surface per row in this
    // order and RubriekVlak finds a surface by the row's index. The table is filled once, on the
    // first call, and shared by reference after that.
    static const std::vector<TWinstPagina> Tabel = {
        {150, "1100.00"}, {151, "010.00"},  {153, "300.00"},  {154, "400.00"},  {155, "500.00"},
        {156, "600.00"},  {157, "700.00"},  {158, "800.00"},  {159, "1300.00"}, {160, "1400.00"},
        {161, "1600.00"}, {162, "1950.00"}, {163, "1700.00"}, {164, "1800.00"}, {165, "1900.00"},
        {166, "2000.00"}, {167, "2050.00"}, {168, "2100.00"}, {170, "1406.50"}, {171, "2800.00"},
        {172, "010.10"},  {173, "100.00"},  {174, "102.00"},  {175, "200.00"},  {176, "1500.00"},
        {177, "050.00"},  {178, "015.00"},  {179, "030.00"},  {180, "060.00"},  {181, "032.00"},
    };
    return Tabel;
}

// Looks up a page by its kind number: 153 gives "300.00". The kinds have gaps, so 152 and 169 give
// nullptr, and a caller has to expect that.
const char* WinstPaginaVanSoort(Int32 Soort) {
    for (const TWinstPagina& P : WinstPaginaTabel())
        if (P.Soort == Soort) return P.Code;
    return nullptr;
}

const std::vector<TWinstTotalen>& WinstTotalenTabel() {
    // Per page the posts whose totals stand under its lines. The last value asks for an extra row
    // with post 21041, the difference: "200.00" gets rows for 21020, 21021 and 21041, while
    // "1600.00" gets only its own two.
    static const std::vector<TWinstTotalen> Tabel = {
        {"200.00", {21020, 21021}, true},  {"300.00", {21001}, true},  {"400.00", {21002}, true},
        {"500.00", {21003}, true},         {"600.00", {21004}, true},  {"700.00", {21005}, true},
        {"800.00", {21040}, true},         {"1100.00", {21035}, true}, {"1300.00", {21037}, true},
        {"1400.00", {21038, 21039}, true}, {"1500.00", {21022}, false}, {"1600.00", {21012, 21022}, false},
        {"1700.00", {21013, 21022}, false}, {"1800.00", {21014, 21022}, false}, {"1900.00", {21015, 21022}, false},
        {"1950.00", {21016, 21022}, false}, {"2000.00", {21017, 21022}, false}, {"2050.00", {21018, 21022}, false},
        {"2100.00", {21042, 21043, 21022}, false},
    };
    return Tabel;
}

const std::vector<TWinstKeuze>& WinstKeuzeTabel() {
    // A question's place in this table is also its place in Keuzes, so Bouw and RegistreerControls
    // have to walk it in the same order. The letters pair with the answers by position: with "mkj"
    // the answer "Kwrtl" is kept as k and "Jaar" as j.
    static const std::vector<TWinstKeuze> Tabel = {
        // The cessation questions as the printed annual accounts ask them.
        {"050.00", "ERGOverdracht", {"Nee", "Ja"}, "nj", wbtekst::Overdracht,
         "Is (een deel van) de onderneming overgedragen?"},
        {"050.00", "ErgBv", {"Nee", "Ja"}, "nj", wbtekst::NaarBv,
         "Is (een deel van) de onderneming ingebracht in een BV/NV?"},
        {"050.00", "ERgGeruisloos", {"Nee", "Ja"}, "nj", wbtekst::Geruisloos,
         "Is (een deel van) de onderneming geruisloos overgedragen aan een mede-ondernemer of werknemer?"},
        {"050.00", "ERgdoorschuif", {"Nee", "Ja"}, "nj", wbtekst::Doorschuiven,
         "Is (een deel van) de onderneming doorgeschoven in verband met overlijden of ontbinding huwelijk?"},
        {"050.00", "ErgGeruisloosInbv", {"Nee", "Ja"}, "nj", wbtekst::GeruisloosInBv,
         "Is de onderneming geruisloos ingebracht in een BV/NV?"},
        {"100.00", "ErgBoer2", {"Nee", "Ja"}, "nj", wbtekst::Agrarisch,
         "Hebt u een onderneming met agrarische activiteiten?"},
        {"100.00", "ERgBoerBelgie", {"Nee", "Ja"}, "nj", BoerBelgieDuitslandTekst,
         "Ligt deel van gebruikte landbouwgronden in Belgi\xEB/Duitsland?"},
        // Whether the VAT specification was seen: the checks before sending ask for it.
        {"1406.50", "ErgBtwGezienSchuld", {"Nee", "Ja"}, "nj", wbtekst::GeenBtwSchuldSpecificatie,
         "Specificatie schuld omzetbelasting gezien?"},
        {"2800.00", "ErgKwartaal", {"Mnd", "Kwrtl", "Jaar"}, "mkj", wbtekst::Aangifteperiode, "Aangifteperiode"},
        {"2800.00", "ErgKor", {"Nee", "Ja"}, "nj", wbtekst::Kor, "Kleineondernemersregeling?"},
    };
    return Tabel;
}

// Hands out a reference to one function object, so the code that has the dialog can assign it and
// this screen can call it without knowing it. It starts empty, which bbImportClick tests before
// the call.
TJaarstukImportDialoog& JaarstukImportDialoog() {
    static TJaarstukImportDialoog Dialoog;
    return Dialoog;
}

// The same arrangement as the import dialog's: empty until something is assigned, so a caller
// tests it first, since calling an empty std::function throws.
std::function<void()>& DrukTweejaarsoverzichtUitHook() {
    static std::function<void()> Hook;
    return Hook;
}

// ---- the enterprise's answers

Int32 Rekeningsoort(const TWbStream& O) { return O.Ondernemingsrecord.Rekeningsoort(); }
// The owner value as the screen uses it: 0 is the filer, 1 the partner and 2 both. That is why the
// tests for the filer read "0 or 2" and those for the partner "1 or 2".
Int32 Eigenaarswaarde(const TWbStream& O) { return O.Ondernemingsrecord.Eigenaar(); }

// The dialog takes a plain integer as its parameter, so the address of the enterprise travels as
// one and the object has to stay in place while the modal dialog runs. Without a main form nothing
// is shown and the answer is 0, the same as for a dialog closed without Ok.
int TWinstJaarstukHooks::NieuweJaarstukkenDialoog(TWbStream& Onderneming) {
    TVitHoofdForm* H = VitHoofdform;
    if (!H) return 0;
    TVitDlgForm* Dialoog = nullptr;
    const int Resultaat = H->DoeModaleDialoog(Dialoog, DlgKlasse<TdlgNieuweJaarstukken>(),
                                              reinterpret_cast<std::intptr_t>(&Onderneming));
    return Resultaat == vq::mr::Ok ? 1 : 0;
}

// The two flags stand on either side of the calculation on purpose: the first is its input, the
// second depends on the type it may fill in. For legal form 3: type 1 or 4 gives flags 0 and 1,
// type 2 or 5 gives 0 and 0, type 3 gives 1 and 0. Another legal form gives 1 and 0 whatever its
// type.
void TWinstJaarstukHooks::BerekenJaarstukken() {
    // The screens' flag that the recalculation turns into the accounts kind: personal accounts without a
    // division (kind 1) are those of a sole proprietorship, a limited partnership and a partnership's
    // accounts of type "3.Persoonlijk"; the other partnership accounts are divided or kept at the
    // personal level.
    JaarstukVlag1 =
        JaarstukTekst(wbtekst::Rechtsvorm) != "3" || JaarstukTekst(wbtekst::Jaarstuksoort) == "3" ? 1 : 0;
    // The class name in front is needed: an unqualified call would find this method again and
    // never end.
    TJaarstukBerekening::BerekenJaarstukken();
    // The second flag marks accounts of the whole partnership, whose balance is not any one partner's: type
    // "1.SV (met herleiding)" (which the calculation above gave a partnership without a type), divided on
    // the share page 010.10, and type "4.SV (geen herl)", whose partners' parts are their own accounts of
    // type "5.Pers.bij 4". The recalculation then takes each partner's capital, reserves and old-age reserve
    // from the share page, not from the partnership's balance. Types 2 and 5 hold a partner's own capital
    // (outside the partnership, and his condensed part of it): their balance is his, as a sole trader's.
    const AnsiString Soort = JaarstukTekst(wbtekst::Jaarstuksoort);
    JaarstukVlag2 = !JaarstukVlag1 && (Soort == "1" || Soort == "4") ? 1 : 0;
}

// One shared object, made on the first call and alive until the program ends, so a reference or
// pointer to it can be kept.
TWinstJaarstukHooks& WinstJaarstukHooks() {
    static TWinstJaarstukHooks Hooks;
    return Hooks;
}

// ---- construction

namespace {

using schermbouw::Label;

QPushButton* Knop(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y, int B = 110) {
    auto* K = vq::create<QPushButton>(Eigenaar, Ouder);
    K->setObjectName(Naam);
    K->setText(vq::qs(Tekst));
    K->setGeometry(X, Y, B, 24);
    return K;
}

// Makes a cell that can be selected but not typed in, because the editable flag is left out. Until
// setItem passes it to the table nothing else owns it, so a cell made here should go straight into
// one.
QTableWidgetItem* Cel(const AnsiString& Tekst, bool Rechts) {
    auto* C = new QTableWidgetItem(vq::qs(Tekst));  // owned by the table once set
    if (Rechts) C->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    C->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return C;
}

// The completeness flag of a building (lists B and C) or parcel (list A), which the slot lists' tidying sets.
bool SlotCompleet(const char* Code, Int32 Slot) {
    // Slots count from 1 and the arrays from 0. The clamp keeps a counter outside the range within
    // the array: slot 0 reads the first element, a slot beyond the end the last. A code other than
    // 030.00 and 032.00 falls through to list A.
    const std::size_t I = static_cast<std::size_t>(std::clamp<Int32>(Slot, 1, SlotsPerJaarstuklijst) - 1);
    if (std::string_view(Code) == "030.00") return JaarstuklijstB[I].Compleet();
    if (std::string_view(Code) == "032.00") return JaarstuklijstC[I].Compleet();
    return JaarstuklijstA[I].Compleet();
}

}  // namespace

// One page per rubric with a page of its own, named by its code, with the controls its rubric needs.
void TSubFrmWinst::BouwRubriekPaginas() {
    // The rubric pages follow the overview and the card box, in the table's order. Their fields stand on the
    // pages' scrolled surfaces, their titles in the band above them that does not scroll.
    for (const TWinstPagina& P : WinstPaginaTabel()) {
        // Two parents are in play for one page: Blad is the surface that scrolls, PaginaVan(Blad)
        // the page around it. A control given the wrong one scrolls along when it should stay, or
        // the reverse.
        QWidget* Blad = RubriekVlak(P.Code);
        Label(this, nbWinst->PaginaVan(Blad), "LPaginaTitel", P.Code, loKleineKop, 8, 4);
        const std::string_view Code = P.Code;
        // Fills the stepper's struct as well as the page, because ToonStapper later sets the
        // counter, the buttons and the answer through it. Blad is captured by value, as it differs
        // in each pass of the loop.
        const auto Stapper = [this, Blad](TStapper& S, const char* Vorige, const char* Volgende) {
            S.Vorige = Knop(this, Blad, Vorige, "<", 8, PaginaBoven, 30);
            S.Volgende = Knop(this, Blad, Volgende, ">", 120, PaginaBoven, 30);
            S.Nummer = Label(this, Blad, "LNummer", "", loNormaal, 44, PaginaBoven + 4);
            Label(this, Blad, "LInVerzendingKop", "In verzending", loNormaal, 170, PaginaBoven + 4);
            S.InVerzending = Label(this, Blad, "LInVerzending", "Nee", loNormaal, 260, PaginaBoven + 4);
        };
        if (Code == "030.00") {
            Stapper(Pand, "Nlspeedpandvorige", "VitSpeedPandVolgend");
            // Qt does not support an exception that leaves a slot, so the handler is called
            // through vq::guarded instead of being connected directly.
            connect(Pand.Vorige, &QPushButton::clicked, this, [this] { vq::guarded([this] { NlspeedpandvorigeClick(); }); });
            connect(Pand.Volgende, &QPushButton::clicked, this, [this] { vq::guarded([this] { VitSpeedPandVolgendClick(); }); });
        } else if (Code == "032.00") {
            Stapper(Inbreng, "VitSpeedInbreng1", "VitSpeedInbrengLaatste");
            connect(Inbreng.Vorige, &QPushButton::clicked, this, [this] { vq::guarded([this] { VitSpeedInbreng1Click(); }); });
            connect(Inbreng.Volgende, &QPushButton::clicked, this,
                    [this] { vq::guarded([this] { VitSpeedInbrengLaatsteClick(); }); });
        } else if (Code == "102.00") {
            Stapper(Perceel, "sbVorigPerceel", "sbVolgendPerceel");
            connect(Perceel.Vorige, &QPushButton::clicked, this, [this] { vq::guarded([this] { sbVorigPerceelClick(); }); });
            connect(Perceel.Volgende, &QPushButton::clicked, this, [this] { vq::guarded([this] { sbVolgendPerceelClick(); }); });
        } else if (Code == "010.00" || Code == "010.10") {
            if (Code == "010.10") {
                // The lines of 010.10 take their places where the page is built further (BouwBedrijfsPaginas).
                LVerdelingWinst = Label(this, Blad, "LVerdelingWinst",
                                        "010.10  Aandeel ondernemer in samenwerkingsverband", loKleineKop, 8, PaginaBoven);
                LVulPercIn = Label(this, Blad, "LVulPercIn", "Vul perc in", loAttentie, 600, 252);
                LFoutEenman = Label(this, Blad, "LFoutEenman", "Persoonlijk jaarstuk niet voor beide", loAlarm, 8, 470);
                LgeenPartner = Label(this, Blad, "LgeenPartner", "Geen partner in de aangifte", loAlarm, 8, 488);
                LNietNodigBijEenmanszaak = Label(this, Blad, "LNietNodigBijEenmanszaak",
                                                 "Niet nodig bij een persoonlijk jaarstuk", loAttentie, 8, 506);
                const auto Aandeel = [this, Blad](const char* Naam, int X) {
                    auto* G = vq::create<TKolomGrid>(this, Blad);
                    G->setObjectName(Naam);
                    G->ZetAfmetingen(1, 1, 1, 1);
                    G->ZetValidatie(0, valPosExt);
                    G->Kol(0).SetDecs(2);  // the share with two decimals, as the investments' overview shows it
                    G->SetSizeGridGoed();
                    G->move(X, 248);
                    return G;
                };
                KgAandeelOnA = Aandeel("KgAandeelOnA", 200);
                KgAandeelOE = Aandeel("KgAandeelOE", 400);
            }
            if (Code == "010.00") {
                // Builds an answer group whose kept letters pair with the items by position: with
                // "apb" the choice "Beide" is kept as b. An item added in the middle therefore
                // needs its letter at the same place.
                const auto Groep = [this, Blad](const char* Naam, std::vector<AnsiString> Items, const char* Tekens,
                                               int X, int Y) {
                    auto* G = vq::create<TVitRadioGroup>(this, Blad);
                    G->setObjectName(Naam);
                    G->SetItems(std::move(Items));
                    G->SetReturnedChars(Tekens);
                    G->move(X, Y);
                    return G;
                };
                // The rows start below the enterprises' tab strip (24 to 54 on the page).
                Label(this, Blad, "LNaamOnd", "Naam onderneming", loNormaal, 8, 62);
                KgNaamOnd = vq::create<TKolomGrid>(this, Blad);
                KgNaamOnd->setObjectName("KgNaamOnd");
                // The name, the old name and the activity.
                KgNaamOnd->ZetAfmetingen(1, 3, 1, 3);
                KgNaamOnd->ZetValidatie(0, valTekst);
                KgNaamOnd->ZetMaxKars(0, 35);
                KgNaamOnd->SetSizeGridGoed();
                KgNaamOnd->move(200, 58);
                // The book year right of the name's column, which is as wide as its 35 characters.
                const int BoekjaarX = KgNaamOnd->x() + KgNaamOnd->width() + 16;
                Label(this, Blad, "LBoekjaar", "Boekjaar", loNormaal, BoekjaarX, 62);
                const auto Datum = [this, Blad](const char* Naam, int X) {
                    auto* G = vq::create<TKolomGrid>(this, Blad);
                    G->setObjectName(Naam);
                    G->ZetAfmetingen(1, 1, 1, 1);
                    G->ZetValidatie(0, valDatumEE);
                    G->move(X, 58);
                    return G;
                };
                KgBoekjaarBegin = Datum("KgBoekjaarBegin", BoekjaarX + 70);
                KgBoekjaarEind = Datum("KgBoekjaarEind", BoekjaarX + 180);
                ERgSoortZaak = Groep("ERgSoortZaak",
                                     {"1.Eenmanszaak", "2.CV (film/scheepvrt)", "3.Samenwerkingsverband (SV)"}, "123",
                                     8, 120);
                Ljaarstukvorm = Label(this, Blad, "Ljaarstukvorm", "Soort jaarstuk", loNormaal, 8, 149);
                ERGJaarstukvorm = Groep("ERGJaarstukvorm",
                                        {"1.SV (met herleiding)", "2.Buitenven.bij 1", "3.Persoonlijk",
                                         "4.SV (geen herl)", "5.Pers.bij 4"},
                                        "12345", 200, 145);
                ERGJaarstukvorm->SetArrangement(baVertical);
                NLRsin = Label(this, Blad, "NLRsin", "RSIN", loNormaal, 8, 259);
                KgRsin = vq::create<TKolomGrid>(this, Blad);
                KgRsin->setObjectName("KgRsin");
                KgRsin->ZetAfmetingen(1, 1, 1, 1);
                KgRsin->ZetValidatie(0, valTekst);
                KgRsin->ZetMaxKars(0, 9);
                KgRsin->ZetSpecStr(0, "0123456789");
                KgRsin->move(200, 255);
                ErgVoorwie = Groep("ErgVoorwie", {"Aangever", "Partner (echt/huisgenoot)", "Beide"}, "apb", 8, 285);
            }
            // The three labels are shared by 010.00 and 010.10. The first of the two in the page
            // table makes them, the other finds them present, and ToonToestand moves them to the
            // page that is shown.
            if (!LOndernemingen) {
                LOndernemingen = Label(this, Blad, "LOndernemingen", "", loKleineKop, 200, 4);
                LGeimporteerd = Label(this, Blad, "LGeimporteerd", "", loNormaal, 8, 24);
                LBestandsnaam = Label(this, Blad, "LBestandsnaam", "", loKlein, 8, 400);
            }
        } else if (Code == "1100.00") {
            LverwijzingKapVErg = Label(this, Blad, "LverwijzingKapVErg", "", loNormaal, 8, 360);
            LVerwijzingKapverg2 = Label(this, Blad, "LVerwijzingKapverg2", "", loNormaal, 8, 380);
            Infosv = Label(this, Blad, "Infosv", "Aandeel in samenwerkingsverband", loInfo, 8, 300);
            NlLinkInfo = Label(this, Blad, "NlLinkInfo", "010.10  Aandeel ondernemer", loNormaal, 300, 300);
            NlLinkInfo->Hyperlink = "010.10  Aandeel ondernemer";
            // A label with a hyperlink shows the contents entry it names.
            for (TNewLabel* L : {LverwijzingKapVErg, LVerwijzingKapverg2, NlLinkInfo})
                L->OnClick = [this](TVitCustomLabel& Sender) {
                    // The link is read at the moment of the click, because ToonToestand changes it
                    // with the kind of accounts. An empty link, as set for kind 3, makes the click
                    // do nothing.
                    if (TVitHoofdForm* H = HoofdForm(); H && !Sender.Hyperlink.empty()) H->ToonTocRecOpNaam(Sender.Hyperlink);
                };
            LForOndernemer = Label(this, Blad, "LForOndernemer", "Oudedagsreserve ondernemer", loNormaal, 8, 320);
            LForPartner = Label(this, Blad, "LForPartner", "Oudedagsreserve partner", loNormaal, 8, 340);
        } else if (Code == "100.00") {
            NLsoortOnderneming = Label(this, Blad, "NLsoortOnderneming", "", loNormaal, 8, 60);
        } else if (Code == "2800.00") {
            LVierdeKwartaal =
                Label(this, Blad, "LVierdeKwartaal", "Vul alleen 4e kwartaal in", loAttentie, 8, PaginaBoven + 220);
        }
    }
}

// Builds the overview and the card box at once but only empty surfaces for the rubrics, whose
// controls Bouw makes later. Member pointers to rubric controls are therefore not usable yet when
// the constructor returns.
TSubFrmWinst::TSubFrmWinst(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName("Jaarstukken");
    resize(760, 560);
    nbWinst = VullendNotebook("nbWinst");
    // The titles and the enterprises' tab strip stand over the pages' top and stay there: the pages scroll
    // below them.
    nbWinst->MetVasteBand();
    nbWinst->ZetVasteBand(TitelBand);

    // "Overzicht", on a page that scrolls as the other screens' pages do when the window is narrow.
    QWidget* Overzicht = nbWinst->VoegScrollPaginaToe("Overzicht");
    // The persons over their columns of the list, above the enterprises' tab strip.
    LAangever = Label(this, nbWinst->PaginaVan(Overzicht), "LAangever", "Aangever", loKleineKop, 208, 4);
    LPartner = Label(this, nbWinst->PaginaVan(Overzicht), "LPartner", "Partner", loKleineKop, 408, 4);
    lvOndernemingen = vq::create<QTableWidget>(this, Overzicht);
    lvOndernemingen->setObjectName("lvOndernemingen");
    // Below the enterprises' tab strip, which stands on the page from 24 to 54 when there are two or more.
    lvOndernemingen->setGeometry(8, 58, 720, 180);
    lvOndernemingen->setColumnCount(7);
    lvOndernemingen->setHorizontalHeaderLabels({vq::qs("Onderneming"), vq::qs("Eind jaar"), vq::qs("Begin jaar"),
                                                vq::qs("% "), vq::qs("Eind jaar"), vq::qs("Begin jaar"),
                                                vq::qs("%")});
    lvOndernemingen->verticalHeader()->hide();
    lvOndernemingen->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvOndernemingen->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvOndernemingen->setSelectionMode(QAbstractItemView::SingleSelection);
    // Column 0 is the name, 1 to 3 belong to the filer and 4 to 6 to the partner.
    // VulOndernemingenLijst counts on this order when it places amounts and when it narrows the
    // partner's columns to nothing.
    const std::array<int, 7> Breedtes{200, 80, 80, 40, 80, 80, 40};
    for (int K = 0; K < 7; ++K) lvOndernemingen->setColumnWidth(K, Breedtes[static_cast<std::size_t>(K)]);
    LNietsGekoppeld =
        Label(this, Overzicht, "LNietsGekoppeld", "Er zijn geen jaarstukken bij deze aangifte ", loAttentie, 8, 58);
    eeInfoNieuw = vq::create<TVitEtiket>(this, Overzicht);
    eeInfoNieuw->setObjectName("eeInfoNieuw");
    eeInfoNieuw->move(130, 252);
    bbNieuw = Knop(this, Overzicht, "bbNieuw", "Nieuw", 8, 250);
    bbKoppel = Knop(this, Overzicht, "bbKoppel", "Koppelen", 8, 280);
    eeInfoOntkoppelen = vq::create<TVitEtiket>(this, Overzicht);
    eeInfoOntkoppelen->setObjectName("eeInfoOntkoppelen");
    eeInfoOntkoppelen->move(130, 312);
    bbOntkoppel = Knop(this, Overzicht, "bbOntkoppel", "Ontkoppelen", 8, 310);
    bbOntgrendelen = Knop(this, Overzicht, "bbOntgrendelen", "Ontgrendelen", 8, 340);
    bbImport = Knop(this, Overzicht, "bbImport", "&Importeren uit extern bestand...", 8, 370, 240);
    nbWinst->PasVlakkenAan();

    // "Doos": the card box is as wide as its rubric's columns, so a page narrower than that scrolls.
    QWidget* DoosPagina = nbWinst->VoegScrollPaginaToe("Doos");
    const TDoosDelen Delen = BouwDoosDelen(DoosPagina);
    LTitel = Delen.Titel;
    Ltoelichting = Delen.Toelichting;
    LConversieWaarschuwing = Delen.ConversieWaarschuwing;
    eeInfoTekst = Delen.Info;
    Doos = Delen.Doos;
    // Just above the card box.
    LOpmerking = Label(this, DoosPagina, "LOpmerking", "", loAttentie, 8, Doos->y() - 20);
    LOpmerking->hide();
    nbWinst->VolgMaat(Doos);

    // The rubric pages exist with the screen; their controls come when the screen is first shown.
    for (const TWinstPagina& P : WinstPaginaTabel()) RubriekVlakken.emplace_back(nbWinst->VoegScrollPaginaToe(P.Code));
    // Set after the loop above, because Bouw looks every page up in RubriekVlakken and has to find
    // them all there.
    nbWinst->ZetBoekBouwer([this] { Bouw(); });

    connect(bbNieuw, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbNieuwClick(); }); });
    connect(bbKoppel, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbKoppelClick(); }); });
    connect(bbOntkoppel, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOntkoppelClick(); }); });
    connect(bbOntgrendelen, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOntgrendelenClick(); }); });
    connect(bbImport, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbImportClick(); }); });
    connect(lvOndernemingen, &QTableWidget::itemSelectionChanged, this,
            [this] { vq::guarded([this] { lvOndernemingenSelectItem(); }); });
    lvOndernemingen->installEventFilter(this);
    connect(lvOndernemingen, &QTableWidget::cellDoubleClicked, this, [this] { vq::guarded([this] { ToonOverzicht(); }); });

    // One element more than there are rubrics: element 0 is the overview and rubric N stands at N,
    // the same number as its page.
    Rubrieken.assign(JaarstukCodeSlots + 1, TRubriekStatus{});
    SectiePaginas.fill(-1);
    // The main form reads this screen's rubric statuses for the contents through the one hook that answers
    // for both rubric screens; a hook that other work set stays.
    ActiefJaarstukkenScherm() = this;
    using TTabelVraag = const std::vector<TRubriekStatus>* (*)(const AnsiString&);
    // target gives a pointer only when the hook holds a plain function of exactly this type, so
    // the test tells the standard answer from another one. An empty hook or the standard one is
    // replaced. With a second screen the hook already holds SchermRubriekTabel, which stays and
    // answers for the screen last made.
    auto& Hook = ZelHoofdFormHooks().RubriekTabel;
    const TTabelVraag* Gezet = Hook ? Hook.target<TTabelVraag>() : nullptr;
    if (!Hook || (Gezet && *Gezet == &AangifteRubriekTabel)) Hook = SchermRubriekTabel;
}

// Called at the start of StartSubForm, RegistreerControls and ToonToestand, as these use controls
// that Bouw makes. A new method that can run before them and touches a rubric control needs the
// same call.
void TSubFrmWinst::ZorgVoorControls() { nbWinst->ZorgVoorPagina(0); }

// The controls of the rubric pages.
void TSubFrmWinst::Bouw() {
    // Has to come first: the steps below place controls it made, such as NLsoortOnderneming, which
    // is moved to the right of the sector codes.
    BouwRubriekPaginas();

    // The cessation page: the date, then the questions on the cessation in this book year.
    if (QWidget* Staken = RubriekVlak("050.00")) {
        KgDatumStaken = vq::create<TKolomGrid>(this, Staken);
        KgDatumStaken->setObjectName("KgDatumStaken");
        KgDatumStaken->ZetAfmetingen(1, 1, 1, 1);
        KgDatumStaken->ZetValidatie(0, valDatumEE);
        KgDatumStaken->SetSizeGridGoed();
        auto* L = Label(this, Staken, "LDatumStaken", "Datum staking", loNormaal, 8, PaginaBoven);
        KgDatumStaken->move(L->x() + L->width() + 12, PaginaBoven);
        // Centres the caption on the height of its grid: a grid of 24 and a caption of 16 put the
        // caption 4 lower than the grid's top. This needs the grid's final size, so it follows
        // SetSizeGridGoed.
        L->move(L->x(), PaginaBoven + (KgDatumStaken->height() - L->height()) / 2);
        Label(this, Staken, "LMetBetrekkingTotStaking", "Met betrekking tot staking in dit boekjaar:", loNormaal, 8,
              PaginaBoven + 40);
    }
    // 100.00: the two sector codes side by side, their names right of them.
    if (QWidget* Agrarisch = RubriekVlak("100.00")) {
        const auto Sector = [this, Agrarisch](const char* Naam) {
            auto* G = vq::create<TKolomGrid>(this, Agrarisch);
            G->setObjectName(Naam);
            G->ZetAfmetingen(1, 1, 1, 1);
            G->ZetValidatie(0, val1KarStr);
            G->ZetSpecStr(0, "1234567");
            G->SetSizeGridGoed();
            return G;
        };
        KgSector1 = Sector("KgSector1");
        KgSector2 = Sector("KgSector2");
        const int Y = PaginaBoven + 36;
        auto* L = Label(this, Agrarisch, "LSector", "Aard onderneming", loNormaal, 8, Y);
        KgSector1->move(L->x() + L->width() + 12, Y);
        KgSector2->move(KgSector1->x() + KgSector1->width() + 8, Y);
        L->move(L->x(), Y + (KgSector1->height() - L->height()) / 2);
        NLsoortOnderneming->move(KgSector2->x() + KgSector2->width() + 12, L->y());
    }

    // The one-letter answers of the fixed pages: each page's questions one under the other, from where the
    // page keeps them on (2800.00: its right column), and their groups right of the widest question, each
    // question level with its group.
    struct TKeuzeKolom {
        const char* Pagina;
        int X, Y;
        int GroepX;  // 0: right of the widest question
    };
    static constexpr std::array<TKeuzeKolom, 4> KeuzeKolommen{{{"050.00", 8, PaginaBoven + 62, 0},
                                                               {"100.00", 8, PaginaBoven, 0},
                                                               {"1406.50", 8, 210, 0},
                                                               {"2800.00", WinstBtwRechts, PaginaBoven, WinstBtwRechtsGetal}}};
    // Gathers the questions per page first, because a column's place depends on its widest
    // question, known only when they have all been made.
    std::map<std::string, std::vector<std::pair<TNewLabel*, TVitRadioGroup*>>> PerPagina;
    for (const TWinstKeuze& K : WinstKeuzeTabel()) {
        QWidget* Blad = RubriekVlak(K.Pagina);
        auto* G = vq::create<TVitRadioGroup>(this, Blad);
        G->setObjectName(K.Naam);
        G->SetItems(K.Items);
        G->SetReturnedChars(K.Tekens);
        TNewLabel* Vraag = Label(this, Blad, (AnsiString("LKop_") + K.Naam).c_str(), K.Vraag, loNormaal, 8, 0);
        PerPagina[K.Pagina].emplace_back(Vraag, G);
        // Added for each row of the table without exception, so that Keuzes keeps the table's
        // numbering.
        Keuzes.push_back(G);
    }
    for (const TKeuzeKolom& P : KeuzeKolommen) {
        const auto& Rijen = PerPagina[P.Pagina];
        int GroepX = P.GroepX;
        // With questions 180 and 240 wide at X 8 the groups start at 8 + 240 + 12 = 260. A column
        // with a place of its own skips this.
        if (GroepX == 0)
            for (const auto& [Vraag, G] : Rijen) GroepX = std::max(GroepX, P.X + Vraag->width() + 12);
        int Y = P.Y;
        for (const auto& [Vraag, G] : Rijen) {
            G->move(GroepX, Y);
            Vraag->move(P.X, Y + (G->height() - Vraag->height()) / 2);
            // 100.00's sectors stand under its first question; 2800.00's answers each have an input under them.
            const std::string_view Code = P.Pagina;
            // The step to the next question: 66 on 2800.00 whatever the group's height, elsewhere
            // the height plus 8, or plus 40 on 100.00. A group of 24 high thus puts the next
            // question of 050.00 32 lower.
            Y = Code == "2800.00" ? Y + 66 : Y + G->height() + (Code == "100.00" ? 40 : 8);
        }
    }

    // The totals under each page's lines.
    for (const TWinstTotalen& T : WinstTotalenTabel()) {
        QWidget* Blad = RubriekVlak(T.Code);
        if (!Blad) continue;
        std::vector<TTotaalRij> Rijen;
        // A copy, since the difference is added to it and the table itself is shared and constant.
        // On "200.00" this gives three rows, at 440, 460 and 480.
        std::vector<int> Posten = T.Posten;
        if (T.Verschil) Posten.push_back(21041);
        int Y = 440;
        for (int PostNr : Posten) {
            Label(this, Blad, ("LTotaal" + IntNaarStr(PostNr)).c_str(), PostNr == 21041 ? "Verschil" : "Totaal", loNormaal,
                  8, Y);
            TTotaalRij R{PostNr};
            // The suffixes of the names follow the columns the labels are bound to in
            // RegistreerControls: 3 for this year and 6 for the previous year.
            R.DitJaar = vq::create<TCalcLabel>(this, Blad);
            R.DitJaar->setObjectName(vq::qs("ClTotaal" + IntNaarStr(PostNr) + "_3"));
            R.DitJaar->setGeometry(300, Y, 90, 18);
            R.VorigJaar = vq::create<TCalcLabel>(this, Blad);
            R.VorigJaar->setObjectName(vq::qs("ClTotaal" + IntNaarStr(PostNr) + "_6"));
            R.VorigJaar->setGeometry(400, Y, 90, 18);
            Rijen.push_back(R);
            Y += 20;
        }
        Totalen.emplace_back(T.Code, std::move(Rijen));
    }
    BouwPaginaInvoer();
    LijnTotalenUit();
    BouwBedrijfsPaginas();
}

// A QPointer becomes null by itself when the screen is destroyed, so SchermRubriekTabel then
// answers nullptr and not with a pointer into a screen that is gone.
QPointer<TSubFrmWinst>& ActiefJaarstukkenScherm() {
    static QPointer<TSubFrmWinst> Scherm;
    return Scherm;
}

// Answers for this screen with its own statuses and passes other screen names on to the return's
// table. The pointer leads into the screen's own vector: a caller should use it at once and not
// keep it, as InitSubForm fills that vector anew.
const std::vector<TRubriekStatus>* SchermRubriekTabel(const AnsiString& Scherm) {
    if (!rt::sameText(Scherm, SchermJaarstukken)) return AangifteRubriekTabel(Scherm);
    TSubFrmWinst* S = ActiefJaarstukkenScherm();
    return S ? &S->Rubrieken : nullptr;
}

TSubFrmWinst::~TSubFrmWinst() = default;

// Finds the surface by the index of the code in the page table. A code shown in the card box has
// no row there and gives nullptr, as does a row whose surface has not been made yet. The
// string_view makes the comparison one of text and not of addresses.
QWidget* TSubFrmWinst::RubriekVlak(std::string_view Code) const {
    const auto& Tabel = WinstPaginaTabel();
    for (std::size_t I = 0; I < Tabel.size() && I < RubriekVlakken.size(); ++I)
        if (Code == Tabel[I].Code) return RubriekVlakken[I];
    return nullptr;
}

// Both tests are needed: Present_Code says which rubric was last shown, the page number that a
// rubric is shown at all. On the overview the answer is false for any code.
bool TSubFrmWinst::IsPagina(const char* Code) const {
    return HuidigePagina > 0 && Present_Code.Code == Code;
}

// ---- the screen protocol

void TSubFrmWinst::InitGegevens() { LijstBezig = false; }

void TSubFrmWinst::RegistreerControls() {
    // Most fields below are bound straight to the accounts' own texts and posts, so typing changes
    // those. The owner letter and the shares are bound to members of the screen and reach the
    // accounts only when Bereken stores them. A new field bound to a copy needs its step in
    // Bereken too.
    ZorgVoorControls();
    TZelSubForm::RegistreerControls();
    ToonPersoonTabs(false);
    ToonOndernemingTabs(true);
    if (HuidigePagina <= 0) return;
    if (IsPagina("010.00") && Ondernemingen.HeeftHuidige()) {
        // The name, the old name and the activity; a grid's cells are bound one after the other. Each is
        // recorded with its caption, as the other pages record theirs.
        QWidget* Blad = KgNaamOnd->parentWidget();
        // Finds a caption by its object name, so renaming a label where it is made breaks the link
        // here without a compile error: findChild then gives null.
        const auto Kop = [Blad](const char* Naam) { return Blad->findChild<QWidget*>(Naam); };
        schermbouw::KoppelTekst(Kop("LNaamOnd"), *KgNaamOnd, 0, 0, 35, JaarstukTekst(wbtekst::Naam));
        schermbouw::KoppelTekst(Kop("LOudeNaam"), *KgNaamOnd, 0, 1, 35, JaarstukTekst(OudeNaamTekst));
        schermbouw::KoppelTekst(Kop("LActiviteit"), *KgNaamOnd, 0, 2, 35, JaarstukTekst(ActiviteitTekst));
        schermbouw::KoppelTekst(Kop("LBoekjaar"), *KgBoekjaarBegin, 0, 0, 8, JaarstukTekst(wbtekst::Boekjaarbegin));
        schermbouw::KoppelTekst(Kop("LBoekjaar"), *KgBoekjaarEind, 0, 0, 8, JaarstukTekst(wbtekst::Boekjaareinde));
        schermbouw::KoppelKeuze(nullptr, *ERgSoortZaak, JaarstukTekst(wbtekst::Rechtsvorm));
        schermbouw::KoppelKeuze(Ljaarstukvorm, *ERGJaarstukvorm, JaarstukTekst(wbtekst::Jaarstuksoort));
        schermbouw::KoppelTekst(NLRsin, *KgRsin, 0, 0, 9, JaarstukTekst(wbtekst::Rsin));
        // A copy of the record's letter. Bereken writes it back, and only when it is a, p or b, so
        // an unanswered group leaves the owner as it was.
        Voorwie = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.EigenaarLetter();
        schermbouw::KoppelKeuze(nullptr, *ErgVoorwie, Voorwie);
    }
    // The index runs over the table and Keuzes together, and the question's label is found beside
    // its group as "LKop_" plus the group's name, the way Bouw named it.
    for (std::size_t I = 0; I < WinstKeuzeTabel().size(); ++I)
        if (IsPagina(WinstKeuzeTabel()[I].Pagina))
            schermbouw::KoppelKeuze(
                Keuzes[I]->parentWidget()->findChild<QWidget*>(vq::qs(AnsiString("LKop_") + WinstKeuzeTabel()[I].Naam)),
                *Keuzes[I], JaarstukTekst(WinstKeuzeTabel()[I].Tekst));
    if (IsPagina("050.00"))
        schermbouw::KoppelTekst(KgDatumStaken->parentWidget()->findChild<QWidget*>("LDatumStaken"), *KgDatumStaken, 0, 0,
                                8, JaarstukTekst(wbtekst::DatumStaken));
    if (IsPagina("100.00")) {
        QWidget* Kop = KgSector1->parentWidget()->findChild<QWidget*>("LSector");
        schermbouw::KoppelTekst(Kop, *KgSector1, 0, 0, 1, JaarstukTekst(wbtekst::Sectorcode1));
        // The second code beside the first under the same caption; the calculation empties it when it repeats
        // the first, so it stays out of the page's record of what a typed cell keeps.
        KoppelGridCelTekst(0, 0, *KgSector2, 1, JaarstukTekst(wbtekst::Sectorcode2));
    }
    if (IsPagina("010.10")) {
        // The grids are bound to these two elements, so they have to be filled before the binding
        // and stay in place while the page is shown. Element 0 is the filer's share and 1 the
        // partner's.
        for (int P = 0; P < 2; ++P) Aandelen[static_cast<std::size_t>(P)] = IngevoerdAandeel(P);
        QWidget* Kop = KgAandeelOnA->parentWidget()->findChild<QWidget*>("LAandeelIn");
        KoppelGridCelExtended(0, 0, *KgAandeelOnA, Aandelen[0]);
        KoppelGridCelExtended(0, 0, *KgAandeelOE, Aandelen[1]);
        schermbouw::Definieer(Kop, KgAandeelOnA, 0, 0, &Aandelen[0]);
        schermbouw::Definieer(Kop, KgAandeelOE, 0, 0, &Aandelen[1]);
    }
    Doos->ZetCode(Present_Code, "A");
    // Asked after ZetCode, so that the warning follows the rubric now shown and not the one before
    // it.
    LConversieWaarschuwing->setVisible(Doos->Conversie());
    // Binds only the totals of the page shown; the other pages' labels keep their earlier binding
    // and get a new one when their page is entered.
    for (auto& [Code, Rijen] : Totalen) {
        if (!IsPagina(Code.c_str())) continue;
        for (TTotaalRij& R : Rijen) {
            KoppelCalcLabelGetal(*R.DitJaar, Post(R.Post, 3));
            KoppelCalcLabelGetal(*R.VorigJaar, Post(R.Post, 6));
        }
    }
    KoppelPaginaInvoer();
    KoppelBedrijfsPaginas();
}

void TSubFrmWinst::Bereken() {
    // A card page takes the short way: the box recalculates only its own kind of card and the
    // method ends there. The kind is copied into the lambda, so the calculation does not depend on
    // Present_Code.
    if (HuidigePagina > 0 && Present_Code.Paginasoort == 100) {
        const char Soort = static_cast<char>(Present_Code.Rekensoort);
        Doos->CalcDoosLokaal([Soort] { JaarstukHooks().BerekenJaarstukKaart(Soort); });
        return;
    }
    if (!Ondernemingen.HeeftHuidige()) return;
    // For whom: the record's owner letter, from which the recalculation derives the owner value.
    if (IsPagina("010.00") && (Voorwie == "a" || Voorwie == "p" || Voorwie == "b"))
        Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetEigenaarLetter(Voorwie);
    // A share is only positive; it is kept in hundredths.
    if (IsPagina("010.10"))
        for (int P = 0; P < 2; ++P) ZetIngevoerdAandeel(P, std::max<long double>(0, Aandelen[static_cast<std::size_t>(P)]));
    // The order matters. What the page keeps in copies is stored first, or the calculation would
    // work with the old values; then the accounts, the enterprise's result and the return follow,
    // each using the one before. The copies are loaded again last, so the page shows calculated
    // values and the next store does not put old ones back.
    BewaarBlokWaarden();
    BewaarBedrijfsWaarden();
    JaarstukHooks().BerekenJaarstukken();
    Ondernemingen.HuidigeOnderneming().RekenJaarstukkenDoor();
    if (TZelHoofdForm* H = ZelHoofdForm()) H->VerwerkOndernemingen();
    LaadBlokWaarden();
    LaadBedrijfsWaarden();
}

void TSubFrmWinst::HerberekenScherm() {
    if (!Ondernemingen.HeeftHuidige()) return;
    // Unlike Bereken this stores none of the page's copies and does not run the accounts'
    // calculation hook itself; it only passes the enterprise's figures on to the return.
    Ondernemingen.HuidigeOnderneming().RekenJaarstukkenDoor();
    if (TZelHoofdForm* H = ZelHoofdForm()) H->VerwerkOndernemingen();
}

void TSubFrmWinst::NaUpdateControls() {
    // A card page has no fixed field to start in, so the focus goes to the box as a whole.
    if (HuidigePagina > 0 && Present_Code.Paginasoort == 100 && Doos) FocusDoel = Doos;
    // The card box took the size of the rubric's columns: the scrolled page follows it.
    if (nbWinst) nbWinst->PasVlakkenAan();
}

void TSubFrmWinst::ZetHelpOnderwerp() {
    HelpOnderwerp = HuidigePagina <= 0 ? AnsiString("Jaarstukken_bedrijf") : Present_Code.HelpOnderwerp;
}

void TSubFrmWinst::ZetInfoOnderwerp() {
    // True when the page shown lies before the first page of the section. A section that was not
    // found has -1 and never matches. The chain below takes the first match, so it has to run
    // upward: with sections 2, 3 and 4 starting at pages 4, 6 and 12, page 8 fails the first two
    // and gives "JSActiva".
    const auto Voor = [this](int Sectie) {
        const Int32 P = SectiePaginas[static_cast<std::size_t>(Sectie)];
        return P >= 0 && HuidigePagina < P;
    };
    AnsiString Onderwerp = Voor(2)   ? "JSBedrijfsgegevens"
                           : Voor(3) ? "JSAlgemeen"
                           : Voor(4) ? "JSActiva"
                           : Voor(5) ? "JSPassiva"
                           : Voor(6) ? "JSOpbrengsten"
                           : Voor(7) ? "JSKosten"
                           : Voor(8) ? "JSBuitengewoon"
                                     : "JSBTW";
    InfoOnderwerp = SpatieNaarUnderscore(Onderwerp);
}

void TSubFrmWinst::WisGegevens() {
    // The box's list goes first, so that it holds no entries for cards that the next step empties.
    if (Doos) Doos->Lijst().clear();
    LeegWbKaartenbak();
}

void TSubFrmWinst::VulPaginaLijst() {
    // The overview takes place 0, which makes a rubric's page number equal to its number in the
    // code table. ToonPagina, the contents and the status list rely on that. indexOf gives -1 for
    // a section code that is not there.
    InitJaarstukCodes();
    Paginas.clear();
    Paginas.add("Overzicht jaarstukken");
    for (Int32 N = 1; N <= AantalJaarstukCodes; ++N) Paginas.add(JaarstukCodeOp(N).Code);
    for (std::size_t I = 0; I < WinstSectieCodes.size(); ++I) SectiePaginas[I] = Paginas.indexOf(WinstSectieCodes[I]);
}

bool TSubFrmWinst::GeldigePaginaNr(Int32 Index) {
    // The overview stays reachable without an enterprise, since accounts are made and linked
    // there. A rubric page needs a current enterprise whose file was found, as its fields are
    // bound to that enterprise's tables.
    if (!TZelSubForm::GeldigePaginaNr(Index)) return false;
    if (Index == 0) return true;
    if (Ondernemingen.Count() == 0 || !Ondernemingen.HeeftHuidige()) return false;
    const uint8_t Staat = Ondernemingen.HuidigeOnderneming().Bestandsstatus;
    return Staat != GeenBestand && Staat != BestandNietGevonden;
}

void TSubFrmWinst::ToonPagina() {
    if (HuidigePagina <= 0) {
        // Empties the current code, so that nothing of the rubric last shown stays in effect on
        // the overview.
        InitCode(Present_Code);
        nbWinst->ZetActievePagina("Overzicht");
        return;
    }
    Present_Code = JaarstukCodeOp(HuidigePagina);
    // Card rubrics share the one page "Doos"; the others have a page that the constructor named by
    // the code itself.
    if (Present_Code.Paginasoort == 100) nbWinst->ZetActievePagina("Doos");
    else nbWinst->ZetActievePagina(Present_Code.Code);
}

void TSubFrmWinst::BepaalRubriekStatus() {
    // Gives each rubric 0 for empty, 5 for an amount in one of its items, or 6 for a converted
    // card. Without a current enterprise, or when its file was not found, the earlier statuses
    // stay.
    if (!Ondernemingen.HeeftHuidige() || Ondernemingen.HuidigeOnderneming().Bestandsstatus == BestandNietGevonden) return;
    const Int32 Aantal = std::min<Int32>(AantalJaarstukCodes, JaarstukCodeSlots);
    for (Int32 N = 1; N <= Aantal; ++N) {
        const TCode& C = JaarstukCodeOp(N);
        bool Bedrag = false;
        // Stops at the first item that is not zero. The range is tested before JaarstukItem is
        // called, because a code's item may be empty or lie outside the accounts' items.
        for (std::size_t K = 1; K <= 6 && !Bedrag; ++K) {
            const Int32 Item = C.Items[K];
            Bedrag = Item >= EersteJaarstukItem && Item <= LaatsteJaarstukItem && JaarstukItem(Item) != 0;
        }
        Rubrieken[static_cast<std::size_t>(N)].StatusAangever = Bedrag ? 5 : 0;
    }
    // The fill counter points one past the last card in use, so a counter of 4 means cards 1 to 3.
    // The vector's size is a second limit. This pass follows the one over the items, so that 6
    // replaces a 5 and is not overwritten by it.
    const Int32 Laatste = std::min<Int32>(JaarstukKaartVulteller - 1, static_cast<Int32>(Jaarstukkaarten.size()));
    for (Int32 K = 1; K <= Laatste; ++K) {
        const TKaartPositie& P = Jaarstukkaarten[static_cast<std::size_t>(K - 1)];
        if (P.Status != KaartInGebruik || P.Kaart.Conversiemerk != "*") continue;
        if (const Int32 N = ZoekJaarstukCode(P.Kaart.KaartCode); N > 0 && N <= Aantal)
            Rubrieken[static_cast<std::size_t>(N)].StatusAangever = 6;
    }
}

AnsiString TSubFrmWinst::RubriekRegel(Int32 N) const {
    const TCode& C = JaarstukCodeOp(N);
    AnsiString Regel = "   " + C.ToonCode + "  " + C.Titel;
    const bool Gevuld = Rubrieken[static_cast<std::size_t>(N)].StatusAangever != 0;
    // Replaces the first of the three leading spaces: c for a filled rubric with a converted card,
    // an asterisk for another filled one. Mind the two numberings: rubric 5 has its status at 5
    // but its mark at 4.
    Regel[0] = Gevuld && RubriekGemarkeerd[static_cast<std::size_t>(N - 1)] ? 'c' : Gevuld ? '*' : ' ';
    return Regel;
}

void TSubFrmWinst::VulRubriekLijst() {
    const Int32 Aantal = std::min<Int32>(AantalJaarstukCodes, JaarstukCodeSlots);
    // Run this after BepaalRubriekStatus, because the lines read the statuses. The heading takes
    // entry 0, so entry N is rubric N and ToonToestand can replace a single line by its page
    // number.
    RubriekGemarkeerd.fill(false);
    const Int32 Laatste = std::min<Int32>(JaarstukKaartVulteller - 1, static_cast<Int32>(Jaarstukkaarten.size()));
    for (Int32 K = 1; K <= Laatste; ++K) {
        const TKaartPositie& P = Jaarstukkaarten[static_cast<std::size_t>(K - 1)];
        if (P.Status != KaartInGebruik || P.Kaart.Conversiemerk != "*") continue;
        if (const Int32 N = ZoekJaarstukCode(P.Kaart.KaartCode); N > 0 && N <= Aantal)
            RubriekGemarkeerd[static_cast<std::size_t>(N - 1)] = true;
    }
    RubriekLijst.clear();
    RubriekLijst.add("jaarstukken~koppelen");
    for (Int32 N = 1; N <= Aantal; ++N) RubriekLijst.add(RubriekRegel(N));
}

void TSubFrmWinst::InitSubForm(QWidget* Host) {
    TZelSubForm::InitSubForm(Host);
    InitJaarstukCodes();
    TVitHoofdForm* H = HoofdForm();
    Rubrieken.assign(JaarstukCodeSlots + 1, TRubriekStatus{});
    const auto Zoek = [H](const AnsiString& Tekst) {
        // Index stays -1 unless the search fills it. A text that is not in the contents is only
        // logged, so the screen still starts and the rubric merely has no place in the contents.
        Int32 Index = -1;
        if (H && H->ZoekTocRecOpTekst(Tekst, Index)) return Index;
        DebugMelding("niet gevonden : Tocnr bij " + Tekst);
        return Int32(-1);
    };
    Rubrieken[0].TocNummer = Zoek("Overzicht jaarstukken");
    // Runs over all slots and not just the codes in use: a slot beyond the last code gets -1, so
    // no leftover number points into the contents.
    for (Int32 N = 1; N <= JaarstukCodeSlots; ++N)
        Rubrieken[static_cast<std::size_t>(N)].TocNummer =
            N <= AantalJaarstukCodes ? Zoek(CodeOmschrijving(JaarstukCodeOp(N))) : -1;
}

void TSubFrmWinst::StartSubForm(Int32 Pagina) {
    ZorgVoorControls();
    InitJaarstukCodes();
    // The box gets its cards, its code lookup and its labels before the base class starts the
    // page, as that page may be a card page that needs them.
    Doos->KoppelGegevens(Jaarstukkaarten, JaarstukKaartVulteller,
                         [](const AnsiString& Code, TCode& Definitie) { JaarstukHooks().HaalJaarstukCode(Code, Definitie); });
    Doos->KoppelLabels(LTitel, nullptr, eeInfoTekst, Ltoelichting);
    // Statuses before list: each line's mark is taken from its rubric's status.
    BepaalRubriekStatus();
    VulRubriekLijst();
    TZelSubForm::StartSubForm(Pagina);
}

void TSubFrmWinst::Verlaatsubform() {
    TZelSubForm::Verlaatsubform();
    TVitHoofdForm* H = HoofdForm();
    // The accounts can be read-only while the return is not, so the normal colours are put back
    // for the next screen. In a read-only return the colours stay as they are.
    if (H && !H->AlleenLezen) H->ZetKleurSchema(H->NormaalKleurSchema);
}

void TSubFrmWinst::BouwToc() {
    InitJaarstukCodes();
    // Cleared first, so that a second call does not double the entries. The heading has page -1
    // because it is not a page itself; the overview is page 0 and each code passes its own number
    // as its page.
    TocLijst.Clear();
    TTocRec Scherm;
    Scherm.Naam = "Jaarstukken";
    Scherm.Niveau = 1;
    Scherm.Pagina = -1;
    TocLijst.VoegToe(Scherm);
    TTocRec Overzicht;
    Overzicht.Naam = "Overzicht jaarstukken";
    Overzicht.Niveau = 2;
    Overzicht.Pagina = 0;
    TocLijst.VoegToe(Overzicht);
    for (Int32 N = 1; N <= AantalJaarstukCodes; ++N) {
        TTocRec Rec;
        CodeNaarTocRec(JaarstukCodeOp(N), N, Rec);
        TocLijst.VoegToe(Rec);
    }
}

Int32* TSubFrmWinst::KoppelDoosCalcLbl(TCalcLabel* Label, std::uint16_t ItemNr, TvalType Soort) {
    // The base class binds first. For an item in the accounts' range the label is then bound
    // again, to the accounts' own item, and the caller gets that address. Another kind of value
    // than the three integer kinds is logged and keeps the base class's result.
    Int32* Resultaat = TZelSubForm::KoppelDoosCalcLbl(Label, ItemNr, Soort);
    if (Soort != valJaarInt && Soort != valPosInt && Soort != valInt) {
        DebugMelding(AnsiString("KoppelDoosCalcLbl: rare validatie: ") + ValTypeNaam(Soort));
        return Resultaat;
    }
    if (Label && ItemNr >= EersteJaarstukItem && ItemNr <= LaatsteJaarstukItem) {
        Int32& Item = JaarstukItem(ItemNr);
        KoppelCalcLabelGetal(*Label, Item);
        Resultaat = &Item;
    }
    return Resultaat;
}

bool TSubFrmWinst::lvOndernemingenKeyDown(int Toets) {
    // True means the key has been dealt with. Enter opens the contents entry; Page Up and Page
    // Down are swallowed without an action, since the table would otherwise move its selection and
    // so change the current enterprise.
    if (Toets == Qt::Key_Return || Toets == Qt::Key_Enter) {
        focusNextChild();
        ToonOverzicht();
        return true;
    }
    return Toets == Qt::Key_PageUp || Toets == Qt::Key_PageDown;
}

bool TSubFrmWinst::eventFilter(QObject* O, QEvent* E) {
    if (O == lvOndernemingen && E->type() == QEvent::KeyPress) {
        // Starts as false and is set inside the guarded call, so a key counts as taken only when
        // the handler came to its end. Keys not taken go on to the base class and so to the table.
        bool Genomen = false;
        vq::guarded([&] { Genomen = lvOndernemingenKeyDown(static_cast<QKeyEvent*>(E)->key()); });
        if (Genomen) return true;
    }
    return TZelSubForm::eventFilter(O, E);
}

void TSubFrmWinst::ToetsF6() {
    TZelHoofdForm* H = ZelHoofdForm();
    try {
        // The field being typed has to be accepted and no dialog may be open. The return takes in
        // the current enterprise before the switch, as the tables then change hands. The next one
        // wraps round: with three enterprises, 2 + 1 reaches the count and gives 0. With a single
        // enterprise only the processing is done.
        if (VerlaatVeld() && H && !H->HuidigeDialoog) {
            H->VerwerkOndernemingen();
            if (Ondernemingen.Count() > 1) {
                const Int32 Volgende = Ondernemingen.Huidig + 1 >= Ondernemingen.Count() ? 0 : Ondernemingen.Huidig + 1;
                Ondernemingen.WisselOnderneming(Volgende);
                H->VulCaption();
            }
        }
    } catch (...) {
        // The status is restored on both ways out, here before the exception goes on and below
        // after a normal end.
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

void TSubFrmWinst::ToonOverzicht() {
    if (TVitHoofdForm* H = HoofdForm()) H->ToonTocRecOpNaam("AltF7");
}

// ---- the state shown

void TSubFrmWinst::ToonStapper(const TStapper& S, Int32 Teller, bool Compleet) {
    // A stepper without a button has not been built and is left alone. The buttons stop at the
    // ends: at 1 there is no previous one, at the last slot no next one.
    if (!S.Vorige) return;
    S.Vorige->setEnabled(Teller > 1);
    S.Volgende->setEnabled(Teller < SlotsPerJaarstuklijst);
    S.Nummer->SetCaption(IntNaarStr(Teller) + " van " + IntNaarStr(SlotsPerJaarstuklijst));
    S.InVerzending->SetCaption(Compleet ? "Ja" : "Nee");
}

void TSubFrmWinst::ToonToestand() {
    ZorgVoorControls();
    TZelSubForm::ToonToestand();
    TZelHoofdForm* H = ZelHoofdForm();
    const bool AangifteAlleenLezen = H && H->AlleenLezen;
    TWbStream* O = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    // No enterprise counts as no file and as kind 0, so the tests below need no separate case for
    // it, except where the enterprise itself is read.
    const uint8_t Staat = O ? O->Bestandsstatus : GeenBestand;
    const Int32 Soort = O ? Rekeningsoort(*O) : 0;
    // 1
    ToonPersoonMarkering(O ? Eigenaarswaarde(*O) : 0);
    // A page scrolls below the enterprises' tab strip when it shows, below its title otherwise.
    nbWinst->ZetVasteBand(OndernemingTabs && !OndernemingTabs->isHidden() ? TabTop + TabHoogte : TitelBand);
    // 2
    if (!AangifteAlleenLezen) {
        // Accounts with status 2 to 5 cannot be changed, but the share page is an exception: there
        // only kind 1, which has no division, stays locked. Status 3 with kind 2 locks 010.00 and
        // leaves 010.10 open. In a read-only return this step is skipped, so it cannot open
        // anything.
        bool Alleen = Staat >= 2 && Staat <= 5;
        if (Alleen && IsPagina("010.10")) Alleen = Soort == 1;
        ZetAlleenLezen(Alleen);
    }
    // 3
    bbImport->setEnabled(!AangifteAlleenLezen && !IsAlleenLezen());
    if (HuidigePagina > 0 && HuidigePagina < RubriekLijst.count()) RubriekLijst.setString(HuidigePagina, RubriekRegel(HuidigePagina));
    // 7
    bbOntgrendelen->setVisible(Staat == BestandAlleenLezen && !AangifteAlleenLezen);
    // 8
    if (HuidigePagina <= 0) {
        bool LijstZichtbaar = false;
        if (Ondernemingen.Count() > 0 && O) {
            // The figures are worked out first, because the list shows amounts from the
            // enterprises' records and the persons' totals.
            O->RekenJaarstukkenDoor();
            if (H) H->VerwerkOndernemingen();
            VulOndernemingenLijst();
            LijstZichtbaar = Staat != GeenBestand && Staat != BestandNietGevonden;
        }
        lvOndernemingen->setVisible(LijstZichtbaar);
        if (H) H->VulCaption();
        LTitel->hide();
        eeInfoNieuw->show();
        bbNieuw->show();
        // With several enterprises one can be unlinked whatever its state; a single one only when
        // it has accounts.
        const bool Ontkoppel = Ondernemingen.Count() > 1 || (O && O->HeeftJaarstukken());
        bbOntkoppel->setVisible(Ontkoppel);
        eeInfoOntkoppelen->setVisible(Ontkoppel);
        LNietsGekoppeld->setVisible(!LijstZichtbaar);
        LAangever->setVisible(LijstZichtbaar && FiscaalPartnerschap != 0);
        LPartner->setVisible(LijstZichtbaar && FiscaalPartnerschap != 0);
        return;
    }
    // 5
    if (IsPagina("010.00")) {
        // The type of accounts is asked only for form 3, a partnership. The RSIN is hidden only
        // for form 1, the sole proprietorship, so it also shows while the form is still empty.
        const AnsiString Vorm = JaarstukTekst(wbtekst::Rechtsvorm);
        Ljaarstukvorm->setVisible(Vorm == "3");
        ERGJaarstukvorm->setVisible(Vorm == "3");
        NLRsin->setVisible(Vorm != "1");
        KgRsin->setVisible(Vorm != "1");
    }
    // 9
    if ((IsPagina("010.00") || IsPagina("010.10")) && O) {
        LOndernemingen->SetCaption(O->OndernemingNaam());
        const AnsiString Bestand = JaarstukTekst(ImportTekst);
        // The escape is one byte, the ï of code page 1252. A hexadecimal escape runs on as long as
        // hexadecimal digits follow; here the m ends it.
        LGeimporteerd->SetCaption(Bestand.empty() ? AnsiString() : "Ge\xEFmporteerd uit " + Bestand);
        LBestandsnaam->SetCaption(O->HeeftJaarstukken() ? O->JaarstukkenbestandNaam() : AnsiString());
        if (QWidget* Blad = RubriekVlak(Present_Code.Code)) {
            // The enterprise's name in the title band; where it was imported from clear of the enterprises' tab
            // strip: on 010.00 in the title band after the name, on 010.10 after the page's title line; the file
            // with the page's lines.
            LOndernemingen->setParent(nbWinst->PaginaVan(Blad));
            LGeimporteerd->setParent(IsPagina("010.10") ? Blad : nbWinst->PaginaVan(Blad));
            LBestandsnaam->setParent(Blad);
            for (QWidget* W : {static_cast<QWidget*>(LOndernemingen), static_cast<QWidget*>(LGeimporteerd),
                               static_cast<QWidget*>(LBestandsnaam)}) {
                // Qt hides a widget that gets another parent, so the labels have to be shown
                // again, and raised above what already stands on the page.
                W->show();
                W->raise();
            }
            const TNewLabel* Voor = IsPagina("010.10") ? LVerdelingWinst : LOndernemingen;
            // Placed after the captions are set, since the width of the label in front decides the
            // position: at x 200 and 150 wide, the import text starts at 366.
            LGeimporteerd->move(Voor->x() + Voor->width() + 16, Voor->y());
        }
    }
    if (IsPagina("010.10") && O) {
        const Int32 Eigenaar = Eigenaarswaarde(*O);
        // Only divided accounts, kind 2, have shares to type: the filer's for owner 0 or 2, the
        // partner's for 1 or 2.
        KgAandeelOnA->setVisible(Soort == 2 && (Eigenaar == 0 || Eigenaar == 2));
        KgAandeelOE->setVisible(Soort == 2 && Eigenaar != 0);
        // Asked while a share that the page shows is not typed yet.
        const bool ZonderAandeel = (KgAandeelOnA->isVisibleTo(this) && IngevoerdAandeel(0) <= 0) ||
                                   (KgAandeelOE->isVisibleTo(this) && IngevoerdAandeel(1) <= 0);
        // ZonderAandeel looks only at grids meant to show, through isVisibleTo, because isVisible
        // is also false while the screen itself is not yet on view. With both as owner and shares
        // of 60 and 0 the request still shows.
        LVulPercIn->setVisible(Soort == 2 && AandeelOpgave && ZonderAandeel);
        LFoutEenman->setVisible(Soort == 1 && Eigenaar == 2);
        LgeenPartner->setVisible(Eigenaar != 0 && FiscaalPartnerschap == 0);
        LNietNodigBijEenmanszaak->setVisible(Soort == 1);
    }
    ToonBedrijfsPaginas();
    // 6
    if (IsPagina("1100.00")) {
        // Text and link are set together, so a label never keeps the link of an earlier case under
        // a new text. The order of the tests counts: the reference to the return goes before the
        // kind of accounts.
        const auto Verwijzing = [](TNewLabel* L, const AnsiString& Tekst, const AnsiString& Link) {
            L->SetCaption(Tekst);
            L->Hyperlink = Link;
        };
        if (KapitaalvergelijkingViaAangifte) {
            Verwijzing(LverwijzingKapVErg, "via Aangifte/Kapitaalvergel.", "0805.00");
            Verwijzing(LVerwijzingKapverg2, "Aangifte/Kapitaalverg", "0805.00");
        } else if (Soort == 3) {
            Verwijzing(LverwijzingKapVErg, "Niet (totaal aandeel ondernemer in jaarstuk type 5)", "");
            Verwijzing(LVerwijzingKapverg2, "toelichting", "");
        } else {
            Verwijzing(LverwijzingKapVErg, "na afsplitsen Aandeel ondernemer (PgDn)", "010.10  Aandeel ondernemer");
            Verwijzing(LVerwijzingKapverg2, "Verdeling", "010.10  Aandeel ondernemer (volgend scherm)");
        }
        // 13
        const Int32 Eigenaar = O ? Eigenaarswaarde(*O) : 0;
        Infosv->setVisible(Soort == 2);
        NlLinkInfo->setVisible(Soort == 2);
        // A kind 2 enterprise owned by both shows the two lines, one owned by the partner alone
        // only the second. Each amount is hidden together with its caption.
        const bool ForOndernemer = Soort == 2 && (Eigenaar == 0 || Eigenaar == 2);
        const bool ForPartner = Soort == 2 && (Eigenaar == 1 || Eigenaar == 2);
        LForOndernemer->setVisible(ForOndernemer);
        ClForOndernemer->setVisible(ForOndernemer);
        LForPartner->setVisible(ForPartner);
        ClForPartner->setVisible(ForPartner);
    }
    // The cessation profit in the return of the person or persons that own the enterprise.
    if (IsPagina("060.00")) {
        const Int32 Eigenaar = O ? Eigenaarswaarde(*O) : 0;
        // Hides an amount together with its caption, found as "LKop_" plus the amount's own name
        // on the same surface. Without such a caption only the amount changes.
        const auto Toon = [this](TCalcLabel* L, bool Aan) {
            L->setVisible(Aan);
            if (QWidget* Kop = L->parentWidget()->findChild<QWidget*>(QStringLiteral("LKop_") + L->objectName()))
                Kop->setVisible(Aan);
        };
        Toon(ClStakingAangever, Eigenaar == 0 || Eigenaar == 2);
        Toon(ClStakingPartner, Eigenaar == 1 || Eigenaar == 2);
    }
    // 12
    if (IsPagina("100.00"))
        NLsoortOnderneming->SetCaption(JaarstukTekst(wbtekst::Sectortekst1) + " " + JaarstukTekst(wbtekst::Sectortekst2));
    // 10
    LTitel->show();
    // 4: the card box's title, and the conversion warning beside it, in the band of the page shown that does not
    // scroll.
    if (Present_Code.Paginasoort == 100)
        if (QWidget* Kop = GeefKopParent())
            for (TNewLabel* L : {LTitel, LConversieWaarschuwing})
                if (L && L->parentWidget() != Kop) {
                    // Remembered beforehand, because changing the parent hides the label. isHidden
                    // gives the label's own state, whereas isVisible would also be false when
                    // merely the page around it is not on view.
                    const bool Zichtbaar = !L->isHidden();
                    L->setParent(Kop);
                    L->setVisible(Zichtbaar);
                    L->raise();
                }
    // 11
    if (IsPagina("030.00")) ToonStapper(Pand, HuidigSlotB, SlotCompleet("030.00", HuidigSlotB));
    if (IsPagina("032.00")) ToonStapper(Inbreng, HuidigSlotC, SlotCompleet("032.00", HuidigSlotC));
    if (IsPagina("102.00")) {
        ToonStapper(Perceel, HuidigSlotA, SlotCompleet("102.00", HuidigSlotA));
        // The book value counts only for a parcel with a selling price, so its label is greyed
        // while that price is zero.
        LBoekwaarde->setEnabled(PerceelBedrag(PerceelVerkoopprijsPlaats) != 0);
    }
    // 14
    if (IsPagina("2800.00")) {
        LTitel->hide();
        const AnsiString Periode = JaarstukTekst(wbtekst::Aangifteperiode);
        // A year return uses the quarter grid too, with the hint to fill in only the fourth. Every
        // other answer, an empty one included, counts as months.
        const bool Kwartalen = Periode == "k" || Periode == "j";
        LVierdeKwartaal->setVisible(Periode == "j");
        // The first grid holds the quarters, or with months the first four of them (rows 532-535), its rows
        // named so; the other eight months follow below it, and the two totals under the last grid shown.
        KgKwartaal->setVisible(true);
        Kgmaand->setVisible(!Kwartalen);
        const std::vector<AnsiString> Namen = BtwKwartaalNamen(!Kwartalen);
        for (std::size_t R = 0; R < Namen.size(); ++R)
            if (auto* L = KgKwartaal->parentWidget()->findChild<TNewLabel*>(
                    vq::qs(WinstRijKopNaam("KgKwartaal", static_cast<Int32>(R)))))
                L->SetCaption(Namen[R]);
        // The months are moved before the totals' place is worked out, since that may depend on
        // them. With the quarter grid at 100 and 96 high the months come at 200; if they are 192
        // high, the totals stand at 396.
        Kgmaand->move(Kgmaand->x(), KgKwartaal->y() + KgKwartaal->height() + 4);
        const TKolomGrid* Laatste = Kwartalen ? KgKwartaal : Kgmaand;
        const int Top = Laatste->y() + Laatste->height() + 4;
        for (QWidget* W : {static_cast<QWidget*>(ClAVers), static_cast<QWidget*>(ClAvoorb)}) W->move(W->x(), Top);
        KgKorExcl->setVisible(JaarstukTekst(wbtekst::Kor) == "j");
        if (auto* L = KgKorExcl->parentWidget()->findChild<TNewLabel*>(vq::qs(WinstRijKopNaam("KgKorExcl", 0))))
            L->setVisible(KgKorExcl->isVisibleTo(KgKorExcl->parentWidget()));
    }
    ToonPaginaInvoer();
    // The surfaces take the size of what the page shows now.
    nbWinst->PasVlakkenAan();
    // 15
    LOpmerking->SetCaption(AgrarischMerk(Present_Code) != 0 ? AnsiString("Alleen bij agrarische onderneming (zie 100.00)")
                                                             : AnsiString());
}

// ---- the enterprise list

AnsiString TSubFrmWinst::LijstCaption(const TWbStream& O) {
    // The missing file is tested on the whole status, before the mask below. The mask drops the
    // highest bit, so 0x83 is read as 3 and gives "(ALLEEN LEZEN)" with the name. Status 0 gives
    // an empty caption.
    if (O.Bestandsstatus == BestandNietGevonden) return "--- fout bij openen bestand ---";
    switch (O.Bestandsstatus & 0x7F) {
        case 0: return "";
        case 1: return O.OndernemingNaam();
        case 2: return "(IN GEBRUIK) " + O.OndernemingNaam();
        case 3: return "(ALLEEN LEZEN) " + O.OndernemingNaam();
        case 4: return "(UITGENOMEN) " + O.OndernemingNaam();
        default: return O.OndernemingNaam();
    }
}

void TSubFrmWinst::VulOndernemingenLijst() {
    // Filling the table and selecting a row would look like a choice by the user and start a
    // switch of enterprise. The blocker stops the table's signals and the flag makes
    // lvOndernemingenSelectItem return. The flag has to be cleared at the end, or later choices
    // are ignored.
    LijstBezig = true;
    const QSignalBlocker Blokkade(lvOndernemingen);
    lvOndernemingen->setUpdatesEnabled(false);
    const Int32 Aantal = Ondernemingen.Count();
    const bool MetPartner = FiscaalPartnerschap != 0;
    // From two enterprises on, a line row and a totals row are added: three enterprises give five
    // rows, with the line at index 3 and the totals at 4. Their place in RijOnderneming stays -1,
    // so KiesRij does not take them for an enterprise.
    const Int32 Rijen = Aantal >= 2 ? Aantal + 2 : Aantal;
    lvOndernemingen->clearContents();
    lvOndernemingen->setRowCount(Rijen);
    RijOnderneming.assign(static_cast<std::size_t>(Rijen), -1);
    // With thousands points: IntMetPunten sets them only within a field that leaves room for them.
    const auto Bedrag = [](Int32 B) { return rt::trim(IntMetPunten(B, 14)); };
    for (Int32 I = 0; I < Aantal; ++I) {
        const TWbStream& O = Ondernemingen.GetOnderneming(I);
        RijOnderneming[static_cast<std::size_t>(I)] = I;
        lvOndernemingen->setItem(I, 0, Cel(LijstCaption(O), false));
        const Int32 Eigenaar = Eigenaarswaarde(O);
        const Int32 Soort = Rekeningsoort(O);
        if (O.Bestandsstatus == BestandNietGevonden) {
            lvOndernemingen->setItem(I, 1, Cel("??", true));
            lvOndernemingen->setItem(I, 2, Cel("??", true));
            continue;
        }
        if (O.Bestandsstatus == GeenBestand) continue;
        for (int P = 0; P < 2; ++P) {
            // The partner's figures need both a partnership and an owner value of 1 or 2; the
            // filer's only an owner value of 0 or 2.
            const bool Van = P == 0 ? (Eigenaar == 0 || Eigenaar == 2) : (MetPartner && (Eigenaar == 1 || Eigenaar == 2));
            if (!Van) continue;
            // First column of the person: 1 for the filer and 4 for the partner, followed by the
            // opening capital and the percentage.
            const int K = 1 + 3 * P;
            const TOndernemingsrecord::TPersoonsdeel Deel = O.Ondernemingsrecord.Persoonsdeel(P);
            lvOndernemingen->setItem(I, K, Cel(Bedrag(Deel.Eindvermogen), true));
            lvOndernemingen->setItem(I, K + 1, Cel(Bedrag(Deel.Beginvermogen), true));
            // Kinds 1 and 3 get no percentage: personal accounts are not divided, and those kept
            // for the whole partnership are not divided here.
            if (Soort != 1 && Soort != 3)
                lvOndernemingen->setItem(
                    I, K + 2,
                    Cel(FloatNaarKommaStr(5, 1, static_cast<double>(JaarstukHooks().EigendomsPercentage(O, P))), true));
        }
    }
    if (Aantal >= 2) {
        for (int K : {1, 2, 4, 5}) lvOndernemingen->setItem(Aantal, K, Cel("________", true));
        for (int P = 0; P < 2; ++P) {
            if (P == 1 && !MetPartner) continue;
            // The totals come from the person's block and are not added up from the rows above.
            // The block's items are numbered from 6001, so item 6366 stands at index 365 and 6367
            // at 366.
            const auto& Blok = Persoonsblok[static_cast<std::size_t>(P)];
            lvOndernemingen->setItem(Aantal + 1, 1 + 3 * P, Cel(Bedrag(Blok[6366 - 6001]), true));
            lvOndernemingen->setItem(Aantal + 1, 2 + 3 * P, Cel(Bedrag(Blok[6367 - 6001]), true));
        }
    }
    const std::array<int, 3> Partner{80, 80, 40};
    // A width of 0 hides the partner's columns and keeps their numbers, so the code above need not
    // shift its columns.
    for (int K = 0; K < 3; ++K) lvOndernemingen->setColumnWidth(4 + K, MetPartner ? Partner[static_cast<std::size_t>(K)] : 0);
    if (Ondernemingen.HeeftHuidige()) {
        lvOndernemingen->selectRow(Ondernemingen.Huidig);
        lvOndernemingen->setCurrentCell(Ondernemingen.Huidig, 0);
        if (QTableWidgetItem* C = lvOndernemingen->item(Ondernemingen.Huidig, 0)) lvOndernemingen->scrollToItem(C);
    }
    lvOndernemingen->setUpdatesEnabled(true);
    LijstBezig = false;
}

void TSubFrmWinst::KiesRij(Int32 Rij) {
    TZelHoofdForm* H = ZelHoofdForm();
    // Translates the row to an enterprise. A row outside the list, the line and the totals give
    // -1, for which no switch is tried.
    const Int32 Doel = Rij >= 0 && Rij < static_cast<Int32>(RijOnderneming.size())
                           ? RijOnderneming[static_cast<std::size_t>(Rij)]
                           : -1;
    // Starts as true when the chosen row is already the current enterprise, as there is then
    // nothing to switch and no selection to put back.
    bool Gewisseld = Doel == Ondernemingen.Huidig;
    try {
        // VerlaatVeld stands last because it has an effect: it leaves the field being typed, which
        // should happen only when a switch can really follow.
        if (Doel >= 0 && Doel != Ondernemingen.Huidig && H && !H->HuidigeDialoog && VerlaatVeld()) {
            Gewisseld = Ondernemingen.WisselOnderneming(Doel);
            if (Gewisseld) H->VulCaption();
        }
    } catch (...) {
        Gewisseld = false;
    }
    // After a refusal, an error or a choice of the line or totals row, the list goes back to the
    // enterprise that is still current. The blocker keeps this from being taken as a new choice.
    if (!Gewisseld && Ondernemingen.HeeftHuidige()) {
        const QSignalBlocker Blokkade(lvOndernemingen);
        lvOndernemingen->selectRow(Ondernemingen.Huidig);
        lvOndernemingen->setCurrentCell(Ondernemingen.Huidig, 0);
    }
    HerstelStatus();
}

void TSubFrmWinst::lvOndernemingenSelectItem() {
    // Ignores changes made while the list is being filled. Whole rows are selected, so the first
    // selected cell gives the row; a row without cells has none, and then the current row counts.
    if (LijstBezig) return;
    const QList<QTableWidgetItem*> Gekozen = lvOndernemingen->selectedItems();
    const Int32 Rij = Gekozen.isEmpty() ? lvOndernemingen->currentRow() : Gekozen.front()->row();
    KiesRij(Rij);
    vq::processMessages();
    lvOndernemingen->repaint();
}

// ---- the buttons

void TSubFrmWinst::bbNieuwClick() {
    // A field that cannot be left stops the action before anything is made. HerstelStatus follows
    // at once, so the screen is in order again before the dialog opens.
    if (!VerlaatVeld()) return;
    HerstelStatus();
    vq::processMessages();
    TZelHoofdForm* H = ZelHoofdForm();
    if (H && H->AlleenLezen) {
        ToonMelding("De aangifte is alleen-lezen", mtWarning, mbOK);
        return;
    }
    NieuweJaarstukken();
    if (H) H->VulCaption();
    Herbouw();
}

void TSubFrmWinst::bbKoppelClick() {
    TZelHoofdForm* H = ZelHoofdForm();
    if (!H) return;
    if (H->AlleenLezen) {
        ToonMelding("De aangifte is alleen-lezen", mtWarning, mbOK);
        return;
    }
    if (!JaarstukkenKoppelenBeschikbaar()) return;
    // The question is asked only when there are changes that are not saved automatically. Yes does
    // not save at this point: saving happens at the end, after the linking, so that the new link
    // is in the file too. Any other answer ends the action.
    if (Gewijzigd && !H->AutomatischOpslaanAan &&
        ToonMelding("U heeft gegevens gewijzigd\r\nmaar het bestand nog niet opgeslagen.\r\nWilt u het bestand opslaan?",
                    mtWarning, mbYes | mbCancel) != mrYes)
        return;
    if (VerlaatVeld()) {
        try {
            H->KoppelJaarstukken();
            H->VulCaption();
        } catch (...) {
            HerstelStatus();
            throw;
        }
        HerstelStatus();
    }
    vq::processMessages();
    H->Opslaan();
}

void TSubFrmWinst::bbOntkoppelClick() {
    TZelHoofdForm* H = ZelHoofdForm();
    // The tests run from left to right, so the field is left only in a return that may be changed.
    // The enterprise is tested last, after the field's value has been taken in.
    if (!H || H->AlleenLezen || !VerlaatVeld() || !Ondernemingen.HeeftHuidige()) return;
    const AnsiString Naam = Ondernemingen.HuidigeOnderneming().OndernemingNaam();
    if (ToonMelding("De koppeling tussen " + Naam + " en \r\nde huidige aangifte wordt verbroken. Het jaarstukkenbestand "
                    "\r\nwordt hierdoor niet verwijderd. ",
                    mtConfirmation, mbOK | mbCancel) == mrOk) {
        // Takes only the link out of the return. The return has changed by that, hence the flag.
        // The screen is rebuilt after a refusal as well, since the field had already been left.
        Ondernemingen.VerwijderOnderneming(Ondernemingen.Huidig);
        H->VulCaption();
        Gewijzigd = true;
    }
    Herbouw();
}

void TSubFrmWinst::bbOntgrendelenClick() {
    TZelHoofdForm* H = ZelHoofdForm();
    if (!H || H->AlleenLezen || !Ondernemingen.HeeftHuidige()) return;
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    AnsiString Tekst, Werkwoord = "vrijgeven?";
    // Each of the three locked states has its own warning, because something else may be lost. Any
    // other state has nothing to unlock and ends here without a message.
    switch (O.Bestandsstatus) {
        case 2:
            Tekst = "De jaarstukken zijn in gebruik bij " + O.Meldingstekst +
                    "\r\nDoor het vrijgeven kunnen door u of uw collega ingevoerde gegevens verloren gaan.";
            break;
        case 3:
            Tekst = "De jaarstukken zijn mogelijk bij een andere aangifte verstuurd.";
            Werkwoord = "ontgrendelen?";
            break;
        case 4:
            Tekst = "De jaarstukken zijn uitgenomen door " + O.Meldingstekst +
                    "\r\nDe gegevens die in de uitgenomen jaarstukken zijn gewijzigd gaan verloren.";
            break;
        default: return;
    }
    if (ToonMelding(Tekst + "\r\nWeet u zeker dat u deze jaarstukken wilt " + Werkwoord, mtConfirmation, mbYes | mbNo) !=
        mrYes)
        return;
    try {
        // The file as it is spelt beside the return, lifted in the return's folder held since it was opened, whatever
        // its name reaches by now (a colleague's file by a writable copy of its bytes). A flag that stays is said, and
        // the annual accounts stay as they were.
        const AnsiString Pad = BestandElkeExtensie(O.JaarstukkenbestandNaam());
        {
            const TOpslagMap InMap(JaarstukHooks().GehoudenMap());
            // The flag is lifted only when it is set. When that fails, the exception goes to the
            // handler below, so the accounts are not loaded again and the read-only state stays.
            // The error text is asked for straight away, before another system call can replace
            // the code.
            if (rt::files::isReadOnly(Pad) && !TOpslagMap::MaakSchrijfbaar(Pad))
                throw EVitFouten(Pad + "\r\n" + rt::winErrorText(rt::lastError()));
        }
        if (O.KoppelJaarstukken()) {
            const Int32 Huidig = Ondernemingen.Huidig;
            // The current enterprise's tables are read again from the image just loaded (the old tables are
            // not written back over it); a refusal leaves the enterprise current as it was.
            Ondernemingen.Huidig = -1;
            if (!Ondernemingen.WisselOnderneming(Huidig)) Ondernemingen.Huidig = Huidig;
        }
        ZetAlleenLezen(false);
        Herbouw();
    } catch (...) {
        ErrorMessage("Fout bij ontgrendelen: \r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

void TSubFrmWinst::Stap(Int32& Teller, Int32 Richting) {
    if (!VerlaatVeld()) return;
    // Teller is a reference to the slot counter of the list itself, so the step lasts after the
    // page is left. Stepping back from 1 gives 0, which the clamp returns to 1; stepping on from
    // the last slot stays there as well.
    Teller = std::clamp<Int32>(Teller + Richting, 1, SlotsPerJaarstuklijst);
    HerstelStatus();
}

void TSubFrmWinst::NlspeedpandvorigeClick() { Stap(HuidigSlotB, -1); }
void TSubFrmWinst::VitSpeedPandVolgendClick() { Stap(HuidigSlotB, +1); }
void TSubFrmWinst::VitSpeedInbreng1Click() { Stap(HuidigSlotC, -1); }
void TSubFrmWinst::VitSpeedInbrengLaatsteClick() { Stap(HuidigSlotC, +1); }
void TSubFrmWinst::sbVorigPerceelClick() { Stap(HuidigSlotA, -1); }
void TSubFrmWinst::sbVolgendPerceelClick() { Stap(HuidigSlotA, +1); }

// ---- the import

std::vector<TImportCode> TSubFrmWinst::CodeLijst() {
    std::vector<TImportCode> Lijst;
    for (Int32 N = 1; N <= AantalJaarstukCodes; ++N) {
        const TCode& C = JaarstukCodeOp(N);
        // Only rubrics with a link code can receive imported amounts; the rest are left out, and
        // the list keeps the order of the code table.
        if (!C.KoppelCode.empty()) Lijst.push_back({C.Code, C.KoppelCode, C.Titel});
    }
    return Lijst;
}

void TSubFrmWinst::WisDitJaarKolommen() {
    const Int32 Laatste = std::min<Int32>(JaarstukKaartVulteller - 1, JaarstukKaartAantal);
    for (Int32 K = 1; K <= Laatste; ++K) {
        TKaartPositie& P = JaarstukKaartOp(K);
        if (P.Status != KaartInGebruik) continue;
        // The code without its point becomes a number: "1108.00" gives 110800 and "401.05" gives
        // 40105. A code that gives no number stays 0 and matches none of the ranges below.
        Int32 Getal = 0;
        StrNaarInt(AlleenCijfers(P.Kaart.KaartCode), Getal);
        auto& B = P.Kaart.Bedrag;
        // The narrow ranges come first, because their numbers are also above 30099 and would
        // otherwise lose the wrong columns. 110800 clears amounts 1 and 2, 50000 clears 1, 4 and
        // 5, and 30000 keeps all its amounts.
        if (Getal >= 110700 && Getal <= 111100) B[1] = B[2] = 0;
        else if (Getal >= 40105 && Getal <= 40125) B[1] = B[2] = B[3] = B[10] = B[11] = B[12] = 0;
        else if (Getal > 30099) B[1] = B[4] = B[5] = 0;
        TCode Rubriek;
        const bool Gevonden = ZoekJaarstukCode(P.Kaart.KaartCode) > 0 && JaarstukHooks().HaalJaarstukCode(P.Kaart.KaartCode, Rubriek);
        // A card that still holds something, such as last year's amount, stays in use. One with
        // nothing left is freed for reuse, and so is one whose code is unknown, as its content
        // cannot be judged.
        if (Gevonden && KaartGevuld(P.Kaart, Rubriek)) continue;
        P.Status = KaartVrij;
        LeegKaart(P.Kaart);
    }
}

bool TSubFrmWinst::VoorBedragen(bool MetVorigJaar) {
    if (!Ondernemingen.HeeftHuidige()) return true;
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    const auto Heeft = [](int Kolom) {
        // One of the three totals that is not zero is enough to say that the year, column 3 for
        // this one and 6 for the last, already has amounts.
        for (int PostNr : {21022, 21021, 21020})
            if (Post(PostNr, Kolom) != 0) return true;
        return false;
    };
    const bool DitJaar = Heeft(3);
    const bool VorigJaar = MetVorigJaar && Heeft(6);
    if (DitJaar || VorigJaar) {
        const AnsiString Toelichting =
            "Importeren boekhoudgegevens in jaarstukken:\r\n" + O.OndernemingNaam() + " - " + O.JaarstukkenbestandNaam() +
            "\r\nIn dit jaarstuk zijn " +
            (DitJaar ? AnsiString("al bedragen van dit boekjaar ingevuld.") : AnsiString("de bedragen van het vorig boekjaar aanwezig"));
        AnsiString Keuzes = "Alle aanwezige bedragen handhaven\rAlle aanwezige bedragen verwijderen";
        if (DitJaar) Keuzes += "\rDe bedragen van dit boekjaar verwijderen";
        // The choices are counted from 0 in the order of the text: 0 keeps everything, 1 empties
        // the card bin and 2 clears this year, which is offered only when this year has amounts. A
        // negative answer is a cancel, the one case in which the caller gets false.
        const int Keuze = MaakKeuze(Toelichting, "Wat wilt u doen met die bedragen?", Keuzes, false);
        if (Keuze < 0) return false;
        if (Keuze == 1) LeegWbKaartenbak();
        else if (Keuze == 2) WisDitJaarKolommen();
    }
    // The totals are counted again after each answer, since cards may have been emptied or freed.
    TelWbKaartenOp();
    Gewijzigd = true;
    return true;
}

void TSubFrmWinst::Bedragen(const TImportRecord& R, bool MetVorigJaar) {
    const bool Merk = R.Vraag == "18b2" || R.Vraag == "18b3" || R.Vraag == "18b4" || R.Vraag == "18b5";
    constexpr long long Min = std::numeric_limits<Int32>::min(), Max = std::numeric_limits<Int32>::max();
    for (const TImportRegel& Regel : R.Regels) {
        // Last year's amount counts as 0 when it is not wanted, so a value out of range there does
        // not refuse the line. The amounts are compared as long long before they are narrowed:
        // 3000000000 is above 2147483647 and is refused.
        const long long Vorig = MetVorigJaar ? Regel.VorigJaar : 0;
        if (Regel.DitJaar < Min || Regel.DitJaar > Max || Vorig < Min || Vorig > Max) {
            // Not stored: a wrapped amount would be a wrong figure in the accounts.
            GeweigerdeRegels.push_back(R.Code + "  " + Regel.Omschrijving + "  " +
                                       AnsiString(std::to_string(Regel.DitJaar)) +
                                       (MetVorigJaar ? "  " + AnsiString(std::to_string(Regel.VorigJaar)) : AnsiString()));
            continue;
        }
        const Int32 Dit = static_cast<Int32>(Regel.DitJaar), Oud = static_cast<Int32>(Vorig);
        VoegJaarstukKaartToe(R.Code, Dit, Oud, Regel.Omschrijving, Merk);
        // An amount for 1104.00 is entered a second time under 1101.00, with the same description
        // but without the mark.
        if (R.Code == "1104.00") VoegJaarstukKaartToe("1101.00", Dit, Oud, Regel.Omschrijving, false);
    }
    TelWbKaartenOp();
}

void TSubFrmWinst::bbImportClick() {
    if (!VerlaatVeld()) return;
    TZelHoofdForm* H = ZelHoofdForm();
    if ((H && H->AlleenLezen) || IsAlleenLezen() || !Ondernemingen.HeeftHuidige()) return;
    // All or nothing: the card table, its fill counter and the modified flag as they were.
    const std::vector<TKaartPositie> Kaarten = Jaarstukkaarten;
    const Int32 Vulteller = JaarstukKaartVulteller;
    const bool WasGewijzigd = Gewijzigd;
    // The totals are counted again because they follow from the cards just put back. The copies
    // are needed since the dialog changes the cards directly, through VoorBedragen and Bedragen,
    // while it is still open.
    const auto ZetTerug = [&] {
        Jaarstukkaarten = Kaarten;
        JaarstukKaartVulteller = Vulteller;
        Gewijzigd = WasGewijzigd;
        TelWbKaartenOp();
    };
    // Bedragen adds to this list, so it is emptied first; otherwise lines refused in an earlier
    // import would be reported again.
    GeweigerdeRegels.clear();
    TImportUitkomst Uitkomst;
    bool Gelukt = false;
    try {
        // Without an assigned dialog only its name is noted and Gelukt stays false, so the click
        // ends the same way as a cancel.
        if (!JaarstukImportDialoog()) HooksSpoor().add("JaarstukImportDialoog");
        else Gelukt = JaarstukImportDialoog()(*this, Uitkomst);
    } catch (...) {
        ZetTerug();
        GeweigerdeRegels.clear();
        ErrorMessage("Fout bij importeren cijfers uit boekhouding:\r\n" + FoutTekst(std::current_exception()), mtError,
                     mbOK, 0, false);
        HerstelStatus();
        return;
    }
    if (!Gelukt) {
        // A cancel after the amounts began keeps nothing of them.
        ZetTerug();
        HerstelStatus();
        return;
    }
    // An existing name is kept; the imported one only fills an empty name or one of spaces. Both
    // texts are cut to the length an accounts text can hold. The file's name below is replaced at
    // each import.
    if (TrimSpaties(JaarstukTekst(wbtekst::Naam)).empty())
        JaarstukTekst(wbtekst::Naam) = Uitkomst.OndernemingNaam.substr(0, JaarstuktekstLengte);
    JaarstukTekst(ImportTekst) = NaamVanPad(Uitkomst.Bestand).substr(0, JaarstuktekstLengte);
    Gewijzigd = true;
    HerstelStatus();
    // Refused lines do not undo the import: the amounts that fit are kept and the user gets the
    // list of those to enter by hand.
    if (!GeweigerdeRegels.empty()) {
        AnsiString Tekst = "Fout bij importeren cijfers uit boekhouding:";
        for (const AnsiString& R : GeweigerdeRegels) Tekst += "\r\n" + R;
        ToonMelding(Tekst, mtWarning, mbOK);
    }
    if (H)
        if (QAction* A = H->Actie("axOverzichtJaarstukken")) A->trigger();
}

void RegistreerJaarstukkenScherm() {
    // Assigns the action only when none has been set, so calling this again changes nothing. The
    // record is emptied before the file name goes in, since a local record could otherwise carry
    // chance values into the new accounts.
    auto& Koppel = ZelActieHooks().KoppelOnderneming;
    if (Koppel) return;
    Koppel = [](const AnsiString& Bestand) {
        TOndernemingsrecord Record;
        LeegOndernemingsrecord(Record);
        ZetJaarstukkenbestand(Bestand, Record);
        return NieuweJaarstukkenVanRecord(Record);
    };
}
