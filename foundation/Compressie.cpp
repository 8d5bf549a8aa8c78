/*
 * Packs a list of files and folders into a zip with libzip, showing progress and accepting a stop
 * request. AppendFiles opens the archive, has one writer object queue the entries and then closes
 * it; libzip reads and compresses the queued files at that close, so the sources must stay in
 * place until then. Failures travel as exceptions to AppendFiles, which turns them into the Fout
 * text and false. After a failure or a stop the archive is discarded instead of written.
 */
#include "foundation/Compressie.h"

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "foundation/ExtFunc.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "foundation/VoortgangVensters.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Paths.h"

namespace fs = std::filesystem;

namespace {

class EZip : public rt::Exception {
    using rt::Exception::Exception;
};

// Discarding drops the archive without writing it, which makes every early way out an abort; only
// an explicit zip_close after release() produces the file.
struct ZipDiscard {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipDiscard>;

rt::AnsiString zipFoutTekst(zip_t* z) { return rt::cp1252::fromUtf8(zip_strerror(z)); }

// The progress window is closed on every way out once it was opened.
struct VoortgangSluiter {
    bool open = false;
    void sluit() {
        if (open) SluitVoortgang();
        open = false;
    }
    ~VoortgangSluiter() { sluit(); }
};

class ZipSchrijver {
public:
    ZipSchrijver(zip_t* z, const std::string& wachtwoordUtf8) : z_(z), wachtwoord_(wachtwoordUtf8) {}

    // A file under its own name; a folder under its name with everything below it.
    void voegToe(const rt::AnsiString& invoer) {
        const fs::path pad = fs::absolute(fs::path(rt::paths::toSystem(invoer))).lexically_normal();
        fs::path naam = pad.filename();
        if (naam.empty()) naam = pad.parent_path().filename();  // a trailing separator
        std::error_code ec;
        const auto status = fs::status(pad, ec);
        if (fs::is_directory(status)) {
            voegMapToe(pad, naam);
        } else if (fs::is_regular_file(status)) {
            voegBestandToe(pad, naam.generic_string());
        } else {
            throw EZip("Bestand of map niet gevonden");
        }
    }

private:
    void voegMapToe(const fs::path& map, const fs::path& naam) {
        std::vector<fs::path> inhoud;
        // A folder that cannot be read fails the entry: a silently incomplete archive would lose data.
        for (const auto& e : fs::recursive_directory_iterator(map)) inhoud.push_back(e.path());
        // Sorting puts a folder before its contents and frees the entry order from the order in
        // which the file system lists them.
        std::sort(inhoud.begin(), inhoud.end());
        // naam is empty for a root folder, which then gets no entry of its own.
        if (!naam.empty()) voegMapItemToe(naam.generic_string());
        for (const auto& p : inhoud) {
            // For folder /data/jaar the file /data/jaar/sub/a.txt becomes jaar/sub/a.txt;
            // generic_string gives the forward slashes that zip names use.
            const std::string rel = (naam / p.lexically_relative(map)).generic_string();
            if (fs::is_directory(p)) voegMapItemToe(rel);
            else if (fs::is_regular_file(p)) voegBestandToe(p, rel);
        }
    }

    void voegMapItemToe(const std::string& naam) {
        if (zip_dir_add(z_, naam.c_str(), ZIP_FL_ENC_UTF_8) < 0) throw EZip(zipFoutTekst(z_));
    }

    void voegBestandToe(const fs::path& bestand, const std::string& naam) {
        zip_source_t* bron = zip_source_file(z_, bestand.c_str(), 0, -1);
        if (!bron) throw EZip(zipFoutTekst(z_));
        const zip_int64_t index = zip_file_add(z_, naam.c_str(), bron, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it is
            // still ours to free.
            zip_source_free(bron);
            throw EZip(zipFoutTekst(z_));
        }
        if (!wachtwoord_.empty() &&
            zip_file_set_encryption(z_, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, wachtwoord_.c_str()) < 0)
            throw EZip(zipFoutTekst(z_));
    }

    zip_t* z_;
    std::string wachtwoord_;
};

}  // namespace

bool TCompressie::AppendFiles(const rt::AnsiString& ZipNaam, const rt::AnsiString& Map, rt::AnsiString& Fout,
                              const rt::AnsiString& Wachtwoord, const std::vector<rt::AnsiString>& Bestanden) {
    Fout.clear();
    if (Bestanden.empty()) {
        Fout = "Geen bestanden aanwezig om in te pakken";
        return false;
    }
    if (!EnsureDir(Map, Fout)) return false;
    if (ZipNaam.empty()) {
        Fout = "Naam ZipFile niet opgegeven";
        return false;
    }
    VoortgangSluiter voortgang;
    try {
        // The parameter hides the member of the same name. An empty one leaves an earlier password
        // in force, so a reused object keeps encrypting.
        if (!Wachtwoord.empty()) this->Wachtwoord = Wachtwoord;
        const std::string doel = rt::paths::toSystem(MetBackslash(Map) + ZipNaam);
        int fout = 0;
        ZipPtr zip(zip_open(doel.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &fout));
        if (!zip) {
            // There is no archive to ask for its error here, so the text is built from the code
            // and copied before zip_error_fini releases it.
            zip_error_t e;
            zip_error_init_with_code(&e, fout);
            const rt::AnsiString tekst = rt::cp1252::fromUtf8(zip_error_strerror(&e));
            zip_error_fini(&e);
            throw EZip("NewZip: " + tekst);
        }
        ZipSchrijver schrijver(zip.get(), rt::cp1252::toUtf8(this->Wachtwoord));

        StopGevraagd = false;
        InitVoortgang("Inpakken bestanden", static_cast<int>(Bestanden.size()), ToonStop);
        voortgang.open = true;
        // The handler only raises the flag; the loop reads it after each input, so the current one
        // is completed first.
        ZetStopHandler([this] {
            StopGevraagd = true;
            VerwerkBerichten();
        });
        for (const auto& invoer : Bestanden) {
            try {
                schrijver.voegToe(invoer);
            } catch (const rt::Exception& e) {
                throw EZip("AppendOneFileOrDir: \r\n" + invoer + "\r\n" + e.message());
            } catch (const std::exception& e) {  // the file system's, while walking a folder
                throw EZip("AppendOneFileOrDir: \r\n" + invoer + "\r\n" + rt::cp1252::fromUtf8(e.what()));
            }
            ZetVoortgang(0);
            if (StopGevraagd) {
                Fout = "Gestopt door gebruiker";
                return false;  // the zip is discarded unwritten
            }
        }
        // The window goes before zip_close, so from here the user can no longer stop.
        voortgang.sluit();
        // zip_close frees the archive when it succeeds, so the pointer must let go first; when it
        // fails the archive remains and is discarded by hand, after its error text is read.
        zip_t* z = zip.release();
        if (zip_close(z) < 0) {
            const rt::AnsiString tekst = zipFoutTekst(z);
            zip_discard(z);
            throw EZip("WriteZipAndClose: " + tekst);
        }
        return true;
    } catch (const std::exception& e) {
        Fout = rt::AnsiString("TCompressie.AppendFiles()") + e.what();
        return false;
    }
}
