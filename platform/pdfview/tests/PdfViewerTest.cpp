// The view on real widgets: a destination opens its page, a click on a link moves the page, the zoom
// draws the page larger, and marks stay on their page.
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/pdfview/PdfViewer.h"
#include "platform/pdfview/tests/TestPdf.h"

namespace {

struct PdfViewerTest : ::testing::Test {
    TPdfDocument doc;
    TPdfViewer v;
    std::vector<int> paginas;

    void SetUp() override {
        const std::string S = TestAlmanakPdf();
        ASSERT_TRUE(doc.Laad(QByteArray(S.data(), static_cast<qsizetype>(S.size()))));
        v.resize(500, 500);
        v.OnPaginaGewijzigd = [this] { paginas.push_back(v.HuidigePagina()); };
        v.ZetDocument(&doc);
        v.show();
    }
};

}  // namespace

TEST_F(PdfViewerTest, ADestinationOpensItsPageAndAnUnknownOneStays) {
    EXPECT_EQ(v.HuidigePagina(), 1);
    EXPECT_TRUE(v.GaNaarBestemming("d2"));
    EXPECT_EQ(v.HuidigePagina(), 2);
    EXPECT_FALSE(v.GaNaarBestemming("onbekend"));
    EXPECT_FALSE(v.ZetPagina(4));
    EXPECT_EQ(v.HuidigePagina(), 2);
    EXPECT_EQ(paginas, (std::vector<int>{2}));
}

TEST_F(PdfViewerTest, AClickOnTheLinkGoesToItsPageAndElsewhereNothingHappens) {
    const QSize Maat = v.Beeld()->size();
    // At 100 a page of 300 by 400 points is 400 by 533 pixels.
    EXPECT_EQ(Maat, QSize(400, 533));
    QTest::mouseClick(v.Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() / 2, Maat.height() * 9 / 10));
    EXPECT_EQ(v.HuidigePagina(), 1);
    QTest::mouseClick(v.Beeld(), Qt::LeftButton, {}, QPoint(Maat.width() / 2, Maat.height() / 5));
    EXPECT_EQ(v.HuidigePagina(), 3);
}

TEST_F(PdfViewerTest, TheZoomDrawsThePageAtItsScaleAndMarksGoWithThePage) {
    v.ZetZoom(200);
    EXPECT_EQ(v.Beeld()->size(), QSize(800, 1067));
    v.ZetMarkeringen(doc.Zoek(1, "Pagina"));
    EXPECT_EQ(v.Markeringen().size(), 1u);
    v.ZetPagina(2);
    EXPECT_TRUE(v.Markeringen().empty());
}
