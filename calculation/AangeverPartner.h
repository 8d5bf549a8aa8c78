#pragma once
// Operations that move data between the filer and the partner of the open return: swapping them,
// removing the partner, dropping persons who died before the year, and the snapshot through which the
// filer of another return joins this one as partner.
#include <array>
#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "calculation/Rekenstaat.h"
#include "returndata/KaartRecords.h"
#include "returndata/Ondernemingen.h"
#include "returndata/VolgendJaarData.h"

// The full recalculation after an operation that asks for it; set by the driver at start-up (nothing
// runs while it is empty).
extern void (*HerberekenNaPersoonswissel)();

// What the swap does with a record of the return kept beside the person items: a record of each person goes with
// that person, one the couple (or the return) has once stays where it is.
enum class TRecordSoort {
    Persoon,           // each person's part changes places whole
    PersoonEigenRegel, // each person's part goes with the person by a rule of its own (the swap's steps)
    Paar               // once for the couple or the return: it stays
};
struct TPersoonsrecord {
    std::string_view Naam;  // the global's name
    TRecordSoort Soort;
    // Of a record of kind Persoon: each person's part, its numbers as bytes and its texts.
    std::array<std::span<std::byte>, 2> Bytes{};
    std::array<std::span<AnsiString>, 2> Teksten{};
};
// Every global of the return's tables, person data, investments, averaging, next-year data, sending reports,
// premium screen and allowance pages, by name, with what the swap does with it.
const std::vector<TPersoonsrecord>& Persoonsrecords();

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
