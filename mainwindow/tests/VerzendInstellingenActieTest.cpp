// The menu item of the sending settings opens their dialog; what it stores reaches a new return's choices
// and the program's send-report folder is read again afterwards.
#include <QPointer>
#include <QTimer>

#include "foundation/VitSHFolder.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/tests/HoofdActiesTest.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "sending/qt/Verzenddialogen.h"

using VerzendInstellingenActieTest = HoofdActiesTest;

namespace {

// Once the settings dialog runs modally: Actie on it, then OK; records its caption.
void TijdensVerzendInstellingen(std::function<void(TdlgVerzendInstellingen&)> Actie, QString& Caption,
                                int Pogingen = 400) {
    QTimer::singleShot(5, [Actie = std::move(Actie), &Caption, Pogingen]() mutable {
        auto* D = dynamic_cast<TdlgVerzendInstellingen*>(QApplication::activeModalWidget());
        if (!D || !D->inModalRun()) {
            if (Pogingen > 0) TijdensVerzendInstellingen(std::move(Actie), Caption, Pogingen - 1);
            else if (auto* F = dynamic_cast<vq::Form*>(QApplication::activeModalWidget())) F->setModalResult(vq::mr::Cancel);
            return;
        }
        vq::processMessages();
        Caption = D->windowTitle();
        Actie(*D);
        D->bbOK->click();
    });
}

}  // namespace

TEST_F(VerzendInstellingenActieTest, TheMenuItemOpensTheDialogAndANewReturnTakesWhatItStored) {
    TZelHoofdForm& H = Start();
    Dir_Verzendverslag = "oud";
    QString Caption;
    TijdensVerzendInstellingen(
        [](TdlgVerzendInstellingen& D) {
            D.ergBestandsformaat->Knop(0)->click();  // PDF
            vq::processMessages();
        },
        Caption);
    Meldingen.clear();
    H.Actie("axVerzendInstellingen")->setEnabled(true);
    H.Actie("axVerzendInstellingen")->trigger();
    EXPECT_EQ(Caption, "Instellingen voor verzenden");
    EXPECT_TRUE(Meldingen.empty());
    EXPECT_EQ(H.LeesInstelling("VerzendInstellingen", "VVbestandsformaat", ""), "p");
    // The program's send-report folder is read again.
    EXPECT_EQ(Dir_Verzendverslag, GetVerzendVerslagDir());
    // A return's empty choices take the stored format.
    AlgemeneCode(11020).clear();
    H.ZetStandaardKeuzes();
    EXPECT_EQ(AlgemeneCode(11020), "p");
}
