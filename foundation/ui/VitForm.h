#pragma once
// The form base classes: TVitForm (every window of the program) and TVitBasisForm (entry screens and
// dialogs) with the update cycle that runs after every accepted change: recalculate, refresh every bound
// control, put the focus back where the user expects it.
//
// The class library calls virtual operations from its constructors and destructors and reaches the
// subclass's overrides; C++ does not. Forms are therefore built in two steps, the constructor and then
// Opbouwen (CreeerForm does both), and torn down by TGebouwdeForm, the most-derived class of every form,
// whose destructor runs Afbouwen while the whole form still exists. Every way a form dies (its FormPtr,
// runModal, its Qt parent, its owner, the application at program end, a plain delete) runs it once.
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/UsrData.h"
#include "foundation/VarList.h"
#include "platform/qt/Form.h"

// The help topic and the info topic that the forms set in each update cycle.
inline AnsiString HelpOnderwerp;
inline AnsiString InfoOnderwerp;

// A control that finishes its own editing when a field is left (the column grid, the memo).
class IInvoerAfsluiter {
public:
    virtual ~IInvoerAfsluiter() = default;
    virtual void BeeindigInvoer() = 0;
};

// A button that may be the form's help button (GlyphSoort gsHelp) with its help context.
class IHelpKnop {
public:
    virtual ~IHelpKnop() = default;
    virtual bool IsHelpKnop() const = 0;
    virtual int HelpContext() const = 0;
};

class TVitForm : public vq::Form {
public:
    explicit TVitForm(QWidget* Parent = nullptr);
    ~TVitForm() override;

    // The construction steps that call virtual operations, then the after-loading step of the form's
    // controls (vq::Form::runLoaded; an entry form runs it before its first update cycle); runs once.
    void Opbouwen();
    // The destruction steps that call virtual operations; runs once. The destructor of TGebouwdeForm
    // runs it; calling it earlier is allowed.
    virtual void Afbouwen() {}

    bool Bezig = false;               // handling a field-changed message
    bool Getoond = false;             // shown at least once
    std::intptr_t StartParameter = 0; // handed to EersteKeerTonen
    bool Zelfstandig = true;          // a stand-alone data form

    virtual void InitFormSoort();
    virtual void EersteKeerTonen(std::intptr_t Parameter);
    virtual void VerwerkWijziging() = 0;

    // Passes a message with zero parameters to the controls, in control order, straight to each control's
    // handler, descending into windowed controls that are not forms; stops at the first non-zero answer.
    std::intptr_t ZendAanControls(std::uint32_t Bericht);

    bool wndProc(vq::Message& m) override;

protected:
    virtual void Construeer();
    void activate() override;
    void doShow() override;
    bool closeQuery() override;

private:
    // Only TGebouwdeForm can name this type, so only it can override AlleenViaCreeerForm: a form class
    // is abstract until TGebouwdeForm completes it, and "new TMijnForm" does not compile.
    class Sleutel {};
    virtual void AlleenViaCreeerForm(Sleutel) = 0;
    // Afbouwen from a destructor: an exception goes to the application's handler.
    void AfbouwenInDestructor() noexcept;
    template <class>
    friend class TGebouwdeForm;

    bool opgebouwd_ = false;
};

// The zero-size button that takes the focus when no bound control can; it passes the focus on to a bound
// control as soon as one can take it.
class TDummyButton : public QPushButton {
public:
    explicit TDummyButton(QWidget* Parent);

protected:
    void focusInEvent(QFocusEvent* e) override;
};

class TVitBasisForm : public TVitForm {
public:
    explicit TVitBasisForm(QWidget* Parent = nullptr);
    ~TVitBasisForm() override;

    QPointer<QWidget> FocusDoel;      // the control the refocus step focuses
    bool Sluitend = false;            // set by the main window when it closes: no more cycles or refocus
    std::uint8_t UpdateStatus = 7;
    bool RefocusNodig = false;
    TDummyButton* DummyKnop = nullptr;  // made by Opbouwen

    // The virtual operations, in slot order.
    virtual void InitGegevens() {}
    virtual void RuimGegevensOp() {}
    virtual QWidget* GeefKopParent() { return this; }
    virtual void Ververs();
    virtual void RegistreerControls();
    virtual AnsiString MaakHekjesCode(char Teken);
    virtual void Bereken() {}
    virtual void VerversOmgeving() {}
    virtual void ZetOmgevingStatus() {}
    virtual void ToonToestand() {}
    virtual void NaUpdateControls() {}
    virtual void ZetHelpOnderwerp();
    virtual void ZetInfoOnderwerp();
    virtual void NaUpdate() {}
    virtual void WisGegevens() {}
    virtual void BeeindigInvoer();
    virtual void HerstelStatus();
    virtual void HerberekenScherm() {}
    virtual void ToonHelp();
    virtual void ToonDiagnose();
    virtual void Terug() {}

    void Herbouw();
    void HerbouwMetFocus(bool MetFocus);
    void ResetUpdateStatus() { UpdateStatus = 0; }
    bool VerlaatVeld();
    void VoerUpdateUit();
    void UpdateControls();
    void BepaalTeFocussenControl();
    // F5 on a page: the calculator for this form.
    void Rekenmachine();

    void VerwerkWijziging() override;
    bool wndProc(vq::Message& m) override;
    void Afbouwen() override;

protected:
    void Construeer() override;

private:
    void Herfocus();
    bool afgebouwd_ = false;
};

// The free routines of the cycle.
void Herbouw(TVitBasisForm& Form);
void HerbouwMetFocus(TVitBasisForm& Form, bool MetFocus);
void ResetUpdateStatus(TVitBasisForm& Form);
void VoerUpdateUit(TVitBasisForm& Form);

// The calculator window; the control framework registers how to make one.
class IRekenmachine {
public:
    virtual ~IRekenmachine() = default;
    // The window its paste button sends the result to; enables that button.
    virtual void ZetPlakDoel(QWidget* Doel) = 0;
    // The start of a calculation typed in a cell: the operator key (0 for none) and the cell's text.
    virtual void StartMetWaarde(char /*Operator*/, const AnsiString& /*Waarde*/) {}
};
using RekenmachineFabriek = std::function<std::unique_ptr<vq::Form>(QWidget* Eigenaar)>;
void ZetRekenmachineFabriek(RekenmachineFabriek Fabriek);
// Creates the calculator owned by the form, with the form's active column grid as paste target and help
// context 102, runs it modally and destroys it. Nothing happens before a calculator is registered.
void ToonRekenmachine(TVitBasisForm& Form);
// The same for a cell editor: owned by Eigenaar, pasting to PlakDoel, started with the operator and the
// text. Returns the modal result, 0 when no calculator is registered.
int ToonRekenmachine(QWidget* Eigenaar, QWidget* PlakDoel, char Operator, const AnsiString& Start);

// The calculator's result for the grid it pastes into (read on the calculator-result message).
inline AnsiString Rekenresultaat;

// An own input control got the focus: tells the current form (0x5A2; WParam points to a variable that
// holds the control).
void MeldInvoerFocus(QWidget* Control);

// The most-derived class of every form. C++ reaches a subclass's overrides only until the subclass's own
// destructor starts, so the destruction steps (RuimGegevensOp) run here, before any part of the form is
// gone, whoever deletes it. CreeerForm makes one and builds it; constructed directly, it is not built.
template <class T>
class TGebouwdeForm final : public T {
public:
    using T::T;
    ~TGebouwdeForm() override { this->AfbouwenInDestructor(); }

private:
    void AlleenViaCreeerForm(TVitForm::Sleutel) override {}
};

// A form is deleted like any object: its destructor runs the destruction steps.
template <class T>
using FormPtr = std::unique_ptr<T>;
// Kept for callers that name it: deletes the form.
struct FormVernietiger {
    void operator()(TVitForm* Form) const { delete Form; }
};

// Creates a form and runs its construction steps.
template <class T, class... A>
FormPtr<T> CreeerForm(A&&... Args) {
    FormPtr<T> Form(new TGebouwdeForm<T>(std::forward<A>(Args)...));  // owned by the returned pointer
    Form->Opbouwen();
    return Form;
}
