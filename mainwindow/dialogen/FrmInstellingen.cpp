/*
 * Loads the preferences controls from the main form, previews a change of colour, face or size on
 * the dialog itself, and gives the result out as one struct. doShow fills the controls while
 * geladen_ is false, so that the change handlers testing it ignore the signals this causes. Two
 * settings do not wait for OK: the colour scheme, which stays, and the start-up trace, which
 * closeQuery puts back. Size changes pass through a single-shot timer before the preview. Without
 * a main form the controls show fixed defaults.
 */
#include "mainwindow/dialogen/FrmInstellingen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <algorithm>

#include "foundation/VitSHFolder.h"
#include "foundation/ui/VitScherm.h"
#include "framework/Kleurtabel.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"

namespace {

// The position is the item index of rgKleurNw, so item 2, "Grijs", is 'G'. A new colour must go in
// at the same place in both lists.
constexpr char KleurLetters[] = {'W', 'N', 'G', 'Z', 'S'};
// rgRSS's items in order and the news mode each stands for.
constexpr Int32 RSSWaarden[] = {0, 2, 1};

QCheckBox* Vinkje(QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y) {
    auto* C = new QCheckBox(vq::qs(Tekst), Ouder);  // a Qt child of the dialog
    C->setObjectName(Naam);
    C->setGeometry(X, Y, 300, 22);
    return C;
}

QPushButton* InstellingKnop(QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y, int B = 90) {
    auto* K = new QPushButton(vq::qs(Tekst), Ouder);  // a Qt child of the dialog
    K->setObjectName(Naam);
    K->setGeometry(X, Y, B, 26);
    return K;
}

}  // namespace

// An index outside 0 to 4, including the -1 of a group without a choice, gives 'W'.
char KleurLetter(Int32 Index) {
    return Index >= 0 && Index < static_cast<Int32>(sizeof KleurLetters) ? KleurLetters[Index] : 'W';
}

// 'Z' gives 3. A letter that is not in the table gives -1, which SetItemIndex shows as no choice;
// KleurLetter turns that -1 into 'W', so such a letter does not survive the round trip.
Int32 KleurIndex(char Letter) {
    const char* P = std::find(std::begin(KleurLetters), std::end(KleurLetters), Letter);
    return P == std::end(KleurLetters) ? -1 : static_cast<Int32>(P - std::begin(KleurLetters));
}

// ---------------------------------------------------------------------------------------------------

TKeuzeGroep::TKeuzeGroep(const AnsiString& Titel, const std::vector<AnsiString>& Items, QWidget* Parent)
    : QGroupBox(vq::qs(Titel), Parent), knoppen_(new QButtonGroup(this)) {
    // Each item takes 22 pixels below the title: five items bring Y from 20 to 130 and make the
    // box 136 high.
    int Y = 20;
    for (std::size_t I = 0; I < Items.size(); ++I) {
        auto* B = new QRadioButton(vq::qs(Items[I]), this);  // a Qt child of the group
        B->setGeometry(10, Y, 260, 20);
        Y += 22;
        // The button's id is its item index; ItemIndex, SetItemIndex and Knop rely on that, and
        // checkedId gives -1 when no button is checked.
        knoppen_->addButton(B, static_cast<int>(I));
    }
    resize(280, Y + 6);
    // idClicked comes from a click and not from setChecked, which keeps SetItemIndex from running
    // OnClick.
    connect(knoppen_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick) vq::guarded(OnClick);
    });
}

Int32 TKeuzeGroep::ItemIndex() const { return knoppen_->checkedId(); }

void TKeuzeGroep::SetItemIndex(Int32 Index) {
    // No button has the id -1 or an id past the last item, so both end in the clearing below.
    if (QAbstractButton* B = knoppen_->button(Index)) {
        B->setChecked(true);
        return;
    }
    // No item: the group must let go of its exclusive choice to clear it.
    knoppen_->setExclusive(false);
    for (QAbstractButton* B : knoppen_->buttons()) B->setChecked(false);
    knoppen_->setExclusive(true);
}

Int32 TKeuzeGroep::Aantal() const { return static_cast<Int32>(knoppen_->buttons().size()); }

QAbstractButton* TKeuzeGroep::Knop(Int32 Index) const { return knoppen_->button(Index); }

// ---------------------------------------------------------------------------------------------------

TfrmInstellingen::TfrmInstellingen(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setObjectName("frmInstellingen");
    setWindowTitle(vq::qs("Voorkeuren"));
    setKeyPreview(true);
    resize(620, 520);

    cbxHint = Vinkje(this, "cbxHint", "Hints laten zien na", 12, 12);
    cxSpinEdit1 = new QSpinBox(this);  // a Qt child of the dialog
    cxSpinEdit1->setObjectName("cxSpinEdit1");
    cxSpinEdit1->setRange(0, 999);
    cxSpinEdit1->setSingleStep(100);
    cxSpinEdit1->setGeometry(170, 12, 60, 22);
    lblMs = new QLabel(vq::qs("ms"), this);  // a Qt child of the dialog
    lblMs->setObjectName("lblMs");
    lblMs->move(236, 15);
    cbxAutoOpslag = Vinkje(this, "cbxAutoOpslag", "Automatisch opslaan ", 12, 38);
    // Byte 0x80 is the euro sign in Windows-1252; the space behind it also ends the hex escape.
    cbxValutateken = Vinkje(this, "cbxValutateken", "Bedragen weergeven zonder \x80 -teken", 12, 64);
    cbxOverstrikeMode = Vinkje(this, "cbxOverstrikeMode", "Selecteer inhoud veld bij binnenkomst", 12, 90);
    cbxGebruikWord = Vinkje(this, "cbxGebruikWord", "Externe tekstverwerker gebruiken", 12, 116);
    cbxMetPdf = Vinkje(this, "cbxMetPdf", "PDF printer installeren", 12, 142);
    // The PDF writer is part of the program: there is no printer driver to install.
    cbxMetPdf->hide();
    cbxLogTime = Vinkje(this, "cbxLogTime", "Opstarttijden registreren", 12, 168);
    cbxLogTime->hide();

    lblTekengrootte = new QLabel(vq::qs("Tekengrootte"), this);  // a Qt child of the dialog
    lblTekengrootte->setObjectName("lblTekengrootte");
    lblTekengrootte->move(12, 200);
    TrackBarSize = new QSlider(Qt::Horizontal, this);  // a Qt child of the dialog
    TrackBarSize->setObjectName("TrackBarSize");
    TrackBarSize->setGeometry(100, 196, 180, 26);
    TrackBarSize->setPageStep(1);
    bbLettertype = InstellingKnop(this, "bbLettertype", "Lettertype...", 190, 230);
    // Only Shift+F5 with the focus on the Help button brings this button up, see keyDown.
    bbLettertype->hide();

    rgKleurNw = new TKeuzeGroep("Kleur", {"Wit", "Nevel", "Grijs", "Zwart", "Systeem"}, this);
    rgKleurNw->setObjectName("rgKleurNw");
    rgKleurNw->move(320, 12);
    rgAfdrukken = new TKeuzeGroep("Afdrukken", {"Normaal ", "Via tekstverwerker", "Als kale ASCII-tekst"}, this);
    rgAfdrukken->setObjectName("rgAfdrukken");
    rgAfdrukken->move(320, 150);
    rgRSS = new TKeuzeGroep("RSS Productservice bij opstarten",
                            {"Geen berichten", "Alleen berichten voor dit programma", "Alle berichten"}, this);
    rgRSS->setObjectName("rgRSS");
    rgRSS->move(320, 250);
    rgOpslag = new TKeuzeGroep("Weergave opslaggebieden als", {"Driveletter + pad", "UNC-pad"}, this);
    rgOpslag->setObjectName("rgOpslag");
    rgOpslag->move(12, 270);

    bbStandaardwaarden = InstellingKnop(this, "bbStandaardwaarden", "Standaardwaarden", 12, 480, 120);
    bbOk = InstellingKnop(this, "bbOk", "OK", 320, 480);
    bbCancel = InstellingKnop(this, "bbCancel", "Annuleren", 416, 480);
    bbHelp = InstellingKnop(this, "bbHelp", "&Help", 512, 480);
    setDefaultButton(bbOk);
    setCancelButton(bbCancel);

    GrootteTimer = new QTimer(this);  // a Qt child of the dialog
    GrootteTimer->setSingleShot(true);
    GrootteTimer->setInterval(100);
    connect(GrootteTimer, &QTimer::timeout, this, [this] { vq::guarded([this] { GrootteGewacht(); }); });

    rgKleurNw->OnClick = [this] { rgKleurNwClick(); };
    connect(TrackBarSize, &QSlider::valueChanged, this, [this] { vq::guarded([this] { TrackBarSizeChange(); }); });
    connect(bbLettertype, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbLettertypeClick(); }); });
    connect(cbxHint, &QCheckBox::toggled, this, [this] { vq::guarded([this] { cbxHintClick(); }); });
    connect(cbxLogTime, &QCheckBox::toggled, this, [this] { vq::guarded([this] { cbxLogTimeClick(); }); });
    connect(bbStandaardwaarden, &QPushButton::clicked, this,
            [this] { vq::guarded([this] { bbStandaardwaardenClick(); }); });
    connect(bbOk, &QPushButton::clicked, this, [this] {
        // Set before the dialog closes, because closeQuery reads it; outside a modal run no modal
        // result is set that could tell OK from leaving.
        akkoord_ = true;
        if (inModalRun()) setModalResult(vq::mr::Ok);
        else close();
    });
    connect(bbCancel, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
    connect(bbHelp, &QPushButton::clicked, this, [this] { help(bbHelp); });
}

void TfrmInstellingen::doShow() {
    // Also needed when the dialog is shown again: filling cbxLogTime would otherwise write the
    // setting, and filling the slider would start the timer.
    geladen_ = false;
    TVitHoofdForm* H = VitHoofdform;
    cbxHint->setChecked(H ? H->GetHints() : true);
    cxSpinEdit1->setValue(vq::hintPause());
    // Called directly because toggled is not emitted when the box already had this state, and the
    // spin box must follow it in that case too.
    cbxHintClick();
    cbxAutoOpslag->setChecked(H && H->AutomatischOpslaanAan);
    cbxValutateken->setChecked(H && H->EenvoudigValutaSymbool);
    cbxOverstrikeMode->setChecked(H && H->OverwriteMode);
    const Int32 RSS = H ? H->RSSModus : 1;
    // Mode 2 stands at position 1 and so selects item 1. An unknown mode gives position 3, which
    // has no button: the group is left without a choice and Keuzes then reports mode 1.
    rgRSS->SetItemIndex(static_cast<Int32>(std::find(std::begin(RSSWaarden), std::end(RSSWaarden), RSS) -
                                           std::begin(RSSWaarden)));
    rgAfdrukken->SetItemIndex(H ? H->Afdrukwijze : 0);
    cbxGebruikWord->setChecked(H && H->GebruikWord);
    cbxMetPdf->setChecked(H && H->GetMetPDF());
    FontDialog1.Naam = H ? H->VensterFontNaam() : AnsiString("Arial");
    FontDialog1.Grootte = FontDialog1.MinGrootte = FontDialog1.MaxGrootte = H ? H->FontGrootte : 9;
    // The range goes first, as the slider clamps a value to the range it has at that moment.
    TrackBarSize->setRange(BasisFontGrootte(), SchermEenheid());
    TrackBarSize->setValue(FontDialog1.Grootte);
    // With no room between the smallest and largest size there is nothing to slide; Keuzes reports
    // the hidden slider in GrootteZichtbaar.
    const bool Grootte = BasisFontGrootte() < SchermEenheid();
    TrackBarSize->setVisible(Grootte);
    lblTekengrootte->setVisible(Grootte);
    // Read back from the slider, which may have clamped the size, so that GrootteGewacht compares
    // with a position the slider can really have.
    laatstePositie_ = TrackBarSize->value();
    // A read-only return shows its own scheme; the preference is the scheme it returns to.
    const char Schema = H ? (H->KleurSchema == 'R' ? H->NormaalKleurSchema : H->KleurSchema) : 'W';
    // A return shown in 'R' with 'G' as its normal scheme selects item 2; 'R' itself has no item.
    rgKleurNw->SetItemIndex(KleurIndex(Schema));
    // Modes 1 and 2 are items 0 and 1, any other mode leaves the group empty. Keuzes hands out the
    // item index, not this mode.
    rgOpslag->SetItemIndex(MapWeergaveModus == 1 ? 0 : MapWeergaveModus == 2 ? 1 : -1);
    QPalette P = palette();
    P.setColor(QPalette::Window, vq::toQColor(KleurAchtergrond));
    setPalette(P);
    setAutoFillBackground(true);
    const bool LogTime = H && H->HeeftInibestand() && H->Inibestand().readBool(H->Sectie(), "LogTime", false);
    cbxLogTime->setChecked(LogTime);
    cbxLogTime->setVisible(LogTime);
    logTimeBijTonen_ = LogTime;
    akkoord_ = false;
    geladen_ = true;
}

// Never refuses to close. If the trace was on at showing and the user cleared the box,
// cbxLogTimeClick has already written false; leaving without OK writes true again.
bool TfrmInstellingen::closeQuery() {
    // The trace box writes its setting at once; a dialog left without OK leaves the setting as it found it.
    if (!akkoord_ && modalResult() != vq::mr::Ok && geladen_ && cbxLogTime->isChecked() != logTimeBijTonen_)
        if (TVitHoofdForm* H = VitHoofdform; H && H->HeeftInibestand())
            H->Inibestand().writeBool(H->Sectie(), "LogTime", logTimeBijTonen_);
    return true;
}

TVoorkeurKeuzes TfrmInstellingen::Keuzes() const {
    TVoorkeurKeuzes K;
    K.Hints = cbxHint->isChecked();
    K.Hintpauze = cxSpinEdit1->value();
    K.AutomatischOpslaan = cbxAutoOpslag->isChecked();
    K.ZonderValutateken = cbxValutateken->isChecked();
    K.SelecteerBijBinnenkomst = cbxOverstrikeMode->isChecked();
    K.GebruikWord = cbxGebruikWord->isChecked();
    K.MetPDF = cbxMetPdf->isChecked();
    K.Afdrukwijze = rgAfdrukken->ItemIndex();
    K.DisplayPathMode = rgOpslag->ItemIndex();
    const Int32 RSS = rgRSS->ItemIndex();
    // No choice (-1) becomes mode 1; items 0, 1, 2 become 0, 2, 1.
    K.RSSModus = RSS >= 0 && RSS < 3 ? RSSWaarden[RSS] : 1;
    // isHidden and not isVisible: the values are read after the dialog has closed, when none of
    // its controls is visible any more, while isHidden still tells whether the slider itself was
    // hidden.
    K.GrootteZichtbaar = !TrackBarSize->isHidden();
    K.Grootte = TrackBarSize->value();
    K.FontNaam = FontDialog1.Naam;
    K.Kleur = KleurLetter(rgKleurNw->ItemIndex());
    return K;
}

// Takes the colours now in force, not the item chosen in rgKleurNw; a new scheme must therefore be
// applied before this call, as rgKleurNwClick does.
void TfrmInstellingen::Voorbeeld() {
    ++Voorbeelden;
    QPalette P = palette();
    P.setColor(QPalette::Window, vq::toQColor(KleurAchtergrond));
    P.setColor(QPalette::WindowText, vq::toQColor(KleurTekst));
    setPalette(P);
    PasKleurenToe(this, FontDialog1.Grootte, FontDialog1.Naam);
    TrackBarSize->update();
}

void TfrmInstellingen::rgKleurNwClick() {
    if (!geladen_) return;
    // The scheme applies at once and stays, also when the dialog is cancelled.
    if (TVitHoofdForm* H = VitHoofdform) H->ZetKleurSchema(KleurLetter(rgKleurNw->ItemIndex()));
    Voorbeeld();
}

void TfrmInstellingen::TrackBarSizeChange() {
    // The slider moves in steps while it is dragged: only the position it rests at 100 ms later counts.
    if (!geladen_ || GrootteTimer->isActive()) return;
    // A running wait is not restarted. Moving from 9 through 10 to 12 within 100 ms gives one
    // preview, at 12; a longer drag starts a new wait with its next move.
    GrootteTimer->start();
}

void TfrmInstellingen::GrootteGewacht() {
    const Int32 Positie = TrackBarSize->value();
    // A slider moved away and back within the wait, 9 to 10 to 9, needs no preview.
    if (Positie == laatstePositie_) return;
    FontDialog1.MinGrootte = FontDialog1.MaxGrootte = FontDialog1.Grootte = Positie;
    Voorbeeld();
    laatstePositie_ = Positie;
}

void TfrmInstellingen::bbLettertypeClick() {
    // The dialog works on a copy, so cancelling leaves the current face as it was.
    AnsiString Naam = FontDialog1.Naam;
    bool Gekozen = false;
    if (KiesFont) {
        Gekozen = KiesFont(this, Naam, FontDialog1.Grootte);
    } else {
        std::string Face = Naam;
        Gekozen = vq::fontFaceDialog(this, Face, FontDialog1.Grootte);
        Naam = Face;
    }
    if (!Gekozen) return;
    FontDialog1.Naam = Naam;
    Voorbeeld();
}

void TfrmInstellingen::cbxHintClick() { cxSpinEdit1->setEnabled(cbxHint->isChecked()); }

void TfrmInstellingen::cbxLogTimeClick() {
    if (!geladen_) return;
    TVitHoofdForm* H = VitHoofdform;
    if (H && H->HeeftInibestand()) H->Inibestand().writeBool(H->Sectie(), "LogTime", cbxLogTime->isChecked());
}

void TfrmInstellingen::bbStandaardwaardenClick() {
    // Setting the item does not run OnClick, so ZetKleurSchema is not called here; 'W' leaves the
    // dialog through Keuzes.
    rgKleurNw->SetItemIndex(KleurIndex('W'));
    cbxHint->setChecked(true);
    cxSpinEdit1->setValue(100);
    cbxAutoOpslag->setChecked(false);
    cbxValutateken->setChecked(false);
    cbxOverstrikeMode->setChecked(false);
    cbxGebruikWord->setChecked(false);
    rgAfdrukken->SetItemIndex(0);
    // Item 2 is news mode 1.
    rgRSS->SetItemIndex(2);
    rgOpslag->SetItemIndex(0);
    FontDialog1.Naam = "Arial";
    if (!TrackBarSize->isHidden()) {
        // Set without the wait: the defaults are one change.
        const bool Geladen = geladen_;
        // Makes TrackBarSizeChange return without starting the timer. A wait already running finds
        // the position equal to laatstePositie_ and adds no second preview.
        geladen_ = false;
        TrackBarSize->setValue(9);
        geladen_ = Geladen;
        // The slider's own value, since 9 may lie outside its range: with a smallest size of 10
        // this gives 10.
        FontDialog1.Grootte = FontDialog1.MinGrootte = FontDialog1.MaxGrootte = TrackBarSize->value();
        laatstePositie_ = TrackBarSize->value();
    }
    Voorbeeld();
}

// Shift+F5, with no other modifier, shows hidden controls: the font button when Help has the
// focus, otherwise the trace box.
void TfrmInstellingen::keyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::F5 && K.shift == vq::shift::Shift) {
        if (focusWidget() == bbHelp) {
            bbLettertype->show();
        } else {
            cbxLogTime->show();
            // Keuzes then gives -1 as DisplayPathMode, unless the user picks an item again.
            rgOpslag->SetItemIndex(-1);
        }
        K.key = 0;
    }
}
