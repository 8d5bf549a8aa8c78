#pragma once
// Operations that move data between the filer and the partner of the open return: swapping them,
// removing the partner, dropping persons who died before the year, and the snapshot through which the
// filer of another return joins this one as partner.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

#include "calculation/Rekenstaat.h"
#include "returndata/KaartRecords.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/VolgendJaarData.h"

// The full recalculation after an operation that asks for it; set by the driver at start-up (nothing
// runs while it is empty).
extern void (*HerberekenNaPersoonswissel)();

AnsiString KaartKolomOmgewisseld(std::string_view letter);
void WisselAangeverPartner(bool herbereken);
void WisPartnerGegevens(bool herbereken);
// The rubrics of the cards in use with one of the person letters, each once, in the card table's order.
std::vector<AnsiString> RubriekenVanLetters(std::initializer_list<std::string_view> letters);
// What a return without a partner still holds of the partner's own figures, which count nowhere and go nowhere:
// the rubrics of the cards of the partner's letters, then "0601.00" when the premium record or this year's
// pension accrual of the partner holds a figure. Empty when the return has a partner.
std::vector<AnsiString> RubriekenAfwezigePartner();
bool IsOverledenVoorJaar(int persoon);
void VerwijderOverledenen();
inline void WisVolgendJaarblokken() { WisVolgendJaarBlokken(); }

// The filer's side of a return, kept while another return is opened.
class TJoinAangifte {
public:
    TJoinAangifte();
    ~TJoinAangifte();
    TJoinAangifte(const TJoinAangifte&) = delete;
    TJoinAangifte& operator=(const TJoinAangifte&) = delete;

    void Bewaar();
    // The cards of the snapshot that do not fit behind the cards of the open return; Herstel refuses
    // to run (and changes nothing) while this is above 0.
    Int32 KaartenTeveel() const;
    // Raises EVitFouten naming the cards that do not fit, before anything is changed.
    void Herstel();

    Int32 KaartenGenomen() const { return static_cast<Int32>(kaarten_.size()); }
    std::vector<TKaartPositie>& Kaarten() { return kaarten_; }

private:
    struct TBeeld;
    std::unique_ptr<TBeeld> beeld_;
    std::vector<TKaartPositie> kaarten_;
};
