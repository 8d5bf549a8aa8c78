// The Jaarstukken screen's fixed pages as a user sees them: each grid's headings drawn, each row and each
// question captioned, a value typed beside a caption stored in the item the caption names, nothing under the
// enterprises' tab strip; and the check over every page for a sole trader and a partnership, single filer and
// couple, maximised and in a small window.
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "jaarstukken/JaarstukCodes.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/SubFrmWinstHulp.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using namespace paginacontrole;

struct WinstOpmaakTest : WinstTest {
    void TearDown() override {
        AlgemeneCode(11036).clear();
        WinstTest::TearDown();
    }
    QWidget* Blad() const { return S->nbWinst->currentWidget(); }
    TKolomGrid* G(const char* Naam) const { return Blad()->findChild<TKolomGrid*>(Naam); }
    // The caption on the page that bears this text.
    TNewLabel* Kop(const AnsiString& Tekst) const {
        for (TNewLabel* L : Alle<TNewLabel>(Blad()))
            if (L->isVisibleTo(Blad()) && L->Caption() == Tekst) return L;
        return nullptr;
    }
    // The input cell level with a caption and right of it, in the column under this heading (empty: the grid's
    // only input column).
    std::pair<TKolomGrid*, Int32> CelNaast(const TNewLabel& L, const AnsiString& Kolomkop, Int32& Kolom) const {
        for (TKolomGrid* X : Alle<TKolomGrid>(Blad())) {
            if (!X->isVisibleTo(Blad()) || Op(X, Blad()).left() < Op(&L, Blad()).left()) continue;
            for (Int32 R = 0; R < X->RijCount(); ++R) {
                if (!Level(Op(&L, Blad()), RijBand(*X, R, Blad()))) continue;
                for (Int32 K = 0; K < X->KolomCount(); ++K)
                    if (NeemtInvoer(*X, K, Blad()) &&
                        (Kolomkop.empty() || (X->FixedRows() > 0 && rt::trim(X->GetCel(K, 0)) == Kolomkop))) {
                        Kolom = K;
                        return {X, R};
                    }
            }
        }
        return {nullptr, -1};
    }
    // Types a number into the cell beside a caption, as the user does.
    void TypBij(const AnsiString& Kaption, const AnsiString& Kolomkop, const char* Tekst) {
        TNewLabel* L = Kop(Kaption);
        ASSERT_NE(L, nullptr) << Kaption;
        Int32 Kolom = 0;
        const auto [X, Rij] = CelNaast(*L, Kolomkop, Kolom);
        ASSERT_NE(X, nullptr) << Kaption << " has no input cell level with it";
        Actief();
        TypInCel(*X, Kolom, Rij, Tekst);
    }
    // The main window active, as the user's clicks find it after a dialog.
    void Actief() {
        if (Zel->isActiveWindow()) return;
        Zel->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Zel.get()));
        vq::processMessages();
    }
    // Clicks the choice beside a question, as the user does.
    void KiesBij(const AnsiString& Vraag, const char* Keuze) {
        Actief();
        TNewLabel* L = Kop(Vraag);
        ASSERT_NE(L, nullptr) << Vraag;
        for (auto* R : Alle<TVitCustomRadioGroup>(Blad()))
            if (R->isVisibleTo(Blad()) && Level(Op(L, Blad()), Op(R, Blad())) && Op(R, Blad()).left() > Op(L, Blad()).left()) {
                Kies(Blad(), vq::ansi(R->objectName()).c_str(), Keuze);
                return;
            }
        ADD_FAILURE() << Vraag << " has no choice beside it";
    }
    // A partnership of both persons, its accounts divided on 010.10.
    void Samenwerkingsverband() {
        JaarstukTekst(wbtekst::Rechtsvorm) = "3";
        JaarstukTekst(wbtekst::Jaarstuksoort) = "1";
        Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetEigenaarLetter("b");
    }
};

// Every grid of the account pages draws its column headings in a heading row, and every row of it has its
// caption beside it, level with it.
TEST_F(WinstOpmaakTest, TheAccountPagesGridsShowTheirHeadingsAndEachRowItsCaption) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        const char* Pagina;
        const char* Grid;
        std::vector<const char*> Koppen;
        const char* EersteRij;  // the first row's caption
    };
    const Geval Gevallen[] = {
        {"200.00", "KgBalans1", {"Comm. eind", "Fisc. eind", "Comm. begin", "Fisc. begin"}, "Immateri\xEBle vaste activa"},
        {"200.00", "KgBalans2", {"Comm. eind", "Fisc. eind", "Comm. begin", "Fisc. begin"}, "Ondernemingsvermogen"},
        {"300.00", "KgImmaterieel", {"Productiekosten", "Fiscaal eind", "Fiscaal begin"}, "301.00  Goodwill"},
        {"400.00", "kgGebouwen", {"Aanschafwaarde", "Restwaarde", "Fiscaal eind", "Fiscaal begin"},
         "401.10  Willekeurig af te schrijven milieubedrijfsgebouwen"},
        {"400.00", "KgMaVa", {"Aanschafwaarde", "Restwaarde", "Fiscaal eind", "Fiscaal begin"},
         "401.40  Bedrijfsgebouwen zonder afschrijving"},
        {"500.00", "KgFinancieel", {"Systeem", "Fiscaal eind", "Fiscaal begin"},
         "503.00  Vorderingen op deelnemingen en gelieerde maatschappijen"},
        {"700.00", "KgVorderingen", {"Fiscaal eind", "Fiscaal begin"}, "701.00  Vordering omzetbelasting"},
        {"700.00", "KgNominaal", {"Bedrag"}, "Nominale waarde handelsdebiteuren"},
        {"1100.00", "KgVermogen", {"Dit jaar", "Vorig jaar", "Mutatie"}, "Ondernemingsvermogen inclusief alle reserves"},
        {"1300.00", "KgVoorzieningen", {"Fiscaal eind", "Fiscaal begin", "Toevoeging", "Vrijval"},
         "1301.00  Garantievoorziening"},
        {"1500.00", "KgResultaat", {"Comm. dit jaar", "Fisc. dit jaar", "Comm. vorig jaar", "Fisc. vorig jaar"},
         "Opbrengsten"},
        {"2100.00", "KgBuitengewoon", {"Dit jaar", "Vorig jaar"}, "2100.50  Boekwinst op activa"},
        {"2800.00", "KgBtwRegels", {"Omschrijving", "Percentage", "Omzet", "BTW"}, ""},
        {"2800.00", "KgKwartaal", {"Omzetbel.", "Voorbel.", "Overig", "Saldo"}, "1e kwartaal"},
    };
    JaarstukTekst(wbtekst::Aangifteperiode) = "k";
    for (const Geval& V : Gevallen) {
        SCOPED_TRACE(std::string(V.Pagina) + " " + V.Grid);
        Ga(V.Pagina);
        TKolomGrid* X = G(V.Grid);
        ASSERT_NE(X, nullptr);
        ASSERT_EQ(X->FixedRows(), 1);
        ASSERT_EQ(X->KolomCount(), static_cast<Int32>(V.Koppen.size()));
        for (Int32 K = 0; K < X->KolomCount(); ++K)
            EXPECT_EQ(rt::trim(X->GetCel(K, 0)), V.Koppen[static_cast<std::size_t>(K)]) << K;
        // The heading row shows above the first row.
        EXPECT_FALSE(X->RijVak(0).isEmpty());
        for (Int32 R = 0; R < X->RijCount() && *V.EersteRij; ++R) {
            auto* L = Blad()->findChild<TNewLabel*>(vq::qs(WinstRijKopNaam(V.Grid, R)));
            ASSERT_NE(L, nullptr) << "row " << R;
            EXPECT_TRUE(Level(Op(L, Blad()), RijBand(*X, R, Blad()))) << "row " << R;
            EXPECT_LE(Op(L, Blad()).left() + L->width(), Op(X, Blad()).left()) << "row " << R;
            if (R == 0) {
                EXPECT_EQ(L->Caption(), V.EersteRij);
            }
        }
    }
}

// A value typed into the cell beside a caption, under a heading, is stored in the item that caption names:
// the per-line records of production costs (1-6), purchase cost and residual value (11-20), the nominal value
// of trade receivables (49), the seven cessation lines (71-77), the VAT of older years (rows 504 and 505),
// the VAT returns of the periods (rows 532-543), the input VAT (522) and what is still to pay (528).
TEST_F(WinstOpmaakTest, AValueTypedBesideACaptionIsStoredInTheItemItNames) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        const char* Pagina;
        AnsiString Kop;
        const char* Kolom;
        const char* Getypt;
        std::function<Int32()> Item;
        Int32 Verwacht;
    };
    const Geval Gevallen[] = {
        {"300.00", "302.00  Kosten onderzoek en ontwikkeling", "Productiekosten", "300", [] { return WbRegelBedrag(2, 1); },
         300},
        {"400.00", "403.00  Inventaris", "Aanschafwaarde", "700", [] { return WbRegelBedrag(14, 1); }, 700},
        {"400.00", "403.00  Inventaris", "Restwaarde", "70", [] { return WbRegelBedrag(14, 2); }, 70},
        {"700.00", "Nominale waarde handelsdebiteuren", "", "1500", [] { return WbRegelBedrag(49, 1); }, 1500},
        {"060.00", "Resultaat op onroerende zaken", "", "1000", [] { return WbRegelBedrag(71, 1); }, 1000},
        {"060.00", "Winst om immateri\xEBle activa", "", "200", [] { return WbRegelBedrag(72, 1); }, 200},
        {"060.00", "Vrijval oudedagsreserve", "", "400", [] { return WbRegelBedrag(74, 1); }, 400},
        {"060.00", "Desinvesteringsbijtelling i.v.m. staken", "", "90", [] { return WbRegelBedrag(77, 1); }, 90},
        {"1406.50", "Schuld/vordering (-/-) over vorige boekjaar ", "", "300", [] { return BtwControle(504, 1); }, 300},
        {"1406.50", "Schuld/vordering (-/-) over oudere boekjaren ", "", "200", [] { return BtwControle(505, 1); }, 200},
        {"2800.00", "3e kwartaal", "Voorbel.", "150", [] { return BtwControle(534, 2); }, 150},
        {"2800.00", "Voorbelasting", "", "600", [] { return BtwControle(522, 1); }, 600},
        {"2800.00", "Nog te betalen", "", "50", [] { return BtwControle(528, 1); }, 50},
    };
    JaarstukTekst(wbtekst::Aangifteperiode) = "k";
    for (const Geval& V : Gevallen) {
        SCOPED_TRACE(std::string(V.Pagina) + " " + std::string(V.Kop));
        Ga(V.Pagina);
        TypBij(V.Kop, V.Kolom, V.Getypt);
        // What the page copied is the block's once the screen calculated.
        S->Bereken();
        EXPECT_EQ(V.Item(), V.Verwacht);
    }
    // With monthly returns the first grid's rows are the first four months, the second grid the others.
    JaarstukTekst(wbtekst::Aangifteperiode) = "m";
    Ga("Overzicht jaarstukken");
    Ga("2800.00");
    ASSERT_NE(Kop("April"), nullptr);
    EXPECT_EQ(Kop("1e kwartaal"), nullptr);
    TypBij("April", "Omzetbel.", "250");
    TypBij("Juni", "Omzetbel.", "80");
    S->Bereken();
    EXPECT_EQ(BtwControle(535, 1), 250);
    EXPECT_EQ(BtwControle(537, 1), 80);
    // Back to quarters: the grid of the other eight months goes, and its months' captions with it.
    JaarstukTekst(wbtekst::Aangifteperiode) = "k";
    Ga("Overzicht jaarstukken");
    Ga("2800.00");
    EXPECT_NE(Kop("1e kwartaal"), nullptr);
    for (const char* Maand : {"Mei", "Juni", "December"}) EXPECT_EQ(Kop(Maand), nullptr) << Maand;
}

// 050.00 asks its five cessation questions as the printed annual accounts ask them, and "Ja" clicked beside a
// question is that question's answer; 1406.50 asks whether the VAT specification was seen, 100.00 whether the
// enterprise has agrarian activities.
TEST_F(WinstOpmaakTest, EachChoiceStandsBesideItsQuestionAndKeepsItsAnswer) {
    Begin();
    Nieuw("Bakkerij", "Bakkerij");
    struct Geval {
        const char* Pagina;
        AnsiString Vraag;
        int Tekst;
    };
    const Geval Gevallen[] = {
        {"050.00", "Is (een deel van) de onderneming overgedragen?", wbtekst::Overdracht},
        {"050.00", "Is (een deel van) de onderneming ingebracht in een BV/NV?", wbtekst::NaarBv},
        {"050.00", "Is (een deel van) de onderneming geruisloos overgedragen aan een mede-ondernemer of werknemer?",
         wbtekst::Geruisloos},
        {"050.00", "Is (een deel van) de onderneming doorgeschoven in verband met overlijden of ontbinding huwelijk?",
         wbtekst::Doorschuiven},
        {"050.00", "Is de onderneming geruisloos ingebracht in een BV/NV?", wbtekst::GeruisloosInBv},
        {"1406.50", "Specificatie schuld omzetbelasting gezien?", wbtekst::GeenBtwSchuldSpecificatie},
        {"100.00", "Hebt u een onderneming met agrarische activiteiten?", wbtekst::Agrarisch},
    };
    for (const Geval& V : Gevallen) {
        SCOPED_TRACE(std::string(V.Vraag));
        Ga(V.Pagina);
        KiesBij(V.Vraag, "Ja");
        EXPECT_EQ(JaarstukTekst(V.Tekst), "j");
        KiesBij(V.Vraag, "Nee");
        EXPECT_EQ(JaarstukTekst(V.Tekst), "n");
    }
}

// 010.10 of a partnership with a second enterprise beside it, single filer and couple: the enterprises' tab
// strip covers nothing of the page (its title line, the persons' names over their columns); the old-age reserve
// in the capital is typed under the start of the year, which is what the recalculation reads as the person's
// old-age reserve at 1 January (item 6588).
TEST_F(WinstOpmaakTest, On01010TheTabStripCoversNothingAndTheOldAgeReserveIsTypedAtTheStartOfTheYear) {
    Begin();
    for (bool Paar : {false, true}) {
        SCOPED_TRACE(Paar ? "couple" : "single");
        if (Paar) Echtpaar();
        else AlgemeneCode(11036) = "4";
        if (!Paar) {
            Nieuw("Maatschap", "Maatschap");
            Nieuw("Bakkerij", "Bakkerij");
            S->ToetsF6();
        }
        ASSERT_EQ(Ondernemingen.Huidig, 0);
        Samenwerkingsverband();
        Ga("010.10");
        ASSERT_EQ(S->HuidigePaginaNaam(), "010.10");
        ASSERT_TRUE(S->OndernemingTabs->isVisible());
        TPaginaControle C;
        QWidget* Strook = S->OndernemingTabs;
        C.ControleerStroken(Blad(), std::span<QWidget* const>(&Strook, 1), "010.10");
        EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
        for (std::size_t P = 0; P < (Paar ? 2u : 1u); ++P) {
            const auto& K = S->AandeelKolommen[P];
            // Under the capital grid's column of the start of the year.
            const QRect Begin = QRect(K.Kapitaal->mapTo(Blad(), K.Kapitaal->CellRect(1, 0).topLeft()),
                                      K.Kapitaal->CellRect(1, 0).size());
            EXPECT_EQ(rt::trim(K.Kapitaal->GetCel(1, 0)), "Begin jaar");
            EXPECT_EQ(Op(K.Oudedagsreserve, Blad()).left(), Begin.left());
        }
        TypBij("Deel hiervan oudedagsreserve", "", Paar ? "4500" : "3500");
        Ga("Overzicht jaarstukken");
        RekenAllesDoor();
        EXPECT_EQ(PersoonsItem(0, 6588), Paar ? 4500 : 3500);
    }
}

// A card page of the second of two enterprises. Each cycle of the screen runs the check before sending,
// which looks at the other enterprise and comes back to this one: the card the page holds open for the next
// entry stays where the page points, so what the user types on 401.20 after a card on 401.10 is kept, in the
// screen's table and in the enterprise's file image.
TEST_F(WinstOpmaakTest, ACardTypedOnTheSecondEnterpriseIsKeptThroughTheCheckOfTheOther) {
    Begin();
    paginacontrole::FullHd(*Zel);
    Actief();
    AlgemeneCode(11036) = "4";  // a single filer
    // A W return, chosen on the Persoon screen, so that the check looks at the enterprises.
    ASSERT_TRUE(Zel->ActiveerSubForm(SchermPersoon, "", 0));
    vq::processMessages();
    paginacontrole::Kies(Zel.get(), "ErgBiljet", "W");
    Scherm(0);
    Nieuw("Bakkerij", "Bakkerij");
    Nieuw("Slagerij", "Slagerij");
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    Actief();
    ASSERT_EQ(Ondernemingen.Huidig, 1);
    Ga("401.10");
    TypBij("Omschrijving", "", "Kas");
    TypBij("Commercieel eind", "", "1000");
    TypBij("Kostprijs", "", "1500");
    Ga("401.20");
    TypBij("Omschrijving", "", "Pand");
    TypBij("Commercieel eind", "", "250000");
    Ga("Overzicht jaarstukken");
    RekenAllesDoor();
    const auto Kaarten = [] {
        std::vector<std::pair<std::string, Int32>> K;
        for (Int32 N = 1; N < JaarstukKaartVulteller; ++N) {
            const TKaartPositie& P = Jaarstukkaarten[static_cast<std::size_t>(N - 1)];
            if (P.Status == KaartInGebruik) K.emplace_back(P.Kaart.KaartCode + " " + P.Kaart.Omschrijving, P.Kaart.Bedrag[1]);
        }
        return K;
    };
    const std::vector<std::pair<std::string, Int32>> Verwacht{{"401.10 Kas", 1000}, {"401.20 Pand", 250000}};
    EXPECT_EQ(Kaarten(), Verwacht);
    // Read back from its image after the other enterprise.
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(0));
    ASSERT_TRUE(Ondernemingen.WisselOnderneming(1));
    EXPECT_EQ(Kaarten(), Verwacht);
}

// The pages of totals and indicators, whose figures come from the rubrics: nothing on them is entered.
const std::set<std::string> TotaalPaginas{"015.00",  "200.00",  "500.00",  "600.00",  "800.00",  "1100.00",
                                         "1300.00", "1400.00", "1500.00", "1600.00", "1700.00", "1800.00",
                                         "1900.00", "1950.00", "2000.00", "2050.00", "2100.00"};
// A sole trader's accounts have no entrepreneur's share to divide.
const std::set<std::string> EenmanszaakZonderAandeel{"010.10"};

// The check over every page of the annual-accounts table, the rubrics' card views and card lists among them, as
// a sole trader and as a partnership, for a single filer and for a couple, maximised on the screen and in a
// window of 1100 by 650: each caption the page records stands level with its cell and clear of it, a value typed
// beside it or a choice clicked beside its question is stored in the item recorded, a value typed into a card
// list in the card, each grid row has a caption or a heading row, each column that shows something its heading,
// each choice its question, and the enterprises' tab strip covers nothing; a page that records nothing fails,
// but for the pages named above.
struct WinstPaginaControleTest : WinstOpmaakTest {
    TPaginaControle C;

    void AllePaginas(const std::string& Wie, bool Eenmanszaak) {
        QWidget* Strook = S->OndernemingTabs;
        for (Int32 N = 1; N <= AantalJaarstukCodes; ++N) {
            const std::string Code = JaarstukCodeOp(N).Code;
            Ga(Code.c_str());
            const std::string Waar = std::string(Code) + " (" + Wie + ")";
            if (S->HuidigePaginaNaam() != Code) {
                C.NietGetoond(Waar);
                continue;
            }
            // A rubric's card list stores each cell in its card, by its column.
            TDefinitie Definitie = schermbouw::Definitie(Blad());
            const TDefinitie Lijst = Kaartenlijst(*S->Doos, Blad());
            Definitie.insert(Definitie.end(), Lijst.begin(), Lijst.end());
            const bool Leeg = TotaalPaginas.count(Code) || (Eenmanszaak && EenmanszaakZonderAandeel.count(Code));
            C.Controleer(Blad(), Definitie, std::span<QWidget* const>(&Strook, 1), Waar,
                         Leeg ? paginacontrole::TInvoer::Geen : paginacontrole::TInvoer::Verwacht);
            C.TypBijKoppen(Blad(), schermbouw::Definitie(Blad()), Waar);
            C.KiesBijKoppen(Blad(), schermbouw::Definitie(Blad()), Waar);
            // Each rubric's list once: it stores its cells alike for every enterprise and person.
            if (!Lijst.empty() && Lijsten.insert(Code).second)
                C.TypOnderKoppen(Blad(), Kaartenlijst(*S->Doos, Blad()), Waar);
        }
    }
    std::set<std::string> Lijsten;  // the rubrics whose card list was typed into

    // The enterprises of each kind, the second only to show the tab strip: a sole trader's accounts and a
    // partnership's of both persons, divided on 010.10.
    void Ronde(const std::string& Wie) {
        for (int Soort = 0; Soort < 2; ++Soort) {
            Ga("Overzicht jaarstukken");
            Ondernemingen.Huidig = 0;
            if (Soort == 0) {
                JaarstukTekst(wbtekst::Rechtsvorm) = "1";
                Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetEigenaarLetter("a");
            } else {
                Samenwerkingsverband();
            }
            AllePaginas(Wie + (Soort == 0 ? ", eenmanszaak" : ", samenwerkingsverband"), Soort == 0);
        }
    }

    void Controleer(bool Maximaal) {
        Begin();
        if (Maximaal) {
            paginacontrole::Maximaal(*Zel);
        } else {
            paginacontrole::KleinVenster(*Zel);
            Zel->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(Zel.get()));
            vq::processMessages();
        }
        Nieuw("Bakkerij", "Bakkerij");
        Nieuw("Slagerij", "Slagerij");
        AlgemeneCode(11036) = "4";
        RekenAllesDoor();
        Actief();
        Ronde("aangever");
        Echtpaar();
        ASSERT_EQ(FiscaalPartnerschap, 2);
        Ronde("echtpaar");
        // The 156 entries of the annual-accounts table, in each of the four rounds.
        EXPECT_EQ(C.Paginas, 4 * 156);
        EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
    }
};

TEST_F(WinstPaginaControleTest, EveryPageShowsWhatItsCellsStoreMaximised) { Controleer(true); }

TEST_F(WinstPaginaControleTest, EveryPageShowsWhatItsCellsStoreInASmallWindow) { Controleer(false); }

}  // namespace
