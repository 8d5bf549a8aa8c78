// The personal data printout: the code texts, and the conditions of its blocks (partner, notes, foreign
// countries, sending data, handler, annual-accounts files). The whole part is compared with goldens in
// InvoerAangifteTest.
#include "print/DrukPersoonlijk.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "calculation/PartnerSituatie.h"
#include "calculation/Rekentabbladen.h"
#include "print/tests/InvoerTestHulp.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"

namespace {

using namespace invoertest;
using namespace persoonlijk;

// Checks the printed personal data by filling the return's global fields and looking at the lines
// that come out. A test sets persons' texts, codes and items, the office data or the enterprises
// first, because the print routine takes no arguments and reads that shared state. Inhoud then
// runs the printout and returns its lines, and the helpers search these by part of a line, by its
// beginning or by label. The first test skips the printout and calls the code-to-text functions
// directly.
class DrukPersoonlijkTest : public InvoerTest {
protected:
    // The base set-up runs first, then the start state is a single filer without a partner:
    // situation 4 is the one whose text is "Alleenstaand". A test that needs a partner or a
    // foreign or migration form sets that itself before printing.
    void SetUp() override {
        InvoerTest::SetUp();
        IsMBiljet = IsBuitenlands = {false, false, false};
        PartnerAanwezig = 0;
        SituatieNummer = 4;
        PartnerDeelJaar = PartnerKindVraag = false;
    }
    // The enterprise list is shared between tests, so it is emptied here. The partner fields are
    // not put back here; SetUp does that before the next test of this fixture.
    void TearDown() override {
        Ondernemingen.WisAlles();
        IsMBiljet = IsBuitenlands = {false, false, false};
        InvoerTest::TearDown();
    }
    // Prints afresh at each call, so a test can change one field and call it again to see the
    // effect of that field alone.
    std::vector<AnsiString> Inhoud() { return AfgedruktTekst(DrukPersoonsgegevens); }
    // Finds the text anywhere in a line and minds capitals: "Partner" is not found in "Geen
    // fiscale partner".
    static bool Bevat(const std::vector<AnsiString>& Regels, std::string_view Tekst) {
        for (const AnsiString& r : Regels)
            if (r.find(Tekst) != AnsiString::npos) return true;
        return false;
    }
    static int Aantal(const std::vector<AnsiString>& Regels, std::string_view Begin) {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, so a label that is
        // indented or stands further on is not counted.
        for (const AnsiString& r : Regels)
            if (r.rfind(Begin, 0) == 0) ++n;
        return n;
    }
    // The value of the first line with this label (the text from the first amount column, 31).
    static AnsiString Waarde(const std::vector<AnsiString>& Regels, std::string_view Label) {
        // The label must fill the first 30 columns apart from trailing blanks, which are cut on
        // both sides: "Periode " and "Periode" are the same label, a mere beginning is not enough.
        // A line of 30 characters or fewer has no value and is passed over. "<geen>" tells a
        // missing line from an empty value.
        for (const AnsiString& r : Regels)
            if (r.size() > 30 && TrimRechts(r.substr(0, 30)) == TrimRechts(Label)) return r.substr(30);
        return "<geen>";
    }
};

TEST_F(DrukPersoonlijkTest, CodeTexts) {
    struct Geval {
        AnsiString (*tekst)(std::string_view);
        const char* code;
        const char* verwacht;
    };
    const Geval gevallen[] = {
        {TelefoonKeuzeTekst, "w", "Werk nummer"},     {TelefoonKeuzeTekst, "t", "Thuis nummer"},
        {TelefoonKeuzeTekst, "m", "Mobiel nummer"},   {TelefoonKeuzeTekst, "g", "Geen"},
        {TelefoonKeuzeTekst, "", "Geen"},             {SoortAangifteTekst, "p", " particulier"},
        {SoortAangifteTekst, "w", " winstaangifte"},  {SoortAangifteTekst, "c", " woonachtig in buitenland"},
        {SoortAangifteTekst, "m", " migratie"},       {SoortAangifteTekst, "f", " overlijden"},
        {SoortAangifteTekst, "g", "Geen"},            {persoonlijk::MigratieTekst, "e", "Emigratie"},
        {persoonlijk::MigratieTekst, "i", "Immigratie"},           {persoonlijk::MigratieTekst, "", "????"},
        {JaNeeCode, "j", "Ja"},                       {JaNeeCode, "n", "Nee"},
        {JaNeeCode, "J", "..."},                      {KindKeuzeTekst, "j", "Zelfde kind"},
        {KindKeuzeTekst, "a", "Ander kind"},          {KindKeuzeTekst, "g", "Geen kind"},
        {KindKeuzeTekst, "x", "..."},                 {WoonadresTekst, "a", "Heel jaar op zelfde adres ingeschreven"},
        {WoonadresTekst, "b", "6 maanden of meer op zelfde adres ingeschreven"},
        {WoonadresTekst, "c", "Minder dan 6 maanden op zelfde adres ingeschreven"},
        {WoonadresTekst, "d", "Niet op zelfde adres ingeschreven"},
        {WoonadresTekst, "e", ""},
        {MigratieDatum, "01072020", "01-07-2020"},    {MigratieDatum, "", "????"},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(g.tekst(g.code), g.verwacht) << g.code;
    // The index is the situation number; 0 and a number past the table, such as 7, both give the
    // stars.
    const char* situaties[] = {"******", "Heel 2020 getrouwd", "Deel 2020 getrouwd",
                               "Samenwonend met ongetrouwd persoon", "Alleenstaand"};
    for (int s = 0; s <= 4; ++s) EXPECT_EQ(PartnersituatieTekst(s), situaties[s]);
    EXPECT_EQ(PartnersituatieTekst(7), "******");
}

TEST_F(DrukPersoonlijkTest, WithoutAPartner) {
    // Both codes and a partner name are filled in, so the lines missing below are not missing for
    // want of data.
    PersoonsCode(0, 12069) = "j";
    PersoonsCode(1, 12069) = "j";
    PersoonsTekst(1, 10021) = "Partner";
    const auto regels = Inhoud();
    EXPECT_TRUE(Bevat(regels, "Geen fiscale partner"));
    EXPECT_EQ(Aantal(regels, "Personalia"), 1);
    EXPECT_FALSE(Bevat(regels, "door ouders onderhouden"));
    EXPECT_FALSE(Bevat(regels, "Partner"));
}

// Notes in rows 11-20 alone print nothing; a note in row 1 prints the heading and all twenty rows.
TEST_F(DrukPersoonlijkTest, TheNotesBlockNeedsANoteInRowsOneToTen) {
    PersoonsTekst(0, 10181) = "Rij 11";
    PersoonsTekst(1, 10185) = "Rij 20";
    EXPECT_FALSE(Bevat(Inhoud(), "Aantekeningen"));
    PersoonsTekst(0, 10084) = "Rij 1";
    const auto regels = Inhoud();
    size_t kop = 0;
    while (kop < regels.size() && regels[kop] != "Aantekeningen") ++kop;
    // Guards the range taken below: with the heading at index 5 the rows are 7 to 26, so there
    // must be at least 27 lines.
    ASSERT_LT(kop + 21, regels.size());
    // The heading, a small blank line, then the twenty rows.
    const std::vector<AnsiString> rijen(regels.begin() + static_cast<long>(kop) + 2,
                                        regels.begin() + static_cast<long>(kop) + 22);
    // Rows without a note are expected as empty lines, which keeps each note at its own row
    // number.
    std::vector<AnsiString> verwacht(20);
    verwacht[0] = "Rij 1";
    verwacht[10] = "Rij 11";
    verwacht[19] = "Rij 20";
    EXPECT_EQ(rijen, verwacht);
}

TEST_F(DrukPersoonlijkTest, OnlyTheFilledForeignCountriesArePrinted) {
    IsBuitenlands[0] = true;
    PersoonsTekst(0, 10152) = "BEL";
    PersoonsTekst(0, 10160) = "0101-3006";
    const auto regels = Inhoud();
    EXPECT_EQ(Aantal(regels, "Woonland"), 1);
    EXPECT_EQ(Waarde(regels, "Woonland"), "BEL");
    EXPECT_EQ(Waarde(regels, "Periode "), "0101-3006");
    EXPECT_FALSE(Bevat(regels, "Datum migratie"));
    // No migration date has been entered, so the line that now appears shows the question marks of
    // an empty date.
    IsMBiljet[0] = true;
    EXPECT_EQ(Waarde(Inhoud(), "Datum migratie"), "????");
}

// The contact person entered on the return wins over the office's; a sending BECON number equal to the
// BECON number is not repeated.
TEST_F(DrukPersoonlijkTest, SendingData) {
    EXPECT_FALSE(Bevat(Inhoud(), "Verzendgegevens"));
    Kantoorgegevens.KantoorBecon = "123456";
    Kantoorgegevens.VerzendBecon = "123456";
    Kantoorgegevens.Contactpersoon = "P. Kantoor";
    Kantoorgegevens.VerzendTelefoon = "030-1234567";
    auto regels = Inhoud();
    EXPECT_EQ(Waarde(regels, "Contactpersoon"), "P. Kantoor");
    EXPECT_EQ(Waarde(regels, "Telefoon "), "030-1234567");
    EXPECT_FALSE(Bevat(regels, "Verzendbecon"));
    // The office's contact person stays filled, so both names compete in this second printout.
    PersoonsTekst(0, 10056) = "A. Aangifte";
    Kantoorgegevens.VerzendBecon = "654321";
    regels = Inhoud();
    EXPECT_EQ(Waarde(regels, "Contactpersoon"), "A. Aangifte");
    EXPECT_EQ(Waarde(regels, "Verzendbecon"), "654321");
}

TEST_F(DrukPersoonlijkTest, TheHandlerLineIsTheFilersOnly) {
    PartnerAanwezig = 2;
    SituatieNummer = 1;
    PersoonsTekst(0, 10058) = "Mr. Adviseur";
    PersoonsTekst(1, 10058) = "Ander";
    const auto regels = Inhoud();
    EXPECT_EQ(Waarde(regels, "Behandeld door "), "Mr. Adviseur");
    // The filer's personalia and the signer block: not the partner's personalia.
    EXPECT_EQ(Aantal(regels, "Behandeld door"), 2);
    EXPECT_FALSE(Bevat(regels, "Ander"));
}

// "*" stands for the annual-accounts file beside the return with its name: "Jansen.a21w", never with a
// second point. Another stored name and folder print as they are.
TEST_F(DrukPersoonlijkTest, AnnualAccountsFileNames) {
    TOndernemingsrecord eigen, ander, partner;
    eigen.ZetEigenaar(0);
    eigen.ZetNaam("Bakkerij");
    eigen.ZetBestandsnaam("*");
    ander.ZetEigenaar(2);
    ander.ZetNaam("Maatschap");
    ander.ZetBestandsnaam("Maatschap.a21w");
    ander.ZetPad("/kantoor/ander/");
    partner.ZetEigenaar(1);
    partner.ZetNaam("Van de partner");
    Ondernemingen.VoegToe(eigen);
    Ondernemingen.VoegToe(ander);
    Ondernemingen.VoegToe(partner);
    EXPECT_FALSE(Bevat(Inhoud(), "Gegevens onderneming"));  // no current enterprise with annual accounts
    // Two things must hold before the block prints: the enterprise has its file loaded, and it is
    // the current one.
    Ondernemingen.GetOnderneming(0).Bestandsstatus = BestandGeladen;
    Ondernemingen.Huidig = 0;
    const auto regels = Inhoud();
    // Owners 0 and 2 are printed and owner 1 is not. The second enterprise prints although its own
    // status was never set to loaded.
    EXPECT_EQ(Aantal(regels, "Gegevens onderneming"), 2);
    // Waarde stops at the first matching label, here that of the first enterprise; the second
    // one's values are therefore looked up with Bevat.
    EXPECT_EQ(Waarde(regels, "Bestandsnaam jaarstukken "), "Jansen.a21w");
    EXPECT_EQ(Waarde(regels, "Opslaggebied jaarstukken"), "(bij aangifte)");
    EXPECT_TRUE(Bevat(regels, "Maatschap.a21w"));
    EXPECT_TRUE(Bevat(regels, "/kantoor/ander/"));
    EXPECT_FALSE(Bevat(regels, "Van de partner"));
}

TEST_F(DrukPersoonlijkTest, UnknownBirthDateAndTheChildBlocks) {
    PersoonsTekst(0, 10027) = "01011980";
    PersoonsCode(0, 12032) = "j";
    PersoonsTekst(0, 10037) = "K.";
    PersoonsTekst(0, 10038) = "05052012";
    // The age agrees with the child's birth date: born on 5 May 2012, it is 7 on 1 January 2020.
    PersoonsItem(0, 6020) = 7;
    const auto regels = Inhoud();
    // The note stands on two lines in the value column (column 31), within the page.
    const auto onbekend = std::find_if(regels.begin(), regels.end(), [](const AnsiString& r) {
        return r.find("Geboortedatum = onbekend,") != AnsiString::npos;
    });
    ASSERT_NE(onbekend, regels.end());
    ASSERT_NE(onbekend + 1, regels.end());
    EXPECT_EQ(onbekend->find("Geboortedatum = onbekend,"), (onbekend + 1)->find("verzonden wordt 00-00-1980"));
    // The searched text is 25 characters long, so the line must end right after its comma.
    EXPECT_EQ(onbekend->size(), onbekend->find("Geboortedatum") + 25);
    EXPECT_EQ(Waarde(regels, "Leeftijd op 1-1-2020"), "7");
    EXPECT_FALSE(Bevat(regels, "deeljaarpartner"));
    // The question about the part-year partner appears only once this flag is on; code "a" then
    // reads "Ander kind".
    PartnerDeelJaar = true;
    AlgemeneCode(11022) = "a";
    EXPECT_EQ(Waarde(Inhoud(), "voor de deeljaarpartner?"), "Ander kind");
}

}  // namespace
