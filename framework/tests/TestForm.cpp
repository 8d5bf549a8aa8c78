/*
 * Gives control tests a form to run on and turns the messages it gets into data they can check.
 * The first constructor step builds controls at once; the second is kept and runs at each
 * registration. Focus reports and label requests are logged in order of arrival, other messages go
 * to the base form.
 */
#include "framework/tests/TestForm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/Application.h"
#include "platform/rt/Exceptions.h"

TTestForm::TTestForm(Stap Maak, Stap KoppelStap) : Koppel(std::move(KoppelStap)) {
    resize(720, 560);
    Voor = vq::create<QLineEdit>(this, this);
    Voor->setObjectName("Voor");
    Voor->setGeometry(10, 10, 120, 22);
    Paneel = vq::create<QWidget>(this, this);
    Paneel->setObjectName("Paneel");
    Paneel->setGeometry(10, 40, 700, 460);
    Na = vq::create<QLineEdit>(this, this);
    Na->setObjectName("Na");
    Na->setGeometry(10, 520, 120, 22);
    if (Maak) Maak(*this);
}

int TTestForm::Aantal(std::uint32_t Nummer) const {
    int N = 0;
    for (const auto& B : Berichten) N += B.Nummer == Nummer;
    return N;
}

void TTestForm::RegistreerControls() {
    TVitBasisForm::RegistreerControls();
    if (Koppel) Koppel(*this);
}

void TTestForm::Bereken() {
    ++Berekeningen;
    if (BijBereken) BijBereken(*this);
    // Raised last, so the count and the effects of BijBereken stand even when the recalculation
    // fails.
    if (Overloop) throw rt::EIntOverflow();
}

bool TTestForm::wndProc(vq::Message& M) {
    switch (M.msg) {
        case vq::msg::InputControlFocused:
            // wParam is the address of a widget pointer, hence the double step; zero is logged as
            // no control.
            Berichten.push_back({M.msg, M.wParam ? *reinterpret_cast<QWidget**>(M.wParam) : nullptr, 0, valInt});
            return true;
        case vq::msg::BindCardLabel: {
            const auto* K = reinterpret_cast<const TLabelKoppeling*>(M.lParam);
            if (!K) return true;
            Berichten.push_back({M.msg, K->Label, K->ItemNr, K->Soort});
            auto It = LabelVariabelen.find(K->ItemNr);
            // The address stays good while the entry exists, as a std::map does not move its
            // entries; an unknown number answers 0.
            M.result = It == LabelVariabelen.end() ? 0 : reinterpret_cast<std::intptr_t>(&It->second);
            return true;
        }
        default: return TVitBasisForm::wndProc(M);
    }
}

void ToonActief(TVitBasisForm& Form) {
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    vq::processMessages();
}
