#pragma once
// The file-management window "Bestandsbeheer": a storage-area tree, the return list of the folder shown
// (returns/Aangiftebeheer.h) in a grid with a header that sorts it, the command buttons of the window's
// mode, and the file operations on the selected returns. TfrmFile (Bestandsvenster.h) is the form the
// program shows; it decides what opening, series printing and conversion do.
#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <functional>
#include <vector>

#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"
#include "returns/Aangiftebeheer.h"

class QAction;
class QFileSystemModel;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStatusBar;
class QTableView;
class QTreeView;

// Behind the return open in the program in the list of returns to delete.
inline constexpr const char* GeopendeAangifteOpmerking = "  (geopende aangifte, wordt gesloten)";

// The grid's rows: the list's rows with their look (font style, colours) per column.
class TBeheerModel : public QAbstractTableModel {
public:
    // Whether a row is disabled, for the drawing of a selected cell.
    static constexpr int UitgeschakeldRol = Qt::UserRole;
    explicit TBeheerModel(TAangifteOverzicht& Overzicht, QObject* Parent = nullptr);
    int rowCount(const QModelIndex& Parent = {}) const override;
    int columnCount(const QModelIndex& Parent = {}) const override;
    QVariant data(const QModelIndex& Index, int Rol) const override;
    QVariant headerData(int Sectie, Qt::Orientation Richting, int Rol) const override;
    void ZetKoppen(const std::array<AnsiString, 7>& Koppen);
    const std::array<AnsiString, 7>& Koppen() const { return koppen_; }
    // The list changed under the grid (a rebuild, a sort, a disabled row).
    void Ververs();
    // The text of a cell, as drawn.
    AnsiString Tekst(int Rij, int Kolom) const;

private:
    TAangifteOverzicht& overzicht_;
    std::array<AnsiString, 7> koppen_{"Bestand", "Naam", "Fisc. nr.", "Opmerking", "", "Verzonden", ""};
};

// The grid's cells drawn as the list wants them: the model's colours, the selection highlighted only
// while the storage-area tree does not have the focus, the text 2 pixels in from the top-left corner.
class TBeheerCelTekenaar : public QStyledItemDelegate {
public:
    TBeheerCelTekenaar(std::function<bool()> BoomHeeftFocus, QObject* Parent)
        : QStyledItemDelegate(Parent), boomHeeftFocus_(std::move(BoomHeeftFocus)) {}
    void paint(QPainter* P, const QStyleOptionViewItem& Optie, const QModelIndex& Index) const override;

private:
    std::function<bool()> boomHeeftFocus_;
};

// A status-bar panel. It asks for the width of its text; given less, it leaves out the middle of the text
// (a path keeps its start and its last folder), the whole text standing in its tool tip.
class TBeheerPaneel : public QWidget {
public:
    explicit TBeheerPaneel(QWidget* Parent) : QWidget(Parent) {}
    void setText(const QString& Tekst);
    void clear() { setText({}); }
    const QString& text() const { return tekst_; }
    // The text as the panel draws it at its present width.
    QString ZichtbareTekst() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* E) override;

private:
    QString tekst_;
};

class TfrmBeheer : public vq::Form {
public:
    explicit TfrmBeheer(QWidget* Owner = nullptr);
    ~TfrmBeheer() override;

    // ---- state
    TAangifteOverzicht Overzicht;
    AnsiString KopieerDoel;
    int GeselecteerdAantal = 0;
    int Voortgang = 0;
    bool Stoppen = false;
    // The help keyword of the program while the window shows (TfrmFile sets it); else the help context.
    AnsiString HelpSleutel;
    int HelpContext = 2021;

    // ---- controls
    QSplitter* Splitter = nullptr;
    QWidget* pnlLinks = nullptr;
    QTreeView* cxstvOpslaggebieden = nullptr;
    QFileSystemModel* MappenModel = nullptr;
    QPushButton* sbOpenen = nullptr;
    QPushButton* sbKopieer = nullptr;
    QPushButton* sbVerwijder = nullptr;
    QPushButton* sbRename = nullptr;
    QPushButton* sbUitschakelen = nullptr;
    QPushButton* sbZoek = nullptr;
    QPushButton* sbPrint = nullptr;
    QPushButton* sbConverteer = nullptr;
    QPushButton* sbAfdrukken = nullptr;
    QPushButton* sbHelp = nullptr;
    QPushButton* bbStop = nullptr;
    QPushButton* bbSluiten = nullptr;
    QPushButton* sbWerkgever = nullptr;  // "Werkgever wijzigen": hidden, without a command
    QProgressBar* Gauge = nullptr;
    QLabel* LBezig = nullptr;
    QGroupBox* rgSorteren = nullptr;
    QRadioButton* rbVooraan = nullptr;
    QRadioButton* rbAchteraan = nullptr;
    QTableView* sgLijstOverzicht = nullptr;
    TBeheerModel* Model = nullptr;
    QStatusBar* StatusBar = nullptr;
    std::array<TBeheerPaneel*, 3> Panelen{};
    QMenu* PopupMenu = nullptr;
    QAction* Openen1 = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* Verplaatsen1 = nullptr;
    QAction* Verwijderen1 = nullptr;
    QAction* Naamwijzigen1 = nullptr;
    QAction* Uitschakelen1 = nullptr;
    QAction* Allesselecteren1 = nullptr;
    QAction* Opslaggebiedwijzigen1 = nullptr;
    QAction* Zoekopslaggebied1 = nullptr;

    // ---- operations
    void SetDirectory(const AnsiString& Map);
    const AnsiString& Map() const { return Overzicht.Map; }
    void ZetTitel(const AnsiString& Titel);
    void PlaatsKnoppen(const std::vector<QPushButton*>& Knoppen);
    void Ververs();
    void Sorteer();
    void StartVoortgang(const AnsiString& Tekst);
    void VolgendeStap();
    void StopVoortgang();
    // The selection: one range of rows (-1, -1 when none).
    void Selectie(int& Van, int& Tot) const;
    void SelecteerRijen(int Van, int Tot);
    // Whether the storage-area tree shows its root (only at the desktop folder).
    bool BoomToontWortel() const;
    // The captions and print widths saved when the window was activated.
    TLijstKolommen Kolommen() const;

    // ---- the window's own operations, which TfrmFile completes
    virtual void ZetModus(int Modus) { Overzicht.Modus = Modus; }
    virtual void SerieAfdrukken() {}
    virtual void Converteren() {}
    virtual bool OpenAangifte(const AnsiString& /*Pad*/) { return false; }
    virtual void ToonHelp();
    // Whether the row is the return open in the program, and the program's answer when that return's files
    // were deleted from this window.
    virtual bool IsGeopend(const Toverzicht& /*Rij*/) const { return false; }
    virtual void GeopendeVerwijderd() {}

    // ---- handlers
    void sgLijstOverzichtDblClick();
    void sbKopieerClick();
    void Verplaatstenbestand1Click();
    void sbVerwijderClick();
    void sbRenameClick();
    void sbUitschakelenClick();
    void Allesselecteren1Click();
    void sbWijzigDirClick();
    void sbZoekClick();
    void sbPrintClick();
    void bbStopClick() { Stoppen = true; }
    void KopKlik(int Sectie);
    void rgSorterenClick();
    void cxstvOpslaggebiedenChange();
    bool BevestigLijst(const AnsiString& Titel, const std::vector<int>& Rijen);

protected:
    void keyDown(vq::KeyInfo& Key) override;
    bool dialogKey(const vq::KeyInfo& Key, QWidget* Focused) override;
    void activate() override;
    bool eventFilter(QObject* O, QEvent* E) override;
    void help(QWidget* Focused) override;

private:
    void PlaatsLinks();
    void ToonPanelen();
    bool ZetBoomMap(const AnsiString& Map);
    AnsiString BoomMap() const;
    AnsiString titel_;
    bool mapWijzigt_ = false;
    bool sorteerZichtbaar_ = true;
    std::vector<QPushButton*> knoppen_;
    TLijstKolommen kolommen_;
};
