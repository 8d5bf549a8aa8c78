/*
 * Lets the user give a new name or confirm a list of lines; the work itself is left to the caller,
 * which goes by the modal result. TfrmRename uses the character set of NieuwBestand twice: for
 * each typed key in its event filter, and over the whole text on OK. It does not alter the text
 * and does not look for an existing file. TfrmMemo turns a string list into the memo's text and
 * back.
 */
#include "returns/qt/Rename.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"
#include "returns/qt/NieuwBestand.h"

TfrmRename::TfrmRename(QWidget* Parent) : vq::Form(Parent) {
    setObjectName("frmRename");
    setWindowTitle(vq::qs("Aangifte andere naam geven"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    LNieuweNaam = new QLabel(vq::qs("Nieuwe naam:"), this);
    LNieuweNaam->setGeometry(16, 12, 300, 18);
    QFont Kop = LNieuweNaam->font();
    Kop.setBold(true);
    LNieuweNaam->setFont(Kop);
    edRename = new vq::LineEdit(this);
    edRename->setObjectName("edRename");
    edRename->setGeometry(16, 34, 360, 24);
    edRename->installEventFilter(this);
    sbDoRename = new QPushButton(vq::qs("Ok"), this);
    sbDoRename->setObjectName("sbDoRename");
    sbDoRename->setGeometry(208, 72, 80, 25);
    bbAnnuleren = new QPushButton(vq::qs("Annuleren"), this);
    bbAnnuleren->setObjectName("bbAnnuleren");
    bbAnnuleren->setGeometry(296, 72, 80, 25);
    setDefaultButton(sbDoRename);
    setCancelButton(bbAnnuleren);
    connect(sbDoRename, &QPushButton::clicked, this, [this] { sbDoRenameClick(); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    setFixedSize(392, 110);
    edRename->setFocus(Qt::OtherFocusReason);
}

// Blanks at either end come along: sbDoRenameClick trims only for its test on an empty name.
AnsiString TfrmRename::Naam() const { return vq::ansi(edRename->text()); }

// Does not pass the key filter, so a name set here with a dot in it is refused only at OK.
void TfrmRename::ZetNaam(const AnsiString& Naam) { edRename->setText(vq::qs(Naam)); }

void TfrmRename::sbDoRenameClick() {
    const AnsiString Tekst = Naam();
    for (char C : Tekst) {
        if (BestandsnaamTekens().Bevat(C)) continue;
        // The list is drawn from the set itself, so it cannot drift from what is refused; it
        // covers the ASCII signs only. The first wrong character ends the check.
        AnsiString Melding = "De volgende tekens zijn niet toegestaan:\n\r";
        for (int T = 32; T <= 126; ++T)
            if (!BestandsnaamTekens().Bevat(static_cast<char>(T))) Melding += AnsiString(" ") + static_cast<char>(T);
        ToonMelding(Melding, mtWarning, mbOK);
        return;
    }
    // An empty name would leave files named by their extension alone, hidden on this system.
    if (TrimSpaties(Tekst).empty()) {
        // Also reached by a name of blanks alone, as the space is in the set and passes the loop.
        ToonMelding("U dient een bestandsnaam op te geven", mtWarning, mbOK);
        return;
    }
    setModalResult(vq::mr::Ok);
}

bool TfrmRename::eventFilter(QObject* O, QEvent* E) {
    // Typing: a character outside the name set is dropped with a beep, and said (backspace is no printable key).
    if (O == edRename && E->type() == QEvent::KeyPress && !NaamtekenGetypt(static_cast<QKeyEvent*>(E)->text(), gezegd_))
        return true;
    return vq::Form::eventFilter(O, E);
}

TfrmMemo::TfrmMemo(QWidget* Parent) : vq::Form(Parent) {
    setObjectName("frmMemo");
    setWindowFlags(Qt::Dialog);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName("Memo");
    Memo->setReadOnly(true);
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A fixed-width font, with the hint as fallback where Courier New is missing, and no wrapping
    // keep columns under each other.
    QFont Vast("Courier New");
    Vast.setStyleHint(QFont::Monospace);
    Memo->setFont(Vast);
    Memo->setGeometry(0, 0, 480, 300);
    bbOk = new QPushButton(vq::qs("OK"), this);
    bbOk->setObjectName("bbOk");
    bbOk->setGeometry(304, 310, 80, 25);
    bbAnnuleren = new QPushButton(vq::qs("Annuleren"), this);
    bbAnnuleren->setObjectName("bbAnnuleren");
    bbAnnuleren->setGeometry(392, 310, 80, 25);
    setDefaultButton(bbOk);
    setCancelButton(bbAnnuleren);
    connect(bbOk, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    resize(480, 345);
}

void TfrmMemo::ZetRegels(const rt::StringList& Regels) {
    QStringList L;
    for (int I = 0; I < Regels.count(); ++I) L << vq::qs(Regels[I]);
    Memo->setPlainText(L.join('\n'));
}

rt::StringList TfrmMemo::Regels() const {
    rt::StringList Uit;
    // Empty text gives one empty line, not an empty list, and a line that held a line break comes
    // back as two.
    for (const QString& R : Memo->toPlainText().split('\n')) Uit.add(vq::ansi(R));
    return Uit;
}
