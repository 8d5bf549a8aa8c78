/*
 * Reads and writes typed records in a stream and brings the resulting files to disk. The record
 * helpers turn a failed stream call into an exception; SchrijfStream and LeesStream catch it at
 * the top and turn it into a message and a false result. For saving, TOpslagMap sends file
 * operations through an already open folder when the path lies directly in it, and TOpslagRonde
 * collects written files and renames them together. Both keep a process-wide current object and
 * restore the previous one when they end, so they must be nested and end in reverse order.
 */
#include "returndata/RecordHulp.h"

#include <algorithm>
#include <optional>

#include "foundation/Bestanden.h"
#include "foundation/LogFile.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/Folder.h"
#include "platform/rt/WinError.h"

namespace recordhulp {

namespace {

const char* const GrootteFout = "Grootte opgeslagen record wijkt af van grootte in te lezen record";

void Geschreven(bool ok) {
    if (!ok) throw rt::EStreamError("Record kon niet worden geschreven");
}
// Before the current record is looked at: a header cut short is the end of the data inside a record,
// not a record of another size.
void KopHeel(const TVitIOStream& s) {
    if (s.KopAfgebroken()) throw rt::EStreamError(EindeInRecord);
}
// Separates data that stops inside a record from a record that is present but cannot be read.
void Gelezen(const TVitIOStream& s, bool ok) {
    if (!ok) throw rt::EStreamError(s.Einde() ? EindeInRecord : NietGelezen);
}

}  // namespace

// codeer gets only the address, so it must itself keep within grootte bytes.
void SchrijfBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(uint8_t*)>& codeer) {
    // Encoded where it lies in the stream: a table of 144 KB is not built apart and copied.
    uint8_t* payload = s.WriteRecordSpace(static_cast<int32_t>(grootte), tag);
    Geschreven(payload != nullptr);
    codeer(payload);
}

// A longer text is cut at maximum without an error, which keeps it within what LeesTekst accepts
// for the same maximum.
void SchrijfTekst(TVitIOStream& s, std::string_view tekst, std::size_t maximum) {
    Geschreven(s.WriteString(tekst.substr(0, maximum)));
}

void SchrijfGetal(TVitIOStream& s, int32_t getal) { Geschreven(s.WriteInteger(getal)); }

// False means that the current record has another tag or size; nothing has been skipped then, so
// the caller can try another layout. Data that is cut short throws instead.
bool LeesBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(const uint8_t*)>& decodeer) {
    KopHeel(s);
    if (!s.IsRecord(static_cast<int32_t>(grootte), tag)) return false;
    // Decoded where it lies in the stream, without a copy.
    const uint8_t* payload = s.PeekPayload();
    if (payload == nullptr) throw rt::EStreamError(EindeInRecord);
    // Decoding comes before SkipRecord, because payload points into the current record.
    decodeer(payload);
    Gelezen(s, s.SkipRecord());
    return true;
}

// The stored size is one more than the longest text allowed: with a maximum of 40, sizes 1 to 41
// pass. The test comes before ReadString, so an oversized text is refused unread.
rt::AnsiString LeesTekst(TVitIOStream& s, std::size_t maximum) {
    KopHeel(s);
    // Another kind of record is left to ReadString, which names it.
    if (s.HuidigeTag() == TVitIOStream::TagString &&
        (s.HuidigeGrootte() < 1 || static_cast<std::size_t>(s.HuidigeGrootte()) > maximum + 1))
        throw rt::EStreamError(GrootteFout);
    rt::AnsiString t;
    Gelezen(s, s.ReadString(t));
    return t;
}

int32_t LeesGetal(TVitIOStream& s) {
    KopHeel(s);
    if (s.HuidigeTag() == TVitIOStream::TagInteger && s.HuidigeGrootte() != 4) throw rt::EStreamError(GrootteFout);
    int32_t i = 0;
    Gelezen(s, s.ReadInteger(i));
    return i;
}

// To be called after the last expected record: anything still standing there is an error, so a
// file with extra data is not taken for a good one.
void ControleerEinde(TVitIOStream& s) {
    KopHeel(s);
    if (s.HuidigeTag() != 0 || s.HuidigeGrootte() != 0 || !s.Einde()) throw rt::EStreamError(NaLaatsteRecord);
}

// The size is tested before reading starts. BeginRead must precede the other tests, which look at
// the current record.
void StartLezen(TVitIOStream& s) {
    if (static_cast<uint64_t>(s.size()) > MaxBestandsgrootte) throw rt::EStreamError(TeGroot);
    s.BeginRead();
    KopHeel(s);
    if (s.Einde() && s.HuidigeTag() == 0) throw rt::EStreamError(GeenGegevens);
}

}  // namespace recordhulp

bool TGegevensStream::SchrijfStream() {
    foutmelding_.clear();
    try {
        Schrijf();
        return true;
    } catch (const std::exception& e) {
        foutmelding_ = rt::AnsiString("Fout bij opslag naar Stream\r\n") + e.what();
        ToonFout(foutmelding_);
        return false;
    }
}

bool TGegevensStream::LeesStream() {
    foutmelding_.clear();
    try {
        Lees();
        return true;
    } catch (const std::exception& e) {
        return Leesfout(e.what());
    }
}

// Lees may have stopped halfway with part of the data filled in, hence the call of WisNaLeesfout
// on each failed read.
bool TGegevensStream::Leesfout(const rt::AnsiString& tekst) {
    foutmelding_ = "Fout bij lezen van stream\r\n" + tekst;
    ToonFout(foutmelding_);
    WisNaLeesfout();
    return false;
}

bool TGegevensStream::LeesBestand(const rt::AnsiString& pad) {
    foutmelding_.clear();
    // The file that stands under the name: a link (to another client's return, to a device) is never followed.
    std::optional<std::vector<uint8_t>> data =
        rt::files::readFileBytes(pad, recordhulp::MaxBestandsgrootte, rt::files::Links::Refuse);
    if (!data) {
        // The error code is looked at before any other call can replace it. A file that is too
        // large counts as a failed read and goes through Leesfout; one that cannot be opened only
        // gives a message, and WisNaLeesfout is not called.
        if (rt::lastError() == rt::winerr::kFileTooLarge) return Leesfout(recordhulp::TeGroot);
        const rt::AnsiString reden = GeenGewoonBestandReden(pad);
        foutmelding_ = "Fout bij openen van " + pad + (reden.empty() ? rt::AnsiString() : "\r\n" + reden);
        ToonFout(foutmelding_);
        return false;
    }
    assign(std::move(*data));
    return LeesStream();
}

// ---- TOpslagMap -----------------------------------------------------------------------------------

namespace {
const TOpslagMap* huidigeMap = nullptr;
}

// With a null map the object changes nothing and an outer map stays current; the destructor makes
// the same test. The folder is not owned and must outlive this object.
TOpslagMap::TOpslagMap(const rt::files::Folder* map) : map_(map), vorige_(huidigeMap) {
    if (map_) huidigeMap = this;
}

TOpslagMap::~TOpslagMap() {
    if (map_) huidigeMap = vorige_;
}

// Gives the open folder and the bare name when pad lies directly in it, else null, upon which the
// callers work by the full path. With the folder "x/brieven/", "x/brieven/a.rtf" matches, but
// "x/brieven/oud/a.rtf" does not, since everything up to the last slash is compared. naam may be
// filled even when the result is null, so only the result counts.
const rt::files::Folder* TOpslagMap::Van(const rt::AnsiString& pad, rt::AnsiString& naam) {
    if (!huidigeMap || !huidigeMap->map_->isOpen()) return nullptr;
    const std::size_t plek = pad.rfind('/');
    if (plek == rt::AnsiString::npos || pad.compare(0, plek + 1, huidigeMap->map_->path()) != 0) return nullptr;
    naam = pad.substr(plek + 1);
    return rt::files::isPlainName(naam) ? huidigeMap->map_ : nullptr;
}

std::unique_ptr<rt::files::AtomicFile> TOpslagMap::NieuwBestand(const rt::AnsiString& pad) {
    rt::AnsiString naam;
    if (const rt::files::Folder* map = Van(pad, naam)) return std::make_unique<rt::files::AtomicFile>(*map, naam);
    return std::make_unique<rt::files::AtomicFile>(pad);
}

bool TOpslagMap::Sla(const rt::AnsiString& pad, std::string_view bytes) {
    const std::unique_ptr<rt::files::AtomicFile> bestand = NieuwBestand(pad);
    bestand->write(bytes);
    return bestand->commit();
}

bool TOpslagMap::ZetAlleenLezen(const rt::AnsiString& pad, bool alleenLezen) {
    rt::AnsiString naam;
    if (const rt::files::Folder* map = Van(pad, naam)) return map->setReadOnly(naam, alleenLezen);
    return rt::files::setReadOnly(pad, alleenLezen);
}

bool TOpslagMap::IsAlleenLezen(const rt::AnsiString& pad) {
    rt::AnsiString naam;
    if (const rt::files::Folder* map = Van(pad, naam)) {
        const auto info = map->info(naam);
        return info && info->readOnly;
    }
    return rt::files::isReadOnly(pad);
}

// Without a matching current folder the parent is opened just for this call, and openParentOf
// supplies the name that makeWritable then uses.
bool TOpslagMap::MaakSchrijfbaar(const rt::AnsiString& pad) {
    rt::AnsiString naam;
    if (const rt::files::Folder* map = Van(pad, naam)) return map->makeWritable(naam);
    rt::files::Folder map;
    return map.openParentOf(pad, naam) && map.makeWritable(naam);
}

bool TOpslagMap::Verwijder(const rt::AnsiString& pad) {
    rt::AnsiString naam;
    if (const rt::files::Folder* map = Van(pad, naam)) return map->deleteFile(naam);
    return rt::files::deleteFile(pad);
}

// ---- TOpslagRonde ---------------------------------------------------------------------------------

namespace {
TOpslagRonde* huidigeRonde = nullptr;
}

// A file waiting for its rename. terug runs if the round ends without that rename, naOpslag only
// after the whole round succeeded; doel is the path reported on failure.
struct TOpslagRonde::Bestand {
    std::unique_ptr<rt::files::AtomicFile> bestand;
    std::function<void()> naOpslag;
    std::function<void()> terug;
    rt::AnsiString doel;
};

TOpslagRonde::TOpslagRonde() : sessie_(std::make_unique<rt::files::SaveSession>()), vorige_(huidigeRonde) {
    huidigeRonde = this;
}

TOpslagRonde::~TOpslagRonde() {
    // Restored before the undo steps run, so a step that asks for Huidige gets the outer round and
    // not the one being destroyed.
    huidigeRonde = vorige_;
    for (Bestand& b : bestanden_) {
        b.bestand->abort();
        if (b.terug) b.terug();
    }
}

TOpslagRonde* TOpslagRonde::Huidige() { return huidigeRonde; }

void TOpslagRonde::VoegToe(const rt::AnsiString& pad, std::unique_ptr<rt::files::AtomicFile> bestand,
                           std::function<void()> naOpslag, std::function<void()> terug) {
    bestanden_.push_back({std::move(bestand), std::move(naOpslag), std::move(terug), pad});
}

// Renames in the order of VoegToe and stops at the first failure. Of three files with the second
// failing, the first stays renamed and its folder is flushed, the other two remain in bestanden_
// for the destructor, no naOpslag runs and the result is false.
bool TOpslagRonde::Voltooi() {
    mislukt_.clear();
    std::size_t n = 0;
    for (; n < bestanden_.size(); ++n)
        if (!bestanden_[n].bestand->rename()) {
            mislukt_ = bestanden_[n].doel;
            break;
        }
    // A renamed file stays in place with the name it now has (its undo does not apply); the ones after
    // the failure are discarded and undone when the round ends.
    std::vector<Bestand> klaar(std::make_move_iterator(bestanden_.begin()),
                               std::make_move_iterator(bestanden_.begin() + static_cast<std::ptrdiff_t>(n)));
    // From here on bestanden_ holds just the files that were not renamed, so empty means that
    // every rename succeeded.
    bestanden_.erase(bestanden_.begin(), bestanden_.begin() + static_cast<std::ptrdiff_t>(n));
    // Each folder once, also after a failed rename: what was renamed should last. The first failure is
    // the one reported.
    const int renameFout = bestanden_.empty() ? 0 : rt::lastError();
    int fout = renameFout;
    std::vector<std::string> mappen;
    for (const Bestand& b : klaar) {
        const std::string map = b.bestand->folder();
        if (std::find(mappen.begin(), mappen.end(), map) != mappen.end()) continue;
        mappen.push_back(map);
        // The test on fout keeps the error and the path in mislukt_ belonging to the same, first
        // failure; the remaining folders are still flushed.
        if (!b.bestand->flushFolder() && fout == 0) {
            fout = rt::lastError();
            mislukt_ = b.doel;
        }
    }
    const bool gespoeld = fout == renameFout;
    // Later flushes may have replaced the last error, so the first one is passed on again for the
    // caller.
    if (fout != 0) rt::fail(fout);
    if (!bestanden_.empty()) return false;
    // Not known to be on disk: the files stay, but what follows a save (removing a file under an old
    // name) waits for a save that lasts.
    if (!gespoeld) return false;
    // Runs only when all files are renamed and no flush failure was recorded, because these steps
    // may remove what the old state still needed.
    for (Bestand& b : klaar)
        if (b.naOpslag) b.naOpslag();
    return true;
}
