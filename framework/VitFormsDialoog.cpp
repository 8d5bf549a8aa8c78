// The dialog runner of the main form and the dialog base: dialogs run modally or kept, the chain of
// dialogs that start each other, the waiting page, and the entry screen restored when the chain has ended.
#include <QApplication>
#include <QPalette>
#include <QWindow>
#include <vector>

#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitControlBoom.h"
#include "foundation/ui/VitForm.h"
#include "foundation/ui/VitScherm.h"
#include "framework/InfoBar.h"
#include "framework/VitForms.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"

namespace {

// A chain longer than this is a loop of Aanroeper references, never a real chain of dialogs.
constexpr int MaxKeten = 64;

bool IsHoofdform(const QWidget* W) { return W && VitHoofdform && W == static_cast<const QWidget*>(VitHoofdform); }

// Creates a dialog of the class owned by Eigenaar, under the wait cursor.
TVitDlgForm* Maak(const TDlgKlasse& Klasse, QWidget* Eigenaar) {
    if (!Klasse) return nullptr;
    vq::setCursor(vq::Cursor::Wait);
    struct Terug {
        ~Terug() { vq::setCursor(vq::Cursor::Default); }
    } Terug;
    TVitDlgForm* Dialoog = Klasse(Eigenaar);
    if (Dialoog) vq::setOwner(Dialoog, Eigenaar);
    return Dialoog;
}

void Markeer(TVitDlgForm& Dialoog, QWidget* Aanroeper, bool Modaal, std::intptr_t Data) {
    Dialoog.CorrectGestart = true;
    Dialoog.Modaal = Modaal;
    Dialoog.Aanroeper = Aanroeper;
    Dialoog.StartParameter = Data;
}

// Steps 2 to 4 of the modal runners: create, mark, run; in every case destroyed and the variable emptied.
int DraaiModaal(QWidget* Eigenaar, QWidget* Aanroeper, TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse,
                std::intptr_t Data) {
    QPointer<TVitDlgForm> Levend;
    struct Opruimen {
        TVitDlgForm*& Variabele;
        QPointer<TVitDlgForm>& Levend;
        ~Opruimen() {
            Variabele = nullptr;
            delete Levend.data();  // the dialog's destructor never throws
            vq::setCursor(vq::Cursor::Default);
        }
    } Opruimen{Dialoog, Levend};
    Dialoog = nullptr;
    Levend = Maak(Klasse, Eigenaar);
    if (!Levend) return 0;
    Dialoog = Levend.data();
    Markeer(*Levend, Aanroeper, true, Data);
    const int Resultaat = Levend->showModal();
    vq::processMessages();
    return Resultaat;
}

// Shows a kept dialog without a modal run.
void ToonNietModaal(TVitDlgForm& Dialoog) {
    Dialoog.show();
    Dialoog.raise();
    Dialoog.activateWindow();
}

// Qt can refuse no activation: the window that refused to let it go gets it back.
void GeefActivatieTerug(TVitDlgForm* Dialoog) {
    if (!Dialoog || !Dialoog->isVisible() || !QApplication::activeWindow()) return;
    Dialoog->raise();
    Dialoog->activateWindow();
}

}  // namespace

// ---- the stand-alone routines

void ZetInfoSpeciaal(const AnsiString& Tekst) {
    if (auto* Balk = VitHoofdform ? dynamic_cast<TInfoBar*>(VitHoofdform->InfoBalk.data()) : nullptr)
        Balk->SetSpeciaal(Tekst);
}

int DraaiModaleDialoog(QWidget* Eigenaar, TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data) {
    return DraaiModaal(Eigenaar, nullptr, Dialoog, Klasse, Data);
}

// ---- the main form's runner

int TVitHoofdForm::DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse) {
    return DoeModaleDialoog(Dialoog, Klasse, 0);
}

int TVitHoofdForm::DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data) {
    // 1: the screen has already told why the page may not be left
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return 0;
    // 2 to 4, the autosave held meanwhile
    TRunnerDialoog Vast(*this);
    return DraaiModaal(this, this, Dialoog, Klasse, Data);
}

TVitHoofdForm::TRunnerDialoog::TRunnerDialoog(TVitHoofdForm& H) : h_(&H) { ++H.runnerDialogen_; }

TVitHoofdForm::TRunnerDialoog::~TRunnerDialoog() {
    if (!h_ || --h_->runnerDialogen_ > 0 || !h_->opslaanUitgesteld_) return;
    // The autosave that fell due while the dialog was open.
    h_->opslaanUitgesteld_ = false;
    vq::postMessage(h_.data(), vq::msg::Autosave);
}

bool TVitHoofdForm::StartDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, bool Modaal) {
    return StartDialoogMetData(Dialoog, Klasse, 0, Modaal);
}

bool TVitHoofdForm::StartDialoogMetData(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data,
                                        bool Modaal) {
    // 1
    if (HuidigeSubForm && !HuidigeSubForm->VerlaatPagOk()) return false;
    // 2: a kept dialog is shown again
    if (!Dialoog) Dialoog = Maak(Klasse, this);
    if (!Dialoog) return false;
    // 3
    Markeer(*Dialoog, this, Modaal, Data);
    // 4
    if (Modaal) {
        TRunnerDialoog Vast(*this);
        Dialoog->showModal();
    } else {
        ToonNietModaal(*Dialoog);
    }
    return true;
}

void TVitHoofdForm::ZetHuidigeDialoog(TVitDlgForm* Dialoog) {
    if (Dialoog && !HuidigeDialoog) {
        WachtendePagina = -1;
        HuidigeDialoog = Dialoog;
        ZetInfoSpeciaal("Esc - sluit venster");
    } else if (Dialoog) {
        HuidigeDialoog = Dialoog;
    } else if (HuidigeDialoog) {
        DialoogBeeindigd();
    }
}

void TVitHoofdForm::DialoogBeeindigd() {
    if (!HuidigeSubForm) return;
    if (HuidigeDialoog && !HuidigeDialoog->KetenBeeindigd()) return;
    HuidigeDialoog = nullptr;
    ZetInfoSpeciaal("");
    TVitSubForm& Scherm = *HuidigeSubForm;
    Scherm.ZetInfoBalk();
    // The dialogs bound their own controls while they ran: the screen binds its controls again.
    const bool Opnieuw = HuidigForm != this;
    const Int32 Pagina = WachtendePagina;
    WachtendePagina = -1;
    if (Pagina == -1 || Pagina == Scherm.HuidigePagina) {
        if (Opnieuw) Scherm.HerbouwMetFocus(false);
        else Scherm.HerstelStatus();
        return;
    }
    // The page asked for meanwhile; moving there rebuilds the screen.
    if (Scherm.VerlaatPagOk() && Scherm.ToonGeldigePagina(Pagina)) return;
    if (Scherm.UpdateStatus == 2) Scherm.UpdateStatus = 0;
    if (Opnieuw) Scherm.HerbouwMetFocus(false);
}

void TVitHoofdForm::Heractiveer() {
    if (HuidigeDialoog) {
        DialoogBeeindigd();
        return;
    }
    if (!HuidigeSubForm || !VitHoofdform) return;
    TVitSubForm& Scherm = *HuidigeSubForm;
    if (!Scherm.isVisible()) Scherm.show();
    // A control of the screen that has the focus keeps it.
    QWidget* Focus = QApplication::focusWidget();
    if (!Focus || !Scherm.isAncestorOf(Focus)) Scherm.SetFocus();
}

// ---- the dialog base

TVitDlgForm::TVitDlgForm(QWidget* Parent) : TVitBasisForm(Parent) {
    // A window of its own, kept over its owner's window.
    setWindowFlags(windowFlags() | Qt::Dialog);
    vq::component(this).hooks.onChildKey = [this](const vq::KeyInfo& K, QWidget*) { return KindToets(K); };
}

TVitHoofdForm* TVitDlgForm::HoofdForm() const { return VitHoofdform; }

void TVitDlgForm::Construeer() {
    KindDialoog = nullptr;
    Aanroeper = nullptr;
    CorrectGestart = false;
    VerbergBijTerugkeer = true;
    // After loading: the year codes in the captions.
    VervangJaarCodesInControls(this);
    TVitBasisForm::Construeer();
    Int32 Grootte = SchermStijl().FontGrootte;
    AnsiString FontNaam = SchermStijl().FontNaam;
    if (TVitHoofdForm* H = VitHoofdform) {
        Grootte = H->FontGrootte;
        FontNaam = H->VensterFontNaam();
    }
    if (Grootte > 0 && Grootte != 9) vq::scaleBy(this, Grootte, 9);
    PasKleurenToe(this, Grootte, FontNaam);
    OuderKleur = true;
    // At the screen centre, in the size the scaling gave.
    const QRect Scherm = vq::monitorWorkArea(parentWidget() ? parentWidget()->window() : nullptr);
    move(Scherm.center() - QPoint(width() / 2, height() / 2));
}

void TVitDlgForm::Afbouwen() {
    // A dialog that goes while the main form still knows it ends its chain there.
    wordtAfgebouwd_ = true;
    if (TVitHoofdForm* H = VitHoofdform; H && H->HuidigeDialoog == this) {
        try {
            H->ZetHuidigeDialoog(nullptr);
        } catch (...) {
            vq::handleException(std::current_exception());
        }
    }
    TVitBasisForm::Afbouwen();
}

bool TVitDlgForm::KetenBeeindigd() {
    if (KindDialoog && !KindDialoog->KetenBeeindigd()) return false;
    KindDialoog = nullptr;
    return wordtAfgebouwd_ || !isVisible();
}

bool TVitDlgForm::InvoerAkkoord() {
    auto* Invoer = dynamic_cast<IInvoerAfsluiter*>(activeControl());
    if (!Invoer) return true;
    // The field's check says no only when it refuses (a grid's leave-cell check); a value it never looked
    // at is accepted.
    WaardeGeaccepteerd = true;
    Invoer->BeeindigInvoer();
    return WaardeGeaccepteerd;
}

void TVitDlgForm::VerwerkWijziging() {
    if (isActiveWindow()) HerstelStatus();
    else if (KindDialoog) KindDialoog->VerwerkWijziging();
}

void TVitDlgForm::Terug() {
    if (!InvoerAkkoord()) return;
    if (inModalRun()) setModalResult(vq::mr::Cancel);
    else close();
}

bool TVitDlgForm::Activeerdialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, bool AlsModaal) {
    return Activeerdialoog(Dialoog, Klasse, 0, AlsModaal);
}

bool TVitDlgForm::Activeerdialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data,
                                  bool AlsModaal) {
    // 1, 2
    if (!InvoerAkkoord() || KindDialoog) return false;
    // 3, 4: the modal flag is the started dialog's, as both runners set it
    if (!Dialoog) Dialoog = Maak(Klasse, VitHoofdform ? static_cast<QWidget*>(VitHoofdform) : this);
    if (!Dialoog) return false;
    // 5
    Markeer(*Dialoog, this, AlsModaal, Data);
    // 6
    if (AlsModaal) {
        Dialoog->showModal();
        return true;
    }
    ToonNietModaal(*Dialoog);
    // Owned by the main form, its window belongs to this dialog's: a modal run of this dialog does not
    // block it, as a window started from the modal one.
    if (QWindow* Eigen = Dialoog->windowHandle(); Eigen && windowHandle()) Eigen->setTransientParent(windowHandle());
    return true;
}

int TVitDlgForm::DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse) {
    return DoeModaleDialoog(Dialoog, Klasse, 0);
}

int TVitDlgForm::DoeModaleDialoog(TVitDlgForm*& Dialoog, const TDlgKlasse& Klasse, std::intptr_t Data) {
    // 1
    if (!InvoerAkkoord() || KindDialoog) return 0;
    // 2, 3
    return DraaiModaal(this, this, Dialoog, Klasse, Data);
}

bool TVitDlgForm::ActiveerKeten(bool Geerfd) {
    // 1: the children close from the top; one that refuses keeps the activation
    if (KindDialoog) {
        std::vector<QPointer<TVitDlgForm>> Keten;
        for (TVitDlgForm* K = KindDialoog; K && static_cast<int>(Keten.size()) < MaxKeten; K = K->KindDialoog)
            Keten.emplace_back(K);
        for (std::size_t I = Keten.size(); I-- > 0;) {
            TVitDlgForm* Kind = Keten[I];
            if (!Kind) continue;
            if (!Kind->InvoerAkkoord()) {
                GeefActivatieTerug(Kind);
                return false;
            }
            if (Kind->VerbergBijTerugkeer) Kind->hide();
            TVitDlgForm* Boven = I > 0 ? Keten[I - 1].data() : this;
            if (Boven) Boven->KindDialoog = nullptr;
        }
    }
    // 2 to 4
    KindDialoog = nullptr;
    try {
        TVitDlgForm* Onder = this;
        QWidget* Boven = Aanroeper;
        for (int N = 0; N < MaxKeten; ++N) {
            auto* Dialoog = dynamic_cast<TVitDlgForm*>(Boven);
            if (!Dialoog) break;
            Dialoog->KindDialoog = Onder;
            Onder = Dialoog;
            Boven = Dialoog->Aanroeper;
        }
        if (IsHoofdform(Boven)) VitHoofdform->ZetHuidigeDialoog(Onder);
        if (Geerfd) {
            TVitBasisForm::activate();
            if (VitHoofdform && OuderKleur) {
                const QColor Kleur = VitHoofdform->palette().color(QPalette::Window);
                if (palette().color(QPalette::Window) != Kleur || !autoFillBackground()) {
                    QPalette P = palette();
                    P.setColor(QPalette::Window, Kleur);
                    setPalette(P);
                    setAutoFillBackground(true);
                }
            }
        }
    } catch (...) {
        Herbouw();
        throw;
    }
    Herbouw();
    return true;
}

void TVitDlgForm::activate() { ActiveerKeten(true); }

void TVitDlgForm::deactivate() {
    if (deactiveringBezig_) return;
    // A message or a file dialog over this one takes nothing from it.
    if (QWidget* Nieuw = QApplication::activeModalWidget();
        Nieuw && Nieuw != this && !dynamic_cast<TVitDlgForm*>(Nieuw))
        return;
    deactiveringBezig_ = true;
    struct Klaar {
        bool& Vlag;
        ~Klaar() { Vlag = false; }
    } Klaar{deactiveringBezig_};
    if (!InvoerAkkoord()) {
        // Not even the class library's deactivation: the dialog takes the activation back.
        GeefActivatieTerug(this);
        return;
    }
    TVitBasisForm::deactivate();
    if (!Modaal || KindDialoog) return;
    if (auto* Dialoog = dynamic_cast<TVitDlgForm*>(Aanroeper.data())) Dialoog->ActiveerKeten(false);
    else if (IsHoofdform(Aanroeper)) VitHoofdform->Heractiveer();
}

void TVitDlgForm::doShow() {
    if (TVitHoofdForm* H = VitHoofdform) H->DialoogGetoond(Modaal);
    TVitBasisForm::doShow();
}

bool TVitDlgForm::closeQuery() {
    const bool Mag = TVitBasisForm::closeQuery() && InvoerAkkoord();
    if (Mag && IsHoofdform(Aanroeper)) vq::postMessage(VitHoofdform, vq::msg::DialogEnded);
    return Mag;
}

bool TVitDlgForm::KindToets(const vq::KeyInfo& K) {
    if (K.key == vq::vk::Escape && K.shift == 0) {
        Terug();
        return true;
    }
    if (K.key == vq::vk::F5 && K.shift == vq::shift::Shift) {
        ToonDiagnose();
        return true;
    }
    return false;
}

void TVitDlgForm::keyDown(vq::KeyInfo& K) {
    switch (K.key) {
        case vq::vk::F1:
            if (K.shift == 0) {
                ToonHelp();
                K.key = 0;  // shown once: not again as the form's help
                return;
            }
            break;
        case vq::vk::F5:
            if (K.shift == 0 && VitHoofdform) {
                BeeindigInvoer();
                VitHoofdform->Rekenmachine();
            }
            break;
        case vq::vk::F12:
            if (K.shift == vq::shift::Alt) PrintScherm(this);
            break;
        default:
            break;
    }
    if (K.key) TVitBasisForm::keyDown(K);
}
