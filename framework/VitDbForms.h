#pragma once
// The data main form: the main form of a program whose returns are files guarded by a lock file. It adds
// no operations of its own; it overrides the start-up's settings step, the claim and release of a return,
// the open dialog and the help-desk mail (the file and mail units fill those in).
#include "framework/VitForms.h"

class TVitDbHoofdForm : public TVitHoofdForm {
public:
    using TVitHoofdForm::TVitHoofdForm;

    AnsiString ClassName() const override { return "TVitDbHoofdForm"; }
    void VerwerkIniBestand() override;
    bool VulHelpDeskGegevens(rt::StringList& /*Lijst*/) override { return true; }
};
