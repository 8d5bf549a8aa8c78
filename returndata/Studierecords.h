#pragma once
// The records of the performance-grant data that the return stores in its study-cost blocks: a grant
// period (69 bytes) and a study year (26 bytes), each a layout of its own.
#include <cstddef>

#include "returndata/RecordIndeling.h"

// A grant period: the education code, the study year and its suffix "/" + next year, the start and end
// date "ddmmyyyy", the forfait amount, the months, the amount entered (the definitive loan) and the check
// result.
struct TStudiePeriodeIndeling : indeling::TVeldsoorten<TStudiePeriodeIndeling> {
    static constexpr std::size_t Grootte = 69;

    static constexpr T Code{"Code", 0, 10};
    static constexpr G Studiejaar{"Studiejaar", 11};
    static constexpr T JaarSuffix{"JaarSuffix", 15, 15};
    static constexpr T Begindatum{"Begindatum", 31, 10};
    static constexpr T Einddatum{"Einddatum", 42, 10};
    static constexpr G Bedrag{"Bedrag", 53};
    static constexpr G Maanden{"Maanden", 57};
    static constexpr G IngevuldBedrag{"IngevuldBedrag", 61};
    static constexpr G Categorie{"Categorie", 65};

    static constexpr auto Velden = indeling::Lijst(Code, Studiejaar, JaarSuffix, Begindatum, Einddatum, Bedrag,
                                                   Maanden, IngevuldBedrag, Categorie);
};
static_assert(indeling::Betegelt(TStudiePeriodeIndeling::Velden, TStudiePeriodeIndeling::Grootte));

// A study year: the caption "yyyy/yyyy", the year, the two sums and their minimum.
struct TStudieJaarIndeling : indeling::TVeldsoorten<TStudieJaarIndeling> {
    static constexpr std::size_t Grootte = 26;

    static constexpr T JaarTekst{"JaarTekst", 0, 9};
    static constexpr G Jaar{"Jaar", 10};
    static constexpr G SomBedragen{"SomBedragen", 14};
    static constexpr G SomIngevuld{"SomIngevuld", 18};
    static constexpr G Kleinste{"Kleinste", 22};

    static constexpr auto Velden = indeling::Lijst(JaarTekst, Jaar, SomBedragen, SomIngevuld, Kleinste);
};
static_assert(indeling::Betegelt(TStudieJaarIndeling::Velden, TStudieJaarIndeling::Grootte));
