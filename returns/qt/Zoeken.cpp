/*
 * Searches a table of contents while the user types and hands the chosen entry back through
 * TZoekParameters. SearchKey1Change searches at once, keeps the hits in treffers_ and queues their
 * texts; Timer1Timer fills the list box from the newest queue item. Row n of a freshly filled list
 * stands for treffers_[n], and Kies relies on that. The caller's parameters must outlive the
 * dialog, because the destructor still writes to them.
 */
#include "returns/qt/Zoeken.h"

#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "foundation/Meldingen.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "platform/qt/TextFields.h"

// An entry is a hit when every word occurs in its key, description or page text, whatever the case
// and also inside a longer word; the words may be spread over the three. Hits keep the order of
// Inhoud and are the list's own pointers, so they last no longer than its records.
std::vector<TTocRec*> ZoekInInhoud(const TTocList& Inhoud, const AnsiString& Tekst) {
    std::vector<TTocRec*> Treffers;
    const AnsiString Gezocht = rt::trim(Tekst);
    // Without words the loop over the entries would refuse none and return them all.
    if (Gezocht.empty()) return Treffers;
    std::vector<AnsiString> Woorden;
    TcodeString Deler;
    Deler.Scheidingsteken = ' ';
    Deler.ZetTekst(Gezocht);
    for (bool Einde = false;;) {
        AnsiString Woord;
        Deler.Volgende(Einde, Woord);
        // An empty word would be found in every text, so empty pieces are left out.
        if (!Woord.empty()) Woorden.push_back(rt::lowerCase(Woord));
        // Tested after storing, so that a word delivered together with Einde still counts.
        if (Einde) break;
    }
    if (Woorden.empty()) return Treffers;
    for (Int32 I = 0; I < Inhoud.Count(); ++I) {
        TTocRec* R = Inhoud[I];
        const AnsiString Sleutel = rt::lowerCase(R->Sleutel), Tekst2 = rt::lowerCase(R->Omschrijving),
                         Zoekwoorden = rt::lowerCase(R->PaginaTekst);
        bool Alle = true;
        for (const AnsiString& W : Woorden)
            if (Sleutel.find(W) == AnsiString::npos && Tekst2.find(W) == AnsiString::npos &&
                Zoekwoorden.find(W) == AnsiString::npos) {
                Alle = false;
                break;
            }
        if (Alle) Treffers.push_back(R);
    }
    return Treffers;
}

TdlgZoeken::TdlgZoeken(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("dlgZoeken");
    setWindowTitle(vq::qs("Zoeken"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint));
    resize(420, 330);
    Label1 = vq::create<QLabel>(this, this);
    Label1->setText(vq::qs("Zoeken naar:"));
    Label1->setGeometry(8, 8, 200, 16);
    SearchKey1 = vq::create<vq::LineEdit>(this, this);
    SearchKey1->setObjectName("SearchKey1");
    SearchKey1->setGeometry(8, 26, 404, 22);
    Label2 = vq::create<QLabel>(this, this);
    Label2->setText(vq::qs("Gevonden onderwerpen:"));
    Label2->setGeometry(8, 54, 200, 16);
    VitListBox1 = vq::create<QListWidget>(this, this);
    VitListBox1->setObjectName("VitListBox1");
    VitListBox1->setGeometry(8, 72, 404, 210);
    VitListBox1->setUniformItemSizes(true);
    auto Knop = [this](const char* Naam, const char* Tekst, int X) {
        auto* B = vq::create<QPushButton>(this, this);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        B->setGeometry(X, 294, 84, 26);
        return B;
    };
    bbOk = Knop("bbOk", "OK", 148);
    bbAnnuleren = Knop("bbAnnuleren", "Annuleren", 238);
    bbHelp = Knop("bbHelp", "&Help", 328);
    vq::component(this).helpContext = HelpContextZoeken;
    setCancelButton(bbAnnuleren);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { vq::guarded([this] { Timer1Timer(); }); });
    connect(SearchKey1, &QLineEdit::textChanged, this, [this] { vq::guarded([this] { SearchKey1Change(); }); });
    connect(bbOk, &QPushButton::clicked, this, [this] { vq::guarded([this] { Kies(false); }); });
    connect(bbAnnuleren, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { ToonHelp(); }); });
    connect(VitListBox1, &QListWidget::itemDoubleClicked, this, [this] { vq::guarded([this] { Kies(true); }); });
    // Enter and the Down arrow in the search field go on to the list.
    auto& Hooks = vq::component(SearchKey1).hooks;
    // The field asks for Enter and the arrows itself, so that onKeyDown gets them.
    Hooks.dialogCode = [] { return vq::dlgc::WantArrows | vq::dlgc::WantEnter; };
    Hooks.onKeyDown = [this](vq::KeyInfo& K) {
        if ((K.key == vq::vk::Return || K.key == vq::vk::Down) && K.shift == 0) {
            VitListBox1->setFocus();
            // The row the list shows marked is the one OK takes: the list marks its first row when it gets the
            // focus, and marked without being selected, OK closed the dialog without going anywhere.
            if (VitListBox1->count() > 0 && VitListBox1->selectedItems().isEmpty())
                VitListBox1->setCurrentRow(std::max(0, VitListBox1->currentRow()), QItemSelectionModel::ClearAndSelect);
            K.key = 0;
        }
    };
    Timer1->start();
}

TdlgZoeken::~TdlgZoeken() {
    // Written after a cancel too; -1 when no row is current.
    if (parameters_) parameters_->Index = VitListBox1->currentRow();
}

void TdlgZoeken::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    vq::component(SearchKey1).tabStop = 1;
}

void TdlgZoeken::ToonToestand() {
    TVitDlgForm::ToonToestand();
    // The cycle's refocus step puts the cursor on the first bound field when it has no target of its own; the
    // search field is bound to nothing, so it would go to the form's dummy button and typing would be lost.
    if (!FocusDoel) FocusDoel = SearchKey1;
}

void TdlgZoeken::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    SearchKey1->setFocus();
    bbOk->setEnabled(false);
    // The caller passes a pointer as a number; with 0 the dialog has no contents and finds
    // nothing.
    parameters_ = reinterpret_cast<TZoekParameters*>(Parameter);
    if (!parameters_) return;
    // Set before the text: a changed text sets off SearchKey1Change, which searches inhoud_
    // straight away.
    inhoud_ = parameters_->Inhoud;
    const QString Tekst = vq::qs(parameters_->Zoektekst);
    SearchKey1->setText(Tekst);
    SearchKey1->selectAll();
    // The focus that the first show gives the field again clears a selection made before it.
    QTimer::singleShot(0, SearchKey1, [E = SearchKey1] { E->selectAll(); });
    // Only Kies fills this in, so after a cancel the caller finds null.
    parameters_->Gekozen = nullptr;
}

void TdlgZoeken::SearchKey1Change() {
    const AnsiString Tekst = vq::ansi(SearchKey1->text());
    if (parameters_) parameters_->Zoektekst = Tekst;
    std::vector<AnsiString> Regels;
    if (!rt::trim(Tekst).empty() && inhoud_) {
        treffers_ = ZoekInInhoud(*inhoud_, Tekst);
        // One line per hit, in the order of treffers_; an entry without a description shows its
        // key.
        for (TTocRec* R : treffers_) Regels.push_back(R->Omschrijving.empty() ? R->Sleutel : R->Omschrijving);
        bbOk->setEnabled(!treffers_.empty());
    } else if (!rt::trim(Tekst).empty()) {
        treffers_.clear();
        bbOk->setEnabled(false);
    }
    // Queued even when empty, so that clearing the field also clears the list.
    wachtrij_.push_back(std::move(Regels));
    // Until the timer runs, the old rows are still shown while treffers_ may already hold the new
    // hits; a mark left there could pick the wrong entry.
    VitListBox1->setCurrentRow(-1);
    VitListBox1->clearSelection();
}

void TdlgZoeken::Timer1Timer() {
    if (wachtrij_.empty()) return;
    // Only the newest set counts: with "a", "ab" and "abc" typed within one 100 ms interval, the
    // list is filled once, for "abc".
    const std::vector<AnsiString> Regels = std::move(wachtrij_.back());
    wachtrij_.clear();
    VitListBox1->setUpdatesEnabled(false);
    VitListBox1->clear();
    for (const AnsiString& R : Regels) VitListBox1->addItem(vq::qs(R));
    VitListBox1->setUpdatesEnabled(true);
}

void TdlgZoeken::Kies(bool ViaDubbelklik) {
    // A current row is not enough: it must also be selected and lie within treffers_.
    const int Rij = VitListBox1->currentRow();
    const bool Gekozen = Rij >= 0 && VitListBox1->currentItem() && VitListBox1->currentItem()->isSelected() &&
                         static_cast<std::size_t>(Rij) < treffers_.size();
    // A double-click without a choice does nothing, but OK goes on and closes with Gekozen null,
    // which the caller must expect.
    if (!Gekozen && ViaDubbelklik) return;
    if (parameters_) {
        parameters_->Gekozen = Gekozen ? treffers_[static_cast<std::size_t>(Rij)] : nullptr;
        parameters_->Index = Rij;
    }
    setModalResult(vq::mr::Ok);
}
