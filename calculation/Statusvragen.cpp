/*
 * Answers yes-or-no questions about a filled-in return, so that a caller can decide which findings
 * to show; some also hand back a message, flags or an error code. The answers are worked out
 * afresh from the person items, codes, totals, cards and calculation results, so those must be up
 * to date before the call. The short helpers at the top choose where a figure is read, above all
 * which calculation variant applies to the person. The meaning of true differs: for some questions
 * it signals a finding, for others that all is in order.
 */
#include "calculation/Statusvragen.h"

#include "calculation/Biljetsoort.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Winst.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Specificaties.h"

namespace {

Int32 PB(int p, int i) { return PersoonsItem(p, i); }
Int32 TT(int p, int i) { return TotaalItem(Pers(p), i); }
// The variant that applies to the person. In variant 1 the couple is calculated together, and
// functions that need joint figures then read entity 2.
int V(int p) { return BerekeningsVariant[Pers(p)]; }
Int32 W(int p, int i) { return T(V(p), p, i); }
bool C(int p, int i, std::string_view w) { return PersoonsCode(p, i) == w; }
AnsiString Afgekort(std::string_view s, std::size_t n) { return AnsiString(s.substr(0, n)); }

}  // namespace

// Only a full "ddmmyyyy" can match: "15062020" lies in "2020", while a date of another length
// gives false.
bool DatumInJaar(std::string_view datum, std::string_view jaar) {
    datum = datum.substr(0, 40);
    jaar = jaar.substr(0, 40);
    return datum.size() == 8 && datum.substr(4, 4) == jaar;
}

// True only with "j" on code 12077 and when none of the four country texts passes IsBelSurOfAbw;
// one match is enough for false.
bool GeenVerdragsland(int p) {
    if (!C(p, 12077, "j")) return false;
    for (int i : {10151, 10152, 10153})
        if (IsBelSurOfAbw(PersoonsTekst(p, i))) return false;
    return !IsBelSurOfAbw(PersoonsTekst(p, 10154));
}

bool HeeftInkomensverlies(int p) {
    const auto& t = InkomensverliesTabel[Pers(p)];
    // Elements counted over the rows: element 1 is row 0 field 1, element 7 row 1 field 1.
    return (PB(p, 6717) > 0 && t[0][1] > 0) || (PB(p, 6718) > 0 && t[1][1] > 0);
}

// Sets all four flags before it returns, so each can be read whatever the result. The flags a and
// b mean a total without the amounts behind it and may both be set; c and d mean an amount without
// a total and never go together with a or b.
bool TotaalZonderPersoonsbedrag(int p, bool& a, bool& b, bool& c, bool& d) {
    using namespace rekenhulp;
    const bool t = TT(p, 1037) != 0;
    a = t && PB(p, 6244) == 0;
    b = t && plus(PB(p, 6701), PB(p, 6702)) == 0;
    c = !t && PB(p, 6702) != 0;
    d = !t && PB(p, 6701) != 0;
    return a || b || c || d;
}

bool RuimteOverschreden(int p) { return C(p, 12049, "j") && PB(p, 6169) < PB(p, 6600); }

// Fills three flags for each person: a, c and e for the filer, b, d and f for the partner. Without
// a partner, b stays 1 and d and f stay 0. The first flag starts at 1 and drops only while code
// 12050 is empty although there is a W form, a profit or an amount in item 6056.
void AangifteSoortVlaggen(Int32& a, Int32& b, Int32& c, Int32& d, Int32& e, Int32& f) {
    a = b = 1;
    c = d = e = f = 0;
    auto persoon = [](int p, Int32& eerste, Int32& tweede, Int32& derde) {
        const AnsiString& code = PersoonsCode(p, 12050);
        if (code.empty() && (IsWBiljetOfWinst(p) || PB(p, 6056) > 0)) eerste = 0;
        if (code == "j" && PB(p, 6056) == 0) {
            if (TT(p, 1037) != 0) tweede = 1;
            if (W(p, 673) > 0 || W(p, 5) > 4) derde = 1;
        }
    };
    persoon(0, a, c, e);
    if (PartnerAanwezig != 0) persoon(1, b, d, f);
}

bool NLDPeriodeZonderBuitenland(int p) {
    return IsMBiljet[Pers(p)] && W(p, 11) != 0 && T(V(p), p + 4, 11) == 0;
}

bool GeenVermindering(int p) { return PB(p, 6093) > 0 && PB(p, 6059) == 0; }

bool HeeftNietGerealiseerdeAftrek(int p) {
    if (!C(p, 12021, "j")) return false;
    const auto& t = NietGerZATabel[Pers(p)];
    return t[6][1] > 0 || t[7][1] > 0 || t[8][1] > 0;
}

// With item 6061 at zero the question does not arise and the answer is yes. The figure is read
// from variant 0, whatever variant applies to the person.
bool VoldoendeUren(int p) { return PB(p, 6061) == 0 || T(0, Pers(p), 466) >= 2; }

// A "j" on code 12071 or no amount in items 6250 and 6251 settles it as not incomplete. After that
// one of the five amounts, or item 6700 at 2 or higher, is needed before an item 6204 of zero or
// less counts as a finding.
bool OnvolledigeGegevens(int p) {
    using namespace rekenhulp;
    if (C(p, 12071, "j") || plus(PB(p, 6250), PB(p, 6251)) == 0) return false;
    if (som(PB(p, 6702), PB(p, 6703), PB(p, 6704), PB(p, 6705), PB(p, 6707)) == 0 && PB(p, 6700) < 2) return false;
    return PB(p, 6204) <= 0;
}

// In variant 1 the figure stands with the couple, so entity 2 is read instead of the person.
bool IsNegatief(int p, int item) { return T(V(p), V(p) == 1 ? 2 : Pers(p), item) < 0; }

bool HeeftNegatiefBox3(int e) {
    for (int i : {98, 99, 100, 121, 122, 127, 129})
        if (T(0, e, i) < 0) return true;
    return false;
}

// Returns true when there is nothing to report; false comes with a message. The tests run on after
// a finding and the last one wins: with 500 deducted, room for 400 and 600 paid, the message about
// the room is replaced by the one about the 100 not deducted. Messages are cut at 79 characters.
bool LijfrenteBovenRuimte(int p, AnsiString& melding) {
    using namespace rekenhulp;
    bool goed = true;
    melding.clear();
    const Int32 afgetrokken = PB(p, 6130), ruimte = PB(p, 6387), betaald = PB(p, 6382);
    if (ruimte < afgetrokken) {
        goed = false;
        melding = Afgekort("Afgetrokken premies lijfrente (" + IntNaarStr(afgetrokken) + ") hoger dan ruimte (" +
                           IntNaarStr(ruimte) + ")",
                       79);
    }
    if (afgetrokken == 0 && betaald > 0) {
        goed = false;
        melding = Afgekort("Betaalde premies lijfrente (" + IntNaarStr(betaald) + ") worden niet in aftrek gebracht", 79);
    }
    if (afgetrokken > 0 && afgetrokken < betaald) {
        goed = false;
        melding = Afgekort("Deel van betaalde premies lijfrente (" + IntNaarStr(minus(betaald, afgetrokken)) +
                           ") worden niet in aftrek gebracht",
                       79);
    }
    return goed;
}

bool HeeftLijfrenteUitkering(int p) { return rekenhulp::plus(W(p, 118), W(p, 119)) != 0 && C(p, 12036, "x"); }

// True when item 47 is empty while item 482 holds an amount below the maximum for the person's
// age, although the income in item 41 is still under the phase-out limit.
bool ArbeidskortingAfbouw(int p) {
    return W(p, 47) == 0 && W(p, 41) != 0 && W(p, 482) != 0 && W(p, 41) < ArbeidskortingAfbouwgrens() &&
           W(p, 482) < MaxArbeidskorting(AowLeeftijd[Pers(p)], AowMaand[Pers(p)]);
}

Int32 InkomenUitWerk(int p) {
    using namespace rekenhulp;
    if (!C(p, 12050, "j")) return 0;
    return som(W(p, 41), W(p, 43), W(p, 45), W(p, 61));
}

bool KortingBovenGrens(int p) { return W(p, 47) > W(p, 482); }
bool KortingBovenLimiet(int p) { return MaxArbeidskorting(AowLeeftijd[Pers(p)], AowMaand[Pers(p)]) < W(p, 47); }

bool KortingPercentageBereikt(int p) {
    // Without income both sides of the comparison below could be 0, and the answer would wrongly
    // be yes.
    if (W(p, 41) == 0) return false;
    return W(p, 48) >= Toptarief() / 100 * W(p, 41);
}

namespace {

// Every card of the code of person p passes the test.
template <class F>
bool AlleKaarten(int p, std::string_view code, F goed) {
    // Without a card of this code the loop ends at once and the answer is true, so a missing card
    // is not a finding. The first card that fails ends the search.
    const AnsiString letters = PersoonLetters(Pers(p), 0, true);
    Int32 positie = 0;
    while (VolgendeKaart(positie, letters, code) == 1)
        if (!goed(HuidigeKaart)) return false;
    return true;
}

// Description and amount belong together: both filled or both empty passes, one without the other
// fails.
bool Gepaard(const TKaart& k, int kolom) { return IsGevuld(k.Omschrijving) == (k.Bedrag[kolom] != 0); }

}  // namespace

// The amount to pair with the description is in column 3 on card 0110.00 but in column 2 on
// 0111.00. Other cards always pass.
bool KaartenCompleet0110(int p, std::string_view code) {
    return AlleKaarten(p, code, [](const TKaart& k) {
        if (k.KaartCode == "0110.00") return Gepaard(k, 3);
        if (k.KaartCode == "0111.00") return Gepaard(k, 2);
        return true;
    });
}

// Milder than Gepaard: an amount without a description fails, but a description without amounts
// passes.
bool KaartenCompleet011110(int p) {
    return AlleKaarten(p, "0111.10", [](const TKaart& k) {
        return IsGevuld(k.Omschrijving) || (k.Bedrag[1] == 0 && k.Bedrag[2] == 0);
    });
}

bool KaartenCompleet0116(int p) {
    return AlleKaarten(p, "0116.00", [](const TKaart& k) { return IsGevuld(k.Omschrijving) || k.Bedrag[3] == 0; });
}

// Always writes the text, and empties it when the figure is not negative, so a caller that
// collects several messages needs a fresh text for each.
void MeldingBijNegatief(int item, int v, int e, std::string_view melding, AnsiString& tekst) {
    tekst = T(v, e, item) < 0 ? AnsiString(melding) : AnsiString();
}

// Joins the labels of all negative categories, for instance "Aandelen-Overig bezit-". The text is
// filled even when the result is false because PeriodeControleGewenst is off, so go by the result
// and not by the text.
bool NegatieveBox3Categorieen(int p, AnsiString& tekst) {
    static constexpr std::array<std::pair<int, std::string_view>, 8> Categorieen = {{
        {229, "Bankrekeningen Nederland-"},
        {230, "Bankrekeningen buitenland-"},
        {285, "Aandelen-"},
        {235, "Onroerende zaken Nederland-"},
        {236, "Onroerende zaken buitenland-"},
        {237, "Kapitaalverzekeringen-"},
        {238, "Periodieke uitkeringen-"},
        {239, "Overig bezit-"},
    }};
    const int e = V(p) == 1 ? 2 : Pers(p);
    tekst.clear();
    for (const auto& [item, label] : Categorieen) {
        AnsiString deel;
        MeldingBijNegatief(item, V(p), e, label, deel);
        tekst += deel;
    }
    if (tekst.empty()) return false;
    return PeriodeControleGewenst[V(p)][Pers(p)];
}

// The name selects a part and a whole among the totals; another name gives false and an empty
// text. One euro is taken off the part before the comparison: against a whole of 1000, a part of
// 180 is reported and 170 is not. A whole of 0 is never reported.
bool BelegOverschot(int p, std::string_view naam, AnsiString& tekst) {
    using namespace rekenhulp;
    tekst.clear();
    int deel, geheel;
    if (naam == "Groenbeleg") {
        deel = 1435;
        geheel = 1436;
    } else if (naam == "Effect") {
        deel = 1443;
        geheel = 1444;
    } else {
        return false;
    }
    // The check allows 17 %, the message names 15 %.
    if (TT(p, geheel) != 0 && minus(TT(p, deel), 1) >= 0.17L * TT(p, geheel)) {
        tekst = "(" + IntNaarStr(TT(p, deel)) + " is meer dan 15% over " + IntNaarStr(TT(p, geheel)) + ")";
        return true;
    }
    return false;
}

bool NegatiefResultaat(int p) { return rekenhulp::plus(PB(p, 6114), TT(p, 1021)) < 0; }
bool GeenTotaal1030(int p) { return TT(p, 1030) < 1; }
bool KleinResultaat(int p) { return PB(p, 6535) > 0 && PB(p, 6535) < DrempelResultaat5000() && TT(p, 1051) == 0; }
bool DekkingA(int p) { return rekenhulp::plus(PB(p, 6550), PB(p, 6552)) >= PB(p, 6085); }
bool OuderMetBedragen(int p) { return AowLeeftijd[Pers(p)] > 64 && PB(p, 6082) > 0 && PB(p, 6593) > 0; }
// A finding needs both a positive correction and a positive sum from the accounts. With last
// year's reserve known at 10.000, accounts of 6.000 and a correction of 4.000 are accepted, while
// a correction of 5.000 makes 11.000 and is reported. Without the conversion there is nothing to
// compare with, so each such pair is reported and the message ends without last year's amount.
bool ForBeginOokGecorrigeerd(int p, AnsiString& tekst) {
    using namespace rekenhulp;
    tekst.clear();
    const Int32 jaarstuk = plus(PB(p, 6583), PB(p, 6588));
    const Int32 correctie = PB(p, 6593);
    if (correctie <= 0 || jaarstuk <= 0) return false;
    // After the conversion of all amounts last year's closing reserve is known: only more than that counts
    // twice (a correction that makes up what the accounts leave out does not).
    const bool geconverteerd = PB(p, ItemForCorrectieStaat) != ForCorrectieGeenConversie;
    const Int32 samen = plus(jaarstuk, correctie);
    if (geconverteerd && samen <= PB(p, ItemForVorigJaar)) return false;
    const auto bedrag = [](Int32 x) { return rt::trim(IntMetPunten(x, 12)); };
    tekst = "Stand FOR 1-1 volgt uit jaarstuk(ken) en is ook gecorrigeerd, telt de correctie de stand dubbel? "
            "Vergelijk jaarstuk(ken) " + bedrag(jaarstuk) + " + correctie " + bedrag(correctie) + " = " + bedrag(samen) +
            " met stand 31-12-" + VorigJaarTekst + " volgens aangifte " + VorigJaarTekst +
            (geconverteerd ? ": " + bedrag(PB(p, ItemForVorigJaar)) : AnsiString());
    return true;
}
bool DekkingB(int p) { return rekenhulp::plus(PB(p, 6551), PB(p, 6553)) >= PB(p, 6087); }
bool DekkingC(int p) { return PB(p, 6548) >= PB(p, 6268); }

// Either of the codes 12073 and 12074 is enough to expect totals; it is a finding when the three
// together come to 0.
bool GeenTotalenBijKeuzeA(int p) {
    using namespace rekenhulp;
    if (!C(p, 12073, "j") && !C(p, 12074, "j")) return false;
    return som(TT(p, 1301), TT(p, 1303), TT(p, 1307)) == 0;
}

bool GeenTotalenBijKeuzeB(int p) {
    return C(p, 12062, "j") && rekenhulp::som(TT(p, 1297), TT(p, 1299), TT(p, 1300)) == 0;
}
bool KeuzeBMetVlag(int p) { return C(p, 12062, "j") && IsCBiljet[Pers(p)]; }
bool BeideKeuzes(int p) { return C(p, 12073, "j") && C(p, 12062, "j"); }
bool TotaalZonder1001(int p) { return TT(p, 1366) != 0 && TT(p, 1001) == 0; }

// Returns true when all is in order or the check is not wanted. On false, a holds the error code
// of the first block or b that of the second.
bool PeriodeStatus(int p, Int32& a, Int32& b) {
    a = b = 0;
    if (!PeriodeControleGewenst[V(p)][Pers(p)]) return true;
    // The person's own ex-partners, as typed on the person's page: the records for print take the other
    // person's when a person of the couple has none, and a person could not clear a finding about those.
    const auto& blokken = Adresblokken[Pers(p)];
    if (!blokken[0].Geldig) {
        a = blokken[0].Foutcode;
        return false;
    }
    if (blokken[1].Gevuld && !blokken[1].Geldig) {
        b = blokken[1].Foutcode;
        return false;
    }
    // Reached only if the first block is valid, so an empty first block has to count as valid for
    // code 16 to come out. The second block is tested only when filled, so it may stay empty
    // beside a filled first one.
    if (!blokken[0].Gevuld && !blokken[1].Gevuld) {
        a = 16;
        return false;
    }
    return true;
}

// Looks at both places, whether or not there is a partner, and one filled text is enough.
bool HeeftAdresHistorie() {
    for (int p = 0; p <= 1; ++p)
        for (int i : {10084, 10085, 10086, 10087, 10088, 10181, 10182, 10183, 10184, 10185})
            if (IsGevuld(PersoonsTekst(p, i))) return true;
    return false;
}
