#pragma once
// The sibling program's deferment register "UitSchat.20": one file of 43,025-byte records, one per client
// person, shared with that program under the record locks of RecordLocks.h. This program reads and writes
// the fields below; every other byte of a record belongs to the sibling program and goes back exactly as
// it was read.
#include <array>
#include <cstdint>

#include "foundation/Getallen.h"
#include "platform/rt/SharedFile.h"
#include "sending/RecordLocks.h"

inline constexpr Int32 UitstelRecordGrootte = 43025;
// Beyond this many records the register is refused as damaged.
inline constexpr Int32 MaxUitstelRecords = 10000;
// Every record of the largest register, and the one appended after it, can be locked at once.
static_assert(MaxUitstelRecords + 1 <= MaxLockRegels);

// A text field: a length byte, then Lengte characters (Windows-1252).
struct TUitstelTekstveld {
    Int32 Offset;
    Int32 Lengte;
};

namespace UitstelVeld {
inline constexpr TUitstelTekstveld Titel{0, 20}, Voorletters{21, 86}, Tussenvoegsels{108, 20}, Achternaam{129, 86},
    Achtervoegsels{216, 20}, Straat{786, 255}, Huisnummer{1042, 10}, HuisnummerToevoeging{1053, 50},
    Postcode{1360, 15}, Woonplaats{1376, 86}, Land{1463, 86}, TelefoonThuis{1586, 20}, TelefoonWerk{1607, 20},
    TelefoonMobiel{1628, 20}, Faxnummer{1649, 20}, Email{1670, 255}, Geboortedatum{1926, 8}, BSN{1935, 9},
    Geslacht{1945, 1}, BSNAnderePersoon{1947, 9}, TypeKlant{1959, 1}, GeboortedatumOnbekend{1979, 1},
    Aangiftebestand{1981, 255}, OvergenomenDatum{2264, 44}, DatumSchatting{2309, 8}, DatumAfmeldenUitstel{2327, 8},
    Belastingkantoor{3542, 60}, TeamDossiernummer{3603, 15}, DatumVA{27542, 8};
// Numbers and bytes.
inline constexpr Int32 RecordPositie = 3619, DagnummerAfmelden = 3631, Persoon = 3635, MetPartner = 5910,
                       VAUitkomst = 20946;
// The assessment tables: nine entries each.
inline constexpr Int32 AanslagTabelA = 3938, AanslagTabelB = 4541, AanslagRegelsC = 4964, AanslagRegelsD = 5387;
inline constexpr Int32 AanslagEntryA = 67, AanslagEntryB = 47, AanslagRegelGrootte = 47, AanslagEntries = 9;
}  // namespace UitstelVeld

// Fields that lie against each other end where the next begins: a typing error in the table shows here.
static_assert(UitstelVeld::Voorletters.Offset == UitstelVeld::Titel.Offset + UitstelVeld::Titel.Lengte + 1);
static_assert(UitstelVeld::Achtervoegsels.Offset + UitstelVeld::Achtervoegsels.Lengte + 1 + 549 ==
              UitstelVeld::Straat.Offset);
static_assert(UitstelVeld::Land.Offset + UitstelVeld::Land.Lengte + 1 + 36 == UitstelVeld::TelefoonThuis.Offset);
static_assert(UitstelVeld::Aangiftebestand.Offset + UitstelVeld::Aangiftebestand.Lengte + 1 + 27 ==
              UitstelVeld::OvergenomenDatum.Offset);
static_assert(UitstelVeld::OvergenomenDatum.Offset + UitstelVeld::OvergenomenDatum.Lengte + 1 ==
              UitstelVeld::DatumSchatting.Offset);
static_assert(UitstelVeld::TeamDossiernummer.Offset + UitstelVeld::TeamDossiernummer.Lengte + 1 ==
              UitstelVeld::RecordPositie);
static_assert(UitstelVeld::AanslagTabelA + 9 * UitstelVeld::AanslagEntryA == UitstelVeld::AanslagTabelB);
static_assert(UitstelVeld::AanslagRegelsD + 9 * UitstelVeld::AanslagRegelGrootte + 100 == UitstelVeld::MetPartner);
static_assert(UitstelVeld::DatumVA.Offset + UitstelVeld::DatumVA.Lengte + 1 + 15474 == UitstelRecordGrootte);

// One record, as bytes.
struct TUitstelRecord {
    std::array<uint8_t, UitstelRecordGrootte> Bytes{};

    // A length byte above the field's size (a damaged record) reads as the whole field.
    AnsiString Tekst(TUitstelTekstveld Veld) const;
    // Cut to the field's size; the bytes after the text become zero.
    void ZetTekst(TUitstelTekstveld Veld, std::string_view Waarde);
    Int32 Getal(Int32 Offset) const;
    void ZetGetal(Int32 Offset, Int32 Waarde);
    uint8_t Byte(Int32 Offset) const { return Bytes[static_cast<size_t>(Offset)]; }
    void ZetByte(Int32 Offset, uint8_t Waarde) { Bytes[static_cast<size_t>(Offset)] = Waarde; }
};
static_assert(sizeof(TUitstelRecord) == UitstelRecordGrootte);

// The computed assessment handed to VoegAanslagToe.
struct TAanslagGegevens {
    AnsiString Omschrijving;  // at most 22
    AnsiString Code;          // at most 4
    AnsiString Letter;        // 1
    std::array<Int64, 9> Bedragen{};
    AnsiString Datum;  // ddmmyyyy
};

// An entry of assessment lines C and D (47 bytes): description, code, letter, two amounts, date.
struct TAanslagRegel {
    AnsiString Omschrijving;
    AnsiString Code;
    AnsiString Letter;
    Int32 Bedrag1 = 0;
    Int32 Bedrag2 = 0;
    AnsiString Datum;
};

// Status of the update operations.
namespace UitstelStatus {
inline constexpr Int32 BestandOntbreekt = 0, BsnNietGevonden = 1, GeenBsn = 2, GeenToegang = 3, SchrijfFout = 4,
                       Klaar = 10;
}

// The register's full name in a folder: the folder with a separator, then "UitSchat.20". Empty for no folder.
AnsiString UitstelBestandsnaamIn(const AnsiString& Map);

// The register module: the open file, one record buffer and the record count.
class TUitstelbestand {
public:
    // The register in Dir_Uitstel.
    AnsiString UitstelBestandsnaam() const;

    static void MaakUitstelRecordLeeg(TUitstelRecord& Record) { Record.Bytes.fill(0); }

    // Modus 0 and 1 open shared; Modus 2 also takes the whole-file lock. 0: open; negative: minus the
    // error of the open; positive: the error of creating the file or the whole-file lock's result.
    Int32 OpenUitstelbestand(Int32 Modus);
    // 0, or minus the error of the close; Modus 2 gives the whole-file lock up.
    Int32 SluitUitstelbestand(Int32 Modus);
    bool IsOpen() const { return Bestand_.isOpen(); }

    bool LockUitstelRecord(Int32 RecordNr);
    // Locks the record, then reads it into the buffer (so that what the sibling changed before the lock is
    // read).
    bool LockEnLeesUitfileRecord(Int32 RecordNr);
    bool SchrijfUitstelRecord(Int32 Positie, const TUitstelRecord& Record);
    // A failed write keeps the lock.
    bool SchrijfEnUnlockUitstelRecord(Int32 RecordNr);
    // The new record's number, locked for the caller; 0 when refused or not written.
    Int32 VoegUitstelRecordToe();
    // The 1-based number of the first record with this BSN, read into the buffer; 0 when there is none or the
    // BSN has no digits; minus the error of a read. Reads only each record's BSN field until one matches.
    Int32 ZoekRecordOpBSN(const AnsiString& Bsn);
    bool ZoekEnLockOpBSN(const AnsiString& Bsn, Int32& RecordNr, Int32& Status);

    Int32 MeldAangifteVerzonden(const AnsiString& Bsn, const AnsiString& Datum);
    Int32 MeldAanslagInUitstelbestand(const AnsiString& Bsn, const AnsiString& Datum, const TAanslagGegevens& Gegevens,
                                      const TAanslagRegel& Regel);
    Int32 MeldVerzendingInUitstelbestand(const AnsiString& Bsn, const AnsiString& Datum, Int32 Soort, Int32 Waarde);
    // Raises rt::ERangeError, before it changes any table, for an amount outside 32 bits.
    static void VoegAanslagToe(TUitstelRecord& Record, const AnsiString& Datum, const TAanslagGegevens& Gegevens,
                               const TAanslagRegel& Regel);

    Int32 AantalRecords() const { return Aantal_; }
    TUitstelRecord UitstelBuffer;

private:
    void VernieuwAantal();
    template <class Wijziging>
    Int32 WerkRecordBij(const AnsiString& Bsn, Wijziging&& Wijzig);

    rt::files::SharedFile Bestand_;
    Int32 Aantal_ = 0;
};
