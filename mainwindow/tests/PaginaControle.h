#pragma once
// The check over every page a user fills, for any screen: the page as it stands now, its definition (each
// caption that takes a value, the cell beside it and the variable that cell stores: schermbouw::Definitie,
// or a screen's own table turned into those rows) and the tab strips that stand over it.
//
//   TPaginaControle C;
//   C.Controleer(Blad, Definitie, {Tabs}, "Winst (echtpaar)");  the layout: each caption of the definition
//       level with its cell and clear of it, the caption beside an input cell the one the definition gives
//       it, each grid row captioned or under a visible heading row, each column that shows something
//       headed, each grid opening at its first column, each choice with its question, nothing under a strip
//   C.TypBijKoppen(Blad, Definitie, "Winst (echtpaar)");  types into every input cell level with its
//       caption, as the user does, and checks that the variable the definition gives it holds what was typed
//   C.KiesBijKoppen(Blad, Definitie, "...");  clicks every choice the definition records where it shows, as the
//       user does, and checks that its variable takes the choice
//   C.ControleerGescrold(Blad, {Tabs}, "...");  the page scrolled through to its end: nothing slides under a
//       strip on the way
//   EXPECT_TRUE(C.Fouten.empty()) << C.Verslag();
//   EXPECT_EQ(C.Paginas, 12);  every page the walk should check was checked
//
// A check that compared nothing passes nothing: a page whose definition binds nothing that shows on it is a
// fault, unless the walk names it as a page with nothing to enter (TInvoer::Geen), and then it may show no
// input either. A page the walk cannot show is a fault that names it (NietGetoond).
#include <QRect>
#include <QWidget>
#include <span>
#include <string>
#include <vector>

#include "framework/SchermBouw.h"
#include "platform/rt/Cp1252.h"

class TDoos;
class TKolomGrid;
class TNewLabel;

namespace paginacontrole {

using TDefinitie = std::vector<schermbouw::TDefinitieRij>;

// A widget's rectangle in the coordinates of the page it stands on.
QRect Op(const QWidget* W, const QWidget* Blad);
// The band of a grid's data row on the page; empty when the row is not shown.
QRect RijBand(TKolomGrid& G, Int32 Rij, const QWidget* Blad);
// A caption stands level with a band when its middle lies inside the band's height.
bool Level(const QRect& Kop, const QRect& Band);
// A caption's text in quotes, or a control's name.
std::string Tekst(const QWidget* W);
// A cell that takes input now: a visible, enabled grid that is not read-only, in a column that is not.
bool NeemtInvoer(TKolomGrid& G, Int32 Kol, const QWidget* Blad);

// The controls of a class on the page: the own controls carry no meta-object of their own, so they are told
// apart by their C++ type.
template <class T>
std::vector<T*> Alle(QWidget* Blad) {
    std::vector<T*> R;
    for (QWidget* W : Blad->findChildren<QWidget*>())
        if (auto* X = dynamic_cast<T*>(W)) R.push_back(X);
    return R;
}

// The text typed into a cell for the n-th cell of a walk: a number, a year, a text, a rate, a date or a
// period, each differing from the cell before it.
AnsiString Invoer(TKolomGrid& G, Int32 Kol, int N);
// Clicks the cell, as the user does (the page scrolled to it), empties it and types the text; Enter leaves it.
void TypInCel(TKolomGrid& G, Int32 Kol, Int32 Rij, const AnsiString& Tekst);
// The main window at the size a maximised window takes on a full-HD screen, 1920 by 1080 (the offscreen
// screen is smaller: maximised there the window is as small as it).
void FullHd(QWidget& Venster);
// At that size and the active window, as the user's clicks find it.
void Maximaal(QWidget& Venster);
// Not maximised, in a window of 1100 by 650, where the taller pages scroll.
void KleinVenster(QWidget& Venster);
// A couple's return, married all year, the partner's data entered as on the Persoon screen, and recalculated.
void Echtpaar();
// Clicks the choice of a radio group that bears this text, as the user does.
void Kies(QWidget* Blad, const char* Groep, const char* Keuze);
// The first control of the page that takes input now (a grid cell, a choice or a check box); none when the
// page only shows.
QWidget* Invoerveld(QWidget* Blad);
// The list of a card box shown on the page, as a definition: each cell of a listed card under its column's
// heading with the field of the card it stores (a text, the code character or an amount, by the column's
// kind), read from the card box's columns; empty when the box shows its card view instead.
TDefinitie Kaartenlijst(TDoos& Doos, QWidget* Blad);

// Whether a page has anything to enter: a page of results only is named so by the walk that checks it.
enum class TInvoer { Verwacht, Geen };

struct TPaginaControle {
    std::vector<std::string> Fouten;  // each once, in the order found
    int Getypt = 0;                   // cells typed into so far: each gets a value of its own
    int Paginas = 0;                  // pages checked
    int Gebonden = 0;                 // bindings checked: rows of a page's definition whose control shows

    void Fout(const std::string& Wat);
    // Every fault, one a line, after their number.
    std::string Verslag() const;
    // The walk could not show the page it meant to check.
    void NietGetoond(const std::string& Waar);

    void Controleer(QWidget* Blad, const TDefinitie& Definitie, std::span<QWidget* const> Stroken,
                    const std::string& Waar, TInvoer Invoer = TInvoer::Verwacht);
    // The strips cover nothing of the page: no caption, value, field or choice shows under them.
    void ControleerStroken(QWidget* Blad, std::span<QWidget* const> Stroken, const std::string& Waar);
    // The page's scroll area scrolled through to its end, the strips checked on the way, and back; false when
    // it does not scroll.
    bool ControleerGescrold(QWidget* Blad, std::span<QWidget* const> Stroken, const std::string& Waar);
    // The page may open or close cells as it goes: what opens is typed into too.
    void TypBijKoppen(QWidget* Blad, const TDefinitie& Definitie, const std::string& Waar);
    // Types into the first input cell of the first data row of each grid whose cells stand under its headings
    // (a card box's list), as the user does, and checks that the item the definition gives the cell holds what
    // was typed. Only the first: an amount typed further on may be capped or derived by the rubric's card
    // calculation from the cells before it.
    void TypOnderKoppen(QWidget* Blad, const TDefinitie& Definitie, const std::string& Waar);
    // A click lands on whatever shows at its place: a choice under another control cannot be made. Each
    // group's choice of before is made again at the end.
    void KiesBijKoppen(QWidget* Blad, const TDefinitie& Definitie, const std::string& Waar);
};

}  // namespace paginacontrole
