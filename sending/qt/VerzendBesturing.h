#pragma once
// The labels and buttons the dialogs of sending place by hand: created for their owner, named, captioned and
// placed in one step.
#include <QPushButton>

#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

inline TNewLabel* VerzendLabel(QObject* Eigenaar, QWidget* Ouder, const QString& Naam, const char* Tekst, int X,
                               int Y, TLabelOpmaak Opmaak = loNormaal) {
    TNewLabel* L = vq::create<TNewLabel>(Eigenaar, Ouder);
    L->setObjectName(Naam);
    L->SetCaption(Tekst);
    L->SetLabelOpmaak(Opmaak);
    L->adjustSize();
    L->move(X, Y);
    return L;
}

inline QPushButton* VerzendKnop(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Tekst, int X, int Y,
                                int Breedte) {
    QPushButton* K = vq::create<QPushButton>(Eigenaar, Ouder);
    K->setObjectName(QString::fromLatin1(Naam));
    K->setText(vq::qs(Tekst));
    K->setGeometry(X, Y, Breedte, 26);
    return K;
}
