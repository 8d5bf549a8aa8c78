// The profit questions of the return form: the person's totals of all enterprises, variant 0.
#include "calculation/Namenkaart.h"
#include "documents/PrBiljet.h"
#include "print/Afdrukhulp.h"
#include "print/Paginakop.h"
#include "print/Regelbouwers.h"

namespace {

using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

void WinstKop(const rt::AnsiString& Nummer, std::string_view NL, std::string_view EN) {
    SchrijfKop2(Nummer + TaalTekst(NL, EN));
}
void WinstBedrag(std::string_view NL, std::string_view EN, int Kolom, Int32 Bedrag) {
    SchrijfLabelBedragGearceerd(TaalTekst(NL, EN), Kolom, Bedrag);
}

}  // namespace

void DrukVraagWinst(int Soort, int Persoon) {
    const int p = Pers(Persoon);
    if (!Vraagvlaggen[0][static_cast<size_t>(p)][13]) return;
    auto w = [p](int Item) { return T(0, p, Item); };
    const rt::AnsiString basis = Soort == 5 ? "3" : Soort == 6 ? "10" : Soort == 7 ? "14" : "2";
    auto nummer = [&basis](int n) { return n == 0 ? basis : VolgendVraagnummer(basis, n); };
    // 1.
    if (w(115) != 0) {
        WinstKop(nummer(0), " Vrijgestelde winstbestanddelen", " Exempt items of profit components");
        WinstBedrag("a_Bosbouwvrijstelling/Landbouwvrijstelling", "a_Exemption of agricultural & forestry business", K3(), w(112));
        WinstBedrag("b_Kwijtscheldingswinst", "b_Remitted profit", K3(), w(113));
        WinstBedrag("c_Overige vrijgestelde winstbestanddelen", "c_Other exempt items of profit components", K3(), w(114));
        SchrijfPlusStreep(K3());
        WinstBedrag("d_Tel op: a t/m c. Totaal vrijgestelde winstbestanddelen",
                    "d_Add: a to c. Total of exempt items of profit components", K4(), w(115));
        EindeBlok();
    }
    // 2.
    if (w(12) != 0) {
        WinstKop(nummer(1), " Kosten en lasten die niet of gedeeltelijk aftrekbaar zijn",
                 " Expenses that are not or partly deductible");
        WinstBedrag("a_Niet- of gedeeltelijk aftrekbare kosten lasten", "a_Non-deductible or partly-deductible expenses",
                    K4(), w(12));
        EindeBlok();
    }
    // 3.
    if (rt::checked::add(w(13), w(332)) != 0) {
        WinstKop(nummer(2), " Winst uit zeescheepvaart", " Profits from shipping activities ");
        WinstBedrag("a_Omrekening winst uit zeescheepvaart jaarrekening",
                    "a_Profits shipping activities from profit/loss account", K3(), w(332));
        WinstBedrag("b_Winst uit zeescheepvaart volgens de tonnageregeling",
                    "b_Profits shipping activities from tonnage regulation", K3(), w(333));
        SchrijfMinStreep(K3());
        WinstBedrag("c_Verschil", "c_Difference", K4(), w(13));
        EindeBlok();
    }
    // 4.
    if (w(15) != 0) {
        WinstKop(nummer(3), " Investeringsregelingen", " Investment regulations");
        SchrijfRegel(TaalTekst("a_Investeringsaftrek Nederland, Aruba, Curacao of",
                               "a_Investment allowance for the Netherlands, Aruba,"));
        WinstBedrag(" _Sint Maarten", " _Curacao or St Martin", K3(), w(19));
        WinstBedrag("b_Research- and developmentaftrek (RDA)", "b_Research and development allowance", K3(), w(16));
        WinstBedrag("c_Desinvesteringsbijtelling", "c_Disinvestment charge", K3(), w(18));
        SchrijfMinStreep(K3());
        WinstBedrag("d_Saldo investeringsregelingen", "d_Balance of investment allowances", K4(), w(15));
        EindeBlok();
    }
    // 5.
    if (rt::checked::add(w(216), w(217)) != 0) {
        WinstKop(nummer(4), " Wijziging in toelaatbare reserves", " Changes in fiscal reserves");
        const int b = afdrukhulp::E().BedragLengte;
        SchrijfSjabloonRegel(TaalTekst("Toevoeging~Afname", "Addition~Reduction"),
                             SjabloonRechts(K2(), b) + SjabloonRechts(K3(), b));
        SchrijfLabel2BedragenGearceerd(TaalTekst("a_Egalisatiereserve", "a_Cost equalization reserve"), K2(), w(213), w(208));
        SchrijfLabel2BedragenGearceerd(TaalTekst("b_Herinvesteringsreserve", "b_Reinvestment reserve"), K2(), w(214), w(211));
        SchrijfLabel2BedragenGearceerd(TaalTekst("c_Oudedagsreserve", "c_Old age reserve"), K2(), w(215), w(212));
        SchrijfPlusStrepen2(K2(), K3());
        WinstBedrag("d_Totaal afnames", "d_Total reductions", K3(), w(216));
        WinstBedrag("e_Totaal toevoegingen", "e_Total additions", K3(), w(217));
        SchrijfMinStreep(K3());
        WinstBedrag("f_Saldo wijziging toelaatbare reserves", "f_Balance of changes in fiscal reserves", K4(), w(218));
        EindeBlok();
    }
    // 6.
    WinstKop(nummer(5), " Saldo fiscale winstberekening", " Computation of the taxable amount");
    WinstBedrag("a_Ondernemingsvermogen aan het einde van het boekjaar", "a_Owner's equity at the end of this book year",
                K3(), w(34));
    WinstBedrag("b_Priv\xE9-onttrekkingen", "b_Private withdrawals", K3(), w(36));
    SchrijfPlusStreep(K3());
    WinstBedrag("c_Totaal eindvermogen en prive onttrekkingen", "c_Total equity and private withdrawals", K4(), w(38));
    WinstBedrag("d_Ondernemingsvermogen aan het begin van het boekjaar",
                "d_Owner's equity at the start of this book year", K3(), w(35));
    WinstBedrag("e_Priv\xE9-stortingen", "e_Private contributions", K3(), w(37));
    SchrijfPlusStreep(K3());
    WinstBedrag("f_Totaal beginvermogen en priv\xE9-stortingen", "f_Total equity and private contributions", K4(), w(39));
    SchrijfMinStreep(K4());
    WinstBedrag("g_Saldo fiscale winstberekening", "g_Balance of fiscal profit computation ", K4(), w(6));
    EindeBlok();
    // 7.
    const Int64 medegerechtigd = static_cast<Int64>(rt::checked::abs(w(220))) + rt::checked::abs(w(219)) + w(14);
    if (medegerechtigd != 0) {
        WinstKop(nummer(6), " Medegerechtigde", " Joint entitlement profit");
        WinstBedrag("a_Winst uit medegerechtigdheid", "a_Joint entitlement profit", K4(), w(14));
        WinstBedrag("b_Bijtelling maximumverliesbepaling dit jaar", "b_Addition maximum loss provision this year", K4(),
                    w(219));
        WinstBedrag("c_Bijtelling maximumverliesbepaling vorig jaar", "c_Addition maximum loss provision previous year",
                    K4(), w(220));
        EindeBlok();
    }
    // 8.
    WinstKop(nummer(7), " Winst voor ondernemersaftrek", " Profit before entrepreneur's allowance");
    WinstBedrag(" _Winst uit onderneming voor ondernemersaftrek",
                " _Profit from business activities before entrepreneur's allowance", K4(), w(8));
    EindeBlok();
    // 9. Its block stays open: it is printed together with question 10.
    if (rt::checked::add(w(29), w(21)) != 0) {
        WinstKop(nummer(8), " Ondernemersaftrek", " Self-employed tax facility");
        WinstBedrag("a_Zelfstandigenaftrek", "a_Self-employed tax deduction", K2(), w(21));
        WinstBedrag("b_Startersaftrek ", "b_Tax facility for new companies", K2(), w(22));
        WinstBedrag("c_Niet-gerealiseerde zelfstandigenaftrek", "c_Not realized self-empl.tax deduction", K2(),
                    -static_cast<Int64>(w(23)));
        SchrijfRegel(TaalTekst("d_In aanmerking te nemen zelfstandigenaftrek", "d_Self-employed tax deduction"));
        WinstBedrag(" _vorige jaren", " _previous years", K2(), w(32));
        SchrijfPlusStreep(K2());
        WinstBedrag("e_Gerealiseerde zelfstandigenaftrek", "e_Realized self-employed tax deduction", K3(), w(24));
        WinstBedrag("f_Aftrek voor speur- en ontwikkelingswerk", "f_Research and development deduction", K3(), w(25));
        WinstBedrag("g_Meewerkaftrek", "g_Co-working partner deduction", K3(), w(26));
        WinstBedrag("h_Startersaftrek bij arbeidsongeschiktheid", "h_Tax relief for new companies for disabled persons",
                    K3(), w(27));
        WinstBedrag("i_Stakingsaftrek", "i_Discontinuation deduction", K3(), w(28));
        SchrijfPlusStreep(K3());
        WinstBedrag("j_Totaal ondernemersaftrek", "j_Total tax facility for self-employed persons", K4(), w(29));
    }
    // 10.
    WinstKop(nummer(9), " Belastbare winst uit onderneming", " Taxable profit from business activities");
    WinstBedrag("a_MKB-winstvrijstelling", "a_Profit exemption small or medium sized companies", K4(), w(30));
    WinstBedrag("b_Belastbare winst uit onderneming", "b_Taxable profit", K4(), w(11));
    if (IsMBiljet[static_cast<size_t>(p)]) {
        SchrijfLegeRegel();
        WinstBedrag("c_Belastbare winst Nederlandse periode ", "c_Taxable profit Dutch period", K4(), T(0, p + 4, 11));
        WinstBedrag("d_Belastbare winst buitenlandse periode ", "d_Taxable profit foreign period", K4(), T(0, p + 8, 11));
        WinstBedrag("e_Ingehouden loonheffing voor in de winst begrepen loon",
                    "e_Payroll tax on wages included in business income", K4(), w(33));
    } else {
        WinstBedrag("c_Ingehouden loonheffing voor in de winst begrepen loon",
                    "c_Payroll tax on wages included in business income", K4(), w(33));
    }
    EindeBlok();
}
