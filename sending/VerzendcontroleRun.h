#pragma once
// One run of the check before sending: its areas in the order in which they run, each a routine of the
// run, with the read-only view of the return they share.
#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "calculation/AangeverPartner.h"
#include "calculation/Biljetsoort.h"
#include "calculation/Kwalificatie.h"
#include "calculation/LeningRegel.h"
#include "calculation/Lijfrente.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekentabbladen.h"
#include "calculation/Statusvragen.h"
#include "calculation/Toeslagen.h"
#include "calculation/WinstOndernemingen.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/Getallen.h"
#include "foundation/Meldingen.h"
#include "foundation/Starten.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/FiscDatLanden.h"
#include "returndata/Investeringen.h"
#include "returndata/Jaarstukken.h"
#include "returndata/KaartRecords.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"
#include "returndata/Specificaties.h"
#include "sending/Verzendcontrole.h"
#include "sending/VerzendcontroleTeksten.h"
#include "sending/Verzendmedium.h"
#include "xbrl/XbrlBase.h"
#include "xbrl/XbrlDblZel.h"

class TVerzendControleRun {
public:
    TVerzendControleRun(TWarningList& Lijst, bool BijVerzenden, const TVerzendControleBron& Bron)
        : Lijst_(Lijst), BijVerzenden_(BijVerzenden), Bron_(Bron) {}

    void Voer();
    bool MagVerzenden() const { return MagVerzenden_; }

    struct TGebied {
        std::string_view Naam;
        void (TVerzendControleRun::*Stap)();
    };
    static const std::array<TGebied, 20> Gebieden;

private:
    TWarningList& Lijst_;
    bool BijVerzenden_;
    const TVerzendControleBron& Bron_;
    bool MagVerzenden_ = true;
    std::array<Int32, 2> B_{9, 9};
    PERSOONSLID(Afgeleid, B_);  // of one run of the checks
    Int32 Bj_ = 9;
    std::array<AnsiString, 2> Pre_;
    PERSOONSLID(Afgeleid, Pre_);

    // ---- the read-only view of the return
    static bool Partner() { return PartnerAanwezig != 0; }
    static int Personen() { return Partner() ? 2 : 1; }
    static Int32 V(int p, int n) { return T(BerekeningsVariant[Pers(p)], p, n); }
    static Int32 V0(int p, int n) { return T(0, p, n); }
    static Int32 V1(int p, int n) { return T(1, p, n); }
    static Int32 V2(int p, int n) { return T(2, p, n); }
    static Int32 Tk(int p, int n) { return cTotS(p, n); }
    static Int32 P(int p, int n) { return PersoonsItem(p, n); }
    static const AnsiString& X(int p, int n) { return PersoonsTekst(p, n); }
    static const AnsiString& Kc(int p, int n) { return PersoonsCode(p, n); }
    static bool Kj(int p, int n) { return Kc(p, n) == "j"; }
    static const AnsiString& G(int n) { return AlgemeneCode(11000 + n); }
    // Entry n of the person's world-income table, as the Wereld/PH pages and the last recalculation left it.
    static Int32 W(int p, int n) { return WereldinkomenEntry(Pers(p), n); }
    static const char* RubPersoon(int p) { return p == 0 ? VcRubAangever : VcRubPartner; }

    // The one write besides the conversion flag: a validated country code is upper-cased in place.
    static bool LandGoed(int p, int Item, bool NLD, bool Leeg, bool Volledig) {
        return LandcodeGoed(PersoonsTekst(p, Item), NLD, Leeg, Volledig);
    }
    // A country in the first Tekens characters of a card's column, validated and upper-cased in place; Land gets
    // the code as validated.
    static bool LandInKolom(AnsiString& Kolom, std::size_t Tekens, bool NLD, bool Leeg, bool Volledig,
                            AnsiString& Land) {
        Land = Kolom.substr(0, Tekens);
        const bool Goed = LandcodeGoed(Land, NLD, Leeg, Volledig);
        Kolom.replace(0, std::min(Tekens, Kolom.size()), Land.substr(0, Tekens));
        return Goed;
    }
    static AnsiString LandNotitie(const AnsiString& Code) { return Code == "XXX" ? AnsiString(VcXxxNotitie) : ""; }

    void Waarschuw(Int32 Soort, const AnsiString& Melding, const AnsiString& Rubriek, Int32 Persoon,
                   const AnsiString& HelpAnker = "");
    // Whether this run named the person's finding in these words already.
    bool AlGenoemd(const AnsiString& Melding, int p) const;
    void ControleerLengte(const AnsiString& Tekst, std::size_t Max);

    // ---- the areas
    void GebiedSysteemdatum();
    void GebiedVerzonden();
    void GebiedConversie();
    void GebiedLijfrenten();
    void GebiedEigenWoning();
    void GebiedKapitaalverzekeringen();
    void GebiedZorgThuis();
    void GebiedAftrekposten();
    void GebiedPersoonsgegevens();
    void GebiedVerliesverrekening();
    void GebiedKaartenBox3();
    void GebiedBiljetEnNamen();
    void GebiedBuitenland();
    void GebiedKwalificatieKantoor();
    void GebiedOndernemingen();
    void GebiedJaarstukken();
    void GebiedTipsEnToeslagbasis();
    void GebiedToeslagen();
    void GebiedPerPersoon();
    void GebiedAantekeningen();

    void Geboortedatums(int p);
    void KinderenKindgebondenBudget();
    void BuitenlandPersoon(int p);
    void AftrekpostenPersoon(int p);
    void LooninkomenPersoon(int p);
    void AanslagAfgezet();
    void Combinatiekorting();
    void OuderenEnApv();
    void AanslagPersoon(int p);
    void Zeescheepvaart(int p);
    void Verzendmedium();
    void MediumTekst(int p, const AnsiString& Voor);
    static bool GeenBiljetMaarVerzending(int p) { return Aangiftemedium(p) != "g" && Kc(p, 12010) == "g"; }
    void Onderneming(Int32 I);
    void ForZonderEigenJaarstuk(const TOndernemingsrecord& R, const AnsiString& Naam);
    void Type5ZonderVerband(const TOndernemingsrecord& R, const AnsiString& Naam);
    static bool LandbouwZonderKeuze(Int32 I);
    static AnsiString Valuta() {
        AnsiString Teken;
        ValutaTeken(Teken);
        return Teken;
    }
    void KaartScan(char Scan);
    // What typing refuses but a file may hold, which the calculation or the message drops: a minus in a card
    // column that takes none, a date or period on a card or of a person that typing would refuse, a WOZ object
    // number that is no number.
    void KaartKolommen();
    void AantallenAandelen();
    void DatumVelden();
    // A date (Periode: a period ddmm-ddmm) with a byte other than a digit, the period's hyphen aside.
    static bool GeenCijfers(const AnsiString& Tekst, bool Periode);
    // What is wrong with a date or period as the calculation and the message read it, by typing's own rule (a
    // byte that is no digit, no date or period that exists, an end before the begin), as the end of a finding
    // that begins with its name: empty when nothing.
    static AnsiString DatumFout(const AnsiString& Tekst, bool Periode);
    // The cards of a period the person's form does not have, which count nowhere.
    void KaartenBuitenBiljet();
    // The partner's figures a return without a partner still holds, which count nowhere.
    void GegevensAfwezigePartner();
    static AnsiString RubriekNamen(const std::vector<AnsiString>& Rubrieken);

    // The second card-total table: 6 for the filer, 7 for the partner.
    static Int32 Tt(int p, int n) { return TotaalItem(6 + (p == 0 ? 0 : 1), n); }
    // Each card of the rubric with the person's letters, in the card table's order.
    template <class F>
    static void VcPerKaart(int p, std::string_view Code, F Doe) {
        const AnsiString Letters = PersoonLetters(Pers(p), 0, true);
        Int32 Positie = 0;
        while (VolgendeKaart(Positie, Letters, Code) == 1) Doe(static_cast<const TKaart&>(HuidigeKaart));
    }
    void PremieplichtPersoon(int p);
    // The duplicate-tuple check of the person's message; AlleenRubrieken: only the lines that name their rubric,
    // the error that ends the message's build (more cards of a rubric than it takes).
    void DubbeleTuples(int p, bool AlleenRubrieken);
    // Some rubric holds more active cards than the message takes of a rubric.
    static bool MeerKaartenDanHetBerichtNeemt();
};
