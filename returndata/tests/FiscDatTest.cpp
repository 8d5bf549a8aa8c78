// The constants, tables and shared year values of 2020.
#include <gtest/gtest.h>

#include "foundation/Datums.h"
#include "foundation/JaarCodes.h"
#include "returndata/FiscDat.h"
#include "returndata/tests/Beginwaarden.h"

namespace {

// Row 0 is the year 2000, so 2020 reads index 20. The year must be 2000 or later: a smaller one
// turns into a huge index in the cast to size_t.
Int32 MaximumVan(Int32 Jaar) { return PremieruimteMaximum[static_cast<size_t>(Jaar - 2000)]; }

// InitFiscDat writes every constant of 2020, each with the value it held when the program started: the
// formulas compute alike before the first reset of the return's tables and after it.
TEST(FiscDat, InitFiscDatWritesEveryConstantWithItsStartingValue) {
    // The names are plain text that the compiler cannot match with the variables. Both lists stand
    // in the same order, so a new constant belongs at the same place in each, or a failure is
    // reported under the wrong name.
    beginwaarden::ControleerSetUp(
        InitFiscDat,
        {
            "MaxToevoegingOudedagsreserve", "ZelfstandigenaftrekBedrag", "StartersaftrekBedrag",
            "StartersaftrekVerminderd", "SpeurEnOntwikkelingsaftrekBedrag", "SpeurEnOntwikkelingsaftrekStarters",
            "StakingsaftrekBedrag", "ResultaatgrensEenmanszaak", "KiaBovengrens2020", "KiaBovengrens2021",
            "KiaOndergrens", "KiaMinimumPerBedrijfsmiddel", "MinimumMilieuEnergieBedrag",
            "ReisaftrekCentPerKilometer", "ReisaftrekMaximum", "FranchiseBedrag", "MaximumPremiegrondslag",
            "InhaalruimteMaximum", "InhaalruimteMaximumOuderen", "DrempelverminderingPerPersoon",
            "GrensZorgkostenDrempel", "ScholingsuitgavenDrempel", "ScholingsuitgavenMaximum", "SchijfCodeGrenzen",
            "VerhogingspercentageNormaal", "VerhogingspercentageAow", "VerhogingInkomensgrens",
            "WeekendBedragPerDag", "WeekendCentPerKilometer", "GiftenMinimumDrempel", "VrijstellingGroenPerPersoon",
            "AanslaggrensBedrag", "TeruggaafDrempelBedrag", "AanslaggrensVlakBoven", "SchuldendrempelPerPersoon",
            "HeffingvrijVermogenPersoon", "HeffingvrijVermogenPartners", "EersteSchijfGrens", "TweedeSchijfBreedte",
            "EersteSchijfGrensVoor1946", "TweedeSchijfBreedteVoor1946", "AlgemeneHeffingskortingMaximum",
            "ArbeidskortingStap1Maximum", "ArbeidskortingStap2Drempel", "ArbeidskortingStap2Maximum",
            "ArbeidskortingStap3Drempel", "ArbeidskortingMaximumBedrag", "CombinatiekortingDrempel",
            "CombinatiekortingBasis", "CombinatiekortingMaximum", "CombinatiekortingPercentage",
            "JonggehandicaptenkortingBedrag", "OuderenkortingInkomensgrens", "OuderenkortingBedrag",
            "AlleenstaandeOuderenkortingBedrag", "LevensloopkortingPerJaar", "TonnageBedragen",
            "PremieruimteFranchise", "PremieruimteMaximum", "PremieruimtePercentage", "PremieruimteFactorAMaal",
            "NettoBrutoFactoren", "ReisaftrekTabel", "EigenwoningforfaitTabel"
        },
        MaxToevoegingOudedagsreserve, ZelfstandigenaftrekBedrag, StartersaftrekBedrag, StartersaftrekVerminderd,
        SpeurEnOntwikkelingsaftrekBedrag, SpeurEnOntwikkelingsaftrekStarters, StakingsaftrekBedrag,
        ResultaatgrensEenmanszaak, KiaBovengrens2020, KiaBovengrens2021, KiaOndergrens, KiaMinimumPerBedrijfsmiddel,
        MinimumMilieuEnergieBedrag, ReisaftrekCentPerKilometer, ReisaftrekMaximum, FranchiseBedrag,
        MaximumPremiegrondslag, InhaalruimteMaximum, InhaalruimteMaximumOuderen, DrempelverminderingPerPersoon,
        GrensZorgkostenDrempel, ScholingsuitgavenDrempel, ScholingsuitgavenMaximum, SchijfCodeGrenzen,
        VerhogingspercentageNormaal, VerhogingspercentageAow, VerhogingInkomensgrens, WeekendBedragPerDag,
        WeekendCentPerKilometer, GiftenMinimumDrempel, VrijstellingGroenPerPersoon, AanslaggrensBedrag,
        TeruggaafDrempelBedrag, AanslaggrensVlakBoven, SchuldendrempelPerPersoon, HeffingvrijVermogenPersoon,
        HeffingvrijVermogenPartners, EersteSchijfGrens, TweedeSchijfBreedte, EersteSchijfGrensVoor1946,
        TweedeSchijfBreedteVoor1946, AlgemeneHeffingskortingMaximum, ArbeidskortingStap1Maximum,
        ArbeidskortingStap2Drempel, ArbeidskortingStap2Maximum, ArbeidskortingStap3Drempel,
        ArbeidskortingMaximumBedrag, CombinatiekortingDrempel, CombinatiekortingBasis, CombinatiekortingMaximum,
        CombinatiekortingPercentage, JonggehandicaptenkortingBedrag, OuderenkortingInkomensgrens,
        OuderenkortingBedrag, AlleenstaandeOuderenkortingBedrag, LevensloopkortingPerJaar, TonnageBedragen,
        PremieruimteFranchise, PremieruimteMaximum, PremieruimtePercentage, PremieruimteFactorAMaal,
        NettoBrutoFactoren, ReisaftrekTabel, EigenwoningforfaitTabel);
}

TEST(FiscDat, PremieruimteMaximaNaInit) {
    // Starts from a reset, so the outcome does not depend on what an earlier test left in these
    // tables.
    InitFiscDat();
    EXPECT_EQ(MaximumVan(2015), 88064);
    EXPECT_EQ(MaximumVan(2016), 89523);
    EXPECT_EQ(MaximumVan(2017), 91285);
    EXPECT_EQ(MaximumVan(2018), 92946);
    EXPECT_EQ(MaximumVan(2019), 95318);
    EXPECT_EQ(MaximumVan(2020), 97639);
    EXPECT_EQ(MaximumVan(2008), 104806);
    // The first row of the table, the lower end of the years it covers.
    EXPECT_EQ(MaximumVan(2000), 132771);
    EXPECT_EQ(PremieruimteFranchise[20], 12472);
    // The franchise of 2020 is stored twice, as a single constant and as the table's row for that
    // year, and so is the maximum. A change to one must be made in the other, or formulas that
    // read different copies drift apart.
    EXPECT_EQ(PremieruimteFranchise[20], FranchiseBedrag);
    EXPECT_EQ(MaximumVan(2020), MaximumPremiegrondslag);
    // Index 14 is the year 2014. The L makes the literal a long double: 0.155 has no exact binary
    // form, so where long double is wider than double, a plain 0.155 would be a slightly different
    // number and an exact comparison could fail.
    EXPECT_EQ(PremieruimtePercentage[14], 0.155L);
    EXPECT_EQ(PremieruimteFactorAMaal[14], 7.2L);
    EXPECT_EQ(PremieruimtePercentage[20], 0.133L);
    EXPECT_EQ(PremieruimteFactorAMaal[20], 6.27L);
    // These factors count from 2016, not from 2000, so index 4 is 2020: a net 1000 becomes 1000 /
    // 0.505 = 1980 gross.
    EXPECT_EQ(NettoBrutoFactoren[4], 0.505L);
}

TEST(FiscDat, InitFiscDatHerstelt) {
    InitFiscDat();
    // A copy taken before the changes, to compare with after two more resets.
    const Int32 voor = HeffingvrijVermogenPartners;
    EXPECT_EQ(voor, 61692);
    // Spoils one single constant and one element in each of three arrays. The reset has to write
    // the array elements too, not only the single values.
    ZelfstandigenaftrekBedrag = 1;
    PremieruimteMaximum[15] = 0;
    ReisaftrekTabel[1].Bedrag = 0;
    TonnageBedragen[0] = 0;
    InitFiscDat();
    EXPECT_EQ(ZelfstandigenaftrekBedrag, 7030);
    EXPECT_EQ(MaximumVan(2015), 88064);
    EXPECT_EQ(ReisaftrekTabel[1].Bedrag, 463);
    EXPECT_EQ(TonnageBedragen[0], 908);
    // A reset on top of a reset must change nothing. A value worked out from its own present
    // contents, instead of assigned afresh, would show here.
    InitFiscDat();
    EXPECT_EQ(HeffingvrijVermogenPartners, voor);
    EXPECT_EQ(MaximumVan(2015), 88064);
}

TEST(FiscDat, ScalaireConstanten) {
    InitFiscDat();
    EXPECT_EQ(MaxToevoegingOudedagsreserve, 9218);
    EXPECT_EQ(StartersaftrekVerminderd, 1062);
    EXPECT_EQ(SpeurEnOntwikkelingsaftrekStarters, 6494);
    EXPECT_EQ(KiaBovengrens2021, 323544);
    EXPECT_EQ(InhaalruimteMaximumOuderen, 14552);
    // The outer parentheses are needed: the preprocessor splits macro arguments at commas, also
    // those between angle brackets or braces.
    EXPECT_EQ(SchijfCodeGrenzen, (std::array<Int32, 3>{32252, 48377, 64495}));
    EXPECT_EQ(AanslaggrensVlakBoven, 51);
    EXPECT_EQ(TweedeSchijfBreedteVoor1946, 33132);
    EXPECT_EQ(CombinatiekortingPercentage, 0.1145L);
    EXPECT_EQ(LevensloopkortingPerJaar, 219);
    EXPECT_EQ(TonnageBedragen, (std::array<Int32, 4>{908, 681, 454, 227}));
}

TEST(FiscDat, ReisaftrekEnForfaitTabellen) {
    InitFiscDat();
    // An ASSERT stops the test here if rows are missing, before the checks below would read past
    // the end.
    ASSERT_EQ(ReisaftrekTabel.size(), 10u);
    // Each row gives the upper limit of a distance band and the amount for it: the band up to 10
    // km gives nothing, the one up to 30 km gives 1028.
    EXPECT_EQ(ReisaftrekTabel[0].TotKilometer, 10);
    EXPECT_EQ(ReisaftrekTabel[0].Bedrag, 0);
    EXPECT_EQ(ReisaftrekTabel[3].TotKilometer, 30);
    EXPECT_EQ(ReisaftrekTabel[3].Bedrag, 1028);
    EXPECT_EQ(ReisaftrekTabel[8].Bedrag, 2121);
    EXPECT_EQ(ReisaftrekTabel[9].Bedrag, 2150);
    ASSERT_EQ(EigenwoningforfaitTabel.size(), 5u);
    EXPECT_EQ(EigenwoningforfaitTabel[1].TotWaarde, 25000);
    // A row holds three rates side by side. They differ, here 20, 115 and 120, so columns that
    // were swapped would be noticed.
    EXPECT_EQ(EigenwoningforfaitTabel[1].Promillage, 20);
    EXPECT_EQ(EigenwoningforfaitTabel[1].PromillageB2020, 115);
    EXPECT_EQ(EigenwoningforfaitTabel[1].PromillageC2019, 120);
    EXPECT_EQ(EigenwoningforfaitTabel[4].Promillage, 60);
    EXPECT_EQ(EigenwoningforfaitTabel[4].PromillageC2019, 165);
}

TEST(FiscDat, AowLeeftijdTabel) {
    // One row for each year from 2012 to 2024; a year added to the table changes this number.
    ASSERT_EQ(AowLeeftijdTabel.size(), 13u);
    // Turns a year into its row: 2020 - 2012 = 8. Nothing checks the range, so it may be called
    // only with the years 2012 to 2024.
    auto van = [](Int32 jaar) { return AowLeeftijdTabel[static_cast<size_t>(jaar - 2012)]; };
    EXPECT_EQ(van(2012).Jaren, 65);
    EXPECT_EQ(van(2012).Maanden, 0);
    EXPECT_EQ(van(2016).Maanden, 6);
    EXPECT_EQ(van(2020).Jaren, 66);
    EXPECT_EQ(van(2020).Maanden, 4);
    // 2021 has the same age as 2020, 66 years and 4 months, so two successive rows are equal on
    // purpose.
    EXPECT_EQ(van(2021).Jaren, 66);
    EXPECT_EQ(van(2021).Maanden, 4);
    EXPECT_EQ(van(2023).Maanden, 10);
    EXPECT_EQ(van(2024).Jaren, 67);
    EXPECT_EQ(van(2024).Maanden, 0);
}

TEST(FiscDat, KinderopvangTabellen) {
    // Pointers let one loop check both years without copying the tables. What is checked here must
    // hold for both; the values that differ by year follow below.
    for (const auto* t : {&KinderopvangTabel2020, &KinderopvangTabel2021}) {
        ASSERT_EQ(t->size(), 69u);
        // The last limit is the largest 32-bit integer, so every income falls in some row and a
        // search by limit always ends inside the table.
        EXPECT_EQ(t->back().Inkomensgrens, 2147483647);
        EXPECT_EQ(t->back().EersteKind, 3330);
        EXPECT_EQ(t->back().VolgendKind, 6760);
        // The limits must rise strictly. A search for the first limit that covers an income relies
        // on it, and an equal pair would leave a row that is never reached. The loop starts at 1
        // because each row is compared with the one before it.
        for (size_t i = 1; i < t->size(); ++i) EXPECT_LT((*t)[i - 1].Inkomensgrens, (*t)[i].Inkomensgrens);
    }
    const auto& a = KinderopvangTabel2020;
    // Samples from the start, the middle and the end of the table: a row lost or added in between
    // shifts the later ones and shows up there.
    EXPECT_EQ(a[0].Inkomensgrens, 19890);
    EXPECT_EQ(a[5].Inkomensgrens, 26512);
    EXPECT_EQ(a[5].EersteKind, 9560);
    EXPECT_EQ(a[5].VolgendKind, 9570);
    EXPECT_EQ(a[23].Inkomensgrens, 54110);
    EXPECT_EQ(a[23].EersteKind, 8090);
    EXPECT_EQ(a[46].Inkomensgrens, 126831);
    EXPECT_EQ(a[46].EersteKind, 3410);
    EXPECT_EQ(a[46].VolgendKind, 8320);
    // The last row with a real limit; index 68 after it is the open-ended one.
    EXPECT_EQ(a[67].Inkomensgrens, 194135);
    EXPECT_EQ(a[67].VolgendKind, 6850);
    const auto& b = KinderopvangTabel2021;
    // The limits of 2021 differ from those of 2020 from the first row on, so mixing up the two
    // tables is noticed at once.
    EXPECT_EQ(b[0].Inkomensgrens, 20302);
    EXPECT_EQ(b[22].Inkomensgrens, 52036);
    EXPECT_EQ(b[22].EersteKind, 8240);
    EXPECT_EQ(b[37].Inkomensgrens, 100015);
    EXPECT_EQ(b[37].EersteKind, 5160);
    EXPECT_EQ(b[37].VolgendKind, 8770);
    EXPECT_EQ(b[67].Inkomensgrens, 198154);
}

TEST(FiscDat, HuurWaardeEnStatusTeksten) {
    ASSERT_EQ(HuurWaardeTabel.size(), 7u);
    // The first and last band: a limit of 10 per mille goes with 45 percent, one of 70 with 78.
    EXPECT_EQ(HuurWaardeTabel[0].TotPromille, 10);
    EXPECT_EQ(HuurWaardeTabel[0].Percentage, 45);
    EXPECT_EQ(HuurWaardeTabel[6].TotPromille, 70);
    EXPECT_EQ(HuurWaardeTabel[6].Percentage, 78);
    ASSERT_EQ(AanslagStatusTeksten.size(), 8u);
    // No text may be longer than 70 characters; a new or reworded one has to stay within that.
    for (const auto& t : AanslagStatusTeksten) EXPECT_LE(t.size(), 70u);
    // The texts are found by position, so one inserted in the middle would shift the meaning of
    // those after it.
    EXPECT_EQ(AanslagStatusTeksten[3], "Geen aanslag (alles terug te ontvangen)");
    EXPECT_EQ(AanslagStatusTeksten[6], "Aanslag (voorlopige teruggaaf wegens aftrekposten)");
}

TEST(FiscDat, GedeeldeJaarwaardenNaStart) {
    // No reset comes first: these values are set when the program starts, and InitFiscDat leaves
    // them alone. The test therefore needs every other test to put back what it changes.
    EXPECT_EQ(Belastingjaar, 2020);
    EXPECT_EQ(VolgendJaar, 2021);
    EXPECT_EQ(VorigJaar, 2019);
    // The short forms are texts with the last two digits of the year, so 2021 becomes "21".
    EXPECT_EQ(VolgendJaarKort, "21");
    EXPECT_EQ(BelastingjaarKort, "20");
    EXPECT_EQ(BelastingjaarTekst, "2020");
    EXPECT_EQ(VolgendJaarTekst, "2021");
    EXPECT_EQ(JaarDaarnaTekst, "2022");
    EXPECT_EQ(VorigJaarTekst, "2019");
    // Separate variables with the same contents as the short forms above; a new tax year has to
    // reach these as well.
    EXPECT_EQ(BelastingjaarKort2, "20");
    EXPECT_EQ(VorigJaarKort, "19");
    EXPECT_EQ(VolgendJaarKort2, "21");
    EXPECT_EQ(ProgrammaSoort, 'A');
}

TEST(FiscDat, InitialisatieEenmaligEnResetLaatJaarwaarden) {
    // Values that no normal start would give, so that any rewrite by the two calls below is
    // visible.
    VolgendJaarKort = "xx";
    Belastingjaar = 1999;
    FiscDatInitialisatie();  // a second run does nothing
    InitFiscDat();           // nor does the reset of the constants touch the year values
    EXPECT_EQ(VolgendJaarKort, "xx");
    EXPECT_EQ(Belastingjaar, 1999);
    // Put back by hand, since neither call does it; otherwise the test of the year values would
    // fail if it ran after this one. The checks above are EXPECTs, not ASSERTs, so these lines are
    // reached even when one fails.
    VolgendJaarKort = "21";
    Belastingjaar = 2020;
}

TEST(FiscDat, JaarcodesInTekstenWordenDeJarenVanDitProgramma) {
    // A code is four characters, as long as the year that replaces it, so the text keeps its
    // length. The fourth character picks the year: # the tax year, - the one before, + the one
    // after, and 2 two years on.
    EXPECT_EQ(VervangJaarCodes("Heel #### getrouwd; ###- en ###+, ###2"), "Heel 2020 getrouwd; 2019 en 2021, 2022");
}

TEST(FiscDat, ProgrammaSoortEnSoftware) {
    // Setting the kind takes two steps: this call only stores it, and ProgrammaSoort keeps its old
    // value until KopieerProgrammaSoort copies it over. Code that reads ProgrammaSoort between the
    // two still sees the old kind.
    ZetProgrammaSoortConstante('B');
    EXPECT_EQ(ProgrammaSoort, 'A');
    KopieerProgrammaSoort();
    EXPECT_EQ(ProgrammaSoort, 'B');
    // Back to 'A' through the same two steps, because the test of the start values expects it.
    ZetProgrammaSoortConstante('A');
    KopieerProgrammaSoort();
    EXPECT_EQ(ProgrammaSoort, 'A');

    // One call fills all five shared texts that identify the software.
    ZetSoftwareIdentificatie("ZAVA", "21.1.0", "W", "XBZEL", "21.1.0");
    EXPECT_EQ(SoftwarePakket, "ZAVA");
    EXPECT_EQ(SoftwareVersie, "21.1.0");
    EXPECT_EQ(SoftwareSoort, "W");
    EXPECT_EQ(SoftwareCode, "XBZEL");
    EXPECT_EQ(SoftwareCodeVersie, "21.1.0");
}

}  // namespace
