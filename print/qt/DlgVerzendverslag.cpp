/*
 * Builds the dialog and ties its controls directly to the variables that hold the report choices,
 * so there is no separate load or save step here. The constructor creates and places the controls,
 * EersteKeerTonen fills the choices, RegistreerControls links each group or tick box to its
 * variable, and ToonToestand derives visibility from those same variables. The two default buttons
 * copy choices to or from the settings file through MetInstellingen, which borrows the shared
 * settings object and gives it back. Input still being edited has to pass InvoerAkkoord before a
 * copy is made or the dialog is closed.
 */
#include "print/qt/DlgVerzendverslag.h"

#include <algorithm>

#include <QPushButton>
#include <exception>
#include <initializer_list>

#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Rapportageinstellingen.h"
#include "print/VitPdfWriter.h"
#include "returndata/AangifteTabellen.h"

namespace {

// The settings object the office's defaults are kept in (the main form's).
template <class F>
void MetInstellingen(F f) {
    // The reference obtained here must be handed back exactly once, on the normal path and on the
    // failing one. Without a settings object f is not run at all, so a caller that needs to know
    // whether anything happened has to record it inside f, as GebruikAlsStandaard does.
    KorvalinIniRef ini = GeefKorvalinINI();
    try {
        if (ini) f(*ini);
    } catch (...) {
        // Gives the object back before the exception travels on; the bare throw keeps the original
        // exception, so the button handlers can still show its text.
        VrijgevenKorvalinINI(ini);
        throw;
    }
    VrijgevenKorvalinINI(ini);
}

}  // namespace

// Places everything by hand. The left column has fixed positions, while the two person columns and
// the dialog's width follow from the measured groups, so a group must have its items before it is
// measured. The order of the items in a group matters as well, because RegistreerControls links
// the group to a stored choice.
Tdlgverzendverslag::Tdlgverzendverslag(QWidget* Parent) : TVitDlgForm(Parent) {
    setWindowTitle(vq::qs("Rapportageinstellingen"));
    const auto kop = [this](const char* Tekst, int X, int Y) {
        TNewLabel* l = vq::create<TNewLabel>(this, this);
        l->SetCaption(Tekst);
        l->move(X, Y);
        return l;
    };
    const auto groep = [this](const char* Naam, std::initializer_list<const char*> Items, int X, int Y) {
        TVitRadioGroup* g = vq::create<TVitRadioGroup>(this, this);
        g->setObjectName(QString::fromLatin1(Naam));
        g->SetItems(std::vector<AnsiString>(Items.begin(), Items.end()));
        g->move(X, Y);
        return g;
    };
    const auto vink = [this](const char* Naam, const char* Tekst, int X, int Y) {
        TVitCheckBox* c = vq::create<TVitCheckBox>(this, this);
        c->setObjectName(QString::fromLatin1(Naam));
        c->setText(vq::qs(Tekst));
        c->setGeometry(X, Y, 240, 20);
        return c;
    };

    // The send report's parts and file.
    kop("Aangiftebiljet  ", 12, 10);
    ergBiljet = groep("ergBiljet", {"Nederlands", "Engels ", "geen"}, 12, 28);
    kop("Specificaties", 12, 60);
    ergRapport = groep("ergRapport", {"Specificaties (verzonden)", "Rapport", "geen"}, 12, 78);
    kop("Jaarstukken", 12, 110);
    ergJaarstukken =
        groep("ergJaarstukken", {"Jaarstuk (verzendbestandl)", "Fiscaal+Comm", "Comm.rapport", "geen"}, 12, 128);
    kop("Aanslagberekening", 12, 160);
    ergAanslagBerekening = groep("ergAanslagBerekening", {"Nederlands", "Engels ", "Duits", "geen"}, 12, 178);
    LBestandsformaat = kop("Bestandsformaat ", 12, 210);
    ergBestandsformaat = groep("ergBestandsformaat", {"PDF", "RTF"}, 12, 228);
    LnoPdf = kop("PDFcamp printer niet gevonden", 160, 230);
    LnoPdf->setObjectName("LnoPdf");
    LnoPdf->SetLabelOpmaak(loInfo);
    LnoPdf->hide();
    kop("Adres in header van verzendverslag ", 12, 260);
    ErgAdresInHeader = groep("ErgAdresInHeader", {"Nee", "Ja"}, 12, 278);
    LGeenBiljet = kop(">> Geen biljet of rapport  <<", 12, 310);
    LGeenBiljet->setObjectName("LGeenBiljet");
    LGeenBiljet->SetLabelOpmaak(loAlarm);
    LGeenBiljet->hide();

    // The report and the tax computation per person, in two columns right of the widest group on the left
    // and of the widest filer's group.
    const auto rechts = [](std::initializer_list<const QWidget*> Ws) {
        // QRect's right() is left + width - 1, hence the + 1 to get the first free pixel. A group
        // at 12 that is 300 wide has right() 311 and yields 312.
        int R = 0;
        for (const QWidget* W : Ws) R = std::max(R, W->geometry().right() + 1);
        return R;
    };
    // The person columns start at 500 or 24 pixels past the widest group on the left, whichever is
    // further. If that group ends at 312 the result is max(500, 336) = 500; if it ends at 532 it
    // is 556.
    const int x = std::max(500, rechts({ergBiljet, ergRapport, ergJaarstukken, ergAanslagBerekening,
                                        ergBestandsformaat, ErgAdresInHeader}) + 24);
    // A provisional position for the partner's column: the groups must exist before the filer's
    // column can be measured, so the partner's controls are created here and shifted afterwards.
    int xe = x + 220;
    LAangever = kop("Aangever", x, 10);
    LPartner = kop("Partner", xe, 10);
    kop("Afdruk berekening jaarruimte", x, 28);
    ERGPrintJR = groep("ERGPrintJR", {"Nee", "Ja"}, x, 46);
    ergPRintJRE = groep("ergPRintJRE", {"Nee", "Ja"}, xe, 46);
    kop("Afdruk berekening reserveringsruimte", x, 78);
    ERgPrintRR = groep("ERgPrintRR", {"Nee", "Ja", "Deels"}, x, 96);
    ergPrintrrE = groep("ergPrintrrE", {"Nee", "Ja", "Deels"}, xe, 96);
    kop("Afdruk berekening investeringsaftrek", x, 128);
    ErgAfdrukInvest = groep("ErgAfdrukInvest", {"Nee", "Ja"}, x, 146);
    ergAfdrukInvestE = groep("ergAfdrukInvestE", {"Nee", "Ja"}, xe, 146);
    kop("Afdrukken specif..box 3  bij nul-toerekening ", x, 178);
    ErgNultoerekening = groep("ErgNultoerekening", {"Nee", "Ja"}, x, 196);
    kop("Afdruk Zvw-inhouding", x, 228);
    ERgAfdrukzvw = groep("ERgAfdrukzvw", {"Nee", "Ja (bij teveel)", "Altijd"}, x, 246);
    ERgAfdrukZvwE = groep("ERgAfdrukZvwE", {"Nee", "Ja (bij teveel)", "Altijd"}, xe, 246);
    kop("Afdruk berekening zorgtoeslag", x, 278);
    ERgAfdrukzorg = groep("ERgAfdrukzorg", {"Nee", "Ja (bij verschil)", "Altijd"}, x, 296);
    // Only filer's groups with a partner's group beside them count here; ErgNultoerekening and
    // ERgAfdrukzorg have none. With x = 500 the column starts at 720, but if the widest filer's
    // group ends at 760 it moves to 784. The loop below changes the horizontal position and keeps
    // each control on its own row.
    xe = std::max(xe, rechts({ERGPrintJR, ERgPrintRR, ErgAfdrukInvest, ERgAfdrukzvw}) + 24);
    for (QWidget* W : std::initializer_list<QWidget*>{LPartner, ergPRintJRE, ergPrintrrE, ergAfdrukInvestE, ERgAfdrukZvwE})
        W->move(xe, W->y());
    // At least 230 pixels are kept for the partner's column, so xe = 720 gives a width of 950 or
    // more. The close and help buttons are placed back from this value, which is why it must be
    // known before they are made.
    const int breedte = std::max(xe + 230, rechts({ERgAfdrukZvwE, ergPrintrrE, ERgAfdrukzorg}) + 12);

    // The office's commercial annual report.
    kop("Instellingen Jaarstuk comm. rapport", 12, 350);
    CbxMetvoorblad = vink("CbxMetvoorblad", "Apart voorblad", 12, 370);
    CbxMetFor = vink("CbxMetFor", "Vermelding oudedagsreserve", 12, 392);
    CbxMetSpecs = vink("CbxMetSpecs", "Inclusief specificaties ", 12, 414);
    CkBxBtw = vink("CkBxBtw", "Inclusief BTW-berekening", 12, 436);
    kop("Afdruk resultatenrekening volgens", 280, 370);
    ErgTypeAfdruk = groep("ErgTypeAfdruk", {"Bel.dienst", "Model E", "Model F"}, 280, 388);

    // The buttons share one row at 474 with height 26, ending at 500; the dialog's height of 512
    // leaves 12 pixels below them. A null Hint means no tooltip.
    const auto knop = [this](const char* Naam, const char* Tekst, const char* Hint, int X, int B) {
        QPushButton* k = vq::create<QPushButton>(this, this);
        k->setObjectName(QString::fromLatin1(Naam));
        k->setText(vq::qs(Tekst));
        if (Hint) k->setToolTip(vq::qs(Hint));
        k->setGeometry(X, 474, B, 26);
        return k;
    };
    btnInstellen = knop("btnInstellen", "Gebruiken als standaardwaarden",
                        "Huidge instellingen opslaan als standaardwaarden", 12, 210);
    btnStandaardwaarden = knop("btnStandaardwaarden", "Vervangen door standaardwaarden",
                               "Opgeslagen standaarwaarden gebruiken voor de  instellingen", 230, 210);
    bbTerug = knop("bbTerug", "&Sluiten", nullptr, breedte - 190, 90);
    bbHelp = knop("bbHelp", "Help", "Hulp bij dit scherm (F1)", breedte - 90, 80);
    resize(breedte, 512);

    QObject::connect(btnInstellen, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { GebruikAlsStandaard(); }); });
    QObject::connect(btnStandaardwaarden, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { VervangDoorStandaard(); }); });
    QObject::connect(bbTerug, &QPushButton::clicked, this, [this] {
        // Refused input keeps the dialog open. After that a modal run is ended through its result,
        // and a dialog shown otherwise is simply closed.
        if (!InvoerAkkoord()) return;
        if (inModalRun()) setModalResult(vq::mr::Ok);
        else close();
    });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] {
        ZetHelpOnderwerp();
        ToonHelp();
    });
}

void Tdlgverzendverslag::ZetHelpOnderwerp() { HelpOnderwerp = "Rapportageinstellingen"; }

// The choices are filled before the base class shows the dialog, so the controls start from
// complete values. MetInstellingen skips the second fill when there is no settings object.
void Tdlgverzendverslag::EersteKeerTonen(std::intptr_t Parameter) {
    ZetStandaardKeuzes();
    MetInstellingen([](const rt::IniFile& Ini) { VulStandaardRuimteKeuzes(Ini); });
    TVitDlgForm::EersteKeerTonen(Parameter);
}

// Links controls to variables by reference, so the variables must outlive the links. The return's
// choices are linked as text, the office's annual report settings as numbers. In PersoonsCode the
// first argument is the person: 0 for the filer, 1 for the partner.
void Tdlgverzendverslag::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    KoppelRadioGroupTekst(*ergBiljet, HoeBiljetPrint());
    KoppelRadioGroupTekst(*ergRapport, HoeSpecPrint());
    KoppelRadioGroupTekst(*ergJaarstukken, HoeJaarstukkenprint());
    KoppelRadioGroupTekst(*ergAanslagBerekening, Aanslagberekening());
    KoppelRadioGroupTekst(*ergBestandsformaat, VVbestandsformaat());
    KoppelRadioGroupTekst(*ErgAdresInHeader, AdresInHeader());
    KoppelRadioGroupTekst(*ERGPrintJR, PersoonsCode(0, CodeJaarruimte));
    KoppelRadioGroupTekst(*ergPRintJRE, PersoonsCode(1, CodeJaarruimte));
    KoppelRadioGroupTekst(*ERgPrintRR, PersoonsCode(0, CodeReserveringsruimte));
    KoppelRadioGroupTekst(*ergPrintrrE, PersoonsCode(1, CodeReserveringsruimte));
    KoppelRadioGroupTekst(*ErgAfdrukInvest, PersoonsCode(0, CodeInvestOpRapport));
    KoppelRadioGroupTekst(*ergAfdrukInvestE, PersoonsCode(1, CodeInvestOpRapport));
    // Linked for person 0 alone, like ERgAfdrukzorg below; these two choices have no partner's
    // control.
    KoppelRadioGroupTekst(*ErgNultoerekening, PersoonsCode(0, CodeNultoerekening));
    KoppelRadioGroupTekst(*ERgAfdrukzvw, PersoonsCode(0, CodeVerschilZvw));
    KoppelRadioGroupTekst(*ERgAfdrukZvwE, PersoonsCode(1, CodeVerschilZvw));
    KoppelRadioGroupTekst(*ERgAfdrukzorg, PersoonsCode(0, CodeZorgWijktAf));
    // These five RapportageInstellingen fields are the same ones TfrmAfdrukJaarstukken links, so a
    // change made in either dialog shows up in the other.
    KoppelCheckBoxGetal(*CbxMetvoorblad, RapportageInstellingen.MetVoorblad);
    KoppelCheckBoxGetal(*CbxMetFor, RapportageInstellingen.MetFor);
    KoppelCheckBoxGetal(*CbxMetSpecs, RapportageInstellingen.MetSpecs);
    KoppelCheckBoxGetal(*CkBxBtw, RapportageInstellingen.MetBtw);
    KoppelRadioGroupGetal(*ErgTypeAfdruk, RapportageInstellingen.WelkeVorm);
}

void Tdlgverzendverslag::ToonToestand() {
    TVitDlgForm::ToonToestand();
    const bool partner = PartnerAanwezig != 0;
    // Hides the partner's groups and both column headings when there is no partner, since a single
    // column needs no heading.
    for (QWidget* w : std::initializer_list<QWidget*>{LAangever, LPartner, ergPRintJRE, ergPrintrrE, ergAfdrukInvestE,
                                                      ERgAfdrukZvwE})
        w->setVisible(partner);
    const bool pdf = KanPdfPrinten();
    ergBestandsformaat->SetEnabled(pdf);
    LBestandsformaat->setEnabled(pdf);
    LnoPdf->setVisible(!pdf);
    const AnsiString& biljet = HoeBiljetPrint();
    // The warning appears when neither a form nor the report is chosen. A form choice of "n" or
    // "e" hides it whatever the second choice is, and "r" for the second hides it whatever the
    // form is. The annual accounts and the tax computation do not count.
    LGeenBiljet->setVisible(biljet != "n" && biljet != "e" && HoeSpecPrint() != "r");
}

void Tdlgverzendverslag::GebruikAlsStandaard() {
    if (!InvoerAkkoord()) return;
    if (ToonMelding("Wilt u de huidige instellingen opslaan en als standaardwaarden gebruiken?", mtConfirmation,
                    mbYesNo) != mrYes)
        return;
    try {
        // Stays false when there is no settings object or when the save reports false; the
        // confirmation is then left out.
        bool opgeslagen = false;
        MetInstellingen([&](rt::IniFile& Ini) { opgeslagen = BewaarRapportKeuzesAlsStandaard(Ini); });
        if (opgeslagen)
            ToonMelding("De huidige instellingen zijn opgeslagen en worden als standaardwaarden gebruikt",
                        mtInformation, mbOK);
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij opslaan standaardwaarden:\r\n") + e.what());
    }
}

void Tdlgverzendverslag::VervangDoorStandaard() {
    if (!InvoerAkkoord()) return;
    if (ToonMelding("Wilt u de standaardwaarden gebruiken voor de huidige instellingen ?", mtConfirmation, mbYesNo) !=
        mrYes)
        return;
    try {
        // Gewijzigd is set after this call and inside the try, so a replacement that throws does
        // not mark the return as changed here.
        MetInstellingen([](const rt::IniFile& Ini) { VervangRapportKeuzesDoorStandaard(Ini); });
        // The return's choices changed: they are saved with it.
        Gewijzigd = true;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij ophalen standaardwaarden:\r\n") + e.what());
    }
    // Runs after a caught error too, so the controls follow whatever values the choices hold by
    // then.
    Herbouw();
}
