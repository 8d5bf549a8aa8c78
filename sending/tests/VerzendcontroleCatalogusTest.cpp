// Every finding about the persons, the situation, the office and the foreign situation, each on the quiet
// couple with one change: what the user enters before the recalculation, and where a finding reads the
// recalculation's own figures, those figures after it.
#include "calculation/Rekenstaat.h"
#include "sending/tests/VerzendcontroleHulp.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "calculation/Kwalificatie.h"
#include "returndata/ZelStream.h"
#include "sending/VerzendcontroleTeksten.h"

namespace {

constexpr Int32 VcatGeen = -1;

class VerzendcontroleCatalogusTest : public VerzendcontroleTest {
public:
    // A value of the person's own variant, as the recalculation leaves it.
    static void V(int p, int n, Int32 w) { T(BerekeningsVariant[Pers(p)], p, n) = w; }
    // A foreign taxpayer for the whole year (C form) who answers the foreign questions correctly.
    static void Buitenlander(int p) {
        Code(p, 12010) = "c";
        Tekst(p, 10156) = "DEU";
        Tekst(p, 10151) = "DEU";
        Code(p, 12076) = "j";
        Code(p, 12004) = "j";
        Code(p, 12064) = "j";
    }
    static void Claim(int p) {
        Buitenlander(p);
        Code(p, 12079) = "j";
    }
    // On the M form, emigrated: the Persoon screen asks the couple's migration kind once, in the filer's code.
    static void Migrant(int p) {
        Buitenlander(p);
        Code(p, 12010) = "m";
        Code(0, 12080) = "e";
        Tekst(p, 10155) = "15062020";
    }
    void WereldWaarde(int p, int Item, Int32 W) {
        Wereld.push_back({p, Item});
        WereldWaarden.push_back(W);
    }
};

struct TVcatRij {
    const char* Naam;
    std::function<void(VerzendcontroleCatalogusTest&)> Invoer;
    std::function<void(VerzendcontroleCatalogusTest&)> Stand;
    bool BijVerzenden;
    Int32 Soort;
    Int32 Persoon;
    Int32 Pagina;  // page of the test table of contents, or VcatGeen with the rubric below
    const char* Rubriek;
    const char* Anker;
    std::string Melding;
};

using VC = VerzendcontroleCatalogusTest;
const auto VcatNiets = [](VC&) {};

TEST_F(VerzendcontroleCatalogusTest, EveryFindingOnTheQuietCouple) {
    const std::string Lang36 = "Hoofdstraat van het Kantoorgebouw 12";  // 36 characters
    const std::vector<TVcatRij> Rijen{
        // System date and youngest child.
        {"1", [](VC& t) { t.Bron.Vandaag = "31122020"; }, VcatNiets, false, 8, 0, VcatGeen, "", "",
         "Uw systeemdatum (31122020) ligt v\xf3\xf3r eerste datum inzenden (01012021), dit kan storingen opleveren"},
        {"2", [](VC&) { Tekst(0, 10037) = "j"; Tekst(0, 10038) = "02072020"; }, VcatNiets, false, 9, 0, VcatGeen, "",
         "", "Ingevuld jongste kind niet 6 maanden in huishouding: ouder kind invullen  OF  kind niet invullen"},
        {"3", [](VC&) { Tekst(0, 10037) = "j"; Tekst(0, 10038) = "01012005"; }, VcatNiets, false, 2, 0, VcatGeen, "",
         "", "Ingevuld jongste kind te oud voor ink.afh. combinatiekorting: vul zo mogelijk jonger kind in"},
        // Sent before.
        {"4 control bytes", [](VC&) { Tekst(1, 10080) = "0104\x1b[1m"; }, VcatNiets, false, 2, 1, VcatGeen, "", "",
         "Echtgenoot - Aangifte is verzonden op 01-04-[1m"},
        {"4", [](VC&) { Tekst(1, 10080) = "01042021"; }, VcatNiets, false, 2, 1, VcatGeen, "", "",
         "Echtgenoot - Aangifte is verzonden op 01-04-2021"},
        {"5", [](VC&) { Tekst(0, 10080) = "01042021"; }, VcatNiets, true, 8, 0, VcatGeen, "", "",
         "Aangever - Aangifte is reeds verzonden op 01-04-2021"},
        // Personal data.
        {"7", [](VC&) { Tekst(0, 10028) = "123"; }, VcatNiets, false, 9, 0, 0, "", "", "Aangever - BSN is fout"},
        {"7 partner", [](VC&) { Tekst(0, 10028) = "123"; }, VcatNiets, false, 9, 0, 0, "", "",
         "Echtgenoot - BSN partner is fout (wordt meeverzonden)"},
        {"8", [](VC&) { Tekst(0, 10028) = "123"; Buitenlander(0); }, VcatNiets, false, 9, 0, VcatGeen, "", "",
         "Kies op verzendscherm Aangever -  bij \"Wijze van verzenden\": Niet verzenden (Geen aangifte doen)"},
        {"9", [](VC&) { Tekst(1, 10028) = "123"; Tekst(1, 10137) = "BEL"; }, VcatNiets, false, 8, 0, 1, "",
         "Bepalen_situatie#PartnerinBuitenland",
         "Als de echtgenoot in het buitenland woont en geen kwalificerende buitenlandse belastingplichtige is, dan "
         "geldt deze situatie als niet getrouwd"},
        // Form kind, names, representatives, e-mail, address, divorce.
        {"10", VcatNiets, [](VC&) { V(0, 673, 1); V(0, 5, 3); V(0, 674, 6); }, false, 2, 0, 0, "", "",
         "Aangever - Biljet (P) ZelWin gebruikt C-conceptbiljet"},
        {"11", VcatNiets, [](VC&) { V(1, 673, 1); V(1, 5, 4); V(1, 674, 7); }, false, 2, 0, 1, "", "",
         "Echtgenoot - Biljet (W) is te beperkt ZelWin gebruikt M-conceptbiljet"},
        {"12", [](VC&) { Tekst(1, 10027) = "01011972"; Code(1, 12032) = "j"; }, VcatNiets, false, 8, 0, 1, "", "",
         "Echtgenoot -  Geboortedatum = onbekend, verzonden wordt 00-00-1972; gerekend met 01-07"},
        // A birth date the message would send as it stands, though it ages the person wrongly: refused, leading to
        // the page of the field.
        // (A filer born after 2020, or on no date, has no partner situation: the message has no prefix.)
        {"12 after the year", [](VC&) { Tekst(0, 10027) = "01019999"; }, VcatNiets, false, 9, 0, 0, "", "",
         "Geboortedatum 01-01-9999 ligt na 2020"},
        {"12 in 2021", [](VC&) { Tekst(1, 10027) = "01012021"; }, VcatNiets, true, 9, 0, 1, "", "",
         "Echtgenoot - Geboortedatum 01-01-2021 ligt na 2020"},
        {"12 not a date", [](VC&) { Tekst(1, 10027) = "31021972"; }, VcatNiets, false, 9, 0, 1, "", "",
         "Echtgenoot - Geboortedatum 31-02-1972 is geen bestaande datum"},
        {"12 too short", [](VC&) { Tekst(0, 10027) = "150397"; }, VcatNiets, false, 9, 0, 0, "", "",
         "Geboortedatum 150397 is geen bestaande datum"},
        {"12 empty", [](VC&) { Tekst(1, 10027).clear(); }, VcatNiets, false, 9, 0, 1, "", "",
         "Echtgenoot - Geboortedatum invullen"},
        {"12 child", [](VC&) { Tekst(0, 10038) = "31022020"; }, VcatNiets, false, 9, 0, VcatGeen, "\\Persoon\\Kind",
         "", "Aangever - Geboortedatum jongste kind 31-02-2020 is geen bestaande datum"},
        {"12 partner's child", [](VC&) { Tekst(1, 10038) = "01012021"; }, VcatNiets, true, 9, 0, VcatGeen,
         "\\Persoon\\Kind", "", "Echtgenoot - Geboortedatum jongste kind 01-01-2021 ligt na 2020"},
        {"13", [](VC&) { Tekst(0, 10021).clear(); }, VcatNiets, false, 9, 0, 0, "", "",
         "Aangever - Achternaam invullen"},
        {"14", [](VC&) { Tekst(0, 10114) = "A.B.C.D.E.F"; }, VcatNiets, false, 8, 0, 0, "", "",
         "Aangever - Voorletters bij elektronische verzending ingekort tot 10 karakters "},
        {"15", [](VC&) { Tekst(0, 10123) = "Pietersen"; }, [](VC&) { V(0, 674, 5); }, false, 8, 0, VcatGeen,
         "\\Persoon\\Vertegenwoordiger F-biljet", "",
         "Vertegenwoordiger F-biljet: voorletter niet ingevuld, gegevens niet in verzending"},
        {"16", [](VC&) { AlgemeneCode(11048) = "j"; AlgemeneCode(11028) = "h"; Tekst(0, 10083) = "jansen";
                         Tekst(1, 10083) = "m@devries.nl"; },
         VcatNiets, false, 8, 0, 0, "", "", "Aangever - emailadres onjuist"},
        {"17", [](VC&) { AlgemeneCode(11048) = "j"; AlgemeneCode(11028) = "e"; Tekst(1, 10083) = "m@devries.nl"; },
         [](VC&) { V(0, 674, 5); }, false, 8, 0, VcatGeen, "\\Persoon\\Vertegenwoordiger F-biljet", "",
         "Vertegenwoordiger F-biljet: naam niet ingevuld"},
        {"18", [](VC&) { AlgemeneCode(11048) = "j"; AlgemeneCode(11028) = "h"; Tekst(0, 10083) = "j@jansen.nl";
                         Tekst(1, 10083) = "m@devries"; },
         VcatNiets, false, 8, 0, 1, "", "", "Echtgenoot - emailadres onjuist"},
        {"19", [](VC&) { AlgemeneCode(11048) = "j"; AlgemeneCode(11028) = "h"; Tekst(0, 10083) = "j@jansen.nl"; },
         [](VC&) { V(1, 674, 5); }, false, 8, 0, VcatGeen, "\\Persoon\\Vertegenwoordiger F-biljet", "",
         "Vertegenwoordiger F-biljet: naam niet ingevuld"},
        {"20", [](VC&) { Tekst(1, 10021).clear(); }, VcatNiets, false, 9, 0, 1, "", "",
         "Echtgenoot - Achternaam invullen"},
        {"21", [](VC&) { Tekst(1, 10114) = "A.B.C.D.E.F"; }, VcatNiets, false, 8, 0, 1, "", "",
         "Echtgenoot - Voorletters bij elektronische verzending ingekort tot 10 karakters "},
        {"22", [](VC&) { Tekst(0, 10026).clear(); }, VcatNiets, false, 2, 0, 0, "", "",
         "Aangever - Postcode niet ingevuld\n\r"},
        {"23", [](VC&) { AlgemeneCode(11049).clear(); Tekst(1, 10119).clear(); }, VcatNiets, false, 2, 0, 1, "", "",
         "Echtgenoot - Huis- of postbusnummer niet (in het juiste veld) ingevuld\n\r"},
        {"24", [](VC&) { AlgemeneCode(11036) = "2"; AlgemeneCode(11037) = "d"; AlgemeneCode(11030) = "j";
                         Tekst(0, 10138) = "15062019"; Tekst(0, 10016) = "0101-1506"; },
         VcatNiets, false, 9, 0, 2, "", "",
         "Aangever - Geen gezamenlijk adres en echtscheiding v\xf3\xf3r 2020, kies dan niet voor gehuwd"},
        {"25", [](VC&) { AlgemeneCode(11030) = "j"; }, VcatNiets, false, 9, 0, 2, "", "",
         "Aangever - Vul de datum verzoek echtscheiding in"},
        // Deaths, office, bank accounts, notes.
        {"26", [](VC&) { Tekst(0, 10020) = "15032020"; }, VcatNiets, false, 2, 0, 0, "", "", "Aangever - Is overleden. "},
        {"27", [](VC&) { Tekst(1, 10020) = "15032020"; }, VcatNiets, false, 2, 0, 1, "", "",
         "Echtgenoot - Is overleden. "},
        {"28", [](VC&) { Tekst(1, 10020) = "15032020"; Tekst(0, 10139) = "XYZ"; }, VcatNiets, false, 9, 0, VcatGeen,
         "\\Persoon\\Vertegenwoordiger", "", "Geen correct land bij vertegenwoordiger overledene ingevuld"},
        {"29", [](VC&) { Tekst(0, 10020) = "15032020"; }, VcatNiets, false, 9, 0, 2, "", "",
         "Kies deel jaar getrouwd bij overlijden"},
        {"30", [](VC&) { Kantoorgegevens.KantoorBecon.clear(); }, VcatNiets, false, 8, 0, VcatGeen, "Kantoorgegevens",
         "", "Beconnummer is niet ingevuld"},
        {"31", [](VC&) { Kantoorgegevens.KantoorBecon = "123457"; }, VcatNiets, false, 9, 0, VcatGeen,
         "Kantoorgegevens", "", "Beconnummer is niet correct"},
        {"32", [](VC&) { Kantoorgegevens.VerzendBecon = "12345"; }, VcatNiets, false, 9, 0, VcatGeen,
         "Kantoorgegevens", "", "Beconnummer verzending niet correct"},
        {"33", [Lang36](VC&) { Kantoorgegevens.Straat2 = Lang36; }, VcatNiets, false, 2, 0, VcatGeen, "", "",
         Lang36 + " is langer dan 35 karakters en wordt bij verzending ingekort tot " + Lang36.substr(0, 35)},
        {"34", [](VC&) { Tekst(0, 10060) = "12"; }, VcatNiets, false, 7, 0, 0, "", "",
         "Aangever - Rekeningnummer teruggaaf niet correct"},
        {"35", [](VC&) { Code(1, 12037) = "j"; }, VcatNiets, false, 8, 0, 1, "", "",
         "Echtgenoot - Nieuw rekeningnummer: zorg voor een nieuw rekeningnummer via www.belastingdienst.nl"},
        {"36", [](VC&) { Tekst(1, 10183) = "Gesprek"; }, VcatNiets, false, 2, 0, VcatGeen, "\\Persoon\\Dossier", "",
         "Aangifte met aantekeningen"},

        // The foreign situation.
        {"B1", [](VC&) { Buitenlander(0); Tekst(0, 10156) = "XXX"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Nationaliteit: Vul een correcte landcode in  (XXX is digitaal niet toegestaan)"},
        {"B2", [](VC&) { Buitenlander(0); Tekst(0, 10151).clear(); }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Vul een correcte landcode van het WOONLAND in "},
        {"B3", [](VC&) { Buitenlander(0); Tekst(0, 10152) = "NLD"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Vul een correcte landcode van het tweede woonland in"},
        {"B4", [](VC&) { Buitenlander(0); Tekst(0, 10153) = "QQQ"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Vul een correcte landcode van het derde woonland in"},
        {"B5", [](VC&) { Buitenlander(0); Tekst(0, 10154) = "QQQ"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Vul een correcte landcode van het vierde woonland in"},
        {"B6", [](VC&) { Buitenlander(0); Tekst(0, 10151) = "SUR"; }, VcatNiets, false, 8, 0, 3,
         "", "",
         "Aangever - Belastingplichtig in Nederland en woonachtig in Suriname/Aruba, maar niet gekozen voor "
         "non-discriminatieregel"},
        {"B7", [](VC&) { Buitenlander(0); Code(0, 12077) = "j"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Gekozen voor woonachtig in Belgie/Suriname/Aruba, maar woonland niet in  BEL/SUR/ABW"},
        {"B8", [](VC&) { Buitenlander(0); Code(0, 12076).clear(); }, VcatNiets, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg",
         "Aangever - Vul bij buitenlandse situaties s.v.p. de vraag over belastingplicht in  "},
        {"B9", [](VC&) { Buitenlander(0); Tekst(0, 10151) = "BEL"; Code(0, 12077) = "j"; Code(0, 12076) = "n"; },
         VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Non-discriminatieregel voor Belgi\xeb (d.w.z. inkomen uit Nederland) \xe9n niet "
         "belastingplichtig (d.w.z inkomen/bezit) in Nederland ?"},
        // Countries of residence typed with control bytes (a file of the previous version): named without them.
        {"B10 control bytes", [](VC&) { Claim(0); Tekst(0, 10151) = "US\x1b" "A"; Tekst(0, 10152) = "\x07" "DEU"; },
         VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Landcode woonland niet juist voor claimen kwalificerende buitenlandse belastingplichtige: "
         "USA  DEU    "},
        {"B10", [](VC&) { Claim(0); Tekst(0, 10151) = "USA"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Landcode woonland niet juist voor claimen kwalificerende buitenlandse belastingplichtige: "
         "USA      "},
        {"B11", [](VC&) { Claim(0); Code(0, 12064).clear(); }, VcatNiets, false, 8, 0, 3, "",
         "Buitenlandse_situatie_uitleg#Inkomensverklaring",
         "Aangever - Bij kwalificeren moet ook de inkomensverklaring van het woonland per post worden ingestuurd "},
        {"B12", [](VC&) { Claim(1); }, [](VC&) { T(0, 1, 478) = 4; }, false, 9, 1, VcatGeen,
         "\\Aanslagen\\Wereld/PH (1)", "Buitenlander#Stappenplan",
         "Echtgenoot - Claimt kwalificerende buitenlandse belastingplichtige te zijn, maar voldoet niet aan (gez.) "
         "90% criterium of bijz. situatie"},
        {"B13", [](VC& t) { Claim(0); t.WereldWaarde(0, 107, 500); }, [](VC&) { T(0, 0, 478) = 2; }, false, 8, 0,
         VcatGeen, "\\Aanslagen\\Wereld/PH (2)", "",
         "Aangever - Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belast "
         "inkomen"},
        {"B14", [](VC&) { Claim(0); }, [](VC&) { T(0, 0, 478) = 2; }, false, 9, 0, VcatGeen,
         "\\Aanslagen\\Wereld/PH (2)", "",
         "Aangever - Claimt kwalificerende buitenlandse belastingplichtige i.v.m. in buitenland niet belaste "
         "uitkering, maar geen uitkering ingevuld"},
        {"B15", [](VC& t) { Claim(0); t.WereldWaarde(0, 69, 5); }, VcatNiets, false, 9, 0, VcatGeen,
         "\\Aanslagen\\Wereld/PH (4)", "",
         "Aangever - Persoonsgebonden aftrek en lijfrenten in restkolom op Wereld/Premie-inkomen 4/4 niet invullen "
         "bij kwalificatie"},
        {"B16", [](VC& t) { Claim(0); t.WereldWaarde(0, 56, 5); }, VcatNiets, false, 8, 0, VcatGeen,
         "\\Aanslagen\\Wereld/PH (4)", "",
         "Aangever - De woningposten in restkolom Wereldinkomen 4/4 meestal niet invullen bij kwalificatie (zie "
         "help)"},
        {"B17", [](VC& t) { Buitenlander(0); PersoonsItem(0, 6151) = 100; PersoonsItem(0, 6152) = 50;
                            t.WereldWaarde(0, 54, 149); },
         VcatNiets, false, 9, 0, VcatGeen, "\\Aanslagen\\Wereld/PH (4)", "",
         "Aangever - Wereld/Premie-inkomen 4/4 premies lijfrente FOR hoger dan in wereldinkomen"},
        {"B18", [](VC&) { Buitenlander(1); }, [](VC&) { Tekst(1, 10110) = "0101-3006"; Tekst(1, 10109).clear(); }, false, 8, 1, VcatGeen,
         "4000.00", "", "Premieplicht buitenlander vrijwel altijd gelijk voor AOW/Anw/Wlz en Zvw "},
        {"B19", [](VC& t) { Buitenlander(0); t.WereldWaarde(0, 123, -5); }, VcatNiets, false, 9, 0, VcatGeen,
         "\\Aanslagen\\Wereld/PH (4)", "", "Aangever - Wereldinkomen Afkoop lijfrente/neg.premies  mag niet negatief zijn"},
        {"B19 kolom 2", [](VC& t) { Buitenlander(0); t.WereldWaarde(0, 116, -1); }, VcatNiets, false, 9, 0, VcatGeen,
         "\\Aanslagen\\Wereld/PH (2)", "", "Aangever - Wereldinkomen Vrijgesteld internat.org.tegenw mag niet negatief zijn"},
        // The rest of a row whose rest the pages take without a minus, kept from before (a file, last year's return).
        {"B19 rest", [](VC& t) { Buitenlander(0); t.WereldWaarde(0, 106 - 70, -2000); }, VcatNiets, false, 9, 0,
         VcatGeen, "\\Aanslagen\\Wereld/PH (1)", "",
         "Aangever - Wereldinkomen Buitenlands loon tegenw. arbeid mag niet negatief zijn"},
        {"B19 rest kolom 4", [](VC& t) { Buitenlander(0); t.WereldWaarde(0, 139 - 70, -5); }, VcatNiets, false, 9, 0,
         VcatGeen, "\\Aanslagen\\Wereld/PH (4)", "",
         "Aangever - Wereldinkomen Persoonsgebonden aftrek mag niet negatief zijn"},
        {"B20", [](VC&) { Buitenlander(0); }, [](VC&) { T(0, 0, 579) = 1; T(0, 0, 591) = 1; }, false, 9, 0, VcatGeen,
         "\\Aanslagen\\Wereld/PH (4)", "", "Aangever - Loonheffing is al ingevuld bij inkomens"},
        {"B21", [](VC&) { Buitenlander(0); Code(0, 12120) = "j"; }, VcatNiets, false, 9, 0, VcatGeen, "0500.00", "",
         "Aangever - Overdragen vrijstelling kapitaalverzekering anders dan eigen woning niet bij C-biljet"},
        {"B22", [](VC&) { Buitenlander(0); Code(0, 12076) = "n"; }, [](VC&) { T(2, 0, 109) = 100; }, false, 9, 0, 3,
         "", "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij inkomen in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in"},
        {"B23", [](VC&) { Buitenlander(0); Code(0, 12076) = "n"; }, [](VC&) { T(2, 0, 109) = 0; T(2, 0, 591) = 7; },
         false, 8, 0, 3, "", "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij loonheffing in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in"},
        {"B24", [](VC&) { Buitenlander(0); }, [](VC&) { Code(0, 12081) = "n"; V(0, 427, 10); }, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij inkomen in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in"},
        {"B25", [](VC&) { Buitenlander(0); }, [](VC&) { Code(0, 12081) = "n"; V(0, 280, 10); }, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij bezit in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in"},
        {"B26", [](VC&) { Buitenlander(0); }, [](VC&) { Code(0, 12081) = "n"; V(0, 193, 10); }, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij aanmerkelijk belang in Nederland geldt \"in Nederland belastingplichtig\", vul Ja in"},
        {"B27", [](VC&) { Buitenlander(0); }, [](VC&) { Code(0, 12081) = "n"; V(0, 524, 10); }, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij inkomen niet in Nederland belast geldt \"in Nederland belastingplichtig\", vul Ja in"},
        {"B28", [](VC&) { Buitenlander(0); }, [](VC&) { Code(0, 12081) = "n"; V(0, 525, 10); }, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg#Belastingplichtig",
         "Aangever - Bij inkomen aanmerkelijk belang niet in Nederland belast geldt \"in Nederland "
         "belastingplichtig\", vul Ja in"},
        {"B29", [](VC&) { Buitenlander(0); }, [](VC&) { Code(0, 12081) = "n"; V(0, 682, 1); }, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg",
         "Aangever - Bij geen premieplicht \xe9n \"in Nederland inkomen of bezit\" = Nee (\xe9n niet als partner "
         "meekwalificeren), dit biljet niet elektronisch verzenden, maar uitgereikt aangiftebiljet/-brief sturen "
         "naar Heerlen. Zie de help"},
        {"B30", [](VC&) { Buitenlander(1); }, [](VC&) { V(1, 136, 1); }, false, 9, 1, VcatGeen, "1162.00", "",
         "Echtgenoot - Rente restschuld niet aftrekbaar voor niet kwalificerende buitenlandse belastingplichtige"},
        {"B31", [](VC&) { Buitenlander(0); Code(0, 12077) = "j"; Tekst(0, 10015) = "0101-3112";
                          Tekst(0, 10159) = "0101-3006"; Tekst(0, 10160) = "0107-3112"; },
         [](VC&) { V(0, 802, 359); }, false, 8, 0, 3, "", "Buitenlandse_situatie_uitleg#PeriodeKwalificeren",
         "Aangever - Correcte periode kwalificeren/non-discriminatie?"},
        {"B32", [](VC&) { Buitenlander(0); Code(0, 12077) = "j"; }, VcatNiets, false, 9, 0, 3, "",
         "Buitenlandse_situatie_uitleg#PeriodeKwalificeren",
         "Aangever - Vul de periode kwalificeren/non-discriminatie in"},
        {"M1", [](VC&) { Migrant(0); Tekst(0, 10155) = "15032019"; }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Vul de migratiedatum in 2020 in"},
        {"M2", [](VC&) { Migrant(0); Tekst(0, 10155).clear(); }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Vul de migratiedatum in"},
        {"M3", [](VC&) { Migrant(0); Code(0, 12080).clear(); }, VcatNiets, false, 9, 0, 3, "", "",
         "Aangever - Kies bij M-biljet voor Emigratie of Immigratie"},
        {"M3 partner", [](VC&) { Migrant(1); Code(0, 12080).clear(); }, VcatNiets, false, 9, 0, 3, "", "",
         "Echtgenoot - Kies bij M-biljet voor Emigratie of Immigratie"},
        {"M4", [](VC&) { Migrant(0); Code(0, 12076) = "n"; }, [](VC&) { T(2, 8, 42) = 100; }, false, 9, 0, 3, "", "",
         "Aangever - Bij looninkomen of uitkering in Nederland tijdens buitenlandse periode geldt \"in Nederland "
         "belastingplichtig\", vul Ja in"},
        {"M5", [](VC&) { Migrant(1); }, [](VC&) { Code(1, 12081) = "n"; T(2, 9, 139) = 100; }, false, 9, 0, 3, "",
         "",
         "Echtgenoot - Bij inkomen eigen woning in Nederland tijdens buitenlandse periode geldt \"in Nederland "
         "belastingplichtig\", vul Ja in"},
        {"M6", [](VC&) { Migrant(0); NieuweKaart("4580.00", "A", 1, 1000); }, VcatNiets, false, 9, 0, VcatGeen,
         "4580.00", "",
         "Aangever - Vul bij te conserveren inkomen box 1 velden compleet in: omschrijving, type (a/b/c/d/e/f) en "
         "polisnummer"},
        {"M7", [](VC&) { Migrant(0); NieuweKaart("4590.00", "A", 1, 1000); }, VcatNiets, false, 9, 0, VcatGeen,
         "4590.00", "", "Aangever - Vul bij te conserveren inkomen box 2 ook type (g/h)in"},
        {"B35", [](VC&) { NieuweKaart("4560.00", "E", 3, 500); }, VcatNiets, false, 8, 1, VcatGeen, "4500.00", "",
         "Echtgenoot - Geen C/M-biljet gekozen maar wel bijzondere aftrek buitenlander?"},
        {"M8", [](VC&) { Migrant(0); Code(0, 12076) = "n"; }, [](VC&) { T(2, 8, 109) = 100; }, false, 9, 0, 3, "",
         "",
         "Aangever - Bij inkomen in Nederland tijdens buitenlandse periode geldt \"in Nederland "
         "belastingplichtig\", vul Ja in"},
        {"R1", [](VC&) { Buitenlander(0); PersoonsItem(0, 6046) = 100; Tekst(0, 10166) = "XXX"; Tekst(0, 10164) = "Pensioen"; },
         [](VC&) { AndereTariefpercentages[0][1] = 15; }, false, 9, 0, VcatGeen, "\\Aangifte\\Buitenlandse", "",
         "Aangever - Vul een correcte landcode in van een verdragsland bij afwijkend tarief (XXX is digitaal niet "
         "toegestaan)"},
        {"R2", [](VC&) { Buitenlander(0); PersoonsItem(0, 6045) = 100; Tekst(0, 10165) = "BEL"; },
         [](VC&) { AndereTariefpercentages[0][0] = 15; }, false, 9, 0, VcatGeen, "\\Aangifte\\Buitenlandse", "",
         "Aangever - Vul omschrijving in bij afwijkend tarief"},
        {"R3 control bytes",
         [](VC&) {
             Buitenlander(1);
             PersoonsItem(1, 6045) = 100;
             Tekst(1, 10165) = "BEL";
             Tekst(1, 10163) = "Ren\x1b[0mte";
         },
         [](VC&) { AndereTariefpercentages[1][0] = 0; }, false, 8, 1, VcatGeen, "\\Aangifte\\Buitenlandse", "",
         "Echtgenoot - Afwijkend tariefspercentage bij Ren[0mte niet ingevuld ?"},
        {"R3", [](VC&) { Buitenlander(1); PersoonsItem(1, 6045) = 100; Tekst(1, 10165) = "BEL"; Tekst(1, 10163) = "Rente"; },
         [](VC&) { AndereTariefpercentages[1][0] = 0; }, false, 8, 1, VcatGeen, "\\Aangifte\\Buitenlandse", "",
         "Echtgenoot - Afwijkend tariefspercentage bij Rente niet ingevuld ?"},
        {"laatste", VcatNiets, [](VC&) { V(1, 525, 10); }, false, 8, 0, VcatGeen, "4570.00", "",
         "Echtgenoot - Box 2 inkomsten waarover Nederland geen belasting mag heffen (rubriek 4570.00) zonder "
         "inkomsten in box 2 (2000.00 e.v.)?"},
        {"N1", [](VC&) { AlgemeneCode(11036).clear(); Claim(0); Code(0, 12076) = "n"; }, VcatNiets, false, 9, 0, 3, "",
         "", "Geen inkomen bezit in Nederland (tijdens buitenlandse periode), dan geen kwalificerende buitenlandse "
             "belastingplichtige"},
        {"N2", [](VC&) { Claim(0); Buitenlander(1); Code(0, 12076) = "n"; Code(1, 12076) = "n"; }, VcatNiets, false,
         9, 0, 3, "", "",
         "Aangever - Beiden geen inkomen bezit in Nederland, dan geen kwalificerende buitenlandse "
         "belastingplichtige"},
        {"N3", VcatNiets, [](VC&) { T(1, 0, 466) = 1; T(2, 0, 466) = 2; }, false, 8, 0, VcatGeen,
         "\\Persoon\\Bijzondere", "", "Aangever - Huwelijksperiode niet logisch"},
        {"N4", [](VC&) { Claim(0); }, VcatNiets, false, 8, 0, VcatGeen, "\\Persoon\\Bijzondere", "",
         "Aangever - Huwelijksperiode - met name nodig bij M-biljet - niet ingevuld"},
        {"N5", [](VC&) { Migrant(1); }, VcatNiets, false, 8, 0, 3, "", "Biljetten#Combinatiebiljetten",
         "Niet beiden M-biljet wordt niet in alle gevallen ondersteund, controleer goed"},
        {"N6", [](VC&) { AlgemeneCode(11036) = "2"; AlgemeneCode(11037) = "b"; }, VcatNiets, false, 8, 0, VcatGeen,
         "\\Persoon\\Bijzondere", "",
         "Als u de periode huwelijk/samenwonen invult wordt deze bij deeljaarpartnerschap elektronisch "
         "meeverzonden"},
        // Premium liability.
        {"Q2", VcatNiets, [](VC&) { V(1, 608, 1); }, false, 9, 1, VcatGeen, "4000.00", "",
         "Echtgenoot - Vrijgesteld inkomen met premieplicht vereist vrijgesteld inkomen bij internationale "
         "organisatie "},
        {"Q3", [](VC&) { Buitenlander(0); }, VcatNiets, false, 8, 0, VcatGeen, "4000.00", "",
         "Aangever - Geen premie-inkomen maar wel premieplicht?!"},
        {"Q4", [](VC&) { Buitenlander(0); }, [](VC&) { T(0, 0, 680) = 5; T(0, 0, 683) = 1; }, false, 9, 0, VcatGeen,
         "4000.00", "", "Aangever - Vermindering premie-inkomen alleen intikken bij DEEL-van-jaar premieplicht"},
        {"Q5", VcatNiets, [](VC&) { T(0, 0, 680) = 5; }, false, 9, 0, VcatGeen, "4000.00", "",
         "Aangever - Vermindering premie-inkomen alleen intikken bij DEEL-van-jaar premieplicht"},
        {"Q6", VcatNiets, [](VC&) { T(0, 0, 717) = 5; }, false, 9, 0, VcatGeen, "4000.00", "",
         "Aangever - Vermindering Zvw-inkomen alleen intikken bij DEEL-van-jaar premieplicht Zvw"},
        {"Q7", VcatNiets, [](VC&) { T(0, 0, 684) = 2; Tekst(0, 10109) = "0101-3006"; Tekst(0, 10110).clear(); }, false, 9, 0, VcatGeen,
         "4000.00", "", "Aangever - Periode  verzekeringsplicht nog niet ingevuld"},
        {"Q8", VcatNiets, [](VC&) { T(0, 0, 683) = 2; Tekst(0, 10110) = "0101-3006"; Tekst(0, 10109).clear(); AowLeeftijd[0] = 50; }, false, 9,
         0, VcatGeen, "4000.00", "", "Aangever - Periode  verzekeringsplicht nog niet ingevuld"},
        {"Q9", VcatNiets, [](VC&) { T(0, 1, 683) = 1; AowLeeftijd[1] = 66; }, false, 7, 1, VcatGeen, "4000.00", "",
         "Echtgenoot - De vraag over AOW/Anw-plicht ziet niet op AOW-gerechtigden"},
        {"Q10", VcatNiets, [](VC&) { T(0, 0, 684) = 1; T(0, 0, 722) = 3; }, false, 8, 0, VcatGeen, "4000.00", "",
         "Aangever - Niet premieplichtig voor Zvw, wel Zvw-bijdrage in rubriek 0111.00 ingevuld?"},
    };
    for (const TVcatRij& R : Rijen) {
        SCOPED_TRACE(R.Naam);
        // A fresh quiet couple for each row.
        SituatieTest::SetUp();
        Stel();
        Wereld.clear();
        WereldWaarden.clear();
        Bron.Vandaag = "15032021";
        Toc = TTestToc();
        R.Invoer(*this);
        Herbereken();
        R.Stand(*this);
        Controleer(R.BijVerzenden);
        ASSERT_EQ(Aantal(R.Melding), 1) << Alles();
        const TWaarschuwing& W = *Zoek(R.Melding);
        EXPECT_EQ(W.Soort, R.Soort);
        EXPECT_EQ(W.Waarde, R.Persoon);
        EXPECT_EQ(W.PaginaIndex, R.Pagina);
        EXPECT_EQ(W.Rubriek, R.Rubriek);
        EXPECT_EQ(W.Extra, R.Anker);
        EXPECT_FALSE(W.Vlag);
        AndereTariefpercentages = {};
        AowLeeftijd = {40, 40};
    }
}

// The days of the periods of qualification are counted as the recalculation counts the days of item 802: the
// whole year typed as two periods, split at the end of January, of February or of June, makes 360 days, no
// more than the year's 360, and the check finds nothing.
TEST_F(VerzendcontroleCatalogusTest, TheYearTypedAsTwoPeriodsOfQualificationIsNoMoreThanTheYear) {
    const std::string Melding = "Aangever - Correcte periode kwalificeren/non-discriminatie?";
    for (const auto& [Eerste, Tweede] : {std::pair{"0101-3001", "3101-3112"}, std::pair{"0101-2802", "2902-3112"},
                                         std::pair{"0101-3006", "0107-3112"}}) {
        SCOPED_TRACE(Eerste);
        SituatieTest::SetUp();
        Stel();
        Bron.Vandaag = "15032021";
        Toc = TTestToc();
        Buitenlander(0);
        Code(0, 12077) = "j";
        Tekst(0, 10015) = "0101-3112";
        Tekst(0, 10159) = Eerste;
        Tekst(0, 10160) = Tweede;
        Herbereken();
        V(0, 802, 360);
        Controleer(false);
        EXPECT_EQ(Aantal(Melding), 0) << Alles();
    }
}

// The divorce request is asked of a married couple only: a cohabiting couple who are fiscal partners (the
// conditions met) and whose answer "j" was left from the married situation chosen before, with no date, is not
// asked for the date the screen no longer shows.
TEST_F(VerzendcontroleCatalogusTest, ADivorceAnswerLeftFromAnEarlierSituationAsksNothingOfACohabitingCouple) {
    const std::string Datum = "Aangever - Vul de datum verzoek echtscheiding in";
    for (const char* Situatie : {"1", "3"}) {
        SCOPED_TRACE(Situatie);
        SituatieTest::SetUp();
        Stel();
        AlgemeneCode(11036) = Situatie;
        AlgemeneCode(11037) = "a";
        AlgemeneCode(11038) = "j";
        AlgemeneCode(11030) = "j";
        Herbereken();
        ASSERT_NE(PartnerAanwezig, 0);
        Controleer(false);
        EXPECT_EQ(Aantal(Datum), *Situatie == '1' ? 1 : 0) << Alles();
    }
}

// The marriage period is asked of the partners the calculation takes together, of part of the year without the
// choice for the whole year or of the whole year (partnership state 1 or 2): a couple married all year of whom one
// lives abroad and does not qualify is taxed apart (state 5) and is not asked for it, whether the partner lives
// in the Netherlands or abroad too.
TEST_F(VerzendcontroleCatalogusTest, TheMarriagePeriodIsAskedOnlyOfPartnersTheCalculationTakesTogether) {
    const std::string Leeg = "Aangever - Huwelijksperiode - met name nodig bij M-biljet - niet ingevuld";
    struct Geval {
        const char* Naam;
        std::function<void()> Invoer;
        Int32 Status;
        int Aantal;
    };
    const Geval Gevallen[] = {
        {"filer abroad, not qualifying", [] { Buitenlander(0); }, 5, 0},
        {"both abroad, not qualifying", [] { Buitenlander(0); Buitenlander(1); }, 5, 0},
        {"both abroad, qualifying", [] { Claim(0); Claim(1); }, 2, 1},
        {"both abroad, qualifying, period typed", [] { Claim(0); Claim(1); Tekst(0, 10016) = "0101-3112"; }, 2, 0},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Naam);
        SituatieTest::SetUp();
        Stel();
        G.Invoer();
        Herbereken();
        EXPECT_EQ(PartnerStatus, G.Status);
        Controleer(false);
        EXPECT_EQ(Aantal(Leeg), G.Aantal) << Alles();
    }
}

// The Persoon screen asks the migration kind once, for whichever of the couple files the M form: a partner on
// the M form, beside a filer on the P form or on the M form too, has it through the filer's choice, and the
// periods the recalculation gives the partner follow that same choice (emigrated 15 June 2020: Dutch period
// 0101-1406, foreign period 1506-3112).
TEST_F(VerzendcontroleCatalogusTest, APartnerOnTheMFormHasTheMigrationKindTheFilerChoseForBoth) {
    for (const bool AangeverM : {false, true}) {
        SCOPED_TRACE(AangeverM ? "both on the M form" : "filer P, partner M");
        SituatieTest::SetUp();
        Stel();
        Migrant(1);
        if (AangeverM) Migrant(0);
        ASSERT_TRUE(Code(1, 12080).empty());
        Herbereken();
        EXPECT_EQ(Tekst(1, 10050), "0101-1406");
        EXPECT_EQ(Tekst(1, 10051), "1506-3112");
        Controleer(false);
        for (const char* Pre : {"Aangever - ", "Echtgenoot - "}) {
            EXPECT_EQ(Aantal(std::string(Pre) + "Kies bij M-biljet voor Emigratie of Immigratie"), 0) << Alles();
            EXPECT_EQ(Aantal(std::string(Pre) + "Vul de migratiedatum in"), 0) << Alles();
        }
    }
}

// The check refuses a minus where the world-income pages refuse one: every row whose rest the user types and whose
// income cannot be below zero is in the list of world rows that may not be negative, under its own item, so that
// the check reads its rest; a row whose income may be a loss is not.
TEST(VerzendcontroleWereldRijen, TheCheckRefusesAMinusWhereThePagesRefuseOne) {
    const auto InLijst = [](int Item) {
        for (const TVcWereldRij& R : VcWereldRijen)
            if (R.Item == Item) return true;
        return false;
    };
    for (const TWereldRest& R : WereldRestRijen) EXPECT_EQ(InLijst(R.Item), !R.MagNegatief) << R.Item;
}

// A minus kept on the rest of "Fooien e.d." of a file of the previous version, whose pages took one there: a C filer
// with Dutch tips of 1.000 (card "0110.10") and -800 on the rest. The world total, 1.000 - 800 = 200, is not
// negative, yet the rest lowers his world income by 800 and the return may not go: saved and opened again as the
// program opens a return, recalculated, the check before sending blocks it with the finding that leads to page
// 1/4 of "Wereld/PH".
TEST_F(VerzendcontroleCatalogusTest, AMinusKeptOnTheRestOfTipsBlocksTheReturnThoughTheWorldTotalIsPositive) {
    const auto Map = std::filesystem::temp_directory_path() / ("vcwereld-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Map);
    const std::string Bestand = (Map / "Jansen.A21a").string();
    for (int p = 0; p <= 1; ++p) {
        SCOPED_TRACE(p);
        SituatieTest::SetUp();
        Stel();
        Buitenlander(p);
        NieuweKaart("0110.10", p == 0 ? "A" : "E", 3, 1000);
        K(p, 1, 103) = -800;  // the rest column of the row, as the file holds it
        ASSERT_TRUE(SlaAangifteOp(Bestand));
        ASSERT_TRUE(LeesAangifte(Bestand));
        Herbereken();
        ASSERT_EQ(K(p, 0, 103), 1000);
        ASSERT_EQ(K(p, 1, 103), -800);
        ASSERT_EQ(K(p, 2, 103), 200);
        Controleer(true);
        const std::string Melding = std::string(p == 0 ? "Aangever - " : "Echtgenoot - ") +
                                    "Wereldinkomen Fooien e.d. mag niet negatief zijn";
        const TWaarschuwing* W = Zoek(Melding);
        ASSERT_NE(W, nullptr) << Alles();
        EXPECT_EQ(W->Soort, 9);
        EXPECT_EQ(W->Waarde, p);
        EXPECT_EQ(W->Rubriek, "\\Aanslagen\\Wereld/PH (1)");
        EXPECT_FALSE(Lijst.MagDoorgaan);
    }
    std::filesystem::remove_all(Map);
}

// Every row whose rest the pages take without a minus, a minus kept on its rest while the Dutch part of the row
// covers it in the world total: an emigrant (M form, left 15 June 2020) with the row's income in his Dutch period
// (cards of letter "C"), 1.000 where the card holds the amount, and -500 on the rest. Each row blocks the return
// with its finding, on its page; a row whose income may be a loss (profit, other work, substantial interest, the
// own home's balance) takes the same minus without one.
TEST_F(VerzendcontroleCatalogusTest, AMinusKeptOnTheRestOfEveryRowThatTakesNoneBlocksTheReturn) {
    struct Geval {
        int Item;
        const char* Naam;  // the row in the finding; none for a row that may be a loss
        int Pagina;
        std::function<void()> Invoer;  // the row's income in the Dutch period
    };
    const auto Kaart = [](const char* Code, int Kolom, Int32 Bedrag) -> TKaart& {
        return NieuweKaart(Code, "C", Kolom, Bedrag).Kaart;
    };
    const auto Niets = [] {};
    const Geval Gevallen[] = {
        {103, "Fooien e.d.", 1, [&] { Kaart("0110.10", 3, 1000); }},
        {105, "Afkoopsommen lijfrenten", 1, [&] { Kaart("0111.10", 2, 1000); }},
        {106, "Buitenlands loon tegenw. arbeid", 1, [&] { Kaart("0115.00", 3, 1000); }},
        {107, "Pensioen/uitkeringen buitenland", 1, [&] { Kaart("0116.00", 3, 1000); }},
        {110, "Alimentatie inkomsten", 1, [&] { Kaart("0410.00", 3, 1000); }},
        {111, "Periodieke uitkeringen", 1, [&] { Kaart("0440.00", 3, 1000); }},
        // Value 40.000 less premiums 39.000: 1.000 to settle.
        {112, "Bredeherwaarderingskapitaalverz.", 1, [&] { Kaart("0505.00", 4, 40000).Bedrag[1] = 39000; }},
        // Five days a week, 40 km, over the Dutch period.
        {113, "Reisaftrek openbaar vervoer", 1,
         [&] {
             TKaart& R = Kaart("0220.00", 1, 5);
             R.Bedrag[2] = 40;
             R.VeldA = "0101-1506";
         }},
        {116, "Vrijgesteld internat.org.tegenw", 2, [&] { Kaart("0111.50", 3, 1000); }},
        {117, "Vrijgesteld pensioen EU", 2, [&] { Kaart("0111.60", 3, 1000); }},
        // Disability-insurance premiums.
        {124, "Uitgaven premies inkomensvoorz", 4,
         [&] {
             TKaart& P = Kaart("0620.00", 3, 1000);
             P.Omschrijving = "Verzekeraar";
             P.TekstB = "AO-123";
         }},
        // A home without a debt, over the Dutch period: the deduction for having no or a small debt.
        {126, "Aftrek geen/kleine woningschuld", 4,
         [&] {
             TKaart& H = Kaart("1110.00", 1, 300000);
             H.VeldA = "0101-1506";
             H.Omschrijving = "Dorpsstraat 12";
         }},
        // Alimony paid, a personal deduction.
        {139, "Persoonsgebonden aftrek", 4, [&] { Kaart("1410.00", 2, 1000); }},
        {101, nullptr, 1, Niets},
        {108, nullptr, 1, Niets},
        {109, nullptr, 1, Niets},
        {114, nullptr, 2, Niets},
        {125, nullptr, 4, Niets},
    };
    for (const Geval& G : Gevallen) {
        SCOPED_TRACE(G.Item);
        SituatieTest::SetUp();
        Stel();
        Migrant(0);
        G.Invoer();
        K(0, 1, G.Item) = -500;  // the rest column of the row, as the file holds it
        Herbereken();
        EXPECT_EQ(K(0, 1, G.Item), -500);
        Controleer(true);
        if (G.Naam == nullptr) {
            for (int I = 0; I < Lijst.Count(); ++I)
                EXPECT_EQ(Lijst.GetWaarschuwing(I).Melding.find("mag niet negatief"), std::string::npos) << Alles();
            continue;
        }
        // The Dutch part covers the rest in the world total: only the rest can tell.
        EXPECT_GE(K(0, 2, G.Item), 0);
        const TWaarschuwing* W = Zoek(std::string("Aangever - Wereldinkomen ") + G.Naam + " mag niet negatief zijn");
        EXPECT_NE(W, nullptr) << Alles();
        if (W == nullptr) continue;
        EXPECT_EQ(W->Soort, 9);
        EXPECT_EQ(W->Rubriek, "\\Aanslagen\\Wereld/PH (" + std::to_string(G.Pagina) + ")");
        EXPECT_FALSE(Lijst.MagDoorgaan);
    }
    // Every row whose rest the user types is among the cases, each as the pages take it.
    for (const TWereldRest& R : WereldRestRijen) {
        const auto G =
            std::find_if(std::begin(Gevallen), std::end(Gevallen), [&](const Geval& g) { return g.Item == R.Item; });
        ASSERT_NE(G, std::end(Gevallen)) << R.Item;
        EXPECT_EQ(G->Naam == nullptr, R.MagNegatief) << R.Item;
    }
}

}  // namespace
