// The report's sections of special situations: the separated private fund, a deviating premium duty,
// employment in Belgium and the annuity surcharge; and the short premium-duty section of the input printout.
#include <cmath>

#include "calculation/Namenkaart.h"
#include "documents/Documentnamen.h"
#include "documents/Prrappor.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/CodeRegels.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

namespace {

// Reads one question flag. The variant goes through the range check 0..2 and the person through
// Pers, but k is used as the index as it stands, so a caller must pass an existing flag number;
// the callers here pass constants.
bool BijzonderVraagvlag(int v, int p, int k) {
    return Vraagvlaggen[static_cast<size_t>(rt::checked::index(v, 0, 2))][static_cast<size_t>(Pers(p))]
                       [static_cast<size_t>(k)];
}

// The blank after Ja makes both answers three characters wide, so they take the same room in a
// column.
AnsiString BijzonderJaNee(bool Ja) { return Ja ? "Ja " : "Nee"; }

// A person's text field for a fixed-width label: never wider than the field, no control bytes.
AnsiString BijzonderTekst(int p, int n) { return RapportDrukTekst(PersoonsTekst(p, n), 40); }

}  // namespace

// Sections 2 to 4 each hang on a question flag: the fund flag is read in variant 0, the flags for
// premium duty and Belgium in the requested variant. Section 5 depends on the report kind at
// entry, after which DrukRevisierente tests a flag of its own. The sub heading is written first,
// so the line count at the end has to decide whether it may stay.
void DrukBijzondereSituaties(int Variant, int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const int v = rt::checked::index(Variant, 0, 2);
    // The report kind at entry: the fund rubrics below are walked under kind 2.
    const int soort = Rapportsoort;
    // 1.
    if (BijzonderVraagvlag(0, p, 52) || BijzonderVraagvlag(v, p, 61) || BijzonderVraagvlag(v, p, 57) || T(0, p, 401) != 0)
        SchrijfSubKop("Bijzondere situaties");
    // 2.
    if (BijzonderVraagvlag(0, p, 52)) {
        // Under variant 1 the fund rows and amounts are read for entity 2, otherwise for the
        // person. With v = 1 and p = 0 this gives 2; with v = 2 and p = 0 it gives 0.
        const int e = v == 1 ? 2 : p;
        SchrijfSectieKop("Afgezonderd particulier vermogen");
        SchrijfRegel("Had u, uw fiscale partner of minderjarige kinderen");
        SchrijfLabelTekst("vermogen ondergebracht in een afgezonderd particulier vermogen?",
                          BijzonderJaNee(KopVlag(p, 4) == "j"), K4());
        const Int32 rijen = VerzamelSpecificaties(e, 0, 137, 0, false, false, 0, 99, "3805.00");
        // Rows count from 1. The second bound keeps the loop inside the table should the collector
        // report more rows than fit.
        for (Int32 i = 1; i <= rijen && i <= SpecMaximum; ++i) {
            const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
            // A row without a fund name is skipped whole, even when its other text columns are
            // filled.
            if (s.Tekst[1].empty()) continue;
            SchrijfLabelTekst("Naam van het APV", RapportDrukTekst(s.Tekst[1], 40), 36);
            if (!s.Tekst[4].empty()) SchrijfLabelTekst("Rechtsvorm", RapportDrukTekst(s.Tekst[4], 40), 36);
            SchrijfLabelTekst("Land van vestiging van het APV", RapportDrukTekst(s.Tekst[2], 40), 36);
            // Any text other than "j", an empty one included, prints as Nee.
            SchrijfLabelTekst("Betaalt het APV ten minste 10% belasting over de winst?", BijzonderJaNee(s.Tekst[3] == "j"),
                              K4());
            SchrijfLegeRegel();
        }
        SchrijfRegel("Het vermogen in het APV");
        // Uses the same entity e as the rows above, so names and amounts belong to the same person
        // or couple.
        const auto w = [v, e](int n) { return T(v, e, n); };
        SchrijfLabelBedragNietNul("Box 1: inkomen uit werk en woning", K3(), w(178));
        SchrijfLabelBedragNietNul("Box 2: voordeel uit aanmerkelijk belang", K3(), w(179));
        SchrijfLabelBedragNietNul("Box 2: waarde op 1 januari 2020", K3(), w(180));
        SchrijfLabelBedragNietNul("Box 3: waarde op 1 januari 2020", K3(), w(181));
        SchrijfLabelBedragNietNul("Waarde eigen vermogen op 1 januari 2020", K3(), w(182));
        SchrijfLabelBedragNietNul("Waarde incourante bezittingen op 1 januari 2020", K3(), w(183));
        SchrijfLabelBedragNietNul("Waarde courante bezittingen op 1 januari 2020", K3(), w(201));
        EindeBlok();
        DrukRubrieken(2, p, "3810.00", "3815.00");
        // With person variant 1 the other person's fund rubrics follow. The form 1 - p needs p to
        // be 0 or 1: 0 gives 1 and 1 gives 0.
        if (Persoonsvariant[static_cast<size_t>(p)] == 1) DrukRubrieken(2, 1 - p, "3810.00", "3815.00");
        // Puts back the kind saved at entry; without this, code that runs later and reads
        // Rapportsoort would go on under the kind used for the fund rubrics.
        Rapportsoort = soort;
    }
    // 3.
    if (BijzonderVraagvlag(v, p, 61)) {
        // Unlike the amounts of the fund, these are read for the person, also under variant 1.
        const auto w = [v, p](int n) { return T(v, p, n); };
        const TPeriodeblok& perioden = Premieplichtrecord[static_cast<size_t>(p)];
        AnsiString van, tot;
        SchrijfSectieKop("Afwijkende premieplicht");
        // Value 1 stands for the whole year and prints a fixed line, 2 prints the stored period,
        // and other values print nothing. Item 684 is handled the same way below.
        if (w(683) == 1) {
            SchrijfRegel("Heel 2020 niet verzekerd voor AOW/Anw");
        } else if (w(683) == 2) {
            SplitsPeriode(perioden.Periode1, van, tot);
            SchrijfRegel("Periode verzekerd voor AOW/Anw           _" + van + " t/m  " + tot);
        }
        if (w(684) == 1) {
            SchrijfRegel("Heel 2020 niet verzekerd voor WLZ/Zvw");
        } else if (w(684) == 2) {
            // Reuses van and tot, so the split has to come before the line that prints them;
            // otherwise the dates of the first period would appear here.
            SplitsPeriode(perioden.Periode2, van, tot);
            SchrijfRegel("Periode verzekerd voor WLZ/Zvw           _" + van + " t/m  " + tot);
            SchrijfLegeRegel();
        }
        // A value of 1 in item 682 suppresses the three corrections, whatever their amounts are.
        if (w(682) != 1) {
            // The plain lines and the label of the amount form one sentence. They share one test,
            // so that no explanation is left without its figure.
            if (w(681) != 0) {
                SchrijfRegel("Inkomen over de periode dat u wel verzekerd was voor");
                SchrijfRegel("de volksverzekeringen, maar waarover in Nederland");
                SchrijfLabelBedrag("geen premie verschuldigd is (correctie premie-inkomen)", K4(), w(681));
            }
            if (w(680) != 0) {
                SchrijfRegel("Inkomen over de periode dat u niet verzekerd was");
                SchrijfLabelBedrag("voor de volksverzekeringen (vermindering premie-inkomen)", K4(), w(680));
            }
            if (w(608) != 0) {
                SchrijfRegel("Vrijgesteld inkomen internationale organisatie waarover premies");
                SchrijfLabelBedrag("volksverzekeringen verschuldigd is", K4(), w(608));
            }
        }
        EindeBlok();
        // The code block is printed after the section has been closed, and just when the position
        // of the code is above zero, since CodeOp is given that position.
        if (Positie4020 > 0) DrukCodeBlok(PersoonLetter(p), CodeOp(Positie4020));
    }
    // 4.
    if (BijzonderVraagvlag(v, p, 57)) {
        SchrijfSectieKop("Als u in Belgie in loondienst werkte");
        // As with the fund, a flag that is not "j" prints Nee, so an unanswered question reads as
        // a denial.
        SchrijfLabelTekst("In aanmerking algemene compensatieregeling?", BijzonderJaNee(KopVlag(p, 1) == "j"), K3());
        SchrijfLabelTekst("In aanmerking bijzondere compensatieregeling?", BijzonderJaNee(KopVlag(p, 3) == "j"), K3());
        SchrijfLabelTekst("Veranderd van werkgever in Belgie? ", BijzonderJaNee(KopVlag(p, 15) == "j"), K3());
        SchrijfLabelBedrag("Saldo personenbelasting en bedrijfsvoorheffing", K4(), T(v, p, 589));
        EindeBlok();
    }
    // 5.
    if (soort == 2) DrukRevisierente(p);
    // 6. A title without content is not printed.
    if (HeapTeller() < 4) WisHeap();
}

// Prints up to two groups, payments within ten years and payments with 20% interest, and then a
// grand total if more than one of its three sources has interest. The totals are read from stored
// items; nothing is added up here, so rows and totals agree only as far as the calculation made
// them agree.
void DrukRevisierente(int Persoon) {
    using afdrukhulp::K3;
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    const auto tot = [p](int n) { return cTotS(p, n); };
    // 1.
    if (!BijzonderVraagvlag(0, p, 54)) return;
    SchrijfSubKop("Revisierente");
    // 2.
    if (pi(6568) != 0) {
        SchrijfSectieKop("Uitkeringen binnen 10 jaar");
        SchrijfLabelMet2Teksten("Uitkering               _Polisdatum  _Uitkeerdatum", "Bedrag", K3(), "Rente");
        // The index shifts five item ranges together: i = 1 takes amount 6563, interest 6566 and
        // texts 10142, 10145 and 10148. Changing one base number without the others would mix the
        // data of different payments.
        for (int i = 0; i < 3; ++i) {
            // The interest decides whether a row appears; a payment with an amount but no interest
            // is left out.
            if (pi(6565 + i) == 0) continue;
            // The description is padded to 25 positions and the first date to 14, so the dates
            // start at positions 26 and 40 as long as the description fits its field.
            const AnsiString label = LinksUitlijnen(BijzonderTekst(p, 10141 + i), 25) +
                                     LinksUitlijnen(DatumMetScheiding(BijzonderTekst(p, 10144 + i), '-'), 14) +
                                     DatumMetScheiding(BijzonderTekst(p, 10147 + i), '-');
            SchrijfLabel2Bedragen(label, K3(), pi(6562 + i), pi(6565 + i));
        }
        SchrijfLabel2BedragenNietNul("Overige revisierente", K3(), pi(6549), pi(6577));
        SchrijfPlusStreep(K3());
        SchrijfPlusStreep(K4());
        SchrijfLabel2Bedragen("", K3(), pi(6573), pi(6568));
    }
    // 3.
    if (static_cast<rt::Int64>(tot(1124)) + tot(1127) != 0) {
        // The test above adds in 64 bits, so two large interest totals cannot wrap around the
        // 32-bit range and come out as zero.
        SchrijfSectieKop("Uitkeringen met 20% revisierente");
        SchrijfLabelMet2Teksten("", "Uitkering", K3(), "Rente");
        SchrijfLabel2BedragenNietNul("Afkoopsommen lijfrenten onder loonbelasting", K3(), tot(1123), tot(1124));
        SchrijfLabel2BedragenNietNul("Afkoopsommen lijfrenten niet onder loonbelasting", K3(), tot(1129), tot(1127));
    }
    // 4.
    if ((pi(6568) != 0 ? 1 : 0) + (tot(1124) != 0 ? 1 : 0) + (tot(1127) != 0 ? 1 : 0) > 1) {
        // Reached when at least two of the three interest amounts are not zero. With 6568 and 1124
        // filled the count is 2 and the total appears; with 1127 alone it is 1, and that row
        // already shows the whole figure.
        SchrijfPlusStreep(K3());
        SchrijfPlusStreep(K4());
        SchrijfLabel2Bedragen("", K3(), T(0, p, 790), T(0, p, 791));
    }
    // 5.
    SchrijfStreep(K4());
    EindeBlok();
}

// Returns before writing anything when there is no premium-duty data at all. Otherwise the title
// goes out first, and the line count taken right after it tells at the end whether anything
// followed.
void DrukBijzonderePremieplicht(int Persoon) {
    using afdrukhulp::K4;
    const int p = Pers(Persoon);
    const auto pi = [p](int n) { return PersoonsItem(p, n); };
    // 1.
    if (cTotS(p, 1193) != 1 && static_cast<rt::Int64>(pi(6116)) + pi(6147) + pi(6561) == 0 && T(0, p, 683) == 0 &&
        T(0, p, 684) == 0)
        return;
    // 2.
    SchrijfLegeRegel();
    SchrijfSectieKop("Bijzondere premieplicht");
    // Has to be read after the title is written: a count that has not risen by the end means that
    // the title stands alone and is wiped.
    const int onthouden = HeapTeller();
    // 3.
    SchrijfLabelBedragNietNul("Premievrij inkomen tijdens geen premieplicht", K4(), pi(6116));
    SchrijfLabelBedragNietNul("Correctie premie-inkomen tijdens premieplicht", K4(), pi(6147));
    SchrijfLabelBedragNietNul("Verhoging premie-inkomen i.v.m. vrijgesteld inkomen", K4(), pi(6561));
    // 4.
    SchrijfRegel("Periode AOW/Anw-Plicht " + BijzonderTekst(p, 10109));
    // The period texts are printed as stored, cut to 40 characters, without being split into two
    // dates as in the section on deviating premium duty.
    SchrijfRegel("Periode WLZ/Zvw-Plicht " + BijzonderTekst(p, 10110));
    SchrijfRegel("Periode vrijstelling Zvw als militair " + BijzonderTekst(p, 10112));
    // 5. A damaged factor prints nothing rather than an endless figure.
    const long double factor = WoonlandfactorWlz(p);
    // Both limits are exclusive: 0.5 is printed, 0.001 and 1000000 are not. The finite test also
    // keeps NaN and infinity away from the conversion.
    if (IsCofMBiljet[static_cast<size_t>(p)] && std::isfinite(factor) && factor > 0.001L && factor < 1e6L)
        SchrijfRegel("Woonlandfactor WLZ" + FloatNaarKommaStr(4, 3, static_cast<double>(factor)));
    // 6.
    if (HeapTeller() <= onthouden)
        WisHeap();
    else
        EindeBlok();
}
