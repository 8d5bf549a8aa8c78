/*
 * Keeps the personal texts of the filer (person 0) and the partner (person 1) in process-wide
 * arrays and derives names, address lines and periods from them. Readers go through PersoonsTekst,
 * which turns an item number into an array place, while WisPersoonsgegevens empties the arrays
 * directly. BepaalPeriode puts its result in two shared texts, so these hold the period of the
 * person it last ran for. The remaining routines are small lookups that write into a text of the
 * caller's.
 */
#include "returndata/Persoonsgegevens.h"

#include <algorithm>

#include "foundation/Datums.h"
#include "foundation/UsrData.h"
#include "foundation/ExtFunc.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsrecords.h"

TPersoonsgegevens Persoonsgegevens;
std::array<uint8_t, 52> AfgeleideGegevens1{};
std::array<uint8_t, 52> AfgeleideGegevens2{};
std::array<uint8_t, 160> AfgeleideGegevens3{};
// Stored as a zero-terminated text of at most five characters; the terminator is implicit here.
AnsiString Beginperiode = "01/01";
AnsiString Eindperiode = "31/12";
// Entered with a rule of its own, so WisselPersoonsrecords passes it by: the register holds no
// exchange step for it. The entries must stay below the definitions they name.
PERSOONSRECORD(PersoonEigenRegel, Persoonsgegevens);
PERSOONSRECORD(Paar, AfgeleideGegevens1);  // nothing reads them
PERSOONSRECORD(Paar, AfgeleideGegevens2);
PERSOONSRECORD(Paar, AfgeleideGegevens3);
PERSOONSRECORD(Paar, Beginperiode);  // of the person the screen shows
PERSOONSRECORD(Paar, Eindperiode);

// Item 10001 is element 0, so item 10022 is element 21. The result is a reference: writing to it
// changes the stored field, and the limit of 40 characters is not applied here.
AnsiString& PersoonsTekst(int persoon, int item) {
    return Persoonsgegevens[rt::checked::index(persoon, 0, 1)][rt::checked::index(item, 10001, 10200) - 10001];
}

void MaakPersoonsgegevens() {}

void VrijPersoonsgegevens() { WisPersoonsgegevens(); }

// Empties the code tables along with the texts. The period texts keep their value until
// InitPeriode or BepaalPeriode runs.
void WisPersoonsgegevens() {
    for (auto& persoon : Persoonsgegevens)
        for (auto& veld : persoon) veld.clear();
    for (auto& persoon : Persoonscodes)
        for (auto& code : persoon) code.clear();
    for (auto& code : AlgemeneCodes) code.clear();
    AfgeleideGegevens1 = {};
    AfgeleideGegevens2 = {};
    AfgeleideGegevens3 = {};
}

void VolledigeNaam(int persoon, AnsiString& tekst) {
    tekst = SamengesteldeNaam(PersoonsTekst(persoon, 10114), PersoonsTekst(persoon, 10115),
                              PersoonsTekst(persoon, 10021));
}

int GeldigPersoonNr(int persoon) {
    return (persoon == 1 && AlgemeneCode(11049) == "j") ? 0 : persoon;
}

// The blank keeps an addition that starts with a digit apart from the house number: 12 and "3"
// become "12 3", while 12 and "a" become "12a".
void VoorloopSpatie(std::string_view tekst, AnsiString& uit) {
    if (!tekst.empty() && tekst[0] >= '0' && tekst[0] <= '9')
        uit = " " + AnsiString(tekst);
    else
        uit = AnsiString(tekst);
}

void AdresRegel(int persoon, AnsiString& tekst) {
    const int q = GeldigPersoonNr(persoon);
    AnsiString regel = PersoonsTekst(q, 10022) + " ";
    // 41 is a street of 40 characters plus the blank; the 81 below adds a house number of 40.
    if (regel.size() > 41) regel.resize(41);
    regel += PersoonsTekst(q, 10119);
    if (regel.size() > 81) regel.resize(81);
    AnsiString toevoeging;
    VoorloopSpatie(PersoonsTekst(q, 10120), toevoeging);
    tekst = TrimSpaties(regel + toevoeging);
}

bool HeeftDatumInJaar(int persoon) {
    const AnsiString& d = PersoonsTekst(persoon, 10020);
    // The date is eight digits, ddmmyyyy, with the year at position 4: "15032020" passes. The
    // length test comes first because compare throws when the position lies beyond the text.
    return !d.empty() && d.size() >= 8 && d.compare(4, 4, "2020") == 0;
}

void InitPeriode() {
    Beginperiode = "01/01";
    Eindperiode = "31/12";
}

void BepaalPeriode(int persoon) {
    // Reset first, so that an end date of the person handled before does not linger. With
    // "15032020" the period becomes "01/01" to "15/03".
    InitPeriode();
    if (HeeftDatumInJaar(persoon)) {
        const AnsiString& d = PersoonsTekst(persoon, 10020);
        Eindperiode = d.substr(0, 2) + "/" + d.substr(2, 2);
    }
}

namespace {
// Both ends belong to the range; a single item is written as a range with equal ends.
struct Bereik { int van, tot; };
bool InBereiken(int item, std::initializer_list<Bereik> bereiken) {
    return std::any_of(bereiken.begin(), bereiken.end(), [item](Bereik b) { return item >= b.van && item <= b.tot; });
}
}  // namespace

bool IsPeriodeVeld(int item) {
    return InBereiken(item, {{10013, 10016}, {10050, 10052}, {10109, 10110}, {10112, 10112}, {10159, 10162}});
}

bool IsDatumVeld(int item) {
    return InBereiken(item, {{10020, 10020}, {10027, 10027}, {10032, 10036}, {10038, 10038}, {10062, 10062},
                             {10080, 10080}, {10082, 10082}, {10099, 10099}, {10144, 10150}, {10155, 10155}});
}

// A day number below 1 counts as no date, so a valid date wins from an invalid one and two invalid
// ones give an empty text. On equal dates a is returned. The result is built as a new text before
// it is assigned, so tekst may be the very text that a or b views.
void LaatsteDatum(std::string_view a, std::string_view b, AnsiString& tekst) {
    a = a.substr(0, std::min<std::size_t>(a.size(), 40));
    b = b.substr(0, std::min<std::size_t>(b.size(), 40));
    const Int32 da = DatumNaarDagnummer(a);
    const Int32 db = DatumNaarDagnummer(b);
    if (da >= 1 && db >= 1)
        tekst = AnsiString(db > da ? b : a);
    else if (da >= 1)
        tekst = AnsiString(a);
    else if (db >= 1)
        tekst = AnsiString(b);
    else
        tekst.clear();
}

void DocumentSoortNaam(int soort, bool vertaald, AnsiString& tekst) {
    struct Naam { const char* gewoon; const char* vertaald; };
    static constexpr Naam namen[24] = {
        {"Persoonlijk", nullptr}, {"Invoer aangifte", nullptr}, {"Notities", nullptr},
        {"Aandachtspunten", nullptr}, {"Aangifte", nullptr}, {"Specificaties", nullptr},
        {"Aangifte Engels", "Income tax return"}, {"Verzendverslag", nullptr}, {"Rapport", nullptr},
        {"Aanslagen", "Aanslagberekening"}, {"Aanslagen Engels", "Calculation of tax and premiums"},
        {"Aanslagen Duits", "Berechnung der Steuer und Pr\xE4mien"}, {"Aanbiedingsbrief", nullptr},
        {"Eigen tekst", nullptr}, {"Verm.vergelijking", nullptr}, {"Middeling IB", nullptr},
        {"Investeringen", nullptr}, {"Desinvesteringen", nullptr}, {"Indicatie 2021", nullptr},
        {"Jaarstukken bij aangifte", nullptr}, {"Invoer jaarstukken", nullptr}, {"BTW-berekening", nullptr},
        {"Jaarstukken", nullptr}, {"Jaarrapport", nullptr}};
    // Only the low seven bits choose the name: 137 gives 9, "Aanslagen". A kind without a
    // translation falls back to the plain name, 24 to 26 give an empty text, and from 27 up tekst
    // keeps what it had.
    const int k = soort & 127;
    if (k < 24)
        tekst = (vertaald && namen[k].vertaald) ? namen[k].vertaald : namen[k].gewoon;
    else if (k <= 26)
        tekst.clear();
}

void AanbiedingsbriefNaam(int nummer, AnsiString& tekst) {
    tekst = "Aanbiedingsbrief" + (nummer != 0 ? std::to_string(nummer) : AnsiString()) + ".rtf";
}

// A sign of one character gets the blank behind it; one of two characters fills the text and the
// blank is cut off.
void ValutaTeken(AnsiString& uit) { uit = (Valutasymbool + " ").substr(0, 2); }

namespace VitDbForms {
int AnderePersoon(int persoon) { return persoon == 0 ? 1 : 0; }
char PersoonLetter(int persoon) { return static_cast<char>(65 + (persoon & 127)); }
}  // namespace VitDbForms
