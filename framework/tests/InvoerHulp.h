#pragma once
// Helpers of the entry-control tests: the grid tests' fixture (program-wide state reset, message boxes and
// beeps recorded, keys typed into whatever has the focus) with the combo boxes' shared type-ahead reset.
#include <QApplication>
#include <QTest>

#include "framework/VitCombo.h"
#include "framework/tests/GridHulp.h"

struct InvoerTest : GridTest {
    void SetUp() override {
        GridTest::SetUp();
        ComboZoektekst().clear();
    }
    void TearDown() override {
        ZetComboKlok({});
        ComboZoektekst().clear();
        GridTest::TearDown();
    }
    static QWidget* Focus() { return QApplication::focusWidget(); }
};

// A key pressed and released on one widget, then the pending messages.
inline void ToetsOp(QWidget* W, Qt::Key K, Qt::KeyboardModifiers M = Qt::NoModifier) {
    QTest::keyClick(W, K, M);
    vq::processMessages();
}
