// "Invoer jaarstukken": the findings of the annual-accounts checks, every entered card by code, the
// agrarian and reinvestment-reserve faults, and the two balance controls.
#include "documents/WBprint.h"

#include "foundation/ExtFunc.h"
#include "jaarstukken/JaarstukCodes.h"
#include "print/AfdrukEngine.h"
#include "print/KaartenVanCode.h"
#include "print/Regelbouwers.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

namespace {

// Reads the stored result of a numbered check from the current enterprise's record. Without a
// current enterprise the answer is 0, the value for which the callers below print nothing, so no
// finding appears.
Int32 InvoerControle(int Controle) {
    if (!Ondernemingen.HeeftHuidige()) return 0;
    return Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Resultaat(Controle);
}

// False looks through JaarstuklijstB, true through JaarstuklijstC, and the first filled slot
// decides. DrukBijlageBijCode uses it to leave out an attachment that would have no lines.
bool InvoerLijstGevuld(bool Ingebracht) {
    for (const auto& slot : Ingebracht ? JaarstuklijstC : JaarstuklijstB)
        if (slot.Gevuld()) return true;
    return false;
}

}  // namespace

// Every result above 0 is reported here, where MeldControle accepts 1 alone. Teller belongs to the
// caller and must go up with each printed finding. The caption is 8+1+6+1+4 characters plus 3
// spaces, which makes 23, so a change to its text must change the indent as well.
void MeldNegatiefTotaal(int Controle, std::string_view Tekst, int& Teller) {
    if (InvoerControle(Controle) <= 0) return;
    // The item stands after the 23 columns of its caption, a continuation under it.
    SchrijfRegelGebroken("Negatief totaal bij:   " + AnsiString(Tekst), 23);
    ++Teller;
}

// Only the exact result 1 prints: a check that yields 2 is silent here, though MeldNegatiefTotaal
// would report it.
void MeldControle(int Controle, std::string_view Tekst, int& Teller) {
    if (InvoerControle(Controle) != 1) return;
    SchrijfRegel(Tekst);
    ++Teller;
}

// The heading is written before it is known whether there are findings. The counter settles that
// at the end: at 0 the pending output is thrown away, heading included, otherwise the block is
// closed and kept.
void DrukAandachtspuntenJaarstukken() {
    SchrijfKop1("Aandachtspunten jaarstukken");
    int teller = 0;
    // 1.
    static const std::pair<int, const char*> Negatief[] = {
        {14, "immateriele vaste activa"},
        {36, "materiele vaste activa"},
        {46, "overige voorraden"},
        {15, "vorderingen en overlopende activa"},
        {16, "overige voorzieningen"},
        {40, "langlopende schulden"},
        {37, "omzet of overige opbrengsten"},
        {38, "subsidies "},
        {17, "boekwinst op activa"},
        {18, "afschrijvingen"},
        {39, "financiele baten (rente, dividend, vordering, kwijstchelding)"},
        {19, "buitengewone baten"},
        {20, "buitengewone lasten"},
        {21, "totaal"},
    };
    for (const auto& [controle, tekst] : Negatief) MeldNegatiefTotaal(controle, tekst, teller);
    // 2.
    static const std::pair<int, const char*> Meldingen[] = {
        {23, "Schuld omzetbelasting is niet gespecificeerd/gezien"},
        {24, "Vordering omzetbelasting is niet gespecificeerd/gezien"},
        {3, "Bedrijfsgebouwen in eigen gebruik ingevuld, maar geen bodemwaarde"},
        {4, "Bedrijfsgebouwen ter beschikking gesteld ingevuld, maar geen bodemwaarde"},
        {11, "Bedrijfsgebouwen zonder afschrijving ingevuld, maar geen aanschafwaarde"},
        {34, "Eindstand Herinvesteringsreserve wijkt af van de specificatie (boekwinst)"},
        {26, "Landbouwgegevens ingevuld in jaarstuk maar niet gekozen voor agrarische onderneming"},
        {8, "Geen tekst bij garantievoorziening"},
        {9, "Geen tekst bij overige voorzieningen"},
    };
    for (const auto& [controle, tekst] : Meldingen) MeldControle(controle, tekst, teller);
    // 3. The cessation check.
    switch (const Int32 staking = InvoerControle(22)) {
        case 0: break;
        case 1: SchrijfRegel("Datum staking niet ingevuld in jaarstuk"); break;
        case 3:
            SchrijfRegelGebroken(
                "Bedrag ingevuld bij stakingsresultaat onroerende zaken, maar specificatie niet gemarkeerd met ja", 0);
            break;
        case 2: SchrijfRegel("Datum staking ingevuld maar geen bedragen bij specificatie in jaarstuk"); break;
        default: (void)staking; break;
    }
    // The switch prints its lines without MeldControle, so the finding is counted here. If it were
    // not, a cessation message that is the only finding would be wiped together with the heading.
    if (InvoerControle(22) != 0) ++teller;
    // 4.
    if (teller == 0) WisHeap();
    else EindeBlok();
}

// Called back for the cards printed by DrukInvoerJaarstukken. Only kinds 179, 180 and 181 have an
// attachment, and each is tested for content first.
void DrukBijlageBijCode(int Soort) {
    switch (Soort) {
        case 179:
            if (InvoerLijstGevuld(false)) DrukOnttrekkingOnroerendInvoer();
            break;
        case 180:
            // Either an amount or a date is enough to print the specification. The date is trimmed
            // first, so a field holding nothing but spaces counts as not entered.
            if (WbI(17620) != 0 || !TrimSpaties(JaarstukTekst(wbtekst::DatumStaken)).empty())
                DrukStakingswinstSpecificatie(false);
            break;
        case 181:
            if (InvoerLijstGevuld(true)) DrukInbrengOnroerend(false);
            break;
        default: break;
    }
}

// Switches off ValutaAfdruk and NulBlanco in the shared engine and leaves them off.
// InvoerJaarstukkenInhoud saves both beforehand and puts them back, so another caller would have
// to do the same.
void DrukInvoerJaarstukken() {
    TAfdrukEngine& e = AfdrukEngine();
    // 1.
    e.ValutaAfdruk = false;
    e.NulBlanco = false;
    // 2.
    DrukAandachtspuntenJaarstukken();
    // 3. Annual-accounts cards carry the filer's letter; the rubric heading has no suffix.
    const TRubriekTerugroep terugroep = [](int Soort, const TCode& Code) {
        // The card's code goes into the shared print status before the attachment starts, so
        // whatever reads it there during the attachment finds this card and not the previous one.
        WbAfdrukStatus().Code = Code;
        DrukBijlageBijCode(Soort);
    };
    // Codes count from 1, hence the loop runs up to and including AantalJaarstukCodes.
    for (Int32 i = 1; i <= AantalJaarstukCodes; ++i)
        PrintKaartenVanCode(JaarstukCodeOp(i), Jaarstukkaarten, "A", terugroep, "");
    // 4.
    bool fout = false;
    ZetTabbladVlaggen(fout);
    if (fout) {
        SchrijfKop1("Fout bij invullen agrarische onderneming");
        SchrijfRegel(" Niet gekozen voor agrarische onderneming (100.00) maar wel:");
        for (const TAgrarischeCode& c : AgrarischeJaarstukCodes)
            if (c.Gebruikt) SchrijfRegel("Ingevulde landbouwrubriek " + VulRechtsMetSpaties(c.Code, 10));
    }
    // 5.
    if (WbP(21029, 3) != WbI(17697)) {
        SchrijfKop1("Specificatie herinvesteringsreserve moet eindstand HIR tonen");
        SchrijfLabelBedrag("Eindstand herinvesteringsreserve in balans 1110.00", e.Kolom3, WbP(21029, 3));
        SchrijfLabelBedrag("Huidige stand boekwinst in specificatie 1110.50", e.Kolom3, WbI(17697));
    }
    // 6.
    EindeBlok();
}

void DrukControleBalans() {
    const TAfdrukEngine& e = AfdrukEngine();
    struct Controle {
        const char* Kop;
        int Eind, Begin;
    };
    // Each entry pairs a year-end column with its opening column: 1 and 4 for the commercial
    // figures, 3 and 6 for the fiscal ones. DrukTweejaarsoverzichtRegels uses the same four
    // columns.
    for (const Controle& c : {Controle{"Controle Commercieel", 1, 4}, Controle{"Controle fiscaal", 3, 6}}) {
        // An empty balance sheet has nothing to check: a block of zeros would stand on a page of its own.
        if (WbAlleNul({WbP(21020, c.Eind), WbP(21020, c.Begin), WbP(21021, c.Eind), WbP(21021, c.Begin),
                       WbP(21041, c.Eind), WbP(21041, c.Begin)}))
            continue;
        SchrijfKop1(c.Kop);
        SchrijfLabelMet2Teksten("", "eind boekjr", e.Kolom3, "beg.boekjr");
        SchrijfLabel2Bedragen("Totaal activa", e.Kolom3, WbP(21020, c.Eind), WbP(21020, c.Begin));
        SchrijfLabel2Bedragen("Totaal passiva", e.Kolom3, WbP(21021, c.Eind), WbP(21021, c.Begin));
        SchrijfTelStrepen(e.Kolom3, e.Kolom4, 0, 0, '-', '-', '-', '-');
        // The difference is read from its own post 21041 and not subtracted here, so it shows what
        // the computation stored.
        SchrijfLabel2Bedragen("Verschil", e.Kolom3, WbP(21041, c.Eind), WbP(21041, c.Begin));
        EindeBlok();
    }
}

void InvoerJaarstukkenInhoud() {
    WisWbAfdrukStatus();
    TAfdrukEngine& e = AfdrukEngine();
    // Both settings are copied before anything changes them, since DrukInvoerJaarstukken
    // overwrites them as well.
    const bool valuta = e.ValutaAfdruk, nulBlanco = e.NulBlanco;
    // Small print, the currency symbols and the zero amounts go back on every path: a failed page would
    // otherwise leave them to every later printout of the run.
    const auto herstel = [&] {
        KleinLettertypeUit();
        e.ValutaAfdruk = valuta;
        e.NulBlanco = nulBlanco;
    };
    try {
        KleinLettertypeAan();
        ZetWbPaginaMaat();
        e.ValutaAfdruk = false;
        DrukInvoerJaarstukken();
        DrukControleBalans();
    } catch (...) {
        herstel();
        // The error travels on after the restore, so the caller still learns that the printout
        // failed.
        throw;
    }
    herstel();
}
