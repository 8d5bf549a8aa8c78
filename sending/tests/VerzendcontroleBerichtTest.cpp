// What the return message cannot carry, kept from a file as typing never leaves it, and more cards of a rubric
// than the message takes: the check names each at its rubric or page, without control bytes, and the return may
// not be sent. Each case is the quiet couple with one change, checked with the message the send files are made
// of (the check as the running program sets it up).
#include <functional>
#include <string>
#include <vector>

#include "calculation/AbRegel.h"
#include "returndata/AangifteTabellen.h"
#include "sending/tests/VerzendcontroleHulp.h"

namespace {

class VerzendcontroleBerichtTest : public VerzendcontroleTest {
public:
    // A fresh quiet couple with the change, recalculated, checked in the mode with the real message; the table of
    // contents has a page for each rubric named below.
    template <class I>
    void Voer(I Invoer, bool BijVerzenden) {
        SituatieTest::SetUp();
        Stel();
        Leningenlijst = {};
        Invoer();
        Herbereken();
        Bron = StandaardVerzendControleBron("Jansen", &Toc);
        Toc = TTestToc();
        for (const char* Rubriek :
             {"0110.00", "1110.00", "1433.00", "1470.00", "2010.00", "3040.00", "3050.00", "3110.00", "4110.05"})
            Toc.Paginas.push_back({AnsiString("\\Aangifte\\") + Rubriek, AnsiString(Rubriek) + "  Rubriek"});
        Controleer(BijVerzenden);
    }
    Int32 Pagina(const std::string& Sleutel) const {
        Int32 Index = -1;
        EXPECT_TRUE(Toc.ZoekOpSleutel(Sleutel, Index)) << Sleutel;
        return Index;
    }
    // The one finding with this message, with its kind, person and page.
    void VerwachtEen(const std::string& Melding, Int32 Soort, Int32 Persoon, const std::string& Sleutel) {
        ASSERT_EQ(Aantal(Melding), 1) << Alles();
        const TWaarschuwing& W = *Zoek(Melding);
        EXPECT_EQ(W.Soort, Soort);
        EXPECT_EQ(W.Waarde, Persoon);
        EXPECT_EQ(W.PaginaIndex, Pagina(Sleutel)) << Melding;
        for (char C : W.Melding) EXPECT_GE(static_cast<unsigned char>(C), 32) << Melding;
    }
    bool IetsOver(const std::string& Deel) const {
        for (const auto& M : Meldingen())
            if (M.find(Deel) != std::string::npos) return true;
        return false;
    }
};

// The filer emigrated to Germany on 15 March. With his period of residence there typed, the return may be sent.
// Kept with a control byte in its month ("15\x013-3112"), which the date check reads past, it cannot: the check
// names the period at the page of the foreign situation, without the byte, in both modes, and in sending mode
// the message's own refusal of the date follows.
TEST_F(VerzendcontroleBerichtTest, AResidencePeriodWithAControlByteIsNamedAndStopsSending) {
    const auto Emigrant = [this](const char* Periode) {
        return [this, Periode] {
            Code(0, 12010) = "m";
            Code(0, 12080) = "e";
            Code(0, 12076) = "j";
            Tekst(0, 10155) = "15032020";
            Tekst(0, 10156) = "NLD";
            Tekst(0, 10151) = "DEU";
            Tekst(0, 10159) = Periode;
        };
    };
    const std::string Melding = "Aangever - Periode eerste woonland bevat een teken dat geen cijfer is (153-3112): vul opnieuw in";
    const std::string Bericht = "CountryResidenceStartDate bevat ongeldige datum 15-3-2020";
    Voer(Emigrant("1503-3112"), true);
    ASSERT_TRUE(IsMBiljet[0]);
    EXPECT_TRUE(Lijst.MagDoorgaan) << Alles();
    EXPECT_FALSE(IetsOver("woonland")) << Alles();
    EXPECT_FALSE(IetsOver("ongeldige datum")) << Alles();

    Voer(Emigrant("15\x01" "3-3112"), false);
    VerwachtEen(Melding, 9, 0, "\\Persoon\\Buitenlandse");
    EXPECT_FALSE(Lijst.MagDoorgaan);
    Voer(Emigrant("15\x01" "3-3112"), true);
    VerwachtEen(Melding, 9, 0, "\\Persoon\\Buitenlandse");
    ASSERT_EQ(Aantal(Bericht), 1) << Alles();
    EXPECT_EQ(Zoek(Bericht)->Soort, 9);
    EXPECT_FALSE(Lijst.MagDoorgaan);
}

// A hundred wage cards of the filer, one more than the message takes of a rubric: the check names the rubric (the
// message's own error, which making the send files would end in) and leads there, in review mode as in sending
// mode; the return may not be sent. With 99 it may.
TEST_F(VerzendcontroleBerichtTest, MoreCardsOfARubricThanTheMessageTakesStopSending) {
    const auto Loon = [](int Aantal) {
        return [Aantal] {
            for (int I = 1; I <= Aantal; ++I)
                NieuweKaart("0110.00", "A", 3, 300).Kaart.Omschrijving = "Werkgever " + std::to_string(I);
        };
    };
    const std::string Melding = "0110.00: Niet meer dan 99 specificaties toegestaan";
    for (bool BijVerzenden : {false, true}) {
        SCOPED_TRACE(BijVerzenden);
        Voer(Loon(99), BijVerzenden);
        EXPECT_TRUE(Lijst.MagDoorgaan) << Alles();
        EXPECT_EQ(Aantal(Melding), 0);
        Voer(Loon(100), BijVerzenden);
        VerwachtEen(Melding, 9, 0, "\\Aangifte\\0110.00");
        EXPECT_FALSE(Lijst.MagDoorgaan);
    }
}

// The filer's own home (card "1110.00") with a period or a WOZ object number a file holds as typing never leaves
// them: a day that does not exist (31 February), an end before the begin, a hyphen that parts no two days, letters
// where the message sends the object number as a number. The calculation counts such a home for no day and the
// message leaves its whole block out, or sends no object number; the check names the column at the rubric, by
// typing's own rule, in either mode, and the return may not be sent. The period and number typing stores pass.
TEST_F(VerzendcontroleBerichtTest, AnOwnHomePeriodOrObjectNumberTypingRefusesIsNamedAtTheRubric) {
    struct Geval {
        const char* Periode;
        const char* Objectnummer;
        std::string Melding;  // empty: no finding
    };
    const Geval Gevallen[] = {
        {"0101-3112", "034400012345", ""},
        {"0101-2902", "034400012345", ""},
        {"3102-3112", "034400012345",
         "Aangever - Periode bij 1110.00 is geen bestaande periode (3102-3112): vul opnieuw in"},
        {"0101-3102", "034400012345",
         "Aangever - Periode bij 1110.00 is geen bestaande periode (0101-3102): vul opnieuw in"},
        {"3112-0101", "034400012345",
         "Aangever - Periode bij 1110.00 eindigt voor het begin (3112-0101): vul opnieuw in"},
        {"01-1-3112", "034400012345",
         "Aangever - Periode bij 1110.00 is geen bestaande periode (01-1-3112): vul opnieuw in"},
        {"0101-3112", "ABCDEFGHIJKL",
         "Aangever - WOZ-objectnr. bij 1110.00 bevat een teken dat geen cijfer is (ABCDEFGHIJKL): vul opnieuw in"},
        // More digits than a WOZ object number has, which the message's number would carry or its builder refuse.
        {"0101-3112", "1234567890123",
         "Aangever - WOZ-objectnr. bij 1110.00 heeft meer dan 12 cijfers (1234567890123): vul opnieuw in"},
        {"0101-3112", "12345678901234567890",
         "Aangever - WOZ-objectnr. bij 1110.00 heeft meer dan 12 cijfers (12345678901234567890): vul opnieuw in"},
    };
    for (const Geval& G : Gevallen)
        for (bool BijVerzenden : {false, true}) {
            SCOPED_TRACE(std::string(G.Periode) + " " + G.Objectnummer + " " + std::to_string(BijVerzenden));
            Voer(
                [&G] {
                    TKaart& K = NieuweKaart("1110.00", "A", 1, 300000).Kaart;
                    K.Omschrijving = "Dorpsstraat 12";
                    K.VeldA = G.Periode;
                    K.TekstB = G.Objectnummer;
                    K.Bedrag[2] = 100;
                },
                BijVerzenden);
            if (G.Melding.empty()) {
                EXPECT_FALSE(IetsOver("bij 1110.00")) << Alles();
                EXPECT_TRUE(Lijst.MagDoorgaan) << Alles();
                continue;
            }
            VerwachtEen(G.Melding, 9, 0, "\\Aangifte\\1110.00");
            EXPECT_FALSE(Lijst.MagDoorgaan);
        }
}

// The other texts the message sends as numbers, each kept beyond what it takes as typing never leaves it (or, for a
// number of shares, typed to the 19 characters of its cell): a periodic gift's transaction number of 16 digits
// (its column takes 15), a WOZ object number of real estate of 20, a number of shares of 19 nines (more than 64
// bits hold), a house number of a card's address beyond what the message's number holds (its cell takes ten
// digits), and the filer's own of 3,000,000,000 from a file. The check names each at its rubric or page, in Dutch,
// in both modes, refusing sending; in sending mode no builder's English error is shown as it stands, and no check
// is said to be switched off.
TEST_F(VerzendcontroleBerichtTest, TextsTheMessageSendsAsNumbersBeyondWhatTheyTakeAreNamedAtTheirRubric) {
    struct Geval {
        std::function<void()> Invoer;
        std::string Melding;
        const char* Sleutel;
    };
    const Geval Gevallen[] = {
        {[] {
             TKaart& K = NieuweKaart("1470.00", "A", 3, 500).Kaart;
             K.Omschrijving = "Museum";
             K.VeldA = "002345678";
             K.TekstB = "1234567890123456";
         },
         "Aangever - Transactienummer bij 1470.00 heeft meer dan 15 cijfers (1234567890123456): vul opnieuw in",
         "\\Aangifte\\1470.00"},
        {[] {
             TKaart& K = NieuweKaart("3040.00", "A", 6, 200000).Kaart;
             K.Omschrijving = "Pand";
             K.TekstB = "12345678901234567890";
         },
         "Aangever - WOZ-objectnr. bij 3040.00 heeft meer dan 12 cijfers (12345678901234567890): vul opnieuw in",
         "\\Aangifte\\3040.00"},
        {[] {
             TAbRegel R{ABlijst[0][0]};
             R.ZetTekst(TAbRegel::Naam, "Jansen Holding BV");
             R.ZetTekst(TAbRegel::Aantal, "9999999999999999999");
         },
         "Aangever - Aantal aandelen bij 2010.00 heeft meer dan 18 cijfers (9999999999999999999): vul opnieuw in",
         "\\Aangifte\\2010.00"},
        {[] {
             TKaart& K = NieuweKaart("1110.00", "A", 1, 300000).Kaart;
             K.Omschrijving = "Dorpsstraat 12";
             K.VeldA = "0101-3112";
             K.TekstB = "034400012345";
             K.Bedrag[2] = 100;
             K.Huisnummer = "9999999999";
         },
         "Aangever - Huisnummer bij 1110.00 is groter dan een huisnummer in de aangifte kan zijn (9999999999): vul "
         "opnieuw in",
         "\\Aangifte\\1110.00"},
        {[] { Tekst(0, 10119) = "3000000000"; },
         "Aangever - Huisnummer is groter dan een huisnummer in de aangifte kan zijn (3000000000): vul opnieuw in",
         "\\Persoon\\Aangever"},
    };
    for (const Geval& G : Gevallen)
        for (bool BijVerzenden : {false, true}) {
            SCOPED_TRACE(G.Melding + " " + std::to_string(BijVerzenden));
            Voer(G.Invoer, BijVerzenden);
            VerwachtEen(G.Melding, 9, 0, G.Sleutel);
            EXPECT_FALSE(Lijst.MagDoorgaan);
            for (const char* Engels : {"is not a valid", "Range check error", "Integer overflow", "uitgeschakeld"})
                EXPECT_FALSE(IetsOver(Engels)) << Alles();
            ABlijst = {};
        }
}

// A minus kept on a card in a column that takes none, by the card box's own rule of the rubric (WOZ value, use
// percentage, box-3 value, debt, withholding tax, kilometres, the partner's wage tax): named once per person,
// rubric and column, at the rubric, blocking in review mode. A minus where the column takes one (a wage paid
// back) is no finding.
TEST_F(VerzendcontroleBerichtTest, AMinusInAColumnThatTakesNoneIsNamedAtItsRubric) {
    struct Geval {
        const char* Code;
        const char* Letter;
        int Kolom;
        std::string Melding;  // empty: no finding
        Int32 Persoon;
    };
    const Geval Gevallen[] = {
        {"1110.00", "A", 1, "Aangever - WOZ-waarde bij 1110.00 mag niet negatief zijn", 0},
        {"1110.00", "A", 2, "Aangever - Gb% bij 1110.00 mag niet negatief zijn", 0},
        {"3050.00", "A", 6, "Aangever - Waarde 1/1 bij 3050.00 mag niet negatief zijn", 0},
        {"3110.00", "A", 11, "Aangever - Schuld 31/12 bij 3110.00 mag niet negatief zijn", 0},
        {"4110.05", "A", 1, "Aangever - Bronbelasting bij 4110.05 mag niet negatief zijn", 0},
        {"1433.00", "A", 2, "Aangever - Km bij 1433.00 mag niet negatief zijn", 0},
        {"0110.00", "E", 2, "Echtgenoot - Loonhef. bij 0110.00 mag niet negatief zijn", 1},
        {"0110.00", "A", 3, "", 0},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(std::string(G.Code) + " " + G.Letter + " " + std::to_string(G.Kolom));
        Voer(
            [&G] {
                // Two cards of the rubric with the minus: one finding.
                for (int I = 0; I < 2; ++I) {
                    TKaart& K = NieuweKaart(G.Code, G.Letter, G.Kolom, -1000).Kaart;
                    K.Omschrijving = "Regel " + std::to_string(I);
                }
            },
            false);
        if (G.Melding.empty()) {
            EXPECT_FALSE(IetsOver("mag niet negatief zijn")) << Alles();
            continue;
        }
        VerwachtEen(G.Melding, 9, G.Persoon, std::string("\\Aangifte\\") + G.Code);
    }
}

// The filer's second home, a WOZ value of -300,000 kept from a file beside his own home: in sending mode the
// return may not be sent; at +300,000 it may.
TEST_F(VerzendcontroleBerichtTest, ANegativeWozValueStopsSending) {
    const auto Woning = [](Int32 Woz) {
        return [Woz] {
            TKaart& K = NieuweKaart("1110.00", "A", 1, Woz).Kaart;
            K.Omschrijving = "Dorpsstraat 12";
            K.VeldA = "0101-3112";
            K.TekstB = "034400012345";
            K.Bedrag[2] = 100;
        };
    };
    Voer(Woning(300000), true);
    EXPECT_FALSE(IetsOver("WOZ-waarde bij")) << Alles();
    const bool Mag = Lijst.MagDoorgaan;
    Voer(Woning(-300000), true);
    VerwachtEen("Aangever - WOZ-waarde bij 1110.00 mag niet negatief zijn", 9, 0, "\\Aangifte\\1110.00");
    EXPECT_FALSE(Lijst.MagDoorgaan);
    EXPECT_TRUE(Mag);
}

// A date or period on a card or of a person kept with a byte that is no digit (a control byte, a blank), or of
// digits that make no date, is named at its rubric or page without its control bytes, once per person, rubric and
// column; a typed one is not.
TEST_F(VerzendcontroleBerichtTest, DatesWithAByteThatIsNoDigitAreNamedAtTheirPage) {
    struct Geval {
        const char* Naam;
        std::function<void()> Invoer;
        std::string Melding;
        Int32 Persoon;
        std::string Sleutel;
    };
    const std::vector<Geval> Gevallen = {
        {"a birth date", [] { Tekst(1, 10027) = "2008\x1b" "1972"; },
         "Echtgenoot - Geboortedatum bevat een teken dat geen cijfer is (20081972): vul opnieuw in", 1,
         "\\Persoon\\Partner"},
        {"the divorce request", [] {
             AlgemeneCode(11030) = "j";
             Tekst(0, 10138) = "01 52020";
         },
         "Aangever - Datum verzoek echtscheiding bevat een teken dat geen cijfer is (01 52020): vul opnieuw in", 0,
         "\\Persoon\\Situatie"},
        {"a card's period", [] {
             TKaart& K = NieuweKaart("1110.00", "A", 1, 300000).Kaart;
             K.Omschrijving = "Dorpsstraat 12";
             K.VeldA = "0101-\x0e" "3112";
             K.Bedrag[2] = 100;
         },
         "Aangever - Periode bij 1110.00 bevat een teken dat geen cijfer is (0101-3112): vul opnieuw in", 0,
         "\\Aangifte\\1110.00"},
        // Digits that make no date: the divorce request's, a card's date of sale.
        {"a person's date that does not exist", [] {
             AlgemeneCode(11030) = "j";
             Tekst(0, 10138) = "31022020";
         },
         "Aangever - Datum verzoek echtscheiding is geen bestaande datum (31022020): vul opnieuw in", 0,
         "\\Persoon\\Situatie"},
        {"a card's date that does not exist", [] {
             TKaart& K = NieuweKaart("3040.00", "A", 6, 200000).Kaart;
             K.Omschrijving = "Kerkstraat 3";
             K.VeldA = "31022020";
         },
         "Aangever - Datum verkoop bij 3040.00 is geen bestaande datum (31022020): vul opnieuw in", 0,
         "\\Aangifte\\3040.00"},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        Voer(G.Invoer, false);
        VerwachtEen(G.Melding, 9, G.Persoon, G.Sleutel);
    }
    // The periods of residence count for a person in a foreign situation only, whose page shows them: the quiet
    // couple's, kept from an earlier choice, are no finding.
    Voer([] { Tekst(0, 10159) = "15\x01" "3-3112"; }, false);
    ASSERT_FALSE(IsBuitenlands[0]);
    EXPECT_FALSE(IetsOver("geen cijfer")) << Alles();
}

}  // namespace
