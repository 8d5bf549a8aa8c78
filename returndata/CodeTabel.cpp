/*
 * Turns the constant rubric rows into the table of TCode records that the rest of the program
 * reads by slot or by code. BouwCodeTabel goes through the rows in order: NieuweCode appends a
 * record with the defaults, VulRecord lays the row over it, and a second pass fills in texts that
 * were left empty. The running parent and group, CodeAantal and the Positie variables are shared
 * state that a build first resets and then advances row by row. Readers go through
 * ZorgVoorCodeTabel, which builds on first use. A rebuild destroys the old records, so a reference
 * or pointer to one must not be kept across it.
 */
#include "returndata/CodeTabel.h"

#include <utility>

#include "foundation/Getallen.h"
#include "platform/rt/Exceptions.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabelInhoud.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/Specificaties.h"  // ZoekCode

// Owns the records. Each one is allocated separately, so a reference to it stays valid while
// further records are appended and ends only when its slot is released.
std::array<std::unique_ptr<TCode>, CodeTabelSlots + 1> CodeTabel;

// 0 means that the code has no slot. That is also the value before the first build, so the table
// must have been built before these are used as slot numbers.
rt::Int32 Positie0935 = 0, Positie0973 = 0, Positie1110 = 0, Positie1120 = 0, Positie1130 = 0, Positie1150 = 0,
          Positie1160 = 0, Positie1162 = 0, Positie1210 = 0, Positie1230 = 0, Positie305010 = 0, Positie4020 = 0,
          Positie4130 = 0, Positie4131 = 0, Positie8001 = 0, Positie8003 = 0, Positie8010 = 0, Positie8023 = 0,
          Positie8027 = 0, Positie8028 = 0;

std::array<rt::AnsiString, 2> DrempelTekst;
PERSOONSRECORD(Persoon, DrempelTekst);
std::array<rt::AnsiString, 2> ResultatenrekeningTekst;
PERSOONSRECORD(Persoon, ResultatenrekeningTekst);
std::array<rt::AnsiString, 2> KapitaalverschilTekst;
PERSOONSRECORD(Persoon, KapitaalverschilTekst);
std::array<rt::AnsiString, 2> VerschuldigdTekst;
PERSOONSRECORD(Persoon, VerschuldigdTekst);

// The same starting value that BouwCodeTabel puts back, because a finished build leaves the parent
// and group of the last rows here.
rt::AnsiString HuidigeOuder = "AltF1";
rt::AnsiString HuidigeGroep;

namespace {

// Becomes true only at the end of a completed build and is not cleared by RuimCodeTabelOp. After a
// release the table therefore comes back only through a direct call of BouwCodeTabel, not through
// ZorgVoorCodeTabel.
bool gebouwd = false;

// Ties each slot variable to the code whose slot it receives. The text must equal the Code of a
// row character for character; a code that no row has leaves its variable at 0 without an error.
const std::pair<const char*, rt::Int32*> Posities[] = {
    {"0935.00", &Positie0935}, {"0973.00", &Positie0973}, {"1110.00", &Positie1110}, {"1120.00", &Positie1120},
    {"1130.00", &Positie1130}, {"1150.00", &Positie1150}, {"1160.00", &Positie1160}, {"1162.00", &Positie1162},
    {"1210.00", &Positie1210}, {"1230.00", &Positie1230}, {"3050.10", &Positie305010}, {"4020.00", &Positie4020},
    {"4130.00", &Positie4130}, {"4131.00", &Positie4131}, {"8001.00", &Positie8001}, {"8003.00", &Positie8003},
    {"8010.00", &Positie8010}, {"8023.00", &Positie8023}, {"8027.00", &Positie8027}, {"8028.00", &Positie8028},
};

// Lays a row over a record that NieuweCode has just prepared. Most fields are copied
// unconditionally, so there the row's value wins over the default set before, also where the row
// does not name the field. Ouder and Groep are left alone, because NieuweCode has already taken
// them from the running values.
void VulRecord(TCode& c, const TRubriekInhoud& r) {
    c.Code = r.Code;
    c.ToonCode = r.ToonCode;
    c.Titel = r.Titel;
    c.Paginasoort = r.Paginasoort;
    c.DoosSoort = r.DoosSoort;
    c.Afdruksoort = r.Afdruksoort;
    c.Niveau = r.Niveau;
    c.Rapporten.reset();
    // Bit k of the mask stands for report k, so a mask of 12 (bits 2 and 3) selects reports 2 and
    // 3. The reset before it is needed because NieuweCode has already switched on reports 1 to 4.
    for (int k = 0; k < 8; ++k)
        if (r.Rapporten & (1u << k)) c.Rapporten.set(static_cast<std::size_t>(k));
    c.Kenmerken = r.Kenmerken;
    c.Kenmerk2 = r.Kenmerk2;
    c.InAangifte = r.InAangifte;
    c.AdresRegel = r.AdresRegel;
    c.PostcodeRegel = r.PostcodeRegel;
    c.Rekensoort = r.Rekensoort;
    c.Melding = r.Melding;
    c.KorteTitel = r.KorteTitel;
    c.InfoOnderwerp = r.InfoOnderwerp;
    // A null pointer here means that the row gives no text of its own, so the default stays, such
    // as "Doos" from NieuweCode. The test also keeps a null pointer from being assigned to a
    // string.
    if (r.HelpOnderwerp) c.HelpOnderwerp = r.HelpOnderwerp;
    if (r.AlmanakVerwijzing) c.AlmanakVerwijzing = r.AlmanakVerwijzing;
    c.Verwijzingsnummer = r.Verwijzingsnummer;
    c.Zoekwoorden = r.Zoekwoorden;
    c.Toelichting = r.Toelichting;
    if (r.OmschrijvingKop) c.OmschrijvingKop = r.OmschrijvingKop;
    c.OmschrijvingLengte = r.OmschrijvingLengte;
    c.VeldASoort = r.VeldASoort;
    c.VeldAKop = r.VeldAKop;
    c.VeldALengte = r.VeldALengte;
    c.TekstBKop = r.TekstBKop;
    c.TekstBUitleg = r.TekstBUitleg;
    c.TekstBLengte = r.TekstBLengte;
    c.VeldCSoort = r.VeldCSoort;
    c.VeldCKop = r.VeldCKop;
    c.VeldCLengte = r.VeldCLengte;
    c.CodeTekens = r.CodeTekens;
    c.CodeKop = r.CodeKop;
    c.CodeUitleg = r.CodeUitleg;
    c.AfdrukKolommen = r.AfdrukKolommen;
    c.WeglaatKolommen = r.WeglaatKolommen;
    for (const TKolomInhoud& k : r.Kolommen) {
        // The column list has a fixed capacity, and the first entry with a negative slot marks its
        // end; anything behind it is ignored.
        if (k.Slot < 0) break;
        c.Items[static_cast<std::size_t>(k.Slot)] = k.Item;
        // Must skip and not stop: in 0610.40 the entry for slot 0 comes first and the real columns
        // follow. Its item is already bound at this point, while its width, flags and caption are
        // dropped.
        if (k.Slot == 0) continue;  // the card's extra amount has no column
        const auto s = static_cast<std::size_t>(k.Slot);
        c.Kolomwijdtes[s] = k.Breedte;
        c.AlleenLezen[s] = (k.Vlaggen & KL) ? 1 : 0;
        c.AlleenPositief[s] = (k.Vlaggen & KP) ? 1 : 0;
        // Without either flag the column keeps what the record already had, which is 1 for slots 1
        // to 8. So KG is needed to turn a count such as days or kilometres off in those slots, and
        // KV to turn a higher slot such as 9 or 13 on.
        if (k.Vlaggen & KG) c.Valuta[s] = 0;
        if (k.Vlaggen & KV) c.Valuta[s] = 1;
        // These captions refer to the person's period texts so that they follow the period.
        if (k.Vlaggen & KB)
            c.Koppen[s].verwijs(&Beginperiode);
        else if (k.Vlaggen & KE)
            c.Koppen[s].verwijs(&Eindperiode);
        else
            c.Koppen[s].zet(k.Kop);
        // Set for period captions too: there the caption follows the person's period while the
        // tool tip stays the row's fixed text.
        c.Koppen[s].uitleg = k.Uitleg;
    }
}

}  // namespace

// A full build raises this by 190: once for the release and once for each of the 189 records.
rt::Int32 CodeTabelWijzigingen = 0;

// Appends behind CodeAantal and returns the new record for the caller to fill. Its Code is not set
// yet although the change counter has already been raised, so no lookup by code should run before
// the caller has filled it in.
TCode& NieuweCode() {
    ++CodeTabelWijzigingen;
    // The check comes before CodeAantal and the slot are touched: with 195 records in place the
    // next number is 196, the range error is raised and the existing table stays as it was.
    const rt::Int32 slot = rt::checked::index(rt::checked::add(CodeAantal, 1), 1, CodeTabelSlots);
    CodeAantal = slot;
    CodeTabel[static_cast<std::size_t>(slot)] = std::make_unique<TCode>();
    TCode& c = *CodeTabel[static_cast<std::size_t>(slot)];
    // Has to come before the defaults below, because InitCode clears the record and would wipe
    // them.
    InitCode(c);
    c.OmschrijvingLengte = 39;
    // Covers slots 1 to 8 only; higher slots keep what InitCode gave them unless a row sets the KV
    // flag.
    for (int k = 1; k <= 8; ++k) c.Valuta[static_cast<std::size_t>(k)] = 1;
    c.Ouder = HuidigeOuder;
    c.Groep = HuidigeGroep;
    c.HelpOnderwerp = "Doos";
    c.OmschrijvingKop = "Omschrijving";
    c.Afdruksoort = 501;
    c.Rapporten.reset();
    for (int k = 1; k <= 4; ++k) c.Rapporten.set(static_cast<std::size_t>(k));
    c.Niveau = 3;
    return c;
}

// Destroys the records but leaves CodeAantal and the Positie variables as they are, so after a
// release these still name slots that are now empty.
void RuimCodeTabelOp() {
    ++CodeTabelWijzigingen;
    for (auto& slot : CodeTabel) slot.reset();
}

void BouwCodeTabel() {
    // Comes first because the period captions bound in VulRecord refer to the texts Beginperiode
    // and Eindperiode.
    InitPeriode();
    DrempelTekst = {};
    RuimCodeTabelOp();
    // Without this a rebuild would append behind the old count, and with 189 records already
    // counted it would run past slot 195.
    CodeAantal = 0;
    // The zero doubles as the mark for not found yet in the loop below. Without the reset a second
    // build would keep the slot numbers of the first.
    for (auto& [code, positie] : Posities) *positie = 0;
    HuidigeOuder = "AltF1";
    HuidigeGroep.clear();

    for (const TRubriekInhoud& r : RubriekInhoud()) {
        // Must happen before NieuweCode, which copies the running values into the record. A row
        // without a parent or group thus inherits from the nearest earlier row that names one:
        // 0610.20 gets parent "0600.00" from 0601.00.
        if (r.Ouder) HuidigeOuder = r.Ouder;
        if (r.Groep) HuidigeGroep = r.Groep;
        TCode& c = NieuweCode();
        VulRecord(c, r);
        // Only the first record with a code sets its position, because the variable is no longer 0
        // afterwards. CodeAantal is at this moment the slot of the record just filled.
        for (auto& [code, positie] : Posities)
            if (*positie == 0 && c.Code == code) *positie = CodeAantal;
        // Stands after VulRecord, which would otherwise overwrite the composed text with the row's
        // own Toelichting.
        if (c.Code == "0111.10") {
            // The only explanation built from an amount: the lower limit of the surrender sums.
            c.Toelichting = "Het gaat hier om afkoopsommen met revisierente die onder de loonheffing vielen (van "
                            "minimaal \x80 " +
                            IntMetPunten(4475, 6) +
                            "). \r\nMarkeer met J voor 20% revisierente of vul de revisierente in via 3860.00.\r\n"
                            "Het invullen van de Zvw-bijdrage is alleen voor controle op te hoge inhouding.";
        }
    }
    // Fills two texts that a row may leave out. 0105.00 is shown as "0105.00", while the second
    // 3060.50 record keeps its own "8001.50"; likewise 1110.00 keeps the subject
    // "Huurwaarde_eigen_woning" where others fall back on their title.
    for (rt::Int32 i = 1; i <= CodeAantal; ++i) {
        TCode& c = *CodeTabel[static_cast<std::size_t>(i)];
        if (c.ToonCode.empty()) c.ToonCode = c.Code;
        if (c.InfoOnderwerp.empty()) c.InfoOnderwerp = c.Titel;
    }
    // Set last, so a build broken off by an exception is started afresh by the next reader. It
    // also means that nothing called during the build may call ZorgVoorCodeTabel, which would
    // start the build again from within.
    gebouwd = true;
}

void ZorgVoorCodeTabel() {
    if (!gebouwd) BouwCodeTabel();
}

// Returns the record itself and not a copy, so a change made through the reference is seen by
// every other reader.
TCode& CodeOp(rt::Int32 slot) {
    ZorgVoorCodeTabel();
    auto& p = CodeTabel[static_cast<std::size_t>(rt::checked::index(slot, 1, CodeTabelSlots))];
    // A slot number within 1 to 195 can still be empty: the 189 rows leave slots 190 to 195
    // unfilled, and these are reported in the same way as a number outside the range.
    if (!p) throw rt::ERangeError();
    return *p;
}

// Uit is overwritten in both cases, so nothing of its earlier contents survives. Code is the
// record's own code and not the shown one: "3060.50" occurs twice in the table and yields the
// first of the two, and the second, shown as "8001.50", is not reached by this call.
void GeefCode(std::string_view Code, TCode& Uit) {
    const rt::Int32 slot = ZoekCode(Code);
    if (slot > 0)
        Uit = *CodeTabel[static_cast<std::size_t>(slot)];
    else
        InitCode(Uit);
}
