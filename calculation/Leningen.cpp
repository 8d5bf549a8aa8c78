#include "calculation/Leningen.h"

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

using namespace rekenhulp;
using namespace persoonshulp;

namespace {

// Fields of a loan row.
struct TLeningRegel {
    TLening& r;
    uint8_t* at(std::size_t off) { return r.Bytes.data() + off; }
    AnsiString Tekst(std::size_t off, std::size_t n) { return rt::bytes::getShortString(at(off), n); }
    void ZetTekst(std::size_t off, std::size_t n, std::string_view s) { rt::bytes::putShortString(at(off), n, s); }
    // Amounts 1-7.
    Int32 Bedrag(int k) { return rt::bytes::getI32(at(536 + 4 * static_cast<std::size_t>(k - 1))); }
    void ZetBedrag(int k, Int32 v) { rt::bytes::putI32(at(536 + 4 * static_cast<std::size_t>(k - 1)), v); }
};

AnsiString Periodehint(const AnsiString& begin, const AnsiString& einde) {
    if (begin.empty()) return "Startdatum";
    AnsiString hint;
    if (DatumEerder(begin, "01012013")) hint = "Na 2012";
    if (einde.empty()) hint = "Einddatum?";
    else if (DatumEerder(einde, begin) || DatumEerder(einde, "01012020") || DatumEerder("01012021", begin))
        hint = "Datums??";
    return hint;
}

std::size_t Cijfers(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (c >= '0' && c <= '9') ++n;
    return n;
}

}  // namespace

AnsiString PostcodeGenormaliseerd(std::string_view Tekst) {
    const AnsiString hoofd = Hoofdletters(Tekst);
    if (!IsGeldigePostcode(hoofd)) return "";
    AnsiString uit;
    for (char c : hoofd)
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) uit += c;
    return uit;
}

void VerwerkLeningRegels(int p) {
    const int q = Pers(p);
    HuidigeLening[q] = HuidigeLening[q] < 1 ? 1 : (HuidigeLening[q] > 20 ? 20 : HuidigeLening[q]);
    for (int n : {6194, 6196, 6165, 6168, 6752, 6753, 6754}) P(q, n) = 0;
    Int32 inGebruik = 0;
    for (auto& slot : Leningenlijst[q]) {
        TLeningRegel r{slot};
        AnsiString munt = Hoofdletters(r.Tekst(518, 3).substr(0, 3));
        if (munt.empty()) munt = "EUR";
        r.ZetTekst(518, 3, munt);
        AnsiString land = NormaliseerLandcode(r.Tekst(514, 3));
        r.ZetTekst(514, 3, land);
        for (int k = 1; k <= 7; ++k) r.ZetBedrag(k, NietNegatief(r.Bedrag(k)));
        slot.ZetPersoon(q);

        P(q, 6194) = plus(P(q, 6194), r.Bedrag(6));
        P(q, 6196) = plus(P(q, 6196), r.Bedrag(7));
        P(q, 6165) = plus(P(q, 6165), r.Bedrag(4));
        P(q, 6168) = plus(P(q, 6168), r.Bedrag(3));
        if (r.Tekst(528, 1) == "j") {
            P(q, 6752) = plus(P(q, 6752), r.Bedrag(7));
            P(q, 6753) = plus(P(q, 6753), r.Bedrag(4));
            P(q, 6754) = plus(P(q, 6754), r.Bedrag(3));
        }

        const AnsiString omschrijving = r.Tekst(0, 79), naam = r.Tekst(160, 79), verder = r.Tekst(240, 40);
        const AnsiString adres = r.Tekst(281, 40), plaats = r.Tekst(322, 40), tin = r.Tekst(363, 40);
        const bool gebruikt =
            som(r.Bedrag(6), r.Bedrag(4), r.Bedrag(3), r.Bedrag(1), r.Bedrag(2), r.Bedrag(5)) != 0 ||
            !(omschrijving + naam + verder + plaats + r.Tekst(404, 10) + tin).empty();
        slot.ZetGevuld(gebruikt);
        if (gebruikt) inGebruik = plus(inGebruik, 1);

        const AnsiString periode = Periodehint(r.Tekst(470, 10), r.Tekst(481, 10));
        r.ZetTekst(492, 11, periode);
        r.ZetTekst(522, 3, "");
        slot.Bytes[611] = 0;
        AnsiString hint = periode;
        if (plus(r.Bedrag(7), r.Bedrag(6)) > 0) {
            slot.Bytes[611] = 1;
            if (slot.Bytes[526] == 0) hint = "Kies de vorm (annuitair enz.)";
            if (omschrijving.empty() || naam.empty() || adres.empty() || plaats.empty())
                hint = "Vul in: Omschrijving, naam adres woonplaats";
            if (!land.empty() && land != "NLD") {
                if (tin.empty()) hint = "Vul TIN in";
                else if (Cijfers(tin) > 20) hint = "TIN maximaal 20 cijfers";
            } else {
                const AnsiString bsn = BsnNegenCijfers(r.Tekst(404, 10));
                r.ZetTekst(404, 10, bsn);
                if (bsn.empty() || !IsElfProefNummer(bsn)) hint = "Incorrect BSN/RSIN";
                if (PostcodeGenormaliseerd(r.Tekst(437, 10)).empty()) hint = "Postcode fout";
            }
            AnsiString code = land;
            if (LandcodeGoed(code, true, true, true)) r.ZetTekst(522, 3, MuntcodeVanLand(land));
            else hint = "Foutieve landcode";
            if (!MuntcodeBekend(munt)) hint = "Onbekende valutacode";
        }
        r.ZetTekst(80, 79, hint);
        Int32 status = 0;
        if (slot.Bytes[611] != 0) status = (hint.empty() && periode.empty()) ? 1 : -1;
        rt::bytes::putI32(r.at(580), status);
    }
    Kt(q, 1174) = inGebruik;
    P(q, 6762) = som(P(q, 6752), P(q, 6753), P(q, 6754));
}

void VerdeelEigenWoningSchuld() {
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
    ZetJaNeeItem(1, 2, 173, IsCode(0, 12027, "j"));
    for (int p = 0; p < 2; ++p) {
        Kt(p, 1160) = som(P(p, 6604), P(p, 6461), P(p, 6458));
        V(p, 171) = P(p, 6458);
        V(p, 172) = P(p, 6461);
        V(p, 174) = P(p, 6604);
    }
    for (int n : {171, 172, 174}) KopieerNaarVarianten(n);
    VerdeelEigenWoningPosten();
}

void BerekenEigenWoningLeningen() {
    NeemEigenWoningAntwoordenOver();
    for (int p = 0; p < 2; ++p) {
        P(p, 6004) = 0;
        VerwerkLeningRegels(p);
    }
    VerdeelEigenWoningSchuld();
    NeemAlgemeenItemOver(139, 6342);
    BerekenEigenWoningReeks();
}
