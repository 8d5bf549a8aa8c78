#include "sendprogram/QtrSimVerwerking.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/Bestanden.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "sending/QtrOpslaggebieden.h"

namespace {

using rt::AnsiString;
using rt::Int32;

constexpr const char* QtrSimInstantieNs = "http://www.xbrl.org/2003/instance";

// A send file of more than this is no return (a return's message is well under 1 MB): it is refused unread,
// before its bytes take memory and its parse takes time.
constexpr int64_t QtrSimMaxBestand = 8 * 1024 * 1024;

AnsiString qtrSimTijdTekst(std::time_t Nu, const char* Opmaak) {
    std::tm Tijd{};
    ::localtime_r(&Nu, &Tijd);
    char Buf[32] = {};
    std::strftime(Buf, sizeof Buf, Opmaak, &Tijd);
    return Buf;
}

bool qtrSimZelfdeBericht(const TStatusRec& A, const TStatusRec& B) {
    return A.Tekst(TStatusIndeling::BerichtID) == B.Tekst(TStatusIndeling::BerichtID) &&
           A.Getal(TStatusIndeling::Runnummer) == B.Getal(TStatusIndeling::Runnummer);
}

// What the stream of events told of the root element.
struct TQtrSimWortel {
    bool Gezien = false;
    bool Instantie = false;
};

void qtrSimStartElement(void* Context, const xmlChar* Naam, const xmlChar*, const xmlChar* Uri, int, const xmlChar**,
                        int, int, const xmlChar**) {
    auto* Wortel = static_cast<TQtrSimWortel*>(Context);
    if (Wortel->Gezien) return;
    Wortel->Gezien = true;
    Wortel->Instantie = Naam && Uri && std::strcmp(reinterpret_cast<const char*>(Naam), "xbrl") == 0 &&
                        std::strcmp(reinterpret_cast<const char*>(Uri), QtrSimInstantieNs) == 0;
}

// The file's faults are the message of its record, not lines on standard error.
void qtrSimStil(void*, xmlErrorPtr) {}

struct TQtrSimBehandeld {
    TStatusRec Verwerkt;
    std::optional<TQtrBestand> Bestand;
};

// Moves a handled file into its folder, in place of one left there by an earlier pass. Across file systems (an
// outgoing folder on another share) by a copy and a delete.
bool qtrSimVerplaats(const TQtrBestand& Bestand, const rt::files::Folder& Doel) {
    if (Doel.info(Bestand.Naam)) Doel.deleteFile(Bestand.Naam);
    if (Bestand.Map.moveFile(Bestand.Naam, Doel, Bestand.Naam)) return true;
    if (rt::lastError() != rt::winerr::kNotSameDevice) return false;
    const auto Bytes = rt::files::readFileBytes(Bestand.Map, Bestand.Naam, QtrSimMaxBestand);
    return Bytes &&
           rt::files::atomicSave(Doel, Bestand.Naam,
                                 std::string_view(reinterpret_cast<const char*>(Bytes->data()), Bytes->size())) &&
           Bestand.Map.deleteFile(Bestand.Naam, true);
}

}  // namespace

AnsiString QtrSimAfgeleverdMap() { return GeefQTRGegevensMap() + "Afgeleverd/"; }
AnsiString QtrSimGeweigerdMap() { return GeefQTRGegevensMap() + "Geweigerd/"; }

AnsiString QtrSimStatusTekst(uint8_t Status) {
    if (Status == 1) return "Klaar voor verzending";
    if (Status >= 2 && Status <= 7) return "In behandeling";
    if (Status == QtrSimStatusVerzonden || Status == 14) return "Verzonden";
    if (Status >= 9 && Status <= 13) return "Geweigerd";
    return "Onbekend (" + std::to_string(Status) + ")";
}

AnsiString QtrSimFoutcodeTekst(Int32 Foutcode) {
    if (Foutcode == 0) return "Geen fout";
    if (Foutcode == QtrSimFoutOntbreekt) return "Bestand ontbreekt";
    if (Foutcode == QtrSimFoutGeenInstantie) return "Geen XBRL-instantie";
    return "Onbekend (" + std::to_string(Foutcode) + ")";
}

Int32 QtrSimControleerBestand(const TQtrBestand* Bestand, AnsiString& Melding) {
    Melding.clear();
    if (!Bestand || !Bestand->Map.info(Bestand->Naam)) {
        Melding = "Verzendbestand niet gevonden";
        return QtrSimFoutOntbreekt;
    }
    const auto Bytes = rt::files::readFileBytes(Bestand->Map, Bestand->Naam, QtrSimMaxBestand);
    if (!Bytes && rt::lastError() == rt::winerr::kFileTooLarge) {
        Melding = "Verzendbestand is te groot";
        return QtrSimFoutGeenInstantie;
    }
    if (!Bytes) {
        Melding = "Verzendbestand kan niet worden gelezen";
        return QtrSimFoutOntbreekt;
    }
    if (Bytes->empty()) {
        Melding = "Verzendbestand is leeg";
        return QtrSimFoutGeenInstantie;
    }
    // libxml2 judges well-formedness strictly, where a lenient reader would accept a cut-off file. Read as a
    // stream of events: no tree is built for a file of several MB, only its root element is looked at.
    xmlSAXHandler Handler{};
    Handler.initialized = XML_SAX2_MAGIC;
    Handler.startElementNs = qtrSimStartElement;
    Handler.serror = qtrSimStil;
    Handler.warning = nullptr;
    Handler.error = nullptr;
    TQtrSimWortel Wortel;
    const int Fout = xmlSAXUserParseMemory(&Handler, &Wortel, reinterpret_cast<const char*>(Bytes->data()),
                                           static_cast<int>(std::min<size_t>(Bytes->size(), INT32_MAX)));
    if (Fout != 0 || Bytes->size() > static_cast<size_t>(INT32_MAX)) {
        Melding = "Verzendbestand is geen geldig XML-bestand";
        return QtrSimFoutGeenInstantie;
    }
    const bool Instantie = Wortel.Instantie;
    if (!Instantie) {
        Melding = "Verzendbestand is geen XBRL-instantie";
        return QtrSimFoutGeenInstantie;
    }
    return 0;
}

std::optional<TQtrBestand> QtrSimZoekBestand(const TStatusRec& Rec) {
    const AnsiString Naam = VerzendbestandBasisnaam(Rec);
    // A name taken from a record must stay a plain file name in the folder it is looked up in.
    if (!IsEnkeleBestandsnaam(Naam)) return std::nullopt;
    if (auto B = VindVerzendbestand(Naam)) return B;
    if (auto B = VindVerzendbestandIn(QtrSimAfgeleverdMap(), Naam)) return B;
    return VindVerzendbestandIn(QtrSimGeweigerdMap(), Naam);
}

TStatusRec QtrSimVerwerkRecord(const TStatusRec& Wachtend, const TQtrBestand* Bestand, std::time_t Nu) {
    TStatusRec Rec = Wachtend;
    AnsiString Melding;
    const Int32 Code = QtrSimControleerBestand(Bestand, Melding);
    Rec.ZetStatus(Code == 0 ? QtrSimStatusVerzonden : QtrSimStatusGeweigerd);
    Rec.ZetGetal(TStatusIndeling::Foutcode, Code);
    Rec.ZetTekst(TStatusIndeling::Foutmelding, Melding);
    Rec.ZetTekst(TStatusIndeling::StatusDatum, qtrSimTijdTekst(Nu, "%d%m%Y"));
    Rec.ZetTekst(TStatusIndeling::StatusTijd, qtrSimTijdTekst(Nu, "%H%M"));
    Rec.ZetTekst(TStatusIndeling::VerwerkDatum, qtrSimTijdTekst(Nu, "%d%m%Y %H%M"));
    return Rec;
}

TQtrSimRonde QtrSimVerwerkingsronde(std::time_t Nu) {
    TQtrSimRonde Ronde;
    // 1: the waiting list without its lock.
    std::vector<TQtrSimBehandeld> Behandeld;
    {
        TStatuslijst Wacht;
        Wacht.SetFileNaam(GeefWachtlijstNaam());
        if (!Wacht.ReadLijst(2, true)) return Ronde;
        Ronde.Gelezen = Wacht.Aantal();
        for (Int32 i = 0; i < Wacht.Aantal(); ++i) {
            TQtrSimBehandeld B;
            B.Bestand = QtrSimZoekBestand(Wacht.GeefRecord(i));
            B.Verwerkt = QtrSimVerwerkRecord(Wacht.GeefRecord(i), B.Bestand ? &*B.Bestand : nullptr, Nu);
            Behandeld.push_back(std::move(B));
        }
    }
    if (Behandeld.empty()) return Ronde;
    // 2: the processed list; a record it already holds (an earlier pass broken off) is not added again.
    {
        TStatuslijst Verwerkt;
        Verwerkt.SetFileNaam(GeefStatuslijstNaam());
        if (!Verwerkt.ReadLijst(1, true)) {
            Ronde.VerwerktGeweigerd = true;
            return Ronde;
        }
        for (const TQtrSimBehandeld& B : Behandeld) {
            bool Aanwezig = false;
            for (Int32 i = 0; i < Verwerkt.Aantal() && !Aanwezig; ++i)
                Aanwezig = qtrSimZelfdeBericht(Verwerkt.GeefRecord(i), B.Verwerkt);
            if (Aanwezig) continue;
            Verwerkt.VoegToe(B.Verwerkt);
            ++Ronde.Toegevoegd;
        }
        // Records not written stay waiting with their files: the next pass handles them again.
        if (!Verwerkt.WriteLijst()) {
            Ronde.Toegevoegd = 0;
            Ronde.VerwerktGeweigerd = true;
            return Ronde;
        }
    }
    // 3: the files to their folder, unless they are there already.
    for (const TQtrSimBehandeld& B : Behandeld) {
        if (!B.Bestand) continue;
        const AnsiString Map =
            B.Verwerkt.Status() == QtrSimStatusVerzonden ? QtrSimAfgeleverdMap() : QtrSimGeweigerdMap();
        // A folder of the data area that is a link is never moved into: the file waits where it is.
        rt::files::Folder Doel;
        AnsiString Melding;
        if (!OpenOpslagMap(Map, Doel, Melding, true)) continue;
        if (Doel.path() == B.Bestand->Map.path()) continue;
        if (qtrSimVerplaats(*B.Bestand, Doel)) ++Ronde.Verplaatst;
    }
    // 4: the handled records out of the waiting list.
    TStatuslijst Wacht;
    Wacht.SetFileNaam(GeefWachtlijstNaam());
    if (!Wacht.ReadLijst(1, true)) {
        Ronde.WachtlijstGeweigerd = true;
        return Ronde;
    }
    for (Int32 i = Wacht.Aantal() - 1; i >= 0; --i) {
        for (const TQtrSimBehandeld& B : Behandeld) {
            if (!qtrSimZelfdeBericht(Wacht.GeefRecord(i), B.Verwerkt)) continue;
            Wacht.Verwijder(i);
            ++Ronde.Verwijderd;
            break;
        }
    }
    Wacht.WriteLijst();
    return Ronde;
}
