#include "sending/Verzendcontrole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string>

#include "calculation/Namenkaart.h"
#include "calculation/Statusvragen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/Starten.h"
#include "calculation/LeningRegel.h"
#include "calculation/Lijfrente.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Toeslagen.h"
#include "calculation/Biljetsoort.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/KaartRecords.h"
#include "returndata/Specificaties.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Kantoor.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/Verzendmedium.h"
#include "xbrl/XbrlBase.h"
#include "xbrl/XbrlDblZel.h"

bool KaartenNietGezienNaConversie = false;

namespace {

// ---- the texts of the findings, as the user sees them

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
// Personal data.
constexpr std::array<const char*, 6> VcPersoonsgegevens = {
    "", "BSN is fout", "BSN partner is fout (wordt meeverzonden)",
    "Gekozen/vastgesteld biljet is niet geschikt voor DigiD-verzending", "Partnersituatie niet geschikt",
    "Aangever en partner kunnen niet zelfde BSN hebben"};
constexpr const char* VcGeenAangifte1 = "Kies op verzendscherm ";
constexpr const char* VcGeenAangifte2 = " bij \"Wijze van aangifte doen\": Geen aangifte";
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

// The world-income rows that may not be negative: item, page column, row name.
struct TVcWereldRij {
    int Item;
    int Kolom;
    const char* Naam;
};
constexpr std::array<TVcWereldRij, 9> VcWereldRijen{{
    {103, 1, "Fooien e.d."},
    {112, 1, "Bredeherwaarderingskapitaalverz."},
    {113, 1, "Reisaftrek openbaar vervoer"},
    {116, 2, "Vrijgesteld internat.org.tegenw"},
    {117, 2, "Vrijgesteld pensioen EU"},
    {122, 4, "Terugontvangen pers.geb.aftrek"},
    {123, 4, "Afkoop lijfrente/neg.premies "},
    {124, 4, "Uitgaven premies inkomensvoorz"},
    {126, 4, "Aftrek geen/kleine woningschuld"},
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
constexpr const char* VcVerdragsland = "Landcode (moet verdragsland zijn) bij ";
constexpr const char* VcElkeRegel = ", niet bij elke ingevulde regel goed ingevuld";
constexpr const char* VcBronlandAangever = "Landcode van land met bronbelast bij ";
constexpr const char* VcBronlandPartner = "Landcode van land met bronbelasting bij ";
constexpr const char* VcBronbelastingInkomen = "Aftrekbare bronbelasting vereist ook inkomen. ";
constexpr const char* VcBronbelastingStalling = "Aftrekbare bronbelasting vereist ook inkomen. Vul stalling in bij 4150.00.";
constexpr const char* VcGeringeVerdeling =
    "Bij geringe verdeling van box 3 kan het zinvol zijn om de bronbelasting niet mee te verdelen";
constexpr const char* VcGeenAftrekElders = "Wel buitenlands inkomen ingevuld, maar nog geen aftrek elders belast";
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

AnsiString VcExPartnerTekst(Int32 Code) {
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
    "Jaarstuk gemarkeerd als CV-scheepvaart of SV+Commanditair vennoot, maar winst niet nogmaals gemoemd";
constexpr const char* VcMedeNietGenoemd =
    "Jaarstukwinst gemarkeerd met medegerechtigde winst, maar winst niet nogmaals gemoemd";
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
constexpr const char* VcRsin = "Fout RSIN bij samenwerkingsverband (niet verplioht)";
constexpr const char* VcVermogenAangever = "Ondernemingsvermogen in jaarstuk aangever op 31/12 is nihil ";
constexpr const char* VcVermogenPartner = "Ondernemingsvermogen in jaarstuk partner op 31/12 is nihl ";
constexpr const char* VcWinstdeelAangever = "Winstdeel in jaarstuk aangever is nihil ";
constexpr const char* VcWinstdeelPartner = "Winstdeel in jaarstuk partner is nihil ";
constexpr const char* VcSchermAandeel = "(scherm aandeel ondernemer)";
constexpr const char* VcNegatiefJaarstuk = ": jaarstuk bevat niet toegestaan negatief bedrag";
constexpr const char* VcNegatief = " negatief ";
constexpr const char* VcRubOb = "Jaarstukken\\Balans\\Schulden\\Specificatie schuld omzetbelasting";
constexpr const char* VcRubHir = "1110.50  Herinvesterings";
// The negative-amount counts of the enterprise record, by result slot, in the order they are reported.
struct TVcNegatiefPost {
    int Slot;
    const char* Rubriek;
    const char* Tekst;
};
constexpr std::array<TVcNegatiefPost, 15> VcNegatievePosten{{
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
    {11, 1, false, 8, "400.00  Materiele", " Bedrijfsgebouwen zonder afschrijving ingevuld, maar geen aangschafwaarde "},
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
constexpr const char* VcPassivaEind = "op 31/12 totaal passiva ongelijk aan totaal activa";
constexpr const char* VcPassivaBegin = "op 01/01 totaal passiva ongelijk aan totaal activa";
constexpr const char* VcBestand = "Bestand ";
constexpr const char* VcNietGevonden = " niet gevonden";
constexpr const char* VcBalansBegin = "Balans begin jaar wordt ook verstuurd";
constexpr const char* VcGeenJaarstuk = "Winstaangifte maar geen jaarstuk gekoppeld";
constexpr const char* VcWinstaangifteDoor = "Winstaangifte t.g.v. invullen van bijv. ondernemerspost of lijfrenten ondernemer";
constexpr const char* VcInvesteringen = "Er worden 99 investeringen (is maximum) verzonden";
struct TVcWinstBevinding {
    int Nummer;
    const char* Tekst;
    const char* Rubriek;
};
constexpr std::array<TVcWinstBevinding, 6> VcWinstBevindingen{{
    {7, "Geen aansluiting kap.verg/resultatenrekening", "0805.00"},
    {9, "Activa/passiva einde jaar niet gelijk", "AltF7"},
    {10, "Activa/passiva begin jaar niet gelijk", "AltF7"},
    {11, "Negatief bedrag bij onttrekkingen in contanten", "0814.00"},
    {12, "Negatief bedrag bij onttrekkingen in natura", "0816.00"},
    {13, "Negatief bedrag bij andere onttrekkingen", "0814.50"},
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
constexpr std::array<int, 2> VcInkomenAfwijkendTarief = {6045, 6046};

bool VcGevuld(const AnsiString& T) { return !T.empty(); }

// The loan a finding names, so that the adviser finds it among the person's twenty: its description,
// the lender and the calculation's note ("Lening vriend (K. Pietersen): Postcode fout"); the lender alone
// when the loan has no description.
AnsiString VcLeningNaam(const TLeningVelden& L) {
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
Int32 VcDagnummer(const AnsiString& Datum) {
    if (Datum.size() != 8 || !IsGeldigeDatum(Datum)) return 0;
    return DatumNaarDagnummer(Datum);
}

// Digits only, as a number; false when the text holds anything else.
bool VcGetal(std::string_view Tekst, Int32& Uit) {
    if (Tekst.empty() || Tekst.size() > 9) return false;
    Int32 N = 0;
    for (char C : Tekst) {
        if (C < '0' || C > '9') return false;
        N = N * 10 + (C - '0');
    }
    Uit = N;
    return true;
}

AnsiString VcDatumMetStreepjes(const AnsiString& Datum) {
    if (Datum.size() != 8) return Datum;
    return Datum.substr(0, 2) + "-" + Datum.substr(2, 2) + "-" + Datum.substr(4, 4);
}

AnsiString VcVandaag() {
    const std::time_t Nu = std::time(nullptr);
    std::tm Tijd{};
    localtime_r(&Nu, &Tijd);
    char Buf[40];
    std::snprintf(Buf, sizeof Buf, "%02d%02d%04d", Tijd.tm_mday, Tijd.tm_mon + 1, Tijd.tm_year + 1900);
    return Buf;
}

// ---- one run of the check

class TVerzendControleRun {
public:
    TVerzendControleRun(TWarningList& Lijst, bool BijVerzenden, const TVerzendControleBron& Bron)
        : Lijst_(Lijst), BijVerzenden_(BijVerzenden), Bron_(Bron) {}

    void Voer();
    bool MagVerzenden() const { return MagVerzenden_; }

    struct TGebied {
        std::string_view Naam;
        void (TVerzendControleRun::*Stap)();
    };
    static const std::array<TGebied, 20> Gebieden;

private:
    TWarningList& Lijst_;
    bool BijVerzenden_;
    const TVerzendControleBron& Bron_;
    bool MagVerzenden_ = true;
    std::array<Int32, 2> B_{9, 9};
    Int32 Bj_ = 9;
    std::array<AnsiString, 2> Pre_;

    // ---- the read-only view of the return
    static bool Partner() { return PartnerAanwezig != 0; }
    static int Personen() { return Partner() ? 2 : 1; }
    static Int32 V(int p, int n) { return T(BerekeningsVariant[Pers(p)], p, n); }
    static Int32 V0(int p, int n) { return T(0, p, n); }
    static Int32 V1(int p, int n) { return T(1, p, n); }
    static Int32 V2(int p, int n) { return T(2, p, n); }
    static Int32 Tk(int p, int n) { return cTotS(p, n); }
    static Int32 P(int p, int n) { return PersoonsItem(p, n); }
    static const AnsiString& X(int p, int n) { return PersoonsTekst(p, n); }
    static const AnsiString& Kc(int p, int n) { return PersoonsCode(p, n); }
    static bool Kj(int p, int n) { return Kc(p, n) == "j"; }
    static const AnsiString& G(int n) { return AlgemeneCode(11000 + n); }
    Int32 W(int p, int n) const { return Bron_.Wereldinkomen ? Bron_.Wereldinkomen(p, n) : 0; }
    static const char* RubPersoon(int p) { return p == 0 ? VcRubAangever : VcRubPartner; }

    // The one write besides the conversion flag: a validated country code is upper-cased in place.
    static bool LandGoed(int p, int Item, bool NLD, bool Leeg, bool Volledig) {
        return LandcodeGoed(PersoonsTekst(p, Item), NLD, Leeg, Volledig);
    }
    static AnsiString LandNotitie(const AnsiString& Code) { return Code == "XXX" ? AnsiString(VcXxxNotitie) : ""; }

    void Waarschuw(Int32 Soort, const AnsiString& Melding, const AnsiString& Rubriek, Int32 Persoon,
                   const AnsiString& HelpAnker = "");
    void ControleerLengte(const AnsiString& Tekst, std::size_t Max);

    // ---- the areas
    void GebiedSysteemdatum();
    void GebiedVerzonden();
    void GebiedConversie();
    void GebiedLijfrenten();
    void GebiedEigenWoning();
    void GebiedKapitaalverzekeringen();
    void GebiedZorgThuis();
    void GebiedAftrekposten();
    void GebiedPersoonsgegevens();
    void GebiedVerliesverrekening();
    void GebiedKaartenBox3();
    void GebiedBiljetEnNamen();
    void GebiedBuitenland();
    void GebiedKwalificatieKantoor();
    void GebiedOndernemingen();
    void GebiedJaarstukken();
    void GebiedTipsEnToeslagbasis();
    void GebiedToeslagen();
    void GebiedPerPersoon();
    void GebiedAantekeningen();

    void BuitenlandPersoon(int p);
    void AftrekpostenPersoon(int p);
    void LooninkomenPersoon(int p);
    void AanslagAfgezet();
    void Combinatiekorting();
    void OuderenEnApv();
    void AanslagPersoon(int p);
    void Zeescheepvaart(int p);
    void Verzendmedium();
    void MediumTekst(int p, const AnsiString& Voor);
    static bool GeenBiljetMaarVerzending(int p) { return Aangiftemedium(p) != "g" && Kc(p, 12010) == "g"; }
    void Onderneming(Int32 I);
    static bool LandbouwZonderKeuze(Int32 I);
    static AnsiString Valuta() {
        AnsiString Teken;
        ValutaTeken(Teken);
        return Teken;
    }
    void KaartScan(char Scan);

    // The second card-total table: 6 for the filer, 7 for the partner.
    static Int32 Tt(int p, int n) { return TotaalItem(6 + (p == 0 ? 0 : 1), n); }
    // Each card of the rubric with the person's letters, in the card table's order.
    template <class F>
    static void VcPerKaart(int p, std::string_view Code, F Doe) {
        const AnsiString Letters = PersoonLetters(Pers(p), 0, true);
        Int32 Positie = 0;
        while (VolgendeKaart(Positie, Letters, Code) == 1) Doe(static_cast<const TKaart&>(HuidigeKaart));
    }
    void PremieplichtPersoon(int p);
    void DubbeleTuples(int p);
};

// The areas in the order in which they run. The empty ones hold findings that are not built yet: the
// assessment summary, income, deductions, enterprises and allowances.
const std::array<TVerzendControleRun::TGebied, 20> TVerzendControleRun::Gebieden{{
    {"Systeemdatum en jongste kind", &TVerzendControleRun::GebiedSysteemdatum},
    {"Verzonden en verzendmedium", &TVerzendControleRun::GebiedVerzonden},
    {"Kaarten na conversie", &TVerzendControleRun::GebiedConversie},
    {"Lijfrenten", &TVerzendControleRun::GebiedLijfrenten},
    {"Eigen woning", &TVerzendControleRun::GebiedEigenWoning},
    {"Kapitaalverzekeringen", &TVerzendControleRun::GebiedKapitaalverzekeringen},
    {"Zorg thuis", &TVerzendControleRun::GebiedZorgThuis},
    {"Revisierente, totalen, studiekosten, giften", &TVerzendControleRun::GebiedAftrekposten},
    {"Persoonsgegevens", &TVerzendControleRun::GebiedPersoonsgegevens},
    {"Verliesverrekening", &TVerzendControleRun::GebiedVerliesverrekening},
    {"Kaarten, box 3 en aanmerkelijk belang", &TVerzendControleRun::GebiedKaartenBox3},
    {"Biljet, namen, adres en echtscheiding", &TVerzendControleRun::GebiedBiljetEnNamen},
    {"Buitenlandse situatie", &TVerzendControleRun::GebiedBuitenland},
    {"Kwalificatie, overlijden, kantoor en rekeningen", &TVerzendControleRun::GebiedKwalificatieKantoor},
    {"Ondernemingen", &TVerzendControleRun::GebiedOndernemingen},
    {"Jaarstukken en winst", &TVerzendControleRun::GebiedJaarstukken},
    {"Tips, Zvw, aanslag en heffingen", &TVerzendControleRun::GebiedTipsEnToeslagbasis},
    {"Toeslagen", &TVerzendControleRun::GebiedToeslagen},
    {"Per persoon: premieplicht en dubbele tuples", &TVerzendControleRun::GebiedPerPersoon},
    {"Aantekeningen en verdeling", &TVerzendControleRun::GebiedAantekeningen},
}};

void TVerzendControleRun::Voer() {
    for (int p = 0; p <= 1; ++p) B_[p] = BijVerzenden_ && !IsElektronischMedium(p) ? 8 : 9;
    Bj_ = Partner() ? std::max(B_[0], B_[1]) : B_[0];
    Pre_[0] = Partner() ? "Aangever - " : "";
    AnsiString Omschrijving;
    PartnerOmschrijving(Omschrijving);
    Pre_[1] = (Omschrijving + " - ").substr(0, 15);
    if (Bron_.ConversieVlag) *Bron_.ConversieVlag = false;
    for (const TGebied& Gebied : Gebieden) (this->*Gebied.Stap)();
}

void TVerzendControleRun::Waarschuw(Int32 Soort, const AnsiString& Melding, const AnsiString& Rubriek,
                                    Int32 Persoon, const AnsiString& HelpAnker) {
    Int32 Pagina = -1;
    AnsiString Tekst = Rubriek;
    if (!Rubriek.empty() && Bron_.Toc) {
        Int32 Index = -1;
        if (Bron_.Toc->ZoekOpSleutel(Rubriek, Index) || Bron_.Toc->ZoekOpTekst(Rubriek, Index)) {
            Pagina = Index;
            Tekst.clear();
        }
    }
    Lijst_.Toevoegen(Soort, Melding, HelpAnker, false, Persoon, Tekst, Pagina);
    if (Soort == TWarningList::SoortBlokkerend) MagVerzenden_ = false;
}

void TVerzendControleRun::ControleerLengte(const AnsiString& Tekst, std::size_t Max) {
    if (Tekst.size() <= Max) return;
    const AnsiString M = std::to_string(Max);
    Waarschuw(2, Tekst + " is langer dan " + M + " karakters en wordt bij verzending ingekort tot " +
                     Tekst.substr(0, Max),
              "", 0);
}

// ---- area 1

void TVerzendControleRun::GebiedSysteemdatum() {
    const Int32 Vandaag = VcDagnummer(Bron_.Vandaag);
    if (Vandaag != 0 && Vandaag < VcDagnummer("01012021"))
        Waarschuw(8, AnsiString(VcSysteemdatum1) + Bron_.Vandaag + VcSysteemdatum2 + "2021" + VcSysteemdatum3, "", 0);
    const AnsiString& Kind = X(0, 10038);
    if (!VcGevuld(X(0, 10037)) || !VcGevuld(Kind)) return;
    Int32 MaandDag = 0;
    if (Kind.size() == 8 && Kind.substr(4, 4) == VcJaar &&
        VcGetal(Kind.substr(2, 2) + Kind.substr(0, 2), MaandDag) && MaandDag > 701)
        Waarschuw(9, VcJongsteKindJong, "", 0);
    Int32 Jaar = 0;
    if (Kind.size() >= 8 && VcGetal(Kind.substr(4, 4), Jaar) && Jaar < 2008) Waarschuw(2, VcJongsteKindOud, "", 0);
}

// ---- area 2

void TVerzendControleRun::GebiedVerzonden() {
    if (!BijVerzenden_) {
        for (int p = 0; p < Personen(); ++p)
            if (VcGevuld(X(p, 10080))) Waarschuw(2, Pre_[p] + VcVerzondenOp + VcDatumMetStreepjes(X(p, 10080)), "", p);
        return;
    }
    Verzendmedium();
    if (VcGevuld(X(0, 10080)))
        Waarschuw(8, Pre_[0] + VcReedsVerzondenOp + VcDatumMetStreepjes(X(0, 10080)), "", 0);
    if (Bron_.Windowsversie < 11) Waarschuw(8, VcWindows, "", 0);
    // A build that was given no identity by the tax authority writes placeholders the receiver refuses.
    const bool Elektronisch = IsElektronischMedium(0) || (Partner() && IsElektronischMedium(1));
    if (Elektronisch && (Bron_.Leverancierscode == "ONBEKEND" || Bron_.Leveranciersnummer == "00000000"))
        Waarschuw(8, AnsiString(VcSoftwareIdentiteit) + Bron_.Leverancierscode + " / " + Bron_.Leveranciersnummer + ")",
                  "", 0);
}

// ---- area 2, sending mode: the send medium and the submission

void TVerzendControleRun::MediumTekst(int p, const AnsiString& Voor) {
    const AnsiString& Medium = Aangiftemedium(p);
    if (Medium.empty()) {
        Waarschuw(9, Voor + VcGeenMedium, "", p);
        return;
    }
    const bool Verzonden = VcGevuld(X(p, 10080));
    for (const TVcMediumTekst& Rij : VcMediumTeksten) {
        if (Medium[0] != Rij.Letter) continue;
        const bool MetDatum = Rij.Letter == 'a' || Rij.Letter == 'g';
        if (MetDatum && Rij.MetDatum != Verzonden) continue;
        AnsiString Tekst = Voor + Rij.Tekst;
        if (Rij.Letter == 'a' && Verzonden) Tekst += DatumVoluit(X(p, 10080)) + ")";
        if (Rij.Letter == 'g' && Verzonden) Tekst += DatumVoluit(X(p, 10080));
        Waarschuw(Rij.Soort, Tekst, "", p);
        break;
    }
    if (GeenBiljetMaarVerzending(p)) Waarschuw(2, Voor + VcGeenBiljet, "", p);
}

void TVerzendControleRun::Verzendmedium() {
    const bool Twee = Partner() && (Aangiftemedium(0) != Aangiftemedium(1) || GeenBiljetMaarVerzending(0) ||
                                    GeenBiljetMaarVerzending(1));
    if (Twee) {
        MediumTekst(0, Pre_[0]);
        MediumTekst(1, Pre_[1]);
    } else {
        MediumTekst(0, "");
    }
    const TKantoorgegevens& Kantoor = Kantoorgegevens;
    if (Kantoor.VerzendVoorletters.empty() && VcGevuld(Kantoor.VerzendAchternaam))
        Waarschuw(2, VcInzender1 + Kantoor.VerzendAchternaam + VcInzender2, "", 0);
    for (int p = 0; p < Personen(); ++p) {
        if (Aangiftemedium(p) != "g") continue;
        const Int32 Status = V(p, 655);
        if (Status == 3)
            Waarschuw(7, Pre_[p] + VcTerugTeOntvangen + IntNaarStr(rt::checked::sub(Int32{0}, V(p, 659))), VcRubAanslagen, p);
        else if (Status >= 4 && Status <= 7) {
            AnsiString Tekst;
            AanslagStatusTekst(Status, Tekst);
            Waarschuw(8, Pre_[p] + Tekst, VcRubAanslagen, p);
        }
    }
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Medium = Aangiftemedium(p);
        if (Medium.empty()) continue;
        const Int32 Soort = V(p, 674);
        const AnsiString Rub = PersoonsRubriekPad(p, 3);
        if (Soort == BiljetW && Medium == "i") Waarschuw(9, Pre_[p] + VcWinstDigiD, Rub, p);
        if (Soort == BiljetW && Medium == "q") Waarschuw(8, Pre_[p] + VcWinstElektronisch, Rub, p);
        const bool Winst = HeeftWinstUitOnderneming(p);
        const bool Uitgesloten = Soort == BiljetP || Soort == BiljetW || (Soort == BiljetC && !Winst);
        if (!Uitgesloten && Medium == "i")
            Waarschuw(9, Pre_[p] + BiljetsoortLetter(Soort) + (Soort > BiljetW && Winst ? VcOndernemer : "") + VcViaDigiD,
                      Rub, p);
    }
    for (int p = 0; p < Personen(); ++p) {
        if (P(p, 6704) > 0 && P(p, 6703) == 0) Waarschuw(8, Pre_[p] + VcBuitenvennootschappelijk, "Bedrijfsgegevens", 0);
        if (P(p, 6707) > 0 && P(p, 6706) == 0) Waarschuw(8, Pre_[p] + VcVerdichting, "Bedrijfsgegevens", 0);
    }
    // A version not read yet is 0.
    if (VerzendingViaQTR() && Bron_.QtrGekoppeld && Bron_.QtrVersie < VcMinimaleQtrVersie - 1e-9L)
        Waarschuw(9, VcQtrVersie1 + VersieTekst(VcMinimaleQtrVersie) + VcQtrVersie2, "", 0);
}

// ---- area 3

void TVerzendControleRun::GebiedConversie() {
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        const TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status != KaartInGebruik || Pos.Kaart.Conversiemerk != "*") continue;
        const AnsiString& Letter = Pos.Kaart.Persoonsletter;
        if (!RubriekToegestaan(Letter)) continue;
        const bool VanPartner = Letter == "E" || Letter == "F" || Letter == "G";
        if (VanPartner && !Partner()) continue;
        if (Bron_.ConversieVlag) *Bron_.ConversieVlag = true;
        const AnsiString Voor = VanPartner ? Pre_[1].substr(0, 11) : AnsiString();
        Waarschuw(6, Voor + VcConversie + Pos.Kaart.KaartCode + ")", Pos.Kaart.KaartCode, VanPartner ? 1 : 0);
        return;
    }
}

// ---- area 4

void TVerzendControleRun::GebiedLijfrenten() {
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Pr = Pre_[p];
        if (HeeftNegatiefBox3(p)) Waarschuw(B_[p], Pr + VcLijfrentenNegatief, "0600.00", p);
        AnsiString Premietekst;
        if (!LijfrenteBovenRuimte(p, Premietekst)) Waarschuw(8, Pr + Premietekst, "0601.00", p);
        if (HeeftLijfrenteUitkering(p)) Waarschuw(8, Pr + VcJaarruimteNietVerzonden, "0601.00", p);
        if (P(p, 6122) >= 1) Waarschuw(8, Pr + VcPremiesBovenFor, "0610.40", p);
        if (Tt(p, 1191) >= 1) Waarschuw(B_[p], Pr + VcPolisAo, "0620.00", p);
        if (Tt(p, 1188) >= 1) Waarschuw(B_[p], Pr + VcPolisRuimte, "0610.20", p);
        if (P(p, 6380) == 1 && static_cast<long long>(P(p, 6382)) - P(p, 6130) >= 1) {
            const AnsiString Hint = Bron_.LijfrenteHint ? Bron_.LijfrenteHint(p) : AnsiString();
            Waarschuw(8, Pr + Hint + VcZieRapport, "0601.00", p, "Persoonlijke_premies#ZeventienProcent");
        }
    }
}

// ---- area 5

void TVerzendControleRun::GebiedEigenWoning() {
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Pr = Pre_[p];
        // The period is the card's first extra column; the object number stands before it.
        VcPerKaart(p, "1110.00", [&](const TKaart& K) {
            if (K.Bedrag[1] == 0 && VcGevuld(K.VeldA) && VcGevuld(K.TekstB))
                Waarschuw(8, Pr + VcForfait + K.Omschrijving + VcGeenWoz, "1110.00", p);
            if (K.VeldA.empty() && K.Bedrag[1] != 0)
                Waarschuw(8, Pr + VcForfait + K.Omschrijving + VcGeenPeriode, "1110.00", p);
        });
        if (V(p, 146) >= 1) Waarschuw(8, Pr + VcHypotheekRekening, "1150.00", p);
        if (V(p, 147) >= 1) Waarschuw(8, Pr + VcRestschuldRekening, "1162.00", p);
        for (TLening& Slot : Leningenlijst[static_cast<std::size_t>(p)]) {
            TLeningVelden Lening;
            Lening.Lees(Slot);
            if (Lening.Status == -1) Waarschuw(9, Pr + VcLeningAndere + VcLeningNaam(Lening), "1180.00", p);
        }
    }
}

// ---- area 6

void TVerzendControleRun::GebiedKapitaalverzekeringen() {
    if (!Partner() || (BerekeningsVariant[0] != 1 && !BeideNLDPeriode(0))) return;
    if (Kj(0, 12119) && Kj(1, 12119)) Waarschuw(Bj_, VcHelftBeiden, "1100.00", 0);
    if (Kj(0, 12119) && V0(1, 142) == 0) Waarschuw(8, VcHelftAanPartner, "1120.00", 1);
    if (Kj(1, 12119) && V0(0, 142) == 0) Waarschuw(8, VcHelftVanPartner, "1120.00", 0);
    if (Kj(0, 12120) && Kj(1, 12120)) Waarschuw(Bj_, VcHelftAndersBeiden, "0500.00", 0);
}

// ---- area 7

void TVerzendControleRun::GebiedZorgThuis() {
    for (int p = 0; p < Personen(); ++p)
        VcPerKaart(p, "1433.00", [&](const TKaart& K) {
            if (K.VeldA.empty() && K.Bedrag[4] != 0) Waarschuw(8, VcZorgGeboortedatum, "1433.00", p);
            if (VcGevuld(K.VeldA) && K.Bedrag[1] > 300) Waarschuw(8, VcZorgDagen, "1433.00", p);
        });
}

// ---- area 8

void TVerzendControleRun::GebiedAftrekposten() {
    const AnsiString& Pr = Pre_[0];
    for (int i = 0; i <= 2; ++i) {
        const AnsiString& Start = X(0, 10144 + i);
        const AnsiString& Eind = X(0, 10147 + i);
        if (!IsGeldigeDatum(Start) || !IsGeldigeDatum(Eind)) continue;
        if (VcDagnummer(Start) < VcDagnummer("01012010"))
            Waarschuw(8, Pr + VcTegenbewijsStart + Start + VcTegenbewijsStart2 + "2010" + VcTegenbewijsStart3,
                      "3860.00", 0);
        if (Eind != "31122020") Waarschuw(8, Pr + VcTegenbewijsEind + Eind + VcTegenbewijsEind2 + "2020" + "?", "3860.00", 0);
    }
    AftrekpostenPersoon(0);
    const Int32 Beurs = P(0, 6734);
    if (Beurs >= 1 && Beurs <= 4)
        Waarschuw(8, Pr + VcPrestatiebeurs[static_cast<std::size_t>(Beurs - 1)], "1440.40", 0);
    if (Partner()) AftrekpostenPersoon(1);
}

void TVerzendControleRun::AftrekpostenPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const bool GeenRevisie = V(p, 791) == 0;
    const auto Rij21 = [&] {
        if (V(p, 791) >= 1 && static_cast<long long>(V(p, 129)) + V(p, 46) + V(p, 92) + V(p, 94) == 0)
            Waarschuw(8, Pr + VcRevisieGeenInkomen, "3860.00", p);
    };
    const auto Rij22 = [&] {
        if (GeenRevisie && V(p, 129) >= 1) Waarschuw(8, Pr + VcRevisieMogelijk, "0642.00", p);
    };
    const auto Rij23 = [&] {
        if (GeenRevisie && V(p, 94) >= 1) Waarschuw(8, Pr + VcRevisieGeen, "3860.00", p);
    };
    const auto Rij24 = [&] {
        if (V(p, 798) < V(p, 791)) Waarschuw(8, Pr + VcRevisieAanslag, "3860.00", p);
    };
    // The partner's turn takes the revision-interest rows in its own order.
    Rij21();
    Rij22();
    if (p == 0) {
        Rij23();
        Rij24();
    } else {
        Rij24();
        Rij23();
    }
    const int Variant = BerekeningsVariant[Pers(p)];
    for (const TVcNegatiefRij& Rij : VcNegatieveTotalen) {
        const bool Negatief = Rij.Gezamenlijk ? IsNegatiefBedrag(p, Rij.Item) : T(Variant, p, Rij.Item) < 0;
        if (Negatief) Waarschuw(B_[p], Pr + Rij.Tekst, Rij.Rubriek, p);
    }
    if (V0(p, 384) > MaximumScholingsuitgaven() && Leeftijd[Pers(p)] >= 30) Waarschuw(B_[p], Pr + VcBoven30, "1440.00", p);
    const Int32 Gift = p == 0 ? 8 : B_[p];
    AnsiString Kenmerk;
    if (TotaalMetNLPeriode(p, 1125, Kenmerk) >= 1) Waarschuw(Gift, Pr + VcGiftCultTransactie + Kenmerk, "1470.00", p);
    if (TotaalMetNLPeriode(p, 1126, Kenmerk) >= 1)
        Waarschuw(Gift, Pr + (p == 0 ? VcGiftCultRsin : VcGiftCultRsinPartner) + Kenmerk + VcZieRsins, "1470.00", p);
    if (TotaalMetNLPeriode(p, 1239, Kenmerk) >= 1) Waarschuw(Gift, Pr + VcGiftOvTransactie + Kenmerk, "1470.50", p);
    if (TotaalMetNLPeriode(p, 1240, Kenmerk) >= 1)
        Waarschuw(Gift, Pr + (p == 0 ? VcGiftOvRsin : VcGiftOvRsinPartner) + Kenmerk + VcZieRsins, "1470.50", p);
}

// ---- area 11

void TVerzendControleRun::KaartScan(char Scan) {
    static constexpr std::array<std::string_view, 15> LandRubrieken = {
        "4110.00", "4110.10", "4110.20", "4110.30", "4120.00", "4130.00", "4131.00", "3805.00",
        "3010.10", "3022.00", "3024.00", "3050.00", "3120.00", "0992.00", "4530.10"};
    static constexpr std::array<std::string_view, 4> OmschrijvingRubrieken = {"3010.10", "3130.00", "3150.00",
                                                                              "4130.00"};
    const auto In = [](const auto& Lijst, std::string_view Code) {
        return std::find(Lijst.begin(), Lijst.end(), Code) != Lijst.end();
    };
    std::array<AnsiString, 2> Code, Land;
    std::array<bool, 2> Fout{false, false};
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        if (Pos.Status != KaartInGebruik) continue;
        TKaart& K = Pos.Kaart;
        const std::string_view R = K.KaartCode;
        const std::size_t q = K.Persoonsletter == "A" || K.Persoonsletter == "C" || K.Persoonsletter == "B" ? 0 : 1;
        // The country is the first six characters of its column, upper-cased in place.
        const auto Toets = [&](AnsiString& Kolom, bool NLD, bool Leeg, bool Volledig) {
            AnsiString Land6 = Kolom.substr(0, 6);
            const bool Goed = LandcodeGoed(Land6, NLD, Leeg, Volledig);
            Kolom.replace(0, std::min<std::size_t>(6, Kolom.size()), Land6.substr(0, 6));
            if (!Goed) {
                Fout[q] = true;
                Code[q] = K.KaartCode;
                Land[q] = Land6.substr(0, 3);
            }
        };
        if (Scan == 'A') {
            if (In(LandRubrieken, R)) {
                const bool Kenmerk = R == "3805.00" || R == "3120.00";
                const bool NLD = R == "3805.00" || R == "4530.10" || R == "3022.00" || R == "3024.00";
                const bool Leeg = R == "3022.00" || R == "3024.00" || R == "4530.10";
                Toets(Kenmerk ? K.VeldA : K.TekstB, NLD, Leeg, true);
            } else if (R == "0996.00") {
                Toets(K.Omschrijving, false, false, true);
            }
        } else if (Scan == 'B' && R == "4530.00") {
            Toets(K.TekstB, false, false, false);
        } else if (Scan == 'C' && R == "4110.05") {
            Toets(K.TekstB, false, false, true);
        } else if (Scan == 'D' && In(OmschrijvingRubrieken, R) && K.Omschrijving.empty()) {
            Fout[q] = true;
            Code[q] = K.KaartCode;
        }
    }
    for (int p = 0; p < Personen(); ++p) {
        const std::size_t q = static_cast<std::size_t>(p);
        if (!Fout[q]) continue;
        const AnsiString& Pr = Pre_[p];
        const AnsiString Notitie = LandNotitie(Land[q]);
        switch (Scan) {
        case 'A': Waarschuw(Bj_, Pr + VcLandcode1 + Land[q] + VcLandcode2 + Code[q] + VcLandcode3 + Notitie, Code[q], p); break;
        case 'B': Waarschuw(Bj_, Pr + VcVerdragsland + Code[q] + VcElkeRegel + Notitie, Code[q], p); break;
        case 'C':
            Waarschuw(Bj_, Pr + (p == 0 ? VcBronlandAangever : VcBronlandPartner) + Code[q] + VcElkeRegel + Notitie,
                      Code[q], p);
            break;
        default: Waarschuw(Bj_, Pr + VcOmschrijvingBij + Code[q] + VcOmschrijvingBij2, Code[q], p); break;
        }
    }
}

void TVerzendControleRun::GebiedKaartenBox3() {
    KaartScan('A');
    KaartScan('B');
    KaartScan('C');
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1098) >= 1) Waarschuw(8, Pre_[p] + VcBronbelastingInkomen, "4110.05", p);
    const auto Rij40tot43 = [&](int p, bool Met41) {
        const AnsiString& Pr = Pre_[p];
        if (Tk(p, 1131) >= 1) Waarschuw(8, Pr + VcBronbelastingStalling, "4110.20", p);
        if (Met41 && Bron_.Box3Verdeeld && (Bron_.Box3Verhouding > 0.98L || Bron_.Box3Verhouding < 0.02L))
            Waarschuw(2, Pr + VcGeringeVerdeling, "4100.00", 0);
        if (Tk(p, 1132) >= 1) Waarschuw(8, Pr + VcBronbelastingStalling, "4130.00", p);
        if (V(p, 44) >= 1 && static_cast<long long>(V(p, 531)) + V(p, 555) == 0)
            Waarschuw(8, Pr + VcGeenAftrekElders, "4100.00", p);
    };
    Rij40tot43(0, true);
    if (Partner()) Rij40tot43(1, false);
    KaartScan('D');
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1439) >= 1) Waarschuw(8, Pre_[p] + VcGroeneBronbelasting, "3022.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1440) >= 1) Waarschuw(8, Pre_[p] + VcAandelenBronbelasting, "3024.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (Kj(p, 12059)) Waarschuw(7, Pre_[p] + VcPartieel, "3800.00", p);
    for (int p = 0; p < Personen(); ++p) {
        AnsiString Categorieen;
        if (NegatieveBox3Totalen(p, Categorieen))
            Waarschuw(B_[p], Pre_[p] + VcBox3Negatief1 + Categorieen + VcBox3Negatief2, "3000.00", p);
    }
    for (int p = 0; p < Personen(); ++p)
        if (TotaalZonder1001(p)) Waarschuw(7, Pre_[p] + VcAbZonderLoon, "0110.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (P(p, 6402) >= 1 && P(p, 6744) >= 1) Waarschuw(8, Pre_[p] + VcAbVerlies, "2040.00", p);
    for (int p = 0; p < Personen(); ++p)
        if (Kj(p, 12117) && P(p, 6402) != 0) Waarschuw(7, Pre_[p] + VcAbAflopend, "2040.00", p);
    std::array<bool, 2> Verzoek{false, false};
    for (int p = 0; p < Personen(); ++p) {
        const bool Aflopend = Kj(p, 12117) || Kc(p, 12117) == "w";
        Verzoek[static_cast<std::size_t>(p)] = Aflopend && P(p, 6744) >= 1;
        if (Verzoek[static_cast<std::size_t>(p)]) Waarschuw(7, Pre_[p] + VcAbVerzoek, "2040.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        const bool Aflopend = Kj(p, 12117) || Kc(p, 12117) == "w";
        if (p == 1 && !Verzoek[1]) continue;
        if (Aflopend && V0(p, 193) != 0) Waarschuw(8, Pre_[p] + VcAbAflopendVerlies, "2040.00", p);
    }
}

// ---- area 17

void TVerzendControleRun::GebiedTipsEnToeslagbasis() {
    for (int p = 0; p < Personen(); ++p)
        if (V0(p, 160) >= 1 && V0(p, 163) >= 1) Waarschuw(2, VcTipOnderhoud, VcRubBijleen, p, "Bijleenregeling");
    for (int p = 0; p < Personen(); ++p)
        if (P(p, 6604) >= 2021) Waarschuw(8, Pre_[p] + VcVerkoopToekomst, VcRubBijleen, p);
    for (int p = 0; p < Personen(); ++p)
        if (V0(p, 731) >= 1 && Tk(p, 1086) >= 1) Waarschuw(8, Pre_[p] + VcHogeZvw, "0111.00", p);
    AanslagAfgezet();
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1101) < 0) Waarschuw(8, Pre_[p] + (p == 0 ? VcFooienAangever : VcFooienPartner), "0110.10", p);
    Combinatiekorting();
    OuderenEnApv();
    if (BerekeningsVariant[0] != 1) {
        for (int p = 0; p < Personen(); ++p)
            if (V(p, 179) >= 1 && V(p, 187) == 0) Waarschuw(8, Pre_[p] + VcAfgezonderdAB, "2000.00", p);
    } else if (T(1, 2, 179) >= 1 && T(1, 2, 187) == 0) {
        Waarschuw(8, VcAfgezonderdAB, "2000.00", 0);
    }
    for (int p = 0; p < Personen(); ++p) LooninkomenPersoon(p);
    for (int p = 0; p < Personen(); ++p) {
        AnsiString Tekst;
        if (BelegOverschot(p, "Groenbeleg", Tekst))
            Waarschuw(7, Pre_[p] + VcDividendbelasting + Tekst + " groene beleggingen?", "3022.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        AnsiString Tekst;
        if (BelegOverschot(p, "Effect", Tekst)) Waarschuw(7, Pre_[p] + VcDividendbelasting + Tekst + " effecten?", "3024.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Pr = Pre_[p];
        if (GeenTotalenBijKeuzeA(p)) Waarschuw(7, Pr + VcCompBelgie, "4170.00", p);
        if (GeenTotalenBijKeuzeB(p)) Waarschuw(7, Pr + VcCompDuitsland, "4180.00", p);
        if (KeuzeBMetVlag(p)) Waarschuw(B_[p], Pr + VcCompDuitslandC, "4180.00", p);
        if (BeideKeuzes(p)) Waarschuw(7, Pr + VcCompBeide + (p == 0 ? "" : "."), "4180.00", p);
    }
    for (int p = 0; p < Personen(); ++p) {
        Int32 Eerste = 0, Tweede = 0;
        if (ControleerExPartners(p, Eerste, Tweede)) continue;
        if (Eerste != 0) Waarschuw(B_[p], Pre_[p] + VcExPartner1 + VcExPartnerTekst(Eerste), "1400.00", 0);
        if (Tweede != 0) Waarschuw(B_[p], Pre_[p] + VcExPartner2 + VcExPartnerTekst(Tweede), "1400.00", 0);
    }
}

void TVerzendControleRun::LooninkomenPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    constexpr Int32 MaxArbeidskorting = 3819;
    if (V(p, 47) == 0 && V(p, 41) != 0 && V(p, 482) != 0 && V(p, 41) < ArbeidskortingAfbouwgrens() &&
        V(p, 482) < MaxArbeidskorting)
        Waarschuw(7, Pr + VcArbeidskortingLeeg, "0110.00", p);
    if (V(p, 47) > MaxArbeidskorting) Waarschuw(7, Pr + VcArbeidskortingHoog, "0110.00", p);
    if (V(p, 41) != 0 && static_cast<long double>(V(p, 48)) >= 49.5L / 100 * V(p, 41))
        Waarschuw(7, Pr + VcLoonheffingHoog, "0110.00", p);
    const AnsiString Spatie = p == 0 ? "" : " ";
    if (!KaartenCompleet0110(p, "0110.00")) Waarschuw(9, Pr + Spatie + VcRegels0110, "0110.00", p);
    if (!KaartenCompleet0110(p, "0111.00"))
        Waarschuw(9, Pr + Spatie + VcRegels0111 + (p == 0 ? "" : VcRegels0111Partner), "0111.00", p);
    if (V(p, 482) < V(p, 47))
        Waarschuw(2, Pr + VcArbeidskortingAftopping, "\\Aanslagen\\Heffingskortingen", 0,
                  "Heffingskortingen#ARBEIDSKORTINGHEFF");
    if (!KaartenCompleet011110(p)) Waarschuw(9, Pr + VcAfkoop011110, "0111.10", p);
    if (!KaartenCompleet0116(p)) Waarschuw(9, Pr + VcUitkering0116, "0116.00", p);
    const Int32 Arbeid = InkomenUitWerk(p);
    if (Arbeid >= 40001)
        Waarschuw(7, Pr + VcHoogArbeidsinkomen1 + IntMetPunten(Arbeid, 12) + VcHoogArbeidsinkomen2,
                  "0970.00  Ondernemersaftrek", p);
}

// ---- area 10

void TVerzendControleRun::GebiedVerliesverrekening() {
    if (VerliesEnInkomenZelfdeJaar(0)) Waarschuw(8, Pre_[0] + VcVerliesInkomenAangever, VcRubVerlies, 0);
    // The filer's amount carries no prefix.
    if (V(0, 428) >= 1) Waarschuw(7, VcVerliesVerrekend + Valuta() + IntMetPunten(V(0, 428), 12), VcRubBelastbaar, 0);
    if (!Partner()) return;
    if (VerliesEnInkomenZelfdeJaar(1)) Waarschuw(8, Pre_[1] + VcVerliesInkomenPartner, "3850.00", 1);
    if (V(1, 428) >= 1)
        Waarschuw(7, Pre_[1] + VcVerliesVerrekend + Valuta() + IntMetPunten(V(1, 428), 12), VcRubBelastbaar, 0);
}

// ---- area 17, the assessment and credit rows between the income rows

void TVerzendControleRun::AanslagAfgezet() {
    for (int p = 0; p < Personen(); ++p)
        if (Kj(p, 12020)) Waarschuw(7, Pre_[p] + VcAanslagAfgezet + (p == 0 ? "" : " "), VcRubAanslagen, p);
}

void TVerzendControleRun::Combinatiekorting() {
    for (int p = 0; p < Personen(); ++p)
        if (V(p, 469) != 0 && V(p, 484) == 0 && V(p, 637) >= 1)
            Waarschuw(2, Pre_[p] + VcCombinatie1 + IntMetPunten(V(p, 637), 12) +
                             (p == 0 ? VcCombinatie2Aangever : VcCombinatie2Partner),
                      VcRubKortingen, 0, "Heffingskortingen#Combinatiekorting");
}

void TVerzendControleRun::OuderenEnApv() {
    // A whole year of partnership is the calculation's partner indicator 2.
    const bool HeelJaar = PartnerAanwezig == 2;
    for (int p = 0; p < Personen(); ++p) {
        if (AowLeeftijd[Pers(p)] < 64) continue;
        const AnsiString& Alleenstaand = Kc(p, 12066);
        if (!HeelJaar && Alleenstaand.empty()) Waarschuw(7, Pre_[p] + VcOuderenMogelijk, VcRubKortingen, p);
        if (HeelJaar && Alleenstaand == "j") Waarschuw(8, Pre_[p] + VcOuderenGeen, VcRubKortingen, p);
        if (V(p, 42) == 0) Waarschuw(8, Pre_[p] + VcGeenAow, "0111.00", p);
    }
    for (int p = 0; p < Personen(); ++p)
        if (Tk(p, 1118) >= 1) Waarschuw(9, Pre_[p] + VcApvBedragen, "3805.00", p);
}

// ---- area 18

void TVerzendControleRun::GebiedToeslagen() {
    if (!Bron_.HuurtoeslagMelding.empty()) Waarschuw(2, Bron_.HuurtoeslagMelding, VcRubHuurtoeslag, 0);
    const bool Gekoppeld = G(19) == "j";
    if (Gekoppeld && !IsBuitenlands[0] && Bron_.ZorgtoeslagBerekend) {
        const int Variant = BerekeningsVariant[0];
        const int Entiteit = Variant == 1 ? 2 : 0;
        if (T(Variant, Entiteit, 704) >= 1 && T(Variant, Entiteit, 705) == 0 && G(4).empty())
            Waarschuw(8, VcZorgtoeslagRecht, VcRubZorgtoeslag, 0);
        if (P(0, 6617) >= 1) Waarschuw(2, VcZorgtoeslagVolgendJaar, VcRubZorgtoeslag, 0);
    }
    if (!Gekoppeld && (Kj(0, 12048) || Kc(0, 12048) == "a")) Waarschuw(2, VcZorgtoeslagNietGekoppeld, VcRubZorgtoeslag, 0);
    const bool Overlijden = static_cast<long long>(V0(0, 2)) + V0(1, 2) != 0;
    if (Gekoppeld && Bron_.HuurtoeslagBedrag > 0 && Overlijden) Waarschuw(8, VcHuurtoeslagOverlijden, VcRubHuurtoeslag, 0);
    if (Gekoppeld && P(0, 6467) >= 1 && Overlijden) Waarschuw(8, VcKinderopvangOverlijden, VcRubKinderopvang, 0);
    if (P(0, 6656) >= 1 && (P(0, 6635) == 0 || (G(8) == "j" && P(1, 6635) == 0)))
        Waarschuw(8, VcKinderopvangUren1 + IntNaarStr(P(0, 6657)) + VcKinderopvangUren2, VcRubKinderopvang, 0);
}

// ---- area 19, the expected assessment

void TVerzendControleRun::AanslagPersoon(int p) {
    AnsiString Status;
    AanslagStatusTekst(V(p, 655), Status);
    Waarschuw(2, Pre_[p] + Status + VcIbPh + Valuta() + IntMetPunten(V(p, 658), 10), VcRubAanslagen, p);
    if (V0(p, 731) != 0) Waarschuw(2, Pre_[p] + VcZvwTeVeel, "\\Aanslagen\\Zvw (2)", p);
}

// ---- area 15

void TVerzendControleRun::GebiedOndernemingen() {
    const int N = Personen();
    for (int p = 0; p < N; ++p)
        if (Tk(p, 1030) >= 1) Waarschuw(B_[p], Pre_[p] + VcAutoIncompleet, "0820.10", p);
    for (int p = 0; p < N; ++p)
        if (NegatiefResultaat(p)) Waarschuw(B_[p], Pre_[p] + VcAutoNegatief, p == 0 ? "0820.20" : "0820.00", p);
    for (int p = 0; p < N; ++p)
        if (KleinResultaat(p)) Waarschuw(B_[p], Pre_[p] + VcArbeidsbeloning, "0935.00", p);
    for (int p = 0; p < N; ++p) {
        const AnsiString& Pr = Pre_[p];
        if (!DekkingA(p)) Waarschuw(8, Pr + VcDotatieJaarstuk, VcRubOudedags, p);
        if (P(p, 6085) > MaxDotatieOudedagsreserve()) Waarschuw(8, Pr + VcDotatieMaximum, "0965.00", p);
        if (OuderMetBedragen(p)) Waarschuw(8, Pr + VcPensioenFor, "0966.00", p);
        if (!DekkingB(p)) Waarschuw(8, Pr + VcOnttrekkingFor, VcRubOudedags, p);
        if (!DekkingC(p)) Waarschuw(7, Pr + VcStakingsaftrek, "060.00  Specificatie", p);
        if (NLDPeriodeZonderBuitenland(p)) Waarschuw(8, Pr + VcWinstNLPeriode, "0800.00  Winst", p);
    }
    for (int p = 0; p < N; ++p) {
        if (Tk(p, 1021) == 0) continue;
        bool Omschreven = false;
        VcPerKaart(p, "0820.20", [&](const TKaart& K) { Omschreven = Omschreven || VcGevuld(K.Omschrijving); });
        if (!Omschreven) Waarschuw(B_[p], Pre_[p] + VcOmschrijvingAuto, "0820.20", p);
    }
    for (int p = 0; p < N; ++p)
        if (Tk(p, 1235) < 0) Waarschuw(8, Pre_[p] + VcPriveStorting, "0817.00", p);
    for (int p = 0; p < N; ++p)
        if (Tk(p, 1418) >= 1 && P(p, 6267) < 0) Waarschuw(8, Pre_[p] + VcKwijtschelding, "0922.00", p);
    for (int p = 0; p < N; ++p)
        if (Tk(p, 1418) < 0) Waarschuw(8, Pre_[p] + VcKwijtscheldingNegatief, "0922.00", p);
    for (int p = 0; p < N; ++p)
        if (RuimteOverschreden(p)) Waarschuw(7, Pre_[p] + VcForAfname, "0966.00  Afnames", p);
    for (int p = 0; p < N; ++p) {
        const AnsiString& Pr = Pre_[p];
        const AnsiString& Uren = Kc(p, 12050);
        if (Uren.empty() && (IsWBiljetOfWinst(p) || P(p, 6056) > 0))
            Waarschuw(8, Pr + VcUrencriteriumLeeg, VcRubOndernemersaftrek, p);
        if (Uren == "j" && P(p, 6056) == 0) {
            // The form kind is read in the filer's variant, the partner's too.
            if (Tk(p, 1037) != 0)
                Waarschuw(8, Pr + VcUrencriteriumZonderWinst, VcRubOndernemersaftrek, p, "Winstaangifte_Medegerechtigde");
            else if (V(p, 673) > 0 || T(BerekeningsVariant[Pers(0)], p, 5) > 4)
                Waarschuw(8, Pr + VcUrencriteriumGeenW, VcRubOndernemersaftrek, p);
        }
    }
    for (int p = 0; p < N; ++p)
        if (GeenVermindering(p))
            Waarschuw(8, Pre_[p] + VcGeenZelfstandigenaftrek, VcRubOndernemersaftrek, p, "Winstaangifte_Ondernemersaftrek_");
    for (int p = 0; p < N; ++p)
        if (NietGerealiseerdeZelfstandigenaftrek(p))
            Waarschuw(8, Pre_[p] + VcStartersaftrek, VcRubOndernemersaftrek, p, "Winstaangifte_Ondernemersaftrek_");
    for (int p = 0; p < N; ++p)
        if (InvesteringsregelingBijzonder(p))
            Waarschuw(7, Pre_[p] + VcSamenwerking, "0950.00  Investeringsregelingen", p, "Investeringsaftrek");
    for (int p = 0; p < N; ++p) {
        const AnsiString& Pr = Pre_[p];
        constexpr const char* Anker = "Winstaangifte_Medegerechtigde";
        const AnsiString Bij = p == 0 ? VcBij0850 : "";
        const bool Winst = Tk(p, 1037) != 0;
        if (Winst && P(p, 6244) == 0) Waarschuw(7, Pr + VcMedegerechtigde, "0805.00  Kapitaalsvergelijking", 0, Anker);
        if (Winst && static_cast<long long>(P(p, 6701)) + P(p, 6702) == 0)
            Waarschuw(8, Pr + VcGeenCv, "0805.00  Kapitaalsvergelijking", 0, Anker);
        if (!Winst && P(p, 6702) != 0) Waarschuw(8, Pr + VcCvNietGenoemd + Bij, "0850.00  Winst", 0, Anker);
        if (!Winst && P(p, 6701) != 0) Waarschuw(8, Pr + VcMedeNietGenoemd + Bij, "0850.00  Winst", 0, Anker);
    }
    for (int p = 0; p < N; ++p)
        if (!VoldoendeUren(p)) Waarschuw(8, Pre_[p] + VcMeewerkaftrek, VcRubOndernemersaftrek, p);
}

// ---- area 16

void TVerzendControleRun::Zeescheepvaart(int p) {
    const AnsiString& Pr = Pre_[p];
    const AnsiString Letters = PersoonLetters(Pers(p), 0, true);
    const Int32 Laatste = std::min<Int32>(KaartVulteller - 1, static_cast<Int32>(Kaartenbak.size()));
    for (Int32 N = 1; N <= Laatste; ++N) {
        TKaartPositie& Pos = Kaartenbak[static_cast<std::size_t>(N - 1)];
        TKaart& K = Pos.Kaart;
        if (Pos.Status != KaartInGebruik || K.KaartCode != "0941.00") continue;
        if (K.Persoonsletter.empty() || Letters.find(K.Persoonsletter) == AnsiString::npos) continue;
        if (K.Omschrijving.empty() && K.Bedrag[3] == 0) continue;
        if (!LandcodeGoed(K.Land, true, false, true))
            Waarschuw(9, Pr + VcZeeLand1 + K.Land + VcZeeLand2, VcRubZeescheepvaart, p);
        if (K.Omschrijving.empty()) Waarschuw(9, Pr + VcZeeNaam, VcRubZeescheepvaart, p);
        if (K.Bedrag[2] == 0) Waarschuw(9, Pr + VcZeeTonnage, VcRubZeescheepvaart, p);
        if (K.Bedrag[4] == 0) Waarschuw(9, Pr + VcZeePeriode, VcRubZeescheepvaart, p);
    }
}

void TVerzendControleRun::GebiedJaarstukken() {
    const int N = Personen();
    for (int p = 0; p < N; ++p)
        if (Tk(p, 1423) != 0) Zeescheepvaart(p);
    bool Winst = false;
    long long Vergelijking = 0;
    for (int p = 0; p < N; ++p) {
        Winst = Winst || IsWBiljetOfWinst(p);
        for (int Item : {6366, 6367, 6374, 6244}) Vergelijking += P(p, Item);
    }
    if (!Winst && Vergelijking == 0) return;
    for (Int32 I = 0; I < Ondernemingen.Count(); ++I) Onderneming(I);
    for (int p = 0; p < N; ++p)
        if (Tk(p, 1267) != 0) Waarschuw(2, Pre_[p] + VcBalansBegin, "0805.00", p);
    for (int p = 0; p < N; ++p) {
        if (!IsWBiljetOfWinst(p)) continue;
        const AnsiString& Pr = Pre_[p];
        if (!ControleerWinstAansluiting(p))
            for (const TVcWinstBevinding& Bevinding : VcWinstBevindingen)
                if (OndernemingControles[static_cast<std::size_t>(Pers(p))][static_cast<std::size_t>(Bevinding.Nummer - 1)])
                    Waarschuw(B_[p], Pr + Bevinding.Tekst, Bevinding.Rubriek, 0);
        if (P(p, 6708) == 0) {
            Waarschuw(B_[p], Pr + VcGeenJaarstuk, "\\Jaarstukken\\Bedrijf", 0);
            if (V0(p, 5) == 3 && HeeftWinstUitOnderneming(p)) Waarschuw(2, Pr + VcWinstaangifteDoor, "", 0);
        }
    }
    int Gevuld = 0;
    if (OndernemingsInvesteringen.size() > 100)
        for (int I = 1; I <= 100; ++I) Gevuld += OndernemingsKaartGevuld(I) ? 1 : 0;
    for (int p = 0; p < N; ++p)
        if (IsWBiljetOfWinst(p) && Gevuld >= 100) Waarschuw(8, VcInvesteringen, "", p);
}

// Whether agrarian rubrics hold data while the agrarian enterprise is not chosen. Only the loaded accounts
// tell, and they are at hand for the current enterprise alone: the enterprise is made current for the
// question, and the one current before is current again on every way out.
bool TVerzendControleRun::LandbouwZonderKeuze(Int32 I) {
    struct TVcHerstelOnderneming {
        Int32 Index;
        ~TVcHerstelOnderneming() {
            if (Index >= 0 && Index < Ondernemingen.Count() && Ondernemingen.Huidig != Index)
                Ondernemingen.WisselOnderneming(Index);
        }
    } Herstel{Ondernemingen.Huidig};
    if (!Ondernemingen.WisselOnderneming(I)) return false;
    bool Fout = false;
    ZetTabbladVlaggen(Fout);
    return Fout;
}

void TVerzendControleRun::Onderneming(Int32 I) {
    TWbStream& O = Ondernemingen.GetOnderneming(I);
    // A copy: the agrarian check reloads the enterprise, and every row reads the record as it stood.
    const TOndernemingsrecord R = O.Ondernemingsrecord;
    const int p = R.Eigenaar() == 1 ? 1 : 0;
    const Int32 Bx = B_[p];
    const AnsiString Naam = O.OndernemingNaam();
    // A linked file that is not found would let the return go without the enterprise's figures.
    if (O.Bestandsstatus == BestandNietGevonden) {
        Waarschuw(9, Naam + VcSep + VcBestand + O.JaarstukkenbestandNaam() + VcNietGevonden, VcRubBedrijfsgegevens, p);
        return;
    }
    if (!O.HeeftJaarstukken()) return;
    // This edition keeps no name of the user who holds the file.
    if (BijVerzenden_ && O.Bestandsstatus == 2) Waarschuw(9, Naam + VcSep + VcInGebruik, VcRubBedrijfsgegevens, p);
    if (BijVerzenden_ && O.Bestandsstatus == 4) Waarschuw(9, Naam + VcSep + VcUitgenomen, VcRubBedrijfsgegevens, p);
    if (!Partner() && R.Eigenaar() != 0)
        Waarschuw(9, Naam + VcSep + VcGeenPartnerGekoppeld, VcRubBedrijfsgegevens, p);
    // The accounts variant (1 personal, 2 share screen, 3 other) and the legal-form kind (2 limited
    // partnership, 30 a partnership whose kind of accounts is not chosen) as the recalculation stored them.
    const Int32 Variant = R.Getal(304);
    const Int32 Eigenaar = R.Eigenaar();
    if (Variant == 1 && Eigenaar == 2) Waarschuw(9, Naam + VcSep + VcPersoonlijkBeide, VcRubBedrijfsgegevens, p);
    if (R.Resultaat(13) != 0 && R.Rechtsvormsoort() == 2)
        Waarschuw(9, Naam + VcSep + VcCvOudedags, VcRubBedrijfsgegevens, p);
    if (R.Rechtsvormsoort() == 30) Waarschuw(9, Naam + VcSep + VcSvVariant, VcRubBedrijfsgegevens, p);
    if (R.Resultaat(56) >= 1) Waarschuw(9, Naam + VcSep + VcBoekjaar, VcRubBedrijfsgegevens, p);
    if (R.Resultaat(10) == 1) Waarschuw(9, Naam + VcSep + VcRsin, VcRubBedrijfsgegevens, p);
    if (R.PassivaEind() != R.ActivaEind()) Waarschuw(Bx, Naam + VcSep + VcPassivaEind, "200.00  Balans", p);
    if (R.PassivaBegin() != R.ActivaBegin()) Waarschuw(8, Naam + VcSep + VcPassivaBegin, "200.00  Balans", p);
    // On the share screen each person's capital, otherwise the enterprise's capital (post 21035, fiscal end).
    const bool Aandeel = Variant == 2;
    const AnsiString Extra = Aandeel ? VcSchermAandeel : "";
    const char* RubVermogen = Aandeel ? "010.10  Aandeel" : "1100.00  Fiscaal";
    if ((Eigenaar == 0 || Eigenaar == 2) && (Aandeel ? R.Eindvermogen(0) : R.Getal(244)) == 0)
        Waarschuw(7, Naam + VcSep + VcVermogenAangever + Extra, RubVermogen, p);
    if ((Eigenaar == 1 || Eigenaar == 2) && (Aandeel ? R.Eindvermogen(1) : R.Getal(244)) == 0)
        Waarschuw(7, Naam + VcSep + VcVermogenPartner + Extra, RubVermogen, p);
    if (Aandeel) {
        if ((Eigenaar == 0 || Eigenaar == 2) && R.Winstaandeel(0) == 0)
            Waarschuw(7, Naam + VcSep + VcWinstdeelAangever + VcSchermAandeel, "010.10  Aandeel", p);
        if ((Eigenaar == 1 || Eigenaar == 2) && R.Winstaandeel(1) == 0)
            Waarschuw(7, Naam + VcSep + VcWinstdeelPartner + VcSchermAandeel, "010.10  Aandeel", p);
    }
    if (R.Resultaat(21) >= 1) {
        Waarschuw(Bx, Naam + VcNegatiefJaarstuk, "", p, "Veelgestelde_vragen_winstaangifte#NegatieveBedragen");
        for (const TVcNegatiefPost& Post : VcNegatievePosten)
            if (R.Resultaat(Post.Slot) != 0) Waarschuw(Bx, Naam + VcNegatief + Post.Tekst, Post.Rubriek, p);
    }
    for (std::size_t K = 0; K < VcRecordRijen.size(); ++K) {
        if (K == VcRijenVoorLandbouw && LandbouwZonderKeuze(I))
            Waarschuw(Bx, Naam + VcLandbouw, "100.00  Agrarische onderneming", p,
                      "Jaarstukken_agrarisch#FoutmeldingAgrarisch");
        const TVcRecordRij& Rij = VcRecordRijen[K];
        const Int32 W = R.Resultaat(Rij.Slot);
        // A negative value stands for a count: any count above 0 reports.
        if (Rij.Waarde < 0 ? W >= 1 : W == Rij.Waarde)
            Waarschuw(Rij.Bx ? Bx : Rij.Soort, Naam + Rij.Tekst, Rij.Rubriek, p);
    }
    if (R.Resultaat(22) == 3)
        Waarschuw(Bx, Naam + " Bedrag ingevuld bij stakingsresultaat onroerende zaken, maar specificatie niet gemarkeerd "
                         "met ja (of niet compleet ingevuld)", "030.00  Onttrek", p);
    if (R.Resultaat(22) == 2)
        Waarschuw(2, Naam + " Datum staking ingevuld maar geen bedragen bij specificatie in jaarstuk", "060.00  Specif", p);
}

// ---- area 9

void TVerzendControleRun::GebiedPersoonsgegevens() {
    for (int p = 0; p < Personen(); ++p) {
        ControleerPersoonsgegevens(p, false);
        const auto& Bevinding = PersoonControles[Pers(p)];
        for (int N = 1; N <= 5; ++N) {
            if (!Bevinding[static_cast<std::size_t>(N)]) continue;
            Waarschuw(B_[p], Pre_[p] + VcPersoonsgegevens[static_cast<std::size_t>(N)], PersoonsRubriekPad(p, N), 0);
            if (N == 1 && B_[p] == 9 && IsBuitenlands[Pers(p)])
                Waarschuw(9, AnsiString(VcGeenAangifte1) + Pre_[p] + VcGeenAangifte2, "", p);
        }
        if (p == 0 && Bevinding[2] && Partner() && VcGevuld(X(1, 10137)) && X(1, 10137) != "NLD")
            Waarschuw(8, VcPartnerBuitenland, "Persoon\\Partner", 0, "Bepalen_situatie#PartnerinBuitenland");
    }
}

// ---- area 12

void TVerzendControleRun::GebiedBiljetEnNamen() {
    if (V(0, 673) == 1)
        Waarschuw(2, Pre_[0] + VcBiljet + BiljetsoortLetter(V(0, 5)) + ")" + VcZelWinGebruikt +
                         BiljetsoortLetter(V(0, 674)) + VcConceptbiljet,
                  VcRubAangever, 0);
    if (Partner() && V(1, 673) == 1)
        Waarschuw(2, Pre_[1] + VcBiljet + BiljetsoortLetter(V(1, 5)) + VcBiljetBeperkt + VcZelWinGebruikt +
                         BiljetsoortLetter(V(1, 674)) + VcConceptbiljet,
                  VcRubPartner, 0);
    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Geboren = X(p, 10027);
        if (Geboren.substr(0, 4) == "0101" && Kj(p, 12032))
            Waarschuw(8, Pre_[p] + VcGeboortedatum1 + Geboren.substr(4, 4) + VcGeboortedatum2, RubPersoon(p), 0);
    }
    if (X(0, 10021).empty()) Waarschuw(9, Pre_[0] + VcAchternaam, VcRubAangever, 0);
    if (X(0, 10114).size() >= 11) Waarschuw(8, Pre_[0] + VcVoorletters, VcRubAangever, 0);
    const bool VertegZonderVoorletter = VcGevuld(X(0, 10123)) && X(0, 10121).empty();
    if (VertegZonderVoorletter && (V(0, 674) == BiljetF || (Partner() && V(1, 674) == BiljetF)))
        Waarschuw(8, VcVertegVoorletter, VcRubVertegF, 0);
    if (G(48) == "j" && (G(28) == "h" || G(28) == "e")) {
        if (V(0, 674) != BiljetF && !IsGeldigEmailadres(X(0, 10083)))
            Waarschuw(8, Pre_[0] + VcEmail, VcRubAangever, 0);
        if (V(0, 674) == BiljetF && X(0, 10123).empty()) Waarschuw(8, VcVertegNaam, VcRubVertegF, 0);
        if (Partner()) {
            if (V(1, 674) != BiljetF && !IsGeldigEmailadres(X(1, 10083)))
                Waarschuw(8, Pre_[1] + VcEmail, VcRubPartner, 0);
            if (V(1, 674) == BiljetF && X(0, 10123).empty()) Waarschuw(8, VcVertegNaam, VcRubVertegF, 0);
        }
    }
    if (Partner()) {
        if (X(1, 10021).empty()) Waarschuw(9, Pre_[1] + VcAchternaam, VcRubPartner, 0);
        if (X(1, 10114).size() >= 11 && IsElektronischMedium(1)) Waarschuw(8, Pre_[1] + VcVoorletters, VcRubPartner, 0);
    }
    for (int p = 0; p < Personen(); ++p) {
        if (p == 1 && G(49) == "j") continue;
        AnsiString Meldingen;
        if (!ControleerAdres(X(p, 10022), X(p, 10119), X(p, 10120), X(p, 10026), X(p, 10023), X(p, 10137), Meldingen))
            Waarschuw(2, Pre_[p] + Meldingen, RubPersoon(p), 0);
    }
    if (Partner() && G(30) == "j") {
        const AnsiString& Verzoek = X(0, 10138);
        const Int32 Dag = VcDagnummer(Verzoek);
        if (VcGevuld(Verzoek) && PeriodeAntwoord == "d" && Dag != 0 && Dag < VcDagnummer("01012020"))
            Waarschuw(B_[0], Pre_[0] + VcEchtscheidingVoor1 + VcJaar + VcEchtscheidingVoor2, VcRubSituatie, 0);
        if (Verzoek.empty()) Waarschuw(B_[0], Pre_[0] + VcEchtscheidingDatum, VcRubSituatie, 0);
    }
}

// ---- area 13

void TVerzendControleRun::GebiedBuitenland() {
    for (int p = 0; p < Personen(); ++p) BuitenlandPersoon(p);
}

void TVerzendControleRun::BuitenlandPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const Int32 Bp = B_[p];
    const int q = Pers(p);
    if (!IsBuitenlands[q]) {
        if (static_cast<long long>(Tk(p, 1322)) + Tk(p, 1323) != 0) Waarschuw(8, Pr + VcBijzondereAftrek, "4500.00", p);
    } else {
        if (!LandGoed(p, 10156, true, false, true))
            Waarschuw(Bp, Pr + VcNationaliteit + LandNotitie(X(p, 10156)), VcRubBuit, 0);
        if (!LandGoed(p, 10151, false, false, true))
            Waarschuw(Bp, Pr + VcWoonland1 + LandNotitie(X(p, 10151)), VcRubBuit, 0);
        if (!LandGoed(p, 10152, false, true, true))
            Waarschuw(Bp, Pr + VcWoonland2 + LandNotitie(X(p, 10152)), VcRubBuit, 0);
        if (!LandGoed(p, 10153, false, true, true))
            Waarschuw(Bp, Pr + VcWoonland3 + LandNotitie(X(p, 10153)), VcRubBuit, 0);
        if (!LandGoed(p, 10154, false, true, true) && X(p, 10154) != "XXX") Waarschuw(Bp, Pr + VcWoonland4, VcRubBuit, 0);
        if (Kj(p, 12016) && Kj(p, 12076) && Kc(p, 12004) == "n" && !Kj(p, 12077))
            Waarschuw(8, Pr + VcSurAru, VcRubBuit, 0);
        const bool Claim = Kwalificeert[q];
        if (!Claim) {
            if (WoonlandBelSurAbwFout(p)) Waarschuw(Bp, Pr + VcBelSurAbw1 + VcBelSurAbw2, VcRubBuit, 0);
            if (Kc(p, 12076).empty())
                Waarschuw(Bp, Pr + VcVraagBelastingplicht, VcRubBuit, 0, "Buitenlandse_situatie_uitleg");
            if (NonDiscriminatieBelgie(p) && !Kj(p, 12076)) Waarschuw(Bp, Pr + VcNonDiscriminatie, VcRubBuit, 0);
        } else {
            if (!Kj(p, 12004))
                Waarschuw(9, Pr + VcLandcodeKwalificeren + X(p, 10151) + "  " + X(p, 10152) + "  " + X(p, 10153) +
                                 "  " + X(p, 10154),
                          VcRubBuit, 0);
            if (!Kj(p, 12064))
                Waarschuw(8, Pr + VcInkomensverklaring, VcRubBuit, 0, "Buitenlandse_situatie_uitleg#Inkomensverklaring");
            if (V0(p, 478) == 4)
                Waarschuw(9, Pr + VcNegentigProcent, "\\Aanslagen\\Wereld/PH (1)", p, "Buitenlander#Stappenplan");
            if (V0(p, 478) == 2) {
                if (static_cast<long long>(W(p, 104)) + W(p, 107) != 0)
                    Waarschuw(8, Pr + VcNietBelastInkomen, "\\Aanslagen\\Wereld/PH (2)", p);
                else
                    Waarschuw(9, Pr + VcGeenUitkering, "\\Aanslagen\\Wereld/PH (2)", p);
            }
            if (static_cast<long long>(W(p, 69)) + W(p, 54) != 0)
                Waarschuw(Bp, Pr + VcRestkolomAftrek, "\\Aanslagen\\Wereld/PH (4)", p);
            if (static_cast<long long>(W(p, 55)) + W(p, 56) != 0)
                Waarschuw(8, Pr + VcRestkolomWoning, "\\Aanslagen\\Wereld/PH (4)", p);
        }
        if (static_cast<long long>(P(p, VcLijfrentenForNietVoor)) + P(p, VcLijfrentenForWelVoor) > W(p, 54))
            Waarschuw(Bp, Pr + VcLijfrenteFor, "\\Aanslagen\\Wereld/PH (4)", p);
        if (X(p, 10110) != X(p, 10109)) Waarschuw(8, VcPremieplichtGelijk, "4000.00", p);
        for (const TVcWereldRij& Rij : VcWereldRijen)
            if (W(p, Rij.Item) < 0)
                Waarschuw(Bp, Pr + VcWereldNegatief1 + Rij.Naam + VcWereldNegatief2,
                          "\\Aanslagen\\Wereld/PH (" + std::to_string(Rij.Kolom) + ")", p);
        if (V0(p, 579) != 0 && V0(p, 591) != 0) Waarschuw(Bp, Pr + VcLoonheffing, "\\Aanslagen\\Wereld/PH (4)", p);
        if (IsCBiljet[q]) {
            constexpr const char* Anker = "Buitenlandse_situatie_uitleg#Belastingplichtig";
            if (Kj(p, 12120)) Waarschuw(Bp, Pr + VcKapVerz, "0500.00", 0);
            if (!Kj(p, 12076) && V2(p, 109) != 0) Waarschuw(Bp, Pr + VcPlichtInkomen, VcRubBuit, 0, Anker);
            if (!Kj(p, 12076) && V2(p, 109) == 0 && V2(p, 591) != 0)
                Waarschuw(8, Pr + VcPlichtLoonheffing, VcRubBuit, 0, Anker);
            if (!Kj(p, 12081)) {
                if (V(p, 427) != 0) Waarschuw(Bp, Pr + VcPlichtInkomen, VcRubBuit, 0, Anker);
                if (V(p, 280) != 0) Waarschuw(Bp, Pr + VcPlichtBezit, VcRubBuit, 0, Anker);
                if (V(p, 193) != 0) Waarschuw(Bp, Pr + VcPlichtAB, VcRubBuit, 0, Anker);
                if (V(p, 524) != 0) Waarschuw(Bp, Pr + VcPlichtNietBelast, VcRubBuit, 0, Anker);
                if (V(p, 525) != 0) Waarschuw(Bp, Pr + VcPlichtABNietBelast, VcRubBuit, 0, Anker);
                if (V(p, 682) == 1) Waarschuw(Bp, Pr + VcGeenPremieplicht, VcRubBuit, 0, "Buitenlandse_situatie_uitleg");
            }
            if (!Claim && V(p, 136) >= 1) Waarschuw(Bp, Pr + VcRenteRestschuld, "1162.00", p);
            if (IsPartnerSituatieCode(p)) {
                constexpr const char* AnkerPeriode = "Buitenlandse_situatie_uitleg#PeriodeKwalificeren";
                if (VcGevuld(X(p, 10015))) {
                    Int32 Dagen = 0;
                    for (int Item = 10159; Item <= 10162; ++Item) Dagen += Dagen360InPeriode(X(p, Item));
                    if (Dagen > V(p, 802)) Waarschuw(8, Pr + VcPeriodeKwalificeren, VcRubBuit, 0, AnkerPeriode);
                } else {
                    Waarschuw(9, Pr + VcPeriodeKwalificerenLeeg, VcRubBuit, 0, AnkerPeriode);
                }
            }
        }
        if (IsMBiljet[q]) {
            const int Buitenl = 8 + q;  // the person's foreign-period entity
            if (VcGevuld(Kc(p, 12080))) {
                if (VcGevuld(X(p, 10155)) && !DatumInJaar(X(p, 10155), VcJaar))
                    Waarschuw(9, Pr + VcMigratiedatumJaar + VcJaar + " in", VcRubBuit, 0);
                if (X(p, 10155).empty()) Waarschuw(9, Pr + VcMigratiedatum, VcRubBuit, 0);
            } else {
                Waarschuw(9, Pr + VcMigratiekeus, VcRubBuit, 0);
            }
            if (static_cast<long long>(T(2, Buitenl, 41)) + T(2, Buitenl, 42) != 0 && !Kj(p, 12076))
                Waarschuw(Bp, Pr + VcMLoon, VcRubBuit, 0);
            if (T(2, Buitenl, 139) != 0 && !Kj(p, 12081)) Waarschuw(Bp, Pr + VcMWoning, VcRubBuit, 0);
            if (Tk(p, 1180) >= 1) Waarschuw(Bp, Pr + VcMConserveren1, "4580.00", p);
            if (Tk(p, 1181) >= 1) Waarschuw(Bp, Pr + VcMConserveren2, "4590.00", p);
            if (!Kj(p, 12076) && T(2, Buitenl, 109) != 0) Waarschuw(Bp, Pr + VcMInkomen, VcRubBuit, 0);
        }
        for (int k = 0; k < 2; ++k) {
            if (P(p, VcInkomenAfwijkendTarief[static_cast<std::size_t>(k)]) == 0) continue;
            const int Land = 10165 + k;
            const AnsiString& Omschrijving = X(p, 10163 + k);
            if (!LandGoed(p, Land, false, false, true))
                Waarschuw(Bp, Pr + VcAfwijkendLand + LandNotitie(X(p, Land)), VcRubAfwijkend, p);
            if (Omschrijving.empty()) Waarschuw(Bp, Pr + VcAfwijkendOmschrijving, VcRubAfwijkend, p);
            if (AndereTariefpercentages[static_cast<std::size_t>(q)][static_cast<std::size_t>(k)] < 0.001L)
                Waarschuw(8, Pr + VcAfwijkendPercentage1 + Omschrijving + VcAfwijkendPercentage2, VcRubAfwijkend, p);
        }
    }
    if (V(p, 525) >= 1 && V(p, 193) == 0) Waarschuw(8, Pr + VcBox2Buitenland, "4570.00", 0);
}

// ---- area 14

void TVerzendControleRun::GebiedKwalificatieKantoor() {
    const AnsiString& Pr = Pre_[0];
    if (IsBuitenlands[0] && !Partner() && Kc(0, 12076) == "n" && Kj(0, 12079))
        Waarschuw(B_[0], Pr + VcGeenInkomenNL, VcRubBuit, 0);
    if (IsBuitenlands[0] && Partner() && IsBuitenlands[1] && Kc(0, 12076) == "n" && Kc(1, 12076) == "n" &&
        (Kj(0, 12079) || Kj(1, 12079)))
        Waarschuw(B_[0], Pr + VcBeidenGeenInkomenNL, VcRubBuit, 0);
    if (Partner() && V1(0, 466) < V2(0, 466)) Waarschuw(8, Pr + VcHuwelijksperiode, VcRubBijzondere, 0);
    if (X(0, 10016).empty() && Partner() && IsBuitenlands[0])
        Waarschuw(8, Pr + VcHuwelijksperiodeLeeg, VcRubBijzondere, 0);
    if (Partner() && IsMBiljet[0] != IsMBiljet[1])
        Waarschuw(8, VcNietBeidenM, VcRubBuit, 0, "Biljetten#Combinatiebiljetten");
    if (PartnerAanwezig == 1 && X(0, 10016).empty()) Waarschuw(8, VcPeriodeMeeverzonden, VcRubBijzondere, 0);

    bool Overleden = false;
    for (int p = 0; p < Personen(); ++p)
        if (P(p, VcMaandOverlijden) >= 1) {
            Overleden = true;
            Waarschuw(2, Pre_[p] + VcOverleden, RubPersoon(p), 0);
        }
    if (Overleden && !LandGoed(0, 10139, true, true, true))
        Waarschuw(9, VcLandVertegenwoordiger, "\\Persoon\\Vertegenwoordiger", 0);
    // A whole year of partnership is the calculation's partner indicator 2.
    if (Overleden && PartnerAanwezig == 2) Waarschuw(9, VcDeelJaarOverlijden, VcRubSituatie, 0);

    const TKantoorgegevens& Kantoor = Kantoorgegevens;
    if (Kantoor.KantoorBecon.empty()) Waarschuw(8, VcBeconLeeg, "Kantoorgegevens", 0);
    else if (!BeconNummerCorrect(Kantoor.KantoorBecon)) Waarschuw(Bj_, VcBeconFout, "Kantoorgegevens", 0);
    const bool VerzendBecon = std::any_of(Kantoor.VerzendBecon.begin(), Kantoor.VerzendBecon.end(),
                                          [](char C) { return static_cast<unsigned char>(C) > ' '; });
    if (VerzendBecon && !BeconNummerCorrect(Kantoor.VerzendBecon)) Waarschuw(Bj_, VcBeconVerzending, "Kantoorgegevens", 0);
    ControleerLengte(Kantoor.Straat2, 35);

    for (int p = 0; p < Personen(); ++p) {
        const AnsiString& Rekening = X(p, 10060);
        if (VcGevuld(Rekening) && Rekening.size() < 10 && !IsGeldigRekeningnummer(Rekening))
            Waarschuw(7, Pre_[p] + VcRekeningnummer, RubPersoon(p), 0);
    }
    // The partner's answer counts even without a partner.
    for (int p = 0; p <= 1; ++p)
        if (Kj(p, 12037)) Waarschuw(8, Pre_[p] + VcNieuwRekeningnummer + VcBelastingdienstSite, RubPersoon(p), 0);
}

// ---- area 19

void TVerzendControleRun::GebiedPerPersoon() {
    for (int p = 0; p < Personen(); ++p) {
        AanslagPersoon(p);
        // The foreign general credit follows here; not built yet.
        PremieplichtPersoon(p);
        if (BijVerzenden_ && IsElektronischMedium(p)) DubbeleTuples(p);
    }
}

void TVerzendControleRun::PremieplichtPersoon(int p) {
    const AnsiString& Pr = Pre_[p];
    const Int32 Bp = B_[p];
    constexpr const char* Rub = "4000.00";
    if (V(p, 608) >= 1 && V(p, 51) == 0) Waarschuw(Bp, Pr + VcVrijgesteldInkomen, Rub, p);
    const bool C = IsCBiljet[Pers(p)];
    if (C && V0(p, 683) == 0 && V(p, 688) == 0) Waarschuw(8, Pr + VcGeenPremieInkomen, Rub, p);
    if (C && V0(p, 680) != 0 && V0(p, 683) != 2) Waarschuw(Bp, Pr + VcVerminderingPremie, Rub, p);
    if (!C && V0(p, 680) != 0 && V0(p, 684) != 2 && V0(p, 683) != 2) Waarschuw(Bp, Pr + VcVerminderingPremie, Rub, p);
    if (V0(p, 717) != 0 && V0(p, 684) != 2) Waarschuw(Bp, Pr + VcVerminderingZvw, Rub, p);
    if (V0(p, 684) == 2 && X(p, 10110).empty()) Waarschuw(Bp, Pr + VcPeriodeVerzekeringsplicht, Rub, p);
    if (V0(p, 683) == 2 && X(p, 10109).empty()) Waarschuw(Bp, Pr + VcPeriodeVerzekeringsplicht, Rub, p);
    if (V0(p, 683) != 0 && AowLeeftijd[Pers(p)] >= 64) Waarschuw(7, Pr + VcAowGerechtigd, Rub, p);
    if (V0(p, 684) == 1 && V0(p, 722) >= 1) Waarschuw(8, Pr + VcZvwBijdrage, Rub, p);
}

void TVerzendControleRun::DubbeleTuples(int p) {
    // Owned here so that the checker is freed on every path, an exception included.
    std::unique_ptr<TDubbeleTupleControle> Controle =
        Bron_.MaakDubbelControle ? Bron_.MaakDubbelControle() : std::make_unique<TDubbelControleNietBeschikbaar>();
    if (!Controle) Controle = std::make_unique<TDubbelControleNietBeschikbaar>();
    if (!Controle->ControleerDubbeleTuples(p)) Waarschuw(2, VcXbrlUit, "4000.00", p);
    for (const TDubbelRegel& Regel : Controle->Resultaten())
        Waarschuw(Regel.Niveau && *Regel.Niveau != 0 ? 8 : 9, Regel.Tekst, "", p, VcQtrAnker);
}

// ---- area 20

void TVerzendControleRun::GebiedAantekeningen() {
    if (HeeftAdresHistorie()) Waarschuw(2, VcAantekeningen, "\\Persoon\\Dossier", 0);
    if (BerekeningsVariant[0] != 1 || !ErIsTeVerdelen()) return;
    if (G(47).empty()) Waarschuw(7, VcGeenOptimalisatie, "\\Aanslagen\\Verdeling box 1 en 2", 0);
    const auto Verschil = [](int p) { return static_cast<long long>(V1(p, 656)) - V1(p, 657); };
    if (Verschil(0) == Aanslaggrens() || Verschil(1) == Aanslaggrens())
        Waarschuw(7, VcAanslaggrensOptimalisatie, VcRubAanslagen, 0);
}

}  // namespace

namespace {

// The duplicate check of the return message behind the check's interface: the builder's messages keep
// their level, a level of 0 counting as none.
class TXbrlDubbelVerzendControle : public TDubbeleTupleControle {
public:
    bool ControleerDubbeleTuples(int Wie) override {
        const bool ok = Controle_.ControleerDubbeleTuples(Wie);
        Regels_.clear();
        for (const TXbrlDubbelRegel& r : Controle_.Meldingen) Regels_.push_back({r.Tekst, r.Niveau});
        return ok;
    }
    const std::vector<TDubbelRegel>& Resultaten() const override { return Regels_; }

private:
    TXbrlDblZEL Controle_;
    std::vector<TDubbelRegel> Regels_;
};

}  // namespace

TVerzendControleBron StandaardVerzendControleBron(const AnsiString& Bestandsnaam, const TTocZoeker* Toc) {
    TVerzendControleBron Bron;
    Bron.MaakDubbelControle = [] { return std::unique_ptr<TDubbeleTupleControle>(new TXbrlDubbelVerzendControle); };
    Bron.AangifteOpen = !Bestandsnaam.empty();
    Bron.Toc = Toc;
    Bron.Windowsversie = Windowsversie();
    const TXbrlInstellingen Identiteit = XbrlBouwInstellingen();
    Bron.Leverancierscode = Identiteit.Leverancierscode;
    Bron.Leveranciersnummer = Identiteit.Leveranciersnummer;
    Bron.Vandaag = VcVandaag();
    Bron.ConversieVlag = &KaartenNietGezienNaConversie;
    // The last recalculation's annuity-room text, box-3 split and allowance results. It keeps no message
    // of the rent allowance, so that one stays empty.
    Bron.LijfrenteHint = [](int Wie) { return ReserveringsruimteTekst[static_cast<std::size_t>(Pers(Wie))]; };
    Bron.Box3Verdeeld = FactorItem279Gezet;
    Bron.Box3Verhouding = FactorItem279;
    // The monthly allowance has cents; a part of a euro is still an allowance.
    Bron.HuurtoeslagBedrag = static_cast<Int32>(std::ceil(HuurtoeslagRecord[11]));
    Bron.ZorgtoeslagBerekend = ZorgtoeslagBerekend;
    return Bron;
}

void ControleerVoorVerzending(TWarningList& Lijst, bool BijVerzenden, const TVerzendControleBron& Bron) {
    Lijst.Leegmaken();
    Lijst.MagDoorgaan = true;
    if (!Bron.AangifteOpen) return;
    TVerzendControleRun Run(Lijst, BijVerzenden, Bron);
    Run.Voer();
    Lijst.MagDoorgaan = Run.MagVerzenden();
}

Int32 TotaalMetNLPeriode(int Wie, int Item, AnsiString& Kenmerk) {
    Kenmerk.clear();
    Int32 Totaal = cTotS(Wie, Item);
    if (!IsMBiljet[static_cast<std::size_t>(Pers(Wie))]) return Totaal;
    const Int32 Deel = TotaalItem(Wie == 0 ? 4 : 5, Item);
    Totaal = rt::checked::add(Totaal, Deel);
    if (Deel > 0) Kenmerk = "Nederl.periode";
    return Totaal;
}

AnsiString PersoonsRubriekPad(int Wie, int Nummer) {
    if (Nummer == 4) return VcRubSituatie;
    if ((Wie == 1 && Nummer != 2) || (Wie == 0 && Nummer == 2)) return VcRubPartner;
    return VcRubAangever;
}

// The person chose the non-discrimination rule and lives in Belgium: the liability step marks it in
// item 691 of the Dutch-period variant.
bool NonDiscriminatieBelgie(int Wie) { return T(2, Wie, 691) == 3; }

std::vector<std::string_view> VerzendControleGebieden() {
    std::vector<std::string_view> Namen;
    for (const auto& Gebied : TVerzendControleRun::Gebieden) Namen.push_back(Gebied.Naam);
    return Namen;
}
