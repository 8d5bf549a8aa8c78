#include "tools/qt/uRtfView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QThread>
#include <QVBoxLayout>
#include <exception>
#include <filesystem>

#include "foundation/Meldingen.h"
#include "platform/qt/Printer.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Files.h"
#include "platform/rtf/RtfEditor.h"

void TRtfViewEditor::ZetAlleenLezen(bool AlleenLezen) { editor_.setReadOnly(AlleenLezen); }

std::string RtfViewTabTitel(const TRTFDocInfo& Document) {
    if (!Document.Titel.empty()) return Document.Titel;
    const std::string naam = std::filesystem::path(Document.Bestandsnaam).stem().string();
    return naam.empty() ? std::string("nieuwe tekst") : naam;
}

TRTFView::TRTFView(TWinRtf& Documenten, QWidget* parent) : QDialog(parent), documenten_(Documenten) {
    setWindowTitle("Tekstverwerker");
    QFont f("Arial");
    f.setPointSize(8);
    setFont(f);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    stapel_ = new QStackedWidget(this);
    layout->addWidget(stapel_, 1);
    tabs_ = new QTabBar(this);
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    layout->addWidget(tabs_);
    auto* status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    for (int i = 0; i < 4; ++i) {
        auto* paneel = new QLabel(status);
        paneel->setFixedWidth(50);
        status->addWidget(paneel);
        panelen_.push_back(paneel);
    }
    layout->addWidget(status);
    const QSize scherm = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableSize()
                                                          : QSize(800, 500);
    resize(std::min(800, scherm.width()), std::min(500, scherm.height()));

    documenten_.VerwijderLegeDocumenten();
    for (int i = 0; i < documenten_.AantalDocumenten(); ++i) {
        TRTFDocInfo& d = documenten_.Document(i);
        GeefEditor(d);
        tabs_->addTab(vq::qs(RtfViewTabTitel(d)));
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int Index) { TabSet1Change(Index); });
    if (!editors_.empty()) TabSet1Change(0);
}

TRTFView::~TRTFView() {
    // The documents outlive the window: their hold on its editors goes first.
    for (int i = 0; i < documenten_.AantalDocumenten(); ++i) documenten_.Document(i).Editor.reset();
}

rtf::RtfEditor& TRTFView::GeefEditor(TRTFDocInfo& Document) {
    if (auto* hold = dynamic_cast<TRtfViewEditor*>(Document.Editor.get())) return hold->Editor();
    auto* editor = new rtf::RtfEditor(stapel_);
    editor->loadLines(Document.Regels);
    editor->setReadOnly(Document.AlleenLezen);
    // A document without a header on page 1 keeps that; one with its own first page keeps its own.
    if (!Document.KoptekstOpElkePagina) editor->setHeaderOnEveryPage(false);
    editor->setModified(false);
    connect(editor, &QTextEdit::cursorPositionChanged, this, [this, editor] {
        if (editor == HuidigeEditor()) RTFXYPosChanged();
    });
    stapel_->addWidget(editor);
    editors_.push_back(editor);
    Document.Editor = std::make_unique<TRtfViewEditor>(*editor);
    return *editor;
}

int TRTFView::HuidigDocument() const { return tabs_->currentIndex(); }

rtf::RtfEditor* TRTFView::HuidigeEditor() {
    const int i = HuidigDocument();
    return i >= 0 && i < static_cast<int>(editors_.size()) ? editors_[static_cast<size_t>(i)] : nullptr;
}

void TRTFView::KiesDocument(int Index) { tabs_->setCurrentIndex(Index); }

void TRTFView::TabSet1Change(int Index) {
    if (Index < 0 || Index >= static_cast<int>(editors_.size())) return;
    rtf::RtfEditor* editor = editors_[static_cast<size_t>(Index)];
    stapel_->setCurrentWidget(editor);
    editor->setFocus();
    huidigeTitel_ = RtfViewTabTitel(documenten_.Document(Index));
    ToonTitel();
    RTFXYPosChanged();
}

void TRTFView::ToonTitel() {
    const int i = HuidigDocument();
    if (i < 0 || i >= documenten_.AantalDocumenten()) return;
    const TRTFDocInfo& d = documenten_.Document(i);
    std::string titel = "Tekstverwerker  -  " + (d.ZonderBestand ? RtfViewTabTitel(d) : d.Bestandsnaam);
    if (d.AlleenLezen) titel += " (alleen-lezen)";
    setWindowTitle(vq::qs(titel));
}

void TRTFView::RTFXYPosChanged() {
    rtf::RtfEditor* editor = HuidigeEditor();
    if (!editor) return;
    panelen_[0]->setText("Pag:" + QString::number(editor->cursorPage()));
    panelen_[1]->setText("Reg:" + QString::number(editor->cursorLine()));
    panelen_[2]->setText("Kol:" + QString::number(editor->cursorColumn()));
}

QString TRTFView::StatusTekst(int Paneel) const { return panelen_.at(static_cast<size_t>(Paneel))->text(); }

void TRTFView::DrukDocumentAf(TRTFDocInfo& Document) {
    rtf::RtfEditor& editor = GeefEditor(Document);
    const std::string titel = RtfViewTabTitel(Document);
    std::unique_ptr<QPrinter> printer = vq::printer::open(titel);
    editor.print(*printer, 1, 0, vq::qs(titel));
}

void ToonRtfDocumenten(int Modus, bool Extern) {
    TWinRtf& lijst = WinRtf();
    if (!lijst.VerwijderLegeDocumenten()) return;
    if (Extern) {
        lijst.OpenInTekstverwerker(Modus);
        return;
    }
    // The warnings and read-only marks come first, so that the window opens with them.
    if (Modus == 0) {
        for (int i = 0; i < lijst.AantalDocumenten(); ++i) {
            TRTFDocInfo& d = lijst.Document(i);
            if (d.Bestandsnaam.empty() || !rt::files::fileExists(d.Bestandsnaam)) continue;
            if (ToonMelding("Het editor-bestand " + d.Bestandsnaam + " is al eerder gemaakt.\r\n"
                            "Na \"opslaan als...\" kunt u het editorbestand bewerken",
                            mtWarning, mbOKCancel) != mrOk)
                return;
            d.SetAlleenLezen(true);
        }
    }
    if (Modus == 3)
        for (int i = 0; i < lijst.AantalDocumenten(); ++i) lijst.Document(i).SetAlleenLezen(true);
    try {
        TRTFView venster(lijst, QApplication::activeWindow());
        if (Modus == 2) {
            for (int i = 0; i < lijst.AantalDocumenten(); ++i) {
                // The printer is given a moment between the jobs.
                QThread::msleep(200);
                QCoreApplication::processEvents();
                try {
                    venster.DrukDocumentAf(lijst.Document(i));
                } catch (const std::exception& e) {
                    ToonMelding(std::string("Fout bij afdrukken:\r\n") + e.what(), mtError, mbOK);
                }
            }
            return;
        }
        venster.exec();
    } catch (const std::exception& e) {
        ToonMelding(std::string("Kon Editor niet opstarten wegens:\n\r") + e.what(), mtError, mbOK);
    }
}
