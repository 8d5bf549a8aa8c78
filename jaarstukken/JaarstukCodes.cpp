/*
 * Builds the table of annual-accounts rubrics in memory, answers lookups by code and recalculates
 * the amounts of the current card. InitJaarstukCodes runs four fill steps that append entries in a
 * fixed order; the shared build state gives every new entry its group and help topic, and the line
 * cards their column headings and section search words. A pass over the finished table then
 * completes the shown codes, indexes the codes and collects the agrarian ones. Each entry can
 * carry a Rekensoort, and BerekenJaarstukKaart holds the formulas for those kinds, so the column
 * layouts made here and the formulas there have to change together.
 */
#include "jaarstukken/JaarstukCodes.h"

#include <string>
#include <unordered_map>

#include "foundation/Getallen.h"
#include "platform/rt/Cp1252.h"

namespace ck = rt::checked;
using rt::AnsiString;
using rt::Int32;

// Slots count from 1, which is why the array has one element more than JaarstukCodeSlots; slot 0
// stays empty, so number 0 is free to mean "not found".
std::array<std::unique_ptr<TCode>, JaarstukCodeSlots + 1> JaarstukCodetabel;

namespace {

// Kept only while the table is built.
struct TBouwstaat {
    // Group 10 goes to the two pages that VulBedrijf appends before its first call of Groep.
    Int32 groep = 10;
    AnsiString help = "Jaarstukken_bedrijf";
    // Headings for columns 4 and 2 of a line card. They suit balance lines; VulPassiva replaces
    // them at its end for the lines of the results. An entry takes the text when it is made, so a
    // change here does not reach earlier entries.
    AnsiString eindKop = "Comm.eind";
    AnsiString beginKop = "Comm.begin";
    // The title of the last section page: the search words of its line cards.
    AnsiString sectie;
} bouw;

// Number of InitJaarstukCodes calls not yet matched by RuimJaarstukCodesOp. The table is built on
// the step from 0 to 1 and freed on the step back to 0.
int initialisaties = 0;

// The first slot of every code: a code appears twice for three assets, and the first one counts.
struct TekstHash {
    using is_transparent = void;
    // The transparent hash, together with std::equal_to<>, lets find take a string_view without
    // building a std::string first. That works because the standard gives a string and a view of
    // the same characters the same hash.
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
// Keyed by Code and not by ToonCode: "401.10" is found, while "1902.10", which is only the shown
// code of the same asset under the depreciation, is not.
std::unordered_map<std::string, Int32, TekstHash, std::equal_to<>> eersteSlot;

const char* const RegelToelichting = "Vanaf de aangifte 2010 alleen verzending van totaalbedrag(en) fiscaal. ";
const char* const NietNegatiefMelding = "Totaal (fiscaal)niet negatief!";

// The entry that the Zet... modifiers change, so a modifier must directly follow the call that
// appended its rubric. With an empty table the count is 0, which lies outside the checked range.
// Entries sit behind a unique_ptr, so a reference stays valid while more are appended and ends
// when the table is cleared.
TCode& Laatste() { return *JaarstukCodetabel[static_cast<std::size_t>(ck::index(AantalJaarstukCodes, 1, JaarstukCodeSlots))]; }

// Fills one column of a card: the item number its amount belongs to, the heading and the width.
// Width 0 keeps the column and its item but does not show it, which is how status items and
// calculated totals are carried along. The item is narrowed to 16 bits; the highest number used
// here is 17895.
void Kolom(TCode& c, int kolom, int item, std::string_view kop, uint8_t lengte) {
    const auto k = static_cast<std::size_t>(kolom);
    c.Items[k] = static_cast<uint16_t>(item);
    c.Koppen[k].zet(AnsiString(kop));
    c.Kolomwijdtes[k] = lengte;
}

// The modifiers of the last appended entry.
void ZetNietNegatief() { Laatste().Melding = NietNegatiefMelding; }
// Replaces the search words, including a section title the entry took over. The title in
// bouw.sectie stays as it was: after page 1100.00 gets its own words, the lines below it still
// take "Fiscaal ondernemingsvermogen".
void ZetZoekwoorden(std::string_view woorden) { Laatste().Zoekwoorden = AnsiString(woorden); }
// Gives the entry a shown code that differs from its lookup code. InitJaarstukCodes fills in
// ToonCode just where it is still empty, so a value set here survives.
void ZetToonCode(std::string_view code) { Laatste().ToonCode = AnsiString(code); }
// Adds a line below the explanation already there. A line card starts with RegelToelichting and
// keeps it as its first line; a text rubric has none yet and gets the text alone.
void VoegToelichtingToe(std::string_view tekst) {
    AnsiString& t = Laatste().Toelichting;
    t = t.empty() ? AnsiString(tekst) : t + "\r\n" + AnsiString(tekst);
}
// The same value 10 is what InitJaarstukCodes tests for when it collects the agrarian codes.
void ZetAgrarisch() { Laatste().Kenmerk2 = 10; }
// A line whose only entries are the fiscal corrections.
void ZetAlleenCorrecties(std::string_view eind, std::string_view begin) {
    // Hides the commercial columns 2 and 4 and moves the period headings to the corrections:
    // column 1 belongs to the end, column 3 to the beginning. The items and the Rekensoort stay
    // those of a line, so the fiscal columns 5 and 6 are still the sums that include the hidden
    // columns.
    TCode& c = Laatste();
    c.Kolomwijdtes[2] = 0;
    c.Kolomwijdtes[4] = 0;
    c.Koppen[1].zet(AnsiString(eind));
    c.Koppen[3].zet(AnsiString(begin));
}
// For lines of the balance, where the two columns are positions at a moment; the variant below is
// for the results, where they are years.
void ZetKolommenEindBegin() { ZetAlleenCorrecties("Einde jr", "Begin jr"); }
void ZetKolommenDitVorig() { ZetAlleenCorrecties("Dit jaar", "Vorig jaar"); }
void ZetFiscaalNul() {
    // The corrections are hidden because the calculation fills them itself: it sets them to the
    // negative of the commercial amounts, which brings the fiscal value to 0.
    TCode& c = Laatste();
    c.Kolomwijdtes[1] = 0;
    c.Kolomwijdtes[3] = 0;
    c.Rekensoort = jaarstukreken::FiscaalNul;
}
void ZetFiscaalGelijk() {
    // Hides the same two columns as ZetFiscaalNul, but here the calculation sets the corrections
    // to 0, so the fiscal value follows the commercial one.
    TCode& c = Laatste();
    c.Kolomwijdtes[1] = 0;
    c.Kolomwijdtes[3] = 0;
    c.Rekensoort = jaarstukreken::FiscaalGelijk;
}

// A rubric with a page of its own; a page of group 0 heads a section, whose title its lines take as
// search words.
TCode& Pagina(std::string_view code, int niveau, std::string_view titel, int paginasoort, int statusitem = 0) {
    // The page takes its group and help topic from the build state, so Groep and Help must be
    // called before it. In a group other than 0 it leaves bouw.sectie alone: page 1406.50 stands
    // among the lines of group 1400, and the lines after it still take "Schulden" as search words.
    TCode& c = NieuweJaarstukCode();
    c.Code = AnsiString(code);
    c.Titel = AnsiString(titel);
    c.Niveau = niveau;
    c.Paginasoort = static_cast<uint8_t>(paginasoort);
    if (statusitem != 0) Kolom(c, 3, statusitem, "", 0);
    if (bouw.groep == 0) {
        c.Zoekwoorden = AnsiString(titel);
        bouw.sectie = AnsiString(titel);
    }
    return c;
}

// A plain card-box rubric.
TCode& Kaart(std::string_view code, int niveau, std::string_view titel, std::string_view kop) {
    // Sets the texts and the level only; the caller adds the columns and, where amounts are
    // derived, the Rekensoort. The search words of the section are not taken over here, unlike
    // with the line cards.
    TCode& c = NieuweJaarstukCode();
    c.Code = AnsiString(code);
    c.Titel = AnsiString(titel);
    c.Niveau = niveau;
    c.Groep = AnsiString(kop);
    return c;
}

// A free-text rubric: its status item (column 3, not shown) counts whether any text was entered.
TCode& Tekstrubriek(std::string_view code, std::string_view titel, int item, uint8_t breedte) {
    // Leaves Groep unset and the level at the default of NieuweJaarstukCode; a caller that wants a
    // heading sets it through the returned reference, as 020.00 does.
    TCode& c = NieuweJaarstukCode();
    c.DoosSoort = 2;
    c.Code = AnsiString(code);
    c.Titel = AnsiString(titel);
    c.OmschrijvingLengte = breedte;
    Kolom(c, 3, item, "", 0);
    // This kind writes 1 in column 3 when the card has a text and 0 when it has none, so the
    // status item can be added up like an amount.
    c.Rekensoort = jaarstukreken::TekstGevuld;
    return c;
}

// Works on entries appended after the call and stays in force until the next one.
void Groep(Int32 groep) { bouw.groep = groep; }
// A section: its page heads group 0, its lines follow in their own group.
void Sectie(std::string_view code, std::string_view titel, int paginasoort, Int32 groep) {
    // The order matters: the page must be made while the group is 0, or its title would not become
    // the search words of the lines, and the group must be set afterwards, or the lines would land
    // in group 0 with the page. For "400.00" the page gets group 0 and its lines get 400. The help
    // topic is left as it was.
    Groep(0);
    Pagina(code, 3, titel, paginasoort);
    Groep(groep);
}
// Stays in force for all later entries, so a step that needs another topic for a few rubrics has
// to set the old one again afterwards.
void Help(std::string_view anker) { bouw.help = AnsiString(anker); }

// Section headings of the line cards: the balance or result section and its part.
const char* const KopImmaterieel = "Vaste activa: Immateriele vaste activa";
const char* const KopMaterieel = "Vaste activa: Materiele vaste activa";
const char* const KopFinancieel = "Vaste activa: Financiele vaste activa";
const char* const KopVoorraden = "Vlottende activa: Voorraden";
const char* const KopVorderingen = "Vlottende activa: Vorderingen en overlopende activa";
const char* const KopEffecten = "Vlottende activa: Effecten";
const char* const KopLiquide = "Vlottende activa: Liquide middelen";
const char* const KopVermogen = "Passiva: Ondernemingsvermogen";
const char* const KopVoorzieningen = "Passiva: Voorzieningen";
const char* const KopLanglopend = "Passiva: Langlopende schulden";
const char* const KopKortlopend = "Passiva: Kortlopende schulden";
const char* const KopOpbrengsten = "Resultatenrekening: Opbrengsten";
const char* const KopKostenGrondstoffen = "Resultatenrekening: Kosten grond- en hulpstoffen e.d.";
const char* const KopPersoneel = "Resultatenrekening: Personeelskosten";
const char* const KopAfschrijvingen = "Resultatenrekening: Afschrijvingen";
const char* const KopWaardeVast = "Resultatenrekening: Overige waardeveranderingen vaste activa";
const char* const KopWaardeVlottend = "Resultatenrekening: Overige waardeveranderingen vlottende activa";
const char* const KopBedrijfskosten = "Resultatenrekening: Overige bedrijfskosten";
const char* const KopFinancieleBaten = "Resultatenrekening: Financiele baten en lasten";
const char* const KopBuitengewoon = "Resultatenrekening: Buitengewone resultaten";
const char* const AlgemeneGegevens = "Algemene gegevens";

// The three building assets: one card each, entered on the balance and shown once more under the
// depreciation with a question, a title and a code of its own there.
struct TGebouwActivum {
    // Item number of the commercial value at the end of the year. The fifteen columns of the card
    // run from Basis - 3 up to Basis + 11, so 17844 takes 17841 to 17855 and the next asset, 20
    // further on, starts at 17861 without overlap.
    int Basis;
    const char* Code;
    // Whether column 9 can be entered; when false it gets no heading and is read-only.
    bool Bodemwaarde;
    const char* Vraag;
    const char* Titel;
    const char* AfschrijvingVraag;
    // Shown code under the depreciation only. Both entries of an asset keep the same Code, so they
    // have the same lookup key.
    const char* AfschrijvingCode;
    const char* AfschrijvingTitel;
};
constexpr std::array<TGebouwActivum, 3> GebouwActiva{{
    {17844, "401.10", false, "4a2", "Willekeurig af te schrijven milieubedrijfsgebouwen", "18b2", "1902.10",
     "Afschrijving milieubedrijfsgebouwen (willekeurig)"},
    {17864, "401.20", true, "4a4", "Bedrijfsgebouwen in eigen gebruik met afschrijving", "18b4", "1902.20",
     "Afschrijving bedrijfsgebouwen in eigen gebruik"},
    {17884, "401.25", true, "4a5", "Bedrijfsgebouwen ter beschikking gesteld met afschrijving", "18b5", "1902.25",
     "Afschrijving bedrijfsgebouwen ter beschikking gesteld"},
}};

// The nietNegatief flag stores a message with the entry and nothing more: BerekenJaarstukKaart
// does not cut off a negative sum for a line of this kind.
void Regel(int basis, std::string_view code, std::string_view vraag, std::string_view kop, std::string_view titel,
           bool nietNegatief = false) {
    MaakRegelCode(basis, code, vraag, kop, titel);
    if (nietNegatief) ZetNietNegatief();
}

// A line that only agrarian enterprises fill.
void Landbouwregel(int basis, std::string_view code, std::string_view vraag, std::string_view kop,
                   std::string_view titel, bool nietNegatief = false) {
    // The mark is put on the last appended entry, so the line has to exist first.
    Regel(basis, code, vraag, kop, titel, nietNegatief);
    ZetAgrarisch();
}

// A provision: a line whose columns 7 and 8 (not shown) take the addition and the release.
void Voorzieningsregel(int basis, std::string_view code, std::string_view vraag, std::string_view titel, int toevoeging,
                 int vrijval) {
    // Starts as an ordinary line and then gets another Rekensoort, which calculates the fiscal
    // columns the same way and derives columns 7 and 8 from them. The explanation replaces
    // RegelToelichting instead of following it. The opening balances matter because the movement
    // is the difference between end and beginning: with an end of 500 and no beginning entered,
    // the whole 500 would count as an addition.
    TCode& c = MaakRegelCode(basis, code, vraag, KopVoorzieningen, titel);
    c.Rekensoort = jaarstukreken::Voorziening;
    Kolom(c, 7, toevoeging, "", 0);
    Kolom(c, 8, vrijval, "", 0);
    c.Toelichting = "Vul ook steeds de beginstanden in, ook als de kolom begin jaar\r\nniet wordt verzonden.";
}

// The first fill step, so it starts from the defaults of TBouwstaat. The order of the calls is the
// order of the slots.
void VulBedrijf() {
    Pagina("010.00", 2, "Bedrijfsgegevens / type jaarstuk", 151);
    ZetZoekwoorden("Vof~Cv~Onderneming~Windmolen~Film~Eenmanszaak~Maatschap~man vrouw firma~boekjaar~Koppelen~"
                   "verwijderen~samenwerkingsverband~importeren");
    Pagina("010.10", 3, "Aandeel ondernemer", 172);
    ZetZoekwoorden("Vof~Cv~Onderneming~Eenmanszaak~Maatschap~man vrouw firma~afsplitsen~aandeel~"
                   "samenwerkingsverband~herleidingsvragen~kapitaalsvergelijking");

    Groep(15);
    Help("Jaarstukken_algemeen");
    Pagina("015.00", 2, "Algemene vragen over de onderneming", 178);
    ZetZoekwoorden("Waarderingsstelsel~Onttrekking~Inbreng~Onroerende zaken");

    // The heading is set through the returned reference, since Tekstrubriek does not take one; the
    // explanation that follows is added to the same entry because it is still the last.
    Tekstrubriek("020.00", "Wijziging stelsel waardering activa/passiva", 17624, 62).Groep = AlgemeneGegevens;
    VoegToelichtingToe("Eigen specificatie, als u tekst invult wordt de vraag met Ja beantwoord.");

    {
        TCode& c = Kaart("023.00", 3, "Willekeurige afschrijving plaatsgevonden", AlgemeneGegevens);
        Kolom(c, 2, 17622, "Boekwaarde", 9);
        Kolom(c, 3, 17623, "Afschrijv.", 9);
        c.Toelichting = "Boekwaarde per einde jaar. Deze rubriek is alleen ter toelichting. Er wordt niet mee gerekend."
                        "\r\nDe afschrijving zelf dient u dus ook in de Balans en Resultatenrekening te verwerken."
                        "\r\nDe vraag willekeurige afschrijving wordt ja als boekwaarde of afschrijvingsbedrag is "
                        "ingevuld.";
    }
    {
        TCode& c = Kaart("026.00", 3, "Schadeloosstellingen buiten de winst", AlgemeneGegevens);
        c.OmschrijvingKop = "Aard schadeloosstellingen";
        c.OmschrijvingLengte = 25;
        c.TekstBKop = "Uitkerende instantie";
        c.TekstBLengte = 25;
        Kolom(c, 3, 17619, "Bedrag", 9);
    }
    // The last argument is a status item, which Pagina puts in column 3 with width 0.
    Pagina("030.00", 3, "Onttrekking van onroerende zaken", 179, 17647);
    ZetZoekwoorden("Vervreemding");
    Pagina("032.00", 3, "Inbreng onroerende zaken in de onderneming", 181, 17640);
    ZetZoekwoorden("Inbreng");
    {
        TCode& c = Kaart("035.00", 3, "Onttrekking overige activa", AlgemeneGegevens);
        c.OmschrijvingLengte = 40;
        Kolom(c, 3, 17613, "Onttrekking", 9);
        c.AlleenPositief[3] = 1;
        // Not shown: the calculation copies the amount of column 3 here when the withdrawal is
        // marked as caused by ending the business, and puts 0 otherwise. With 2500 in column 3 and
        // code "j" this item also gets 2500, so it adds up just that part of the withdrawals.
        Kolom(c, 4, 17614, "", 0);
        c.CodeKop = "Staking";
        c.CodeTekens = "JjNn ";
        c.Rekensoort = jaarstukreken::Onttrekking;
        c.Melding = "I.v.m. staking = JA";
        c.Toelichting = "Vul tekst en uitsluitend positieve bedragen in. Markeer onttrekkingen i.v.m. staking met JA";
    }
    {
        TCode& c = Kaart("038.00", 3, "Inbreng overige activa", AlgemeneGegevens);
        c.OmschrijvingLengte = 40;
        Kolom(c, 3, 17618, "Inbreng", 9);
        c.AlleenPositief[3] = 1;
        c.Toelichting = "Vul tekst en uitsluitend positieve bedragen in.";
    }

    Help("Jaarstukken_staken");
    Pagina("050.00", 2, "Staken of doorschuiven onderneming", 177, 17621);
    ZetZoekwoorden("gestaakt~einde~ingebracht~geruisloos~bv");
    Pagina("060.00", 2, "Specificatie stakingswinst", 180, 17620);
    ZetZoekwoorden("gestaakt~einde~ingebracht~geruisloos~bv");

    Groep(100);
    Help("Jaarstukken_Agrarisch");
    Pagina("100.00", 2, "Agrarische onderneming", 173, 17631);
    ZetZoekwoorden("Landbouw~Boeren~Bollen~Akkerbouw~Veeteelt");
    ZetAgrarisch();
    {
        TCode& c = Kaart("101.00", 3, "Afwijking landbouwnormen toegepast", "Agrarische onderneming");
        c.Zoekwoorden = "Agrarisch";
        Kolom(c, 3, 17626, "Bedrag", 9);
        c.Melding = "Indien van toepassing, bedrag + omschrijving verplicht";
        ZetAgrarisch();
    }
    Pagina("102.00", 3, "Vervreemding of onttrekking van agrarische grond", 174, 17627);
    ZetZoekwoorden("Agrarisch~landbouw");
    ZetAgrarisch();
    // Appended while the group is still 100, so this page does not set the search words for later
    // lines.
    Pagina("200.00", 2, "Balans", 175);
    ZetZoekwoorden("Activa~Passiva");
    // The build state still holds the agrarian help topic, so the topic is corrected on this entry
    // alone; VulActiva sets its own before it appends anything.
    Laatste().HelpOnderwerp = "Jaarstukken_balans";
}

void VulActiva() {
    // Back to group 0 first, otherwise page 300.00 would count as part of the agrarian group and
    // its title would not reach the lines below it.
    Groep(0);
    Help("Jaarstukken_Activa");
    Pagina("300.00", 3, "Immateriele vaste activa", 153);
    Groep(300);
    // A line card has six columns with an item each, and the basis numbers of neighbouring lines
    // lie six apart: 17006, 17012, 17018. A new line needs a free run of numbers of its own.
    Regel(17006, "301.00", "3d", KopImmaterieel, "Goodwill", true);
    Regel(17012, "302.00", "3b", KopImmaterieel, "Kosten onderzoek en ontwikkeling", true);
    Regel(17018, "303.00", "3c", KopImmaterieel, "Concessies, vergunningen en intellectuele eigendom", true);
    Regel(17024, "305.00", "3e", KopImmaterieel, "Vooruitbetaald op immateriele vaste activa", true);
    Landbouwregel(17030, "305.10", "3e1", KopImmaterieel, "Productierechten", true);
    Regel(17036, "306.00", "3f", KopImmaterieel, "Overige immateriele vaste activa", true);

    Sectie("400.00", "Materiele vaste activa", 154, 400);
    // The first appearance of the three assets. Since this step runs before VulResultaten, these
    // are the entries that a lookup by code returns.
    for (const TGebouwActivum& g : GebouwActiva) {
        MaakActivumCode(g.Basis, g.Code, g.Vraag, g.Bodemwaarde, KopMaterieel, g.Titel);
        ZetNietNegatief();
    }
    Regel(17042, "401.40", "4a6", KopMaterieel, "Bedrijfsgebouwen zonder afschrijving", true);
    Regel(17048, "401.50", "4b", KopMaterieel, "Bedrijfsterreinen", true);
    Regel(17054, "402.00", "4c", KopMaterieel, "Machines en installaties", true);
    Regel(17060, "403.00", "4d", KopMaterieel, "Inventaris", true);
    Regel(17066, "404.00", "4e", KopMaterieel, "Auto's en overige transportmiddelen", true);
    Regel(17072, "405.00", "4f", KopMaterieel, "Vaste bedrijfsmiddelen, vooruitbetaald", true);
    Landbouwregel(17078, "405.10", "4f1", KopMaterieel, "Dieren", true);
    Landbouwregel(17084, "405.20", "4f2", KopMaterieel, "Plant- en pootgoed en boomopstanden", true);
    Landbouwregel(17090, "405.30", "4f3", KopMaterieel, "Overige activa landbouw", true);
    Regel(17096, "406.00", "4g", KopMaterieel, "Overige materiele vaste activa", true);

    Sectie("500.00", "Financiele vaste activa", 155, 500);
    Regel(17648, "503.00", "5d", KopFinancieel, "Vorderingen op deelnemingen en gelieerde maatschappijen");
    Regel(17654, "504.00", "5e", KopFinancieel, "Vorderingen op aandeelhouders en participanten");
    Regel(17660, "505.00", "5f", KopFinancieel, "Overige vorderingen");
    Regel(17666, "506.00", "5g", KopFinancieel, "Overige financiele vaste activa");

    Sectie("600.00", "Voorraden", 156, 600);
    Regel(17700, "600.50", "6b", KopVoorraden, "Onderhanden werk");
    Regel(17706, "601.00", "6a", KopVoorraden, "Grond- en hulpstoffen", true);
    Regel(17712, "603.00", "6c", KopVoorraden, "Gereed product en handelsgoederen", true);
    Regel(17718, "604.00", "6d", KopVoorraden, "Vooruitbetaald op voorraden", true);
    Landbouwregel(17724, "604.10", "6d1", KopVoorraden, "Voorraad dieren", true);
    Landbouwregel(17730, "604.20", "6d2", KopVoorraden, "Bloembollenkraam", true);
    Landbouwregel(17736, "604.30", "6d3", KopVoorraden, "Champignons", true);
    Landbouwregel(17742, "604.40", "6d4", KopVoorraden, "Veldinventaris", true);
    Landbouwregel(17748, "604.50", "6d5", KopVoorraden, "Overige voorraad landbouw", true);

    Sectie("700.00", "Vorderingen", 157, 700);
    // Another help topic for the one line on turnover tax; the call after it restores the topic
    // for the rest of the assets.
    Help("Jaarstukken_Omzetbelasting");
    Regel(17108, "701.00", "7a", KopVorderingen, "Vordering omzetbelasting", true);
    ZetZoekwoorden("Vorderingen~BTW");
    VoegToelichtingToe("Specificeer indien het bedrag voorgaande jaren betreft, bij rubriek 1411.50. \r\n"
                       "De omschrijvingen die u hier invult maken geen deel uit van de elektronische aangifte.");
    Help("Jaarstukken_Activa");
    Regel(17114, "702.00", "7b", KopVorderingen, "Vorderingen op handelsdebiteuren", true);
    Regel(17120, "703.00", "7c", KopVorderingen, "Vorderingen op aandeelhouders en participanten", true);
    Regel(17126, "704.00", "7d", KopVorderingen, "Vorderingen op deelnemingen en gelieerde maatschappijen", true);
    Regel(17132, "705.00", "7f", KopVorderingen, "Overlopende activa", true);
    Regel(17138, "707.00", "7h", KopVorderingen, "Overige vorderingen");

    // One section for two headings: the securities and the liquid assets share group 800 and the
    // search words of this page, though their cards show different headings.
    Sectie("800.00", "Effecten en liquide middelen", 158, 800);
    Regel(17144, "801.00", "8a", KopEffecten, "Effecten");
    Regel(17150, "901.00", "9a", KopLiquide, "Banktegoeden");
    Regel(17156, "902.00", "9b", KopLiquide, "Overige liquide middelen");
    Tekstrubriek("1000.00", "Toelichting Balans: Activa", 17637, 69);
    VoegToelichtingToe("Eigen toelichting bij de Activa van maximaal 99 regels");
}

void VulPassiva() {
    Groep(0);
    Help("Jaarstukken_Ondernemingsvermogen");
    Pagina("1100.00", 3, "Fiscaal ondernemingsvermogen", 150);
    ZetZoekwoorden("Commercieel~Fiscale reserves~Eenmanszaak~Kapitaalsvergelijking");
    Groep(1100);
    // Takes the place of a plain line by its modifiers: the corrections disappear from the card
    // and the fiscal amounts equal the commercial ones.
    Regel(17162, "1101.00", "11f", KopVermogen, "Ondernemingsvermogen");
    ZetFiscaalGelijk();
    Laatste().OmschrijvingKop = "Inclusief alle reserves";
    ZetZoekwoorden("Commercieel");
    // Exists commercially only; with 500 at the end of the year the correction becomes -500 and
    // the fiscal value 0.
    Regel(17168, "1104.00", "11d", KopVermogen, "Herwaarderingsreserve");
    ZetFiscaalNul();
    // Reserve cards use four item numbers from the basis on, here 17174 to 17177, the first being
    // last year's position.
    MaakReserveCode(17174, "1107.00", "Egalisatiereserve ", KopVermogen);
    ZetZoekwoorden("Kostenegalisatiereserve~Fiscale");
    MaakReserveCode(17192, "1110.00", "Herinvesteringsreserve", KopVermogen);
    VoegToelichtingToe("Specificeer ook de stand van de HIR per einde boekjaar op de volgende pagina. De omschrijvingen "
                       "die u hier \r\ninvult maken geen deel uit van de elektronische aangifte.");
    {
        TCode& c = Kaart("1110.50", 4, "Herinvesteringsreserve: Vervreemde bedrijfsmiddelen ", KopVermogen);
        c.OmschrijvingLengte = 28;
        c.VeldAKop = "Jaar";
        c.VeldASoort = 3;
        Kolom(c, 1, 0, "Afs %", 3);
        Kolom(c, 2, 17697, "Boekwinst", 9);
        Kolom(c, 3, 17698, "Boekwaarde", 9);
        // Holds no amount but a mark: the calculation sets it to 1 for a line that is filled in
        // without a description or a year, and to 0 for a complete or an empty line.
        Kolom(c, 4, 17699, "", 0);
        // Columns 1 to 8 count as currency by default; the percentage and the mark are not amounts
        // of money.
        c.Valuta[1] = 0;
        c.Valuta[4] = 0;
        c.Rekensoort = jaarstukreken::Herinvestering;
        c.Melding = "Indien van toepassing, bedrag + omschrijving verplicht incl. jaartal";
        c.Toelichting = "Specificeer de gehele herinvesteringsreserve (dus alle jaren). De totale boekwinst"
                        "\r\nmoet gelijk zijn aan de eindstand van de Herinvesteringsreserve ditjaar in rubriek 1110.00."
                        "\r\nElke ingevulde regel moet het jaar bevatten (vul dus geen regels in met alleen "
                        "omschrijving).";
        c.Zoekwoorden = "Fiscale reserves~Ondernemingsvermogen";
    }
    // A new group without a page of its own: the search words of the section on the equity remain
    // in force and still reach 1201.00, while 1111.00 gets words of its own.
    Groep(1111);
    MaakReserveCode(17198, "1111.00", "Oudedagsreserve", KopVermogen);
    ZetZoekwoorden("Fiscale~Ondernemingsvermogen~FOR~Mutaties~dotaties~toevoegingen~Onttrekkingen");
    VoegToelichtingToe("Zie de Help (F1) voor verwerking van de oudedagsreserve in de Balans en de Aangifte.\r\n"
                       "Vul bij samenwerkingsverbanden de beginstand van de FOR van de ondernemer ook in bij Aandeel "
                       "ondernemer.");
    // The empty question leaves KoppelCode empty. The modifier below it leaves just the two fiscal
    // corrections to enter.
    Regel(17312, "1201.00", "", KopVermogen, "Terugkeerreserve");
    ZetKolommenEindBegin();

    Groep(0);
    Help("Jaarstukken_Passiva");
    Pagina("1300.00", 3, "Voorzieningen", 159);
    Groep(1300);
    Voorzieningsregel(17204, "1301.00", "12a", "Garantievoorziening", 17672, 17673);
    Laatste().Melding = "Indien van toepassing, bedrag + omschrijving verplicht";
    Voorzieningsregel(17210, "1306.00", "12f", "Overige voorzieningen", 17674, 17675);
    // Applies to 1306.00 only; 1301.00 has the message set on it above, before the next line was
    // appended.
    ZetNietNegatief();

    Sectie("1400.00", "Schulden", 160, 1400);
    Regel(17222, "1400.10", "13d", KopLanglopend, "Schulden aan kredietinstellingen", true);
    Regel(17228, "1401.00", "13a", KopLanglopend, "Onderhandse leningen", true);
    Regel(17234, "1403.00", "13c", KopLanglopend, "Obligaties", true);
    Regel(17240, "1403.50", "13x", KopLanglopend, "Overige langlopende schulden", true);
    Regel(17252, "1405.00", "13e", KopKortlopend, "Schulden aan leveranciers en handelskredieten");
    Help("Jaarstukken_Omzetbelasting");
    Regel(17258, "1406.00", "13l", KopKortlopend, "Verschuldigde omzetbelasting");
    ZetZoekwoorden("Schulden~overlopende passiva~Btw");
    VoegToelichtingToe("Vul, indien het bedrag voorgaande jaren betreft, ook de volgende pagina in. \r\n"
                       "De omschrijvingen die u hier invult maken geen deel uit van de elektronische aangifte.");
    // A page between the lines of group 1400. The group is not 0, so the section title stays
    // "Schulden", and the help on turnover tax applies to this page too before it is set back.
    Pagina("1406.50", 4, "Specificatie schuld omzetbelasting", 170, 17616);
    ZetZoekwoorden("Schulden~overlopende passiva~btw");
    Help("Jaarstukken_Passiva");
    Regel(17264, "1409.00", "13j", KopKortlopend, "Verschuldigde loonbelasting en premies volksverzekeringen", true);
    Regel(17270, "1410.00", "13k", KopKortlopend, "Verschuldigde premies werknemersverzekeringen", true);
    Regel(17276, "1411.70", "13f", KopKortlopend, "Schulden aan deelnemingen en gelieerde maatschappijen");
    Regel(17282, "1411.80", "13h", KopKortlopend, "Schulden aan aandeelhouders en participanten");
    Regel(17288, "1412.00", "13m", KopKortlopend, "Overlopende passiva");
    Regel(17294, "1413.00", "13n", KopKortlopend, "Overige kortlopende schulden");

    // The state for the results is already set here, so text rubric 1450.00 gets group 0 and the
    // help topic of the results. A text rubric does not change the section title.
    Groep(0);
    Help("Jaarstukken_Resultatenrekening");
    // VulResultaten does not set these itself: without the two assignments its lines would show
    // the headings of the balance.
    bouw.eindKop = "Dit jaar";
    bouw.beginKop = "Vorig jaar";
    Tekstrubriek("1450.00", "Toelichting Balans: Passiva", 17638, 69);
    VoegToelichtingToe("Eigen toelichting bij de Passiva maximaal 99 regels");
}

// Depends on the help topic and the column headings that VulPassiva leaves behind, so it cannot
// run before it or on its own.
void VulResultaten() {
    Groep(0);
    Pagina("1500.00", 2, "Resultatenrekening", 176);
    ZetZoekwoorden("Fiscale winstberekening~commerciele");

    // Still in group 0, so this title replaces that of page 1500.00 before any line has used it.
    Pagina("1600.00", 3, "Opbrengsten", 161);
    Groep(1600);
    Regel(17320, "1601.00", "15a", KopOpbrengsten, "Netto omzet", true);
    Regel(17326, "1602.00", "15b", KopOpbrengsten, "Wijziging in voorraden gereed product en onderhanden werk");
    Regel(17332, "1603.00", "15c", KopOpbrengsten, "Geactiveerde productie voor het eigen bedrijf", true);
    Landbouwregel(17338, "1613.10", "15o1", KopOpbrengsten, "Subsidie natuurbeheer");
    Landbouwregel(17344, "1613.20", "15o2", KopOpbrengsten, "Werk voor derden");
    Landbouwregel(17350, "1613.30", "15o3", KopOpbrengsten, "Voergeld");
    Regel(17356, "1614.00", "15p", KopOpbrengsten, "Overige opbrengsten");

    Sectie("1700.00", "Kosten van grond- en hulpstoffen, uitbesteed werk e.d.", 163, 1700);
    Regel(17684, "1701.00", "16a", KopKostenGrondstoffen, "Kosten van grond- en hulpstoffen, inkoopprijs van de verkopen");
    Regel(17690, "1702.00", "16b", KopKostenGrondstoffen, "Kosten uitbesteed werk en andere externe kosten");

    Sectie("1800.00", "Personeelskosten", 164, 1800);
    Regel(17760, "1801.00", "17a", KopPersoneel, "Lonen en salarissen");
    Regel(17766, "1801.50", "17a1", KopPersoneel, "Arbeidsbeloning fiscale partner");
    Regel(17772, "1802.00", "17b", KopPersoneel, "Sociale lasten");
    Regel(17778, "1803.00", "17c", KopPersoneel, "Pensioenlasten");
    Regel(17784, "1804.00", "17d", KopPersoneel, "Overige personeelskosten");
    Regel(17790, "1806.00", "17e", KopPersoneel, "Ontvangen uitkeringen en subsidies", true);

    Sectie("1900.00", "Afschrijvingen", 165, 1900);
    Regel(17450, "1901.00", "18a", KopAfschrijvingen, "Afschrijving goodwill", true);
    // \xEB is the single Windows-1252 byte for the e with diaeresis. The escape ends at the "l"
    // because that is not a hexadecimal digit; with a digit or a letter from a to f right behind
    // it, the string would have to be split.
    Regel(17456, "1901.10", "18x", KopAfschrijvingen, "Afschrijving overige immateri\xEBle vaste activa", true);
    // The building assets once more, under their depreciation: the same cards with their own titles.
    for (const TGebouwActivum& g : GebouwActiva) {
        // The same Code and the same item numbers as on the balance, so both entries describe one
        // set of amounts. The heading, title, question and shown code differ, and the search words
        // are now those of the depreciation section.
        MaakActivumCode(g.Basis, g.Code, g.AfschrijvingVraag, g.Bodemwaarde, KopAfschrijvingen, g.AfschrijvingTitel);
        ZetToonCode(g.AfschrijvingCode);
    }
    Regel(17468, "1902.50", "18c", KopAfschrijvingen, "Afschrijving bedrijfsterreinen", true);
    Regel(17474, "1903.00", "18d", KopAfschrijvingen, "Afschrijving machines en installaties", true);
    Regel(17480, "1904.00", "18e", KopAfschrijvingen, "Afschrijving inventaris", true);
    Regel(17486, "1905.00", "18f", KopAfschrijvingen, "Afschrijving auto's en overige transportmiddelen", true);
    Landbouwregel(17492, "1905.10", "18f1", KopAfschrijvingen, "Afschrijving productierechten", true);
    Regel(17498, "1906.00", "18g", KopAfschrijvingen, "Overige afschrijvingen", true);

    Sectie("1950.00", "Overige waardeveranderingen (im)materi\xEBle vaste activa/vlottende activa", 162, 1950);
    Regel(17546, "1951.00", "15m", KopWaardeVast, "Waarderingsvermeerdering van (im)materiele vaste activa");
    Regel(17552, "1951.10", "19i", KopWaardeVast, "Waarderingsvermindering van (im)materiele vaste activa");
    Regel(17558, "1961.00", "15n", KopWaardeVlottend, "Bijzondere waarderingsvermeerdering van vlottende activa");
    Regel(17564, "1961.10", "19j", KopWaardeVlottend, "Bijzondere waarderingsvermindering van vlottende activa");

    Sectie("2000.00", "Overige bedrijfskosten", 166, 2000);
    Regel(17504, "2001.00", "19a", KopBedrijfskosten, "Autokosten en transportkosten");
    ZetZoekwoorden("Privegebruik~Bedrijfsauto~auto onderneming");
    Regel(17510, "2002.00", "19b", KopBedrijfskosten, "Huisvestingskosten");
    ZetZoekwoorden("Woning onderneming~Bedrijfspand");
    Regel(17516, "2003.00", "19c", KopBedrijfskosten, "Onderhoudskosten en overige materiele vaste activa");
    Regel(17522, "2004.00", "19d", KopBedrijfskosten, "Verkoopkosten");
    Regel(17528, "2014.00", "19n", KopBedrijfskosten, "Andere kosten");

    Sectie("2050.00", "Financi\xEBle baten en lasten", 167, 2050);
    Regel(17362, "2051.00", "15d", KopFinancieleBaten, "Opbrengsten van vorderingen op deelnemingen en gelieerde maatschappijen", true);
    Regel(17368, "2051.10", "15f", KopFinancieleBaten, "Opbrengsten van vorderingen op aandeelhouders en participanten", true);
    Regel(17374, "2051.20", "15h", KopFinancieleBaten, "Opbrengst van overige vorderingen", true);
    Regel(17380, "2055.00", "15g", KopFinancieleBaten, "Opbrengst van banktegoeden", true);
    Regel(17386, "2056.00", "15k", KopFinancieleBaten, "Ontvangen dividend", true);
    Regel(17392, "2057.00", "15x", KopFinancieleBaten, "Kwijtscheldingswinst", true);
    Regel(17398, "2060.00", "15l", KopFinancieleBaten, "Waarderingsvermeerdering van vordering");
    Regel(17404, "2060.10", "19h", KopFinancieleBaten, "Waarderingsvermindering van vorderingen");
    Regel(17410, "2070.00", "15o", KopFinancieleBaten, "Waarderingsvermeerdering van effecten");
    Regel(17416, "2070.10", "19k", KopFinancieleBaten, "Waarderingsvermindering van effecten");
    Regel(17422, "2080.00", "19e", KopFinancieleBaten, "Kosten van schulden aan deelnemingen/gelieerde mijen");
    Regel(17428, "2080.10", "19f", KopFinancieleBaten, "Kosten van schulden aan aandeelhouders/participanten");
    Regel(17434, "2080.20", "19g", KopFinancieleBaten, "Kosten van schulden, andere rentelasten en kosten");

    Sectie("2100.00", "Buitengewone resultaten", 168, 2100);
    Regel(17576, "2100.50", "15e", KopBuitengewoon, "Boekwinst op activa", true);
    // Only the corrections can be entered on this line, under the headings for this year and last
    // year; the message from the last argument remains.
    Regel(17582, "2100.70", "", KopBuitengewoon, "Opheffing positieve terugkeerreserve", true);
    ZetKolommenDitVorig();
    Regel(17588, "2101.00", "20a2", KopBuitengewoon, "Overige buitengewone baten", true);
    Regel(17796, "2102.00", "", KopBuitengewoon, "Afboeking herinvesteringsreserve", true);
    ZetKolommenDitVorig();
    Regel(17802, "2102.10", "", KopBuitengewoon, "Opheffing negatieve terugkeerreserve", true);
    ZetKolommenDitVorig();
    Regel(17808, "2102.20", "20b4", KopBuitengewoon, "Boekverlies op activa", true);
    Regel(17814, "2102.30", "20b5", KopBuitengewoon, "Overige buitengewone lasten", true);
    Tekstrubriek("2200.00", "Toelichting Resultatenrekening", 17639, 69);
    VoegToelichtingToe("Eigen toelichting bij de Resultatenrekening van maximaal 99 regels");

    // A group of its own other than 0, so this last page does not act as the head of a section.
    Groep(2800);
    Help("Jaarstukken_Omzetbelasting");
    Pagina("2800.00", 2, "Controleberekening BTW", 171);
    ZetZoekwoorden("Omzetbelasting~KOR~kwartaal");
}

}  // namespace

// Appends an empty entry with the defaults and the current build state, and returns it for the
// caller to fill. The slot number is checked before anything is allocated, and the count goes up
// only when the slot is filled, so a failure on the way leaves the count on the last complete
// entry. An entry enters the index in the pass that InitJaarstukCodes makes after the fill steps,
// not here.
TCode& NieuweJaarstukCode() {
    const Int32 nummer = ck::index(AantalJaarstukCodes + 1, 1, JaarstukCodeSlots);
    auto c = std::make_unique<TCode>();
    InitCode(*c);
    c->OmschrijvingKop = "Omschrijving";
    c->OmschrijvingLengte = 33;
    c->HelpOnderwerp = bouw.help;
    // Despite its name this is the group from the build state and not the number of the slot: many
    // entries share one value.
    c->JaarstukNummer = static_cast<uint16_t>(bouw.groep);
    for (std::size_t k = 1; k <= 8; ++k) c->Valuta[k] = 1;
    // Holds for rubrics that set no level themselves, such as the text rubrics; the line, asset
    // and reserve cards raise it to 4.
    c->Niveau = 3;
    JaarstukCodetabel[static_cast<std::size_t>(nummer)] = std::move(c);
    AantalJaarstukCodes = nummer;
    return Laatste();
}

// Makes a line card of six columns in an order that is not chronological: the end of the year is
// in 4 (commercial), 1 (correction) and 5 (fiscal), the beginning in 2, 3 and 6.
// BerekenJaarstukKaart relies on exactly this layout. With 1000 in column 4 and -200 in column 1,
// column 5 becomes 800.
TCode& MaakRegelCode(int basis, std::string_view code, std::string_view vraag, std::string_view kop,
                     std::string_view titel) {
    TCode& c = NieuweJaarstukCode();
    c.DoosSoort = 1;
    c.Code = AnsiString(code);
    c.KoppelCode = AnsiString(vraag);
    c.Groep = AnsiString(kop);
    c.Titel = AnsiString(titel);
    c.Zoekwoorden = bouw.sectie;
    c.Niveau = 4;
    Kolom(c, 1, NrFiscCorrEind(basis), "+/- fisc.", 9);
    Kolom(c, 2, NrCommBegin(basis), bouw.beginKop, 9);
    Kolom(c, 3, NrFiscCorrBegin(basis), "+/- fisc.", 9);
    Kolom(c, 4, NrCommEind(basis), bouw.eindKop, 9);
    // Columns 5 and 6 are calculated and not shown, but they keep an item number so that the
    // fiscal totals exist beside the commercial ones.
    Kolom(c, 5, NrFiscEind(basis), "", 0);
    Kolom(c, 6, NrFiscBegin(basis), "", 0);
    c.Rekensoort = jaarstukreken::Regel;
    c.Toelichting = RegelToelichting;
    return c;
}

// Makes the card of a building asset with fifteen columns: value at the end and the beginning,
// cost, residual and floor value, and the depreciation of this year and last year. It is called
// twice for each asset with the same basis and code; only the texts differ.
TCode& MaakActivumCode(int basis, std::string_view code, std::string_view vraag, bool bodemwaarde,
                       std::string_view kop, std::string_view titel) {
    TCode& c = NieuweJaarstukCode();
    c.DoosSoort = 3;
    c.Code = AnsiString(code);
    c.KoppelCode = AnsiString(vraag);
    c.Groep = AnsiString(kop);
    c.Titel = AnsiString(titel);
    c.Zoekwoorden = bouw.sectie;
    c.Niveau = 4;
    struct K {
        int item;
        const char* kop;
        bool berekend;
    };
    // The row order is the column order. The basis is the commercial value at the end, so the
    // three numbers before it belong to columns 7 to 9: for 17844, column 7 is item 17841 and
    // column 15 is item 17855.
    const K kolommen[15] = {
        {basis, "Commercieel eind", false},
        {basis + 1, "+/- fisc.", false},
        {basis + 2, "Fiscaal eind", true},
        {basis + 3, "Commercieel begin", false},
        {basis + 4, "+/- fisc.", false},
        {basis + 5, "Fiscaal begin", true},
        {basis - 3, "Kostprijs", false},
        {basis - 2, "Restwaarde", false},
        {basis - 1, bodemwaarde ? "Bodemwaarde" : "", !bodemwaarde},
        {basis + 6, "Afschrijving comm", false},
        {basis + 7, "+/- fisc.", false},
        {basis + 8, "Afschrijving fiscaal", true},
        {basis + 9, "Afschrijving vrg jaar comm", false},
        {basis + 10, "+/- fisc.", false},
        {basis + 11, "Afschrijving vrg jaar fiscaal", true},
    };
    // Columns count from 1 and the array from 0, hence the k - 1. NieuweJaarstukCode marks columns
    // 1 to 8 as currency; here the mark is extended to all fifteen.
    for (int k = 1; k <= 15; ++k) {
        const K& kolom = kolommen[k - 1];
        Kolom(c, k, kolom.item, kolom.kop, 9);
        // Columns 3, 6, 12 and 15 are read-only because the calculation overwrites them; a change
        // in the formulas for this kind has to be matched in the table above. Column 9 is also
        // closed when the asset has no floor value, though nothing is calculated for it.
        c.AlleenLezen[static_cast<std::size_t>(k)] = kolom.berekend ? 1 : 0;
        c.Valuta[static_cast<std::size_t>(k)] = 1;
    }
    c.Rekensoort = jaarstukreken::Activum;
    // Appended rather than joined with +: GCC 12 warns falsely about the inlined copy of a joined temporary.
    c.Toelichting = "\r\nLet op: Zowel balanswaarden als afschrijvingen \r\n";
    c.Toelichting += RegelToelichting;
    return c;
}

// Makes the card of a reserve: last year's position in column 4, plus the addition in 1, minus the
// withdrawal in 2, gives this year's position in 3. From 1000, an addition of 200 and a withdrawal
// of 300 follows 900. The basis is the item of last year's position, not that of column 1.
TCode& MaakReserveCode(int basis, std::string_view code, std::string_view titel, std::string_view kop) {
    TCode& c = NieuweJaarstukCode();
    c.DoosSoort = 1;
    c.Code = AnsiString(code);
    c.Titel = AnsiString(titel);
    c.Groep = AnsiString(kop);
    c.Zoekwoorden = bouw.sectie;
    c.Niveau = 4;
    Kolom(c, 1, basis + 1, "Voeg toe", 9);
    Kolom(c, 2, basis + 2, "Onttrek", 9);
    Kolom(c, 3, basis + 3, "Dit jaar", 9);
    Kolom(c, 4, basis, "Vorig jaar", 9);
    // The three entered columns are limited to positive amounts because the formula supplies the
    // sign: a withdrawal typed as -300 would be subtracted and so raise the reserve.
    c.AlleenPositief[1] = 1;
    c.AlleenPositief[2] = 1;
    c.AlleenPositief[4] = 1;
    c.AlleenLezen[3] = 1;
    c.Rekensoort = jaarstukreken::Reserve;
    return c;
}

void VulJaarstukCodes() {
    // A second build would otherwise start with what the previous one left: group 2800 and the
    // headings "Dit jaar" and "Vorig jaar" on the lines of the balance.
    bouw = TBouwstaat{};
    // The order is fixed. It decides the slot numbers, which entry of a code used twice comes
    // first, and the headings that VulPassiva passes on to VulResultaten.
    VulBedrijf();
    VulActiva();
    VulPassiva();
    VulResultaten();
}

void InitJaarstukCodes() {
    // Only the first call builds; a later one just counts, so references into the table stay
    // valid. Every call needs its own RuimJaarstukCodesOp.
    if (initialisaties++ > 0) return;
    for (auto& slot : JaarstukCodetabel) slot.reset();
    // The count goes to 0 before the fill steps, so that the first entry lands in slot 1.
    AantalJaarstukCodes = 0;
    VulJaarstukCodes();
    eersteSlot.clear();
    std::size_t agrarisch = 0;
    // Entries left over from an earlier build are wiped, since the new list need not fill all
    // places.
    for (auto& e : AgrarischeJaarstukCodes) e = TAgrarischeCode{};
    for (Int32 n = 1; n <= AantalJaarstukCodes; ++n) {
        TCode& c = *JaarstukCodetabel[static_cast<std::size_t>(n)];
        // The depreciation cards of the building assets already have a shown code, such as
        // "1902.10"; the others show the code they are looked up by.
        if (c.ToonCode.empty()) c.ToonCode = c.Code;
        // try_emplace leaves an existing key alone, and the slots are walked upwards, so "401.10"
        // keeps the slot of the balance card and not that of the depreciation card.
        eersteSlot.try_emplace(c.Code, n);
        // More agrarian rubrics than the visibility table holds would be left out.
        if (AgrarischMerk(c) == 10 && agrarisch < AgrarischeJaarstukCodes.size())
            AgrarischeJaarstukCodes[agrarisch++].Code = c.Code;
    }
}

// Frees the table when the last user is gone. An extra call at 0 does nothing, so the counter
// cannot become negative. References from JaarstukCodeOp end here; the copies made by
// HaalJaarstukCode do not.
void RuimJaarstukCodesOp() {
    if (initialisaties == 0 || --initialisaties > 0) return;
    for (auto& slot : JaarstukCodetabel) slot.reset();
    AantalJaarstukCodes = 0;
    eersteSlot.clear();
}

// Checks against the number of entries and not the number of slots, so the 0 that ZoekJaarstukCode
// returns for an unknown code is not a valid number here, nor is any number while the table is
// empty. The reference points into the table itself.
const TCode& JaarstukCodeOp(Int32 nummer) {
    const auto& slot = JaarstukCodetabel[static_cast<std::size_t>(ck::index(nummer, 1, AantalJaarstukCodes))];
    if (!slot) throw rt::ERangeError();
    return *slot;
}

// Compares at most the first nine characters, so whatever follows the ninth has no influence. The
// result is the slot number, or 0 when the code is unknown, which cannot be confused with an entry
// because slots start at 1.
Int32 ZoekJaarstukCode(std::string_view code) {
    const auto it = eersteSlot.find(code.substr(0, 9));
    return it == eersteSlot.end() ? 0 : it->second;
}

// Gives the caller a copy. For an unknown code the output is reset as well, so that a caller who
// reuses a variable does not go on with the rubric of an earlier lookup.
bool HaalJaarstukCode(std::string_view code, TCode& uit) {
    const Int32 nummer = ZoekJaarstukCode(code);
    if (nummer == 0) {
        InitCode(uit);
        return false;
    }
    uit = JaarstukCodeOp(nummer);
    return true;
}

// Recalculates the derived columns of the current card in place, from the columns entered; the
// kind determines what each column means. An unknown kind leaves the card as it is.
void BerekenJaarstukKaart(uint8_t rekensoort) {
    namespace jr = jaarstukreken;
    auto& c = HuidigeKaart.Bedrag;
    // The line formula shared by four kinds: fiscal end is 1 + 4, fiscal beginning is 2 + 3. A
    // kind that sets the corrections itself must do so before calling it.
    const auto regel = [&c] {
        c[5] = ck::add(c[1], c[4]);
        c[6] = ck::add(c[2], c[3]);
    };
    switch (rekensoort) {
        case jr::TekstGevuld:
            c[3] = HuidigeKaart.Omschrijving.empty() ? 0 : 1;
            break;
        case jr::Herinvestering: {
            const bool tekst = !HuidigeKaart.Omschrijving.empty();
            // A card with neither amounts nor a description counts as empty and is not marked,
            // even if a year is filled in. A book profit of 500 with a description but no year
            // gives 1; adding the year brings it back to 0.
            const bool leeg = c[2] == 0 && c[3] == 0 && !tekst;
            const bool compleet = tekst && !HuidigeKaart.VeldA.empty();
            c[4] = leeg || compleet ? 0 : 1;
            break;
        }
        case jr::Kopie:
            c[1] = c[3];
            break;
        case jr::Regel:
            regel();
            break;
        case jr::FiscaalNul:
            // Each correction cancels the commercial amount of the same period: with 800 in column
            // 4, column 1 becomes -800 and column 5 becomes 0.
            c[1] = ck::neg(c[4]);
            c[3] = ck::neg(c[2]);
            regel();
            break;
        case jr::Reserve:
            // Last year's position plus the addition minus the withdrawal, passed through
            // NietNegatief. Column 5 takes the same result, so it must be set after column 3.
            c[3] = NietNegatief(ck::sub(ck::add(c[4], c[1]), c[2]));
            c[5] = c[3];
            break;
        case jr::Voorziening:
            // The fiscal columns must be calculated first, since the movement is taken from them.
            // Columns 7 and 8 get the same difference in opposite directions: with 800 at the end
            // and 500 at the beginning, 300 goes into column 7 as the addition.
            regel();
            c[7] = NietNegatief(ck::sub(c[5], c[6]));
            c[8] = NietNegatief(ck::sub(c[6], c[5]));
            break;
        case jr::FiscaalGelijk:
            // Without corrections the fiscal columns 5 and 6 (exported with the card) equal the commercial ones.
            c[1] = 0;
            c[3] = 0;
            regel();
            break;
        case jr::Activum:
            // Four times commercial plus correction gives fiscal: value at the end, value at the
            // beginning, depreciation this year and last year. With 50000 in column 1 and -5000 in
            // column 2, column 3 becomes 45000. Columns 7 to 9 are left as entered.
            c[3] = ck::add(c[1], c[2]);
            c[6] = ck::add(c[4], c[5]);
            c[12] = ck::add(c[10], c[11]);
            c[15] = ck::add(c[13], c[14]);
            break;
        case jr::Omgekeerd:
            c[2] = c[4];
            c[3] = NietNegatief(c[1]);
            c[5] = c[3];
            break;
        case jr::Onttrekking:
            // Exactly the lower-case "j"; what the card box stores for a typed "J" is the card box's business.
            c[4] = HuidigeKaart.Codeteken == "j" ? c[3] : 0;
            break;
        default:
            break;
    }
}
