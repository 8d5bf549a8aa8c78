// Temporary: PDFs of the W couple for a page-by-page review. Not committed.
#include <QApplication>
#include <filesystem>

#include "documents/Documentafdrukken.h"
#include "documents/WBprint.h"
#include "documents/tests/AangifteFixtures.h"
#include "documents/tests/WbAfdrukFixture.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Rapportageinstellingen.h"
#include "print/qt/QtAfdrukDiensten.h"
#include "print/AfdrukEngine.h"
#include "print/VitPdfWriter.h"
#include "returndata/Jaarstukken.h"

namespace {
using namespace aangiftefixtures;
class ZZPdf : public AangifteFixture {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        // Taken over from the base fixture's hooks before the registration below hands wbHooks on.
        wbHooks.Bestand = hooks.Bestand;
        RegistreerJaarstukHooks(&wbHooks);
        InitJaarstukCodes();
        RegistreerJaarstukOnderdelen();
        RegistreerDocumentAfdrukken();
        RapportageInstellingen = {0, 0, 1, 1, 0};
        BouwW();
        BouwWJaarstukken();
    }
    // SetUp registers this object by address, so it is a member: a local of SetUp would be gone
    // before the test body prints.
    wbafdruktest::WbHooks wbHooks;
};
TEST_F(ZZPdf, Maak) {
    RegistreerQtAfdrukApparaten();
    AfdrukEngine().PdfSchrijver = std::make_unique<TVitPdfWriter>(AfdrukEngine());
    const char* uit = std::getenv("ZZPDF");
    // Without ZZPDF in the environment the test stops here, before a null pointer reaches the path
    // code.
    ASSERT_TRUE(uit);
    std::filesystem::create_directories(uit);
    // p and s are passed to DrukAfdrukOnderdeel as its two arguments; n is the file name without
    // its extension.
    struct D { int p; int s; const char* n; };
    for (D d : {D{0, 4, "aangifte"}, D{1, 4, "aangifte_partner"}, D{0, 6, "aangifte_engels"}, D{0, 9, "aanslagen"},
                D{0, 10, "aanslagen_engels"}, D{0, 11, "aanslagen_duits"}, D{0, 8, "rapport"}, D{1, 8, "rapport_partner"},
                D{0, 5, "specificaties"}, D{0, 19, "jaarstukken_bij_aangifte"}, D{0, 20, "invoer_jaarstukken"},
                D{0, 21, "btw"}, D{0, 22, "jaarstukken"}, D{0, 23, "jaarrapport"}}) {
        TAfdrukEngine& e = AfdrukEngine();
        e.Uitvoersoort = usPdf;
        e.Uitvoerbestand = std::string(uit) + "/" + d.n + ".pdf";
        Rapportkeuze.Clear();
        try {
            // From s 19 on a document is printed twice, with o 0 and 1, once per enterprise; a
            // lower s gives one pass with o -1, which hides neither.
            for (int o = (d.s >= 19 ? 0 : -1); o <= (d.s >= 19 ? 1 : -1); ++o) {
                const auto st0 = Ondernemingen.GetOnderneming(0).Bestandsstatus;
                const auto st1 = Ondernemingen.GetOnderneming(1).Bestandsstatus;
                // The pass for one enterprise marks the other's file as not found: o 0 hides
                // enterprise 1, o 1 hides enterprise 0.
                if (o == 0) Ondernemingen.GetOnderneming(1).Bestandsstatus = BestandNietGevonden;
                if (o == 1) Ondernemingen.GetOnderneming(0).Bestandsstatus = BestandNietGevonden;
                DrukAfdrukOnderdeel(static_cast<uint8_t>(d.p), static_cast<uint8_t>(d.s));
                // Put back before the next pass, which saves the statuses anew and would otherwise
                // keep the hidden one.
                Ondernemingen.GetOnderneming(0).Bestandsstatus = st0;
                Ondernemingen.GetOnderneming(1).Bestandsstatus = st1;
                // Both passes print to the same Uitvoerbestand, so each result is copied before
                // the next pass: s 22 gives jaarstukken_e1.pdf and jaarstukken_e2.pdf, s 4 plain
                // aangifte.pdf.
                std::filesystem::copy_file(std::string(e.Uitvoerbestand),
                                           std::string("/tmp/s97b-pdfk/") + d.n + (o >= 0 ? "_e" + std::to_string(o + 1) : "") + ".pdf",
                                           std::filesystem::copy_options::overwrite_existing);
            }
        } catch (const std::exception& x) {
            // Records the failure without ending the test, so the remaining documents are still
            // printed.
            ADD_FAILURE() << d.n << ": " << x.what();
        }
    }
}
}  // namespace
