/*
 * Shows a list of texts in a modal window, as plain text or, when column heads are given, as a
 * table. ToonBestandResultaat and ToonResultaat both lead to ToonResultaten, which has Vul prepare
 * everything before the form runs. Vul splits the items into rows and cells, builds the lines kept
 * in Regels, fills one of the two views and sizes the window to fit its monitor. The print and
 * copy buttons work from Regels, not from the view, so Vul must run before they are used.
 */
#include "foundation/ui/bbResults.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"

using vq::ansi;
using vq::qs;

namespace {

TfrmResults* lopendeResultaten = nullptr;


}  // namespace

TfrmResults::TfrmResults(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowTitle(QStringLiteral("Resultaten "));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    mResults = new QPlainTextEdit(this);
    mResults->setObjectName("mResults");
    mResults->setReadOnly(true);
    mResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    lvResults = new QTreeWidget(this);
    lvResults->setObjectName("lvResults");
    lvResults->setRootIsDecorated(false);
    lvResults->setSelectionMode(QAbstractItemView::NoSelection);
    // The list can't be selected from or focused, so the keyboard stays with the buttons.
    lvResults->setFocusPolicy(Qt::NoFocus);
    lvResults->hide();
    pOnder = new QWidget(this);
    pOnder->setObjectName("pOnder");
    auto* rij = new QHBoxLayout(pOnder);
    bbOk = new QPushButton(QStringLiteral("Ok"), pOnder);
    bbPrinten = new QPushButton(QStringLiteral("Afdrukken"), pOnder);
    bbPrinten->setObjectName("bbPrinten");
    bbKopieeren = new QPushButton(QString::fromUtf8("Kopi\u00EBren naar klembord"), pOnder);
    bbKopieeren->setObjectName("bbKopieeren");
    rij->addStretch();
    for (auto* b : {bbOk, bbPrinten, bbKopieeren}) {
        b->setAutoDefault(false);
        rij->addWidget(b);
    }
    rij->addStretch();
    // Both views share the same stretch and place; Vul hides one of them, so the other takes all
    // the room above the buttons.
    l->addWidget(mResults, 1);
    l->addWidget(lvResults, 1);
    l->addWidget(pOnder);
    setDefaultButton(bbOk);
    // One button serves as default and cancel, as there is nothing to decide here.
    setCancelButton(bbOk);
    connect(bbOk, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    // Regels is read at the moment of the click, so the lambda sees what Vul stored after the
    // constructor ran.
    connect(bbPrinten, &QPushButton::clicked, this, [this] { PrintStrings(Regels); });
    connect(bbKopieeren, &QPushButton::clicked, this, [this] {
        vq::setClipboardText(Regels.text());
        ToonMelding(
            "De gehele tekst is gekopieerd naar het klembord. U kunt deze tekst \r\nplakken in een e-mail of ander "
            "tekstdocument (sneltoets: Ctrl+V)",
            mtInformation, mbOK);
    });
}

void TfrmResults::Vul(const rt::StringList& Lijst, const rt::AnsiString& Kop1, const rt::AnsiString& Kop2,
                      QRect Monitor) {
    std::vector<rt::AnsiString> Koppen;
    // Empty heads are skipped, so a lone Kop2 becomes the heading of the first and only column.
    for (const rt::AnsiString* K : {&Kop1, &Kop2})
        if (!K->empty()) Koppen.push_back(*K);
    // At least one column, so that text without heads still has a cell to go in.
    const std::size_t Kolommen = std::max<std::size_t>(Koppen.size(), 1);
    // Every item without its characters below the space; a carriage return starts a new line, and under
    // two column heads a tab starts the line's next column (the last column takes the rest, where a tab
    // parts the words as a blank: "Document\tis" stays two words).
    std::vector<std::vector<rt::AnsiString>> Rijen;
    for (int i = 0; i < Lijst.count(); ++i) {
        std::vector<rt::AnsiString> Rij(1);
        for (char c : Lijst[i]) {
            if (c == '\r') {
                Rijen.push_back(std::move(Rij));
                // The row was moved away, so it is set back to one empty cell before the next
                // characters are added.
                Rij.assign(1, {});
            } else if (c == '\t' && Rij.size() < Kolommen) {
                Rij.emplace_back();
            } else if (c == '\t' && Kolommen > 1) {
                Rij.back() += ' ';
            } else if (static_cast<unsigned char>(c) >= ' ') {
                Rij.back() += c;
            }
        }
        // Closes the last row of each item, so an empty item still gives one empty row.
        Rijen.push_back(std::move(Rij));
    }
    // The printed and copied lines: the heads, then the rows, every column but the last padded to its widest
    // text and two spaces.
    std::vector<std::size_t> Tekens(Kolommen, 0);
    auto Meet = [&](const std::vector<rt::AnsiString>& Rij) {
        // Rows never have more cells than Kolommen, because a tab adds a cell only below that
        // number; this keeps the index into Tekens valid.
        for (std::size_t k = 0; k < Rij.size(); ++k) Tekens[k] = std::max(Tekens[k], Rij[k].size());
    };
    Meet(Koppen);
    for (const auto& Rij : Rijen) Meet(Rij);
    auto Regel = [&](const std::vector<rt::AnsiString>& Rij) {
        rt::AnsiString r;
        for (std::size_t k = 0; k < Rij.size(); ++k) {
            r += Rij[k];
            // Meet must have seen the heads and every row first, otherwise this unsigned
            // subtraction could wrap. With a widest text of 5, "Nr" gets 5 + 2 - 2 = 5 blanks, and
            // the next column starts at position 7. The last cell of a row gets no padding.
            if (k + 1 < Rij.size()) r += rt::AnsiString(Tekens[k] + 2 - Rij[k].size(), ' ');
        }
        return r;
    };
    Regels.clear();
    if (!Koppen.empty()) Regels.add(Regel(Koppen));
    for (const auto& Rij : Rijen) Regels.add(Regel(Rij));

    int breedst = 0, hoogte = 0;
    // Without heads there is one column, so the lines in Regels carry no padding and can be shown
    // as they are.
    if (Koppen.empty()) {
        QStringList tekst;
        const QFontMetrics fm(mResults->font());
        for (int i = 0; i < Regels.count(); ++i) {
            tekst << qs(Regels[i]);
            breedst = std::max(breedst, fm.horizontalAdvance(tekst.back()));
            hoogte += fm.lineSpacing();
        }
        mResults->setPlainText(tekst.join('\n'));
        lvResults->hide();
        mResults->show();
    } else {
        // The heads are the list's own column headings, not lines of its text.
        QStringList koppen;
        for (const rt::AnsiString& K : Koppen) koppen << qs(K);
        lvResults->clear();
        lvResults->setColumnCount(static_cast<int>(Kolommen));
        lvResults->setHeaderLabels(koppen);
        const QFontMetrics fm(lvResults->font());
        std::vector<int> Breedte(Kolommen, 0);
        // The widths start from the heads, so a column with short texts still shows its heading in
        // full.
        for (std::size_t k = 0; k < Kolommen; ++k) Breedte[k] = fm.horizontalAdvance(koppen[static_cast<int>(k)]);
        for (const auto& Rij : Rijen) {
            auto* Item = new QTreeWidgetItem(lvResults);
            for (std::size_t k = 0; k < Rij.size(); ++k) {
                Item->setText(static_cast<int>(k), qs(Rij[k]));
                // Measured in pixels for the screen, apart from the character counts in Tekens
                // that align the printed and copied lines.
                Breedte[k] = std::max(Breedte[k], fm.horizontalAdvance(qs(Rij[k])));
            }
        }
        const int marge = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin) + fm.averageCharWidth() * 2;
        for (std::size_t k = 0; k < Kolommen; ++k) {
            lvResults->setColumnWidth(static_cast<int>(k), Breedte[k] + marge);
            breedst += Breedte[k] + marge;
        }
        // One row extra for the column headings, and 4 pixels of space per row.
        hoogte = static_cast<int>(Rijen.size() + 1) * (fm.lineSpacing() + 4);
        mResults->hide();
        lvResults->show();
    }
    const int rand = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2 * 4;
    // Room for both scroll bars is added whether or not they appear, so a bar that does show
    // doesn't cover the text.
    const int schuif = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int b = breedst + rand + schuif + 3;
    int h = hoogte + rand + schuif + pOnder->sizeHint().height() + 3;
    int x, y;
    // On a monitor 1920 wide, a 600 wide window is centred at 660 from the left. From 1840 on, the
    // width is held at 1840 and the window starts at 80, ending at the right edge.
    if (b < Monitor.width() - 80) {
        x = Monitor.left() + (Monitor.width() - b) / 2;
    } else {
        b = Monitor.width() - 80;
        x = Monitor.left() + 80;
    }
    if (h < Monitor.height() - 80) {
        y = Monitor.top() + (Monitor.height() - h) / 2;
    } else {
        h = Monitor.height() - 80;
        // A height that doesn't fit is cut to 80 less than the monitor, which leaves 40 above and
        // 40 below; the views scroll for the rest.
        y = Monitor.top() + 40;
    }
    // Keeps the user from dragging the window larger than the monitor it was placed on.
    setMaximumSize(Monitor.size());
    setGeometry(x, y, b, h);
}

TfrmResults* frmResults() { return lopendeResultaten; }

void ToonResultaten(const rt::StringList& Lijst, const rt::AnsiString& Titel, const rt::AnsiString& Kop1,
                    const rt::AnsiString& Kop2) {
    TfrmResults f(nullptr);
    if (!Titel.empty()) f.setWindowTitle(qs(Titel));
    // The active form is asked for before this dialog is shown, so the results open on the monitor
    // of the window the user was working in.
    f.Vul(Lijst, Kop1, Kop2, vq::monitorWorkArea(vq::activeForm()));
    // The form lives on the stack, so the pointer is set only for the duration of showModal.
    lopendeResultaten = &f;
    f.showModal();
    lopendeResultaten = nullptr;
}

// Two empty heads select the plain text view in Vul.
void ToonResultaat(const rt::StringList& Lijst, const rt::AnsiString& Titel) { ToonResultaten(Lijst, Titel, "", ""); }

void ToonBestandResultaat(const rt::AnsiString& Bestand, const rt::AnsiString& Titel) {
    rt::StringList l;
    l.loadFromFile(Bestand);
    // Goes on without heads, so tabs in the file's lines are dropped rather than made into
    // columns.
    ToonResultaat(l, Titel);
}
