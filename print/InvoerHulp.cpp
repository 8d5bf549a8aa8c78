#include "print/InvoerHulp.h"

#include "foundation/Datums.h"
#include "print/Printregelcodes.h"

rt::AnsiString AfdrukbareTekst(std::string_view Tekst) {
    rt::AnsiString s(Tekst);
    for (char& c : s)
        if (!IsZichtbaar(c)) c = ' ';
    return s;
}

bool BevatTekens(std::string_view Tekst) { return Tekst.find_first_not_of(' ') != std::string_view::npos; }

rt::AnsiString AfdrukDatum(std::string_view Datum) { return DatumMetScheiding(AfdrukbareTekst(Datum), '-'); }
