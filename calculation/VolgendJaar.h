#pragma once
// The next-year (2021) indication: its state beside the five stored blocks, the reset and the split of
// joint amounts.
#include <array>
#include <string_view>

#include "returndata/FiscDat.h"
#include "returndata/VolgendJaarData.h"

// Per person, not stored: the AOW/Anw, the Wlz and the whole-year period texts, the two exemption
// flags, the exemption kind (0 none, 2 one of the two, 1 both), the days of the three periods and the
// first period's days up to state-pension age.
struct TIndPeriode {
    std::array<AnsiString, 3> Perioden;
    Int32 AowAnwVrijgesteld = 0;
    Int32 WlzVrijgesteld = 0;
    Int32 VrijstellingSoort = 0;
    std::array<Int32, 3> Dagen{};
    Int32 DagenVoorAow = 0;
};
extern std::array<TIndPeriode, 2> IndPeriodes;

extern bool IndPartnerVlag;
extern bool KindOnder12, KindOnder16, KindOnder6, KindOnder18;
extern std::array<bool, 2> MinstVerdienende;
extern AnsiString PensioenmaandTekst;
extern Int32 TotaalVerschuldigd;
extern std::array<THeffingskortingRecord, 2> IndKortingsrecord;

void WisIndicatieVolgendJaar();
// Whether the indication can age a person by the birth date ("ddmmyyyy"): a date that exists, of 2020 or before
// (the youngest child's of 2021 or before) and at most 120 years before 2021.
bool IndGeboortedatumBruikbaar(std::string_view Datum, bool Kind);
// What the indication says of a birth date it cannot age a person by, empty when it can: person 0 the filer, 1
// the partner (with the indication's partner only), 2 the youngest child (whose empty date is no child); and
// what it does then.
AnsiString IndGeboortedatumMelding(int p);
AnsiString IndGeboortedatumGevolg(int p);
// Splits T[i] into A[i] and B[i] by the filer's percentage Pct[i] (i in 500..515).
void VerdeelGezamenlijkePost(int i);
inline int AndereIndicatiePersoon(int p) { return 1 - p; }
// A filer's percentage of a joint item as the split takes it: below 0 the partner has it all, from 100 the filer.
Int32 AangeversPercentage(Int32 Pct);
// "Verwissel aangever - partner" in the indication: each person's figures go with the person; the couple's, kept in
// the filer's array, stay the couple's at the filer's place, where the indication reads them; each person's share of
// them goes with the person (the filer's percentages typed for the own home, the joint deductions, box 2 and box 3
// become the new filer's, which is the former partner's remainder); each person's part of the joint items goes with
// the person.
void WisselIndicatiePersonen();
