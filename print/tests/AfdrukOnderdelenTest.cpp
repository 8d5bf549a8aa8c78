// Print parts: registration, dispatch by type, the composite send report and combined document, the
// annual-accounts parts per enterprise, orientation, and a part that fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "print/Rapportageinstellingen.h"
#include "print/Regelbouwers.h"
#include "returndata/Jaarstukken.h"
#include "print/tests/KaderTestHulp.h"

namespace {

using namespace kadertest;

class Onderdelen : public KaderTest {
protected:
    void SetUp() override {
        KaderTest::SetUp();
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(1, 10021) = "Dam";
        // Every content writes its type and the person.
        for (uint8_t soort = 0; soort < AantalAfdrukSoorten; ++soort)
            if (soort != 7 && soort != 24)
                RegistreerAfdrukOnderdeel(soort, [soort] {
                    SchrijfRegel("inhoud " + std::to_string(soort) + " persoon " + std::to_string(AfdrukPersoon));
                    EindeBlok();
                });
        ZetDebugMeldingSink([this](const AnsiString& t) { sporen.push_back(t); });
    }
    // The preview of the parts the routine prints.
    std::vector<AnsiString> Preview(const std::function<void()>& Taak) {
        VangTaak(Taak);
        return BladTeksten();
    }
    // Per page the lines the parts' contents wrote.
    std::vector<AnsiString> Inhoud(const std::function<void()>& Taak) {
        std::vector<AnsiString> uit;
        for (const AnsiString& blad : Preview(Taak)) {
            AnsiString t;
            for (size_t p = 0; p < blad.size();) {
                const size_t q = std::min(blad.find('|', p), blad.size());
                const AnsiString regel = blad.substr(p, q - p);
                if (regel.rfind("inhoud", 0) == 0) t += (t.empty() ? "" : "|") + regel;
                p = q + 1;
            }
            uit.push_back(t);
        }
        return uit;
    }
    std::vector<AnsiString> sporen;
};

TEST_F(Onderdelen, ARegisteredPartPrintsForThePerson) {
    const auto bladen = Inhoud([] { DrukAfdrukOnderdeel(1, 8); });
    EXPECT_EQ(bladen, std::vector<AnsiString>{"inhoud 8 persoon 1"});
    EXPECT_EQ(AfdrukSoort, 8);
    EXPECT_EQ(AfdrukPersoon, 1);
    // Form number 1 for the first part, one more after it; the title back between parts.
    EXPECT_EQ(e->SchermPaginas[1].Sleutel, "1");
    EXPECT_EQ(e->Formuliernummer, 2);
    EXPECT_EQ(e->AfdrukTitel, "ZelWin2021");
}

TEST_F(Onderdelen, TheJobTitleAndFileAreThePartsNames) {
    Dir_Teksten = Pad("teksten");
    AnsiString titel, bestand;
    RegistreerAfdrukOnderdeel(9, [&](uint8_t) {
        titel = e->AfdrukTitel;
        bestand = e->Uitvoerbestand;
    }, {});
    e->Uitvoersoort = usRtf;
    DrukAfdrukOnderdeel(1, 9);
    EXPECT_EQ(titel, "Jansen 2020 Aanslagen partner");
    EXPECT_EQ(bestand, Pad("teksten/Jansen 2020 Aanslagen partner.rtf"));
}

TEST_F(Onderdelen, FilerOnlyPartsForThePartnerPrintNothing) {
    for (uint8_t soort : {0, 1, 2, 3, 27, 200}) {
        e->Formuliernummer = 5;
        EXPECT_EQ(Preview([soort] { DrukAfdrukOnderdeel(1, soort); }).size(), 0u) << int(soort);
        EXPECT_EQ(e->Formuliernummer, 5) << int(soort);
    }
    // For the filer they print.
    EXPECT_EQ(Inhoud([] { DrukAfdrukOnderdeel(0, 2); }), std::vector<AnsiString>{"inhoud 2 persoon 0"});
}

TEST_F(Onderdelen, AnUnregisteredTypePrintsNothingAndLeavesATrace) {
    WisAfdrukOnderdelen();
    EXPECT_TRUE(Preview([] { DrukAfdrukOnderdeel(0, 5); }).empty());
    EXPECT_EQ(sporen, std::vector<AnsiString>{"DrukAfdrukOnderdeel: geen afdrukonderdeel van soort 5"});
    EXPECT_THROW(RegistreerAfdrukOnderdeel(27, [] {}), rt::ERangeError);
}

TEST_F(Onderdelen, TheReturnFormIsPrintedInPortrait) {
    e->Uitvoersoort = usPrinter;
    printer->IsLiggend = true;
    bool liggend = true;
    RegistreerAfdrukOnderdeel(4, [&](uint8_t) { liggend = printer->IsLiggend; }, {});
    DrukAfdrukOnderdeel(0, 4);
    EXPECT_FALSE(liggend);
    EXPECT_TRUE(printer->IsLiggend);
    RegistreerAfdrukOnderdeel(8, [&](uint8_t) { liggend = printer->IsLiggend; }, {});
    DrukAfdrukOnderdeel(0, 8);
    EXPECT_TRUE(liggend);
    EXPECT_TRUE(printer->IsLiggend);
    // A printer without orientation is left alone.
    printer->Orientatie = false;
    DrukAfdrukOnderdeel(0, 4);
    EXPECT_TRUE(liggend);
}

TEST_F(Onderdelen, TheSendReportByTheReturnsComposition) {
    HoeBiljetPrint() = "e";
    HoeSpecPrint() = "g";
    HoeJaarstukkenprint() = "g";
    Aanslagberekening() = "d";
    AdresInHeader() = "n";
    bool engels = false;
    RegistreerAfdrukOnderdeel(6, [&] {
        engels = TaalEngels;
        SchrijfRegel("inhoud 6");
        EindeBlok();
    });
    const auto bladen = Preview([] { DrukAfdrukOnderdeel(0, 7); });
    // Two parts, each on its own page: the English return form and the German computation.
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_EQ(bladen[0], "Income tax return 2020|inhoud 6");
    EXPECT_NE(bladen[1].find("Berechnung der Steuer und Pr\xE4mien 2020|inhoud 11 persoon 0"), AnsiString::npos);
    // Under an English header from the second page on.
    EXPECT_NE(bladen[1].find("Page:   2"), AnsiString::npos) << bladen[1];
    EXPECT_NE(bladen[1].find("Fiscal number:"), AnsiString::npos) << bladen[1];
    EXPECT_TRUE(engels);
    EXPECT_FALSE(TaalEngels);
    EXPECT_EQ(e->Formuliernummer, 2);
}

TEST_F(Onderdelen, EverySendReportChoice) {
    struct Geval {
        const char *biljet, *specificaties, *jaarstukken, *aanslag;
        std::vector<int> soorten;
    };
    const Geval gevallen[] = {
        {"n", "s", "g", "n", {4, 5, 9}},
        {"g", "r", "g", "e", {8, 10}},
        {"g", "g", "g", "g", {}},
        {"x", "", "g", "d", {11}},
    };
    for (const auto& g : gevallen) {
        HoeBiljetPrint() = g.biljet;
        HoeSpecPrint() = g.specificaties;
        HoeJaarstukkenprint() = g.jaarstukken;
        Aanslagberekening() = g.aanslag;
        std::vector<AnsiString> verwacht;
        for (int s : g.soorten) verwacht.push_back("inhoud " + std::to_string(s) + " persoon 0");
        std::vector<AnsiString> gedrukt;
        for (const AnsiString& blad : Preview([] { DrukAfdrukOnderdeel(0, 7); })) {
            const auto p = blad.find("inhoud");
            if (p != AnsiString::npos) gedrukt.push_back(blad.substr(p));
        }
        EXPECT_EQ(gedrukt, verwacht) << g.biljet << g.specificaties << g.aanslag;
    }
}

TEST_F(Onderdelen, ACombinedDocumentSkipsAnEmptyInvestmentPart) {
    Rapportkeuze.VoegToe("Investeringen", 16);
    Rapportkeuze.VoegToe("Rapport", 8);
    Rapportkeuze.VoegToe("Verzendverslag", 7);
    Rapportkeuze.VoegToe("Aanbiedingsbrief", 12);
    bool brief = false;
    RegistreerAfdrukOnderdeelHooks({[&](uint8_t, uint8_t) { brief = true; }});
    const auto bladen = Preview([] { DrukAfdrukOnderdeel(0, 24); });
    // The report on the first page (under the header with the page number); the send report and the
    // letter only their titles, each on a page.
    ASSERT_EQ(bladen.size(), 3u);
    EXPECT_EQ(bladen[0], "Blad:   1|Rapport 2020|inhoud 8 persoon 0");
    EXPECT_EQ(bladen[1].substr(bladen[1].find('|') + 1), "Verzendverslag 2020");
    EXPECT_EQ(bladen[2].substr(bladen[2].find('|') + 1), "Aanbiedingsbrief 2020");
    EXPECT_FALSE(brief);
    // With an investment deduction the part is there.
    PersoonsItem(0, 6247) = 1500;
    EXPECT_EQ(Preview([] { DrukAfdrukOnderdeel(0, 24); })[0], "Blad:   1|Investeringen 2020|inhoud 16 persoon 0");
}

TEST_F(Onderdelen, ACombinedDocumentInsideItselfAddsNothing) {
    Rapportkeuze.VoegToe("Zichzelf", 24);
    Rapportkeuze.VoegToe("Gereserveerd", 25);
    Rapportkeuze.VoegToe("Vreemd", -3);
    Rapportkeuze.VoegToe("Rapport", 8);
    const auto bladen = Preview([] { DrukAfdrukOnderdeel(0, 24); });
    ASSERT_EQ(bladen.size(), 1u);
    EXPECT_EQ(bladen[0], "Blad:   1|Rapport 2020|inhoud 8 persoon 0");
}

TEST_F(Onderdelen, TheLetterPartsGoThroughTheLetterHook) {
    std::vector<std::pair<int, int>> brieven;
    e->Uitvoersoort = usPrinter;
    printer->IsLiggend = true;
    bool liggend = true;
    RegistreerAfdrukOnderdeelHooks({[&](uint8_t p, uint8_t s) {
        brieven.push_back({p, s});
        liggend = printer->IsLiggend;
    }});
    DrukAfdrukOnderdeel(1, 12);
    DrukAfdrukOnderdeel(0, 13);
    EXPECT_EQ(brieven, (std::vector<std::pair<int, int>>{{1, 12}, {0, 13}}));
    EXPECT_FALSE(liggend);
    EXPECT_TRUE(printer->IsLiggend);
    // Without the hook: nothing, and a trace.
    RegistreerAfdrukOnderdeelHooks({});
    DrukAfdrukOnderdeel(0, 12);
    EXPECT_EQ(sporen.back(), "DrukAfdrukOnderdeel: geen afdrukonderdeel van soort 12");
}

class MetOndernemingen : public Onderdelen {
protected:
    void SetUp() override {
        Onderdelen::SetUp();
        // The filer's, one of both persons, the partner's and one without annual accounts.
        Voeg("Bakkerij", "a", BestandGeladen);
        Voeg("Maatschap", "b", BestandGeladen);
        Voeg("Van de partner", "p", BestandGeladen);
        Voeg("Leeg", "a", GeenBestand);
        for (uint8_t soort : {19, 20, 21, 22, 23})
            RegistreerAfdrukOnderdeel(soort, [soort] {
                SchrijfRegel("inhoud " + std::to_string(soort) + " " + Ondernemingen.HuidigeOnderneming().OndernemingNaam());
                EindeBlok();
            });
    }
    // Eigenaar "a" filer, "p" partner, "b" both.
    static void Voeg(const char* Naam, const char* Eigenaar, uint8_t Status) {
        Ondernemingen.NieuweOnderneming();
        TWbStream& o = Ondernemingen.HuidigeOnderneming();
        // The recalculation of the annual accounts takes the name from its text field and the owner
        // from the owner's letter, each time the enterprise is written.
        JaarstukTekst(3) = Naam;
        o.Ondernemingsrecord.ZetEigenaarLetter(Eigenaar);
        o.Ondernemingsrecord.ZetBestandsnaam(std::string(Naam) + ".a21w");
        o.Bestandsstatus = Status;
        o.SchrijfStream();
    }
};

// The total assets of an enterprise as the annual-accounts recalculation leaves it.
void ZetTotaalActiva(Int32 Index, Int32 Bedrag) {
    Ondernemingen.WisselOnderneming(Index);
    Post(21020, 1) = Bedrag;
    Ondernemingen.HuidigeOnderneming().SchrijfStream();
}

// VAT output tax of an enterprise as the annual-accounts recalculation leaves it.
void ZetBtw(Int32 Index, Int32 AfTeDragen) {
    Ondernemingen.WisselOnderneming(Index);
    ZetBtwControle(520, 3, AfTeDragen);
    Ondernemingen.HuidigeOnderneming().SchrijfStream();
}

TEST_F(MetOndernemingen, TheAnnualReportOncePerEnterpriseOfThePerson) {
    Rapportkeuze.VoegToe("Jaarrapport", 23);
    for (Int32 i : {0, 1, 2}) ZetTotaalActiva(i, 1000);
    Ondernemingen.WisselOnderneming(0);
    auto bladen = Preview([] { DrukAfdrukOnderdeel(0, 24); });
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_NE(bladen[0].find("Jaarstukken Rapport jaarrekening 2020 Bakkerij|inhoud 23 Bakkerij"), AnsiString::npos)
        << bladen[0];
    EXPECT_NE(bladen[1].find("Jaarstukken Rapport jaarrekening 2020 Maatschap|inhoud 23 Maatschap"), AnsiString::npos)
        << bladen[1];
    // Accounts without amounts leave no page with a title alone; with the VAT computation asked for and VAT
    // amounts the report is printed for that computation.
    ZetTotaalActiva(0, 0);
    bladen = Preview([] { DrukAfdrukOnderdeel(0, 24); });
    ASSERT_EQ(bladen.size(), 1u);
    EXPECT_EQ(bladen[0].find("Bakkerij"), AnsiString::npos) << bladen[0];
    ZetBtw(0, 2100);
    EXPECT_EQ(Preview([] { DrukAfdrukOnderdeel(0, 24); }).size(), 1u);
    RapportageInstellingen.MetBtw = 1;
    EXPECT_EQ(Preview([] { DrukAfdrukOnderdeel(0, 24); }).size(), 2u);
    RapportageInstellingen.MetBtw = 0;
}

TEST_F(MetOndernemingen, TheVatComputationOncePerEnterpriseWithVatAmounts) {
    Rapportkeuze.VoegToe("BTW-berekening", 21);
    // The filer's two enterprises with VAT, the partner's too; "Leeg" (no file) never prints.
    ZetBtw(0, 2100);
    ZetBtw(1, 900);
    ZetBtw(2, 500);
    Ondernemingen.WisselOnderneming(3);
    auto bladen = Preview([] { DrukAfdrukOnderdeel(0, 24); });
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_NE(bladen[0].find("BTW-berekening 2020 Bakkerij|inhoud 21 Bakkerij"), AnsiString::npos) << bladen[0];
    EXPECT_NE(bladen[1].find("BTW-berekening 2020 Maatschap|inhoud 21 Maatschap"), AnsiString::npos) << bladen[1];
    // An enterprise whose accounts hold no VAT gets no page, not even its title.
    ZetBtw(0, 0);
    bladen = Preview([] { DrukAfdrukOnderdeel(0, 24); });
    ASSERT_EQ(bladen.size(), 1u);
    EXPECT_EQ(bladen[0].find("Bakkerij"), AnsiString::npos) << bladen[0];
    EXPECT_NE(bladen[0].find("BTW-berekening 2020 Maatschap|inhoud 21 Maatschap"), AnsiString::npos) << bladen[0];
    // Input tax alone, or amounts already declared, are VAT data as well.
    for (auto [regel, kolom] : {std::pair{522, 1}, {544, 1}, {544, 2}}) {
        Ondernemingen.WisselOnderneming(0);
        ZetBtwControle(regel, kolom, 300);
        Ondernemingen.HuidigeOnderneming().SchrijfStream();
        EXPECT_EQ(Preview([] { DrukAfdrukOnderdeel(0, 24); }).size(), 2u) << regel << "/" << kolom;
        Ondernemingen.WisselOnderneming(0);
        ZetBtwControle(regel, kolom, 0);
        Ondernemingen.HuidigeOnderneming().SchrijfStream();
    }
    // The partner's printout: the shared enterprise and the partner's own.
    bladen = Preview([] { DrukAfdrukOnderdeel(1, 24); });
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_NE(bladen[0].find("BTW-berekening 2020 Maatschap|inhoud 21 Maatschap"), AnsiString::npos) << bladen[0];
    EXPECT_NE(bladen[1].find("BTW-berekening 2020 Van de partner|inhoud 21 Van de partner"), AnsiString::npos)
        << bladen[1];
}

TEST_F(MetOndernemingen, ThePartnersAnnualAccounts) {
    Rapportkeuze.VoegToe("Jaarstukken", 22);
    for (Int32 i : {0, 1, 2}) ZetTotaalActiva(i, 1000);
    auto bladen = Preview([] { DrukAfdrukOnderdeel(1, 24); });
    ASSERT_EQ(bladen.size(), 2u);
    EXPECT_NE(bladen[0].find("Jaarstukken Maatschap|inhoud 22 Maatschap"), AnsiString::npos) << bladen[0];
    EXPECT_NE(bladen[1].find("Jaarstukken Van de partner|inhoud 22 Van de partner"), AnsiString::npos) << bladen[1];
    // The partner's own accounts emptied: no page with only their title.
    ZetTotaalActiva(2, 0);
    bladen = Preview([] { DrukAfdrukOnderdeel(1, 24); });
    ASSERT_EQ(bladen.size(), 1u);
    EXPECT_NE(bladen[0].find("Jaarstukken Maatschap|inhoud 22 Maatschap"), AnsiString::npos) << bladen[0];
}

TEST_F(MetOndernemingen, AnnualAccountsPartsAreNamedAfterTheEnterprisesFile) {
    Dir_Teksten = Pad("teksten");
    e->Uitvoersoort = usPdf;
    Ondernemingen.WisselOnderneming(1);
    EXPECT_EQ(DocumentNaam(0, 22), "Maatschap 2020 Jaarstukken");
    for (uint8_t soort = 19; soort <= 23; ++soort) {
        AnsiString naam;
        DocumentSoortNaam(soort, false, naam);
        EXPECT_EQ(UitvoerPad(1, soort), Pad("teksten/Maatschap 2020 ") + naam + " partner.pdf");
    }
}

// ---- a part that fails

TEST_F(Onderdelen, AFailingEnglishPartLeavesNothingBehind) {
    e->Uitvoersoort = usPrinter;
    printer->IsLiggend = true;
    RegistreerAfdrukOnderdeel(6, [] {
        Rapportsoort = 5;
        SchrijfRegel("begin");
        EindeBlok();
        throw std::runtime_error("kapot");
    });
    e->Formuliernummer = 3;
    try {
        DrukAfdrukOnderdeel(0, 6);
        ADD_FAILURE() << "the exception did not reach the caller";
    } catch (const std::runtime_error& fout) {
        EXPECT_STREQ(fout.what(), "kapot");
    }
    EXPECT_FALSE(TaalEngels);
    EXPECT_EQ(e->NeeTekst, "Nee");
    EXPECT_EQ(e->JaTekst, "Ja ");
    EXPECT_EQ(AfdrukDuizendtal, '.');
    EXPECT_EQ(NihilTekst, "NIHIL");
    EXPECT_TRUE(printer->IsLiggend);
    EXPECT_EQ(e->AfdrukTitel, "ZelWin2021");
    EXPECT_EQ(Rapportsoort, 0);
    EXPECT_EQ(e->Formuliernummer, 3);
    EXPECT_FALSE(e->AfdrukBezig);
    // The next part is Dutch.
    bool engels = true;
    RegistreerAfdrukOnderdeel(9, [&](uint8_t) { engels = TaalEngels; }, {});
    DrukAfdrukOnderdeel(0, 9);
    EXPECT_FALSE(engels);
}

TEST_F(Onderdelen, APartThatFailsInsideACompositeStopsItAll) {
    RegistreerAfdrukOnderdeel(10, [] {
        EngelsAan();
        SchrijfRegel("begin");
        EindeBlok();
        throw std::runtime_error("kapot");
    });
    Aanslagberekening() = "e";
    EXPECT_THROW(VangTaak([] { DrukAfdrukOnderdeel(0, 7); }), std::runtime_error);
    EXPECT_FALSE(TaalEngels);
    EXPECT_EQ(e->AfdrukTitel, "ZelWin2021");
}

}  // namespace
