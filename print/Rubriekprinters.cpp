#include "print/Rubriekprinters.h"

#include <initializer_list>

#include "calculation/Jaartabellen.h"
#include "calculation/Rekenstaat.h"
#include "calculation/Winst.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "print/AfdrukEngine.h"
#include "print/Afdrukhulp.h"
#include "print/InvoerAangifte.h"
#include "print/InvoerHulp.h"
#include "print/KaartenVanCode.h"
#include "print/Regelbouwers.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"

using rt::AnsiString;
using rt::Int32;

using afdrukhulp::K1;
using afdrukhulp::K2;
using afdrukhulp::K3;
using afdrukhulp::K4;

namespace {

// The columns of the printers: K1..K4 are the first four amount columns.

Int32 TotaalVan(int p, int Item) { return TotaalItem(p, Item); }
Int32 PB(int p, int Item) { return PersoonsItem(p, Item); }
bool IsJa(int p, int Item) { return PersoonsCode(p, Item) == "j"; }
// Whether a printer has anything to print goes by the sum of its figures, wider than 32 bits: a file's figures may
// add beyond them.
Int64 Som(std::initializer_list<Int32> Bedragen) {
    Int64 s = 0;
    for (Int32 b : Bedragen) s += b;
    return s;
}

void Kop(int p) { PrintRubriekKop(PersoonAfkorting(p)); }


TStudieperiodeLezer& StudieperiodeLezer() {
    static TStudieperiodeLezer lezer;
    return lezer;
}

// The text items of a former partner: initials, prefix, surname, birth date, street, house number,
// addition, postcode, place, country.
struct TExPartnerTeksten {
    int Voorletters, Tussenvoegsel, Achternaam, Geboortedatum, Straat, Huisnummer, Toevoeging, Postcode, Plaats, Land;
};
constexpr TExPartnerTeksten EersteExPartner{10105, 10106, 10100, 10099, 10101, 10093, 10094, 10102, 10103, 10104};
constexpr TExPartnerTeksten TweedeExPartner{10107, 10108, 10063, 10062, 10064, 10068, 10069, 10065, 10066, 10067};

bool ExPartnerIngevuld(int p, const TExPartnerTeksten& t) {
    return BevatTekens(PersoonsTekst(p, t.Geboortedatum)) && BevatTekens(PersoonsTekst(p, t.Achternaam));
}

void DrukExPartner(int p, const TExPartnerTeksten& t) {
    constexpr int kolom = 30;
    SchrijfLabelTekst("Voorletter", Samen({DrukTekst(p, t.Voorletters), DrukTekst(p, t.Tussenvoegsel)}), kolom);
    SchrijfLabelTekst("Achternaam", DrukTekst(p, t.Achternaam), kolom);
    SchrijfLabelTekst("Geboortedatum       ", AfdrukDatum(PersoonsTekst(p, t.Geboortedatum)), kolom);
    SchrijfLabelTekst("Straat en huisnummer", Samen({DrukTekst(p, t.Straat), DrukTekst(p, t.Huisnummer), DrukTekst(p, t.Toevoeging)}),
                      kolom);
    SchrijfLabelTekst("Postcode en plaats  ", Samen({DrukTekst(p, t.Postcode), DrukTekst(p, t.Plaats)}), kolom);
    SchrijfLabelTekst("Land               ", DrukTekst(p, t.Land), kolom);
}

}  // namespace

void RegistreerStudieperiodeLezer(TStudieperiodeLezer Lezer) { StudieperiodeLezer() = std::move(Lezer); }

void NietGerealiseerdeZA(int p) {
    const auto& tabel = ZelfstandigenaftrekJaren[static_cast<size_t>(rt::checked::index(p, 0, 1))];
    bool bedragen = false;
    for (int r = 0; r < 9; ++r)
        for (int k : {ZaOpen, ZaGebruikt, ZaRest})
            if (tabel[static_cast<size_t>(r)][static_cast<size_t>(k)] != 0) bedragen = true;
    if (!bedragen) return;
    SchrijfLabelMet3Teksten("Niet gereal.zelfst.aftrek", "Bedrag", K1(), "Benut", "Resteert");
    for (int r = 0; r < 9; ++r) {
        const auto& rij = tabel[static_cast<size_t>(r)];
        SchrijfLabel3BedragenNietNul(IntNaarStr(rij[ZaJaar]), K1(), rij[ZaOpen], rij[ZaGebruikt], rij[ZaRest]);
    }
    SchrijfLegeRegel();
    if (IsJa(p, 12050) && PB(p, 6056) > 0) {
        SchrijfLabelTekst("Toch verrekenen oude ZA?", DrukCode(p, 12039), K3());
        SchrijfLegeRegel();
    }
}

void RubriekOndernemersaftrek(int p) {
    if (TotaalVan(p, 1196) == 0) return;
    Kop(p);
    SchrijfLabelTekst("Voldoet aan urencriterium?", DrukCode(p, 12050), K3());
    SchrijfLabelBedrag("Winst voor zelfstandigenaftrek", K3(), PB(p, 6056));
    NietGerealiseerdeZA(p);
    SchrijfRegelAls("Startersaftrek", IsJa(p, 12021));
    SchrijfRegelAls("S&O-aftrek", IsJa(p, 12022));
    SchrijfRegelAls("S&O-aftrek starter", PersoonsCode(p, 12022) == "s");
    SchrijfLabelBedragNietNul("Overrulebedrag S&O", K3(), PB(p, 6302));
    if (PB(p, 6053) != 0) {
        SchrijfLabelBedrag("Uren meewerkaftrek", K3(), PB(p, 6053));
        SchrijfLabelBedrag("Winst voor meewerkaftrek", K3(), PB(p, 6057));
        SchrijfLabelBedragNietNul("Correctie", K3(), PB(p, 6054));
    }
    SchrijfRegelAls("Staking onderneming", IsJa(p, 12051));
    if (IsJa(p, 12051)) {
        SchrijfLabelBedragNietNul("Stakingswinst in onttrekkingen", K3(), TotaalVan(p, 1244));
        SchrijfLabelBedragNietNul("Stakingswinst in onttrekkingen grond", K3(), PB(p, 6415));
        SchrijfLabelBedragNietNul("Stakingswinst via afname oudedagsreserve", K3(), PB(p, 6311));
        SchrijfLabelBedragNietNul("Overige stakingswinst ", K3(), TotaalVan(p, 1427));
        SchrijfLabelBedrag("Winst voor stakingsaftrek", K3(), PB(p, 6395));
        SchrijfLabelBedragNietNul("Eerder genoten stakingsaftrek", K3(), PB(p, 6271));
    }
    EindeBlok();
}

void RubriekToenameOudedagsreserve(int p) {
    if (TotaalVan(p, 1197) == 0) return;
    Kop(p);
    SchrijfLabelTekst("Voldoet aan urencriterium?", DrukCode(p, 12050), K3());
    SchrijfLabelTekst("Toevoegen aan oudedagsreserve?", DrukCode(p, 12023), K3());
    SchrijfLabelBedragNietNul("Ondernemingsvermogen inclusief FOR per 31-12-2020", K4(), PB(p, 6600));
    SchrijfLabelBedragNietNul("Stand oudedagsreserve op 1-1-2020", K3(), PB(p, 6598));
    SchrijfLabelBedrag("Winst waarover", K3(), PB(p, 6303));
    SchrijfLabelBedragNietNul("Correctie", K3(), PB(p, 6019));
    SchrijfLabelBedragNietNul("Pensioenpremies", K3(), PB(p, 6065));
    SchrijfLabelBedragNietNul("Inhaaltoevoegingen", K3(), PB(p, 6067));
    EindeBlok();
}

void RubriekStandOudedagsreserve(int p) {
    if (TotaalVan(p, 1198) == 0) return;
    Kop(p);
    SchrijfLabelTekst("Werd onderneming gestaakt?", DrukCode(p, 12049), K3());
    SchrijfLabelTekst("Voldeed vorig jaar aan urencriterium?", DrukCode(p, 12035), K3());
    SchrijfLabelBedrag("Stand FOR per 1-1-2020", K3(), PB(p, 6598));
    SchrijfLabelBedragNietNul("Ondernemingsvermogen per 31-12-2020 (incl. FOR)", K3(), PB(p, 6600));
    const AnsiString reden = DrukTekst(p, 10079);
    SchrijfLabelBedrag(BevatTekens(reden) ? "Onbelaste afname wegens " + reden : AnsiString("Onbelaste afname wegens doorschuiven"),
                       K3(), PB(p, 6309));
    EindeBlok();
}

void RubriekEigenWoning(int p) {
    const AnsiString achtervoegsel = PersoonAfkorting(p);
    if (IsMBiljet[static_cast<size_t>(rt::checked::index(p, 0, 1))] && PB(p, 6197) > 0) {
        PrintRubriekKopMetTitel("Lening andere aanbieders", achtervoegsel);
        SchrijfLabelBedrag("Deel aftrekbare rente tijdens Nederlandse periode", K4(), PB(p, 6197));
        EindeBlok();
    }
    if (PartnerAanwezig != 0 && IsJa(p, 12119)) {
        PrintRubriekKopMetTitel("Kapitaalverzekering eigen woning", achtervoegsel);
        SchrijfLabelTekst("Helft uitkering kapitaalverzekering overgedragen aan partner", "Ja ", K4());
        EindeBlok();
    }
}

void RubriekBijzondereSituaties(int p) {
    const bool apv = TotaalVan(p, 1117) > 0;
    const bool partieel = IsJa(p, 12059);
    if (!apv && !partieel) return;
    Kop(p);
    SchrijfRegelAls("Vermogen ondergebracht in APV", apv);
    SchrijfRegelAls("Gekozen voor partiele buitenlandse belastingplicht", partieel);
    SchrijfLabelTekstAls("Ingangsdatum parti\xEBle buitenlandse belastingplicht", AfdrukDatum(PersoonsTekst(p, 10179)), K4(),
                         BevatTekens(PersoonsTekst(p, 10179)));
    SchrijfLabelTekstAls("Datum einde parti\xEBle buitenlandse belastingplicht", AfdrukDatum(PersoonsTekst(p, 10180)), K4(),
                         BevatTekens(PersoonsTekst(p, 10180)));
    SchrijfLabelBedragNietNul("Restant persoonsgebonden aftrek", K3(), PB(p, 6201));
    EindeBlok();
}

void RubriekBox2(int p) {
    if (!IsJa(p, 12115) && !IsJa(p, 12116)) return;
    Kop(p);
    SchrijfLabelTekst("Verzoek doorschuiven verkrijgingsprijs bij overlijden/schenken?", DrukCode(p, 12115), K4());
    SchrijfLabelTekst("Indien ja, is sprake van beleggingsvermogen?", DrukCode(p, 12116), K4());
    EindeBlok();
}

void RubriekGrondNaarPrive(int p) {
    if (TotaalVan(p, 1207) == 0) return;
    Kop(p);
    for (const TPerceel& record : NaamBedragRegels[static_cast<size_t>(rt::checked::index(p, 0, 1))]) {
        const TNaamBedragRegel perceel = LeesNaamBedragRegel(record);
        if (!perceel.InGebruik) continue;
        SchrijfLabelTekst("Kadastrale gegevens gemeente", AfdrukbareTekst(perceel.Tekst[0]), K2());
        SchrijfLabelTekst("Kadastrale gegevens sectie en nummer", AfdrukbareTekst(perceel.Tekst[1]), K2());
        SchrijfLabelTekst("Datum aankoop of vervreemding", AfdrukDatum(perceel.Tekst[3]), K2());
        SchrijfLabelBedrag("Verkoopprijs", K2(), perceel.Bedrag[0]);
        SchrijfLabelBedrag("Boekwaarde vervreemd perceel", K2(), perceel.Bedrag[1]);
        SchrijfLabelBedragNietNul("Stakingwinst", K2(), perceel.Resultaat);
        SchrijfLegeRegel();
        EindeBlok();
    }
    EindeBlok();
}

void RubriekAlimentatie(int p) {
    const bool eerste = ExPartnerIngevuld(p, EersteExPartner);
    const bool tweede = ExPartnerIngevuld(p, TweedeExPartner);
    if (!eerste && !tweede) return;
    Kop(p);
    DrukExPartner(p, EersteExPartner);
    if (tweede) {
        SchrijfLegeRegel();
        DrukExPartner(p, TweedeExPartner);
    }
    EindeBlok();
}

void RubriekAftrekEldersBelast(int p) {
    if (TotaalVan(p, 1201) == 0) return;
    Kop(p);
    SchrijfRegelAls("Algemene compensatieregeling", IsJa(p, 12073));
    SchrijfRegelAls("Bijzondere compensatieregeling", IsJa(p, 12074));
    SchrijfRegelAls("Van werkgever veranderd", IsJa(p, 12055));
    SchrijfLabelBedragNietNul("Belgische loonbelasting e.d.", K3(), PB(p, 6433));
    EindeBlok();
}

void RubriekBijleenregeling(int p) {
    if (Som({PB(p, 6461), PB(p, 6604), PB(p, 6458)}) == 0) return;
    Kop(p);
    SchrijfLabelBedrag("Eigen woning reserve begin jaar", K3(), PB(p, 6461));
    if (PB(p, 6604) != 0) SchrijfRegel("Verkoopjaar woning  " + IntNaarStr(PB(p, 6604)));
    SchrijfLabelBedragNietNul("Zelf ingevuld eigen woning reserve eind jaar", K3(), PB(p, 6458));
    if (p == 0) SchrijfRegelAls("Bijleenregeling niet gezamenlijk verwerkt", IsJa(p, 12027));
    SchrijfLegeRegel();
    EindeBlok();
}

void RubriekZeescheepvaart(int p) {
    if (Som({PB(p, 6459), PB(p, 6460)}) == 0) return;
    Kop(p);
    SchrijfLegeRegel();
    SchrijfLabelBedrag("Omrekening winst uit zeescheepvaart uit jaarstuk ", K3(), PB(p, 6459));
    SchrijfLabelBedrag("Forfaitaire winst uit zeescheepvaart", K3(), TotaalVan(p, 1423));
    SchrijfMinStreep(K3());
    SchrijfLabelBedrag("In aangifte af te trekken nemen bedrag", K3(), PB(p, 6460));
    EindeBlok();
}

void RubriekBijzonderhedenWinst(int p) {
    if (Som({PB(p, 6557), PB(p, 6559)}) == 0 && !IsJa(p, 12011) && !IsJa(p, 12013)) return;
    Kop(p);
    SchrijfLabelBedragNietNul("Winst als deelvisser", K3(), PB(p, 6557));
    SchrijfLabelBedragNietNul("Winst waarop Zvw is ingehouden", K3(), PB(p, 6559));
    SchrijfRegelAls("Verzoekt buitenl. belasting over winst af te trekken", IsJa(p, 12011));
    SchrijfRegelAls("Ziet af van gezamenlijke methode verrekening bronbelasting", IsJa(p, 12013));
    EindeBlok();
}

void RubriekRevisierente(int p) {
    if (TotaalVan(p, 1156) == 0) return;
    Kop(p);
    SchrijfRegel("Uitkeringen binnen 10 jaar");
    SchrijfLabelMet2Teksten("Uitkering              _Polisdat. _Uitkeerdat", "Uitkering", K3(), "Rente");
    for (int i = 0; i < 3; ++i) {
        if (PB(p, 6565 + i) == 0) continue;
        // The dates stand under "Polisdat." and "Uitkeerdat" of the caption (columns 25 and 36), a blank
        // after the description and between the two dates.
        const AnsiString label = VulRechtsMetSpaties(DrukTekst(p, 10141 + i), 23) + " " +
                                 VulRechtsMetSpaties(AfdrukDatum(PersoonsTekst(p, 10144 + i)), 10) + " " +
                                 AfdrukDatum(PersoonsTekst(p, 10147 + i));
        SchrijfLabel2Bedragen(label, K3(), PB(p, 6562 + i), PB(p, 6565 + i));
    }
    SchrijfLabel2BedragenNietNul("", K3(), PB(p, 6549), PB(p, 6577));
    SchrijfPlusStreep(K4());
    SchrijfBedrag(K4(), PB(p, 6568));
    EindeBlok();
}

void RubriekBuitenlandseSpecialiteiten(int p) {
    if (!IsBuitenlands[static_cast<size_t>(rt::checked::index(p, 0, 1))]) return;
    const bool gevuld = BevatTekens(PersoonsTekst(p, 10163)) || BevatTekens(PersoonsTekst(p, 10164)) ||
                        BevatTekens(PersoonsTekst(p, 10165)) || BevatTekens(PersoonsTekst(p, 10166)) ||
                        AantalNietNul({PB(p, 6045), PB(p, 6047), PB(p, 6046), PB(p, 6048)}) > 0;
    if (!gevuld) return;
    Kop(p);
    SchrijfLabelMet3Teksten("", "Tarief", K2(), "Landcode", "Inkomsten");
    for (int r = 0; r < 2; ++r) {
        const long double tarief = AndereTariefpercentages[static_cast<size_t>(p)][static_cast<size_t>(r)];
        const AnsiString label = VulRechtsMetSpaties(DrukTekst(p, 10163 + r), 46) +
                                 VulRechtsMetSpaties(FloatNaarKommaStr(4, 2, static_cast<double>(tarief)), 11) +
                                 VulRechtsMetSpaties(DrukTekst(p, 10165 + r), 4);
        SchrijfLabelBedrag(label, K4(), PB(p, 6045 + r));
    }
    EindeBlok();
}

void RubriekTeVerrekenenVerliezen(int p) {
    if (TotaalVan(p, 1163) == 0) return;
    Kop(p);
    for (int i = 0; i < 8; ++i)
        SchrijfLabelBedragNietNul("Verlies " + IntNaarStr(Jaarlabels[0][static_cast<size_t>(i)]), K2(), PB(p, 6711 + i));
    SchrijfLegeRegel();
    SchrijfLabelBedrag("In 2020 nog te verrekenen", K1(), PB(p, 6193));
    EindeBlok();
}

void RubriekStudiekosten(int p) {
    const size_t persoon = static_cast<size_t>(rt::checked::index(p, 0, 1));
    const bool boven = T(BerekeningsVariant[persoon], p, 382) > MaximumScholingsuitgaven();
    const bool migratie = IsMBiljet[persoon];
    if (!boven && !(migratie && PB(p, 6021) >= 1)) return;
    Kop(p);
    if (boven) SchrijfLabelTekst("Buiten standaardstudieperiode? ", DrukCode(p, 12112), K4());
    if (migratie) SchrijfLabelBedrag("Deel studiekosten tijdens Nederlandse periode", K4(), PB(p, 6021));
    EindeBlok();
}

void RubriekStudieperiodes(int p) {
    if (TotaalVan(p, 1175) == 0) return;
    Kop(p);
    const TStudieperiodeLezer& lezer = StudieperiodeLezer();
    for (int i = 1; i <= 10 && lezer; ++i) {
        TStudieperiode periode;
        if (!lezer(p, i, periode)) continue;
        const AnsiString naam = AfdrukbareTekst(periode.Nummer) + AfdrukbareTekst(periode.Omschrijving);
        AnsiString opleiding;
        OpleidingTekst(periode.Opleiding, opleiding);
        SchrijfLabel2BedragenNietNul(naam + " _" + AfdrukDatum(periode.Begin) + "  _" + AfdrukDatum(periode.Einde) +
                                         "  _" + opleiding,
                                     K3(), periode.Bedrag1, periode.Bedrag2);
        if (periode.Controle == 1) SchrijfRegel(IntNaarStr(i) + " Begin periode niet juist in " + naam);
        if (periode.Controle == 2) SchrijfRegel(IntNaarStr(i) + " Eind periode niet juist in " + naam);
    }
    EindeBlok();
}

void RubriekVerdragDuitsland(int p) {
    if (TotaalVan(p, 1263) == 0) return;
    Kop(p);
    if (IsBuitenlands[static_cast<size_t>(rt::checked::index(p, 0, 1))]) {
        SchrijfLabelBedragNietNul("Bedrijfspensioen e.d. verlaagd tarief", K3(), PB(p, 6012));
        SchrijfLabelBedragNietNul("Uitkeringen sociale verzekeringen", K3(), PB(p, 6013));
    }
    SchrijfLabelTekst("Compensatieregeling?", DrukCode(p, 12062), K3());
    SchrijfLabelBedragNietNul("Ingehouden Duitse Lohnsteur", K3(), PB(p, 6014));
    EindeBlok();
}

void RegistreerRubriekprinters() {
    RegistreerRubriekPrinter(105, RubriekOndernemersaftrek);
    RegistreerRubriekPrinter(106, RubriekToenameOudedagsreserve);
    RegistreerRubriekPrinter(107, RubriekStandOudedagsreserve);
    RegistreerRubriekPrinter(110, RubriekEigenWoning);
    RegistreerRubriekPrinter(116, RubriekBijzondereSituaties);
    RegistreerRubriekPrinter(119, RubriekBox2);
    RegistreerRubriekPrinter(120, RubriekGrondNaarPrive);
    RegistreerRubriekPrinter(125, RubriekAlimentatie);
    RegistreerRubriekPrinter(126, RubriekAftrekEldersBelast);
    RegistreerRubriekPrinter(131, RubriekBijleenregeling);
    RegistreerRubriekPrinter(133, RubriekZeescheepvaart);
    RegistreerRubriekPrinter(134, RubriekBijzonderhedenWinst);
    RegistreerRubriekPrinter(138, RubriekRevisierente);
    RegistreerRubriekPrinter(139, RubriekBuitenlandseSpecialiteiten);
    RegistreerRubriekPrinter(141, RubriekTeVerrekenenVerliezen);
    RegistreerRubriekPrinter(142, RubriekStudiekosten);
    RegistreerRubriekPrinter(143, RubriekStudieperiodes);
    RegistreerRubriekPrinter(145, RubriekVerdragDuitsland);
}
