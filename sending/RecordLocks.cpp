#include "sending/RecordLocks.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/SharedFile.h"
#include "platform/rt/WinError.h"

namespace {

using rt::files::SharedFile;

std::function<void(Int32)>& lockWachtHook() {
    static std::function<void(Int32)> Wacht;
    return Wacht;
}

void lockWacht(Int32 Ms) {
    if (lockWachtHook()) lockWachtHook()(Ms);
    else if (Ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
}

constexpr int kLockPogingen = 10;

std::chrono::milliseconds& locklijstTermijn() {
    static std::chrono::milliseconds Termijn = MaxLocklijstWacht;
    return Termijn;
}

struct TLockBestanden {
    AnsiString Toegangsbestand, Locklijst;
    SharedFile Toegang, Lijst;
    std::vector<Int32> Regels;  // the entries as read by the scan
};

void ZetLockNamen(TLockBestanden& L, const AnsiString& Bestand) {
    L.Toegangsbestand = Toegangsbestandsnaam(Bestand);
    L.Locklijst = Locklijstnaam(Bestand);
}

uint16_t OpenToegangsbestand(TLockBestanden& L) {
    int Poging = 0, Aangemaakt = 0;
    for (;;) {
        int R = 0;
        if (!L.Toegang.open(L.Toegangsbestand, SharedFile::Access::Read)) R = rt::lastError();
        else if (!L.Toegang.tryLock(SharedFile::LockKind::Shared)) {
            R = rt::lastError();
            L.Toegang.close();
        }
        if (R == 0) return 0;
        if (R == rt::winerr::kFileNotFound && Aangemaakt < kLockPogingen) {
            // Made and tried again without counting; a guard that vanishes again and again counts after all.
            SharedFile Nieuw;
            if (!Nieuw.openOrCreate(L.Toegangsbestand))
                throw rt::EInOutError("Kan " + L.Toegangsbestand + " niet aanmaken", rt::lastError());
            ++Aangemaakt;
            continue;
        }
        // A missing folder will not appear by waiting: the loop ends at once.
        if (R == rt::winerr::kPathNotFound) return static_cast<uint16_t>(R);
        // Nor does a link or pipe under the guard's name become a file: never opened, and no "in use" either.
        if (R == rt::winerr::kAccessDenied && rt::files::entryExists(L.Toegangsbestand) &&
            !rt::files::isRegularFile(L.Toegangsbestand) && !rt::files::directoryExists(L.Toegangsbestand))
            throw rt::EInOutError("Kan " + L.Toegangsbestand + " niet openen", R);
        if (R == rt::winerr::kAccessDenied) lockWacht(Poging * static_cast<Int32>(rt::files::randomNumber(500)));
        if (++Poging >= kLockPogingen) return static_cast<uint16_t>(R);
    }
}

uint16_t OpenLockLijst(TLockBestanden& L) {
    if (!L.Lijst.open(L.Locklijst, SharedFile::Access::ReadWrite)) {
        int R = rt::lastError();
        if (R == rt::winerr::kFileNotFound && L.Lijst.openOrCreate(L.Locklijst)) R = 0;
        else if (R == rt::winerr::kFileNotFound) R = rt::lastError();
        if (R != 0) {
            L.Toegang.close();
            if (rt::files::entryExists(L.Locklijst) && !rt::files::isRegularFile(L.Locklijst) &&
                !rt::files::directoryExists(L.Locklijst))
                throw rt::EInOutError("Kan " + L.Locklijst + " niet openen", R);
            return static_cast<uint16_t>(R);
        }
    }
    // The list is only ever truncated, never deleted, so its lock holds for everyone who opens it. Our programs
    // hold it for one scan, a matter of milliseconds; anyone who can read the list can hold it as well (a
    // colleague's program stopped in its scan, or any reader). So it is tried again in short steps within a
    // time limit, and a list that stays taken is refused as a busy guard is.
    const auto Einde = std::chrono::steady_clock::now() + locklijstTermijn();
    for (int Poging = 0;; ++Poging) {
        if (L.Lijst.tryLock(SharedFile::LockKind::Exclusive)) return 0;
        const int R = rt::lastError();
        if (R != rt::winerr::kAccessDenied || std::chrono::steady_clock::now() >= Einde) {
            L.Lijst.close();
            L.Toegang.close();
            return static_cast<uint16_t>(R);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min(1 << std::min(Poging, 5), 20)));
    }
}

[[noreturn]] void lockIoFout(const TLockBestanden& L) {
    const int Code = rt::lastError();
    throw rt::EInOutError("I/O-fout " + std::to_string(Code) + " in " + L.Locklijst, Code);
}

// Reads every whole entry; a stray byte after the last one is no entry (and the next append covers it). A list
// longer than any register can need is damaged (a sparse one of a gigabyte would take the memory and the time
// of every claim): it is refused unread.
void LeesLockRegels(TLockBestanden& L) {
    const int64_t Grootte = L.Lijst.size();
    if (Grootte < 0) lockIoFout(L);
    if (Grootte / 4 > MaxLockRegels)
        throw rt::EInOutError("Locklijst " + L.Locklijst + " is te groot", rt::winerr::kFileTooLarge);
    std::vector<uint8_t> Bytes(static_cast<size_t>(Grootte / 4 * 4));
    if (!Bytes.empty() && !L.Lijst.readAt(0, Bytes.data(), Bytes.size())) lockIoFout(L);
    L.Regels.resize(Bytes.size() / 4);
    for (size_t i = 0; i < L.Regels.size(); ++i) L.Regels[i] = rt::bytes::getI32(Bytes.data() + 4 * i);
}

void SchrijfLockRegel(TLockBestanden& L, size_t Index, Int32 Waarde) {
    uint8_t Bytes[4];
    rt::bytes::putI32(Bytes, Waarde);
    if (!L.Lijst.writeAt(static_cast<int64_t>(Index) * 4, Bytes, 4)) lockIoFout(L);
}

void SluitLockBestanden(TLockBestanden& L) {
    const bool LijstDicht = L.Lijst.close();
    const bool ToegangDicht = L.Toegang.close();
    if (LijstDicht && ToegangDicht && rt::files::isReadOnly(L.Toegangsbestand))
        rt::files::setFileAttributes(L.Toegangsbestand, 0);
}

// Runs one operation's scan between the opens and the closes; the companions are closed on every path.
template <class Scan>
uint16_t MetLockBestanden(const AnsiString& Bestand, Scan&& Doe) {
    TLockBestanden L;
    ZetLockNamen(L, Bestand);
    if (const uint16_t R = OpenToegangsbestand(L); R != 0) return R;
    if (const uint16_t R = OpenLockLijst(L); R != 0) return R;
    uint16_t Resultaat;
    try {
        LeesLockRegels(L);
        Resultaat = Doe(L);
    } catch (...) {
        SluitLockBestanden(L);
        throw;
    }
    SluitLockBestanden(L);
    return Resultaat;
}

}  // namespace

AnsiString Toegangsbestandsnaam(const AnsiString& Bestand) { return Bestand + "!"; }
AnsiString Locklijstnaam(const AnsiString& Bestand) { return Bestand + "#"; }

uint16_t LockRecord(const AnsiString& Bestand, Int32 RecordNr) {
    return MetLockBestanden(Bestand, [RecordNr](TLockBestanden& L) -> uint16_t {
        bool Conflict = false;
        size_t Vrij = L.Regels.size();
        for (size_t i = 0; i < L.Regels.size(); ++i) {
            if (L.Regels[i] == RecordNr || L.Regels[i] == -1) Conflict = true;
            if (L.Regels[i] == 0 && Vrij == L.Regels.size()) Vrij = i;
        }
        if (Conflict) return rt::winerr::kAccessDenied;
        SchrijfLockRegel(L, Vrij, RecordNr);
        return 0;
    });
}

uint16_t UnlockRecord(const AnsiString& Bestand, Int32 RecordNr) {
    return MetLockBestanden(Bestand, [RecordNr](TLockBestanden& L) -> uint16_t {
        for (size_t i = 0; i < L.Regels.size(); ++i)
            if (L.Regels[i] == RecordNr) SchrijfLockRegel(L, i, 0);
        return 0;
    });
}

uint16_t LockBestand(const AnsiString& Bestand) {
    return MetLockBestanden(Bestand, [](TLockBestanden& L) -> uint16_t {
        for (Int32 Regel : L.Regels)
            if (Regel != 0) return rt::winerr::kAccessDenied;
        if (!L.Lijst.truncate(0)) lockIoFout(L);
        SchrijfLockRegel(L, 0, -1);
        return 0;
    });
}

uint16_t UnlockBestand(const AnsiString& Bestand) {
    return MetLockBestanden(Bestand, [](TLockBestanden& L) -> uint16_t {
        for (Int32 Regel : L.Regels) {
            if (Regel == 0) continue;
            if (Regel == -1 && !L.Lijst.truncate(0)) lockIoFout(L);
            break;
        }
        return 0;
    });
}

void ZetLockWachtVoorTest(std::function<void(Int32 Milliseconden)> Wacht) { lockWachtHook() = std::move(Wacht); }
void ZetLocklijstTermijnVoorTest(std::chrono::milliseconds Termijn) { locklijstTermijn() = Termijn; }
