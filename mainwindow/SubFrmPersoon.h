#pragma once
// The entry screen "Persoon": the personal data of filer and partner, the partner situation, the youngest
// child, the foreign situation, the dossier and the representative of a deceased filer. Its fields are
// bound to the return's person records and codes from the tables below; after every change the whole
// return is recalculated and the results decide which pages and fields show. Being the first screen, it
// owns the return's data: it allocates, empties and frees them, reads and writes the return file, and
// carries the partner removal, the move of converted cards and the link with the deferment register.
#include <array>
#include <map>
#include <set>
#include <vector>

#include "mainwindow/ZelSubForm.h"
#include "returndata/Persoonsrecords.h"

class QLabel;
class QPushButton;
class QScrollArea;
class TKolomGrid;
class TVitRadioGroup;
class TVitCheckBox;
class TVitComboBox;
class TCalcLabel;
class TPersoonPaginaBouwer;

// Where a bound field keeps its value.
enum class TPersoonVar : std::uint8_t {
    Tekst,      // a person's text item (10001-10200)
    Code,       // a person's one-character code (12001-12125)
    AlgCode,    // the return's general code 1-50
    Blok,       // a person's block item (6001-6800)
    Waarde,     // a value item of the person's entity in the person's current variant
    RekenTekst, // one of the recalculation's texts of the person
    Prorata     // the recalculation's pro-rata text of the person
};

// One binding of the screen: control (and cell), variable, kind and maximum. Persoon -1 is the page's
// person (pages 0 and 2 share their table); -2 is the record that holds the page person's address.
struct TPersoonVeld {
    const char* Control;
    Int32 Pagina;
    Int32 Kolom;
    Int32 Rij;
    TPersoonVar Var;
    Int32 Item;
    Int32 Persoon;
    TvalType Soort;
    Int32 Max;
};

// The fields of a page as bound for the current state (pages 0 and 2 with their person).
std::vector<TPersoonVeld> PersoonVelden(Int32 Pagina);

// The page table.
struct TPersoonPagina {
    const char* Caption;
    const char* Help;
    const char* Info;  // empty: unchanged
    const char* Zoekwoorden;
};
const TPersoonPagina& PersoonPagina(Int32 Pagina);
inline constexpr Int32 PersoonPaginaAantal = 8;

class TsubFrmPersoon : public TZelSubForm {
public:
    explicit TsubFrmPersoon(QWidget* Parent = nullptr);
    ~TsubFrmPersoon() override;

    // ---- the screen's operations, in slot order
    void InitGegevens() override;
    void RuimGegevensOp() override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;
    void ZetInfoOnderwerp() override;
    void WisGegevens() override;
    void HerberekenScherm() override;
    void ToonDiagnose() override {}
    bool PaginaMagVerlaten() override;
    bool GeldigePaginaNr(Int32 Index) override;
    void VerversKop() override;
    void LeesBestand() override;
    void SchrijfBestand() override;
    void StartSubForm(Int32 Pagina) override;
    void VolgendePagina() override;
    void BouwToc() override;

    // ---- controls by name (every bound control and the labels the rules use)
    QWidget* Control(const char* Naam) const;
    TKolomGrid* Grid(const char* Naam) const;
    TVitRadioGroup* Groep(const char* Naam) const;
    QLabel* Label(const char* Naam) const;
    QPushButton* Knop(const char* Naam) const;
    TVitComboBox* cmbKantAang = nullptr;
    TVitComboBox* cmbKantEcht = nullptr;
    TVitCheckBox* cbxZelfdeAdres = nullptr;
    TVitCheckBox* cbxKoppelAang = nullptr;
    TVitCheckBox* cbxKoppelEcht = nullptr;

    // ---- handlers
    void kgSoFiExitField(TKolomGrid* Grid, Int32 Persoon, bool& MagVerlaten);
    void kgPCWoonplExitField(TKolomGrid* Grid);
    void SituatieLabelClick(Int32 Tag);
    void cbxZelfdeAdresClick();
    void cmbKantCloseUp(Int32 Persoon);
    void sbWisPartnerClick();
    void VerplaatsClick(Int32 Persoon);
    void cbxKoppelClick(Int32 Persoon);
    void bESDLockedClick();
    void bbUpdateAfmeldenUitstelClick();
    void fLHeffingskortingenClick();

    // The scroll area that holds a page's fields: a page taller than the screen panel scrolls.
    QScrollArea* PaginaScroller(Int32 Pagina) const;

    // The person whose record the page shows (page 2: the partner).
    Int32 PaginaPersoon() const { return HuidigePagina == 2 ? 1 : 0; }
    // The caption a field stands beside: the row's own for the grids of a caption per row, none for a row
    // under its grid's headings, else the field's.
    QWidget* Bijschrift(const TPersoonVeld& F) const;
    // The return has not been stored yet: no file name (or no document number in database mode).
    bool NogNietOpgeslagen() const;

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    void Bouw();
    // The controls of one page, made when the page is first shown.
    void BouwPagina(Int32 Bouw);
    friend class TPersoonPaginaBouwer;
    void ToonPersonalia(Int32 Persoon);
    void ToonSituatie();
    void ToonKind();
    void ToonBuitenland();
    void ToonBijzonder();
    void ToonDossier();
    bool ControleerPersoon(Int32 Persoon);
    void VerwerkKoppeling();


    TVitNb* boek_ = nullptr;
    std::array<QScrollArea*, 8> scrollers_{};
    // The scrolled surfaces that hold the pages' fields.
    std::array<QWidget*, 8> bladen_{};
    // A page is being made: a control it asks for that is not there yet is not looked for on other pages.
    bool bouwt_ = false;
    std::map<std::string, QWidget*> controls_;
    // The choices placed under their question rather than beside it.
    std::set<std::string> onderVraag_;
    // The office combos' values (form fields: the item index, 0 for "(geen)"), and each as the page's
    // registration took it from the return.
    Int32 kantoor_[2] = {0, 0};
    PERSOONSLID(Afgeleid, kantoor_);  // taken from the return when the page is entered
    Int32 kantoorBijBinnenkomst_[2] = {0, 0};
    PERSOONSLID(Afgeleid, kantoorBijBinnenkomst_);
    // Since the page was entered the combo's value changed, however it was chosen, or an office was picked
    // in it: only then does the page store its office.
    bool kantoorGekozen_[2] = {false, false};
    PERSOONSLID(Afgeleid, kantoorGekozen_);
    // General code 49 as the page's registration saw it.
    AnsiString zelfdeAdres_;
};
