#include <algorithm>

#include "sending/tests/VerzendcontroleHulp.h"
#include "xbrl/XbrlBase.h"

namespace {

TEST_F(VerzendcontroleTest, QuietCoupleHasNoFindingInEitherMode) {
    Herbereken();
    ASSERT_EQ(PartnerAanwezig, 2);
    for (bool BijVerzenden : {false, true}) {
        Controleer(BijVerzenden);
        EXPECT_EQ(Lijst.Count(), 0) << BijVerzenden << "\n" << Alles();
        EXPECT_TRUE(Lijst.MagDoorgaan);
    }
    // Only each person's expected assessment, always.
    MetVasteRegels = true;
    AnsiString Valuta;
    ValutaTeken(Valuta);
    Controleer(false);
    const std::vector<std::string> Verwacht{
        "Aangever - Geen aanslag (belasting onder aanslaggrens) IB/Ph " + Valuta + "         0",
        "Echtgenoot - Geen aanslag (belasting onder aanslaggrens) IB/Ph " + Valuta + "         0"};
    EXPECT_EQ(Meldingen(), Verwacht) << Alles();
    EXPECT_EQ(Lijst.GetWaarschuwing(1).Waarde, 1);
    EXPECT_TRUE(Lijst.MagDoorgaan);
    // Sending mode adds the couple's one medium text, without prefix, first.
    Controleer(true);
    std::vector<std::string> MetMedium{"Elektronische aangifte via DigiPoort in XBRL-formaat "};
    MetMedium.insert(MetMedium.end(), Verwacht.begin(), Verwacht.end());
    EXPECT_EQ(Meldingen(), MetMedium) << Alles();
    EXPECT_EQ(Lijst.GetWaarschuwing(0).Waarde, 0);
    EXPECT_EQ(Lijst.GetWaarschuwing(0).Soort, 2);
    EXPECT_TRUE(Lijst.MagDoorgaan);
}

}  // namespace

namespace {


TEST_F(VerzendcontroleTest, NoOpenReturnLeavesTheListEmptyAndMaySend) {
    Herbereken();
    Tekst(0, 10021).clear();
    Lijst.Toevoegen(9, "oud", "", false, 0, "", -1);
    Bron.AangifteOpen = false;
    Controleer(true);
    EXPECT_EQ(Lijst.Count(), 0);
    EXPECT_TRUE(Lijst.MagDoorgaan);
    EXPECT_EQ(TTestDubbelControle::Gemaakt, 0);
}

TEST_F(VerzendcontroleTest, AreasRunInTheirOrder) {
    const std::vector<std::string_view> Verwacht{
        "Systeemdatum en jongste kind", "Verzonden en verzendmedium", "Kaarten na conversie", "Lijfrenten",
        "Eigen woning", "Kapitaalverzekeringen", "Zorg thuis", "Revisierente, totalen, studiekosten, giften",
        "Persoonsgegevens", "Verliesverrekening", "Kaarten, box 3 en aanmerkelijk belang",
        "Biljet, namen, adres en echtscheiding", "Buitenlandse situatie",
        "Kwalificatie, overlijden, kantoor en rekeningen", "Ondernemingen", "Jaarstukken en winst",
        "Tips, Zvw, aanslag en heffingen", "Toeslagen", "Per persoon: premieplicht en dubbele tuples",
        "Aantekeningen en verdeling"};
    EXPECT_EQ(VerzendControleGebieden(), Verwacht);
}

// The severity B of a person's personal-data finding follows the mode and the person's medium; Bj, of the
// office's BECON number, the larger of the two; a fixed 9 blocks on paper too.
TEST_F(VerzendcontroleTest, BlockingSeverityFollowsModeAndMedium) {
    Tekst(0, 10028) = "123456789";  // fails the eleven test: 9*1+8*2+...+2*8-1*9 = 156, not a multiple of 11
    Kantoorgegevens.KantoorBecon = "123457";
    Herbereken();
    struct Geval {
        bool BijVerzenden;
        const char* Aangever;
        const char* Partner;
        Int32 B, Bj;
        bool Mag;
    };
    const Geval Gevallen[] = {
        {false, "p", "p", 9, 9, false},
        {true, "p", "p", 8, 8, true},
        {true, "p", "d", 8, 9, false},
        {true, "d", "p", 9, 9, false},
        {true, "d", "d", 9, 9, false},
    };
    for (const Geval& G : Gevallen) {
        Code(0, 12031) = G.Aangever;
        Code(1, 12031) = G.Partner;
        Controleer(G.BijVerzenden);
        const TWaarschuwing* Bsn = Zoek("Aangever - BSN is fout");
        const TWaarschuwing* Becon = Zoek("Beconnummer is niet correct");
        ASSERT_TRUE(Bsn && Becon) << Alles();
        EXPECT_EQ(Bsn->Soort, G.B) << G.BijVerzenden << G.Aangever << G.Partner;
        EXPECT_EQ(Becon->Soort, G.Bj) << G.BijVerzenden << G.Aangever << G.Partner;
        EXPECT_EQ(Lijst.MagDoorgaan, G.Mag) << G.BijVerzenden << G.Aangever << G.Partner << "\n" << Alles();
    }
    // A missing surname is 9 whatever the medium.
    Tekst(0, 10028) = "111222333";
    Kantoorgegevens.KantoorBecon = "123456";
    Tekst(0, 10021).clear();
    Herbereken();
    Code(0, 12031) = Code(1, 12031) = "p";
    Controleer(true);
    ASSERT_NE(Zoek("Aangever - Achternaam invullen"), nullptr);
    EXPECT_EQ(Zoek("Aangever - Achternaam invullen")->Soort, 9);
    EXPECT_FALSE(Lijst.MagDoorgaan);
}

// 01-01-9999 is a date the message would send as it stands: the check refuses it in either mode, as it refuses
// one that does not exist (00-00-0000, 29-02-1971) and one the calculation gives no age, more than 120 years before
// 2020 (01-01-1800); real dates of 2020 and before, a child's too, pass. (A filer born after 2020 has no partner
// situation, so no prefix either; one born on a date that cannot be, or long ago, still has his partner, and the
// prefix the other findings carry.)
TEST_F(VerzendcontroleTest, ABirthDateAfterTheYearOrThatIsNoDateBlocksSending) {
    Tekst(0, 10038) = "01072020";
    Herbereken();
    for (bool BijVerzenden : {false, true}) {
        Controleer(BijVerzenden);
        EXPECT_EQ(Lijst.Count(), 0) << Alles();
        EXPECT_TRUE(Lijst.MagDoorgaan);
    }
    for (const auto& [Datum, Melding] :
         {std::pair{"01019999", "Geboortedatum 01-01-9999 ligt na 2020"},
          std::pair{"29021971", "Aangever - Geboortedatum 29-02-1971 is geen bestaande datum"},
          std::pair{"00000000", "Aangever - Geboortedatum 00-00-0000 is geen bestaande datum"},
          std::pair{"01011800", "Aangever - Geboortedatum 01-01-1800 ligt v\xf3\xf3r 1900"}}) {
        SCOPED_TRACE(Datum);
        Tekst(0, 10027) = Datum;
        Herbereken();
        for (bool BijVerzenden : {false, true}) {
            Controleer(BijVerzenden);
            ASSERT_EQ(Aantal(Melding), 1) << Alles();
            EXPECT_EQ(Zoek(Melding)->Soort, 9);
            EXPECT_FALSE(Lijst.MagDoorgaan);
        }
    }
    // A byte that is no digit is named once, by the finding that names such bytes.
    Tekst(0, 10027) = "0101 999";
    Herbereken();
    Controleer(false);
    const auto Meldingen = this->Meldingen();
    EXPECT_EQ(std::count_if(Meldingen.begin(), Meldingen.end(),
                            [](const std::string& M) { return M.find("Geboortedatum") != std::string::npos; }),
              1)
        << Alles();
    EXPECT_EQ(Aantal("Geboortedatum bevat een teken dat geen cijfer is (0101 999): vul opnieuw in"), 1)
        << Alles();
    EXPECT_FALSE(Lijst.MagDoorgaan);
}

// The children of the child-related budget (their initials the partner's texts from 10004 on, their birth dates
// the filer's): a birth date the budget cannot count leaves the child out of it, so the check names each such
// date at the budget's page, in either mode, and the return may not be sent. A date that exists, of 2020 or
// before, passes; so does an empty row.
TEST_F(VerzendcontroleTest, AChildOfTheChildBudgetBornOnNoDateIsNamedAtItsPage) {
    struct Geval {
        const char* Geboren;
        std::string Melding;  // empty: no finding
    };
    const Geval Gevallen[] = {
        {"15062010", ""},
        {"31122020", ""},
        {"31022020", "Kindgebonden budget: geboortedatum kind 2 (P.) 31-02-2020 is geen bestaande datum"},
        {"01019999", "Kindgebonden budget: geboortedatum kind 2 (P.) 01-01-9999 ligt na 2020"},
        {"00000000", "Kindgebonden budget: geboortedatum kind 2 (P.) 00-00-0000 is geen bestaande datum"},
        {"1506\x01" "2010",
         "Kindgebonden budget: geboortedatum kind 2 (P.) bevat een teken dat geen cijfer is (15062010): vul opnieuw in"},
    };
    Tekst(1, 10005) = "P.";
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Geboren);
        Tekst(0, 10005) = G.Geboren;
        Herbereken();
        for (bool BijVerzenden : {false, true}) {
            Controleer(BijVerzenden);
            if (G.Melding.empty()) {
                EXPECT_EQ(Lijst.Count(), 0) << Alles();
                EXPECT_TRUE(Lijst.MagDoorgaan);
                continue;
            }
            ASSERT_EQ(Aantal(G.Melding), 1) << Alles();
            const TWaarschuwing& W = *Zoek(G.Melding);
            EXPECT_EQ(W.Soort, 9);
            EXPECT_EQ(W.Waarde, 0);
            EXPECT_EQ(W.Rubriek, "\\Aanslagen\\Kindgebonden budget");
            EXPECT_FALSE(Lijst.MagDoorgaan);
        }
    }
}

TEST_F(VerzendcontroleTest, PrefixFollowsThePartnerKind) {
    Tekst(0, 10021).clear();
    Tekst(1, 10021).clear();
    Herbereken();
    struct Geval {
        uint8_t Soort;
        const char* Partner;
    };
    const Geval Gevallen[] = {{2, "Echtgenoot - Achternaam invullen"},
                              {1, "Huisgenoot - Achternaam invullen"},
                              {0, " - Achternaam invullen"}};
    for (const Geval& G : Gevallen) {
        PartnerSoort = G.Soort;
        Controleer(false);
        EXPECT_EQ(Aantal("Aangever - Achternaam invullen"), 1) << Alles();
        EXPECT_EQ(Aantal(G.Partner), 1) << Alles();
    }
    // Without a partner the filer's prefix is empty, and the message of a wrong BSN abroad has two blanks.
    AlgemeneCode(11036).clear();
    Tekst(0, 10028) = "123";
    Code(0, 12010) = "c";
    Herbereken();
    ASSERT_EQ(PartnerAanwezig, 0);
    ASSERT_TRUE(IsBuitenlands[0]);
    Controleer(false);
    EXPECT_EQ(Aantal("Achternaam invullen"), 1) << Alles();
    EXPECT_EQ(Aantal("BSN is fout"), 1) << Alles();
    const TWaarschuwing* Kies = Zoek("Kies op verzendscherm  bij \"Wijze van verzenden\": Niet verzenden (Geen aangifte doen)");
    ASSERT_NE(Kies, nullptr) << Alles();
    EXPECT_EQ(Kies->Soort, 9);
}

// The first unseen converted card counts; a partner card takes the partner's prefix cut to 11 characters
// and person 1. The check clears the return's flag and sets it again at that card.
TEST_F(VerzendcontroleTest, FirstUnseenConvertedCardIsReportedAndSetsTheFlag) {
    Herbereken();
    KaartenNietGezienNaConversie = true;
    Controleer(false);
    EXPECT_FALSE(KaartenNietGezienNaConversie);
    EXPECT_EQ(Lijst.Count(), 0);

    NieuweKaart("0410.00", "E", 3, 100).Kaart.Conversiemerk = "*";
    NieuweKaart("0340.00", "A", 2, 100).Kaart.Conversiemerk = "*";
    Controleer(false);
    EXPECT_TRUE(KaartenNietGezienNaConversie);
    ASSERT_EQ(Lijst.Count(), 1) << Alles();
    const TWaarschuwing& W = Lijst.GetWaarschuwing(0);
    EXPECT_EQ(W.Melding, "Echtgenoot Nog niet alle kaarten gezien na conversie. (Aangifte 0410.00)");
    EXPECT_EQ(W.Soort, 6);
    EXPECT_EQ(W.Waarde, 1);
    EXPECT_EQ(W.Rubriek, "0410.00");
    EXPECT_EQ(W.PaginaIndex, -1);
    EXPECT_TRUE(Lijst.MagDoorgaan);

    // Without a partner the partner's card is passed over; the filer's is next. The partner's card, which counts
    // nowhere then, is named before it as the partner's figure a return without a partner holds.
    PartnerAanwezig = 0;
    Controleer(false);
    ASSERT_EQ(Lijst.Count(), 2) << Alles();
    EXPECT_EQ(Lijst.GetWaarschuwing(0).Melding, "Gegevens partner tellen niet mee zonder fiscale partner: 0410.00");
    EXPECT_EQ(Lijst.GetWaarschuwing(1).Melding, "Nog niet alle kaarten gezien na conversie. (Aangifte 0340.00)");
    EXPECT_EQ(Lijst.GetWaarschuwing(1).Waarde, 0);
}

// Findings of areas 1, 3, 9, 12, 13 and 14 in one return come in the order of the areas, filer before
// partner within an area.
TEST_F(VerzendcontroleTest, FindingsFollowTheAreas) {
    Bron.Vandaag = "15122020";
    Tekst(0, 10028) = "123";
    Tekst(1, 10028) = "456";
    Tekst(1, 10021).clear();
    Tekst(0, 10021).clear();
    Kantoorgegevens.KantoorBecon.clear();
    Herbereken();
    NieuweKaart("0340.00", "A", 2, 100).Kaart.Conversiemerk = "*";
    T(BerekeningsVariant[0], 0, 525) = 10;
    T(BerekeningsVariant[1], 1, 525) = 10;
    Controleer(false);
    const std::vector<std::string> Verwacht{
        "Uw systeemdatum (15122020) ligt v\xf3\xf3r eerste datum inzenden (01012021), dit kan storingen opleveren",
        "Nog niet alle kaarten gezien na conversie. (Aangifte 0340.00)",
        "Aangever - BSN is fout",
        "Aangever - BSN partner is fout (wordt meeverzonden)",
        "Echtgenoot - BSN is fout",
        "Echtgenoot - BSN partner is fout (wordt meeverzonden)",
        "Aangever - Achternaam invullen",
        "Echtgenoot - Achternaam invullen",
        "Aangever - Box 2 inkomsten waarover Nederland geen belasting mag heffen (rubriek 4570.00) zonder "
        "inkomsten in box 2 (2000.00 e.v.)?",
        "Echtgenoot - Box 2 inkomsten waarover Nederland geen belasting mag heffen (rubriek 4570.00) zonder "
        "inkomsten in box 2 (2000.00 e.v.)?",
        "Beconnummer is niet ingevuld",
    };
    EXPECT_EQ(Meldingen(), Verwacht) << Alles();
}

// A rubric is found through a key, else through a display text; not found, it is kept with page -1 and
// still counts for the verdict.
TEST_F(VerzendcontroleTest, RubricLookup) {
    Toc.Paginas.push_back({"\\Kantoor", "Kantoorgegevens"});
    Kantoorgegevens.KantoorBecon.clear();
    Tekst(1, 10021).clear();
    Herbereken();
    T(BerekeningsVariant[0], 0, 608) = 1;
    Controleer(false);
    const TWaarschuwing* Sleutel = Zoek("Echtgenoot - Achternaam invullen");
    const TWaarschuwing* Tekstmatch = Zoek("Beconnummer is niet ingevuld");
    const TWaarschuwing* Geen =
        Zoek("Aangever - Vrijgesteld inkomen met premieplicht vereist vrijgesteld inkomen bij internationale "
             "organisatie ");
    ASSERT_TRUE(Sleutel && Tekstmatch && Geen) << Alles();
    EXPECT_EQ(Sleutel->PaginaIndex, 1);
    EXPECT_EQ(Sleutel->Rubriek, "");
    EXPECT_EQ(Tekstmatch->PaginaIndex, 5);
    EXPECT_EQ(Tekstmatch->Rubriek, "");
    EXPECT_EQ(Geen->PaginaIndex, -1);
    EXPECT_EQ(Geen->Rubriek, "4000.00");
    EXPECT_EQ(Geen->Soort, 9);
    // The display text of an annual-accounts page.
    Int32 Index = -1;
    EXPECT_FALSE(Toc.ZoekOpSleutel("010.00  Bedrijfsgegevens", Index));
    EXPECT_TRUE(Toc.ZoekOpTekst("010.00  Bedrijfsgegevens", Index));
    // Only the surname of the partner blocks through its page; the lost rubric blocks as well.
    T(BerekeningsVariant[0], 0, 608) = 0;
    Tekst(1, 10021) = "de Vries";
    Controleer(false);
    EXPECT_TRUE(Lijst.MagDoorgaan) << Alles();
    T(BerekeningsVariant[0], 0, 608) = 1;
    Controleer(false);
    EXPECT_FALSE(Lijst.MagDoorgaan);
}

TEST_F(VerzendcontroleTest, DuplicateTuplesOfElectronicPersonsInSendingMode) {
    Herbereken();
    DubbelRegels = {{"Niveau een", Int32{1}}, {"Niveau nul", Int32{0}}, {"Dubbel", std::nullopt}};
    Controleer(true);
    EXPECT_EQ(TTestDubbelControle::Gemaakt, 2);
    EXPECT_EQ(TTestDubbelControle::Levend, 0);
    ASSERT_EQ(Lijst.Count(), 6) << Alles();
    const std::pair<const char*, Int32> Verwacht[] = {{"Niveau een", 8}, {"Niveau nul", 9}, {"Dubbel", 9}};
    for (int I = 0; I < 6; ++I) {
        const TWaarschuwing& W = Lijst.GetWaarschuwing(I);
        EXPECT_EQ(W.Melding, Verwacht[I % 3].first);
        EXPECT_EQ(W.Soort, Verwacht[I % 3].second);
        EXPECT_EQ(W.Waarde, I / 3);
        EXPECT_EQ(W.Extra, "Elektronische_aangifte_met_QTR");
        EXPECT_EQ(W.PaginaIndex, -1);
        EXPECT_EQ(W.Rubriek, "");
    }
    EXPECT_FALSE(Lijst.MagDoorgaan);

    // Did not run: a note, then its lines.
    DubbelLoopt = false;
    DubbelRegels = {{"Regel", Int32{3}}};
    Code(1, 12031) = "p";
    Controleer(true);
    // The two media differ, so each person's medium text comes first.
    ASSERT_EQ(Lijst.Count(), 4) << Alles();
    EXPECT_EQ(Lijst.GetWaarschuwing(1).Melding, "Echtgenoot - Aangifte afdrukken op papier (Pdf-biljet)");
    EXPECT_EQ(Lijst.GetWaarschuwing(2).Melding, "XBRL dubbel controle is uitgeschakeld");
    EXPECT_EQ(Lijst.GetWaarschuwing(2).Soort, 2);
    EXPECT_EQ(Lijst.GetWaarschuwing(2).Rubriek, "4000.00");
    EXPECT_EQ(Lijst.GetWaarschuwing(3).Melding, "Regel");
    EXPECT_EQ(Lijst.GetWaarschuwing(3).Soort, 8);
    EXPECT_TRUE(Lijst.MagDoorgaan);

    // Review mode, or nobody electronic: no checker.
    TTestDubbelControle::Gemaakt = 0;
    Controleer(false);
    Code(0, 12031) = "p";
    Controleer(true);
    EXPECT_EQ(TTestDubbelControle::Gemaakt, 0);

    // A checker that throws is freed; the exception ends the run.
    Code(0, 12031) = "d";
    DubbelGooit = true;
    EXPECT_THROW(Controleer(true), std::runtime_error);
    EXPECT_EQ(TTestDubbelControle::Gemaakt, 1);
    EXPECT_EQ(TTestDubbelControle::Levend, 0);
}

// A line of the message's build that names its rubric (the error of more cards of a rubric than the message
// takes) leads to the rubric's page; every line is shown without the control bytes of the texts it names.
TEST_F(VerzendcontroleTest, ADuplicateCheckLineLeadsToItsRubricWithoutControlBytes) {
    Herbereken();
    Toc.Paginas.push_back({"\\Aangifte\\0110.00", "0110.00  Loon"});
    DubbelRegels = {{"0110.00: Niet meer dan 99 specificaties toegestaan", std::nullopt, "0110.00"},
                    {"Datum bevat ongeldige datum 15-\x01" "3-2020", Int32{0}}};
    Code(1, 12031) = "p";
    Controleer(true);
    ASSERT_EQ(Lijst.Count(), 4) << Alles();
    const TWaarschuwing& Rubriek = Lijst.GetWaarschuwing(2);
    EXPECT_EQ(Rubriek.Melding, "0110.00: Niet meer dan 99 specificaties toegestaan");
    EXPECT_EQ(Rubriek.Soort, 9);
    EXPECT_EQ(Rubriek.PaginaIndex, static_cast<Int32>(Toc.Paginas.size()) - 1);
    EXPECT_EQ(Rubriek.Rubriek, "");
    EXPECT_EQ(Lijst.GetWaarschuwing(3).Melding, "Datum bevat ongeldige datum 15-3-2020");
    EXPECT_EQ(Lijst.GetWaarschuwing(3).PaginaIndex, -1);
    EXPECT_FALSE(Lijst.MagDoorgaan);
}

TEST_F(VerzendcontroleTest, WindowsVersionOnlyInSendingMode) {
    Herbereken();
    Bron.Windowsversie = 10;
    Controleer(false);
    EXPECT_EQ(Lijst.Count(), 0);
    Controleer(true);
    ASSERT_EQ(Lijst.Count(), 1) << Alles();
    EXPECT_EQ(Lijst.GetWaarschuwing(0).Melding, "Digipoort vereist Windows 7 of hoger");
    EXPECT_EQ(Lijst.GetWaarschuwing(0).Soort, 8);
    Bron.Windowsversie = 11;
    Controleer(true);
    EXPECT_EQ(Lijst.Count(), 0);
    EXPECT_EQ(StandaardVerzendControleBron("x", nullptr).Windowsversie, 13);
}

// A placeholder software identity is flagged when sending electronically, not on a warnings refresh nor for
// a return on paper; the running program's view carries the build's identity.
TEST_F(VerzendcontroleTest, PlaceholderSoftwareIdentityIsFlaggedWhenSending) {
    Herbereken();
    Bron.Windowsversie = 11;
    const AnsiString Melding = "Deze uitgave heeft geen softwareleverancierscode en leveranciersnummer van de "
                               "Belastingdienst (ONBEKEND / 00000000)";
    struct Geval {
        const char* code;
        const char* nummer;
        bool bijVerzenden;
        bool gemeld;
    };
    const Geval gevallen[] = {
        {"ONBEKEND", "00000000", true, true},  {"AB123", "00000000", true, true},
        {"ONBEKEND", "12345678", true, true},  {"AB123", "12345678", true, false},
        {"ONBEKEND", "00000000", false, false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.code) + " " + g.nummer + (g.bijVerzenden ? " sending" : " refresh"));
        Bron.Leverancierscode = g.code;
        Bron.Leveranciersnummer = g.nummer;
        Controleer(g.bijVerzenden);
        ASSERT_EQ(Lijst.Count(), g.gemeld ? 1 : 0) << Alles();
        if (g.gemeld) {
            EXPECT_EQ(Lijst.GetWaarschuwing(0).Melding, "Deze uitgave heeft geen softwareleverancierscode en "
                                                          "leveranciersnummer van de Belastingdienst (" +
                                                              AnsiString(g.code) + " / " + g.nummer + ")");
            EXPECT_EQ(Lijst.GetWaarschuwing(0).Soort, 8);
        }
    }
    // On paper the message is not sent: nothing to flag.
    Bron.Leverancierscode = "ONBEKEND";
    Bron.Leveranciersnummer = "00000000";
    PersoonsCode(0, 12031) = PersoonsCode(1, 12031) = "p";
    Controleer(true);
    EXPECT_EQ(Aantal(Melding), 0) << Alles();
    const TXbrlInstellingen Bouw = XbrlBouwInstellingen();
    EXPECT_EQ(StandaardVerzendControleBron("x", nullptr).Leverancierscode, Bouw.Leverancierscode);
    EXPECT_EQ(StandaardVerzendControleBron("x", nullptr).Leveranciersnummer, Bouw.Leveranciersnummer);
}

}  // namespace

namespace {

// The check's only writes: the conversion flag and the validated country codes. The return is not marked
// changed by them.
TEST_F(VerzendcontroleTest, WritesOnlyTheFlagAndTheCountryCodes) {
    Tekst(1, 10020) = "15032020";  // died in March: item 6022 is 3
    Tekst(0, 10139) = "bel";
    Herbereken();
    Gewijzigd = false;
    Controleer(false);
    EXPECT_EQ(Tekst(0, 10139), "BEL");
    EXPECT_EQ(Aantal("Geen correct land bij vertegenwoordiger overledene ingevuld"), 0) << Alles();
    EXPECT_FALSE(Gewijzigd);
}

// The person block in its own numbering: the month of death is item 6022, the annuity premiums 6151 and
// 6152, the income at the first deviating rate 6045; the items seven lower mean other things.
TEST_F(VerzendcontroleTest, PersonBlockItems) {
    PersoonsItem(0, 6015) = 3;
    Herbereken();
    Controleer(false);
    EXPECT_EQ(Aantal("Aangever - Is overleden. "), 0) << Alles();
    Tekst(0, 10020) = "15032020";
    Herbereken();
    ASSERT_EQ(PersoonsItem(0, 6022), 3);
    Controleer(false);
    EXPECT_EQ(Aantal("Aangever - Is overleden. "), 1) << Alles();

    Tekst(0, 10020).clear();
    const std::string Lijfrente = "Aangever - Wereld/Premie-inkomen 4/4 premies lijfrente FOR hoger dan in wereldinkomen";
    const std::string Land = "Aangever - Vul een correcte landcode in van een verdragsland bij afwijkend tarief";
    Code(0, 12010) = "c";
    PersoonsItem(0, 6144) = 100;
    PersoonsItem(0, 6038) = 100;
    Tekst(0, 10165) = "XYZ";
    Herbereken();
    ASSERT_TRUE(IsBuitenlands[0]);
    Controleer(false);
    EXPECT_EQ(Aantal(Lijfrente), 0) << Alles();
    EXPECT_EQ(Aantal(Land), 0) << Alles();
    // 60 + 50 above a world income of 100.
    PersoonsItem(0, 6151) = 60;
    PersoonsItem(0, 6152) = 50;
    Wereld = {{0, 54}};
    WereldWaarden = {100};
    PersoonsItem(0, 6045) = 100;
    Herbereken();
    Controleer(false);
    EXPECT_EQ(Aantal(Lijfrente), 1) << Alles();
    EXPECT_EQ(Aantal(Land), 1) << Alles();
    WereldWaarden = {110};
    Controleer(false);
    EXPECT_EQ(Aantal(Lijfrente), 0) << Alles();
}

// The status queries behind rows of the foreign situation, on a C-form filer without a qualifying claim.
TEST_F(VerzendcontroleTest, QueriesOfTheForeignSituation) {
    const std::string Rij7 =
        "Aangever - Gekozen voor woonachtig in Belgie/Suriname/Aruba, maar woonland niet in  BEL/SUR/ABW";
    const std::string Rij9 =
        "Aangever - Non-discriminatieregel voor Belgi\xeb (d.w.z. inkomen uit Nederland) \xe9n niet "
        "belastingplichtig (d.w.z inkomen/bezit) in Nederland ?";
    Code(0, 12010) = "c";
    Tekst(0, 10151) = "BEL";
    Code(0, 12077) = "j";
    Herbereken();
    ASSERT_EQ(T(2, 0, 691), 3);
    Controleer(false);
    EXPECT_EQ(Aantal(Rij9), 1) << Alles();
    EXPECT_EQ(Aantal(Rij7), 0) << Alles();

    Tekst(0, 10151) = "DEU";
    Herbereken();
    Controleer(false);
    EXPECT_EQ(Aantal(Rij9), 0) << Alles();
    EXPECT_EQ(Aantal(Rij7), 1) << Alles();

    Tekst(1, 10183) = "Notitie";
    Controleer(false);
    EXPECT_EQ(Aantal("Aangifte met aantekeningen"), 1) << Alles();
}

// Dates and numbers that are not what they should be behave as invalid values and crash nothing.
TEST_F(VerzendcontroleTest, BadInput) {
    Tekst(0, 10037) = "j";
    Tekst(0, 10038) = "ab0c2020";
    Tekst(0, 10028) = std::string(40, '9');
    Tekst(0, 10080) = "ab0c2020";
    Tekst(0, 10138) = "ab0c2019";
    AlgemeneCode(11030) = "j";
    Tekst(1, 10021) = std::string("\x01\x02\x7f\x1b", 4);
    Code(0, 12010) = "c";
    Tekst(0, 10156) = "ABCDEF";
    Tekst(0, 10151) = "BE";
    Herbereken();
    Bron.Vandaag = "xx";
    Controleer(true);
    EXPECT_EQ(Aantal("Ingevuld jongste kind niet 6 maanden in huishouding: ouder kind invullen  OF  kind niet invullen"), 0);
    EXPECT_EQ(Aantal("Aangever - BSN is fout"), 1) << Alles();
    // Filled is all the row asks.
    EXPECT_EQ(Aantal("Aangever - Aangifte is reeds verzonden op ab-0c-2020"), 1) << Alles();
    EXPECT_EQ(Aantal("Aangever - Geen gezamenlijk adres en echtscheiding v\xf3\xf3r 2020, kies dan niet voor gehuwd"), 0);
    EXPECT_EQ(Aantal("Aangever - Nationaliteit: Vul een correcte landcode in "), 1) << Alles();
    EXPECT_EQ(Aantal("Aangever - Vul een correcte landcode van het WOONLAND in "), 1) << Alles();
    // A partner indicator without a partner record.
    PartnerAanwezig = 2;
    WisPersoonsgegevens();
    Controleer(false);
    EXPECT_EQ(Aantal("Echtgenoot - Achternaam invullen"), 1) << Alles();
}

// The youngest child: born on 1 July stays quiet, a day later blocks whatever the medium.
TEST_F(VerzendcontroleTest, YoungestChildBoundary) {
    Tekst(0, 10037) = "j";
    Herbereken();
    Code(0, 12031) = Code(1, 12031) = "p";
    const std::string Melding =
        "Ingevuld jongste kind niet 6 maanden in huishouding: ouder kind invullen  OF  kind niet invullen";
    Tekst(0, 10038) = "01072020";
    Controleer(true);
    EXPECT_EQ(Aantal(Melding), 0);
    Tekst(0, 10038) = "02072020";
    Controleer(true);
    ASSERT_EQ(Aantal(Melding), 1);
    EXPECT_EQ(Zoek(Melding)->Soort, 9);
    EXPECT_FALSE(Lijst.MagDoorgaan);
}

}  // namespace

namespace {

// Boundaries of the rows on initials, refund accounts and the office's BECON number.
TEST_F(VerzendcontroleTest, BoundariesOfInitialsAccountsAndBecon) {
    Herbereken();
    const std::string Voorletters = "Aangever - Voorletters bij elektronische verzending ingekort tot 10 karakters ";
    const std::string Rekening = "Aangever - Rekeningnummer teruggaaf niet correct";
    struct Geval {
        const char* Voorletters;
        const char* Rekening;
        int MetVoorletters, MetRekening;
    };
    const Geval Gevallen[] = {
        {"A.B.C.D.E.", "", 0, 0},          // ten characters
        {"A.B.C.D.E.F", "12", 1, 1},       // eleven; two digits are no account
        {"J.", "123456782", 0, 1},         // nine digits failing the eleven test: 9+16+...+16+2 = 158
        {"J.", "123456789", 0, 0},         // nine digits passing it: 165 = 15 x 11
        {"J.", "1234567890", 0, 0},        // ten or more characters are never reported
        {"J.", "NL00BANK0123456789", 0, 0},
    };
    for (const Geval& G : Gevallen) {
        Tekst(0, 10114) = G.Voorletters;
        Tekst(0, 10060) = G.Rekening;
        Controleer(false);
        EXPECT_EQ(Aantal(Voorletters), G.MetVoorletters) << G.Voorletters;
        EXPECT_EQ(Aantal(Rekening), G.MetRekening) << G.Rekening;
    }
    Kantoorgegevens.KantoorBecon.clear();
    Controleer(false);
    EXPECT_EQ(Aantal("Beconnummer is niet ingevuld"), 1);
    EXPECT_EQ(Aantal("Beconnummer is niet correct"), 0);
    // A sending BECON number of blanks only is not checked.
    Kantoorgegevens.KantoorBecon = "123456";
    Kantoorgegevens.VerzendBecon = "   ";
    Controleer(false);
    EXPECT_EQ(Lijst.Count(), 0) << Alles();
}

}  // namespace

namespace {

TEST_F(VerzendcontroleTest, PersonalDataRubricPaths) {
    struct Geval {
        int Wie, Nummer;
        const char* Pad;
    };
    const Geval Gevallen[] = {
        {0, 1, "\\Persoon\\Aangever"}, {0, 2, "\\Persoon\\Partner"},  {0, 3, "\\Persoon\\Aangever"},
        {0, 4, "\\Persoon\\Situatie"}, {0, 5, "\\Persoon\\Aangever"}, {1, 1, "\\Persoon\\Partner"},
        {1, 2, "\\Persoon\\Aangever"}, {1, 3, "\\Persoon\\Partner"},  {1, 4, "\\Persoon\\Situatie"},
        {1, 5, "\\Persoon\\Partner"},
    };
    for (const Geval& G : Gevallen) EXPECT_EQ(PersoonsRubriekPad(G.Wie, G.Nummer), G.Pad) << G.Wie << G.Nummer;
}

// A migrant's total adds the cards of the Dutch period, and says so when that part is positive.
TEST_F(VerzendcontroleTest, TotalWithTheDutchPeriod) {
    Code(0, 12010) = "m";
    Code(0, 12080) = "e";
    Tekst(0, 10155) = "15062020";
    NieuweKaart("0611.00", "A", 3, 300);
    NieuweKaart("0611.00", "C", 3, 200);
    Herbereken();
    ASSERT_TRUE(IsMBiljet[0]);
    AnsiString Kenmerk = "x";
    EXPECT_EQ(TotaalMetNLPeriode(0, 1169, Kenmerk), 500);
    EXPECT_EQ(Kenmerk, "Nederl.periode");
    EXPECT_EQ(TotaalMetNLPeriode(1, 1169, Kenmerk), 0);
    EXPECT_EQ(Kenmerk, "");
}

}  // namespace

// The running program's view checks the return message for duplicate rows; a person other than the
// filer and the partner is not checked.
TEST(VerzendcontroleDubbel, StandaardBronControleertHetBericht) {
    const TVerzendControleBron Bron = StandaardVerzendControleBron("x", nullptr);
    ASSERT_TRUE(Bron.MaakDubbelControle);
    const auto Controle = Bron.MaakDubbelControle();
    ASSERT_TRUE(Controle);
    EXPECT_FALSE(Controle->ControleerDubbeleTuples(2));
    EXPECT_TRUE(Controle->Resultaten().empty());
}
