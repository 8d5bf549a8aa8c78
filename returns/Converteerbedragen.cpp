#include "returns/Converteerbedragen.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "calculation/AangeverPartner.h"
#include "calculation/AbRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/RekenAllesDoor.h"
#include "calculation/Winst.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/Datums.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Checked.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/Specificaties.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelStream.h"
#include "returns/ConverteerJaarstukken.h"

bool ConversiePartner = false;
std::array<Int32, 2> VoorgaandeInvesteringenAantal{300, 300};
PERSOONSRECORD(Persoon, VoorgaandeInvesteringenAantal);

namespace {

namespace ck = rt::checked;

struct TConversieBereik {
    int Van, Tot;
};

Int32& ConversieP(int p, int n) { return PersoonsItem(p, n); }
AnsiString& ConversieT(int p, int n) { return PersoonsTekst(p, n); }
AnsiString& ConversieK(int p, int n) { return PersoonsCode(p, n); }

void ConversieWisTeksten(int p, std::initializer_list<TConversieBereik> bereiken) {
    for (const TConversieBereik& b : bereiken)
        for (int n = b.Van; n <= b.Tot; ++n) ConversieT(p, n).clear();
}

void ConversieWisItems(int p, std::initializer_list<TConversieBereik> bereiken) {
    for (const TConversieBereik& b : bereiken)
        for (int n = b.Van; n <= b.Tot; ++n) ConversieP(p, n) = 0;
}

bool ConversieInLijst(std::string_view s, std::initializer_list<std::string_view> lijst) {
    return std::find(lijst.begin(), lijst.end(), s) != lijst.end();
}

// ---- A. persons

void ConverteerPersonen(int L, std::array<AnsiString, 2>& jaarruimteMetDitJaar) {
    // 1
    ConversieK(0, 12101) = ConversieK(0, 12009);
    ConversieK(0, 12102) = ConversieK(0, 12006);
    for (int p = 0; p < 2; ++p) {
        // 2
        jaarruimteMetDitJaar[p] = ConversieK(p, 12053);
        ConversieWisTeksten(p, {{10016, 10016}, {10029, 10031}, {10050, 10052}, {10056, 10056}, {10059, 10059},
                                {10079, 10082}, {10106, 10108}, {10138, 10139}, {10163, 10166}, {10175, 10177}});
        // 3
        if (L == 0)
            ConversieWisTeksten(p, {{10001, 10019}, {10029, 10036}, {10040, 10049}, {10061, 10082}, {10089, 10112},
                                    {10121, 10150}});
        // 4
        if (!ConversieT(p, 10180).empty() && DatumEerder(ConversieT(p, 10180), "01012020")) {
            ConversieK(p, 12059).clear();
            ConversieT(p, 10180).clear();
            ConversieT(p, 10179).clear();
        }
        // 5
        ConversieK(p, 12035) = ConversieK(p, 12050);
        // 6
        static const std::initializer_list<int> HoudNiveau0{12007, 12010, 12014, 12015, 12032,
                                                            12068, 12080, 12101, 12102};
        static const std::initializer_list<int> HoudNiveau12{12007, 12008, 12010, 12014, 12015, 12025, 12029,
                                                             12032, 12035, 12059, 12066, 12067, 12068, 12080,
                                                             12101, 12102, 12103, 12107, 12117};
        const std::initializer_list<int>& houd = L == 0 ? HoudNiveau0 : HoudNiveau12;
        for (int n = 12001; n <= 12125; ++n)
            if (std::find(houd.begin(), houd.end(), n) == houd.end()) ConversieK(p, n).clear();
    }
    // 7
    for (int n = 11001; n <= 11050; ++n)
        if (L == 0 || (n != 11035 && n != 11036)) AlgemeneCode(n).clear();
}

// ---- C. last year's closing values

Int32 VorigJaarItem(int v, int p, int n) { return VorigeWaardetabel ? (*VorigeWaardetabel)(v, p, n) : 0; }

void ConverteerSlotwaarden(int p, const AnsiString& jaarruimteMetDitJaar) {
    const Int32 variantCode = VorigJaarItem(0, p, 3);
    const Int32 v = std::max<Int32>(0, ck::sub(variantCode, 10));
    if (v > 2) throw EVitFouten("Onjuiste variant " + std::to_string(variantCode) + " in aangifte vorig jaar");
    auto V = [v, p](int n) { return VorigJaarItem(v, p, n); };
    auto P = [p](int n) -> Int32& { return ConversieP(p, n); };
    // 1
    P(6462) = P(6455);
    P(6463) = P(6456);
    P(6464) = P(6457);
    // 2
    P(6455) = P(6397);
    P(6456) = P(6398);
    P(6457) = P(6392);
    // 3
    P(6397) = P(6400);
    P(6398) = P(6401);
    P(6391) = P(6408);
    P(6392) = P(6399);
    // 4
    P(6401) = V(605);
    P(6408) = V(649);
    P(6399) = V(546);
    P(6359) = V(402);
    P(6411) = V(11);
    P(6403) = V(443);
    P(6404) = V(561);
    P(6405) = V(562);
    P(6406) = V(563);
    P(6740) = ck::add(V(198), V(615));
    P(6407) = V(429);
    P(6410) = std::max<Int32>(0, ck::neg(P(6400)));
    P(6417) = V(118);
    // 5
    Int32 s = 0;
    for (Int32 term : {V(41), V(43), V(42), V(44), V(61), V(62), P(6266), P(6085), V(86), V(90)}) s = ck::add(s, term);
    P(6379) = ck::sub(ck::sub(s, V(55)), P(6087));
    // 6
    if (jaarruimteMetDitJaar == "j") P(6379) = ck::sub(P(6379), P(6273));
    // 7
    for (int r = 0; r <= 7; ++r) NietGerZATabel[p][r][1] = NietGerZATabel[p][r + 1][5];
    NietGerZATabel[p][8][1] = V(23);
    // 8
    Int32 a = std::max<Int32>(0, ck::neg(V(430)));
    Int32 b1 = Verliestabel[p][1][5];
    Int32 b2 = Verliestabel[p][2][5];
    Int32 b3 = std::max<Int32>(0, P(6400));
    for (Int32* b : {&b1, &b2, &b3}) {
        const Int32 m = std::max<Int32>(0, std::min(a, *b));
        a = ck::sub(a, m);
        *b = ck::sub(*b, m);
    }
    InkomensverliesTabel[p][0][1] = b2;
    InkomensverliesTabel[p][1][1] = b3;
    // 9
    P(6400) = V(430) >= 0 ? V(430) : ck::neg(a);
    // 10
    P(6402) = V(439) > 0 ? V(439) : ck::neg(P(6743));
    // 11
    AnsiString& k12117 = ConversieK(p, 12117);
    if (k12117 == "w") k12117 = "j";
    else if (!(k12117 == "j" && V(600) > 0)) k12117.clear();
    // 12
    for (int k = 0; k <= 7; ++k) P(6711 + k) = OudeJaartabel[p][k + 1][5];
    // 13
    for (int r = 0; r <= 7; ++r) VerliesRecABTabel[p][r][1] = VerliesRecABTabel[p][r + 1][5];
    // 14
    P(6201) = V(437);
    P(6461) = V(155);
    // 15
    ConversieK(p, 12017).clear();
    ConversieK(p, 12047).clear();
}

// ---- D. the person block by level

// The fields of a catch-up room row (counted from 0 in the table).
enum : int {
    InhaalPersInkomenA = 0, InhaalPensAangroeiE = 1, InhaalForDotatieG = 2, InhaalLijfrPremiesH = 3,
    InhaalBenutteJaarruimte = 10, InhaalEerderBenutK = 12,
};

// False when the step group ends early (level 0).
bool ConverteerPersoonsblok(int L) {
    // 1
    for (int p = 0; p < 2; ++p) {
        ConversieK(p, 12042).clear();
        ConversieP(p, 6042) = 0;
    }
    // 2
    if (L == 0) {
        Persoonsblok = {};
        Inhaalruimtetabel = {};
        InitOndernemingsInvesteringen();
        InitPriveInvesteringen();
        return false;
    }
    for (int p = 0; p < 2; ++p) {
        // 3: 2012-2018 take the next year's row; 2019 starts afresh.
        auto& tabel = Inhaalruimtetabel[p];
        for (int j = 0; j <= 6; ++j) {
            tabel[j] = tabel[j + 1];
            tabel[j][InhaalEerderBenutK] = ck::add(tabel[j][InhaalEerderBenutK], tabel[j][InhaalBenutteJaarruimte]);
            tabel[j][InhaalBenutteJaarruimte] = 0;
        }
        tabel[7] = {};
        tabel[7][InhaalPersInkomenA] = ConversieP(p, 6379);
        tabel[7][InhaalPensAangroeiE] = ConversieP(p, 6385);
        ConversieP(p, 6385) = 0;
        tabel[7][InhaalForDotatieG] = std::max<Int32>(0, ck::sub(ConversieP(p, 6085), ConversieP(p, 6310)));
        tabel[7][InhaalLijfrPremiesH] = ConversieP(p, 6417);
        // 4; the recalculation makes 6598 anew from the accounts and the correction of the reserve at 1-1,
        // which keeps last year's closing reserve (see NeemOudedagsreserveOver); until then the correction
        // is a figure of its own, whatever last year's file held beside it.
        ConversieP(p, 6598) = ConversieP(p, 6082);
        ConversieP(p, 6593) = ConversieP(p, 6082);
        ConversieP(p, ItemForVorigJaar) = ConversieP(p, 6082);
        ConversieP(p, ItemForCorrectieStaat) = ForCorrectieGeenConversie;
        ConversieP(p, ItemForCorrectieBerekend) = 0;
        ConversieP(p, 6082) = 0;
        ConversieP(p, 6364) = 0;
        ConversieP(p, 6579) = 12;
        ConversieP(p, 6544) = 0;
        ConversieP(p, 6497) = 0;
        // 5
        ConversieWisItems(p, {{6001, 6012}, {6043, 6049}, {6123, 6123}, {6275, 6298}, {6469, 6471}, {6554, 6578},
                              {6602, 6603}, {6609, 6609}, {6671, 6696}, {6720, 6724}, {6728, 6739}});
        // 6
        if (L == 1)
            ConversieWisItems(p, {{6001, 6025}, {6039, 6063}, {6065, 6095}, {6100, 6169}, {6171, 6200}, {6202, 6214},
                                  {6236, 6294}, {6296, 6358}, {6361, 6377}, {6379, 6388}, {6390, 6390}, {6412, 6454},
                                  {6459, 6460}, {6465, 6600}});
    }
    return true;
}

// ---- E. the card rules

// Column pairs: the new card's column takes the old card's.
struct TKolomPaar {
    int Nieuw, Oud;
};

enum class TKaartRegelSoort {
    Kolommen,      // the pairs, and at level 2 also the level-2 pairs
    Periode1110,   // the business-premises card: kept only for a period that ran to 31 December
    WisVeldC,      // the text at 168 cleared, no amounts
};

struct TKaartRegel {
    std::vector<std::string_view> Codes;
    int AlleenNiveau;   // 0: the rule holds at levels 1 and 2; else only at this level
    TKaartRegelSoort Soort;
    std::vector<TKolomPaar> Kolommen;
    std::vector<TKolomPaar> OokNiveau2;
    bool Adres;         // the address block is carried
};

// Rules 1 and 2: cards that are not carried.
struct TKaartVervalRegel {
    std::vector<std::string_view> Codes;
    int AlleenNiveau;
};
const std::vector<TKaartVervalRegel>& KaartVervalRegels() {
    static const std::vector<TKaartVervalRegel> Regels{
        {{"5025.00", "1220.00", "1450.00", "1460.00"}, 0},
        {{"0640.00", "0642.00", "0520.00", "0550.00", "0551.00", "0552.00", "0553.00", "0554.00", "2030.00",
          "0816.00", "1430.20", "8012.00", "8014.00", "8016.00", "8018.00", "8020.00"},
         1},
    };
    return Regels;
}

// Rules 5-17, in their order of matching; a card that none matches follows the general rule.
const std::vector<TKaartRegel>& KaartBedragRegels() {
    using S = TKaartRegelSoort;
    static const std::vector<TKaartRegel> Regels{
        {{"3040.00", "3050.00", "3080.00", "3080.50", "3110.00", "3120.00", "3130.00", "3140.00", "3150.00"},
         0, S::Kolommen, {{6, 11}, {7, 12}}, {{5, 5}}, true},
        {{"0330.00", "0340.00", "0350.00", "3010.00", "3010.10", "3022.00", "3024.00", "3030.00", "3031.00",
          "3060.00", "3060.50", "3070.00", "8001.00", "8001.50", "8003.00", "8010.00"},
         0, S::Kolommen, {{2, 3}}, {{1, 1}, {4, 4}}, false},
        {{"1110.00"}, 0, S::Periode1110, {{2, 2}, {1, 5}, {4, 1}}, {}, true},
        {{"4131.00"}, 0, S::Kolommen, {{6, 9}, {7, 10}}, {}, false},
        {{"0610.40"}, 2, S::Kolommen, {{3, 1}, {4, 2}}, {}, false},
        {{"0820.40"}, 0, S::Kolommen, {{2, 2}, {4, 1}, {1, 5}}, {}, true},
        {{"1150.00"}, 0, S::Kolommen, {{4, 1}, {3, 3}}, {{2, 2}}, false},
        {{"1162.00"}, 0, S::Kolommen, {{4, 1}, {3, 3}}, {}, false},
        {{"1433.00"}, 0, S::Kolommen, {{4, 4}, {1, 1}, {2, 2}}, {}, false},
        {{"0820.10"}, 0, S::Kolommen, {{1, 1}, {4, 4}, {8, 8}}, {}, false},
        {{"3805.00"}, 0, S::WisVeldC, {}, {}, false},
        {{"1470.00", "1470.50"}, 0, S::Kolommen, {{3, 3}}, {}, false},
        {{"1471.00"}, 0, S::Kolommen, {}, {{2, 2}}, false},
    };
    return Regels;
}

bool RegelGeldt(const std::vector<std::string_view>& codes, int alleenNiveau, std::string_view code, int L) {
    if (alleenNiveau != 0 && alleenNiveau != L) return false;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void KopieerAdresblok(TKaart& nieuw, const TKaart& oud) {
    nieuw.Straat = oud.Straat;
    nieuw.Plaats = oud.Plaats;
    nieuw.Huisnummer = oud.Huisnummer;
    nieuw.Toevoeging = oud.Toevoeging;
    nieuw.Postcode = oud.Postcode;
    nieuw.Land = oud.Land;
}

void KopieerKolommen(TKaart& nieuw, const TKaart& oud, const std::vector<TKolomPaar>& paren) {
    for (const TKolomPaar& k : paren)
        nieuw.Bedrag[static_cast<std::size_t>(k.Nieuw)] = oud.Bedrag[static_cast<std::size_t>(k.Oud)];
}

AnsiString ConversieBegin(const AnsiString& s, std::size_t n) { return s.substr(0, std::min(n, s.size())); }

void ConverteerKaart(TKaartPositie& pos, int L, bool& tabellenGewist) {
    const TKaart oud = pos.Kaart;
    Present_Kaart = oud;
    LeegKaart(pos.Kaart);
    pos.Status = KaartVrij;
    // 1, 2
    for (const TKaartVervalRegel& r : KaartVervalRegels())
        if (RegelGeldt(r.Codes, r.AlleenNiveau, oud.KaartCode, L)) return;
    // 3: once, by the first card that gets this far.
    if (!tabellenGewist) {
        Percelenlijst = {};
        Studiekostentabel = {};
        tabellenGewist = true;
    }
    // 4
    const Int32 slot = ZoekCode(oud.KaartCode);
    if (slot == 0) return;
    HuidigeCode = CodeOp(slot);
    TKaart& k = pos.Kaart;
    k.KaartCode = oud.KaartCode;
    k.Conversiemerk = "*";
    k.Persoonsletter = oud.Persoonsletter;
    // A length above 40 spans both text lines of the card.
    const std::size_t lengte1 = HuidigeCode.Kolom1Lengte() > 0 ? EersteTekstLengte(HuidigeCode, false) : 0;
    if (lengte1 > 0)
        k.Omschrijving = ConversieBegin(oud.Omschrijving, std::min<std::size_t>(lengte1, lengte1 > 40 ? LangeOmschrijvingMax : 40));
    const std::size_t lengte2 = HuidigeCode.Kolom2Lengte();
    if (lengte2 > 0) k.TekstB = ConversieBegin(oud.TekstB, std::min<std::size_t>(lengte2, lengte2 > 6 ? 26 : 40));
    if (HuidigeCode.Extra1Soort() != 0) k.VeldA = oud.VeldA;
    if (HuidigeCode.Extra2Soort() != 0) k.VeldC = oud.VeldC;
    // 5-17
    const TKaartRegel* regel = nullptr;
    for (const TKaartRegel& r : KaartBedragRegels())
        if (RegelGeldt(r.Codes, r.AlleenNiveau, oud.KaartCode, L)) {
            regel = &r;
            break;
        }
    if (regel) {
        switch (regel->Soort) {
            case TKaartRegelSoort::Periode1110: {
                const bool totEindeJaar = oud.VeldA.size() >= 4 && oud.VeldA.substr(oud.VeldA.size() - 4) == "3112";
                if (!totEindeJaar) {
                    LeegKaart(k);
                    return;
                }
                k.VeldA = "0101-3112";
                k.TekstB = oud.TekstB;
                k.VeldC = oud.VeldC;
                break;
            }
            case TKaartRegelSoort::WisVeldC: k.VeldC.clear(); break;
            case TKaartRegelSoort::Kolommen: break;
        }
        KopieerKolommen(k, oud, regel->Kolommen);
        if (L == 2) KopieerKolommen(k, oud, regel->OokNiveau2);
        if (regel->Adres) KopieerAdresblok(k, oud);
    } else if (HoortBijOvername(oud.KaartCode, L)) {
        // 18
        for (std::size_t i = 1; i <= 8; ++i)
            if (HuidigeCode.BedragLengte()[i] > 0) k.Bedrag[i] = oud.Bedrag[i];
    }
    k.Codeteken = oud.Codeteken;
    if (KaartGevuld(k, HuidigeCode)) pos.Status = KaartInGebruik;
}

void ConverteerKaarten(int L) {
    if (L == 0) {
        LeegKaartenbak();
        return;
    }
    bool tabellenGewist = false;
    const Int32 laatste = std::min(ck::sub(KaartVulteller, 1), KaartAantal);
    for (Int32 n = 1; n <= laatste; ++n) ConverteerKaart(KaartOp(n), L, tabellenGewist);
}

// ---- F. substantial-interest shares

void ConverteerAbAandelen() {
    for (auto& persoon : ABlijst)
        for (TABAandeel& slot : persoon) {
            TAbRegel r{slot};
            // Amounts 1 and 2 are the value on 1 January and 31 December, 3 and 4 the debt.
            r.ZetBedrag(1, r.Bedrag(2));
            r.ZetBedrag(2, 0);
            r.ZetBedrag(3, r.Bedrag(4));
            r.ZetBedrag(4, 0);
        }
}

// ---- I. kind of return form

void ConverteerBiljetsoort() {
    if (ConversieK(0, 12010) == "m") {
        if (ConversieK(0, 12080) == "e") {
            DeactiveerNLPeriodeKaarten();
            ConversieK(0, 12010) = "c";
            for (int p = 0; p < 2; ++p) ConversieK(p, 12014) = ConversieK(p, 12015) = "n";
        } else {
            DeactiveerMigratieKaarten();
            VerplaatsBuitenlandKaarten();
            ConversieK(0, 12010).clear();
            for (int p = 0; p < 2; ++p) {
                ConversieK(p, 12014).clear();
                ConversieK(p, 12015).clear();
            }
            DeactiveerNLPeriodeKaarten();
        }
        ConversieK(0, 12080).clear();
        for (int p = 0; p < 2; ++p) ConversieT(p, 10155).clear();
        ConversieK(1, 12010).clear();
        return;
    }
    for (int p = 0; p < 2; ++p)
        for (int n : {12014, 12015})
            if (ConversieK(p, n) == "d") ConversieK(p, n).clear();
}

}  // namespace

bool HoortBijOvername(std::string_view Code, int SoortConversie) {
    if (SoortConversie == 2) return true;
    if (SoortConversie != 1) return false;
    return ConversieInLijst(Code, {"0941.00", "0820.40", "1160.00", "1470.00", "1470.50"});
}

void ConverteerAangifteVariabelen(int L) {
    if (L < 0 || L > 2) throw EVitFouten("foutieve SoortConversie in Converteerbedragen");
    VoorgaandeInvesteringenAantal = {300, 300};
    ZorgVoorCodeTabel();
    // A
    std::array<AnsiString, 2> jaarruimteMetDitJaar;
    ConverteerPersonen(L, jaarruimteMetDitJaar);
    // B
    AlgemeneCode(11031).clear();
    // C
    for (int p = 0; p < 2; ++p) ConverteerSlotwaarden(p, jaarruimteMetDitJaar[p]);
    // D
    ConverteerPersoonsblok(L);
    // E
    ConverteerKaarten(L);
    // The world income typed on the "Wereld/PH" pages is last year's amounts, carried only where all amounts are:
    // the levels that empty the cards or keep a few of them start the world income afresh.
    if (L < 2) KorteWaardetabel = {};
    // F
    ConverteerAbAandelen();
    // G
    for (int p = 0; p < 2; ++p) ConversieWisItems(p, {{6671, 6696}});
    // H
    AlgemeneCode(11034).clear();
    AlgemeneCode(11050).clear();
    for (int p = 0; p < 2; ++p) {
        ConversieT(p, 10031).clear();
        ConversieP(p, 6495) = 0;
        ConversieP(p, 6215) = -1;
        ConversieP(p, 6709) = 0;
    }
    ConversieT(0, 10040).clear();
    PakBedragenUit();
    // So are the entries the calculation keeps beside the tables, which the read filled from last year's items:
    // the premium screen's figures and the residence factors follow what this level carried of those items.
    if (ToeslagInvoerHooks().HaalTerug) ToeslagInvoerHooks().HaalTerug();
    // I
    ConverteerBiljetsoort();
    // J
    const bool partner = PartnerAanwezig != 0;
    AlgemeneCode(11029) = partner ? "j" : "";
    ConversiePartner = partner;
    AlgemeneCode(11018) = AlgemeneCode(11036) == "3" && partner ? "j" : "";
    if (AlgemeneCode(11036) == "2") AlgemeneCode(11036).clear();
    // K
    RekenAllesDoor();
}

void ConverteerPriveInvesteringen() {
    using PK = TPriveKaart;
    for (int p = 0; p < 2; ++p) {
        int volgende = 251;
        for (int i = 251; i <= 300; ++i) {
            const PK oud = PriveKaart(p, i);
            if (oud.Getal(PK::AftrekVolgendJaar) <= 0) continue;
            PK nieuw = LegePriveKaart;
            nieuw.ZetNummer(static_cast<uint16_t>(volgende));
            nieuw.ZetPersoon(static_cast<uint8_t>(p));
            // Omschr, DatInvest, TotAftrek, the amounts left for later years and the sort key, and Antillen.
            for (const auto& veld : {PK::Omschr, PK::DatInvest}) nieuw.Kopieer(oud, veld);
            for (const auto& veld : {PK::Aftrek, PK::AftrekVolgendJaar, PK::Sorteersleutel}) nieuw.Kopieer(oud, veld);
            nieuw.Kopieer(oud, PK::Caribisch);
            // VoorAftrek.
            const Int32 voor = oud.Getal(PK::EerderAfgetrokken);
            const Int32 rest = std::max<Int32>(0, ck::sub(oud.Getal(PK::Aftrek), voor));
            nieuw.ZetGetal(PK::EerderAfgetrokken, ck::add(voor, std::min(oud.Getal(PK::Betaald), rest)));
            PriveKaart(p, volgende) = nieuw;
            ++volgende;
        }
        auto wis = [p](int i) {
            PK& k = PriveKaart(p, i);
            k = LegePriveKaart;
            k.ZetNummer(static_cast<uint16_t>(i));
            k.ZetPersoon(static_cast<uint8_t>(p));
        };
        for (int i = 1; i <= 250; ++i) wis(i);
        for (int i = volgende; i <= 300; ++i) wis(i);
        VoorgaandeInvesteringenAantal[static_cast<std::size_t>(p)] = volgende - 1;
    }
}

namespace {

// Last year's closing old-age reserve is this year's opening one (6598). The recalculation makes 6598
// from what the enterprises' accounts give at 1-1 (6583, 6588) and the correction 6593, where the adviser
// sees and can change it: the correction keeps the part that the accounts do not give, so that nothing
// counts twice, also when this year's figures at 1-1 are typed later (the recalculation keeps it in step
// with them until the adviser changes it himself). Only the take-over of all amounts keeps the reserve
// (level 1 clears it). The enterprises' tally gives 6583 and 6588; the whole return is recalculated when
// the conversion saves it.
void NeemOudedagsreserveOver(int L) {
    if (L != 2) return;
    HerberekenWinstOndernemingen();
    for (int p = 0; p < 2; ++p) {
        ConversieP(p, 6593) =
            ck::sub(ConversieP(p, ItemForVorigJaar), ck::add(ConversieP(p, 6583), ConversieP(p, 6588)));
        ConversieP(p, ItemForCorrectieBerekend) = ConversieP(p, 6593);
        ConversieP(p, ItemForCorrectieStaat) = ForCorrectieVolgt;
    }
}

}  // namespace

void ConverteerVorigJaar(int L) {
    // 1
    ConverteerAangifteVariabelen(L);
    if (L > 0) {
        // 2
        ConverteerPriveInvesteringen();
        ConverteerJaarstukken(L);
        NeemOudedagsreserveOver(L);
        VerwijderOverledenen();
    } else {
        // 3
        ConverteerJaarstukken(0);
    }
    // 4
    if (!ConversiePartner) WisPartnerGegevens(false);
    // 5
    WisVolgendJaarBlokken();
}
