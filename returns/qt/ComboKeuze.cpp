/*
 * Lets the user pick one text from a drop-down list and keeps the layout fitted to the explanation
 * above it. The box is filled from Keuzes in the same order, so an index in the box is also an
 * index in Keuzes. Filling happens through ZetKeuze or else at the first showing, so the choices
 * must be in Keuzes by then.
 */
#include "returns/qt/ComboKeuze.h"

#include <QComboBox>
#include <QPushButton>

#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

TdlgComboKeuze::TdlgComboKeuze(QWidget* Parent) : vq::Form(Parent) {
    setObjectName("dlgComboKeuze");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    eeToelichting = vq::create<TNewLabel>(this, this);
    eeToelichting->setObjectName("eeToelichting");
    eeToelichting->SetLabelOpmaak(loInfo);
    eeToelichting->setWordWrap(true);
    eeToelichting->setGeometry(16, 8, 559, 18);
    LTitel = vq::create<TNewLabel>(this, this);
    LTitel->setObjectName("LTitel");
    LTitel->setGeometry(16, 84, 559, 18);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->setEditable(false);
    ComboBox1->setGeometry(16, 104, 559, 24);
    bbAnnuleren = new QPushButton(vq::qs("Annuleren"), this);
    bbAnnuleren->setObjectName("bbAnnuleren");
    bbAnnuleren->setGeometry(404, 144, 80, 25);
    bbOK = new QPushButton(vq::qs("OK"), this);
    bbOK->setObjectName("bbOK");
    bbOK->setGeometry(495, 144, 80, 25);
    // Qt lets an auto-default button take over Enter when it has the focus; switched off, the
    // default stays with OK.
    for (auto* B : {bbAnnuleren, bbOK}) B->setAutoDefault(false);
    setDefaultButton(bbOK);
    setCancelButton(bbAnnuleren);
    connect(bbOK, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    resize(591, 188);
    // Comes after the resize, because the centre is worked out from the dialog's own size.
    if (Parent) move(Parent->geometry().center() - rect().center());
}

void TdlgComboKeuze::SetTitel(const rt::AnsiString& Tekst) { LTitel->SetCaption(Tekst); }

// Works from the current height, so it can be called again: going from 18 to 54 moves everything
// down by 36, and going back to 18 moves it up by 36.
void TdlgComboKeuze::SetToelichting(const rt::AnsiString& Tekst) {
    const int Oud = eeToelichting->height();
    // Its lines are cut at carriage return and line feed.
    eeToelichting->setText(vq::qs(Tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // The width is fixed before the height is measured, so that the text wraps at 559 and grows
    // downwards.
    eeToelichting->setFixedWidth(559);
    eeToelichting->adjustSize();
    const int Verschil = eeToelichting->height() - Oud;
    // Everything below the explanation moves with it.
    for (QWidget* W : {static_cast<QWidget*>(LTitel), static_cast<QWidget*>(ComboBox1),
                       static_cast<QWidget*>(bbAnnuleren), static_cast<QWidget*>(bbOK)})
        W->move(W->x(), W->y() + Verschil);
    resize(width(), height() + Verschil);
}

void TdlgComboKeuze::VulLijst() {
    ComboBox1->clear();
    for (int I = 0; I < Keuzes.count(); ++I) ComboBox1->addItem(vq::qs(Keuzes[I]));
    // Qt selects the first item added to an empty box; this undoes that, so no choice is made for
    // the user.
    ComboBox1->setCurrentIndex(-1);
    LijstGevuld = true;
}

void TdlgComboKeuze::ZetKeuze(const rt::AnsiString& Tekst) {
    VulLijst();
    int Gevonden = -1;
    // The first match wins when two choices differ only in case.
    for (int I = 0; I < Keuzes.count() && Gevonden < 0; ++I)
        if (vq::qs(Keuzes[I]).compare(vq::qs(Tekst), Qt::CaseInsensitive) == 0) Gevonden = I;
    ComboBox1->setCurrentIndex(Gevonden);
}

void TdlgComboKeuze::GeefKeuze(rt::AnsiString& Tekst) const {
    const int I = GekozenIndex();
    if (I >= 0 && I < Keuzes.count()) Tekst = Keuzes[I];
}

int TdlgComboKeuze::GekozenIndex() const { return ComboBox1->currentIndex(); }

void TdlgComboKeuze::doShow() {
    // Filling again here would wipe the selection that ZetKeuze made.
    if (!LijstGevuld) VulLijst();
}
