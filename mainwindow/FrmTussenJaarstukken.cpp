/*
 * Shows one table of amounts per enterprise, with a row for each entry of TussenRijen() and four
 * amounts in a row, and offers stepping to another enterprise, printing and leaving for the page
 * of a section. A change of enterprise by arrow, list or F6 goes through Wissel, which ends in
 * Herbouw. A jump does not open its page itself: GaNaarDoosClick leaves a page code in the static
 * string of TussenGekozenPagina() and ends the window, and ToonTussenJaarstukken reads the code
 * once the dialog has returned. Rijen and TussenRijen() are paired by index, so their order must
 * stay the same.
 */
#include "mainwindow/FrmTussenJaarstukken.h"

#include <QComboBox>
#include <QPushButton>
#include <utility>

#include "foundation/ExtFunc.h"
#include "foundation/Meldingen.h"
#include "foundation/VarList.h"
#include "framework/Kleurtabel.h"
#include "framework/VitLabel.h"
#include "mainwindow/HoofdActies.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Tekst.h"
#include "print/AfdrukEngine.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"

// Section 101 is the first entry, so 103 gives "500.00". The table is not in page order at its
// end: 119 gives "2100.00", 120 gives "200.00" and 121 gives "1500.00".
AnsiString TussenSectiePagina(Int32 Sectie) {
    static const char* const Paginas[] = {"300.00",  "400.00",  "500.00",  "600.00",  "700.00",  "800.00",
                                          "901.00",  "1100.00", "1201.00", "1300.00", "1400.00", "1600.00",
                                          "1700.00", "1800.00", "1900.00", "1950.00", "2000.00", "2050.00",
                                          "2100.00", "200.00",  "1500.00"};
    // The bounds match the 21 entries of the table; an added page needs the upper bound moved with
    // it.
    if (Sectie < 101 || Sectie > 121) return {};
    return Paginas[Sectie - 101];
}

// Kleur is written only when the result is true, so after false the caller still holds the colour
// it had. Blue stands in the high byte: 0x0099FF is blue 00, green 99, red FF, an orange.
bool TussenKleur(Int32 Staat, TColor& Kleur) {
    switch (Staat) {
        case 0:
        case 1: Kleur = KleurAchtergrond; return true;
        case 2: Kleur = 0xC0C0DC; return true;
        case 3: Kleur = 0xC0DCC0; return true;
        case 4: Kleur = 0xDCC0C0; return true;
        case 5: Kleur = 0x0099FF; return true;
        default: return false;
    }
}

TFrmTussenJaarstukken::TFrmTussenJaarstukken(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("FrmTussenJaarstukken");
    setWindowTitle(vq::qs("Overzicht"));
    resize(640, 640);
    const auto Knop = [this](const char* Naam, const AnsiString& Tekst, int X, int Y, int B, int H = 22) {
        auto* K = vq::create<QPushButton>(this, this);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, Y, B, H);
        return K;
    };
    LNaamOnderneming = vq::create<TNewLabel>(this, this);
    LNaamOnderneming->setObjectName("LNaamOnderneming");
    LNaamOnderneming->SetLabelOpmaak(loKleineKop);
    LNaamOnderneming->move(10, 10);
    cmbOndernemingen = vq::create<QComboBox>(this, this);
    cmbOndernemingen->setObjectName("cmbOndernemingen");
    cmbOndernemingen->setGeometry(300, 8, 220, 22);
    spbVorige = Knop("spbVorige", "<<<", 530, 8, 40);
    spbVorige->setToolTip(vq::qs("Naar vorig bedrijf"));
    spbVolgende = Knop("spbVolgende", ">>>", 574, 8, 40);
    spbVolgende->setToolTip(vq::qs("Naar volgend bedrijf"));
    // Y keeps running after the last row and then places the bottom buttons and sets the window
    // height, so an extra entry in TussenRijen() moves them down by itself. The third row stands
    // at 60 + 2 * 22 = 104.
    int Y = 60;
    for (const TTussenRij& R : TussenRijen()) {
        TRij Rij;
        Rij.Kop = vq::create<TNewLabel>(this, this);
        Rij.Kop->setObjectName(vq::qs("LRij" + IntNaarStr(R.Post)));
        Rij.Kop->SetCaption(R.Tekst);
        Rij.Kop->move(40, Y);
        // A row with section 0 gets no handler. Its amounts copy the empty OnClick below and so do
        // not jump either.
        if (R.Sectie != 0) {
            const Int32 Sectie = R.Sectie;
            Rij.Kop->OnClick = [this, Sectie](TVitCustomLabel&) { GaNaarDoosClick(Sectie); };
        }
        for (std::size_t K = 0; K < 4; ++K) {
            auto* L = vq::create<TCalcLabel>(this, this);
            L->setObjectName(vq::qs("ClRij" + IntNaarStr(R.Post) + "_" + IntNaarStr(static_cast<Int32>(K))));
            L->setGeometry(240 + 90 * static_cast<int>(K), Y, 84, 18);
            // A row's amounts jump to its section like its label.
            L->OnClick = Rij.Kop->OnClick;
            Rij.Bedrag[K] = L;
        }
        Rijen.push_back(Rij);
        Y += 22;
    }
    // The letters a to s stand for the sections 101 to 119, in the same range as the keys A to S
    // in keyDown; 120 and 121 have no letter. The step of 22 equals that of the rows: 'c' has I =
    // 2, section 103 and height 104.
    for (Int32 I = 0; I < 19; ++I) {
        const AnsiString Letter(1, static_cast<char>('a' + I));
        QPushButton* K = Knop(("sbLetter" + Letter).c_str(), Letter, 8, 60 + 22 * I, 24, 20);
        const Int32 Sectie = 101 + I;
        connect(K, &QPushButton::clicked, this, [this, Sectie] { vq::guarded([this, Sectie] { GaNaarDoosClick(Sectie); }); });
        Letters[static_cast<std::size_t>(I)] = K;
    }
    esbPrinten = Knop("esbPrinten", "Printen", 420, Y + 14, 90, 26);
    esbPrinten->setToolTip(vq::qs("Overzicht rechtstreeks printen naar standaardprinter"));
    bbTerug = Knop("bbTerug", "&Sluiten", 520, Y + 14, 90, 26);
    resize(640, Y + 60);
    connect(spbVorige, &QPushButton::clicked, this, [this] { vq::guarded([this] { spbVorigeClick(); }); });
    connect(spbVolgende, &QPushButton::clicked, this, [this] { vq::guarded([this] { spbVolgendeClick(); }); });
    connect(esbPrinten, &QPushButton::clicked, this, [this] { vq::guarded([this] { esbPrintenClick(); }); });
    // The signal activated comes only from a choice by the user. The calls of setCurrentIndex
    // elsewhere in this class therefore do not start a second Wissel.
    connect(cmbOndernemingen, QOverload<int>::of(&QComboBox::activated), this,
            [this] { vq::guarded([this] { cmbOndernemingenCloseUp(); }); });
    connect(bbTerug, &QPushButton::clicked, this, [this] {
        vq::guarded([this] {
            if (inModalRun()) setModalResult(vq::mr::Ok);
            else close();
        });
    });
}

// Fills the list from empty, in the order of Ondernemingen, so that a list index is also an
// enterprise index; Wissel and RegistreerControls count on that.
void TFrmTussenJaarstukken::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    cmbOndernemingen->clear();
    for (Int32 I = 0; I < Ondernemingen.Count(); ++I) {
        AnsiString Nummer = IntNaarStr(I + 1);
        // Pads to two characters to keep the names aligned: index 0 gives " 1. ", index 11 gives
        // "12. ".
        if (Nummer.size() < 2) Nummer.insert(0, 2 - Nummer.size(), ' ');
        cmbOndernemingen->addItem(vq::qs(Nummer + ". " + Ondernemingen.GetOnderneming(I).OndernemingNaam()));
    }
    HuidigeIndex = Ondernemingen.Huidig;
    cmbOndernemingen->setCurrentIndex(HuidigeIndex);
    cmbOndernemingen->setVisible(Ondernemingen.Count() >= 2);
    const bool Pijlen = Ondernemingen.Count() >= 2;
    spbVorige->setVisible(Pijlen);
    spbVolgende->setVisible(Pijlen);
    Herbouw();
}

// Only the arrows follow the number of enterprises here; the list itself is filled in
// EersteKeerTonen.
void TFrmTussenJaarstukken::activate() {
    TVitDlgForm::activate();
    const bool Pijlen = Ondernemingen.Count() >= 2;
    spbVorige->setVisible(Pijlen);
    spbVolgende->setVisible(Pijlen);
}

// Ties each amount to the post of its row and column. Row R takes its post from TussenRijen()[R],
// which holds because the constructor added one TRij for each entry in that order.
void TFrmTussenJaarstukken::RegistreerControls() {
    if (Ondernemingen.HeeftHuidige()) LNaamOnderneming->SetCaption(Ondernemingen.HuidigeOnderneming().OndernemingNaam());
    TVitDlgForm::RegistreerControls();
    const std::array<int, 4>& Kolommen = TussenKolommen;
    for (std::size_t R = 0; R < Rijen.size(); ++R)
        for (std::size_t K = 0; K < 4; ++K)
            KoppelCalcLabelGetal(*Rijen[R].Bedrag[K], Post(TussenRijen()[R].Post, Kolommen[K]));
    // Brings the list in line with the current enterprise, which an arrow or F6 may have changed
    // without touching the list.
    HuidigeIndex = Ondernemingen.Huidig;
    if (cmbOndernemingen->currentIndex() != HuidigeIndex) cmbOndernemingen->setCurrentIndex(HuidigeIndex);
}

// Without a current enterprise, or with a state that has no colour, the palette last set stays in
// place.
void TFrmTussenJaarstukken::ToonToestand() {
    TVitDlgForm::ToonToestand();
    if (!Ondernemingen.HeeftHuidige()) return;
    if (!TussenKleur(Ondernemingen.HuidigeOnderneming().Bestandsstatus, Kleur)) return;
    QPalette P = palette();
    P.setColor(QPalette::Window, vq::toQColor(Kleur));
    setPalette(P);
    setAutoFillBackground(true);
}

// The switch is made only if VerlaatVeld() lets the user leave the field. Herbouw runs after a
// refusal too, since the list may already show the picked entry while Ondernemingen.Huidig has not
// moved.
void TFrmTussenJaarstukken::Wissel(Int32 Index) {
    if (Index != Ondernemingen.Huidig && VerlaatVeld()) {
        Ondernemingen.WisselOnderneming(Index);
        if (TVitHoofdForm* H = HoofdForm()) H->VulCaption();
    }
    Herbouw();
}

// Wraps round: with three enterprises and Huidig = 2, the next is 0. spbVorigeClick does the
// reverse and goes from 0 to 2.
void TFrmTussenJaarstukken::spbVolgendeClick() {
    if (Ondernemingen.Count() == 0) return;
    Wissel(Ondernemingen.Huidig + 1 >= Ondernemingen.Count() ? 0 : Ondernemingen.Huidig + 1);
}

void TFrmTussenJaarstukken::spbVorigeClick() {
    if (Ondernemingen.Count() == 0) return;
    Wissel(Ondernemingen.Huidig <= 0 ? Ondernemingen.Count() - 1 : Ondernemingen.Huidig - 1);
}

// An index of -1 means that nothing is selected; picking the current enterprise again costs no
// rebuild.
void TFrmTussenJaarstukken::cmbOndernemingenCloseUp() {
    const Int32 Gekozen = cmbOndernemingen->currentIndex();
    if (Gekozen < 0 || Gekozen == Ondernemingen.Huidig) return;
    Wissel(Gekozen);
}

// A handled key is set to 0 and does not reach the base class. Letters count with or without
// Shift, but with Ctrl or Alt they go on to the base; 'C' gives 101 + 2 = 103.
void TFrmTussenJaarstukken::keyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::F6 && K.shift == 0) {
        K.key = 0;
        spbVolgendeClick();
        return;
    }
    if (K.key >= 'A' && K.key <= 'S' && (K.shift & ~vq::shift::Shift) == 0) {
        const Int32 Sectie = 101 + (K.key - 'A');
        K.key = 0;
        GaNaarDoosClick(Sectie);
        return;
    }
    TVitDlgForm::keyDown(K);
}

// A section outside the table leaves an empty page code: the window still closes, and the starter
// then opens no page.
void TFrmTussenJaarstukken::GaNaarDoosClick(Int32 Sectie) {
    // 1
    if (inModalRun()) setModalResult(vq::mr::Ok);
    // 2, 3: the page is activated by the starter, after the window closed
    GekozenSectie = Sectie;
    TussenGekozenPagina() = TussenSectiePagina(Sectie);
    // 4
    if (!inModalRun()) close();
}

// The string is static because it has to outlive the window that writes it.
AnsiString& TussenGekozenPagina() {
    static AnsiString Pagina;
    return Pagina;
}

int ToonTussenJaarstukken(TVitHoofdForm& H) {
    // Cleared beforehand, so that closing without a jump cannot open the page of an earlier run.
    TussenGekozenPagina().clear();
    TVitDlgForm* Dialoog = nullptr;
    const int Resultaat = H.DoeModaleDialoog(Dialoog, DlgKlasse<TFrmTussenJaarstukken>());
    const AnsiString Code = std::exchange(TussenGekozenPagina(), AnsiString());
    if (!Code.empty()) {
        TVitSubForm* Scherm = H.ZoekSubForm(SchermJaarstukken);
        // A screen that is not found and a page that is not found both end as -1, and then no
        // screen is activated.
        const Int32 Pagina = Scherm ? Scherm->PaginaIndex(Code) : -1;
        if (Pagina >= 0) H.ActiveerSubForm(SchermJaarstukken, "", Pagina);
    }
    return Resultaat;
}

void TFrmTussenJaarstukken::esbPrintenClick() {
    // Named after the button's hint; without the printout nothing was sent, and the window says so.
    const TLopendeOpdracht Opdracht(nullptr, "Overzicht rechtstreeks printen");
    const auto& Druk = DrukTweejaarsoverzichtUitHook();
    if (!Beschikbaar(static_cast<bool>(Druk))) return;
    // Straight to the printer, whatever output the print dialogs chose last: a PDF run left behind would
    // write the overview over that run's last file while the window says it was printed.
    TAfdrukEngine& E = AfdrukEngine();
    const uint8_t Vorige = std::exchange(E.Uitvoersoort, usPrinter);
    // The output kind belongs to the shared print engine, so it is put back on both ways out. An
    // exception goes on to the caller and skips the message that the overview was sent.
    try {
        Druk();
    } catch (...) {
        E.Uitvoersoort = Vorige;
        throw;
    }
    E.Uitvoersoort = Vorige;
    ToonMelding("Overzicht gestuurd naar de standaardprinter", mtInformation, mbOK);
}
