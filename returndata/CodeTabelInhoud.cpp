/*
 * Holds the contents of the return code table as constant data, one row per record, and hands them
 * out as a read-only span. BouwCodeTabel walks that span from front to back and turns each row
 * into a TCode, so the order of the rows is part of the data. It fixes the slot numbers, and a row
 * that leaves out its parent or group takes over the one last named above it. Fields that a row
 * does not name keep the defaults of TRubriekInhoud. Texts are in code page 1252, with characters
 * outside ASCII written as hexadecimal escapes.
 */
#include "returndata/CodeTabelInhoud.h"

// The rows below give every record's code, title, page, form, print kind, level, reports, flags,
// running parent and group, item bindings, remarks and calculation kind as the return of 2020 has
// them. The remaining texts, captions and widths were settled by these rules (rows marked "inferred"
// name what decided them):
// - Widths: every bound amount slot that has a column (also the slots that feed no item) is 9 wide
//   unless a caption needs less; a slot whose amount only comes from the card calculation has width 0,
//   because KaartGevuld counts an amount only in a column that exists.
// - Columns A and C: a period where the card calculation reads one (kinds 1, 5, 15, 27; kind 55 in C),
//   a date for kind 30 and a birth date for kind 17, free text for kinds 36, 46, 54 and a registration
//   number for kind 55.
// - Text column B: a country code ("Land", 3 characters) where the kind compares it with country codes
//   (kinds 35, 39, 47, 48, 49, 50, 53); a second text where a kind requires one (kinds 34, 51, 58).
// - Code column: where the card calculation reads the code character or a remark names its letters;
//   where the two disagree (4580.00) the calculation kind decides.
// - Captions: every amount column that shows has one, named after what it feeds: the item the column
//   is summed into (and so the return line and the message element it ends in), the card calculation
//   or the remark. A caption is short enough not to widen its column (a narrow column takes one short
//   word); the long text behind it is its tool tip. The box-3 columns read "01/01" and "31/12", the
//   interest "Rente", as the printed box-3 tables head them. Columns that follow the person's period
//   show the period texts.
// - AfdrukKolommen and WeglaatKolommen are empty unless given.
namespace {

// What a country column asks for, as the check before sending validates it: a three-letter code of the
// country table, for shares and bonds also empty or NLD for the Netherlands.
constexpr const char* LandUitleg = "Landcode van drie letters, bijvoorbeeld DEU";
// The ship's flag: a country of the table, NLD for the Dutch flag, never empty.
constexpr const char* VlagUitleg = "Landcode van de vlag van het schip, drie letters; NLD voor de Nederlandse vlag";
// Used by the two securities rubrics 3022.00 and 3024.00, where the country may stay empty; the
// other country columns use the stricter texts above.
constexpr const char* LandUitlegNL = "Landcode van drie letters, bijvoorbeeld DEU; leeg of NLD voor Nederland";

// The n-th row lands in slot n: 1110.00 is row 81, so Positie1110 becomes 81. An inserted row
// shifts all later slots and, if it names a parent or group, changes what the rows after it
// inherit; at most six more fit below the limit of 195. Designated fields must follow the
// declaration order of TRubriekInhoud. A column entry reads slot, item, width, flags, caption,
// tool tip; {1, 0, 3, KP|KG, "Dagen", ...} is a column in slot 1, 3 wide, that feeds no item. A
// hexadecimal escape swallows following digits and letters a to f, so split the literal there.
const TRubriekInhoud Inhoud[] = {
    // 1
    {.Code = "0100.00", .Titel = "Overzicht inkomen", .Ouder = "AltF1", .Groep = "", .Paginasoort = 102,
     .Afdruksoort = 500, .Niveau = 2, .Rapporten = R23},
    // 2
    {.Code = "0105.00", .Titel = "Arbeidsinkomen", .Paginasoort = 121, .Afdruksoort = 502, .Niveau = 2,
     .Rapporten = R23},
    // 3
    {.Code = "0110.00", .Titel = "Loon en ziektewetuitkeringen", .Kenmerken = "M", .Kenmerk2 = 1,
     .Melding = "Naam werkgever verplicht", .KorteTitel = "Loon en ziektewetuitkeringen",
     .HelpOnderwerp = "Inkomsten_uit_dienstbetrekking", .AlmanakVerwijzing = "8.3, 8.4", .Verwijzingsnummer = 26,
     .Zoekwoorden = "Loon~Werkgever~Loonheffing~Loonbelasting~ziektewet~tegenwoordige arbeid",
     .Toelichting = "Geef hier de (Nederlandse) inkomsten uit tegenwoordige arbeid aan die onder"
                     "\r\n"
                     "de loonheffing vielen. Te hoge Zvw-bijdragen over loon zijn niet terugvorderbaar. "
                     "\r\n"
                     "Vul de uitkering Levensloopregeling van 61-plussers in bij 0111.00",
     .OmschrijvingKop = "Werkgever", .OmschrijvingLengte = 35, .AfdrukKolommen = "12", .WeglaatKolommen = "12",
     .Kolommen = {{1, 1007, 7, 0, "Arbeidskrt.", "Arbeidskorting toegepast in de loonheffing"},
                  {2, 1002, 9, KP, "Loonhef.", "Ingehouden loonheffing"},
                  {3, 1001, 9, 0, "Loon", "Loon (fiscaal loon volgens de jaaropgaaf)"}}},
    // 4
    {.Code = "0110.10", .Titel = "Fooien, aandelenoptierechten e.d.", .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1101, 9, 0, "Inkomsten", "Fooien, aandelenoptierechten en dergelijke"}}},
    // 5
    {.Code = "0111.00", .Titel = "Aow, pensioen, lijfrente of andere uitkering", .DoosSoort = 1, .Kenmerken = "M",
     .Kenmerk2 = 1, .Rekensoort = 52, .Melding = "Naam uitkerende instantie verplicht",
     .KorteTitel = "Aow, pensioenen", .HelpOnderwerp = "Uitkeringen-en-pensioenen", .AlmanakVerwijzing = "8.6",
     .Verwijzingsnummer = 26, .OmschrijvingKop = "Uitkerende instantie", .OmschrijvingLengte = 35,
     .CodeTekens = "JjNn", .CodeKop = "j/n", .AfdrukKolommen = "1", .WeglaatKolommen = "1",
     .Kolommen = {{1, 1004, 9, KP, "Loonhef.", "Ingehouden loonheffing"},
                  {2, 1003, 9, 0, "Uitkering", "Uitkering, pensioen of lijfrente (bruto)"},
                  {3, 1085, 9, KP, "Zvw-bijdr.", "Ingehouden inkomensafhankelijke bijdrage Zvw"}, {4, 1081, 0, 0, ""},
                  {5, 1082, 0, 0, ""}, {6, 1084, 0, 0, ""}, {7, 1086, 0, 0, ""}}},
    // 6 (inferred: code column and captions from kind 44 and the remark)
    {.Code = "0111.10", .Titel = "Afkoopsommen lijfrente die onder de loonheffing vielen met revisierente",
     .DoosSoort = 1, .Kenmerken = "M", .Kenmerk2 = 1, .Rekensoort = 44,
     .Melding = "Naam uitkerende instantie verplicht. J=20% revisierente", .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 1119, 9, KP, "Loonhef.", "Ingehouden loonheffing"},
                  {2, 1120, 9, 0, "Afkoopsom", "Afkoopsom lijfrente"},
                  {3, 1123, 9, KL, "Grondslag", "Grondslag revisierente: de afkoopsom bij code J"},
                  {4, 1124, 0, 0, ""}, {5, 1083, 9, KP, "Zvw-bijdr.", "Ingehouden inkomensafhankelijke bijdrage Zvw"}}},
    // 7
    {.Code = "0111.50", .Titel = "Vrijgestelde inkomsten uit loondienst bij een internationale organisatie",
     .Groep = "Buitenlands loon", .Kenmerken = "xM", .Kenmerk2 = 1,
     .Kolommen = {{3, 1014, 9, 0, "Inkomsten", "Vrijgestelde inkomsten bij een internationale organisatie"}}},
    // 8
    {.Code = "0111.60", .Titel = "Vrijgesteld pensioen van de Europese Unie", .Kenmerken = "xM", .Kenmerk2 = 1,
     .Kolommen = {{3, 1015, 9, 0, "Pensioen", "Vrijgesteld pensioen van de Europese Unie"}}},
    // 9
    {.Code = "0115.00", .Titel = "Loon en dergelijke uit het buitenland", .Kenmerken = "xM",
     .Kolommen = {{3, 1099, 9, 0, "Loon", "Loon en dergelijke uit het buitenland"}}},
    // 10
    {.Code = "0116.00", .Titel = "Pensioen en uitkeringen uit het buitenland", .Kenmerken = "xM",
     .Melding = "Naam uitkerende instantie verplicht",
     .Kolommen = {{3, 1100, 9, 0, "Uitkering", "Pensioen of uitkering uit het buitenland"}}},
    // 11
    {.Code = "0200.00", .Titel = "Reisaftrek openbaar vervoer", .Paginasoort = 101, .Afdruksoort = 507},
    // 12 (inferred: period in A, days, distance and result from kind 1)
    {.Code = "0220.00", .Titel = "Reisaftrek", .Niveau = 4, .Kenmerken = "M", .Rekensoort = 1, .VeldASoort = 2,
     .Kolommen = {{1, 0, 1, KP|KG, "Dg/wk", "Aantal dagen per week (ten hoogste 7)"},
                  {2, 0, 3, KP|KG, "Km", "Afstand woon-werk in kilometers, enkele reis"},
                  {3, 1311, 9, KL, "Reisaftrek", "Reisaftrek over de periode"}}},
    // 13
    {.Code = "0240.00", .Titel = "Ontvangen reiskostenvergoedingen openbaar vervoer", .Niveau = 4,
     .Kenmerken = "M",
     .Kolommen = {{2, 1310, 9, 0, "Vergoeding", "Ontvangen reiskostenvergoeding openbaar vervoer"}}},
    // 14
    {.Code = "0300.00", .Titel = "Overzicht overige persoonlijke inkomsten",
     .Groep = "Inkomsten uit overige werkzaamheden", .Paginasoort = 132, .Afdruksoort = 500, .Niveau = 2,
     .Kolommen = {{3, 1252, 0, 0, ""}}},
    // 15
    {.Code = "0310.00", .Titel = "Inkomsten uit overig werk (alfahulp, bijverdienste, freelancer)",
     .Kenmerken = "M",
     .Kolommen = {{1, 1013, 9, 0, "Loonhef.", "Ingehouden loonheffing"},
                  {2, 1012, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {3, 1011, 9, 0, "Opbrengst", "Opbrengsten uit overig werk"},
                  {4, 1020, 9, 0, "Arbeidskrt.", "Arbeidskorting toegepast in de loonheffing"}}},
    // 16
    {.Code = "0311.00", .Titel = "Inkomsten uit meewerken in onderneming partner", .Kenmerken = "M",
     .Melding = "Indien hoger dan grensbedrag",
     .Kolommen = {{2, 1010, 9, 0, "Beloning", "Beloning voor meewerken in de onderneming van de partner"}}},
    // 17 (inferred: code column read by kind 61)
    {.Code = "0320.00", .Titel = "Inkomsten uit ter beschikking gesteld vermogen", .Kenmerken = "M",
     .Rekensoort = 61, .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 1401, 9, 0, "Div.bel.", "Ingehouden dividendbelasting"},
                  {2, 1402, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {3, 1403, 9, 0, "Opbrengst", "Opbrengsten uit ter beschikking gesteld vermogen"},
                  {4, 1392, 0, 0, ""}}},
    // 18 (inferred: code column read by kind 62; columns 2 and 3 follow the period)
    {.Code = "0330.00", .Titel = "Waarde onroerende zaken i.v.m. werkzaamheden",
     .Groep = "Balanswaarden in verband met werkzaamheden", .Rekensoort = 62, .CodeTekens = "JjNn ",
     .CodeKop = "J=BV",
     .Kolommen = {{1, 1524, 0, 0, ""}, {2, 1404, 9, KB, "", "Waarde aan het begin van de periode"},
                  {3, 1405, 9, KE, "", "Waarde aan het eind van de periode"}, {4, 1525, 0, 0, ""}}},
    // 19 (inferred: as 0330.00)
    {.Code = "0340.00", .Titel = "Waarde overige bezittingen i.v.m. werkzaamheden", .Rekensoort = 62,
     .CodeTekens = "JjNn ", .CodeKop = "J=BV",
     .Kolommen = {{1, 1522, 0, 0, ""}, {2, 1406, 9, KB, "", "Waarde aan het begin van de periode"},
                  {3, 1407, 9, KE, "", "Waarde aan het eind van de periode"}, {4, 1523, 0, 0, ""}}},
    // 20 (inferred: as 0330.00)
    {.Code = "0350.00", .Titel = "Schulden i.v.m. werkzaamheden", .Rekensoort = 62, .CodeTekens = "JjNn ",
     .CodeKop = "J=BV",
     .Kolommen = {{1, 1530, 0, 0, ""}, {2, 1408, 9, KB, "", "Schuld aan het begin van de periode"},
                  {3, 1409, 9, KE, "", "Schuld aan het eind van de periode"}, {4, 1531, 0, 0, ""}}},
    // 21
    {.Code = "0410.00", .Titel = "Ontvangen alimentatie e.d. (anders dan woongenot/hypotheekrente)",
     .Groep = "Inkomsten uit periodieke uitkeringen", .Kenmerken = "xM",
     .Kolommen = {{3, 1053, 9, 0, "Alimentatie", "Ontvangen alimentatie, anders dan woongenot of rente"}}},
    // 22
    {.Code = "0410.10", .Titel = "Alimentatie ontvangen in de vorm van woongenot", .Kenmerken = "xM",
     .Kolommen = {{3, 1069, 9, 0, "Woongenot", "Alimentatie ontvangen in de vorm van woongenot"}}},
    // 23
    {.Code = "0410.20", .Titel = "Alimentatie ontvangen in de vorm van hypotheekrente e.d.", .Kenmerken = "xM",
     .Kolommen = {{3, 1070, 9, 0, "Hyp.rente", "Alimentatie ontvangen in de vorm van hypotheekrente e.d."}}},
    // 24
    {.Code = "0410.30", .Titel = "Kosten bij alimentatie e.d. ontvangen van vroegere echtgenoot",
     .Kenmerken = "xM",
     .Kolommen = {{3, 1054, 9, 0, "Kosten", "Kosten bij ontvangen alimentatie"}}},
    // 25
    {.Code = "0420.00", .Titel = "Periodieke overheidsbijdragen voor eigen woning", .Kenmerken = "M",
     .Kolommen = {{2, 1055, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {3, 1052, 9, 0, "Bijdrage", "Ontvangen periodieke overheidsbijdrage voor de eigen woning"}}},
    // 26
    {.Code = "0430.00", .Titel = "Periodieke uitkeringen i.v.m. invaliditeit, ziekte of ongeval", .Kenmerken = "M",
     .Kolommen = {{1, 1019, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {2, 1018, 9, 0, "Uitkering", "Ontvangen periodieke uitkering"}}},
    // 27
    {.Code = "0440.00", .Titel = "Termijnen lijfrenten, andere periodieke uitkeringen", .Kenmerken = "M",
     .Kolommen = {{2, 1017, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {3, 1016, 9, 0, "Termijnen", "Ontvangen termijnen van lijfrenten en andere periodieke uitkeringen"}}},
    // 28
    {.Code = "0500.00", .Titel = "Overige inkomsten", .Paginasoort = 111, .Afdruksoort = 508},
    // 29
    {.Code = "0505.00", .Titel = "Afrekenverplichting saldolijfrente", .Niveau = 4, .Kenmerken = "xM",
     .Rekensoort = 20,
     .Kolommen = {{1, 1292, 9, 0, "Premies", "Aankoopprijs of betaalde premies"},
                  {2, 1293, 9, 0, "Onbel.term.", "Betaalde onbelaste termijnen"},
                  {3, 1294, 9, KL, "Afrekening", "Afrekenverplichting saldolijfrente"},
                  {4, 1291, 9, 0, "Waarde", "Waarde in het economisch verkeer"}}},
    // 30
    {.Code = "0510.00", .Titel = "Uitkering uit bredeherwaarderingskapitaalverzekering", .DoosSoort = 1,
     .Niveau = 4, .Kenmerken = "xM", .Rekensoort = 45,
     .Kolommen = {{1, 1107, 9, 0, "Vrijstelling", "Gebruikte vrijstelling"},
                  {2, 1110, 9, 0, "Premies", "Betaalde premies (inleg)"},
                  {3, 1111, 9, KL, "Belast", "Belast deel van de uitkering"},
                  {4, 1108, 9, 0, "Uitkering", "Uitkering uit de verzekering"}}},
    // 31
    {.Code = "0550.00", .Titel = "Terugontvangen bedrag onderhoudsverplichtingen", .Niveau = 4, .Kenmerken = "M",
     .Kolommen = {{2, 1102, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 32
    {.Code = "0551.00", .Titel = "Terugontvangen bedrag kwijtschelding durfkapitaal", .Niveau = 4,
     .Kenmerken = "M",
     .Kolommen = {{2, 1103, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 33
    {.Code = "0552.00", .Titel = "Terugontvangen bedrag uitgaven monumentenpanden", .Niveau = 4, .Kenmerken = "M",
     .Kolommen = {{2, 1104, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 34
    {.Code = "0553.00", .Titel = "Terugontvangen bedrag buitengewone uitgaven/zorgkosten", .Niveau = 4,
     .Kenmerken = "M",
     .Kolommen = {{2, 1106, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 35
    {.Code = "0554.00", .Titel = "Terugontvangen bedrag uitgaven studie/scholing", .Niveau = 4, .Kenmerken = "M",
     .Kolommen = {{2, 1105, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 36
    {.Code = "0555.00", .Titel = "Terugontvangen bedrag giften", .Niveau = 4, .Kenmerken = "M",
     .Kolommen = {{2, 1109, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 37
    {.Code = "0600.00", .Titel = "Premies voor inkomensvoorzieningen", .Ouder = "0100.00", .Paginasoort = 114,
     .Afdruksoort = 525, .Niveau = 2,
     .Kolommen = {{3, 1200, 0, 0, ""}}},
    // 38
    {.Code = "0601.00", .Titel = "Ruimte-berekening lijfrenten", .Ouder = "0600.00",
     .Groep = "Premies lijfrente e.d.", .Paginasoort = 109, .Afdruksoort = 524,
     .Kolommen = {{3, 1200, 0, 0, ""}}},
    // 39 (inferred: second text read by kind 51; the description is the insurer, headed as the check before
    // sending names the two: "Verzekeraar én Polisnummer")
    {.Code = "0610.20", .Titel = "Premies voor lijfrenten bij gebruik van jaar- of reserveringsruimte",
     .Kenmerken = "xCM", .Rekensoort = 51, .OmschrijvingKop = "Verzekeraar", .TekstBKop = "Polisnummer",
     .TekstBLengte = 20, .Kolommen = {{2, 1188, 0, 0, ""}, {3, 1183, 9, 0, "Premie", "Betaalde premie lijfrente"}}},
    // 40 (inferred: code column read by kind 14 and the remark)
    {.Code = "0610.40", .Titel = "Premies in verband met afneming oudedagsreserve en/of stakingswinst",
     .Kenmerken = "xCM", .Rekensoort = 14, .Melding = "j= betaald in 2021 (tot 1-7)", .CodeTekens = "JjNn ",
     .CodeKop = "j/n",
     .Kolommen = {{0, 1238, 9, 0, ""},
                  {1, 1184, 9, 0, "ODR staking", "Premie bij afneming oudedagsreserve, onderneming gestaakt"},
                  {2, 1186, 9, 0, "Stakingsw.", "Premie ten laste van de stakingswinst (zonder oudedagsreserve)"},
                  // The card's total, a result slot without a column: no caption, so that the report's table
                  // heads the three amounts it prints and no fourth beyond the page.
                  {3, 1237, 0, KL, ""},
                  {4, 1185, 9, 0, "ODR voortz.", "Premie bij afneming oudedagsreserve, onderneming voortgezet"}}},
    // 41
    {.Code = "0611.00", .Titel = "Premies voor lijfrenten voor een meerderjarig invalide (klein)kind",
     .Groep = "Premies Anw e.d.", .Kenmerken = "xCM",
     .Kolommen = {{3, 1169, 9, 0, "Premie", "Betaalde premie lijfrente voor een invalide (klein)kind"}}},
    // 42 (inferred: second text read by kind 51; the description is the insurer, headed as the check before
    // sending names the two: "Verzekeraar én Polisnummer")
    {.Code = "0620.00", .Titel = "Premies voor periodieke uitkeringen bij invaliditeit, ziekte of ongeval",
     .Kenmerken = "xCM", .Rekensoort = 51, .OmschrijvingKop = "Verzekeraar", .TekstBKop = "Polisnummer",
     .TekstBLengte = 20, .Kolommen = {{2, 1191, 0, 0, ""},
                  {3, 1176, 9, 0, "Premie", "Betaalde premie voor een arbeidsongeschiktheidsverzekering"}}},
    // 43
    {.Code = "0640.00", .Titel = "Terugontvangen premies lijfrenten, arbeidsongeschiktheid",
     .Groep = "Terugontvangen premies", .Kenmerken = "M",
     .Kolommen = {{2, 1179, 9, 0, "Ontvangen", "Terugontvangen bedrag"}}},
    // 44 (inferred: code column and captions from kind 44 and the remark)
    {.Code = "0642.00",
     .Titel = "Afkoopsommen lijfrenten (niet onder LH), andere neg.uitgaven inkomensvoorzieningen",
     .Kenmerken = "M", .Rekensoort = 44, .Melding = "J=20% revisierente", .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{2, 1178, 9, 0, "Afkoopsom", "Afkoopsom of andere negatieve uitgave"},
                  {3, 1129, 9, KL, "Grondslag", "Grondslag revisierente: de afkoopsom bij code J"},
                  {4, 1127, 0, 0, ""}}},
    // 45
    {.Code = "0800.00", .Titel = "Winst uit onderneming - overzicht", .Ouder = "0100.00", .Paginasoort = 122,
     .Afdruksoort = 503, .Niveau = 2},
    // 46
    {.Code = "0801.00", .Titel = "Indien u een expliciete uitspraak van de Belastingdienst verlangt",
     .Ouder = "0800.00", .DoosSoort = 2, .Rekensoort = 25,
     .Kolommen = {{3, 1269, 0, 0, ""}}},
    // 47
    {.Code = "0805.00", .Titel = "Kapitaalsvergelijking", .Paginasoort = 127, .Afdruksoort = 500, .Niveau = 2,
     .Kolommen = {{3, 1208, 0, 0, ""}}},
    // 48
    {.Code = "0813.00", .Titel = "Toelichting op de fiscale winstberekening", .DoosSoort = 2, .Rekensoort = 25,
     .Kolommen = {{3, 1268, 0, 0, ""}}},
    // 49
    {.Code = "0814.00", .Titel = "Overige priv\xE9-onttrekkingen in contanten",
     .Melding = "Totaal niet negatief Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{2, 1236, 9, 0, "Onttrekking", "Prive-onttrekking in contanten"}}},
    // 50
    {.Code = "0814.50", .Titel = "Andere priv\xE9-onttrekkingen (w.o. bijtelling fiets vd zaak)",
     .Melding = "Totaal niet negatief",
     .Kolommen = {{2, 1245, 9, 0, "Onttrekking", "Andere prive-onttrekking"}}},
    // 51 (inferred: code column and captions from kind 31)
    {.Code = "0816.00", .Titel = "Priv\xE9-onttrekkingen in natura/goederen (o.a. bij staking)", .Rekensoort = 31,
     .Melding = "Totaal overdr.prijs niet negatief   Staking", .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 1241, 9, 0, "Boekwaarde", "Boekwaarde van het onttrokken goed"},
                  {2, 1242, 9, 0, "Overdracht", "Overdrachtsprijs (waarde in het economisch verkeer)"},
                  {3, 1244, 9, KL, "Stakingswinst", "Stakingswinst: overdrachtsprijs min boekwaarde (bij code J)"}}},
    // 52
    {.Code = "0816.50", .Titel = "Onttrekking door overbrenging grond naar priv\xE9 (o.a. bij staking)",
     .Paginasoort = 120, .Afdruksoort = 531,
     .Kolommen = {{3, 1207, 0, 0, ""}}},
    // 53
    {.Code = "0817.00", .Titel = "Priv\xE9 stortingen",
     .Melding = "Totaal niet negatief Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{2, 1235, 9, 0, "Storting", "Prive-storting"}}},
    // 54
    {.Code = "0820.00", .Titel = "Priv\xE9-voordeel auto/bijtelling woning ondernemer", .Paginasoort = 118,
     .Afdruksoort = 515, .Niveau = 2,
     .Kolommen = {{3, 1202, 0, 0, ""}}},
    // 55 (inferred: registration in A, 2019 marker in B, period in C, class code from kind 55). The class
    // goes by the year of the car's first registration and tells 22 % from 25 %: its caption says so, and its
    // tool tip gives the rate of every class the card calculation knows.
    {.Code = "0820.10", .Titel = "Specificatie forfaitair priv\xE9-gebruik auto ondernemer", .DoosSoort = 3,
     .Rekensoort = 55, .VeldASoort = 4, .VeldAKop = "Kenteken", .VeldALengte = 8,
     .TekstBKop = "Periode in 2019 (J/N)", .TekstBLengte = 1, .VeldCSoort = 2, .CodeTekens = "234567 ",
     .CodeKop = "Klasse toelating",
     .CodeUitleg = "Klasse van het jaar van eerste toelating: 7 = 2020, 6 = 2019, 4 = 2017/2018 (22%); 3 = 2016, "
                   "leeg = v\xF3\xF3r 2016 (25%); 5 = ouder dan 15 jaar (35%); 2 alleen bij periode in 2019 (25%)",
     .Kolommen = {{1, 1033, 9, KP, "Cataloguswaarde", "Cataloguswaarde van de auto"},
                  {2, 1028, 6, KP|KG, "Priv\xE9-km", "Prive gereden kilometers"},
                  {3, 0, 9, KP, "Eigen bijdrage", "Eigen bijdrage voor prive-gebruik"},
                  {4, 0, 1, KP|KG, "Emissiegroep", "Emissiegroep 1 tot en met 5"}, {6, 1027, 0, 0, ""},
                  {7, 1029, 0, 0, ""}, {8, 0, 1, KP|KG, "Waterstof (1)", "1 = waterstofauto"},
                  {9, 1026, 9, KL|KV, "Bijtelling", "Bijtelling prive-gebruik auto"}, {11, 1030, 0, 0, ""}}},
    // 56
    {.Code = "0820.20", .Titel = "Specificatie bijzondere situaties priv\xE9-gebruik auto ondernemer",
     .Melding = "Omschrijving verplicht",
     .Kolommen = {{3, 1021, 9, 0, "Bijtelling", "Bijtelling prive-gebruik auto, bijzondere situatie"}}},
    // 57 (inferred: period in A, X marker in B, code column from kind 15 and the remark)
    {.Code = "0820.40", .Titel = "Bijtelling wegens wonen in bedrijfspand", .DoosSoort = 3, .AdresRegel = 1,
     .PostcodeRegel = 2, .Rekensoort = 15, .Melding = "X=geen WOZ Omschrijving verplicht J=periode in 2019",
     .VeldASoort = 2, .TekstBKop = "X=geen WOZ", .TekstBLengte = 1, .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 0, 8, KP, "WOZ-waarde", "WOZ-waarde van de woning"},
                  {2, 0, 3, KP|KG, "Gb%", "Gebruikspercentage"},
                  {3, 1192, 6, KL, "Bijtelling", "Bijtelling wegens wonen in het bedrijfspand"},
                  {4, 0, 8, KP, "WOZ vr vorig jaar", "WOZ-waarde vorig jaar"},
                  {5, 0, 8, KP, "WOZ vr volgend jaar", "WOZ-waarde volgend jaar"}}},
    // 58
    {.Code = "0845.00", .Titel = "Maximale verliesverrekening medegerechtigde", .Paginasoort = 128,
     .Afdruksoort = 532, .Niveau = 2,
     .Kolommen = {{3, 1243, 0, 0, ""}}},
    // 59
    {.Code = "0850.00", .Titel = "Winst uit onderneming als medegerechtigde (comm.vennoot e.d.)",
     .Melding = "Alleen totaalbedrag in verzending Dit is niet de deelnemer in VOF e.d.! Zie help",
     .Kolommen = {{3, 1037, 9, 0, "Winst", "Winst als medegerechtigde"}}},
    // 60
    {.Code = "0900.00", .Titel = "Correcties op de winst uit onderneming", .Paginasoort = 133, .Afdruksoort = 500,
     .Niveau = 2, .Rapporten = R23},
    // 61
    {.Code = "0920.00", .Titel = "Bosbouwvrijstelling/Landbouwvrijstelling", .Groep = "Objectieve vrijstellingen",
     .Melding = "Alleen totaalbedrag in verzending",
     .Kolommen = {{2, 1416, 9, 0, "Vrijstelling", "Bosbouw- of landbouwvrijstelling"}}},
    // 62
    {.Code = "0922.00", .Titel = "Kwijtscheldingswinst", .Melding = "Alleen totaalbedrag in verzending",
     .Kolommen = {{2, 1418, 9, 0, "Winst", "Kwijtscheldingswinst"}}},
    // 63
    {.Code = "0924.00", .Titel = "Overige vrijgestelde winstbestanddelen",
     .Melding = "Alleen totaalbedrag in verzending",
     .Kolommen = {{2, 1420, 9, 0, "Vrijgesteld", "Overige vrijgestelde winstbestanddelen"}}},
    // 64 (inferred: code column and captions from kind 28 and the remark)
    {.Code = "0930.00", .Titel = "Niet-aftrekbare deel van kosten",
     .Groep = "Niet-aftrekbare kosten en lasten, zeescheepvaart", .DoosSoort = 1, .Rekensoort = 28,
     .Melding = "J=beperkt aftrekbaar", .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 0, 9, 0, "Kosten", "Kosten"},
                  {3, 1421, 9, KL, "Niet aftrekb.", "Niet-aftrekbaar deel van de kosten"}, {4, 1410, 0, 0, ""}}},
    // 65
    {.Code = "0931.00", .Titel = "Van aftrek uitgesloten boeten",
     .Kolommen = {{3, 1056, 9, 0, "Boete", "Van aftrek uitgesloten boete"}}},
    // 66
    {.Code = "0935.00", .Titel = "Niet-aftrekbare arbeidsbeloning voor fiscale partner",
     .Melding = "Indien < E 5000 en >0",
     .Kolommen = {{3, 1051, 9, 0, "Beloning", "Niet-aftrekbare arbeidsbeloning voor de fiscale partner"}}},
    // 67 (inferred: period in A and code column from kind 27 and the remark; the flag's country in B, which
    // kind 27 upper-cases, the report prints beside the ship and the message sends as its flag country)
    {.Code = "0941.00", .Titel = "Forfaitaire winstbepaling zeescheepvaart volgens tonnageregeling",
     .DoosSoort = 1, .Rekensoort = 27,
     .Melding = "Aandeel in 1000-sten    X=nieuw of 5jr buiten EU   Zie ook 0900.00 ", .VeldASoort = 2,
     .TekstBKop = "Land", .TekstBUitleg = VlagUitleg, .TekstBLengte = 3, .CodeTekens = "Xx ", .CodeKop = "X",
     .Kolommen = {{1, 0, 4, KP|KG, "Deel", "Aandeel in 1000-sten"},
                  {2, 0, 9, KP|KG, "Nettotonnage", "Nettotonnage van het schip"},
                  {3, 1423, 9, KL, "Winst", "Forfaitaire winst volgens de tonnageregeling"},
                  {4, 1483, 9, KL|KG, "Dagen", "Aantal dagen in de periode"}, {5, 1484, 0, 0, ""}}},
    // 68
    {.Code = "0950.00", .Titel = "Investeringsregelingen", .Groep = "Investeringsregelingen", .Paginasoort = 108,
     .Afdruksoort = 522,
     .Kolommen = {{3, 1199, 0, 0, ""}}},
    // 69
    {.Code = "0960.00", .Titel = "Wijzigingen toelaatbare reserves", .Ouder = "0950.00",
     .Groep = "Wijzigingen toelaatbare reserves", .Paginasoort = 124, .Afdruksoort = 523,
     .Kolommen = {{3, 1203, 0, 0, ""}}},
    // 70
    {.Code = "0965.00", .Titel = "Toename oudedagsreserve", .Ouder = "0960.00", .Paginasoort = 106,
     .Afdruksoort = 526, .Niveau = 2,
     .Kolommen = {{3, 1197, 0, 0, ""}}},
    // 71
    {.Code = "0966.00", .Titel = "Afnames en stand oudedagsreserve", .Paginasoort = 107, .Afdruksoort = 500,
     .Kolommen = {{3, 1198, 0, 0, ""}}},
    // 72
    {.Code = "0970.00", .Titel = "Ondernemersaftrek, MKB-winstvrijstelling", .Ouder = "0800.00",
     .Groep = "Ondernemersaftrek, voorheffingen", .Paginasoort = 105, .Afdruksoort = 533, .Niveau = 2,
     .Kolommen = {{3, 1196, 0, 0, ""}}},
    // 73
    {.Code = "0972.00", .Titel = "Stakingswinst", .Paginasoort = 144, .Afdruksoort = 500},
    // 74
    {.Code = "0973.00", .Titel = "Overige stakingwinst",
     .Kolommen = {{3, 1427, 9, 0, "Winst", "Overige stakingswinst"}}},
    // 75
    {.Code = "0978.00", .Titel = "Bijzonderheden winst", .Paginasoort = 134, .Afdruksoort = 500, .Niveau = 2,
     .Rapporten = R23,
     .Kolommen = {{3, 1204, 0, 0, ""}}},
    // 76
    {.Code = "0980.00", .Titel = "Te verrekenen voorheffingen op de winst ",
     .Kolommen = {{1, 1024, 9, 0, "Arbeidskrt.", "Arbeidskorting toegepast in de loonheffing"},
                  {2, 1032, 9, 0, "Loonhef.", "Ingehouden loonheffing voor in de winst begrepen loon"},
                  {3, 1031, 9, 0, "Div.bel.", "Ingehouden dividendbelasting"}}},
    // 77 (inferred: rate as free text in A from kind 36; the country in B, as the page's remark and the check
    // before sending ask it)
    {.Code = "0992.00", .Titel = "Vrijstelling buitenlandse winst", .Groep = "Buitenlandse winst", .DoosSoort = 1,
     .Rekensoort = 36, .VeldASoort = 4, .VeldAKop = "Koers", .VeldALengte = 9, .TekstBKop = "Land",
     .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{1, 0, 9, 0, "Vr. valuta", "Winst in vreemde valuta"},
                  {2, 1271, 9, KL, "Omgerekend", "Winst omgerekend in euro's tegen de koers"},
                  {3, 1272, 9, 0, "Overneming", "Over te nemen (voorgewentelde) winst of verlies"}}},
    // 78 (the first text column is the country, as the page's remark and the check before sending ask it)
    {.Code = "0996.00", .Titel = "Buitenlandse winst: verrekeningsmethode (koninkrijk of besluit) ",
     .DoosSoort = 1, .Rekensoort = 2, .OmschrijvingKop = "Land", .OmschrijvingLengte = 3,
     .Kolommen = {{1, 0, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {2, 1275, 9, 0, "Buitenl.bel.", "Buitenlandse belasting over dit boekjaar"},
                  {3, 1273, 9, 0, "Overloop", "Voortwenteling naar een volgend jaar"},
                  {4, 0, 9, 0, "Dividend", "Bruto dividend"}, {5, 0, 9, 0, "Rente", "Bruto rente"},
                  {6, 0, 9, 0, "Royalty's", "Bruto royalty's"}, {7, 0, 9, 0, "Overig", "Overige bruto bedragen"},
                  {8, 1023, 0, 0, ""}}},
    // 79
    {.Code = "1000.00", .Titel = "Gemeenschappelijke posten - overzicht", .Ouder = "AltF1", .Paginasoort = 115,
     .Afdruksoort = 511, .Niveau = 2},
    // 80
    {.Code = "1100.00", .Titel = "Eigen woning - overzicht", .Ouder = "1000.00", .Paginasoort = 110,
     .Afdruksoort = 513, .Niveau = 2, .Rapporten = R234},
    // 81
    {.Code = "1110.00", .Titel = "Eigenwoningforfait", .Ouder = "1100.00", .Groep = "Inkomsten uit eigen woning",
     .DoosSoort = 3, .Afdruksoort = 500, .Kenmerken = "CM", .AdresRegel = 1, .PostcodeRegel = 2, .Rekensoort = 5,
     .InfoOnderwerp = "Huurwaarde_eigen_woning", .HelpOnderwerp = "Eigen_woning", .AlmanakVerwijzing = "11.10",
     .Verwijzingsnummer = 28, .Zoekwoorden = "Eigenwoningforfait~Forfait~Eigendom~WOZ-waarde",
     .OmschrijvingLengte = 32, .VeldASoort = 2, .TekstBKop = "WOZ-objectnr.", .TekstBLengte = 12, .VeldCSoort = 4,
     .VeldCKop = "Tijdelijk/Leeg", .VeldCLengte = 3,
     .Kolommen = {{1, 0, 8, KP, "WOZ-waarde ", "WOZ-waarde van de woning"},
                  {2, 0, 3, KP|KG, "Gb%", "Eigendomspercentage"},
                  {3, 1039, 6, KL, "Forfait", "Eigenwoningforfait over de periode"},
                  {4, 0, 8, KP, "WOZ vr vorig jaar", "WOZ-waarde vorig jaar"},
                  {5, 0, 8, KP, "WOZ vr volgend jaar", "WOZ-waarde volgend jaar"}, {6, 1038, 0, 0, ""}}},
    // 82
    {.Code = "1120.00", .Titel = "Uitkering kapitaalverzekering eigen woning e.d.", .DoosSoort = 1,
     .Afdruksoort = 500, .Kenmerken = "CM", .Rekensoort = 22,
     .Kolommen = {{1, 1485, 9, 0, "Vrijstelling", "Gebruikte vrijstelling"},
                  {2, 1478, 9, 0, "Premies", "Betaalde premies (inleg)"},
                  {3, 1486, 9, KL, "Belast", "Belast deel van de uitkering"},
                  {4, 1400, 9, 0, "Uitkering", "Uitkering uit de kapitaalverzekering eigen woning"}}},
    // 83 (inferred: captions from kind 7)
    {.Code = "1130.00", .Titel = "Inkomsten uit tijdelijke verhuur eigen woning", .Afdruksoort = 500,
     .Kenmerken = "CM", .Rekensoort = 7,
     .Kolommen = {{2, 1040, 9, 0, "Huur", "Ontvangen huur"},
                  {3, 1041, 9, KL, "70%", "Belast: 70% van de ontvangen huur"}}},
    // 84 (inferred: second text read by kind 58; columns 1 and 4 follow the period)
    {.Code = "1150.00",
     .Titel = "Rente en kosten eigenwoningschuld bij (Nederlandse) bank of financi\xEBle instelling",
     .DoosSoort = 1, .Afdruksoort = 500, .Kenmerken = "CM", .Rekensoort = 58, .TekstBKop = "Leningnummer",
     .TekstBLengte = 20,
     .Kolommen = {{1, 1050, 9, KE, "", "Eigenwoningschuld aan het eind van de periode"},
                  {2, 1044, 9, 0, "Kosten", "Aftrekbare financieringskosten"},
                  {3, 1043, 9, 0, "Rente", "Aftrekbare (hypotheek)rente"},
                  {4, 1049, 9, KB, "", "Eigenwoningschuld aan het begin van de periode"}, {5, 1171, 0, 0, ""}}},
    // 85
    {.Code = "1160.00", .Titel = "Periodieke betalingen voor erfpacht, opstal en beklemming", .Afdruksoort = 500,
     .Kenmerken = "CM",
     .Kolommen = {{2, 1047, 9, 0, "Erfpacht", "Betaalde erfpacht, opstal of beklemming"}}},
    // 86 (inferred: as 1150.00)
    {.Code = "1162.00", .Titel = "Rente en kosten restschuld van de vroegere eigen woning", .DoosSoort = 1,
     .Afdruksoort = 500, .Kenmerken = "CM", .Rekensoort = 58, .TekstBKop = "Leningnummer", .TekstBLengte = 20,
     .Kolommen = {{1, 1063, 9, KE, "", "Restschuld aan het eind van de periode"},
                  {3, 1061, 9, 0, "Rente/kosten", "Aftrekbare rente en kosten van de restschuld"},
                  {4, 1062, 9, KB, "", "Restschuld aan het begin van de periode"}, {5, 1172, 0, 0, ""}}},
    // 87
    {.Code = "1165.00", .Titel = "Vooruitbetaalde of nabetaalde rente", .DoosSoort = 1, .Afdruksoort = 500,
     .Kenmerken = "CM", .InAangifte = 0,
     .Kolommen = {{3, 1048, 9, 0, "Rente", "Vooruitbetaalde of nabetaalde rente"}}},
    // 88
    {.Code = "1180.00", .Titel = "Aftrekbare rente eigenwoningschuld bij anderen dan administratieplichtigen",
     .Paginasoort = 146, .Afdruksoort = 500, .Rapporten = R234,
     .Kolommen = {{3, 1174, 0, 0, ""}}},
    // 89
    {.Code = "1200.00", .Titel = "Bijleenregeling, onderhoud en verbouwen", .Paginasoort = 131, .Afdruksoort = 530,
     .Rapporten = R234,
     .Kolommen = {{3, 1160, 0, 0, ""}}},
    // 90
    {.Code = "1210.00", .Titel = "In 2017-2020 verkochte woning", .Ouder = "1200.00",
     .Groep = "Bijleenregeling en onderhoud", .Afdruksoort = 500, .Niveau = 4,
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{1, 1490, 9, 0, "Verkoopprijs", "Verkoopprijs van de verkochte woning"},
                  {2, 1491, 9, 0, "Kosten", "Verkoopkosten van de verkochte woning"},
                  {3, 1492, 9, 0, "Schuld", "Eigenwoningschuld van de verkochte woning"}}},
    // 91
    {.Code = "1220.00", .Titel = "In 2020 gekochte woning", .Afdruksoort = 500, .Niveau = 4,
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{1, 1493, 9, 0, "Aankoopprijs", "Aankoopprijs van de gekochte woning"},
                  {2, 1494, 9, 0, "Kosten", "Aankoopkosten van de gekochte woning"},
                  {3, 1495, 9, 0, "Schuld", "Eigenwoningschuld van de gekochte woning"}}},
    // 92
    {.Code = "1230.00", .Titel = "Onderhoud of verbouwing van de eigen woning", .Afdruksoort = 500, .Niveau = 4,
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{1, 1496, 9, 0, "Kosten", "Kosten van onderhoud of verbouwing"},
                  {2, 1497, 9, 0, "Schuld", "Schuld in verband met onderhoud of verbouwing"},
                  {3, 1498, 9, 0, "Aflossing", "Aflossing op de eigenwoningschuld"}}},
    // 93
    {.Code = "1400.00", .Titel = "Alimentatie en andere onderhoudsverplichtingen", .Paginasoort = 125,
     .Afdruksoort = 517, .Niveau = 2, .Rapporten = R234,
     .Kolommen = {{3, 1270, 0, 0, ""}}},
    // 94
    {.Code = "1410.00", .Titel = "Periodieke alimentatiebetalingen aan vroegere echtgenoot", .Ouder = "1400.00",
     .Groep = "Betaalde periodieke uitkeringen / onderhoudsverplichtingen", .Afdruksoort = 517, .Kenmerken = "M",
     .Kolommen = {{2, 1253, 9, 0, "Alimentatie", "Betaalde alimentatie aan de vroegere echtgenoot"}}},
    // 95
    {.Code = "1410.05", .Titel = "Ouderhoudsverplichting woongenot", .Afdruksoort = 500, .Kenmerken = "M",
     .Kolommen = {{2, 1257, 9, 0, "Woongenot", "Alimentatie betaald in de vorm van woongenot"}}},
    // 96
    {.Code = "1410.08", .Titel = "Ouderhoudsverplichting hypotheekrente", .Afdruksoort = 500, .Kenmerken = "M",
     .Kolommen = {{2, 1258, 9, 0, "Hyp.rente", "Alimentatie betaald in de vorm van hypotheekrente"}}},
    // 97
    {.Code = "1410.10", .Titel = "Afkoopsom alimentatie", .Afdruksoort = 500, .Kenmerken = "M",
     .Kolommen = {{2, 1254, 9, 0, "Afkoopsom", "Afkoopsom alimentatie"}}},
    // 98
    {.Code = "1411.00", .Titel = "Overige onderhoudsverplichtingen", .Afdruksoort = 500, .Kenmerken = "M",
     .Kolommen = {{2, 1255, 9, 0, "Betaald", "Betaalde overige onderhoudsverplichting"}}},
    // 99
    {.Code = "1412.00", .Titel = "Doorberekende bijstand", .Afdruksoort = 500, .Kenmerken = "M",
     .Kolommen = {{2, 1161, 9, 0, "Bijstand", "Doorberekende bijstand"}}},
    // 100
    {.Code = "1415.00", .Titel = "Verrekening pensioenrechten", .Afdruksoort = 500, .Kenmerken = "M",
     .Kolommen = {{2, 1256, 9, 0, "Betaald", "Betaald bij verrekening van pensioenrechten"}}},
    // 101
    {.Code = "1430.00", .Titel = "Specifieke zorgkosten", .Groep = "Specifieke zorgkosten", .Paginasoort = 103,
     .Afdruksoort = 516, .Niveau = 2},
    // 102
    {.Code = "1430.10", .Titel = "Voorgeschreven medicijnen", .Ouder = "1430.00", .Afdruksoort = 500,
     .Kenmerken = "M", .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1071, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 103
    {.Code = "1430.15", .Titel = "Hulpmiddelen", .Afdruksoort = 500, .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1075, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 104
    {.Code = "1430.25", .Titel = "Uitgaven voor vervoer van een zieke of invalide", .Afdruksoort = 500,
     .Kenmerken = "M", .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1078, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 105
    {.Code = "1430.30", .Titel = "Dieet op doktersvoorschrift", .Afdruksoort = 500, .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1073, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 106
    {.Code = "1430.35", .Titel = "Uitgaven voor extra gezinshulp", .Afdruksoort = 500, .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1331, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 107
    {.Code = "1430.40", .Titel = "Extra uitgaven voor kleding en beddengoed", .Afdruksoort = 500, .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1079, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 108
    {.Code = "1430.50", .Titel = "Genees- en heelkundige hulp", .Afdruksoort = 500, .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1080, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 109
    {.Code = "1430.55", .Titel = "Reiskosten ziekenbezoek", .Afdruksoort = 500, .Kenmerken = "M",
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{3, 1072, 9, 0, "Uitgaven", "Uitgaven die niet vergoed zijn"}}},
    // 110 (inferred: birth date in A and captions from kind 17)
    {.Code = "1433.00", .Titel = "Tijdelijk verblijf thuis ernstig gehandicapten van 21 jaar en ouder",
     .DoosSoort = 1, .Kenmerken = "M", .Rekensoort = 17, .VeldASoort = 1, .VeldAKop = "Geboortedatum",
     .Kolommen = {{1, 0, 3, KP|KG, "Dagen", "Aantal dagen verblijf thuis"},
                  {2, 0, 6, KP|KG, "Km", "Aantal gereden kilometers"},
                  {3, 1326, 9, KL, "Aftrek", "Aftrek voor dagen en kilometers"},
                  {4, 1327, 9, 0, "Vergoeding", "Ontvangen vergoeding"}}},
    // 111
    {.Code = "1440.00", .Titel = "Studiekosten en overige scholingsuitgaven", .Paginasoort = 142, .Niveau = 2,
     .Rapporten = R23},
    // 112
    {.Code = "1440.30", .Titel = "Studiekosten voor studie zonder studiefinanciering", .Ouder = "1440.00",
     .Groep = "Studiekosten", .DoosSoort = 1, .Afdruksoort = 500,
     .Kolommen = {{1, 1165, 9, 0, "Vergoeding", "Ontvangen vergoeding voor de scholingsuitgaven"},
                  {2, 1166, 9, 0, "Kosten", "Werkelijke kosten"}}},
    // 113
    {.Code = "1440.40", .Titel = "Prestatiebeurs die definitief niet wordt omgezet in een gift ",
     .Paginasoort = 143, .Afdruksoort = 500, .Rapporten = R23,
     .Kolommen = {{3, 1175, 0, 0, ""}}},
    // 114
    {.Code = "1448.00", .Titel = "Giften", .Paginasoort = 136, .Afdruksoort = 500, .Niveau = 2, .Rapporten = R23},
    // 115 (inferred: number in A (eleven test) and digits in B from kind 54; code column from the remark)
    {.Code = "1470.00", .Titel = "Periodieke giften aan culturele instellingen", .Ouder = "1448.00",
     .Groep = "Giften", .DoosSoort = 1, .Kenmerken = "M", .Rekensoort = 54,
     .Melding = "Omschrijving verplicht  Markeer buitenlandse instelling met J", .VeldASoort = 4,
     .VeldAKop = "RSIN", .VeldALengte = 9, .TekstBKop = "Transactienummer", .TekstBLengte = 15,
     .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{3, 1136, 9, 0, "Gift", "Periodieke gift aan een culturele instelling"}, {4, 1125, 0, 0, ""},
                  {5, 1126, 0, 0, ""}}},
    // 116 (inferred: as 1470.00)
    {.Code = "1470.50", .Titel = "Overige periodieke giften", .DoosSoort = 1, .Kenmerken = "M", .Rekensoort = 54,
     .Melding = "Omschrijving verplicht  Markeer buitenlandse instelling met J", .VeldASoort = 4,
     .VeldAKop = "RSIN", .VeldALengte = 9, .TekstBKop = "Transactienummer", .TekstBLengte = 15,
     .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{3, 1139, 9, 0, "Gift", "Periodieke gift"}, {4, 1239, 0, 0, ""}, {5, 1240, 0, 0, ""}}},
    // 117 (inferred: code column j/s from kind 26 and the remark)
    {.Code = "1471.00", .Titel = "Gewone giften", .DoosSoort = 1, .Afdruksoort = 500, .Kenmerken = "M",
     .Rekensoort = 26, .Melding = "Omschrijving verplicht  Markeer culturele ANBI met J, SBBI met s",
     .CodeTekens = "JjSsNn ", .CodeKop = "j/s",
     .Kolommen = {{2, 1146, 9, 0, "Gift", "Gewone gift"},
                  {3, 1137, 9, KL, "Cult. ANBI", "Gift aan een culturele ANBI (code J)"}, {4, 1138, 0, 0, ""},
                  {5, 1140, 0, 0, ""}}},
    // 118
    {.Code = "2000.00", .Titel = "Box 2: Inkomen uit aanmerkelijk belang", .Ouder = "AltF1", .Paginasoort = 119,
     .Niveau = 2},
    // 119
    {.Code = "2010.00", .Titel = "Aandelen aanmerkelijk belang", .Ouder = "2000.00",
     .Groep = "Inkomsten uit aanmerkelijk belang", .Paginasoort = 147,
     .Kolommen = {{3, 1264, 0, 0, ""}}},
    // 120
    {.Code = "2020.00", .Titel = "Reguliere voordelen uit aanmerkelijk belang", .Kenmerken = "M",
     .Kolommen = {{1, 1369, 9, 0, "Div.bel.", "Ingehouden dividendbelasting"},
                  {2, 1368, 9, 0, "Kosten", "Aftrekbare kosten"},
                  {3, 1366, 9, 0, "Voordeel", "Regulier voordeel (dividend e.d.)"}}},
    // 121 (inferred: captions from kind 11)
    {.Code = "2030.00", .Titel = "Vervreemdingsvoordelen uit aanmerkelijk belang", .DoosSoort = 1,
     .Kenmerken = "M", .Rekensoort = 11,
     .Kolommen = {{1, 1361, 9, 0, "Verkr.prijs", "Verkrijgingsprijs"},
                  {2, 1362, 9, 0, "Overdracht", "Overdrachtsprijs"},
                  {3, 1360, 9, KL, "Voordeel", "Vervreemdingsvoordeel: overdrachtsprijs min verkrijgingsprijs"},
                  {4, 1391, 9, 0, "Div.bel.", "Ingehouden dividendbelasting"}}},
    // 122
    {.Code = "2040.00", .Titel = "In box 2 te verrekenen verliezen", .Paginasoort = 104, .InAangifte = 0,
     .Kolommen = {{3, 1266, 0, 0, ""}}},
    // 123
    {.Code = "3000.00", .Titel = "Box 3: Bezittingen en schulden", .Ouder = "AltF1", .Paginasoort = 112,
     .Afdruksoort = 505, .Niveau = 2},
    // 124
    {.Code = "3010.00", .Titel = "Bank- en spaartegoeden, premiedepots in Nederland", .Ouder = "3000.00",
     .DoosSoort = 1, .Afdruksoort = 512, .Melding = "Geen negatief totaal",
     .Kolommen = {{1, 1428, 9, 0, "Rente", "Ontvangen rente"}, {2, 1429, 9, 0, "01/01", "Waarde op 1 januari"},
                  {3, 1430, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 125 (inferred: country in B from kind 49)
    {.Code = "3010.10", .Titel = "Bank- en spaartegoeden, premiedepots in het buitenland", .DoosSoort = 1,
     .Afdruksoort = 512, .Rekensoort = 49, .Melding = "Omschrijving verplicht   Geen negatief totaal",
     .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{1, 1501, 9, 0, "Rente", "Ontvangen rente"}, {2, 1502, 9, 0, "01/01", "Waarde op 1 januari"},
                  {3, 1503, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 126 (inferred: country in B from kind 53)
    {.Code = "3022.00", .Titel = "Groene beleggingen ", .Groep = "Effecten", .DoosSoort = 1, .Afdruksoort = 512,
     .Rekensoort = 53, .TekstBKop = "Land", .TekstBUitleg = LandUitlegNL, .TekstBLengte = 3,
     .Kolommen = {{1, 1436, 9, 0, "Div/rente", "Ontvangen dividend of rente"},
                  {2, 1437, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1438, 9, 0, "31/12", "Waarde op 31 december"},
                  {4, 1435, 9, 0, "Div.bel.", "Ingehouden dividendbelasting"}, {5, 1439, 0, 0, ""}}},
    // 127 (inferred: country in B from kind 53)
    {.Code = "3024.00", .Titel = "Andere aandelen, obligaties e.d.", .DoosSoort = 1, .Afdruksoort = 512,
     .Rekensoort = 53, .TekstBKop = "Land", .TekstBUitleg = LandUitlegNL, .TekstBLengte = 3,
     .Kolommen = {{1, 1444, 9, 0, "Div/rente", "Ontvangen dividend of rente"},
                  {2, 1445, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1446, 9, 0, "31/12", "Waarde op 31 december"},
                  {4, 1443, 9, 0, "Div.bel.", "Ingehouden dividendbelasting"}, {5, 1440, 0, 0, ""}}},
    // 128
    {.Code = "3030.00", .Titel = "Contant geld", .Groep = "Contant geld, vorderingen", .Afdruksoort = 512,
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{2, 1447, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1448, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 129
    {.Code = "3031.00", .Titel = "Vorderingen", .Afdruksoort = 534,
     .Kolommen = {{1, 1449, 9, 0, "Rente", "Ontvangen rente"}, {2, 1450, 9, 0, "01/01", "Waarde op 1 januari"},
                  {3, 1451, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 130
    {.Code = "3040.00", .Titel = "Onroerende zaken in Nederland", .Groep = "Waarde onroerende zaken",
     .DoosSoort = 3, .Afdruksoort = 512, .AdresRegel = 1, .PostcodeRegel = 1, .Rekensoort = 30,
     .Melding = "Geen negatief totaal", .HelpOnderwerp = "Bezittingen", .AlmanakVerwijzing = "15.8",
     .VeldASoort = 1, .VeldAKop = "Datum verkoop", .TekstBKop = "WOZ-objectnr.", .TekstBLengte = 12,
     .Kolommen = {{3, 1509, 0, 0, ""}, {5, 1452, 9, 0, "Opbrengst", "Opbrengst (huur e.d.)"},
                  {6, 0, 9, KP, "Waarde 1/1", "Waarde op 1 januari"},
                  {7, 0, 9, KP, "Evt. deel ander", "Deel van een ander op 1 januari"},
                  {8, 1453, 9, KL, "Wrd 1/1 box 3", "Waarde op 1 januari voor box 3"},
                  {9, 1505, 9, KL|KV, "Evt. correctie", "Correctie bij verkoop in de loop van het jaar"},
                  {11, 0, 9, KP|KV, "Waarde 31/12", "Waarde op 31 december"},
                  {12, 0, 9, KP|KV, "Evt. deel ander", "Deel van een ander op 31 december"},
                  {13, 1454, 9, KL|KV, "Wrd 31/12 box 3", "Waarde op 31 december voor box 3"}, {17, 1008, 0, 0, ""},
                  {18, 1009, 0, 0, ""}}},
    // 131 (inferred: captions as 3040.00 (kind 33); the country in B, which the box-3 table prints as the
    // property's "Landcode", the message sends as its country and the check before sending validates)
    {.Code = "3050.00", .Titel = "Onroerende zaken in het buitenland", .DoosSoort = 3, .Afdruksoort = 512,
     .AdresRegel = 1, .PostcodeRegel = 1, .Rekensoort = 33, .TekstBKop = "Land", .TekstBUitleg = LandUitleg,
     .TekstBLengte = 3,
     .Kolommen = {{3, 1510, 0, 0, ""}, {5, 1455, 9, 0, "Opbrengst", "Opbrengst (huur e.d.)"},
                  {6, 0, 9, KP, "Waarde 1/1", "Waarde op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1456, 9, KL, "Wrd 1/1 box 3", "Waarde op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Waarde 31/12", "Waarde op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1457, 9, KL|KV, "Wrd 31/12 box 3", "Waarde op 31 december voor box 3"}}},
    // 132 (inferred: description of 20, code column and captions from kind 29 and the remark)
    {.Code = "3050.10", .Titel = "Berekening waarde woningen met huurbescherming", .DoosSoort = 1, .InAangifte = 0,
     .Rekensoort = 29, .Melding = "Ongebruikelijke huur = JA", .OmschrijvingLengte = 20, .CodeTekens = "JjNn ",
     .CodeKop = "Ongebr. huur",
     .Kolommen = {{1, 0, 9, KP, "Huur", "Jaarhuur"},
                  {2, 0, 9, KL, "Huurwaarde", "Huurwaarde berekend volgens de leegwaarderatio"},
                  {3, 1504, 9, KL, "Waarde box 3", "Waarde voor box 3"},
                  {4, 0, 3, KP|KG, "Eig.%", "Eigendomspercentage"},
                  {5, 0, 9, KP, "WOZ-waarde", "WOZ-waarde van de woning"},
                  {7, 0, 9, KP, "Deel ander", "Eventueel deel van een ander in de waarde"}}},
    // 133
    {.Code = "3060.00", .Titel = "Niet-vrijgesteld deel kapitaalverzekeringen",
     .Groep = "Kapitaalsverzekeringen, rechten op periodieke uitkeringen, overige bezittingen", .Afdruksoort = 512,
     .Kolommen = {{2, 1458, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1459, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 134
    {.Code = "3060.50", .Titel = "Vrijgesteld deel kapitaalverzekeringen e.d.", .InAangifte = 0,
     .Melding = " Waarde i.v.m. vermogensverg.", .AfdrukKolommen = "23",
     .Kolommen = {{2, 1151, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1150, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 135
    {.Code = "3070.00", .Titel = "Rechten op periodieke uitkeringen", .Afdruksoort = 512,
     .Melding = "Alt+F5 = vruchtgebruik Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{2, 1460, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1461, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 136 (inferred: captions as 3040.00 (kind 43))
    {.Code = "3080.00", .Titel = "Overige bezittingen (o.a. bitcoins)", .DoosSoort = 3, .Afdruksoort = 512,
     .Rekensoort = 43, .Melding = "Alt+F5 = vruchtgebruik",
     .Kolommen = {{3, 1511, 0, 0, ""}, {5, 1462, 9, 0, "Opbrengst", "Opbrengst (huur e.d.)"},
                  {6, 0, 9, KP, "Waarde 1/1", "Waarde op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1463, 9, KL, "Wrd 1/1 box 3", "Waarde op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Waarde 31/12", "Waarde op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1464, 9, KL|KV, "Wrd 31/12 box 3", "Waarde op 31 december voor box 3"}}},
    // 137 (inferred: captions as 3040.00 (kind 43))
    {.Code = "3080.50", .Titel = "Winstrechten (alleen buitenlandse belastingplichtige)", .DoosSoort = 3,
     .Afdruksoort = 512, .Rekensoort = 43,
     .Kolommen = {{3, 1518, 0, 0, ""}, {6, 0, 9, KP, "Waarde 1/1", "Waarde op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1516, 9, KL, "Wrd 1/1 box 3", "Waarde op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Waarde 31/12", "Waarde op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1517, 9, KL|KV, "Wrd 31/12 box 3", "Waarde op 31 december voor box 3"}}},
    // 138
    {.Code = "3090.00", .Titel = "Belastbare afkoopwaarde netto lijfrente/pensioenregeling", .Afdruksoort = 512,
     .Melding = "Elektronische aangifte bevat alleen totaalbedrag",
     .Kolommen = {{2, 1476, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1477, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 139 (inferred: date in A from kind 30; debt captions; code column read by kind 60)
    {.Code = "3110.00", .Titel = "Schulden i.v.m. onroerende zaken in Nederland", .Groep = "Schulden box 3",
     .DoosSoort = 3, .Afdruksoort = 527, .Kenmerk2 = 1, .AdresRegel = 1, .PostcodeRegel = 1, .Rekensoort = 30,
     .VeldASoort = 1, .VeldAKop = "Datum verkoop", .CodeTekens = "JjNn ", .CodeKop = "Schuld bij BV? (j/n)",
     .Kolommen = {{3, 1065, 0, 0, ""}, {5, 1465, 9, 0, "Rente", "Betaalde rente"},
                  {6, 0, 9, KP, "Schuld 1/1", "Schuld op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1466, 9, KL, "Schuld 1/1 box 3", "Schuld op 1 januari voor box 3"},
                  {9, 1506, 9, KL|KV, "Evt. correctie", "Correctie bij verkoop in de loop van het jaar"},
                  {11, 0, 9, KP|KV, "Schuld 31/12", "Schuld op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1467, 9, KL|KV, "Schuld 31/12 box 3", "Schuld op 31 december voor box 3"}, {14, 1532, 0, 0, ""},
                  {15, 1533, 0, 0, ""}, {16, 1534, 0, 0, ""}}},
    // 140 (inferred: debt captions; code column read by kind 60; the country in A, which the message sends as
    // the debt's country and the check before sending validates)
    {.Code = "3120.00", .Titel = "Schulden i.v.m. onroerende zaken in het buitenland", .DoosSoort = 3,
     .Afdruksoort = 500, .Kenmerk2 = 1, .AdresRegel = 1, .PostcodeRegel = 1, .Rekensoort = 33, .VeldASoort = 4,
     .VeldAKop = "Land", .VeldALengte = 3,
     .CodeTekens = "JjNn ", .CodeKop = "Schuld bij BV? (j/n)",
     .Kolommen = {{3, 1066, 0, 0, ""}, {5, 1468, 9, 0, "Rente", "Betaalde rente"},
                  {6, 0, 9, KP, "Schuld 1/1", "Schuld op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1469, 9, KL, "Schuld 1/1 box 3", "Schuld op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Schuld 31/12", "Schuld op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1470, 9, KL|KV, "Schuld 31/12 box 3", "Schuld op 31 december voor box 3"}, {14, 1535, 0, 0, ""},
                  {15, 1536, 0, 0, ""}, {16, 1537, 0, 0, ""}}},
    // 141 (inferred: as 3120.00)
    {.Code = "3130.00", .Titel = "Schulden i.v.m. overige bezittingen", .DoosSoort = 3, .Afdruksoort = 500,
     .Kenmerk2 = 1, .Rekensoort = 60, .CodeTekens = "JjNn ", .CodeKop = "Schuld bij BV? (j/n)",
     .Kolommen = {{3, 1068, 0, 0, ""}, {5, 1471, 9, 0, "Rente", "Betaalde rente"},
                  {6, 0, 9, KP, "Schuld 1/1", "Schuld op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1472, 9, KL, "Schuld 1/1 box 3", "Schuld op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Schuld 31/12", "Schuld op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1473, 9, KL|KV, "Schuld 31/12 box 3", "Schuld op 31 december voor box 3"}, {14, 1538, 0, 0, ""},
                  {15, 1539, 0, 0, ""}, {16, 1540, 0, 0, ""}}},
    // 142 (inferred: as 3120.00)
    {.Code = "3140.00", .Titel = "Andere schulden", .DoosSoort = 3, .Afdruksoort = 500, .Kenmerk2 = 1,
     .Rekensoort = 60, .Melding = "Elektronische aangifte bevat alleen totaalbedrag", .CodeTekens = "JjNn ",
     .CodeKop = "Schuld bij BV? (j/n)",
     .Kolommen = {{3, 1067, 0, 0, ""}, {5, 1431, 9, 0, "Rente", "Betaalde rente"},
                  {6, 0, 9, KP, "Schuld 1/1", "Schuld op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1432, 9, KL, "Schuld 1/1 box 3", "Schuld op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Schuld 31/12", "Schuld op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1433, 9, KL|KV, "Schuld 31/12 box 3", "Schuld op 31 december voor box 3"}, {14, 1411, 0, 0, ""},
                  {15, 1412, 0, 0, ""}, {16, 1413, 0, 0, ""}}},
    // 143 (inferred: debt captions (kind 43))
    {.Code = "3150.00", .Titel = "Schulden i.v.m. winstrechten (alleen buitenlandse belastingplichtige)",
     .DoosSoort = 3, .Afdruksoort = 512, .Rekensoort = 43,
     .Kolommen = {{3, 1521, 0, 0, ""}, {6, 0, 9, KP, "Schuld 1/1", "Schuld op 1 januari"},
                  {7, 0, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1519, 9, KL, "Schuld 1/1 box 3", "Schuld op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Schuld 31/12", "Schuld op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1520, 9, KL|KV, "Schuld 31/12 box 3", "Schuld op 31 december voor box 3"}}},
    // 144
    {.Code = "3800.00", .Titel = "Bijzondere situaties ", .Ouder = "AltF1", .Groep = "Bijzondere situaties",
     .Paginasoort = 116, .Afdruksoort = 510, .Niveau = 2, .Rapporten = R23,
     .Kolommen = {{3, 1194, 0, 0, ""}}},
    // 145 (inferred: free text in A and code column from kind 46; the enterprise's activity as a long text
    // in C, which the card view keeps in the place field that kind 46, printing and migration read). A holds
    // the country of the separated assets: kind 46 upper-cases it and the check before sending validates it.
    {.Code = "3805.00", .Titel = "Afgezonderd particulier vermogen", .Ouder = "3800.00", .DoosSoort = 3,
     .Rekensoort = 46, .VeldASoort = 4, .VeldAKop = "Land", .VeldALengte = 9, .VeldCSoort = 4,
     .VeldCKop = "Activiteiten onderneming", .VeldCLengte = 35, .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 1113, 9, 0, "Box 1 inkomen", "Box 1: inkomen uit werk en woning"},
                  {2, 1114, 9, 0, "Box 2 voordeel", "Box 2: voordeel uit aanmerkelijk belang"}, {3, 1117, 0, 0, ""},
                  {4, 1115, 9, 0, "Box 2 waarde 1/1", "Box 2: waarde op 1 januari"},
                  {5, 1116, 9, 0, "Box 3 waarde 1/1", "Box 3: waarde op 1 januari"}, {6, 1118, 0, 0, ""},
                  {7, 1133, 9, 0, "Eigen verm. 1/1", "Waarde eigen vermogen op 1 januari"},
                  {8, 1134, 9, 0, "Incourant 1/1", "Waarde incourante bezittingen op 1 januari"},
                  {9, 1135, 9, 0, "Courant 1/1", "Waarde courante bezittingen op 1 januari"}, {10, 1147, 0, 0, ""}}},
    // 146
    {.Code = "3810.00", .Titel = "Toelichting afgezonderd particulier vermogen", .DoosSoort = 2, .Rekensoort = 25,
     .Kolommen = {{3, 1205, 0, 0, ""}}},
    // 147
    {.Code = "3815.00", .Titel = "Transacties afgezonderd particulier vermogen",
     .Melding = "Omschrijving verplicht",
     .Kolommen = {{3, 1121, 9, 0, "Waarde", "Waarde van de transactie"}}},
    // 148
    {.Code = "3850.00", .Titel = "In box 1 te verrekenen verliezen", .Paginasoort = 141, .InAangifte = 0,
     .Kolommen = {{3, 1163, 0, 0, ""}}},
    // 149
    {.Code = "3860.00", .Titel = "Revisierente", .Paginasoort = 138,
     .Kolommen = {{3, 1156, 0, 0, ""}}},
    // 150
    {.Code = "4000.00", .Titel = "Premieplicht", .Paginasoort = 117, .Afdruksoort = 510, .Niveau = 2,
     .Rapporten = R23,
     .Kolommen = {{3, 1193, 0, 0, ""}}},
    // 151
    {.Code = "4020.00", .Titel = "Toelichting vrijstelling/vermindering premies volksverzekering", .DoosSoort = 2,
     .Rapporten = R14, .Rekensoort = 25,
     .Kolommen = {{3, 1206, 0, 0, ""}}},
    // 152
    {.Code = "4100.00", .Titel = "Aftrek elders belast", .Groep = "Elders belast", .Paginasoort = 126, .Niveau = 2,
     .Kolommen = {{3, 1210, 0, 0, ""}}},
    // 153 (inferred: country in B from kind 35)
    {.Code = "4110.00", .Titel = "Box 1 elders belaste looninkomsten en pensioen (evenredigheidsmethode)",
     .Ouder = "4100.00", .DoosSoort = 1, .Rekensoort = 35, .Melding = "Omschrijving verplicht",
     .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{1, 1474, 9, 0, "Bronbelasting", "In het buitenland betaalde belasting"},
                  {2, 1475, 9, 0, "Inkomen", "Elders belast inkomen"}, {6, 1307, 0, 0, ""}, {7, 1297, 0, 0, ""}}},
    // 154 (inferred: country in B from kind 50)
    {.Code = "4110.05", .Titel = "Box 1 elders belaste looninkomsten en pensioen (verrekening bronbelasting)",
     .DoosSoort = 1, .Rekensoort = 50, .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{1, 1306, 9, KP, "Bronbelasting", "In het buitenland ingehouden bronbelasting"},
                  {2, 1305, 9, 0, "Inkomen", "Elders belast inkomen"}, {6, 1098, 0, 0, ""}}},
    // 155 (inferred: country in B from kind 47)
    {.Code = "4110.10",
     .Titel = "Box 1 elders belaste inkomsten als artiest of beroepssporter en bijzondere situaties",
     .DoosSoort = 1, .Rekensoort = 47, .Melding = "Omschrijving verplicht",
     .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{1, 1089, 9, 0, "Bronbelasting", "In het buitenland betaalde belasting"},
                  {2, 1090, 9, 0, "Inkomen", "Elders belast inkomen"}, {4, 1087, 0, 0, ""}, {5, 1302, 0, 0, ""},
                  {6, 1301, 0, 0, ""}, {7, 1299, 0, 0, ""}, {8, 1298, 0, 0, ""}}},
    // 156 (inferred: country in B and code column d/r/i from kind 39 and the remark)
    {.Code = "4110.20", .Titel = "Box 1 elders belaste (ondernemings)inkomsten uit dividend/rente/royalties",
     .Rekensoort = 39, .Melding = "Omschrijving verplicht d=dividend r=royalty i=rente, zie F1-help",
     .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3, .CodeTekens = "DdRrIi ", .CodeKop = "d/r/i",
     .Kolommen = {{1, 1093, 9, KP, "Bronbelasting", "In het buitenland ingehouden bronbelasting"},
                  {2, 1094, 9, 0, "Inkomsten", "Bruto dividend, rente of royalty's"},
                  {3, 1092, 9, KL, "Verrekenbaar", "Verrekenbare bronbelasting volgens het verdrag"},
                  {4, 1091, 0, 0, ""}, {5, 1131, 0, 0, ""}}},
    // 157 (inferred: country in B from kind 48)
    {.Code = "4110.30", .Titel = "Box 1 elders belaste overige inkomsten (vrijstellingsmethode)", .Rekensoort = 48,
     .Melding = "Omschrijving verplicht", .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{2, 1095, 9, 0, "Inkomen", "Elders belast inkomen"}, {3, 1300, 0, 0, ""}, {4, 1303, 0, 0, ""}}},
    // 158 (inferred: captions from kind 40; the country in B, as the page's remark and the check before sending
    // ask it)
    {.Code = "4120.00", .Titel = "Box 2 elders belast", .Rekensoort = 40, .Melding = "Omschrijving verplicht",
     .TekstBKop = "Land", .TekstBUitleg = LandUitleg, .TekstBLengte = 3,
     .Kolommen = {{1, 1283, 9, KP, "Bronbelasting", "In het buitenland ingehouden bronbelasting"},
                  {2, 1284, 9, 0, "Inkomen", "Elders belast inkomen uit aanmerkelijk belang"}, {4, 1308, 0, 0, ""},
                  {5, 1309, 0, 0, ""}}},
    // 159 (inferred: as 4110.20)
    {.Code = "4130.00", .Titel = "Box 3 elders belast inkomen uit aandelen of spaartegoeden e.d.",
     .Rekensoort = 39, .Melding = "d=dividend r=royalty i=rente, zie F1-help",
     .TekstBKop = "Land", .TekstBUitleg = LandUitleg,
     .TekstBLengte = 3, .CodeTekens = "DdRrIi ", .CodeKop = "d/r/i",
     .Kolommen = {{1, 1285, 9, KP, "Bronbelasting", "In het buitenland ingehouden bronbelasting"},
                  {2, 1286, 9, 0, "Inkomsten", "Bruto dividend, rente of royalty's"},
                  {3, 1313, 9, KL, "Verrekenbaar", "Verrekenbare bronbelasting volgens het verdrag"},
                  {4, 1312, 0, 0, ""}, {5, 1132, 0, 0, ""}}},
    // 160 (inferred: captions as 3040.00 (kind 33); the country in B, as the page's remark and the check before
    // sending ask it, and a description that ends before the return form prints the country under its
    // "Landcode")
    {.Code = "4131.00", .Titel = "Box 3 elders belaste onroerende zaken", .DoosSoort = 3, .Afdruksoort = 528,
     .Rekensoort = 33, .OmschrijvingLengte = 32, .TekstBKop = "Land", .TekstBUitleg = LandUitleg,
     .TekstBLengte = 3,
     .Kolommen = {{3, 1064, 0, 0, ""}, {6, 1057, 9, KP, "Waarde 1/1", "Waarde op 1 januari"},
                  {7, 1058, 9, KP, "Deel ander 1/1", "Deel van een ander op 1 januari"},
                  {8, 1287, 9, KL, "Wrd 1/1 box 3", "Waarde op 1 januari voor box 3"},
                  {11, 0, 9, KP|KV, "Waarde 31/12", "Waarde op 31 december"},
                  {12, 0, 9, KP|KV, "Deel ander 31/12", "Deel van een ander op 31 december"},
                  {13, 1288, 9, KL|KV, "Wrd 31/12 box 3", "Waarde op 31 december voor box 3"}}},
    // 161
    {.Code = "4140.00", .Titel = "Gestald inkomen voorgaand jaar",
     .Kolommen = {{3, 1277, 9, 0, "Inkomen", "Gestald inkomen van het voorgaande jaar"}}},
    // 162
    {.Code = "4150.00", .Titel = "Gestalde belasting voorgaand jaar", .DoosSoort = 1, .InAangifte = 0,
     .Kolommen = {{1, 1278, 9, 0, "Box 1", "Gestalde belasting voorgaand jaar, box 1"},
                  {2, 1279, 9, 0, "Box 2", "Gestalde belasting voorgaand jaar, box 2"},
                  {3, 1280, 9, 0, "Box 3", "Gestalde belasting voorgaand jaar, box 3"}}},
    // 163
    {.Code = "4170.00", .Titel = "Compensatieregeling Belgie", .Paginasoort = 140,
     .Kolommen = {{3, 1201, 0, 0, ""}}},
    // 164
    {.Code = "4180.00", .Titel = "Verdrag Duitsland en compensatieregeling", .Paginasoort = 145,
     .Kolommen = {{3, 1263, 0, 0, ""}}},
    // 165 (inferred: code column read by kind 41 and the remark)
    {.Code = "4200.00", .Titel = "Te conserveren inkomen", .Groep = "Te conserveren inkomen", .Rekensoort = 41,
     .Melding = "j=Stakingswinst bij overlijden", .CodeTekens = "JjNn ", .CodeKop = "j/n",
     .Kolommen = {{1, 1168, 9, 0, "Inkomen", "Te conserveren inkomen"},
                  {2, 1173, 9, 0, "Overig", "Overig te conserveren inkomen (niet bij een C-biljet)"},
                  {3, 1170, 0, 0, ""}}},
    // 166
    {.Code = "4500.00", .Titel = "Buitenlandse specialiteiten", .Groep = "Elders belast-buitenlands",
     .Paginasoort = 139, .Niveau = 2,
     .Kolommen = {{3, 1159, 0, 0, ""}}},
    // 167
    {.Code = "4560.00", .Titel = "Vrijgesteld inkomen box 1 buitenlandse belastingplichtige",
     .Kolommen = {{3, 1322, 9, 0, "Inkomen", "Vrijgesteld inkomen box 1"}}},
    // 168
    {.Code = "4570.00", .Titel = "Vrijgesteld inkomen box 2  buitenlandse belastingplichtige",
     .Kolommen = {{3, 1323, 9, 0, "Inkomen", "Vrijgesteld inkomen box 2"}}},
    // 169 (inferred: code column a-f from kind 34 (the kind wins over the remark); second text read by kind 34,
    // the policy number the message sends; both headed as the check before sending names them: "type
    // (a/b/c/d/e/f) en polisnummer")
    {.Code = "4580.00", .Titel = "Te conserveren inkomen box 1 bij M-biljet", .Rekensoort = 34,
     .Melding = "* 1= eigen beheer, 2= waarde econ. verkeer 3=betaalde premies", .TekstBKop = "Polisnummer",
     .TekstBLengte = 20, .CodeTekens = "abcdefABCDEF ", .CodeKop = "Type",
     .Kolommen = {{1, 1152, 9, 0, "Inkomen", "Te conserveren inkomen box 1"}, {2, 1153, 0, 0, ""},
                  {3, 0, 1, KP|KG, "1/2/3", "1 = eigen beheer, 2 = waarde economisch verkeer, 3 = betaalde premies"},
                  {4, 1180, 0, 0, ""}}},
    // 170 (inferred: code column required by kind 59; its characters the letters g and h by which the
    // return form's lines and the check before sending ("type (g/h)") select the entries, headed so)
    {.Code = "4590.00", .Titel = "Te conserveren inkomen box 2 bij M-biljet", .Rekensoort = 59,
     .CodeTekens = "ghGH ", .CodeKop = "Type",
     .Kolommen = {{1, 1154, 9, 0, "Inkomen", "Te conserveren inkomen box 2"}, {4, 1181, 0, 0, ""}}},
    // 171
    {.Code = "5000.00", .Titel = "Overzicht voorlopige aanslagen", .Ouder = "Aanslagen\\Aanslagen",
     .Groep = "Voorlopige aanslagen, voorlopige teruggaaf", .Paginasoort = 135, .Afdruksoort = 500, .Niveau = 2,
     .Rapporten = R23},
    // 172
    {.Code = "5000.10", .Titel = "Voorlopige aanslagen inkomstenbelasting 2020", .InAangifte = 0,
     .Melding = " Splits t.b.v. vermogensverg.",
     .Kolommen = {{2, 1189, 9, 0, "Betaald", "In 2020 betaald op de voorlopige aanslagen"},
                  {3, 1190, 9, 0, "Te betalen", "Na 2020 nog te betalen op de voorlopige aanslagen"}}},
    // 173
    {.Code = "5001.00", .Titel = "Voorlopige teruggaaf inkomstenbelasting 2020", .InAangifte = 0,
     .Kolommen = {{3, 1187, 9, 0, "Teruggaaf", "Ontvangen voorlopige teruggaaf"}}},
    // 174
    {.Code = "5020.00", .Titel = "Aanslagen Zvw en voorlopige aanslagen zorgverzekering",
     .Ouder = "Aanslagen\\Zvw", .InAangifte = 0, .Melding = " Voorlopige 2020 splitsen per 31/12",
     .Kolommen = {{2, 1378, 9, 0, "Betaald", "In 2020 betaald op de aanslagen Zvw"},
                  {3, 1377, 9, 0, "Te betalen", "Na 2020 nog te betalen op de aanslagen Zvw"}}},
    // 175
    {.Code = "5025.00", .Titel = "Ontvangen voorschot inkomensafhankelijke bijdrage Zvw over 2020",
     .InAangifte = 0,
     .Kolommen = {{2, 1373, 9, 0, "Ontvangen", "In 2020 ontvangen voorschot"},
                  {3, 1374, 9, 0, "Te ontv.", "Na 2020 nog te ontvangen voorschot"}}},
    // 176
    {.Code = "8000.00", .Titel = "Vermogensvergelijking - overzicht ingevoerde gegevens", .Paginasoort = 137,
     .Afdruksoort = 500, .Niveau = 2, .Rapporten = R23},
    // 177
    {.Code = "8001.00", .Titel = "Niet in aangifte opgenomen inkomen en vermogen",
     .Ouder = "Aanslagen\\Vermogens vergelijking",
     .Groep = "Vermogensvergelijking: niet in aangifte opgenomen vermogensbestanddelen", .InAangifte = 0,
     .Kolommen = {{1, 1211, 9, 0, "Inkomen", "Niet in de aangifte opgenomen inkomen"},
                  {2, 1212, 9, 0, "01/01", "Vermogen op 1 januari"},
                  {3, 1213, 9, 0, "31/12", "Vermogen op 31 december"}}},
    // 178
    {.Code = "3060.50", .Titel = "Onbelaste kapitaalverzekeringen e.d.", .ToonCode = "8001.50", .InAangifte = 0,
     .HelpOnderwerp = "Vermogensvergelijking", .AfdrukKolommen = "23",
     .Kolommen = {{2, 1151, 9, 0, "01/01", "Waarde op 1 januari"}, {3, 1150, 9, 0, "31/12", "Waarde op 31 december"}}},
    // 179
    {.Code = "8003.00", .Titel = "Waarde van de eigen woning", .InAangifte = 0,
     .Kolommen = {{2, 1218, 9, 0, "01/01", "Waarde van de eigen woning op 1 januari"},
                  {3, 1219, 9, 0, "31/12", "Waarde van de eigen woning op 31 december"}}},
    // 180
    {.Code = "8010.00", .Titel = "Niet in aangifte opgenomen kosten en schulden", .InAangifte = 0,
     .Kolommen = {{1, 1214, 9, 0, "Kosten", "Niet in de aangifte opgenomen kosten"},
                  {2, 1215, 9, 0, "01/01", "Schulden op 1 januari"},
                  {3, 1216, 9, 0, "31/12", "Schulden op 31 december"}}},
    // 181
    {.Code = "8012.00", .Titel = "Aan- en verkopen van effecten",
     .Groep = "Vermogensvergelijking: aan- en verkoop", .InAangifte = 0,
     .Kolommen = {{2, 1225, 9, 0, "Aankopen", "Aankopen"}, {3, 1226, 9, 0, "Verkopen", "Verkopen"}}},
    // 182
    {.Code = "8014.00", .Titel = "Aan- en verkopen eigen woningen", .InAangifte = 0,
     .Kolommen = {{2, 1227, 9, 0, "Aankopen", "Aankopen"}, {3, 1228, 9, 0, "Verkopen", "Verkopen"}}},
    // 183
    {.Code = "8016.00", .Titel = "Aan- en verkopen overige onroerende zaken", .InAangifte = 0,
     .Kolommen = {{2, 1229, 9, 0, "Aankopen", "Aankopen"}, {3, 1230, 9, 0, "Verkopen", "Verkopen"}}},
    // 184
    {.Code = "8018.00", .Titel = "Aan- en verkopen overige bezittingen", .InAangifte = 0,
     .Kolommen = {{2, 1231, 9, 0, "Aankopen", "Aankopen"}, {3, 1232, 9, 0, "Verkopen", "Verkopen"}}},
    // 185
    {.Code = "8020.00", .Titel = "Aan- en verkopen kapitaalverzekeringen", .InAangifte = 0,
     .Kolommen = {{2, 1233, 9, 0, "Aankopen", "Aankopen"}, {3, 1234, 9, 0, "Verkopen", "Verkopen"}}},
    // 186
    {.Code = "8023.00", .Titel = "Benoemde vermogensmutaties", .Groep = "Vermogensvergelijking: mutaties",
     .InAangifte = 0,
     .Kolommen = {{2, 1220, 9, 0, "Toename", "Vermogenstoename (bijvoorbeeld erfenis of schenking)"},
                  {3, 1221, 9, 0, "Afname", "Vermogensafname (bijvoorbeeld gedane schenking)"}}},
    // 187
    {.Code = "8026.00", .Titel = "Op aanslag betaalde belastingen", .InAangifte = 0,
     .Kolommen = {{1, 1217, 9, 0, "Betaald", "Op aanslagen betaalde belastingen"}}},
    // 188
    {.Code = "8027.00", .Titel = "Priv\xE9-uitgaven", .InAangifte = 0,
     .Kolommen = {{2, 1222, 9, 0, "Uitgaven", "Prive-uitgaven"}}},
    // 189
    {.Code = "8028.00", .Titel = "Priv\xE9-ontvangsten", .InAangifte = 0,
     .Kolommen = {{2, 1223, 9, 0, "Ontvangsten", "Prive-ontvangsten"}}},
};

}  // namespace

// The span points at the constant array itself, which lives as long as the program, so a caller
// may keep it and the const char texts in it without copying. Its length comes from the array, so
// an added row is picked up without a count to adjust.
std::span<const TRubriekInhoud> RubriekInhoud() { return Inhoud; }
