#include "calculation/Rekenstaat.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "calculation/Lijfrente.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Toeslagen.h"
#include "calculation/Verdeling.h"
#include "calculation/VolgendJaar.h"
#include "calculation/Wereldinkomen.h"
#include "calculation/Winst.h"
#include "foundation/VitUtils.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RekenToestand.h"
#include "returndata/ZelStream.h"

// Globals of class type are left without "{}": static storage is zeroed anyway, and the braces trip a
// constant-evaluation crash of clang 14 on nested arrays of strings.
Int32 PartnerStatus = 0;
std::array<Int32, 2> BerekeningsVariant;
PERSOONSRECORD(Persoon, BerekeningsVariant);
std::array<bool, 3> IsMBiljet;
std::array<bool, 3> IsCBiljet;
std::array<bool, 3> IsBuitenlands;
std::array<bool, 2> ZonderNLDPeriodeVariant;
PERSOONSRECORD(Persoon, ZonderNLDPeriodeVariant);
bool BuitenlandseSituatie = false;
bool ZelfdeNLDPeriode = false;
bool SplitsAftrekPerPeriode = true;
bool GezamenlijkeCijfers = false;
bool HerberekenVlag = false;
bool Emigratie = false;
Int32 NieuweAangifteVlag = 0;
std::array<Int32, 2> AowLeeftijd;
PERSOONSRECORD(Persoon, AowLeeftijd);
std::array<Int32, 2> AowMaand;
PERSOONSRECORD(Persoon, AowMaand);
std::array<Int32, 3> Leeftijd;
std::array<bool, 3> Vlag91E;
std::array<bool, 2> ToptariefVlag;
PERSOONSRECORD(Persoon, ToptariefVlag);
bool AanslagSoort = false;
AnsiString AanslagCode;
uint8_t BiljetVergelijking = 0;
std::array<bool, 2> Kwalificeert;
PERSOONSRECORD(Persoon, Kwalificeert);
bool BeideCode12077 = false;
std::array<TPeriodeblok, 2> Periodeblok;
PERSOONSRECORD(Persoon, Periodeblok);
std::array<TKortingsblok, 2> Kortingsblok;
PERSOONSRECORD(Persoon, Kortingsblok);
std::array<std::array<AnsiString, AantalRekenTeksten>, 2> RekenTeksten;
PERSOONSRECORD(Persoon, RekenTeksten);
std::array<std::array<AnsiString, 20>, 2> RekenCodes;
PERSOONSRECORD(Persoon, RekenCodes);
std::array<std::array<TVariantRecord, 3>, 2> Variantrecords;
PERSOONSRECORD(Persoon, Variantrecords);
std::array<TPeriodelijstRegel, 4> Periodelijst;

TAdresblokken Adresblokken;
PERSOONSRECORD(Persoon, Adresblokken);
TAdresblokken AdresblokkenAangifte;
PERSOONSRECORD(Persoon, AdresblokkenAangifte);
long double FactorItem193 = 1;
bool FactorItem193Gezet = false;
long double FactorItem279 = 1;
bool FactorItem279Gezet = false;
bool Verdeeld542 = false;
bool Verdeeld543 = false;
std::array<AnsiString, 3> PercentageTekst;
std::array<std::array<Int32, 11>, 2> PartnerKerncijfers;
PERSOONSRECORD(Persoon, PartnerKerncijfers);
std::array<TPremiePercentages, 2> PremiePercentages;
PERSOONSRECORD(Persoon, PremiePercentages);
std::array<std::array<std::array<long double, 18>, 2>, 3> BoxVerhoudingen;
PERSOONSRECORD(Persoon, BoxVerhoudingen);
std::array<std::array<bool, 2>, 3> Box1Berekend;
PERSOONSRECORD(Persoon, Box1Berekend);
std::array<std::array<THeffingskortingRecord, 2>, 3> Kortingstabel;
PERSOONSRECORD(Persoon, Kortingstabel);
std::array<std::array<TBiljetOnderdelen, 10>, 3> BiljetOnderdelen;
std::array<std::array<bool, 6>, 2> PersoonControles;
PERSOONSRECORD(Persoon, PersoonControles);
std::array<bool, 2> PartnerVlag;
PERSOONSRECORD(Persoon, PartnerVlag);
std::array<bool, 2> KeuzePartnerVlag;
PERSOONSRECORD(Persoon, KeuzePartnerVlag);

using rt::checked::index;

AnsiString& RekenTekst(int persoon, int n) { return RekenTeksten[Pers(persoon)][index(n, 0, AantalRekenTeksten - 1)]; }
const AnsiString& RekenCode(int persoon, int n) { return RekenCodes[Pers(persoon)][index(n, 0, 19)]; }


bool IsKwalificerendGekozen(int p) { return BerekeningsVariant[Pers(p)] == 1; }

bool IsBuitenlandseLandcode(std::string_view Code) { return !Code.empty() && Code != "NLD"; }

int GroepTotaalEntiteit(int e) {
    if (e == 4 || e == 5) return 6;
    if (e == 8 || e == 9) return 10;
    return 2;
}

int RolInGroep(int e) { return e % 4; }  // the remainder keeps the sign of e, as the language's mod

bool IsPartnerEntiteit(int e) { return e == 1 || e == 5 || e == 9; }

int KiesGroepEntiteit(int v, int e) {
    if (v == 1 || ((e == 4 || e == 5) && ZelfdeNLDPeriode)) return GroepTotaalEntiteit(e);
    return e;
}

int KiesEntiteit(int v, int p) {
    if (v == 1 || GezamenlijkeCijfers || BeideNLDPeriode(p)) return 2;
    return p;
}

bool KanBinnBuit(int p, int BoB) {
    switch (BoB) {
        case 0: return true;
        case 2: return IsBuitenlands[Pers(p)];
        case 4: return IsMBiljet[Pers(p)];
        default: throw EVitFouten("Foute waarde nweBob in KanBinnBuit");
    }
}

bool BeideNLDPeriode(int p) {
    if (!ZelfdeNLDPeriode) return false;
    if (!IsMBiljet[Pers(p)] || !IsMBiljet[AnderePersoon(p)]) return false;
    return BerekeningsVariant[0] == 2 && BerekeningsVariant[1] == 2;
}

bool HeelJaarPartners() { return PartnerStatus == 2 || PartnerStatus == 3; }

int AnderePersoon(int p) { return p == 0 ? 1 : 0; }

bool HeeftItem2() { return static_cast<Int64>(T(0, 0, 2)) + T(0, 1, 2) != 0; }

Int32 FiscaalPartnerschapStatus() { return PartnerStatus >= 0 && PartnerStatus <= 3 ? PartnerStatus : 0; }

bool RegelingPartnerVlag() { return PartnerStatus >= 4 && PartnerStatus <= 6; }

void SplitsPeriode(std::string_view Periode, AnsiString& Van, AnsiString& Tot) {
    Van.clear();
    Tot.clear();
    if (Periode.size() == 9) {
        Van = AnsiString(Periode.substr(0, 4));
        Tot = AnsiString(Periode.substr(5, 4));
    }
}

void MaakPeriode(std::string_view Van, std::string_view Tot, AnsiString& Periode) {
    Periode.clear();
    if (Van.empty() && Tot.empty()) return;
    Periode = AnsiString(Van) + "-" + AnsiString(Tot);
}

Int32 GeefWaarde(bool UitTabel, int Item, int KortItem, int p) {
    if (UitTabel) return T(BerekeningsVariant[Pers(p)], p, Item);
    return K(p, 2, KortItem);
}

void MaakAangifteWaarden() {
    // Allocated zero-filled: a table read before its first reset holds no stray values.
    // The world-income table holds the rest column the user typed, and the return file's writer makes sure
    // of the tables before it writes: it is cleared with the first allocation only, not at every save.
    if (!Waardetabel) {
        Waardetabel = std::make_unique<TWaardetabel>();
        KorteWaardetabel = {};
    }
    if (!VorigeWaardetabel) VorigeWaardetabel = std::make_unique<TWaardetabel>();
    VervallenTabel.fill(0);
}

namespace {

// Cleared in place: a text keeps its room for the next run, which fills it again, and a block of
// numbers is zeroed where it stands instead of being made empty beside itself and copied over.
void Wis(AnsiString& s) { s.clear(); }

void Wis(TAdresblok& b) {
    // The binding names every member of the block, so a member added to it stops the compile here until
    // it is cleared too (a check of the block's size would let a small member slip into its padding).
    auto& [Voorletters, Tussenvoegsel, Achternaam, Naam, Adresregel1, Adresregel2, Adresregel3, Postcode, Plaats,
           Geboortedatum, Landcode, Bsn, Gevuld, Geldig, Foutcode] = b;
    for (AnsiString* s : {&Voorletters, &Tussenvoegsel, &Achternaam, &Naam, &Adresregel1, &Adresregel2,
                          &Adresregel3, &Postcode, &Plaats, &Geboortedatum, &Landcode, &Bsn})
        s->clear();
    Gevuld = false;
    Geldig = false;
    Foutcode = 0;
}

template <class T, std::size_t N>
void Wis(std::array<T, N>& a) {
    for (T& x : a) Wis(x);
}

// Arrays of integers, bools or reals (no structs with initial values of their own): their zero is all
// bits zero.
template <class T>
struct TGetallenblok : std::is_arithmetic<T> {};
template <class T, std::size_t N>
struct TGetallenblok<std::array<T, N>> : TGetallenblok<T> {};

template <class T>
void WisGetallen(T& blok) {
    static_assert(TGetallenblok<T>::value);
    std::memset(static_cast<void*>(&blok), 0, sizeof blok);
}

}  // namespace

void WisKopTeksten() {
    Wis(RekenTeksten);
    Wis(RekenCodes);
    Wis(Adresblokken);
    Wis(AdresblokkenAangifte);
}

void WisRekenBlokken() {
    WisKopTeksten();
    Kortingsblok = {};
    WisGetallen(Kortingstabel);
    WisGetallen(BoxVerhoudingen);
    PremiePercentages = {};
    WisGetallen(Box1Berekend);
    Wis(PercentageTekst);
    WereldinkomenSpecificeren = {};
    WisGetallen(PartnerKerncijfers);
    // What the check before sending reads of the last recalculation: a run that stops early leaves
    // no hint or allowance flag of the run before.
    Wis(ReserveringsruimteTekst);
    ZorgtoeslagBerekend = false;
}

void WisAangifteWaarden() {
    // Allocates when needed rather than ending the program.
    Tabel().w.fill(0);
    WisRekenBlokken();
    Periodeblok = {};
    HerberekenVlag = false;
    GezamenlijkeCijfers = false;
    Variantrecords = {};
    Periodelijst = {};
}

void VrijAangifteWaarden() {
    Waardetabel.reset();
    VorigeWaardetabel.reset();
}

namespace {

class TRekenstaatHooks : public TRekenHooks {
public:
    void MaakAangifteWaarden() override { ::MaakAangifteWaarden(); }
    void WisAangifteWaarden() override { ::WisAangifteWaarden(); }
    // A new or another return: the kept partner split belongs to the return that was open.
    void ZetNieuweAangifteVlag() override {
        NieuweAangifteVlag = 1;
        WisBewaardeVerdeling();
        WisToeslagInvoer();
        // The premium screen's entries of the last return, its typed investment figures and its insurance answers.
        LijfrentePremieRecord = {};
        WisGetypteInvesteringen();
        WisPeriodeAntwoorden();
        // The split factors of the last return's box 3 (the check before sending reads them).
        FactorItem193 = FactorItem279 = 1;
        FactorItem193Gezet = FactorItem279Gezet = false;
    }
    void WisIndicatieVolgendJaar() override { ::WisIndicatieVolgendJaar(); }
    // The partner answer that the recalculation took from the last return's partner questions.
    void WisPartnerToestand() override { SamenwoonAntwoord.clear(); }
    int GekozenVariant(int persoon) override { return BerekeningsVariant[Pers(persoon)]; }
};

TRekenstaatHooks rekenstaatHooks;

// What the card calculation and the code lookup read of this state.
class TRekenToestand : public TRekenToestandHooks {
public:
    bool IsBuitenlands(int persoon) override { return ::IsBuitenlands[rt::checked::index(persoon, 0, 2)]; }
    bool IsMBiljet(int persoon) override { return ::IsMBiljet[rt::checked::index(persoon, 0, 2)]; }
    bool IsCBiljet(int persoon) override { return ::IsCBiljet[rt::checked::index(persoon, 0, 2)]; }
    bool Emigratie() override { return ::Emigratie; }
    bool GezamenlijkeCijfers() override { return ::GezamenlijkeCijfers; }
    bool BeideNLDPeriode(int persoon) override { return ::BeideNLDPeriode(persoon); }
    bool ZonderNLDPeriodeVariant(int persoon) override { return ::ZonderNLDPeriodeVariant[Pers(persoon)]; }
    rt::Int32 WaardeVoorPeriode(int persoon, int item, int periode) override {
        return ::WaardeVoorPeriode(persoon, item, periode);
    }
};

TRekenToestand rekenToestand;

// What the calculation holds of the entries beside the stored tables, into them before a write and back
// after a read.
void BewaarInvoerVoorSchrijven() {
    BewaarToeslagInvoer();
    LeenPremieItemsAanInvoer();
    LeenInvesteringenAanInvoer();
}

void GeefItemsTerugNaSchrijven() {
    GeefPremieItemsTerug();
    GeefInvesteringenTerug();
}

void HaalInvoerTerugNaLezen() {
    HaalToeslagInvoerTerug();
    HaalLijfrentePremieTerug();
}

}  // namespace

void RegistreerRekenstaat() {
    RegistreerRekenHooks(&rekenstaatHooks);
    RegistreerRekenToestandHooks(&rekenToestand);
    ToeslagInvoerHooks() = {&BewaarInvoerVoorSchrijven, &HaalInvoerTerugNaLezen, &GeefItemsTerugNaSchrijven};
}
