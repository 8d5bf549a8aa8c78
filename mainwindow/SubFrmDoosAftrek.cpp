#include "mainwindow/SubFrmDoosAftrek.h"

#include <QWidget>
#include <algorithm>
#include <array>

#include "calculation/AbRegel.h"
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/StudieRegel.h"
#include "foundation/Getallen.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "print/Rubriekprinters.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace {

Int32 PersoonVan(Int32 P) { return P == 1 ? 1 : 0; }

// ---- the shown records

struct TLeningStaat {
    std::array<TLeningVelden, 2> Velden;
    std::array<TLeningVelden, 2> Gelezen;
    std::array<TLening*, 2> Slot{};
};
TLeningStaat& Leningen() {
    static TLeningStaat S;
    return S;
}

struct TAbStaat {
    std::array<TAbVelden, 2> Velden;
    std::array<TAbVelden, 2> Gelezen;
    std::array<TABAandeel*, 2> Slot{};
};
TAbStaat& Aandelen() {
    static TAbStaat S;
    return S;
}

std::array<TStudieVenster, 2>& Studie() {
    static std::array<TStudieVenster, 2> S;
    return S;
}

bool Gelijk(const TLeningVelden& A, const TLeningVelden& B) {
    return A.Omschrijving == B.Omschrijving && A.Naam == B.Naam && A.Voorletters == B.Voorletters &&
           A.Nummer == B.Nummer && A.Adres == B.Adres &&
           A.Plaats == B.Plaats && A.Tin == B.Tin && A.Bsn == B.Bsn && A.Postcode == B.Postcode &&
           A.Begindatum == B.Begindatum && A.Einddatum == B.Einddatum && A.Land == B.Land && A.Munt == B.Munt &&
           A.Vorm == B.Vorm && A.TweedeTotalen == B.TweedeTotalen && A.Bedragen == B.Bedragen && A.Rente == B.Rente;
}

bool Gelijk(const TAbVelden& A, const TAbVelden& B) {
    return A.Naam == B.Naam && A.Rsin == B.Rsin && A.SoortAandeel == B.SoortAandeel &&
           A.AndereAandelen == B.AndereAandelen && A.SoortBezit == B.SoortBezit && A.Aantal == B.Aantal &&
           A.TotaalAandelen == B.TotaalAandelen && A.Bedragen == B.Bedragen;
}

bool Gelijk(const TStudieRij& A, const TStudieRij& B) {
    return A.Code == B.Code && A.Studiejaar == B.Studiejaar && A.Begindatum == B.Begindatum &&
           A.Einddatum == B.Einddatum && A.IngevuldBedrag == B.IngevuldBedrag;
}

// Each person's current loan, holding and grant periods into the page's variables.
void LeesLeningen() {
    auto& S = Leningen();
    for (std::size_t P = 0; P < 2; ++P) {
        const Int32 Nr = BegrensTeller(HuidigeLening[P], LeningenPerPersoon);
        S.Slot[P] = &Leningenlijst[P][static_cast<std::size_t>(Nr - 1)];
        S.Velden[P].Lees(*S.Slot[P]);
        S.Gelezen[P] = S.Velden[P];
    }
}

void LeesAandelen() {
    auto& S = Aandelen();
    for (std::size_t P = 0; P < 2; ++P) {
        const Int32 Nr = BegrensTeller(HuidigAB[P], ABPerPersoon);
        S.Slot[P] = &ABlijst[P][static_cast<std::size_t>(Nr - 1)];
        S.Velden[P].Lees(*S.Slot[P]);
        S.Gelezen[P] = S.Velden[P];
    }
}

void LeesStudie() {
    for (Int32 P = 0; P < 2; ++P) {
        TStudieVenster& V = Studie()[static_cast<std::size_t>(P)];
        for (Int32 R = 0; R < StudiePeriodenPerPersoon; ++R) V.Perioden[static_cast<std::size_t>(R)] = LeesStudiePeriode(P, R);
        for (Int32 G = 0; G < StudieJarenPerPersoon; ++G) V.Jaren[static_cast<std::size_t>(G)] = LeesStudieJaar(P, G);
        V.Gelezen = V.Perioden;
    }
}

// What the user changed goes back into the slot the page read; an unchanged record is left alone (a
// return read meanwhile keeps its own data).
void BewaarLeningen() {
    auto& S = Leningen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && !Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Schrijf(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

// After the steps the slots hold what the calculation wrote (hints, status, texts): the page shows them,
// unless the user has a change the slot has not taken yet.
void VerversLeningen() {
    auto& S = Leningen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Lees(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

void VerversAandelen() {
    auto& S = Aandelen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Lees(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

void BewaarAandelen() {
    auto& S = Aandelen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && !Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Schrijf(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

void BewaarStudie() {
    for (Int32 P = 0; P < 2; ++P) {
        TStudieVenster& V = Studie()[static_cast<std::size_t>(P)];
        for (Int32 R = 0; R < StudiePeriodenPerPersoon; ++R) {
            const auto I = static_cast<std::size_t>(R);
            if (Gelijk(V.Perioden[I], V.Gelezen[I])) continue;
            // The entered fields over the stored record: what the calculation writes stays its own.
            TStudieRij Rij = LeesStudiePeriode(P, R);
            Rij.Code = V.Perioden[I].Code;
            Rij.Studiejaar = V.Perioden[I].Studiejaar;
            Rij.Begindatum = V.Perioden[I].Begindatum;
            Rij.Einddatum = V.Perioden[I].Einddatum;
            Rij.IngevuldBedrag = V.Perioden[I].IngevuldBedrag;
            ZetStudiePeriode(P, R, Rij);
            V.Gelezen[I] = V.Perioden[I];
        }
    }
}

// ---- the named variables of these pages

TVariabele Tekst(AnsiString& S, Int32 Lengte) { return TekstVariabele{&S, Lengte}; }

template <class F>
TKoppelNaam Veld(F Adres, Int32 Aantal = 1) {
    return TKoppelNaam{TVarSoort::Veld, Aantal, [Adres](Int32 P, Int32 I) -> TVariabele {
                           if (P != 0 && P != 1) return {};
                           return Adres(P, I);
                       }};
}

template <class F>
TKoppelNaam Berekend(F Adres, Int32 Aantal = 1) {
    TKoppelNaam N = Veld(Adres, Aantal);
    N.Soort = TVarSoort::Berekend;
    return N;
}

TLeningVelden& L(Int32 P) { return Leningen().Velden[static_cast<std::size_t>(P)]; }
TAbVelden& A(Int32 P) { return Aandelen().Velden[static_cast<std::size_t>(P)]; }
TStudieVenster& St(Int32 P) { return Studie()[static_cast<std::size_t>(P)]; }
std::size_t Ix(Int32 I) { return static_cast<std::size_t>(I); }

// A year table of six figures per year row, by index row * 6 + figure.
TVariabele JaarCel(TJaartabel& T, Int32 P, Int32 I) { return &T[static_cast<std::size_t>(P)][Ix(I / 6)][Ix(I % 6)]; }

bool RegistreerNamen() {
    const auto LT = [](const char* Naam, AnsiString TLeningVelden::*Lid, Int32 Lengte) {
        RegistreerKoppelNaam(Naam, Veld([Lid, Lengte](Int32 P, Int32) { return Tekst(L(P).*Lid, Lengte); }));
    };
    using R = TLeningRegel;
    LT("Lening.Omschrijving", &TLeningVelden::Omschrijving, R::OmschrijvingLengte);
    LT("Lening.Nummer", &TLeningVelden::Nummer, R::NummerLengte);
    LT("Lening.Naam", &TLeningVelden::Naam, R::NaamLengte);
    LT("Lening.Voorletters", &TLeningVelden::Voorletters, R::VoorlettersLengte);
    LT("Lening.Adres", &TLeningVelden::Adres, R::AdresLengte);
    LT("Lening.Postcode", &TLeningVelden::Postcode, R::PostcodeLengte);
    LT("Lening.Plaats", &TLeningVelden::Plaats, R::PlaatsLengte);
    LT("Lening.Land", &TLeningVelden::Land, R::CodeLengte);
    LT("Lening.Bsn", &TLeningVelden::Bsn, R::BsnLengte);
    LT("Lening.Tin", &TLeningVelden::Tin, R::TinLengte);
    LT("Lening.Begindatum", &TLeningVelden::Begindatum, R::DatumLengte);
    LT("Lening.Einddatum", &TLeningVelden::Einddatum, R::DatumLengte);
    LT("Lening.Munt", &TLeningVelden::Munt, R::CodeLengte);
    LT("Lening.Vorm", &TLeningVelden::Vorm, 1);
    LT("Lening.TweedeTotalen", &TLeningVelden::TweedeTotalen, 1);
    LT("Lening.Hint", &TLeningVelden::Hint, R::HintLengte);
    LT("Lening.Periodehint", &TLeningVelden::Periodehint, R::PeriodehintLengte);
    LT("Lening.MuntVanLand", &TLeningVelden::MuntVanLand, R::CodeLengte);
    RegistreerKoppelNaam("Lening.Bedrag", Veld([](Int32 P, Int32 I) -> TVariabele { return &L(P).Bedragen[Ix(I)]; }, 7));
    RegistreerKoppelNaam("Lening.Teller",
                         Veld([](Int32 P, Int32) -> TVariabele { return &HuidigeLening[Ix(P)]; }));
    RegistreerKoppelNaam("AB.Teller", Veld([](Int32 P, Int32) -> TVariabele { return &HuidigAB[Ix(P)]; }));
    RegistreerKoppelNaam("Lening.Rente", Veld([](Int32 P, Int32) -> TVariabele { return &L(P).Rente; }));

    const auto AT = [](const char* Naam, AnsiString TAbVelden::*Lid, Int32 Lengte) {
        RegistreerKoppelNaam(Naam, Veld([Lid, Lengte](Int32 P, Int32) { return Tekst(A(P).*Lid, Lengte); }));
    };
    using B = TAbRegel;
    AT("AB.Naam", &TAbVelden::Naam, B::NaamLengte);
    AT("AB.Rsin", &TAbVelden::Rsin, B::RsinLengte);
    AT("AB.SoortAandeel", &TAbVelden::SoortAandeel, 1);
    AT("AB.AndereAandelen", &TAbVelden::AndereAandelen, 1);
    AT("AB.SoortBezit", &TAbVelden::SoortBezit, 1);
    AT("AB.Aantal", &TAbVelden::Aantal, B::AantalLengte);
    AT("AB.Percentage", &TAbVelden::Percentage, B::PercentageLengte);
    AT("AB.Omschrijving", &TAbVelden::Omschrijving, B::OmschrijvingLengte);
    RegistreerKoppelNaam("AB.TotaalAandelen", Veld([](Int32 P, Int32) -> TVariabele { return &A(P).TotaalAandelen; }));
    RegistreerKoppelNaam("AB.Verhouding", Veld([](Int32 P, Int32) -> TVariabele { return &A(P).Verhouding; }));
    RegistreerKoppelNaam("AB.Bedrag", Veld([](Int32 P, Int32 I) -> TVariabele { return &A(P).Bedragen[Ix(I)]; },
                                           B::AantalBedragen));

    using SP = TStudiePeriodeMap;
    const Int32 N = StudiePeriodenPerPersoon;
    RegistreerKoppelNaam("Studie.Code", Veld([](Int32 P, Int32 I) { return Tekst(St(P).Perioden[Ix(I)].Code, 1); }, N));
    RegistreerKoppelNaam("Studie.Studiejaar",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Perioden[Ix(I)].Studiejaar; }, N));
    RegistreerKoppelNaam("Studie.JaarSuffix", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Perioden[Ix(I)].JaarSuffix, SP::SuffixLengte);
                         }, N));
    RegistreerKoppelNaam("Studie.Begindatum", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Perioden[Ix(I)].Begindatum, 8);
                         }, N));
    RegistreerKoppelNaam("Studie.Einddatum", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Perioden[Ix(I)].Einddatum, 8);
                         }, N));
    RegistreerKoppelNaam("Studie.Maanden",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Perioden[Ix(I)].Maanden; }, N));
    RegistreerKoppelNaam("Studie.Bedrag",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Perioden[Ix(I)].Bedrag; }, N));
    RegistreerKoppelNaam("Studie.IngevuldBedrag", Veld([](Int32 P, Int32 I) -> TVariabele {
                             return &St(P).Perioden[Ix(I)].IngevuldBedrag;
                         }, N));
    const Int32 J = StudieJarenPerPersoon;
    RegistreerKoppelNaam("Studiejaar.Tekst", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Jaren[Ix(I)].JaarTekst, TStudieJaarMap::TekstLengte);
                         }, J));
    RegistreerKoppelNaam("Studiejaar.SomBedragen",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Jaren[Ix(I)].SomBedragen; }, J));
    RegistreerKoppelNaam("Studiejaar.SomIngevuld",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Jaren[Ix(I)].SomIngevuld; }, J));
    RegistreerKoppelNaam("Studiejaar.Kleinste",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Jaren[Ix(I)].Kleinste; }, J));

    // The dividend tax of a migration-form person's Dutch period: item 586 of the person's Dutch-period
    // entity (person + 4); every variant holds the same figure.
    RegistreerKoppelNaam("DividendNederlandsePeriode", Berekend([](Int32 P, Int32) -> TVariabele {
                             if (!Waardetabel) return {};
                             return &(*Waardetabel)(0, P + 4, 586);
                         }));
    RegistreerKoppelNaam("DrempelTekst",
                         Berekend([](Int32 P, Int32) { return Tekst(DrempelTekst[Ix(P)], 120); }));
    RegistreerKoppelNaam("VerliesRecABTabel",
                         TKoppelNaam{TVarSoort::Tabel, 60, [](Int32 P, Int32 I) -> TVariabele {
                                         if (P != 0 && P != 1) return {};
                                         return JaarCel(VerliesRecABTabel, P, I);
                                     }});
    RegistreerKoppelNaam("Verliestabel", TKoppelNaam{TVarSoort::Tabel, 60, [](Int32 P, Int32 I) -> TVariabele {
                                                          if (P != 0 && P != 1) return {};
                                                          return JaarCel(Verliestabel, P, I);
                                                      }});
    RegistreerKoppelNaam("AndereTariefpercentages",
                         TKoppelNaam{TVarSoort::Extended, 2, [](Int32 P, Int32 I) -> TVariabele {
                                         if (P != 0 && P != 1) return {};
                                         return &AndereTariefpercentages[Ix(P)][Ix(I)];
                                     }});
    // Both label sets after each other: 2011-2019, then 2020-2028.
    RegistreerKoppelNaam("Jaarlabels", TKoppelNaam{TVarSoort::Tabel, 18, [](Int32, Int32 I) -> TVariabele {
                                                        return &Jaarlabels[Ix(I / 9)][Ix(I % 9)];
                                                    }});
    return true;
}

// ---- building controls

struct TBouwer {
    TSubFrmDoos& F;
    QWidget* Pagina;

    TNewLabel* Label(const char* Naam, const AnsiString& Tekst, int X, int Y, TLabelOpmaak Opmaak = loNormaal) {
        auto* L = vq::create<TNewLabel>(&F, Pagina);
        L->setObjectName(Naam);
        L->SetCaption(Tekst);
        L->SetLabelOpmaak(Opmaak);
        L->move(X, Y);
        return L;
    }
    // A row caption that follows its hyperlink when clicked.
    TNewLabel* Link(const char* Naam, const AnsiString& Tekst, const char* Doel, int X, int Y) {
        TNewLabel* L = Label(Naam, Tekst, X, Y);
        L->Hyperlink = Doel;
        L->OnClick = [this, Sc = &F](TVitCustomLabel& S) { Sc->LLooninkomstenClick(&S); };
        return L;
    }
    TCalcLabel* Bedrag(const AnsiString& Naam, int X, int Y, Int32 Tag = 0, TvalType Soort = valInt) {
        auto* L = vq::create<TCalcLabel>(&F, Pagina);
        L->setObjectName(vq::qs(Naam));
        L->SetHetType(Soort);
        L->SetAlignment(Soort == valTekst ? taLeftJustify : taRightJustify);
        L->setGeometry(X, Y, Soort == valTekst ? 360 : 90, 16);
        if (Tag) vq::setTag(L, Tag);
        return L;
    }
    TKolomGrid* Grid(const char* Naam, int X, int Y, Int32 K, Int32 R, TvalType Soort, std::int16_t Kars) {
        auto* G = vq::create<TKolomGrid>(&F, Pagina);
        G->setObjectName(Naam);
        G->move(X, Y);
        G->ZetAfmetingen(K, R, K, R);
        for (Int32 I = 0; I < K; ++I) {
            G->ZetValidatie(I, Soort);
            G->ZetMaxKars(I, Kars);
        }
        return G;
    }
    TVitRadioGroup* Groep(const char* Naam, std::vector<AnsiString> Items, const char* Tekens, int X, int Y) {
        auto* G = vq::create<TVitRadioGroup>(&F, Pagina);
        G->setObjectName(Naam);
        G->SetItems(std::move(Items));
        G->SetEnabledChars(Tekens);
        G->SetReturnedChars(Tekens);
        G->SetArrangement(baHorizontal);
        G->move(X, Y);
        return G;
    }
};

template <class T>
T* Kind(TSubFrmDoos& F, const char* Naam) {
    return F.findChild<T*>(Naam);
}

void Toon(TSubFrmDoos& F, const char* Naam, bool Zichtbaar) {
    if (QWidget* W = Kind<QWidget>(F, Naam)) W->setVisible(Zichtbaar);
}

void Aan(TSubFrmDoos& F, const char* Naam, bool Aan) {
    if (QWidget* W = Kind<QWidget>(F, Naam)) W->setEnabled(Aan);
}

void ZetTekst(TSubFrmDoos& F, const char* Naam, const AnsiString& Tekst) {
    if (auto* L = Kind<TVitCustomLabel>(F, Naam)) L->SetCaption(Tekst);
}

// Binds a page's table for the persons of the moment.
void KoppelTabel(TSubFrmDoos& F, const char* Code) {
    const TKoppelTabel* T = KoppelTabelVan(Code);
    QWidget* Blad = F.RubriekPagina(Code);
    if (!T || !Blad) return;
    TKoppelContext C;
    C.Huidig = F.HuidigePersoon();
    C.Variant = F.HuidigeVariant();
    KoppelTabelControls(*Blad, *T, C);
}

}  // namespace

TLeningVelden& LeningVenster(Int32 Persoon) { return L(PersoonVan(Persoon)); }
TAbVelden& AbVenster(Int32 Persoon) { return A(PersoonVan(Persoon)); }
TStudieVenster& StudieVenster(Int32 Persoon) { return St(PersoonVan(Persoon)); }

AnsiString JaareindeTekst() { return Eindperiode.empty() ? AnsiString("31/12") : Eindperiode; }

// ---------------------------------------------------------------------------------------------------
// "1180.00": loans from private lenders, one loan of the current person at a time

namespace {

using K = TKoppelKolom;
using V = TVarSoort;

TKoppelRij Cel(const char* Grid, Int32 Kol, Int32 Rij, V Soort, const char* Naam, Int32 Nummer, bool Invoer,
               const char* Bron, K Kolom = K::Huidig) {
    TKoppelRij R;
    R.Control = Grid;
    R.Kol = Kol;
    R.Rij = Rij;
    R.Kolom = Kolom;
    R.Soort = Soort;
    R.Naam = Naam;
    R.Nummer = Nummer;
    R.Invoer = Invoer;
    R.Bron = Bron;
    return R;
}

TKoppelRij Ctl(const char* Control, V Soort, const char* Naam, Int32 Nummer, bool Invoer, const char* Bron,
               K Kolom = K::Huidig) {
    return Cel(Control, -1, -1, Soort, Naam, Nummer, Invoer, Bron, Kolom);
}

TKoppelRij Item(const char* Control, Int32 Nummer, Int32 Variant, Int32 Entiteit, const char* Bron, K Kolom) {
    TKoppelRij R = Ctl(Control, V::Waarde, "", Nummer, false, Bron, Kolom);
    R.Variant = Variant;
    R.Entiteit = Entiteit;
    return R;
}

// The text rows of the loan's lender and description grid.
struct TLeningTekstRij {
    const char* Kop;
    const char* Naam;
};
constexpr std::array<TLeningTekstRij, 10> LeningTeksten{{
    {"Omschrijving lening", "Lening.Omschrijving"},
    {"Nummer lening", "Lening.Nummer"},
    {"Naam verstrekker", "Lening.Naam"},
    {"Voorletters verstrekker", "Lening.Voorletters"},
    {"Adres", "Lening.Adres"},
    {"Postcode", "Lening.Postcode"},
    {"Woonplaats", "Lening.Plaats"},
    {"Land", "Lening.Land"},
    {"BSN/RSIN", "Lening.Bsn"},
    {"TIN (buitenlands fiscaal nummer)", "Lening.Tin"},
}};

// The euro amounts of the loan, by the loan's amount number.
struct TLeningBedragRij {
    const char* Naam;
    const char* Kop;  // the balance at the year end and the own-home debt get their caption from the year end
    Int32 Bedrag;
    const char* Bron;
};
constexpr const char* LeningTotaalBron =
    "loan record amounts 4, 3, 6, 7: VerwerkLeningRegels totals them into P6165, P6168, P6194 (item 826), "
    "P6196 (item 831)";
constexpr std::array<TLeningBedragRij, 5> LeningBedragen{{
    {"LHoofdsom", "Hoofdsom in Euro", TLeningRegel::Hoofdsom, LeningTotaalBron},
    {"LStandBegin", "Stand 01/01 in Euro", TLeningRegel::StandBegin,
     "loan record amount 5: the balance at the start of the year (LD_StandBeginJaar of the loan export, the one "
     "of its seven amounts no other figure names); counts for the row in use (VerwerkLeningRegels)"},
    {"LStandEinde", "", TLeningRegel::StandEinde, LeningTotaalBron},
    {"LEigenwoningschuld", "", TLeningRegel::Eigenwoningschuld, LeningTotaalBron},
    {"LBetaaldeRente", "Betaalde rente", TLeningRegel::BetaaldeRente, LeningTotaalBron},
}};

const TKoppelTabel& LeningTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(Ctl("ClLeningDerden", V::Veld, "Lening.Teller", 0, false, "HuidigeLening: the loan shown"));
        for (Int32 I = 0; I < static_cast<Int32>(LeningTeksten.size()); ++I)
            R.push_back(Cel("kgLeningGegevens", 0, I, V::Veld, LeningTeksten[Ix(I)].Naam, 0, true,
                            AnsiString(LeningTeksten[Ix(I)].Naam) == "Lening.Voorletters"
                                ? "loan record: the lender's initials (LD_Voorl of the loan export; name parts "
                                  "initials, prefix, surname of the loan printout's lender), a short text of 10 at "
                                  "offset 415, space the calculation leaves unused"
                                : "loan record: the lender and the loan, as VerwerkLeningRegels reads them"));
        R.push_back(Cel("kgLeningPeriode", 0, 0, V::Veld, "Lening.Begindatum", 0, true,
                        "loan record: start of the term, the period hint's first date"));
        R.push_back(Cel("kgLeningPeriode", 1, 0, V::Veld, "Lening.Einddatum", 0, true,
                        "loan record: end of the term, the period hint's second date"));
        R.push_back(Ctl("clLeningDatumFout", V::Veld, "Lening.Periodehint", 0, false,
                        "loan record: period hint written by VerwerkLeningRegels"));
        R.push_back(Cel("kgLeningMunt", 0, 0, V::Veld, "Lening.Munt", 0, true,
                        "loan record: currency, EUR when empty (VerwerkLeningRegels)"));
        R.push_back(Ctl("clLeningMuntLand", V::Veld, "Lening.MuntVanLand", 0, false,
                        "loan record: currency of the lender's country, written by VerwerkLeningRegels"));
        R.push_back(Cel("kgLeningRente", 0, 0, V::Veld, "Lening.Rente", 0, true,
                        "loan record: interest rate, the real the return message writes"));
        R.push_back(Ctl("ErgAnnuiteit", V::Veld, "Lening.Vorm", 0, true,
                        "loan record: repayment letter a/l/r, its length byte tells VerwerkLeningRegels a form was chosen"));
        R.push_back(Ctl("ErgBijEigenBv", V::Veld, "Lening.TweedeTotalen", 0, true,
                        "loan record: \"j\" adds the amounts to P6752-P6754 (loans from the own company)"));
        for (Int32 I = 0; I < static_cast<Int32>(LeningBedragen.size()); ++I)
            R.push_back(Cel("kgLeningBedragen", 0, I, V::Veld, "Lening.Bedrag", LeningBedragen[Ix(I)].Bedrag - 1, true,
                            LeningBedragen[Ix(I)].Bron));
        R.push_back(Cel("kgLeningValuta", 0, 0, V::Veld, "Lening.Bedrag", TLeningRegel::HoofdsomMunt - 1, true,
                        "loan record amount 1: principal in the loan's currency (counts for the row in use)"));
        R.push_back(Cel("kgLeningValuta", 0, 1, V::Veld, "Lening.Bedrag", TLeningRegel::StandMunt - 1, true,
                        "loan record amount 2: balance in the loan's currency (counts for the row in use)"));
        return R;
    }();
    return T;
}

void BouwLeningen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LLening", "Lening nr.", 10, 34);
    TCalcLabel* Teller = B.Bedrag("ClLeningDerden", 80, 34);
    Teller->setFixedWidth(30);
    auto Knop = [&](const char* Naam, const char* Tekst, int X, void (TSubFrmDoos::*Klik)()) {
        auto* K = vq::create<QPushButton>(&F, Pagina);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, 30, 110, 22);
        QObject::connect(K, &QPushButton::clicked, &F, [&F, Klik] { (F.*Klik)(); });
    };
    Knop("VitSpeedVorigLening", "Vorige lening", 130, &TSubFrmDoos::VitSpeedVorigLeningClick);
    Knop("VitSpeedVolgendeLening", "Volgende lening", 250, &TSubFrmDoos::VitSpeedVolgendeLeningClick);
    B.Label("LStatusLening", "", 380, 34, loAttentie);

    int Y = 64;
    TKolomGrid* G = B.Grid("kgLeningGegevens", 230, Y, 1, static_cast<Int32>(LeningTeksten.size()), valTekst, 79);
    for (const TLeningTekstRij& R : LeningTeksten) {
        B.Label("", R.Kop, 10, Y);
        Y += 18;
    }
    (void)G;
    Y += 10;
    TKolomGrid* P = B.Grid("kgLeningPeriode", 230, Y, 2, 1, valTekst, 8);
    P->ZetKopRegel(0, "Begin looptijd");
    P->ZetKopRegel(1, "Einde looptijd");
    B.Label("LLooptijd", "Looptijd (ddmmjjjj)", 10, Y + 18);
    B.Bedrag("clLeningDatumFout", 480, Y + 18, 0, valTekst);
    Y += 46;
    B.Label("LMunt", "Valuta", 10, Y);
    B.Grid("kgLeningMunt", 230, Y, 1, 1, valTekst, 3);
    B.Bedrag("clLeningMuntLand", 300, Y, 0, valTekst);
    Y += 24;
    B.Label("LRente", "Rentepercentage", 10, Y);
    B.Grid("kgLeningRente", 230, Y, 1, 1, valPercExt, 6);
    Y += 24;
    B.Label("LVorm", "Vorm van aflossing", 10, Y);
    B.Groep("ErgAnnuiteit", {"&Annuitair", "&Lineair", "&Rest (overig)"}, "alr", 230, Y);
    Y += 24;
    B.Label("LBijEigenBv", "Lening van eigen BV? ", 10, Y);
    B.Groep("ErgBijEigenBv", {"&Nee", "&Ja"}, "nj", 230, Y);
    Y += 30;
    B.Grid("kgLeningBedragen", 230, Y, 1, static_cast<Int32>(LeningBedragen.size()), valPosInt, 9);
    for (std::size_t I = 0; I < LeningBedragen.size(); ++I)
        B.Label(LeningBedragen[I].Naam, LeningBedragen[I].Kop, 10, Y + 18 * static_cast<int>(I));
    Y += 18 * static_cast<int>(LeningBedragen.size()) + 12;
    B.Label("LValuta", "Bedragen in valuta", 10, Y, loKolomKop);
    B.Grid("kgLeningValuta", 230, Y + 18, 1, 2, valPosInt, 9);
    B.Label("LHoofdsomValuta", "Hoofdsom in valuta", 10, Y + 18);
    B.Label("LStandValuta", "Stand in valuta", 10, Y + 36);
}

constexpr std::array<const char*, 5> ValutaControls{"LValuta", "kgLeningValuta", "LHoofdsomValuta", "LStandValuta",
                                                    "clLeningMuntLand"};

void KoppelLeningen(TSubFrmDoos& F) {
    LeesLeningen();
    const AnsiString Einde = JaareindeTekst();
    ZetTekst(F, "LStandEinde", "Stand " + Einde.substr(0, 5) + " in Euro");
    ZetTekst(F, "LEigenwoningschuld", "Eigenwoningschuld op " + Einde);
    KoppelTabel(F, "1180.00");
}

void RegelsLeningen(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const Int32 Nr = BegrensTeller(HuidigeLening[Ix(P)], LeningenPerPersoon);
    Aan(F, "VitSpeedVorigLening", Nr > 1);
    Aan(F, "VitSpeedVolgendeLening", Nr < LeningenPerPersoon);
    const TLeningVelden& V = L(P);
    const bool Euro = V.Munt.empty() || rt::upperCase(V.Munt) == "EUR";
    for (const char* Naam : ValutaControls) Toon(F, Naam, !Euro);
    AnsiString Status;
    if (V.Status == 1) Status = "In verzending";
    else if (V.Status == -1) Status = V.Hint;
    ZetTekst(F, "LStatusLening", Status);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "2010.00": substantial-interest holdings, one holding of the current person at a time

namespace {

const TKoppelTabel& AbTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(Ctl("ClAbNummer", V::Veld, "AB.Teller", 0, false, "HuidigAB: the holding shown"));
        R.push_back(Cel("kgAbNaam", 0, 0, V::Veld, "AB.Naam", 0, true, "holding record: company name (VerwerkAbRegels)"));
        R.push_back(Cel("kgAbRsin", 0, 0, V::Veld, "AB.Rsin", 0, true,
                        "holding record: the company's RSIN (AB_Finr of the holding export), a short text of 10 at "
                        "offset 123, space the box-2 calculation leaves unused"));
        R.push_back(Cel("kgAbAantal", 0, 0, V::Veld, "AB.Aantal", 0, true,
                        "holding record: number of shares as entered, parsed by VerwerkAbRegels"));
        R.push_back(Cel("kgAbAantal", 1, 0, V::Veld, "AB.TotaalAandelen", 0, true,
                        "holding record: the company's total number of shares (ratio's divisor)"));
        R.push_back(Ctl("clAbPercentage", V::Veld, "AB.Percentage", 0, false,
                        "holding record: share percentage text written by VerwerkAbRegels"));
        R.push_back(Ctl("clAbVerhouding", V::Veld, "AB.Verhouding", 0, false,
                        "holding record: the share ratio 0-1 at offset 423, number of shares over the total, "
                        "written by VerwerkAbRegels"));
        R.push_back(Ctl("clAbOmschrijving", V::Veld, "AB.Omschrijving", 0, false,
                        "holding record: description written by VerwerkAbRegels"));
        R.push_back(Ctl("ErgSoortAandeel", V::Veld, "AB.SoortAandeel", 0, true,
                        "holding record: share kind p/f/g/o/w/a (AandeelSoortTekst)"));
        R.push_back(Ctl("ErgANdereaandelen", V::Veld, "AB.AndereAandelen", 0, true,
                        "holding record: kind of \"a\" shares l/s/w (AandeelSoortTekst)"));
        R.push_back(Ctl("ErgABBasis", V::Veld, "AB.SoortBezit", 0, true,
                        "holding record: holding kind b/v/e/s/t (BezitSoortTekst)"));
        static constexpr std::array<const char*, 5> Bron{
            "holding amount 0: totalled into P6747", "holding amount 1: P6748, item 184 (value 1 January)",
            "holding amount 2: P6749, item 185 (value 31 December)", "holding amount 3: P6750 (debt 1 January)",
            "holding amount 4: P6751 (debt 31 December)"};
        for (Int32 I = 0; I < TAbRegel::AantalBedragen; ++I)
            R.push_back(Cel("kgAbBedragen", 0, I, V::Veld, "AB.Bedrag", I, true, Bron[Ix(I)]));
        return R;
    }();
    return T;
}

void BouwAandelen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAbNummer", "Vennootschap nr.", 10, 34);
    B.Bedrag("ClAbNummer", 110, 34)->setFixedWidth(30);
    auto Knop = [&](const char* Naam, const char* Tekst, int X, void (TSubFrmDoos::*Klik)()) {
        auto* K = vq::create<QPushButton>(&F, Pagina);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, 30, 100, 22);
        QObject::connect(K, &QPushButton::clicked, &F, [&F, Klik] { (F.*Klik)(); });
    };
    Knop("VitVorigeAb", "Vorige AB", 160, &TSubFrmDoos::VitVorigeAbClick);
    Knop("VitVolgendAB", "Volgende AB", 270, &TSubFrmDoos::VitVolgendABClick);
    int Y = 64;
    B.Label("LAbNaam", "Naam vennootschap", 10, Y);
    B.Grid("kgAbNaam", 200, Y, 1, 1, valTekst, 40);
    Y += 26;
    B.Label("LAbRsin", "RSIN vennootschap", 10, Y);
    B.Grid("kgAbRsin", 200, Y, 1, 1, valTekst, 10);
    Y += 26;
    TKolomGrid* Aantal = B.Grid("kgAbAantal", 200, Y, 2, 1, valTekst, 19);
    Aantal->ZetValidatie(1, valPosExt);
    Aantal->ZetKopRegel(0, "Aantal aandelen");
    Aantal->ZetKopRegel(1, "Totaal geplaatst");
    B.Label("LAbAantal", "Aandelen", 10, Y + 18);
    B.Bedrag("clAbPercentage", 440, Y + 18, 0, valTekst)->setFixedWidth(80);
    B.Label("LAbVerhouding", "Verhouding", 530, Y);
    TCalcLabel* Verhouding = B.Bedrag("clAbVerhouding", 530, Y + 18, 0, valPosExt);
    Verhouding->setFixedWidth(80);
    Verhouding->SetDecimalen(4);
    Y += 46;
    B.Label("LSoortAandeel", "Soort aandelen", 10, Y);
    B.Groep("ErgSoortAandeel",
            {"&Prioriteitsaandelen", "Pre&ferente", "&Gewone", "&Opties", "&Winstbewijzen", "&Anders"}, "pfgowa",
            200, Y);
    Y += 24;
    B.Groep("ErgANdereaandelen", {"&Letter", "&Stemrechtloos", "&Winstrechtloos"}, "lsw", 200, Y);
    Y += 24;
    B.Label("LABBasis", "Soort bezit", 10, Y);
    B.Groep("ErgABBasis", {"&Bezit", "&Vruchtgebruik", "Bloot-&eigendom", "Mee&sleepregeling", "Mee&trekregeling"},
            "bvest", 200, Y);
    Y += 30;
    B.Grid("kgAbBedragen", 200, Y, 1, TAbRegel::AantalBedragen, valInt, 9);
    const std::array<const char*, 5> Koppen{"Verkrijgingsprijs", "Waarde 1 januari", "Waarde 31 december",
                                            "Schuld 1 januari", "Schuld 31 december"};
    for (std::size_t I = 0; I < Koppen.size(); ++I) B.Label("", Koppen[I], 10, Y + 18 * static_cast<int>(I));
    B.Bedrag("clAbOmschrijving", 10, Y + 110, 0, valTekst)->setFixedWidth(500);
}

void KoppelAandelen(TSubFrmDoos& F) {
    LeesAandelen();
    KoppelTabel(F, "2010.00");
}

void RegelsAandelen(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const Int32 Nr = BegrensTeller(HuidigAB[Ix(P)], ABPerPersoon);
    Aan(F, "VitVorigeAb", Nr > 1);
    Aan(F, "VitVolgendAB", Nr < ABPerPersoon);
    Toon(F, "ErgANdereaandelen", A(P).SoortAandeel == "a");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1430.00": specific care costs of both persons and together

namespace {

// The cost rows: caption, the card rubric they come from, the value item.
struct TZorgRij {
    const char* Naam;
    const char* Kop;
    const char* Link;
    Int32 Item;
};
constexpr std::array<TZorgRij, 10> ZorgRijen{{
    {"ZorgMedicijnen", "Voorgeschreven medicijnen", "1430.10", 340},
    {"ZorgHulpmiddelen", "Hulpmiddelen", "1430.15", 341},
    {"ZorgVervoer", "Uitgaven voor vervoer van een zieke of invalide", "1430.25", 343},
    {"ZorgDieet", "Dieet op doktersvoorschrift", "1430.30", 345},
    {"ZorgGezinshulp", "Totaal uitgaven voor extra gezinshulp", "1430.35", 344},
    {"ZorgKleding", "Extra uitgaven voor kleding en beddengoed", "1430.40", 346},
    {"ZorgGeneeskundig", "Genees- en heelkundige hulp", "1430.50", 347},
    {"ZorgReiskosten", "Reiskosten ziekenbezoek", "1430.55", 348},
    {"ZorgVerhoging", "Verhoging specifieke zorgkosten ", "", 360},
    {"ZorgTotaal", "Totaal specifieke zorgkosten", "", 361},
}};

// The threshold block of a person: caption, threshold income, threshold and deduction, and a rule.
struct TDrempelRij {
    const char* Naam;
    const char* Kop;
    Int32 Item;
};
constexpr std::array<TDrempelRij, 3> DrempelRijen{{
    {"DrempelInkomen", "Drempelinkomen uitgaven zorgkosten", 420},
    {"Drempel", "Drempel", 362},
    {"Aftrek", "Aftrek specifieke zorgkosten", 363},
}};

constexpr int ZorgA = 330, ZorgE = 430, ZorgSam = 530, ZorgBoven = 60, ZorgRegel = 18;

AnsiString Naam(const char* Voor, const char* Kern, const char* Na) { return AnsiString(Voor) + Kern + Na; }

// Names are kept alive for the table rows (they point at them).
const std::vector<AnsiString>& ZorgNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TZorgRij& Z : ZorgRijen)
            for (const char* Kol : {"A", "E", "Sam"}) R.push_back(Naam("cl", Z.Naam, Kol));
        for (const TDrempelRij& D : DrempelRijen)
            for (const char* Kol : {"A", "E"}) R.push_back(Naam("cl", D.Naam, Kol));
        return R;
    }();
    return N;
}

const TKoppelTabel& ZorgTabel() {
    static const TKoppelTabel T = [] {
        const auto& N = ZorgNamen();
        TKoppelTabel R;
        std::size_t I = 0;
        for (std::size_t Z = 0; Z < ZorgRijen.size(); ++Z) {
            const char* Bron = "care costs: the item DrukSpecifiekeZorgkosten prints on this line, data variant 0 of "
                               "the person, the pair in variant 1 (BerekenZorgkostenReeks)";
            R.push_back(Item(N[I++].c_str(), ZorgRijen[Z].Item, 0, KolomEntiteit, Bron, K::A));
            R.push_back(Item(N[I++].c_str(), ZorgRijen[Z].Item, 0, KolomEntiteit, Bron, K::E));
            R.push_back(Item(N[I++].c_str(), ZorgRijen[Z].Item, 1, 2, Bron, K::S));
        }
        for (std::size_t D = 0; D < DrempelRijen.size(); ++D) {
            const char* Bron = "care costs: threshold income, threshold and deduction lines of DrukSpecifiekeZorgkosten";
            // The deduction itself is the person's own, in the person's variant, as the printout reads it.
            const Int32 Variant = DrempelRijen[D].Item == 363 ? EigenVariant : 0;
            R.push_back(Item(N[I++].c_str(), DrempelRijen[D].Item, Variant, KolomEntiteit, Bron, K::A));
            R.push_back(Item(N[I++].c_str(), DrempelRijen[D].Item, Variant, KolomEntiteit, Bron, K::E));
        }
        R.push_back(Ctl("clDrempelTekstA", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the first threshold line", K::A));
        R.push_back(Ctl("clDrempelTekstE", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the second threshold line", K::E));
        return R;
    }();
    return T;
}

void BouwZorgkosten(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAangeverZorg", "Aangever", ZorgA, ZorgBoven - ZorgRegel, loKolomKop);
    vq::setTag(B.Label("LechtBuitengw", "Echtgenoot ", ZorgE, ZorgBoven - ZorgRegel, loKolomKop), 1);
    vq::setTag(B.Label("LSamenZorg", "Samen", ZorgSam, ZorgBoven - ZorgRegel, loKolomKop), 1);
    int Y = ZorgBoven;
    for (const TZorgRij& Z : ZorgRijen) {
        const AnsiString Kop = Naam("L", Z.Naam, "");
        if (*Z.Link) B.Link(Kop.c_str(), Z.Kop, Z.Link, 10, Y);
        else B.Label(Kop.c_str(), Z.Kop, 10, Y);
        TCalcLabel* La = B.Bedrag(Naam("cl", Z.Naam, "A"), ZorgA, Y);
        TCalcLabel* Le = B.Bedrag(Naam("cl", Z.Naam, "E"), ZorgE, Y, 1);
        TCalcLabel* Ls = B.Bedrag(Naam("cl", Z.Naam, "Sam"), ZorgSam, Y, 1);
        if (*Z.Link) {
            for (TCalcLabel* L : {La, Le, Ls}) L->Hyperlink = Z.Link;
            La->OnClick = [&F](TVitCustomLabel& S) { F.LinkAangeverClick(&S); };
            Le->OnClick = [&F](TVitCustomLabel& S) { F.LinkEchtgenootClick(&S); };
            Ls->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        }
        Y += ZorgRegel;
    }
    Y += 10;
    for (const char* Kol : {"A", "E"}) {
        const bool Partner = Kol[0] == 'E';
        const int X = Partner ? 330 : 10;
        const Int32 Tag = Partner ? 1 : 0;
        int Yb = Y;
        vq::setTag(B.Label(Naam("LDrempelBlok", "", Kol).c_str(), Partner ? "Drempel partner" : "Drempel aangever", X,
                           Yb, loKolomKop),
                   Tag);
        for (const TDrempelRij& D : DrempelRijen) {
            Yb += ZorgRegel;
            vq::setTag(B.Label(Naam("L", D.Naam, Kol).c_str(), D.Kop, X, Yb), Tag);
            B.Bedrag(Naam("cl", D.Naam, Kol), X + 200, Yb, Tag);
        }
        auto* Lijn = vq::create<QFrame>(&F, Pagina);
        Lijn->setObjectName(vq::qs(Naam("lnDrempel", "", Kol)));
        Lijn->setFrameShape(QFrame::HLine);
        Lijn->setGeometry(X, Yb + ZorgRegel, 290, 2);
        vq::setTag(Lijn, Tag);
    }
    Y += 5 * ZorgRegel;
    B.Bedrag("clDrempelTekstA", 10, Y, 0, valTekst)->setFixedWidth(600);
    B.Bedrag("clDrempelTekstE", 10, Y + ZorgRegel, 1, valTekst)->setFixedWidth(600);
}

// The controls a rule shows or hides together.
std::vector<QWidget*> ZorgPartnerControls(TSubFrmDoos& F) {
    std::vector<QWidget*> R;
    for (const TZorgRij& Z : ZorgRijen)
        for (const char* Kol : {"E", "Sam"})
            if (QWidget* W = Kind<QWidget>(F, Naam("cl", Z.Naam, Kol).c_str())) R.push_back(W);
    return R;
}

std::vector<QWidget*> DrempelBlok(TSubFrmDoos& F, const char* Kol) {
    std::vector<QWidget*> R;
    for (const AnsiString& N : {Naam("LDrempelBlok", "", Kol), Naam("lnDrempel", "", Kol)})
        if (QWidget* W = Kind<QWidget>(F, N.c_str())) R.push_back(W);
    for (const TDrempelRij& D : DrempelRijen)
        for (const AnsiString& N : {Naam("L", D.Naam, Kol), Naam("cl", D.Naam, Kol)})
            if (QWidget* W = Kind<QWidget>(F, N.c_str())) R.push_back(W);
    return R;
}

void KoppelZorgkosten(TSubFrmDoos& F) {
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    ZetTekst(F, "LechtBuitengw", Woord + " ");
    KoppelTabel(F, "1430.00");
}

void RegelsZorgkosten(TSubFrmDoos& F) {
    const Int32 Staat = FiscaalPartnerschap;
    for (QWidget* W : ZorgPartnerControls(F)) W->setVisible(Staat != 0);
    Toon(F, "LechtBuitengw", Staat != 0);
    Toon(F, "LSamenZorg", Staat != 0);
    for (QWidget* W : DrempelBlok(F, "E")) W->setVisible(Staat == 1);
    for (QWidget* W : DrempelBlok(F, "A")) W->setVisible(Staat != 2);
    Toon(F, "clDrempelTekstA", !DrempelTekst[0].empty());
    Toon(F, "clDrempelTekstE", !DrempelTekst[1].empty() && DrempelTekst[1] != DrempelTekst[0]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1440.00": study costs; "1440.40": the performance grant not converted into a gift

namespace {

const TKoppelTabel& StudieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(Item("clStudiekosten", 382, EigenVariant, KolomEntiteit,
                         "study costs: item 382, the line DrukStudiekosten prints before the threshold", K::Huidig));
        R.push_back(Item("clDrempelStudie", 381, EigenVariant, KolomEntiteit, "study costs: threshold, item 381",
                         K::Huidig));
        R.push_back(Item("clAftrekStudie", 384, EigenVariant, KolomEntiteit,
                         "study costs: deductible amount, item 384", K::Huidig));
        R.push_back(Ctl("Ergafmaxaang", V::Code, "", 12112, true,
                        "person code 12112 JaNeeMaxStudie: RubriekStudiekosten prints it as \"Buiten "
                        "standaardstudieperiode? \"; item 810 (NeemAftrekpostenOver)"));
        R.push_back(Cel("kgNLDStudie", 0, 0, V::PB, "", 6021, true,
                        "P6021 b_mbil_StudieNed: RubriekStudiekosten's \"Deel studiekosten tijdens Nederlandse "
                        "periode\", split off by SplitsNaarPeriode"));
        return R;
    }();
    return T;
}

void BouwStudie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LStudiekosten", "Studiekosten en overige scholingsuitgaven", 10, 60);
    B.Bedrag("clStudiekosten", 330, 60);
    B.Label("LDrempelStudie", "Drempel", 10, 78);
    B.Bedrag("clDrempelStudie", 330, 78);
    B.Label("LAftrekStudie", "Aftrekbaar bedrag studiekosten", 10, 96);
    B.Bedrag("clAftrekStudie", 330, 96);
    B.Label("lafzetstudiekst", "Buiten standaardstudieperiode? ", 10, 124);
    B.Groep("Ergafmaxaang", {"&Nee", "&Ja"}, "nj", 330, 124);
    B.Label("LNLDStudie", "Deel studiekosten tijdens Nederlandse periode", 10, 152);
    B.Grid("kgNLDStudie", 330, 152, 1, 1, valPosInt, 9);
}

void KoppelStudie(TSubFrmDoos& F) {
    const bool Nld = IsMBiljet[Ix(PersoonVan(F.HuidigePersoon()))];
    Toon(F, "LNLDStudie", Nld);
    Toon(F, "kgNLDStudie", Nld);
    KoppelTabel(F, "1440.00");
}

void RegelsStudie(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const Int32 Variant = BerekeningsVariant[Ix(P)];
    const bool Boven =
        Waardetabel && Variant >= 0 && Variant < AantalVarianten && (*Waardetabel)(Variant, P, 382) > MaximumScholingsuitgaven();
    Toon(F, "lafzetstudiekst", Boven);
    Toon(F, "Ergafmaxaang", Boven);
}

// The grant periods' grid: column, kind, name, entered.
struct TBeursKolom {
    const char* Kop;
    TvalType Soort;
    std::int16_t Kars;
    const char* Naam;
    bool Invoer;
};
constexpr std::array<TBeursKolom, 8> BeursKolommen{{
    {"Opleiding", valTekst, 1, "Studie.Code", true},
    {"Studiejaar", valJaarInt, 4, "Studie.Studiejaar", true},
    {"", valTekst, 6, "Studie.JaarSuffix", false},
    {"Begin", valTekst, 8, "Studie.Begindatum", true},
    {"Einde", valTekst, 8, "Studie.Einddatum", true},
    {"Maanden", valInt, 3, "Studie.Maanden", false},
    {"Forfait", valInt, 8, "Studie.Bedrag", false},
    {"Definitief", valPosInt, 8, "Studie.IngevuldBedrag", true},
}};
constexpr std::array<TBeursKolom, 4> LeningKolommen{{
    {"Studiejaar", valTekst, 9, "Studiejaar.Tekst", false},
    {"Forfait", valInt, 8, "Studiejaar.SomBedragen", false},
    {"Definitief", valInt, 8, "Studiejaar.SomIngevuld", false},
    {"Aftrekbaar", valInt, 8, "Studiejaar.Kleinste", false},
}};

const TKoppelTabel& BeursTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < StudiePeriodenPerPersoon; ++Rij)
            for (Int32 Kol = 0; Kol < static_cast<Int32>(BeursKolommen.size()); ++Kol) {
                const TBeursKolom& B = BeursKolommen[Ix(Kol)];
                R.push_back(Cel("KGPrestatiebeurs", Kol, Rij, V::Veld, B.Naam, Rij, B.Invoer,
                                B.Invoer ? "grant period as TelJaarRecordsOp reads it (BepaalCategorieNaarJaar)"
                                         : "grant period: written by BepaalCategorieNaarJaar"));
            }
        for (Int32 Rij = 0; Rij < StudieJarenPerPersoon; ++Rij)
            for (Int32 Kol = 0; Kol < static_cast<Int32>(LeningKolommen.size()); ++Kol)
                R.push_back(Cel("KgAFtrekbaarLening", Kol, Rij, V::Veld, LeningKolommen[Ix(Kol)].Naam, Rij, false,
                                "study year written by TelJaarRecordsOp (P6732, P6733 from its sums)"));
        return R;
    }();
    return T;
}

template <std::size_t N>
void MaakKolommen(TKolomGrid& G, const std::array<TBeursKolom, N>& Kolommen) {
    for (Int32 K = 0; K < static_cast<Int32>(N); ++K) {
        const TBeursKolom& B = Kolommen[Ix(K)];
        G.ZetValidatie(K, B.Soort);
        G.ZetMaxKars(K, B.Kars);
        G.ZetKopRegel(K, B.Kop);
        G.ZetKolomReadonly(K, !B.Invoer);
    }
}

void BouwBeurs(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LPrestatiebeurs", "Studieperiodes met prestatiebeurs", 10, 40, loKolomKop);
    TKolomGrid* G = B.Grid("KGPrestatiebeurs", 10, 60, static_cast<Int32>(BeursKolommen.size()),
                           StudiePeriodenPerPersoon, valInt, 8);
    MaakKolommen(*G, BeursKolommen);
    B.Label("LAftrekbaarLening", "Aftrekbaar per studiejaar", 10, 300, loKolomKop);
    TKolomGrid* J = B.Grid("KgAFtrekbaarLening", 10, 320, static_cast<Int32>(LeningKolommen.size()),
                           StudieJarenPerPersoon, valInt, 8);
    MaakKolommen(*J, LeningKolommen);
}

void KoppelBeurs(TSubFrmDoos& F) {
    LeesStudie();
    KoppelTabel(F, "1440.40");
}

// After the steps the study years and the computed period fields are the calculation's again.
void VerversStudie() {
    for (Int32 P = 0; P < 2; ++P) {
        TStudieVenster& V = St(P);
        for (Int32 G = 0; G < StudieJarenPerPersoon; ++G) V.Jaren[Ix(G)] = LeesStudieJaar(P, G);
        for (Int32 R = 0; R < StudiePeriodenPerPersoon; ++R) {
            if (!Gelijk(V.Perioden[Ix(R)], V.Gelezen[Ix(R)])) continue;
            const TStudieRij Opgeslagen = LeesStudiePeriode(P, R);
            TStudieRij& Rij = V.Perioden[Ix(R)];
            Rij.JaarSuffix = Opgeslagen.JaarSuffix;
            Rij.Maanden = Opgeslagen.Maanden;
            Rij.Bedrag = Opgeslagen.Bedrag;
            Rij.Categorie = Opgeslagen.Categorie;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "4100.00": deduction for income taxed elsewhere

namespace {

const TKoppelTabel& EldersTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(Ctl("ERgDeGroot3", V::Code, "", 12026, true,
                        "person code 12026 jn_degroot3: \"1\", \"2\" or \"3\" (item 574, card total 1210)"));
        TKoppelRij Box3 = Ctl("ErgBox3Gevolgd", V::Code, "", 12024, true,
                              "person code 12024 JaneeVolgtBox3 of the filer: item 590; empty becomes \"j\"", K::A);
        Box3.InEnBerekend = true;
        R.push_back(Box3);
        // What the rubrics under this page deduct per box: the deduction for income taxed elsewhere, the
        // foreign withholding tax and the deferred withholding tax together.
        const std::array<const char*, 3> Bronnen{
            "item 564: box 1's item 546 + item 550 + item 558 (BerekenBoxAandelen)",
            "item 565: box 2's item 547 + item 551 + item 559 (BerekenBoxAandelen)",
            "item 566: box 3's item 548 + item 552 + item 560 (BerekenBoxAandelen)"};
        const std::array<const char*, 3> Namen{"clAftrekBox1", "clAftrekBox2", "clAftrekBox3"};
        for (std::size_t B = 0; B < 3; ++B)
            R.push_back(Item(Namen[B], 564 + static_cast<Int32>(B), EigenVariant, KolomEntiteit, Bronnen[B], K::Huidig));
        return R;
    }();
    return T;
}

void BouwElders(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LDeGroot3", "Berekening aftrek ter voorkoming van dubbele belasting", 10, 60);
    B.Groep("ERgDeGroot3", {"&1", "&2", "&3"}, "123", 360, 60);
    B.Label("NlVolgtBox3", "Bij fisc. jaarpartners: Verdeel bronbelasting box 3 als  ", 10, 90);
    B.Groep("ErgBox3Gevolgd", {"&Nee", "&Ja"}, "nj", 360, 90);
    B.Label("NLNietOpC", "Niet van toepassing bij een C-biljet", 10, 120, loAttentie);
    B.Label("NlNietOpM", "Alleen over de Nederlandse periode", 10, 140, loAttentie);
    B.Label("LAftrekBox1", "Aftrek box 1", 10, 176);
    B.Bedrag("clAftrekBox1", 360, 176);
    B.Label("LAftrekBox2", "Aftrek box 2", 10, 194);
    B.Bedrag("clAftrekBox2", 360, 194);
    B.Label("LAftrekBox3", "Aftrek box 3", 10, 212);
    B.Bedrag("clAftrekBox3", 360, 212);
}

void KoppelElders(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    Toon(F, "NLNietOpC", IsCBiljet[Ix(P)]);
    Toon(F, "NlNietOpM", IsMBiljet[Ix(P)]);
    KoppelTabel(F, "4100.00");
}

void RegelsElders(TSubFrmDoos& F) {
    Aan(F, "NlVolgtBox3", FiscaalPartnerschap != 0);
    Toon(F, "ErgBox3Gevolgd", FiscaalPartnerschap != 0);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "4000.00": premium liability

namespace {

// The exemptions and reductions of the premium income: the person items the premium step reads, with the
// captions of their printout or of the assessment page that names this rubric.
struct TPremieRij {
    const char* Kop;
    Int32 Item;
    const char* Bron;
};
constexpr std::array<TPremieRij, 5> PremieCorrecties{{
    {"Premievrij inkomen tijdens geen premieplicht", 6116,
     "P6116 b_premievr: \"Premievrij inkomen tijdens geen premieplicht\" (DrukBijzonderePremieplicht); item 679, "
     "made non-negative (BepaalPeriodeAntwoorden); counts for this rubric's card total 1193 (ZetKaart1193)"},
    {"Correctie premie-inkomen tijdens premieplicht", 6147,
     "P6147 b_corrPremie: \"Correctie premie-inkomen tijdens premieplicht\" (DrukBijzonderePremieplicht); item "
     "680, the reduction of the premium income (BepaalPeriodeAntwoorden); counts for card total 1193"},
    {"Verhoging premie-inkomen i.v.m. vrijgesteld inkomen", 6561,
     "P6561 b_PremieErbijIntOrg: \"Verhoging premie-inkomen i.v.m. vrijgesteld inkomen\" "
     "(DrukBijzonderePremieplicht); item 607 (BepaalPeriodeAntwoorden); counts for card total 1193"},
    {"Inkomsten zonder premieplicht (correctie bijdrage-inkomen Zvw)", 6578,
     "P6578 b_ZvwBuitLoon_corr: item 716, \"Inkomsten zonder premieplicht (correctie bijdrage-inkomen Zvw)\" of the "
     "assessment's Zvw page, which names this rubric; made non-negative (ZetPosten715Reeks)"},
    {"Vermindering Zvw-inkomen", 6558,
     "P6558 b_ZvwBuitLoon_Vermind: item 717, the reduction of the Zvw income typed in by the user (the pre-send "
     "check \"Vermindering Zvw-inkomen alleen intikken bij DEEL-van-jaar premieplicht Zvw\" of this rubric); "
     "made non-negative (ZetPosten715Reeks)"},
}};

const TKoppelTabel& PremieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        // Typed and written again: the period step makes anything but "n" and "d" a "j".
        TKoppelRij Aow = Ctl("ERGPremieAowAang", V::Code, "", 12014, true,
                             "person code 12014 JaNeeDeelAOWAnw: old-age and survivors' premium liability n/j/d, "
                             "period text 10109 and item 683 (BepaalPeriodeAntwoorden)");
        Aow.InEnBerekend = true;
        TKoppelRij Wlz = Ctl("ERgPRemieAwbzAang", V::Code, "", 12015, true,
                             "person code 12015 JaNeeDeelAwbzZvw: long-term-care premium liability n/j/d, "
                             "period text 10110 and item 684 (BepaalPeriodeAntwoorden)");
        Wlz.InEnBerekend = true;
        R.push_back(Aow);
        R.push_back(Wlz);
        // Typed for "Deels" and written again: "n" empties the period, "j" makes it the whole year.
        TKoppelRij PeriodeAow = Cel("kgPremiePeriode", 0, 0, V::Tekst, "", 10109, true,
                                    "text 10109 p_PeriodeAowAnwplicht: \"Periode AOW/Anw-Plicht \" "
                                    "(DrukBijzonderePremieplicht), set by code 12014 (BepaalPeriodeAntwoorden)");
        PeriodeAow.InEnBerekend = true;
        TKoppelRij PeriodeWlz = Cel("kgPremiePeriode", 0, 1, V::Tekst, "", 10110, true,
                                    "text 10110 p_PeriodeAWBZzvwplicht: \"Periode WLZ/Zvw-Plicht \" "
                                    "(DrukBijzonderePremieplicht), set by code 12015 (BepaalPeriodeAntwoorden)");
        PeriodeWlz.InEnBerekend = true;
        R.push_back(PeriodeAow);
        R.push_back(PeriodeWlz);
        R.push_back(Cel("kgPremiePeriode", 0, 2, V::Tekst, "", 10112, true,
                        "text 10112 p_PeriodezvwVrij: \"Periode vrijstelling Zvw als militair \" "
                        "(DrukBijzonderePremieplicht); its days give item 752; counts for card total 1193"));
        for (Int32 I = 0; I < static_cast<Int32>(PremieCorrecties.size()); ++I)
            R.push_back(Cel("kgPremieCorrecties", 0, I, V::PB, "", PremieCorrecties[Ix(I)].Item, true,
                            PremieCorrecties[Ix(I)].Bron));
        return R;
    }();
    return T;
}

void BouwPremie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LPremieAow", "Premieplichtig AOW/Anw", 10, 60);
    B.Groep("ERGPremieAowAang", {"&Nee", "&Ja", "&Deels"}, "njd", 250, 60);
    B.Label("NlDagenPhAow", "", 480, 60);
    B.Label("LPremieAwbz", "Premieplichtig Wlz", 10, 84);
    B.Groep("ERgPRemieAwbzAang", {"&Nee", "&Ja", "&Deels"}, "njd", 250, 84);
    B.Label("NlDagenPHAwbz", "", 480, 84);
    B.Link("LToelichtingPremie", "Toelichting premieplicht", "4020.00", 10, 120);
    auto* G = vq::create<TVitGevuld>(&F, Pagina);
    G->setObjectName("egToelichtingPremie");
    G->Hyperlink = "4020.00";
    G->move(250, 120);
    G->OnClick = [&F](TVitGevuld& S) { F.LLooninkomstenClick(&S); };

    int Y = 150;
    B.Label("LPremiePeriode", "Perioden (ddmm-ddmm)", 10, Y, loKolomKop);
    Y += 18;
    B.Grid("kgPremiePeriode", 400, Y, 1, 3, valPeriode, 9);
    for (const char* Kop : {"Periode AOW/Anw-plicht (bij Deels)", "Periode Wlz/Zvw-plicht (bij Deels)",
                            "Periode vrijstelling Zvw als militair"}) {
        B.Label("", Kop, 10, Y);
        Y += 18;
    }
    Y += 12;
    B.Label("LPremieCorrecties", "Vrijstellingen en verminderingen", 10, Y, loKolomKop);
    Y += 18;
    B.Grid("kgPremieCorrecties", 400, Y, 1, static_cast<Int32>(PremieCorrecties.size()), valPosInt, 9);
    for (const TPremieRij& R : PremieCorrecties) {
        B.Label("", R.Kop, 10, Y);
        Y += 18;
    }
}

void KoppelPremie(TSubFrmDoos& F) { KoppelTabel(F, "4000.00"); }

void RegelsPremie(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const TPeriodeblok& Blok = Periodeblok[Ix(P)];
    AnsiString Aow = "Aantal dagen = ";
    if (Leeftijd[Ix(P)] >= 64) Aow += IntNaarStr(Blok.DagenVoorAow) + "/" + IntNaarStr(Blok.Dagen1);
    else Aow += IntNaarStr(Blok.Dagen1);
    ZetTekst(F, "NlDagenPhAow", Aow);
    ZetTekst(F, "NlDagenPHAwbz", "Aantal dagen = " + IntNaarStr(Blok.Dagen2));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "2040.00" and "3850.00": the loss grids, one row per year of the year tables

namespace {

// The grids show the eight loss years 2011-2018: the caption column comes from the first label set, each
// cell from the row of the year table that its caption names (row = year - 2011), or for the box-1 losses
// from the person item of that year (6711 for 2011 to 6718 for 2018).
constexpr Int32 EersteVerliesjaar = 2011, Verliesjaren = 8;
struct TVerliesKolom {
    const char* Kop;
    Int32 Figuur;  // the year table's figure; -1: the year caption
    bool Invoer;
};
constexpr std::array<TVerliesKolom, 4> VerliesKolommen{{
    {"Jaar", -1, false},
    {"Verlies", 1, true},
    {"Verrekend", 4, false},
    {"Restant", 5, false},
}};

TKoppelTabel VerliesTabel(const char* Grid, const char* Tabel, const char* Bron) {
    TKoppelTabel R;
    for (Int32 Rij = 0; Rij < Verliesjaren; ++Rij) {
        const Int32 Jaar = EersteVerliesjaar + Rij;
        for (Int32 Kol = 0; Kol < static_cast<Int32>(VerliesKolommen.size()); ++Kol) {
            const TVerliesKolom& K = VerliesKolommen[Ix(Kol)];
            if (K.Figuur < 0)
                R.push_back(Cel(Grid, Kol, Rij, V::Tabel, "Jaarlabels", Jaar - 2011, false,
                                "Jaarlabels: the years 2011-2019 the calculation writes"));
            else
                R.push_back(Cel(Grid, Kol, Rij, V::Tabel, Tabel, (Jaar - 2011) * 6 + K.Figuur, K.Invoer, Bron));
        }
    }
    return R;
}

void BouwVerliesGrid(TSubFrmDoos& F, QWidget* Pagina, const char* Naam, const char* Titel) {
    TBouwer B{F, Pagina};
    B.Label((AnsiString("L") + Naam).c_str(), Titel, 10, 40, loKolomKop);
    TKolomGrid* G = B.Grid(Naam, 10, 60, static_cast<Int32>(VerliesKolommen.size()), Verliesjaren, valInt, 9);
    for (Int32 K = 0; K < static_cast<Int32>(VerliesKolommen.size()); ++K) {
        G->ZetKopRegel(K, VerliesKolommen[Ix(K)].Kop);
        G->ZetKolomReadonly(K, !VerliesKolommen[Ix(K)].Invoer);
    }
    G->ZetValidatie(0, valJaarInt);
}

void BouwVerliezenAB(TSubFrmDoos& F, QWidget* Pagina) {
    BouwVerliesGrid(F, Pagina, "KgVerliezenAB", "Te verrekenen verliezen uit aanmerkelijk belang");
    TBouwer B{F, Pagina};
    B.Label("LAflopendBelang", "Aflopend aanmerkelijk belang? ", 10, 250);
    B.Groep("ErgAflopendBElang", {"&Nee", "&Ja", "&Wachtjaar"}, "njw", 250, 250);
    B.Label("LInkomenVorigJaarAB", "Belastbaar inkomen uit aanmerkelijk belang vorig jaar", 10, 280);
    B.Grid("kgInkomenVorigJaarAB", 350, 280, 1, 1, valInt, 9);
}

// Of the box-1 loss grid only the year and its loss have a source: two columns.
void BouwVerliesOud(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LVerliesOud", "Te verrekenen verliezen uit werk en woning", 10, 40, loKolomKop);
    TKolomGrid* G = B.Grid("KgVerliesOud", 10, 60, 2, Verliesjaren, valInt, 9);
    G->ZetValidatie(0, valJaarInt);
    G->ZetKopRegel(0, "Jaar");
    G->ZetKopRegel(1, "Verlies");
    G->ZetKolomReadonly(0, true);
    B.Label("LTeVerrekenenVerlies", "In 2020 nog te verrekenen", 10, 230);
    B.Bedrag("clTeVerrekenenVerlies", 300, 230);
    B.Label("LInkomenVorigJaar", "Belastbaar inkomen uit werk en woning vorig jaar", 10, 260);
    B.Grid("kgInkomenVorigJaar", 300, 260, 1, 1, valInt, 9);
    B.Label("LVerliesNaTerugwenteling", "Verlies dit jaar na verrekening met de drie voorgaande jaren", 10, 290);
    B.Bedrag("clVerliesNaTerugwenteling", 300, 290);
}

void KoppelVerliezenAB(TSubFrmDoos& F) { KoppelTabel(F, "2040.00"); }
void KoppelVerliesOud(TSubFrmDoos& F) { KoppelTabel(F, "3850.00"); }

const TKoppelTabel& VerliezenABTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R = VerliesTabel("KgVerliezenAB", "VerliesRecABTabel",
                                      "VerliesRecABTabel: the box-2 losses per year the loss step sets off");
        R.push_back(Ctl("ErgAflopendBElang", V::Code, "", 12117, true,
                        "person code 12117 Jn_aflopendAb: j/w/other chooses items 194 and 195 (NeemAbOver)"));
        R.push_back(Cel("kgInkomenVorigJaarAB", 0, 0, V::PB, "", 6402, true,
                        "P6402 b_VJ_belInk_AB: last year's taxable income from a substantial interest, the conversion "
                        "takes it from last year's return; its negative part is the current-year loss of the box-2 "
                        "year table (NeemAbOver), its positive part P6741 takes this year's loss back "
                        "(VerrekenVerliezen)"));
        return R;
    }();
    return T;
}

const TKoppelTabel& VerliesOudTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < Verliesjaren; ++Rij) {
            R.push_back(Cel("KgVerliesOud", 0, Rij, V::Tabel, "Jaarlabels", EersteVerliesjaar + Rij - 2011, false,
                            "Jaarlabels: the years 2011-2019 the calculation writes"));
            TKoppelRij Verlies = Cel("KgVerliesOud", 1, Rij, V::PB, "", 6711 + Rij, true,
                                     "PB 6711-6718: the loss of each of the eight loss years, printed as \"Verlies \" "
                                     "+ the year (RubriekTeVerrekenenVerliezen); made non-negative by BerekenVerliesJaren");
            Verlies.InEnBerekend = true;
            R.push_back(Verlies);
        }
        R.push_back(Ctl("clTeVerrekenenVerlies", V::PB, "", 6193, false,
                        "P6193 b_teVerrekenenVerlies: \"In 2020 nog te verrekenen\" (RubriekTeVerrekenenVerliezen)"));
        R.push_back(Cel("kgInkomenVorigJaar", 0, 0, V::PB, "", 6400, true,
                        "P6400 b_VJ_belInk_werk_woning: last year's taxable income from work and home, the conversion "
                        "takes it from last year's return; its positive part takes this year's loss back (row 2 of "
                        "the carry-back table, VerrekenVerliezen), its negative part is the loss P6719 "
                        "(BerekenVerliesJaren)"));
        R.push_back(Ctl("clVerliesNaTerugwenteling", V::Tabel, "Verliestabel", 3 * 6 + 5, false,
                        "carry-back table row 3 (this year), the part left: this year's loss P6187 less what the "
                        "three years before it took (VerrekenVerliezen)"));
        return R;
    }();
    return T;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "3860.00": revision interest

namespace {

struct TRevisieKolom {
    const char* Kop;
    TvalType Soort;
    std::int16_t Kars;
    V Soort2;
    Int32 Eerste;  // the number of the first row's variable
    bool Invoer;
};
constexpr std::array<TRevisieKolom, 5> RevisieKolommen{{
    {"Uitkering", valTekst, 40, V::Tekst, 10141, true},
    {"Polisdatum", valTekst, 10, V::Tekst, 10144, true},
    {"Uitkeerdatum", valTekst, 10, V::Tekst, 10147, true},
    {"Bedrag", valPosInt, 9, V::PB, 6562, true},
    {"Rente", valInt, 9, V::PB, 6565, false},
}};

const TKoppelTabel& RevisieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < 3; ++Rij)
            for (Int32 Kol = 0; Kol < static_cast<Int32>(RevisieKolommen.size()); ++Kol) {
                const TRevisieKolom& K = RevisieKolommen[Ix(Kol)];
                R.push_back(Cel("KgRevisie", Kol, Rij, K.Soort2, "", K.Eerste + Rij, K.Invoer,
                                K.Invoer ? "payment within ten years: DrukRevisierente's line, read by BerekenRenterijen"
                                         : "interest of the payment: BerekenRenterijen (P6565 + row)"));
            }
        R.push_back(Ctl("ERgRevisieReken", V::Code, "", 12028, true,
                        "person code 12028 jn_revisieRente: \"j\" takes item 791 into item 798"));
        R.push_back(Cel("kgRevisieOverigBedrag", 0, 0, V::PB, "", 6549, true,
                        "own revision interest, payment: P6549, read by BerekenRevisierente into P6573"));
        R.push_back(Cel("kgRevisieOverigRente", 0, 0, V::PB, "", 6577, true,
                        "own revision interest: P6577, read by BerekenRevisierente into P6568"));
        R.push_back(Ctl("clRevisieTotaalBedrag", V::PB, "", 6573, false, "total of the payments: P6573"));
        R.push_back(Ctl("clRevisieTotaalRente", V::PB, "", 6568, false, "total revision interest: P6568"));
        return R;
    }();
    return T;
}

void BouwRevisie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LRevisie", "Uitkeringen binnen 10 jaar", 10, 40, loKolomKop);
    TKolomGrid* G = B.Grid("KgRevisie", 10, 60, 5, 3, valTekst, 40);
    for (Int32 K = 0; K < 5; ++K) {
        const TRevisieKolom& R = RevisieKolommen[Ix(K)];
        G->ZetValidatie(K, R.Soort);
        G->ZetMaxKars(K, R.Kars);
        G->ZetKopRegel(K, R.Kop);
        G->ZetKolomReadonly(K, !R.Invoer);
    }
    B.Label("LRevisieOverig", "Overige revisierente", 10, 150);
    // The own amounts are typed: the revision interest sums them with the three payments.
    B.Grid("kgRevisieOverigBedrag", 300, 150, 1, 1, valPosInt, 9);
    B.Grid("kgRevisieOverigRente", 400, 150, 1, 1, valInt, 9);
    B.Label("LRevisieTotaal", "Totaal", 10, 170);
    B.Bedrag("clRevisieTotaalBedrag", 300, 170);
    B.Bedrag("clRevisieTotaalRente", 400, 170);
    B.Label("LRevisieReken", "Revisierente berekenen? ", 10, 200);
    B.Groep("ERgRevisieReken", {"&Nee", "&Ja"}, "nj", 300, 200);
}

void KoppelRevisie(TSubFrmDoos& F) { KoppelTabel(F, "3860.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1100.00": the own home overview of the current person

namespace {

struct TWoningRij {
    const char* Naam;
    const char* Kop;
    Int32 Item;
    const char* Link;
};
constexpr std::array<TWoningRij, 11> WoningRijen{{
    {"EWF", "Eigenwoningforfait", 131, ""},
    {"KapVerz", "Belast deel uit een kapitaalsverzekering eigen woning", 132, ""},
    {"Verhuur", "Inkomsten uit tijdelijk verhuur van de eigen woning", 133, ""},
    {"RenteBank", "Aftrekbare rente eigenwoningschuld bij Nederlandse bank e.d.", 150, ""},
    {"RenteDerden", "Aftrekbare rente eigenwoningschuld bij anderen", 831, "1180.00"},
    {"FinKosten", "Financieringskosten eigen woning", 151, ""},
    {"Restschuld", "Rente restschuld vroegere eigen woning", 136, ""},
    {"Erfpacht", "Periodieke betalingen voor erfpacht, opstal en beklemming", 137, ""},
    {"TotaalEW", "Totaal inkomsten uit eigen woning", 139, ""},
    {"KleineSchuld", "Aftrek wegens geen of een kleine eigenwoningschuld", 148, ""},
    {"SchuldEinde", "", 140, ""},
}};

const std::vector<AnsiString>& WoningNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TWoningRij& W : WoningRijen) R.push_back(Naam("cl", W.Naam, ""));
        return R;
    }();
    return N;
}

const TKoppelTabel& WoningTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (std::size_t I = 0; I < WoningRijen.size(); ++I)
            R.push_back(Item(WoningNamen()[I].c_str(), WoningRijen[I].Item, EigenVariant, KolomEntiteit,
                             WoningRijen[I].Item == 140
                                 ? "own-home debt at the year end: item 140 (capital comparison \"Schuld eigen woning\")"
                                 : "own-home overview: the line DrukEigenWoning prints with this item",
                             K::Huidig));
        R.push_back(Ctl("ErgHelftUItkeringWoning", V::Code, "", 12119, true,
                        "person code 12119 jn_KapVerzWoningOvergedragen: half of the capital-insurance payment to "
                        "the other person"));
        TKoppelRij Nld = Cel("kgNLDPeriodeLening", 0, 0, V::PB, "", 6197, true,
                             "P6197 b_LdBetaaldeRenteNLD: the Dutch-period part of the interest to other lenders, "
                             "held inside 0..P6196 by VerdeelEigenWoningSchuld");
        Nld.InEnBerekend = true;
        R.push_back(Nld);
        return R;
    }();
    return T;
}

void BouwWoning(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    int Y = 40;
    for (std::size_t I = 0; I < WoningRijen.size(); ++I) {
        const TWoningRij& W = WoningRijen[I];
        const AnsiString Kop = Naam("L", W.Naam, "");
        TNewLabel* L = *W.Link ? B.Link(Kop.c_str(), W.Kop, W.Link, 10, Y) : B.Label(Kop.c_str(), W.Kop, 10, Y);
        (void)L;
        TCalcLabel* Bedrag = B.Bedrag(WoningNamen()[I], 420, Y);
        if (*W.Link) {
            Bedrag->Hyperlink = W.Link;
            Bedrag->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        }
        Y += 18;
    }
    Y += 10;
    B.Label("LHelftUitkering", "Helft uitkering kapitaalsverzekering eigen woning overdragen", 10, Y);
    B.Label("LAanPartner", "aan partner", 360, Y);
    B.Groep("ErgHelftUItkeringWoning", {"&Nee", "&Ja"}, "nj", 460, Y);
    Y += 28;
    B.Label("LNLDPeriodeLening", "Waarvan rente leningen derden tijdens Nederlandse periode", 10, Y);
    B.Grid("kgNLDPeriodeLening", 420, Y, 1, 1, valPosInt, 9);
}

void KoppelWoning(TSubFrmDoos& F) {
    ZetTekst(F, "LSchuldEinde", "Schuld op " + JaareindeTekst());
    const bool Nld = IsMBiljet[Ix(PersoonVan(F.HuidigePersoon()))];
    Toon(F, "LNLDPeriodeLening", Nld);
    Toon(F, "kgNLDPeriodeLening", Nld);
    KoppelTabel(F, "1100.00");
}

void RegelsWoning(TSubFrmDoos& F) {
    ZetTekst(F, "LAanPartner", F.HuidigePersoon() == 1 ? "aan aangever" : "aan partner");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1400.00": the two former partners to whom maintenance is paid

namespace {

struct TExPartnerRij {
    const char* Kop;
    Int32 Eerste, Tweede;  // the text items of the first and the second former partner
};
constexpr std::array<TExPartnerRij, 11> ExPartnerRijen{{
    {"Voorletters", 10105, 10107},
    {"Tussenvoegsel", 10106, 10108},
    {"Achternaam", 10100, 10063},
    {"Geboortedatum", 10099, 10062},
    {"BSN", 10092, 10070},
    {"Straat", 10101, 10064},
    {"Huisnummer", 10093, 10068},
    {"Toevoeging", 10094, 10069},
    {"Postcode", 10102, 10065},
    {"Plaats", 10103, 10066},
    {"Land", 10104, 10067},
}};

const TKoppelTabel& AlimentatieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Kol = 0; Kol < 2; ++Kol)
            for (Int32 Rij = 0; Rij < static_cast<Int32>(ExPartnerRijen.size()); ++Rij) {
                const TExPartnerRij& E = ExPartnerRijen[Ix(Rij)];
                R.push_back(Cel("kgExPartners", Kol, Rij, V::Tekst, "", Kol == 0 ? E.Eerste : E.Tweede, true,
                                "former partner's particulars as RubriekAlimentatie prints them (BSN: p_BSNAlim, "
                                "p_BSNAlim2)"));
            }
        return R;
    }();
    return T;
}

void BouwAlimentatie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    TKolomGrid* G =
        B.Grid("kgExPartners", 200, 40, 2, static_cast<Int32>(ExPartnerRijen.size()), valTekst, 40);
    G->ZetKopRegel(0, "Eerste ex-partner");
    G->ZetKopRegel(1, "Tweede ex-partner");
    int Y = 58;
    for (const TExPartnerRij& E : ExPartnerRijen) {
        B.Label("", E.Kop, 10, Y);
        Y += 18;
    }
}

void KoppelAlimentatie(TSubFrmDoos& F) { KoppelTabel(F, "1400.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "3800.00": special situations; "4170.00" and "4180.00": the Belgian and German schemes; "5000.00"

namespace {

const TKoppelTabel& BijzonderTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(Ctl("ergPartBuitBelA", V::Code, "", 12059, true,
                        "person code 12059 JN_PartBuitBel: partial foreign tax liability (item 203)", K::A));
        R.push_back(Cel("kgPartBuitBelA", 0, 0, V::Tekst, "", 10179, true,
                        "text 10179 p_DatumBeginPartieel (RubriekBijzondereSituaties)", K::A));
        R.push_back(Cel("kgPartBuitBelA", 1, 0, V::Tekst, "", 10180, true,
                        "text 10180 p_DatumEindePartieel (RubriekBijzondereSituaties)", K::A));
        R.push_back(Cel("kgDividendBuit", 0, 0, V::PB, "", 6545, true,
                        "P6545 b_M_DivBElBuitINput: the dividend tax of a migration-form person's foreign period, "
                        "taken off P6546 for the Dutch period (BerekenItem586); counts for this rubric's card total "
                        "1194 only with the migration form (ZetKaart1194)"));
        R.push_back(Ctl("clDividendTotaal", V::PB, "", 6546, false,
                        "P6546 b_DivBElTotaal: the person's dividend tax, item 586 of variant 0 (BerekenItem586)"));
        R.push_back(Ctl("clDividendNLD", V::Berekend, "DividendNederlandsePeriode", 0, false,
                        "item 586 of the Dutch-period entity: P6546 - P6545, not below 0 (BerekenItem586)"));
        return R;
    }();
    return T;
}

void BouwBijzonder(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LPartBuitBel", "Gekozen voor parti\xEBle buitenlandse belastingplicht? ", 10, 40);
    B.Groep("ergPartBuitBelA", {"&Nee", "&Ja"}, "nj", 330, 40);
    TKolomGrid* G = B.Grid("kgPartBuitBelA", 330, 64, 2, 1, valTekst, 8);
    G->ZetKopRegel(0, "Ingangsdatum");
    G->ZetKopRegel(1, "Einddatum");
    B.Link("LAPV", "Vermogen ondergebracht in APV", "3805.00", 10, 110);
    auto* Apv = vq::create<TVitGevuld>(&F, Pagina);
    Apv->setObjectName("VitGevuldAPV");
    Apv->Hyperlink = "3805.00";
    Apv->move(330, 110);
    Apv->OnClick = [&F](TVitGevuld& S) { F.LLooninkomstenClick(&S); };
    B.Label("LDividend", "Buitenlandse dividendbelasting (Nederlandse periode)", 10, 140, loKolomKop);
    B.Label("LDividendTotaal", "Ingehouden dividendbelasting", 10, 162);
    B.Bedrag("clDividendTotaal", 330, 162);
    TKolomGrid* Div = B.Grid("kgDividendBuit", 330, 180, 1, 1, valPosInt, 9);
    Div->ZetKopRegel(0, "Buitenlandse periode");
    auto* Lijn = vq::create<QFrame>(&F, Pagina);
    Lijn->setObjectName("lnDividend");
    Lijn->setFrameShape(QFrame::HLine);
    Lijn->setGeometry(330, 222, 90, 2);
    B.Label("LDividendNLD", "Waarvan Nederlandse periode", 10, 226);
    B.Bedrag("clDividendNLD", 330, 226);
}

// The dividend block: only a person with a Dutch period (migration form) splits the dividend tax.
constexpr std::array<const char*, 7> DividendControls{"LDividend",  "LDividendTotaal", "clDividendTotaal",
                                                      "kgDividendBuit", "lnDividend", "LDividendNLD", "clDividendNLD"};

void ToonDividend(TSubFrmDoos& F) {
    const bool Nld = IsMBiljet[Ix(PersoonVan(F.HuidigePersoon()))];
    for (const char* Naam : DividendControls) Toon(F, Naam, Nld);
}

void KoppelBijzonder(TSubFrmDoos& F) {
    ToonDividend(F);
    KoppelTabel(F, "3800.00");
}

void RegelsBijzonder(TSubFrmDoos& F) {
    // The separated assets: the card total the special-situations printer tests.
    if (auto* G = Kind<TVitGevuld>(F, "VitGevuldAPV")) G->SetGevuld(TotaalItem(PersoonVan(F.HuidigePersoon()), 1117) != 0);
    ToonDividend(F);
}

const TKoppelTabel& BelgieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(Cel("KgBelgischeBelasting", 0, 0, V::PB, "", 6433, true,
                        "P6433 b_belgischeloonbelasting: \"Belgische loonbelasting e.d.\" (RubriekAftrekEldersBelast)"));
        R.push_back(Ctl("RGAlgComp", V::Code, "", 12107, true,
                        "person code 12107 KeusCompensatie: \"a\" general, \"b\" special and general (codes "
                        "12073, 12074 follow from it)"));
        R.push_back(Ctl("ErgCompWG", V::Code, "", 12055, true,
                        "person code 12055 JN_WerkgevergewijzigdBelgie: \"Van werkgever veranderd\""));
        return R;
    }();
    return T;
}

void BouwBelgie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LBelgischeBelasting", "Belgische loonbelasting e.d.", 10, 40);
    B.Grid("KgBelgischeBelasting", 330, 40, 1, 1, valPosInt, 9);
    B.Label("LAlgComp", "Compensatieregeling", 10, 70);
    B.Groep("RGAlgComp", {"&Algemeen", "&Bijz.\xE9n Alg.", "&Niet"}, "abn", 330, 70);
    B.Label("LCompWG", "Van werkgever veranderd? ", 10, 96);
    B.Groep("ErgCompWG", {"&Nee", "&Ja"}, "nj", 330, 96);
    B.Label("NlCompNietC", "Niet van toepassing bij een C-biljet", 10, 124, loAttentie);
}

void KoppelBelgie(TSubFrmDoos& F) {
    Toon(F, "NlCompNietC", IsCBiljet[Ix(PersoonVan(F.HuidigePersoon()))]);
    KoppelTabel(F, "4170.00");
}

const TKoppelTabel& DuitslandTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        static constexpr std::array<const char*, 3> Bron{
            "P6012 b_BedrijfPensioenDuitsland: \"Bedrijfspensioen e.d. verlaagd tarief\" (RubriekVerdragDuitsland)",
            "P6013 b_SocialeVerzekeringsuitkeringen: \"Uitkeringen sociale verzekeringen\"",
            "P6014 b_DuitslandLoonheffing: \"Ingehouden Duitse Lohnsteur\""};
        for (Int32 Rij = 0; Rij < 3; ++Rij)
            R.push_back(Cel("kgDuitsland", 0, Rij, V::PB, "", 6012 + Rij, true, Bron[Ix(Rij)]));
        R.push_back(Ctl("ErgCompDuitsland", V::Code, "", 12062, true,
                        "person code 12062 JN_CompensatieDuitsland: \"Compensatieregeling?\""));
        return R;
    }();
    return T;
}

void BouwDuitsland(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LCompDuitsland", "Compensatieregeling? ", 10, 40);
    B.Groep("ErgCompDuitsland", {"&Nee", "&Ja"}, "nj", 330, 40);
    B.Grid("kgDuitsland", 330, 70, 1, 3, valPosInt, 9);
    B.Label("NlBedrijfspensioen", "Bedrijfspensioen e.d. verlaagd tarief", 10, 88);
    B.Label("NlUItkeringen", "Uitkeringen sociale verzekeringen", 10, 106);
    B.Label("LLohnsteuer", "Ingehouden Duitse Lohnsteur", 10, 124);
    B.Label("NlCompNietCDuitsland", "Niet van toepassing bij een C-biljet", 10, 150, loAttentie);
}

void KoppelDuitsland(TSubFrmDoos& F) {
    Toon(F, "NlCompNietCDuitsland", IsCBiljet[Ix(PersoonVan(F.HuidigePersoon()))]);
    KoppelTabel(F, "4180.00");
}

void RegelsDuitsland(TSubFrmDoos& F) {
    const bool Buitenlands = IsBuitenlands[Ix(PersoonVan(F.HuidigePersoon()))];
    Aan(F, "NlBedrijfspensioen", Buitenlands);
    Aan(F, "NlUItkeringen", Buitenlands);
}

// Each person's choice to print the provisional-assessment screens with the tax computation.
const TKoppelTabel& AanslagenTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        const char* Bron = "person code 12095 jn_printAanslagen: \"j\" prints the screens 5000.10, 5001.00, 5020.00 and "
                           "5025.00 of the person's provisional assessments with the tax computation "
                           "(DrukRapportRubrieken)";
        R.push_back(Ctl("ErgAanslagAfA", V::Code, "", 12095, true, Bron, K::A));
        R.push_back(Ctl("ErgAanslagAfE", V::Code, "", 12095, true, Bron, K::E));
        const char* Betaald = "item 652: the card totals 1189 + 1190 of the provisional assessments (ZetAangifteCodes)";
        const char* Terug = "item 653: the card total 1187 of the provisional refunds (ZetAangifteCodes)";
        R.push_back(Item("clVoorlopigeAanslagA", 652, EigenVariant, KolomEntiteit, Betaald, K::A));
        R.push_back(Item("clVoorlopigeAanslagE", 652, EigenVariant, KolomEntiteit, Betaald, K::E));
        R.push_back(Item("clVoorlopigeTeruggaafA", 653, EigenVariant, KolomEntiteit, Terug, K::A));
        R.push_back(Item("clVoorlopigeTeruggaafE", 653, EigenVariant, KolomEntiteit, Terug, K::E));
        return R;
    }();
    return T;
}

void BouwAanslagen(TSubFrmDoos& F, QWidget* Pagina) {
    auto* K = vq::create<QPushButton>(&F, Pagina);
    K->setObjectName("bbImportAang");
    K->setText(vq::qs("Aanslagen importeren uit Eka's/SBA's"));
    K->setGeometry(10, 40, 260, 24);
    QObject::connect(K, &QPushButton::clicked, &F, [&F] { F.bbImportAangClick(); });
    K->hide();
    TBouwer B{F, Pagina};
    B.Label("LAanslagAf", "Voorlopige aanslagen afdrukken bij de aanslagberekening?", 10, 80, loKolomKop);
    B.Label("LAanslagAfA", "Aangever", 10, 104);
    B.Groep("ErgAanslagAfA", {"&Nee", "&Ja"}, "nj", 200, 104);
    vq::setTag(B.Label("LAanslagAfE", "Partner", 10, 128), 1);
    vq::setTag(B.Groep("ErgAanslagAfE", {"N&ee", "J&a"}, "nj", 200, 128), 1);
    // Each person's provisional assessments and refunds, as the assessment computation takes them off.
    B.Label("LVoorlopigA", "Aangever", 330, 164, loKolomKop);
    vq::setTag(B.Label("LVoorlopigE", "Partner", 430, 164, loKolomKop), 1);
    B.Label("LVoorlopigeAanslag", "Betaalde voorlopige aanslagen", 10, 184);
    B.Bedrag("clVoorlopigeAanslagA", 330, 184);
    B.Bedrag("clVoorlopigeAanslagE", 430, 184, 1);
    B.Label("LVoorlopigeTeruggaaf", "Voorlopige teruggaaf", 10, 202);
    B.Bedrag("clVoorlopigeTeruggaafA", 330, 202);
    B.Bedrag("clVoorlopigeTeruggaafE", 430, 202, 1);
}

void KoppelAanslagen(TSubFrmDoos& F) {
    AnsiString Woord;
    PartnerOmschrijving(Woord);
    ZetTekst(F, "LAanslagAfE", Woord.empty() ? AnsiString("Partner") : Woord);
    ZetTekst(F, "LVoorlopigE", Woord.empty() ? AnsiString("Partner") : Woord);
    KoppelTabel(F, "5000.00");
}

void RegelsAanslagen(TSubFrmDoos& F) { Toon(F, "bbImportAang", false); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1448.00": gifts of both persons and together

namespace {

constexpr std::array<TDrempelRij, 10> GiftRijen{{
    {"PeriodiekCultureel", "Periodieke giften aan culturele instellingen", 365},
    {"VerhogingPeriodiek", "Verhoging aftrek periodieke giften culturele instellingen ", 371},
    {"PeriodiekOverig", "Periodieke giften aan niet-culturele instellingen", 366},
    {"TotaalPeriodiek", "Totaal aftrekbare periodieke giften", 391},
    {"GewoonCultureel", "Gewone giften aan culturele instellingen", 367},
    {"VerhogingGewoon", "Verhoging aftrek gewone giften culturele instellingen ", 372},
    {"GewoonSBBI", "Gewone giften aan SBBI-instellingen", 368},
    {"GewoonOverig", "Gewone giften, geen culturele of SBBI-instellingen ", 369},
    {"TotaalGewoon", "Totaal gewone giften", 390},
    {"DrempelGiften", "Drempel giften", 388},
}};

const std::vector<AnsiString>& GiftNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TDrempelRij& G : GiftRijen)
            for (const char* Kol : {"A", "E", "Sam"}) R.push_back(Naam("cl", G.Naam, Kol));
        for (const char* Kol : {"A", "E"}) R.push_back(Naam("clAftrekGiften", "", Kol));
        return R;
    }();
    return N;
}

const TKoppelTabel& GiftTabel() {
    static const TKoppelTabel T = [] {
        const auto& N = GiftNamen();
        TKoppelTabel R;
        std::size_t I = 0;
        const char* Bron = "gifts: the line DrukGiften prints with this item; data variant 0 of the person, the pair "
                           "in variant 1";
        for (const TDrempelRij& G : GiftRijen) {
            R.push_back(Item(N[I++].c_str(), G.Item, 0, KolomEntiteit, Bron, K::A));
            R.push_back(Item(N[I++].c_str(), G.Item, 0, KolomEntiteit, Bron, K::E));
            R.push_back(Item(N[I++].c_str(), G.Item, 1, 2, Bron, K::S));
        }
        R.push_back(Item(N[I++].c_str(), 392, 0, KolomEntiteit, "gifts: \"Aftrekbaar bedrag giften\", item 392", K::A));
        R.push_back(Item(N[I++].c_str(), 392, 0, KolomEntiteit, "gifts: \"Deel partner\", item 392", K::E));
        R.push_back(Ctl("clDrempelGiftTekstA", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the first threshold line", K::A));
        R.push_back(Ctl("clDrempelGiftTekstE", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the second threshold line", K::E));
        return R;
    }();
    return T;
}

void BouwGiften(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAangeverGiften", "Aangever", ZorgA, ZorgBoven - ZorgRegel, loKolomKop);
    vq::setTag(B.Label("LpartnerPGA", "Echtgenoot", ZorgE, ZorgBoven - ZorgRegel, loKolomKop), 1);
    vq::setTag(B.Label("LSamenGiften", "Samen", ZorgSam, ZorgBoven - ZorgRegel, loKolomKop), 1);
    int Y = ZorgBoven;
    for (const TDrempelRij& G : GiftRijen) {
        B.Label(Naam("L", G.Naam, "").c_str(), G.Kop, 10, Y);
        B.Bedrag(Naam("cl", G.Naam, "A"), ZorgA, Y);
        B.Bedrag(Naam("cl", G.Naam, "E"), ZorgE, Y, 1);
        B.Bedrag(Naam("cl", G.Naam, "Sam"), ZorgSam, Y, 1);
        Y += ZorgRegel;
    }
    B.Label("LAftrekGiften", "Aftrekbaar bedrag giften", 10, Y);
    B.Bedrag("clAftrekGiftenA", ZorgA, Y);
    B.Bedrag("clAftrekGiftenE", ZorgE, Y, 1);
    Y += ZorgRegel + 10;
    B.Bedrag("clDrempelGiftTekstA", 10, Y, 0, valTekst)->setFixedWidth(600);
    B.Bedrag("clDrempelGiftTekstE", 10, Y + ZorgRegel, 1, valTekst)->setFixedWidth(600);
    B.Label("NlBijKeuzeBBP", "Aftrekbedragen i.h.a.  bij kwalificerende buitenlandse belastingplichtige", 10,
            Y + 2 * ZorgRegel + 6, loAttentie);
}

void KoppelGiften(TSubFrmDoos& F) { KoppelTabel(F, "1448.00"); }

void RegelsGiften(TSubFrmDoos& F) {
    const Int32 Staat = FiscaalPartnerschap;
    Toon(F, "clAftrekGiftenE", Staat == 1);
    Toon(F, "clAftrekGiftenA", Staat != 2);
    Toon(F, "NlBijKeuzeBBP", IsBuitenlands[0] || IsBuitenlands[1]);
    Toon(F, "clDrempelGiftTekstA", !DrempelTekst[0].empty());
    Toon(F, "clDrempelGiftTekstE", !DrempelTekst[1].empty() && DrempelTekst[1] != DrempelTekst[0]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "2000.00": box 2 of both persons

namespace {

constexpr std::array<TZorgRij, 4> Box2Rijen{{
    {"VoordeelAB", "Voordeel aanmerkelijk belang", "2010.00", 193},
    {"VerliesAB", "Verlies aanmerkelijk belang", "2040.00", 196},
    {"WaardeAB0101", "Waarde aandelen aanmerkelijk belang 1 januari", "2010.00", 184},
    {"WaardeAB3112", "Waarde aandelen aanmerkelijk belang 31 december", "2010.00", 185},
}};

const std::vector<AnsiString>& Box2Namen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TZorgRij& B : Box2Rijen)
            for (const char* Kol : {"A", "E"}) R.push_back(Naam("cl", B.Naam, Kol));
        return R;
    }();
    return N;
}

const TKoppelTabel& Box2Tabel() {
    static const TKoppelTabel T = [] {
        const auto& N = Box2Namen();
        TKoppelTabel R;
        std::size_t I = 0;
        for (const TZorgRij& B : Box2Rijen) {
            const char* Bron = B.Item >= 193 ? "box 2: the assessment screen's line with this item and link"
                                             : "box 2: the capital comparison's \"Aandelen aanmerkelijk belang\" pair "
                                               "(P6748, P6749 via NeemAbOver)";
            R.push_back(Item(N[I++].c_str(), B.Item, EigenVariant, KolomEntiteit, Bron, K::A));
            R.push_back(Item(N[I++].c_str(), B.Item, EigenVariant, KolomEntiteit, Bron, K::E));
        }
        for (const char* Kol : {"A", "E"}) {
            const K Wie = Kol[0] == 'A' ? K::A : K::E;
            R.push_back(Ctl(Kol[0] == 'A' ? "ERgSchuifABA" : "ERgSchuifABE", V::Code, "", 12115, true,
                            "person code 12115 jn_doorschuifab (RubriekBox2; item 292)", Wie));
            R.push_back(Ctl(Kol[0] == 'A' ? "ErgDOorschuifBelegA" : "ErgDOorschuifBelegE", V::Code, "", 12116, true,
                            "person code 12116 jn_doorschuifBelegab (RubriekBox2; item 295)", Wie));
        }
        return R;
    }();
    return T;
}

void BouwBox2(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAangeverAB", "Aangever", ZorgA, ZorgBoven - ZorgRegel, loKolomKop);
    vq::setTag(B.Label("LechtAB", "Echtgenoot", ZorgE, ZorgBoven - ZorgRegel, loKolomKop), 1);
    int Y = ZorgBoven;
    for (const TZorgRij& R : Box2Rijen) {
        B.Link(Naam("L", R.Naam, "").c_str(), R.Kop, R.Link, 10, Y);
        TCalcLabel* La = B.Bedrag(Naam("cl", R.Naam, "A"), ZorgA, Y);
        TCalcLabel* Le = B.Bedrag(Naam("cl", R.Naam, "E"), ZorgE, Y, 1);
        La->Hyperlink = Le->Hyperlink = R.Link;
        La->OnClick = [&F](TVitCustomLabel& S) { F.LinkAangeverClick(&S); };
        Le->OnClick = [&F](TVitCustomLabel& S) { F.LinkEchtgenootClick(&S); };
        Y += ZorgRegel;
    }
    Y += 10;
    B.Label("LSchuifAB", "Verzoek doorschuiven verkrijgingsprijs bij overlijden/schenken?", 10, Y);
    B.Groep("ERgSchuifABA", {"&Nee", "&Ja"}, "nj", ZorgA, Y);
    vq::setTag(B.Groep("ERgSchuifABE", {"&Nee", "&Ja"}, "nj", ZorgE + 40, Y), 1);
    Y += 24;
    B.Label("LDoorschuifBeleg", "Indien ja, is sprake van beleggingsvermogen?", 10, Y);
    B.Groep("ErgDOorschuifBelegA", {"&Nee", "&Ja"}, "nj", ZorgA, Y);
    vq::setTag(B.Groep("ErgDOorschuifBelegE", {"&Nee", "&Ja"}, "nj", ZorgE + 40, Y), 1);
}

void KoppelBox2(TSubFrmDoos& F) { KoppelTabel(F, "2000.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1200.00": the borrowing rule; "4500.00": foreign specialities

namespace {

// The figures of the home sold, the home bought, maintenance and renovation and the own-home reserve, in the
// order and with the captions of the report's borrowing-rule section; each block's caption leads to the card
// rubric its figures come from.
struct TBijleenRij {
    const char* Naam;
    const char* Kop;
    Int32 Item;
};
struct TBijleenBlok {
    const char* Naam;
    const char* Kop;
    const char* Link;
    std::array<TBijleenRij, 4> Rijen;
};
constexpr std::array<TBijleenBlok, 4> BijleenBlokken{{
    {"LVerkochteWoning", "Verkochte woning", "1210.00",
     {{{"clVerkoopprijs", "Verkoopprijs van de verkochte woning", 156},
       {"clVerkoopkosten", "Verkoopkosten van de verkochte woning", 157},
       {"clSchuldVerkocht", "Eigenwoningschuld van de verkochte woning", 158},
       {"clOverwaarde", "Overwaarde van de verkochte woning", 175}}}},
    {"LGekochteWoning", "Gekochte woning", "1220.00",
     {{{"clAankoopprijs", "Aankoopprijs van de gekochte woning", 160},
       {"clAankoopkosten", "Aankoopkosten van de gekochte woning", 161},
       {"clSchuldGekocht", "Eigenwoningschuld van de gekochte woning", 162},
       {"", "", 0}}}},
    {"LOnderhoud", "Onderhoud of verbouwing", "1230.00",
     {{{"clOnderhoudskosten", "Kosten onderhoud of verbouwing van eigen woning", 163},
       {"clSchuldOnderhoud", "Schulden i.v.m. onderhoud/verbetering van de eigen woning", 164},
       {"clAflossing", "Aflossing op eigenwoningschuld van de eigen woning", 165},
       {"", "", 0}}}},
    {"LEigenwoningreserve", "Eigenwoningreserve", "",
     {{{"clVervreemdingssaldo", "Vervreemdingssaldo eigen woning", 167},
       {"clReserveEinde", "Eigenwoningreserve eind jaar", 155},
       {"", "", 0},
       {"", "", 0}}}},
}};

const TKoppelTabel& BijleenTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        static constexpr std::array<std::pair<Int32, const char*>, 3> Rijen{{
            {6461, "P6461 b_EigenWOningResBJ: \"Eigen woning reserve begin jaar\" (RubriekBijleenregeling; item 172)"},
            {6604, "P6604 b_VerkoopjaarWoningZel: \"Verkoopjaar woning\" (RubriekBijleenregeling; item 174)"},
            {6458, "P6458 b_EigenWOningResIngevuld: \"Zelf ingevuld eigen woning reserve eind jaar\" (item 171)"},
        }};
        for (Int32 Rij = 0; Rij < 3; ++Rij)
            R.push_back(Cel("kgBijleen", 0, Rij, V::PB, "", Rijen[Ix(Rij)].first, true, Rijen[Ix(Rij)].second));
        R.push_back(Ctl("ErgKeusBijleen", V::Code, "", 12027, true,
                        "the filer's code 12027 JN_BijleenLos: \"Bijleenregeling niet gezamenlijk verwerkt\" "
                        "(item 173 of the pair)",
                        K::A));
        for (const TBijleenBlok& Blok : BijleenBlokken)
            for (const TBijleenRij& Rij : Blok.Rijen)
                if (*Rij.Naam)
                    R.push_back(Item(Rij.Naam, Rij.Item, EigenVariant, KolomEntiteit,
                                     "borrowing rule: the line DrukBijleenregeling prints with this item (card totals "
                                     "1490-1498 of 1210.00-1230.00 and the reserve, BerekenAfgeleidItems152)",
                                     K::Huidig));
        return R;
    }();
    return T;
}

void BouwBijleen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Grid("kgBijleen", 330, 40, 1, 3, valInt, 9);
    B.Label("LReserveBegin", "Eigen woning reserve begin jaar", 10, 58);
    B.Label("LVerkoopjaar", "Verkoopjaar woning", 10, 76);
    B.Label("LReserveEinde", "Zelf ingevuld eigen woning reserve eind jaar", 10, 94);
    B.Label("LKeusBijleen", "Bijleenregeling niet gezamenlijk verwerkt? ", 10, 124);
    B.Groep("ErgKeusBijleen", {"&Nee", "&Ja"}, "nj", 330, 124);
    int Y = 160;
    for (const TBijleenBlok& Blok : BijleenBlokken) {
        if (*Blok.Link) B.Link(Blok.Naam, Blok.Kop, Blok.Link, 10, Y);
        else B.Label(Blok.Naam, Blok.Kop, 10, Y, loKolomKop);
        Y += 18;
        for (const TBijleenRij& Rij : Blok.Rijen) {
            if (!*Rij.Naam) continue;
            B.Label(Naam("LBijleen", Rij.Naam + 2, "").c_str(), Rij.Kop, 20, Y);
            B.Bedrag(Rij.Naam, 330, Y);
            Y += 18;
        }
        Y += 8;
    }
}

void KoppelBijleen(TSubFrmDoos& F) { KoppelTabel(F, "1200.00"); }

struct TVerlaagdKolom {
    const char* Kop;
    TvalType Soort;
    std::int16_t Kars;
    V Soort2;
    Int32 Eerste;
    const char* Naam;
};
constexpr std::array<TVerlaagdKolom, 5> VerlaagdKolommen{{
    {"Omschrijving", valTekst, 40, V::Tekst, 10163, ""},
    {"Tarief", valPercExt, 6, V::Extended, 0, "AndereTariefpercentages"},
    {"Landcode", valTekst, 3, V::Tekst, 10165, ""},
    {"Inkomsten", valInt, 9, V::PB, 6045, ""},
    {"Box", valInt, 9, V::PB, 6047, ""},
}};

const TKoppelTabel& VerlaagdTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (Int32 Rij = 0; Rij < 2; ++Rij)
            for (Int32 Kol = 0; Kol < 5; ++Kol) {
                const TVerlaagdKolom& K = VerlaagdKolommen[Ix(Kol)];
                R.push_back(Cel("Kgverlaagd", Kol, Rij, K.Soort2, K.Naam, K.Eerste + Rij, true,
                                "reduced treaty rate row as RubriekBuitenlandseSpecialiteiten prints it (texts "
                                "10163/10165, AndereTariefpercentages, P6045/P6047 + row)"));
            }
        return R;
    }();
    return T;
}

void BouwVerlaagd(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LVerlaagd", "Inkomsten tegen een verlaagd tarief (verdrag)", 10, 40, loKolomKop);
    TKolomGrid* G = B.Grid("Kgverlaagd", 10, 60, 5, 2, valTekst, 40);
    for (Int32 K = 0; K < 5; ++K) {
        const TVerlaagdKolom& V2 = VerlaagdKolommen[Ix(K)];
        G->ZetValidatie(K, V2.Soort);
        G->ZetMaxKars(K, V2.Kars);
        G->ZetKopRegel(K, V2.Kop);
    }
}

void KoppelVerlaagd(TSubFrmDoos& F) { KoppelTabel(F, "4500.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "3000.00": box 3 assets and debts of both persons, one row per card rubric

namespace {

// The card rubric, its title and the card totals of its value at the start and the end of the year (the
// two totals the box-3 transfer takes into the items of the first and of the second set).
struct TBox3Rij {
    const char* Code;
    const char* Kop;
    Int32 Begin, Einde;
};
constexpr std::array<TBox3Rij, 18> Box3Rijen{{
    {"3010.00", "Bank- en spaartegoeden, premiedepots in Nederland", 1429, 1430},
    {"3010.10", "Bank- en spaartegoeden, premiedepots in het buitenland", 1502, 1503},
    {"3022.00", "Groene beleggingen ", 1437, 1438},
    {"3024.00", "Andere aandelen, obligaties e.d.", 1445, 1446},
    {"3030.00", "Contant geld", 1447, 1448},
    {"3031.00", "Vorderingen", 1450, 1451},
    {"3040.00", "Onroerende zaken in Nederland", 1453, 1454},
    {"3050.00", "Onroerende zaken in het buitenland", 1456, 1457},
    {"3060.00", "Niet-vrijgesteld deel kapitaalverzekeringen", 1458, 1459},
    {"3070.00", "Rechten op periodieke uitkeringen", 1460, 1461},
    {"3080.00", "Overige bezittingen (o.a. bitcoins)", 1463, 1464},
    {"3080.50", "Winstrechten (alleen buitenlandse belastingplichtige)", 1516, 1517},
    {"3090.00", "Belastbare afkoopwaarde netto lijfrente/pensioenregeling", 1476, 1477},
    {"3110.00", "Schulden i.v.m. onroerende zaken in Nederland", 1466, 1467},
    {"3120.00", "Schulden i.v.m. onroerende zaken in het buitenland", 1469, 1470},
    {"3130.00", "Schulden i.v.m. overige bezittingen", 1472, 1473},
    {"3140.00", "Andere schulden", 1432, 1433},
    {"3150.00", "Schulden i.v.m. winstrechten (alleen buitenlandse belastingplichtige)", 1519, 1520},
}};

const TKoppelTabel& Box3Tabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        for (const char* Grid : {"kgBox3A", "kgBox3E"}) {
            const K Kolom = Grid[6] == 'A' ? K::A : K::E;
            for (Int32 Rij = 0; Rij < static_cast<Int32>(Box3Rijen.size()); ++Rij) {
                const TBox3Rij& B = Box3Rijen[Ix(Rij)];
                R.push_back(Cel(Grid, 0, Rij, V::Kaarttotaal, "", B.Begin, false,
                                "the rubric's card total of the first set (NeemBox3KaartenOver: items 229-239 ...)",
                                Kolom));
                R.push_back(Cel(Grid, 1, Rij, V::Kaarttotaal, "", B.Einde, false,
                                "the rubric's card total of the second set (NeemBox3KaartenOver: items 249-259 ...)",
                                Kolom));
            }
        }
        return R;
    }();
    return T;
}

void BouwBox3(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    constexpr int Boven = 60;
    for (const char* Naam : {"kgBox3A", "kgBox3E"}) {
        const bool Partner = Naam[6] == 'E';
        TKolomGrid* G = B.Grid(Naam, Partner ? 560 : 360, Boven - 18, 2, static_cast<Int32>(Box3Rijen.size()),
                               valInt, 9);
        for (Int32 K = 0; K < 2; ++K) {
            G->ZetKopRegel(K, K == 0 ? "1/1" : "31/12");
            G->ZetKolomReadonly(K, true);
            G->ZetDisplayNul(K, false);
        }
        if (Partner) vq::setTag(G, 1);
    }
    B.Label("LAangeverBox3", "Aangever", 360, Boven - 36, loKolomKop);
    vq::setTag(B.Label("LechtBox3", "Echtgenoot", 560, Boven - 36, loKolomKop), 1);
    int Y = Boven;
    for (const TBox3Rij& R : Box3Rijen) {
        B.Link(("L" + AnsiString(R.Code)).c_str(), R.Kop, R.Code, 10, Y);
        Y += 18;
    }
}

void KoppelBox3(TSubFrmDoos& F) { KoppelTabel(F, "3000.00"); }

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "8000.00": the asset comparison's entered data of the current person, one line per rubric with the
// card totals of its amount columns

namespace {

struct TVermogenRij {
    const char* Code;
    const char* Kop;
    std::array<Int32, 3> Totalen;  // card totals of the rubric's columns 1-3, 0 for a column without one
};
constexpr std::array<TVermogenRij, 12> VermogenRijen{{
    {"8001.00", "Niet in aangifte opgenomen inkomen en vermogen", {1211, 1212, 1213}},
    {"8003.00", "Waarde van de eigen woning", {0, 1218, 1219}},
    {"8010.00", "Niet in aangifte opgenomen kosten en schulden", {1214, 1215, 1216}},
    {"8012.00", "Aan- en verkopen van effecten", {0, 1225, 1226}},
    {"8014.00", "Aan- en verkopen eigen woningen", {0, 1227, 1228}},
    {"8016.00", "Aan- en verkopen overige onroerende zaken", {0, 1229, 1230}},
    {"8018.00", "Aan- en verkopen overige bezittingen", {0, 1231, 1232}},
    {"8020.00", "Aan- en verkopen kapitaalverzekeringen", {0, 1233, 1234}},
    {"8023.00", "Benoemde vermogensmutaties", {0, 1220, 1221}},
    {"8026.00", "Op aanslag betaalde belastingen", {1217, 0, 0}},
    {"8027.00", "Priv\xE9-uitgaven", {0, 1222, 0}},
    {"8028.00", "Priv\xE9-ontvangsten", {0, 1223, 0}},
}};

const std::vector<AnsiString>& VermogenNamen() {
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TVermogenRij& V2 : VermogenRijen)
            for (std::size_t K = 0; K < 3; ++K)
                if (V2.Totalen[K]) R.push_back("cl" + AnsiString(V2.Code).substr(0, 4) + "K" + IntNaarStr(static_cast<Int32>(K + 1)));
        return R;
    }();
    return N;
}

const TKoppelTabel& VermogenTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        std::size_t I = 0;
        for (const TVermogenRij& V2 : VermogenRijen)
            for (std::size_t K = 0; K < 3; ++K)
                if (V2.Totalen[K])
                    R.push_back(Ctl(VermogenNamen()[I++].c_str(), V::Kaarttotaal, "", V2.Totalen[K], false,
                                    "the rubric's card total of this column (the return code table's column totals)"));
        return R;
    }();
    return T;
}

void BouwVermogen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    int Y = 40;
    std::size_t I = 0;
    for (const TVermogenRij& V2 : VermogenRijen) {
        B.Link(("L" + AnsiString(V2.Code).substr(0, 4)).c_str(), V2.Kop, V2.Code, 10, Y);
        for (std::size_t K = 0; K < 3; ++K)
            if (V2.Totalen[K]) {
                TCalcLabel* L = B.Bedrag(VermogenNamen()[I++], 360 + 100 * static_cast<int>(K), Y);
                L->Hyperlink = V2.Code;
                L->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
            }
        Y += 18;
    }
}

void KoppelVermogen(TSubFrmDoos& F) { KoppelTabel(F, "8000.00"); }

// The input printout reads the grant periods where the page stores them.
bool LeesPeriodeVoorAfdruk(int Persoon, int Index, TStudieperiode& Periode) {
    if ((Persoon != 0 && Persoon != 1) || Index < 1 || Index > StudiePeriodenPerPersoon) return false;
    const TStudieRij Rij = LeesStudiePeriode(Persoon, Index - 1);
    if (Rij.Code.empty() && Rij.Studiejaar == 0 && Rij.Bedrag == 0 && Rij.IngevuldBedrag == 0) return false;
    Periode.Nummer = Rij.Studiejaar ? IntNaarStr(Rij.Studiejaar) : AnsiString();
    Periode.Omschrijving = Rij.JaarSuffix;
    Periode.Begin = Rij.Begindatum;
    Periode.Einde = Rij.Einddatum;
    Periode.Opleiding = Rij.Code;
    Periode.Bedrag1 = Rij.Bedrag;
    Periode.Bedrag2 = Rij.IngevuldBedrag;
    Periode.Controle = Rij.Categorie == 1 || Rij.Categorie == 2 ? Rij.Categorie : 0;
    return true;
}

const bool Geregistreerd = [] {
    RegistreerNamen();
    RegistreerStudieperiodeLezer(LeesPeriodeVoorAfdruk);
    RegistreerKoppelTabel("1180.00", LeningTabel());
    RegistreerKoppelTabel("2010.00", AbTabel());
    RegistreerKoppelTabel("1430.00", ZorgTabel());
    RegistreerKoppelTabel("1440.00", StudieTabel());
    RegistreerKoppelTabel("1440.40", BeursTabel());
    RegistreerKoppelTabel("4100.00", EldersTabel());
    RegistreerKoppelTabel("4000.00", PremieTabel());
    RegistreerKoppelTabel("2040.00", VerliezenABTabel());
    RegistreerKoppelTabel("3850.00", VerliesOudTabel());
    RegistreerKoppelTabel("3860.00", RevisieTabel());
    RegistreerKoppelTabel("1100.00", WoningTabel());
    RegistreerKoppelTabel("1400.00", AlimentatieTabel());
    RegistreerKoppelTabel("3800.00", BijzonderTabel());
    RegistreerKoppelTabel("4170.00", BelgieTabel());
    RegistreerKoppelTabel("4180.00", DuitslandTabel());
    RegistreerKoppelTabel("1448.00", GiftTabel());
    RegistreerKoppelTabel("2000.00", Box2Tabel());
    RegistreerKoppelTabel("1200.00", BijleenTabel());
    RegistreerKoppelTabel("4500.00", VerlaagdTabel());
    RegistreerKoppelTabel("3000.00", Box3Tabel());
    RegistreerKoppelTabel("8000.00", VermogenTabel());
    RegistreerKoppelTabel("5000.00", AanslagenTabel());
    return true;
}();

}  // namespace

void VulAftrekPaginas(std::vector<TRubriekPagina>& Paginas) {
    (void)Geregistreerd;
    const auto Zet = [&Paginas](const char* Code, auto Bouw, auto Koppel, auto Regels,
                                std::function<void(TSubFrmDoos&)> Bewaar = {}) {
        for (TRubriekPagina& P : Paginas)
            if (AnsiString(P.Code) == Code) {
                P.Bouw = Bouw;
                P.Koppel = Koppel;
                P.Regels = Regels;
                P.Bewaar = std::move(Bewaar);
            }
    };
    Zet("1180.00", BouwLeningen, KoppelLeningen, RegelsLeningen, [](TSubFrmDoos&) {
        BewaarLeningen();
        VerversLeningen();
    });
    Zet("2010.00", BouwAandelen, KoppelAandelen, RegelsAandelen, [](TSubFrmDoos&) {
        BewaarAandelen();
        VerversAandelen();
    });
    Zet("1430.00", BouwZorgkosten, KoppelZorgkosten, RegelsZorgkosten);
    Zet("1440.00", BouwStudie, KoppelStudie, RegelsStudie);
    Zet("1440.40", BouwBeurs, KoppelBeurs, std::function<void(TSubFrmDoos&)>{}, [](TSubFrmDoos&) {
        BewaarStudie();
        VerversStudie();
    });
    Zet("4100.00", BouwElders, KoppelElders, RegelsElders);
    Zet("4000.00", BouwPremie, KoppelPremie, RegelsPremie);
    Zet("2040.00", BouwVerliezenAB, KoppelVerliezenAB, std::function<void(TSubFrmDoos&)>{});
    Zet("3850.00", BouwVerliesOud, KoppelVerliesOud, std::function<void(TSubFrmDoos&)>{});
    Zet("3860.00", BouwRevisie, KoppelRevisie, std::function<void(TSubFrmDoos&)>{});
    Zet("1100.00", BouwWoning, KoppelWoning, RegelsWoning);
    Zet("1400.00", BouwAlimentatie, KoppelAlimentatie, std::function<void(TSubFrmDoos&)>{});
    Zet("3800.00", BouwBijzonder, KoppelBijzonder, RegelsBijzonder);
    Zet("4170.00", BouwBelgie, KoppelBelgie, std::function<void(TSubFrmDoos&)>{});
    Zet("4180.00", BouwDuitsland, KoppelDuitsland, RegelsDuitsland);
    Zet("5000.00", BouwAanslagen, KoppelAanslagen, RegelsAanslagen);
    Zet("1448.00", BouwGiften, KoppelGiften, RegelsGiften);
    Zet("2000.00", BouwBox2, KoppelBox2, std::function<void(TSubFrmDoos&)>{});
    Zet("1200.00", BouwBijleen, KoppelBijleen, std::function<void(TSubFrmDoos&)>{});
    Zet("4500.00", BouwVerlaagd, KoppelVerlaagd, std::function<void(TSubFrmDoos&)>{});
    Zet("3000.00", BouwBox3, KoppelBox3, std::function<void(TSubFrmDoos&)>{});
    Zet("8000.00", BouwVermogen, KoppelVermogen, std::function<void(TSubFrmDoos&)>{});
}
