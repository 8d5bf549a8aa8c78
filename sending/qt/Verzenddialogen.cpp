/*
 * Edits the office's settings for sending returns. Opening reads them into Instellingen, the
 * controls are bound to its fields, and OK writes the whole set back after the closing check. The
 * calculation's language takes a detour: three flags become the one letter Aanslagtaal for the
 * radio group and are split again on OK. The two folders stand outside this path, as their buttons
 * change them directly and not through OK. ToonToestand shows the web folder only when it applies.
 */
#include "sending/qt/Verzenddialogen.h"

#include <QPushButton>
#include <algorithm>
#include <initializer_list>

#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/qt/VerzendBesturing.h"

namespace {

const char* const VerzenddialoogGeenMap = "(Opslaggebied niet opgegeven)";
// The room between a radio group's focus frame and its buttons.
constexpr int VerzenddialoogKaderRuimte = 4;

// For display only: an empty folder gets a readable text, while the stored value stays empty.
AnsiString VerzenddialoogMapTekst(const AnsiString& Map) { return Map.empty() ? AnsiString(VerzenddialoogGeenMap) : Map; }

}  // namespace

TdlgVerzendInstellingen::TdlgVerzendInstellingen(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgVerzendInstellingen");
    setWindowTitle(vq::qs("Instellingen voor verzenden"));
    const auto kop = [this](const char* Naam, const char* Tekst, int X, int Y, TLabelOpmaak Opmaak) {
        return VerzendLabel(this, this, Naam, Tekst, X, Y, Opmaak);
    };
    const auto groep = [this](const char* Naam, std::initializer_list<const char*> Items, int X, int Y) {
        TVitRadioGroup* G = vq::create<TVitRadioGroup>(this, this);
        G->setObjectName(QString::fromLatin1(Naam));
        // The group draws its focus frame on its own edge: a few pixels of room keep the frame off the
        // first button, and the group stands that much further left so its buttons keep their place.
        G->SetGapHorz(VerzenddialoogKaderRuimte + 1);
        G->SetItems(std::vector<AnsiString>(Items.begin(), Items.end()));
        // For an X of 24 the group itself stands at 20.
        G->move(X - VerzenddialoogKaderRuimte, Y);
        return G;
    };
    const auto vink = [this](const char* Naam, const char* Tekst, int X, int Y) {
        TVitCheckBox* C = vq::create<TVitCheckBox>(this, this);
        C->setObjectName(QString::fromLatin1(Naam));
        C->setText(vq::qs(Tekst));
        C->setGeometry(X, Y, 560, 20);
        return C;
    };
    const auto knop = [this](const char* Naam, const char* Tekst, int X, int Y, int B) {
        return VerzendKnop(this, this, Naam, Tekst, X, Y, B);
    };
    // Placed top down: each control below the one before it, the groups as high as their items make them.
    int y = 8;
    // Moves y below the given control by its present height, so captions and items must be set
    // before the call. A button of 26 high at y 100 with the standard room gives 130 for the next
    // row.
    const auto volgende = [&y](QWidget* W, int Ruimte = 4) {
        y = W->y() + W->height() + Ruimte;
        return W;
    };
    LKop = kop("LKop", "Standaardinstellingen voor het verzenden van aangiften", 12, y, loGroteKop);
    volgende(LKop, 12);
    // The send report.
    volgende(kop("LVerzendverslag", "Verzendverslag", 12, y, loSubKop), 6);
    // The button comes first but y moves on only after the label beside it is placed, so both
    // share one row, with the label 4 lower to line up.
    btnVerzendverslagMap = knop("btnVerzendverslagMap", "wijzigen...", 520, y, 80);
    kop("LOpslagVerzendverslag", "Opslaggebied verzendverslag", 24, y + 4, loNormaal);
    volgende(btnVerzendverslagMap);
    // The caption is still empty here and is filled on opening, so the row gets a fixed 24 instead
    // of the label's own height.
    LVerzendverslagMap = kop("LVerzendverslagMap", "", 24, y, loInfo);
    y += 24;
    volgende(kop("LAanslag", "Met aanslagberekening", 24, y, loNormaal), 2);
    ergAanslag = groep("ergAanslag", {"Nederlands", "Engels ", "Duits", "geen"}, 24, y);
    volgende(ergAanslag, 8);
    volgende(kop("LBestandsformaat", "Bestandsformaat ", 24, y, loNormaal), 2);
    ergBestandsformaat = groep("ergBestandsformaat", {"PDF", "RTF"}, 24, y);
    volgende(ergBestandsformaat, 8);
    cbxMaakVerzendverslag = vink("cbxMaakVerzendverslag", "Maak verzendverslag", 24, y);
    volgende(cbxMaakVerzendverslag, 2);
    cbxAlleenDatabase = vink("cbxAlleenDatabase", "Verzendverslag alleen in de database opslaan", 24, y);
    volgende(cbxAlleenDatabase, 12);
    // The client's approval.
    volgende(kop("LAccordering", "Accordering klant", 12, y, loSubKop), 6);
    volgende(kop("LWachtOpAkkoord", "Wacht op akkoordverklaring klant", 24, y, loNormaal), 2);
    ergWachtOpAkkoord = groep("ergWachtOpAkkoord", {"Volgens planning aangifte", "Altijd", "Nooit"}, 24, y);
    volgende(ergWachtOpAkkoord, 8);
    volgende(kop("LHoeAkkoordKlant", "Akkoordverklaring via", 24, y, loNormaal), 2);
    ergHoeAkkoordKlant =
        groep("ergHoeAkkoordKlant", {"Handtekening Service Provider", "E-mail", "Anders"}, 24, y);
    volgende(ergHoeAkkoordKlant, 12);
    cbxVergrendelen = vink("cbxVergrendelen", "Vergrendel de aangifte na het aanmaken van verzendbestand(en)", 12, y);
    volgende(cbxVergrendelen, 12);
    // How returns are filed.
    volgende(kop("LWijze", "Wijze van verzenden", 12, y, loSubKop), 6);
    ergHoeInzenden = groep("ergHoeInzenden",
                           {"Elektronisch (of Pdf voor uitgesloten biljetten)", "Overschrijven op het uitgereikte biljet",
                            "Klant stuurt de aangifte zelf in"},
                           24, y);
    // One below the other: side by side they are wider than the dialog. The group fits itself to them when
    // shown; room for three rows is kept below it.
    ergHoeInzenden->SetArrangement(baVertical);
    // Counted from the group's top: three rows of 20 and 8 of room put the next heading 68 lower.
    // The group's present height is not used, because it changes when the group is shown.
    y = ergHoeInzenden->y() + 3 * 20 + 8;
    volgende(kop("LHoeElektronisch", "Elektronische verzending via", 24, y, loNormaal), 2);
    // The design's four items; the opening keeps only the web service and adds Digipoort.
    ergHoeElektronisch =
        groep("ergHoeElektronisch", {"QTR &Certificaten", "QTR &Pincode", "&DigiD", "&Webservice"}, 24, y);
    volgende(ergHoeElektronisch, 8);
    btnWebMap = knop("btnWebMap", "wijzigen...", 520, y, 80);
    LWebKop = kop("LWebKop", "Opslaggebied van de via webservice te verzenden bestanden", 24, y + 4, loNormaal);
    volgende(btnWebMap);
    LWebMap = kop("LWebMap", "", 24, y, loInfo);
    y += 24;
    volgende(kop("LDigid", "Digid vanaf IB 2015 niet meer mogelijk.", 24, y, loInfo), 8);
    cbxStatusWaarschuwingen = vink("cbxStatusWaarschuwingen",
                                   "Waarschuwen als de taken invoeren of controleren niet zijn afgerond", 12, y);
    volgende(cbxStatusWaarschuwingen, 12);
    bbOK = knop("bbOK", "OK", 340, y, 80);
    bbOK->setDefault(true);
    bbAnnuleren = knop("bbAnnuleren", "Annuleren", 428, y, 80);
    bbHelp = knop("bbHelp", "Help", 516, y, 80);
    volgende(bbOK, 12);
    resize(620, y);

    QObject::connect(btnVerzendverslagMap, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { WijzigVerzendverslagMap(); }); });
    QObject::connect(btnWebMap, &QPushButton::clicked, this, [this] { vq::guarded([this] { WijzigWebMap(); }); });
    QObject::connect(bbOK, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOKClick(); }); });
    // Annuleren does not call SchrijfVerzendInstellingen, so the edits in Instellingen are dropped
    // with the dialog.
    QObject::connect(bbAnnuleren, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] {
        ZetHelpOnderwerp();
        ToonHelp();
    });
}

void TdlgVerzendInstellingen::ZetHelpOnderwerp() { HelpOnderwerp = "Verzendinstellingen"; }

void TdlgVerzendInstellingen::EersteKeerTonen(std::intptr_t Parameter) {
    // Hidden but still bound in RegistreerControls, so its setting stays in Instellingen as it was
    // read and goes along when OK writes the set.
    cbxStatusWaarschuwingen->hide();
    LeesVerzendInstellingen(Instellingen);
    // The later test wins when more than one flag is set: MetAanslagDE and MetAanslag both 1 give
    // "n". With no flag set it stays "g", for no calculation. The letters are the first letters of
    // the items of ergAanslag.
    Aanslagtaal = "g";
    if (Instellingen.MetAanslagDE == 1) Aanslagtaal = "d";
    if (Instellingen.MetAanslagGB == 1) Aanslagtaal = "e";
    if (Instellingen.MetAanslag == 1) Aanslagtaal = "n";
    VerzendverslagMap = GetVerzendVerslagDir();
    LVerzendverslagMap->SetCaption(VerzenddialoogMapTekst(VerzendverslagMap));
    LVerzendverslagMap->adjustSize();
    // This box is bound to no setting; it is kept unticked and out of sight.
    cbxAlleenDatabase->setChecked(false);
    cbxAlleenDatabase->hide();
    AnsiString Fout;
    HaalQTRdirsUitINI(Fout);
    LWebMap->SetCaption(VerzenddialoogMapTekst(GeefVerzendMapWeb()));
    LWebMap->adjustSize();
    // Replaces the four items from the constructor before the base class's first showing, so the
    // user never meets the old choices.
    ergHoeElektronisch->SetItems({"&Webservice", "Digipoo&rt"});
    // As wide as the longest folder shown.
    int Breedte = width();
    // The dialog only gets wider, never narrower than it was. A folder label at x 24 and 640 wide
    // asks for 24 + 640 + 16 = 680, which beats the standard 620.
    for (QWidget* W : std::initializer_list<QWidget*>{LVerzendverslagMap, LWebMap})
        Breedte = std::max(Breedte, W->x() + W->width() + 16);
    resize(Breedte, height());
    // Set after the settings are read and before the base call, so that ToonToestand may use
    // Instellingen from here on.
    geopend_ = true;
    TVitDlgForm::EersteKeerTonen(Parameter);
}

void TdlgVerzendInstellingen::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    // Bound to the letter and not to a field of Instellingen, because the setting is spread over
    // three flags; bbOKClick carries the choice back. The other controls write straight into
    // Instellingen.
    KoppelRadioGroupTekst(*ergAanslag, Aanslagtaal);
    KoppelRadioGroupTekst(*ergBestandsformaat, Instellingen.VVbestandsformaat);
    KoppelCheckBoxGetal(*cbxMaakVerzendverslag, Instellingen.MetVerzendVerslag);
    KoppelRadioGroupTekst(*ergWachtOpAkkoord, Instellingen.WachtOpAkkoord);
    KoppelRadioGroupTekst(*ergHoeAkkoordKlant, Instellingen.HoeAkkoordKlant);
    KoppelCheckBoxGetal(*cbxVergrendelen, Instellingen.Vergrendelen);
    KoppelRadioGroupTekst(*ergHoeInzenden, Instellingen.HoeInzenden);
    KoppelRadioGroupTekst(*ergHoeElektronisch, Instellingen.HoeElektronisch);
    KoppelCheckBoxGetal(*cbxStatusWaarschuwingen, Instellingen.StatusWaarschuwingen);
}

void TdlgVerzendInstellingen::VerwerkWijziging() { Herbouw(); }

void TdlgVerzendInstellingen::ToonToestand() {
    TVitDlgForm::ToonToestand();
    // Until the dialog is opened Instellingen holds no settings that were read, so the visibility
    // of the web folder cannot be decided yet.
    if (!geopend_) return;
    // The web folder matters only when returns go out by web service ("w") and the files are not
    // kept in the database; otherwise its heading, path and button disappear together.
    const bool Web = Instellingen.HoeElektronisch == "w" && !QTRDatabaseModus;
    for (QWidget* W : std::initializer_list<QWidget*>{LWebKop, LWebMap, btnWebMap}) W->setVisible(Web);
    // With a main form the folder can be changed only if the network ini is writable. Without one
    // there is nothing to ask, and the button stays enabled.
    btnWebMap->setEnabled(!VitHoofdform || VitHoofdform->NetwerkIniSchrijfbaar);
}

void TdlgVerzendInstellingen::WijzigVerzendverslagMap() {
    AnsiString Map;
    // When no folder is chosen, the field, the label and the stored folder all keep their old
    // value.
    if (!VraagDir("Opslaggebied verzendverslag", Map, VerzendverslagMap)) return;
    VerzendverslagMap = Map;
    LVerzendverslagMap->SetCaption(VerzenddialoogMapTekst(Map));
    LVerzendverslagMap->adjustSize();
    // Widens the dialog for a long path, by the same sum as on opening; a shorter path does not
    // shrink it.
    resize(std::max(width(), LVerzendverslagMap->x() + LVerzendverslagMap->width() + 16), height());
    // Written at once: the folder stays changed whatever button closes the dialog.
    if (VitHoofdform) VitHoofdform->SchrijfDirectory(VitHoofdform->Sectie(), "Dir_Verzendverslag", Map);
}

void TdlgVerzendInstellingen::WijzigWebMap() {
    KiesWebMap();
    // The path is asked for again after the choice instead of being returned by it, so the label
    // shows the folder in force, changed or not.
    LWebMap->SetCaption(VerzenddialoogMapTekst(GeefVerzendMapWeb()));
    LWebMap->adjustSize();
}

// Waiting for approval in all cases ("a") needs a send report for the client to approve, so that
// answer is refused while the report is off. With the report on, or with another answer on
// waiting, closing is allowed. Shows the reason itself, so callers need only stop.
bool TdlgVerzendInstellingen::MagSluiten() {
    if (Instellingen.MetVerzendVerslag == 0 && Instellingen.WachtOpAkkoord == "a") {
        ToonMelding("Bij akkoordverklaring dient een verzendverslag gemaakt te worden", mtWarning, mbOK);
        return false;
    }
    return true;
}

void TdlgVerzendInstellingen::bbOKClick() {
    // Input that is not accepted stops here, before the combination is judged and before anything
    // is written.
    if (!InvoerAkkoord()) return;
    // The combination the dialog refuses is never stored: the closing check comes before the write.
    if (!MagSluiten()) return;
    // The reverse of the reading on opening: at most one flag becomes 1, and "g" sets all three to
    // 0. Must come before the write, since the radio group changed only the letter.
    Instellingen.MetAanslag = Aanslagtaal == "n" ? 1 : 0;
    Instellingen.MetAanslagGB = Aanslagtaal == "e" ? 1 : 0;
    Instellingen.MetAanslagDE = Aanslagtaal == "d" ? 1 : 0;
    SchrijfVerzendInstellingen(Instellingen);
    if (inModalRun()) setModalResult(vq::mr::Ok);
    else close();
}

bool TdlgVerzendInstellingen::closeQuery() {
    // Puts the same check on closing without the OK button. It judges the answers as they now
    // stand in Instellingen, and only when they pass is the base class asked whether it agrees.
    if (!MagSluiten()) return false;
    return TVitDlgForm::closeQuery();
}
