#include "print/CodeRegels.h"

#include <algorithm>
#include <array>
#include <vector>

#include "calculation/Kolommen.h"
#include "calculation/Rekenstaat.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/VitUtils.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/InvoerHulp.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Specificaties.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::E;

namespace {

using TKolomVlaggen = std::array<bool, 19>;

bool Gebruikt(const TCode& Code, int Kolom) { return Code.Kolomwijdtes[static_cast<size_t>(Kolom)] != 0; }
Int32 TotaalItemVan(const TCode& Code, int Kolom) { return Code.Items[static_cast<size_t>(Kolom)]; }

// The digits 1..9 of the selection, in order.
std::vector<int> Cijfers(std::string_view Selectie) {
    std::vector<int> c;
    for (char t : Selectie)
        if (t >= '1' && t <= '9') c.push_back(t - '0');
    return c;
}

bool Bevat(std::string_view Tekst, char Teken) { return Tekst.find(Teken) != std::string_view::npos; }

// The columns left out because their total is zero: only in the report.
TKolomVlaggen UitgeslotenKolommen(const TCode& Code, std::string_view Letters) {
    TKolomVlaggen weg{};
    if (Rapportsoort != 2) return weg;
    const std::string_view lijst = std::string_view(Code.WeglaatKolommen).substr(0, 9);
    for (int c : Cijfers(lijst))
        if (c < 9 && Gebruikt(Code, c) && TotaalVanKolommen(Letters, TotaalItemVan(Code, c)) == 0)
            weg[static_cast<size_t>(c)] = true;
    return weg;
}

// The amount columns in print order: the digits of the selection as they stand, or the used columns of
// the default order; dropped columns left out.
std::vector<int> GetoondeKolommen(const TCode& Code, std::string_view Selectie, const TKolomVlaggen& Weg) {
    std::vector<int> kolommen;
    const std::vector<int> cijfers = Cijfers(Selectie);
    if (!cijfers.empty()) {
        for (int c : cijfers)
            if (!Weg[static_cast<size_t>(c)]) kolommen.push_back(c);
        return kolommen;
    }
    for (int i = 1; i <= 8; ++i) {
        const int k = BedragVolgOrde(i);
        if (Gebruikt(Code, k) && !Weg[static_cast<size_t>(k)]) kolommen.push_back(k);
    }
    return kolommen;
}

bool HeeftDatumOfTekst(const TCode& Code) { return Code.VeldASoort != 0 || Code.TekstBLengte != 0; }

// The date column (field A) and text column (text B) as printed beside the description, left out by the
// letters 'x' and 'y' of the selection; Breedte is the room they take.
struct TDatumTekst {
    AnsiString Datum, Tekst;
    int Breedte = 0;
};
TDatumTekst DatumTekstVelden(const TCode& Code, std::string_view S, std::string_view VeldA, std::string_view TekstB) {
    TDatumTekst r;
    const int lengte = DatumVeldLengte(Code);  // a bad field kind is reported even when the column is left out
    const int tekstLengte = Code.TekstBLengte != 0 ? Code.TekstBLengte + 2 : 0;
    // A column of no width still leaves its empty field in the line; only the selection leaves it out.
    if (!Bevat(S, 'x')) {
        r.Datum = LinksVeld(AfdrukbareTekst(VeldA), lengte);
        r.Breedte += lengte;
    }
    if (!Bevat(S, 'y')) {
        r.Tekst = LinksVeld(AfdrukbareTekst(TekstB), tekstLengte);
        r.Breedte += tekstLengte;
    }
    return r;
}

// The entry line of the current card; Vervolg gets the rest of a description that was split.
AnsiString CodeKaartRegel(const TCode& Code, int B, std::string_view S, const TKolomVlaggen& Weg,
                          AnsiString& Vervolg) {
    TKaart& kaart = Present_Kaart;
    Vervolg.clear();
    AnsiString regel;
    const AnsiString omschrijving = AfdrukbareTekst(kaart.Omschrijving);
    if (HeeftDatumOfTekst(Code)) {
        const TDatumTekst dt = DatumTekstVelden(Code, S, kaart.VeldA, kaart.TekstB);
        const int w = B - dt.Breedte - 1;
        AnsiString eerste, rest;
        if (SplitsOpSpatie(omschrijving, w, eerste, rest)) {
            kaart.Omschrijving = eerste.substr(0, LangeOmschrijvingMax);
            Vervolg = rest;
        }
        regel = LinksUitlijnen(TrimRechts(AfdrukbareTekst(kaart.Omschrijving)), w) + dt.Datum + dt.Tekst;
    } else {
        // A description as wide as the space before the first amount would run into it: it is split at a
        // blank like a description beside a date or text column, its rest on the next line.
        AnsiString kort = omschrijving.substr(0, Code.OmschrijvingLengte);
        AnsiString eerste, rest;
        if (B > 2 && SplitsOpSpatie(kort, B - 1, eerste, rest)) {
            kaart.Omschrijving = eerste.substr(0, LangeOmschrijvingMax);
            Vervolg = rest;
            kort = TrimRechts(eerste);
        }
        regel = LinksUitlijnen(kort, B - 1);
    }
    if (const std::vector<int> cijfers = Cijfers(S); !cijfers.empty()) {
        for (int c : cijfers)
            if (!Weg[static_cast<size_t>(c)]) regel += BedragVeld(Getbedrag(c)) + ' ';
    } else {
        for (int i = 1; i <= 8; ++i) {
            const int k = BedragVolgOrde(i);
            if (!Gebruikt(Code, k) || Weg[static_cast<size_t>(k)]) continue;
            if (Code.Valuta[static_cast<size_t>(k)] != 0) regel += BedragVeld(Getbedrag(k));
            else regel += RechtsVeld(IntNaarStr(Getbedrag(k)), E().BedragLengte);
            regel += ' ';
        }
    }
    return TrimRechts(regel);
}

// A caption wider than Breedte split over two lines of at most Breedte: at the first blank that leaves both
// parts within the width; else after the joining "s" of a compound word ("Stakings-" / "winst", or
// "Overdrachts" / "prijs" when the hyphen does not fit); else within the word with a hyphen. What still
// does not fit is cut.
void KopOverTweeRegels(std::string_view Tekst, int Breedte, AnsiString& Eerste, AnsiString& Tweede) {
    const size_t w = static_cast<size_t>(std::max(2, Breedte));
    const auto splits = [&](size_t Lengte, size_t Verder, const char* Streep) {
        Eerste = TrimRechts(Tekst.substr(0, Lengte)) + Streep;
        Tweede = AnsiString(Tekst.substr(Verder, w));
    };
    for (size_t p = 1; p <= std::min(Tekst.size() - 1, w); ++p)
        if (Tekst[p] == ' ' && Tekst.size() - p - 1 <= w) return splits(p, p + 1, "");
    for (size_t p = std::min(Tekst.size() - 1, w); p > 2; --p) {
        if (Tekst[p - 1] != 's' || Tekst.size() - p > w) continue;
        if (p + 1 <= w) return splits(p, p, "-");
        if (p == w) return splits(p, p, "");
    }
    splits(w - 1, w - 1, "-");
}

void CodeKolomKoppen(const TCode& Code, int B, std::string_view S, bool VanafTwee, const TKolomVlaggen& Weg) {
    const AnsiString omschrijvingKop = Bevat(S, 'z') ? AfdrukbareTekst(Code.OmschrijvingKop) : AnsiString();
    AnsiString regel;
    if (HeeftDatumOfTekst(Code)) {
        const TDatumTekst dt = DatumTekstVelden(Code, S, Code.VeldAKop, Code.TekstBKop);
        regel = LinksUitlijnen(omschrijvingKop, B - dt.Breedte - 1) + dt.Datum + dt.Tekst;
    } else {
        regel = LinksUitlijnen(omschrijvingKop, B - 1);
    }
    int aantal = 0;
    // A caption wider than its amount field goes on two lines over its own column: the upper line is
    // printed only when a caption needs it.
    const int w = E().BedragLengte;
    AnsiString boven = Spaties(ZichtbareLengte(regel));
    bool tweeRegels = false;
    const auto kop = [&](int k) {
        const AnsiString tekst = AfdrukbareTekst(Code.Koppen[static_cast<size_t>(k)].waarde());
        AnsiString eerste, tweede = tekst;
        if (ZichtbareLengte(tekst) > w) KopOverTweeRegels(tekst, w, eerste, tweede);
        tweeRegels = tweeRegels || !eerste.empty();
        boven += RechtsUitlijnen(eerste, w) + ' ';
        regel += RechtsUitlijnen(tweede, w) + ' ';
        ++aantal;
    };
    if (const std::vector<int> cijfers = Cijfers(S); !cijfers.empty()) {
        for (int c : cijfers)
            if (!Weg[static_cast<size_t>(c)]) kop(c);
    } else {
        for (int i = 1; i <= 8; ++i) {
            const int k = BedragVolgOrde(i);
            if ((Gebruikt(Code, k) || !Code.Koppen[static_cast<size_t>(k)].leeg()) && !Weg[static_cast<size_t>(k)]) kop(k);
        }
    }
    if (VanafTwee && aantal < 2) return;
    if (tweeRegels) SchrijfRegel(TrimRechts(boven));
    SchrijfRegel(TrimRechts(regel));
}

// The rule line and the total line: the calculated per-person totals, not a sum of the printed lines.
void CodeTotaalRegels(const TCode& Code, int B, std::string_view Letters, std::string_view S,
                      const TKolomVlaggen& Weg) {
    AnsiString streep = Spaties(B - 1), totaal = Spaties(B - 1);
    for (int k : GetoondeKolommen(Code, S, Weg)) {
        const Int32 item = TotaalItemVan(Code, k);
        if (item != 0) {
            streep += PlusStreep() + ' ';
            totaal += BedragVeld(TotaalVanKolommen(Letters, item)) + ' ';
        } else {
            streep += Spaties(E().BedragLengte + 1);
            totaal += Spaties(E().BedragLengte + 1);
        }
    }
    SchrijfRegel(TrimRechts(streep));
    SchrijfRegel(TrimRechts(totaal));
}

// The closing rule of the report. The code table holds no list of columns without a closing rule, so
// every column with a total gets one.
void CodeSlotStreep(const TCode& Code, int B, std::string_view S, const TKolomVlaggen& Weg) {
    AnsiString regel = Spaties(B - 1);
    bool geplaatst = false;
    for (int k : GetoondeKolommen(Code, S, Weg)) {
        if (TotaalItemVan(Code, k) != 0) {
            regel += StreepVeld() + ' ';
            geplaatst = true;
        } else {
            regel += Spaties(E().BedragLengte + 1);
        }
    }
    if (geplaatst) SchrijfRegel(TrimRechts(regel));
}

// Step 3b: with digits in the selection an entry with amounts in columns 1-4 is shown only when one of
// the selected amounts is not zero; an entry without amounts in 1-4 (a text-only entry) always.
bool KaartTonen(std::string_view S) {
    const std::vector<int> cijfers = Cijfers(S);
    if (cijfers.empty()) return true;
    if (Getbedrag(1) == 0 && Getbedrag(2) == 0 && Getbedrag(3) == 0 && Getbedrag(4) == 0) return true;
    return std::any_of(cijfers.begin(), cijfers.end(), [](int c) { return Getbedrag(c) != 0; });
}

bool InCodeTabel(std::string_view Code) { return ZoekCode(Code) != 0; }

}  // namespace

const TCode* CodeRecord(std::string_view CodeTekst) {
    const Int32 slot = ZoekCode(CodeTekst);
    return slot == 0 ? nullptr : &CodeOp(slot);
}

int BedragVolgOrde(int I) {
    static constexpr int volgorde[] = {4, 5, 6, 7, 8, 1, 2, 3};
    if (I < 1 || I > 8) throw EVitFouten("foute I in functie BedragVolgOrde");
    return volgorde[I - 1];
}

int DatumVeldLengte(const TCode& Code) {
    switch (Code.VeldASoort) {
    case 0: return 0;
    case 1: return 9;
    case 2:
    case 4: return 10;
    case 3: return 5;
    default: throw EVitFouten("Foutieve Code^.Datumveld in functie DatumVeldLengte");
    }
}

bool SplitsOpSpatie(std::string_view Tekst, int Breedte, AnsiString& Eerste, AnsiString& Rest) {
    Eerste.clear();
    Rest = AnsiString(Tekst);
    const int lengte = static_cast<int>(Tekst.size());
    if (lengte < Breedte - 1) return false;
    // From the second-last character backwards; positions count from 1.
    for (int p = std::min(lengte - 1, Breedte); p >= 2; --p) {
        if (Tekst[static_cast<size_t>(p - 1)] == ' ') {
            Eerste = AnsiString(Tekst.substr(0, static_cast<size_t>(p)));
            Rest = AnsiString(Tekst.substr(static_cast<size_t>(p)));
            break;
        }
    }
    return true;
}

int BeginKolomBedragen(std::string_view Letters, const TCode& Code) {
    const TKolomVlaggen weg = UitgeslotenKolommen(Code, Letters);
    int n = 0;
    for (int k = 1; k <= 8; ++k)
        if (Gebruikt(Code, k) && !weg[static_cast<size_t>(k)]) ++n;
    const TAfdrukEngine& e = E();
    switch (n) {
    case 0: return Code.OmschrijvingLengte + 1;
    case 1: return e.BedragKolom4;
    case 2: return e.BedragKolom3;
    case 3: return e.BedragKolom2;
    case 4: return e.BedragKolom1;
    default: return std::max(0, e.BedragKolom1 - (n - 4) * (e.BedragLengte + 1));
    }
}

int BeginKolomGekozen(std::string_view Letters, const TCode& Code, std::string_view Selectie) {
    const TKolomVlaggen weg = UitgeslotenKolommen(Code, Letters);
    int n = 0;
    for (int k = 1; k <= 9; ++k)
        if (Gebruikt(Code, k) && !weg[static_cast<size_t>(k)] && Bevat(Selectie, static_cast<char>('0' + k))) ++n;
    const TAfdrukEngine& e = E();
    switch (n) {
    case 0: return Code.OmschrijvingLengte + 1;
    case 1: return e.BedragKolom4;
    case 2: return e.BedragKolom3;
    case 3: return e.BedragKolom2;
    case 4: return e.BedragKolom1;
    default: return std::max(0, e.BedragKolom1 - (n - 4) * (e.BedragLengte + 1));
    }
}

int DrukCodeRegels(const TCode& Code, std::string_view Letters, std::string_view Selectie, int StartKolom,
                   int Opties) {
    // 1.
    if (!InCodeTabel(Code.Code) || GeenKaartMetOmschrijving(Code, Letters)) return 0;
    // 2.
    const TKolomVlaggen weg = UitgeslotenKolommen(Code, Letters);
    // 3.
    int aantal = 0;
    Int32 positie = 0;
    while (VolgendeKaart(positie, Letters, Code.Code)) {
        if (Rapportsoort == 1 && Code.Code == "0610.20" && Getbedrag(3) == 0) continue;
        if (!KaartTonen(Selectie)) continue;
        if (aantal == 0) {
            if (Opties & coTitel) SchrijfKop1(AfdrukbareTekst(Code.Titel));
            if (Opties & coKolomKoppen) CodeKolomKoppen(Code, StartKolom, Selectie, Opties & coKoppenVanafTwee, weg);
        }
        AnsiString vervolg;
        SchrijfRegel(CodeKaartRegel(Code, StartKolom, Selectie, weg, vervolg));
        if (!vervolg.empty()) SchrijfRegel(vervolg);
        ++aantal;
    }
    // 4.
    if (Code.DoosSoort != 2) {
        if (aantal > 1 && (Opties & coTotalen)) CodeTotaalRegels(Code, StartKolom, Letters, Selectie, weg);
        if (aantal >= 1 && (Opties & coTotalen) && Rapportsoort == 2) CodeSlotStreep(Code, StartKolom, Selectie, weg);
    }
    return aantal;
}

int DrukCodeBlok(std::string_view Letters, const TCode& Code) {
    const int aantal = DrukCodeRegels(Code, Letters, {}, BeginKolomBedragen(Letters, Code), 15);
    if (aantal > 0) EindeBlok();
    return aantal;
}

int DrukCodeRegelsBlok(const TCode& Code, std::string_view Letters, std::string_view Selectie, int StartKolom) {
    const int aantal = DrukCodeRegels(Code, Letters, Selectie, StartKolom, 15);
    if (aantal > 0) EindeBlok();
    return aantal;
}

int DrukCodeMetKop(Int32 Soort, std::string_view CodeTekst, std::string_view Selectie, std::string_view Letters,
                   int StartKolom, std::string_view Kop) {
    Rapportsoort = Soort;
    const TCode* code = CodeRecord(CodeTekst);
    if (!code) return 0;
    SchrijfKop1(Kop);
    const int aantal = DrukCodeRegels(*code, Letters, Selectie, StartKolom, 14);
    if (aantal == 0) WisHeap();
    else EindeBlok();
    return aantal;
}

int DrukKaartRegels(std::string_view Letters, std::string_view CodeTekst, std::string_view Selectie, int StartKolom,
                    Int32& Omschreven) {
    const TCode* code = CodeRecord(CodeTekst);
    if (!code) return 0;
    const TKolomVlaggen weg{};
    int aantal = 0;
    Int32 positie = 0;
    while (VolgendeKaart(positie, Letters, code->Code)) {
        if (!KaartTonen(Selectie)) continue;
        const bool omschreven = !Present_Kaart.Omschrijving.empty();
        AnsiString vervolg;
        SchrijfRegel(CodeKaartRegel(*code, StartKolom, Selectie, weg, vervolg));
        if (!vervolg.empty()) SchrijfRegel(vervolg);
        ++aantal;
        if (omschreven) Omschreven = rt::checked::add(Omschreven, 1);
    }
    return aantal;
}

namespace {

// A field placed at its column: blanks up to it (none when the line already reaches it).
void OpKolom(AnsiString& Regel, int Kolom, const AnsiString& Veld) {
    Regel += Spaties(Kolom - 1 - ZichtbareLengte(Regel));
    Regel += Veld;
}

// The share of the person in an amount of the pair: trunc(amount x share + nudge).
Int32 Aandeel(Int32 Bedrag, long double Factor, long double Duw) { return rt::checked::trunc(Bedrag * Factor + Duw); }

}  // namespace

void DrukVeldenMetOverig(int Persoon, std::string_view CodeTekst, std::string_view Letters,
                         const TVeldKolommen& Kolommen) {
    // 1.
    const TCode* gevonden = CodeRecord(CodeTekst);
    if (!gevonden) return;
    const TCode code = *gevonden;
    const int splitsing = Letters == "AE" ? 2 : Persoon;
    const TVerdelingsinstellingen instellingen = Verdelingsinstellingen();
    const AnsiString eigenLetter = PersoonLetter(Persoon);
    // 2.
    Int32 positie = 0;
    while (VolgendeKaart(positie, Letters, code.Code)) {
        const TKaart& kaart = Present_Kaart;
        std::array<bool, 4> heeft{true, true, true, true};
        std::array<Int32, 4> bedrag{Getbedrag(1), Getbedrag(2), Getbedrag(3), Getbedrag(4)};
        bool schrijven = true;
        const long double perLetter = kaart.Persoonsletter == eigenLetter ? 1.0L : 0.0L;
        if (code.Code == "4110.00") {
            bedrag = {Getbedrag(5), Getbedrag(2), 0, 0};
            heeft = {true, true, false, false};
        } else if (code.Code == "4110.20") {
            bedrag = {Getbedrag(3), Getbedrag(2), 0, 0};
            heeft = {true, true, false, false};
        } else if (code.Code == "4120.00") {
            long double s1 = perLetter;
            if (splitsing == 2 && instellingen.NaarVerhouding193)
                s1 = Verhouding(T(1, Persoon, 193), T(1, 2, 193));
            bedrag = {Aandeel(Getbedrag(1), s1, 0.01L), Aandeel(Getbedrag(2), s1, 0.01L), 0, 0};
            heeft = {true, true, false, false};
            schrijven = rt::checked::add(bedrag[0], bedrag[1]) != 0;
        } else if (code.Code == "4130.00") {
            long double s2 = perLetter;
            if (splitsing == 2 && instellingen.VastAandeel)
                s2 = Persoon == 0 ? instellingen.AandeelAangever : 1.0L - instellingen.AandeelAangever;
            bedrag = {Aandeel(Getbedrag(3), s2, 0.5L), Aandeel(Getbedrag(2), s2, 0.5L), 0, 0};
            heeft = {true, true, false, false};
            schrijven = rt::checked::add(bedrag[0], bedrag[1]) != 0;
        } else if (code.Code == "4131.00" || code.Code == "4530.00") {
            bedrag = {Getbedrag(6), Getbedrag(7), Getbedrag(8), 0};
            heeft = {true, true, true, false};
            schrijven = Getbedrag(6) != 0;
        } else if (code.Code == "4580.00" || code.Code == "4590.00") {
            schrijven = Kolommen.BedragD < 0 && kaart.Codeteken.size() == 1 &&
                        static_cast<unsigned char>(kaart.Codeteken[0]) == -Kolommen.BedragD;
        }
        if (!schrijven) continue;
        // 3.
        // The fields in the order description, text, A, B, C, D, each at its column. The callers give
        // the columns left to right; the fields are not sorted by column, so that a call whose amounts
        // are swapped shows as a broken line instead of amounts quietly under each other's headings.
        AnsiString regel;
        if (Kolommen.Omschrijving >= 1)
            OpKolom(regel, Kolommen.Omschrijving,
                    GearceerdVeld(AfdrukbareTekst(kaart.Omschrijving), code.OmschrijvingLengte));
        if (Kolommen.TekstB > 0)
            OpKolom(regel, Kolommen.TekstB, GearceerdVeld(AfdrukbareTekst(kaart.TekstB), code.TekstBLengte + 1));
        const std::array<int, 4> kolom{Kolommen.BedragA, Kolommen.BedragB, Kolommen.BedragC, Kolommen.BedragD};
        for (size_t i = 0; i < 4; ++i)
            if (kolom[i] > 0 && heeft[i]) OpKolom(regel, kolom[i], GearceerdBedragVeld(bedrag[i]));
        // 4.
        SchrijfRegel(regel);
    }
}
