/*
 * Finds, locks, reads, changes and writes back single records of a file of fixed-size client
 * records that another program uses at the same time. An update by BSN goes through WerkRecordBij:
 * ZoekEnLockOpBSN opens the file, finds the record and reads it again under its lock, a callback
 * changes fields in UitstelBuffer, and the whole record is written and unlocked and the file
 * closed. The methods share the open file, the buffer and the record count, so a search that
 * matches replaces what the buffer held. A caller of the single steps opens first, holds the
 * record's lock while writing, and closes with the same Modus.
 */
#include "sending/Uitstelbestand.h"

#include <algorithm>
#include <limits>

#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/WinError.h"
#include "sending/RecordLocks.h"
#include "sending/UitstelClient.h"

namespace {

using rt::files::SharedFile;

// Takes the 0-based position, while locks and callers use the 1-based record number: record 3 has
// position 2 and begins at byte 86050.
int64_t uitstelPositie(Int32 RecordIndex) { return static_cast<int64_t>(RecordIndex) * UitstelRecordGrootte; }

// A shorter text comes back whole, so an empty date stays empty; "31122021 1430" gives "31122021".
AnsiString eerste8(const AnsiString& Datum) { return Datum.substr(0, 8); }

// The lock of a record given up on a road that failed; the road's own outcome is what the caller reports.
void geefRecordlockOp(const AnsiString& Bestand, Int32 RecordNr) {
    // An exception from here would replace the one a caller is already passing on.
    try {
        UnlockRecord(Bestand, RecordNr);
    } catch (const std::exception&) {
    }
}

void schrijfAanslagRegel(uint8_t* P, const TAanslagRegel& Regel) {
    using R = TAanslagRegelIndeling;
    indeling::SchrijfTekst(P, R::Omschrijving, 0, Regel.Omschrijving);
    indeling::SchrijfTekst(P, R::Code, 0, Regel.Code);
    indeling::SchrijfTekst(P, R::Letter, 0, Regel.Letter);
    indeling::SchrijfGetal(P, R::Bedrag1, 0, Regel.Bedrag1);
    indeling::SchrijfGetal(P, R::Bedrag2, 0, Regel.Bedrag2);
    indeling::SchrijfTekst(P, R::Datum, 0, Regel.Datum);
}

}  // namespace

// The early return also keeps back() from being called on an empty text. Either kind of slash at
// the end is accepted, so no second one is added.
AnsiString UitstelBestandsnaamIn(const AnsiString& Map) {
    if (Map.empty()) return {};
    const char Laatste = Map.back();
    return (Laatste == '/' || Laatste == '\\' ? Map : Map + "/") + "UitSchat.20";
}

AnsiString TUitstelbestand::UitstelBestandsnaam() const { return UitstelBestandsnaamIn(Dir_Uitstel); }

// Derives the count from the file's size again, since the other program may have added records. A
// file of 100000 bytes holds 2 records; the 13950 bytes left over are not counted, and the next
// append starts at byte 86050, over them.
void TUitstelbestand::VernieuwAantal() {
    const int64_t Grootte = Bestand_.size();
    // A partial last record is no record: the next append covers it. A register on the share may be of any
    // size (a sparse one of terabytes): one record past the cap is counted, so that a search stays within
    // the cap and every write is refused as too large.
    Aantal_ = Grootte < 0 ? 0
                          : static_cast<Int32>(std::min<int64_t>(Grootte / UitstelRecordGrootte,
                                                                 int64_t{MaxUitstelRecords} + 1));
}

Int32 TUitstelbestand::OpenUitstelbestand(Int32 Modus) {
    if (Modus < 0 || Modus > 2) return -1;
    const AnsiString Naam = UitstelBestandsnaam();
    // 1
    if (Modus == 2)
        if (const uint16_t R = LockBestand(Naam); R != 0) return R;
    const auto geefBestandslockOp = [&] {
        // Only our own whole-file lock: in Modus 0 and 1 a leading -1 is the sibling program's.
        if (Modus == 2) UnlockBestand(Naam);
    };
    // 2
    int Probe = 0;
    {
        // A separate read-only open tells a missing file from one that cannot be opened. It shows
        // no message and leaves Bestand_ untouched.
        SharedFile Test;
        if (!Test.open(Naam, SharedFile::Access::Read)) Probe = rt::lastError();
    }
    // 3: only a register that is really missing is made; any other failure must not empty an existing one.
    if (Probe == rt::winerr::kFileNotFound) {
        SharedFile Nieuw;
        if (!Nieuw.openOrCreate(Naam)) {
            // The error code is taken before the lock is given up, because unlocking can set
            // another one.
            const Int32 Code = rt::lastError();
            geefBestandslockOp();
            return Code;
        }
        Nieuw.close();
        if (!Bestand_.open(Naam, SharedFile::Access::ReadWrite)) {
            const Int32 Code = rt::lastError();
            geefBestandslockOp();
            return -Code;
        }
        VernieuwAantal();
        return 0;
    }
    // 4
    if (Probe != 0 || !Bestand_.open(Naam, SharedFile::Access::ReadWrite)) {
        // After a failed probe the second open was not tried, so the probe's code is the one to
        // report. A read-only file passes the probe and fails here, on the request for write
        // access.
        const Int32 Code = Probe != 0 ? Probe : rt::lastError();
        if (Code == rt::winerr::kAccessDenied)
            ToonMelding("Uitstel-/schattingsbestand -->> Fout 5: Toegang geweigerd\r\nIs bestand soms Alleen-lezen "
                        "(Read-only)?\r\nControleer de eigenschappen van " + Naam,
                        mtError, mbOK);
        else
            ToonMelding("Uitstel-/schattingsbestand -->> Fout " + std::to_string(Code) + "\r\n" + "Controleer " + Naam,
                        mtError, mbOK);
        geefBestandslockOp();
        return -Code;
    }
    VernieuwAantal();
    // 5
    return 0;
}

// Modus must be the one given to OpenUitstelbestand; otherwise the whole-file lock stays behind,
// or one that was not taken is given up. The file is closed before that lock goes, and a failure
// to unlock takes the place of an error of the close.
Int32 TUitstelbestand::SluitUitstelbestand(Int32 Modus) {
    Int32 Resultaat = Bestand_.close() ? 0 : -rt::lastError();
    Aantal_ = 0;
    if (Modus == 2)
        if (const uint16_t R = UnlockBestand(UitstelBestandsnaam()); R != 0) Resultaat = R;
    return Resultaat;
}

// Locks without reading, so UitstelBuffer does not hold this record afterwards. The number after
// the last record is refused here; VoegUitstelRecordToe locks that one itself.
bool TUitstelbestand::LockUitstelRecord(Int32 RecordNr) {
    VernieuwAantal();
    return RecordNr >= 1 && RecordNr <= Aantal_ && LockRecord(UitstelBestandsnaam(), RecordNr) == 0;
}

bool TUitstelbestand::LockEnLeesUitfileRecord(Int32 RecordNr) {
    try {
        VernieuwAantal();
        // A number out of range or a refused lock gives false without a message.
        if (RecordNr < 1 || RecordNr > Aantal_ || LockRecord(UitstelBestandsnaam(), RecordNr) != 0) return false;
        if (!Bestand_.readAt(uitstelPositie(RecordNr - 1), UitstelBuffer.Bytes.data(), UitstelRecordGrootte)) {
            const int Code = rt::lastError();
            geefRecordlockOp(UitstelBestandsnaam(), RecordNr);
            // Caught below in this same method, so a failed read ends as a message and false, with
            // the lock already given up.
            throw rt::EInOutError(rt::winErrorText(Code), Code);
        }
        // The field follows the record's real place, whatever the file held: record 5 gets 4.
        UitstelBuffer.ZetGetal(TUitstelIndeling::RecordPositie, RecordNr - 1);
        return true;
    } catch (const EBestandInGebruik&) {
        throw;  // the operation that claims says so, once
    } catch (const std::exception& E) {
        ToonFout("LockEnLeesUitfileRecord (" + std::to_string(RecordNr) + "): " + E.what());
        return false;
    }
}

// Positie is 0-based and may equal the count, which appends: with 12 records, 0 to 11 overwrite
// and 12 adds one. The lock is not checked here; the caller must hold that of record Positie + 1.
bool TUitstelbestand::SchrijfUitstelRecord(Int32 Positie, const TUitstelRecord& Record) {
    // 1
    VernieuwAantal();
    const Int32 N = Aantal_;
    // 2
    if (N > MaxUitstelRecords) {
        ToonMelding("Het Uitstelbestand is te groot. Gegevens kunnen verloren zijn gegaan\r\nindien het probleem zich "
                    "blijft voordoen, neem contact op met onze helpdesk",
                    mtWarning, mbOK);
        return false;
    }
    // 3
    if (Positie < 0 || Positie > N || Positie > MaxUitstelRecords) {
        ToonMelding("Fout : recordnummer is te groot!", mtError, mbOK);
        return false;
    }
    // 4: a positioned write has no separate seek that could fail
    if (!Bestand_.writeAt(uitstelPositie(Positie), Record.Bytes.data(), UitstelRecordGrootte)) {
        ToonMelding("IO-fout bij schrijven record in uitstelbestand", mtError, mbOK);
        return false;
    }
    VernieuwAantal();
    return true;
}

// Writes whatever UitstelBuffer holds now, so no search or other read may come between locking the
// record and this call. False can also mean that the record was written but its lock not released.
bool TUitstelbestand::SchrijfEnUnlockUitstelRecord(Int32 RecordNr) {
    if (!SchrijfUitstelRecord(RecordNr - 1, UitstelBuffer)) return false;
    return UnlockRecord(UitstelBestandsnaam(), RecordNr) == 0;
}

Int32 TUitstelbestand::VoegUitstelRecordToe() {
    VernieuwAantal();
    const Int32 N = Aantal_;
    if (LockRecord(UitstelBestandsnaam(), N + 1) != 0) return 0;
    // Zero length bytes make every text field empty, and the buffer's former contents are lost.
    MaakUitstelRecordLeeg(UitstelBuffer);
    UitstelBuffer.ZetGetal(TUitstelIndeling::RecordPositie, N);
    if (!SchrijfUitstelRecord(N, UitstelBuffer)) {
        // Nothing was added: the number is not kept locked.
        geefRecordlockOp(UitstelBestandsnaam(), N + 1);
        return 0;
    }
    VernieuwAantal();
    return N + 1;
}

// Both sides go through BsnNegenCijfers, so they are compared in the same form. The matching
// record is read without a lock; before changing it, read it again with LockEnLeesUitfileRecord.
Int32 TUitstelbestand::ZoekRecordOpBSN(const AnsiString& Bsn) {
    // A text without digits is no key: it would match every record with an empty BSN field.
    const AnsiString Sleutel = BsnNegenCijfers(Bsn);
    if (Sleutel.empty()) return 0;
    VernieuwAantal();
    // Only the BSN field's own bytes of each record.
    constexpr TUitstelTekstveld BsnVeld = TUitstelIndeling::BSN;
    // Ten bytes: the length byte and nine characters.
    uint8_t Veld[BsnVeld.Lengte()];
    for (Int32 K = 0; K < Aantal_; ++K) {
        if (!Bestand_.readAt(uitstelPositie(K) + static_cast<int64_t>(BsnVeld.Plaats), Veld, sizeof Veld))
            return -rt::lastError();
        if (BsnNegenCijfers(rt::bytes::getShortString(Veld, BsnVeld.Capaciteit)) != Sleutel) continue;
        if (!Bestand_.readAt(uitstelPositie(K), UitstelBuffer.Bytes.data(), UitstelRecordGrootte))
            return -rt::lastError();
        return K + 1;
    }
    return 0;
}

// On true the register stays open and the record locked, and the caller must undo both; on false
// the register is closed. Status has a meaning only on false, as success leaves it at its starting
// value.
bool TUitstelbestand::ZoekEnLockOpBSN(const AnsiString& Bsn, Int32& RecordNr, Int32& Status) {
    // 1
    Status = UitstelStatus::BestandOntbreekt;
    RecordNr = 0;
    if (BsnNegenCijfers(Bsn).empty()) {
        Status = UitstelStatus::GeenBsn;
        return false;
    }
    // 2
    {
        // OpenUitstelbestand would create a missing register, so this probe comes first. Any
        // failure to open it here gives BestandOntbreekt, without a message.
        SharedFile Test;
        if (!Test.open(UitstelBestandsnaam(), SharedFile::Access::Read)) return false;
    }
    // 3
    if (OpenUitstelbestand(1) != 0) {
        Status = UitstelStatus::GeenToegang;
        return false;
    }
    // 4
    if (Aantal_ == 0) {
        SluitUitstelbestand(1);
        Status = UitstelStatus::BsnNietGevonden;
        return false;
    }
    // 5, 6
    const Int32 Nr = ZoekRecordOpBSN(Bsn);
    if (Nr <= 0) {
        SluitUitstelbestand(1);
        Status = Nr < 0 ? UitstelStatus::GeenToegang : UitstelStatus::BsnNietGevonden;
        return false;
    }
    // 7
    RecordNr = Nr;
    bool Gelukt = false;
    try {
        Gelukt = LockEnLeesUitfileRecord(Nr);
    } catch (const EBestandInGebruik&) {
        SluitUitstelbestand(1);
        throw;
    }
    if (!Gelukt) {
        SluitUitstelbestand(1);
        Status = UitstelStatus::GeenToegang;
        return false;
    }
    return true;
}

// The whole record is written back from the copy read under the lock, so bytes that Wijzig leaves
// alone keep the other program's latest values. If Wijzig throws, nothing is written.
template <class Wijziging>
Int32 TUitstelbestand::WerkRecordBij(const AnsiString& Bsn, Wijziging&& Wijzig) {
    Int32 RecordNr = 0, Status = 0;
    if (!ZoekEnLockOpBSN(Bsn, RecordNr, Status)) return Status;
    // From here the record is ours: it is released and the register closed on every road out.
    bool Geschreven = false;
    try {
        Wijzig(UitstelBuffer);
        Geschreven = SchrijfUitstelRecord(RecordNr - 1, UitstelBuffer);
    } catch (...) {
        geefRecordlockOp(UitstelBestandsnaam(), RecordNr);
        SluitUitstelbestand(1);
        throw;
    }
    bool Vrij = false;
    try {
        Vrij = UnlockRecord(UitstelBestandsnaam(), RecordNr) == 0;
    } catch (const std::exception&) {
    }
    const Int32 Dicht = SluitUitstelbestand(1);
    // A lock that could not be released counts as SchrijfFout, even if the record itself was
    // written.
    if (!Geschreven || !Vrij) return UitstelStatus::SchrijfFout;
    // Dicht is zero or negative here, so a failed close raises the status: -6 gives 16. A status
    // of 10 or more means written and released.
    return Dicht == 0 ? UitstelStatus::Klaar : UitstelStatus::Klaar - Dicht;
}

Int32 TUitstelbestand::MeldAangifteVerzonden(const AnsiString& Bsn, const AnsiString& Datum) {
    return WerkRecordBij(Bsn, [&](TUitstelRecord& R) {
        // A date with a time after it ("ddmmyyyy hhnn"): both fields take the same eight characters.
        R.ZetTekst(TUitstelIndeling::DatumAfmeldenUitstel, eerste8(Datum));
        R.ZetGetal(TUitstelIndeling::DagnummerAfmelden, DatumNaarDagnummer(eerste8(Datum)));
    });
}

// An ERangeError from VoegAanslagToe reaches the caller after the record is unlocked and the
// register closed, with the file unchanged.
Int32 TUitstelbestand::MeldAanslagInUitstelbestand(const AnsiString& Bsn, const AnsiString& Datum,
                                                   const TAanslagGegevens& Gegevens, const TAanslagRegel& Regel) {
    return WerkRecordBij(Bsn, [&](TUitstelRecord& R) { VoegAanslagToe(R, Datum, Gegevens, Regel); });
}

Int32 TUitstelbestand::MeldVerzendingInUitstelbestand(const AnsiString& Bsn, const AnsiString& Datum, Int32 Soort,
                                                      Int32 Waarde) {
    return WerkRecordBij(Bsn, [&](TUitstelRecord& R) {
        // Waarde counts only for Soort 2. Any other Soort than 2 or 3 changes no field here, yet
        // the record is still written back.
        if (Soort == 2) {
            R.ZetTekst(TUitstelIndeling::DatumVA, eerste8(Datum));
            R.ZetGetal(TUitstelIndeling::VAUitkomst, Waarde);
        } else if (Soort == 3) {
            R.ZetTekst(TUitstelIndeling::DatumSchatting, eerste8(Datum));
        }
    });
}

// Works on the record in memory only. The search for a free entry in tables A and B is apart from
// the one in lines C, so the two may land on different numbers. When all nine entries are taken,
// that part is skipped without a sign to the caller.
void TUitstelbestand::VoegAanslagToe(TUitstelRecord& Record, const AnsiString& Datum, const TAanslagGegevens& Gegevens,
                                     const TAanslagRegel& Regel) {
    using U = TUitstelIndeling;
    using EA = TAanslagEntryAIndeling;
    using EB = TAanslagEntryBIndeling;
    using R = TAanslagRegelIndeling;
    // 1
    Record.ZetTekst(U::DatumAfmeldenUitstel, eerste8(Datum));
    Record.ZetGetal(U::DagnummerAfmelden, DatumNaarDagnummer(eerste8(Datum)));
    // 2
    for (int I = 0; I < static_cast<int>(U::AanslagTabelA.Aantal); ++I) {
        // Table A decides for both tables: amounts 1 to 7 go into its entry and 8 and 9 into the
        // entry of table B with the same number. For I = 2 these begin at bytes 4072 and 4635 of
        // the record.
        uint8_t* A = U::AanslagTabelA.Entry(Record.Bytes.data(), I);
        const bool Vrij = A[EA::Tekst.Plaats] == 0 && indeling::LeesGetal(A, EA::Bedragen, 0) == 0 &&
                          indeling::LeesGetal(A, EA::Bedragen, 1) == 0 && indeling::LeesGetal(A, EA::Bedragen, 2) == 0;
        if (!Vrij) continue;
        // All nine amounts are checked before the first is stored, so an entry is never half
        // filled. The date fields of step 1 have been changed by then.
        for (Int64 Bedrag : Gegevens.Bedragen)
            if (Bedrag < std::numeric_limits<Int32>::min() || Bedrag > std::numeric_limits<Int32>::max())
                throw rt::ERangeError();
        for (int K = 0; K < 7; ++K) indeling::SchrijfGetal(A, EA::Bedragen, K, static_cast<Int32>(Gegevens.Bedragen[K]));
        uint8_t* B = U::AanslagTabelB.Entry(Record.Bytes.data(), I);
        indeling::SchrijfGetal(B, EB::Bedragen, 0, static_cast<Int32>(Gegevens.Bedragen[7]));
        indeling::SchrijfGetal(B, EB::Bedragen, 1, static_cast<Int32>(Gegevens.Bedragen[8]));
        break;
    }
    // 3
    for (int I = 0; I < static_cast<int>(U::AanslagRegelsC.Aantal); ++I) {
        uint8_t* C = U::AanslagRegelsC.Entry(Record.Bytes.data(), I);
        // Code, letter and date do not count: an entry with only those filled is taken as free and
        // overwritten.
        if (C[R::Omschrijving.Plaats] != 0 || indeling::LeesGetal(C, R::Bedrag1) != 0 ||
            indeling::LeesGetal(C, R::Bedrag2) != 0)
            continue;
        schrijfAanslagRegel(C, Regel);
        break;
    }
}
