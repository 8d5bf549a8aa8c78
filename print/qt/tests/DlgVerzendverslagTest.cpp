// The report-settings dialog on the framework's test main form: the return's empty choices filled when it
// opens (the room choices of both persons from the saved keys), the partner column, the warning without a
// return form or report, the file format without the PDF device, and the two buttons that copy between the
// return and the office's defaults, with fake sending settings. Driven by clicks on its controls.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "framework/tests/TestHoofdForm.h"
#include "foundation/UsrData.h"
#include "platform/qt/Help.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Rapportageinstellingen.h"
#include "print/VitPdfWriter.h"
#include "print/qt/DlgVerzendverslag.h"
#include "print/qt/tests/ModaalHulp.h"
#include "returndata/AangifteTabellen.h"

namespace {

// The codes and report settings are globals shared by all tests. They are emptied before and after
// each one, so that a choice filled by one test doesn't count as already answered in the next.
void WisCodes() {
    for (auto& p : Persoonscodes) p.fill({});
    AlgemeneCodes.fill({});
    PartnerAanwezig = 0;
    RapportageInstellingen = {};
}

// Fixture that stands in for the sending subsystem: the hooks read and write the member
// verzending, and the counters show how often settings were stored and defaults filled in.
struct Rapportageinstellingen : HoofdFormTest {
    // The office's sending settings as the sending subsystem keeps them.
    bool leesbaar = true;
    // The four letters differ, so a value that lands in the wrong field is noticed. On opening,
    // "n" shows up as the return form, "s" as the report and "r" as the file format.
    TVerzendStandaarden verzending{0, 0, 0, "r", "n", "s", "j"};
    int verzendingGeschreven = 0;
    int standaardGevuld = 0;

    void SetUp() override {
        HoofdFormTest::SetUp();
        NieuweAfdrukEngine();
        WisCodes();
        TRapportageHooks h;
        // With leesbaar off, the hook reports failure and leaves the caller's settings untouched.
        h.LeesVerzendInstellingen = [this](TVerzendStandaarden& v) {
            if (leesbaar) v = verzending;
            return leesbaar;
        };
        h.SchrijfVerzendInstellingen = [this](const TVerzendStandaarden& v) {
            verzending = v;
            ++verzendingGeschreven;
        };
        // The main form's filling: the general codes from the sending settings, then the report part.
        h.ZetStandaardKeuzes = [this] {
            ++standaardGevuld;
            // Only an empty code is filled, so a choice already made in the return survives.
            // Replacing such a choice by its default requires the code to be emptied first.
            if (HoeBiljetPrint().empty()) HoeBiljetPrint() = verzending.HoeBiljetPrint;
            if (HoeSpecPrint().empty()) HoeSpecPrint() = verzending.HoeSpecPrint;
            if (HoeJaarstukkenprint().empty()) HoeJaarstukkenprint() = verzending.HoeJaarstukkenprint;
            if (VVbestandsformaat().empty()) VVbestandsformaat() = verzending.VVbestandsformaat;
            // German is a switch of its own in the sending settings but a letter in the return:
            // MetAanslagDE 1 gives "d", 0 gives "g".
            if (Aanslagberekening().empty()) Aanslagberekening() = verzending.MetAanslagDE ? "d" : "g";
            // Reads the main form's ini file, so this hook can only run after StartHoofdform.
            ZetStandaardRapportKeuzes(Hoofdform->Inibestand());
        };
        RegistreerRapportageHooks(std::move(h));
    }
    void TearDown() override {
        ++modaaltest::Ronde;
        // The hooks hold a pointer to this fixture, so they are taken away before it disappears.
        RegistreerRapportageHooks({});
        WisCodes();
        Gewijzigd = false;
        HoofdFormTest::TearDown();
        NieuweAfdrukEngine();
    }
    void Toon(std::function<void(Tdlgverzendverslag&)> Actie) {
        // Queue the step first, since the next call blocks until the dialog closes. The steps in
        // this file end with a click on bbTerug.
        modaaltest::Tijdens<Tdlgverzendverslag>(std::move(Actie));
        TVitDlgForm* d = nullptr;
        Hoofdform->DoeModaleDialoog(d, DlgKlasse<Tdlgverzendverslag>());
    }
    // Item counts from 0. It clicks the item's button instead of setting the value, so the
    // dialog's own handlers run, and the pending messages are handled before the caller checks the
    // result.
    static void Kies(TVitRadioGroup& G, int Item) {
        G.Knop(Item)->click();
        vq::processMessages();
    }
    // Reads the user's ini file from disk; a key that was never stored gives an empty string.
    AnsiString LeesRapportage(const char* Sleutel) {
        const rt::IniFile Ini(pad(lokaal()));
        return Ini.readString("RapportageInstellingen", Sleutel, "");
    }
};

TEST_F(Rapportageinstellingen, OpeningFillsTheEmptyChoicesAndTheRoomChoicesOfBothPersons) {
    SchrijfLokaal("[RapportageInstellingen]\r\nAfdrukSettingJaarruimte=j\r\nAfdrukSettingReserveringsruimte=d\r\n"
                  "MetSpecs=1\r\nWelkeVorm=2\r\n");
    PartnerAanwezig = 1;
    // Set before the dialog opens, so the filling finds this code occupied. The saved key says
    // "d", which reaches person 0 only, and person 1 keeps "n".
    PersoonsCode(1, 12103) = "n";  // the partner's own answer stays
    StartHoofdform();
    Toon([&](Tdlgverzendverslag& D) {
        EXPECT_EQ(D.windowTitle(), "Rapportageinstellingen");
        EXPECT_EQ(D.ergBiljet->SelectedCh(), "n");
        EXPECT_EQ(D.ergRapport->SelectedCh(), "s");
        EXPECT_EQ(D.ergBestandsformaat->SelectedCh(), "r");
        EXPECT_EQ(D.ERGPrintJR->SelectedCh(), "j");
        EXPECT_EQ(D.ergPRintJRE->SelectedCh(), "j");
        EXPECT_EQ(D.ERgPrintRR->SelectedCh(), "d");
        EXPECT_EQ(D.ergPrintrrE->SelectedCh(), "n");
        // The saved section has no key for this choice, so the "j" is a built-in default and not
        // something read from the file.
        EXPECT_EQ(D.ERgAfdrukzvw->SelectedCh(), "j");
        EXPECT_TRUE(D.CbxMetSpecs->isChecked());
        EXPECT_EQ(D.ErgTypeAfdruk->ItemIndex(), 2);
        // The casts give the list one common element type; without them pointers to different
        // widget classes can't share a braced list.
        for (QWidget* w : {static_cast<QWidget*>(D.LPartner), static_cast<QWidget*>(D.ergPRintJRE),
                           static_cast<QWidget*>(D.ERgAfdrukZvwE)})
            EXPECT_TRUE(w->isVisible());
        D.bbTerug->click();
    });
    // Opening runs the filling exactly once, and its results are in the codes themselves, not just
    // in the controls.
    EXPECT_EQ(standaardGevuld, 1);
    EXPECT_EQ(PersoonsCode(0, 12025), "j");
    EXPECT_EQ(PersoonsCode(1, 12025), "j");
    EXPECT_EQ(PersoonsCode(0, 12103), "d");
    EXPECT_EQ(PersoonsCode(1, 12103), "n");
}

TEST_F(Rapportageinstellingen, WithoutAPartnerThePartnerColumnIsHidden) {
    StartHoofdform();
    Toon([&](Tdlgverzendverslag& D) {
        // PartnerAanwezig is still 0 from WisCodes. The heading LAangever is hidden as well: with
        // one person there are no columns to tell apart.
        for (QWidget* w : {static_cast<QWidget*>(D.LAangever), static_cast<QWidget*>(D.LPartner),
                           static_cast<QWidget*>(D.ergPRintJRE), static_cast<QWidget*>(D.ergPrintrrE),
                           static_cast<QWidget*>(D.ergAfdrukInvestE), static_cast<QWidget*>(D.ERgAfdrukZvwE)})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(D.ERGPrintJR->isVisible());
        D.bbTerug->click();
    });
}

TEST_F(Rapportageinstellingen, NoReturnFormAndNoReportShowsTheWarning) {
    StartHoofdform();
    Toon([&](Tdlgverzendverslag& D) {
        EXPECT_FALSE(D.LGeenBiljet->isVisible());
        // The warning depends on both choices together. Form "g" with specifications shows it,
        // report "r" takes it away, the third report item brings it back, and form "e" removes it
        // again although the report choice hasn't changed.
        Kies(*D.ergBiljet, 2);   // geen
        Kies(*D.ergRapport, 0);  // Specificaties (verzonden)
        EXPECT_EQ(HoeBiljetPrint(), "g");
        EXPECT_TRUE(D.LGeenBiljet->isVisible());
        EXPECT_EQ(D.LGeenBiljet->Caption(), ">> Geen biljet of rapport  <<");
        Kies(*D.ergRapport, 1);  // Rapport
        EXPECT_EQ(HoeSpecPrint(), "r");
        EXPECT_FALSE(D.LGeenBiljet->isVisible());
        Kies(*D.ergRapport, 2);
        EXPECT_TRUE(D.LGeenBiljet->isVisible());
        Kies(*D.ergBiljet, 1);  // Engels
        EXPECT_FALSE(D.LGeenBiljet->isVisible());
        D.bbTerug->click();
    });
}

TEST_F(Rapportageinstellingen, TheFileFormatNeedsThePdfDevice) {
    StartHoofdform();
    Toon([&](Tdlgverzendverslag& D) {
        EXPECT_TRUE(D.ergBestandsformaat->isEnabled());
        EXPECT_FALSE(D.LnoPdf->isVisible());
        D.bbTerug->click();
    });
    // The first run shows the normal state. The device is switched off between the two runs, so
    // the second dialog finds it missing when it opens.
    VitPdfWriter().ZetPdfPrinterAanwezig(false);
    Toon([&](Tdlgverzendverslag& D) {
        EXPECT_FALSE(D.ergBestandsformaat->isEnabled());
        EXPECT_FALSE(D.LBestandsformaat->isEnabled());
        EXPECT_TRUE(D.LnoPdf->isVisible());
        EXPECT_EQ(D.LnoPdf->Caption(), "PDFcamp printer niet gevonden");
        D.bbTerug->click();
    });
}

TEST_F(Rapportageinstellingen, SavingAsDefaultsStoresGermanAsItsOwnSwitch) {
    StartHoofdform();
    // One answer is enough for the two messages expected below: the question takes it, and the
    // second is only a notice that the settings were stored.
    Antwoorden = {mrYes};
    Toon([&](Tdlgverzendverslag& D) {
        // The third item must end up as MetAanslagDE 1 with the two other assessment switches at
        // 0, as checked below.
        Kies(*D.ergAanslagBerekening, 2);  // Duits
        Kies(*D.ergBiljet, 1);             // Engels
        Kies(*D.ERGPrintJR, 1);
        D.CbxMetvoorblad->click();
        Kies(*D.ErgTypeAfdruk, 1);  // Model E
        D.btnInstellen->click();
        D.bbTerug->click();
    });
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(Meldingen[0].Tekst, "Wilt u de huidige instellingen opslaan en als standaardwaarden gebruiken?");
    EXPECT_EQ(Meldingen[1].Tekst, "De huidige instellingen zijn opgeslagen en worden als standaardwaarden gebruikt");
    EXPECT_EQ(verzendingGeschreven, 1);
    EXPECT_EQ(verzending.MetAanslagDE, 1);
    EXPECT_EQ(verzending.MetAanslag, 0);
    EXPECT_EQ(verzending.MetAanslagGB, 0);
    EXPECT_EQ(verzending.HoeBiljetPrint, "e");
    // The report part goes to the user's own ini file, apart from the sending settings that went
    // through the hook.
    EXPECT_EQ(LeesRapportage("MetVoorblad"), "1");
    EXPECT_EQ(LeesRapportage("WelkeVorm"), "1");
    EXPECT_EQ(LeesRapportage("AfdrukSettingJaarruimte"), "j");
    // This test never touches that choice, so saving stores the values filled in on opening too,
    // not just the ones that were clicked.
    EXPECT_EQ(LeesRapportage("afdrukkenverschilZVW"), "j");
}

TEST_F(Rapportageinstellingen, NoSendingSettingsSaveNothingAndNoSaysNothing) {
    StartHoofdform();
    // From here on the sending settings can't be read. The filling on opening still works, as that
    // hook uses the member directly.
    leesbaar = false;
    Antwoorden = {mrNo, mrYes};
    Toon([&](Tdlgverzendverslag& D) {
        D.btnInstellen->click();
        D.btnInstellen->click();
        D.bbTerug->click();
    });
    // Two clicks give two messages, so each asked its question and neither was followed by a
    // confirmation: not after No, and not after a Yes that couldn't be carried out.
    ASSERT_EQ(Meldingen.size(), 2u);
    EXPECT_EQ(verzendingGeschreven, 0);
    // When the sending settings fail, the report part isn't stored either, so the defaults are
    // never saved by halves.
    EXPECT_EQ(LeesRapportage("MetVoorblad"), "");
}

TEST_F(Rapportageinstellingen, ReplacingByTheDefaultsKeepsTheAddressAndFillsTheRoomChoices) {
    SchrijfLokaal("[RapportageInstellingen]\r\nAfdrukSettingJaarruimte=n\r\nAfdrukSettingReserveringsruimte=j\r\n");
    PartnerAanwezig = 1;
    StartHoofdform();
    Antwoorden = {mrYes};
    Toon([&](Tdlgverzendverslag& D) {
        Kies(*D.ErgAdresInHeader, 1);  // Ja
        Gewijzigd = false;
        // Moves the choices away from their defaults, so that each check after the replacement
        // sees a real change, such as the form going from "g" back to "n".
        Kies(*D.ergBiljet, 2);
        Kies(*D.ERGPrintJR, 1);
        Kies(*D.ergPRintJRE, 1);
        Kies(*D.ergPrintrrE, 2);
        // A click writes its code at once, without waiting for the dialog to close.
        EXPECT_EQ(PersoonsCode(1, 12103), "d");
        D.btnStandaardwaarden->click();
        vq::processMessages();
        // The address choice is the exception: it keeps the "j" chosen above.
        EXPECT_EQ(D.ErgAdresInHeader->SelectedCh(), "j");
        EXPECT_EQ(D.ergBiljet->SelectedCh(), "n");
        EXPECT_EQ(D.ERGPrintJR->SelectedCh(), "n");
        EXPECT_EQ(D.ergPRintJRE->SelectedCh(), "n");
        EXPECT_EQ(D.ERgPrintRR->SelectedCh(), "j");
        // On opening, a partner's existing answer stays, but replacing overrules it: code 12103 of
        // person 1 goes from "d" to the saved "j".
        EXPECT_EQ(D.ergPrintrrE->SelectedCh(), "j");
        D.bbTerug->click();
    });
    EXPECT_EQ(Meldingen.at(0).Tekst, "Wilt u de standaardwaarden gebruiken voor de huidige instellingen ?");
    EXPECT_EQ(AdresInHeader(), "j");
    // Once for the opening and once for the button, which uses the same filling.
    EXPECT_EQ(standaardGevuld, 2);
    EXPECT_TRUE(Gewijzigd);
    for (int p = 0; p <= 1; ++p) {
        EXPECT_EQ(PersoonsCode(p, 12025), "n") << p;
        EXPECT_EQ(PersoonsCode(p, 12103), "j") << p;
    }
}

TEST_F(Rapportageinstellingen, TheKeysChooseAndF1ShowsTheTopic) {
    StartHoofdform();
    std::vector<vq::HelpRequest> hulp;
    auto vorige = vq::setHelpViewer([&](const vq::HelpRequest& R) { hulp.push_back(R); });
    Toon([&](Tdlgverzendverslag& D) {
        // The key presses go to the focused widget, so the group gets the focus and the messages
        // are handled before the first key is sent.
        D.ergAanslagBerekening->setFocus();
        vq::processMessages();
        // The key character of an item chooses it: "D" for "Duits".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
        vq::processMessages();
        // The filling gave "g", because MetAanslagDE is 0 in this fixture, so the "d" can only
        // come from the key.
        EXPECT_EQ(Aanslagberekening(), "d");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        vq::processMessages();
        D.bbTerug->click();
    });
    // The viewer writes to the local list hulp and must be replaced before that list goes out of
    // scope.
    vq::setHelpViewer(vorige);
    HelpOnderwerp.clear();
    ASSERT_EQ(hulp.size(), 1u);
    EXPECT_EQ(hulp[0].topic, "Rapportageinstellingen");
}

}  // namespace
