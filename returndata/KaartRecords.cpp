/*
 * Converts cards of the repeating rubrics between their 311-byte record and TKaart, and uses a
 * rubric's TCode to decide which parts of a card count. SchrijfKaart and LeesKaart share one set
 * of offsets and must change together. LaadHuidigeKaart reads the older 166-byte layout and leaves
 * its result in the shared Present_Kaart. The list of long-description codes governs both the
 * width of the first text and the reading of older cards. KaartGevuld weighs a card against its
 * definition, which InitCode can reset to defaults.
 */
#include "returndata/KaartRecords.h"

#include <cstring>

#include "foundation/ExtFunc.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"

namespace b = rt::bytes;

TKaart Present_Kaart;
// Getbedrag reads through this pointer while LaadHuidigeKaart fills Present_Kaart itself, so
// Getbedrag sees a loaded card only while the pointer stands here.
TKaart* KaartInBewerking = &Present_Kaart;
TCode HuidigeCode;

namespace {

constexpr const char* LangeCodesJaarstukken = "020.00~1000.00~1450.00~2200.00";
constexpr const char* LangeCodesAangifte = "0801.00~0813.00~3810.00~4020.00";

}  // namespace

bool IsLangeOmschrijvingCode(std::string_view code, bool jaarstukken) {
    return BevatTekst(code, jaarstukken ? LangeCodesJaarstukken : LangeCodesAangifte);
}

// The code goes before the column width: 1000.00 gives 79 in the annual accounts, but Kolom1Lengte
// in the return, whose list does not hold it.
std::size_t EersteTekstLengte(const TCode& c, bool jaarstukken) {
    return IsLangeOmschrijvingCode(c.Code, jaarstukken) ? LangeOmschrijvingMax : c.Kolom1Lengte();
}

// A length of 9 still fits VeldC; from 10 on the text goes to Plaats.
bool Extra2InPlaatsveld(const TCode& c) { return c.Extra2Soort() != 0 && c.Extra2Lengte() > 9; }

void SchrijfKaart(const TKaart& k, uint8_t* p) {
    // A long description ends at byte 165 (86 + 1 length byte + 79), so bytes 166 and 167, just
    // before VeldC, get their value from this clearing alone.
    std::memset(p, 0, KaartGrootte);
    b::putShortString(p + 0, 7, k.KaartCode);
    b::putShortString(p + 8, 1, k.Conversiemerk);
    b::putShortString(p + 10, 1, k.Persoonsletter);
    for (int i = 1; i <= 18; ++i) b::putI32(p + 12 + 4 * (i - 1), k.Bedrag[i]);
    b::putShortString(p + 84, 1, k.Codeteken);
    // The length decides here, not the code: from 41 characters on, TekstB is not written.
    if (k.Omschrijving.size() > 40) {
        // A long description takes the second text's bytes; such cards have no second text.
        b::putShortString(p + 86, LangeOmschrijvingMax, k.Omschrijving);
    } else {
        b::putShortString(p + 86, 40, k.Omschrijving);
        b::putShortString(p + 127, 40, k.TekstB);
    }
    b::putShortString(p + 168, 9, k.VeldC);
    b::putShortString(p + 178, 9, k.VeldA);
    b::putI32(p + 188, k.Bedrag[0]);
    b::putShortString(p + 192, 40, k.Straat);
    b::putShortString(p + 233, 35, k.Plaats);
    b::putShortString(p + 269, 1, k.PostcodeFout);
    b::putShortString(p + 271, 1, k.AdresOnvolledig);
    b::put8(p + 273, k.Vulbyte);
    b::putShortString(p + 274, 10, k.Huisnummer);
    b::putShortString(p + 285, 10, k.Toevoeging);
    b::putShortString(p + 296, 10, k.Postcode);
    b::putShortString(p + 307, 3, k.Land);
}

TKaart LeesKaart(const uint8_t* p) {
    TKaart k;
    k.KaartCode = b::getShortString(p + 0, 7);
    k.Conversiemerk = b::getShortString(p + 8, 1);
    k.Persoonsletter = b::getShortString(p + 10, 1);
    for (int i = 1; i <= 18; ++i) k.Bedrag[i] = b::getI32(p + 12 + 4 * (i - 1));
    k.Codeteken = b::getShortString(p + 84, 1);
    // Byte 86 is the length of the first text, so the record itself tells its layout: 40 means two
    // texts, 41 means one text running on through the bytes of TekstB.
    if (p[86] > 40) {
        k.Omschrijving = b::getShortString(p + 86, LangeOmschrijvingMax);
    } else {
        k.Omschrijving = b::getShortString(p + 86, 40);
        k.TekstB = b::getShortString(p + 127, 40);
    }
    k.VeldC = b::getShortString(p + 168, 9);
    k.VeldA = b::getShortString(p + 178, 9);
    k.Bedrag[0] = b::getI32(p + 188);
    k.Straat = b::getShortString(p + 192, 40);
    k.Plaats = b::getShortString(p + 233, 35);
    k.PostcodeFout = b::getShortString(p + 269, 1);
    k.AdresOnvolledig = b::getShortString(p + 271, 1);
    k.Vulbyte = b::get8(p + 273);
    k.Huisnummer = b::getShortString(p + 274, 10);
    k.Toevoeging = b::getShortString(p + 285, 10);
    k.Postcode = b::getShortString(p + 296, 10);
    k.Land = b::getShortString(p + 307, 3);
    return k;
}

void LeegKaart(TKaart& kaart) { kaart = TKaart{}; }

void GetbedragFout(int I) { throw rt::Exception("Foutieve aanroep van Getbedrag: I = " + std::to_string(I)); }

void InitCode(TCode& c) {
    c.DoosSoort = 0;
    c.OmschrijvingLengte = 0;
    c.VeldASoort = 0;
    c.TekstBLengte = 0;
    c.VeldCSoort = 0;
    c.Rekensoort = 0;
    c.AdresRegel = 0;
    c.PostcodeRegel = 0;
    for (auto* s : {&c.Code, &c.ToonCode, &c.KoppelCode, &c.Kenmerken, &c.CodeTekens, &c.WeglaatKolommen,
                    &c.Titel, &c.KorteTitel, &c.Groep, &c.InfoOnderwerp, &c.OmschrijvingKop, &c.VeldAKop,
                    &c.TekstBKop, &c.TekstBUitleg, &c.VeldCKop, &c.CodeKop, &c.CodeUitleg, &c.Melding,
                    &c.Toelichting})
        s->clear();
    // One NUL character, so this text is not empty after a reset, unlike those cleared above.
    c.AlmanakVerwijzing = rt::AnsiString(1, '\0');
    c.Verwijzingsnummer = 0;
    c.VeldALengte = 0;
    c.VeldCLengte = 0;
    c.Reserve = 0;
    c.Kenmerk2 = 0;
    c.InAangifte = 1;
    c.Paginasoort = 100;
    c.Items.fill(0);
    for (int k = 1; k <= 18; ++k) {
        c.Kolomwijdtes[k] = 0;
        c.AlleenPositief[k] = 0;
        c.AlleenLezen[k] = 0;
        // Drops a caption's reference to a live text without touching that text, which the caption
        // does not own.
        c.Koppen[k].wis();
    }
}

bool KaartGevuld(const TKaart& k, const TCode& c) {
    // A card without a code is empty whatever else it holds. This test comes before the comparison
    // of codes, so an unused card never raises.
    if (k.KaartCode.empty()) return false;
    // Without a definition code there are no columns to go by: the four texts and amounts 1 to 18
    // count, the address fields do not.
    if (c.Code.empty()) {
        if (!k.Omschrijving.empty() || !k.TekstB.empty() || !k.VeldC.empty() || !k.VeldA.empty()) return true;
        for (int i = 1; i <= 18; ++i)
            if (k.Bedrag[i] != 0) return true;
        return false;
    }
    // Compared byte by byte in line: the card count asks this of every card, and a code is 7 characters.
    const auto zelfdeCode = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) return false;
        return true;
    };
    if (!zelfdeCode(k.KaartCode, c.Code)) throw rt::Exception("KaartIsIngevuld: " + k.KaartCode + " <> " + c.Code);
    if (c.Kolom1Lengte() > 0 && !k.Omschrijving.empty()) return true;
    if (c.Kolom2Lengte() > 0 && !k.TekstB.empty()) return true;
    if (c.Extra2Soort() != 0 && !k.VeldC.empty()) return true;
    if (c.Extra1Soort() != 0 && !k.VeldA.empty()) return true;
    if (c.AdresVelden() != 0 && !(k.Straat.empty() && k.Huisnummer.empty() && k.Toevoeging.empty())) return true;
    if (c.PlaatsVelden() != 0 && !(k.Postcode.empty() && k.Plaats.empty())) return true;
    // A card whose only entry is a long second extra text (kept in the place field) is filled too;
    // otherwise the next compaction would free it.
    if (Extra2InPlaatsveld(c) && !k.Plaats.empty()) return true;
    // An amount in a column of width 0 does not count: with BedragLengte()[5] at 0, a 100 in
    // Bedrag[5] does not make the card filled. Bedrag[0] is not looked at.
    for (int i = 1; i <= 18; ++i)
        if (c.BedragLengte()[i] > 0 && k.Bedrag[i] != 0) return true;
    return false;
}

rt::AnsiString CodeOmschrijving(const TCode& c) {
    rt::AnsiString kop = c.ToonCode + "  ";
    // A code of 7 characters fills the 9 exactly with its blanks; a shorter one is not padded, so
    // after 4 characters the title starts at the seventh position.
    if (kop.size() > 9) kop.resize(9);
    return kop + c.Titel;
}

TCodeTocGegevens CodeNaarTocGegevens(const TCode& c, int32_t paginaIndex) {
    TCodeTocGegevens g;
    // The short title replaces the name only; Tekst keeps the full title.
    g.Naam = c.KorteTitel.empty() ? c.Titel : c.KorteTitel;
    g.Tekst = CodeOmschrijving(c);
    g.Niveau = c.Niveau;
    g.PaginaIndex = paginaIndex;
    g.Zoekwoorden = c.Zoekwoorden;
    g.InfoOnderwerp = c.InfoOnderwerp;
    return g;
}

bool BevatLangeOmschrijving(std::span<const uint8_t, OudeKaartGrootte> oud, bool jaarstukken) {
    return IsLangeOmschrijvingCode(b::getShortString(oud.data(), 7), jaarstukken);
}

void LaadHuidigeKaart(std::span<const uint8_t, OudeKaartGrootte> oud, bool jaarstukken) {
    const uint8_t* p = oud.data();
    TKaart& k = Present_Kaart;
    // Nothing below sets Bedrag[0] or the address fields, so without this they would keep the
    // values of the card loaded before.
    LeegKaart(k);
    k.KaartCode = b::getShortString(p + 0, 7);
    k.Conversiemerk = "*";
    k.Persoonsletter = b::getShortString(p + 10, 1);
    for (int i = 1; i <= 18; ++i) k.Bedrag[i] = b::getI32(p + 12 + 4 * (i - 1));
    k.Codeteken = b::getShortString(p + 84, 1);
    // The code decides here, not the length byte as in LeesKaart.
    if (BevatLangeOmschrijving(oud, jaarstukken)) {
        // The long description runs from 86 to the end of the record: at most 79 characters.
        k.Omschrijving = b::getShortString(p + 86, LangeOmschrijvingMax);
    } else {
        k.Omschrijving = b::getShortString(p + 86, 40);
        // TekstB has only 6 characters in the older layout, so VeldC starts at 134 (127 + 1 + 6)
        // instead of 168, and VeldA at 144 instead of 178.
        k.VeldC = b::getShortString(p + 134, 9);
        k.VeldA = b::getShortString(p + 144, 9);
        k.TekstB = b::getShortString(p + 127, 6);
    }
}
