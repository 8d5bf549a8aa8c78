// The questions on living abroad and the tax partnership of the return form: how the recalculation
// decided whether the person had a tax partner in 2020, as a chain of yes/no lines.
#include "calculation/Belastingplicht.h"
#include "documents/Documentnamen.h"
#include "documents/PrBiljet.h"
#include "documents/Vraagnummers.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

void PartnerRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
// Kolom 0 stands for K4, so a caller names a column only when it departs from that, as the partner
// details do with 40.
void PartnerJaNee(std::string_view NL, std::string_view EN, bool Ja, int Kolom = 0) {
    SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, Kolom == 0 ? K4() : Kolom);
}
// Waarde is written as passed; a caller that wants a shaded field must wrap it in GearceerdVeld
// first.
void PartnerTekst(std::string_view NL, std::string_view EN, std::string_view Waarde, int Kolom) {
    SchrijfLabelTekst(TaalTekst(NL, EN), Waarde, Kolom);
}
// An exact comparison with one value. An empty code is neither "j" nor "n", so "not n" and "is j"
// differ for a question left open; the callers below choose between them on purpose per question.
bool CodeIs(int Persoon, int Item, std::string_view Waarde) { return PersoonsCode(Persoon, Item) == Waarde; }
// Woonadrescode "a" means registered at the same address for the whole year. "b" and "c" stand for
// a part of the year, and any other value for not at all; DrukVraagFiscaalPartner tests them in
// that order.
bool OpAdresHeelJaar() { return Woonadrescode == "a"; }
// Returns a reference into the shared table, so nothing is copied and the text follows later
// changes to it. Only the person is normalised with Pers; n must be a valid position in the row.
const rt::AnsiString& PartnerTekstVan(int Persoon, int n) {
    return Persoonsteksten[static_cast<size_t>(Pers(Persoon))][static_cast<size_t>(n)];
}
// The joint request to be partners for the whole year and its conclusion.
void DrukGezamenlijkVerzoek(int Persoon) {
    PartnerRegel(" _Doet u samen een verzoek om voor heel 2020 als ", " _Do you jointly request to be regarded as tax partners");
    // Either ground is enough: status 3, or being a partner under a regulation. The outcome
    // decides both the printed answer and the conclusion, so the two cannot contradict each other.
    // Both conclusions end the block, so whatever a caller prints next starts a new one.
    const bool ja = FiscaalPartnerschapStatus() == 3 || IsPartnerVoorRegeling(Persoon);
    PartnerJaNee(" _fiscale partners te worden beschouwd?", " _for the whole year?", ja);
    if (ja)
        DrukHeelJaarPartners();
    else
        DrukDeelJaarPartners();
}

}  // namespace

// Prints the stay abroad, the insurance and the chain of questions on the Dutch tax position.
// Soort 7 is the M return, which adds the migration date and the months per period. Variant
// matters only for the insurance answer on the other kinds.
void DrukVraagBuitenNederland(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    const bool m = Soort == 7;
    // 1., 2.
    SchrijfKop2(TaalTekst("1 Als u in 2020 buiten Nederland woonde", "1 If you lived outside the Netherlands in 2020"));
    if (m) {
        const rt::AnsiString datum = GearceerdVeld(DatumMetScheiding(PersoonsTekst(p, 10155), '-'), 12);
        // One stored date serves both cases; EmigratieVlag only chooses the caption. The flag is
        // shared and not kept per person.
        if (EmigratieVlag)
            PartnerTekst(" _Emigratiedatum", " _Emigration date", datum, K4());
        else
            PartnerTekst(" _Immigratiedatum", " _Immigration date", datum, K4());
        SchrijfLegeRegel();
    }
    // 3. - 5.
    SchrijfRegel(TaalTekst("a_In welke landen buiten Nederland woonde u in ",
                           "a_In which countries did you live outside the Netherlands in ") +
                 "2020?");
    SchrijfLabelMet2Teksten("", TaalTekst("Landcode", "Country code"), K3(), TaalTekst("Periode", "Period"));
    // Country and period are parallel series of four: i = 2 pairs text 10153 with 10161. A pair is
    // skipped only when both halves are empty, so a country without a period still prints, and an
    // empty pair in the middle does not stop the later ones.
    for (int i = 0; i <= 3; ++i) {
        const rt::AnsiString& land = PersoonsTekst(p, 10151 + i);
        const rt::AnsiString& periode = PersoonsTekst(p, 10159 + i);
        if (land.empty() && periode.empty()) continue;
        SchrijfRegel(rt::AnsiString(60, ' ') + GearceerdVeld(land, 5) + "  " + GearceerdVeld(periode, 10));
    }
    // 6. - 8.
    PartnerTekst("b_Wat is uw nationaliteit?", "b_What is your nationality?", GearceerdVeld(PersoonsTekst(p, 10156), 5),
                 K4());
    // The two sources have opposite senses. On an M return only the code "j" gives yes, so an
    // empty code prints no; on other kinds only the value 1 gives no, so a 0 prints yes.
    PartnerJaNee("c_Was u in Nederland verplicht verzekerd?", "c_Were you compulsorily insured in the Netherlands?",
                 m ? CodeIs(p, 12082, "j") : T(Variant, p, 682) != 1);
    // Only an explicit "n" counts as no. An open code therefore prints yes and also opens the
    // follow-up questions below.
    const bool inNederland = !CodeIs(p, 12081, "n");
    PartnerJaNee(" _Had u inkomsten uit/bezittingen in Nederland?",
                 " _Did you earn income in or have possessions in the Netherlands?", inNederland);
    PartnerRegel(" _(Was u in Nederland belastingplichtig?)", " _(Did you fall under Dutch tax rules?)");
    // 9.
    if (inNederland) {
        PartnerRegel(" _Woonde u in 2020 in de Europese Unie (EU), IJsland,",
                     " _Did you live in 2020 in the European Union (EU), Iceland,");
        PartnerRegel(" _Liechtenstein, Noorwegen of in Zwitserland?", " _Liechtenstein, Norway or in Switzerland?");
        PartnerJaNee(" _of op \xE9\xE9n der BES-eilanden?", " _or at one of the BES-islands?", CodeIs(p, 12004, "j"));
        // The code 12077 answers two different questions, and 12004 decides which: with "n" it is
        // Suriname or Aruba, otherwise it is Belgium with Dutch income. The Belgium question
        // appears only for someone who is not a qualifying foreign taxpayer.
        if (CodeIs(p, 12004, "n")) {
            PartnerJaNee(" _Woonde u in 2020 in Suriname of op Aruba? ", " _Did you live in 2020in Suriname or on Aruba?",
                         CodeIs(p, 12077, "j"));
        } else {
            // The Dutch question takes two lines and the English fits on one, hence a first line
            // for Dutch alone.
            if (!TaalEngels) SchrijfRegel(" _Voldeed u in 2020 aan de voorwaarden om kwalificerende");
            PartnerJaNee(" _buitenlandse belastingplichtige te zijn?", " _In 2020 did you qualify as a resident tax payer?",
                         IsKwalificerend[static_cast<size_t>(p)]);
            if (!IsKwalificerend[static_cast<size_t>(p)]) {
                PartnerJaNee(" _Woonde u in 2020 in Belgi\xEB en had u Nederlands inkomen?",
                             " _Did you live in 2020 in Belgium and did you have Dutch income?)", CodeIs(p, 12077, "j"));
                if (CodeIs(p, 12016, "j"))
                    PartnerRegel(" _Of woonde u in Suriname of op Aruba?", " _Or did you live in Suriname or on Aruba?");
            }
        }
    }
    // 10.
    const rt::AnsiString& kwalificerend = PersoonsTekst(p, 10014);
    // Without a period text the whole part is left out, the blank line included. Soort 6 gives it
    // the letter d, after a to c above; on the other kinds it is an unlettered continuation.
    if (!kwalificerend.empty()) {
        SchrijfLegeRegel();
        SchrijfRegel(TaalTekst(rt::AnsiString(Soort == 6 ? "d" : " ") +
                                   "_Periode kwalificerende buitenlandse belastingplicht/non-discriminatie",
                               " _Period kwalifying foreign tax payer"));
        PartnerTekst(" _in verband met toekennen heffingskorting inkomstenbelasting",
                     " _in connection with application of tax credit income tax", GearceerdVeld(kwalificerend, 12), K4());
        if (m)
            PartnerRegel(" _(bij een M-biljet wordt de Nederlandse periode verzonden)",
                         " _(in case of migration the Dutch period is sent");
    }
    // 11.
    if (m) {
        SchrijfLegeRegel();
        PartnerTekst(" _Het aantal volle maanden van de Nederlandse periode",
                     " _The number of full months of the Dutch period",
                     GearceerdVeld(" " + IntNaarStr(T(0, p + 4, 204)), 12), K4());
        PartnerTekst(" _Het aantal volle maanden van de buitenlandse periode",
                     " _The number of full months of the foreign period",
                     GearceerdVeld(" " + IntNaarStr(T(0, p + 8, 204)), 12), K4());
        // Only the months wholly inside a period count (art. 5.2(3) Wet IB 2001): a month the migration splits
        // counts in neither period, while a migration on the first of a month leaves that month whole.
        PartnerRegel(" _(Een deel van een maand telt niet mee)", " _(Part of a month does not count)");
    }
    // 12.
    EindeBlok();
}

// Walks through the partner questions in the order of the form and stops at the first that settles
// the outcome. Partnersituatie drives it: 4 is no spouse or housemate, 1 married all year, 2
// married part of the year, and the rest goes on to the cohabitation conditions. With conditions
// "j" and address code "b", for example, it prints no for the whole year, yes for a part, and then
// the joint request.
void DrukVraagFiscaalPartner(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    const int o = AnderePersoon(p);
    const bool cm = Soort == 6 || Soort == 7;
    // 1., 2.
    if (Soort == 6 && !IsPartnerSituatieCode(p)) return;
    SchrijfKop2(rt::AnsiString(Vraagnummer(1, Soort)) +
                (cm ? TaalTekst(" Wel of geen fiscale partner", " Having a fiscal partner or not")
                    : TaalTekst(" Persoonlijke situatie: fiscaal partnerschap", " Personal situation: tax partnership")));
    // 3.
    PartnerJaNee(" _Had u in 2020 een echtgenoot of huisgenoot?", " _Did you have a spouse or housemate in 2020?",
                 Partnersituatie != 4);
    if (Partnersituatie == 4) {
        DrukGeenPartner();
        return;
    }
    // 4.
    const auto woontBuiten = [] {
        SchrijfRegelGebroken(TaalTekst(" _Echtgenoot of huisgenoot woont in buitenland en kwalificeert niet als mogelijke partner",
                                       " _Spouse or housemate lives abroad and does not qualify as possible partner"),
                             2);
    };
    // Catches the case in which the person files neither a C nor an M return but the other person
    // files a C return and has no partner situation code. It must come before the marriage
    // questions, which would otherwise conclude a partnership.
    if (!IsCofMBiljet[static_cast<size_t>(p)] && IsCBiljet[static_cast<size_t>(o)] && !IsPartnerSituatieCode(o)) {
        woontBuiten();
        EindeBlok();
        return;
    }
    // 5.
    if (cm) {
        PartnerRegel(" _Voldoet u aan de voorwaarden voor buitenlanders om als",
                     " _Do you and your spouse or housemate satisfy the conditions");
        // The flag decides whether the chain goes on for C and M returns. When it is off on an M
        // return, the Dutch period can still have a partner; DrukVraagPartnerVervolg takes that
        // up, testing the same flag.
        const bool voldoet = BuitenlandsePeriodeVlag(p);
        PartnerJaNee(" _fiscale partners te worden beschouwd?", " _for tax partners for foreign residents?", voldoet);
        SchrijfLegeRegel();
        if (!voldoet) {
            if (Soort == 7)
                SchrijfRegelGebroken(
                    TaalTekst(" _Uw echtgenoot of huisgenoot kwalificeert tijdens de buitenlandse periode niet als "
                              "mogelijke partner",
                              " _Spouse or housemate does not qualify as possible partner during the period abroad"),
                    2);
            else
                woontBuiten();
            EindeBlok();
            return;
        }
    }
    // 6. On C and M returns the partner details follow under "3 Fiscale partner"; the last lines then
    // stay in the block buffer and print with the next question.
    PartnerJaNee(" _Was u heel 2020 getrouwd?", " _Were you married for the whole year?", Partnersituatie == 1);
    if (Partnersituatie == 1) {
        SchrijfLegeRegel();
        PartnerRegel(" _U bent samen heel 2020 fiscale partners", " _You are tax partners for the whole year 2020");
        // On the other kinds the details follow at once in the same block, and DrukPartnerGegevens
        // closes it.
        if (!cm) DrukPartnerGegevens(Soort, p);
        return;
    }
    // 7.
    PartnerJaNee(" _Was u een deel van 2020 getrouwd?", " _Were you married for a part of 2020?", Partnersituatie == 2);
    if (Partnersituatie == 2) {
        PartnerRegel(" _Stond u heel 2020 samen op hetzelfde woonadres",
                     " _Were you registered together at the same municipal address");
        PartnerJaNee(" _ingeschreven bij de gemeente?", " _for the whole year?", OpAdresHeelJaar());
        // A whole year at one address makes a couple married for part of the year partners without
        // a request. Otherwise the joint request decides between the whole year and a part of it.
        if (OpAdresHeelJaar()) {
            SchrijfLegeRegel();
            PartnerRegel(" _U bent samen heel 2020 fiscale partners", " _You are tax partners for the whole year 2020");
        } else {
            DrukGezamenlijkVerzoek(p);
        }
        // After the joint request the block is already closed, so the details form a block of
        // their own; after the whole-year conclusion they share its block.
        if (!cm) DrukPartnerGegevens(Soort, p);
        return;
    }
    // 8.
    DrukSamenwoonVoorwaarden();
    // Anything but "j" ends here, an empty code included. The address questions below are
    // therefore put only to a couple that meets at least one condition.
    if (Voorwaardencode != "j") {
        DrukGeenPartner();
        return;
    }
    PartnerRegel(" _Stond u heel 2020 met deze persoon op hetzelfde woonadres",
                 " _Were you and this person registered together at the same municipal address");
    PartnerJaNee(" _ingeschreven bij de gemeente?", " _for the whole year?", OpAdresHeelJaar());
    if (OpAdresHeelJaar()) {
        SchrijfLegeRegel();
        PartnerRegel(" _U en uw partner zijn voor heel 2020 fiscale partners",
                     " _You and your partner are tax partners for the whole year 2020");
        if (!cm) DrukPartnerGegevens(Soort, p);
        return;
    }
    PartnerRegel(" _Stond u een deel van 2020 met deze persoon op hetzelfde woonadres",
                 " _Were you and this person registered together at the same municipal address");
    // The whole-year code "a" has already returned, so this separates only "b" and "c" from the
    // rest. With neither code there is no shared address, and the conclusion is no partner even
    // though the conditions are met.
    const bool deelJaar = Woonadrescode == "b" || Woonadrescode == "c";
    PartnerJaNee(" _ingeschreven bij de gemeente?", " _for a part of 2020?", deelJaar);
    if (deelJaar) {
        DrukGezamenlijkVerzoek(p);
        if (!cm) DrukPartnerGegevens(Soort, p);
    } else {
        DrukGeenPartner();
    }
}

// Prints the partner's name, birth date and service number from the row of person p, then the
// divorce question for married couples. Also used by DrukVraagPartnerVervolg, under the heading "3
// Fiscale partner". The fields start at column 40 instead of K4, since a name field of 36
// positions needs the room. It closes the block itself.
void DrukPartnerGegevens(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    const bool cm = Soort == 6 || Soort == 7;
    // 1. - 3.
    PartnerTekst("a_Voorletter(s) en naam fiscale partner", "a_Initial(s) and name tax partner",
                 GearceerdVeld(SamengesteldeNaam(PartnerTekstVan(p, 34), PartnerTekstVan(p, 35), PartnerTekstVan(p, 3)), 36),
                 40);
    PartnerTekst("b_Geboortedatum fiscale partner", "b_Date of birth taxpartner",
                 GearceerdVeld(DatumMetScheiding(PartnerTekstVan(p, 5), '-'), 14), 40);
    PartnerTekst(" _Burgerservicenummer fiscale partner", " _Citizen service number tax partner",
                 GearceerdVeld(BsnOpmaak(PartnerTekstVan(p, 4)), 14), 40);
    // 4.
    rt::AnsiString letter = "c";
    if (cm) {
        SchrijfLegeRegel();
        PartnerTekst("c_Landcode (fiscale) partner (indien ander land)", "c_Country code (fiscal) partner",
                     GearceerdVeld(WoonlandCode(p), 5), 40);
        if (TaalEngels) SchrijfRegel(" _(if other country)");
        letter = "d";
    }
    // 5.
    if (Partnersituatie == 1 || Partnersituatie == 2) {
        // Read from person 0 whichever person is printed, so both forms of a couple show the same
        // request date.
        const rt::AnsiString& verzoek = PersoonsTekst(0, 10138);
        // Code and date must both be there. The yes is shown by the date line, without a yes/no
        // field; when either is missing the other branch prints the question with a plain no.
        if (AlgemeneCode(11030) == "j" && !verzoek.empty()) {
            SchrijfRegel(letter + TaalTekst("_Is er een verzoek tot echtscheiding of scheiding van tafel en bed ingediend?",
                                            "_Did you request for a divorce or formal separation?"));
            PartnerTekst(" _Vul dan de datum in waarop u dit verzoek hebt gedaan", " _ Fill in the date of the request",
                         GearceerdVeld(DatumMetScheiding(verzoek, '-'), 14), 64);
        } else {
            SchrijfRegel(letter + TaalTekst("_Hebt u een verzoek tot echtscheiding ", "_Did you request for a divorce or"));
            PartnerJaNee(" _of scheiding van tafel en bed ingediend?", " _formal separation?", false, 40);
        }
    }
    // 6.
    EindeBlok();
}

// One of the three conclusions, each of which writes a blank line and its sentence and then closes
// the block. The question lines leading up to it are still in that block and print together with
// it.
void DrukHeelJaarPartners() {
    SchrijfLegeRegel();
    PartnerRegel(" _U en uw partner worden voor heel 2020 als fiscale partners beschouwd.",
                 " _You and your partner qualify as tax partners for the whole year 2020");
    EindeBlok();
}

void DrukDeelJaarPartners() {
    SchrijfLegeRegel();
    PartnerRegel(" _U en uw partner zijn voor een deel van 2020 fiscale partners van elkaar.",
                 " _You and your partner qualify as tax partners for a part of 2020");
    EindeBlok();
}

// Closing the block here lets DrukVraagFiscaalPartner return straight after this call at each
// point where it finds no partner.
void DrukGeenPartner() {
    SchrijfLegeRegel();
    PartnerRegel(" _U had in 2020 geen fiscale partner.", " _You had no tax partner in 2020");
    EindeBlok();
}

// Lists the conditions and gives one answer for them together; which condition was met is not
// shown. It leaves the block open, because the callers add their next question or a conclusion.
void DrukSamenwoonVoorwaarden() {
    // The accented letters are single bytes written as hex escapes. Such an escape takes in every
    // hex digit that follows it, so "\xE9n" ends properly before the n, but an a to f directly
    // after it would be swallowed; split the literal there.
    static constexpr std::string_view regels[][2] = {
        {" _Voldeed u in 2020 samen met een ongetrouwde persoon aan \xE9\xE9n of meer",
         " _Did you and an unmarried person in 2020 together meet one or more"},
        {" _van de volgende voorwaarden?", " _of the following conditions?"},
        {" _- U had samen een notarieel samenlevingscontract", " _- You had a joint notarial cohabitation contract"},
        {" _- U had samen een kind", " _- You had a child together"},
        {" _- Een van u had een kind van de ander erkend", " _- Either of you aknowledged the other ones child"},
        {" _- U was partners in een pensioenregeling", " _- You were partners in a pension scheme"},
        {" _- U bezat samen een eigen woning waarin u samen woonde",
         " _- You owned a house together in which you lived together"},
        {" _- Een van u had een minderjarig kind, ingeschreven op zelfde adres",
         " _- Either of you had an under age child, registred at same address"},
        {" _- U was in 2019 al fiscale partners van elkaar", " _- You were tax partners in 2019"},
    };
    for (const auto& r : regels) PartnerRegel(r[0], r[1]);
    PartnerJaNee(" _Voldeed u aan \xE9\xE9n of meer voorwaarden?", " _Did you meet one or more conditions?",
                 Voorwaardencode == "j");
}

// Gives the conclusion for the Dutch period of an M return. Code 12003 alone decides it. When
// there is a partner, the text goes on to whether income may be divided, and the block stays open
// for the caller to close.
void DrukPartnerNederlandsePeriode(int Persoon) {
    const int p = Pers(Persoon);
    if (!CodeIs(p, 12003, "j")) {
        DrukGeenPartner();
        return;
    }
    SchrijfRegelGebroken(TaalTekst(" _U had in 2020 in de periode dat u in Nederland woonde een fiscale partner.",
                                   " _In 2020 you had a tax partner during the period you lived in the Netherlands."),
                         2);
    PartnerRegel(" _Begon en eindigde voor u beiden de periode van binnenlandse",
                 " _Did the period of residential tax duty start at the same time");
    PartnerJaNee(" _belastingplicht gelijktijdig?", " _ for both or you?", PeriodesGelijkVlag);
    SchrijfLegeRegel();
    // Dividing income and deductions is offered only when the periods of both partners start and
    // end together, and then only for the Dutch period. With different periods each fills in the
    // return alone.
    if (PeriodesGelijkVlag) {
        SchrijfRegelGebroken(
            SchrijfVraagregels({TaalTekst(" _U en uw fiscale partner mogen voor de Nederlandse periode bepaalde inkomsten",
                                          " _You and your tax partner may divide certain income and deductions over "),
                                TaalTekst(" _en aftrekposten verdelen. Voor de buitenlandse periode vult u de aangifte in "
                                          "voor uzelf.",
                                          " _the Dutch period. For the foreign period fill the tax return for yourself.")}),
            2);
    } else {
        PartnerRegel(" _U en uw fiscale partner kunnen geen verdeling van inkomsten en aftrekposten ",
                     " _You and your tax partner cannot divide income or deductions.");
        PartnerRegel(" _toepassen. Vul de aangifte in voor uzelf.", " _Fill the tax return for yourself.");
    }
}

// Continues the partner questions with up to two parts: "2" for the Dutch period of an M return,
// and "3" with the partner's details. The parts have separate conditions, so an M return can print
// both, one of them or neither.
void DrukVraagPartnerVervolg(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    // 1.
    if (Partnerperiode == 0 && Partnersituatie != 3) return;
    if (Soort == 6 && !IsPartnerSituatieCode(p)) return;
    // 2.
    if (Soort == 7 && !IsKwalificerendPaar() && !BuitenlandsePeriodeVlag(p)) {
        SchrijfKop2(TaalTekst("2 Wel of geen fiscale partner (vervolg)", "2 Having a tax partner or not (continuation)"));
        PartnerJaNee("b_Was u in 2020 in de periode dat u in Nederland woonde getrouwd?",
                     "b_Were you married when you lived in the Netherlands?", CodeIs(p, 12001, "j"));
        // Marriage makes the conditions superfluous, so they are listed for the unmarried only,
        // and the address question follows only if a condition is met.
        if (!CodeIs(p, 12001, "j")) {
            DrukSamenwoonVoorwaarden();
            if (Voorwaardencode == "j") {
                PartnerRegel(" _Stond u in de periode dat u in Nederland woonde met deze persoon",
                             " _During the period that you lived in the Netherlands, were you and this");
                PartnerJaNee(" _op hetzelfde woonadres ingeschreven bij de gemeente?",
                             " _person registered at the same municipal address?", CodeIs(p, 12002, "j"));
            }
        }
        // Runs on every path through this part. Its conclusion rests on code 12003 and not on the
        // answers just printed, so those codes must come from the same recalculation to tell one
        // story.
        DrukPartnerNederlandsePeriode(p);
        EindeBlok();
    }
    // 3.
    const Int32 partnerschap = FiscaalPartnerschapStatus();
    // Any one ground is enough: a partner in the Dutch period, a partnership status from 1 to 3,
    // or a partnership for certain regulations only. A status of 0 or 4 thus still prints the
    // details when one of the other two holds.
    if (CodeIs(p, 12003, "j") || (partnerschap >= 1 && partnerschap <= 3) || RegelingPartnerVlag()) {
        SchrijfKop2(TaalTekst("3 Fiscale partner", "3 Tax partner"));
        // Only a C return gets this notice, to explain why partner details appear for a couple
        // that does not qualify.
        if (Soort == 6 && !IsKwalificerendPaar() && RegelingPartnerVlag())
            PartnerRegel("U wordt voor bepaalde regelingen als fiscale partners behandeld",
                         "For some regulations you are treated as tax partners.");
        // For C and M returns this is where the details appear, since DrukVraagFiscaalPartner
        // leaves them out for those kinds.
        DrukPartnerGegevens(Soort, p);
        EindeBlok();
    }
}
