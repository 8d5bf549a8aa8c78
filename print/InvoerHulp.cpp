#include "print/InvoerHulp.h"

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "print/Printregelcodes.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

rt::AnsiString AfdrukbareTekst(std::string_view Tekst) {
    rt::AnsiString s(Tekst);
    for (char& c : s)
        if (!IsZichtbaar(c)) c = ' ';
    return s;
}

rt::AnsiString DrukTekst(int p, int Item) { return AfdrukbareTekst(PersoonsTekst(p, Item)); }
rt::AnsiString DrukCode(int p, int Item) { return AfdrukbareTekst(PersoonsCode(p, Item)); }

bool BevatTekens(std::string_view Tekst) { return Tekst.find_first_not_of(' ') != std::string_view::npos; }

rt::AnsiString AfdrukDatum(std::string_view Datum) { return DatumMetScheiding(AfdrukbareTekst(Datum), '-'); }

rt::AnsiString Samen(std::initializer_list<rt::AnsiString> Delen) {
    rt::AnsiString s;
    for (const rt::AnsiString& d : Delen) {
        const rt::AnsiString t = TrimSpaties(d);
        if (t.empty()) continue;
        if (!s.empty()) s += ' ';
        s += t;
    }
    return s;
}
