// The shared image lists: made once, their counts and sizes, and a picture of its own at every index the
// program uses.
#include "framework/VitImages.h"

#include <gtest/gtest.h>

#include <set>

#include "framework/VitComps.h"

namespace {

// Pixels that are not the left-out fuchsia.
int Zichtbaar(const QImage& B) {
    int N = 0;
    for (int Y = 0; Y < B.height(); ++Y)
        for (int X = 0; X < B.width(); ++X) N += (B.pixel(X, Y) & 0xFFFFFF) != 0xFF00FF;
    return N;
}

TEST(VitImages, TheModuleIsMadeOnceWithItsFourLists) {
    MaakVitImages();
    TdmVitImages* Eerste = dmVitImages;
    ASSERT_NE(Eerste, nullptr);
    MaakVitImages();
    EXPECT_EQ(dmVitImages, Eerste);
    struct Lijst {
        const vq::ImageList& L;
        int Aantal;
    } Lijsten[] = {{Eerste->imlWaarschuwingen, 11}, {Eerste->imlButtonGlyphs, 66}, {Eerste->imlKlantTypen, 5},
                   {Eerste->imlEkaStatussen, 13}};
    for (const Lijst& L : Lijsten) {
        EXPECT_EQ(L.L.count(), L.Aantal);
        EXPECT_EQ(L.L.width(), 16);
        EXPECT_EQ(L.L.height(), 16);
        EXPECT_TRUE(L.L.hasTransparentColor());
        EXPECT_EQ(L.L.transparentColor(), 0xFF00FFu);
        for (int I = 0; I < L.Aantal; ++I) EXPECT_EQ(L.L.image(I).size(), QSize(16, 16));
    }
    VrijgevenVitImages();
    EXPECT_EQ(dmVitImages, nullptr);
    MaakVitImages();
    EXPECT_NE(dmVitImages, nullptr);
}

TEST(VitImages, EveryWarningKindAndEveryGlyphKindHasAPictureOfItsOwn) {
    MaakVitImages();
    const vq::ImageList& W = dmVitImages->imlWaarschuwingen;
    EXPECT_EQ(Zichtbaar(W.image(0)), 0);  // kind 0: no status
    std::set<QByteArray> Gezien;
    for (int K = 1; K <= 10; ++K) {
        const QImage B = W.image(K);
        EXPECT_GT(Zichtbaar(B), 20) << K;
        EXPECT_TRUE(Gezien.insert(QByteArray(reinterpret_cast<const char*>(B.constBits()), B.sizeInBytes())).second) << K;
    }
    // The glyph kinds' indexes: each a visible picture, unlike the placeholder of the unused indexes.
    const vq::ImageList& G = dmVitImages->imlButtonGlyphs;
    const QImage Leeg = G.image(1);  // an index no kind uses
    std::set<Int32> Indexen;
    for (int S = gsNotSet; S <= gsAnders; ++S) {
        const Int32 I = GlyphIndex(static_cast<TVitGlyphSoort>(S));
        if (S == gsNotSet || S == gsAnders) {
            EXPECT_EQ(I, -1);
            continue;
        }
        ASSERT_GE(I, 0);
        ASSERT_LT(I, G.count());
        EXPECT_GT(Zichtbaar(G.image(I)), 20) << S;
        EXPECT_NE(G.image(I), Leeg) << S;
        Indexen.insert(I);
    }
    EXPECT_EQ(Indexen, (std::set<Int32>{0, 4, 7, 10, 11, 12, 14, 15, 16, 19, 22, 27, 29, 31, 34, 36, 37, 38, 45, 51,
                                        53, 54, 58, 61, 63}));
    // The client types and the service statuses differ from one another.
    for (const vq::ImageList* L : {&dmVitImages->imlKlantTypen, &dmVitImages->imlEkaStatussen})
        for (int I = 1; I < L->count(); ++I) EXPECT_NE(L->image(I), L->image(I - 1)) << I;
}

}  // namespace
