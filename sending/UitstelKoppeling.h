#pragma once
// The link of a return's filer and partner with their records in the sibling program's deferment register:
// the records are claimed (locked and copied) while the return is edited, their personal data come into
// the return and go back into the register on release, and the sent date and computed assessment are
// recorded. The program's deferment client; the person's link state is Uitstelvlag1/Uitstelvlag2
// (0 not claimed, 1 claimed by us, 2 in use elsewhere), the link flag code 12042 and items 6041 (record
// number) and 6042 (linked).
#include <array>
#include <functional>

#include "returndata/Persoonsrecords.h"
#include "sending/UitstelClient.h"
#include "sending/Uitstelbestand.h"

class TUitstelKoppeling : public TUitstelClient {
public:
    bool LinkAan() const override { return RegisterAanwezig_; }
    void ZetRegisterAanwezig(bool Aanwezig) override { RegisterAanwezig_ = Aanwezig; }
    void ZetAangiftebestandBron(std::function<AnsiString()> Bron) override { AangiftebestandBron_ = std::move(Bron); }

    // False when a linked person's record was missing or unreadable.
    bool ClaimUitstelRecordsMetResultaat();
    // Each operation shows an error of the lock list or the register ("Fout in " + its name) and ends; the
    // register is closed again. A register in use elsewhere is said as a warning of its own.
    void ClaimUitstelRecords() override;
    void LeesUitstelRecords() override;
    void HaalUitstelRecord(int P, bool Claim) override;
    void OntgrendelUitstelRecord(const AnsiString& Bsn) override;
    bool GeefUitstelRecordsVrij() override;
    void LaatUitstelRecordsLos() override;
    void KoppelUitstelbestand(int P) override;
    void OntkoppelUitstelbestand(int P) override;
    void ZetDatumVerzonden(int P) override;
    bool MeldUitstelAf(int P, const AnsiString& Datum) override;
    // The sending program's lists: the waiting list read, the processed list carried into the register.
    rt::StringList KlaarstaandeAangiften() override;
    bool WerkUitstelbestandBij() override;
    AnsiString GeefStatuslijstNaam() override;
    void WisselPersonen() override;

    // The record number in the open register (see TUitstelbestand::ZoekRecordOpBSN).
    Int32 ZoekUitstelRecordOpBSN(const AnsiString& Bsn) { return Register.ZoekRecordOpBSN(Bsn); }
    void KopieerAangifteNaarUitstelRecord(int P);
    void KopieerUitstelRecordNaarAangifte(int P);
    void BerekenUitstelAanslag(int P, AnsiString Datum, TAanslagGegevens& Gegevens, TAanslagRegel& Regel);

    // The copies of the persons' records, taken when read or claimed.
    std::array<TUitstelRecord, 2> UitstelKopie;
    PERSOONSLID(PersoonEigenRegel, UitstelKopie);  // WisselPersonen, which the register walks
    TUitstelbestand Register;

private:
    bool ClaimUitstelRecordsKern();
    void LeesUitstelRecordsKern();
    void HaalUitstelRecordKern(int P, bool Claim);
    void OntgrendelUitstelRecordKern(const AnsiString& Bsn);
    void KoppelUitstelbestandKern(int P);
    void OntkoppelUitstelbestandKern(int P);
    void ZetDatumVerzondenKern(int P);
    bool MeldUitstelAfKern(int P, const AnsiString& Datum);
    // Leaves state 1 without writing back: the record's lock goes with it.
    void ZetStaat(int P, uint8_t Staat);
    void Claimt(int P, Int32 RecordNr);
    // Locks record Nr for person P and takes it over as read under the lock; refused, P gets Gevonden, the
    // record as the search read it. True when P now holds the record. A register in use elsewhere is said once
    // and sets Bezet; while Bezet is set the lock is not tried again, since each try waits the whole time limit.
    bool NeemRecordOver(int P, Int32 Nr, const TUitstelRecord& Gevonden, bool& Bezet);
    AnsiString Aangiftebestand() const;

    bool RegisterAanwezig_ = false;
    std::function<AnsiString()> AangiftebestandBron_;
    // The record each person in state 1 holds locked.
    std::array<Int32, 2> GeclaimdRecord_{};
    PERSOONSLID(PersoonEigenRegel, GeclaimdRecord_);
};
