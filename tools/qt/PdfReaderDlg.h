#pragma once
// The almanac reader: the PDF edition of an almanac named in the almanacs' settings file, opened at a
// named destination, with its table of contents, search, zoom, page history, copying and printing.
#include <QPointer>
#include <memory>
#include <vector>

#include "platform/pdfview/PdfDocument.h"
#include "platform/qt/Form.h"
#include "platform/rt/Cp1252.h"

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TPdfViewer;

class TPDFReaderDlg : public vq::Form {
public:
    explicit TPDFReaderDlg(QWidget* Parent = nullptr);
    ~TPDFReaderDlg() override;

    static constexpr int ToolScrollen = 1, ToolSelecteren = 12, ToolZoomScrollen = 11, ToolGrijpScrollen = 257;

    int Zoom = 100;
    rt::AnsiString Databestand, Bestemming, DataNaam, Titel, OpenBestand;
    bool Bezig = true;
    std::vector<std::int32_t> Historie;
    int HistoriePositie = -1;
    bool InHistorie = false;
    bool AanHetZoeken = false;
    rt::AnsiString LaatsteZoektekst;
    std::vector<QString> InhoudTitels;
    int Tool = ToolScrollen;

    QWidget* pButtons = nullptr;
    QToolButton* bZoomMin = nullptr;
    QToolButton* bZoomNormal = nullptr;
    QToolButton* bZoomPlus = nullptr;
    QToolButton* sbAfdrukken = nullptr;
    QToolButton* sbTextSelect = nullptr;
    QToolButton* sbScroll = nullptr;
    QToolButton* sbBefore = nullptr;
    QToolButton* sbNext = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* pTitle = nullptr;
    QLineEdit* edZoeken = nullptr;
    QToolButton* sbZoeken = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    TPdfViewer* Viewer = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    // The first panel says when the document's table of contents is too large to read.
    QLabel* StatusPaneel1 = nullptr;
    QLabel* StatusPaneel2 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Kopie1 = nullptr;
    QAction* paginascrollen1 = nullptr;
    QAction* ekstenselecteren1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Groterletter1 = nullptr;
    QAction* Kleinerletter1 = nullptr;

    bool ToonOnderwerp(const rt::AnsiString& DataNaam, const rt::AnsiString& Bestemming);
    static bool KanTonen(const rt::AnsiString& DataNaam);
    bool LeesInstellingen();
    bool OpenDocument(const rt::AnsiString& Databestand, const rt::AnsiString& Bestemming);
    void BouwInhoud();
    void TreeView1Change();
    void bZoomClick(QToolButton* Knop);
    void KiesModus(bool Scrollen);
    // A character typed in the view: "T" selects text, "Z" and "G" scroll.
    void ViewerToets(char Teken);
    void sbZoekenClick();
    void PaginaGewijzigd();
    void sbBeforeClick();
    void sbNextClick();
    void KopieerTekst();
    void PopupMenu1Popup();
    // The tree's font one point larger (up to 20) or smaller (down to 8).
    void WijzigLetter(int Stap);
    // The print dialog, then the pages chosen there drawn at PdfAfdrukDpi, the progress in the status bar.
    void sbAfdrukkenClick();
    const TPdfDocument& Document() const { return *document_; }

protected:
    void doShow() override;
    void keyDown(vq::KeyInfo& K) override;

private:
    std::unique_ptr<TPdfDocument> document_;
    // The document's outline as the table of contents was built from it: a choice in the tree looks it up
    // here instead of walking the document's outline again.
    std::vector<TPdfOverzichtItem> inhoud_;
    // Where the last search stopped: its page and the occurrence on it.
    int zoekPagina_ = 0;
    int zoekIndex_ = -1;
    bool Zoek(bool VanafBegin);
};

// The resolution the almanac's pages are drawn at for a printer: its own, at most 300 dpi. A page drawn
// at a printer's 1200 dpi costs 690 MB and seconds, and shows no more than at 300.
constexpr int PdfAfdrukMaxDpi = 300;
int PdfAfdrukDpi(int PrinterDpi);

// The gradient of the title's image: each column from C1 at the left towards C2 at the right.
QImage TekenVerloop(int Breedte, int Hoogte, QColor C1, QColor C2);

// The copyright line after a copied text: the edition year is the data name's last four characters.
rt::AnsiString AlmanakCopyright(const rt::AnsiString& DataNaam);
// The title shown in the title panel and caption.
rt::AnsiString AlmanakTitel(const rt::AnsiString& Titel);
