// The start of a part and its running header per type, the page label, and the language switch.
#include <gtest/gtest.h>

#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"
#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;

// Each test fills the global print settings and person data, starts a print type with
// StartAfdrukOnderdeel(type, person) and reads the header lines back through Kop(). The expected
// lines are built from a page width of 77 columns, with S(n) for the blanks, so a sum such as 77 -
// 9 - 32 shows how a line is divided.
class Paginakop : public KaderTest {
protected:
    void SetUp() override {
        // The base SetUp wipes the person and office data, so the filer and the office have to be
        // filled in after it.
        KaderTest::SetUp();
        Persoon(0, "J.", "", "Jansen", "123456782", "Utrecht");
        Kantoorgegevens.KantoorNaam1 = "Kantoor Pietersen";
        Kantoorgegevens.KantoorNaam2 = "Dorpsstraat 1";
    }
    // Fills the name, BSN and place of person p: 0 is the filer, 1 the partner. It does not touch
    // PartnerAanwezig, so a test that wants a partner in the header sets that itself.
    static void Persoon(int p, const char* voorletters, const char* tussen, const char* naam, const char* bsn,
                        const char* woonplaats) {
        PersoonsTekst(p, 10114) = voorletters;
        PersoonsTekst(p, 10115) = tussen;
        PersoonsTekst(p, 10021) = naam;
        PersoonsTekst(p, 10028) = bsn;
        PersoonsTekst(p, 10023) = woonplaats;
    }
    // The header lines' visible text behind the margin, trailing blanks cut.
    std::vector<AnsiString> Kop() const {
        std::vector<AnsiString> uit;
        const size_t marge = e->MargeTekst.size();
        // KopTeller is the number of header lines in use; only that part of KopArray is read.
        for (int i = 0; i < e->KopTeller; ++i) {
            const AnsiString t = AlleenTekst(e->KopArray[static_cast<size_t>(i)]);
            // The min keeps substr within the string when a header line is shorter than the
            // margin; such a line comes out empty.
            uit.push_back(TrimRechts(t.substr(std::min(marge, t.size()))));
        }
        return uit;
    }
    static AnsiString S(int n) { return AnsiString(static_cast<size_t>(n), ' '); }
};

TEST_F(Paginakop, TheReturnFormHasItsHeaderFromPageTwo) {
    VangTaak([] {
        StartAfdrukOnderdeel(4, 0);
        VoerAfdrukUit([] {
            SchrijfRegel("een");
            EindeBlok();
            // The forced page end puts "twee" on a second page. With one page the test could not
            // show that the header is absent from the first and present on the next.
            EindePagina();
            SchrijfRegel("twee");
            EindeBlok();
        });
    });
    const auto bladen = BladTeksten();
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_EQ(bladen[0], "een");
    // "J. Jansen" in 40 columns, then "Burgerservicenummer: 1234 56 782" (32) right-aligned in 37; the
    // label word with the page number right-aligned in 9 at the end of the next line.
    EXPECT_EQ(bladen[1], "J. Jansen" + S(31 + 5) + "Burgerservicenummer: 1234 56 782|Blad:   2|twee");
    // The user's top margin applies to the return form.
    EXPECT_EQ(e->BovenMarge, 4);
}

TEST_F(Paginakop, TheOfficeNameAboveTheTaxComputationOnly) {
    // Type 9 puts the office name on a line of its own and the office address behind the title.
    // The title takes 53 columns and the address is right-aligned in the other 24: 51 + 2 + 11
    // blanks + 13 = 77.
    StartAfdrukOnderdeel(9, 0);
    const AnsiString titel = "Berekening inkomstenbelasting en premieheffing 2020";  // 51 characters
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{
                         S(77 - 17) + "Kantoor Pietersen",
                         titel + S(2 + 77 - 53 - 13) + "Dorpsstraat 1",
                         "",
                         // The masked BSN in the grouped layout (32 characters) after 77 - 9 - 32 blanks.
                         "J. Jansen" + S(36) + "Burgerservicenummer: .... .. 782",
                         "Utrecht" + S(68 - 7) + "Blad: ###",
                         AnsiString(77, '-'),
                     }));
    // The same office data is still filled in, yet type 5 prints none of it: its title is centred
    // and the address line is gone.
    StartAfdrukOnderdeel(5, 0);
    const AnsiString specificaties = "Specificaties bij de elektronische aangifte 2020";  // 48: (77 - 48) div 2 = 14
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{S(14) + specificaties, "", "J. Jansen" + S(36) + "Burgerservicenummer: .... .. 782",
                                              "Utrecht" + S(61) + "Blad: ###", AnsiString(77, '-')}));
}

TEST_F(Paginakop, AReportTitleWithABackslashIsLeftAligned) {
    Afdrukinstellingen.KantNaamErboven = 0;
    Afdrukinstellingen.RKopIB = "\\Mijn rapport";
    StartAfdrukOnderdeel(8, 0);
    ASSERT_GE(e->KopTeller, 1);
    EXPECT_EQ(Kop()[0], "Mijn rapport");
    // Without the backslash the title is centred: (77 - 7) div 2 = 35 blanks. In the case above
    // the backslash itself is not printed.
    Afdrukinstellingen.RKopIB = "Rapport";
    StartAfdrukOnderdeel(8, 0);
    EXPECT_EQ(Kop()[0], S(35) + "Rapport");
}

TEST_F(Paginakop, TheAnnualReportTitle) {
    AnsiString t;
    RapportTitel(t);
    EXPECT_EQ(t, "Rapport jaarrekening 2020");
    // The blanks around the title are deliberate: they must be gone before the year is put behind
    // it, giving "Jaarverslag 2020" with a single blank.
    Afdrukinstellingen.RKopVB = "  Jaarverslag ";
    Afdrukinstellingen.KantNaamErboven = 0;
    // The enterprise has to exist before HuidigeOnderneming can be given a name. Type 23 then
    // shows that name where other types show the person, and no BSN.
    Ondernemingen.NieuweOnderneming();
    Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetNaam("De Molen");
    StartAfdrukOnderdeel(23, 0);
    RapportTitel(t);
    EXPECT_EQ(t, "Jaarverslag 2020");
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{"Jaarverslag 2020", "", "De Molen" + S(60) + "Blad: ###",
                                              AnsiString(77, '-')}));
}

TEST_F(Paginakop, ALongNameIsCutSoThatTheBsnFits) {
    // Without initials the name is exactly the 60 letters, so the cut at 45 can be counted
    // directly. No blank is left between the name and the BSN text.
    PersoonsTekst(0, 10114) = "";
    PersoonsTekst(0, 10021) = AnsiString(60, 'N');
    StartAfdrukOnderdeel(9, 0);
    // 77 - 32 = 45 characters of the name, then the BSN text.
    EXPECT_EQ(Kop()[3], AnsiString(45, 'N') + "Burgerservicenummer: .... .. 782");
}

TEST_F(Paginakop, TheDateBlockOfTheOverviews) {
    StartAfdrukOnderdeel(0, 0);
    // The date is taken from today's date instead of a fixed text, because the header prints the
    // current day. It is 10 long, so with ": " it takes the 12 columns subtracted below.
    const AnsiString datum = DatumMetScheiding(Vandaag(), '-');
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{
                         "Datum" + S(9) + ": " + datum + S(77 - 9 - 14 - 12) + "Blad: ###",
                         "Fiscaal jaar  : 2020" + S(4 + 53 - 24) + "Overzicht clientgegevens",
                         AnsiString(77, '-'),
                     }));
    // No user margins for the overviews.
    EXPECT_EQ(e->BovenMarge, 2);
    EXPECT_EQ(e->OnderMarge, 0);
}

TEST_F(Paginakop, TheInputPrintoutNamesBothPersons) {
    Persoon(1, "A.", "van", "Dam", "111222333", "Utrecht");
    // PartnerAanwezig decides whether the partner is named, and with it the plural label. Back at
    // 0 further on, the header drops the partner although the name fields of person 1 are still
    // filled.
    PartnerAanwezig = 2;
    StartAfdrukOnderdeel(1, 0);
    const auto k = Kop();
    ASSERT_EQ(k.size(), 5u);
    EXPECT_EQ(k[3], "Clientnamen   : J. Jansen, A. van Dam");
    // This type masks the BSN without grouping: six dots and the last three digits.
    EXPECT_EQ(k[4], "BSN           : ......782, ......333");
    PartnerAanwezig = 0;
    StartAfdrukOnderdeel(1, 0);
    EXPECT_EQ(Kop()[3], "Clientnaam    : J. Jansen");
}

TEST_F(Paginakop, NotesAfterTheReturnsName) {
    StartAfdrukOnderdeel(2, 0);
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{"Notities bij Jansen" + S(68 - 19) + "Blad: ###", AnsiString(77, '-')}));
}

TEST_F(Paginakop, HeadersInThreeLanguagesAndBackToDutch) {
    // Type 10 prints its header in English and type 11 in German. The right-aligned text is 26
    // long in English and 32 in German, so the blanks before it differ.
    StartAfdrukOnderdeel(10, 0);
    EXPECT_EQ(Kop()[3], "J. Jansen" + S(77 - 9 - 26) + "Fiscal number: .... .. 782");
    EXPECT_EQ(Kop()[4], "Utrecht" + S(68 - 7) + "Page: ###");
    StartAfdrukOnderdeel(11, 0);
    // \xFC is the single Windows-1252 byte of the u with umlaut, so the German text counts 32
    // columns, just as the Dutch one does.
    EXPECT_EQ(Kop()[3], "J. Jansen" + S(77 - 9 - 32) + "B\xFCrgerservicenummer: .... .. 782");
    EXPECT_EQ(Kop()[4], "Utrecht" + S(77 - 10 - 7) + "Seite: ###");
    // A Dutch type after the German one shows that the label words are set again at each start and
    // do not linger from the previous part.
    StartAfdrukOnderdeel(9, 0);
    EXPECT_EQ(Kop()[4], "Utrecht" + S(61) + "Blad: ###");
}

TEST_F(Paginakop, TheSendReportHeader) {
    // The header lines are built when the part starts, so the address code and the address fields
    // must be set before that call.
    AdresInHeader() = "j";
    PersoonsTekst(0, 10022) = "Kerkstraat";
    PersoonsTekst(0, 10119) = "12";
    StartAfdrukOnderdeel(7, 0);
    EXPECT_TRUE(e->KopOpEerstePagina);
    // Name in its length + 3, the office name right-aligned in the rest; the BSN in 30 with the office
    // address; the address line; the place with the page label.
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{
                         "J. Jansen" + S(3 + 77 - 12 - 17) + "Kantoor Pietersen",
                         // The BSN text is longer than its 30 columns and is not cut.
                         "Burgerservicenummer: 1234 56 782" + S(47 - 13) + "Dorpsstraat 1",
                         "Kerkstraat 12",
                         "Utrecht" + S(61) + "Blad: ###",
                     }));
    // Without the address: from page two, in English when the return form is English.
    AdresInHeader() = "n";
    // "e" makes this type print English words. Without the address the place is left out as well,
    // hence 68 blanks before the page label. The BSN stays unmasked in both forms.
    HoeBiljetPrint() = "e";
    StartAfdrukOnderdeel(7, 0);
    EXPECT_FALSE(e->KopOpEerstePagina);
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{"J. Jansen" + S(77 - 9 - 26) + "Fiscal number: 1234 56 782",
                                              S(68) + "Page: ###"}));
}

TEST_F(Paginakop, AnnualAccountsHeadersWithTheEnterprise) {
    Ondernemingen.NieuweOnderneming();
    Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.ZetNaam("De Molen");
    // The title of 76 characters just fits the 77 columns. The figure after the BSN is the
    // sequence number of the enterprise, 1 for the only one here.
    StartAfdrukOnderdeel(19, 0);
    const AnsiString titel = "Jaarstukken bij de elektronische aangifte: Balans en resultatenrekening 2020";  // 76
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{
                         titel,
                         "",
                         "J. Jansen",
                         "Burgerservicenummer en volgnummer onderneming : 1234 56 782  1" + S(68 - 62) + "Blad: ###",
                         AnsiString(77, '-'),
                     }));
    // Type 21 has neither a title nor a page label: just the office lines, the enterprise and the
    // rule.
    StartAfdrukOnderdeel(21, 0);
    EXPECT_EQ(Kop(), (std::vector<AnsiString>{S(77 - 17) + "Kantoor Pietersen", S(77 - 13) + "Dorpsstraat 1",
                                              "De Molen", AnsiString(77, '-')}));
}

TEST_F(Paginakop, TheUsersMarginsByType) {
    // 6 differs from both the 4 of the default settings and the 2 used without user margins, so
    // the check shows which source the margin came from.
    Afdrukinstellingen.BovenM = 6;
    for (uint8_t soort = 0; soort < AantalAfdrukSoorten; ++soort) {
        StartAfdrukOnderdeel(soort, 0);
        const bool marges = (soort >= 4 && soort <= 11) || (soort >= 14 && soort <= 17) || soort == 19 ||
                            (soort >= 21 && soort <= 23) || soort == 25 || soort == 26;
        // The cast makes a failure print the type as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(MargesGebruiken, marges) << int(soort);
        EXPECT_EQ(e->BovenMarge, marges ? 6 : 2) << int(soort);
        EXPECT_EQ(AfdrukSoort, soort);
    }
    // No header for the letters and the reserved types.
    for (uint8_t soort : {12, 13, 25, 26}) {
        // Types 25 and 26 do take the user's margins, as the list above shows, but still get no
        // header. The person is recorded even when no header names him.
        StartAfdrukOnderdeel(soort, 1);
        EXPECT_EQ(e->KopTeller, 0) << int(soort);
        EXPECT_EQ(AfdrukPersoon, 1);
    }
    // Persons are 0 and 1 only; a 2 is refused with an exception.
    EXPECT_THROW(StartAfdrukOnderdeel(4, 2), rt::ERangeError);
}

TEST_F(Paginakop, ThePageLabelInRtfStandsOutsideItsField) {
    // In RTF the closing code comes before the ### instead of after it. The length stays 9 in both
    // cases, as it counts only visible characters: 6 for "Blad: " and 3 for the number.
    e->Uitvoersoort = usRtf;
    ZetPaginaLabel("Blad: ");
    EXPECT_EQ(PaginaLabel, Codes("#4#14Blad: #15###"));
    EXPECT_EQ(PaginaLabelLengte, 9);
    e->Uitvoersoort = usPrinter;
    ZetPaginaLabel("Blad: ");
    EXPECT_EQ(PaginaLabel, Codes("#4#14Blad: ####15"));
    EXPECT_EQ(PaginaLabelLengte, 9);
}

TEST_F(Paginakop, EnglishAndBack) {
    // One call switches the yes/no words, the separators, the nil text and the BSN label together;
    // EngelsUit has to bring them back.
    EngelsAan();
    EXPECT_TRUE(TaalEngels);
    EXPECT_EQ(e->JaTekst, "Yes");
    EXPECT_EQ(e->NeeTekst, "No");
    EXPECT_EQ(e->NvtTekst, "...");
    EXPECT_EQ(AfdrukDuizendtal, ',');
    EXPECT_EQ(AfdrukDecimaal, '.');
    EXPECT_EQ(NihilTekst, "NIL");
    EXPECT_EQ(BsnLabel, "Fiscal number");
    EXPECT_EQ(TaalTekst("Ja", "Yes"), "Yes");
    // "~~~" as the English text means there is no translation, so the Dutch text is used even
    // while English is on.
    EXPECT_EQ(TaalTekst("Ja", "~~~"), "Ja");
    EngelsUit();
    EXPECT_FALSE(TaalEngels);
    EXPECT_EQ(e->JaTekst, "Ja ");
    EXPECT_EQ(e->NeeTekst, "Nee");
    EXPECT_EQ(e->NvtTekst, "Nvt");
    EXPECT_EQ(AfdrukDuizendtal, '.');
    EXPECT_EQ(NihilTekst, "NIHIL");
    EXPECT_EQ(BsnLabel, "Burgerservicenummer");
    AnsiString t;
    // The form with an output parameter is checked with English off, where both calls must give
    // the Dutch text.
    TaalTekst("Ja", "~~~", t);
    EXPECT_EQ(t, "Ja");
    TaalTekst("Ja", "Yes", t);
    EXPECT_EQ(t, "Ja");
}

TEST_F(Paginakop, ThePlaceWithTheCountry) {
    AnsiString w;
    WoonplaatsRegel(0, w);
    EXPECT_EQ(w, "Utrecht");
    // The country follows the place after one blank. The first call, with the country empty, shows
    // that no trailing blank is left.
    PersoonsTekst(0, 10111) = "Belgie";
    WoonplaatsRegel(0, w);
    EXPECT_EQ(w, "Utrecht Belgie");
}

// A partner who lives at the filer's address (the Persoon screen then binds the partner's address fields to
// the filer's) carries the filer's place in the header, as the filer does; a partner elsewhere his own.
TEST_F(Paginakop, APartnerAtTheFilersAddressHasTheFilersPlace) {
    // The partner's own place is left empty, so the "Utrecht" expected below can only come from
    // the filer's fields.
    Persoon(1, "M.", "", "Pietersen", "111222333", "");
    AlgemeneCode(11049) = "j";
    AnsiString w;
    WoonplaatsRegel(1, w);
    EXPECT_EQ(w, "Utrecht");
    AlgemeneCode(11049) = "n";
    PersoonsTekst(1, 10023) = "Zeist";
    WoonplaatsRegel(1, w);
    EXPECT_EQ(w, "Zeist");
    AlgemeneCode(11049).clear();
}

}  // namespace
