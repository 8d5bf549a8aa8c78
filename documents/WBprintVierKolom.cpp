// "Jaarstukken": the balance sheet and the profit-and-loss account line by line per annual-accounts
// code, in four columns (commercial, fiscal correction, fiscal end, fiscal begin), in small print on a page
// 113 characters wide.
#include <vector>

#include "documents/WBprint.h"
#include "foundation/ExtFunc.h"
#include "print/AfdrukEngine.h"
#include "print/Regelbouwers.h"
#include "returndata/Jaarstukken.h"

namespace {

struct TVierKolomGroep {
    const char* Kop;
    int Post;
    std::vector<const char*> Codes;
    const char* Totaal;  // nullptr: no total line
};

void VierKolomCodes(const std::vector<const char*>& Codes, int Soort = 4) {
    for (const char* c : Codes) {
        if (*c == 0) SchrijfLegeRegel();
        else DrukWbCodeRegel(c, "", Soort, 0);
    }
}

void VierKolomGroep(const TVierKolomGroep& G, bool Eerste = false) {
    if (WbPostLeeg(G.Post)) return;
    SchrijfBalansKop(G.Kop, "");
    VierKolomCodes(G.Codes);
    if (G.Totaal) SchrijfWbPostTotaal4(G.Totaal, G.Post, true);
    if (Eerste) EindeBlok();
    else SluitWbSectie();
}

void VierKolomVetTotaal(const char* Label, int Post) {
    SchrijfLegeRegel();
    SchrijfWbPostTotaal4(VetteTekst(Label), Post, false);
}

void VierKolomActiva() {
    VierKolomGroep({"Immateriele vaste activa", 21001, {"301.00", "302.00", "303.00", "305.00", "305.10", "306.00"},
                    "Totaal immateriele vaste activa"},
                   true);
    if (!WbPostLeeg(21002)) {
        SchrijfBalansKop("Materiele vaste activa", "");
        SchrijfWbPostTotaal4("Bedrijfsgebouwen ", 21045, false);
        VierKolomCodes({"401.50", "402.00", "403.00", "404.00", "405.00", "405.10", "405.20", "405.30", "406.00"});
        SchrijfWbPostTotaal4("Totaal materiele vaste activa", 21002, true);
        SluitWbSectie();
    }
    VierKolomGroep({"Financiele vaste activa", 21003, {"503.00", "504.00", "505.00", "506.00"},
                    "Totaal financiele vaste activa"});
    VierKolomGroep({"Voorraden", 21004,
                    {"600.50", "601.00", "603.00", "604.00", "604.10", "604.20", "604.30", "604.40", "604.50"},
                    "Totaal voorraden"});
    VierKolomGroep({"Vorderingen en overlopende activa", 21005,
                    {"701.00", "702.00", "703.00", "704.00", "705.00", "707.00"},
                    "Totaal vorderingen en overlopende activa"});
    VierKolomGroep({"Effecten", 21006, {"801.00"}, nullptr});
    VierKolomGroep({"Liquide middelen", 21007, {"901.00", "902.00"}, "Totaal liquide middelen"});
    if (!WbPostLeeg(21020)) VierKolomVetTotaal("Totaal activa", 21020);
}

void VierKolomPassiva() {
    if (!WbPostLeeg(21035)) {
        SchrijfBalansKop("Ondernemingsvermogen", "");
        DrukWbCodeRegel("1104.00", "", 2, 0);
        SchrijfWbPostTotaal3("Egalisatiereserve", 21026);
        SchrijfWbPostTotaal3("Herinvesteringsreserve", 21029);
        SchrijfWbPostTotaal3("Oudedagsreserve", 21030);
        SchrijfWbPostTotaal4("Ondernemingsvermogen", 21033, false);
        SchrijfWbPostTotaal4("Eigen vermogen/Fiscaal ondernemingsvermogen", 21035, true);
        SluitWbSectie();
    }
    if (!WbPostLeeg(21036)) {
        SchrijfBalansKop("Terugkeerreserve", "");
        SchrijfWbPostTotaal3("Terugkeerreserve", 21036);
        SluitWbSectie();
    }
    if (!WbPostLeeg(21037)) {
        SchrijfBalansKop("Voorzieningen", "");
        SchrijfWbItemRegel4("Garantievoorziening", 17204);
        SchrijfWbItemRegel4("Overige voorzieningen", 17210);
        SchrijfWbPostTotaal4("Totaal voorzieningen", 21037, true);
        SluitWbSectie();
    }
    VierKolomGroep({"Schulden en overlopende passiva", 21121,
                    {"1400.10", "1401.00", "1403.00", "1403.50", "", "1404.00", "1405.00", "1406.00", "1409.00",
                     "1410.00", "1411.70", "1411.80", "1412.00", "1413.00"},
                    "Totaal schulden"});
    VierKolomVetTotaal("Totaal passiva", 21021);
}

void VierKolomResultaten() {
    if (!WbPostLeeg(21012)) {
        SchrijfBalansKop("Opbrengsten", "");
        VierKolomCodes({"1601.00", "1602.00", "1603.00", "1613.10", "1613.20", "1613.30", "1614.00"});
        SchrijfWbPostTotaal4("Totaal opbrengsten", 21012, true);
        EindeBlok();
        WbAfdrukStatus().KopGeschreven = false;
    }
    VierKolomGroep({"Kosten van grond en hulpstoffen e.d.", 21013, {"1701.00", "1702.00"},
                    "Totaal kosten van grond- en hulpstoffen, uitbesteed werk e.d."});
    if (!WbPostLeeg(21014)) {
        SchrijfBalansKop("Personeelskosten", "");
        VierKolomCodes({"1801.00", "1801.50", "1802.00", "1803.00", "1804.00"});
        // The wage subsidies (entry 17790) show a subtotal, their own line and the total.
        if (WbI(NrFiscEind(17790)) == 0 && WbI(NrFiscBegin(17790)) == 0) {
            SchrijfWbPostTotaal4("Totaal personeelskosten", 21014, true);
        } else {
            SchrijfWbPostTotaal4("Subtotaal", 21023, true);
            DrukWbCodeRegel("1806.00", "", 4, 0);
            const int k = AfdrukEngine().Kolom4;
            SchrijfMinStrepen4(k, k + 12, k + 24, k + 36);
            SchrijfWbPostTotaal4("Totaal personeelskosten", 21014, false);
        }
        SluitWbSectie();
    }
    if (!WbPostLeeg(21015)) {
        SchrijfBalansKop("Afschrijvingen", "");
        VierKolomCodes({"1901.00", "1901.10"});
        SchrijfWbPostTotaal4("Bedrijfsgebouwen ", 21046, false);
        VierKolomCodes({"1902.50", "1903.00", "1904.00", "1905.00", "1905.10", "1906.00"});
        SchrijfWbPostTotaal4("Totaal afschrijvingen", 21015, true);
        SluitWbSectie();
    }
    VierKolomGroep({"Overige waardeveranderingen vaste activa", 21113, {"1951.00", "1951.10"},
                    "Saldo waardeveranderingen vaste activa (kosten)"});
    VierKolomGroep({"Overige waardeveranderingen vlottende activa", 21114, {"1961.00", "1961.10"},
                    "Saldo waardeveranderingen vlottende activa (kosten)"});
    VierKolomGroep({"Overige bedrijfskosten", 21017, {"2001.00", "2002.00", "2003.00", "2004.00", "2014.00"},
                    "Totaal overige bedrijfskosten"});
    VierKolomGroep({"Financi\xEBle baten en lasten", 21018,
                    {"2051.00", "2051.10", "2051.20", "2055.00", "2056.00", "2057.00", "2060.00", "2060.10",
                     "2070.00", "2070.10", "2080.00", "2080.10", "2080.20"},
                    "Totaal financi\xEBle baten en lasten"});
    if (!WbPostLeeg(21042) || !WbPostLeeg(21043)) {
        SchrijfBalansKop("Buitengewone resultaten", "");
        if (!WbPostLeeg(21042)) {
            DrukWbCodeRegel("2100.50", "", 4, 0);
            DrukWbCodeRegel("2100.60", "", 3, 0);
            DrukWbCodeRegel("2100.70", "", 3, 0);
            DrukWbCodeRegel("2101.00", "", 4, 0);
            SchrijfWbPostTotaal4("Totaal buitengewone baten", 21042, true);
            SchrijfLegeRegel();
        }
        if (!WbPostLeeg(21043)) {
            DrukWbCodeRegel("2102.00", "", 3, 0);
            DrukWbCodeRegel("2102.10", "", 3, 0);
            DrukWbCodeRegel("2102.20", "", 4, 0);
            DrukWbCodeRegel("2102.30", "", 4, 0);
            SchrijfWbPostTotaal4("Totaal buitengewone lasten", 21043, true);
        }
        SluitWbSectie();
    }
    VierKolomVetTotaal("Saldo winstberekening", 21022);
}

// The caption line: the first caption right-aligned in the amount field that ends at Kolom4 + 24 + 11.
AnsiString VierKolomKop(const char* Eerste, const char* Tweede) {
    const TAfdrukEngine& e = AfdrukEngine();
    return LinksUitlijnen("", e.Kolom4 + 24 - 1) + RechtsUitlijnen(Eerste, e.BedragLengte) + " " +
           RechtsUitlijnen(Tweede, e.BedragLengte);
}

}  // namespace

void JaarstukkenInhoud() {
    WisWbAfdrukStatus();
    // 1. Small print on 113 columns.
    OpKleinBlad([] {
        TWbAfdrukStatus& s = WbAfdrukStatus();
        // 2.
        s.KopRegel = VierKolomKop("Eind jaar", "Begin jaar");
        if (!WbPostLeeg(21020)) SchrijfKop1("ACTIVA");
        SchrijfRegel(s.KopRegel);
        s.KopGeschreven = true;
        // 3.
        VierKolomActiva();
        if (!WbPostLeeg(21021) || !WbPostLeeg(21035)) {
            SchrijfKop1("PASSIVA");
            VierKolomPassiva();
        }
        // 4.
        if (!WbPostLeeg(21022)) {
            SchrijfKop1("RESULTATENREKENING");
            s.KopRegel = VierKolomKop("Dit jaar", "Vorig jaar");
            SchrijfRegel(s.KopRegel);
            s.KopGeschreven = true;
            VierKolomResultaten();
        }
        // 5.
        // Lone caption lines go; the closing total of a part that printed anything stays.
        const bool iets = !WbPostLeeg(21020) || !WbPostLeeg(21021) || !WbPostLeeg(21035) || !WbPostLeeg(21022);
        if (HeapTeller() < 3 && !iets) WisHeap();
        else EindeBlok();
    });
}
