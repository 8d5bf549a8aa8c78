#pragma once
// Business profit per person: the hours test, the profit corrections and sums, the old-age reserve,
// the entrepreneur deductions with the nine-year carry-forward of the open self-employed deduction,
// the SME profit exemption, and the box-1 profit items of variant 0, copied to variant 2.
#include <array>

#include "calculation/Rekenstaat.h"
#include "returndata/CodeTabel.h"

// The carry-forward of the open self-employed deduction, stored with the return: per person the rows
// 2011-2019 (a tenth row is not used here), columns year, open amount, used this year, two columns not
// used here, remainder after use.
inline TJaartabel& ZelfstandigenaftrekJaren = NietGerZATabel;
inline constexpr int ZaJaar = 0, ZaOpen = 1, ZaGebruikt = 2, ZaRest = 5;
// ResultatenrekeningTekst, the per-person hint text this step writes, is declared with the code table.

// Last year's closing old-age reserve after the conversion of all amounts, kept in person-block items that
// the return file stores: the reserve itself, the state of the correction of the reserve at 1-1 (6593), and
// that correction as the recalculation last made it. While the correction follows the accounts, the opening
// reserve stays last year's closing one whatever this year's accounts and share pages give at 1-1; once the
// adviser changes the correction himself, his figure stands.
inline constexpr int ItemForVorigJaar = 6594;
inline constexpr int ItemForCorrectieStaat = 6595;
inline constexpr int ItemForCorrectieBerekend = 6599;
inline constexpr Int32 ForCorrectieGeenConversie = 0, ForCorrectieVolgt = 1, ForCorrectieEigen = 2;

void BerekenWinstStappen(int p);
void BepaalUrencriterium(int p);
// The hours test and the private-use additions of a car of the business and of living in the business
// premises (P6119), which the capital comparison counts among the withdrawals: read from the cards only.
void BerekenBijtellingen(int p);
void BerekenWinstPersoon(int p);
// The investment figures of "0950.00" in the return's column (P6250, P6251, P6219, P6252): typed under "Overnemen
// uit investeringen?" "Nee", the annual accounts' under "Ja". The first step under "Ja" keeps the typed ones aside
// and the first under "Nee" again puts them back; the return file keeps the typed ones, so a write lends them to
// the items (LeenInvesteringenAanInvoer) and gives the calculation's figures back when it ends
// (GeefInvesteringenTerug). A new or another return starts without figures kept aside (WisGetypteInvesteringen).
void LeenInvesteringenAanInvoer();
void GeefInvesteringenTerug();
void WisGetypteInvesteringen();
void BerekenWinstcorrecties(int p);
void BerekenOudedagsreserve(int p);
void BerekenOndernemersaftrek(int p);
void KopieerNaarVariant2Item(int e, int n);
