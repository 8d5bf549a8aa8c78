/*
 * Manages a single message window held in a file-level unique_ptr. ToonBezigMetVenster creates it
 * on first use and later only changes its text, and SluitBezigMetVenster destroys it. Pending
 * events are processed around these steps so that the window is painted while the caller's work
 * keeps the event loop waiting.
 */
#include "foundation/ui/bbBezigMetMelding.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <memory>

#include "foundation/LogFile.h"
#include "platform/qt/Application.h"

namespace {
std::unique_ptr<TfrmBezigMet> bezigVenster;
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
    // Measured before setText, while the label still has the old text: from 100 to 130 pixels, a
    // 254 wide window becomes 284.
    const int groei = fm.horizontalAdvance(Tekst) - fm.horizontalAdvance(LMelding->text());
    LMelding->setText(Tekst);
    resize(std::max(1, width() + groei), height());
}

TfrmBezigMet* frmBezigMet() { return bezigVenster.get(); }

void ToonBezigMetVenster(const QString& Tekst) {
    vq::processMessages();
    if (!bezigVenster) bezigVenster = std::make_unique<TfrmBezigMet>();
    bezigVenster->ZetMelding(Tekst);
    vq::processMessages();
    // Under an open modal dialog only the text changes; a later call can still show the window.
    if (!bezigVenster->isVisible() && !vq::modalOpen()) bezigVenster->show();
    vq::processMessages();
}

void SluitBezigMetVenster() {
    if (!bezigVenster) return;
    try {
        bezigVenster->close();
        vq::processMessages();
        bezigVenster.reset();
    } catch (const std::exception& e) {
        bezigVenster.reset();
        ErrorMessage(e.what(), mtError, mbOK, 0, false);
    }
}
