#pragma once
// The screen preview over the engine's preview lists: one page at a time on the preview image, moving
// between pages and documents (one document per printed part), zooming, and printing the shown document
// or saving it as a PDF file by replaying its pages.
//
// Drawing a page is no print job, yet the engine handles pending messages after every line it draws: a
// click or key arriving then would open the output a second time. While a page is drawn (or a job runs)
// navigation, keys, the wheel, zoom and the output buttons are ignored.
#include <exception>
#include <memory>

#include "framework/VitForms.h"

class QScrollArea;
class TNewLabel;
class TQtSchermBeeld;
class TVitBitBtn;
class TVitSpeedButton;

class TfrmSchermPrtStrList : public TVitDlgForm {
public:
    explicit TfrmSchermPrtStrList(QWidget* Parent = nullptr);
    ~TfrmSchermPrtStrList() override;

    // ---- state
    Int32 HuidigePagina = 1;
    Int32 LaatstePagina = 0;
    Int32 HuidigDocument = 1;
    bool EnkelDocument = true;
    Int32 OpgeslagenPaginaKolommen = 77;
    // Where the save dialog of btnPdf starts.
    AnsiString SaveDialoogMap;

    // ---- controls
    QScrollArea* ScrollBox = nullptr;
    QWidget* pBackGround = nullptr;
    QWidget* pImage = nullptr;
    QWidget* pOnder = nullptr;
    TVitBitBtn* btnPrinten = nullptr;
    TVitBitBtn* btnPdf = nullptr;
    TVitBitBtn* bbSluiten = nullptr;
    TVitSpeedButton* spbVorigePag = nullptr;
    TVitSpeedButton* spbVorigFormulier = nullptr;
    TVitSpeedButton* spbVolgendePag = nullptr;
    TVitSpeedButton* spbVolgendFormulier = nullptr;
    TVitSpeedButton* spbSchaal100 = nullptr;
    TVitSpeedButton* spbVergroten = nullptr;
    TVitSpeedButton* spbVerkleinen = nullptr;
    TNewLabel *LHuidigePagina = nullptr, *LLaatstePagina = nullptr, *LHuidigDocument = nullptr,
              *LLaatsteDocument = nullptr;
    TNewLabel *LHuidigNum = nullptr, *LLaatsteNum = nullptr, *LHuidigBil = nullptr, *LLaatsteBil = nullptr;
    // The preview image the engine draws on (its screen output while the form exists).
    TQtSchermBeeld& Beeld() const { return *beeld_; }

    // Fills the engine's preview lists; nothing here.
    virtual void VulVoorbeeld() {}

    void ToonPagina();
    void TekenPagina(Int32 P);
    void BijwerkenNavigatie();
    void VorigePagina();
    void VolgendePagina();
    void VorigDocument();
    void VolgendDocument();
    // A wheel step: positive up.
    void Scroll(int Delta);
    // 0 the original size, 1 larger, -1 smaller.
    void spbSchalenClick(int Richting);
    // The shown document to the printer (mode 2) or to a PDF file (mode 5).
    void DrukDocument(std::uint8_t Modus);
    void btnPdfClick();
    // A page is being drawn or a job runs: the user's requests wait.
    bool Bezet() const;
    // The parts ran and the first page is shown.
    bool Klaar() const { return klaar_; }

    void keyDown(vq::KeyInfo& K) override;
    bool wndProc(vq::Message& M) override;

protected:
    void doShow() override;
    void activate() override;
    bool closeQuery() override;
    bool eventFilter(QObject* Object, QEvent* Event) override;

private:
    // The key of page P in the page list (0 for an entry without one).
    Int32 Sleutel(Int32 P) const;
    Int32 LaatsteSleutel() const { return Sleutel(LaatstePagina); }
    Int32 EerstePaginaVan(Int32 Document) const;
    void ZetAfdrukTitel(Int32 P);
    void ScrollNaarBegin();
    void Portret();
    std::unique_ptr<TQtSchermBeeld> beeld_;
    bool tekent_ = false;
    bool getoond_ = false;
    bool klaar_ = false;
};

// The error of a part that ended the last preview while its parts ran; the dialog that opened the
// preview takes it and reports it.
std::exception_ptr& VoorbeeldFout();

// The return's preview: the parts chosen in AfdrukKeuze, the filer's and then the partner's, types 0
// to 24 in ascending order. Its PDF files are saved in the texts storage area by default.
class TfrmZelSchermAf : public TfrmSchermPrtStrList {
public:
    explicit TfrmZelSchermAf(QWidget* Parent = nullptr);
    void EersteKeerTonen(std::intptr_t Parameter) override;
    void VulVoorbeeld() override;
};
