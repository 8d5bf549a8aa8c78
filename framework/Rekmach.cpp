/*
 * Builds the calculator window and does its arithmetic on two operands kept as text with a decimal
 * comma. Digit and operator keys, clicked or typed, go to Toets, which edits the operand at
 * huidig_ or starts a calculation. Evalueer decides the order of operations; RekenUit has one of
 * them done, puts the result in operand_[0] and has ToonUitkomst show it, or the text for fout_.
 * The label is state too: the memory and the paste read their value back from it through Uitkomst.
 * When uitkomstGetoond_ is set, a digit or comma first clears the calculation.
 */
#include "framework/Rekmach.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cmath>
#include <memory>
#include <optional>

#include "foundation/ExtFunc.h"
#include "foundation/KorvalinIni.h"
#include "framework/VitComps.h"
#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/NumFormat.h"

using rt::AnsiString;
using rt::Int32;

namespace {

constexpr long double Uitkomstgrens = 2147483647.0L;  // the largest magnitude a result may have

const char* const Sectie = "RekenMachine";
const char* const RekmachSleutel = "Wetenschappelijk";

// A return value of 0 counts as success; RekenOp turns anything else into error 1.
bool LeesGeheel(const AnsiString& T, Int32& Waarde) { return rt::num::parseInt32(T, Waarde) == 0; }

// An operand with its first comma as decimal mark.
std::optional<long double> LeesGetal(AnsiString T) {
    // Only the first comma is replaced, which is enough because KommaIngedrukt refuses a second
    // one. Text that cannot be read gives an empty optional, and the callers make that error 1.
    if (const auto P = T.find(','); P != AnsiString::npos) T[P] = '.';
    return rt::num::parseFloat(T, '.');
}

// The result has a comma even when its value is whole, so RekenUit treats it as a decimal number
// in the next calculation too.
AnsiString Met30Decimalen(long double X) { return rt::num::formatFixed(X, 30, ','); }

// The operand as the display shows it: 10 characters, a leading minus sign not counted.
AnsiString Afgekapt(const AnsiString& Operand) {
    // The text is cut, not rounded: two thirds shows as 0,66666666, and its negative as
    // -0,66666666.
    if (!Operand.empty() && Operand[0] == '-') return "-" + Operand.substr(1, 10);
    return Operand.substr(0, 10);
}

}  // namespace

AnsiString KoersTekst() {
    // Six zeros in front, a comma before the last five digits, the leading zeros removed.
    AnsiString T = "000000" + rt::num::intToStr(Koers);
    // For 220371 the padded text is 000000220371, the comma goes in at position 7 and 2,20371
    // remains. The padding ensures that there are at least five digits to count back over.
    T.insert(T.size() - 5, ",");
    const auto Eerste = T.find_first_not_of('0');
    return Eerste == AnsiString::npos ? T : T.substr(Eerste);
}

// The owner may be a control inside a form, so its top-level window is passed on; without an owner
// that is null.
TRekenMachine::TRekenMachine(QWidget* Eigenaar) : vq::Form(Eigenaar ? Eigenaar->window() : nullptr) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(vq::qs("Rekenmachine"));
    setKeyPreview(true);
    setFixedSize(188, 241);
    QPalette Wit = palette();
    Wit.setColor(QPalette::Window, Qt::white);
    setPalette(Wit);
    setAutoFillBackground(true);

    // Every widget below is a Qt child of the window.
    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setGeometry(40, 4, 144, 24);
    NewLabelRekm = new QLabel(vq::qs("0"), Panel1);
    NewLabelRekm->setObjectName("NewLabelRekm");
    NewLabelRekm->setFont(vq::makeFont("Arial", 10, true));
    NewLabelRekm->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NewLabelRekm->setGeometry(0, 0, 140, 24);

    auto Snelknop = [this](const char* Naam, const char* Tekst, int X, int Y) {
        auto* B = new QToolButton(this);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->setFocusPolicy(Qt::NoFocus);  // speed buttons never take the focus
        B->setGeometry(X, Y, 32, 23);
        return B;
    };
    // The key is captured by value because the connection outlives this constructor. Snelknop is
    // captured by reference, which is enough since it is used only while the buttons are being
    // made.
    auto Toetsknop = [this, &Snelknop](const char* Naam, const char* Tekst, int X, int Y, char Key) {
        QToolButton* B = Snelknop(Naam, Tekst, X, Y);
        connect(B, &QToolButton::clicked, this, [this, Key] { vq::guarded([this, Key] { Toets(Key); }); });
        return B;
    };
    auto Bitknop = [this](const char* Naam, const char* Tekst, int X, int Y, int Breedte) {
        auto* B = new QPushButton(vq::qs(Tekst), this);
        B->setObjectName(Naam);
        B->setGeometry(X, Y, Breedte, 25);
        // In a dialog Qt makes push buttons auto-default, and the one with the focus would then
        // answer Enter.
        B->setAutoDefault(false);
        return B;
    };

    MC1 = Snelknop("MC1", "MC", 4, 32);
    MR1 = Snelknop("MR1", "MR", 4, 57);
    MS1 = Snelknop("MS1", "MS", 4, 82);
    MP1 = Snelknop("MP1", "M+", 4, 107);
    MC1->setToolTip(vq::qs("Geheugen leegmaken (zie Help-F1)"));
    MR1->setToolTip(vq::qs("Plaats geheugen in het uitkomstvenster (zie Help-F1)"));
    MS1->setToolTip(vq::qs("Bewaar de uitkomst in het geheugen (zie Help-F1)"));
    MP1->setToolTip(vq::qs("Tel de uitkomst op bij het getal in het geheugen (zie Help-F1)"));
    // The memory starts empty, so there is nothing to recall until GeheugenBewaren or GeheugenPlus
    // has filled it.
    MR1->setEnabled(false);
    connect(MC1, &QToolButton::clicked, this, [this] { vq::guarded([this] { GeheugenWissen(); }); });
    connect(MR1, &QToolButton::clicked, this, [this] { vq::guarded([this] { GeheugenTerug(); }); });
    connect(MS1, &QToolButton::clicked, this, [this] { vq::guarded([this] { GeheugenBewaren(); }); });
    connect(MP1, &QToolButton::clicked, this, [this] { vq::guarded([this] { GeheugenPlus(); }); });

    ButtonClear = Toetsknop("ButtonClear", "C", 40, 32, 'C');
    ButtonClearOperand = Toetsknop("ButtonClearOperand", "CE", 76, 32, 'D');
    ButtonBS = Toetsknop("ButtonBS", "BS", 112, 32, 8);
    ButtonProcent = Toetsknop("ButtonProcent", "%", 148, 32, '%');
    ButtonClear->setToolTip(vq::qs("Wist berekening (C)"));
    ButtonClearOperand->setToolTip(vq::qs("Wist laatste getal (Del)"));
    ButtonBS->setToolTip(vq::qs("Wist laatste cijfer (BkSp)"));

    const char* const Namen[10] = {"Button0", "Button1", "Button2", "Button3", "Button4",
                                   "Button5", "Button6", "Button7", "Button8", "Button9"};
    for (int I = 1; I <= 9; ++I) {
        const char Cijfer = static_cast<char>('0' + I);
        const char Tekst[2] = {Cijfer, 0};
        // Three columns of 36 pixels and rows of 25 counted upwards from 107: 1 comes at (40,
        // 107), 5 at (76, 82) and 9 at (112, 57).
        Button[static_cast<std::size_t>(I)] =
            Toetsknop(Namen[I], Tekst, 40 + (I - 1) % 3 * 36, 107 - (I - 1) / 3 * 25, Cijfer);
    }
    Button[0] = Toetsknop(Namen[0], "0", 40, 132, '0');
    ButtonSign = Toetsknop("ButtonSign", "+/-", 76, 132, 'M');
    ButtonSign->setToolTip(vq::qs("Maakt getal negatief of positief (M)"));
    ButtonKomma = Toetsknop("ButtonKomma", ",", 112, 132, ',');

    ButtonDiv = Toetsknop("ButtonDiv", "/", 148, 57, '/');
    ButtonMul = Toetsknop("ButtonMul", "x", 148, 82, '*');
    ButtonMin = Toetsknop("ButtonMin", "-", 148, 107, '-');
    ButtonPlus = Toetsknop("ButtonPlus", "+", 148, 132, '+');
    NietZicht = Snelknop("NietZicht", "", 0, 0);
    NietZicht->hide();
    // An exclusive group does not let its checked button be released without checking another. The
    // hidden NietZicht is therefore a member: checking it releases the four visible operators.
    operatoren_ = new QButtonGroup(this);
    for (QToolButton* B : {ButtonDiv, ButtonMul, ButtonMin, ButtonPlus, NietZicht}) {
        B->setCheckable(true);
        operatoren_->addButton(B);
    }
    operatoren_->setExclusive(true);

    // Guilder to euro ("E"), euro to guilder ("F").
    ButFtoE = Snelknop("ButFtoE", "\x83>\x80", 4, 157);
    ButEtoF = Snelknop("ButEtoF", "\x80>\x83", 4, 132);
    connect(ButFtoE, &QToolButton::clicked, this, [this] { vq::guarded([this] { Euro('/'); }); });
    connect(ButEtoF, &QToolButton::clicked, this, [this] { vq::guarded([this] { Euro('*'); }); });
    ButFtoE->setToolTip(vq::qs("Converteert huidig bedrag in Guldens naar Euro's (E)\nKoers = 1 / " + KoersTekst()));
    ButEtoF->setToolTip(vq::qs("Converteert huidig bedrag in Euro's naar Guldens (F)\nKoers = " + KoersTekst()));

    ButtonKapOmhoog = Bitknop("ButtonKapOmhoog", "", 40, 157, 32);
    ButtonKapOmlaag = Bitknop("ButtonKapOmlaag", "", 76, 157, 32);
    ButtonKapOmhoog->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    ButtonKapOmlaag->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    ButtonKapOmhoog->setToolTip(vq::qs("Rondt bedrag omhoog af"));
    ButtonKapOmlaag->setToolTip(vq::qs("Rondt bedrag omlaag af"));
    ButtonIs = Bitknop("ButtonIs", "=", 112, 157, 68);
    ButtonKopie = Bitknop("ButtonKopie", "Plak", 4, 186, 88);
    ButtonKopie->setToolTip(vq::qs("Plakt getal in veld"));
    // Pasting becomes possible once ZetPlakDoel has named a field.
    ButtonKopie->setEnabled(false);
    bbhelp = vq::create<TVitBitBtn>(this, this);
    bbhelp->SetCaption("Help");
    bbhelp->SetKind(bkHelp);
    bbhelp->SetGlyphSoort(gsHelp);
    bbhelp->SetHelpContext(102);
    bbhelp->setObjectName("bbhelp");
    bbhelp->setGeometry(96, 186, 88, 25);
    bbhelp->setAutoDefault(false);
    connect(ButtonIs, &QPushButton::clicked, this, [this] { vq::guarded([this] { Toets('='); }); });
    connect(ButtonKapOmhoog, &QPushButton::clicked, this, [this] { vq::guarded([this] { Toets('H'); }); });
    connect(ButtonKapOmlaag, &QPushButton::clicked, this, [this] { vq::guarded([this] { Toets('L'); }); });
    connect(ButtonKopie, &QPushButton::clicked, this, [this] { vq::guarded([this] { Toets('P'); }); });

    Wetenschappelijk1 = new QCheckBox(vq::qs("Wetenschappelijk"), this);
    Wetenschappelijk1->setObjectName("Wetenschappelijk1");
    Wetenschappelijk1->setToolTip(vq::qs("Toepassen simpele of wetenschappelijke rekenmethode (zie F1-Help)"));
    Wetenschappelijk1->setGeometry(4, 215, 180, 20);
    vq::setTabStop(Wetenschappelijk1, false);
    // The check box takes the focus by a click but not by the Tab key.
    Wetenschappelijk1->setFocusPolicy(Qt::ClickFocus);
    // Evalueer reads the check box at each step, so a switch halfway could leave a deferred
    // addition unfinished; clearing prevents that. The clicked signal comes from the user only, so
    // setChecked below does not trigger it.
    connect(Wetenschappelijk1, &QCheckBox::clicked, this, [this] { vq::guarded([this] { WisAlles(); }); });

    // "Plak" comes first in the tab order.
    int Positie = 0;
    // The casts give the list one element type, since the button classes differ.
    for (QWidget* W : {static_cast<QWidget*>(ButtonKopie), static_cast<QWidget*>(ButtonIs),
                       static_cast<QWidget*>(ButtonKapOmhoog), static_cast<QWidget*>(ButtonKapOmlaag),
                       static_cast<QWidget*>(bbhelp)})
        vq::setTabOrder(W, Positie++);

    // This needs the display label and the operator buttons, so it comes after they have been
    // made. It also checks NietZicht, so that no operator counts as pending at the start.
    WisAlles();
    try {
        KorvalinIniRef Ini = GeefKorvalinINI();
        if (Ini && Ini->readInteger(Sectie, RekmachSleutel, 0) != 0) Wetenschappelijk1->setChecked(true);
    } catch (const std::exception&) {
        // Without readable settings the calculator starts in simple mode.
    }
}

// The check box can still be read here, because Qt deletes child widgets in the base class
// destructor, after this body. No exception may leave a destructor, as that would end the program,
// hence the catch of everything.
TRekenMachine::~TRekenMachine() {
    try {
        KorvalinIniRef Ini = GeefKorvalinINI();
        if (Ini) Ini->writeInteger(Sectie, RekmachSleutel, Wetenschappelijk() ? 1 : 0);
    } catch (...) {
        // A setting that cannot be written is not worth a message when the window goes.
    }
}

void TRekenMachine::doShow() {
    const QRect Werkgebied = vq::monitorWorkArea(this);
    move(Werkgebied.center() - QPoint(width() / 2, height() / 2));
}

bool TRekenMachine::Wetenschappelijk() const { return Wetenschappelijk1->isChecked(); }

// This is the text on the label, not the operand behind it. A result with 30 decimals is therefore
// read back shortened, and after an error this gives the error text.
AnsiString TRekenMachine::Uitkomst() const { return vq::ansi(NewLabelRekm->text()); }

void TRekenMachine::ZetDisplay(const AnsiString& Tekst) { NewLabelRekm->setText(vq::qs(Tekst)); }

// ---- opening

void TRekenMachine::ZetPlakDoel(QWidget* Doel) {
    // The pointer becomes null by itself when the field is destroyed; heeftPlakDoel_ stays true,
    // so Plakken tests both.
    plakDoel_ = Doel;
    heeftPlakDoel_ = true;
    ButtonKopie->setEnabled(true);
}

// Opens with a value from elsewhere as the first operand and the operator already pressed. With
// '*' and 12,50 the operand becomes 12,50, the multiplication is pending and the next digit goes
// to the second operand. Operator 0 leaves everything as it was.
void TRekenMachine::StartMetWaarde(char Operator, const AnsiString& Waarde) {
    if (Operator == 0) return;
    AnsiString T = TrimSpaties(Waarde).substr(0, 255);
    // An operand must hold a readable number, so an empty text or a lone minus sign becomes 0.
    if (T.empty() || T == "-") T = "0";
    operand_[0] = T;
    huidig_ = 0;
    ToonUitkomst();
    vq::setTabOrder(ButtonKopie, 0);
    // Toets knows only the capital X and would ignore the small one.
    if (Operator == 'x' || Operator == 'X') Operator = '*';
    else if (Operator == ':' || Operator == '\\') Operator = '/';
    Toets(Operator);
}

// ---- keys

void TRekenMachine::keyDown(vq::KeyInfo& K) {
    // Delete is handled as a key rather than as a character, so it is caught here and passed on as
    // 'D'. With Ctrl or Alt it is left alone.
    if (K.key == vq::vk::Delete && !(K.shift & (vq::shift::Ctrl | vq::shift::Alt))) {
        Toets('D');
        K.key = 0;
    }
}

void TRekenMachine::keyPress(char& Key) {
    // The character is copied before Key is set to zero, which marks it as used. Toets expects
    // capitals, so small letters are converted here.
    const char C = rt::upperChar(Key);
    Key = 0;
    if (C == 'E') Euro('/');
    else if (C == 'F' || C == 'G') Euro('*');
    else Toets(C);
}

// Takes one key from a button, the keyboard or the methods that imitate typing. Digits and commas
// edit an operand, operators go through OperatorIngedrukt, and '=' evaluates directly.
void TRekenMachine::Toets(char Key) {
    if (Key == ',' || Key == '.' || (Key >= '0' && Key <= '9')) {
        if (uitkomstGetoond_) WisAlles();
        // WisAlles sets this flag, so it has to be cleared afterwards; otherwise the second digit
        // of a number would wipe the first.
        uitkomstGetoond_ = false;
    }
    // Evalueer postpones an addition only while this holds '*' or '/'. Clearing it for each key
    // lets '=' and 'P' finish a calculation that was postponed.
    laatsteOperator_ = 0;
    switch (Key) {
        case 8:
        case 'B': CijferIngedrukt(8); break;
        case 27: setModalResult(vq::mr::Cancel); break;
        case '%':
            OperatorIngedrukt('%');
            OperatorKnop(0);
            break;
        case '*':
        case '+':
        case '-':
        case '/':
        case ':':
        case '\\':
        case 'X': {
            const char Op = Key == ':' || Key == '\\' ? '/' : Key == 'X' ? '*' : Key;
            laatsteOperator_ = Op;
            OperatorIngedrukt(Op);
            break;
        }
        case ',':
        case '.': KommaIngedrukt(); break;
        case '0': NulIngedrukt(); break;
        case 'M': CijferIngedrukt('M'); break;
        case '=':
            Evalueer();
            // Set after Evalueer, which still needs the pending operator. RekenUit does nothing
            // for '=', so pressing it again leaves the result unchanged.
            operator_ = '=';
            uitkomstGetoond_ = true;
            OperatorKnop(0);
            break;
        case 'C': WisAlles(); break;
        case 'D': WisOperand(); break;
        case 'H':
        case 'L':
            // Rounding takes the place of the pending operator and works on the first operand. It
            // goes straight to RekenUit, without the precedence rules of Evalueer.
            operator_ = Key;
            RekenUit();
            uitkomstGetoond_ = true;
            OperatorKnop(0);
            break;
        case 'P': Plakken(); break;
        default:
            if (Key >= '1' && Key <= '9') CijferIngedrukt(Key);
            break;  // other keys are ignored
    }
}

// ---- typing an operand

void TRekenMachine::CijferIngedrukt(char Key) {
    AnsiString& Op = operand_[static_cast<std::size_t>(huidig_)];
    if (Key == 8) {
        // A calculated operand can be far longer than the display, so it is cut back first. After
        // 5 / 2 the operand is 2,5 followed by 29 zeros: cutting and dropping the zeros leaves 2,5
        // as shown, and Backspace makes it 2 with a comma.
        if (Op.size() > 10) Op.resize(10);
        if (uitkomstGetoond_ && Op.find(',') != AnsiString::npos)
            while (!Op.empty() && Op.back() == '0') Op.pop_back();
        if (!Op.empty()) Op.pop_back();
        // Removing the last digit leaves 0 instead of an empty text.
        if (Op.empty() || Op == "-") Op = "0";
        uitkomstGetoond_ = false;
    } else if (Key == 'M') {
        if (!Op.empty() && Op[0] == '-') {
            Op.erase(0, 1);
        } else {
            uitkomstGetoond_ = false;
            Op.insert(0, "-");
        }
    } else {
        // At most nine digits and a comma; a minus sign is not counted.
        const bool Min = !Op.empty() && Op[0] == '-';
        // The comma takes up a position as well, so 1234,5678 is full. The nine characters of
        // -12345678 still leave room for one more.
        if (!uitkomstGetoond_ && (Op.size() > 9 || (Op.size() == 9 && !Min))) {
            vq::beep();
            return;
        }
        // A digit replaces a lone zero, but a comma keeps it: 0 and 5 give 5, -0 and 5 give -5,
        // and 0 and a comma start a fraction.
        if (Key != ',') {
            if (Op == "0") Op.clear();
            else if (Op == "-0") Op = "-";
        }
        Op += Key;
    }
    ToonUitkomst();
}

void TRekenMachine::NulIngedrukt() {
    const AnsiString& Op = operand_[static_cast<std::size_t>(huidig_)];
    if (huidig_ == 0 && (Op.empty() || Op == "-")) return;
    CijferIngedrukt('0');
}

void TRekenMachine::KommaIngedrukt() {
    AnsiString& Op = operand_[static_cast<std::size_t>(huidig_)];
    // A second comma only gives a beep. LeesGetal depends on this, because it converts one comma.
    if (Op.find(',') != AnsiString::npos) {
        vq::beep();
        return;
    }
    if (Op.empty() || Op == "-") Op += '0';
    CijferIngedrukt(',');
}

// ---- operators and calculation

void TRekenMachine::OperatorKnop(char Operator) {
    // The characters '%' and 0 fall through to NietZicht, which releases the visible operator
    // buttons.
    QToolButton* B = NietZicht;
    switch (Operator) {
        case '/': B = ButtonDiv; break;
        case '*': B = ButtonMul; break;
        case '-': B = ButtonMin; break;
        case '+': B = ButtonPlus; break;
        default: break;
    }
    B->setChecked(true);
}

bool TRekenMachine::OperatorKnopIngedrukt() const { return !NietZicht->isChecked(); }

// Pressing an operator first completes the pending one if a second operand was entered, and the
// result then becomes the first operand. In simple mode 2 + 3 followed by x shows 5 and leaves the
// multiplication waiting.
void TRekenMachine::OperatorIngedrukt(char Operator) {
    laatsteOperator_ = 0;
    uitkomstGetoond_ = false;
    if (huidig_ == 0) operand_[1] = "0";
    OperatorKnop(Operator);
    // A second operand "0" counts as not entered: the new operator only replaces the pending one.
    if (huidig_ == 1 && operand_[1] != "0") {
        if (Operator == '%') {
            // Kept because each Evalueer overwrites operand_[0]. With 200 + 10 % the steps are 200
            // x 10 = 2000, 2000 / 100 = 20 and 200 + 20 = 220. laatsteOperator_ is 0 during these
            // steps, so no new addition is postponed.
            const AnsiString A = operand_[0];
            switch (operator_) {
                case '*':  // A x B / 100
                    Evalueer();
                    operator_ = '/';
                    operand_[1] = "100";
                    Evalueer();
                    break;
                case '/':  // A / B x 100
                    Evalueer();
                    operator_ = '*';
                    operand_[1] = "100";
                    Evalueer();
                    break;
                case '+':
                case '-': {  // A +/- A x B / 100
                    const char PlusMin = operator_;
                    operator_ = '*';
                    Evalueer();
                    operator_ = '/';
                    operand_[1] = "100";
                    Evalueer();
                    operator_ = PlusMin;
                    operand_[1] = operand_[0];
                    operand_[0] = A;
                    Evalueer();
                    break;
                }
                default: break;
            }
            uitkomstGetoond_ = true;
            return;
        }
        // Must be set before Evalueer, which needs the coming operator to decide whether a pending
        // addition or subtraction has to wait.
        laatsteOperator_ = Operator;
        Evalueer();
        operand_[1] = "0";
    }
    operator_ = Operator;
    // RekenUit has put this back to 0, and the digits that follow belong to the second operand.
    huidig_ = 1;
}

// Simple mode works from left to right, so 2 + 3 x 4 gives 20. In scientific mode the x puts 2, 3
// and the plus aside; at '=' 3 x 4 gives 12 and then 2 + 12 gives 14.
void TRekenMachine::Evalueer() {
    const bool KeerDeel = laatsteOperator_ == '*' || laatsteOperator_ == '/';
    if (!Wetenschappelijk()) {
        RekenUit();
    } else if (uitgesteld_) {
        // The deferred multiplication or division first, on the saved second operand.
        operand_[0] = voorrangB_;
        RekenUit();
        // Another multiplication or division follows, so the addition keeps waiting. In 2 + 3 x 4
        // x 5 the second x makes the saved operand 12, while the display goes back to the 4 that
        // was typed.
        if (KeerDeel) {
            voorrangB_ = operand_[0];
            ZetDisplay(Afgekapt(operand_[1]));
            operand_[0] = voorrangB_;
        } else {
            // The product or quotient becomes the second operand of the saved addition or
            // subtraction, which can now be done.
            operand_[1] = operand_[0];
            operator_ = voorrangOperator_;
            operand_[0] = voorrangA_;
            RekenUit();
            uitgesteld_ = false;
        }
    } else if ((operator_ == '+' || operator_ == '-') && KeerDeel) {
        // The addition or subtraction waits for the multiplication or division that follows.
        voorrangA_ = operand_[0];
        voorrangB_ = operand_[1];
        voorrangOperator_ = operator_;
        uitgesteld_ = true;
        operand_[1] = "0";
    } else {
        RekenUit();
    }
}

void TRekenMachine::RekenUit() {
    // One comma in either operand is enough for decimal arithmetic. RekenOp can still clear this
    // flag, and ToonUitkomst uses the final value to choose its width check.
    geheel_ = operand_[0].find(',') == AnsiString::npos && operand_[1].find(',') == AnsiString::npos;
    switch (operator_) {
        case '+':
        case '-':
        case '*':
        case '/': operand_[0] = RekenOp(operand_[0], operand_[1], operator_); break;
        case 'H':
        case 'L': operand_[0] = RondBedragAf(operand_[0], operator_); break;
        default: break;
    }
    // The result is in the first operand, and ToonUitkomst shows the operand that huidig_ points
    // at.
    huidig_ = 0;
    ToonUitkomst();
    // The display drops trailing zeros of a decimal result, then a trailing comma; the operand keeps them.
    AnsiString T = Uitkomst();
    if (T.find(',') != AnsiString::npos) {
        while (!T.empty() && T.back() == '0') T.pop_back();
        if (!T.empty() && T.back() == ',') T.pop_back();
        ZetDisplay(T);
    }
}

// Calculates A and B as whole numbers or in extended precision. On an error it sets fout_ and
// returns A, so the first operand survives.
AnsiString TRekenMachine::RekenOp(const AnsiString& A, const AnsiString& B, char Operator) {
    fout_ = 0;
    if (geheel_) {
        Int32 X = 0, Y = 0;
        if (!LeesGeheel(A, X) || !LeesGeheel(B, Y)) {
            fout_ = 1;
            return A;
        }
        // A division with a remainder leaves whole numbers.
        const bool Rest = Y != 0 && rt::Int64{X} % Y != 0;
        if (!(Operator == '/' && Rest)) {
            long double R = 0;
            switch (Operator) {
                // The wider type keeps a sum or product of two Int32 values from overflowing
                // before the limit is checked.
                case '+': R = static_cast<long double>(X) + Y; break;
                case '-': R = static_cast<long double>(X) - Y; break;
                case '*': R = static_cast<long double>(X) * Y; break;
                default:
                    // Rest is false for a zero divisor, so a whole division by zero arrives here.
                    if (Y == 0) {
                        fout_ = 3;
                        return A;
                    }
                    R = static_cast<long double>(X) / Y;
                    break;
            }
            if (std::fabs(R) > Uitkomstgrens) {
                fout_ = 2;
                return A;
            }
            return rt::num::intToStr(static_cast<rt::Int64>(R));
        }
        // 6 / 4 continues below as a decimal division, and ToonUitkomst must judge the result as a
        // decimal number.
        geheel_ = false;
    }
    const auto X = LeesGetal(A), Y = LeesGetal(B);
    if (!X || !Y) {
        fout_ = 1;
        return A;
    }
    long double R = 0;
    switch (Operator) {
        case '+': R = *X + *Y; break;
        case '-': R = *X - *Y; break;
        case '*': R = *X * *Y; break;
        default:
            if (*Y == 0) {
                fout_ = 3;
                return A;
            }
            R = *X / *Y;
            break;
    }
    // A comparison with NaN is false, so the limit alone would let it through.
    if (!std::isfinite(R) || std::fabs(R) > Uitkomstgrens) {
        fout_ = 2;
        return A;
    }
    return Met30Decimalen(R);
}

AnsiString TRekenMachine::RondBedragAf(const AnsiString& A, char Letter) {
    fout_ = 0;
    if (geheel_) return A;
    const auto X = LeesGetal(A);
    if (!X) {
        fout_ = 1;
        return A;
    }
    // Adding 0,9999 before cutting lifts 12,34 to 13 but leaves 12,00 at 12; a fraction below
    // 0,0001 does not count.
    const long double R = Letter == 'H' ? std::trunc(*X + 0.9999L) : std::trunc(*X);
    if (std::fabs(R) > Uitkomstgrens) {
        fout_ = 2;
        return A;
    }
    return Met30Decimalen(R);
}

// Shows the current operand or the text of the error. An error remains until RekenOp, RondBedragAf
// or WisAlles resets it.
void TRekenMachine::ToonUitkomst() {
    const AnsiString& Op = operand_[static_cast<std::size_t>(huidig_)];
    // A number too wide for the display; an error already found (an unreadable operand) stays.
    if (fout_ == 0 && geheel_) {
        const std::size_t Cijfers = !Op.empty() && Op[0] == '-' ? Op.size() - 1 : Op.size();
        // This is stricter than Uitkomstgrens: 999999999 + 1 stays under that limit but has ten
        // digits and is reported as too large.
        if (Cijfers > 9) fout_ = 2;
    } else if (const auto Komma = Op.find(','); fout_ == 0 && Komma != AnsiString::npos && Komma + 1 > 10) {
        // Decimals may be cut off but whole digits may not. 123456789,5 still fits, while
        // 1234567890,5 has its comma beyond the tenth position.
        fout_ = 2;
    }
    switch (fout_) {
        case 1: ZetDisplay("Fout onbekend"); break;
        case 2: ZetDisplay("Getal te groot"); break;
        case 3: ZetDisplay("Deling door nul"); break;
        default: ZetDisplay(Afgekapt(Op)); break;
    }
}

void TRekenMachine::WisOperand() {
    // Only the operand being typed is reset; the pending operator stays, so another number can be
    // entered for it.
    operand_[static_cast<std::size_t>(huidig_)] = "0";
    ZetDisplay(Afgekapt(operand_[0]));
}

void TRekenMachine::WisAlles() {
    uitgesteld_ = false;
    OperatorKnop(0);
    fout_ = 0;
    geheel_ = false;
    uitkomstGetoond_ = true;
    // With plus pending and a zero as the other operand, a number followed directly by '=' gives
    // that number. The memory is left alone.
    operator_ = '+';
    operand_ = {"0", "0"};
    huidig_ = 0;
    ZetDisplay("0");
}

void TRekenMachine::Euro(char Operator) {
    Toets(Operator);
    // The rate goes in after Toets, because that call completes any pending calculation and resets
    // the second operand to 0. Ten euros times 2,20371 gives 22,0371.
    operand_[1] = KoersTekst();
    Evalueer();
    uitkomstGetoond_ = true;
    OperatorKnop(0);
}

// ---- memory

void TRekenMachine::GeheugenWissen() {
    geheugen_.clear();
    MR1->setEnabled(false);
}

void TRekenMachine::GeheugenBewaren() {
    if (Uitkomst() == "0") {
        MR1->setEnabled(false);
        return;
    }
    geheugen_ = Uitkomst();
    MR1->setEnabled(true);
    uitkomstGetoond_ = true;
}

void TRekenMachine::GeheugenTerug() {
    if (geheugen_.empty()) return;
    const AnsiString Geheugen = geheugen_;
    // The display length is taken once, before the first Backspace changes it. Backspace also
    // clears uitkomstGetoond_, so the digits that follow do not wipe the first operand and its
    // pending operator.
    for (std::size_t I = Uitkomst().size(); I > 0; --I) Toets(8);
    const bool Negatief = Geheugen[0] == '-';
    for (std::size_t I = Negatief ? 1 : 0; I < Geheugen.size(); ++I) Toets(Geheugen[I]);
    // The sign comes last and as 'M', since '-' would be taken as a subtraction. A memory of -12,5
    // is typed as 12,5 and then made negative.
    if (Negatief) Toets('M');
    uitkomstGetoond_ = true;
}

void TRekenMachine::GeheugenPlus() {
    if (Uitkomst() == "0") return;
    // The calculation in progress is kept and put back, also after an error; an error text never goes
    // into the memory.
    const auto Operanden = operand_;
    const char Operator = operator_;
    const AnsiString Display = Uitkomst();
    const Int32 Fout = fout_;
    const bool Geheel = geheel_;
    const int Huidig = huidig_;
    operand_ = {geheugen_.empty() ? AnsiString("0") : geheugen_, Display};
    operator_ = '+';
    // RekenUit is called directly so that an addition waiting in scientific mode is not touched.
    // The sum has to be read from the display before the old text is put back: memory 10 and
    // display 2,5 give 12,5.
    RekenUit();
    if (fout_ == 0) geheugen_ = Uitkomst();
    operand_ = Operanden;
    operator_ = Operator;
    fout_ = Fout;
    geheel_ = Geheel;
    huidig_ = Huidig;
    ZetDisplay(Display);
    MR1->setEnabled(true);
    uitkomstGetoond_ = true;
}

// ---- the paste

void TRekenMachine::Plakken() {
    // A calculation that is still pending is completed first, so '=' is not needed before pasting.
    if (OperatorKnopIngedrukt()) Evalueer();
    uitkomstGetoond_ = true;
    OperatorKnop(0);
    if (fout_ == 0) {
        // The text is stored before the message is posted, as the message itself does not carry
        // it. A result of 0 is stored but not announced.
        Rekenresultaat = Uitkomst().substr(0, 255);
        if (Rekenresultaat != "0" && heeftPlakDoel_ && plakDoel_)
            vq::postMessage(plakDoel_, vq::msg::CalculatorResult);
    }
    // The window also ends with Ok after an error; in that case nothing is sent to the field.
    setModalResult(vq::mr::Ok);
}

void RegistreerRekenmachine() {
    // Each call makes a new calculator, and the unique_ptr hands its ownership to the caller.
    ZetRekenmachineFabriek([](QWidget* Eigenaar) { return std::make_unique<TRekenMachine>(Eigenaar); });
}
