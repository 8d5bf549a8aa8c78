/*
 * Lets the user pick a country from radio buttons and hands back its code. VulLijst has to run
 * first: it fills lijst_ through VulLanden and creates knoppen_ in the same order, so one index
 * serves as list position, button position and button-group id. KiesCode, the letter keys, the
 * arrows and doShow then select through Selecteer, and GeefCode turns the checked id back into a
 * code.
 */
#include "framework/bbLand.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <algorithm>

#include "foundation/ExtFunc.h"
#include "foundation/VitUtils.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/FiscDatLanden.h"

using rt::AnsiString;
using rt::Int32;

namespace {

constexpr int Onderstrook = 48;  // the hint and the buttons below the radio group
constexpr int LandRijHoogte = 24;

// The result is also a divisor in VulLijst, so it must stay above zero.
int Kolommen(Int32 Soort) { return Soort == 1 ? 10 : 4; }

}  // namespace

// The list is cleared first, so a kind without a case leaves it empty instead of keeping the
// previous entries.
void StandaardVulLanden(Int32 Soort, TLanden& Landen) {
    Landen.clear();
    switch (Soort) {
        case 1:
            for (const TLandMunt& L : Landentabel) Landen.push_back({AnsiString(L.Naam), AnsiString(L.Code3), {}});
            break;
        case 2: Landen.push_back({VulRechtsMetSpaties("Nvt", 18), "xxx", {}}); break;
        // size() is unsigned, so the loop compares I + 1 with it; size() - 1 would wrap to a huge
        // bound for an empty table.
        case 4: {
            // The short table without its closing not-applicable record: "(geen)" first and last.
            for (std::size_t I = 0; I + 1 < Verdragentabel.size(); ++I)
                Landen.push_back({AnsiString(Verdragentabel[I].Naam), AnsiString(Verdragentabel[I].Code), {}});
            // back() is undefined on an empty vector, which is what a table of one record or none
            // gives.
            if (!Landen.empty()) Landen.back().Naam = VulRechtsMetSpaties(Landen.back().Naam, 22);
            break;
        }
        default: break;
    }
}

TdlgLand::TdlgLand(QWidget* Eigenaar) : vq::Form(Eigenaar ? Eigenaar->window() : nullptr) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(vq::qs("Landcode invoegen"));
    setKeyPreview(true);
    Schuifvlak = new QScrollArea(this);  // Qt children of the dialog
    Schuifvlak->setObjectName("Schuifvlak");
    Schuifvlak->setFrameShape(QFrame::NoFrame);
    Schuifvlak->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Schuifvlak->setFocusPolicy(Qt::NoFocus);
    // Created without a parent, because setWidget below makes the scroll area its owner.
    rgLand = new QGroupBox(vq::qs("Selecteer het land"));
    rgLand->setObjectName("rgLand");
    Schuifvlak->setWidget(rgLand);
    groep_ = new QButtonGroup(this);
    NewLabel1 = new QLabel(vq::qs("Zoek: 1e letter + Pijl omlaag"), this);
    NewLabel1->setObjectName("NewLabel1");
    bbOk = new QPushButton(vq::qs("Ok"), this);
    bbOk->setObjectName("bbOk");
    bbCancel = new QPushButton(vq::qs("Annuleren"), this);
    bbCancel->setObjectName("bbCancel");
    btnAlleLanden = new QPushButton(this);
    btnAlleLanden->setObjectName("btnAlleLanden");
    btnAlleLanden->hide();
    setDefaultButton(bbOk);
    setCancelButton(bbCancel);
    connect(bbOk, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Ok); });
    connect(bbCancel, &QPushButton::clicked, this, [this] { setModalResult(vq::mr::Cancel); });
    resize(ontwerpBreedte_, 136);
}

void TdlgLand::VulLijst(Int32 Soort) {
    // Calling an empty std::function throws, so without a provider the earlier list and kind stay
    // as they are.
    if (!VulLanden) return;
    soort_ = Soort;
    VulLanden(Soort, lijst_);
    // Deleting a button also takes it out of groep_ and rgLand, which frees its id for the new
    // list.
    for (QRadioButton* K : knoppen_) delete K;  // the buttons of an earlier list
    knoppen_.clear();

    const QRect Werkgebied = vq::monitorWorkArea(this);
    const int Kol = Kolommen(Soort);
    const auto Aantal = static_cast<int>(lijst_.size());
    // Aantal / Kol rounds down while PerKolom rounds up, and the 136 absorbs the difference. For
    // 30 entries in 4 columns this gives 7 * 24 + 136 = 304, so a view of 304 - 48 = 256, while
    // the group needs 8 * 24 + 28 = 220.
    const int Gewenst = Aantal / Kol * LandRijHoogte + 136;
    const bool Beperkt = Werkgebied.height() - 70 < Gewenst;
    const int Hoogte = Beperkt ? Werkgebied.height() - 70 : Gewenst;
    const int Breedte = Soort == 1 ? std::min(1200, Werkgebied.width()) : ontwerpBreedte_;
    resize(Breedte, Hoogte);
    Schuifvlak->setVerticalScrollBarPolicy(Beperkt ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Schuifvlak->setGeometry(0, 0, Breedte, Hoogte - Onderstrook);

    // The buttons run down the columns, as the radio group arranges them.
    const int PerKolom = std::max(1, (Aantal + Kol - 1) / Kol);
    const int GroepBreedte = Breedte - (Beperkt ? 24 : 8);
    const int KolomBreedte = std::max(1, (GroepBreedte - 16) / Kol);
    rgLand->resize(GroepBreedte, PerKolom * LandRijHoogte + 28);
    // I / PerKolom is the column and I % PerKolom the row: with 8 per column, entry 9 lands in
    // column 1, row 1.
    for (int I = 0; I < Aantal; ++I) {
        AnsiString Naam = lijst_[static_cast<std::size_t>(I)].Naam;
        // Qt takes a single & in a caption as the mark of a shortcut key, so it is doubled to be
        // shown.
        auto* K = new QRadioButton(vq::qs(Naam).replace(QLatin1Char('&'), QLatin1String("&&")), rgLand);
        K->setGeometry(8 + I / PerKolom * KolomBreedte, 20 + I % PerKolom * LandRijHoogte, KolomBreedte - 4, LandRijHoogte - 2);
        groep_->addButton(K, I);
        knoppen_.push_back(K);
        // Qt does not show a child by itself when it is added to a parent that is already visible.
        K->show();
    }
    NewLabel1->setGeometry(8, Hoogte - Onderstrook + 14, 300, 20);
    bbOk->setGeometry(Breedte - 184, Hoogte - Onderstrook + 12, 80, 25);
    bbCancel->setGeometry(Breedte - 96, Hoogte - Onderstrook + 12, 80, 25);
}

void TdlgLand::KiesCode(const AnsiString& Code) {
    if (lijst_.empty()) return;
    const auto It = std::find_if(lijst_.begin(), lijst_.end(), [&](const TLandRec& L) { return L.Code == Code; });
    // No focus is set here; doShow gives it to the checked button when the dialog appears.
    Selecteer(It == lijst_.end() ? 0 : static_cast<Int32>(It - lijst_.begin()), false);
}

Int32 TdlgLand::Geselecteerd() const { return groep_->checkedId(); }

// An empty answer means that nothing is selected or that the selected entry has no code; the
// caller cannot tell these apart.
AnsiString TdlgLand::GeefCode() const {
    if (soort_ == 0) throw EVitFouten("Landenlijst niet geset");
    const Int32 I = Geselecteerd();
    if (I < 0 || I >= static_cast<Int32>(lijst_.size())) return {};
    return lijst_[static_cast<std::size_t>(I)].Code;
}

// Checking a button unchecks the previous one through the exclusive groep_; an index outside the
// buttons changes nothing.
void TdlgLand::Selecteer(Int32 Index, bool MetFocus) {
    if (Index < 0 || Index >= static_cast<Int32>(knoppen_.size())) return;
    QRadioButton* K = knoppen_[static_cast<std::size_t>(Index)];
    K->setChecked(true);
    if (MetFocus) K->setFocus(Qt::OtherFocusReason);
    Schuifvlak->ensureWidgetVisible(K);
}

void TdlgLand::keyPress(char& Key) {
    const char Letter = rt::upperChar(Key);
    if (Letter < 'A' || Letter > 'Z') return;
    // The search starts at the top each time, so repeating a letter selects the same entry again.
    for (std::size_t I = 0; I < lijst_.size(); ++I) {
        const AnsiString& Naam = lijst_[I].Naam;
        if (!Naam.empty() && rt::upperChar(Naam[0]) == Letter) {
            Selecteer(static_cast<Int32>(I), true);
            break;
        }
    }
    // A letter is consumed even when no name begins with it.
    Key = 0;
}

bool TdlgLand::dialogKey(const vq::KeyInfo& K, QWidget* Focus) {
    const bool Pijl = K.key == vq::vk::Left || K.key == vq::vk::Right || K.key == vq::vk::Up || K.key == vq::vk::Down;
    const auto It = std::find(knoppen_.begin(), knoppen_.end(), Focus);
    if (Pijl && !(K.shift & vq::shift::Alt) && It != knoppen_.end()) {
        // The arrows move through the radio buttons in list order and select, wrapping round.
        const auto N = static_cast<Int32>(knoppen_.size());
        const Int32 Stap = K.key == vq::vk::Right || K.key == vq::vk::Down ? 1 : -1;
        // Adding N keeps the left operand of % from going negative: from entry 0 with step -1 and
        // N = 30, 29 % 30 gives the last entry.
        Selecteer((static_cast<Int32>(It - knoppen_.begin()) + Stap + N) % N, true);
        return true;
    }
    return vq::Form::dialogKey(K, Focus);
}

void TdlgLand::doShow() {
    const QRect Werkgebied = vq::monitorWorkArea(this);
    move(Werkgebied.center() - QPoint(width() / 2, height() / 2));
    // dialogKey handles the arrows only while a radio button has the focus, so the checked one
    // gets it here.
    const Int32 I = Geselecteerd();
    if (I >= 0) Selecteer(I, true);
}
