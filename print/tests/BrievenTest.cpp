// Merged letters as files and documents: the letter parts through the dispatch in every mode, the
// temporary letter of the document list and of a PDF letter, the editor's template list, the document
// list itself, and the messages of a merge that failed, through real files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/rt/Exceptions.h"
#include "print/Briefveldcodes.h"
#include "print/Brieven.h"
#include "print/Regelbouwers.h"
#include "print/RtfDocumenten.h"
#include "print/tests/KaderTestHulp.h"
#include "print/tests/BriefToetsHulp.h"

namespace {

using namespace kadertest;
namespace fs = std::filesystem;

// Prints the RTF as a small PDF, or fails.
class NepWeergever : public TRtfWeergever {
public:
    // When true, DrukAf throws before it opens the PDF file, so the fake itself leaves no
    // half-written PDF behind.
    bool faal = false;
    void DrukAf(const rt::StringList& Rtf, int, const AnsiString& PdfBestand) override {
        if (faal) throw std::runtime_error("weergave mislukt");
        // The path comes in as cp1252, while std::ofstream needs the UTF-8 name the file system
        // uses.
        std::ofstream uit(rt::cp1252::toUtf8(PdfBestand), std::ios::binary);
        // The RTF lines follow the mark with nothing between them, so a test can read back from
        // the "PDF" exactly which merged letter reached the renderer.
        uit << "%PDF";
        for (int i = 0; i < Rtf.count(); ++i) uit << Rtf[i];
    }
};

// Gives each test its own folders for texts, letters and temporary files under map, a filer J.
// Jansen, a partner M. Dam and one cover letter template without a number. Tests add further
// templates with Sjabloon and read the results back from disk.
class Briefuitvoer : public KaderTest {
protected:
    // The base class goes first, because map and e are used right after it. The folders must exist
    // before Sjabloon writes into them, since std::ofstream makes no folders.
    void SetUp() override {
        KaderTest::SetUp();
        fs::create_directories(map / "teksten");
        fs::create_directories(map / "brieven");
        fs::create_directories(map / "temp");
        ::setenv("VIT_DIR_TEMP", (map / "temp").c_str(), 1);
        e->PdfApparaat = std::make_unique<TNepPrinter>();
        Dir_Teksten = Pad("teksten");
        Dir_Brieven = Pad("brieven");
        // A merge without registered allowance tests throws EVitFouten, so even letters that hold
        // only [naam] need these answers.
        RegistreerBriefToetsHooks(GeenToeslagToetsen());
        RegistreerBrieven();
        PersoonsTekst(0, 10114) = "J.";
        PersoonsTekst(0, 10021) = "Jansen";
        PersoonsTekst(1, 10114) = "M.";
        PersoonsTekst(1, 10021) = "Dam";
        Sjabloon("brieven/Aanbiedingsbrief.rtf", "{\\rtf1 Beste [naam]}");
    }
    // The temporary letter's name, EditorModus, the hooks and the environment variable belong to
    // the whole process, not to the fixture. They are put back here so that the next test does not
    // inherit them, and before the base class cleans up.
    void TearDown() override {
        WisTijdelijkBriefBestand();
        EditorModus = false;
        RegistreerBriefToetsHooks({});
        ::unsetenv("VIT_DIR_TEMP");
        KaderTest::TearDown();
    }
    // Writes in binary, so the template holds exactly the bytes given and a merged letter can be
    // compared byte for byte. The name is relative to map.
    void Sjabloon(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(map / naam, std::ios::binary) << inhoud;
    }
    // The names in a folder, sorted.
    std::vector<std::string> Namen(const fs::path& m) const {
        std::vector<std::string> n;
        for (const auto& d : fs::directory_iterator(m)) n.push_back(d.path().filename().string());
        // directory_iterator gives the entries in no fixed order; without the sort, comparing two
        // listings could fail by chance.
        std::sort(n.begin(), n.end());
        return n;
    }
    // The message of the input/output error the routine raises; empty when it raises none.
    template <class F>
    std::string IOFout(F f, int* code = nullptr) {
        // Only EInOutError is caught. An exception of another type leaves the helper and fails the
        // test, so a non-empty answer also proves the type of the error.
        try {
            f();
        } catch (const rt::EInOutError& fout) {
            // Written only when an error is raised; otherwise the caller's variable keeps the
            // value of an earlier call.
            if (code) *code = fout.code();
            return fout.what();
        }
        return {};
    }
    // Registers a fresh fake renderer and returns a plain pointer to it, so that a test can still
    // set faal. The registry owns the object: the pointer is good only as long as the renderer
    // stays registered.
    NepWeergever* Weergever() {
        auto w = std::make_unique<NepWeergever>();
        // Taken before the move, after which w is empty.
        NepWeergever* p = w.get();
        RegistreerRtfWeergever(std::move(w));
        return p;
    }
};

// ---- the letter parts through the dispatch

TEST_F(Briefuitvoer, TheCoverLetterOfThePersonsNumberBecomesAFileInTheTextsArea) {
    Sjabloon("brieven/Aanbiedingsbrief2.rtf", "{\\rtf1 Geachte [naam]}");
    // The person's number is appended to the template's name: 2 selects Aanbiedingsbrief2.rtf, 0
    // selects Aanbiedingsbrief.rtf. The partner's own item is still 0 here.
    PersoonsItem(0, 6542) = 2;
    e->Uitvoersoort = usRtf;
    const int formulier = e->Formuliernummer;
    DrukAfdrukOnderdeel(0, 12);
    DrukAfdrukOnderdeel(1, 12);
    EXPECT_EQ(Lees(map / "teksten" / "Jansen 2020 Aanbiedingsbrief2.rtf"), "{\\rtf1 Geachte J. Jansen}");
    // The partner has no number of her own: the template without one.
    EXPECT_EQ(Lees(map / "teksten" / "Jansen 2020 Aanbiedingsbrief partner.rtf"), "{\\rtf1 Beste M. Dam}");
    EXPECT_TRUE(meldingen.empty());
    // One form number per letter: two letters printed, so two higher than the value kept above.
    EXPECT_EQ(e->Formuliernummer, formulier + 2);
}

// This template comes from the texts area and carries the return's name, unlike the cover letters,
// which come from the letters folder. The code in capitals also shows that the merge ignores case.
TEST_F(Briefuitvoer, TheOwnTextIsMergedToo) {
    Sjabloon("teksten/Jansen Eigen tekst.rtf", "{\\rtf1 Notitie voor [NAAM]}");
    EXPECT_EQ(EigenTekstBestandsnaam(), Pad("teksten/Jansen Eigen tekst.rtf"));
    e->Uitvoersoort = usRtf;
    DrukAfdrukOnderdeel(0, 13);
    // Named after the part, not after its template: the return's name stands in it once.
    EXPECT_EQ(Lees(map / "teksten" / "Jansen 2020 Eigen tekst.rtf"), "{\\rtf1 Notitie voor J. Jansen}");
    EXPECT_FALSE(fs::exists(map / "teksten" / "Jansen 2020 Jansen Eigen tekst.rtf"));
}

// A name is built from the return's file name, the year, the template's name without folder or
// extension, " partner" for person 1, and the extension of the output kind. From "J.de Vriës.A21a"
// the extension, the inner full stop and the ë go while the blank stays, which leaves "Jde Vris".
TEST_F(Briefuitvoer, OutputNamesKeepOnlyTheAllowedCharacters) {
    hooks.Bestand = Pad("J.de Vri\xC3\xAB" "s.A21a");
    e->Uitvoersoort = usRtf;
    EXPECT_EQ(BriefNaam(0, Pad("brieven/Aanbiedingsbrief.rtf")), "Jde Vris 2020 Aanbiedingsbrief.rtf");
    e->Uitvoersoort = usPdf;
    EXPECT_EQ(BriefNaam(1, "Aanbiedingsbrief3.rtf"), "Jde Vris 2020 Aanbiedingsbrief3 partner.pdf");
    // The screen and the printer have no extension of their own.
    e->Uitvoersoort = usPrinter;
    EXPECT_EQ(BriefNaam(0, "Brief.rtf"), "Jde Vris 2020 Brief");
}

// The same letter is printed twice over an existing file. With mrNo the old content must survive
// untouched; with mrYes the merged letter replaces it.
TEST_F(Briefuitvoer, AnExistingLetterIsOverwrittenOnlyWhenTheUserAgrees) {
    e->Uitvoersoort = usRtf;
    const fs::path brief = map / "teksten" / "Jansen 2020 Aanbiedingsbrief.rtf";
    std::ofstream(brief) << "eerder";
    antwoord = mrNo;
    DrukAfdrukOnderdeel(0, 12);
    EXPECT_EQ(Lees(brief), "eerder");
    // An assertion that stops the test, because the next lines read meldingen[0].
    ASSERT_EQ(meldingen.size(), 1u);
    EXPECT_EQ(meldingen[0].Tekst, "Editor bestand " + Pad("teksten/Jansen 2020 Aanbiedingsbrief.rtf") +
                                      " bestaat al.\r\nOverschrijven ?");
    EXPECT_EQ(meldingen[0].Knoppen, mbYesNo);
    antwoord = mrYes;
    DrukAfdrukOnderdeel(0, 12);
    EXPECT_EQ(Lees(brief), "{\\rtf1 Beste J. Jansen}");
}

TEST_F(Briefuitvoer, MessagesOfAMergeThatFailed) {
    e->Uitvoersoort = usRtf;
    int code = 0;
    // A missing template.
    PersoonsItem(0, 6542) = 7;
    EXPECT_EQ(IOFout([] { DrukAfdrukOnderdeel(0, 12); }, &code),
              Pad("brieven/Aanbiedingsbrief7.rtf") + " niet gevonden");
    EXPECT_EQ(code, 2);
    // Back to the template that exists, so that the following cases fail on the output side and
    // not on the template.
    PersoonsItem(0, 6542) = 0;
    // A letter file that is read-only, overwritten with the user's consent.
    const fs::path brief = map / "teksten" / "Jansen 2020 Aanbiedingsbrief.rtf";
    std::ofstream(brief) << "eerder";
    fs::permissions(brief, fs::perms::owner_read);
    antwoord = mrYes;
    EXPECT_EQ(IOFout([] { DrukAfdrukOnderdeel(0, 12); }, &code),
              Pad("teksten/Jansen 2020 Aanbiedingsbrief.rtf") + " is een alleen-lezen bestand");
    // The template's own read-only error is 5; the same error on the output file is 1005. The
    // added thousand tells BriefFout which of the two paths to name.
    EXPECT_EQ(code, 1005);
    EXPECT_EQ(Lees(brief), "eerder");
    // A texts area that is not there.
    Dir_Teksten = Pad("weg");
    // The folder is named with a closing slash although Dir_Teksten was set without one.
    EXPECT_EQ(IOFout([] { DrukAfdrukOnderdeel(0, 12); }, &code), "Opslaggebied " + Pad("weg/") + " niet gevonden");
    EXPECT_EQ(code, 1003);
}

// Codes below 1000 concern the template, and the same code plus 1000 the output: 3 names s.rtf,
// 1003 the output's folder. A full disk reads the same either way (101 and 1101). Codes without a
// text of their own, such as 32 and 1080, get the general message with the number and both paths.
TEST_F(Briefuitvoer, MessagesByResultCode) {
    struct Geval {
        int code;
        std::string melding;
    } gevallen[] = {
        {2, "s.rtf niet gevonden"},
        {3, "s.rtf niet gevonden"},
        {5, "s.rtf is een alleen-lezen bestand"},
        {100, "Fout bij lezen s.rtf"},
        {101, "disk is vol"},
        {1101, "disk is vol"},
        {1003, "Opslaggebied /a/b/ niet gevonden"},
        {1005, "/a/b/u.rtf is een alleen-lezen bestand"},
        {1080, "Fout 1080 bij aanmaken brief /a/b/u.rtf uit bestand s.rtf"},
        {32, "Fout 32 bij aanmaken brief /a/b/u.rtf uit bestand s.rtf"},
    };
    for (const Geval& g : gevallen) {
        // Set to 0 for each case, so that the check below proves the error carries the code itself
        // and not one left from the case before.
        int code = 0;
        EXPECT_EQ(IOFout([&] { BriefFout(g.code, "s.rtf", "/a/b/u.rtf"); }, &code), g.melding) << g.code;
        EXPECT_EQ(code, g.code);
    }
}

TEST_F(Briefuitvoer, APdfLetterLeavesNoTemporaryLetter) {
    // Files someone put in the shared texts area under the fixed temporary name are never touched.
    std::ofstream(map / "teksten" / "~0001.rtf") << "van een ander";
    std::ofstream(map / "elders.rtf") << "elders";
    // A write through this link would land in elders.rtf, outside the texts area; that is why the
    // content of elders.rtf is checked at the end as well.
    fs::create_symlink(map / "elders.rtf", map / "teksten" / "~0002.rtf");
    const std::vector<std::string> vooraf = Namen(map / "teksten");
    e->Uitvoersoort = usPdf;
    Weergever();
    DrukAfdrukOnderdeel(0, 12);
    // The text after << is evaluated only when the check fails, so meldingen[0] is not read while
    // the list is empty.
    EXPECT_TRUE(meldingen.empty()) << meldingen[0].Tekst;
    EXPECT_EQ(Lees(map / "teksten" / "Jansen 2020 Aanbiedingsbrief.pdf"), "%PDF{\\rtf1 Beste J. Jansen}");
    std::vector<std::string> verwacht = vooraf;
    verwacht.push_back("Jansen 2020 Aanbiedingsbrief.pdf");
    std::sort(verwacht.begin(), verwacht.end());
    // Comparing the whole listing catches a leftover temporary letter under whatever name it was
    // given.
    EXPECT_EQ(Namen(map / "teksten"), verwacht);
    EXPECT_EQ(Lees(map / "teksten" / "~0001.rtf"), "van een ander");
    EXPECT_EQ(Lees(map / "elders.rtf"), "elders");
    EXPECT_TRUE(TijdelijkBrief.empty());
}

TEST_F(Briefuitvoer, APdfLetterWhoseConversionFailsLeavesNothing) {
    e->Uitvoersoort = usPdf;
    Weergever()->faal = true;
    DrukAfdrukOnderdeel(0, 12);
    ASSERT_FALSE(meldingen.empty());
    // A failed conversion is shown as a message and the call returns normally, whereas a failed
    // merge, as at the end of this test, raises an input/output error.
    EXPECT_EQ(Teksten().back(), "Fout bij omzetten Rtf naar Pdf: \r\nweergave mislukt");
    EXPECT_TRUE(fs::is_empty(map / "teksten"));
    // Without a renderer at all.
    RegistreerRtfWeergever(nullptr);
    meldingen.clear();
    DrukAfdrukOnderdeel(0, 12);
    ASSERT_EQ(meldingen.size(), 1u);
    // Position 0 means that the text starts with this prefix; the reason that follows it is left
    // open.
    EXPECT_EQ(meldingen[0].Tekst.rfind("Fout bij omzetten Rtf naar Pdf: ", 0), 0u);
    EXPECT_TRUE(fs::is_empty(map / "teksten"));
    // A failed merge leaves nothing either.
    PersoonsItem(0, 6542) = 9;
    EXPECT_NE(IOFout([] { DrukAfdrukOnderdeel(0, 12); }), "");
    EXPECT_TRUE(fs::is_empty(map / "teksten"));
    EXPECT_TRUE(TijdelijkBrief.empty());
}

TEST_F(Briefuitvoer, TheTemporaryLetterTakesANewNameWhenItsNameIsTaken) {
    ZetTijdelijkBriefBestand();
    const AnsiString eerste = TijdelijkBrief;
    EXPECT_EQ(MapVanPad(eerste), MetBackslash(Dir_Teksten));
    // The process number in the name keeps the temporary letters of two running programs apart
    // when they share one texts area.
    EXPECT_EQ(NaamVanPad(eerste).rfind("~brief-" + std::to_string(::getpid()) + "-", 0), 0u);
    // Someone puts a file under exactly that name before the letter is written.
    std::ofstream(rt::cp1252::toUtf8(eerste)) << "van een ander";
    // The merge must still succeed: finding the name taken, it picks another one and stores it in
    // TijdelijkBrief, and the stranger's file keeps its content.
    ASSERT_EQ(VoegSamenInTijdelijkBrief(0, Pad("brieven/Aanbiedingsbrief.rtf")), 0);
    EXPECT_NE(TijdelijkBrief, eerste);
    EXPECT_EQ(Lees(rt::cp1252::toUtf8(eerste)), "van een ander");
    EXPECT_EQ(Lees(rt::cp1252::toUtf8(TijdelijkBrief)), "{\\rtf1 Beste J. Jansen}");
    // A second letter replaces this process's own temporary letter.
    ASSERT_EQ(VoegSamenInTijdelijkBrief(1, Pad("brieven/Aanbiedingsbrief.rtf")), 0);
    EXPECT_EQ(Lees(rt::cp1252::toUtf8(TijdelijkBrief)), "{\\rtf1 Beste M. Dam}");
    const AnsiString tweede = TijdelijkBrief;
    WisTijdelijkBriefBestand();
    EXPECT_FALSE(fs::exists(rt::cp1252::toUtf8(tweede)));
    // Cleaning up removes only the file this process wrote, not the one that took the first name.
    EXPECT_TRUE(fs::exists(rt::cp1252::toUtf8(eerste)));
    EXPECT_TRUE(TijdelijkBrief.empty());
}

// ---- the editor's letters

TEST_F(Briefuitvoer, EditorLettersFromATemplateList) {
    Sjabloon("brieven/Herinnering.rtf", "{\\rtf1 Herinnering [naam]}");
    e->Uitvoersoort = usRtf;
    rt::StringList lijst;
    lijst.add(Pad("brieven/Aanbiedingsbrief.rtf"));
    lijst.add(Pad("brieven/Herinnering.rtf"));
    LaadEditorBestanden(1, lijst, 0);
    TWinRtf& rtf = WinRtf();
    ASSERT_EQ(rtf.AantalDocumenten(), 2);
    EXPECT_EQ(rtf.Document(0).Titel, "Jansen 2020 Aanbiedingsbrief partner");
    EXPECT_EQ(rtf.Document(0).Bestandsnaam, Pad("teksten/Jansen 2020 Aanbiedingsbrief partner.rtf"));
    // text() closes each line with a line break, so the letter gets one at the end that the
    // template does not have.
    EXPECT_EQ(rtf.Document(0).Regels.text(), "{\\rtf1 Beste M. Dam}\r\n");
    EXPECT_EQ(rtf.Document(1).Titel, "Jansen 2020 Herinnering partner");
    EXPECT_EQ(rtf.Document(1).Soort, 0);

    // Kind 2 goes into the editor files' folder under the texts area.
    fs::create_directories(map / "teksten" / "tijdelijke bestanden");
    // The list keeps its documents between loads; without this the count below would be 3 instead
    // of 1.
    rtf.WisDocumenten();
    lijst.clear();
    lijst.add(Pad("brieven/Herinnering.rtf"));
    LaadEditorBestanden(0, lijst, 2);
    ASSERT_EQ(rtf.AantalDocumenten(), 1);
    EXPECT_EQ(rtf.Document(0).Bestandsnaam, Pad("teksten/tijdelijke bestanden/Jansen 2020 Herinnering.rtf"));
    EXPECT_EQ(rtf.Document(0).Soort, 2);

    // A missing template names itself.
    lijst.add(Pad("brieven/Weg.rtf"));
    // Herinnering.rtf is still first in the list and can be merged, so the message has to name the
    // second template, the one that failed.
    EXPECT_EQ(IOFout([&] { LaadEditorBestanden(0, lijst, 2); }), Pad("brieven/Weg.rtf") + " niet gevonden");
}

TEST_F(Briefuitvoer, ALetterFolderThatCannotBeMadeIsReported) {
    // An ordinary file stands where a parent folder is needed, so making bestand/teksten fails
    // whatever rights the user has.
    std::ofstream(map / "bestand") << "x";
    Dir_Teksten = Pad("bestand/teksten");
    e->Uitvoersoort = usRtf;
    AnsiString pad;
    const std::string melding = IOFout([&] { MaakBriefBestand(0, Pad("brieven/Aanbiedingsbrief.rtf"), false, pad); });
    EXPECT_EQ(melding.rfind("Fout bij het aanmaken brief Jansen 2020 Aanbiedingsbrief.rtf\r\n", 0), 0u) << melding;
    // The path is handed back only for a letter that was made; after a failure the caller's
    // variable is still empty.
    EXPECT_EQ(pad, "");
}

// ---- the document list

class RtfDocumentenTest : public Briefuitvoer {
protected:
    // Adds three small parts to the letter parts: 4 writes a line with the person's number, 9
    // always throws and 2 writes a fixed line. With these a test can tell whose document it sees
    // and what a failing part does to the others.
    void SetUp() override {
        Briefuitvoer::SetUp();
        ZetDebugMeldingSink([](const AnsiString&) {});
        RegistreerAfdrukOnderdeel(4, [this] {
            // Keeps the name of the temporary letter as it stands during the build, since
            // BouwRtfDocumenten has cleared it by the time it returns.
            tijdensBouw = TijdelijkBrief;
            SchrijfRegel("Aangifte " + std::to_string(AfdrukPersoon));
            EindeBlok();
        });
        RegistreerAfdrukOnderdeel(9, [] { throw std::runtime_error("aanslag mislukt"); });
        RegistreerAfdrukOnderdeel(2, [] { SchrijfRegel("Notities"); });
    }
    std::vector<AnsiString> Titels() {
        std::vector<AnsiString> t;
        for (int i = 0; i < WinRtf().AantalDocumenten(); ++i) t.push_back(WinRtf().Document(i).Titel);
        return t;
    }
    AnsiString tijdensBouw;
};

TEST_F(RtfDocumentenTest, TheChosenPartsBecomeDocumentsAndAFailingPartCostsOnlyItsOwn) {
    PersoonsItem(1, 6542) = 4;
    Sjabloon("brieven/Aanbiedingsbrief4.rtf", "{\\rtf1 Partner [naam]}");
    // A document from before the build. It is missing from the titles below, so the build starts
    // with an empty list.
    WinRtf().NieuwDocument("oud");
    WinRtf().SetNaarBestand(true);
    // Files under the fixed temporary name in the shared texts area, one a link elsewhere.
    std::ofstream(map / "teksten" / "~0001.rtf") << "van een ander";
    std::ofstream(map / "elders.rtf") << "elders";
    fs::create_symlink(map / "elders.rtf", map / "teksten" / "~0002.rtf");
    // Filer: 4, 9, 12; partner: 2, 4, 12.
    BouwRtfDocumenten({(1u << 4) | (1u << 9) | (1u << 12), (1u << 2) | (1u << 4) | (1u << 12)});
    // The filer's documents come first, then the partner's, each in the order of the part numbers.
    // Six parts were chosen and four documents remain: the filer's 9 throws, and the partner's 2
    // is a part for the filer only.
    EXPECT_EQ(Titels(), (std::vector<AnsiString>{"Jansen 2020 Aangifte", "Jansen 2020 Aanbiedingsbrief",
                                                 "Jansen 2020 Aangifte partner",
                                                 "Jansen 2020 Aanbiedingsbrief partner"}));
    TWinRtf& rtf = WinRtf();
    EXPECT_NE(rtf.Document(0).Regels.text().find("Aangifte 0"), std::string::npos);
    // The name is only where the document would be saved: the listing of the folder further down
    // shows that the build writes no such file.
    EXPECT_EQ(rtf.Document(0).Bestandsnaam, Pad("teksten/Jansen 2020 Aangifte.rtf"));
    EXPECT_EQ(rtf.Document(0).Soort, 1);
    EXPECT_EQ(rtf.Document(1).Regels.text(), "{\\rtf1 Beste J. Jansen}\r\n");
    EXPECT_EQ(rtf.Document(1).Bestandsnaam, Pad("teksten/Jansen 2020 Aanbiedingsbrief.rtf"));
    EXPECT_EQ(rtf.Document(3).Regels.text(), "{\\rtf1 Partner M. Dam}\r\n");
    // The failing part is reported (and logged) once; the others go on.
    EXPECT_EQ(Teksten(), std::vector<AnsiString>{"aanslag mislukt"});
    EXPECT_EQ(meldingen[0].Soort, mtError);
    // The letters merged into a temporary letter in the texts area, deleted at the end; the RTF goes
    // back to files.
    EXPECT_EQ(MapVanPad(tijdensBouw), MetBackslash(Dir_Teksten));
    EXPECT_TRUE(TijdelijkBrief.empty());
    EXPECT_FALSE(EditorModus);
    // Only the two entries made beforehand are left, so neither a document nor a temporary letter
    // stays behind.
    EXPECT_EQ(Namen(map / "teksten"), (std::vector<std::string>{"~0001.rtf", "~0002.rtf"}));
    EXPECT_EQ(Lees(map / "teksten" / "~0001.rtf"), "van een ander");
    EXPECT_EQ(Lees(map / "elders.rtf"), "elders");
    EXPECT_TRUE(rtf.NaarBestand());
    EXPECT_EQ(e->Uitvoersoort, usRtf);
}

TEST_F(RtfDocumentenTest, AMissingLetterTemplateCostsOnlyTheLetter) {
    PersoonsItem(0, 6542) = 5;
    BouwRtfDocumenten({(1u << 4) | (1u << 12), 0});
    EXPECT_EQ(Titels(), std::vector<AnsiString>{"Jansen 2020 Aangifte"});
    // Within the document list the missing template becomes a message, where printing the part
    // directly raises it as an error. That is how the part before it keeps its document.
    EXPECT_EQ(Teksten(), std::vector<AnsiString>{Pad("brieven/Aanbiedingsbrief5.rtf") + " niet gevonden"});
    EXPECT_TRUE(fs::is_empty(map / "teksten"));
}

TEST_F(RtfDocumentenTest, ThePartnersFilerOnlyPartsNeverBecomeDocuments) {
    // Part 2 has a builder in this fixture, so its absence for the partner comes from the rule for
    // filer-only parts. The filer's call below shows that the same part does give a document.
    BouwRtfDocumenten({0, (1u << 0) | (1u << 1) | (1u << 2) | (1u << 3)});
    EXPECT_TRUE(Titels().empty());
    BouwRtfDocumenten({1u << 2, 0});
    EXPECT_EQ(Titels(), std::vector<AnsiString>{"Jansen 2020 Notities"});
    // One part on its own, under its other name.
    WinRtf().WisDocumenten();
    DrukOnderdeelInEditor(1, 2);
    EXPECT_TRUE(Titels().empty());
}

}  // namespace
