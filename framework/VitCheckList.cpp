/*
 * Shows a scrolling column of items, each a panel with a picture area, a wrapped text and
 * sometimes a help link. The public add methods all end in VoegToe, which builds the widgets,
 * measures the text and places the panel below the earlier ones. A change of font, spacing or
 * width measures all items again and then restacks them; totaleHoogte_ is the height reached so
 * far, where the next item starts. Clicks on links arrive in LabelKlik, which finds the item by
 * the label's address. The widgets belong to Qt's parent tree, while items_ owns the records that
 * point to them.
 */
#include "framework/VitCheckList.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>
#include <algorithm>

#include "foundation/ui/VitForm.h"
#include "framework/Kleurtabel.h"
#include "framework/VitLabel.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Component.h"
#include "platform/qt/Form.h"
#include "platform/qt/ImageList.h"
#include "platform/qt/Tekst.h"

namespace {

const char* const LijnEinde = "\n\r";  // the line separator within an item's text

// The panel of one item: the list's colour, and bevels only when the list has a border.
class TCheckPaneel : public QWidget {
public:
    TCheckPaneel(const TVitCheckList* Lijst, QWidget* Ouder) : QWidget(Ouder), lijst_(Lijst) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        vq::Canvas C(P);
        vq::Rect R = vq::Rect::fromQRect(rect());
        // Colour and border are read from the list at each paint, so the list's setters only have
        // to ask for an update.
        C.setBrushColor(lijst_->Color());
        C.fillRect(R);
        if (lijst_->BorderStyle() == bsSingle) C.frame3D(R, vq::cl::BtnHighlight, vq::cl::BtnShadow, 1);
    }

private:
    const TVitCheckList* lijst_;
};

// The status picture: transparent, its hint the status.
class TCheckBeeld : public QWidget {
public:
    using QWidget::QWidget;
    QPixmap Beeld;

protected:
    void paintEvent(QPaintEvent*) override {
        // The pixmap stays null for an item without a picture; the widget then only keeps the
        // texts aligned.
        if (Beeld.isNull()) return;
        QPainter P(this);
        P.drawPixmap((width() - Beeld.width()) / 2, 2, Beeld);
    }
};

// A label that shows the list's line separator (line feed + carriage return) as one line break.
class TCheckLabel : public TNewLabel {
public:
    using TNewLabel::TNewLabel;

protected:
    // Only the displayed text is converted, the caption keeps its separators. A line feed followed
    // by a carriage return gives one break, a lone line feed also gives one, and a lone carriage
    // return is dropped.
    void CaptionGewijzigd() override {
        const AnsiString& C = Caption();
        AnsiString T;
        T.reserve(C.size());
        for (std::size_t I = 0; I < C.size(); ++I) {
            if (C[I] == '\n' && I + 1 < C.size() && C[I + 1] == '\r') {
                T += '\n';
                ++I;
            } else if (C[I] != '\r') {
                T += C[I];
            }
        }
        setText(vq::qs(T));
        if (AutoSize()) AdjustBounds();
    }
};

AnsiString Marker(std::uint16_t Soort) {
    switch (Soort) {
        case 2: return "i";
        case 6: return "c";
        case 7: return "?";
        case 8: return "!";
        case 9: return "X";
        case 10: return "-";
        default: return " ";
    }
}

}  // namespace

TVitCheckList::TVitCheckList(QWidget* Parent) : QScrollArea(Parent), color_(vq::resolveColor(vq::cl::Window)) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content is sized here, to the viewport's width and the sum of the panel heights; a
    // resizable widget would be sized by the scroll area.
    setWidgetResizable(false);
    setFrameShape(QFrame::Box);
    inhoud_ = new QWidget;  // the scroll area takes it
    inhoud_->resize(0, 0);
    setWidget(inhoud_);
    verticalScrollBar()->setSingleStep(8);
    setFont(vq::makeFont(fontNaam_, fontGrootte_));
}

TVitCheckList::~TVitCheckList() = default;

TColor TVitCheckList::Color() const {
    // The parent's palette is read on every call; without a parent the list falls back on its own
    // colour.
    if (parentColor_ && parentWidget()) return vq::fromQColor(parentWidget()->palette().color(QPalette::Window));
    return color_;
}

void TVitCheckList::SetColor(TColor K) {
    color_ = vq::resolveColor(K);
    // Setting a colour ends following the parent; otherwise Color would go on returning the
    // parent's colour.
    parentColor_ = false;
    QPalette P = viewport()->palette();
    P.setColor(QPalette::Window, vq::toQColor(color_));
    viewport()->setPalette(P);
    viewport()->update();
    inhoud_->update();
    for (auto& I : items_) I->Paneel->update();
}

void TVitCheckList::SetParentColor(bool Aan) {
    parentColor_ = Aan;
    for (auto& I : items_) I->Paneel->update();
}

void TVitCheckList::SetBorderStyle(TBorderStyle S) {
    borderStyle_ = S;
    setFrameShape(S == bsSingle ? QFrame::Box : QFrame::NoFrame);
    for (auto& I : items_) I->Paneel->update();
}

void TVitCheckList::SetVerticalSpacing(Int32 N) {
    if (N == verticalSpacing_) return;
    verticalSpacing_ = N;
    HermeetAlles();
}

void TVitCheckList::ZetFont(const AnsiString& Naam, Int32 Grootte, TColor Kleur) {
    fontNaam_ = Naam;
    fontGrootte_ = std::max<Int32>(Grootte, 1);
    fontKleur_ = Kleur;
    setFont(vq::makeFont(fontNaam_, fontGrootte_));
    HermeetAlles();
}

// Wraps the text by pixel width and returns it with a separator after each line, together with its
// height. The width is floored at 1, so that a very narrow list gives the layout no zero or
// negative width.
TVitCheckList::TMeting TVitCheckList::MeetTekst(const AnsiString& Tekst) const {
    const QFont F = vq::makeFont(fontNaam_, fontGrootte_);
    const int Breedte = std::max<Int32>(width() - CheckListBeeldBreedte - 64, 1);
    QTextOption Optie;
    Optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    TMeting M;
    Int32 Regels = 0;
    std::size_t Begin = 0;
    while (true) {
        const std::size_t Einde = Tekst.find(LijnEinde, Begin);
        AnsiString Regel = Tekst.substr(Begin, Einde == AnsiString::npos ? AnsiString::npos : Einde - Begin);
        // A lone line feed or carriage return is no line separator here.
        std::replace(Regel.begin(), Regel.end(), '\n', ' ');
        std::replace(Regel.begin(), Regel.end(), '\r', ' ');
        // An empty piece counts as a line: an empty text is one line high, and a text that ends in
        // a separator gets an empty line at its end.
        if (Regel.empty()) {
            ++Regels;
            M.Tekst += LijnEinde;
        } else {
            QTextLayout Layout(vq::qs(Regel), F);
            Layout.setTextOption(Optie);
            Layout.beginLayout();
            for (QTextLine L = Layout.createLine(); L.isValid(); L = Layout.createLine()) {
                L.setLineWidth(Breedte);
                // One character of the text is one character of the layout (Windows-1252 to UTF-16).
                M.Tekst += Regel.substr(static_cast<std::size_t>(L.textStart()), static_cast<std::size_t>(L.textLength()));
                M.Tekst += LijnEinde;
                ++Regels;
            }
            Layout.endLayout();
        }
        if (Einde == AnsiString::npos) break;
        Begin = Einde + 2;
    }
    // The spacing is added once per item, not per line: 3 lines of 15 pixels with a spacing of 6
    // give 51.
    M.Hoogte = QFontMetrics(F).height() * Regels + verticalSpacing_;
    return M;
}

void TVitCheckList::ZetLinkLook(TNewLabel* Label) const {
    Label->PasOpmaakToe(loHtml, fontGrootte_, fontNaam_);
    Label->SetLabelOpmaak(loHtml);
    Label->MouseOverColor = HighlightedFontColor;
    // The handler keeps the list's address; the label is a descendant of the list. The cast is
    // needed because this method is const and LabelKlik is not.
    Label->OnClick = [this](TVitCustomLabel& L) { const_cast<TVitCheckList*>(this)->LabelKlik(L); };
}

TCheckItem* TVitCheckList::VoegItemToe(const AnsiString& Tekst, Int32 Index, std::uint16_t Soort, bool Highlight,
                                       const AnsiString& HelpTekst) {
    return VoegToe(Tekst, Index, "", Soort, Highlight, HelpTekst, true);
}

TCheckItem* TVitCheckList::VoegLinkToe(const AnsiString& Tekst, const AnsiString& Hyperlink, std::uint16_t Soort,
                                       bool Highlight, const AnsiString& HelpTekst) {
    return VoegToe(Tekst, -1, Hyperlink, Soort, Highlight, HelpTekst, true);
}

TCheckItem* TVitCheckList::VoegItemToeZonderAfbeelding(const AnsiString& Tekst, Int32 Index,
                                                       const AnsiString& Hyperlink, std::uint16_t Soort,
                                                       bool Highlight, const AnsiString& HelpTekst) {
    return VoegToe(Tekst, Index, Hyperlink, Soort, Highlight, HelpTekst, false);
}

TCheckItem* TVitCheckList::VoegToe(const AnsiString& Tekst, Int32 Index, const AnsiString& Hyperlink,
                                   std::uint16_t Soort, bool Highlight, const AnsiString& HelpTekst,
                                   bool MetAfbeelding) {
    // A full list adds nothing and returns null, so a caller that uses the result must test it.
    if (Count() >= MaxItems) return nullptr;
    // Set before MeetItem runs, as MeetTekst subtracts this width from the room for the text.
    if (Images) CheckListBeeldBreedte = Images->width();
    auto Item = std::make_unique<TCheckItem>();
    Item->Index = Index;
    Item->Hyperlink = Hyperlink;
    Item->HelpTekst = HelpTekst;
    Item->Soort = Soort;
    Item->Tekst = Tekst;

    auto* Paneel = new TCheckPaneel(this, inhoud_);  // a Qt child of the content
    Item->Paneel = Paneel;

    auto* Beeld = new TCheckBeeld(Paneel);
    Beeld->resize(Images ? Images->width() + 8 : CheckListBeeldBreedte, 0);
    Item->Plaatje = Beeld;
    // Kind 0 gets neither picture nor hint. For the other kinds a non-empty entry in ImageHints
    // goes before the standard text, and a kind beyond both tables has no hint.
    if (MetAfbeelding && Soort != 0) {
        if (Images) Beeld->Beeld = Images->pixmap(Soort);
        AnsiString Hint;
        if (Soort < ImageHints.size() && !ImageHints[Soort].empty()) Hint = ImageHints[Soort];
        else if (Soort < Itemsoortteksten.size()) Hint = Itemsoortteksten[Soort];
        if (!Hint.empty()) Beeld->setToolTip(vq::qs(Hint));
    }

    auto* Label = new TCheckLabel(Paneel);
    Label->SetAutoSize(false);
    Label->SetAlignment(taLeftJustify);
    Item->Label = Label;
    // Index 0 already makes a link; only a negative index without a hyperlink gives plain text.
    if (Index >= 0 || !Hyperlink.empty()) {
        ZetLinkLook(Label);
    } else {
        Label->PasOpmaakToe(loNormaal, fontGrootte_, fontNaam_);
        Label->SetFontKleur(fontKleur_);
    }
    if (Highlight) {
        Label->SetTransparent(false);
        Label->SetKleur(IsDonkereKleur(vq::resolveColor(KleurInvoer)) ? RGBKleur(0, 0, 139) : RGBKleur(240, 240, 176));
    }
    if (!HelpTekst.empty()) {
        Item->HelpCaption = "Meer info in de help ...";
        auto* Help = new TCheckLabel(Paneel);
        Help->SetCaption(Item->HelpCaption);
        ZetLinkLook(Help);
        Help->setToolTip(vq::qs(HelpTekst));
        Item->HelpLabel = Help;
    }
    // The record lives on the heap, so this pointer stays valid when items_ takes over ownership
    // or grows. It ends when Leegmaken clears the list.
    TCheckItem* Nieuw = Item.get();
    items_.push_back(std::move(Item));
    // Measuring comes before placing: it sets the panel height that Plaats reads and that is then
    // added to the total.
    MeetItem(*Nieuw);
    Plaats(*Nieuw, totaleHoogte_);
    totaleHoogte_ += Paneel->height();
    inhoud_->resize(viewport()->width(), totaleHoogte_);
    Paneel->show();
    return Nieuw;
}

// Sets the panel's height from the text and the help line. With two lines of 15 and a spacing of 6
// the text measures 36, the help link goes to 31, and a help line of 15 makes the panel 51 high.
void TVitCheckList::MeetItem(TCheckItem& I) {
    const TMeting M1 = MeetTekst(I.Tekst);
    Int32 H2 = 0;
    if (I.HelpLabel) {
        I.HelpLabel->move(24, M1.Hoogte - verticalSpacing_ + 1);
        H2 = MeetTekst(I.HelpCaption).Hoogte - verticalSpacing_;
    }
    // The wrapped text goes to the label only. The item keeps its own text, so that a later
    // measurement at another width starts without the old breaks.
    I.Label->SetCaption(M1.Tekst);
    I.Paneel->resize(I.Paneel->width(), M1.Hoogte + H2);
}

void TVitCheckList::HermeetAlles() {
    // Remembered so that resizeEvent can tell a new width from a mere change of height.
    laatsteBreedte_ = width();
    for (auto& I : items_) MeetItem(*I);
    PlaatsAlles();
}

void TVitCheckList::Plaats(TCheckItem& I, Int32 Y) {
    const int Breedte = viewport()->width();
    const int Rand = borderStyle_ == bsSingle ? 1 : 0;
    const int H = I.Paneel->height();
    I.Paneel->setGeometry(0, Y, Breedte, H);
    const int B = I.Plaatje->width();
    I.Plaatje->setGeometry(Rand, Rand, B, std::max(H - 2 * Rand, 0));
    I.Label->setGeometry(Rand + B, Rand, std::max(Breedte - B - 2 * Rand, 0), std::max(H - 2 * Rand, 0));
    // The text label covers the whole height of the panel, the help line included, so the help
    // link must lie above it to be seen and clicked.
    if (I.HelpLabel) I.HelpLabel->raise();
}

void TVitCheckList::PlaatsAlles() {
    Int32 Y = 0;
    for (auto& I : items_) {
        Plaats(*I, Y);
        Y += I->Paneel->height();
    }
    totaleHoogte_ = Y;
    inhoud_->resize(viewport()->width(), Y);
}

void TVitCheckList::Leegmaken() {
    // The next item added starts at the top again.
    totaleHoogte_ = 0;
    inhoud_->resize(viewport()->width(), 0);
    // The controls may be handling the click that empties the list: they go once it has returned.
    for (auto I = items_.rbegin(); I != items_.rend(); ++I) {
        (*I)->Paneel->resize((*I)->Paneel->width(), 0);
        (*I)->Paneel->hide();
        (*I)->Paneel->deleteLater();
    }
    items_.clear();
}

bool TVitCheckList::AlsTekst(rt::StringList& Lijst) const {
    Lijst.clear();
    for (const auto& I : items_) {
        // Each item gives two entries, its marker with the text and an empty one; kind 8 with the
        // text "Let op" gives "! Let op".
        Lijst.add(Marker(I->Soort) + " " + I->Tekst);
        Lijst.add("");
    }
    return true;
}

void TVitCheckList::LabelKlik(TVitCustomLabel& Label) {
    for (const auto& I : items_) {
        if (I->HelpLabel && &Label == I->HelpLabel) {
            // The topic is stored before the form is asked to show help. On a form of another type
            // only the topic is set.
            HelpOnderwerp = I->HelpTekst;
            if (auto* F = dynamic_cast<TVitBasisForm*>(vq::parentForm(this))) F->ToonHelp();
            return;
        }
        if (&Label == I->Label) {
            // Both values are copied because the handler may empty the list, which destroys this
            // item. For the same reason the loop is left right after the call.
            const Int32 Index = I->Index;
            const AnsiString Link = I->Hyperlink;
            if (OnHyperLinkCall) OnHyperLinkCall(Index, Link);
            return;
        }
    }
}

void TVitCheckList::resizeEvent(QResizeEvent* E) {
    QScrollArea::resizeEvent(E);
    // Line breaks depend on the list's own width, so they hold when only the height changes. The
    // panels are still placed again, as the viewport's width can change when the scroll bar
    // appears or goes.
    if (width() != laatsteBreedte_) HermeetAlles();
    else PlaatsAlles();
}
