// The averaging screen on the product's main form: the status of the three years (check box, label,
// inputs), the "Berekening" and take-over buttons, the period choice, the read-only rule, the averaging
// file that opening and saving a return read and write, and the page's layout.
#include <QGroupBox>
#include <QPushButton>
#include <filesystem>
#include <fstream>

#include "calculation/RekenAllesDoor.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmMiddeling.h"
#include "mainwindow/tests/PaginaControle.h"
#include "mainwindow/tests/ZelSubFormHulp.h"
#include "platform/rt/Files.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelVjStream.h"

namespace fs = std::filesystem;

namespace {

std::string Inhoud(const AnsiString& Bestand) {
    std::ifstream In(Bestand, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

struct MiddelingTest : ZelSubFormTest {
    void SetUp() override {
        ZelSubFormTest::SetUp();
        VervangSchermKlasse(SchermMiddeling, [](TVitHoofdForm& E) -> TVitSubForm* {
            return CreeerForm<TSubFrmMiddeling>(&E).release();
        });
    }
    void TearDown() override {
        rt::files::setAtomicSaveFaultForTesting(0);
        ZelSubFormTest::TearDown();
        WisMiddelingsjaren();
    }
    TSubFrmMiddeling& Toon() {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermMiddeling, "", 0));
        vq::processMessages();
        auto* S = dynamic_cast<TSubFrmMiddeling*>(Zel->ZoekSubForm(SchermMiddeling));
        EXPECT_NE(S, nullptr);
        return *S;
    }
    // Another screen first, so that the data the test sets are not overwritten by a focused control.
    void Weg() {
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermPersoon, "", 0));
        vq::processMessages();
    }
    static bool Zichtbaar(const QWidget* W) { return !W->isHidden(); }
    static void Klik(QWidget* W) {
        QTest::mouseClick(W, Qt::LeftButton, {}, QPoint(W->width() / 2, W->height() / 2));
        vq::processMessages();
    }
};

}  // namespace

TEST_F(MiddelingTest, TheYearsStatusesDecideCheckBoxLabelAndInputs) {
    struct Geval {
        const char* Wat;
        std::array<Int32, 3> Status;  // element 29 of 2018, 2019, 2020
        bool Gekozen2018;             // averaging over 2018-2020 was read from the file
        bool Vinkje;
        const char* Label;
        std::array<bool, 3> Open;
    };
    const Geval Gevallen[] = {
        {"this period averaged", {1, 2, 3}, true, true, nullptr, {false, false, false}},
        {"an earlier period from 2019",
         {0, 1, 2},
         false,
         false,
         "Over 2019 en 2020 heeft al middeling plaatsgevonden",
         {true, false, false}},
        {"nothing averaged", {0, 0, 0}, false, true, nullptr, {true, true, true}},
        {"a later period from 2020",
         {0, 0, 1},
         false,
         false,
         "Over 2020 heeft al middeling plaatsgevonden",
         {true, true, false}},
    };
    Begin();
    for (const Geval& G : Gevallen) {
        WisMiddelingsjaren();
        PersoonsCode(0, 12075) = "d";
        for (int N = 0; N < 3; ++N) MiddelingsElement(2018 + N, 0, 29) = G.Status[N];
        MiddelingsJaarkeuze[0][3] = G.Gekozen2018 ? "j" : "";
        TSubFrmMiddeling& S = Toon();
        S.Herbouw();
        EXPECT_EQ(S.Jaar, (std::array<Int32, 3>{2018, 2019, 2020})) << G.Wat;
        EXPECT_EQ(Zichtbaar(S.cbxMiddelingUitgevoerd), G.Vinkje) << G.Wat;
        EXPECT_EQ(Zichtbaar(S.LMiddelingUitgevoerd), !G.Vinkje) << G.Wat;
        EXPECT_EQ(vq::ansi(S.cbxMiddelingUitgevoerd->text()), "Over 2018-2020 heeft middeling plaatsgevonden") << G.Wat;
        if (G.Label) { EXPECT_EQ(S.LMiddelingUitgevoerd->Caption(), G.Label) << G.Wat; }
        EXPECT_EQ(S.cbxMiddelingUitgevoerd->isChecked(), G.Gekozen2018) << G.Wat;
        for (int N = 0; N < 3; ++N) {
            EXPECT_EQ(S.kgBel_InkomenBox1Jaar[N]->isEnabled(), G.Open[N]) << G.Wat << " year " << N;
            EXPECT_EQ(S.kgBel_GehevenBox1Jaar[N]->isEnabled(), G.Open[N]) << G.Wat << " year " << N;
            EXPECT_EQ(S.kgAftrekBuitInk_jaar[N]->isEnabled(), G.Open[N]) << G.Wat << " year " << N;
            EXPECT_EQ(S.sbGehevenBelasting[N]->isEnabled(), G.Open[N]) << G.Wat << " year " << N;
            EXPECT_EQ(S.sbJaar[N]->isEnabled(), G.Open[N]) << G.Wat << " year " << N;
            EXPECT_EQ(vq::ansi(S.sbJaar[N]->text()), std::to_string(2018 + N)) << G.Wat;
        }
    }
}

TEST_F(MiddelingTest, APeriodCodeOutsideAToERepairsFromTheStoredFirstYear) {
    struct Geval {
        AnsiString Code;
        Int32 EersteJaar;  // item 6428
        const char* Nieuw;
        Int32 Jaar1;
    };
    const Geval Gevallen[] = {{"x", 2018, "d", 2018},
                              {"", 2020, "d", 2018},
                              {"?", 2015, "a", 2015},
                              {"E", 2019, "e", 2019},
                              {"c", 2019, "c", 2017}};
    Begin();
    for (const Geval& G : Gevallen) {
        Weg();
        PersoonsCode(0, 12075) = G.Code;
        PersoonsItem(0, 6428) = G.EersteJaar;
        TSubFrmMiddeling& S = Toon();
        S.Herbouw();
        EXPECT_EQ(PersoonsCode(0, 12075), G.Nieuw) << G.Code;
        EXPECT_EQ(S.Jaar[0], G.Jaar1) << G.Code;
        EXPECT_EQ(S.Jaar[2], G.Jaar1 + 2) << G.Code;
        EXPECT_EQ(S.ergPeriodeMiddeling->ItemIndex(), G.Jaar1 - 2015) << G.Code;
    }
}

TEST_F(MiddelingTest, ThePeriodGroupListsFivePeriodsAndAClickChoosesAnother) {
    Begin();
    PersoonsCode(0, 12075) = "d";
    TSubFrmMiddeling& S = Toon();
    EXPECT_EQ(S.ergPeriodeMiddeling->Items(), (std::vector<AnsiString>{"a. 2015-2017", "b. 2016-2018", "c. 2017-2019",
                                                                       "d. 2018-2020", "e. 2019-2021"}));
    Gewijzigd = false;
    S.ergPeriodeMiddeling->SetItemIndex(4);
    vq::processMessages();
    EXPECT_EQ(PersoonsCode(0, 12075), "e");
    EXPECT_TRUE(Gewijzigd);
    EXPECT_EQ(S.Jaar, (std::array<Int32, 3>{2019, 2020, 2021}));
    EXPECT_EQ(vq::ansi(S.sbJaar[2]->text()), "2021");
    EXPECT_TRUE(S.PeriodeKlikAan);
}

TEST_F(MiddelingTest, BerekeningReplacesTheLeviedTaxByTheRecomputedOnceAndForAll) {
    Begin();
    PersoonsCode(0, 12075) = "d";
    PersoonsTekst(0, 10027) = "01011980";  // far from pension age: premium A counts
    MiddelingsElement(2019, 0, 1) = 30000;
    MiddelingsElement(2019, 0, 2) = 1000;
    TSubFrmMiddeling& S = Toon();
    const Int32 Herrekend = MiddelingsElement(2019, 0, 8);
    // 2019 from the table: 20384 x 9.0 % + 9616 x 10.45 % tax; 30000 x 27.65 % premium.
    EXPECT_EQ(Herrekend, (1834 + 1004) + 8295);
    Klik(S.sbGehevenBelasting[1]);
    EXPECT_EQ(MiddelingsElement(2019, 0, 2), Herrekend);
    Klik(S.sbGehevenBelasting[1]);
    EXPECT_EQ(MiddelingsElement(2019, 0, 2), Herrekend);
    EXPECT_EQ(MiddelingsElement(2018, 0, 2), 0);
    EXPECT_THROW(S.sbIBPH1Click(S.sbJaar[0]), EVitFouten);
    EXPECT_THROW(S.sbHaalUitAangifte1Click(S.sbGehevenBelasting[0]), EVitFouten);
}

TEST_F(MiddelingTest, TakeOverShowsItsSourceOrThatNothingIsAvailable) {
    Begin();
    PersoonsCode(0, 12075) = "a";  // 2015-2017: no source at all
    TSubFrmMiddeling& S = Toon();
    Meldingen.clear();
    Klik(S.sbJaar[1]);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Middelingsgegevens over 2016 niet beschikbaar.");
    EXPECT_EQ(Meldingen[0].Soort, mtInformation);
    PersoonsCode(0, 12075) = "e";  // 2019-2021: the indication is the source of 2021
    IndPersoon[0][59] = 41000;
    IndPersoon[0][100] = 9000;
    IndPersoon[0][106] = 500;
    S.Herbouw();
    Meldingen.clear();
    Klik(S.sbJaar[2]);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "De bedragen zijn overgenomen uit de indicatie 2021");
    EXPECT_EQ(MiddelingsElement(2021, 0, 1), 41000);
    EXPECT_EQ(MiddelingsElement(2021, 0, 2), 8500);
    IndPersoon[0] = {};
}

TEST_F(MiddelingTest, AttentionMarksOnlyAboveTenAndOnlyInAPensionAgePeriod) {
    Begin();
    PersoonsCode(0, 12075) = "d";
    // A birth date that makes the person 64 in one of 2018-2020 (the pension-age rule), so the marks count.
    bool Gevonden = false;
    for (int Jaar = 1950; Jaar <= 1958 && !Gevonden; ++Jaar) {
        PersoonsTekst(0, 10027) = "0101" + std::to_string(Jaar);
        BerekenMiddeling(0);
        for (int J = 2018; J <= 2020; ++J) Gevonden = Gevonden || MiddelingsElement(J, 0, 7) == 64;
    }
    ASSERT_TRUE(Gevonden);
    TSubFrmMiddeling& S = Toon();
    for (auto [Verschil, Attentie] : {std::pair{10, false}, std::pair{11, true}, std::pair{-11, true}}) {
        MiddelingsElement(2018, 0, 1) = 25000;
        S.Herbouw();
        MiddelingsElement(2018, 0, 2) = MiddelingsElement(2018, 0, 8) + Verschil;
        S.Herbouw();
        ASSERT_TRUE(Zichtbaar(S.NLWOrdt65)) << Verschil;
        EXPECT_EQ(S.ClHerrekend[0]->LabelOpmaak() == loAttentie, Attentie) << Verschil;
        EXPECT_EQ(S.NLWOrdt65->LabelOpmaak() == loAttentie, Attentie) << Verschil;
        EXPECT_EQ(S.VitEtiket2->LabelOpmaak() == loAttentie, Attentie) << Verschil;
        EXPECT_EQ(S.ClHerrekend[1]->LabelOpmaak(), loGetal) << Verschil;
    }
    // Nobody of pension age: a difference of 11 marks nothing.
    PersoonsTekst(0, 10027) = "01011980";
    S.Herbouw();
    EXPECT_FALSE(Zichtbaar(S.NLWOrdt65));
    EXPECT_EQ(S.ClHerrekend[0]->LabelOpmaak(), loGetal);
    PersoonsTekst(0, 10027).clear();
}

TEST_F(MiddelingTest, ADeceasedPersonGetsTheTextOfThePeriodAndLockedInputsWhen2020IsTheMiddleYear) {
    Begin();
    PersoonsTekst(0, 10020) = "15062020";
    PersoonsCode(0, 12075) = "d";
    TSubFrmMiddeling& S = Toon();
    S.Herbouw();
    EXPECT_TRUE(Zichtbaar(S.Loverleden));
    EXPECT_EQ(S.Loverleden->Caption(), "Overleden in 2020; middeling alleen onder voorwaarden (zie help)");
    EXPECT_TRUE(S.kgBel_InkomenBox1Jaar[0]->isEnabled());
    PersoonsCode(0, 12075) = "e";
    S.Herbouw();
    EXPECT_EQ(S.Loverleden->Caption(), "Overleden in 2020; middeling niet mogelijk");
    EXPECT_TRUE(Zichtbaar(S.cbxMiddelingUitgevoerd));
    EXPECT_FALSE(S.cbxMiddelingUitgevoerd->isEnabled());
    EXPECT_FALSE(Zichtbaar(S.LMiddelingUitgevoerd));
    for (int N = 0; N < 3; ++N) {
        EXPECT_FALSE(S.kgBel_InkomenBox1Jaar[N]->isEnabled());
        EXPECT_FALSE(S.kgBel_GehevenBox1Jaar[N]->isEnabled());
        EXPECT_FALSE(S.kgAftrekBuitInk_jaar[N]->isEnabled());
        EXPECT_FALSE(S.sbGehevenBelasting[N]->isEnabled());
    }
    PersoonsTekst(0, 10020).clear();
}

TEST_F(MiddelingTest, OnlyALockedReturnStaysEditableHere) {
    TZelHoofdForm& H = Begin();
    TSubFrmMiddeling& S = Toon();
    for (auto [Reden, AlleenLezen] :
         {std::pair{std::uint8_t{0}, false}, std::pair{std::uint8_t{1}, true}, std::pair{std::uint8_t{2}, true}}) {
        H.BestandsStatus = Reden;
        H.ZetAlleenLezen(true);
        EXPECT_EQ(S.AlleenLezen, AlleenLezen) << int(Reden);
        H.ZetAlleenLezen(false);
        EXPECT_FALSE(S.AlleenLezen);
    }
    H.BestandsStatus = 0;
}

TEST_F(MiddelingTest, OpeningAReturnReadsItsAveragingFileAndOneWithoutClearsTheYears) {
    const AnsiString Met = SchrijfAangifte("IB2020", "Met", "Met");
    const AnsiString Zonder = SchrijfAangifte("IB2020", "Zonder", "Zonder");
    WisMiddelingsjaren();
    MiddelingsElement(2019, 0, 1) = 44444;
    MiddelingsElement(2020, 1, 2) = 555;
    MiddelingsElement(2018, 0, 29) = 1;
    IndPersoon[0][11] = 38000;
    ASSERT_TRUE(SchrijfMiddelingsbestand(Met + ".a21v"));
    WisGelezenVolgendJaar();
    TZelHoofdForm& H = Begin();
    ASSERT_TRUE(H.OpenBestand(Met + ".A21a"));
    EXPECT_EQ(MiddelingsElement(2019, 0, 1), 44444);
    EXPECT_EQ(MiddelingsElement(2020, 1, 2), 555);
    EXPECT_EQ(MiddelingsJaarkeuze[0][3], "j");
    EXPECT_EQ(IndPersoon[0][11], 38000);
    ASSERT_TRUE(H.OpenBestand(Zonder + ".A21a"));
    EXPECT_EQ(MiddelingsElement(2019, 0, 1), 0);
    EXPECT_EQ(MiddelingsElement(2020, 1, 2), 0);
    EXPECT_EQ(MiddelingsElement(2019, 0, 0), 2019);
    EXPECT_EQ(MiddelingsJaarkeuze[0][3], "");
    EXPECT_EQ(IndPersoon[0][11], 0);
}

TEST_F(MiddelingTest, SavingWritesTheFileThatReadsBackEqualAndAFailedWriteKeepsTheOldFile) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Pietersen", "Pietersen");
    TZelHoofdForm& H = Begin();
    ASSERT_TRUE(H.OpenBestand(Naam + ".A21a"));
    auto& S = *dynamic_cast<TSubFrmMiddeling*>(H.ZoekSubForm(SchermMiddeling));
    MiddelingsElement(2017, 0, 1) = 31000;
    MiddelingsElement(2021, 1, 3) = 77;
    IndGezamenlijk.Pct[9] = 40;
    S.SchrijfBestand();
    const TMiddelingsjaren Jaren = Middelingsjaren;
    const TIndGezamenlijk Gez = IndGezamenlijk;
    const std::string Oud = Inhoud(Naam + ".a21v");
    WisGelezenVolgendJaar();
    S.LeesBestand();
    EXPECT_EQ(Middelingsjaren, Jaren);
    EXPECT_EQ(IndGezamenlijk, Gez);

    MiddelingsElement(2017, 0, 1) = 99999;
    rt::files::setAtomicSaveFaultForTesting(EIO);
    EXPECT_THROW(S.SchrijfBestand(), EVitFouten);
    rt::files::setAtomicSaveFaultForTesting(0);
    EXPECT_EQ(Inhoud(Naam + ".a21v"), Oud);
}

// An averaging file that cannot be replaced fails the save of the return, which says so in its one message: the
// return under the heading, then the file that failed and the system's reason (a file without write bits is
// refused as a read-only file is, error 5). The screen's write shows nothing itself.
TEST_F(MiddelingTest, AnAveragingFileThatCannotBeWrittenIsSaidOnceByTheSave) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Pietersen", "Pietersen");
    TZelHoofdForm& H = Begin();
    ASSERT_TRUE(H.OpenBestand(Naam + ".A21a"));
    ASSERT_TRUE(H.Opslaan());
    const AnsiString Bestand = Naam + ".a21v";
    ASSERT_TRUE(fs::exists(Bestand));
    const std::string Oud = Inhoud(Bestand);
    MiddelingsElement(2017, 0, 1) = 31000;
    Gewijzigd = true;
    fs::permissions(Bestand, fs::perms::owner_read, fs::perm_options::replace);
    Meldingen.clear();
    EXPECT_FALSE(H.Opslaan());
    fs::permissions(Bestand, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(Meldingen.size(), 1u);
    EXPECT_EQ(Meldingen[0].Tekst, "Fout bij het opslaan van " + Naam + "\n\r" + Bestand + "\r\nToegang geweigerd.");
    EXPECT_EQ(Meldingen[0].Soort, mtError);
    EXPECT_EQ(Inhoud(Bestand), Oud);
    EXPECT_TRUE(Gewijzigd);
}

TEST_F(MiddelingTest, AMarriedCodeSAndADamagedFileCrashNothing) {
    const AnsiString Naam = SchrijfAangifte("IB2020", "Vreemd", "Vreemd");
    WisGelezenVolgendJaar();
    IndDatums[IndDatumGetrouwd] = "s";
    ASSERT_TRUE(SchrijfMiddelingsbestand(Naam + ".a21v"));
    WisGelezenVolgendJaar();
    TZelHoofdForm& H = Begin();
    ASSERT_TRUE(H.OpenBestand(Naam + ".A21a"));
    EXPECT_EQ(IndDatums[IndDatumGetrouwd], "");
    EXPECT_TRUE(H.ActiveerSubForm(SchermMiddeling, "", 0));

    // A file cut off halfway: the return does not open, nothing crashes.
    const std::string Heel = Inhoud(Naam + ".a21v");
    std::ofstream(Naam + ".a21v", std::ios::binary | std::ios::trunc) << Heel.substr(0, Heel.size() / 3);
    Antwoorden.assign(10, mrOk);
    H.OpenBestand(Naam + ".A21a");
    vq::processMessages();
    EXPECT_TRUE(H.isVisible());
}

TEST_F(MiddelingTest, HelpAndInfoTopics) {
    Begin();
    Toon();
    EXPECT_EQ(HelpOnderwerp, "Middeling");
    EXPECT_EQ(InfoOnderwerp, "Middelingen_en_uitsmeringen");
}

namespace {
// The screen whose page rules can fail, recording whether the period group's clicks were handled then.
class TFoutMiddeling : public TSubFrmMiddeling {
public:
    using TSubFrmMiddeling::TSubFrmMiddeling;
    bool Fout = false;
    std::vector<bool> KlikAanTijdensCyclus;
    void ToonToestand() override {
        KlikAanTijdensCyclus.push_back(PeriodeKlikAan);
        TSubFrmMiddeling::ToonToestand();
        if (Fout) throw EVitFouten("regels mislukt");
    }
};
}  // namespace

TEST_F(MiddelingTest, TheCycleRunsWithThePeriodClicksOffAndSwitchesThemOnAgainAfterAnError) {
    VervangSchermKlasse(SchermMiddeling,
                        [](TVitHoofdForm& E) -> TVitSubForm* { return CreeerForm<TFoutMiddeling>(&E).release(); });
    Begin();
    auto& S = dynamic_cast<TFoutMiddeling&>(Toon());
    S.KlikAanTijdensCyclus.clear();
    S.ResetUpdateStatus();
    S.HerstelStatus();
    ASSERT_FALSE(S.KlikAanTijdensCyclus.empty());
    EXPECT_FALSE(S.KlikAanTijdensCyclus.back());
    EXPECT_TRUE(S.PeriodeKlikAan);
    S.Fout = true;
    S.ResetUpdateStatus();
    EXPECT_THROW(S.HerstelStatus(), EVitFouten);
    EXPECT_TRUE(S.PeriodeKlikAan);
    S.Fout = false;
}

// ---- the page as a new user meets it

namespace {

struct MiddelingPaginaTest : MiddelingTest {
    paginacontrole::TPaginaControle C;

    // The page of the current person as it stands: the layout, a value typed beside every caption, and the
    // page scrolled through to its end under the person tabs.
    void Pagina(const std::string& Waar) {
        auto* S = dynamic_cast<TSubFrmMiddeling*>(Zel->ZoekSubForm(SchermMiddeling));
        ASSERT_NE(S, nullptr);
        QWidget* Blad = S->VitNb1->widget(0);
        const std::vector<QWidget*> Stroken{S->PersoonTabs.data()};
        C.Controleer(Blad, schermbouw::Definitie(Blad), Stroken, Waar);
        C.TypBijKoppen(Blad, schermbouw::Definitie(Blad), Waar);
        C.ControleerGescrold(Blad, Stroken, Waar);
    }
    // A couple's return: married all year, the partner's data entered; or the filer alone.
    static void Huwelijk(bool Echtpaar) {
        if (!Waardetabel) InitAangifteGegevens();
        PersoonsTekst(0, 10027) = "01011970";
        PersoonsTekst(1, 10114) = Echtpaar ? "M." : "";
        PersoonsTekst(1, 10021) = Echtpaar ? "Jansen-de Vries" : "";
        PersoonsTekst(1, 10027) = Echtpaar ? "01011972" : "";
        PersoonsTekst(1, 10028) = Echtpaar ? "111222333" : "";
        PersoonsCode(1, 12007) = Echtpaar ? "v" : "";
        AlgemeneCode(11036) = Echtpaar ? "1" : "";
        RekenAllesDoor();
    }
    // The filer's page and, with a partner, the partner's.
    void Personen(bool Echtpaar, const std::string& Grootte) {
        Huwelijk(Echtpaar);
        ASSERT_EQ(PartnerAanwezig != 0, Echtpaar);
        TSubFrmMiddeling& S = Toon();
        S.Herbouw();
        vq::processMessages();
        ASSERT_EQ(S.PersoonTabsGetoond, Echtpaar);
        Pagina(std::string(Echtpaar ? "echtpaar" : "aangever") + ", " + Grootte);
        if (!Echtpaar) return;
        S.WisselNaarPersoon(1);
        vq::processMessages();
        ASSERT_EQ(S.HuidigePersoon(), 1);
        ASSERT_TRUE(S.PersoonTabsGetoond);
        Pagina("partner, " + Grootte);
        S.WisselNaarPersoon(0);
        vq::processMessages();
    }
};

}  // namespace

// As large as maximised on a screen of 1920 by 1080, and in a window of 1100 by 650, for a single filer and
// for each person of a couple: each caption stands level with the cells of its years, a value typed beside it
// is stored in that year's item of the person shown, and the page scrolled through to its end slides under
// none of the person tabs (the page scrolls below them, as the Aangifte screen's pages do).
TEST_F(MiddelingPaginaTest, TheCaptionsStandLevelWithTheirCellsAndNothingSlidesUnderThePersonTabs) {
    Begin();
    PersoonsCode(0, 12075) = "d";
    PersoonsCode(1, 12075) = "d";
    paginacontrole::FullHd(*Zel);
    Personen(false, "1920x1080");
    Personen(true, "1920x1080");
    Zel->resize(1100, 650);
    vq::processMessages();
    Personen(false, "1100x650");
    Personen(true, "1100x650");
    EXPECT_EQ(C.Paginas, 6);  // the filer alone, and each of a couple, at two sizes
    EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
}
