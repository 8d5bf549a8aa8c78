#include "calculation/tests/SituatieTestHulp.h"

// The services' other names lead to the one routine or variable that owns the behaviour.
TEST(NamenkaartSituatie, AliasesAreTheOwners) {
    EXPECT_EQ(&BepaalFiscaalPartner, &BepaalPartnerSituatie);
    EXPECT_EQ(&BepaalBiljetsoorten, &BepaalBiljetEnJongsteKind);
    EXPECT_EQ(&BepaalPeriodes, &BepaalMigratie);
    EXPECT_EQ(&BepaalGezamenlijkeCijfers, &BepaalRekentabbladen);
    EXPECT_EQ(&VulAdresblokken, &VulAdresRecords);
    EXPECT_EQ(&Kaarttotalen, &Totaaltabel);
    EXPECT_EQ(&Periodetabel, &Variantrecords);
    EXPECT_EQ(&GezamenlijkeKwalificatie, &GezamenlijkeCijfers);
    EXPECT_EQ(&KopRecord, &RekenTeksten);
    EXPECT_EQ(&AfdrukAdresRecords, &AdresblokkenAangifte);
    EXPECT_EQ(&VerliesJaren, &Verliestabel);
    EXPECT_EQ(&NaamBedragRegels, &Percelenlijst);
    // One flag for one fact of the residence periods.
    EXPECT_EQ(&GezamenlijkeNLDPeriode, &ZelfdeNLDPeriode);
    EXPECT_EQ(&NLDPeriodeSamen, &ZelfdeNLDPeriode);
    EXPECT_EQ(&KwalificatieMogelijkPaar, &BuitenlandseSituatie);
    EXPECT_EQ(&VerblijfsperiodeSoort, &SituatieNummer);
}

// The names of the printed explanations.
TEST(NamenkaartSituatie, TheExplanationsNames) {
    EXPECT_EQ(&BepaalAanslagJNVelden, &BerekenKinderopvangtoeslag);
    EXPECT_EQ(&TelAanslagBedragenSamen, &BerekenKindgebondenBudget);
    EXPECT_EQ(&PersoonLeeftijd, &AowLeeftijd);
    EXPECT_EQ(&PartnerSituatie, &SituatieNummer);
    EXPECT_EQ(&PeriodeEindTekst, &EinddatumTeksten);
}

// The partner has another youngest child: a partner for part of the year and general code 22 "a".
TEST(NamenkaartSituatie, AnotherYoungestChildOfThePartner) {
    struct Geval {
        Int32 Partner;
        const char* Code22;
        bool Ander;
    } gevallen[] = {{1, "a", true}, {1, "j", false}, {1, "", false}, {2, "a", false}, {0, "a", false}};
    for (const Geval& g : gevallen) {
        PartnerAanwezig = g.Partner;
        AlgemeneCode(11022) = g.Code22;
        EXPECT_EQ(AnderJongsteKindPartner(), g.Ander) << g.Partner << " " << g.Code22;
    }
    PartnerAanwezig = 0;
    AlgemeneCode(11022).clear();
}
