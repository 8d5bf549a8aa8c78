#pragma once
// Runs an action on a modal dialog once it is up and active: the dialog tests start a dialog through the
// main form's runner and act on it from a timer.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "framework/VitForms.h"
#include "platform/qt/Application.h"

namespace modaaltest {

// The test whose waits may act; a wait of a test that is over never acts in the next.
inline int Ronde = 0;

// Runs Actie on the next modal dialog of class T once it is open and active (a form that says when it is
// ready, as the preview does with Klaar(), once it is); a dialog Actie leaves open ends with Eind.
template <class T>
void Tijdens(std::function<void(T&)> Actie, int Eind = vq::mr::Cancel, int Pogingen = 1000, int R = -1) {
    if (R < 0) R = Ronde;
    QTimer::singleShot(5, [Actie = std::move(Actie), Eind, Pogingen, R]() mutable {
        if (R != Ronde) return;
        QPointer<T> D = dynamic_cast<T*>(QApplication::activeModalWidget());
        bool Klaar = D && D->inModalRun();
        if constexpr (requires(T& F) { F.Klaar(); })
            Klaar = Klaar && D->Klaar();
        if (!Klaar) {
            if (Pogingen > 0) Tijdens<T>(std::move(Actie), Eind, Pogingen - 1, R);
            else if (auto* F = dynamic_cast<vq::Form*>(QApplication::activeModalWidget()))
                F->setModalResult(vq::mr::Cancel);
            return;
        }
        D->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(D));
        QTest::qWait(20);
        vq::processMessages();
        if (D) Actie(*D);
        if (D && D->inModalRun() && D->modalResult() == 0) D->setModalResult(Eind);
    });
}

}  // namespace modaaltest
