#include <gtest/gtest.h>

#include "foundation/Datums.h"
#include "foundation/Meldingen.h"
#include "print/AfdrukEngine.h"
#include "print/capture/AfdrukOpvang.h"
#include "returns/Aangiftebeheer.h"

namespace {

Toverzicht LijstRij(const char* Bestand, const char* Naam, const char* Bsn, uint8_t Toestand = 0, bool Uit = false) {
    Toverzicht R;
    R.Bestand = Bestand;
    R.Naam = Naam;
    R.FiscaalNummer = Bsn;
    R.Toestand = Toestand;
    R.Uitgeschakeld = Uit;
    return R;
}

// The capture's lines without their codes ("<L>", "[", "]") and trailing blanks.
std::vector<AnsiString> LijstZichtbaar(const TOpgevangenPagina& P) {
    std::vector<AnsiString> Uit;
    for (const AnsiString& R : P.Regels) {
        AnsiString T;
        for (std::size_t I = 0; I < R.size(); ++I) {
            if (R[I] == '<') I = R.find('>', I);
            else if (R[I] != '[' && R[I] != ']') T += R[I];
        }
        Uit.push_back(rt::trimRight(T));
    }
    return Uit;
}

AnsiString LijstVelden(const std::vector<std::pair<const char*, int>>& Velden) {
    AnsiString Uit = "    ";
    for (const auto& [Tekst, Breedte] : Velden) {
        AnsiString V(Tekst);
        V.resize(static_cast<std::size_t>(Breedte), ' ');
        Uit += V;
    }
    return rt::trimRight(Uit);
}

// Four rows in blocks of two: 20 lines a page less 4 + 4 margin lines less 10. A block of two rows
// (blank, heading, small blank, two rows) fills page 1 to 12 of its 16 lines; the next block does not fit.
TEST(Bestandslijst, GoldenTextWithHeadingsAtEveryBlock) {
    NieuweAfdrukEngine();
    TAangifteOverzicht O;
    O.Map = "/srv/aangiften";
    Toverzicht J = LijstRij("jansen", "J. Jansen", "012345672");
    J.Opmerking = "P. de Vries";
    J.PartnerNummer = "023456781";
    J.Verzonden = "15-03-2021";
    O.Lijst.Add(J);
    O.Lijst.Add(LijstRij("pieters", "K. Pieterszoon-Vermeulen", "B12345678", 0, true));
    O.Lijst.Add(LijstRij("vos", "A. Vos", "L0001", 1));
    O.Lijst.Add(LijstRij("zee", "B. Zee", "123"));
    const TLijstKolommen K{{"Bestand", "Naam", "BSN/sofi", "Partner", "BSN part.", "Verzonden", ""},
                           {10, 16, 12, 12, 10, 11, 14}};
    TOpvangOpties Opties;
    Opties.RegelsPerPagina = 20;
    const TAfdrukOpname Op = VangTaak([&] { BestandslijstTaak(O, K); }, Opties);
    ASSERT_EQ(Op.Paginas.size(), 2u);

    const AnsiString Datum = "    Datum: " + DatumMetScheiding(Vandaag(), '-');
    // The folder in a field of 77 - 9 characters, then "Blad: " and the page number in three.
    const AnsiString Map = "    /srv/aangiften" + AnsiString(68 - 14, ' ');
    const AnsiString Streep = "    " + AnsiString(77, '-');
    // The window's columns take 10 + 16 + 12 + 12 + 10 + 11 + 14 = 85 places, 8 more than the page. The
    // texts leave 2 of the file column empty ("pieters" and "Bestand" take 7, and a blank) and 1 of the
    // state column ("Uitgeschakeld", 13, the last column needs no blank after it): 82. The name column is
    // the one whose texts are cut ("K. Pieterszoon-Vermeulen" needs 25 of its 16): it gives the other 5,
    // so 8 + 11 + 12 + 12 + 10 + 11 + 13 = 77, and the name is cut to 10 with a blank before the number.
    const AnsiString Kop = "    Bestand Naam       BSN/sofi    Partner     BSN part. Verzonden";
    const std::vector<AnsiString> Pagina1{
        "", "", "", "", Datum, Map + "Blad:   1", Streep, "", Kop, "",
        LijstVelden({{"jansen", 8}, {"J. Jansen", 11}, {"0123 45 672", 12}, {"P. de Vries", 12}, {"023456781", 10},
                     {"15-03-2021", 11}}),
        // Cut to the columns; a number holding B stays as it is; a disabled row says so.
        LijstVelden({{"pieters", 8}, {"K. Pieters", 11}, {"B12345678", 12}, {"", 12}, {"", 10}, {"", 11},
                     {"Uitgeschakeld", 13}}),
    };
    const std::vector<AnsiString> Pagina2{
        "", "", "", "", Datum, Map + "Blad:   2", Streep, "", Kop, "",
        LijstVelden({{"vos", 8}, {"A. Vos", 11}, {"L0001", 12}, {"", 12}, {"", 10}, {"", 11}, {"In gebruik", 13}}),
        LijstVelden({{"zee", 8}, {"B. Zee", 11}, {"0000 00 123", 12}}),
    };
    EXPECT_EQ(LijstZichtbaar(Op.Paginas[0]), Pagina1);
    EXPECT_EQ(LijstZichtbaar(Op.Paginas[1]), Pagina2);
}

// Columns that fit the page (8 + 10 + 12 + 12 + 10 + 11 + 14 = 77) keep the window's widths, empty places
// and all; a name as long as its column (10) is cut to 9, so that a blank stays before the number.
TEST(Bestandslijst, ColumnsThatFitThePageKeepTheirWidths) {
    NieuweAfdrukEngine();
    TAangifteOverzicht O;
    O.Map = "/srv/aangiften";
    O.Lijst.Add(LijstRij("de", "A. Jansens", "012345672"));
    const TLijstKolommen K{{"Bestand", "Naam", "BSN/sofi", "Partner", "BSN part.", "Verzonden", ""},
                           {8, 10, 12, 12, 10, 11, 14}};
    const TAfdrukOpname Op = VangTaak([&] { BestandslijstTaak(O, K); });
    ASSERT_EQ(Op.Paginas.size(), 1u);
    const std::vector<AnsiString> Regels = LijstZichtbaar(Op.Paginas[0]);
    ASSERT_GE(Regels.size(), 11u);
    EXPECT_EQ(Regels[8], "    Bestand Naam      BSN/sofi    Partner     BSN part. Verzonden");
    EXPECT_EQ(Regels[10], LijstVelden({{"de", 8}, {"A. Jansen", 10}, {"0123 45 672", 12}}));
}

TEST(Bestandslijst, AnEmptyListPrintsTheHeaderOnly) {
    NieuweAfdrukEngine();
    TAangifteOverzicht O;
    O.Map = "/srv";
    const TAfdrukOpname Op = VangTaak([&] { BestandslijstTaak(O, TLijstKolommen{}); });
    for (const TOpgevangenPagina& P : Op.Paginas)
        for (const AnsiString& R : LijstZichtbaar(P)) EXPECT_EQ(R.find("Bestand"), AnsiString::npos);
}

// Without a printer the engine says so itself; the list does not fail further.
TEST(Bestandslijst, NoPrinterNoCrash) {
    NieuweAfdrukEngine();
    std::vector<AnsiString> Meldingen;
    ZetMeldingPresenter([&](const AnsiString& T, TMsgDlgType, TMsgDlgButtons, Int32) {
        Meldingen.push_back(T);
        return mrOk;
    });
    // No printer is registered in the tests: the job cannot open it.
    AfdrukEngine().Printer.reset();
    TAangifteOverzicht O;
    O.Lijst.Add(LijstRij("a", "A", "1"));
    DrukBestandslijst(O, TLijstKolommen{});
    ZetMeldingPresenter(nullptr);
    EXPECT_FALSE(Meldingen.empty());
}

}  // namespace
