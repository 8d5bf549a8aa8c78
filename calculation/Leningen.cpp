#include "calculation/Leningen.h"

#include "calculation/LeningRegel.h"
#include "calculation/Kolommen.h"
#include "calculation/Namenkaart.h"
#include "calculation/Belastingplicht.h"
#include "calculation/Kaarttotalen.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Verzendwijze.h"
#include "returndata/FiscDatLanden.h"

namespace {

// The notes on a loan row, each with its English for the English return form.
struct TLeningHint {
    const char* Nl;
    const char* En;
};
constexpr TLeningHint HintStartdatum{"Startdatum", "Start date"};
constexpr TLeningHint HintNa2012{"Na 2012", "After 2012"};
constexpr TLeningHint HintEinddatum{"Einddatum?", "End date?"};
constexpr TLeningHint HintDatums{"Datums??", "Dates??"};
constexpr TLeningHint HintVorm{"Kies de vorm (annuitair enz.)", "Choose the repayment (annuity etc.)"};
constexpr TLeningHint HintVulIn{"Vul in: Omschrijving, naam adres woonplaats", "Fill in: description, name, address, place"};
constexpr TLeningHint HintVulTin{"Vul TIN in", "Fill in the TIN"};
constexpr TLeningHint HintTinLengte{"TIN maximaal 20 cijfers", "TIN at most 20 digits"};
constexpr TLeningHint HintBsn{"Incorrect BSN/RSIN", "Incorrect BSN/RSIN"};
constexpr TLeningHint HintPostcode{"Postcode fout", "Incorrect postcode"};
constexpr TLeningHint HintLandcode{"Foutieve landcode", "Incorrect country code"};
constexpr TLeningHint HintValuta{"Onbekende valutacode", "Unknown currency code"};
constexpr TLeningHint LeningHints[] = {HintStartdatum, HintNa2012, HintEinddatum, HintDatums, HintVorm, HintVulIn,
                                       HintVulTin, HintTinLengte, HintBsn, HintPostcode, HintLandcode, HintValuta};

AnsiString Periodehint(std::string_view begin, std::string_view einde) {
    if (begin.empty()) return HintStartdatum.Nl;
    AnsiString hint;
    if (DatumEerder(begin, "01012013")) hint = HintNa2012.Nl;
    if (einde.empty()) hint = HintEinddatum.Nl;
    else if (DatumEerder(einde, begin) || DatumEerder(einde, "01012020") || DatumEerder("01012021", begin))
        hint = HintDatums.Nl;
    // A date that cannot exist would compare as if it did: it gets the date hint as well.
    if (!IsGeldigeDatum(begin) || (!einde.empty() && !IsGeldigeDatum(einde))) hint = HintDatums.Nl;
    return hint;
}

std::size_t Cijfers(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') ++n;
    return n;
}

}  // namespace

AnsiString LeningHintEngels(std::string_view Hint) {
    for (const TLeningHint& h : LeningHints)
        if (Hint == h.Nl) return h.En;
    return {};
}

AnsiString PostcodeGenormaliseerd(std::string_view Tekst) {
    const AnsiString hoofd = Hoofdletters(Tekst);
    if (!IsGeldigePostcode(hoofd)) return "";
    AnsiString uit;
    for (char c : hoofd)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) uit += c;
    return uit;
}

void VerwerkLeningRegels(int p) {
    using namespace rekenhulp;
    using namespace persoonshulp;
    const int q = Pers(p);
    HuidigeLening[q] = HuidigeLening[q] < 1 ? 1 : (HuidigeLening[q] > 20 ? 20 : HuidigeLening[q]);
    for (int n : {6194, 6196, 6165, 6168, 6752, 6753, 6754}) P(q, n) = 0;
    Int32 inGebruik = 0;
    for (auto& slot : Leningenlijst[q]) {
        TLeningRegel r{slot};
        using L = TLeningRegel;
        AnsiString munt = Hoofdletters(r.Zicht(L::Munt).substr(0, 3));
        if (munt.empty()) munt = "EUR";
        r.ZetTekst(L::Munt, munt);
        AnsiString land = NormaliseerLandcode(r.Zicht(L::Land));
        r.ZetTekst(L::Land, land);
        for (int k = 1; k <= 7; ++k) r.ZetBedrag(k, NietNegatief(r.Bedrag(k)));
        slot.ZetPersoon(q);

        P(q, 6194) = plus(P(q, 6194), r.Bedrag(6));
        P(q, 6196) = plus(P(q, 6196), r.Bedrag(7));
        P(q, 6165) = plus(P(q, 6165), r.Bedrag(4));
        P(q, 6168) = plus(P(q, 6168), r.Bedrag(3));
        if (r.Zicht(L::TweedeTotalen) == "j") {
            P(q, 6752) = plus(P(q, 6752), r.Bedrag(7));
            P(q, 6753) = plus(P(q, 6753), r.Bedrag(4));
            P(q, 6754) = plus(P(q, 6754), r.Bedrag(3));
        }

        // Read in place: the row writes only its calculated fields, the code fields and the BSN below.
        const std::string_view omschrijving = r.Zicht(L::Omschrijving), naam = r.Zicht(L::Naam), verder = r.Zicht(L::Nummer);
        const std::string_view adres = r.Zicht(L::Adres), plaats = r.Zicht(L::Plaats), tin = r.Zicht(L::Tin);
        const bool gebruikt =
            som(r.Bedrag(6), r.Bedrag(4), r.Bedrag(3), r.Bedrag(1), r.Bedrag(2), r.Bedrag(5)) != 0 ||
            !(omschrijving.empty() && naam.empty() && verder.empty() && plaats.empty() && tin.empty() &&
              r.Zicht(L::Bsn).empty());
        slot.ZetGevuld(gebruikt);
        if (gebruikt) inGebruik = plus(inGebruik, 1);

        const AnsiString periode = Periodehint(r.Zicht(L::Begindatum), r.Zicht(L::Einddatum));
        r.ZetTekst(L::Periodehint, periode);
        r.ZetTekst(L::MuntVanLand, "");
        r.ZetMetBedragen(false);
        AnsiString hint = periode;
        if (plus(r.Bedrag(7), r.Bedrag(6)) > 0) {
            r.ZetMetBedragen(true);
            if (r.Zicht(L::Vorm).empty()) hint = HintVorm.Nl;
            if (omschrijving.empty() || naam.empty() || adres.empty() || plaats.empty())
                hint = HintVulIn.Nl;
            if (!land.empty() && land != "NLD") {
                if (tin.empty()) hint = HintVulTin.Nl;
                else if (Cijfers(tin) > 20) hint = HintTinLengte.Nl;
            } else {
                const AnsiString bsn = BsnNegenCijfers(r.Tekst(L::Bsn));
                r.ZetTekst(L::Bsn, bsn);
                if (bsn.empty() || !IsElfProefNummer(bsn)) hint = HintBsn.Nl;
                if (PostcodeGenormaliseerd(r.Zicht(L::Postcode)).empty()) hint = HintPostcode.Nl;
            }
            AnsiString code = land;
            if (LandcodeGoed(code, true, true, true)) r.ZetTekst(L::MuntVanLand, MuntcodeVanLand(land));
            else hint = HintLandcode.Nl;
            if (!MuntcodeBekend(munt)) hint = HintValuta.Nl;
        }
        r.ZetTekst(L::Hint, hint);
        Int32 status = 0;
        if (r.MetBedragen()) status = (hint.empty() && periode.empty()) ? 1 : -1;
        r.ZetVerzendstatus(status);
    }
    Kt(q, 1174) = inGebruik;
    P(q, 6762) = som(P(q, 6752), P(q, 6753), P(q, 6754));
}

void VerdeelEigenWoningSchuld() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    for (int p = 0; p < 2; ++p) {
        P(p, 6195) = P(p, 6196);
        if (MBiljet[p]) {
            P(p, 6197) = Kleinste(NietNegatief(P(p, 6197)), P(p, 6196));
            P(p, 6195) = minus(P(p, 6196), P(p, 6197));
        }
    }
    NeemPersoonsitemOverMetSom(826, 6194, 6004, false);
    NeemPersoonsitemOverMetSom(831, 6195, 6197, false);
    NeemPersoonsitemOver(838, 6165, 6004, false);
    NeemPersoonsitemOver(839, 6168, 6004, false);
}

void NeemEigenWoningAntwoordenOver() {
    using namespace rekenhulp;
    using namespace persoonshulp;
    ZetJaNeeItem(1, 2, 173, IsCode(0, 12027, "j"));
    for (int p = 0; p < 2; ++p) {
        Kt(p, 1160) = som(BinnenCel(P(p, 6604)), BinnenCel(P(p, 6461)), BinnenCel(P(p, 6458)));
        V(p, 171) = BinnenCel(P(p, 6458));
        V(p, 172) = BinnenCel(P(p, 6461));
        V(p, 174) = BinnenCel(P(p, 6604));
    }
    for (int n : {171, 172, 174}) KopieerNaarVarianten(n);
    VerdeelEigenWoningPosten();
}

void BerekenEigenWoningLeningen() {
    using namespace persoonshulp;
    NeemEigenWoningAntwoordenOver();
    for (int p = 0; p < 2; ++p) {
        P(p, 6004) = 0;
        VerwerkLeningRegels(p);
    }
    VerdeelEigenWoningSchuld();
    NeemAlgemeenItemOver(139, 6342);
    BerekenEigenWoningReeks();
}
