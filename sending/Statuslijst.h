#pragma once
// The sending program's status lists ("Waiting.bpi", "Processing.bpi"): flat files of 753-byte status
// records, shared with that program and the maker's other programs on several workstations, updated under a
// 5-byte lock file beside the list (".inf"). Records are kept as bytes, so that a list written back keeps
// every byte of the records this program did not change, reserved areas included.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Folder.h"
#include "returndata/RecordIndeling.h"

using rt::AnsiString;
using rt::Int32;

inline constexpr Int32 StatusRecGrootte = 753;
inline constexpr Int32 StatusLockGrootte = 5;
// A list of more records than this is refused as damaged (some 75 MB).
inline constexpr Int32 MaxStatusRecords = 100000;

// The layout of a status record: the fields this program reads or writes, and the reserved areas between
// them. Texts are a length byte, then up to their capacity's characters (Windows-1252); numbers are 32-bit
// little-endian.
struct TStatusIndeling : indeling::TVeldsoorten<TStatusIndeling> {
    static constexpr std::size_t Grootte = StatusRecGrootte;

    static constexpr T Naam{"Naam", 0, 40};
    static constexpr T Achternaam{"Achternaam", 41, 40};
    static constexpr T FiNummer{"FiNummer", 82, 9};
    static constexpr T Bestandsnaam{"Bestandsnaam", 92, 40};
    static constexpr V Bewaard133{"Bewaard133", 133, 129};
    static constexpr T StatusDatum{"StatusDatum", 262, 8};
    static constexpr T StatusTijd{"StatusTijd", 271, 4};
    static constexpr B Status{"Status", 276};
    static constexpr G Runnummer{"Runnummer", 277};
    static constexpr G Foutcode{"Foutcode", 281};
    static constexpr T Foutmelding{"Foutmelding", 285, 255};
    static constexpr G ProgramID{"ProgramID", 541};
    static constexpr T BelastingNummer{"BelastingNummer", 545, 22};
    static constexpr T AanmaakTijd{"AanmaakTijd", 568, 4};
    static constexpr V Bewaard573{"Bewaard573", 573, 2};
    static constexpr G Jaar{"Jaar", 575};
    static constexpr G Periode{"Periode", 579};
    static constexpr G NummerVorm{"NummerVorm", 583};
    static constexpr G Volgnummer{"Volgnummer", 587};
    static constexpr V Bewaard591{"Bewaard591", 591, 4};
    static constexpr G KlantAkkoordVia{"KlantAkkoordVia", 595};
    static constexpr V Bewaard599{"Bewaard599", 599, 4};
    static constexpr T AanmaakDatum{"AanmaakDatum", 603, 8};
    static constexpr T ExtraKenmerk{"ExtraKenmerk", 612, 22};
    static constexpr V Bewaard635{"Bewaard635", 635, 5};
    static constexpr T GebruikPin{"GebruikPin", 640, 1};
    static constexpr V Bewaard642{"Bewaard642", 642, 17};
    static constexpr T BerichtID{"BerichtID", 659, 22};
    static constexpr V Bewaard682{"Bewaard682", 682, 5};
    static constexpr T VerzendMedium{"VerzendMedium", 687, 1};
    static constexpr V Bewaard689{"Bewaard689", 689, 8};
    static constexpr T VerwerkDatum{"VerwerkDatum", 697, 55};

    static constexpr auto Velden = indeling::Lijst(
        Naam, Achternaam, FiNummer, Bestandsnaam, Bewaard133, StatusDatum, StatusTijd, Status, Runnummer, Foutcode,
        Foutmelding, ProgramID, BelastingNummer, AanmaakTijd, Bewaard573, Jaar, Periode, NummerVorm, Volgnummer,
        Bewaard591, KlantAkkoordVia, Bewaard599, AanmaakDatum, ExtraKenmerk, Bewaard635, GebruikPin, Bewaard642,
        BerichtID, Bewaard682, VerzendMedium, Bewaard689, VerwerkDatum);
};
static_assert(indeling::Betegelt(TStatusIndeling::Velden, TStatusIndeling::Grootte));

using TStatusTekstveld = TStatusIndeling::T;

// One status record, as bytes, read and written through its layout. A length byte above a text field's
// size (a damaged record) reads as the whole field; a text is cut to the field's size and the rest of the
// field becomes zero.
struct TStatusRec : indeling::TByteRecord<TStatusIndeling> {
    uint8_t Status() const { return Byte(TStatusIndeling::Status); }
    void ZetStatus(uint8_t Waarde) { ZetByte(TStatusIndeling::Status, Waarde); }
    Int32 ProgramID() const { return Getal(TStatusIndeling::ProgramID); }
};
static_assert(sizeof(TStatusRec) == StatusRecGrootte);

// The lock file beside a list: whether a program is updating the list, and how often it was written.
struct TStatusLockIndeling : indeling::TVeldsoorten<TStatusLockIndeling> {
    static constexpr std::size_t Grootte = StatusLockGrootte;
    static constexpr B InGebruik{"InGebruik", 0};
    static constexpr G Schrijfteller{"Schrijfteller", 1};
    static constexpr auto Velden = indeling::Lijst(InGebruik, Schrijfteller);
};
static_assert(indeling::Betegelt(TStatusLockIndeling::Velden, TStatusLockIndeling::Grootte));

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
    // One try at the lock, the folder's lock waited for within its limit.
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
    // name is not one plain name is left in the list and logged. A send or report folder that is a link is
    // passed over, its refusal (naming it) added to Koppelingen once, for the caller to show.
    bool VerwijderOudere(const TStatusRec& Rec, std::vector<AnsiString>& Koppelingen);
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
    // BestandsToegang with the folder's lock waited for until Einde at most.
    bool BestandsToegangVoor(std::chrono::steady_clock::time_point Einde);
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
// Whether the waiting list or the processed list holds a record of the message (placed and not yet taken by
// the sending program, or taken), read without their locks; false when neither can be read.
bool BerichtInStatuslijsten(const AnsiString& BerichtID);
// The database edition's ".sts" file beside the send file; raises on failure.
void SchrijfStatusbestand(const TStatusRec& Rec, const AnsiString& BerichtIDPartner);
