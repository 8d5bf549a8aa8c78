#pragma once
// Operations that move data between the filer and the partner of the open return: swapping them,
// removing the partner, dropping persons who died before the year, and the snapshot through which the
// filer of another return joins this one as partner.
#include <array>
#include <cstddef>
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
