// Every message the returns of the builders' register make passes the check the send step runs before it
// saves or places a send file (XbrlBerichtAfkeuring, as making the send files runs it): each return entered as
// its builder enters it and recalculated as its builder does, the message of the filer and, with a partner,
// the partner's, built as making the send files builds it. The register holds every kind of return the
// tests make: P, W, C and M forms, couples, qualifying foreign taxpayers and migrants, entrepreneurs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "calculation/RekenAllesDoor.h"
#include "calculation/Rekenstaat.h"
#include "calculation/tests/Proefregister.h"
#include "platform/rt/Exceptions.h"
#include "sending/qt/tests/ProefaangifteOmgeving.h"
#include "xbrl/XbrlInstantieControle.h"
#include "xbrl/Xbrl_Zel.h"

namespace {

using proefregister::TProefaangifte;

class ProefaangifteBerichtTest : public TProefaangifteOmgeving, public ::testing::WithParamInterface<TProefaangifte> {};

TEST_P(ProefaangifteBerichtTest, EveryMessageMadePassesTheCheckBeforeSending) {
    const TProefaangifte& Proef = GetParam();
    Proef.Bouw(*this);
    if (!Proef.Herberekend) RekenAllesDoor();
    for (int Persoon = 0; Persoon <= (PartnerAanwezig != 0 ? 1 : 0); ++Persoon) {
        SCOPED_TRACE(Persoon == 0 ? "filer" : "partner");
        TXbrl_Zel Bericht;
        std::vector<TXbrlMelding> Meldingen;
        // A return the message cannot be built of is refused with its Dutch message before any check: a
        // citizen service number missing (the builder's messages), more cards of a rubric than the message
        // takes (the collector's error, which making the send files shows). What is built must pass. The
        // qualifying migrants and the M return of the return form are built.
        bool Gebouwd = false;
        std::string Fout;
        try {
            Gebouwd = MaakXbrlAangifte(Bericht, static_cast<std::uint8_t>(Persoon), &Meldingen);
        } catch (const rt::Exception& E) {
            Fout = E.what();
        }
        for (const char* Naam : {"BouwKwalificerendeEmigrantMetGift", "BouwKwalificerendEchtpaarBeideGeemigreerd",
                                 "VulMAangifte"}) {
            EXPECT_TRUE(Gebouwd || Proef.Naam != Naam) << Naam << " " << Fout;
        }
        if (Gebouwd) {
            EXPECT_EQ(XbrlBerichtAfkeuring(Bericht.Tekst), "") << Proef.Naam;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Proefaangiften, ProefaangifteBerichtTest,
                         ::testing::ValuesIn(proefregister::Proefaangiften()),
                         [](const ::testing::TestParamInfo<TProefaangifte>& Info) { return Info.param.Naam; });

}  // namespace
