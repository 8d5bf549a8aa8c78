/*
 * Turns the form codes of the filer and the partner into flags, then turns the flags into result
 * tabs and a table that tells where each period's figures are read. BepaalBiljetEnJongsteKind has
 * to run first, since BepaalRekentabbladen and the queries further down read the C, M and
 * non-resident flags it sets. BepaalRekentabbladen works on the grid TabKeuze and derives both the
 * tab list and Periodetabel from it; WaardeVoorPeriode looks figures up through that table.
 * BepaalPeriodeAntwoorden handles the two residence questions and remembers its last answers.
 * Results sit in globals, so after a changed code they are stale until the step runs again.
 */
#include "calculation/Rekentabbladen.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>

#include "calculation/Biljetsoort.h"
#include "calculation/Kolommen.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Datums.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

using persoonshulp::Code;
using persoonshulp::Tekst;

std::array<std::array<TTabKeuze, 3>, 3> TabKeuze;
std::array<TRekentabblad, 4> Rekentabbladen;
TSchermEntiteiten SchermEntiteiten;
std::array<TPeriodeAfdruk, 2> PeriodeAfdruk;
PERSOONSRECORD(Persoon, PeriodeAfdruk);
bool PartnerDeelJaar = false;
bool PartnerKindVraag = false;
AnsiString TeBetalenTekst;
AnsiString KeuzeTekst;
AnsiString JongsteKindTekst1;
AnsiString JongsteKindTekst2;
// The youngest child's texts at the filer's and at the partner's place: the child is the household's and stays.
PERSOONSRECORD(Paar, JongsteKindTekst1);
PERSOONSRECORD(Paar, JongsteKindTekst2);

namespace {

// Row of the joint tabs in TabKeuze, and also the entity number under which T holds the joint
// figures.
constexpr int Samen = 2;


// The year is cut from "ddmmyyyy". The length test comes first because substr throws when it
// starts past the end, so a short or empty date gives "Geboortejaar? ()".
AnsiString Geboortejaar(const AnsiString& datum) {
    return "Geboortejaar? (" + (datum.size() > 4 ? datum.substr(4, 4) : AnsiString()) + ")";
}

// Header texts 38 and 39: the youngest child's birth date and initials of person bron.
void ZetKindInKop(int p, int bron) {
    RekenTekst(p, 37) = Tekst(bron, 10038);
    RekenTekst(p, 38) = Tekst(bron, 10037);
}

void Zet(int wie, int k, bool getoond, Int32 variant) { TabKeuze[wie][k] = {getoond, variant}; }
// Only hides the tab. Its variant stays, because BepaalRekentabbladen still copies it into
// Periodetabel for a hidden tab that has no joint one to fall back on.
void Uit(int wie, int k) { TabKeuze[wie][k].Getoond = false; }

}  // namespace

// Also rewrites the stored code: "t" and "e" become "p" for good, so whoever reads code 12010
// after this call sees "p".
Int32 BiljetSoort(int p) {
    AnsiString& c = Code(p, 12010);
    if (c == "t" || c == "e") c = "p";
    return BiljetsoortUitLetter(c);
}

// An empty code or "g" leaves the form open, so the other person's C or M form may be taken over.
// Any other letter stands on its own.
bool VolgtAndereBiljet(int p) { return Code(p, 12010).empty() || Code(p, 12010) == "g"; }

// Settles the youngest child first and the forms after that. For the child's age, -1 stands for
// born in 2020 and -2 for a date that gives no age; both -2 and an age above 30 make the text ask
// for the year of birth.
void BepaalBiljetEnJongsteKind() {
    PartnerDeelJaar = PartnerAanwezig == 1;
    PartnerKindVraag = PartnerDeelJaar && AlgemeneCode(11022) == "a";

    JongsteKindTekst1 = AnsiString(30, ' ');
    JongsteKindTekst2 = AnsiString(20, ' ');
    const AnsiString& kind0 = Tekst(0, 10038);
    const Int32 a = LeeftijdOpEenJanuari(kind0, 2020);
    PersoonsItem(0, 6020) = a;
    if (a == -2 || a > 30) {
        JongsteKindTekst1 = Geboortejaar(kind0);
    } else if (a == -1) {
        JongsteKindTekst1 = "Geboren in 2020";
        // Day and month are swapped to "mmdd" so that comparing text compares dates: "0207"
        // becomes "0702", which is after "0701", and the child cannot have been in the household
        // for six months.
        if (kind0.size() >= 4 && kind0.substr(2, 2) + kind0.substr(0, 2) > "0701")
            JongsteKindTekst1 = "Geen 6 mnd in huishouden, dan niet invullen!";
    } else if (a >= 0) {
        JongsteKindTekst1 = "Leeftijd bij begin 2020 = " + IntNaarStr(a) + "   ";
    }
    Code(0, 12065) = "n";
    Code(1, 12065) = "n";
    // An age of -1 passes here too, so a child born in the year gets "j". The limit is exclusive:
    // 11 gives "j", 12 leaves the "n" set above.
    if (a >= -1) {
        if (a < 12) Code(0, 12065) = "j";
        ZetKindInKop(0, 0);
    }

    JongsteKindTekst2.clear();
    const Int32 b = LeeftijdOpEenJanuari(Tekst(1, 10038), 2020);
    PersoonsItem(1, 6020) = b;
    // With a partner all year, or with "j" on code 11022 for part of the year, both share the
    // filer's child and the partner copies the filer's answer. Only with "a" does the partner's
    // own child count; otherwise the partner keeps "n".
    if (HeelJaarPartnerVlag || (PartnerDeelJaar && AlgemeneCode(11022) == "j")) {
        Code(1, 12065) = Code(0, 12065);
        ZetKindInKop(1, 0);
    } else if (PartnerKindVraag && b >= -1) {
        if (b < 12) Code(1, 12065) = "j";
        JongsteKindTekst2 = b == -1 ? AnsiString("Geboren in 2020") : "Leeftijd= " + IntNaarStr(b);
        ZetKindInKop(1, 1);
    }
    // Comes after the branch above because it must replace the age text written there when b is
    // above 30.
    if (PartnerKindVraag && (b == -2 || b > 30)) JongsteKindTekst2 = Geboortejaar(Tekst(1, 10038));

    for (int p = 0; p <= 1; ++p) {
        const Int32 k = BiljetSoort(p);
        T(0, p, 5) = k;
        IsCBiljet[p] = k == BiljetC;
        IsMBiljet[p] = k == BiljetM;
        T(0, p, 451) = (Leeftijden[p] < 21 && Code(p, 12069) == "j") ? 1 : 0;
    }
    if (PartnerAanwezig != 0) {
        // The form spreads both ways between partners, but only to a person whose own code leaves
        // it open. With "c" deciding a C form for the filer and an empty code for the partner,
        // both end up with a C form.
        if (IsCBiljet[0] && VolgtAndereBiljet(1)) IsCBiljet[1] = true;
        if (IsMBiljet[0] && VolgtAndereBiljet(1)) IsMBiljet[1] = true;
        if (IsCBiljet[1] && VolgtAndereBiljet(0)) IsCBiljet[0] = true;
        if (IsMBiljet[1] && VolgtAndereBiljet(0)) IsMBiljet[0] = true;
    } else {
        // BiljetSoort has also run for the partner's place, so a code left there would still count
        // as a second form without this reset.
        IsCBiljet[1] = IsMBiljet[1] = IsBuitenlands[1] = false;
        Kwalificeert[1] = false;
        T(0, 1, 5) = 0;
    }
    // Has to wait until the forms have been shared between the partners, or a form taken over
    // would not count as non-resident.
    for (int p = 0; p <= 1; ++p) IsBuitenlands[p] = IsCBiljet[p] || IsMBiljet[p];
    // Place 2 stands for the couple and is set only when both persons have the flag.
    for (auto* vlag : {&IsCBiljet, &IsMBiljet, &IsBuitenlands}) (*vlag)[2] = (*vlag)[0] && (*vlag)[1];
    BiljetVergelijking =
        PartnerAanwezig != 0 && (IsCBiljet[0] != IsCBiljet[1] || IsMBiljet[0] != IsMBiljet[1]) ? 1 : 0;

    const bool buitenlands = IsBuitenlands[0] || IsBuitenlands[1];
    TeBetalenTekst = "Te betalen belasting en premies";
    if (buitenlands) TeBetalenTekst += " bij kwalificeren";
    KeuzeTekst = buitenlands ? AnsiString() : AnsiString("Alleen bij keuze voor C- of M-biljet");

    if (KaartVulteller < 2) PersoonsItem(0, 6709) = PersoonsItem(1, 6709) = 1;
    // Items 5 and 451 were written in variant 0 only; the other variants take them from there.
    KopieerNaarVarianten(5);
    KopieerNaarVarianten(451);
}

void ZetStandaardTabKeuze() {
    TabKeuze = {};
    Zet(0, 0, true, BerekeningsVariant[0]);
}

// For a migration form the whole-year tab gives way to a Dutch and a foreign period, both in the
// person's own variant.
void ZetPeriodeTabs(int p) {
    const Int32 v = BerekeningsVariant[Pers(p)];
    Uit(p, 0);
    Zet(p, 1, true, v);
    Zet(p, 2, true, v);
}

// Starts from the separate tabs per person, merges them into joint ones where the couple is
// calculated together, and only then builds the list and the lookup table. The flags per person
// and BerekeningsVariant must be up to date before the call.
void BepaalRekentabbladen() {
    GezamenlijkeKwalificatie = false;
    ZetStandaardTabKeuze();
    if (IsMBiljet[0]) ZetPeriodeTabs(0);
    if (PartnerAanwezig != 0) {
        Zet(1, 0, true, BerekeningsVariant[1]);
        if (IsMBiljet[1]) ZetPeriodeTabs(1);
        const bool heelJaar = PartnerAanwezig == 2 || (PartnerAanwezig == 1 && AlgemeneCode(11035) == "j");
        if (!(Kwalificeert[0] && Kwalificeert[1]) && heelJaar) {
            const bool j0 = Code(0, 12077) == "j", j1 = Code(1, 12077) == "j";
            // When one of the two is a resident, the other's "j" on code 12077 is enough. When
            // both are non-residents, neither may qualify and both must have answered "j".
            GezamenlijkeKwalificatie = (!IsBuitenlands[0] && j1) || (!IsBuitenlands[1] && j0) ||
                                       (!Kwalificeert[0] && !Kwalificeert[1] && j0 && j1);
        }
    }
    if (BerekeningsVariant[0] == 1 || GezamenlijkeKwalificatie) {
        if (!IsMBiljet[0] && !IsMBiljet[1]) {
            Uit(0, 0);
            Uit(1, 0);
            Zet(Samen, 0, true, 1);
        } else if (IsMBiljet[0] && IsMBiljet[1]) {
            for (int p = 0; p <= 1; ++p)
                for (int k = 0; k < 3; ++k) Uit(p, k);
            Zet(Samen, 1, true, 1);
            Zet(Samen, 2, true, 1);
        } else {
            // One migration form against one other form: the joint whole-year tab covers the
            // couple and the migrant keeps a single period tab in variant 0. That is the Dutch
            // period if the other has a C form, else the foreign one. A migrating filer with a
            // resident partner thus gets "Samen" and "Aangever Buit.Per".
            const int p = IsMBiljet[0] ? 0 : 1;
            const int o = AnderePersoon(p);
            Uit(o, 0);
            Zet(Samen, 0, true, 1);
            const int blijft = IsCBiljet[o] ? 1 : 2;
            for (int k = 0; k < 3; ++k) Zet(p, k, k == blijft, k == blijft ? 0 : TabKeuze[p][k].Variant);
        }
    }
    // Without joint qualification the two Dutch periods can still be taken together; the foreign
    // periods then stay separate.
    if (BeideNLDPeriode(0) && !GezamenlijkeKwalificatie) {
        Uit(0, 1);
        Uit(1, 1);
        Zet(Samen, 1, true, 1);
    }

    // The tabs in fixed order, at most four.
    static const struct {
        int wie, k;
        const char* kop;
        const char* achter;
    } volgorde[] = {{Samen, 0, "Samen", ""},       {Samen, 1, "Samen", "Ned.per"},    {Samen, 2, "Samen", "Buit.per"},
                    {0, 0, "Aangever", ""},        {0, 1, "Aangever", "Ned.per"},     {0, 2, "Aangever", "Buit.Per"},
                    {1, 0, "Partner", ""},         {1, 1, "Partner", "Ned.per"},      {1, 2, "Partner", "Buit.Per"}};
    Rekentabbladen = {};
    std::size_t n = 0;
    for (const auto& r : volgorde) {
        const TTabKeuze& keuze = TabKeuze[r.wie][r.k];
        // Skipping on a full list protects the array: the grid has nine places, the list four, and
        // the order above decides which tabs go first.
        if (!keuze.Getoond || n >= Rekentabbladen.size()) continue;
        Rekentabbladen[n++] = {true, r.wie, 4 * r.k, keuze.Variant, r.kop, r.achter};
    }

    // Gives every person and period a place to read from, shown or not. A hidden tab points to the
    // joint tab of the same period, else to the joint whole year, else to its own figures. For the
    // migrating filer with a resident partner, the hidden Dutch period becomes variant 1, entity
    // 2, offset 0.
    for (int p = 0; p <= 1; ++p)
        for (int k = 0; k < 3; ++k) {
            TVariantRecord rij{TabKeuze[p][k].Variant, p, 4 * k};
            if (!TabKeuze[p][k].Getoond) {
                if (TabKeuze[Samen][k].Getoond) rij = {TabKeuze[Samen][k].Variant, Samen, 4 * k};
                else if (TabKeuze[Samen][0].Getoond) rij = {TabKeuze[Samen][0].Variant, Samen, 0};
            }
            Periodetabel[p][k] = rij;
        }

    // Entity numbers are the person plus the period offset: 4 and 5 are the Dutch periods of filer
    // and partner, 8 and 9 the foreign ones.
    SchermEntiteiten = {IsMBiljet[0], PartnerAanwezig != 0, IsMBiljet[1], IsMBiljet[0] ? 4 : 0, 8,
                        IsMBiljet[1] ? 5 : 1, 9};
}

// Maps the offsets 0, 4 and 8 to rows 10, 11 and 12; an unknown offset counts as the whole year.
// KindVanPeriodeRij is the way back.
int PeriodeIndex(int Soort) { return Soort == 8 ? 12 : Soort == 4 ? 11 : 10; }

int KindVanPeriodeRij(int Rij) { return Rij == 12 ? 8 : Rij == 11 ? 4 : 0; }

// Goes through Periodetabel, so a period merged into a joint tab gives the joint figure. With
// offset 4 and a row of variant 1, entity 2, offset 4, it reads T(1, 6, Item).
Int32 WaardeVoorPeriode(int p, int Item, int Soort) {
    const TVariantRecord& rij = Periodetabel[Pers(p)][PeriodeIndex(Soort) - 10];
    return T(rij.Variant, rij.Soort + rij.EntiteitOffset, Item);
}

namespace {

// Per person the answers of the two questions at the last run.
std::array<std::array<AnsiString, 2>, 2> VorigePeriodeAntwoorden;
PERSOONSRECORD(Persoon, VorigePeriodeAntwoorden);

}  // namespace

// With the answers gone, the next "d" cannot follow a remembered "j", so a whole-year period read
// in with a return is kept.
void WisPeriodeAntwoorden() { VorigePeriodeAntwoorden = {}; }

void BepaalPeriodeAntwoorden(int p) {
    p = Pers(p);
    static const struct {
        int code, tekst, item;
    } vragen[] = {{12014, 10109, 683}, {12015, 10110, 684}};
    auto& vorige = VorigePeriodeAntwoorden[static_cast<std::size_t>(p)];
    // The texts come out the same in each round and only the variant in T differs. The remembered
    // answers stay untouched until after the loop, so each round compares with the previous run.
    for (int v = 0; v < AantalVarianten; ++v) {
        AnsiString vol = "0101-3112";
        // With item 6022 set, the full period ends at the day and month of text 10020: "15032020"
        // gives "0101-1503".
        if (PersoonsItem(p, 6022) != 0) vol = "0101-" + Tekst(p, 10020).substr(0, 4);
        for (std::size_t i = 0; i < std::size(vragen); ++i) {
            const auto& q = vragen[i];
            AnsiString& c = Code(p, q.code);
            // An empty or unknown answer is stored as "j", so a question not yet answered counts
            // as insured for the full period.
            if (c != "n" && c != "d") c = "j";
            AnsiString& periode = Tekst(p, q.tekst);
            if (c == "n") {
                periode.clear();
                T(v, p, q.item) = 1;
            } else if (c == "j") {
                periode = vol;
                T(v, p, q.item) = 0;
            } else {
                // The period typed stays, also the whole year of an immigrant of 1 January: cleared, it would
                // leave him insured for no day at all. The whole year "Ja" wrote goes, for the part to be typed.
                T(v, p, q.item) = 2;
                if (periode == vol && vorige[i] == "j") periode.clear();
            }
        }
        TPeriodeAfdruk& afdruk = PeriodeAfdruk[p];
        afdruk.Periode1 = Tekst(p, 10109).substr(0, 10);
        afdruk.Periode2 = Tekst(p, 10110).substr(0, 10);
        SplitsPeriode(afdruk.Periode1, afdruk.Van1, afdruk.Tot1);
        SplitsPeriode(afdruk.Periode2, afdruk.Van2, afdruk.Tot2);
        // The premium step reads the same two periods.
        Periodeblok[p].Periode1 = afdruk.Periode1;
        Periodeblok[p].Periode2 = afdruk.Periode2;
        for (int item : {6147, 6116, 6561}) PersoonsItem(p, item) = std::max(PersoonsItem(p, item), 0);
        T(v, p, 680) = PersoonsItem(p, 6147);
        T(v, p, 679) = PersoonsItem(p, 6116);
        T(v, p, 607) = PersoonsItem(p, 6561);
        const Int32 a = T(v, p, 683), b = T(v, p, 684);
        // Combines the two questions on the scale of JaNeeDeelsTekst: 0 and 0 give 0, 1 and 1 give
        // 1, and a mix such as 0 and 1 gives 2.
        T(v, p, 682) = (a == 0 && b == 0) ? 0 : (a == 1 && b == 1) ? 1 : 2;
        const AnsiString& c83 = Code(p, 12083);
        T(v, p, 666) = c83 == "j" ? 1 : c83 == "x" ? 2 : c83 == "n" ? 3 : 0;
    }
    for (int v = 0; v < AantalVarianten; ++v) T(v, p, 756) = 0;
    for (std::size_t i = 0; i < std::size(vragen); ++i) vorige[i] = Code(p, vragen[i].code);
}

AnsiString JaNeeDeelsTekst(int n) {
    switch (n) {
        case 0: return "Ja";
        case 1: return "Nee";
        case 2: return "Deels";
        default: return {};
    }
}

// Compares variant 0 with variant 2, and only for kind 2 and an entity with a migration form.
// Entity 2 counts when both persons have one.
bool VerschiltPerVariant(int Entiteit, int Soort, int Item) {
    if (Soort != 2) return false;
    if (!IsMBiljet[static_cast<std::size_t>(rt::checked::index(Entiteit, 0, 2))]) return false;
    return T(0, Entiteit, Item) != T(2, Entiteit, Item);
}

Int32 AlleenBijMBiljet(int p, Int32 Bedrag) { return IsMBiljet[Pers(p)] ? Bedrag : 0; }

// Letters G and F concern the partner, C and B the filer. A letter not listed here is allowed.
bool RubriekToegestaan(std::string_view Letter) {
    if (Letter == "G") return IsMBiljet[1];
    if (Letter == "C") return IsMBiljet[0];
    if (Letter == "F") return IsBuitenlands[1];
    if (Letter == "B") return IsBuitenlands[0];
    return true;
}

// Reads variant 1 only, first the joint entity 2 and then each person, and stops at the first
// amount that is not zero.
bool HeeftVerdeelbaarBijKwalificeren() {
    if (BerekeningsVariant[0] != 1) return false;
    for (int i : {363, 149, 193, 279})
        if (T(1, 2, i) != 0) return true;
    for (int e = 0; e <= 1; ++e)
        for (int i : {424, 583})
            if (T(1, e, i) != 0) return true;
    return false;
}

bool IsPartnerSituatieCode(int p) { return Code(p, 12077) == "j" || Kwalificeert[Pers(p)]; }

bool KwalificatieMogelijk(int p) {
    return IsBuitenlands[Pers(p)] && !Kwalificeert[Pers(p)] && T(2, p, 691) == 3;
}

bool BuitenlandsePeriodeVlag(int p) {
    p = Pers(p);
    const int o = AnderePersoon(p);
    if (!IsBuitenlands[p] || PartnerAanwezig == 0) return false;
    // A qualifying person needs the other to qualify or both codes to be "j"; one who does not
    // qualify needs both codes. If the other is a resident, the person's own "j" or own
    // qualification is enough.
    const bool r = Kwalificeert[p] ? (Kwalificeert[o] || BeideCode12077) : BeideCode12077;
    return IsBuitenlands[o] ? r : (IsPartnerSituatieCode(p) || r);
}

// Takes two periods written "ddmm-ddmm" and compares them as month-day numbers. The overlap 1
// January to 1 July gives 701 - 101 = 600 and passes; from 2 January it gives 599 and does not.
// Periods that do not overlap come out negative, and a text of another length is refused.
bool OverlapMeerDanZesMaanden(std::string_view A, std::string_view B) {
    if (A.size() != 9 || B.size() != 9) return false;
    auto getal = [](std::string_view ddmm) { return StrNaarIntOfNul(DatumSorteervorm(ddmm)); };
    const Int32 begin = std::max(getal(A.substr(0, 4)), getal(B.substr(0, 4)));
    const Int32 einde = std::min(getal(A.substr(5, 4)), getal(B.substr(5, 4)));
    return einde - begin > 599;
}

// Looks for a country of the other person that the person does not have. If there are several, the
// last one wins: own BEL against BEL and DEU gives DEU. If there is none, a resident partner gives
// "NLD" and a non-resident one an empty text.
AnsiString WoonlandCode(int p) {
    p = Pers(p);
    const int o = AnderePersoon(p);
    if (!IsBuitenlands[p]) return {};
    AnsiString gekozen;
    for (int i = 1; i <= 4; ++i) {
        const AnsiString& land = Tekst(o, 10150 + i);
        if (land.empty()) continue;
        bool eigen = false;
        for (int j = 10151; j <= 10154; ++j) eigen = eigen || Tekst(p, j) == land;
        if (!eigen) gekozen = land;
    }
    if (gekozen.empty() && !IsBuitenlands[o]) return "NLD";
    return gekozen;
}
