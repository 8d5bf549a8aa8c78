/*
 * Checks the parts of the launching code that give an answer without starting a program: what type
 * a document has, which extension and which error text belong to a number, and how versions are
 * written. Nearly all of it is tables of input and expected result, run through one call each. The
 * type found from a document's text is also the index for its extension, so the numbering of the
 * types and the extension table must change together. The last test reads the real system, so it
 * checks the form of those texts more than their exact content.
 */
#include "foundation/Starten.h"

#include <sys/utsname.h>

#include <gtest/gtest.h>

#include <regex>

using namespace std::string_literals;

TEST(Starten, DocumentTypes) {
    // The text is a std::string because some cases hold zero bytes. Those need the s suffix: a
    // plain literal would stop at the first zero, and the two PK cases differ only in the bytes
    // that follow their shared start.
    struct Case { std::string tekst; int type; } cases[] = {
        {"", dtGeen},
        {"<?xml version=\"1.0\"?><root/>", dtXml},
        {"<?xml version=\"1.0\"?>\r\n<!-- commentaar --><xbrl xmlns=\"x\"></xbrl>", dtXbrl},
        {"<?xml version=\"1.0\"?><!-- c --><xbrli:xbrl></xbrli:xbrl>", dtXbrl},  // the return message's root
        {"<?xml version=\"1.0\"?><xbrl>", dtXbrl},
        {"<?xml version=\"1.0\"?><xbrlx/>", dtXbrl},  // only the first four letters count
        {"<?xml version=\"1.0\"?><xbr/>", dtXml},
        {"<?XML version=\"1.0\"?><XBRL/>", dtXml},  // the element name is case significant
        {"<?xml", dtXml},                           // no further "<"
        {"<?xml <", dtXml},                         // "<" as the last character
        {"{\\rtf1\\ansi hallo}", dtRtf},
        {" \r\n\t %pdf-1.4 ...", dtPdf},            // leading blanks and breaks, lower case
        {"UNB\x1dUNOC:3", dtEdi},
        {"UNB+UNOC:3", dtTekst},
        {"Content-Type: APPLICATION/X-BAPI; x", dtXbapi},
        {"Content-Type: application/x-bapi; x", dtTekst},
        {"<!doctype html><p>", dtHtml},
        {"<html><body>", dtHtml},
        {"PK\x03\x04\x14\x00\x06\x00[Content_Types].xml"s, dtDocx},
        {"PK\x03\x04\x0a\x00\x00\x00mimetype"s, dtDoc},
        {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00\x00"s, dtDoc},
        {"tab\there\fform feed \x1a and \x7f\xe9\xff", dtTekst},
        {"bel\x07", dtOnbekend},
        {"nul\x00in tekst"s, dtTekst},
        {"   ", dtTekst},
    };
    for (const auto& c : cases) EXPECT_EQ(GetDocType(c.tekst), c.type) << c.tekst;
}

// The stream form looks only at what comes before the first zero byte. So "tekst\x00\x07" is text,
// although a \x07 that is read makes the type unknown.
TEST(Starten, DocumentTypeOfStreamAndExtensions) {
    EXPECT_EQ(GetDocTypeStream(""), dtGeen);
    EXPECT_EQ(GetDocTypeStream("%PDF-1.7\nrest"s), dtPdf);
    EXPECT_EQ(GetDocTypeStream("regel 1\rregel 2\n"), dtTekst);
    EXPECT_EQ(GetDocTypeStream("\x00\x07 na de nul"s), dtGeen);  // nothing before the first zero byte
    EXPECT_EQ(GetDocTypeStream("tekst\x00\x07"s), dtTekst);
    // The position in this list is the type number, so the order may not change. Types 0 and 11
    // have no extension, and upper case is part of the expected result.
    const char* ext[] = {"", ".xml", ".xbrl", ".EDI", ".XBAPI", ".txt", ".rtf", ".pdf", ".htm", ".doc", ".docx", ""};
    for (int t = 0; t <= 11; ++t) EXPECT_EQ(DocTypeExtensie(static_cast<std::uint8_t>(t)), ext[t]);
}

// Numbers without a text of their own, such as 1 and 32, fall back to the general failure text. 0
// and 8 share one text.
TEST(Starten, ShellErrors) {
    struct Case { int res; const char* tekst; } cases[] = {
        {0, "Te weinig geheugen of bronnen beschikbaar"},
        {8, "Te weinig geheugen of bronnen beschikbaar"},
        {2, "Bestand niet gevonden"},
        {3, "Opslaggebied niet gevonden"},
        {5, "Toegang tot het bestand geweigerd"},
        {11, "ongeldige EXE-file"},
        {26, "Inbreuk op gedeelde bestanden of apparaten bij openen programma"},
        {31, "Er is geen programmma verbonden met bestand"},
        {32, "Fout bij opstarten programma"},
        {1, "Fout bij opstarten programma"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShellFoutTekst(c.res), c.tekst) << c.res;
}

TEST(Starten, VersionTexts) {
    EXPECT_EQ(VersieUitNummers(5, 2, 0), "5.2");
    EXPECT_EQ(VersieUitNummers(5, 2, 1), "5.2.1");
    // The optional third part may not start with 0, in line with the rule above that 5.2.0 is
    // written as "5.2".
    EXPECT_TRUE(std::regex_match(GetBestandsVersie(), std::regex(R"(\d+\.\d+(\.[1-9]\d*)?)"))) << GetBestandsVersie();
    EXPECT_EQ(GetBestandsVersie(""), GetBestandsVersie());
    EXPECT_FALSE(GetBestandsVersie("/bin/sh").empty());  // the reason in place of a version

    // A leading 9 is dropped only when a digit follows it: "93.1" becomes "3.1", while "9.3" and a
    // lone "9" stay. Only one is taken, so "99" becomes "9".
    struct Case { const char* in; const char* uit; } negen[] = {
        {"93.1", "3.1"}, {"9.3", "9.3"}, {"9", "9"}, {"", ""}, {"8.1", "8.1"}, {"99", "9"},
    };
    for (const auto& c : negen) EXPECT_EQ(VerwijderVersieNegen(c.in), c.uit) << c.in;

    EXPECT_EQ(Windowsversie(), 13);
    utsname u{};
    // Stops the test on failure, as the names compared below would otherwise be empty.
    ASSERT_EQ(uname(&u), 0);
    const rt::AnsiString tekst = WindowsVersieTekst();
    EXPECT_NE(tekst.find(std::string(u.sysname) + " kernel " + u.release), std::string::npos) << tekst;
    EXPECT_LE(GetComputerNaam().size(), 16u);
}
