// The owner-occupied-home questions of the return form: purchase and sale, the three home questions on
// one row of the question table, the deduction for a small home debt and the loan totals.
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "documents/Prrappor.h"
#include "documents/Vraagnummers.h"
#include "foundation/Getallen.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"
#include "returndata/Specificaties.h"

namespace {

using afdrukhulp::K3;
using afdrukhulp::K4;

bool WoningVlag(int Variant, int Persoon, int Rij) {
    return Vraagvlaggen[static_cast<size_t>(rt::checked::index(Variant, 0, 2))][static_cast<size_t>(Pers(Persoon))]
                       [static_cast<size_t>(Rij + 1)];
}
// The entity of the home figures: the pair in the qualifying variant, else the person.
int WoningEntiteit(int Variant, int Persoon) { return Variant == 1 ? 2 : Pers(Persoon); }
void WoningRegel(std::string_view NL, std::string_view EN) { SchrijfRegel(TaalTekst(NL, EN)); }
void WoningBedrag(std::string_view NL, std::string_view EN, int Kolom, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), Kolom, Bedrag);
}
void WoningBedrag(const rt::AnsiString& Label, int Kolom, Int32 Bedrag) { SchrijfLabelBedragGearceerd(Label, Kolom, Bedrag); }
void WoningJaNee(std::string_view NL, std::string_view EN, bool Ja) { SchrijfLabelJaNee(TaalTekst(NL, EN), Ja, K3()); }
bool KapitaalOverdracht(int Persoon) { return PersoonsCode(Persoon, 12119) == "j"; }

}  // namespace

void DrukVraagMutatieEigenWoning(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!WoningVlag(Variant, p, 22)) return;
    // The purchase keeps the person's own figures when the pair's item 173 says so.
    const int e = Variant == 1 && T(1, 2, 173) != 1 ? 2 : p;
    auto w = [Variant, e](int Item) { return T(Variant, e, Item); };
    // 1., 2.
    SchrijfKop2(rt::AnsiString(Vraagnummer(22, Soort)) +
                TaalTekst(" Aankoop, verkoop, onderhoud of verbetering eigen woning",
                          " Purchase, sale, maintenance or improvement owner-occupied home"));
    if (w(175) != 0 || w(154) != 0 || w(163) != 0) {
        // 3.
        if (w(174) == 0 || w(174) == 2020) {
            WoningBedrag("a_Verkoopprijs verkochte woning min kosten", "a_Selling price minus selling costs of sold residence",
                         K4(), w(153));
            WoningBedrag("b_Eigenwoningschuld voor de verkochte woning", "b_Home acquisition debt of the sold house", K4(),
                         w(158));
            SchrijfMinStreep(K4());
            WoningBedrag("c_Overwaarde van de verkochte woning", "c_Equity of the sold residence", K4(), w(175));
        }
        // 4.
        WoningBedrag("d_Aankoopprijs van de gekochte woning, incl. kosten",
                     "d_Price of the purchased residence, including costs", K4(), w(154));
        WoningBedrag("e_Bedrag kosten onderhoud of verbouwing van eigen woning",
                     "e_Maintenance or renovation costs for main residence", K4(), w(163));
    }
    // 5.
    EindeBlok();
}

void DrukLeningRegels(int Soort, int Persoon, int Nummer, bool MetSchuld) {
    const int p = Pers(Persoon);
    TLeningRegel L{Leningenlijst[static_cast<size_t>(p)][static_cast<size_t>(rt::checked::index(Nummer, 1, 20) - 1)]};
    if (MetSchuld)
        WoningBedrag(TaalTekst(" _Waarde schuld ", " _Debt ") + PeildatumTekst(Soort == 5), K4(),
                     L.Bedrag(TLeningRegel::Eigenwoningschuld));
    rt::AnsiString omschrijving = L.Tekst(TLeningRegel::Omschrijving);
    for (char& c : omschrijving)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    SchrijfLabelTekst(TaalTekst(" _Omschrijving lening", " _Description loan"), GearceerdVeld(omschrijving, 40), 26);
    WoningBedrag(TaalTekst(" _Aftrekbare (hypotheek)rente van deze lening", " _Deductible interest"), K3(),
                 L.Bedrag(TLeningRegel::BetaaldeRente));
}

void DrukVraagEigenWoning(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!WoningVlag(Variant, p, 23)) return;
    const int e = WoningEntiteit(Variant, p);
    const int q = AnderePersoon(p);
    auto w = [Variant, e](int Item) { return T(Variant, e, Item); };
    const rt::AnsiString nummer(Vraagnummer(23, Soort));
    const bool samen = Variant == 1 || BeideNLDPeriode(p);

    // ---- home debts
    SchrijfKop2(nummer + TaalTekst(" Eigen woning en restschuld vroegere eigen woning",
                                   " Home ownership and debt previous main residence"));
    WoningRegel(" _Eigenwoningschuld(en) bij een Nederlandse bank of financi\xEBle instelling",
                " _Mortgage loan with a Dutch bank or other financial company");
    const Int32 maanden = MaandenBinnenland(e);
    if (e == 2 && HeeftItem2()) {
        WisSpecificaties();
        VerzamelSpecificaties(p, 2, 134, maanden, false, true, 0, 99, "1150.00");
        VerzamelSpecificaties(q, 2, 23, maanden, false, true, 0, 99, "1150.00");
    } else {
        VerzamelSpecificaties(e, 2, 134, maanden, false, false, 0, 99, "1150.00");
    }
    const Int32 schulden = SpecAantal;
    for (Int32 i = 1; i <= schulden; ++i) {
        const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
        SchrijfLegeRegel();
        WoningBedrag(TaalTekst(" _Eigenwoningschuld ", " _Main residence debt ") + PeildatumTekst(Soort == 5), K4(),
                     s.Bedrag[1]);
        SchrijfLabelTekst(TaalTekst(" _Nummer hypotheek of lening", " _Number mortgage or loan"),
                          GearceerdVeld(s.Tekst[2], 30), 36);
        WoningBedrag(TaalTekst(" _Aftrekbare (hypotheek)rente van deze schuld", " _Deductible interest"), K3(),
                     s.Bedrag[3]);
    }
    if (w(831) > 0) {
        SchrijfLegeRegel();
        SchrijfRegelGebroken(
            TaalTekst(" _Leningen (na 31-12-2012) van leningverstrekker(s) die niet administratieplichtig zijn",
                      " _Mortgage loans (after 31-12-2012) from persons or company's without administration obligation"),
            2);
        SchrijfLegeRegel();
        for (int n = 1; n <= LeningenPerPersoon; ++n)
            if (Leningenlijst[static_cast<size_t>(p)][static_cast<size_t>(n - 1)].Gevuld())
                DrukLeningRegels(Soort, p, n, true);
        if (Variant == 1)
            for (int n = 1; n <= LeningenPerPersoon; ++n)
                if (Leningenlijst[static_cast<size_t>(q)][static_cast<size_t>(n - 1)].Gevuld())
                    DrukLeningRegels(Soort, q, n, !HeeftItem2());
    }
    if (schulden > 0 || w(831) > 0) SchrijfPlusStreep(K4());
    if (Soort == 5) {
        WoningBedrag(TaalTekst("g_Tel op. Totaal eigenwoningschuld ", "g_Add. Total main residence debt ") +
                         PeildatumTekst(true),
                     K4(), T(0, p, 836));
        WoningBedrag(TaalTekst("h_Restschuld vroegere eigen woning ", "h_Debt previous main residence ") +
                         PeildatumTekst(true),
                     K4(), T(0, p, 144));
    } else {
        WoningBedrag(TaalTekst("g_Tel op. Totaal eigenwoningschuld ", "g_Add. Total main residence debt ") +
                         PeildatumTekst(false),
                     K4(), w(836));
        WoningBedrag(TaalTekst("h_Restschuld vroegere eigen woning ", "h_Debt previous main residence ") +
                         PeildatumTekst(false),
                     K4(), w(144));
    }
    EindeBlok();

    // ---- home income
    SchrijfKop2(VolgendVraagnummer(nummer, 1) + TaalTekst(" Inkomsten eigen woning", " Income owner-occupied home"));
    WoningRegel("a_Waarde van de eigen woning", "a_Value of the principal residence");
    const int b = afdrukhulp::E().BedragLengte;
    SchrijfSjabloonRegel(TaalTekst("Periode~(WOZ-)waarde", "Period~(WOZ-)value"),
                         SjabloonLinks(38, b) + SjabloonRechts(56, 2 * b));
    const Int32 wozRegels = VerzamelSpecificaties(e, 0, 114, maanden, false, false, 0, 99, "1110.00");
    for (Int32 i = 1; i <= wozRegels; ++i) {
        const TSpecificatie& s = Specificatietabel[static_cast<size_t>(i)];
        if (s.Bedrag[1] == 0) continue;
        AnsiString van, tot;
        SplitsPeriode(s.Tekst[2], van, tot);
        rt::AnsiString tekst = s.Tekst[3].size() > 8 ? "WOZ-obj.nr. " + s.Tekst[3] : s.Tekst[1];
        if (s.Bedrag[2] != 100) tekst += " (" + IntNaarStr(s.Bedrag[2]) + "%)";
        WoningBedrag(" _" + GearceerdVeld(tekst, 34) + " " + DatumVeld2020(van) + " t/m " + DatumVeld2020(tot), K4(),
                     s.Bedrag[1]);
    }
    SchrijfLegeRegel();
    WoningBedrag("b_Eigenwoningforfait", "b_Notional rental value principal residence", K4(), w(131));
    if (samen) {
        WoningRegel("c_Verzoekt u de helft van een uitkering kapitaalverzekering ",
                    "c_Do you request to transfer half of the payment ");
        WoningRegel(" _eigen woning of spaarrekening eigen woning over te dragen",
                    " _from a capital sum insurance or a principal residence saving ");
        WoningJaNee(" _aan de fiscale partner?", " _account to your tax partner?", KapitaalOverdracht(p));
        WoningRegel("d_Verzoekt uw fiscale partner om de helft van een ", "d_Does your tax partner request to transfer half");
        WoningRegel(" _uitkering kapitaalverzekering eigen woning of spaarrekening eigen",
                    " _of the payment from a capital sum insurance or a main ");
        WoningJaNee(" _woning over te dragen aan u?", " _residence saving account to you?", KapitaalOverdracht(q));
    }
    WoningRegel("e_Belastbaar deel van een uitkering uit een kapitaalverzekering",
                "e_Taxable part of a payment from a capital sum insurance");
    WoningBedrag(" _of een spaarrekening eigen woning", " _or a main residence saving account", K4(), w(132));
    WoningBedrag("f_Inkomsten uit tijdelijke verhuur van de eigen woning",
                 "f_Income from temporary lease of the main residence", K4(), w(133));
    SchrijfPlusStreep(K4());
    WoningBedrag("g_Tel op. Totaal inkomsten uit de eigen woning", "g_Add. Total income from main residence", K4(), w(134));
    SchrijfLegeRegel();
    if (samen && (KapitaalOverdracht(p) || KapitaalOverdracht(q))) {
        WoningRegel("h_Als bij e door u gebruik is gemaakt van een vrijstelling voor een uitkering",
                    "h_If at e an exemption is used for a payment from a capital sum");
        WoningRegel(" _uit een kapitaalverzekering eigen woning, een spaarrekening eigen woning,",
                    " _insurance for the main residence, a main residence saving account,");
        WoningBedrag(" _de in 2020 gebruikte vrijstelling", " _please fill in the exemption, used in 2020", K4(),
                     T(Variant, p, 142));
        WoningBedrag(
            SchrijfVraagregels({TaalTekst("i_Als bij e door fiscale partner gebruik is gemaakt van een vrijstelling voor een  ",
                                          "i_If at e an exemption is used for a payment from a capital sum"),
                                TaalTekst(" _uitkering uit een kapitaalverzekering eigen woning, een spaarrekening eigen",
                                          " _insurance for the main residence, a main residence saving account,"),
                                TaalTekst(" _woning, de in 2020 gebruikte vrijstelling",
                                          " _please fill in the exemption, used in 2020")}),
            K4(), T(Variant, q, 142));
    } else {
        WoningBedrag(
            SchrijfVraagregels({TaalTekst("h_Als bij e gebruik is gemaakt van een vrijstelling voor een uitkering uit een",
                                          "h_If at e an exemption is used for a payment from a capital sum"),
                                TaalTekst(" _kapitaalverzekering eigen woning, een spaarrekening eigen woning,",
                                          " _insurance for the main residence, a main residence saving account,"),
                                TaalTekst(" _de in 2020 gebruikte vrijstelling", " _please fill in the exemption, used in 2020")}),
            K4(), w(142));
    }
    EindeBlok();

    // ---- home deductions
    SchrijfKop2(VolgendVraagnummer(nummer, 2) + TaalTekst(" Aftrekposten eigen woning en restschuld vroegere eigen woning",
                                                          " Deductions home ownership"));
    WoningBedrag("a_Totaal inkomsten uit de eigen woning", "a_Total income from main residence", K4(), w(134));
    WoningBedrag("b_Aftrekbare rente eigenwoningschuld", "b_Deductible interest of the main residence", K3(), w(833));
    WoningBedrag("c_Aftrekbare financieringskosten eigen woning", "c_Deductible Finance cost of the main residence", K3(),
                 w(151));
    WoningRegel("d_Periodieke betalingen voor erfpacht, opstal", "d_Periodical payments for ground lease, fittings or");
    WoningBedrag(" _of beklemming", " _buildings", K3(), w(137));
    WoningBedrag("e_Aftrekbare rente restschuld vroegere eigen woning",
                 "e_Deductible interest on debt for previous residence", K3(), w(136));
    SchrijfPlusStreep(K3());
    WoningBedrag("f_Tel op: b t/m e. Tussensaldo", "f_Add: b to e. Subtotal", K3(), w(883));
    WoningBedrag("g_Restant ontvangen (boete)rente eigenwoningschuld", "g_Surplus interest received on debt main residence",
                 K3(), w(884));
    SchrijfMinStreep(K3());
    WoningBedrag("h_Trek af: f min g. Totaal aftrekposten eigen woning",
                 "h_Subtract: f - g. Total deductions main residence", K4(), w(138));
    SchrijfMinStreep(K4());
    WoningBedrag("i_Trek af: a min h. Saldo inkomsten en aftrekposten eigen woning",
                 "i_Subtract: a - h. Balance income and deductions main residence", K4(), w(139));
    WoningBedrag("j_Uw aandeel in de inkomsten uit eigen woning", "j_Income main residence allocated to you", K3(),
                 T(Variant, p, 134));
    WoningBedrag("k_Uw aandeel in de aftrekposten eigen woning", "k_Deductions main residence allocated to you", K3(),
                 T(Variant, p, 138));
    SchrijfMinStreep(K3());
    WoningBedrag("l_Inkomsten en aftrekposten eigen woning die u zelf aangeeft",
                 "l_Income and deductions main residence allocated to you", K4(), T(Variant, p, 139));
    if (IsMBiljet[static_cast<size_t>(p)]) {
        SchrijfLegeRegel();
        if (!TaalEngels) SchrijfRegel(" _Saldo inkomsten en aftrekposten eigen woning");
        WoningBedrag("m_over de Nederlandse periode ", "m_Income main residence over the Dutch period", K4(),
                     T(Variant, p + 4, 139));
        WoningBedrag("n_over de buitenlandse periode ", "n_Income main residence over the foreign period", K4(),
                     T(Variant, p + 8, 139));
    }
    EindeBlok();
}

void DrukVraagKleineEigenwoningschuld(int Variant, int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!WoningVlag(Variant, p, 39)) return;
    const int e = WoningEntiteit(Variant, p);
    SchrijfKop2(rt::AnsiString(Vraagnummer(39, Soort)) +
                TaalTekst(" Aftrek vanwege geen of een kleine eigenwoningschuld",
                          " Deduction due to a small or no debt for the main residence"));
    WoningBedrag("a_Saldo i.v.m. geen of een kleine eigenwoningschuld",
                 "a_Balance income for calculation of deduction small or no debt", K4(), T(Variant, e, 330));
    WoningBedrag("b_Aftrek vanwege geen of een kleine eigenwoningschuld",
                 "b_Deduction due to a small or no debt for the main residence", K4(), T(Variant, e, 148));
    if (IsMBiljet[static_cast<size_t>(p)]) {
        SchrijfLegeRegel();
        WoningBedrag("c_over de Nederlandse periode ", "c_over the Dutch period", K4(), T(Variant, p + 4, 148));
        WoningBedrag("d_over de buitenlandse periode ", "d_over the foreign period", K4(), T(Variant, p + 8, 148));
    }
    EindeBlok();
}

void DrukEigenwoningschuldTotaal(int /*Variant*/, int /*Soort*/, int Persoon) { DrukLeningenEigenWoningMetTotaal(Persoon); }
