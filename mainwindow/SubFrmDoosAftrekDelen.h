#pragma once
// What the Aangifte screen's deduction, box and foreign pages share across their files: the control
// builder, the binding rows, the column layout of the pages of both persons, and each file's tables and
// page routines.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "framework/KolSGrid32.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "framework/SchermBouw.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"

namespace aftrekpaginas {

inline Int32 PersoonVan(Int32 P) { return P == 1 ? 1 : 0; }

inline std::size_t Ix(Int32 I) { return static_cast<std::size_t>(I); }

// The threshold lines of the deduction pages ("Drempel samen " + the amount with its currency sign ...), as the
// pages bind them.
constexpr Int32 DrempelTekstLengte = 120;

// ---- building controls

struct TBouwer {
    TSubFrmDoos& F;
    QWidget* Pagina;

    TNewLabel* Label(const char* Naam, const AnsiString& Tekst, int X, int Y, TLabelOpmaak Opmaak = loNormaal) {
        return schermbouw::Label(&F, Pagina, Naam, Tekst, Opmaak, X, Y);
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
        const bool Tekst = Soort == valTekst || Soort == valTekstMetAcc;
        L->SetAlignment(Tekst ? taLeftJustify : taRightJustify);
        L->setGeometry(X, Y, Tekst ? 360 : 90, 16);
        if (Tag) vq::setTag(L, Tag);
        return L;
    }
    // A line of text the calculation composes, shown whole: its accents and the euro sign stay.
    TCalcLabel* Tekstregel(const AnsiString& Naam, int X, int Y, Int32 Tag, Int32 Lengte) {
        TCalcLabel* L = Bedrag(Naam, X, Y, Tag, valTekstMetAcc);
        L->SetMaxLength(Lengte);
        return L;
    }
    // Laid out at once: what follows on the page takes its place from the grid's size.
    TKolomGrid* Grid(const char* Naam, int X, int Y, Int32 K, Int32 R, TvalType Soort, std::int16_t Kars) {
        TKolomGrid* G = schermbouw::Grid(&F, Pagina, Naam, X, Y, Soort, Kars, K, R);
        G->SetSizeGridGoed();
        return G;
    }
    // The captions of a grid's rows, at X, each level with its row.
    void RijKoppen(TKolomGrid& G, int X, std::span<const schermbouw::TRijKop> Koppen) {
        schermbouw::RijKoppen(&F, G, X, Koppen);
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

inline void Toon(TSubFrmDoos& F, const char* Naam, bool Zichtbaar) {
    if (QWidget* W = Kind<QWidget>(F, Naam)) W->setVisible(Zichtbaar);
}

// Whether a question the couple answers once, kept in the filer's record, shows: on a page with the person tabs
// on the filer's tab only, so that the partner's tab never shows or changes the filer's answer.
inline bool OpTabVanAangever(const TSubFrmDoos& F) { return !F.PersoonTabsGetoond || F.HuidigePersoon() == 0; }

inline void Aan(TSubFrmDoos& F, const char* Naam, bool Aan) {
    if (QWidget* W = Kind<QWidget>(F, Naam)) W->setEnabled(Aan);
}

inline void ZetTekst(TSubFrmDoos& F, const char* Naam, const AnsiString& Tekst) {
    if (auto* L = Kind<TVitCustomLabel>(F, Naam)) L->SetCaption(Tekst);
}

// Binds a page's table for the persons of the moment.
inline void KoppelTabel(TSubFrmDoos& F, const char* Code) {
    const TKoppelTabel* T = KoppelTabelVan(Code);
    QWidget* Blad = F.RubriekPagina(Code);
    if (!T || !Blad) return;
    TKoppelContext C;
    C.Huidig = F.HuidigePersoon();
    C.Variant = F.HuidigeVariant();
    KoppelTabelControls(*Blad, *T, C);
}

using K = TKoppelKolom;
using V = TVarSoort;

inline TKoppelRij Cel(const char* Grid, Int32 Kol, Int32 Rij, V Soort, const char* Naam, Int32 Nummer, bool Invoer,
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

inline TKoppelRij Ctl(const char* Control, V Soort, const char* Naam, Int32 Nummer, bool Invoer, const char* Bron,
               K Kolom = K::Huidig) {
    return Cel(Control, -1, -1, Soort, Naam, Nummer, Invoer, Bron, Kolom);
}

inline TKoppelRij Item(const char* Control, Int32 Nummer, Int32 Variant, Int32 Entiteit, const char* Bron, K Kolom) {
    TKoppelRij R = Ctl(Control, V::Waarde, "", Nummer, false, Bron, Kolom);
    R.Variant = Variant;
    R.Entiteit = Entiteit;
    return R;
}

// The cost rows: caption, the card rubric they come from, the value item.
struct TZorgRij {
    const char* Naam;
    const char* Kop;
    const char* Link;
    Int32 Item;
};

// The threshold block of a person: caption, threshold income, threshold and deduction, and a rule.
struct TDrempelRij {
    const char* Naam;
    const char* Kop;
    Int32 Item;
};

constexpr int ZorgA = 330, ZorgE = 430, ZorgSam = 530, ZorgBoven = 60, ZorgRegel = 18;

// The first row of a page of one person: below the person tabs that a couple's pages show over their top.
constexpr int PaginaBoven = TZelSubForm::PaginaBoven;

inline AnsiString Naam(const char* Voor, const char* Kern, const char* Na) { return AnsiString(Voor) + Kern + Na; }

// Sets a page's routines in the page table: build, bind, rules and the write-back around its steps.
using TZetPagina = std::function<void(const char* Code, std::function<void(TSubFrmDoos&, QWidget*)> Bouw,
                                      std::function<void(TSubFrmDoos&)> Koppel,
                                      std::function<void(TSubFrmDoos&)> Regels,
                                      std::function<void(TSubFrmDoos&)> Bewaar)>;

// The pages of the own home, maintenance and gifts (SubFrmDoosAftrekWoning.cpp).
void RegistreerWoningTabellen();
void VulWoningPaginas(const TZetPagina& Zet);

// The pages of boxes 2 and 3, the losses and the asset comparison (SubFrmDoosAftrekBoxen.cpp).
void RegistreerBoxTabellen();
void VulBoxPaginas(const TZetPagina& Zet);

// The premium, foreign and special pages and the assessments (SubFrmDoosAftrekBuitenland.cpp).
void RegistreerBuitenlandTabellen();
void VulBuitenlandPaginas(const TZetPagina& Zet);

}  // namespace aftrekpaginas
