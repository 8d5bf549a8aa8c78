/*
 * Builds and runs the dialog in which the user sets the storage folders for Quatrellon, one row of
 * widgets per area. The rows in Rijen hold the pending folders: opening fills them from the stored
 * settings, the buttons and boxes change them, and nothing is stored until OK. Folder changes go
 * through ZetGebied, which lets dependent areas follow the data area, and then ZetEenGebied, which
 * checks and shows one folder. Ververs derives from the boxes and the network file's state which
 * widgets can be used. The flag geopend_ keeps box signals from acting until the first filling is
 * done.
 */
#include "sending/qt/BapiOpslaggebieden.h"

#include <QCheckBox>
#include <QPushButton>
#include <algorithm>
#include <exception>

#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/DirDialg.h"
#include "foundation/ui/bbZoekDirs.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "returns/qt/ComboKeuze.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/qt/VerzendBesturing.h"

namespace {

using BapiGebied = TfrmBapiOpslaggebieden::Gebied;

// The fixed texts of one area; its position in the table is its Gebied value.
struct BapiGebiedTekst {
    const char* Naam;  // object names: "L" + Naam, "btn" + Naam, "cbx" + Naam
    const char* Kop;
    const char* Keuze;  // the folder dialog's caption
};
// Indexed with Gebied values, here and in the dialogs, so the rows must stay in the order of that
// enumeration. Naam also forms the object names: "Uit" gives "LUit", "btnUit" and "cbxUit".
constexpr BapiGebiedTekst BapiTeksten[TfrmBapiOpslaggebieden::AantalGebieden] = {
    {"Gegevens", "Opslaggebied gegevens Quatrellon", "Opslaggebied Quatrellon"},
    {"Uit", "Opslaggebied te verzenden bestanden", "Opslaggebied met QTR te verzenden bestanden"},
    {"In", "Opslaggebied ontvangstbevestigingen Webservice", "Opslaggebied met QTR ontvangen bestanden"},
    {"Programma", "Opslaggebied programmabestanden QTR", "Opslaggebied programmabestanden QTR"},
    {"Web", "Opslaggebied verzendbestanden Webservice", "Opslaggebied verzenden bestanden via Webservice"},
    {"Verslag", "Opslaggebied verzendverslagen Webservice", "Opslaggebied verzendverslagen tbv QTR"},
};

const char* const BapiSectie = "Bapi";
const char* const BapiZoekHint = "Het opslaggebied waarin de aangiften staan laten opzoeken door het programma";

// Whether the area's value came from the network settings file.
bool BapiUitNetwerk(BapiGebied G) {
    // These flags decide three things: how the boxes for all users start, what is locked when the
    // network file is read-only, and whether OK may store the area.
    switch (G) {
        case TfrmBapiOpslaggebieden::gGegevens: return UitNetwerk.Bapi_DIR;
        case TfrmBapiOpslaggebieden::gUit: return UitNetwerk.Uit_dir;
        case TfrmBapiOpslaggebieden::gIn: return UitNetwerk.In_Dir;
        case TfrmBapiOpslaggebieden::gProgramma: return UitNetwerk.Bapi_DIR_PROG;
        case TfrmBapiOpslaggebieden::gWeb: return UitNetwerk.Web_dir;
        case TfrmBapiOpslaggebieden::gVerslag: return UitNetwerk.Dir_Verzendverslag;
        default: return false;
    }
}

// The folder the area's folder dialog offers as its default.
AnsiString BapiStandaardMap(BapiGebied G) {
    switch (G) {
        case TfrmBapiOpslaggebieden::gGegevens: return GeefQTRGegevensMap();
        case TfrmBapiOpslaggebieden::gUit: return GeefVerzendMap();
        case TfrmBapiOpslaggebieden::gIn: return GeefInMap();
        case TfrmBapiOpslaggebieden::gProgramma: return GeefQTRProgrammaMap();
        case TfrmBapiOpslaggebieden::gWeb: return GeefVerzendMapWeb();
        default: return GeefVerzendMap();
    }
}

// The root of a drive has no drive letter here: it is "/" or the mount point the folder lies on.
bool BapiIsSchijfRoot(const AnsiString& Map) {
    // Made absolute and stripped first, so that a relative path or a trailing separator does not
    // hide a root. "/" may be left as itself or as nothing, hence both tests.
    const AnsiString Pad = rt::paths::excludeTrailingSeparator(rt::paths::absolutePath(Map));
    if (Pad.empty() || Pad == "/") return true;
    const std::string Utf8 = rt::paths::toSystem(Pad);
    const auto Mounts = rt::paths::currentMounts();
    const rt::paths::MountEntry* M = rt::paths::mountOf(Mounts, Utf8);
    // Equality is needed, because a folder deeper on the mount also finds this entry: with a mount
    // at "/mnt/data", "/mnt/data" is a root and "/mnt/data/qtr" is not.
    return M && rt::paths::excludeTrailingSeparator(M->mountPoint) == Utf8;
}

// A folder under an area; none under no area (it would otherwise land in the root).
AnsiString BapiSubmap(const AnsiString& Map, const char* Naam) {
    // No separator is put between the two, so Map must already end in one, as the Waarde of a row
    // does: "/data/" with "EKA" gives "/data/EKA" plus a closing separator.
    return Map.empty() ? AnsiString() : MetBackslash(Map + Naam);
}

}  // namespace

// Places everything by hand at fixed coordinates, without a layout, and connects the signals. The
// folders and box states are filled in later, by EersteKeerTonen.
TfrmBapiOpslaggebieden::TfrmBapiOpslaggebieden(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmBapiOpslaggebieden");
    setWindowTitle(vq::qs("Opslaggebieden Quatrellon"));
    const auto label = [this](const QString& Naam, const char* Tekst, TLabelOpmaak Opmaak, int X, int Y) {
        return VerzendLabel(this, this, Naam, Tekst, X, Y, Opmaak);
    };
    const auto vink = [this](const QString& Naam, const char* Tekst, int X, int Y) {
        auto* C = vq::create<QCheckBox>(this, this);
        C->setObjectName(Naam);
        C->setText(vq::qs(Tekst));
        C->adjustSize();
        C->move(X, Y);
        return C;
    };
    const auto knop = [this](const QString& Naam, const char* Tekst, int X, int Y) {
        auto* K = vq::create<QPushButton>(this, this);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        // 80 is the least width; a caption that needs 95 gets 95, so it is not cut off.
        K->setGeometry(X, Y, std::max(80, K->sizeHint().width()), 24);
        return K;
    };
    // Top down: each area a heading with its buttons, its folder, its boxes and its warning, one a line.
    constexpr int Rechts = 520;
    // The running top of the next line. An area takes 28 + 22 + 22 + 26 = 98 pixels; the data area
    // has one more box line (120), and the two areas with a box above their heading take 122.
    int y = 10;
    for (int g = 0; g < AantalGebieden; ++g) {
        const auto G = static_cast<Gebied>(g);
        const QString Naam = QString::fromLatin1(BapiTeksten[g].Naam);
        if (G == gUit) {
            cbxApartUit = vink("cbxApartUit", "Apart opslaggebied voor te verzenden bestanden gebruiken", 12, y);
            y += 24;
        } else if (G == gWeb) {
            cbxApartWeb = vink("cbxApartWeb", "Apart opslaggebied voor verzenden via Webservice gebruiken", 12, y);
            y += 24;
        }
        // A reference into Rijen, so the widgets made below are stored in the row that the other
        // methods use.
        Rij& r = Rijen[static_cast<size_t>(g)];
        r.Kop = label("LKop" + Naam, BapiTeksten[g].Kop, loSubKop, 12, y + 3);
        r.Wijzigen = knop("btn" + Naam, "wijzigen...", Rechts, y);
        if (G == gGegevens) btnZoekGegevens = knop("btnZoekGegevens", "Zoeken", Rechts - 88, y);
        if (G == gProgramma) btnZoekProgramma = knop("btnZoekProgramma", "Zoeken", Rechts - 88, y);
        y += 28;
        r.Map = label("L" + Naam, "", loInfo, 24, y);
        r.Map->setMinimumHeight(18);
        y += 22;
        r.AlleGebruikers = vink("cbx" + Naam, "Instellen voor alle gebruikers (opslaan in KorvalinNetwerk.ini)", 24, y);
        y += 22;
        if (G == gGegevens) {
            cbxAlleenHuidigeGebruiker = vink("cbxAlleenHuidigeGebruiker",
                                             "Uitsluitend voor huidige gebruiker (negeer  KorvalinNetwerk.ini)", 24, y);
            y += 22;
        }
        r.NietToegankelijk = label("LNietToegankelijk" + Naam, "Dit opslaggebied is niet toegankelijk voor andere gebruikers",
                                   loAttentie, 24, y);
        // Hidden, but its 26 pixels stay reserved, so showing the warning later moves nothing.
        r.NietToegankelijk->hide();
        y += 26;
        // G is captured by value because it ends with this pass of the loop, while the click comes
        // later.
        QObject::connect(r.Wijzigen, &QPushButton::clicked, this, [this, G] { vq::guarded([&] { WijzigMap(G); }); });
        QObject::connect(r.AlleGebruikers, &QCheckBox::toggled, this, [this, C = r.AlleGebruikers] { BoxGewijzigd(C); });
    }
    // Must follow the loop, which creates both search buttons.
    for (QPushButton* Z : {btnZoekGegevens, btnZoekProgramma}) Z->setToolTip(vq::qs(BapiZoekHint));
    cbxStartQTR = vink("cbxStartQTR", "Quatrellon kan worden gestart vanuit het huidige programma ", 12, y);
    y += 26;
    LGeenRechten = label("LGeenRechten", "Geen rechten op KorvalinNetwerk.ini", loAttentie, 12, y);
    LGeenRechten->hide();
    LUitleg = label("LUitleg", "", loInfo, 12, y + 22);
    y += 48;
    bbOK = knop("bbOK", "OK", Rechts - 176, y);
    bbOK->setDefault(true);
    bbAnnuleren = knop("bbAnnuleren", "Annuleren", Rechts - 88, y);
    bbHelp = knop("bbHelp", "Help", Rechts, y);
    // 520 + 92 leaves room for a button of 80 pixels and a margin of 12; PasBreedteAan widens the
    // form later for long paths.
    resize(Rechts + 92, y + 38);

    for (QCheckBox* C : {cbxAlleenHuidigeGebruiker, cbxApartUit, cbxApartWeb, cbxStartQTR})
        QObject::connect(C, &QCheckBox::toggled, this, [this, C] { BoxGewijzigd(C); });
    QObject::connect(btnZoekGegevens, &QPushButton::clicked, this, [this] { vq::guarded([this] { ZoekGegevens(); }); });
    QObject::connect(btnZoekProgramma, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { ZoekProgramma(); }); });
    QObject::connect(bbOK, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOKClick(); }); });
    QObject::connect(bbAnnuleren, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbAnnulerenClick(); }); });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] {
        ZetHelpOnderwerp();
        ToonHelp();
    });
}

void TfrmBapiOpslaggebieden::ZetHelpOnderwerp() { HelpOnderwerp = "OpslaggebiedenQTR"; }

void TfrmBapiOpslaggebieden::SetStartQTR(bool Start) { cbxStartQTR->setChecked(Start); }

bool TfrmBapiOpslaggebieden::GetStartQTR() const { return cbxStartQTR->isChecked(); }

// Parameter carries the address of the caller's bool for the start box, or zero. The address is
// kept and written at OK, so that bool must outlive the dialog.
void TfrmBapiOpslaggebieden::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    start_ = reinterpret_cast<bool*>(Parameter);
    if (start_) SetStartQTR(*start_);
    try {
        // Emptied first, because ZetGebied compares the old data area with the other rows; an
        // empty old value makes it skip that step.
        for (Rij& r : Rijen) r.Waarde.clear();
        AnsiString Fout;
        if (!HaalQTRdirsUitINI(Fout)) ToonFout("Fout bij ophalen opslaggebieden QTR\r\n" + Fout);
        // Both stay false when no network file was found, and Ververs then hides the boxes that
        // depend on it.
        NetwerkBestaat = NetwerkSchrijfbaar = false;
        if (NetwerkIniGevonden)
            ControleerKorvalinNetWerkINI(GeefNetwerkIniMap() + "KorvalinNetwerk.ini", NetwerkBestaat, NetwerkSchrijfbaar);
        // The boxes must be set before any folder: ZetGebied and ZetEenGebied read them to decide
        // whether the send and web folders follow another area. Their signals do nothing yet, as
        // geopend_ is not set.
        cbxApartUit->setChecked(UitMapIngesteld());
        cbxApartWeb->setChecked(WebMapIngesteld());
        cbxAlleenHuidigeGebruiker->setChecked(LocalSettingsBapiDir);
        if (NetwerkBestaat)
            for (Gebied G : {gGegevens, gProgramma, gUit, gWeb, gIn})
                Rijen[G].AlleGebruikers->setChecked(BapiUitNetwerk(G));
        // The check for Windows versions before Windows 2000 has nothing to test here.
        ZetGebied(gGegevens, GeefQTRGegevensMap());
        if (!IsQTRInstantie(GeefQTRGegevensMap()))
            ToonMelding("Het opslaggebied gegevens Quatrellon zoals dit in \r\nhet instellingenbestand is opgeslagen is "
                        "niet teruggevonden bij de \r\ndoor QTR database gebruikte opslaggebieden.\r\n\r\nKlik hier bij "
                        "Opslaggebied gegevens Quatrellon \r\nop Wijzigen en kies een ander opslaggebied; \r\nOf open "
                        "QTR database, ga in het menu Instatantie naar \r\nHuidige instantie aanpassen en wijzig daar "
                        "het opslaggebied. ",
                        mtWarning, mbOK);
        // These calls come after the data area, which has just filled empty areas with its default
        // subfolders; the stored folders now replace those. The web area follows the send area,
        // since setting the send area can copy its folder to the web area.
        ZetGebied(gProgramma, GeefQTRProgrammaMap());
        ZetGebied(gUit, GeefVerzendMap());
        ZetGebied(gWeb, GeefVerzendMapWeb());
        ZetGebied(gIn, GeefInMap());
        // Without a data area the default report folder would be a bare relative name: none is shown.
        ZetGebied(gVerslag, Dir_VerzendverslagQTR.empty() && GeefQTRGegevensMap().empty() ? AnsiString()
                                                                                           : GeefVerzendverslagMap());
        // Set after all filling, so that the box signals so far were ignored and one Ververs
        // brings the widgets into line.
        geopend_ = true;
        Ververs();
    } catch (...) {
        ToonFout("Fout bij tonen scherm Opslaggebieden QTR:\r\n" + FoutTekst(std::current_exception()));
    }
}

// Gives a row its folder and keeps one rule: Waarde is either empty or a folder that passed OKdir,
// ending in a separator. When the folder is refused or an exception is thrown, Waarde is emptied
// and the label shows the reason instead of the path, so callers can test Waarde alone.
void TfrmBapiOpslaggebieden::ZetEenGebied(Gebied G, const AnsiString& Map) {
    Rij& r = Rijen[G];
    try {
        const AnsiString Unc = Map.empty() ? AnsiString() : UNCPadZonderSlash(Map);
        if (Unc.empty()) {
            r.Waarde.clear();
            r.Map->SetCaption("");
        } else if (AnsiString Melding; OKdir(Unc, Melding, false, false)) {
            r.Waarde = MetBackslash(Unc);
            r.Map->SetCaption(DisplayPath(Unc) + " ");
            r.Map->SetLabelOpmaak(loInfo);
        } else {
            r.Waarde.clear();
            r.Map->SetCaption(Melding);
            r.Map->SetLabelOpmaak(loAttentie);
        }
    } catch (...) {
        r.Waarde.clear();
        r.Map->SetCaption(FoutTekst(std::current_exception()));
        r.Map->SetLabelOpmaak(loAlarm);
    }
    // The label must take its new size first, since PasBreedteAan measures it.
    r.Map->adjustSize();
    PasBreedteAan();
    ToonNietToegankelijk(G);
    // Without a separate web folder the web area copies the send area, also when that has just
    // become empty. The call goes one level deep, because G is then gWeb.
    if (G == gUit && !cbxApartWeb->isChecked()) ZetEenGebied(gWeb, r.Waarde);
}

// Sets one area, and for the data area also moves what depends on it. When "/data/a/" becomes
// "/data/b/", a receive folder "/data/a/EKA/" becomes "/data/b/EKA/", while one at "/other/"
// stays.
void TfrmBapiOpslaggebieden::ZetGebied(Gebied G, const AnsiString& Map) {
    if (G != gGegevens) {
        ZetEenGebied(G, Map);
        return;
    }
    // Areas left at their default places under the old data area follow it to the new one.
    const AnsiString Oud = Rijen[gGegevens].Waarde;
    // Compared before the data area changes, while the old default places can still be worked out.
    // Emptying a row marks it to be filled again below.
    if (!Oud.empty()) {
        if (ZelfdePad(Rijen[gUit].Waarde, BapiSubmap(BapiSubmap(Oud, "Verzenden"), "EDIfact"))) ZetEenGebied(gUit, "");
        if (ZelfdePad(Rijen[gIn].Waarde, BapiSubmap(Oud, "EKA"))) ZetEenGebied(gIn, "");
        if (ZelfdePad(Rijen[gVerslag].Waarde, BapiSubmap(Oud, "Verzendverslagen"))) ZetEenGebied(gVerslag, "");
    }
    ZetEenGebied(gGegevens, Map);
    const AnsiString Nieuw = Rijen[gGegevens].Waarde;
    // If the new data area was refused or empty there is nothing to derive from, and the rows
    // emptied above stay empty.
    if (Nieuw.empty()) return;
    // Without the separate box the send folder is derived again whatever it held; with the box on,
    // a folder of its own is kept.
    if (!cbxApartUit->isChecked() || Rijen[gUit].Waarde.empty())
        ZetEenGebied(gUit, BapiSubmap(BapiSubmap(Nieuw, "Verzenden"), "EDIfact"));
    if (Rijen[gIn].Waarde.empty()) ZetEenGebied(gIn, BapiSubmap(Nieuw, "EKA"));
    if (Rijen[gVerslag].Waarde.empty()) ZetEenGebied(gVerslag, BapiSubmap(Nieuw, "Verzendverslagen"));
}

// Warns when a folder is to be set for all users but IsPriveOpslaggebied calls it private. It
// depends on the folder as well as the boxes, so both ZetEenGebied and BoxGewijzigd call it.
void TfrmBapiOpslaggebieden::ToonNietToegankelijk(Gebied G) {
    Rij& r = Rijen[G];
    bool Toon = r.AlleGebruikers->isChecked() && !r.Waarde.empty() && IsPriveOpslaggebied(r.Waarde);
    // With the data area kept for the current user, its box for all users does not count.
    if (G == gGegevens) Toon = Toon && !cbxAlleenHuidigeGebruiker->isChecked();
    r.NietToegankelijk->setVisible(Toon);
}

void TfrmBapiOpslaggebieden::PasBreedteAan() {
    // The form grows but does not shrink: a label at x 24 with a width of 700 needs 24 + 700 + 12
    // = 736, and a shorter path afterwards leaves it at 736.
    int Rechts = width();
    for (const Rij& r : Rijen) Rechts = std::max(Rechts, r.Map->x() + r.Map->width() + 12);
    if (Rechts > width()) resize(Rechts, height());
}

// Works out visibility and use of the widgets afresh from the boxes and the file state. It first
// enables broadly and then restricts, so the result does not depend on the previous run; a new
// restriction belongs after the Actief calls, which would undo it.
void TfrmBapiOpslaggebieden::Ververs() {
    if (!geopend_) return;
    for (Rij& r : Rijen) r.AlleGebruikers->setVisible(NetwerkBestaat);
    cbxAlleenHuidigeGebruiker->setVisible(NetwerkBestaat);
    cbxApartUit->setEnabled(true);
    cbxApartWeb->setEnabled(true);
    const auto Actief = [this](Gebied G, bool Aan) {
        Rij& r = Rijen[G];
        for (QWidget* W : {static_cast<QWidget*>(r.Kop), static_cast<QWidget*>(r.Map),
                           static_cast<QWidget*>(r.Wijzigen), static_cast<QWidget*>(r.AlleGebruikers)})
            W->setEnabled(Aan);
    };
    Actief(gUit, cbxApartUit->isChecked());
    Actief(gWeb, cbxApartWeb->isChecked());
    Actief(gProgramma, true);
    Actief(gIn, true);
    Actief(gVerslag, true);
    cbxStartQTR->setVisible(true);
    // The data area is greyed in one case: QTR is not started from here and the send folder is a
    // separate one. Otherwise it can be changed, as the send folder may be derived from it.
    const bool Gegevens = cbxStartQTR->isChecked() || !cbxApartUit->isChecked();
    Actief(gGegevens, Gegevens);
    btnZoekGegevens->setEnabled(Gegevens);
    // After Actief, which has just enabled this box along with the rest of the row.
    if (cbxAlleenHuidigeGebruiker->isChecked()) Rijen[gGegevens].AlleGebruikers->setEnabled(false);
    btnZoekGegevens->setVisible(!QTRDatabaseModus);
    LUitleg->SetCaption("");
    LGeenRechten->hide();
    // With a read-only network file no setting for all users can be made, and areas whose value
    // came from that file are locked. Areas from the user's own settings can still be changed.
    if (NetwerkBestaat && !NetwerkSchrijfbaar) {
        LGeenRechten->show();
        for (int g = 0; g < AantalGebieden; ++g) {
            Rij& r = Rijen[static_cast<size_t>(g)];
            r.AlleGebruikers->setEnabled(false);
            if (BapiUitNetwerk(static_cast<Gebied>(g))) r.Wijzigen->setEnabled(false);
        }
        // Clearing this box would drop a folder that the network file prescribes, so the box is
        // locked too.
        if (BapiUitNetwerk(gUit) && UitMapIngesteld()) cbxApartUit->setEnabled(false);
        if (BapiUitNetwerk(gWeb) && WebMapIngesteld()) cbxApartWeb->setEnabled(false);
    }
}

// Handles all boxes of the form. Turning a separate folder off puts the shared one back at once;
// turning it on keeps the present folder as a starting point.
void TfrmBapiOpslaggebieden::BoxGewijzigd(QCheckBox* Box) {
    if (!geopend_) return;
    vq::guarded([&] {
        if (Box == cbxApartUit && !Box->isChecked())
            ZetGebied(gUit, BapiSubmap(BapiSubmap(Rijen[gGegevens].Waarde, "Verzenden"), "EDIfact"));
        else if (Box == cbxApartWeb && !Box->isChecked())
            ZetGebied(gWeb, GeefVerzendMap());
        // Finds the area by its box pointer; for boxes that belong to no row, nothing matches.
        for (int g = 0; g < AantalGebieden; ++g)
            if (Rijen[static_cast<size_t>(g)].AlleGebruikers == Box) ToonNietToegankelijk(static_cast<Gebied>(g));
        if (Box == cbxAlleenHuidigeGebruiker) ToonNietToegankelijk(gGegevens);
        Ververs();
    });
}

// Asks a folder for one area, sets it, and afterwards tests the program and root rules, putting
// the old folder back when one is broken. In database mode the data area is chosen from the known
// instances instead.
void TfrmBapiOpslaggebieden::WijzigMap(Gebied G) {
    if (G == gGegevens && QTRDatabaseModus) {
        KiesQtrInstantie();
        return;
    }
    Rij& r = Rijen[G];
    const AnsiString Oud = r.Waarde;
    bool Gekozen = false;
    try {
        // The dialog works on a copy, so cancelling or an invalid choice leaves the row as it was.
        AnsiString Map = r.Waarde;
        if (VraagDir(BapiTeksten[G].Keuze, Map, BapiStandaardMap(G))) {
            if (IsGeldigOpslaggebied(Map, false)) {
                ZetGebied(G, Map);
                // Makes Annuleren ask for confirmation; it stays set when the choice is undone
                // below.
                MapGewijzigd = true;
                Gekozen = true;
            } else {
                ToonMelding("Ongeldig opslaggebied:\r\n" + Map, mtWarning, mbOK);
            }
        }
    } catch (...) {
        ToonFout("Fout in ChangeDir:\r\n" + FoutTekst(std::current_exception()));
    }
    if (!Gekozen) return;
    if (G == gProgramma) {
        // r refers to the row itself, so after ZetGebied this is the new folder with its
        // separator, and the file name can be appended directly.
        const AnsiString Bestand = r.Waarde + GeefQTRProgrammaNaam();
        if (!rt::files::fileExists(Bestand)) {
            ToonMelding("Bestand niet gevonden:\r\n" + Bestand, mtError, mbOK);
            ZetGebied(G, Oud);
        }
    } else if (G != gGegevens && !r.Waarde.empty() && BapiIsSchijfRoot(r.Waarde)) {
        ToonMelding("U kunt niet de root kiezen als opslaggebied", mtWarning, mbOK);
        ZetGebied(G, Oud);
    }
}

// Sets the data area from a list of the instances read from the settings. An exception is reported
// and leaves the dialog open.
void TfrmBapiOpslaggebieden::KiesQtrInstantie() {
    try {
        rt::StringList Instanties;
        if (!IniReadQTRinstanties(Instanties)) {
            // Without instances the folder itself is asked.
            Rij& r = Rijen[gGegevens];
            AnsiString Map = r.Waarde;
            if (!VraagDir(BapiTeksten[gGegevens].Keuze, Map, BapiStandaardMap(gGegevens))) return;
            if (!IsGeldigOpslaggebied(Map, false)) {
                ToonMelding("Ongeldig opslaggebied:\r\n" + Map, mtWarning, mbOK);
                return;
            }
            ZetGebied(gGegevens, Map);
            MapGewijzigd = true;
            return;
        }
        TdlgComboKeuze Keuze(this);
        Keuze.setWindowTitle(vq::qs("Wijzigen instantie QTR (database versie)"));
        Keuze.SetTitel("Opslaggebied instantie:");
        Keuze.SetToelichting("Om het opslaggebied van een instantie te wijzigen,\r\nopen Quatrellon,\r\nga naar "
                             "Instantie -> aanpassen huidige instantie...,\r\nen wijzig het Opslaggebied gegevens. ");
        for (int i = 0; i < Instanties.count(); ++i) Keuze.Keuzes.add(Instanties[i]);
        const AnsiString Huidig = Rijen[gGegevens].Waarde;
        // Preselects the present data area, in display form with a closing separator.
        Keuze.ZetKeuze(Huidig.empty() ? AnsiString() : MetBackslash(DisplayPath(Huidig)));
        // OK without a selected line counts as cancelling.
        if (Keuze.showModal() != vq::mr::Ok || Keuze.GekozenIndex() < 0) return;
        AnsiString Gekozen;
        Keuze.GeefKeuze(Gekozen);
        ZetGebied(gGegevens, Gekozen);
    } catch (...) {
        ToonFout("Fout in KiesQtrInstantie: \r\n" + FoutTekst(std::current_exception()));
    }
}

void TfrmBapiOpslaggebieden::ZoekProgramma() {
    TfrmZoekDirs Zoeken(this);
    Zoeken.setWindowTitle(vq::qs("Zoeken programmabestanden Quatrellon"));
    Zoeken.VoegProgrammaToe("Quatrellon", "exe");
    Zoeken.ZetVastProgramma(GeefQTRProgrammaNaam());
    if (Zoeken.showModal() != vq::mr::Ok) return;
    AnsiString Map;
    Zoeken.GekozenOpslaggebied(Map);
    // An empty result keeps the present folder.
    if (!Map.empty()) ZetGebied(gProgramma, MetBackslash(Map));
}

void TfrmBapiOpslaggebieden::ZoekGegevens() {
    // Ververs hides the button in this mode; the test also covers any other way of calling.
    if (QTRDatabaseModus) return;
    TfrmZoekDirs Zoeken(this);
    Zoeken.setWindowTitle(vq::qs("Zoeken instantie Quatrellon (Classic)"));
    Zoeken.VoegProgrammaToe("Quatrellon", "bpi");
    Zoeken.ZetVastProgramma("Params.bpi");
    if (Zoeken.showModal() != vq::mr::Ok) return;
    AnsiString Map;
    Zoeken.GekozenOpslaggebied(Map);
    // "Params.bpi" lies in the data area's status folder.
    if (!Map.empty()) ZetGebied(gGegevens, MetBackslash(rt::paths::parent(ZonderBackslash(Map))));
}

// Checks the rows, stores the areas, reads the settings back, and closes the dialog when all of
// that succeeded. Each early return leaves it open, with the caller's bool unchanged.
void TfrmBapiOpslaggebieden::bbOKClick() {
    const bool Start = cbxStartQTR->isChecked();
    const Rij& Gegevens = Rijen[gGegevens];
    // Every check before anything is written.
    const char* Ontbreekt = nullptr;
    // The tests run in a fixed order and the first one that fails gives the message. The program
    // folder counts when QTR is to be started, and the receive folder when not in database mode.
    if (Start && Rijen[gProgramma].Waarde.empty()) Ontbreekt = "Opslaggebied programmabestanden QTR niet opgegeven";
    else if (Gegevens.Waarde.empty()) Ontbreekt = "Opslaggebied gegevens Quatrellon niet opgegeven";
    else if (!QTRDatabaseModus && Rijen[gIn].Waarde.empty()) Ontbreekt = "Opslaggebied ontvangen bestanden niet opgegeven";
    else if ((cbxApartUit->isChecked() && Rijen[gUit].Waarde.empty()) ||
             (cbxApartWeb->isChecked() && Rijen[gWeb].Waarde.empty()))
        Ontbreekt = "Opslaggebied te verzenden bestanden niet opgegeven";
    if (Ontbreekt) {
        ToonMelding(Ontbreekt, mtWarning, mbOK);
        return;
    }
    try {
        // Not atomic: an error leaves the areas written before it.
        const auto Mag = [this](Gebied G) { return !BapiUitNetwerk(G) || NetwerkSchrijfbaar; };
        const auto Box = [this](Gebied G) { return Rijen[G].AlleGebruikers->isChecked(); };
        // Mag lets an area through unless its value came from a network file that cannot be
        // written; such an area is skipped without a message.
        if (Mag(gGegevens)) {
            KorvalinIniRef Ini = GeefKorvalinINI();
            // A hidden box is ignored even when checked: without a network file there is nothing
            // to override, and the data area then goes the ordinary way.
            if (!cbxAlleenHuidigeGebruiker->isHidden() && cbxAlleenHuidigeGebruiker->isChecked()) {
                if (Ini) {
                    Ini->writeString(BapiSectie, "Bapi_DIR", UNCPadZonderSlash(Gegevens.Waarde));
                    Ini->writeBool(BapiSectie, "LocalSettingsBapiDir", true);
                }
            } else {
                ZetQTRGegevensMap(Gegevens.Waarde, Box(gGegevens));
                // Removes the mark that the other branch writes, so an earlier choice for the
                // current user does not linger.
                if (Ini) Ini->deleteKey(BapiSectie, "LocalSettingsBapiDir");
            }
            VrijgevenKorvalinINI(Ini);
        }
        if (Mag(gProgramma)) ZetQTRProgrammaMap(Rijen[gProgramma].Waarde, Box(gProgramma));
        // With the box off an empty path is stored, so the derived folder shown in the row does
        // not become a setting of its own. The web area works the same way.
        if (Mag(gUit)) ZetUitMap(cbxApartUit->isChecked() ? Rijen[gUit].Waarde : AnsiString(), Box(gUit));
        if (Mag(gWeb)) ZetWebMap(cbxApartWeb->isChecked() ? Rijen[gWeb].Waarde : AnsiString(), Box(gWeb));
        if (Mag(gIn)) ZetInMap(Rijen[gIn].Waarde, Box(gIn));
        if (Mag(gVerslag)) ZetVerzendverslagMap(Rijen[gVerslag].Waarde, Box(gVerslag));
        // Asks the stored setting, not the row, so it also notices a data area that was not taken
        // over.
        if (GeefQTRGegevensMap().empty()) {
            ToonMelding("Opslaggebied QTR niet aangegeven.", mtError, mbOK);
            return;
        }
        // Made where missing, never through a folder of the data area that is a link.
        for (const AnsiString& Map : {GeefVerzendMap(), BapiSubmap(Gegevens.Waarde, "Status")}) {
            rt::files::Folder Gemaakt;
            AnsiString Reden;
            if (!Map.empty()) OpenOpslagMap(Map, Gemaakt, Reden, true);
        }
        if (VitHoofdform) VitHoofdform->SchrijfInstellingBool(VitHoofdform->Sectie(), "StartQTR", Start);
        AnsiString Fout;
        // Reads everything back, so the settings in memory match what was stored; a failure keeps
        // the dialog open, though the areas have been written.
        if (!HaalQTRdirsUitINI(Fout)) {
            ToonMelding(Fout, mtError, mbOK);
            return;
        }
    } catch (...) {
        ToonFout(FoutTekst(std::current_exception()));
        return;
    }
    // The runner destroys the dialog before its caller reads the box.
    if (start_) *start_ = Start;
    // A modal run ends through its result code; a form shown otherwise has no such run and is
    // closed.
    if (inModalRun()) setModalResult(vq::mr::Ok);
    else close();
}

void TfrmBapiOpslaggebieden::bbAnnulerenClick() {
    // The question comes when a folder was chosen through WijzigMap, not for changed boxes alone.
    // Answering no keeps the dialog open; otherwise the rows are dropped, as nothing has been
    // stored.
    if (MapGewijzigd && ToonMelding("Wilt u dit scherm verlaten zonder de opslaggebieden te wijzigen?", mtConfirmation,
                                    mbYesNo) == mrNo)
        return;
    if (inModalRun()) setModalResult(vq::mr::Cancel);
    else close();
}
