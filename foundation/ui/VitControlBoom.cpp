/*
 * Applies one operation to many controls of a form, found in three ways: by walking the child
 * widgets, from a list the caller gives, or by Tag among the owned components. The walks share
 * Loop, which hands the controls that implement IVitControlBoom to the operation and uses
 * ContainerSoort to decide where to descend. Switching on and off goes through AanOfUit, because a
 * column grid has its own active state. The frame sizes and the screen print stand apart from
 * this.
 */
#include "foundation/ui/VitControlBoom.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QVariant>

#include "foundation/JaarCodes.h"
#include "foundation/VarList.h"
#include "foundation/Meldingen.h"
#include "platform/qt/Printer.h"
#include "foundation/VitUtils.h"
#include "foundation/ui/VitForm.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/Tekst.h"

namespace {

IVitControlBoom* Boom(QObject* O) { return dynamic_cast<IVitControlBoom*>(O); }

// The child controls of a container, in control order; a scroll box shows those of its inner widget.
std::vector<QWidget*> Kinderen(QWidget* W) {
    // The content of a scroll area hangs under its inner widget; without one the list is empty.
    // Child windows, such as dialogs, are left out.
    if (auto* S = qobject_cast<QScrollArea*>(W)) W = S->widget();
    std::vector<QWidget*> Uit;
    if (!W) return Uit;
    for (QObject* O : W->children())
        if (auto* C = qobject_cast<QWidget*>(O); C && !C->isWindow()) Uit.push_back(C);
    return Uit;
}

// Walks the child controls, descending into the containers that Doorloop allows.
void Loop(QWidget* W, const std::function<bool(TContainerSoort)>& Doorloop, const std::function<void(QWidget*)>& Doe) {
    for (QWidget* C : Kinderen(W)) {
        // A framework control is an end point: its own children are not visited. A widget that is
        // neither such a control nor a container is passed over, so the callbacks may use Boom(C)
        // without a null test.
        if (Boom(C)) {
            Doe(C);
            continue;
        }
        const TContainerSoort S = ContainerSoort(C);
        if (S != TContainerSoort::Geen && Doorloop(S)) Loop(C, Doorloop, Doe);
    }
}

bool ElkeContainer(TContainerSoort) { return true; }

bool TagPast(const QObject* O, const TTags& Tags) {
    const int T = vq::tag(O);
    // The range test comes first because bitset::test throws for an index past the end, here 256
    // and up.
    return T >= 0 && T <= 255 && Tags.test(static_cast<std::size_t>(T));
}

void AanOfUit(QWidget* W, bool Aan) {
    // A column grid is switched through its own Actief and its widget stays enabled as it was.
    if (auto* B = Boom(W); B && B->IsKolomGrid()) B->ZetActief(Aan);
    else W->setEnabled(Aan);
}

}  // namespace

TContainerSoort ContainerSoort(const QWidget* W) {
    // The explicit property wins over every test on the class. After that the order matters: a
    // scroll area that is a page of a stacked widget counts as ScrollBox, not as Pagina.
    const QVariant V = W->property("vitContainer");
    if (V.isValid()) return static_cast<TContainerSoort>(V.toInt());
    if (dynamic_cast<const vq::Form*>(W)) return TContainerSoort::Form;
    if (qobject_cast<const QStackedWidget*>(W)) return TContainerSoort::Notebook;
    if (qobject_cast<const QTabWidget*>(W)) return TContainerSoort::TabControl;
    if (qobject_cast<const QScrollArea*>(W)) return TContainerSoort::ScrollBox;
    if (qobject_cast<const QStackedWidget*>(W->parentWidget())) return TContainerSoort::Pagina;
    const QMetaObject* M = W->metaObject();
    // The class must be exactly QWidget or QFrame. A QLabel also derives from QFrame, but has its
    // own meta-object and so is no panel.
    if (M == &QWidget::staticMetaObject || M == &QFrame::staticMetaObject) return TContainerSoort::Paneel;
    return TContainerSoort::Geen;
}

AnsiString VervangJaarCodes(std::string_view Tekst, TVitBasisForm* Form) {
    if (!Form) return VervangJaarCodes(Tekst);
    // With a form, codes can be filled in by that form's MaakHekjesCode, a virtual method each
    // form may override.
    return VervangJaarCodes(Tekst, [Form](char T) { return Form->MaakHekjesCode(T); });
}

void VervangJaarCodesInControls(QWidget* Control) {
    // Null when the parent form is no TVitBasisForm; the texts then get the replacement without a
    // form.
    auto* Form = dynamic_cast<TVitBasisForm*>(vq::parentForm(Control));
    auto Vervang = [Form](const AnsiString& T) { return VervangJaarCodes(T, Form); };
    Loop(
        Control,
        [](TContainerSoort S) {
            // Scroll boxes, tab controls, frames and nested forms are not entered, so texts in
            // them keep their codes.
            return S == TContainerSoort::Pagina || S == TContainerSoort::Notebook || S == TContainerSoort::Paneel;
        },
        [&](QWidget* C) { Boom(C)->VervangTeksten(Vervang); });
}

void ZetLabelTeksten(const AnsiString& Tekst, const std::vector<QLabel*>& Labels) {
    const QString T = vq::qs(Tekst);
    for (QLabel* L : Labels)
        if (L) L->setText(T);
}

void ZetOverwriteMode(QWidget* Control, bool Aan) {
    Loop(Control, ElkeContainer, [Aan](QWidget* C) {
        if (Boom(C)->HeeftOverwriteMode()) Boom(C)->ZetOverwriteMode(Aan);
    });
}

void ZetControlsAlleenLezen(QWidget* Control, bool AlleenLezen) {
    Loop(Control, ElkeContainer, [AlleenLezen](QWidget* C) {
        if (Boom(C)->HeeftAlleenLezen()) Boom(C)->ZetAlleenLezen(AlleenLezen);
    });
}

void VergeetGetoondeWaarden(QWidget* Control) {
    if (!Control) return;
    // This search is recursive and does not use Loop, so it also reaches bound controls inside
    // other framework controls.
    for (QWidget* W : Control->findChildren<QWidget*>())
        if (auto* B = dynamic_cast<IBoundControl*>(W)) B->VergeetWaarde();
}

void ZetControlsActief(Int32 Modus, const std::vector<QWidget*>& Controls) {
    // 0 switches off and 1 switches on; another value changes nothing. Null entries in the list
    // are skipped.
    if (Modus != 0 && Modus != 1) return;
    for (QWidget* W : Controls) {
        if (!W) continue;
        AanOfUit(W, Modus == 1);
        if (Modus == 1 && Boom(W) && Boom(W)->IsKolomGrid()) W->unsetCursor();
    }
}

void ZetControlsVisible(bool Zichtbaar, const std::vector<QWidget*>& Controls) {
    for (QWidget* W : Controls)
        if (W) W->setVisible(Zichtbaar);
}

void ZetControlsEnabled(bool Aan, const std::vector<QObject*>& Items) {
    for (QObject* O : Items) {
        if (auto* W = qobject_cast<QWidget*>(O)) AanOfUit(W, Aan);
        else if (auto* A = qobject_cast<QAction*>(O)) A->setEnabled(Aan);
        else
            throw EVitFouten(AnsiString(O ? O->metaObject()->className() : "nil") +
                             " is niet gedefinieerd in ZetControlsEnabled");
    }
}

void ZetVisibleVoorTags(bool Zichtbaar, const TTags& Tags, QObject* Eigenaar) {
    for (QObject* C : vq::components(Eigenaar)) {
        // The walk follows ownership, not the widget tree, and treats what a component owns before
        // the component itself. A component whose Tag does not match is still searched.
        ZetVisibleVoorTags(Zichtbaar, Tags, C);
        if (auto* W = qobject_cast<QWidget*>(C); W && TagPast(W, Tags)) W->setVisible(Zichtbaar);
    }
}

void ZetEnabledVoorTags(bool Aan, const TTags& Tags, QObject* Eigenaar) {
    for (QObject* C : vq::components(Eigenaar)) {
        ZetEnabledVoorTags(Aan, Tags, C);
        // The same walk as ZetVisibleVoorTags, but a column grid is switched through its Actief.
        if (auto* W = qobject_cast<QWidget*>(C); W && TagPast(W, Tags)) AanOfUit(W, Aan);
    }
}

const TVensterRanden& VensterRanden() {
    // Measured at the first call and kept, so the application object must exist by then and a
    // later change of style has no effect.
    static const TVensterRanden Randen = [] {
        TVensterRanden R;
        QStyle* S = QApplication::style();
        R.RandBreedte = S->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        R.TitelHoogte = S->pixelMetric(QStyle::PM_TitleBarHeight);
        QMenuBar Balk;
        // The bar needs an entry for its size hint to give the height of a filled menu bar.
        Balk.addMenu("X");
        R.MenuHoogte = Balk.sizeHint().height();
        return R;
    }();
    return Randen;
}

void PrintScherm(QWidget* Form) {
    if (!Form) return;
    try {
        vq::printer::ensureAvailable();  // no question about printing on nothing
        // The picture is taken before the question, so it holds the form as it was when the print
        // was requested.
        const QImage beeld = Form->grab().toImage();
        if (ToonMelding("Afdruk scherm naar " + vq::printer::current() + "?", mtConfirmation, mbOKCancel) != mrOk)
            return;
        vq::printer::printImage(beeld, vq::ansi(Form->windowTitle()));
    } catch (const std::exception& e) {
        ToonMelding(e.what(), mtError, mbOK);
    }
}
