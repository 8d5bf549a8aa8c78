#include "returns/BestandsOperatie.h"

#include <set>

#include "foundation/Bestanden.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VoortgangVensters.h"
#include "platform/rt/Files.h"
#include "platform/rt/WinError.h"
#include "returndata/RecordHulp.h"
#include "returns/Aangiftebeheer.h"

namespace {

struct TOperatieTreffer {
    AnsiString Naam;
    bool IsMap = false;
};

bool OperatieBegintMet(const AnsiString& Naam, const AnsiString& Voor) {
    return Naam.size() > Voor.size() && Naam.compare(0, Voor.size(), Voor) == 0;
}

// Every entry named Stam + "." + anything, folders included, less those of a longer listed name.
std::vector<TOperatieTreffer> OperatieTreffers(const AnsiString& Map, const AnsiString& Stam,
                                               const std::vector<AnsiString>& AndereNamen) {
    std::vector<TOperatieTreffer> Uit;
    if (Stam.empty()) return Uit;
    const AnsiString Voor = Stam + ".";
    for (const rt::files::FoundEntry& E : rt::files::findEntries(Map, Voor + "*")) {
        if (!OperatieBegintMet(E.name, Voor)) continue;
        bool VanAnder = false;
        for (const AnsiString& A : AndereNamen)
            if (A.size() > Stam.size() && OperatieBegintMet(E.name, A + ".")) VanAnder = true;
        if (!VanAnder) Uit.push_back({E.name, E.isFolder});
    }
    return Uit;
}

int OperatieFout(const AnsiString& Pad) {
    const int Code = rt::lastError();
    ErrorMessage(rt::winErrorText(Code) + "\r\n" + Pad, mtError, mbOK, 0, false);
    return -1;
}

// A lock file ("….A21$"): it says who has the return open, which is never true of a copy.
bool IsSlotbestand(const AnsiString& Naam) { return !Naam.empty() && Naam.back() == '$'; }

// Copies one return whole into Naar under a free name; on a failure the copies made are removed again.
// The names of the files copied go into Bronnen. A copy leaves the lock file out: the copy is nobody's.
bool OperatieKopieer(const AnsiString& Van, const AnsiString& Stam, const AnsiString& Naar,
                     const std::vector<AnsiString>& AndereNamen, std::vector<AnsiString>& Bronnen, bool ZonderSlot) {
    std::vector<AnsiString> Bestanden = BestandenVanAangifte(Van, Stam, AndereNamen);
    if (ZonderSlot) std::erase_if(Bestanden, IsSlotbestand);
    const AnsiString Doelnaam = VrijeAangifteNaam(Naar, Stam);
    if (Doelnaam.empty()) {
        rt::setLastError(rt::winerr::kFilenameTooLong);
        OperatieFout(MetBackslash(Naar) + Stam);
        return false;
    }
    // Only the folder's own files go: a link (to another client's return elsewhere, to a device) or a pipe under the
    // return's name is never followed nor opened, and the return is not split by leaving it behind.
    for (const AnsiString& B : Bestanden) {
        const AnsiString Reden = GeenGewoonBestandReden(MetBackslash(Van) + B);
        if (Reden.empty()) continue;
        ErrorMessage(MetBackslash(Van) + B + "\r\n" + Reden, mtError, mbOK, 0, false);
        return false;
    }
    std::vector<AnsiString> Gemaakt;
    for (const AnsiString& B : Bestanden) {
        const AnsiString Doel = MetBackslash(Naar) + Doelnaam + B.substr(Stam.size());
        if (!rt::files::copyFile(MetBackslash(Van) + B, Doel, true, rt::files::Links::Refuse)) {
            const int Code = rt::lastError();
            for (const AnsiString& G : Gemaakt) rt::files::deleteFile(G, true);
            rt::setLastError(Code);
            OperatieFout(MetBackslash(Van) + B);
            return false;
        }
        Gemaakt.push_back(Doel);
    }
    for (const AnsiString& B : Bestanden) Bronnen.push_back(MetBackslash(Van) + B);
    return true;
}

}  // namespace

std::vector<AnsiString> BestandenVanAangifte(const AnsiString& Map, const AnsiString& Stam,
                                             const std::vector<AnsiString>& AndereNamen) {
    std::vector<AnsiString> Uit;
    for (const TOperatieTreffer& T : OperatieTreffers(Map, Stam, AndereNamen))
        if (!T.IsMap) Uit.push_back(T.Naam);
    return Uit;
}

bool AangifteNaamBezet(const AnsiString& Map, const AnsiString& Stam) {
    const AnsiString Voor = rt::lowerCase(Stam) + ".";
    for (const rt::files::FoundEntry& E : rt::files::findEntries(Map, Stam + ".*"))
        if (rt::lowerCase(E.name).compare(0, Voor.size(), Voor) == 0 && E.name.size() > Voor.size()) return true;
    return false;
}

AnsiString VrijeAangifteNaam(const AnsiString& Naar, const AnsiString& Stam) {
    // The lock file's path is the longest a return has; the program refuses a return whose lock it cannot claim.
    const std::size_t Ruimte = MetBackslash(Naar).size() + 1 + SoortSlotCode(SoortDitJaar).size();
    for (int N = 1;; ++N) {
        const AnsiString Naam = N == 1 ? Stam : Stam + " (" + std::to_string(N) + ")";
        if (Ruimte + Naam.size() > recordhulp::MaxTekstLengte) return {};
        if (!AangifteNaamBezet(Naar, Naam)) return Naam;
    }
}

int BestandsOperatie(int Functie, const AnsiString& Van, const std::vector<AnsiString>& Stammen, const AnsiString& Naar,
                     const std::vector<AnsiString>& AndereNamen) {
    static const char* const Teksten[] = {"", "Verplaatsen bestanden...", "Kopi\xEBren bestanden...",
                                          "Verwijderen bestanden..."};
    if (Functie < OperatieVerplaatsen || Functie > OperatieVerwijderen) return -1;
    InitVoortgang(Teksten[Functie], static_cast<int>(Stammen.size()), false);
    int Resultaat = 0;
    if (Functie != OperatieVerwijderen && !rt::files::directoryExists(Naar)) {
        rt::setLastError(rt::winerr::kPathNotFound);
        Resultaat = OperatieFout(Naar);
    }
    for (std::size_t I = 0; Resultaat == 0 && I < Stammen.size(); ++I) {
        const AnsiString& Stam = Stammen[I];
        if (Functie == OperatieVerwijderen) {
            for (const AnsiString& B : BestandenVanAangifte(Van, Stam, AndereNamen)) {
                const AnsiString Pad = MetBackslash(Van) + B;
                if (!rt::files::moveToTrash(Pad, true)) {
                    Resultaat = OperatieFout(Pad);
                    break;
                }
            }
        } else {
            std::vector<AnsiString> Bronnen;
            if (!OperatieKopieer(Van, Stam, Naar, AndereNamen, Bronnen, Functie == OperatieKopieren)) Resultaat = -1;
            // A move takes its sources away only once every file of the return was copied.
            else if (Functie == OperatieVerplaatsen)
                for (const AnsiString& B : Bronnen)
                    if (!rt::files::deleteFile(B, true) && Resultaat == 0) Resultaat = OperatieFout(B);
        }
        ZetVoortgang(0);
    }
    SluitVoortgang();
    return Resultaat;
}

bool HernoemAangifte(const AnsiString& Map, const AnsiString& Oud, const AnsiString& Nieuw,
                     const std::vector<AnsiString>& AndereNamen) {
    if (rt::lowerCase(Oud) == rt::lowerCase(Nieuw)) return true;
    const std::vector<TOperatieTreffer> Treffers = OperatieTreffers(Map, Oud, AndereNamen);
    bool Goed = !Nieuw.empty() && !Treffers.empty() && !AangifteNaamBezet(Map, Nieuw);
    std::set<AnsiString> Doelen;
    for (const TOperatieTreffer& T : Treffers) {
        if (T.IsMap) Goed = false;
        // "a.A21a" and "a.a21a" would become one name on a share that ignores case.
        if (!Doelen.insert(rt::lowerCase(T.Naam.substr(Oud.size()))).second) Goed = false;
    }
    std::vector<std::pair<AnsiString, AnsiString>> Gedaan;
    for (std::size_t I = 0; Goed && I < Treffers.size(); ++I) {
        const AnsiString Van = MetBackslash(Map) + Treffers[I].Naam;
        const AnsiString Naar = MetBackslash(Map) + Nieuw + Treffers[I].Naam.substr(Oud.size());
        if (rt::files::renameFile(Van, Naar)) Gedaan.emplace_back(Van, Naar);
        else Goed = false;
    }
    if (Goed) return true;
    // A return is never left half renamed.
    for (auto I = Gedaan.rbegin(); I != Gedaan.rend(); ++I) rt::files::renameFile(I->second, I->first);
    ToonMelding("Fout bij het wijzigen van de naam", mtInformation, mbOK);
    return false;
}
