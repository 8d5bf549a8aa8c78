#include "foundation/ui/DebugFrm.h"

#include <QPointer>
#include <QVBoxLayout>

#include "platform/qt/Application.h"

namespace {
QPointer<TDebugDlg> debugVenster;
}

TDebugDlg::TDebugDlg(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowTitle(QStringLiteral("Debug"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    // The window's size is set by the routines, not by its contents.
    l->setSizeConstraint(QLayout::SetNoConstraint);
    l->setContentsMargins(0, 0, 0, 0);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName("Memo1");
    l->addWidget(Memo1);
}

TDebugDlg* DebugDlg() { return debugVenster.data(); }

void ToonDebugVenster() {
    vq::Form* form = vq::activeForm();
    if (!debugVenster) {
        // Owned by the current form (a tool window over it), or by nobody when there is none.
        debugVenster = new TDebugDlg(form);
        if (!form) debugVenster->setAttribute(Qt::WA_DeleteOnClose, false);
    }
    debugVenster->Memo1->clear();
    debugVenster->move(0, 0);
    debugVenster->resize(debugVenster->width(), 60);
    debugVenster->show();
    if (form) form->activateWindow();
}
