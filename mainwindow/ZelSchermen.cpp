/*
 * Keeps a table that pairs the names of seven entry screens with functions that build them, and
 * defines simple screens that label each of their pages. The table is built on first use inside
 * klassen(), and callers receive a copy of it. A replacement made through VervangSchermKlasse
 * therefore shows only in lists fetched afterwards. The person placeholder passes its data and
 * file calls on to the shared return functions.
 */
#include "mainwindow/ZelSchermen.h"

#include <QLabel>
#include <QVBoxLayout>

#include "foundation/ExtFunc.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmInvest.h"
#include "mainwindow/SubfrmAanslagen.h"
#include "mainwindow/SubFrmMiddeling.h"
#include "mainwindow/SubFrmPersoon.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/SubfrmInd2003.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Tekst.h"

TZelPlaatshouder::TZelPlaatshouder(QWidget* Parent, const AnsiString& Naam, const std::vector<AnsiString>& Paginas)
    : TZelSubForm(Parent) {
    setObjectName(vq::qs(SpatieNaarUnderscore(Naam)));
    auto* Indeling = new QVBoxLayout(this);
    auto* Boek = new TVitNb(this);
    Indeling->addWidget(Boek);
    for (const AnsiString& Pagina : Paginas) {
        QWidget* Blad = Boek->VoegPaginaToe(Pagina);
        auto* Tekst = new QLabel(vq::qs(Naam + " - " + Pagina), Blad);
        Tekst->setObjectName("Plaatshouder");
    }
}

TPersoonPlaatshouder::TPersoonPlaatshouder(QWidget* Parent)
    : TZelPlaatshouder(Parent, SchermPersoon, {"Persoonsgegevens", "Situatie", "Partner"}) {}

void TPersoonPlaatshouder::InitGegevens() { InitAangifteGegevens(); }
void TPersoonPlaatshouder::RuimGegevensOp() { RuimAangifteGegevensOp(); }
void TPersoonPlaatshouder::WisGegevens() { WisAangifteGegevens(); }

// Without a main form there is no file to read, so the tables stay as they are.
void TPersoonPlaatshouder::LeesBestand() {
    TVitHoofdForm* H = HoofdForm();
    if (!H) return;
    // The join reads the other return through here: its name is the one being read.
    LeesAangifteBestand(*H);
}

void TPersoonPlaatshouder::SchrijfBestand() {
    if (TVitHoofdForm* H = HoofdForm()) SchrijfAangifteBestand(H->AangifteBestand());
}

namespace {

template <class T>
TSubFormKlasse Klasse() {
    // release() gives up the smart pointer's ownership, so the caller receives a bare pointer to a
    // form created with Eigenaar.
    return [](TVitHoofdForm& Eigenaar) -> TVitSubForm* { return CreeerForm<T>(&Eigenaar).release(); };
}

std::vector<std::pair<AnsiString, TSubFormKlasse>>& klassen() {
    static std::vector<std::pair<AnsiString, TSubFormKlasse>> k = {
        {SchermPersoon, Klasse<TsubFrmPersoon>()},
        {SchermAangifte, Klasse<TSubFrmDoos>()},
        {SchermJaarstukken, Klasse<TSubFrmWinst>()},
        {SchermInvesteringen, Klasse<TsubFrmInvest>()},
        {SchermAanslagen, Klasse<TsubfrmAanslagen>()},
        {SchermVolgendJaar, Klasse<TsubfrmInd2003>()},
        {SchermMiddeling, Klasse<TSubFrmMiddeling>()},
    };
    return k;
}

}  // namespace

std::vector<std::pair<AnsiString, TSubFormKlasse>> ZelSchermKlassen() { return klassen(); }

// Replaces the entry in place, so the registration order is kept. A name that is not in the table
// changes nothing and raises no error.
void VervangSchermKlasse(const AnsiString& Naam, TSubFormKlasse Klasse) {
    for (auto& [N, K] : klassen())
        if (N == Naam) K = std::move(Klasse);
}
