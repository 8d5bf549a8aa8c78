#include "mainwindow/dialogen/DlgWaarschuwingen.h"

#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "foundation/Meldingen.h"
#include "framework/VitCheckList.h"
#include "framework/VitImages.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {
constexpr int OnderHoogte = 44;  // the button panel
}

TdlgWaarschuwingen::TdlgWaarschuwingen(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgWaarschuwingen");
    setWindowTitle(vq::qs("Waarschuwingen"));
    resize(520, 360);
    VitCheckList1 = vq::create<TVitCheckList>(this, this);
    VitCheckList1->setObjectName("VitCheckList1");
    VitCheckList1->SetVerticalSpacing(6);
    VitCheckList1->setGeometry(0, 0, width(), height() - OnderHoogte);
    VitCheckList1->OnHyperLinkCall = [this](Int32 Index, const AnsiString& Hyperlink) {
        VitCheckList1HyperLinkCall(Index, Hyperlink);
    };
    pOnder = vq::create<QWidget>(this, this);
    pOnder->setObjectName("pOnder");
    pOnder->setGeometry(0, height() - OnderHoogte, width(), OnderHoogte);
    const auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* B = vq::create<QPushButton>(this, pOnder);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->setGeometry(X, 10, 84, 26);
        return B;
    };
    sbPrint = Knop("sbPrint", "Afdrukken", 8);
    bbDoorgaan = Knop("bbDoorgaan", "Doorgaan", 244);
    bbAnnuleren = Knop("bbAnnuleren", "Annuleren", 334);
    bbSluiten = Knop("bbSluiten", "&Sluiten", 424);
    connect(bbDoorgaan, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(vq::mr::Ok); }); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(vq::mr::Cancel); }); });
    connect(bbSluiten, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(vq::mr::Cancel); }); });
    connect(sbPrint, &QPushButton::clicked, this, [this] { vq::guarded([this] { sbPrintClick(); }); });
}

void TdlgWaarschuwingen::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    lijst_ = reinterpret_cast<const TWarningList*>(Parameter);
    MaakVitImages();
    VitCheckList1->Images = &dmVitImages->imlWaarschuwingen;
    VitCheckList1->Leegmaken();
    const bool Informeert = lijst_ && lijst_->Modus == 1;
    bbDoorgaan->setVisible(!Informeert);
    bbAnnuleren->setVisible(!Informeert);
    bbSluiten->setVisible(Informeert);
    // "Doorgaan" follows the list's own permission, which a blocking warning took away.
    bbDoorgaan->setEnabled(lijst_ && lijst_->MagDoorgaan);
    setDefaultButton(Informeert ? bbSluiten : bbDoorgaan);
    setCancelButton(Informeert ? bbSluiten : bbAnnuleren);
    if (!lijst_) return;

    const Int32 Huidig = VitHoofdform ? VitHoofdform->HuidigeToc : -1;
    // Every warning with the picture of its kind, also one of the page shown now and one that leads to no page of
    // the contents (the office data, a rubric of another screen's keys): the picture is all that tells a warning
    // that blocks sending from one that informs.
    const auto Voeg = [this](const TWaarschuwing& W) {
        const auto Soort = static_cast<std::uint16_t>(W.Soort);
        if (W.PaginaIndex >= 0) VitCheckList1->VoegItemToe(W.Melding, W.PaginaIndex, Soort, W.Vlag, W.Extra);
        else VitCheckList1->VoegLinkToe(W.Melding, W.Rubriek, Soort, W.Vlag, W.Extra);
    };
    // The page shown now first: the user reads what concerns it before the rest.
    for (int I = 0; I < lijst_->Count(); ++I) {
        const TWaarschuwing& W = lijst_->GetWaarschuwing(I);
        if (Huidig >= 0 && W.PaginaIndex == Huidig) Voeg(W);
    }
    for (int I = 0; I < lijst_->Count(); ++I) {
        const TWaarschuwing& W = lijst_->GetWaarschuwing(I);
        if (Huidig < 0 || W.PaginaIndex != Huidig) Voeg(W);
    }
}

void TdlgWaarschuwingen::doShow() {
    TVitDlgForm::doShow();
    PasHoogteAan();
}

void TdlgWaarschuwingen::resizeEvent(QResizeEvent* E) {
    TVitDlgForm::resizeEvent(E);
    PlaatsDelen(height());
    PasHoogteAan();
}

void TdlgWaarschuwingen::PlaatsDelen(int Hoogte) {
    VitCheckList1->setGeometry(0, 0, width(), std::max(0, Hoogte - OnderHoogte));
    pOnder->setGeometry(0, Hoogte - OnderHoogte, width(), OnderHoogte);
}

void TdlgWaarschuwingen::PasHoogteAan() {
    if (aanpassen_) return;
    aanpassen_ = true;
    const QRect Werk = vq::monitorWorkArea(this);
    const int Rand = 2 * VitCheckList1->frameWidth();
    const int Gewenst = std::min(std::max(VitCheckList1->TotaleHoogte() + Rand + OnderHoogte, MinimumHoogte),
                                 Werk.height());
    if (height() != Gewenst) resize(width(), Gewenst);
    // The window system may tell of the new height later, or not at all: the parts follow it now.
    PlaatsDelen(Gewenst);
    move(x(), Werk.top() + (Werk.height() - Gewenst) / 2);
    aanpassen_ = false;
}

void TdlgWaarschuwingen::VitCheckList1HyperLinkCall(Int32 Index, const AnsiString& Hyperlink) {
    if (TVitHoofdForm* H = VitHoofdform) {
        if (Index < 0) H->ToonTocRecOpNaam(Hyperlink);
        else H->ToonTocNr(Index);
    }
    Sluit(vq::mr::Cancel);
}

void TdlgWaarschuwingen::sbPrintClick() {
    rt::StringList Regels;
    VitCheckList1->AlsTekst(Regels);
    if (Regels.count() > 0) PrintStrings(Regels);
}

void TdlgWaarschuwingen::Sluit(int Resultaat) {
    if (inModalRun()) setModalResult(Resultaat);
    else close();
}
