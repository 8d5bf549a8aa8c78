// The walk over every page of every screen that shows the person tabs, for a couple: each entry that takes input
// is filled on the filer's tab, then on the partner's, then once more on the filer's, as the user fills them.
// A card rubric gets a card on each tab: in its list the first row, in its card view every field of the card.
// What is typed on one person's tab is that person's: the other person's tab shows afterwards what it showed
// before, and the other person's codes, texts and cards are as they were.
#include <QApplication>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "framework/DoosBase.h"
#include "framework/DoosFrame.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/ZelSchermen.h"
#include "mainwindow/ZelSubForm.h"
#include "mainwindow/tests/InvoerRondgang.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// A person's codes, texts and cards: what the screens store for him by his own answers.
struct TPersoonsbeeld {
    std::array<AnsiString, 125> Codes;
    std::array<AnsiString, 200> Teksten;
    std::vector<TKaartPositie> Kaarten;  // in use, with his owner letters ("A" to "C", "E" to "G")
};

TPersoonsbeeld Beeld(Int32 P) {
    TPersoonsbeeld B;
    for (Int32 I = 0; I < 125; ++I) B.Codes[static_cast<std::size_t>(I)] = PersoonsCode(P, 12001 + I);
    for (Int32 I = 0; I < 200; ++I) B.Teksten[static_cast<std::size_t>(I)] = PersoonsTekst(P, 10001 + I);
    const std::string Letters = P == 0 ? "ABC" : "EFG";
    for (const TKaartPositie& K : Kaartenbak)
        if (K.Status != KaartVrij && K.Kaart.Persoonsletter.size() == 1 &&
            Letters.find(K.Kaart.Persoonsletter[0]) != std::string::npos)
            B.Kaarten.push_back(K);
    return B;
}

const char* const Wie[2] = {"the filer", "the partner"};

// What an entry shows, an amount without its currency sign and thousands points, an empty date without its mask:
// the cell being edited shows it as typed.
std::map<std::string, AnsiString> Stand(QWidget* Scherm) {
    std::map<std::string, AnsiString> Uit = RondgangStand(Scherm);
    for (auto& [Sleutel, Tekst] : Uit) {
        AnsiString Kaal;
        for (char C : Tekst)
            if (C != '.' && C != ' ' && C != '\x80') Kaal += C;
        if (!Kaal.empty() && std::all_of(Kaal.begin(), Kaal.end(), [](char C) { return rt::isDigit(C) || C == '-'; }))
            Tekst = Kaal;
        // An empty date or period, its mask shown in the cell being edited.
        if (std::all_of(Tekst.begin(), Tekst.end(), [](char C) { return C == '/' || C == '-' || C == ' '; }))
            Tekst.clear();
    }
    return Uit;
}

struct PersoonTabRondgangTest : ZelHoofdFormTest {
    std::vector<std::string> Fouten;
    int Paginas = 0;
    int Teller = 0;

    void TearDown() override {
        ZelHoofdFormTest::TearDown();
        PartnerAanwezig = 0;
        PersoonsgegevensCompleet = false;
        Gewijzigd = false;
    }

    // The person's tab of the page shown, as the user clicks it.
    static void Tab(TZelSubForm& S, Int32 P) {
        S.PersoonTabKlik(P == 0 ? AnsiString("Aangever") : S.PersoonTabs->Tabs()[1]);
        vq::processMessages();
    }

    // A card rubric's page: in its list the first row's first cell that takes input (the card of the person's
    // tab), in its card view every field of the card shown that takes input.
    void VulKaart(TSubFrmDoos& S) {
        QWidget* Blad = S.DoosPagina;
        std::vector<TKolomGrid*> Velden;
        if (S.Doos->Grid && S.Doos->Grid->isVisibleTo(Blad)) {
            Velden.push_back(S.Doos->Grid);
        } else if (TFrameDoos* Kaart = S.Doos->KaartView(); Kaart && Kaart->isVisibleTo(Blad)) {
            for (TKolomGrid* G : Kaart->KolomGrids) Velden.push_back(G);
            for (TKolomGrid* G : {Kaart->AdresGrid, Kaart->PlaatsGrid, Kaart->KgLandCode}) Velden.push_back(G);
        }
        for (TKolomGrid* G : Velden) {
            if (!G || !G->isVisibleTo(Blad)) continue;
            for (Int32 K = 0; K < G->KolomCount(); ++K)
                if (paginacontrole::NeemtInvoer(*G, K, Blad)) {
                    paginacontrole::TypInCel(*G, K, 0, paginacontrole::Invoer(*G, K, Teller++));
                    break;
                }
        }
    }

    // Every entry of the page shown, filled on person P's tab; what the other person's tab showed before and his
    // codes and texts are what they are after.
    void VulEnVergelijk(TZelSubForm& S, QWidget* Scherm, Int32 P, std::set<const void*>& Gevuld,
                        const std::string& Waar) {
        const Int32 Ander = 1 - P;
        Tab(S, Ander);
        const auto StandVoor = Stand(Scherm);
        const TPersoonsbeeld Voor = Beeld(Ander);
        Tab(S, P);
        if (S.HuidigePersoon() != P) {
            Fouten.push_back(Waar + ": the tab of " + Wie[P] + " does not show");
            return;
        }
        auto* Doos = dynamic_cast<TSubFrmDoos*>(&S);
        if (Doos && Doos->HuidigeRubriek.Paginasoort == 100 && Doos->Doos) VulKaart(*Doos);
        else RondgangVulPagina(Scherm, Teller, Gevuld);
        Tab(S, Ander);
        const auto StandNa = Stand(Scherm);
        for (const auto& [Sleutel, Tekst] : StandVoor) {
            const auto N = StandNa.find(Sleutel);
            if (N != StandNa.end() && N->second != Tekst)
                Fouten.push_back(Waar + ": typed on the tab of " + Wie[P] + ", " + Sleutel + " on the tab of " +
                                 Wie[Ander] + " showed \"" + Tekst + "\", then \"" + N->second + "\"");
        }
        const TPersoonsbeeld Na = Beeld(Ander);
        for (std::size_t I = 0; I < Voor.Codes.size(); ++I)
            if (Voor.Codes[I] != Na.Codes[I])
                Fouten.push_back(Waar + ": typed on the tab of " + Wie[P] + ", code " + std::to_string(12001 + I) +
                                 " of " + Wie[Ander] + " was \"" + Voor.Codes[I] + "\", then \"" + Na.Codes[I] + "\"");
        if (Voor.Kaarten != Na.Kaarten)
            Fouten.push_back(Waar + ": typed on the tab of " + Wie[P] + ", the cards of " + Wie[Ander] +
                             " changed (" + std::to_string(Voor.Kaarten.size()) + " cards, then " +
                             std::to_string(Na.Kaarten.size()) + ")");
        for (std::size_t I = 0; I < Voor.Teksten.size(); ++I)
            if (Voor.Teksten[I] != Na.Teksten[I])
                Fouten.push_back(Waar + ": typed on the tab of " + Wie[P] + ", text " + std::to_string(10001 + I) +
                                 " of " + Wie[Ander] + " was \"" + Voor.Teksten[I] + "\", then \"" + Na.Teksten[I] +
                                 "\"");
    }
};

// A couple married all year, on every page of every screen that shows the person tabs: what is typed into every
// entry on the partner's tab changes nothing that the filer's tab shows and none of the filer's codes, texts and
// cards, and what is typed on the filer's tab changes nothing of the partner's.
TEST_F(PersoonTabRondgangTest, WhatIsTypedOnAPersonsTabIsThatPersonsOnEveryPage) {
    TZelHoofdForm& H = StartMetCompletePersoon();
    // Married all year: Jan Jansen and Marie Jansen-de Vries, born 15-03-1972.
    PersoonsTekst(1, 10114) = "M.";
    PersoonsTekst(1, 10021) = "Jansen-de Vries";
    PersoonsTekst(1, 10027) = "15031972";
    PersoonsTekst(1, 10028) = "111222333";
    PersoonsCode(1, 12007) = "v";
    AlgemeneCode(11036) = "1";
    RekenAllesDoor();
    ASSERT_NE(FiscaalPartnerschap, 0);
    // The active window, where the user's clicks and keys go.
    paginacontrole::Maximaal(H);
    std::set<std::string> Schermen;
    // Per person, the variables filled so far: a question on several pages is filled once.
    std::set<const void*> Gevuld[2], OpnieuwGevuld;
    for (const auto& [Naam, Klasse] : ZelSchermKlassen()) {
        if (!H.ActiveerSubForm(Naam, "", 0)) continue;
        auto* S = dynamic_cast<TZelSubForm*>(H.HuidigeSubForm.data());
        if (!S) continue;
        vq::processMessages();
        for (Int32 P = 0; P < S->PaginaAantal(); ++P) {
            if (!S->GeldigePaginaNr(P)) continue;
            // The page chosen as the contents list chooses it: the field in use left first.
            if (!S->VerlaatPagOk()) {
                Fouten.push_back(std::string(Naam) + "/" + std::string(S->Paginas[S->HuidigePagina]) +
                                 ": the page cannot be left");
                break;
            }
            S->GaNaarPagina(P);
            vq::processMessages();
            if (!S->PersoonTabsGetoond) continue;
            const std::string Waar = std::string(Naam) + "/" + std::string(S->Paginas[P]);
            ++Paginas;
            Schermen.insert(Naam);
            VulEnVergelijk(*S, S, 0, Gevuld[0], Waar);
            VulEnVergelijk(*S, S, 1, Gevuld[1], Waar);
            VulEnVergelijk(*S, S, 0, OpnieuwGevuld, Waar);
            Tab(*S, 0);
        }
    }
    std::string Verslag;
    for (const std::string& F : Fouten) Verslag += "\n  " + F;
    EXPECT_EQ(Verslag, "");
    // The Aangifte screen's pages of one person, the investments', the averaging's and the assessments'.
    EXPECT_EQ(Schermen, (std::set<std::string>{"Aangifte", "Aanslagen", "Investeringen", "Middeling IB"}));
    // The Aangifte screen's fixed pages and card rubrics but its overviews, and the pages of the other three
    // screens that a couple fills per person.
    EXPECT_GE(Paginas, 180);
    EXPECT_GT(Teller, 1500);
}

}  // namespace
