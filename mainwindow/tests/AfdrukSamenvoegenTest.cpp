// The merge-print choice: run by class name after the print dialog, it carries the person chosen back to
// the main form, which then asks the letter templates for that person.
#include <QAbstractButton>
#include <QTimer>

#include "framework/VitRBgrp.h"
#include "mainwindow/AfdrukSamenvoegen.h"
#include "mainwindow/tests/HoofdActiesTest.h"

using AfdrukSamenvoegenTest = HoofdActiesTest;

namespace {

// Once the merge choice runs modally: clicks the item with that caption (none: leaves the choice) and then
// the button; records the dialog's caption.
void TijdensSamenvoegKeuze(const char* Item, const char* Knop, QString& Caption, int Pogingen = 400) {
    QTimer::singleShot(5, [=, &Caption] {
        auto* D = dynamic_cast<TfrmAfdrukSamenvoegen*>(QApplication::activeModalWidget());
        if (!D || !D->inModalRun()) {
            if (Pogingen > 0) TijdensSamenvoegKeuze(Item, Knop, Caption, Pogingen - 1);
            else if (auto* F = dynamic_cast<vq::Form*>(QApplication::activeModalWidget())) F->setModalResult(vq::mr::Cancel);
            return;
        }
        Caption = D->windowTitle();
        if (*Item)
            for (auto* B : D->rgAangOfEcht->findChildren<QAbstractButton*>())
                if (B->text().remove('&') == Item) B->click();
        D->findChild<QAbstractButton*>(Knop)->click();
    });
}

}  // namespace

TEST_F(AfdrukSamenvoegenTest, TheChoiceReachesTheCallerBeforeTheDialogIsGone) {
    TZelHoofdForm& H = Start();
    struct Geval {
        const char* Item;
        const char* Knop;
        int Resultaat;
        int Keuze;
    } Gevallen[] = {
        {"Partner", "bbOK", vq::mr::Ok, 1},
        {"Aangever", "bbOK", vq::mr::Ok, 0},
        {"", "bbOK", vq::mr::Ok, 0},  // the filer is preselected
        {"Partner", "bbAnnuleren", vq::mr::Cancel, -1},
    };
    for (const Geval& G : Gevallen) {
        TSamenvoegKeuze Keuze;
        QString Caption;
        TijdensSamenvoegKeuze(G.Item, G.Knop, Caption);
        EXPECT_EQ(DoeModaleDialoog(H, "TfrmAfdrukSamenvoegen", reinterpret_cast<std::intptr_t>(&Keuze)), G.Resultaat)
            << G.Item << " " << G.Knop;
        EXPECT_EQ(Keuze.rgAangOfEcht, G.Keuze) << G.Item << " " << G.Knop;
        EXPECT_EQ(Caption, "Afdruk samenvoegen");
    }
}

TEST_F(AfdrukSamenvoegenTest, PartnerAndOkOpenTheTemplatesFileDialog) {
    ZetDitJaar("IB2020");
    TZelHoofdForm& H = Start();
    NieuweAangifte(H, "Jansen");
    Neem("TfrmAfdruk");
    Antwoord["TfrmAfdruk"] = 5159767;
    ZelActieHooks().ToonRtfDocumenten = [](int, bool) {};
    struct Geval {
        const char* Knop;
        size_t Bestandsdialogen;
    } Gevallen[] = {{"bbAnnuleren", 0}, {"bbOK", 1}};
    for (const Geval& G : Gevallen) {
        Bestandsdialogen.clear();
        QString Caption;
        TijdensSamenvoegKeuze("Partner", G.Knop, Caption);
        H.Actie("axAfdrukken")->trigger();
        EXPECT_EQ(Caption, "Afdruk samenvoegen") << G.Knop;
        EXPECT_EQ(Bestandsdialogen.size(), G.Bestandsdialogen) << G.Knop;
        if (!Bestandsdialogen.empty()) {
            EXPECT_EQ(Bestandsdialogen.front().Extensie, "rtf");
        }
    }
}
