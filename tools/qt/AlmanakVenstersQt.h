#pragma once
// The almanac's windows on the Qt layer: the topic dialog, started non-modally from the dialog open on the
// main form or from the main form itself.
#include <QPointer>
#include <memory>

#include "tools/VitAlmanak.h"

class TAlmanakSelectDlg;
class TPDFReaderDlg;

class TQtAlmanakVensters : public TAlmanakVensters {
public:
    bool KanTonen(const rt::AnsiString& DataNaam) override;
    // The reader window, made at the first link it shows.
    bool ToonOnderwerp(const rt::AnsiString& DataNaam, const rt::AnsiString& LinkNaam) override;
    void ToonOnderwerpen(TVitAlmanak& Almanak, const rt::AnsiString& Onderwerp) override;
    TAlmanakSelectDlg* Dialoog() const;
    TPDFReaderDlg* Lezer() const;
    TQtAlmanakVensters();
    ~TQtAlmanakVensters() override;

private:
    QPointer<TAlmanakSelectDlg> dialoog_;  // owned by the main form
    QPointer<TPDFReaderDlg> lezer_;  // owned by the main form, else by this
    std::unique_ptr<TPDFReaderDlg> eigenLezer_;
};

// Makes these windows the almanac's windows.
void RegistreerQtAlmanakVensters();
