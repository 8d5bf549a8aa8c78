#include "returndata/ZelStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>
#include <optional>
#include <type_traits>

#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "foundation/Hooks.h"
#include "foundation/LogFile.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RecordHulp.h"

namespace b = rt::bytes;

std::array<AnsiString, 2> Verzendverslag;
PERSOONSRECORD(Persoon, Verzendverslag);  // each person's sending report

namespace {

// Tags of the return file.
constexpr int32_t TagWaardetabel = 1034;
constexpr int32_t TagTotaaltabel = 1032;
constexpr int32_t TagPersoonsblok = 1029;
constexpr int32_t TagInhaalruimte = 1031;
constexpr int32_t TagNietGerZA = 1035;
constexpr int32_t TagOudeJaartabel = 1036;
constexpr int32_t TagVerliesRecAB = 1049;
constexpr int32_t TagVerlies = 1051;
constexpr int32_t TagInkomensverlies = 1052;
constexpr int32_t TagStudiekosten = 1041;
constexpr int32_t TagStudiekosten2 = 1042;
constexpr int32_t TagVervallen = 1044;
constexpr int32_t TagKorteWaardetabel = 1048;
constexpr int32_t TagKaart = 1043;
constexpr int32_t TagPerceel = 1026;
constexpr int32_t TagLening = 1046;
constexpr int32_t TagAB = 1050;

// Encoders of the integer tables: element by element, little-endian, row-major. On a little-endian
// machine that is the table's own memory (it has no padding, as asserted), copied at once: the tables
// of a return are 190 KB, written and read at every save and open.
template <typename Tabel>
constexpr std::size_t AantalInts() {
    if constexpr (std::is_same_v<typename Tabel::value_type, Int32>) return std::tuple_size_v<Tabel>;
    else return std::tuple_size_v<Tabel> * AantalInts<typename Tabel::value_type>();
}
template <typename Tabel>
void CodeerInts(const Tabel& t, uint8_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(sizeof(Tabel) == 4 * AantalInts<Tabel>());
        std::memcpy(p, &t, sizeof(Tabel));
    } else if constexpr (std::is_same_v<typename Tabel::value_type, Int32>) {
        for (std::size_t i = 0; i < t.size(); ++i) b::putI32(p + 4 * i, t[i]);
    } else {
        constexpr std::size_t stap = sizeof(typename Tabel::value_type);
        for (std::size_t i = 0; i < t.size(); ++i) CodeerInts(t[i], p + i * stap);
    }
}
template <typename Tabel>
void DecodeerInts(Tabel& t, const uint8_t* p) {
    if constexpr (std::endian::native == std::endian::little) {
        static_assert(sizeof(Tabel) == 4 * AantalInts<Tabel>());
        std::memcpy(&t, p, sizeof(Tabel));
    } else if constexpr (std::is_same_v<typename Tabel::value_type, Int32>) {
        for (std::size_t i = 0; i < t.size(); ++i) t[i] = b::getI32(p + 4 * i);
    } else {
        constexpr std::size_t stap = sizeof(typename Tabel::value_type);
        for (std::size_t i = 0; i < t.size(); ++i) DecodeerInts(t[i], p + i * stap);
    }
}
// The nested std::arrays of Int32 have no padding, so their sizeof is the file size; pinned here.
static_assert(sizeof(TTotaaltabel) == 25632);
static_assert(sizeof(TPersoonsblok) == 6400);
static_assert(sizeof(TInhaalruimtetabel) == 1344);
static_assert(sizeof(TJaartabel) == 480);
static_assert(sizeof(TKorteWaardetabel) == 2520);
static_assert(TPerceel::Grootte == 192 && TLening::Grootte == 612 && TABAandeel::Grootte == 459);

template <typename Tabel>
void SchrijfTabel(TVitIOStream& s, int32_t tag, const Tabel& t) {
    using namespace recordhulp;
    SchrijfBlok(s, tag, sizeof(Tabel), [&](uint8_t* p) { CodeerInts(t, p); });
}
template <typename Tabel>
void LeesTabel(TVitIOStream& s, int32_t tag, Tabel& t) {
    using namespace recordhulp;
    LeesBlok(s, tag, sizeof(Tabel), [&](const uint8_t* p) { DecodeerInts(t, p); });
}

template <typename Lijst>
void SchrijfSlotlijst(TVitIOStream& s, int32_t tag, const Lijst& lijst) {
    using namespace recordhulp;
    using Slot = typename Lijst::value_type::value_type;
    // Every slot, the last one included.
    for (std::size_t i = 0; i < lijst[0].size(); ++i)
        for (int p = 0; p < 2; ++p)
            if (lijst[p][i].Gevuld())
                SchrijfBlok(s, tag, Slot::Grootte, [&](uint8_t* d) { std::memcpy(d, lijst[p][i].Bytes.data(), Slot::Grootte); });
}

template <typename Lijst>
void LeesSlotlijst(TVitIOStream& s, int32_t tag, Lijst& lijst) {
    using namespace recordhulp;
    using Slot = typename Lijst::value_type::value_type;
    std::array<std::size_t, 2> teller{0, 0};
    Slot slot;
    // A record goes to the next free slot of its own person; a person whose slots are full ignores it.
    while (LeesBlok(s, tag, Slot::Grootte, [&](const uint8_t* d) { std::memcpy(slot.Bytes.data(), d, Slot::Grootte); })) {
        const int p = slot.Persoon() == 1 ? 1 : 0;
        if (teller[p] < lijst[p].size()) lijst[p][teller[p]++] = slot;
    }
}

AnsiString AlsTekst(Int32 i) { return std::to_string(i); }

}  // namespace

void ZetProgrammaversie() {
    AnsiString cijfers;
    for (char c : GeefProgrammaVersie())
        if (c >= '0' && c <= '9') cijfers += c;
    while (cijfers.size() < 3) cijfers += '0';
    const Int32 versie = std::stoi(cijfers.substr(0, 3));
    for (int p = 0; p < 2; ++p) {
        PersoonsItem(p, 6129) = versie;
        if (PersoonsItem(p, 6215) == -1) PersoonsItem(p, 6215) = versie;
    }
}

TToeslagInvoerHooks& ToeslagInvoerHooks() {
    static TToeslagInvoerHooks Hooks;
    return Hooks;
}

void TZelStream::Schrijf() {
    using namespace recordhulp;
    if (ToeslagInvoerHooks().Bewaar) ToeslagInvoerHooks().Bewaar();
    struct TNaSchrijven {
        ~TNaSchrijven() {
            if (ToeslagInvoerHooks().NaSchrijven) ToeslagInvoerHooks().NaSchrijven();
        }
    } naSchrijven;
    PakBedragenIn();
    ZetProgrammaversie();
    Clear();
    // One allocation for the whole return instead of a series of ever larger copies.
    reserve(300000 + static_cast<std::size_t>(std::max(KaartVulteller, 0)) * (8 + KaartGrootte) +
            2 * (PercelenPerPersoon * 200 + LeningenPerPersoon * 620 + ABPerPersoon * 467));

    // Every text at most as long as its field, cut as typing cuts it: a longer one (a text of 300 characters
    // that a paste or an import left) would make the reader refuse the whole file.
    AnsiString t;
    VolledigeNaam(0, t);
    SchrijfTekst(*this, t);
    SchrijfTekst(*this, PersoonsTekst(0, 10028), TekstveldLengte);
    SchrijfTekst(*this, PersoonsTekst(0, 10080), TekstveldLengte);
    SchrijfTekst(*this, AlsTekst(PartnerAanwezig));
    VolledigeNaam(1, t);
    SchrijfTekst(*this, t);
    SchrijfTekst(*this, PersoonsTekst(1, 10028), TekstveldLengte);
    for (const AnsiString& c : AlgemeneCodes) SchrijfTekst(*this, c, 1);
    for (int p = 0; p < 2; ++p) {
        for (const AnsiString& veld : Persoonsgegevens[p]) SchrijfTekst(*this, veld, TekstveldLengte);
        for (const AnsiString& c : Persoonscodes[p]) SchrijfTekst(*this, c, 1);
    }

    RekenHooks().MaakAangifteWaarden();
    SchrijfTabel(*this, TagWaardetabel, Waardetabel->w);
    SchrijfTabel(*this, TagTotaaltabel, Totaaltabel);
    SchrijfGetal(*this, Rekenwaarde);
    SchrijfGetal(*this, 1000);
    SchrijfGetal(*this, 1000);
    for (int k = 0; k < 3; ++k) {
        SchrijfGetal(*this, Rekenwaarden[k]);
        SchrijfGetal(*this, 0);
    }
    SchrijfTabel(*this, TagPersoonsblok, Persoonsblok);
    SchrijfTabel(*this, TagInhaalruimte, Inhaalruimtetabel);
    SchrijfTabel(*this, TagNietGerZA, NietGerZATabel);
    SchrijfTabel(*this, TagVerliesRecAB, VerliesRecABTabel);
    SchrijfTabel(*this, TagVerlies, Verliestabel);
    SchrijfTabel(*this, TagInkomensverlies, InkomensverliesTabel);
    SchrijfBytes(*this, TagStudiekosten, Studiekostentabel);
    SchrijfBytes(*this, TagStudiekosten2, Studiekostenblok2);
    SchrijfTabel(*this, TagKorteWaardetabel, KorteWaardetabel);

    OndernemingenHooks().SchrijfOndernemingen(*this);

    const Int32 laatste = std::min(KaartVulteller, KaartAantal);
    for (Int32 n = 1; n <= laatste; ++n) {
        const TKaartPositie& k = KaartOp(n);
        if (k.Status == KaartInGebruik) SchrijfBlok(*this, TagKaart, KaartGrootte, [&](uint8_t* p) { SchrijfKaart(k.Kaart, p); });
    }

    OndernemingenHooks().SchrijfPriveInvesteringen(*this);
    OndernemingenHooks().SchrijfOndernemingstotalen(*this);

    SchrijfSlotlijst(*this, TagPerceel, Percelenlijst);
    SchrijfSlotlijst(*this, TagLening, Leningenlijst);
    SchrijfSlotlijst(*this, TagAB, ABlijst);

    SchrijfTekst(*this, Verzendverslag[0]);
    SchrijfTekst(*this, Verzendverslag[1]);
}

void TZelStream::WisNaLeesfout() {
    // A return that could not be read whole is not shown in part.
    WisGelezenAangifte();
}

void TZelStream::Lees() {
    using namespace recordhulp;
    // Last year's figures come only from this file: never keep another return's.
    if (VorigeEditie) WisVorigeWaardetabel();
    StartLezen(*this);

    for (auto& persoon : Persoonsgegevens)
        for (auto& veld : persoon) veld.clear();
    for (auto& persoon : Persoonscodes)
        for (auto& c : persoon) c.clear();
    for (auto& c : AlgemeneCodes) c.clear();

    for (int i = 1; i <= 6; ++i) {
        const AnsiString kop = LeesTekst(*this);
        if (i == 4) PartnerAanwezig = StrNaarIntOfNul(kop);
    }
    for (AnsiString& c : AlgemeneCodes) c = LeesTekst(*this).substr(0, 1);
    for (int p = 0; p < 2; ++p) {
        for (AnsiString& veld : Persoonsgegevens[p]) veld = LeesTekst(*this).substr(0, TekstveldLengte);
        if (VorigeEditie && p == 1 && AlgemeneCode(11049) == "j")
            for (int item : AdresTeksten) PersoonsTekst(1, item) = PersoonsTekst(0, item);
        for (AnsiString& c : Persoonscodes[p]) c = rt::lowerCase(LeesTekst(*this).substr(0, 1));
    }

    if (VorigeEditie) {
        if (!VorigeWaardetabel) VorigeWaardetabel = std::make_unique<TWaardetabel>();
        LeesTabel(*this, TagWaardetabel, VorigeWaardetabel->w);
    } else {
        RekenHooks().MaakAangifteWaarden();
        LeesTabel(*this, TagWaardetabel, Waardetabel->w);
    }
    LeesTabel(*this, TagTotaaltabel, Totaaltabel);
    Rekenwaarde = LeesGetal(*this);
    LeesGetal(*this);
    LeesGetal(*this);
    for (int k = 0; k < 3; ++k) {
        Rekenwaarden[k] = LeesGetal(*this);
        LeesGetal(*this);
    }
    LeesTabel(*this, TagPersoonsblok, Persoonsblok);
    LeesTabel(*this, TagInhaalruimte, Inhaalruimtetabel);
    LeesTabel(*this, TagNietGerZA, NietGerZATabel);
    LeesTabel(*this, TagOudeJaartabel, OudeJaartabel);
    LeesTabel(*this, TagVerliesRecAB, VerliesRecABTabel);
    LeesTabel(*this, TagVerlies, Verliestabel);
    LeesTabel(*this, TagInkomensverlies, InkomensverliesTabel);
    LeesBytes(*this, TagStudiekosten, Studiekostentabel);
    LeesBytes(*this, TagStudiekosten2, Studiekostenblok2);
    LeesBytes(*this, TagVervallen, VervallenTabel);
    LeesTabel(*this, TagKorteWaardetabel, KorteWaardetabel);

    OndernemingenHooks().LeesOndernemingen(*this, VorigeEditie);

    if (KaartAantal == 0) MaakKaartenbak();
    Int32 n = 1;
    TKaart kaart;
    while (LeesBlok(*this, TagKaart, KaartGrootte, [&](const uint8_t* p) { kaart = LeesKaart(p); })) {
        // The card table keeps its last position free; a file with more cards than that is not a
        // return this program wrote, and cutting it would lose cards silently.
        if (n >= KaartAantal) throw rt::EStreamError("Het bestand bevat meer kaarten dan de kaartenbak kan bevatten");
        TKaartPositie& positie = KaartOp(n);
        positie.Kaart = std::move(kaart);
        positie.Status = KaartInGebruik;
        ++n;
    }
    KaartVulteller = n;
    KaartenVrijVanaf(n);

    OndernemingenHooks().LeesPriveInvesteringen(*this);
    OndernemingenHooks().LeesOndernemingstotalen(*this, VorigeEditie);

    LeesSlotlijst(*this, TagPerceel, Percelenlijst);
    LeesSlotlijst(*this, TagLening, Leningenlijst);
    LeesSlotlijst(*this, TagAB, ABlijst);

    if (HuidigeTag() == 1) {
        Verzendverslag[0] = LeesTekst(*this);
        Verzendverslag[1] = LeesTekst(*this);
    } else {
        const AnsiString map = NotitieHooks().VerzendverslagMap();
        for (int p = 0; p < 2; ++p) {
            const AnsiString& naam = PersoonsTekst(p, 10031);
            Verzendverslag[p] = naam.empty() ? AnsiString() : MetBackslash(map) + naam + ".RTF";
        }
    }
    ControleerEinde(*this);

    PakBedragenUit();
    if (ToeslagInvoerHooks().HaalTerug) ToeslagInvoerHooks().HaalTerug();
}

void WisGelezenAangifte() {
    NieuweAangifte();
    OudeJaartabel = {};
    if (KaartAantal > 0) LeegKaartenbak();
    Verzendverslag = {};
    PartnerAanwezig = 0;
    OndernemingenHooks().WisOndernemingen();
}

AnsiString BestandElkeExtensie(const AnsiString& bestand) {
    if (rt::files::fileExists(bestand)) return bestand;
    const AnsiString map = MapVanPad(bestand);
    const AnsiString stam = ZonderExtensie(NaamVanPad(bestand));
    for (const rt::files::FoundEntry& e : rt::files::findEntries(map, NaamVanPad(bestand)))
        if (!e.isFolder && ZonderExtensie(e.name) == stam) return map + e.name;
    return bestand;
}

bool SchrijfBestand(TVitIOStream& stream, const AnsiString& bestand, AnsiString* fout) {
    // The annual-accounts files that the return's write saves wait in the round, so that they are renamed
    // only after everything is written, and just before the return.
    TOpslagRonde ronde;
    // A document that was not written whole never replaces the file on disk.
    bool ok = stream.SchrijfStream();
    int reden = 0;  // the system's error of the file that failed; none when the stream itself failed
    if (ok) {
        // In the folder of the return held since it was opened, when the save of the return runs.
        std::unique_ptr<rt::files::AtomicFile> bestandOpSchijf = TOpslagMap::NieuwBestand(bestand);
        bestandOpSchijf->write(
            std::string_view(reinterpret_cast<const char*>(stream.data()), static_cast<std::size_t>(stream.size())));
        ok = bestandOpSchijf->prepare();
        if (ok) {
            ronde.VoegToe(bestand, std::move(bestandOpSchijf));
            ok = ronde.Voltooi();
        }
        if (!ok) reden = rt::lastError();
    }
    if (!ok) {
        const AnsiString& mislukt = ronde.MisluktBestand();
        if (fout) {
            // The caller says it under its own heading ("Fout bij het opslaan van " + the return): here only
            // which file failed and why.
            *fout = (mislukt.empty() ? bestand : mislukt) + (reden != 0 ? "\r\n" + rt::winErrorText(reden) : AnsiString());
        } else {
            AnsiString melding = "Fout bij het opslaan van " + bestand;
            if (!mislukt.empty() && mislukt != bestand) melding += "\r\n" + mislukt;
            ToonFout(melding);
        }
    }
    return ok;
}

bool LeesBestand(TGegevensStream& stream, const AnsiString& bestand, bool elkeExtensie) {
    return stream.LeesBestand(elkeExtensie ? BestandElkeExtensie(bestand) : bestand);
}

bool SlaAangifteOp(const AnsiString& bestand) {
    TZelStream stream;
    return SchrijfBestand(stream, bestand);
}

bool LeesAangifte(const AnsiString& bestand, bool vorigeEditie) {
    TZelStream stream;
    stream.VorigeEditie = vorigeEditie;
    return LeesBestand(stream, bestand, vorigeEditie);
}
