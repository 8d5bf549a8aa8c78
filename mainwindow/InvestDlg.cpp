/*
 * Edits one investment card at a time through a working copy, Invoer, while the cards themselves
 * stay in the enterprise and private stores. The card number carries the flow: it selects the
 * store, the dialog page and the limits of the arrows. OpenKaart saves the old card, loads the new
 * one and shows its page; RegistreerControls ties that page's controls to Invoer. Bereken writes
 * Invoer to the card, computes there and reads it back, after which ToonToestand sets the
 * warnings. The screen fills InvestVerzoek before the dialog is shown, and deactivate saves the
 * card and notifies the caller.
 */
#include "mainwindow/InvestDlg.h"

#include <QPushButton>

#include "calculation/Namenkaart.h"
#include "foundation/Meldingen.h"
#include "foundation/ExtFunc.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Messages.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using OK = TOndernemingsKaart;
using PK = TPriveKaart;

// The position in this list is the DialoogPagina that BereikVanKaart gives, and Bouw lays out its
// fields by the same number. A change of order has to be made in all three.
constexpr std::array<const char*, 5> InvPaginaNamen{"pag_inv", "Pag_BVO", "PagVoorgOnd", "Pag_Voorg", "Pag_des"};

// The enterprise card n, or none outside the store (a return without a store made).
OK* OndernemingsKaartOfNiets(Int32 n) {
    // The card number is itself the index, without subtracting 1. The test against the size also
    // covers an empty store.
    if (n < 0 || n >= static_cast<Int32>(OndernemingsInvesteringen.size())) return nullptr;
    return &OndernemingsInvesteringen[static_cast<std::size_t>(n)];
}
// Finds a private card, or nullptr when the person, the number or the current enterprise is
// missing. Cards 101-200 belong to the current enterprise and are counted from 0 there, so card
// 150 is element 49. Other numbers index the person's own store directly. The pointer refers into
// the store and is not owned by the caller.
PK* PriveKaartOfNiets(Int32 n, Int32 Persoon) {
    if (Persoon < 0 || Persoon > 1) return nullptr;
    if (n >= 101 && n <= 200) {
        if (!Ondernemingen.HeeftHuidige()) return nullptr;
        return &Ondernemingen.HuidigeOnderneming().Bijzondere[static_cast<std::size_t>(Persoon)]
                                                           [static_cast<std::size_t>(n - 101)];
    }
    auto& Store = PriveInvesteringen[static_cast<std::size_t>(Persoon)];
    if (n < 0 || n >= static_cast<Int32>(Store.size())) return nullptr;
    return &Store[static_cast<std::size_t>(n)];
}
// Cards 1-100 and 301-350 are held per enterprise; the numbers between them, 101-300, go through
// PriveKaartOfNiets.
bool IsOndernemingsKaart(Int32 n) { return (n >= 1 && n <= 100) || (n >= 301 && n <= 350); }

TNewLabel* InvLabel(QWidget* Ouder, QWidget* Eigenaar, const char* Naam, const AnsiString& Tekst, int X, int Y) {
    // vq::create takes the owner first and the parent second, the reverse of the order in these
    // helpers. The callers pass the page as parent and the dialog as owner.
    auto* L = vq::create<TNewLabel>(Eigenaar, Ouder);
    L->setObjectName(Naam);
    L->SetCaption(Tekst);
    L->move(X, Y);
    return L;
}

TKolomGrid* InvGrid(QWidget* Ouder, QWidget* Eigenaar, const AnsiString& Naam, int X, int Y, TvalType Soort,
                 std::int16_t Lengte) {
    auto* G = vq::create<TKolomGrid>(Eigenaar, Ouder);
    G->setObjectName(vq::qs(Naam));
    G->move(X, Y);
    G->ZetAfmetingen(1, 1, 1, 1);
    G->ZetValidatie(0, Soort);
    G->ZetMaxKars(0, Lengte);
    return G;
}

// Letters holds one character per item, in the order of Items: with {"Nee", "Ja"} and "nj" the
// first button stands for "n". A new item needs its letter at the same position.
TVitRadioGroup* InvRadio(QWidget* Ouder, QWidget* Eigenaar, const AnsiString& Naam, int X, int Y,
                      std::vector<AnsiString> Items, const char* Letters) {
    auto* R = vq::create<TVitRadioGroup>(Eigenaar, Ouder);
    R->setObjectName(vq::qs(Naam));
    R->SetItems(std::move(Items));
    R->SetReturnedChars(Letters);
    R->setGeometry(X, Y, 320, 26);
    return R;
}

AnsiString Boekjaar(int k) { return JaarstukTekst(k); }

// A card computation runs on the empty template: the card is copied in, computed and copied back. The card
// tables are filled from the same template when they are emptied (a new return, another enterprise), so it
// is emptied again afterwards, also when the computation fails; else every card of the next reset would be
// a copy of this one.
template <class Kaart>
void RekenOpSjabloon(Kaart& K, Kaart& Sjabloon, void (*Reken)(), void (*Leeg)()) {
    // The destructor runs when the function is left, so after the copy back on the normal path and
    // during unwinding when Reken throws.
    struct Leegmaken {
        void (*L)();
        ~Leegmaken() { L(); }
    } Na{Leeg};
    // Reken takes no arguments, so Sjabloon has to be the very template that Reken works on. If it
    // throws, the copy back is skipped and K keeps what it held.
    Sjabloon = K;
    Reken();
    K = Sjabloon;
}

}  // namespace

// One request shared by the whole program: the screen sets page and card here, and EersteKeerTonen
// takes a copy when the dialog is first shown.
TInvestVerzoek& InvestVerzoek() {
    static TInvestVerzoek Verzoek;
    return Verzoek;
}

// The tests run upwards, so each needs only its upper limit: card 230 fails the first two and gets
// {201, 250, 4}. Numbers below 1 fall in the first range and numbers above 350 in the last. The
// dialog pages do not ascend with the card numbers.
TKaartBereik BereikVanKaart(Int32 Kaart) {
    if (Kaart <= 100) return {1, 100, 0};
    if (Kaart <= 200) return {101, 200, 1};
    if (Kaart <= 250) return {201, 250, 4};
    if (Kaart <= 300) return {251, 300, 3};
    return {301, 350, 2};
}

// Screen pages and dialog pages are numbered differently, so the translation goes through the
// first card of the range: screen page 3 gives card 301 and with it dialog page 2. An unknown page
// is treated as page 1.
TKaartBereik BereikVanPagina(Int32 Pagina) {
    switch (Pagina) {
        case 2: return BereikVanKaart(101);
        case 3: return BereikVanKaart(301);
        case 4: return BereikVanKaart(251);
        case 5: return BereikVanKaart(201);
        default: return BereikVanKaart(1);
    }
}

bool InvestKaartGevuld(Int32 Kaart, Int32 Persoon) {
    // The card's existence is tested first, so the store's own test is asked only about a card
    // that is there. Persoon plays no part for enterprise cards.
    if (IsOndernemingsKaart(Kaart)) return OndernemingsKaartOfNiets(Kaart) && OndernemingsKaartGevuld(Kaart);
    if (Kaart >= 101 && Kaart <= 200)
        return Ondernemingen.HeeftHuidige() && Persoon >= 0 && Persoon <= 1 &&
               JaarstukKaartGevuld(Ondernemingen.HuidigeOnderneming().Bijzondere, Persoon, Kaart);
    return PriveKaartOfNiets(Kaart, Persoon) && PriveKaartGevuld(Persoon, Kaart);
}

TKaartInvoer LeesInvestKaart(Int32 Kaart, Int32 Persoon) {
    TKaartInvoer I;
    if (IsOndernemingsKaart(Kaart)) {
        const OK* K = OndernemingsKaartOfNiets(Kaart);
        if (!K) return I;
        I.Omschrijving = K->Omschrijving();
        I.Datum = K->Investeringsdatum();
        I.InGebruik = K->InGebruikDatum();
        I.Bedrag = K->Ingevuld(OK::Bedrag);
        I.Betaald = K->Ingevuld(OK::Betaald);
        I.Kia = K->Tekst(OK::KiaVlag);
        I.Categorie = K->Tekst(OK::Categorie);
        I.Meldingsnummer = K->Tekst(OK::Meldingsnummer);
        I.Caribisch = K->Tekst(OK::Caribisch);
        I.Aftrek = K->Ingevuld(OK::Aftrek);
        I.EerderAfgetrokken = K->Ingevuld(OK::EerderAfgetrokken);
        I.AftrekDitJaar = K->Ingevuld(OK::AftrekDitJaar);
        I.AftrekVolgendJaar = K->Ingevuld(OK::AftrekVolgendJaar);
        return I;
    }
    const PK* K = PriveKaartOfNiets(Kaart, Persoon);
    if (!K) return I;
    I.Omschrijving = K->Omschrijving();
    I.Datum = K->Investeringsdatum();
    I.InGebruik = K->InGebruikDatum();
    I.Bedrag = K->Getal(PK::Bedrag);
    I.Betaald = K->Getal(PK::Betaald);
    I.Kia = K->Tekst(PK::KiaVlag);
    I.Categorie = K->Tekst(PK::Categorie);
    I.Meldingsnummer = K->Tekst(PK::Meldingsnummer);
    I.Caribisch = K->Tekst(PK::Caribisch);
    I.Soort = K->Tekst(PK::Soortcode);
    I.Aandeel = K->Reeel(PK::Aandeel);
    I.Aftrek = K->Getal(PK::Aftrek);
    // For a disinvestment the card's date field holds the year, which is edited as Jaar. The
    // amounts of the else branch are not read for these cards and stay 0 in the working copy.
    if (Kaart >= 201 && Kaart <= 250) {
        I.Jaar = K->Investeringsdatum();
        I.Volgnummer = K->Getal(PK::Volgnummer);
        I.ToegepasteAftrek = K->Getal(PK::ToegepasteAftrek);
        I.Percentage = K->Reeel(PK::Percentage);
        I.Overdrachtsprijs = K->Getal(PK::Overdrachtsprijs);
    } else {
        I.EerderAfgetrokken = K->Getal(PK::EerderAfgetrokken);
        I.AftrekDitJaar = K->Getal(PK::AftrekDitJaar);
        I.AftrekVolgendJaar = K->Getal(PK::AftrekVolgendJaar);
    }
    return I;
}

// Puts the working copy into the card. AftrekDitJaar and AftrekVolgendJaar are not written for any
// kind of card: they are results, which LeesInvestKaart fetches after the calculation.
void SchrijfInvestKaart(Int32 Kaart, Int32 Persoon, const TKaartInvoer& I) {
    // The dates as the card holds them or as typed: a date of six digits that an earlier edition stored stays
    // as it is (the calculation reads its century) until the adviser types another.
    const AnsiString& Datum = I.Datum;
    const AnsiString& InGebruik = I.InGebruik;
    if (IsOndernemingsKaart(Kaart)) {
        OK* K = OndernemingsKaartOfNiets(Kaart);
        if (!K) return;
        K->ZetOmschrijving(I.Omschrijving);
        K->ZetTekst(OK::DatInvest, Datum);
        K->ZetTekst(OK::DatIngebruik, InGebruik);
        K->ZetGetal(OK::Bedrag, 2, I.Bedrag);
        K->ZetGetal(OK::Betaald, 2, I.Betaald);
        K->ZetTekst(OK::KiaVlag, I.Kia);
        K->ZetTekst(OK::Categorie, I.Categorie);
        K->ZetTekst(OK::Meldingsnummer, I.Meldingsnummer);
        K->ZetTekst(OK::Caribisch, I.Caribisch);
        K->ZetGetal(OK::Aftrek, 2, I.Aftrek);
        K->ZetGetal(OK::EerderAfgetrokken, 2, I.EerderAfgetrokken);
        return;
    }
    PK* K = PriveKaartOfNiets(Kaart, Persoon);
    if (!K) return;
    K->ZetOmschrijving(I.Omschrijving);
    K->ZetTekst(PK::DatIngebruik, InGebruik);
    K->ZetGetal(PK::Bedrag, I.Bedrag);
    K->ZetGetal(PK::Betaald, I.Betaald);
    if (Kaart >= 201 && Kaart <= 250) {
        // The disinvestment page keeps the year of investing where the other cards keep their date.
        K->ZetTekst(PK::DatInvest, I.Jaar);
        K->ZetGetal(PK::Volgnummer, I.Volgnummer);
        K->ZetGetal(PK::ToegepasteAftrek, I.ToegepasteAftrek);
        K->ZetReeel(PK::Percentage, 0, I.Percentage);
        K->ZetGetal(PK::Overdrachtsprijs, I.Overdrachtsprijs);
        // Leaving here keeps the fields below as the card holds them; the disinvestment page has
        // no controls for them.
        return;
    }
    K->ZetTekst(PK::DatInvest, Datum);
    K->ZetTekst(PK::KiaVlag, I.Kia);
    K->ZetTekst(PK::Categorie, I.Categorie);
    K->ZetTekst(PK::Meldingsnummer, I.Meldingsnummer);
    K->ZetTekst(PK::Caribisch, I.Caribisch);
    K->ZetTekst(PK::Soortcode, I.Soort);
    K->ZetReeel(PK::Aandeel, 0, I.Aandeel);
    K->ZetGetal(PK::Aftrek, I.Aftrek);
    K->ZetGetal(PK::EerderAfgetrokken, I.EerderAfgetrokken);
}

// ---- the dialog

TinvestDlg::TinvestDlg(QWidget* Parent) : TVitDlgForm(Parent) {
    setObjectName("investDlg");
    setWindowTitle(vq::qs("Investeringsaftrek 2020"));
    setKeyPreview(true);
    resize(640, 520);
    nbInvest = vq::create<TVitNb>(this, this);
    nbInvest->setObjectName("nbInvest");
    nbInvest->setGeometry(0, 40, 640, 420);
    // The five pages are built once and stay. A control that a page does not have remains nullptr
    // in its TPaginaVelden, which is what RegistreerControls tests.
    for (int P = 0; P < 5; ++P) Bouw(P, nbInvest->VoegPaginaToe(InvPaginaNamen[static_cast<std::size_t>(P)]));
    nbInvest->setCurrentIndex(3);
    LVolgnummer = InvLabel(this, this, "LVolgnummer", "", 16, 12);
    LEchtgenoot = InvLabel(this, this, "LEchtgenoot", "", 200, 12);
    spbVorige = vq::create<QPushButton>(this, this);
    spbVorige->setObjectName("spbVorige");
    spbVorige->setText("<");
    spbVorige->setGeometry(16, 475, 40, 28);
    // The dialog is passed as context object, so Qt drops the connection when the dialog is
    // destroyed and the lambda cannot run on a dead this.
    QObject::connect(spbVorige, &QPushButton::clicked, this, [this] { vq::guarded([this] { spbVorigeClick(); }); });
    spbVolgende = vq::create<QPushButton>(this, this);
    spbVolgende->setObjectName("spbVolgende");
    spbVolgende->setText(">");
    spbVolgende->setGeometry(60, 475, 40, 28);
    QObject::connect(spbVolgende, &QPushButton::clicked, this,
                     [this] { vq::guarded([this] { spbVolgendeClick(); }); });
    bbTerug = vq::create<QPushButton>(this, this);
    bbTerug->setObjectName("bbTerug");
    bbTerug->setText(vq::qs("Sluiten"));
    bbTerug->setToolTip(vq::qs("Terug naar selectiescherm"));
    bbTerug->setGeometry(520, 475, 100, 28);
    QObject::connect(bbTerug, &QPushButton::clicked, this, [this] { vq::guarded([this] { bbTerugClick(); }); });
}

// Lays out page P from top to bottom, with Y as the top of the next free row. Pages 0 and 1 get
// the fields of this year's investments, 2 and 3 those of earlier years and 4 those of a
// disinvestment. P is added to most control names to tell the pages apart.
void TinvestDlg::Bouw(int P, QWidget* Blad) {
    TPaginaVelden& V = Velden[static_cast<std::size_t>(P)];
    const AnsiString N = std::to_string(P);
    int Y = 30;
    // Adds the row's label and returns the top of that row, after moving Y on. The first call puts
    // the label at 33, returns 30 for the control and leaves Y at 58.
    auto Rij = [&](const char* Tekst) {
        InvLabel(Blad, this, "", Tekst, 16, Y + 3);
        const int Bij = Y;
        Y += 28;
        return Bij;
    };
    V.LKop = InvLabel(Blad, this, ("LKop" + N).c_str(), "", 16, 6);
    V.Omschrijving = InvGrid(Blad, this, "kgOmschrijving" + N, 300, Rij("Omschrijving bedrijfsmiddel"), valTekst, 21);
    if (P == 4) {
        kgDatInvestDes = InvGrid(Blad, this, "kgDatInvestDes", 300, Rij("Jaar * van investeren en volgnummer"), valTekst, 4);
        kgDatInvestDes->OnExitField = [this](TKolomGrid& G, const AnsiString& T, bool& Mag) {
            kgDatInvestDesExitField(G, T, Mag);
        };
        // Y has already moved past the year's row, so Y - 28 puts the sequence number beside the
        // year: 86 - 28 = 58.
        kgVolgnummerDes = InvGrid(Blad, this, "kgVolgnummerDes", 380, Y - 28, valPosInt, 3);
        V.Bedrag = InvGrid(Blad, this, "kgBedrag4", 300, Rij("Investeringsbedrag"), valPosInt, 9);
        kgToegepast = InvGrid(Blad, this, "kgToegepast", 300, Rij("Toegepaste (energie)investeringsaftrek"), valInt, 9);
        kgPercentage = InvGrid(Blad, this, "kgPercentage", 300, Rij("Percentage (energie)investeringsaftrek"), valExt, 7);
        kgPercentage->Kol(0).SetMaxValueStr("100");
        kgPercentage->Kol(0).SetMinValueStr("-100");
        kgOverdrachtsprijs = InvGrid(Blad, this, "kgOverdrachtsprijs", 300, Rij("Overdrachtsprijs"), valPosInt, 9);
        return;
    }
    const bool DitJaar = P <= 1;
    // The cards hold their dates with the whole year (ddmmyyyy): the book-year test reads characters 5-8.
    if (DitJaar) V.Datum = InvGrid(Blad, this, "kgDatum" + N, 300, Rij("Datum van investeren in boekjaar"), valDatumEE, 10);
    if (DitJaar) V.Bedrag = InvGrid(Blad, this, "kgBedrag" + N, 300, Rij("Totaal investeringsbedrag"), valPosInt, 9);
    V.InGebruik =
        InvGrid(Blad, this, "kgInGebruik" + N, 300, Rij("Datum ingebruikneming in boekjaar"), valDatumEE, 10);
    // This label is made by hand because ToonToestand has to enable and disable it, and Rij keeps
    // no pointer to its labels. It must come before Rij(""), which adds an empty label and moves Y
    // on.
    V.LBetaald = InvLabel(Blad, this, ("LBetaald" + N).c_str(), "Totaal dit boekjaar betaald", 16, Y + 3);
    V.Betaald = InvGrid(Blad, this, "kgBetaald" + N, 300, Rij(""), valPosInt, 9);
    if (DitJaar) {
        V.Kia = InvRadio(Blad, this, "ergKia" + N, 300, Rij("Kleinschaligheidsinvesteringsaftrek"), {"Ja", "Nee"}, "jn");
        V.Categorie = InvRadio(Blad, this, "ergCategorie" + N, 300, Rij("Milieu- of energie-investering"),
                            {"Cat I", "II", "III", "Energie", "Geen"}, "12345");
        V.Meldingsnummer = InvGrid(Blad, this, "kgMeldingsnummer" + N, 300,
                                Rij("Meldingsnummer milieu/energie: (M of E + 9 cijfers)"), valTekst, 10);
        // Y - 25 is the label height of the row just made: the row starts at Y - 28 and labels
        // stand 3 lower.
        V.LZieHelp = InvLabel(Blad, this, ("LZieHelp" + N).c_str(), " << (zie help) ", 420, Y - 25);
        if (P == 1) {
            V.Soort = InvRadio(Blad, this, "ergSoort", 300, Rij("Soort bijzondere investering"),
                            {"Buitenvenn. (aandeel 100%)", "Anders"}, "ba");
            V.Aandeel = InvGrid(Blad, this, "kgAandeel", 300, Rij("Aandeel in investering"), valPosExt, 7);
        }
        V.LKiaDrempel = InvLabel(Blad, this, ("LKiaDrempel" + N).c_str(),
                              "Onder E " + std::to_string(MinimumKleinschaligheidsaftrek) + " geen KIA-aftrek", 16, Y + 3);
        Y += 22;
        V.LMeDrempel = InvLabel(Blad, this, ("LMeDrempel" + N).c_str(),
                             "Onder E " + std::to_string(MinimumMilieuEnergieAftrek) +
                                 (P == 0 ? " i.h.a.geen M/E-aftrek" : " i.h.a. geen M/E-aftrek"),
                             16, Y + 3);
        Y += 22;
        // The fixed 61 is the label height of the date row, the second row: 30 + 28 + 3. It has to
        // move along when a row is put in above the date.
        V.LNietInBoekjaar = InvLabel(Blad, this, ("LNietInBoekjaar" + N).c_str(), "Niet in boekjaar", 420, 61);
    } else {
        V.Aftrek = InvGrid(Blad, this, "kgAftrek" + N, 300, Rij("Bedrag van de (energie-)investeringsaftrek"), valPosInt, 9);
        V.EerderAfgetrokken =
            InvGrid(Blad, this, "kgEerder" + N, 300, Rij("Aftrek in voorgaande boekjaren"), valPosInt, 9);
    }
    // The literal is split after \xEF because the b that follows is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    V.Caribisch =
        InvRadio(Blad, this, "ergCaribisch" + N, 300, Rij("Invest. in Cara\xEF" "bisch deel koninkrijk?"), {"Nee", "Ja"}, "nj");
    if (!DitJaar) {
        V.AftrekDitJaar = vq::create<TCalcLabel>(this, Blad);
        V.AftrekDitJaar->setObjectName(vq::qs("clAftrekDitJaar" + N));
        V.AftrekDitJaar->SetHetType(valInt);
        V.AftrekDitJaar->setGeometry(300, Rij("Aftrek dit boekjaar"), 90, 18);
        V.AftrekVolgendJaar = vq::create<TCalcLabel>(this, Blad);
        V.AftrekVolgendJaar->setObjectName(vq::qs("clAftrekVolgendJaar" + N));
        V.AftrekVolgendJaar->SetHetType(valInt);
        V.AftrekVolgendJaar->setGeometry(300, Rij("Aftrek volgend boekjaar"), 90, 18);
    }
}

void TinvestDlg::EersteKeerTonen(std::intptr_t Parameter) {
    TVitDlgForm::EersteKeerTonen(Parameter);
    const TInvestVerzoek V = InvestVerzoek();
    TZelHoofdForm* H = ZelHoofdform();
    const Int32 Huidig = H ? H->HuidigePersoon : 0;
    const bool EigenaarBeide = Ondernemingen.HeeftHuidige() && Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Eigenaar() == 2;
    // Screen pages 4 and 5 follow the person the main form stands on, as does an enterprise of
    // both partners or a return without one. Otherwise the owner decides: with owner 1, page 2
    // opens the cards of person 1 even when the main form shows person 0. The else branch may use
    // HuidigeOnderneming because this condition has already ruled out its absence.
    if (V.Pagina >= 4 || EigenaarBeide || !Ondernemingen.HeeftHuidige())
        Persoon = Huidig == 1 ? 1 : 0;
    else
        Persoon = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Eigenaar() == 1 ? 1 : 0;
    // From here on deactivate saves the card and notifies the caller.
    Opgezet = true;
    VervangJaarCodesInControls(this);
    const TKaartBereik B = BereikVanPagina(V.Pagina);
    // A card outside the requested page's range is moved to the nearest end: page 3 with card 1
    // opens card 301.
    OpenKaart(std::clamp(V.Kaart, B.Eerste, B.Laatste));
    LEchtgenoot->setVisible(V.Pagina >= 4 && Persoon == 1);
    LEchtgenoot->SetCaption(PartnerSoort == 2 ? "Echtgenoot" : "Huisgenoot");
    AnsiString Naam;
    VolledigeNaam(Persoon, Naam);
    setWindowTitle(vq::qs("Investeringsaftrek 2020: " + Naam));
}

// Switches to card N; when the field being edited refuses to be left, nothing changes. The old
// card has to be written before Kaart changes, since Kaart and Persoon tell where Invoer belongs.
void TinvestDlg::OpenKaart(Int32 N) {
    if (Getoond && !VerlaatVeld()) return;
    // On the first call Invoer is still empty and Kaart is 1; without this test card 1 would be
    // overwritten with blanks.
    if (KaartOpen) SchrijfInvestKaart(Kaart, Persoon, Invoer);
    KaartOpen = true;
    Kaart = N;
    Invoer = LeesInvestKaart(Kaart, Persoon);
    const TKaartBereik B = Bereik();
    nbInvest->setCurrentIndex(B.DialoogPagina);
    // Numbers within the range start at 1: card 105 in 101-200 shows as 105 - 100 = 5.
    LVolgnummer->SetCaption("Nr. " + std::to_string(Kaart - (B.Eerste - 1)));
    Herbouw();
}

// Ties only the controls of the current page to the working copy. The pages share the one Invoer,
// so the page has to match Kaart before this runs.
void TinvestDlg::RegistreerControls() {
    TVitDlgForm::RegistreerControls();
    const int P = Bereik().DialoogPagina;
    TPaginaVelden& V = Velden[static_cast<std::size_t>(P)];
    KoppelGridCelTekst(0, 0, *V.Omschrijving, 21, Invoer.Omschrijving);
    if (P == 4) {
        KoppelGridCelTekst(0, 0, *kgDatInvestDes, 4, Invoer.Jaar);
        KoppelGridCelGetal(0, 0, *kgVolgnummerDes, Invoer.Volgnummer);
        KoppelGridCelGetal(0, 0, *V.Bedrag, Invoer.Bedrag);
        KoppelGridCelGetal(0, 0, *kgToegepast, Invoer.ToegepasteAftrek);
        KoppelGridCelExtended(0, 0, *kgPercentage, Invoer.Percentage);
        KoppelGridCelGetal(0, 0, *kgOverdrachtsprijs, Invoer.Overdrachtsprijs);
        // The disinvestment page has to stop here: its InGebruik, Betaald and Caribisch are
        // nullptr, and the code below uses those three without a test.
        return;
    }
    if (V.Datum) KoppelGridCelTekst(0, 0, *V.Datum, 10, Invoer.Datum);
    if (V.Bedrag) KoppelGridCelGetal(0, 0, *V.Bedrag, Invoer.Bedrag);
    KoppelGridCelTekst(0, 0, *V.InGebruik, 10, Invoer.InGebruik);
    KoppelGridCelGetal(0, 0, *V.Betaald, Invoer.Betaald);
    if (V.Kia) KoppelRadioGroupTekst(*V.Kia, Invoer.Kia);
    if (V.Categorie) KoppelRadioGroupTekst(*V.Categorie, Invoer.Categorie);
    if (V.Meldingsnummer) KoppelGridCelTekst(0, 0, *V.Meldingsnummer, 10, Invoer.Meldingsnummer);
    if (V.Soort) KoppelRadioGroupTekst(*V.Soort, Invoer.Soort);
    if (V.Aandeel) KoppelGridCelExtended(0, 0, *V.Aandeel, Invoer.Aandeel);
    if (V.Aftrek) KoppelGridCelGetal(0, 0, *V.Aftrek, Invoer.Aftrek);
    if (V.EerderAfgetrokken) KoppelGridCelGetal(0, 0, *V.EerderAfgetrokken, Invoer.EerderAfgetrokken);
    KoppelRadioGroupTekst(*V.Caribisch, Invoer.Caribisch);
    if (V.AftrekDitJaar) KoppelCalcLabelGetal(*V.AftrekDitJaar, Invoer.AftrekDitJaar);
    if (V.AftrekVolgendJaar) KoppelCalcLabelGetal(*V.AftrekVolgendJaar, Invoer.AftrekVolgendJaar);
}

// The calculations work on the stored card, not on Invoer, hence the order: write, compute, read
// back. Pages 0 and 4 have no calculation here and are only written and read again.
void TinvestDlg::Bereken() {
    // The notification number is kept in capitals.
    Invoer.Meldingsnummer = rt::upperCase(Invoer.Meldingsnummer);
    SchrijfInvestKaart(Kaart, Persoon, Invoer);
    const int P = Bereik().DialoogPagina;
    if (P == 1) {
        if (PK* K = PriveKaartOfNiets(Kaart, Persoon))
            RekenOpSjabloon(*K, LegePriveKaart, ZetPercentageBijzondereInvestering, LeegPriveInvesteringsKaart);
    } else if (P == 2) {
        if (OK* K = OndernemingsKaartOfNiets(Kaart))
            RekenOpSjabloon(*K, LegeOndernemingsKaart, BerekenVoorgaandJaarOndernemingsKaart,
                            LeegOndernemingsInvesteringsKaart);
    } else if (P == 3) {
        if (PK* K = PriveKaartOfNiets(Kaart, Persoon))
            RekenOpSjabloon(*K, LegePriveKaart, BerekenVoorgaandJaarPriveKaart, LeegPriveInvesteringsKaart);
    }
    // Brings the computed amounts into the working copy. Without it the next write would put the
    // old input over what the calculation changed in the card.
    Invoer = LeesInvestKaart(Kaart, Persoon);
}

void TinvestDlg::ToonToestand() {
    TVitDlgForm::ToonToestand();
    const TKaartBereik B = Bereik();
    spbVorige->setEnabled(Kaart > B.Eerste);
    spbVolgende->setEnabled(Kaart < B.Laatste);
    // The labels used below exist only on dialog pages 0 and 1; on the others they are nullptr.
    if (B.DialoogPagina > 1) return;
    TPaginaVelden& V = Velden[static_cast<std::size_t>(B.DialoogPagina)];
    const Int32 Bedrag = Invoer.Bedrag;
    const AnsiString& Cat = Invoer.Categorie;
    const bool EnergieOfMilieu = Cat == "4" || IsMilieuCategorie(Cat);
    // An amount of 0 counts as not yet filled in and gives no warning. The limit itself is enough:
    // 449 shows the label, 450 does not.
    V.LKiaDrempel->setVisible(Bedrag > 0 && Bedrag < MinimumKleinschaligheidsaftrek);
    V.LMeDrempel->setVisible(Bedrag > 0 && Bedrag < MinimumMilieuEnergieAftrek && EnergieOfMilieu);
    AnsiString Naam = Ondernemingen.HeeftHuidige() ? Ondernemingen.HuidigeOnderneming().OndernemingNaam() : AnsiString();
    const AnsiString Periode = Naam + " in " + Boekjaar(1) + " t/m " + Boekjaar(2);
    V.LKop->SetCaption(B.DialoogPagina == 0 ? "Investeringen " + Periode : Periode);
    // The letter expected in the notification number follows the category: E for energy (category
    // 4), M for an environmental one. Without either category the number is not checked.
    const bool Afwijkend = (Cat == "4" && MeldingsnummerAfwijkend(Invoer.Meldingsnummer, 'E')) ||
                           (IsMilieuCategorie(Cat) && MeldingsnummerAfwijkend(Invoer.Meldingsnummer, 'M'));
    V.LZieHelp->setVisible(Afwijkend);
    const bool InBoekjaar = DatumInBoekjaar(Invoer.InGebruik);
    // The amount paid can be entered only when the date of first use is not in the book year.
    V.LBetaald->setEnabled(!InBoekjaar);
    V.Betaald->setEnabled(!InBoekjaar);
    // An empty date gives no warning, so a new card does not open with one.
    V.LNietInBoekjaar->setVisible(!Invoer.Datum.empty() && !DatumInBoekjaar(Invoer.Datum));
}

void TinvestDlg::ZetHelpOnderwerp() { HelpOnderwerp = "Investeringsaftrek"; }

void TinvestDlg::spbVolgendeClick() {
    if (!VerlaatVeld()) return;
    // The arrow button is disabled on the last card, but Page Down in keyDown arrives here
    // directly, so the limit is tested again.
    if (Kaart >= Bereik().Laatste) return;
    // InvestKaartGevuld looks at the stored card, so the latest input has to be written first. An
    // empty card stops the step, which keeps the arrow from leaving a gap in the range.
    SchrijfInvestKaart(Kaart, Persoon, Invoer);
    if (!InvestKaartGevuld(Kaart, Persoon)) return;
    OpenKaart(Kaart + 1);
}

void TinvestDlg::spbVorigeClick() {
    if (!VerlaatVeld()) return;
    if (Kaart <= Bereik().Eerste) return;
    // Stepping back is allowed from an empty card too; OpenKaart writes the current one before it
    // switches.
    OpenKaart(Kaart - 1);
}

void TinvestDlg::bbTerugClick() {
    if (!VerlaatVeld()) return;
    setModalResult(mrOk);
}

void TinvestDlg::keyDown(vq::KeyInfo& K) {
    if (K.key == vq::vk::Next && K.shift == 0) {
        // K is a reference, so setting the key to 0 shows the caller that it has been dealt with.
        // The return keeps the base class from handling it as well.
        K.key = 0;
        spbVolgendeClick();
        return;
    }
    if (K.key == vq::vk::Prior && K.shift == 0) {
        K.key = 0;
        spbVorigeClick();
        return;
    }
    TVitDlgForm::keyDown(K);
}

void TinvestDlg::kgDatInvestDesExitField(TKolomGrid& Sender, const AnsiString& Tekst, bool& MagVerlaten) {
    const AnsiString T = rt::trim(Tekst);
    // An empty year may be left, so that a card can stay blank or be cleared.
    if (T.empty()) return;
    Int32 Jaar = 0;
    // The conversion comes first, so Jaar is compared only when the text is a number. Both limits
    // are allowed: 1900 passes, 1899 keeps the user in the field with the message.
    if (!StrNaarInt(T, Jaar) || Jaar < 1900 || Jaar > 2100) {
        MagVerlaten = false;
        Sender.Foutmelding = "Het jaar van investeren dient te liggen tussen 1900 en 2100";
    }
}

void TinvestDlg::deactivate() {
    TVitDlgForm::deactivate();
    // Opgezet is cleared at the end, so a second deactivation without a new EersteKeerTonen
    // neither writes nor notifies again.
    if (!Opgezet) return;
    // The card is written before the message goes out, so that the receiver finds the latest input
    // when it reads the stores. Without an Aanroeper the parent widget gets the message.
    if (KaartOpen) SchrijfInvestKaart(Kaart, Persoon, Invoer);
    QWidget* Eigenaar = Aanroeper ? Aanroeper.data() : parentWidget();
    if (Eigenaar) vq::sendMessage(Eigenaar, WM_VELDGEWIJZIGD);
    Opgezet = false;
}
