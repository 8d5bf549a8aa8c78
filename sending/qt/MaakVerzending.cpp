/*
 * Lets the user settle how a return is sent and closes with Yes once the answers pass the checks.
 * The answers live in the return's own codes, not in the dialog: InitDialoog fills the empty ones
 * from the settings, the radio groups are tied to them, and the final checks read them back.
 * Controleren asks for a new list of warnings, which the next ToonToestand makes through
 * VulWaarschuwingen; handlers set it before they call Herbouw. Getoond holds back the handlers
 * that react to answers until the first showing is complete. Dialogs and checks from elsewhere
 * come in through a registered set of services, and those used here are tested before they are
 * called.
 */
#include "sending/qt/MaakVerzending.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <initializer_list>

#include "calculation/Biljetsoort.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/Verzendwijze.h"
#include "framework/VitCheckList.h"
#include "framework/VitImages.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Opslaggebieden.h"
#include "sending/Verzendcontrole.h"
#include "sending/Verzendmedium.h"
#include "sending/qt/VerzendBesturing.h"

namespace {

// The return's send choices: general codes and the person's medium.
constexpr int MaakVerzendingVerslag = 11034;
constexpr int MaakVerzendingWacht = 11048;
constexpr int MaakVerzendingHoeAkkoord = 11028;
constexpr int MaakVerzendingVergrendel = 11021;
// Has no question in this dialog; it is only emptied when the default settings are applied again.
constexpr int MaakVerzendingAanslag = 11026;

// The heading and the print button above the list, and the questions' panel at the foot.
constexpr int MaakVerzendingLijstTop = 32;
// The height left for the list when the window is at its minimum height.
constexpr int MaakVerzendingMinLijst = 60;
constexpr int MaakVerzendingBreedte = 720;
// The room between a radio group's focus frame and its buttons.
constexpr int MaakVerzendingKaderRuimte = 4;

// A static inside the function is made at the first call, so services can be registered even while
// other global objects are still being initialised.
TMaakVerzendingDiensten& MaakVerzendingRegister() {
    static TMaakVerzendingDiensten Diensten;
    return Diensten;
}

// Gives a reference to the code itself, so an assignment or a tied radio group changes the return
// directly.
AnsiString& MaakVerzendingCode(int Item) { return AlgemeneCode(Item); }

// Writes a choice; a change marks the return changed.
void MaakVerzendingZet(AnsiString& Keuze, const AnsiString& Waarde) {
    // Leaving early on an equal value keeps Gewijzigd as it was, so a default that matches the
    // present answer does not mark the return.
    if (Keuze == Waarde) return;
    Keuze = Waarde;
    Gewijzigd = true;
}

bool MaakVerzendingPartner() { return PartnerAanwezig != 0; }

}  // namespace

// Replaces the whole set: a service given in an earlier call and absent from this one is gone
// afterwards.
void RegistreerMaakVerzendingDiensten(TMaakVerzendingDiensten Diensten) {
    MaakVerzendingRegister() = std::move(Diensten);
}

const TMaakVerzendingDiensten& MaakVerzendingDiensten() { return MaakVerzendingRegister(); }

// The order of creation counts: pVragen must exist before the first groep call, which uses it as
// parent, and both the list and the panel before PlaatsDelen. The panel ends 318 high with the
// approval question and 286 without it, which gives a minimum window height of 418 or 386.
TdlgMaakVerzending::TdlgMaakVerzending(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgMaakVerzending");
    setWindowTitle(vq::qs("Aanmaken verzendbestanden"));
    const auto label = [this](QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y,
                              TLabelOpmaak Opmaak = loNormaal) {
        return VerzendLabel(this, Ouder, Naam, Tekst, X, Y, Opmaak);
    };
    const auto knop = [this](QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y, int B) {
        return VerzendKnop(this, Ouder, Naam, Tekst, X, Y, B);
    };
    // Items and Tekens run in step: "Ja" and "Nee" with "jn" stand for the codes "j" and "n",
    // which the rest of the dialog compares with. Changing the order of one requires the same
    // change in the other.
    const auto groep = [this](const char* Naam, std::initializer_list<const char*> Items, const char* Tekens, int X,
                              int Y) {
        TVitRadioGroup* G = vq::create<TVitRadioGroup>(this, pVragen);
        G->setObjectName(QString::fromLatin1(Naam));
        G->SetGapHorz(MaakVerzendingKaderRuimte + 1);
        G->SetItems(std::vector<AnsiString>(Items.begin(), Items.end()));
        G->SetEnabledChars(Tekens);
        G->move(X - MaakVerzendingKaderRuimte, Y);
        return G;
    };

    LWaarschuwingen = label(this, "LWaarschuwingen", "Waarschuwingen", 12, 8, loSubKop);
    bbAfdrukken = knop(this, "bbAfdrukken", "Afdrukken waarschuwingen", MaakVerzendingBreedte - 212, 4, 200);
    VitCheckList1 = vq::create<TVitCheckList>(this, this);
    VitCheckList1->setObjectName("VitCheckList1");
    VitCheckList1->SetVerticalSpacing(6);
    VitCheckList1->OnHyperLinkCall = [this](Int32 Index, const AnsiString& Hyperlink) {
        vq::guarded([&] { VitCheckList1HyperLinkCall(Index, Hyperlink); });
    };

    // The questions, top down.
    pVragen = vq::create<QWidget>(this, this);
    pVragen->setObjectName("pVragen");
    int y = 8;
    label(pVragen, "LAangiftemedium", "Aangiftemedium", 12, y, loSubKop);
    y += 26;
    LAangever = label(pVragen, "LAangever", "Aangever", 24, y + 4);
    LHoeVerzendAang = label(pVragen, "LHoeVerzendAang", "", 110, y + 4, loInfo);
    bbHoeVerzendAang = knop(pVragen, "bbHoeVerzendAang", "Wijzigen", 440, y, 80);
    label(pVragen, "LKiesOok", "Kies hier ook: ", 540, y);
    y += 30;
    LPartner = label(pVragen, "LPartner", "Partner", 24, y + 4);
    LHoeVerzendEcht = label(pVragen, "LHoeVerzendEcht", "", 110, y + 4, loInfo);
    bbHoeVerzendEcht = knop(pVragen, "bbHoeVerzendEcht", "Wijzigen", 440, y, 80);
    label(pVragen, "LNietInzenden", "- aangifte niet inzenden", 540, y - 14);
    label(pVragen, "LKlantZelf", "- klant stuurt aangifte zelf in", 540, y + 2);
    y += 40;
    label(pVragen, "LVerzendverslag", "Verzendverslag maken", 24, y + 4);
    ergVerzendverslag = groep("ergVerzendverslag", {"Ja", "Nee"}, "jn", 260, y);
    bbVerzendverslag = knop(pVragen, "bbVerzendverslag", "Verzendverslag samenstellen..", 440, y, 200);
    y += 32;
    label(pVragen, "LWachten", "Wacht op akkoordverklaring", 24, y + 4);
    ergWachten = groep("ergWachten", {"Ja", "Nee"}, "jn", 260, y);
    LVraagteken = label(pVragen, "LVraagteken", "  ?  ", 440, y + 4, loAlarm);
    LVraagteken->setToolTip(vq::qs("Wel akkoordverklaring, geen verzendverslag?"));
    LUitroepteken = label(pVragen, "LUitroepteken", "  !  ", 480, y + 4, loAlarm);
    LUitroepteken->setToolTip(vq::qs("Wijkt af van de standaardinstelling"));
    y += 32;
    // Asked only where the approval is kept in the sending program's database.
    if (AkkoordInQTRDatabase) {
        LHoeAkkoordKlant = label(pVragen, "LHoeAkkoordKlant", "Akkoordverklaring via", 24, y + 4);
        ergHoeAkkoordKlant = groep("ergHoeAkkoordKlant", {"Handtekening Service Provider", "E-mail", "Anders"},
                                   "hea", 260, y);
        y += 32;
    } else {
        // The controls are made even when the question is not asked, because RegistreerControls
        // and ToonToestand use them without a test. y is not advanced, so no gap is left in the
        // panel.
        LHoeAkkoordKlant = label(pVragen, "LHoeAkkoordKlant", "Akkoordverklaring via", 24, 0);
        ergHoeAkkoordKlant = groep("ergHoeAkkoordKlant", {"Handtekening Service Provider", "E-mail", "Anders"},
                                   "hea", 260, 0);
        LHoeAkkoordKlant->hide();
        ergHoeAkkoordKlant->hide();
    }
    label(pVragen, "LVergrendelen", "Aangifte vergrendelen", 24, y + 4);
    ergVergrendelen = groep("ergVergrendelen", {"Ja", "Nee"}, "jn", 260, y);
    y += 40;
    bbInstellingenWijzigen =
        knop(pVragen, "bbInstellingenWijzigen", "Standaardinstellingen  wijzigen....", 12, y, 230);
    bbInstellingenToepassen =
        knop(pVragen, "bbInstellingenToepassen", "Standaardinstellingen toepassen", 250, y, 230);
    y += 40;
    bbMaakVerzending =
        knop(pVragen, "bbMaakVerzending", "Verzendbestanden aanmaken", MaakVerzendingBreedte - 392, y, 200);
    bbHelp = knop(pVragen, "bbHelp", "Help", MaakVerzendingBreedte - 184, y, 80);
    bbSluiten = knop(pVragen, "bbSluiten", "&Sluiten", MaakVerzendingBreedte - 96, y, 84);
    y += 38;
    pVragen->resize(MaakVerzendingBreedte, y);

    const int MinHoogte = MaakVerzendingLijstTop + MaakVerzendingMinLijst + 8 + pVragen->height();
    setMinimumSize(MaakVerzendingBreedte, MinHoogte);
    resize(MaakVerzendingBreedte, MinHoogte + 120);
    // A window that is not yet shown gets its resize event only later, so the parts are placed
    // here by a direct call.
    PlaatsDelen(height());

    // Each connection keeps its own copy of the action and has the dialog as its context, so Qt
    // drops it when the dialog is destroyed.
    const auto klik = [this](QPushButton* K, std::function<void()> Actie) {
        QObject::connect(K, &QPushButton::clicked, this, [Actie = std::move(Actie)] { vq::guarded(Actie); });
    };
    klik(bbHoeVerzendAang, [this] { bbHoeVerzendClick(0); });
    klik(bbHoeVerzendEcht, [this] { bbHoeVerzendClick(1); });
    klik(bbAfdrukken, [this] { bbAfdrukkenClick(); });
    klik(bbVerzendverslag, [this] { bbVerzendverslagClick(); });
    klik(bbInstellingenWijzigen, [this] { bbInstellingenWijzigenClick(); });
    klik(bbInstellingenToepassen, [this] { bbInstellingenToepassenClick(); });
    klik(bbMaakVerzending, [this] { bbMaakVerzendingClick(); });
    klik(bbSluiten, [this] { Sluit(vq::mr::No); });
    klik(bbHelp, [this] {
        ZetHelpOnderwerp();
        ToonHelp();
    });
    // The group tells of the new answer before it stores it: a changed answer of the report or the waiting
    // question asks for a new check, the same answer shown again does not.
    ergVerzendverslag->OnClick = [this] { ergWachtenClick(*ergVerzendverslag, MaakVerzendingVerslag); };
    // The approval method and the locking question get no such handler, so answering them does not
    // ask for a new check.
    ergWachten->OnClick = [this] { ergWachtenClick(*ergWachten, MaakVerzendingWacht); };
}

void TdlgMaakVerzending::ZetHelpOnderwerp() { HelpOnderwerp = "Verzendbestanden_aanmaken"; }

void TdlgMaakVerzending::EersteKeerTonen(std::intptr_t Parameter) {
    AnsiString& Hoe = MaakVerzendingCode(MaakVerzendingHoeAkkoord);
    // The group has no button for "d". This has to come before InitDialoog, where
    // StandaardHoeAkkoord would, for a return that waits for approval, replace "d" by the method
    // from the settings instead of by "h".
    if (Hoe == "d") MaakVerzendingZet(Hoe, "h");
    MaakVitImages();
    // The images must be made first, and the list needs them before InitDialoog, which already
    // fills it.
    VitCheckList1->Images = &dmVitImages->imlWaarschuwingen;
    InitDialoog();
    TVitDlgForm::EersteKeerTonen(Parameter);
    // Set last, so that radio group events and Bereken during the first showing do not count as
    // answers by the user.
    Getoond = true;
}

// The settings are read first because the steps after it draw on them. StandaardWachten comes
// before StandaardHoeAkkoord, which looks at the waiting answer just filled in. Answers already
// given stay, so the settings handlers can call this again.
void TdlgMaakVerzending::InitDialoog() {
    LeesVerzendInstellingen(Instellingen);
    StandaardMedium();
    if (const auto& Zet = MaakVerzendingDiensten().ZetStandaardVerzendKeuzes) Zet(Instellingen);
    StandaardWachten();
    StandaardHoeAkkoord();
    StandaardVergrendelen();
    Controleren = true;
    ToonToestand();
}

void TdlgMaakVerzending::StandaardMedium() {
    // Runs for person 0 alone, or for 0 and 1 with a partner. A medium already chosen is kept:
    // with "p" for the filer and nothing for the partner, only the partner gets a default.
    for (int Wie = 0; Wie <= (MaakVerzendingPartner() ? 1 : 0); ++Wie) {
        AnsiString& Medium = PersoonsCode(Wie, MediumCode);
        if (!Medium.empty()) continue;
        AnsiString Nieuw = BepaalAangiftemedium(Wie, Instellingen.HoeInzenden, Instellingen.HoeElektronisch);
        // DigiD is no road of this program: Digipoort takes its place.
        if (Nieuw == "i") Nieuw = "d";
        Medium = Nieuw;
        Gewijzigd = true;
    }
}

void TdlgMaakVerzending::StandaardWachten() {
    AnsiString& Wacht = MaakVerzendingCode(MaakVerzendingWacht);
    // The setting "a" gives "j", and any other value gives "n".
    if (Wacht.empty()) MaakVerzendingZet(Wacht, Instellingen.WachtOpAkkoord == "a" ? "j" : "n");
    // Remembering the answer here keeps Bereken from taking the default just filled in for a
    // change by the user.
    if (Wacht != VorigeWacht) VorigeWacht = Wacht;
}

void TdlgMaakVerzending::StandaardHoeAkkoord() {
    AnsiString& Hoe = MaakVerzendingCode(MaakVerzendingHoeAkkoord);
    // Fills in the method only while the return waits for approval and none of the three known
    // letters is present. With "n" for waiting, the method stays as it is, even when empty.
    if (MaakVerzendingCode(MaakVerzendingWacht) == "j" && Hoe != "e" && Hoe != "h" && Hoe != "a")
        MaakVerzendingZet(Hoe, Instellingen.HoeAkkoordKlant);
}

void TdlgMaakVerzending::StandaardVergrendelen() {
    AnsiString& Vergrendel = MaakVerzendingCode(MaakVerzendingVergrendel);
    // An existing answer is kept; an empty one becomes "j" for the setting 1 and "n" for any other
    // value.
    if (Vergrendel.empty()) MaakVerzendingZet(Vergrendel, Instellingen.Vergrendelen == 1 ? "j" : "n");
}

// Ties each group to the code itself, which is why ControleerVragen can test the codes without
// asking the groups.
void TdlgMaakVerzending::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    KoppelRadioGroupTekst(*ergVerzendverslag, MaakVerzendingCode(MaakVerzendingVerslag));
    KoppelRadioGroupTekst(*ergWachten, MaakVerzendingCode(MaakVerzendingWacht));
    KoppelRadioGroupTekst(*ergHoeAkkoordKlant, MaakVerzendingCode(MaakVerzendingHoeAkkoord));
    KoppelRadioGroupTekst(*ergVergrendelen, MaakVerzendingCode(MaakVerzendingVergrendel));
}

void TdlgMaakVerzending::Bereken() {
    TVitDlgForm::Bereken();
    // Notices a new waiting answer by comparing it with the last one seen. When "n" becomes "j"
    // and no method is known, the method from the settings is filled in at once.
    if (Getoond && MaakVerzendingCode(MaakVerzendingWacht) != VorigeWacht) {
        VorigeWacht = MaakVerzendingCode(MaakVerzendingWacht);
        StandaardHoeAkkoord();
    }
}

void TdlgMaakVerzending::ToonToestand() {
    TVitDlgForm::ToonToestand();
    // The check runs only on request; other redraws leave the list and the state of
    // bbMaakVerzending as the last check set them.
    if (Controleren) VulWaarschuwingen();
    const AnsiString& Wacht = MaakVerzendingCode(MaakVerzendingWacht);
    const AnsiString& Verslag = MaakVerzendingCode(MaakVerzendingVerslag);
    bbVerzendverslag->setEnabled(Verslag == "j");
    LHoeAkkoordKlant->setEnabled(Wacht == "j");
    ergHoeAkkoordKlant->setEnabled(Wacht == "j");
    LHoeAkkoordKlant->setVisible(AkkoordInQTRDatabase);
    ergHoeAkkoordKlant->setVisible(AkkoordInQTRDatabase);
    // Needs an explicit "n": a report question still unanswered does not bring up the question
    // mark.
    LVraagteken->setVisible(Wacht == "j" && Verslag == "n");
    // Compares the answer with the setting: "a" expects "j" and "n" expects "n". An empty answer
    // differs from both, and a setting with any other value shows no mark.
    LUitroepteken->setVisible((Instellingen.WachtOpAkkoord == "a" && Wacht != "j") ||
                              (Instellingen.WachtOpAkkoord == "n" && Wacht != "n"));
    const bool Partner = MaakVerzendingPartner();
    for (QWidget* W : std::initializer_list<QWidget*>{LPartner, LHoeVerzendEcht, bbHoeVerzendEcht})
        W->setVisible(Partner);
    LHoeVerzendAang->SetCaption(VerzendwijzeTekst(Aangiftemedium(0)));
    LHoeVerzendAang->adjustSize();
    LHoeVerzendEcht->SetCaption(VerzendwijzeTekst(Aangiftemedium(1)));
    LHoeVerzendEcht->adjustSize();
}

void TdlgMaakVerzending::VulWaarschuwingen() {
    VitCheckList1->hide();
    VitCheckList1->Leegmaken();
    const vq::Cursor Vorige = vq::cursor();
    vq::setCursor(vq::Cursor::Wait);
    // The destructor shows the list again and puts the cursor back on every way out, also when a
    // check throws an exception.
    struct Herstel {
        TdlgMaakVerzending& D;
        vq::Cursor C;
        ~Herstel() {
            D.VitCheckList1->show();
            vq::setCursor(C);
        }
    } Tenslotte{*this, Vorige};
    TWarningList Lijst;
    // Starts as permission to go on; what the checks leave in it decides below whether
    // bbMaakVerzending can be pressed.
    Lijst.MagDoorgaan = true;
    // A registered check takes the place of the built-in one. The built-in check works with the
    // main form's table of contents, or with a null pointer when there is no main form.
    if (MaakVerzendingDiensten().ControleerVoorVerzending) {
        MaakVerzendingDiensten().ControleerVoorVerzending(Lijst);
    } else {
        if (VitHoofdform) {
            // A named object, so that the pointer to it stays valid until the check has returned.
            const THoofdformToc Toc(*VitHoofdform);
            ::ControleerVoorVerzending(Lijst, true, StandaardVerzendControleBron(HuidigBestand, &Toc));
        } else {
            ::ControleerVoorVerzending(Lijst, true, StandaardVerzendControleBron(HuidigBestand, nullptr));
        }
    }
    if (VitHoofdform) VitHoofdform->KopieerNotities(Lijst);
    // The blocking findings first, then the serious, the notes and the rest; kinds above 10 stay out.
    const Int32 Huidig = VitHoofdform ? VitHoofdform->HuidigeToc : -1;
    const auto InRonde = [](int Ronde, Int32 Soort) {
        switch (Ronde) {
            case 0: return Soort == 9;
            case 1: return Soort == 8;
            case 2: return Soort == 6;
            case 3: return Soort == 7;
            default: return (Soort >= 0 && Soort <= 5) || Soort == 10;
        }
    };
    // Five passes over the same list keep the original order within each group: kinds 7, 9, 3, 8
    // come out as 9, 8, 7, 3.
    for (int Ronde = 0; Ronde < 5; ++Ronde)
        for (int I = 0; I < Lijst.Count(); ++I) {
            const TWaarschuwing& W = Lijst.GetWaarschuwing(I);
            if (!InRonde(Ronde, W.Soort)) continue;
            // Only kinds 0 to 10 get past the test above, so the narrowing loses nothing.
            const auto Soort = static_cast<std::uint16_t>(W.Soort);
            // The page shown now is no place to go to: its rubric is.
            if (W.PaginaIndex >= 0 && W.PaginaIndex != Huidig)
                VitCheckList1->VoegItemToe(W.Melding, W.PaginaIndex, Soort, W.Vlag, W.Extra);
            else
                VitCheckList1->VoegLinkToe(W.Melding, W.Rubriek, Soort, W.Vlag, W.Extra);
        }
    bbMaakVerzending->setEnabled(Lijst.MagDoorgaan);
    // Cleared only after a complete run: if a check throws, the flag stays set and the next
    // ToonToestand tries again.
    Controleren = false;
    PasHoogteAan();
}

void TdlgMaakVerzending::resizeEvent(QResizeEvent* E) {
    TVitDlgForm::resizeEvent(E);
    // Takes the height from the event, while the width comes from the window itself in
    // PlaatsDelen.
    PlaatsDelen(E->size().height());
}

// The question panel keeps its height at the foot and the list gets the rest. At 538 high with a
// panel of 318 the list is 180 high, from 32 to 212, and the panel starts at 220. A window too low
// for both gives the list height 0, not a negative one.
void TdlgMaakVerzending::PlaatsDelen(int Hoogte) {
    const int Onder = pVragen->height();
    VitCheckList1->setGeometry(12, MaakVerzendingLijstTop, width() - 24,
                               std::max(0, Hoogte - Onder - MaakVerzendingLijstTop - 8));
    pVragen->setGeometry(0, Hoogte - Onder, width(), Onder);
}

void TdlgMaakVerzending::PasHoogteAan() {
    // A call that arrives while the resize or move below is still going on does nothing.
    if (aanpassen_) return;
    aanpassen_ = true;
    const QRect Werk = vq::monitorWorkArea(this);
    const int Inhoud = VitCheckList1->TotaleHoogte() + 2 * VitCheckList1->frameWidth();
    // Adds to the window what the list lacks, or takes off what it has too much. A window of 538
    // with a list of 180 and contents of 300 becomes 658; contents of 50 would give 408, which the
    // minimum of 418 raises. The work area's height is the upper limit.
    const int Gewenst =
        std::min(std::max(height() + Inhoud - VitCheckList1->height(), minimumHeight()), Werk.height());
    if (height() != Gewenst) resize(width(), Gewenst);
    // The window system may tell of the new height later, or not at all: the parts follow it now.
    PlaatsDelen(Gewenst);
    // Centres the window vertically in the work area and keeps its x: with a work area of 1040
    // from 0 and a height of 658, y becomes 191.
    move(x(), Werk.top() + (Werk.height() - Gewenst) / 2);
    aanpassen_ = false;
}

void TdlgMaakVerzending::VitCheckList1HyperLinkCall(Int32 Index, const AnsiString& Hyperlink) {
    // An item without page or rubric is no link.
    if (Index < 0 && Hyperlink.empty()) return;
    if (TVitHoofdForm* H = VitHoofdform) {
        // Page 0 is a real page, so only a negative index falls back on the rubric's name.
        if (Index >= 0) H->ToonTocNr(Index);
        else H->ToonTocRecOpNaam(Hyperlink);
    }
    // The dialog closes after a jump, also when there is no main form. Cancel tells this apart
    // from No, which the close button gives.
    Sluit(vq::mr::Cancel);
}

void TdlgMaakVerzending::bbHoeVerzendClick(int Wie) {
    if (!Getoond) return;
    AnsiString Nieuw;
    KiesVerzendwijze(Aangiftemedium(Wie), "einpv", Nieuw);
    // Refused before anything is written, so the person keeps the medium they had.
    if (Nieuw == "i" && IsWBiljetOfWinst(Wie)) {
        ToonMelding("Het inzenden van winstaangiften via DigiD is niet mogelijk.  ", mtWarning, mbOK);
        return;
    }
    // Written before the test on both media below, which therefore sees the new choice. If either
    // person then has a medium that is not electronic, the other one's choice is left alone.
    MaakVerzendingZet(PersoonsCode(Wie, MediumCode), Nieuw);
    // One electronic road for both: the other person follows, but DigiD never carries a profit return.
    if (MaakVerzendingPartner() && IsElektronischMedium(0) && IsElektronischMedium(1)) {
        const int Ander = 1 - Wie;
        if (!(Nieuw == "i" && IsWBiljetOfWinst(Ander))) MaakVerzendingZet(PersoonsCode(Ander, MediumCode), Nieuw);
    }
    Controleren = true;
    Herbouw();
}

void TdlgMaakVerzending::ergWachtenClick(TVitRadioGroup& Groep, int Item) {
    if (!Getoond) return;
    // Only a new answer: showing the stored one again is no change.
    if (Groep.SelectedCh() != MaakVerzendingCode(Item)) Controleren = true;
}

void TdlgMaakVerzending::bbAfdrukkenClick() {
    rt::StringList Regels;
    // Takes the texts from the list on screen, so the print has the same order and leaves out the
    // same kinds. An empty list prints nothing.
    for (Int32 I = 0; I < VitCheckList1->Count(); ++I) Regels.add(VitCheckList1->Item(I).Tekst);
    if (Regels.count() > 0) PrintStrings(Regels);
}

void TdlgMaakVerzending::bbInstellingenWijzigenClick() {
    const auto& Toon = MaakVerzendingDiensten().ToonDialoog;
    if (!Toon) {
        ToonMelding("Standaardinstellingen wijzigen is nog niet beschikbaar.", mtInformation, mbOK);
        return;
    }
    if (Toon("TdlgVerzendInstellingen") == vq::mr::Ok) {
        // InitDialoog brings in the new settings but fills only empty answers. The question
        // whether they should replace the existing answers follows in
        // bbInstellingenToepassenClick; a No there keeps those answers.
        InitDialoog();
        Dir_Verzendverslag = GetVerzendVerslagDir();
        bbInstellingenToepassenClick();
    }
    Herbouw();
}

void TdlgMaakVerzending::bbInstellingenToepassenClick() {
    if (ToonMelding("Wilt u de waarden uit het instellingenscherm \r\novernemen voor deze aangifte?", mtConfirmation,
                    mbYesNo) != vq::mr::Yes)
        return;
    // The answers must be emptied first, since the default steps skip whatever is filled in. Both
    // persons are cleared, but only a partner who is present gets a new medium. An answer that
    // goes from "j" through empty back to "j" still marks the return as changed.
    for (int Wie : {0, 1}) MaakVerzendingZet(PersoonsCode(Wie, MediumCode), "");
    for (int Item : {MaakVerzendingVerslag, MaakVerzendingAanslag, MaakVerzendingWacht, MaakVerzendingHoeAkkoord,
                     MaakVerzendingVergrendel})
        MaakVerzendingZet(MaakVerzendingCode(Item), "");
    InitDialoog();
    Dir_Verzendverslag = GetVerzendVerslagDir();
    Herbouw();
}

void TdlgMaakVerzending::bbVerzendverslagClick() {
    const auto& Toon = MaakVerzendingDiensten().ToonDialoog;
    if (!Toon) {
        ToonMelding("Verzendverslag samenstellen is nog niet beschikbaar.", mtInformation, mbOK);
        return;
    }
    // The result is not used: the view is rebuilt however the report dialog ends.
    Toon("Tdlgverzendverslag");
    Herbouw();
}

void TdlgMaakVerzending::bbMaakVerzendingClick() {
    // The media are tested only after the questions pass, so a refusal over the questions is not
    // followed by a message about the media.
    if (ControleerVragen() && ControleerMedia()) Sluit(vq::mr::Yes);
}

// Goes from hard to soft: open questions are gathered into one message, then comes a combination
// that is refused outright, and last the two points the user may confirm. The confirmations thus
// appear only when the report, waiting and locking questions have answers.
bool TdlgMaakVerzending::ControleerVragen() {
    const AnsiString& Verslag = MaakVerzendingCode(MaakVerzendingVerslag);
    const AnsiString& Wacht = MaakVerzendingCode(MaakVerzendingWacht);
    const AnsiString& Hoe = MaakVerzendingCode(MaakVerzendingHoeAkkoord);
    AnsiString Open;
    if (Verslag.empty()) Open += "\r\nDe vraag \"Vezendverslag maken\" is niet beantwoord";
    if (Wacht.empty()) Open += "\r\nDe vraag \"Wacht op akkoordverklaring\" is niet beantwoord";
    if (MaakVerzendingCode(MaakVerzendingVergrendel).empty())
        Open += "\r\nDe vraag \"Aangifte vergrendelen\" is niet beantwoord";
    if (!Open.empty()) {
        ToonMelding(Open, mtWarning, mbOK);
        return false;
    }
    // Approval by "h" or "e" requires the report; the method "a" passes without it.
    if (Wacht == "j" && (Hoe == "h" || Hoe == "e") && Verslag != "j") {
        ToonMelding("Voor het accorderen van de aangifte door de klant via email of via \r\neen handtekening service "
                    "provider is het verzendverslag noodzakelijk.",
                    mtWarning, mbOK);
        return false;
    }
    if (Instellingen.WachtOpAkkoord == "a" && Wacht != "j" &&
        ToonMelding("Weet u zeker dat u deze aangifte NIET \r\nwil laten accorderen door de klant?", mtConfirmation,
                    mbYesNo) == vq::mr::No)
        return false;
    // With "h" or "e" a missing report was refused above, so this question is left for other
    // methods, such as "a", when the settings ask for a report.
    if (Wacht == "j" && Instellingen.MetVerzendVerslag == 1 && Verslag != "j" &&
        ToonMelding("Weet u zeker dat u voor deze aangifte \r\nGEEN verzendverslag wil aanmaken?", mtConfirmation,
                    mbYesNo) == vq::mr::No)
        return false;
    return true;
}

bool TdlgMaakVerzending::ControleerMedia() {
    const AnsiString& Aangever = Aangiftemedium(0);
    const AnsiString& Partner = Aangiftemedium(1);
    const bool MetPartner = MaakVerzendingPartner();
    if (Aangever.empty()) {
        ToonMelding("Geen aangiftemedium gekozen!", mtWarning, mbOK);
        return false;
    }
    // The filer may have "a" only beside a partner with another medium: alone or with "a" for both
    // it is refused, while "a" with "p" passes. An empty partner medium gets through here and is
    // stopped below.
    if (Aangever == "a" && (!MetPartner || Partner == "a")) {
        ToonMelding("Aangiftemedium \"Eerder verstuurd\" wordt gebruikt in het geval dat\r\nvoor \xE9\xE9n van de "
                    "partners de aangifte opnieuw moet worden opgestuurd. \r\nKies in dat geval voor de andere "
                    "partner als aangiftemedium \"Eerder verstuurd\"",
                    mtInformation, mbOK);
        return false;
    }
    if (!MetPartner) return true;
    if (Partner.empty()) {
        ToonMelding("Geen aangiftemedium voor partner gekozen!", mtWarning, mbOK);
        return false;
    }
    // Two electronic media must be equal; one electronic and one other medium may differ. The
    // exception below accepts "i" for the filer beside another electronic medium when
    // IsWBiljetOfWinst holds for the partner, and the same the other way round.
    if (IsElektronischMedium(0) && IsElektronischMedium(1) && Aangever != Partner) {
        // DigiD for a person whose partner files a profit return, which DigiD cannot carry.
        if ((Aangever == "i" && IsWBiljetOfWinst(1)) || (Partner == "i" && IsWBiljetOfWinst(0))) return true;
        ToonMelding("Elektronische aangiftemedia zijn verschillend voor aangever en partner", mtWarning, mbOK);
        return false;
    }
    return true;
}

void TdlgMaakVerzending::Terug() {
    // Input that is not accepted keeps the dialog open; otherwise it ends with No, as with the
    // close button.
    if (!InvoerAkkoord()) return;
    Sluit(vq::mr::No);
}

// The result reaches a caller only in a modal run; in a window shown without one it is dropped and
// the window just closes.
void TdlgMaakVerzending::Sluit(int Resultaat) {
    if (inModalRun()) setModalResult(Resultaat);
    else close();
}
