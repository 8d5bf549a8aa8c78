#pragma once
// The send files of a return: one XBRL message per person (0 filer, 1 partner) under a new run number, kept
// on disk while the client's approval is awaited, handed to the sending program with its send request, or
// recorded as sent on paper. A failed making puts the run numbers and names back and removes what it wrote;
// the return is saved in every case.
//
// Return values used: person code 31 the medium letter, 34 made again at approval time; texts 10028 BSN,
// 10031 send-file name, 10190 the fingerprint of the kept send file; person-block item 6495 the run number;
// general codes 21 lock afterwards, 28 the approval way, 33 placing now, 34 with send reports, 48 wait for
// approval, 50 made and waiting.
//
// A kept send file is placed only as it was made: its fingerprint is kept beside the send-file name, in a
// text field of the person record that nothing else uses (so the return file keeps its layout), and a file
// that differs from it is refused. A kept file that cannot be compared (made by an earlier version without a
// fingerprint, or under another run: an older copy of the return) is placed only when the user says so after
// the check, or made again.
//
// The kept file lives in a folder of the sending program's storage areas, held open while it is made, read
// and deleted: a folder of the data area that a colleague replaced by a link is refused, naming it.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"
#include "platform/rt/MemoryStream.h"
#include "platform/rt/StringList.h"
#include "foundation/VitUtils.h"
#include "returndata/Persoonsrecords.h"
#include "sending/QtrOverdracht.h"

class TXbrl_Zel;
struct TXbrlMelding;

using rt::AnsiString;

// The user stopped the message's check against the taxonomy ("Annuleren"): nothing went wrong, so the
// action says so as information, not as an error.
class EVerzendGeannuleerd : public EVitFouten {
    using EVitFouten::EVitFouten;
};

inline constexpr int RunnummerItem = 6495;
inline constexpr int VerzendNaamTekst = 10031;
inline constexpr int VerzendVingerafdrukTekst = 10190;
inline constexpr int OpnieuwGemaaktCode = 12034;

// What the main form keeps per person for its send files, and what the steps ask of it.
struct TVerzendWerk {
    std::array<rt::StringList, 2>& Bestanden;
    std::array<rt::MemoryStream, 2>& Stromen;
    // The return's file (the request names it without folder).
    AnsiString Aangiftebestand;
    // Saves the return (the framework's save core).
    std::function<void()> Opslaan;
    // Tells the main form that files were placed with the sending program.
    std::function<void()> Geplaatst;
    // The notice about amended returns (the main form's hook); unset, the notice when it is due.
    std::function<void()> WijzigingNaAanslag;
    // The hourglass while the files are handed over.
    std::function<void(bool Aan)> Zandloper;
    // Per person: placed before and, as the user chose, not placed again; and placed (now or before) by
    // the last placing.
    std::array<bool, 2> EerderGeplaatst{};
    PERSOONSLID(Afgeleid, EerderGeplaatst);  // of one placing
    std::array<bool, 2> InQtr{};
    PERSOONSLID(Afgeleid, InQtr);
};

// The send request and the send-report file of each person, kept between making and placing.
std::array<TVerzendOpdracht, 2>& VerzendStatusrecs();
std::array<AnsiString, 2>& VerzendverslagBestanden();

// The builder of the XBRL message; unset, the return's own (tests put a failing one in its place).
using TXbrlBouwer = std::function<bool(TXbrl_Zel& Bericht, std::uint8_t Persoon, std::vector<TXbrlMelding>* Meldingen)>;
TXbrlBouwer& VerzendXbrlBouwer();

// What identifies a kept send file as made: the run number it was made under, ":" and the first 128 bits of the
// SHA-256 of its bytes in hexadecimal (at most 36 characters).
AnsiString VerzendVingerafdruk(rt::Int32 Run, std::string_view Bytes);

// Nine-digit BSN + kind letter + run number (at least two digits) + "-20".
AnsiString MaakVerzendNaam(int Persoon, const AnsiString& Bsn, rt::Int32 Run);
// Raises "Runnummer > 999!".
void NieuwRunnummer();
// "*" without a send-file name; else the send folder (the web folder for "w" outside the database edition)
// + name + ".xbrl".
AnsiString VerzendbestandNaam(int Persoon);
bool BewaarVerzendbestand(int Persoon);
// The partner is sent for: the return has a fiscal partner.
bool VerzendMetPartner();
void VulStatusrec(const TVerzendWerk& Werk, int Persoon);
// Whether the person gets a send file by the medium and the BSN (rewritten as nine digits); raises for a
// missing or impossible medium and for an electronic person's invalid BSN.
bool VerzendbestandTeMaken(int Persoon);
void MaakVerzendbestand(TVerzendWerk& Werk, int Persoon);
void WisVerzendbestand(TVerzendWerk& Werk, int Persoon);
// Inside the busy window; an error passes on after the rollback, the return saved in any case.
void MaakVerzendbestanden(TVerzendWerk& Werk, bool Aangever, bool Partner);
// The lines shown; posts the placement notice when something went through the sending program.
AnsiString PlaatsVerzendbestanden(TVerzendWerk& Werk);
// At an approval: the loaded send files whose messages the sending program's lists hold already were placed
// before (by an approval whose saving failed, or that was not kept). The user is asked whether to place them
// again; No marks them placed before, and the placing leaves them as they are.
void VraagNaEerderePlaatsing(TVerzendWerk& Werk);
// What a save that failed after a placing leaves undone, said with its failure: the client's approval and, on the
// road that locks the return after the placing (Vergrendelen), the lock.
AnsiString OpslagNaPlaatsenGevolg(const TVerzendWerk& Werk, bool Vergrendelen);
// The kept file back into the person's send file for placing, or made again when it is gone and the user
// wants it. A file larger than any message, one the check refuses, one that differs from the file made under
// this run number, one in a folder that is a link or one that is a link itself raises the refusal; one that
// cannot be compared asks first (made again, placed as it is, or not placed). False when nothing is placed.
bool LaadVerzendbestand(TVerzendWerk& Werk, int Persoon);
void MarkeerAfgekeurd(int Persoon);
// The message after making the files while the client's approval is awaited.
AnsiString AangemaaktTekst(bool Aangever, bool Partner);

// The notice about amended returns after an assessment, when the partner's run number is 1 or more.
bool WijzigingNaAanslagNodig();
void ToonWijzigingNaAanslag();

// The main window's send actions (making, approval, deferment notification, send-report preview) and the
// notice hook of unlocking.
void RegistreerVerzendbestandMaken();
