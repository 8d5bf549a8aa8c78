// The main form's entry screens: the switch between them with its step errors, next and previous screen,
// the page of the active screen, the screens' place in the window, their tabs in the header, and the
// reading and writing of every screen's part of the return.
#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "framework/HeaderKoppeling.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"

namespace {

// Sent by VorigeSubForm as a page request. GeldigePagina in the screen base compares with a
// constant of its own, so the two values must stay equal.
constexpr Int32 LaatstePagina = 2147483647;

// An error of one step of a switch is shown with the step's name, and the switch goes on.
template <class Stap>
void Stapsgewijs(const char* Naam, Stap&& Doe) {
    try {
        Doe();
    } catch (...) {
        ToonFout(AnsiString(Naam) + ": " + FoutTekst(std::current_exception()));
    }
}

}  // namespace

// Getal has two meanings. With an empty PaginaNaam it is the page request that GeldigePagina
// resolves; with a name the page comes from that name and Getal becomes the activation value. A
// true result means the new screen was let through, not that its page is in view, because an error
// in StartSubForm is shown and the switch goes on.
bool TVitHoofdForm::ActiveerSubForm(const AnsiString& Naam, const AnsiString& PaginaNaam, Int32 Getal) {
    try {
        // 1
        if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
        // 2
        TVitSubForm* Nieuw = ZoekSubForm(Naam);
        if (!Nieuw) throw EVitFouten("Subform is niet aanwezig: " + Naam);
        // 3
        Int32 Pagina = Getal;
        // Without a page name the screen gets its own activation value back further down, so plain
        // browsing does not change it.
        Int32 Kenmerk = Nieuw->GeefActivatieWaarde();
        if (!PaginaNaam.empty()) {
            Pagina = Nieuw->PaginaIndex(PaginaNaam);
            Kenmerk = Getal;
        }
        // 4
        Pagina = Nieuw->GeldigePagina(Pagina);
        if (Pagina < 0) return false;
        // 5
        if (TVitSubForm* Oud = HuidigeSubForm; Oud && Oud != Nieuw) {
            Stapsgewijs("Verlaatsubform", [Oud] { Oud->Verlaatsubform(); });
            Stapsgewijs("Calchoofdform", [this] { Calchoofdform(); });
        }
        // 6
        HuidigeSubForm = Nieuw;
        // 7
        bool Gestart = false;
        Stapsgewijs("VerlaatPagOk", [&] {
            // StartSubForm shows a page through GaNaarPagina, which acts at UpdateStatus 2 or 7.
            // This call brings an idle new screen to 2; a screen left in step 1 is at 2 already
            // and passes at once.
            if (!Nieuw->VerlaatPagOk()) return;
            Nieuw->ZetActivatieWaarde(Kenmerk);
            Stapsgewijs("StartSubForm", [&] { Nieuw->StartSubForm(Pagina); });
            Gestart = true;
            // A modal dialog of the runner closes behind the switch.
            if (HuidigeDialoog && HuidigeDialoog->inModalRun()) {
                HuidigeDialoog->setModalResult(vq::mr::Ok);
                Stapsgewijs("Application.ProcessMessages", [] { vq::processMessages(); });
            }
        });
        return Gestart;
    } catch (...) {
        const Int32 Knop = ErrorMessage("Fout bij aktiveren subform:\r\r" + FoutTekst(std::current_exception()),
                                        mtError, mbOK | mbAbort, 0, false);
        // The first screen itself may fail the same way: it is offered once, not again and again.
        static bool bezigMetHerstel = false;
        if (Knop == mrOk && !bezigMetHerstel) {
            bezigMetHerstel = true;
            // The destructor clears the flag even when ToonEersteSubForm throws, so a later
            // failure can offer the first screen again.
            struct Klaar {
                ~Klaar() { bezigMetHerstel = false; }
            } Klaar;
            ToonEersteSubForm();
        }
        return false;
    }
}

void TVitHoofdForm::ToonEersteSubForm() {
    if (SubFormRegister.count() > 0) ToonSubForm(SubFormRegister[0]);
}

void TVitHoofdForm::VolgendeSubForm() {
    const Int32 Aantal = SubFormRegister.count();
    if (Aantal == 0) return;
    const Int32 Huidig = HuidigeSubForm ? HuidigeSubForm->SubFormNr : -1;
    // Wraps round: with 4 screens, 3 is followed by 0. Without an active screen Huidig is -1,
    // which also gives 0.
    const Int32 Volgende = Huidig + 1 >= Aantal ? 0 : Huidig + 1;
    ActiveerSubForm(SubFormRegister[Volgende], "", -1);
}

void TVitHoofdForm::VorigeSubForm() {
    const Int32 Aantal = SubFormRegister.count();
    if (Aantal == 0) return;
    const Int32 Huidig = HuidigeSubForm ? HuidigeSubForm->SubFormNr : Aantal;
    // With 4 screens, 0 gives -1 and so 3. Without an active screen Huidig is 4, which gives 3 as
    // well. The screen is entered at its last page, so browsing backwards continues from the end.
    const Int32 Vorige = Huidig - 1 < 0 || Huidig - 1 >= Aantal ? Aantal - 1 : Huidig - 1;
    ActiveerSubForm(SubFormRegister[Vorige], "", LaatstePagina);
}

// Unlike VolgendeSubForm this does not wrap; callers that must stop at the last screen ask here
// first.
bool TVitHoofdForm::HeeftVolgendeSubForm() {
    return HuidigeSubForm && HuidigeSubForm->SubFormNr + 1 < SubFormRegister.count();
}

bool TVitHoofdForm::HeeftVorigeSubForm() { return HuidigeSubForm && HuidigeSubForm->SubFormNr > 0; }

bool TVitHoofdForm::KanNaarVolgende() {
    if (HeeftVolgendeSubForm()) return true;
    if (!HuidigeSubForm) return false;
    TVitSubForm& S = *HuidigeSubForm;
    for (Int32 I = S.HuidigePagina + 1; I < S.PaginaAantal(); ++I)
        if (S.GeldigePaginaNr(I)) return true;
    return false;
}

bool TVitHoofdForm::KanNaarVorige() {
    if (HeeftVorigeSubForm()) return true;
    if (!HuidigeSubForm) return false;
    TVitSubForm& S = *HuidigeSubForm;
    // The minimum covers a current page beyond the present count: page 5 of 3 starts the search at
    // 2.
    for (Int32 I = std::min(S.HuidigePagina, S.PaginaAantal()) - 1; I >= 0; --I)
        if (S.GeldigePaginaNr(I)) return true;
    return false;
}

void TVitHoofdForm::ZetPagina(Int32 Pagina) {
    // Each request first drops the one still waiting, so of several made during a dialog the last
    // one remains.
    WachtendePagina = -1;
    if (!HuidigeSubForm) return;
    if (HuidigeDialoog) {
        // Shown when the dialog has ended.
        WachtendePagina = Pagina;
        return;
    }
    TVitSubForm& S = *HuidigeSubForm;
    if (Pagina == S.HuidigePagina || !S.VerlaatPagOk()) return;
    // A page that cannot be shown leaves the screen as it was, idle.
    if (!S.ToonGeldigePagina(Pagina) && S.UpdateStatus == 2) S.UpdateStatus = 0;
}

Int32 TVitHoofdForm::HuidigePagina() { return HuidigeSubForm ? HuidigeSubForm->HuidigePagina : -1; }

// Tries the active screen's host, the first registered container and the first screen's host in
// turn. The form itself is the last resort, so the result is not null.
QWidget* TVitHoofdForm::GeefFormulierParent() {
    if (HuidigeSubForm && HuidigeSubForm->Houder) return HuidigeSubForm->Houder;
    if (SubFormRegister.count() > 0)
        if (const auto* Rec = SubFormRegister.objectAs<TsfParamRec>(0); Rec && Rec->Container) return Rec->Container;
    if (SubForms.count() > 0)
        if (TVitSubForm* Scherm = GeefSubForm(0); Scherm && Scherm->Houder) return Scherm->Houder;
    return this;
}

void TVitHoofdForm::PasSubFormGrootteAan() {
    if (afgebouwd_) return;
    if (FormulierContainer)
        for (Int32 I = 0; I < SubForms.count(); ++I) DokInHouder(GeefSubForm(I), FormulierContainer);
    if (TreeView && TreeContainer) DokInHouder(TreeView, TreeContainer);
}

// VoegNaamToe puts "#" before the name of a disabled screen. If AlsKop gives no header, the list
// is dropped.
void TVitHoofdForm::CreateTabSet() {
    LogOpstartStap("TVitHoofdForm.CreateTabSet");
    rt::StringList Tabs;
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) Scherm->VoegNaamToe(Tabs);
    if (IVitHeader* Kop = AlsKop(Header)) Kop->ZetTabs(Tabs);
}

void TVitHoofdForm::SchrijfSubForms() {
    SchrijfNotitiesBestand();
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I); Scherm && !Scherm->IsAlleenLezen()) Scherm->SchrijfBestand();
}

void TVitHoofdForm::LeesSubForms() {
    for (Int32 I = 0; I < SubForms.count(); ++I)
        if (TVitSubForm* Scherm = GeefSubForm(I)) Scherm->LeesBestand();
    OpenNotities();
    VoorzieVanNotities("");
}

void TVitHoofdForm::Afdrukken() {
    if (HuidigeSubForm) HuidigeSubForm->DrukSchermAf();
}
