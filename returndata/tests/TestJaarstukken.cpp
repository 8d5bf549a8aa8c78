/*
 * Sets up and tears down the surroundings for tests of enterprises: a folder of its own, a stub
 * that answers for the screens, and a presenter that records messages. The Omgeving constructor
 * registers these and clears the tables, and the destructor takes them away again, so that nothing
 * keeps pointing at the object. A test can then make an enterprise current, fill its accounts with
 * VulJaarstukken and compare two results of NeemJaarstukken. The tables and hooks are globals, so
 * only one Omgeving should exist at a time.
 */
#include "TestJaarstukken.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/rt/Bytes.h"
#include "platform/rt/Files.h"

namespace testjaarstukken {

bool JaarstukStub::HaalJaarstukCode(const AnsiString& code, TCode& uit) {
    // Clears the answer first, so that an unknown code still leaves a defined value behind.
    InitCode(uit);
    const auto it = codes.find(code);
    if (it == codes.end()) return false;
    uit = it->second;
    return true;
}

long double JaarstukStub::EigendomsPercentage(const TWbStream& o, int persoon) {
    const auto it = percentages.find(persoon);
    // Without an entry for this person the rule of the base class decides, not a percentage of 0.
    return it == percentages.end() ? TJaarstukHooks::EigendomsPercentage(o, persoon) : it->second;
}

namespace {
// Added to the process number, because one test program can make many of these folders.
int teller = 0;
}

Omgeving::Omgeving() {
    map_ = std::filesystem::temp_directory_path() /
           ("ondernemingen-" + std::to_string(::getpid()) + "-" + std::to_string(++teller));
    std::filesystem::remove_all(map_);
    std::filesystem::create_directories(map_);
    // Only the path is set; no file is written here.
    stub.aangifte = pad("Klant.A21a");
    RegistreerJaarstukHooks(&stub);
    // The lambda keeps this object's address, so the presenter must be taken away before the
    // object goes.
    ZetMeldingPresenter([this](const AnsiString& tekst, TMsgDlgType, TMsgDlgButtons, Int32) {
        meldingen.push_back(tekst);
        return antwoord;
    });
    testaangifte::BeginLeeg();
    // Comes after BeginLeeg, which itself registers null for these hooks.
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    WisAlles();
}

Omgeving::~Omgeving() {
    rt::files::setAtomicSaveFaultForTesting(0);
    WisAlles();
    RegistreerOndernemingenHooks(nullptr);
    RegistreerJaarstukHooks(nullptr);
    ZetMeldingPresenter(nullptr);
    testaangifte::BeginLeeg();
    std::error_code ec;
    // A test may have left a read-only folder behind, which could not be emptied; owner write is
    // given back first and errors are ignored.
    for (auto& e : std::filesystem::recursive_directory_iterator(map_, ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(map_, ec);
}

void WisAlles() {
    Ondernemingen.WisAlles();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    WisJaarstukken();
    InitOndernemingsInvesteringen();
    InitPriveInvesteringen();
    WisInvesteringsTotalen();
}

namespace {
// Lies from -100001 to 100001 for arguments that are not negative: W(1, 0) is 7919 - 100001 =
// -92082.
Int32 W(int seed, int a, int b = 0) { return (seed * 7919 + a * 104729 + b * 13) % 200003 - 100001; }
// Gives 1 to 251 and never 0, so a byte that was left unwritten stands out against a cleared
// block; Byte(1, 0) is 32.
uint8_t Byte(int seed, std::size_t i) { return static_cast<uint8_t>((seed * 31 + i * 7) % 251 + 1); }
}  // namespace

void VulJaarstukken(int seed) {
    for (int i = 0; i < AantalJaarstukteksten; ++i)
        JaarstukTekst(i) = "Tekst \x80 " + std::to_string(seed) + "-" + std::to_string(i) + " caf\xE9";
    // These replace the pattern texts, so they come after the loop; dates stand as day, month and
    // year without separators.
    JaarstukTekst(0) = "2";
    JaarstukTekst(1) = "01012020";
    JaarstukTekst(2) = "31122020";
    JaarstukTekst(3) = "Onderneming " + std::to_string(seed);
    JaarstukTekst(13) = "1";
    JaarstukTekst(41) = "";
    for (int r = 0; r < 200; ++r)
        for (int k = 0; k < 6; ++k) Specificatieposten[r][k] = W(seed, r, k);
    for (std::size_t i = 0; i < JaarstukblokA.size(); ++i) JaarstukblokA[i] = Byte(seed, i);
    for (std::size_t i = 0; i < JaarstukblokB.size(); ++i) JaarstukblokB[i] = Byte(seed + 1, i);
    for (std::size_t i = 0; i < JaarstukblokC.size(); ++i) JaarstukblokC[i] = Byte(seed + 2, i);
    for (int s = 0; s < SlotsPerJaarstuklijst; ++s) {
        for (std::size_t i = 0; i < TJaarstukSlotA::Grootte; ++i) JaarstuklijstA[s].Bytes[i] = Byte(seed + s, i);
        for (std::size_t i = 0; i < TJaarstukSlotBC::Grootte; ++i) {
            JaarstuklijstB[s].Bytes[i] = Byte(seed + s + 3, i);
            JaarstuklijstC[s].Bytes[i] = Byte(seed + s + 5, i);
        }
        // Every slot filled, the last one too.
        JaarstuklijstA[s].ZetGevuld(true);
        JaarstuklijstB[s].ZetGevuld(true);
        // Leaves gaps between filled slots in this list only, with the last slot filled whether
        // the count is odd or even.
        JaarstuklijstC[s].ZetGevuld(s % 2 == 0 || s == SlotsPerJaarstuklijst - 1);
    }
    LeegWbKaartenbak();
    for (Int32 n = 1; n <= 30; ++n) {
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Kaart.KaartCode = n % 2 ? "1301.00" : "1306.00";
        k.Kaart.Persoonsletter = "A";
        for (int i = 0; i <= 18; ++i) k.Kaart.Bedrag[i] = W(seed, n, i);
        k.Kaart.Omschrijving = "Post " + std::to_string(n) + " \xE9";
        k.Status = KaartInGebruik;
    }
    JaarstukKaartVulteller = 31;
    InitOndernemingsInvesteringen();
    const char* datums[] = {"15032020", "31122019", "01012020"};
    for (int i = 1; i <= 3; ++i) {
        TOndernemingsKaart& k = OndernemingsKaart(i);
        k.ZetOmschrijving("Bedrijfsmiddel " + std::to_string(i));
        // A length byte and 8 characters take offsets 25 to 33, so the next date at 34 just
        // follows.
        rt::bytes::putShortString(k.Bytes.data() + 25, 8, datums[i - 1]);
        rt::bytes::putShortString(k.Bytes.data() + 34, 8, "01062020");
        k.ZetGetal(TOndernemingsKaart::Bedrag, 2, 1000 * i + seed);
        k.ZetGetal(TOndernemingsKaart::Betaald, 2, 900 * i);
        k.ZetTekst(TOndernemingsKaart::KiaVlag, "j");
        k.ZetTekst(TOndernemingsKaart::Categorie, i == 3 ? "4" : "5");
        k.ZetTekst(TOndernemingsKaart::Meldingsnummer, "E12345678");
        // The bytes no use names: kept as they are.
        for (std::size_t b : {295u, 300u, 322u, 327u, 330u, 381u, 390u, 427u, 428u, 440u, 448u})
            k.Bytes[b] = Byte(seed + i, b);
    }
    TOndernemingsKaart& eerder = OndernemingsKaart(301);
    eerder.ZetOmschrijving("Eerder jaar");
    eerder.ZetGetal(TOndernemingsKaart::Aftrek, 2, 5000);
    eerder.ZetGetal(TOndernemingsKaart::EerderAfgetrokken, 2, 1000);
    eerder.ZetGetal(TOndernemingsKaart::Betaald, 2, 2500);
    for (std::size_t i = 0; i < JaarstukInvesteringsblok.size(); ++i) JaarstukInvesteringsblok[i] = Byte(seed + 9, i);
    // Without a current enterprise the tables above are still filled; only its own cards and
    // totals are skipped.
    if (Ondernemingen.HeeftHuidige()) {
        TWbStream& o = Ondernemingen.HuidigeOnderneming();
        for (int p = 0; p < 2; ++p) {
            // Person 0 uses card 0 and person 1 card 1, so a swap of persons or of card places is
            // seen.
            TPriveKaart& k = o.Bijzondere[p][static_cast<std::size_t>(p)];
            k.ZetOmschrijving("Bijzonder " + std::to_string(seed) + "-" + std::to_string(p));
            rt::bytes::putShortString(k.Bytes.data() + 25, 8, "01032020");
            k.ZetGetal(TPriveKaart::Bedrag, 3000 + seed);
            k.ZetGetal(TPriveKaart::Betaald, 3000 + seed);
            k.ZetTekst(TPriveKaart::KiaVlag, "j");
            k.ZetTekst(TPriveKaart::Soortcode, "a");
            k.ZetReeel(TPriveKaart::Aandeel, 0, 37.5L);
            for (std::size_t b = 196; b < 203; ++b) k.Bytes[b] = Byte(seed + p, b);
        }
        for (std::size_t j = 0; j < o.Ondernemingstotalen.size(); ++j) o.Ondernemingstotalen[j] = W(seed, 77, static_cast<int>(j));
    }
}

void VulPriveKaarten() {
    InitPriveInvesteringen();
    for (std::size_t i = 0; i < Investeringsblok.size(); ++i) Investeringsblok[i] = Byte(40, i);
    for (int p = 0; p < 2; ++p)
        for (int i : {201, 202, 251, 300}) {
            TPriveKaart& k = PriveKaart(p, i);
            k.ZetOmschrijving("Prive " + std::to_string(p) + "-" + std::to_string(i));
            // Card 251 gets amount 1251 here and 1051 at offset 67, so the card and the field can
            // be told from a value.
            k.ZetGetal(TPriveKaart::Bedrag, 1000 + i);
            rt::bytes::putI32(k.Bytes.data() + 67, 800 + i);
            rt::bytes::putShortString(k.Bytes.data() + 25, 8, "2017");
            k.ZetReeel(TPriveKaart::Percentage, 0, 28);
        }
}

JaarstukFoto NeemJaarstukken() {
    JaarstukFoto f;
    f.teksten = Jaarstukteksten;
    f.posten = Specificatieposten;
    f.a = JaarstukblokA;
    f.b = JaarstukblokB;
    f.c = JaarstukblokC;
    f.lijstA = JaarstuklijstA;
    f.lijstB = JaarstuklijstB;
    f.lijstC = JaarstuklijstC;
    f.vulteller = JaarstukKaartVulteller;
    f.kaarten = Jaarstukkaarten;
    f.investeringen = OndernemingsInvesteringen;
    f.investeringsblok = JaarstukInvesteringsblok;
    // VulJaarstukken asks HeeftHuidige first and this does not, so call it only while an
    // enterprise is current.
    const TWbStream& o = Ondernemingen.HuidigeOnderneming();
    f.record = o.Ondernemingsrecord;
    f.bijzonder = o.Bijzondere;
    f.totalen = o.Ondernemingstotalen;
    return f;
}

}  // namespace testjaarstukken
