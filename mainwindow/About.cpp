/*
 * Draws a banner in code and shows it in a borderless window with the version text and a credits
 * panel that can be folded open. The constructor builds the controls with provisional texts and
 * places; doShow then runs FormActivate, which fills in the version, fits the window to the
 * picture and centres it. Mouse releases on the picture and on the credits line arrive through
 * eventFilter, because a QLabel has no click signal. Escape and a click on the picture both end in
 * Sluit.
 */
#include "mainwindow/About.h"

#include <QLabel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "foundation/Hooks.h"
#include "framework/Vitkrediet.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

namespace {

// The program's own picture: a plain banner drawn once.
QPixmap Plaatje() {
    QPixmap Beeld(585, 290);
    Beeld.fill(Qt::white);
    QPainter P(&Beeld);
    // The texts start at x 20 and are 545 wide, which leaves the same 20 pixels free on the right:
    // 585 - 20 - 545.
    P.fillRect(0, 0, 585, 70, QColor(0, 96, 64));
    P.setPen(Qt::white);
    QFont F("Arial", 22, QFont::Bold);
    P.setFont(F);
    P.drawText(QRect(20, 10, 545, 50), Qt::AlignVCenter | Qt::AlignLeft, "ZelWin2021 Classic");
    P.setPen(QColor(0, 96, 64));
    P.setFont(QFont("Arial", 11));
    P.drawText(QRect(20, 90, 545, 100), Qt::AlignLeft | Qt::TextWordWrap,
               "Aangiften inkomstenbelasting 2020 voor het belastingadvieskantoor.");
    return Beeld;
}

}  // namespace

// The std::string in the middle makes both plus signs string concatenations; two bare literals
// cannot be added. A program version "1.2" gives "Classic   Versie 1.2".
std::string VersieTekst() { return "Classic" + std::string("   Versie ") + GeefProgrammaVersie(); }

TfrmAbout::TfrmAbout(QWidget* Parent, bool AboutRol) : vq::Form(Parent) {
    setObjectName("frmAbout");
    setWindowTitle(vq::qs("Informatie over ZelWin "));
    // Qt::Window keeps this a window of its own even with a parent. Without a frame there is no
    // title bar to close it by, so the form has to provide its own ways out.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setKeyPreview(true);
    setAutoFillBackground(true);
    setFixedSize(585, 290);
    imBas = new QLabel(this);
    imBas->setObjectName("imBas");
    imBas->setPixmap(Plaatje());
    imBas->setGeometry(0, 0, 585, 290);
    imBas->installEventFilter(this);
    Lversie = new QLabel(vq::qs("versie 9.99"), this);
    Lversie->setObjectName("Lversie");
    Lversie->setStyleSheet("color: green; font-weight: bold");
    Lversie->setGeometry(12, 262, 300, 20);
    auto Link = [this](const char* Naam, const char* Tekst, int Y) {
        auto* K = new QPushButton(vq::qs(Tekst), this);
        K->setObjectName(Naam);
        K->setFlat(true);
        K->setGeometry(440, Y, 130, 22);
        K->setVisible(false);
        // K is captured by value, since the local pointer is gone by the time of the click.
        // Passing it on lets one handler tell the three buttons apart.
        connect(K, &QPushButton::clicked, this, [this, K] { sbSoftWareClick(K); });
        return K;
    };
    sbVoorw = Link("sbVoorw", "Voorwaarden...", 190);
    sbService = Link("sbService", "Service...           ", 214);
    sbSoftWare = Link("sbSoftWare", "Software...        ", 238);
    for (QPushButton* K : {sbVoorw, sbService, sbSoftWare}) K->setVisible(AboutRol);
    NewLabel1 = new QLabel(vq::qs("Met dank aan iedereen die meewerkte"), this);
    NewLabel1->setObjectName("NewLabel1");
    NewLabel1->setGeometry(330, 76, 245, 18);
    NewLabel1->installEventFilter(this);
    VitPanel1 = new QWidget(this);
    VitPanel1->setObjectName("VitPanel1");
    VitPanel1->setGeometry(330, 96, 245, 90);
    VitPanel1->setAutoFillBackground(true);
    LWErkmee = new QLabel(vq::qs("Aan ZelWin2021 werken mee:"), VitPanel1);
    LWErkmee->setGeometry(4, 2, 237, 16);
    VitKrediet1 = new TVitKrediet(VitPanel1);
    VitKrediet1->setGeometry(4, 20, 237, 66);
    VitKrediet1->SetCaption("Het ontwikkelteam\r\nDe testers\r\nDe helpdesk\r\nDe kantoren die meedachten");
    // Hiding the panel hides the heading and the credits inside it too, as they are its children.
    VitPanel1->hide();
}

void TfrmAbout::doShow() { FormActivate(); }

// Runs at each show, so the credits start folded away even if they were open the last time.
void TfrmAbout::FormActivate() {
    VitPanel1->hide();
    Lversie->setText(vq::qs(VersieTekst()));
    const QSize Maat = imBas->pixmap().size();
    imBas->setGeometry(0, 0, Maat.width(), Maat.height());
    setFixedSize(Maat);
    // The texts take the width the desktop's font needs, within the picture's right edge.
    for (QLabel* L : {Lversie, NewLabel1}) {
        // NewLabel1 runs from 330 to 575, inside the limit of 585 - 8 = 577. If the font needs 280
        // pixels it would end at 610, so it moves left to 577 - 280 = 297. A text wider than the
        // whole picture starts at 0.
        L->resize(std::max(L->width(), L->sizeHint().width()), L->height());
        if (L->x() + L->width() > Maat.width() - 8) L->move(std::max(0, Maat.width() - 8 - L->width()), L->y());
    }
    // Centred on the screen: a frameless window is put wherever the desktop likes.
    if (const QScreen* S = screen()) move(S->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void TfrmAbout::keyPress(char& Key) {
    // 27 is the character code of Escape. Key is a reference, so after the zero the caller finds
    // no key left to handle.
    if (Key == 27) {
        Key = 0;
        Sluit();
    }
}

void TfrmAbout::keyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::Escape) {
        K.key = 0;
        Sluit();
    }
}

// Escape with the form itself focused (no control of it takes the focus in the splash role).
void TfrmAbout::keyPressEvent(QKeyEvent* E) {
    if (E->key() == Qt::Key_Escape) {
        Sluit();
        return;
    }
    vq::Form::keyPressEvent(E);
}

// A modal run is ended through its result, which also gives its caller Cancel; outside such a run
// the window is simply closed.
void TfrmAbout::Sluit() {
    if (inModalRun()) setModalResult(vq::mr::Cancel);
    else close();
}

// The panel's state is read again after the toggle, so the credits and their scrolling follow what
// the panel really does: one click shows and starts them, the next hides and stops them.
void TfrmAbout::NewLabel1Click() {
    VitPanel1->setVisible(!VitPanel1->isVisible());
    VitKrediet1->setVisible(VitPanel1->isVisible());
    VitKrediet1->SetScrolling(VitPanel1->isVisible());
}

void TfrmAbout::sbSoftWareClick(QPushButton* Knop) {
    if (Knop == sbSoftWare) vq::helpJump("Andere_financiele_software_van_Korvalin");
    else if (Knop == sbVoorw) vq::helpJump("Voorwaarden_voor_softwareproducten");
    else if (Knop == sbService) vq::helpJump("Problemen");
}

// The mouse button is not checked, so a release of the right one counts as well. True ends the
// event here; whatever else the two labels receive goes on to the base class.
bool TfrmAbout::eventFilter(QObject* O, QEvent* E) {
    if (O == imBas && E->type() == QEvent::MouseButtonRelease) {
        Sluit();
        return true;
    }
    if (O == NewLabel1 && E->type() == QEvent::MouseButtonRelease) {
        NewLabel1Click();
        return true;
    }
    return vq::Form::eventFilter(O, E);
}
