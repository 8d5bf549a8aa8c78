/*
 * Holds the fixed texts of the form's questions and looks up the number of a question for one
 * return kind. The two arrays run parallel: a row index means the same question in both, so a row
 * inserted, moved or removed in one must change in the other, together with AantalVraagrijen and
 * the row numbers callers pass. Vraagnummer is the checked way in; code that reads the arrays
 * directly has to keep to the bounds itself. The data is constant, so there is no state and no
 * order of calls to respect.
 */
#include "documents/Vraagnummers.h"

#include "platform/rt/Checked.h"

// The cells are text because some hold a range or a mark instead of a number, such as "28-30" in
// row 59 for kind 6. The same text can occur in several rows of a column, so a cell cannot be used
// to find its row. Rows left out at the end would compile and become empty texts, while a row too
// many is a compile error. The double braces are one pair for the outer std::array and one for the
// array inside it. The definition has external linkage because the header declares it extern.
const std::array<std::array<std::string_view, 5>, AantalVraagrijen> Vraagnummertabel = {{
    {"", "", "1", "", ""},                 // 0
    {"1", "1", "2", "2", "2"},             // 1
    {"", "", "", "", ""},                  // 2
    {" ", "2", "3", "10", "14"},           // 3
    {" ", "3", "4", "11", "15"},           // 4
    {" ", "4", "5", "12", "16"},           // 5
    {" ", "5", "6", "13", "17"},           // 6
    {" ", "6", "7", "14", "18"},           // 7
    {" ", "7", "8", "15", "19"},           // 8
    {" ", "8", "9", "16", "20"},           // 9
    {" ", " 9", "10", "17", "21"},         // 10
    {" ", "10", "11", "18", "22"},         // 11
    {" ", "11", "12", "19", "23"},         // 12
    {"2", "12", "13", "4", "5"},           // 13
    {"3", "13", "14", "5", "6"},           // 14
    {"4", "14", "15", "xx", "7"},          // 15
    {"5", "15", "16", "xx", "8"},          // 16
    {"6", "16", "17", "xx", "9"},          // 17
    {"7", "17", "18", "6", "10"},          // 18
    {"8", "18", "19", "7", "11"},          // 19
    {"9", "19", "20", "8", "12"},          // 20
    {"10", "20", "21", "9", "13"},         // 21
    {"11", "21", "22", "32", "47"},        // 22
    {"12", "22", "23", "33", "48"},        // 23
    {"18", "28", "29", "--", "24"},        // 24
    {"19", "29", "30", "20", "25"},        // 25
    {"21", "31", "31", "xx", "27"},        // 26
    {"22", "32", "32", "21", "28"},        // 27
    {"23", "33", "33", "31", "46"},        // 28
    {"24", "34", "34", "22", "29"},        // 29
    {"27", "37", "37", "23", "30"},        // 30
    {"28", "38", "38", "25", "31"},        // 31
    {"29", "39", "39", "26", "32"},        // 32
    {"30", "40", "40", "27", "35"},        // 33
    {"31", "41", "41", "--", "38"},        // 34
    {"32", "42", "42", "41", "56"},        // 35
    {"33", "43", "43", "43", "58"},        // 36
    {"34", "44", "44", "42", "57"},        // 37
    {"35", "45", "45", "44", "59"},        // 38
    {"15", "25", "26", "37", "28"},        // 39
    {"20", "30", "  ", "xx", "26"},        // 40
    {"36", "46", "46", "45", "60"},        // 41
    {"37", "47", "47", "46", "61"},        // 42
    {"40", "50", "50", "57", "73"},        // 43
    {"38", "48", "48", "58", "74"},        // 44
    {"39", "49", "49", "59", "75"},        // 45
    {"41", "51", "51", "60", "76"},        // 46
    {"42", "52", "52", "61", "77"},        // 47
    {"43", "53", "53", "62", "78"},        // 48
    {"44", "54", "54", "63", "79"},        // 49
    {"45", "55", "55", "64", "80"},        // 50
    {"46", "56", "56", "48", "63"},        // 51
    {"47", "57", "57", "49", "64"},        // 52
    {"48", "58", "58", "51", "66"},        // 53
    {"49", "59", "59", "52", "67"},        // 54
    {"50", "60", "60", "xx", "39"},        // 55
    {"51", "61", "61", "xx", "68"},        // 56
    {"52", "62", "62", "50", "65"},        // 57
    {"--", "xx", "xx", "24", "40"},        // 58
    {"--", "xx", "xx", "28-30", "41"},     // 59
    {"25", "58", "35", "1", "1"},          // 60
    {"--", "xx", "xx", "53", "69"},        // 61
    {"--", "xx", "xx", "54", "70"},        // 62
    {"--", "xx", "xx", "55", "71"},        // 63
    {"--", "xx", "xx", "56", "72"},        // 64
    {"", "", "", "", "4"},                 // 65
    {"26", "59", "36", "65", "81"},        // 66
}};

// The position in the list is the row number: "Loon of uitkering Ziektewet" stands at 13 and
// belongs to the numbers in row 13 above. A missing name would shift the later ones and leave an
// empty text at the end without a compile error. The escape \xEB is a single Windows-1252 byte, so
// the text needs conversion before it is used as UTF-8. A hex escape also swallows hex digits that
// follow it, so a letter a to f after it would need a split literal.
const std::array<std::string_view, AantalVraagrijen> Vraagnamen = {
    "Vertegenwoordiger",
    "Wel of geen partner",
    "Kinderen",
    "Vrijgestelde winstbestanddelen",
    "Niet of deels aftrekbare kosten",
    "Winst uit zeescheepvaart",
    "Investeringsregelingen",
    "Wijzigingen in toelaatbare reserves",
    "Saldo fiscale winstberekening",
    "Medegerechtigde in een onderneming",
    "Winst voor ondernemersatrek",
    "Ondernemersaftrek",
    "Belastbare winst uit onderneming",
    "Loon of uitkering Ziektewet",
    "Aow, pensioen, lijfrente of andere uitkering",
    "Vrijgestelde inkomsten internationale organisatie",
    "Buitenlandse inkomsten uit tegenwoordige dienstbetrekking",
    "Buitenlandse inkomsten uit vroegere dienstbetrekking",
    "Reisaftrek openbaar vervoer",
    "Inkomsten als freelancer, alfahulp; bijverdiensten",
    "Opbrengsten uit ter beschikking gesteld vermogen",
    "Balanswaarden bij ter beschikkingstelling",
    "Bijleenregeling",
    "Eigen woning",
    "Ontvangen alimentatie",
    "Ontvangen periodieke uitkeringen",
    "Kapitaalverzekering",
    "Ontvangen bedragen die eerder zijn afgetrokken",
    "Premies voor inkomensvoorzieningen",
    "Negatieve uitgaven voor inkomensvoorzieningen",
    "Inkomen uit aanmerkelijk belang",
    "Bezittingen",
    "Schulden",
    "Voordeel uit sparen en beleggen",
    "Bank- en spaartegoeden in het buitenland",
    "Betaalde alimentatie of andere onderhoudsverplichtingen",
    "Specifieke zorgkosten",
    "Uitgaven voor tijdelijk verblijf thuis ernstig gehandicapten",
    "Studiekosten of andere scholinguitgaven",
    "Geen of geringe eigenwoningschuld",
    "Afrekenverplichting saldolijfrenten",
    "Giften",
    "Restant persoonsgebonden aftrek vorige jaren",
    "Opgaaf arbeidsinkomen",
    "Heffingskorting: uitbetaling van de algemene heffingskorting",
    "Heffingskorting: bijzondere uitbetaling heffingskorting",
    "Heffingskortingen voor ouders met thuiswonende kinderen",
    "Heffingskorting levensloopverlof",
    "Alleenstaande ouderenkorting",
    "Jonggehandicaptenkorting",
    "Groene beleggingen",
    "Afgezonderd particulier vermogen",
    "Ingehouden dividend- en kansspelbelasting",
    "Revisierente",
    "Te conserveren inkomen",
    "Bezitting of inkomsten uit het buitenland",
    "Compensatieregeling Belgi\xEB",
    "Oude verdrag / compensatieregeling Duitsland",
    "Inkomsten waarover Nederland niet mag heffen",
    "Berekening 90%-eis)",
    "Vrijstelling of vermindering premies volksverzekering",
    "Verplicht verzekerd: inkomsten",
    "Verplicht verzekerd: aftrekposten",
    "Verplicht verzekerd: saldo",
    "Correctie premie-inkomen",
    "Periode belastingplicht tbv herleiding heffingskortingen IB",
    "Inkomensafhankelijke bijdrage Zorgverzekeringswet",
};

// Both arguments are checked before they become an unsigned index, so a negative value cannot turn
// into a huge one. The kind is checked as 3..7 first and then lowered by 3 to the column. For
// example, row 13 with kind 3 reads column 0 and gives "2", and with kind 7 it reads column 4 and
// gives "5". Marks and blanks come back as they stand in the table, so the caller has to deal with
// them. The view points to a string literal and stays valid for the whole run.
std::string_view Vraagnummer(int Rij, int Soort) {
    return Vraagnummertabel[static_cast<size_t>(rt::checked::index(Rij, 0, AantalVraagrijen - 1))]
                           [static_cast<size_t>(rt::checked::index(Soort, 3, 7) - 3)];
}
