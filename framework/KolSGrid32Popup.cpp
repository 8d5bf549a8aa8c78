// The column grid's cell popup menu: its items and shortcuts, the rules that show and enable them for the
// current cell, and the right click and Shift+F10 that open it.
#include <QContextMenuEvent>
#include <algorithm>
#include <iterator>

#include "framework/KolSGrid32.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/FileDialogs.h"
#include "platform/qt/Tekst.h"

namespace {

struct TItemDef {
    const char* Bijschrift;
    int Toets;              // virtual key of the shortcut, 0 for none
    vq::ShiftState Shift;
    const char* Sneltoets;  // the shortcut as the menu shows it
};

constexpr vq::ShiftState Ctrl = vq::shift::Ctrl;

// In this order; each item's position is its Tag. The separator at 7 carries Ctrl+G, which converts
// euros to guilders as "&Euro naar gulden" does. Ctrl+A selects the cell's text, as in every text field of the
// desktop (the editor's keys): "Kopieer/wis &meerdere cellen..." opens from the menu and by Shift+Up/Down.
constexpr TItemDef ItemDefs[TKolomPopUp::AantalItems] = {
    {"&Ongedaan maken", 'Z', Ctrl, "Ctrl+Z"},
    {"&Kopieer", 'C', Ctrl, "Ctrl+C"},
    {"&Plak", 'V', Ctrl, "Ctrl+V"},
    {"K&nip", 'X', Ctrl, "Ctrl+X"},
    {"-", 0, 0, ""},
    {"&Invoegen blanco regel", vq::vk::Insert, Ctrl, "Ctrl+Ins"},
    {"&Leegmaken regel", vq::vk::Delete, Ctrl, "Ctrl+Del"},
    {"-", 'G', Ctrl, "Ctrl+G"},
    {"&Euro naar gulden", 'F', Ctrl, "Ctrl+F"},
    {"&Gulden naar euro", 'E', Ctrl, "Ctrl+E"},
    {"&Rekenmachine", vq::vk::F5, 0, "F5"},
    {"&Datum vandaag", 'D', Ctrl, "Ctrl+D"},
    {"Land&code", 'L', Ctrl, "Ctrl+L"},
    {"Omzetten naar IBAN", 'I', Ctrl, "Ctrl+I"},
    {"&Kalender", 'K', Ctrl, "Ctrl+K"},
    {"-", 0, 0, ""},
    {"Kopieer/wis &meerdere cellen...", 0, 0, ""},
    {"&Doorkopieren", 0, 0, ""},
};

// The items' positions.
enum ItemPositie : int {
    itOngedaanMaken = 0, itKopieer = 1, itPlak = 2, itKnip = 3, itInvoegen = 5, itLeegmaken = 6,
    itEuroScheiding = 7, itEuroNaarGulden = 8, itGuldenNaarEuro = 9, itRekenmachine = 10, itDatumVandaag = 11,
    itLandcode = 12, itIban = 13, itKalender = 14, itLaatsteScheiding = 15, itMeerdereCellen = 16,
    itDoorkopieren = 17
};

}  // namespace

TKolomPopUp::TKolomPopUp(TKolomGrid* Grid) : QMenu(Grid), grid_(Grid) {
    for (int I = 0; I < AantalItems; ++I) {
        const TItemDef& D = ItemDefs[I];
        QAction* A = addAction(QString());
        if (AnsiString(D.Bijschrift) == "-") {
            A->setSeparator(true);
        } else {
            // The shortcut is shown only: the key router runs it (IsShortCut), not Qt's shortcut map.
            QString Tekst = vq::qs(D.Bijschrift);
            if (*D.Sneltoets) Tekst += QLatin1Char('\t') + QString::fromLatin1(D.Sneltoets);
            A->setText(Tekst);
        }
        vq::setTag(A, I);
        connect(A, &QAction::triggered, this, [this, I] { vq::guarded([this, I] { VoerUit(I); }); });
        items_[static_cast<std::size_t>(I)] = A;
    }
    connect(this, &QMenu::aboutToShow, this, [this] { vq::guarded([this] { BijPopup(); }); });
}

AnsiString TKolomPopUp::Bijschrift(int Tag) const { return ItemDefs[Tag].Bijschrift; }

void TKolomPopUp::BijPopup() {
    TKolomGrid* G = grid_;
    if (!G) return;
    const Int32 C = G->Kolom();
    if (G->CelAlleenLezen(C, G->Rij())) {
        for (QAction* A : items_) A->setVisible(false);
        return;
    }
    for (QAction* A : items_) {
        A->setVisible(true);
        A->setEnabled(true);
    }
    const bool M = G->CanEditModify();
    const TColObject* K = G->ColData.Kolom(C);
    const TvalType S = K ? K->Validatie() : valInt;
    const bool Tekst = K && (S == valTekst || S == valTekstMetAcc);
    const TVitInplaceEdit* E = G->InplaceEditor();
    const bool Selectie = E && E->hasSelectedText();
    auto Item = [this](int Tag) { return items_[static_cast<std::size_t>(Tag)]; };

    Item(itOngedaanMaken)->setEnabled(TKolomGrid::KanHerstellen());
    Item(itKopieer)->setEnabled(Selectie);
    Item(itPlak)->setEnabled(M && vq::hasClipboardText());
    Item(itKnip)->setEnabled(M && Selectie);
    Item(itInvoegen)->setEnabled(G->VrijeLijst && G->RijCount() > 1);
    Item(itLeegmaken)->setEnabled(G->FixedCols() < G->KolomCount() && G->FixedRows() < G->RowCount());
    const bool Bedrag = K && M && S >= valPosInt && S <= valInt64;
    Item(itEuroNaarGulden)->setVisible(Bedrag);
    Item(itGuldenNaarEuro)->setVisible(Bedrag);
    Item(itKalender)->setVisible(M && (Tekst || S == valDatumEE));
    Item(itDatumVandaag)->setVisible(M && (Tekst || S == valDatum || S == valDatumEE));
    Item(itLandcode)->setVisible(M && Tekst && K->MaxKars() == 3);
    Item(itIban)->setVisible(false);
    const bool Meerdere = G->RijCount() > 1 || G->KolomCount() > 1;
    Item(itLaatsteScheiding)->setVisible(Meerdere);
    Item(itMeerdereCellen)->setVisible(Meerdere);
    Item(itDoorkopieren)->setVisible(M && G->RijCount() > 1 && G->Rij() < G->RowCount() - 1);
}

bool TKolomPopUp::IsShortCut(const vq::KeyInfo& K) {
    if (!grid_ || !K.key) return false;
    const vq::ShiftState Shift = K.shift & (vq::shift::Shift | vq::shift::Ctrl | vq::shift::Alt);
    for (int I = 0; I < AantalItems; ++I) {
        const TItemDef& D = ItemDefs[I];
        if (D.Toets != K.key || D.Shift != Shift) continue;
        BijPopup();
        const QAction* A = items_[static_cast<std::size_t>(I)];
        // A blank row asked for in fixed rows is refused with its reason: the key does nothing else.
        if (I == itInvoegen && A->isVisible() && !grid_->VrijeLijst) {
            VoerUit(I);
            return true;
        }
        if (!A->isVisible() || !A->isEnabled()) return false;  // the key goes on as usual
        VoerUit(I);
        return true;
    }
    return false;
}

bool TKolomPopUp::IsSneltoets(const vq::KeyInfo& K) {
    if (!K.key) return false;
    const vq::ShiftState Shift = K.shift & (vq::shift::Shift | vq::shift::Ctrl | vq::shift::Alt);
    return std::any_of(std::begin(ItemDefs), std::end(ItemDefs),
                       [&](const TItemDef& D) { return D.Toets == K.key && D.Shift == Shift; });
}

void TKolomPopUp::VoerUit(int Tag) {
    TKolomGrid* G = grid_;
    if (!G) return;
    switch (Tag) {
        case itOngedaanMaken: G->OngedaanMaken(); break;
        case itKopieer: G->Kopieer(); break;
        case itPlak: G->Plak(); break;
        case itKnip: G->Knip(); break;
        case itInvoegen: G->InvoegenBlancoRegel(); break;
        case itLeegmaken: G->LeegmakenRegel(); break;
        case itEuroScheiding:
        case itEuroNaarGulden: G->EuroNaarGuldenCel(); break;
        case itGuldenNaarEuro: G->GuldenNaarEuroCel(); break;
        case itRekenmachine: G->RekenmachineCel(); break;
        case itDatumVandaag: G->DatumVandaagCel(); break;
        case itLandcode: G->LandcodeCel(); break;
        case itIban: G->IbanCel(); break;
        case itKalender: G->KalenderCel(); break;
        case itMeerdereCellen: G->MeerdereCellen(); break;
        case itDoorkopieren: G->Doorkopieren(); break;
        default: break;
    }
}

void TKolomGrid::contextMenuEvent(QContextMenuEvent* E) {
    E->accept();
    // Only the grid the user works in: a refused click leaves the focus, and the menu, elsewhere.
    if (!IsActieveControl()) return;
    vq::guarded([this, E] {
        TKolomPopUp* Menu = Popup();
        Menu->BijPopup();
        bool Iets = false;
        for (QAction* A : Menu->actions()) Iets = Iets || (A->isVisible() && !A->isSeparator());
        if (Iets) Menu->popup(E->globalPos());  // a read-only cell has no items: no menu
    });
}
