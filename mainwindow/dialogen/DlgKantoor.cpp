/*
 * Builds the office data dialog and edits the global Kantoorgegevens through it. The constructor
 * lays out the grids and fills velden_, which ties each grid cell to a member of TKantoorgegevens;
 * RegistreerControls couples the cells from that table. The first showing checks the storage area
 * and reads the data, and each reported change runs the number checks again. Closing hands the
 * data to SchrijfKantoor, unless the storage area was refused at the start. The dialog borrows the
 * shared Gewijzigd flag while it is open: doShow saves and clears it, closeQuery puts it back.
 */
#include "mainwindow/dialogen/DlgKantoor.h"

#include <QLabel>
#include <QPushButton>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "foundation/VitSHFolder.h"
#include "foundation/ui/DirDialg.h"
#include "framework/KolSGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "returndata/Belastingkantoren.h"

namespace {

const char* const kCijfers = "0123456789";

QLabel* KantoorLabel(QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y) {
    auto* L = new QLabel(vq::qs(Tekst), Ouder);  // a Qt child of the dialog
    L->setObjectName(Naam);
    L->move(X, Y);
    return L;
}

// The storage area across the dialog: a longer path is shortened in its middle and shown whole in the
// label's hint.
void ToonKantoorMap(QLabel& L, const AnsiString& Map) {
    // The label starts at x = 10 in a dialog 640 wide, so 620 leaves the same margin of 10 on the
    // right.
    constexpr int Ruimte = 620;
    const QString Pad = vq::qs(Map);
    L.setText(L.fontMetrics().elidedText(Pad, Qt::ElideMiddle, Ruimte));
    L.setToolTip(Pad);
    L.adjustSize();
}

// The tax office's list text for the office's code, padded as the printed forms expect it.
void VerversBelastingkantoor(Int32 Positie, const TIDstringlist& Lijst, AnsiString& Tekst) {
    // Position 0 is a valid entry: the lookup answers -1 for "not found".
    if (Positie < 0 || Positie >= Lijst.count()) return;
    // Padding comes before the cut, so the result never exceeds KantoorVeldLengte. For a position
    // outside the list the earlier text has been left as it was.
    Tekst = VulRechtsMetSpaties(Lijst[Positie], 22).substr(0, KantoorVeldLengte);
}

}  // namespace

TdlgKantoor::TdlgKantoor(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgKantoor");
    setWindowTitle(vq::qs("Kantoorgegevens"));
    resize(640, 600);
    // Top of the next row. Each call of Grid moves it down, so the order of the calls below is the
    // order on the screen.
    int Y = 10;
    // Every field has its caption in front of it, one per row.
    const auto Grid = [this, &Y](const char* Naam, Int32 Rijen, Int32 Lengte, bool Cijfers,
                                 std::initializer_list<const char*> Koppen) {
        auto* G = vq::create<TKolomGrid>(this, this);
        G->setObjectName(Naam);
        G->ZetAfmetingen(1, Rijen, 1, Rijen);
        G->ZetValidatie(0, valTekst);
        G->ZetMaxKars(0, static_cast<std::int16_t>(Lengte));
        if (Cijfers) G->ZetSpecStr(0, kCijfers);
        G->move(200, Y);
        int R = 0;
        for (const char* Kop : Koppen) {
            // The first caption is named "L" plus the grid's name, later ones get their row number
            // too: LkgLocBezoek and LkgLocBezoek1.
            const std::string KopNaam = "L" + std::string(Naam) + (R ? std::to_string(R) : "");
            // A row is 22 high, so the second caption of a grid stands 25 below the grid's top.
            // There may be fewer captions than rows: the second row of kgKantoorNaam has none.
            KantoorLabel(this, KopNaam.c_str(), Kop, 10, Y + 22 * R + 3)->adjustSize();
            ++R;
        }
        // Two rows take 48 and one row 26: kgKantoorNaam starts at 10, kgKantoorBecon at 58 and
        // kgTelFax at 84.
        Y += 22 * Rijen + 4;
        return G;
    };
    kgKantoorNaam = Grid("kgKantoorNaam", 2, 35, false, {"Naam kantoor"});
    kgKantoorBecon = Grid("kgKantoorBecon", 1, 10, true, {"BECON-nummer kantoor"});
    // Grid has already moved Y to the next row, so the height of the message is taken from the
    // grid itself.
    lblBeconKantoorFout = KantoorLabel(this, "lblBeconKantoorFout", "BECONnummer ??", 420, kgKantoorBecon->y() + 3);
    kgTelFax = Grid("kgTelFax", 1, 25, false, {"Telefoon"});
    Kgfax = Grid("Kgfax", 1, 25, false, {"Fax"});
    kgEmail = Grid("kgEmail", 1, 40, false, {"E-mail"});
    kgKoepelOrganisatie = Grid("kgKoepelOrganisatie", 1, 20, false, {"Koepelorganisatie"});
    kgStraat = Grid("kgStraat", 1, 35, false, {"Bezoekadres: straat"});
    kgHuisNr = Grid("kgHuisNr", 1, 5, true, {"Huisnummer"});
    kgHuisNrExt = Grid("kgHuisNrExt", 1, 10, false, {"Toevoeging huisnummer"});
    kgPostCode = Grid("kgPostCode", 1, 10, false, {"Postcode"});
    kgPlaats = Grid("kgPlaats", 1, 29, false, {"Plaats"});
    kgLocBezoek = Grid("kgLocBezoek", 2, 50, false, {"Locatie", "Land"});
    kgStraat2 = Grid("kgStraat2", 1, 35, false, {"Postadres: straat"});
    kgHuisNr2 = Grid("kgHuisNr2", 1, 5, true, {"Huisnummer"});
    kgHuisNrExt2 = Grid("kgHuisNrExt2", 1, 10, false, {"Toevoeging huisnummer"});
    kgPostcode2 = Grid("kgPostcode2", 1, 10, false, {"Postcode"});
    kgPlaats2 = Grid("kgPlaats2", 1, 29, false, {"Plaats"});
    kgLocPost = Grid("kgLocPost", 2, 50, false, {"Locatie", "Land"});
    kgVerzend_VoorVoegsels = Grid("kgVerzend_VoorVoegsels", 1, 15, false, {"Contactpersoon: voorletters"});
    kgVerzend_Tussenvoegsels = Grid("kgVerzend_Tussenvoegsels", 1, 15, false, {"Tussenvoegsels"});
    kgVerzend_Achternaam = Grid("kgVerzend_Achternaam", 1, 40, false, {"Achternaam"});
    KgVerzend_Telefoon = Grid("KgVerzend_Telefoon", 1, 25, false, {"Telefoon contactpersoon"});
    KgVerzend_Becon = Grid("KgVerzend_Becon", 1, 10, true, {"BECON-nummer verzenden"});
    lblBeconVerzendFout = KantoorLabel(this, "lblBeconVerzendFout", "BECON nummer niet correct", 420, KgVerzend_Becon->y() + 3);
    // This caption is made before its grid, while Y is still the top of that row, and kept in a
    // member because LeesEnToon shows or hides it together with the grid. The grid therefore gets
    // an empty caption list.
    NlBsnFiUit = KantoorLabel(this, "NlBsnFiUit", "BSN of Fi-nr voor uitstel", 10, Y + 3);
    NlBsnFiUit->adjustSize();
    kgBSNofFIvoorUitstel = Grid("kgBSNofFIvoorUitstel", 1, 9, true, {});
    lblBsnFiUit_notOK =
        KantoorLabel(this, "lblBsnFiUit_notOK", "BSN of Fi-nr niet correct ", 420, kgBSNofFIvoorUitstel->y() + 3);
    NlNotarisProtocol = KantoorLabel(this, "NlNotarisProtocol", "Notarisprotocolnummer", 10, Y + 3);
    NlNotarisProtocol->adjustSize();
    KgNotarisnummer = Grid("KgNotarisnummer", 1, 6, false, {});
    // Hidden until Controleer finds a number that does not pass.
    for (QLabel* L : {lblBeconKantoorFout, lblBeconVerzendFout, lblBsnFiUit_notOK}) L->hide();

    lbldir_Kantoor = KantoorLabel(this, "lbldir_Kantoor", "", 10, Y + 8);
    sbDir_kantoor = vq::create<QPushButton>(this, this);
    sbDir_kantoor->setObjectName("sbDir_kantoor");
    sbDir_kantoor->setText(vq::qs("wijzigen..."));
    // Under the storage area, beside the dialog's buttons: the path has the dialog's width.
    sbDir_kantoor->setGeometry(10, Y + 40, 90, 26);
    bbSluiten = vq::create<QPushButton>(this, this);
    bbSluiten->setObjectName("bbSluiten");
    bbSluiten->setText(vq::qs("&Sluiten"));
    bbSluiten->setGeometry(440, Y + 40, 84, 26);
    bbHelp = vq::create<QPushButton>(this, this);
    bbHelp->setObjectName("bbHelp");
    bbHelp->setText(vq::qs("&Help"));
    bbHelp->setGeometry(530, Y + 40, 84, 26);
    // The height follows from the rows: after the last grid Y is 726, which makes the dialog 806
    // high. A field added above moves the buttons and this height along.
    resize(640, Y + 80);
    connect(sbDir_kantoor, &QPushButton::clicked, this, [this] { vq::guarded([this] { sbDir_kantoorClick(); }); });
    connect(bbSluiten, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            if (inModalRun()) setModalResult(vq::mr::Ok);
            else close();
        });
    });
    connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbHelpClick(); }); });

    using K = TKantoorgegevens;
    // Grid, row, length and member for each cell. The lengths repeat those given to Grid above, so
    // change both together; a grid of two rows needs two entries. Member pointers keep the table
    // free of any particular data object: RegistreerControls applies them to Kantoorgegevens.
    velden_ = {
        {kgKantoorNaam, 0, 35, &K::KantoorNaam1},
        {kgKantoorNaam, 1, 35, &K::KantoorNaam2},
        {kgKantoorBecon, 0, 10, &K::KantoorBecon},
        {kgTelFax, 0, 25, &K::KantoorTelefoon},
        {Kgfax, 0, 25, &K::KantoorFax},
        {kgEmail, 0, 40, &K::KantoorEmail},
        {kgKoepelOrganisatie, 0, 20, &K::KoepelOrganisatie},
        {kgStraat, 0, 35, &K::Straat},
        {kgHuisNr, 0, 5, &K::HuisNr},
        {kgHuisNrExt, 0, 10, &K::HuisNrExt},
        {kgPostCode, 0, 10, &K::PostCode},
        {kgPlaats, 0, 29, &K::Plaats},
        {kgLocBezoek, 0, 50, &K::LocatieBezoek},
        {kgLocBezoek, 1, 50, &K::LandBezoek},
        {kgStraat2, 0, 35, &K::Straat2},
        {kgHuisNr2, 0, 5, &K::HuisNr2},
        {kgHuisNrExt2, 0, 10, &K::HuisNrExt2},
        {kgPostcode2, 0, 10, &K::Postcode2},
        {kgPlaats2, 0, 29, &K::Plaats2},
        {kgLocPost, 0, 50, &K::LocatiePost},
        {kgLocPost, 1, 50, &K::LandPost},
        {kgVerzend_VoorVoegsels, 0, 15, &K::VerzendVoorletters},
        {kgVerzend_Tussenvoegsels, 0, 15, &K::VerzendTussenvoegsels},
        {kgVerzend_Achternaam, 0, 40, &K::VerzendAchternaam},
        {KgVerzend_Telefoon, 0, 25, &K::VerzendTelefoon},
        {KgVerzend_Becon, 0, 10, &K::VerzendBecon},
        {kgBSNofFIvoorUitstel, 0, 9, &K::BsnOfFiVoorUitstel},
        {KgNotarisnummer, 0, 6, &K::NotarisProtocolnummer},
    };
}

void TdlgKantoor::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    if (!IsGeldigOpslaggebied(OpslaggebiedKantoor, false)) {
        ToonMelding("Geen (correct) opslaggebied kantoorgegevens opgegeven.", mtWarning, mbOK);
        // Set before the dialog is ended, because closeQuery reads it to skip the writing:
        // LeesEnToon has not run, so there are no data read here to write back.
        afgebroken_ = true;
        if (inModalRun()) setModalResult(vq::mr::Abort);
        else close();
        return;
    }
    LeesEnToon();
}

// Also used after a change of storage area, so it must leave the data, the path label, the
// messages and the comparison copy in step with each other.
void TdlgKantoor::LeesEnToon() {
    LeesKantoor();
    ToonKantoorMap(*lbldir_Kantoor, DisplayPath(OpslaggebiedKantoor));
    Controleer();
    // The copy is taken after Controleer, which may renew the tax office texts. Taken earlier,
    // that renewal would look like a user's change when closeQuery compares.
    gelezen_ = Kantoorgegevens;
    NlBsnFiUit->show();
    kgBSNofFIvoorUitstel->show();
    NlNotarisProtocol->hide();
    KgNotarisnummer->hide();
}

void TdlgKantoor::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    for (const TVeld& V : velden_) KoppelGridCelTekst(0, V.Rij, *V.Grid, V.Lengte, Kantoorgegevens.*V.Waarde);
}

void TdlgKantoor::Controleer() {
    TKantoorgegevens& K = Kantoorgegevens;
    // A number of which AlleenCijfers leaves nothing counts as not filled in and gives no message.
    const auto Fout = [](const AnsiString& Nummer, bool (*Correct)(std::string_view)) {
        const AnsiString Cijfers = AlleenCijfers(Nummer);
        return !Cijfers.empty() && !Correct(Cijfers);
    };
    lblBeconKantoorFout->setVisible(Fout(K.KantoorBecon, BeconNummerCorrect));
    lblBeconVerzendFout->setVisible(Fout(K.VerzendBecon, BeconNummerCorrect));
    // This number is tested as entered, and an empty field gives no message here either.
    lblBsnFiUit_notOK->setVisible(!K.BsnOfFiVoorUitstel.empty() && !BsnOfFiNummerCorrect(K.BsnOfFiVoorUitstel));
    VerversBelastingkantoor(IndexKantoorParticulieren(), KantorenParticulieren, K.BelastingkantoorParticulieren);
    VerversBelastingkantoor(IndexKantoorOndernemingen(), KantorenOndernemingen, K.BelastingkantoorOndernemingen);
}

void TdlgKantoor::VerwerkWijziging() {
    // The user changed office data: the file may be written again even after a failed read.
    KantoorgegevensIngevoerd();
    Controleer();
    TVitDlgForm::VerwerkWijziging();
}

void TdlgKantoor::ZetHelpOnderwerp() { HelpOnderwerp = "Kantoorgegevens"; }

void TdlgKantoor::bbHelpClick() { vq::helpContext(HelpContextKantoor); }

void TdlgKantoor::sbDir_kantoorClick() {
    AnsiString Map = OpslaggebiedKantoor;
    // A KiesMap that has been set replaces the standard folder dialog.
    const bool Gekozen = KiesMap ? KiesMap("Opslaggebied kantoorgegevens", Map, OpslaggebiedKantoor)
                                 : VraagDir("Opslaggebied kantoorgegevens", Map, OpslaggebiedKantoor);
    if (!Gekozen || ZelfdePad(Map, OpslaggebiedKantoor)) return;
    OpslaggebiedKantoor = OpslaggebiedMetSlash(Map);
    // When OpslaggebiedMetSlash gives an empty result, the folder is kept as it was chosen.
    if (OpslaggebiedKantoor.empty()) OpslaggebiedKantoor = Map;
    // A file already present in the new area replaces the data in the dialog. Without one the
    // present data stay, and closing passes them to SchrijfKantoor with the new area set.
    if (rt::files::fileExists(KantoorBestandsnaam())) {
        LeesEnToon();
        Herbouw();
    }
    if (TVitHoofdForm* H = VitHoofdform; H && H->HeeftInibestand())
        H->Inibestand().WriteDirectory(H->Sectie(), "Dir_Kantoor", OpslaggebiedKantoor);
    // Needed for the case without an existing file, where LeesEnToon has not renewed the label.
    ToonKantoorMap(*lbldir_Kantoor, DisplayPath(OpslaggebiedKantoor));
}

void TdlgKantoor::doShow() {
    // Only at the first showing: a later one would save the dialog's own flag over the value that
    // closeQuery has to put back.
    if (!Getoond) {
        // Office data belong to the office, not to the open return.
        gewijzigdVoor_ = Gewijzigd;
        Gewijzigd = false;
    }
    TVitDlgForm::doShow();
}

bool TdlgKantoor::closeQuery() {
    if (!TVitDlgForm::closeQuery()) return false;
    // A repeated close query is allowed at once, so the data are not written twice and the flag is
    // not put back twice.
    if (gesloten_) return true;
    gesloten_ = true;
    // Put back before the test on afgebroken_, so that a dialog broken off at the start also
    // returns the flag.
    Gewijzigd = gewijzigdVoor_;
    if (afgebroken_) return true;
    // A field committed on the way out has changed the data without a change report yet.
    if (!(Kantoorgegevens == gelezen_)) KantoorgegevensIngevoerd();
    SchrijfKantoor();
    return true;
}
