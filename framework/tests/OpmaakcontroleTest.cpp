// The layout check itself: a window laid out badly on purpose is rejected for each of its faults, and a
// sound one passes, also at its minimum size.
#include "framework/tests/Opmaakcontrole.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/qt/Application.h"

namespace {

bool BevatFout(const std::vector<std::string>& Fouten, const std::string& Deel) {
    return std::any_of(Fouten.begin(), Fouten.end(), [&](const std::string& F) { return F.find(Deel) != std::string::npos; });
}

template <class T>
T* Maak(QWidget* Ouder, const char* Naam, const char* Tekst, QRect Plaats) {
    auto* W = new T(Ouder);
    W->setObjectName(QString::fromLatin1(Naam));
    if constexpr (requires { W->setText(QString()); }) W->setText(QString::fromLatin1(Tekst));
    W->setGeometry(Plaats);
    return W;
}

// A window with a radio button beyond its panel, two overlapping check boxes, a cut label and a cut button;
// beside them controls laid out well, which the check leaves alone.
std::unique_ptr<QWidget> KapotVenster() {
    auto V = std::make_unique<QWidget>();
    V->setObjectName("Kapot");
    V->resize(400, 300);
    auto* Paneel = Maak<QWidget>(V.get(), "Paneel", "", QRect(10, 10, 160, 100));
    Maak<QRadioButton>(Paneel, "rbGoed", "Geen", QRect(0, 0, 150, 24));
    Maak<QRadioButton>(Paneel, "rbDonker", "Donker", QRect(170, 30, 100, 24));
    Maak<QCheckBox>(V.get(), "cbEen", "Eerste keuze", QRect(10, 120, 150, 24));
    Maak<QCheckBox>(V.get(), "cbTwee", "Tweede keuze", QRect(100, 130, 150, 24));
    Maak<QLabel>(V.get(), "LKort", "Huidige pagina:", QRect(10, 160, 40, 20));
    Maak<QPushButton>(V.get(), "btnKort", "&Afdrukken", QRect(10, 190, 30, 26));
    Maak<QPushButton>(V.get(), "btnGoed", "&Sluiten", QRect(300, 260, 90, 26));
    // Hidden controls are no fault.
    Maak<QLabel>(V.get(), "LVerborgen", "Verborgen", QRect(380, 280, 10, 10))->hide();
    return V;
}

TEST(Opmaakcontrole, ABrokenWindowIsRejectedForEachFault) {
    auto V = KapotVenster();
    V->show();
    const auto Fouten = Opmaakfouten(*V);
    for (const auto& F : Fouten) SCOPED_TRACE(F);
    EXPECT_TRUE(BevatFout(Fouten, "Paneel/rbDonker (170,30 100x24) ligt buiten Paneel"));
    EXPECT_TRUE(BevatFout(Fouten, "cbEen (10,120 150x24) overlapt cbTwee"));
    EXPECT_TRUE(BevatFout(Fouten, "LKort is 40 breed"));
    EXPECT_TRUE(BevatFout(Fouten, "btnKort is 30 breed"));
    EXPECT_EQ(Fouten.size(), 4u);
    EXPECT_FALSE(BevatFout(Fouten, "btnGoed"));
    EXPECT_FALSE(BevatFout(Fouten, "rbGoed"));
    EXPECT_FALSE(BevatFout(Fouten, "LVerborgen"));
}

TEST(Opmaakcontrole, AnOverlapOnTheExceptionListPassesInItsWindowOnly) {
    auto V = KapotVenster();
    V->show();
    const TOpmaakUitzondering Uitzondering[] = {{"Kapot", "cbTwee", "cbEen", "voor de test"}};
    EXPECT_FALSE(BevatFout(Opmaakfouten(*V, Uitzondering), "overlapt"));
    const TOpmaakUitzondering Elders[] = {{"Ander", "cbTwee", "cbEen", "voor de test"}};
    EXPECT_TRUE(BevatFout(Opmaakfouten(*V, Elders), "overlapt"));
}

// A control that fits at the default size but not at the minimum size is found there.
TEST(Opmaakcontrole, TheMinimumSizeIsCheckedToo) {
    QWidget V;
    V.setObjectName("Klein");
    V.resize(300, 200);
    V.setMinimumSize(200, 150);
    Maak<QPushButton>(&V, "btnRechts", "OK", QRect(220, 160, 70, 26));
    V.show();
    EXPECT_TRUE(Opmaakfouten(V).empty());
    const auto Fouten = OpmaakfoutenBeideMaten(V);
    ASSERT_EQ(Fouten.size(), 1u);
    EXPECT_EQ(Fouten[0], "[minimum 200x150] btnRechts (220,160 70x26) ligt buiten het venster (0,0 200x150)");
    EXPECT_EQ(V.size(), QSize(300, 200));
}

}  // namespace
