/*
 * Opens a card box's cards in a separate list dialog and brings the calling screen up to date
 * afterwards. The calling box travels as an integer start parameter; on first show the form turns
 * it back into a pointer, looks up the screen around it and couples its own box to the caller's
 * table and counter. Bind messages arriving at the dialog are answered by that screen. Once the
 * runner returns, the screen is rebuilt if it still exists and is not closing.
 */
#include "framework/DoosDlg.h"

#include <QPushButton>
#include <QScrollArea>

#include "framework/LabelKoppeling.h"
#include "framework/VitEtiket.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

// Empty until a runner is set; ToonDoosDialoog then falls back to Modaal.
TDoosDialoogLoper& loper() {
    static TDoosDialoogLoper L;
    return L;
}

void Modaal(FormPtr<TfrmDoos> Dialoog) { vq::runModal(std::move(Dialoog)); }

bool BeantwoordtKoppeling(QWidget* W) {
    auto* Doel = dynamic_cast<vq::MessageTarget*>(W);
    if (!Doel) return false;
    // A probe without a record: a form that binds labels takes the message and answers nothing.
    vq::Message M{vq::msg::BindCardLabel, 0, 0, 0};
    return Doel->wndProc(M);
}

}  // namespace

QWidget* ZoekDoosScherm(QWidget* Control) {
    // The search starts at the parent, so the control itself is never the answer, and a null
    // control gives null. Card dialogs are skipped because they merely forward the bind message:
    // their own wndProc would pass the probe.
    for (QWidget* W = Control ? Control->parentWidget() : nullptr; W; W = W->parentWidget())
        if (dynamic_cast<TVitForm*>(W) && !dynamic_cast<TfrmDoos*>(W) && BeantwoordtKoppeling(W)) return W;
    return nullptr;
}

TDoosDialoogLoper ZetDoosDialoogLoper(TDoosDialoogLoper Loper) { return std::exchange(loper(), std::move(Loper)); }

void ToonDoosDialoog(TDoos& Doos) {
    // A QPointer, as the screen may be destroyed while the dialog runs; it then reads null and the
    // rebuild below is skipped.
    QPointer<QWidget> Scherm = ZoekDoosScherm(&Doos);
    {
        FormPtr<TfrmDoos> Dialoog = CreeerForm<TfrmDoos>();
        Dialoog->StartParameter = reinterpret_cast<std::intptr_t>(&Doos);
        // Centred on the window of the screen that opened it.
        if (QWidget* Venster = Scherm ? Scherm->window() : Doos.window())
            Dialoog->move(Venster->geometry().center() - QPoint(Dialoog->width() / 2, Dialoog->height() / 2));
        // Called through a copy, so a runner that installs another one while running does not
        // destroy itself.
        const TDoosDialoogLoper Loper = loper() ? loper() : TDoosDialoogLoper(Modaal);
        Loper(std::move(Dialoog));
    }
    // While the dialog ran, its controls held the binding list; those entries are of no use now. The
    // screen binds its own again before it shows any value.
    if (auto* F = dynamic_cast<TVitBasisForm*>(Scherm.data()); F && !F->Sluitend) F->HerbouwMetFocus(false);
}

TfrmDoos::TfrmDoos(QWidget* Parent) : TVitBasisForm(Parent) {
    setWindowTitle(vq::qs("Specificatie"));
    // The three parts below fill the height exactly: 60 + 432 + 70 = 562.
    resize(784, 562);
    TopPaneel = vq::create<QWidget>(this, this);
    TopPaneel->setGeometry(0, 0, 784, 60);
    LTitel = vq::create<TNewLabel>(this, TopPaneel);
    LTitel->setObjectName(QStringLiteral("LTitel"));
    LTitel->move(8, 6);
    LTitel->SetLabelOpmaak(loKleineKop);
    Ltoelichting = vq::create<TNewLabel>(this, TopPaneel);
    Ltoelichting->setObjectName(QStringLiteral("Ltoelichting"));
    Ltoelichting->move(8, 34);
    Ltoelichting->SetLabelOpmaak(loKlein);
    ScrollBox = vq::create<QScrollArea>(this, this);
    ScrollBox->setGeometry(0, 60, 784, 432);
    ScrollBox->setFrameShape(QFrame::NoFrame);
    ScrollBox->setWidgetResizable(false);
    Doos1 = vq::create<TDoos>(this, ScrollBox);
    Doos1->setObjectName(QStringLiteral("Doos1"));
    Doos1->SetMaxRijCount(20);
    ScrollBox->setWidget(Doos1);
    OnderPaneel = vq::create<QWidget>(this, this);
    OnderPaneel->setGeometry(0, 492, 784, 70);
    eeInfoTekst = vq::create<TVitEtiket>(this, OnderPaneel);
    eeInfoTekst->setObjectName(QStringLiteral("eeInfoTekst"));
    eeInfoTekst->move(8, 6);
    eeInfoTekst->SetLabelOpmaak(loInfo);
    LConversieWaarschuwing = vq::create<TNewLabel>(this, OnderPaneel);
    LConversieWaarschuwing->setObjectName(QStringLiteral("LConversieWaarschuwing"));
    LConversieWaarschuwing->SetCaption("<< controleer geconverteerde gegevens  >> ");
    LConversieWaarschuwing->SetLabelOpmaak(loAlarm);
    LConversieWaarschuwing->move(8, 44);
    LConversieWaarschuwing->hide();
    bbOk = vq::create<QPushButton>(this, OnderPaneel);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setText(QStringLiteral("OK"));
    bbOk->setGeometry(690, 36, 80, 26);
    QObject::connect(bbOk, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(vq::mr::Ok); }); });
}

void TfrmDoos::EersteKeerTonen(std::intptr_t Parameter) {
    TVitBasisForm::EersteKeerTonen(Parameter);
    // Must mirror the cast in ToonDoosDialoog. Until this is set, RegistreerControls and Bereken
    // add nothing to the base behaviour.
    doos_ = reinterpret_cast<TDoos*>(Parameter);
    if (!doos_) return;
    // Found before the labels are coupled and Herbouw runs, since wndProc needs it to pass bind
    // messages on.
    scherm_ = ZoekDoosScherm(doos_);
    Doos1->LijstModus = true;
    if (doos_->Tabel() && doos_->Vulteller())
        Doos1->KoppelGegevensDlg(*doos_->Tabel(), *doos_->Vulteller(), doos_->CodeZoeker());
    Doos1->KoppelLabels(LTitel, nullptr, eeInfoTekst, Ltoelichting);
    Herbouw();
}

void TfrmDoos::RegistreerControls() {
    TVitBasisForm::RegistreerControls();
    if (!doos_) return;
    // Code and person are read from the calling box at each registration, not kept here.
    Doos1->ZetCode(doos_->Present_Code, doos_->Persoonsletter());
    LConversieWaarschuwing->setVisible(Doos1->Conversie());
}

void TfrmDoos::Bereken() {
    if (doos_ && doos_->PerKaart()) Doos1->CalcDoosLokaal(doos_->PerKaart());
}

void TfrmDoos::ToonToestand() { TVitBasisForm::ToonToestand(); }

bool TfrmDoos::wndProc(vq::Message& M) {
    if (M.msg == vq::msg::BindCardLabel) {
        // Without a screen, or after it is gone, the base form handles the message.
        if (!scherm_) return TVitBasisForm::wndProc(M);
        M.result = vq::sendMessage(scherm_, M.msg, M.wParam, M.lParam);
        return true;
    }
    return TVitBasisForm::wndProc(M);
}

bool TfrmDoos::Sluit(int Resultaat) {
    if (!VerlaatVeld()) return false;
    // Setting the modal result ends a modal run; a runner that shows the form otherwise needs a
    // real close.
    if (inModalRun()) setModalResult(Resultaat);
    else close();
    return true;
}

void TfrmDoos::keyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::Escape) {
        // Cleared first, so the key counts as used even when the field refuses and the dialog
        // stays open.
        K.key = 0;
        Sluit(vq::mr::Cancel);
        return;
    }
    TVitBasisForm::keyDown(K);
}
