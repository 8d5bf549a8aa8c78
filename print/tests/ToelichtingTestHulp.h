#pragma once
// The explanation printouts' tests: the input printouts' fixture (InvoerTestHulp.h) with parts 2, 3 and
// 14 registered, and recording fakes of the documents' blocks that write one marker line each, so that
// a golden shows where they print. The calculation state the fixtures fill directly is reset before and
// after every test.
#include <string>
#include <vector>

#include "calculation/Aanslagstappen.h"
#include "calculation/Namenkaart.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Toeslagen.h"
#include "print/Aandachtspunten.h"
#include "print/Documentblokken.h"
#include "print/Regelbouwers.h"
#include "print/tests/InvoerTestHulp.h"

namespace toelichtingtest {

using namespace invoertest;

inline void WisToelichtingToestand() {
    WisToeslagInvoer();
    KgbMaandbedragen = {};
    KgbKinderAantallen = {};
    Kortingstabel = {};
    RekenCodes = {};
    AowLeeftijd = {0, 0};
    Leeftijd = {0, 0, 0};
    SituatieNummer = 0;
    PartnerStatus = 0;
    EinddatumTeksten = {"31 december", "31 december"};
    PartnerAanwezig = 0;
    PartnerSoort = 0;
}

class ToelichtingTest : public InvoerTest {
protected:
    void SetUp() override {
        InvoerTest::SetUp();
        WisToelichtingToestand();
        RegistreerToelichtingAfdrukken();
        TDocumentblokHooks h;
        h.DrukBox3Bezittingen = [this](int s, int p, int o) {
            Aanroep("DrukBox3Bezittingen(" + std::to_string(s) + ", " + std::to_string(p) + ", " + std::to_string(o) +
                    ")");
        };
        h.DrukAanmerkelijkBelangBezit = [this](int p) {
            Aanroep("DrukAanmerkelijkBelangBezit(" + std::to_string(p) + ")");
        };
        h.DrukZorgtoeslagVergelijking = [this](int p, std::string_view k) {
            Aanroep("DrukZorgtoeslagVergelijking(" + std::to_string(p) + ", \"" + std::string(k) + "\")");
            EindeBlok();
        };
        h.DrukKgbVergelijking = [this](int p, std::string_view k) {
            Aanroep("DrukKgbVergelijking(" + std::to_string(p) + ", \"" + std::string(k) + "\")");
            EindeBlok();
        };
        RegistreerDocumentblokken(std::move(h));
    }
    void TearDown() override {
        RegistreerDocumentblokken({});
        WisToelichtingToestand();
        InvoerTest::TearDown();
    }

    // A document block was called: recorded, and a marker line printed in its place.
    void Aanroep(const std::string& Wat) {
        aanroepen.push_back(Wat);
        SchrijfRegel("[" + Wat + "]");
    }

    std::vector<std::string> aanroepen;
};

}  // namespace toelichtingtest
