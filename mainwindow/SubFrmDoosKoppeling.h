#pragma once
// The binding tables of the Aangifte screen's fixed pages. A page's table lists, control by control (or
// grid cell by grid cell), the program variable it shows: its kind and number, the person column, whether
// the user may type into it, and where the binding comes from. One generic binder resolves each row for the
// persons of the moment and binds it by the control's type; the walk checks every registered table (kind
// ranges, no editable control on a variable the page's own step writes, the partner's Tag, hyperlinks).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/VarList.h"

class QWidget;
class TSubFrmDoos;

// Whose variable a control shows: the current person at binding, the filer ("A"), the partner ("E",
// Tag 1) or both together ("S"/"Sam").
enum class TKoppelKolom : std::uint8_t { Huidig, A, E, S };

// The kinds of variables a page binds.
enum class TVarSoort : std::uint8_t {
    Waarde,        // value-table item 1-1000 of a variant and an entity
    PB,            // person-block item 6001-6800
    Code,          // person code 12001-12125 (one character)
    Tekst,         // person text 10001-10200
    AlgemeneCode,  // general code 1-50
    Kaarttotaal,   // card total 1000-1800 of the person's amount table in the current variant
    Veld,          // a field of the person record or of the current repeating record, by name
    Berekend,      // a computed per-person value of the calculation, by name
    Tabel,         // an element of a named table, by index
    Extended,      // an extended real of a named table, by index
};

// The variant of a value item: the person's own calculation variant (GekozenVariant).
inline constexpr Int32 EigenVariant = -1;
// The entity of a value item: the person of the control's column (2 for "S").
inline constexpr Int32 KolomEntiteit = -1;
// The entity of a value item of the care costs and gifts: the column person's own computation of them, where
// the return took it for him (PaginaAftrekPlaats): his own entity in the row's variant, or the Dutch period
// of a migrant computed over it; in the joint column the pair's, over their one Dutch period when the return
// computes them together over it.
inline constexpr Int32 AftrekKolomEntiteit = -2;

struct TKoppelRij {
    const char* Control = "";  // object name of the control
    Int32 Kol = -1;            // grid cell: column and row; -1 for a control that is no grid
    Int32 Rij = -1;
    TKoppelKolom Kolom = TKoppelKolom::Huidig;
    TVarSoort Soort = TVarSoort::Waarde;
    Int32 Nummer = 0;  // item number, code or text number, or the index in a named table
    Int32 Variant = 0;
    Int32 Entiteit = KolomEntiteit;
    const char* Naam = "";  // the field, table or computed value of the kinds that go by name
    bool Invoer = false;    // the user types into it
    // Typed by the user and written again by the page's own step (a cap or a default): the walk lets it be.
    bool InEnBerekend = false;
    const char* Bron = "";  // where the binding comes from
    // The caption the control or cell stands beside: the object name of its label on the page (empty when the
    // page gives it none, as for a table under column headings).
    const char* Kop = "";
};
using TKoppelTabel = std::vector<TKoppelRij>;

// The row with the caption it stands beside.
inline TKoppelRij MetKop(TKoppelRij R, const char* Kop) {
    R.Kop = Kop;
    return R;
}
// A name made at run time (a control's or a caption's) kept for the program's life, for the rows that point at it.
const char* BewaarNaam(const std::string& Naam);

// ---- named variables (fields, computed values, tables)

// Gives the variable of a person (0 filer, 1 partner) and an index.
using TNaamAdres = std::function<TVariabele(Int32 Persoon, Int32 Index)>;
struct TKoppelNaam {
    TVarSoort Soort = TVarSoort::Veld;
    Int32 Aantal = 1;  // the table's number of elements (indices 0 .. Aantal - 1)
    TNaamAdres Adres;
};
std::map<std::string, TKoppelNaam>& KoppelNamen();
bool RegistreerKoppelNaam(const std::string& Naam, TKoppelNaam Definitie);

// ---- the registry of the pages' tables

std::map<std::string, TKoppelTabel>& KoppelTabellen();
// Registers (or replaces) the table of a page code; returns true so that it can initialise a constant.
bool RegistreerKoppelTabel(const std::string& Pagina, TKoppelTabel Tabel);
const TKoppelTabel* KoppelTabelVan(const std::string& Pagina);

// ---- binding

struct TKoppelContext {
    Int32 Huidig = 0;   // the current person
    Int32 Variant = 0;  // the current period variant (0, 2, 4) for the card totals
};
// The person a row shows (0 or 1); 2 for the joint column.
Int32 KoppelPersoon(const TKoppelRij& R, const TKoppelContext& C);
// The variable of a row; monostate when it does not exist now (no value table yet, unknown name, index
// outside its table, entity or variant outside the value table).
TVariabele KoppelVariabele(const TKoppelRij& R, const TKoppelContext& C);
// Binds every row of the table to its control on the page. Returns the rows that could not be bound
// (no such control, a control the binder has no routine for, or no variable).
std::vector<const TKoppelRij*> KoppelTabelControls(QWidget& Pagina, const TKoppelTabel& Tabel, const TKoppelContext& C);

// ---- the walk

// Every variable in its kind's range and every named variable known with its index inside its table.
std::vector<std::string> ControleerBereik(const std::string& Pagina, const TKoppelTabel& Tabel);
// No editable row (unless marked "in, calc") on a variable that the page's step writes: Schrijft answers
// for a row and a person whether the step overwrote it.
std::vector<std::string> ControleerInvoer(const std::string& Pagina, const TKoppelTabel& Tabel,
                                          const std::function<bool(const TKoppelRij&, Int32 Persoon)>& Schrijft);
// The partner's rows carry Tag 1 and no row of the filer or of the current person does.
std::vector<std::string> ControleerTags(const std::string& Pagina, const TKoppelTabel& Tabel, QWidget& Blad);
// Every grid of the table has each of its cells bound exactly once: a grid finds a cell's binding by its
// number counted from cell (0, 0), so a cell left out or bound twice shifts every cell after it.
std::vector<std::string> ControleerGrids(const std::string& Pagina, const TKoppelTabel& Tabel, QWidget& Blad);
// Every label and marker of the page with a hyperlink has a click handler and a link that Vindbaar finds.
std::vector<std::string> ControleerLinks(const std::string& Pagina, QWidget& Blad,
                                         const std::function<bool(const AnsiString& Link)>& Vindbaar);
// Whether the page's own steps overwrite the row's variable: a marker value put into it does not survive
// the steps (the variable is put back afterwards).
bool StapSchrijft(TSubFrmDoos& Scherm, const std::string& Pagina, const TKoppelRij& R, const TKoppelContext& C);
