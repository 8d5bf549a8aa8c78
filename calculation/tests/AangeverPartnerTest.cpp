#include "calculation/AangeverPartner.h"
#include "calculation/Verdeling.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calculation/Lijfrente.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Toeslagen.h"
#include "calculation/VolgendJaar.h"
#include "calculation/VolgendJaarBerekening.h"
#include "calculation/VolgendJaarPosities.h"
#include "calculation/Winst.h"
#include "calculation/tests/RekenTestHulp.h"
#include "foundation/VitUtils.h"
#include "platform/rt/TestPaths.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Investeringen.h"
#include "returndata/Middeling.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Slotrecords.h"

namespace {

// The globals a header declares: the name of each variable of each `extern` declaration (a function pointer left
// out), several names of one declaration each on their own.
std::vector<std::string> Globalen(const std::filesystem::path& Header) {
    std::ifstream In(Header);
    std::vector<std::string> Namen;
    std::string Regel;
    while (std::getline(In, Regel)) {
        if (Regel.rfind("extern ", 0) != 0 || Regel.find('(') != std::string::npos) continue;
        std::string Decl = Regel.substr(0, Regel.find(';'));
        // Split at the commas outside template arguments; the name is each part's last word.
        int Diepte = 0;
        std::string Deel;
        const auto Neem = [&Namen](const std::string& D) {
            const auto Woord = [](char C) { return std::isalnum(static_cast<unsigned char>(C)) || C == '_'; };
            std::size_t Eind = D.size();
            while (Eind > 0 && !Woord(D[Eind - 1])) --Eind;
            std::size_t Begin = Eind;
            while (Begin > 0 && Woord(D[Begin - 1])) --Begin;
            Namen.push_back(D.substr(Begin, Eind - Begin));
        };
        for (char C : Decl) {
            if (C == '<') ++Diepte;
            if (C == '>') --Diepte;
            if (C == ',' && Diepte == 0) {
                Neem(Deel);
                Deel.clear();
            } else {
                Deel += C;
            }
        }
        Neem(Deel);
    }
    return Namen;
}

// The names a record of the table stands for ("Uitstelvlag1/Uitstelvlag2": two).
std::vector<std::string> Namen(const TPersoonsrecord& R) {
    std::vector<std::string> Uit;
    std::stringstream In{std::string(R.Naam)};
    std::string Naam;
    while (std::getline(In, Naam, '/')) Uit.push_back(Naam);
    return Uit;
}

class AangeverPartnerTest : public RekenTest {
protected:
    void SetUp() override {
        RekenTest::SetUp();
        WisInvoer();
        AlgemeneCodes = {};
        MaakKaartenbak();
        KaartVulteller = 1;
        MaakPriveKaarten();
        Ondernemingen.WisAlles();
        WisSlotlijsten();
        PartnerAanwezig = 2;
    }
    void TearDown() override {
        Ondernemingen.WisAlles();
        WisSlotlijsten();
    }
    static void WisSlotlijsten() {
        Percelenlijst = {};
        Leningenlijst = {};
        ABlijst = {};
    }

    static void Kaart(const char* letter, Int32 bedrag) {
        TKaartPositie& k = KaartOp(KaartVulteller++);
        k.Status = KaartInGebruik;
        k.Kaart.KaartCode = "0110.00";
        k.Kaart.Persoonsletter = letter;
        k.Kaart.Bedrag[1] = bedrag;
    }

    static void VulBeidePersonen() {
        for (int p = 0; p <= 1; ++p) {
            T(0, p, 11) = 1000 + p;
            T(1, p, 444) = 2000 + p;
            PersoonsItem(p, 6100) = 10 + p;
            TotaalItem(p, 1200) = 20 + p;
            Inhaalruimtetabel[p][3][4] = 30 + p;
            NietGerZATabel[p][2][1] = 40 + p;
            PersoonsTekst(p, 10021) = p == 0 ? "Jan" : "Els";
            PersoonsCode(p, 12050) = p == 0 ? "j" : "n";
            IndPersoon[p][5] = 50 + p;
            Middelingsjaren[2][p][7] = 60 + p;
            Rekenwaarden[p] = 70 + p;
            KorteWaardetabel[p][1][3] = 80 + p;
        }
        PersoonsTekst(0, 10005) = "kind";
        Kaart("A", 1);
        Kaart("E", 2);
        Kaart("CG", 3);
    }
};

TEST_F(AangeverPartnerTest, ColumnLetters) {
    struct Geval {
        const char *in, *uit;
    };
    const Geval gevallen[] = {{"A", "E"}, {"E", "A"}, {"B", "F"}, {"F", "B"}, {"C", "G"},
                              {"G", "C"}, {"", "A"},  {"D", "A"}, {"AE", "A"}};
    for (const auto& g : gevallen) EXPECT_EQ(KaartKolomOmgewisseld(g.in), g.uit) << g.in;
}

TEST_F(AangeverPartnerTest, SwappingTwiceRestoresTheTables) {
    VulBeidePersonen();
    const auto waarden = Tabel().w;
    const auto blok = Persoonsblok;
    const auto totalen = Totaaltabel;
    const auto teksten = Persoonsgegevens;
    const auto codes = Persoonscodes;
    const auto kort = KorteWaardetabel;
    WisselAangeverPartner(false);
    EXPECT_EQ(T(0, 0, 11), 1001);
    EXPECT_EQ(PersoonsItem(0, 6100), 11);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Els");
    EXPECT_EQ(PersoonsTekst(0, 10005), "kind");  // household texts stay
    EXPECT_EQ(KaartOp(1).Kaart.Persoonsletter, "E");
    EXPECT_EQ(KaartOp(2).Kaart.Persoonsletter, "A");
    EXPECT_EQ(Middelingsjaren[2][0][7], 61);
    WisselAangeverPartner(false);
    EXPECT_EQ(Tabel().w, waarden);
    EXPECT_EQ(Persoonsblok, blok);
    EXPECT_EQ(Totaaltabel, totalen);
    EXPECT_EQ(Persoonsgegevens, teksten);
    EXPECT_EQ(Persoonscodes, codes);
    EXPECT_EQ(KorteWaardetabel, kort);
    EXPECT_EQ(KaartOp(1).Kaart.Persoonsletter, "A");
    EXPECT_EQ(KaartOp(3).Kaart.Persoonsletter, "E");  // an unknown letter became "A" on the first swap
}

// Each person's results and share-screen figures in an enterprise record go with the person.
TEST_F(AangeverPartnerTest, EnterpriseFiguresFollowThePerson) {
    TOndernemingsrecord r;
    r.ZetEigenaar(0);
    r.ZetEigenaarLetter("a");
    for (int f = 1; f <= 20; ++f) r.ZetResultaatcijfer(0, f, 100 + f);
    r.ZetDerdeRij(0, 7);
    r.ZetEindvermogen(0, 40000);
    r.ZetBeginvermogen(0, 30000);
    r.ZetWinstaandeel(0, 25000);
    r.ZetPartnertabel(0, 0, 700);
    r.ZetPartnertabel(0, 1, 300);
    Ondernemingen.VoegToe(r);
    WisselAangeverPartner(false);
    const TOndernemingsrecord& na = Ondernemingen.GetOnderneming(0).Ondernemingsrecord;
    EXPECT_EQ(na.Eigenaar(), 1);
    for (int f = 1; f <= 20; ++f) {
        EXPECT_EQ(na.Resultaatcijfer(1, f), 100 + f) << f;
        EXPECT_EQ(na.Resultaatcijfer(0, f), 0) << f;
    }
    EXPECT_EQ(na.DerdeRij(1), 7);
    EXPECT_EQ(na.DerdeRij(0), 0);
    EXPECT_EQ(na.Eindvermogen(1), 40000);
    EXPECT_EQ(na.Beginvermogen(1), 30000);
    EXPECT_EQ(na.Winstaandeel(1), 25000);
    EXPECT_EQ(na.Partnertabel(1, 0), 700);
    EXPECT_EQ(na.Partnertabel(1, 1), 300);
    EXPECT_EQ(na.Eindvermogen(0), 0);
    EXPECT_EQ(na.Partnertabel(0, 0), 0);
    WisselAangeverPartner(false);
    EXPECT_TRUE(Ondernemingen.GetOnderneming(0).Ondernemingsrecord == r);
}

TEST_F(AangeverPartnerTest, ChildCodeStaysWithTheFilerUnlessThePartnerFilesAnotherForm) {
    struct Geval {
        const char *filer, *partner;    // the forms (code 12010)
        const char *code0, *code1;      // code 12065 after the swap
    } gevallen[] = {
        {"", "", "j", ""},     // the same form: the household's youngest child stays with the filer
        {"m", "p", "n", "j"},  // another form: each person's code goes with the person
    };
    for (const auto& g : gevallen) {
        PersoonsCode(0, 12010) = g.filer;
        PersoonsCode(1, 12010) = g.partner;
        BepaalBiljetEnJongsteKind();  // the recalculation's form step
        PersoonsCode(0, 12065) = "j";
        PersoonsCode(1, 12065) = "n";
        WisselAangeverPartner(false);
        EXPECT_EQ(PersoonsCode(0, 12065), g.code0) << g.filer << "/" << g.partner;
        EXPECT_EQ(PersoonsCode(1, 12065), g.code1) << g.filer << "/" << g.partner;
    }
}

// What the screens ask once for the couple (or once for the return) lies in one person's record and is read
// from there whoever files: the swap leaves it at its place, and the swap back finds it there. The filer's
// answers (the migration kind, last year's situation that the conversion wrote and the hint the recalculation
// made of it, the period of marriage, the divorce date, the report's print choices, the address in the page
// header, the rent allowance's co-residents, the child budget received, the weeks of possible tax interest,
// the time spent, the date and place of signing, the representative of a deceased filer) stay the filer's;
// the partner's "Bij wie afdrukken?" of the allowances and the co-residents' child markers stay the
// partner's, and so does what the partner's record holds of those the filer answers.
TEST_F(AangeverPartnerTest, TheCouplesAnswersStayAtTheirPlace) {
    VulBeidePersonen();
    struct Code {
        int item;
        const char *filer, *partner;
    };
    const Code codes[] = {{12080, "e", ""},  {12024, "n", "j"}, {12027, "j", ""},  {12048, "a", "p"},
                          {12088, "j", "n"}, {12090, "j", ""},  {12091, "j", ""},  {12092, "j", ""},
                          {12093, "j", ""},  {12110, "j", "a"}, {12114, "v", ""},  {12118, "j", "n"},
                          {12124, "j", ""},  {12101, "2", "4"}, {12102, "1", ""},  {12084, "j", ""},
                          {12029, "m", ""},  {12108, "w", "t"}};
    for (const Code& c : codes) {
        PersoonsCode(0, c.item) = c.filer;
        PersoonsCode(1, c.item) = c.partner;
    }
    struct Tekst {
        int item;
        const char *filer, *partner;
    };
    const Tekst teksten[] = {{10001, "Vorig jaar: heel jaar gehuwd ", ""},
                             {10016, "0101-1506", ""},
                             {10138, "01062020", ""},
                             {10032, "01011990", "j"},
                             {10029, "15042021", ""},
                             {10030, "Utrecht", ""},
                             {10058, "Kantoor", "Kantoor"},
                             {10123, "Vermeulen", ""},
                             {10139, "BEL", ""}};
    for (const Tekst& t : teksten) {
        PersoonsTekst(0, t.item) = t.filer;
        PersoonsTekst(1, t.item) = t.partner;
    }
    struct Item {
        int item;
        Int32 filer, partner;
    };
    const Item items[] = {{6628, 12000, 0}, {6699, 1500, 0}, {6124, 13, 0}, {6364, 3600000, 0}};
    for (const Item& i : items) {
        PersoonsItem(0, i.item) = i.filer;
        PersoonsItem(1, i.item) = i.partner;
    }
    PersoonsCode(0, 12007) = "m";
    PersoonsCode(1, 12007) = "v";
    for (int keer = 1; keer <= 2; ++keer) {
        SCOPED_TRACE(keer);
        WisselAangeverPartner(false);
        for (const Code& c : codes) {
            EXPECT_EQ(PersoonsCode(0, c.item), c.filer) << c.item;
            EXPECT_EQ(PersoonsCode(1, c.item), c.partner) << c.item;
        }
        for (const Tekst& t : teksten) {
            EXPECT_EQ(PersoonsTekst(0, t.item), t.filer) << t.item;
            EXPECT_EQ(PersoonsTekst(1, t.item), t.partner) << t.item;
        }
        for (const Item& i : items) {
            EXPECT_EQ(PersoonsItem(0, i.item), i.filer) << i.item;
            EXPECT_EQ(PersoonsItem(1, i.item), i.partner) << i.item;
        }
    }
    // The person's own answers and figures change places.
    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsCode(0, 12007), "v");
    EXPECT_EQ(PersoonsCode(1, 12007), "m");
    EXPECT_EQ(PersoonsItem(0, 6100), 11);
}

// A partner who shares the filer's address ("Partner deelt adres met aangever") shows the filer's: the new filer
// lives there too, and the partner's own address, hidden behind the shared one, is kept for when the box is
// unticked. Without the shared address each takes his own along.
TEST_F(AangeverPartnerTest, TheSharedAddressStaysWithTheFilerAndThePartnersOwnIsKept) {
    VulBeidePersonen();
    const std::pair<int, const char*> adres[] = {{10022, "Dorpsstraat"}, {10119, "7"},       {10120, "a"},
                                                 {10026, "1234 AB"},     {10023, "Utrecht"}, {10111, "Nederland"},
                                                 {10137, "NLD"}};
    const std::pair<int, const char*> eigen[] = {{10022, "Kerkweg"}, {10119, "12"},      {10120, ""},
                                                 {10026, "9999 ZZ"}, {10023, "Zwolle"}, {10111, "Nederland"},
                                                 {10137, "NLD"}};
    for (std::size_t a = 0; a < std::size(adres); ++a) {
        PersoonsTekst(0, adres[a].first) = adres[a].second;
        PersoonsTekst(1, eigen[a].first) = eigen[a].second;
    }
    AlgemeneCode(11049) = "j";
    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsTekst(0, 10021), "Els");  // the new filer
    for (std::size_t a = 0; a < std::size(adres); ++a) {
        EXPECT_EQ(PersoonsTekst(0, adres[a].first), adres[a].second) << adres[a].first;
        EXPECT_EQ(PersoonsTekst(1, eigen[a].first), eigen[a].second) << eigen[a].first;
    }
    AnsiString regel;
    AdresRegel(0, regel);
    EXPECT_EQ(regel, "Dorpsstraat 7a");
    AdresRegel(1, regel);
    EXPECT_EQ(regel, "Dorpsstraat 7a");
    AlgemeneCode(11049) = "n";
    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsTekst(0, 10022), "Kerkweg");
    EXPECT_EQ(PersoonsTekst(1, 10022), "Dorpsstraat");
    AdresRegel(0, regel);
    EXPECT_EQ(regel, "Kerkweg 12");
}

// The split page's parts, kept in the filer's record. A part of the own home, the personal deductions or the
// box-3 base is the partner's share of the pair's amount, the filer has the rest: after a swap the new partner
// is the former filer, whose share is the pair's amount less the part; a part typed above the pair's amount
// comes back as typed. Of partners all year the pair's own home is 10.000 (item 139 of the pair in variant 1),
// the part 3.000: the new partner's is 10.000 - 3.000 = 7.000; a part of 12.000 becomes 10.000 - 12.000 =
// -2.000, of which the new partner has nothing (the recalculation limits a part to 0 .. the pair's amount) and
// the new filer all, as the former partner had; 10.000 + 2.000 = 12.000 again. A couple over its one Dutch
// period divides the gifts of that period (1.500, entity 6): 600 becomes 900. Two migrants divide their box-3
// base of the Dutch periods (4.000, entity 6, for 6327) and of the foreign periods (2.500, entity 10, for 6328).
// The own home of a couple over its one Dutch period, and any part of a couple that does not divide (partners
// for part of the year who are not computed together), is read by nothing: it stays as it was.
TEST_F(AangeverPartnerTest, ASharePartBecomesThePairsAmountLessItselfWhereTheCoupleDividesIt) {
    enum Paar { HeelJaar, EenNLDPeriode, TweeMigranten, Apart };
    struct Geval {
        Paar paar;
        int deel;
        Int32 getypt, gewisseld;
    };
    const Geval gevallen[] = {
        {HeelJaar, 6342, 3000, 7000},     {HeelJaar, 6342, 12000, -2000}, {HeelJaar, 6342, 0, 10000},
        {HeelJaar, 6347, 400, 1100},      {EenNLDPeriode, 6347, 600, 900}, {EenNLDPeriode, 6342, 3000, 3000},
        {TweeMigranten, 6327, 1000, 3000}, {TweeMigranten, 6328, 500, 2000}, {Apart, 6342, 3000, 3000},
        {Apart, 6347, 400, 400},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.paar) + " " + std::to_string(g.deel) + " " + std::to_string(g.getypt));
        PartnerStatus = g.paar == HeelJaar || g.paar == TweeMigranten ? 2 : 5;
        const bool migranten = g.paar == EenNLDPeriode || g.paar == TweeMigranten;
        IsMBiljet = {migranten, migranten, migranten};
        ZelfdeNLDPeriode = g.paar == EenNLDPeriode;
        BerekeningsVariant = g.paar == EenNLDPeriode ? std::array<Int32, 2>{2, 2} : std::array<Int32, 2>{1, 1};
        T(1, 2, 139) = 10000;
        T(1, 2, 392) = 1500;  // the gifts of the year: all of them are of the Dutch period
        T(1, 6, 139) = 8000;
        T(1, 6, 392) = 1500;
        T(1, 2, 279) = 0;  // two migrants' box-3 base lies in their periods
        T(1, 6, 279) = 4000;
        T(1, 10, 279) = 2500;
        PersoonsItem(0, g.deel) = g.getypt;
        WisselAangeverPartner(false);
        EXPECT_EQ(PersoonsItem(0, g.deel), g.gewisseld);
        WisselAangeverPartner(false);
        EXPECT_EQ(PersoonsItem(0, g.deel), g.getypt);
    }
}

// The parts of the remainder of the personal deductions (6451), of the benefit of a substantial interest (6348)
// and of the dividend tax (6349) are what goes from the filer to the partner beyond each one's own: 845 of his
// remainder, 300 of his benefit, 40 of his dividend tax. After a swap the same amounts go from the new partner
// to the new filer: -845, -300 and -40 at the filer's place, whatever either person's own amount becomes
// meanwhile. The partner's record keeps what it held.
TEST_F(AangeverPartnerTest, ATransferPartGoesTheOtherWayAfterASwapAndComesBackAfterTheSwapBack) {
    VulBeidePersonen();
    PartnerStatus = 2;
    T(1, 2, 399) = 1200;
    PersoonsItem(0, 6451) = 845;
    PersoonsItem(0, 6348) = 300;
    PersoonsItem(0, 6349) = 40;
    PersoonsItem(1, 6451) = 7;  // not a part of the split: kept where it is
    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsItem(0, 6451), -845);
    EXPECT_EQ(PersoonsItem(0, 6348), -300);
    EXPECT_EQ(PersoonsItem(0, 6349), -40);
    EXPECT_EQ(PersoonsItem(1, 6451), 7);
    T(1, 2, 399) = 1500;  // a change of one person's remainder while swapped
    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsItem(0, 6451), 845);
    EXPECT_EQ(PersoonsItem(0, 6348), 300);
    EXPECT_EQ(PersoonsItem(0, 6349), 40);
    EXPECT_EQ(PersoonsItem(1, 6451), 7);
}

// The copy of the split that the assessment screen keeps ("Kopie eerdere verdeling terugzetten" puts it back)
// turns as the filer's record's parts do: kept with 3.000 of the own home's 10.000 and 300 of the benefit going to
// the partner, put back after a swap it gives 7.000 and -300, the same division seen from the other side, and
// after the swap back 3.000 and 300 again. The split dialog's shares per mille of the own home (the chosen 400 in
// the filer's record, the best found 250 in the partner's) become 600 and 750; a share of a pair's amount of 0
// stays.
TEST_F(AangeverPartnerTest, TheKeptCopyOfTheSplitAndTheSharesTurnAsThePartsDo) {
    PartnerStatus = 2;
    IsMBiljet = {false, false, false};
    BerekeningsVariant = {1, 1};
    T(1, 0, 139) = 6000;
    T(1, 1, 139) = 4000;
    T(1, 2, 139) = 10000;
    PersoonsItem(0, 6342) = 3000;
    PersoonsItem(0, 6348) = 300;
    BewaarVerdeling();
    PersoonsItem(0, 6342) = 4000;  // typed after the copy was kept
    PersoonsItem(0, 6335) = 400;
    PersoonsItem(1, 6335) = 250;
    PersoonsItem(0, 6334) = 300;  // of the care costs, of which the pair has none

    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsItem(0, 6342), 6000);
    EXPECT_EQ(PersoonsItem(0, 6335), 600);
    EXPECT_EQ(PersoonsItem(1, 6335), 750);
    EXPECT_EQ(PersoonsItem(0, 6334), 300);
    EXPECT_EQ(PersoonsItem(1, 6334), 0);
    HerstelVerdeling();
    EXPECT_EQ(PersoonsItem(0, 6342), 7000);
    EXPECT_EQ(PersoonsItem(0, 6348), -300);

    WisselAangeverPartner(false);
    EXPECT_EQ(PersoonsItem(0, 6342), 3000);
    EXPECT_EQ(PersoonsItem(0, 6335), 400);
    EXPECT_EQ(PersoonsItem(1, 6335), 250);
    PersoonsItem(0, 6342) = 1;
    HerstelVerdeling();
    EXPECT_EQ(PersoonsItem(0, 6342), 3000);
    EXPECT_EQ(PersoonsItem(0, 6348), 300);
    WisBewaardeVerdeling();
}

// The filer's land parcel, loan from a private lender and holding of a substantial interest are his: after a
// swap they are the partner's, each saying so, and the partner's are the filer's.
TEST_F(AangeverPartnerTest, TheParcelsLoansAndHoldingsGoWithTheirPerson) {
    const char* const namen[2] = {"van Jan", "van Els"};
    for (int p = 0; p <= 1; ++p) {
        const auto vul = [p](auto& slot, auto veld, const char* naam) {
            slot.ZetPersoon(p);
            slot.ZetGevuld(true);
            slot.ZetTekst(veld, naam);
        };
        vul(Percelenlijst[p][0], TPerceelIndeling::Teksten, namen[p]);
        vul(Leningenlijst[p][0], TLeningIndeling::Naam, namen[p]);
        vul(ABlijst[p][0], TABAandeelIndeling::Naam, namen[p]);
    }
    WisselAangeverPartner(false);
    for (int p = 0; p <= 1; ++p) {
        SCOPED_TRACE(p);
        const char* naam = namen[1 - p];
        EXPECT_EQ(Percelenlijst[p][0].Tekst(TPerceelIndeling::Teksten), naam);
        EXPECT_EQ(Leningenlijst[p][0].Tekst(TLeningIndeling::Naam), naam);
        EXPECT_EQ(ABlijst[p][0].Tekst(TABAandeelIndeling::Naam), naam);
        EXPECT_EQ(Percelenlijst[p][0].Persoon(), p);
        EXPECT_EQ(Leningenlijst[p][0].Persoon(), p);
        EXPECT_EQ(ABlijst[p][0].Persoon(), p);
        EXPECT_FALSE(ABlijst[p][1].Gevuld());
    }
}

// Each investment card says whose it is, also after the cards changed places: the filer's cards (person 0)
// and the partner's (person 1), the person's own and those of an enterprise's annual accounts.
TEST_F(AangeverPartnerTest, TheInvestmentCardsThatChangePlacesSayWhoseTheyAre) {
    PriveKaart(0, 5).ZetGetal(TPriveKaart::Bedrag, 5000);
    TOndernemingsrecord r;
    r.ZetEigenaar(2);
    Ondernemingen.VoegToe(r);
    TWbStream& o = Ondernemingen.GetOnderneming(0);
    InitJaarstukInvesteringen(o.Bijzondere);
    o.Bijzondere[1][3].ZetGetal(TPriveKaart::Bedrag, 700);
    WisselAangeverPartner(false);
    EXPECT_EQ(PriveKaart(1, 5).Getal(TPriveKaart::Bedrag), 5000);
    EXPECT_EQ(o.Bijzondere[0][3].Getal(TPriveKaart::Bedrag), 700);
    for (int p = 0; p <= 1; ++p) {
        for (int c = 1; c <= 300; ++c) EXPECT_EQ(PriveKaart(p, c).Persoon(), p) << p << " " << c;
        for (const TPriveKaart& k : o.Bijzondere[static_cast<std::size_t>(p)]) EXPECT_EQ(k.Persoon(), p) << p;
    }
}

// The youngest child is the household's and stays at the filer's place, with what the partner's record holds
// at the partner's; only a partner for part of the year who has a child of her own ("Ander kind / co-ouders")
// takes her child along.
TEST_F(AangeverPartnerTest, TheYoungestChildStaysUnlessThePartnerHasAChildOfHerOwn) {
    struct Geval {
        Int32 partner;
        const char* antwoord;
        bool eigen;
    };
    for (const Geval& g : {Geval{2, "j", false}, Geval{1, "j", false}, Geval{1, "a", true}}) {
        SCOPED_TRACE(std::to_string(g.partner) + g.antwoord);
        PartnerAanwezig = g.partner;
        AlgemeneCode(11022) = g.antwoord;
        PersoonsTekst(0, 10037) = "K.";
        PersoonsTekst(0, 10038) = "01012015";
        PersoonsTekst(1, 10037) = "L.";
        PersoonsTekst(1, 10038) = "01012012";
        WisselAangeverPartner(false);
        EXPECT_EQ(PersoonsTekst(0, 10037), g.eigen ? "L." : "K.");
        EXPECT_EQ(PersoonsTekst(0, 10038), g.eigen ? "01012012" : "01012015");
        EXPECT_EQ(PersoonsTekst(1, 10037), g.eigen ? "K." : "L.");
        EXPECT_EQ(PersoonsTekst(1, 10038), g.eigen ? "01012015" : "01012012");
    }
}

TEST_F(AangeverPartnerTest, RemovingTheDeceasedPartner) {
    VulBeidePersonen();
    PersoonsTekst(1, 10020) = "31122019";
    PersoonsItem(0, 6451) = 845;
    PersoonsItem(0, 6348) = 300;
    for (int p = 0; p <= 1; ++p) {
        Percelenlijst[p][0].ZetGevuld(true);
        ABlijst[p][0].ZetGevuld(true);
        Leningenlijst[p][0].ZetGevuld(true);
    }
    VerwijderOverledenen();
    // The split page's parts go with the partner, and so do her parcels, holdings and loans.
    EXPECT_EQ(PersoonsItem(0, 6451), 0);
    EXPECT_EQ(PersoonsItem(0, 6348), 0);
    EXPECT_FALSE(Percelenlijst[1][0].Gevuld());
    EXPECT_FALSE(ABlijst[1][0].Gevuld());
    EXPECT_FALSE(Leningenlijst[1][0].Gevuld());
    EXPECT_TRUE(Percelenlijst[0][0].Gevuld());
    EXPECT_TRUE(ABlijst[0][0].Gevuld());
    EXPECT_EQ(PartnerAanwezig, 0);
    EXPECT_EQ(T(0, 1, 11), 0);
    EXPECT_EQ(PersoonsItem(1, 6100), 0);
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
    EXPECT_EQ(KaartOp(2).Status, KaartVrij);
    EXPECT_EQ(KaartOp(1).Status, KaartInGebruik);
    EXPECT_EQ(T(0, 0, 11), 1000);
    EXPECT_FALSE(IsOverledenVoorJaar(0));
    PersoonsTekst(0, 10020) = "01012020";
    EXPECT_FALSE(IsOverledenVoorJaar(0));
    PersoonsTekst(0, 10020) = "3112201";
    EXPECT_FALSE(IsOverledenVoorJaar(0));
}

// The rest column of the world income is what the user typed for each person on the Wereld/PH pages: the
// partner's goes when the partner's data are removed, the filer's stays.
TEST_F(AangeverPartnerTest, RemovingThePartnerRemovesTheWorldIncomeTypedForThePartner) {
    VulBeidePersonen();
    WisPartnerGegevens(false);
    EXPECT_EQ(KorteWaardetabel[1][1][3], 0);
    EXPECT_EQ(KorteWaardetabel[0][1][3], 80);
}

TEST_F(AangeverPartnerTest, DeceasedFilerWithoutPartner) {
    PartnerAanwezig = 0;
    PersoonsTekst(0, 10021) = "Jan";
    PersoonsTekst(0, 10020) = "31122019";
    VerwijderOverledenen();
    EXPECT_EQ(PartnerAanwezig, 0);
    EXPECT_EQ(PersoonsTekst(0, 10021), "");
    EXPECT_EQ(PersoonsTekst(1, 10021), "");
}

TEST_F(AangeverPartnerTest, JoinAppendsTheCards) {
    VulBeidePersonen();
    TJoinAangifte beeld;
    beeld.Bewaar();
    EXPECT_EQ(beeld.KaartenGenomen(), 4);  // up to and including the fill counter
    // Another return is opened.
    Persoonsblok = {};
    Tabel().w.fill(0);
    MaakKaartenbak();
    KaartVulteller = 1;
    Kaart("A", 9);
    beeld.Herstel();
    EXPECT_EQ(T(0, 0, 11), 1000);
    EXPECT_EQ(PersoonsItem(0, 6100), 10);
    EXPECT_EQ(KaartOp(1).Kaart.Bedrag[1], 9);
    EXPECT_EQ(KaartOp(2).Kaart.Bedrag[1], 1);
    EXPECT_EQ(KaartVulteller, 6);
}

// The filer who joins another return keeps the world income typed for him: the other return's tables are
// read over it before the snapshot comes back.
TEST_F(AangeverPartnerTest, JoinKeepsTheWorldIncomeTypedForTheFiler) {
    VulBeidePersonen();
    TJoinAangifte beeld;
    beeld.Bewaar();
    KorteWaardetabel = {};
    KorteWaardetabel[1][1][3] = 7;
    beeld.Herstel();
    EXPECT_EQ(KorteWaardetabel[0][1][3], 80);
    EXPECT_EQ(KorteWaardetabel[1][1][3], 7);
}

TEST_F(AangeverPartnerTest, JoinThatDoesNotFitIsRefusedBeforeAnythingChanges) {
    VulBeidePersonen();
    TJoinAangifte beeld;
    beeld.Bewaar();
    PersoonsItem(0, 6100) = 99;
    KaartVulteller = KaartAantal - 2;  // room for two cards only
    EXPECT_EQ(beeld.KaartenTeveel(), 2);
    try {
        beeld.Herstel();
        FAIL() << "the join must be refused";
    } catch (const EVitFouten& e) {
        EXPECT_STREQ(e.what(), "Samenvoegen niet mogelijk: 2 van de 4 kaarten passen niet meer in de aangifte");
    }
    EXPECT_EQ(PersoonsItem(0, 6100), 99);
    EXPECT_EQ(KaartVulteller, KaartAantal - 2);
}


// The partner is insured "Deels" with "0101-3112" typed for both questions (an immigrant of 1 January), the filer
// answered "Ja": each keeps his own answers and periods through a swap and a swap back, at every run after. The
// answers of the last run, by which "Deels" tells the whole year it typed from the one "Ja" wrote, go with their
// person.
TEST_F(AangeverPartnerTest, TheInsuredPeriodsLastAnswersGoWithTheirPerson) {
    for (int Code : {12014, 12015}) {
        PersoonsCode(0, Code) = "j";
        PersoonsCode(1, Code) = "d";
    }
    PersoonsTekst(1, 10109) = "0101-3112";
    PersoonsTekst(1, 10110) = "0101-3112";
    const auto Run = [] {
        for (int p = 0; p <= 1; ++p) BepaalPeriodeAntwoorden(p);
    };
    Run();
    for (int Wissel = 1; Wissel <= 2; ++Wissel) {
        WisselAangeverPartner(false);
        Run();
        Run();
        const int Deels = Wissel == 1 ? 0 : 1;
        for (int Tekst : {10109, 10110}) {
            EXPECT_EQ(PersoonsTekst(Deels, Tekst), "0101-3112") << Wissel << " " << Tekst;
            EXPECT_EQ(PersoonsTekst(1 - Deels, Tekst), "0101-3112") << Wissel << " " << Tekst;
        }
        EXPECT_EQ(PersoonsCode(Deels, 12014), "d");
        EXPECT_EQ(T(0, Deels, 683), 2) << Wissel;
        EXPECT_EQ(T(0, Deels, 684), 2) << Wissel;
        EXPECT_EQ(T(0, 1 - Deels, 683), 0) << Wissel;
    }
}

// The filer typed 1.000, 2.000, 300 and 400 on "0950.00" under "Nee", then answered "Ja" (the annual accounts'
// figures 10, 20, 30 and 40 are taken over); the partner has none. After a swap the typed figures are the new
// partner's: a save lends them to her items, not to the new filer's, and her "Nee" gives them back; the new filer's
// "Nee" gives his own nothing.
TEST_F(AangeverPartnerTest, TheInvestmentFiguresTypedUnderNeeGoWithTheirPerson) {
    const int Items[] = {6250, 6251, 6219, 6252};
    const auto Kolom = [&Items](int p) {
        std::vector<Int32> R;
        for (int n : Items) R.push_back(PersoonsItem(p, n));
        return R;
    };
    const std::vector<Int32> Getypt{1000, 2000, 300, 400}, Jaarstukken{10, 20, 30, 40}, Niets{0, 0, 0, 0};
    for (std::size_t k = 0; k < Getypt.size(); ++k) PersoonsItem(0, Items[k]) = Getypt[k];
    PersoonsItem(0, 6225) = 10;
    PersoonsItem(0, 6226) = 20;
    PersoonsItem(0, 6203) = 30;
    PersoonsItem(0, 6238) = 40;
    PersoonsCode(0, 12071) = "n";
    BerekenWinstPersoon(0);
    PersoonsCode(0, 12071) = "j";
    for (int p = 0; p <= 1; ++p) BerekenWinstPersoon(p);
    ASSERT_EQ(Kolom(0), Jaarstukken);

    WisselAangeverPartner(false);
    for (int p = 0; p <= 1; ++p) BerekenWinstPersoon(p);
    EXPECT_EQ(Kolom(1), Jaarstukken);
    LeenInvesteringenAanInvoer();
    EXPECT_EQ(Kolom(1), Getypt) << "the save writes the typed figures of the person who typed them";
    EXPECT_EQ(Kolom(0), Niets);
    GeefInvesteringenTerug();
    PersoonsCode(0, 12071) = "n";
    PersoonsCode(1, 12071) = "n";
    for (int p = 0; p <= 1; ++p) BerekenWinstPersoon(p);
    EXPECT_EQ(Kolom(1), Getypt);
    EXPECT_EQ(Kolom(0), Niets);
    WisGetypteInvesteringen();
}

// A married couple's 2021 indication: wages of 60.000 and 20.000, savings of 300.000, a home of 400.000 with
// 9.000 interest and alimony of 1.000, all kept at the filer's as the couple's, with the filer's shares typed: 70 %
// of the home, 80 % of box 3 and 60 % of the joint deductions. Box 3: 300.000 less the tax-free capital of two,
// 2 x 50.000, is 200.000: 160.000 and 40.000. The home: the notional income of 0,50 % of 400.000 is 2.000, less the
// interest, -7.000: -4.900 and -2.100 (the notional income 1.400 and 600, the interest 6.300 and 2.700). Alimony
// 600 and 400. After a swap the couple's figures are still the couple's and each person's share is his: the new
// filer (the former partner) has 40.000, -2.100 and 400, and every figure of each person is the other's before;
// a swap back gives the blocks back byte for byte.
TEST_F(AangeverPartnerTest, TheIndicationKeepsTheCouplesFiguresAndEachPersonsShareGoesWithThePerson) {
    InitFiscDat2021();
    WisIndicatieVolgendJaar();
    IndDatums[0] = "01011970";
    IndDatums[1] = "01011975";
    IndDatums[IndDatumGetrouwd] = "j";
    IndPersoon[0][11] = 60000;
    IndPersoon[1][11] = 20000;
    IndPersoon[0][70] = 300000;
    IndPersoon[0][31] = 400000;
    IndPersoon[0][33] = 9000;
    IndPersoon[0][91] = 60;
    const auto Pct = [](int i) -> Int32& { return IndGezamenlijk.Pct[TIndGezamenlijk::Index(i)]; };
    const auto A = [](int i) { return IndGezamenlijk.A[TIndGezamenlijk::Index(i)]; };
    const auto B = [](int i) { return IndGezamenlijk.B[TIndGezamenlijk::Index(i)]; };
    Pct(501) = 70;
    Pct(510) = 80;
    IndGezamenlijk.T[TIndGezamenlijk::Index(512)] = 1000;
    BerekenIndicatieVolgendJaar();
    ASSERT_EQ(A(510), 160000);
    ASSERT_EQ(B(510), 40000);
    ASSERT_EQ(A(501), -4900);
    ASSERT_EQ(B(501), -2100);
    ASSERT_EQ(A(512), 600);
    const TIndPersoon Voor = IndPersoon;
    const TIndGezamenlijk GezVoor = IndGezamenlijk;
    const auto DatumsVoor = IndDatums;

    WisselAangeverPartner(false);
    BerekenIndicatieVolgendJaar();
    EXPECT_EQ(A(510), 40000);
    EXPECT_EQ(B(510), 160000);
    EXPECT_EQ(A(501), -2100);
    EXPECT_EQ(B(501), -4900);
    EXPECT_EQ(A(512), 400);
    EXPECT_EQ(B(512), 600);
    EXPECT_EQ(IndPersoon[0][40], 600);
    EXPECT_EQ(IndPersoon[0][36], 2700);
    EXPECT_EQ(IndPersoon[1][40], 1400);
    EXPECT_EQ(IndPersoon[1][36], 6300);
    for (int p = 0; p <= 1; ++p)
        for (const TIndPositie& Pos : IndPositieTabel()) {
            // The filer's percentage of the joint deductions is the new filer's: 40.
            if (IsGezamenlijkePositie(Pos.Positie) || Pos.Positie == 91) continue;
            const std::size_t n = static_cast<std::size_t>(Pos.Positie);
            const Int32 Was = Pos.AlleenAangever ? Voor[0][n] : Voor[static_cast<std::size_t>(p)][n];
            const Int32 Nu = Pos.AlleenAangever ? IndPersoon[0][n] : IndPersoon[static_cast<std::size_t>(1 - p)][n];
            EXPECT_NEAR(Nu, Was, 1) << "position " << Pos.Positie << " of person " << p;
        }
    EXPECT_EQ(IndPersoon[0][91], 40);
    EXPECT_EQ(IndPersoon[1][103], Voor[0][103]);
    EXPECT_EQ(IndPersoon[0][103], Voor[1][103]);

    WisselAangeverPartner(false);
    BerekenIndicatieVolgendJaar();
    EXPECT_TRUE(IndPersoon == Voor);
    EXPECT_TRUE(IndGezamenlijk == GezVoor);
    EXPECT_EQ(IndDatums, DatumsVoor);
    WisIndicatieVolgendJaar();
}
}  // namespace

namespace {

// The headers of the return's own data: its tables, person data, investments, enterprises, averaging, next-year
// data and sending reports, and the calculation's records of the premium screen and the allowance pages.
const char* const ReturnHeaders[] = {"returndata/AangifteTabellen.h", "returndata/Persoonsgegevens.h",
                                     "returndata/Investeringen.h",    "returndata/Ondernemingen.h",
                                     "returndata/Middeling.h",        "returndata/VolgendJaarData.h",
                                     "returndata/ZelStream.h",        "calculation/Lijfrente.h",
                                     "calculation/Toeslagen.h"};

// Every global those headers declare is in the swap's register, as a record of each person or one of the couple,
// whatever its shape (the register's own test finds the variables indexed by person in every source). A record
// added to the return without saying what the swap does with it fails here.
TEST_F(AangeverPartnerTest, EveryGlobalOfTheReturnsDataSaysWhatTheSwapDoesWithIt) {
    std::set<std::string> Gedeclareerd;
    for (const char* H : ReturnHeaders)
        for (const std::string& N : Globalen(std::filesystem::path(rt::testpaths::SourceDir()) / H)) {
            EXPECT_FALSE(N.empty()) << H;
            Gedeclareerd.insert(N);
        }
    ASSERT_GT(Gedeclareerd.size(), 60u);
    std::set<std::string> InTabel;
    for (const TPersoonsrecord& R : Persoonsrecords()) {
        // A record of each person has both persons' parts, of the same size, and changes them; the couple's has
        // none.
        EXPECT_EQ(R.Bytes[0].size(), R.Bytes[1].size()) << R.Naam;
        EXPECT_EQ(R.Teksten[0].size(), R.Teksten[1].size()) << R.Naam;
        const bool Delen = !R.Bytes[0].empty() || !R.Teksten[0].empty();
        EXPECT_EQ(static_cast<bool>(R.Wissel), R.Soort == TRecordSoort::Persoon) << R.Naam;
        if (Delen) {
            EXPECT_EQ(R.Soort, TRecordSoort::Persoon) << R.Naam;
        }
        for (const std::string& N : Namen(R)) InTabel.insert(N);
    }
    for (const std::string& N : Gedeclareerd) EXPECT_TRUE(InTabel.count(N)) << N << " is not in the swap's table";
}

// Each person's part of every record of each person (whatever the record: the premium screen's figures, the
// rates of income at another rate, the residence factors, the loss tables, the study costs, the next-year and
// averaging answers, the sending reports ...) is after a swap what the other person's part was, and a swap back
// gives each record back byte for byte. The expectations are the records' own contents, filled here with a
// pattern of each person.
TEST_F(AangeverPartnerTest, EachPersonsPartOfEveryRecordGoesWithThePerson) {
    struct TDeel {
        std::vector<std::byte> Bytes;
        std::vector<AnsiString> Teksten;
    };
    const auto Neem = [](const TPersoonsrecord& R, int P) {
        const auto& B = R.Bytes[static_cast<std::size_t>(P)];
        const auto& T_ = R.Teksten[static_cast<std::size_t>(P)];
        return TDeel{{B.begin(), B.end()}, {T_.begin(), T_.end()}};
    };
    const auto Zet = [](const TPersoonsrecord& R, int P, const TDeel& D) {
        std::ranges::copy(D.Bytes, R.Bytes[static_cast<std::size_t>(P)].begin());
        std::ranges::copy(D.Teksten, R.Teksten[static_cast<std::size_t>(P)].begin());
    };
    std::vector<std::array<TDeel, 2>> Eerder, Gevuld;
    for (const TPersoonsrecord& R : Persoonsrecords()) Eerder.push_back({Neem(R, 0), Neem(R, 1)});
    // Whatever the test leaves, the records of the next test are as they were.
    struct TTerug {
        const std::vector<std::array<TDeel, 2>>& Eerder;
        decltype(Zet)& Z;
        ~TTerug() {
            for (std::size_t I = 0; I < Eerder.size(); ++I)
                for (int P = 0; P <= 1; ++P) Z(Persoonsrecords()[I], P, Eerder[I][static_cast<std::size_t>(P)]);
        }
    } Terug{Eerder, Zet};
    int Nummer = 0;
    for (const TPersoonsrecord& R : Persoonsrecords()) {
        std::array<TDeel, 2> D;
        for (int P = 0; P <= 1; ++P) {
            TDeel& Deel = D[static_cast<std::size_t>(P)];
            Deel = Neem(R, P);
            for (std::size_t I = 0; I < Deel.Bytes.size(); ++I)
                Deel.Bytes[I] = static_cast<std::byte>(Nummer * 7 + P * 101 + static_cast<int>(I) + 1);
            for (std::size_t I = 0; I < Deel.Teksten.size(); ++I)
                Deel.Teksten[I] = std::string(R.Naam.substr(0, 8)) + " " + std::to_string(P) + "." + std::to_string(I);
            Zet(R, P, Deel);
        }
        Gevuld.push_back(D);
        ++Nummer;
    }
    WisselAangeverPartner(false);
    for (std::size_t I = 0; I < Persoonsrecords().size(); ++I) {
        const TPersoonsrecord& R = Persoonsrecords()[I];
        for (int P = 0; P <= 1; ++P) {
            const TDeel Nu = Neem(R, P);
            const TDeel& Ander = Gevuld[I][static_cast<std::size_t>(1 - P)];
            EXPECT_TRUE(Nu.Bytes == Ander.Bytes) << R.Naam << " person " << P;
            EXPECT_EQ(Nu.Teksten, Ander.Teksten) << R.Naam << " person " << P;
        }
    }
    WisselAangeverPartner(false);
    for (std::size_t I = 0; I < Persoonsrecords().size(); ++I) {
        const TPersoonsrecord& R = Persoonsrecords()[I];
        for (int P = 0; P <= 1; ++P) {
            const TDeel Nu = Neem(R, P);
            EXPECT_TRUE(Nu.Bytes == Gevuld[I][static_cast<std::size_t>(P)].Bytes) << R.Naam << " person " << P;
            EXPECT_EQ(Nu.Teksten, Gevuld[I][static_cast<std::size_t>(P)].Teksten) << R.Naam << " person " << P;
        }
    }
}

// A couple with "0601.00" typed 30.000 for the filer and 50.000 for the partner (the premium
// income, integer 1 of the premium record), income at another rate at 10 % and 25 %, residence factors of the
// allowances 0,50 and 0,80 and of the Wlz 0,30 and 0,60: after a swap each stands with its person.
TEST_F(AangeverPartnerTest, ThePremiumScreensFiguresTheOtherRatesAndTheResidenceFactorsGoWithTheirPerson) {
    const auto Premie = LijfrentePremieRecord;
    const auto Tarief = AndereTariefpercentages;
    const auto Factor = Woonlandfactor;
    const auto Wlz = Tariefpercentages;
    LijfrentePremieRecord[0][0] = 30000;
    LijfrentePremieRecord[1][0] = 50000;
    AndereTariefpercentages = {{{10, 0}, {25, 0}}};
    Woonlandfactor = {0.5L, 0.8L};
    Tariefpercentages = {{{0.5L, 0.3L}, {0.8L, 0.6L}}};
    WisselAangeverPartner(false);
    EXPECT_EQ(LijfrentePremieRecord[0][0], 50000);
    EXPECT_EQ(LijfrentePremieRecord[1][0], 30000);
    EXPECT_EQ(AndereTariefpercentages[0][0], 25);
    EXPECT_EQ(AndereTariefpercentages[1][0], 10);
    EXPECT_EQ(Woonlandfactor[0], 0.8L);
    EXPECT_EQ(Woonlandfactor[1], 0.5L);
    EXPECT_EQ(Tariefpercentages[0][1], 0.6L);
    EXPECT_EQ(Tariefpercentages[1][1], 0.3L);
    LijfrentePremieRecord = Premie;
    AndereTariefpercentages = Tarief;
    Woonlandfactor = Factor;
    Tariefpercentages = Wlz;
}

}  // namespace
