#pragma once
// The debug window of the entry pages: one memo, created once and kept for the run.
#include <QPlainTextEdit>

#include "platform/qt/Form.h"

class TDebugDlg : public vq::Form {
public:
    explicit TDebugDlg(QWidget* Eigenaar = nullptr);
    QPlainTextEdit* Memo1;
};

// The window once it was shown, nullptr before.
TDebugDlg* DebugDlg();
// Clears the memo and shows the window at the screen's top left, 60 pixels high, leaving the focus with the
// current form.
void ToonDebugVenster();
