#pragma once
// The text editor window "Tekstverwerker": one tab and one RtfEditor per document of the RTF document
// list, in list order, and the entry ToonRtfDocumenten that shows, prints or hands the list over.
#include <QDialog>
#include <string>
#include <vector>

#include "print/WinRtf.h"

class QLabel;
class QStackedWidget;
class QTabBar;

namespace rtf {
class RtfEditor;
}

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
    // Prints that document on the current printer; raises a failure when it cannot be printed.
    void DrukDocumentAf(TRTFDocInfo& Document);

    QTabBar& Tabs() { return *tabs_; }
    QString StatusTekst(int Paneel) const;
    const std::string& HuidigeTitel() const { return huidigeTitel_; }

private:
    void ToonTitel();
    void RTFXYPosChanged();
    void TabSet1Change(int Index);

    TWinRtf& documenten_;
    QStackedWidget* stapel_ = nullptr;
    QTabBar* tabs_ = nullptr;
    std::vector<QLabel*> panelen_;
    std::vector<rtf::RtfEditor*> editors_;
    std::string huidigeTitel_;
};

// The tab caption of a document: its title, else its file name without folder and extension, else
// "nieuwe tekst", so that tabs and documents correspond by position.
std::string RtfViewTabTitel(const TRTFDocInfo& Document);

// Shows the documents of the list in mode 0-3, or hands them to the desktop's word processor.
void ToonRtfDocumenten(int Modus, bool Extern);
