#pragma once
// The fixture of the product's main form: the framework's test environment (fresh settings and folders,
// a fake clock, scripted message boxes), the guard in a folder of the test's own, the lower layers'
// services registered, and the product's main form built on demand.
#include "framework/tests/TestHoofdForm.h"
#include "mainwindow/ZelHoofdForm.h"

struct ZelHoofdFormTest : HoofdFormTest {
    FormPtr<TZelHoofdForm> Zel;
    int Gestopt = 0;  // halts of the guard

    void SetUp() override;
    void TearDown() override;

    // Builds (and shows) the product's main form.
    TZelHoofdForm& StartZel();
    void StopZel() { Zel.reset(); }
    // This year's returns folder after a start: <root>/<Map> made the "Dir_DitJaar" setting.
    void ZetDitJaar(const std::string& Map);
};
