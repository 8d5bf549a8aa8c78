#include "foundation/ui/bbBezigMetMelding.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <memory>

#include "foundation/LogFile.h"
#include "platform/qt/Application.h"

namespace {
std::unique_ptr<TfrmBezigMet> venster;
}

TfrmBezigMet::TfrmBezigMet(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    auto* l = new QVBoxLayout(this);
    LMelding = new QLabel(this);
    LMelding->setObjectName("LMelding");
    LMelding->setFrameShape(QFrame::Panel);
    LMelding->setAlignment(Qt::AlignCenter);
    l->addWidget(LMelding);
    resize(224, 48);
}

void TfrmBezigMet::ZetMelding(const QString& Tekst) {
    const QFontMetrics fm(LMelding->font());
    const int groei = fm.horizontalAdvance(Tekst) - fm.horizontalAdvance(LMelding->text());
    LMelding->setText(Tekst);
    resize(std::max(1, width() + groei), height());
}

TfrmBezigMet* frmBezigMet() { return venster.get(); }

void ToonBezigMetVenster(const QString& Tekst) {
    vq::processMessages();
    if (!venster) venster = std::make_unique<TfrmBezigMet>();
    venster->ZetMelding(Tekst);
    vq::processMessages();
    if (!venster->isVisible() && !vq::modalOpen()) venster->show();
    vq::processMessages();
}

void SluitBezigMetVenster() {
    if (!venster) return;
    try {
        venster->close();
        vq::processMessages();
        venster.reset();
    } catch (const std::exception& e) {
        venster.reset();
        ErrorMessage(e.what(), mtError, mbOK, 0, false);
    }
}
