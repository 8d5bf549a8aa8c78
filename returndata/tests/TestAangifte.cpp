/*
 * Fills, clears and photographs the global tables of a return, so that tests can save one, empty
 * the memory, read it back and compare. BeginLeeg comes first, as it allocates the card table and
 * takes away hooks that an earlier test registered; VulAangifte and VulVolgendJaar then write
 * patterned values, and Neem copies the tables into one value that compares with ==. NotitieStub
 * passes note records through the stream helpers, while Loop walks the raw bytes without the
 * reader.
 */
#include "TestAangifte.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include <gtest/gtest.h>

#include "returndata/RecordHulp.h"

namespace testaangifte {

namespace {
// A text that shows accents and the euro sign (Windows-1252 0x80).
AnsiString Tekst(int persoon, int i) {
    // The text is first padded to at least 40 bytes, then cut to a length from 10 to 40 that
    // depends on the index: Tekst(0, 0) keeps 10, Tekst(0, 1) keeps 17. Forty is what a text field
    // holds after a read, so these texts come back whole.
    AnsiString t = "\xC9\xE9n \x80 " + std::to_string(persoon) + "-" + std::to_string(i) + " caf\xE9 ";
    while (t.size() < 40) t += static_cast<char>('a' + (i + t.size()) % 26);
    return t.substr(0, 10 + (i * 7 + persoon) % 31);
}
// A spread of test values in [-1000001, 1000001]; worked in 64 bits, as b reaches 36000.
Int32 Waarde(int a, int b, int c = 0) {
    // Arguments must not be negative, or the remainder could fall below the range. Waarde(0, 0) is
    // -1000001 and Waarde(1, 0) is 7919 more, -992082.
    return static_cast<Int32>((std::int64_t{a} * 7919 + std::int64_t{b} * 104729 + std::int64_t{c} * 13) % 2000003 -
                              1000001);
}
}  // namespace

void BeginLeeg() {
    RegistreerRekenHooks(nullptr);
    RegistreerNotitieHooks(nullptr);
    RegistreerOndernemingenHooks(nullptr);
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
    NieuweAangifte();
    OudeJaartabel = {};
    Verzendverslag = {};
    WisMiddelingsjaren();
    WisVolgendJaarBlokken();
    // Last year's table may not exist yet; if it does, it is zeroed in place and not freed, so the
    // pointer stays valid between tests.
    if (VorigeWaardetabel) VorigeWaardetabel->w.fill(0);
}

void VulAangifte(int aantalKaarten) {
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < PersoonsgegevensVelden; ++i) Persoonsgegevens[p][i] = Tekst(p, i);
        for (int i = 0; i < 125; ++i) Persoonscodes[p][i] = AnsiString(1, static_cast<char>('a' + (i + p) % 26));
        for (int i = 0; i < 800; ++i) Persoonsblok[p][i] = Waarde(p, i);
    }
    PersoonsItem(0, 6215) = -1;
    for (int i = 0; i < 50; ++i) AlgemeneCodes[i] = i % 5 == 0 ? AnsiString() : AnsiString(1, static_cast<char>('a' + i % 26));
    // Overwrites the 'w' that the loop gave index 48, since 'j' here makes a read of last year's
    // return copy the filer's address to the partner.
    AlgemeneCode(11049) = "n";
    PartnerAanwezig = 2;
    RekenHooks().MaakAangifteWaarden();
    for (int i = 0; i < WaardetabelLengte; ++i) Waardetabel->w[i] = Waarde(1, i);
    for (int k = 0; k < 8; ++k)
        for (int i = 0; i < 801; ++i) Totaaltabel[k][i] = Waarde(2, k, i);
    for (int a = 0; a < 3; ++a)
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 70; ++i) KorteWaardetabel[a][c][i] = Waarde(3 + a, c, i);
    Rekenwaarde = 77;
    Rekenwaarden = {-1, 0, 123456};
    for (int p = 0; p < 2; ++p)
        for (int j = 0; j < 8; ++j)
            for (int e = 0; e < 21; ++e) Inhaalruimtetabel[p][j][e] = Waarde(4, p * 8 + j, e);
    int t = 10;
    for (TJaartabel* tabel : {&NietGerZATabel, &VerliesRecABTabel, &Verliestabel, &InkomensverliesTabel}) {
        // Gives the four tables the seeds 11 to 14, so that two tables swapped in the file show up
        // as a difference.
        ++t;
        for (int p = 0; p < 2; ++p)
            for (int r = 0; r < 10; ++r)
                for (int e = 0; e < 6; ++e) (*tabel)[p][r][e] = Waarde(t, p * 10 + r, e);
    }
    for (std::size_t i = 0; i < Studiekostentabel.size(); ++i) Studiekostentabel[i] = static_cast<uint8_t>(i * 31 + 7);
    for (std::size_t i = 0; i < Studiekostenblok2.size(); ++i) Studiekostenblok2[i] = static_cast<uint8_t>(i * 17 + 3);
    // Real values that survive packing: whole hundredths and ten-thousandths, negatives included.
    for (int p = 0; p < 2; ++p) {
        // Only the first 10 of the 16 entries are set, from -6.25 to 5.00 for the filer and one
        // higher for the partner; -6.25 is packed as -625.
        for (int k = 0; k < 10; ++k) PercentageReeks[p][k] = (k - 5) * 1.25L + p;
        Tariefpercentages[p] = {-0.0125L, 37.35L};
        AndereTariefpercentages[p] = {49.5L, -1.5L};
    }
    for (int k = 0; k < 5; ++k) Vijfregels[k] = TVijfregel{k * 11 - 20, -1.5L + k, AnsiString(1, static_cast<char>('v' + k))};

    const char* rubrieken[] = {"0110.00", "0120.00", "0801.00", "1110.00", "1150.00", "3010.00", "4020.00", "0935.00"};
    // Cards count from 1. The default of one less than the capacity fills positions 1 to 1599 and
    // leaves 1600 free for KaartVulteller to point at.
    for (int n = 1; n <= aantalKaarten; ++n) {
        TKaart k;
        k.KaartCode = rubrieken[n % 8];
        k.Persoonsletter = n % 2 ? "A" : "E";
        for (int i = 0; i <= 18; ++i) k.Bedrag[i] = Waarde(n, i);
        k.Codeteken = n % 3 ? "j" : "";
        // A card 0801.00 carries one long text of 73 characters and leaves TekstB empty; the other
        // headings get two texts of at most 40.
        if (k.KaartCode == "0801.00") {
            k.Omschrijving = AnsiString(70, 'L') + "\x80 \xE9";
        } else {
            k.Omschrijving = Tekst(0, n);
            k.TekstB = Tekst(1, n);
        }
        k.VeldA = "01012020";
        k.VeldC = "0101-3112";
        // The literal is split because a hex escape takes every hex digit that follows: written as
        // one, the e would become part of the character's number.
        k.Straat = "Stra\xDF" "e " + std::to_string(n);
        k.Plaats = "Den Haag";
        k.PostcodeFout = n % 4 ? "" : "*";
        k.AdresOnvolledig = n % 5 ? "" : "*";
        k.Huisnummer = std::to_string(n);
        k.Toevoeging = "bis";
        k.Postcode = "2511 AA";
        k.Land = "NLD";
        KaartOp(n).Kaart = k;
        KaartOp(n).Status = KaartInGebruik;
    }
    KaartVulteller = aantalKaarten + 1;

    // Every slot of both persons, the last one included.
    auto vulLijst = [](auto& lijst, int zaad) {
        for (int p = 0; p < 2; ++p)
            for (std::size_t i = 0; i < lijst[p].size(); ++i) {
                auto& slot = lijst[p][i];
                for (std::size_t b = 0; b < slot.Bytes.size(); ++b)
                    slot.Bytes[b] = static_cast<uint8_t>(b * 13 + i * 7 + p * 3 + zaad);
                // Set after the pattern, which runs over the whole slot and would otherwise
                // overwrite the person and the filled mark.
                slot.ZetPersoon(p);
                slot.ZetGevuld(true);
            }
    };
    vulLijst(Percelenlijst, 1);
    vulLijst(Leningenlijst, 2);
    vulLijst(ABlijst, 3);
    Verzendverslag = {"/verslagen/Jan \x80.RTF", "/verslagen/Marie.RTF"};
}

void VulVolgendJaar() {
    // Element 0 is left alone, and element 29 gets a pattern value here that the next loop
    // replaces for 2015 to 2021.
    for (int j = MiddelingEersteJaar; j <= MiddelingLaatsteJaar; ++j)
        for (int p = 0; p < 2; ++p)
            for (int e = 1; e < 30; ++e) MiddelingsElement(j, p, e) = Waarde(j, p, e);
    for (int p = 0; p < 2; ++p) {
        MiddelingsElement(2016, p, 29) = 1;
        MiddelingsElement(2017, p, 29) = 2;
        MiddelingsElement(2018, p, 29) = 3;
        MiddelingsJaarkeuze[p][1] = "j";
        MiddelingsElement(2015, p, 29) = 0;
        MiddelingsElement(2019, p, 29) = 0;
        MiddelingsElement(2020, p, 29) = 0;
        MiddelingsElement(2021, p, 29) = 0;
    }
    for (int p = 0; p < 2; ++p)
        for (int i = 0; i < 200; ++i) IndPersoon[p][i] = Waarde(9, p, i);
    for (int i = 0; i < 16; ++i) {
        IndGezamenlijk.A[i] = i;
        IndGezamenlijk.B[i] = -i;
        IndGezamenlijk.T[i] = 1000 + i;
        IndGezamenlijk.Pct[i] = 100 - i;
    }
    IndDatums = {"01021970", "31121975", "15062015", "j", "", "\x80 reserve"};
    IndCodes = {{{"j", "1", "j", "", "", "", ""}, {"", "2", "", "j", "", "", ""}}};
    IndNotities = {{{"Notitie \xE9\xE9n", "", "\x80 40"}, {"", "partner", AnsiString(40, 'x')}}};
}

Momentopname Neem() {
    Momentopname m;
    m.persoonsgegevens = Persoonsgegevens;
    m.persoonscodes = Persoonscodes;
    m.algemeneCodes = AlgemeneCodes;
    // A table that is not allocated gives an empty vector, which differs from a table of zeros.
    if (Waardetabel) m.waardetabel.assign(Waardetabel->w.begin(), Waardetabel->w.end());
    if (VorigeWaardetabel) m.vorigeWaardetabel.assign(VorigeWaardetabel->w.begin(), VorigeWaardetabel->w.end());
    m.korteWaardetabel = KorteWaardetabel;
    m.totaaltabel = Totaaltabel;
    m.persoonsblok = Persoonsblok;
    m.partnerAanwezig = PartnerAanwezig;
    m.rekenwaarde = Rekenwaarde;
    m.rekenwaarden = Rekenwaarden;
    m.inhaalruimte = Inhaalruimtetabel;
    m.nietGerZA = NietGerZATabel;
    m.verliesRecAB = VerliesRecABTabel;
    m.verlies = Verliestabel;
    m.inkomensverlies = InkomensverliesTabel;
    m.oudeJaar = OudeJaartabel;
    m.vervallen = VervallenTabel;
    m.studiekosten = Studiekostentabel;
    m.studiekosten2 = Studiekostenblok2;
    m.percelen = Percelenlijst;
    m.leningen = Leningenlijst;
    m.ab = ABlijst;
    m.percentageReeks = PercentageReeks;
    m.tarief = Tariefpercentages;
    m.andereTarief = AndereTariefpercentages;
    m.vijfregels = Vijfregels;
    m.kaartVulteller = KaartVulteller;
    m.kaarten = Kaartenbak;
    m.verzendverslag = Verzendverslag;
    m.middelingsjaren = Middelingsjaren;
    m.jaarkeuze = MiddelingsJaarkeuze;
    m.indPersoon = IndPersoon;
    m.indGezamenlijk = IndGezamenlijk;
    m.indDatums = IndDatums;
    m.indCodes = IndCodes;
    m.indNotities = IndNotities;
    return m;
}

void NotitieStub::SchrijfNotitieteksten(TVitIOStream& s) {
    for (const AnsiString& t : teksten) recordhulp::SchrijfTekst(s, t);
}
void NotitieStub::LeesNotitieteksten(TVitIOStream& s) {
    // The loop ends at the first record with another tag, so another run of texts right behind the
    // notes would be taken in as well.
    gelezenTeksten.clear();
    while (s.HuidigeTag() == 1) gelezenTeksten.push_back(recordhulp::LeesTekst(s));
}
void NotitieStub::SchrijfNotities(TVitIOStream& s) {
    for (const auto& n : paginanotities)
        recordhulp::SchrijfBlok(s, 112, 776, [&](uint8_t* p) { std::memcpy(p, n.data(), 776); });
}
void NotitieStub::LeesNotities(TVitIOStream& s) {
    gelezenNotities.clear();
    std::array<uint8_t, 776> n;
    while (recordhulp::LeesBlok(s, 112, 776, [&](const uint8_t* p) { std::memcpy(n.data(), p, 776); }))
        gelezenNotities.push_back(n);
}

std::vector<Record> Loop(const std::vector<uint8_t>& data) {
    std::vector<Record> r;
    std::size_t pos = 0;
    while (pos + 8 <= data.size()) {
        int32_t tag, grootte;
        std::memcpy(&tag, &data[pos], 4);
        std::memcpy(&grootte, &data[pos + 4], 4);
        pos += 8;
        r.push_back({tag, grootte});
        // The record is already in the list here, so a broken one shows its own tag and size,
        // followed by the marker -1, -1; nothing after it can be located.
        if (grootte < 0 || pos + static_cast<std::size_t>(grootte) > data.size()) {
            r.push_back({-1, -1});
            return r;
        }
        pos += static_cast<std::size_t>(grootte);
    }
    // A record {3, 4} followed by three loose bytes gives {3, 4} and then the marker.
    if (pos != data.size()) r.push_back({-1, -1});
    return r;
}

}  // namespace testaangifte

namespace {
// Messages are logged in the data folder: a temporary one for the tests.
class TijdelijkeDatamap : public ::testing::Environment {
public:
    void SetUp() override {
        map_ = std::filesystem::temp_directory_path() / ("returndata-tests-" + std::to_string(::getpid()));
        std::filesystem::create_directories(map_);
        ::setenv("VIT_DIR_LOCAL_APPDATA", map_.c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("VIT_DIR_LOCAL_APPDATA");
        std::error_code ec;
        std::filesystem::remove_all(map_, ec);
    }

private:
    std::filesystem::path map_;
};
// Registered while globals are initialised, so before the tests start; googletest takes ownership
// and deletes the object itself.
[[maybe_unused]] ::testing::Environment* const datamap = ::testing::AddGlobalTestEnvironment(new TijdelijkeDatamap);
}  // namespace
