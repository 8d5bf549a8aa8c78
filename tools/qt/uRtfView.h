#pragma once
// The text editor window "Tekstverwerker": one tab and one RtfEditor per document of the RTF document
// list, in list order, and the entry ToonRtfDocumenten that shows, prints or hands the list over.
#include <QDialog>
#include <QIcon>
#include <QTextCharFormat>
#include <QTextDocument>
#include <string>
#include <vector>

#include "print/WinRtf.h"

class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QToolBar;
class QStackedWidget;
class QTabBar;

namespace rtf {
class RtfEditor;
class RtfRuler;
}

// The icon of a standard action (a freedesktop icon theme's name): the desktop theme's, else the
// program's own.
QIcon RtfViewPictogram(const char* Thema);

// The print choice: "Huidige pagina" (0), "Document" (1) or "Alle documenten" (2).
class TdlgAfdrukken : public QDialog {
    Q_OBJECT
public:
    explicit TdlgAfdrukken(QWidget* parent = nullptr);
    int Keuze() const;
    void ZetKeuze(int Keuze);

private:
    std::vector<class QRadioButton*> keuzes_;
};

// The document's hold on its editor in the window.
class TRtfViewEditor : public TRtfEditor {
public:
    explicit TRtfViewEditor(rtf::RtfEditor& Editor) : editor_(Editor) {}
    void ZetAlleenLezen(bool AlleenLezen) override;
    rtf::RtfEditor& Editor() { return editor_; }

private:
    rtf::RtfEditor& editor_;
};

class TRTFView : public QDialog {
    Q_OBJECT
public:
    explicit TRTFView(TWinRtf& Documenten, QWidget* parent = nullptr);
    ~TRTFView() override;

    // The editor of that document, made and loaded from its lines when it has none yet.
    rtf::RtfEditor& GeefEditor(TRTFDocInfo& Document);
    rtf::RtfEditor* HuidigeEditor();
    int HuidigDocument() const;
    void KiesDocument(int Index);
    // Prints that document on the current printer, or into that PDF file; raises a failure when it
    // cannot be printed.
    void DrukDocumentAf(TRTFDocInfo& Document, const std::string& PdfBestand = {});

    // Opens the chosen files, each as a document of its own, read-only when its file is.
    void OpenDoc1Click();
    // The print choice, then that part printed with HuidigeTitel as the job's title.
    void StartPrintenClick();
    // Save and save as: true when the document ended saved (as RTF or PDF).
    bool SaveDoc1Click(bool AlsNaam);
    // Closes the current document, after asking to save it when it was modified; a save that did not
    // happen keeps it. False when it was kept.
    bool CloseDoc1Click();
    // Asks for every modified document; false keeps the window open.
    bool FormCloseQuery();
    // Header editing on or off: the current document's all-pages header in the window's header editor;
    // leaving applies it to that document when it was typed in.
    void EditHeader1Click();
    bool KoptekstModus() const { return koptekstModus_; }
    rtf::RtfEditor& KoptekstEditor() { return *koptekst_; }
    rtf::RtfRuler& Liniaal() { return *liniaal_; }
    // The button panel and the three formatting bars; their buttons carry the hints as tool tips.
    QToolBar& Panel2() { return *panel2_; }
    QToolBar& WPToolBarBewerken() { return *bewerkenBalk_; }
    QToolBar& WPToolBarOpmaak() { return *opmaakBalk_; }
    QToolBar& WPToolBarExtra() { return *extraBalk_; }
    QFontComboBox& Lettertypen() { return *lettertypen_; }
    QComboBox& Punten() { return *punten_; }
    // The button of that bar with that tool tip.
    QAction* Knop(QToolBar& Balk, const QString& Hint);
    // Inserts a chosen file at the cursor through the clipboard, which keeps it afterwards.
    void Bestandinvoegen1Click();
    // The editors' popup menu, its items enabled for the current editor and the clipboard.
    QMenu& PopupMenu1() { return *popup_; }
    void PopupMenu1Popup();
    // "Print-Preview" of the current document at 100 %, without print, save or load.
    void AfdrukvoorbeeldClick();
    // The font dialog on the current editor's selection (or the text typed next).
    void Lettertype1Click();
    // The find and replace dialogs of the current editor.
    void Zoeken1Click();
    void Vervangen1Click();
    void Help2Click();
    void Info1Click();
    // The main menu's action with that caption (for the menus' own tests and callers).
    QAction* MenuActie(const QString& Tekst);
    const std::string& LaatsteMap() const { return laatsteMap_; }
    bool AlsPdfOpslaan() const { return alsPdfOpslaan_; }

    QTabBar& Tabs() { return *tabs_; }
    QString StatusTekst(int Paneel) const;
    const std::string& HuidigeTitel() const { return huidigeTitel_; }

    // Escape closes the window as the close button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* Event) override;

private:
    void MaakMenu();
    void NieuwDocument();
    void VoegTabToe(TRTFDocInfo& Document);
    void ToonTitel();
    void RTFXYPosChanged();
    void TabSet1Change(int Index);
    void EindeKoptekst();
    void MetPopup(rtf::RtfEditor& Editor);
    void MaakWerkbalken();
    void ToonOpmaak();
    void Opmaak(const QTextCharFormat& Format);

    TWinRtf& documenten_;
    QStackedWidget* stapel_ = nullptr;
    QTabBar* tabs_ = nullptr;
    std::vector<QLabel*> panelen_;
    // After an edit the page and line follow when the typing pauses, not at every key.
    class QTimer* statusKlok_ = nullptr;
    std::vector<rtf::RtfEditor*> editors_;
    rtf::RtfEditor* koptekst_ = nullptr;
    rtf::RtfRuler* liniaal_ = nullptr;
    rtf::RtfEditor* koptekstVan_ = nullptr;  // the document editor whose header is edited
    bool koptekstModus_ = false;
    QAction* koptekstActie_ = nullptr;
    QAction* afdrukActie_ = nullptr;
    QAction* voorbeeldActie_ = nullptr;
    QMenu* popup_ = nullptr;
    QToolBar* panel2_ = nullptr;
    QToolBar* bewerkenBalk_ = nullptr;
    QToolBar* opmaakBalk_ = nullptr;
    QToolBar* extraBalk_ = nullptr;
    QFontComboBox* lettertypen_ = nullptr;
    QComboBox* punten_ = nullptr;
    QAction* vet_ = nullptr;
    QAction* cursief_ = nullptr;
    QAction* onderstrepen_ = nullptr;
    QAction* koptekstKnop_ = nullptr;
    QAction* verborgenKnop_ = nullptr;
    QAction* verborgenActie_ = nullptr;
    QAction* popKopieren_ = nullptr;
    QAction* popKnippen_ = nullptr;
    QAction* popPlakken_ = nullptr;
    int huidigeTab_ = -1;
    std::string huidigeTitel_;
    std::string laatsteMap_;
    bool alsPdfOpslaan_ = false;
    bool verborgenTekensAan_ = false;
    bool selectieVerborgen_ = false;
};

// Find and, with a replacement box, replace in an editor: from the cursor on, the found text selected.
class TRtfViewZoeken : public QDialog {
    Q_OBJECT
public:
    TRtfViewZoeken(rtf::RtfEditor& Editor, bool Vervangen, QWidget* parent = nullptr);
    // False when the text is not (any more) found; that is said once.
    bool VolgendeZoeken();
    // Replaces the selection when it is the text sought, then finds the next.
    bool Vervang();
    // The number of places replaced.
    int AllesVervangen();
    class QLineEdit* ZoekVak() { return zoek_; }
    class QLineEdit* VervangVak() { return vervang_; }
    class QCheckBox* Hoofdletters() { return hoofdletters_; }

private:
    QTextDocument::FindFlags Vlaggen() const;
    rtf::RtfEditor& editor_;
    class QLineEdit* zoek_ = nullptr;
    class QLineEdit* vervang_ = nullptr;
    class QCheckBox* hoofdletters_ = nullptr;
};

// The tab caption of a document: its title, else its file name without folder and extension, else
// "nieuwe tekst", so that tabs and documents correspond by position.
std::string RtfViewTabTitel(const TRTFDocInfo& Document);

// Shows the documents of the list in mode 0-3, or hands them to the desktop's word processor.
void ToonRtfDocumenten(int Modus, bool Extern);
