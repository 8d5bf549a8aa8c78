/*
 * Lets the user choose the program's storage folders, one row per area, either for this user or
 * for all users. EersteKeerTonen loads the folders into each row's Werkkopie and finds out whether
 * the network file exists and can be written. Wijzig changes only that working copy; Bewaar,
 * called by OK, passes it to the running program and to the settings files, while Annuleren closes
 * without saving. WerkKnoppenBij enables or disables the change buttons, and Bewaar relies on that
 * state to decide which rows it may store. Teksten, Rijen and the Gebied values share one index
 * and must keep the same order.
 */
#include "print/qt/DlgOpslaggebieden.h"

#include <algorithm>

#include "returndata/Opslaggebieden.h"

#include <QCheckBox>
#include <QPushButton>
#include <exception>

#include "foundation/Afdrukinstellingen.h"
#include "foundation/KorvalinIni.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "print/Uitvoernamen.h"

namespace {

// A function-local static is constructed at first use, so hooks can be registered at any moment
// during start-up.
TOpslaggebiedenHooks& OpslagHooks() {
    static TOpslaggebiedenHooks h;
    return h;
}

// Sleutel is the settings key and also the tail of the control names, Kop is the row's heading,
// and Keuze is the text handed to the folder choice.
struct GebiedTekst {
    const char* Sleutel;
    const char* Kop;
    const char* Keuze;
};
// Indexed by Gebied. The compiler does not notice two swapped entries, which would store a folder
// under another area's key.
constexpr GebiedTekst Teksten[TdlgOpslaggebieden::AantalGebieden] = {
    {"Dir_Kantoor", "Opslaggebied kantoorgegevens", "Opslaggebied kantoornaam"},
    {"EasyFileDir", "Opslaggebied DigiD-verzendbestanden (vanaf IB 2015 vervallen)",
     "Opslaggebied DigiD-verzendbestanden"},
    {"Afdrukinstellingen", "Opslaggebied afdrukinstellingen", "Opslaggebied afdrukinstellingen"},
    {"Dir_Brieven", "Opslaggebied brieven", "Opslaggebied originelen brieven"},
    {"Dir_Teksten", "Opslaggebied tekstbestanden (o.a. rtf-/pdf-bestanden)", "Opslaggebied tekstbestanden"},
    {"Dir_Verzendverslag", "Opslaggebied verzendverslagen", "Opslaggebied verzendverslagen"},
};

// Without a main form the section comes from the settings file, or is empty when that cannot be
// had. The value is copied before the reference is released.
AnsiString ProgrammaSectie() {
    if (VitHoofdform) return VitHoofdform->Sectie();
    KorvalinIniRef ini = GeefKorvalinINI();
    const AnsiString sectie = ini ? ini->ProgrammaSectie : AnsiString();
    VrijgevenKorvalinINI(ini);
    return sectie;
}

// The folder setting as the program reads it: the network file first, then the user's files.
AnsiString LeesMap(const char* Sleutel) {
    if (VitHoofdform) return VitHoofdform->LeesDirectory(VitHoofdform->Sectie(), Sleutel, "");
    KorvalinIniRef ini = GeefKorvalinINI();
    const AnsiString map = ini ? ini->ReadDirectory(ini->ProgrammaSectie, Sleutel) : AnsiString();
    VrijgevenKorvalinINI(ini);
    return map;
}

// Without a main form, or when the mode cannot be determined, the answer is false and the office
// row stays visible.
bool DatabaseModus() {
    try {
        return VitHoofdform && VitHoofdform->GetDatabaseMode();
    } catch (const std::exception&) {
        // Not settled yet: the office data are kept in files.
        return false;
    }
}

}  // namespace

// Replaces the whole set of hooks, so the last registration counts.
void RegistreerOpslaggebiedenHooks(TOpslaggebiedenHooks H) { OpslagHooks() = std::move(H); }

const char* TdlgOpslaggebieden::Sleutel(Gebied G) { return Teksten[G].Sleutel; }

// Rows are 68 pixels apart, starting at 10. Six rows bring y to 418, and the final resize makes
// the dialog 484 high. The folder labels stay blank until EersteKeerTonen.
TdlgOpslaggebieden::TdlgOpslaggebieden(QWidget* Parent) : TVitDlgForm(Parent) {
    setWindowTitle(vq::qs("Opslaggebieden"));
    resize(600, 480);
    int y = 10;
    for (int g = 0; g < AantalGebieden; ++g) {
        Rij& r = Rijen[static_cast<size_t>(g)];
        r.Kop = vq::create<TNewLabel>(this, this);
        r.Kop->SetCaption(Teksten[g].Kop);
        r.Kop->SetLabelOpmaak(loSubKop);
        r.Kop->move(12, y);
        r.Map = vq::create<TNewLabel>(this, this);
        r.Map->SetLabelOpmaak(loInfo);
        r.Map->setGeometry(24, y + 22, 400, 18);
        r.Wijzigen = vq::create<QPushButton>(this, this);
        r.Wijzigen->setText(vq::qs("wijzigen..."));
        // On the heading's row: the folder below may be as long as the dialog is wide.
        r.Wijzigen->setGeometry(430, y - 4, 80, 24);
        r.AlleGebruikers = vq::create<QCheckBox>(this, this);
        r.AlleGebruikers->setText(vq::qs("Instellen voor alle gebruikers"));
        r.AlleGebruikers->setGeometry(24, y + 42, 300, 20);
        const auto naam = QString::fromLatin1(Teksten[g].Sleutel);
        r.Map->setObjectName("L" + naam);
        r.Wijzigen->setObjectName("btn" + naam);
        r.AlleGebruikers->setObjectName("cbx" + naam);
        // Captured by value below, so each button keeps its own area after the loop has moved on.
        const auto gebied = static_cast<Gebied>(g);
        QObject::connect(r.Wijzigen, &QPushButton::clicked, this,
                         [this, gebied] { vq::guarded([&] { Wijzig(gebied); }); });
        QObject::connect(r.AlleGebruikers, &QCheckBox::toggled, this, [this] { WerkKnoppenBij(); });
        y += 68;
    }
    LGeenRechten = vq::create<TNewLabel>(this, this);
    LGeenRechten->setObjectName("LGeenRechten");
    LGeenRechten->SetCaption("Geen schrijfrechten op KorvalinNetwerk.ini");
    LGeenRechten->SetLabelOpmaak(loAttentie);
    LGeenRechten->move(12, y);
    LGeenRechten->hide();
    bbOK = vq::create<QPushButton>(this, this);
    bbOK->setObjectName("bbOK");
    bbOK->setText(vq::qs("OK"));
    bbOK->setGeometry(330, y + 28, 80, 26);
    bbAnnuleren = vq::create<QPushButton>(this, this);
    bbAnnuleren->setObjectName("bbAnnuleren");
    bbAnnuleren->setText(vq::qs("Annuleren"));
    bbAnnuleren->setGeometry(420, y + 28, 80, 26);
    bbHelp = vq::create<QPushButton>(this, this);
    bbHelp->setObjectName("bbHelp");
    bbHelp->setText(vq::qs("Help"));
    bbHelp->setGeometry(510, y + 28, 80, 26);
    resize(600, y + 66);
    // An exception in Bewaar skips the closing steps, so the dialog stays open with the working
    // copies intact.
    QObject::connect(bbOK, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            Bewaar();
            if (inModalRun()) setModalResult(vq::mr::Ok);
            else close();
        });
    });
    QObject::connect(bbAnnuleren, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
    QObject::connect(bbHelp, &QPushButton::clicked, this, [this] {
        ZetHelpOnderwerp();
        ToonHelp();
    });
}

void TdlgOpslaggebieden::ZetHelpOnderwerp() { HelpOnderwerp = "Opslaggebieden"; }

void TdlgOpslaggebieden::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    // Both flags are reset because the check below is skipped without a network file.
    // NetwerkBestaat can therefore be true only when netwerk is not null, which the loop further
    // down relies on.
    NetwerkBestaat = NetwerkSchrijfbaar = false;
    rt::IniFile* netwerk = VitHoofdform ? VitHoofdform->NetwerkIni() : nullptr;
    if (netwerk) ControleerKorvalinNetWerkINI(netwerk->fileName(), NetwerkBestaat, NetwerkSchrijfbaar);
    LGeenRechten->setVisible(NetwerkBestaat && !NetwerkSchrijfbaar);
    for (int g = 0; g < AantalGebieden; ++g) Rijen[static_cast<size_t>(g)].Werkkopie = LeesMap(Teksten[g].Sleutel);
    // Print settings without a folder of their own fall back on the office folder, so this has to
    // follow the loop that loads all rows. OK then stores that folder under the area's own key if
    // the row may be changed.
    if (Rijen[gAfdrukinstellingen].Werkkopie.empty()) Rijen[gAfdrukinstellingen].Werkkopie = Rijen[gKantoor].Werkkopie;
    const AnsiString sectie = ProgrammaSectie();
    const bool database = DatabaseModus();
    for (int g = 0; g < AantalGebieden; ++g) {
        Rij& r = Rijen[static_cast<size_t>(g)];
        r.Map->SetCaption(DisplayPath(r.Werkkopie));
        r.AlleGebruikers->setVisible(NetwerkBestaat && !(g == gKantoor && database));
        if (NetwerkBestaat) {
            // An area counts as set for all users when its key is present in the network file,
            // whatever its value.
            r.AlleGebruikers->setChecked(netwerk->valueExists(sectie, Teksten[g].Sleutel));
            r.AlleGebruikers->setEnabled(NetwerkSchrijfbaar);
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(Rijen[gKantoor].Kop), static_cast<QWidget*>(Rijen[gKantoor].Map),
                       static_cast<QWidget*>(Rijen[gKantoor].Wijzigen)})
        w->setVisible(!database);
    // The toggled signal fires only for boxes whose state really changed, so the buttons are
    // updated once more for all rows.
    WerkKnoppenBij();
    PasBreedteAan();
}

// Only widens the dialog. QRect::right() is one less than left plus width, hence the + 1: a label
// at 24 that is 700 wide ends at 724 and asks for a width of 736.
void TdlgOpslaggebieden::PasBreedteAan() {
    int Rechts = 0;
    for (const Rij& r : Rijen) Rechts = std::max(Rechts, r.Map->geometry().right() + 1);
    if (Rechts + 12 > width()) resize(Rechts + 12, height());
}

void TdlgOpslaggebieden::WerkKnoppenBij() {
    // An area set for all users is changed only by a user who may write the network file.
    for (Rij& r : Rijen) r.Wijzigen->setEnabled(NetwerkSchrijfbaar || !r.AlleGebruikers->isChecked());
}

// VraagDir works on a local copy, so cancelling leaves the row as it was. The working copy keeps
// the result of NaarUNCPad, and that is what Bewaar stores; DisplayPath shapes only the label.
void TdlgOpslaggebieden::Wijzig(Gebied G) {
    Rij& r = Rijen[G];
    AnsiString map = r.Werkkopie;
    if (!VraagDir(Teksten[G].Keuze, map, "")) return;
    r.Werkkopie = NaarUNCPad(map);
    r.Map->SetCaption(DisplayPath(r.Werkkopie));
    PasBreedteAan();
}

// Stores every row the user may change, including those whose folder was left alone. Each row goes
// to the running program first and then to one of the two settings files.
void TdlgOpslaggebieden::Bewaar() {
    TVitHoofdForm* h = VitHoofdform;
    const AnsiString sectie = ProgrammaSectie();
    for (int g = 0; g < AantalGebieden; ++g) {
        Rij& r = Rijen[static_cast<size_t>(g)];
        // A hidden row (the office data in database mode) is not the user's to change.
        if (!r.Wijzigen->isEnabled() || r.Wijzigen->isHidden()) continue;
        const char* sleutel = Teksten[g].Sleutel;
        // A registered hook replaces the assignments below; the settings files are written in both
        // cases.
        if (OpslagHooks().ZetOpslaggebied) {
            OpslagHooks().ZetOpslaggebied(sleutel, r.Werkkopie);
        } else {
            // The program's own storage areas take the new folder at once, not only at the next start.
            switch (g) {
                case gKantoor: Dir_Kantoor = r.Werkkopie; break;
                case gEasyFile: EasyFileDir = r.Werkkopie; break;
                // Two variables hold this folder and have to change together.
                case gAfdrukinstellingen:
                    Dir_Afdrukinstellingen = r.Werkkopie;
                    PrsMap = r.Werkkopie;
                    break;
                case gBrieven: Dir_Brieven = r.Werkkopie; break;
                case gTeksten: Dir_Teksten = r.Werkkopie; break;
                case gVerzendverslag: Dir_Verzendverslag = r.Werkkopie; break;
                default: break;
            }
        }
        // A hidden box does not count as ticked. For all users the folder goes through the main
        // form, and the user's own file is left untouched.
        if (!r.AlleGebruikers->isHidden() && r.AlleGebruikers->isChecked()) {
            if (h) h->SchrijfDirectory(sectie, sleutel, r.Werkkopie);
            continue;
        }
        KorvalinIniRef ini = GeefKorvalinINI();
        if (ini) ini->WriteDirectory(sectie, sleutel, r.Werkkopie);
        VrijgevenKorvalinINI(ini);
        // The network file is read before the user's files, so a key left there would keep
        // overriding the folder just written.
        if (h && h->NetwerkIniSchrijfbaar && h->NetwerkIni()) h->NetwerkIni()->deleteKey(sectie, sleutel);
    }
}
