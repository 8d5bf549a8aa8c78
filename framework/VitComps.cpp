/*
 * Two input controls whose value travels through the binding list: SetWaarde puts a variable's
 * value on the screen, GetWaarde reads it back, and WaardeGewijzigd with the control's item number
 * reports a change by the user. The check box reports at the moment of the change, the memo only
 * when it is left with a different text. SetWaarde itself reports nothing. Both constructors place
 * lambdas that hold the control's own pointer in the component's hooks, and both destructors empty
 * those hooks. LaatsteVerlaatRichting is set to 0 on entry; the check box's keys then make it 1
 * for forward or 2 for backward.
 */
#include "framework/VitComps.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMimeData>

#include "foundation/Meldingen.h"
#include "framework/Kleurtabel.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Tekst.h"

namespace {
// The longest text a memo hands to its variable. It is counted after the line breaks have become
// CR LF, so each break takes two of the 255.
constexpr std::size_t MaxCompTekst = 255;
}

// ---- TVitCheckBox

TVitCheckBox::TVitCheckBox(QWidget* Parent) : QCheckBox(Parent), staat_(this) {
    resize(100, 18);
    auto& Hooks = vq::component(this).hooks;
    Hooks.onEnter = [this] {
        LaatsteVerlaatRichting = 0;
        MeldInvoerFocus(this);
    };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) { KeyDown(K); };
    Hooks.onKeyPress = [this](char& Teken) { KeyPress(Teken); };
    // Before the dialog keys: the direction of the move they make. Enter moves on itself.
    Hooks.onChildKey = [this](const vq::KeyInfo& K, QWidget* Zender) {
        using namespace vq;
        if (Zender != this) return false;
        switch (K.key) {
            case vk::Tab: LaatsteVerlaatRichting = (K.shift & shift::Shift) ? 2 : 1; return false;
            case vk::Return: {
                QWidget* Form = vq::parentForm(this);
                // Posted, so the focus moves after this key has been dealt with. The first 0 asks
                // for the next control; without a parent form the top-level window gets the
                // message.
                vq::postMessage(Form ? Form : window(), msg::WM_NEXTDLGCTL, 0, 0);
                LaatsteVerlaatRichting = 1;
                return true;
            }
            case vk::Left:
            case vk::Up: LaatsteVerlaatRichting = 2; return false;
            case vk::Right:
            case vk::Down: LaatsteVerlaatRichting = 1; return false;
            default: return false;
        }
    };
}

TVitCheckBox::~TVitCheckBox() {
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

void TVitCheckBox::ZetGecheckt(bool Aan) {
    // Setting the state that is already there reports nothing. setChecked does not pass through
    // nextCheckState, so the report below is the only one for this change.
    if (checkState() == (Aan ? Qt::Checked : Qt::Unchecked)) return;
    setChecked(Aan);
    WaardeGewijzigd(itemNr_, this);
    // The screens act on a box's change through its click: a key's change is one, reported as a click is.
    emit clicked(Aan);
}

// Qt calls this before it emits clicked, so the change has been reported by the time a screen's
// click handler runs.
void TVitCheckBox::nextCheckState() {
    QCheckBox::nextCheckState();
    WaardeGewijzigd(itemNr_, this);
}

void TVitCheckBox::KeyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::Back || K.key == vq::vk::Delete) ZetGecheckt(false);
}

void TVitCheckBox::KeyPress(char& Teken) {
    const auto C = static_cast<unsigned char>(Teken);
    // J and N set a fixed state, so a second J leaves the box checked. Another character from the
    // range, such as 'x', flips the box each time.
    if (C == 'J' || C == 'j') ZetGecheckt(true);
    else if (C == 'N' || C == 'n') ZetGecheckt(false);
    else if (C >= 33 && C <= 125) ZetGecheckt(!isChecked());
    // Control characters, the space, '~' and the codes from 127 on are the class library's.
}

void TVitCheckBox::SetWaarde(const TVeldWaarde& Waarde) {
    // Only a lower-case "j" checks the box; another text clears it. A kind that is not named here
    // leaves the box as it is.
    if (Waarde.Soort == val1KarStr || Waarde.Soort == valJN) setChecked(Waarde.Tekst == "j");
    else if (Waarde.Soort == valInt) setChecked(Waarde.IntWaarde != 0);
    // Remembered so that GetWaarde answers in the kind that came in: a checked box gives "j" for a
    // text kind and 1 for valInt.
    waardeSoort_ = Waarde.Soort;
}

TVeldWaarde TVitCheckBox::GetWaarde() {
    TVeldWaarde W;
    W.Soort = waardeSoort_;
    if (waardeSoort_ == val1KarStr || waardeSoort_ == valJN) {
        if (isChecked()) W.Tekst.assign(1, 'j');
    } else if (waardeSoort_ == valInt) W.IntWaarde = isChecked() ? 1 : 0;
    return W;
}

void TVitCheckBox::SetStaatOpVitVlak(bool Waarde) {
    if (Waarde == staatOpVitVlak_) return;
    staatOpVitVlak_ = Waarde;
    ZetOpVitVlak(this, Waarde);
}

bool TVitCheckBox::KanFocus() const { return vq::canFocus(this); }

void TVitCheckBox::SetTabPositie(Int32 Positie) { vq::setTabOrder(this, Positie); }

void TVitCheckBox::VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) {
    setText(vq::qs(Vervang(vq::ansi(text()))));
}

void TVitCheckBox::changeEvent(QEvent* E) {
    QCheckBox::changeEvent(E);
    // Qt sends this event also when a parent is enabled or disabled, so the read-only state hears
    // of changes that did not come through SetEnabled.
    if (E->type() == QEvent::EnabledChange) staat_.EnabledGewijzigd();
}

// ---- TVitMemo

TVitMemo::TVitMemo(QWidget* Parent) : vq::PlainTextEdit(Parent) {
    setTabChangesFocus(true);
    setUnkeptReport(MeldNietGeplakteTekens);
    auto& Hooks = vq::component(this).hooks;
    Hooks.onEnter = [this] {
        LaatsteVerlaatRichting = 0;
        MeldInvoerFocus(this);
    };
    Hooks.onExit = [this] { VerlaatMemo(); };
    // Enter types a line break; Tab and Escape stay the dialog's.
    Hooks.dialogCode = [] { return vq::dlgc::WantArrows | vq::dlgc::WantChars | vq::dlgc::WantEnter; };
}

TVitMemo::~TVitMemo() {
    if (auto* D = vq::findComponentData(this)) D->hooks = {};
}

// The editor separates lines with a bare LF; a CR is put before each one, so "ab", LF, "cd" grows
// from 5 to 6 characters.
AnsiString TVitMemo::Tekst() const {
    const AnsiString T = vq::ansi(toPlainText());
    AnsiString R;
    R.reserve(T.size());
    for (char C : T) {
        if (C == '\n') R += '\r';
        R += C;
    }
    return R;
}

void TVitMemo::ZetTekst(const AnsiString& Tekst) { setPlainText(vq::qsLines(Tekst)); }

void TVitMemo::keyPressEvent(QKeyEvent* E) {
    if (!vq::typedWithoutAnsiForm(*E)) {
        QPlainTextEdit::keyPressEvent(E);
        return;
    }
    std::u32string Onbekend;
    // One input can hold both kinds of characters: what can be kept is inserted, and the rest,
    // gathered in Onbekend, still gives the beep.
    if (const std::string A = vq::ansiInput(E->text(), &Onbekend); !A.empty()) insertPlainText(vq::qsLines(A));
    if (!Onbekend.empty()) vq::beep();
}

void MeldNietGeplakteTekens(const std::u32string& Tekens) {
    if (Tekens.empty()) return;
    ToonMelding(vq::unkeptMessage(Tekens), mtWarning, mbOK);
}

void TVitMemo::SetWaarde(const TVeldWaarde& Waarde) {
    ZetTekst(Waarde.Tekst);
    // Read back from the editor, not copied from Waarde: the editor may store the line breaks
    // differently, and the comparison in VerlaatMemo would then see a change nobody made.
    opgeslagen_ = Tekst();
}

TVeldWaarde TVitMemo::GetWaarde() {
    TVeldWaarde W;
    W.Soort = valTekst;
    W.Tekst = Tekst().substr(0, MaxCompTekst);
    return W;
}

void TVitMemo::VerlaatMemo() {
    // A second call without a new edit reports nothing. The remembered text is replaced after the
    // report, and read afresh, so it also covers a text that was set during the report. If the
    // report throws, the old text stays and the next leave reports again.
    if (Tekst() == opgeslagen_) return;
    DataGewijzigd();
    opgeslagen_ = Tekst();
}

void TVitMemo::VergeetWaarde() {
    ZetTekst("");
    // The emptied memo counts as the known text, so leaving it afterwards reports no change.
    opgeslagen_ = Tekst();
}

void TVitMemo::DataGewijzigd() { WaardeGewijzigd(itemNr_, this); }

bool TVitMemo::KanFocus() const { return vq::canFocus(this); }

void TVitMemo::SetTabPositie(Int32 Positie) { vq::setTabOrder(this, Positie); }
