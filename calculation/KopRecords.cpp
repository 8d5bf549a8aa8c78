/*
 * Fills the fixed header record of each person from the person texts, codes and amounts, and along
 * the way rewrites some of those source texts in normalised form. VulKopRecords is the full run:
 * it wipes the records, handles both persons in one loop, then adds the general address and the
 * print copy of the address records. Both of those last steps stand outside the loop, because the
 * general address belongs to person 0 alone and the print copy may take one person's blocks from
 * the other. Within the loop the compensation codes are set before the flags that copy them.
 */
#include "calculation/KopRecords.h"

#include "calculation/Adresblok.h"
#include "calculation/PartnerSituatie.h"
#include "calculation/Persoonshulp.h"
#include "calculation/Rekenhulp.h"
#include "calculation/Rekentabbladen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "returndata/Persoonsgegevens.h"

using persoonshulp::Code;
using persoonshulp::Tekst;

namespace {

Int32 Kaart(int p, int item) { return TotaalItem(Pers(p), item); }

// Cuts at n characters; a shorter text passes unchanged.
AnsiString Kort(std::string_view s, std::size_t n = 40) { return AnsiString(s.substr(0, std::min(s.size(), n))); }

// Assigned in place: the header texts keep their room from run to run.
void Zet(int p, int k, std::string_view s) { KopTekst(p, k).assign(s.substr(0, std::min<std::size_t>(s.size(), 40))); }

AnsiString Naam(int p) {
    AnsiString uit;
    VolledigeNaam(p, uit);
    return uit;
}

// Changes the stored text itself: "nl" becomes "NLD", while "be" only becomes "BE".
void HoofdlettersNLD(AnsiString& land) {
    land = Hoofdletters(land);
    if (land == "NL") land = "NLD";
}

}  // namespace

AnsiString KopGeboortedatum(int p) {
    AnsiString uit;
    EersteJanuariNaarNullen(Tekst(p, 10027), Code(p, 12032) == "j", uit);
    return uit;
}

// Answer "b" sets both codes to "j" and "a" only 12073. Any other answer, an empty one included,
// gives "n" twice, so neither code is left empty.
void ZetCompensatieCodes(int p) {
    const AnsiString& c107 = Code(p, 12107);
    Code(p, 12073) = (c107 == "a" || c107 == "b") ? "j" : "n";
    Code(p, 12074) = c107 == "b" ? "j" : "n";
}

// The two Belgian tests read header flags 1 and 3, which VulKopRecords fills, so they follow the
// last run of it; the German one reads the person's code directly.
TCompensatietoetsen Compensatietoetsen(int p) {
    return {.BelgieAlgemeen = KopVlag(p, 1) == "j", .Duitsland = Code(Pers(p), 12062) == "j",
            .BelgieBijzonder = KopVlag(p, 3) == "j"};
}

AnsiString& KopTekst(int p, int k) { return RekenTekst(p, rt::checked::index(k, 1, 40) - 1); }
AnsiString& KopVlag(int p, int k) { return RekenCodes[Pers(p)][rt::checked::index(k, 1, 20) - 1]; }

void WisKopRecords() { WisKopTeksten(); }

// Writes the other person's data into p's own record, with text 8 as the sign that a partner is
// present. The caller decides whether p has a partner to show.
void VulPartnerKop(int p) {
    const int o = AnderePersoon(Pers(p));
    Zet(p, 8, "j");
    Zet(p, 4, Tekst(o, 10021));
    Zet(p, 5, Tekst(o, 10028));
    Zet(p, 6, KopGeboortedatum(o));
    Zet(p, 35, Tekst(o, 10114));
    Zet(p, 36, Tekst(o, 10115));
}

void VulAlgemeneKop() {
    AnsiString regel = Tekst(0, 10121) + " ";
    // The middle part brings its own space, so an empty one leaves no double space: "Laan", "" and
    // "5" give "Laan 5".
    if (!Tekst(0, 10122).empty()) regel += Tekst(0, 10122) + " ";
    regel += Tekst(0, 10123);
    Zet(0, 22, TrimSpaties(regel));
    // A reference, so the upper-case country code is also kept in the person text and not only in
    // the header.
    AnsiString& land = Tekst(0, 10139);
    land = Hoofdletters(land);
    Zet(0, 25, Tekst(0, 10131));
    Zet(0, 26, Tekst(0, 10135));
    Zet(0, 27, land);
    // A foreign postcode goes whole into text 23, up to 9 characters, and text 34 is blanked. An
    // empty country counts as Dutch: the digits go into text 23 and the letters, up to 4, into
    // text 34.
    if (!land.empty() && land != "NLD") {
        Zet(0, 23, TrimSpaties(Kort(Tekst(0, 10132) + Tekst(0, 10133), 9)));
        Zet(0, 34, "");
    } else {
        Zet(0, 23, AlleenCijfers(Tekst(0, 10132)));
        Zet(0, 34, TrimSpaties(Kort(Tekst(0, 10133), 4)));
    }
    Zet(0, 24, Tekst(0, 10134));
    Zet(0, 28, "");
    AnsiString& soort = Code(0, 12108);
    // An answer outside the four lower-case letters is erased from the stored code, after which it
    // counts as "w" below. With "g" none of the branches applies and text 28 stays empty.
    if (!soort.empty() && soort != "t" && soort != "w" && soort != "m" && soort != "g") soort.clear();
    const AnsiString s = Hoofdletters(soort);
    if (s == "T") Zet(0, 28, Tekst(0, 10126));
    else if (s == "W" || s.empty()) Zet(0, 28, Tekst(0, 10127));
    else if (s == "M") Zet(0, 28, Tekst(0, 10128));
}

// The country codes, postcodes and BSN are normalised in the person texts first, because the
// records are then copied from those texts. Item 1270 starts at 0 and becomes 1 as soon as one of
// the two blocks is valid.
void VulAdresRecords(int p) {
    p = Pers(p);
    TotaalItem(p, 1270) = 0;
    HoofdlettersNLD(Tekst(p, 10104));
    Tekst(p, 10092) = BsnNegenCijfers(Tekst(p, 10092));
    HoofdlettersNLD(Tekst(p, 10067));
    Tekst(p, 10102) = Hoofdletters(Tekst(p, 10102));
    Tekst(p, 10065) = Hoofdletters(Tekst(p, 10065));

    // Fields 1-12 of a record, by the person text that fills each (0: the composed name).
    auto vul = [p](TAdresblok& r, const std::array<int, 12>& velden) {
        auto t = [p](int item) { return Kort(Tekst(p, item)); };
        r.Voorletters = t(velden[0]);
        r.Tussenvoegsel = t(velden[1]);
        r.Achternaam = t(velden[2]);
        // Composed from the three name parts already cut to 40 characters, and cut again itself.
        // This is why position 3 of the item lists is 0 and is not read.
        r.Naam = Kort(SamengesteldeNaam(r.Voorletters, r.Tussenvoegsel, r.Achternaam));
        r.Adresregel1 = t(velden[4]);
        r.Adresregel2 = t(velden[5]);
        r.Adresregel3 = t(velden[6]);
        r.Postcode = t(velden[7]);
        r.Plaats = t(velden[8]);
        r.Geboortedatum = t(velden[9]);
        r.Landcode = t(velden[10]);
        r.Bsn = t(velden[11]);
    };
    static constexpr std::array<int, 12> veldenA = {10105, 10106, 10100, 0, 10101, 10093,
                                                    10094, 10102, 10103, 10099, 10104, 10092};
    static constexpr std::array<int, 12> veldenB = {10107, 10108, 10063, 0, 10064, 10068,
                                                    10069, 10065, 10066, 10062, 10067, 10070};
    for (int b = 0; b <= 1; ++b) {
        vul(Adresblokken[p][b], b == 0 ? veldenA : veldenB);
        // The check comes after the filling and before Geldig is read on the next line.
        ControleerAdresblok(p, b);
        if (Adresblokken[p][b].Geldig) TotaalItem(p, 1270) = 1;
    }
}

// A person in variant 1 with both blocks unfilled gets the other person's two blocks on the print;
// one filled block is enough to keep the own pair. The blocks of both persons must be filled
// before this runs.
void KopieerAdresRecordsVoorAfdruk() {
    for (int p = 0; p <= 1; ++p) {
        int s = p;
        if (BerekeningsVariant[p] == 1 && !Adresblokken[p][0].Gevuld && !Adresblokken[p][1].Gevuld)
            s = AnderePersoon(p);
        AdresblokkenAangifte[p] = Adresblokken[s];
    }
}

void VulAlleAdresRecords() {
    VulAdresRecords(0);
    VulAdresRecords(1);
    KopieerAdresRecordsVoorAfdruk();
}

// The card is 0 only when code 12059 is not "j" and the three amounts add up to zero.
void ZetKaart1194(int p) {
    p = Pers(p);
    const Int32 som = rekenhulp::som(AlleenBijMBiljet(p, PersoonsItem(p, 6545)), Kaart(p, 1117), BinnenCel(PersoonsItem(p, 6201)));
    TotaalItem(p, 1194) = (Code(p, 12059) == "j" || som != 0) ? 1 : 0;
}

void ZetKaarten1194() {
    ZetKaart1194(0);
    ZetKaart1194(1);
}

// The card stays 0 only when text 10112 is empty, the amounts add up to zero and both codes are
// "j"; an unanswered code therefore sets it to 1.
void ZetKaart1193(int p) {
    p = Pers(p);
    TotaalItem(p, 1193) = 0;
    Code(p, 12082).clear();
    const Int32 som = rekenhulp::som(PersoonsItem(p, 6116), PersoonsItem(p, 6147), PersoonsItem(p, 6561));
    if (!Tekst(p, 10112).empty() || som != 0 || Code(p, 12014) != "j" || Code(p, 12015) != "j")
        TotaalItem(p, 1193) = 1;
    // Only an M form gets a value here. One "n" with the other code unanswered still gives "j".
    if (IsMBiljet[p]) Code(p, 12082) = (Code(p, 12014) == "n" && Code(p, 12015) == "n") ? "n" : "j";
}

void VulKopRecords() {
    WisKopRecords();
    for (int p = 0; p <= 1; ++p) {
        const int o = AnderePersoon(p);
        Zet(p, 1, Naam(p));
        Zet(p, 2, Tekst(p, 10028));
        Zet(p, 3, KopGeboortedatum(p));
        Zet(p, 16, Tekst(p, 10020));

        AnsiString adres;
        AdresRegel(p, adres);
        Zet(p, 12, adres);
        // Postcode and town come from the person that GeldigPersoonNr returns, who need not be p.
        // The postcode is formatted in that person's stored text before it is copied.
        const int q = GeldigPersoonNr(p);
        Tekst(q, 10026) = PostcodeOpmaak(Tekst(q, 10026));
        Zet(p, 13, Tekst(q, 10026));
        Zet(p, 14, Tekst(q, 10023));
        Zet(p, 9, Tekst(0, 10029));
        Zet(p, 10, Tekst(0, 10030));
        Zet(p, 15, Tekst(p, 10060));
        Zet(p, 17, Code(p, 12007));

        KopVlag(p, 9) = Code(p, 12037);
        // Upper-cased for the comparison only, so "t" and "T" choose the same number; any other
        // answer leaves text 7 empty.
        const AnsiString telefoon = Hoofdletters(Code(p, 12008));
        Zet(p, 7, telefoon == "T" ? Tekst(p, 10024) : telefoon == "W" ? Tekst(p, 10025)
                  : telefoon == "M" ? Tekst(p, 10117) : AnsiString());

        // The partner data is filled on the first ground that applies: the partner status, then
        // p's own foreign form with its extra conditions, then an M form of the other person with
        // code 12003 "j". A foreign form that fails its conditions does not go on to the last
        // ground.
        if (PartnerStatus >= 1 && PartnerStatus <= 3) {
            VulPartnerKop(p);
        } else if (IsBuitenlands[p]) {
            if (PartnerAanwezig != 0 &&
                (BeideCode12077 || PartnerVlag[p] || (IsMBiljet[p] && Code(p, 12003) == "j")))
                VulPartnerKop(p);
        } else if (IsMBiljet[o] && Code(o, 12003) == "j") {
            VulPartnerKop(p);
        }

        KopVlag(p, 4) = (Kaart(p, 1117) > 0 || (HeelJaarPartners() && Kaart(o, 1117) > 0)) ? "j" : "";

        // Must precede flags 1, 3 and 15, which copy or test codes 12073 and 12074.
        ZetCompensatieCodes(p);
        KopVlag(p, 1) = Code(p, 12073);
        KopVlag(p, 3) = Code(p, 12074);
        KopVlag(p, 15) = Code(p, 12074) == "j" ? Code(p, 12055) : AnsiString();
        if (Code(p, 12026) == "1") KopVlag(p, 16) = "j";
        if (Code(p, 12026) == "2") KopVlag(p, 17) = "j";
        if ((IsBuitenlands[p] && PersoonsItem(p, 6012) != 0) || (!IsCBiljet[p] && Code(p, 12062) == "j"))
            KopVlag(p, 12) = "j";

        ZetKaart1194(p);
        ZetKaart1193(p);

        if (SituatieNummer == 1 || SituatieNummer == 2) {
            Zet(p, 18, Naam(o));
            Zet(p, 20, Tekst(o, 10028));
            Zet(p, 19, KopGeboortedatum(o));
        }

        BepaalBiljetEnJongsteKind();
        PersoonsItem(p, 6026) = 0;
        VulAdresRecords(p);
    }
    VulAlgemeneKop();
    KopieerAdresRecordsVoorAfdruk();
}
