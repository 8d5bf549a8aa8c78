/*
 * Prints the personal-data part of the return. DrukPersoonlijk opens the part and hands
 * DrukPersoonsgegevens to the print engine; that routine walks through the filer, the partner
 * situation, the partner if there is one, the youngest child, the notes and the signatory. The
 * small text functions turn stored one-letter codes into words, and the line helpers write label
 * and value at the shared column K1. Lines gather in the running block until EindeBlok, so the
 * order of the calls is the order on paper. Person 0 is the filer and person 1 the partner.
 */
#include "print/DrukPersoonlijk.h"

#include <array>
#include <initializer_list>

#include "calculation/Belastingplicht.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/InvoerAangifte.h"
#include "print/InvoerHulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

using rt::AnsiString;
using rt::Int32;

namespace persoonlijk {

// Serves both the persons and the signatory of the F-form. The comparison is case-sensitive, and
// an empty or unknown code gives "Geen".
AnsiString TelefoonKeuzeTekst(std::string_view Code) {
    if (Code == "w") return "Werk nummer";
    if (Code == "t") return "Thuis nummer";
    if (Code == "m") return "Mobiel nummer";
    return "Geen";
}

// The texts start with a blank because PersonaliaBlok puts them directly behind the capital code
// letter, as in "W winstaangifte".
AnsiString SoortAangifteTekst(std::string_view Code) {
    if (Code == "p") return " particulier";
    if (Code == "w") return " winstaangifte";
    if (Code == "c") return " woonachtig in buitenland";
    if (Code == "m") return " migratie";
    if (Code == "f") return " overlijden";
    return "Geen";
}

// A missing choice shows as question marks, just as MigratieDatum does for a missing date, so the
// label never stands without a value.
AnsiString MigratieTekst(std::string_view Code) {
    if (Code == "e") return "Emigratie";
    if (Code == "i") return "Immigratie";
    return "????";
}

AnsiString MigratieDatum(std::string_view Datum) { return BevatTekens(Datum) ? AfdrukDatum(Datum) : AnsiString("????"); }

// Keeps three states apart: yes, no and unanswered ("..."). JaNeeTekst takes a bool and cannot
// show the third.
AnsiString JaNeeCode(std::string_view Code) {
    if (Code == "j") return "Ja";
    if (Code == "n") return "Nee";
    return "...";
}

AnsiString KindKeuzeTekst(std::string_view Code) {
    if (Code == "j") return "Zelfde kind";
    if (Code == "a") return "Ander kind";
    if (Code == "g") return "Geen kind";
    return "...";
}

// An empty result means there is no usable answer; the caller then leaves out the whole line.
AnsiString WoonadresTekst(std::string_view Code) {
    if (Code == "a") return "Heel jaar op zelfde adres ingeschreven";
    if (Code == "b") return "6 maanden of meer op zelfde adres ingeschreven";
    if (Code == "c") return "Minder dan 6 maanden op zelfde adres ingeschreven";
    if (Code == "d") return "Niet op zelfde adres ingeschreven";
    return {};
}

// A number outside 0..4 falls back to the asterisks of entry 0: 2 gives "Deel 2020 getrouwd",
// while 5 and -1 give "******". The range test must come before the cast, since a negative number
// would turn into a huge index.
AnsiString PartnersituatieTekst(int Situatie) {
    static const std::array<const char*, 5> teksten = {"******", "Heel 2020 getrouwd", "Deel 2020 getrouwd",
                                                       "Samenwonend met ongetrouwd persoon", "Alleenstaand"};
    return teksten[Situatie >= 0 && Situatie <= 4 ? static_cast<size_t>(Situatie) : 0];
}

}  // namespace persoonlijk

using afdrukhulp::K1;

namespace {



// The line kinds: always, filled (not empty), has text (a character other than a blank).
void Altijd(std::string_view Label, std::string_view Waarde) { SchrijfLabelTekst(Label, Waarde, K1()); }
// A value of blanks alone still prints here, whereas MetTekens drops it.
void Gevuld(std::string_view Label, std::string_view Waarde) { SchrijfLabelTekstAls(Label, Waarde, K1(), !Waarde.empty()); }
void MetTekens(std::string_view Label, std::string_view Waarde) {
    SchrijfLabelTekstAls(Label, Waarde, K1(), BevatTekens(Waarde));
}


// The open return's file, as the main window knows it.
AnsiString AangifteBestand() { return AfdrukbareTekst(JaarstukHooks().AangifteBestand()); }

// The annual-accounts file type without its point ("a21w").
AnsiString JaarstukkenTypeZonderPunt() {
    AnsiString type = JaarstukkenBestandstype();
    // Emptiness is tested first because front() needs at least one character. Only a leading point
    // is removed: ".a21w" becomes "a21w", and a type without a point stays as it is.
    if (!type.empty() && type.front() == '.') type.erase(0, 1);
    return type;
}

// Takes no person: the contact is read from person 0 and the rest from the office data, so the
// filer's and the partner's personalia show the same block.
void Verzendgegevens() {
    const TKantoorgegevens& k = Kantoorgegevens;
    // The return's own contact person wins over the office's; the return keeps no telephone of its own.
    AnsiString contact = DrukTekst(0, 10056);
    // The contact is sought in three steps: the return, the office's contact person, then the name
    // composed from the sender's initials, prefix and surname. A step that yields only blanks
    // counts as missing and passes on to the next.
    if (!BevatTekens(contact)) {
        contact = AfdrukbareTekst(k.Contactpersoon);
        if (!BevatTekens(contact))
            contact = AfdrukbareTekst(SamengesteldeNaam(k.VerzendVoorletters, k.VerzendTussenvoegsels, k.VerzendAchternaam));
    }
    const AnsiString telefoon = AfdrukbareTekst(k.VerzendTelefoon);
    const AnsiString becon = AfdrukbareTekst(k.KantoorBecon);
    const AnsiString verzendBecon = AfdrukbareTekst(k.VerzendBecon);
    const AnsiString koepel = AfdrukbareTekst(k.KoepelOrganisatie);
    // Tested before the heading is written, so that without any of the five values no bare heading
    // is left on the page.
    if (becon.empty() && contact.empty() && telefoon.empty() && verzendBecon.empty() && koepel.empty()) return;
    SchrijfKop1("Verzendgegevens");
    Gevuld("Beconnummer", becon);
    Gevuld("Contactpersoon", contact);
    Gevuld("Telefoon", telefoon);
    // The sender's number prints only when it differs from the office's; with equal numbers the
    // line "Beconnummer" already says it.
    if (!verzendBecon.empty() && verzendBecon != becon) Altijd("Verzendbecon", verzendBecon);
    Gevuld("Koepelorganisatie", koepel);
    EindeBlok();
}

// Prints the businesses of person p with the place of their annual accounts. It ends no block
// itself; its lines stay open for the caller's next EindeBlok.
void DrukOndernemingen(int p) {
    if (!Ondernemingen.HeeftHuidige() || !Ondernemingen.HuidigeOnderneming().HeeftJaarstukken()) return;
    // The return's file name without folder and extension, used for the businesses whose accounts
    // file carries the return's name. With "map\\jansen.ext" and type "a21w" the line below shows
    // "jansen.a21w".
    const AnsiString stam = ZonderExtensie(NaamVanPad(AangifteBestand()));
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TOndernemingsrecord& r = Ondernemingen.GetOnderneming(i).Ondernemingsrecord;
        // Owner 2 matches both persons, so a shared business appears under the filer and again
        // under the partner. For p = 1 owners 1 and 2 print and owner 0 is skipped.
        if (r.Eigenaar() != p && r.Eigenaar() != 2) continue;
        SchrijfKop1("Gegevens onderneming");
        Altijd("Naam onderneming", AfdrukbareTekst(r.Naam()));
        const AnsiString bestand = AfdrukbareTekst(r.Bestandsnaam());
        // "*" stands for the file beside the return with the return's own name.
        if (bestand == "*") Altijd("Bestandsnaam jaarstukken ", stam + "." + JaarstukkenTypeZonderPunt());
        else Altijd("Bestandsnaam jaarstukken", bestand);
        const AnsiString map = AfdrukbareTekst(r.Pad());
        Altijd("Opslaggebied jaarstukken", map.empty() ? AnsiString("(bij aangifte)") : map);
    }
}

}  // namespace

// Prints everything about one person, for the filer and for the partner alike. The last EindeBlok
// comes after the section "Overig"; the lines written after it are left to the caller's next
// EindeBlok.
void PersonaliaBlok(int p) {
    using namespace persoonlijk;
    // From here on p serves as a direct index into IsBuitenlands, IsMBiljet and KwalificatieTekst,
    // which needs it to be 0 or 1.
    p = rt::checked::index(p, 0, 1);
    // 1.
    SchrijfKop1("Personalia");
    AnsiString naam, adres;
    VolledigeNaam(p, naam);
    AdresRegel(p, adres);
    Altijd("Klantnummer", DrukTekst(p, 10055));
    Altijd("Naam", AfdrukbareTekst(naam));
    Altijd("Adres ", AfdrukbareTekst(adres));
    Altijd("Plaats ", DrukTekst(p, 10026) + " " + DrukTekst(p, 10023));
    Gevuld("Land", DrukTekst(p, 10111));
    Gevuld("Landcode", DrukTekst(p, 10137));
    Altijd("Telefoon thuis", DrukTekst(p, 10024));
    Altijd("Telefoon werk", DrukTekst(p, 10025));
    Altijd("Mobiel", DrukTekst(p, 10117));
    Altijd("Vermeld in aangifte", TelefoonKeuzeTekst(PersoonsCode(p, 12008)));
    Altijd("E-mail", DrukTekst(p, 10083));
    SchrijfLegeRegel();
    Altijd("Rekening", DrukTekst(p, 10060));
    Altijd("Geslacht", Hoofdletters(DrukCode(p, 12007)));
    SchrijfLegeRegel();
    const AnsiString geboren = DrukTekst(p, 10027);
    Altijd("Geboortedatum", AfdrukDatum(geboren));
    // 2.
    // On two lines in the value column: on one it runs past the page.
    if (geboren.size() >= 8 && IsEersteJanuari(geboren) && PersoonsCode(p, 12032) == "j") {
        // The date is stored as day, month, year without separators, so the year is the four
        // characters from index 4: "01011950" gives "00-00-1950". The length test in the condition
        // keeps substr within the text.
        SchrijfTekstOpKolom(K1(), "Geboortedatum = onbekend,");
        SchrijfTekstOpKolom(K1(), "verzonden wordt 00-00-" + geboren.substr(4, 4));
    }
    // A date the calculation could give no age by: named, with what the calculation did.
    if (const AnsiString melding = GeboortedatumMelding(p); !melding.empty()) {
        SchrijfRegel(melding);
        SchrijfRegel(GeboortedatumGevolgTekst(p));
    }
    // 3.
    MetTekens("Overleden", AfdrukDatum(DrukTekst(p, 10020)));
    Altijd("Burgerservicenummer", BsnOpmaak(DrukTekst(p, 10028)));
    // The raw code from PersoonsCode is what gets compared; DrukCode supplies the form for
    // printing.
    Altijd("Soort aangifte", Hoofdletters(DrukCode(p, 12010)) + SoortAangifteTekst(PersoonsCode(p, 12010)));
    // 4.
    if (IsBuitenlands[static_cast<size_t>(p)]) {
        SchrijfKop1("Buitenlandse situatie");
        Altijd("Nationaliteit", DrukTekst(p, 10156));
        // Four slots of country and period in parallel item ranges: i = 2 reads country 10153 and
        // period 10161. A slot with only one of the two filled prints both lines, so the gap is
        // visible.
        for (int i = 0; i < 4; ++i) {
            const AnsiString land = DrukTekst(p, 10151 + i), periode = DrukTekst(p, 10159 + i);
            if (land.empty() && periode.empty()) continue;
            Altijd("Woonland ", land);
            Altijd("Periode ", periode);
        }
        // The migration lines sit inside the foreign section, so they need both flags of this
        // person.
        if (IsMBiljet[static_cast<size_t>(p)]) {
            Altijd("Datum migratie", MigratieDatum(DrukTekst(p, 10155)));
            Altijd("Emigratie/Immigratie", persoonlijk::MigratieTekst(Migratiekeus()));
            Altijd("Nederlandse periode (uit migratiedatum)", DrukTekst(p, 10050));
            Altijd("Buitenlandse periode", DrukTekst(p, 10051));
        }
        Altijd("Nederlandse periode (ingevuld) ", DrukTekst(p, 10015));
        Altijd("Nederlandse periode (voor berekening) ", DrukTekst(p, 10013));
        Altijd("Belastingplichtig buitenl.", JaNeeCode(PersoonsCode(p, 12076)));
        Altijd("Keus binnenlandse bel.plicht", JaNeeCode(PersoonsCode(p, 12079)));
        // The byte EB is the e with diaeresis in code page 1252. A hex escape takes in all hex
        // digits that follow it; here the slash ends it, so a changed text must not put a digit or
        // a letter a to f directly behind it.
        Altijd("In Belgi\xEB/Aruba/Antillen (non-discriminatie) ", JaNeeCode(PersoonsCode(p, 12077)));
        const AnsiString kwalificatie = AfdrukbareTekst(KwalificatieTekst[static_cast<size_t>(p)]);
        if (!kwalificatie.empty()) SchrijfRegel(kwalificatie);
    }
    // 5.
    Verzendgegevens();
    // 6.
    SchrijfKop1("Overig");
    Altijd("Eenheid belastingdienst", DrukTekst(p, 10053));
    if (!PersoonsCode(p, 12033).empty()) Altijd("Type klant", Hoofdletters(DrukCode(p, 12033)));
    Altijd("Team/dossiernummer", DrukTekst(p, 10054));
    if (p == 0) MetTekens("Behandeld door ", DrukTekst(p, 10058));
    if (BevatTekens(PersoonsTekst(p, 10080))) Altijd("Datum afmelden uitstel", AfdrukDatum(PersoonsTekst(p, 10080)));
    if (PersoonsItem(p, 6037) != 0) Altijd("Factuurbedrag  ", IntMetPunten(PersoonsItem(p, 6037), 6));
    SchrijfRegelAls("* Rekeningnummer biljet wijkt af", PersoonsCode(p, 12037) == "j");
    EindeBlok();
    // 7.
    if (PersoonsCode(p, 12059) == "j") {
        // The answer can be the constant yes, since these lines are reached only with code "j";
        // any other answer prints nothing.
        Altijd("Parti\xEBle buitenl.bel.plicht?", JaNeeTekst(true));
        Gevuld("Datum begin ", AfdrukDatum(DrukTekst(p, 10179)));
        Gevuld("Datum einde ", AfdrukDatum(DrukTekst(p, 10180)));
    }
    // The choice of article 9.4 is an answer of the return, printed once, with the filer.
    SchrijfRegelAls("* Gekozen voor negeren verplichte aanslag (art. 9.4 lid 3a)", p == 0 && AlgemeneCode(11032) == "j");
    SchrijfRegelAls("* Gekoppeld met uitstelregeling", PersoonsCode(p, 12042) == "j");
    // 8.
    DrukPaginaNotitie("Persoon", p == 0 ? "Aangever" : "Partner");
    // 9.
    DrukOndernemingen(p);
}

// Prints the youngest child entered with person p. Initials and date are joined for the test, so
// either one is enough to print the section and only two blank fields skip it.
void JongsteKind(int p) {
    const AnsiString voorletters = DrukTekst(p, 10037), geboren = DrukTekst(p, 10038);
    if (!BevatTekens(voorletters + geboren)) return;
    SchrijfKop1("Gegevens jongste kind");
    Altijd("Voorletters", voorletters);
    Altijd("Geboortedatum", AfdrukDatum(geboren));
    // A date that gives the child no age makes no child: named in place of the age.
    if (const AnsiString melding = GeboortedatumMelding(p, true); !melding.empty()) {
        // The second argument true asks about the child's date instead of the person's own.
        SchrijfRegel(melding);
        // Index 2 selects the text for the child; PersonaliaBlok passes 0 or 1 for the persons.
        SchrijfRegel(GeboortedatumGevolgTekst(2));
    } else {
        // The age is read from item 6020 and not worked out here, so it is only as current as the
        // last calculation that filled it.
        Altijd("Leeftijd op 1-1-2020", IntNaarStr(PersoonsItem(p, 6020)));
    }
    EindeBlok();
}

// Prints who handled the return and, if entered, the representative who signs. All fields come
// from person 0, since a return has one signatory.
void OndertekenaarBlok() {
    using namespace persoonlijk;
    // 1.
    const AnsiString behandeld = DrukTekst(0, 10058);
    if (BevatTekens(behandeld)) {
        SchrijfLegeRegel();
        Altijd("Behandeld door", behandeld);
    }
    // 2. A representative is entered when one of the name fields of the F-form page holds text.
    const AnsiString naam =
        Samen({DrukTekst(0, 10124), DrukTekst(0, 10121), DrukTekst(0, 10122), DrukTekst(0, 10123), DrukTekst(0, 10125)});
    if (!naam.empty()) {
        SchrijfKop1("Ondertekenaar F-biljet");
        Altijd("Naam", naam);
        Altijd("Geslacht (m/v) ", DrukCode(0, 12029));
        SchrijfLegeRegel();
        Altijd("Telefoon (thuis) ", DrukTekst(0, 10126));
        Altijd("Telefoon (werk) ", DrukTekst(0, 10127));
        Altijd("Telefoon (mobiel) ", DrukTekst(0, 10128));
        Altijd("Vermeld in aangifte", TelefoonKeuzeTekst(PersoonsCode(0, 12108)));
        Gevuld("Fax", DrukTekst(0, 10129));
        SchrijfLegeRegel();
        Altijd("E-mailadres ", DrukTekst(0, 10130));
        Altijd("Adres ", Samen({DrukTekst(0, 10131), DrukTekst(0, 10132), DrukTekst(0, 10133)}));
        Altijd("Postcode/Woonplaats ", DrukTekst(0, 10134) + " " + DrukTekst(0, 10135));
    }
    // 3.
    DrukPaginaNotitie("Persoon", "Ondertekenaar");
    // Stands outside both conditions, so it also closes lines the caller left open, such as the
    // marriage period, when there is no representative.
    EindeBlok();
}

void DrukPersoonlijk() {
    // The part has to be started before the engine runs its content. DrukPersoonsgegevens is
    // passed as a function and not called here, which leaves the moment of running to the engine.
    StartAfdrukOnderdeel(0, 0);
    VoerAfdrukUit(DrukPersoonsgegevens);
}

// Builds the whole content in print order. It reads the global results of the calculation
// (SituatieNummer, PartnerAanwezig, Leeftijd, BerekeningsVariant), so these must be up to date
// before it runs.
void DrukPersoonsgegevens() {
    using namespace persoonlijk;
    // Any value other than 0 counts as a partner here; the marriage period further down also looks
    // for the exact value 1.
    const bool partner = PartnerAanwezig != 0;
    // 1.
    SchrijfRegel("Aangever");
    SchrijfRegel(PaginaStreepVeld());
    PersonaliaBlok(0);
    // 2.
    SchrijfKop1("Standaardgegevens");
    AnsiString uren, minuten;
    MsNaarUrenMinuten(PersoonsItem(0, 6364), uren, minuten);
    Altijd("Tijdgebruik gegevensinvoer", uren + " uur " + minuten + " minuten");
    const AnsiString bestand = AangifteBestand();
    Altijd("Bestandsnaam", NaamVanPad(bestand));
    Altijd("Opslaggebied ", MapVanPad(bestand));
    // 3.
    SchrijfKop1("Fiscale partnersituatie");
    Altijd("Situatie ", PartnersituatieTekst(SituatieNummer));
    // The shared address matters only for situations 2 and 3, married for part of the year and
    // living together unmarried.
    if (SituatieNummer == 2 || SituatieNummer == 3) {
        const AnsiString woonadres = WoonadresTekst(AlgemeneCode(11037));
        if (!woonadres.empty()) Altijd("Gezamenlijk woonadres in 2020", woonadres);
    }
    // Everything but "j" prints as no, an unanswered question included; JaNeeCode would show that
    // as "...".
    if (SituatieNummer == 3) Altijd("Gelden partnervoorwaarde(n)?", JaNeeTekst(AlgemeneCode(11038) == "j"));
    // 4.
    if (partner) SchrijfRegelGebroken(AfdrukbareTekst(GeefPartnerKeuzeTekst()), 0);
    else SchrijfRegel("Geen fiscale partner");
    DrukPaginaNotitie("Persoon", "Situatie");
    EindeBlok();
    // 5.
    if (partner) {
        SchrijfLegeRegel();
        AnsiString woord;
        PartnerOmschrijving(woord);
        SchrijfRegel(woord);
        SchrijfRegel(PaginaStreepVeld());
        PersonaliaBlok(1);
        SchrijfLegeRegel();
        // Both the age and the answer must hold: with "j" an age of 20 prints the line and 21 does
        // not, so an answer left from earlier stays off the paper. The line about the filer stands
        // in the partner section too, and so never prints without a partner.
        SchrijfRegelAls("De aangever werd meer dan 6 mnd door ouders onderhouden.",
                        Leeftijd[0] <= 20 && PersoonsCode(0, 12069) == "j");
        SchrijfRegelAls("De partner werd meer dan 6 mnd door ouders onderhouden.",
                        Leeftijd[1] <= 20 && PersoonsCode(1, 12069) == "j");
        DrukPaginaNotitie("Persoon", "Situatie partner");
        EindeBlok();
    }
    // 6.
    JongsteKind(0);
    // 7.
    if (PartnerDeelJaar) {
        SchrijfRegel("Geldt een (eventueel) kind ook");
        Altijd("voor de deeljaarpartner?", KindKeuzeTekst(AlgemeneCode(11022)));
    }
    // The partner's child prints only when that question applies, and JongsteKind still skips it
    // when both fields are blank.
    if (PartnerKindVraag) JongsteKind(1);
    // Each person is looked up in his own calculation variant; the value 2 for either of them is
    // enough to print the question.
    if (T(BerekeningsVariant[0], 0, 467) == 2 || T(BerekeningsVariant[1], 1, 467) == 2) {
        SchrijfRegel("Toepassen formele partnercontrole");
        Altijd("ink.af.combinatiekorting?", JaNeeCode(AlgemeneCode(11017)));
    }
    EindeBlok();
    // 8.
    DrukPaginaNotitie("Persoon", "Kind");
    // 9. Rows 1-5 and 6-10 are the filer's and the partner's notes; rows 11-20 print only with them.
    std::array<AnsiString, 20> rijen;
    // One pass fills four groups of five rows: i = 2 sets rows 2 and 7 from item 10086 and rows 12
    // and 17 from item 10183, each time for the filer and then the partner.
    for (int i = 0; i < 5; ++i) {
        rijen[static_cast<size_t>(i)] = DrukTekst(0, 10084 + i);
        rijen[static_cast<size_t>(5 + i)] = DrukTekst(1, 10084 + i);
        rijen[static_cast<size_t>(10 + i)] = DrukTekst(0, 10181 + i);
        rijen[static_cast<size_t>(15 + i)] = DrukTekst(1, 10181 + i);
    }
    bool aantekeningen = false;
    for (size_t i = 0; i < 10; ++i) aantekeningen = aantekeningen || BevatTekens(rijen[i]);
    if (aantekeningen) {
        SchrijfKop1("Aantekeningen");
        // Empty rows are written as well, so each note keeps its fixed place among the twenty.
        for (const AnsiString& rij : rijen) SchrijfRegel(rij);
        EindeBlok();
    }
    // 10.
    DrukPaginaNotitie("Persoon", "Gegevens_buitenland");
    // 11.
    const AnsiString periode = DrukTekst(0, 10016);
    // Two ways lead to this line. With a partner and a migration form for either person it prints
    // even when the period is empty; otherwise PartnerAanwezig must be exactly 1 and the period
    // filled.
    if ((partner && (IsMBiljet[0] || IsMBiljet[1])) || (PartnerAanwezig == 1 && !periode.empty()))
        Altijd("Periode huwelijk/samenwonen", periode);
    // 12.
    DrukPaginaNotitie("Persoon", "Bijzondere_partnersituatie");
    OndertekenaarBlok();
    DrukPaginaNotitie("Persoon", "Dossier");
}
