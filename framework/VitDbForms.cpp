#include "framework/VitDbForms.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string_view>
#include <utility>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/Process.h"
#include "platform/rt/WinError.h"

namespace {

std::function<void(const AnsiString&)>& naLockControle() {
    static std::function<void(const AnsiString&)> Hook;
    return Hook;
}

// The longest full name of a lock file, in the program's single-byte characters.
constexpr std::size_t MaxLockNaam = 260;

// Another user's lock: the three choices. False for "Bestand niet openen"; Overgenomen for "Bestand vrijgeven
// en openen".
bool KiesBijBezetBestand(TVitDbHoofdForm& H, bool& Overgenomen) {
    Overgenomen = false;
    const Int32 Keuze = MaakKeuze(
        "Dit bestand wordt momenteel bewerkt door een andere gebruiker\r\nof is (door een storing) niet op de "
        "juiste manier afgesloten.",
        "Wat wilt u doen",
        "Bestand niet openen\rBestand als Alleen-lezen openen\rBestand vrijgeven en openen", true);
    switch (Keuze) {
        case 1:
            // The other user's lock stays; a read-only return never deletes it.
            H.BestandsStatus = 2;
            H.ZetAlleenLezen(true);
            return true;
        case 2:
            // Replaced by a lock of our own, which goes at the next release.
            Overgenomen = true;
            return true;
        default:
            return false;
    }
}

// What a lock holds: read without following a link or blocking on a pipe; empty for what cannot be read.
std::optional<std::string> lockInhoud(const AnsiString& Lock) { return rt::files::readFile(Lock, 4096, rt::files::Links::Refuse); }

AnsiString lockNaam(TVitDbHoofdForm& H, const AnsiString& Naam) { return Naam + "." + H.LockExtensie(); }

// The line that names one claim: this copy of the program and the moment, with a count for two claims of one
// moment.
AnsiString ClaimRegel() {
    static std::atomic<unsigned long long> Teller{0};
    const auto Moment = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return rt::process::instanceTag() + " " + std::to_string(Moment) + " " + std::to_string(++Teller);
}

// The claim's line of what a lock holds: its second line.
AnsiString ClaimVan(std::string_view Inhoud) {
    const std::size_t Eerste = Inhoud.find("\r\n");
    if (Eerste == std::string_view::npos) return {};
    const std::string_view Rest = Inhoud.substr(Eerste + 2);
    const std::size_t Tweede = Rest.find("\r\n");
    return AnsiString(Tweede == std::string_view::npos ? Rest : Rest.substr(0, Tweede));
}

}  // namespace

AnsiString LockIdentiteit(const AnsiString& Lock) {
    const auto Inhoud = lockInhoud(Lock);
    return Inhoud ? ClaimVan(*Inhoud) : AnsiString();
}

void ZetNaLockControleVoorTest(std::function<void(const AnsiString&)> Hook) { naLockControle() = std::move(Hook); }

void TVitDbHoofdForm::VerwerkIniBestand() {
    TVitHoofdForm::VerwerkIniBestand();
    LogOpstartStap("TVitDbHoofdForm.VerwerkIniBestand");
}

bool TVitDbHoofdForm::BestandsToegang(const AnsiString& Bestand) {
    // 1
    if ((AlleenLezen || JoinModus()) && !BezigMetHerlezen) return true;
    // A return the last run held read-only opens read-only again after an improper end, without asking.
    if (HeropenAlleenLezen && !BezigMetHerlezen) {
        BestandsStatus = 2;
        ZetAlleenLezen(true);
        return true;
    }
    // 2: a name without a folder part names no return of a storage area
    const AnsiString Naam = ZonderAangifteExtensie(Bestand);
    if (Naam.find('/') == AnsiString::npos) return false;
    // 3: the limit counts the characters of the full path
    const AnsiString Lock = Naam + "." + LockExtensie();
    if (rt::paths::absolutePath(Lock).size() > MaxLockNaam) {
        ToonMelding("De bestandsnaam inclusief het pad is langer dan toegestaan:\r\n" + Lock + "\r\n" +
                        "Verplaats de bestanden naar een opslaggebied met een korter pad",
                    mtWarning, mbOK);
        return false;
    }
    // 4: whatever stands under the lock's name (a folder, a symbolic link, a dangling one too) is another's;
    // a lock taken over ("Bestand vrijgeven en openen") is ours from now on, a read-only open holds none
    auto Kies = [&] {
        bool Overgenomen = false;
        if (!KiesBijBezetBestand(*this, Overgenomen)) return false;
        AnsiString Reden;
        if (!Overgenomen || NeemOver(Naam, Reden)) return true;
        // Not ours: the other program still holds the return, and a save of ours would overwrite its work.
        ToonMelding("Bestand " + NaamVanPad(Naam) + " kon niet worden vrijgegeven:\r\n" + Reden + "\r\n" + Lock + "\r\n" +
                        "Het bestand wordt als Alleen-lezen geopend.",
                    mtWarning, mbOK);
        BestandsStatus = 2;
        ZetAlleenLezen(true);
        return true;
    };
    if (rt::files::entryExists(Lock)) return Kies();
    // 5: one exclusive create, so that two users never both claim the return
    if (naLockControle()) naLockControle()(Lock);
    if (MaakLock(Naam)) return true;
    const int Fout = rt::lastError();
    if (Fout == rt::winerr::kFileExists && rt::files::entryExists(Lock)) return Kies();
    // Ignore opens the return without a lock of its own: there is nothing to release later.
    const Int32 Knop = ToonMelding("TVitDbHoofdForm.BestandsToegang(" + Naam + ")\r\n" +
                                       "Fout bij het maken van het Lockbestand:" + "\r\n" + rt::winErrorText(Fout),
                                   mtError, mbCancel | mbIgnore);
    return Knop == mrIgnore;
}

void TVitDbHoofdForm::HeropenBestand(const AnsiString& Bestand) {
    // The last run's own lock is ours to release, but only while it still holds that run's claim: another
    // user may have taken the return over since. Otherwise the claim shows the three choices. A return the
    // last run held read-only had none.
    if (!Bestand.empty() && !VorigAlleenLezen && !JoinModus()) {
        const AnsiString Naam = ZonderAangifteExtensie(Bestand);
        const AnsiString Vorige = HeeftInibestand() ? Inibestand().readString(Sectie(), LockIdentiteitSleutel, "") : "";
        const AnsiString Houder = HeeftInibestand() ? Inibestand().readString(Sectie(), LockHouderSleutel, "") : "";
        // Taken by a copy that has ended (or that the user said no longer runs), or by this process itself. Every
        // version that records a claim records its taker: settings that name none ask, as any other lock does.
        const bool Vrij = !Houder.empty() && (Houder == rt::process::instanceTag() || ExemplaarBeeindigd(Houder));
        const std::string Inhoud = Naam + "\r\n" + Vorige + "\r\n";
        TGehoudenLock L{Naam, Inhoud, {}, {}};
        if (!Vorige.empty() && Vrij && lockInhoud(lockNaam(*this, Naam)) == Inhoud &&
            L.Map.openParentOf(lockNaam(*this, Naam), L.LockNaam))
            NeemLockAan(std::move(L));
    }
    TVitHoofdForm::HeropenBestand(Bestand);
}

bool TVitDbHoofdForm::MaakLock(const AnsiString& Naam) {
    TGehoudenLock L{Naam, Naam + "\r\n" + ClaimRegel() + "\r\n", {}, {}};
    // Made in the folder held from now on, by one create: a third program that claims the return at the same
    // moment keeps it.
    if (!L.Map.openParentOf(lockNaam(*this, Naam), L.LockNaam) ||
        !rt::files::createExclusive(L.Map, L.LockNaam, L.Inhoud))
        return false;
    NeemLockAan(std::move(L));
    return true;
}

void TVitDbHoofdForm::NeemLockAan(TGehoudenLock Lock) {
    const AnsiString Claim = ClaimVan(Lock.Inhoud);
    const auto Oud = std::find_if(gehoudenLocks_.begin(), gehoudenLocks_.end(),
                                  [&](const TGehoudenLock& L) { return L.Naam == Lock.Naam; });
    if (Oud != gehoudenLocks_.end()) *Oud = std::move(Lock);
    else gehoudenLocks_.push_back(std::move(Lock));
    // Not written (the settings file refused it), the next run after an improper end cannot tell the lock as
    // its own and shows the three choices: the safe side. The migration tool's slave names no return as open
    // (RegistreerHuidigBestand), so nothing would look for the lock's claim.
    if (!Onbewaakt && !IsMigrationSlave() && HeeftInibestand()) {
        (void)Inibestand().writeString(Sectie(), LockIdentiteitSleutel, Claim);
        (void)Inibestand().writeString(Sectie(), LockHouderSleutel, rt::process::instanceTag());
    }
}

bool TVitDbHoofdForm::NeemOver(const AnsiString& Naam, AnsiString& Reden) {
    const AnsiString Lock = lockNaam(*this, Naam);
    // The other's lock goes (the name itself, never what a link names) and ours takes its place: the other
    // program then sees that it no longer holds the return. One released meanwhile needs no deleting.
    if (!rt::files::deleteFile(Lock, rt::files::isRegularFile(Lock)) && rt::files::entryExists(Lock)) {
        Reden = rt::winErrorText(rt::lastError());
        return false;
    }
    if (!MaakLock(Naam)) {
        Reden = rt::winErrorText(rt::lastError());
        return false;
    }
    return true;
}

const TVitDbHoofdForm::TGehoudenLock* TVitDbHoofdForm::GehoudenLock(const AnsiString& Naam) const {
    const auto L = std::find_if(gehoudenLocks_.begin(), gehoudenLocks_.end(),
                                [&](const TGehoudenLock& G) { return G.Naam == Naam; });
    return L == gehoudenLocks_.end() ? nullptr : &*L;
}

TVitDbHoofdForm::TGehoudenLock* TVitDbHoofdForm::GehoudenLock(const AnsiString& Naam) {
    return const_cast<TGehoudenLock*>(std::as_const(*this).GehoudenLock(Naam));
}

bool TVitDbHoofdForm::EigenLockInMap(const TGehoudenLock& L) {
    const auto Inhoud = rt::files::readFileBytes(L.Map, L.LockNaam, 4096);
    return Inhoud && std::string(Inhoud->begin(), Inhoud->end()) == L.Inhoud;
}

bool TVitDbHoofdForm::HoudtLock(const AnsiString& Bestand) {
    return !Bestand.empty() && GehoudenLock(ZonderAangifteExtensie(Bestand));
}

TVitHoofdForm::TLockStand TVitDbHoofdForm::LockStand(const AnsiString& Bestand) {
    if (Bestand.empty() || JoinModus()) return TLockStand::Eigen;
    TGehoudenLock* L = GehoudenLock(ZonderAangifteExtensie(Bestand));
    if (!L) return TLockStand::Eigen;
    // What it holds tells our claim, read in the folder it was made in, which a save then writes into. A lock
    // taken over is gone from that folder (another user's lock in its place).
    if (!EigenLockInMap(*L)) return TLockStand::Overgenomen;
    // The name must reach that very folder: a copy of it carries our claim too. A share mounted again reaches the
    // same folder, with our lock in it, and is held from now on through the mount the name reaches: the save then
    // lands at the name, not in the mount that was detached.
    return L->Map.holdAt(L->Map.path(), L->LockNaam) ? TLockStand::Eigen : TLockStand::MapVervangen;
}

const rt::files::Folder* TVitDbHoofdForm::GehoudenMap(const AnsiString& Bestand) {
    if (Bestand.empty() || JoinModus()) return nullptr;
    const TGehoudenLock* L = GehoudenLock(ZonderAangifteExtensie(Bestand));
    return L && L->Map.isOpen() ? &L->Map : nullptr;
}

void TVitDbHoofdForm::BestandVrijgeven(const AnsiString& Bestand) {
    // Only a lock this program holds: another user's lock stays, whatever state the screens are in.
    if (Bestand.empty() || JoinModus() || !HoudtLock(Bestand)) return;
    const AnsiString Naam = ZonderAangifteExtensie(Bestand);
    const AnsiString Lock = Naam + "." + LockExtensie();
    const TGehoudenLock& L = *GehoudenLock(Naam);
    AnsiString Reden;
    // Ours goes from the folder it was made in, held since, whatever the return's name reaches by now: also when
    // the folder was moved aside, or the return would stay in use for good once it is put back. A lock that no
    // longer holds what we wrote is another user's, who took the return over: it stays. So does anything in a
    // folder put in the place of ours, a copy of our lock included: nothing is written into that folder. Ours is a
    // regular file (a link is never read as ours); its read-only flag is passed over.
    if (EigenLockInMap(L) && !L.Map.deleteFile(L.LockNaam, true) && L.Map.info(L.LockNaam))
        Reden = rt::winErrorText(rt::lastError());
    if (Reden.empty()) {
        std::erase_if(gehoudenLocks_, [&](const TGehoudenLock& G) { return G.Naam == Naam; });
        return;
    }
    // A lock that cannot be deleted stays ours: a later release tries again.
    ToonMelding("Fout in TVitDbHoofdForm.BestandVrijgeven(): \r\n" + Reden + "\r\n" + Lock + "\r\n" + "Bestand " +
                    NaamVanPad(Naam) + " niet vrijgegeven",
                mtError, mbOK);
}
