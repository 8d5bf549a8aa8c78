/*
 * Keeps one progress window for the program and drives it through the foundation's window
 * interface. An Init call closes the busy window, makes or reuses the progress window and records
 * its settings in bewaard; ZetVoortgang then moves the bar, and rebuilds the window from that
 * record when it has gone. Messages are processed along the way, since work on the window's own
 * thread would otherwise leave it unpainted and its stop button without effect.
 */
#include "foundation/ui/bbShowVoortGang.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "foundation/LogFile.h"
#include "foundation/ui/bbBezigMetMelding.h"
#include "platform/qt/Application.h"
#include "platform/qt/Tekst.h"

using vq::ansi;
using vq::qs;

namespace {

// Owns the window; null means there is none, and Init then makes a new one.
std::unique_ptr<TfrmShowVoortGang> voortgangVenster;

// Kept so that ZetVoortgang can bring a closed window back as it was.
struct Bewaard {
    // The maximum after clamping in Init, not as the caller gave it.
    int Maximum = 1;
    int Positie = 0;
    QString Tekst;
    bool MetStop = false;
    QString StopTekst = QStringLiteral("Stop");
    bool Wacht = false;
} bewaard;


void Fout(const std::exception& e) { ErrorMessage(e.what(), mtError, mbOK, 0, false); }

class QtVensters : public TVoortgangVensters {
public:
    void ToonBezigMet(const rt::AnsiString& Tekst) override { ToonBezigMetVenster(qs(Tekst)); }
    void SluitBezigMet() override { SluitBezigMetVenster(); }

    void InitVoortgang(const rt::AnsiString& Tekst, int Maximum, bool MetStop) override {
        Init(qs(Tekst), Maximum, MetStop);
    }

    void InitWachtVoortgang(const rt::AnsiString& Tekst, int Maximum, const rt::AnsiString& StopTekst) override {
        Init(qs(Tekst), Maximum, true, qs(StopTekst), true);
    }

    // Position 0 means one step further than the bar stands. If the window had to be rebuilt, the
    // saved position replaces the one passed in: with 40 saved the bar comes back at 40, with 0
    // saved it goes to 1.
    void ZetVoortgang(int Positie) override {
        try {
            if (!voortgangVenster) {
                // Copied before the call, because Init sets bewaard.Positie back to 0.
                Positie = bewaard.Positie;
                Init(bewaard.Tekst, bewaard.Maximum, bewaard.MetStop, bewaard.StopTekst, bewaard.Wacht);
                if (!voortgangVenster) return;
            }
            QProgressBar* bar = voortgangVenster->ProgressBar1;
            const int nieuw = Positie == 0 ? bar->value() + 1 : Positie;
            if (nieuw < bar->minimum() || nieuw > bar->maximum()) bar->setValue(bar->minimum());
            // A step past the end stays at the end: with a maximum of 10, stepping on from 10
            // gives 11, which is clamped to 10.
            bar->setValue(std::clamp(nieuw, bar->minimum(), bar->maximum()));
            bewaard.Positie = bar->value();
            vq::processMessages();
        } catch (const std::exception& e) {
            Fout(e);
            SluitVoortgang();
        }
    }

    // The handler lives on the window and goes when the window is destroyed, so it must be set
    // after the window is made; without a window the call does nothing.
    void ZetStopHandler(std::function<void()> Handler) override {
        if (voortgangVenster) voortgangVenster->StopHandler = std::move(Handler);
    }

    void SluitVoortgang() override {
        if (!voortgangVenster) return;
        try {
            voortgangVenster->hide();
            vq::processMessages();
            voortgangVenster.reset();
        } catch (const std::exception& e) {
            voortgangVenster.reset();
            Fout(e);
        }
    }

private:
    static void Init(const QString& Tekst, int Maximum, bool MetStop, const QString& StopTekst = QStringLiteral("Stop"),
                     bool Wacht = false) {
        SluitBezigMetVenster();
        vq::processMessages();
        // Under an open modal window the progress window and bewaard stay as they were, so a
        // caller can't count on a window after Init; ZetVoortgang tests the pointer again for this
        // reason.
        if (vq::modalOpen()) return;
        if (!voortgangVenster) voortgangVenster = std::make_unique<TfrmShowVoortGang>();
        // Closed to input for the other windows, and Escape stops, only while work waits on the window; a change
        // of that takes effect at the next show.
        const Qt::WindowModality Modaliteit = Wacht ? Qt::ApplicationModal : Qt::NonModal;
        if (voortgangVenster->windowModality() != Modaliteit) {
            voortgangVenster->hide();
            voortgangVenster->setWindowModality(Modaliteit);
        }
        voortgangVenster->bbStop->setText(StopTekst);
        voortgangVenster->setCancelButton(Wacht ? voortgangVenster->bbStop : nullptr);
        voortgangVenster->Wacht = Wacht;
        QProgressBar* bar = voortgangVenster->ProgressBar1;
        // At least 1, because a Qt bar with the range 0 to 0 shows a busy animation instead of
        // progress.
        const int max = std::clamp(Maximum, 1, 65534);
        bar->setRange(0, max);
        bar->setValue(0);
        bar->setVisible(true);
        const QFontMetrics fm(voortgangVenster->LMelding->font());
        // Measured while the label still holds the old text. If that is 100 pixels wide and the
        // new one 160, a window of 224 grows to 284; a shorter text shrinks it again, but not
        // below 224.
        const int groei = fm.horizontalAdvance(Tekst) - fm.horizontalAdvance(voortgangVenster->LMelding->text());
        voortgangVenster->LMelding->setText(Tekst);
        voortgangVenster->resize(std::max(224, voortgangVenster->width() + groei), voortgangVenster->height());
        voortgangVenster->bbStop->setVisible(MetStop);
        bewaard = {max, 0, Tekst, MetStop, StopTekst, Wacht};
        voortgangVenster->show();
        vq::processMessages();
    }
};

}  // namespace

TfrmShowVoortGang::TfrmShowVoortGang(QWidget* Eigenaar) : vq::Form(Eigenaar) {
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint);
    auto* l = new QVBoxLayout(this);
    // The window's size is set by the routines, not by its contents.
    l->setSizeConstraint(QLayout::SetNoConstraint);
    LMelding = new QLabel(this);
    LMelding->setObjectName("LMelding");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setTextVisible(false);
    bbStop = new QPushButton(QStringLiteral("Stop"), this);
    bbStop->setObjectName("bbStop");
    l->addWidget(LMelding);
    l->addWidget(ProgressBar1);
    l->addWidget(bbStop, 0, Qt::AlignHCenter);
    connect(bbStop, &QPushButton::clicked, this, [this] {
        if (StopHandler) vq::guarded(StopHandler);
    });
    resize(224, 96);
}

// Refusing the close keeps the window up until the work itself calls SluitVoortgang, which hides
// and destroys it without asking here.
bool TfrmShowVoortGang::closeQuery() {
    if (!Wacht) return true;
    if (StopHandler) vq::guarded(StopHandler);
    return false;
}

TfrmShowVoortGang* frmShowVoortGang() { return voortgangVenster.get(); }

void RegistreerQtVoortgangVensters() {
    // Static, because the registration receives a pointer to it and the object has to outlive this
    // call.
    static QtVensters vensters;
    RegistreerVoortgangVensters(&vensters);
}
