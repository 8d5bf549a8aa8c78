#pragma once
// The fixture the return-form question tests share: amounts printed bare and zeros shown, the question
// flags, the form kinds, the calculation variant and the language cleared before and after each test.
// A suite clears what else it touches in WisEigen.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/tests/KorteRegels.h"
#include "print/Paginakop.h"
#include "print/tests/InvoerTestHulp.h"

class BiljetVraagFixture : public invoertest::InvoerTest {
protected:
    void SetUp() override {
        InvoerTest::SetUp();
        e->ValutaAfdruk = false;
        e->NulBlanco = false;
        WisVraagstand();
    }
    void TearDown() override {
        WisVraagstand();
        InvoerTest::TearDown();
    }
    virtual void WisEigen() {}

    // The periods as a return without variants has them: each period on its own columns.
    static void WisPeriodes() {
        for (auto& p : Periodetabel)
            for (int i = 0; i < 3; ++i) p[static_cast<size_t>(i)] = {0, 0, i * 4};
    }
    static std::vector<std::string> Kort(const std::function<void()>& Routine) {
        return KorteRegels(Routine, TRegelweergave::MetDubbel);
    }
    static std::vector<std::string> Engels(const std::function<void()>& Routine) {
        EngelsAan();
        auto r = Kort(Routine);
        EngelsUit();
        return r;
    }
    // The printed lines with every blank in place (KorteRegels.h).
    std::vector<std::string> Kolomregels(const std::function<void()>& Routine) {
        return KolomRegels(Routine, e->MargeTekst);
    }
    // The lines holding a word.
    static std::vector<std::string> Met(const std::vector<std::string>& R, std::string_view Woord) {
        std::vector<std::string> k;
        for (const std::string& r : R)
            if (r.find(Woord) != std::string::npos) k.push_back(r);
        return k;
    }

private:
    void WisVraagstand() {
        for (auto& v : Vraagvlaggen)
            for (auto& en : v) en.fill(false);
        IsMBiljet = IsCBiljet = IsBuitenlands = {false, false, false};
        BerekeningsVariant = {0, 0};
        TaalEngels = false;
        WisEigen();
    }
};
