// The report "Rapport": the walker that prints the entered screens by screen kind, and the driver that
// walks the return's rubric ranges with the explaining sections in between.
#include <array>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

namespace {

// The section printers by screen kind 500..534 (slot 0, kind 500, is never read: kind 501 is the generic
// field list, which the walker prints itself). Each takes (variant, person, table index).
using TRapportSectie = void (*)(int Variant, int Persoon, int Index);
// A kind's slot in the section table is the kind minus this value, so kind 517 lands in slot 17.
// The array length is derived from both bounds, 534 - 500 + 1 = 35 slots, and grows with them.
constexpr int RapportEersteSchermsoort = 500;
constexpr int RapportLaatsteSchermsoort = 534;

// The table is built on the first call and shared by later calls, which get a reference to the
// same static array. The braces after t set the slots to null first, so a kind without a zet line
// stays null and the walker passes over it.
const std::array<TRapportSectie, RapportLaatsteSchermsoort - RapportEersteSchermsoort + 1>& RapportSectieTabel() {
    static const auto tabel = [] {
        std::array<TRapportSectie, RapportLaatsteSchermsoort - RapportEersteSchermsoort + 1> t{};
        // There is no bounds check here: a kind below 500 or above 534 would write outside the
        // array, so move the two bounds before registering a kind beyond them.
        auto zet = [&t](int Soort, TRapportSectie f) { t[static_cast<size_t>(Soort - RapportEersteSchermsoort)] = f; };
        // The lambdas capture nothing, which is what lets them convert to the plain function
        // pointer. They bring section printers with different parameter lists to one signature;
        // kind 517 is the one entry that passes the table index on.
        zet(502, [](int v, int p, int) { DrukWerkEnWoning(v, p); });
        zet(503, [](int, int p, int) { DrukWinstUitOnderneming(p); });
        zet(508, [](int v, int p, int) { DrukOverigeInkomsten(v, p); });
        zet(510, [](int v, int p, int) { DrukBijzondereSituaties(v, p); });
        zet(511, [](int v, int p, int) { DrukPersoonsgebondenAftrek(v, p); });
        zet(513, [](int v, int p, int) { DrukEigenWoning(v, p); });
        zet(515, [](int, int p, int) { DrukAutoVanDeZaak(p); });
        zet(516, [](int, int p, int) { DrukZorgkosten(p); });
        zet(517, [](int v, int p, int i) { DrukOnderhoudsverplichtingen(v, p, i); });
        zet(522, [](int, int p, int) { DrukInvesteringsregelingen(p); });
        zet(523, [](int, int p, int) { DrukToelaatbareReserves(p); });
        zet(524, [](int, int p, int) { DrukJaarEnReserveringsruimte(p); });
        zet(525, [](int, int p, int) { DrukPremiesInkomensvoorzieningen(p); });
        zet(526, [](int, int p, int) { DrukOudedagsreserve(p); });
        zet(530, [](int v, int p, int) { DrukBijleenregeling(v, p); });
        zet(531, [](int, int p, int) { DrukGrondNaarPrive(p); });
        zet(532, [](int, int p, int) { DrukMaximumverlies(p); });
        zet(533, [](int, int p, int) { DrukStakingswinst(p); });
        return t;
    }();
    return tabel;
}

int RapportVariant(int p) { return Persoonsvariant[static_cast<size_t>(Pers(p))]; }

// The person goes through Pers, so this can ask a person's own flags but not those of a period
// entity. The variant must lie in 0..2 and the flag number in 0..67.
bool RapportVraagvlag(int v, int p, int k) {
    return Vraagvlaggen[static_cast<size_t>(rt::checked::index(v, 0, 2))][static_cast<size_t>(Pers(p))]
                       [static_cast<size_t>(rt::checked::index(k, 0, 67))];
}

}  // namespace

// Walks the code table by position, from the place of VanCode up to and including that of TotCode,
// and prints the screens marked for report kind Soort. Equal codes therefore print one screen at
// most. The variant is taken from the person passed, so a caller that passes the partner gets the
// partner's variant as well.
void DrukRubrieken(int Soort, int Persoon, std::string_view VanCode, std::string_view TotCode) {
    // 1.
    Rapportsoort = Soort;
    const int p = Pers(Persoon);
    const int v = RapportVariant(p);
    // 2. A range whose lower code is absent prints nothing, as one whose upper code is absent.
    const Int32 van = ZoekCode(VanCode);
    const Int32 tot = ZoekCode(TotCode);
    if (van < 1 || tot < van) return;
    // Soort is used below as a bit number in Rapporten, hence the bound. Rapportsoort has already
    // been changed by now, so it keeps the new kind even when the call prints nothing.
    if (Soort < 0 || Soort > 255) return;
    // 3.
    for (Int32 i = van; i <= tot; ++i) {
        const TCode& scherm = CodeOp(i);
        if (!scherm.Rapporten.test(static_cast<size_t>(Soort))) continue;
        const int soort = scherm.Afdruksoort;
        // Kind 501 has no section printer: its lines come straight from the screen record. The
        // last argument of PersoonLetters is true unless the screen's Kenmerken contain an 'x'.
        if (soort == 501) {
            const AnsiString letters =
                PersoonLetters(p, MaandenBinnenland(p), scherm.Kenmerken.find('x') == AnsiString::npos);
            DrukCodeBlok(letters, scherm);
            continue;
        }
        // The lower test also refuses 500 itself, so the subtraction below gives a slot from 1 to
        // 34 and cannot turn negative before the cast to an unsigned index.
        if (soort <= RapportEersteSchermsoort || soort > RapportLaatsteSchermsoort) continue;
        // A kind within the bounds but without a printer, such as 504, finds a null pointer in
        // slot 4 and is skipped silently.
        if (const TRapportSectie sectie = RapportSectieTabel()[static_cast<size_t>(soort - RapportEersteSchermsoort)])
            sectie(v, p, i);
    }
}

// Prints one screen with the columns and person letters the caller chooses. Unlike DrukRubrieken
// it does not test the screen's Rapporten, so the screen prints even if it is not marked for this
// kind. The person is unused because the letters already carry that choice. An unknown code prints
// nothing, yet Rapportsoort is still set.
void DrukRubriekKolommen(int Soort, int /*Persoon*/, std::string_view Code, int Kolom, std::string_view Letters,
                         std::string_view Kolommen) {
    Rapportsoort = Soort;
    if (const TCode* scherm = CodeRecord(Code)) DrukCodeRegelsBlok(*scherm, Letters, Kolommen, Kolom);
}

// The heading depends on the caller's flag alone, not on what the ranges after it print, so the
// flag has to match the content of those ranges.
void SubKopAls(std::string_view Tekst, bool Vlag) {
    if (Vlag) SchrijfSubKop(Tekst);
}

// Filled means not zero, so a negative amount counts too. The item number must lie in 1..1000.
bool ItemGevuld(int Persoon, int Item) {
    const int p = Pers(Persoon);
    return T(RapportVariant(p), p, rt::checked::index(Item, 1, 1000)) != 0;
}

// The content function takes no arguments, so it can be handed over as a plain function; it picks
// up the person from AfdrukPersoon. The part is therefore started before the content is run.
void DrukRapportOnderdeel(uint8_t Persoon) {
    StartAfdrukOnderdeel(8, Persoon);
    VoerAfdrukUit(RapportInhoud);
}

void RapportInhoud() {
    // The kind is undone on every way out: a part after this one (the tax computation's screens in a send
    // report) would otherwise print under the report's kind.
    try {
        // Kind 2 is the bit that DrukRubrieken tests in the screens' Rapporten; the specifications
        // document uses kind 1 and so selects other screens from the same table.
        DrukRapport(AfdrukPersoon, 2);
    } catch (...) {
        Rapportsoort = 0;
        throw;
    }
    Rapportsoort = 0;
}

// The order of the calls is the order on paper. Some sections are called directly here and are
// also registered by screen kind, for instance DrukAutoVanDeZaak under 515 and DrukGiften-like
// sections by their own call. When marking a screen for kind 2, check that its section is not
// already printed here.
void DrukRapport(int Persoon, int Soort) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    Rapportsoort = Soort;
    const int p = Pers(Persoon);
    const int v = RapportVariant(p);
    const auto loop = [&](std::string_view a, std::string_view b) { DrukRubrieken(Soort, p, a, b); };
    // The letters are worked out again at each call, from the person captured by value.
    const auto letters = [p] { return PersoonLetters(p, MaandenBinnenland(p), true); };
    const bool m = IsMBiljet[static_cast<size_t>(p)];
    const bool c = IsCBiljet[static_cast<size_t>(p)];
    const bool cOfM = IsCofMBiljet[static_cast<size_t>(p)];
    // 1.-5.
    loop("0105.00", "0105.00");
    SubKopAls("Inkomsten uit dienstbetrekking", HeeftInkomstenDienstbetrekking(p));
    loop("0110.00", "0110.00");
    loop("0110.10", "0110.10");
    DrukRubriekKolommen(Soort, p, "0111.00", K3(), letters(), "12");
    DrukRubriekKolommen(Soort, p, "0111.10", K3(), letters(), "12");
    loop("0111.50", "0116.00");
    // 6.
    if (RapportVraagvlag(v, p, 19)) loop("0220.00", "0240.00");
    // 7.-12.
    SubKopAls("Inkomsten uit werkzaamheden", HeeftInkomstenWerkzaamheden(p));
    loop("0310.00", "0320.00");
    loop("0330.00", "0350.00");
    DrukOntvangenAlimentatie(p);
    loop("0410.00", "0410.30");
    DrukPeriodiekeUitkeringen(p);
    loop("0420.00", "0440.00");
    loop("0800.00", "0813.00");
    DrukPriveOnttrekkingen(Soort, p);
    loop("0814.00", "0817.00");
    DrukAutoVanDeZaak(p);
    DrukWonenInBedrijfspand(p);
    loop("0845.00", "0931.00");
    // 13.
    if (PersoonsItem(p, 6117) != 0)
        loop("0935.00", "0935.00");
    else if (cTotS(p, 1051) != 0)
        DrukArbeidsbeloningPartner(p);
    // 14.-16.
    DrukTonnageregeling(p);
    DrukInvesteringsaftrek(Soort, p);
    loop("0960.00", "0970.00");
    DrukBuitenlandseResultatenWinst(Soort, p);
    SubKopAls("Premies inkomensvoorzieningen", HeeftPremiesInkomensvoorzieningen(p));
    loop("0600.00", "0620.00");
    DrukNegatieveUitgavenInkomensvoorzieningen(p);
    loop("0640.00", "0642.00");
    // 17.-19.
    SubKopAls("Overige inkomsten", HeeftOverigeInkomsten(p));
    loop("0500.00", "0510.00");
    // Left out for a person with a C or M return.
    if (!cOfM) DrukNegatievePersoonsgebondenAftrek(p);
    loop("0550.00", "0555.00");
    loop("1100.00", "1230.00");
    loop("1000.00", "1000.00");
    loop("1410.00", "1430.00");
    // 20.-25.
    DrukStudiekosten(Soort, p);
    DrukGiften(v, p);
    DrukInkomenAanmerkelijkBelang(v, p);
    loop("2020.00", "2030.00");
    DrukAandelenAanmerkelijkBelang(p, 0);
    DrukTerBeschikkingEigenBV(p, 0);
    DrukBalansTerBeschikking(p);
    // In variant 1 both persons' shares and loans to their own company are printed, the other
    // person's after the own ones. The last argument tells the two apart: 0 for the person of the
    // report, 1 for the other.
    if (v == 1) {
        DrukAandelenAanmerkelijkBelang(AnderePersoon(p), 1);
        DrukTerBeschikkingEigenBV(AnderePersoon(p), 1);
    }
    DrukSparenEnBeleggen(v, p);
    DrukBox3Tabellen(v, p, true);
    loop("3800.00", "3800.00");
    // 26.
    if (T(v, p, 584) != 0) DrukDividendbelasting(v, p, v == 1 ? 2 : p);
    // 27. A sub-heading with nothing after it is dropped: the blocks of the two withholding-tax screens
    // are ended only when more than the lone heading waits, so that the end can still discard it.
    if (!c) {
        // Minus one means that no lone heading is waiting. Otherwise this holds the heap count
        // taken right after the heading was written.
        int losseKop = -1;
        if (RapportVraagvlag(v, p, 56)) {
            SchrijfSubKop("Aftrek elders belast");
            losseKop = HeapTeller();
        }
        // If the count is still that of the heading, nothing has followed it and the block stays
        // open. With a heading at count 2, a count of 2 returns early, while a count of 3 ends the
        // block and forgets the heading, so that later calls end their block as usual.
        const auto eindeBlokTenzijLosseKop = [&losseKop] {
            if (losseKop >= 0 && HeapTeller() == losseKop) return;
            losseKop = -1;
            EindeBlok();
        };
        loop("4110.00", "4110.05");
        loop("4110.10", "4120.00");
        DrukToerekeningBox2EldersBelast(p);
        // The comparison is for any difference, not just growth, because the section above ends
        // its own block. Once something has followed the heading it is forgotten here, so that a
        // later count that happens to match is not taken for a lone heading.
        if (losseKop >= 0 && HeapTeller() != losseKop) losseKop = -1;
        // Entity 2 stands for both persons together. It is chosen only when both conditions hold;
        // if either fails, the letter is that of the person.
        const int e = IsKwalificerendGekozen(p) && GezamenlijkeBronbelasting ? 2 : p;
        // CodeOp needs a real table position, so a position of zero or less skips the line.
        if (Positie4130 > 0) DrukCodeRegels(CodeOp(Positie4130), PersoonLetter(e), "132x", K2(), 15);
        DrukToerekeningBronbelasting(p);
        eindeBlokTenzijLosseKop();
        const int e2 = KiesEntiteit(v, p);
        if (Positie4131 > 0) DrukCodeRegels(CodeOp(Positie4131), PersoonLetter(e2), "678", K2(), 15);
        eindeBlokTenzijLosseKop();
        loop("4140.00", "4140.00");
        loop("4150.00", "4150.00");
        // This is the discard that the lone heading is kept for. It looks only at the count, so it
        // also runs when no heading was written.
        if (HeapTeller() < 5) WisHeap();
    }
    // 28.-30.
    if (cOfM) loop("4560.00", "4570.00");
    if (!m) loop("4200.00", "4200.00");
    DrukProRataBelgie(p);
}
