#include "framework/VitDbForms.h"

#include <algorithm>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/bbMaakKeuze.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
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
            // Taken over as it is, and deleted at the next release.
            Overgenomen = true;
            return true;
        default:
            return false;
    }
}

}  // namespace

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
        if (Overgenomen) NeemLockAan(Naam);
        return true;
    };
    if (rt::files::entryExists(Lock)) return Kies();
    // 5: one exclusive create, so that two users never both claim the return
    if (naLockControle()) naLockControle()(Lock);
    if (rt::files::createExclusive(Lock, Naam + "\r\n")) {
        NeemLockAan(Naam);
        return true;
    }
    const int Fout = rt::lastError();
    if (Fout == rt::winerr::kFileExists && rt::files::entryExists(Lock)) return Kies();
    // Ignore opens the return without a lock of its own: there is nothing to release later.
    const Int32 Knop = ToonMelding("TVitDbHoofdForm.BestandsToegang(" + Naam + ")\r\n" +
                                       "Fout bij het maken van het Lockbestand:" + "\r\n" + rt::winErrorText(Fout),
                                   mtError, mbCancel | mbIgnore);
    return Knop == mrIgnore;
}

void TVitDbHoofdForm::HeropenBestand(const AnsiString& Bestand) {
    // The last run's own lock is ours to release; a return it held read-only had none.
    if (!Bestand.empty() && !VorigAlleenLezen && !JoinModus()) NeemLockAan(Bestand);
    TVitHoofdForm::HeropenBestand(Bestand);
}

void TVitDbHoofdForm::NeemLockAan(const AnsiString& Naam) {
    if (!HoudtLock(Naam)) gehoudenLocks_.push_back(ZonderAangifteExtensie(Naam));
}

bool TVitDbHoofdForm::HoudtLock(const AnsiString& Bestand) {
    if (Bestand.empty()) return false;
    const AnsiString Naam = ZonderAangifteExtensie(Bestand);
    return std::find(gehoudenLocks_.begin(), gehoudenLocks_.end(), Naam) != gehoudenLocks_.end();
}

void TVitDbHoofdForm::BestandVrijgeven(const AnsiString& Bestand) {
    // Only a lock this program holds: another user's lock stays, whatever state the screens are in.
    if (Bestand.empty() || JoinModus() || !HoudtLock(Bestand)) return;
    const AnsiString Naam = ZonderAangifteExtensie(Bestand);
    const AnsiString Lock = Naam + "." + LockExtensie();
    // The name itself goes, never what it points to: a lock taken over may be a symbolic link, and its
    // target's write bits are not the lock's to change. Only a regular file's read-only flag is passed over.
    if (!rt::files::entryExists(Lock) || rt::files::deleteFile(Lock, rt::files::isRegularFile(Lock))) {
        std::erase(gehoudenLocks_, Naam);
        return;
    }
    const AnsiString Reden = rt::winErrorText(rt::lastError());
    if (!rt::files::entryExists(Lock)) {  // gone meanwhile: nothing left to release
        std::erase(gehoudenLocks_, Naam);
        return;
    }
    // A lock that cannot be deleted stays ours: a later release tries again.
    ToonMelding("Fout in TVitDbHoofdForm.BestandVrijgeven(): \r\n" + Reden + "\r\n" + Lock + "\r\n" + "Bestand " +
                    NaamVanPad(Naam) + " niet vrijgegeven",
                mtError, mbOK);
}
