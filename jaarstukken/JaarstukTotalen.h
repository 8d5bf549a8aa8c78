#pragma once
// The annual-accounts totals of the current enterprise: the kind of annual accounts, the agrarian and
// cessation indicators, the specification posts of the balance sheet and the profit-and-loss account,
// the capital split, the VAT reconciliation and the two ratios. Works on the tables of
// returndata/Jaarstukken.h after the cards were added up into the items.
//
// Every amount is checked 32-bit arithmetic: a sum that leaves 32 bits raises the overflow error, so
// that no wrapped figure reaches the enterprise's file or the return message.
#include <string_view>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// Everything, in its fixed order.
void BerekenJaarstukken();

void BerekenAgrarisch();
// "1".."7" give the sector's name; any other code gives an empty text.
rt::AnsiString AgrarischeSectorTekst(std::string_view code);
void BerekenStaking();
void BerekenBtwControle();
void BerekenAandelen();

// The accumulation on posts: StartWbPost makes a post current and clears its six amounts, the others add
// into the current post amount by amount. Items 17000-18000 and posts 21001-21200 only.
extern int HuidigeWbPost;
void StartWbPost(int post);
void TelRegelBij(int basis);
void TrekRegelAf(int basis);
void TelPostBij(int post);
void TrekPostAf(int post);
// Q := P, without the current post.
void KopieerWbPost(int p, int q);
// A fiscal reserve (reserve card with base item B: B last year, B+1 addition, B+2 release) as post P,
// with its mutation.
void PostUitReserve(int post, int basis);

// The posts in computation order. A term is an item (17000-18000, TelRegelBij) or a post (21001-21200,
// TelPostBij), negative to subtract.
struct TWbPostRegel {
    enum Soort { Termen, Reserve, Kopie, Vermogen };
    int post;
    Soort soort;
    std::vector<int> termen;  // Reserve: the reserve's base item; Kopie: the post copied
};
const std::vector<TWbPostRegel>& WbPostTabel();
