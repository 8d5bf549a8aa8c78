/*
 * Checks the capture of print output as text. VangInhoud prints the content of its callback
 * itself, while VangTaak runs a callback that sets its own headers and calls VoerAfdrukUit. Both
 * return a TAfdrukOpname holding the finished pages and the lines left behind. ZichtbareCodes
 * supplies the readable tags in which the expected lines are written.
 */
#include "print/capture/AfdrukOpvang.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "print/tests/AfdrukTestHulp.h"

namespace {

using afdruktest::AfdrukTest;

class AfdrukOpvang : public AfdrukTest {};

// Every captured printout is held against its page: a line of 78 columns after the margin on a page of 77
// fails the test that printed it, a line of exactly 77 does not.
TEST_F(AfdrukOpvang, ALineWiderThanThePageFailsTheTest) {
    const AnsiString vol(77, 'x');
    TAfdrukOpname op;
    // The macro swallows the failure that the capture adds and fails itself unless there is
    // exactly one, with this text. The non-fatal form may use locals such as op.
    EXPECT_NONFATAL_FAILURE(op = VangInhoud([&] {
        SchrijfRegel(vol);
        SchrijfRegel(vol + "y");
        EindeBlok();
    }),
                            "regel van 78 kolommen op een blad van 77");
    ASSERT_EQ(op.Paginas.size(), 1u);
    EXPECT_EQ(op.Paginas[0].PaginaKolommen, 77);
    EXPECT_EQ(op.TeBreed, (std::vector<AnsiString>{"    <L>[" + vol + "y]"}));
}

TEST_F(AfdrukOpvang, PagesWithVisibleCodesAndTheLinesLeftBehind) {
    e->ValutaAfdruk = false;
    VoegKopRegelToe("Blad: ###");
    const TAfdrukOpname op = VangInhoud(
        [] {
            EXPECT_EQ(AfdrukPersoon, 1);
            // The 6 letters are filled with 24 blanks to 30 columns, and 1234567 becomes the 11
            // characters "  1.234.567".
            SchrijfLabelBedrag("Totaal", 31, 1234567);
            SchrijfRegel("\x18" "Vet");
            EindeBlok();
            EindePagina();
            SchrijfRegel("tweede");
            EindeBlok();
            // No EindeBlok follows, so this line must turn up in Achtergebleven and not on page 2.
            SchrijfRegel("blijft");
        },
        {.Persoon = 1, .RegelsPerPagina = 20});
    ASSERT_EQ(op.Paginas.size(), 2u);
    EXPECT_EQ(op.Paginas[0].Sleutel, "1");
    EXPECT_EQ(op.Paginas[0].Regels,
              (std::vector<AnsiString>{"", "", "", "", "<PK>    <L>[Blad:   1]<N>",
                                       "    <L>[Totaal" + AnsiString(24, ' ') + "]<R>[  1.234.567]",
                                       "    <L><B+>[<B+>Vet]"}));
    EXPECT_EQ(op.Paginas[1].Regels.back(), "    <L>[tweede]");
    EXPECT_EQ(op.Achtergebleven, (std::vector<AnsiString>{"    <L>[blijft]"}));
    // The engine's own devices and mode are back.
    EXPECT_EQ(e->Uitvoersoort, usPrinter);
    EXPECT_EQ(e->Printer.get(), printer);
    EXPECT_EQ(e->SchermBeeld, nullptr);
}

TEST_F(AfdrukOpvang, AJobThatSetsItsOwnHeader) {
    const TAfdrukOpname op = VangTaak([] {
        WisKoppen();
        VoegKopRegelToe("Eigen kop");
        VoerAfdrukUit([] {
            for (int i = 0; i < 30; ++i) SchrijfRegel("r");
            EindeBlok();
        });
    }, {.RegelsPerPagina = 20});
    // 20 lines a page, 16 usable (20 - OnderMarge 4): 4 top-margin lines, the header, 11 lines.
    ASSERT_EQ(op.Paginas.size(), 3u);
    EXPECT_EQ(op.Paginas[0].Regels[4], "<PK>    <L>[Eigen kop]<N>");
    EXPECT_EQ(op.Paginas[0].Regels.size(), 16u);
    // 30 lines at 11 a page leave 30 - 22 = 8 for the third, below 4 margin lines and the header.
    EXPECT_EQ(op.Paginas[2].Regels.size(), 5u + 8u);
    EXPECT_TRUE(op.Achtergebleven.empty());
}

TEST_F(AfdrukOpvang, VisibleCodes) {
    AnsiString alle;
    for (int c = 0; c < 32; ++c) alle += static_cast<char>(c);
    EXPECT_EQ(ZichtbareCodes(alle), "<#0><T><L><C><R><F><K2><#7><#8><#9><#10><#11><FF><#13>[]<A+><A-><#18><#19>"
                                    "<I+><I-><U+><U-><B+><B-><#26><#27><N><K1><SK><PK>");
    // The literal is split because \x0E directly followed by the letter a would be read as one
    // longer hex escape.
    EXPECT_EQ(AlleenTekst("\x02\x0E" "a b\x0F"), "a b");
}

}  // namespace
