#pragma once
// A vertical, scrolling list of findings: the warnings of a return and the results of the checks before
// sending. Each item is a text wrapped to the list's width with a status picture in front (its hint
// explains the status), optionally a link (a click asks the owner to go to the finding) and a "Meer info
// in de help ..." link under it. The list can be written as plain text lines for printing.
#include <QScrollArea>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/VitUtils.h"
#include "framework/Randstijl.h"
#include "platform/rt/StringList.h"

class QLabel;
class TNewLabel;
class TVitCustomLabel;
namespace vq {
class ImageList;
}

// The width kept for the pictures, one value for every check list: 32 at start, then the width of the
// image list of the last item added to a list with images.
inline Int32 CheckListBeeldBreedte = 32;

struct TCheckItem {
    QWidget* Paneel = nullptr;
    TNewLabel* Label = nullptr;
    TNewLabel* HelpLabel = nullptr;  // only with a help text
    QWidget* Plaatje = nullptr;
    Int32 Index = -1;
    AnsiString Hyperlink;
    std::uint16_t Soort = 0;
    AnsiString Tekst;  // unwrapped
    AnsiString HelpTekst;
    AnsiString HelpCaption;
};

class TVitCheckList : public QScrollArea {
public:
    explicit TVitCheckList(QWidget* Parent = nullptr);
    ~TVitCheckList() override;

    static constexpr Int32 MaxItems = 256;

    TColor Color() const;
    void SetColor(TColor K);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool Aan);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TBorderStyle S);
    Int32 VerticalSpacing() const { return verticalSpacing_; }
    void SetVerticalSpacing(Int32 N);
    TColor HighlightedFontColor = 0xFF0000;
    // The status pictures, indexed by the item kind; not owned.
    vq::ImageList* Images = nullptr;
    // A hint per item kind; a non-empty one overrides the standard hint.
    std::vector<AnsiString> ImageHints;
    std::function<void(Int32 Index, const AnsiString& Hyperlink)> OnHyperLinkCall;

    // The font of the texts: its face as the program names it, its size and colour.
    const AnsiString& FontNaam() const { return fontNaam_; }
    Int32 FontGrootte() const { return fontGrootte_; }
    TColor FontKleur() const { return fontKleur_; }
    void ZetFont(const AnsiString& Naam, Int32 Grootte, TColor Kleur);

    // Each returns the new item, or none when the list is full (256 items).
    TCheckItem* VoegItemToe(const AnsiString& Tekst, Int32 Index, std::uint16_t Soort, bool Highlight,
                            const AnsiString& HelpTekst);
    TCheckItem* VoegLinkToe(const AnsiString& Tekst, const AnsiString& Hyperlink, std::uint16_t Soort,
                            bool Highlight, const AnsiString& HelpTekst);
    // An item without picture and hint; it keeps its kind for AlsTekst.
    TCheckItem* VoegItemToeZonderAfbeelding(const AnsiString& Tekst, Int32 Index, const AnsiString& Hyperlink,
                                            std::uint16_t Soort, bool Highlight, const AnsiString& HelpTekst);
    void Leegmaken();
    // The items as text lines: a marker of the kind, a blank and the text, then an empty line.
    bool AlsTekst(rt::StringList& Lijst) const;

    Int32 Count() const { return static_cast<Int32>(items_.size()); }
    const TCheckItem& Item(Int32 I) const { return *items_.at(static_cast<std::size_t>(I)); }
    // The height of all items: the content height and the scroll range.
    Int32 TotaleHoogte() const { return totaleHoogte_; }

    struct TMeting {
        Int32 Hoogte = 0;
        AnsiString Tekst;  // every wrapped line followed by line feed and carriage return
    };
    // Wraps a text as the list shows it: lines within the text are separated by line feed + carriage
    // return.
    TMeting MeetTekst(const AnsiString& Tekst) const;

protected:
    void resizeEvent(QResizeEvent* E) override;

private:
    TCheckItem* VoegToe(const AnsiString& Tekst, Int32 Index, const AnsiString& Hyperlink, std::uint16_t Soort,
                        bool Highlight, const AnsiString& HelpTekst, bool MetAfbeelding);
    void ZetLinkLook(TNewLabel* Label) const;
    void LabelKlik(TVitCustomLabel& Label);
    // Wraps the item's text and help caption for the current width and sets its panel's height.
    void MeetItem(TCheckItem& Item);
    // Wraps every item again for the current width.
    void HermeetAlles();
    void Plaats(TCheckItem& Item, Int32 Y);
    void PlaatsAlles();
    QWidget* inhoud_ = nullptr;
    std::vector<std::unique_ptr<TCheckItem>> items_;
    Int32 totaleHoogte_ = 0;
    Int32 laatsteBreedte_ = -1;
    TColor color_;
    bool parentColor_ = true;
    TBorderStyle borderStyle_ = bsSingle;
    Int32 verticalSpacing_ = 18;
    AnsiString fontNaam_ = "Arial";
    Int32 fontGrootte_ = 9;
    TColor fontKleur_ = 0;
};
