/*
 * Shows the almanac links that fit a topic and opens the chosen one. The caller sets Almanak and
 * Onderwerp before the show; FormShow then adapts the controls and calls Vul when topic or program
 * differ from the last time. Vul collects the links into Rijen, sorts them and fills the list box
 * in the same order, so a list row number is also the index into Rijen. GekozenRij relies on that
 * to find the selected link, which decides the name label, the state of the "Tonen" button and
 * what bbElaOkClick executes.
 */
#include "tools/qt/AlmElaDlg.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "platform/qt/Application.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace {

bool AlmElaLeeg(std::string_view Tekst) { return rt::trim(Tekst).empty(); }

// The list box's line of a row: the link's key with its explanation in brackets.
AnsiString AlmElaRegel(const TDispInfo& Rij) {
    AnsiString Regel = Rij.Link->Sleutel;
    if (!AlmElaLeeg(Rij.Link->Toelichting)) Regel += " (" + Rij.Link->Toelichting + ")";
    return Regel;
}

}  // namespace

TAlmanakSelectDlg::TAlmanakSelectDlg(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("AlmanakSelectDlg");
    setWindowTitle(vq::qs("Relevante onderwerpen in Halvert Almanak"));
    setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowContextHelpButtonHint));
    setKeyPreview(true);
    resize(463, 242);

    // Layouts, not positions: the framework sizes the dialog to its own measure.
    auto* Hoofd = new QVBoxLayout(this);
    Hoofd->setContentsMargins(0, 0, 0, 0);
    Hoofd->setSpacing(0);
    VitPanel1 = vq::create<QWidget>(this, this);
    VitPanel1->setFixedHeight(19);
    auto* Boven = new QHBoxLayout(VitPanel1);
    Boven->setContentsMargins(4, 0, 4, 0);
    cbAlles = vq::create<QCheckBox>(VitPanel1, this);
    cbAlles->setObjectName("cbAlles");
    cbAlles->setText(vq::qs("Alles tonen"));
    cbAlles->setToolTip(vq::qs("Toon alle verwijzingen naar de almanak(ken)"));
    Boven->addWidget(cbAlles);
    cbKleuren = vq::create<QCheckBox>(VitPanel1, this);
    cbKleuren->setObjectName("cbKleuren");
    cbKleuren->setText(vq::qs("Kleuren"));
    cbKleuren->setToolTip(vq::qs("Geef iedere almanak een andere kleur"));
    Boven->addWidget(cbKleuren);
    lbKeyString = vq::create<QLabel>(VitPanel1, this);
    Boven->addWidget(lbKeyString, 1);
    lbKeyString->hide();
    Boven->addStretch(1);
    Hoofd->addWidget(VitPanel1);

    lbEla = vq::create<QListWidget>(this, this);
    lbEla->setObjectName("lbEla");
    Hoofd->addWidget(lbEla, 1);

    VitPanel2 = vq::create<QWidget>(this, this);
    VitPanel2->setFixedHeight(41);
    auto* Onder = new QHBoxLayout(VitPanel2);
    Onder->setContentsMargins(8, 0, 8, 0);
    Hoofd->addWidget(VitPanel2);
    lbAlmanakName = vq::create<QLabel>(VitPanel2, this);
    lbAlmanakName->setObjectName("lbAlmanakName");
    lbAlmanakName->setText(vq::qs("In Halvert ..."));
    lbAlmanakName->setFont(vq::makeFont("Arial", 8));
    Onder->addWidget(lbAlmanakName, 1);
    bbElaOk = vq::create<QPushButton>(VitPanel2, this);
    bbElaOk->setObjectName("bbElaOk");
    bbElaOk->setText(vq::qs("&Tonen"));
    bbElaOk->setFixedSize(75, 25);
    Onder->addWidget(bbElaOk);
    // Stays disabled until ZetTonenStatus finds a selected row.
    bbElaOk->setEnabled(false);
    cbOpCdRom = vq::create<QCheckBox>(VitPanel2, this);
    cbOpCdRom->setObjectName("cbOpCdRom");
    cbOpCdRom->setText(vq::qs("op cd-rom"));
    Onder->addWidget(cbOpCdRom);
    bbTerug = vq::create<QPushButton>(VitPanel2, this);
    bbTerug->setObjectName("bbTerug");
    bbTerug->setText(vq::qs("Sluiten"));
    bbTerug->setFixedSize(75, 25);
    Onder->addWidget(bbTerug);
    setCancelButton(bbTerug);

    // clicked comes from the user's action and not from setChecked, so the resets in FormShow do
    // not run these handlers.
    connect(cbAlles, &QCheckBox::clicked, this, [this] {
        vq::guarded([this] {
            Vul();
            ZetTonenStatus();
        });
    });
    connect(cbKleuren, &QCheckBox::clicked, this, [this] { vq::guarded([this] { cbKleurenClick(); }); });
    connect(cbOpCdRom, &QCheckBox::clicked, this, [this] { vq::guarded([this] { ZetTonenStatus(); }); });
    // Both signals are needed: the arrow keys change the row without a click, and a click can
    // change the selection while the current row stays the same.
    connect(lbEla, &QListWidget::itemClicked, this, [this] { vq::guarded([this] { lbElaClick(); }); });
    connect(lbEla, &QListWidget::currentRowChanged, this, [this] { vq::guarded([this] { lbElaClick(); }); });
    connect(lbEla, &QListWidget::itemDoubleClicked, this, [this] { vq::guarded([this] { bbElaOkClick(); }); });
    connect(bbElaOk, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbElaOkClick(); }); });
    connect(bbTerug, &QPushButton::clicked, this, [this] { close(); });
    vq::component(lbEla).hooks.onExit = [this] { ZetTonenStatus(); };
}

void TAlmanakSelectDlg::doShow() {
    TVitDlgForm::doShow();
    FormShow();
}

void TAlmanakSelectDlg::FormShow() {
    // 1
    cbAlles->setChecked(false);
    if (Almanak && !Almanak->OfferColor) {
        cbKleuren->hide();
        cbKleuren->setChecked(false);
    }
    if (Almanak && !Almanak->CanShowAll) {
        cbAlles->hide();
        cbAlles->setChecked(false);
    }
    // 2
    cbOpCdRom->setEnabled(Almanak && Almanak->LokaalBeschikbaar());
    // The tick has to go as well as the enabling, since bbElaOkClick looks only at isChecked.
    if (!cbOpCdRom->isEnabled()) cbOpCdRom->setChecked(false);
    // 3
    lbAlmanakName->setVisible(Almanak && Almanak->ShowName);
    // Colours tell almanacs apart, so with fewer than two there is nothing to choose.
    if (!Almanak || Almanak->Aantal() < 2) cbKleuren->hide();
    // 4
    const AnsiString Programma = Almanak ? Almanak->ProgrammaSleutel : AnsiString();
    if (Onderwerp != VorigOnderwerp || Programma != VorigProgramma) {
        // The topic is stored before Vul trims it and puts it in lower case. The next topic
        // arrives from the caller in its raw form again, so raw is compared with raw and an
        // unchanged topic keeps the list with its selection.
        VorigOnderwerp = Onderwerp;
        VorigProgramma = Programma;
        Vul();
    }
    // 5
    ZetTonenStatus();
}

// Rebuilds the list from nothing. It updates the button itself only when there are rows; after an
// early return or an empty result that is left to the callers, which run ZetTonenStatus next.
void TAlmanakSelectDlg::Vul() {
    // 1
    Onderwerp = rt::trim(rt::lowerCase(Onderwerp));
    lbAlmanakName->clear();
    lbEla->clear();
    // Rijen holds bare pointers into RijObjecten, so the two must be emptied together.
    Rijen.clear();
    RijObjecten.clear();
    // 2
    const bool Alles = cbAlles->isChecked() || Onderwerp == "*";
    if ((!Alles && Onderwerp.empty()) || !Almanak) return;
    // 3
    for (std::int32_t A = 0; A < Almanak->Aantal(); ++A) {
        TEALInfo& Info = Almanak->Almanak(A);
        const auto Gevonden = std::find_if(Info.Programmas.begin(), Info.Programmas.end(), [this](const AnsiString& P) {
            return rt::lowerCase(P) == rt::lowerCase(Almanak->ProgrammaSleutel);
        });
        if (Gevonden == Info.Programmas.end()) continue;
        // A program's place in Programmas is also the place of its topic in each link's
        // Onderwerpen. With programs "IB" and "VPB", program "vpb" gives column 1 and so
        // Onderwerpen[1]; a link with a shorter list counts as having no topic.
        const std::size_t Kolom = static_cast<std::size_t>(Gevonden - Info.Programmas.begin());
        // 4
        for (const std::unique_ptr<TEalRecord>& Link : Info.Links) {
            if (AlmElaLeeg(Link->Sleutel)) continue;
            const AnsiString T = Kolom < Link->Onderwerpen.size() ? Link->Onderwerpen[Kolom] : AnsiString();
            // When showing all, a link needs just some topic for this program; otherwise its topic
            // must equal Onderwerp apart from case and outer spaces.
            if (Alles ? AlmElaLeeg(T) : rt::trim(rt::lowerCase(T)) != Onderwerp) continue;
            // 5
            auto Rij = std::make_unique<TDispInfo>();
            AnsiString Tekst = Link->Sleutel;
            // With MaxLength 10 "Loonbelasting" becomes "Loonbelast...", longer than the limit by
            // the three dots; 0 means no limit. The shortened text serves the comparison and the
            // row's Tekst, while AlmElaRegel writes the full key in the list.
            if (Almanak->MaxLength != 0 && Tekst.size() > Almanak->MaxLength) Tekst = Tekst.substr(0, Almanak->MaxLength) + "...";
            Rij->Info = &Info;
            Rij->Link = Link.get();
            // Eigen stays valid after the move, because the object itself stays where it is and
            // only its ownership passes to RijObjecten.
            TDispInfo* Eigen = Rij.get();
            RijObjecten.push_back(std::move(Rij));
            // 6
            if (Alles && std::any_of(Rijen.begin(), Rijen.end(), [&](const auto& R) { return R.first == Tekst; })) continue;
            // 7
            const AnsiString Sleutel = Tekst + Link->Toelichting;
            const AnsiString Klein = rt::lowerCase(Sleutel);
            // Text and explanation together identify a row, whatever the case and across all
            // almanacs. The first link found keeps the row, so the order of the almanacs decides
            // which one opens.
            if (std::any_of(Rijen.begin(), Rijen.end(), [&](const auto& R) { return rt::lowerCase(R.first) == Klein; }))
                continue;
            Eigen->Tekst = rt::trim(Tekst);
            Rijen.emplace_back(Sleutel, Eigen);
        }
    }
    // 8: sorted without regard to case, as the rows were compared
    std::stable_sort(Rijen.begin(), Rijen.end(),
                     [](const auto& L, const auto& R) { return rt::lowerCase(L.first) < rt::lowerCase(R.first); });
    for (const auto& [Sleutel, Rij] : Rijen) lbEla->addItem(vq::qs(AlmElaRegel(*Rij)));
    cbKleurenClick();
    // 9
    if (lbEla->count() > 0) {
        lbEla->setCurrentRow(0);
        lbElaClick();
    }
}

TDispInfo* TAlmanakSelectDlg::GekozenRij() const {
    const int Rij = lbEla->currentRow();
    // Qt can keep a current row that is not selected, so the selection is tested separately. The
    // range tests come first, as item() gives null for a row that does not exist.
    if (Rij < 0 || static_cast<std::size_t>(Rij) >= Rijen.size() || !lbEla->item(Rij)->isSelected()) return nullptr;
    return Rijen[static_cast<std::size_t>(Rij)].second;
}

void TAlmanakSelectDlg::ZetTonenStatus() { bbElaOk->setEnabled(GekozenRij() != nullptr); }

void TAlmanakSelectDlg::lbElaClick() {
    const TDispInfo* Rij = GekozenRij();
    lbAlmanakName->setText(Rij ? vq::qs("In " + Rij->Info->Weergavenaam) : QString());
    ZetTonenStatus();
}

void TAlmanakSelectDlg::bbElaOkClick() {
    TDispInfo* Rij = GekozenRij();
    // Double-click and Return also arrive here, past the button, so its state is checked again.
    if (!bbElaOk->isEnabled() || !Rij) return;
    const std::int32_t Soort = cbOpCdRom->isChecked() ? 0 : 3;
    // Hiding first, and letting the waiting messages run, takes the dialog off the screen before
    // the link opens. hideEvent, and with it onHideDialog, therefore runs before Execute.
    hide();
    vq::processMessages();
    Rij->Info->Execute(*Rij->Link, Soort);
    close();
}

void TAlmanakSelectDlg::cbKleurenClick() {
    // The rows take their almanac's colour, written in black; the selection stays navy with white text.
    const bool Kleuren = cbKleuren->isChecked();
    QPalette P = lbEla->palette();
    P.setColor(QPalette::Highlight, QColor(0, 0, 128));
    P.setColor(QPalette::HighlightedText, Qt::white);
    lbEla->setPalette(P);
    for (int I = 0; I < lbEla->count() && static_cast<std::size_t>(I) < Rijen.size(); ++I) {
        QListWidgetItem* Item = lbEla->item(I);
        if (Kleuren) {
            Item->setBackground(vq::toQColor(static_cast<vq::TColor>(Rijen[static_cast<std::size_t>(I)].second->Info->Kleur)));
            Item->setForeground(Qt::black);
        } else {
            // An empty QVariant removes the item's own colour, so the row follows the list's
            // palette again.
            Item->setData(Qt::BackgroundRole, QVariant());
            Item->setData(Qt::ForegroundRole, QVariant());
        }
    }
    lbEla->viewport()->update();
}

void TAlmanakSelectDlg::keyUp(vq::KeyInfo& K) {
    TVitDlgForm::keyUp(K);
    // Only Return without modifier keys opens the link.
    if ((K.key == vq::vk::Return) && K.shift == 0) bbElaOkClick();
}

void TAlmanakSelectDlg::hideEvent(QHideEvent* e) {
    TVitDlgForm::hideEvent(e);
    // A spontaneous hide comes from the window system, such as minimising; the callback is meant
    // for hides by the program itself.
    if (Almanak && Almanak->onHideDialog && !e->spontaneous()) Almanak->onHideDialog();
}
