/*
 * Shows a reader's items in a two-column list and opens the link of the selected one. VulLijst
 * makes the rows and, beside them, links_, which both the status bar and the opening of a link
 * read through the number stored in each row. ShowItems fills the list before it runs the window
 * modally. Showing the window then starts a timer, whose single tick selects the first row, and
 * that selection puts the link in the status bar and enables the button.
 */
#include "tools/qt/RSSReaderDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "foundation/Starten.h"
#include "framework/VitComps.h"
#include "platform/qt/Tekst.h"
#include "tools/qt/KwoRSSReader.h"

TRSSReaderDlg::TRSSReaderDlg(QWidget* Eigenaar, TRSSReader& Lezer) : QDialog(Eigenaar), lezer_(Lezer) {
    setObjectName("RSSReaderDlg");
    setWindowTitle(vq::qs("Vuzorudarezidez & Ireduzodeda nieuws"));
    resize(559, 307);
    setFont(QFont("Arial", font().pointSize()));
    auto* Indeling = new QVBoxLayout(this);
    Indeling->setContentsMargins(0, 0, 0, 0);
    LV1 = new QTreeWidget(this);
    LV1->setObjectName("LV1");
    LV1->setRootIsDecorated(false);
    LV1->setColumnCount(2);
    LV1->setHeaderLabels({"Titel", "Datum"});
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    LV1->header()->setStretchLastSection(false);
    LV1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    LV1->header()->resizeSection(1, 150);
    InstalleerLijstWiel(LV1);
    // The list has the focus, so its key releases reach the dialog only through this filter.
    LV1->installEventFilter(this);
    Indeling->addWidget(LV1, 1);
    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    auto* Knoppen = new QHBoxLayout(Panel1);
    sbLeesVerder = new QPushButton("Lees verder...", Panel1);
    sbLeesVerder->setObjectName("sbLeesVerder");
    // Nothing is selected yet; LV1Change enables the button at the first selection.
    sbLeesVerder->setEnabled(false);
    // A push button in a QDialog is auto-default unless told otherwise, and Enter would then click
    // it as well as open the link from the list.
    sbLeesVerder->setAutoDefault(false);
    SpeedButton1 = new QPushButton("Sluiten", Panel1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setAutoDefault(false);
    Knoppen->addWidget(sbLeesVerder);
    Knoppen->addStretch(1);
    Knoppen->addWidget(SpeedButton1);
    Indeling->addWidget(Panel1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    StatusPaneel = new QLabel(StatusBar1);
    StatusPaneel->setMinimumWidth(50);
    StatusBar1->addWidget(StatusPaneel, 1);
    Indeling->addWidget(StatusBar1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
    connect(LV1, &QTreeWidget::itemSelectionChanged, this, [this] { LV1Change(); });
    connect(LV1, &QTreeWidget::itemDoubleClicked, this, [this] { LV1DblClick(); });
    connect(sbLeesVerder, &QPushButton::clicked, this, [this] { LV1DblClick(); });
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
}

void TRSSReaderDlg::ZetCaption(const AnsiString& Caption) { setWindowTitle(vq::qs(Caption)); }

// Rebuilds rows and links together, so that the stored numbers stay valid when the list is filled
// again.
int TRSSReaderDlg::VulLijst() {
    LV1->clear();
    links_.clear();
    auto Rij = [this](const AnsiString& Titel, const AnsiString& Datum, const AnsiString& Link) {
        auto* Item = new QTreeWidgetItem(LV1, QStringList{vq::qs(" " + Titel), vq::qs(Datum)});
        // The number is taken before the link is added: the first row stores 0 and its link
        // becomes links_[0].
        Item->setData(0, Qt::UserRole, static_cast<int>(links_.size()));
        links_.push_back(Link);
    };
    // Only this kind of reader supplies a filter result and a date; the items of another reader
    // are all listed, with an empty date.
    if (const auto* Kwo = dynamic_cast<const TKwoRSSReader*>(&lezer_)) {
        for (const TRSSData& D : Kwo->Gegevens())
            if (D.Passed) Rij(D.Title, D.DateText, D.Link);
    } else {
        for (const TRSSItem& I : lezer_.Items()) Rij(I.Titel, "", I.Link);
    }
    return LV1->topLevelItemCount();
}

// The result is true even when the list is empty and no window appeared.
bool TRSSReaderDlg::ShowItems() {
    if (VulLijst() > 0) exec();
    return true;
}

void TRSSReaderDlg::showEvent(QShowEvent* E) {
    QDialog::showEvent(E);
    Timer1->start();
}

void TRSSReaderDlg::Timer1Timer() {
    // Stopping first makes the repeating timer fire once per showing; otherwise it would put the
    // selection back on the first row every 100 ms.
    Timer1->stop();
    if (LV1->isEnabled() && LV1->isVisible()) LV1->setFocus();
    if (LV1->topLevelItemCount() > 0) LV1->setCurrentItem(LV1->topLevelItem(0));
}

void TRSSReaderDlg::LV1Change() {
    StatusPaneel->clear();
    const QList<QTreeWidgetItem*> Gekozen = LV1->selectedItems();
    if (Gekozen.isEmpty()) return;
    const int Nr = Gekozen.front()->data(0, Qt::UserRole).toInt();
    StatusPaneel->setText(vq::qs(links_[static_cast<size_t>(Nr)]));
    sbLeesVerder->setEnabled(true);
}

// Serves the double click, the button and Enter alike; without a selected row it does nothing.
void TRSSReaderDlg::LV1DblClick() {
    const QList<QTreeWidgetItem*> Gekozen = LV1->selectedItems();
    if (Gekozen.isEmpty()) return;
    OpenLink(links_[static_cast<size_t>(Gekozen.front()->data(0, Qt::UserRole).toInt())]);
}

void TRSSReaderDlg::keyPressEvent(QKeyEvent* E) {
    if (E->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    // Enter opens the link on its release in the list, not as the dialog's default button.
    if (E->key() == Qt::Key_Return || E->key() == Qt::Key_Enter) return;
    QDialog::keyPressEvent(E);
}

bool TRSSReaderDlg::eventFilter(QObject* O, QEvent* E) {
    if (O == LV1 && E->type() == QEvent::KeyRelease) {
        const auto* K = static_cast<QKeyEvent*>(E);
        // A key held down repeats its releases too; skipping those opens the link once per press.
        if ((K->key() == Qt::Key_Return || K->key() == Qt::Key_Enter) && !K->isAutoRepeat()) LV1DblClick();
    }
    return QDialog::eventFilter(O, E);
}
