#include "foundation/ui/bbResults.h"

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
    l->addWidget(mResults, 1);
    l->addWidget(pOnder);
    setDefaultButton(bbOk);
    setCancelButton(bbOk);
    connect(bbOk, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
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
    Regels.clear();
    if (!Kop1.empty()) Regels.add(Kop1);
    if (!Kop2.empty()) Regels.add(Kop2);
    for (int i = 0; i < Lijst.count(); ++i) {
        rt::AnsiString regel;
        for (char c : Lijst[i]) {
            if (c == '\r') {
                Regels.add(regel);
                regel.clear();
            } else if (static_cast<unsigned char>(c) >= ' ') {
                regel += c;
            }
        }
        Regels.add(regel);
    }
    QStringList tekst;
    const QFontMetrics fm(mResults->font());
    int breedst = 0, hoogte = 0;
    for (int i = 0; i < Regels.count(); ++i) {
        tekst << qs(Regels[i]);
        breedst = std::max(breedst, fm.horizontalAdvance(tekst.back()));
        hoogte += fm.lineSpacing();
    }
    mResults->setPlainText(tekst.join('\n'));
    const int rand = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2 * 4;
    const int schuif = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int b = breedst + rand + schuif + 3;
    int h = hoogte + rand + schuif + pOnder->sizeHint().height() + 3;
    int x, y;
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
        y = Monitor.top() + 40;
    }
    setMaximumSize(Monitor.size());
    setGeometry(x, y, b, h);
}

TfrmResults* frmResults() { return lopendeResultaten; }

void ToonResultaten(const rt::StringList& Lijst, const rt::AnsiString& Titel, const rt::AnsiString& Kop1,
                    const rt::AnsiString& Kop2) {
    TfrmResults f(nullptr);
    if (!Titel.empty()) f.setWindowTitle(qs(Titel));
    f.Vul(Lijst, Kop1, Kop2, vq::monitorWorkArea(vq::activeForm()));
    lopendeResultaten = &f;
    f.showModal();
    lopendeResultaten = nullptr;
}

void ToonResultaat(const rt::StringList& Lijst, const rt::AnsiString& Titel) { ToonResultaten(Lijst, Titel, "", ""); }

void ToonBestandResultaat(const rt::AnsiString& Bestand, const rt::AnsiString& Titel) {
    rt::StringList l;
    l.loadFromFile(Bestand);
    ToonResultaat(l, Titel);
}
