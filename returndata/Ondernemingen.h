#pragma once
// The enterprises of the return: each one a TWbStream that holds the image of its annual-accounts
// file, its enterprise record and its special-investment cards, and the ordered list TOndernemingen
// with the current-enterprise switch.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/VitIOStream.h"
#include "returndata/RecordHulp.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Investeringen.h"

using rt::AnsiString;
using rt::Int32;

// The enterprise record, 832 bytes, stored whole as record 1025 of the return file. Fields are read
// and written at their offsets; the bytes of the screens are kept as they are.
struct TOndernemingsrecord {
    static constexpr std::size_t Grootte = 832;
    std::array<uint8_t, Grootte> Bytes{};

    Int32 Getal(std::size_t off) const { return rt::bytes::getI32(&Bytes.at(off + 3) - 3); }
    void ZetGetal(std::size_t off, Int32 v) { rt::bytes::putI32(&Bytes.at(off + 3) - 3, v); }
    AnsiString Tekst(std::size_t off, std::size_t n) const { return rt::bytes::getShortString(&Bytes.at(off + n) - n, n); }
    void ZetTekst(std::size_t off, std::size_t n, std::string_view s) { rt::bytes::putShortString(&Bytes.at(off + n) - n, n, s); }

    Int32 Eigenaar() const { return Getal(0); }
    void ZetEigenaar(Int32 v) { ZetGetal(0, v); }
    uint8_t DocumentIdVlag() const { return Bytes[4]; }
    void ZetDocumentIdVlag(bool v) { Bytes[4] = v ? 1 : 0; }
    Int32 Soort() const { return Getal(8); }
    void ZetSoort(Int32 v) { ZetGetal(8, v); }
    AnsiString Bestandsnaam() const { return Tekst(12, 40); }
    void ZetBestandsnaam(std::string_view s) { ZetTekst(12, 40, s); }
    uint8_t PadOpgeslagen() const { return Bytes[53]; }
    void ZetPadOpgeslagen(uint8_t v) { Bytes[53] = v; }
    AnsiString Pad() const { return Tekst(54, 128); }
    void ZetPad(std::string_view s) { ZetTekst(54, 128, s); }
    AnsiString Naam() const { return Tekst(183, 40); }
    void ZetNaam(std::string_view s) { ZetTekst(183, 40, s); }
    AnsiString Rechtsvormcode() const { return Tekst(224, 2); }
    void ZetRechtsvormcode(std::string_view s) { ZetTekst(224, 2, s); }
    AnsiString Keuze1() const { return Tekst(233, 1); }
    void ZetKeuze1(std::string_view s) { ZetTekst(233, 1, s); }
    AnsiString Keuze2() const { return Tekst(235, 1); }
    void ZetKeuze2(std::string_view s) { ZetTekst(235, 1, s); }
    AnsiString EigenaarLetter() const { return Tekst(252, 1); }
    void ZetEigenaarLetter(std::string_view s) { ZetTekst(252, 1, s); }
    AnsiString Soortcode() const { return Tekst(254, 1); }
    void ZetSoortcode(std::string_view s) { ZetTekst(254, 1, s); }
    // The fiscal totals of assets (post 21020) and liabilities (post 21021) at the start and at the end of
    // the year, as the recalculation of the annual accounts stores them.
    Int32 ActivaBegin() const { return Getal(272); }
    Int32 ActivaEind() const { return Getal(276); }
    Int32 PassivaBegin() const { return Getal(280); }
    Int32 PassivaEind() const { return Getal(284); }
    // The fiscal capital (post 21035) at the start and at the end of the year and the profit balance of the
    // year (post 21022), as the recalculation of the annual accounts stores them.
    Int32 FiscaalVermogenBegin() const { return Getal(240); }
    Int32 FiscaalVermogenEind() const { return Getal(244); }
    Int32 Winstsaldo() const { return Getal(300); }
    // The accounts kind as the recalculation stores it: 1 and 3 accounts of the owner's own, 2 a
    // partnership's accounts divided over the persons on the share screen (010.10).
    Int32 Rekeningsoort() const { return Getal(304); }
    void ZetRekeningsoort(Int32 v) { ZetGetal(304, v); }
    // Result slot k: the int32 at 308 + 4k.
    Int32 Resultaat(int k) const { return Getal(308 + 4 * static_cast<std::size_t>(k)); }
    void ZetResultaat(int k, Int32 v) { ZetGetal(308 + 4 * static_cast<std::size_t>(k), v); }
    // The person's result row: figure f (1-20) of person p is result slot 60 + 20p + f (slots 61-100).
    Int32 Resultaatcijfer(int p, int f) const { return Resultaat(Rijslot(p, f)); }
    void ZetResultaatcijfer(int p, int f, Int32 v) { ZetResultaat(Rijslot(p, f), v); }
    // The third row: one figure per person, slots 101 and 102.
    Int32 DerdeRij(int p) const { return Resultaat(101 + Persoon(p)); }
    void ZetDerdeRij(int p, Int32 v) { ZetResultaat(101 + Persoon(p), v); }
    // Fields of the share screen, per person p: the capital at the end and at the start of the year, the
    // profit share, and the partner table's entry (the old-age reserve, then the other fiscal reserves).
    Int32 Eindvermogen(int p) const { return Getal(Paar(720, p)); }
    void ZetEindvermogen(int p, Int32 v) { ZetGetal(Paar(720, p), v); }
    Int32 Beginvermogen(int p) const { return Getal(Paar(728, p)); }
    void ZetBeginvermogen(int p, Int32 v) { ZetGetal(Paar(728, p), v); }
    Int32 Winstaandeel(int p) const { return Getal(Paar(736, p)); }
    void ZetWinstaandeel(int p, Int32 v) { ZetGetal(Paar(736, p), v); }
    Int32 Partnertabel(int p, int i) const { return Getal(Paar(Paar(744, p) + 4 * Persoon(p), i)); }
    void ZetPartnertabel(int p, int i, Int32 v) { ZetGetal(Paar(Paar(744, p) + 4 * Persoon(p), i), v); }
    // Filer and partner change places: each person's results and share-screen fields go with the person.
    void WisselPersonen() {
        auto wissel = [this](std::size_t a, std::size_t b) {
            const Int32 t = Getal(a);
            ZetGetal(a, Getal(b));
            ZetGetal(b, t);
        };
        for (std::size_t slot = 61; slot <= 80; ++slot) wissel(308 + 4 * slot, 308 + 4 * (slot + 20));
        wissel(308 + 4 * 101, 308 + 4 * 102);
        for (std::size_t off : {720u, 728u, 736u}) wissel(off, off + 4);
        for (std::size_t off : {744u, 748u}) wissel(off, off + 8);
    }
    // The accounts are the owner's own and the capital comparison of the return is made with them: a sole
    // proprietorship, a limited partnership and a partnership's accounts of types 2, 3 and 5. A
    // partnership's whole accounts without reduction (type 4) are not: the personal accounts of type 5
    // carry the persons' parts of it.
    bool EigenJaarstuk() const { return (Rekeningsoort() == 1 || Rekeningsoort() == 3) && Rechtsvormsoort() != 34; }
    // What the enterprise brings into person p's capital comparison: the capital at the end and at the start
    // of the year and the profit. Of the owner's own accounts, their fiscal capital and profit balance (of
    // an enterprise of both the partner's half toward zero and the filer the rest, as the results are
    // split); else what the share screen holds for the person, also for a record that no recalculation of
    // its accounts has marked yet.
    struct TPersoonsdeel {
        Int32 Eindvermogen = 0, Beginvermogen = 0, Winst = 0;
    };
    TPersoonsdeel Persoonsdeel(int p) const;
    Int32 Volgnummer() const { return Getal(536); }
    void ZetVolgnummer(Int32 v) { ZetGetal(536, v); }
    Int32 Rechtsvormsoort() const { return Getal(540); }
    Int32 Vorigjaarwaarde() const { return Getal(548); }
    void ZetVorigjaarwaarde(Int32 v) { ZetGetal(548, v); }

    bool operator==(const TOndernemingsrecord&) const = default;

private:
    static int Persoon(int p) { return rt::checked::index(p, 0, 1); }
    // Element i (0 or 1) of a pair of int32 at the offset.
    static std::size_t Paar(std::size_t off, int i) { return off + 4 * static_cast<std::size_t>(Persoon(i)); }
    static int Rijslot(int p, int f) { return 60 + 20 * Persoon(p) + rt::checked::index(f, 1, 20); }
};

// What the per-person results hold. The investment computation of the enterprise (Investeringstotalen,
// rows by regulation: 101 small-scale, 102 energy, 103 environment, 105 all together, 119 the special
// investments; area 0 the Netherlands, 1 the Caribbean part, 2 both) fills them for each person; each
// figure is named after the person item that the recalculation adds it to.
//
//   figure  person item                                            from the person's totals
//    1      6222 investments of the book year, own share            105, area 2, field 0
//    2      6221 investments of the book year, whole amounts        105, area 2, field 4 (owners only)
//    3      6223 paid on assets not yet in use                      105, area 2, field 5
//    4      6224 deduction of the book year                         105, area 2, field 11
//    5      6229 energy and environment deduction this year         102 + 103, areas 0 + 1, field 12
//    6      6230 deduction left for later years                     105, area 2, field 13
//    7      6225 small-scale deduction this year, Netherlands       101, area 0, field 12
//    8      6226 small-scale deduction this year, Caribbean part    101, area 1, field 12
//    12     6206 earlier years' cards: paid, not yet in use         105, area 2, field 6
//    14     earlier years' cards: deduction taken before            105, area 2, field 15
//    15     earlier years' cards: deduction                         105, area 2, field 14
//           (6208, the deduction that stood at the start of the year, is figure 15 - figure 14)
//    16     6207 earlier years' cards: left for later years         105, area 2, field 17
//    17     6203 earlier years' cards: deduction this year          105, area 2, field 16
//    18     6204 taken into use in the book year, own share         101, areas 0 + 1, field 1
//    19     6205 special investments of the person, own share       119, area 2, field 0
//    20     6217 energy and environment investments, own share      102 + 103, areas 0 + 1, field 0
//   third   6216 energy and environment deduction                   102 + 103, areas 0 + 1, field 11
// Figures 9, 10, 11 and 13 feed no item and stay 0. The share screen's fields at 720-759 feed 6366
// (capital at the end), 6367 (at the start), 6374 (profit share) for accounts divided on that screen (the
// owner's own accounts feed them with their own capital and profit, Persoonsdeel) and, through the
// partner table, 6588 (old-age reserve) and 6587 (other fiscal reserves); the recalculation of the annual
// accounts leaves them as the screen stored them.

// The most enterprise records a return file may hold, and the text of the read failure beyond.
inline constexpr Int32 MaxOndernemingen = 100;
inline constexpr const char* TeveelOndernemingen = "Stream bevat meer dan 100 ondernemingen";

// The file states.
inline constexpr uint8_t GeenBestand = 0;
inline constexpr uint8_t BestandGeladen = 1;
inline constexpr uint8_t BestandAlleenLezen = 3;
inline constexpr uint8_t BestandNietGevonden = 5;

class TWbStream : public TGegevensStream {
public:
    TWbStream();

    uint8_t Bestandsstatus = GeenBestand;
    std::array<Int32, 36> Ondernemingstotalen{};
    AnsiString Meldingstekst;
    uint8_t Opslaanvlag = 1;
    bool VorigeEditie = false;
    TOndernemingsrecord Ondernemingsrecord;
    TBijzondereKaarten Bijzondere{};
    // The annual-accounts file was not found when it was linked: the enterprise stays in the return,
    // with its record, cards and summary, until the user links the file again.
    bool Ontbreekt = false;
    // The last save of the annual-accounts file failed with an error (not a choice of the user).
    bool OpslagMislukt = false;
    // The last recalculation, on a read or a write of the image, went outside 32 bits. The image is whole
    // and the posts of that run are cleared, so the card can be corrected; the file is not saved.
    bool BerekeningOverschreden = false;

    bool KoppelJaarstukken();
    bool SlaJaarstukkenOp();
    AnsiString JaarstukkenbestandNaam() const;
    AnsiString OndernemingNaam() const;
    bool HeeftJaarstukken() const;
    void RekenJaarstukkenDoor();

private:
    void Schrijf() override;
    void Lees() override;
    void WisNaLeesfout() override;
};

class TOndernemingen {
public:
    Int32 Huidig = -1;

    Int32 Count() const { return static_cast<Int32>(items_.size()); }
    TWbStream& GetOnderneming(Int32 index);
    TWbStream& HuidigeOnderneming();
    bool HeeftHuidige() const { return Huidig >= 0 && Huidig < Count(); }
    Int32 VoegToe(const TOndernemingsrecord& record);
    Int32 NieuweOnderneming();
    void VerwijderOnderneming(Int32 index);
    bool WisselOnderneming(Int32 index);
    void HerlaadAlle();
    bool HeeftJaarstukken() const;
    void WisAlles();

private:
    std::vector<std::unique_ptr<TWbStream>> items_;
};

// The one list of the open return.
extern TOndernemingen Ondernemingen;

// The enterprise current when the guard was made is current again when it ends, also on an exception;
// with none current then, nothing is switched.
class TOndernemingTerug {
public:
    TOndernemingTerug() : huidig_(Ondernemingen.Huidig) {}
    ~TOndernemingTerug();
    TOndernemingTerug(const TOndernemingTerug&) = delete;
    TOndernemingTerug& operator=(const TOndernemingTerug&) = delete;

private:
    Int32 huidig_;
};

// The annual-accounts extension.
AnsiString JaarstukkenBestandstype();
// Last year's extension.
AnsiString VorigJaarstukkenBestandstype();
void ZetJaarstukkenbestand(std::string_view pad, TOndernemingsrecord& record);
AnsiString JaarstukkenbestandNaam(const TOndernemingsrecord& record);
void LeegOndernemingsrecord(TOndernemingsrecord& record);
Int32 ZoekOnderneming(const TOndernemingsrecord& record);
bool KoppelNieuweJaarstukken(TWbStream& onderneming);
Int32 NieuweJaarstukken();
bool NieuweJaarstukkenVanRecord(const TOndernemingsrecord& record);
AnsiString KortBestandsnaam(std::string_view naam, std::size_t lengte);
// Links an enterprise whose file was missing (or another one) to the file at this path and loads it.
bool HerkoppelJaarstukken(TWbStream& onderneming, std::string_view pad);

// The return file's enterprise records (1025 with 1027, 1024 with 1016, 1018). The program registers
// it at start-up with RegistreerOndernemingenHooks(&OndernemingenRecords()).
class TOndernemingenRecords : public TOndernemingenHooks {
public:
    void SchrijfOndernemingen(TVitIOStream& stream) override;
    void SchrijfPriveInvesteringen(TVitIOStream& stream) override;
    void SchrijfOndernemingstotalen(TVitIOStream& stream) override;
    void LeesOndernemingen(TVitIOStream& stream, bool vorigeEditie) override;
    void LeesPriveInvesteringen(TVitIOStream& stream) override;
    void LeesOndernemingstotalen(TVitIOStream& stream, bool vorigeEditie) override;
    void WisOndernemingen() override;

private:
    // The enterprises whose records the last write put in the file, in order: their summaries follow.
    std::vector<const TWbStream*> geschreven_;
};
TOndernemingenRecords& OndernemingenRecords();
