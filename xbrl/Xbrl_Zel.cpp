#include "xbrl/Xbrl_Zel.h"

#include <memory>

#include "calculation/Biljetsoort.h"
#include "calculation/Namenkaart.h"
#include "calculation/Rekenstaat.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"
#include "xbrl/ICompDJ.h"
#include "xbrl/IDecNL.h"
#include "xbrl/IDecWorld.h"
#include "xbrl/IDeclDJ.h"
#include "xbrl/IDeclDom.h"
#include "xbrl/IDeclDomAbr.h"
#include "xbrl/IDeclDomNL.h"
#include "xbrl/IDeclFor.h"
#include "xbrl/IDeclForNL.h"
#include "xbrl/IPartDJ.h"
#include "xbrl/IPartDom.h"
#include "xbrl/IPartDomAbr.h"
#include "xbrl/IPartDomNL.h"
#include "xbrl/IPartFor.h"
#include "xbrl/IPartForNL.h"
#include "xbrl/IPartNL.h"
#include "xbrl/IPartWorld.h"
#include "xbrl/MAbroad.h"
#include "xbrl/MNed.h"

namespace {

// The person field of the citizen service number.
constexpr int BsnVeldXbrlZel = 10028;

// What happens on every way out: the messages go to the caller and the enterprise current on entry is
// current again, so that an open annual-accounts screen keeps editing its own enterprise.
class TAfsluitingXbrlZel {
public:
    TAfsluitingXbrlZel(const TZelXBuilder& Bouwer, std::vector<TXbrlMelding>* Messages)
        : bouwer_(Bouwer), messages_(Messages) {}
    ~TAfsluitingXbrlZel() {
        if (messages_) messages_->insert(messages_->end(), bouwer_.Meldingen.begin(), bouwer_.Meldingen.end());
    }
    TAfsluitingXbrlZel(const TAfsluitingXbrlZel&) = delete;
    TAfsluitingXbrlZel& operator=(const TAfsluitingXbrlZel&) = delete;

private:
    const TZelXBuilder& bouwer_;
    std::vector<TXbrlMelding>* messages_;
    const TOndernemingTerug terug_;  // after the messages are handed over
};

// A book-year date of an enterprise as the annual accounts hold it: eight digits 'ddmmyyyy' of a day of the
// calendar. Empty when it is one; else the refusal that names the enterprise and the field, the typed texts
// without their control bytes.
AnsiString BoekjaarFout(const TWbStream& Onderneming, const AnsiString& Datum, const char* Veld) {
    const AnsiString voor = "Onderneming " + ZonderStuurtekens(Onderneming.OndernemingNaam()) + ": " + Veld;
    if (Datum.empty()) return voor + " is niet ingevuld.";
    if (Datum.size() != 8 || !IsCijferDatum(Datum))
        return voor + " (" + ZonderStuurtekens(Datum) + ") is geen geldige datum ddmmjjjj.";
    return {};
}

// The number of a person in the contexts: a message without it cannot be sent to anyone.
bool BsnAanwezig(TZelXBuilder& Bouwer, const AnsiString& Nummer, int Persoon, const char* Wie) {
    if (!Nummer.empty()) return true;
    AnsiString naam;
    VolledigeNaam(Persoon, naam);
    const AnsiString getoond = rt::trim(ZonderStuurtekens(naam));
    Bouwer.AddMessage(0, AnsiString("Het burgerservicenummer van ") + Wie + (getoond.empty() ? "" : " " + getoond) +
                             " is niet ingevuld.");
    return false;
}

}  // namespace

bool XbrlHeeftPartner(int Person) {
    (void)Person;  // the partnership is the pair's
    return FiscaalPartnerschap != 0;
}

bool VoegAangifteSetsToe(TZelXBuilder& Bouwer, int Person) {
    const int p = Pers(Person);
    const bool partner = XbrlHeeftPartner(p);
    Bouwer.AddTuple(std::make_unique<TIDeclDJ>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TMNed>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TMAbroad>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDeclDom>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDecNL>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDecWorld>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDeclDomNL>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDeclDomAbr>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDeclFor>(), "", -1);
    Bouwer.AddTuple(std::make_unique<TIDeclForNL>(), "", -1);
    if (partner) {
        Bouwer.AddTuple(std::make_unique<TIPartDJ>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartNL>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartWorld>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartDom>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartDomNL>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartDomAbr>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartFor>(), "", -1);
        Bouwer.AddTuple(std::make_unique<TIPartForNL>(), "", -1);
    }
    if (IsWinstaangifte(p) || IsCBiljetMetWinst(p) || IsMBiljetMetWinst(p)) {
        for (Int32 i = 0; i < Ondernemingen.Count(); ++i) {
            const TWbStream& o = Ondernemingen.GetOnderneming(i);
            const Int32 eigenaar = o.Ondernemingsrecord.Eigenaar();
            if ((eigenaar != p && eigenaar != 2) || !o.HeeftJaarstukken()) continue;
            auto set = std::make_unique<TICompDJ>();
            TTaxData& t = *set->TaxData();
            // The serial number is the position in the list: a skipped enterprise leaves a gap.
            Bouwer.AddTuple(std::move(set), "", i + 1);
            if (!MaakOndernemingHuidig(&Bouwer, i)) return false;
            const AnsiString beginTekst = rt::trim(JaarstukTekst(1)), eindTekst = rt::trim(JaarstukTekst(2));
            AnsiString fout = BoekjaarFout(o, beginTekst, "het begin van het boekjaar");
            if (fout.empty()) fout = BoekjaarFout(o, eindTekst, "het einde van het boekjaar");
            if (fout.empty() && DatumEerder(eindTekst, beginTekst))
                fout = "Onderneming " + ZonderStuurtekens(o.OndernemingNaam()) + ": het boekjaar begint (" +
                       beginTekst + ") na het einde (" + eindTekst + ").";
            if (!fout.empty()) {
                Bouwer.AddMessage(0, fout);
                return false;
            }
            const AnsiString begin = MakeXBRLDate(beginTekst);
            const AnsiString eind = MakeXBRLDate(eindTekst);
            // The book year on the contexts without suffix, "DJ", "DJI" and "VJI"; "VJ" keeps the year's.
            for (int c : {0, 1, 2, 4}) {
                t.Contexts[static_cast<size_t>(c)]->Start = begin;
                t.Contexts[static_cast<size_t>(c)]->Eind = eind;
                t.Contexts[static_cast<size_t>(c)]->EigenPeriode = true;
            }
        }
    }
    return true;
}

bool MaakXbrlAangifte(TXbrl_Zel& Self, std::uint8_t Person, std::vector<TXbrlMelding>* Messages,
                      const TXbrlInstellingen& Instellingen) {
    const int p = Pers(Person);
    TZelXBuilder bouwer(Person, Instellingen);
    TAfsluitingXbrlZel afsluiting(bouwer, Messages);
    rt::StringList regels;
    TXParams params(2);
    params.DeclarantNummer = BsnNegenCijfers(PersoonsTekst(p, BsnVeldXbrlZel));
    const bool partner = XbrlHeeftPartner(p);
    if (partner) params.PartnerNummer = BsnNegenCijfers(PersoonsTekst(AnderePersoon(p), BsnVeldXbrlZel));
    if (!BsnAanwezig(bouwer, params.DeclarantNummer, p, p == 0 ? "de aangever" : "de partner") ||
        (partner && !BsnAanwezig(bouwer, params.PartnerNummer, AnderePersoon(p), p == 0 ? "de partner" : "de aangever")))
        return false;
    params.Start = params.VorigStart = MakeXBRLDate("01012020");
    params.Eind = params.VorigEind = MakeXBRLDate("31122020");
    params.DitJaar = "2020";
    params.VolgJaar = "2021";
    bouwer.Start(regels, params);

    if (!VoegAangifteSetsToe(bouwer, p) || !bouwer.Build()) return false;
    AnsiString tekst;
    for (int i = 0; i < regels.count(); ++i) tekst += (i ? "\r\n" : "") + regels[i];
    Self.Tekst = rt::trim(tekst);
    return !Self.Tekst.empty();
}
