#include "calculation/Herberekening.h"

#include <array>

#include "calculation/AangeverPartner.h"
#include "calculation/Aanslagstappen.h"
#include "calculation/Box2.h"
#include "calculation/Box3Overname.h"
#include "calculation/Boxstappen.h"
#include "calculation/Diensten.h"
#include "calculation/Leningen.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/Persoonsaftrek.h"
#include "calculation/Winst.h"
#include "calculation/WinstOndernemingen.h"

bool PersoonsgegevensCompleet = false;

bool PartnerTonen = false;

void HerberekenAangifte() {
    WisAangifteWaarden();
    BepaalPersoonlijkeSituatie();
    PartnerTonen = PartnerAanwezig != 0;
    HerberekenWinstOndernemingen();
    for (int p = 0; p <= 1; ++p) VerwerkNaamBedragRegels(p);
    // The capital comparison counts the private-use additions among the withdrawals; made from the cards
    // before it, so that one run gives the profit with them and a second run changes nothing.
    for (int p = 0; p <= 1; ++p) BerekenBijtellingen(p);
    for (int p = 0; p <= 1; ++p) BerekenKapitaalvergelijking(p);
    for (int p = 0; p <= 1; ++p) BepaalPeriodeAntwoorden(p);
    BerekenBoxen();
    VulKopRecords();
    BepaalRubriekVlaggen(2);
    ZetTariefTeksten();
    CorrigeerPartnerVlaggen();
    VulVermogensvergelijking();
    VerrekenVerliezen();
    BerekenAanslag();
    BerekenAanslagSlot();
    // The screens that need complete personal data ask this flag; it follows every recalculation, also
    // the Persoon screen's own, so that the situation just chosen opens them at once.
    PersoonsgegevensCompleet = BepaalPersoonsgegevensCompleet();
}

void HerberekenAanslagscherm() {
    HerberekenAangifte();
    BerekenAanslag();
    BerekenAanslagSlot();
    BerekenKinderopvangtoeslag();
    BerekenKindgebondenBudget();
}

void BerekenBoxen() {
    BepaalPersoonlijkeSituatie();
    KaarttotalenNaarWaarden();
    ZetItem650();
    ZetAangifteCodes();
    NeemPersoonsitemOver(399, 6201, 6004, false);
    for (int p = 0; p <= 1; ++p) {
        BerekenPosten55Reeks(p);
        ZetCode12070Marker(p);
        BerekenWinstStappen(p);
        // The annual room reads the premium income, whose last inputs (the profit and the box-1 income
        // sums of the person's own entity) are known from here on; the box-1 sums are made again, in
        // full, when the income items are carried over.
        BerekenBox1Sommen(0, p);
        BerekenPremieInkomen(p);
        BerekenLijfrenteruimte(p);
        BerekenVerliesJaren(p);
        BerekenTienMaalGemiddelde(p);
        if (HeeftNLDPeriode(p)) VerplaatsPeriodeWaarden(p, 399);
    }
    NeemAlgemeenItemOver(399, 6451);
    NeemLijfrenteAftrekOver();
    VulInkomensposten();
    ZetBuitenlandVlaggen();
    ZetPosten715Reeks();
    for (int p = 0; p <= 1; ++p) BerekenPremieInkomen(p);
    BerekenEigenWoningLeningen();
    VerdeelSamen(139, 0);      // the joint item 139 split between the persons
    VerdeelEigenWoning(0);     // items 134, 138, 330 and 148 in the proportion of item 139
    if (KwalificatieMogelijkPaar) {
        VerdeelVariant1NaarPerioden(139);
        VerdeelVariant1NaarPerioden(148);
    }
    BerekenAlleItems418();
    BerekenAanmerkelijkBelang();
    BerekenBox3Stap();
    ZetKwalificatieBedragen();
    ZetBox3Posten();
    CombineerBox3();
    VerdeelBox3Deel();
    BerekenAlleItems419();
    BerekenKwalificatietoets();
    BerekenAlleItems420();
    BerekenKwalificatietoets();
    BerekenProrataFactor();
    NeemAftrekpostenOver();
    BerekenPosten380Stap();
    BerekenDrempelStap();
    VerdeelGemeenschappelijkePosten();
    SplitsAftrekPerioden();
    ZetPaarApartSommen();
    // A migrant's threshold lines read his Dutch period's own computation, which the split has only now made.
    MaakDrempelTeksten();
    BerekenAllePersoonsgebondenAftrek();
    BerekenRenteposten();
    CombineerOverigePosten();
    BerekenPersoonTotalen();
    BerekenAftrekPosten();
    BerekenBijdrageZvw();
    BerekenBox3Verdeling();
    BerekenGezamenlijkeKeuze();
    HerberekenTweedeRonde();
    RondSlotpostenAf();
}

void VraagTweedeRonde() { HerberekenVlag = true; }

void HerberekenTweedeRonde() {
    const bool gevraagd = HerberekenVlag;
    HerberekenVlag = false;
    if (!gevraagd || !HeeftZorgkostenBijItem502()) return;
    // The couple's joint variant carries the pair's care costs at the filer's place, so whether it asks for the
    // round can depend on who files. A variant in which no one has care costs beside credits that do not fit has
    // nothing to compensate (its item 773 comes out 0): its helpers stay empty, as without the round, so that the
    // persons' own figures do not depend on who files.
    const bool paar = PartnerAanwezig != 0;
    const std::array<bool, 2> gevraagdIn{!paar || VariantHeeftZorgkostenBijItem502(0),
                                         !paar || VariantHeeftZorgkostenBijItem502(1)};
    ZetItems775();
    VerdeelInkomens();
    BerekenBelasting();
    BerekenKortingenEnAanslag();
    BerekenAanslagen();
    VerdeelItem773();
    for (int v = 0; v <= 1; ++v)
        if (!gevraagdIn[static_cast<std::size_t>(v)]) WisZorgkostenhulp(v);
    BerekenAllePersoonsgebondenAftrek();
    VerdeelInkomens();
    // The care costs are back in the income: the tax and the credits of that income again, and the
    // assessment figures with the divided difference (item 658 = 657 + 798 - 773 - 652). Left with the
    // figures of the income without care costs, the tax would not match the income the return shows.
    BerekenBelasting();
    BerekenKortingenEnAanslag();
    BerekenAanslagen();
}

bool BepaalPersoonsgegevensCompleet() { return SituatieIngevuld && VerderePaginas; }

void RegistreerHerberekening() {
    // After the card totals the return is recalculated; that sets the personal-data flag as well.
    HerberekenAangifteHook = HerberekenAangifte;
    HerberekenNaPersoonswissel = RekenAllesDoor;
}
