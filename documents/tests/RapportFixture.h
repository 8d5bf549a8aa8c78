#pragma once
// The report's sections printed alone: amounts without the currency sign and zeros printed, the
// documents' printouts registered, and the report kind back at none after each test.
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "documents/Documentafdrukken.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/KorteRegels.h"
#include "print/state/AfdrukStatus.h"

class RapportFixture : public aangiftefixtures::AangifteFixture {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        e->ValutaAfdruk = false;
        e->NulBlanco = false;
        RegistreerDocumentAfdrukken();
    }
    void TearDown() override {
        Rapportsoort = 0;
        AangifteFixture::TearDown();
    }
    // The routine printed under a report kind, shortened as KorteRegels does.
    static std::vector<std::string> Als(int Soort, const std::function<void()>& Routine,
                                        const TOpvangOpties& Opties = {}) {
        return KorteRegels(
            [&] {
                Rapportsoort = Soort;
                Routine();
            },
            Opties);
    }
    // Results of variant v and entity e, item by item in the order given.
    static void Zet(int v, int e, std::initializer_list<std::pair<int, Int32>> Items) {
        for (const auto& [n, w] : Items) T(v, e, n) = w;
    }
};
