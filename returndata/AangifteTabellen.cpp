#include "returndata/AangifteTabellen.h"

#include <algorithm>
#include <limits>

#include "platform/rt/Exceptions.h"
#include "returndata/AangifteHooks.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatV.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

std::unique_ptr<TWaardetabel> Waardetabel;
std::unique_ptr<TWaardetabel> VorigeWaardetabel;
TKorteWaardetabel KorteWaardetabel{};
TTotaaltabel Totaaltabel{};
TPersoonsblok Persoonsblok{};
std::array<std::array<AnsiString, 125>, 2> Persoonscodes;
std::array<AnsiString, 50> AlgemeneCodes;
Int32 PartnerAanwezig = 0;
Int32 Rekenwaarde = 0;
std::array<Int32, 3> Rekenwaarden{};
TInhaalruimtetabel Inhaalruimtetabel{};
TJaartabel NietGerZATabel{};
TJaartabel VerliesRecABTabel{};
TJaartabel Verliestabel{};
TJaartabel InkomensverliesTabel{};
TJaartabel OudeJaartabel{};
std::array<uint8_t, 1800> VervallenTabel{};
std::array<uint8_t, 1380> Studiekostentabel{};
std::array<uint8_t, 520> Studiekostenblok2{};
std::array<std::array<TPerceel, PercelenPerPersoon>, 2> Percelenlijst{};
std::array<std::array<TLening, LeningenPerPersoon>, 2> Leningenlijst{};
std::array<std::array<TABAandeel, ABPerPersoon>, 2> ABlijst{};
TPerceel Perceelbuffer{};
TLening Leningbuffer{};
TABAandeel ABbuffer{};
std::array<Int32, 2> HuidigPerceel{};
std::array<Int32, 2> HuidigeLening{};
std::array<Int32, 2> HuidigAB{};
std::array<std::array<Int32, 9>, 2> Jaarlabels{};
std::array<std::array<long double, 16>, 2> PercentageReeks{};
std::array<std::array<long double, 2>, 2> Tariefpercentages{};
std::array<std::array<long double, 2>, 2> AndereTariefpercentages{};
std::array<TVijfregel, 5> Vijfregels{};
uint8_t PartnerSoort = 0;
uint8_t Aanslagvlag = 0;
uint8_t Persoonsvlag1 = 0;
uint8_t Persoonsvlag2 = 0;
uint8_t Uitstelvlag1 = 0;
uint8_t Uitstelvlag2 = 0;
Int32 Herrekenteller1 = 0;
Int32 Herrekenteller2 = 0;
Int32 Herrekenstand = 0;
uint8_t Afdrukvlag = 0;
Int32 CodeAantal = 0;

Int32 KaartAantal = 0;
Int32 KaartVulteller = 0;
std::vector<TKaartPositie> Kaartenbak;

namespace {

using persoonsrecords::AlsBytes;
// The first rows of a person's year table: the years the swap moves (the last row is this year's, which the
// recalculation writes again).
std::span<std::byte> EersteRijen(TJaartabel& tabel, int p) {
    return AlsBytes(tabel[static_cast<std::size_t>(p)]).first(9 * sizeof(tabel[0][0]));
}
template <std::size_t N>
std::span<std::byte> Helft(std::array<uint8_t, N>& blok, int p) {
    return AlsBytes(blok).subspan(static_cast<std::size_t>(p) * N / 2, N / 2);
}

}  // namespace

// What the swap does with each table. The value table's persons are entities 0 and 1 of the variants the swap
// takes (the others the recalculation makes); the person block, the codes and the texts leave in place what the
// couple has once; the slot lists and the cards say whose they are.
PERSOONSRECORD(PersoonEigenRegel, Waardetabel);
PERSOONSRECORD(PersoonEigenRegel, VorigeWaardetabel);
// The rest column of each person's world income.
PERSOONSDELEN(KorteWaardetabel, "KorteWaardetabel", AlsBytes(KorteWaardetabel[0][1]), AlsBytes(KorteWaardetabel[1][1]));
// The card totals of each person's columns: A and E, B and F, C and G.
PERSOONSDELEN(TotaaltabelJaar, "Totaaltabel", AlsBytes(Totaaltabel[0]), AlsBytes(Totaaltabel[1]));
PERSOONSDELEN(TotaaltabelBuitenland, "Totaaltabel", AlsBytes(Totaaltabel[2]), AlsBytes(Totaaltabel[3]));
PERSOONSDELEN(TotaaltabelNederland, "Totaaltabel", AlsBytes(Totaaltabel[4]), AlsBytes(Totaaltabel[5]));
PERSOONSRECORD(PersoonEigenRegel, Persoonsblok);
PERSOONSRECORD(PersoonEigenRegel, Persoonscodes);
PERSOONSRECORD(Paar, AlgemeneCodes);
PERSOONSRECORD(Paar, PartnerAanwezig);
PERSOONSRECORD(Paar, Rekenwaarde);
PERSOONSDELEN(Rekenwaarden, "Rekenwaarden", AlsBytes(Rekenwaarden[0]), AlsBytes(Rekenwaarden[1]));
PERSOONSRECORD(Persoon, Inhaalruimtetabel);
PERSOONSDELEN(NietGerZATabel, "NietGerZATabel", EersteRijen(NietGerZATabel, 0), EersteRijen(NietGerZATabel, 1));
PERSOONSRECORD(Persoon, VerliesRecABTabel);
PERSOONSRECORD(Persoon, Verliestabel);
PERSOONSDELEN(InkomensverliesTabel, "InkomensverliesTabel", EersteRijen(InkomensverliesTabel, 0),
              EersteRijen(InkomensverliesTabel, 1));
PERSOONSRECORD(Persoon, OudeJaartabel);
PERSOONSRECORD(Paar, VervallenTabel);  // an older file's block that nothing reads
PERSOONSDELEN(Studiekostentabel, "Studiekostentabel", Helft(Studiekostentabel, 0), Helft(Studiekostentabel, 1));
PERSOONSDELEN(Studiekostenblok2, "Studiekostenblok2", Helft(Studiekostenblok2, 0), Helft(Studiekostenblok2, 1));
PERSOONSRECORD(PersoonEigenRegel, Percelenlijst);
PERSOONSRECORD(PersoonEigenRegel, Leningenlijst);
PERSOONSRECORD(PersoonEigenRegel, ABlijst);
// The screens' buffers of the slot shown.
PERSOONSRECORD(Paar, Perceelbuffer);
PERSOONSRECORD(Paar, Leningbuffer);
PERSOONSRECORD(Paar, ABbuffer);
PERSOONSRECORD(Persoon, HuidigPerceel);
PERSOONSRECORD(Persoon, HuidigeLening);
PERSOONSRECORD(Persoon, HuidigAB);
PERSOONSRECORD(Paar, Jaarlabels);  // the years of the two loss grids, not of a person
PERSOONSRECORD(Persoon, PercentageReeks);
// Each person's residence-country factors: of the allowances (element 0) and of the Wlz (element 1).
PERSOONSRECORD(Persoon, Tariefpercentages);
PERSOONSRECORD(Persoon, AndereTariefpercentages);
PERSOONSRECORD(Paar, Vijfregels);  // the children of the child-care allowance, in the filer's items
PERSOONSRECORD(Paar, PartnerSoort);
PERSOONSRECORD(Paar, Aanslagvlag);
PERSOONSRECORD(Paar, Persoonsvlag1);  // nothing reads them
PERSOONSRECORD(Paar, Persoonsvlag2);
// Each person's link with the deferment register, beside the link flag in the person's item 6008.
PERSOONSDELEN(Uitstelvlag, "Uitstelvlag1/Uitstelvlag2", AlsBytes(Uitstelvlag1), AlsBytes(Uitstelvlag2));
PERSOONSRECORD(Paar, Herrekenteller1);
PERSOONSRECORD(Paar, Herrekenteller2);
PERSOONSRECORD(Paar, Herrekenstand);
PERSOONSRECORD(Paar, Afdrukvlag);
PERSOONSRECORD(Paar, CodeAantal);
PERSOONSRECORD(Paar, KaartAantal);
PERSOONSRECORD(Paar, KaartVulteller);
PERSOONSRECORD(PersoonEigenRegel, Kaartenbak);

AnsiString& PersoonsCode(int persoon, int item) {
    return Persoonscodes[rt::checked::index(persoon, 0, 1)][rt::checked::index(item, 12001, 12125) - 12001];
}

AnsiString& AlgemeneCode(int item) { return AlgemeneCodes[rt::checked::index(item, 11001, 11050) - 11001]; }

namespace {
// The highest card handed out since the table was last emptied: no card above it holds anything.
Int32 HoogsteKaart = 0;
}  // namespace

TKaartPositie& KaartOp(Int32 n) {
    const Int32 i = rt::checked::index(n, 1, KaartAantal);
    if (i > HoogsteKaart) HoogsteKaart = i;
    return Kaartenbak[i - 1];
}

void MaakKaartenbak() {
    Kaartenbak.assign(KaartenbakCapaciteit, TKaartPositie{});
    KaartAantal = KaartenbakCapaciteit;
    KaartVulteller = 1;
    HoogsteKaart = 0;
}

void VrijKaartenbak() {
    Kaartenbak.clear();
    Kaartenbak.shrink_to_fit();
    KaartAantal = 0;
    HoogsteKaart = 0;
}

void LeegKaartenbak() {
    // Every return read or cleared empties the table: only the cards used since the last time are
    // cleared, not all 1600.
    const Int32 hoogste = std::min<Int32>(HoogsteKaart, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 i = 0; i < hoogste; ++i) Kaartenbak[static_cast<std::size_t>(i)] = TKaartPositie{};
    HoogsteKaart = 0;
    KaartVulteller = 1;
    // The current card is a copy of one of the table's: it goes with them, or a return without cards would
    // keep one of the return before in the buffer.
    LeegKaart(Present_Kaart);
}

void KaartenVrijVanaf(Int32 n) {
    // Above the highest card handed out every card is free already.
    const Int32 hoogste = std::min<Int32>(HoogsteKaart, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 i = std::max<Int32>(n, 1); i <= hoogste; ++i) Kaartenbak[static_cast<std::size_t>(i - 1)].Status = KaartVrij;
}

Int32 PakReeel(long double x, long double schaal) {
    const long double s = x * schaal;
    return rt::checked::trunc(s < 0 ? s - 0.001L : s + 0.001L);
}

void PakBedragenIn() {
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 10; ++k) PersoonsItem(p, 6636 + k) = PakReeel(PercentageReeks[p][k], 100);
        for (int k = 0; k < 2; ++k) PersoonsItem(p, 6024 + k) = PakReeel(Tariefpercentages[p][k], 10000);
        for (int k = 0; k < 2; ++k) PersoonsItem(p, 6043 + k) = PakReeel(AndereTariefpercentages[p][k], 10000);
    }
    for (int k = 0; k < 5; ++k) {
        PersoonsItem(0, 6646 + k) = Vijfregels[k].Getal;
        PersoonsItem(0, 6651 + k) = PakReeel(Vijfregels[k].Waarde, 100);
        AlgemeneCode(11009 + k) = Vijfregels[k].Code;
    }
}

void PakBedragenUit() {
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < 10; ++k) PercentageReeks[p][k] = PersoonsItem(p, 6636 + k) / 100.0L;
        for (int k = 0; k < 2; ++k) Tariefpercentages[p][k] = PersoonsItem(p, 6024 + k) / 10000.0L;
        for (int k = 0; k < 2; ++k) AndereTariefpercentages[p][k] = PersoonsItem(p, 6043 + k) / 10000.0L;
    }
    for (int k = 0; k < 5; ++k) {
        Vijfregels[k].Getal = PersoonsItem(0, 6646 + k);
        Vijfregels[k].Waarde = PersoonsItem(0, 6651 + k) / 100.0L;
        Vijfregels[k].Code = AlgemeneCode(11009 + k);
    }
}

Int32 cTotS(Int32 wie, Int32 item) {
    switch (wie) {
        case 0: return TotaalItem(0, item);
        case 1: return TotaalItem(1, item);
        case 2: return rt::checked::add(TotaalItem(0, item), TotaalItem(1, item));
        default: throw rt::Exception("Foutieve waarde voor wie in cTotS");
    }
}

Int32 TotaalVanKolommen(std::string_view letters, Int32 item) {
    if (item < 1001 || item > 1800) return 0;
    struct Kolom { char letter; int kolom; };
    static constexpr Kolom volgorde[] = {{'A', 0}, {'C', 4}, {'B', 2}, {'E', 1}, {'G', 5}, {'F', 3}};
    Int32 som = 0;
    for (const Kolom& k : volgorde)
        if (letters.find(k.letter) != std::string_view::npos) som = rt::checked::add(som, TotaalItem(k.kolom, item));
    return som;
}

void PartnerOmschrijving(AnsiString& tekst) {
    switch (PartnerSoort) {
        case 0: tekst.clear(); break;
        case 1: tekst = "Huisgenoot"; break;
        case 2: tekst = "Echtgenoot"; break;
        default: break;
    }
}

void WisAangifteTabellen() {
    Totaaltabel = {};
    TotaalItem(0, 1000) = std::numeric_limits<Int32>::max();
    TotaalItem(1, 1000) = std::numeric_limits<Int32>::max();
    Persoonsblok = {};
    PersoonsItem(0, 6579) = 12;
    PersoonsItem(1, 6579) = 12;
    Inhaalruimtetabel = {};
    for (TJaartabel* t : {&NietGerZATabel, &VerliesRecABTabel, &Verliestabel, &InkomensverliesTabel, &OudeJaartabel})
        *t = {};
    PartnerAanwezig = 0;
    RekenHooks().WisPartnerToestand();
    Rekenwaarde = 0;
    Persoonsvlag2 = 0;
    Aanslagvlag = 0;
    Persoonsvlag1 = 0;
    Rekenwaarden = {};
    Percelenlijst = {};
    Leningenlijst = {};
    ABlijst = {};
    Perceelbuffer = {};
    Leningbuffer = {};
    ABbuffer = {};
    PercentageReeks = {};
    Tariefpercentages = {};
    // The rates of the deduction abroad are the return's as well: a new return does not take the last one's.
    AndereTariefpercentages = {};
    Vijfregels = {};
    Jaarlabels = {};
    Studiekostentabel = {};
    Studiekostenblok2 = {};
    KorteWaardetabel = {};
    Afdrukvlag = 0;
    Herrekenteller1 = 0;
    Herrekenteller2 = 0;
    Herrekenstand = 1;
}

void WisVorigeWaardetabel() {
    if (VorigeWaardetabel) VorigeWaardetabel->w.fill(0);
}

void NieuweAangifte() {
    RekenHooks().ZetNieuweAangifteVlag();
    KopieerProgrammaSoort();
    NotitieHooks().ZetNotitieLetter(ProgrammaSoort);
    WisPersoonsgegevens();
    WisAangifteTabellen();
    // Last year's figures come only from an optional record: clear them so that they cannot pass from
    // one client's return into the next.
    WisVorigeWaardetabel();
    VervallenTabel = {};
    RekenHooks().WisIndicatieVolgendJaar();
    InitFiscDat();
    InitFiscDat2021();
    RekenHooks().WisAangifteWaarden();
    Uitstelvlag1 = 0;
    Uitstelvlag2 = 0;
    HuidigPerceel = {1, 1};
    HuidigeLening = {1, 1};
    HuidigAB = {1, 1};
}
