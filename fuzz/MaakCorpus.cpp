// Writes the seed corpora of the fuzz targets with the program's own writers: returns, next-year files,
// annual-accounts files, the office file, a settings file, cards, print lines, typed input, command lines
// and dates, each as the program saves or builds it, plus
// a few altered forms that a reader must also take (optional blocks left out, the blocks of older files),
// text facts of the return message, and bookkeeping exports with the crafted forms their reader bounds.
// Usage: vit_fuzz_corpus <folder>; the seeds go to <folder>/<target>/.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string_view>
#include <string>
#include <vector>

#include "FuzzHulp.h"
#include "platform/rt/Bytes.h"
#include "foundation/UsrData.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/Process.h"
#include "print/Regelbouwers.h"
#include "returndata/Kantoor.h"
#include "returndata/KaartRecords.h"
#include "returndata/Middeling.h"
#include "returndata/VolgendJaarData.h"
#include "returndata/ZelVjStream.h"
#include "sending/tests/QtrGolden.h"
#include "tools/tests/EalSchrijver.h"

namespace fs = std::filesystem;

namespace {

std::string uitvoer;

void Schrijf(const std::string& doel, const std::string& naam, const std::vector<uint8_t>& bytes) {
    fs::create_directories(uitvoer + "/" + doel);
    std::ofstream out(uitvoer + "/" + doel + "/" + naam, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
}

struct Record {
    int32_t tag;
    std::vector<uint8_t> bytes;  // header and payload
};

std::vector<Record> Records(const std::vector<uint8_t>& data) {
    std::vector<Record> r;
    for (std::size_t pos = 0; pos + 8 <= data.size();) {
        const int32_t tag = rt::bytes::getI32(&data[pos]);
        const std::size_t lengte = 8 + static_cast<std::size_t>(rt::bytes::getI32(&data[pos + 4]));
        r.push_back({tag, std::vector<uint8_t>(data.begin() + static_cast<long>(pos), data.begin() + static_cast<long>(pos + lengte))});
        pos += lengte;
    }
    return r;
}

std::vector<uint8_t> Samen(const std::vector<Record>& records) {
    std::vector<uint8_t> d;
    for (const Record& r : records) d.insert(d.end(), r.bytes.begin(), r.bytes.end());
    return d;
}

Record Blok(int32_t tag, std::size_t grootte, uint8_t vul) {
    Record r{tag, std::vector<uint8_t>(8 + grootte, vul)};
    rt::bytes::putI32(r.bytes.data(), tag);
    rt::bytes::putI32(r.bytes.data() + 4, static_cast<int32_t>(grootte));
    return r;
}

// The file without the records of these tags (optional blocks: the reader takes the file without them).
std::vector<uint8_t> Zonder(const std::vector<uint8_t>& data, std::initializer_list<int32_t> tags) {
    std::vector<Record> r = Records(data);
    r.erase(std::remove_if(r.begin(), r.end(), [&](const Record& x) { return std::find(tags.begin(), tags.end(), x.tag) != tags.end(); }),
            r.end());
    return Samen(r);
}

std::vector<uint8_t> Aangifte() {
    TZelStream s;
    if (!s.SchrijfStream()) std::abort();
    return s.bytes();
}

void Aangiften() {
    RegistreerOndernemingenHooks(nullptr);
    NieuweAangifte();
    LeegKaartenbak();
    Schrijf("fuzz_zelstream", "leeg.A21a", Aangifte());
    fuzzhulp::VulAangifte(12);
    const std::vector<uint8_t> gevuld = Aangifte();
    const std::vector<uint8_t> klein = Zonder(gevuld, {1034, 1032});
    Schrijf("fuzz_zelstream", "gevuld-klein.A21a", klein);
    Schrijf("fuzz_vitiostream", "gevuld-klein.A21a", klein);
    // The blocks that older files still hold, at their old places: 1036 after 1035, 1044 after 1042.
    std::vector<Record> oud;
    for (const Record& r : Records(klein)) {
        oud.push_back(r);
        if (r.tag == 1035) oud.push_back(Blok(1036, 480, 1));
        if (r.tag == 1042) oud.push_back(Blok(1044, 1800, 2));
    }
    Schrijf("fuzz_zelstream", "oude-blokken.A21a", Samen(oud));
}

void AangiftenMetOndernemingen(const std::string& werk) {
    const std::vector<uint8_t> twee = fuzzhulp::SchrijfAangifteMetOndernemingen(werk, 6);
    const std::vector<uint8_t> klein = Zonder(twee, {1034, 1032});
    for (const char* doel : {"fuzz_zelstream_ondernemingen", "fuzz_zelstream_vorig", "fuzz_herberekening", "fuzz_xbrl_aangifte"})
        Schrijf(doel, "twee-ondernemingen.A21a", klein);
    const std::vector<uint8_t> veertig = Zonder(fuzzhulp::SchrijfAangifteMetOndernemingen(werk, 40), {1034, 1032});
    for (const char* doel : {"fuzz_herberekening", "fuzz_xbrl_aangifte"}) Schrijf(doel, "veertig-kaarten.A21a", veertig);
    // The return with its enterprise records altered as a crafted return would: names and folders that
    // lead out of the return's folder to the files the target keeps beside it, and a name of another
    // extension. The target refuses the first ones and saves the last under a free name.
    struct Vreemd {
        const char* seed;
        const char* naam;
        const char* pad;
    };
    for (const Vreemd& v : {Vreemd{"weg-omhoog.A21a", "../buiten/Doc.txt", ""}, Vreemd{"ander-opslaggebied.A21a", "Jansen.a21w", "../buiten"},
                            Vreemd{"link-naar-buiten.A21a", "Jansen.a21w", ""}, Vreemd{"map-link.A21a", "Pietersen.a21w", "buiten"},
                            Vreemd{"andere-extensie.A21a", "Winkel.a20w", ""}}) {
        std::vector<Record> records = Records(klein);
        for (Record& r : records)
            if (r.tag == 1025) {
                TOndernemingsrecord o;
                std::copy_n(r.bytes.begin() + 8, o.Bytes.size(), o.Bytes.begin());
                o.ZetBestandsnaam(v.naam);
                o.ZetPad(v.pad);
                o.ZetPadOpgeslagen(*v.pad ? 1 : 0);
                std::copy(o.Bytes.begin(), o.Bytes.end(), r.bytes.begin() + 8);
                break;
            }
        Schrijf("fuzz_zelstream_ondernemingen", v.seed, Samen(records));
    }
    for (const char* naam : {"Klant.a21w", "Winkel.a21w"}) {
        const auto wb = rt::files::readFileBytes(werk + "/" + naam);
        if (!wb) std::abort();
        for (const char* doel : {"fuzz_wbstream", "fuzz_jaarstukberekening"}) Schrijf(doel, naam, *wb);
    }
    // The same annual accounts in the older layouts, as the target builds them: the choice byte, the old
    // text block, the old posts, old cards, then the file from its first card on.
    const auto wb = rt::files::readFileBytes(werk + "/Klant.a21w");
    std::vector<uint8_t> teksten(1640, 0), posten(2400, 0);
    for (int t = 0; t < AantalOudeJaarstukteksten; ++t)
        rt::bytes::putShortString(teksten.data() + t * (JaarstuktekstLengte + 1), JaarstuktekstLengte,
                                  "Oude tekst " + std::to_string(t));
    for (std::size_t i = 0; i < posten.size(); i += 4) rt::bytes::putI32(posten.data() + i, static_cast<int32_t>(i) - 1000);
    std::vector<uint8_t> rest;
    bool kaarten = false;
    for (const Record& r : Records(*wb)) {
        kaarten = kaarten || r.tag == 1042;
        if (kaarten) rest.insert(rest.end(), r.bytes.begin(), r.bytes.end());
    }
    for (int aantal : {0, 2}) {
        std::vector<uint8_t> seed = {static_cast<uint8_t>(1 | 2 | (aantal << 2))};
        seed.insert(seed.end(), teksten.begin(), teksten.end());
        seed.insert(seed.end(), posten.begin(), posten.end());
        for (int k = 0; k < aantal; ++k) {
            std::vector<uint8_t> kaart(166, 0);
            rt::bytes::putShortString(kaart.data(), 7, k == 0 ? "1301.00" : "1306.00");
            rt::bytes::putShortString(kaart.data() + 10, 1, "E");
            rt::bytes::putI32(kaart.data() + 12, 1230 + k);
            seed.insert(seed.end(), kaart.begin(), kaart.end());
        }
        seed.insert(seed.end(), rest.begin(), rest.end());
        Schrijf("fuzz_wbstream_oud", "oude-kaarten-" + std::to_string(aantal), seed);
    }
    Ondernemingen.WisAlles();
    RegistreerOndernemingenHooks(nullptr);
}

void VolgendJaar() {
    WisMiddelingsjaren();
    WisVolgendJaarBlokken();
    for (int p = 0; p < 2; ++p) {
        for (int i = 0; i < 200; i += 7) IndPersoon[p][i] = 100 * i + p;
        IndCodes[p][0] = "j";
        IndNotities[p][0] = "Notitie " + std::to_string(p);
        MiddelingsElement(2017, p, 1) = 30000 + p;
        MiddelingsElement(2017, p, 29) = 1;
    }
    IndDatums[0] = "01021960";
    TZelVjStream s;
    if (!s.SchrijfStream()) std::abort();
    Schrijf("fuzz_zelvjstream", "volgend-jaar.a21v", s.bytes());
}

void Kantoor(const std::string& werk) {
    OpslaggebiedKantoor = werk;
    Kantoorgegevens = {};
    Kantoorgegevens.KantoorNaam1 = "Administratiekantoor De Vries";
    Kantoorgegevens.Straat = "Lange Voorhout";
    Kantoorgegevens.HuisNr = "9";
    Kantoorgegevens.PostCode = "2514 EA";
    Kantoorgegevens.Plaats = "Den Haag";
    Kantoorgegevens.VerzendAchternaam = "Vries";
    Kantoorgegevens.KantoorcodeParticulieren = 123;
    Kantoorgegevens.KantoorcodeOndernemingen = 456;
    Kantoorgegevens.NotarisProtocolnummer = "N-1";
    SchrijfKantoor();
    const auto k = rt::files::readFileBytes(werk + "/" + KantoorBestand);
    if (!k) std::abort();
    Schrijf("fuzz_kantoor", "Kant2021", *k);
}

void Instellingen(const std::string& werk) {
    const std::string pad = werk + "/instellingen.ini";
    {
        rt::IniFile ini(pad);
        ini.writeString("Algemeen", "Huidige_Bestand", "/data/aangiften/Klant.A21a");
        ini.writeString("Algemeen", "Correct_afgesloten", "1");
        ini.writeString("Opslaggebieden", "Aantal", "2");
        ini.writeString("Opslaggebieden", "Map1", "/data/aangiften");
    }
    const auto i = rt::files::readFileBytes(pad);
    if (!i) std::abort();
    Schrijf("fuzz_inifile", "instellingen.ini", *i);
}

void Kaarten() {
    for (char soort : {'A', 'B', 'K', '3'}) {
        TKaart k;
        k.KaartCode = "0110.00";
        k.Persoonsletter = "A";
        for (int i = 0; i <= 18; ++i) k.Bedrag[static_cast<std::size_t>(i)] = (i + 1) * 250;
        k.Omschrijving = "Loon";
        std::vector<uint8_t> seed(1 + KaartGrootte, 0);
        seed[0] = static_cast<uint8_t>(soort);
        SchrijfKaart(k, seed.data() + 1);
        Schrijf("fuzz_rekenkaart", std::string("kaart-") + soort, seed);
    }
}

// Letter templates: a byte for the person and the values, then the template.
void Brieven() {
    const std::string sjablonen[] = {
        std::string(1, '\0') + "{\\rtf1\\ansi Geachte [heer/mevr] [naam],\\par [adres]\\par [pc-{\\b plaats}]}",
        std::string("\x07") + "[indien Zvw]{\\b [bedzvw]}[einde indien][[naam][" + std::string(25, 'x') + "][\\i\r\nE]",
        std::string("\x0a") + "[onbekend][][  ][{\\b na}am][Indien teveelzvw]x[einde indien][naa",
    };
    int n = 0;
    for (const std::string& s : sjablonen)
        Schrijf("fuzz_briefsjabloon", "brief-" + std::to_string(n++), std::vector<uint8_t>(s.begin(), s.end()));
}

std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Print lines as the printouts build them: a byte for the output (printer, text file, RTF, screen), then
// lines of fields, amounts, headings, shading and page breaks, one line per line break.
void Printregels() {
    const std::string regels[] = {
        std::string(KopVeld("Specificatie inkomen", 1)) + "\n" + std::string(LinksVeld("Loon", 30)) +
            std::string(BedragVeld(123456)) + std::string(GearceerdBedragVeld(-789)) + "\n" + std::string(PlusStreep()),
        std::string(CentreerTekst("Aangifte 2020")) + "\n" + std::string(LabelMetTekstRechts("Naam", "Jansen", 40)) +
            "\n" + std::string(KleineWitregelTekst) + "\n" + std::string(FormFeedRegel) + "\n" +
            std::string(GetalVeld(10, 2, true, 12.5L)),
        std::string(JaNeeVeldGearceerd(true)) + std::string(VulVeld('.', 20)) + std::string(TelStreep('-', 12)) +
            "\n" + std::string(GearceerdVeld("Totaal", 20)) + std::string(BedragMetValuta(14, 100)) + "\n" +
            std::string(SjabloonLinks(2, 20)) + std::string(SjabloonRechts(30, 12)) + "\n" +
            std::string(KopVeld("Bijlage", 2)) + std::string(PaginaStreepVeld()),
    };
    for (int modus = 0; modus < 4; ++modus)
        for (std::size_t i = 0; i < std::size(regels); ++i)
            Schrijf("fuzz_printregel", "regels-" + std::to_string(modus) + "-" + std::to_string(i),
                    Bytes(std::string(1, static_cast<char>(modus)) + regels[i]));
}

// Typed input: the value kind, the decimals and the field length, then the text, as typed and as the
// program stores the value it makes of it.
void Invoer() {
    struct Veld {
        TvalType soort;
        int decimalen, lengte;
        const char* tekst;
    };
    const Veld velden[] = {
        {val1KarStr, 0, 1, "A"},           {valJN, 0, 1, "J"},
        {valTekst, 0, 40, "Jansen en Zn."}, {valPeriode, 0, 11, "01-01 - 30-06"},
        {valDatum, 0, 10, "12-03-1955"},   {valDatumEE, 0, 10, "31-12-2020"},
        {valJaarStr, 0, 4, "2020"},        {valJaarInt, 0, 4, "1999"},
        {valPosInt, 0, 11, "1.234.567"},   {valInt, 0, 11, "-45.000"},
        {valPercExt, 2, 6, "12,50"},       {valPosExt, 2, 14, "1.234,56"},
        {valExt, 2, 14, "-0,01"},          {valPosInt64, 0, 15, "9.876.543.210"},
        {valInt64, 0, 15, "-12345678901"}, {valTekstMetAcc, 0, 40, "Caf\xE9 M\xFCller"},
    };
    for (const Veld& v : velden) {
        TVeldWaarde w;
        StringToType(v.tekst, v.soort, v.decimalen, w);
        const std::string kop{static_cast<char>(v.soort), static_cast<char>(v.decimalen), static_cast<char>(v.lengte)};
        const std::string naam = "soort-" + std::to_string(v.soort);
        Schrijf("fuzz_invoer", naam + "-getypt", Bytes(kop + v.tekst));
        Schrijf("fuzz_invoer", naam + "-opgeslagen", Bytes(kop + std::string(MaakTypeToStr(w, v.decimalen))));
    }
    // Checked texts: a BSN, a bank account, an address and an e-mail address.
    for (const char* tekst : {"111222333", "NL91ABNA0417164300", "1234 AB", "jan@voorbeeld.nl"})
        Schrijf("fuzz_invoer", std::string("controle-") + std::to_string(std::string_view(tekst).size()),
                Bytes(std::string{static_cast<char>(valTekst), 0, 40} + tekst));
}

// Command lines as the program is started with them, a mount table as the system lists it, and a file
// name followed by a mask (the target splits the text in halves).
void Opdrachtregels() {
    const std::string regels[] = {
        "/opt/zelwin/zelwin \"/data/aangiften/Klant Jansen.A21a\" /migratie",
        "zelwin \"a\\\"b\" c\\\\ \"\" 'los' -x=1",
        std::string(rt::process::quoteArgument("/data/met spatie/\"aanhalingsteken\".A21a")),
        "36 35 98:0 /mnt1 /mnt2 rw,noatime master:1 - ext3 /dev/root rw,errors=continue\n"
        "37 35 0:42 / /data/gedeeld rw,relatime shared:2 - cifs //server/share rw,vers=3.0\n",
        "Klant.A21a*.a21?",
        "../map/./sub//bestand.txt*.*",
    };
    int n = 0;
    for (const std::string& r : regels) Schrijf("fuzz_command_line", "regel-" + std::to_string(n++), Bytes(r));
}

// Dates and periods as the return files hold them: the target takes the two halves as two dates and the
// whole as a period.
void Datums() {
    const char* teksten[] = {
        "12-03-195501-01-2020", "31-12-202001-07-2020", "29-02-195629-02-2020", "0101-3112",
        "0103-3009",            "01-01-197031-12-2019", "00-00-000099-99-9999", "3112-0101",
    };
    int n = 0;
    for (const char* t : teksten) Schrijf("fuzz_fiscdat_datums", "datum-" + std::to_string(n++), Bytes(t));
}

// Values for the XML text writer as the migration export passes them: each value is a type byte (an
// index into the target's list of type codes), a switch byte and the text, values separated by a zero byte.
void XmlWaarden() {
    struct Waarde {
        uint8_t type;
        uint8_t vlag;
        const char* tekst;
    };
    const std::vector<std::vector<Waarde>> seeds = {
        {{0, 0, "Jansen & Zn"}, {0, 0, "R&AMP;D"}, {0, 1, ""}, {0, 2, ""}},
        {{1, 0, "j"}, {1, 0, "n"}, {1, 0, "J"}, {2, 0, "-12.50"}, {12, 0, "-42"}, {13, 0, "42"}},
        {{5, 0, "01012020"}, {5, 0, "31022020"}, {6, 0, "00002020"}, {7, 0, "15032020"}, {8, 0, "2020"}},
        {{9, 0, "2902"}, {10, 0, "7"}, {11, 0, "12"}, {3, 0, "2020-01-01T12:30:00"}, {4, 0, "12:30:00"}},
        {{0, 4, "caf\xe9 \x01<b>]]>"}, {0, 8, "a &amp; b"}, {14, 0, "x"}},
    };
    int n = 0;
    for (const auto& seed : seeds) {
        std::vector<uint8_t> b;
        for (const auto& w : seed) {
            if (!b.empty()) b.push_back(0);
            b.push_back(w.type);
            b.push_back(w.vlag);
            for (const char* c = w.tekst; *c; ++c) b.push_back(static_cast<uint8_t>(*c));
        }
        Schrijf("fuzz_xmlstrings", "waarden-" + std::to_string(n++), b);
    }
}

// Link files of every text and integer form, and one with many links.
void Almanakken() {
    TEalSchrijver vormen;
    vormen.Tekst("EAL2", 12).Tekst("2021", 18).Getal(44000, 4).Tekst("ib2021", 20).Tekst("Almanak").Tekst("");
    vormen.Tekst("IB_").Tekst("").Tekst("").Tekst("").Getal(-2, 3).Getal(7, 2).Getal(0).Getal(1).Tekst("zelwin");
    vormen.Getal(1).Link("Eigen woning", "EW", {"Persoon", "Woning"});
    const std::vector<std::pair<std::string, std::string>> links = {{"Eigen woning", "EW"}, {"Box 3", "B3"}, {"", ""}};
    const std::vector<std::pair<std::string, std::string>> zaden = {
        {"vormen.eal", vormen.Bytes},
        {"links.eal", LinkBestand("ib2021", "IB_", links)},
        {"geen-eal2.eal", TEalSchrijver().Tekst("EAL1").Bytes},
    };
    for (const auto& [naam, bytes] : zaden) Schrijf("fuzz_eal", naam, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Status lists: the golden processed record, two records with a partial one after them, and a record whose
// length bytes all say 255.
void Statuslijsten() {
    const std::string een = qtrgolden::VerwerktIB2020();
    std::string lang = een;
    for (int offset : {0, 41, 82, 92, 262, 271, 285, 545, 568, 603, 612, 640, 659, 687, 697})
        lang[static_cast<std::size_t>(offset)] = static_cast<char>(0xFF);
    const std::vector<std::pair<std::string, std::string>> zaden = {
        {"verwerkt.bpi", een},
        {"twee-en-deel.bpi", een + een + std::string(247, 'x')},
        {"lengtes-255.bpi", lang},
    };
    for (const auto& [naam, bytes] : zaden)
        Schrijf("fuzz_statuslijst", naam, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// Text facts of the return message: values cut at zero bytes, each value's first byte its Force flag.
void XbrlTeksten() {
    const std::vector<std::pair<std::string, std::string>> zaden = {
        {"naam", "\x01Nederlandse Orde van Belastingadviseurs"},
        {"tekens", std::string(1, '\0') + "caf\xe9 & <zo> ]]>\t\r\n" + std::string(1, '\0') + "\x01\x7f\x01\x1f" + std::string(1, '\0')},
        {"lang", "\x01" + std::string(600, 'x')},
    };
    for (const auto& [naam, bytes] : zaden) Schrijf("fuzz_xbrl_tekst", naam, Bytes(bytes));
}

// Bookkeeping exports: the code file and the XML of the import's tests, and the crafted forms the reader
// must bound: many lines of an unknown code, a long amount, a deep and an entity-laden XML document.
void JaarstukExports() {
    const std::string code =
        "WA2020;;\r\nBakkerij de Korenschoof; BV\r\n  Boekjaar 2020 \r\n0110;1.000;(500);Pand, Dorpsstraat\r\n\r\n"
        "0110;250;0;Verbouwing;extra;meer\r\n9999;0;0;Onbekend zonder bedragen\r\n9998;5;0;Onbekend\r\n"
        "0500;1-2;3;Omzet\r\n0023;0;0;Nul\r\n";
    std::string onbekend = "WA2020\nA\nB\n";
    for (int i = 0; i < 3000; ++i) onbekend += "Z;1\n";
    const std::vector<std::pair<std::string, std::string>> codes = {
        {"export.txt", code},
        {"ander-jaar.txt", "WA2019\r\nA\r\nB\r\n0110;10;0;x\r\n"},
        {"onbekende-regels.txt", onbekend},
        {"lang-bedrag.txt", "WA2020\nA\nB\n0110;" + std::string(3000, '9') + ";( 5);x\n"},
    };
    for (const auto& [naam, bytes] : codes) Schrijf("fuzz_jaarstukimport_code", naam, Bytes(bytes));
    std::string lol = "<?xml version=\"1.0\"?>\n<!DOCTYPE lolz [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i <= 4; ++i) {
        lol += "<!ENTITY lol" + std::to_string(i) + " \"";
        for (int k = 0; k < 10; ++k) lol += "&lol" + (i == 1 ? std::string() : std::to_string(i - 1)) + ";";
        lol += "\">\n";
    }
    lol += "<!ENTITY ext SYSTEM \"file:///etc/passwd\">\n]>\n<xml><Root><a><code>0110</code><Bedrag>1</Bedrag>"
           "<Omschrijving>&lol4;&ext;</Omschrijving></a></Root></xml>";
    std::string diep = "<xml><Root>";
    for (int i = 0; i < 2000; ++i) diep += "<a>";
    diep += "<code>0110</code>";
    for (int i = 0; i < 2000; ++i) diep += "</a>";
    diep += "</Root></xml>";
    const std::vector<std::pair<std::string, std::string>> xml = {
        {"export.xml",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<XML><root>\n"
         "  <regel><Code>0110</Code><Bedrag>1.234,56</Bedrag><Bedrag_VJ>(10)</Bedrag_VJ>"
         "<Omschrijving>Caf\xE9 &amp; zo</Omschrijving></regel>\n  <x><code>0110</code><bedrag>0</bedrag></x>\n"
         "  <y><code>9999</code></y>\n  <z><code>9998</code><Bedrag>3</Bedrag></z>\n  <zonder><Bedrag>3</Bedrag></zonder>\n"
         "  tekst\n</root></XML>\n"},
        {"utf8.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><xml><Root><a><code>0110</code>"
                     "<Bedrag>1</Bedrag><Omschrijving>Caf\xC3\xA9</Omschrijving></a></Root></xml>"},
        {"entiteiten.xml", lol},
        {"diep.xml", diep},
    };
    for (const auto& [naam, bytes] : xml) Schrijf("fuzz_jaarstukimport_xml", naam, Bytes(bytes));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: %s <map>\n", argv[0]);
        return 2;
    }
    uitvoer = argv[1];
    const std::string werk = fuzzhulp::GeheugenMap("corpus");
    MaakKaartenbak();
    Aangiften();
    AangiftenMetOndernemingen(werk);
    VolgendJaar();
    Kantoor(werk);
    Instellingen(werk);
    Kaarten();
    Brieven();
    Printregels();
    Invoer();
    Opdrachtregels();
    Datums();
    XmlWaarden();
    Almanakken();
    Statuslijsten();
    XbrlTeksten();
    JaarstukExports();
    return 0;
}
