#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "returndata/KaartRecords.h"

namespace {

TKaart VolleKaart() {
    TKaart k;
    k.KaartCode = "0110.00";
    k.Conversiemerk = "*";
    k.Persoonsletter = "E";
    for (int i = 0; i <= 18; ++i) k.Bedrag[i] = i * 1000 - 7;
    k.Codeteken = "j";
    k.Omschrijving = "Werkgever \x80";
    k.TekstB = "tweede";
    k.VeldC = "0101-3112";
    k.VeldA = "01012020";
    k.Straat = "Lange Voorhout";
    k.Plaats = "'s-Gravenhage";
    k.PostcodeFout = "F";
    k.AdresOnvolledig = "O";
    k.Vulbyte = 0x7E;
    k.Huisnummer = "12";
    k.Toevoeging = "A";
    k.Postcode = "2514 EA";
    k.Land = "NLD";
    return k;
}

TEST(KaartRecords, EveryFieldLiesAtItsOffset) {
    std::array<uint8_t, KaartGrootte> b{};
    SchrijfKaart(VolleKaart(), b.data());
    namespace rb = rt::bytes;
    struct Veld { std::size_t offset, capaciteit; const char* tekst; };
    for (const Veld& v : {Veld{0, 7, "0110.00"}, Veld{8, 1, "*"}, Veld{10, 1, "E"}, Veld{84, 1, "j"},
                          Veld{86, 40, "Werkgever \x80"}, Veld{127, 40, "tweede"}, Veld{168, 9, "0101-3112"},
                          Veld{178, 9, "01012020"}, Veld{192, 40, "Lange Voorhout"}, Veld{233, 35, "'s-Gravenhage"},
                          Veld{269, 1, "F"}, Veld{271, 1, "O"}, Veld{274, 10, "12"}, Veld{285, 10, "A"},
                          Veld{296, 10, "2514 EA"}, Veld{307, 3, "NLD"}})
        EXPECT_EQ(rb::getShortString(b.data() + v.offset, v.capaciteit), v.tekst) << v.offset;
    EXPECT_EQ(rb::getI32(b.data() + 12), 993);
    EXPECT_EQ(rb::getI32(b.data() + 12 + 17 * 4), 17993);
    EXPECT_EQ(rb::getI32(b.data() + 188), -7);
    EXPECT_EQ(b[273], 0x7E);
    // Zero beyond each text's length.
    EXPECT_EQ(b[86 + 1 + 11], 0);
    EXPECT_EQ(LeesKaart(b.data()), VolleKaart());
}

TEST(KaartRecords, ALongDescriptionUsesTheSecondTextsBytesAndComesBackWhole) {
    TKaart k;
    k.KaartCode = "0801.00";
    k.Omschrijving = std::string(79, 'x');
    std::array<uint8_t, KaartGrootte> b{};
    SchrijfKaart(k, b.data());
    EXPECT_EQ(b[86], 79);
    EXPECT_EQ(b[165], 'x');
    EXPECT_EQ(b[166], 0);
    EXPECT_EQ(LeesKaart(b.data()), k);
    // A damaged length byte is held to the largest description.
    b[86] = 200;
    EXPECT_EQ(LeesKaart(b.data()).Omschrijving.size(), 79u);
}

TEST(KaartRecords, KaartGevuldFollowsTheColumnsTheDefinitionShows) {
    TCode leeg;
    InitCode(leeg);
    TCode code;
    InitCode(code);
    code.Code = "0110.00";
    code.Kolomwijdtes[1] = 10;

    TKaart alleenCode;
    alleenCode.KaartCode = "0110.00";
    alleenCode.Codeteken = "J";
    TKaart bedrag3 = alleenCode;
    bedrag3.Bedrag[3] = 5;
    TKaart bedrag0 = alleenCode;
    bedrag0.Bedrag[0] = 5;
    bedrag0.Land = "BEL";
    TKaart zonderCode = bedrag3;
    zonderCode.KaartCode.clear();
    TKaart adres = alleenCode;
    adres.Toevoeging = "b";
    TKaart plaats = alleenCode;
    plaats.Plaats = "Delft";
    TKaart omschrijving = alleenCode;
    omschrijving.Omschrijving = "x";
    TKaart activiteit = alleenCode;
    activiteit.Plaats = std::string(25, 'a');

    TCode metAdres = code;
    metAdres.AdresRegel = 1;
    TCode metPlaats = code;
    metPlaats.PostcodeRegel = 2;
    TCode metOmschrijving = code;
    metOmschrijving.OmschrijvingLengte = 39;
    // A second extra text column of 25 lives in the place field; one of 9 in its own short field.
    TCode langeExtra2 = code;
    langeExtra2.VeldCSoort = 4;
    langeExtra2.Extra2Lengte() = 25;
    TCode korteExtra2 = langeExtra2;
    korteExtra2.Extra2Lengte() = 9;

    struct Geval { const char* naam; const TKaart* kaart; const TCode* code; bool gevuld; };
    const Geval gevallen[] = {
        {"only the code character", &alleenCode, &code, false},
        {"amount 3 without width", &bedrag3, &code, false},
        {"amount 3 under an empty definition", &bedrag3, &leeg, true},
        {"amount 0 and country never count", &bedrag0, &leeg, false},
        {"card without code", &zonderCode, &leeg, false},
        {"addition with address line", &adres, &metAdres, true},
        {"addition without address line", &adres, &code, false},
        {"place with postcode line", &plaats, &metPlaats, true},
        {"description with its column", &omschrijving, &metOmschrijving, true},
        {"description without its column", &omschrijving, &code, false},
        {"description under an empty definition", &omschrijving, &leeg, true},
        {"place as the long second extra column", &activiteit, &langeExtra2, true},
        {"place beside a short second extra column", &activiteit, &korteExtra2, false},
        {"place under an empty definition", &activiteit, &leeg, false},
    };
    for (const Geval& g : gevallen) EXPECT_EQ(KaartGevuld(*g.kaart, *g.code), g.gevuld) << g.naam;

    TCode ander = code;
    ander.Code = "0120.00";
    try {
        KaartGevuld(bedrag3, ander);
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_EQ(e.message(), "KaartIsIngevuld: 0110.00 <> 0120.00");
    }
}

TEST(KaartRecords, Extra2LengteNamesTheSecondExtraWidth) {
    TCode c;
    InitCode(c);
    c.VeldCLengte = 35;
    EXPECT_EQ(c.Extra2Lengte(), 35);
    EXPECT_FALSE(Extra2InPlaatsveld(c));  // no kind: no column at all
    c.VeldCSoort = 4;
    EXPECT_TRUE(Extra2InPlaatsveld(c));
    c.Extra2Lengte() = 9;
    EXPECT_FALSE(Extra2InPlaatsveld(c));
}

TEST(KaartRecords, LongDescriptionCodesByKindOfCardTable) {
    for (const char* code : {"0801.00", "0813.00", "3810.00", "4020.00"}) {
        EXPECT_TRUE(IsLangeOmschrijvingCode(code, false)) << code;
        EXPECT_FALSE(IsLangeOmschrijvingCode(code, true)) << code;
    }
    for (const char* code : {"020.00", "1000.00", "1450.00", "2200.00"}) EXPECT_TRUE(IsLangeOmschrijvingCode(code, true));
    EXPECT_FALSE(IsLangeOmschrijvingCode("0110.00", false));
    EXPECT_FALSE(IsLangeOmschrijvingCode("", false));
}

TEST(KaartRecords, GetbedragReadsTheCurrentCard) {
    LeegKaart(HuidigeKaart);
    Present_Kaart.Bedrag[0] = 9;
    Present_Kaart.Bedrag[18] = -4;
    EXPECT_EQ(Getbedrag(0), 9);
    EXPECT_EQ(Getbedrag(18), -4);
    try {
        Getbedrag(19);
        FAIL();
    } catch (const rt::Exception& e) {
        EXPECT_EQ(e.message(), "Foutieve aanroep van Getbedrag: I = 19");
    }
    EXPECT_THROW(Getbedrag(-1), rt::Exception);
}

TEST(KaartRecords, InitCodeClearsAndKeepsTheFieldsItShould) {
    TCode c;
    c.Code = "0110.00";
    c.HelpOnderwerp = "Loon";
    c.Zoekwoorden = "a~b";
    c.Valuta[3] = 1;
    c.Niveau = 4;
    c.Afdruksoort = 502;
    c.Rapporten.set(7);
    c.Kolomwijdtes[18] = 9;
    c.Koppen[2].zet("kop");
    c.Items[0] = 1001;
    c.OmschrijvingLengte = 39;
    c.InAangifte = 0;
    InitCode(c);
    EXPECT_TRUE(c.Code.empty());
    EXPECT_EQ(c.AlmanakVerwijzing, std::string(1, '\0'));
    EXPECT_EQ(c.Paginasoort, 100);
    EXPECT_EQ(c.SchermSoort(), 100);
    EXPECT_EQ(c.InAangifte, 1);
    EXPECT_EQ(c.Kolomwijdtes[18], 0);
    EXPECT_TRUE(c.Koppen[2].leeg());
    EXPECT_EQ(c.Items[0], 0);
    EXPECT_EQ(c.Kolom1Lengte(), 0);
    EXPECT_EQ(c.HelpOnderwerp, "Loon");
    EXPECT_EQ(c.Zoekwoorden, "a~b");
    EXPECT_EQ(c.ToonValuta()[3], 1);
    EXPECT_EQ(c.Niveau, 4);
    EXPECT_EQ(c.Afdruksoort, 502);
    EXPECT_TRUE(c.Rapporten.test(7));
}

TEST(KaartRecords, CaptionsCanFollowALiveText) {
    std::string periode = "31/12";
    TCode c;
    c.Koppen[1].verwijs(&periode);
    periode = "15/06";
    EXPECT_EQ(c.BedragKop()[1].waarde(), "15/06");
}

TEST(KaartRecords, CodeOmschrijvingAndContentsEntry) {
    TCode c;
    c.ToonCode = "0110.00";
    c.Titel = "Loon";
    EXPECT_EQ(CodeOmschrijving(c), "0110.00  Loon");
    c.ToonCode = "011";
    EXPECT_EQ(CodeOmschrijving(c), "011  Loon");
    c.Zoekwoorden = "Loon~Werkgever";
    c.Niveau = 3;
    c.InfoOnderwerp = "Loon en uitkeringen";
    auto g = CodeNaarTocGegevens(c, 5);
    EXPECT_EQ(g.Naam, "Loon");
    c.KorteTitel = "Kort";
    g = CodeNaarTocGegevens(c, 5);
    EXPECT_EQ(g.Naam, "Kort");
    EXPECT_EQ(g.Tekst, "011  Loon");
    EXPECT_EQ(g.PaginaIndex, 5);
    EXPECT_EQ(g.Niveau, 3);
    EXPECT_EQ(g.Zoekwoorden, "Loon~Werkgever");
    EXPECT_EQ(g.InfoOnderwerp, "Loon en uitkeringen");
}

std::array<uint8_t, OudeKaartGrootte> OudeKaart(const char* code, std::size_t omschrijving) {
    namespace rb = rt::bytes;
    std::array<uint8_t, OudeKaartGrootte> b{};
    rb::putShortString(b.data(), 7, code);
    rb::putShortString(b.data() + 10, 1, "A");
    for (int i = 1; i <= 18; ++i) rb::putI32(b.data() + 12 + 4 * (i - 1), i * 10);
    rb::putShortString(b.data() + 84, 1, "n");
    std::string o;
    for (std::size_t i = 0; i < omschrijving; ++i) o += static_cast<char>('a' + i % 26);
    if (omschrijving > 40) {
        rb::putShortString(b.data() + 86, 79, o);
    } else {
        rb::putShortString(b.data() + 86, 40, o);
        rb::putShortString(b.data() + 127, 6, "tweede");
        rb::putShortString(b.data() + 134, 9, "extra2");
        rb::putShortString(b.data() + 144, 9, "extra1");
    }
    return b;
}

TEST(KaartRecords, AnOlderCardIsConvertedIntoTheCurrentCard) {
    Present_Kaart.Straat = "blijft niet";
    LaadHuidigeKaart(OudeKaart("0801.00", 79), false);
    EXPECT_EQ(Present_Kaart.KaartCode, "0801.00");
    EXPECT_EQ(Present_Kaart.Conversiemerk, "*");
    EXPECT_EQ(Present_Kaart.Persoonsletter, "A");
    EXPECT_EQ(Present_Kaart.Bedrag[18], 180);
    EXPECT_EQ(Present_Kaart.Bedrag[0], 0);
    EXPECT_EQ(Present_Kaart.Codeteken, "n");
    EXPECT_EQ(Present_Kaart.Omschrijving.size(), 79u);
    EXPECT_TRUE(Present_Kaart.Straat.empty());
    EXPECT_TRUE(Present_Kaart.TekstB.empty());
    // The same code is no long-description code of the annual accounts.
    EXPECT_FALSE(BevatLangeOmschrijving(OudeKaart("0801.00", 79), true));
    EXPECT_TRUE(BevatLangeOmschrijving(OudeKaart("1450.00", 79), true));

    LaadHuidigeKaart(OudeKaart("0110.00", 30), false);
    EXPECT_EQ(Present_Kaart.Omschrijving.size(), 30u);
    EXPECT_EQ(Present_Kaart.TekstB, "tweede");
    EXPECT_EQ(Present_Kaart.VeldC, "extra2");
    EXPECT_EQ(Present_Kaart.VeldA, "extra1");
    // A converted card is written in the current form.
    std::array<uint8_t, KaartGrootte> b{};
    SchrijfKaart(Present_Kaart, b.data());
    EXPECT_EQ(LeesKaart(b.data()), Present_Kaart);
}

}  // namespace
