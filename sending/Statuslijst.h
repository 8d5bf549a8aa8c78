#pragma once
// The sending program's status lists ("Waiting.bpi", "Processing.bpi"): flat files of 753-byte status
// records, shared with that program and the maker's other programs on several workstations, updated under a
// 5-byte lock file beside the list (".inf"). Records are kept as bytes, so that a list written back keeps
// every byte of the records this program did not change, reserved areas included.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Folder.h"

using rt::AnsiString;
using rt::Int32;

inline constexpr Int32 StatusRecGrootte = 753;
inline constexpr Int32 StatusLockGrootte = 5;
// A list of more records than this is refused as damaged (some 75 MB).
inline constexpr Int32 MaxStatusRecords = 100000;

// A text field: a length byte, then up to Lengte characters (Windows-1252).
struct TStatusTekstveld {
    Int32 Offset;
    Int32 Lengte;
};

namespace StatusVeld {
inline constexpr TStatusTekstveld Naam{0, 40}, Achternaam{41, 40}, FiNummer{82, 9}, Bestandsnaam{92, 40},
    StatusDatum{262, 8}, StatusTijd{271, 4}, Foutmelding{285, 255}, BelastingNummer{545, 22}, AanmaakTijd{568, 4},
    AanmaakDatum{603, 8}, ExtraKenmerk{612, 22}, GebruikPin{640, 1}, BerichtID{659, 22}, VerzendMedium{687, 1},
    VerwerkDatum{697, 55};
// A byte and the 32-bit numbers (little-endian).
inline constexpr Int32 Status = 276, Runnummer = 277, Foutcode = 281, ProgramID = 541, Jaar = 575, Periode = 579,
                       NummerVorm = 583, Volgnummer = 587, KlantAkkoordVia = 595;
}  // namespace StatusVeld

// Each field ends where the next begins or a reserved area of the stated size does: a typing error shows here.
namespace statusveldcheck {
constexpr Int32 Na(TStatusTekstveld V) { return V.Offset + V.Lengte + 1; }
}  // namespace statusveldcheck
static_assert(statusveldcheck::Na(StatusVeld::Naam) == StatusVeld::Achternaam.Offset);
static_assert(statusveldcheck::Na(StatusVeld::Achternaam) == StatusVeld::FiNummer.Offset);
static_assert(statusveldcheck::Na(StatusVeld::FiNummer) == StatusVeld::Bestandsnaam.Offset);
static_assert(statusveldcheck::Na(StatusVeld::Bestandsnaam) + 129 == StatusVeld::StatusDatum.Offset);
static_assert(statusveldcheck::Na(StatusVeld::StatusDatum) == StatusVeld::StatusTijd.Offset);
static_assert(statusveldcheck::Na(StatusVeld::StatusTijd) == StatusVeld::Status);
static_assert(StatusVeld::Status + 1 == StatusVeld::Runnummer);
static_assert(StatusVeld::Runnummer + 4 == StatusVeld::Foutcode);
static_assert(StatusVeld::Foutcode + 4 == StatusVeld::Foutmelding.Offset);
static_assert(statusveldcheck::Na(StatusVeld::Foutmelding) == StatusVeld::ProgramID);
static_assert(StatusVeld::ProgramID + 4 == StatusVeld::BelastingNummer.Offset);
static_assert(statusveldcheck::Na(StatusVeld::BelastingNummer) == StatusVeld::AanmaakTijd.Offset);
static_assert(statusveldcheck::Na(StatusVeld::AanmaakTijd) + 2 == StatusVeld::Jaar);
static_assert(StatusVeld::Jaar + 4 == StatusVeld::Periode && StatusVeld::Periode + 4 == StatusVeld::NummerVorm);
static_assert(StatusVeld::NummerVorm + 4 == StatusVeld::Volgnummer);
static_assert(StatusVeld::Volgnummer + 4 + 4 == StatusVeld::KlantAkkoordVia);
static_assert(StatusVeld::KlantAkkoordVia + 4 + 4 == StatusVeld::AanmaakDatum.Offset);
static_assert(statusveldcheck::Na(StatusVeld::AanmaakDatum) == StatusVeld::ExtraKenmerk.Offset);
static_assert(statusveldcheck::Na(StatusVeld::ExtraKenmerk) + 5 == StatusVeld::GebruikPin.Offset);
static_assert(statusveldcheck::Na(StatusVeld::GebruikPin) + 17 == StatusVeld::BerichtID.Offset);
static_assert(statusveldcheck::Na(StatusVeld::BerichtID) + 5 == StatusVeld::VerzendMedium.Offset);
static_assert(statusveldcheck::Na(StatusVeld::VerzendMedium) + 8 == StatusVeld::VerwerkDatum.Offset);
static_assert(statusveldcheck::Na(StatusVeld::VerwerkDatum) == StatusRecGrootte);

// One status record, as bytes.
struct TStatusRec {
    std::array<uint8_t, StatusRecGrootte> Bytes{};

    // A length byte above the field's size (a damaged record) reads as the whole field.
    AnsiString Tekst(TStatusTekstveld Veld) const;
    // Cut to the field's size; the rest of the field becomes zero.
    void ZetTekst(TStatusTekstveld Veld, std::string_view Waarde);
    Int32 Getal(Int32 Offset) const;
    void ZetGetal(Int32 Offset, Int32 Waarde);
    uint8_t Status() const { return Bytes[StatusVeld::Status]; }
    void ZetStatus(uint8_t Waarde) { Bytes[StatusVeld::Status] = Waarde; }
    Int32 ProgramID() const { return Getal(StatusVeld::ProgramID); }
};
static_assert(sizeof(TStatusRec) == StatusRecGrootte);

// Whether two records stand for the same return.
bool ZelfdeAangifte(const TStatusRec& A, const TStatusRec& B);
// The base name of a record's send file and send report.
AnsiString VerzendbestandBasisnaam(const TStatusRec& Rec);

// A list read and written under its lock file. Calling order for an update: SetFileNaam, ReadLijst(1, ...);
// on true change the records and always call WriteLijst.
class TStatuslijst {
public:
    TStatuslijst() = default;
    TStatuslijst(const TStatuslijst&) = delete;
    TStatuslijst& operator=(const TStatuslijst&) = delete;
    // Does not give a held lock up.
    ~TStatuslijst() = default;

    uint8_t InGebruik = 0;
    Int32 Schrijfteller = 0;
    AnsiString FileNaam;
    bool HeeftRechten = false;
    bool BezigMetToegang = false;
    bool Lijstgelezen = false;

    // Raises rt::Exception for an empty name.
    void SetFileNaam(const AnsiString& Naam);
    bool GetHeeftRechten() const;
    AnsiString LockNaam() const;

    // Modus 1 takes the lock for an update, Modus 2 reads without it. NietVragen: no question when the
    // lock stays taken.
    bool ReadLijst(Int32 Modus, bool NietVragen);
    // Writes the list back and gives the lock up, on every road; false (the failure shown) when the list
    // could not be written.
    bool WriteLijst();
    // The same, but an empty list is deleted with its lock file while the lock is held (the processed list,
    // once every record is handled).
    bool WriteLijstOfVerwijder();
    bool BestandsToegang();
    void BestandVrijgeven();
    // Deletes the list file and its lock file; false (the reason in Melding) when the list stays.
    bool VerwijderBestanden(AnsiString& Melding);

    Int32 Aantal() const { return static_cast<Int32>(Records_.size()); }
    TStatusRec& GeefRecord(Int32 Index) { return Records_.at(static_cast<size_t>(Index)); }
    const TStatusRec& GeefRecord(Int32 Index) const { return Records_.at(static_cast<size_t>(Index)); }
    // Fills an empty VerzendMedium ("n" with a PIN code, else "e"); the index of the copy.
    Int32 VoegToe(const TStatusRec& Rec);
    void Verwijder(Int32 Index) { Records_.erase(Records_.begin() + Index); }
    // Removes the earlier records of the same return, with the send files of other runs. A record whose file
    // name is not one plain name is left in the list and logged.
    bool VerwijderOudere(const TStatusRec& Rec);
    void Leegmaken() { Records_.clear(); }
    // Whether this object holds the lock.
    bool HoudtLock() const { return InGebruik == 1 && !BezigMetToegang; }

private:
    struct TLockInhoud {
        uint8_t InGebruik = 0;
        Int32 Schrijfteller = 0;
    };
    // Raises when the lock file cannot be read.
    TLockInhoud LeesLockBytes();
    // The user's answer to a lock file that could not be read: Ignore counts it free, OK in use.
    static TLockInhoud LeesfoutAntwoord(const AnsiString& Tekst);
    void SchrijfLock();
    // The same, holding the folder as the readers of the lock file do.
    void SchrijfLockOnderSlot();
    bool ControleerRechten();
    void LeesRecords();
    void SchrijfRecords();
    // The list's folder, opened by SetFileNaam as a folder of the storage areas (never through a link a
    // colleague put in the data area) and held for the object's life, so that the lock, the list and its
    // removal are all the one folder's. Raises, naming the folder, when it could not be opened.
    rt::files::Folder& Map();

    std::vector<TStatusRec> Records_;
    rt::files::Folder Map_;
    AnsiString MapFout_;       // why the folder could not be opened
    AnsiString Lijst_, Lock_;  // the list's and the lock's names in the folder
};

// Puts a status record into the waiting list; false when the list could not be taken or written.
bool StatusRecInStatusLijstZetten(const TStatusRec& Rec);
// The database edition's ".sts" file beside the send file; raises on failure.
void SchrijfStatusbestand(const TStatusRec& Rec, const AnsiString& BerichtIDPartner);
