#pragma once
// Small builders of the print dialogs whose controls are placed in code: a named speed button and a
// named caption at a position.
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace dialoogbouw {

inline TVitSpeedButton* Knop(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const char* Caption, int X, int Y,
                             int Breedte, const char* Hint = nullptr) {
    auto* K = vq::create<TVitSpeedButton>(Eigenaar, Ouder);
    K->setObjectName(QString::fromLatin1(Naam));
    K->setText(vq::qs(Caption));
    if (Hint) K->setToolTip(vq::qs(Hint));
    K->setGeometry(X, Y, Breedte, 24);
    return K;
}

inline TNewLabel* Label(QObject* Eigenaar, QWidget* Ouder, const char* Naam, const rt::AnsiString& Caption, int X,
                        int Y) {
    auto* L = vq::create<TNewLabel>(Eigenaar, Ouder);
    L->setObjectName(QString::fromLatin1(Naam));
    L->SetCaption(Caption);
    L->adjustSize();
    L->move(X, Y);
    return L;
}

}  // namespace dialoogbouw
