#pragma once
// The print dialog of the return "Afdrukken": one check box per print part and person, the signing place
// and date, the cover-letter numbers, and a button for every output (printer, screen preview, RTF or PDF
// files, the editor) and for the settings and dialogs around printing. The ticked parts are remembered
// in the settings key "Afdrukken".
#include <array>
#include <functional>

#include "framework/VitForms.h"
#include "returndata/Persoonsrecords.h"

class QFrame;
class TKolomGrid;
class TNewLabel;
class TVitBitBtn;
class TVitCheckBox;
class TVitSpeedButton;

// What the dialog asks of the product's main form and of the dialogs built elsewhere; each unset one
// does nothing (the main form's copy of "Afdrukken" is then read from the settings file).
struct TAfdrukDialoogHooks {
    // The main form's copy of the ticked-parts code.
    std::function<AnsiString&()> Afdrukken;
    std::function<Int32()> HuidigePersoon;
    std::function<void(Int32 Persoon)> SetHuidigePersoon;
    // The annual-accounts print dialog, the report-settings dialog, the client-report dialog.
    std::function<void(TVitDlgForm& Aanroeper)> Jaarstukkenprint;
    std::function<void(TVitDlgForm& Aanroeper)> Verzendverslag;
    std::function<void(TVitDlgForm& Aanroeper)> MaakVerslag;
    // The main form's action that opens the texts storage area in the word processor.
    std::function<void()> Tekstverwerker;
    // The main form's reading and writing of the office report settings (the annual-accounts dialog).
    std::function<void()> LeesRapportageInstellingen;
    std::function<void()> SchrijfRapportageInstellingen;
    // Shows (0 editor files, 3 text window) or prints (2) the RTF documents built last.
    std::function<void(int Modus, bool ExterneTekstverwerker)> ToonRtfDocumenten;
};
void RegistreerAfdrukDialoogHooks(TAfdrukDialoogHooks Hooks);
const TAfdrukDialoogHooks& AfdrukDialoogHooks();

inline constexpr int mrSerieAfdrukken = 7720133;
inline constexpr int mrAfdrukSamenvoegen = 5159767;

class TfrmAfdruk : public TVitDlgForm {
public:
    explicit TfrmAfdruk(QWidget* Parent = nullptr);

    static constexpr int AantalSoorten = 19;
    // [person][type]: the boxes and the "j"-or-empty variables they are bound to.
    std::array<std::array<TVitCheckBox*, AantalSoorten>, 2> Vakken{};
    std::array<std::array<AnsiString, AantalSoorten>, 2> Keuzes{};
    PERSOONSLID(Afgeleid, Keuzes);  // the dialog's copies of AfdrukKeuze
    bool AfdrukStop = true;

    TNewLabel *LDossier = nullptr, *Laangifte = nullptr, *LRapport = nullptr, *LOverig = nullptr, *Lbedrijf = nullptr;
    TNewLabel *Laangever = nullptr, *LEchtgenoot = nullptr;
    QFrame* BevelAangEcht = nullptr;
    TNewLabel *NLBiljetaang = nullptr, *LBiljetAang = nullptr, *NLbiljetecht = nullptr, *LBiljetEcht = nullptr;
    TKolomGrid* kgPlaatsDatum = nullptr;
    TKolomGrid* KgNummerBriefa = nullptr;
    TKolomGrid* KgNummerBriefE = nullptr;
    TNewLabel* LNummerBriefE = nullptr;
    TVitSpeedButton *sbPrinter = nullptr, *sbStoppen = nullptr, *sbVoorbeeld = nullptr, *sbEditor = nullptr,
                    *sbBestand = nullptr, *sbPdf = nullptr, *sbOpMaak = nullptr, *sbPrinterInst = nullptr,
                    *sbVerwijderVinkjes = nullptr, *sbJaarstukkenprint = nullptr, *sbVerzendverslag = nullptr,
                    *sbDefaultPlaatsondertekening = nullptr, *sbTekstverwerker = nullptr, *sbSerieAfdrukken = nullptr,
                    *sbAfdrukSamenvoegen = nullptr, *sbHelp = nullptr, *sbPDFbiljet = nullptr,
                    *sbMaakVerslag = nullptr;
    TVitBitBtn* bbTerug = nullptr;

    // The ticked parts into AfdrukKeuze; false (and told) when none is ticked.
    bool Verzamel(const AnsiString& Wat);

    void sbPrinterClick();
    void sbStoppenClick();
    void sbVoorbeeldClick();
    void sbEditorClick();
    void sbBestandClick(bool Pdf);
    void sbOpMaakClick();
    void sbVerwijderVinkjesClick();
    void sbDefaultPlaatsondertekeningClick();
    void sbMaakVerslagClick();

    void RegistreerControls() override;
    void Bereken() override;
    void ZetHelpOnderwerp() override;
    bool wndProc(vq::Message& M) override;

protected:
    void doShow() override;
    void activate() override;
    void deactivate() override;
    void hideEvent(QHideEvent* E) override;

private:
    // The ticked-parts code of the variables (type order, filer before partner).
    AnsiString AfdrukkenCode() const;
    void BewaarAfdrukken();
    void ToonBiljetsoorten();
    bool Bruikbaar(int Persoon, int Soort) const;
    Int32 vorigePersoon_ = 0;
    bool persoonBewaard_ = false;
};

// Reads a ticked-parts code: two characters per code, the letter "A" + type and the person digit; a
// code that names no box, and an odd last character, tick nothing.
std::array<std::array<bool, TfrmAfdruk::AantalSoorten>, 2> LeesAfdrukkenCode(const AnsiString& Code);
