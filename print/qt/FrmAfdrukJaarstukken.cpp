/*
 * Turns the ticked parts and the selected enterprise into a bit mask per person, and sends that
 * mask to one of several outputs. KiesOnderneming makes the enterprise current and fixes the
 * person; VerzamelJaarstukken calls it and then fills AfdrukKeuze, and each output button starts
 * with that. The output handlers next set up the shared print engine, so its output kind and mode
 * must be set before a part is printed or the preview opens. The dialog changes the program's
 * current enterprise while it is open, and closeQuery puts the earlier one back.
 */
#include "print/qt/FrmAfdrukJaarstukken.h"

#include <QCursor>
#include <QGuiApplication>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/bbResults.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Rapportageinstellingen.h"
#include "print/RtfDocumenten.h"
#include "print/Uitvoernamen.h"
#include "print/VitPdfWriter.h"
#include "print/WinRtf.h"
#include "print/qt/AangemaakteBestanden.h"
#include "print/qt/Afdruk.h"
#include "print/qt/DialoogBouw.h"
#include "print/qt/PrIns.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/qt/SchermPrtStrList.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Opslaggebieden.h"

namespace {

TVitCheckBox* VakVast(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Caption, int X, int Y) {
    auto* V = vq::create<TVitCheckBox>(Eigenaar, Ouder);
    V->setObjectName(QString::fromLatin1(Naam));
    V->setText(vq::qs(Caption));
    V->setGeometry(X, Y, 300, 20);
    return V;
}

using dialoogbouw::Knop;
using dialoogbouw::Label;

// Gives 0 when there is no main form. The handlers test for two values: 1 sends printing through
// RTF documents, 2 puts the engine in text mode.
Int32 HuidigeAfdrukwijze() { return VitHoofdform ? VitHoofdform->Afdrukwijze : 0; }

// Rereads the office data only while its folder is valid; otherwise the data already in memory
// stays in use and the output goes on.
void LeesKantoorOpnieuw() {
    if (IsGeldigOpslaggebied(Dir_Kantoor, false)) LeesKantoor();
}

// Does nothing when the hook has not been registered. Without a main form the second argument is
// false.
void ToonJaarstukRtf(int Modus) {
    if (AfdrukDialoogHooks().ToonRtfDocumenten)
        AfdrukDialoogHooks().ToonRtfDocumenten(Modus, VitHoofdform && VitHoofdform->GebruikWord);
}

}  // namespace

// Prepares the printer settings and the engine's mode before the controls are made. The enterprise
// list stays empty until EersteKeerTonen fills it, and the variables are linked in
// RegistreerControls.
TfrmAfdrukJaarstukken::TfrmAfdrukJaarstukken(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName(QStringLiteral("frmAfdrukJaarstukken"));
    setWindowTitle(vq::qs("Afdrukken jaarstukken"));
    resize(640, 480);
    // Create
    if (VitHoofdform) VitHoofdform->SetOpslagPrinter();
    AfdrukEngine().TekstModus = HuidigeAfdrukwijze() == 2;
    WinPrinterLees();

    Label(this, this, "LSelecteer", "Selecteer af te drukken onderdelen", 8, 8);
    const std::array<std::pair<const char*, const char*>, 5> Onderdelen{{
        {"cbxBalans", "Jaarstukken: Aangifte (verzendgegevens)"},
        {"cbxBalansinvoer", "Jaarstukken: Invoer en controle"},
        {"CbxJaarstukClassiek", "Jaarstukken: Comm+Fiscaal"},
        {"CbxBalanscompact", "Jaarstukken: Commercieel rapport"},
        {"CBXbtw", "BTW-berekening"},
    }};
    for (std::size_t I = 0; I < Onderdelen.size(); ++I)
        cbxOnderdelen[I] = VakVast(this, this, Onderdelen[I].first, Onderdelen[I].second, 8, 30 + 22 * static_cast<int>(I));
    CbxMetvoorblad = VakVast(this, this, "CbxMetvoorblad", "Met voorblad", 330, 30);
    CbxMetFor = VakVast(this, this, "CbxMetFor", "Met oudedagsreserve", 330, 52);
    CbxMetSpecs = VakVast(this, this, "CbxMetSpecs", "Met specificaties", 330, 74);
    CkBxBtw = VakVast(this, this, "CkBxBtw", "Met BTW-berekening", 330, 96);
    Label(this, this, "LTypeAfdruk", "Afdruk resultatenrekening volgens", 330, 122);
    ErgTypeAfdruk = vq::create<TVitRadioGroup>(this, this);
    ErgTypeAfdruk->setObjectName(QStringLiteral("ErgTypeAfdruk"));
    ErgTypeAfdruk->SetItems({"Bel.dienst", "Model E", "Model F"});
    ErgTypeAfdruk->setGeometry(330, 140, 280, 80);
    rgOndernemingen = vq::create<TVitRadioGroup>(this, this);
    rgOndernemingen->setObjectName(QStringLiteral("rgOndernemingen"));
    // The height is provisional; EersteKeerTonen sets it once the number of enterprises is known.
    rgOndernemingen->setGeometry(8, 150, 300, 42);
    rgOndernemingen->OnClick = [this] { vq::guarded([this] { rgOndernemingenClick(); }); };
    LAfdrukVoor = Label(this, this, "LAfdrukVoor", "Afdruk voor", 8, 250);
    ergVoorWie = vq::create<TVitRadioGroup>(this, this);
    ergVoorWie->setObjectName(QStringLiteral("ergVoorWie"));
    ergVoorWie->SetItems({"aangever", "partner"});
    ergVoorWie->setGeometry(90, 246, 200, 50);
    LPartner = Label(this, this, "LPartner", " >> Partner << ", 300, 250);
    LPartner->SetLabelOpmaak(loAlarm);

    const int Y = 330;
    sbPrinter = Knop(this, this, "sbPrinter", "start &printen", 8, Y, 130);
    sbVoorbeeld = Knop(this, this, "sbVoorbeeld", "voorbeeld op &scherm", 148, Y, 150);
    sbBestand = Knop(this, this, "sbBestand", "maak rtf-bestand", 308, Y, 140);
    sbPdf = Knop(this, this, "sbPdf", "maak .pdf-&bestanden", 458, Y, 150);
    sbEditor = Knop(this, this, "sbEditor", "afdruk naar &editor", 8, Y + 30, 130);
    sbOpMaak = Knop(this, this, "sbOpMaak", "&afdrukinstellingen ", 148, Y + 30, 150);
    sbPrinterInst = Knop(this, this, "sbPrinterInst", "printer &instellingen", 308, Y + 30, 140);
    sbHelp = Knop(this, this, "sbHelp", "&help", 458, Y + 30, 70);
    bbTerug = vq::create<TVitBitBtn>(this, this);
    bbTerug->setObjectName(QStringLiteral("bbTerug"));
    bbTerug->SetCaption("&Sluiten");
    bbTerug->setGeometry(538, Y + 30, 90, 26);
    // The action is moved into the connection, which therefore owns it, and the connection ends
    // with the dialog because this is its context object.
    const auto Klik = [this](QAbstractButton* K, std::function<void()> Actie) {
        QObject::connect(K, &QAbstractButton::clicked, this, [Actie = std::move(Actie)] { vq::guarded(Actie); });
    };
    Klik(sbPrinter, [this] { sbPrinterClick(); });
    Klik(sbVoorbeeld, [this] { sbVoorbeeldClick(); });
    Klik(sbBestand, [this] { sbBestandClick(false); });
    Klik(sbPdf, [this] { sbBestandClick(true); });
    Klik(sbEditor, [this] { sbEditorClick(); });
    Klik(sbOpMaak, [this] { sbOpMaakClick(); });
    Klik(sbPrinterInst, [] {
        if (VitHoofdform) VitHoofdform->PrinterInstellen();
    });
    Klik(sbHelp, [this] { ToonHelp(); });
    Klik(bbTerug, [this] {
        if (!InvoerAkkoord()) return;
        if (inModalRun()) setModalResult(vq::mr::Ok);
        else close();
    });
    setCancelButton(bbTerug);
}

// Remembers the current enterprise first, because KiesOnderneming further down changes it and
// closeQuery needs the old one. The plain name Ondernemingen is the dialog's own index list; the
// one with the leading :: is the program's list.
void TfrmAfdrukJaarstukken::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    // 1
    VorigeOnderneming = ::Ondernemingen.Huidig;
    // 2
    Ondernemingen.clear();
    std::vector<AnsiString> Namen;
    Int32 Gekozen = -1;
    for (Int32 I = 0; I < ::Ondernemingen.Count(); ++I) {
        TWbStream& O = ::Ondernemingen.GetOnderneming(I);
        if (!O.HeeftJaarstukken()) continue;
        // Taken before the push_back, so the size is the row this enterprise is about to get. With
        // enterprises 0, 1 and 2 of which only 0 and 2 have annual accounts, the list becomes {0,
        // 2}, and a current enterprise 2 gives row 1.
        if (I == VorigeOnderneming) Gekozen = static_cast<Int32>(Ondernemingen.size());
        Ondernemingen.push_back(I);
        Namen.push_back(O.OndernemingNaam());
    }
    rgOndernemingen->SetItems(Namen);
    // Each row takes 18 pixels plus 24 for the frame, so two enterprises give a height of 60.
    rgOndernemingen->resize(rgOndernemingen->width(), 18 * static_cast<int>(Namen.size()) + 24);
    // If the current enterprise has no annual accounts, the first one in the list is selected
    // instead; with an empty list nothing is selected.
    if (Gekozen >= 0) rgOndernemingen->SetItemIndex(Gekozen);
    else if (!Namen.empty()) rgOndernemingen->SetItemIndex(0);
    // 3
    KiesOnderneming();
    // The settings are read before Herbouw, so the rebuilt controls show the values just read.
    if (AfdrukDialoogHooks().LeesRapportageInstellingen) AfdrukDialoogHooks().LeesRapportageInstellingen();
    Herbouw();
}

// The base class may refuse, and then nothing is restored. Once it agrees, gesloten_ makes the
// restoring and the writing of the settings happen a single time, even if closing is asked again.
bool TfrmAfdrukJaarstukken::closeQuery() {
    if (!TVitDlgForm::closeQuery()) return false;
    if (gesloten_) return true;
    gesloten_ = true;
    // The range test covers a dialog that was never shown, where the value is still -1, and a list
    // that has become shorter.
    if (VorigeOnderneming >= 0 && VorigeOnderneming < ::Ondernemingen.Count())
        ::Ondernemingen.WisselOnderneming(VorigeOnderneming);
    if (AfdrukDialoogHooks().SchrijfRapportageInstellingen) AfdrukDialoogHooks().SchrijfRapportageInstellingen();
    return true;
}

void TfrmAfdrukJaarstukken::activate() {
    TVitDlgForm::activate();
    // Repeated at each activation, so the engine's MeldVenster refers to this dialog again when
    // the user returns to it.
    AfdrukEngine().MeldVenster = AfdrukVenster(this);
}

void TfrmAfdrukJaarstukken::KiesOnderneming() {
    const Int32 Item = rgOndernemingen->ItemIndex();
    // Without a valid selection the current enterprise and the person both stay as they were.
    if (Item < 0 || Item >= static_cast<Int32>(Ondernemingen.size())) return;
    const Int32 Index = Ondernemingen[static_cast<std::size_t>(Item)];
    ::Ondernemingen.WisselOnderneming(Index);
    const Int32 Eigenaar = ::Ondernemingen.GetOnderneming(Index).Ondernemingsrecord.Eigenaar();
    // An owner of 0 or 1 decides the person directly; for another value, such as 2 for an
    // enterprise of both, the user's choice counts. Owner 2 with JaarstukVoorWie 1 gives person 1,
    // while owner 0 gives person 0 whatever was chosen.
    AfdrukKeuzePersoon = static_cast<uint8_t>(Eigenaar == 0 || Eigenaar == 1 ? Eigenaar : (JaarstukVoorWie == 1 ? 1 : 0));
    LPartner->setVisible(AfdrukKeuzePersoon == 1);
}

void TfrmAfdrukJaarstukken::rgOndernemingenClick() {
    KiesOnderneming();
    Herbouw();
}

void TfrmAfdrukJaarstukken::RegistreerControls() {
    // Comes before the links are made, so the enterprise and person are up to date when the
    // controls are filled.
    KiesOnderneming();
    TVitDlgForm::RegistreerControls();
    sbPdf->setEnabled(KanPdfPrinten());
    // The switches are program-wide variables, so the ticks are still there when the dialog is
    // opened again.
    for (std::size_t I = 0; I < cbxOnderdelen.size(); ++I) KoppelCheckBoxGetal(*cbxOnderdelen[I], JaarstukOnderdelen[I]);
    KoppelCheckBoxGetal(*CbxMetvoorblad, RapportageInstellingen.MetVoorblad);
    KoppelCheckBoxGetal(*CbxMetFor, RapportageInstellingen.MetFor);
    KoppelCheckBoxGetal(*CbxMetSpecs, RapportageInstellingen.MetSpecs);
    KoppelCheckBoxGetal(*CkBxBtw, RapportageInstellingen.MetBtw);
    KoppelRadioGroupGetal(*ErgTypeAfdruk, RapportageInstellingen.WelkeVorm);
    KoppelRadioGroupGetal(*ergVoorWie, JaarstukVoorWie);
}

void TfrmAfdrukJaarstukken::ToonToestand() {
    TVitDlgForm::ToonToestand();
    const Int32 Item = rgOndernemingen->ItemIndex();
    bool Beide = false;
    // The person choice is shown only for an enterprise with owner 2; with a single owner
    // KiesOnderneming ignores it.
    if (Item >= 0 && Item < static_cast<Int32>(Ondernemingen.size()))
        Beide = ::Ondernemingen.GetOnderneming(Ondernemingen[static_cast<std::size_t>(Item)]).Ondernemingsrecord.Eigenaar() == 2;
    ergVoorWie->setVisible(Beide);
    LAfdrukVoor->setVisible(Beide);
    LPartner->setVisible(AfdrukKeuzePersoon == 1);
}

void TfrmAfdrukJaarstukken::ZetHelpOnderwerp() { HelpOnderwerp = "Jaarstukken_Afdrukken"; }

bool TfrmAfdrukJaarstukken::VerzamelJaarstukken(const AnsiString& Wat) {
    // Run again here because the person choice may have changed since the enterprise was selected.
    KiesOnderneming();
    AfdrukKeuzeSoort = 19;
    // Both persons are cleared, so ticks from an earlier output or for the other person cannot be
    // printed along.
    AfdrukKeuze = {0, 0};
    for (std::size_t I = 0; I < JaarstukOnderdelen.size(); ++I) {
        if (JaarstukOnderdelen[I] == 0) continue;
        const uint8_t Soort = JaarstukOnderdeelSoorten[I];
        // The part number is the bit's position. Ticking parts 19 and 21 gives 524288 + 2097152 =
        // 2621440, and AfdrukKeuzeSoort ends as 21, the last ticked part in the dialog's order.
        AfdrukKeuze[AfdrukKeuzePersoon] |= 1u << Soort;
        AfdrukKeuzeSoort = Soort;
    }
    if (AfdrukKeuze[AfdrukKeuzePersoon] == 0) {
        ToonMelding("Geen onderdelen voor " + Wat + " gemarkeerd.", mtInformation, mbOK);
        return false;
    }
    return true;
}

void TfrmAfdrukJaarstukken::sbVoorbeeldClick() {
    // VerlaatVeld comes first, so input still in a field is dealt with before the switches are
    // read; if either call returns false, nothing is sent.
    if (!VerlaatVeld() || !VerzamelJaarstukken("het afdrukvoorbeeld")) return;
    TAfdrukEngine& E = AfdrukEngine();
    E.NaarSchermLijst = true;
    E.NieuwScherm = true;
    E.Uitvoersoort = usScherm;
    // Set again for this output, because the print mode may have changed since the constructor
    // read it.
    E.TekstModus = HuidigeAfdrukwijze() == 2;
    TVitDlgForm* Dialoog = nullptr;
    DoeModaleDialoog(Dialoog, DlgKlasse<TfrmZelSchermAf>());
}

void TfrmAfdrukJaarstukken::sbPrinterClick() {
    if (!VerlaatVeld() || !VerzamelJaarstukken("afdrukken")) return;
    LeesKantoorOpnieuw();
    // In this mode the whole mask goes to the RTF documents in one call, and the engine's loop
    // below is not reached.
    if (HuidigeAfdrukwijze() == 1) {
        BouwRtfDocumenten(AfdrukKeuze);
        ToonJaarstukRtf(2);
        return;
    }
    TAfdrukEngine& E = AfdrukEngine();
    E.Uitvoersoort = usPrinter;
    E.TekstModus = HuidigeAfdrukwijze() == 2;
    // Runs in numerical order rather than the dialog's order, so a ticked part 21 is printed
    // before parts 22 and 23.
    for (uint8_t Soort = 19; Soort <= 23; ++Soort) {
        if (!(AfdrukKeuze[AfdrukKeuzePersoon] & (1u << Soort))) continue;
        try {
            DrukAfdrukOnderdeel(AfdrukKeuzePersoon, Soort);
        } catch (const std::exception& e) {
            // The running job is broken off before the loop is left; the remaining parts are not
            // printed after an error.
            E.BreekAfdrukAf();
            // A printer fault was told by the job itself; any other error is logged and shown here.
            if (!dynamic_cast<const EPrinter*>(&e)) ToonFout(e.what());
            break;
        }
        if (E.Afgebroken) break;
    }
}

// Serves both file buttons. Text mode goes before the Pdf flag, so in that mode either button
// produces text. Each part gets its own file, and a failing part does not stop the others.
void TfrmAfdrukJaarstukken::sbBestandClick(bool Pdf) {
    if (!VerlaatVeld() || !VerzamelJaarstukken("afdruk naar bestand")) return;
    TAfdrukEngine& E = AfdrukEngine();
    // Null when the engine has no RTF writer or one of another class; the steps below that use it
    // check for that.
    auto* Rtf = dynamic_cast<TWinRtf*>(E.Rtf.get());
    const bool RtfWasNaarBestand = Rtf && Rtf->NaarBestand();
    if (E.TekstModus) E.Uitvoersoort = usTekst;
    else if (Pdf) {
        if (!KanPdfPrinten()) return;
        E.Uitvoersoort = usPdf;
    } else {
        E.Uitvoersoort = usRtf;
        if (Rtf) Rtf->SetNaarBestand(true);
    }
    struct Terug {
        TWinRtf* Rtf;
        bool Was;
        // Puts the writer's file setting back on each way out of the function, also when an
        // exception passes through.
        ~Terug() {
            if (Rtf) Rtf->SetNaarBestand(Was);
        }
    } Terug{Rtf, RtfWasNaarBestand};
    LeesKantoorOpnieuw();
    TAangemaakteBestanden Lijst;
    const uint8_t Persoon = AfdrukKeuzePersoon;
    for (uint8_t Soort = 19; Soort <= 23; ++Soort) {
        if (!(AfdrukKeuze[Persoon] & (1u << Soort))) continue;
        const AnsiString Pad = UitvoerPad(Persoon, Soort);
        E.Uitvoerbestand = Pad;
        try {
            DrukAfdrukOnderdeel(Persoon, Soort);
            // A part is listed as made only if its file is really there after printing.
            if (rt::files::fileExists(Pad)) Lijst.Gemaakt(Pad);
        } catch (const std::exception& e) {
            // The other parts are still made; the list at the end says which one is missing and why.
            ToonMelding("Fout bij het maken van het editor-bestand", mtError, mbOK);
            Lijst.NietGemaakt(Pad, e.what());
        }
    }
    Lijst.Toon();
}

void TfrmAfdrukJaarstukken::sbEditorClick() {
    if (!VerlaatVeld() || !VerzamelJaarstukken("Editor")) return;
    LeesKantoorOpnieuw();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The destructor restores the cursor even when building the documents throws; without it the
    // wait cursor would stay on for the whole program.
    struct Cursor {
        ~Cursor() { QGuiApplication::restoreOverrideCursor(); }
    } Terug;
    BouwRtfDocumenten(AfdrukKeuze);
    ToonJaarstukRtf(0);
}

void TfrmAfdrukJaarstukken::sbOpMaakClick() {
    if (!IsGeldigOpslaggebied(Dir_Kantoor, false)) {
        // The choice is made on a copy, so Dir_Kantoor changes only when the new folder is valid.
        // If the user leaves an invalid folder, or there is no main form to ask with, the settings
        // dialog does not open.
        AnsiString Map = Dir_Kantoor;
        if (VitHoofdform) VitHoofdform->KiesOpslaggebied(Map, "Dir_Kantoor", "Opslaggebied afdrukinstellingen en kantoornaam");
        if (!IsGeldigOpslaggebied(Map, false)) return;
        Dir_Kantoor = Map;
    } else if (ToonMelding("Kantoorgegevens opnieuw inlezen ?", mtConfirmation, mbYes | mbNo) == mrYes) {
        LeesKantoor();
    }
    // The same two steps in the same order as in the constructor, so the settings dialog starts
    // from freshly read printer settings.
    if (VitHoofdform) VitHoofdform->SetOpslagPrinter();
    WinPrinterLees();
    TVitDlgForm* Dialoog = nullptr;
    DoeModaleDialoog(Dialoog, DlgKlasse<TfrmPrIns>());
}
