// The Jaarstukken screen's pages of the enterprise itself: 010.00 beyond the name and the answers (the old
// name, the activity, the capital and the profit balance, the kind of annual accounts and the migration
// hint), 010.10 beyond the share percentages (the reserves in the capital, the participation choice, the
// persons' and the enterprise's totals and what remains after the shares, the help label), and the
// buildings withdrawn (030.00) and contributed (032.00), each building a slot of its list.
#include <QWidget>
#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmWinst.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// The enterprise record's capital at the start and the end of the year and its profit balance (posts
// 21035 amounts 6 and 3 and post 21022 amount 3, as the recalculation stores them).
constexpr std::array<TOndernemingsrecordIndeling::G, 3> OndernemingPlaatsen{
    TOndernemingsrecordIndeling::VermogenBegin, TOndernemingsrecordIndeling::VermogenEind,
    TOndernemingsrecordIndeling::SaldoWinstEind};

// On 010.10 what remains after the shares stands this far right of the enterprise's totals.
constexpr int RestAfstand = 110;
// The captions of 010.10's lines stand at the page's left edge.
constexpr int Links = 8;

// Where the column of the start of the year begins in a grid of the end and the start.
int BeginKolom(TKolomGrid& G) { return G.CellRect(1, G.FixedRows()).x(); }

TNewLabel* Tekst(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const AnsiString& Caption, int X, int Y,
                 TLabelOpmaak Opmaak = loNormaal) {
    auto* L = vq::create<TNewLabel>(Eigenaar, Ouder);
    L->setObjectName(Naam);
    L->SetCaption(Caption);
    L->SetLabelOpmaak(Opmaak);
    L->move(X, Y);
    return L;
}

TCalcLabel* Getal(QObject* Eigenaar, QWidget* Ouder, const AnsiString& Naam, int X, int Y) {
    auto* L = vq::create<TCalcLabel>(Eigenaar, Ouder);
    L->setObjectName(vq::qs(Naam));
    L->SetAlignment(taRightJustify);
    L->SetLabelOpmaak(loGetal);
    L->setGeometry(X, Y, 90, 18);
    return L;
}

// A grid of one cell.
TKolomGrid* Cel(QObject* Eigenaar, QWidget* Ouder, const char* Naam, TvalType Soort, int Max, int X, int Y) {
    auto* G = vq::create<TKolomGrid>(Eigenaar, Ouder);
    G->setObjectName(Naam);
    G->ZetAfmetingen(1, 1, 1, 1);
    G->ZetValidatie(0, Soort);
    G->ZetMaxKars(0, static_cast<std::int16_t>(Max));
    if (Soort == valInt) G->ZetValutaDisp(0, vdNormaal);
    G->SetSizeGridGoed();
    G->move(X, Y);
    return G;
}

TVitRadioGroup* Groep(QObject* Eigenaar, QWidget* Ouder, const char* Naam, std::vector<AnsiString> Items,
                      const char* Tekens, int X, int Y) {
    auto* G = vq::create<TVitRadioGroup>(Eigenaar, Ouder);
    G->setObjectName(Naam);
    G->SetItems(std::move(Items));
    G->SetReturnedChars(Tekens);
    G->move(X, Y);
    return G;
}

std::array<TJaarstukSlotBC, SlotsPerJaarstuklijst>& Lijst(bool Ingebracht) {
    return Ingebracht ? JaarstuklijstC : JaarstuklijstB;
}
Int32 Slot(bool Ingebracht) { return std::clamp<Int32>(Ingebracht ? HuidigSlotC : HuidigSlotB, 1, SlotsPerJaarstuklijst); }
uint8_t* SlotBytes(bool Ingebracht, Int32 Nummer) {
    return Lijst(Ingebracht)[static_cast<std::size_t>(Nummer - 1)].Bytes.data();
}

void LeesPand(TSubFrmWinst::TPandWaarde& V) {
    V.Slot = Slot(V.Ingebracht);
    const uint8_t* B = SlotBytes(V.Ingebracht, V.Slot) + V.Plaats;
    if (V.Lengte > 0) V.GeladenTekst = V.Tekst = rt::bytes::getShortString(B, static_cast<std::size_t>(V.Lengte));
    else V.Geladen = V.Getal = rt::bytes::getI32(B);
}

Int32 Begrensd(long long Getal) {
    return static_cast<Int32>(std::clamp<long long>(Getal, std::numeric_limits<Int32>::min(),
                                                    std::numeric_limits<Int32>::max()));
}

}  // namespace

// ---- the buildings' fields

namespace {

using P = TPandIndeling;

// Where a building's field stands and how many characters its text holds (0: an amount), as the layout
// of the building declares them.
constexpr int Plaats(const auto& Veld) { return static_cast<int>(Veld.Plaats); }
constexpr int Lengte(P::T Veld) { return static_cast<int>(Veld.Capaciteit); }
constexpr int Lengte(P::G) { return 0; }

}  // namespace

// Street, valuer and place are the texts that the list's tidying reads (a filled valuer sets the valuer
// mark; street and place with a valid country make the building complete); the amounts are, in the order
// of the building's fields, its value in economic traffic, its book value and its book result (the first
// two the tidying makes non-negative); the answer on cessation counts the withdrawals because of it.
const std::vector<TSubFrmWinst::TPandVeld>& TSubFrmWinst::PandTeksten() {
    static const std::vector<TPandVeld> Tabel = {
        {"KgStraat", "Straat", Plaats(P::Straat), Lengte(P::Straat), 24, false},
        {"KgPlaats", "Plaats", Plaats(P::Plaats), Lengte(P::Plaats), 24, false},
        {"KgLandcode", "Landcode", Plaats(P::Land), Lengte(P::Land), 3, false},
        {"KgTaxateur", "Naam taxateur", Plaats(P::Taxateur), Lengte(P::Taxateur), 40, false},
    };
    return Tabel;
}

const std::vector<TSubFrmWinst::TPandVeld>& TSubFrmWinst::PandBedragen() {
    static const std::vector<TPandVeld> Tabel = {
        {"", "Waarde economisch verkeer", Plaats(P::WaardeEconomischVerkeer), Lengte(P::WaardeEconomischVerkeer), 0,
         false},
        {"", "Boekwaarde", Plaats(P::Boekwaarde), Lengte(P::Boekwaarde), 0, true},
        {"", "Boekresultaat", Plaats(P::Boekresultaat), Lengte(P::Boekresultaat), 0, true},
    };
    return Tabel;
}

const TSubFrmWinst::TPandVeld& TSubFrmWinst::PandStaking() {
    static const TPandVeld Veld{"ErgOVergedragenstaking", "Overgedragen in verband met staking?",
                                Plaats(P::OverdrachtStaking), Lengte(P::OverdrachtStaking), 1, true};
    return Veld;
}

// House number, addition and postcode in the bytes after the place; the answer on the transfer to a third
// party after the one on cessation.
const std::vector<TSubFrmWinst::TPandVeld>& TSubFrmWinst::PandAdres() {
    static const std::vector<TPandVeld> Tabel = {
        {"KgHuisnummer", "Huisnummer", Plaats(P::Huisnummer), Lengte(P::Huisnummer), 4, false},
        {"KgToevoeging", "Toevoeging", Plaats(P::Toevoeging), Lengte(P::Toevoeging), 4, false},
        {"KgPostcode", "Postcode", Plaats(P::Postcode), Lengte(P::Postcode), 9, false},
    };
    return Tabel;
}

const TSubFrmWinst::TPandVeld& TSubFrmWinst::PandDerde() {
    static const TPandVeld Veld{"ErgOvergedragenDerde", "Overgedragen aan derde?", Plaats(P::OverdrachtAanDerde),
                                Lengte(P::OverdrachtAanDerde), 1, true};
    return Veld;
}

// ---- building

void TSubFrmWinst::BouwBedrijfsPaginas() {
    if (QWidget* B = RubriekVlak("010.00")) {
        // The name grid's second and third rows.
        const int Rij = KgNaamOnd->height() / 3;
        Tekst(this, B, "LOudeNaam", "Indien gewijzigd ", 8, KgNaamOnd->y() + Rij + 4);
        Tekst(this, B, "LActiviteit", "Activiteiten", 8, KgNaamOnd->y() + 2 * Rij + 4);
        Tekst(this, B, "LVermogenBegin", "Ondernemingsvermogen begin jaar", 8, 315);
        Tekst(this, B, "LVermogenEind", "Ondernemingsvermogen einde jaar", 8, 333);
        Tekst(this, B, "LSaldoWinst", "Saldo winst", 8, 351);
        ClVermogenBegin = Getal(this, B, "ClVermogenBegin", 200, 315);
        ClVermogenEind = Getal(this, B, "ClVermogenEind", 200, 333);
        ClSaldoWinst = Getal(this, B, "ClSaldoWinst", 200, 351);
        LinfoCV = Tekst(this, B, "LinfoCV", "", 8, 377, loInfo);
        NlMonderneming = Tekst(this, B, "NlMonderneming", "Migratiemodus", 420, 24, loAttentie);
        NlMonderneming->hide();
    }
    if (QWidget* B = RubriekVlak("010.10")) {
        LHelpBijVOF = Tekst(this, nbWinst->PaginaVan(B), "LHelpBijVOF", "Help bij VOF", 560, 4, loInfo);
        LHelpBijVOF->OnClick = [this](TVitCustomLabel&) { LHelpBijVOFClick(); };
        // Everything stands below the enterprises' tab strip: the page's title line, the persons' names over
        // their columns, then the lines, one under the other, each caption kept level with its row.
        LVerdelingWinst->move(Links, PaginaBoven);
        const int NaamY = PaginaBoven + 24;
        const std::array<const char*, 2> Letter{"A", "E"};
        const std::array<const char*, 2> Overig{"KgOResA", "KgOresE"};
        const std::array<const char*, 2> For{"kgForA", "KgForE"};
        const std::array<const char*, 2> Mede{"ErgCvInSVa", "ErgCvInSvE"};
        const std::array<const char*, 2> Kapitaal{"KgOvVerdeel", "KgKapitaalE"};
        const std::array<const char*, 2> Winst{"Kgwinst", "KgwinstE"};
        for (std::size_t P = 0; P < 2; ++P) {
            const int X = P == 0 ? 200 : 400;
            TAandeelKolom& K = AandeelKolommen[P];
            K.Naam = Tekst(this, B, P == 0 ? "LNaamA" : "LNaamE", "", X, NaamY, loKleineKop);
            // The capital per contract and the other share, at the end and at the start of the year.
            K.Kapitaal = vq::create<TKolomGrid>(this, B);
            K.Kapitaal->setObjectName(Kapitaal[P]);
            K.Kapitaal->ZetAfmetingen(2, 2, 2, 2);
            K.Winstregels = vq::create<TKolomGrid>(this, B);
            K.Winstregels->setObjectName(Winst[P]);
            K.Winstregels->ZetAfmetingen(1, 4, 1, 4);
            for (TKolomGrid* G : {K.Kapitaal, K.Winstregels})
                for (Int32 C = 0; C < G->KolomCount(); ++C) {
                    G->ZetValidatie(C, valInt);
                    G->ZetMaxKars(C, 11);
                    G->ZetValutaDisp(C, vdNormaal);
                }
            schermbouw::Koppen(*K.Kapitaal, {"Einde jaar", "Begin jaar"});
            K.Winstregels->SetSizeGridGoed();
            K.Kapitaal->move(X, NaamY + 22);
            // Of the capital at the end the other fiscal reserves, under the end; of the capital at the start the
            // old-age reserve, under the start: the recalculation takes the old-age reserve at the start of the
            // year (its balance on 1 January) from here.
            int Y = K.Kapitaal->y() + K.Kapitaal->height() + 6;
            K.OverigeReserves = Cel(this, B, Overig[P], valInt, 11, X, Y);
            Y += K.OverigeReserves->height() + 4;
            K.Oudedagsreserve = Cel(this, B, For[P], valInt, 11, X + BeginKolom(*K.Kapitaal), Y);
            Y += K.Oudedagsreserve->height() + 10;
            K.Winstregels->move(X, Y);
        }
        const TAandeelKolom& A = AandeelKolommen[0];
        const auto Naast = [this, B](TKolomGrid& G, std::initializer_list<std::pair<const char*, const char*>> Regels) {
            std::vector<std::pair<QWidget*, Int32>> Koppen;
            Int32 R = 0;
            for (const auto& [Naam, Caption] : Regels) Koppen.emplace_back(Tekst(this, B, Naam, Caption, Links, G.y()), R++);
            schermbouw::HoudLevel(G, std::move(Koppen));
        };
        Naast(*A.Kapitaal, {{"LKapitaalContract", "Kapitaal ondernemer volgens contract"},
                            {"LKapitaalOverig", "Overig aandeel kapitaal ondernemer"}});
        Naast(*A.OverigeReserves, {{"LOverigeReserves", "Deel hiervan overige fiscale reserves"}});
        Naast(*A.Oudedagsreserve, {{"LOudedagsreserve", "Deel hiervan oudedagsreserve"}});
        Naast(*A.Winstregels, {{"LWinstregel1", "Vergoeding arbeid ondernemer"},
                               {"LWinstregel2", "Overige vergoeding winst ondernemer"},
                               {"LWinstregel3", "Deel ondernemer van restant winst"},
                               {"LWinstregel4", "Idem i.v.m. fiscale correcties"}});
        // The share in percent, the participation choice, then the persons' totals.
        int Y = A.Winstregels->y() + A.Winstregels->height() + 10;
        for (TKolomGrid* G : {KgAandeelOnA, KgAandeelOE}) G->move(G->x(), Y);
        Naast(*KgAandeelOnA, {{"LAandeelIn", "in %"}});
        LVulPercIn->move(LVulPercIn->x(), Y + (KgAandeelOnA->height() - LVulPercIn->height()) / 2);
        Y += KgAandeelOnA->height() + 8;
        Tekst(this, B, "LMedegerechtigd", "MEDEGERECHTIGD (F1-hlp) i.v.m. ", Links, Y + 4);
        for (std::size_t P = 0; P < 2; ++P) {
            TAandeelKolom& K = AandeelKolommen[P];
            const int X = K.Kapitaal->x();
            K.Medegerechtigd = Groep(this, B, Mede[P], {"Schuldvord.", "Anders", "n.v.t."}, "san", X, Y);
            K.Medegerechtigd->SetArrangement(baVertical);
        }
        // The vertical group of three choices takes its height when it is laid out.
        Y += std::max(A.Medegerechtigd->height(), 3 * 22) + 8;
        const std::array<const char*, 3> Totaal{"Aandeel kapitaal einde jaar", "Aandeel kapitaal begin jaar", "Winstaandeel"};
        const std::array<const char*, 3> TotaalNaam{"LAandeelVermogenEind", "LAandeelVermogenBegin", "LAandeelWinst"};
        for (std::size_t R = 0; R < 3; ++R) Tekst(this, B, TotaalNaam[R], Totaal[R], Links, Y + 18 * static_cast<int>(R));
        for (std::size_t P = 0; P < 2; ++P) {
            TAandeelKolom& K = AandeelKolommen[P];
            const int X = K.Kapitaal->x();
            K.VermogenEind = Getal(this, B, AnsiString("ClVermogenEind") + Letter[P], X, Y);
            K.VermogenBegin = Getal(this, B, AnsiString("ClVermogenBegin") + Letter[P], X, Y + 18);
            K.Winst = Getal(this, B, AnsiString("ClWinst") + Letter[P], X, Y + 36);
        }
        Y += 3 * 18 + 4;
        Tekst(this, B, "LOnderneming", "Onderneming", 200, Y, loKleineKop);
        Tekst(this, B, "LRestant", "Restant na aandelen", 200 + RestAfstand, Y, loKleineKop);
        Y += 18;
        const std::array<const char*, 3> Regels{"Vermogen einde jaar", "Vermogen begin jaar", "Winst"};
        const std::array<const char*, 3> Namen{"VermogenEind", "VermogenBegin", "Winst"};
        for (std::size_t R = 0; R < 3; ++R) {
            Tekst(this, B, "LOndernemingRegel", Regels[R], Links, Y);
            OndernemingTotalen[R] = Getal(this, B, AnsiString("ClTotaal") + Namen[R], 200, Y);
            RestNaAandelen[R] = Getal(this, B, AnsiString("ClRest") + Namen[R], 200 + RestAfstand, Y);
            Y += 18;
        }
        Y += 4;
        for (TNewLabel* L : {LFoutEenman, LgeenPartner, LNietNodigBijEenmanszaak}) {
            L->move(Links, Y);
            Y += 18;
        }
    }
    for (std::size_t L = 0; L < 2; ++L) {
        const bool Ingebracht = L == 1;
        QWidget* B = RubriekVlak(Ingebracht ? "032.00" : "030.00");
        if (!B) continue;
        TPandInvoer& I = PandInvoer[L];
        // Below the building's step buttons; the rest of the address captioned above its cells.
        const int Boven = PaginaBoven + 56;
        int Y = Boven;
        for (const TPandVeld& V : PandTeksten()) {
            Tekst(this, B, "LPandVeld", V.Tekst, 8, Y + 4);
            I.Teksten.push_back(Cel(this, B, V.Naam, valTekst, V.Invoer, 200, Y));
            Y += 24;
        }
        // The rest of the address beside the street.
        int X = 420;
        for (const TPandVeld& V : PandAdres()) {
            Tekst(this, B, "LPandAdres", V.Tekst, X, Boven - 20);
            I.Adres.push_back(Cel(this, B, V.Naam, valTekst, V.Invoer, X, Boven));
            X += 100;
        }
        std::vector<const TPandVeld*> Bedragen;
        for (const TPandVeld& V : PandBedragen())
            if (!Ingebracht || !V.Onttrokken) Bedragen.push_back(&V);
        // The amounts under the texts' column, each beside its caption.
        const auto Rijen = static_cast<Int32>(Bedragen.size());
        I.Bedragen = schermbouw::Grid(this, B, "KgPandBedragen", 200, Y + 12, valInt, 11, 1, Rijen);
        I.Bedragen->ZetValutaDisp(0, vdNormaal);
        I.Bedragen->SetSizeGridGoed();
        std::vector<std::string> Namen;
        for (std::size_t R = 0; R < Bedragen.size(); ++R)
            Namen.push_back(WinstRijKopNaam("KgPandBedragen", static_cast<Int32>(R)));
        std::vector<schermbouw::TRijKop> Koppen;
        for (std::size_t R = 0; R < Bedragen.size(); ++R) Koppen.push_back({Namen[R].c_str(), Bedragen[R]->Tekst});
        schermbouw::RijKoppen(this, *I.Bedragen, Links, Koppen);
        if (!Ingebracht) {
            const TPandVeld& V = PandStaking();
            const int Onder = I.Bedragen->y() + I.Bedragen->height() + 16;
            Tekst(this, B, "LOvergedragenStaking", V.Tekst, 8, Onder + 4);
            I.Staking = Groep(this, B, V.Naam, {"Nee", "Ja"}, "nj", 300, Onder);
            const TPandVeld& D = PandDerde();
            Tekst(this, B, "LOvergedragenDerde", D.Tekst, 8, Onder + 34);
            I.Derde = Groep(this, B, D.Naam, {"Nee", "Ja"}, "nj", 300, Onder + 30);
        }
    }
}

// ---- binding

void TSubFrmWinst::KoppelBedrijfsPaginas() {
    PandWaarden.clear();
    BedrijfOnderneming = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    if (!BedrijfOnderneming) return;
    LaadBedrijfsWaarden();
    if (IsPagina("010.00")) {
        KoppelCalcLabelGetal(*ClVermogenBegin, OndernemingCijfers[0]);
        KoppelCalcLabelGetal(*ClVermogenEind, OndernemingCijfers[1]);
        KoppelCalcLabelGetal(*ClSaldoWinst, OndernemingCijfers[2]);
    }
    if (IsPagina("010.10")) {
        for (std::size_t P = 0; P < 2; ++P) {
            TAandeelKolom& K = AandeelKolommen[P];
            QWidget* B = K.Kapitaal->parentWidget();
            const auto Kop = [B](const char* Naam) { return B->findChild<QWidget*>(Naam); };
            schermbouw::KoppelGetal(Kop("LOverigeReserves"), *K.OverigeReserves, 0, 0, Reserves[P][0]);
            schermbouw::KoppelGetal(Kop("LOudedagsreserve"), *K.Oudedagsreserve, 0, 0, Reserves[P][1]);
            schermbouw::KoppelKeuze(Kop("LMedegerechtigd"), *K.Medegerechtigd, Medegerechtigd[P]);
            for (Int32 R = 0; R < 2; ++R)
                for (Int32 C = 0; C < 2; ++C)
                    schermbouw::KoppelGetal(Kop(R == 0 ? "LKapitaalContract" : "LKapitaalOverig"), *K.Kapitaal, C, R,
                                            Aandeelregels[P][static_cast<std::size_t>(2 * R + C)]);
            for (Int32 R = 0; R < 4; ++R)
                schermbouw::KoppelGetal(Kop(("LWinstregel" + std::to_string(R + 1)).c_str()), *K.Winstregels, 0, R,
                                        Aandeelregels[P][static_cast<std::size_t>(4 + R)]);
            KoppelCalcLabelGetal(*K.VermogenEind, PersoonTotalen[P][0]);
            KoppelCalcLabelGetal(*K.VermogenBegin, PersoonTotalen[P][1]);
            KoppelCalcLabelGetal(*K.Winst, PersoonTotalen[P][2]);
        }
        // The enterprise's capital at the end, at the start, and its profit.
        KoppelCalcLabelGetal(*OndernemingTotalen[0], OndernemingCijfers[1]);
        KoppelCalcLabelGetal(*OndernemingTotalen[1], OndernemingCijfers[0]);
        KoppelCalcLabelGetal(*OndernemingTotalen[2], OndernemingCijfers[2]);
        for (std::size_t R = 0; R < 3; ++R) KoppelCalcLabelGetal(*RestNaAandelen[R], RestCijfers[R]);
    }
    for (std::size_t L = 0; L < 2; ++L) {
        const bool Ingebracht = L == 1;
        if (!IsPagina(Ingebracht ? "032.00" : "030.00")) continue;
        TPandInvoer& I = PandInvoer[L];
        const auto Waarde = [this, Ingebracht](const TPandVeld& V) -> TPandWaarde& {
            TPandWaarde& W = PandWaarden.emplace_back();
            W.Ingebracht = Ingebracht;
            W.Plaats = V.Plaats;
            W.Lengte = V.Lengte;
            LeesPand(W);
            return W;
        };
        const auto& Teksten = PandTeksten();
        for (std::size_t T = 0; T < Teksten.size(); ++T)
            KoppelGridCelTekst(0, 0, *I.Teksten[T], Teksten[T].Invoer, Waarde(Teksten[T]).Tekst);
        const auto& Adres = PandAdres();
        for (std::size_t T = 0; T < Adres.size(); ++T)
            KoppelGridCelTekst(0, 0, *I.Adres[T], Adres[T].Invoer, Waarde(Adres[T]).Tekst);
        Int32 Rij = 0;
        for (const TPandVeld& V : PandBedragen()) {
            if (Ingebracht && V.Onttrokken) continue;
            QWidget* Kop = I.Bedragen->parentWidget()->findChild<QWidget*>(vq::qs(WinstRijKopNaam("KgPandBedragen", Rij)));
            schermbouw::KoppelGetal(Kop, *I.Bedragen, 0, Rij, Waarde(V).Getal);
            ++Rij;
        }
        if (I.Staking) KoppelRadioGroupTekst(*I.Staking, Waarde(PandStaking()).Tekst);
        if (I.Derde) KoppelRadioGroupTekst(*I.Derde, Waarde(PandDerde()).Tekst);
    }
}

void TSubFrmWinst::BewaarBedrijfsWaarden() {
    // The copies belong to the enterprise they were read from.
    TWbStream* O = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    if (!O || O != BedrijfOnderneming) return;
    TOndernemingsrecord& R = O->Ondernemingsrecord;
    for (int P = 0; P < 2; ++P) {
        const auto Q = static_cast<std::size_t>(P);
        // The partner table's entry holds the old-age reserve first, then the other fiscal reserves.
        if (Reserves[Q][0] != GeladenReserves[Q][0]) R.ZetPartnertabel(P, 1, Reserves[Q][0]);
        if (Reserves[Q][1] != GeladenReserves[Q][1]) R.ZetPartnertabel(P, 0, Reserves[Q][1]);
        // The share lines: kept as typed; a changed line makes the person's totals their sums.
        if (Aandeelregels[Q] != GeladenAandeelregels[Q]) {
            const auto& L = Aandeelregels[Q];
            for (std::size_t Nr = 0; Nr < L.size(); ++Nr)
                if (L[Nr] != GeladenAandeelregels[Q][Nr])
                    ZetWbRegelBedrag(EersteAandeelRegel + static_cast<int>(Nr), P + 1, L[Nr]);
            R.ZetEindvermogen(P, rt::checked::add(L[0], L[2]));
            R.ZetBeginvermogen(P, rt::checked::add(L[1], L[3]));
            R.ZetWinstaandeel(P, rt::checked::add(rt::checked::add(L[4], L[5]), rt::checked::add(L[6], L[7])));
        }
        const AnsiString& Letter = Medegerechtigd[Q];
        if (Letter != GeladenMedegerechtigd[Q] && (Letter == "s" || Letter == "a" || Letter == "n")) {
            if (P == 0) R.ZetKeuze1(Letter);
            else R.ZetKeuze2(Letter);
        }
    }
    for (const TPandWaarde& V : PandWaarden) {
        uint8_t* B = SlotBytes(V.Ingebracht, V.Slot) + V.Plaats;
        if (V.Lengte > 0 && V.Tekst != V.GeladenTekst)
            rt::bytes::putShortString(B, static_cast<std::size_t>(V.Lengte), V.Tekst.substr(0, static_cast<std::size_t>(V.Lengte)));
        if (V.Lengte == 0 && V.Getal != V.Geladen) rt::bytes::putI32(B, V.Getal);
    }
}

void TSubFrmWinst::LaadBedrijfsWaarden() {
    BedrijfOnderneming = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    for (TPandWaarde& V : PandWaarden) LeesPand(V);
    if (!BedrijfOnderneming) return;
    const TOndernemingsrecord& R = BedrijfOnderneming->Ondernemingsrecord;
    for (std::size_t K = 0; K < OndernemingPlaatsen.size(); ++K) OndernemingCijfers[K] = R.Getal(OndernemingPlaatsen[K]);
    const Int32 Eigenaar = Eigenaarswaarde(*BedrijfOnderneming);
    std::array<long long, 3> Rest{OndernemingCijfers[1], OndernemingCijfers[0], OndernemingCijfers[2]};
    for (int P = 0; P < 2; ++P) {
        const auto Q = static_cast<std::size_t>(P);
        GeladenReserves[Q] = Reserves[Q] = {R.Partnertabel(P, 1), R.Partnertabel(P, 0)};
        GeladenMedegerechtigd[Q] = Medegerechtigd[Q] = P == 0 ? R.Keuze1() : R.Keuze2();
        for (std::size_t L = 0; L < AantalAandeelRegels; ++L)
            GeladenAandeelregels[Q][L] = Aandeelregels[Q][L] = WbRegelBedrag(EersteAandeelRegel + static_cast<int>(L), P + 1);
        PersoonTotalen[Q] = {R.Eindvermogen(P), R.Beginvermogen(P), R.Winstaandeel(P)};
        // The persons whose part the page shows take their shares.
        const bool Deel = P == 0 ? (Eigenaar == 0 || Eigenaar == 2) : Eigenaar != 0;
        if (Deel)
            for (std::size_t K = 0; K < 3; ++K) Rest[K] -= PersoonTotalen[Q][K];
    }
    for (std::size_t K = 0; K < 3; ++K) RestCijfers[K] = Begrensd(Rest[K]);
}

// ---- the state shown

void TSubFrmWinst::PlaatsAandeelKolommen(QWidget& Blad) {
    // The captions of the page's lines stand at its left edge; the columns start after the widest of them.
    constexpr int Tussenruimte = 12, MinimaalX = 200;
    int Breedte = 0;
    for (TNewLabel* L : Blad.findChildren<TNewLabel*>())
        if (L->x() == Links && L != LBestandsnaam && L != LVerdelingWinst && L != LGeimporteerd && L->y() > 40 &&
            L->y() < OndernemingTotalen[0]->y() + 3 * 18)
            Breedte = std::max(Breedte, L->width());
    const int X0 = std::max(MinimaalX, Links + Breedte + Tussenruimte);
    const int X1 = X0 + AandeelKolommen[0].Kapitaal->width() + 2 * Tussenruimte;
    const std::array<int, 2> X{X0, X1};
    const std::array<TKolomGrid*, 2> AandeelIn{KgAandeelOnA, KgAandeelOE};
    for (std::size_t P = 0; P < 2; ++P) {
        const TAandeelKolom& K = AandeelKolommen[P];
        for (QWidget* W : {static_cast<QWidget*>(K.Naam), static_cast<QWidget*>(K.Kapitaal),
                           static_cast<QWidget*>(K.Winstregels), static_cast<QWidget*>(K.OverigeReserves),
                           static_cast<QWidget*>(K.Medegerechtigd), static_cast<QWidget*>(K.VermogenEind),
                           static_cast<QWidget*>(K.VermogenBegin), static_cast<QWidget*>(K.Winst),
                           static_cast<QWidget*>(AandeelIn[P])})
            W->move(X[P], W->y());
        // The old-age reserve at the start of the year, under the start.
        K.Oudedagsreserve->move(X[P] + BeginKolom(*K.Kapitaal), K.Oudedagsreserve->y());
    }
    // "Vul perc in" right of the share that is asked last.
    const TKolomGrid* Laatste = KgAandeelOE->isVisibleTo(&Blad) ? KgAandeelOE : KgAandeelOnA;
    LVulPercIn->move(Laatste->x() + Laatste->width() + Tussenruimte, LVulPercIn->y());
    // The file's path under the page's last line, where it covers no heading.
    int Onder = 0;
    for (QWidget* W : {static_cast<QWidget*>(OndernemingTotalen[2]), static_cast<QWidget*>(LFoutEenman),
                       static_cast<QWidget*>(LgeenPartner), static_cast<QWidget*>(LNietNodigBijEenmanszaak)})
        Onder = std::max(Onder, W->y() + W->height());
    LBestandsnaam->move(Links, Onder + Tussenruimte);
}

void TSubFrmWinst::ToonBedrijfsPaginas() {
    TWbStream* O = Ondernemingen.HeeftHuidige() ? &Ondernemingen.HuidigeOnderneming() : nullptr;
    if (IsPagina("010.00")) {
        LinfoCV->SetCaption(JaarstukOmschrijving);
        // The file's path, which 010.10 shows too (and places there), under the kind of annual accounts.
        LBestandsnaam->move(LinfoCV->x(), LinfoCV->y() + LinfoCV->height() + 12);
        TVitHoofdForm* H = HoofdForm();
        NlMonderneming->setVisible(H && H->IsMigrationSlave());
    }
    if (IsPagina("010.10") && O) {
        const Int32 Soort = Rekeningsoort(*O);
        const Int32 Eigenaar = Eigenaarswaarde(*O);
        const std::array<bool, 2> Getoond{Soort == 2 && (Eigenaar == 0 || Eigenaar == 2), Soort == 2 && Eigenaar != 0};
        if (QWidget* B = RubriekVlak("010.10")) PlaatsAandeelKolommen(*B);
        for (int P = 0; P < 2; ++P) {
            const auto Q = static_cast<std::size_t>(P);
            const TAandeelKolom& K = AandeelKolommen[Q];
            AnsiString Naam;
            VolledigeNaam(P, Naam);
            K.Naam->SetCaption(Naam);
            for (QWidget* W : {static_cast<QWidget*>(K.Naam), static_cast<QWidget*>(K.Kapitaal),
                               static_cast<QWidget*>(K.Winstregels), static_cast<QWidget*>(K.OverigeReserves),
                               static_cast<QWidget*>(K.Oudedagsreserve), static_cast<QWidget*>(K.Medegerechtigd),
                               static_cast<QWidget*>(K.VermogenEind), static_cast<QWidget*>(K.VermogenBegin),
                               static_cast<QWidget*>(K.Winst)})
                W->setVisible(Getoond[Q]);
        }
        // The enterprise's totals stand under the partner's column when it is shown, else under the filer's;
        // what remains after the shares only where there are shares.
        const int X = Getoond[1] ? AandeelKolommen[1].VermogenEind->x() : AandeelKolommen[0].VermogenEind->x();
        for (std::size_t R = 0; R < 3; ++R) {
            OndernemingTotalen[R]->move(X, OndernemingTotalen[R]->y());
            RestNaAandelen[R]->move(X + RestAfstand, RestNaAandelen[R]->y());
            RestNaAandelen[R]->setVisible(Soort == 2);
        }
        if (QWidget* B = RubriekVlak("010.10")) {
            if (auto* L = B->findChild<TNewLabel*>("LOnderneming")) L->move(X, L->y());
            if (auto* L = B->findChild<TNewLabel*>("LRestant")) {
                L->move(X + RestAfstand, L->y());
                L->setVisible(Soort == 2);
            }
        }
    }
}

void TSubFrmWinst::LHelpBijVOFClick() { ToonHelp(); }
