/*
 * Lets the user pick one text from a list by radio button. MaakKeuze cuts a string into items and
 * RegistreerKiesUitLijst hands over an adapter for callers with a vector; both end in
 * KiesUitLijst, which builds the form on the stack, fills it, runs it modally and turns the result
 * into an index. The button ids in Knoppen equal the list indexes, and that is what links a
 * checked button to its text.
 */
#include "foundation/ui/bbMaakKeuze.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "foundation/Meldingen.h"
#include "foundation/Verzendwijze.h"
#include "foundation/ui/VitScherm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

using vq::ansi;
using vq::qs;

namespace {

TfrmMaakKeuze* lopendeKeuze = nullptr;


// The printable lines of a text cut at carriage returns.
rt::StringList Regels(const rt::AnsiString& Tekst) {
    rt::StringList l;
    rt::AnsiString deel;
    for (char c : Tekst) {
        // A line feed is below the space and drops out, so "A\r\nB" gives "A" and "B". The
        // unsigned cast below keeps accented characters, which a signed char would make negative.
        if (c == '\r') {
            l.add(deel);
            deel.clear();
        } else if (static_cast<unsigned char>(c) >= ' ') {
            deel += c;
        }
    }
    l.add(deel);
    return l;
}

}  // namespace

TfrmMaakKeuze::TfrmMaakKeuze(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowTitle(QStringLiteral("Maak keuze"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    VitEtiket1 = new QLabel(this);
    VitEtiket1->setObjectName("VitEtiket1");
    RadioGroup1 = new QGroupBox(this);
    RadioGroup1->setObjectName("RadioGroup1");
    new QVBoxLayout(RadioGroup1);
    Knoppen = new QButtonGroup(this);
    bbOk = new QPushButton(QStringLiteral("Ok"), this);
    bbOk->setObjectName("bbOk");
    bbAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    bbAnnuleren->setObjectName("bbAnnuleren");
    for (auto* b : {bbOk, bbAnnuleren}) b->setAutoDefault(false);
    l->addWidget(VitEtiket1);
    l->addWidget(RadioGroup1);
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    rij->addWidget(bbOk);
    rij->addWidget(bbAnnuleren);
    rij->addStretch();
    l->addLayout(rij);
    setDefaultButton(bbOk);
    setCancelButton(bbAnnuleren);
    connect(bbOk, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    // Fires on clicks, not on setChecked, so KiesUitLijst has to set the state of bbOk itself
    // after a preselection.
    connect(Knoppen, &QButtonGroup::idClicked, this, [this](int) { bbOk->setEnabled(true); });
}

int TfrmMaakKeuze::ItemIndex() const { return Knoppen->checkedId(); }

// Adds buttons without removing earlier ones; a second call on the same form would reuse the ids
// from 0.
void TfrmMaakKeuze::ZetItems(const rt::StringList& Items, const QString& Titel) {
    RadioGroup1->setTitle(Titel);
    for (int i = 0; i < Items.count(); ++i) {
        // An empty item gets a visible label on screen only; the caller still receives the empty
        // text from its own list.
        const QString t = Items[i].empty() ? QStringLiteral("(niet gekozen)") : qs(Items[i]);
        auto* r = new QRadioButton(t, RadioGroup1);
        RadioGroup1->layout()->addWidget(r);
        Knoppen->addButton(r, i);
    }
}

TfrmMaakKeuze* frmMaakKeuze() { return lopendeKeuze; }

int KiesUitLijst(const rt::AnsiString& Toelichting, const rt::AnsiString& Titel, const rt::StringList& Lijst,
                 bool ZonderAnnuleren, int Voorkeuze, rt::AnsiString& Gekozen) {
    // Nobody watches while messages are held: nothing is chosen.
    if (TMeldingenVasthouden::Actief()) {
        TMeldingenVasthouden::Actief()->Teksten.add(Toelichting);
        return -1;
    }
    TfrmMaakKeuze f;
    const TSchermStijl& stijl = SchermStijl();
    if (stijl.FontGrootte != 9) {
        QFont font = f.font();
        // Scales relative to the 9 point default: with FontGrootte 12, a 9 point form font becomes
        // 12 points and a 12 point one 16.
        font.setPointSizeF(font.pointSizeF() * stijl.FontGrootte / 9.0);
        f.setFont(font);
    }
    PasKleurenToe(&f, stijl.FontGrootte, stijl.FontNaam);
    if (!Toelichting.empty()) {
        f.VitEtiket1->setText(qs(Regels(Toelichting).text()).trimmed());
    } else {
        f.VitEtiket1->hide();
    }
    f.ZetItems(Lijst, qs(Titel));
    f.bbAnnuleren->setVisible(!ZonderAnnuleren);
    // Without a cancel button some item must be checked from the start, or bbOk would be disabled
    // and no valid answer possible.
    if (ZonderAnnuleren && Voorkeuze < 0) Voorkeuze = 0;
    // The button is null for an id outside the list, so a Voorkeuze that is too high preselects
    // nothing.
    if (auto* b = f.Knoppen->button(Voorkeuze)) b->setChecked(true);
    f.bbOk->setEnabled(f.ItemIndex() >= 0);
    // Focus goes to the checked item, or to the first when none is checked; an empty list has no
    // button 0 and is skipped.
    if (auto* b = f.Knoppen->button(std::max(0, f.ItemIndex()))) b->setFocus();
    // The form is at least as wide as the buttons with their margins.
    f.adjustSize();
    f.resize(std::max(f.width(), 3 * 8 + f.bbOk->sizeHint().width() + f.bbAnnuleren->sizeHint().width()), f.height());
    // Points at a local object, so it is valid only while showModal runs and is cleared straight
    // after.
    lopendeKeuze = &f;
    const int r = f.showModal();
    lopendeKeuze = nullptr;
    int gekozen = -1;
    // When cancelling isn't offered, closing the window in another way still counts as choosing
    // the checked item.
    if (r == vq::mr::Ok || ZonderAnnuleren) gekozen = f.ItemIndex();
    // The range check guards the list access and leaves Gekozen untouched when nothing was chosen.
    if (gekozen >= 0 && gekozen < Lijst.count()) Gekozen = Lijst[gekozen];
    else gekozen = -1;
    return gekozen;
}

int MaakKeuze(const rt::AnsiString& Toelichting, const rt::AnsiString& Titel, const rt::AnsiString& Keuzes,
              bool ZonderAnnuleren) {
    rt::StringList lijst;
    rt::AnsiString deel;
    for (char c : Keuzes) {
        if (c == '\r') {
            lijst.add(deel);
            deel.clear();
        } else if (c != '\n') {
            deel += c;
        }
    }
    // Unlike Regels, a trailing separator adds no empty item: "A\rB\r" gives two items, while
    // "A\r\rB" gives three with an empty one in the middle.
    if (!deel.empty()) lijst.add(deel);
    rt::AnsiString gekozen;
    return KiesUitLijst(Toelichting, Titel, lijst, ZonderAnnuleren, -1, gekozen);
}

void RegistreerKiesUitLijst() {
    ZetKiesUitLijstDialoog([](const rt::AnsiString& Toelichting, const rt::AnsiString& Titel,
                              const std::vector<rt::AnsiString>& Lijst, bool ZonderAnnuleren, int Voorkeuze) {
        rt::StringList l;
        for (const auto& s : Lijst) l.add(s);
        rt::AnsiString gekozen;
        // The chosen text is dropped here; the registered callback passes back only the index,
        // which the caller applies to its own vector.
        return KiesUitLijst(Toelichting, Titel, l, ZonderAnnuleren, Voorkeuze, gekozen);
    });
}
