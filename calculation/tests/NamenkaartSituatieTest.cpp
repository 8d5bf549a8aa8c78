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
}
