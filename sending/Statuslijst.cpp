#include "sending/Statuslijst.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <string>

#include "foundation/Bestanden.h"
#include "foundation/Controles.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/VitSHFolder.h"
#include "foundation/VitUtils.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Exceptions.h"
#include "platform/rt/Files.h"
#include "platform/rt/IniFile.h"
#include "platform/rt/PathLock.h"
#include "platform/rt/SharedFile.h"
#include "platform/rt/WinError.h"
#include "sending/Aangiftesoorten.h"
#include "sending/QtrOpslaggebieden.h"

namespace {

constexpr int StatuslijstPogingen = 5;     // retries of 200 ms for a file another program is writing
constexpr long long StatuslockOud = 7200;  // seconds after which a held lock counts as left behind

AnsiString statuslijstLinksAangevuld(AnsiString Tekst, size_t Breedte, char Teken) {
    if (Tekst.size() < Breedte) Tekst.insert(0, Breedte - Tekst.size(), Teken);
    return Tekst;
}

AnsiString statuslijstGetal(Int32 Getal, size_t Cijfers) {
    // A negative number keeps its sign in front, as the formatting of "at least n digits" does.
    if (Getal < 0) return "-" + statuslijstLinksAangevuld(std::to_string(-static_cast<long long>(Getal)), Cijfers, '0');
    return statuslijstLinksAangevuld(std::to_string(Getal), Cijfers, '0');
}

using StatusKlok = std::chrono::steady_clock;

// Holds the advisory lock across the lock file's read-test-write, so that two of our processes never both
// find it free. The folder is locked, since the lock file is truncated and deleted by the protocol; where
// the folder cannot be read, the lock file itself, checked to be still the file under its name. False when
// the lock stayed taken until Einde (anyone who can read the folder can hold it): the list is in use.
bool statuslijstNeemSlot(rt::files::PathLock& Slot, const rt::files::Folder& Map, const AnsiString& Lock,
                         StatusKlok::time_point Einde) {
    const auto Rest = [Einde] {
        // Rounded up: the wait ends at Einde, not a part of a millisecond before it.
        return std::max(std::chrono::ceil<std::chrono::milliseconds>(Einde - StatusKlok::now()),
                        std::chrono::milliseconds(0));
    };
    if (Slot.lock(Map, Rest())) return true;
    if (rt::lastError() == rt::winerr::kLockViolation) return false;
    for (int Poging = 0; Poging < StatuslijstPogingen; ++Poging) {
        // Never make an empty lock file to lock it: other programs read 0 bytes as "being written".
        if (!Map.isRegularFile(Lock)) return true;
        if (!Slot.lock(Map, Lock, Rest())) return rt::lastError() != rt::winerr::kLockViolation;
        if (Slot.stillNames(Map, Lock)) return true;
        Slot.release();
    }
    return true;
}

StatusKlok::time_point statuslijstSlotEinde() { return StatusKlok::now() + rt::files::pathLockLimit(); }

// The same where the lock file is to be written: a slot that stays taken fails the write.
void statuslijstNeemSlotOmTeSchrijven(rt::files::PathLock& Slot, const rt::files::Folder& Map, const AnsiString& Lock,
                                      const AnsiString& LockPad) {
    if (!statuslijstNeemSlot(Slot, Map, Lock, statuslijstSlotEinde()))
        throw rt::EInOutError("Kan " + LockPad + " niet schrijven: " + rt::winErrorText(rt::winerr::kLockViolation),
                              rt::winerr::kLockViolation);
}

}  // namespace

// ---- the record

bool ZelfdeAangifte(const TStatusRec& A, const TStatusRec& B) {
    using S = TStatusIndeling;
    // The first twelve characters of the message id, as they stand, whatever its length byte says.
    if (IsICPSoort(A.ProgramID()) && !std::equal(A.Bytes.begin() + S::BerichtID.Plaats + 1,
                                                 A.Bytes.begin() + S::BerichtID.Plaats + 13,
                                                 B.Bytes.begin() + S::BerichtID.Plaats + 1))
        return false;
    // Length byte and characters, as they stand.
    if (!std::equal(A.Bytes.begin() + S::FiNummer.Plaats, A.Bytes.begin() + S::FiNummer.Plaats + S::FiNummer.Lengte(),
                    B.Bytes.begin() + S::FiNummer.Plaats))
        return false;
    return A.ProgramID() == B.ProgramID() && (A.Getal(S::Volgnummer) == 0 || A.Getal(S::Volgnummer) == B.Getal(S::Volgnummer)) &&
           A.Getal(S::Periode) == B.Getal(S::Periode) && A.Getal(S::Jaar) == B.Getal(S::Jaar);
}

AnsiString VerzendbestandBasisnaam(const TStatusRec& Rec) {
    using S = TStatusIndeling;
    const Int32 Id = Rec.ProgramID();
    const AnsiString Fi = Rec.Tekst(S::FiNummer);
    const Int32 Run = Rec.Getal(S::Runnummer);
    if (HeeftBerichtIDNaam(Id)) return Rec.Tekst(S::BerichtID);
    switch (Id) {
        case 3:
        case 7:
        case 13:
            return statuslijstLinksAangevuld(Fi, 6, '0') + "-" + statuslijstGetal(Run, 5) + "-" + JaarCijfer(Id);
        case 14:
        case 15:
            return Fi + "B" + statuslijstGetal(Rec.Getal(S::Jaar), 2) + Rec.Tekst(S::AanmaakDatum) + "R" +
                   statuslijstGetal(Run, 2);
        case 16:
            return Fi + "L" + statuslijstGetal(Rec.Getal(S::Jaar), 2) + Rec.Tekst(S::AanmaakDatum).substr(0, 2) + "R" +
                   statuslijstGetal(Run, 2);
        default:
            return BsnVolgnummerKenmerk(Fi, Run, JaarCijfer(Id));
    }
}

// ---- the list

void TStatuslijst::SetFileNaam(const AnsiString& Naam) {
    if (Naam.empty()) throw rt::Exception("SetFileNaam: Lege AnsiString");
    FileNaam = Naam;
    Lijst_ = NaamVanPad(FileNaam);
    Lock_ = NaamVanPad(LockNaam());
    // The folder is made when missing and must take a file of ours, as a storage area's write test asks;
    // the test file is made in the folder held open.
    const AnsiString Pad = MapVanPad(Naam);
    HeeftRechten = OpenOpslagMap(Pad.empty() ? AnsiString(".") : Pad, Map_, MapFout_, true);
    AnsiString Melding;
    if (HeeftRechten) HeeftRechten = EnsureDir(Map_, Melding);
}

rt::files::Folder& TStatuslijst::Map() {
    if (!Map_.isOpen()) throw rt::EInOutError(MapFout_.empty() ? "Kan " + FileNaam + " niet openen" : MapFout_, rt::winerr::kPathNotFound);
    return Map_;
}

bool TStatuslijst::GetHeeftRechten() const {
    if (FileNaam.empty()) throw rt::Exception("GetHeeftRechten: setfilenaam niet uitgevoerd");
    return HeeftRechten;
}

AnsiString TStatuslijst::LockNaam() const { return ZonderExtensie(FileNaam) + ".inf"; }

TStatuslijst::TLockInhoud TStatuslijst::LeesLockBytes() {
    TLockInhoud Inhoud;
    const AnsiString Naam = LockNaam();
    rt::files::Folder& M = Map();
    for (int Poging = 0;; ++Poging) {
        const auto Info = M.info(Lock_);
        if (!Info) return Inhoud;  // none, or given up in the meantime
        // A link or pipe under the lock's name is no lock of ours: never read through it, nor taken as free.
        if (!Info->isRegular) throw rt::EInOutError("Kan " + Naam + " niet openen", rt::winerr::kAccessDenied);
        const int64_t Grootte = Info->size;
        if (Grootte != StatusLockGrootte) {
            if (Grootte == 0 && Poging < StatuslijstPogingen) {
                Wacht(200);
                continue;
            }
            return Inhoud;
        }
        const auto Bytes = rt::files::readFileBytes(M, Lock_, StatusLockGrootte);
        if (!Bytes || Bytes->size() != StatusLockGrootte) {
            if (Poging < StatuslijstPogingen) {
                Wacht(200);
                continue;
            }
            throw rt::EInOutError("Kan " + Naam + " niet lezen", rt::lastError());
        }
        Inhoud.InGebruik = indeling::LeesByte(Bytes->data(), TStatusLockIndeling::InGebruik);
        Inhoud.Schrijfteller = indeling::LeesGetal(Bytes->data(), TStatusLockIndeling::Schrijfteller);
        if (Inhoud.InGebruik != 0) {
            const auto Na = M.info(Lock_);
            if (Na && std::llabs(static_cast<long long>(std::time(nullptr)) - Na->seconds) > StatuslockOud)
                Inhoud.InGebruik = 0;
        }
        return Inhoud;
    }
}

TStatuslijst::TLockInhoud TStatuslijst::LeesfoutAntwoord(const AnsiString& Tekst) {
    TLockInhoud Inhoud;
    if (ErrorMessage("Fout bij lezen lockbestand:\r\n" + Tekst, mtError, mbOK | mbIgnore, 0, false) != mrIgnore)
        Inhoud.InGebruik = 1;
    return Inhoud;
}

void TStatuslijst::SchrijfLock() {
    // Truncated in place, not made anew: the file stays the one that others hold open.
    uint8_t Bytes[StatusLockGrootte];
    indeling::SchrijfByte(Bytes, TStatusLockIndeling::InGebruik, InGebruik);
    indeling::SchrijfGetal(Bytes, TStatusLockIndeling::Schrijfteller, 0, Schrijfteller);
    rt::files::SharedFile Bestand;
    if (!Bestand.openOrCreate(Map(), Lock_) || !Bestand.truncate(0) || !Bestand.writeAt(0, Bytes, sizeof Bytes))
        throw rt::EInOutError("Kan " + LockNaam() + " niet schrijven", rt::lastError());
    Bestand.close();
}

bool TStatuslijst::BestandsToegang() { return BestandsToegangVoor(statuslijstSlotEinde()); }

bool TStatuslijst::BestandsToegangVoor(std::chrono::steady_clock::time_point Einde) {
    BezigMetToegang = true;
    try {
        TLockInhoud Lock;
        AnsiString Leesfout;
        {
            rt::files::PathLock Slot;
            if (!statuslijstNeemSlot(Slot, Map(), Lock_, Einde)) return false;
            try {
                Lock = LeesLockBytes();
            } catch (const std::exception& e) {
                Leesfout = e.what();
            }
            if (Leesfout.empty()) {
                if (Lock.InGebruik != 0) return false;
                InGebruik = 1;
                Schrijfteller = Lock.Schrijfteller;
                SchrijfLock();
                BezigMetToegang = false;
                return true;
            }
        }
        // The question waits for the user: meanwhile the folder is not held, so that our other
        // workstations are not kept waiting on it.
        Lock = LeesfoutAntwoord(Leesfout);
        if (Lock.InGebruik != 0) return false;
        InGebruik = 1;
        Schrijfteller = Lock.Schrijfteller;
        SchrijfLockOnderSlot();
        BezigMetToegang = false;
        return true;
    } catch (const std::exception& e) {
        InGebruik = 0;
        ErrorMessage("BestandsToegang( " + LockNaam() + "): " + e.what(), mtError, mbOK, 0, false);
        return false;
    }
}

void TStatuslijst::SchrijfLockOnderSlot() {
    // The lock file is rewritten in place; another workstation reading it half-way would find it empty, take
    // it as free and claim the list, after which our late bytes would free it under its hands.
    rt::files::PathLock Slot;
    statuslijstNeemSlotOmTeSchrijven(Slot, Map(), Lock_, LockNaam());
    SchrijfLock();
}

void TStatuslijst::BestandVrijgeven() {
    try {
        InGebruik = 0;
        SchrijfLockOnderSlot();
    } catch (const std::exception& e) {
        ErrorMessage("BestandVrijgeven (" + LockNaam() + "): " + e.what(), mtError, mbOK, 0, false);
    }
}

bool TStatuslijst::ControleerRechten() {
    if (!HeeftRechten) {
        // A folder that a colleague replaced by a link says so, by name.
        ToonFout(Map_.failedOnLink() ? MapFout_ : "Geen rechten op opslaggebied \r\n" + MapVanPad(FileNaam));
        return false;
    }
    rt::files::Folder& M = Map();
    for (const AnsiString& Naam : {Lijst_, Lock_}) {
        const auto Info = M.info(Naam);
        if (Info && Info->isRegular && Info->readOnly && !M.setReadOnly(Naam, false)) return false;
    }
    return true;
}

void TStatuslijst::LeesRecords() {
    Leegmaken();
    rt::files::Folder& M = Map();
    for (int Poging = 0;; ++Poging) {
        const auto Info = M.info(Lijst_);
        const int64_t Grootte = Info ? Info->size : -1;
        constexpr int64_t Grens = static_cast<int64_t>(MaxStatusRecords) * StatusRecGrootte + StatusRecGrootte;
        if (Grootte > Grens) throw rt::Exception("Statuslijst " + FileNaam + " is te groot");
        // The list under its own name only: one that is a link is refused, not read from elsewhere.
        if (Info && !Info->isRegular)
            throw rt::EInOutError("Kan " + FileNaam + " niet openen", rt::winerr::kAccessDenied);
        const auto Bytes = Grootte < 0 ? std::nullopt : rt::files::readFileBytes(M, Lijst_, Grens);
        if (!Bytes) {
            if (Poging < StatuslijstPogingen) {
                Wacht(200);
                continue;
            }
            throw rt::EInOutError("Kan " + FileNaam + " niet openen", rt::lastError());
        }
        if (Bytes->empty()) {
            // Another program may have just truncated it to write it out.
            const auto Na = M.info(Lijst_);
            if (Na && std::llabs(static_cast<long long>(std::time(nullptr)) - Na->seconds) <= 2 &&
                Poging < StatuslijstPogingen) {
                Wacht(200);
                continue;
            }
            return;
        }
        const size_t Aantal = Bytes->size() / StatusRecGrootte;
        Records_.reserve(Aantal);
        for (size_t i = 0; i < Aantal; ++i) {
            TStatusRec Rec;
            std::copy_n(Bytes->data() + i * StatusRecGrootte, StatusRecGrootte, Rec.Bytes.begin());
            if (Rec.ProgramID() > 0 || Rec.Status() != 0) VoegToe(Rec);
        }
        return;
    }
}

bool TStatuslijst::ReadLijst(Int32 Modus, bool NietVragen) {
    // 1
    if (HoudtLock()) {
        WriteLijst();
        ToonFout("Lijst " + FileNaam + " zit in geheugen ", true);
    }
    // 2
    Lijstgelezen = false;
    try {
        // 3, 4: the lock is taken the same way when the list is missing, so that two workstations placing
        // the season's first records do not both write it.
        if (Modus == 1) {
            if (!ControleerRechten()) return false;
            // The attempts and the waits between them share the folder lock's one limit: a folder held elsewhere
            // costs that limit once before the user is asked, not once per attempt, and so does each retry.
            auto Einde = statuslijstSlotEinde();
            int Poging = 0;
            bool Toegang = BestandsToegangVoor(Einde);
            while (!Toegang && Poging < 3 && StatusKlok::now() < Einde) {
                ++Poging;
                VerwerkBerichten();
                Wacht(500);
                Toegang = BestandsToegangVoor(Einde);
            }
            while (!Toegang) {
                if (NietVragen) return false;
                const Int32 Antwoord = ToonMelding(
                    "Het bestand (" + FileNaam + ")" + "\r\n" + "is momenteel in gebruik door een andere applicatie." +
                        "\r\n" + "\r\n" + "Afbreken " + "\t" + " Verwerken van dit bestand overslaan" + "\r\n" +
                        "Opnieuw " + "\t" + " Nogmaals proberen dit bestand te verwerken" + "\r\n" + "Negeren " +
                        "\t" + " Geeft het bestand vrij",
                    mtWarning, mbAbort | mbRetry | mbIgnore);
                if (Antwoord == mrAbort) return false;
                Einde = statuslijstSlotEinde();
                if (Antwoord == mrRetry) Wacht(2000);
                else if (Antwoord == mrIgnore) BestandVrijgeven();
                Toegang = BestandsToegangVoor(Einde);
            }
        } else {
            // 5
            InGebruik = 0;
            Schrijfteller = 0;
        }
        // 6
        Leegmaken();
        if (Map().info(Lijst_)) LeesRecords();
        // 7
        Lijstgelezen = true;
        return true;
    } catch (const std::exception& e) {
        if (HoudtLock()) BestandVrijgeven();
        ErrorMessage("ReadLijst(" + FileNaam + "): " + e.what(), mtError, mbOK, 0, false);
        return false;
    }
}

void TStatuslijst::SchrijfRecords() {
    std::string Bytes;
    Bytes.reserve(Records_.size() * StatusRecGrootte);
    for (const TStatusRec& R : Records_) Bytes.append(reinterpret_cast<const char*>(R.Bytes.data()), R.Bytes.size());
    // A whole new list or the old one, never half of other programs' records.
    if (rt::files::atomicSave(Map(), Lijst_, Bytes)) return;
    // A share that lets us write the list but not make a file beside it: in place, as the others do.
    if (rt::lastError() != rt::winerr::kAccessDenied)
        throw rt::EInOutError("Kan " + FileNaam + " niet schrijven", rt::lastError());
    for (int Poging = 0;; ++Poging) {
        rt::files::SharedFile Bestand;
        if (Bestand.openOrCreate(Map(), Lijst_) && Bestand.truncate(0) &&
            (Bytes.empty() || Bestand.writeAt(0, Bytes.data(), Bytes.size())) && Bestand.close())
            return;
        if (Poging >= StatuslijstPogingen) throw rt::EInOutError("Kan " + FileNaam + " niet aanmaken", rt::lastError());
        Wacht(200);
    }
}

bool TStatuslijst::WriteLijst() {
    try {
        if (!Lijstgelezen) throw rt::Exception("Lijstgelezen = FALSE");
        if (InGebruik == 0) throw rt::Exception("InGebruik = FALSE");
        SchrijfRecords();
        ++Schrijfteller;
    } catch (const std::exception& e) {
        BestandVrijgeven();
        ToonFout(AnsiString("WriteLijst: ") + e.what());
        return false;
    }
    BestandVrijgeven();
    return true;
}

bool TStatuslijst::WriteLijstOfVerwijder() {
    if (Aantal() != 0 || !HoudtLock() || !Lijstgelezen) return WriteLijst();
    try {
        // The list goes first, then its lock, both while the lock still says "in use": a program that
        // waits for the lock then finds no list and makes a new one, and loses none of its records.
        rt::files::PathLock Slot;
        statuslijstNeemSlotOmTeSchrijven(Slot, Map(), Lock_, LockNaam());
        AnsiString Melding;
        if (!VerwijderBestanden(Melding)) throw rt::Exception("Kan " + FileNaam + " niet verwijderen: " + Melding);
        InGebruik = 0;
        return true;
    } catch (const std::exception& e) {
        BestandVrijgeven();
        ToonFout(AnsiString("WriteLijst: ") + e.what());
        return false;
    }
}

bool TStatuslijst::VerwijderBestanden(AnsiString& Melding) {
    Melding.clear();
    rt::files::Folder& M = Map();
    // The list first: a lock left without its list reads as free, a list without its lock would not be.
    if (M.info(Lijst_) && !M.deleteFile(Lijst_, true) && M.info(Lijst_)) {
        Melding = rt::winErrorText(rt::lastError());
        return false;
    }
    if (M.info(Lock_)) M.deleteFile(Lock_, true);
    return true;
}

Int32 TStatuslijst::VoegToe(const TStatusRec& Rec) {
    Records_.push_back(Rec);
    TStatusRec& Kopie = Records_.back();
    if (Kopie.Tekst(TStatusIndeling::VerzendMedium).empty())
        Kopie.ZetTekst(TStatusIndeling::VerzendMedium, Kopie.Tekst(TStatusIndeling::GebruikPin) == "j" ? "n" : "e");
    return static_cast<Int32>(Records_.size()) - 1;
}

bool TStatuslijst::VerwijderOudere(const TStatusRec& Rec, std::vector<AnsiString>& Koppelingen) {
    bool Verwijderd = false;
    for (Int32 i = Aantal() - 1; i >= 0; --i) {
        const TStatusRec& R = Records_[static_cast<size_t>(i)];
        if (!ZelfdeAangifte(Rec, R)) continue;
        if (R.Getal(TStatusIndeling::Runnummer) != Rec.Getal(TStatusIndeling::Runnummer)) {
            const AnsiString Basis = VerzendbestandBasisnaam(R);
            // A name from the list is input: one that would lead out of the send folders leaves the record
            // and every file alone.
            if (!IsEnkeleBestandsnaam(Basis)) {
                ToonFout("Statuslijst " + FileNaam + ": record met ongeldige bestandsnaam overgeslagen: " + Basis, true);
                continue;
            }
            // Found and deleted in one folder held open: never in a folder elsewhere that a link leads to.
            if (auto B = VindVerzendbestand(Basis, &Koppelingen)) B->Map.deleteFile(B->Naam, true);
            if (auto B = VindVerzendverslag(Basis, &Koppelingen)) B->Map.deleteFile(B->Naam, true);
        }
        Verwijder(i);
        Verwijderd = true;
    }
    return Verwijderd;
}

// ---- unit operations

bool StatusRecInStatusLijstZetten(const TStatusRec& Rec) {
    // The send and report folders that were links, each said once the list is given up: the user's reading
    // keeps no other workstation waiting.
    std::vector<AnsiString> Koppelingen;
    const auto Meld = [&Koppelingen] {
        for (const AnsiString& Melding : Koppelingen) ToonFout(Melding);
    };
    try {
        TStatuslijst Lijst;
        Lijst.SetFileNaam(GeefWachtlijstNaam());
        if (!Lijst.ReadLijst(1, false)) return false;
        try {
            if (Rec.Getal(TStatusIndeling::NummerVorm) != 0 && HeeftBerichtIDNaam(Rec.ProgramID()))
                Lijst.VerwijderOudere(Rec, Koppelingen);
            Lijst.VoegToe(Rec);
        } catch (...) {
            Lijst.WriteLijst();
            throw;
        }
        const bool Geschreven = Lijst.WriteLijst();
        Meld();
        return Geschreven;
    } catch (const std::exception& e) {
        Meld();
        ToonFout(AnsiString("Fout in StatusRecInStatusLijstZetten: \r\n") + e.what());
        return false;
    }
}

bool BerichtInStatuslijsten(const AnsiString& BerichtID) {
    if (BerichtID.empty()) return false;
    for (const AnsiString& Naam : {GeefWachtlijstNaam(), GeefStatuslijstNaam()}) {
        // A storage area that is not there holds nothing: no reading error for it.
        if (!rt::files::directoryExists(MapVanPad(Naam))) continue;
        TStatuslijst Lijst;
        Lijst.SetFileNaam(Naam);
        if (!Lijst.ReadLijst(2, true)) continue;
        for (Int32 I = 0; I < Lijst.Aantal(); ++I)
            if (Lijst.GeefRecord(I).Tekst(TStatusIndeling::BerichtID) == BerichtID) return true;
    }
    return false;
}

void SchrijfStatusbestand(const TStatusRec& Rec, const AnsiString& BerichtIDPartner) {
    using S = TStatusIndeling;
    // Not through a folder of the data area that is a link (the settings file is written by its name).
    rt::files::Folder Map;
    AnsiString Melding;
    if (!OpenOpslagMap(GeefVerzendMap(), Map, Melding)) throw rt::EInOutError(Melding, rt::lastError());
    const AnsiString Bestand = Map.path() + Rec.Tekst(S::BerichtID) + ".sts";
    rt::IniFile Ini(Bestand);
    const auto Schrijf = [&](const char* Sleutel, const AnsiString& Waarde) {
        if (!Ini.writeString("QtrStatus", Sleutel, Waarde))
            throw rt::EInOutError("Kan " + Bestand + " niet schrijven", rt::lastError());
    };
    const auto Getal = [&](TStatusIndeling::G Veld) { return AnsiString(std::to_string(Rec.Getal(Veld))); };
    Schrijf("BerichtID", Rec.Tekst(S::BerichtID));
    Schrijf("Naam", Rec.Tekst(S::Naam));
    Schrijf("Achternaam", Rec.Tekst(S::Achternaam));
    Schrijf("FiNummer", Rec.Tekst(S::FiNummer));
    Schrijf("Bestandsnaam", Rec.Tekst(S::Bestandsnaam));
    Schrijf("AanmaakDatum", Rec.Tekst(S::AanmaakDatum));
    Schrijf("AanmaakTijd", Rec.Tekst(S::AanmaakTijd));
    Schrijf("Jaar", Getal(S::Jaar));
    Schrijf("Periode", Getal(S::Periode));
    Schrijf("BelastingNummer", Rec.Tekst(S::BelastingNummer));
    Schrijf("ProgramID", Getal(S::ProgramID));
    Schrijf("Runnummer", Getal(S::Runnummer));
    Schrijf("GebruikPin", Rec.Tekst(S::GebruikPin));
    Schrijf("VerzendMedium", Rec.Tekst(S::VerzendMedium));
    Schrijf("KlantAkkoordVia", Getal(S::KlantAkkoordVia));
    Schrijf("BerichtIDPartner", BerichtIDPartner);
}
