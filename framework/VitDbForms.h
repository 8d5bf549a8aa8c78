#pragma once
// The data main form: the main form of a program whose returns are files guarded by a lock file. It adds
// no operations of its own; it overrides the start-up's settings step, the claim and release of a return,
// the open dialog and the help-desk mail.
//
// The lock file lies beside the return, named after it with the extension A21$, and holds one line with
// the return's full path without extension. It lives from the claim until the release; the program
// deletes only a lock file it created or took over, never one of a return it holds read-only.
#include <functional>
#include <vector>

#include "framework/VitForms.h"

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
    // The reopen after an improper end: the last run's own lock is released, a read-only return reopens
    // read-only.
    void HeropenBestand(const AnsiString& Bestand) override;
    // Whether this program holds the open return's lock file.
    bool LockGehouden() { return HoudtLock(HuidigBestand); }

private:
    void NeemLockAan(const AnsiString& Naam);
    // The returns (without extension) whose lock this program created or took over: the open return's,
    // and during save-as also the new name's. Names are told apart exactly.
    std::vector<AnsiString> gehoudenLocks_;
};

// Test hook: runs between the check for another user's lock file and the creation of ours, so that a test
// can play the user who claims the return just then (empty: nothing runs).
void ZetNaLockControleVoorTest(std::function<void(const AnsiString& Lockbestand)> Hook);
