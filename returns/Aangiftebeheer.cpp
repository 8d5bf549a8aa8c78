#include "returns/Aangiftebeheer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <exception>
#include <optional>
#include <stdexcept>
#include <vector>

#include "foundation/Bestanden.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitUtils.h"
#include "foundation/VitIOStream.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/WinError.h"
#include "print/AfdrukEngine.h"
#include "print/Regelbouwers.h"
#include "returndata/RecordHulp.h"
#include "returndata/ZelStream.h"

namespace {

struct TBeheerSoort {
    const char* Naam;
    const char* Code;
};

// Kinds 1-8 and 10-17 belong to the other programs of the product line, which this program never lists.
constexpr std::array<TBeheerSoort, AantalSoorten> BeheerSoorten{{
    {"ZelWin2020", "A20a"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
    {"ZelWin2021", "A21a"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""},
}};

// Six text records of at most 260 characters with their closing zero and 8-byte headers: the front of a
// return that the list reads. The rest of the file is never loaded.
constexpr std::size_t BeheerKopGrootte = 6 * (8 + recordhulp::MaxTekstLengte + 1);

class TBeheerKopStream : public TVitIOStream {
public:
    bool SchrijfStream() override { return false; }
    bool LeesStream() override { return false; }
};

// A name of the folder that holds no file of its own (a link, a pipe, a device): its row says why.
struct TGeenGewoonBestand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool IsGeenGewoonBestand(const std::exception_ptr& Fout) {
    try {
        std::rethrow_exception(Fout);
    } catch (const TGeenGewoonBestand&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The front of a file; raises with the text of the failure. Only the file that stands under the name is read: a
// link is never followed, and a pipe or a device is never opened.
std::vector<uint8_t> BeheerLeesBegin(const AnsiString& Pad) {
    rt::files::Folder Map;
    AnsiString Naam;
    if (!Map.openParentOf(Pad, Naam)) throw std::runtime_error("Fout bij openen van " + Pad);
    const std::optional<rt::files::EntryInfo> Info = Map.info(Naam);
    if (Info && !Info->isRegular) throw TGeenGewoonBestand(Info->isLink ? BestandIsKoppeling : BestandIsGeenBestand);
    rt::files::FileHandle In(Map.openFile(Naam, O_RDONLY | O_NONBLOCK));
    struct stat St {};
    if (!In.isOpen() || ::fstat(In.fd(), &St) != 0) throw std::runtime_error("Fout bij openen van " + Pad);
    if (!S_ISREG(St.st_mode)) throw TGeenGewoonBestand(BestandIsGeenBestand);
    std::vector<uint8_t> Bytes(static_cast<std::size_t>(std::min<int64_t>(St.st_size, BeheerKopGrootte)));
    std::size_t Gelezen = 0;
    while (Gelezen < Bytes.size()) {
        const ssize_t N = ::read(In.fd(), Bytes.data() + Gelezen, Bytes.size() - Gelezen);
        if (N < 0 && errno == EINTR) continue;
        if (N < 0) throw std::runtime_error("Fout bij lezen van " + Pad);
        if (N == 0) break;
        Gelezen += static_cast<std::size_t>(N);
    }
    Bytes.resize(Gelezen);
    return Bytes;
}

AnsiString BeheerAchternaam(const AnsiString& Naam) {
    AnsiString Voorletters, Tussenvoegsel, Achternaam;
    SplitsNaam(Naam, Voorletters, Tussenvoegsel, 15, Achternaam);
    return Achternaam;
}

// The digits of a "dd-mm-yyyy" text as a day number; 0 for an empty or invalid date.
Int32 BeheerDagnummer(const AnsiString& Verzonden) {
    AnsiString Cijfers;
    for (char C : Verzonden)
        if (C >= '0' && C <= '9') Cijfers += C;
    return DatumNaarDagnummer(Cijfers);
}

int BeheerTeken(int V) { return V > 0 ? 1 : (V < 0 ? -1 : 0); }

int BeheerVergelijkTekst(const AnsiString& A, const AnsiString& B) { return BeheerTeken(A.compare(B)); }

// Names in the order a Dutch user reads them ("\xD6zdemir" between "Nowak" and "Zwart", "\xE9mile" among the
// e's), the same whatever the machine's language.
int BeheerVergelijkNaam(const AnsiString& A, const AnsiString& B) { return BeheerTeken(rt::ansiCompareText(A, B)); }

}  // namespace

AnsiString SoortNaam(int Soort) {
    return Soort >= 0 && Soort < AantalSoorten ? AnsiString(BeheerSoorten[Soort].Naam) : AnsiString();
}

AnsiString SoortCode(int Soort) {
    return Soort >= 0 && Soort < AantalSoorten ? AnsiString(BeheerSoorten[Soort].Code) : AnsiString();
}

AnsiString SoortSlotCode(int Soort) {
    const AnsiString Code = SoortCode(Soort);
    return Code.empty() ? AnsiString() : Code.substr(0, 3) + "$";
}

AnsiString ToestandTekst(const Toverzicht& Rij) {
    if (Rij.Toestand == ToestandInGebruik) return "In gebruik";
    if (Rij.Toestand == ToestandAlleenLezen) return "Alleen-lezen";
    return Rij.Uitgeschakeld ? "Uitgeschakeld" : "";
}

// ---- TDataList

Toverzicht& TDataList::GetdataList(int Index) {
    if (Index < 0 || Index >= Count()) throw std::out_of_range("GetdataList: index onjuist (" + std::to_string(Index) + ")");
    return *rijen_[static_cast<std::size_t>(Index)];
}

const Toverzicht& TDataList::GetdataList(int Index) const { return const_cast<TDataList*>(this)->GetdataList(Index); }

Toverzicht& TDataList::Add(Toverzicht Rij) {
    rijen_.push_back(std::make_unique<Toverzicht>(std::move(Rij)));
    return *rijen_.back();
}

void TDataList::Delete(int Index) {
    GetdataList(Index);
    rijen_.erase(rijen_.begin() + Index);
}

void TDataList::Exchange(int A, int B) {
    GetdataList(A);
    GetdataList(B);
    std::swap(rijen_[static_cast<std::size_t>(A)], rijen_[static_cast<std::size_t>(B)]);
}

// ---- comparing and sorting

int VergelijkRijen(const Toverzicht& A, const Toverzicht& B, int Sleutel) {
    switch (Sleutel) {
        case 1: return BeheerVergelijkNaam(A.Bestand, B.Bestand);
        case 2: return BeheerTeken(int(A.Soort) - int(B.Soort));
        case 3: return BeheerVergelijkNaam(A.Naam, B.Naam);
        case 4: return BeheerVergelijkNaam(A.SorteerNaam, B.SorteerNaam);
        case 5: return BeheerVergelijkTekst(A.FiscaalNummer, B.FiscaalNummer);
        case 6: return BeheerVergelijkNaam(A.Opmerking, B.Opmerking);
        case 7: return BeheerVergelijkTekst(A.PartnerNummer, B.PartnerNummer);
        case 8: return BeheerTeken(BeheerDagnummer(A.Verzonden) - BeheerDagnummer(B.Verzonden));
        case 9: {
            // The smaller state is the greater row: ascending puts disabled, read-only and in-use rows first.
            const int Va = (A.Uitgeschakeld ? 10 : 0) + A.Toestand;
            const int Vb = (B.Uitgeschakeld ? 10 : 0) + B.Toestand;
            return BeheerTeken(Vb - Va);
        }
        default: return 0;
    }
}

void SorteerRijen(TDataList& Lijst, int Sleutel, int Richting, int VorigeSleutel) {
    const int Aantal = Lijst.Count();
    auto Eerder = [&](const Toverzicht& Later, const Toverzicht& Vroeger) {
        int V = VergelijkRijen(Later, Vroeger, Sleutel);
        if (V == 0) V = VergelijkRijen(Later, Vroeger, VorigeSleutel);
        return Richting == 1 ? V > 0 : V < 0;
    };
    int Gat = Aantal;
    while (Gat > 1) {
        Gat /= 2;
        bool Gewisseld = true;
        while (Gewisseld) {
            Gewisseld = false;
            for (int I = 0; I <= Aantal - Gat - 1; ++I) {
                if (Eerder(Lijst.GetdataList(I + Gat), Lijst.GetdataList(I))) {
                    Lijst.Exchange(I, I + Gat);
                    Gewisseld = true;
                }
            }
        }
    }
}

// ---- TAangifteOverzicht

AnsiString TAangifteOverzicht::PadVan(const Toverzicht& Rij) const {
    return MetBackslash(Map) + Rij.NaamOpSchijf + "." + SoortCode(Rij.Soort);
}

void TAangifteOverzicht::MaakBestandsoverzicht() {
    try {
        Tellers.fill(0);
        Lijst.Clear();
        Panelen = {};
        if (!Map.empty()) {
            AnsiString Paneel = MetBackslash(Map);
            Paneel[0] = rt::upperChar(Paneel[0]);
            Panelen[0] = Paneel;
        }
        if (Map.empty()) return;
        for (int Soort = 0; Soort < AantalSoorten; ++Soort) {
            if (!(Soorten & SoortBit(Soort)) || SoortCode(Soort).empty()) continue;
            const AnsiString Code = SoortCode(Soort);
            for (const rt::files::FoundEntry& E :
                 rt::files::findEntries(Map, "*." + Code, rt::files::UnusableNames::List)) {
                // Dot names are hidden; folders are no returns.
                if (E.isFolder || E.name.empty() || E.name[0] == '.') continue;
                const std::size_t Punt = E.name.rfind('.');
                if (Punt == AnsiString::npos) continue;
                const AnsiString Ext = E.name.substr(Punt + 1);
                // This year's returns are opened by their exact name, last year's under any case of the
                // extension: the list holds what opening accepts.
                const bool Past = IsVorigJaarSoort(Soort) ? rt::sameText(Ext, Code) : Ext == Code;
                if (!Past) continue;
                if (!E.usable) {
                    VoegOnbruikbareNaamToe(E, Soort, Punt);
                    continue;
                }
                const AnsiString Pad = MetBackslash(Map) + E.name;
                if (LeesBestandsGegevens(Map, E.name.substr(0, Punt), Soort, rt::files::isReadOnly(Pad))) ++Tellers[Soort];
            }
        }
        AnsiString Paneel;
        for (int Soort = 0; Soort < AantalSoorten; ++Soort)
            if (Tellers[Soort] > 0) Paneel += "  " + std::to_string(Tellers[Soort]) + " aangiften " + SoortNaam(Soort);
        Panelen[1] = Paneel;
    } catch (...) {
        ErrorMessage("Fout bij maken bestandsoverzicht:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}

bool TAangifteOverzicht::LeesBestandsGegevens(const AnsiString& In, const AnsiString& Naam, int Soort, bool AlleenLezen) {
    bool Slot = false;
    auto Toestand = [&](Toverzicht& Rij) {
        if (Slot) {
            Rij.Toestand = ToestandInGebruik;
            Rij.Uitgeschakeld = Modus == ModusBeheer;
        } else {
            Rij.Toestand = AlleenLezen ? ToestandAlleenLezen : ToestandVrij;
            Rij.Uitgeschakeld = false;
        }
    };
    const AnsiString Basis = MetBackslash(In) + Naam + ".";
    try {
        TBeheerKopStream Stream;
        const AnsiString Hoofd = Basis + SoortCode(Soort);
        Stream.assign(BeheerLeesBegin(IsVorigJaarSoort(Soort) ? BestandElkeExtensie(Hoofd) : Hoofd));
        // The lock file is looked up as its main file is: last year's under any case of its extension.
        const AnsiString SlotPad = Basis + SoortSlotCode(Soort);
        Slot = rt::files::fileExists(IsVorigJaarSoort(Soort) ? BestandElkeExtensie(SlotPad) : SlotPad);
        recordhulp::StartLezen(Stream);
        std::array<AnsiString, 6> Kop;
        for (AnsiString& T : Kop) T = recordhulp::LeesTekst(Stream);
        if (IsVorigJaarSoort(Soort)) Kop[2].clear();
        const bool MetPartner = Kop[3] == "1" || Kop[3] == "2";

        Toverzicht Rij;
        Rij.Bestand = rt::lowerCase(Naam);
        Rij.NaamOpSchijf = Naam;
        Rij.Soort = static_cast<uint8_t>(Soort);
        Rij.Naam = Kop[0].empty() ? AnsiString("(Naam niet ingevuld)") : Kop[0];
        Rij.SorteerNaam = BeheerAchternaam(Rij.Naam);
        Rij.FiscaalNummer = BsnNegenCijfers(Kop[1]);
        if (MetPartner && Modus != ModusSerieAfdruk) {
            Rij.Opmerking = Kop[4];
            Rij.PartnerNummer = BsnNegenCijfers(Kop[5]);
        }
        if (IsGeldigeDatum(Kop[2])) Rij.Verzonden = DatumMetScheiding(Kop[2], '-');
        Toestand(Rij);
        Toverzicht Partner;
        const bool PartnerRij = MetPartner && Modus == ModusSerieAfdruk;
        if (PartnerRij) {
            Partner.Bestand = Rij.Bestand;
            Partner.NaamOpSchijf = Naam;
            Partner.Soort = Rij.Soort;
            Partner.Naam = Kop[4];
            Partner.SorteerNaam = BeheerAchternaam(Kop[4]);
            Partner.FiscaalNummer = BsnNegenCijfers(Kop[5]);
            Partner.IsPartner = 1;
            Partner.Opmerking = "Echtgenoot";
            Toestand(Partner);
        }
        Lijst.Add(std::move(Rij));
        if (PartnerRij) Lijst.Add(std::move(Partner));
        return true;
    } catch (...) {
        Toverzicht Rij;
        Rij.Bestand = rt::lowerCase(Naam);
        Rij.NaamOpSchijf = Naam;
        Rij.Soort = static_cast<uint8_t>(Soort);
        Rij.Naam = FoutBijLezen;
        Rij.Opmerking = FoutTekst(std::current_exception());
        Toestand(Rij);
        // Nothing of it is the folder's own return: no operation reaches it.
        Rij.GeenGewoonBestand = IsGeenGewoonBestand(std::current_exception());
        Rij.Uitgeschakeld = Rij.Uitgeschakeld || Rij.GeenGewoonBestand;
        Lijst.Add(std::move(Rij));
        return false;
    }
}

void TAangifteOverzicht::VoegOnbruikbareNaamToe(const rt::files::FoundEntry& E, int Soort, std::size_t Punt) {
    // The program cannot read the file by its name, nor copy, move or rename it: the row says so and stays
    // disabled. The extension is ASCII, so the name on disk ends in the same characters.
    const std::size_t Extensie = E.name.size() - Punt;
    Toverzicht Rij;
    Rij.Bestand = rt::lowerCase(E.name.substr(0, Punt));
    Rij.SchijfnaamUtf8 = E.diskName.substr(0, E.diskName.size() - Extensie);
    Rij.OnbruikbareNaam = true;
    Rij.Soort = static_cast<uint8_t>(Soort);
    Rij.Naam = FoutBijLezen;
    Rij.Opmerking = OnleesbareBestandsnaam;
    Rij.Toestand = (E.attributes & rt::files::kAttrReadOnly) ? ToestandAlleenLezen : ToestandVrij;
    Rij.Uitgeschakeld = true;
    Lijst.Add(std::move(Rij));
}

void TAangifteOverzicht::Sorteer() {
    if (Lijst.Count() == 0) return;
    try {
        SorteerRijen(Lijst, Sleutel, Richting, VorigeSleutel);
    } catch (...) {
        ToonFout("Fout in TfrmBeheer.Sorteer:\r\n" + FoutTekst(std::current_exception()));
    }
    VorigeSleutel = Sleutel;
}

std::vector<int> TAangifteOverzicht::GeselecteerdeRijen(int Van, int Tot, bool Wijzigt) const {
    std::vector<int> Uit;
    for (int I = std::max(Van, 0); I <= std::min(Tot, Lijst.Count() - 1); ++I) {
        const Toverzicht& Rij = Lijst.GetdataList(I);
        if (Rij.Uitgeschakeld) continue;
        if (Wijzigt && Modus != ModusBeheer && Rij.Toestand == ToestandInGebruik) continue;
        Uit.push_back(I);
    }
    return Uit;
}

std::vector<AnsiString> TAangifteOverzicht::GeselecteerdeNamen(int Van, int Tot, bool Wijzigt) const {
    std::vector<AnsiString> Uit;
    for (int I : GeselecteerdeRijen(Van, Tot, Wijzigt)) {
        const AnsiString& N = Lijst.GetdataList(I).NaamOpSchijf;
        if (std::find(Uit.begin(), Uit.end(), N) == Uit.end()) Uit.push_back(N);
    }
    return Uit;
}

std::vector<AnsiString> TAangifteOverzicht::AlleNamen() const {
    std::vector<AnsiString> Uit;
    for (int I = 0; I < Lijst.Count(); ++I)
        if (!Lijst.GetdataList(I).OnbruikbareNaam) Uit.push_back(Lijst.GetdataList(I).NaamOpSchijf);
    return Uit;
}

void TAangifteOverzicht::Uitschakelen(int Van, int Tot) {
    for (int I = std::max(Van, 0); I <= std::min(Tot, Lijst.Count() - 1); ++I) {
        Toverzicht& Rij = Lijst.GetdataList(I);
        Rij.Uitgeschakeld =
            Rij.Toestand == ToestandAlleenLezen || Rij.OnbruikbareNaam || Rij.GeenGewoonBestand ? true : !Rij.Uitgeschakeld;
    }
}

// ---- the printed list

namespace {

AnsiString LijstVeld(const AnsiString& Tekst, int Breedte) {
    const std::size_t B = static_cast<std::size_t>(std::max(Breedte, 0));
    AnsiString Uit = Tekst.substr(0, B);
    Uit.resize(B, ' ');
    return Uit;
}

// A field of the list that a next column follows: a text cut to the column keeps a blank before it.
AnsiString LijstVeldVoorBuur(const AnsiString& Tekst, int Breedte) {
    return static_cast<int>(Tekst.size()) >= Breedte && Breedte > 1 ? LijstVeld(Tekst.substr(0, Breedte - 1), Breedte)
                                                                   : LijstVeld(Tekst, Breedte);
}

constexpr int LijstKolommen = 7;
using TLijstRij = std::array<AnsiString, LijstKolommen>;

// The window's column widths, within the page: columns wider together than the page first give up what
// their texts leave empty (keeping a blank before the next column), then the column whose texts are cut
// the most narrows (the widest of those first), one place at a time, until the line fits.
std::array<int, LijstKolommen> PaginaBreedtes(const TLijstKolommen& Kolommen, const std::vector<TLijstRij>& Rijen,
                                              int Pagina) {
    std::array<int, LijstKolommen> Breedte{}, Nodig{};
    int Totaal = 0;
    for (int K = 0; K < LijstKolommen; ++K) {
        Breedte[K] = std::max(Kolommen.Breedtes[K], 0);
        std::size_t Langste = Kolommen.Koppen[K].size();
        for (const TLijstRij& R : Rijen) Langste = std::max(Langste, R[K].size());
        Nodig[K] = static_cast<int>(Langste) + (K + 1 < LijstKolommen ? 1 : 0);
        Totaal += Breedte[K];
    }
    while (Totaal > Pagina) {
        int Kies = -1;
        for (int K = 0; K < LijstKolommen; ++K)
            if (Breedte[K] > Nodig[K] && (Kies < 0 || Breedte[K] - Nodig[K] > Breedte[Kies] - Nodig[Kies])) Kies = K;
        if (Kies < 0)
            for (int K = 0; K < LijstKolommen; ++K) {
                if (Breedte[K] <= 1) continue;
                const int Tekort = Nodig[K] - Breedte[K];
                if (Kies < 0 || Tekort > Nodig[Kies] - Breedte[Kies] ||
                    (Tekort == Nodig[Kies] - Breedte[Kies] && Breedte[K] > Breedte[Kies]))
                    Kies = K;
            }
        if (Kies < 0) break;
        --Breedte[Kies];
        --Totaal;
    }
    return Breedte;
}

}  // namespace

void BestandslijstTaak(const TAangifteOverzicht& Overzicht, const TLijstKolommen& Kolommen) {
    TAfdrukEngine& E = AfdrukEngine();
    const AnsiString Blad = "Blad: ###";
    E.WisKoppen();
    E.VoegKopRegelToe("Datum: " + DatumMetScheiding(Vandaag(), '-'));
    E.VoegKopRegelToe(LijstVeld(Overzicht.Map, E.PaginaKolommen - static_cast<int>(Blad.size())) + Blad);
    // The engine's underline character: a plain "_" is its field separator.
    E.VoegKopRegelToe(PaginaStreepVeld());
    E.VoerAfdrukUit([&] {
        const TDataList& L = Overzicht.Lijst;
        std::vector<TLijstRij> Rijen;
        for (int I = 0; I < L.Count(); ++I) {
            const Toverzicht& R = L.GetdataList(I);
            // A number holding "B" or "L" is no BSN and is printed as it stands.
            const bool GeenBsn = R.FiscaalNummer.find_first_of("BL") != AnsiString::npos;
            Rijen.push_back({R.Bestand, R.Naam, GeenBsn ? R.FiscaalNummer : BsnOpmaak(R.FiscaalNummer), R.Opmerking,
                             R.PartnerNummer, R.Verzonden, ToestandTekst(R)});
        }
        const std::array<int, LijstKolommen> Breedte = PaginaBreedtes(Kolommen, Rijen, E.PaginaKolommen);
        const auto regel = [&](const TLijstRij& Velden) {
            AnsiString Uit;
            for (int K = 0; K < LijstKolommen; ++K)
                Uit += K + 1 < LijstKolommen ? LijstVeldVoorBuur(Velden[K], Breedte[K]) : LijstVeld(Velden[K], Breedte[K]);
            return Uit;
        };
        const AnsiString Kop = regel(Kolommen.Koppen);
        const int PerBlok = std::max(1, E.RegelsPerPagina - E.BovenMarge - E.OnderMarge - 10);
        for (std::size_t I = 0; I < Rijen.size(); ++I) {
            if (I % static_cast<std::size_t>(PerBlok) == 0) {
                if (I > 0) E.EindeBlok();
                E.SchrijfLegeRegel();
                E.SchrijfRegel(Kop);
                E.SchrijfKleineWitregel();
            }
            E.SchrijfRegel(regel(Rijen[I]));
        }
        if (!Rijen.empty()) E.EindeBlok();
    });
}

void DrukBestandslijst(const TAangifteOverzicht& Overzicht, const TLijstKolommen& Kolommen) {
    try {
        TAfdrukEngine& E = AfdrukEngine();
        E.NormaalFont = TLettertype{"Arial", 8};
        E.Uitvoersoort = usPrinter;
        BestandslijstTaak(Overzicht, Kolommen);
    } catch (...) {
        ErrorMessage("Fout bij afdrukken aangiftelijst:\r\n" + FoutTekst(std::current_exception()), mtError, mbOK, 0, false);
    }
}
