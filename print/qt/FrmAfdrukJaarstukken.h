#pragma once
// "Afdrukken jaarstukken": the annual-accounts parts 19 to 23 of one enterprise of the return, for the
// filer or the partner, to the printer, the screen preview, RTF or PDF files or the editor, and the office
// settings of the commercial annual report. The enterprise current when the dialog opened is current again
// when it closes.
#include <array>
#include <vector>

#include "framework/VitForms.h"

class TNewLabel;
class TVitCheckBox;
class TVitRadioGroup;
class TVitSpeedButton;
class TVitBitBtn;

// The part switches, program-wide and kept while the program runs (0 or 1): in the dialog's order
// "Aangifte (verzendgegevens)" (part 19), "Invoer en controle" (20), "Comm+Fiscaal" (22), "Commercieel
// rapport" (23) and "BTW-berekening" (21); and the person choice for an enterprise of both (0, 1).
inline std::array<Int32, 5> JaarstukOnderdelen{};
inline constexpr std::array<uint8_t, 5> JaarstukOnderdeelSoorten{19, 20, 22, 23, 21};
inline Int32 JaarstukVoorWie = 0;

class TfrmAfdrukJaarstukken : public TVitDlgForm {
public:
    explicit TfrmAfdrukJaarstukken(QWidget* Parent = nullptr);

    // The enterprises with annual accounts, by index in the return's list (the radio group's order).
    std::vector<Int32> Ondernemingen;
    Int32 VorigeOnderneming = -1;

    std::array<TVitCheckBox*, 5> cbxOnderdelen{};  // cbxBalans, cbxBalansinvoer, CbxJaarstukClassiek,
                                                   // CbxBalanscompact, CBXbtw
    TVitCheckBox *CbxMetvoorblad = nullptr, *CbxMetFor = nullptr, *CbxMetSpecs = nullptr, *CkBxBtw = nullptr;
    TVitRadioGroup* ErgTypeAfdruk = nullptr;
    TVitRadioGroup* ergVoorWie = nullptr;
    TVitRadioGroup* rgOndernemingen = nullptr;
    TNewLabel *LAfdrukVoor = nullptr, *LPartner = nullptr;
    TVitSpeedButton *sbPrinter = nullptr, *sbVoorbeeld = nullptr, *sbBestand = nullptr, *sbPdf = nullptr,
                    *sbEditor = nullptr, *sbOpMaak = nullptr, *sbPrinterInst = nullptr, *sbHelp = nullptr;
    TVitBitBtn* bbTerug = nullptr;

    // The selected enterprise made current; the person printed for (AfdrukKeuzePersoon).
    void KiesOnderneming();
    // The ticked switches into AfdrukKeuze of the person, in the order 19, 20, 22, 23, 21; false (and told)
    // when none is ticked.
    bool VerzamelJaarstukken(const AnsiString& Wat);
    void rgOndernemingenClick();
    void sbVoorbeeldClick();
    void sbPrinterClick();
    void sbBestandClick(bool Pdf);
    void sbEditorClick();
    void sbOpMaakClick();

    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;

protected:
    void activate() override;
    bool closeQuery() override;

private:
    bool gesloten_ = false;
};
