#pragma once
// Record locks on a file that several programs share: the sibling program's deferment register. The lock
// state lives beside the guarded file in two companions: the guard (name + "!"), held while the lock
// list changes, and the lock list (name + "#"), little-endian 32-bit entries: a 1-based record number
// that is locked, 0 a free slot, -1 the whole file. The locks only keep out programs that follow them.
//
// Linux: the guard that another program holds exclusively is an advisory flock; our guard open takes a
// shared one without waiting. The list itself is held with an exclusive flock for each scan, so that two
// workstations of this program never take one record between their read and their write; it is tried within a
// time limit, never waited for without end.
#include <chrono>
#include <cstdint>
#include <functional>

#include "foundation/Getallen.h"
#include "platform/rt/Exceptions.h"

// A lock list of more entries than this is damaged and refused: one per record of the largest register this
// program handles and the one being appended, with room to spare. A claim that would make it longer is refused
// as well; an unlock reads a list of any length, so that a claim once taken can always be given up.
inline constexpr Int32 MaxLockRegels = 16384;
// How long an operation tries to take the guard and the lock list's lock, the two together, before the file
// counts as in use elsewhere.
inline constexpr std::chrono::milliseconds MaxLocklijstWacht{10000};

// The guard held exclusively by another program, or the lock list's lock held, past that time: the file is in
// use elsewhere. The text is the message for the user, with the guarded file's name.
class EBestandInGebruik : public rt::EInOutError {
public:
    explicit EBestandInGebruik(const AnsiString& Bestand);
};

// The result codes: 0 done, 5 refused (taken already, or the guard could not be opened), else the Windows error
// of opening the guard or the list. An entry that cannot be read or written, a list too long to read or one that
// a claim would make too long raise rt::EInOutError; a guard or list held elsewhere raises EBestandInGebruik.
uint16_t LockRecord(const AnsiString& Bestand, Int32 RecordNr);
uint16_t UnlockRecord(const AnsiString& Bestand, Int32 RecordNr);
uint16_t LockBestand(const AnsiString& Bestand);
uint16_t UnlockBestand(const AnsiString& Bestand);

// The companions' names.
AnsiString Toegangsbestandsnaam(const AnsiString& Bestand);
AnsiString Locklijstnaam(const AnsiString& Bestand);

// Test hook: replaces the back-off wait of a busy guard (nullptr: sleep again). A wait it does not sleep still
// counts against the time limit.
void ZetLockWachtVoorTest(std::function<void(Int32 Milliseconden)> Wacht);
// Test hook: the time limit of the guard and the list's lock (MaxLocklijstWacht restores it).
void ZetLocklijstTermijnVoorTest(std::chrono::milliseconds Termijn);
