#pragma once
// The enterprises of the return: each one a TWbStream that holds the image of its annual-accounts
// file, its enterprise record and its special-investment cards, and the ordered list TOndernemingen
// with the current-enterprise switch.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/VitIOStream.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/RecordHulp.h"
#include "platform/rt/Bytes.h"
#include "platform/rt/Cp1252.h"
#include "returndata/AangifteHooks.h"
#include "returndata/Investeringen.h"
#include "returndata/RecordIndeling.h"

using rt::AnsiString;
using rt::Int32;

// The layout of the enterprise record, 832 bytes, stored whole as record 1025 of the return file. The
// bytes that no reader here names belong to the annual-accounts screens and are kept as they are.
struct TOndernemingsrecordIndeling : indeling::TVeldsoorten<TOndernemingsrecordIndeling> {
    static constexpr std::size_t Grootte = 832;

    static constexpr G Eigenaar{"Eigenaar", 0};  // 0 filer, 1 partner, 2 both
    static constexpr B DocumentIdVlag{"DocumentIdVlag", 4};
    static constexpr V Bewaard5{"Bewaard5", 5, 3};
    static constexpr G Soort{"Soort", 8};
    static constexpr T Bestandsnaam{"Bestandsnaam", 12, 40};
    static constexpr B PadOpgeslagen{"PadOpgeslagen", 53};
    static constexpr T Pad{"Pad", 54, 128};
    static constexpr T Naam{"Naam", 183, 40};
    static constexpr T Rechtsvormcode{"Rechtsvormcode", 224, 2};
    static constexpr V Bewaard227{"Bewaard227", 227, 6};
    static constexpr T Keuze1{"Keuze1", 233, 1};
    static constexpr T Keuze2{"Keuze2", 235, 1};
    static constexpr V Bewaard237{"Bewaard237", 237, 3};
    // What the recalculation of the annual accounts carries into the record: the fiscal capital at the
    // start and the end of the year (post 21035 amounts 6 and 3) and the other fiscal reserves at the end.
    static constexpr G VermogenBegin{"VermogenBegin", 240};
    static constexpr G VermogenEind{"VermogenEind", 244};
    static constexpr G OverigeReservesEind{"OverigeReservesEind", 248};
    static constexpr T EigenaarLetter{"EigenaarLetter", 252, 1};
    static constexpr T Soortcode{"Soortcode", 254, 1};
    static constexpr V Bewaard256{"Bewaard256", 256, 16};
    // The fiscal totals of assets (post 21020) and liabilities (post 21021), the old-age reserve (post
    // 21030) and the profit balance (post 21022), each at the start and the end of the year.
    static constexpr G ActivaBegin{"ActivaBegin", 272};
    static constexpr G ActivaEind{"ActivaEind", 276};
    static constexpr G PassivaBegin{"PassivaBegin", 280};
    static constexpr G PassivaEind{"PassivaEind", 284};
    static constexpr G OudedagsreserveBegin{"OudedagsreserveBegin", 288};
    static constexpr G OudedagsreserveEind{"OudedagsreserveEind", 292};
    static constexpr G SaldoWinstBegin{"SaldoWinstBegin", 296};
    static constexpr G SaldoWinstEind{"SaldoWinstEind", 300};
    // The kind of accounts: 1 personal, 2 the share screen, 3 other.
    static constexpr G Rekeningsoort{"Rekeningsoort", 304};
    // Result slots 0-102.
    static constexpr G Resultaten{"Resultaten", 308, 103};
    // Fields of the share screen, per person: the capital at the end and at the start of the year, the
    // profit share, and the partner table (per person the old-age reserve, then the other fiscal reserves).
    static constexpr G Eindvermogen{"Eindvermogen", 720, 2};
    static constexpr G Beginvermogen{"Beginvermogen", 728, 2};
    static constexpr G Winstaandeel{"Winstaandeel", 736, 2};
    static constexpr G Partnertabel{"Partnertabel", 744, 4};
    static constexpr V Bewaard760{"Bewaard760", 760, 72};

    // Result slots with a name of their own.
    static constexpr G Volgnummer = Resultaten.Element("Volgnummer", 57);
    static constexpr G Rechtsvormsoort = Resultaten.Element("Rechtsvormsoort", 58);
    static constexpr G Vorigjaarwaarde = Resultaten.Element("Vorigjaarwaarde", 60);

    // The result array as the return's calculation counts its elements: element k is the int32 at
    // 264 + 4k, a second view of the bytes above, so element 11 + s is result slot s. That is where each
    // element the calculation takes holds its figure: 6 the old-age reserve at the start of the year (288);
    // 12, 13, 16, 17 the equalisation and reinvestment reserves' additions and releases (slots 1, 2, 5,
    // 6); 18 the partner's remuneration (slot 7); 42, 43 the old-age reserve's addition and release
    // (slots 31, 32); 55 the cessation profit (slot 44).
    static constexpr G Rekenresultaten{"Rekenresultaten", 264, 64};

    static constexpr auto Velden = indeling::Lijst(
        Eigenaar, DocumentIdVlag, Bewaard5, Soort, Bestandsnaam, PadOpgeslagen, Pad, Naam, Rechtsvormcode, Bewaard227,
        Keuze1, Keuze2, Bewaard237, VermogenBegin, VermogenEind, OverigeReservesEind, EigenaarLetter, Soortcode,
        Bewaard256, ActivaBegin, ActivaEind, PassivaBegin, PassivaEind, OudedagsreserveBegin, OudedagsreserveEind,
        SaldoWinstBegin, SaldoWinstEind, Rekeningsoort, Resultaten, Eindvermogen, Beginvermogen, Winstaandeel,
        Partnertabel, Bewaard760);
};
static_assert(indeling::Betegelt(TOndernemingsrecordIndeling::Velden, TOndernemingsrecordIndeling::Grootte));
static_assert(indeling::Binnen(TOndernemingsrecordIndeling::Rekenresultaten, 0, TOndernemingsrecordIndeling::Grootte));

// The enterprise record, read and written through its layout; the accessors below bear the fields' names.
struct TOndernemingsrecord : indeling::TByteRecord<TOndernemingsrecordIndeling> {
    using I = TOndernemingsrecordIndeling;

    Int32 Eigenaar() const { return Getal(I::Eigenaar); }
    void ZetEigenaar(Int32 v) { ZetGetal(I::Eigenaar, v); }
    uint8_t DocumentIdVlag() const { return Byte(I::DocumentIdVlag); }
    void ZetDocumentIdVlag(bool v) { ZetByte(I::DocumentIdVlag, v ? 1 : 0); }
    Int32 Soort() const { return Getal(I::Soort); }
    void ZetSoort(Int32 v) { ZetGetal(I::Soort, v); }
    AnsiString Bestandsnaam() const { return Tekst(I::Bestandsnaam); }
    void ZetBestandsnaam(std::string_view s) { ZetTekst(I::Bestandsnaam, s); }
    uint8_t PadOpgeslagen() const { return Byte(I::PadOpgeslagen); }
    void ZetPadOpgeslagen(uint8_t v) { ZetByte(I::PadOpgeslagen, v); }
    AnsiString Pad() const { return Tekst(I::Pad); }
    void ZetPad(std::string_view s) { ZetTekst(I::Pad, s); }
    AnsiString Naam() const { return Tekst(I::Naam); }
    void ZetNaam(std::string_view s) { ZetTekst(I::Naam, s); }
    AnsiString Rechtsvormcode() const { return Tekst(I::Rechtsvormcode); }
    void ZetRechtsvormcode(std::string_view s) { ZetTekst(I::Rechtsvormcode, s); }
    AnsiString Keuze1() const { return Tekst(I::Keuze1); }
    void ZetKeuze1(std::string_view s) { ZetTekst(I::Keuze1, s); }
    AnsiString Keuze2() const { return Tekst(I::Keuze2); }
    void ZetKeuze2(std::string_view s) { ZetTekst(I::Keuze2, s); }
    AnsiString EigenaarLetter() const { return Tekst(I::EigenaarLetter); }
    void ZetEigenaarLetter(std::string_view s) { ZetTekst(I::EigenaarLetter, s); }
    AnsiString Soortcode() const { return Tekst(I::Soortcode); }
    void ZetSoortcode(std::string_view s) { ZetTekst(I::Soortcode, s); }
    Int32 ActivaBegin() const { return Getal(I::ActivaBegin); }
    Int32 ActivaEind() const { return Getal(I::ActivaEind); }
    Int32 PassivaBegin() const { return Getal(I::PassivaBegin); }
    Int32 PassivaEind() const { return Getal(I::PassivaEind); }
    // The fiscal capital (post 21035) at the start and at the end of the year and the profit balance of the
    // year (post 21022), as the recalculation of the annual accounts stores them.
    Int32 FiscaalVermogenBegin() const { return Getal(I::VermogenBegin); }
    Int32 FiscaalVermogenEind() const { return Getal(I::VermogenEind); }
    Int32 Winstsaldo() const { return Getal(I::SaldoWinstEind); }
    // The fiscal reserves other than the old-age reserve at the end of the year (posts 21031 less 21030).
    Int32 OverigeReservesEind() const { return Getal(I::OverigeReservesEind); }
    // The accounts kind as the recalculation stores it: 1 and 3 accounts of the owner's own, 2 a
    // partnership's accounts divided over the persons on the share screen (010.10).
    Int32 Rekeningsoort() const { return Getal(I::Rekeningsoort); }
    void ZetRekeningsoort(Int32 v) { ZetGetal(I::Rekeningsoort, v); }
    // Result slot k (0-102).
    Int32 Resultaat(int k) const { return Getal(I::Resultaten, k); }
    // Element k (0-63) of the result array as the return's calculation counts it (Rekenresultaten).
    Int32 Rekenresultaat(int k) const { return Getal(I::Rekenresultaten, k); }
    void ZetResultaat(int k, Int32 v) { ZetGetal(I::Resultaten, k, v); }
    // The person's result row: figure f (1-20) of person p is result slot 60 + 20p + f (slots 61-100).
    Int32 Resultaatcijfer(int p, int f) const { return Resultaat(Rijslot(p, f)); }
    void ZetResultaatcijfer(int p, int f, Int32 v) { ZetResultaat(Rijslot(p, f), v); }
    // The third row: one figure per person, slots 101 and 102.
    Int32 DerdeRij(int p) const { return Resultaat(101 + Persoon(p)); }
    void ZetDerdeRij(int p, Int32 v) { ZetResultaat(101 + Persoon(p), v); }
    // Fields of the share screen, per person p.
    Int32 Eindvermogen(int p) const { return Getal(I::Eindvermogen, Persoon(p)); }
    void ZetEindvermogen(int p, Int32 v) { ZetGetal(I::Eindvermogen, Persoon(p), v); }
    Int32 Beginvermogen(int p) const { return Getal(I::Beginvermogen, Persoon(p)); }
    void ZetBeginvermogen(int p, Int32 v) { ZetGetal(I::Beginvermogen, Persoon(p), v); }
    Int32 Winstaandeel(int p) const { return Getal(I::Winstaandeel, Persoon(p)); }
    void ZetWinstaandeel(int p, Int32 v) { ZetGetal(I::Winstaandeel, Persoon(p), v); }
    // Entry i (0 the old-age reserve, 1 the other fiscal reserves) of person p's partner table.
    Int32 Partnertabel(int p, int i) const { return Getal(I::Partnertabel, 2 * Persoon(p) + Persoon(i)); }
    void ZetPartnertabel(int p, int i, Int32 v) { ZetGetal(I::Partnertabel, 2 * Persoon(p) + Persoon(i), v); }
    // Filer and partner change places: each person's results, share-screen fields and choices go with the person.
    void WisselPersonen() {
        auto wissel = [this](GetalVeld v, int a, int b) {
            const Int32 t = Getal(v, a);
            ZetGetal(v, a, Getal(v, b));
            ZetGetal(v, b, t);
        };
        for (int slot = 61; slot <= 80; ++slot) wissel(I::Resultaten, slot, slot + 20);
        wissel(I::Resultaten, 101, 102);
        for (const GetalVeld& v : {I::Eindvermogen, I::Beginvermogen, I::Winstaandeel}) wissel(v, 0, 1);
        for (int i = 0; i < 2; ++i) wissel(I::Partnertabel, i, 2 + i);
        // Each person's share in the partnership's profit right ("Medegerechtigd").
        const AnsiString keuze1 = Keuze1();
        ZetKeuze1(Keuze2());
        ZetKeuze2(keuze1);
    }
    // The accounts are the owner's own and the capital comparison of the return is made with them: a sole
    // proprietorship, a limited partnership and a partnership's accounts of types 2, 3 and 5. A
    // partnership's whole accounts without reduction (type 4) are not: the personal accounts of type 5
    // carry the persons' parts of it.
    bool EigenJaarstuk() const { return (Rekeningsoort() == 1 || Rekeningsoort() == 3) && !SvZonderHerleiding(); }
    // A partnership's whole accounts without reduction (type 4, legal-form kind 34): no partner's own, each
    // partner's part is his accounts of type 5 ("5.Pers.bij 4", kind 35).
    bool SvZonderHerleiding() const { return Rechtsvormsoort() == 34; }
    bool SvPersoonlijkBij4() const { return Rechtsvormsoort() == 35; }
    // The accounts hold the whole partnership, the other partners' part too: divided on the share screen
    // (kind 2) or kept whole (type 4). A partner's share of them is what is typed for him.
    bool HeelSamenwerkingsverband() const { return Rekeningsoort() == 2 || SvZonderHerleiding(); }
    // What the enterprise brings into person p's capital comparison: the capital at the end and at the start
    // of the year and the profit. Of the owner's own accounts, their fiscal capital and profit balance (of
    // an enterprise of both the partner's half toward zero and the filer the rest, as the results are
    // split); else what the share screen holds for the person, also for a record that no recalculation of
    // its accounts has marked yet.
    struct TPersoonsdeel {
        Int32 Eindvermogen = 0, Beginvermogen = 0, Winst = 0;
    };
    TPersoonsdeel Persoonsdeel(int p) const;
    Int32 Volgnummer() const { return Getal(I::Volgnummer); }
    void ZetVolgnummer(Int32 v) { ZetGetal(I::Volgnummer, v); }
    Int32 Rechtsvormsoort() const { return Getal(I::Rechtsvormsoort); }
    Int32 Vorigjaarwaarde() const { return Getal(I::Vorigjaarwaarde); }
    void ZetVorigjaarwaarde(Int32 v) { ZetGetal(I::Vorigjaarwaarde, v); }

private:
    static int Persoon(int p) { return rt::checked::index(p, 0, 1); }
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
// owner's own accounts feed them with their own capital and profit, Persoonsdeel), for the accounts of a
// whole partnership (kind code "3": divided on that screen, or without reduction, type 4) 6586 (his capital
// at the end, the room of his old-age reserve) and, through the partner table, 6588 (old-age reserve at
// 1-1) and 6587 (other fiscal reserves); the recalculation of the annual accounts leaves them as the screen
// stored them.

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
    PERSOONSLID(PersoonEigenRegel, Bijzondere);  // swapped with the enterprise's other parts
    // The annual-accounts file was not found when it was linked: the enterprise stays in the return,
    // with its record, cards and summary, until the user links the file again.
    bool Ontbreekt = false;
    // The last save of the annual-accounts file failed with an error (not a choice of the user).
    bool OpslagMislukt = false;
    // The last recalculation, on a read or a write of the image, went outside 32 bits. The image is whole
    // and the posts of that run are cleared, so the card can be corrected; the file is not saved.
    bool BerekeningOverschreden = false;

    // The share of person p (0 filer, 1 partner) in the enterprise as typed on its share page (010.10) or
    // on the investments' overview, in percent; 0 when none is typed. Read from the annual-accounts tables
    // while they hold this enterprise's accounts, otherwise as its last recalculation found it.
    long double IngevoerdAandeel(int p) const;
    // Filer and partner change places: the shares kept of the last recalculation go with their person.
    void WisselIngevoerdeAandelen() { std::swap(aandelen_[0], aandelen_[1]); }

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
    // Whether the annual-accounts tables hold this enterprise's accounts now.
    bool TabellenVanDeze() const;

    std::array<long double, 2> aandelen_{};
    PERSOONSLID(PersoonEigenRegel, aandelen_);  // WisselIngevoerdeAandelen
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
