#pragma once
// The Aangifte screen on the product's main form with the full code table and the return's data made, for
// the tests of the fixed pages: open the screen at a page, go to another page, find a control of the page.
#include <gtest/gtest.h>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "foundation/VitUtils.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Application.h"
#include "returndata/CodeTabel.h"

struct AangifteSchermTest : ZelHoofdFormTest {
    TSubFrmDoos* S = nullptr;

    void SetUp() override {
        ZelHoofdFormTest::SetUp();
        ZetDebugMeldingSink([](std::string_view) {});
        RegistreerHerberekening();
        ZorgVoorCodeTabel();
    }
    void TearDown() override {
        SectieStappen() = StandaardSectieStappen();
        ZetDebugMeldingSink({});
        ZelHoofdFormTest::TearDown();
        PartnerAanwezig = 0;
        PartnerSoort = 0;
        PersoonsgegevensCompleet = false;
        HuidigeLening = {1, 1};
        HuidigAB = {1, 1};
        HuidigPerceel = {1, 1};
        IsBuitenlands = {};
        IsMBiljet = {};
        IsCBiljet = {};
        AowLeeftijd = {};
        // A change made by a test leaves the return modified: the next main form would ask to save it.
        Gewijzigd = false;
        // A test that ends on a refused field leaves the refusal behind.
        WaardeGeaccepteerd = true;
        // What the pages' tests typed or set stays out of the next test's calculation.
        Persoonsblok = {};
        Persoonscodes = {};
        NietGerZATabel = {};
        Inhaalruimtetabel = {};
        Percelenlijst = {};
        // The walks over every page type into every field of the return, the persons' texts and general codes
        // among them: the next test starts from an empty return, whichever test it is.
        if (Waardetabel) WisAangifteGegevens();
        Gewijzigd = false;
    }

    // The main form with the screen shown at the page of that code; a fresh return's data.
    TSubFrmDoos& Open(const char* Code = "0100.00") {
        if (!Zel) {
            StartZel();
            Zel->show();
            vq::processMessages();
        }
        if (!Waardetabel) InitAangifteGegevens();
        for (TKaartPositie& K : Kaartenbak) K = TKaartPositie{};
        KaartVulteller = 1;
        PersoonsgegevensCompleet = true;
        EXPECT_TRUE(Zel->ActiveerSubForm(SchermAangifte, "", 0));
        S = dynamic_cast<TSubFrmDoos*>(Zel->ZoekSubForm(SchermAangifte));
        EXPECT_NE(S, nullptr);
        Ga(Code);
        return *S;
    }
    void Ga(const char* Code) {
        const Int32 Pagina = S->Paginas.indexOf(Code);
        ASSERT_GE(Pagina, 0) << Code;
        if (S->VerlaatPagOk()) S->GaNaarPagina(Pagina);
        vq::processMessages();
    }
    // A control of the shown screen by name; on a page of its own when the page code is given.
    template <class T>
    T* Kind(const char* Naam, const char* Pagina = nullptr) const {
        QWidget* Ouder = Pagina ? S->RubriekPagina(Pagina) : S;
        T* W = Ouder ? Ouder->findChild<T*>(Naam) : nullptr;
        EXPECT_NE(W, nullptr) << Naam;
        return W;
    }
};
