#pragma once
// The send dialogs' tests on the framework's test main form: a dialog run modally with a step inside it, and
// a radio item or button clicked with its events handled.
#include <QPushButton>
#include <QTest>
#include <functional>

#include "framework/VitRBgrp.h"
#include "framework/tests/TestHoofdForm.h"
#include "platform/qt/Application.h"
#include "print/qt/tests/ModaalHulp.h"

template <class TDialoog>
struct VerzendDialoogTest : HoofdFormTest {
    int Toon(std::function<void(TDialoog&)> Actie) {
        modaaltest::Tijdens<TDialoog>(std::move(Actie));
        TVitDlgForm* D = nullptr;
        return Hoofdform->DoeModaleDialoog(D, DlgKlasse<TDialoog>());
    }
    static void Kies(TVitRadioGroup& G, int Item) {
        G.Knop(Item)->click();
        vq::processMessages();
    }
    static void Klik(QPushButton* K) {
        K->click();
        vq::processMessages();
    }
};
