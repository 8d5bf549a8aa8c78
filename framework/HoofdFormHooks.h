#pragma once
// The main form's answers to the lower layers: the enterprises and annual accounts ask for its flags and
// the return's name (TJaarstukHooks), the return's files for the conversion flag and the page notes
// (TNotitieHooks). The main form registers both in BouwVit and withdraws them when it goes; the units
// that build its other operations add their members here.
#include "returndata/AangifteHooks.h"
#include "returndata/JaarstukHooks.h"

class TVitHoofdForm;

class THoofdFormJaarstukHooks : public TJaarstukHooks {
public:
    explicit THoofdFormJaarstukHooks(TVitHoofdForm& Hoofdform) : hoofdform_(Hoofdform) {}
    rt::AnsiString AangifteBestand() override;
    // This year's and last year's returns ("Dir_DitJaar", "Dir_VorigJaar"), those that are set.
    std::vector<rt::AnsiString> Opslaggebieden() override;
    bool DocumentIdVlag() override;
    // The main form's held folder of the open return (none for a return known by a document id).
    const rt::files::Folder* GehoudenMap() override;
    bool AlleenLezenOpheffen() override;
    bool JaarstukkenAlleenLezen() override;
    // No dialog is open and the active page may be left, as the dialog runner asks.
    bool MagNieuweJaarstukken() override;
    // The main form's save.
    void SlaAangifteOp() override;
    // The results window of the main form.
    void ToonResultaat(const rt::AnsiString& Titel, const std::vector<rt::AnsiString>& Regels) override;

    // The product's own answers: the annual-accounts calculation and code table, and the screens' dialog
    // and ownership shares. This one registered object passes them on, so that a second registration can
    // never push the main form's answers (or the calculation's) out. Without a product the defaults hold.
    void ZetProductHooks(TJaarstukHooks* Product) { product_ = Product; }
    TJaarstukHooks* ProductHooks() const { return product_; }
    int NieuweJaarstukkenDialoog(TWbStream& Onderneming) override;
    void BerekenJaarstukken() override;
    void BerekenJaarstukKaart(char Rekensoort) override;
    bool HaalJaarstukCode(const rt::AnsiString& Code, TCode& Uit) override;
    bool RubriekZonderOmschrijving(rt::Int32 Bedrag, const rt::AnsiString& Rubriek) override;
    long double EigendomsPercentage(const TWbStream& Onderneming, int Persoon) override;

private:
    TVitHoofdForm& hoofdform_;
    TJaarstukHooks* product_ = nullptr;
};

class THoofdFormNotitieHooks : public TNotitieHooks {
public:
    explicit THoofdFormNotitieHooks(TVitHoofdForm& Hoofdform) : hoofdform_(Hoofdform) {}
    void ZetNotitieLetter(char Letter) override;
    rt::AnsiString VerzendverslagMap() override;
    void SchrijfNotitieteksten(TVitIOStream& Stream) override;
    void LeesNotitieteksten(TVitIOStream& Stream) override;
    void SchrijfNotities(TVitIOStream& Stream) override;
    void LeesNotities(TVitIOStream& Stream) override;
    bool BezigMetConversie() override;
    void ZetBezigMetConversie(bool Bezig) override;
    void ConverteerNotities() override;
    // The stored note blocks handed to every screen.
    void VoorzieVanNotities(bool MetStatus) override;
    void WisPaginaNotities() override;
    // The warnings and the page marks read with them.
    void LeegWaarschuwingen() override;
    // A copy of the note's lines: the print must never change the stored note.
    bool ZoekPaginaNotitie(const rt::AnsiString& Scherm, const rt::AnsiString& Pagina, rt::StringList& Notitie) override;
    bool HeeftPaginaNotities() override;
    void VoorAllePaginaNotities(const TNotitieBezoeker& Bezoeker) override;
    void VoorAlleMigratieNotities(const TMigratieNotitieBezoeker& Bezoeker) override;

private:
    TVitHoofdForm& hoofdform_;
};
