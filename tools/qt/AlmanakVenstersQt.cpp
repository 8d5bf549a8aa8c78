#include "tools/qt/AlmanakVenstersQt.h"

#include "foundation/Meldingen.h"
#include "tools/VitPdfReader.h"
#include "tools/qt/AlmElaDlg.h"

bool TQtAlmanakVensters::KanTonen(const rt::AnsiString& DataNaam) { return KanAlmanakTonen(DataNaam); }

bool TQtAlmanakVensters::ToonOnderwerp(const rt::AnsiString&, const rt::AnsiString&) {
    ToonMelding("De almanaklezer is nog niet beschikbaar.", mtInformation, mbOK);
    return false;
}

void TQtAlmanakVensters::ToonOnderwerpen(TVitAlmanak& Almanak, const rt::AnsiString& Onderwerp) {
    // 1
    TVitHoofdForm* Hoofd = VitHoofdform;
    if (!Hoofd) return;
    // 2: the dialog is made here, so that it knows the component and topic before its show
    if (!dialoog_) dialoog_ = dynamic_cast<TAlmanakSelectDlg*>(DlgKlasse<TAlmanakSelectDlg>()(Hoofd));
    if (!dialoog_ || dialoog_->isVisible()) return;
    // 3
    dialoog_->Almanak = &Almanak;
    dialoog_->Onderwerp = Onderwerp;
    TVitDlgForm* Variabele = dialoog_.data();
    if (TVitDlgForm* Open = Hoofd->HuidigeDialoog) Open->Activeerdialoog(Variabele, DlgKlasse<TAlmanakSelectDlg>(), false);
    else Hoofd->StartDialoog(Variabele, DlgKlasse<TAlmanakSelectDlg>(), false);
}

void RegistreerQtAlmanakVensters() { RegistreerAlmanakVensters(std::make_shared<TQtAlmanakVensters>()); }

TAlmanakSelectDlg* TQtAlmanakVensters::Dialoog() const { return dialoog_.data(); }
