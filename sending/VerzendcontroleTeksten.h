#pragma once
// The texts of the findings of the check before sending, as the user sees them, and the tables of its
// rows by kind; read by the run of the check (sending/VerzendcontroleRun.h).
#include <array>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "calculation/LeningRegel.h"
#include "foundation/Datums.h"
#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

using rt::AnsiString;
using rt::Int32;

constexpr const char* VcRubAangever = "\\Persoon\\Aangever";
constexpr const char* VcRubPartner = "\\Persoon\\Partner";
constexpr const char* VcRubSituatie = "\\Persoon\\Situatie";
constexpr const char* VcRubBuit = "\\Persoon\\Buitenlandse";
constexpr const char* VcRubBijzondere = "\\Persoon\\Bijzondere";
constexpr const char* VcRubVertegF = "\\Persoon\\Vertegenwoordiger F-biljet";
constexpr const char* VcRubAfwijkend = "\\Aangifte\\Buitenlandse";

// System date and youngest child.
constexpr const char* VcSysteemdatum1 = "Uw systeemdatum (";
constexpr const char* VcSysteemdatum2 = ") ligt v\xf3\xf3r eerste datum inzenden (0101";
constexpr const char* VcSysteemdatum3 = "), dit kan storingen opleveren";
constexpr const char* VcJongsteKindJong =
    "Ingevuld jongste kind niet 6 maanden in huishouding: ouder kind invullen  OF  kind niet invullen";
constexpr const char* VcJongsteKindOud =
    "Ingevuld jongste kind te oud voor ink.afh. combinatiekorting: vul zo mogelijk jonger kind in";
// Sent before.
constexpr const char* VcVerzondenOp = "Aangifte is verzonden op ";
constexpr const char* VcReedsVerzondenOp = "Aangifte is reeds verzonden op ";
constexpr const char* VcWindows = "Digipoort vereist Windows 7 of hoger";
constexpr const char* VcSoftwareIdentiteit =
    "Deze uitgave heeft geen softwareleverancierscode en leveranciersnummer van de Belastingdienst (";
// Converted cards.
constexpr const char* VcConversie = "Nog niet alle kaarten gezien na conversie. (Aangifte ";
// Cards of a period the person's form does not have; the rubrics follow.
constexpr const char* VcKaartenNLDPeriode = "Kaarten Nederlandse periode tellen niet mee zonder M-biljet: ";
constexpr const char* VcKaartenBuitenlandsePeriode =
    "Kaarten buitenlandse periode tellen niet mee zonder C- of M-biljet: ";
// What a return without a partner still holds of a partner's; the rubrics follow.
constexpr const char* VcGegevensAfwezigePartner = "Gegevens partner tellen niet mee zonder fiscale partner: ";
// Personal data.
constexpr std::array<const char*, 6> VcPersoonsgegevens = {
    "", "BSN is fout", "BSN partner is fout (wordt meeverzonden)",
    "Gekozen/vastgesteld biljet is niet geschikt voor DigiD-verzending", "Partnersituatie niet geschikt",
    "Aangever en partner kunnen niet zelfde BSN hebben"};
constexpr const char* VcGeenAangifte1 = "Kies op verzendscherm ";
// The send dialog's choice as it names it: "Wijze van verzenden", the medium "Niet verzenden (Geen aangifte doen)".
constexpr const char* VcGeenAangifte2 = " bij \"Wijze van verzenden\": Niet verzenden (Geen aangifte doen)";
constexpr const char* VcPartnerBuitenland =
    "Als de echtgenoot in het buitenland woont en geen kwalificerende buitenlandse belastingplichtige is, dan "
    "geldt deze situatie als niet getrouwd";
// Form kind, names, representatives, e-mail, address, divorce.
constexpr const char* VcBiljet = "Biljet (";
constexpr const char* VcBiljetBeperkt = ") is te beperkt";
constexpr const char* VcZelWinGebruikt = " ZelWin gebruikt ";
constexpr const char* VcConceptbiljet = "-conceptbiljet";
constexpr const char* VcGeboortedatum1 = " Geboortedatum = onbekend, verzonden wordt 00-00-";
constexpr const char* VcGeboortedatum2 = "; gerekend met 01-07";
constexpr const char* VcAchternaam = "Achternaam invullen";
constexpr const char* VcGeboortedatumInvullen = "Geboortedatum invullen";
constexpr const char* VcGeboortedatum = "Geboortedatum ";
constexpr const char* VcGeboortedatumKind = "Geboortedatum jongste kind ";
constexpr const char* VcGeenBestaandeDatum = " is geen bestaande datum";
constexpr const char* VcNaHetJaar = " ligt na 2020";
// More than 120 years before the tax year: the calculation gives it no age.
constexpr const char* VcTeLangGeleden = " ligt v\xf3\xf3r 1900";
constexpr const char* VcRubKind = "\\Persoon\\Kind";
constexpr const char* VcVoorletters = "Voorletters bij elektronische verzending ingekort tot 10 karakters ";
constexpr const char* VcVertegVoorletter =
    "Vertegenwoordiger F-biljet: voorletter niet ingevuld, gegevens niet in verzending";
constexpr const char* VcEmail = "emailadres onjuist";
constexpr const char* VcVertegNaam = "Vertegenwoordiger F-biljet: naam niet ingevuld";
constexpr const char* VcEchtscheidingVoor1 = "Geen gezamenlijk adres en echtscheiding v\xf3\xf3r ";
constexpr const char* VcEchtscheidingVoor2 = ", kies dan niet voor gehuwd";
constexpr const char* VcEchtscheidingDatum = "Vul de datum verzoek echtscheiding in";
// Deaths, office, bank accounts, notes.
constexpr const char* VcOverleden = "Is overleden. ";
constexpr const char* VcLandVertegenwoordiger = "Geen correct land bij vertegenwoordiger overledene ingevuld";
constexpr const char* VcDeelJaarOverlijden = "Kies deel jaar getrouwd bij overlijden";
constexpr const char* VcBeconLeeg = "Beconnummer is niet ingevuld";
constexpr const char* VcBeconFout = "Beconnummer is niet correct";
constexpr const char* VcBeconVerzending = "Beconnummer verzending niet correct";
constexpr const char* VcRekeningnummer = "Rekeningnummer teruggaaf niet correct";
constexpr const char* VcNieuwRekeningnummer = "Nieuw rekeningnummer: zorg voor een nieuw rekeningnummer via ";
// The tax authority's web site, where a new account number is registered.
constexpr const char* VcBelastingdienstSite = "www.belastingdienst.nl";
constexpr const char* VcAantekeningen = "Aangifte met aantekeningen";

// The foreign situation.
constexpr const char* VcXxxNotitie = " (XXX is digitaal niet toegestaan)";
constexpr const char* VcNationaliteit = "Nationaliteit: Vul een correcte landcode in ";
constexpr const char* VcWoonland1 = "Vul een correcte landcode van het WOONLAND in ";
constexpr const char* VcWoonland2 = "Vul een correcte landcode van het tweede woonland in";
constexpr const char* VcWoonland3 = "Vul een correcte landcode van het derde woonland in";
constexpr const char* VcWoonland4 = "Vul een correcte landcode van het vierde woonland in";
constexpr const char* VcSurAru =
    "Belastingplichtig in Nederland en woonachtig in Suriname/Aruba, maar niet gekozen voor non-discriminatieregel";
constexpr const char* VcBelSurAbw1 = "Gekozen voor woonachtig in Belgie/Suriname/Aruba, ";
constexpr const char* VcBelSurAbw2 = "maar woonland niet in  BEL/SUR/ABW";
constexpr const char* VcVraagBelastingplicht = "Vul bij buitenlandse situaties s.v.p. de vraag over belastingplicht in  ";
constexpr const char* VcNonDiscriminatie =
    "Non-discriminatieregel voor Belgi\xeb (d.w.z. inkomen uit Nederland) \xe9n niet belastingplichtig (d.w.z "
    "inkomen/bezit) in Nederland ?";
constexpr const char* VcLandcodeKwalificeren =
    "Landcode woonland niet juist voor claimen kwalificerende buitenlandse belastingplichtige: ";
constexpr const char* VcInkomensverklaring =
    "Bij kwalificeren moet ook de inkomensverklaring van het woonland per post worden ingestuurd ";
constexpr const char* VcNegentigProcent =
    "Claimt kwalificerende buitenlandse belastingplichtige te zijn, maar voldoet niet aan (gez.) 90% criterium "
    "of bijz. situatie";
constexpr const char* VcNietBelastInkomen =
    "Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belast inkomen";
constexpr const char* VcGeenUitkering =
    "Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belaste uitkering, maar geen "
    "uitkering ingevuld";
constexpr const char* VcRestkolomAftrek =
    "Persoonsgebonden aftrek en lijfrenten in restkolom op Wereld/Premie-inkomen 4/4 niet invullen bij "
    "kwalificatie";
constexpr const char* VcRestkolomWoning =
    "De woningposten in restkolom Wereldinkomen 4/4 meestal niet invullen bij kwalificatie (zie help)";
constexpr const char* VcLijfrenteFor = "Wereld/Premie-inkomen 4/4 premies lijfrente FOR hoger dan in wereldinkomen";
constexpr const char* VcPremieplichtGelijk = "Premieplicht buitenlander vrijwel altijd gelijk voor AOW/Anw/Wlz en Zvw ";
constexpr const char* VcWereldNegatief1 = "Wereldinkomen ";
constexpr const char* VcWereldNegatief2 = " mag niet negatief zijn";
constexpr const char* VcLoonheffing = "Loonheffing is al ingevuld bij inkomens";
constexpr const char* VcKapVerz =
    "Overdragen vrijstelling kapitaalverzekering anders dan eigen woning niet bij C-biljet";
constexpr const char* VcPlichtInkomen = "Bij inkomen in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtLoonheffing =
    "Bij loonheffing in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtBezit = "Bij bezit in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtAB =
    "Bij aanmerkelijk belang in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtNietBelast =
    "Bij inkomen niet in Nederland belast geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcPlichtABNietBelast =
    "Bij inkomen aanmerkelijk belang niet in Nederland belast geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcGeenPremieplicht =
    "Bij geen premieplicht \xe9n \"in Nederland inkomen of bezit\" = Nee (\xe9n niet als partner meekwalificeren), "
    "dit biljet niet elektronisch verzenden, maar uitgereikt aangiftebiljet/-brief sturen naar Heerlen. Zie de "
    "help";
constexpr const char* VcRenteRestschuld =
    "Rente restschuld niet aftrekbaar voor niet kwalificerende buitenlandse belastingplichtige";
constexpr const char* VcPeriodeKwalificeren = "Correcte periode kwalificeren/non-discriminatie?";
constexpr const char* VcPeriodeKwalificerenLeeg = "Vul de periode kwalificeren/non-discriminatie in";
constexpr const char* VcMigratiedatumJaar = "Vul de migratiedatum in ";
constexpr const char* VcMigratiedatum = "Vul de migratiedatum in";
// Behind it for a person without a form of his own, on the M form of the other.
constexpr const char* VcMigratiedatumOfBiljetP = ", of kies biljet P: zonder eigen keuze volgt het M-biljet dat van ";
constexpr const char* VcVanPartner = "de partner";
constexpr const char* VcVanAangever = "de aangever";
// An emigrant of 1 January; the rubrics follow.
constexpr const char* VcGeenNLDPeriode =
    "Vertrokken op 1 januari, dus geen Nederlandse periode: zet de bedragen van de Nederlandse periode bij de "
    "buitenlandse periode: ";
constexpr const char* VcMigratiekeus = "Kies bij M-biljet voor Emigratie of Immigratie";
constexpr const char* VcMLoon =
    "Bij looninkomen of uitkering in Nederland tijdens buitenlandse periode geldt \"in Nederland "
    "belastingplichtig\", vul Ja in";
constexpr const char* VcMWoning =
    "Bij inkomen eigen woning in Nederland tijdens buitenlandse periode geldt \"in Nederland belastingplichtig\", "
    "vul Ja in";
constexpr const char* VcMConserveren1 =
    "Vul bij te conserveren inkomen box 1 velden compleet in: omschrijving, type (a/b/c/d/e/f) en polisnummer";
constexpr const char* VcMConserveren2 = "Vul bij te conserveren inkomen box 2 ook type (g/h)in";
constexpr const char* VcMInkomen =
    "Bij inkomen in Nederland tijdens buitenlandse periode geldt \"in Nederland belastingplichtig\", vul Ja in";
constexpr const char* VcAfwijkendLand = "Vul een correcte landcode in van een verdragsland bij afwijkend tarief";
constexpr const char* VcAfwijkendOmschrijving = "Vul omschrijving in bij afwijkend tarief";
constexpr const char* VcAfwijkendPercentage1 = "Afwijkend tariefspercentage bij ";
constexpr const char* VcAfwijkendPercentage2 = " niet ingevuld ?";
constexpr const char* VcBijzondereAftrek = "Geen C/M-biljet gekozen maar wel bijzondere aftrek buitenlander?";
constexpr const char* VcBox2Buitenland =
    "Box 2 inkomsten waarover Nederland geen belasting mag heffen (rubriek 4570.00) zonder inkomsten in box 2 "
    "(2000.00 e.v.)?";
constexpr const char* VcGeenInkomenNL =
    "Geen inkomen bezit in Nederland (tijdens buitenlandse periode), dan geen kwalificerende buitenlandse "
    "belastingplichtige";
constexpr const char* VcBeidenGeenInkomenNL =
    "Beiden geen inkomen bezit in Nederland, dan geen kwalificerende buitenlandse belastingplichtige";
constexpr const char* VcHuwelijksperiode = "Huwelijksperiode niet logisch";
constexpr const char* VcHuwelijksperiodeLeeg = "Huwelijksperiode - met name nodig bij M-biljet - niet ingevuld";
constexpr const char* VcNietBeidenM = "Niet beiden M-biljet wordt niet in alle gevallen ondersteund, controleer goed";
constexpr const char* VcPeriodeMeeverzonden =
    "Als u de periode huwelijk/samenwonen invult wordt deze bij deeljaarpartnerschap elektronisch meeverzonden";
// Premium liability.
constexpr const char* VcVrijgesteldInkomen =
    "Vrijgesteld inkomen met premieplicht vereist vrijgesteld inkomen bij internationale organisatie ";
constexpr const char* VcGeenPremieInkomen = "Geen premie-inkomen maar wel premieplicht?!";
constexpr const char* VcVerminderingPremie =
    "Vermindering premie-inkomen alleen intikken bij DEEL-van-jaar premieplicht";
constexpr const char* VcVerminderingZvw = "Vermindering Zvw-inkomen alleen intikken bij DEEL-van-jaar premieplicht Zvw";
constexpr const char* VcPeriodeVerzekeringsplicht = "Periode  verzekeringsplicht nog niet ingevuld";
constexpr const char* VcAowGerechtigd = "De vraag over AOW/Anw-plicht ziet niet op AOW-gerechtigden";
constexpr const char* VcZvwBijdrage = "Niet premieplichtig voor Zvw, wel Zvw-bijdrage in rubriek 0111.00 ingevuld?";
// Duplicate tuples.
constexpr const char* VcXbrlUit = "XBRL dubbel controle is uitgeschakeld";
constexpr const char* VcQtrAnker = "Elektronische_aangifte_met_QTR";

constexpr const char* VcJaar = "2020";

// The world-income rows that may not be negative: item of the world-income table (Kwalificatie.h's
// WereldinkomenEntry: the world column of item n is entry n, its rest entry n - 70), page column, row name, and
// whether its world total is checked (the rows of old). Every row whose rest the pages take without a minus
// (Kwalificatie.h's WereldRestRijen: a wage, a pension, a benefit, alimony, a lump sum, exempt income, the
// deductions) is checked on its own rest as well, whatever its world total: a rest kept from before, from a
// file of the previous version or from last year's return, is refused here as the page refuses it when typed,
// also where the Dutch part of the row covers it in the total.
struct TVcWereldRij {
    int Item;
    int Kolom;
    const char* Naam;
    bool Wereld;
};
constexpr std::array<TVcWereldRij, 15> VcWereldRijen{{
    {103, 1, "Fooien e.d.", true},
    {112, 1, "Bredeherwaarderingskapitaalverz.", true},
    {113, 1, "Reisaftrek openbaar vervoer", true},
    {116, 2, "Vrijgesteld internat.org.tegenw", true},
    {117, 2, "Vrijgesteld pensioen EU", true},
    {122, 4, "Terugontvangen pers.geb.aftrek", true},
    {123, 4, "Afkoop lijfrente/neg.premies ", true},
    {124, 4, "Uitgaven premies inkomensvoorz", true},
    {126, 4, "Aftrek geen/kleine woningschuld", true},
    {105, 1, "Afkoopsommen lijfrenten", false},
    {106, 1, "Buitenlands loon tegenw. arbeid", false},
    {107, 1, "Pensioen/uitkeringen buitenland", false},
    {110, 1, "Alimentatie inkomsten", false},
    {111, 1, "Periodieke uitkeringen", false},
    {139, 4, "Persoonsgebonden aftrek", false},
}};

// Annuities.
constexpr const char* VcLijfrentenNegatief = "Lijfrenten e.d. mogen geen negatieve bedragen bevatten";
constexpr const char* VcJaarruimteNietVerzonden = "Berekening jaar/reserveringsruimte wordt niet verzonden";
constexpr const char* VcPremiesBovenFor = "Lijfrentepremies voor afname FOR hoger dan stand FOR";
constexpr const char* VcPolisAo =
    "Vul Verzekeraar \xe9n Polisnummer in bij lijfrentepremies voor arbeidsongeschiktheidsverzekering";
constexpr const char* VcPolisRuimte =
    "Vul Verzekeraar \xe9n Polisnummer in bij lijfrentepremies voor jaar- en reserveringsruimte";
constexpr const char* VcZieRapport = " zie ook afdruk Rapport";
// The pension accruals of "0601.00" by the captions of their rows: under "Jaarruimte met gegevens van dit jaar?"
// "Ja" factor A is this year's accrual, under "Nee" the record's, with this year's in a row of its own.
constexpr const char* VcAangroeiFactorA = "Pensioenaangroei (factor A)";
constexpr const char* VcAangroeiDitJaar = "Pensioenaangroei 2020";
// Own home.
constexpr const char* VcForfait = "Eigenwoningforfait ";
constexpr const char* VcGeenWoz = ": Geen WOZ-waarde ingevuld";
constexpr const char* VcGeenPeriode = ": Geen periode ingevuld; vul periode in en kies LEEG als geen forfait geldt";
constexpr const char* VcHypotheekRekening = "Vul een rekeningnummer in bij elke hypotheekschuld";
constexpr const char* VcRestschuldRekening = "Vul een rekeningnummer in bij de restschuld";
constexpr const char* VcLeningAndere = "Onjuiste of incomplete gegevens bij lening andere aanbieders:\r\n";
// Capital-insurance payouts.
constexpr const char* VcHelftBeiden =
    "Het verzoek om de helft van een uitkering kapitaalverzekering eigen woning aan partner toe te rekenen kan "
    "niet door beide partners worden gedaan";
constexpr const char* VcHelftAanPartner =
    "Verzoek om de helft van een uitkering kapitaalverzekering eigen woning aan partner toe te rekenen maar geen "
    "vrijstelling bij partner ingevuld ";
constexpr const char* VcHelftVanPartner =
    "Verzoek om de helft van een uitkering kapitaalverzekering eigen woning van partner aan aangever toe te "
    "rekenen maar geen vrijstelling bij aangever ingevuld ";
constexpr const char* VcHelftAndersBeiden =
    "Het verzoek om de helft van een uitkering kapitaalverzekering anders dan eigen woning aan partner toe te "
    "rekenen kan niet door beide partners worden gedaan";
// Care at home.
constexpr const char* VcZorgGeboortedatum =
    "Rubriek 1433.00 (Tijdelijk verblijf thuis ernstig gehandicapten): geen geboortedatum ingevuld?";
constexpr const char* VcZorgDagen = "Rubriek 1433.00 (Tijdelijk verblijf thuis ernstig gehandicapten): meer dan 300 dagen?";
// Revision interest, negative totals, study costs, gifts, study grant.
constexpr const char* VcTegenbewijsStart = "Revisierente tegenbewijs startdatum ";
constexpr const char* VcTegenbewijsStart2 = " kan niet voor 1 januari ";
constexpr const char* VcTegenbewijsStart3 = " liggen ivm 10-jaarstermijn";
constexpr const char* VcTegenbewijsEind = "Revisierente tegenbewijs einddatum ";
constexpr const char* VcTegenbewijsEind2 = " niet 31 december ";
constexpr const char* VcRevisieGeenInkomen =
    "Revisierente ingevuld maar geen inkomsten: afkoopsom lijfrente, (buitenlandse) uitkeringen?";
constexpr const char* VcRevisieMogelijk = "Let op, mogelijk revisierente bij afkoopsom lijfrente zonder loonbelasting";
constexpr const char* VcRevisieGeen = "Geen Revisierente bij afkoopsom lijfrente onder loonbelasting?";
constexpr const char* VcRevisieAanslag = "Revisierente in aanslag opnemen?";
constexpr const char* VcBoven30 = "Boven 30 jaar is altijd buiten standaardstudieperiode";
constexpr const char* VcGiftCultTransactie = "Geen transactienummer bij periodieke giften aan culturele instellingen ";
constexpr const char* VcGiftCultRsin = "Geen correct RSIN (of TIN) bij periodieke giften aan culturele instellingen ";
constexpr const char* VcGiftCultRsinPartner = "Geen correct RSIN bij periodieke giften aan culturele instellingen ";
constexpr const char* VcGiftOvTransactie = "Geen transactienummer bij overige periodieke giften ";
constexpr const char* VcGiftOvRsin = "Geen correct RSIN (of TIN) bij overige periodieke giften ";
constexpr const char* VcGiftOvRsinPartner = "Geen correct RSIN bij overige periodieke giften ";
constexpr const char* VcZieRsins = "\r\nZie rapport voor de onjuiste RSINs";
constexpr std::array<const char*, 4> VcPrestatiebeurs = {
    "Begin periode prestatiebeurs niet juist m.b.t. jaar en/of studie",
    "Einde periode prestatiebeurs niet juist m.b.t. jaar en/of studie",
    "Begin periode prestatiebeurs niet juist m.b.t. jaar (voor 2009)",
    "Einde periode prestatiebeurs niet juist m.b.t. jaar (na 2015)?"};
struct TVcNegatiefRij {
    int Item;
    const char* Rubriek;
    const char* Tekst;
    bool Gezamenlijk;  // read from the joint entity when the person's variant is 1
};
constexpr std::array<TVcNegatiefRij, 10> VcNegatieveTotalen{{
    {106, "0500.00", "Overige inkomsten mag niet negatief zijn", false},
    {101, "0500.00", "Negatieve persoonsgebonden aftrek mag niet negatief zijn", false},
    {111, "0410.00", "Totaal ontvangen alimentatie mag niet negatief zijn (vul betaalde alimentatie in bij 1400.00)",
     false},
    {89, "0410.00", "Totaal kosten bij ontvangen alimentatie mag niet negatief zijn", false},
    {83, "0420.00", "Periodieke uitkering woning mag niet negatief zijn", false},
    {82, "0430.00", "Periodieke uitkering invaliditeit mag niet negatief zijn", false},
    {81, "0440.00", "Periodieke uitkering lijfrente mag niet negatief zijn", false},
    {151, "1150.00", "Geen negatief totaal bij kosten hypotheek", true},
    {137, "1160.00", "Geen negatief totaal bij periodieke betalingen erfpacht", true},
    {136, "1162.00", "Geen negatief totaal rente restschuld vroegere eigen woning, vul in bij rubriek 1150.00", true},
}};
// Cards, withholding taxes, box 3 and substantial interest.
constexpr const char* VcLandcode1 = "Landcode (";
constexpr const char* VcLandcode2 = ") bij ";
constexpr const char* VcLandcode3 = " niet OK";
// Before what the rubric's country column asks for, as its tool tip says it.
constexpr const char* VcLandcodeUitleg = ". ";
constexpr const char* VcVerdragsland = "Landcode (moet verdragsland zijn) bij ";
constexpr const char* VcElkeRegel = ", niet bij elke ingevulde regel goed ingevuld";
constexpr const char* VcBronlandAangever = "Landcode van land met bronbelast bij ";
constexpr const char* VcBronlandPartner = "Landcode van land met bronbelasting bij ";
constexpr const char* VcBronbelastingInkomen = "Aftrekbare bronbelasting vereist ook inkomen. ";
constexpr const char* VcBronbelastingStalling = "Aftrekbare bronbelasting vereist ook inkomen. Vul stalling in bij 4150.00.";
constexpr const char* VcGeringeVerdeling =
    "Bij geringe verdeling van box 3 kan het zinvol zijn om de bronbelasting niet mee te verdelen";
constexpr const char* VcGeenAftrekElders = "Wel buitenlands inkomen ingevuld, maar nog geen aftrek elders belast";
constexpr const char* VcElders4131a = "Waarde box 3 bij 4131.00 (";
constexpr const char* VcElders4131b = ") hoger dan onroerende zaken buitenland bij 3050.00 (";
constexpr const char* VcElders4131c = "): geen aftrek elders belast over het verschil";
constexpr const char* VcOmschrijvingBij = "Omschrijving bij ";
constexpr const char* VcOmschrijvingBij2 = " niet bij elke regel ingevuld";
constexpr const char* VcGroeneBronbelasting =
    "Vul buitenlandse bronbelasting op groene aandelen in bij Aftrek elders belast, niet bij Nederlands dividend";
constexpr const char* VcAandelenBronbelasting =
    "Vul buitenlandse bronbelasting op aandelen in bij Aftrek elders belast, niet bij Nederlands dividend";
constexpr const char* VcPartieel = "Parti\xeble buitenlandse belastingplicht gemarkeerd.";
constexpr const char* VcBox3Negatief1 = "Negatieve totalen bij box 3 (";
constexpr const char* VcBox3Negatief2 = ") niet toegestaan ";
constexpr const char* VcAbZonderLoon = "Inkomsten uit aanmerkelijk belang, maar geen looninkomsten ingevuld";
constexpr const char* VcAbVerlies = "Verlies AB en inkomen AB vorig jaar niet logisch";
constexpr const char* VcAbAflopend = "Aflopend aanmerkelijk belang en vorig jaar inkomsten uit AB gaat niet samen";
constexpr const char* VcAbVerzoek = "Doe zelf het verzoek om aflopend aanmerkelijk belang met belasting in box 1 te verrekenen";
constexpr const char* VcAbAflopendVerlies = "Aflopend verlies en inkomen AB dit jaar niet logisch";
// What the calculation or the message drops, kept from a file as typing never leaves it: a minus in a card column
// that takes none, a date or period with a byte that is no digit or that does not exist.
constexpr const char* VcKolomNegatief = " mag niet negatief zijn";
constexpr const char* VcGeenCijfer1 = " bevat een teken dat geen cijfer is (";
constexpr const char* VcGeenCijfer2 = "): vul opnieuw in";
// A date or period of digits that typing would refuse: none that exists, or one whose end lies before its begin,
// which the calculation counts for no day and the message leaves out.
constexpr const char* VcGeenBestaandeDatum1 = " is geen bestaande datum (";
constexpr const char* VcGeenBestaandePeriode1 = " is geen bestaande periode (";
constexpr const char* VcPeriodeOmgekeerd1 = " eindigt voor het begin (";
// An amount beyond what a cell of nine digits holds, which only a file holds and the calculation takes at that
// bound; a column whose cards sum beyond it, which the calculation takes at the bound too.
constexpr const char* VcMeerCijfers1 = " is groter dan een kolom kan bevatten (";
constexpr const char* VcMeerCijfers2 = "): vul opnieuw in";
constexpr const char* VcTotaalBoven = ": de bedragen tellen op tot meer dan 999.999.999, meer dan een aangifte kan bevatten";
constexpr const char* VcTotaalOnder =
    ": de bedragen tellen op tot minder dan -999.999.999, meer dan een aangifte kan bevatten";
// The Zvw contributions withheld typed on the assessments' page, with the rate each was withheld at.
struct TVcZvwBijdrage {
    int Item;
    bool HoogTarief;
    const char* Naam;
};
constexpr std::array<TVcZvwBijdrage, 2> VcZvwBijdragen{{
    {6737, false, "Zvw: Lage bijdrage hierop ingehouden"},
    {6738, true, "Zvw: Bijdrage ingehouden tegen het hoge tarief"},
}};
constexpr const char* VcZvwBovenInkomen = " hoort bij een groter inkomen dan een aangifte kan bevatten: vul opnieuw in";
// A house number the message sends as a number beyond what that number holds.
constexpr const char* VcHuisnummer1 = " is groter dan een huisnummer in de aangifte kan zijn (";
// The message takes at most this many cards of a rubric of a person; more end its build.
constexpr std::size_t VcBerichtMaxKaarten = 99;
// The rubrics whose second text column the message sends as a number, the WOZ object number: it keeps the
// digits only, so a text with anything else is another number there, or none.
constexpr std::array<std::string_view, 2> VcObjectnummerRubrieken = {"1110.00", "3040.00"};
// The dates and periods of a person that the message carries, each with the page it is typed on (none: the
// person's own page); the couple's ones are the filer's. The foreign ones count for a person in a foreign
// situation and the migration date on the M form only: the message carries them then, and only then does the
// page show them to be typed again.
enum class TVcDatumGeldt { Altijd, Buitenland, MBiljet };
struct TVcDatumVeld {
    int Item;
    bool Periode;
    bool AlleenAangever;
    TVcDatumGeldt Geldt;
    const char* Naam;
    const char* Rubriek;
};
constexpr std::array<TVcDatumVeld, 13> VcDatumVelden{{
    {10027, false, false, TVcDatumGeldt::Altijd, "Geboortedatum", nullptr},
    {10038, false, false, TVcDatumGeldt::Altijd, "Geboortedatum jongste kind", "\\Persoon\\Kind"},
    {10138, false, true, TVcDatumGeldt::Altijd, "Datum verzoek echtscheiding", VcRubSituatie},
    {10016, true, true, TVcDatumGeldt::Altijd, "Periode huwelijk/samenwonen", VcRubBijzondere},
    {10155, false, false, TVcDatumGeldt::MBiljet, "Migratiedatum", VcRubBuit},
    {10159, true, false, TVcDatumGeldt::Buitenland, "Periode eerste woonland", VcRubBuit},
    {10160, true, false, TVcDatumGeldt::Buitenland, "Periode tweede woonland", VcRubBuit},
    {10161, true, false, TVcDatumGeldt::Buitenland, "Periode derde woonland", VcRubBuit},
    {10162, true, false, TVcDatumGeldt::Buitenland, "Periode vierde woonland", VcRubBuit},
    {10015, true, false, TVcDatumGeldt::Buitenland, "Periode kwalificeren/non-discriminatie", VcRubBuit},
    {10109, true, false, TVcDatumGeldt::Altijd, "Periode AOW/Anw-plicht", "4000.00"},
    {10110, true, false, TVcDatumGeldt::Altijd, "Periode Wlz/Zvw-plicht", "4000.00"},
    {10112, true, false, TVcDatumGeldt::Altijd, "Periode vrijstelling Zvw als militair", "4000.00"},
}};
// Later rubrics.
constexpr const char* VcRubBijleen = "\\Aangifte\\Eigen woning - overzicht\\Bijleenregeling";
constexpr const char* VcTipOnderhoud = "Tip: Mogelijk kunt u kosten onderhoud beter onderbrengen bij Aankoopprijs woning";
constexpr const char* VcVerkoopToekomst = "U heeft een datum verkoop woning ingevuld in de toekomst";
constexpr const char* VcHogeZvw =
    "Bijdrage Zvw-controle, u heeft bij Pensioen en andere bronnen de hoge Zvw-bijdrage ingevuld, die u (nog) niet "
    "heeft gemarkeerd met Ja";
constexpr const char* VcFooienAangever = "Fooien e.d is negatief";
constexpr const char* VcFooienPartner = "Fooien e.d is negatief ";
constexpr const char* VcAfgezonderdAB =
    "Bij afgezonderd particulier vermogen voordeel uit AB ingevuld, maar geen regulier voordeel in aangifte";
constexpr const char* VcArbeidskortingLeeg = "Arbeidskorting in loonheffing niet ingevuld";
constexpr const char* VcArbeidskortingHoog = "Arbeidskorting correct ingevuld?";
constexpr const char* VcLoonheffingHoog = "Klopt hoogte loonheffing icm opgegeven loon?";
constexpr const char* VcRegels0110 = "Regels zijn niet allemaal volledig (dwz Werkgever en Loon) ingevuld ?";
constexpr const char* VcRegels0111 = "Regels zijn niet allemaal volledig (dwz Uitkerende instantie en Uitkering) ingevuld ?";
constexpr const char* VcRegels0111Partner = "\r\n(indien betaling en terugbetaling elkaar opheffen: vermeld beide op aparte regel))";
constexpr const char* VcArbeidskortingAftopping = "Arbeidskorting is lager dan bij loonheffing i.v.m. aftopping";
constexpr const char* VcAfkoop011110 =
    "Afkoopsom lijfrente (0111.10) niet geheel correct ingevuld (mist naam uitkerende instantie?)";
constexpr const char* VcUitkering0116 =
    "Uitkering uit buitenland (0116.00) niet geheel correct ingevuld (mist naam uitkerende instantie?)";
constexpr const char* VcHoogArbeidsinkomen1 = "Hoog arbeidskinkomen (";
constexpr const char* VcHoogArbeidsinkomen2 = ") i.c.m. zelfstandigenaftrek?";
constexpr const char* VcDividendbelasting = "Klopt hoogte dividendbelasting icm opgegeven dividend ";
constexpr const char* VcCompBelgie = "Compensatieregeling maar geen Belgisch inkomen gemarkeerd";
constexpr const char* VcCompDuitsland = "Compensatieregeling Duitsland maar geen Duits inkomen gemarkeerd";
constexpr const char* VcCompDuitslandC = "Compensatieregeling Duitsland niet bij C-biljet";
constexpr const char* VcCompBeide =
    "Zowel compensatieregeling Belgi\xeb als Duitsland. Controleer afdruk aanslag of claim zinvol is";
constexpr const char* VcExPartner1 = "Onjuiste gegevens bij ex-partner 1 ";
constexpr const char* VcExPartner2 = "Onjuiste gegevens bij ex-partner 2  ";

inline AnsiString VcExPartnerTekst(Int32 Code) {
    const char* T = nullptr;
    switch (Code) {
    case 1: T = "Als landcode is ingevuld moet deze legaal zijn (Ctrl + L)"; break;
    case 2: T = "Als BSN gevuld is dan moet dit correct zijn"; break;
    case 3: case 4: case 7: T = "Als BSN niet gevuld is dan moet straat + huisnummer + plaats worden ingevuld"; break;
    case 5: T = "Als BSN niet gevuld is dan moet een postcode worden ingevuld"; break;
    case 6: T = "Als BSN niet gevuld is en het adres in NLD ligt dan moet een correcte postcode worden ingevuld"; break;
    case 13: T = "Vul de achternaam van de ex-partner in"; break;
    case 14: T = "Vul de voorletter van de ex-partner op"; break;
    case 15: T = "Vul correcte geboortedatum van de ex-partner in"; break;
    case 16: T = "Vul gegevens van de ex-partner in"; break;
    default: return "";
    }
    return AnsiString("\n\r") + T;
}

// Losses, assessments, tax credits, allowances and the partner split.
constexpr const char* VcRubVerlies = "\\Aanslagen\\Verliesverrekening";
constexpr const char* VcRubBelastbaar = "Aanslagen\\Belastbaar";
constexpr const char* VcRubAanslagen = "\\Aanslagen\\Aanslagen";
constexpr const char* VcRubKortingen = "\\Aanslagen\\Heffingskortingen";
constexpr const char* VcRubHuurtoeslag = "\\Aanslagen\\Huurtoeslag";
constexpr const char* VcRubZorgtoeslag = "\\Aanslagen\\Zorgtoeslag";
constexpr const char* VcRubKinderopvang = "\\Aanslagen\\Kinderopvangtoeslag";
constexpr const char* VcRubKindgebondenBudget = "\\Aanslagen\\Kindgebonden budget";
// The child-related budget's eight children: a birth date in the filer's texts from this item on.
constexpr int VcKgbKinderen = 8;
constexpr int VcKgbGeboortedatum = 10004;
constexpr const char* VcKgbKind = "Kindgebonden budget: geboortedatum kind ";
constexpr const char* VcVerliesInkomenAangever = "Verlies (bij Aangifte Verliezen) en inkomen (bij Aanslagen/Carry back)?";
constexpr const char* VcVerliesInkomenPartner = "Verlies en inkomen in zelfde jaar?";
constexpr const char* VcVerliesVerrekend = "In de aangifte is een verlies verrekend van ";
constexpr const char* VcAanslagAfgezet = "Vaststellen (verplichte) aanslag afgezet (art. 9.4.3)";
constexpr const char* VcCombinatie1 = "De inkomsten uit tegenwoordige arbeid (";
constexpr const char* VcCombinatie2Aangever = ") zijn lager dan nodig voor combinatiekorting";
constexpr const char* VcCombinatie2Partner = ")zijn lager dan nodig voor combinatiekorting";
constexpr const char* VcOuderenMogelijk = "Heeft mogelijk recht op alleenstaande ouderenkorting";
constexpr const char* VcOuderenGeen = "Heeft waarschijnlijk geen recht op alleenstaande ouderenkorting";
constexpr const char* VcGeenAow = "Geen AOW of pensioen ingevuld";
constexpr const char* VcApvBedragen = "APV geen bedragen invullen bij APV onderneming/winstbelasting";
constexpr const char* VcZorgtoeslagRecht =
    "Bij deze aangiftecijfers (inkomen en vermogen) is er mogelijk recht op zorgtoeslag\r\nVul voor correcte "
    "afdruk van brief en aanslag de vraag in Is zorgtoeslag tijdig aangevraagd?";
constexpr const char* VcZorgtoeslagVolgendJaar = "Bij dit inkomen en vermogen is er volgend jaar mogelijk recht op zorgtoeslag";
constexpr const char* VcZorgtoeslagNietGekoppeld =
    "Af te drukken berekening zorgtoeslag is niet gekoppeld aan cijfers uit aangifte";
constexpr const char* VcHuurtoeslagOverlijden = "Berekening huurtoeslag houdt geen rekening met overlijden";
constexpr const char* VcKinderopvangOverlijden = "Berekening kinderopvangtoeslag houdt geen rekening met overlijden";
constexpr const char* VcKinderopvangUren1 = "Berekening kinderopvangtoeslag gekoppeld aan gewerkte uren per maand: ";
constexpr const char* VcKinderopvangUren2 = "\n\rBij toeslagpartners het laagste aantal van de twee";
constexpr const char* VcIbPh = " IB/Ph ";
constexpr const char* VcZvwTeVeel = "Te veel zvw-bijdrage afgedragen?";
constexpr const char* VcGeenOptimalisatie = "Geen automatische optimalisatie uitgevoerd";
constexpr const char* VcAanslaggrensOptimalisatie = "Precies tot aanslaggrens geoptimaliseerd";

// Enterprises and annual accounts.
constexpr const char* VcAutoIncompleet = "Auto onderneming incompleet (kenteken, periode, cat-waarde)";
constexpr const char* VcAutoNegatief = "Bijzondere situatie auto negatief en groter dan bijtelling";
constexpr const char* VcArbeidsbeloning = "Arbeidsbeloning onder grens is niet aftrekbaar ";
constexpr const char* VcRubOudedags = "1111.00  Oudedags";
constexpr const char* VcDotatieJaarstuk = "Dotatie FOR in aangifte hoger dan in jaarstuk(ken)";
constexpr const char* VcDotatieMaximum = "Dotatie FOR hoger dan jaarmaximum, dit is ongebruikelijk";
constexpr const char* VcPensioenFor = "Pensioenleeftijd bereikt en geen complete afname FOR, dit is ongebruikelijk";
constexpr const char* VcOnttrekkingFor = "Onttrekking FOR in aangifte hoger dan in jaarstuk(ken)";
constexpr const char* VcStakingsaftrek = "Meer stakingsaftrek dan stakingswinst vermeld in jaarstuk";
constexpr const char* VcWinstNLPeriode = "Geef eventueel aan hoeveel winst in de Nederlandse periode valt";
constexpr const char* VcOmschrijvingAuto = "Omschrijving verplicht bij bijz. situatie auto onderneming";
constexpr const char* VcPriveStorting = "Prive-storting is negatief ";
constexpr const char* VcKwijtschelding = "Kwijtscheldingswinst en negatieve belastbare winst?";
constexpr const char* VcKwijtscheldingNegatief = "Kwijtscheldingsvrijstelling mag niet negatief zijn";
constexpr const char* VcForAfname = "FOR-afname bij staking alleen als ondernemingsvermogen 31-12 lager dan FOR-stand";
constexpr const char* VcRubOndernemersaftrek = "0970.00  Ondernemersaftrek";
constexpr const char* VcUrencriteriumLeeg = "Wel winstaangifte maar urencriterium niet ingevuld ";
constexpr const char* VcUrencriteriumZonderWinst =
    " Urencriterium = ja, zonder winst als echte ondernemer (tbv ondernemersaftrek)? ";
constexpr const char* VcUrencriteriumGeenW = " Urencriterium = ja, zonder winst en geen W-biljet gekozen!";
constexpr const char* VcGeenZelfstandigenaftrek =
    " Dit jaar geen zelfstandigenaftrek dan formeel geen verrekening van niet verrekende zelfstandigenaftrek "
    "voorgaande jaren";
constexpr const char* VcStartersaftrek =
    " Dit jaar startersaftrek en een vorig jaar nog niet-gerealiseerde zelfstandigenaftrek ??";
constexpr const char* VcSamenwerking =
    "Bij samenwerkingsverband/meer dan een onderneming speciale manier van invullen nodig ";
constexpr const char* VcMedegerechtigde = "Winst als medegerechtigde (CV) dient ook uit kapitaalsvergelijking te volgen ";
constexpr const char* VcGeenCv =
    "Geen jaarstuk gemarkeerd als CV-scheepvaart of (op aandeel-scherm jaarstukken) als Commanditair vennoot";
constexpr const char* VcCvNietGenoemd =
    "Jaarstuk gemarkeerd als CV-scheepvaart of SV+Commanditair vennoot, maar winst niet nogmaals genoemd";
constexpr const char* VcMedeNietGenoemd =
    "Jaarstukwinst gemarkeerd met medegerechtigde winst, maar winst niet nogmaals genoemd";
constexpr const char* VcBij0850 = " bij 0850.00";
constexpr const char* VcMeewerkaftrek = "Meewerkaftrek maar geen fiscale partner";
constexpr const char* VcRubZeescheepvaart =
    "\\Aangifte\\Correcties op de winst uit onderneming\\Forfaitaire winstbepaling zeescheepvaart";
constexpr const char* VcZeeLand1 = "Winst zeescheepvaart: Landcode scheepsvlag (";
constexpr const char* VcZeeLand2 = ") niet correct";
constexpr const char* VcZeeNaam = "Winst zeescheepvaart: Naam schip niet ingevuld";
constexpr const char* VcZeeTonnage = "Winst zeescheepvaart: Netto tonnage niet ingevuld";
constexpr const char* VcZeePeriode = "Winst zeescheepvaart: Periode niet ingevuld";
constexpr const char* VcRubBedrijfsgegevens = "010.00  Bedrijfsgegevens";
constexpr const char* VcSep = "\n\r";
constexpr const char* VcInGebruik = "Jaarstukken in gebruik bij ";
constexpr const char* VcUitgenomen = "Jaarstukken uitgenomen door ";
constexpr const char* VcGeenPartnerGekoppeld = "Gekoppeld aan partner terwijl er geen partner is";
constexpr const char* VcPersoonlijkBeide = "Persoonlijk jaarstuk gekoppeld aan zowel aangever als partner";
constexpr const char* VcCvOudedags = "Bij jaarstukvariant = CV mag geen fiscale ouderdagsreserve op balans";
constexpr const char* VcSvVariant = "Jaarstukvariant bij samenwerkingsverband niet aangegeven";
constexpr const char* VcBoekjaar = "Boekjaar moet eindigen in 2020 en beginnen in 2020 of 2019";
constexpr const char* VcRsin = "Fout RSIN bij samenwerkingsverband (niet verplicht)";
constexpr const char* VcVermogenAangever = "Ondernemingsvermogen in jaarstuk aangever op 31/12 is nihil ";
constexpr const char* VcVermogenPartner = "Ondernemingsvermogen in jaarstuk partner op 31/12 is nihil ";
constexpr const char* VcWinstdeelAangever = "Winstdeel in jaarstuk aangever is nihil ";
constexpr const char* VcWinstdeelPartner = "Winstdeel in jaarstuk partner is nihil ";
constexpr const char* VcSchermAandeel = "(scherm aandeel ondernemer)";
constexpr const char* VcAandeelAangever = "Aandeel (%) in jaarstuk aangever is niet ingevuld ";
constexpr const char* VcAandeelPartner = "Aandeel (%) in jaarstuk partner is niet ingevuld ";
constexpr const char* VcAandelenBoven100 = "Aandelen (%) in jaarstuk aangever en partner samen meer dan 100% ";
// A partnership's accounts of type 4 take the shares on the investments' overview, their only place.
constexpr const char* VcSchermInvesteringen = "(scherm overzicht investeringen)";
constexpr const char* VcRubInvesteringsoverzicht = "\\Investeringen\\Overzicht";
// An old-age reserve at 1-1 on the balance of type-4 accounts that no partner's own accounts carry: text
// before the figure, text before the person, and the end.
constexpr const char* VcForType4 = "FOR 1-1 op balans ";
constexpr const char* VcForType4Van = " telt niet mee bij jaarstukvariant 4 (SV geen herl), neem de FOR van ";
constexpr const char* VcForType4Waar = " op in jaarstuk type 5 (Pers.bij 4)";
// The name ties accounts of type 5 to their partnership: where two partnerships of the person bear one name, an
// account of type 5 of that name ties to neither, and each partnership's reserve is named with this end.
constexpr const char* VcForType4Gelijknamig =
    "; meer samenwerkingsverbanden (SV geen herl) hebben deze naam: geef elk een eigen naam en zijn jaarstuk type 5 "
    "dezelfde naam";
// Accounts of type 5 whose name is that of none of the person's partnerships of type 4: text before the person,
// and the end.
constexpr const char* VcType5ZonderVerband = "Jaarstuk type 5 (Pers.bij 4) van ";
constexpr const char* VcType5ZonderVerbandWaar =
    " draagt de naam van geen samenwerkingsverband (SV geen herl): het hoort bij het samenwerkingsverband met "
    "dezelfde naam";
constexpr const char* VcNegatiefJaarstuk = ": jaarstuk bevat niet toegestaan negatief bedrag";
constexpr const char* VcNegatief = " negatief ";
constexpr const char* VcRubOb = "Jaarstukken\\Balans\\Schulden\\Specificatie schuld omzetbelasting";
constexpr const char* VcRubHir = "1110.50  Herinvesterings";
// A finding of a table: the number that selects it (a result slot of the record, the number of a check),
// its rubric and its text.
struct TVcBevinding {
    int Nummer;
    const char* Rubriek;
    const char* Tekst;
};
// The negative-amount counts of the enterprise record, by result slot, in the order they are reported.
constexpr std::array<TVcBevinding, 15> VcNegatievePosten{{
    {14, "300.00  Immater", "immateriele vaste activa"},
    {36, "400.00  Mater", "materiele vaste activa"},
    {46, "600.00  Voorraden", "som overige voorraden "},
    {45, "1603.00  Geactiv", "geactiveerde productie "},
    {15, "700.00  Vorder", "vorderingen (ex ob) "},
    {16, "1306.00  Overige", "overige voorzieningen "},
    {40, "1400.00  Schulden", "langlopende schulden"},
    {37, "1600.00  Opbrengsten", "omzet of overige opbrengsten"},
    {38, "1806.00  Ontvangen", "subsidies "},
    {17, "2100.50  Boekwinst", "boekwinst activa"},
    {12, "2102.20  Boekverlies", "boekverlies activa"},
    {18, "1900.00  Afschrijvingen", "afschrijving"},
    {39, "2050.00  Finan", "financi\xeb" "le baten"},
    {19, "2101.00  Overige buitengewone", "overige buitengewone baten"},
    {20, "2102.30  Overige buitengewone", "buitengewone lasten"},
}};
// Text of the rows on the record's own checks: its result slot and the value that reports it.
struct TVcRecordRij {
    int Slot;
    Int32 Waarde;
    bool Bx;  // the owner's severity, else the fixed one
    Int32 Soort;
    const char* Rubriek;
    const char* Tekst;
};
constexpr std::array<TVcRecordRij, 10> VcRecordRijen{{
    {3, -1, false, 8, "401.20  Bedrijfs", " Bedrijfsgebouwen in eigen gebruik ingevuld, maar geen bodemwaarde "},
    {4, 1, false, 8, "401.25  Bedrijfs", " Bedrijfsgebouwen ter beschikking gesteld ingevuld, maar geen bodemwaarde "},
    {11, 1, false, 8, "400.00  Materiele", " Bedrijfsgebouwen zonder afschrijving ingevuld, maar geen aanschafwaarde "},
    {34, 1, true, 0, VcRubHir, " Eindstand Herinvesteringsreserve wijkt af van  \n\rde specificatie (boekwinst)"},
    {35, -1, true, 0, VcRubHir, " Jaar of omschrijving ontbreekt bij Herinvesteringsreserve "},
    {23, 1, false, 8, VcRubOb, " Specificatie OB in jaarstuk \n\ris niet ingevuld/gezien"},
    {23, 2, false, 2, VcRubOb, " Specificatie OB in jaarstuk \n\rgezien"},
    // The agrarian check comes here.
    {8, 1, true, 0, "1301.00  Garantievoorziening", " Geen tekst bij garantievoorziening"},
    {9, 1, true, 0, "1306.00  Overige voorzieningen", " Geen tekst bij overige voorzieningen"},
    {22, 1, true, 0, "050.00  Staken", " Datum staking niet ingevuld in jaarstuk"},
}};
// The record rows before the agrarian check.
constexpr std::size_t VcRijenVoorLandbouw = 7;
constexpr const char* VcLandbouw =
    " Landbouwgegevens ingevuld (zie afdruk invoer jaarstuk) \n\rmaar niet (correct) voor agrarische onderneming gekozen";
constexpr const char* VcRubBalans = "200.00  Balans";
constexpr const char* VcPassivaEind = "op 31/12 totaal passiva ongelijk aan totaal activa";
constexpr const char* VcPassivaBegin = "op 01/01 totaal passiva ongelijk aan totaal activa";
constexpr const char* VcBestand = "Bestand ";
constexpr const char* VcNietGevonden = " niet gevonden";
constexpr const char* VcBalansBegin = "Balans begin jaar wordt ook verstuurd";
constexpr const char* VcGeenJaarstuk = "Winstaangifte maar geen jaarstuk gekoppeld";
constexpr const char* VcWinstaangifteDoor = "Winstaangifte t.g.v. invullen van bijv. ondernemerspost of lijfrenten ondernemer";
constexpr const char* VcInvesteringen = "Er worden 99 investeringen (is maximum) verzonden";
// The profit checks of the enterprises' totals that report, by their number.
constexpr std::array<TVcBevinding, 6> VcWinstBevindingen{{
    {7, "0805.00", "Geen aansluiting kap.verg/resultatenrekening"},
    {9, "AltF7", "Activa/passiva einde jaar niet gelijk"},
    {10, "AltF7", "Activa/passiva begin jaar niet gelijk"},
    {11, "0814.00", "Negatief bedrag bij onttrekkingen in contanten"},
    {12, "0816.00", "Negatief bedrag bij onttrekkingen in natura"},
    {13, "0814.50", "Negatief bedrag bij andere onttrekkingen"},
}};

// The send medium and the submission.
struct TVcMediumTekst {
    char Letter;
    bool MetDatum;  // the text that applies when the person's sending date is filled
    Int32 Soort;
    const char* Tekst;
};
constexpr std::array<TVcMediumTekst, 13> VcMediumTeksten{{
    {'a', true, 2, "Aangifte eerder verstuurd ("},
    {'a', false, 8, "Aangifte eerder verstuurd (datum verzending onbekend)"},
    {'d', false, 2, "Elektronische aangifte via DigiPoort in XBRL-formaat "},
    {'e', false, 2, "Elektronische aangifte met QTR (certificaten)"},
    {'g', true, 8, "Keuze voor \"Geen aangifte doen\" is niet meer mogelijk, want de aangifte is verzonden op "},
    {'g', false, 7, "Geen aangifte doen"},
    {'i', false, 2, "Elektronische aangifte via DigiD"},
    {'n', false, 2, "Elektronische aangifte met QTR (pincode - wellicht niet meer toegestaan in de loop van 2012)"},
    {'p', false, 2, "Aangifte afdrukken op papier (Pdf-biljet)"},
    {'q', false, 7, "Aangifte overschrijven op uitgereikte biljet"},
    {'v', false, 2, "Elektronische aangifte via verzend service"},
    {'w', false, 2, "Elektronische aangifte via Web service"},
    {'z', false, 2, "Klant stuurt de aangifte zelf naar de Belastingdienst"},
}};
constexpr const char* VcGeenMedium = "Geen aangiftemedium gekozen (zie hieronder)";
constexpr const char* VcGeenBiljet = "Geen aangiftebiljet - toch in verzending?";
constexpr const char* VcInzender1 = "Bij verzending naar Digipoort wordt de naam van de inzender ";
constexpr const char* VcInzender2 = " alleen meegestuurd als ook een voorletter is ingevuld";
constexpr const char* VcTerugTeOntvangen = "Terug te ontvangen E ";
constexpr const char* VcWinstDigiD = "Winstaangifte via DigiD niet mogelijk";
constexpr const char* VcWinstElektronisch = "Winstaangifte mag alleen elektronisch ingestuurd worden";
constexpr const char* VcOndernemer = " ondernemer";
constexpr const char* VcViaDigiD = " via DigiD niet mogelijk";
constexpr const char* VcBuitenvennootschappelijk =
    "Jaarstuk buitenvennootschappelijk vereist \xf3\xf3k jaarstuk Samenwerkingsverband met herleiden";
constexpr const char* VcVerdichting =
    "Persoonlijk jaarstuk met verdichting vereist \xf3\xf3k jaarstuk Samenwerkingsverband zonder herleiden";
constexpr const char* VcQtrVersie1 = "ZelWin2021 vereist minimaal versie ";
constexpr const char* VcQtrVersie2 = " van de Quatrellon";
constexpr long double VcMinimaleQtrVersie = 12.7L;

// Person-block items, in the numbering of the block itself.
constexpr int VcMaandOverlijden = 6022;
constexpr int VcLijfrentenForNietVoor = 6151;
constexpr int VcLijfrentenForWelVoor = 6152;
constexpr int VcPensioenaangroeiDitJaar = 6385;
constexpr std::array<int, 2> VcInkomenAfwijkendTarief = {6045, 6046};

inline bool VcGevuld(const AnsiString& T) { return !T.empty(); }

// The loan a finding names, so that the adviser finds it among the person's twenty: its description,
// the lender and the calculation's note ("Lening vriend (K. Pietersen): Postcode fout"); the lender alone
// when the loan has no description.
inline AnsiString VcLeningNaam(const TLeningVelden& L) {
    AnsiString verstrekker = L.Voorletters;
    if (VcGevuld(L.Naam)) verstrekker += (verstrekker.empty() ? "" : " ") + L.Naam;
    AnsiString naam = L.Omschrijving;
    if (naam.empty()) naam = verstrekker;
    else if (VcGevuld(verstrekker)) naam += " (" + verstrekker + ")";
    const AnsiString& hint = VcGevuld(L.Hint) ? L.Hint : L.Periodehint;
    if (VcGevuld(hint)) naam += ": " + hint;
    return naam;
}

// A date "ddmmyyyy" as a day number for comparing; 0 when it is no valid date.
inline Int32 VcDagnummer(const AnsiString& Datum) {
    if (Datum.size() != 8 || !IsGeldigeDatum(Datum)) return 0;
    return DatumNaarDagnummer(Datum);
}

// Digits only, as a number; false when the text holds anything else.
inline bool VcGetal(std::string_view Tekst, Int32& Uit) {
    if (Tekst.empty() || Tekst.size() > 9) return false;
    Int32 N = 0;
    for (char C : Tekst) {
        if (C < '0' || C > '9') return false;
        N = N * 10 + (C - '0');
    }
    Uit = N;
    return true;
}

inline AnsiString VcDatumMetStreepjes(const AnsiString& Datum) {
    if (Datum.size() != 8) return Datum;
    return Datum.substr(0, 2) + "-" + Datum.substr(2, 2) + "-" + Datum.substr(4, 4);
}

inline AnsiString VcVandaag() {
    const std::time_t Nu = std::time(nullptr);
    std::tm Tijd{};
    localtime_r(&Nu, &Tijd);
    char Buf[40];
    std::snprintf(Buf, sizeof Buf, "%02d%02d%04d", Tijd.tm_mday, Tijd.tm_mon + 1, Tijd.tm_year + 1900);
    return Buf;
}
