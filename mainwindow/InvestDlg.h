#pragma once
// The investment dialog: one investment card at a time, opened from a list of the "Investeringen" screen.
// The card's range decides the dialog page (this year's enterprise cards, outside-capital cards, earlier
// years of the enterprise or the person, disinvestments); the arrows step through the range. The fields
// are edited on a working copy that goes back into the card after every change.
#include <array>

#include "framework/VitForms.h"

class QLabel;
class QPushButton;
class TCalcLabel;
class TKolomGrid;
class TNewLabel;
class TVitRadioGroup;

// What the screen hands to the dialog: the screen page (1-5) and the card to open. The list entries keep
// their card numbers, so the card is named directly.
struct TInvestVerzoek {
    Int32 Pagina = 1;
    Int32 Kaart = 1;
};
TInvestVerzoek& InvestVerzoek();

// The range of a card number: its first and last card, the dialog page and the sequence base.
struct TKaartBereik {
    Int32 Eerste = 1;
    Int32 Laatste = 100;
    Int32 DialoogPagina = 0;
};
TKaartBereik BereikVanKaart(Int32 Kaart);
// The range of a screen page (1-5).
TKaartBereik BereikVanPagina(Int32 Pagina);

// The card's fields as the dialog edits them.
struct TKaartInvoer {
    AnsiString Omschrijving, Datum, InGebruik, Kia, Categorie, Meldingsnummer, Caribisch, Soort, Jaar;
    Int32 Bedrag = 0, Betaald = 0, Aftrek = 0, EerderAfgetrokken = 0, AftrekDitJaar = 0, AftrekVolgendJaar = 0;
    Int32 ToegepasteAftrek = 0, Overdrachtsprijs = 0, Volgnummer = 0;
    long double Aandeel = 0, Percentage = 0;
};

// Whether card n of the person (enterprise cards: the current enterprise) is filled.
bool InvestKaartGevuld(Int32 Kaart, Int32 Persoon);
// The card's fields; a card outside the stores reads empty, and writing it changes nothing.
TKaartInvoer LeesInvestKaart(Int32 Kaart, Int32 Persoon);
void SchrijfInvestKaart(Int32 Kaart, Int32 Persoon, const TKaartInvoer& Invoer);

class TinvestDlg : public TVitDlgForm {
public:
    explicit TinvestDlg(QWidget* Parent = nullptr);

    static constexpr Int32 MinimumKleinschaligheidsaftrek = 450;
    static constexpr Int32 MinimumMilieuEnergieAftrek = 2500;

    // ---- controls
    TVitNb* nbInvest = nullptr;
    struct TPaginaVelden {
        TKolomGrid* Omschrijving = nullptr;
        TKolomGrid* Datum = nullptr;
        TKolomGrid* Bedrag = nullptr;
        TKolomGrid* InGebruik = nullptr;
        TKolomGrid* Betaald = nullptr;
        TVitRadioGroup* Kia = nullptr;
        TVitRadioGroup* Categorie = nullptr;
        TKolomGrid* Meldingsnummer = nullptr;
        TVitRadioGroup* Caribisch = nullptr;
        TVitRadioGroup* Soort = nullptr;
        TKolomGrid* Aandeel = nullptr;
        TKolomGrid* Aftrek = nullptr;
        TKolomGrid* EerderAfgetrokken = nullptr;
        TCalcLabel* AftrekDitJaar = nullptr;
        TCalcLabel* AftrekVolgendJaar = nullptr;
        TNewLabel* LBetaald = nullptr;
        TNewLabel* LKiaDrempel = nullptr;
        TNewLabel* LMeDrempel = nullptr;
        TNewLabel* LZieHelp = nullptr;
        TNewLabel* LNietInBoekjaar = nullptr;
        TNewLabel* LKop = nullptr;
    };
    std::array<TPaginaVelden, 5> Velden{};
    TKolomGrid* kgDatInvestDes = nullptr;
    TKolomGrid* kgVolgnummerDes = nullptr;
    TKolomGrid* kgToegepast = nullptr;
    TKolomGrid* kgPercentage = nullptr;
    TKolomGrid* kgOverdrachtsprijs = nullptr;
    TNewLabel* LEchtgenoot = nullptr;
    TNewLabel* LVolgnummer = nullptr;
    QPushButton* spbVorige = nullptr;
    QPushButton* spbVolgende = nullptr;
    QPushButton* bbTerug = nullptr;

    // ---- state
    Int32 Kaart = 1;
    Int32 Persoon = 0;
    bool Opgezet = false;
    bool KaartOpen = false;
    TKaartInvoer Invoer;

    // ---- inherited operations it overrides
    void EersteKeerTonen(std::intptr_t Parameter) override;
    void RegistreerControls() override;
    void Bereken() override;
    void ToonToestand() override;
    void ZetHelpOnderwerp() override;
    void keyDown(vq::KeyInfo& K) override;

    // ---- events
    void spbVolgendeClick();
    void spbVorigeClick();
    void bbTerugClick();
    void kgDatInvestDesExitField(TKolomGrid& Sender, const AnsiString& Tekst, bool& MagVerlaten);

    // Opens card n: the page follows from its range.
    void OpenKaart(Int32 N);
    TKaartBereik Bereik() const { return BereikVanKaart(Kaart); }

protected:
    void deactivate() override;

private:
    void Bouw(int Pagina, QWidget* Blad);
};
