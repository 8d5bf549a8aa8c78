/*
 * Rolls the working copy of each enterprise's annual accounts on to the next year. The loop makes
 * one enterprise current and then shifts its dates, cards and investment cards; the helpers take
 * no enterprise, because they work on the shared tables of the current one. The totals are counted
 * after the cards have changed, and the stream is written last, so an error halfway skips that
 * write.
 */
#include "returns/ConverteerJaarstukken.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/Datums.h"
#include "foundation/LogFile.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Checked.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/KaartRecords.h"
#include "returndata/Ondernemingen.h"
#include "returns/Converteerbedragen.h"

namespace {

namespace ck = rt::checked;

// The texts of the main block (record 1029) by their place: text k lies at byte 41 k.
constexpr int JaarstukJaartekst = 29;                 // at 1189
constexpr std::array<int, 2> JaarstukVorigeKenmerken{5, 20};                    // at 205, 820
constexpr std::array<int, 2> JaarstukVorigeDatums{26, 27};                      // at 1066, 1107
constexpr std::array<int, 8> JaarstukVorigeResultaten{33, 34, 35, 36, 37, 38, 39, 40};  // 1353-1640

bool JaarstukCodeIn(std::string_view code, std::initializer_list<std::string_view> lijst) {
    return std::find(lijst.begin(), lijst.end(), code) != lijst.end();
}

// The amount rule of an annual-accounts card, in the order of matching.
void JaarstukBedragRegel(TKaart& k) {
    auto& b = k.Bedrag;
    // Reached only at a level other than 1, since level 1 drops this card before the amount rule.
    if (k.KaartCode == "023.00") {
        k.Codeteken.clear();
    } else if (JaarstukCodeIn(k.KaartCode, {"101.00", "1110.50"})) {
    } else if (JaarstukCodeIn(k.KaartCode, {"401.10", "401.20", "401.25"})) {
        // Copies first, then clears the sources: with 100 in column 1 and 60 in column 10, columns
        // 4 and 13 end with 100 and 60, and columns 1 and 10 with 0.
        b[4] = b[1];
        b[5] = b[2];
        b[13] = b[10];
        b[14] = b[11];
        b[1] = b[2] = b[10] = b[11] = 0;
    } else if (JaarstukCodeIn(k.KaartCode, {"1107.00", "1110.00", "1111.00"})) {
        // Column 3 keeps its amount as well as passing it to 4.
        b[4] = b[3];
        b[1] = b[2] = 0;
    } else {
        // The copies must precede the clearing: columns 1, 4, 5 holding 100, 80, 7 give 80, 100, 7
        // in columns 2, 3, 6, and zeros where they came from.
        b[2] = b[4];
        b[3] = b[1];
        b[6] = b[5];
        b[1] = b[4] = b[5] = 0;
    }
}

void ConverteerJaarstukKaarten(int L) {
    if (L == 0) {
        LeegWbKaartenbak();
        return;
    }
    // The fill counter stands one past the last card, so a counter of 1 gives no pass at all.
    const Int32 laatste = std::min(ck::sub(JaarstukKaartVulteller, 1), JaarstukKaartAantal);
    for (Int32 n = 1; n <= laatste; ++n) {
        TKaartPositie& pos = JaarstukKaartOp(n);
        TKaart& k = pos.Kaart;
        if (JaarstukCodeIn(k.KaartCode, {"020.00", "026.00", "032.00", "035.00", "038.00"}) ||
            (L == 1 && k.KaartCode == "023.00")) {
            LeegKaart(k);
            pos.Status = KaartVrij;
            continue;
        }
        JaarstukBedragRegel(k);
        k.Conversiemerk = "*";
        TCode definitie;
        // Filled or not is judged after the shift, so a card left without content gives up its
        // place; so does one whose code is not found.
        if (!JaarstukHooks().HaalJaarstukCode(k.KaartCode, definitie)) pos.Status = KaartVrij;
        else pos.Status = KaartGevuld(k, definitie) ? KaartInGebruik : KaartVrij;
    }
}

// The financial year on by one year; any error empties both dates.
void ConverteerBoekjaar() {
    AnsiString& begin = JaarstukTekst(1);
    AnsiString& eind = JaarstukTekst(2);
    if (eind.empty()) return;
    try {
        // "31122019" gives begin "01012020" and end "31122020"; "28022019" gives "01032019" and
        // "29022020". The end is adjusted before the day count and again after the year step,
        // because either year can be a leap year.
        const AnsiString oudEind = PasFebruariAan(eind);
        const AnsiString nieuwBegin = DagnummerNaarDatum(ck::add(DatumNaarDagnummer(oudEind), 1));
        const Int32 jaar = static_cast<Int32>(std::stol(oudEind.substr(4, 4)));
        eind = PasFebruariAan(oudEind.substr(0, 4) + std::to_string(ck::add(jaar, 1)));
        begin = nieuwBegin;
    } catch (...) {
        begin.clear();
        eind.clear();
    }
}

void ConverteerOndernemingsInvesteringen() {
    using OK = TOndernemingsKaart;
    // Places 301-350 are both source and target, so the kept cards are gathered here before
    // anything is wiped.
    std::vector<OK> gehouden;
    auto neem = [&gehouden](int i) {
        const OK& oud = OndernemingsKaart(i);
        // VolgAftrek: what is left for later years, the entered element.
        if (oud.Ingevuld(OK::AftrekVolgendJaar) <= 0 || gehouden.size() >= 50) return;
        OK nieuw = LegeOndernemingsKaart;
        // Omschr, DatInvest, TotAftrek and VolgAftrek (their entered elements), the sort key and the
        // Caribbean flag.
        nieuw.Kopieer(oud, OK::Omschr);
        nieuw.Kopieer(oud, OK::DatInvest);
        for (const auto& veld : {OK::Aftrek, OK::AftrekVolgendJaar}) nieuw.ZetGetal(veld, 2, oud.Ingevuld(veld));
        nieuw.Kopieer(oud, OK::Sorteersleutel);
        nieuw.Kopieer(oud, OK::Caribisch);
        // VoorAftrek gains what was deducted this year.
        nieuw.ZetGetal(OK::EerderAfgetrokken, 2,
                       ck::add(oud.Ingevuld(OK::EerderAfgetrokken), oud.Ingevuld(OK::AftrekDitJaar)));
        gehouden.push_back(nieuw);
    };
    // The cards carried earlier go first and fill the 50 places before this year's: with 30 of
    // them and 25 new ones, the last 5 new ones are not taken over.
    for (int i = 301; i <= 350; ++i) neem(i);
    for (int i = 1; i <= 100; ++i) neem(i);
    auto wis = [](int i) {
        OK& k = OndernemingsKaart(i);
        k = LegeOndernemingsKaart;
        k.ZetNummer(static_cast<uint16_t>(i));
        k.ZetSoort(2);
    };
    for (int i = 1; i <= 100; ++i) wis(i);
    for (int i = 301; i <= 350; ++i) {
        const std::size_t j = static_cast<std::size_t>(i - 301);
        if (j < gehouden.size()) {
            OndernemingsKaart(i) = gehouden[j];
            // The kept card was built from the empty card without a number, so it gets the number
            // of its new place.
            OndernemingsKaart(i).ZetNummer(static_cast<uint16_t>(i));
        } else {
            wis(i);
        }
    }
}

// The enterprise's person cards behind the persons' carried investment cards.
void VerplaatsBijzondereKaarten(TWbStream& o) {
    for (int p = 0; p < 2; ++p) {
        // The highest place in use for this person, as left by ConverteerPriveInvesteringen: 250
        // when nothing was carried, 253 after three cards.
        Int32& aantal = VoorgaandeInvesteringenAantal[static_cast<std::size_t>(p)];
        for (const TPriveKaart& oud : o.Bijzondere[static_cast<std::size_t>(p)]) {
            if (oud.Getal(TPriveKaart::AftrekVolgendJaar) == 0) continue;
            // Place 300 is the last one. At level 0 the counter is still 300, so no card is
            // placed.
            if (aantal < 250 || aantal > 299) break;
            ++aantal;
            TPriveKaart nieuw = LegePriveKaart;
            nieuw.ZetNummer(static_cast<uint16_t>(aantal));
            nieuw.ZetPersoon(static_cast<uint8_t>(p));
            for (const auto& veld : {TPriveKaart::Omschr, TPriveKaart::DatInvest}) nieuw.Kopieer(oud, veld);
            for (const auto& veld : {TPriveKaart::Aftrek, TPriveKaart::AftrekVolgendJaar, TPriveKaart::Sorteersleutel})
                nieuw.Kopieer(oud, veld);
            nieuw.Kopieer(oud, TPriveKaart::Caribisch);
            nieuw.ZetGetal(TPriveKaart::EerderAfgetrokken,
                           ck::add(oud.Getal(TPriveKaart::EerderAfgetrokken), oud.Getal(TPriveKaart::AftrekDitJaar)));
            PriveKaart(p, aantal) = nieuw;
        }
    }
    InitJaarstukInvesteringen(o.Bijzondere);
}

void ConverteerOnderneming(Int32 index, int L) {
    // Must come first: every table touched below belongs to the enterprise made current here.
    if (!Ondernemingen.WisselOnderneming(index)) throw EVitFouten("Jaarstukken " + Ondernemingen.GetOnderneming(index).OndernemingNaam() + " niet beschikbaar");
    TWbStream& o = Ondernemingen.GetOnderneming(index);
    // 2
    if (JaarstukTekst(JaarstukJaartekst) == "2020") {
        ToonFout("Jaarstukken " + o.OndernemingNaam() + " zijn al geconverteerd!");
        return;
    }
    // 3
    JaarstukTekst(JaarstukJaartekst) = "2020";
    for (int t : JaarstukVorigeKenmerken) JaarstukTekst(t).clear();
    ConverteerBoekjaar();
    for (int t : JaarstukVorigeDatums) JaarstukTekst(t).clear();
    for (int t : JaarstukVorigeResultaten) JaarstukTekst(t).clear();
    for (int regel = 71; regel <= 77; ++regel) ZetWbRegelBedrag(regel, 1, 0);
    ConverteerJaarstukKaarten(L);
    // Last year's results: blocks B and C, the land parcels and the real estate withdrawn.
    JaarstukblokB = {};
    JaarstukblokC = {};
    JaarstuklijstA = {};
    JaarstuklijstABuffer = {};
    JaarstuklijstB = {};
    JaarstuklijstBBuffer = {};
    // 4
    ConverteerOndernemingsInvesteringen();
    // 5
    VerplaatsBijzondereKaarten(o);
    // 6
    TelWbKaartenOp();
    // 7
    const AnsiString naam = o.Ondernemingsrecord.Bestandsnaam();
    if (!naam.empty() && naam != "*") o.Ondernemingsrecord.ZetBestandsnaam(KortBestandsnaam(naam, 40));
    // 8
    o.VorigeEditie = false;
    o.SchrijfStream();
}

}  // namespace

// Text that is not eight characters long, or whose year is not all digits, comes back unchanged.
// "28022020" becomes "29022020", and "29022021" becomes "28022021".
AnsiString PasFebruariAan(std::string_view Datum) {
    if (Datum.size() != 8) return AnsiString(Datum);
    int jaar = 0;
    for (char c : Datum.substr(4, 4)) {
        if (c < '0' || c > '9') return AnsiString(Datum);
        jaar = jaar * 10 + (c - '0');
    }
    // Divisibility by 4 is the exact leap year rule from 1901 through 2099.
    const bool schrikkel = jaar % 4 == 0;
    if (schrikkel && Datum.substr(0, 4) == "2802") return "2902" + AnsiString(Datum.substr(4));
    if (!schrikkel && Datum.substr(0, 4) == "2902") return "2802" + AnsiString(Datum.substr(4));
    return AnsiString(Datum);
}

void ConverteerJaarstukken(int L) {
    try {
        // The try surrounds the whole loop, so enterprises done before an error keep their
        // converted stream, and ConverteerVorigJaar goes on with its next steps.
        for (Int32 i = 0; i < Ondernemingen.Count(); ++i) ConverteerOnderneming(i, L);
    } catch (...) {
        ErrorMessage("Fout bij converteren jaarstukken:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0,
                     false);
    }
}
