#pragma once
// What the fuzz targets and the writer of their seed corpora share: a folder in memory for the files and
// the log a target writes, a return filled the way the program fills one, the enterprises whose
// annual-accounts files the seeds name, and the check that a save stayed in the return's folder.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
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

// The folders of a target that saves returns: the return's folder, where a save may write, and beside it
// a folder of other people's files, which no input may change.
inline std::string AangifteMap(const std::string& map) { return map + "/aangifte"; }
inline std::string BuitenMap(const std::string& map) { return map + "/buiten"; }

// The log of a long run stays small: the data folder's settings folder is emptied now and then.
inline void HoudLogKlein(const std::string& map) {
    static unsigned ronde = 0;
    if (++ronde % 5000 != 0) return;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(map, ec))
        if (e.is_directory(ec) && e.path() != AangifteMap(map) && e.path() != BuitenMap(map))
            std::filesystem::remove_all(e.path(), ec);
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
    OndernemingsKaart(1).ZetTekst(TOndernemingsKaart::DatInvest, "15032020");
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

// One entry of a folder as it stands: kind, permission bits and contents, or the target of a link.
struct FuzzBestand {
    std::filesystem::file_type soort;
    std::filesystem::perms rechten;
    std::string inhoud;
    bool operator==(const FuzzBestand&) const = default;
};
using FuzzMapFoto = std::map<std::string, FuzzBestand>;

inline FuzzMapFoto NeemMapFoto(const std::string& map) {
    namespace fs = std::filesystem;
    FuzzMapFoto foto;
    for (auto it = fs::recursive_directory_iterator(map); it != fs::recursive_directory_iterator(); ++it) {
        const fs::file_status st = it->symlink_status();
        FuzzBestand b{st.type(), st.permissions(), {}};
        if (fs::is_symlink(st)) b.inhoud = fs::read_symlink(it->path()).string();
        else if (fs::is_regular_file(st)) b.inhoud = *rt::files::readFile(it->path().string());
        foto[fs::relative(it->path(), map).string()] = b;
    }
    return foto;
}

// The tree of a target that saves: the return's folder as the seeds expect it and the other people's files.
struct FuzzBoom {
    std::string map;
    FuzzMapFoto aangifte, buiten;
};
inline FuzzBoom& Boom() {
    static FuzzBoom boom;
    return boom;
}

// The annual-accounts files that the enterprises of the seeds name, this year's and last year's, in the
// return's folder ("Winkel" read-only, so that both states are saved), links in it that lead out, and
// beside it a text, another client's annual accounts and a read-only one: the files a crafted return
// would reach.
inline void MaakJaarstukkenbestanden(const std::string& map) {
    namespace fs = std::filesystem;
    const std::string aangifte = AangifteMap(map), buiten = BuitenMap(map);
    fs::create_directories(aangifte);
    fs::create_directories(buiten);
    SchrijfAangifteMetOndernemingen(aangifte, 3);
    fs::remove(aangifte + "/Klant.A21a");
    for (const char* naam : {"Klant", "Winkel"})
        fs::copy_file(aangifte + "/" + naam + ".a21w", aangifte + "/" + naam + ".a20w", fs::copy_options::overwrite_existing);
    for (const char* naam : {"Winkel.a21w", "Winkel.a20w"}) ::chmod((aangifte + "/" + naam).c_str(), 0444);
    fs::copy_file(aangifte + "/Klant.a21w", buiten + "/Jansen.a21w", fs::copy_options::overwrite_existing);
    fs::copy_file(aangifte + "/Klant.a21w", buiten + "/Pietersen.a21w", fs::copy_options::overwrite_existing);
    ::chmod((buiten + "/Pietersen.a21w").c_str(), 0444);
    rt::files::atomicSave(buiten + "/Doc.txt", "Dit is geen jaarstukkenbestand, maar een brief aan de klant.");
    std::error_code ec;
    fs::create_directory_symlink("../buiten", aangifte + "/buiten", ec);
    fs::create_symlink("../buiten/Jansen.a21w", aangifte + "/Jansen.a21w", ec);
    Ondernemingen.WisAlles();
    Boom() = {map, NeemMapFoto(aangifte), NeemMapFoto(buiten)};
}

// After a save: nothing outside the return's folder changed (else the target stops), and the return's
// folder is put back as it was, so that every input meets the same files.
inline void ControleerEnHerstel() {
    namespace fs = std::filesystem;
    const FuzzBoom& boom = Boom();
    const std::string aangifte = AangifteMap(boom.map);
    if (NeemMapFoto(BuitenMap(boom.map)) != boom.buiten) std::abort();
    for (const auto& e : fs::directory_iterator(boom.map))
        if (e.path() != aangifte && e.path() != BuitenMap(boom.map) && !e.is_directory()) std::abort();
    const FuzzMapFoto nu = NeemMapFoto(aangifte);
    if (nu == boom.aangifte) return;
    auto zet = [&](const std::string& naam, const FuzzBestand& b) {
        const std::string pad = aangifte + "/" + naam;
        if (b.soort == fs::file_type::symlink) {
            fs::create_symlink(b.inhoud, pad);
            return;
        }
        if (b.soort != fs::file_type::regular || !rt::files::atomicSave(pad, b.inhoud)) std::abort();
        fs::permissions(pad, b.rechten);
    };
    for (const auto& [naam, b] : nu) {
        const auto oud = boom.aangifte.find(naam);
        if (oud != boom.aangifte.end() && oud->second == b) continue;
        fs::remove_all(aangifte + "/" + naam);
        if (oud != boom.aangifte.end()) zet(naam, oud->second);
    }
    for (const auto& [naam, b] : boom.aangifte)
        if (!nu.contains(naam)) zet(naam, b);
    if (NeemMapFoto(aangifte) != boom.aangifte) std::abort();
}

// Bytes as a byte vector.
inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) { return std::vector<uint8_t>(data, data + size); }

}  // namespace fuzzhulp
