#pragma once
// The almanac's windows on the Qt layer: the topic dialog, started non-modally from the dialog open on the
// main form or from the main form itself.
#include <QPointer>

#include "tools/VitAlmanak.h"

class TAlmanakSelectDlg;

class TQtAlmanakVensters : public TAlmanakVensters {
public:
    bool KanTonen(const rt::AnsiString& DataNaam) override;
    // The reader window is not built yet: says so, and the link takes no other route.
    bool ToonOnderwerp(const rt::AnsiString& DataNaam, const rt::AnsiString& LinkNaam) override;
    void ToonOnderwerpen(TVitAlmanak& Almanak, const rt::AnsiString& Onderwerp) override;
    TAlmanakSelectDlg* Dialoog() const;

private:
    QPointer<TAlmanakSelectDlg> dialoog_;  // owned by the main form
};

// Makes these windows the almanac's windows.
void RegistreerQtAlmanakVensters();
