#include "mainwindow/SubFrmDoosInkomen.h"

#include <QPushButton>
#include <QWidget>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <string>

#include "calculation/Jaartabellen.h"
#include "calculation/Lijfrente.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Winst.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

namespace {

using K = TKoppelKolom;
using V = TVarSoort;

// ---------------------------------------------------------------------------------------------------
// The page description: one line per caption with its control. A page that shows both persons makes
// each control twice, with "A" (filer) and "E" (partner, Tag 1) after its name.

enum class TVorm : std::uint8_t {
    Bedrag,  // read-only amount (calc label)
    Getal,   // an amount typed into a one-cell grid
    JaNee,   // radio group "Nee"/"Ja"
    Keuze,   // radio group with its own items and characters
    Tekst,   // a text typed into a one-cell grid
    Datum,   // a date typed into a one-cell grid
    Kop,     // a caption without a control
};

struct TRegel {
    const char* LabelNaam = "";
    const char* Caption = "";
    const char* Control = "";
    TVorm Vorm = TVorm::Bedrag;
    TVarSoort Soort = TVarSoort::PB;
    Int32 Nummer = 0;
    const char* Bron = "";
    const char* Naam = "";    // the named variable of the kinds that go by name
    const char* Keuzes = "";  // "&Nee|&Ja|&Starter"
    const char* Tekens = "";  // "njs"
    bool InEnBerekend = false;
    const char* Link = "";       // hyperlink of the caption
    const char* FilerNaam = "";  // the filer's control when its name does not end in "A"
};

struct TPaginaDef {
    std::vector<TRegel> Regels;
    bool BeidePersonen = false;
    // Controls beyond the lines, with their binding rows.
    std::function<void(TSubFrmDoos&, QWidget*)> ExtraBouw;
    TKoppelTabel ExtraRijen;
    // The page's rules (ToonToestand).
    std::function<void(TSubFrmDoos&, QWidget*)> Toestand;
    // Runs at binding, before the table is bound.
    std::function<void(TSubFrmDoos&, QWidget*)> BijKoppelen;
};

constexpr int KapX = 16, KolX = 400, Kol2X = 510, Boven = 40, Hoogte = 22;

template <class T>
T* Maak(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y) {
    T* W = vq::create<T>(&F, Blad);
    W->setObjectName(vq::qs(Naam));
    W->move(X, Y);
    return W;
}

TNewLabel* Kap(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, const AnsiString& Tekst, int X, int Y) {
    auto* L = Maak<TNewLabel>(F, Blad, Naam, X, Y);
    L->SetCaption(Tekst);
    return L;
}

TCalcLabel* Bedrag(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y, TvalType Soort = valInt) {
    auto* L = Maak<TCalcLabel>(F, Blad, Naam, X, Y);
    L->SetHetType(Soort);
    L->SetAlignment(taRightJustify);
    L->SetLabelOpmaak(loGetal);
    L->resize(90, 16);
    return L;
}

TKolomGrid* Grid(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y, Int32 Kolommen, Int32 Rijen,
                 TvalType Soort = valInt, Int32 Lengte = 11) {
    auto* G = Maak<TKolomGrid>(F, Blad, Naam, X, Y);
    G->ZetAfmetingen(Kolommen, Rijen, Kolommen, Rijen);
    for (Int32 C = 0; C < Kolommen; ++C) {
        G->ZetValidatie(C, Soort);
        G->ZetMaxKars(C, static_cast<std::int16_t>(Lengte));
        if (Soort == valInt) G->ZetValutaDisp(C, vdNormaal);
    }
    G->SetSizeGridGoed();
    return G;
}

std::vector<AnsiString> Splits(const char* Tekst) {
    std::vector<AnsiString> Delen(1);
    for (const char* C = Tekst; *C; ++C) {
        if (*C == '|')
            Delen.emplace_back();
        else
            Delen.back() += *C;
    }
    return Delen;
}

TVitRadioGroup* Groep(TSubFrmDoos& F, QWidget* Blad, const AnsiString& Naam, int X, int Y, const char* Keuzes,
                      const char* Tekens) {
    auto* G = Maak<TVitRadioGroup>(F, Blad, Naam, X, Y);
    G->SetItems(Splits(Keuzes));
    G->SetEnabledChars(Tekens);
    return G;
}

AnsiString Naam(const TRegel& R, int P, bool Beide) {
    if (Beide && P == 0 && *R.FilerNaam) return R.FilerNaam;
    return Beide ? AnsiString(R.Control) + (P == 0 ? "A" : "E") : AnsiString(R.Control);
}

// A label shows a text when its variable is one.
bool IsTekst(const TRegel& R) {
    if (R.Soort == V::Code || R.Soort == V::Tekst || R.Soort == V::AlgemeneCode) return true;
    const auto It = KoppelNamen().find(R.Naam);
    if (It == KoppelNamen().end() || !It->second.Adres) return false;
    return std::holds_alternative<TekstVariabele>(It->second.Adres(0, R.Nummer));
}

void BouwRegel(TSubFrmDoos& F, QWidget* Blad, const TRegel& R, int Y, bool Beide) {
    if (*R.LabelNaam) {
        TNewLabel* L = Kap(F, Blad, R.LabelNaam, R.Caption, KapX, Y + 2);
        if (*R.Link) {
            L->Hyperlink = R.Link;
            L->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        }
    }
    if (R.Vorm == TVorm::Kop) return;
    for (int P = 0; P < (Beide ? 2 : 1); ++P) {
        const AnsiString N = Naam(R, P, Beide);
        const int X = P == 0 ? KolX : Kol2X;
        QWidget* W = nullptr;
        switch (R.Vorm) {
            case TVorm::Bedrag: {
                TCalcLabel* L = Bedrag(F, Blad, N, X, Y + 2, IsTekst(R) ? valTekst : valInt);
                if (*R.Link && Beide) {
                    L->Hyperlink = R.Link;
                    L->OnClick = [&F, P](TVitCustomLabel& S) {
                        P == 0 ? F.LinkAangeverClick(&S) : F.LinkEchtgenootClick(&S);
                    };
                }
                W = L;
                break;
            }
            case TVorm::Getal: W = Grid(F, Blad, N, X, Y, 1, 1); break;
            case TVorm::Tekst: W = Grid(F, Blad, N, X, Y, 1, 1, valTekst, 40); break;
            case TVorm::Datum: W = Grid(F, Blad, N, X, Y, 1, 1, valDatum, 10); break;
            case TVorm::JaNee: W = Groep(F, Blad, N, X, Y, "&Nee|&Ja", "nj"); break;
            case TVorm::Keuze: W = Groep(F, Blad, N, X, Y, R.Keuzes, R.Tekens); break;
            case TVorm::Kop: break;
        }
        if (W && P == 1) vq::setTag(W, 1);
    }
}

// The control names of the table rows: they live as long as the program.
const char* BewaarNaam(const AnsiString& Naam) {
    static std::deque<std::string> Namen;
    return Namen.emplace_back(Naam).c_str();
}

TKoppelTabel Tabel(const TPaginaDef& D) {
    TKoppelTabel T;
    for (const TRegel& R : D.Regels) {
        if (R.Vorm == TVorm::Kop) continue;
        const bool Grid = R.Vorm == TVorm::Getal || R.Vorm == TVorm::Tekst || R.Vorm == TVorm::Datum;
        for (int P = 0; P < (D.BeidePersonen ? 2 : 1); ++P) {
            TKoppelRij Rij;
            Rij.Control = BewaarNaam(Naam(R, P, D.BeidePersonen));
            Rij.Kol = Grid ? 0 : -1;
            Rij.Rij = Grid ? 0 : -1;
            Rij.Kolom = D.BeidePersonen ? (P == 0 ? K::A : K::E) : K::Huidig;
            Rij.Soort = R.Soort;
            Rij.Nummer = R.Nummer;
            Rij.Naam = R.Naam;
            Rij.Invoer = R.Vorm != TVorm::Bedrag;
            Rij.InEnBerekend = R.InEnBerekend;
            Rij.Bron = R.Bron;
            T.push_back(Rij);
        }
    }
    for (const TKoppelRij& R : D.ExtraRijen) T.push_back(R);
    return T;
}

// ---------------------------------------------------------------------------------------------------
// Helpers of the rules

Int32 Pb(Int32 P, Int32 Item) { return PersoonsItem(P == 1 ? 1 : 0, Item); }
bool IsCode(Int32 P, Int32 Item, const char* Waarde) { return PersoonsCode(P == 1 ? 1 : 0, Item) == Waarde; }

template <class T = QWidget>
T* Kind(QWidget* Blad, const char* Naam) {
    return Blad ? Blad->findChild<T*>(Naam) : nullptr;
}
void Zichtbaar(QWidget* Blad, const char* Naam, bool Aan) {
    if (QWidget* W = Kind(Blad, Naam)) W->setVisible(Aan);
}
void Actief(QWidget* Blad, const char* Naam, bool Aan) {
    QWidget* W = Kind(Blad, Naam);
    if (!W) return;
    if (auto* B = dynamic_cast<IBoundControl*>(W))
        B->SetEnabled(Aan);
    else
        W->setEnabled(Aan);
}

TKoppelRij Cel(const char* Control, Int32 Kol, Int32 Rij, TVarSoort Soort, Int32 Nummer, bool Invoer, const char* Bron,
               const char* Naam = "") {
    TKoppelRij R;
    R.Control = Control;
    R.Kol = Kol;
    R.Rij = Rij;
    R.Soort = Soort;
    R.Nummer = Nummer;
    R.Naam = Naam;
    R.Invoer = Invoer;
    R.Bron = Bron;
    return R;
}

// ---------------------------------------------------------------------------------------------------
// Named variables of these pages

constexpr Int32 ZaRijen = 9, ZaKolommen = 6, RuimteJaren = 8, RuimteVelden = 21;

std::array<TNaamBedragRegel, 2>& Percelen() {
    static std::array<TNaamBedragRegel, 2> P;
    return P;
}
// The stored record as it was read, so that only a change is written back.
std::array<TPerceel, 2>& GelezenPercelen() {
    static std::array<TPerceel, 2> P;
    return P;
}
std::array<bool, 2>& PerceelGeladen() {
    static std::array<bool, 2> G{};
    return G;
}

std::size_t Pi(Int32 P) { return P == 1 ? 1 : 0; }

const bool NamenGeregistreerd = [] {
    RegistreerKoppelNaam("NietGerZATabel", {V::Tabel, ZaRijen * ZaKolommen, [](Int32 P, Int32 I) -> TVariabele {
                                                return &NietGerZATabel[Pi(P)][static_cast<std::size_t>(I / ZaKolommen)]
                                                                      [static_cast<std::size_t>(I % ZaKolommen)];
                                            }});
    RegistreerKoppelNaam("Inhaalruimtetabel",
                         {V::Tabel, RuimteJaren * RuimteVelden, [](Int32 P, Int32 I) -> TVariabele {
                              return &Inhaalruimtetabel[Pi(P)][static_cast<std::size_t>(I / RuimteVelden)]
                                                       [static_cast<std::size_t>(I % RuimteVelden)];
                          }});
    RegistreerKoppelNaam("LijfrentePremieRecord",
                         {V::Veld, 20, [](Int32 P, Int32 I) -> TVariabele {
                              return &LijfrentePremieRecord[Pi(P)][static_cast<std::size_t>(I)];
                          }});
    RegistreerKoppelNaam("ReserveringsruimteTekst", {V::Berekend, 1, [](Int32 P, Int32) -> TVariabele {
                                                         return TekstVariabele{&ReserveringsruimteTekst[Pi(P)], 79};
                                                     }});
    RegistreerKoppelNaam("ResultatenrekeningTekst", {V::Berekend, 1, [](Int32 P, Int32) -> TVariabele {
                                                         return TekstVariabele{&ResultatenrekeningTekst[Pi(P)], 80};
                                                     }});
    RegistreerKoppelNaam("MaxReiskosten", {V::Berekend, 1, [](Int32, Int32) -> TVariabele {
                                               static Int32 Maximum = 0;
                                               Maximum = std::numeric_limits<Int32>::max();
                                               BegrensOp2150(Maximum);
                                               return &Maximum;
                                           }});
    RegistreerKoppelNaam("HuidigPerceel",
                         {V::Veld, 1, [](Int32 P, Int32) -> TVariabele { return &HuidigPerceel[Pi(P)]; }});
    // The parcel: texts 0, 1 and 3, the price (amount 3, copied to amount 0 by the calculation), the book
    // value (amount 1), the cessation profit (the result) and the cessation code.
    RegistreerKoppelNaam("Perceel.Tekst",
                         {V::Veld, 4, [](Int32 P, Int32 I) -> TVariabele {
                              return TekstVariabele{&Percelen()[Pi(P)].Tekst[static_cast<std::size_t>(I)], 40};
                          }});
    RegistreerKoppelNaam("Perceel.Bedrag", {V::Veld, 4, [](Int32 P, Int32 I) -> TVariabele {
                                                return &Percelen()[Pi(P)].Bedrag[static_cast<std::size_t>(I)];
                                            }});
    RegistreerKoppelNaam("Perceel.Resultaat",
                         {V::Veld, 1, [](Int32 P, Int32) -> TVariabele { return &Percelen()[Pi(P)].Resultaat; }});
    RegistreerKoppelNaam("Perceel.Code", {V::Veld, 1, [](Int32 P, Int32) -> TVariabele {
                                              return TekstVariabele{&Percelen()[Pi(P)].Code, 1};
                                          }});
    return true;
}();

}  // namespace

TNaamBedragRegel& PerceelInvoer(Int32 P) { return Percelen()[Pi(P)]; }

void LaadPerceel(Int32 P) {
    const std::size_t I = Pi(P);
    const Int32 Nr = BegrensTeller(HuidigPerceel[I], PercelenPerPersoon);
    GelezenPercelen()[I] = Percelenlijst[I][static_cast<std::size_t>(Nr - 1)];
    Percelen()[I] = LeesNaamBedragRegel(GelezenPercelen()[I]);
    PerceelGeladen()[I] = true;
}

void BewaarPerceel(Int32 P) {
    const std::size_t I = Pi(P);
    if (!PerceelGeladen()[I]) return;
    TPerceel Nieuw = GelezenPercelen()[I];
    SchrijfNaamBedragRegel(Percelen()[I], Nieuw);
    // Untouched: the list keeps what it holds (a return read meanwhile is not overwritten).
    if (Nieuw == GelezenPercelen()[I]) return;
    const Int32 Nr = BegrensTeller(HuidigPerceel[I], PercelenPerPersoon);
    Percelenlijst[I][static_cast<std::size_t>(Nr - 1)] = Nieuw;
    GelezenPercelen()[I] = Nieuw;
}

namespace {

// ---------------------------------------------------------------------------------------------------
// "0970.00": entrepreneur deduction and SME exemption

// The controls that only count with the hours criterion met.
constexpr std::array<const char*, 15> UrenControls{
    "LWinstZA",   "LStartersAF",       "ergStartAf",      "LafSO",  "ergSO", "LMWU",
    "kgUrenMee",  "LwinstMA",          "clWinstMee",      "LminMA", "LisMA", "kgWinstCorrM",
    "LWinstCorr", "clWinstZelfnaCorr", "clWinstMeeNaCorr"};

constexpr const char* Bron3213 = "3.213";

TPaginaDef Pagina0970() {
    TPaginaDef D;
    D.Regels = {
        {"LUrenKrit", "Voldoet aan urencriterium?", "ergUrenKrit", TVorm::JaNee, V::Code, 12050,
         "3.213 step 9.4; 6.126 kind 105; 10.143 12050 JN_urenKrit"},
        {"LWinstZA", "Winst voor zelfstandigenaftrek", "clWinstZelfnaCorr", TVorm::Bedrag, V::PB, 6056,
         "3.213 step 9.2: P6056; 6.126 kind 105; 10.143 b_WinstZA"},
        {"LWinstCorr", "Zelfstandigenaftrek", "clZelfstandigenaftrek", TVorm::Bedrag, V::PB, 6059,
         "3.213 step 9.4: P6059; 10.143 b_ZELFAF_Sec"},
        {"LStartersAF", "Startersaftrek", "ergStartAf", TVorm::JaNee, V::Code, 12021,
         "3.213 step 9.4: code 12021; 6.126 kind 105; 10.143 JN_starter"},
        {"LStartersaftrek", "Startersaftrek", "clStartersaftrek", TVorm::Bedrag, V::PB, 6060,
         "3.213 step 9.4: P6060; 10.143 b_zelfAF_Start"},
        {"LafSO", "S&O-aftrek", "ergSO", TVorm::Keuze, V::Code, 12022,
         "3.213 step 9.4: code 12022; 6.126 kind 105 (\"j\", \"s\"); 10.143 JN_SO", "", "&Nee|&Ja|&Starter", "njs"},
        {"LOverruleSO", "Overrulebedrag S&O", "kgSO", TVorm::Getal, V::PB, 6302,
         "3.213 step 9.4: P6302; 6.126 kind 105; 10.143 b_zelfaf_so_overrule"},
        {"LSOaftrek", "S&O-aftrek", "clSOaftrek", TVorm::Bedrag, V::PB, 6063,
         "3.213 step 9.4: P6063; 10.143 b_zelfaf_so"},
        {"LMWU", "Uren meewerkaftrek", "kgUrenMee", TVorm::Getal, V::PB, 6053,
         "3.213 step 9.4: P6053; 6.126 kind 105; 10.143 b_urenMeew"},
        {"LwinstMA", "Winst voor meewerkaftrek", "clWinstMee", TVorm::Bedrag, V::PB, 6057,
         "3.213 step 9.2: P6057; 6.126 kind 105; 10.143 b_winstMA_ctot"},
        {"LminMA", "Correctie", "kgWinstCorrM", TVorm::Getal, V::PB, 6054,
         "3.213 step 9.2: P6054; 6.126 kind 105; 10.143 b_Winst_NietMW"},
        {"LisMA", "Winst voor meewerkaftrek na correctie", "clWinstMeeNaCorr", TVorm::Bedrag, V::PB, 6394,
         "3.213 step 9.2: P6394; 10.143 b_winstMA_NaCorr"},
        {"LMeewerkaftrek", "Meewerkaftrek", "clMeewerkaftrek", TVorm::Bedrag, V::PB, 6061,
         "3.213 step 9.4: P6061; 10.143 b_MeeWerkAf"},
        {"LStakingsaftrek", "Staking onderneming", "ergStakingsaftrek", TVorm::JaNee, V::Code, 12051,
         "3.213 step 9.9: code 12051; 6.126 kind 105; 10.143 JN_StakingsAfN"},
        {"LStakingsafVJ", "Eerder genoten stakingsaftrek", "kgStkAfVrgdJrn", TVorm::Getal, V::PB, 6271,
         "3.213 step 9.9: P6271; 6.126 kind 105; 10.143 b_StkAfVrgdJrn"},
        {"LWinstStaking", "Winst voor stakingsaftrek", "clWinstStaking", TVorm::Bedrag, V::PB, 6395,
         "3.213 step 9.2: P6395; 6.126 kind 105; 10.143 b_WinstvoorStakingsaftrek_NaCorr"},
        {"LStakingsaftrekBedrag", "Stakingsaftrek", "clStakingsaftrek", TVorm::Bedrag, V::PB, 6268,
         "3.213 step 9.9: P6268; 10.143 b_StakingsAf"},
        {"LStarterArbOng", "Startersaftrek bij arbeidsongeschiktheid", "ERGstarARbOng", TVorm::JaNee, V::Code, 12012,
         "3.213 step 9.9: code 12012; 10.143 JaNeeStartAO"},
        {"LStarterArbOngBedrag", "Startersaftrek bij arbeidsongeschiktheid", "clStarterArbOng", TVorm::Bedrag, V::PB,
         6606, "3.213 step 9.9: P6606; 10.143 b_starterarb"},
        {"LToepassenZA", "Toch verrekenen Rest ZA (F1-help)? ", "ErgToepassenZA", TVorm::JaNee, V::Code, 12039,
         "3.213 step 9.6: code 12039; 6.126 NietGerealiseerdeZA; 10.143 JN_TOchToepassenZA"},
        {"LOndernemersaftrek", "Ondernemersaftrek", "clOndernemersaftrek", TVorm::Bedrag, V::PB, 6269,
         "3.213 step 9.10: P6269; 10.143 b_Ondernemersaftrek"},
        {"LWinstMKB", "Winst na ondernemersaftrek", "clWinstMKB", TVorm::Bedrag, V::PB, 6607,
         "3.213 step 9.10: P6607; 10.143 b_winsttbvMkv"},
        {"LMKB", "MKB-winstvrijstelling", "clMKB", TVorm::Bedrag, V::PB, 6608, "3.213 step 9.10: P6608; 10.143 b_MKB"},
        {"LNietGerZA", "Niet gereal.zelfst.aftrek", "", TVorm::Kop},
    };
    // The carry-forward of the open self-employed deduction: a row per year 2011-2019; the open amount is
    // typed, the used amount and the remainder are the calculation's.
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        const int Y = Boven + Hoogte * 24;
        TKolomGrid* G = Grid(F, Blad, "kgNietGerZA", KolX - 100, Y, 4, ZaRijen);
        G->ZetValidatie(0, valJaarInt);
        G->ZetMaxKars(0, 4);
        G->ZetValutaDisp(0, vdGeen);
        const std::array<const char*, 4> Koppen{"Jaar", "Bedrag", "Benut", "Resteert"};
        for (Int32 C = 0; C < 4; ++C) {
            G->ZetKopRegel(C, Koppen[static_cast<std::size_t>(C)]);
            G->ZetKolomReadonly(C, C != 1);
        }
    };
    for (Int32 R = 0; R < ZaRijen; ++R) {
        const auto I = [R](Int32 Kolom) { return R * ZaKolommen + Kolom; };
        D.ExtraRijen.push_back(
            Cel("kgNietGerZA", 0, R, V::Tabel, I(ZaJaar), false, "3.213 step 9.1", "NietGerZATabel"));
        D.ExtraRijen.push_back(Cel("kgNietGerZA", 1, R, V::Tabel, I(ZaOpen), true,
                                   "3.213 step 9.6; 6.126 NietGerealiseerdeZA \"Bedrag\"", "NietGerZATabel"));
        D.ExtraRijen.push_back(Cel("kgNietGerZA", 2, R, V::Tabel, I(ZaGebruikt), false,
                                   "3.213 step 9.6; 6.126 \"Benut\"", "NietGerZATabel"));
        D.ExtraRijen.push_back(Cel("kgNietGerZA", 3, R, V::Tabel, I(ZaRest), false,
                                   "3.213 step 9.7; 6.126 \"Resteert\"", "NietGerZATabel"));
    }
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        const bool Uren = IsCode(P, 12050, "j");
        for (const char* N : UrenControls) Actief(Blad, N, Uren);
        const bool SO = Uren && (IsCode(P, 12022, "j") || IsCode(P, 12022, "s"));
        Zichtbaar(Blad, "LOverruleSO", SO);
        Zichtbaar(Blad, "kgSO", SO);
        const AnsiString& Staking = PersoonsCode(P == 1 ? 1 : 0, 12051);
        const bool Eerder = !Staking.empty() && Staking != "n";
        Actief(Blad, "LStakingsafVJ", Eerder);
        Actief(Blad, "kgStkAfVrgdJrn", Eerder);
        // The old open deduction asks for the choice only when there is some, profit is left after this
        // year's deduction to set it off against, and the hours criterion does not already let it be used.
        const bool Rest = Pb(P, 6211) > 0 && Pb(P, 6120) > 0 && (!Uren || IsCode(P, 12021, "j"));
        Zichtbaar(Blad, "LToepassenZA", Rest);
        Zichtbaar(Blad, "ErgToepassenZA", Rest);
    };
    return D;
}

}  // namespace

namespace {

// ---------------------------------------------------------------------------------------------------
// "0965.00" and "0966.00": the old-age reserve

TPaginaDef Pagina0965() {
    TPaginaDef D;
    D.Regels = {
        {"LUrenFor", "Voldoet aan urencriterium?", "ergUrenFor", TVorm::JaNee, V::Code, 12050,
         "3.213 step 7.3: code 12050; 6.126 kind 106; 10.143 JN_urenKrit"},
        {"LWelFor", "Toevoegen aan oudedagsreserve?", "ergWelFOR", TVorm::JaNee, V::Code, 12023,
         "3.213 step 7.3: code 12023; 6.126 kind 106; 10.143 JN_WEL_for"},
        {"LVermogen", "Ondernemingsvermogen inclusief FOR per 31-12-2020", "", TVorm::Kop},
        {"LVermogenEZ", "Eenmanszaken (uit jaarstukken)", "clOndVermEZ", TVorm::Bedrag, V::PB, 6581,
         "3.205 step 2f: P6581; 3.213 step 7.2; 10.143 b_OndVermTot3112EZ"},
        {"LVermogenSV", "Samenwerkingsverbanden (uit jaarstukken)", "clOndVermSV", TVorm::Bedrag, V::PB, 6586,
         "3.205 step 2g: P6586; 10.143 b_OndVermTot3112SV"},
        {"LVermogenCor", "Correctie", "kgOndVermCor", TVorm::Getal, V::PB, 6591,
         "3.213 step 7.2: P6591; 10.143 b_OndVermTot3112cor"},
        {"LOverigResEZ", "Overige reserves eenmanszaken", "clOverigResEZ", TVorm::Bedrag, V::PB, 6582,
         "3.205 step 2f: P6582; 10.143 b_OverigRes3112EZ"},
        {"LOverigResSV", "Overige reserves samenwerkingsverbanden", "clOverigResSV", TVorm::Bedrag, V::PB, 6587,
         "3.205 step 2g: P6587; 10.143 b_OverigRes3112SV"},
        {"LOverigResCor", "Correctie overige reserves", "kgOverigResCor", TVorm::Getal, V::PB, 6592,
         "3.213 step 7.2: P6592; 10.143 b_OverigRes3112cor"},
        {"LOndVermInclFor", "Ondernemingsvermogen inclusief FOR per 31-12-2020", "clOndVermExRes", TVorm::Bedrag, V::PB,
         6600, "3.213 step 7.2: P6600; 6.126 kind 106; 10.143 b_OndVermExReserves"},
        {"LStandForEZ", "Stand FOR 1-1 eenmanszaken", "clStandForEZ", TVorm::Bedrag, V::PB, 6583,
         "3.205 step 2f: P6583; 10.143 b_StandFor11EZ"},
        {"LStandForSV", "Stand FOR 1-1 samenwerkingsverbanden", "clStandForSV", TVorm::Bedrag, V::PB, 6588,
         "3.205 step 2g: P6588; 10.143 b_StandFor11SV"},
        {"LStandForCor", "Correctie stand FOR 1-1", "kgStandForCor", TVorm::Getal, V::PB, 6593,
         "3.213 step 7.2: P6593; 10.143 b_StandFor11cor"},
        {"LStandFor11", "Stand oudedagsreserve op 1-1-2020", "clStandFor11", TVorm::Bedrag, V::PB, 6598,
         "3.213 step 7.2: P6598; 6.126 kind 106; 10.143 b_StandFor11gez"},
        {"LVerhoging", "Verhoging dotatieruimte", "kgVerhoging", TVorm::Getal, V::PB, 6601,
         "3.213 step 7.3: P6601; 10.143 b_FORVerhgDotRuimte"},
        {"LWinstFor", "Winst waarover", "clWinstFor", TVorm::Bedrag, V::PB, 6303,
         "3.213 step 7.3: P6303; 6.126 kind 106; 10.143 b_winstFOR"},
        {"LForCorr", "Correctie", "kgForCorr", TVorm::Getal, V::PB, 6019,
         "3.213 step 7.3: P6019; 6.126 kind 106; 10.143 b_forCorr"},
        {"LForPensioen", "Pensioenpremies", "kgForPensioen", TVorm::Getal, V::PB, 6065,
         "3.213 step 7.3: P6065; 6.126 kind 106; 10.143 b_FOR_pensioen"},
        {"LWinstForPP", "Winst na correctie en pensioenpremies", "clWinstForPP", TVorm::Bedrag, V::PB, 6304,
         "3.213 step 7.3: P6304; 10.143 b_WinstForIncPP"},
        {"LForToeUitWinst", "Toevoeging volgens winst", "clForToeUitWinst", TVorm::Bedrag, V::PB, 6305,
         "3.213 step 7.3: P6305; 10.143 b_ForToeUitWinst"},
        {"LInhaal", "Inhaaltoevoegingen", "kgForInhaal", TVorm::Getal, V::PB, 6067,
         "3.213 step 7.3: P6067; 6.126 kind 106; 10.143 b_forInhaal"},
        {"LDotatieruimte", "Dotatieruimte", "clDotatieruimte", TVorm::Bedrag, V::PB, 6066,
         "3.213 step 7.3: P6066; 10.143 b_FOR_Dotatieruimte"},
        {"LForToevoeging", "Toevoeging aan oudedagsreserve", "clForToevoeging", TVorm::Bedrag, V::PB, 6085,
         "3.213 step 7.3: P6085; 10.143 b_FORToe"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        auto* E = Maak<TVitEtiket>(F, Blad, "eeTeOudFOR", Kol2X + 100, Boven);
        E->ZetTekst("Geen toevoeging, is\npensioengerechtigd ");
        E->SetLabelOpmaak(loAttentie);
        E->hide();
        auto* N = Kap(F, Blad, "NlVofDeel", "Aandeel VOF uit jaarstukken", Kol2X + 100, Boven + Hoogte * 4 + 2);
        N->SetLabelOpmaak(loInfo);
        N->hide();
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        // The age of the calculation's pension test: from 65 no addition is made.
        Zichtbaar(Blad, "eeTeOudFOR", AowLeeftijd[Pi(P)] > 64);
        Zichtbaar(Blad, "NlVofDeel", Pb(P, 6586) > 0);
    };
    return D;
}

TPaginaDef Pagina0966() {
    TPaginaDef D;
    D.Regels = {
        {"LOndGestaakt", "Werd onderneming gestaakt?", "ergOndGestaakt", TVorm::JaNee, V::Code, 12049,
         "3.213 step 7.7: code 12049; 6.126 kind 107; 10.143 JN_OndGestaaktFOR"},
        {"Lurenkrit2", "Voldeed de ondernemer in ###- wel aan het urencriterum?", "ergTweedeJaarGeenUren", TVorm::JaNee,
         V::Code, 12035, "3.213 step 7.7: code 12035; 6.126 kind 107; 10.143 JN_urenKritVorigJaar"},
        {"LStandFor", "Stand FOR per 1-1-2020", "clStandFor", TVorm::Bedrag, V::PB, 6598,
         "3.213 step 7.2: P6598; 6.126 kind 107"},
        {"LOndVerm", "Ondernemingsvermogen per 31-12-2020 (incl. FOR)", "clOndVerm", TVorm::Bedrag, V::PB, 6600,
         "3.213 step 7.2: P6600; 6.126 kind 107"},
        {"LForToe", "Toevoeging aan oudedagsreserve", "clForToe", TVorm::Bedrag, V::PB, 6085, "3.213 step 7.3: P6085"},
        {"LStandFict", "Stand oudedagsreserve voor afnemingen", "clStandFict", TVorm::Bedrag, V::PB, 6071,
         "3.213 step 7.5: P6071; 10.143 b_Stand_For_fict"},
        {"LAfLijfrente", "Afname door lijfrente", "clAfLijfrente", TVorm::Bedrag, V::PB, 6073,
         "3.213 step 7.5: P6073 (card totals 1184 + 1185); 10.143 b_for_af_lr"},
        {"LAfTeveel", "Lijfrente boven de reserve", "clAfTeveel", TVorm::Bedrag, V::PB, 6122,
         "3.213 step 7.6: P6122; 10.143 b_for_af_lrTENONRECHTE"},
        {"LRedenAfname", "Onbelaste afname wegens ", "kgRedenAfname", TVorm::Tekst, V::Tekst, 10079,
         "6.126 kind 107 (the entered reason text); 10.143 text 10079 OnbelastFor"},
        {"LDoorschuif", "Onbelaste afname (bedrag)", "kgDoorschuif", TVorm::Getal, V::PB, 6309,
         "3.213 step 7.6: P6309; 6.126 kind 107; 10.143 b_FOR_doorschuifIntik"},
        {"LDoorschuifBer", "Onbelaste afname", "clDoorschuif", TVorm::Bedrag, V::PB, 6308,
         "3.213 step 7.6: P6308; 10.143 b_FOR_doorschuif"},
        {"LVerplAfn", "Verplichte afname", "clVerplAfn", TVorm::Bedrag, V::PB, 6310,
         "3.213 step 7.7: P6310; 10.143 b_for_VerplAfn"},
        {"LAfnameStaking", "Afname bij staking", "clAfnameStaking", TVorm::Bedrag, V::PB, 6311,
         "3.213 step 7.7: P6311; 10.143 b_For_afnameStaking"},
        {"LForOnt", "Afnemingen oudedagsreserve", "clForOnt", TVorm::Bedrag, V::PB, 6087,
         "3.213 step 7.8: P6087; 10.143 b_FORont"},
        {"LStandEind", "Stand oudedagsreserve per 31-12-2020", "clStandEind", TVorm::Bedrag, V::PB, 6082,
         "3.213 step 7.8: P6082; 10.143 b_for_stand_eind"},
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const bool Uren = IsCode(F.HuidigePersoon(), 12050, "j");
        Actief(Blad, "Lurenkrit2", !Uren);
        Actief(Blad, "ergTweedeJaarGeenUren", !Uren);
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// "0972.00", "0978.00", "0845.00", "0900.00", "0820.00", "0960.00": profit corrections and particulars

TPaginaDef Pagina0972() {
    TPaginaDef D;
    D.Regels = {
        {"LStakingPrive", "Stakingswinst in onttrekkingen", "clStakingPrive", TVorm::Bedrag, V::Kaarttotaal, 1244,
         "6.126 kind 105: total item 1244; 2.141 \"0816.00\" 3:1244r"},
        {"LStakingGrond", "Stakingswinst in onttrekkingen grond", "clStakingGrond", TVorm::Bedrag, V::PB, 6415,
         "6.126 kind 105: P6415; 10.143 b_StakingswinstGrond"},
        {"LStakingFor", "Stakingswinst via afname oudedagsreserve", "clStakingFor", TVorm::Bedrag, V::PB, 6311,
         "6.126 kind 105: P6311; 3.213 step 7.7"},
        {"LStakingOverig", "Overige stakingswinst ", "clStakingOverig", TVorm::Bedrag, V::Kaarttotaal, 1427,
         "6.126 kind 105: total item 1427; 3.213 step 9.2"},
        {"LStakingJS", "Stakingswinst in jaarstukken", "clStakingJS", TVorm::Bedrag, V::PB, 6548,
         "3.205 step 2f: P6548; 10.143 b_winstStakingJS"},
        {"LStakingswinst", "Stakingswinst", "clStakingswinst", TVorm::Bedrag, V::PB, 6273,
         "3.205 results: P6273; 3.213 step 9.2; 10.143 b_Stakingswinst"},
        {"LWinstStakingSW", "Winst voor stakingsaftrek", "clWinstStakingSW", TVorm::Bedrag, V::PB, 6395,
         "3.213 step 9.2: P6395; 6.126 kind 105"},
        {"LStakingsaftrekSW", "Stakingsaftrek", "clStakingsaftrekSW", TVorm::Bedrag, V::PB, 6268,
         "3.213 step 9.9: P6268; 10.143 b_StakingsAf"},
    };
    return D;
}

TPaginaDef Pagina0978() {
    TPaginaDef D;
    D.Regels = {
        {"LAfzienGezamenlijk", "Ziet af van gezamenlijke methode verrekening bronbelasting", "ERGGezamenlijk",
         TVorm::JaNee, V::Code, 12013, "6.126 kind 134 flag line; 10.143 12013 janeeAfziengezamenlijk"},
        {"LAftrek", "Verzoekt buitenl. belasting over winst af te trekken", "Ergaftrek", TVorm::JaNee, V::Code, 12011,
         "6.126 kind 134 flag line; 10.143 12011 janeeAftrekEldersWinst"},
        {"LDeelvisser", "Winst als deelvisser", "Kgdeelvisser", TVorm::Getal, V::PB, 6557,
         "6.126 kind 134: P6557; 3.213 step 9.11-12; 10.143 b_deelvisser"},
        {"LZvwWinst", "Winst waarop Zvw is ingehouden", "KgZvwWinst", TVorm::Getal, V::PB, 6559,
         "6.126 kind 134: P6559; 3.213 step 9.11; 10.143 b_ZvwWinstWaaropIsIngehouden"},
    };
    return D;
}

TPaginaDef Pagina0845() {
    TPaginaDef D;
    D.Regels = {
        {"LVerliesMG", "Verlies als medegerechtigde", "kgVerliesMG", TVorm::Getal, V::PB, 6438,
         "3.213 step 3: P6438; 10.143 b_MG_verlies"},
        {"LToetsVJ", "Toetssaldo vorig jaar", "kgToetsVJ", TVorm::Getal, V::PB, 6440,
         "3.213 step 3: P6440; 10.143 b_MG_ToetssVorigjaar"},
        {"LSaldoDJVJ", "Saldo toets dit jaar en vorig jaar", "clSaldoDJVJ", TVorm::Bedrag, V::PB, 6441,
         "3.213 step 3: P6441; 10.143 b_MG_saldoToetsSaliDJVJ"},
        {"LToetsBJ", "Toetsvermogen begin jaar", "kgToetsBJ", TVorm::Getal, V::PB, 6442,
         "3.213 step 3: P6442; 10.143 b_mg_ToetsvermogenBJ"},
        {"LStortingen", "Stortingen", "kgStortingen", TVorm::Getal, V::PB, 6443,
         "3.213 step 3: P6443; 10.143 b_mg_Stortingen"},
        {"LOnttrekkingen", "Onttrekkingen", "kgOnttrekkingen", TVorm::Getal, V::PB, 6444,
         "3.213 step 3: P6444; 10.143 b_mg_onttrekkingen"},
        {"LToetsEJ", "Toetsvermogen eind jaar", "clToetsEJ", TVorm::Bedrag, V::PB, 6445,
         "3.213 step 3: P6445; 10.143 b_mg_ToetsvermogenEJ"},
        {"LSaldoEJ", "Saldo toetsvermogen", "clSaldoEJ", TVorm::Bedrag, V::PB, 6418,
         "3.213 step 3: P6418; 10.143 b_mg_toetsvermogenEJ_saldoToetsSalidjvj"},
        {"LBijtelVJ", "Bijtelling vorig jaar", "kgBijtelVJ", TVorm::Getal, V::PB, 6439,
         "3.213 step 3: P6439 (made non-negative by the step); 10.143 b_mg_BijtelVorigjaar", "", "", "", true},
        {"LBijtelDJ", "Bijtelling dit jaar", "clBijtelDJ", TVorm::Bedrag, V::PB, 6446,
         "3.213 step 3: P6446; 10.143 b_mg_BijtelDitjaar"},
        {"LBijtelTot", "Bijtelling totaal", "clBijtelTot", TVorm::Bedrag, V::PB, 6448,
         "3.213 step 3: P6448; 10.143 b_MG_bijtelTotaal"},
        {"LVerliesKaart", "Verlies volgens kaarten", "clVerliesKaart", TVorm::Bedrag, V::Kaarttotaal, 1037,
         "3.213 step 3: total item 1037"},
        {"LTotaalDJ", "Totaal dit jaar", "clTotaalDJ", TVorm::Bedrag, V::PB, 6450,
         "3.213 step 3: P6450; 10.143 b_MG_totaalDitjaar"},
    };
    return D;
}

TPaginaDef Pagina0900() {
    TPaginaDef D;
    D.Regels = {
        {"LVrijLandbouw", "Vrijgestelde winstbestanddelen", "clVrij1", TVorm::Bedrag, V::Waarde, 112,
         "3.213 step 4: V112 := total item 1416"},
        {"LVrij2", "", "clVrij2", TVorm::Bedrag, V::Waarde, 113, "3.213 step 4: V113 := total item 1418"},
        {"LVrij3", "", "clVrij3", TVorm::Bedrag, V::Waarde, 114, "3.213 step 4: V114 := total item 1420"},
        {"LVrijTot", "Totaal vrijgestelde winstbestanddelen", "clVrijTot", TVorm::Bedrag, V::PB, 6255,
         "3.213 step 4: P6255; 10.143 b_VrijWinstBest"},
        {"LArbeidsbeloning", "Winst arbeidsbeloning", "clArbeidsbeloning", TVorm::Bedrag, V::PB, 6117,
         "3.213 step 4: P6117; 10.143 b_winstArbeidsbeloning"},
        {"LNietAftrekbaar", "Niet-aftrekbare kosten en lasten", "clNietAftrekbaar", TVorm::Bedrag, V::PB, 6246,
         "3.213 step 4: P6246; 10.143 b_NietAFtrekbaarDeelKosten"},
        {"LNietAftTot", "Totaal niet-aftrekbare kosten", "clNietAftTot", TVorm::Bedrag, V::PB, 6256,
         "3.213 step 4: P6256; 10.143 b_NietAftKstnWinst"},
        {"LZeeJaarstuk", "Omrekening winst uit zeescheepvaart uit jaarstuk ", "kgZeeJaarstuk", TVorm::Getal, V::PB,
         6459, "6.126 kind 133: P6459; 3.213 step 4; 10.143 b_WinstZeescheepVaartJaarstuk"},
        {"LZeeForfait", "Forfaitaire winst uit zeescheepvaart", "clZeeForfait", TVorm::Bedrag, V::Kaarttotaal, 1423,
         "6.126 kind 133: total item 1423"},
        {"LZeeAftrek", "In aangifte af te trekken nemen bedrag", "clZeeAftrek", TVorm::Bedrag, V::PB, 6460,
         "6.126 kind 133: P6460; 10.143 B_totAfWinstZeescheepvaart"},
        {"LTotCorWinst", "Totaal correcties op de winst", "clTotCorWinst", TVorm::Bedrag, V::PB, 6095,
         "3.213 step 6: P6095; 10.143 b_TotCorWinst"},
    };
    return D;
}

TPaginaDef Pagina0820() {
    TPaginaDef D;
    D.Regels = {
        {"LAndereAuto", "Auto zonder privé-gebruik", "ErgAndereAuto", TVorm::JaNee, V::Code, 12017,
         "3.213 step 1: code 12017 (total item 1202); 10.143 jn_AutoZonderPriveGebruik"},
        {"LDagen", "Dagen in gebruik", "clDagen", TVorm::Bedrag, V::PB, 6112,
         "3.213 step 1: P6112; 10.143 b_jaarperiodeond"},
        {"LJaarkm", "Kilometers op jaarbasis", "clJaarkm", TVorm::Bedrag, V::PB, 6110,
         "3.213 step 1: P6110; 10.143 b_jaarkilometersond"},
        {"LAutoForfait", "Forfaitaire bijtelling auto", "clAutoForfait", TVorm::Bedrag, V::PB, 6114,
         "3.213 step 1: P6114; 10.143 b_autoForfaitOndBedrag"},
        {"LTotaalAuto", "Totaal privé-voordeel auto", "clTotaalAuto", TVorm::Bedrag, V::PB, 6111,
         "3.213 step 1: P6111; 10.143 b_TotaalAutoOnd"},
        {"LWoning", "Bijtelling wonen in bedrijfspand", "clWoning", TVorm::Bedrag, V::Kaarttotaal, 1192,
         "3.213 step 4: total item 1192; 2.141 \"0820.40\" 3:1192r", "", "", "", false, "0820.40"},
        {"LTotaal", "Totaal auto en woning", "clTotaal", TVorm::Bedrag, V::PB, 6119,
         "3.213 step 4: P6119; 10.143 b_waONttrekkingAutoWoning"},
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const bool Km = Pb(F.HuidigePersoon(), 6110) > 0;
        Zichtbaar(Blad, "LJaarkm", Km);
        Zichtbaar(Blad, "clJaarkm", Km);
    };
    return D;
}

TPaginaDef Pagina0960() {
    TPaginaDef D;
    // Rows: cost-equalisation reserve addition and release, reinvestment reserve addition and release; the
    // one-man businesses from the annual accounts, the partnerships typed, the sum by the calculation.
    struct TReserve {
        const char* Kop;
        Int32 Ez, Sv, Tot;
    };
    static constexpr std::array<TReserve, 4> Rijen{{{"Toevoeging kostenegalisatiereserve", 6523, 6529, 6260},
                                                    {"Afname kostenegalisatiereserve", 6524, 6530, 6261},
                                                    {"Toevoeging herinvesteringsreserve", 6527, 6533, 6264},
                                                    {"Afname herinvesteringsreserve", 6528, 6534, 6265}}};
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        TKolomGrid* G = Grid(F, Blad, "kgReserves", KolX - 120, Boven, 3, 4);
        G->ZetKopRegel(0, "Eenmanszaak");
        G->ZetKopRegel(1, "Samenwerkingsverband");
        G->ZetKopRegel(2, "Totaal");
        G->ZetKolomReadonly(0, true);
        G->ZetKolomReadonly(2, true);
        for (std::size_t R = 0; R < Rijen.size(); ++R)
            Kap(F, Blad, "LReserve" + std::to_string(R + 1), Rijen[R].Kop, KapX, Boven + 20 + Hoogte * int(R));
    };
    for (Int32 R = 0; R < 4; ++R) {
        const TReserve& X = Rijen[static_cast<std::size_t>(R)];
        D.ExtraRijen.push_back(Cel("kgReserves", 0, R, V::PB, X.Ez, false, "3.205 step 2f: P6523-6528"));
        D.ExtraRijen.push_back(Cel("kgReserves", 1, R, V::PB, X.Sv, true, "3.213 step 4: P6529-6534"));
        D.ExtraRijen.push_back(Cel("kgReserves", 2, R, V::PB, X.Tot, false, "3.213 step 4: P6260-6265"));
    }
    D.Regels = {
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"LResOnt", "Afnemingen reserves (excl. FOR)", "clResOnt", TVorm::Bedrag, V::PB, 6306,
         "3.213 step 6: P6306; 10.143 b_WijzToelResOntExFOR"},
        {"LResToe", "Toevoegingen reserves (excl. FOR)", "clResToe", TVorm::Bedrag, V::PB, 6307,
         "3.213 step 6: P6307; 10.143 b_WijzToelResToeExFOR"},
        {"LResMut", "Mutatie reserves", "clResMut", TVorm::Bedrag, V::PB, 6454,
         "3.213 step 6: P6454; 10.143 b_ReservesMutatie"},
        {"LWijzOnt", "Afnemingen toelaatbare reserves", "clWijzOnt", TVorm::Bedrag, V::PB, 6257,
         "3.213 step 8: P6257; 10.143 b_WijzToelResOnt"},
        {"LWijzToe", "Toevoegingen toelaatbare reserves", "clWijzToe", TVorm::Bedrag, V::PB, 6258,
         "3.213 step 8: P6258; 10.143 b_WijzToelResToe"},
        {"LWijz", "Wijzigingen toelaatbare reserves", "clWijz", TVorm::Bedrag, V::PB, 6259,
         "3.213 step 8: P6259; 10.143 b_WijzToelRes"},
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// "0601.00": the annual room and the carry-forward room of annuity premiums

// The eight year records, 2012 to 2019: the typed fields and the calculation's.
struct TRuimteVeld {
    const char* Kop;
    Int32 Index;  // in the 21 integers of the year record
};
constexpr std::array<TRuimteVeld, 7> RuimteInvoer{{{"Inkomen", 0},
                                                   {"Factor A", 1},
                                                   {"Vermindering 1", 2},
                                                   {"Vermindering 2", 3},
                                                   {"Netto pensioenbijdrage", 17},
                                                   {"Eerder gebruikt", 12},
                                                   {"Beschikbare ruimte (invoer)", 14}}};
constexpr std::array<TRuimteVeld, 4> RuimteUitvoer{
    {{"Premiegrondslag", 5}, {"Jaarruimte van het jaar", 9}, {"Beschikbare ruimte", 13}, {"Nu gebruikt", 10}}};

TPaginaDef Pagina0601() {
    TPaginaDef D;
    D.Regels = {
        {"LBerekenJR", "Jaarruimte en reserveringsruimte berekenen?", "ergBerekenJaarrruimte", TVorm::Keuze, V::Code,
         12036, "3.214 steps 1, 5: code 12036 (\"j\", \"x\"; empty becomes \"j\"); 10.143 jn_GebruikRuimtes", "",
         "&Ja|&X (nee)", "jx", true},
        {"LGebruikdj", "Jaarruimte met gegevens van dit jaar?", "ergGebruikdj", TVorm::JaNee, V::Code, 12053,
         "3.214 step 2.3: code 12053; 10.143 JN_BerekenjaarruimteMetDITJAAR"},
        {"LPremieInkomen", "Inkomen voor de jaarruimte", "kgPremieInkomen", TVorm::Getal, V::Veld, 0,
         "3.214 step 2.2: premium record integer 1 (P6144)", "LijfrentePremieRecord"},
        {"LPensioenaangroei", "Pensioenaangroei (factor A)", "kgPensioenaangroei", TVorm::Getal, V::Veld, 1,
         "3.214 step 2.2: premium record integer 2 (P6378)", "LijfrentePremieRecord"},
        {"LPremieForToevoeging", "Toevoeging oudedagsreserve", "kgForToevoeging", TVorm::Getal, V::Veld, 2,
         "3.214 step 2.2: premium record integer 3 (P6142)", "LijfrentePremieRecord"},
        {"LNettoPensioen", "Netto pensioenpremies", "kgNettoPensioen", TVorm::Getal, V::Veld, 17,
         "3.214 step 2.2: premium record integer 18 (P6035), made non-negative by the step", "LijfrentePremieRecord",
         "", "", true},
        {"LGrondslag", "Premiegrondslag", "clGrondslag", TVorm::Bedrag, V::PB, 6145,
         "3.214 step 2.4: P6145; 10.143 6145"},
        {"LJaarruimte", "Jaarruimte 2020", "clJaarruimte", TVorm::Bedrag, V::PB, 6386,
         "3.214 step 2.5: P6386; 10.143 b_jaarruimte"},
        {"LNietBenut", "Niet benutte jaarruimte 2013-2019", "clNietBenut", TVorm::Bedrag, V::PB, 6371,
         "3.214 step 3.2: P6371; 10.143 b_totnietbenut"},
        {"LReservering", "Reserveringsruimte", "clReservering", TVorm::Bedrag, V::PB, 6372,
         "3.214 step 3.3: P6372; 10.143 b_totreserveringsruimte"},
        {"", "", "Lmaxres", TVorm::Bedrag, V::Berekend, 0,
         "3.214 ReserveringsruimteTekstMaken: ReserveringsruimteTekst", "ReserveringsruimteTekst"},
        {"LTotaleRuimte", "Totale ruimte", "clTotaleRuimte", TVorm::Bedrag, V::PB, 6387,
         "3.214 step 4: P6387; 10.143 b_totaleRuimteN"},
        {"LBetaaldePremies", "Betaalde premies", "clBetaaldePremies", TVorm::Bedrag, V::PB, 6382,
         "3.214 step 4: P6382 (total item 1183); 10.143 b_totaleSpecificatiePremies"},
        {"NlVulin", "Vul in:", "", TVorm::Kop},
        {"LOverruleJR", "Aftrek binnen jaarruimte", "KGOverrulePremies", TVorm::Getal, V::PB, 6360,
         "3.214 step 5: P6360; 10.143 b_jaarruimteInput"},
        {"LOverruleRR", "Aftrek binnen reserveringsruimte", "KGOverrulePremiesRR", TVorm::Getal, V::PB, 6361,
         "3.214 step 5: P6361; 10.143 b_reserveringsruimteInput"},
        {"LAftrekJR", "Aftrekbaar binnen jaarruimte", "clAftrekJR", TVorm::Bedrag, V::PB, 6362,
         "3.214 step 5: P6362; 10.143 b_jaarruimteReken"},
        {"LAftrekRR", "Aftrekbaar binnen reserveringsruimte", "clAftrekRR", TVorm::Bedrag, V::PB, 6363,
         "3.214 step 5: P6363; 10.143 b_reserveringsruimteReken"},
        {"LAftrekbaar", "Aftrekbare premies", "clAftrekbaar", TVorm::Bedrag, V::PB, 6130,
         "3.214 step 7: P6130; 10.143 b_PremiesInRuimtesN"},
        {"LJaarruimteVJ", "Jaarruimte  ###+", "ClJaarruimteVJ", TVorm::Bedrag, V::PB, 6315,
         "3.214 step 2.6: P6315; 10.143 b_jaarruimteVJ"},
        {"LPrintJR", "Afdrukken jaarruimte", "ERGPrintJR", TVorm::Keuze, V::Code, 12025,
         "3.214 steps 1, 5: code 12025; 10.143 JN_AfdrukSettingJaarruimte", "", "&Nee|&Ja|&Deels", "njd", true},
        {"LPrintRR", "Afdrukken reserveringsruimte", "ERgPrintRR", TVorm::Keuze, V::Code, 12103,
         "3.214 steps 1, 5: code 12103; 10.143 JN_AfdrukSettingReserveringsruimte", "", "&Nee|&Ja|&Deels", "njd", true},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        const int Y = Boven + Hoogte * 24;
        TKolomGrid* In = Grid(F, Blad, "kgreserveringsruimte", KapX + 160, Y, RuimteJaren, Int32(RuimteInvoer.size()));
        TKolomGrid* Uit =
            Grid(F, Blad, "kgReserveringsruimteUit", KapX + 160, Y + 190, RuimteJaren, Int32(RuimteUitvoer.size()));
        for (Int32 C = 0; C < RuimteJaren; ++C) {
            In->ZetKopRegel(C, std::to_string(2012 + C));
            Uit->ZetKopRegel(C, std::to_string(2012 + C));
            Uit->ZetKolomReadonly(C, true);
        }
        for (std::size_t R = 0; R < RuimteInvoer.size(); ++R)
            Kap(F, Blad, "LRuimteIn" + std::to_string(R + 1), RuimteInvoer[R].Kop, KapX, Y + 20 + 18 * int(R));
        for (std::size_t R = 0; R < RuimteUitvoer.size(); ++R)
            Kap(F, Blad, "LRuimteUit" + std::to_string(R + 1), RuimteUitvoer[R].Kop, KapX, Y + 210 + 18 * int(R));
    };
    for (Int32 C = 0; C < RuimteJaren; ++C) {
        for (std::size_t R = 0; R < RuimteInvoer.size(); ++R)
            D.ExtraRijen.push_back(
                Cel("kgreserveringsruimte", C, Int32(R), V::Tabel, C * RuimteVelden + RuimteInvoer[R].Index, true,
                    "3.214 data model: year record of 2012 + column (JaarruimteVanJaar inputs)", "Inhaalruimtetabel"));
        for (std::size_t R = 0; R < RuimteUitvoer.size(); ++R)
            D.ExtraRijen.push_back(
                Cel("kgReserveringsruimteUit", C, Int32(R), V::Tabel, C * RuimteVelden + RuimteUitvoer[R].Index, false,
                    "3.214 step 3.2: the year's room (14th integer) and its results", "Inhaalruimtetabel"));
    }
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        const bool Zelf = !IsCode(P, 12036, "j");
        for (const char* N : {"KGOverrulePremies", "KGOverrulePremiesRR", "NlVulin", "LOverruleJR", "LOverruleRR"})
            Zichtbaar(Blad, N, Zelf);
        const bool VJ = Pb(P, 6315) != 0;
        Zichtbaar(Blad, "ClJaarruimteVJ", VJ);
        Actief(Blad, "LJaarruimteVJ", VJ);
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// "0816.50": land taken to private, one parcel at a time

TPaginaDef Pagina081650() {
    TPaginaDef D;
    D.Regels = {
        {"LPerceelNr", "Perceel", "clPerceelNr", TVorm::Bedrag, V::Veld, 0, "5.120: parcel counter (HuidigPerceel)",
         "HuidigPerceel"},
        {"LGemeente", "Kadastrale gegevens gemeente", "kgGemeente", TVorm::Tekst, V::Veld, 0,
         "6.126 kind 120: parcel text 1", "Perceel.Tekst"},
        {"LSectie", "Kadastrale gegevens sectie en nummer", "kgSectie", TVorm::Tekst, V::Veld, 1,
         "6.126 kind 120: parcel text 2", "Perceel.Tekst"},
        {"LDatum", "Datum aankoop of vervreemding", "kgDatum", TVorm::Datum, V::Veld, 3,
         "6.126 kind 120: parcel text 4 (date)", "Perceel.Tekst"},
        {"LVerkoopprijs", "Verkoopprijs", "kgVerkoopprijs", TVorm::Getal, V::Veld, 3,
         "6.126 kind 120; the calculation copies parcel amount 4 into amount 1", "Perceel.Bedrag"},
        {"LBoekwaarde", "Boekwaarde vervreemd perceel", "kgBoekwaarde", TVorm::Getal, V::Veld, 1,
         "6.126 kind 120: parcel amount 2", "Perceel.Bedrag"},
        {"LStakingGrondVraag", "Onttrekking bij staking?", "ErgStakingGrond", TVorm::JaNee, V::Veld, 0,
         "5.121 \"0816.50\"; the parcel's code (\"j\": its profit is cessation profit)", "Perceel.Code"},
        {"LStakingwinst", "Stakingwinst", "clStakingwinst", TVorm::Bedrag, V::Veld, 0,
         "6.126 kind 120: the parcel's result", "Perceel.Resultaat"},
        {"LDoetmee", "Perceel telt mee", "", TVorm::Kop},
        {"LOnttrekking", "Onttrekking grond", "clOnttrekking", TVorm::Bedrag, V::PB, 6414,
         "2.141/6.126: P6414; 10.143 b_OnttrekkingGrond"},
        {"LStakingswinstGrond", "Stakingswinst grond", "clStakingswinstGrond", TVorm::Bedrag, V::PB, 6415,
         "6.126 kind 105: P6415; 10.143 b_StakingswinstGrond"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        Kap(F, Blad, "NlADoetmee", "Nee", KolX, Boven + Hoogte * 8 + 2);
        Kap(F, Blad, "LMaxPercelen", "U kunt maximaal 50 percelen invoeren ", KapX, Boven + Hoogte * 12 + 2);
        auto* Vorig = Maak<QPushButton>(F, Blad, "sbVorigPerceel", KolX + 110, Boven);
        Vorig->setText(vq::qs("Vorige perceel"));
        auto* Volgend = Maak<QPushButton>(F, Blad, "sbVolgendPerceel", KolX + 230, Boven);
        Volgend->setText(vq::qs("Volgende perceel"));
        QObject::connect(Vorig, &QPushButton::clicked, &F, [&F] { F.sbVorigPerceelClick(); });
        QObject::connect(Volgend, &QPushButton::clicked, &F, [&F] { F.sbVolgendPerceelClick(); });
    };
    // Both persons' parcels, so that the step of either person finds its own as it was bound.
    D.BijKoppelen = [](TSubFrmDoos&, QWidget*) {
        LaadPerceel(0);
        LaadPerceel(1);
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        const Int32 P = F.HuidigePersoon();
        const Int32 Nr = HuidigPerceel[Pi(P)];
        Actief(Blad, "sbVorigPerceel", Nr > 1);
        Actief(Blad, "sbVolgendPerceel", Nr < PercelenPerPersoon);
        if (auto* L = Kind<TNewLabel>(Blad, "NlADoetmee")) L->SetCaption(PerceelInvoer(P).InGebruik ? "Ja" : "Nee");
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// The pages of both persons side by side: column captions, and the Dutch-period rules

void Kolomkoppen(TSubFrmDoos& F, QWidget* Blad) {
    Kap(F, Blad, "LAangever", "Aangever", KolX, Boven - Hoogte)->SetLabelOpmaak(loKolomKop);
    TNewLabel* E = Kap(F, Blad, "LPartner", "Echtgenoot", Kol2X, Boven - Hoogte);
    E->SetLabelOpmaak(loKolomKop);
    vq::setTag(E, 1);
}

constexpr const char* Bron3210 = "3.210 KaarttotalenNaarWaarden";

TPaginaDef Pagina0105() {
    TPaginaDef D;
    D.BeidePersonen = true;
    D.Regels = {
        {"LLoonDienst", "Loon en ziektewetuitkeringen", "clLoonDienst", TVorm::Bedrag, V::Waarde, 41,
         "3.210: V41 := total item 1001", "", "", "", false, "0110.00"},
        {"LFooien", "Fooien, aandelenoptierechten e.d.", "clFooien", TVorm::Bedrag, V::Waarde, 43,
         "3.210: V43 := total item 1101 (\"0110.10\" 3:1101)", "", "", "", false, "0110.10"},
        {"LTotaalLoon", "Totaal loon", "clTotaalLoon", TVorm::Bedrag, V::Waarde, 50, "3.103 step 7: V50 := V41 + V43"},
        {"LPensioenUitk", "Aow, pensioen, lijfrente of andere uitkering", "clPensioenUitk", TVorm::Bedrag, V::Waarde,
         92, "3.210: V92 := total item 1003 (\"0111.00\" 2:1003)", "", "", "", false, "0111.00"},
        {"LAfkoop", "Afkoopsommen lijfrente met revisierente", "clAfkoop", TVorm::Bedrag, V::Waarde, 94,
         "3.210: V94 := total item 1120 (\"0111.10\" 2:1120)", "", "", "", false, "0111.10"},
        {"LTotaalPensioen", "Totaal AOW, pensioenen e.d.", "clTotaalPensioen", TVorm::Bedrag, V::Waarde, 42,
         "3.103 step 7: V42 := V92 + V94"},
        {"LIntOrg", "Vrijgestelde inkomsten internationale organisatie", "clIntOrg", TVorm::Bedrag, V::Waarde, 51,
         "3.210: V51 := total item 1014 (\"0111.50\" 3:1014)", "", "", "", false, "0111.50"},
        {"LEUPensioen", "Vrijgesteld pensioen van de Europese Unie", "clEUPensioen", TVorm::Bedrag, V::Waarde, 52,
         "3.210: V52 := total item 1015 (\"0111.60\" 3:1015)", "", "", "", false, "0111.60"},
        {"LBuitLoon", "Loon en dergelijke uit het buitenland", "clBuitLoon", TVorm::Bedrag, V::Waarde, 45,
         "3.210: V45 := total item 1099 (\"0115.00\" 3:1099)", "", "", "", false, "0115.00"},
        {"LBuitPensioen", "Pensioen en uitkeringen uit het buitenland", "clBuitPensioen", TVorm::Bedrag, V::Waarde, 46,
         "3.210: V46 := total item 1100 (\"0116.00\" 3:1100)", "", "", "", false, "0116.00"},
        {"LTotaalBuit", "Totaal buitenland", "clTotaalBuit", TVorm::Bedrag, V::Waarde, 44,
         "3.103 step 4: V44 := V45 + V46"},
    };
    D.ExtraBouw = Kolomkoppen;
    return D;
}

TPaginaDef Pagina0200() {
    TPaginaDef D;
    D.Regels = {
        {"LReiskosten", "Reisaftrek volgens tabel", "clReiskosten", TVorm::Bedrag, V::Waarde, 57,
         "3.103 BegrensOp2150Item58: V57 := V58 before the cap; V58 := total item 1311 (\"0220.00\")", "", "", "",
         false, "0220.00"},
        {"LReisForfait", "Reisaftrek na maximum", "clReisForfait", TVorm::Bedrag, V::Waarde, 58,
         "3.103 BegrensOp2150Item58: V58 capped at 2150"},
        {"LVergoedingen", "Ontvangen reiskostenvergoedingen openbaar vervoer", "clVergoedingen", TVorm::Bedrag,
         V::Waarde, 59, "3.210: V59 := total item 1310 (\"0240.00\" 2:1310)", "", "", "", false, "0240.00"},
        {"LReisaftrekTotaal", "Reisaftrek", "clReisaftrek", TVorm::Bedrag, V::Waarde, 55,
         "3.103 BegrensOp2150Item58: V55 := max(0, V58 - V59)"},
        {"LMaxReiskosten", "Aftrekbare reiskosten / maximaal  ", "clMaxReiskosten", TVorm::Bedrag, V::Berekend, 0,
         "5.121 \"0200.00\": the largest Int32 capped by BegrensOp2150", "MaxReiskosten"},
    };
    return D;
}

TPaginaDef Pagina0300() {
    TPaginaDef D;
    D.Regels = {
        {"LOverigWerk", "Inkomsten uit overig werk (alfahulp, bijverdienste, freelancer)", "clOverigWerk",
         TVorm::Bedrag, V::Waarde, 68, "3.210: V68 := total item 1011 (\"0310.00\" 3:1011)", "", "", "", false,
         "0310.00"},
        {"LMeewerken", "Inkomsten uit meewerken in onderneming partner", "clMeewerken", TVorm::Bedrag, V::Waarde, 69,
         "3.210: V69 := total item 1010 (\"0311.00\" 2:1010)", "", "", "", false, "0311.00"},
        {"LKostenWerk", "Kosten", "clKostenWerk", TVorm::Bedrag, V::Waarde, 65,
         "3.210: V65 := total item 1012 (\"0310.00\" 2:1012)"},
        {"LResultaatWerk", "Resultaat uit overige werkzaamheden", "clResultaatWerk", TVorm::Bedrag, V::Waarde, 61,
         "3.103 step 3: V61 := V64 - V65"},
        {"LTbs", "Inkomsten uit ter beschikking gesteld vermogen", "clTbs", TVorm::Bedrag, V::Waarde, 54,
         "3.103 step 3: V54 := V66 - V67 (\"0320.00\")", "", "", "", false, "0320.00"},
        {"LTbsVrij", "Vrijstelling", "clTbsVrij", TVorm::Bedrag, V::Waarde, 60, "3.103 step 3: V60 := TwaalfProcent"},
        {"LTbsResultaat", "Resultaat ter beschikking gesteld vermogen", "clTbsResultaat", TVorm::Bedrag, V::Waarde, 62,
         "3.103 step 3: V62 := V54 - V60"},
        {"LBalans", "Bezittingen en schulden i.v.m. werkzaamheden", "", TVorm::Kop},
        {"LOnroerend11", "Onroerende zaken 1/1", "clOnroerend11", TVorm::Bedrag, V::Waarde, 71,
         "3.210: V71 := total item 1404 (\"0330.00\")", "", "", "", false, "0330.00"},
        {"LOnroerend3112", "Onroerende zaken 31/12", "clOnroerend3112", TVorm::Bedrag, V::Waarde, 74,
         "3.210: V74 := total item 1405"},
        {"LOverig11", "Overige bezittingen 1/1", "clOverig11", TVorm::Bedrag, V::Waarde, 72,
         "3.210: V72 := total item 1406 (\"0340.00\")", "", "", "", false, "0340.00"},
        {"LOverig3112", "Overige bezittingen 31/12", "clOverig3112", TVorm::Bedrag, V::Waarde, 75,
         "3.210: V75 := total item 1407"},
        {"LSchuld11", "Schulden 1/1", "clSchuld11", TVorm::Bedrag, V::Waarde, 73,
         "3.210: V73 := total item 1408 (\"0350.00\")", "", "", "", false, "0350.00"},
        {"LSchuld3112", "Schulden 31/12", "clSchuld3112", TVorm::Bedrag, V::Waarde, 76,
         "3.210: V76 := total item 1409"},
        {"LPeriodiekeUitk", "Periodieke uitkeringen", "clPeriodiekeUitk", TVorm::Bedrag, V::Waarde, 86,
         "3.103 step 5: V86 := V85 - V84 (\"0440.00\")", "", "", "", false, "0440.00"},
        {"LAlimentatie", "Ontvangen alimentatie e.d.", "clAlimentatie", TVorm::Bedrag, V::Waarde, 111,
         "3.103 step 6: V111 := V88 + V209 + V210 (\"0410.00\")", "", "", "", false, "0410.00"},
        {"LAlimKosten", "Kosten bij alimentatie", "clAlimKosten", TVorm::Bedrag, V::Waarde, 89,
         "3.210: V89 := total item 1054 (\"0410.30\")", "", "", "", false, "0410.30"},
        {"LAlimNetto", "Alimentatie na kosten", "clAlimNetto", TVorm::Bedrag, V::Waarde, 90,
         "3.103 step 6: V90 := V111 - V89"},
        {"LGestaakt", "Zijn de activiteiten doorgeschoven/gestaakt?", "ErgGestaaktA", TVorm::JaNee, V::Code, 12070,
         "5.121 \"0300.00\"; 10.143 12070 JN_doorschuifAlfaTerbeschik"},
        {"LGestaaktNedPer", "Tijdens Nederlandse periode? ", "ERgGestaaktNedPer", TVorm::JaNee, V::Code, 12086,
         "5.121 \"0300.00\"; 10.143 12086 JN_doorschuifAlfaTerbeschikNedPeriode"},
        {"LEconWaarde", "Econ.wrd bij overl.", "kgEconWaarde", TVorm::Getal, V::PB, 6001,
         "5.121 \"0300.00\" (always hidden); 10.143 6001 b_econWaarde1"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) { Kap(F, Blad, "L3112", "31/12", Kol2X, Boven + Hoogte * 7 + 2); };
    D.BijKoppelen = [](TSubFrmDoos& F, QWidget* Blad) {
        const bool Ned = IsMBiljet[Pi(F.HuidigePersoon())];
        Zichtbaar(Blad, "LGestaaktNedPer", Ned);
        Zichtbaar(Blad, "ERgGestaaktNedPer", Ned);
        Zichtbaar(Blad, "LEconWaarde", false);
        Zichtbaar(Blad, "kgEconWaarde", false);
        if (auto* L = Kind<TNewLabel>(Blad, "L3112")) L->SetCaption(EinddatumTeksten[Pi(F.HuidigePersoon())]);
    };
    return D;
}

TPaginaDef Pagina0500() {
    TPaginaDef D;
    D.BeidePersonen = true;
    D.Regels = {
        {"LSaldolijfrente", "Afrekenverplichting saldolijfrente", "clSaldolijfrente", TVorm::Bedrag, V::Waarde, 104,
         "3.210: V104 := total item 1294 (\"0505.00\")", "", "", "", false, "0505.00"},
        {"LKapitaal", "Uitkering uit bredeherwaarderingskapitaalverzekering", "clKapitaal", TVorm::Bedrag, V::Waarde,
         103, "3.210: V103 := total item 1111 (\"0510.00\")", "", "", "", false, "0510.00"},
        {"LOverigeInkomsten", "Overige inkomsten", "clOverigeInkomsten", TVorm::Bedrag, V::Waarde, 106,
         "3.103 step 7: V106 := V103 + V104"},
        {"LTerugontvangen", "Terugontvangen bedragen", "clTerugontvangen", TVorm::Bedrag, V::Waarde, 101,
         "3.210: V101 := total items 1102-1106, 1109 (\"0550.00\"-\"0555.00\")", "", "", "", false, "0550.00"},
        {"LTotaalOverig", "Totaal overige persoonlijke posten", "clTotaalOverig", TVorm::Bedrag, V::Waarde, 110,
         "3.103 step 9: V110 := V106 + V101"},
        {"LVrijKap", "Helft uitkering kapitaalverzekering overdragen aan partner? ", "ErgVrijKapOver", TVorm::JaNee,
         V::Code, 12120, "5.121 \"0500.00\"; 10.143 12120 jn_KapVerzOverigInkomenOvergedragen", "", "", "", false, "",
         "ErgVrijKapOvera"},
        {"LBijzTar", "Bijzonder tarief 45% saldolijfrente", "ErgBijzTar", TVorm::JaNee, V::Code, 12118,
         "5.121 \"0500.00\"; 10.143 12118 JN_BijTarSaldoLijfrente"},
    };
    D.ExtraBouw = Kolomkoppen;
    return D;
}

TPaginaDef Pagina0600() {
    TPaginaDef D;
    D.BeidePersonen = true;
    D.Regels = {
        {"LPremieLR", "Premies voor lijfrenten (jaar- of reserveringsruimte)", "clPremieLR", TVorm::Bedrag, V::Waarde,
         128, "3.210: V128 := total item 1183 (\"0610.20\" 3:1183)", "", "", "", false, "0610.20"},
        {"LPremieAftrekJR", "Aftrekbaar binnen jaarruimte", "clPremieAftrekJR", TVorm::Bedrag, V::Waarde, 118,
         "3.214 NeemLijfrenteAftrekOver: V118 := P6362", "", "", "", false, "0601.00"},
        {"LPremieAftrekRR", "Aftrekbaar binnen reserveringsruimte", "clPremieAftrekRR", TVorm::Bedrag, V::Waarde, 119,
         "3.214 NeemLijfrenteAftrekOver: V119 := P6363", "", "", "", false, "0601.00"},
        {"LPremieFOR", "Premies bij afneming oudedagsreserve/stakingswinst", "clPremieFOR", TVorm::Bedrag, V::Waarde,
         120, "3.210: V120 := total item 1237 (\"0610.40\" 3:1237)", "", "", "", false, "0610.40"},
        {"LPremieInvalide", "Premies lijfrenten meerderjarig invalide (klein)kind", "clPremieInvalide", TVorm::Bedrag,
         V::Waarde, 121, "3.210: V121 := total item 1169 (\"0611.00\")", "", "", "", false, "0611.00"},
        {"LPremieAO", "Premies periodieke uitkeringen invaliditeit, ziekte of ongeval", "clPremieAO", TVorm::Bedrag,
         V::Waarde, 122, "3.210: V122 := total item 1176 (\"0620.00\")", "", "", "", false, "0620.00"},
        {"LPremiesTotaal", "Totaal premies", "clPremiesTotaal", TVorm::Bedrag, V::Waarde, 116,
         "3.103 step 9: V116 := V118 + V119 + V120 + V121 + V122"},
        {"LTerug", "Terugontvangen premies", "clTerug", TVorm::Bedrag, V::Waarde, 127,
         "3.210: V127 := total item 1179 (\"0640.00\")", "", "", "", false, "0640.00"},
        {"LNegatief", "Negatieve uitgaven inkomensvoorzieningen", "clNegatief", TVorm::Bedrag, V::Waarde, 102,
         "3.103 step 7: V102 := V127 + V129"},
        {"LPremiesNetto", "Persoonlijke premies", "clPremiesNetto", TVorm::Bedrag, V::Waarde, 406,
         "3.103 step 10: V406 := V116 - V102"},
        {"LPremiesNaEmigratie", "Premies betaald na emigratie?", "ErgPremiesNaEmigratie", TVorm::JaNee, V::Code, 12087,
         "5.121 \"0600.00\"; 10.143 12087 mbil_janeePRemiesNaemigratie"},
    };
    D.ExtraBouw = Kolomkoppen;
    D.BijKoppelen = [](TSubFrmDoos&, QWidget* Blad) {
        Zichtbaar(Blad, "ErgPremiesNaEmigratieA", IsMBiljet[0]);
        Zichtbaar(Blad, "ErgPremiesNaEmigratieE", IsMBiljet[1]);
        Zichtbaar(Blad, "LPremiesNaEmigratie", IsMBiljet[0] || IsMBiljet[1]);
    };
    return D;
}

TPaginaDef Pagina0800() {
    TPaginaDef D;
    D.BeidePersonen = true;
    D.Regels = {
        {"LCommWinst", "Winst volgens kapitaalsvergelijking", "clCommWinst", TVorm::Bedrag, V::Waarde, 6,
         "3.213 step 4: V6 := P6254", "", "", "", false, "0805.00"},
        {"LMedegerechtigde", "Winst als medegerechtigde", "clMedegerechtigde", TVorm::Bedrag, V::Waarde, 14,
         "3.213 step 10: V14 := total item 1037", "", "", "", false, "0845.00"},
        {"LVrijgesteld", "Vrijgestelde winstbestanddelen", "clVrijgesteld", TVorm::Bedrag, V::Waarde, 115,
         "3.213 step 4: V115 := P6255", "", "", "", false, "0900.00"},
        {"LNietAftrekbaarWinst", "Niet-aftrekbare kosten", "clNietAftrekbaarWinst", TVorm::Bedrag, V::Waarde, 12,
         "3.213 step 4: V12 := P6256", "", "", "", false, "0900.00"},
        {"LInvestering", "Investeringsregelingen", "clInvestering", TVorm::Bedrag, V::Waarde, 15,
         "3.213 step 5: V15 := P6253", "", "", "", false, "0950.00"},
        {"LReserves", "Wijzigingen toelaatbare reserves", "clReserves", TVorm::Bedrag, V::Waarde, 218,
         "3.213 step 8: V218 := P6259", "", "", "", false, "0960.00"},
        {"LFiscaleWinst", "Fiscale winst", "clFiscaleWinst", TVorm::Bedrag, V::Waarde, 7, "3.213 step 10: V7 := P6266"},
        {"LOndernemersaftrekWinst", "Ondernemersaftrek", "clOndernemersaftrekWinst", TVorm::Bedrag, V::Waarde, 29,
         "3.213 step 10: V29 := P6269", "", "", "", false, "0970.00"},
        {"LMKBWinst", "MKB-winstvrijstelling", "clMKBWinst", TVorm::Bedrag, V::Waarde, 30,
         "3.213 step 10: V30 := P6608", "", "", "", false, "0970.00"},
        {"LBelastbareWinst", "Belastbare winst", "clBelastbareWinst", TVorm::Bedrag, V::Waarde, 11,
         "3.213 step 10: V11 := P6267"},
        {"LBuitenland", "Winst in het buitenland", "clBuitenland", TVorm::Bedrag, V::PB, 6274,
         "3.213 step 6: P6274 := total items 1271 + 1023", "", "", "", false, "0992.00"},
        {"LNedPeriode", "Waarvan tijdens Nederlandse periode", "kgWinstNedPer", TVorm::Getal, V::PB, 6739,
         "5.121 \"0800.00\"; 10.143 6739 b_WinstNederlandsePEriode"},
    };
    D.ExtraBouw = Kolomkoppen;
    D.Toestand = [](TSubFrmDoos&, QWidget* Blad) {
        Zichtbaar(Blad, "kgWinstNedPerA", IsMBiljet[0]);
        Zichtbaar(Blad, "kgWinstNedPerE", IsMBiljet[1]);
        Zichtbaar(Blad, "LNedPeriode", IsMBiljet[0] || IsMBiljet[1]);
    };
    return D;
}

TPaginaDef Pagina0805() {
    TPaginaDef D;
    D.Regels = {
        {"LVermogenBegin", "Ondernemingsvermogen begin jaar", "clVermogenBegin", TVorm::Bedrag, V::PB, 6367,
         "3.205: P6367; 10.143 b_TOTondernemingsvermogenBeginjaar"},
        {"LVermogenEind", "Ondernemingsvermogen eind jaar", "clVermogenEind", TVorm::Bedrag, V::PB, 6366,
         "3.205: P6366; 10.143 b_TotondernemingsvermogenEindjaar"},
        {"LPriveOnttrekkingen", "Privé-onttrekkingen", "clPriveOnttrekkingen", TVorm::Bedrag, V::PB, 6370,
         "3.205: P6370; 10.143 b_TotPriveONttrekkingen"},
        {"LPriveStortingen", "Privé-stortingen", "clPriveStortingen", TVorm::Bedrag, V::Kaarttotaal, 1235,
         "3.205: total item 1235 (\"0817.00\" 2:1235)", "", "", "", false, "0817.00"},
        {"LNaCorrEind", "Vermogen na correcties eind jaar", "clNaCorrEind", TVorm::Bedrag, V::PB, 6368,
         "3.205 step 5: P6368 := P6366 + P6370"},
        {"LNaCorrBegin", "Vermogen na correcties begin jaar", "clNaCorrBegin", TVorm::Bedrag, V::PB, 6369,
         "3.205 step 1: P6369 := P6367 + total item 1235"},
        {"LWinstKV", "Winst volgens kapitaalsvergelijking", "clWinstKV", TVorm::Bedrag, V::PB, 6244,
         "3.205 step 5: P6244 := P6242"},
        {"LWinstJS", "Winst volgens resultatenrekening", "clWinstJS", TVorm::Bedrag, V::PB, 6374,
         "3.205: P6374; 10.143 b_TotWinstUitJaarstukken"},
        {"LWarningVerschilB_WV", "Verschil", "clVerschil", TVorm::Bedrag, V::PB, 6396, "3.205 step 8: P6396"},
        {"LEenmanszaken", "Aantal eenmanszaken", "clEenmanszaken", TVorm::Bedrag, V::PB, 6700,
         "3.205 TelOndernemingSoort: P6700; 10.143 b_aantalEenmanszaken"},
        {"LJaarstukken", "Aantal jaarstukken", "clJaarstukken", TVorm::Bedrag, V::PB, 6708,
         "3.205 TelOndernemingSoort: P6708; 10.143 b_aantalJaarstukken"},
        {"", "", "LResultatenrekening", TVorm::Bedrag, V::Berekend, 0, "3.213 step 4: ResultatenrekeningTekst",
         "ResultatenrekeningTekst"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        TNewLabel* L = Kap(F, Blad, "LBstappenplan", "Stappenplan Winstaangifte (Help)", KapX, Boven + Hoogte * 14);
        L->OnClick = [&F](TVitCustomLabel&) { F.LBstappenplanClick(); };
    };
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        if (auto* L = Kind<TNewLabel>(Blad, "LWarningVerschilB_WV"))
            L->SetLabelOpmaak(Pb(F.HuidigePersoon(), 6396) != 0 ? loAttentie : loGeen);
    };
    return D;
}

TPaginaDef Pagina0950() {
    TPaginaDef D;
    // The investment deductions: the return's column (typed, or taken over from the annual accounts when
    // the take-over answer is "j") and the annual accounts' column.
    struct TInvest {
        const char* Kop;
        Int32 Aangifte, Jaarstukken;
    };
    static constexpr std::array<TInvest, 4> Rijen{{{"Kleinschaligheidsinvesteringsaftrek", 6250, 6225},
                                                   {"Kleinschaligheidsinvesteringsaftrek (ant.)", 6251, 6226},
                                                   {"Investeringsaftrek oude jaren", 6219, 6220},
                                                   {"Desinvesteringsbijtelling", 6252, 6238}}};
    D.Regels = {
        {"LInvestOvernemen", "Overnemen uit investeringen?", "ergInvestOvernemen", TVorm::JaNee, V::Code, 12071,
         "3.213 step 5: code 12071 (empty becomes \"j\"); 10.143 JN_investOvernemen", "", "", "", true},
        {"LInvestRapport", "Investeringen afdrukken?", "ergInvestRapport", TVorm::JaNee, V::Code, 12104,
         "3.213 step 5: code 12104 (set \"j\" when empty and amounts exist); 10.143 jn_investoprapport", "", "", "",
         true},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"", "", "", TVorm::Kop},
        {"LMilieu", "Milieu- en energie-investeringsaftrek", "clMilieu", TVorm::Bedrag, V::PB, 6229,
         "3.213 step 5: P6229; 10.143 b_MilieuEnergie_uitjs"},
        {"LInvestAftrek", "Investeringsaftrek", "clInvestAftrek", TVorm::Bedrag, V::PB, 6249,
         "3.213 step 5: P6249; 10.143 b_InvestAftrek"},
        {"LResearch", "Speur- en ontwikkelingswerk", "kgResearch", TVorm::Getal, V::PB, 6326,
         "3.213 step 5: P6326; 10.143 b_ResearchAftrek"},
        {"LTotInvest", "Totaal investeringsregelingen", "clTotInvest", TVorm::Bedrag, V::PB, 6253,
         "3.213 step 5: P6253; 10.143 b_TotInvestRD"},
        {"LHirNietTellen", "Investering niet meetellen?", "ergHirNietTellen", TVorm::JaNee, V::Code, 12121,
         "10.143 12121 JN_InvestHirNietTellen"},
        {"LNaasteVerwant", "Investering van naaste verwant?", "ergNaasteVerwant", TVorm::JaNee, V::Code, 12122,
         "10.143 12122 JN_InvestNaasteVerwant"},
        {"LNalatenschap", "Investering uit nalatenschap?", "ergNalatenschap", TVorm::JaNee, V::Code, 12123,
         "10.143 12123 JN_InvestNalatenschap"},
    };
    D.ExtraBouw = [](TSubFrmDoos& F, QWidget* Blad) {
        TKolomGrid* G = Grid(F, Blad, "kgInvest", KolX - 120, Boven + Hoogte * 2, 2, 4);
        G->ZetKopRegel(0, "Aangifte");
        G->ZetKopRegel(1, "Jaarstukken");
        G->ZetKolomReadonly(1, true);
        for (std::size_t R = 0; R < Rijen.size(); ++R)
            Kap(F, Blad, "LInvest" + std::to_string(R + 1), Rijen[R].Kop, KapX, Boven + Hoogte * 2 + 20 + 18 * int(R));
    };
    for (Int32 R = 0; R < 4; ++R) {
        const TInvest& X = Rijen[static_cast<std::size_t>(R)];
        TKoppelRij A =
            Cel("kgInvest", 0, R, V::PB, X.Aangifte, true,
                "3.213 step 5: P6250, P6251, P6219, P6252 (taken over by the step when code 12071 is \"j\")");
        A.InEnBerekend = true;
        D.ExtraRijen.push_back(A);
        D.ExtraRijen.push_back(
            Cel("kgInvest", 1, R, V::PB, X.Jaarstukken, false, "3.213 step 5: P6225, P6226, P6220, P6238"));
    }
    D.Toestand = [](TSubFrmDoos& F, QWidget* Blad) {
        if (auto* G = Kind<TKolomGrid>(Blad, "kgInvest"))
            G->ZetKolomReadonly(0, IsCode(F.HuidigePersoon(), 12071, "j"));
    };
    return D;
}

// ---------------------------------------------------------------------------------------------------
// The pages by code

const std::map<std::string, TPaginaDef>& Definities() {
    static const std::map<std::string, TPaginaDef> D = [] {
        std::map<std::string, TPaginaDef> M;
        M["0105.00"] = Pagina0105();
        M["0200.00"] = Pagina0200();
        M["0300.00"] = Pagina0300();
        M["0500.00"] = Pagina0500();
        M["0600.00"] = Pagina0600();
        M["0601.00"] = Pagina0601();
        M["0800.00"] = Pagina0800();
        M["0805.00"] = Pagina0805();
        M["0950.00"] = Pagina0950();
        M["0816.50"] = Pagina081650();
        M["0820.00"] = Pagina0820();
        M["0845.00"] = Pagina0845();
        M["0900.00"] = Pagina0900();
        M["0960.00"] = Pagina0960();
        M["0965.00"] = Pagina0965();
        M["0966.00"] = Pagina0966();
        M["0970.00"] = Pagina0970();
        M["0972.00"] = Pagina0972();
        M["0978.00"] = Pagina0978();
        return M;
    }();
    return D;
}

const bool TabellenGeregistreerd = [] {
    for (const auto& [Code, Def] : Definities()) RegistreerKoppelTabel(Code, Tabel(Def));
    return true;
}();

const TPaginaDef* Definitie(const std::string& Code) {
    const auto It = Definities().find(Code);
    return It == Definities().end() ? nullptr : &It->second;
}

}  // namespace

void InkomenBouw(TSubFrmDoos& F, QWidget* Blad) {
    if (!F.awbx || !Blad) return;
    // The page's controls may stand on a surface inside the notebook page: the page is the ancestor that the
    // notebook holds.
    QWidget* Pagina = Blad;
    while (Pagina && Pagina->parentWidget() != F.awbx) Pagina = Pagina->parentWidget();
    if (!Pagina) return;
    const std::string Code = F.awbx->PaginaNaam(F.awbx->indexOf(Pagina));
    const TPaginaDef* D = Definitie(Code);
    if (!D) return;
    int Y = Boven;
    for (const TRegel& R : D->Regels) {
        BouwRegel(F, Blad, R, Y, D->BeidePersonen);
        Y += Hoogte;
    }
    if (D->ExtraBouw) D->ExtraBouw(F, Blad);
}

void InkomenKoppel(TSubFrmDoos& F) {
    const std::string Code = F.HuidigeRubriek.Code;
    const TPaginaDef* D = Definitie(Code);
    QWidget* Blad = F.RubriekPagina(Code);
    const TKoppelTabel* T = KoppelTabelVan(Code);
    if (!D || !Blad || !T) return;
    if (D->BijKoppelen) D->BijKoppelen(F, Blad);
    KoppelTabelControls(*Blad, *T, TKoppelContext{F.HuidigePersoon(), F.HuidigeVariant()});
}

void InkomenRegels(TSubFrmDoos& F) {
    const std::string Code = F.HuidigeRubriek.Code;
    const TPaginaDef* D = Definitie(Code);
    if (D && D->Toestand) D->Toestand(F, F.RubriekPagina(Code));
}
