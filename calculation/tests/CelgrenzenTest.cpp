// Figures at the limits of what the return can hold: every card column typed to the width of its cell, or kept by
// a file at the limit of 32 bits; every person item a file holds at that limit; every position typed on the
// next-year indication at it. The recalculation and the indication take each of them without a range error or an
// overflow (sums beyond what a cell holds are held at that bound, what the check before sending names), and a
// second recalculation finds what the first did.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <algorithm>
#include <array>

#include "calculation/VolgendJaarBerekening.h"
#include "foundation/Getallen.h"
#include "calculation/VolgendJaarPosities.h"
#include "calculation/tests/Proefaangiften.h"
#include "returndata/VolgendJaarData.h"

namespace {

using namespace proefaangiften;

constexpr Int32 Max32 = 2147483647;
constexpr Int32 Min32 = -2147483647 - 1;

// The largest amount typing lets into a column of this width, and the smallest (a minus takes a place).
Int32 GetyptMaximum(int Breedte) {
    long long M = 1;
    for (int i = 0; i < Breedte && i < 10; ++i) M *= 10;
    return static_cast<Int32>(std::min<long long>(M - 1, Max32));
}

// The card totals, to compare one recalculation with the next.
TTotaaltabel Totalen() { return Totaaltabel; }

TEST(Celgrenzen, EveryCardColumnAtItsCellsWidthOrAFilesLimitRecalculates) {
    int Gevallen = 0;
    for (int Slot = 1; Slot <= CodeTabelSlots; ++Slot) {
        NieuweLegeAangifte();  // builds the code table
        if (!CodeTabel[Slot] || CodeTabel[Slot]->DoosSoort == 0) continue;
        const TCode C = *CodeTabel[Slot];
        for (int Soort = 0; Soort < 4; ++Soort)
            for (const bool Partner : {true, false}) {
                SCOPED_TRACE(C.Code + " " + std::to_string(Soort) + (Partner ? " partners" : " alone"));
                NieuweAangifteMetPartner();
                if (!Partner) AlgemeneCode(11036) = "4";
                for (int i = 0; i < 3; ++i) {
                    TKaart& K = ProefKaart(C.Code.c_str(), i == 2 ? "E" : "A", {}, "Kaart");
                    K.VeldA = C.VeldASoort == 2 ? "0101-3112" : "";
                    for (int k = 1; k <= 18; ++k) {
                        const int Breedte = C.BedragLengte()[static_cast<std::size_t>(k)];
                        if (Breedte == 0 || C.KolomAlleenLezen()[static_cast<std::size_t>(k)]) continue;
                        const Int32 Getypt = GetyptMaximum(Breedte);
                        const Int32 Minst = C.AlleenPositief[static_cast<std::size_t>(k)] ? 0 : -(Getypt / 10);
                        K.Bedrag[static_cast<std::size_t>(k)] = Soort == 0 ? Getypt : Soort == 1 ? Minst
                                                                                 : Soort == 2 ? Max32
                                                                                              : Min32;
                    }
                }
                ++Gevallen;
                bool Gelukt = false;
                EXPECT_NO_THROW({ RekenAllesDoor(); Gelukt = true; });
                if (!Gelukt) continue;
                const TTotaaltabel Eerste = Totalen();
                ASSERT_NO_THROW(RekenAllesDoor());
                EXPECT_EQ(Totalen(), Eerste);
                // Item 1000 holds a mark of its own, no total.
                for (std::size_t k = 0; k < Eerste.size(); ++k)
                    for (std::size_t i = 1; i < Eerste[k].size(); ++i) {
                        ASSERT_LE(Eerste[k][i], CelGrens) << k << " " << i + 1000;
                        ASSERT_GE(Eerste[k][i], -CelGrens) << k << " " << i + 1000;
                    }
            }
    }
    EXPECT_GT(Gevallen, 200);
}

// The person items 6001..6800 are the person's figures the file holds (typed on its screens, or left by a partner
// who is gone): each at the limit of 32 bits, of either person, with a partner and without, recalculates.
TEST(Celgrenzen, EveryPersonItemAFileHoldsAtTheLimitRecalculates) {
    for (const bool Partner : {true, false})
        for (int p = 0; p <= 1; ++p)
            for (int Item = 6001; Item <= 6800; ++Item)
                for (const Int32 Waarde : {Max32, Min32}) {
                    NieuweAangifteMetPartner();
                    if (!Partner) AlgemeneCode(11036) = "4";
                    ProefKaart("0110.00", "A", {{3, 30000}, {2, 5000}}, "Werkgever");
                    PersoonsItem(p, Item) = Waarde;
                    ASSERT_NO_THROW(RekenAllesDoor()) << Item << " " << p << " " << Waarde << " " << Partner;
                }
}

// Every position typed on the next-year indication, of each person or joint, at the limit of 32 bits (a file holds
// it): the indication is worked out, and what was typed stays as a figure within bounds stays.
TEST(Celgrenzen, EveryIndicationPositionTypedAtTheLimitCalculatesAndIsKept) {
    FiscDatInitialisatie();
    InitFiscDat2021();
    int Gebleven = 0;
    for (const TIndPositie& Pos : IndPositieTabel()) {
        if (!Pos.Invoer) continue;
        const auto Bereken = [&Pos](Int32 Waarde) {
            WisIndicatieVolgendJaar();
            IndDatums[0] = "01011980";
            IndDatums[1] = "01011982";
            IndDatums[IndDatumGetrouwd] = "j";
            std::array<Int32*, 2> Plaats{};
            if (IsGezamenlijkePositie(Pos.Positie)) {
                const int i = TIndGezamenlijk::Index(Pos.Positie);
                Plaats = {&IndGezamenlijk.A[i], &IndGezamenlijk.B[i]};
            } else {
                Plaats = {&IndPersoon[0][Pos.Positie], &IndPersoon[1][Pos.Positie]};
            }
            *Plaats[0] = *Plaats[1] = Waarde;
            EXPECT_NO_THROW(BerekenIndicatieVolgendJaar());
            return std::array<bool, 2>{*Plaats[0] == Waarde, *Plaats[1] == Waarde};
        };
        // As far as the calculation keeps the bound of a cell typed at that place.
        for (const Int32 Waarde : {Max32, Min32}) {
            SCOPED_TRACE(std::to_string(Pos.Positie) + " " + std::to_string(Waarde));
            const std::array<bool, 2> Blijft = Bereken(BinnenCel(Waarde));
            Gebleven += Blijft[0];
            EXPECT_EQ(Bereken(Waarde), Blijft);
        }
    }
    EXPECT_GT(Gebleven, 20);
}

}  // namespace
