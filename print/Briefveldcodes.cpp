/*
 * Fills the fields of a letter template with the data of one person. Each field has a slot number
 * that links its code in BriefCodeTabel to its value, which VulWaarden computes from the return,
 * the office data and the registered allowance tests. VoegBriefSamen fills both tables first and
 * then runs the template merge, which calls ZoekOp for every field it finds. A value is either
 * text, converted to RTF on lookup, or one of the two switches that turn copying off and on. The
 * allowance tests must have been registered before a merge starts.
 */
#include "print/Briefveldcodes.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "calculation/Rekenstaat.h"
#include "calculation/Toeslagen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "print/Briefvoorwaarden.h"
#include "print/WinRtf.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Kantoor.h"
#include "returndata/Persoonsgegevens.h"

namespace {

// A letter gives the BSN as four, two and three digits separated by points ("1234.56.782"), where the
// printouts separate them by blanks; an empty BSN stays as the printouts have it.
AnsiString BriefBsn(const AnsiString& Bsn) {
    // The test on blanks keeps a BSN that is not filled from turning into a row of points.
    AnsiString t = BsnOpmaak(Bsn);
    if (!rt::trim(t).empty())
        for (char& c : t)
            if (c == ' ') c = '.';
    return t;
}

// A static inside the function exists from its first use, so registering works whatever the order
// in which the program's other statics are set up.
TBriefToetsHooks& Toetsen() {
    static TBriefToetsHooks h;
    return h;
}

// The codes by slot, as the templates write them.
constexpr std::array<const char*, BriefSlots> BriefCodeTabel = [] {
    // Places without a code hold an empty string, not a null pointer, since strings are built from
    // every entry. The table is made at compile time, so a list running past its end does not
    // compile.
    std::array<const char*, BriefSlots> t{};
    for (auto& c : t) c = "";
    const char* eerste[] = {
        "naam", "adres", "pc-plaats", "sofinr", "heer/mevr", "datum ond", "datum sys", "plaats ond", "datum",
        "bestand", "inkhef", "hefkort", "voorhef", "versch", "(g)een", "tekib", "bedib", "tekzorg", "bedzorg",
        "tekzvw", "bedzvw", "tektot", "bedtot", "tvoorl", "bVoorl", "E", "indien WAZ", "indien Zvw",
        "indien Waz/Zfw", "indien voorl", "einde indien", "factuur", "Tel thuis", "Tel werk", "Email",
        "Reknummer", "achternaam", "voorletters", "titel", "achtervoegsels", "Belinkbox1", "Belinkbox2",
        "Belinkbox3", "RestPGA", "IbPhbox1", "Ibbox2", "Ibbox3", "Belasting", "Bronbelast", "Divbelast",
        "Loonheff", "Verzamelink", "nietvpl", "navpl", "TeVeelZvw", "BelastingEx", "BelasteWinst"};
    // The position in a list decides the slot, and VulWaarden uses those numbers: a code inserted
    // halfway moves all codes after it to the wrong values. New codes belong in a free slot.
    int s = 1;
    for (const char* c : eerste) t[s++] = c;  // 1..57
    const char* tweede[] = {
        "BSN", "voornaam", "NaamOnd", "PCPlaatsHL", "indien verschil", "ditjaar", "indien urencr", "VerzInkPart",
        "BijdrageInk", "indien teveelzorg", "de heer/mevr", "woonplaats", "postcode", "tel.mobiel", "fax",
        "behandeld", "indien onroer", "Dhr/Mvr", "Klantnummer", "VoorlVolgend", "Indien teveelzvw",
        "Kantoornaam1", "BeconNrAccordant", "KantoorPostadres", "KantoorPostplaats", "KantoorTel", "KantoorFax",
        "KantoorEmail", "Accordant", "AccordantTelefoon", "indien ondpart", "Indien vzlr", "bedvzlr",
        "KenmerkAangifte"};
    s = 60;
    for (const char* c : tweede) t[s++] = c;  // 60..93
    t[96] = "naampartner";
    t[98] = "land";
    const char* verteg[] = {"naamverteg", "adresVerteg", "plaatsVerteg", "aanhefVerteg", "volgjaar"};
    s = 101;
    for (const char* c : verteg) t[s++] = c;  // 101..105
    const char* heffing[] = {"Heffingen", "VoorlTerug", "Loonbelast", "AanZvw", "VlZVW", "Vaanslag"};
    s = 121;
    for (const char* c : heffing) t[s++] = c;  // 121..126
    const char* laatste[] = {"TotPartner", "TotSamen", "indien partner", "TekTotPartner", "TekTotSamen", "GebDat",
                             "BSNpartner", "Indien KGB", "tekkgb", "bedkgb", "Indien HT", "tekHT", "bedHT",
                             "bedInd ZT", "bedInd KGB", "bedInd HT"};
    s = 130;
    for (const char* c : laatste) t[s++] = c;  // 130..145
    return t;
}();

const AnsiString Uit(BriefUit), Aan(BriefAan);
inline const AnsiString& AanUit(bool Aan_) { return Aan_ ? Aan : Uit; }

// Any other code, an empty one included, gives the male form of address.
bool IsVrouw(std::string_view Geslachtscode) { return Geslachtscode == "v" || Geslachtscode == "V"; }

// A name part followed by a blank, or nothing when it is not filled.
AnsiString MetSpatie(std::string_view Deel) { return Deel.empty() ? AnsiString() : AnsiString(Deel) + " "; }

}  // namespace

// Replaces the whole set. VulWaarden refuses to work without the three allowance tests; the
// signature test may be left out.
void RegistreerBriefToetsHooks(TBriefToetsHooks Hooks) { Toetsen() = std::move(Hooks); }

std::string_view Briefveldcode(int Slot) { return BriefCodeTabel[static_cast<size_t>(rt::checked::index(Slot, 0, BriefSlots - 1))]; }

// ---- the value rules

AnsiString BriefBedrag(rt::Int64 Bedrag) {
    // Amounts outside the 32-bit range, such as 3000000000, take the 64-bit formatter, because the
    // cast would change them. The padding is trimmed since the amount stands in running text.
    if (Bedrag == 0) return "0";
    if (Bedrag >= INT32_MIN && Bedrag <= INT32_MAX) return TrimSpaties(IntMetPunten(static_cast<Int32>(Bedrag), 11));
    return TrimSpaties(Int64MetPunten(11, Bedrag));
}

// The sign moves into the words: 250 gives "Te betalen" with 250, -250 gives "Terug te ontvangen"
// with 250. Zero falls in the second group.
TBriefPaar TeBetalenPaar(rt::Int64 Bedrag, std::string_view Label) {
    if (Bedrag > 0) return {"Te betalen " + AnsiString(Label), BriefBedrag(Bedrag)};
    return {"Terug te ontvangen " + AnsiString(Label), BriefBedrag(-Bedrag)};
}

// Here a positive amount is in the person's favour, the reverse of TeBetalenPaar. Ontvangen only
// chooses the words for a positive amount.
TBriefPaar ToeslagPaar(rt::Int64 Bedrag, bool Ontvangen, std::string_view Label) {
    if (Bedrag > 0) return {(Ontvangen ? "Te ontvangen " : "Niet ontvangen ") + AnsiString(Label), BriefBedrag(Bedrag)};
    return {"Terug te betalen " + AnsiString(Label), BriefBedrag(-Bedrag)};
}

// The small margin keeps a rounding remainder such as 0.00005 from counting as a positive amount.
TBriefPaar ToeslagPaarExtended(long double Bedrag, bool Ontvangen, std::string_view Label) {
    if (Bedrag > 0.0001L)
        return {(Ontvangen ? "Te ontvangen " : "Niet ontvangen ") + AnsiString(Label), BriefBedrag(RondAfInt(Bedrag))};
    return {"Terug te betalen " + AnsiString(Label), BriefBedrag(RondAfInt(-Bedrag))};
}

// ---- the tables

void TBriefveldcodes::VulCodes() {
    // The codes go through the same Briefcode as the searched code in ZoekOp; the two sides must
    // keep using the same conversion to match.
    for (int i = 0; i < BriefSlots; ++i) Codes[static_cast<size_t>(i)] = Briefcode(BriefCodeTabel[static_cast<size_t>(i)]);
}

void TBriefveldcodes::VulWaarden(int Persoon) {
    // The tests are checked before anything is cleared, so a refusal leaves the earlier values as
    // they were.
    const TBriefToetsHooks& toets = Toetsen();
    if (!toets.MoetZorgtoeslagAfdrukken || !toets.MoetKgbAfdrukken || !toets.MoetHuurtoeslagAfdrukken)
        throw EVitFouten("VoegBriefSamen: de toeslagtoetsen zijn niet geregistreerd");
    // Several slots, such as 20 to 25, 40, 92 and 130 to 134, are only set under a condition and
    // must otherwise be empty.
    for (auto& w : Waarden) w.clear();

    const int p = rt::checked::index(Persoon, 0, 1);
    const int o = VitDbForms::AnderePersoon(p);
    // Only the postcode and town, in slots 3, 63, 71 and 72, are read through q; the person's
    // other texts come from p.
    const int q = GeldigPersoonNr(p);
    const int v = BerekeningsVariant[static_cast<size_t>(p)];
    // The other person's amounts must be read with this variant, as the two persons can have
    // different ones.
    const int vo = BerekeningsVariant[static_cast<size_t>(o)];
    // An item of the person's value table in the person's variant.
    const auto I = [&](int item) -> rt::Int64 { return T(v, p, item); };
    const auto Tekst = [](int persoon, int item) -> const AnsiString& { return PersoonsTekst(persoon, item); };
    // Zet stores a copy, so t can be filled again for the next slot.
    const auto Zet = [this](int slot, std::string_view w) { Waarden[static_cast<size_t>(slot)] = AnsiString(w); };
    const auto Bedrag = [&](int slot, rt::Int64 b) { Zet(slot, BriefBedrag(b)); };
    const auto Paar = [&](int tekstSlot, int bedragSlot, const TBriefPaar& paar) {
        Zet(tekstSlot, paar.Tekst);
        Zet(bedragSlot, paar.Bedrag);
    };
    const bool vrouw = IsVrouw(PersoonsCode(p, 12007));
    const bool partner = PartnerAanwezig != 0;
    AnsiString t;

    // The person's names, dates and amounts.
    VolledigeNaam(p, t);
    Zet(1, t);
    AdresRegel(p, t);
    Zet(2, t);
    Zet(3, TrimLinks(Tekst(q, 10026)) + " " + Tekst(q, 10023));
    Zet(4, BriefBsn(Tekst(p, 10028)));
    Zet(60, Waarden[4]);
    Zet(5, vrouw ? "mevrouw" : "heer");
    Zet(70, vrouw ? "mevrouw" : "de heer");
    Zet(77, vrouw ? "Mevrouw" : "De heer");
    Zet(6, VulRechtsMetSpaties(Tekst(p, 10029), 20));
    Zet(7, VulRechtsMetSpaties(Vandaag(), 20));
    Zet(8, VulRechtsMetSpaties(Tekst(p, 10030), 20));
    Zet(9, DatumVoluit(Vandaag()));
    Zet(10, NaamVanPad(JaarstukHooks().AangifteBestand()));
    Bedrag(11, I(625));
    Bedrag(12, I(504));
    // Slots 13 and 14 together make up item 626, which slot 48 gives undivided.
    Bedrag(13, I(626) - I(656));
    Bedrag(14, I(656));
    Zet(15, I(655) > 3 ? "een" : "geen");
    Paar(16, 17, TeBetalenPaar(I(658), ""));

    // The conditional values, with the allowance and contribution texts they switch.
    int zorgVariant = 0, zorgPositie = p;
    const bool zorg = toets.MoetZorgtoeslagAfdrukken(p, zorgVariant, zorgPositie);
    const bool zorgOntvangen = AlgemeneCode(11004) == "j" || T(zorgVariant, zorgPositie, 705) != 0;
    Paar(18, 19, ToeslagPaar(T(zorgVariant, zorgPositie, 706), zorgOntvangen, "zorgtoeslag"));
    const bool zvw = IndienZvw(v, p);
    // Without the contribution slots 20 to 23 stay empty, and the switches in 28 and 29 leave out
    // the text around them.
    if (zvw) {
        Paar(20, 21, TeBetalenPaar(I(746), "bijdrage Zvw"));
        Paar(22, 23, TeBetalenPaar(I(659), "(totaal)"));
    }
    // What remains of item 798 after 652 and 773: 1000 less 300 and 200 leaves 500. A negative
    // remainder is shown too, with its sign.
    const rt::Int64 voorlopig = I(798) - I(652) - I(773);
    if (voorlopig != 0) {
        Zet(24, "Nog te verrekenen aanslagen e.d.");
        Bedrag(25, voorlopig);
    }
    ValutaTeken(t);
    Zet(26, t);
    Zet(27, Uit);
    Zet(28, AanUit(zvw));
    Zet(29, AanUit(zvw));
    // Every "indien" value switches: without provisional assessments the text about them is left out.
    Zet(30, AanUit(voorlopig != 0));
    // This ends a conditional part by always switching copying on. The merge keeps a single switch
    // and no nesting, so one such field ends whatever came before it, and a later condition that
    // holds also switches copying back on.
    Zet(31, Aan);
    Bedrag(32, PersoonsItem(p, 6037));
    Zet(33, Tekst(p, 10024));
    Zet(34, Tekst(p, 10025));
    Zet(35, Tekst(p, 10083));
    Zet(36, Tekst(p, 10060));
    Zet(37, TrimSpaties(EersteLetterHoofdletter(Tekst(p, 10115)) + " " + Tekst(p, 10021)));
    Zet(38, MetSpatie(Tekst(p, 10114)));
    Zet(39, MetSpatie(Tekst(p, 10113)));
    // The blank comes along only with a filled text, so the field can follow a name directly
    // without leaving a loose blank.
    if (!Tekst(p, 10116).empty()) Zet(40, " " + Tekst(p, 10116));
    static constexpr int bedragItems[] = {430, 439, 443, 437, 607, 614, 623, 626, 544,
                                          584, 581, 444, 667, 657, 731, 660, 11};
    // Slots 41 to 57 in the order of the list: item 430 goes to 41 and item 11 to 57.
    for (int i = 0; i < 17; ++i) Bedrag(41 + i, I(bedragItems[i]));
    Zet(61, Tekst(p, 10089));
    // The signer of a return whose filer died: the representative, kept in the filer's record.
    Zet(62, SamengesteldeNaam(Tekst(0, 10121), Tekst(0, 10122), Tekst(0, 10123)));
    Zet(63, Hoofdletters(TrimLinks(Tekst(q, 10026)) + " " + Tekst(q, 10023)));
    Zet(64, AanUit(I(657) != I(656)));
    // The years are fixed texts, not taken from the return; slot 105 holds the year after slot 65.
    Zet(65, "2020");
    Zet(105, "2021");
    Zet(66, AanUit(PersoonsCode(p, 12050) == "j"));
    Bedrag(67, T(vo, o, 444));
    // Always read from variant 0, whatever the person's own variant is.
    Bedrag(68, T(0, p, 732));
    Zet(69, AanUit(zorg));
    Zet(71, Tekst(q, 10023));
    Zet(72, Tekst(q, 10026));
    Zet(73, Tekst(p, 10117));
    Zet(74, Tekst(p, 10118));
    Zet(75, Tekst(p, 10058));
    Zet(76, AanUit(IndienOnroerend(v, p)));
    Zet(78, Tekst(p, 10055));
    Zet(80, AanUit(IndienTeveelZvw(v, p)));

    // The office data.
    const TKantoorgegevens& k = Kantoorgegevens;
    Zet(81, k.KantoorNaam1);
    Zet(82, k.KantoorBecon);
    Zet(83, k.Straat2 + " " + k.HuisNr2 + " " + k.HuisNrExt2);
    Zet(84, TrimSpaties(k.Postcode2 + " " + k.Plaats2));
    Zet(85, k.KantoorTelefoon);
    Zet(86, k.KantoorFax);
    Zet(87, k.KantoorEmail);
    Zet(88, k.Accordant);
    Zet(89, k.AccordantTelefoon);

    // Without a registered signature test the text for the partner is left out.
    Zet(90, AanUit(toets.PartnerHandtekeningNodig && toets.PartnerHandtekeningNodig(p)));
    if (I(773) != 0) {
        Zet(91, Aan);
        Bedrag(92, I(773));
    } else {
        Zet(91, Uit);
    }
    Zet(93, Tekst(p, 10031));
    VolledigeNaam(o, t);
    Zet(96, t);
    Zet(98, Tekst(p, 10111));
    // The representative, all in the filer's record.
    Zet(101, MetSpatie(Tekst(0, 10124)) + MetSpatie(Tekst(0, 10121)) + MetSpatie(Tekst(0, 10122)) + Tekst(0, 10123) +
                 (Tekst(0, 10125).empty() ? AnsiString() : " " + Tekst(0, 10125)));
    AnsiString toevoeging;
    VoorloopSpatie(Tekst(0, 10133), toevoeging);
    Zet(102, TrimSpaties(Tekst(0, 10131) + " " + Tekst(0, 10132) + toevoeging));
    Zet(103, TrimSpaties(TrimLinks(Tekst(0, 10134)) + " " + Tekst(0, 10135)));
    Zet(104, (IsVrouw(PersoonsCode(0, 12029)) ? "mevrouw " : "heer ") + MetSpatie(Tekst(0, 10122)) + Tekst(0, 10123));
    static constexpr int heffingItems[] = {580, 653, 581, 744, 745, 652};
    for (int i = 0; i < 6; ++i) Bedrag(121 + i, I(heffingItems[i]));
    Zet(132, AanUit(partner));
    if (partner) {
        const rt::Int64 anders = T(vo, o, 659);
        const TBriefPaar p1 = TeBetalenPaar(anders, "partner");
        Zet(130, p1.Bedrag);
        Zet(133, p1.Tekst);
        // The signed amounts are added before the sign turns into words: 300 for the person and
        // -500 for the partner give "Terug te ontvangen" with 200.
        const TBriefPaar p2 = TeBetalenPaar(I(659) + anders, "gezamenlijk ");
        Zet(131, p2.Bedrag);
        Zet(134, p2.Tekst);
    }
    Zet(135, DatumMetScheiding(Tekst(p, 10027), '-'));
    Zet(136, BriefBsn(Tekst(o, 10028)));

    // The allowances.
    Zet(137, AanUit(toets.MoetKgbAfdrukken(p, PersoonsCode(0, 12110))));
    // Item 6473 is read from the first person's record, also when the letter is for the second.
    Paar(138, 139, ToeslagPaar(PersoonsItem(0, 6473), PersoonsItem(0, 6699) != 0, "kindgebonden budget"));
    Zet(140, AanUit(toets.MoetHuurtoeslagAfdrukken(p, "a")));
    Paar(141, 142, ToeslagPaarExtended(12 * HuurtoeslagRecord[11], true, "huurtoeslag"));
    Bedrag(143, PersoonsItem(0, 6617));
    Bedrag(144, PersoonsItem(1, 6472));
    // The small addition keeps a product just under a whole number, such as 1199.99999, from
    // dropping to 1199. Converting a value that is not finite or does not fit an integer is
    // undefined, so such a value gives 0.
    const long double huurIndicatie = std::floor(12 * HuurtoeslagRecord[27] + 0.0001L);
    Bedrag(145, std::isfinite(huurIndicatie) && std::fabs(huurIndicatie) < 1e15L
                    ? static_cast<rt::Int64>(huurIndicatie) : 0);

    // Cut here, before ZoekOp converts to RTF, so that the cut cannot fall inside an RTF code.
    for (auto& w : Waarden)
        if (w.size() > BriefWaardeLengte) w.resize(BriefWaardeLengte);
}

// The first matching slot wins. The merge also calls this for fields in text that is switched off,
// so an unknown code there brings up the message as well.
AnsiString TBriefveldcodes::ZoekOp(std::string_view Code) const {
    const AnsiString gezocht = Briefcode(Code);
    for (int i = 1; i < BriefSlots; ++i) {
        if (Codes[static_cast<size_t>(i)] != gezocht) continue;
        const AnsiString& w = Waarden[static_cast<size_t>(i)];
        // The merge compares the switches byte for byte, so they are returned unconverted.
        if (w == BriefUit || w == BriefAan) return w;
        return RtfTekst(w);
    }
    // The field goes back with its brackets, which leaves it visible in the letter.
    ToonMelding("Code niet herkend: " + AnsiString(Code), mtWarning, mbOK);
    return "[" + AnsiString(Code) + "]";
}

int VoegBriefSamen(int Persoon, const AnsiString& Sjabloon, const AnsiString& Uitvoer, TBriefAanmaak Aanmaak) {
    // The tables live for one merge.
    auto tabellen = std::make_unique<TBriefveldcodes>();
    // Both tables must be full before the merge starts. A refusal here comes before any file is
    // opened, so an existing letter stays untouched.
    tabellen->VulWaarden(Persoon);
    tabellen->VulCodes();
    return VerwerkSjabloonBestand(Sjabloon, Uitvoer, [&](std::string_view Code) { return tabellen->ZoekOp(Code); },
                                  Aanmaak);
}
