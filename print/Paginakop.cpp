/*
 * Prepares a print part and builds its running page header. StartAfdrukOnderdeel records person
 * and part type, has the period and the engine settings worked out and then calls BouwPaginakop,
 * which clears the old header and appends the lines of the type one by one. The header builders
 * share the page label, its width and the BSN word, so a language has to be chosen before the
 * first line that uses them. Most lines are made of fields whose widths add up to the page width,
 * with the page label as the last field.
 */
#include "print/Paginakop.h"

#include "calculation/Namenkaart.h"
#include "foundation/Controles.h"
#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "foundation/Getallen.h"
#include "platform/rt/Checked.h"
#include "print/AfdrukEngine.h"
#include "print/AfdrukOnderdelen.h"
#include "print/Afdrukhulp.h"
#include "print/Regelbouwers.h"
#include "print/WinPrinterCalc.h"
#include "print/state/AfdrukStatus.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/JaarstukHooks.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "returndata/Persoonsgegevens.h"

using afdrukhulp::E;

namespace {

int W() { return E().PaginaKolommen; }
int L() { return PaginaLabelLengte; }
int Lengte(const AnsiString& s) { return static_cast<int>(s.size()); }

// Appends to the header, so the order of the calls is the order of the lines on the page.
void Kop(const AnsiString& Regel) { VoegKopRegelToe(Regel); }
void Streep() { Kop(PaginaStreepVeld()); }

AnsiString VolleNaam(int Persoon) {
    AnsiString n;
    VolledigeNaam(Persoon, n);
    return n;
}
const AnsiString& BsnVan(int Persoon) { return PersoonsTekst(Persoon, 10028); }
AnsiString Woonplaats(int Persoon) {
    AnsiString w;
    WoonplaatsRegel(Persoon, w);
    return w;
}
const AnsiString& KantoorNaam() { return Kantoorgegevens.KantoorNaam1; }
const AnsiString& KantoorAdres() { return Kantoorgegevens.KantoorNaam2; }

// Lines 1 to 3 of the overviews: date and page, fiscal year and subject, rule.
void DatumBlok(const AnsiString& Onderwerp) {
    const AnsiString datum = DatumMetScheiding(Vandaag(), '-');
    // The widths are 14, the page width less label and 14, and the label itself, which together
    // fill the line. The next line does the same with 14, 10 and the rest.
    Kop(LinksUitlijnen("Datum", 14) + LinksUitlijnen(": " + datum, W() - L() - 14) + PaginaLabel);
    Kop(LinksUitlijnen("Fiscaal jaar", 14) + LinksUitlijnen(": 2020", 10) + RechtsUitlijnen(Onderwerp, W() - 24));
    Streep();
}

// The masked BSN after the BSN word.
AnsiString AfgeschermdeBsn(int Persoon) { return BsnLabel + ": " + BsnOpmaak(BsnAfgeschermd(BsnVan(Persoon))); }
// The BSN in full. TitelKop and KorteTitelKop use the masked form above instead.
AnsiString BsnRegel(int Persoon) { return BsnLabel + ": " + BsnOpmaak(BsnVan(Persoon)); }

// Name and formatted BSN, then the page label alone on a line.
void NaamBsnKop(int Persoon) {
    Kop(LinksUitlijnen(VolleNaam(Persoon), 40) + RechtsUitlijnen(BsnRegel(Persoon), W() - 40));
    Kop(LinksUitlijnen("", W() - L()) + PaginaLabel);
}

void TitelKop(const AnsiString& Titel) {
    const int persoon = AfdrukPersoon;
    const uint8_t soort = AfdrukSoort;
    // Only parts 8 to 11 show the office here; the other parts with this header keep the plain
    // title even when the setting is 'j'.
    const bool kantoor = KantNaamErboven == 'j' && soort >= 8 && soort <= 11;
    if (!kantoor) {
        // A leading backslash asks for a left-aligned title and is not printed itself, hence the
        // field that is one shorter than the text.
        if (!Titel.empty() && Titel[0] == '\\') Kop(LinksUitlijnen(Titel.substr(1), Lengte(Titel) - 1));
        else Kop(CentreerTekst(Titel));
        Kop("");
    } else {
        Kop(RechtsUitlijnen(KantoorNaam(), W()));
        Kop(LinksUitlijnen(Titel, Lengte(Titel) + 2) + RechtsUitlijnen(KantoorAdres(), W() - Lengte(Titel) - 2));
        Kop("");
    }
    const AnsiString b = AfgeschermdeBsn(persoon);
    // Cuts the name so that the BSN still fits: with 80 columns and a BSN text of 34 bytes, at
    // most 50 less 4, so 46 bytes of the name remain. The lower limit of 0 matters because a
    // negative number turned into size_t would become a huge length and cut nothing.
    const AnsiString n = VolleNaam(persoon).substr(0, static_cast<size_t>(std::max(0, W() - Lengte(b))));
    Kop(LinksUitlijnen(n, Lengte(n)) + RechtsUitlijnen(b, W() - Lengte(n)));
    Kop(LinksUitlijnen(Woonplaats(persoon), W() - L()) + PaginaLabel);
    Streep();
}

void KorteTitelKop(const AnsiString& Titel) {
    const int persoon = AfdrukPersoon;
    Kop(CentreerTekst(Titel));
    Kop("");
    Kop(LinksUitlijnen(VolleNaam(persoon), 40) + RechtsUitlijnen(AfgeschermdeBsn(persoon), W() - 40));
    Kop(Woonplaats(persoon));
    Streep();
}

void VerzendverslagKop() {
    const int persoon = AfdrukPersoon;
    // Must come before any line is built, because BsnRegel and the page label take their words
    // from the shared variables.
    if (HoeBiljetPrint() == "e") KopTekstenEN();
    TAfdrukEngine& e = E();
    // Without the address the header is only name, BSN and page label, and it is kept off the
    // first page.
    if (AdresInHeader() != "j") {
        e.KopOpEerstePagina = false;
        NaamBsnKop(persoon);
        return;
    }
    e.KopOpEerstePagina = true;
    const AnsiString naam = VolleNaam(persoon);
    // With the office shown, its name takes the place of the BSN beside the person's name, and the
    // BSN moves to a line of its own next to the office address.
    if (KantNaamErboven != 'j') {
        Kop(LinksUitlijnen(naam, 40) + RechtsUitlijnen(BsnRegel(persoon), W() - 40));
    } else {
        Kop(LinksUitlijnen(naam, Lengte(naam) + 3) + RechtsUitlijnen(KantoorNaam(), W() - Lengte(naam) - 3));
        Kop(LinksUitlijnen(BsnRegel(persoon), 30) + RechtsUitlijnen(KantoorAdres(), W() - 30));
    }
    AnsiString adres;
    NaamRegel(persoon, adres);
    Kop(adres);
    Kop(LinksUitlijnen(Woonplaats(persoon), W() - L()) + PaginaLabel);
}

AnsiString HuidigeOndernemingNaam() {
    return Ondernemingen.HeeftHuidige() ? Ondernemingen.HuidigeOnderneming().OndernemingNaam() : AnsiString();
}

void JaarstukkenKop(const char* Titel) {
    const int persoon = AfdrukPersoon;
    Kop(CentreerTekst(Titel));
    Kop("");
    Kop(VolleNaam(persoon));
    Kop(LinksUitlijnen("Burgerservicenummer en volgnummer onderneming : " + BsnOpmaak(BsnVan(persoon)) + "  " +
                           std::to_string(Ondernemingen.Huidig + 1),
                       W() - L()) +
        PaginaLabel);
    Streep();
}

}  // namespace

// ---- language

void ZetPaginaLabel(std::string_view Woord) {
    // The width counts the word plus three columns for "###": "Blad: " gives 6 + 3 = 9, "Seite: "
    // gives 7 + 3 = 10. Both output forms store the same width, though in RTF the field itself
    // spans only the word, so callers can pad with PaginaLabelLengte either way.
    const int n = static_cast<int>(Woord.size());
    if (E().Uitvoersoort == usRtf) PaginaLabel = RechtsUitlijnen(Woord, n) + "###";
    else PaginaLabel = RechtsUitlijnen(AnsiString(Woord) + "###", n + 3);
    PaginaLabelLengte = n + 3;
}

void KopTekstenNL() {
    ZetPaginaLabel("Blad: ");
    BsnLabel = "Burgerservicenummer";
}

void KopTekstenEN() {
    ZetPaginaLabel("Page: ");
    BsnLabel = "Fiscal number";
}

void KopTekstenDE() {
    ZetPaginaLabel("Seite: ");
    // The byte FC is the u with umlaut in Windows-1252. A hex escape runs on as long as hex digits
    // follow; it ends here because "r" is not one.
    BsnLabel = "B\xFCrgerservicenummer";
}

// Switches texts, notation, answer words and header words together; EngelsUit has to undo all of
// them. The header words last only until the next BouwPaginakop, which starts from the Dutch ones,
// whereas TaalEngels stays set.
void EngelsAan() {
    TaalEngels = true;
    ZetAfdrukNotatie(false);
    TAfdrukEngine& e = E();
    e.JaTekst = "Yes";
    e.NeeTekst = "No";
    e.NvtTekst = "...";
    KopTekstenEN();
}

void EngelsUit() {
    TaalEngels = false;
    ZetAfdrukNotatie(true);
    TAfdrukEngine& e = E();
    // The trailing blank makes this word as wide as "Nee" and "Nvt".
    e.JaTekst = "Ja ";
    e.NeeTekst = "Nee";
    e.NvtTekst = "Nvt";
    KopTekstenNL();
}

// The result is built as a separate string before it is assigned, so NL or EN may refer to the
// text in Tekst itself.
void TaalTekst(std::string_view NL, std::string_view EN, AnsiString& Tekst) { Tekst = TaalTekst(NL, EN); }

AnsiString TaalTekst(std::string_view NL, std::string_view EN) {
    if (!TaalEngels || EN == "~~~") return AnsiString(NL);
    return AnsiString(EN);
}

void RapportTitel(AnsiString& Tekst) {
    // A title of the user is trimmed before the year is added: " Jaarrapport " becomes
    // "Jaarrapport 2020".
    Tekst = RKopVB.empty() ? AnsiString("Rapport jaarrekening 2020") : TrimSpaties(RKopVB) + " 2020";
}

void WoonplaatsRegel(int Persoon, AnsiString& Tekst) {
    // A partner at the filer's address has the filer's place, as the address line gives the filer's street.
    const int Adres = GeldigPersoonNr(Persoon);
    Tekst = PersoonsTekst(Adres, 10023);
    // The blank is added together with the country, so a place without one gets no trailing blank.
    if (const AnsiString& land = PersoonsTekst(Adres, 10111); !land.empty()) Tekst += " " + land;
}

// ---- the start of a part

void StartAfdrukOnderdeel(uint8_t Soort, int Persoon) {
    // The range check comes first, so a wrong person raises before any state of the previous part
    // has been changed.
    AfdrukPersoon = static_cast<uint8_t>(rt::checked::index(Persoon, 0, 1));
    AfdrukSoort = Soort;
    InitPeriode();
    BepaalPeriode(Persoon);
    // Parts 0 to 3, 12, 13, 18, 20 and 24 do not use the user's margins. The flag has to be set
    // before WinPrinterCalc, which reads it.
    MargesGebruiken = (Soort >= 4 && Soort <= 11) || (Soort >= 14 && Soort <= 17) || Soort == 19 ||
                      (Soort >= 21 && Soort <= 23) || Soort == 25 || Soort == 26;
    WinPrinterCalc();
    // Comes last because the header pads its fields to the engine's page width and shapes the
    // label by its output kind.
    BouwPaginakop();
}

void BouwPaginakop() {
    TAfdrukEngine& e = E();
    const int persoon = AfdrukPersoon;
    e.WisKoppen();
    // Puts back the Dutch words that an earlier English or German part may have replaced; the
    // types that need another language change them again below.
    KopTekstenNL();
    switch (AfdrukSoort) {
    case 0: DatumBlok("Overzicht clientgegevens"); break;
    case 1:
        DatumBlok("Overzicht aangiftegegevens");
        // This overview covers the whole return: it names persons 0 and 1 and does not look at
        // AfdrukPersoon.
        if (PartnerAanwezig != 0) {
            Kop(LinksUitlijnen("Clientnamen", 14) + ": " + VolleNaam(0) + ", " + VolleNaam(1));
            Kop(LinksUitlijnen("BSN", 14) + ": " + BsnAfgeschermd(BsnVan(0)) + ", " + BsnAfgeschermd(BsnVan(1)));
        } else {
            Kop(LinksUitlijnen("Clientnaam", 14) + ": " + VolleNaam(0));
            Kop(LinksUitlijnen("BSN", 14) + ": " + BsnAfgeschermd(BsnVan(0)));
        }
        break;
    case 2:
        Kop(LinksUitlijnen("Notities bij " + ZonderExtensie(NaamVanPad(JaarstukHooks().AangifteBestand())), W() - L()) +
            PaginaLabel);
        Streep();
        break;
    case 3:
        DatumBlok("Tips en waarschuwingen");
        Kop(LinksUitlijnen("Clientnaam", 14) + LinksUitlijnen(": " + VolleNaam(0), 40));
        break;
    case 4:
    case 6:
        e.KopOpEerstePagina = false;
        // The words have to change before NaamBsnKop copies them into the lines.
        if (AfdrukSoort == 6) KopTekstenEN();
        NaamBsnKop(persoon);
        break;
    case 5: TitelKop("Specificaties bij de elektronische aangifte 2020"); break;
    case 7: VerzendverslagKop(); break;
    case 8: TitelKop(RKopIB); break;
    case 9: TitelKop("Berekening inkomstenbelasting en premieheffing 2020"); break;
    case 10:
        KopTekstenEN();
        TitelKop("Calculation of personal income tax and national social security premiums 2020");
        break;
    case 11:
        KopTekstenDE();
        TitelKop("Berechnung Einkommen und Steuer 2020");
        break;
    case 14: TitelKop("Vermogensvergelijking 2020"); break;
    case 15: KorteTitelKop("Middeling-berekening"); break;
    case 16: TitelKop("Specificatie investeringsaftrek 2020"); break;
    case 17: TitelKop("Specificatie desinvesteringsbijtelling 2020"); break;
    case 18: {
        AnsiString titel;
        DocumentSoortNaam(18, false, titel);
        KorteTitelKop(titel);
        break;
    }
    case 19: JaarstukkenKop("Jaarstukken bij de elektronische aangifte: Balans en resultatenrekening 2020"); break;
    case 20:
        DatumBlok("Invoer balans");
        Kop(LinksUitlijnen("Clientnaam", 14) + ": " + VolleNaam(persoon));
        Kop(LinksUitlijnen("BSN", 14) + ": " + BsnOpmaak(BsnVan(persoon)));
        break;
    case 21:
        // The office takes two lines and its absence one blank line, so the height of this header
        // depends on the setting.
        if (KantNaamErboven == 'j') {
            Kop(LinksUitlijnen("", W() - 50) + RechtsUitlijnen(KantoorNaam(), 50));
            Kop(LinksUitlijnen("", W() - 50) + RechtsUitlijnen(KantoorAdres(), 50));
        } else {
            Kop("");
        }
        Kop(HuidigeOndernemingNaam());
        Streep();
        break;
    case 22: JaarstukkenKop("Jaarstukken: Balans en resultatenrekening 2020"); break;
    case 23: {
        AnsiString r;
        RapportTitel(r);
        // Both branches add two lines, so unlike part 21 this header keeps its height with or
        // without the office.
        if (KantNaamErboven != 'j') {
            Kop(LinksUitlijnen(r, Lengte(r)) + RechtsUitlijnen("", W() - Lengte(r)));
            Kop(LinksUitlijnen("", 40) + RechtsUitlijnen("", W() - 40));
        } else {
            Kop(LinksUitlijnen(r, Lengte(r)) + RechtsUitlijnen(KantoorNaam(), W() - Lengte(r)));
            Kop(LinksUitlijnen("", W() - 50) + RechtsUitlijnen(KantoorAdres(), 50));
        }
        Kop(LinksUitlijnen(HuidigeOndernemingNaam(), W() - L()) + PaginaLabel);
        Streep();
        break;
    }
    case 24: Kop(LinksUitlijnen("", W() - L()) + PaginaLabel); break;
    default: break;  // 12, 13, 25, 26: no header
    }
}
