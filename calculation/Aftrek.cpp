/*
 * Works out the healthcare, gift and study-cost deductions of a variant and entity as chains of
 * numbered items, where the result of one line feeds the next. The threshold income in item 420
 * drives the healthcare and gift limits, so it has to be final before these methods run. Variant 1
 * with entity 2 stands for the pair together.
 */
#include "calculation/Aftrek.h"

#include "calculation/Kolommen.h"
#include "calculation/Rekenhulp.h"
#include "foundation/ExtFunc.h"

void BerekenItem350(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(350) = PercentageNaarSchijf(I(420));
    // Capped at 344, so 351 keeps only what exceeds the income-based amount: 344 = 100 with an
    // amount of 140 gives 350 = 100 and 351 = 0.
    I(350) = Kleinste(I(350), NietNegatief(I(344)));
    I(351) = minus(I(344), I(350));
}

void BerekenZorgkosten(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    Int32 leeftijd, personen;
    if (v == 1) {
        leeftijd = Grootste(AowLeeftijd[0], AowLeeftijd[1]);
        personen = 2;
    } else {
        leeftijd = AowLeeftijd[IsPartnerEntiteit(e) ? 1 : 0];
        personen = 1;
    }
    // Has to come first, because 359 and 357 read the 351 it sets.
    BerekenItem350(v, e);
    I(352) = plus(I(340), I(341));
    I(355) = plus(I(345), I(343));
    I(356) = plus(I(344), I(346));
    I(359) = som(I(340), I(341), I(345), I(351), I(343), I(346));
    I(358) = som(I(359), I(347), I(348));
    Int32 soort = 0;
    // The increase is taken over 359, which lacks 347 and 348, but is added to 358, which includes
    // them.
    I(360) = PercentageTotGrens(I(359), I(420), leeftijd, soort);
    I(364) = soort;
    I(361) = plus(I(358), I(360));
    // Adds back what 350 took off: with 344 = 100, 351 = 60 and 358 = 500 the result is 540.
    I(357) = plus(minus(I(358), I(351)), I(344));
    I(362) = BerekenHeffing165En575(I(420), personen);
    I(363) = NietNegatief(minus(I(361), I(362)));
    I(404) = plus(I(363), I(338));
}

void BerekenItem338(int v, int e) { T(v, e, 338) = NietNegatief(rekenhulp::minus(T(v, e, 336), T(v, e, 337))); }

// Repeats the last step of BerekenZorgkosten, so 404 can follow a new 338 without redoing the
// threshold.
void BerekenItem404(int v, int e) { T(v, e, 404) = rekenhulp::plus(T(v, e, 363), T(v, e, 338)); }

void BerekenGiften(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(395) = plus(I(365), I(366));
    I(396) = som(I(367), I(368), I(369));
    I(394) = plus(I(395), I(396));
    I(371) = GiftenVerhogingCultureel(I(365), 0);
    I(391) = som(I(371), I(366), I(365));
    // Takes the first increase, 371, as its second argument, so 371 must be set before it.
    I(372) = GiftenVerhogingCultureel(I(367), I(371));
    I(390) = som(I(367), I(368), I(369), I(372));
    I(388) = GiftenDrempel(I(420));
    I(389) = NietNegatief(minus(I(390), I(388)));
    I(373) = GiftenMaximum(I(420));
    I(374) = plus(I(373), I(372));
    // Only 390 meets the threshold and the maximum; 391 is added in full afterwards. With 390 =
    // 1000, 388 = 300 and 374 = 500, 389 is 700, 375 is 500 and 393 keeps the 500 not deducted.
    I(375) = Kleinste(I(389), I(374));
    I(392) = plus(I(375), I(391));
    I(393) = minus(I(390), I(375));
}

void BerekenAlleGiften() {
    for (int i : {365, 366, 367, 368, 369}) ZetSamenKolom(i);
    BerekenGiften(0, 0);
    BerekenGiften(0, 1);
    BerekenGiften(1, 2);  // the pair's joint gifts against the joint threshold income
    SomSamen0(392, PartnerAanwezig != 0);
    // Each person's own threshold in the other variants too, from his threshold income there: the screens
    // show a person's figures of the variant the return was computed in for him, whose deduction (392) is
    // the pair's split or the Dutch period's part and has no threshold of its own.
    for (int v = 1; v < AantalVarianten; ++v)
        for (int p = 0; p <= 1; ++p) T(v, p, 388) = GiftenDrempel(T(v, p, 420));
}

void BerekenItem380Reeks(int v, int e) {
    using namespace rekenhulp;
    const TItems I{v, e};
    I(818) = NietNegatief(minus(I(804), I(805)));
    I(382) = plus(I(818), I(809));
    I(381) = DrempelScholingsuitgaven();
    I(384) = AftrekScholingsuitgaven(I(382), I(385), I(810) == 1);
    // Keeps the sign that 818 drops: 804 = 200 and 805 = 250 give 383 = -50 but 818 = 0.
    I(383) = minus(I(804), I(805));
}

void OmschrijvingDrempelTarief(int v, int e, AnsiString& Tekst) {
    Int32 m = Heffingsvermindering136();
    if (v == 1) m = rt::checked::mul(m, 2);
    const AnsiString p1 = FloatNaarKommaStr(4, 2, static_cast<double>(Percentage165()));
    // Reads the 362 left by BerekenZorgkosten, whose minimum counts double for the pair. Tested
    // first, so an amount equal to the minimum gets this text whatever the income.
    if (T(v, e, 362) == m) {
        Tekst = "(" + p1 + "% minimaal " + FloatNaarKommaStr(3, 0, m) + ")";
    } else if (GrensHeffing165() < T(v, e, 420)) {
        const AnsiString grens = VerwijderTekst(" ", IntMetPunten(GrensHeffing165(), 7));
        const AnsiString p2 = FloatNaarKommaStr(4, 2, static_cast<double>(Percentage575()));
        Tekst = "(" + p1 + "% van inkomen tot " + " " + grens + " en " + p2 + "% daarboven)";
    } else {
        Tekst = "(" + p1 + "% van drempelinkomen)";
    }
}
