/*
 * A message dialog that can record the user's wish not to see it again. The caller fills Melding,
 * IniSectie and IniSleutel before showing it, because doShow builds the label from Melding and
 * closeQuery uses the section and key to store the choice. Both also keep the file-level pointer
 * that frmNietMeerTonen returns.
 */
#include "foundation/ui/bbDontShowAgain.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "foundation/KorvalinIni.h"
#include "platform/qt/Tekst.h"

using vq::ansi;
using vq::qs;

namespace {
TfrmNietMeerTonen* actief = nullptr;
}  // namespace

TfrmNietMeerTonen::TfrmNietMeerTonen(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowTitle(QStringLiteral("Melding"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    VitEtiket1 = new QLabel(this);
    VitEtiket1->setObjectName("VitEtiket1");
    cbxMeldingWeergeven = new QCheckBox(QStringLiteral("Deze melding niet meer weergeven"), this);
    cbxMeldingWeergeven->setObjectName("cbxMeldingWeergeven");
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setObjectName("btnOK");
    btnAnnuleren = new QPushButton(QStringLiteral("Annuleren"), this);
    btnAnnuleren->setObjectName("btnAnnuleren");
    l->addWidget(VitEtiket1);
    l->addWidget(cbxMeldingWeergeven);
    auto* rij = new QHBoxLayout;
    rij->addStretch();
    for (auto* b : {btnOK, btnAnnuleren}) {
        // With auto-default off, Enter stays with the button given to setDefaultButton instead of
        // following the focus.
        b->setAutoDefault(false);
        rij->addWidget(b);
    }
    l->addLayout(rij);
    setDefaultButton(btnOK);
    setCancelButton(btnAnnuleren);
    connect(btnOK, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(btnAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
}

void TfrmNietMeerTonen::doShow() {
    actief = this;
    // The old height is taken before the text changes, so the form grows by the difference only: a
    // label going from 16 to 48 pixels adds 32.
    const int oud = VitEtiket1->sizeHint().height();
    QStringList regels;
    for (int i = 0; i < Melding.count(); ++i) regels << qs(Melding[i]);
    VitEtiket1->setText(regels.join('\n'));
    resize(width(), height() + VitEtiket1->sizeHint().height() - oud);
}

bool TfrmNietMeerTonen::closeQuery() {
    actief = nullptr;
    // Without both a section and a key there is nowhere to store the choice, so the box has no
    // effect.
    if (!IniSectie.empty() && !IniSleutel.empty() && cbxMeldingWeergeven->isChecked()) {
        KorvalinIniRef ini = GeefKorvalinINI();
        if (ini) ini->writeInteger(IniSectie, IniSleutel, 1);
    }
    return true;
}

TfrmNietMeerTonen* frmNietMeerTonen() { return actief; }
