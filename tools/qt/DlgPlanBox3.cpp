/*
 * Compares the box-3 tax of one year under two methods and shows the difference, split over two
 * people when there is a partner. The inputs sit in one shared record, while the results sit in a
 * record per year, so the result grids look at one year's record at a time. Bereken therefore
 * rebinds them when the year has changed before it calculates, and ToonToestand adapts the
 * captions and the visible columns. The fetch and optimise buttons work on a copy of the inputs,
 * store it once the work has succeeded and then refresh the dialog.
 */
#include "tools/qt/DlgPlanBox3.h"

#include <QPushButton>

#include "foundation/Getallen.h"
#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "tools/Box3Rechtsherstel.h"
#include "tools/qt/Calculatorhulp.h"

namespace {

// A read-only result grid of Rijen rows under its row captions.
TKolomGrid* Box3Resultaat(QWidget* Ouder, const char* Naam, int X, int Y, std::vector<const char*> Rijen,
                          int LabelX = -1) {
    // The number of captions sets the number of rows, so empty texts count too: {"", "", ""} makes
    // three rows.
    TKolomGrid* G = calculator::Grid(Ouder, Naam, X, Y, valInt, 10, static_cast<Int32>(Rijen.size()));
    G->ZetAlleenLezen(true);
    // A negative LabelX, the default, places no captions at all. Otherwise row i gets its caption
    // at Y + 3 + 18 * i, and an empty text leaves that row free for a label of the caller's own.
    if (LabelX >= 0)
        for (std::size_t i = 0; i < Rijen.size(); ++i)
            if (*Rijen[i]) calculator::Label(Ouder, "", Rijen[i], LabelX, Y + 3 + 18 * static_cast<int>(i));
    return G;
}

QWidget* Box3Lijn(QWidget* Ouder, const char* Naam, int X, int Y) {
    auto* L = vq::create<QWidget>(Ouder, Ouder);
    L->setObjectName(Naam);
    // One pixel high and 90 wide, the default width of the grids it is drawn under.
    L->setGeometry(X, Y, 90, 1);
    L->setStyleSheet("background-color: black");
    return L;
}

AnsiString Box3Procent(const AnsiString& Tekst, long double Waarde) {
    return Tekst + FloatNaarKommaStr(5, 2, static_cast<double>(Waarde)) + "%";
}

}  // namespace

TfPlanBox3::TfPlanBox3(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("fPlanBox3");
    setWindowTitle(vq::qs("Rechtsherstel box 3 n.a.v. uitspraak HR 24 december 2021"));
    resize(830, 600);
    // Its colours come from the scheme letter, not from the main form.
    OuderKleur = false;
    using calculator::Grid;
    using calculator::Label;
    Label(this, "", "Op basis van de brief van de staatssecretaris van 28 april 2022,", 10, 6);
    Label(this, "", "het Besluit van 28 juni 2022, nr. 2022-176296 en memo Belastingdienst 7 juli 2022", 10, 22);
    Label(this, "", "Deze tool houdt geen rekening met buitenland-situatie", 10, 38);
    // Inputs.
    Label(this, "", "Jaar", 10, 66);
    kgJaar = Grid(this, "kgJaar", 220, 63, valJaarInt, 4, 1, 60);
    // These limits are written out here, while the rest of the class clamps the year to
    // EersteBox3Jaar and LaatsteBox3Jaar. A change to the supported years has to reach both.
    kgJaar->Kol(0).SetMinValueStr("2017");
    kgJaar->Kol(0).SetMaxValueStr("2021");
    Label(this, "", "Bank- en spaartegoeden", 10, 90);
    kgSpaargeld = Grid(this, "kgSpaargeld", 220, 87, valPosInt, 10);
    Label(this, "", "Overige bezittingen", 10, 114);
    kgOverigBezit = Grid(this, "kgOverigBezit", 220, 111, valPosInt, 10);
    Label(this, "", "Schulden box 3", 10, 138);
    kgSchulden = Grid(this, "kgSchulden", 220, 135, valPosInt, 10);
    Label(this, "", "Met partner (j/n)", 10, 168);
    kgMetPartner = Grid(this, "kgMetPartner", 220, 165, valJN, 1, 1, 30);
    Label(this, "", "Toebedeeld aan partner (%)", 10, 192);
    kgPercNaarPartner = Grid(this, "kgPercNaarPartner", 220, 189, valPercExt, 3);
    kgPercNaarPartner->Kol(0).SetDecs(4);
    kgPercNaarPartner->Kol(0).SetMaxValueStr("100");
    Label(this, "", "of bedrag", 10, 216);
    kgBedragNaarPartner = Grid(this, "kgBedragNaarPartner", 220, 213, valPosInt, 10);
    // The fixed asset mix.
    NewLabel6 = Label(this, "NewLabel6", "Vaste vermogensmix ", 340, 66);
    LAangever = Label(this, "LAangever", "Aangever", 590, 66);
    LPartner = Label(this, "LPartner", "Partner", 700, 66);
    kgHuidig = Box3Resultaat(this, "kgHuidig", 480, 84, {"Grondslag", "Na heffingvrij vermogen", "Rendement", ""},
                             340);
    // Stands beside row 3 of kgHuidig, which was given an empty caption for it: 84 + 3 + 54 = 141.
    // It is a label of its own because ToonToestand changes the rate in its text.
    NewLabel3 = Label(this, "NewLabel3", "Belasting 30%", 340, 84 + 3 + 54);
    // Starts 18 pixels, one row, below kgHuidig, so its three rows line up with rows 1 to 3 there.
    // The first row of kgHuidig has no counterpart per person.
    kgHuidigAangever = Box3Resultaat(this, "kgHuidigAangever", 590, 102, {"", "", ""});
    kgHuidigPartner = Box3Resultaat(this, "kgHuidigPartner", 700, 102, {"", "", ""});
    // The savings variant.
    NewLabel8 = Label(this, "NewLabel8", "Forfaitaire spaarvariant ", 340, 168);
    NewLabel15 = Label(this, "NewLabel15", "Rendement spaargeld ", 340, 186);
    NewLabel18 = Label(this, "NewLabel18", "Rendement overig bezit ", 340, 204);
    // Without a LabelX these texts are not shown and only fix the number of rows. The visible
    // captions are separate labels on the same spacing: row 3 comes at 183 + 3 + 54 = 240, where
    // NewLabel19 stands.
    kgSpaarvariant = Box3Resultaat(this, "kgSpaarvariant", 590, 183,
                                   {"RendSpaargeld", "RendOverig", "Schulden", "RendSchulden", "Totaal"});
    NewLabel19 = Label(this, "NewLabel19", "Rendement schulden ", 340, 240);
    Label(this, "", "Totaal rendement", 340, 258);
    Label(this, "", "Rendementspercentage", 340, 282);
    // Made with Grid because Box3Resultaat creates whole-number cells and this one needs decimals;
    // it is therefore made read-only by hand below.
    kgRendementsPerc = Grid(this, "kgRendementsPerc", 590, 279, valExt, 4);
    kgRendementsPerc->Kol(0).SetDecs(2);
    kgRendementsPerc->Kol(0).SetMinValueStr("-200");
    kgRendementsPerc->Kol(0).SetMaxValueStr("200");
    kgRendementsPerc->ZetAlleenLezen(true);
    Label(this, "", "Inkomen", 340, 306);
    Label(this, "", "Belasting", 340, 324);
    kgSpaarvariantResult = Box3Resultaat(this, "kgSpaarvariantResult", 480, 303, {"", ""});
    kgSpaarvariantAangever = Box3Resultaat(this, "kgSpaarvariantAangever", 590, 303, {"", ""});
    kgSpaarvariantPartner = Box3Resultaat(this, "kgSpaarvariantPartner", 700, 303, {"", ""});
    // The result.
    NewLabel11 = Label(this, "NewLabel11", "Rechtsherstel ", 340, 354);
    Label(this, "", "Vaste vermogensmix", 340, 372);
    NewLabel4 = Label(this, "NewLabel4", "Belasting 30%", 340, 390);
    kgResultaat = Box3Resultaat(this, "kgResultaat", 480, 369, {"", ""});
    kgResultaatA = Box3Resultaat(this, "kgResultaatA", 590, 369, {"", ""});
    kgResultaatP = Box3Resultaat(this, "kgResultaatP", 700, 369, {"", ""});
    // Drawn between the two rows above, which end at 369 + 36 = 405, and the refund at 411, as the
    // rule under a sum.
    LijnRechtsherstel = Box3Lijn(this, "LijnRechtsherstel", 480, 408);
    LijnRechtsherstelA = Box3Lijn(this, "LijnRechtsherstelA", 590, 408);
    LijnRechtsherstelP = Box3Lijn(this, "LijnRechtsherstelP", 700, 408);
    Label(this, "", "Rechtsherstel", 340, 414);
    kgRechtsherstel = Box3Resultaat(this, "kgRechtsherstel", 480, 411, {""});
    kgRechtsherstelA = Box3Resultaat(this, "kgRechtsherstelA", 590, 411, {""});
    kgRechtsherstelP = Box3Resultaat(this, "kgRechtsherstelP", 700, 411, {""});
    Label(this, "", "Te betalen belasting box 3", 340, 444);
    kgEindBelasting = Box3Resultaat(this, "kgEindBelasting", 480, 441, {""});
    // The button panel.
    pnlKnop = vq::create<QWidget>(this, this);
    pnlKnop->setObjectName("pnlKnop");
    pnlKnop->setGeometry(0, 550, 830, 50);
    // Makes one button of the panel; the buttons differ in name, text and horizontal position, and
    // their coordinates count from the panel.
    const auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* K = vq::create<QPushButton>(this, pnlKnop);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, 12, 150, 26);
        return K;
    };
    ebOphalenAangever = Knop("ebOphalenAangever", "Ophalen uit aangifte", 10);
    ebOptimaliseer = Knop("ebOptimaliseer", "Optimaliseer", 170);
    spbTerug = Knop("spbTerug", "Terug", 670);
    spbTerug->setToolTip(vq::qs("Deze dialoog sluiten"));
    // Qt does not support an exception leaving a slot, and the work behind this button and the
    // next can fail, so both go through vq::guarded.
    QObject::connect(ebOphalenAangever, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { ebOphalenAangeverClick(); }); });
    QObject::connect(ebOptimaliseer, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { ebOptimaliseerClick(); }); });
    QObject::connect(spbTerug, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
}

void TfPlanBox3::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    // The input record is held outside the dialog and can still carry values from before, so it is
    // dealt with here and not left to the constructor.
    WisBox3Invoer(Box3Invoer());
}

void TfPlanBox3::doShow() {
    // Read before the base class shows the dialog; hideEvent writes this value back.
    gewijzigdBijTonen_ = Gewijzigd;
    TVitDlgForm::doShow();
    calculator::KleurNaarSchema(*this, pnlKnop);
}

// The activation paints the window in the program's colours; the scheme's own go over them.
void TfPlanBox3::activate() {
    TVitDlgForm::activate();
    calculator::KleurNaarSchema(*this, pnlKnop);
}

void TfPlanBox3::hideEvent(QHideEvent* E) {
    TVitDlgForm::hideEvent(E);
    // Put back last, so that changes made while the dialog was open or by the base handler are
    // dropped.
    Gewijzigd = gewijzigdBijTonen_;
}

// Bereken calls this again when the year changes, so each run has to set up the complete set of
// bindings, inputs included.
void TfPlanBox3::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    TBox3Invoer& I = Box3Invoer();
    KoppelGridCelGetal(0, 0, *kgJaar, I.Jaar);
    KoppelGridCelGetal(0, 0, *kgSpaargeld, I.Spaargeld);
    KoppelGridCelGetal(0, 0, *kgOverigBezit, I.OverigBezit);
    KoppelGridCelGetal(0, 0, *kgSchulden, I.Schulden);
    KoppelGridCelTekst(0, 0, *kgMetPartner, 1, I.MetPartner);
    KoppelGridCelExtended(0, 0, *kgPercNaarPartner, I.PercNaarPartner);
    KoppelGridCelGetal(0, 0, *kgBedragNaarPartner, I.BedragNaarPartner);
    // The final tax is a field of the input record, not of a year's record, so this binding is the
    // same for each year.
    KoppelGridCelGetal(0, 0, *kgEindBelasting, I.EindBelasting);
    // The result fields of the chosen year (a year the cell refused never gets here).
    gebondenJaar_ = std::clamp<Int32>(I.Jaar, EersteBox3Jaar, LaatsteBox3Jaar);
    // The addresses bound below belong to this one record. They stay with the old year until this
    // method runs again, which is why gebondenJaar_ remembers the choice.
    TBox3Jaargegevens& J = Box3Jaargegevens(gebondenJaar_);
    // Binds the fields to successive rows of column 0, so the order of a list is the order on
    // screen. In the first call below J.Belasting is fourth and lands in row 3, beside NewLabel3.
    const auto Rijen = [](TKolomGrid& G, std::initializer_list<Int32*> Velden) {
        Int32 r = 0;
        for (Int32* V : Velden) KoppelGridCelGetal(0, r++, G, *V);
    };
    Rijen(*kgHuidig, {&J.Grondslag, &J.NaHeffingvrij, &J.Rendement, &J.Belasting});
    Rijen(*kgHuidigAangever, {&J.DeelAangever, &J.RendementAangever, &J.BelastingAangever});
    Rijen(*kgHuidigPartner, {&J.DeelPartner, &J.RendementPartner, &J.BelastingPartner});
    Rijen(*kgSpaarvariant, {&J.RendSpaargeld, &J.RendOverig, &J.SchuldenNaDrempelSV, &J.RendSchulden, &J.TotaalRendement});
    KoppelGridCelExtended(0, 0, *kgRendementsPerc, J.Rendementspercentage);
    Rijen(*kgSpaarvariantResult, {&J.Inkomen, &J.BelastingSV});
    Rijen(*kgSpaarvariantAangever, {&J.InkomenAangever, &J.BelastingAangeverSV});
    Rijen(*kgSpaarvariantPartner, {&J.InkomenPartner, &J.BelastingPartnerSV});
    // Shows two fields that are already bound in other grids a second time, to set both methods'
    // tax side by side.
    Rijen(*kgResultaat, {&J.Belasting, &J.BelastingSV});
    Rijen(*kgResultaatA, {&J.BelastingAangever, &J.BelastingAangeverSV});
    Rijen(*kgResultaatP, {&J.BelastingPartner, &J.BelastingPartnerSV});
    Rijen(*kgRechtsherstel, {&J.Rechtsherstel});
    Rijen(*kgRechtsherstelA, {&J.RechtsherstelAangever});
    Rijen(*kgRechtsherstelP, {&J.RechtsherstelPartner});
}

// Recalculates from the shared inputs. A year outside the supported range would differ from the
// clamped gebondenJaar_ and so cause a rebinding at each call; a year within it does so only after
// a change.
void TfPlanBox3::Bereken() {
    TVitDlgForm::Bereken();
    // The result grids follow the chosen year.
    if (Box3Invoer().Jaar != gebondenJaar_) RegistreerControls();
    // Follows the rebinding, so the grids already look at the chosen year's record when the new
    // results are shown.
    BerekenBox3(Box3Invoer());
}

// The optimise button is in this list because there is nothing to divide without a partner.
std::vector<QWidget*> TfPlanBox3::MetPartnerZichtbaar() const {
    return {LAangever,        LPartner,         kgHuidigAangever,   kgHuidigPartner,    kgSpaarvariantAangever,
            kgSpaarvariantPartner, kgResultaatA, kgResultaatP,      kgRechtsherstelA,   kgRechtsherstelP,
            LijnRechtsherstelA, LijnRechtsherstelP, ebOptimaliseer};
}

// The totals that the two personal columns replace. Grids in neither list, such as kgHuidig and
// kgRechtsherstel, stay visible in both cases.
std::vector<QWidget*> TfPlanBox3::ZonderPartnerZichtbaar() const {
    return {kgSpaarvariantResult, kgResultaat, LijnRechtsherstel};
}

void TfPlanBox3::ToonToestand() {
    TVitDlgForm::ToonToestand();
    const TBox3Invoer& I = Box3Invoer();
    // Clamped in the same way as in RegistreerControls, so that captions and grids speak of the
    // same year.
    const Int32 Jaar = std::clamp<Int32>(I.Jaar, EersteBox3Jaar, LaatsteBox3Jaar);
    const AnsiString JaarTekst = IntNaarStr(Jaar);
    for (TKolomGrid* G : {kgHuidig, kgSpaarvariant, kgResultaat}) G->ZetKopRegel(0, JaarTekst);
    NewLabel6->SetCaption("Vaste vermogensmix " + JaarTekst);
    NewLabel8->SetCaption("Forfaitaire spaarvariant " + JaarTekst);
    NewLabel11->SetCaption("Rechtsherstel " + JaarTekst);
    const TBox3Jaargegevens& J = Box3Jaargegevens(Jaar);
    NewLabel15->SetCaption(Box3Procent("Rendement spaargeld ", J.RendementSpaargeld));
    NewLabel18->SetCaption(Box3Procent("Rendement overig bezit ", J.RendementOverig));
    NewLabel19->SetCaption(Box3Procent("Rendement schulden ", J.RendementSchulden));
    // Of the supported years only 2021 has the higher rate: 2020 gives 30%, 2021 gives 31%. The
    // text set in the constructor is replaced here.
    const AnsiString Tarief = Jaar < 2021 ? "Belasting 30%" : "Belasting 31%";
    NewLabel3->SetCaption(Tarief);
    NewLabel4->SetCaption(Tarief);
    // Only a lower-case j counts as a partner; an empty cell or another letter shows the
    // single-person layout.
    const bool Partner = I.MetPartner == "j";
    for (QWidget* W : MetPartnerZichtbaar()) W->setVisible(Partner);
    for (QWidget* W : ZonderPartnerZichtbaar()) W->setVisible(!Partner);
}

void TfPlanBox3::ebOphalenAangeverClick() {
    // Called before the copy is made, so that whatever it still changes in the inputs is part of
    // that copy.
    InvoerAkkoord();
    // Taken from the return into a copy: a failure stores nothing.
    TBox3Invoer Nieuw = Box3Invoer();
    HaalBox3UitAangifte(Nieuw);
    // Calculated on the copy as well, so a failure here also leaves the stored inputs as they
    // were.
    BerekenBox3(Nieuw);
    // Assigned into the existing record, so the cells bound to its fields stay bound.
    Box3Invoer() = Nieuw;
    VoerUpdateUit();
    ToonWaarden();
}

// Follows the same pattern as fetching: OptimaliseerBox3 works on a copy, and an exception from it
// skips the assignment, so the division entered by the user is kept.
void TfPlanBox3::ebOptimaliseerClick() {
    InvoerAkkoord();
    TBox3Invoer Nieuw = Box3Invoer();
    OptimaliseerBox3(Nieuw);
    Box3Invoer() = Nieuw;
    // The update comes first, so that ToonWaarden shows the state that results from it.
    VoerUpdateUit();
    ToonWaarden();
}
