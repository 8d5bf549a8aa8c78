/*
 * Links card rubrics to their digit limits and converts their texts to numbers, with
 * XbrlGetalTekstPast deciding both a caller's test beforehand and the refusal in
 * XbrlGetalUitTekst.
 */
#include "xbrl/XbrlGetalTeksten.h"

#include <string>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"

const TXbrlGetalTekst* ZoekXbrlKaartGetalTekst(std::string_view Rubriek) {
    // XbrlAantalAandelen stands outside this table, so 2010.00 yields nullptr here.
    for (const TXbrlGetalTekst& Soort : XbrlKaartGetalTeksten)
        if (Soort.Rubriek == Rubriek) return &Soort;
    return nullptr;
}

bool XbrlGetalTekstPast(const TXbrlGetalTekst& Soort, std::string_view Tekst) {
    return GeheelDeelPast(Tekst, Soort.MaxCijfers);
}

bool XbrlHuisnummerPast(std::string_view Tekst) {
    // Ten digits alone are not enough: 2147483648 has ten and fails only on the second comparison.
    return GeheelDeelPast(Tekst, 10) && GeheelDeelInt64(Tekst) <= 2147483647;
}

rt::AnsiString XbrlGetalTekstMelding(const TXbrlGetalTekst& Soort, std::string_view Tekst) {
    return rt::AnsiString(Soort.Veld) + " bij " + rt::AnsiString(Soort.Rubriek) + " heeft meer dan " +
           std::to_string(Soort.MaxCijfers) + " cijfers (" + ZonderStuurtekens(rt::trim(Tekst)) + "): vul opnieuw in";
}

rt::Int64 XbrlGetalUitTekst(const TXbrlGetalTekst& Soort, std::string_view Tekst) {
    if (!XbrlGetalTekstPast(Soort, Tekst)) throw EXbrlGetalTekst(Soort, Tekst);
    return GeheelDeelInt64(Tekst);
}
