#pragma once
// The client of the deferment register that the program shares with its sibling program: the records of
// the return's persons are claimed while the return is edited, re-read when it is read-only, and released
// when it is left. One object serves the program (UitstelClient()): the program block registers its own
// (TUitstelKoppeling, UitstelKoppeling.h). Until one is registered, and in tests, a stand-in with the link
// switched off answers: nothing is claimed, and every release succeeds.
#include <functional>
#include <memory>

#include "platform/rt/Cp1252.h"
#include "platform/rt/StringList.h"

class TUitstelClient {
public:
    virtual ~TUitstelClient() = default;

    // The link with the register is switched on.
    virtual bool LinkAan() const { return false; }
    // Whether the register was found at start-up (the main form's settings step tells).
    virtual void ZetRegisterAanwezig(bool /*Aanwezig*/) {}
    // Where the open return's file name (with path, without extension) is asked when a record is filled.
    virtual void ZetAangiftebestandBron(std::function<rt::AnsiString()> /*Bron*/) {}
    // Releases the records this user holds for the open return; false when the register refused.
    virtual bool GeefUitstelRecordsVrij() { return true; }
    // Gives up the records claimed for the open return without writing them back (the user chose to go on
    // without the release); nobody is left claimed.
    virtual void LaatUitstelRecordsLos() {}
    // Unlocks the record of this BSN (after a crash it may still be marked as ours).
    virtual void OntgrendelUitstelRecord(const rt::AnsiString& /*Bsn*/) {}
    // Claims the records of filer and partner for this user.
    virtual void ClaimUitstelRecords() {}
    // Re-reads the records of filer and partner without claiming them.
    virtual void LeesUitstelRecords() {}
    // The lines of the list of returns ready to send, which the main form shows; none without a link.
    virtual rt::StringList KlaarstaandeAangiften() { return {}; }
    // Processes the sending program's status list into the register; whether anything was processed.
    virtual bool WerkUitstelbestandBij() { return false; }
    // The register file in the deferment folder.
    virtual rt::AnsiString UitstelBestandsnaam(const rt::AnsiString& Map);
    // Reads the person's record (0 filer, 1 partner) again, claiming it for this user when asked; the
    // person's link state becomes 1 when claimed, 2 while another user holds it.
    virtual void HaalUitstelRecord(int /*Persoon*/, bool /*Claim*/) {}
    // Links the person to the register (link flag 1) or unlinks it (link flag 0).
    virtual void KoppelUitstelbestand(int /*Persoon*/) {}
    virtual void OntkoppelUitstelbestand(int /*Persoon*/) {}
    // Records today as the date the person's return was reported sent.
    virtual void ZetDatumVerzonden(int /*Persoon*/) {}
    // Records the date and the computed assessment of the person in the register; true on success.
    virtual bool MeldUitstelAf(int /*Persoon*/, const rt::AnsiString& /*Datum*/) { return false; }
    // The sending program's status list; empty when it does not exist.
    virtual rt::AnsiString GeefStatuslijstNaam() { return {}; }
    // "Verwissel aangever - partner": what the client keeps of each person (the record he holds, its copy) goes
    // with him, as his link state does.
    virtual void WisselPersonen() {}
};

// The deferment folder ("Dir_Uitstel", at most 255 characters).
inline rt::AnsiString Dir_Uitstel;

// The program's client; the link-off stand-in until one is registered.
TUitstelClient& UitstelClient();
// Registers the client (nullptr: the stand-in again). The object must outlive its use.
void RegistreerUitstelClient(TUitstelClient* Client);
