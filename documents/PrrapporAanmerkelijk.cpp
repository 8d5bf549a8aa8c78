// The report's sections of box 2: the income from a substantial interest, the shares held with their
// values and purchase debts, the assets made available to the own company with the debts to it, and the
// losses still to be set off.
#include <cmath>

#include "calculation/AbRegel.h"
#include "calculation/Box2.h"
#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"

namespace {

using rt::Int64;

// The number behind the share line; a damaged real prints nothing rather than a wrapped figure.
AnsiString AanmerkelijkReeelTekst(long double X) {
    // The finite test has to stand beside the limit: a comparison with NaN is false, so the limit
    // alone would let NaN through. From 1e12 in either direction the text is empty as well.
    if (!std::isfinite(X) || std::fabs(X) >= 1e12L) return {};
    return FloatNaarKommaStr(4, 2, static_cast<double>(X));
}

// Adds in 64 bits, so that the sum of a few amounts of 32-bit size cannot overflow before it is
// compared with 0.
Int64 AanmerkelijkSom(std::initializer_list<Int64> Bedragen) {
    Int64 s = 0;
    for (Int64 b : Bedragen) s += b;
    return s;
}

}  // namespace

// Works down from the benefit (item 193) to the taxable income (item 439), with each intermediate
// step printed when its own items call for it. With a benefit of 10000 in variant 0 and 6000 in
// variant 1, the page shows the parts, 10000, the transferred -4000 and then the lines that lead
// to item 439.
void DrukInkomenAanmerkelijkBelang(int Variant, int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    const auto it = [v, p](int n) { return T(v, p, n); };
    // 1.
    const bool overdracht = v == 1 && T(1, p, 193) != T(0, p, 193);
    // Variant 1 starts from the benefit of variant 0, the figure before the transfer between
    // partners, because the transferred part is printed as a separate line below it. The other
    // variants start from their own figure.
    const Int32 voordeel = T(v == 1 ? 0 : v, p, 193);
    // A box 2 below zero without a benefit (exempt income taken off nothing) is printed as well.
    if (voordeel == 0 && !overdracht && it(439) >= 0) return;
    // 2.
    SchrijfSubKop("Inkomen uit aanmerkelijk belang");
    SchrijfSectieKop("Voordelen uit aanmerkelijk belang");
    // 3.
    const bool regels = voordeel != 0;
    if (regels) {
        SchrijfLabelBedragNietNul("Reguliere voordelen uit aanmerkelijk belang", K4(), it(187));
        // The costs are widened before the sign is turned, since negating the lowest 32-bit value
        // would overflow. They are shown negative so that the column adds up to the benefit.
        SchrijfLabelBedragNietNul("Aftrekbare kosten bij reguliere voordelen", K4(), -static_cast<Int64>(it(188)));
        SchrijfLabelBedragNietNul("Vervreemdingsvoordelen", K4(), it(192));
        SchrijfPlusStreep(K4());
        // The subtotal is needed here only when a transferred part follows; otherwise one of the
        // later steps prints the amount under the plus line.
        if (overdracht) SchrijfLabelBedrag("", K4(), T(0, p, 193));
    }
    // 4.
    if (overdracht) {
        // Variant 1 minus variant 0: negative when this person gives up a part, positive when a
        // part is received. From 10000 to 6000 prints -4000.
        SchrijfLabelBedrag("Overgedragen deel van/naar partner", K4(), rt::checked::sub(T(1, p, 193), T(0, p, 193)));
        // A sum line makes sense only with the parts and subtotal above it. With a benefit of 0 in
        // variant 0 the transferred part stands alone and gets a blank line instead.
        if (regels)
            SchrijfPlusStreep(K4());
        else
            SchrijfLegeRegel();
    }
    // 5. The remaining deduction is taken only from a benefit.
    if (it(442) != 0 && it(193) != 0) {
        // The result of this subtraction is not printed here: item 435 follows under the line when
        // there is exempt income or a loss to set off, otherwise item 439 does.
        SchrijfLabelBedrag("Voordeel uit aanmerkelijk belang", K4(), it(193));
        SchrijfLabelBedrag("Restant persoonsgebonden aftrek", K4(), it(442));
        SchrijfMinStreep(K4());
    }
    // 6.
    if (static_cast<Int64>(it(195)) + it(525) != 0) {
        SchrijfLabelBedrag("Inkomen uit aanmerkelijk belang", K4(), it(435));
        SchrijfLabelBedragNietNul("Vrijgesteld inkomen", K4(), it(525));
        SchrijfLabelBedragNietNul("Te verrekenen verliezen uit aanmerkelijk belang", K4(), it(195));
        SchrijfMinStreep(K4());
    }
    // 7.
    SchrijfLabelBedragNihil("Box 2: uw belastbaar inkomen uit aanmerkelijk belang", K4(), it(439));
    SchrijfStreep(K4());
    EindeBlok();
}

// Prints one block for each filled slot of the person's list. Modus changes the heading and
// nothing else, so for the partner's shares the caller has to pass the partner's number as
// Persoon.
void DrukAandelenAanmerkelijkBelang(int Persoon, int Modus) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    const int p = Pers(Persoon);
    if (cTotS(p, 1264) == 0) return;
    SchrijfSectieKop(Modus != 0 ? "Aandelen aanmerkelijk belang van uw fiscale partner" : "Aandelen aanmerkelijk belang");
    bool eerste = true;
    for (TABAandeel& slot : AanmerkelijkBelangLijst[static_cast<size_t>(p)]) {
        TAbRegel r{slot};
        using A = TAbRegel;
        if (!slot.Gevuld()) continue;
        // Empty slots are skipped, so the slot's place does not tell whether it is the first one
        // printed; the flag does, and it keeps a blank line from following the heading.
        if (!eerste) SchrijfLegeRegel();
        eerste = false;
        const auto tekst = [&r](TAbRegel::T Veld) {
            return RapportDrukTekst(r.Tekst(Veld), static_cast<int>(Veld.Capaciteit));
        };
        // 1.
        SchrijfLabelTekst(tekst(A::Naam), tekst(A::Rsin), K2());
        const AnsiString adres1 = tekst(A::SoortTekst), adres2 = tekst(A::BezitTekst);
        if (!adres1.empty() || !adres2.empty()) SchrijfLabelTekst(adres1, adres2, K2());
        // 2.
        const AnsiString nominaal = tekst(A::Percentage);
        // Without a text in Percentage the whole right-hand part is dropped. With one, the total
        // behind "van" can still be empty when the stored real is not printable.
        const AnsiString deel =
            nominaal.empty() ? AnsiString() : "= " + nominaal + "  van " + AanmerkelijkReeelTekst(r.Reeel(A::TotaalAandelen));
        SchrijfLabelTekst("Aantal aandelen " + tekst(A::Aantal), deel, K2());
        // 3.
        if (AanmerkelijkSom({r.Bedrag(0), r.Bedrag(1), r.Bedrag(2), r.Bedrag(3), r.Bedrag(4)}) != 0) {
            SchrijfLabelMet3Teksten("", "Verkrijging", K2(), "Waarde 1/1", "31/12");
            SchrijfLabel3Bedragen("Waarde van het aanmerkelijk belang", K2(), r.Bedrag(0), r.Bedrag(1), r.Bedrag(2));
            // The debt has no acquisition figure, so its two amounts start one column further on,
            // at K3, and stand under "Waarde 1/1" and "31/12".
            if (AanmerkelijkSom({r.Bedrag(3), r.Bedrag(4)}) != 0)
                SchrijfLabel2Bedragen("Schuld i.v.m. aankoop aandelen", K3(), r.Bedrag(3), r.Bedrag(4));
        }
        // 4.
        EindeBlok();
    }
}

// Puts the same slots as DrukAandelenAanmerkelijkBelang in one row each, without the acquisition
// price, so that values and debts can be compared by column.
void DrukAandelenAanmerkelijkBelangTabel(int Persoon) {
    using afdrukhulp::K1;
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    if (cTotS(p, 1264) == 0) return;
    SchrijfSectieKop("Aandelen aanmerkelijk belang");
    SchrijfLabelMet4Teksten("Naam", "Waarde 1/1", K1(), "31/12", "Schuld 1/1", "31/12");
    // Labels stand before the first amount column; a longer name goes over two lines.
    const int ruimte = K1() - 1;
    int aantal = 0;
    for (TABAandeel& slot : AanmerkelijkBelangLijst[static_cast<size_t>(p)]) {
        TAbRegel r{slot};
        using A = TAbRegel;
        if (!slot.Gevuld()) continue;
        ++aantal;
        AnsiString naam = RapportDrukTekst(r.Tekst(A::Naam), static_cast<int>(A::Naam.Capaciteit));
        if (static_cast<int>(naam.size()) > ruimte) {
            AnsiString voor, rest;
            SplitsOpSpatie(naam, ruimte, voor, rest);
            if (!voor.empty()) SchrijfRegel(voor);
            // What is left after the split can still be wider than the label space; it is cut
            // there so that the four amounts keep their columns.
            naam = rest.substr(0, static_cast<std::size_t>(ruimte));
        }
        SchrijfLabel4Bedragen(naam, K1(), r.Bedrag(1), r.Bedrag(2), r.Bedrag(3), r.Bedrag(4));
    }
    // A single row is its own total. The totals are read from items 6748 to 6751 and not added up
    // here, so those items must have been calculated from the same slots.
    if (aantal > 1) {
        SchrijfPlusStrepen4(K1(), K2(), K3(), K4());
        SchrijfLabel4Bedragen("", K1(), PersoonsItem(p, 6748), PersoonsItem(p, 6749), PersoonsItem(p, 6750),
                              PersoonsItem(p, 6751));
    }
    SchrijfStrepen4(K1(), K2(), K3(), K4());
    EindeBlok();
}

// Prints up to two independent blocks: the income from assets made available, for the person's own
// part only, and the table of debts. No debts ends the routine with the first block already
// printed.
void DrukTerBeschikkingEigenBV(int Persoon, int Modus) {
    using afdrukhulp::K2;
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const bool partner = Modus != 0;
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    const auto tot = [p](int n) { return cTotS(p, n); };
    // 1.
    if (!partner && T(0, p, 97) != 0) {
        SchrijfKop1("Ter beschikking gesteld aan eigen BV");
        SchrijfLabelBedrag("Inkomsten uit ter beschikkingstelling", K2(), T(0, p, 97));
        EindeBlok();
    }
    // 2.
    if (static_cast<Int64>(pi(6761)) + pi(6762) == 0) return;
    SchrijfKop1(partner ? "Schulden van uw fiscale partner aan eigen BV" : "Schulden aan eigen BV");
    SchrijfLabelMet3Teksten("", "Bet.rente", K2(), "01/01", "31/12");
    // 3.
    int regels = 0;
    // Takes interest, 1 January and 31 December in the order of the heading. A row of three zeros
    // is neither printed nor counted, and the count decides whether a total is needed.
    const auto regel = [&regels](std::string_view Label, Int32 A, Int32 B, Int32 C) {
        if (A == 0 && B == 0 && C == 0) return;
        SchrijfLabel3Bedragen(Label, K2(), A, B, C);
        ++regels;
    };
    regel("Hypotheekschuld eigen woning", pi(6752), pi(6753), pi(6754));
    regel("Onroerende zaken in Nederland", tot(1532), tot(1533), tot(1534));
    regel("Onroerende zaken in buitenland", tot(1535), tot(1536), tot(1537));
    regel("Overige bezittingen", tot(1538), tot(1539), tot(1540));
    regel("Andere schulden", tot(1411), tot(1412), tot(1413));
    // 4.
    if (regels > 1) {
        SchrijfPlusStrepen3(K2(), K3(), K4());
        // The mortgage row comes from the person's items 6752 to 6754 and the other rows from
        // collected totals, so the mortgage is added to totals 1541 to 1543 here. A new row from
        // another source would have to be added in the same way.
        SchrijfLabel3Bedragen("", K2(), rt::checked::add(tot(1541), pi(6752)), rt::checked::add(tot(1542), pi(6753)),
                              rt::checked::add(tot(1543), pi(6754)));
    }
    SchrijfStrepen3(K2(), K3(), K4());
    EindeBlok();
}

void DrukVerliezenAanmerkelijkBelang(int Persoon) {
    using afdrukhulp::K2;
    const int p = Pers(Persoon);
    if (PersoonsItem(p, 6744) == 0) return;
    SchrijfSectieKop("Verliezen aanmerkelijk belang");
    SchrijfLabelMet3Teksten("", "Verlies", K2(), "Verrekend", "Resteert");
    // The eight loss years of the screen's grid: the loss, the part set off and the part left.
    const auto& jaren = VerliezenBox2Lijst[static_cast<size_t>(p)];
    for (std::size_t r = 0; r < 8; ++r) {
        const auto& rij = jaren[r];
        // Years without a positive loss are left out, so the table can have fewer than eight rows.
        if (rij[VerliesBedrag] <= 0) continue;
        // The two label rows belong to the same index r as the amounts: labels 2018 and 2024 would
        // give "2018 = verrekenbaar tot 2024". The part left is read as stored, not worked out
        // from the other two.
        SchrijfLabel3Bedragen(IntNaarStr(Jaarlabels[0][r]) + " = verrekenbaar tot " + IntNaarStr(Jaarlabels[1][r]), K2(),
                              rij[VerliesBedrag], rij[VerliesGenomen], rij[VerliesRest]);
    }
    // Only the exact lower-case codes "j" and "w" give a line; an empty or other code adds
    // nothing.
    const AnsiString aflopend = PersoonsCode(p, 12117);
    if (aflopend == "j") {
        SchrijfLegeRegel();
        SchrijfRegel("Er is sprake van een aflopend aanmerkelijk belang.");
    } else if (aflopend == "w") {
        SchrijfLegeRegel();
        SchrijfRegel("Er is sprake van een aflopend aanmerkelijk belang (wachtjaar).");
    }
    EindeBlok();
}
