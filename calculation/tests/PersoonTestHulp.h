#pragma once
// A clean state for the per-person steps: cleared person blocks, card totals, codes and texts, and a
// plain resident transfer of card totals (own row into variants 0 and 1) standing in for the unit
// that owns the transfer rule.
#include <array>

#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Overdracht.h"
#include "calculation/Persoonshulp.h"
#include "calculation/tests/RekenTestHulp.h"
#include "returndata/Persoonsgegevens.h"

class PersoonTest : public RekenTest {
protected:
    std::array<bool, 2> kwalificeert{true, true};

    void SetUp() override {
        RekenTest::SetUp();
        Persoonsblok = {};
        Totaaltabel = {};
        for (auto& p : Persoonscodes)
            for (auto& c : p) c.clear();
        for (auto& p : Persoonsgegevens)
            for (auto& t : p) t.clear();
        overdracht::THaken h;
        h.VerdeelKaarttotalen = [](int n, const std::vector<int>& totalen, int, bool) {
            WisItem(n);
            for (int p = 0; p < (PartnerAanwezig ? 2 : 1); ++p)
                for (int t : totalen)
                    for (int v = 0; v <= 1; ++v) T(v, p, n) += TotaalItem(p, t);
            for (int v = 0; v < 3; ++v) SomGroepen(v, n);
        };
        h.NeemPersoonsitemOver = [](int n, int a, int, bool) {
            WisItem(n);
            for (int p = 0; p < (PartnerAanwezig ? 2 : 1); ++p)
                for (int v = 0; v < 3; ++v) T(v, p, n) = PersoonsItem(p, a);
        };
        h.NeemPersoonsitemOverMetSom = h.NeemPersoonsitemOver;
        h.NeemAlgemeenItemOver = [](int n, int a) { T(0, 3, n) = PersoonsItem(0, a); };
        h.KopieerEntiteitenNaarVariant2 = [](int n) {
            for (int e = 0; e <= 2; ++e) T(2, e, n) = T(0, e, n);
        };
        h.ZetPeriodeMaanden = [] {};
        h.Kwalificeert = [this](int p) { return kwalificeert[static_cast<std::size_t>(p)]; };
        overdracht::RegistreerOverdracht(std::move(h));
    }
    void TearDown() override { overdracht::RegistreerOverdracht({}); }
};
