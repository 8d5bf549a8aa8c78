#pragma once
// The read-only state of the check box and the combo box: the platform's enabled state is on only when
// the control is not read-only and the program wants it enabled. A read-only control is therefore greyed,
// the binding list (which reads only enabled controls) skips it, and its attempt to enable the control for
// showing a value changes nothing.
class QWidget;

class TAlleenLezenStaat {
public:
    explicit TAlleenLezenStaat(QWidget* Control) : control_(Control) {}

    bool AlleenLezen() const { return alleenLezen_; }
    bool NegeerAlleenLezen() const { return negeer_; }
    bool GewenstAan() const { return gewenst_; }

    // Ignored with NegeerAlleenLezen.
    void ZetAlleenLezen(bool Staat);
    // Setting it first ends the read-only state.
    void SetNegeerAlleenLezen(bool Waarde);
    // The program's Enabled: ignored while read-only, otherwise the wanted state.
    void SetEnabled(bool Aan);
    // The control's enabled state changed by other means (a plain setEnabled, a parent): the same rule.
    void EnabledGewijzigd();

private:
    void PasToe();
    QWidget* control_;
    bool gewenst_ = true;
    bool alleenLezen_ = false;
    bool negeer_ = false;
    bool bezig_ = false;  // applying: the change notice is our own
};
