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

constexpr int kLockPogingen = 10;

std::chrono::milliseconds& locklijstTermijn() {
    static std::chrono::milliseconds Termijn = MaxLocklijstWacht;
    return Termijn;
}

// The time one operation has for the guard and the list's lock together. A wait counts by what it asked for as
// well as by the clock, so that a wait the test hook does not sleep uses the time up all the same.
class TLockTermijn {
public:
    TLockTermijn() : Einde_(std::chrono::steady_clock::now() + locklijstTermijn()), Over_(locklijstTermijn()) {}
    std::chrono::milliseconds Over() const {
        const auto Klok =
            std::chrono::duration_cast<std::chrono::milliseconds>(Einde_ - std::chrono::steady_clock::now());
        return std::max(std::chrono::milliseconds(0), std::min(Klok, Over_));
    }
    // The back-off of a busy guard, through the test hook.
    void WachtOpToegang(Int32 Ms) {
        Ms = static_cast<Int32>(std::min<int64_t>(Ms, Over().count()));
        if (lockWachtHook()) lockWachtHook()(Ms);
        else if (Ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(Ms));
        Over_ -= std::chrono::milliseconds(Ms);
    }
    // A short step while the list's lock is held.
    void WachtOpLijst(Int32 Ms) {
        const auto Stap = std::min(std::chrono::milliseconds(Ms), Over());
        std::this_thread::sleep_for(Stap);
        Over_ -= Stap;
    }

private:
    std::chrono::steady_clock::time_point Einde_;
    std::chrono::milliseconds Over_;
};

struct TLockBestanden {
    AnsiString Bestand, Toegangsbestand, Locklijst;
    SharedFile Toegang, Lijst;
    std::vector<Int32> Regels;  // the entries as read by the scan
};

void ZetLockNamen(TLockBestanden& L, const AnsiString& Bestand) {
    L.Bestand = Bestand;
    L.Toegangsbestand = Toegangsbestandsnaam(Bestand);
    L.Locklijst = Locklijstnaam(Bestand);
}

uint16_t OpenToegangsbestand(TLockBestanden& L, TLockTermijn& Termijn) {
    int Poging = 0, Aangemaakt = 0;
    for (;;) {
        int R = 0;
        bool Bezet = false;  // opened, but held exclusively by another program
        if (!L.Toegang.open(L.Toegangsbestand, SharedFile::Access::Read)) {
            R = rt::lastError();
        } else if (!L.Toegang.tryLock(SharedFile::LockKind::Shared)) {
            R = rt::lastError();
            Bezet = R == rt::winerr::kAccessDenied;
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
        // Ten refusals, or the time limit: given up. No wait follows the last try.
        if (++Poging >= kLockPogingen || Termijn.Over().count() <= 0) {
            if (Bezet) throw EBestandInGebruik(L.Bestand);
            return static_cast<uint16_t>(R);
        }
        // The first refusal tries again at once; the waits grow with the number of refusals.
        if (R == rt::winerr::kAccessDenied)
            Termijn.WachtOpToegang((Poging - 1) * static_cast<Int32>(rt::files::randomNumber(500)));
    }
}

uint16_t OpenLockLijst(TLockBestanden& L, TLockTermijn& Termijn) {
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
    // colleague's program stopped in its scan, or any reader). So it is tried again in short steps within what
    // is left of the operation's time, and a list that stays taken is in use elsewhere, as a busy guard is.
    for (int Poging = 0;; ++Poging) {
        if (L.Lijst.tryLock(SharedFile::LockKind::Exclusive)) return 0;
        const int R = rt::lastError();
        if (R != rt::winerr::kAccessDenied || Termijn.Over().count() <= 0) {
            L.Lijst.close();
            L.Toegang.close();
            if (R == rt::winerr::kAccessDenied) throw EBestandInGebruik(L.Bestand);
            return static_cast<uint16_t>(R);
        }
        Termijn.WachtOpLijst(std::min(1 << std::min(Poging, 5), 20));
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

// Walks the whole entries of a list of any length, a piece at a time, until Bezoek (index, entry) answers
// false. The holes of a sparse list are passed over unread: they hold only free slots.
template <class Bezoek>
void LoopLockRegels(TLockBestanden& L, Bezoek&& Doe) {
    constexpr int64_t Stuk = 64 * 1024;
    const int64_t Grootte = L.Lijst.size();
    if (Grootte < 0) lockIoFout(L);
    const int64_t Einde = Grootte / 4 * 4;
    std::vector<uint8_t> Bytes;
    for (int64_t Positie = 0; Positie < Einde;) {
        const int64_t Data = L.Lijst.dataFrom(Positie);
        if (Data < 0) lockIoFout(L);
        Positie = std::max(Positie, Data / 4 * 4);
        if (Positie >= Einde) break;
        const int64_t Lengte = std::min(Stuk, Einde - Positie);
        Bytes.resize(static_cast<size_t>(Lengte));
        if (!L.Lijst.readAt(Positie, Bytes.data(), Bytes.size())) lockIoFout(L);
        for (int64_t i = 0; i < Lengte; i += 4)
            if (!Doe((Positie + i) / 4, rt::bytes::getI32(Bytes.data() + i))) return;
        Positie += Lengte;
    }
}

void SchrijfLockRegel(TLockBestanden& L, int64_t Index, Int32 Waarde) {
    uint8_t Bytes[4];
    rt::bytes::putI32(Bytes, Waarde);
    if (!L.Lijst.writeAt(Index * 4, Bytes, 4)) lockIoFout(L);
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
    TLockTermijn Termijn;
    if (const uint16_t R = OpenToegangsbestand(L, Termijn); R != 0) return R;
    if (const uint16_t R = OpenLockLijst(L, Termijn); R != 0) return R;
    uint16_t Resultaat;
    try {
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

EBestandInGebruik::EBestandInGebruik(const AnsiString& Bestand)
    : rt::EInOutError("Uitstel-/schattingsbestand -->> In gebruik\r\nHet bestand " + Bestand +
                          " wordt gebruikt door iemand anders.\r\nProbeer het later opnieuw.",
                      rt::winerr::kSharingViolation) {}

uint16_t LockRecord(const AnsiString& Bestand, Int32 RecordNr) {
    return MetLockBestanden(Bestand, [RecordNr](TLockBestanden& L) -> uint16_t {
        LeesLockRegels(L);
        bool Conflict = false;
        size_t Vrij = L.Regels.size();
        for (size_t i = 0; i < L.Regels.size(); ++i) {
            if (L.Regels[i] == RecordNr || L.Regels[i] == -1) Conflict = true;
            if (L.Regels[i] == 0 && Vrij == L.Regels.size()) Vrij = i;
        }
        if (Conflict) return rt::winerr::kAccessDenied;
        // An append past the cap would leave a list that no operation reads, its own unlock included.
        if (Vrij == L.Regels.size() && L.Regels.size() >= static_cast<size_t>(MaxLockRegels))
            throw rt::EInOutError("Locklijst " + L.Locklijst + " is vol", rt::winerr::kFileTooLarge);
        SchrijfLockRegel(L, static_cast<int64_t>(Vrij), RecordNr);
        return 0;
    });
}

uint16_t UnlockRecord(const AnsiString& Bestand, Int32 RecordNr) {
    return MetLockBestanden(Bestand, [RecordNr](TLockBestanden& L) -> uint16_t {
        LoopLockRegels(L, [&](int64_t Index, Int32 Regel) {
            if (Regel == RecordNr) SchrijfLockRegel(L, Index, 0);
            return true;
        });
        return 0;
    });
}

uint16_t LockBestand(const AnsiString& Bestand) {
    return MetLockBestanden(Bestand, [](TLockBestanden& L) -> uint16_t {
        LeesLockRegels(L);
        for (Int32 Regel : L.Regels)
            if (Regel != 0) return rt::winerr::kAccessDenied;
        if (!L.Lijst.truncate(0)) lockIoFout(L);
        SchrijfLockRegel(L, 0, -1);
        return 0;
    });
}

uint16_t UnlockBestand(const AnsiString& Bestand) {
    return MetLockBestanden(Bestand, [](TLockBestanden& L) -> uint16_t {
        LoopLockRegels(L, [&](int64_t, Int32 Regel) {
            if (Regel == 0) return true;
            if (Regel == -1 && !L.Lijst.truncate(0)) lockIoFout(L);
            return false;
        });
        return 0;
    });
}

void ZetLockWachtVoorTest(std::function<void(Int32 Milliseconden)> Wacht) { lockWachtHook() = std::move(Wacht); }
void ZetLocklijstTermijnVoorTest(std::chrono::milliseconds Termijn) { locklijstTermijn() = Termijn; }
