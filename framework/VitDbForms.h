#pragma once
// The data main form: the main form of a program whose returns are files guarded by a lock file. It adds
// no operations of its own; it overrides the start-up's settings step, the claim and release of a return,
// the open dialog and the help-desk mail.
//
// The lock file lies beside the return, named after it with the extension A21$, and holds one line with
// the return's full path without extension, and after it a line that names the claim: the copy of the program
// that made it (machine, boot, process and its start) and the moment, so that every claim's lock holds what no
// other lock holds. It lives from the claim until the release; the program deletes only a lock file it created
// or took over, never one of a return it holds read-only, and only while it still holds what this program wrote
// (another user may have taken the return over since). A take-over replaces the other's lock by one of this
// program's own, so that the other program can tell. The lock is told by what it holds, never by what the file
// system says of the file: a share mounted again reports other device numbers, and a tool that touches the
// file's bits moves its change time. What it holds a copy of the folder holds too: the folder the return's name
// reaches must also be the very folder the lock was made in, told by that folder's own identity. That folder is
// held open from the claim until the release: the lock is read and deleted there, and a save that found it the
// folder of the name writes into it, so that a folder put in its place after that check gets nothing. A share mounted
// again is held from then on through the mount the name reaches, so that the save lands at the name.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/VitForms.h"
#include "platform/rt/Folder.h"

class TVitDbHoofdForm : public TVitHoofdForm {
public:
    using TVitHoofdForm::TVitHoofdForm;

    AnsiString ClassName() const override { return "TVitDbHoofdForm"; }
    void VerwerkIniBestand() override;
    // Claims the return: creates its lock file, or offers the three choices when another holds it.
    bool BestandsToegang(const AnsiString& Bestand) override;
    // Deletes the return's lock file when this program holds it; a missing one is no error.
    void BestandVrijgeven(const AnsiString& Bestand) override;
    bool KiesBestand() override { return TVitHoofdForm::KiesBestand(); }
    bool VulHelpDeskGegevens(rt::StringList& /*Lijst*/) override { return true; }
    bool HoudtLock(const AnsiString& Bestand) override;
    TLockStand LockStand(const AnsiString& Bestand) override;
    const rt::files::Folder* GehoudenMap(const AnsiString& Bestand) override;
    // The reopen after an improper end: the last run's own lock is released, a read-only return reopens
    // read-only.
    void HeropenBestand(const AnsiString& Bestand) override;
    // Whether this program holds the open return's lock file.
    bool LockGehouden() { return HoudtLock(HuidigBestand); }

private:
    struct TGehoudenLock {
        AnsiString Naam;  // the return without extension
        std::string Inhoud;  // what the lock holds: the return's line and the claim's
        // The folder the lock was made in, held open: the lock is found there also when the folder has been
        // moved aside and its name given to another folder or a link.
        rt::files::Folder Map;
        AnsiString LockNaam;  // the lock's plain name in Map
    };
    // Makes our lock for Naam, in the folder its name reaches now; false (last error set) when it cannot.
    bool MaakLock(const AnsiString& Naam);
    // Records a lock this program holds (and, for the open return, its claim in the settings, so that the next
    // run after an improper end can tell it from a lock made since).
    void NeemLockAan(TGehoudenLock Lock);
    // Replaces another's lock by one of our own; false, with the reason in Reden, when the other's cannot be
    // deleted (a share whose sticky bit keeps it, a folder under its name) or ours cannot be made in its place.
    bool NeemOver(const AnsiString& Naam, AnsiString& Reden);
    // Whether the lock in the folder it was made in, wherever that folder is now, still holds what we wrote.
    static bool EigenLockInMap(const TGehoudenLock& L);
    const TGehoudenLock* GehoudenLock(const AnsiString& Naam) const;
    TGehoudenLock* GehoudenLock(const AnsiString& Naam);
    // The returns whose lock this program created or took over: the open return's, and during save-as also
    // the new name's. Names are told apart exactly.
    std::vector<TGehoudenLock> gehoudenLocks_;
};

// What tells a lock of this program from every other: its second line, the claim's, as the settings keep it (""
// when the file under the lock's name has none).
AnsiString LockIdentiteit(const AnsiString& Lock);
// The settings key of the open return's lock identity.
inline constexpr const char* LockIdentiteitSleutel = "Huidig_Lockbestand";
// The settings key of the copy of the program that took that lock (rt::process::instanceTag): a lock whose
// taker still runs, or runs on another machine for all this one can tell (unless the user said at the start that
// it no longer runs), is never released as left behind.
inline constexpr const char* LockHouderSleutel = "Huidig_Lockhouder";

// Test hook: runs between the check for another user's lock file and the creation of ours, so that a test
// can play the user who claims the return just then (empty: nothing runs).
void ZetNaLockControleVoorTest(std::function<void(const AnsiString& Lockbestand)> Hook);
