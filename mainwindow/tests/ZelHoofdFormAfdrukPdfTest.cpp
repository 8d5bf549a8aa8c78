// The print dialog's road to a PDF file as the user takes it: Ctrl+P on the main form, one document
// ticked for the filer, "maak .pdf-bestanden", and the file's text read back.
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <regex>

#include "calculation/RekenAllesDoor.h"
#include "framework/VitComps.h"
#include "mainwindow/PersoonGegevens.h"
#include "mainwindow/ZelHoofdFormActies.h"
#include "mainwindow/tests/ZelHoofdFormTest.h"
#include "platform/qt/Tekst.h"
#include "platform/rt/Process.h"
#include "print/qt/Afdruk.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"

namespace fs = std::filesystem;

namespace {

struct Document {
    int Soort;              // the box's type in the dialog
    const char* Vak;        // its caption
    const char* Bestand;    // the PDF file's name
    std::vector<const char*> Regels;  // patterns each found in the PDF's text (layout kept)
};

struct AfdrukPdfTest : ZelHoofdFormTest, testing::WithParamInterface<Document> {};

// A single filer, born 1 February 1970, with one employer: wage 30,000 and 9,000 wage tax withheld.
void VulAangifte() {
    TKaartPositie& Pos = KaartOp(KaartVulteller++);
    Pos.Status = KaartInGebruik;
    Pos.Kaart = {};
    Pos.Kaart.KaartCode = "0110.00";
    Pos.Kaart.Persoonsletter = "A";
    Pos.Kaart.Omschrijving = "Bouwbedrijf De Vries";
    Pos.Kaart.Bedrag[2] = 9000;   // wage tax withheld
    Pos.Kaart.Bedrag[3] = 30000;  // wage
    RekenAllesDoor();
}

TEST_P(AfdrukPdfTest, TheTickedDocumentBecomesAPdfThroughThePrintDialog) {
    const Document& D = GetParam();
    // The program's registrations, as at start-up: the fixture empties the main form's print hook.
    RegistreerHoofdActies();
    TZelHoofdForm& H = StartMetCompletePersoon();
    VulAangifte();
    fs::create_directories(root / "teksten");
    Dir_Teksten = pad(root / "teksten");
    Meldingen.clear();
    Resultaten.clear();
    bool Getoond = false;
    BijModaal([&](QWidget* W) {
        auto* A = dynamic_cast<TfrmAfdruk*>(W);
        // Once: the dialog is active again after the list of files made.
        if (!A || Getoond) return false;
        Getoond = true;
        QTimer::singleShot(0, A, [A, &D] {
            vq::processMessages();
            // Nothing ticked but the one document.
            QTest::mouseClick(A->sbVerwijderVinkjes, Qt::LeftButton);
            vq::processMessages();
            TVitCheckBox* V = A->Vakken[0][static_cast<size_t>(D.Soort)];
            EXPECT_EQ(vq::ansi(V->text()), D.Vak);
            QTest::mouseClick(V, Qt::LeftButton, {}, QPoint(4, V->height() / 2));
            vq::processMessages();
            QTest::mouseClick(A->sbPdf, Qt::LeftButton);
            vq::processMessages();
            A->bbTerug->click();
        });
        return true;
    });
    QTest::keyClick(&H, Qt::Key_P, Qt::ControlModifier);
    vq::processMessages();
    ASSERT_TRUE(Getoond);
    EXPECT_TRUE(Meldingen.empty()) << (Meldingen.empty() ? "" : Meldingen[0].Tekst);
    std::vector<fs::path> Pdfs;
    for (const auto& E : fs::directory_iterator(root / "teksten"))
        if (E.path().extension() == ".pdf") Pdfs.push_back(E.path());
    ASSERT_EQ(Pdfs.size(), 1u);
    EXPECT_EQ(Pdfs[0].filename().string(), D.Bestand);
    // The list of files made names it.
    ASSERT_EQ(Resultaten.size(), 1u);
    EXPECT_EQ(Resultaten[0].first, "Aangemaakte editorbestanden");
    EXPECT_TRUE(std::any_of(Resultaten[0].second.begin(), Resultaten[0].second.end(),
                            [&](const AnsiString& R) { return R.find(D.Bestand) != AnsiString::npos; }));
    const std::string Tekst =
        rt::process::runAndCapture(rt::process::CommandLine{"pdftotext", {"-layout", Pdfs[0].string(), "-"}}).output;
    for (const char* R : D.Regels) EXPECT_TRUE(std::regex_search(Tekst, std::regex(R))) << R << "\n" << Tekst;
}

// The figures: wage 30,000 with 9,000 withheld; 30,000 x 9.70 % = 2,910 tax and x 27.65 % = 8,295 premiums
// (together 11,205); general credit 2,711 - 5.672 % x (30,000 - 20,711) = 2,711 - 526.87, the reduction cut to
// whole euros: 2,185; earned-income credit 279 + 3,316 (the second step's cap 3,595) + 1.656 % x (30,000 - 21,430)
// = 141.92, rounded up: 3,737; credits 5,922; due 11,205 - 5,922 = 5,283; 5,283 - 9,000 = -3,717 to receive.
INSTANTIATE_TEST_SUITE_P(Documenten, AfdrukPdfTest,
                         testing::Values(Document{4, "Aangifte", "Jansen 2020 Aangifte.pdf",
                                                  {"Aangifte +P \\(particulier\\)", "Naam +J\\. Jansen\\n",
                                                   "Burgerservicenummer +1234 56 782", "Geboortedatum +01-02-1970",
                                                   "echtgenoot of huisgenoot\\? +Nee\\n",
                                                   "2 Loon en ziektewetuitkeringen",
                                                   "Bouwbedrijf De Vries +\xE2\x82\xAC +9\\.000 \xE2\x82\xAC +30\\.000\\n"}},
                                         Document{6, "Aangifte Engels", "Jansen 2020 Aangifte Engels.pdf",
                                                  {"Name +J\\. Jansen\\n", "Date of birth +01-02-1970",
                                                   "spouse or housemate in 2020\\? +No\\n",
                                                   "2 Salaries and statutory sick pay",
                                                   "Bouwbedrijf De Vries +\xE2\x82\xAC +9,000 \xE2\x82\xAC +30,000\\n"}},
                                         Document{9, "Aanslagen", "Jansen 2020 Aanslagen.pdf",
                                                  {"Berekening inkomstenbelasting en premieheffing 2020",
                                                   "Loon of ziektewetuitkering +\xE2\x82\xAC +30\\.000\\n",
                                                   "belasting \\(9,70%\\) +\xE2\x82\xAC +30\\.000 \xE2\x82\xAC +2\\.910\\n",
                                                   "\\(27,65%\\) +\xE2\x82\xAC +30\\.000 \xE2\x82\xAC +8\\.295\\n",
                                                   "Totaal belasting en premie box 1 +\xE2\x82\xAC +11\\.205\\n",
                                                   "Algemene heffingskorting +\xE2\x82\xAC +2\\.185\\n",
                                                   "Arbeidskorting +\xE2\x82\xAC +3\\.737\\n",
                                                   "Totaal heffingskortingen +\xE2\x82\xAC +5\\.922\\n",
                                                   "premie volksverzekeringen +\xE2\x82\xAC +5\\.283\\n",
                                                   "Ingehouden loonheffing +\xE2\x82\xAC +9\\.000\\n",
                                                   "Terug te ontvangen +\xE2\x82\xAC +3\\.717\\n"}}),
                         [](const testing::TestParamInfo<Document>& I) {
                             return std::string(I.param.Soort == 4 ? "Aangifte" : I.param.Soort == 6 ? "AangifteEngels" : "Aanslagen");
                         });

}  // namespace
