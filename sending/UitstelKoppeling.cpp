/*
 * Links the persons of a return to their records in a shared register: takes a record's lock,
 * copies its fields into the return, and on release writes the return's fields back. Each person,
 * 0 filer and 1 partner, has a state flag, a claimed record number and a copy of the record, and
 * these three must agree. Public calls go mostly through an error boundary to a Kern method that
 * does the work. Changes made while a record is claimed gather in the copy and reach the register
 * only through GeefUitstelRecordsVrij; without a claim, dates and assessments are sent to the
 * register at once.
 */
#include "sending/UitstelKoppeling.h"

#include <algorithm>
#include <utility>

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/LogFile.h"
#include "foundation/Meldingen.h"
#include "foundation/UsrData.h"
#include "foundation/VitUtils.h"
#include "foundation/Verzendwijze.h"
#include "returndata/AangifteHooks.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/Persoonsgegevens.h"
#include "platform/rt/Files.h"
#include "sending/QtrOpslaggebieden.h"
#include "sending/QtrVerwerking.h"
#include "sending/RecordLocks.h"

namespace {

constexpr int KoppelRecordItem = 6041;  // the register's record number, as last looked up
constexpr int KoppelItem = 6042;        // 1 while the link is in force
constexpr int KoppelCode = 12042;       // the link flag: "j"

// The person's link state, as a reference so that callers can assign through it: 0 no claim, 1
// claimed by us, 2 held by someone else. Assigning here does not touch the lock; ZetStaat does
// that.
uint8_t& uitstelstaat(int P) { return P == 0 ? Uitstelvlag1 : Uitstelvlag2; }
bool isGekoppeld(int P) { return PersoonsCode(P, KoppelCode) == "j"; }
bool heeftPartner() { return PartnerAanwezig != 0; }
AnsiString naamVan(int P) {
    AnsiString Naam;
    VolledigeNaam(P, Naam);
    return Naam;
}
void uitstelWaarschuwing(const AnsiString& Tekst) { ToonMelding(Tekst, mtWarning, mbOK); }
void uitstelFoutmelding(const AnsiString& Tekst) { ToonMelding(Tekst, mtError, mbOK); }
// Only an explicit Yes counts as consent; each other way of leaving the question is a no.
bool uitstelVraag(const AnsiString& Tekst) { return ToonMelding(Tekst, mtConfirmation, mbYes | mbNo) == mrYes; }

// The register's fields and the return's texts that are read into the return and written back.
struct TUitstelKoppelveld {
    TUitstelTekstveld Veld;
    int Item;
    // Matters for writing only: on reading, the address fields go to the person himself.
    bool Adres;  // written from the address person
    bool Lezen;
    bool Schrijven;
};
// A row with reading but no writing leaves the register's own value in the copy. So a new
// DatumAfmeldenUitstel gets there only where it is put into the copy directly, as
// ZetDatumVerzondenKern does, and the BSN is set separately. Belastingkantoor goes the other way
// only: written, never read into the return.
constexpr TUitstelKoppelveld UitstelTekstvelden[] = {
    {TUitstelIndeling::Titel, 10113, false, true, true},
    {TUitstelIndeling::Voorletters, 10114, false, true, true},
    {TUitstelIndeling::Tussenvoegsels, 10115, false, true, true},
    {TUitstelIndeling::Achternaam, 10021, false, true, true},
    {TUitstelIndeling::Achtervoegsels, 10116, false, true, true},
    {TUitstelIndeling::Straat, 10022, true, true, true},
    {TUitstelIndeling::Huisnummer, 10119, true, true, true},
    {TUitstelIndeling::HuisnummerToevoeging, 10120, true, true, true},
    {TUitstelIndeling::Postcode, 10026, true, true, true},
    {TUitstelIndeling::Woonplaats, 10023, true, true, true},
    {TUitstelIndeling::Land, 10111, true, true, true},
    {TUitstelIndeling::TelefoonThuis, 10024, false, true, true},
    {TUitstelIndeling::TelefoonWerk, 10025, false, true, true},
    {TUitstelIndeling::TelefoonMobiel, 10117, false, true, true},
    {TUitstelIndeling::Faxnummer, 10118, false, true, true},
    {TUitstelIndeling::Email, 10083, false, true, true},
    {TUitstelIndeling::Geboortedatum, 10027, false, true, true},
    {TUitstelIndeling::BSN, 10028, false, true, false},  // written as digits only
    {TUitstelIndeling::OvergenomenDatum, 10082, false, true, false},
    {TUitstelIndeling::DatumAfmeldenUitstel, 10080, false, true, false},
    {TUitstelIndeling::Belastingkantoor, 10053, false, false, true},
    {TUitstelIndeling::TeamDossiernummer, 10054, false, true, true},
};
// One-character codes.
struct TUitstelKoppelcode {
    TUitstelTekstveld Veld;
    int Code;
};
// These are copied both ways. An empty TypeKlant gets a derived value when written.
constexpr TUitstelKoppelcode UitstelCodes[] = {
    {TUitstelIndeling::Geslacht, 12007},
    {TUitstelIndeling::TypeKlant, 12033},
    {TUitstelIndeling::GeboortedatumOnbekend, 12030},
};

// The lock of a record given up; a lock list that cannot be reached now leaves it for the sibling's own
// clean-up, as a crash would.
void laatRecordLos(const AnsiString& Register, Int32 RecordNr) {
    // Zero means that no record is claimed, so there is no lock to give up.
    if (RecordNr <= 0) return;
    try {
        UnlockRecord(Register, RecordNr);
    } catch (const std::exception&) {
    }
}

// Opens the register and closes it again on every road out.
class TOpenUitstelbestand {
public:
    // The open happens in the constructor and can fail without raising, so a caller must test
    // Open() before using the register.
    TOpenUitstelbestand(TUitstelbestand& Register, Int32 Modus)
        : Register_(Register), Modus_(Modus), Resultaat_(Register.OpenUitstelbestand(Modus)) {}
    ~TOpenUitstelbestand() {
        // Closes only what this object opened, in the mode it was opened with, and not a second
        // time if the register was closed in the meantime.
        if (Resultaat_ == 0 && Register_.IsOpen()) Register_.SluitUitstelbestand(Modus_);
    }
    TOpenUitstelbestand(const TOpenUitstelbestand&) = delete;
    TOpenUitstelbestand& operator=(const TOpenUitstelbestand&) = delete;
    Int32 Resultaat() const { return Resultaat_; }
    bool Open() const { return Resultaat_ == 0; }

private:
    TUitstelbestand& Register_;
    Int32 Modus_;
    Int32 Resultaat_;
};

// The boundary of an operation: an error of the lock list or the register is shown, and the operation gives
// the answer of one that did nothing.
template <class Doe, class Antwoord>
Antwoord uitstelGrens(const char* Routine, Doe&& Werk, Antwoord Anders) {
    // By the time a handler below runs, the objects of the work have been destroyed, so a register
    // opened inside it through TOpenUitstelbestand is closed before the message appears.
    try {
        return Werk();
    } catch (const EBestandInGebruik& E) {
        uitstelWaarschuwing(E.what());
        return Anders;
    } catch (...) {
        ToonFout(AnsiString("Fout in ") + Routine + ": \r\n" + FoutTekst(std::current_exception()));
        return Anders;
    }
}

}  // namespace

// False covers two cases: an error that was shown, and a linked BSN that was missing from the
// register or could not be searched. A record held by someone else does not make it false.
bool TUitstelKoppeling::ClaimUitstelRecordsMetResultaat() {
    return uitstelGrens("ClaimUitstelRecords", [&] { return ClaimUitstelRecordsKern(); }, false);
}
void TUitstelKoppeling::ClaimUitstelRecords() { ClaimUitstelRecordsMetResultaat(); }
void TUitstelKoppeling::LeesUitstelRecords() {
    // The boundary needs a value to return, so work without a result is followed by a dummy true,
    // which is then ignored.
    uitstelGrens("LeesUitstelRecords", [&] { return LeesUitstelRecordsKern(), true; }, false);
}
void TUitstelKoppeling::HaalUitstelRecord(int P, bool Claim) {
    uitstelGrens("HaalUitstelRecord", [&] { return HaalUitstelRecordKern(P, Claim), true; }, false);
}
void TUitstelKoppeling::OntgrendelUitstelRecord(const AnsiString& Bsn) {
    uitstelGrens("OntgrendelUitstelRecord", [&] { return OntgrendelUitstelRecordKern(Bsn), true; }, false);
}
void TUitstelKoppeling::KoppelUitstelbestand(int P) {
    uitstelGrens("KoppelUitstelbestand", [&] { return KoppelUitstelbestandKern(P), true; }, false);
}
void TUitstelKoppeling::OntkoppelUitstelbestand(int P) {
    uitstelGrens("OntkoppelUitstelbestand", [&] { return OntkoppelUitstelbestandKern(P), true; }, false);
}
void TUitstelKoppeling::ZetDatumVerzonden(int P) {
    uitstelGrens("ZetDatumVerzonden", [&] { return ZetDatumVerzondenKern(P), true; }, false);
}
bool TUitstelKoppeling::MeldUitstelAf(int P, const AnsiString& Datum) {
    return uitstelGrens("MeldUitstelAf", [&] { return MeldUitstelAfKern(P, Datum); }, false);
}

AnsiString TUitstelKoppeling::Aangiftebestand() const {
    // With no source set the path is empty, since calling an empty std::function would raise.
    AnsiString Pad = AangiftebestandBron_ ? AangiftebestandBron_() : AnsiString();
    if (Pad.size() > 255) Pad.resize(255);
    return Pad;
}

// The way to leave a claim without writing the copy back. For a person with state 1 and record 12,
// ZetStaat(P, 0) unlocks record 12, sets the number to 0 and the state to 0. The unlocking must
// come first, as it needs the number. To enter state 1 use Claimt, which also stores the number.
void TUitstelKoppeling::ZetStaat(int P, uint8_t Staat) {
    if (uitstelstaat(P) == 1 && Staat != 1) laatRecordLos(Register.UitstelBestandsnaam(), GeclaimdRecord_[P]);
    if (Staat != 1) GeclaimdRecord_[P] = 0;
    uitstelstaat(P) = Staat;
}

// The state flags are not swapped here, so whoever swaps the persons must swap them too: ZetStaat
// unlocks the stored number when the state is 1, and a number with the wrong person's state would
// break that pairing.
void TUitstelKoppeling::WisselPersonen() {
    std::swap(UitstelKopie[0], UitstelKopie[1]);
    std::swap(GeclaimdRecord_[0], GeclaimdRecord_[1]);
}

// Notes a claim but takes no lock itself. Number and state are set together, because the release
// writes to the stored number of a person whose state is 1.
void TUitstelKoppeling::Claimt(int P, Int32 RecordNr) {
    GeclaimdRecord_[P] = RecordNr;
    uitstelstaat(P) = 1;
}

// Tries to lock record Nr and fills the copy and the return either way: from the fresh read when
// the lock was obtained, else from Gevonden, so that the return shows the register's data even
// when someone else holds the record. On false the state is unchanged and the caller sets it.
// Bezet goes in and out: once the files proved to be in use, a next person is not tried and no
// second warning appears.
bool TUitstelKoppeling::NeemRecordOver(int P, Int32 Nr, const TUitstelRecord& Gevonden, bool& Bezet) {
    // Read again once locked: what the sibling changed since the search is not written over.
    bool Gelukt = false;
    if (!Bezet) {
        try {
            Gelukt = Register.LockEnLeesUitfileRecord(Nr);
        } catch (const EBestandInGebruik& E) {
            uitstelWaarschuwing(E.what());
            Bezet = true;
        }
    }
    // A successful locked read leaves the record in UitstelBuffer, which is why the caller had to
    // save its search result in Gevonden beforehand.
    UitstelKopie[P] = Gelukt ? Register.UitstelBuffer : Gevonden;
    KopieerUitstelRecordNaarAangifte(P);
    if (Gelukt) Claimt(P, Nr);
    return Gelukt;
}

// Lays the return's values over the copy. Fields that are not set here keep what the copy held, so
// the copy must have been filled from the register, or emptied for a new record, before this is
// called.
void TUitstelKoppeling::KopieerAangifteNaarUitstelRecord(int P) {
    TUitstelRecord& K = UitstelKopie[P];
    // The address may come from another person than P, whichever GeldigPersoonNr gives; the other
    // fields come from P.
    const int AdresPersoon = GeldigPersoonNr(P);
    for (const TUitstelKoppelveld& V : UitstelTekstvelden)
        if (V.Schrijven) K.ZetTekst(V.Veld, PersoonsTekst(V.Adres ? AdresPersoon : P, V.Item));
    // Punctuation goes before the cut to nine characters: "1234.56.789" becomes "123456789".
    // Cutting first would lose digits.
    K.ZetTekst(TUitstelIndeling::BSN, AlleenCijfers(PersoonsTekst(P, 10028)).substr(0, 9));
    // 1 - P is the other person: 1 for the filer, 0 for the partner.
    K.ZetTekst(TUitstelIndeling::BSNAnderePersoon, AlleenCijfers(PersoonsTekst(1 - P, 10028)).substr(0, 9));
    for (const TUitstelKoppelcode& C : UitstelCodes) K.ZetTekst(C.Veld, PersoonsCode(P, C.Code));
    // Without a client type of its own the return's code 12010 decides: "o" or "w" gives "o", and
    // anything else, empty included, gives "p". This replaces the empty text that the loop above
    // has just put there.
    if (PersoonsCode(P, 12033).empty()) {
        const AnsiString Soort = PersoonsCode(P, 12010);
        K.ZetTekst(TUitstelIndeling::TypeKlant, Soort == "o" || Soort == "w" ? "o" : "p");
    }
    K.ZetTekst(TUitstelIndeling::Aangiftebestand, Aangiftebestand());
    K.ZetByte(TUitstelIndeling::Persoon, static_cast<uint8_t>(P));
    K.ZetByte(TUitstelIndeling::MetPartner, heeftPartner() ? 1 : 0);
}

void TUitstelKoppeling::KopieerUitstelRecordNaarAangifte(int P) {
    const TUitstelRecord& K = UitstelKopie[P];
    // Overwrites the return's texts without asking, also with empty ones; a caller that must leave
    // the choice to the user asks first.
    for (const TUitstelKoppelveld& V : UitstelTekstvelden)
        if (V.Lezen) PersoonsTekst(P, V.Item) = K.Tekst(V.Veld).substr(0, TekstveldLengte);
    for (const TUitstelKoppelcode& C : UitstelCodes) PersoonsCode(P, C.Code) = K.Tekst(C.Veld).substr(0, 1);
}

// Claims the records of both linked persons, one after the other. The link flag "j" says that a
// person wants the link, KoppelItem whether it is in force now, so the latter starts at 0 and is
// set again for each record found.
bool TUitstelKoppeling::ClaimUitstelRecordsKern() {
    // 1
    bool Resultaat = true;
    for (int P = 0; P < 2; ++P) PersoonsItem(P, KoppelItem) = 0;
    // 2
    if (!isGekoppeld(0) && !isGekoppeld(1)) {
        // Through ZetStaat, so that a claim left from before the link was removed gives its lock
        // up.
        ZetStaat(0, 0);
        ZetStaat(1, 0);
        return true;
    }
    // 3
    TOpenUitstelbestand Open(Register, 1);
    // A register that cannot be opened leaves flags and states as they were, so a later call can
    // still make the claim.
    if (!Open.Open()) return true;
    // 4
    bool Bezet = false;
    for (int P = 0; P < 2; ++P) {
        // A partner's link flag without a partner in the return is dropped here, together with a
        // claim still held for him.
        if (!isGekoppeld(P) || (P == 1 && !heeftPartner())) {
            ZetStaat(P, 0);
            PersoonsCode(P, KoppelCode).clear();
            PersoonsItem(P, KoppelItem) = 0;
            continue;
        }
        const AnsiString Bsn = PersoonsTekst(P, 10028);
        const Int32 Nr = ZoekUitstelRecordOpBSN(Bsn);
        PersoonsItem(P, KoppelRecordItem) = Nr;
        if (Nr > 0) {
            PersoonsItem(P, KoppelItem) = 1;
            // Our own claim stands. Reading the record again would replace what the user has since
            // changed in the return.
            if (uitstelstaat(P) == 1) continue;
            // A copy, not a reference: the locked read reuses the buffer.
            const TUitstelRecord Gevonden = Register.UitstelBuffer;
            if (!NeemRecordOver(P, Nr, Gevonden, Bezet)) {
                // A register in use elsewhere was said already: the record itself may well be free.
                if (!Bezet)
                    uitstelWaarschuwing(naamVan(P) + " wordt in PumWin" + "2021" + " verwerkt door iemand anders.");
                // The link flag and KoppelItem stay set: the person remains linked, but with state
                // 2 nothing is written back for him.
                ZetStaat(P, 2);
            }
        } else if (Nr == 0) {
            uitstelWaarschuwing("Kan BSN " + Bsn + " niet vinden in uitstelbestand.");
            ZetStaat(P, 0);
            PersoonsCode(P, KoppelCode).clear();
            // The loop goes on, so a missing filer does not keep the partner from being claimed.
            Resultaat = false;
            Gewijzigd = true;
        } else {
            uitstelFoutmelding("Fout bij lezen uitstelbestand");
            // A search error ends the link for both persons, also for a filer claimed in the round
            // before, whose lock ZetStaat gives up.
            for (int Q = 0; Q < 2; ++Q) {
                PersoonsCode(Q, KoppelCode).clear();
                ZetStaat(Q, 0);
            }
            Gewijzigd = true;
            return false;
        }
    }
    // 5: the register closes with Open
    return Resultaat;
}

void TUitstelKoppeling::LeesUitstelRecordsKern() {
    // 1
    ZetStaat(0, 0);
    ZetStaat(1, 0);
    TOpenUitstelbestand Open(Register, 0);
    if (!Open.Open()) return;
    // 2
    for (int P = 0; P < 2; ++P) {
        if (!isGekoppeld(P) || (P == 1 && !heeftPartner())) continue;
        const AnsiString Bsn = PersoonsTekst(P, 10028);
        const Int32 Nr = ZoekUitstelRecordOpBSN(Bsn);
        PersoonsItem(P, KoppelRecordItem) = Nr;
        if (Nr > 0) {
            UitstelKopie[P] = Register.UitstelBuffer;
            KopieerUitstelRecordNaarAangifte(P);
        } else if (Nr == 0) {
            uitstelWaarschuwing("Kan BSN " + Bsn + " niet vinden in uitstelbestand.");
            PersoonsCode(P, KoppelCode).clear();
        } else {
            uitstelFoutmelding("Fout bij lezen uitstelbestand");
            // Unlike an unknown BSN, a read error leaves the link flag in place.
            return;
        }
    }
}

void TUitstelKoppeling::HaalUitstelRecordKern(int P, bool Claim) {
    // 1
    TOpenUitstelbestand Open(Register, 0);
    if (!Open.Open()) {
        ZetStaat(P, 0);
        uitstelFoutmelding("Fout bij openen uitstelbestand");
        return;
    }
    // 2
    const Int32 Nr = ZoekUitstelRecordOpBSN(PersoonsTekst(P, 10028));
    // Stored before the test, so after a failed search the item holds the zero or negative answer.
    PersoonsItem(P, KoppelRecordItem) = Nr;
    // 4
    if (Nr <= 0) {
        ZetStaat(P, 0);
        uitstelFoutmelding("BSN niet gevonden in uitstelbestand");
        return;
    }
    // 3
    const TUitstelRecord Gevonden = Register.UitstelBuffer;
    if (!Claim || uitstelstaat(P) == 1) {
        // A record we hold already is ours to read again.
        UitstelKopie[P] = Gevonden;
        KopieerUitstelRecordNaarAangifte(P);
        return;
    }
    PersoonsCode(P, KoppelCode) = "j";
    PersoonsItem(P, KoppelItem) = 1;
    bool Bezet = false;
    if (!NeemRecordOver(P, Nr, Gevonden, Bezet)) {
        // A person already known to be held by someone else gets no second message, and neither
        // does a register in use, which NeemRecordOver has reported.
        if (!Bezet && uitstelstaat(P) != 2)
            uitstelWaarschuwing("Klant wordt in PumWin2021 verwerkt door iemand anders");
        ZetStaat(P, 2);
    }
}

void TUitstelKoppeling::OntgrendelUitstelRecordKern(const AnsiString& Bsn) {
    TOpenUitstelbestand Open(Register, 1);
    if (!Open.Open()) return;
    const Int32 Nr = ZoekUitstelRecordOpBSN(Bsn);
    if (Nr > 0) UnlockRecord(Register.UitstelBestandsnaam(), Nr);
    // A person of ours on this record holds it no more.
    for (int P = 0; P < 2; ++P)
        if (Nr > 0 && GeclaimdRecord_[P] == Nr) {
            GeclaimdRecord_[P] = 0;
            uitstelstaat(P) = 0;
        }
}

// Writes each claimed record back and unlocks it. An error for one person leaves the other's
// outcome standing, and only claims still held are written on a next try.
bool TUitstelKoppeling::GeefUitstelRecordsVrij() {
    try {
        // 1
        TOpenUitstelbestand Open(Register, 1);
        if (Open.Open()) {
            // 2
            for (int P = 0; P < 2; ++P) {
                if (uitstelstaat(P) == 1) {
                    KopieerAangifteNaarUitstelRecord(P);
                    Register.UitstelBuffer = UitstelKopie[P];
                    if (Register.SchrijfEnUnlockUitstelRecord(GeclaimdRecord_[P])) {
                        // Writing and unlocking was one call, so the claim is cleared directly
                        // here and not through ZetStaat.
                        GeclaimdRecord_[P] = 0;
                        uitstelstaat(P) = 0;
                    } else {
                        // The lock stays: the user may try again.
                        ToonFout("Fout bij vrijgeven " + naamVan(P) + "\r\n" + "Controleer het uitstelbestand.");
                    }
                } else if (uitstelstaat(P) == 2) {
                    // Someone else's record: there is nothing to write, only the state to forget.
                    ZetStaat(P, 0);
                }
            }
        }
        // 3: closed with Open
    } catch (const std::exception& E) {
        ToonFout(AnsiString("Fout bij wegschrijven record naar uitstelbestand\n\r") + E.what());
        return false;
    }
    // 4
    return uitstelstaat(0) == 0 && uitstelstaat(1) == 0;
}

void TUitstelKoppeling::LaatUitstelRecordsLos() {
    // What was gathered in the copies, such as a sent date or an assessment, does not reach the
    // register this way.
    ZetStaat(0, 0);
    ZetStaat(1, 0);
}

void TUitstelKoppeling::OntkoppelUitstelbestandKern(int P) {
    if (uitstelVraag("Verbinding met PUM Programma verbreken? ")) {
        ZetStaat(P, 0);
        PersoonsCode(P, KoppelCode).clear();
        PersoonsItem(P, KoppelItem) = 0;
        Gewijzigd = true;
    } else {
        // On a no the flag and item are put back, so the link shows as in force again.
        PersoonsCode(P, KoppelCode) = "j";
        PersoonsItem(P, KoppelItem) = 1;
    }
}

// Links one person at the user's request. The steps report their own failures and fall through to
// step 4, which looks only at the state: 1 makes the link final, anything else clears flag and
// item.
void TUitstelKoppeling::KoppelUitstelbestandKern(int P) {
    const AnsiString Bsn = PersoonsTekst(P, 10028);
    // 1
    if (!IsGeldigBSN(Bsn)) {
        ToonFout("BSN niet correct ingevuld");
    } else {
        // 2
        TOpenUitstelbestand Open(Register, 1);
        if (!Open.Open()) {
            ToonFout("Kon uitstelbestand niet openen (fout nr " + std::to_string(Open.Resultaat()) + ")");
        } else {
            try {
                // 3
                const Int32 Nr = ZoekUitstelRecordOpBSN(Bsn);
                if (Nr > 0) {
                    PersoonsItem(P, KoppelRecordItem) = Nr;
                    if (Register.LockEnLeesUitfileRecord(Nr)) {
                        UitstelKopie[P] = Register.UitstelBuffer;
                        // On a no the return keeps its own data, which then replaces the
                        // register's at release. The record is claimed with either answer.
                        if (uitstelVraag("Overnemen gegevens uit PUM Programma?")) KopieerUitstelRecordNaarAangifte(P);
                        Claimt(P, Nr);
                    } else {
                        uitstelWaarschuwing("Klant wordt verwerkt door iemand anders, gegevens NIET gekoppeld!");
                    }
                } else if (Nr < 0) {
                    // A negative answer is an error number with its sign turned: -3 is shown as 3.
                    // Zero means that the search worked but found nothing.
                    ToonFout("Fout nr " + std::to_string(-Nr) + " bij zoeken in uitstelbestand)");
                } else if (uitstelVraag("BSN niet gevonden in uitstelbestand. Toevoegen?")) {
                    const Int32 N = Register.VoegUitstelRecordToe();
                    PersoonsItem(P, KoppelRecordItem) = N;
                    if (N <= 0) {
                        ToonFout("Kan record niet toevoegen");
                    } else {
                        // The copy may still hold an earlier record, whose remaining fields would
                        // otherwise end up in the new one.
                        TUitstelbestand::MaakUitstelRecordLeeg(UitstelKopie[P]);
                        Claimt(P, N);
                        KopieerAangifteNaarUitstelRecord(P);
                        // The record's own position, kept in the copy so that the release writes it again.
                        UitstelKopie[P].ZetGetal(TUitstelIndeling::RecordPositie, N - 1);
                        Register.SchrijfUitstelRecord(N - 1, UitstelKopie[P]);
                    }
                }
            } catch (const EBestandInGebruik& E) {
                // Not linked: step 4 clears the box again.
                uitstelWaarschuwing(E.what());
            }
        }
    }
    // 4
    if (uitstelstaat(P) == 1) {
        PersoonsItem(P, KoppelItem) = 1;
        PersoonsCode(P, KoppelCode) = "j";
        Gewijzigd = true;
    } else {
        PersoonsItem(P, KoppelItem) = 0;
        PersoonsCode(P, KoppelCode).clear();
    }
}

// Fills two forms of the same assessment, both reset first: Gegevens with nine amounts from the
// person's chosen variant, Regel with two amounts from variant 0. Without a value table the
// amounts are 0.
void TUitstelKoppeling::BerekenUitstelAanslag(int P, AnsiString Datum, TAanslagGegevens& Gegevens,
                                              TAanslagRegel& Regel) {
    // 1
    if (Datum.empty()) Datum = Vandaag();
    const int V = RekenHooks().GekozenVariant(P);
    const auto waarde = [&](int Variant, int Item) -> Int32 { return Waardetabel ? (*Waardetabel)(Variant, P, Item) : 0; };
    // 2
    Gegevens = TAanslagGegevens{};
    Gegevens.Omschrijving = "Berekende aanslag";
    Gegevens.Code = "CALC";
    Gegevens.Letter = "e";
    // The order counts: the first item, 607, goes to Bedragen[0] and the last, 546, to
    // Bedragen[8].
    constexpr int Items[9] = {607, 614, 623, 504, 430, 439, 443, 629, 546};
    for (int K = 0; K < 9; ++K) Gegevens.Bedragen[static_cast<size_t>(K)] = waarde(V, Items[K]);
    Gegevens.Datum = Datum;
    // 3
    Regel = TAanslagRegel{};
    Regel.Omschrijving = "Berekende aanslag";
    Regel.Code = "CALC";
    Regel.Letter = "e";
    // The larger of the two: 0 and 1200 give 1200, and 0 and -300 give 0.
    Regel.Bedrag1 = std::max(waarde(0, 739), waarde(0, 750));
    Regel.Bedrag2 = waarde(0, 744);
    Regel.Datum = Datum;
}

void TUitstelKoppeling::ZetDatumVerzondenKern(int P) {
    const AnsiString Datum = Vandaag();
    if (uitstelstaat(P) == 1) {
        // Our own claim would refuse the update: the copy carries the date into the register on release.
        UitstelKopie[P].ZetTekst(TUitstelIndeling::DatumAfmeldenUitstel, Datum);
        // The register keeps the date as text and as a day number; both are set so that they
        // agree.
        UitstelKopie[P].ZetGetal(TUitstelIndeling::DagnummerAfmelden, DatumNaarDagnummer(Datum));
    } else {
        // Its status is not used; a register in use elsewhere is said, and the return keeps the date all the same.
        try {
            Register.MeldAangifteVerzonden(PersoonsTekst(P, 10028), Datum);
        } catch (const EBestandInGebruik& E) {
            uitstelWaarschuwing(E.what());
        }
    }
    PersoonsTekst(P, 10080) = Datum;
    Gewijzigd = true;
}

// The return's own date, item 10080, changes only on the roads that return true.
bool TUitstelKoppeling::MeldUitstelAfKern(int P, const AnsiString& DatumIn) {
    const AnsiString Datum = DatumIn.empty() ? Vandaag() : DatumIn;
    // 1
    TAanslagGegevens Gegevens;
    TAanslagRegel Regel;
    BerekenUitstelAanslag(P, Datum, Gegevens, Regel);
    // 2
    if (uitstelstaat(P) == 1) {
        // With the record claimed by us the assessment goes into the copy, and so reaches the
        // register at release.
        TUitstelbestand::VoegAanslagToe(UitstelKopie[P], Datum, Gegevens, Regel);
        PersoonsTekst(P, 10080) = Datum.substr(0, TekstveldLengte);
        Gewijzigd = true;
        return true;
    }
    // 3
    const Int32 Status = Register.MeldAanslagInUitstelbestand(PersoonsTekst(P, 10028), Datum, Gegevens, Regel);
    switch (Status) {
        case UitstelStatus::BestandOntbreekt: ToonFout("Uitstelbestand niet gevonden"); return false;
        case UitstelStatus::BsnNietGevonden: ToonFout(naamVan(P) + " niet gevonden in uitstelbestand"); return false;
        case UitstelStatus::GeenBsn: ToonFout("BSN/Fi-nummer " + naamVan(P) + " niet ingevuld"); return false;
        case UitstelStatus::GeenToegang: ToonFout("Geen toegang tot het uitstelbestand"); return false;
        case UitstelStatus::SchrijfFout: ToonFout("Fout bij schrijven uitstelbestand"); return false;
        case UitstelStatus::Klaar:
            PersoonsTekst(P, 10080) = Datum.substr(0, TekstveldLengte);
            Gewijzigd = true;
            return true;
        default:
            // A status above Klaar is reported as a failure to close, any other unlisted one as
            // unknown with its number. Both count as not reported.
            if (Status > UitstelStatus::Klaar)
                ToonFout("Fout bij sluiten uitstelbestand. Controleer uitstelbestand");
            else
                ToonFout("Onbekende fout (" + std::to_string(Status) + ")");
            return false;
    }
}

rt::StringList TUitstelKoppeling::KlaarstaandeAangiften() { return LeesKlaarstaandeAangiften(); }

bool TUitstelKoppeling::WerkUitstelbestandBij() {
    // A register object of its own: the persons' claims keep theirs.
    TUitstelbestand Verwerking;
    // The leading :: is needed: inside the class the plain name finds this method, which takes no
    // argument, and hides the free function.
    return ::WerkUitstelbestandBij(Verwerking);
}

AnsiString TUitstelKoppeling::GeefStatuslijstNaam() {
    const AnsiString Naam = ::GeefStatuslijstNaam();
    return rt::files::fileExists(Naam) ? Naam : AnsiString();
}
