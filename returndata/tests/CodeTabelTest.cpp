/*
 * Tests the table of 189 code records that BouwCodeTabel fills, along with the lookups and card
 * functions that depend on it. The fixture rebuilds the table before each test, so a test may
 * append or change records without harming the next. Records are reached by slot through CodeOp,
 * by code through ZoekCode, which gives a slot, or as a copy through GeefCode. Slots count from 1,
 * and a code can occur twice, so slot and code are not interchangeable. The period, the current
 * card and the registered hooks are globals too, which the tests set before they call the code
 * that reads them.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>

#include "foundation/UsrData.h"
#include "returndata/AangifteTabellen.h"
#include "returndata/CodeTabel.h"
#include "returndata/RekenKaart.h"
#include "returndata/KaartRecords.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/RekenToestand.h"
#include "returndata/Specificaties.h"

namespace {

class CodeTabelTest : public ::testing::Test {
protected:
    // Builds anew for each test: PostcodeLineOfTheOwnHome changes a record in place and
    // LookupFollowsChangesOfTheTable appends one, while other tests count on exactly 189 records
    // with their built values.
    void SetUp() override { BouwCodeTabel(); }
    // PeriodCaptionsFollowThePerson leaves Beginperiode and Eindperiode at 01/04 and 30/09.
    // Without this reset, tests that expect the captions 01/01 and 31/12 would depend on the order
    // in which they run.
    void TearDown() override { InitPeriode(); }
};

// The amount-slot bindings as the return of 2020 lists them: slot:item, "-" for a column without an
// item, "h" for a slot without a column, "r" for a read-only column. Listed by the code shown.
const std::pair<const char*, const char*> Bindingen[] = {
    {"0110.00", "1:1007 2:1002 3:1001"},
    {"0110.10", "3:1101"},
    {"0111.00", "1:1004 2:1003 3:1085 4:1081h 5:1082h 6:1084h 7:1086h"},
    {"0111.10", "1:1119 2:1120 3:1123r 4:1124h 5:1083"},
    {"0111.50", "3:1014"},
    {"0111.60", "3:1015"},
    {"0115.00", "3:1099"},
    {"0116.00", "3:1100"},
    {"0220.00", "1:- 2:- 3:1311r"},
    {"0240.00", "2:1310"},
    {"0300.00", "3:1252h"},
    {"0310.00", "1:1013 2:1012 3:1011 4:1020"},
    {"0311.00", "2:1010"},
    {"0320.00", "1:1401 2:1402 3:1403 4:1392h"},
    {"0330.00", "1:1524h 2:1404 3:1405 4:1525h"},
    {"0340.00", "1:1522h 2:1406 3:1407 4:1523h"},
    {"0350.00", "1:1530h 2:1408 3:1409 4:1531h"},
    {"0410.00", "3:1053"},
    {"0410.10", "3:1069"},
    {"0410.20", "3:1070"},
    {"0410.30", "3:1054"},
    {"0420.00", "2:1055 3:1052"},
    {"0430.00", "1:1019 2:1018"},
    {"0440.00", "2:1017 3:1016"},
    {"0505.00", "1:1292 2:1293 3:1294r 4:1291"},
    {"0510.00", "1:1107 2:1110 3:1111r 4:1108"},
    {"0550.00", "2:1102"},
    {"0551.00", "2:1103"},
    {"0552.00", "2:1104"},
    {"0553.00", "2:1106"},
    {"0554.00", "2:1105"},
    {"0555.00", "2:1109"},
    {"0600.00", "3:1200h"},
    {"0601.00", "3:1200h"},
    {"0610.20", "2:1188h 3:1183"},
    {"0610.40", "0:1238 1:1184 2:1186 3:1237hr 4:1185"},
    {"0611.00", "3:1169"},
    {"0620.00", "2:1191h 3:1176"},
    {"0640.00", "2:1179"},
    {"0642.00", "2:1178 3:1129r 4:1127h"},
    {"0801.00", "3:1269h"},
    {"0805.00", "3:1208h"},
    {"0813.00", "3:1268h"},
    {"0814.00", "2:1236"},
    {"0814.50", "2:1245"},
    {"0816.00", "1:1241 2:1242 3:1244r"},
    {"0816.50", "3:1207h"},
    {"0817.00", "2:1235"},
    {"0820.00", "3:1202h"},
    {"0820.10", "1:1033 2:1028 3:- 4:- 6:1027h 7:1029h 8:- 9:1026r 11:1030h"},
    {"0820.20", "3:1021"},
    {"0820.40", "1:- 2:- 3:1192r 4:- 5:-"},
    {"0845.00", "3:1243h"},
    {"0850.00", "3:1037"},
    {"0920.00", "2:1416"},
    {"0922.00", "2:1418"},
    {"0924.00", "2:1420"},
    {"0930.00", "1:- 3:1421r 4:1410h"},
    {"0931.00", "3:1056"},
    {"0935.00", "3:1051"},
    {"0941.00", "1:- 2:- 3:1423r 4:1483r 5:1484h"},
    {"0950.00", "3:1199h"},
    {"0960.00", "3:1203h"},
    {"0965.00", "3:1197h"},
    {"0966.00", "3:1198h"},
    {"0970.00", "3:1196h"},
    {"0973.00", "3:1427"},
    {"0978.00", "3:1204h"},
    {"0980.00", "1:1024 2:1032 3:1031"},
    {"0992.00", "1:- 2:1271r 3:1272"},
    {"0996.00", "1:- 2:1275 3:1273 4:- 5:- 6:- 7:- 8:1023h"},
    {"1110.00", "1:- 2:- 3:1039r 4:- 5:- 6:1038h"},
    {"1120.00", "1:1485 2:1478 3:1486r 4:1400"},
    {"1130.00", "2:1040 3:1041r"},
    {"1150.00", "1:1050 2:1044 3:1043 4:1049 5:1171h"},
    {"1160.00", "2:1047"},
    {"1162.00", "1:1063 3:1061 4:1062 5:1172h"},
    {"1165.00", "3:1048"},
    {"1180.00", "3:1174h"},
    {"1200.00", "3:1160h"},
    {"1210.00", "1:1490 2:1491 3:1492"},
    {"1220.00", "1:1493 2:1494 3:1495"},
    {"1230.00", "1:1496 2:1497 3:1498"},
    {"1400.00", "3:1270h"},
    {"1410.00", "2:1253"},
    {"1410.05", "2:1257"},
    {"1410.08", "2:1258"},
    {"1410.10", "2:1254"},
    {"1411.00", "2:1255"},
    {"1412.00", "2:1161"},
    {"1415.00", "2:1256"},
    {"1430.10", "3:1071"},
    {"1430.15", "3:1075"},
    {"1430.25", "3:1078"},
    {"1430.30", "3:1073"},
    {"1430.35", "3:1331"},
    {"1430.40", "3:1079"},
    {"1430.50", "3:1080"},
    {"1430.55", "3:1072"},
    {"1433.00", "1:- 2:- 3:1326r 4:1327"},
    {"1440.30", "1:1165 2:1166"},
    {"1440.40", "3:1175h"},
    {"1470.00", "3:1136 4:1125h 5:1126h"},
    {"1470.50", "3:1139 4:1239h 5:1240h"},
    {"1471.00", "2:1146 3:1137r 4:1138h 5:1140h"},
    {"2010.00", "3:1264h"},
    {"2020.00", "1:1369 2:1368 3:1366"},
    {"2030.00", "1:1361 2:1362 3:1360r 4:1391"},
    {"2040.00", "3:1266h"},
    {"3010.00", "1:1428 2:1429 3:1430"},
    {"3010.10", "1:1501 2:1502 3:1503"},
    {"3022.00", "1:1436 2:1437 3:1438 4:1435 5:1439h"},
    {"3024.00", "1:1444 2:1445 3:1446 4:1443 5:1440h"},
    {"3030.00", "2:1447 3:1448"},
    {"3031.00", "1:1449 2:1450 3:1451"},
    {"3040.00", "3:1509h 5:1452 6:- 7:- 8:1453r 9:1505r 11:- 12:- 13:1454r 17:1008h 18:1009h"},
    {"3050.00", "3:1510h 5:1455 6:- 7:- 8:1456r 11:- 12:- 13:1457r"},
    {"3050.10", "1:- 2:-r 3:1504r 4:- 5:- 7:-"},
    {"3060.00", "2:1458 3:1459"},
    {"3060.50", "2:1151 3:1150"},
    {"3070.00", "2:1460 3:1461"},
    {"3080.00", "3:1511h 5:1462 6:- 7:- 8:1463r 11:- 12:- 13:1464r"},
    {"3080.50", "3:1518h 6:- 7:- 8:1516r 11:- 12:- 13:1517r"},
    {"3090.00", "2:1476 3:1477"},
    {"3110.00", "3:1065h 5:1465 6:- 7:- 8:1466r 9:1506r 11:- 12:- 13:1467r 14:1532h 15:1533h 16:1534h"},
    {"3120.00", "3:1066h 5:1468 6:- 7:- 8:1469r 11:- 12:- 13:1470r 14:1535h 15:1536h 16:1537h"},
    {"3130.00", "3:1068h 5:1471 6:- 7:- 8:1472r 11:- 12:- 13:1473r 14:1538h 15:1539h 16:1540h"},
    {"3140.00", "3:1067h 5:1431 6:- 7:- 8:1432r 11:- 12:- 13:1433r 14:1411h 15:1412h 16:1413h"},
    {"3150.00", "3:1521h 6:- 7:- 8:1519r 11:- 12:- 13:1520r"},
    {"3800.00", "3:1194h"},
    {"3805.00", "1:1113 2:1114 3:1117h 4:1115 5:1116 6:1118h 7:1133 8:1134 9:1135 10:1147h"},
    {"3810.00", "3:1205h"},
    {"3815.00", "3:1121"},
    {"3850.00", "3:1163h"},
    {"3860.00", "3:1156h"},
    {"4000.00", "3:1193h"},
    {"4020.00", "3:1206h"},
    {"4100.00", "3:1210h"},
    {"4110.00", "1:1474 2:1475 6:1307h 7:1297h"},
    {"4110.05", "1:1306 2:1305 6:1098h"},
    {"4110.10", "1:1089 2:1090 4:1087h 5:1302h 6:1301h 7:1299h 8:1298h"},
    {"4110.20", "1:1093 2:1094 3:1092r 4:1091h 5:1131h"},
    {"4110.30", "2:1095 3:1300h 4:1303h"},
    {"4120.00", "1:1283 2:1284 4:1308h 5:1309h"},
    {"4130.00", "1:1285 2:1286 3:1313r 4:1312h 5:1132h"},
    {"4131.00", "3:1064h 6:1057 7:1058 8:1287r 11:- 12:- 13:1288r"},
    {"4140.00", "3:1277"},
    {"4150.00", "1:1278 2:1279 3:1280"},
    {"4170.00", "3:1201h"},
    {"4180.00", "3:1263h"},
    {"4200.00", "1:1168 2:1173 3:1170h"},
    {"4500.00", "3:1159h"},
    {"4560.00", "3:1322"},
    {"4570.00", "3:1323"},
    {"4580.00", "1:1152 2:1153h 3:- 4:1180h"},
    {"4590.00", "1:1154 4:1181h"},
    {"5000.10", "2:1189 3:1190"},
    {"5001.00", "3:1187"},
    {"5020.00", "2:1378 3:1377"},
    {"5025.00", "2:1373 3:1374"},
    {"8001.00", "1:1211 2:1212 3:1213"},
    {"8001.50", "2:1151 3:1150"},
    {"8003.00", "2:1218 3:1219"},
    {"8010.00", "1:1214 2:1215 3:1216"},
    {"8012.00", "2:1225 3:1226"},
    {"8014.00", "2:1227 3:1228"},
    {"8016.00", "2:1229 3:1230"},
    {"8018.00", "2:1231 3:1232"},
    {"8020.00", "2:1233 3:1234"},
    {"8023.00", "2:1220 3:1221"},
    {"8026.00", "1:1217"},
    {"8027.00", "2:1222"},
    {"8028.00", "2:1223"},
};

// Finds a record by the code it shows, not by Code. Slots 134 and 178 both have Code 3060.50, and
// ZoekCode stops at 134; only the shown code 8001.50 leads to slot 178, which has its own row in
// Bindingen.
const TCode& OpToonCode(const std::string& code) {
    for (int i = 1; i <= CodeAantal; ++i)
        if (CodeOp(i).ToonCode == code) return CodeOp(i);
    // A reference must refer to some record, so an unknown code ends the test with an exception
    // that names it.
    throw std::runtime_error("niet gevonden: " + code);
}

// Pins the slot numbers at a few places along the table. A record inserted or removed anywhere
// before slot 189 shifts the ones after it, so the first failing slot here tells roughly where the
// change is.
TEST_F(CodeTabelTest, SlotsAndOrder) {
    EXPECT_EQ(CodeAantal, 189);
    EXPECT_EQ(CodeOp(1).Code, "0100.00");
    EXPECT_EQ(CodeOp(92).Code, "1230.00");
    EXPECT_EQ(CodeOp(93).Code, "1400.00");
    EXPECT_EQ(CodeOp(122).Code, "2040.00");
    EXPECT_EQ(CodeOp(123).Code, "3000.00");
    EXPECT_EQ(CodeOp(189).Code, "8028.00");
    // The table has room beyond its last record, and those slots must stay null. CodeOp has to
    // refuse both cases: slot 190 exists but is empty, and slot 196 lies past the slots looked at
    // here.
    for (int i = 190; i <= 195; ++i) EXPECT_EQ(CodeTabel[static_cast<std::size_t>(i)], nullptr) << i;
    EXPECT_THROW(CodeOp(190), rt::ERangeError);
    EXPECT_THROW(CodeOp(196), rt::ERangeError);
    // Sample rows, with the Windows-1252 accents.
    EXPECT_EQ(CodeOp(49).Titel, "Overige priv\xE9-onttrekkingen in contanten");
    // A \x escape takes in all hex digits that follow it. Here the l ends it, but a text with a
    // digit or a letter from a to f right after the accent must be split into two literals.
    EXPECT_EQ(CodeOp(84).Titel, "Rente en kosten eigenwoningschuld bij (Nederlandse) bank of financi\xEBle instelling");
    EXPECT_EQ(CodeOp(168).Titel, "Vrijgesteld inkomen box 2  buitenlandse belastingplichtige");
    EXPECT_EQ(CodeOp(134).Titel, "Vrijgesteld deel kapitaalverzekeringen e.d.");
    EXPECT_EQ(CodeOp(178).Titel, "Onbelaste kapitaalverzekeringen e.d.");
    // A second build gives the same table.
    BouwCodeTabel();
    // The count would be 378 if a rebuild appended to the records already there instead of
    // starting over.
    EXPECT_EQ(CodeAantal, 189);
}

// The totals that the landlord levy reads (1441 the WOZ value of the let dwellings, 1442 their number) and the
// third private amount of the capital comparison (1276): no rubric feeds them, so they stay 0 in every return.
TEST_F(CodeTabelTest, NoRubricFeedsTheTotalsOfTheLandlordLevyNorTotal1276) {
    for (int i = 1; i <= CodeAantal; ++i)
        for (const auto item : CodeOp(i).Items)
            EXPECT_TRUE(item != 1441 && item != 1442 && item != 1276) << CodeOp(i).Code << " feeds " << item;
}

// The pages are checked from both sides: the listed codes have their page, and the count
// afterwards shows that no other record has one.
TEST_F(CodeTabelTest, FixedPages) {
    const std::pair<const char*, int> paginas[] = {
        {"0100.00", 102}, {"0105.00", 121}, {"0200.00", 101}, {"0300.00", 132}, {"0500.00", 111}, {"0600.00", 114},
        {"0601.00", 109}, {"0800.00", 122}, {"0805.00", 127}, {"0816.50", 120}, {"0820.00", 118}, {"0845.00", 128},
        {"0900.00", 133}, {"0950.00", 108}, {"0960.00", 124}, {"0965.00", 106}, {"0966.00", 107}, {"0970.00", 105},
        {"0972.00", 144}, {"0978.00", 134}, {"1000.00", 115}, {"1100.00", 110}, {"1180.00", 146}, {"1200.00", 131},
        {"1400.00", 125}, {"1430.00", 103}, {"1440.00", 142}, {"1440.40", 143}, {"1448.00", 136}, {"2000.00", 119},
        {"2010.00", 147}, {"2040.00", 104}, {"3000.00", 112}, {"3800.00", 116}, {"3850.00", 141}, {"3860.00", 138},
        {"4000.00", 117}, {"4100.00", 126}, {"4170.00", 140}, {"4180.00", 145}, {"4500.00", 139}, {"5000.00", 135},
        {"8000.00", 137}};
    for (auto [code, pagina] : paginas) EXPECT_EQ(CodeOp(ZoekCode(code)).Paginasoort, pagina) << code;
    // The list above holds 43 codes, none of them with page 100. If exactly 43 records differ from
    // 100, the remaining 146 all have 100, the value that a cleared record has as well.
    int vast = 0;
    for (int i = 1; i <= CodeAantal; ++i) vast += CodeOp(i).Paginasoort != 100;
    EXPECT_EQ(vast, 43);
}

TEST_F(CodeTabelTest, PositionVariables) {
    // The variables hold slot numbers that the build assigns. The list keeps their addresses, and
    // the value is read only in the loop, where CodeOp must lead back to the record of that code.
    const std::pair<const char*, const rt::Int32*> posities[] = {
        {"0935.00", &Positie0935}, {"0973.00", &Positie0973}, {"1110.00", &Positie1110}, {"1120.00", &Positie1120},
        {"1130.00", &Positie1130}, {"1150.00", &Positie1150}, {"1160.00", &Positie1160}, {"1162.00", &Positie1162},
        {"1210.00", &Positie1210}, {"1230.00", &Positie1230}, {"3050.10", &Positie305010}, {"4020.00", &Positie4020},
        {"4130.00", &Positie4130}, {"4131.00", &Positie4131}, {"8001.00", &Positie8001}, {"8003.00", &Positie8003},
        {"8010.00", &Positie8010}, {"8023.00", &Positie8023}, {"8027.00", &Positie8027}, {"8028.00", &Positie8028}};
    for (auto [code, positie] : posities) EXPECT_EQ(CodeOp(*positie).Code, code);
    EXPECT_EQ(Positie0935, 66);  // not 0931.00 (65), which the build passes first
    EXPECT_EQ(Positie8028, 189);
}

TEST_F(CodeTabelTest, ShownCodesAndLookup) {
    int getoond306050 = 0;
    for (int i = 1; i <= CodeAantal; ++i) {
        const TCode& c = CodeOp(i);
        // Slot 178 is the one record whose shown code differs from its Code. The braceless if and
        // else around the macros work because each EXPECT_EQ is written as a single statement.
        if (i == 178)
            EXPECT_EQ(c.ToonCode, "8001.50");
        else
            EXPECT_EQ(c.ToonCode, c.Code) << i;
        getoond306050 += c.ToonCode == "3060.50";
    }
    EXPECT_EQ(getoond306050, 1);  // the page list shows 8001.50 and never a second 3060.50
    // Two records have this Code, and the search returns the lower slot. Moving the second record
    // before the first would therefore change what each lookup of 3060.50 gives.
    EXPECT_EQ(ZoekCode("3060.50"), 134);
    EXPECT_EQ(CodeOp(178).Code, "3060.50");
    TCode kopie;
    // GeefCode fills a record of the caller instead of handing out a reference to the table, so
    // later changes to kopie leave the table as it is.
    GeefCode("3060.50", kopie);
    EXPECT_EQ(kopie.Melding, " Waarde i.v.m. vermogensverg.");
    EXPECT_EQ(CodeOp(178).HelpOnderwerp, "Vermogensvergelijking");
    // Both records feed the same two items, 1151 and 1150, from slots 2 and 3. A change to the
    // columns of one must be made in the other as well.
    for (int slot : {134, 178}) {
        EXPECT_EQ(CodeOp(slot).InAangifte, 0);
        EXPECT_EQ(CodeOp(slot).AfdrukKolommen, "23");
        EXPECT_EQ(CodeOp(slot).Items[2], 1151);
        EXPECT_EQ(CodeOp(slot).Items[3], 1150);
    }
    // An absent code gives a cleared record.
    kopie.Code = "x";
    // The copy is dirtied first, because a GeefCode that left the record alone on a miss would
    // otherwise go unnoticed. Cleared does not mean zero throughout: Paginasoort goes back to 100.
    kopie.Rekensoort = 9;
    GeefCode("9999.99", kopie);
    EXPECT_TRUE(kopie.Code.empty());
    EXPECT_EQ(kopie.Rekensoort, 0);
    EXPECT_EQ(kopie.Paginasoort, 100);
}

TEST_F(CodeTabelTest, DefaultsAndTellingRows) {
    const TCode& kaal = CodeOp(ZoekCode("0500.00"));
    // By default the first eight amount columns are marked in Valuta and columns 9 to 18 are not.
    // A record with amounts further on has to mark them itself, as 3040.00 does below for 9, 11,
    // 12 and 13, leaving 10 at 0.
    for (int k = 1; k <= 18; ++k) EXPECT_EQ(kaal.Valuta[static_cast<std::size_t>(k)], k <= 8 ? 1 : 0) << k;
    EXPECT_EQ(kaal.OmschrijvingLengte, 39);
    EXPECT_EQ(kaal.Niveau, 3);
    EXPECT_EQ(kaal.InfoOnderwerp, kaal.Titel);
    EXPECT_EQ(kaal.HelpOnderwerp, "Doos");
    EXPECT_EQ(kaal.OmschrijvingKop, "Omschrijving");
    // The default is a string of length 1 that holds a NUL character. It is not equal to an empty
    // string, so a test on empty() would take it for filled.
    EXPECT_EQ(kaal.AlmanakVerwijzing, rt::AnsiString(1, '\0'));

    // Slot 3 is 0110.00, a record that overrides many of the defaults checked above, such as the
    // description heading and its length of 35 instead of 39.
    const TCode& loon = CodeOp(3);
    EXPECT_EQ(loon.OmschrijvingKop, "Werkgever");
    EXPECT_EQ(loon.OmschrijvingLengte, 35);
    EXPECT_EQ(loon.Kolomwijdtes[1], 7);
    EXPECT_EQ(loon.AlleenPositief[2], 1);
    EXPECT_EQ(loon.Koppen[3].waarde(), "Loon");
    EXPECT_EQ(loon.AfdrukKolommen, "12");
    EXPECT_EQ(loon.Kenmerk2, 1);
    EXPECT_EQ(loon.Toelichting.substr(0, 19), "Geef hier de (Neder");
    // Line breaks inside the explanation are stored as carriage return plus line feed, so a search
    // text that crosses a line must contain both.
    EXPECT_NE(loon.Toelichting.find("onder\r\nde loonheffing"), std::string::npos);

    // Slot 5 is 0111.00. Its row in Bindingen lists seven slots, of which 4 to 7 are marked h:
    // seven items are fed, but only slots 1, 2 and 3 have a width. The two counts must therefore
    // differ.
    const TCode& uitkering = CodeOp(5);
    int kolommen = 0, slots = 0;
    for (int k = 1; k <= 18; ++k) {
        kolommen += uitkering.Kolomwijdtes[static_cast<std::size_t>(k)] > 0;
        slots += uitkering.Items[static_cast<std::size_t>(k)] != 0;
    }
    EXPECT_EQ(kolommen, 3);
    EXPECT_EQ(slots, 7);
    EXPECT_EQ(uitkering.CodeTekens, "JjNn");

    const TCode& woning = CodeOp(Positie1110);
    EXPECT_EQ(woning.InfoOnderwerp, "Huurwaarde_eigen_woning");
    EXPECT_EQ(woning.VeldASoort, 2);
    EXPECT_EQ(woning.VeldCLengte, 3);
    EXPECT_EQ(woning.Valuta[2], 0);
    EXPECT_EQ(woning.Koppen[5].waarde(), "WOZ vr volgend jaar");
    EXPECT_EQ(woning.Rekensoort, 5);

    const TCode& nl = CodeOp(ZoekCode("3040.00"));
    EXPECT_EQ(nl.VeldAKop, "Datum verkoop");
    for (int k : {9, 11, 12, 13}) EXPECT_EQ(nl.Valuta[static_cast<std::size_t>(k)], 1) << k;
    EXPECT_EQ(nl.Valuta[10], 0);

    // The set is compared as a number, with member n worth 2 to the power n: 0x0C is 4 + 8, so
    // members 2 and 3, and 0x12 is 2 + 16, so members 1 and 4.
    EXPECT_EQ(CodeOp(1).Rapporten.to_ulong(), 0x0CUL);
    EXPECT_EQ(CodeOp(ZoekCode("4020.00")).Rapporten.to_ulong(), 0x12UL);

    const std::string t = CodeOp(6).Toelichting;
    EXPECT_NE(t.find("(van minimaal \x80  4.475). \r\nMarkeer met J"), std::string::npos) << t;
}

// Samples values that depend on where a record stands in the table. A parent is either the code of
// another record, such as 0600.00, or a name such as AltF1, and a group can carry on past a change
// of parent, so moving a record can change both.
TEST_F(CodeTabelTest, FlagsLevelsAndRunningValues) {
    struct Rij {
        const char* code;
        const char* kenmerken;
        int niveau;
        const char* ouder;
        const char* groep;
    };
    const Rij rijen[] = {
        {"0100.00", "", 2, "AltF1", ""},
        {"0111.50", "xM", 3, "AltF1", "Buitenlands loon"},
        {"0610.40", "xCM", 3, "0600.00", "Premies lijfrente e.d."},
        {"0800.00", "", 2, "0100.00", "Terugontvangen premies"},  // the group stays across a new parent
        {"1165.00", "CM", 3, "1100.00", "Inkomsten uit eigen woning"},
        {"1430.55", "M", 3, "1430.00", "Specifieke zorgkosten"},
        {"0553.00", "M", 4, "AltF1", "Inkomsten uit periodieke uitkeringen"},
        {"5020.00", "", 3, "Aanslagen\\Zvw", "Voorlopige aanslagen, voorlopige teruggaaf"},
        {"8028.00", "", 3, "Aanslagen\\Vermogens vergelijking", "Vermogensvergelijking: mutaties"},
    };
    for (const Rij& r : rijen) {
        const TCode& c = CodeOp(ZoekCode(r.code));
        EXPECT_EQ(c.Kenmerken, r.kenmerken) << r.code;
        EXPECT_EQ(c.Niveau, r.niveau) << r.code;
        EXPECT_EQ(c.Ouder, r.ouder) << r.code;
        EXPECT_EQ(c.Groep, r.groep) << r.code;
    }
    // The total guards the records not named here: one that loses its calculation kind, or gains
    // one, changes the 59 even though the samples below still pass.
    int metSoort = 0;
    for (int i = 1; i <= CodeAantal; ++i) metSoort += CodeOp(i).Rekensoort != 0;
    EXPECT_EQ(metSoort, 59);
    EXPECT_EQ(CodeOp(ZoekCode("0510.00")).Rekensoort, 45);
    EXPECT_EQ(CodeOp(ZoekCode("1120.00")).Rekensoort, 22);
    EXPECT_EQ(CodeOp(ZoekCode("4580.00")).CodeTekens, "abcdefABCDEF ");
    // The box-2 entries of the M form are chosen by g (alienation profit) and h (income while abroad).
    EXPECT_EQ(CodeOp(ZoekCode("4590.00")).CodeTekens, "ghGH ");
    EXPECT_EQ(CodeOp(ZoekCode("1110.00")).PostcodeRegel, 2);
    EXPECT_EQ(CodeOp(ZoekCode("3120.00")).AdresRegel, 1);
    for (const char* code : {"0801.00", "0813.00", "3810.00", "4020.00"}) EXPECT_EQ(CodeOp(ZoekCode(code)).DoosSoort, 2);
}

// Every listed slot feeds its item; a slot with a column (also "-" and "r") has a width above 0 and
// every other slot none, so that KaartGevuld counts exactly the amounts that can be entered or shown.
TEST_F(CodeTabelTest, BindingsAndWidthRule) {
    // Marks by slot, not by code, which records the list has covered, since two records share a
    // Code. The size is 190 so that slots 1 to 189 can be used as index directly; element 0 stays
    // unused.
    std::array<bool, 190> gezien{};
    for (auto [code, tekst] : Bindingen) {
        const TCode& c = OpToonCode(code);
        std::array<bool, 19> gebonden{};
        std::istringstream in(tekst);
        // Reading with >> splits the row at blanks, so each round gets one binding, such as
        // "3:1237hr": slot 3, item 1237, hidden and read-only.
        for (std::string b; in >> b;) {
            const auto dubbelepunt = b.find(':');
            const int slot = std::stoi(b.substr(0, dubbelepunt));
            std::string rest = b.substr(dubbelepunt + 1);
            // The r must come off before the h is looked for. In "1237hr" the last letter is r;
            // once it is removed, "1237h" shows the h, and then 1237 is left. In the other order
            // the h would be missed, and std::stoi would still read 1237 without complaint.
            const bool leesAlleen = rest.back() == 'r';
            if (leesAlleen) rest.pop_back();
            const bool verborgen = !rest.empty() && rest.back() == 'h';
            if (verborgen) rest.pop_back();
            // A "-" stands for item 0: the column is there and has a width, but feeds no total.
            // "2:-r" in 3050.10 ends up here too, after its r is removed.
            const int item = rest == "-" ? 0 : std::stoi(rest);
            const auto s = static_cast<std::size_t>(slot);
            gebonden[s] = true;
            EXPECT_EQ(c.Items[s], item) << code << " " << b;
            // Slot 0 can feed an item, as 0610.40 does with 1238, but it is not a column, so its
            // width and read-only mark are not checked.
            if (slot == 0) continue;
            EXPECT_EQ(c.Kolomwijdtes[s] > 0, !verborgen) << code << " " << b;
            EXPECT_EQ(c.AlleenLezen[s], leesAlleen ? 1 : 0) << code << " " << b;
        }
        // The reverse check: a slot that the row does not list must have neither item nor width.
        // Without it, a binding added to the table but not to the list would pass.
        for (int k = 0; k <= 18; ++k) {
            const auto s = static_cast<std::size_t>(k);
            if (gebonden[s]) continue;
            EXPECT_EQ(c.Items[s], 0) << code << " slot " << k;
            if (k > 0) { EXPECT_EQ(c.Kolomwijdtes[s], 0) << code << " slot " << k; }
        }
        // Compares addresses to find the slot of c, because looking up c.Code would give 134 for
        // the record in slot 178 as well.
        for (int i = 1; i <= CodeAantal; ++i)
            if (&CodeOp(i) == &c) gezien[static_cast<std::size_t>(i)] = true;
    }
    // Records without bindings have no amount column at all.
    for (int i = 1; i <= CodeAantal; ++i) {
        if (gezien[static_cast<std::size_t>(i)] || i == 134) continue;
        for (int k = 0; k <= 18; ++k) {
            EXPECT_EQ(CodeOp(i).Items[static_cast<std::size_t>(k)], 0) << CodeOp(i).Code;
            if (k > 0) { EXPECT_EQ(CodeOp(i).Kolomwijdtes[static_cast<std::size_t>(k)], 0) << CodeOp(i).Code; }
        }
    }
}

// For 0111.00, slot 4 feeds item 1081 but has width 0, so the 500 does not make the card count as
// filled. Slot 2 has a column, and an amount of 1 there is enough.
TEST_F(CodeTabelTest, HiddenSlotsDoNotKeepACardAlive) {
    TKaart k;
    k.KaartCode = "0111.00";
    k.Bedrag[4] = 500;  // a slot filled only by the card calculation
    EXPECT_FALSE(KaartGevuld(k, CodeOp(5)));
    k.Bedrag[2] = 1;
    EXPECT_TRUE(KaartGevuld(k, CodeOp(5)));
    TKaart ander;
    ander.KaartCode = "0220.00";
    ander.Bedrag[1] = 1;  // a column that feeds no item still counts
    EXPECT_TRUE(KaartGevuld(ander, CodeOp(ZoekCode("0220.00"))));
}

// A long second extra column is kept in the place field, which the postcode widgets use too: no
// definition may have both, or the two would write the same bytes.
TEST_F(CodeTabelTest, NoDefinitionSharesThePlaceFieldBetweenTwoColumns) {
    // Counts the definitions to which the rule applies. If none did, the loop would skip them all
    // and the test would pass without checking anything; 3805.00 is one that must be found.
    int langeExtra2 = 0;
    for (int i = 1; i <= CodeAantal; ++i) {
        const TCode& c = CodeOp(i);
        if (!Extra2InPlaatsveld(c)) continue;
        ++langeExtra2;
        EXPECT_EQ(c.PlaatsVelden(), 0) << c.Code;
    }
    EXPECT_GE(langeExtra2, 1);
}

// 3805.00 keeps the enterprise's activity as a text column in C; the card calculation reads it from the
// place field (B10).
TEST_F(CodeTabelTest, SeparatedPrivateAssetsHaveAnActivityColumn) {
    // Follows the text from the definition to the calculation: the column is stored in the place
    // field, filling that field alone makes the card count as filled, and the calculation then
    // sets an amount from it.
    const TCode& c = CodeOp(ZoekCode("3805.00"));
    EXPECT_EQ(c.Extra2Soort(), 4);
    EXPECT_GE(c.Extra2Lengte(), 10);
    EXPECT_LE(c.Extra2Lengte(), 35);
    EXPECT_TRUE(Extra2InPlaatsveld(c));
    TKaart k;
    k.KaartCode = "3805.00";
    // The 25 characters lie within the allowed column length of 10 to 35. No amount is set, so
    // only this text can make KaartGevuld return true.
    k.Plaats = std::string(25, 'h');
    EXPECT_TRUE(KaartGevuld(k, c));
    // RekenKaartDoor takes only the calculation kind; it works on the global Present_Kaart. The
    // card must be copied in before the call, and the result is read from the global, not from k.
    // Slot 10 is one of the hidden slots, which have no column to enter an amount in.
    Present_Kaart = k;
    RekenKaartDoor(c.Rekensoort);
    EXPECT_EQ(Present_Kaart.Bedrag[10], 1);
}

// A caption can follow the period instead of holding a fixed text: waarde() works out the date
// when it is called.
TEST_F(CodeTabelTest, PeriodCaptionsFollowThePerson) {
    TCode kopie;
    GeefCode("1150.00", kopie);
    EXPECT_EQ(kopie.Koppen[1].waarde(), "31/12");
    EXPECT_EQ(kopie.Koppen[4].waarde(), "01/01");
    Beginperiode = "01/04";
    Eindperiode = "30/09";
    // The copy was taken before the period changed, yet it gives the new end date. A copied record
    // therefore stays current, but text saved earlier from waarde() does not.
    EXPECT_EQ(kopie.Koppen[1].waarde(), "30/09");
    for (const char* code : {"0330.00", "0340.00", "0350.00"}) {
        const TCode& c = CodeOp(ZoekCode(code));
        EXPECT_EQ(c.Koppen[2].waarde(), "01/04") << code;
        EXPECT_EQ(c.Koppen[3].waarde(), "30/09") << code;
    }
    EXPECT_EQ(CodeOp(ZoekCode("1162.00")).Koppen[4].waarde(), "01/04");
}

// Stands in for the application's answer about who is abroad. The index is the person number as
// passed in, so element 1 belongs to person 1 and three elements serve the numbers 0 to 2.
struct Buitenlands : TRekenToestandHooks {
    bool buitenlands[3] = {false, false, false};
    bool IsBuitenlands(int p) override { return buitenlands[p]; }
};

TEST_F(CodeTabelTest, PostcodeLineOfTheOwnHome) {
    Buitenlands b;
    // The build sets this record's PostcodeRegel to 2, so the first expected 1 shows that the call
    // really changes it. Setting the flag for person 1 must then bring back the 2, which shows
    // that the rule works in both directions.
    RegistreerRekenToestandHooks(&b);
    ZetPostcodeRegelEigenWoning();
    EXPECT_EQ(CodeOp(Positie1110).PostcodeRegel, 1);
    b.buitenlands[1] = true;
    ZetPostcodeRegelEigenWoning();
    EXPECT_EQ(CodeOp(Positie1110).PostcodeRegel, 2);
    // The hooks object is a local variable, so the registration has to be withdrawn before it goes
    // out of scope; otherwise the global would point to a destroyed object. A failed EXPECT does
    // not leave the test, so this line is still reached.
    RegistreerRekenToestandHooks(nullptr);
}

}  // namespace

namespace {

TEST_F(CodeTabelTest, LookupFollowsChangesOfTheTable) {
    // One hit and one miss come first on purpose: if the lookup remembered its answers, the old
    // miss for 9999.99 would show up as a failure once the record exists.
    EXPECT_EQ(ZoekCode("0110.00"), 3);
    EXPECT_EQ(ZoekCode("9999.99"), 0);
    // A record appended after a lookup, its code written after the slot was filled.
    TCode& nieuw = NieuweCode();
    // The new record takes the last slot, so the count after the call is its slot number: 190
    // after a fresh build.
    const int slot = CodeAantal;
    // The slot is in use, but its code has not been written yet, so the search must still miss.
    // Writing through the reference is enough to make it findable; no call announces the change.
    EXPECT_EQ(ZoekCode("9999.99"), 0);
    nieuw.Code = "9999.99";
    EXPECT_EQ(ZoekCode("9999.99"), slot);
    // The code has seven characters, so the nine that are compared here are "9999.99 e", which
    // still differs from it.
    EXPECT_EQ(ZoekCode("9999.99 en verder"), 0);  // only the first nine characters count
    nieuw.Code = "0110.00";                        // a second record of a code: the first one is found
    EXPECT_EQ(ZoekCode("0110.00"), 3);
    // Rebuilding drops the appended record, and the lookup has to follow that as well: the code is
    // absent again and 3060.50 is back at its first slot.
    BouwCodeTabel();
    EXPECT_EQ(ZoekCode("9999.99"), 0);
    EXPECT_EQ(ZoekCode("3060.50"), 134);
}

}  // namespace

namespace {

// Every column that a card box shows has a caption of its own that does not widen the column; a short
// caption of an amount column carries its long text for the tool tip. A list column's caption may be as
// long as the column shows its amounts, plus the blank the header keeps (a narrow column, such as one
// digit for days a week, takes one short word of up to 6 characters); a tabbed card shows its captions
// as labels of up to 20 characters beside the fields.
TEST_F(CodeTabelTest, EveryShownColumnHasItsOwnCaptionThatFitsItsWidth) {
    int kolommen = 0;
    for (rt::Int32 slot = 1; slot <= CodeAantal; ++slot) {
        const TCode& c = CodeOp(slot);
        // Records with a fixed page are passed over; only those with page 100 are held to the
        // caption rules.
        if (c.Paginasoort != 100) continue;
        const std::string code = c.ToonCode;
        std::vector<std::string> koppen;
        // Checks that a caption is not empty and also collects it, so that the captions of one
        // card can be compared with each other at the end of the round.
        auto kop = [&](const rt::AnsiString& k, const char* wat) {
            EXPECT_FALSE(k.empty()) << code << " " << wat;
            koppen.push_back(k);
        };
        if (c.OmschrijvingLengte > 0) kop(c.OmschrijvingKop, "omschrijving");
        // For a box of kind 2 only the description heading is checked; its other columns are left
        // out of both the width rule and the comparison.
        if (c.DoosSoort != 2) {
            if (c.TekstBLengte > 0) kop(c.TekstBKop, "tekst B");
            if (c.VeldASoort == 4) kop(c.VeldAKop, "veld A");
            if (c.VeldCSoort == 4) kop(c.VeldCKop, "veld C");
            if (!c.CodeTekens.empty()) kop(c.CodeKop, "codekolom");
            for (std::size_t k = 1; k <= 18; ++k) {
                if (c.Kolomwijdtes[k] == 0) continue;
                ++kolommen;
                const std::string k_ = c.Koppen[k].waarde();
                const std::string wat = "kolom " + std::to_string(k) + " \"" + k_ + "\"";
                kop(k_, wat.c_str());
                EXPECT_NE(k_, "Bedrag") << code << " " << wat;
                EXPECT_FALSE(c.Koppen[k].uitleg.empty()) << code << " " << wat << ": geen uitleg";
                // A box of kind 3, the tabbed card, keeps this limit of 20. For the others it is
                // replaced by the shown length plus one, with 6 as the least: a shown length of 9
                // allows 10 characters, and a shown length of 1 would allow 2 but is raised to 6.
                std::size_t ruimte = 20;
                if (c.DoosSoort != 3) {
                    // The shown length depends on more than the column width: whether negative
                    // amounts are allowed and whether the currency sign is shown count too.
                    // Changing AlleenPositief or Valuta can therefore make an existing caption too
                    // long.
                    const TvalType soort = c.AlleenPositief[k] ? valPosInt : valInt;
                    const auto getoond = WeergaveLengte(soort, c.Valuta[k] ? vdNormaal : vdGeen, Valutasymbool,
                                                        StandaardLengte(c.Kolomwijdtes[k], soort), 0);
                    ruimte = std::max<std::size_t>(static_cast<std::size_t>(getoond) + 1, 6);
                }
                EXPECT_LE(k_.size(), ruimte) << code << " " << wat;
            }
        }
        // Starting j after i compares each pair once and never a caption with itself. The
        // description and text columns take part too, so an amount column may not repeat their
        // headings.
        for (std::size_t i = 0; i < koppen.size(); ++i)
            for (std::size_t j = i + 1; j < koppen.size(); ++j) {
                // The fixed row of 3040.00 heads the other's share at both dates alike; the tabbed card
                // sets them under their dates and their tool tips differ.
                if (code == "3040.00" && koppen[i] == "Evt. deel ander") continue;
                EXPECT_NE(koppen[i], koppen[j]) << code;
            }
    }
    // Every amount column of every card box counted: the list is not empty by a slip of the loop.
    EXPECT_GT(kolommen, 170);
    const TCode& onroerend = CodeOp(ZoekCode("3040.00"));
    // This supports the exception made above: columns 7 and 12 may look alike only as long as
    // their explanations tell them apart.
    EXPECT_NE(onroerend.Koppen[7].uitleg, onroerend.Koppen[12].uitleg);
}

// The captions that name what goes in: the interest apart from the balances of a bank account, the
// mortgage interest apart from the financing costs, the debt at both ends of the period.
TEST_F(CodeTabelTest, CaptionsOfSavingsAndOwnHomeDebt) {
    // Caption and item are checked for the same slot, so swapping two captions without their items
    // fails: slot 1 is the interest and feeds 1428, slot 2 is the opening balance and feeds 1429.
    const TCode& bank = CodeOp(ZoekCode("3010.00"));
    EXPECT_EQ(bank.Koppen[1].waarde(), "Rente");
    EXPECT_EQ(bank.Koppen[2].waarde(), "01/01");
    EXPECT_EQ(bank.Koppen[3].waarde(), "31/12");
    EXPECT_EQ(bank.Items[1], 1428);
    EXPECT_EQ(bank.Items[2], 1429);
    const TCode& hypotheek = CodeOp(ZoekCode("1150.00"));
    EXPECT_EQ(hypotheek.Koppen[2].waarde(), "Kosten");
    EXPECT_EQ(hypotheek.Koppen[2].uitleg, "Aftrekbare financieringskosten");
    EXPECT_EQ(hypotheek.Koppen[3].waarde(), "Rente");
    EXPECT_EQ(hypotheek.Koppen[3].uitleg, "Aftrekbare (hypotheek)rente");
    // Item 1043 is carried into value item 150, the deductible interest; 1044 into 151, the costs.
    EXPECT_EQ(hypotheek.Items[3], 1043);
    EXPECT_EQ(hypotheek.Items[2], 1044);
    // The caption of this column is only the begin date, so the explanation has to say which
    // amount is meant.
    EXPECT_EQ(hypotheek.Koppen[4].uitleg, "Eigenwoningschuld aan het begin van de periode");
}

}  // namespace
