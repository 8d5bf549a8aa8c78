#include "print/Regelbouwers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Cp1252.h"
#include "platform/rt/NumFormat.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/InvoerHulp.h"
#include "print/Printregelcodes.h"

using afdrukhulp::E;

namespace {

AnsiString Veld(char Uitlijning, std::string_view Tekst) {
    AnsiString s;
    s.reserve(Tekst.size() + 3);
    s += Uitlijning;
    s += pcVeldBegin;
    s += Tekst;
    s += pcVeldEinde;
    return s;
}

bool HeeftVeld(std::string_view Tekst) { return Tekst.find(pcVeldBegin) != std::string_view::npos; }

// The text padded with blanks to Kolommen visible columns; never cut.
AnsiString VulTot(std::string_view Tekst, int Kolommen) {
    return AnsiString(Tekst) + Spaties(Kolommen - ZichtbareLengte(Tekst));
}

// A text wider than the page, broken at its last blank within the page's width into lines (a word wider
// than that at the width itself), the lines after the first indented by Inspringen blanks; a text with
// codes in it stays whole.
std::vector<AnsiString> RegelStukken(std::string_view Tekst, int Inspringen = 0, int Kolommen = 0) {
    const size_t breedte = static_cast<size_t>(std::max(2, Kolommen > 0 ? Kolommen : E().PaginaKolommen));
    const size_t inspringen = static_cast<size_t>(std::clamp(Inspringen, 0, E().PaginaKolommen / 2));
    AnsiString rest = TrimRechts(Tekst);
    if (rest.size() <= breedte || std::any_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return {AnsiString(Tekst)};
    std::vector<AnsiString> stukken;
    while (rest.size() > breedte) {
        const size_t voor = stukken.empty() ? 0 : inspringen;
        const size_t blank = rest.rfind(' ', breedte);
        const size_t eind = blank == AnsiString::npos || blank <= voor ? breedte : blank;
        stukken.push_back(TrimRechts(rest.substr(0, eind)));
        rest = rest.substr(eind);
        rest.erase(0, rest.find_first_not_of(' '));
        rest = Spaties(static_cast<int>(inspringen)) + rest;
    }
    if (static_cast<int>(rest.size()) > static_cast<int>(inspringen)) stukken.push_back(rest);
    return stukken;
}

// The columns a heading of a level may take. A column is as wide as a digit of the normal font, so a heading
// in a larger font (the title's 14 points on a page of 10) has proportionally fewer of them; a text file
// has no fonts.
int KopKolommen(int Niveau) {
    const TAfdrukEngine& e = E();
    const TLettertype& font = Niveau == 1   ? e.Kop1Font
                              : Niveau == 2 ? e.Kop2Font
                              : Niveau == 3 ? e.SubKopFont
                              : Niveau == 4 ? e.PaginaKopFont
                              : Niveau == 5 ? e.TitelFont
                                            : e.NormaalFont;
    if (e.TekstModus || e.Uitvoersoort == usTekst || e.NormaalFont.Grootte <= 0 || font.Grootte <= e.NormaalFont.Grootte)
        return e.PaginaKolommen;
    return e.PaginaKolommen * e.NormaalFont.Grootte / font.Grootte;
}

std::vector<AnsiString> KopStukken(std::string_view Tekst, int Niveau = 0) {
    return RegelStukken(Tekst, 0, KopKolommen(Niveau));
}

// Whether the value begins with a visible character in its first column (the currency sign, an amount or
// a text that fills its field), so that a label reaching up to it would run into it.
bool RaaktLabel(std::string_view Waarde) {
    const auto c = std::find_if(Waarde.begin(), Waarde.end(), [](char t) { return static_cast<unsigned char>(t) >= 32; });
    return c != Waarde.end() && *c != ' ';
}

// A label that reaches the column before Kolom runs into a value that starts at Kolom with a visible
// character; a longer one pushes any value out of its column. Its last words go to the value's line instead: the words before them are written as lines
// of their own, broken at a blank so that each leaves a blank before Kolom (never after a lone sign such
// as the currency sign of a threshold), and the rest is returned, indented as far as the label's text
// (past a letter column such as "a_"). A word too long for that leaves the whole label on its own line
// and the value on the next. The label is never cut; a label with fields or codes stays as it is.
AnsiString LabelVoorWaarde(std::string_view Label, int Kolom, std::string_view Waarde) {
    AnsiString rest = TrimRechts(Label);
    const int ruimte = Kolom - 2;
    // Up to the column before Kolom a label only touches the value; beyond it, it pushes the value out of
    // its column as well.
    const int lengte = static_cast<int>(rest.size());
    if (lengte <= ruimte || (lengte == ruimte + 1 && !RaaktLabel(Waarde))) return AnsiString(Label);
    if (std::any_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
        return AnsiString(Label);
    size_t inspringen = rest.find_first_not_of(' ');
    // Past a letter column ("a_", " _") a continuation has a letter column of its own, so that its text
    // starts where the first line's does in a proportional font too, where blanks are narrower than columns.
    const bool letterkolom = rest.size() > 2 && rest[1] == '_';
    if (letterkolom) inspringen = 2;
    if (inspringen == AnsiString::npos || static_cast<int>(inspringen) >= ruimte) return AnsiString(Label);
    const AnsiString vervolg = letterkolom ? AnsiString(" _") : Spaties(static_cast<int>(inspringen));
    const auto losTeken = [&](size_t Blank) {
        return Blank >= 2 && rest[Blank - 2] == ' ' && !rt::isLetterOrDigit(rest[Blank - 1]);
    };
    while (static_cast<int>(rest.size()) > ruimte) {
        size_t blank = rest.rfind(' ', static_cast<size_t>(ruimte));
        while (blank != AnsiString::npos && blank > inspringen && losTeken(blank)) blank = rest.rfind(' ', blank - 1);
        if (blank == AnsiString::npos || blank <= inspringen) {
            SchrijfRegel(rest);
            return Spaties(static_cast<int>(inspringen));
        }
        SchrijfRegel(TrimRechts(rest.substr(0, blank)));
        rest = vervolg + rest.substr(blank + 1);
    }
    return rest;
}

// The label field of the line builders before its value: the value starts at Kolom.
AnsiString LabelVeld(std::string_view Label, int Kolom, std::string_view Waarde) {
    return LinksUitlijnen(LabelVoorWaarde(Label, Kolom, Waarde), Kolom - 1);
}

AnsiString MetBedragen(std::string_view Label, int Kolom, std::initializer_list<Int64> Bedragen,
                       AnsiString (*Bedragveld)(Int64)) {
    AnsiString s;
    bool eerste = true;
    for (Int64 b : Bedragen) {
        if (!eerste) s += ' ';
        eerste = false;
        s += Bedragveld(b);
    }
    return LabelVeld(Label, Kolom, s) + s;
}

bool EenNietNul(std::initializer_list<Int64> Bedragen) {
    return std::any_of(Bedragen.begin(), Bedragen.end(), [](Int64 b) { return b != 0; });
}

AnsiString NihilOfBedrag(Int64 Bedrag) {
    return Bedrag == 0 ? RechtsUitlijnen(NihilTekst, E().BedragLengte) : BedragVeld(Bedrag);
}

// The label of LabelMetTekstRechts, which starts its text earlier by as much as the text is too long.
AnsiString LabelVoorTekst(std::string_view Label, std::string_view Tekst, int Kolom) {
    return LabelVoorWaarde(Label, Kolom - std::max(0, ZichtbareLengte(Tekst) - E().BedragLengte),
                           RechtsUitlijnen(Tekst, E().BedragLengte));
}

void LabelMetTeksten(std::string_view Label, std::string_view Tekst1, int Kolom,
                     std::initializer_list<std::string_view> Verder) {
    AnsiString s = LabelMetTekstRechts(LabelVoorTekst(Label, Tekst1, Kolom), Tekst1, Kolom);
    for (std::string_view t : Verder) s += ' ' + RechtsVeld(t, E().BedragLengte);
    SchrijfRegel(s);
}

// Blanks up to the column (counted in visible columns of the line so far), then the piece.
void VoegOpKolomToe(AnsiString& Regel, int Kolom, const AnsiString& Stuk) {
    Regel += Spaties(Kolom - 1 - ZichtbareLengte(Regel));
    Regel += Stuk;
}

void TelStrepen(std::initializer_list<std::pair<int, char>> Strepen) {
    AnsiString s;
    for (const auto& [kolom, teken] : Strepen)
        if (kolom != 0) VoegOpKolomToe(s, kolom, TelStreep(teken, E().BedragLengte));
    SchrijfRegel(s);
}

void Strepen(std::initializer_list<int> Kolommen) {
    AnsiString s;
    for (int kolom : Kolommen) VoegOpKolomToe(s, kolom, StreepVeld());
    SchrijfRegel(s);
}

AnsiString NormaliseerStuk(std::string_view Tekst) { return NormaliseerRegel(Tekst); }

}  // namespace

// ---- field builders

AnsiString LinksVeld(std::string_view Tekst, int Breedte) {
    Breedte = std::max(0, Breedte);
    return Veld(pcLinks, VulRechtsMetSpaties(Tekst.substr(0, static_cast<size_t>(Breedte)), Breedte));
}

AnsiString RechtsVeld(std::string_view Tekst, int Breedte) {
    Breedte = std::max(0, Breedte);
    return Veld(pcRechts, VulLinksMetSpaties(Tekst.substr(0, static_cast<size_t>(Breedte)), Breedte));
}

AnsiString LinksUitlijnen(std::string_view Tekst, int Breedte) {
    const AnsiString vulling = Spaties(Breedte - ZichtbareLengte(Tekst));
    if (HeeftVeld(Tekst)) return AnsiString(Tekst) + vulling;
    return Veld(pcLinks, AnsiString(Tekst) + vulling);
}

AnsiString RechtsUitlijnen(std::string_view Tekst, int Breedte) {
    const AnsiString vulling = Spaties(Breedte - ZichtbareLengte(Tekst));
    if (HeeftVeld(Tekst)) return vulling + AnsiString(Tekst);
    return Veld(pcRechts, vulling + AnsiString(Tekst));
}

AnsiString BedragMetValuta(int Breedte, Int64 Bedrag) {
    const AnsiString s = Int64MetPunten(Breedte, Bedrag);
    if (!E().ValutaAfdruk || s.size() < 2 || s[0] != ' ' || s[1] != ' ') return Veld(pcRechts, s);
    // The symbol takes the field's first column as a field of its own.
    return Veld(pcLinks, ValutaSymbool(1)) + Veld(pcRechts, s.substr(1));
}

AnsiString BedragVeld(Int64 Bedrag) { return BedragVeldMetLengte(E().BedragLengte, Bedrag); }

AnsiString BedragVeldMetLengte(int Breedte, Int64 Bedrag) {
    if (Bedrag == 0 && E().NulBlanco) return Veld(pcRechts, Spaties(Breedte));
    return BedragMetValuta(Breedte, Bedrag);
}

AnsiString GearceerdBedragVeld(Int64 Bedrag) { return Gearceerd(BedragVeld(Bedrag)); }

AnsiString GetalVeld(int Breedte, int Decimalen, bool BlancoAlsNul, long double Waarde) {
    // 1.
    if (BlancoAlsNul && Waarde == 0) return Spaties(Breedte);
    // 2. The text with a point as decimal mark, without leading blanks.
    Decimalen = std::clamp(Decimalen, 0, 18);
    AnsiString tekst = TrimLinks(rt::num::formatExact(Waarde, Decimalen));
    const int decimaalDeel = Decimalen > 0 && Breedte >= Decimalen + 1 ? Decimalen + 1 : 0;
    // 3.
    AnsiString geheel = tekst, decimalen;
    if (const auto punt = tekst.find('.'); punt != AnsiString::npos) {
        geheel = tekst.substr(0, punt);
        decimalen = AfdrukDecimaal + tekst.substr(punt + 1);
    }
    // 4. At most two thousands separators, while they fit.
    const int ruimte = Breedte - decimaalDeel;
    const auto lengte = [&] { return static_cast<int>(geheel.size()); };
    if (lengte() < ruimte) {
        if (lengte() > 3 && !(lengte() == 4 && geheel[0] == '-')) geheel.insert(geheel.size() - 3, 1, AfdrukDuizendtal);
        if (lengte() < ruimte && lengte() > 7 && !(lengte() == 8 && geheel[0] == '-'))
            geheel.insert(geheel.size() - 7, 1, AfdrukDuizendtal);
    }
    // 5.
    const AnsiString getal = geheel + decimalen.substr(0, 10);
    // 6.
    if (E().ValutaAfdruk && ZichtbareLengte(getal) <= Breedte - 2)
        return Veld(pcLinks, ValutaSymbool(1)) + Veld(pcRechts, Spaties(Breedte - 1 - ZichtbareLengte(getal)) + getal);
    return RechtsUitlijnen(getal, Breedte);
}

AnsiString LabelMetTekstRechts(std::string_view Label, std::string_view Tekst, int Kolom) {
    const int teveel = std::max(0, ZichtbareLengte(Tekst) - E().BedragLengte);
    return LinksUitlijnen(Label, Kolom - 1 - teveel) + RechtsUitlijnen(Tekst, E().BedragLengte);
}

AnsiString CentreerTekst(std::string_view Tekst) {
    return Spaties((E().PaginaKolommen - ZichtbareLengte(Tekst)) / 2) + Veld(pcCentreer, Tekst);
}

AnsiString GearceerdVeld(std::string_view Tekst, int Breedte) {
    // The field holds a stored text (a date, a country, a name): a control byte in it must not act as a code.
    AnsiString s = Gearceerd(LinksUitlijnen(AfdrukbareTekst(Tekst.substr(0, 70)), Breedte));
    if (s.size() > 70) s.resize(70);
    return s;
}

AnsiString JaNeeVeldGearceerd(bool Ja) { return Gearceerd(LinksUitlijnen(JaNeeTekst(Ja), E().BedragLengte)); }

AnsiString VulVeld(char Teken, int Aantal) { return Veld(pcVul, HerhaalTeken(Teken, Aantal)); }

AnsiString TelStreep(char Teken, int Breedte) {
    return Veld(pcLinks, AnsiString{Teken, ' '}) + VulVeld('-', Breedte - 2);
}

AnsiString PlusStreep() { return TelStreep('+', E().BedragLengte); }
AnsiString StreepVeld() { return VulVeld(E().GetalStreepTeken, E().BedragLengte); }
AnsiString PaginaStreepVeld() { return VulVeld(E().OnderstreepTeken, E().PaginaKolommen); }

AnsiString KopVeld(std::string_view Tekst, int Niveau) {
    char code = pcNormaalFont;
    switch (Niveau) {
    case 1: code = pcKop1Font; break;
    case 2: code = pcKop2Font; break;
    case 3: code = pcSubKopFont; break;
    case 4: code = pcPaginaKopFont; break;
    case 5: code = pcTitelFont; break;
    default: break;
    }
    return AnsiString(1, code) + Veld(pcLinks, Tekst) + pcNormaalFont;
}

AnsiString SjabloonLinks(int Start, int Breedte) {
    return "L" + std::to_string(Start) + "-" + std::to_string(Start + Breedte - 1);
}

AnsiString SjabloonRechts(int Start, int Breedte) {
    return "R" + std::to_string(Start) + "-" + std::to_string(Start + Breedte - 1);
}

// ---- line builders

void SchrijfRegelAls(std::string_view Tekst, bool Vlag) {
    if (Vlag) SchrijfRegel(Tekst);
}

void SchrijfRegelGebroken(std::string_view Tekst, int Inspringen) {
    // Past a letter column ("a_", " _") the lines after the first keep a letter column of their own, so that
    // their text starts exactly where the first line's does, whatever the font.
    const bool letterkolom = Inspringen == 2 && Tekst.size() > 2 && Tekst[1] == '_';
    bool eerste = true;
    for (AnsiString stuk : RegelStukken(Tekst, Inspringen)) {
        if (!eerste && letterkolom) stuk.replace(0, 2, " _");
        eerste = false;
        SchrijfRegel(stuk);
    }
}

void SchrijfTekstOpKolom(int Kolom, std::string_view Tekst) { SchrijfRegel(Spaties(Kolom - 1) + NormaliseerStuk(Tekst)); }

void SchrijfLabelTekst(std::string_view Label, std::string_view Tekst, int Kolom) {
    SchrijfRegel(NormaliseerStuk(VulTot(LabelVoorWaarde(Label, Kolom, Tekst), Kolom - 1)) + NormaliseerStuk(Tekst));
}

void SchrijfLabelTekstAls(std::string_view Label, std::string_view Tekst, int Kolom, bool Vlag) {
    if (Vlag) SchrijfLabelTekst(Label, Tekst, Kolom);
}

void SchrijfTekst3(std::string_view T1, std::string_view T2, std::string_view T3, int K1, int K2) {
    SchrijfRegel(NormaliseerStuk(VulTot(T1, K1 - 1)) + NormaliseerStuk(VulTot(T2, K2 - 1)) + NormaliseerStuk(T3));
}

void SchrijfTekst5(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4,
                   std::string_view T5, int K1, int K2, int K3, int K4) {
    SchrijfRegel(NormaliseerStuk(VulTot(T1, K1 - 1)) + NormaliseerStuk(VulTot(T2, K2 - 1)) +
                 NormaliseerStuk(VulTot(T3, K3 - 1)) + NormaliseerStuk(VulTot(T4, K4 - 1)) + NormaliseerStuk(T5));
}

void SchrijfLabelMetTekst(std::string_view Label, std::string_view Tekst, int Kolom) {
    SchrijfRegel(LabelMetTekstRechts(LabelVoorTekst(Label, Tekst, Kolom), Tekst, Kolom));
}
void SchrijfLabelMet2Teksten(std::string_view Label, std::string_view Tekst1, int Kolom, std::string_view Tekst2) {
    LabelMetTeksten(Label, Tekst1, Kolom, {Tekst2});
}
void SchrijfLabelMet3Teksten(std::string_view Label, std::string_view Tekst1, int Kolom, std::string_view Tekst2,
                             std::string_view Tekst3) {
    LabelMetTeksten(Label, Tekst1, Kolom, {Tekst2, Tekst3});
}
void SchrijfLabelMet4Teksten(std::string_view Label, std::string_view Tekst1, int Kolom, std::string_view Tekst2,
                             std::string_view Tekst3, std::string_view Tekst4) {
    LabelMetTeksten(Label, Tekst1, Kolom, {Tekst2, Tekst3, Tekst4});
}
void SchrijfLabelMet5Teksten(std::string_view Label, std::string_view Tekst1, int Kolom, std::string_view Tekst2,
                             std::string_view Tekst3, std::string_view Tekst4, std::string_view Tekst5) {
    LabelMetTeksten(Label, Tekst1, Kolom, {Tekst2, Tekst3, Tekst4, Tekst5});
}

void SchrijfBedrag(int Kolom, Int64 Bedrag) { SchrijfRegel(Spaties(Kolom - 1) + BedragVeld(Bedrag)); }

void SchrijfLabelBedrag(std::string_view Label, int Kolom, Int64 Bedrag) {
    SchrijfRegel(MetBedragen(Label, Kolom, {Bedrag}, BedragVeld));
}
void SchrijfLabel2Bedragen(std::string_view Label, int Kolom, Int64 B1, Int64 B2) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2}, BedragVeld));
}
void SchrijfLabel3Bedragen(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2, B3}, BedragVeld));
}
void SchrijfLabel4Bedragen(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3, Int64 B4) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2, B3, B4}, BedragVeld));
}
void SchrijfLabel5Bedragen(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3, Int64 B4, Int64 B5) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2, B3, B4, B5}, BedragVeld));
}

void SchrijfLabelBedragNietNul(std::string_view Label, int Kolom, Int64 Bedrag) {
    if (Bedrag != 0) SchrijfLabelBedrag(Label, Kolom, Bedrag);
}
void SchrijfLabel2BedragenNietNul(std::string_view Label, int Kolom, Int64 B1, Int64 B2) {
    if (EenNietNul({B1, B2})) SchrijfLabel2Bedragen(Label, Kolom, B1, B2);
}
void SchrijfLabel3BedragenNietNul(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3) {
    if (EenNietNul({B1, B2, B3})) SchrijfLabel3Bedragen(Label, Kolom, B1, B2, B3);
}
void SchrijfLabel4BedragenNietNul(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3, Int64 B4) {
    if (EenNietNul({B1, B2, B3, B4})) SchrijfLabel4Bedragen(Label, Kolom, B1, B2, B3, B4);
}
void SchrijfLabel5BedragenNietNul(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3, Int64 B4,
                                  Int64 B5) {
    if (EenNietNul({B1, B2, B3, B4, B5})) SchrijfLabel5Bedragen(Label, Kolom, B1, B2, B3, B4, B5);
}

void SchrijfLabelBedragNihil(std::string_view Label, int Kolom, Int64 Bedrag) {
    SchrijfRegel(MetBedragen(Label, Kolom, {Bedrag}, NihilOfBedrag));
}
void SchrijfLabel2BedragenNihil(std::string_view Label, int Kolom, Int64 B1, Int64 B2) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2}, NihilOfBedrag));
}

void SchrijfLabelBedragGearceerd(std::string_view Label, int Kolom, Int64 Bedrag) {
    SchrijfRegel(MetBedragen(Label, Kolom, {Bedrag}, GearceerdBedragVeld));
}
void SchrijfLabel2BedragenGearceerd(std::string_view Label, int Kolom, Int64 B1, Int64 B2) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2}, GearceerdBedragVeld));
}
void SchrijfLabel3BedragenGearceerd(std::string_view Label, int Kolom, Int64 B1, Int64 B2, Int64 B3) {
    SchrijfRegel(MetBedragen(Label, Kolom, {B1, B2, B3}, GearceerdBedragVeld));
}

void SchrijfLabelGetal(std::string_view Label, int Decimalen, int Kolom, long double Waarde) {
    const AnsiString getal = GetalVeld(E().BedragLengte, Decimalen, false, Waarde);
    SchrijfRegel(LabelVeld(Label, Kolom, getal) + getal);
}
void SchrijfLabelGetal2(std::string_view Label, int Kolom, long double Waarde) {
    SchrijfLabelGetal(Label, 2, Kolom, Waarde);
}
void SchrijfLabelGetal2NietNul(std::string_view Label, int Kolom, long double Waarde) {
    if (std::fabs(Waarde) > 0.00001L) SchrijfLabelGetal2(Label, Kolom, Waarde);
}

void SchrijfTelStreep(int Kolom, char Teken) { SchrijfTekstOpKolom(Kolom, TelStreep(Teken, E().BedragLengte)); }
void SchrijfPlusStreep(int Kolom) { SchrijfTelStreep(Kolom, '+'); }
void SchrijfMinStreep(int Kolom) { SchrijfTelStreep(Kolom, '-'); }

void SchrijfTelStrepen(int K1, int K2, int K3, int K4, char T1, char T2, char T3, char T4) {
    TelStrepen({{K1, T1}, {K2, T2}, {K3, T3}, {K4, T4}});
}
void SchrijfTelStrepen6(int K1, int K2, int K3, int K4, int K5, int K6, char T1, char T2, char T3, char T4, char T5,
                        char T6) {
    TelStrepen({{K1, T1}, {K2, T2}, {K3, T3}, {K4, T4}, {K5, T5}, {K6, T6}});
}
void SchrijfPlusStrepen2(int K1, int K2) { SchrijfTelStrepen(K1, K2, 0, 0, '+', '+', '+', '+'); }
void SchrijfPlusStrepen3(int K1, int K2, int K3) { SchrijfTelStrepen(K1, K2, K3, 0, '+', '+', '+', '+'); }
void SchrijfPlusStrepen4(int K1, int K2, int K3, int K4) { SchrijfTelStrepen(K1, K2, K3, K4, '+', '+', '+', '+'); }
void SchrijfMinStrepen2(int K1, int K2) { SchrijfTelStrepen(K1, K2, 0, 0, '-', '-', '-', '-'); }
void SchrijfMinStrepen3(int K1, int K2, int K3) { SchrijfTelStrepen(K1, K2, K3, 0, '-', '-', '-', '-'); }
void SchrijfMinStrepen4(int K1, int K2, int K3, int K4) { SchrijfTelStrepen(K1, K2, K3, K4, '-', '-', '-', '-'); }

void SchrijfTelStrepenReeks(int Kolom, int Aantal, char Teken) {
    AnsiString s = Spaties(Kolom - 2);
    for (int i = 0; i < Aantal; ++i) s += ' ' + TelStreep(Teken, E().BedragLengte);
    SchrijfRegel(s);
}

void SchrijfStreep(int Kolom) { SchrijfTekstOpKolom(Kolom, StreepVeld()); }
void SchrijfStrepen2(int K1, int K2) { Strepen({K1, K2}); }
void SchrijfStrepen3(int K1, int K2, int K3) { Strepen({K1, K2, K3}); }
void SchrijfStrepen4(int K1, int K2, int K3, int K4) { Strepen({K1, K2, K3, K4}); }

namespace {

// Columns beyond this are not a layout but a fault; they are held there so that no width overflows.
constexpr int MaxKolom = 10000;

int LeesGetal(std::string_view s, size_t& p) {
    int n = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') {
        n = std::min(MaxKolom, n * 10 + (s[p] - '0'));
        ++p;
    }
    return n;
}

}  // namespace

void SchrijfSjabloonRegel(std::string_view Waarden, std::string_view Sjabloon) {
    AnsiString regel;
    size_t w = 0, p = 0;
    int vorigeTot = 0;
    const auto volgendeWaarde = [&] {
        if (w > Waarden.size()) return AnsiString();
        const auto tilde = Waarden.find('~', w);
        AnsiString waarde(Waarden.substr(w, tilde == std::string_view::npos ? std::string_view::npos : tilde - w));
        w = tilde == std::string_view::npos ? Waarden.size() + 1 : tilde + 1;
        return waarde;
    };
    for (AnsiString waarde = volgendeWaarde(); !waarde.empty(); waarde = volgendeWaarde()) {
        // 2.1 The next column spec; a missing or unknown one means the line is not written at all.
        if (p >= Sjabloon.size()) return;
        const char letter = rt::upperChar(Sjabloon[p++]);
        char code;
        switch (letter) {
        case 'L': code = pcLinks; break;
        case 'M': code = pcCentreer; break;
        case 'R': code = pcRechts; break;
        case 'U': code = pcVul; break;
        default: return;
        }
        const int van = LeesGetal(Sjabloon, p);
        if (p >= Sjabloon.size() || Sjabloon[p] != '-') return;
        ++p;
        const int tot = LeesGetal(Sjabloon, p);
        // 2.2
        if (van > vorigeTot + 1) regel += Spaties(van - vorigeTot - 1);
        vorigeTot = tot;
        // 2.3
        AnsiString aan, uit, tekst;
        for (char c : waarde) {
            switch (c) {
            case 16: case 18: case 20: case 22: case 24: aan += c; break;
            case 17: case 19: case 21: case 23: case 25: uit += c; break;
            default:
                if (IsZichtbaar(c)) tekst += c;
            }
        }
        // 2.4
        const int breedte = tot - van + 1;
        const int lengte = static_cast<int>(tekst.size());
        switch (letter) {
        case 'L': tekst = VulRechtsMetSpaties(tekst, breedte); break;
        case 'R': tekst = VulLinksMetSpaties(tekst, breedte); break;
        case 'M': {
            const AnsiString rand = Spaties((breedte - lengte) / 2);
            tekst = VulRechtsMetSpaties(rand + tekst + rand, breedte);
            break;
        }
        default: tekst = HerhaalTeken(tekst.empty() ? ' ' : tekst.front(), breedte);
        }
        // 2.5
        regel += aan + Veld(code, tekst) + uit;
    }
    SchrijfRegel(regel);
}

void SchrijfKopRegels(std::string_view Tekst, int Niveau) {
    if (Tekst.empty()) {
        SchrijfLegeRegel();
        return;
    }
    SchrijfKleineWitregel();
    SchrijfKleineWitregel();
    // A heading in a larger font is higher than a line: its next line keeps a third of a line more
    // distance, so that its capitals stay clear of the descenders above them.
    const bool hoger = KopKolommen(Niveau) < E().PaginaKolommen;
    bool eerste = true;
    for (const AnsiString& stuk : KopStukken(Tekst, Niveau)) {
        if (!eerste && hoger) SchrijfKleineWitregel();
        eerste = false;
        SchrijfRegel(KopVeld(stuk, Niveau));
    }
    SchrijfKleineWitregel();
}

void SchrijfKop1(std::string_view Tekst) { SchrijfKop1Met(Tekst, '-'); }

void SchrijfKop1Met(std::string_view Tekst, char Onderstreep) {
    SchrijfLegeRegel();
    if (!E().TekstModus) {
        SchrijfKopRegels(Tekst, 1);
        return;
    }
    if (Tekst.empty()) {
        SchrijfLegeRegel();
        SchrijfRegel(VulVeld(Onderstreep, 0));
        return;
    }
    size_t langste = 0;
    for (const AnsiString& stuk : KopStukken(Tekst)) {
        SchrijfRegel(Veld(pcLinks, stuk));
        langste = std::max(langste, stuk.size());
    }
    SchrijfRegel(VulVeld(Onderstreep, static_cast<int>(langste)));
}

void SchrijfKop2(std::string_view Tekst) { SchrijfKop2Met(Tekst, E().OnderstreepTeken, E().PaginaKolommen); }

namespace {

// The level-2 heading of plain-text mode: italic text (a blank line for none) and a fill line.
void TekstKop2(std::string_view Tekst, char Onderstreep, int Breedte) {
    if (Tekst.empty()) SchrijfLegeRegel();
    else
        for (const AnsiString& stuk : KopStukken(Tekst)) SchrijfRegel(pcCursiefAan + Veld(pcLinks, stuk) + pcCursiefUit);
    SchrijfRegel(VulVeld(Onderstreep, Breedte));
}

}  // namespace

void SchrijfKop2Met(std::string_view Tekst, char Onderstreep, int Breedte) {
    SchrijfLegeRegel();
    if (E().TekstModus) TekstKop2(Tekst, Onderstreep, Breedte);
    else SchrijfKopRegels(Tekst, 2);
}

void SchrijfKoppen(std::string_view Tekst1, std::string_view Tekst2) {
    if (!Tekst1.empty()) SchrijfKoppenMet(Tekst1, Tekst2, E().OnderstreepTeken, E().PaginaKolommen);
    else SchrijfKop2Met(Tekst2, E().OnderstreepTeken, E().PaginaKolommen);
}

void SchrijfKoppenMet(std::string_view Tekst1, std::string_view Tekst2, char Onderstreep, int Breedte) {
    SchrijfLegeRegel();
    if (E().TekstModus) {
        TekstKop2(Tekst2, Onderstreep, Breedte);
        return;
    }
    if (Tekst2.empty()) {
        SchrijfLegeRegel();
        return;
    }
    SchrijfKleineWitregel();
    SchrijfKleineWitregel();
    for (const AnsiString& stuk : KopStukken(Tekst1, 1)) SchrijfRegel(KopVeld(stuk, 1));
    for (const AnsiString& stuk : KopStukken(Tekst2, 2)) SchrijfRegel(KopVeld(stuk, 2));
    SchrijfKleineWitregel();
}

void SchrijfTitel(std::string_view Tekst) {
    EindeBlok();
    SchrijfKopRegels(Tekst, 5);
}

void SchrijfSubKop(std::string_view Tekst) {
    const AnsiString tekst = E().SubKopKapitaal ? Hoofdletters(Tekst) : AnsiString(Tekst);
    const AnsiString voor = E().SubKopRechts
                                ? Spaties(E().PaginaKolommen - static_cast<int>(tekst.size())) + pcRechts
                                : AnsiString(1, pcLinks);
    EindeBlok();
    SchrijfLegeRegel();
    SchrijfLegeRegel();
    if (E().TekstModus)
        SchrijfRegel(pcVetAan + voor + pcVeldBegin + tekst + pcVeldEinde + pcVetUit);
    else
        SchrijfRegel(voor + pcSubKopFont + pcVeldBegin + tekst + pcVeldEinde + pcNormaalFont);
}

void SchrijfTekstLijst(rt::StringList& Lijst) {
    const auto breedte = static_cast<size_t>(std::max(1, E().PaginaKolommen));
    for (int i = 0; i < Lijst.count(); ++i) {
        // 1. Only carriage returns and visible characters, no trailing blanks.
        AnsiString item;
        for (char c : TrimRechts(Lijst[i]))
            if (c == '\r' || IsZichtbaar(c)) item += c;
        // 2. The text after the last carriage return becomes the next item.
        for (auto cr = item.rfind('\r'); cr != AnsiString::npos; cr = item.rfind('\r')) {
            Lijst.insert(i + 1, item.substr(cr + 1));
            item.resize(cr);
        }
        Lijst.setString(i, item);
        // 3. Lines of at most the page width, broken after a blank or a punctuation mark.
        while (item.size() > breedte) {
            size_t breuk = breedte;
            for (size_t k = breedte; k >= 2; --k)
                if (AnsiString(" ,-.:;").find(item[k - 1]) != AnsiString::npos) {
                    breuk = k;
                    break;
                }
            SchrijfRegel(item.substr(0, breuk));
            item.erase(0, breuk);
        }
        // 4.
        SchrijfRegel(item);
    }
    // 5.
    EindeBlok();
}
