/*
 * Turns the answers about the filer's situation into the fiscal-partner state, and derives from it
 * the texts, ages, flags and table items that depend on having a partner. BepaalPartnerSituatie
 * drives it: it clears the results of the previous run, judges the filer's birth year, lets
 * PasSituatieToe translate the answers, and only then computes the partner's side. The results
 * live in globals, with PartnerAanwezig as the pivot: 0 no partner, 1 part of the year, 2 the
 * whole year. BepaalPartnerStatus reads that value, so it has to run afterwards.
 */
#include "calculation/PartnerSituatie.h"

#include <algorithm>

#include "calculation/Kolommen.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "returndata/Belastingkantoren.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/FiscDatV.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

using persoonshulp::Code;
using persoonshulp::Tekst;

Int32 SituatieNummer = 0;
AnsiString PeriodeAntwoord;
AnsiString SamenwoonAntwoord;
AnsiString SituatieTekst;
AnsiString PartnerKeuzeTekst;
AnsiString PartnerStatusTekst;
// True once the chosen situation has the answers it needs: situations 1 and 4 need no more, 2
// needs the period answer, 3 needs both the cohabiting and the period answer.
bool SituatieIngevuld = false;
bool AangeverGeldig = false;
bool PartnerGeldig = false;
std::array<Int32, 3> Leeftijden;
bool DeelJaarKeuze1 = false;
bool DeelJaarKeuze2 = false;
// Whether the filer's and the partner's places ask the part-year choice: the couple's situation, set together.
PERSOONSRECORD(Paar, DeelJaarKeuze1);
PERSOONSRECORD(Paar, DeelJaarKeuze2);
// Set only for situation 3 with the cohabiting answer "n"; period "d" after a "j" also ends
// without a partner but leaves this false.
bool GeenPartnerSamenwoner = false;
bool HeelJaarGetrouwdVlag = false;
bool HeelJaarPartnerVlag = false;
Int32 PersoonSchermStand = 0;
bool HeeftFiscaalPartnerVlag = false;
bool PartnerMetLeeftijd = false;
bool VerderePaginas = false;
Int32 SituatieSoort = 0;
std::array<AnsiString, 2> EinddatumTeksten;
PERSOONSRECORD(Persoon, EinddatumTeksten);

namespace {

const AnsiString& Algemeen(int n) { return AlgemeneCode(11000 + n); }

// Item 466 in variants 0 and 1 of filer and partner.
void ZetItem466(Int32 code) {
    for (int v = 0; v <= 1; ++v)
        for (int e = 0; e <= 1; ++e) T(v, e, 466) = code;
}

void AowTest(int p) {
    // The test gets the birth date as the calculation takes it, so the 1 July rule also moves the
    // state-pension age and month.
    AowLeeftijdBereikt(BerekeningsGeboortedatum(p), Tekst(p, 10020), 2020, AowMaand[Pers(p)], AowLeeftijd[Pers(p)]);
}

void ValideerLand(int p) {
    AnsiString& land = Tekst(p, 10137);
    LandcodeGoed(land, true, true, true);
}

// Only sets flags and never clears them, so BepaalPartnerSituatie must have reset them first.
// Example: situation 2 with period "c" gives PartnerAanwezig 1, both part-year choices true and
// item 466 code 1; with period "a" it gives PartnerAanwezig 2 and code 4.
void PasSituatieToe(const AnsiString& suffix) {
    const AnsiString& a = PeriodeAntwoord;
    const bool cOfD = a == "c" || a == "d";
    const AnsiString keuze = "Deel van 2020 fiscale partners en heel 2020 na keuze." + suffix;
    switch (SituatieNummer) {
        case 1:
            PartnerAanwezig = 2;
            SituatieTekst = "Heel 2020 getrouwd";
            SituatieIngevuld = true;
            HeelJaarGetrouwdVlag = true;
            PartnerKeuzeTekst = "Aangever + echtgenoot zijn heel 2020 fiscale partners" + suffix;
            ZetItem466(4);
            break;
        case 2:
            PartnerAanwezig = 1;
            SituatieTekst = "Deel 2020 getrouwd";
            // Period "a" lifts the part-year marriage to a partnership for the whole year, which
            // is why PartnerAanwezig is raised from the 1 set just above.
            if (a == "a") {
                PartnerAanwezig = 2;
                PartnerKeuzeTekst = "Aangever + echtgenoot zijn heel 2020 fiscale partners." + suffix;
                ZetItem466(4);
            } else if (a == "b" || cOfD) {
                PartnerKeuzeTekst = keuze;
            }
            if (cOfD) DeelJaarKeuze1 = DeelJaarKeuze2 = true;
            if (a == "b") ZetItem466(3);
            if (a == "c") ZetItem466(1);
            SituatieIngevuld = !a.empty();
            break;
        case 3:
            if (SamenwoonAntwoord == "j") {
                PartnerAanwezig = 1;
                SituatieTekst = "Samenwonend";
                if (a == "a") {
                    PartnerAanwezig = 2;
                    PartnerKeuzeTekst = "Aangever en partner zijn heel 2020 fiscale partners." + suffix;
                    ZetItem466(4);
                } else if (a == "b" || a == "c") {
                    PartnerKeuzeTekst = keuze;
                    ZetItem466(a == "b" ? 3 : 1);
                } else if (a == "d") {
                    // Takes back the 1 set at the top of this branch: this couple lives together
                    // but has no fiscal partnership. The part-year choice below is still asked for
                    // both.
                    PartnerAanwezig = 0;
                    PartnerKeuzeTekst = "Aangever en samenwoonpartner zijn in 2020 geen fiscale partners";
                }
                if (cOfD) DeelJaarKeuze1 = DeelJaarKeuze2 = true;
            } else if (SamenwoonAntwoord == "n") {
                GeenPartnerSamenwoner = true;
                PartnerKeuzeTekst = "Aangever en samenwoonpartner zijn in 2020 geen fiscale partners.";
                if (cOfD) DeelJaarKeuze1 = true;
            }
            SituatieIngevuld = !SamenwoonAntwoord.empty() && !a.empty();
            break;
        case 4:
            SituatieTekst = "Anders";
            PartnerKeuzeTekst = "De aangever heeft in 2020 geen fiscale partner.";
            SituatieIngevuld = true;
            DeelJaarKeuze1 = true;
            break;
        default: break;
    }
    // Must follow the switch, since several branches change PartnerAanwezig more than once.
    HeelJaarPartnerVlag = PartnerAanwezig == 2;
}

}  // namespace

AnsiString GeboortedatumVoorBerekening(std::string_view Datum, bool EersteJuli) {
    AnsiString d(Datum.substr(0, std::min<std::size_t>(Datum.size(), 8)));
    // Only a birthday on 1 January is moved, and the year is kept: "01011955" becomes "01071955".
    // The length test lets a text without a year come out as just "0107".
    if (EersteJuli && d.starts_with("0101")) d = "0107" + (d.size() > 4 ? d.substr(4, 4) : AnsiString());
    return d;
}

AnsiString BerekeningsGeboortedatum(int p) {
    return GeboortedatumVoorBerekening(Tekst(p, 10027), Code(p, 12032) == "j");
}

// Wie is checked against 0 to 2 before it picks a name. An empty date is reported as missing, any
// other as incorrect, so the caller must already have found that the date gives no age.
AnsiString GeboortedatumMeldingTekst(int Wie, std::string_view Datum) {
    static const char* const Namen[] = {"aangever", "partner", "jongste kind"};
    const AnsiString naam = Namen[rt::checked::index(Wie, 0, 2)];
    if (Datum.empty()) return "Geboortedatum " + naam + " ontbreekt";
    return "Geboortedatum " + naam + " " + GeboortedatumGetoond(Datum) + " is onjuist";
}

AnsiString GeboortedatumGetoond(std::string_view Datum) {
    // Eight digits are written as a date; any other text as it stands (00-00-1950 is no ddmmyyyy to put hyphens in).
    return ZonderStuurtekens(Datum.size() == 8 && BestaatUitCijfers(Datum) ? DatumMetScheiding(Datum, '-') : AnsiString(Datum));
}

AnsiString GeboortedatumGevolgTekst(int Wie) {
    return rt::checked::index(Wie, 0, 2) == 2 ? "Het kind telt niet mee" : "Berekend als jonger dan de AOW-leeftijd";
}

const AnsiString& GeboortedatumVanMelding(int p, bool Kind) { return Tekst(rt::checked::index(p, 0, 1), Kind ? 10038 : 10027); }

AnsiString GeboortedatumMelding(int p, bool Kind) {
    const int q = rt::checked::index(p, 0, 1);
    if (Kind) {
        // The filer's youngest child counts for the household, the partner's own only when the person screen asks
        // for it; a child left out is none.
        const AnsiString& datum = Tekst(q, 10038);
        // An empty child's date means no child and gives no message, unlike a person's own date.
        // The limit is -1 because a child born during 2020 has that age on 1 January, while -2
        // stands for a date without an age.
        if (datum.empty() || (q == 1 && !PartnerKindVraag) || LeeftijdOpEenJanuari(datum, 2020) >= -1) return {};
        return GeboortedatumMeldingTekst(2, datum);
    }
    if (q == 1 && !HeeftFiscaalPartner()) return {};
    // Judged on the date as the calculation takes it, but the message names the text as it was
    // entered.
    if (LeeftijdOpEenJanuari(BerekeningsGeboortedatum(q), 2020) >= -1) return {};
    return GeboortedatumMeldingTekst(q, Tekst(q, 10027));
}

bool HeeftFiscaalPartner() { return PartnerAanwezig != 0; }

const AnsiString& GeefPartnerKeuzeTekst() { return PartnerKeuzeTekst; }

bool IsAangeverJongste(Int32 LeeftijdAangever, Int32 LeeftijdPartner, std::string_view GeboorteAangever,
                       std::string_view GeslachtAangever, std::string_view GeboortePartner) {
    if (GeboorteAangever.size() != 8 || GeboortePartner.size() != 8) return false;
    // A difference in whole years decides at once; only equal ages go on to the birthday.
    if (LeeftijdAangever != LeeftijdPartner) return LeeftijdAangever < LeeftijdPartner;
    // Month and day, as "mmdd".
    const AnsiString a = AnsiString(GeboorteAangever.substr(2, 2)) + AnsiString(GeboorteAangever.substr(0, 2));
    const AnsiString b = AnsiString(GeboortePartner.substr(2, 2)) + AnsiString(GeboortePartner.substr(0, 2));
    // The later birthday in the year is the younger person. Putting the month first makes a plain
    // text comparison follow the calendar: 02-11 gives "1102" and 15-03 gives "0315", so the filer
    // born in November is the younger. On the same day, a filer with code "v" counts as the
    // younger.
    if (a != b) return a > b;
    return GeslachtAangever == "v";
}

bool AnderJongsteKindPartner() { return PartnerAanwezig == 1 && Algemeen(22) == "a"; }

AnsiString EinddatumTekst(int p) {
    // Item 6022 must already hold the month from text 10020. Zero means no end within the year, so
    // the whole year counts; otherwise "05032020" with month 3 gives day "5" and the third month
    // name.
    const Int32 maand = PersoonsItem(p, 6022);
    if (maand == 0) return "31 december";
    AnsiString dag = Tekst(p, 10020).substr(0, 2);
    if (dag.starts_with("0")) dag.erase(0, 1);
    return dag + " " + Maandnamentabel[static_cast<std::size_t>(rt::checked::index(maand, 1, 12))];
}

Int32 BelastingkantoorVanPersoon(int p) {
    Int32 nummer = 0;
    // Only the first three characters count. When they do not form a number the result is 0,
    // without a lookup.
    if (!StrNaarInt(std::string_view(Tekst(p, 10053)).substr(0, std::min<std::size_t>(Tekst(p, 10053).size(), 3)), nummer))
        return 0;
    return ZoekBelastingkantoor(nummer);
}

void VulPartnerStandaarden() {
    AnsiString& geslacht = PersoonsCode(1, 12007);
    // Only an empty code is filled in, with the opposite of the filer's; a code already entered
    // stays. If the filer's is neither "m" nor "v", the partner's remains empty.
    if (geslacht.empty()) {
        if (Code(0, 12007) == "m") geslacht = "v";
        else if (Code(0, 12007) == "v") geslacht = "m";
    }
    for (int p = 0; p <= 1; ++p) {
        PersoonsItem(p, 6091) = LeeftijdOpEenJanuari(Tekst(p, 10038), 2020);
        // Header texts 3 and 16: birth date and date of death.
        RekenTekst(p, 2) = Tekst(p, 10027);
        RekenTekst(p, 15) = Tekst(p, 10020);
    }
    ValideerLand(1);
    // Copied on each run, so the partner's text 10058 follows the filer's and anything else stored
    // there is overwritten.
    Tekst(1, 10058) = Tekst(0, 10058);
}

namespace {

// The age by the birth year alone, by which a person's situation is judged: a date that cannot be (00-00-1950,
// 00-00-0000), or one too long ago to give an age (01-01-1800), still says that its person was born, so that his
// situation and his partner stand, though it gives the computation no age. Only a year after 2020, or none, says
// otherwise.
Int32 LeeftijdVolgensJaar(const AnsiString& Datum) {
    // Day and month are replaced by 1 January, so an impossible day or month no longer spoils a
    // usable year.
    const Int32 Leeftijd = LeeftijdOpEenJanuari(Datum.size() == 8 ? "0101" + Datum.substr(4, 4) : Datum, 2020);
    if (Leeftijd != -2) return Leeftijd;
    const AnsiString JaarTekst = Datum.substr(4, 4);
    // A year that is not all digits becomes 2021, which makes the next line return the -2
    // unchanged.
    const Int32 Jaar = BestaatUitCijfers(JaarTekst) ? StrNaarIntOfNul(JaarTekst) : 2021;
    return Jaar <= 2020 ? 2020 - Jaar - 1 : Leeftijd;
}

}  // namespace

void BepaalPartnerSituatie() {
    Leeftijden[0] = LeeftijdOpEenJanuari(BerekeningsGeboortedatum(0), 2020);

    AnsiString& vorigJaar = Tekst(0, 10001);
    vorigJaar.clear();
    const AnsiString& c101 = Code(0, 12101);
    const AnsiString& c102 = Code(0, 12102);
    if (c101 == "2") vorigJaar = "Vorig jaar: heel jaar gehuwd ";
    else if (c101 == "3") vorigJaar = "Vorig jaar: deel jaar gehuwd ";
    else if (c101 == "1" || c101 == "4") {
        if (c102 == "1") vorigJaar = "Vorig jaar: alleenstaande ouder ";
        else if (c102 == "2" || c102 == "3") vorigJaar = "Vorig jaar: gez. huishouding ";
    }

    InitFiscDat();
    PersoonsItem(0, 6022) = MaandIn2020(Tekst(0, 10020));
    AowTest(0);
    ValideerLand(0);
    InitFiscDat2021();
    // Has to come before PasSituatieToe, which writes item 466 for some answers only; situation 4
    // and period "d", for example, write nothing.
    WisItem(466);

    // These globals outlive a run, and the steps below mostly only set them, so an answer that was
    // changed or withdrawn would otherwise keep its old effect.
    SituatieTekst = "<< Invullen";
    PartnerKeuzeTekst.clear();
    PartnerAanwezig = 0;
    SituatieNummer = 0;
    PeriodeAntwoord.clear();
    SamenwoonAntwoord.clear();
    SituatieIngevuld = AangeverGeldig = PartnerGeldig = false;
    DeelJaarKeuze1 = DeelJaarKeuze2 = GeenPartnerSamenwoner = false;
    HeelJaarGetrouwdVlag = HeelJaarPartnerVlag = HeeftFiscaalPartnerVlag = PartnerMetLeeftijd = false;
    VerderePaginas = false;
    PersoonSchermStand = 0;
    SituatieSoort = 0;
    Leeftijden[1] = Leeftijden[2] = 0;
    // The partner's state-pension age and month come from the partner's birth date below, only with a
    // partner: without one they are those of no partner, not those of the last return's partner.
    AowLeeftijd[1] = 0;
    AowMaand[1] = 0;
    const AnsiString suffix = (Code(0, 12010) == "c" || Code(0, 12010) == "m")
                                  ? " (bij kwalif. buitenl.belastingplicht)" : "";

    const bool beoordeeld = LeeftijdVolgensJaar(BerekeningsGeboortedatum(0)) >= -1;
    if (beoordeeld) {
        AangeverGeldig = true;
        PeriodeAntwoord = Algemeen(37);
        // One "j" is enough, but "n" needs both codes. With one "n" and the other open the answer
        // stays empty, and situation 3 counts as not filled in.
        if (Algemeen(38) == "j" || Algemeen(18) == "j") SamenwoonAntwoord = "j";
        else if (Algemeen(38) == "n" && Algemeen(18) == "n") SamenwoonAntwoord = "n";
        SituatieNummer = StrNaarIntOfNul(Algemeen(36));
        PasSituatieToe(suffix);
    }

    if (SituatieIngevuld) {
        PersoonsItem(1, 6022) = 0;
        // PasSituatieToe must have run, because HeeftFiscaalPartner reads the PartnerAanwezig it
        // sets.
        if (HeeftFiscaalPartner()) {
            Leeftijden[1] = LeeftijdOpEenJanuari(BerekeningsGeboortedatum(1), 2020);
            Leeftijden[2] = IsAangeverJongste(Leeftijden[0], Leeftijden[1], BerekeningsGeboortedatum(0), Code(0, 12007),
                                              BerekeningsGeboortedatum(1)) ? 1 : 0;
            PersoonsItem(1, 6022) = MaandIn2020(Tekst(1, 10020));
            AowTest(1);
        }
    }

    // Stricter than the filer's limit of -1: the partner's age by birth year must be above 0.
    const bool partnerGeboren =
        SituatieIngevuld && HeeftFiscaalPartner() && LeeftijdVolgensJaar(BerekeningsGeboortedatum(1)) > 0;
    const Int32 gelopen = beoordeeld ? 1 : 0;
    // A filled-in situation implies that the filer was judged, so gelopen is 1 in the last two
    // branches. That gives 0 or 1 while answers are missing, 2 with a partner whose birth year
    // does not pass, and 3 with one who does or without a partner.
    if (!SituatieIngevuld) PersoonSchermStand = gelopen;
    else if (HeeftFiscaalPartner()) PersoonSchermStand = 1 + (partnerGeboren ? 1 : 0) + gelopen;
    else PersoonSchermStand = 2 + gelopen;
    HeeftFiscaalPartnerVlag = HeeftFiscaalPartner();
    // The partner word of the screens and printouts: a spouse for the married situations, a housemate for
    // a cohabiting partner; none without a fiscal partner.
    PartnerSoort = !HeeftFiscaalPartner() ? 0 : SituatieNummer == 3 ? 1 : 2;
    PartnerGeldig = partnerGeboren;

    VulPartnerStandaarden();
    // With a partner the further pages wait for a usable birth year; without one the completed
    // situation is enough.
    VerderePaginas = HeeftFiscaalPartner() ? PartnerGeldig : SituatieIngevuld;
    Leeftijd = Leeftijden;

    for (int p = 0; p <= 1; ++p) {
        const Int32 maand = PersoonsItem(p, 6022);
        T(0, p, 2) = maand;
        T(0, p, 1) = 0;
        if (maand != 0 && Leeftijden[p] == 64) {
            const AnsiString& geboorte = Tekst(p, 10027);
            const AnsiString verjaardag = geboorte.substr(0, std::min<std::size_t>(geboorte.size(), 4)) + "2020";
            // Marks a person who was 64 on 1 January and died before turning 65. Born 20-05-1955
            // with date of death 10-03-2020: the birthday text is "20052020", the death comes
            // earlier, and item 1 becomes 1.
            if (DatumEerder(Tekst(p, 10020), verjaardag)) T(0, p, 1) = 1;
        }
        EinddatumTeksten[p] = EinddatumTekst(p);
        T(0, p, 4) = BelastingkantoorVanPersoon(p);
        // The credits and the premium step read the dates of the state-pension test: the birth date as
        // the calculation takes it, and the date of death, up to which the person's year counts.
        Kortingsblok[Pers(p)].Geboortedatum = BerekeningsGeboortedatum(p);
        Kortingsblok[Pers(p)].Peildatum = Tekst(p, 10020);
    }

    // Takes the earlier of the two months, where 0 means none and must not win as the lowest. With
    // 0 for the filer and 5 for the partner it is 5, so code 1 in item 466 becomes 4 for both;
    // month 7 or later leaves the code alone.
    Int32 vroegste = PersoonsItem(0, 6022) >= 1 ? PersoonsItem(0, 6022) : 0;
    const Int32 partner = PersoonsItem(1, 6022);
    if (partner > 0 && (vroegste == 0 || partner < vroegste)) vroegste = partner;
    if (vroegste > 0 && vroegste < 7 && T(0, 0, 466) == 1) ZetItem466(4);

    PartnerMetLeeftijd = HeeftFiscaalPartner() && PartnerGeldig;
    SituatieSoort = !HeeftFiscaalPartner() ? 0 : (SituatieNummer == 3 ? 1 : 2);
}

void BepaalPartnerStatus() {
    PartnerStatusTekst.clear();
    PartnerStatus = PartnerAanwezig;
    // Only a part-year partnership can become 3, by the choice in general code 35; states 0 and 2
    // pass through unchanged and leave the text empty.
    if (PartnerStatus == 1 && AlgemeneCode(11035) == "j") PartnerStatus = 3;
    if (PartnerStatus == 3) PartnerStatusTekst = "Gekozen voor fiscaal (jaar)partnerschap";
    if (PartnerStatus == 1) PartnerStatusTekst = "Niet gekozen voor fiscaal (jaar)partnerschap";
}
