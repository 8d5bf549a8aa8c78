#include "print/KaartenVanCode.h"

#include <algorithm>
#include <array>

#include "foundation/ExtFunc.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/InvoerHulp.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"

using rt::AnsiString;
using rt::Int32;

TCode Present_Code;

using afdrukhulp::E;

namespace {

// The columns in the order of the card screens.
constexpr std::array<int, 18> Weergavevolgorde{4, 5, 6, 7, 8, 1, 2, 3, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
// An amount takes two blanks and a field of nine.
constexpr int BedragBreedte = 9;
constexpr int KolomBreedte = BedragBreedte + 2;
// Label and value of the label/value layout.
constexpr int LabelKolom = 30;

bool KolomGebruikt(const TCode& Code, int Kolom) { return Code.Kolomwijdtes[static_cast<size_t>(Kolom)] != 0; }

int DatumBreedte(int Soort) {
    switch (Soort) {
    case 1: return 8;
    case 2: return 9;
    case 3: return 4;
    case 4: return 9;
    default: return 0;
    }
}

AnsiString StandaardDatumKop(int Soort) {
    switch (Soort) {
    case 1: return "Datum";
    case 2: return "Periode";
    case 3: return "Jaar";
    default: return {};
    }
}

// The widths of the columns in front of the amounts, as the heading laid them out.
struct TLijstMaten {
    int Omschrijving = 0;  // W: description width + 1 + the narrowing (0 without a description)
    int TekstB = 0;        // second-text length + 1 (0 without)
    int Datum1 = 0;
    int Datum2 = 0;
    bool Keuze = false;
    int Opvulling = 0;     // blanks before the amounts
    int Kolommen = 0;      // used amount columns

    int VoorBedragen() const { return Omschrijving + TekstB + Datum1 + Datum2 + (Keuze ? 4 : 0) + Opvulling; }
};

TLijstMaten BasisMaten(const TCode& Code) {
    TLijstMaten m;
    m.TekstB = Code.TekstBLengte != 0 ? Code.TekstBLengte + 1 : 0;
    m.Datum1 = DatumBreedte(Code.VeldASoort);
    if (m.Datum1 != 0 && DatumBreedte(Code.VeldCSoort) != 0) ++m.Datum1;
    m.Datum2 = DatumBreedte(Code.VeldCSoort);
    m.Keuze = !Code.CodeTekens.empty();
    for (int k = 1; k <= 18; ++k)
        if (KolomGebruikt(Code, k)) ++m.Kolommen;
    return m;
}

// The caption line up to the amounts, with the description column W wide.
AnsiString KopTekstDeel(const TCode& Code, const TLijstMaten& m) {
    AnsiString s;
    if (Code.OmschrijvingLengte != 0) s += LinksVeld(AfdrukbareTekst(Code.OmschrijvingKop), m.Omschrijving);
    if (m.TekstB != 0) s += LinksVeld(AfdrukbareTekst(Code.TekstBKop), m.TekstB);
    const auto datumKop = [](const AnsiString& Kop, int Soort, int Breedte) {
        const AnsiString k = Kop.empty() ? StandaardDatumKop(Soort) : AfdrukbareTekst(Kop);
        return LinksVeld(k, Breedte);
    };
    if (m.Datum1 != 0) s += datumKop(Code.VeldAKop, Code.VeldASoort, m.Datum1);
    if (m.Datum2 != 0) s += datumKop(Code.VeldCKop, Code.VeldCSoort, m.Datum2);
    if (m.Keuze) s += " " + LinksVeld(AfdrukbareTekst(Code.CodeKop).substr(0, 3), 3);
    return s;
}

void RubriekKopRegel(std::string_view Titel, std::string_view Achtervoegsel) {
    AnsiString titel = AfdrukbareTekst(Titel);
    AnsiString achtervoegsel = AfdrukbareTekst(Achtervoegsel);
    SchrijfLegeRegel();
    if (const auto p = titel.find("VERM VER"); p != AnsiString::npos) {
        titel.resize(p);
        achtervoegsel = "Verm. verg.";
    }
    const int lengte = static_cast<int>(achtervoegsel.size());
    SchrijfRegel(AnsiString(1, pcVetAan) + LinksVeld(AfdrukbareTekst(Present_Code.Code), 8) +
                 LinksVeld(titel, E().PaginaKolommen - lengte - 8) + RechtsVeld(achtervoegsel, lengte) + pcVetUit);
}

// The mark after the amounts of a card converted from last year.
const AnsiString Conversiemerk = " c";

// The heading with the column captions; the description column narrows by the excess when the columns
// do not fit the page, down to nothing. When a listed card carries the conversion mark, the columns end
// before the mark's two columns, so that the mark stays within the page.
TLijstMaten KaartenKop(const TCode& Code, std::string_view Letter, std::string_view Achtervoegsel, bool MetMerk) {
    PrintRubriekKop(Achtervoegsel);
    if (Letter == "B" || Letter == "F") SchrijfRegel("Telt mee indien kwalificerend ");
    if (Letter == "C" || Letter == "G") SchrijfRegel("Tijdens Nederlandse periode");
    TLijstMaten m = BasisMaten(Code);
    const int pagina = E().PaginaKolommen - (MetMerk ? static_cast<int>(Conversiemerk.size()) : 0);
    const int omschrijving = Code.OmschrijvingLengte != 0 ? Code.OmschrijvingLengte + 1 : 0;
    m.Omschrijving = omschrijving;
    AnsiString kop = KopTekstDeel(Code, m);
    const int over = pagina - ZichtbareLengte(kop) - KolomBreedte * m.Kolommen;
    if (over < 0 && omschrijving != 0) {
        m.Omschrijving = std::max(0, omschrijving + over);
        kop = KopTekstDeel(Code, m);
    }
    m.Opvulling = std::max(0, pagina - ZichtbareLengte(kop) - KolomBreedte * m.Kolommen);
    kop += Spaties(m.Opvulling);
    for (int k : Weergavevolgorde)
        if (KolomGebruikt(Code, k))
            kop += RechtsVeld(AfdrukbareTekst(Code.Koppen[static_cast<size_t>(k)].waarde()).substr(0, KolomBreedte),
                              KolomBreedte);
    SchrijfRegel(kop);
    return m;
}

void InvoerKaartRegel(const TCode& Code, const TLijstMaten& m, std::array<Int64, 19>& Totalen) {
    const TKaart& kaart = Present_Kaart;
    AnsiString regel, langeOmschrijving;
    bool tekstBGebruikt = false;
    if (Code.OmschrijvingLengte != 0) {
        const AnsiString omschrijving = AfdrukbareTekst(kaart.Omschrijving);
        const int ruimte = std::max(0, m.Omschrijving - 1);
        if (static_cast<int>(omschrijving.size()) <= ruimte) {
            regel += LinksVeld(omschrijving, m.Omschrijving);
        } else if (m.TekstB != 0 && kaart.TekstB.empty()) {
            regel += LinksVeld(omschrijving.substr(0, static_cast<size_t>(ruimte + m.TekstB)), m.Omschrijving + m.TekstB);
            tekstBGebruikt = true;
        } else {
            regel += LinksVeld({}, m.Omschrijving);
            langeOmschrijving = omschrijving;
        }
    }
    if (m.TekstB != 0 && !tekstBGebruikt) regel += LinksVeld(AfdrukbareTekst(kaart.TekstB), m.TekstB);
    if (m.Datum1 != 0) regel += LinksVeld(AfdrukbareTekst(kaart.VeldA), m.Datum1);
    if (m.Datum2 != 0) regel += LinksVeld(AfdrukbareTekst(kaart.VeldC), m.Datum2);
    if (m.Keuze) regel += LinksVeld(JaNeeWoord(AfdrukbareTekst(kaart.Codeteken)), 4);
    regel += Spaties(m.Opvulling);
    for (int k : Weergavevolgorde) {
        if (!KolomGebruikt(Code, k)) continue;
        const Int32 bedrag = Getbedrag(k);
        regel += "  " + BedragVeldMetLengte(BedragBreedte, bedrag);
        Totalen[static_cast<size_t>(k)] += bedrag;
    }
    if (kaart.Conversiemerk == "*") regel += RechtsVeld(Conversiemerk, static_cast<int>(Conversiemerk.size()));
    if (!langeOmschrijving.empty()) SchrijfRegel(langeOmschrijving);
    SchrijfRegel(regel);
}

// The sums of the listed cards, each as the calculation holds its total: beyond what a cell holds (only cards typed
// to their width, many of them, or a file's amounts) at that bound, which fits the column.
void InvoerTotaalRegels(const TCode& Code, const TLijstMaten& m, const std::array<Int64, 19>& Totalen) {
    AnsiString streep = Spaties(m.VoorBedragen()), totaal = streep;
    for (int k : Weergavevolgorde) {
        if (!KolomGebruikt(Code, k)) continue;
        const Int64 som = Totalen[static_cast<size_t>(k)];
        if (Code.Items[static_cast<size_t>(k)] != 0 && som != 0) {
            streep += "  " + TelStreep(' ', BedragBreedte);
            totaal += "  " + BedragVeldMetLengte(BedragBreedte, BinnenCel(som));
        } else {
            streep += RechtsVeld({}, KolomBreedte);
            totaal += RechtsVeld({}, KolomBreedte);
        }
    }
    SchrijfRegel(streep);
    SchrijfRegel(totaal);
}

AnsiString DatumVolgensSoort(int Soort, const AnsiString& Tekst) {
    const AnsiString t = AfdrukbareTekst(Tekst);
    return Soort == 1 ? AfdrukDatum(t) : t;
}

// The label/value layout of a tabbed card rubric (kind 3).
void InvoerKaartLabels(const TCode& Code) {
    const TKaart& kaart = Present_Kaart;
    const auto lijn = [](std::string_view Label, std::string_view Waarde) {
        SchrijfLabelTekst(AfdrukbareTekst(Label), Waarde, LabelKolom);
    };
    SchrijfLegeRegel();
    if (Code.OmschrijvingLengte != 0)
        lijn(Code.OmschrijvingKop, AfdrukbareTekst(kaart.Omschrijving) + (kaart.Conversiemerk == "*" ? " *c" : ""));
    if (Code.TekstBLengte != 0) lijn(Code.TekstBKop, AfdrukbareTekst(kaart.TekstB));
    // The label of the first date column.
    AnsiString datumLabel;
    switch (Code.VeldASoort) {
    case 1: datumLabel = Code.VeldAKop.empty() ? AnsiString("Datum") : Code.VeldAKop; break;
    case 2: datumLabel = "Periode"; break;
    case 3: datumLabel = "Jaar"; break;
    case 4: datumLabel = Code.VeldAKop; break;
    default: break;
    }
    if (Code.VeldASoort >= 1 && Code.VeldASoort <= 4) lijn(datumLabel, DatumVolgensSoort(Code.VeldASoort, kaart.VeldA));
    if (Code.VeldCSoort >= 1 && Code.VeldCSoort <= 4) {
        AnsiString label = datumLabel.empty() ? AnsiString("Datum") : datumLabel;
        if (!kaart.VeldC.empty() && Code.VeldCLengte <= 9) label = Code.VeldCKop;
        if (Code.VeldCSoort == 2) label = "Periode";
        if (Code.VeldCSoort == 3) label = "Jaar";
        if (Code.VeldCSoort == 4) label = Code.VeldCKop;
        lijn(label, DatumVolgensSoort(Code.VeldCSoort, kaart.VeldC));
    }
    if (!Code.CodeTekens.empty()) lijn(Code.CodeKop, JaNeeWoord(AfdrukbareTekst(kaart.Codeteken)));
    for (int k = 1; k <= 18; ++k)
        if (KolomGebruikt(Code, k))
            SchrijfLabelBedrag(AfdrukbareTekst(Code.Koppen[static_cast<size_t>(k)].waarde()), LabelKolom, Getbedrag(k));
}

}  // namespace

AnsiString JaNeeWoord(std::string_view Keuze) {
    if (Keuze == "j") return "Ja";
    if (Keuze == "n") return "Nee";
    return AnsiString(Keuze);
}

void PrintRubriekKop(std::string_view Achtervoegsel) {
    const TCode& c = Present_Code;
    const AnsiString& titel = c.Titel.size() > 60 && !c.KorteTitel.empty() ? c.KorteTitel : c.Titel;
    RubriekKopRegel(titel, Achtervoegsel);
}

void PrintRubriekKopMetTitel(std::string_view Titel, std::string_view Achtervoegsel) {
    RubriekKopRegel(Titel, Achtervoegsel);
}

void PrintKaartenVanCode(const TCode& Code, std::span<const TKaartPositie> Kaarten, std::string_view Letter,
                         const TRubriekTerugroep& Terugroep, std::string_view Achtervoegsel) {
    // 1. A record that shows the cards of another code lists nothing: they are listed under their own.
    Present_Code = Code;
    if (!Code.ToonCode.empty() && Code.ToonCode != Code.Code) return;
    // 2.
    if (Code.Paginasoort != 100) {
        if (Terugroep) Terugroep(Code.Paginasoort, Present_Code);
        if (HeapTeller() > 0) EindeBlok();
        return;
    }
    // 3.
    const TCode& code = Present_Code;
    const auto genomen = [&](const TKaartPositie& Positie) {
        return Positie.Status == KaartInGebruik && Positie.Kaart.KaartCode == code.Code &&
               Positie.Kaart.Persoonsletter == Letter;
    };
    const bool metMerk = std::any_of(Kaarten.begin(), Kaarten.end(), [&](const TKaartPositie& Positie) {
        return genomen(Positie) && Positie.Kaart.Conversiemerk == "*";
    });
    TLijstMaten maten;
    std::array<Int64, 19> totalen{};
    int aantal = 0;
    for (const TKaartPositie& positie : Kaarten) {
        if (!genomen(positie)) continue;
        Present_Kaart = positie.Kaart;
        if (code.DoosSoort == 3) {
            if (aantal == 0) PrintRubriekKop(Achtervoegsel);
            InvoerKaartLabels(code);
            EindeBlok();
        } else {
            if (aantal == 0) maten = KaartenKop(code, Letter, Achtervoegsel, metMerk);
            InvoerKaartRegel(code, maten, totalen);
        }
        ++aantal;
    }
    if (aantal == 0) return;
    if (code.DoosSoort == 3) {
        EindeBlok();
        return;
    }
    if (aantal > 1 && code.DoosSoort != 2) InvoerTotaalRegels(code, maten, totalen);
    EindeBlok();
}
