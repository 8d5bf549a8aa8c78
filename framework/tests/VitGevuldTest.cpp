// The filled indicator on a test form: its fixed size, the pictures of each mode as the image module holds
// them, one repaint per change, the page showing through, and the click that hands over the indicator.
#include "framework/VitGevuld.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>

#include <set>
#include <vector>

#include "framework/VitImages.h"
#include "framework/VitLabel.h"
#include "framework/tests/InvoerHulp.h"

namespace {

struct Gevuld : InvoerTest {
    void SetUp() override {
        InvoerTest::SetUp();
        MaakVitImages();
    }
    // An indicator at (20, 30) on the form's panel, which is painted in a colour of its own.
    FormPtr<TTestForm> Form;
    TVitGevuld* G = nullptr;
    void Maak(QColor PaneelKleur = QColor(30, 160, 220)) {
        Form = CreeerForm<TTestForm>([&](TTestForm& F) {
            ZetKleur(F.Paneel, PaneelKleur);
            G = F.Nieuw<TVitGevuld>();
            G->move(20, 30);
        });
        ToonActief(*Form);
    }
    static void ZetKleur(QWidget* W, QColor K) {
        QPalette P = W->palette();
        P.setColor(QPalette::Window, K);
        W->setPalette(P);
        W->setAutoFillBackground(true);
    }
    // What the panel shows where the indicator is.
    QImage Scherm() const {
        return Form->Paneel->grab(G->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The module's picture by name, as stored (fuchsia in it).
    static QImage Bron(const char* Naam) {
        return dmVitImages->imlBitmaps.image(TdmVitImages::BitmapIndex(Naam));
    }
    // A left click through the form's window at a point of the indicator: the window system's own hit test
    // picks the widget under it.
    void KlikOp(QPoint InIndicator, Qt::MouseButton Knop = Qt::LeftButton) {
        QTest::mouseClick(Form->windowHandle(), Knop, Qt::NoModifier, G->mapTo(Form.get(), InIndicator));
        vq::processMessages();
    }
    static QByteArray Bytes(const QImage& B) {
        return QByteArray(reinterpret_cast<const char*>(B.constBits()), B.sizeInBytes());
    }
};

// Counts the paint events a widget receives.
struct PaintTeller : QObject {
    int N = 0;
    bool eventFilter(QObject*, QEvent* E) override {
        N += E->type() == QEvent::Paint;
        return false;
    }
};

// ---- size

TEST_F(Gevuld, TheSizeStaysSixteenBySixteenWhateverAsksForAnother) {
    TVitGevuld* InLayout = nullptr;
    Form = CreeerForm<TTestForm>([&](TTestForm& F) {
        G = F.Nieuw<TVitGevuld>();
        G->setGeometry(5, 5, 40, 30);  // as a screen's data table row might ask
        auto* Rij = vq::create<QWidget>(&F, F.Paneel);
        Rij->setGeometry(0, 100, 300, 60);
        auto* L = new QHBoxLayout(Rij);
        InLayout = F.Nieuw<TVitGevuld>();
        L->addWidget(InLayout, 1);  // stretched by the layout if it could be
    });
    EXPECT_EQ(G->size(), QSize(16, 16));
    EXPECT_EQ(G->pos(), QPoint(5, 5));
    ToonActief(*Form);
    G->resize(50, 8);
    EXPECT_EQ(G->size(), QSize(16, 16));
    G->setGeometry(1, 2, 3, 4);
    EXPECT_EQ(G->geometry(), QRect(1, 2, 16, 16));
    EXPECT_EQ(InLayout->size(), QSize(16, 16));
    InLayout->parentWidget()->resize(600, 200);
    vq::processMessages();
    EXPECT_EQ(InLayout->size(), QSize(16, 16));
}

// ---- pictures

TEST_F(Gevuld, EachModePaintsItsFilledAndItsEmptyPictureFromTheImageModule) {
    Maak();
    EXPECT_EQ(G->Mode(), gmPaper);
    EXPECT_FALSE(G->Gevuld());
    const QRgb Paneel = QColor(30, 160, 220).rgb();
    struct Geval {
        TGevuldMode Mode;
        bool Gevuld;
        const char* Naam;
    } Gevallen[] = {{gmPaper, false, "EMPTY"},  {gmPaper, true, "FILLED"}, {gmLED, true, "LED_ON"},
                    {gmLED, false, "LED_OFF"},  {gmBall, false, "BALLRED"}, {gmBall, true, "BALLGREEN"},
                    {gmPaper, false, "EMPTY"}};  // back to the default mode
    for (const Geval& C : Gevallen) {
        if (G->Mode() != C.Mode) G->SetMode(C.Mode);
        G->SetGevuld(C.Gevuld);
        vq::processMessages();
        const QImage Bron = Gevuld::Bron(C.Naam);
        ASSERT_EQ(Bron.size(), QSize(16, 16)) << C.Naam;
        EXPECT_EQ(G->Plaatje(C.Gevuld).toImage().convertToFormat(QImage::Format_ARGB32),
                  dmVitImages->Bitmap(C.Naam).toImage().convertToFormat(QImage::Format_ARGB32))
            << C.Naam;
        // Every pixel: the picture's own, or the panel's colour where the picture leaves fuchsia out.
        const QImage S = Scherm();
        ASSERT_EQ(S.size(), QSize(16, 16));
        int Verschil = 0;
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) {
                const QRgb B = Bron.pixel(X, Y) & 0xFFFFFF;
                const QRgb Verwacht = B == VitImagesTransparant ? Paneel : (0xFF000000u | B);
                Verschil += S.pixel(X, Y) != Verwacht;
            }
        EXPECT_EQ(Verschil, 0) << C.Naam;
    }
}

TEST_F(Gevuld, TheSixNamedPicturesAreVisibleAndAllDiffer) {
    std::set<QByteArray> Gezien;
    for (const char* Naam : TdmVitImages::BitmapNamen) {
        const QImage B = Bron(Naam);
        int Zichtbaar = 0;
        for (int Y = 0; Y < 16; ++Y)
            for (int X = 0; X < 16; ++X) Zichtbaar += (B.pixel(X, Y) & 0xFFFFFF) != VitImagesTransparant;
        EXPECT_GT(Zichtbaar, 40) << Naam;
        EXPECT_LT(Zichtbaar, 256) << Naam;  // some of it is transparent
        EXPECT_TRUE(Gezien.insert(Bytes(B)).second) << Naam;
    }
    EXPECT_EQ(Gezien.size(), 6u);
    EXPECT_EQ(dmVitImages->imlBitmaps.count(), 6);
    // The mode table names them.
    const std::vector<std::pair<TGevuldMode, std::pair<std::string, std::string>>> Modes = {
        {gmPaper, {"FILLED", "EMPTY"}}, {gmLED, {"LED_ON", "LED_OFF"}}, {gmBall, {"BALLGREEN", "BALLRED"}}};
    for (const auto& [M, Namen] : Modes) {
        EXPECT_EQ(TVitGevuld::GevuldNaam(M), Namen.first);
        EXPECT_EQ(TVitGevuld::LeegNaam(M), Namen.second);
    }
    // A name the module does not hold has no picture.
    EXPECT_EQ(TdmVitImages::BitmapIndex("filled"), -1);
    EXPECT_TRUE(dmVitImages->Bitmap("LED").isNull());
}

// ---- repaint

TEST_F(Gevuld, SettingGevuldRepaintsOnceAndTheSameValueChangesNothing) {
    Maak();
    PaintTeller Teller;
    G->installEventFilter(&Teller);
    vq::processMessages();
    const QImage Leeg = Scherm();
    Teller.N = 0;

    G->SetGevuld(true);
    vq::processMessages();
    EXPECT_EQ(Teller.N, 1);
    const QImage Vol = Scherm();
    EXPECT_NE(Vol, Leeg);

    Teller.N = 0;
    G->SetGevuld(true);
    vq::processMessages();
    EXPECT_EQ(Teller.N, 0);
    EXPECT_EQ(Scherm(), Vol);

    // A change of mode shows the new mode's picture of the same state.
    G->SetMode(gmBall);
    vq::processMessages();
    EXPECT_TRUE(G->Gevuld());
    EXPECT_NE(Scherm(), Vol);
    G->SetGevuld(false);
    G->SetGevuld(true);  // back before it was painted: the picture is the filled one
    vq::processMessages();
    EXPECT_EQ(Scherm().pixel(7, 7), Bron("BALLGREEN").pixel(7, 7) | 0xFF000000u);
}

// ---- transparency

TEST_F(Gevuld, TheParentsColourShowsThroughTheTransparentPixels) {
    for (const QColor Kleur : {QColor(200, 40, 40), QColor(250, 250, 120)}) {
        Maak(Kleur);
        for (TGevuldMode M : {gmPaper, gmLED, gmBall}) {
            G->SetMode(M);
            for (bool V : {false, true}) {
                G->SetGevuld(V);
                vq::processMessages();
                // The corner pixel is left out of all six pictures.
                ASSERT_EQ(Bron(V ? TVitGevuld::GevuldNaam(M) : TVitGevuld::LeegNaam(M)).pixel(0, 0) & 0xFFFFFF,
                          VitImagesTransparant);
                const QImage S = Scherm();
                EXPECT_EQ(S.pixelColor(0, 0), Kleur) << M << V;
                EXPECT_EQ(S.pixelColor(15, 15), Kleur) << M << V;
            }
        }
        Form.reset();
    }
}

// ---- click

TEST_F(Gevuld, ALeftClickRaisesOnClickOnceWithTheIndicatorAsSender) {
    Maak();
    G->Hyperlink = "Aanslagen\\Verdeling box 1 \xEB";
    // A handler shared with the labels, as a screen has one: it tells the sender's kind and takes its link.
    std::vector<std::pair<std::string, AnsiString>> Gevolgd;
    std::vector<QWidget*> Afzenders;
    auto Volg = [&](QWidget& Afzender) {
        Afzenders.push_back(&Afzender);
        if (auto* L = dynamic_cast<TVitCustomLabel*>(&Afzender)) Gevolgd.emplace_back("label", L->Hyperlink);
        else if (auto* I = dynamic_cast<TVitGevuld*>(&Afzender)) Gevolgd.emplace_back("gevuld", I->Hyperlink);
    };
    G->OnClick = [&](TVitGevuld& S) { Volg(S); };

    KlikOp(QPoint(8, 8));
    ASSERT_EQ(Gevolgd.size(), 1u);
    EXPECT_EQ(Afzenders[0], G);
    EXPECT_EQ(Gevolgd[0].first, "gevuld");
    EXPECT_EQ(Gevolgd[0].second, "Aanslagen\\Verdeling box 1 \xEB");  // byte for byte, Windows-1252
    // The indicator itself changed nothing.
    EXPECT_FALSE(G->Gevuld());
    EXPECT_TRUE(G->Visible());

    // Other buttons, and a press that is released outside, raise nothing.
    KlikOp(QPoint(8, 8), Qt::RightButton);
    QTest::mousePress(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, G->mapTo(Form.get(), QPoint(8, 8)));
    QTest::mouseRelease(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, G->mapTo(Form.get(), QPoint(30, 8)));
    vq::processMessages();
    EXPECT_EQ(Gevolgd.size(), 1u);
    KlikOp(QPoint(0, 15));  // a corner the picture leaves transparent is still the indicator's
    ASSERT_EQ(Gevolgd.size(), 2u);
    EXPECT_EQ(Afzenders[1], G);

    // A label with the same handler is told apart by its kind.
    auto* L = Form->Nieuw<TNewLabel>();
    L->SetCaption("Lonen");
    L->Hyperlink = "0110.00";
    L->move(100, 30);
    L->show();
    L->OnClick = [&](TVitCustomLabel& S) { Volg(S); };
    vq::processMessages();
    QTest::mouseClick(Form->windowHandle(), Qt::LeftButton, Qt::NoModifier, L->mapTo(Form.get(), QPoint(3, 3)));
    vq::processMessages();
    ASSERT_EQ(Gevolgd.size(), 3u);
    EXPECT_EQ(Gevolgd[2].first, "label");
    EXPECT_EQ(Gevolgd[2].second, "0110.00");
}

TEST_F(Gevuld, AHiddenIndicatorRaisesNothing) {
    Maak();
    int Kliks = 0;
    G->OnClick = [&](TVitGevuld&) { ++Kliks; };
    G->SetVisible(false);
    EXPECT_FALSE(G->Visible());
    // A click where it stands goes to the panel behind it.
    KlikOp(QPoint(8, 8));
    EXPECT_EQ(Kliks, 0);
    // Shown again, the same click reaches it.
    G->SetVisible(true);
    vq::processMessages();
    KlikOp(QPoint(8, 8));
    EXPECT_EQ(Kliks, 1);
    // Visible is the indicator's own flag, also while its form is hidden.
    Form->hide();
    EXPECT_TRUE(G->Visible());
}

}  // namespace
