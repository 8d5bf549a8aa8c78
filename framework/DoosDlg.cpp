#include "framework/DoosDlg.h"

#include <QPushButton>
#include <QScrollArea>

#include "framework/LabelKoppeling.h"
#include "framework/VitEtiket.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

TVitSubForm* ZoekDoosScherm(QWidget* Control) {
    for (QWidget* W = Control ? Control->parentWidget() : nullptr; W; W = W->parentWidget())
        if (auto* Scherm = dynamic_cast<TVitSubForm*>(W)) return Scherm;
    return nullptr;
}

void ToonDoosDialoog(TDoos& Doos) {
    // The form that holds the box, whose bindings the dialog's take over while it runs.
    QPointer<TVitBasisForm> Houder = dynamic_cast<TVitBasisForm*>(vq::parentForm(&Doos));
    const TDlgKlasse Klasse = [&Doos](QWidget* Eigenaar) -> TVitDlgForm* {
        FormPtr<TfrmDoos> Dialoog = CreeerForm<TfrmDoos>(Eigenaar);
        // Centred on the main window (the window of the form that holds the box).
        if (QWidget* Venster = VitHoofdform ? static_cast<QWidget*>(VitHoofdform) : Doos.window())
            Dialoog->move(Venster->geometry().center() - QPoint(Dialoog->width() / 2, Dialoog->height() / 2));
        return Dialoog.release();
    };
    TVitDlgForm* Dialoog = nullptr;
    const auto Data = reinterpret_cast<std::intptr_t>(&Doos);
    if (VitHoofdform) VitHoofdform->DoeModaleDialoog(Dialoog, Klasse, Data);
    else DraaiModaleDialoog(Houder ? static_cast<QWidget*>(Houder.data()) : Doos.window(), Dialoog, Klasse, Data);
    // The end of the runner's dialog has bound the active screen again; any other form binds its own now.
    if (Houder && !Houder->Sluitend && HuidigForm != Houder.data() &&
        !(VitHoofdform && HuidigForm == static_cast<TVitForm*>(VitHoofdform)))
        Houder->HerbouwMetFocus(false);
}

TfrmDoos::TfrmDoos(QWidget* Parent) : TVitDlgForm(Parent) {
    setWindowTitle(vq::qs("Specificatie"));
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
    TVitDlgForm::EersteKeerTonen(Parameter);
    doos_ = reinterpret_cast<TDoos*>(Parameter);
    if (!doos_) return;
    scherm_ = ZoekDoosScherm(doos_);
    Doos1->LijstModus = true;
    if (doos_->Tabel() && doos_->Vulteller())
        Doos1->KoppelGegevensDlg(*doos_->Tabel(), *doos_->Vulteller(), doos_->CodeZoeker());
    Doos1->KoppelLabels(LTitel, nullptr, eeInfoTekst, Ltoelichting);
    // The activation that follows the show builds the dialog (TVitDlgForm).
}

void TfrmDoos::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    if (!doos_) return;
    Doos1->ZetCode(doos_->Present_Code, doos_->Persoonsletter());
    LConversieWaarschuwing->setVisible(Doos1->Conversie());
}

void TfrmDoos::Bereken() {
    if (doos_ && doos_->PerKaart()) Doos1->CalcDoosLokaal(doos_->PerKaart());
}

void TfrmDoos::ToonToestand() { TVitDlgForm::ToonToestand(); }

bool TfrmDoos::wndProc(vq::Message& M) {
    if (M.msg == vq::msg::BindCardLabel) {
        // Without its entry screen the request is not answered: the totals stay unbound.
        M.result = scherm_ ? vq::sendMessage(scherm_, M.msg, M.wParam, M.lParam) : 0;
        return true;
    }
    return TVitDlgForm::wndProc(M);
}

bool TfrmDoos::Sluit(int Resultaat) {
    if (!InvoerAkkoord()) return false;
    if (inModalRun()) setModalResult(Resultaat);
    else close();
    return true;
}
