/*
 * Shows the contents list of the return and tells the caller through the modal result what the
 * user wants next; neither the search nor the overview is started here. Each activation refills
 * the list through FormActivate. The buttons for closing, a double-click and the keys F3 and
 * Alt+F1 come together in Sluit, each with its own result. Keuze gives the row, which equals the
 * index in the contents list because the lines are added in that order.
 */
#include "mainwindow/FrmDoosZoek.h"

#include <QPushButton>
#include <QResizeEvent>

#include "foundation/Meldingen.h"
#include "framework/VitComps.h"
#include "mainwindow/SubFrmDoos.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Keys.h"
#include "platform/qt/Tekst.h"

namespace {
constexpr int OnderHoogte = 40;  // the button row
}

TFrmDoosZoek::TFrmDoosZoek(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("FrmDoosZoek");
    setWindowTitle(vq::qs("Inhoud aangifte"));
    setWindowFlag(Qt::Tool, true);
    vq::component(this).helpContext = 2023;
    setKeyPreview(true);
    resize(620, 460);
    lbDoosZoek = vq::create<TVitListBox>(this, this);
    lbDoosZoek->setObjectName("lbDoosZoek");
    // Holds because FormActivate gives each item the same size hint; Qt may then measure one item
    // for all of them.
    lbDoosZoek->setUniformItemSizes(true);
    lbDoosZoek->OnDblClick = [this] { Sluit(vq::mr::Ok); };
    const auto Knop = [this](const char* Naam, const char* Tekst) {
        auto* B = vq::create<QPushButton>(this, this);
        B->setObjectName(Naam);
        B->setText(vq::qs(Tekst));
        return B;
    };
    bbOk = Knop("bbOk", "OK");
    bbAnnuleer = Knop("bbAnnuleer", "Annuleren");
    bbZoek = Knop("bbZoek", "Zoek");
    bbOverzicht = Knop("bbOverzicht", "Overzicht");
    bbPrinten = Knop("bbPrinten", "Afdrukken");
    bbHelp = Knop("bbHelp", "&Help");
    connect(bbOk, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(vq::mr::Ok); }); });
    connect(bbAnnuleer, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(vq::mr::Cancel); }); });
    connect(bbZoek, &QPushButton::clicked, this, [this] { vq::guarded([this] { Sluit(DoosZoekZoeken); }); });
    connect(bbOverzicht, &QPushButton::clicked, this,
            [this] { vq::guarded([this] { Sluit(DoosZoekOverzicht); }); });
    connect(bbPrinten, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbPrintenClick(); }); });
    connect(bbHelp, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbHelpClick(); }); });
    setDefaultButton(bbOk);
    setCancelButton(bbAnnuleer);
    // Lays out the controls before the first real resize. It must stay last, since the layout uses
    // the list and all six buttons; the null event keeps the call from the base class.
    resizeEvent(nullptr);
}

void TFrmDoosZoek::resizeEvent(QResizeEvent* E) {
    if (E) TVitDlgForm::resizeEvent(E);
    lbDoosZoek->setGeometry(0, 0, width(), height() - OnderHoogte);
    int X = 8;
    // The buttons start at 8, 108, 208 and so on to 508, so the last one ends at 600, within the
    // starting width of 620. They keep their size when the window grows; only the list takes the
    // extra room.
    for (QPushButton* B : {bbOk, bbAnnuleer, bbZoek, bbOverzicht, bbPrinten, bbHelp}) {
        B->setGeometry(X, height() - OnderHoogte + 8, 92, 26);
        X += 100;
    }
}

void TFrmDoosZoek::activate() {
    TVitDlgForm::activate();
    FormActivate();
}

void TFrmDoosZoek::FormActivate() {
    // Without this a second activation would add every line again.
    lbDoosZoek->clear();
    const rt::StringList& Lijst = InhoudAangifteLijst();
    for (int I = 0; I < Lijst.count(); ++I) {
        // Giving the list as parent both appends the item and hands over its ownership, so it is
        // not deleted here.
        auto* Item = new QListWidgetItem(vq::qs(Lijst[I]), lbDoosZoek);
        Item->setSizeHint(QSize(0, 15));
    }
    // Without a main form, or with a page beyond the list, no row is selected here.
    const Int32 Pagina = VitHoofdform ? VitHoofdform->HuidigePagina() : -1;
    if (Pagina >= 0 && Pagina < lbDoosZoek->count()) lbDoosZoek->setCurrentRow(Pagina);
    lbDoosZoek->SetFocus();
}

int TFrmDoosZoek::Keuze() const { return lbDoosZoek->currentRow(); }

void TFrmDoosZoek::keyDown(vq::KeyInfo& K) {
    // F3 counts only without modifier keys. The key is zeroed before closing, so the caller finds
    // it used up.
    if (K.key == vq::vk::F3 && K.shift == 0) {
        K.key = 0;
        Sluit(DoosZoekZoeken);
        return;
    }
    // F1 without Alt does not match and goes on to the base class.
    if (K.key == vq::vk::F1 && K.shift == vq::shift::Alt) {
        K.key = 0;
        Sluit(DoosZoekOverzicht);
        return;
    }
    TVitDlgForm::keyDown(K);
}

void TFrmDoosZoek::bbPrintenClick() {
    rt::StringList Regels;
    // Prints the lines as they stand in the list on screen, without asking for the contents again.
    for (int I = 0; I < lbDoosZoek->count(); ++I) Regels.add(vq::ansi(lbDoosZoek->item(I)->text()));
    PrintStrings(Regels);
}

void TFrmDoosZoek::bbHelpClick() { vq::helpJump("ZoekInAangifte"); }

void TFrmDoosZoek::Sluit(int Resultaat) {
    // Outside a modal run the result is lost and the window just closes.
    if (inModalRun()) setModalResult(Resultaat);
    else close();
}
