#include "returns/Aangiftebeheer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rt/Files.h"
#include "returns/tests/BeheerTestHulp.h"

namespace {

using beheertest::BeheerMap;
namespace fs = std::filesystem;

struct AangiftebeheerScan : BeheerMap {
    TAangifteOverzicht Lijst;
    void Scan(int Modus, uint32_t Soorten = SoortBit(SoortDitJaar)) {
        Lijst.Map = MapTekst();
        Lijst.Modus = Modus;
        Lijst.Soorten = Soorten;
        Lijst.MaakBestandsoverzicht();
        Lijst.Sorteer();
    }
    const Toverzicht& Rij(int I) { return Lijst.Lijst.GetdataList(I); }
};

TEST(AangiftebeheerSoorten, ThisProgramsTwoKinds) {
    EXPECT_EQ(SoortNaam(0), "ZelWin2020");
    EXPECT_EQ(SoortCode(0), "A20a");
    EXPECT_EQ(SoortSlotCode(0), "A20$");
    EXPECT_EQ(SoortNaam(9), "ZelWin2021");
    EXPECT_EQ(SoortCode(9), "A21a");
    EXPECT_EQ(SoortSlotCode(9), "A21$");
    EXPECT_TRUE(IsVorigJaarSoort(0));
    EXPECT_FALSE(IsVorigJaarSoort(9));
    EXPECT_EQ(SoortCode(5), "");
    EXPECT_EQ(SoortSlotCode(5), "");
}

TEST_F(AangiftebeheerScan, ListsWhatOpeningAccepts) {
    const std::vector<std::string> Kop{"J. Jansen", "12345672", "", "0", "", ""};
    for (const char* N : {"x.A21", "x.A21ab", "y.A21a", "Z.A21a", "w.a21a", ".h.A21a"}) Aangifte(N, Kop);
    fs::create_directories(Map / "k.A21a");
    Bestand("u.A21a", "abc");  // ends inside the first record header
    Scan(ModusBeheer);
    ASSERT_EQ(Lijst.Lijst.Count(), 3);
    EXPECT_EQ(Rij(0).Bestand, "u");
    EXPECT_EQ(Rij(0).Naam, FoutBijLezen);
    EXPECT_FALSE(Rij(0).Opmerking.empty());
    EXPECT_EQ(Rij(1).Bestand, "y");
    EXPECT_EQ(Rij(2).Bestand, "z");
    // The row keeps the name on disk: the return opens by its own name.
    EXPECT_EQ(Lijst.PadVan(Rij(2)), MapTekst() + "/Z.A21a");
    EXPECT_EQ(Lijst.Panelen[1], "  2 aangiften ZelWin2021");
    AnsiString Paneel0 = MapTekst() + "/";
    EXPECT_EQ(Lijst.Panelen[0], Paneel0);
    EXPECT_EQ(Lijst.Tellers[9], 2);
}

TEST_F(AangiftebeheerScan, LastYearsReturnsUnderAnyCase) {
    const std::vector<std::string> Kop{"A. de Boer", "1", "01022021", "0", "", ""};
    Aangifte("a.A20A", Kop);
    Aangifte("b.a20a", Kop);
    Aangifte("c.A21a", Kop);
    Scan(ModusConversie, SoortBit(SoortVorigJaar));
    ASSERT_EQ(Lijst.Lijst.Count(), 2);
    EXPECT_EQ(Rij(0).Bestand, "a");
    EXPECT_EQ(Rij(1).Bestand, "b");
    EXPECT_EQ(Rij(0).Soort, 0);
    EXPECT_EQ(Rij(0).Naam, "A. de Boer");
    EXPECT_EQ(Rij(1).Naam, "A. de Boer");
    // A previous-year return never shows a sent date.
    EXPECT_EQ(Rij(0).Verzonden, "");
    EXPECT_EQ(Lijst.PadVan(Rij(0)), MapTekst() + "/a.A20a");
    EXPECT_EQ(Lijst.Panelen[1], "  2 aangiften ZelWin2020");
}

TEST_F(AangiftebeheerScan, RowFieldsOfFilerAndPartner) {
    Aangifte("jansen.A21a", {"J. Jansen", "12345672", "15032021", "1", "P. de Vries", "23456781"});
    Aangifte("pieters.A21a", {"", "123", "31022021", "3", "K. Pieters", "9"});
    Scan(ModusBeheer);
    ASSERT_EQ(Lijst.Lijst.Count(), 2);
    const Toverzicht& J = Rij(0);
    EXPECT_EQ(J.Naam, "J. Jansen");
    EXPECT_EQ(J.SorteerNaam, "Jansen");
    EXPECT_EQ(J.FiscaalNummer, "012345672");
    EXPECT_EQ(J.Opmerking, "P. de Vries");
    EXPECT_EQ(J.PartnerNummer, "023456781");
    EXPECT_EQ(J.Verzonden, "15-03-2021");
    EXPECT_EQ(J.IsPartner, 0);
    const Toverzicht& P = Rij(1);
    EXPECT_EQ(P.Naam, "(Naam niet ingevuld)");
    EXPECT_EQ(P.FiscaalNummer, "000000123");
    // Partner state 3 is no partner; 31 February is no date.
    EXPECT_EQ(P.Opmerking, "");
    EXPECT_EQ(P.PartnerNummer, "");
    EXPECT_EQ(P.Verzonden, "");
}

TEST_F(AangiftebeheerScan, SeriesPrintGivesThePartnerARow) {
    Aangifte("jansen.A21a", {"J. Jansen", "12345672", "", "2", "P. de Vries", "23456781"});
    Scan(ModusSerieAfdruk);
    ASSERT_EQ(Lijst.Lijst.Count(), 2);
    EXPECT_EQ(Rij(0).Opmerking, "");
    EXPECT_EQ(Rij(0).PartnerNummer, "");
    EXPECT_EQ(Rij(1).Bestand, "jansen");
    EXPECT_EQ(Rij(1).Naam, "P. de Vries");
    EXPECT_EQ(Rij(1).SorteerNaam, "Vries");
    EXPECT_EQ(Rij(1).FiscaalNummer, "023456781");
    EXPECT_EQ(Rij(1).IsPartner, 1);
    EXPECT_EQ(Rij(1).Opmerking, "Echtgenoot");
}

TEST_F(AangiftebeheerScan, StatesByLockAndReadOnlyPerMode) {
    const std::vector<std::string> Kop{"J. Jansen", "1", "", "0", "", ""};
    Aangifte("open.A21a", Kop);
    Bestand("open.A21$");
    Aangifte("vast.A21a", Kop);
    Bestand("vast.A21$");
    Aangifte("lezen.A21a", Kop);
    Aangifte("vrij.A21a", Kop);
    ASSERT_TRUE(rt::files::setReadOnly(rt::cp1252::fromUtf8((Map / "vast.A21a").string()), true));
    ASSERT_TRUE(rt::files::setReadOnly(rt::cp1252::fromUtf8((Map / "lezen.A21a").string()), true));
    struct Geval {
        int Modus;
        bool SlotUit;
    } Gevallen[] = {{ModusBeheer, true}, {ModusConversie, false}, {ModusSerieAfdruk, false}};
    for (const Geval& G : Gevallen) {
        Scan(G.Modus);
        ASSERT_EQ(Lijst.Lijst.Count(), 4);
        // lezen, open, vast, vrij
        EXPECT_EQ(Rij(0).Toestand, ToestandAlleenLezen);
        EXPECT_FALSE(Rij(0).Uitgeschakeld);
        EXPECT_EQ(ToestandTekst(Rij(0)), "Alleen-lezen");
        EXPECT_EQ(Rij(1).Toestand, ToestandInGebruik);
        EXPECT_EQ(Rij(1).Uitgeschakeld, G.SlotUit) << G.Modus;
        // A lock wins over read-only.
        EXPECT_EQ(Rij(2).Toestand, ToestandInGebruik);
        EXPECT_EQ(ToestandTekst(Rij(2)), "In gebruik");
        EXPECT_EQ(Rij(3).Toestand, ToestandVrij);
        EXPECT_EQ(ToestandTekst(Rij(3)), "");
    }
}

TEST_F(AangiftebeheerScan, DamagedFilesGiveTheErrorRow) {
    // A first record claiming a gigabyte, an empty file, a text without its zero cut short.
    std::string Groot("\x01\x00\x00\x00\x00\x00\x00\x40", 8);
    Groot += "abc";
    Bestand("groot.A21a", Groot);
    Bestand("leeg.A21a", "");
    Aangifte("goed.A21a", {"A", "1", "", "0", "", ""});
    Bestand("kort.A21a", beheertest::KopBytes({"J. Jansen", "1"}, 0));
    Scan(ModusBeheer);
    ASSERT_EQ(Lijst.Lijst.Count(), 4);
    EXPECT_EQ(Rij(0).Bestand, "goed");
    for (int I = 1; I < 4; ++I) {
        EXPECT_EQ(Rij(I).Naam, FoutBijLezen) << Rij(I).Bestand;
        EXPECT_FALSE(Rij(I).Opmerking.empty());
    }
    EXPECT_EQ(Lijst.Panelen[1], "  1 aangiften ZelWin2021");
    EXPECT_TRUE(Meldingen.empty());
}

// Every return of the folder is listed, whatever its name holds, in the order a Dutch user reads names. A name
// the program cannot open (a letter outside Windows-1252, an accent written as a mark of its own) gives a row
// that says so, by the nearest form of its name, and that stays disabled: no file operation reaches it.
TEST_F(AangiftebeheerScan, EveryReturnIsListedInDutchOrderWhateverItsName) {
    Aangifte("Zwart.A21a", {"K. Zwart", "123456782", "", "0", "", ""});
    Aangifte("\xC3\x96zdemir.A21a", {"A. \xD6zdemir", "111222333", "", "0", "", ""});  // O diaeresis, composed
    Aangifte("Nowak.A21a", {"T. Nowak", "", "", "0", "", ""});
    Aangifte("Aalders.A21a", {"P. Aalders", "", "", "0", "", ""});
    Aangifte("Emma.A21a", {"E. \xC9vers", "", "", "0", "", ""});
    Aangifte("\xC5\x81ukasz Nowak.A21a", {"L. Nowak", "", "", "0", "", ""});  // L with stroke
    Aangifte("e\xCC\x81mile.A21a", {"\xC9. Dupont", "", "", "0", "", ""});       // e, separate acute accent
    Scan(ModusBeheer);
    auto Volgorde = [this] {
        std::vector<std::string> V;
        for (int I = 0; I < Lijst.Lijst.Count(); ++I) V.push_back(Rij(I).Bestand);
        return V;
    };
    // By file name: accents count as their base letter, case not; "\xC5\x81ukasz" as "lukasz".
    EXPECT_EQ(Volgorde(), (std::vector<std::string>{"aalders", "\xE9mile", "emma", "lukasz nowak", "nowak",
                                                    "\xD6zdemir", "zwart"}));
    EXPECT_EQ(Lijst.Panelen[1], "  5 aangiften ZelWin2021");
    for (int I : {1, 3}) {
        SCOPED_TRACE(Rij(I).Bestand);
        EXPECT_TRUE(Rij(I).OnbruikbareNaam);
        EXPECT_EQ(Rij(I).Naam, FoutBijLezen);
        EXPECT_EQ(Rij(I).Opmerking, "De bestandsnaam bevat tekens die het programma niet kan lezen.");
        EXPECT_TRUE(Rij(I).Uitgeschakeld);
        EXPECT_EQ(ToestandTekst(Rij(I)), "Uitgeschakeld");
        EXPECT_EQ(Rij(I).NaamOpSchijf, "");
    }
    EXPECT_EQ(Rij(1).SchijfnaamUtf8, "e\xCC\x81mile");
    EXPECT_EQ(Rij(3).SchijfnaamUtf8, "\xC5\x81ukasz Nowak");
    EXPECT_EQ(Rij(5).Naam, "A. \xD6zdemir");
    EXPECT_EQ(Lijst.PadVan(Rij(5)), MapTekst() + "/\xD6zdemir.A21a");
    // Disabling and enabling all rows leaves them disabled; no selection and no list of names holds them.
    Lijst.Uitschakelen(0, 6);
    Lijst.Uitschakelen(0, 6);
    for (int I = 0; I < 7; ++I) EXPECT_EQ(Rij(I).Uitgeschakeld, I == 1 || I == 3) << I;
    const std::vector<AnsiString> Namen{"Aalders", "Emma", "Nowak", "\xD6zdemir", "Zwart"};
    EXPECT_EQ(Lijst.GeselecteerdeNamen(0, 6, true), Namen);
    std::vector<AnsiString> Alle = Lijst.AlleNamen();
    EXPECT_EQ(Alle, Namen);
    // By surname ("Achteraan"), after the sort by file name: the two unread rows have none and come first, in
    // the order of their file names; then AALDERS, EVERS, NOWAK, OZDEMIR, ZWART.
    Lijst.Sleutel = 4;
    Lijst.Sorteer();
    EXPECT_EQ(Volgorde(), (std::vector<std::string>{"\xE9mile", "lukasz nowak", "aalders", "emma", "nowak",
                                                    "\xD6zdemir", "zwart"}));
}

TEST_F(AangiftebeheerScan, EmptyOrMissingFolder) {
    Scan(ModusBeheer);
    EXPECT_EQ(Lijst.Lijst.Count(), 0);
    EXPECT_EQ(Lijst.Panelen[1], "");
    Map = Map / "weg";
    Scan(ModusBeheer);
    EXPECT_EQ(Lijst.Lijst.Count(), 0);
    // A setting naming a file lists nothing.
    Bestand("../bestand.txt");
    Map = Map.parent_path() / "bestand.txt";
    Scan(ModusBeheer);
    EXPECT_EQ(Lijst.Lijst.Count(), 0);
}

// ---- sort

Toverzicht SorteerRij(const char* Bestand, const char* Naam, const char* Achternaam, const char* Bsn,
                      const char* Opmerking, const char* Partner, const char* Verzonden, uint8_t Toestand,
                      bool Uit, uint8_t Soort = 9) {
    Toverzicht R;
    R.Bestand = Bestand;
    R.Naam = Naam;
    R.SorteerNaam = Achternaam;
    R.FiscaalNummer = Bsn;
    R.Opmerking = Opmerking;
    R.PartnerNummer = Partner;
    R.Verzonden = Verzonden;
    R.Toestand = Toestand;
    R.Uitgeschakeld = Uit;
    R.Soort = Soort;
    return R;
}

std::string SorteerVolgorde(const TDataList& L) {
    std::string S;
    for (int I = 0; I < L.Count(); ++I) S += L.GetdataList(I).Bestand;
    return S;
}

TEST(AangiftebeheerSorteer, EveryKeyInBothDirections) {
    struct Geval {
        int Sleutel;
        const char* Oplopend;
    } Gevallen[] = {
        // In upper case "A" < "A. AA" < "A. YPMA" < "B. ZEE"; by surname AA < YPMA < ZEE < ZZ. Key 8 by day
        // number: empty (0) < 15-01 < 01-02 < 02-02. Key 9 ascending: disabled, read-only, in use, free.
        {1, "abcd"}, {2, "dcba"}, {3, "dcba"}, {4, "cbad"}, {5, "dcba"},
        {6, "bacd"}, {7, "acbd"}, {8, "dbac"}, {9, "cdba"},
    };
    for (const Geval& G : Gevallen) {
        TDataList L;
        L.Add(SorteerRij("a", "b. zee", "zee", "3", "y", "1", "01-02-2021", 0, false, 3));
        L.Add(SorteerRij("b", "A. Ypma", "Ypma", "2", "x", "3", "15-01-2021", 1, false, 2));
        L.Add(SorteerRij("c", "a. Aa", "Aa", "1", "z", "2", "02-02-2021", 0, true, 1));
        L.Add(SorteerRij("d", "a", "zz", "0", "zz", "4", "", 2, false, 0));
        SorteerRijen(L, G.Sleutel, 0, 0);
        EXPECT_EQ(SorteerVolgorde(L), G.Oplopend) << G.Sleutel;
        SorteerRijen(L, G.Sleutel, 1, 0);
        std::string Aflopend(G.Oplopend);
        std::reverse(Aflopend.begin(), Aflopend.end());
        EXPECT_EQ(SorteerVolgorde(L), Aflopend) << G.Sleutel;
    }
}

TEST(AangiftebeheerSorteer, TiesByThePreviousKeyInTheNewDirection) {
    TAangifteOverzicht O;
    O.Lijst.Add(SorteerRij("c", "B", "", "", "", "", "", 0, false));
    O.Lijst.Add(SorteerRij("a", "A", "", "", "", "", "", 0, false));
    O.Lijst.Add(SorteerRij("b", "B", "", "", "", "", "", 0, false));
    O.Lijst.Add(SorteerRij("d", "A", "", "", "", "", "", 0, false));
    O.Sorteer();
    EXPECT_EQ(SorteerVolgorde(O.Lijst), "abcd");
    EXPECT_EQ(O.VorigeSleutel, 1);
    O.Sleutel = 3;
    O.Richting = 1;
    O.Sorteer();
    EXPECT_EQ(SorteerVolgorde(O.Lijst), "cbda");
    // Bestand again, then Naam ascending: equal names by file name, ascending.
    O.Sleutel = 1;
    O.Richting = 0;
    O.Sorteer();
    O.Sleutel = 3;
    O.Sorteer();
    EXPECT_EQ(SorteerVolgorde(O.Lijst), "adbc");
}

TEST(AangiftebeheerSorteer, BadIndexRaises) {
    TDataList L;
    L.Add(SorteerRij("a", "", "", "", "", "", "", 0, false));
    for (int I : {-1, 1}) {
        try {
            L.GetdataList(I);
            FAIL() << I;
        } catch (const std::exception& E) {
            EXPECT_EQ(std::string(E.what()), "GetdataList: index onjuist (" + std::to_string(I) + ")");
        }
    }
}

}  // namespace
