/*
 * Offers two radio choices and writes the index of the chosen one into a record supplied through
 * EersteKeerTonen. OK stores the choice and then ends the dialog, while Cancel leaves the record
 * as it was.
 */
#include "mainwindow/AfdrukSamenvoegen.h"

#include <QPushButton>

#include "framework/VitRBgrp.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

TfrmAfdrukSamenvoegen::TfrmAfdrukSamenvoegen(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("frmAfdrukSamenvoegen");
    setWindowTitle(vq::qs("Afdruk samenvoegen"));
    resize(260, 150);
    rgAangOfEcht = vq::create<TVitRadioGroup>(this, this);
    rgAangOfEcht->setObjectName("rgAangOfEcht");
    rgAangOfEcht->SetSoortgroep(sgGeen);
    rgAangOfEcht->SetArrangement(baVertical);
    rgAangOfEcht->setGeometry(16, 12, 228, 80);
    rgAangOfEcht->SetItems({"Aangever", "Partner"});
    // Preselects "Aangever", so OK has a choice to pass on even if the user touches nothing.
    rgAangOfEcht->SetItemIndexStil(0);
    const auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* B = vq::create<QPushButton>(this, this);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->setGeometry(X, 108, 80, 26);
        return B;
    };
    bbOK = Knop("bbOK", "OK", 72);
    bbOK->setDefault(true);
    bbAnnuleren = Knop("bbAnnuleren", "Annuleren", 164);
    connect(bbOK, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbOKClick(); }); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] {
        if (inModalRun()) setModalResult(vq::mr::Cancel);
        else close();
    });
}

void TfrmAfdrukSamenvoegen::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    // A null parameter does not clear the pointer: a record received earlier stays in use.
    if (auto* K = reinterpret_cast<TSamenvoegKeuze*>(Parameter)) keuze_ = K;
}

void TfrmAfdrukSamenvoegen::bbOKClick() {
    // Has to come before the modal result is set. Without a record the choice is dropped, and the
    // dialog still ends with Ok.
    if (keuze_) keuze_->rgAangOfEcht = rgAangOfEcht->ItemIndex();
    if (inModalRun()) setModalResult(vq::mr::Ok);
    else close();
}
