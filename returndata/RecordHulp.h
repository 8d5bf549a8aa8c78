#pragma once
// Strict record handling shared by the return's data files: a record that cannot be written fails the
// whole write, and a file that ends inside a record, or goes on after its last record, fails the read.
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "foundation/VitIOStream.h"

namespace rt::files {
class AtomicFile;
class Folder;
class SaveSession;
}

namespace recordhulp {

// Writes one block record whose payload the encoder fills; raises when the stream refuses it.
void SchrijfBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(uint8_t*)>& codeer);
void SchrijfGetal(TVitIOStream& s, int32_t getal);

// The largest data file the readers take: far beyond the largest real return or annual accounts (under
// 2 MB with a full card table and ten enterprises with all their cards), so that a damaged or foreign
// file is refused before it costs memory.
inline constexpr std::size_t MaxBestandsgrootte = std::size_t{16} << 20;
// The longest text of a return file: a path (a return's path of 261 characters or more is refused).
inline constexpr std::size_t MaxTekstLengte = 260;

// A text record of at most maximum characters, as LeesTekst takes it back: a longer text is cut as typing cuts
// it, after its first maximum characters, so that the file written opens again.
void SchrijfTekst(TVitIOStream& s, std::string_view tekst, std::size_t maximum = MaxTekstLengte);

// Every read below is strict: a record cut short, a text or integer record of an impossible size, or any
// other failed read raises, so that a damaged file is refused rather than read as something else.
// A header cut short raises EindeInRecord.

// Takes the current record when it has this tag (and, as the stream checks, this size); false when
// another record is current.
bool LeesBlok(TVitIOStream& s, int32_t tag, std::size_t grootte, const std::function<void(const uint8_t*)>& decodeer);
// A text record of 1 to maximum + 1 bytes (the characters and their closing zero).
rt::AnsiString LeesTekst(TVitIOStream& s, std::size_t maximum = MaxTekstLengte);
// An integer record of exactly 4 bytes.
int32_t LeesGetal(TVitIOStream& s);

// A block record that holds these bytes as they stand.
template <std::size_t N>
void SchrijfBytes(TVitIOStream& s, int32_t tag, const std::array<uint8_t, N>& t) {
    SchrijfBlok(s, tag, N, [&](uint8_t* p) { std::memcpy(p, t.data(), N); });
}
template <std::size_t N>
bool LeesBytes(TVitIOStream& s, int32_t tag, std::array<uint8_t, N>& t) {
    return LeesBlok(s, tag, N, [&](const uint8_t* p) { std::memcpy(t.data(), p, N); });
}

// Raises when anything remains after the last record the reader takes.
void ControleerEinde(TVitIOStream& s);

// The texts of the read failures.
inline constexpr const char* GeenGegevens = "Stream bevat geen gegevens";
inline constexpr const char* EindeInRecord = "Stream eindigt binnen een record";
inline constexpr const char* NaLaatsteRecord = "Stream bevat meer records dan verwacht";
inline constexpr const char* NietGelezen = "Record kon niet worden gelezen";
inline constexpr const char* TeGroot = "Stream is groter dan 16 MB";

// BeginRead; an empty stream fails with GeenGegevens, one larger than MaxBestandsgrootte with TeGroot.
void StartLezen(TVitIOStream& s);

}  // namespace recordhulp

// The folder of the return that a save writes into: the folder held open since the return was opened (its lock
// lies there), bound while the save runs. What the save writes beside the return (the return file, the averaging
// and next-year file, the annual-accounts files and the notes file, their read-only flags, a file under an old
// name removed) goes through that folder, so that a folder put in its place after the save checked it gets
// nothing: the check and the write are of one folder. A path of another folder is written by its name. Outside
// a save every path is taken by its name, except the annual accounts saved when their enterprise leaves the
// return and the read-only flags lifted when a return is read again to be edited, which are bound to the held
// folder too; without a held folder every path is taken by its name.
class TOpslagMap {
public:
    // Binds the folder for the lifetime of this object; a null folder binds nothing (paths go by their names, or
    // through a folder bound around it).
    explicit TOpslagMap(const rt::files::Folder* map);
    ~TOpslagMap();
    TOpslagMap(const TOpslagMap&) = delete;
    TOpslagMap& operator=(const TOpslagMap&) = delete;

    // The folder held for the running save when the path lies in it (its folder part named as the held folder is
    // named), with the path's own name in naam; nullptr otherwise.
    static const rt::files::Folder* Van(const rt::AnsiString& pad, rt::AnsiString& naam);
    // The atomic save of a file (temporary file, flush, rename), in the held folder when the path lies in it.
    static std::unique_ptr<rt::files::AtomicFile> NieuwBestand(const rt::AnsiString& pad);
    // The whole file at once, committed; false (last error set) when it failed.
    static bool Sla(const rt::AnsiString& pad, std::string_view bytes);
    // The read-only flag of a file, and the removal of one (never a read-only one), likewise.
    static bool ZetAlleenLezen(const rt::AnsiString& pad, bool alleenLezen);
    // Whether the file carries the read-only flag, likewise (false for one that is not there).
    static bool IsAlleenLezen(const rt::AnsiString& pad);
    // The read-only flag lifted also from a colleague's file in a shared folder (rt::files::Folder::makeWritable).
    static bool MaakSchrijfbaar(const rt::AnsiString& pad);
    static bool Verwijder(const rt::AnsiString& pad);

private:
    const rt::files::Folder* map_;
    const TOpslagMap* vorige_;
};

// One save of the return with the files saved inside it. The annual-accounts files that the return's
// write saves are prepared (written and flushed under a temporary name) and renamed into place only once
// the return itself is prepared, one after another with the return last: a failure on the way renames
// nothing, and a power loss cannot leave new annual accounts beside a return written before them. Every
// file is renamed before any folder is flushed, and each folder is flushed once, so that a save cut off
// between the renames has no more than the renames for its window. Each folder is searched for the
// leftovers of interrupted saves once per round. Outside a round a file is saved at once.
class TOpslagRonde {
public:
    TOpslagRonde();
    // Discards every file not yet renamed and runs its undo.
    ~TOpslagRonde();
    TOpslagRonde(const TOpslagRonde&) = delete;
    TOpslagRonde& operator=(const TOpslagRonde&) = delete;

    // The innermost round of the running save; nullptr outside a save.
    static TOpslagRonde* Huidige();

    // Adds the prepared file of this path. naOpslag runs once every file of the round is in place and its
    // folder flushed; terug when the file is discarded instead.
    void VoegToe(const rt::AnsiString& pad, std::unique_ptr<rt::files::AtomicFile> bestand,
                 std::function<void()> naOpslag = {}, std::function<void()> terug = {});
    // Renames the files in the order added, then flushes each of their folders once; true once all are in
    // place (then every naOpslag runs). False at the first failed rename (rt::lastError() set,
    // MisluktBestand() naming the file): the files renamed so far stay, the rest are discarded and undone
    // when the round ends. False too when a folder flush fails: every file is then in place, but neither
    // naOpslag nor terug runs, and MisluktBestand() names the first file of that folder.
    bool Voltooi();
    // The target of the rename that failed.
    const rt::AnsiString& MisluktBestand() const { return mislukt_; }

private:
    struct Bestand;
    // Made before the first file of the round, so that each folder is searched once.
    std::unique_ptr<rt::files::SaveSession> sessie_;
    std::vector<Bestand> bestanden_;
    rt::AnsiString mislukt_;
    TOpslagRonde* vorige_;
};

// Base of the return's data files: SchrijfStream and LeesStream run the file's own Schrijf and Lees and
// turn a failure into the logged and shown message; after a failed read the file clears what it had
// read, so no partial data is shown.
class TGegevensStream : public TVitIOStream {
public:
    bool SchrijfStream() final;
    bool LeesStream() final;
    // Loads the file (at most MaxBestandsgrootte bytes, moved into the stream) and reads it. A file that
    // cannot be opened gives "Fout bij openen van " + the path; a larger one fails as a damaged one does.
    bool LeesBestand(const rt::AnsiString& pad);

    // The message of the last failure of SchrijfStream or LeesStream, as logged and shown.
    const rt::AnsiString& Foutmelding() const { return foutmelding_; }

protected:
    virtual void Schrijf() = 0;
    virtual void Lees() = 0;
    virtual void WisNaLeesfout() {}

private:
    // The read failed with this text: logged and shown, and what was read is cleared.
    bool Leesfout(const rt::AnsiString& tekst);

    rt::AnsiString foutmelding_;
};
