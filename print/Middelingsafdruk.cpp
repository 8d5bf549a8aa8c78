/*
 * Prints a person's income averaging as part 15. DrukMiddelingOnderdeel starts the part and runs
 * DrukMiddeling as its content, which takes the person from AfdrukPersoon, has the averaging
 * computed and only then chooses the three-year or the two-year table. One class prints both
 * tables, which differ in the number of year columns and so in the column of the total. The totals
 * come from the person's items as the computation left them and are not added up here, while the
 * year columns come from the averaging elements.
 */
#include "print/Middelingsafdruk.h"

#include <string>

#include "foundation/Datums.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// A year's element of the person; a year outside the averaging years holds nothing.
Int32 Element(int Jaar, int Persoon, int Element) {
    if (Jaar < MiddelingEersteJaar || Jaar > MiddelingLaatsteJaar) return 0;
    return MiddelingsElement(Jaar, Persoon, Element);
}

// One table over Jaren (2 or 3) years from the first year, the total in the column after the years.
class MiddelingsTabel {
public:
    // The first year is read once, here, so the object has to be made after BerekenMiddeling has
    // set item 6428. The total stands directly after the last year: column 4 for three years,
    // column 3 for two.
    MiddelingsTabel(int Persoon, int Jaren) : p_(Persoon), jaren_(Jaren), y_(PersoonsItem(Persoon, 6428)) {
        const TAfdrukEngine& e = AfdrukEngine();
        k1_ = e.BedragKolom1;
        totaal_ = Jaren == 3 ? e.BedragKolom4 : e.BedragKolom3;
    }

    void Druk() {
        // 1.
        Jaarkop();
        // 2. Negative incomes count as nil in the total.
        Int64 som = 0;
        // The plain sum is compared with item 6422 to find out whether a negative year was raised
        // to nil. Incomes of 30000, -5000 and 20000 add up to 45000 against a total of 50000, so
        // the row gets its asterisk and the footnote follows. The 64-bit sum cannot overflow on
        // two or three 32-bit amounts.
        for (int j = 0; j < jaren_; ++j) som += Element(y_ + j, p_, 1);
        const bool ster = som != PersoonsItem(p_, 6422);
        Jaarregel(ster ? "Belastbaar inkomen box 1 *" : "Belastbaar inkomen box 1", 1, PersoonsItem(p_, 6422));
        // 3.-4.
        Jaarregel("Belasting en premie", 2, PersoonsItem(p_, 6423));
        if (PersoonsItem(p_, 6424) > 0) Jaarregel("Aftrek elders belast", 3, PersoonsItem(p_, 6424));
        // 5.
        if (ster) {
            SchrijfLegeRegel();
            SchrijfRegel("* Belastbaar inkomen wordt tbv middeling op ten minste nihil gesteld");
        }
        // 6.-7.
        SchrijfLegeRegel();
        SchrijfKop1("Inkomstenbelasting en premieheffing na middeling");
        SchrijfLabelBedrag("Gemiddeld inkomen box 1", totaal_, PersoonsItem(p_, 6420));
        SchrijfLegeRegel();
        Jaarkop();
        // 8.
        Jaarregel("Inkomstenbelasting", 4, PersoonsItem(p_, 6425));
        Jaarregel("Premie", 5, PersoonsItem(p_, 6426));
        const TAfdrukEngine& e = AfdrukEngine();
        if (jaren_ == 3)
            SchrijfPlusStrepen4(e.BedragKolom1, e.BedragKolom2, e.BedragKolom3, e.BedragKolom4);
        else
            SchrijfPlusStrepen3(e.BedragKolom1, e.BedragKolom2, e.BedragKolom3);
        Jaarregel("Herrekend", 6, PersoonsItem(p_, 6427));
        // 9.
        SchrijfLegeRegel();
        SchrijfLabelBedrag("Voor middeling", totaal_, PersoonsItem(p_, 6423));
        SchrijfLabelBedrag("Herrekend", totaal_, PersoonsItem(p_, 6427));
        SchrijfLabelBedrag("Drempel", totaal_, MiddelingsDrempel(jaren_));
        SchrijfMinStreep(totaal_);
        // 10.-12.
        SchrijfLabelBedragNihil("Teruggaaf", totaal_, PersoonsItem(p_, 6421));
        // Both totals must be positive: without relief, or without tax before averaging, the
        // second refund line is left out.
        if (PersoonsItem(p_, 6424) > 0 && PersoonsItem(p_, 6423) > 0)
            SchrijfLabelBedrag("Teruggaaf na verrekening aftrek elders belast", totaal_, PersoonsItem(p_, 6430));
        SchrijfStreep(totaal_);
    }

private:
    void Jaarkop() {
        const auto jaar = [this](int j) { return std::to_string(y_ + j); };
        if (jaren_ == 3)
            SchrijfLabelMet4Teksten("", jaar(0), k1_, jaar(1), jaar(2), "Totaal");
        else
            SchrijfLabelMet3Teksten("", jaar(0), k1_, jaar(1), "Totaal");
        SchrijfKleineWitregel();
    }
    // The element of each year, then the total.
    void Jaarregel(std::string_view Label, int Nr, Int32 Totaal) {
        // With two years the third year is not read, and Totaal moves up to the third amount, the
        // column that totaal_ then stands for.
        if (jaren_ == 3)
            SchrijfLabel4Bedragen(Label, k1_, Element(y_, p_, Nr), Element(y_ + 1, p_, Nr), Element(y_ + 2, p_, Nr),
                                  Totaal);
        else
            SchrijfLabel3Bedragen(Label, k1_, Element(y_, p_, Nr), Element(y_ + 1, p_, Nr), Totaal);
    }

    int p_, jaren_, y_;
    int k1_ = 31, totaal_ = 67;
};

}  // namespace

void DrukMiddelingDriejarig(int Persoon) { MiddelingsTabel(Persoon, 3).Druk(); }
void DrukMiddelingTweejarig(int Persoon) { MiddelingsTabel(Persoon, 2).Druk(); }

void DrukMiddeling() {
    const int p = AfdrukPersoon;
    // 1.
    const Int32 soort = PersoonsItem(p, 6429);
    // Returns before anything is written, so a person without averaging gets neither the remark
    // nor the closing of the block.
    if (soort != 2 && soort != 3) return;
    // 2.
    if (const AnsiString& opmerking = PersoonsTekst(p, 10140); !opmerking.empty()) {
        SchrijfLegeRegel();
        SchrijfRegel(opmerking);
    }
    // 3. The computation sets the kind to three years and the first year within the averaging years.
    BerekenMiddeling(p);
    // 4.
    const Int32 leeftijd = Element(PersoonsItem(p, 6428), p, 7);
    // Both limits are included: 64 and 67 print the date of birth, 63 and 68 do not. The age is
    // taken after the computation because that sets the first year.
    if (leeftijd >= 64 && leeftijd <= 67)
        SchrijfRegel("Geboortedatum: " + DatumMetScheiding(PersoonsTekst(p, 10027), '-'));
    // 5.-6. The kind as the computation left it.
    SchrijfKop1("Inkomstenbelasting en premieheffing voor middeling");
    // Item 6429 is read again instead of using soort, which still holds the kind from before the
    // computation.
    if (PersoonsItem(p, 6429) == 3)
        DrukMiddelingDriejarig(p);
    else if (PersoonsItem(p, 6429) == 2)
        DrukMiddelingTweejarig(p);
    EindeBlok();
}

void DrukMiddelingOnderdeel(uint8_t Persoon) {
    // Sets AfdrukPersoon, which DrukMiddeling reads, so it has to come before the content runs.
    StartAfdrukOnderdeel(15, Persoon);
    VoerAfdrukUit(DrukMiddeling);
}

void RegistreerMiddelingsafdruk() { RegistreerAfdrukOnderdeel(15, DrukMiddelingOnderdeel, DrukMiddeling); }
