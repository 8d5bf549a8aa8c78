#pragma once
// The label of several lines for explanations and hints: the explanation under every card box, the info
// texts of dialogs and screens. It keeps its text as a list of lines (the caption stays empty), spaces them
// by a gap that grows with the font, and sizes itself to the text.
#include "framework/VitLabel.h"
#include "platform/rt/StringList.h"

class TVitCustomEtiket : public TVitCustomLabel {
public:
    explicit TVitCustomEtiket(QWidget* Parent = nullptr);
    ~TVitCustomEtiket() override;

    const rt::StringList& Lines() const { return lines_; }
    void SetLines(const rt::StringList& Regels);
    // The lines of a text broken at CR, LF or CR LF.
    void ZetTekst(std::string_view Tekst);
    void VoegRegelToe(AnsiString Regel);
    Int32 LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(Int32 N);
    // Kept at 0: writing any value sets 0.
    Int32 TekstHoogte() const { return 0; }
    void SetTekstHoogte(Int32) {}
    bool BestFit() const { return false; }
    void SetBestFit(bool) { Ververs(); }
    // The pixel height of one line in the label's font (measured once the label has a parent).
    Int32 RegelHoogte() const { return regelHoogte_; }
    // The pixels between two lines: the spacing factor scaled by the font size (halves to even).
    Int32 Tussenruimte() const;

    void PasOpmaakToe(TLabelOpmaak Opmaak, Int32 Grootte, const AnsiString& FontNaam) override;
    // Width to the widest line, height to the lines and their gaps; the anchor of the alignment stays.
    void AdjustBounds() override;

protected:
    void CaptionGewijzigd() override;
    void paintEvent(QPaintEvent* E) override;
    // Pixels the text is shifted up (the scrolling label).
    virtual Int32 Verschuiving() const { return 0; }
    // Refreshes: caption emptied, bounds adjusted, repainted.
    void Ververs();

private:
    rt::StringList lines_;
    Int32 lineSpacing_ = 2;
    Int32 regelHoogte_ = 16;
    bool vernietigd_ = false;
};

// Every line takes part in the replacement of year codes.
class TVitEtiket : public TVitCustomEtiket, public IVitControlBoom {
public:
    using TVitCustomEtiket::TVitCustomEtiket;
    void VervangTeksten(const std::function<AnsiString(const AnsiString&)>& Vervang) override;
};
