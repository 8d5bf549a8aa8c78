// Every message the returns of the builders' register make passes the check the send step runs before it
// saves or places a send file (XbrlBerichtAfkeuring, as making the send files runs it): each return entered as
// its builder enters it and recalculated as its builder does, the message of the filer and, with a partner,
// the partner's, built as making the send files builds it, under the number format of a Dutch desktop. The
// register holds every kind of return the tests make: P, W, C and M forms, couples, qualifying foreign
// taxpayers and migrants, entrepreneurs.
#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "calculation/tests/Proefregister.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/tests/DutchNumbers.h"
#include "returndata/AangifteTabellen.h"
#include "sending/qt/tests/ProefaangifteOmgeving.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

using proefregister::TProefaangifte;

// The messages the build refuses, by return and person (0 filer, 1 partner), with the Dutch message of the
// refusal that making the send files shows; every other message of every return is built.
struct TWeigering {
    const char* Naam;
    int Persoon;
    const char* Melding;
};
constexpr TWeigering Weigeringen[] = {
    // More cards of a rubric than the message takes (the collector's error), as a user who enters them meets it:
    // the full card tables of the check before sending and of the full recalculation.
    {"VulVerzendcontroleAangifte", 0, "0111.00: Niet meer dan 99 specificaties toegestaan"},
    {"VulVerzendcontroleAangifte", 1, "0110.00: Niet meer dan 99 specificaties toegestaan"},
    {"VulVolleAangifte", 0, "0111.00: Niet meer dan 99 specificaties toegestaan"},
    {"VulVolleAangifte", 1, "0110.00: Niet meer dan 99 specificaties toegestaan"},
};

const TWeigering* Weigering(const std::string& Naam, int Persoon) {
    for (const TWeigering& W : Weigeringen)
        if (Naam == W.Naam && Persoon == W.Persoon) return &W;
    return nullptr;
}

class ProefaangifteBerichtTest : public TProefaangifteOmgeving, public ::testing::WithParamInterface<TProefaangifte> {};

TEST_P(ProefaangifteBerichtTest, EveryMessageMadePassesTheCheckBeforeSending) {
    // Under the number format of a Dutch desktop, as the office runs the program: the message writes its
    // decimals with a point whatever the locale.
    rt::testing::DutchNumbers Nederlands;
    ASSERT_TRUE(Nederlands.ok());
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    if (!Proef.Herberekend) RekenAllesDoor();
    for (int Persoon = 0; Persoon <= (PartnerAanwezig != 0 ? 1 : 0); ++Persoon) {
        SCOPED_TRACE(Persoon == 0 ? "filer" : "partner");
        TXbrl_Zel Bericht;
        std::vector<TXbrlMelding> Meldingen;
        bool Gebouwd = false;
        std::string Fout;
        try {
            Gebouwd = MaakXbrlAangifte(Bericht, static_cast<std::uint8_t>(Persoon), &Meldingen);
        } catch (const rt::Exception& E) {
            Fout = E.what();
        }
        std::string Gemeld = Fout;
        for (const TXbrlMelding& M : Meldingen) Gemeld += "[" + std::string(M.Tekst) + "]";
        if (const TWeigering* W = Weigering(Proef.Naam, Persoon)) {
            EXPECT_FALSE(Gebouwd) << Proef.Naam;
            const bool Genoemd = Fout == W->Melding || std::any_of(Meldingen.begin(), Meldingen.end(), [W](const TXbrlMelding& M) {
                                     return M.Level == 0 && M.Tekst == W->Melding;
                                 });
            EXPECT_TRUE(Genoemd) << Proef.Naam << ": " << Gemeld;
            continue;
        }
        ASSERT_TRUE(Gebouwd) << Proef.Naam << ": " << Gemeld;
        EXPECT_EQ(XbrlBerichtAfkeuring(Bericht.Tekst), "") << Proef.Naam;
    }
}

INSTANTIATE_TEST_SUITE_P(Proefaangiften, ProefaangifteBerichtTest,
                         ::testing::ValuesIn(proefregister::Proefaangiften()),
                         [](const ::testing::TestParamInfo<TProefaangifte>& Info) { return Info.param.Naam; });

// The refused returns are the fullest of the register: so that their messages are checked too, the user
// clears the cards past the 99th of each rubric and person (a card box cleans up an emptied card) and makes
// the send files again: both messages are built and pass the check.
class GeweigerdeAangifteTest : public TProefaangifteOmgeving, public ::testing::WithParamInterface<TProefaangifte> {};

std::vector<TProefaangifte> GeweigerdeAangiften() {
    std::vector<TProefaangifte> Geweigerd;
    for (const TProefaangifte& P : proefregister::Proefaangiften())
        if (Weigering(P.Naam, 0) || Weigering(P.Naam, 1)) Geweigerd.push_back(P);
    return Geweigerd;
}

TEST_P(GeweigerdeAangifteTest, CutTo99CardsARubricIsBuiltAndPassesTheCheck) {
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    std::map<std::pair<std::string, std::string>, int> Aantal;
    int Gewist = 0;
    for (Int32 n = 1; n < KaartVulteller; ++n) {
        TKaartPositie& Pos = KaartOp(n);
        if (Pos.Status != KaartInGebruik) continue;
        const auto Sleutel = std::make_pair(std::string(Pos.Kaart.KaartCode), std::string(Pos.Kaart.Persoonsletter));
        if (++Aantal[Sleutel] > 99) {
            Pos = TKaartPositie{};
            ++Gewist;
        }
    }
    ASSERT_GT(Gewist, 0) << Proef.Naam;
    RekenAllesDoor();
    for (int Persoon = 0; Persoon <= 1; ++Persoon) {
        SCOPED_TRACE(Persoon == 0 ? "filer" : "partner");
        TXbrl_Zel Bericht;
        std::vector<TXbrlMelding> Meldingen;
        std::string Gemeld;
        bool Gebouwd = false;
        try {
            Gebouwd = MaakXbrlAangifte(Bericht, static_cast<std::uint8_t>(Persoon), &Meldingen);
        } catch (const rt::Exception& E) {
            Gemeld = E.what();
        }
        for (const TXbrlMelding& M : Meldingen) Gemeld += "[" + std::string(M.Tekst) + "]";
        ASSERT_TRUE(Gebouwd) << Proef.Naam << ": " << Gemeld;
        EXPECT_EQ(XbrlBerichtAfkeuring(Bericht.Tekst), "") << Proef.Naam;
    }
}

INSTANTIATE_TEST_SUITE_P(Proefaangiften, GeweigerdeAangifteTest, ::testing::ValuesIn(GeweigerdeAangiften()),
                         [](const ::testing::TestParamInfo<TProefaangifte>& Info) { return Info.param.Naam; });

// Each refusal names a return of the register and a person the return has, so that the list cannot keep a
// refusal that no longer happens unnoticed (the message test fails on a refused message that is built).
TEST(ProefaangifteWeigeringen, NameReturnsOfTheRegister) {
    for (const TWeigering& W : Weigeringen) {
        const auto& Register = proefregister::Proefaangiften();
        EXPECT_TRUE(std::any_of(Register.begin(), Register.end(), [&W](const TProefaangifte& P) { return P.Naam == W.Naam; }))
            << W.Naam;
        EXPECT_TRUE(W.Persoon == 0 || W.Persoon == 1) << W.Naam;
    }
}

}  // namespace
