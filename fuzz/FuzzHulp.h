#pragma once
// What the fuzz targets and the writer of their seed corpora share: a folder in memory for the files and
// the log a target writes, a return filled the way the program fills one, and the enterprises whose
// annual-accounts files the seeds name.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/rt/Files.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/Investeringen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/ZelStream.h"

namespace fuzzhulp {

// A folder of this process in memory (/dev/shm; the temporary folder where there is none), made the data
// folder too, so that the log of failed reads lands there. Removed when the process ends.
inline std::string GeheugenMap(const std::string& naam) {
    static std::string map;
    if (!map.empty()) return map;
    const std::filesystem::path basis =
        std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
    std::string p = (basis / ("vitfuzz-" + naam + "-XXXXXX")).string();
    if (::mkdtemp(p.data()) == nullptr) std::abort();
    map = p;
    ::setenv("VIT_DIR_LOCAL_APPDATA", map.c_str(), 1);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(map, ec);
    });
    return map;
}

// The log of a long run stays small: the data folder's settings folder is emptied now and then.
inline void HoudLogKlein(const std::string& map) {
    static unsigned ronde = 0;
    if (++ronde % 5000 != 0) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(map, ec))
        if (e.is_directory(ec)) std::filesystem::remove_all(e.path(), ec);
}

// The new-return clear that the program runs before it reads a return: the reader relies on it (a block
// or slot the file does not fill keeps what the tables held).
inline void NieuweLegeAangifte() {
    NieuweAangifte();
    LeegKaartenbak();
}

// The return's folder and name for the enterprises: "*" names the return's own name with ".a21w".
struct FuzzJaarstukHooks : TJaarstukHooks {
    rt::AnsiString aangifte;
    rt::AnsiString AangifteBestand() override { return aangifte; }
};
inline FuzzJaarstukHooks& JaarstukOmgeving() {
    static FuzzJaarstukHooks hooks;
    return hooks;
}

// A return as the screens fill one: names, codes and a partner, some table values, cards of the first
// rubrics of the code table, parcels, loans and investment cards.
inline void VulAangifte(int kaarten) {
    NieuweAangifte();
    if (KaartAantal == 0) MaakKaartenbak();
    LeegKaartenbak();
    const char* namen[2][4] = {{"Jansen", "J.", "van", "01021960"}, {"Pietersen", "M.", "", "15071962"}};
    for (int p = 0; p < 2; ++p) {
        PersoonsTekst(p, 10001) = namen[p][0];
        PersoonsTekst(p, 10021) = namen[p][0];
        PersoonsTekst(p, 10114) = namen[p][1];
        PersoonsTekst(p, 10115) = namen[p][2];
        PersoonsTekst(p, 10027) = namen[p][3];
        PersoonsTekst(p, 10022) = "Stationsweg";
        PersoonsTekst(p, 10119) = "12";
        PersoonsTekst(p, 10028) = "2511 AA";
        PersoonsTekst(p, 10080) = "Den Haag";
        PersoonsCode(p, 12001) = "j";
        PersoonsCode(p, 12075) = "c";
        for (int i = 0; i < 10; ++i) PersoonsItem(p, 6001 + i) = 1000 * (i + 1) + p;
    }
    PartnerAanwezig = 1;
    AlgemeneCode(11001) = "j";
    AlgemeneCode(11049) = "n";
    RekenHooks().MaakAangifteWaarden();
    for (int i = 0; i < 50; ++i) Waardetabel->w[static_cast<std::size_t>(i) * 37] = 100 * i - 900;
    TotaalItem(0, 1001) = 25000;
    TotaalItem(1, 1001) = 18000;

    ZorgVoorCodeTabel();
    for (Int32 n = 1; n <= kaarten; ++n) {
        TKaartPositie& k = KaartOp(n);
        k.Kaart.KaartCode = CodeOp(1 + (n - 1) % CodeAantal).Code;
        k.Kaart.Persoonsletter = n % 2 ? "A" : "E";
        k.Kaart.Omschrijving = "Kaart " + std::to_string(n);
        for (int i = 0; i <= 18; ++i) k.Kaart.Bedrag[static_cast<std::size_t>(i)] = (i + 1) * 100 * n;
        k.Status = KaartInGebruik;
    }
    KaartVulteller = kaarten + 1;

    for (int p = 0; p < 2; ++p) {
        Percelenlijst[p][0].ZetPersoon(p);
        Percelenlijst[p][0].ZetGevuld(true);
        Leningenlijst[p][0].ZetPersoon(p);
        Leningenlijst[p][0].ZetGevuld(true);
    }
    InitPriveInvesteringen();
    PriveKaart(0, 1).ZetOmschrijving("Bestelbus");
    PriveKaart(0, 1).ZetGetal(TPriveKaart::Bedrag, 12000);
    PriveKaart(1, 201).ZetOmschrijving("Verkocht");
}

// The annual accounts of the current enterprise: texts, posts, cards, a slot of each list and
// investment cards.
inline void VulJaarstukken(int zaad) {
    WisJaarstukken();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    JaarstukTekst(0) = zaad == 0 ? "1" : "3";
    JaarstukTekst(1) = "01012020";
    JaarstukTekst(2) = "31122020";
    JaarstukTekst(3) = "Onderneming " + std::to_string(zaad);
    JaarstukTekst(13) = "2";
    for (int k = 0; k < 6; ++k) Post(21020 + k, k + 1) = 1000 * (k + 1) + zaad;
    for (Int32 n = 1; n <= 3; ++n) {
        TKaartPositie& k = JaarstukKaartOp(n);
        k.Kaart.KaartCode = n % 2 ? "1301.00" : "1306.00";
        k.Kaart.Persoonsletter = "A";
        k.Kaart.Omschrijving = "Post " + std::to_string(n);
        for (int i = 1; i <= 6; ++i) k.Kaart.Bedrag[static_cast<std::size_t>(i)] = 500 * n + i;
        k.Status = KaartInGebruik;
    }
    JaarstukKaartVulteller = 4;
    JaarstuklijstA[0].ZetGevuld(true);
    JaarstuklijstB[0].ZetGevuld(true);
    JaarstuklijstC[0].ZetGevuld(true);
    InitOndernemingsInvesteringen();
    OndernemingsKaart(1).ZetOmschrijving("Machine");
    OndernemingsKaart(1).ZetTekst(25, 8, "15032020");
    OndernemingsKaart(1).ZetGetal(TOndernemingsKaart::Bedrag, 2, 4500);
    if (Ondernemingen.HeeftHuidige()) {
        TPriveKaart& k = Ondernemingen.HuidigeOnderneming().Bijzondere[0][0];
        k.ZetOmschrijving("Bijzonder");
        k.ZetGetal(TPriveKaart::Bedrag, 3000);
    }
}

// The return of VulAangifte with two enterprises, the filer's beside the return under its own name ("*")
// and a shared one ("Winkel.a21w"), saved as "Klant.A21a" in the folder, which saves their
// annual-accounts files beside it. Registers the enterprises' hooks. Gives the return file's bytes.
inline std::vector<uint8_t> SchrijfAangifteMetOndernemingen(const std::string& map, int kaarten) {
    JaarstukOmgeving().aangifte = map + "/Klant.A21a";
    RegistreerJaarstukHooks(&JaarstukOmgeving());
    RegistreerOndernemingenHooks(&OndernemingenRecords());
    VulAangifte(kaarten);
    Ondernemingen.WisAlles();
    for (int i = 0; i < 2; ++i) {
        const Int32 index = Ondernemingen.NieuweOnderneming();
        TWbStream& o = Ondernemingen.GetOnderneming(index);
        o.Ondernemingsrecord.ZetEigenaar(i == 0 ? 0 : 2);
        o.Ondernemingsrecord.ZetEigenaarLetter(i == 0 ? "a" : "b");
        ZetJaarstukkenbestand(map + (i == 0 ? "/Klant.a21w" : "/Winkel.a21w"), o.Ondernemingsrecord);
        o.Bestandsstatus = BestandGeladen;
        VulJaarstukken(i);
    }
    if (!SlaAangifteOp(map + "/Klant.A21a")) std::abort();
    const auto bytes = rt::files::readFileBytes(map + "/Klant.A21a");
    if (!bytes) std::abort();
    return *bytes;
}

// The annual-accounts files that the enterprises of the seeds name, this year's and last year's, made
// read-only: a read-only file is never saved over, so a target's write-back leaves them as they are.
inline void MaakJaarstukkenbestanden(const std::string& map) {
    SchrijfAangifteMetOndernemingen(map, 3);
    std::filesystem::remove(map + "/Klant.A21a");
    for (const char* naam : {"Klant", "Winkel"}) {
        const std::string dit = map + "/" + naam + ".a21w", vorig = map + "/" + naam + ".a20w";
        std::filesystem::copy_file(dit, vorig, std::filesystem::copy_options::overwrite_existing);
        ::chmod(dit.c_str(), 0444);
        ::chmod(vorig.c_str(), 0444);
    }
    Ondernemingen.WisAlles();
}

// Before a target writes a return back: an enterprise whose annual accounts are not one of those
// read-only files (a damaged record may name any file) is treated as missing, so that nothing is saved.
inline void HoudOpslagBinnen() {
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        TWbStream& o = Ondernemingen.GetOnderneming(i);
        if (o.HeeftJaarstukken() && !rt::files::isReadOnly(BestandElkeExtensie(o.JaarstukkenbestandNaam()))) {
            o.Bestandsstatus = BestandNietGevonden;
            o.Ontbreekt = true;
        }
    }
}

// Bytes as a byte vector.
inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) { return std::vector<uint8_t>(data, data + size); }

}  // namespace fuzzhulp
