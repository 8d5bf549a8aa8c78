#include "returndata/Ondernemingen.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <map>
#include <optional>

#include "foundation/Bestanden.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/Verzendwijze.h"
#include "foundation/VitSHFolder.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Paths.h"
#include "platform/rt/WinError.h"
#include <cstring>
#include "returndata/JaarstukHooks.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

namespace ck = rt::checked;
namespace b = rt::bytes;

TOndernemingen Ondernemingen;
PERSOONSRECORD(PersoonEigenRegel, Ondernemingen);

namespace {

// Tags of the annual-accounts file.
constexpr int32_t TagOudeTeksten = 1027;
constexpr int32_t TagTeksten = 1029;
constexpr int32_t TagPosten = 1021;
constexpr int32_t TagOudePosten = 1020;
constexpr int32_t TagOudeKaart = 1028;
constexpr int32_t TagJaarstukkaart = 1042;
constexpr int32_t TagBlokA = 1022;
constexpr int32_t TagBlokB = 1023;
constexpr int32_t TagLijstA = 1025;
constexpr int32_t TagBlokC = 1040;
constexpr int32_t TagLijstB = 1041;
constexpr int32_t TagLijstC = 1043;
constexpr int32_t TagInvesteringskaart = 1026;
constexpr int32_t TagInvesteringsblok = 1016;
// Tags of the return file.
constexpr int32_t TagOnderneming = 1025;
constexpr int32_t TagBijzondereKaart = 1027;
constexpr int32_t TagPriveKaart = 1024;
constexpr int32_t TagOndernemingstotalen = 1018;
constexpr std::size_t TotalenGrootte = 144;

static_assert(AantalJaarstukteksten * (JaarstuktekstLengte + 1) == 2460);
static_assert(AantalOudeJaarstukteksten * (JaarstuktekstLengte + 1) == 1640);
static_assert(sizeof(Specificatieposten) == 4800);
static_assert(TOndernemingsrecord::Grootte == 832);
static_assert(std::tuple_size_v<decltype(TWbStream::Ondernemingstotalen)> * 4 == TotalenGrootte);

const AnsiString Extensie = ".a21w";

AnsiString Aangifte() { return JaarstukHooks().AangifteBestand(); }

bool IsJaarstukExtensie(std::string_view pad) {
    return rt::lowerCase(AnsiString(rt::paths::extension(pad))) == Extensie;
}

AnsiString MetVorigeExtensie(const AnsiString& pad) { return ZonderExtensie(pad) + VorigJaarstukkenBestandstype(); }

bool IsStuurteken(char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 32 || u == 127;
}

// A name in the return names one file in its folder ("*" stands for the return's own name).
bool IsNaamInAangiftemap(std::string_view naam) { return naam == "*" || IsEnkeleBestandsnaam(naam); }

// A stored folder without a way up and without control characters: ".." after a link leads elsewhere
// than the folder the text seems to name.
bool IsEenduidigeMap(std::string_view map) {
    if (std::any_of(map.begin(), map.end(), IsStuurteken)) return false;
    for (std::size_t begin = 0;;) {
        const std::size_t eind = map.find_first_of("/\\", begin);
        if (map.substr(begin, eind == std::string_view::npos ? std::string_view::npos : eind - begin) == "..") return false;
        if (eind == std::string_view::npos) return true;
        begin = eind + 1;
    }
}

// Whether the file lies in the return's folder or in a storage area of the returns, links resolved. A
// return travels between offices: what it names elsewhere is another's file, which the program would
// load, save over and rename.
bool LigtInOpslaggebied(const AnsiString& pad) {
    const AnsiString aangifte = Aangifte();
    if (!aangifte.empty() && LigtInMap(pad, MapVanPad(aangifte))) return true;
    for (const AnsiString& map : JaarstukHooks().Opslaggebieden())
        if (LigtInMap(pad, map)) return true;
    return false;
}

// The records of an annual-accounts file in the order the reader takes them.
struct TJaarstukRecordSoort {
    int32_t tag;
    std::size_t grootte;
    bool herhaald;
};

// Why the bytes are no annual-accounts file, empty when they are one: the records the reader takes, in
// its order, and nothing after them. A foreign file is never loaded, so it is never saved back under
// the annual-accounts name either.
AnsiString FoutInJaarstukkenbeeld(TVitIOStream& s) {
    using namespace recordhulp;
    static constexpr TJaarstukRecordSoort volgorde[] = {
        {TagOudeTeksten, AantalOudeJaarstukteksten * (JaarstuktekstLengte + 1), false},
        {TagTeksten, AantalJaarstukteksten * (JaarstuktekstLengte + 1), false},
        {TagPosten, sizeof(Specificatieposten), false},
        {TagOudePosten, sizeof(OudeSpecificatieposten), false},
        {TagOudeKaart, OudeKaartGrootte, true},
        {TagJaarstukkaart, KaartGrootte, true},
        {TagBlokA, sizeof(JaarstukblokA), false},
        {TagBlokB, sizeof(JaarstukblokB), false},
        {TagLijstA, TJaarstukSlotA::Grootte, true},
        {TagBlokC, sizeof(JaarstukblokC), false},
        {TagLijstB, TJaarstukSlotBC::Grootte, true},
        {TagLijstC, TJaarstukSlotBC::Grootte, true},
        {TagInvesteringskaart, TOndernemingsKaart::Grootte, true},
        {TagInvesteringsblok, sizeof(JaarstukInvesteringsblok), false}};
    try {
        StartLezen(s);
        for (const TJaarstukRecordSoort& soort : volgorde)
            while (LeesBlok(s, soort.tag, soort.grootte, [](const uint8_t*) {}) && soort.herhaald) {
            }
        ControleerEinde(s);
        return {};
    } catch (const std::exception& e) {
        return e.what();
    }
}

template <std::size_t N>
void SchrijfTeksten(TVitIOStream& s, int32_t tag, const std::array<AnsiString, N>& t) {
    using namespace recordhulp;
    SchrijfBlok(s, tag, N * (JaarstuktekstLengte + 1), [&](uint8_t* p) {
        for (std::size_t i = 0; i < N; ++i) b::putShortString(p + i * (JaarstuktekstLengte + 1), JaarstuktekstLengte, t[i]);
    });
}
template <std::size_t N>
bool LeesTeksten(TVitIOStream& s, int32_t tag, std::array<AnsiString, N>& t) {
    using namespace recordhulp;
    return LeesBlok(s, tag, N * (JaarstuktekstLengte + 1), [&](const uint8_t* p) {
        for (std::size_t i = 0; i < N; ++i) t[i] = b::getShortString(p + i * (JaarstuktekstLengte + 1), JaarstuktekstLengte);
    });
}

template <typename Slot>
void SchrijfLijst(TVitIOStream& s, int32_t tag, const std::array<Slot, SlotsPerJaarstuklijst>& lijst) {
    using namespace recordhulp;
    // Every slot, the last one included.
    for (const Slot& slot : lijst)
        if (slot.Gevuld()) SchrijfBytes(s, tag, slot.Bytes);
}
template <typename Slot>
void LeesLijst(TVitIOStream& s, int32_t tag, std::array<Slot, SlotsPerJaarstuklijst>& lijst) {
    using namespace recordhulp;
    std::size_t n = 0;
    Slot slot;
    while (LeesBytes(s, tag, slot.Bytes))
        if (n < lijst.size()) lijst[n++] = slot;
}

// A card of the enterprise that the annual-accounts file keeps.
bool InvesteringskaartBewaren(const TOndernemingsKaart& k) {
    return !k.ZonderOmschrijving() || !k.ZonderInvesteringsdatum() || !k.ZonderInGebruikDatum() ||
           k.Ingevuld(TOndernemingsKaart::Bedrag) != 0 || k.Ingevuld(TOndernemingsKaart::Betaald) != 0 ||
           k.Ingevuld(TOndernemingsKaart::Kia) != 0 || k.TekstLengte(TOndernemingsKaart::Meldingsnummer) != 0;
}

// A person's card that the return file keeps.
bool PersoonskaartBewaren(const TPriveKaart& k) {
    return !k.Omschrijving().empty() || k.Getal(TPriveKaart::Bedrag) != 0 || k.Getal(TPriveKaart::Kia) != 0;
}

void SchrijfPersoonskaart(TVitIOStream& s, int32_t tag, const TPriveKaart& kaart, int persoon, int nummer) {
    using namespace recordhulp;
    TPriveKaart k = kaart;
    k.ZetPersoon(static_cast<uint8_t>(persoon));
    k.ZetNummer(static_cast<uint16_t>(nummer));
    SchrijfBytes(s, tag, k.Bytes);
}

AnsiString Foutbericht(const std::exception& e) { return e.what(); }

// What a recalculation that went outside 32 bits leaves: no item or post of that run.
void WisMislukteBerekening() {
    Jaarstukitems = {};
    Jaarstukitems[0] = 2147483647;
    Specificatieposten = {};
}

// Written and flushed under a temporary name beside the file, in parts, so that an image of half a
// megabyte is not copied whole once more; the rename is left to the caller. Raises on failure.
std::unique_ptr<rt::files::AtomicFile> BereidOpslagVoor(const AnsiString& pad, const std::vector<uint8_t>& bytes) {
    constexpr std::size_t deel = 1u << 15;
    std::unique_ptr<rt::files::AtomicFile> bestand = TOpslagMap::NieuwBestand(pad);
    for (std::size_t i = 0; i < bytes.size() && bestand->ok(); i += deel)
        bestand->write(std::string_view(reinterpret_cast<const char*>(bytes.data()) + i, std::min(deel, bytes.size() - i)));
    if (!bestand->prepare()) throw rt::EInOutError(rt::winErrorText(rt::lastError()) + " (" + pad + ")", rt::lastError());
    return bestand;
}

}  // namespace

// ---- Free routines --------------------------------------------------------------------------------

AnsiString JaarstukkenBestandstype() { return Extensie; }
AnsiString VorigJaarstukkenBestandstype() { return AnsiString(".a") + "20" + "w"; }

AnsiString KortBestandsnaam(std::string_view naam, std::size_t lengte) {
    const AnsiString stam = ZonderExtensie(TrimSpaties(naam));
    const std::size_t ruimte = lengte > Extensie.size() ? lengte - Extensie.size() : 0;
    return stam.substr(0, ruimte) + Extensie;
}

AnsiString JaarstukkenbestandNaam(const TOndernemingsrecord& record) {
    const AnsiString naam = record.Bestandsnaam();
    if (naam.empty()) return {};
    if (naam == "*") return ZonderExtensie(Aangifte()) + Extensie;
    // A folder stored by the program on Windows ("C:\Zel\IB2020", "\\server\share") names no folder here: the
    // return and its annual accounts were copied together, so the file is looked for beside the return. The
    // record keeps the folder for the program on Windows.
    if (record.PadOpgeslagen() == 1 && !record.Pad().starts_with('/')) return MapVanPad(Aangifte()) + naam;
    if (record.PadOpgeslagen() == 1) return MetBackslash(record.Pad()) + naam;
    return MapVanPad(Aangifte()) + naam;
}

namespace {

// Whether another enterprise of the return than the one with this record has its file at this path.
bool VanAndereOnderneming(std::string_view pad, const TOndernemingsrecord& record) {
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        if (&o.Ondernemingsrecord == &record) continue;
        const AnsiString ander = o.JaarstukkenbestandNaam();
        if (!ander.empty() && ZelfdePad(ander, pad)) return true;
    }
    return false;
}

// Whether a file, folder or link of this name is on disk: a link counts, as a save would write through it.
bool StaatOpSchijf(const AnsiString& pad) {
    std::error_code ec;
    return std::filesystem::symlink_status(rt::paths::toSystem(pad), ec).type() != std::filesystem::file_type::not_found &&
           !ec;
}

// The short name in the folder, changed where another enterprise's file has that name, so that the
// rename never replaces that file; with opSchijf also where any other file than zelf has it, as the file
// is renamed or saved under that name.
AnsiString VrijeNaam(const AnsiString& map, const AnsiString& naam, const TOndernemingsrecord& record,
                     bool opSchijf = false, std::string_view zelf = {}) {
    auto bezet = [&](const AnsiString& kandidaat) {
        const AnsiString pad = map + kandidaat;
        return VanAndereOnderneming(pad, record) ||
               (opSchijf && StaatOpSchijf(pad) && (zelf.empty() || !ZelfdePad(pad, zelf)));
    };
    AnsiString kandidaat = naam;
    for (int k = 2; bezet(kandidaat); ++k) {
        const AnsiString achtervoegsel = "_" + std::to_string(k);
        kandidaat = ZonderExtensie(naam).substr(0, 40 - Extensie.size() - achtervoegsel.size()) + achtervoegsel + Extensie;
    }
    return kandidaat;
}

}  // namespace

void ZetJaarstukkenbestand(std::string_view pad, TOndernemingsrecord& record) {
    const AnsiString aangifte = Aangifte();
    const AnsiString map = MapVanPad(pad);
    // A file that is there is renamed to its new name below: that name must be free. Only a file in a
    // storage area of the returns is renamed at all.
    const bool hernoemen = rt::files::fileExists(pad) && LigtInOpslaggebied(AnsiString(pad));
    const AnsiString eigenNaam = ZonderExtensie(aangifte) + Extensie;
    if (!aangifte.empty() && ZelfdePad(ZonderExtensie(pad), ZonderExtensie(aangifte)) &&
        (!hernoemen || ZelfdePad(pad, eigenNaam) || !StaatOpSchijf(eigenNaam))) {
        record.ZetBestandsnaam("*");
        record.ZetPad("");
        record.ZetPadOpgeslagen(0);
    } else {
        record.ZetBestandsnaam(VrijeNaam(map, KortBestandsnaam(NaamVanPad(pad), 40), record, hernoemen, pad));
        if (ZelfdeMap(map, MapVanPad(aangifte))) {
            record.ZetPadOpgeslagen(0);
            record.ZetPad("");
        } else {
            record.ZetPad(map.substr(0, 128));
            record.ZetPadOpgeslagen(1);
            ToonMelding("Het jaarstukkenbestand staat in een ander opslaggebied als de \r\naangifte. Als u de aangifte "
                        "plus jaarstukkenbestand op een \r\nandere plaats neerzet dient u het jaarstukkenbestand "
                        "opnieuw \r\nte koppelen.",
                        mtWarning, mbOK);
        }
    }
    // Renamed in its folder, never copied over another file nor deleted: a read-only file keeps its flag.
    const AnsiString nieuw = JaarstukkenbestandNaam(record);
    if (hernoemen && !ZelfdePad(pad, nieuw) && ZelfdeMap(MapVanPad(nieuw), map)) rt::files::renameFile(pad, nieuw);
}

void LeegOndernemingsrecord(TOndernemingsrecord& record) { record = TOndernemingsrecord{}; }

Int32 ZoekOnderneming(const TOndernemingsrecord& record) {
    const AnsiString pad = JaarstukkenbestandNaam(record);
    if (pad.empty()) return -1;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i)
        if (ZelfdePad(Ondernemingen.GetOnderneming(i).JaarstukkenbestandNaam(), pad)) return i;
    return -1;
}

bool KoppelNieuweJaarstukken(TWbStream& onderneming) {
    if (JaarstukHooks().NieuweJaarstukkenDialoog(onderneming) != 1) return false;
    onderneming.Bestandsstatus = BestandGeladen;
    onderneming.Ontbreekt = false;
    return true;
}

bool HerkoppelJaarstukken(TWbStream& onderneming, std::string_view pad) {
    ZetJaarstukkenbestand(pad, onderneming.Ondernemingsrecord);
    return onderneming.KoppelJaarstukken();
}

Int32 NieuweJaarstukken() {
    if (!JaarstukHooks().MagNieuweJaarstukken()) return 0;
    const Int32 oud = Ondernemingen.Huidig;
    Int32 index = -1;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i)
        if (Ondernemingen.GetOnderneming(i).Bestandsstatus == GeenBestand) {
            index = i;
            break;
        }
    const bool toegevoegd = index < 0;
    if (toegevoegd) index = Ondernemingen.NieuweOnderneming();
    else if (!Ondernemingen.WisselOnderneming(index)) return 0;
    TWbStream& o = Ondernemingen.GetOnderneming(index);
    if (KoppelNieuweJaarstukken(o)) {
        JaarstukHooks().SlaAangifteOp();
        return 1;
    }
    if (toegevoegd) {
        Ondernemingen.VerwijderOnderneming(index);
    } else {
        o.Bestandsstatus = GeenBestand;
    }
    if (oud >= 0 && oud < Ondernemingen.Count()) Ondernemingen.WisselOnderneming(oud);
    return 0;
}

bool NieuweJaarstukkenVanRecord(const TOndernemingsrecord& record) {
    const Int32 oud = Ondernemingen.Huidig;
    if (Ondernemingen.HeeftHuidige()) Ondernemingen.HuidigeOnderneming().SchrijfStream();
    Int32 index = -1;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i)
        if (Ondernemingen.GetOnderneming(i).Bestandsstatus == GeenBestand) {
            index = i;
            break;
        }
    const bool toegevoegd = index < 0;
    if (toegevoegd) index = Ondernemingen.VoegToe(record);
    else Ondernemingen.GetOnderneming(index).Ondernemingsrecord = record;
    TWbStream& o = Ondernemingen.GetOnderneming(index);
    if (o.KoppelJaarstukken()) {
        Ondernemingen.Huidig = -1;
        if (o.LeesStream()) {
            Ondernemingen.Huidig = index;
            return true;
        }
    }
    // Back to the enterprise that was current, with its own tables.
    Ondernemingen.Huidig = oud;
    if (Ondernemingen.HeeftHuidige()) Ondernemingen.HuidigeOnderneming().LeesStream();
    if (toegevoegd) {
        Ondernemingen.VerwijderOnderneming(index);
    } else {
        LeegOndernemingsrecord(o.Ondernemingsrecord);
        o.Bestandsstatus = GeenBestand;
        o.Ontbreekt = false;
    }
    return false;
}

// ---- TWbStream ------------------------------------------------------------------------------------

TWbStream::TWbStream() { InitJaarstukInvesteringen(Bijzondere); }

bool TWbStream::HeeftJaarstukken() const {
    return Bestandsstatus != GeenBestand && Bestandsstatus != BestandNietGevonden;
}

AnsiString TWbStream::JaarstukkenbestandNaam() const { return ::JaarstukkenbestandNaam(Ondernemingsrecord); }

AnsiString TWbStream::OndernemingNaam() const {
    const AnsiString naam = Ondernemingsrecord.Naam();
    return naam.empty() ? AnsiString("(naam onderneming = [niet gevuld])") : naam;
}

void TWbStream::Schrijf() {
    using namespace recordhulp;
    // Emptied without giving back its memory: the current enterprise is written at every switch and
    // save, each time about as large as before.
    setSize(0);
    setPosition(0);
    BerekeningOverschreden = false;
    // An overflowing card must not cost the enterprise its image: it is written whole, with the posts of
    // the failed run cleared, and the failure goes on to the caller afterwards.
    std::exception_ptr overschreden;
    try {
        RekenJaarstukkenDoor();
    } catch (const rt::EIntError&) {
        WisMislukteBerekening();
        overschreden = std::current_exception();
    }
    SchrijfTeksten(*this, TagTeksten, Jaarstukteksten);
    SchrijfBlok(*this, TagPosten, sizeof(Specificatieposten), [](uint8_t* p) {
        for (std::size_t r = 0; r < Specificatieposten.size(); ++r)
            for (std::size_t k = 0; k < 6; ++k) b::putI32(p + (r * 6 + k) * 4, Specificatieposten[r][k]);
    });
    const Int32 laatste = std::min(JaarstukKaartVulteller - 1, JaarstukKaartAantal);
    for (Int32 n = 1; n <= laatste; ++n) {
        const TKaartPositie& k = JaarstukKaartOp(n);
        if (k.Status == KaartInGebruik) SchrijfBlok(*this, TagJaarstukkaart, KaartGrootte, [&](uint8_t* p) { SchrijfKaart(k.Kaart, p); });
    }
    SchrijfBytes(*this, TagBlokA, JaarstukblokA);
    SchrijfBytes(*this, TagBlokB, JaarstukblokB);
    SchrijfLijst(*this, TagLijstA, JaarstuklijstA);
    SchrijfBytes(*this, TagBlokC, JaarstukblokC);
    SchrijfLijst(*this, TagLijstB, JaarstuklijstB);
    SchrijfLijst(*this, TagLijstC, JaarstuklijstC);
    if (!OndernemingsInvesteringen.empty())
        for (int i = 1; i < AantalOndernemingsKaarten; ++i) {
            if (!InvesteringskaartBewaren(OndernemingsKaart(i))) continue;
            TOndernemingsKaart k = OndernemingsKaart(i);
            k.ZetNummer(static_cast<uint16_t>(i));
            SchrijfBytes(*this, TagInvesteringskaart, k.Bytes);
        }
    SchrijfBytes(*this, TagInvesteringsblok, JaarstukInvesteringsblok);
    if (overschreden) {
        BerekeningOverschreden = true;
        std::rethrow_exception(overschreden);
    }
}

void TWbStream::WisNaLeesfout() {
    // Annual accounts that could not be read whole are not shown in part.
    WisJaarstukken();
    if (JaarstukKaartAantal > 0) LeegWbKaartenbak();
    InitOndernemingsInvesteringen();
}

void TWbStream::Lees() {
    using namespace recordhulp;
    StartLezen(*this);
    WisJaarstukken();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    if (LeesTeksten(*this, TagOudeTeksten, OudeJaarstukteksten))
        for (int i = 0; i < AantalOudeJaarstukteksten; ++i) JaarstukTekst(i + 1) = OudeJaarstukteksten[static_cast<std::size_t>(i)];
    LeesTeksten(*this, TagTeksten, Jaarstukteksten);
    LeesBlok(*this, TagPosten, sizeof(Specificatieposten), [](const uint8_t* p) {
        for (std::size_t r = 0; r < Specificatieposten.size(); ++r)
            for (std::size_t k = 0; k < 6; ++k) Specificatieposten[r][k] = b::getI32(p + (r * 6 + k) * 4);
    });
    LeesBytes(*this, TagOudePosten, OudeSpecificatieposten);

    Int32 n = 1;
    std::array<uint8_t, OudeKaartGrootte> oud{};
    while (LeesBytes(*this, TagOudeKaart, oud)) {
        if (n >= JaarstukKaartAantal) continue;
        LaadHuidigeKaart(oud, true);
        TKaartPositie& positie = JaarstukKaartOp(n++);
        positie.Kaart = HuidigeKaart;
        positie.Status = KaartInGebruik;
    }
    TKaart kaart;
    while (LeesBlok(*this, TagJaarstukkaart, KaartGrootte, [&](const uint8_t* p) { kaart = LeesKaart(p); })) {
        if (n >= JaarstukKaartAantal) continue;
        kaart.Persoonsletter = "A";
        TKaartPositie& positie = JaarstukKaartOp(n++);
        positie.Kaart = std::move(kaart);
        positie.Status = KaartInGebruik;
    }
    // The cards from n on are free: the table was emptied above.
    JaarstukKaartVulteller = n;

    LeesBytes(*this, TagBlokA, JaarstukblokA);
    LeesBytes(*this, TagBlokB, JaarstukblokB);
    LeesLijst(*this, TagLijstA, JaarstuklijstA);
    LeesBytes(*this, TagBlokC, JaarstukblokC);
    LeesLijst(*this, TagLijstB, JaarstuklijstB);
    LeesLijst(*this, TagLijstC, JaarstuklijstC);

    InitOndernemingsInvesteringen();
    TOndernemingsKaart k;
    while (LeesBytes(*this, TagInvesteringskaart, k.Bytes)) {
        if (k.Nummer() > 350) continue;
        // Only the characters change: the bytes after the text stay as stored.
        for (char& c : k.TekensOp(TOndernemingsKaart::Omschr))
            if (c == '_' || c == '~') c = '-';
        OndernemingsKaart(k.Nummer()) = k;
    }
    LeesBytes(*this, TagInvesteringsblok, JaarstukInvesteringsblok);
    ControleerEinde(*this);
    // The figures never keep an enterprise from opening: with an overflowing card it opens with the
    // message once and the posts of the failed run cleared, so that the card can be corrected.
    BerekeningOverschreden = false;
    try {
        RekenJaarstukkenDoor();
    } catch (const rt::EIntError& e) {
        WisMislukteBerekening();
        BerekeningOverschreden = true;
        ToonFout(AnsiString("Fout bij lezen van stream\r\n") + e.what());
    }
}

namespace {

// Whether two paths name one file: one file on disk (through links too), or one name. Cheap enough to
// ask for every pair of a return's enterprises.
bool ZelfdeBestand(const AnsiString& a, const AnsiString& b) {
    std::error_code ec;
    if (std::filesystem::equivalent(rt::paths::toSystem(a), rt::paths::toSystem(b), ec) && !ec) return true;
    return rt::paths::absolutePath(a) == rt::paths::absolutePath(b);
}

// Whether another enterprise of the return has this file loaded: each file belongs to one enterprise,
// which alone saves it.
bool GeladenDoorAndere(const AnsiString& pad, const TWbStream& zelf) {
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        const TWbStream& o = Ondernemingen.GetOnderneming(i);
        if (&o != &zelf && o.HeeftJaarstukken() && ZelfdeBestand(o.JaarstukkenbestandNaam(), pad)) return true;
    }
    return false;
}

}  // namespace

bool TWbStream::KoppelJaarstukken() {
    using namespace recordhulp;
    try {
        Meldingstekst.clear();
        AnsiString pad = JaarstukkenbestandNaam();
        if (pad.empty()) {
            Bestandsstatus = GeenBestand;
            return false;
        }
        // What the return names elsewhere than in a storage area of the returns is not looked at: the
        // enterprise is missing, as for a file not found, and nothing is ever saved there.
        const TOndernemingsrecord& r = Ondernemingsrecord;
        bool toegestaan = IsNaamInAangiftemap(r.Bestandsnaam()) && (r.PadOpgeslagen() != 1 || IsEenduidigeMap(r.Pad())) &&
                          LigtInOpslaggebied(pad);
        if (toegestaan) {
            if (VorigeEditie && IsJaarstukExtensie(pad)) pad = MetVorigeExtensie(pad);
            if (!rt::files::fileExists(BestandElkeExtensie(pad))) {
                ZetJaarstukkenbestand(pad, Ondernemingsrecord);
                pad = JaarstukkenbestandNaam();
                if (VorigeEditie && IsJaarstukExtensie(pad)) pad = MetVorigeExtensie(pad);
            }
            pad = BestandElkeExtensie(pad);
            // The file itself may be a link that leads out.
            toegestaan = LigtInOpslaggebied(pad) && !GeladenDoorAndere(pad, *this);
        }
        if (toegestaan && rt::files::fileExists(pad)) {
            std::optional<std::vector<uint8_t>> data = rt::files::readFileBytes(pad, MaxBestandsgrootte);
            AnsiString fout;
            if (data) {
                assign(std::move(*data));
                fout = FoutInJaarstukkenbeeld(*this);
            } else if (rt::lastError() == rt::winerr::kFileTooLarge) {
                fout = TeGroot;
            }
            if (!data || !fout.empty()) {
                // A file that cannot be taken stays on disk as it is and the enterprise keeps its place
                // in the return, as for a missing file: nothing is ever saved over it.
                Clear();
                Bestandsstatus = BestandNietGevonden;
                Ontbreekt = true;
                ToonFout(!fout.empty() ? AnsiString("Fout bij lezen van stream\r\n") + fout + "\r\n" + pad
                                       : "Fout bij openen van " + pad);
                return false;
            }
            Ontbreekt = false;
            if (rt::files::isReadOnly(pad)) {
                if (JaarstukHooks().AlleenLezenOpheffen()) {
                    TOpslagMap::MaakSchrijfbaar(pad);
                    Bestandsstatus = BestandGeladen;
                } else {
                    Bestandsstatus = BestandAlleenLezen;
                }
            } else {
                Bestandsstatus = BestandGeladen;
            }
            return true;
        }
        Bestandsstatus = BestandNietGevonden;
        Ontbreekt = true;
        AnsiString melding = "Jaarstukkenbestand niet gevonden:\n\r" + pad;
        if (!VorigeEditie)
            melding += AnsiString("\r\n") + "U kunt op zoek gaan naar het juiste jaarstukkenbestand en dit " + "\r\n" +
                       "met de hand koppelen in de rubriek Overzicht jaarstukken. ";
        ToonMelding(melding, mtError, mbOK);
        return false;
    } catch (const std::exception& e) {
        ToonFout(Foutbericht(e));
        return false;
    }
}

bool TWbStream::SlaJaarstukkenOp() {
    OpslagMislukt = false;
    if (Bestandsstatus == GeenBestand || Bestandsstatus == BestandNietGevonden) return false;
    const TOndernemingsrecord vorigRecord = Ondernemingsrecord;
    try {
        const AnsiString aangifte = Aangifte();
        if (Ondernemingsrecord.Bestandsnaam().empty()) {
            if (rt::files::fileExists(ZonderExtensie(aangifte) + Extensie)) {
                while (!KoppelNieuweJaarstukken(*this)) {
                    if (ToonMelding("De jaarstukken bevatten gegevens.\r\nWilt u de jaarstukken opslaan?", mtWarning,
                                    mbYesNo) != mrYes) {
                        Bestandsstatus = BestandNietGevonden;
                        return false;
                    }
                }
            } else {
                Ondernemingsrecord.ZetBestandsnaam("*");
                Ondernemingsrecord.ZetPad(MapVanPad(aangifte).substr(0, 128));
                Ondernemingsrecord.ZetPadOpgeslagen(0);
            }
        }
        const bool conversie = NotitieHooks().BezigMetConversie();
        if (conversie && rt::files::fileExists(JaarstukkenbestandNaam())) {
            const AnsiString pad = JaarstukkenbestandNaam();
            if (ToonMelding("Het jaarstukkenbestand " + NaamVanPad(pad) + " is al aanwezig:" + "\r\n" + pad + "\r\n" +
                                "Wilt u dit jaarstukkenbestand overschrijven? ",
                            mtWarning, mbYesNo) != mrYes)
                return true;
        }
        // A name of another extension gets the annual-accounts extension; the file under the old name goes
        // only once the new one is saved.
        AnsiString oudeNaam;
        const AnsiString naam = Ondernemingsrecord.Bestandsnaam();
        if (!naam.empty() && naam != "*" && !IsJaarstukExtensie(naam)) {
            oudeNaam = JaarstukkenbestandNaam();
            const AnsiString map = MapVanPad(oudeNaam);
            // Saved under a name that no file has yet: another client's file of that name stays as it is.
            Ondernemingsrecord.ZetBestandsnaam(VrijeNaam(map, KortBestandsnaam(naam, 40), Ondernemingsrecord, true, oudeNaam));
        }
        if (Bestandsstatus == BestandAlleenLezen && conversie) Bestandsstatus = BestandGeladen;
        const AnsiString pad = JaarstukkenbestandNaam();
        const bool alleenLezenStaat = Bestandsstatus >= 2 && Bestandsstatus <= 4;
        if (alleenLezenStaat && rt::files::isReadOnly(pad)) return true;
        if (JaarstukHooks().JaarstukkenAlleenLezen()) Bestandsstatus = BestandAlleenLezen;
        // A conversion saves a read-only file writable.
        if (conversie && rt::files::isReadOnly(pad)) TOpslagMap::ZetAlleenLezen(pad, false);
        std::unique_ptr<rt::files::AtomicFile> bestand = BereidOpslagVoor(pad, bytes());
        const bool alleenLezen = Bestandsstatus >= 2 && Bestandsstatus <= 4;
        auto naOpslag = [this, pad, oudeNaam, alleenLezen] {
            if (alleenLezen) TOpslagMap::ZetAlleenLezen(pad, true);
            // The old file goes only when it may: a read-only one stays.
            if (!oudeNaam.empty() && !ZelfdePad(oudeNaam, pad) && rt::files::fileExists(oudeNaam) &&
                !VanAndereOnderneming(oudeNaam, Ondernemingsrecord))
                TOpslagMap::Verwijder(oudeNaam);
        };
        // Inside the return's save the file is renamed with the return, after everything is written; the
        // file under an old name goes only once the return that names the new one is in place.
        if (TOpslagRonde* ronde = TOpslagRonde::Huidige()) {
            ronde->VoegToe(pad, std::move(bestand), naOpslag, [this, vorigRecord] { Ondernemingsrecord = vorigRecord; });
            return true;
        }
        if (!bestand->commit())
            throw rt::EInOutError(rt::winErrorText(rt::lastError()) + " (" + pad + ")", rt::lastError());
        naOpslag();
        return true;
    } catch (const std::exception& e) {
        // The file on disk and the image in memory are both as they were: the enterprise stays as it is,
        // and the caller treats the failure as a failed save of the return.
        Ondernemingsrecord = vorigRecord;  // the name it still has on disk
        Opslaanvlag = 0;
        OpslagMislukt = true;
        ErrorMessage("Fout bij opslaan jaarstukken:\r\n" + Foutbericht(e), mtError, mbOK, 0, false);
        return false;
    }
}

namespace {

// A check of negative values of a rubric item: its fiscal end or begin value below 0.
Int32 Negatief(int item) {
    return JaarstukItem(NrFiscEind(item)) < 0 || JaarstukItem(NrFiscBegin(item)) < 0 ? 1 : 0;
}
Int32 Paar(Int32 a, Int32 b) { return a < 0 || b < 0 ? 1 : 0; }
Int32 PostPaar(int post) { return Paar(Post(post, 3), Post(post, 6)); }
Int32 CommPaar(int item) { return Paar(JaarstukItem(NrCommEind(item)), JaarstukItem(NrCommBegin(item))); }
Int32 FiscEind(int item) { return JaarstukItem(NrFiscEind(item)); }
AnsiString Jaar(const AnsiString& datum) { return datum.size() >= 5 ? datum.substr(4, 4) : AnsiString(); }

// The per-person results from the enterprise's investment computation just run; the table beside the
// record says which figure is which.
void VulInvesteringsresultaten(TOndernemingsrecord& r) {
    for (int slot = 61; slot <= 102; ++slot) r.ZetResultaat(slot, 0);
    for (int p = 0; p < 2; ++p) {
        auto veld = [p](int gebied, int regeling, std::size_t f) {
            return Investeringsregel(p, gebied, regeling).Veld[f];
        };
        auto beideGebieden = [&](int regeling, std::size_t f) {
            return ck::add(veld(0, regeling, f), veld(1, regeling, f));
        };
        auto milieuEnEnergie = [&](std::size_t f) {
            return ck::add(beideGebieden(RegelingEia, f), beideGebieden(RegelingMia, f));
        };
        auto alle = [&](std::size_t f) { return veld(2, RegelingAlle, f); };
        r.ZetResultaatcijfer(p, 1, alle(0));
        r.ZetResultaatcijfer(p, 2, alle(4));
        r.ZetResultaatcijfer(p, 3, alle(5));
        r.ZetResultaatcijfer(p, 4, alle(11));
        r.ZetResultaatcijfer(p, 5, milieuEnEnergie(12));
        r.ZetResultaatcijfer(p, 6, alle(13));
        r.ZetResultaatcijfer(p, 7, veld(0, RegelingKia, 12));
        r.ZetResultaatcijfer(p, 8, veld(1, RegelingKia, 12));
        r.ZetResultaatcijfer(p, 12, alle(6));
        r.ZetResultaatcijfer(p, 14, alle(15));
        r.ZetResultaatcijfer(p, 15, alle(14));
        r.ZetResultaatcijfer(p, 16, alle(17));
        r.ZetResultaatcijfer(p, 17, alle(16));
        r.ZetResultaatcijfer(p, 18, beideGebieden(RegelingKia, 1));
        r.ZetResultaatcijfer(p, 19, veld(2, RegelingBijzonder, 0));
        r.ZetResultaatcijfer(p, 20, milieuEnEnergie(0));
        r.ZetDerdeRij(p, milieuEnEnergie(11));
    }
}

}  // namespace

namespace {
// The enterprise whose recalculation runs: the tables hold its accounts, also when another is current.
const TWbStream* rekenend = nullptr;
}  // namespace

bool TWbStream::TabellenVanDeze() const {
    if (rekenend) return rekenend == this;
    return Ondernemingen.HeeftHuidige() && &Ondernemingen.HuidigeOnderneming() == this;
}

long double TWbStream::IngevoerdAandeel(int p) const {
    const int q = rt::checked::index(p, 0, 1);
    return TabellenVanDeze() ? ::IngevoerdAandeel(q) : aandelen_[static_cast<std::size_t>(q)];
}

void TWbStream::RekenJaarstukkenDoor() {
    if (VorigeEditie) return;
    struct TRekenend {
        const TWbStream* vorige;
        explicit TRekenend(const TWbStream* o) : vorige(rekenend) { rekenend = o; }
        ~TRekenend() { rekenend = vorige; }
    } bezig(this);
    for (int p = 0; p < 2; ++p) aandelen_[static_cast<std::size_t>(p)] = ::IngevoerdAandeel(p);
    TelWbKaartenOp();
    JaarstukHooks().BerekenJaarstukken();

    // The owner, the legal form and the kind of accounts first: the investment deduction below splits by
    // them, also right after they were chosen on the screens.
    TOndernemingsrecord& r = Ondernemingsrecord;
    using I = TOndernemingsrecordIndeling;
    if (r.Keuze1() == "j") r.ZetKeuze1("a");
    if (r.Keuze2() == "j") r.ZetKeuze2("a");
    const AnsiString letter = r.EigenaarLetter();
    if (letter == "a") r.ZetEigenaar(0);
    else if (letter == "p") r.ZetEigenaar(1);
    else if (letter == "b") r.ZetEigenaar(2);
    else if (letter.empty()) r.ZetEigenaarLetter(r.Eigenaar() == 1 ? "p" : r.Eigenaar() == 2 ? "b" : "a");
    r.ZetResultaat(58, 1);
    r.ZetResultaat(10, 0);
    r.ZetNaam(JaarstukTekst(3));

    const AnsiString vorm = JaarstukTekst(0);
    if (vorm.empty() || vorm == "1") {
        r.ZetRechtsvormcode("EZ");
        r.ZetResultaat(58, 1);
    } else if (vorm == "2") {
        r.ZetRechtsvormcode("CV");
        r.ZetResultaat(58, 2);
    } else if (vorm == "3") {
        r.ZetRechtsvormcode("SV");
        const AnsiString soort = JaarstukTekst(13);
        r.ZetResultaat(58, soort.size() == 1 && soort[0] >= '1' && soort[0] <= '5' ? 30 + (soort[0] - '0') : 30);
    }

    r.ZetRekeningsoort(JaarstukVlag1 ? 1 : JaarstukTekst(13) != "1" ? 3 : 2);
    const AnsiString rsin = JaarstukTekst(41);
    if ((vorm == "2" || vorm == "3") && !rsin.empty() && !IsGeldigRSIN(rsin)) r.ZetResultaat(10, 1);
    r.ZetSoortcode(JaarstukVlag2 ? "3" : "1");

    BerekenInvesteringsaftrek(*this, Bijzondere);
    r.ZetGetal(I::VermogenBegin, Post(21035, 6));
    r.ZetGetal(I::VermogenEind, Post(21035, 3));
    r.ZetGetal(I::ActivaBegin, Post(21020, 6));
    r.ZetGetal(I::ActivaEind, Post(21020, 3));
    r.ZetGetal(I::PassivaBegin, Post(21021, 6));
    r.ZetGetal(I::PassivaEind, Post(21021, 3));
    r.ZetGetal(I::OudedagsreserveBegin, Post(21030, 6));
    r.ZetGetal(I::OudedagsreserveEind, Post(21030, 3));
    r.ZetGetal(I::OverigeReservesEind, ck::sub(Post(21031, 3), Post(21030, 3)));
    r.ZetGetal(I::SaldoWinstBegin, Post(21022, 6));
    r.ZetGetal(I::SaldoWinstEind, Post(21022, 3));

    r.ZetResultaat(1, JaarstukItem(17175));
    r.ZetResultaat(2, Kleinste(JaarstukItem(17176), ck::add(JaarstukItem(17174), JaarstukItem(17175))));
    r.ZetResultaat(5, JaarstukItem(17193));
    r.ZetResultaat(6, Kleinste(JaarstukItem(17194), ck::add(JaarstukItem(17192), JaarstukItem(17193))));
    r.ZetResultaat(7, JaarstukItem(17766));
    r.ZetResultaat(31, JaarstukItem(17199));
    r.ZetResultaat(32, JaarstukItem(17200));
    r.ZetResultaat(0, JaarstukItem(17621) > 0 ? 1 : 0);
    r.ZetResultaat(44, WbRegelBedrag(81, 1));
    r.ZetResultaat(25, JaarstuklijstBVoorloop[0] != 0 ? 1 : 0);
    r.ZetResultaat(26, JaarstuklijstBVoorloop[1] != 0 ? 1 : 0);
    auto zonderOmschrijving = [](int item, const char* rubriek) {
        const Int32 som = ck::add(JaarstukItem(NrFiscEind(item)), JaarstukItem(NrFiscBegin(item)));
        return JaarstukHooks().RubriekZonderOmschrijving(som, rubriek) ? 1 : 0;
    };
    r.ZetResultaat(8, zonderOmschrijving(17204, "1301.00"));
    r.ZetResultaat(9, zonderOmschrijving(17210, "1306.00"));
    r.ZetResultaat(13, WbPostKolom3en6Leeg(21030) ? 0 : 1);
    r.ZetResultaat(3, FiscEind(17864) > 0 && JaarstukItem(17863) == 0 ? 1 : 0);
    r.ZetResultaat(4, FiscEind(17884) > 0 && JaarstukItem(17883) == 0 ? 1 : 0);
    r.ZetResultaat(11, FiscEind(17042) > 0 && WbRegelBedrag(11, 1) == 0 ? 1 : 0);

    auto som = [](std::initializer_list<Int32> delen) {
        Int32 s = 0;
        for (Int32 d : delen) s = ck::add(s, d);
        return s;
    };
    auto negatieven = [&](std::initializer_list<int> items) {
        Int32 s = 0;
        for (int item : items) s = ck::add(s, Negatief(item));
        return s;
    };
    r.ZetResultaat(36, som({PostPaar(21092), Negatief(17054), PostPaar(21093)}));
    r.ZetResultaat(37, som({FiscEind(17320) < 0 ? 1 : 0, Post(21104, 3) < 0 ? 1 : 0}));
    r.ZetResultaat(38, FiscEind(17790) < 0 ? 1 : 0);
    r.ZetResultaat(39, som({Paar(Post(21116, 3), FiscEind(17380)), Paar(FiscEind(17386), FiscEind(17392))}));
    r.ZetResultaat(40, som({Negatief(17222), PostPaar(21097)}));
    r.ZetResultaat(14, negatieven({17012, 17018, 17006, 17024, 17036, 17030}));
    r.ZetResultaat(15, negatieven({17114, 17120, 17138, 17132, 17126}));
    r.ZetResultaat(16, negatieven({17210}));
    r.ZetResultaat(17, som({Negatief(17576), CommPaar(17576)}));
    // 17480 counts twice, as stored returns were computed.
    r.ZetResultaat(18, negatieven({17450, 17468, 17474, 17480, 17480, 17486, 17498}));
    r.ZetResultaat(19, negatieven({17582, 17588}));
    r.ZetResultaat(20, negatieven({17802, 17796, 17814}));
    r.ZetResultaat(12, som({Negatief(17808), CommPaar(17808)}));
    r.ZetResultaat(46, PostPaar(21094));
    r.ZetResultaat(45, Negatief(17332));
    Int32 totaal = 0;
    for (int slot : {36, 37, 38, 39, 40, 14, 15, 16, 17, 18, 19, 20, 46, 45, 12}) totaal = ck::add(totaal, r.Resultaat(slot));
    r.ZetResultaat(21, totaal);
    r.ZetResultaat(23, 0);
    if ((FiscEind(17258) >= 1 || FiscEind(17108) >= 1) && ck::add(JaarstukblokBGetal(12), JaarstukblokBGetal(16)) == 0)
        r.ZetResultaat(23, JaarstukTekst(26) == "j" ? 2 : 1);
    r.ZetResultaat(33, (FiscEind(17108) != 0 ? 1 : 0) + (FiscEind(17258) != 0 ? 1 : 0));
    r.ZetResultaat(22, JaarstukItem(17632));
    r.ZetResultaat(34, JaarstukItem(17697) != Post(21029, 3) ? 1 : 0);
    r.ZetResultaat(35, JaarstukItem(17699));
    Int32 datums = 0;
    const AnsiString begin = Jaar(JaarstukTekst(1)), eind = Jaar(JaarstukTekst(2));
    if (begin != "2020" && begin != "2019") datums += 1;
    if (eind != "2020") datums += 10;
    if (DatumEerder(JaarstukTekst(2), JaarstukTekst(1))) datums += 100;
    r.ZetResultaat(56, datums);
    VulInvesteringsresultaten(r);
}

TOndernemingsrecord::TPersoonsdeel TOndernemingsrecord::Persoonsdeel(int p) const {
    const int q = Persoon(p);
    if (!EigenJaarstuk()) return {Eindvermogen(q), Beginvermogen(q), Winstaandeel(q)};
    const TPersoonsdeel Geheel{FiscaalVermogenEind(), FiscaalVermogenBegin(), Winstsaldo()};
    if (Eigenaar() == q) return Geheel;
    if (Eigenaar() != 2) return {};
    const auto helft = [q](Int32 x) { return q == 1 ? x / 2 : x - x / 2; };
    return {helft(Geheel.Eindvermogen), helft(Geheel.Beginvermogen), helft(Geheel.Winst)};
}

// ---- TOndernemingen -------------------------------------------------------------------------------

TWbStream& TOndernemingen::GetOnderneming(Int32 index) {
    return *items_.at(static_cast<std::size_t>(ck::index(index, 0, Count() - 1)));
}

TWbStream& TOndernemingen::HuidigeOnderneming() { return GetOnderneming(Huidig); }

Int32 TOndernemingen::VoegToe(const TOndernemingsrecord& record) {
    auto o = std::make_unique<TWbStream>();
    o->Ondernemingsrecord = record;
    items_.push_back(std::move(o));
    return Count() - 1;
}

Int32 TOndernemingen::NieuweOnderneming() {
    if (HeeftHuidige()) HuidigeOnderneming().SchrijfStream();
    const Int32 index = VoegToe(TOndernemingsrecord{});
    WisJaarstukken();
    if (JaarstukKaartAantal == 0) MaakJaarstukKaarten();
    LeegWbKaartenbak();
    InitOndernemingsInvesteringen();
    Huidig = index;
    TWbStream& o = HuidigeOnderneming();
    o.Ondernemingsrecord.ZetDocumentIdVlag(JaarstukHooks().DocumentIdVlag());
    o.Bestandsstatus = GeenBestand;
    o.SchrijfStream();
    return index;
}

TOndernemingTerug::~TOndernemingTerug() {
    try {
        if (huidig_ >= 0 && huidig_ < Ondernemingen.Count() && Ondernemingen.Huidig != huidig_)
            Ondernemingen.WisselOnderneming(huidig_);
    } catch (...) {
        // The switch reports its own failures; the first exception is the one that counts.
    }
}

namespace {
// The card table of an enterprise as it stood when another one became current, with the stream written
// then. The stream keeps only the cards in use, packed: read back, the card a screen holds open for a new
// entry is gone and the card views point at places that hold other cards or none, so that what the user
// types next is lost. Back at the enterprise while its stream is still those bytes (the check before
// sending and the message look at the others and come back), the table is as it was.
struct TKaartenbakStand {
    std::vector<uint8_t> Stream;
    std::vector<TKaartPositie> Kaarten;
    Int32 Vulteller = 1;
};
std::map<const TWbStream*, TKaartenbakStand>& KaartenbakStanden() {
    static std::map<const TWbStream*, TKaartenbakStand> standen;
    return standen;
}

void BewaarKaartenbak(const TWbStream& o) {
    TKaartenbakStand& stand = KaartenbakStanden()[&o];
    stand.Stream = o.bytes();
    // Every card handed out lies below the fill counter.
    const Int32 n = std::clamp<Int32>(JaarstukKaartVulteller, 0, static_cast<Int32>(Jaarstukkaarten.size()));
    stand.Kaarten.assign(Jaarstukkaarten.begin(), Jaarstukkaarten.begin() + n);
    stand.Vulteller = JaarstukKaartVulteller;
}

void HerstelKaartenbak(const TWbStream& o) {
    auto& standen = KaartenbakStanden();
    const auto it = standen.find(&o);
    if (it == standen.end()) return;
    const TKaartenbakStand stand = std::move(it->second);
    standen.erase(it);
    if (stand.Stream != o.bytes() || stand.Kaarten.size() > Jaarstukkaarten.size()) return;
    for (std::size_t i = 0; i < stand.Kaarten.size(); ++i) JaarstukKaartOp(static_cast<Int32>(i + 1)) = stand.Kaarten[i];
    JaarstukKaartVulteller = stand.Vulteller;
}
}  // namespace

bool TOndernemingen::WisselOnderneming(Int32 index) {
    if (index == Huidig) return true;
    try {
        TWbStream& doel = GetOnderneming(index);
        const bool wasGeldig = HeeftHuidige();
        // A write that failed only on an overflow in the recalculation kept the whole image and reported
        // it: the switch goes on.
        if (wasGeldig && doel.Bestandsstatus != BestandNietGevonden && !HuidigeOnderneming().SchrijfStream() &&
            !HuidigeOnderneming().BerekeningOverschreden)
            throw rt::Exception(HuidigeOnderneming().Foutmelding());
        if (doel.Bestandsstatus == BestandNietGevonden)
            throw rt::Exception("Jaarstukkenbestand " + doel.Ondernemingsrecord.Naam().substr(0, 59) + " niet gevonden.");
        if (wasGeldig) BewaarKaartenbak(HuidigeOnderneming());
        if (!doel.LeesStream()) {
            // The tables go back to the enterprise that stays current.
            if (wasGeldig && HuidigeOnderneming().LeesStream()) HerstelKaartenbak(HuidigeOnderneming());
            throw rt::Exception(doel.Foutmelding());
        }
        HerstelKaartenbak(doel);
        Huidig = index;
        return true;
    } catch (const std::exception& e) {
        ToonFout(AnsiString("Fout bij wisselen onderneming: \r\n") + e.what());
        return false;
    }
}

void TOndernemingen::VerwijderOnderneming(Int32 index) {
    if (HeeftHuidige()) HuidigeOnderneming().SchrijfStream();
    {
        // Saved on their way out, outside a save of the return, into the return's folder all the same: the folder
        // held since the open, not whatever its name reaches by now.
        const TOpslagMap inMap(JaarstukHooks().GehoudenMap());
        GetOnderneming(index).SlaJaarstukkenOp();
    }
    KaartenbakStanden().erase(&GetOnderneming(index));
    items_.erase(items_.begin() + index);
    Int32 nieuw = -1;
    if (!items_.empty()) {
        nieuw = Huidig;
        if (index < Huidig) nieuw = Huidig - 1;
        else if (index == Huidig) nieuw = 0;
        nieuw = std::clamp<Int32>(nieuw, 0, Count() - 1);
    }
    Huidig = -1;
    if (nieuw >= 0) {
        for (Int32 i = nieuw; i < Count(); ++i)
            if (GetOnderneming(i).Bestandsstatus != BestandNietGevonden && GetOnderneming(i).LeesStream()) {
                Huidig = i;
                return;
            }
    }
    NieuweOnderneming();
}

void TOndernemingen::HerlaadAlle() {
    if (!HeeftHuidige()) return;
    HuidigeOnderneming().SchrijfStream();
    try {
        for (Int32 i = 0; i < Count(); ++i)
            if (i != Huidig && GetOnderneming(i).Bestandsstatus != BestandNietGevonden) GetOnderneming(i).LeesStream();
    } catch (...) {
        HuidigeOnderneming().LeesStream();
        throw;
    }
    HuidigeOnderneming().LeesStream();
}

bool TOndernemingen::HeeftJaarstukken() const {
    return std::any_of(items_.begin(), items_.end(), [](const auto& o) { return o->HeeftJaarstukken(); });
}

void TOndernemingen::WisAlles() {
    items_.clear();
    KaartenbakStanden().clear();
    Huidig = -1;
}

// ---- The return file's records --------------------------------------------------------------------

TOndernemingenRecords& OndernemingenRecords() {
    static TOndernemingenRecords records;
    return records;
}

void TOndernemingenRecords::SchrijfOndernemingen(TVitIOStream& s) {
    using namespace recordhulp;
    geschreven_.clear();
    if (Ondernemingen.HeeftHuidige() && !Ondernemingen.HuidigeOnderneming().SchrijfStream())
        throw rt::EStreamError(Ondernemingen.HuidigeOnderneming().Foutmelding());
    Int32 volgnummer = 1;
    std::vector<AnsiString> opgeslagen;
    for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
        TWbStream& o = Ondernemingen.GetOnderneming(i);
        o.Ondernemingsrecord.ZetDocumentIdVlag(JaarstukHooks().DocumentIdVlag());
        // An enterprise whose file is missing keeps its place; one that the user chose not to save goes.
        if (!o.HeeftJaarstukken() && !o.Ontbreekt) continue;
        // Annual accounts whose figures overflow are not saved until they are corrected.
        if (o.BerekeningOverschreden) throw rt::EStreamError("Fout bij opslaan jaarstukken: " + o.JaarstukkenbestandNaam());
        o.Ondernemingsrecord.ZetVolgnummer(volgnummer);
        // Each file is saved once per save: an enterprise that names a file saved already for another keeps
        // its record, but its image does not overwrite the other's.
        const AnsiString pad = o.JaarstukkenbestandNaam();
        const bool alOpgeslagen = !pad.empty() && std::any_of(opgeslagen.begin(), opgeslagen.end(), [&](const AnsiString& p) {
            return ZelfdeBestand(p, pad);
        });
        bool schrijven = o.Ontbreekt || alOpgeslagen;
        if (!schrijven) {
            schrijven = o.SlaJaarstukkenOp();
            if (o.OpslagMislukt) throw rt::EStreamError("Fout bij opslaan jaarstukken: " + o.JaarstukkenbestandNaam());
            if (schrijven) opgeslagen.push_back(o.JaarstukkenbestandNaam());
        }
        if (schrijven) {
            SchrijfBytes(s, TagOnderneming, o.Ondernemingsrecord.Bytes);
            for (int p = 0; p < 2; ++p)
                for (int k = 0; k < AantalBijzondereKaarten; ++k)
                    if (PersoonskaartBewaren(o.Bijzondere[p][k]))
                        SchrijfPersoonskaart(s, TagBijzondereKaart, o.Bijzondere[p][k], p, EersteBijzondereKaart + k);
            geschreven_.push_back(&o);
        }
        if (volgnummer > 0 && ++volgnummer > 999) volgnummer = 0;
    }
}

void TOndernemingenRecords::SchrijfPriveInvesteringen(TVitIOStream& s) {
    using namespace recordhulp;
    for (int p = 0; p < 2; ++p)
        for (int i = 1; i < static_cast<int>(PriveInvesteringen[p].size()); ++i)
            if (PersoonskaartBewaren(PriveKaart(p, i))) SchrijfPersoonskaart(s, TagPriveKaart, PriveKaart(p, i), p, i);
    SchrijfBytes(s, TagInvesteringsblok, Investeringsblok);
}

void TOndernemingenRecords::SchrijfOndernemingstotalen(TVitIOStream& s) {
    using namespace recordhulp;
    // One summary for each enterprise record, in the same order: the reader matches them by position.
    for (const TWbStream* o : geschreven_)
        SchrijfBlok(s, TagOndernemingstotalen, TotalenGrootte, [&](uint8_t* p) {
            for (std::size_t j = 0; j < o->Ondernemingstotalen.size(); ++j) b::putI32(p + 4 * j, o->Ondernemingstotalen[j]);
        });
    geschreven_.clear();
}

namespace {

// A real return has a handful of enterprises: one with more is refused before any annual-accounts file is
// looked at. Counts the enterprise records from the current one on, each with the cards that follow it,
// in the bytes as they lie.
void TelOndernemingen(const TVitIOStream& s) {
    if (s.HuidigeTag() != TagOnderneming || s.position() < 8) return;
    const std::vector<uint8_t>& d = s.bytes();
    Int32 aantal = 0;
    for (std::size_t p = static_cast<std::size_t>(s.position()) - 8; p + 8 <= d.size();) {
        const int32_t tag = b::getI32(&d[p]), grootte = b::getI32(&d[p + 4]);
        if (tag == TagOnderneming && ++aantal > MaxOndernemingen) throw rt::EStreamError(TeveelOndernemingen);
        if ((tag != TagOnderneming && tag != TagBijzondereKaart) || grootte < 0) return;
        p += 8 + static_cast<std::size_t>(grootte);
    }
}

}  // namespace

void TOndernemingenRecords::LeesOndernemingen(TVitIOStream& s, bool vorigeEditie) {
    using namespace recordhulp;
    Ondernemingen.WisAlles();
    TelOndernemingen(s);
    bool huidigGezocht = false;
    TOndernemingsrecord record;
    while (LeesBytes(s, TagOnderneming, record.Bytes)) {
        record.ZetDocumentIdVlag(JaarstukHooks().DocumentIdVlag());
        const Int32 index = Ondernemingen.VoegToe(record);
        TWbStream& o = Ondernemingen.GetOnderneming(index);
        o.VorigeEditie = vorigeEditie;
        o.KoppelJaarstukken();
        if (vorigeEditie) {
            o.Ondernemingsrecord.ZetSoort(0);
            o.Ondernemingsrecord.ZetVorigjaarwaarde(0);
        }
        TPriveKaart kaart;
        while (LeesBytes(s, TagBijzondereKaart, kaart.Bytes)) {
            const int p = kaart.Persoon();
            const int n = kaart.Nummer();
            if (p <= 1 && n >= EersteBijzondereKaart && n < EersteBijzondereKaart + AantalBijzondereKaarten)
                o.Bijzondere[static_cast<std::size_t>(p)][static_cast<std::size_t>(n - EersteBijzondereKaart)] = kaart;
        }
        // An enterprise whose file is missing stays in the list, so that the return keeps it.
        if (!huidigGezocht && o.Bestandsstatus != BestandNietGevonden) {
            huidigGezocht = true;
            Ondernemingen.WisselOnderneming(index);
        }
    }
    if (!Ondernemingen.HeeftHuidige()) Ondernemingen.NieuweOnderneming();
}

void TOndernemingenRecords::LeesPriveInvesteringen(TVitIOStream& s) {
    using namespace recordhulp;
    InitPriveInvesteringen();
    TPriveKaart kaart;
    while (LeesBytes(s, TagPriveKaart, kaart.Bytes))
        if (kaart.Persoon() < 2 && kaart.Nummer() <= 300) PriveKaart(kaart.Persoon(), kaart.Nummer()) = kaart;
    LeesBytes(s, TagInvesteringsblok, Investeringsblok);
}

void TOndernemingenRecords::LeesOndernemingstotalen(TVitIOStream& s, bool vorigeEditie) {
    using namespace recordhulp;
    Int32 k = 0;
    std::array<Int32, 36> w{};
    while (LeesBlok(s, TagOndernemingstotalen, TotalenGrootte, [&](const uint8_t* p) {
        for (std::size_t j = 0; j < w.size(); ++j) w[j] = b::getI32(p + 4 * j);
    })) {
        if (vorigeEditie)
            for (int p = 0; p < 2; ++p) {
                w[2 * p] = w[2 * p + 1];
                w[2 * p + 1] = 0;
                w[2 * p + 4] = w[2 * p + 5];
                w[2 * p + 5] = 0;
                for (int j : {13, 17, 21, 29}) w[2 * p + j] = 0;
                if (PersoonsItem(p, 6708) == 1 && PersoonsItem(p, 6703) == 1) w[2 * p + 32] = PersoonsItem(p, 6082);
            }
        if (k < Ondernemingen.Count()) Ondernemingen.GetOnderneming(k).Ondernemingstotalen = w;
        ++k;
    }
}

void TOndernemingenRecords::WisOndernemingen() {
    Ondernemingen.WisAlles();
    Ondernemingen.NieuweOnderneming();
}
