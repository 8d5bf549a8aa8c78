#include "mainwindow/SubFrmDoosKoppeling.h"

#include <QWidget>
#include <algorithm>
#include <set>
#include <string_view>
#include <utility>

#include "calculation/Persoonsaftrek.h"
#include "calculation/Rekenstaat.h"
#include "framework/KolSGrid32.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "mainwindow/SubFrmDoos.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

const char* BewaarNaam(const std::string& Naam) {
    // Each name once: the page builders ask again for the same names every time a page is made.
    static std::set<std::string, std::less<>> Namen;
    return Namen.insert(Naam).first->c_str();
}

std::map<std::string, TKoppelNaam>& KoppelNamen() {
    static std::map<std::string, TKoppelNaam> Namen;
    return Namen;
}

bool RegistreerKoppelNaam(const std::string& Naam, TKoppelNaam Definitie) {
    KoppelNamen()[Naam] = std::move(Definitie);
    return true;
}

std::map<std::string, TKoppelTabel>& KoppelTabellen() {
    static std::map<std::string, TKoppelTabel> Tabellen;
    return Tabellen;
}

bool RegistreerKoppelTabel(const std::string& Pagina, TKoppelTabel Tabel) {
    KoppelTabellen()[Pagina] = std::move(Tabel);
    return true;
}

const TKoppelTabel* KoppelTabelVan(const std::string& Pagina) {
    const auto It = KoppelTabellen().find(Pagina);
    return It == KoppelTabellen().end() ? nullptr : &It->second;
}

// ---------------------------------------------------------------------------------------------------
// Resolving a row

namespace {

bool Binnen(Int32 W, Int32 Van, Int32 Tot) { return W >= Van && W <= Tot; }

// The value item's variant and entity for the row's person; false when they lie outside the value table.
bool WaardePlaats(const TKoppelRij& R, Int32 Persoon, Int32& Variant, Int32& Entiteit) {
    const bool Aftrek = R.Entiteit == AftrekKolomEntiteit;
    Entiteit = R.Entiteit == KolomEntiteit || Aftrek ? Persoon : R.Entiteit;
    if (R.Variant == EigenVariant) {
        if (!Binnen(Persoon, 0, 1)) return false;
        Variant = BerekeningsVariant[static_cast<std::size_t>(Persoon)];
    } else {
        Variant = R.Variant;
    }
    if (Aftrek) {
        if (!Binnen(Persoon, 0, 2)) return false;
        const TAftrekPlaats Plaats = PaginaAftrekPlaats(Persoon, Variant);
        Variant = Plaats.Variant;
        Entiteit = Plaats.Entiteit;
    }
    return Binnen(Variant, 0, AantalVarianten - 1) && Binnen(Entiteit, 0, AantalEntiteiten - 1);
}

bool IsNaamSoort(TVarSoort S) {
    return S == TVarSoort::Veld || S == TVarSoort::Berekend || S == TVarSoort::Tabel || S == TVarSoort::Extended;
}

}  // namespace

Int32 KoppelPersoon(const TKoppelRij& R, const TKoppelContext& C) {
    switch (R.Kolom) {
        case TKoppelKolom::A: return 0;
        case TKoppelKolom::E: return 1;
        case TKoppelKolom::S: return 2;
        default: return C.Huidig == 1 ? 1 : 0;
    }
}

TVariabele KoppelVariabele(const TKoppelRij& R, const TKoppelContext& C) {
    const Int32 P = KoppelPersoon(R, C);
    const bool Persoon = P == 0 || P == 1;
    switch (R.Soort) {
        case TVarSoort::Waarde: {
            Int32 V = 0, E = 0;
            if (!Waardetabel || !Binnen(R.Nummer, 1, AantalWaardeItems) || !WaardePlaats(R, P, V, E)) return {};
            return &(*Waardetabel)(V, E, R.Nummer);
        }
        case TVarSoort::PB:
            if (!Persoon || !Binnen(R.Nummer, 6001, 6800)) return {};
            return &PersoonsItem(P, R.Nummer);
        case TVarSoort::Code:
            if (!Persoon || !Binnen(R.Nummer, 12001, 12125)) return {};
            return TekstVariabele{&PersoonsCode(P, R.Nummer), 1};
        case TVarSoort::Tekst:
            if (!Persoon || !Binnen(R.Nummer, 10001, 10200)) return {};
            return TekstVariabele{&PersoonsTekst(P, R.Nummer), 40};
        case TVarSoort::AlgemeneCode:
            if (!Binnen(R.Nummer, 1, 50)) return {};
            return TekstVariabele{&AlgemeneCode(11000 + R.Nummer), 1};
        case TVarSoort::Kaarttotaal: {
            const Int32 Tabel = P + C.Variant;
            if (!Persoon || !Binnen(Tabel, 0, 7) || !Binnen(R.Nummer, 1000, 1800)) return {};
            return &TotaalItem(Tabel, R.Nummer);
        }
        default: break;
    }
    const auto It = KoppelNamen().find(R.Naam);
    if (It == KoppelNamen().end() || It->second.Soort != R.Soort || !It->second.Adres) return {};
    if (!Binnen(R.Nummer, 0, It->second.Aantal - 1)) return {};
    return It->second.Adres(P, R.Nummer);
}

namespace {

// Binds one row to its control; false when the control has no routine for the variable.
bool KoppelRij(IBoundControl& B, const TKoppelRij& R, TVariabele V) {
    auto* I = std::get_if<Int32*>(&V);
    auto* T = std::get_if<TekstVariabele>(&V);
    auto* E = std::get_if<long double*>(&V);
    if (!I && !T && !E) return false;
    switch (B.ControlSoort()) {
        case IBoundControl::Soort::KolomGrid:
            if (R.Kol < 0 || R.Rij < 0) return false;
            if (I)
                KoppelGridCelGetal(R.Kol, R.Rij, B, **I);
            else if (T)
                KoppelGridCelTekst(R.Kol, R.Rij, B, T->Capaciteit, *T->Adres);
            else
                KoppelGridCelExtended(R.Kol, R.Rij, B, **E);
            return true;
        case IBoundControl::Soort::CalcLabel:
            if (I)
                KoppelCalcLabelGetal(B, **I);
            else if (T)
                KoppelCalcLabelTekst(B, T->Capaciteit, *T->Adres);
            else
                KoppelCalcLabelExtended(B, **E);
            return true;
        case IBoundControl::Soort::RadioGroup:
            if (I)
                KoppelRadioGroupGetal(B, **I);
            else if (T)
                KoppelRadioGroupTekst(B, *T->Adres);
            return !E;
        case IBoundControl::Soort::CheckBox:
            if (I)
                KoppelCheckBoxGetal(B, **I);
            else if (T)
                KoppelCheckBoxTekst(B, *T->Adres);
            return !E;
        case IBoundControl::Soort::ComboBox:
            if (I)
                KoppelComboBoxGetal(B, **I);
            else if (T)
                KoppelComboBoxTekst(B, T->Capaciteit, *T->Adres);
            return !E;
        default: return false;
    }
}

}  // namespace

std::vector<const TKoppelRij*> KoppelTabelControls(QWidget& Pagina, const TKoppelTabel& Tabel,
                                                   const TKoppelContext& C) {
    std::vector<const TKoppelRij*> Niet;
    std::vector<const IBoundControl*> GridsGedaan;
    const auto Control = [&Pagina](const TKoppelRij& R) {
        return dynamic_cast<IBoundControl*>(Pagina.findChild<QWidget*>(vq::qs(R.Control)));
    };
    for (const TKoppelRij& R : Tabel) {
        IBoundControl* B = Control(R);
        if (!B) {
            Niet.push_back(&R);
            continue;
        }
        if (B->ControlSoort() != IBoundControl::Soort::KolomGrid) {
            if (!KoppelRij(*B, R, KoppelVariabele(R, C))) Niet.push_back(&R);
            continue;
        }
        // A grid numbers its cells from the item number of cell (0, 0) on, in its own order: its cells are
        // bound together, in that order, at the place of its first row.
        if (std::find(GridsGedaan.begin(), GridsGedaan.end(), B) != GridsGedaan.end()) continue;
        GridsGedaan.push_back(B);
        std::vector<const TKoppelRij*> Cellen;
        for (const TKoppelRij& X : Tabel)
            if (std::string_view(X.Control) == R.Control) Cellen.push_back(&X);
        const auto Volgorde = [B](const TKoppelRij* X) {
            return X->Kol < 0 || X->Rij < 0 ? -1 : B->ItemNummer(X->Kol, X->Rij) - B->ItemOffset();
        };
        std::stable_sort(Cellen.begin(), Cellen.end(),
                         [&](const TKoppelRij* L, const TKoppelRij* Q) { return Volgorde(L) < Volgorde(Q); });
        for (const TKoppelRij* X : Cellen)
            if (!KoppelRij(*B, *X, KoppelVariabele(*X, C))) Niet.push_back(X);
    }
    return Niet;
}

// ---------------------------------------------------------------------------------------------------
// The walk

namespace {

std::string Wie(const std::string& Pagina, const TKoppelRij& R) {
    std::string S = Pagina + " " + R.Control;
    if (R.Kol >= 0) S += "[" + std::to_string(R.Kol) + "," + std::to_string(R.Rij) + "]";
    return S;
}

}  // namespace

std::vector<std::string> ControleerBereik(const std::string& Pagina, const TKoppelTabel& Tabel) {
    std::vector<std::string> Fouten;
    for (const TKoppelRij& R : Tabel) {
        const auto Fout = [&](const std::string& Wat) { Fouten.push_back(Wie(Pagina, R) + ": " + Wat); };
        const bool Persoon = R.Kolom != TKoppelKolom::S;
        switch (R.Soort) {
            case TVarSoort::Waarde:
                if (!Binnen(R.Nummer, 1, 1000)) Fout("value item " + std::to_string(R.Nummer));
                if (R.Variant != EigenVariant && !Binnen(R.Variant, 0, 2)) Fout("variant " + std::to_string(R.Variant));
                if (R.Variant == EigenVariant && !Persoon) Fout("own variant of the joint column");
                if (R.Entiteit != KolomEntiteit && R.Entiteit != AftrekKolomEntiteit && !Binnen(R.Entiteit, 0, 11))
                    Fout("entity " + std::to_string(R.Entiteit));
                break;
            case TVarSoort::PB:
                if (!Binnen(R.Nummer, 6001, 6800)) Fout("PB " + std::to_string(R.Nummer));
                break;
            case TVarSoort::Code:
                if (!Binnen(R.Nummer, 12001, 12125)) Fout("code " + std::to_string(R.Nummer));
                break;
            case TVarSoort::Tekst:
                if (!Binnen(R.Nummer, 10001, 10200)) Fout("text " + std::to_string(R.Nummer));
                break;
            case TVarSoort::AlgemeneCode:
                if (!Binnen(R.Nummer, 1, 50)) Fout("general code " + std::to_string(R.Nummer));
                break;
            case TVarSoort::Kaarttotaal:
                if (!Binnen(R.Nummer, 1000, 1800)) Fout("card total " + std::to_string(R.Nummer));
                break;
            default: break;
        }
        if (!IsNaamSoort(R.Soort)) {
            if (!Persoon && R.Soort != TVarSoort::Waarde && R.Soort != TVarSoort::AlgemeneCode)
                Fout("a person's variable in the joint column");
            continue;
        }
        const auto It = KoppelNamen().find(R.Naam);
        if (It == KoppelNamen().end())
            Fout(std::string("unknown name ") + R.Naam);
        else if (It->second.Soort != R.Soort)
            Fout(std::string("name of another kind ") + R.Naam);
        else if (!Binnen(R.Nummer, 0, It->second.Aantal - 1))
            Fout(std::string(R.Naam) + " index " + std::to_string(R.Nummer));
    }
    return Fouten;
}

std::vector<std::string> ControleerInvoer(const std::string& Pagina, const TKoppelTabel& Tabel,
                                          const std::function<bool(const TKoppelRij&, Int32 Persoon)>& Schrijft) {
    std::vector<std::string> Fouten;
    for (const TKoppelRij& R : Tabel) {
        if (!R.Invoer || R.InEnBerekend) continue;
        if (R.Soort == TVarSoort::Berekend) {
            Fouten.push_back(Wie(Pagina, R) + ": editable computed value");
            continue;
        }
        for (Int32 P = 0; P < 2; ++P)
            if (Schrijft(R, P)) {
                Fouten.push_back(Wie(Pagina, R) + ": editable, written by the page's step");
                break;
            }
    }
    return Fouten;
}

std::vector<std::string> ControleerTags(const std::string& Pagina, const TKoppelTabel& Tabel, QWidget& Blad) {
    std::vector<std::string> Fouten;
    for (const TKoppelRij& R : Tabel) {
        auto* W = Blad.findChild<QWidget*>(vq::qs(R.Control));
        if (!W) {
            Fouten.push_back(Wie(Pagina, R) + ": no such control");
            continue;
        }
        const bool Partner = vq::tag(W) == 1;
        if (R.Kolom == TKoppelKolom::E && !Partner) Fouten.push_back(Wie(Pagina, R) + ": partner's without Tag 1");
        if ((R.Kolom == TKoppelKolom::A || R.Kolom == TKoppelKolom::Huidig) && Partner)
            Fouten.push_back(Wie(Pagina, R) + ": Tag 1 on a control that is not the partner's");
    }
    return Fouten;
}

std::vector<std::string> ControleerGrids(const std::string& Pagina, const TKoppelTabel& Tabel, QWidget& Blad) {
    std::vector<std::string> Fouten;
    std::map<std::string, std::vector<std::pair<Int32, Int32>>> Cellen;
    for (const TKoppelRij& R : Tabel) {
        auto* B = dynamic_cast<IBoundControl*>(Blad.findChild<QWidget*>(vq::qs(R.Control)));
        if (B && B->ControlSoort() == IBoundControl::Soort::KolomGrid) Cellen[R.Control].emplace_back(R.Kol, R.Rij);
    }
    for (auto& [Naam, Lijst] : Cellen) {
        auto* G = dynamic_cast<TKolomGrid*>(Blad.findChild<QWidget*>(vq::qs(Naam)));
        if (!G) continue;
        std::sort(Lijst.begin(), Lijst.end());
        std::vector<std::pair<Int32, Int32>> Alle;
        for (Int32 K = 0; K < G->KolomCount(); ++K)
            for (Int32 R = 0; R < G->RijCount(); ++R) Alle.emplace_back(K, R);
        if (Lijst != Alle) Fouten.push_back(Pagina + " " + Naam + ": its cells are not each bound once");
    }
    return Fouten;
}

std::vector<std::string> ControleerLinks(const std::string& Pagina, QWidget& Blad,
                                         const std::function<bool(const AnsiString& Link)>& Vindbaar) {
    std::vector<std::string> Fouten;
    const auto Toets = [&](QObject* O, const AnsiString& Link, bool Klik) {
        if (Link.empty()) return;
        const std::string Naam = Pagina + " " + vq::ansi(O->objectName());
        if (!Klik) Fouten.push_back(Naam + ": hyperlink without a click handler");
        if (!Vindbaar(Link)) Fouten.push_back(Naam + ": hyperlink \"" + Link + "\" not found");
    };
    // The label classes carry no meta-object of their own: they are told apart by their C++ type.
    for (QWidget* W : Blad.findChildren<QWidget*>()) {
        if (auto* L = dynamic_cast<TVitCustomLabel*>(W))
            Toets(L, L->Hyperlink, bool(L->OnClick));
        else if (auto* G = dynamic_cast<TVitGevuld*>(W))
            Toets(G, G->Hyperlink, bool(G->OnClick));
    }
    return Fouten;
}

// ---------------------------------------------------------------------------------------------------
// Does the page's step write a variable?

namespace {

struct TMerkteken {
    Int32 Getal = 0;
    AnsiString Tekst;
    long double Reeel = 0;
};

}  // namespace

bool StapSchrijft(TSubFrmDoos& Scherm, const std::string& Pagina, const TKoppelRij& R, const TKoppelContext& C) {
    const TRubriekPagina* Rij = nullptr;
    for (const TRubriekPagina& P : RubriekPaginas())
        if (Pagina == P.Code) Rij = &P;
    if (!Rij) return false;
    TVariabele V = KoppelVariabele(R, C);
    auto* I = std::get_if<Int32*>(&V);
    auto* T = std::get_if<TekstVariabele>(&V);
    auto* E = std::get_if<long double*>(&V);
    if (!I && !T && !E) return false;
    // A marker no step derives: an odd amount, a character outside every group's set.
    constexpr Int32 MerkGetal = 1234567;
    const AnsiString MerkTekst = "\x7F";
    constexpr long double MerkReeel = 12.345L;
    TMerkteken Oud;
    if (I) Oud.Getal = **I, ** I = MerkGetal;
    if (T) Oud.Tekst = *T->Adres, *T->Adres = MerkTekst;
    if (E) Oud.Reeel = **E, ** E = MerkReeel;
    auto& Stappen = SectieStappen();
    try {
        for (const TStapAanroep& A : Rij->Stappen) {
            const Int32 P = A.Persoon == TStapPersoon::Huidig     ? C.Huidig
                            : A.Persoon == TStapPersoon::Aangever ? 0
                            : A.Persoon == TStapPersoon::Partner  ? 1
                                                                  : -1;
            if (const TStapRoutine& F = Stappen[static_cast<std::size_t>(A.Stap)]) F(Scherm, P);
        }
    } catch (...) {
        // A step that fails on the marker has not overwritten it.
    }
    bool Geschreven = false;
    if (I) Geschreven = **I != MerkGetal, ** I = Oud.Getal;
    if (T) Geschreven = *T->Adres != MerkTekst, *T->Adres = Oud.Tekst;
    if (E) Geschreven = **E != MerkReeel, ** E = Oud.Reeel;
    return Geschreven;
}
