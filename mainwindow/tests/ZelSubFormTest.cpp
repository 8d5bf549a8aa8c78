// The screen base on the product's main form: the enterprise tabs, the person and variant tabs with their
// bars, F4 and F9, the last page, the switches' errors, the actions, the information bar and the jump to a
// rubric.
#include <array>
#include <map>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "foundation/ui/bbResults.h"
#include "framework/InfoBar.h"
#include "calculation/tests/MigratieAangiften.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "calculation/PartnerSituatie.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

// The return's enterprises: the first one is there already; names are set on each, in order.
void MaakOndernemingen(const std::vector<AnsiString>& Namen) {
    while (Ondernemingen.Count() < static_cast<Int32>(Namen.size())) Ondernemingen.NieuweOnderneming();
    // The name is the annual accounts' text 3, entered while the enterprise is current.
    for (std::size_t I = 0; I < Namen.size(); ++I) {
        Ondernemingen.WisselOnderneming(static_cast<Int32>(I));
        JaarstukTekst(3) = Namen[I];
        Ondernemingen.HuidigeOnderneming().RekenJaarstukkenDoor();
    }
    Ondernemingen.WisselOnderneming(0);
}

}  // namespace

// ---- the enterprise tabs

TEST_F(ZelSubFormTest, EachEnterpriseTabMakesItsOwnEnterpriseCurrent) {
    const AnsiString Stam = "Bakkerij De Gouden Korenschoof Amsterdam";  // 40 characters: 32 shared
    struct Geval {
        const char* Wat;
        std::vector<AnsiString> Namen;
        std::vector<Int32> NietGevonden;  // enterprises whose file was not found
        std::vector<AnsiString> Teksten;  // the tab texts
        // Tab clicked and the enterprise it makes current, in the order clicked.
        std::vector<std::pair<std::size_t, Int32>> Kliks;
    };
    const AnsiString Leeg = "(naam onderneming = [niet gevuld])";
    const Geval Gevallen[] = {
        // 108 div 3 - 4 = 32 characters
        {"three alike", {Stam + " A", Stam + " B", Stam + " C"}, {}, std::vector<AnsiString>(3, Stam.substr(0, 32)),
         {{2, 2}, {1, 1}, {0, 0}, {1, 1}}},
        // 108 div 2 - 4 = 50: the whole placeholder name
        {"two unnamed", {"", ""}, {}, {Leeg, Leeg}, {{1, 1}, {0, 0}, {1, 1}}},
        // 108 div 30 - 4 = -1: no text at all; the tabs that fit on the strip are clicked
        {"thirty", std::vector<AnsiString>(30, "Onderneming"), {}, std::vector<AnsiString>(30, ""),
         {{7, 7}, {1, 1}, {4, 4}, {0, 0}}},
        // the enterprise whose file is missing gets no tab; the tabs after it still reach their own
        {"a missing file", {"Eerste", "Tweede", "Derde", "Vierde"}, {1}, {"Eerste", "Derde", "Vierde"},
         {{2, 3}, {1, 2}, {0, 0}, {1, 2}}},
    };
    TZelHoofdForm& H = Begin();
    for (const Geval& G : Gevallen) {
        H.ActiveerSubForm(SchermPersoon, "", 0);
        Ondernemingen.WisselOnderneming(0);
        while (Ondernemingen.Count() > 1) Ondernemingen.VerwijderOnderneming(Ondernemingen.Count() - 1);
        MaakOndernemingen(G.Namen);
        for (Int32 I : G.NietGevonden) Ondernemingen.GetOnderneming(I).Bestandsstatus = BestandNietGevonden;
        Scherm(SchermJaarstukken).MetOndernemingTabs = true;
        TProefZelScherm& S = Open(SchermJaarstukken);
        ASSERT_TRUE(S.OndernemingTabs->isVisible()) << G.Wat;
        EXPECT_EQ(S.OndernemingTabs->Tabs(), G.Teksten) << G.Wat;
        for (const auto& [Tab, Onderneming] : G.Kliks) {
            KlikTab(*S.OndernemingTabs, Tab);
            EXPECT_EQ(Ondernemingen.Huidig, Onderneming) << G.Wat << " tab " << Tab;
            EXPECT_EQ(S.OndernemingTabs->TabIndex(), Tab) << G.Wat;
        }
    }
}

TEST_F(ZelSubFormTest, OneEnterpriseOrTabsOffShowsNoEnterpriseTabs) {
    Begin();
    TProefZelScherm& S = Open(SchermJaarstukken);
    ASSERT_EQ(Ondernemingen.Count(), 1);
    S.ToonOndernemingTabs(true);
    EXPECT_FALSE(S.OndernemingTabs->isVisible());
    MaakOndernemingen({"Een", "Twee"});
    S.ToonOndernemingTabs(true);
    EXPECT_TRUE(S.OndernemingTabs->isVisible());
    S.ToonOndernemingTabs(false);
    EXPECT_FALSE(S.OndernemingTabs->isVisible());
    EXPECT_FALSE(S.OndernemingTabsGetoond);
}

// ---- the person tabs, F4 and the partner part

TEST_F(ZelSubFormTest, F4AndThePersonTabsSwitchOnlyToTheOtherPersonOfAReturnWithAPartner) {
    TZelHoofdForm& H = Begin();
    Scherm(SchermAanslagen).MetPersoonTabs = true;
    TProefZelScherm& S = Open(SchermAanslagen);
    ASSERT_TRUE(S.PersoonTabs->isVisible());
    // Without a partner F4 does nothing, and the partner part stays hidden.
    Toets(Qt::Key_F4);
    EXPECT_EQ(H.HuidigePersoon, 0);
    EXPECT_TRUE(S.PartnerDeel->isHidden());
    EXPECT_FALSE(Boom().PartnerKolom);
    // A spouse in situation 2: the partner part shows, the second tab names the spouse. (The recalculation
    // of this bare return forgets its partner again, so the partner is set anew before each switch.)
    // The situation of a married couple, so that the recalculation keeps the partner word.
    AlgemeneCode(11036) = "1";
    PersoonsTekst(0, 10027) = "15061970";
    PersoonsTekst(1, 10027) = "20081972";
    PartnerAanwezig = 2;
    PartnerSoort = 2;
    PartnerSituatie = 2;
    S.Herbouw();
    EXPECT_FALSE(S.PartnerDeel->isHidden());
    EXPECT_TRUE(Boom().PartnerKolom);
    EXPECT_EQ(S.PersoonTabs->Tabs(), (std::vector<AnsiString>{"Aangever", "Echtgenoot"}));
    Toets(Qt::Key_F4);
    EXPECT_EQ(H.HuidigePersoon, 1);
    S.ToonPersoonTabs(true);
    EXPECT_TRUE(S.PersoonBalk->isVisible());
    EXPECT_EQ(S.PersoonBalk->Kleur(), 0x0000FFu);  // red for the partner
    // The bars stand on the page shown, 9 pixels wide along its left and right edges, behind its controls.
    QWidget* Pagina = S.GeefKopParent();
    ASSERT_EQ(S.PersoonBalk->parentWidget(), Pagina);
    EXPECT_EQ(S.PersoonBalk->geometry(), QRect(0, 0, 9, Pagina->height()));
    EXPECT_EQ(S.VariantBalk->geometry(), QRect(Pagina->width() - 9, 0, 9, Pagina->height()));
    EXPECT_EQ(Pagina->children().indexOf(S.PersoonBalk) < Pagina->children().indexOf(S.Velden[0]), true);
    EXPECT_EQ(S.PersoonTabs->parentWidget(), Pagina);
    // The tab of the current person does nothing; the other one switches.
    struct Klik {
        std::size_t Tab;
        Int32 Persoon;
    };
    for (const Klik& K : {Klik{1, 1}, Klik{0, 0}, Klik{0, 0}, Klik{1, 1}}) {
        PartnerAanwezig = 2;
        KlikTab(*S.PersoonTabs, K.Tab);
        EXPECT_EQ(H.HuidigePersoon, K.Persoon) << K.Tab;
    }
    // While a dialog is open neither the other tab nor F4 switches.
    PartnerAanwezig = 2;
    FormPtr<TVitDlgForm> Dialoog = CreeerForm<TVitDlgForm>(&H);
    Dialoog->show();
    H.HuidigeDialoog = Dialoog.get();
    KlikTab(*S.PersoonTabs, 0);
    EXPECT_EQ(H.HuidigePersoon, 1);
    S.Velden[0]->setFocus(Qt::OtherFocusReason);
    Toets(Qt::Key_F4);
    EXPECT_EQ(H.HuidigePersoon, 1);
    Dialoog.reset();
    EXPECT_FALSE(H.HuidigeDialoog);
    S.ToonPersoonMarkering(0);
    EXPECT_FALSE(S.PersoonBalk->isVisible());
    S.ToonPersoonTabs(false);
    EXPECT_FALSE(S.PersoonTabs->isVisible());
}

// ---- the variant tabs

TEST_F(ZelSubFormTest, TheVariantTabsFollowTheRubricLettersAndThePersonsPeriods) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermAangifte);
    struct Geval {
        const char* Letters;  // nullptr: none
        bool Kwalificeert, NLDPeriode;
        std::uint8_t BobVoor;
        std::vector<AnsiString> Tabs;  // empty: hidden
        std::uint8_t BobNa;
        bool Attentie;
        TColor Balk;  // 0: hidden
        bool Gekozen = true;  // the user picked BobVoor's tab before
    };
    const Geval Gevallen[] = {
        {nullptr, true, true, 2, {}, 0, false, 0},
        {"ACM", false, true, 4, {}, 0, false, 0},
        {"x", true, false, 2, {}, 0, true, 0},
        {"xM", true, true, 2, {"NLD periode"}, 4, false, 0x00FF00},
        {"AC", true, false, 2, {"Buitenl.periode", "Bij kwalificeren"}, 2, false, 0xFF00FF},
        {"ACM", true, true, 0, {"Buitenl.periode", "Bij kwalificeren", "NLD periode"}, 0, false, 0},
        {"xC", true, false, 4, {"Bij kwalificeren"}, 2, false, 0xFF00FF},
        // Before the user picks a period, a rubric with the Dutch period opens on it, whatever the current Bob;
        // one without it as before.
        {"ACM", true, true, 0, {"Buitenl.periode", "Bij kwalificeren", "NLD periode"}, 4, false, 0x00FF00, false},
        {"AC", true, false, 0, {"Buitenl.periode", "Bij kwalificeren"}, 0, false, 0, false},
    };
    for (const Geval& G : Gevallen) {
        H.VariantGekozen = G.Gekozen;
        H.SetHuidigeVariant(G.BobVoor);
        IsBuitenlands[0] = G.Kwalificeert;
        IsMBiljet[0] = G.NLDPeriode;
        S.ToonVariantTabs(G.Letters ? std::optional<AnsiString>(G.Letters) : std::nullopt);
        const char* Wat = G.Letters ? G.Letters : "none";
        EXPECT_EQ(H.HuidigeVariant, G.BobNa) << Wat;
        EXPECT_EQ(S.VariantTabs->isVisible(), !G.Tabs.empty()) << Wat;
        if (!G.Tabs.empty()) {
            EXPECT_EQ(S.VariantTabs->Tabs(), G.Tabs) << Wat;
            EXPECT_EQ(S.VariantTabs->ActiveTab(), S.VariantTeksten[G.BobNa]) << Wat;
        }
        EXPECT_EQ(S.AttentieLabel->isVisible(), G.Attentie) << Wat;
        EXPECT_EQ(S.VariantBalk->isVisible(), G.Balk != 0) << Wat;
        if (G.Balk) {
            EXPECT_EQ(S.VariantBalk->Kleur(), G.Balk) << Wat;
        }
        // The person tabs take half the width beside the variant tabs, else all of it.
        const int Breedte = S.PersoonTabs->parentWidget()->width();
        EXPECT_EQ(S.PersoonTabs->width(), G.Tabs.empty() ? Breedte : Breedte / 2) << Wat;
    }
}

// A migrant's rubric opens on "NLD periode" until the user picks a period: a click on "Buitenl.periode" holds
// for the next rubric, and a click on "NLD periode" as well. The emigrant of 1 August 2020 who does not qualify,
// entered as the program enters him, on a rubric with both periods.
TEST_F(ZelSubFormTest, AMigrantsRubricOpensOnTheDutchPeriodUntilAPeriodIsPicked) {
    TZelHoofdForm& H = Begin();
    migratieaangiften::BouwEmigrantMetGift();
    TProefZelScherm& S = Open(SchermAangifte);
    ASSERT_TRUE(IsMBiljet[0]);
    ASSERT_FALSE(H.VariantGekozen);
    ASSERT_EQ(H.HuidigeVariant, 0);
    S.ToonVariantTabs(AnsiString("AM"));
    ASSERT_EQ(S.VariantTabs->Tabs(), (std::vector<AnsiString>{"Buitenl.periode", "NLD periode"}));
    EXPECT_EQ(H.HuidigeVariant, 4);
    EXPECT_EQ(S.VariantTabs->ActiveTab(), "NLD periode");
    KlikTab(*S.VariantTabs, 0);
    EXPECT_EQ(H.HuidigeVariant, 0);
    S.ToonVariantTabs(AnsiString("AM"));
    EXPECT_EQ(H.HuidigeVariant, 0);
    EXPECT_EQ(S.VariantTabs->ActiveTab(), "Buitenl.periode");
    KlikTab(*S.VariantTabs, 1);
    S.ToonVariantTabs(AnsiString("AM"));
    EXPECT_EQ(H.HuidigeVariant, 4);
    EXPECT_EQ(S.VariantTabs->ActiveTab(), "NLD periode");
}

TEST_F(ZelSubFormTest, AVariantTabClickChoosesThatVariantWhenThePersonMayHaveIt) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermAangifte);
    IsBuitenlands[0] = true;
    IsMBiljet[0] = false;
    S.ToonVariantTabs(AnsiString("AC"));
    ASSERT_EQ(S.VariantTabs->Tabs().size(), 2u);
    IsBuitenlands[0] = true;
    KlikTab(*S.VariantTabs, 1);
    EXPECT_EQ(H.HuidigeVariant, 2);
    KlikTab(*S.VariantTabs, 0);
    EXPECT_EQ(H.HuidigeVariant, 0);
    // A text that is none of the three does nothing.
    H.SetHuidigeVariant(2);
    S.VariantTabKlik("Onbekend");
    EXPECT_EQ(H.HuidigeVariant, 2);
}

// ---- the switches' errors

TEST_F(ZelSubFormTest, AFailingPersonSwitchStillRunsTheCycleAndTheErrorReachesTheCaller) {
    TFoutHoofdForm& H = Begin<TFoutHoofdForm>();
    TProefZelScherm& S = Open(SchermAanslagen);
    PartnerAanwezig = 2;
    const int Voor = S.Herstel;
    H.CaptionFout = true;
    try {
        S.WisselNaarPersoon(1);
        ADD_FAILURE() << "no error";
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "Caption mislukt");
    }
    H.CaptionFout = false;
    EXPECT_EQ(S.Herstel, Voor + 1);
}

TEST_F(ZelSubFormTest, AFirstVariantTabOfAnotherTextRaisesTheBobError) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermAangifte);
    S.VariantTeksten[0] = "Buitenland";
    H.SetHuidigeVariant(4);
    IsBuitenlands[0] = true;
    IsMBiljet[0] = false;
    try {
        S.ToonVariantTabs(AnsiString("A"));
        ADD_FAILURE() << "no error";
    } catch (const EVitFouten& E) {
        EXPECT_STREQ(E.what(), "SetSchermBuitMogelijk: Kan BoB niet zetten");
    }
    EXPECT_EQ(H.HuidigeVariant, 4);
}

// ---- F9

TEST_F(ZelSubFormTest, F9ShowsTheTotalsOrOnTheAnnualAccountsScreensTheirSummary) {
    Begin();
    const AnsiString Voorloop(14, ' ');
    struct Geval {
        const char* Scherm;
        const char* Titel;
    };
    for (const Geval& G : {Geval{SchermAanslagen, "Totalen"}, Geval{SchermAangifte, "Totalen"},
                           Geval{SchermJaarstukken, "Overzicht jaarstukken"},
                           Geval{SchermInvesteringen, "Overzicht jaarstukken"}}) {
        Resultaten.clear();
        Open(G.Scherm);
        ASSERT_TRUE(Ondernemingen.HeeftHuidige());
        Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetResultaat(36, 1);
        Toets(Qt::Key_F9);
        ASSERT_EQ(Resultaten.size(), 1u) << G.Scherm;
        EXPECT_EQ(Resultaten[0].first, G.Titel) << G.Scherm;
        const std::vector<AnsiString>& R = Resultaten[0].second;
        if (AnsiString(G.Titel) == "Totalen") {
            // Without a partner: the filer's column only, each figure line ending in the two blanks.
            ASSERT_EQ(R.size(), 4u);
            EXPECT_EQ(R[0], AnsiString(26, ' ') + "Aangever     ");
            const char* Labels[] = {"Verzamelinkomen         ", "Aanslag IB/Ph           ", "Aanslag Zvw             "};
            for (int I = 0; I < 3; ++I) {
                EXPECT_EQ(R[static_cast<std::size_t>(I) + 1].substr(0, 24), Labels[I]);
                EXPECT_EQ(R[static_cast<std::size_t>(I) + 1].size(), 24u + 10u + 2u);
            }
        } else {
            ASSERT_GE(R.size(), 2u);
            EXPECT_EQ(R[0], Voorloop + "            Dit jaar          Vorig jaar");
            EXPECT_EQ(R[1], Voorloop + "      Comm   Fiscaal      Comm   Fiscaal");
            EXPECT_EQ(R.back(), "Negatief totaal bij: materiele vaste activa");
        }
    }
}

// ---- the last page

TEST_F(ZelSubFormTest, AScreenTabReopensTheLastPageWhileItIsValidAndTheFlagIsClearedEitherWay) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermJaarstukken, 2);
    struct Geval {
        std::set<Int32> Ongeldig;
        Int32 Pagina;
    };
    for (const Geval& G : {Geval{{}, 2}, Geval{{2}, 0}}) {
        ASSERT_TRUE(H.ActiveerSubForm(SchermPersoon, "", 0));
        S.Ongeldig = G.Ongeldig;
        KlikSchermTab(SchermJaarstukken);
        EXPECT_EQ(H.HuidigeSubForm.data(), &S);
        EXPECT_EQ(S.HuidigePagina, G.Pagina);
        EXPECT_FALSE(H.TerugNaarLaatstePagina);
        S.Ongeldig.clear();
        ASSERT_TRUE(H.ActiveerSubForm(SchermJaarstukken, "", 2));
    }
    // A start that no action asked for shows the page asked for.
    ASSERT_TRUE(H.ActiveerSubForm(SchermPersoon, "", 0));
    ASSERT_TRUE(H.ActiveerSubForm(SchermJaarstukken, "", 1));
    EXPECT_EQ(S.HuidigePagina, 1);
}

TEST_F(ZelSubFormTest, ARefusedScreenLeavesNoRequestForItsLastPageBehind) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& Aangifte = Open(SchermAangifte, 3);
    TProefZelScherm& Bron = Open(SchermAanslagen);
    // The personal data incomplete: the tab asks for the last page, and the screen refuses to start.
    PersoonsgegevensCompleet = false;
    KlikSchermTab(SchermAangifte);
    EXPECT_EQ(H.HuidigeSubForm.data(), &Bron);
    EXPECT_FALSE(H.TerugNaarLaatstePagina);
    // A later start of that screen shows the page it is asked for.
    PersoonsgegevensCompleet = true;
    Bron.GaNaarRubriek(200);
    EXPECT_EQ(H.HuidigeSubForm.data(), &Aangifte);
    EXPECT_EQ(Aangifte.HuidigePagina, 1);
}

TEST_F(ZelSubFormTest, AScreenActionThatIsRefusedLeavesNoRequestForItsLastPageBehind) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& Aangifte = Open(SchermAangifte, 3);
    TProefZelScherm& Bron = Open(SchermAanslagen);
    // The personal data incomplete: the action asks for the last page, and the screen refuses to start.
    PersoonsgegevensCompleet = false;
    ASSERT_NE(H.Actie("axAangifte"), nullptr);
    H.SchermActie(H.Actie("axAangifte"), "axAangifte");
    vq::processMessages();
    EXPECT_EQ(H.HuidigeSubForm.data(), &Bron);
    EXPECT_FALSE(H.TerugNaarLaatstePagina);
    // A later start of that screen shows the page it is asked for.
    PersoonsgegevensCompleet = true;
    Bron.GaNaarRubriek(200);
    EXPECT_EQ(H.HuidigeSubForm.data(), &Aangifte);
    EXPECT_EQ(Aangifte.HuidigePagina, 1);
}

TEST_F(ZelSubFormTest, LeavingTheVariantOfAnotherScreenStillShowsThePageAskedFor) {
    TZelHoofdForm& H = Begin();
    Open(SchermAangifte);
    H.SetHuidigeVariant(4);
    ASSERT_TRUE(H.ActiveerSubForm(SchermJaarstukken, "", 2));
    EXPECT_EQ(H.HuidigeVariant, 0);
    EXPECT_EQ(Scherm(SchermJaarstukken).HuidigePagina, 2);
    EXPECT_EQ(Scherm(SchermJaarstukken).Boek->currentIndex(), 2);
}

// ---- the actions and the information bar

TEST_F(ZelSubFormTest, TheActionsFollowTheReturn) {
    TZelHoofdForm& H = Begin();
    TProefZelScherm& S = Open(SchermAanslagen);
    const char* Namen[] = {"axVerzendbestandMaken", "axTerugkoppelingKlant", "axAfmeldenUitstelAang",
                           "axAfmeldenUitstelPart", "axSplitsAangifte", "axJoinAangifte",
                           "axWisselAangeverPartner", "axVergrendel", "axOntgrendel",
                           "axAanslagenImporteren", "axViadigipoort"};
    std::map<std::string, QAction*> A;
    for (const char* N : Namen) {
        A[N] = Actie(N);
        A[N]->setEnabled(false);
    }
    struct Geval {
        bool Compleet;
        Int32 Partner;
        const char *Code50, *Code33;
        bool Vergrendeld;
        // enabled: send, approval, deferment filer, deferment partner, split, join, swap, lock
        std::array<bool, 8> Aan;
    };
    const Geval Gevallen[] = {
        {false, 0, "j", "", false, {false, false, false, false, false, false, false, false}},
        {true, 0, "j", "", false, {true, true, true, false, false, true, false, true}},
        {true, 2, "j", "j", false, {true, false, true, true, true, false, true, true}},
        // locked: the lock action is hidden, and a hidden action is never enabled
        {true, 1, "n", "", true, {true, false, true, true, true, false, true, false}},
    };
    for (const Geval& G : Gevallen) {
        PersoonsgegevensCompleet = G.Compleet;
        PartnerAanwezig = G.Partner;
        AlgemeneCode(11050) = G.Code50;
        AlgemeneCode(11033) = G.Code33;
        H.AlleenLezen = G.Vergrendeld;
        H.BestandsStatus = 0;
        A["axOntgrendel"]->setEnabled(false);
        S.Herbouw();
        for (std::size_t I = 0; I < 8; ++I)
            EXPECT_EQ(A[Namen[I]]->isEnabled(), G.Aan[I])
                << Namen[I] << " " << G.Compleet << G.Partner << G.Vergrendeld;
        EXPECT_TRUE(A["axSplitsAangifte"]->isVisible());
        EXPECT_EQ(A["axVergrendel"]->isVisible(), !G.Vergrendeld);
        EXPECT_EQ(A["axOntgrendel"]->isVisible(), G.Vergrendeld);
        EXPECT_FALSE(A["axOntgrendel"]->isEnabled());  // its enabled state is not the screen's
        EXPECT_FALSE(A["axAanslagenImporteren"]->isVisible());
        EXPECT_FALSE(A["axViadigipoort"]->isVisible());
    }
    H.AlleenLezen = false;
}

TEST_F(ZelSubFormTest, TheInformationBarNamesTheKeysOfTheScreenAndItsLabelsRunTheActions) {
    TZelHoofdForm& H = Begin();
    int Jaarstukken = 0, Aangifte = 0, Inhoud = 0;
    Actie("axOverzichtJaarstukken", &Jaarstukken);
    Actie("axOverzichtAangifte", &Aangifte);
    Actie("axInhoudAangifte", &Inhoud);
    auto* Balk = dynamic_cast<TInfoBar*>(H.InfoBalk.data());
    ASSERT_NE(Balk, nullptr);
    struct Geval {
        const char* Scherm;
        const char* Overzicht;
        bool Alle;
        int Jaarstukken, Aangifte;
    };
    for (const Geval& G : {Geval{SchermJaarstukken, "Alt+F7 = overzicht", true, 1, 0},
                           Geval{SchermAangifte, "Alt+F1 = overzicht", true, 1, 1},
                           Geval{SchermAanslagen, "Alt+F1 = overzicht", false, 1, 2}}) {
        Balk->SetMelding("oud");
        Open(G.Scherm);
        ASSERT_EQ(Balk->Aantal(), 4);
        EXPECT_EQ(Balk->Melding(), "");
        EXPECT_EQ(Balk->Label(0)->Caption(), "F3 = zoeken");
        EXPECT_EQ(Balk->Label(1)->Caption(), G.Overzicht) << G.Scherm;
        EXPECT_EQ(Balk->Label(2)->Caption(), "F11 = alle rubrieken");
        EXPECT_EQ(!Balk->Label(2)->isHidden(), G.Alle) << G.Scherm;
        EXPECT_EQ(Balk->Label(3)->Caption(), "F7 = waarschuwingen");
        QTest::mouseClick(Balk->Label(1), Qt::LeftButton);
        vq::processMessages();
        EXPECT_EQ(Jaarstukken, G.Jaarstukken) << G.Scherm;
        EXPECT_EQ(Aangifte, G.Aangifte) << G.Scherm;
    }
}

// ---- the rubric jump

TEST_F(ZelSubFormTest, ARubricNumberOpensItsScreenAndPage) {
    TZelHoofdForm& H = Begin();
    int Overzicht = 0;
    Actie("axOverzichtAangifte", &Overzicht);
    struct Geval {
        Int32 Rubriek;
        const char* Scherm;
        Int32 Pagina;
    };
    const Geval Gevallen[] = {
        {1, SchermPersoon, 0},           {0, SchermPersoon, 0},          {-5, SchermPersoon, 0},
        {2, SchermPersoon, 0},           {99, SchermPersoon, 0},         {200, SchermAangifte, 1},
        {1450, SchermAangifte, 2},       {1451, SchermAangifte, 0},      {10300, SchermJaarstukken, 2},
        {19999, SchermJaarstukken, 0},   {20002, SchermAanslagen, 2},    {30001, SchermInvesteringen, 1},
        {40002, SchermPersoon, 2},       {50000, SchermPersoon, 0},      {70000, SchermPersoon, 0},
    };
    TProefZelScherm& Bron = Open(SchermAanslagen);
    for (const Geval& G : Gevallen) {
        PersoonsgegevensCompleet = true;
        ASSERT_TRUE(H.ActiveerSubForm(SchermPersoon, "", 0));
        PersoonsgegevensCompleet = true;
        Bron.GaNaarRubriek(G.Rubriek);
        ASSERT_TRUE(H.HuidigeSubForm);
        EXPECT_EQ(H.HuidigeSubForm->GeefNaam(), G.Scherm) << G.Rubriek;
        EXPECT_EQ(H.HuidigeSubForm->HuidigePagina, G.Pagina) << G.Rubriek;
    }
    EXPECT_EQ(Overzicht, 1);
    EXPECT_EQ(TZelSubForm::RubriekCode(100), "0100.00");
    EXPECT_EQ(TZelSubForm::RubriekCode(1450), "1450.00");
}
