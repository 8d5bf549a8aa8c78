// The PDF engine in the reader's conventions: pages from 1, named destinations, the flattened outline,
// drawing, and damaged files.
#include <QByteArray>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/pdfview/PdfDocument.h"
#include "platform/pdfview/tests/TestPdf.h"

namespace {

QByteArray PdfBytes(const std::string& S) { return QByteArray(S.data(), static_cast<qsizetype>(S.size())); }

}  // namespace

TEST(PdfDocumentTest, NamedDestinationsGivePagesFromOne) {
    TPdfDocument D;
    ASSERT_TRUE(D.Laad(PdfBytes(TestAlmanakPdf())));
    EXPECT_EQ(D.AantalPaginas(), 3);
    const std::pair<const char*, int> Gevallen[] = {{"d1", 1}, {"d2", 2}, {"d3", 3}, {"d4", 0}, {"", 0}};
    for (const auto& [Naam, Pagina] : Gevallen) EXPECT_EQ(D.BestemmingPagina(QString::fromLatin1(Naam)), Pagina) << Naam;
}

TEST(PdfDocumentTest, TheOutlineIsFlattenedInDocumentOrderWithLevels) {
    TPdfDocument D;
    ASSERT_TRUE(D.Laad(PdfBytes(TestAlmanakPdf())));
    const std::vector<TPdfOverzichtItem> O = D.Overzicht();
    ASSERT_EQ(O.size(), 4u);
    const struct {
        int Niveau;
        const char* Titel;
        int Pagina;
    } Verwacht[] = {{1, "Almanak", 1}, {2, "Hoofdstuk 1", 1}, {3, "Paragraaf 1.1", 2}, {2, "Hoofdstuk 2", 3}};
    for (std::size_t I = 0; I < O.size(); ++I) {
        EXPECT_EQ(O[I].Niveau, Verwacht[I].Niveau) << I;
        EXPECT_EQ(O[I].Titel, QString::fromLatin1(Verwacht[I].Titel)) << I;
        EXPECT_EQ(O[I].Pagina, Verwacht[I].Pagina) << I;
    }
}

TEST(PdfDocumentTest, APageIsDrawnAtTheResolutionAsked) {
    TPdfDocument D;
    ASSERT_TRUE(D.Laad(PdfBytes(TestAlmanakPdf())));
    // 300 by 400 points at 144 dpi: twice the points.
    const QImage B = D.TekenPagina(2, 144);
    EXPECT_EQ(B.size(), QSize(600, 800));
    EXPECT_TRUE(D.TekenPagina(0, 72).isNull());
    EXPECT_TRUE(D.TekenPagina(4, 72).isNull());
}

TEST(PdfDocumentTest, DamagedFilesOpenAsFarAsRepairedOrNotAtAll) {
    const std::string Goed = TestAlmanakPdf();
    // Every offset of the cross-reference table wrong: poppler rebuilds the table by scanning the objects.
    std::string Verschoven = Goed;
    for (std::size_t P = Verschoven.find(" 00000 n"); P != std::string::npos; P = Verschoven.find(" 00000 n", P + 1))
        Verschoven.replace(P - 10, 10, "0000000003");
    TPdfDocument D;
    EXPECT_TRUE(D.Laad(PdfBytes(Verschoven)));
    EXPECT_EQ(D.AantalPaginas(), 3);
    for (const std::string& Slecht : {std::string(), std::string("%PDF-"), std::string("\x13\x37 scrambled"),
                                      Goed.substr(0, 40)}) {
        TPdfDocument S;
        EXPECT_FALSE(S.Laad(PdfBytes(Slecht)));
        EXPECT_EQ(S.AantalPaginas(), 0);
        EXPECT_EQ(S.BestemmingPagina("d1"), 0);
        EXPECT_TRUE(S.Overzicht().empty());
    }
}

TEST(PdfDocumentTest, TheLinkOnPageOneLeadsToPageThreeAndSearchFindsTextOnItsPage) {
    TPdfDocument D;
    ASSERT_TRUE(D.Laad(PdfBytes(TestAlmanakPdf())));
    const std::vector<TPdfLink> L = D.Links(1);
    ASSERT_EQ(L.size(), 1u);
    EXPECT_EQ(L[0].Pagina, 3);
    // [30 280 250 340] on a 300 by 400 page, measured from the top.
    EXPECT_NEAR(L[0].Gebied.left(), 0.1, 1e-6);
    EXPECT_NEAR(L[0].Gebied.top(), 0.15, 1e-6);
    EXPECT_NEAR(L[0].Gebied.right(), 250.0 / 300, 1e-6);
    EXPECT_NEAR(L[0].Gebied.bottom(), 0.3, 1e-6);
    EXPECT_TRUE(D.Links(2).empty());
    EXPECT_EQ(D.Zoek(2, "BELASTING").size(), 1u);
    EXPECT_EQ(D.Zoek(2, "Pagina 3").size(), 0u);
    EXPECT_EQ(D.Zoek(3, "Pagina 3").size(), 1u);
    const QRectF R = D.Zoek(1, "Pagina").at(0);
    EXPECT_GT(R.left(), 0.1);
    EXPECT_LT(R.top(), 0.25);
}

// A crafted outline (100,000 items each nested in the one before, 14 MB; or 30,000 side by side) is
// walked up to the levels and items the reader shows: the old recursive walk overflowed the stack.
TEST(PdfDocumentTest, ACraftedOutlineIsReadUpToItsLimits) {
    const struct {
        int Diepte, Breedte;
        std::size_t Items;
        int DiepsteNiveau;
    } Gevallen[] = {
        {100000, 0, static_cast<std::size_t>(PdfMaxOverzichtNiveau), PdfMaxOverzichtNiveau},
        // The chain's first 32 levels, then the items beside it until the count is reached.
        {40, 30000, PdfMaxOverzichtItems, PdfMaxOverzichtNiveau},
        {5, 3, 8, 5},
    };
    for (const auto& G : Gevallen) {
        TPdfDocument D;
        ASSERT_TRUE(D.Laad(PdfBytes(TestPdfMetOverzicht(G.Diepte, G.Breedte)))) << G.Diepte << " " << G.Breedte;
        const std::vector<TPdfOverzichtItem> O = D.Overzicht();
        EXPECT_EQ(O.size(), G.Items) << G.Diepte << " " << G.Breedte;
        int Diepst = 0;
        for (const TPdfOverzichtItem& I : O) Diepst = std::max(Diepst, I.Niveau);
        EXPECT_EQ(Diepst, G.DiepsteNiveau) << G.Diepte << " " << G.Breedte;
        ASSERT_FALSE(O.empty());
        EXPECT_EQ(O.back().Pagina, 1);
        // Document order: the chain first, level by level, then the items beside it.
        if (G.Diepte > 0) { EXPECT_EQ(O[1].Titel, QStringLiteral("Niveau 2")); }
        if (G.Breedte > 0) {
            EXPECT_EQ(O[static_cast<std::size_t>(std::min(G.Diepte, PdfMaxOverzichtNiveau))].Titel,
                      QStringLiteral("Naast 1"));
        }
    }
}

// An outline of 50,000 items side by side: poppler would read them all at once (300,000 cost 5 s and
// 270 MB) before the reader's count applied, so the outline is not read at all and the reader knows why.
TEST(PdfDocumentTest, AnOutlineTooWideToReadIsLeftOut) {
    TPdfDocument D;
    ASSERT_TRUE(D.Laad(PdfBytes(TestPdfMetOverzicht(0, 50000))));
    EXPECT_TRUE(D.OverzichtTeGroot());
    EXPECT_TRUE(D.Overzicht().empty());
    EXPECT_EQ(D.AantalPaginas(), 1);
    // The almanac of the tests is read as before.
    ASSERT_TRUE(D.Laad(PdfBytes(TestAlmanakPdf())));
    EXPECT_FALSE(D.OverzichtTeGroot());
    EXPECT_EQ(D.Overzicht().size(), 4u);
}

// The links are counted however the file writes them: escaped in the name, in a compressed object
// stream; not in strings, comments or other streams; an object stream that cannot be read counts as
// many as it holds.
TEST(PdfDocumentTest, TheOutlinesLinksAreCountedWhereverTheyStand) {
    const QByteArray Objecten = "<< /Title (Een) /Next 7 0 R >> << /Title (Twee /Next) /N#65xt 8 0 R >>";
    const QByteArray Gepakt = qCompress(Objecten).mid(4);
    const auto Stroom = [](const QByteArray& Woorden, const QByteArray& Data) {
        return "5 0 obj\n<< " + Woorden + " /Length " + QByteArray::number(Data.size()) + " >>\nstream\n" + Data +
               "\nendstream\nendobj\n";
    };
    const struct {
        const char* Wat;
        QByteArray Pdf;
        std::size_t Aantal;
    } Gevallen[] = {
        {"gewoon en geschreven met #65", "1 0 obj << /Next 2 0 R /N#65xt 3 0 R /Nexter 4 0 R >> endobj", 2},
        {"niet in tekst of commentaar", "1 0 obj << /Title (a /Next b \\) (/Next)) % /Next\n>> endobj", 0},
        {"in een objectstroom", Stroom("/Type /ObjStm /N 2 /First 0 /Filter /FlateDecode", Gepakt), 2},
        {"niet in een andere stroom", Stroom("/Filter /FlateDecode", qCompress(QByteArray("/Next /Next")).mid(4)), 0},
        {"niet in een ongepakte andere stroom", Stroom("", "/Next /Next"), 0},
        {"een onleesbare objectstroom", Stroom("/Type /ObjStm /N 7 /Filter /LZWDecode", "xyz"), 7},
        {"een objectstroom zonder aantal", Stroom("/Type /ObjStm /Filter /LZWDecode", "xyz"), PdfMaxOverzichtSchakels + 1},
    };
    for (const auto& G : Gevallen) EXPECT_EQ(PdfOverzichtSchakels(G.Pdf), G.Aantal) << G.Wat;
}
