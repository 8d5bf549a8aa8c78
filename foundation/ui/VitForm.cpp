/*
 * Runs the life of a form and its update cycle. Opbouwen builds the form through the virtual
 * steps, and a stand-alone entry form ends its building with a first cycle. Later a FieldChanged
 * message arrives in wndProc, goes through VerwerkWijziging and HerstelStatus, and leads to
 * VoerUpdateUit, which recalculates, shows the values and posts the messages for refocus and end
 * of cycle. UpdateStatus steers this: it tells whether a change starts a cycle and where the focus
 * goes afterwards. HuidigForm, shared by all forms, names the one that binding and focus messages
 * go to.
 */
#include "foundation/ui/VitForm.h"

#include <QFocusEvent>

#include "foundation/VitUtils.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

// The field-changed message of the binding list reaches the current form through this layer.
const bool zenderGeregistreerd = [] {
    ZetFormZender([](TVitForm* Form, std::uint32_t Bericht, std::uintptr_t WParam, std::intptr_t LParam) {
        vq::sendMessage(Form, Bericht, WParam, LParam);
    });
    return true;
}();

IBoundControl* AlsBound(QWidget* W) { return dynamic_cast<IBoundControl*>(W); }
// A cast across from the interface to the widget side; null gives null, which the callers test
// for.
QWidget* AlsWidget(IBoundControl* C) { return dynamic_cast<QWidget*>(C); }

bool IsGrid(QWidget* W) {
    auto* B = AlsBound(W);
    return B && B->ControlSoort() == IBoundControl::Soort::KolomGrid;
}

// A grid asks the grid; another control the class library's test.
bool KanFocusKrijgen(QWidget* W) {
    if (auto* B = AlsBound(W); B && B->ControlSoort() == IBoundControl::Soort::KolomGrid) return B->KanFocus();
    return vq::canFocus(W);
}

bool FormKlaarVoorFocus(QWidget* W) {
    // Tests the top-level window, not the control.
    QWidget* Form = W->window();
    return Form->isVisible() && Form->isEnabled();
}

std::intptr_t ZendAan(QWidget* Ouder, std::uint32_t Bericht) {
    for (QObject* O : Ouder->children()) {
        auto* W = qobject_cast<QWidget*>(O);
        if (!W || W->isWindow()) continue;
        // The control itself answers before its children. A nested TVitForm gets the message too,
        // but its children do not, as they belong to that form.
        if (std::intptr_t R = vq::perform(W, Bericht)) return R;
        if (!dynamic_cast<TVitForm*>(W))
            if (std::intptr_t R = ZendAan(W, Bericht)) return R;
    }
    return 0;
}

}  // namespace

// ---- TVitForm

TVitForm::TVitForm(QWidget* Parent) : vq::Form(Parent) { (void)zenderGeregistreerd; }

TVitForm::~TVitForm() {
    // A dialog becomes the current form too when it binds its controls; none may outlive it there.
    if (HuidigForm == this) HuidigForm = nullptr;
}

// Runs in a noexcept function because an exception leaving a destructor would end the program.
void TVitForm::AfbouwenInDestructor() noexcept {
    try {
        Afbouwen();
    } catch (...) {
        vq::handleException(std::current_exception());
    }
}

void TVitForm::Opbouwen() {
    if (opgebouwd_) return;
    // Set before the work, so a call made during building does nothing, and neither does one after
    // a failed build.
    opgebouwd_ = true;
    Construeer();
    runLoaded();
}

void TVitForm::Construeer() {
    Bezig = false;
    Getoond = false;
    // InitFormSoort decides Zelfstandig, so it must come before the test below. A form that sets
    // it to false does not become the current form here.
    InitFormSoort();
    if (Zelfstandig) HuidigForm = this;
}

void TVitForm::InitFormSoort() { Zelfstandig = true; }

void TVitForm::EersteKeerTonen(std::intptr_t) {}

std::intptr_t TVitForm::ZendAanControls(std::uint32_t Bericht) { return ZendAan(this, Bericht); }

bool TVitForm::wndProc(vq::Message& m) {
    if (m.msg != vq::msg::FieldChanged) return false;
    if (Bezig) {
        // Cycles never nest: the change is handled after the running one.
        vq::postMessage(this, vq::msg::FieldChanged);
        return true;
    }
    Bezig = true;
    try {
        VerwerkWijziging();
    } catch (...) {
        // Without this reset a failed cycle would leave the form busy, and each later change would
        // only be posted again and again.
        Bezig = false;
        throw;
    }
    Bezig = false;
    return true;
}

void TVitForm::activate() {
    if (Zelfstandig) HuidigForm = this;
}

void TVitForm::doShow() {
    // Only the first showing does this work. Getoond is set last, so when a step throws, the next
    // showing tries again.
    if (Getoond) return;
    EersteKeerTonen(StartParameter);
    ZendAanControls(vq::msg::FormShown);
    Getoond = true;
}

bool TVitForm::closeQuery() {
    const bool Mag = vq::Form::closeQuery();
    // The controls hear of the closing only when it is allowed and they were told of the showing
    // before.
    if (Mag && Getoond) ZendAanControls(vq::msg::FormClosing);
    return Mag;
}

// ---- TDummyButton

TDummyButton::TDummyButton(QWidget* Parent) : TVitButton(Parent) {}

bool TDummyButton::GeefFocusDoor() {
    TVarList* L = VarList();
    // With at most one entry in use there is nothing to pass the focus to. Direction 2, back,
    // enters at the last control; any other direction enters at the first.
    if (!L || L->AantalInGebruik() <= 1) return false;
    IBoundControl* C = Focusrichting == 2 ? L->LaatsteFocusControl() : L->EersteFocusControl();
    QWidget* W = AlsWidget(C);
    if (!W || !FormKlaarVoorFocus(W) || !vq::canFocus(W)) return false;
    W->setFocus(Qt::OtherFocusReason);
    return true;
}

void TDummyButton::DoEnter() {
    // The enter step runs before the focus-in event, so the direction of the last move is still there.
    enterGezien_ = true;
    // The base step clears the direction and reports the focus to the form, so it runs only when
    // the button keeps the focus.
    if (!GeefFocusDoor()) TVitButton::DoEnter();
}

void TDummyButton::focusInEvent(QFocusEvent* e) {
    QPushButton::focusInEvent(e);
    // Covers a focus-in that came without the enter step. The flag prevents a second attempt after
    // DoEnter, and hasFocus is tested because the focus may have moved on meanwhile.
    if (!enterGezien_ && hasFocus()) GeefFocusDoor();
    enterGezien_ = false;
}

// ---- TVitBasisForm

TVitBasisForm::TVitBasisForm(QWidget* Parent) : TVitForm(Parent) {}

TVitBasisForm::~TVitBasisForm() {
    // After RuimGegevensOp (run by TGebouwdeForm) and before the TVitForm part goes.
    delete DummyKnop;
}

void TVitBasisForm::Construeer() {
    RefocusNodig = false;
    Sluitend = false;
    // Status 7 marks a form under construction: HerstelStatus ignores changes until the first
    // cycle has set another status.
    UpdateStatus = 7;
    FocusDoel = nullptr;
    TVitForm::Construeer();
    setKeyPreview(true);
    // Made before InitGegevens and the first cycle, as Herfocus falls back on this button when no
    // bound control can take the focus.
    DummyKnop = vq::create<TDummyButton>(this, this);
    DummyKnop->setGeometry(0, 0, 0, 0);
    DummyKnop->setObjectName("Dummyknop");
    DummyKnop->setEnabled(true);
    DummyKnop->setVisible(true);
    InitGegevens();
    // The controls made so far finish loading before the first cycle shows values in them.
    runLoaded();
    // A form that is not stand-alone gets no first cycle here.
    if (Zelfstandig) Herbouw();
}

void TVitBasisForm::Afbouwen() {
    if (afgebouwd_) return;
    // Set first, so RuimGegevensOp runs once even when Afbouwen was called before the destructor
    // or throws.
    afgebouwd_ = true;
    RuimGegevensOp();
}

void TVitBasisForm::Ververs() {
    try {
        // The binding list is emptied and filled again by the overrides; the tab order is derived
        // from it, so it comes after.
        RegistreerControls();
        if (TVarList* L = VarList()) L->ZetTabVolgorde();
        HerberekenScherm();
    } catch (...) {
        // The cycle runs after a failure too, so that the screen is brought up to date and
        // UpdateStatus returns to 0; then the exception goes on to the caller.
        VoerUpdateUit();
        throw;
    }
    VoerUpdateUit();
}

void TVitBasisForm::RegistreerControls() {
    // Overrides should call this before they bind their controls: it makes this form the current
    // one and empties the list.
    HuidigForm = this;
    if (TVarList* L = VarList()) L->Leegmaken();
}

// The answer for a code the form does not know: 'A' gives "###A", which stands out in the text.
AnsiString TVitBasisForm::MaakHekjesCode(char Teken) { return AnsiString("###") + Teken; }

void TVitBasisForm::ZetHelpOnderwerp() { HelpOnderwerp.clear(); }
void TVitBasisForm::ZetInfoOnderwerp() { InfoOnderwerp.clear(); }

void TVitBasisForm::BeeindigInvoer() {
    if (auto* A = dynamic_cast<IInvoerAfsluiter*>(activeControl())) A->BeeindigInvoer();
}

void TVitBasisForm::HerstelStatus() {
    // At rest (0) or after an accepted field (2) a change runs a full cycle. Status 3 to 6 means a
    // cycle was already under way; the status only goes back to 0.
    switch (UpdateStatus) {
        case 0:
        case 2:
            UpdateStatus = 6;  // the focus stays where the user put it
            VoerUpdateUit();
            break;
        case 1:
            Bereken();  // the field is being left; whoever left it runs the cycle
            break;
        case 7:
            break;
        default:
            UpdateStatus = 0;
            break;
    }
}

void TVitBasisForm::ToonHelp() {
    if (!HelpOnderwerp.empty()) {
        const auto Hekje = HelpOnderwerp.find('#');
        if (Hekje != AnsiString::npos) {
            // A topic "Winst#Aftrek" opens the page "::/Winst.htm#Aftrek" in the help file; a
            // topic without '#' is passed on as a whole.
            vq::showHelpPage(vq::helpFile() + "::/" + HelpOnderwerp.substr(0, Hekje) + ".htm#" +
                             HelpOnderwerp.substr(Hekje + 1));
        } else {
            vq::helpJump(HelpOnderwerp);
        }
        return;
    }
    // Without a context the help's own answer for context 0 comes (its start page, or that there is no help).
    IHelpKnop* K = ZoekHelpKnop(this);
    vq::helpContext(K ? K->HelpContext() : 0);
}

IHelpKnop* ZoekHelpKnop(const QObject* Form) {
    for (QObject* C : vq::components(Form))
        if (auto* K = dynamic_cast<IHelpKnop*>(C); K && K->IsHelpKnop()) return K;
    return nullptr;
}

void TVitBasisForm::ToonDiagnose() { DebugMelding("U heeft Shift+F5 ingedrukt !!!"); }

void TVitBasisForm::Herbouw() {
    // Status 4 drops the old focus target, so the refocus picks the first control that can take
    // the focus.
    UpdateStatus = 4;
    Ververs();
}

void TVitBasisForm::HerbouwMetFocus(bool MetFocus) {
    // Status 6 leaves the focus alone and posts no refocus.
    UpdateStatus = MetFocus ? 4 : 6;
    Ververs();
}

bool TVitBasisForm::VerlaatVeld() {
    // While the control finishes its editing, status 1 makes a handled change only recalculate;
    // the full cycle is left to the caller. Afterwards the status is 2 for an accepted value and 0
    // for a refused one.
    UpdateStatus = 1;
    BeeindigInvoer();
    UpdateStatus = WaardeGeaccepteerd ? 2 : 0;
    return WaardeGeaccepteerd;
}

void TVitBasisForm::BepaalTeFocussenControl() {
    // 3 keeps the target that was set beforehand, 6 needs none, 4 and 7 clear it, and 5 returns to
    // the control that is active now. Another status is reported and treated as no target.
    switch (UpdateStatus) {
        case 3:
        case 6:
            break;
        case 4:
        case 7:
            FocusDoel = nullptr;
            break;
        case 5:
            FocusDoel = activeControl();
            break;
        default:
            FocusDoel = nullptr;
            DebugMelding("Foute wisselstatus in BepaalTeFocussenControl: " + std::to_string(UpdateStatus));
            break;
    }
}

void TVitBasisForm::UpdateControls() {
    ToonWaarden(true);
    if (UpdateStatus < 3 || UpdateStatus > 6)
        DebugMelding("Verkeerde UpdateStatus in UpdateControls:" + std::to_string(UpdateStatus));
}

void TVitBasisForm::VoerUpdateUit() {
    InfoOnderwerp.clear();
    // A closing form does no recalculation and posts no messages; only the info topic and the
    // status are reset.
    if (Sluitend) {
        UpdateStatus = 0;
        return;
    }
    try {
        // The order counts: the focus target is taken before the controls change, and the
        // calculation comes before the topics, the surroundings and the controls that show its
        // results.
        BepaalTeFocussenControl();
        Bereken();
        ZetHelpOnderwerp();
        ZetInfoOnderwerp();
        VerversOmgeving();
        ZetOmgevingStatus();
        UpdateControls();
        NaUpdateControls();
        ToonToestand();
        BijwerkenNodig = false;
        if (UpdateStatus != 6) {
            RefocusNodig = true;
            // Posted, not sent, so the focus moves only after the running handler has returned.
            vq::postMessage(this, vq::msg::Refocus);
        }
    } catch (...) {
        // Back to rest after a failure too; otherwise the next change would be judged by the
        // status of the broken cycle.
        UpdateStatus = 0;
        throw;
    }
    UpdateStatus = 0;
    vq::postMessage(this, vq::msg::EndOfCycle);
}

void TVitBasisForm::VerwerkWijziging() {
    if (Zelfstandig) HerstelStatus();
}

bool TVitBasisForm::wndProc(vq::Message& m) {
    switch (m.msg) {
        case vq::msg::Refocus:
            Herfocus();
            return true;
        case vq::msg::EndOfCycle:
            NaUpdate();
            return true;
        default:
            return TVitForm::wndProc(m);
    }
}

void TVitBasisForm::Herfocus() {
    // RefocusNodig makes repeated refocus messages harmless: the first one clears it and the
    // others stop here.
    if (Sluitend || !VarList() || !RefocusNodig) return;
    QWidget* Doel = FocusDoel;
    if (!Doel || Doel == DummyKnop || !KanFocusKrijgen(Doel)) {
        Doel = AlsWidget(VarList()->EersteFocusControl());
        if (!Doel) Doel = DummyKnop;
    }
    FocusDoel = Doel;
    // The button is enabled only as the target, so it stays out of the tab order otherwise. This
    // must precede the focus test below, which a disabled button would fail.
    if (DummyKnop) DummyKnop->setEnabled(Doel == DummyKnop);
    if (!Doel) {
        // A form that was never built has no dummy button to fall back on.
        RefocusNodig = false;
        return;
    }
    // Sent, so the grid has handled it before it gets the focus.
    if (IsGrid(Doel)) vq::sendMessage(Doel, vq::msg::GoToCell, static_cast<std::uintptr_t>(vq::componentIndex(Doel)), 0);
    // For a button inside a radio group the group itself takes the focus, while FocusDoel keeps
    // the button.
    if (auto* Ouder = AlsBound(Doel->parentWidget()); Ouder && Ouder->ControlSoort() == IBoundControl::Soort::RadioGroup)
        Doel = Doel->parentWidget();
    if (FormKlaarVoorFocus(Doel) && vq::canFocus(Doel)) Doel->setFocus(Qt::OtherFocusReason);
    RefocusNodig = false;
}

void Herbouw(TVitBasisForm& Form) { Form.Herbouw(); }
void HerbouwMetFocus(TVitBasisForm& Form, bool MetFocus) { Form.HerbouwMetFocus(MetFocus); }
void ResetUpdateStatus(TVitBasisForm& Form) { Form.ResetUpdateStatus(); }
void VoerUpdateUit(TVitBasisForm& Form) { Form.VoerUpdateUit(); }

namespace {
RekenmachineFabriek& fabriek() {
    // A static inside the function exists from its first use, whatever the order in which other
    // files' globals are initialised.
    static RekenmachineFabriek f;
    return f;
}
}  // namespace

void ZetRekenmachineFabriek(RekenmachineFabriek Fabriek) { fabriek() = std::move(Fabriek); }

namespace {

int RunRekenmachine(QWidget* Eigenaar, QWidget* PlakDoel, bool MetStart, char Operator, const AnsiString& Start) {
    if (!fabriek()) return 0;
    std::unique_ptr<vq::Form> Rekenaar = fabriek()(Eigenaar);
    if (!Rekenaar) return 0;
    vq::setOwner(Rekenaar.get(), Eigenaar);
    // A window that lacks this interface still runs, but without paste target or starting value.
    if (auto* R = dynamic_cast<IRekenmachine*>(Rekenaar.get())) {
        if (PlakDoel) R->ZetPlakDoel(PlakDoel);
        if (MetStart) R->StartMetWaarde(Operator, Start);
    }
    vq::component(Rekenaar.get()).helpContext = 102;
    // Ownership passes to runModal, so Rekenaar and R may not be used after this call.
    return vq::runModal(std::move(Rekenaar));
}

}  // namespace

void ToonRekenmachine(TVitBasisForm& Form) {
    QWidget* Actief = Form.activeControl();
    // Only a column grid can be pasted into; with another active control the calculator opens
    // without a target.
    RunRekenmachine(&Form, Actief && IsGrid(Actief) ? Actief : nullptr, false, 0, {});
}

int ToonRekenmachine(QWidget* Eigenaar, QWidget* PlakDoel, char Operator, const AnsiString& Start) {
    return RunRekenmachine(Eigenaar, PlakDoel, true, Operator, Start);
}

void MeldInvoerFocus(QWidget* Control) {
    if (!HuidigForm) return;
    QWidget* Referentie = Control;
    // The message carries the address of a local variable, so it must be sent: a posted one would
    // arrive after that variable is gone.
    vq::sendMessage(HuidigForm, vq::msg::InputControlFocused, reinterpret_cast<std::uintptr_t>(&Referentie), 0);
}

void TVitBasisForm::Rekenmachine() { ToonRekenmachine(*this); }
