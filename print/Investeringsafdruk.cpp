#include "print/Investeringsafdruk.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "platform/rt/Checked.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Paginakop.h"
#include "print/Printregelcodes.h"
#include "print/Regelbouwers.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Investeringen.h"
#include "returndata/Ondernemingen.h"

using afdrukhulp::E;

namespace {

namespace ck = rt::checked;
using OK = TOndernemingsKaart;
using PK = TPriveKaart;

// ---- column templates

struct TKolom {
    bool Links;
    int Van, Tot;
    int Breedte() const { return Tot - Van + 1; }
};
using TSjabloon = std::vector<TKolom>;

constexpr bool Li = true, Re = false;  // left- or right-aligned
const TSjabloon SjabloonA{{Li, 1, 27}, {Re, 30, 37}, {Re, 38, 45}, {Re, 46, 53}, {Re, 54, 61}, {Re, 62, 69}, {Re, 70, 77}};
const TSjabloon SjabloonB{{Li, 1, 18}, {Re, 20, 27}, {Li, 30, 44}, {Re, 46, 53}, {Re, 54, 61}, {Re, 62, 69}, {Re, 70, 77}};
const TSjabloon SjabloonC{{Li, 1, 10},  {Re, 12, 19}, {Re, 20, 27}, {Li, 30, 37}, {Re, 38, 45},
                          {Re, 46, 53}, {Re, 54, 61}, {Re, 62, 69}, {Re, 70, 77}};
const TSjabloon SjabloonD{{Li, 1, 29}, {Re, 32, 37}, {Re, 38, 45}, {Re, 46, 53}, {Re, 54, 61}, {Re, 62, 69}, {Re, 70, 77}};
const TSjabloon AftrekTotaal{{Li, 1, 16}, {Re, 20, 27}, {Re, 46, 53}, {Re, 54, 61}};
const TSjabloon EerderTotaal{{Li, 1, 35}, {Re, 38, 45}, {Re, 46, 53}, {Re, 54, 61}, {Re, 62, 69}};
const TSjabloon DesinvesteringTotaal{{Li, 1, 66}, {Re, 69, 76}};

AnsiString Tekst(const TSjabloon& Sjabloon) {
    AnsiString s;
    for (const TKolom& k : Sjabloon)
        s += k.Links ? SjabloonLinks(k.Van, k.Breedte()) : SjabloonRechts(k.Van, k.Breedte());
    return s;
}

// A text from a card or an enterprise for a template line: the template's separator and the field break
// become "-", control bytes are left out (they would switch fonts or shading).
AnsiString Schoon(std::string_view T) {
    AnsiString s;
    for (char c : T) {
        if (c == '~' || c == '_')
            s += '-';
        else if (IsZichtbaar(c))
            s += c;
    }
    return s;
}

// A caption line: the values as they stand.
void Kopregel(const TSjabloon& Sjabloon, std::string_view Waarden) { SchrijfSjabloonRegel(Waarden, Tekst(Sjabloon)); }

// A line of values. The first value (the number and the description) is kept within its column, so
// that a long description never pushes the amounts out of their columns; the field builders below keep
// the other values within theirs. A blank column is a blank (an empty value would end the line there).
void Regel(const TSjabloon& Sjabloon, std::initializer_list<AnsiString> Waarden) {
    AnsiString regel;
    bool eerste = true;
    for (const AnsiString& w : Waarden) {
        AnsiString v = w.empty() ? AnsiString(" ") : w;
        if (eerste && ZichtbareLengte(v) > Sjabloon.front().Breedte()) {
            AnsiString kort;
            int n = 0;
            for (char c : v) {
                if (IsZichtbaar(c) && n == Sjabloon.front().Breedte()) break;
                if (IsZichtbaar(c)) ++n;
                kort += c;
            }
            v = kort;
        }
        if (!eerste) regel += '~';
        regel += v;
        eerste = false;
    }
    SchrijfSjabloonRegel(regel, Tekst(Sjabloon));
}

// ---- fields

// An amount in Breedte positions without decimals; on the line of a single card a zero is blank. An
// amount that does not fit shows as asterisks.
AnsiString Getal(Int64 Bedrag, bool BlancoAlsNul, int Breedte = 8) {
    AnsiString s = GetalVeld(Breedte, 0, BlancoAlsNul, static_cast<long double>(Bedrag));
    if (ZichtbareLengte(s) > Breedte) s = AnsiString(static_cast<size_t>(Breedte), '*');
    return s;
}
AnsiString Enkel(Int64 Bedrag) { return Getal(Bedrag, true); }
AnsiString Som(Int64 Bedrag) { return Getal(Bedrag, false); }

// A percentage with its decimals in at most Breedte positions; a value that is no number (stored bytes
// of no meaning) counts as 0, one that does not fit shows as asterisks.
AnsiString Procent(long double Waarde, int Decimalen, int Breedte) {
    if (!std::isfinite(Waarde)) Waarde = 0;
    if (std::fabs(Waarde) >= 1e9L) return AnsiString(static_cast<size_t>(Breedte), '*');
    const AnsiString s = rt::trim(FloatNaarKommaStr(1, static_cast<uint8_t>(Decimalen), static_cast<double>(Waarde)));
    return static_cast<int>(s.size()) > Breedte ? AnsiString(static_cast<size_t>(Breedte), '*') : s;
}

// A date of eight digits as ddmmyy; another text as it stands.
AnsiString Datum6(std::string_view Datum) {
    const AnsiString d = Schoon(Datum);
    return d.size() == 8 ? d.substr(0, 4) + d.substr(6, 2) : d;
}

AnsiString Links(Int64 Nummer, int Breedte) { return VulRechtsMetSpaties(std::to_string(Nummer), Breedte); }
AnsiString Rechts(Int64 Nummer, int Breedte) { return VulLinksMetSpaties(std::to_string(Nummer), Breedte); }

// The first value of a card line: the number, the field break and the description, with a marker after
// the description that is kept when the description has to be shortened.
AnsiString Eerste(const AnsiString& Nummer, std::string_view Omschrijving, std::string_view Teken, int Breedte) {
    const int ruimte = std::max(0, Breedte - static_cast<int>(Nummer.size()) - 1 - static_cast<int>(Teken.size()));
    return Nummer + "_" + Schoon(Omschrijving).substr(0, static_cast<size_t>(ruimte)) + AnsiString(Teken);
}

bool IsJ(std::string_view T) { return T == "j"; }

Int64 Max0(Int64 X) { return X < 0 ? 0 : X; }

// ---- what the printouts change, back on every path

// The amount width of a section: 8 while it is printed, as before afterwards.
class TSectieBreedte {
public:
    TSectieBreedte() : oud_(E().BedragLengte) { E().BedragLengte = 8; }
    ~TSectieBreedte() { E().BedragLengte = oud_; }
    TSectieBreedte(const TSectieBreedte&) = delete;
    TSectieBreedte& operator=(const TSectieBreedte&) = delete;

private:
    int oud_;
};

// The currency switch and the amount width as the printout found them (or the width Na when given), and
// the enterprise that was current, also after a printer or an overflow error.
class TBewaard {
public:
    explicit TBewaard(int Na = 0)
        : engine_(E()),
          valuta_(engine_.ValutaAfdruk),
          breedte_(Na > 0 ? Na : engine_.BedragLengte),
          huidig_(Ondernemingen.Huidig) {
        engine_.ValutaAfdruk = false;
    }
    ~TBewaard() {
        engine_.ValutaAfdruk = valuta_;
        engine_.BedragLengte = breedte_;
        HerstelOnderneming();
    }
    TBewaard(const TBewaard&) = delete;
    TBewaard& operator=(const TBewaard&) = delete;

    // None current before: nothing to go back to.
    void HerstelOnderneming() noexcept {
        try {
            if (huidig_ >= 0 && huidig_ < Ondernemingen.Count() && Ondernemingen.Huidig != huidig_)
                Ondernemingen.WisselOnderneming(huidig_);
        } catch (...) {
            // The switch reports its own failures; an unwinding printout must not end here.
        }
    }

private:
    TAfdrukEngine& engine_;
    bool valuta_;
    int breedte_;
    Int32 huidig_;
};

// The enterprise takes part for the person: the person's or both persons', with annual accounts.
bool DoetMee(const TWbStream& O, int p) {
    const Int32 eigenaar = O.Ondernemingsrecord.Eigenaar();
    return (eigenaar == p || eigenaar == 2) && O.HeeftJaarstukken();
}

// The person's result figure of an enterprise.
Int32 F(const TWbStream& O, int p, int Figuur) { return O.Ondernemingsrecord.Resultaatcijfer(p, Figuur); }
bool HeeftDitJaarCijfers(const TWbStream& O, int p) {
    for (int f = 1; f <= 8; ++f)
        if (F(O, p, f) != 0) return true;
    return false;
}
bool HeeftOuderCijfers(const TWbStream& O, int p) {
    for (int f : {12, 14, 15, 16, 17})
        if (F(O, p, f) != 0) return true;
    return false;
}

// ---- this year's investments of the current enterprise

// One card of this year, for the person.
struct TDitJaar {
    AnsiString Omschrijving, Datum, InGebruik, Melding;
    Int32 Totaal = 0, Eigen = 0, Betaald = 0;
    long double Aandeel = 0;
    bool BetaaldTonen = true, Ster = false, Caribisch = false;
    long double KiaPercentage = 0, MePercentage = 0;
    bool MeTeken = false;
    Int64 Kia = 0, KiaDitJaar = 0, Me = 0, MeDitJaar = 0, Volgend = 0;
    Int64 Nummer = 0;
};

TDitJaar VanOndernemingsKaart(const OK& k, int p) {
    TDitJaar r;
    r.Omschrijving = k.Omschrijving();
    r.Datum = k.Investeringsdatum();
    r.InGebruik = k.InGebruikDatum();
    r.Melding = k.Tekst(OK::Meldingsnummer);
    r.Totaal = k.Ingevuld(OK::Bedrag);
    r.Aandeel = k.Reeel(OK::EigendomsPercentage, p);
    r.Eigen = k.Getal(OK::Bedrag, p);
    r.Betaald = k.Getal(OK::Betaald, p);
    r.KiaPercentage = k.Getal(OK::KiaPercentage, p) / 100.0L;
    r.Kia = k.Getal(OK::Kia, p);
    r.KiaDitJaar = k.Getal(OK::KiaDitJaar, p);
    const long double eia = k.Reeel(OK::EiaPercentage, p), mia = k.Reeel(OK::MiaPercentage, p);
    r.MePercentage = eia + mia;
    r.MeTeken = eia != 0 || mia != 0;
    r.Me = Int64{k.Getal(OK::Eia, p)} + k.Getal(OK::Mia, p);
    r.MeDitJaar = Int64{k.Getal(OK::EiaDitJaar, p)} + k.Getal(OK::MiaDitJaar, p);
    r.Volgend = k.Getal(OK::AftrekVolgendJaar, p);
    r.Caribisch = IsJ(k.Tekst(OK::Caribisch));
    return r;
}

TDitJaar VanBijzondereKaart(const PK& k) {
    TDitJaar r;
    r.Omschrijving = k.Omschrijving();
    r.Datum = k.Investeringsdatum();
    r.InGebruik = k.InGebruikDatum();
    r.Melding = k.Tekst(PK::Meldingsnummer);
    r.Totaal = k.Getal(PK::Bedrag);
    r.Aandeel = k.Reeel(PK::Aandeel);
    r.Eigen = k.Getal(PK::EigenBedrag);
    r.Betaald = k.Getal(PK::EigenBetaald);
    r.KiaPercentage = k.Getal(PK::KiaPercentage) / 100.0L;
    r.Kia = k.Getal(PK::Kia);
    r.KiaDitJaar = k.Getal(PK::KiaDitJaar);
    const long double eia = k.Reeel(PK::EiaPercentage), mia = k.Reeel(PK::MiaPercentage);
    r.MePercentage = eia + mia;
    r.MeTeken = eia != 0 || mia != 0;
    r.Me = Int64{k.Getal(PK::Eia)} + k.Getal(PK::Mia);
    r.MeDitJaar = Int64{k.Getal(PK::EiaDitJaar)} + k.Getal(PK::MiaDitJaar);
    r.Volgend = k.Getal(PK::AftrekVolgendJaar);
    r.Caribisch = IsJ(k.Tekst(PK::Caribisch));
    return r;
}

// The listed cards of this year, the current enterprise's first, then the person's special investments
// in it: a card is listed when it has a description or an amount.
std::vector<TDitJaar> DitJaarKaarten(const TWbStream& O, int p) {
    std::vector<TDitJaar> kaarten;
    if (!OndernemingsInvesteringen.empty())
        for (int i = 1; i <= 100; ++i) {
            const OK& k = OndernemingsKaart(i);
            if (!k.Omschrijving().empty() || k.Ingevuld(OK::Bedrag) != 0) kaarten.push_back(VanOndernemingsKaart(k, p));
        }
    for (const PK& k : O.Bijzondere[static_cast<size_t>(ck::index(p, 0, 1))])
        if (!k.Omschrijving().empty() || k.Getal(PK::Bedrag) != 0) kaarten.push_back(VanBijzondereKaart(k));
    for (TDitJaar& k : kaarten) {
        k.Ster = !InvesteringBovenMinimum(0, k.Totaal, false);
        k.BetaaldTonen = !DatumInBoekjaar(k.InGebruik);
    }
    return kaarten;
}

// An earlier year's card of the enterprise is listed when it has a description or a deduction this year
// or in earlier book years.
bool OuderKaartGetoond(const OK& k) {
    return !k.Omschrijving().empty() || Int64{k.Ingevuld(OK::AftrekDitJaar)} + k.Ingevuld(OK::EerderAfgetrokken) != 0;
}
bool HeeftOuderKaarten() {
    if (OndernemingsInvesteringen.empty()) return false;
    for (int i = 301; i <= 350; ++i)
        if (OuderKaartGetoond(OndernemingsKaart(i))) return true;
    return false;
}

Int64 Regelveld(int p, int Gebied, int Regeling, int Veld) {
    return Investeringsregel(p, Gebied, Regeling).Veld[static_cast<size_t>(Veld)];
}
Int64 BeideGebieden(int p, int Regeling, int Veld) {
    return Regelveld(p, 0, Regeling, Veld) + Regelveld(p, 1, Regeling, Veld);
}

const char* const EerderKop1 = "Nr _Omschrijving per~ Datum ~Betaald~Rest~Aftrek~Aftrek~Car.dl";

// Print part 16 for one person: the running number of the investments over the sections, and the sections.
class TInvesteringen {
public:
    explicit TInvesteringen(int Persoon) : p_(Persoon) {}

    int Secties = 0;

    void DitJaar(TWbStream& O, const std::vector<TDitJaar>& Kaarten) {
        TSectieBreedte breedte;
        std::vector<TDitJaar> kaarten = Kaarten;
        for (TDitJaar& k : kaarten) k.Nummer = ++nummer_;
        const bool eenmanszaak = IsEenmanszaak();
        // 1.
        SchrijfLegeRegel();
        SchrijfKop1("Investeringen in dit boekjaar  " + O.OndernemingNaam());
        SchrijfKleineWitregel();
        Kopregel(SjabloonA, "Nr _Omschrijving per~ Datum ~Totaal ~Aandeel ~Uw inv. ~Datum ~Betaald");
        Kopregel(SjabloonA, "   _bedrijfsmiddel/~ inves- ~invest. ~in ond. ~bedrag ~in ~bedrag");
        Kopregel(SjabloonA, "   _meldingsnr (energie)~ teren ~in 2020 ~ ~ ~gebr. ~in 2020");
        SchrijfKleineWitregel();
        // 2.
        for (const TDitJaar& k : kaarten) {
            Regel(SjabloonA, {Eerste(Links(k.Nummer, 3), k.Omschrijving, k.Ster ? " (*)" : "", 27), Datum6(k.Datum),
                              Enkel(k.Totaal), eenmanszaak ? AnsiString(" ") : Procent(k.Aandeel, 2, 7) + "%",
                              Enkel(k.Eigen), Datum6(k.InGebruik), k.BetaaldTonen ? Enkel(k.Betaald) : " "});
            if (const AnsiString melding = rt::trim(Schoon(k.Melding)); !melding.empty())
                SchrijfTekstOpKolom(5, melding);
        }
        // 3.
        SchrijfPlusStrepen3(38, 54, 70);
        Regel(SjabloonA, {"   _Totaal", " ", Som(Regelveld(p_, 2, RegelingAlle, 4)), " ",
                          Som(Regelveld(p_, 2, RegelingAlle, 0)), " ", Som(Regelveld(p_, 2, RegelingAlle, 5))});
        Regel(SjabloonA, {"   _Kleinschaligheid NL", " ", Som(Regelveld(p_, 0, RegelingKia, 4)), " ",
                          Som(Regelveld(p_, 0, RegelingKia, 0))});
        Regel(SjabloonA, {"   _Kleinsch.in gebruik", " ", Som(BeideGebieden(p_, RegelingKia, 2)), " ",
                          Som(BeideGebieden(p_, RegelingKia, 1))});
        EindeBlok();
        // 4.
        SchrijfLegeRegel();
        Kopregel(SjabloonB, "Nr _Kleinschalig-~Aftrek~Energie/milieu-~Aftrek~ Aftrek~ Car.dl.");
        Kopregel(SjabloonB, "   _heidsaftrek~in~aftrek~in~volgend~koninkr.");
        Kopregel(SjabloonC, "   _perc~bedrag~2020~perc~bedrag~2020~jaar~ ");
        SchrijfKleineWitregel();
        for (const TDitJaar& k : kaarten)
            Regel(SjabloonC,
                  {Eerste(Links(k.Nummer, 3), Procent(k.KiaPercentage, 2, 5), k.KiaPercentage != 0 ? "%" : "", 10),
                   Enkel(k.Kia), Enkel(k.KiaDitJaar), Procent(k.MePercentage, 1, 7) + (k.MeTeken ? "%" : ""),
                   Enkel(k.Me), Enkel(k.MeDitJaar), Enkel(k.Volgend), k.Caribisch ? " *" : " "});
        EindeBlok();
        // 5.
        SchrijfStrepen3(20, 46, 54);
        Regel(AftrekTotaal, {"   _Totaal", Som(BeideGebieden(p_, RegelingKia, 12)),
                             Som(BeideGebieden(p_, RegelingEia, 12) + BeideGebieden(p_, RegelingMia, 12)),
                             Som(Regelveld(p_, 2, RegelingAlle, 13))});
        EindeBlok();
    }

    void Ouder(TWbStream& O) {
        TSectieBreedte breedte;
        SchrijfLegeRegel();
        SchrijfKop1("Uit eerder boekjaar " + O.OndernemingNaam());
        SchrijfKleineWitregel();
        Kopregel(SjabloonA, EerderKop1);
        // "koninkrijk" is two columns wider than its column at the page's edge: it is broken over the
        // second and third caption lines, as the deduction table's captions break their long words.
        Kopregel(SjabloonA, "   _bedrijfsmiddel~ in~bedrag~aftrek~in~volgend~konink-");
        Kopregel(SjabloonA, "   _Aandeel = " + Procent(PersoonsPercentage(O, p_), 2, 6) + "%" +
                                " ~ gebr.~in 2020~ 2019~2020~jaar~rijk");
        SchrijfKleineWitregel();
        const Int64 voor = nummer_;
        for (int i = 1; i <= 50; ++i) {
            const OK& k = OndernemingsKaart(300 + i);
            if (!OuderKaartGetoond(k)) continue;
            const bool inBoekjaar = DatumInBoekjaar(k.InGebruikDatum());
            nummer_ = voor + i;
            Regel(SjabloonA, {Eerste(Rechts(nummer_, 2) + " ", k.Omschrijving(), "", 27),
                              inBoekjaar ? Datum6(k.InGebruikDatum()) : " ",
                              inBoekjaar ? AnsiString(" ") : Enkel(k.Getal(OK::Betaald, p_)),
                              Enkel(Max0(Int64{k.Getal(OK::Aftrek, p_)} - k.Getal(OK::EerderAfgetrokken, p_))),
                              Enkel(k.Getal(OK::AftrekDitJaar, p_)), Enkel(k.Getal(OK::AftrekVolgendJaar, p_)),
                              IsJ(k.Tekst(OK::Caribisch)) ? "*" : " "});
        }
        SchrijfPlusStrepen4(38, 46, 54, 62);
        Regel(EerderTotaal, {"   _Totaal", Som(Regelveld(p_, 2, RegelingAlle, 6)),
                             Som(Max0(Regelveld(p_, 2, RegelingAlle, 14) - Regelveld(p_, 2, RegelingAlle, 15))),
                             Som(Regelveld(p_, 2, RegelingAlle, 16)), Som(Regelveld(p_, 2, RegelingAlle, 17))});
        EindeBlok();
    }

    // The person's earlier-year cards 251-300.
    void Overige() {
        TSectieBreedte breedte;
        SchrijfLegeRegel();
        SchrijfKop1("Overige eerder nog niet in gebruik genomen bedrijfsmiddelen");
        SchrijfKleineWitregel();
        Kopregel(SjabloonA, EerderKop1);
        Kopregel(SjabloonA, "   _bedrijfsmiddel~ in ~bedrag~aftrek~in~volgend~konink-");
        Kopregel(SjabloonA, "   ~ gebr.~in 2020~ 2019~2020~jaar~rijk");
        const Int64 voor = nummer_;
        for (int i = 1; i <= 50; ++i) {
            const PK& k = PriveKaart(p_, 250 + i);
            if (k.Omschrijving().empty() && Int64{k.Getal(PK::AftrekDitJaar)} + k.Getal(PK::EerderAfgetrokken) == 0)
                continue;
            const bool inGebruik = !k.InGebruikDatum().empty();
            nummer_ = voor + i;
            Regel(SjabloonA, {Eerste(Rechts(nummer_, 2) + " ", k.Omschrijving(), "", 27),
                              inGebruik ? Datum6(k.InGebruikDatum()) : " ",
                              inGebruik ? AnsiString(" ") : Enkel(k.Getal(PK::Betaald)),
                              Enkel(Max0(Int64{k.Getal(PK::Aftrek)} - k.Getal(PK::EerderAfgetrokken))),
                              Enkel(k.Getal(PK::AftrekDitJaar)), Enkel(k.Getal(PK::AftrekVolgendJaar)),
                              IsJ(k.Tekst(PK::Caribisch)) ? "*" : " "});
        }
        SchrijfPlusStrepen4(38, 46, 54, 62);
        Regel(EerderTotaal, {"   _Totaal", Som(PersoonsItem(p_, 6236)), Som(PersoonsItem(p_, 6231)),
                             Som(PersoonsItem(p_, 6234)), Som(PersoonsItem(p_, 6235))});
        EindeBlok();
    }

    void Overzicht() {
        TSectieBreedte breedte;
        // 1.
        SchrijfLegeRegel();
        SchrijfKop1("Investeringsaftrek ");
        SchrijfKleineWitregel();
        Kopregel(SjabloonA, " ~ Totaal~ Uw~ Betaald~ Uw~ Aftrek~ Volgend");
        Kopregel(SjabloonA, " ~ invest.~ aandeel~ bedrag~ aftrek~ in 2020~ jaar");
        SchrijfKleineWitregel();
        // 2. From the results each enterprise keeps per person.
        for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
            const TWbStream& o = Ondernemingen.GetOnderneming(i);
            if (!DoetMee(o, p_)) continue;
            const bool ditJaar = HeeftDitJaarCijfers(o, p_), ouder = HeeftOuderCijfers(o, p_);
            if (!ditJaar && !ouder) continue;
            AnsiString naam = Schoon(o.OndernemingNaam());
            if (naam.size() > 27) {
                SchrijfRegel(naam);
                naam = "-";
            }
            const auto f = [&](int n) { return Int64{F(o, p_, n)}; };
            if (ditJaar)
                Regel(SjabloonA,
                      {naam, Som(f(2)), Som(f(1)), Som(f(3)), Som(f(4)), Som(f(7) + f(8) + f(5)), Som(f(6))});
            if (ouder) Regel(SjabloonA, {naam, " ", " ", Som(f(12)), " ", Som(f(17)), Som(f(16))});
        }
        // 3.
        if (PersoonsItem(p_, 6231) != 0)
            Regel(SjabloonA, {"Oude investeringen", " ", " ", Som(PersoonsItem(p_, 6236)), " ",
                              Som(PersoonsItem(p_, 6234)), Som(PersoonsItem(p_, 6235))});
        // 4.
        SchrijfTelStrepen6(30, 38, 46, 54, 62, 70, '+', '+', '+', '+', '+', '+');
        Regel(SjabloonA,
              {"   _Totaal", Som(PersoonsItem(p_, 6221)), Som(PersoonsItem(p_, 6222)), Som(PersoonsItem(p_, 6218)),
               Som(PersoonsItem(p_, 6224)), Som(PersoonsItem(p_, 6247)), Som(PersoonsItem(p_, 6237))});
        EindeBlok();
    }

private:
    int p_;
    Int64 nummer_ = 0;
};

// The energy/environment investments of the current enterprise for the person.
void MilieuEnergieLijst(const TWbStream& O, int p) {
    const int k1 = E().BedragKolom1;
    SchrijfKop1("Investeringsaftrek milieu/energie");
    SchrijfLabelMet4Teksten("Omschrijving ", "Totaal", k1, "Betaald", "Berekende", "Aftrek");
    SchrijfLabelMet4Teksten("Meldingsnummer/in gebr./%", "investeringen", k1, "in jaar", "m/e-aftrek", "dit jaar");
    const auto lijn = [&](const AnsiString& Omschrijving, Int64 Totaal, Int64 Betaald, std::string_view InGebruik,
                          Int64 Berekend, Int64 DitJaar, const AnsiString& Melding, long double Percentage) {
        SchrijfLabel4Bedragen(Schoon(Omschrijving), k1, Totaal, DatumInBoekjaar(InGebruik) ? 0 : Betaald, Berekend,
                              DitJaar);
        SchrijfRegel(rt::trim(Schoon(Melding)) + "/" + Datum6(InGebruik) + "/" + Procent(Percentage, 2, 10));
        if (HeapTeller() > 50) EindeBlok();
    };
    if (!OndernemingsInvesteringen.empty())
        for (int i = 1; i <= 100; ++i) {
            const OK& k = OndernemingsKaart(i);
            if (k.Ingevuld(OK::EiaBasis) == 0 && k.Ingevuld(OK::MiaBasis) == 0) continue;
            const TDitJaar r = VanOndernemingsKaart(k, p);
            lijn(r.Omschrijving, r.Totaal, r.Betaald, r.InGebruik, r.Me, r.MeDitJaar, r.Melding, r.MePercentage);
        }
    for (const PK& k : O.Bijzondere[static_cast<size_t>(ck::index(p, 0, 1))]) {
        if (k.Getal(PK::EiaBasis) == 0 && k.Getal(PK::MiaBasis) == 0) continue;
        const TDitJaar r = VanBijzondereKaart(k);
        lijn(r.Omschrijving, r.Totaal, r.Betaald, r.InGebruik, r.Me, r.MeDitJaar, r.Melding, r.MePercentage);
    }
    EindeBlok();
}

}  // namespace

std::vector<AnsiString> InvesteringsSjablonen() {
    std::vector<AnsiString> s;
    for (const TSjabloon* t :
         {&SjabloonA, &SjabloonB, &SjabloonC, &SjabloonD, &AftrekTotaal, &EerderTotaal, &DesinvesteringTotaal})
        s.push_back(Tekst(*t));
    return s;
}

void DrukInvesteringen() {
    const int p = ck::index(AfdrukPersoon, 0, 1);
    // 1. Currency symbols off; they, the amount width and the current enterprise come back on every path.
    TBewaard bewaard;
    TInvesteringen afdruk(p);
    // 2.
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        if (!DoetMee(Ondernemingen.GetOnderneming(i), p)) continue;
        if (!Ondernemingen.WisselOnderneming(i)) continue;
        TWbStream& o = Ondernemingen.HuidigeOnderneming();
        // The cards' results and the totals as the enterprise's own calculation gives them, also for the
        // enterprise that was current already.
        BerekenInvesteringsaftrek(o, o.Bijzondere);
        const std::vector<TDitJaar> ditJaar = DitJaarKaarten(o, p);
        const bool ouder = HeeftOuderKaarten();
        if (!ditJaar.empty()) {
            afdruk.DitJaar(o, ditJaar);
            ++afdruk.Secties;
        }
        if (ouder) {
            afdruk.Ouder(o);
            ++afdruk.Secties;
        }
    }
    // 3.
    bewaard.HerstelOnderneming();
    if (PersoonsItem(p, 6231) != 0) {
        afdruk.Overige();
        ++afdruk.Secties;
    }
    // 4.
    if (afdruk.Secties > 1) afdruk.Overzicht();
}

void DrukDesinvesteringen() {
    const int p = ck::index(AfdrukPersoon, 0, 1);
    // Currency symbols off, and back on every path; the amount width ends at 11.
    TBewaard bewaard(11);
    // 1.
    E().BedragLengte = 8;
    Kopregel(SjabloonD, "Nr_Omschrijving per~  Jaar~ Invest.~ Perc.~       ~ Over-~ Desinv.");
    Kopregel(SjabloonD, "  _bedrijfsmiddel  ~ en nr~ bedrag~ aftrek~       ~ drchts-~ bijtel.");
    Kopregel(SjabloonD, "  _      ~ ~ ~ ~ ~ prijs-~ bedrag");
    SchrijfKleineWitregel();
    // 2. Numbered by the card's slot.
    for (int i = 1; i <= 50; ++i) {
        const PK& k = PriveKaart(p, 200 + i);
        if (k.Omschrijving().empty() && k.Getal(PK::Bedrag) == 0 && k.Getal(PK::Overdrachtsprijs) == 0) continue;
        const AnsiString jaar = Schoon(k.Tekst(PK::DatInvest));
        const AnsiString jaarNr =
            ((jaar.size() > 2 ? jaar.substr(jaar.size() - 2) : jaar) + "-" + std::to_string(k.Getal(PK::Volgnummer)))
                .substr(0, 6);
        Regel(SjabloonD, {Eerste(Links(i, 2), k.Omschrijving(), "", 29), jaarNr, Enkel(k.Getal(PK::Bedrag)),
                          Procent(k.Reeel(PK::Percentage), 1, 8), " ", Enkel(k.Getal(PK::Overdrachtsprijs)),
                          Enkel(k.Getal(PK::Desinvestering))});
        if (HeapTeller() > 50) EindeBlok();
    }
    // 3.
    SchrijfPlusStreep(70);
    Regel(DesinvesteringTotaal, {"  _Totaal", Getal(PersoonsItem(p, 6238), true, 9)});
    EindeBlok();
}

void DrukMilieuEnergieAftrek() {
    const int p = ck::index(AfdrukPersoon, 0, 1);
    TBewaard bewaard;
    // 1.
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        if (!DoetMee(o, p) || (F(o, p, 20) == 0 && o.Ondernemingsrecord.DerdeRij(p) == 0)) continue;
        if (!Ondernemingen.WisselOnderneming(i)) continue;
        TWbStream& huidig = Ondernemingen.HuidigeOnderneming();
        BerekenInvesteringsaftrek(huidig, huidig.Bijzondere);
        MilieuEnergieLijst(huidig, p);
    }
    bewaard.HerstelOnderneming();
}

void DrukInvesteringsAftrek(uint8_t Persoon) {
    if (PersoonsItem(Persoon, 6247) <= 0 &&
        ToonMelding("Geen investeringsaftrek, toch afdrukken?", mtConfirmation, mbYesNo) != mrYes)
        return;
    StartAfdrukOnderdeel(16, Persoon);
    VoerAfdrukUit(DrukInvesteringen);
}

void DrukDesinvesteringsBijtelling(uint8_t Persoon) {
    if (PersoonsItem(Persoon, 6238) <= 0 &&
        ToonMelding("Geen desinvesteringsbijtelling, toch afdrukken?", mtConfirmation, mbYesNo) != mrYes)
        return;
    StartAfdrukOnderdeel(17, Persoon);
    VoerAfdrukUit(DrukDesinvesteringen);
}

void RegistreerInvesteringsafdrukken() {
    RegistreerAfdrukOnderdeel(16, DrukInvesteringsAftrek, DrukInvesteringen);
    RegistreerAfdrukOnderdeel(17, DrukDesinvesteringsBijtelling, DrukDesinvesteringen);
}
