/*
 * Writes and reads the next-year file: five indication blocks, the note texts, one block for each
 * averaging year and then the notes. Records are recognised by tag and expected in that order, so
 * Schrijf and Lees have to change together. The data itself lives in shared tables and behind the
 * hooks, not in the stream object. The two functions at the end make a stream and hand it to the
 * general file routines.
 */
#include "returndata/ZelVjStream.h"

#include <exception>

#include "foundation/LogFile.h"
#include "platform/rt/Bytes.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Middeling.h"
#include "returndata/RecordHulp.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelStream.h"

namespace b = rt::bytes;

// Lees looks at it only when VorigeEditie is set, so it has no effect on this year's file.
bool NotitiesOvernemen = false;

namespace {

constexpr int32_t TagIndPersoon = 1047;
constexpr int32_t TagIndGezamenlijk = 1012;
constexpr int32_t TagIndDatums = 1013;
constexpr int32_t TagIndCodes = 1014;
constexpr int32_t TagIndNotities = 1015;
constexpr int32_t TagMiddelingsjaar = 1017;

// Fills 240 bytes at p: two rows of 30 four-byte integers. Person 1 starts at byte 120, so that
// person's element 29 lies at 120 + 4 * 29 = 236.
void CodeerJaar(int jaar, uint8_t* p) {
    for (int q = 0; q < 2; ++q)
        for (int e = 0; e < 30; ++e) {
            // Element 0 of both persons carries the year.
            const Int32 w = e == 0 ? jaar : MiddelingsElement(jaar, q, e);
            b::putI32(p + q * 120 + 4 * e, w);
        }
}

}  // namespace

void TZelVjStream::Schrijf() {
    using namespace recordhulp;
    Clear();
    SchrijfBlok(*this, TagIndPersoon, IndPersoonGrootte, SchrijfIndPersoon);
    SchrijfBlok(*this, TagIndGezamenlijk, IndGezamenlijkGrootte, SchrijfIndGezamenlijk);
    SchrijfBlok(*this, TagIndDatums, IndDatumsGrootte, SchrijfIndDatums);
    SchrijfBlok(*this, TagIndCodes, IndCodesGrootte, SchrijfIndCodes);
    SchrijfBlok(*this, TagIndNotities, IndNotitiesGrootte, SchrijfIndNotities);
    NotitieHooks().SchrijfNotitieteksten(*this);
    // A record is written for every year in the range, also one without figures.
    for (int jaar = MiddelingEersteJaar; jaar <= MiddelingLaatsteJaar; ++jaar)
        SchrijfBlok(*this, TagMiddelingsjaar, MiddelingsjaarGrootte, [jaar](uint8_t* p) { CodeerJaar(jaar, p); });
    NotitieHooks().SchrijfNotities(*this);
}

void TZelVjStream::WisNaLeesfout() {
    WisGelezenVolgendJaar();
}

void TZelVjStream::Lees() {
    using namespace recordhulp;
    StartLezen(*this);
    LeesBlok(*this, TagIndPersoon, IndPersoonGrootte, LeesIndPersoon);
    LeesBlok(*this, TagIndGezamenlijk, IndGezamenlijkGrootte, LeesIndGezamenlijk);
    LeesBlok(*this, TagIndDatums, IndDatumsGrootte, LeesIndDatums);
    LeesBlok(*this, TagIndCodes, IndCodesGrootte, LeesIndCodes);
    LeesBlok(*this, TagIndNotities, IndNotitiesGrootte, LeesIndNotities);
    if (IndDatums[IndDatumGetrouwd] == "s") IndDatums[IndDatumGetrouwd].clear();

    TNotitieHooks& notities = NotitieHooks();
    notities.LeesNotitieteksten(*this);
    if (VorigeEditie) {
        if (NotitiesOvernemen) {
            // The earlier state is put back, not simply false, and also when the conversion
            // throws, so that a failed read does not leave the program in conversion state.
            const bool was = notities.BezigMetConversie();
            notities.ZetBezigMetConversie(true);
            try {
                notities.ConverteerNotities();
                notities.VoorzieVanNotities(false);
            } catch (...) {
                notities.ZetBezigMetConversie(was);
                throw;
            }
            notities.ZetBezigMetConversie(was);
        } else {
            notities.WisPaginaNotities();
        }
    }

    // Cleared first because the loop below only ever sets "j": a choice from an earlier file would
    // otherwise survive.
    for (auto& p : MiddelingsJaarkeuze)
        for (auto& c : p) c.clear();
    std::array<std::array<Int32, 30>, 2> jaar{};
    while (LeesBlok(*this, TagMiddelingsjaar, MiddelingsjaarGrootte, [&](const uint8_t* p) {
        for (int q = 0; q < 2; ++q)
            for (int e = 0; e < 30; ++e) jaar[q][e] = b::getI32(p + q * 120 + 4 * e);
    })) {
        // The year in the record decides its place, not the order in the file. A year outside the
        // range is read and dropped, which keeps the index below within the table.
        const Int32 j = jaar[0][0];
        if (j < MiddelingEersteJaar || j > MiddelingLaatsteJaar) continue;
        Middelingsjaren[j - MiddelingEersteJaar] = jaar;
        // Element 29 is the person's choice for that year; a value other than 1 leaves the choice
        // empty.
        for (int q = 0; q < 2; ++q)
            if (jaar[q][29] == 1) MiddelingsJaarkeuze[q][j - MiddelingEersteJaar] = "j";
    }

    notities.LeesNotities(*this);
    if (VorigeEditie && !NotitiesOvernemen) notities.LeegWaarschuwingen();
    ControleerEinde(*this);
}

void WisGelezenVolgendJaar() {
    WisMiddelingsjaren();
    RekenHooks().WisIndicatieVolgendJaar();
}

bool SchrijfMiddelingsbestand(const AnsiString& bestand, AnsiString* fout) {
    TZelVjStream stream;
    return SchrijfBestand(stream, bestand, fout);
}

bool LeesMiddelingsbestand(const AnsiString& bestand, bool vorigeEditie) {
    TZelVjStream stream;
    // Has to be set before the read, since Lees branches on it.
    stream.VorigeEditie = vorigeEditie;
    // The averaging file is found under any case of its extension, as before the return's exact rule.
    return LeesBestand(stream, bestand, true);
}
