/*
 * Sets up the pages for the premium liability, income taxed elsewhere, reduced treaty rates,
 * special situations, the Belgian and German schemes and the provisional assessments. For each
 * page a static coupling table ties named controls and cells to codes, texts and amounts, a Bouw
 * function makes those controls, and a Koppel function passes the page code to KoppelTabel. Some
 * pages add a Regels function that shows, hides, enables or fills controls. These steps reach a
 * control by its name, so the page has to be built first and the names have to match throughout.
 */
#include "mainwindow/SubFrmDoosAftrekDelen.h"

#include <QWidget>
#include <algorithm>
#include <array>

#include "calculation/AbRegel.h"
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/StudieRegel.h"
#include "foundation/Getallen.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosAftrek.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "print/Rubriekprinters.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace aftrekpaginas {

// ---------------------------------------------------------------------------------------------------
// "4100.00": deduction for income taxed elsewhere

namespace {

// The two answers are typed, the three amounts are results. The amounts are those of the current
// person (K::Huidig), while the box 3 answer is tied to the filer (K::A), because a couple gives
// one answer together.
const TKoppelTabel& EldersTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(MetKop(Ctl("ERgDeGroot3", V::Code, "", 12026, true,
                               "person code 12026 jn_degroot3: \"1\", \"2\" or \"3\" (item 574, card total 1210)"),
                           "LDeGroot3"));
        TKoppelRij Box3 = MetKop(Ctl("ErgBox3Gevolgd", V::Code, "", 12024, true,
                                     "person code 12024 JaneeVolgtBox3 of the filer: item 590; empty becomes \"j\"",
                                     K::A),
                                 "NlVolgtBox3");
        // As an empty answer is replaced by "j", this code can change without a click on the
        // buttons; the flag marks an entry that the user and the calculation both write.
        Box3.InEnBerekend = true;
        R.push_back(Box3);
        // What the rubrics under this page deduct per box: the deduction for income taxed elsewhere, the
        // foreign withholding tax and the deferred withholding tax together.
        const std::array<const char*, 3> Bronnen{
            "item 564: box 1's item 546 + item 550 + item 558 (BerekenBoxAandelen)",
            "item 565: box 2's item 547 + item 551 + item 559 (BerekenBoxAandelen)",
            "item 566: box 3's item 548 + item 552 + item 560 (BerekenBoxAandelen)"};
        // Names, captions and source texts run parallel and are indexed by the box number less
        // one: B = 2 gives clAftrekBox3, LAftrekBox3 and item 566. Keep the three lists in the
        // same order.
        const std::array<const char*, 3> Namen{"clAftrekBox1", "clAftrekBox2", "clAftrekBox3"};
        const std::array<const char*, 3> Koppen{"LAftrekBox1", "LAftrekBox2", "LAftrekBox3"};
        for (std::size_t B = 0; B < 3; ++B)
            R.push_back(MetKop(
                Item(Namen[B], 564 + static_cast<Int32>(B), EigenVariant, KolomEntiteit, Bronnen[B], K::Huidig),
                Koppen[B]));
        return R;
    }();
    return T;
}

// Makes all the controls, including those that not every person gets to see: KoppelElders shows or
// hides the two notices and RegelsElders the box 3 question. The letters "123" belong to the three
// buttons in order and are the values that code 12026 takes.
void BouwElders(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LDeGroot3", "Berekening aftrek ter voorkoming van dubbele belasting", 10, 60);
    B.Groep("ERgDeGroot3", {"&1", "&2", "&3"}, "123", 360, 60);
    B.Label("NlVolgtBox3", "Bij fisc. jaarpartners: Verdeel bronbelasting box 3 als  ", 10, 90);
    B.Groep("ErgBox3Gevolgd", {"&Nee", "&Ja"}, "nj", 360, 90);
    B.Label("NLNietOpC", "Niet van toepassing bij een C-biljet", 10, 120, loAttentie);
    B.Label("NlNietOpM", "Alleen over de Nederlandse periode", 10, 140, loAttentie);
    B.Label("LAftrekBox1", "Aftrek box 1", 10, 176);
    B.Bedrag("clAftrekBox1", 360, 176);
    B.Label("LAftrekBox2", "Aftrek box 2", 10, 194);
    B.Bedrag("clAftrekBox2", 360, 194);
    B.Label("LAftrekBox3", "Aftrek box 3", 10, 212);
    B.Bedrag("clAftrekBox3", 360, 212);
}

// The notices depend on the form of the person whose tab is open, so they are set again at each
// coupling. The two flags are tested separately; with neither set, neither notice shows.
void KoppelElders(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    Toon(F, "NLNietOpC", IsCBiljet[Ix(P)]);
    Toon(F, "NlNietOpM", IsMBiljet[Ix(P)]);
    KoppelTabel(F, "4100.00");
}

// With a fiscal partner, the question and its caption show on the filer's tab and are hidden on
// the partner's, as the answer is kept with the filer. Without one both are hidden on either tab,
// and the caption is disabled as well.
void RegelsElders(TSubFrmDoos& F) {
    // The couple's answer with its caption: without a fiscal partner the caption would stand beside no answer.
    const bool Box3 = FiscaalPartnerschap != 0 && OpTabVanAangever(F);
    Aan(F, "NlVolgtBox3", FiscaalPartnerschap != 0);
    for (const char* Naam : {"NlVolgtBox3", "ErgBox3Gevolgd"}) Toon(F, Naam, Box3);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "4000.00": premium liability

namespace {

// The exemptions and reductions of the premium income: the person items the premium step reads, with the
// captions of their printout or of the assessment page that names this rubric.
struct TPremieRij {
    const char* Naam;  // of the caption
    const char* Kop;
    Int32 Item;
    const char* Bron;
};
constexpr std::array<TPremieRij, 5> PremieCorrecties{{
    {"LPremievrij", "Premievrij inkomen tijdens geen premieplicht", 6116,
     "P6116 b_premievr: \"Premievrij inkomen tijdens geen premieplicht\" (DrukBijzonderePremieplicht); item 679, "
     "made non-negative (BepaalPeriodeAntwoorden); counts for this rubric's card total 1193 (ZetKaart1193)"},
    {"LCorrectiePremie", "Correctie premie-inkomen tijdens premieplicht", 6147,
     "P6147 b_corrPremie: \"Correctie premie-inkomen tijdens premieplicht\" (DrukBijzonderePremieplicht); item "
     "680, the reduction of the premium income (BepaalPeriodeAntwoorden); counts for card total 1193"},
    {"LVerhogingPremie", "Verhoging premie-inkomen i.v.m. vrijgesteld inkomen", 6561,
     "P6561 b_PremieErbijIntOrg: \"Verhoging premie-inkomen i.v.m. vrijgesteld inkomen\" "
     "(DrukBijzonderePremieplicht); item 607 (BepaalPeriodeAntwoorden); counts for card total 1193"},
    {"LZvwZonderPremieplicht", "Inkomsten zonder premieplicht (correctie bijdrage-inkomen Zvw)", 6578,
     "P6578 b_ZvwBuitLoon_corr: item 716, \"Inkomsten zonder premieplicht (correctie bijdrage-inkomen Zvw)\" of the "
     "assessment's Zvw page, which names this rubric; made non-negative (ZetPosten715Reeks)"},
    {"LZvwVermindering", "Vermindering Zvw-inkomen", 6558,
     "P6558 b_ZvwBuitLoon_Vermind: item 717, the reduction of the Zvw income typed in by the user (the pre-send "
     "check \"Vermindering Zvw-inkomen alleen intikken bij DEEL-van-jaar premieplicht Zvw\" of this rubric); "
     "made non-negative (ZetPosten715Reeks)"},
}};

// The two liabilities each appear twice, as an answer and as a period: code 12014 with text 10109,
// and code 12015 with text 10110. The calculation sets the text from the code, which is why all
// four entries carry InEnBerekend.
const TKoppelTabel& PremieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        // Typed and written again: the period step makes anything but "n" and "d" a "j".
        TKoppelRij Aow = MetKop(Ctl("ERGPremieAowAang", V::Code, "", 12014, true,
                                    "person code 12014 JaNeeDeelAOWAnw: old-age and survivors' premium liability "
                                    "n/j/d, period text 10109 and item 683 (BepaalPeriodeAntwoorden)"),
                                "LPremieAow");
        Aow.InEnBerekend = true;
        TKoppelRij Wlz = MetKop(Ctl("ERgPRemieAwbzAang", V::Code, "", 12015, true,
                                    "person code 12015 JaNeeDeelAwbzZvw: long-term-care premium liability n/j/d, "
                                    "period text 10110 and item 684 (BepaalPeriodeAntwoorden)"),
                                "LPremieAwbz");
        Wlz.InEnBerekend = true;
        R.push_back(Aow);
        R.push_back(Wlz);
        // Typed for "Deels" and written again: "n" empties the period, "j" makes it the whole year.
        TKoppelRij PeriodeAow = MetKop(Cel("kgPeriodeAow", 0, 0, V::Tekst, "", 10109, true,
                                           "text 10109 p_PeriodeAowAnwplicht: \"Periode AOW/Anw-Plicht \" "
                                           "(DrukBijzonderePremieplicht), set by code 12014 (BepaalPeriodeAntwoorden)"),
                                       "LPeriodeAow");
        PeriodeAow.InEnBerekend = true;
        TKoppelRij PeriodeWlz = MetKop(Cel("kgPeriodeWlz", 0, 0, V::Tekst, "", 10110, true,
                                           "text 10110 p_PeriodeAWBZzvwplicht: \"Periode WLZ/Zvw-Plicht \" "
                                           "(DrukBijzonderePremieplicht), set by code 12015 (BepaalPeriodeAntwoorden)"),
                                       "LPeriodeWlz");
        PeriodeWlz.InEnBerekend = true;
        R.push_back(PeriodeAow);
        R.push_back(PeriodeWlz);
        // No answer goes with this period. It is typed only, without InEnBerekend, and
        // RegelsPremie never closes its grid.
        R.push_back(MetKop(Cel("kgPeriodeZvwVrij", 0, 0, V::Tekst, "", 10112, true,
                               "text 10112 p_PeriodezvwVrij: \"Periode vrijstelling Zvw als militair \" "
                               "(DrukBijzonderePremieplicht); its days give item 752; counts for card total 1193"),
                           "LPeriodeZvwVrij"));
        for (Int32 I = 0; I < static_cast<Int32>(PremieCorrecties.size()); ++I)
            R.push_back(MetKop(Cel("kgPremieCorrecties", 0, I, V::PB, "", PremieCorrecties[Ix(I)].Item, true,
                                   PremieCorrecties[Ix(I)].Bron),
                               PremieCorrecties[Ix(I)].Naam));
        return R;
    }();
    return T;
}

// The period grids, top down: AOW/Anw, Wlz/Zvw, the military's Zvw exemption.
constexpr std::array<const char*, 3> PremiePerioden{"kgPeriodeAow", "kgPeriodeWlz", "kgPeriodeZvwVrij"};

// The two labels for the number of days are made empty; RegelsPremie fills them. The names of the
// answer groups have irregular capitals that PremieTabel repeats letter for letter, so rename them
// in both places or not at all.
void BouwPremie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LPremieAow", "Premieplichtig AOW/Anw", 10, 60);
    B.Groep("ERGPremieAowAang", {"&Nee", "&Ja", "&Deels"}, "njd", 250, 60);
    B.Label("NlDagenPhAow", "", 480, 60);
    B.Label("LPremieAwbz", "Premieplichtig Wlz", 10, 84);
    B.Groep("ERgPRemieAwbzAang", {"&Nee", "&Ja", "&Deels"}, "njd", 250, 84);
    B.Label("NlDagenPHAwbz", "", 480, 84);
    B.Link("LToelichtingPremie", "Toelichting premieplicht", "4020.00", 10, 120);
    auto* G = vq::create<TVitGevuld>(&F, Pagina);
    G->setObjectName("egToelichtingPremie");
    // The mark beside the link gets the link's own target, so both point to the same rubric. Its
    // handler holds F by reference, so F has to outlive the control.
    G->Hyperlink = "4020.00";
    G->move(250, 120);
    G->OnClick = [&F](TVitGevuld& S) { F.LLooninkomstenClick(&S); };

    int Y = 150;
    B.Label("LPremiePeriode", "Perioden (ddmm-ddmm)", 10, Y, loKolomKop);
    Y += 18;
    // A grid of its own per period: the two of "Deels" are open only while their answer is "Deels".
    const schermbouw::TRijKop PeriodeKoppen[] = {{"LPeriodeAow", "Periode AOW/Anw-plicht (bij Deels)"},
                                                 {"LPeriodeWlz", "Periode Wlz/Zvw-plicht (bij Deels)"},
                                                 {"LPeriodeZvwVrij", "Periode vrijstelling Zvw als militair"}};
    // Each period is a grid of one row, and the span of length 1 hands RijKoppen only the caption
    // with the same index, so PeriodeKoppen has to keep the order of PremiePerioden. Y moves on by
    // the real height of each grid plus 2, and the corrections below shift along with it.
    for (std::size_t R = 0; R < PremiePerioden.size(); ++R) {
        TKolomGrid* Periode = B.Grid(PremiePerioden[R], 400, Y, 1, 1, valPeriode, 9);
        B.RijKoppen(*Periode, 10, std::span(&PeriodeKoppen[R], 1));
        Y += Periode->height() + 2;
    }
    Y += 10;
    B.Label("LPremieCorrecties", "Vrijstellingen en verminderingen", 10, Y, loKolomKop);
    Y += 18;
    // The captions below are copied from PremieCorrecties in its own order, so that each stands
    // beside the row that PremieTabel ties to the same element.
    TKolomGrid* Correcties =
        B.Grid("kgPremieCorrecties", 400, Y, 1, static_cast<Int32>(PremieCorrecties.size()), valPosInt, 9);
    std::vector<schermbouw::TRijKop> Koppen;
    for (const TPremieRij& R : PremieCorrecties) Koppen.push_back({R.Naam, R.Kop});
    B.RijKoppen(*Correcties, 10, Koppen);
}

void KoppelPremie(TSubFrmDoos& F) { KoppelTabel(F, "4000.00"); }

// Opens the period grids by the stored codes and not by the state of the buttons, so an answer has
// to be in the person's codes before this runs. With 12014 at "d" and 12015 at "j", the AOW period
// is open and the Wlz period closed.
void RegelsPremie(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    // "Nee" empties the period and "Ja" makes it the whole year (the premium step writes it again): only
    // "Deels" takes a period typed.
    Aan(F, "kgPeriodeAow", PersoonsCode(P, 12014) == "d");
    Aan(F, "kgPeriodeWlz", PersoonsCode(P, 12015) == "d");
    const TPeriodeblok& Blok = Periodeblok[Ix(P)];
    // From age 64 on the text shows two numbers: with DagenVoorAow at 100 and Dagen1 at 366 it
    // reads "Aantal dagen = 100/366", and below that age "Aantal dagen = 366". The Wlz line has no
    // such split and uses Dagen2.
    AnsiString Aow = "Aantal dagen = ";
    if (Leeftijd[Ix(P)] >= 64) Aow += IntNaarStr(Blok.DagenVoorAow) + "/" + IntNaarStr(Blok.Dagen1);
    else Aow += IntNaarStr(Blok.Dagen1);
    ZetTekst(F, "NlDagenPhAow", Aow);
    ZetTekst(F, "NlDagenPHAwbz", "Aantal dagen = " + IntNaarStr(Blok.Dagen2));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "4500.00": foreign specialities

namespace {

// Soort and Kars describe the cell, Soort2 and Eerste the place of its value. Naam serves a column
// whose values lie in a named array, where Eerste is an index in that array and not the number of
// a variable.
struct TVerlaagdKolom {
    const char* Kop;
    TvalType Soort;
    std::int16_t Kars;
    V Soort2;
    Int32 Eerste;
    const char* Naam;
};
// With two rows the ranges just adjoin: texts 10163 and 10164 are followed by 10165 and 10166,
// items 6045 and 6046 by 6047 and 6048. A third row would make the description share text 10165
// with the first country code. The rates are elements 0 and 1 of AndereTariefpercentages.
constexpr std::array<TVerlaagdKolom, 5> VerlaagdKolommen{{
    {"Omschrijving", valTekst, 40, V::Tekst, 10163, ""},
    {"Tarief", valPercExt, 6, V::Extended, 0, "AndereTariefpercentages"},
    {"Landcode", valTekst, 3, V::Tekst, 10165, ""},
    {"Inkomsten", valInt, 9, V::PB, 6045, ""},
    {"Box", valInt, 9, V::PB, 6047, ""},
}};

// All ten cells are typed. The limits 2 and 5 are repeated in the Grid call of BouwVerlaagd, and
// the 5 has to equal the size of VerlaagdKolommen.
const TKoppelTabel& VerlaagdTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < 2; ++Rij)
            for (Int32 Kol = 0; Kol < 5; ++Kol) {
                const TVerlaagdKolom& K = VerlaagdKolommen[Ix(Kol)];
                R.push_back(Cel("Kgverlaagd", Kol, Rij, K.Soort2, K.Naam, K.Eerste + Rij, true,
                                "reduced treaty rate row as RubriekBuitenlandseSpecialiteiten prints it (texts "
                                "10163/10165, AndereTariefpercentages, P6045/P6047 + row)"));
            }
        return R;
    }();
    return T;
}

void BouwVerlaagd(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LVerlaagd", "Inkomsten tegen een verlaagd tarief (verdrag)", 10, PaginaBoven, loKolomKop);
    schermbouw::Kolommen(*B.Grid("Kgverlaagd", 10, PaginaBoven + 20, 5, 2, valTekst, 40), VerlaagdKolommen);
}

void KoppelVerlaagd(TSubFrmDoos& F) { KoppelTabel(F, "4500.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "3800.00": special situations; "4170.00" and "4180.00": the Belgian and German schemes; "5000.00"

namespace {

// The A that ends ergPartBuitBelA and kgPartBuitBelA does not stand for the filer: no K::A is
// passed, unlike for the box 3 answer of page 4100.00.
const TKoppelTabel& BijzonderTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        // Each person's own answer and dates, on his own tab: the calculation (item 203 of each person) and the
        // check before sending read each person's.
        R.push_back(MetKop(Ctl("ergPartBuitBelA", V::Code, "", 12059, true,
                               "person code 12059 JN_PartBuitBel: partial foreign tax liability (item 203)"),
                           "LPartBuitBel"));
        R.push_back(Cel("kgPartBuitBelA", 0, 0, V::Tekst, "", 10179, true,
                        "text 10179 p_DatumBeginPartieel (RubriekBijzondereSituaties)"));
        R.push_back(Cel("kgPartBuitBelA", 1, 0, V::Tekst, "", 10180, true,
                        "text 10180 p_DatumEindePartieel (RubriekBijzondereSituaties)"));
        R.push_back(Cel("kgDividendBuit", 0, 0, V::PB, "", 6545, true,
                        "P6545 b_M_DivBElBuitINput: the dividend tax of a migration-form person's foreign period, "
                        "taken off P6546 for the Dutch period (BerekenItem586); counts for this rubric's card total "
                        "1194 only with the migration form (ZetKaart1194)"));
        R.push_back(MetKop(Ctl("clDividendTotaal", V::PB, "", 6546, false,
                               "P6546 b_DivBElTotaal: the person's dividend tax, item 586 of variant 0 "
                               "(BerekenItem586)"),
                           "LDividendTotaal"));
        // This amount is not kept under a number of its own: V::Berekend refers to a calculation
        // by name and the number is 0. It is read-only, as is the total; of the three dividend
        // amounts only the foreign one is typed.
        R.push_back(MetKop(Ctl("clDividendNLD", V::Berekend, "DividendNederlandsePeriode", 0, false,
                               "item 586 of the Dutch-period entity: P6546 - P6545, not below 0 (BerekenItem586)"),
                           "LDividendNLD"));
        return R;
    }();
    return T;
}

void BouwBijzonder(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    // The text holds \xEB, an e with diaeresis in Windows-1252, as a single byte. The escape ends
    // at the "l", which is not a hexadecimal digit.
    B.Label("LPartBuitBel", "Gekozen voor parti\xEBle buitenlandse belastingplicht? ", 10, PaginaBoven);
    B.Groep("ergPartBuitBelA", {"&Nee", "&Ja"}, "nj", 330, PaginaBoven);
    schermbouw::Koppen(*B.Grid("kgPartBuitBelA", 330, PaginaBoven + 24, 2, 1, valTekst, 8),
                       {"Ingangsdatum", "Einddatum"});
    B.Link("LAPV", "Vermogen ondergebracht in APV", "3805.00", 10, PaginaBoven + 70);
    // RegelsBijzonder looks this mark up by its object name to set its state. As the search there
    // accepts that nothing is found, a name changed only here gives no error; the mark just stops
    // being updated.
    auto* Apv = vq::create<TVitGevuld>(&F, Pagina);
    Apv->setObjectName("VitGevuldAPV");
    Apv->Hyperlink = "3805.00";
    Apv->move(330, PaginaBoven + 70);
    Apv->OnClick = [&F](TVitGevuld& S) { F.LLooninkomstenClick(&S); };
    B.Label("LDividend", "Buitenlandse dividendbelasting (Nederlandse periode)", 10, PaginaBoven + 100, loKolomKop);
    B.Label("LDividendTotaal", "Ingehouden dividendbelasting", 10, PaginaBoven + 122);
    B.Bedrag("clDividendTotaal", 330, PaginaBoven + 122);
    schermbouw::Koppen(*B.Grid("kgDividendBuit", 330, PaginaBoven + 140, 1, 1, valPosInt, 9),
                       {"Buitenlandse periode"});
    // Draws the line of a subtraction: the total stands at 122 below PaginaBoven, the foreign part
    // at 140, this line at 182 and the Dutch part at 186. The line needs its object name because
    // ToonDividend shows and hides it with the rest of the block.
    auto* Lijn = vq::create<QFrame>(&F, Pagina);
    Lijn->setObjectName("lnDividend");
    Lijn->setFrameShape(QFrame::HLine);
    Lijn->setGeometry(330, PaginaBoven + 182, 90, 2);
    B.Label("LDividendNLD", "Waarvan Nederlandse periode", 10, PaginaBoven + 186);
    B.Bedrag("clDividendNLD", 330, PaginaBoven + 186);
}

// The dividend block: only a person with a Dutch period (migration form) splits the dividend tax.
constexpr std::array<const char*, 7> DividendControls{"LDividend",  "LDividendTotaal", "clDividendTotaal",
                                                      "kgDividendBuit", "lnDividend", "LDividendNLD", "clDividendNLD"};

// Shows or hides the whole block by the current person's M-form flag. KoppelBijzonder and
// RegelsBijzonder both call it, so the block is right whichever of the two ran last. A control
// added to the block has to be added to DividendControls as well.
void ToonDividend(TSubFrmDoos& F) {
    const bool Nld = IsMBiljet[Ix(PersoonVan(F.HuidigePersoon()))];
    for (const char* Naam : DividendControls) Toon(F, Naam, Nld);
}

void KoppelBijzonder(TSubFrmDoos& F) {
    ToonDividend(F);
    KoppelTabel(F, "3800.00");
}

// The mark counts as filled when card total 1117 of the current person is anything but zero, so a
// negative total fills it too. The pointer is tested because the search by name can come back with
// null.
void RegelsBijzonder(TSubFrmDoos& F) {
    // The separated assets: the card total the special-situations printer tests.
    if (auto* G = Kind<TVitGevuld>(F, "VitGevuldAPV")) G->SetGevuld(TotaalItem(PersoonVan(F.HuidigePersoon()), 1117) != 0);
    ToonDividend(F);
}

// Holds one typed amount and two typed answers. Codes 12073 and 12074 follow from the answer in
// 12107, so they get no entry of their own, which would compete with this one.
const TKoppelTabel& BelgieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(MetKop(Cel("KgBelgischeBelasting", 0, 0, V::PB, "", 6433, true,
                               "P6433 b_belgischeloonbelasting: \"Belgische loonbelasting e.d.\" "
                               "(RubriekAftrekEldersBelast)"),
                           "LBelgischeBelasting"));
        R.push_back(MetKop(Ctl("RGAlgComp", V::Code, "", 12107, true,
                               "person code 12107 KeusCompensatie: \"a\" general, \"b\" special and general (codes "
                               "12073, 12074 follow from it)"),
                           "LAlgComp"));
        R.push_back(MetKop(Ctl("ErgCompWG", V::Code, "", 12055, true,
                               "person code 12055 JN_WerkgevergewijzigdBelgie: \"Van werkgever veranderd\""),
                           "LCompWG"));
        return R;
    }();
    return T;
}

void BouwBelgie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LBelgischeBelasting", "Belgische loonbelasting e.d.", 10, PaginaBoven);
    B.Grid("KgBelgischeBelasting", 330, PaginaBoven, 1, 1, valPosInt, 9);
    B.Label("LAlgComp", "Compensatieregeling", 10, PaginaBoven + 30);
    // The letters "abn" follow the captions: a for the general scheme, b for both, n for none. The
    // escape \xE9 ends at the "n" of the word, since that is not a hexadecimal digit.
    B.Groep("RGAlgComp", {"&Algemeen", "&Bijz.\xE9n Alg.", "&Niet"}, "abn", 330, PaginaBoven + 30);
    B.Label("LCompWG", "Van werkgever veranderd? ", 10, PaginaBoven + 56);
    B.Groep("ErgCompWG", {"&Nee", "&Ja"}, "nj", 330, PaginaBoven + 56);
    B.Label("NlCompNietC", "Niet van toepassing bij een C-biljet", 10, PaginaBoven + 84, loAttentie);
}

// The C-form only brings up a notice; nothing here closes the controls of the page for such a
// person.
void KoppelBelgie(TSubFrmDoos& F) {
    Toon(F, "NlCompNietC", IsCBiljet[Ix(PersoonVan(F.HuidigePersoon()))]);
    KoppelTabel(F, "4170.00");
}

// The three amounts lie in consecutive items, so rows 0 to 2 are P6012 to P6014, each with the
// source text and the caption at the same index. The row captions in BouwDuitsland have to keep
// this order, or an amount is entered under the wrong heading.
const TKoppelTabel& DuitslandTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        static constexpr std::array<const char*, 3> Bron{
            "P6012 b_BedrijfPensioenDuitsland: \"Bedrijfspensioen e.d. verlaagd tarief\" (RubriekVerdragDuitsland)",
            "P6013 b_SocialeVerzekeringsuitkeringen: \"Uitkeringen sociale verzekeringen\"",
            "P6014 b_DuitslandLoonheffing: \"Ingehouden Duitse Lohnsteur\""};
        static constexpr std::array<const char*, 3> Koppen{"NlBedrijfspensioen", "NlUItkeringen", "LLohnsteuer"};
        for (Int32 Rij = 0; Rij < 3; ++Rij)
            R.push_back(
                MetKop(Cel("kgDuitsland", 0, Rij, V::PB, "", 6012 + Rij, true, Bron[Ix(Rij)]), Koppen[Ix(Rij)]));
        R.push_back(MetKop(Ctl("ErgCompDuitsland", V::Code, "", 12062, true,
                               "person code 12062 JN_CompensatieDuitsland: \"Compensatieregeling?\""),
                           "LCompDuitsland"));
        return R;
    }();
    return T;
}

void BouwDuitsland(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LCompDuitsland", "Compensatieregeling? ", 10, PaginaBoven);
    B.Groep("ErgCompDuitsland", {"&Nee", "&Ja"}, "nj", 330, PaginaBoven);
    TKolomGrid* G = B.Grid("kgDuitsland", 330, PaginaBoven + 30, 1, 3, valPosInt, 9);
    const schermbouw::TRijKop Koppen[] = {{"NlBedrijfspensioen", "Bedrijfspensioen e.d. verlaagd tarief"},
                                          {"NlUItkeringen", "Uitkeringen sociale verzekeringen"},
                                          {"LLohnsteuer", "Ingehouden Duitse Lohnsteur"}};
    // Makes the captions under the names that DuitslandTabel gives to MetKop; RegelsDuitsland uses
    // the first two of those names as well.
    B.RijKoppen(*G, 10, Koppen);
    B.Label("NlCompNietCDuitsland", "Niet van toepassing bij een C-biljet", 10, PaginaBoven + 110, loAttentie);
}

void KoppelDuitsland(TSubFrmDoos& F) {
    Toon(F, "NlCompNietCDuitsland", IsCBiljet[Ix(PersoonVan(F.HuidigePersoon()))]);
    KoppelTabel(F, "4180.00");
}

// Enables the captions of the company pension and the social insurance benefits by the
// IsBuitenlands flag. The caption of the wage tax row is not switched here and is the same for
// everyone.
void RegelsDuitsland(TSubFrmDoos& F) {
    const bool Buitenlands = IsBuitenlands[Ix(PersoonVan(F.HuidigePersoon()))];
    Aan(F, "NlBedrijfspensioen", Buitenlands);
    Aan(F, "NlUItkeringen", Buitenlands);
}

// Each person's choice to print the provisional-assessment screens with the tax computation.
const TKoppelTabel& AanslagenTabel() {
    // The entries come in pairs with the same number, and only K::A or K::E separates the persons.
    // The print answers stand below each other and have a caption each; the amounts stand side by
    // side and share the caption of their line.
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        const char* Bron = "person code 12095 jn_printAanslagen: \"j\" prints the screens 5000.10, 5001.00, 5020.00 and "
                           "5025.00 of the person's provisional assessments with the tax computation "
                           "(DrukRapportRubrieken)";
        R.push_back(MetKop(Ctl("ErgAanslagAfA", V::Code, "", 12095, true, Bron, K::A), "LAanslagAfA"));
        R.push_back(MetKop(Ctl("ErgAanslagAfE", V::Code, "", 12095, true, Bron, K::E), "LAanslagAfE"));
        const char* Betaald = "item 652: the card totals 1189 + 1190 of the provisional assessments (ZetAangifteCodes)";
        const char* Terug = "item 653: the card total 1187 of the provisional refunds (ZetAangifteCodes)";
        R.push_back(MetKop(Item("clVoorlopigeAanslagA", 652, EigenVariant, KolomEntiteit, Betaald, K::A),
                           "LVoorlopigeAanslag"));
        R.push_back(MetKop(Item("clVoorlopigeAanslagE", 652, EigenVariant, KolomEntiteit, Betaald, K::E),
                           "LVoorlopigeAanslag"));
        R.push_back(MetKop(Item("clVoorlopigeTeruggaafA", 653, EigenVariant, KolomEntiteit, Terug, K::A),
                           "LVoorlopigeTeruggaaf"));
        R.push_back(MetKop(Item("clVoorlopigeTeruggaafE", 653, EigenVariant, KolomEntiteit, Terug, K::E),
                           "LVoorlopigeTeruggaaf"));
        return R;
    }();
    return T;
}

void BouwAanslagen(TSubFrmDoos& F, QWidget* Pagina) {
    auto* K = vq::create<QPushButton>(&F, Pagina);
    K->setObjectName("bbImportAang");
    K->setText(vq::qs("Aanslagen importeren uit Eka's/SBA's"));
    K->setGeometry(10, 40, 260, 24);
    // F is also the context object of the connection, so Qt ends the connection when F is
    // destroyed and the captured reference is not used after that.
    QObject::connect(K, &QPushButton::clicked, &F, [&F] { F.bbImportAangClick(); });
    K->hide();
    TBouwer B{F, Pagina};
    B.Label("LAanslagAf", "Voorlopige aanslagen afdrukken bij de aanslagberekening?", 10, 80, loKolomKop);
    B.Label("LAanslagAfA", "Aangever", 10, 104);
    B.Groep("ErgAanslagAfA", {"&Nee", "&Ja"}, "nj", 200, 104);
    vq::setTag(B.Label("LAanslagAfE", "Partner", 10, 128), 1);
    // The partner's buttons have their access keys on "e" and "a", the filer's on "N" and "J".
    // With equal letters Alt+N would be ambiguous between the two groups on this page. The stored
    // letters are "nj" for both.
    vq::setTag(B.Groep("ErgAanslagAfE", {"N&ee", "J&a"}, "nj", 200, 128), 1);
    // Each person's provisional assessments and refunds, as the assessment computation takes them off.
    B.Label("LVoorlopigA", "Aangever", 330, 164, loKolomKop);
    vq::setTag(B.Label("LVoorlopigE", "Partner", 430, 164, loKolomKop), 1);
    B.Label("LVoorlopigeAanslag", "Betaalde voorlopige aanslagen", 10, 184);
    B.Bedrag("clVoorlopigeAanslagA", 330, 184);
    // The last argument 1 goes with the partner's amounts, as tag 1 does with his labels and
    // buttons.
    B.Bedrag("clVoorlopigeAanslagE", 430, 184, 1);
    B.Label("LVoorlopigeTeruggaaf", "Voorlopige teruggaaf", 10, 202);
    B.Bedrag("clVoorlopigeTeruggaafA", 330, 202);
    B.Bedrag("clVoorlopigeTeruggaafE", 430, 202, 1);
}

// PartnerOmschrijving puts its word in Woord. If that stays empty, both labels fall back to
// "Partner", the text they were built with. The explicit AnsiString gives both arms of the
// conditional the same type. The labels are set at each coupling, so a later change of the word
// reaches the page.
void KoppelAanslagen(TSubFrmDoos& F) {
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    ZetTekst(F, "LAanslagAfE", Woord.empty() ? AnsiString("Partner") : Woord);
    ZetTekst(F, "LVoorlopigE", Woord.empty() ? AnsiString("Partner") : Woord);
    KoppelTabel(F, "5000.00");
}

void RegelsAanslagen(TSubFrmDoos& F) { Toon(F, "bbImportAang", false); }

}  // namespace

// Registers each table under the code that its Koppel function passes to KoppelTabel, so this has
// to run before the first of these pages is coupled. The order of the calls differs from that of
// the functions above and carries no meaning for the tables, which do not refer to each other.
void RegistreerBuitenlandTabellen() {
    RegistreerKoppelTabel("4000.00", PremieTabel());
    RegistreerKoppelTabel("4100.00", EldersTabel());
    RegistreerKoppelTabel("4500.00", VerlaagdTabel());
    RegistreerKoppelTabel("3800.00", BijzonderTabel());
    RegistreerKoppelTabel("4170.00", BelgieTabel());
    RegistreerKoppelTabel("4180.00", DuitslandTabel());
    RegistreerKoppelTabel("5000.00", AanslagenTabel());
}

// The fourth argument is the rules step. Pages 4500.00 and 4170.00 have none and pass an empty
// std::function; a page that gets rules later takes its function in that place. The code on each
// line must be the one its coupling function uses.
void VulBuitenlandPaginas(const TZetPagina& Zet) {
    Zet("4000.00", BouwPremie, KoppelPremie, RegelsPremie, {});
    Zet("4100.00", BouwElders, KoppelElders, RegelsElders, {});
    Zet("4500.00", BouwVerlaagd, KoppelVerlaagd, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("3800.00", BouwBijzonder, KoppelBijzonder, RegelsBijzonder, {});
    Zet("4170.00", BouwBelgie, KoppelBelgie, std::function<void(TSubFrmDoos&)>{}, {});
    Zet("4180.00", BouwDuitsland, KoppelDuitsland, RegelsDuitsland, {});
    Zet("5000.00", BouwAanslagen, KoppelAanslagen, RegelsAanslagen, {});
}

}  // namespace aftrekpaginas
