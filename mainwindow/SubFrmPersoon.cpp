/*
 * Runs the personal-data screen of a return: a notebook of pages for the filer, the situation, the
 * partner, the children and further details. Tables name each bound control with its page and
 * stored value; TPersoonPaginaBouwer turns them into controls, page 0 at construction and the
 * others when first shown or asked for by name. RegistreerControls binds the current page's
 * controls to the stored values, Bereken recalculates, and ToonToestand then shows, hides and
 * locks. The map controls_ links these parts by name, so a control's name has to be spelled alike
 * in tables, rules and handlers. Most handlers leave the current field before they act and finish
 * by refreshing or rebuilding the screen.
 */
#include "mainwindow/SubFrmPersoon.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QTimer>
#include <array>
#include <functional>

#include "calculation/AangeverPartner.h"
#include "calculation/Belastingplicht.h"
#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Statusvragen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "foundation/Verzendwijze.h"
#include "framework/InfoBar.h"
#include "framework/KolSGrid32.h"
#include "framework/SchermBouw.h"
#include "framework/VitCombo.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/FrmSelecteer.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/PersoonKoppeling.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Belastingkantoren.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"
#include "sending/UitstelClient.h"

namespace {

using V = TPersoonVar;

// A label of the program takes its text as its caption, so that it widens to show the whole text.
void ZetLabelTekst(QLabel* L, const AnsiString& Tekst) {
    // A plain QLabel is not one of the program's own labels and gets its text directly. A null
    // pointer fails both tests, so a label that was not found is passed over.
    if (auto* V = dynamic_cast<TVitCustomLabel*>(L)) {
        V->SetCaption(Tekst);
        if (Tekst.find('\n') != AnsiString::npos) V->adjustSize();  // every line in full
    } else if (L) {
        L->setText(vq::qs(Tekst));
    }
}

// ---- the tables

const std::array<TPersoonPagina, PersoonPaginaAantal> kPaginas = {{
    {"Aangever", "Personalia_aangever", "Persoonlijke_gegevens",
     "achternaam~telefoonnummer~adres~aangiftebiljet~overlijden~f-biljet~woonplaats~rekeningnummer~geboortedatum"},
    {"Situatie", "Bepalen_situatie", "Partnersituatie",
     "ongehuwd~overlijden~samenwonen~huisgenoot~partner~alleenstaande ouder~gezamenlijke huishouding~"
     "bloedverwant~zes maanden"},
    {"Partner", "Personalia_partner", "Persoonlijke_gegevens",
     "achternaam~telefoonnummer~adres~aangiftebiljet~overlijden~f-biljet~woonplaats~rekeningnummer~geboortedatum"},
    {"Kind", "Gegevens_kinderen", "Kinderen",
     "heffingskortingen~geboortedatum jongste kind~in belangrijke mate onderhouden~aanvullende kinderkorting~"
     "combinatiekorting~aanvullende alleenstaande ouderkorting~kindertoeslag~aantal kinderen"},
    {"Buitenlandse situatie", "Buitenlander", "Buitenlandse_situatie",
     "buitenland~belastingplicht~duitsland~belgie~binnenlandse~emigratie~immigratie"},
    {"Bijzondere partnersituatie", "Bepalen_situatie", "",
     "periode ongehuwd samenwonen~samenwoonperiode~art. 8.9~verhoging gecombineerde heffingskorting"},
    {"Dossier", "Dossier", "Persoonlijke_gegevens",
     "belastingkantoor~inspectie~behandeld~brief~aantekeningen~klantnummer~type klant~team/dossiernummer~factuur"},
    {"Vertegenwoordiger F-biljet", "Ondertekenaar", "Ondertekenaar", "overlijden~ondertekenaar"},
}};

// The controls: how each is built. Items of a radio group are separated by "|", Letters are its
// EnabledChars; Cijfers limits a grid to digits.
enum class TSoortControl : std::uint8_t { Grid, Groep, Vink, Label };
struct TControlBouw {
    const char* Naam;
    TSoortControl Soort;
    Int32 Rijen;          // grid rows
    const char* Items;    // radio group
    const char* Letters;  // radio group
    bool Cijfers;         // grid: digits only
};

// Pages 0 and 2: one row per field, the filer's control, the partner's, and the binding.
struct TPersonaliaVeld {
    // The filer's name is also the key for the caption, on the partner's page as well.
    const char* Aangever;
    const char* Partner;
    // Row within the grid: 0 except for the second line of the two telephone grids, which take two
    // rows of this table.
    Int32 Rij;
    V Var;
    Int32 Item;
    TvalType Soort;
    // The largest number of characters; BouwPersonalia does not apply it to dates.
    Int32 Max;
    // Choices separated by "|". Without them a Code field becomes a check box and any other field
    // a grid.
    const char* Items;
    const char* Letters;
    bool Cijfers;
    bool Adres;  // bound to the record that holds the page person's address
};

// The order here is the order in which the controls are made, and so the order of the Tab key.
// Both pages use the same item numbers; what differs is the control's name and the person whose
// record is bound. A new field needs both names, or one of the pages loses it.
const TPersonaliaVeld kPersonalia[] = {
    {"kgVoorletters", "kgVoorlettersE", 0, V::Tekst, 10114, valTekstMetAcc, 15, nullptr, nullptr, false, false},
    {"kgTussenvoegsels", "kgTussenVoegselsE", 0, V::Tekst, 10115, valTekstMetAcc, 15, nullptr, nullptr, false, false},
    {"kgVoorNaam", "kgVoornaamE", 0, V::Tekst, 10089, valTekstMetAcc, 15, nullptr, nullptr, false, false},
    {"kgAchternaam", "kgAchternaamE", 0, V::Tekst, 10021, valTekstMetAcc, 35, nullptr, nullptr, false, false},
    {"kgTitel", "kgTitelE", 0, V::Tekst, 10113, valTekst, 15, nullptr, nullptr, false, false},
    {"kgAchtervoegsels", "kgAchtervoegselsE", 0, V::Tekst, 10116, valTekst, 15, nullptr, nullptr, false, false},
    {"kgSoFi", "kgSofiE", 0, V::Tekst, 10028, valTekst, 9, nullptr, nullptr, true, false},
    {"kgGebDatum", "kgDatGebE", 0, V::Tekst, 10027, valDatumEE, 8, nullptr, nullptr, false, false},
    {"ErgGeslacht", "ergGeslachtE", 0, V::Code, 12007, val1KarStr, 1, "Man|Vrouw", "mv", false, false},
    {"ErgGeenGEbDatumA", "ERGGeenGebDatumE", 0, V::Code, 12032, val1KarStr, 1, "Nee|Ja", "nj", false, false},
    {"kgTel1", "kgTel1E", 0, V::Tekst, 10024, valTekst, 15, nullptr, nullptr, false, false},
    {"kgTel1", "kgTel1E", 1, V::Tekst, 10025, valTekst, 15, nullptr, nullptr, false, false},
    {"kgTel2", "kgTel2E", 0, V::Tekst, 10117, valTekst, 15, nullptr, nullptr, false, false},
    {"kgTel2", "kgTel2E", 1, V::Tekst, 10118, valTekst, 15, nullptr, nullptr, false, false},
    {"ERGWelkTelA", "ERgWelkTelE", 0, V::Code, 12008, val1KarStr, 1, "Thuis|Werk|Mobiel|Geen", "twmg", false, false},
    {"kgEmailAang", "kgEmailE", 0, V::Tekst, 10083, valTekst, 40, nullptr, nullptr, false, false},
    {"kgStraat", "kgStraatE", 0, V::Tekst, 10022, valTekst, 35, nullptr, nullptr, false, true},
    {"kgHuisNr", "kgHuisNrE", 0, V::Tekst, 10119, valTekst, 5, nullptr, nullptr, true, true},
    {"kgHuisNrExt", "kgHuisNrExtE", 0, V::Tekst, 10120, valTekst, 10, nullptr, nullptr, false, true},
    {"kgPostCode", "kgPostCodeE", 0, V::Tekst, 10026, valTekst, 10, nullptr, nullptr, false, true},
    {"kgPlaats", "kgPlaatsE", 0, V::Tekst, 10023, valTekst, 29, nullptr, nullptr, false, true},
    {"kgLand", "kgLandE", 0, V::Tekst, 10111, valTekstMetAcc, 20, nullptr, nullptr, false, true},
    {"KgLandcode", "KgLandcodeE", 0, V::Tekst, 10137, valTekst, 3, nullptr, nullptr, false, true},
    {"ErgBiljet", "ErgBiljetEcht", 0, V::Code, 12010, val1KarStr, 1, "P(art)|W|F|C|M|G(een)", "pwfcmg", false, false},
    {"kgOverlDatum", "kgDatOverlEcht", 0, V::Tekst, 10020, valDatumEE, 8, nullptr, nullptr, false, false},
    {"kgBankrekening", "kgBankRekEcht", 0, V::Tekst, 10060, valTekst, 18, nullptr, nullptr, false, false},
    {"ergRekAang", "ergRekEcht", 0, V::Code, 12037, val1KarStr, 1, "Nee|Ja", "nj", false, false},
    {"cbxKoppelAang", "cbxKoppelEcht", 0, V::Code, 12042, val1KarStr, 1, nullptr, nullptr, false, false},
};

// The captions in front of the fields of pages 0 and 2, by the filer's control; the groups and boxes that carry
// their own text or stand beside a question label of their own have none.
const std::pair<const char*, const char*> kPersonaliaKoppen[] = {
    {"kgVoorletters", "Voorletters"},
    {"kgTussenvoegsels", "Tussenvoegsels"},
    {"kgVoorNaam", "Voornaam"},
    {"kgAchternaam", "Achternaam"},
    {"kgTitel", "Titel"},
    {"kgAchtervoegsels", "Achtervoegsels"},
    {"kgSoFi", "BSN"},
    {"kgGebDatum", "Geboortedatum"},
    {"ErgGeslacht", "Geslacht"},
    {"ERGWelkTelA", "Telefoon in de aangifte"},
    {"kgEmailAang", "E-mailadres"},
    {"kgStraat", "Straat"},
    {"kgHuisNr", "Huisnummer"},
    {"kgHuisNrExt", "Toevoeging"},
    {"kgPostCode", "Postcode"},
    {"kgPlaats", "Woonplaats"},
    {"kgLand", "Land"},
    {"KgLandcode", "Landcode"},
    {"ErgBiljet", "Soort aangifte"},
    {"kgOverlDatum", "Datum overlijden"},
    {"kgBankrekening", "Rekeningnummer"},
    {"ergRekAang", "Wijkt rekeningnummer af?"},
};

// The comparison is made on the text, not on the pointers. Null means that no caption is placed in
// front of the field, as for the telephone grids, which have a caption for each row.
const char* PersonaliaKop(const char* Aangever) {
    for (const auto& [Naam, Kop] : kPersonaliaKoppen)
        if (std::string_view(Naam) == Aangever) return Kop;
    return nullptr;
}

// The captions in front of the other pages' fields, by control: the label's name (the rules show, hide and
// enable it with its field) and its text ("####" the tax year). The partner's captions of the foreign page
// hide with the partner part.
struct TVeldKop {
    // The field the caption belongs to; the lookup takes the first row with this name.
    const char* Control;
    const char* Naam;
    const char* Tekst;
};

// The label names in the second column are the ones the Toon methods and Bijschrift look for. In
// "Belgi\xEB," the comma ends the escape; a digit or a letter a to f straight after it would be
// read as part of the character code.
const TVeldKop kAndereKoppen[] = {
    // page 1
    {"erggehuwd", "NlSituatie", "Situatie"},
    {"ERGPeriodeInschrijf", "NlPeriodevraag", "Periode ingeschreven op hetzelfde woonadres "},
    {"ERGNotarisED", "nLVraagsamen", "Notarieel samenlevingscontract? "},
    {"ERgvorigjaarPartner", "NlVorigjaarPartner", "In ###- ook partner? "},
    {"ErgVerzoekEchtscheiding", "NlvraagScheiding", "Verzoek tot echtscheiding ingediend? "},
    {"KgDatumSCheiding", "NlVerzoekDatumScheiding", "Datum verzoek echtscheiding "},
    {"ErgFiscaaljaar", "NlFiscaaljaar", "Kiest u voor fiscaal jaarpartnerschap? "},
    // page 3
    {"kgNaamKind", "LVoornaamKind", "Voorletters jongste kind"},
    {"kgDatGebKind", "LGebdatKind", "Geboortedatum jongste kind"},
    {"rgkinderenookvanpartner", "lgeldenvoorwaardenpartner", "Kind van deel-jaarpartner (lees eerst de F1-help)"},
    {"KgNaamKindPartner", "LVoornaamKindP", "Voorletters jongste kind partner"},
    {"KGDatGebKindPartner", "LGebdatKindP", "Geboortedatum jongste kind partner"},
    {"ERGstrengePartner", "NlStrengePartner", "Formele partnercontrole comb.k? (F1)"},
    {"clCombiKorting", "NlCombiKorting", "Recht op combinatiekorting"},
    // page 4
    {"Kgwelkelandenaang", "LLandenAang", "Woonlanden aangever (landcode, periode)"},
    {"Kgwelkelandenecht", "LLandenEcht", "Woonlanden partner (landcode, periode)"},
    {"Kgnationaliteitaang", "LNationaliteitAang", "Nationaliteit aangever"},
    {"Kgnationaliteitecht", "LNationaliteitEcht", "Nationaliteit partner"},
    {"RgNedBelastingAang", "LNedBelastingAang", "Aangever: inkomen of vermogen in Nederland?"},
    {"RgNedBelastingEcht", "LNedBelastingEcht", "Partner: inkomen of vermogen in Nederland?"},
    {"RgWoondeInAang", "LWoondeInAang", "Aangever: woonde in Belgi\xEB, Suriname of Aruba?"},
    {"RgWoondeInEcht", "LWoondeInEcht", "Partner: woonde in Belgi\xEB, Suriname of Aruba?"},
    {"RgBinBelPlichtAaang", "LBinBelPlichtAang", "Aangever: binnenlands belastingplichtig in de buitenlandse periode?"},
    {"RgBinBelPlichtEcht", "LBinBelPlichtEcht", "Partner: binnenlands belastingplichtig in de buitenlandse periode?"},
    {"ErgWoonlandVerklaringA", "LWoonlandAang", "Aangever: inkomensverklaring van het woonland?"},
    {"ErgWoonlandVerklaringE", "LWoonlandEcht", "Partner: inkomensverklaring van het woonland?"},
    {"KgPeriodeKwalificerenAang", "LKwalificerenAang", "Periode kwalificerend aangever"},
    {"KgPeriodeKwalificerenEcht", "LKwalificerenEcht", "Periode kwalificerend partner"},
    {"KgmigratieA", "LMigratieA", "Migratiedatum aangever"},
    {"KgmigratieE", "LMigratieEcht", "Migratiedatum partner"},
    {"RgMigratieA", "LMigratieSoort", "Immigratie of emigratie"},
    // page 5
    {"KGIntikPeriodeHuwSamen", "LPeriodeHuwSamen", "Periode getrouwd of samenwonend"},
    {"ErgAangOnderh", "NlAangOnderh", "Werd de aangever meer dan 6 maanden door ouders onderhouden? "},
    {"ErgEchtOnderh", "NlEchtOnderh", "Werd de partner meer dan 6 maanden door ouders onderhouden? "},
    {"ClGetrouwdNEDperA", "NlGetrouwdNedPer", "Was in #### in de Nederlandse periode getrouwd? "},
    {"ClZelfdeAdresNEdPerA", "MZelfdeWoonadres2", "in de Nederlandse periode? "},
    {"ClPartnersVerdeelNedA", "NlPartnerVerdeelNedPeriode", "Partners in de Nederlandse periode? "},
    {"ClMeerdan6MaandenNedA", "NlmEerdan6NedPer", "Meer dan 6 maanden partner in de Nederlandse periode? "},
    {"ClZelfdeMigratieDA", "LZelfdeMigratie", "Zelfde migratiedatum? "},
    // page 6
    {"cmbKantAang", "LKantoorAang", "Belastingkantoor aangever"},
    {"cmbKantEcht", "LKantoorEcht", "Belastingkantoor partner"},
    {"KgbehandeldDoor", "LBehandeldDoor", "Behandeld door (tbv brief)"},
    {"clDatAang", "LDatAfmelden", "Datum afmelden uitstel"},
    {"clDatEcht", "LDatAfmeldenE", "Datum afmelden uitstel partner"},
    // page 7
    {"kgVoorlettersO", "LKop_kgVoorlettersO", "Voorletters"},
    {"kgTussenvoegselsO", "LKop_kgTussenvoegselsO", "Tussenvoegsels"},
    {"kgAchternaamO", "LKop_kgAchternaamO", "Achternaam"},
    {"kgTitelO", "LKop_kgTitelO", "Titel"},
    {"kgAchtervoegselsO", "LKop_kgAchtervoegselsO", "Achtervoegsels"},
    {"kgEmailO", "LKop_kgEmailO", "E-mailadres"},
    {"kgStraatO", "LKop_kgStraatO", "Straat"},
    {"kgHuisNrO", "LKop_kgHuisNrO", "Huisnummer"},
    {"kgHuisNrExtO", "LKop_kgHuisNrExtO", "Toevoeging"},
    {"kgPostcodeO", "LKop_kgPostcodeO", "Postcode"},
    {"kgPlaatsO", "LKop_kgPlaatsO", "Woonplaats"},
    {"KgLandCodeVert", "LKop_KgLandCodeVert", "Landcode"},
    {"ErgGeslachtO", "LKop_ErgGeslachtO", "Geslacht"},
    {"ERgTelefoonVertegen", "LKop_ERgTelefoonVertegen", "Telefoon in de aangifte"},
};

// Headings that stand on a line of their own above a field and its caption.
const TVeldKop kKopregels[] = {
    {"KgmigratieA", "NlBijMBiljet", "Bij M-biljet "},
    {"ClGetrouwdNEDperA", "NlPartnerNEdPer", "Fiscaal partnerschap in de Nederlandse periode "},
    {"ClZelfdeAdresNEdPerA", "LMzelfdewoonadres1", "Op hetzelfde woonadres ingeschreven "},
};

// The column headings of the grids whose rows are no fields of their own (the numbers of both persons, the
// countries lived in, the notes), shown in a heading row over them.
struct TGridKoppen {
    // The grid the headings belong to, by the name it has in the field table.
    const char* Control;
    // Five places, for the widest grid; a narrower one leaves the rest empty.
    std::array<AnsiString, 5> Koppen;
};
const TGridKoppen kGridKoppen[] = {
    {"kgNR", {"Klantnummer", "Type klant", "Team/dossiernummer", "Assistent", "Accordant"}},
    {"Kgwelkelandenaang", {"Landcode", "Periode"}},
    {"Kgwelkelandenecht", {"Landcode", "Periode"}},
    {"KgAanteken", {"Aantekeningen"}},
    {"kgAantekeningen", {"Aantekeningen"}},
};
// Null for a grid without headings. Bijschrift uses the same answer to decide that the rows of a
// grid stand beside no caption of their own.
const TGridKoppen* GridKoppen(std::string_view Control) {
    for (const TGridKoppen& K : kGridKoppen)
        if (Control == K.Control) return &K;
    return nullptr;
}

// The grids of two rows with a caption beside each: the phones, and the filer's row over the partner's.
struct TRijKoppenVeld {
    // Index 0 of both arrays below belongs to the grid's first row, index 1 to its second.
    const char* Control;
    std::array<const char*, 2> Namen;
    std::array<const char*, 2> Teksten;
};
// The partner's telephone grids have rows of their own, because the label names must differ
// between the pages: every label is registered under its name in one shared map.
const TRijKoppenVeld kRijKoppen[] = {
    {"kgTel1", {"LKop_kgTel1", "LKop_kgTel1Werk"}, {"Telefoon thuis", "Telefoon werk"}},
    {"kgTel2", {"LKop_kgTel2", "LKop_kgTel2Fax"}, {"Mobiel", "Fax"}},
    {"kgTel1E", {"LKop_kgTel1E", "LKop_kgTel1EWerk"}, {"Telefoon thuis", "Telefoon werk"}},
    {"kgTel2E", {"LKop_kgTel2E", "LKop_kgTel2EFax"}, {"Mobiel", "Fax"}},
    {"kgTel1O", {"LKop_kgTel1O", "LKop_kgTel1OWerk"}, {"Telefoon thuis", "Telefoon werk"}},
    {"kgTel2O", {"LKop_kgTel2O", "LKop_kgTel2OFax"}, {"Mobiel", "Fax"}},
    {"kgNR", {"LNrAangever", "LNrPartner"}, {"Aangever", "Partner"}},
    {"kgFactuur", {"LFactuur", "LFactuurE"}, {"Factuurbedrag aangever", "Factuurbedrag partner"}},
};
// Null when the grid has no captions per row.
const TRijKoppenVeld* RijKoppenVan(std::string_view Control) {
    for (const TRijKoppenVeld& K : kRijKoppen)
        if (Control == K.Control) return &K;
    return nullptr;
}

// Null for a field without a caption in this table; Plaats then puts the control down alone.
const TVeldKop* AndereKop(std::string_view Control) {
    for (const TVeldKop& K : kAndereKoppen)
        if (Control == K.Control) return &K;
    return nullptr;
}

// The other pages' bindings. Persoon 0 filer, 1 partner, -3 the row's person for the two-row grids
// (row 0 filer, row 1 partner). Items of general codes are 1-50.
struct TVeldRij {
    TPersoonVeld Veld;
    // Null for everything but a radio group; TPersoonPaginaBouwer::Velden then chooses between a
    // computed label and a grid.
    const char* Items;
    const char* Letters;
};

// A marker, not a person: PersoonVelden replaces it by the row number before a field is bound.
// Passed on as it is, it would index the tables per person with -3.
constexpr Int32 kRijPersoon = -3;

// The characters of a radio group's choices together beyond which one row does not fit beside the field
// column (220) of a page at the window's default size.
constexpr std::size_t LangeKeuzes = 50;

// A row reads: control, page, column, row, store, item, person, kind, maximum length, followed by
// the choices and their letters. Within a page the first row that names a control fixes its place
// in the order of making. The grids with several cells are added by the loops after the fixed
// rows.
std::vector<TVeldRij> AndereVelden() {
    std::vector<TVeldRij> R = {
        // page 1
        {{"erggehuwd", 1, 0, 0, V::AlgCode, 36, 0, val1KarStr, 1}, "1|2|3|4", "1234"},
        {{"ERGPeriodeInschrijf", 1, 0, 0, V::AlgCode, 37, 0, val1KarStr, 1},
         "A heel jaar|B 6 maanden of meer|C minder dan 6 maanden|D niet", "abcd"},
        {{"ERGNotarisED", 1, 0, 0, V::AlgCode, 38, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"ERgvorigjaarPartner", 1, 0, 0, V::AlgCode, 18, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"ErgVerzoekEchtscheiding", 1, 0, 0, V::AlgCode, 30, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"KgDatumSCheiding", 1, 0, 0, V::Tekst, 10138, 0, valDatumEE, 8}, nullptr, nullptr},
        {{"ErgFiscaaljaar", 1, 0, 0, V::AlgCode, 35, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        // page 3
        {{"kgNaamKind", 3, 0, 0, V::Tekst, 10037, 0, valTekst, 6}, nullptr, nullptr},
        {{"kgDatGebKind", 3, 0, 0, V::Tekst, 10038, 0, valDatumEE, 8}, nullptr, nullptr},
        {{"rgkinderenookvanpartner", 3, 0, 0, V::AlgCode, 22, 0, val1KarStr, 1},
         "Ja, zelfde kind|Geen kind|Ander kind / co-ouders", "jga"},
        {{"KgNaamKindPartner", 3, 0, 0, V::Tekst, 10037, 1, valTekst, 6}, nullptr, nullptr},
        {{"KGDatGebKindPartner", 3, 0, 0, V::Tekst, 10038, 1, valDatumEE, 8}, nullptr, nullptr},
        {{"ERGstrengePartner", 3, 0, 0, V::AlgCode, 17, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"CLHeeftPartnerA", 3, 0, 0, V::Waarde, 467, 0, valInt, 0}, nullptr, nullptr},
        {{"CLHeeftPartnerE", 3, 0, 0, V::Waarde, 467, 1, valInt, 0}, nullptr, nullptr},
        {{"CIAHKA", 3, 0, 0, V::Waarde, 484, 0, valInt, 0}, nullptr, nullptr},
        {{"ClIahkE", 3, 0, 0, V::Waarde, 484, 1, valInt, 0}, nullptr, nullptr},
        // the combination-credit answer the recalculation stores per person
        {{"clCombiKorting", 3, 0, 0, V::Code, 12065, 0, valJN, 1}, nullptr, nullptr},
        {{"clCombiKortingE", 3, 0, 0, V::Code, 12065, 1, valJN, 1}, nullptr, nullptr},
        // page 4
        {{"Kgnationaliteitaang", 4, 0, 0, V::Tekst, 10156, 0, valTekst, 3}, nullptr, nullptr},
        {{"Kgnationaliteitecht", 4, 0, 0, V::Tekst, 10156, 1, valTekst, 3}, nullptr, nullptr},
        {{"RgNedBelastingAang", 4, 0, 0, V::Code, 12076, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"RgNedBelastingEcht", 4, 0, 0, V::Code, 12076, 1, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"RgWoondeInAang", 4, 0, 0, V::Code, 12077, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"RgWoondeInEcht", 4, 0, 0, V::Code, 12077, 1, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"RgBinBelPlichtAaang", 4, 0, 0, V::Code, 12079, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"RgBinBelPlichtEcht", 4, 0, 0, V::Code, 12079, 1, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"ErgWoonlandVerklaringA", 4, 0, 0, V::Code, 12064, 0, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"ErgWoonlandVerklaringE", 4, 0, 0, V::Code, 12064, 1, val1KarStr, 1}, "Ja|Nee", "jn"},
        {{"KgPeriodeKwalificerenAang", 4, 0, 0, V::Tekst, 10015, 0, valPeriode, 11}, nullptr, nullptr},
        {{"KgPeriodeKwalificerenEcht", 4, 0, 0, V::Tekst, 10015, 1, valPeriode, 11}, nullptr, nullptr},
        {{"KgmigratieA", 4, 0, 0, V::Tekst, 10155, 0, valDatumEE, 8}, nullptr, nullptr},
        {{"KgmigratieE", 4, 0, 0, V::Tekst, 10155, 1, valDatumEE, 8}, nullptr, nullptr},
        {{"RgMigratieA", 4, 0, 0, V::Code, 12080, 0, val1KarStr, 1}, "Immigratie|Emigratie", "ie"},
        {{"ClfeitelijkAang", 4, 0, 0, V::Waarde, 466, 0, valInt, 0}, nullptr, nullptr},
        {{"clfeitelijkEcht", 4, 0, 0, V::Waarde, 466, 1, valInt, 0}, nullptr, nullptr},
        {{"ClAprorata", 4, 0, 0, V::Prorata, 0, 0, valTekst, 25}, nullptr, nullptr},
        {{"ClEprorata", 4, 0, 0, V::Prorata, 0, 1, valTekst, 25}, nullptr, nullptr},
        // page 5
        {{"KGIntikPeriodeHuwSamen", 5, 0, 0, V::Tekst, 10016, 0, valPeriode, 11}, nullptr, nullptr},
        {{"ErgAangOnderh", 5, 0, 0, V::Code, 12069, 0, val1KarStr, 1}, "Nee|Ja", "nj"},
        {{"ErgEchtOnderh", 5, 0, 0, V::Code, 12069, 1, val1KarStr, 1}, "Nee|Ja", "nj"},
        {{"ClPartnerA", 5, 0, 0, V::RekenTekst, 8, 0, valTekst, 40}, nullptr, nullptr},
        {{"ClPartnerE", 5, 0, 0, V::RekenTekst, 8, 1, valTekst, 40}, nullptr, nullptr},
        {{"ClGetrouwdNEDperA", 5, 0, 0, V::Code, 12001, 0, val1KarStr, 1}, nullptr, nullptr},
        {{"ClGetrouwdNEDpere", 5, 0, 0, V::Code, 12001, 1, val1KarStr, 1}, nullptr, nullptr},
        {{"ClZelfdeAdresNEdPerA", 5, 0, 0, V::Code, 12002, 0, val1KarStr, 1}, nullptr, nullptr},
        {{"ClZelfdeAdresNEdPere", 5, 0, 0, V::Code, 12002, 1, val1KarStr, 1}, nullptr, nullptr},
        {{"ClPartnersVerdeelNedA", 5, 0, 0, V::Code, 12003, 0, val1KarStr, 1}, nullptr, nullptr},
        {{"ClPartnersVerdeelNede", 5, 0, 0, V::Code, 12003, 1, val1KarStr, 1}, nullptr, nullptr},
        {{"ClMeerdan6MaandenNedA", 5, 0, 0, V::Code, 12006, 0, val1KarStr, 1}, nullptr, nullptr},
        {{"ClZelfdeMigratieDA", 5, 0, 0, V::AlgCode, 16, 0, val1KarStr, 1}, nullptr, nullptr},
        // page 6
        {{"KgbehandeldDoor", 6, 0, 0, V::Tekst, 10058, 0, valTekst, 35}, nullptr, nullptr},
        {{"clDatAang", 6, 0, 0, V::Tekst, 10080, 0, valDatumEE, 8}, nullptr, nullptr},
        {{"clDatEcht", 6, 0, 0, V::Tekst, 10080, 1, valDatumEE, 8}, nullptr, nullptr},
        // page 7
        {{"kgVoorlettersO", 7, 0, 0, V::Tekst, 10121, 0, valTekstMetAcc, 15}, nullptr, nullptr},
        {{"kgTussenvoegselsO", 7, 0, 0, V::Tekst, 10122, 0, valTekstMetAcc, 15}, nullptr, nullptr},
        {{"kgAchternaamO", 7, 0, 0, V::Tekst, 10123, 0, valTekstMetAcc, 35}, nullptr, nullptr},
        {{"kgTitelO", 7, 0, 0, V::Tekst, 10124, 0, valTekst, 15}, nullptr, nullptr},
        {{"kgAchtervoegselsO", 7, 0, 0, V::Tekst, 10125, 0, valTekst, 15}, nullptr, nullptr},
        {{"kgTel1O", 7, 0, 0, V::Tekst, 10126, 0, valTekst, 15}, nullptr, nullptr},
        {{"kgTel1O", 7, 0, 1, V::Tekst, 10127, 0, valTekst, 15}, nullptr, nullptr},
        {{"kgTel2O", 7, 0, 0, V::Tekst, 10128, 0, valTekst, 15}, nullptr, nullptr},
        {{"kgTel2O", 7, 0, 1, V::Tekst, 10129, 0, valTekst, 15}, nullptr, nullptr},
        {{"kgEmailO", 7, 0, 0, V::Tekst, 10130, 0, valTekst, 35}, nullptr, nullptr},
        {{"kgStraatO", 7, 0, 0, V::Tekst, 10131, 0, valTekst, 35}, nullptr, nullptr},
        {{"kgHuisNrO", 7, 0, 0, V::Tekst, 10132, 0, valTekst, 5}, nullptr, nullptr},
        {{"kgHuisNrExtO", 7, 0, 0, V::Tekst, 10133, 0, valTekst, 10}, nullptr, nullptr},
        {{"kgPostcodeO", 7, 0, 0, V::Tekst, 10134, 0, valTekst, 10}, nullptr, nullptr},
        {{"kgPlaatsO", 7, 0, 0, V::Tekst, 10135, 0, valTekst, 29}, nullptr, nullptr},
        {{"KgLandCodeVert", 7, 0, 0, V::Tekst, 10139, 0, valTekst, 5}, nullptr, nullptr},
        {{"ErgGeslachtO", 7, 0, 0, V::Code, 12029, 0, val1KarStr, 1}, "Man|Vrouw", "mv"},
        {{"ERgTelefoonVertegen", 7, 0, 0, V::Code, 12108, 0, val1KarStr, 1}, "Thuis|Werk|Mobiel|Geen", "twmg"},
    };
    // Page 4: four rows of country code and period per person.
    for (Int32 P = 0; P < 2; ++P)
        for (Int32 Rij = 0; Rij < 4; ++Rij) {
            // Each grid row holds two items from different ranges: for row 2 the country code is
            // 10151 + 2 = 10153 and the period 10159 + 2 = 10161, both in the record of person P.
            const char* N = P == 0 ? "Kgwelkelandenaang" : "Kgwelkelandenecht";
            R.push_back({{N, 4, 0, Rij, V::Tekst, 10151 + Rij, P, valTekst, 3}, nullptr, nullptr});
            R.push_back({{N, 4, 1, Rij, V::Tekst, 10159 + Rij, P, valPeriode, 11}, nullptr, nullptr});
        }
    // Page 6: customer number, type and team/dossier number per person; the invoice amounts.
    for (Int32 Rij = 0; Rij < 2; ++Rij) {
        // The item is the same in both rows; the person is what differs, through kRijPersoon.
        R.push_back({{"kgNR", 6, 0, Rij, V::Tekst, 10055, kRijPersoon, valTekst, 20}, nullptr, nullptr});
        R.push_back({{"kgNR", 6, 1, Rij, V::Code, 12033, kRijPersoon, val1KarStr, 1}, nullptr, nullptr});
        R.push_back({{"kgNR", 6, 2, Rij, V::Tekst, 10054, kRijPersoon, valTekst, 12}, nullptr, nullptr});
        R.push_back({{"kgFactuur", 6, 0, Rij, V::Blok, 6037, kRijPersoon, valInt, 0}, nullptr, nullptr});
    }
    // Pages 3 and 6: the 20 notes, both grids bound to the same texts.
    for (Int32 Pagina : {3, 6})
        for (Int32 Rij = 0; Rij < 20; ++Rij) {
            // The 20 notes lie in four blocks of five, spread over two item ranges and two
            // persons. Row 7 is in block 1: item 10084 + 2 = 10086 of person 1. Row 13 is in block
            // 2: item 10181 + 3 = 10184 of person 0.
            const Int32 Blok = Rij / 5;
            const Int32 Item = (Blok < 2 ? 10084 : 10181) + Rij % 5;
            // Only the control's name depends on the page, so a note typed on page 3 is the same
            // stored text as the one on page 6.
            R.push_back({{Pagina == 3 ? "KgAanteken" : "kgAantekeningen", Pagina, 0, Rij, V::Tekst, Item, Blok % 2,
                          valTekst, 40},
                         nullptr, nullptr});
        }
    return R;
}

// The table is built once, at the first call, and kept after that. References to its rows
// therefore stay valid as long as the program runs.
const std::vector<TVeldRij>& Velden() {
    static const std::vector<TVeldRij> R = AndereVelden();
    return R;
}

// "Nee|Ja" gives two items; a text without "|" gives one, and an empty text one empty item. The
// text must not be null: the loop reads it at once.
std::vector<AnsiString> Splits(const char* Items) {
    std::vector<AnsiString> R;
    AnsiString S;
    for (const char* C = Items; *C; ++C) {
        if (*C == '|') {
            R.push_back(S);
            S.clear();
        } else {
            S += *C;
        }
    }
    // The last item has no separator behind it and is added here.
    R.push_back(S);
    return R;
}

// The person's entity value in the person's current calculation variant.
Int32& WaardeItem(Int32 P, Int32 Item) { return T(BerekeningsVariant[static_cast<std::size_t>(P)], P, Item); }

// The state of a person's link with the extension file, returned by reference so that it can be
// set as well. In this code 2 means that another user holds the record, and 1 is the state in
// which Bereken releases the record before it sets 0.
std::uint8_t& Koppelstaat(Int32 P) { return P == 0 ? Uitstelvlag1 : Uitstelvlag2; }

// What text 10053 holds for an office box's item: the office's text cut to 20 characters, or none.
AnsiString KantoorTekstVanItem(Int32 Index) {
    // Item 0 of the box is "(geen)" and gives an empty text, as does any index outside the table.
    return Index >= 1 && Index <= AantalBelastingkantoren ? KantoorTekst(Index).substr(0, 20) : AnsiString();
}

// The hourglass for the length of a handler.
class TZandloper {
public:
    // The cursor found is remembered instead of assuming the default, so that a handler run inside
    // another one leaves the outer hourglass in place.
    TZandloper() : vorige_(vq::cursor()) { vq::setCursor(vq::Cursor::Wait); }
    ~TZandloper() { vq::setCursor(vorige_); }
    // A copy would put the cursor back a second time.
    TZandloper(const TZandloper&) = delete;
    TZandloper& operator=(const TZandloper&) = delete;

private:
    vq::Cursor vorige_;
};

}  // namespace

const TPersoonPagina& PersoonPagina(Int32 Pagina) {
    // The page number is checked against the table's limits before it is used; the help and info
    // methods test the current page themselves, because there may be none.
    return kPaginas.at(static_cast<std::size_t>(rt::checked::index(Pagina, 0, PersoonPaginaAantal - 1)));
}

// The list RegistreerControls binds from, made anew at each call because the record of the address
// fields can change. Pages 0 and 2 come from kPersonalia, the other pages from the field table;
// the order of the rows is kept, since the order of binding is the order of the Tab key.
std::vector<TPersoonVeld> PersoonVelden(Int32 Pagina) {
    std::vector<TPersoonVeld> R;
    if (Pagina == 0 || Pagina == 2) {
        const Int32 P = Pagina == 0 ? 0 : 1;
        // An address field takes the record number GeldigPersoonNr gives, which need not be the
        // page's own person; the other fields stay with that person.
        for (const TPersonaliaVeld& F : kPersonalia)
            R.push_back({P == 0 ? F.Aangever : F.Partner, Pagina, 0, F.Rij, F.Var, F.Item,
                         F.Adres ? GeldigPersoonNr(P) : P, F.Soort, F.Max});
        return R;
    }
    for (const TVeldRij& F : Velden())
        if (F.Veld.Pagina == Pagina) {
            TPersoonVeld Veld = F.Veld;
            // Row 0 of the dossier grids becomes the filer and row 1 the partner.
            if (Veld.Persoon == kRijPersoon) Veld.Persoon = Veld.Rij;
            R.push_back(Veld);
        }
    return R;
}

// ---------------------------------------------------------------------------------------------------

TsubFrmPersoon::TsubFrmPersoon(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName("Persoon");
    resize(760, 560);
    Bouw();
}

TsubFrmPersoon::~TsubFrmPersoon() = default;

// Finds a control by name and makes pages on the way when it has to. A caller that must not cause
// that asks PaginaGebouwd first, as StartSubForm does. A name that exists nowhere gives null, but
// only after the remaining pages have been made.
QWidget* TsubFrmPersoon::Control(const char* Naam) const {
    auto It = controls_.find(Naam);
    if (It != controls_.end()) return It->second;
    // A control of a page not made yet: the pages are made in order until it is there. A page being made
    // asks only after its own controls.
    if (bouwt_ || !boek_) return nullptr;
    // Starts at 1 because Bouw has already made page 0. Pages that exist are skipped: their
    // controls were in the map at the first lookup.
    for (Int32 P = 1; P < PersoonPaginaAantal; ++P) {
        if (boek_->PaginaGebouwd(P)) continue;
        boek_->ZorgVoorPagina(P);
        if ((It = controls_.find(Naam)) != controls_.end()) return It->second;
    }
    return nullptr;
}
// Null when the name is unknown or belongs to another kind of control; ToonPersonalia uses this to
// pick the grids out of the field table.
TKolomGrid* TsubFrmPersoon::Grid(const char* Naam) const { return dynamic_cast<TKolomGrid*>(Control(Naam)); }
TVitRadioGroup* TsubFrmPersoon::Groep(const char* Naam) const {
    return dynamic_cast<TVitRadioGroup*>(Control(Naam));
}
// Covers the program's own labels and computed figures as far as they derive from QLabel; a rule
// that needs a caption layout casts further.
QLabel* TsubFrmPersoon::Label(const char* Naam) const { return dynamic_cast<QLabel*>(Control(Naam)); }
QPushButton* TsubFrmPersoon::Knop(const char* Naam) const { return dynamic_cast<QPushButton*>(Control(Naam)); }

void TsubFrmPersoon::Bouw() {
    boek_ = vq::create<TVitNb>(this, this);
    // The top 40 pixels stay free above the notebook; resizeEvent keeps the same strip.
    boek_->setGeometry(0, 40, 760, 520);
    PaginaBoek = boek_;
    for (Int32 I = 0; I < PersoonPaginaAantal; ++I) {
        const auto U = static_cast<std::size_t>(I);
        // The fields stand on a scrolled surface, so that a page taller than the panel keeps every field
        // reachable.
        QWidget* Inhoud = boek_->VoegScrollPaginaToe(kPaginas[U].Caption);
        // Two steps up, because a scroll area puts its content inside a viewport: content,
        // viewport, scroll area.
        scrollers_[U] = qobject_cast<QScrollArea*>(Inhoud->parentWidget()->parentWidget());
        bladen_[U] = Inhoud;
    }
    // The first page is the one shown at start; the others get their controls when first shown or reached.
    BouwPagina(0);
    // P is captured by value: the builder runs long after this loop has ended.
    for (Int32 P = 1; P < PersoonPaginaAantal; ++P) boek_->ZetPaginaBouwer(P, [this, P] { BouwPagina(P); });
    boek_->PasVlakkenAan();
}

// Makes the controls of one page, each below the page's last one: the order of making is the tab order.
class TPersoonPaginaBouwer {
public:
    // Takes the page's surface from bladen_, so all surfaces must be there before the first page
    // is built.
    TPersoonPaginaBouwer(TsubFrmPersoon& F, Int32 Pagina)
        : F_(F), pagina_(Pagina), blad_(F.bladen_[static_cast<std::size_t>(Pagina)]) {}

    TsubFrmPersoon& Form() const { return F_; }
    Int32 Pagina() const { return pagina_; }
    QWidget* Blad() const { return blad_; }
    // The top of the next control.
    int Rij = 10;

    // The name is what the field table, the rules and the handlers find the control by;
    // registering a name again replaces the earlier control.
    void Registreer(const char* Naam, QWidget* W) { F_.controls_[Naam] = W; }

    // Puts a control on the next free row together with what belongs to it: first a heading line,
    // then the caption, then the control itself. Hoogte is the room to keep, which can be more
    // than the control's present height. Rij ends 4 pixels below that room.
    void Plaats(QWidget* W, int Hoogte, int X = 220) {
        const AnsiString Naam = vq::ansi(W->objectName());
        for (const TVeldKop& K : kKopregels)
            if (Naam == K.Control) {
                auto* L = vq::create<TNewLabel>(&F_, blad_);
                L->setObjectName(K.Naam);
                L->SetCaption(K.Tekst);
                L->adjustSize();
                L->move(10, Rij);
                Registreer(K.Naam, L);
                // The heading takes a line of its own, so the caption and the field both move
                // down.
                Rij += L->height() + 4;
            }
        // The personal pages are left out, since BouwPersonalia places their captions itself.
        if (pagina_ != 0 && pagina_ != 2)
            if (const TVeldKop* K = AndereKop(Naam)) {
                auto* L = vq::create<TNewLabel>(&F_, blad_);
                L->setObjectName(K->Naam);
                L->SetCaption(VervangJaarCodes(K->Tekst, &F_));
                L->adjustSize();
                Registreer(K->Naam, L);
                // The caption starts at 10. With a field at 220 it may be 206 wide: it then ends
                // at 216 and leaves 4 pixels.
                if (L->width() <= X - 14) {
                    L->move(10, Rij + 3);
                } else if (X >= 220) {
                    // A caption too long for the space in front of its field pushes the field right: the field
                    // stays level with it.
                    L->move(10, Rij + 3);
                    // A caption of 300 pixels moves its field from 220 to 318.
                    X = 10 + L->width() + 8;
                } else {
                    // The choices placed under their question: the question stands on a line of its own.
                    L->move(10, Rij);
                    Rij += L->height() + 2;
                    // Remembered so that Bijschrift does not report this question as a caption
                    // standing beside the field.
                    F_.onderVraag_.insert(Naam);
                }
            }
        W->move(X, Rij);
        Rij += Hoogte + 4;
    }

    // A grid, given its columns' kinds and headings (Vorm) before it takes its place: a heading row makes it
    // taller.
    TKolomGrid* Grid(const char* Naam, Int32 Kolommen, Int32 Rijen,
                     const std::function<void(TKolomGrid&)>& Vorm = {}) {
        // A grid that exists already is returned untouched; Vorm is not applied to it again.
        if (TKolomGrid* G = F_.Grid(Naam)) return G;
        auto* G = vq::create<TKolomGrid>(&F_, blad_);
        G->setObjectName(Naam);
        G->ZetAfmetingen(Kolommen, Rijen, Kolommen, Rijen);
        Registreer(Naam, G);
        if (Vorm) Vorm(*G);
        // Without a heading row the room is reckoned from the rows, 4 rows giving 82 pixels. With
        // one, the grid's own height counts, because the heading adds to it.
        Plaats(G, G->FixedRows() > 0 ? G->height() : 20 * Rijen + 2);
        // Made after the grid has its place, since each caption stands level with one of its rows.
        // They are registered like other labels so that rules can find them.
        if (const TRijKoppenVeld* K = RijKoppenVan(Naam)) {
            const schermbouw::TRijKop Koppen[] = {{K->Namen[0], K->Teksten[0]}, {K->Namen[1], K->Teksten[1]}};
            for (TNewLabel* L : schermbouw::RijKoppen(&F_, *G, 10, Koppen)) Registreer(vq::ansi(L->objectName()).c_str(), L);
        }
        return G;
    }

    // Items and Letters run in parallel: the first letter is the answer of the first choice, so
    // the two must have the same number of entries.
    TVitRadioGroup* Groep(const char* Naam, const char* Items, const char* Letters) {
        auto* G = vq::create<TVitRadioGroup>(&F_, blad_);
        G->setObjectName(Naam);
        G->SetSoortgroep(sgGeen);
        G->SetItems(Splits(Items));
        G->SetEnabledChars(Letters);
        // Long choices go in two columns: in one row they run past the page's edge at the window's default
        // size, and the last ones are cut.
        std::size_t Tekens = 0;
        // The separators do not count. "Ja|Nee" comes to 5 and stays on one row; the four choices
        // of ERGPeriodeInschrijf come to 58, over the limit of 50, and go in two columns.
        for (const char* C = Items; *C; ++C) Tekens += *C != '|';
        const bool TweeRijen = Tekens > LangeKeuzes;
        G->SetArrangement(TweeRijen ? baTwoCols : baHorizontal);
        G->ArrangeButtons(true);
        Registreer(Naam, G);
        // The room of a row per line of choices: the group grows with the font the page gets later. Two
        // columns of choices stand under their question, indented: beside it they ran past the page's edge
        // at the window's default size, where the contents tree takes the room its titles need.
        const bool OnderVraag = TweeRijen && pagina_ != 0 && pagina_ != 2;
        // 24 or 48 pixels is the least room; a group that is already taller gets its full height.
        // A column position of 30 makes Plaats put the question above the choices.
        Plaats(G, std::max(TweeRijen ? 48 : 24, G->height()), OnderVraag ? 30 : 220);
        return G;
    }

    // Does not move Rij on: the caller adds the room it wants, or leaves it so that the next
    // control lands on the same row.
    TNewLabel* Label(const char* Naam, const char* Tekst, int X = 10) {
        auto* L = vq::create<TNewLabel>(&F_, blad_);
        L->setObjectName(Naam);
        L->SetCaption(Tekst);
        L->adjustSize();
        Registreer(Naam, L);
        L->move(X, Rij);
        return L;
    }

    // A label on the row of the field it belongs to.
    TNewLabel* Naast(const char* Naam, const char* Tekst, const char* Veld, int X) {
        TNewLabel* L = Label(Naam, Tekst, X);
        // The field must have been made before, as its position is read here; hence the pages call
        // Velden before they use this.
        L->move(X, F_.Control(Veld)->y() + 3);
        return L;
    }

    QPushButton* Knop(const char* Naam, const char* Tekst) {
        auto* B = vq::create<QPushButton>(&F_, blad_);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->resize(200, 24);
        Registreer(Naam, B);
        // A button takes a row of its own at 500, also when the caller hides it right away: the 28
        // pixels stay reserved.
        Plaats(B, 24, 500);
        return B;
    }

    TVitCheckBox* Vink(const char* Naam, const char* Tekst) {
        auto* B = vq::create<TVitCheckBox>(&F_, blad_);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->adjustSize();
        Registreer(Naam, B);
        // The text is part of the box itself, so there is no caption to look up for the two link
        // boxes.
        Plaats(B, 22);
        return B;
    }

    TCalcLabel* Calc(const char* Naam, TvalType Soort, Int32 Lengte) {
        auto* L = vq::create<TCalcLabel>(&F_, blad_);
        L->setObjectName(Naam);
        L->SetHetType(Soort);
        // Length 0, as the whole-number rows of the field table have, leaves the maximum as the
        // label has it.
        if (Lengte > 0) L->SetMaxLength(Lengte);
        L->resize(200, 18);
        Registreer(Naam, L);
        Plaats(L, 18);
        return L;
    }

    // The page's bound fields of the field table, in the table's order.
    void Velden() {
        // Makes the controls of the current page. What kind it becomes follows from the row:
        // choices give a radio group, a name that marks a computed value gives a label, the rest
        // become grids.
        for (const TVeldRij& F : ::Velden()) {
            const TPersoonVeld& D = F.Veld;
            // The first row that names a control makes it whole. Later rows for the same grid find
            // it in the map and are skipped.
            if (D.Pagina != pagina_ || F_.Control(D.Control)) continue;
            const std::string_view Soort = std::string_view(D.Control).substr(0, 2);
            const bool Berekend =
                Soort == "Cl" || Soort == "cl" || Soort == "CL" || std::string_view(D.Control) == "CIAHKA";
            if (F.Items) {
                Groep(D.Control, F.Items, F.Letters);
            } else if (Berekend) {
                Calc(D.Control, D.Soort, D.Max);
            } else {
                Int32 Rijen = 1, Kolommen = 1;
                // A grid is as large as the highest row and column any row of the table gives it:
                // Kgwelkelandenaang comes to 4 rows and 2 columns.
                for (const TVeldRij& G : ::Velden())
                    if (std::string_view(G.Veld.Control) == D.Control) {
                        Rijen = std::max(Rijen, G.Veld.Rij + 1);
                        Kolommen = std::max(Kolommen, G.Veld.Kolom + 1);
                    }
                if (std::string_view(D.Control) == "kgNR") Kolommen = 5;  // "Assistent" and "Accordant" stay hidden
                // D is captured by reference, which holds because Grid calls the function before
                // it returns.
                Grid(D.Control, Kolommen, Rijen, [&D](TKolomGrid& G) {
                    // Row 0 is enough: the kind and the maximum belong to a column, not to a
                    // single cell.
                    for (const TVeldRij& C : ::Velden())
                        if (std::string_view(C.Veld.Control) == D.Control && C.Veld.Rij == 0) {
                            G.ZetValidatie(C.Veld.Kolom, C.Veld.Soort);
                            if (C.Veld.Max > 0 && C.Veld.Soort != valDatumEE && C.Veld.Soort != valPeriode)
                                G.ZetMaxKars(C.Veld.Kolom, static_cast<std::int16_t>(C.Veld.Max));
                        }
                    // The headings are set before the grid takes its place, as they change the
                    // height Plaats has to reserve.
                    if (const TGridKoppen* K = GridKoppen(D.Control)) schermbouw::Koppen(G, K->Koppen);
                });
            }
        }
    }

private:
    TsubFrmPersoon& F_;
    Int32 pagina_;
    QWidget* blad_;
};

namespace {

// Pages 0 and 2: the personal data of the filer or the partner.
void BouwPersonalia(TPersoonPaginaBouwer& B) {
    // One body serves both pages, with the partner's control names on page 2. The layout runs down
    // through B.Rij, while the remarks at the end are moved beside the field they are about.
    TsubFrmPersoon* const F = &B.Form();
    const bool Partner = B.Pagina() == 2;
    if (Partner) {
        B.Label("lPartnerKop", "Gegevens partner");
        B.Rij += 22;
        F->cbxZelfdeAdres = B.Vink("cbxZelfdeAdres", "Partner deelt adres met aangever");
        // Hidden, but it still takes its row.
        B.Calc("clZelfdeAdres", val1KarStr, 1)->hide();
    }
    // The label does not move Rij on, so the button that follows stands on the same row. Both stay
    // hidden until ToonPersonalia finds the record in use elsewhere.
    B.Label(Partner ? "LEsdLockedE" : "LEsdLocked", "In gebruik")->hide();
    B.Knop(Partner ? "bESDLockedE" : "bESDLocked", "Check gebruik")->hide();
    for (const TPersonaliaVeld& V : kPersonalia) {
        const char* Naam = Partner ? V.Partner : V.Aangever;
        // The second telephone row of the table names a grid that the first one has already made.
        if (F->Control(Naam)) continue;
        if (const char* Kop = PersonaliaKop(V.Aangever)) {
            auto* L = vq::create<TNewLabel>(F, B.Blad());
            // This name is how Bijschrift finds the caption again. The label is not put in
            // controls_, so Control does not know it.
            L->setObjectName(QString("LKop_") + Naam);
            L->SetCaption(Kop);
            L->adjustSize();
            L->move(10, B.Rij + 3);
        }
        if (V.Items) {
            B.Groep(Naam, V.Items, V.Letters);
        } else if (V.Var == TPersoonVar::Code) {
            // A code without choices is the link box. The pointer is kept in the form as well,
            // because the handler needs the box's own state.
            TVitCheckBox* K = B.Vink(Naam, Partner ? "Gegevens koppelen met PUM Programma"
                                                  : "Gegevens aangever koppelen met PUM Programma");
            (Partner ? F->cbxKoppelEcht : F->cbxKoppelAang) = K;
        } else {
            // The names that start with "kgTel" are the grids with two numbers under each other.
            const Int32 Rijen = (std::string_view(Naam).substr(0, 5) == "kgTel") ? 2 : 1;
            TKolomGrid* G = B.Grid(Naam, 1, Rijen);
            G->ZetValidatie(0, V.Soort);
            if (V.Soort != valDatumEE) G->ZetMaxKars(0, static_cast<std::int16_t>(V.Max));
            if (V.Cijfers) G->ZetSpecStr(0, "0123456789");
        }
    }
    // The remarks are first put down at 520 and then moved, once the field they comment on is
    // known to exist.
    TNewLabel* Onjuist = B.Label(Partner ? "nlSofiOnjuistE" : "nlSofiOnjuist",
                                 Partner ? "Onjuist Sofi-nummer" : "Onjuist BSN/Sofinummer", 520);
    // Right beside the number it is about: below the page's last field it stood off the screen.
    if (const QWidget* Bsn = F->Control(Partner ? "kgSofiE" : "kgSoFi"))
        Onjuist->move(Bsn->x() + Bsn->width() + 12, Bsn->y() + (Bsn->height() - Onjuist->height()) / 2);
    Onjuist->hide();
    TNewLabel* Vraag = B.Label(Partner ? "LGebDatVraagE" : "LGebDatVraag", "Geboortedatum onbekend?", 520);
    TNewLabel* Pijl = B.Label(Partner ? "LGebDatPijlE" : "LGebDatPijl", " << ", 700);
    // The question stands in front of its answer, as every field's caption, and its mark right after it:
    // below the page's last field they were off the screen while the answer showed without a question.
    if (const QWidget* Antwoord = F->Control(Partner ? "ERGGeenGebDatumE" : "ErgGeenGEbDatumA")) {
        Vraag->move(10, Antwoord->y() + 3);
        Pijl->move(Antwoord->x() + Antwoord->width() + 4, Antwoord->y() + 3);
    }
    Vraag->hide();
    Pijl->hide();
    B.Rij += 20;
    TNewLabel* Leeftijd = B.Label(Partner ? "LLeeftijdE" : "LLeeftijd", "", 520);
    // The age beside the birth date it follows from, as the child's; below the page's last field it was out
    // of view.
    if (const QWidget* Geboren = F->Control(Partner ? "kgDatGebE" : "kgGebDatum"))
        Leeftijd->move(Geboren->x() + Geboren->width() + 12, Geboren->y() + 3);
    B.Rij += 20;
    B.Label(Partner ? "LFBiljetE" : "LFBiljet", "Alleen F-biljet bij overlijden in 2020", 520)->hide();

    const Int32 P = Partner ? 1 : 0;
    // The filer's and the partner's grid share one handler; P tells it whose link state decides
    // whether a wrong number may stay.
    F->Grid(Partner ? "kgSofiE" : "kgSoFi")->OnExitField = [F, P](TKolomGrid& G, const AnsiString&, bool& Mag) {
        F->kgSoFiExitField(&G, P, Mag);
    };
    F->Grid(Partner ? "kgPostCodeE" : "kgPostCode")->OnExitField = [F](TKolomGrid& G, const AnsiString&, bool&) {
        F->kgPCWoonplExitField(&G);
    };
    // Clicked comes from the user's action, not from a box that is set by its binding, so showing
    // a return does not start linking.
    QObject::connect(Partner ? F->cbxKoppelEcht : F->cbxKoppelAang, &QCheckBox::clicked, F,
                     [F, P] { vq::guarded([F, P] { F->cbxKoppelClick(P); }); });
    QObject::connect(F->Knop(Partner ? "bESDLockedE" : "bESDLocked"), &QPushButton::clicked, F,
                     [F] { vq::guarded([F] { F->bESDLockedClick(); }); });
}

// Page 0: the filer, with the fields kept from the address book and the hint where the situation is chosen.
void BouwAangever(TPersoonPaginaBouwer& B) {
    TsubFrmPersoon* const F = &B.Form();
    BouwPersonalia(B);
    B.Knop("bbWijzigNaw", "Wijzig NAW gegevens")->hide();
    {
        // Made hidden and absent from the field table, so it is not bound with the other fields.
        TKolomGrid* G = B.Grid("KgSofiBOuwer", 1, 1);
        G->ZetValidatie(0, valTekst);
        G->ZetMaxKars(0, 20);
        G->hide();
    }
    // Until the situation is chosen the other tabs stay grey: the filer's page says where it is chosen,
    // above its first field, where the page has room at any window size.
    TNewLabel* L = B.Label("NlKiesSituatieAangever",
                           "Kies hierna op de pagina \"Situatie\" de situatie; daarna zijn ook de andere "
                           "tabbladen te kiezen.");
    L->setWordWrap(true);
    // The height is asked for the width given, so wrapping has to be on before this.
    L->resize(460, L->heightForWidth(460));
    // The row of the hidden button above the first field gives the space. With that field at 38
    // and a text 26 high the hint stands at 4; a taller text stops at 0 instead of leaving the
    // page.
    if (const QWidget* Eerste = F->Control("kgVoorletters")) L->move(10, std::max(0, Eerste->y() - L->height() - 8));
    L->hide();
    B.Velden();
}

// Page 2: the partner.
void BouwPartner(TPersoonPaginaBouwer& B) {
    TsubFrmPersoon* const F = &B.Form();
    BouwPersonalia(B);
    B.Velden();
    // Connected here and not in BouwPersonalia, because only the partner's page has this box.
    QObject::connect(F->cbxZelfdeAdres, &QCheckBox::clicked, F,
                     [F] { vq::guarded([F] { F->cbxZelfdeAdresClick(); }); });
}

// Page 1: the four situation labels select the situation.
void BouwSituatie(TPersoonPaginaBouwer& B) {
    TsubFrmPersoon* const F = &B.Form();
    // The order is the numbering of the situations. ToonSituatie and SituatieLabelClick hold the
    // same list, and the three must stay alike.
    static const char* const Situaties[] = {"NlHeelJaarGEhuwd", "NlDeeljaarGehuwd", "NlSamenwonend", "Nlanders"};
    static const char* const SituatieTeksten[] = {
        "1. Heel #### getrouwd ", "2. Een deel van #### getrouwd", "3. Samenwonend met ongetrouwde persoon",
        "4. Anders (alleenstaand, alleenstaande ouder, enz.)"};
    B.Label("NlVorigjaar", "");
    B.Rij += 20;
    for (int I = 0; I < 4; ++I) {
        TNewLabel* L = B.Label(Situaties[I], VervangJaarCodes(SituatieTeksten[I], F).c_str());
        // The tags 11 to 14 tell SituatieLabelClick which label was clicked; it refuses other
        // values.
        vq::setTag(L, 11 + I);
        L->setCursor(Qt::PointingHandCursor);
        L->HotTrack = true;
        L->OnClick = [F](TVitCustomLabel& Sender) {
            vq::guarded([F, &Sender] { F->SituatieLabelClick(vq::tag(&Sender)); });
        };
        B.Rij += 20;
    }
    B.Label("NlKiesSituatie", " << kies de situatie ", 520)->hide();
    B.Label("NlAlDanNietFiscaalPartner", "");
    B.Rij += 20;
    B.Label("Nl5situatie",
            "Vul hierna ook de gegevens in van de fiscale partner, u kunt voor beiden tegelijk de aangifte "
            "maken. ")
        ->hide();
    B.Rij += 20;
    B.Label("eeOpmerkingen", "");
    B.Rij += 40;
    B.Knop("sbWisPartner", "Partnergegevens verwijderen...")->hide();
    B.Velden();

    // The divorce question (situations 1 and 2) takes the rows of the cohabiting conditions (situation 3).
    const auto Verplaats = [F](const char* Veld, const char* Kop, const char* Naar) {
        // The field and its caption move by the same distance, so they stay level with each other.
        // The two sets can share rows because ToonSituatie shows the divorce question for
        // situations 1 and 2 and the cohabiting conditions for 3.
        const int Dy = F->Control(Naar)->y() - F->Control(Veld)->y();
        for (QWidget* W : {F->Control(Veld), F->Control(Kop)}) W->move(W->x(), W->y() + Dy);
    };
    Verplaats("ErgVerzoekEchtscheiding", "NlvraagScheiding", "ERGNotarisED");
    Verplaats("KgDatumSCheiding", "NlVerzoekDatumScheiding", "ERgvorigjaarPartner");
    B.Naast("NlEnOfGetrouwd", "(en/of getrouwd) ", "ERGPeriodeInschrijf", 10)->hide();
    // Placed directly behind the question, whose width is known only after its caption has been
    // set.
    F->Label("NlEnOfGetrouwd")->move(F->Label("NlPeriodevraag")->geometry().right() + 4, F->Label("NlPeriodevraag")->y());
    B.Naast("NlVulPeriodeIn", " << ", "ERGPeriodeInschrijf", 730)->hide();
    QObject::connect(F->Knop("sbWisPartner"), &QPushButton::clicked, F,
                     [F] { vq::guarded([F] { F->sbWisPartnerClick(); }); });
}

// Page 3: the children and the tax credits.
void BouwKinderen(TPersoonPaginaBouwer& B) {
    TsubFrmPersoon* const F = &B.Form();
    // The fields come first: the labels after them take their height from fields that must exist
    // by then.
    B.Velden();
    B.Naast("LAangever", "Aangever", "clCombiKorting", 430)->hide();
    B.Naast("LEchtgenoot", "", "clCombiKortingE", 430)->hide();
    TNewLabel* L = B.Label("fLHeffingskortingen", "Heffingskortingen");
    // The click handler passes this text on to find the entry in the contents tree, so it has to
    // match a title there.
    L->Hyperlink = "Heffingskortingen";
    L->SetLabelOpmaak(loHtml);
    L->OnHyperlink = [F](TVitCustomLabel&, const AnsiString&) {
        vq::guarded([F] { F->fLHeffingskortingenClick(); });
    };
    B.Rij += 22;
    B.Label("NLJnIACK", "")->hide();
    // These figures stay bound but out of sight; ToonKind hides them again at each refresh.
    for (const char* N : {"CLHeeftPartnerA", "CLHeeftPartnerE", "CIAHKA", "ClIahkE"}) F->Control(N)->hide();
    B.Naast("LLeeftijdKind", "", "kgDatGebKind", 330);
    B.Naast("LLeeftijdKind2", "", "KGDatGebKindPartner", 330);
}

// Page 4: the foreign situation of both persons.
void BouwBuitenland(TPersoonPaginaBouwer& B) {
    TsubFrmPersoon* const F = &B.Form();
    B.Label("NlAlleenCM", "");
    B.Rij += 20;
    B.Velden();
    // The partner's parts hide with the partner part. Not the partner's amount of item 466, which is always
    // hidden: shown with the partner part, it stood as a bare number beside the migration choice.
    for (const char* N : {"Kgwelkelandenecht", "Kgnationaliteitecht", "RgNedBelastingEcht", "RgWoondeInEcht",
                          "RgBinBelPlichtEcht", "ErgWoonlandVerklaringE", "KgPeriodeKwalificerenEcht", "KgmigratieE",
                          "ClEprorata"}) {
        // The tag marks both the field and its caption as belonging to the partner, so that
        // neither is left behind without the other.
        vq::setTag(F->Control(N), 1);
        if (const TVeldKop* K = AndereKop(N)) vq::setTag(F->Control(K->Naam), 1);
    }
    B.Naast("NlVulDatumIn", " Vul datum in #### in >", "KgmigratieA", 330)->hide();
    // The text is set a second time because Naast puts it down with the "####" still in it.
    ZetLabelTekst(F->Label("NlVulDatumIn"), VervangJaarCodes(" Vul datum in #### in >", F));
    B.Knop("VitButVerplaatsAang", "Verplaats")->hide();
    B.Knop("VitbutVerplaatsecht", "Verplaats")->hide();
    B.Label("NlVerplaats", "Verplaats geconverteerde kaarten naar Nederlandse periode? ")->hide();
    F->Control("ClfeitelijkAang")->hide();
    F->Control("clfeitelijkEcht")->hide();
    // One handler for both buttons; P is captured by value and names the person whose cards are
    // moved.
    for (Int32 P = 0; P < 2; ++P)
        QObject::connect(F->Knop(P == 0 ? "VitButVerplaatsAang" : "VitbutVerplaatsecht"), &QPushButton::clicked, F,
                         [F, P] { vq::guarded([F, P] { F->VerplaatsClick(P); }); });
}

// Page 5: the special situations.
void BouwBijzonder(TPersoonPaginaBouwer& B) {
    B.Velden();
    B.Label("LsituatiePartner", "");
}

// Page 6: the dossier, the tax offices and the link with the sending program.
void BouwDossier(TPersoonPaginaBouwer& B) {
    TsubFrmPersoon* const F = &B.Form();
    B.Velden();
    TKolomGrid* Nr = F->Grid("kgNR");
    // Limits the second column to these characters, the space included.
    Nr->ZetSpecStr(1, "pP oOdD");
    F->Grid("kgFactuur")->ZetValidatie(0, valInt);
    for (Int32 P = 0; P < 2; ++P) {
        const char* Naam = P == 0 ? "cmbKantAang" : "cmbKantEcht";
        auto* C = vq::create<TVitComboBox>(F, B.Blad());
        C->setObjectName(Naam);
        C->SetHetType(valInt);
        C->resize(260, 22);
        // "(geen)" is put first so that an item's index equals the office's number: item 1 is
        // office 1. KantoorTekstVanItem and the bound kantoor_ both rest on this.
        QStringList Items{vq::qs("    (geen)")};
        for (Int32 I = 1; I <= AantalBelastingkantoren; ++I) Items << vq::qs(KantoorTekst(I));
        C->addItems(Items);
        B.Registreer(Naam, C);
        B.Plaats(C, 24);
        (P == 0 ? F->cmbKantAang : F->cmbKantEcht) = C;
        // Activated is sent for a choice of the user, also when the same item is chosen again;
        // cmbKantCloseUp depends on that second case.
        QObject::connect(C, qOverload<int>(&QComboBox::activated), F, [F, P](int) { F->cmbKantCloseUp(P); });
    }
    // Empty lines for the addresses of both offices and the time used. ToonDossier fills them by
    // these names, with 0 or 1 for the person.
    for (const char* N : {"LAdres0", "LPostbus0", "LAntwoord0", "LRegio0", "LAdres1", "LPostbus1", "LAntwoord1",
                          "LRegio1", "LTijdgebruik"}) {
        B.Label(N, "");
        B.Rij += 18;
    }
    B.Knop("bbUpdateAfmeldenUitstel", "Bijwerken verzenddata")
        ->setToolTip(vq::qs("Data verzending uit QTR verwerken in ZelWin"));
    B.Knop("sbVergrendel", "Aangifte vergrendelen");
    B.Knop("sbOntgrendel", "Aangifte ontgrendelen");
    // As every start of the screen leaves them.
    F->Knop("sbVergrendel")->hide();
    F->Knop("sbOntgrendel")->hide();
    Nr->SetKolomCount(3);
    QObject::connect(F->Knop("bbUpdateAfmeldenUitstel"), &QPushButton::clicked, F,
                     [F] { vq::guarded([F] { F->bbUpdateAfmeldenUitstelClick(); }); });
    QObject::connect(F->Knop("sbVergrendel"), &QPushButton::clicked, F,
                     [] { vq::guarded([] { PersoonKoppelingHooks().Vergrendel(); }); });
    QObject::connect(F->Knop("sbOntgrendel"), &QPushButton::clicked, F,
                     [] { vq::guarded([] { PersoonKoppelingHooks().Ontgrendel(); }); });
}

}  // namespace

void TsubFrmPersoon::BouwPagina(const Int32 Bouw) {
    // While this is set, Control returns null for a name it does not know instead of making
    // further pages; without it, the builder's own question whether a control exists would start
    // building others.
    bouwt_ = true;
    // Resets the flag on each way out. Left set after an exception, it would keep Control from
    // ever making another page.
    struct TKlaar {
        bool& Vlag;
        ~TKlaar() { Vlag = false; }
    } Klaar{bouwt_};
    TPersoonPaginaBouwer B(*this, Bouw);
    // A page without special parts, such as that of the representative, consists of its table
    // fields alone.
    switch (Bouw) {
    case 0: BouwAangever(B); break;
    case 1: BouwSituatie(B); break;
    case 2: BouwPartner(B); break;
    case 3: BouwKinderen(B); break;
    case 4: BouwBuitenland(B); break;
    case 5: BouwBijzonder(B); break;
    case 6: BouwDossier(B); break;
    default: B.Velden(); break;
    }
}

// Null for a number outside the pages, so a caller can ask without testing first.
QScrollArea* TsubFrmPersoon::PaginaScroller(Int32 Pagina) const {
    return Pagina >= 0 && Pagina < PersoonPaginaAantal ? scrollers_[static_cast<std::size_t>(Pagina)] : nullptr;
}

void TsubFrmPersoon::resizeEvent(QResizeEvent* E) {
    TZelSubForm::resizeEvent(E);
    // The notebook does not exist yet during the first steps of construction. In a window lower
    // than 40 pixels the height stops at 0.
    if (boek_) boek_->setGeometry(0, 40, width(), std::max(0, height() - 40));
}

// ---- data and file

void TsubFrmPersoon::InitGegevens() { InitAangifteGegevens(); }
void TsubFrmPersoon::RuimGegevensOp() { RuimAangifteGegevensOp(); }
// Besides the return itself, the office choice is reset, since it lives in this form and not in
// the return.
void TsubFrmPersoon::WisGegevens() {
    WisAangifteGegevens();
    // An office chosen belongs to the return before: none of it is stored into the one read next.
    for (Int32 P = 0; P < 2; ++P) {
        // Equal values and no choice: this is the state in which Bereken stores no office.
        kantoor_[P] = kantoorBijBinnenkomst_[P] = 0;
        kantoorGekozen_[P] = false;
    }
}

// Without a main form there is nothing to read from. In join mode, or with Onbewaakt set, the link
// flags stay as they were read, even when the link is off.
void TsubFrmPersoon::LeesBestand() {
    TVitHoofdForm* H = HoofdForm();
    if (!H) return;
    LeesAangifteBestand(*H);
    // Without the link the link flag goes too (the data unit clears the older item).
    if (!H->JoinModus() && !H->Onbewaakt && !UitstelClient().LinkAan())
        for (Int32 P = 0; P < 2; ++P) PersoonsItem(P, UitstelKoppelItem) = 0;
}

void TsubFrmPersoon::SchrijfBestand() {
    if (TVitHoofdForm* H = HoofdForm()) SchrijfAangifteBestand(H->AangifteBestand());
}

// ---- registration

void TsubFrmPersoon::RegistreerControls() {
    // Ties the current page's controls to the stored values. The table supplies page, cell, store
    // and person, and the kind of control decides which binding is used. The base goes first, and
    // a page number outside the table ends the method there.
    TZelSubForm::RegistreerControls();
    const Int32 Pagina = HuidigePagina;
    if (Pagina < 0 || Pagina >= PersoonPaginaAantal) return;
    // A person whose record another user holds is tried again.
    if ((Pagina == 0 || Pagina == 2) && UitstelClient().LinkAan() && Koppelstaat(PaginaPersoon()) == 2)
        UitstelClient().HaalUitstelRecord(PaginaPersoon(), true);
    if (Pagina == 2) {
        // Kept to see later whether the answer has changed since the address fields were bound;
        // cbxZelfdeAdresClick compares with it.
        zelfdeAdres_ = AlgemeneCode(11049);
        // Bound first, as it stands above the partner's fields: the binding order is the order of the Tab key.
        if (auto* B = dynamic_cast<TVitCheckBox*>(Control("cbxZelfdeAdres"))) KoppelCheckBoxTekst(*B, AlgemeneCode(11049));
    }
    for (const TPersoonVeld& F : PersoonVelden(Pagina)) {
        QWidget* W = Control(F.Control);
        auto* B = dynamic_cast<IBoundControl*>(W);
        // A name without a control that can be bound is passed over.
        if (!B) continue;
        const Int32 P = F.Persoon;
        auto* G = dynamic_cast<TKolomGrid*>(W);
        // Each field the user fills is recorded with the caption it stands beside.
        const auto Definieer = [&](TVariabele Variabele) {
            // Grids are recorded by cell and radio groups as a whole with -1, -1. Check boxes and
            // computed labels fall through and are not recorded.
            if (G) schermbouw::Definieer(Bijschrift(F), G, F.Kolom, F.Rij, std::move(Variabele));
            else if (dynamic_cast<TVitRadioGroup*>(W)) schermbouw::Definieer(Bijschrift(F), W, -1, -1, std::move(Variabele));
        };
        switch (F.Var) {
            case V::Tekst:
            case V::RekenTekst:
            case V::Prorata: {
                // Taken by reference: the binding has to reach the stored text itself, and a copy
                // would be gone at the end of this case.
                AnsiString& S = F.Var == V::Tekst         ? PersoonsTekst(P, F.Item)
                                : F.Var == V::RekenTekst ? RekenTekst(P, F.Item)
                                                         : ProrataTekst[static_cast<std::size_t>(P)];
                // A field without a maximum gets 40 characters.
                const Int32 Lengte = F.Max > 0 ? F.Max : 40;
                if (G) KoppelGridCelTekst(F.Kolom, F.Rij, *G, Lengte, S);
                else KoppelCalcLabelTekst(*B, Lengte, S);
                Definieer(TekstVariabele{&S, Lengte});
                break;
            }
            case V::Code:
            case V::AlgCode: {
                // General codes are numbered from 1 in the table and from 11001 in the store: item
                // 36 is code 11036.
                AnsiString& S = F.Var == V::Code ? PersoonsCode(P, F.Item) : AlgemeneCode(11000 + F.Item);
                if (G) KoppelGridCelTekst(F.Kolom, F.Rij, *G, 1, S);
                else if (dynamic_cast<TVitRadioGroup*>(W)) KoppelRadioGroupTekst(*B, S);
                else if (dynamic_cast<TVitCheckBox*>(W)) KoppelCheckBoxTekst(*B, S);
                else KoppelCalcLabelTekst(*B, 1, S);
                Definieer(TekstVariabele{&S, 1});
                break;
            }
            case V::Blok:
                // Amounts of this kind are bound only to grid cells, such as the invoice amounts.
                if (G) {
                    KoppelGridCelGetal(F.Kolom, F.Rij, *G, PersoonsItem(P, F.Item));
                    Definieer(&PersoonsItem(P, F.Item));
                }
                break;
            case V::Waarde:
                // The reference belongs to the calculation variant the person has at this moment;
                // it is looked up anew at each registration.
                KoppelCalcLabelGetal(*B, WaardeItem(P, F.Item));
                break;
        }
    }
    if (Pagina == 6) {
        // The office combos are form fields; entering the page takes each person's office from text 10053.
        for (Int32 P = 0; P < 2; ++P) {
            const Int32 Index = BelastingkantoorVanPersoon(P);
            // An office that is not in the table is shown as 0, "(geen)", while its text in the
            // return stays as it is.
            kantoor_[P] = Index >= 1 && Index <= AantalBelastingkantoren ? Index : 0;
            // Entry value and current value start equal, so that a later difference can only come
            // from the user.
            kantoorBijBinnenkomst_[P] = kantoor_[P];
            kantoorGekozen_[P] = false;
        }
        KoppelComboBoxGetal(*cmbKantAang, kantoor_[0]);
        KoppelComboBoxGetal(*cmbKantEcht, kantoor_[1]);
    }
}

// Gives the label that stands beside a field, or null. It searches the page's surface instead of
// controls_, because the captions of the personal pages are not registered there. The special
// cases go first: captions per row, then fields with none beside them, then the caption table, and
// last the "LKop_" name, so that kgSofiE leads to LKop_kgSofiE.
QWidget* TsubFrmPersoon::Bijschrift(const TPersoonVeld& F) const {
    QWidget* Blad = bladen_[static_cast<std::size_t>(std::clamp<Int32>(F.Pagina, 0, PersoonPaginaAantal - 1))];
    const auto Zoek = [Blad](const std::string& Naam) { return Blad->findChild<QWidget*>(vq::qs(Naam)); };
    if (const TRijKoppenVeld* K = RijKoppenVan(F.Control))
        return F.Rij >= 0 && F.Rij < 2 ? Zoek(K->Namen[static_cast<std::size_t>(F.Rij)]) : nullptr;
    // A choice of two rows of answers under its question, and a row under its grid's headings, stand beside no
    // caption.
    if (GridKoppen(F.Control) || onderVraag_.count(F.Control)) return nullptr;
    if (const TVeldKop* K = AndereKop(F.Control)) return Zoek(K->Naam);
    return Zoek(std::string("LKop_") + F.Control);
}

// ---- the cycle

void TsubFrmPersoon::Bereken() {
    // 1
    HerberekenAangifte();
    // 2
    TUitstelClient& Client = UitstelClient();
    // This follows the recalculation, which can change whether there is a fiscal partner. A
    // partner who is no longer one loses the link: the record is released first, while the state
    // still says it is held, and only then are the state, the link item and the code of the check
    // box cleared.
    if (Client.LinkAan() && PersoonsItem(1, UitstelKoppelItem) == 1 && FiscaalPartnerschap == 0) {
        TZandloper Zandloper;
        if (Koppelstaat(1) == 1) Client.OntgrendelUitstelRecord(PersoonsTekst(1, 10028));
        Koppelstaat(1) = 0;
        PersoonsItem(1, UitstelKoppelItem) = 0;
        PersoonsCode(1, 12042).clear();
    }
    // 3: only a combo chosen in since the page was entered stores its office, so that an office none of
    // the 96 knows survives a visit. Chosen is what the combo brought to its value, by the keys or the
    // mouse, also when it was undone again since.
    if (HuidigePagina == 6)
        for (Int32 P = 0; P < 2; ++P) {
            // The flag is set here and stays set: an office changed from 0 to 5 and back to 0
            // still counts as chosen, so its text is emptied. A mere visit leaves the text alone.
            if (kantoor_[P] != kantoorBijBinnenkomst_[P]) kantoorGekozen_[P] = true;
            if (!kantoorGekozen_[P]) continue;
            PersoonsTekst(P, 10053) = KantoorTekstVanItem(kantoor_[P]);
        }
}

// Renews only the personal situation and the period of the current person, not the whole return.
void TsubFrmPersoon::HerberekenScherm() {
    HerberekenPersoonlijkeSituatie();
    BepaalPeriode(HuidigePersoon());
}

// Opens the pages step by step: the filer's age opens the situation, the situation opens the
// partner, and complete personal data open the rest. VerversKop tests the same conditions for the
// "next" action, so a change here belongs there too.
bool TsubFrmPersoon::GeldigePaginaNr(Int32 Index) {
    switch (Index) {
        case 0: return true;
        case 1: return Leeftijden[0] >= -1;
        case 2: return FiscaalPartnerschap != 0 && SituatieIngevuld;
        case 3:
        case 4:
        case 6:
        case 7: return PersoonsgegevensCompleet;
        // The special situation needs a fiscal partner whose age is known to be above 0, whatever
        // the state of the other data.
        case 5: return FiscaalPartnerschap != 0 && Leeftijden[1] > 0;
        default: return TZelSubForm::GeldigePaginaNr(Index);
    }
}

void TsubFrmPersoon::ZetHelpOnderwerp() {
    if (HuidigePagina >= 0 && HuidigePagina < PersoonPaginaAantal) HelpOnderwerp = PersoonPagina(HuidigePagina).Help;
}

void TsubFrmPersoon::ZetInfoOnderwerp() {
    if (HuidigePagina < 0 || HuidigePagina >= PersoonPaginaAantal) return;
    const char* Info = PersoonPagina(HuidigePagina).Info;
    // A page with an empty Info, such as the special partner situation, leaves the subject as it
    // was.
    if (*Info) InfoOnderwerp = Info;
}

void TsubFrmPersoon::BouwToc() {
    // Emptied first, since the list would otherwise grow at each rebuild. One entry per page, in
    // page order, has to be there before the base builds the tree.
    PaginaOmschrijvingen.clear();
    for (Int32 I = 0; I < PersoonPaginaAantal; ++I) PaginaOmschrijvingen.add(PersoonPagina(I).Zoekwoorden);
    TZelSubForm::BouwToc();
}

// Decides whether the return has a place to be stored yet. Without a main form the answer is yes,
// not stored. With a database the document number decides; with files both the return's file name
// and the current file must be known.
bool TsubFrmPersoon::NogNietOpgeslagen() const {
    TVitHoofdForm* H = HoofdForm();
    if (!H) return true;
    bool Database = false;
    try {
        Database = H->GetDatabaseMode();
    } catch (...) {
        // A main form that cannot tell its mode is treated as working with files.
        Database = false;
    }
    return Database ? H->DocumentID == 0 : H->AangifteBestand().empty() || HuidigBestand.empty();
}

void TsubFrmPersoon::StartSubForm(Int32 Pagina) {
    // The dossier page, when made, is put back as it starts; a page made later starts so.
    const bool Dossier = boek_->PaginaGebouwd(6);
    if (Dossier) {
        Knop("sbVergrendel")->hide();
        Knop("sbOntgrendel")->hide();
    }
    TZelSubForm::StartSubForm(Pagina);
    // A start begins with the filer, whichever person was shown before.
    WisselNaarPersoon(0);
    if (Dossier) {
        TKolomGrid* G = Grid("kgNR");
        // The hidden last two columns of the customer grid are taken away again.
        G->SetKolomCount(3);
        G->update();
    }
}

// A return that is not stored yet goes to NieuweAangifte first; the page is not turned in this
// call.
void TsubFrmPersoon::VolgendePagina() {
    if (NogNietOpgeslagen()) {
        if (auto* H = ZelHoofdForm()) H->NieuweAangifte(false);
        return;
    }
    TZelSubForm::VolgendePagina();
}

// The two checks before a personal page is left. An F return needs a date of death, and one within
// the year. A birth date of 1 January needs an answer to the question whether it is an estimate.
// The first failure shows its message and keeps the user on the page.
bool TsubFrmPersoon::ControleerPersoon(Int32 P) {
    if (PersoonsCode(P, 12010) == "f") {
        const AnsiString& Dood = PersoonsTekst(P, 10020);
        if (Dood.empty()) {
            ToonMelding("Bij keuze voor een F-biljet moet de datum overlijden zijn ingevuld ", mtWarning, mbOK);
            return false;
        }
        if (!HeeftDatumInJaar(P)) {
            ToonMelding("F-biljet: datum overlijden moet in 2020 liggen", mtWarning, mbOK);
            return false;
        }
    }
    // The same condition under which ToonPersonalia shows the question, so the user can see what
    // has to be answered.
    if (IsEersteJanuari(PersoonsTekst(P, 10027)) && PersoonsCode(P, 12032).empty()) {
        ToonMelding("Bij geboortedatum op 1 januari moet u de vraag Geboortedatum onbekend beantwoorden.\r\n"
                    "Nee = geboren op 1 januari \r\n"
                    "Ja = Geboortedatum onbekend, jaartal is gebaseerd op een schatting van de leeftijd. ",
                    mtWarning, mbOK);
        return false;
    }
    return true;
}

// The order matters: the base first, then the person's own checks, and only for data that pass
// them the storing of a new return. That last step can refuse too, and its answer is passed on.
// Without a main form the page may be left.
bool TsubFrmPersoon::PaginaMagVerlaten() {
    if (!TZelSubForm::PaginaMagVerlaten()) return false;
    if ((HuidigePagina == 0 || HuidigePagina == 2) && !ControleerPersoon(PaginaPersoon())) return false;
    if (Gewijzigd && NogNietOpgeslagen())
        if (auto* H = ZelHoofdForm()) return H->NieuweAangifte(false);
    return true;
}

void TsubFrmPersoon::VerversKop() {
    TZelSubForm::VerversKop();
    // An action that cannot be found is skipped.
    auto Actie = [](const char* Naam, bool Aan) {
        if (QAction* A = ZoekActie(Naam)) A->setEnabled(Aan);
    };
    // 1
    if (HuidigePagina == 0) Actie("axVolgende", Leeftijden[0] >= -1);
    else if (HuidigePagina == 1) Actie("axVolgende", SituatieIngevuld);
    else if (HuidigePagina == 2) Actie("axVolgende", FiscaalPartnerschap != 0 && Leeftijden[1] > 0);
    // 2
    const bool Opgeslagen = !NogNietOpgeslagen();
    if (TVitHoofdForm* H = HoofdForm())
        if (auto* Kop = dynamic_cast<TVitHeader*>(H->Header.data())) {
            // The tabs to be disabled are collected anew at each refresh, so a tab becomes
            // available again simply by not being on the list. The six working screens are on it
            // unless PersoonSchermStand is 3; "Algemeen" is on it until the return is stored.
            std::vector<AnsiString> Uit;
            for (const char* N : {SchermAangifte, SchermJaarstukken, SchermInvesteringen, SchermAanslagen,
                                  SchermVolgendJaar, SchermMiddeling})
                if (PersoonSchermStand != 3) Uit.emplace_back(N);
            if (!Opgeslagen) Uit.emplace_back("Algemeen");
            Kop->ZetUitgeschakeldeTabs(&Uit);
        }
    // 3
    for (const char* N : {"axEigenTekst", "axIndicatieVlgdJ", "axOpnieuwConverteren", "axAfmeldenUitstelAang",
                          "axAfmeldenUitstelPart", "axPersoon", "axAlgemeen"})
        Actie(N, Opgeslagen);
    // 4
    for (const char* N : {"axAangifte", "axJAarstukken", "axInvesteringen", "axAanslagen", "axMiddeling",
                          "axVerzendverslag", "axOverzichtAangifte", "axOverzichtJaarstukken", "axZoeken"})
        Actie(N, PersoonsgegevensCompleet);
    // Only switched off here: with complete data the two actions keep the state they have.
    if (!PersoonsgegevensCompleet) {
        Actie("axTerug", false);
        Actie("axVerder", false);
    }
    // 4, 5: the keys of the search and the overview only once the personal data are complete; the info
    // text empty, its click opens the almanac.
    TVitHoofdForm* H = HoofdForm();
    if (auto* Balk = H ? dynamic_cast<TInfoBar*>(H->InfoBalk.data()) : nullptr) {
        // The first two keys of the bar, or fewer when it has fewer.
        for (Int32 I = 0; I < std::min<Int32>(2, Balk->Aantal()); ++I)
            Balk->Label(I)->setVisible(PersoonsgegevensCompleet);
        Balk->SetMelding("");
        Balk->OnMeldingKlik = [] {
            if (QAction* A = ZoekActie("axAlmanak")) A->trigger();
        };
    }
}

// ---- the rules of the pages

void TsubFrmPersoon::ToonToestand() {
    // The base goes first, so that the rules of the page have the last word on what is visible.
    // Page 7 has no rules of its own.
    TZelSubForm::ToonToestand();
    switch (HuidigePagina) {
        case 0: ToonPersonalia(0); break;
        case 1: ToonSituatie(); break;
        case 2: ToonPersonalia(1); break;
        case 3: ToonKind(); break;
        case 4: ToonBuitenland(); break;
        case 5: ToonBijzonder(); break;
        case 6: ToonDossier(); break;
        default: break;
    }
    // Grids take their size when they are bound: the scrolled surfaces follow.
    boek_->PasVlakkenAan();
    if (TVitHoofdForm* H = HoofdForm()) H->VulCaption();
}

void TsubFrmPersoon::ToonPersonalia(Int32 P) {
    const bool E = P == 1;
    // Picks the control name of the page in hand, the filer's first and the partner's second; the
    // rules below are then written once for both.
    const auto N = [E](const char* A, const char* B) { return E ? B : A; };
    if (!E) Label("NlKiesSituatieAangever")->setVisible(AlgemeneCode(11036).empty());
    // Another user holds the record: nearly everything below becomes read-only and the button to
    // try again appears.
    const bool InGebruik = Koppelstaat(P) == 2;
    Label(N("LEsdLocked", "LEsdLockedE"))->setVisible(InGebruik);
    Knop(N("bESDLocked", "bESDLockedE"))->setVisible(InGebruik);
    const bool Link = UitstelClient().LinkAan();
    for (const TPersonaliaVeld& F : kPersonalia) {
        TKolomGrid* G = Grid(N(F.Aangever, F.Partner));
        if (!G) continue;
        bool Vast = InGebruik;
        // The citizen number is also locked while the person is linked, since the link was made
        // for that number. The account number stays open even when the record is in use. The
        // partner's address is locked as long as it is shared with the filer. A return that is
        // read-only locks them all.
        if (F.Item == 10028) Vast = Vast || PersoonsItem(P, UitstelKoppelItem) == 1;
        else if (F.Item == 10060) Vast = false;
        else if (F.Adres) Vast = (E ? InGebruik || AlgemeneCode(11049) == "j" : InGebruik);
        G->ZetAlleenLezen(Vast || AlleenLezen);
    }
    Groep(N("ErgGeslacht", "ergGeslachtE"))->setEnabled(!InGebruik);
    TVitCheckBox* Koppel = E ? cbxKoppelEcht : cbxKoppelAang;
    // The partner's box needs a fiscal partner as well as a working link.
    Koppel->setVisible(Link && (!E || FiscaalPartnerschap != 0));
    const AnsiString& Bsn = PersoonsTekst(P, 10028);
    // Linking needs a valid number; the box stays visible but cannot be ticked without one.
    Koppel->setEnabled(IsGeldigBSN(Bsn));
    // An empty number is not marked for the partner; for the filer the validity test alone
    // decides.
    Label(N("nlSofiOnjuist", "nlSofiOnjuistE"))->setVisible(E ? !Bsn.empty() && !IsGeldigBSN(Bsn) : !IsGeldigBSN(Bsn));
    const AnsiString& Geb = PersoonsTekst(P, 10027);
    // A birth date of 1 January can be an estimate, so the question appears with it. The arrow
    // points to it only while it is unanswered.
    const bool Eerste = IsEersteJanuari(Geb);
    Label(N("LGebDatVraag", "LGebDatVraagE"))->setVisible(Eerste);
    Groep(N("ErgGeenGEbDatumA", "ERGGeenGebDatumE"))->setVisible(Eerste);
    Label(N("LGebDatPijl", "LGebDatPijlE"))->setVisible(Eerste && PersoonsCode(P, 12032).empty());
    // Moved at each refresh, because the width of the answer follows the font in use.
    if (const QWidget* Antwoord = Groep(N("ErgGeenGEbDatumA", "ERGGeenGebDatumE")))
        Label(N("LGebDatPijl", "LGebDatPijlE"))->move(Antwoord->geometry().right() + 5, Antwoord->y() + 3);
    AnsiString Leeftijd;
    if (Geb.empty()) Leeftijd = " << invullen ";
    else {
        LeeftijdTekst(Geb, Leeftijd);
        Leeftijd += " ";
    }
    ZetLabelTekst(Label(N("LLeeftijd", "LLeeftijdE")), Leeftijd);
    Label(N("LFBiljet", "LFBiljetE"))
        ->setVisible(PersoonsCode(P, 12010) == "f" && !PersoonsTekst(P, 10020).empty() && !HeeftDatumInJaar(P));
    // Only shown here, not answered: the group is disabled at each refresh.
    if (auto* R = Groep(N("ergRekAang", "ergRekEcht"))) R->setEnabled(false);
    if (E) {
        // The heading uses the word that fits this partner, in small letters after "Gegevens".
        AnsiString Woord;
        PartnerOmschrijving(Woord);
        ZetLabelTekst(Label("lPartnerKop"), "Gegevens " + rt::lowerCase(Woord));
        cbxZelfdeAdres->show();
    }
}

void TsubFrmPersoon::ToonSituatie() {
    ZetLabelTekst(Label("NlVorigjaar"), PersoonsTekst(0, 10001));
    static const char* const Situaties[] = {"NlHeelJaarGEhuwd", "NlDeeljaarGehuwd", "NlSamenwonend", "Nlanders"};
    // The chosen situation gets the heavier layout. The numbers start at 1 and the list at 0;
    // without a choice no label matches.
    for (int I = 0; I < 4; ++I)
        if (auto* L = dynamic_cast<TNewLabel*>(Label(Situaties[I])))
            L->SetLabelOpmaak(SituatieNummer == I + 1 ? loSubKop : loNormaal);
    ZetLabelTekst(Label("NlAlDanNietFiscaalPartner"), PartnerStatusTekst);
    Label("NlKiesSituatie")->setVisible(AlgemeneCode(11036).empty());
    Label("Nl5situatie")->setVisible(FiscaalPartnerschap != 0 && SituatieIngevuld);
    const Int32 S = SituatieNummer;
    const auto Toon = [this](std::initializer_list<const char*> Namen, bool Aan) {
        // The names must exist: the result of Control is used without a test.
        for (const char* N : Namen) Control(N)->setVisible(Aan);
    };
    Toon({"ERGPeriodeInschrijf", "NlPeriodevraag"}, S >= 1 && S <= 3);
    // In situation 1 the period is shown, with its question greyed.
    Label("NlPeriodevraag")->setEnabled(S != 1);
    Toon({"NlEnOfGetrouwd"}, S == 2);
    // The period asked above: the recalculation's copy of the answer.
    Toon({"NlVulPeriodeIn"}, (S == 2 || S == 3) && PeriodeAntwoord.empty());
    // Right after the choices, whose width follows the font the page has by now.
    const QWidget* Keuzes = Control("ERGPeriodeInschrijf");
    Control("NlVulPeriodeIn")->move(Keuzes->geometry().right() + 5, Keuzes->y() + 3);
    Toon({"ERGNotarisED", "nLVraagsamen", "ERgvorigjaarPartner", "NlVorigjaarPartner"}, S == 3);
    Toon({"ErgFiscaaljaar", "NlFiscaaljaar"}, FiscaalPartnerschap == 1 && SituatieIngevuld);
    Toon({"ErgVerzoekEchtscheiding", "NlvraagScheiding"}, S == 1 || S == 2);
    // The date is asked once the divorce question has been answered with "j".
    Toon({"KgDatumSCheiding", "NlVerzoekDatumScheiding"}, (S == 1 || S == 2) && AlgemeneCode(11030) == "j");
    AnsiString Opmerking;
    if (S == 3) {
        if (Leeftijden[0] <= 18) Opmerking = "*Geen fiscale partner mogelijk bij aangever onder de 18 jaar. ";
        else if (Leeftijden[0] > 27)
            Opmerking = "*Partner moet ouder zijn dan 18 jaar. Indien de partner een bloed-\n"
                        " verwant in de eerste graad is moet deze ouder zijn dan 27 jaar. ";
        else
            Opmerking = "*Partner moet ouder zijn dan 18 jaar en mag \n geen bloedverwant in de eerste graad zijn. ";
    }
    // In the other situations the text is empty, which removes an earlier remark.
    ZetLabelTekst(Label("eeOpmerkingen"), Opmerking);
    AnsiString Naam;
    VolledigeNaam(1, Naam);
    // Also without a name: the check before sending leads here for the partner's figures a return without a
    // partner still holds.
    Knop("sbWisPartner")->setVisible(FiscaalPartnerschap == 0 &&
                                     (!rt::trim(Naam).empty() || !RubriekenAfwezigePartner().empty()));
}

void TsubFrmPersoon::ToonKind() {
    const auto Toon = [this](std::initializer_list<const char*> Namen, bool Aan) {
        for (const char* N : Namen) Control(N)->setVisible(Aan);
    };
    auto* Kind = dynamic_cast<TNewLabel*>(Label("LLeeftijdKind"));
    Kind->setText(vq::qs(JongsteKindTekst1));
    Kind->adjustSize();
    // Born in 2020 after 1 July: month and day as "mmdd" against "0701".
    const AnsiString& Geboren = PersoonsTekst(0, 10038);
    // The date is stored as day, month, year. "15082020" gives "0815", later than "0701";
    // "01072020" gives exactly "0701" and does not count. The length test comes first, as cutting
    // a shorter text could throw.
    const bool NaJuli = Geboren.size() >= 8 && Geboren.substr(4, 4) == "2020" &&
                        Geboren.substr(2, 2) + Geboren.substr(0, 2) > "0701";
    Kind->SetLabelOpmaak(NaJuli ? loAttentie : loInfo);
    ZetLabelTekst(Label("LLeeftijdKind2"), JongsteKindTekst2);
    Label("LLeeftijdKind2")->adjustSize();
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    ZetLabelTekst(Label("LEchtgenoot"), Woord);
    Label("LEchtgenoot")->adjustSize();
    // Two columns are named only when both persons can have an answer; the partner's heading takes
    // the word that describes the partner.
    Toon({"LAangever", "LEchtgenoot"}, FiscaalPartnerschap == 1);
    // The question draws attention until it has an answer.
    if (auto* L = dynamic_cast<TNewLabel*>(Label("lgeldenvoorwaardenpartner")))
        L->SetLabelOpmaak(AlgemeneCode(11022).empty() ? loAttentie : loSubKop);
    Toon({"lgeldenvoorwaardenpartner", "rgkinderenookvanpartner"}, PartnerDeelJaar);
    Toon({"clCombiKortingE", "LVoornaamKindP", "LGebdatKindP", "KgNaamKindPartner", "KGDatGebKindPartner",
          "LLeeftijdKind2"},
         PartnerKindVraag);
    // These hold working values for the rules and are kept out of sight whatever the base has
    // shown.
    Toon({"NLJnIACK", "CLHeeftPartnerA", "CLHeeftPartnerE", "CIAHKA", "ClIahkE"}, false);
    Toon({"NlStrengePartner", "ERGstrengePartner"}, WaardeItem(0, 467) == 2 || WaardeItem(1, 467) == 2);
}

void TsubFrmPersoon::ToonBuitenland() {
    // A and E say for whom a Dutch period counts; the partner takes part only as a fiscal partner.
    // What the two share is shown when either applies, what is the partner's own only with E.
    const bool A = HeeftNLDPeriode(0);
    const bool E = FiscaalPartnerschap != 0 && HeeftNLDPeriode(1);
    Grid("KgmigratieA")->setVisible(A || E);
    Groep("RgMigratieA")->setVisible(A || E);
    Grid("KgmigratieE")->setVisible(E);
    for (const char* N : {"NlBijMBiljet", "LMigratieA", "LMigratieSoort"}) Control(N)->setVisible(A || E);
    Control("LMigratieEcht")->setVisible(E);
    // The hint appears when a date in 2020 is missing for someone who needs one, and also when
    // there is a date in another year.
    Label("NlVulDatumIn")
        ->setVisible((A && !DatumInJaar(PersoonsTekst(0, 10155), "2020")) ||
                     (E && !DatumInJaar(PersoonsTekst(1, 10155), "2020")));
    ZetLabelTekst(Label("NlAlleenCM"), MigratieTekst);
    // Moving is offered for converted cards of a person with a Dutch period, as long as item 6709
    // is 0. VerplaatsClick sets it to 1, after which the button stays away.
    const bool Geconverteerd = KaartenGeconverteerd();
    const bool VerplaatsA = Geconverteerd && A && PersoonsItem(0, 6709) == 0;
    const bool VerplaatsE = Geconverteerd && E && PersoonsItem(1, 6709) == 0;
    Label("NlVerplaats")->setVisible(VerplaatsA || VerplaatsE);
    Knop("VitButVerplaatsAang")->setVisible(VerplaatsA);
    Knop("VitbutVerplaatsecht")->setVisible(VerplaatsE);
}

void TsubFrmPersoon::ToonBijzonder() {
    ZetLabelTekst(Label("LsituatiePartner"), GeefPartnerKeuzeTekst() + " ");
    // The partner's copies of the outcomes are hidden again at each refresh, since the page shows
    // a single line for both.
    for (const char* N : {"ClPartnerE", "ClGetrouwdNEDpere", "ClZelfdeAdresNEdPere", "ClPartnersVerdeelNede"})
        Control(N)->hide();
    const auto Aan = [this](std::initializer_list<const char*> Namen, bool Ja) {
        for (const char* N : Namen) Control(N)->setEnabled(Ja);
    };
    // A Dutch period of either person is enough here, unlike the foreign page, which looks at each
    // separately.
    const bool NLDPeriode = HeeftNLDPeriode(0) || HeeftNLDPeriode(1);
    const bool DeelJaar = FiscaalPartnerschap == 1;
    Aan({"NlGetrouwdNedPer"}, DeelJaar && NLDPeriode);
    Aan({"LMzelfdewoonadres1", "MZelfdeWoonadres2"}, DeelJaar && SituatieNummer == 3 && NLDPeriode);
    Aan({"NlPartnerNEdPer", "NlPartnerVerdeelNedPeriode", "NlmEerdan6NedPer"}, DeelJaar && NLDPeriode);
    // The question about support by the parents is open up to the age of 20, and only with a
    // fiscal partner.
    Aan({"ErgAangOnderh", "NlAangOnderh"}, Leeftijden[0] <= 20 && FiscaalPartnerschap != 0);
    Aan({"ErgEchtOnderh", "NlEchtOnderh"}, Leeftijden[1] <= 20 && FiscaalPartnerschap != 0);
}

void TsubFrmPersoon::ToonDossier() {
    TKolomGrid* G = Grid("kgNR");
    // The grid has a row for each person but is locked by column, so a record in use for one of
    // them locks the type and dossier number of both.
    const bool InGebruik = Koppelstaat(0) == 2 || Koppelstaat(1) == 2;
    G->ZetKolomReadonly(1, InGebruik);
    G->ZetKolomReadonly(2, InGebruik);
    for (Int32 P = 0; P < 2; ++P) {
        // The office is taken from the stored text and not from the combo, so the addresses follow
        // what the return holds. Office numbers start at 1, the table at 0. Without a known office
        // K is null and the lines become empty.
        const Int32 I = BelastingkantoorVanPersoon(P);
        const AnsiString S = IntNaarStr(P);
        const bool Met = I >= 1 && I <= AantalBelastingkantoren;
        const TBelastingkantoor* K = Met ? &Belastingkantoren[static_cast<std::size_t>(I - 1)] : nullptr;
        // Puts one address on one line. The callers test K too, because their arguments already
        // read from it before this function is entered.
        const auto Regel = [K](const char* Kop, std::string_view Adres, std::string_view Postcode,
                               std::string_view Plaats) {
            return K ? AnsiString(Kop) + AnsiString(Adres) + "  " + AnsiString(Postcode) + " " + AnsiString(Plaats)
                     : AnsiString();
        };
        // Through the caption, so that the labels, made empty, take the width of their text.
        ZetLabelTekst(Label(("LAdres" + S).c_str()),
                      K ? Regel("Adres: ", K->Bezoekadres, K->BezoekPostcode, K->Bezoekplaats) : AnsiString());
        ZetLabelTekst(Label(("LPostbus" + S).c_str()),
                      K ? Regel("Postbus: ", K->Postbus1, K->Postcode1, K->Postplaats) : AnsiString());
        ZetLabelTekst(Label(("LAntwoord" + S).c_str()),
                      K ? Regel("Antwoordnr: ", K->Postbus2, K->Postcode2, K->Postplaats) : AnsiString());
        // The landed office table carries the office's kind where the region would stand.
        ZetLabelTekst(Label(("LRegio" + S).c_str()), K ? "Regio: " + AnsiString(K->Soort) : AnsiString());
    }
    AnsiString Uren, Minuten;
    // The time is kept in milliseconds, on the filer's record only.
    MsNaarUrenMinuten(PersoonsItem(0, 6364), Uren, Minuten);
    ZetLabelTekst(Label("LTijdgebruik"), "Tijdgebruik gegevensinvoer " + Uren + " uur " + Minuten + " minuten");
    QPushButton* B = Knop("bbUpdateAfmeldenUitstel");
    // Needs the name of a status list to work from; visible only for a filer who is linked.
    B->setEnabled(!UitstelClient().GeefStatuslijstNaam().empty());
    B->setVisible(PersoonsItem(0, UitstelKoppelItem) == 1);
    TVitHoofdForm* H = HoofdForm();
    const bool Vergrendeld = H && H->AlleenLezen;
    for (Int32 P = 0; P < 2; ++P) {
        // Without a date there is nothing to report, so the caption goes together with the field.
        const bool Afgemeld = !PersoonsTekst(P, 10080).empty();
        Control(P == 0 ? "LDatAfmelden" : "LDatAfmeldenE")->setVisible(Afgemeld);
        Control(P == 0 ? "clDatAang" : "clDatEcht")->setVisible(Afgemeld);
    }
    // One of the two buttons is shown, by the lock state of the main form; without a main form
    // that is the one to lock.
    Knop("sbVergrendel")->setVisible(!Vergrendeld);
    Knop("sbOntgrendel")->setVisible(Vergrendeld);
}

// ---- handlers

void TsubFrmPersoon::kgSoFiExitField(TKolomGrid* G, Int32 P, bool& MagVerlaten) {
    // An earlier objection stands: the number is then neither rewritten nor judged.
    if (!MagVerlaten) return;
    // FixedRows is the number of heading rows, so it points at the first row with data.
    const AnsiString Bsn = BsnNegenCijfers(G->GetCel(0, G->FixedRows()));
    G->ZetCel(0, G->FixedRows(), Bsn);
    // Only a linked person is kept in the field by a wrong number. Otherwise it may stay, and
    // ToonPersonalia shows the remark beside it.
    if (Koppelstaat(P) == 1 && !IsGeldigBSN(Bsn)) {
        G->Foutmelding = "Sofi-nummer is niet correct";
        MagVerlaten = false;
    }
}

void TsubFrmPersoon::kgPCWoonplExitField(TKolomGrid* G) {
    // The cell is rewritten in the layout of a postcode; leaving it is not refused for any
    // content.
    G->ZetCel(0, G->FixedRows(), PostcodeOpmaak(G->GetCel(0, G->FixedRows())));
}

void TsubFrmPersoon::SituatieLabelClick(Int32 Tag) {
    TVitRadioGroup* G = Groep("erggehuwd");
    // Any other tag would read outside the four names.
    if (!G || Tag < 11 || Tag > 14) return;
    static const char* const Situaties[] = {"NlHeelJaarGEhuwd", "NlDeeljaarGehuwd", "NlSamenwonend", "Nlanders"};
    QLabel* L = Label(Situaties[Tag - 11]);
    // The label's hot-track look is redrawn around the change.
    QEvent Verlaat(QEvent::Leave);
    QApplication::sendEvent(L, &Verlaat);
    // Choosing goes through the radio group, so that a click on a label and a click in the group
    // take the same way to the stored answer.
    G->SetItemIndex(Tag - 11);
    QEnterEvent Binnen(QPointF(0, 0), QPointF(0, 0), QPointF(0, 0));
    QApplication::sendEvent(L, &Binnen);
}

void TsubFrmPersoon::fLHeffingskortingenClick() {
    if (TVitHoofdForm* H = HoofdForm())
        if (auto* L = dynamic_cast<TVitCustomLabel*>(Control("fLHeffingskortingen"))) H->ToonTocRecOpNaam(L->Hyperlink);
}

void TsubFrmPersoon::cbxZelfdeAdresClick() {
    // Left first, so that the new answer is in code 11049 when it is compared below.
    if (!VerlaatVeld()) return;
    // The address cells were bound at registration to the record code 49 named then: bind them again,
    // so that a partner address is never typed into the filer's record. The box keeps the focus: the next
    // key of a user on the keyboard is meant for it, not for the page's first field.
    if (HuidigePagina == 2 && AlgemeneCode(11049) != zelfdeAdres_) HerbouwMetFocus(false);
}

void TsubFrmPersoon::cmbKantCloseUp(Int32 P) {
    // Noted before the cycle can run, since Bereken stores an office only for a person whose box
    // was chosen in.
    kantoorGekozen_[P] = true;
    const Int32 Index = (P == 0 ? cmbKantAang : cmbKantEcht)->currentIndex();
    // Only a pick that changes what the return holds changes the return: the office it holds picked again
    // is none.
    if (KantoorTekstVanItem(Index) != PersoonsTekst(P, 10053)) Gewijzigd = true;
    // The same choice again reports no change when the combo is left: the cycle runs here, so that
    // "(geen)" clears an office none of the 96 knows.
    if (Index == kantoor_[P]) HerstelStatus();
}

void TsubFrmPersoon::sbWisPartnerClick() {
    // Stops when the current field holds something that may not be left.
    if (!VerlaatVeld()) return;
    TVitHoofdForm* H = HoofdForm();
    if (H && H->AlleenLezen) {
        // A locked return is unlocked before the partner is removed, and the messages waiting are
        // handled before the choice is shown.
        PersoonKoppelingHooks().Ontgrendel();
        vq::processMessages();
    }
    TfrmSelecteerRec Rec;
    // The order of the two lines gives the index tested below: 0 splits the partner off as a
    // return, 1 only removes. The first is preselected, the one that keeps the data.
    Rec.Items = "Opslaan als zelfstandige aangifte\r\nNiet opslaan, alleen verwijderen";
    Rec.ItemIndex = 0;
    Rec.Caption = "Partner uit aangifte verwijderen";
    Rec.GroepCaption = "Aangiftegegevens partner";
    Rec.CancelToegestaan = true;
    Rec.Breedte = 300;
    // Any other way out of the choice leaves the partner as it is; a return unlocked above stays
    // unlocked.
    if (KiesMetSelecteer(Rec) != vq::mr::Ok) return;
    if (Rec.ItemIndex == 0) PersoonKoppelingHooks().SplitsAangifte();
    else if (Rec.ItemIndex == 1) PersoonKoppelingHooks().VerwijderPartner();
    vq::processMessages();
}

void TsubFrmPersoon::VerplaatsClick(Int32 P) {
    const AnsiString Wie = P == 0 ? "van de aangever" : "van de partner";
    const Int32 Antwoord = ToonMelding("Wilt u de (geconverteerde) kaarten " + Wie +
                                           "\r\neenmalig naar de Nederlandse periode verplaatsen?\n\r"
                                           "(Nee = niet doen en knop niet meer weergeven)",
                                       mtWarning, mbYesNoCancel);
    // Yes moves the cards and No leaves them, but both record the decision in item 6709, so the
    // question does not come back. Cancel records nothing, and the button stays.
    if (Antwoord == vq::mr::Yes) {
        VerplaatsKaartenNaarNLPeriode(P);
        PersoonsItem(P, 6709) = 1;
        Gewijzigd = true;
    } else if (Antwoord == vq::mr::No) {
        PersoonsItem(P, 6709) = 1;
        Gewijzigd = true;
    }
    // Also after Cancel; moved cards change what the screens are bound to, so a refresh of the
    // values alone would not do.
    Herbouw();
}

void TsubFrmPersoon::cbxKoppelClick(Int32 P) {
    TUitstelClient& Client = UitstelClient();
    // Without the link nothing can be asked of the client, and the box is not acted on.
    if (!Client.LinkAan() || !VerlaatVeld()) return;
    TZandloper Zandloper;
    try {
        TVitCheckBox* B = P == 0 ? cbxKoppelAang : cbxKoppelEcht;
        // Acts only where box and stored state differ, so a click that ends in the state already
        // stored changes nothing.
        if (B->isChecked() && PersoonsItem(P, UitstelKoppelItem) == 0) {
            Client.KoppelUitstelbestand(P);
            Gewijzigd = true;
        } else if (!B->isChecked() && PersoonsItem(P, UitstelKoppelItem) == 1) {
            Client.OntkoppelUitstelbestand(P);
            Gewijzigd = true;
        }
    } catch (...) {
        // The refresh brings the box back in line with what is stored, after which the error goes
        // on to whoever reports it.
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}

void TsubFrmPersoon::bESDLockedClick() {
    if (!VerlaatVeld()) return;
    try {
        // Both persons are tried again, not just the one on the page, but only those whose record
        // is held by another user.
        for (Int32 P = 0; P < 2; ++P)
            if (Koppelstaat(P) == 2) UitstelClient().HaalUitstelRecord(P, true);
    } catch (...) {
        HerstelStatus();
        throw;
    }
    // The new link state decides which fields are locked, so the rules have to run again.
    HerstelStatus();
}

void TsubFrmPersoon::bbUpdateAfmeldenUitstelClick() {
    if (!VerlaatVeld()) return;
    try {
        // The answer tells whether there was anything to process, and picks the message. The
        // screen is refreshed after the message has been closed, and also when processing fails.
        if (UitstelClient().WerkUitstelbestandBij())
            ToonMelding("Data verzending uit QTR verwerkt in ZelWin2021", mtInformation, mbOK);
        else
            ToonMelding("Geen data verzending uit QTR voor ZelWin2021 aanwezig.", mtInformation, mbOK);
    } catch (...) {
        HerstelStatus();
        throw;
    }
    HerstelStatus();
}
