#include "mainwindow/SubFrmInvest.h"

#include <QKeyEvent>

#include "calculation/Herberekening.h"
#include "calculation/Namenkaart.h"
#include "calculation/Winst.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "framework/KolSGrid32.h"
#include "framework/VitComps.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/InvestDlg.h"
#include "framework/SchermBouw.h"
#include "mainwindow/SubFrmWinst.h"
#include "mainwindow/ZelHoofdForm.h"
#include "platform/qt/Application.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using schermbouw::Grid;
using schermbouw::Label;
using schermbouw::Maak;

using OK = TOndernemingsKaart;
using PK = TPriveKaart;

constexpr std::array<const char*, 6> PaginaNamen{"Overzicht",
                                                 "Investeringen",
                                                 "Buitenvennootschappelijk en anders",
                                                 "Voorgaand jaar (onderneming)",
                                                 "Voorgaand jaar (persoonlijk)",
                                                 "Desinvesteringen"};

TCalcLabel* Waarde(QWidget* E, QWidget* O, const AnsiString& Naam, int X, int Y, TvalType Soort = valInt) {
    auto* L = Maak<TCalcLabel>(E, O, Naam, X, Y);
    L->SetHetType(Soort);
    L->SetAlignment(taRightJustify);
    L->resize(90, 18);
    return L;
}

// The card's marker that its notification number does not match its kind.
bool Gemarkeerd(Int32 Kaart, Int32 Persoon) {
    if (Kaart <= 100) return OndernemingsKaart(Kaart).Getal(OK::Meldingsvlag, Persoon) == 1;
    if (!Ondernemingen.HeeftHuidige()) return false;
    return Ondernemingen.HuidigeOnderneming()
               .Bijzondere[static_cast<std::size_t>(Persoon)][static_cast<std::size_t>(Kaart - 101)]
               .Getal(PK::Meldingsvlag) == 1;
}

AnsiString Nummer(Int32 N) {
    AnsiString T = std::to_string(N) + ". ";
    if (N < 10) T += " ";
    if (N < 100) T += " ";
    return T;
}

AnsiString Naam(Int32 Persoon) {
    AnsiString T;
    VolledigeNaam(Persoon, T);
    return T;
}

// The enterprise's deductions of 2020 for the person, as the person's total (person item 6247) counts
// them: of this year's investments (figures 7, 8 and 5: small-scale in the Netherlands and in the
// Caribbean part, energy and environment; the part left for a later year, figure 6, is not in it), and
// of the earlier years' cards (figure 17).
Int32 DitJaarAftrek(const TOndernemingsrecord& R, int P) {
    return rt::checked::add(rt::checked::add(R.Resultaatcijfer(P, 7), R.Resultaatcijfer(P, 8)),
                            R.Resultaatcijfer(P, 5));
}
Int32 VoorgaandeJarenAftrek(const TOndernemingsrecord& R, int P) { return R.Resultaatcijfer(P, 17); }

// "Investeringsaftrek eventuele andere ondernemingen" (person item 6210): the person's total investment
// deduction (6247, summed over all enterprises by HerberekenWinstOndernemingen and BerekenWinstPersoon)
// without what the other rows of page 0 show: the current enterprise's deductions of this year's and of
// earlier years' investments, and the deduction of the person's own earlier-year cards (6234, "Niet aan
// onderneming gekoppelde investeringsaftrek oude jaren"), which the total holds as well. What is left is
// the deduction of the person's other enterprises, and the rows add up to "Totale investeringsaftrek".
Int32 AndereOndernemingenAftrek(const TOndernemingsrecord& R, int P) {
    namespace ck = rt::checked;
    return ck::sub(ck::sub(ck::sub(PersoonsItem(P, 6247), DitJaarAftrek(R, P)), VoorgaandeJarenAftrek(R, P)),
                   PersoonsItem(P, 6234));
}

}  // namespace

std::vector<TInvestRegel> InvestRegels(Int32 Pagina, Int32 Persoon) {
    const TKaartBereik B = BereikVanPagina(Pagina);
    std::vector<TInvestRegel> Regels;
    Int32 Nieuw = 0;
    for (Int32 Kaart = B.Eerste; Kaart <= B.Laatste; ++Kaart) {
        if (!InvestKaartGevuld(Kaart, Persoon)) {
            if (Nieuw == 0) Nieuw = Kaart;
            continue;
        }
        const Int32 N = static_cast<Int32>(Regels.size()) + 1;
        AnsiString T = Nummer(N);
        if (Pagina <= 2 && Gemarkeerd(Kaart, Persoon)) T += "<?> ";
        AnsiString Omschrijving = LeesInvestKaart(Kaart, Persoon).Omschrijving;
        if (Pagina >= 4 && Omschrijving.empty()) Omschrijving = "...";
        T += VasteVeldlengte(Omschrijving, 18);
        Regels.push_back({T, Kaart});
    }
    if (Nieuw != 0) Regels.push_back({Nummer(static_cast<Int32>(Regels.size()) + 1), Nieuw});
    return Regels;
}

TsubFrmInvest::TsubFrmInvest(QWidget* Parent) : TZelSubForm(Parent) {
    setObjectName(vq::qs(SpatieNaarUnderscore(SchermInvesteringen)));
    resize(760, 560);
    nbInvest = Maak<TVitNb>(this, this, "nbInvest", 0, 0);
    nbInvest->setGeometry(0, 0, 760, 560);
    // Each page scrolls on a panel smaller than its fields; the notebook follows the screen's size. The
    // controls come when the screen is first shown: the rules of one page reach the controls of the others.
    // Every page may show the person or the enterprise tabs: the fields scroll below them, never under them.
    nbInvest->MetVasteBand();
    nbInvest->ZetVasteBand(TabTop + TabHoogte);
    for (std::size_t P = 0; P < 6; ++P) bladen_[P] = nbInvest->VoegScrollPaginaToe(PaginaNamen[P]);
    PaginaBoek = nbInvest;
    nbInvest->PasVlakkenAan();
    nbInvest->ZetBoekBouwer([this] { Bouw(); });
}

void TsubFrmInvest::ZorgVoorControls() { nbInvest->ZorgVoorPagina(0); }

void TsubFrmInvest::Bouw() {
    const std::array<QWidget*, 6>& Blad = bladen_;
    // Every page may show the person or the enterprise tabs: what the pages hold stands below them.
    constexpr int Top = PaginaBoven;
    // Page 0.
    QWidget* B0 = Blad[0];
    LNaamOnderneming = Label(this, B0, "LNaamOnderneming", "", 24, Top);
    LJaarstukkenKoppelen = Label(this, B0, "LJaarstukkenKoppelen", "Jaarstukken koppelen/aanmaken...", 400, Top);
    LJaarstukkenKoppelen->OnClick = [this](TVitCustomLabel&) { vq::guarded([&] { LJaarstukkenKoppelenClick(); }); };
    NLInProc = Label(this, B0, "NLInProc", "", 600, Top);
    auto* LBoek = Label(this, B0, "LBoekjaar", "Boekjaar ", 24, Top + 26);
    clBoekjaarBegin = Waarde(this, B0, "clBoekjaarBegin", 250, Top + 26, valTekst);
    clBoekjaarEind = Waarde(this, B0, "clBoekjaarEind", 350, Top + 26, valTekst);
    auto* LAand = Label(this, B0, "LAandeel", "Aandeel in onderneming in procenten", 24, Top + 76);
    OverzichtControls = {LBoek, clBoekjaarBegin, clBoekjaarEind, LAand};
    // The amount columns stand right of the longest row caption.
    constexpr int KolomX = 380;
    for (int P = 0; P < 2; ++P) {
        kgAandeel[P] = Maak<TAandeelGrid>(this, B0, "kgAandeel" + std::to_string(P), KolomX + 100 * P, Top + 72);
        kgAandeel[P]->OnGetypt = [this, P](long double Waarde) { AandeelGetypt(P, Waarde); };
        kgAandeel[P]->ZetAfmetingen(1, 1, 1, 1);
        kgAandeel[P]->ZetValidatie(0, valPosExt);
        kgAandeel[P]->ZetMaxKars(0, 6);
        kgAandeel[P]->Kol(0).SetDecs(2);
        kgAandeel[P]->SetSizeGridGoed();
        OverzichtControls.push_back(kgAandeel[P]);
    }
    constexpr std::array<const char*, 7> Rijen{"Investeringsaftrek m.b.t. investeringen dit jaar ",
                                               "Buitenvennootschappelijke investeringen hierin",
                                               "Investeringsaftrek m.b.t. investeringen voorgaande jaren ",
                                               "Investeringsaftrek eventuele andere ondernemingen  ",
                                               "Niet aan onderneming gekoppelde investeringsaftrek oude jaren",
                                               "Totale investeringsaftrek",
                                               "Desinvesteringsbijtelling"};
    for (std::size_t R = 0; R < Rijen.size(); ++R) {
        const int Y = Top + 110 + 24 * static_cast<int>(R);
        auto* Kop = Label(this, B0, "LOverzicht" + std::to_string(R), Rijen[R], 24, Y);
        if (R < 3) OverzichtControls.push_back(Kop);
        for (int P = 0; P < 2; ++P) {
            clOverzicht[P][R] = Waarde(this, B0, "clOverzicht" + std::to_string(P) + std::to_string(R), KolomX + 100 * P, Y);
            if (R < 3) OverzichtControls.push_back(clOverzicht[P][R]);
            else if (P == 1) PartnerControls.push_back(clOverzicht[P][R]);
        }
    }
    // The persons over their amount columns, above the shares.
    const int BovenAandeel = clOverzicht[0][0]->y() - kgAandeel[0]->y() + 2;
    schermbouw::KopBoven(this, "LAangever", "Aangever", *clOverzicht[0][0], BovenAandeel);
    PartnerControls.push_back(schermbouw::KopBoven(this, "LPartner", "Partner", *clOverzicht[1][0], BovenAandeel));
    TNewLabel* LOnderdrempel =
        Label(this, B0, "LOnderdrempel", "Onderdrempel Energie/Milieuinvestering negeren? (zie F1-Help) ", 24, Top + 282);
    ergOnderdrempel = Maak<TVitRadioGroup>(this, B0, "ergOnderdrempel", 24, Top + 282);
    ergOnderdrempel->SetItems({"Nee", "Ja"});
    ergOnderdrempel->SetReturnedChars("nj");
    ergOnderdrempel->ArrangeButtons(true);
    schermbouw::Vraag(*LOnderdrempel, {ergOnderdrempel});

    // Pages 1-5: the lists.
    constexpr std::array<const char*, 5> LijstNamen{"ListBoxInvest", "ListBox1BVO", "ListboxvjOnd", "ListBoxInvVJ",
                                                    "ListBoxdesinvest"};
    for (std::size_t I = 0; I < 5; ++I) {
        QWidget* B = Blad[I + 1];
        LselectDesinv[I] = Label(this, B, "LselectDesinv" + std::to_string(I + 1), "Selecteer bedrijfsmiddel", 24, Top + 50);
        LselectDesinv[I]->OnClick = [this, I](TVitCustomLabel&) {
            vq::guarded([&] { LselectDesinvClick(static_cast<Int32>(I) + 1); });
        };
        auto* L = Maak<TVitListBox>(this, B, LijstNamen[I], 24, Top + 70);
        L->resize(260, 360);
        L->OnDblClick = [this, L] { vq::guarded([&] { ListBoxInvestClick(L); }); };
        L->installEventFilter(this);
        Lijsten[I] = L;
    }
    ListBoxInvest = Lijsten[0];
    ListBox1BVO = Lijsten[1];
    ListboxvjOnd = Lijsten[2];
    ListBoxInvVJ = Lijsten[3];
    ListBoxdesinvest = Lijsten[4];
    // The pages' titles: the enterprise, or the person whose cards the page lists.
    LBijlageInv = Label(this, Blad[1], "LBijlageInv", "", 24, Top);
    LBuitenven = Label(this, Blad[2], "LBuitenven", "", 24, Top);
    NLBVObedrijf = Label(this, Blad[2], "NLBVObedrijf", "", 24, Top + 20);
    NLVorigJaarBedrijf = Label(this, Blad[3], "NLVorigJaarBedrijf", "", 24, Top);
    LtitDesinvest = Label(this, Blad[5], "LtitDesinvest", "", 24, Top);
    LWissel = Label(this, Blad[2], "LWissel", "Wissel tussen aangever/echtgenoot evt. met F4  ", 300, Top + 50);
    for (std::size_t I = 0; I < 2; ++I)
        LBvoHint[I] = Label(this, Blad[I + 1], "LBvoHint" + std::to_string(I + 1),
                            "Vul BVO-investeringen in bij het tweede scherm van het jaarstuk van de VOF en niet hier. ",
                            24, Top + 440);
    // Page 1: the results per regulation, in columns under their headings: the investments, the percentage,
    // the entrepreneur's share of them, his deduction and the part of it for this year.
    constexpr std::array<const char*, 3> Regelingen{"Investeringsaftrek", "Energie-aftrek", "Milieu-aftrek"};
    constexpr std::array<int, 4> KolomLinks{430, 570, 655, 740};
    constexpr int Breedte = 80;
    const auto Bedrag = [&](const AnsiString& Naam, std::size_t V, int Y) {
        TCalcLabel* L = Waarde(this, Blad[1], Naam, KolomLinks[V], Y);
        L->resize(Breedte, L->height());
        return L;
    };
    for (std::size_t R = 0; R < 3; ++R)
        for (std::size_t G = 0; G < 2; ++G) {
            const int Y = Top + 90 + 60 * static_cast<int>(R) + 24 * static_cast<int>(G);
            Label(this, Blad[1], "LRegeling" + std::to_string(R) + std::to_string(G),
                  AnsiString(Regelingen[R]) + (G == 0 ? " Ned." : " Car."), 300, Y);
            for (std::size_t V = 0; V < 4; ++V)
                clRegeling[R][G][V] =
                    Bedrag("clRegeling" + std::to_string(R) + std::to_string(G) + std::to_string(V), V, Y);
            // Beside the total: the percentage.
            clRegelingPercentage[R][G] = Waarde(this, Blad[1], "clRegelingPercentage" + std::to_string(R) +
                                                                   std::to_string(G),
                                                KolomLinks[0] + Breedte + 5, Y, valExt);
            clRegelingPercentage[R][G]->resize(KolomLinks[1] - KolomLinks[0] - Breedte - 10, 18);
            clRegelingPercentage[R][G]->SetDecimalen(2);
            clRegelingPercentage[R][G]->setVisible(R != 2);
        }
    Label(this, Blad[1], "LRegelingTotaal", "Totaal", 300, Top + 270);
    for (std::size_t V = 0; V < 4; ++V) clRegelingTotaal[V] = Bedrag("clRegelingTotaal" + std::to_string(V), V, Top + 270);
    constexpr std::array<const char*, 4> RegelingKoppen{"Totaal invest.", "Uw aandeel", "Uw aftrek", "Dit jaar"};
    for (std::size_t V = 0; V < 4; ++V)
        schermbouw::KopBoven(this, "LRegelingKop" + std::to_string(V), RegelingKoppen[V], *clRegeling[0][0][V], 6);
    schermbouw::KopBoven(this, "LRegelingKopPercentage", "Perc.", *clRegelingPercentage[0][0], 6);
    Label(this, Blad[3], "LVjOndDitJaar", "Totale aftrek dit boekjaar", 300, Top + 70);
    clVjOndDitJaar = Waarde(this, Blad[3], "clVjOndDitJaar", 560, Top + 70);
    Label(this, Blad[3], "LVjOndVolgend", "Aftrek volgend boekjaar", 300, Top + 94);
    clVjOndVolgend = Waarde(this, Blad[3], "clVjOndVolgend", 560, Top + 94);
    Label(this, Blad[4], "LNogTeClaimen", "Aftrek nog te claimen", 300, Top + 70);
    clNogTeClaimen = Waarde(this, Blad[4], "clNogTeClaimen", 560, Top + 70);
    Label(this, Blad[4], "LVjDitJaar", "Totale aftrek dit boekjaar", 300, Top + 94);
    clVjDitJaar = Waarde(this, Blad[4], "clVjDitJaar", 560, Top + 94);
    Label(this, Blad[4], "LVjVolgend", "Aftrek volgend boekjaar", 300, Top + 118);
    clVjVolgend = Waarde(this, Blad[4], "clVjVolgend", 560, Top + 118);
    // The question stands on the row of the list's caption; the answers beside it.
    TNewLabel* LDrempelsDes = Label(this, Blad[5], "LDrempelsDes",
                                    "Drempels desinvesteringen afzetten bij samenwerkingsverband (zie F1-Help) ", 300,
                                    Top + 50);
    ergDrempelsDes = Maak<TVitRadioGroup>(this, Blad[5], "ergDrempelsDes", 300, Top + 50);
    ergDrempelsDes->SetItems({"Nee", "Ja"});
    ergDrempelsDes->SetReturnedChars("nj");
    ergDrempelsDes->ArrangeButtons(true);
    schermbouw::Vraag(*LDrempelsDes, {ergDrempelsDes});
    Label(this, Blad[5], "LOverdrachtsprijs", "Totale overdrachtsprijs", 300, Top + 110);
    clOverdrachtsprijs = Waarde(this, Blad[5], "clOverdrachtsprijs", 560, Top + 110);
    Label(this, Blad[5], "LBijtelling", "Desinvesteringsbijtelling", 300, Top + 134);
    clBijtelling = Waarde(this, Blad[5], "clBijtelling", 560, Top + 134);
}

void TsubFrmInvest::resizeEvent(QResizeEvent* E) {
    TZelSubForm::resizeEvent(E);
    if (nbInvest) nbInvest->setGeometry(rect());
}

// ---- person and enterprise

// The state of the enterprise's annual-accounts file (linked, read-only, not found), not a field of its
// record: an enterprise the new-accounts dialog has just made has accounts, and so investments.
bool TsubFrmInvest::MetJaarstukken() const {
    return Ondernemingen.HeeftHuidige() && Ondernemingen.HuidigeOnderneming().HeeftJaarstukken();
}

bool TsubFrmInvest::PersoonTabsNodig() const {
    const bool Beide =
        Ondernemingen.HeeftHuidige() && Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Eigenaar() == 2;
    return (HuidigePagina >= 4 || Beide) && PartnerTonen;
}

Int32 TsubFrmInvest::SchermPersoon() const {
    const bool Beide =
        Ondernemingen.HeeftHuidige() && Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Eigenaar() == 2;
    if (HuidigePagina >= 4 || Beide || !Ondernemingen.HeeftHuidige()) return HuidigePersoon() == 1 ? 1 : 0;
    return Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Eigenaar() == 1 ? 1 : 0;
}

Int32 TsubFrmInvest::PaginaVanLijst(const TVitListBox* Lijst) const {
    for (std::size_t I = 0; I < Lijsten.size(); ++I)
        if (Lijsten[I] == Lijst) return static_cast<Int32>(I) + 1;
    return 0;
}

// ---- the update cycle

void TsubFrmInvest::RegistreerControls() {
    ZorgVoorControls();
    TZelSubForm::RegistreerControls();
    const Int32 P = SchermPersoon();
    ToonPersoonTabs(PersoonTabsNodig());
    ToonOndernemingTabs(HuidigePagina <= 3 && Ondernemingen.Count() > 0);
    // Captions.
    const AnsiString Wie = Naam(P);
    LBuitenven->SetCaption("Buitenvennootschappelijke en andere investeringen 2020 : " + Wie);
    LtitDesinvest->SetCaption("Desinvesteringsbijtelling 2020 : " + Wie);
    const bool Met = MetJaarstukken();
    LJaarstukkenKoppelen->setVisible(!Met);
    if (Met) {
        TWbStream& O = Ondernemingen.HuidigeOnderneming();
        const AnsiString OndNaam = O.OndernemingNaam();
        LNaamOnderneming->SetCaption(OndNaam);
        NLBVObedrijf->SetCaption(OndNaam);
        NLVorigJaarBedrijf->SetCaption(OndNaam);
        LBijlageInv->SetCaption("Investeringsaftrek 2020 : " + Wie + "    " + OndNaam);
    } else {
        LNaamOnderneming->SetCaption("(Nog geen jaarstukken aanwezig >>)");
        NLBVObedrijf->SetCaption("");
        NLVorigJaarBedrijf->SetCaption("");
        LBijlageInv->SetCaption("");
    }
    for (QWidget* W : OverzichtControls) W->setEnabled(Met);
    // The page's bindings.
    switch (HuidigePagina) {
        case 0: {
            Boekjaar[0] = Met ? JaarstukTekst(1) : AnsiString();
            Boekjaar[1] = Met ? JaarstukTekst(2) : AnsiString();
            KoppelCalcLabelTekst(*clBoekjaarBegin, 10, Boekjaar[0]);
            KoppelCalcLabelTekst(*clBoekjaarEind, 10, Boekjaar[1]);
            const bool Eenmanszaak = Met && JaarstukTekst(0) == "1";
            const Int32 Eigenaar = Ondernemingen.HeeftHuidige()
                                       ? Ondernemingen.HuidigeOnderneming().Ondernemingsrecord.Eigenaar()
                                       : 0;
            for (int Q = 0; Q < 2; ++Q) {
                if (Met) Aandeel[Q] = PersoonsPercentage(Ondernemingen.HuidigeOnderneming(), Q);
                AandeelGetoond[Q] = Aandeel[Q];
                if (!Eenmanszaak) {
                    KoppelGridCelExtended(0, 0, *kgAandeel[Q], Aandeel[Q]);
                    schermbouw::Definieer(nbInvest->findChild<TNewLabel*>("LAandeel"), kgAandeel[Q], 0, 0, &Aandeel[Q]);
                }
                kgAandeel[Q]->setEnabled(Met && !Eenmanszaak);
                const bool Zichtbaar = Q == 0 ? (Eigenaar == 0 || Eigenaar == 2)
                                              : (FiscaalPartnerschap != 0 && (Eigenaar == 1 || Eigenaar == 2));
                kgAandeel[Q]->setVisible(Zichtbaar);
                for (int R = 0; R < 3; ++R) {
                    KoppelCalcLabelGetal(*clOverzicht[Q][R], Resultaten[Q][R]);
                    clOverzicht[Q][R]->setVisible(Zichtbaar);
                }
                KoppelCalcLabelGetal(*clOverzicht[Q][3], PersoonsItem(Q, 6210));
                KoppelCalcLabelGetal(*clOverzicht[Q][4], PersoonsItem(Q, 6234));
                KoppelCalcLabelGetal(*clOverzicht[Q][5], PersoonsItem(Q, 6247));
                KoppelCalcLabelGetal(*clOverzicht[Q][6], PersoonsItem(Q, 6238));
            }
            for (QWidget* W : PartnerControls) W->setVisible(FiscaalPartnerschap != 0);
            schermbouw::KoppelKeuze(nbInvest->findChild<TNewLabel*>("LOnderdrempel"), *ergOnderdrempel,
                                    PersoonsCode(0, 12124));
            break;
        }
        case 1:
            for (std::size_t R = 0; R < 3; ++R)
                for (std::size_t G = 0; G < 2; ++G)
                    for (std::size_t V = 0; V < 4; ++V)
                        KoppelCalcLabelGetal(*clRegeling[R][G][V], Regelingen[0][R][G][V]);
            for (std::size_t R = 0; R < 2; ++R)
                for (std::size_t G = 0; G < 2; ++G)
                    KoppelCalcLabelExtended(*clRegelingPercentage[R][G], RegelingPercentages[R][G]);
            for (std::size_t V = 0; V < 4; ++V) KoppelCalcLabelGetal(*clRegelingTotaal[V], RegelingTotaal[V]);
            break;
        case 3:
            KoppelCalcLabelGetal(*clVjOndDitJaar, VjResultaten[P][0]);
            KoppelCalcLabelGetal(*clVjOndVolgend, VjResultaten[P][1]);
            break;
        case 4:
            KoppelCalcLabelGetal(*clNogTeClaimen, PersoonsItem(P, 6231));
            KoppelCalcLabelGetal(*clVjDitJaar, PersoonsItem(P, 6234));
            KoppelCalcLabelGetal(*clVjVolgend, PersoonsItem(P, 6235));
            break;
        case 5:
            schermbouw::KoppelKeuze(nbInvest->findChild<TNewLabel*>("LDrempelsDes"), *ergDrempelsDes,
                                    PersoonsCode(P, 12040));
            KoppelCalcLabelGetal(*clOverdrachtsprijs, PersoonsItem(P, 6239));
            KoppelCalcLabelGetal(*clBijtelling, PersoonsItem(P, 6238));
            break;
        default: break;
    }
}

void TsubFrmInvest::Bereken() {
    const Int32 P = SchermPersoon();
    if (HuidigePagina <= 3 && Ondernemingen.HeeftHuidige()) {
        TWbStream& O = Ondernemingen.HuidigeOnderneming();
        if (HuidigePagina == 0) {
            // A share typed here is the enterprise's entered share, the one its own share page edits.
            for (std::size_t Q = 0; Q < 2; ++Q) {
                if (IsGelijk(Aandeel[Q], AandeelGetoond[Q])) continue;
                ZetIngevoerdAandeel(static_cast<int>(Q), std::max<long double>(0, Aandeel[Q]));
                AandeelGetoond[Q] = Aandeel[Q];
            }
            const int Personen = FiscaalPartnerschap != 0 ? 2 : 1;
            JaarstukHooks().BerekenJaarstukken();
            for (int Q = 0; Q < Personen; ++Q) BerekenInvesteringen(O, O.Bijzondere, Q);
            O.RekenJaarstukkenDoor();
            HerberekenWinstOndernemingen();
            for (int Q = 0; Q < Personen; ++Q) {
                BerekenWinstPersoon(Q);
                PersoonsItem(Q, 6210) = AndereOndernemingenAftrek(O.Ondernemingsrecord, Q);
            }
            // The shares as they count now: one typed changes what the other's untyped share leaves.
            for (std::size_t Q = 0; Q < 2; ++Q)
                Aandeel[Q] = AandeelGetoond[Q] = PersoonsPercentage(O, static_cast<int>(Q));
        } else {
            BerekenInvesteringen(O, O.Bijzondere, P);
        }
    } else if (HuidigePagina == 4) {
        BerekenVoorgaandeJarenPrive(P);
    } else if (HuidigePagina == 5) {
        BerekenDesinvesteringen(P);
    }
    // What the labels of pages 0, 1 and 3 show.
    if (Ondernemingen.HeeftHuidige()) {
        const TOndernemingsrecord& R = Ondernemingen.HuidigeOnderneming().Ondernemingsrecord;
        for (int Q = 0; Q < 2; ++Q) {
            Resultaten[Q] = {DitJaarAftrek(R, Q), R.Resultaatcijfer(Q, 19), VoorgaandeJarenAftrek(R, Q)};
            VjResultaten[Q] = {R.Resultaatcijfer(Q, 17), R.Resultaatcijfer(Q, 16), 0};
        }
    } else {
        Resultaten = {};
        VjResultaten = {};
    }
    constexpr std::array<int, 3> Nummers{RegelingKia, RegelingEia, RegelingMia};
    for (std::size_t R = 0; R < 3; ++R)
        for (std::size_t G = 0; G < 2; ++G) {
            const TInvesteringsRegel& Regel = Investeringsregel(P, static_cast<int>(G), Nummers[R]);
            Regelingen[0][R][G] = {Regel.Veld[4], Regel.Veld[0], Regel.Veld[11], Regel.Veld[12]};
            RegelingPercentages[R][G] = Regel.Percentage2020;
        }
    // The totals: every qualifying investment of both areas, and the deductions of the three regulations.
    const TInvesteringsRegel& Alle = Investeringsregel(P, 2, RegelingAlle);
    RegelingTotaal = {Alle.Veld[4], Alle.Veld[0], Alle.Veld[11], Alle.Veld[12]};
}

void TsubFrmInvest::AandeelGetypt(int Q, long double Waarde) {
    // 0 is no share typed, which the binding stores when it differs; a stored share stands.
    if (HuidigePagina != 0 || !MetJaarstukken() || Waarde <= 0 || IsGelijk(IngevoerdAandeel(Q), Waarde)) return;
    const auto I = static_cast<std::size_t>(Q);
    ZetIngevoerdAandeel(Q, Waarde);
    Aandeel[I] = AandeelGetoond[I] = Waarde;
    Gewijzigd = true;
    BijwerkenNodig = true;
    MeldWijziging(static_cast<std::uint16_t>(kgAandeel[I]->ItemNummer(0, 0)));
}

void TsubFrmInvest::ToonToestand() {
    ZorgVoorControls();
    TZelSubForm::ToonToestand();
    ToonPersoonMarkering(SchermPersoon());
    // The person's share as it counts after this cycle's recalculation: a share typed on page 0 changes it.
    const bool Met = MetJaarstukken();
    NLInProc->setVisible(Met && JaarstukTekst(0) != "1");
    NLInProc->SetCaption(Met ? FloatNaarKommaStr(3, 2, static_cast<double>(PersoonsPercentage(
                                                           Ondernemingen.HuidigeOnderneming(), SchermPersoon()))) +
                                   "%"
                             : AnsiString());
    const bool Vof = Met && JaarstukTekst(0) == "2";
    for (TNewLabel* L : LBvoHint) L->setVisible(Vof);
    LWissel->setVisible(PersoonTabsGetoond);
    // The enterprise's own cards cannot change while its annual-accounts file is read-only or missing
    // (states 2-5).
    const Int32 Staat = Ondernemingen.HeeftHuidige() ? Ondernemingen.HuidigeOnderneming().Bestandsstatus : 0;
    const bool Vast = (HuidigePagina == 1 || HuidigePagina == 3) && Staat >= 2 && Staat <= 5;
    TVitHoofdForm* H = HoofdForm();
    if (H && !H->AlleenLezen && Vast != IsAlleenLezen()) ZetAlleenLezen(Vast);
    if (TZelHoofdForm* H = ZelHoofdForm()) H->VulCaption();
}

void TsubFrmInvest::NaUpdateControls() {
    ZorgVoorControls();
    if (HuidigePagina < 1 || HuidigePagina > 5) return;
    TVitListBox* L = Lijsten[static_cast<std::size_t>(HuidigePagina - 1)];
    auto& Kaarten = LijstKaarten[static_cast<std::size_t>(HuidigePagina - 1)];
    const int Keuze = L->currentRow();
    L->clear();
    Kaarten.clear();
    for (const TInvestRegel& R : InvestRegels(HuidigePagina, SchermPersoon())) {
        L->addItem(vq::qs(R.Tekst));
        Kaarten.push_back(R.Kaart);
    }
    L->setCurrentRow(Keuze >= 0 && Keuze < L->count() ? Keuze : 0);
}

void TsubFrmInvest::ZetHelpOnderwerp() { HelpOnderwerp = "Investeringsaftrek"; }

void TsubFrmInvest::ZetInfoOnderwerp() {
    AnsiString T;
    if (HuidigePagina == 1 || HuidigePagina == 2) T = "Investeringsaftrek en energieaftrek";
    else if (HuidigePagina == 3 || HuidigePagina == 4) T = "Investeringen voorgaande jaren";
    else if (HuidigePagina == 5) T = "Desinvesteringen";
    InfoOnderwerp = SpatieNaarUnderscore(T);
}

void TsubFrmInvest::WisGegevens() {
    // A new return starts without one client's cards in the next return.
    InitOndernemingsInvesteringen();
    InitPriveInvesteringen();
    for (int i = 0; i < Ondernemingen.Count(); ++i) InitJaarstukInvesteringen(Ondernemingen.GetOnderneming(i).Bijzondere);
    for (auto& K : LijstKaarten) K.clear();
    for (TVitListBox* L : Lijsten)
        if (L) L->clear();  // none before the screen is first shown
}

void TsubFrmInvest::HerberekenScherm() {
    if (!Ondernemingen.HeeftHuidige()) return;
    TWbStream& O = Ondernemingen.HuidigeOnderneming();
    BerekenInvesteringen(O, O.Bijzondere, SchermPersoon());
}

bool TsubFrmInvest::GeldigePaginaNr(Int32 Index) {
    if (Index >= 1 && Index <= 3) return MetJaarstukken();
    return TZelSubForm::GeldigePaginaNr(Index);
}

void TsubFrmInvest::Verlaatsubform() {
    TZelSubForm::Verlaatsubform();
    if (TVitHoofdForm* H = HoofdForm()) H->ZetKleuren();
}

void TsubFrmInvest::BouwToc() {
    const char* Woorden1 =
        "milieu~firmanten~kleinschaligheidsinvesteringsaftrek~energie~film~antillen~betaald~in gebruik "
        "nemen~percentage~aandeel ondernemer";
    const char* Woorden2 =
        "milieu~buitenvennootschappelijk ondernemingsvermogen~kleinschaligheidsinvesteringsaftrek~energie~film~"
        "antillen~betaald~in gebruik nemen~percentage~aandeel ondernemer";
    const char* Woorden34 = "investeringen voorgaande jaren~in gebruik nemen";
    ZetPaginaOmschrijving(1, Woorden1);
    ZetPaginaOmschrijving(2, Woorden2);
    ZetPaginaOmschrijving(3, Woorden34);
    ZetPaginaOmschrijving(4, Woorden34);
    ZetPaginaOmschrijving(5, "overdrachtsprijs~desinvesteren~film");
    TZelSubForm::BouwToc();
}

void TsubFrmInvest::WisselPersoon() {
    if (PersoonTabsGetoond) TZelSubForm::WisselPersoon();
}

// ---- opening a card

void TsubFrmInvest::OpenKaart(Int32 Pagina, Int32 Index) {
    if (Pagina < 1 || Pagina > 5 || !VerlaatVeld()) return;
    const auto& Kaarten = LijstKaarten[static_cast<std::size_t>(Pagina - 1)];
    if (Index < 0 || Index >= static_cast<Int32>(Kaarten.size())) return;
    InvestVerzoek() = {Pagina, Kaarten[static_cast<std::size_t>(Index)]};
    TVitHoofdForm* H = HoofdForm();
    if (!H) return;
    try {
        TVitDlgForm* Dialoog = nullptr;
        H->DoeModaleDialoog(Dialoog, DlgKlasse<TinvestDlg>());
    } catch (...) {
        Herbouw();
        throw;
    }
    Herbouw();
}

bool TsubFrmInvest::eventFilter(QObject* O, QEvent* E) {
    if (E->type() == QEvent::KeyPress) {
        const int Toets = static_cast<QKeyEvent*>(E)->key();
        auto* L = dynamic_cast<TVitListBox*>(O);
        if (L && PaginaVanLijst(L) > 0 && (Toets == Qt::Key_Return || Toets == Qt::Key_Enter)) {
            vq::guarded([&] { ListBoxInvestClick(L); });
            return true;
        }
    }
    return TZelSubForm::eventFilter(O, E);
}

void TsubFrmInvest::ListBoxInvestClick(TVitListBox* Lijst) { OpenKaart(PaginaVanLijst(Lijst), Lijst->currentRow()); }

// The link leads to the screen where annual accounts are made or linked: without them there is nothing to
// invest in here.
void TsubFrmInvest::LJaarstukkenKoppelenClick() {
    if (!VerlaatVeld()) return;
    if (TVitHoofdForm* H = HoofdForm()) H->ActiveerSubForm(SchermJaarstukken, "", 0);
}

void TsubFrmInvest::LselectDesinvClick(Int32 Pagina) {
    OpenKaart(Pagina, Lijsten[static_cast<std::size_t>(Pagina - 1)]->currentRow());
}

// ---- the share cell

Int32 TAandeelGrid::CelVerlaten(Int32 DoelKolom, Int32 DoelRij) {
    // Whether and what was typed, read before leaving stores the cell and the update cycle of a stored change
    // shows the enterprise's share again.
    const TGridCoord V = VorigeCel;
    const bool Getypt = V.X < ColData.Count() && V.Y >= FixedRows() && CelBewerkt(V.X, V.Y);
    const long double Waarde = Getypt ? LeesWaarde(V.X, V.Y - FixedRows()).ExtWaarde : 0;
    const Int32 Code = TKolomGrid::CelVerlaten(DoelKolom, DoelRij);
    if (Code == 0 && Getypt && OnGetypt) OnGetypt(Waarde);
    return Code;
}
