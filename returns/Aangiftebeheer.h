#pragma once
// The return list of a storage area: the return kinds, the rows read from the front of each return file,
// the scan of a folder and the sort of the list. The file-management window shows and sorts it; nothing
// here knows a window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"

namespace rt::files {
struct FoundEntry;
}

using rt::AnsiString;

// ---- return kinds

inline constexpr int AantalSoorten = 18;
// This program's own two kinds: last year's edition and this year's.
inline constexpr int SoortVorigJaar = 0;
inline constexpr int SoortDitJaar = 9;

// Display name ("ZelWin2021"), file code ("A21a") and lock code ("A21$") of a kind; empty for a kind
// this program does not fill.
AnsiString SoortNaam(int Soort);
AnsiString SoortCode(int Soort);
AnsiString SoortSlotCode(int Soort);
// Kinds 0-8 are previous-year editions (drawn navy), 9-17 this year's (drawn black).
inline bool IsVorigJaarSoort(int Soort) { return Soort >= 0 && Soort < 9; }
inline constexpr uint32_t SoortBit(int Soort) { return uint32_t{1} << Soort; }

// ---- window modes (set by the file window)

inline constexpr int ModusBeheer = 0;
inline constexpr int ModusConversie = 1;
inline constexpr int ModusSerieAfdruk = 3;

// ---- rows

struct Toverzicht {
    AnsiString Bestand;        // lower case, without folder and extension
    uint8_t Soort = 0;
    AnsiString Naam;
    AnsiString SorteerNaam;
    AnsiString FiscaalNummer;
    AnsiString Opmerking;
    AnsiString PartnerNummer;
    AnsiString Verzonden;      // "dd-mm-yyyy" or empty
    uint8_t IsPartner = 0;
    uint8_t Toestand = 0;      // 0 free, 1 in use, 2 read-only
    bool Uitgeschakeld = false;
    // The name as found on disk: every path uses it, as names on disk are told apart by case.
    AnsiString NaamOpSchijf;
    // A return whose name the program cannot open (a character outside Windows-1252, an accent written as a
    // mark of its own): listed, named as such and disabled, so that no file operation reaches it; its
    // NaamOpSchijf is empty, Bestand the nearest form of its name, SchijfnaamUtf8 the name as the file system
    // holds it (what the list shows).
    bool OnbruikbareNaam = false;
    std::string SchijfnaamUtf8;
    // A name that holds no file of its own (a symbolic link, a pipe, a device): listed with the reason, disabled,
    // and never followed nor opened by any operation.
    bool GeenGewoonBestand = false;
};

inline constexpr uint8_t ToestandVrij = 0;
inline constexpr uint8_t ToestandInGebruik = 1;
inline constexpr uint8_t ToestandAlleenLezen = 2;

inline constexpr const char* FoutBijLezen = "-- FOUT BIJ LEZEN --";

// "In gebruik", "Alleen-lezen", "Uitgeschakeld" or empty.
AnsiString ToestandTekst(const Toverzicht& Rij);

// The rows of the list; it owns them.
class TDataList {
public:
    int Count() const { return static_cast<int>(rijen_.size()); }
    // Raises "GetdataList: index onjuist (" + Index + ")" outside 0..Count-1.
    Toverzicht& GetdataList(int Index);
    const Toverzicht& GetdataList(int Index) const;
    Toverzicht& Add(Toverzicht Rij);
    void Delete(int Index);
    void Clear() { rijen_.clear(); }
    void Exchange(int A, int B);

private:
    std::vector<std::unique_ptr<Toverzicht>> rijen_;
};

// ---- comparing and sorting

// Compares two rows by a sort key 1-9: above 0 when a > b, 0 when equal, below 0 when a < b.
int VergelijkRijen(const Toverzicht& A, const Toverzicht& B, int Sleutel);
// The gap sort pass by pass: its ties depend on the passes, so no library sort gives the same order.
// Richting 0 ascending, 1 descending; rows equal by Sleutel are ordered by VorigeSleutel in the same direction.
void SorteerRijen(TDataList& Lijst, int Sleutel, int Richting, int VorigeSleutel);

// ---- the list of one storage area

class TAangifteOverzicht {
public:
    AnsiString Map;                         // the storage area, without trailing slash
    uint32_t Soorten = 0;                   // listed kinds (bit set)
    int StandaardSoort = SoortDitJaar;
    int Modus = ModusBeheer;
    std::array<int, AantalSoorten> Tellers{};
    TDataList Lijst;
    std::array<AnsiString, 3> Panelen;      // the status bar's texts
    int Sleutel = 1;
    int Richting = 0;
    int VorigeSleutel = 0;

    // Rebuilds the list from the folder; a failure is reported ("Fout bij maken bestandsoverzicht:") and the
    // rows read so far stay.
    void MaakBestandsoverzicht();
    // Reads one return file (folder, name as on disk without extension, kind) and adds its row or rows;
    // a file that cannot be read adds the error row and gives false.
    bool LeesBestandsGegevens(const AnsiString& Map, const AnsiString& Naam, int Soort, bool AlleenLezen);
    // Adds the row of a return whose name the program cannot open (Punt: where its extension begins).
    void VoegOnbruikbareNaamToe(const rt::files::FoundEntry& E, int Soort, std::size_t Punt);
    // Sorts by Sleutel and Richting; a failure is reported ("Fout in TfrmBeheer.Sorteer:").
    void Sorteer();

    // Path of a row's main file, by the name on disk.
    AnsiString PadVan(const Toverzicht& Rij) const;

    // The enabled rows of the selection Van..Tot (indexes, clipped to the list). Wijzigt: for delete, move
    // and rename, which outside the management mode also pass by returns in use, as a colleague has them open
    // (the management mode disables those rows itself; its user may enable one to clear a stale lock).
    std::vector<int> GeselecteerdeRijen(int Van, int Tot, bool Wijzigt = false) const;
    // The names on disk of those rows, each once (a partner row shares its return with the filer's).
    std::vector<AnsiString> GeselecteerdeNamen(int Van, int Tot, bool Wijzigt = false) const;
    // The names on disk of every listed return.
    std::vector<AnsiString> AlleNamen() const;
    // Read-only rows, those whose name the program cannot open and those that hold no file of their own become
    // disabled; every other row changes between disabled and enabled.
    void Uitschakelen(int Van, int Tot);
};

// ---- the printed list

// The seven column captions and their widths in characters (a header section's pixels divided by 5).
struct TLijstKolommen {
    std::array<AnsiString, 7> Koppen;
    std::array<int, 7> Breedtes{};
};

// Prints the list to the printer in Arial 8; a failure is reported ("Fout bij afdrukken aangiftelijst:").
void DrukBestandslijst(const TAangifteOverzicht& Overzicht, const TLijstKolommen& Kolommen);
// The running header and the job, on the engine's current output (the tests capture it).
void BestandslijstTaak(const TAangifteOverzicht& Overzicht, const TLijstKolommen& Kolommen);
