#pragma once
// Routines of the report and the specifications that the other printed documents share: the heading of
// a sub-section, the entries of one screen as a block, the test for profit data, and the printers of the
// own-home loans from lenders without administration obligation.
#include <cstdint>
#include <string_view>

#include "platform/rt/Checked.h"
#include "platform/rt/Cp1252.h"

// A sub-section heading: a level-1 heading, or in the input printout (report kind 4) the bold line with
// the current screen's code, the text and "AANG" or "PART".
void SchrijfSectieKop(std::string_view Tekst);
// The entries of the screen with that code for the persons of Letters, as a block; an absent code prints
// nothing.
void DrukRubriekBlok(int Persoon, std::string_view Letters, std::string_view Code);
// The person has profit from an enterprise: item 11 (variant 0) or person item 6254, 6266, 6368 or 6369
// is not 0.
bool HeeftWinstgegevens(int Persoon);

// Loan n (1..20) of the person, as a block; outside the input printout an incomplete loan (check state -1)
// carries the line "Onjuiste of incomplete gegevens: " with the calculation's note.
void DrukLeningEigenWoning(int Persoon, int Nummer);
// Every loan of the person with its filled mark set.
void DrukLeningenEigenWoning(int Persoon);
// The person's loans with amounts (complete or not: the totals count both) and, in the qualifying
// variant, the partner's, with the line of the total
// debt and interest when at least two were printed (and the pair's figures are not shared through
// item 2).
void DrukLeningenEigenWoningMetTotaal(int Persoon);
// "a" annuity, "l" linear, "r" the rest; only the first character counts, anything else is empty.
rt::AnsiString AflossingsvormTekst(std::string_view Code);

// ---- the document "Specificaties" (part type 5): the job, its content (for AfdrukPersoon, report kind
// reset to 0 on every way out), the driver and its sections.
void DrukSpecificatiesOnderdeel(uint8_t Persoon);
void SpecificatiesInhoud();
void DrukSpecificaties(int Persoon, int Soort);
void DrukEigenWoningRubrieken(int Soort, int Persoon);
void DrukIngehoudenDividendbelasting(int Persoon);
void DrukBezittingenSchulden(int Persoon);
// The collected specifications as one list: Soort 0 description and second text, 131-133 real estate
// with address lines, 138 other assets and debts; Kolom the amount, Kolom2 the full value.
void DrukBox3Specificaties(std::string_view Titel, int Breedte, int Kolom, int Soort, rt::Int32 Aantal, int Kolom2);
// The value B at Kolom4, with the full value A and the share when they differ; a partner's share
// (Percentage2 > 0) is marked "p".
void SchrijfWaardeMetPercentage(std::string_view Label, rt::Int32 A, rt::Int32 B, long double Percentage1,
                                long double Percentage2);
void DrukOverigeTeVerzenden(int Persoon);

// ---- the report "Rapport" (part type 8): the walker over the code table, the driver and its sections.
// Report kinds: 1 specifications, 2 report, 4 input printout, 5 return form (Rapportsoort).
#include <cstdint>

// Prints, in table order, every screen from VanCode to TotCode that belongs to the report kind, each by
// its screen kind. An absent lower code, an upper code before the lower one or a kind above 255 prints
// nothing.
void DrukRubrieken(int Soort, int Persoon, std::string_view VanCode, std::string_view TotCode);
// The entries of one screen with the column selection Kolommen at the amount column, as a block.
void DrukRubriekKolommen(int Soort, int Persoon, std::string_view Code, int Kolom, std::string_view Letters,
                         std::string_view Kolommen);
void SubKopAls(std::string_view Tekst, bool Vlag);
// Item of the person's own entity in the person's variant is not 0.
bool ItemGevuld(int Persoon, int Item);

// The job of part type 8, its content (for AfdrukPersoon) and the sequence it prints.
void DrukRapportOnderdeel(uint8_t Persoon);
void RapportInhoud();
void DrukRapport(int Persoon, int Soort);

// Line routines and heading tests of the sections.
// A text of the return's data made printable in a line of its own: control bytes and underscores (which
// the engine would read as codes and field boundaries) become blanks, and the text is cut to Breedte
// so that the amounts after it keep their columns.
rt::AnsiString RapportDrukTekst(std::string_view Tekst, int Breedte);
void SchrijfPlusStreepIndien(int Kolom, bool Vlag);
void SchrijfPlusStrepen3Als(int Kolom, bool Vlag);
void SchrijfMinStrepen3Als(int Kolom, bool Vlag);
void SchrijfBrutoMinKosten(std::string_view Label, std::string_view Kostenlabel, rt::Int32 Netto, rt::Int32 Bruto,
                           rt::Int32 Kosten, int Kolom, bool Plus);
bool HeeftInkomstenDienstbetrekking(int Persoon);
bool HeeftInkomstenWerkzaamheden(int Persoon);
bool HeeftOverigeInkomsten(int Persoon);

// Box 1 income.
void DrukWerkEnWoning(int Variant, int Persoon);
void DrukOntvangenAlimentatie(int Persoon);
void DrukPeriodiekeUitkeringen(int Persoon);
void DrukOverigeInkomsten(int Variant, int Persoon);

// Company car and living in business premises.
void DrukAutoVanDeZaak(int Persoon);
void DrukWonenInBedrijfspand(int Persoon);
rt::AnsiString MaakKmTekst(rt::Int32 Km);
rt::AnsiString MaakPercentageTekst(rt::Int32 Percentage, rt::Int32 Aantal, rt::Int32 Vlag);
void MaakNaamAdresRegels(std::string_view T1, std::string_view T2, std::string_view T3, std::string_view T4,
                         std::string_view T5, std::string_view T6, rt::AnsiString& Regel1, rt::AnsiString& Regel2);

// Profit from enterprise.
void DrukWinstUitOnderneming(int Persoon);
void DrukAandeelOndernemingen(int Persoon);
void DrukPriveOnttrekkingen(int Soort, int Persoon);
void DrukBuitenlandseResultatenWinst(int Soort, int Persoon);
void DrukArbeidsbeloningPartner(int Persoon);

// Tonnage, investment schemes, reserves, FOR and cessation.
void DrukTonnageregeling(int Persoon);
void DrukMaximumverlies(int Persoon);
void DrukGrondNaarPrive(int Persoon);
void DrukOntheffingsvragen(int Persoon);
void DrukInvesteringsregelingen(int Persoon);
void DrukToelaatbareReserves(int Persoon);
void DrukOudedagsreserve(int Persoon);
void DrukStakingswinst(int Persoon);

// Investment deduction, dividend tax, the box-3 tables and the assets made available.
void DrukInvesteringsaftrek(int Soort, int Persoon);
void DrukDesinvesteringsbijtelling(int Persoon);
void DrukDividendbelasting(int Variant, int Persoon, int TotaalEntiteit);
void DrukBox3Tabellen(int Variant, int Persoon, bool Lijfrente);
void DrukBalansTerBeschikking(int Persoon);

// One text column and one amount column of a box-3 table.
struct PrintSettingBox3Omschrijving {
    rt::AnsiString Kop;
    bool Getoond = false;
    int Positie = 0;
};
struct PrintSettingBox3Getal {
    rt::AnsiString Kop;
    bool Getoond = false;
    int Positie = 0;
    int Kolom = 0;  // the specification's amount column 1..18
};
struct TBox3Tabelinstellingen {
    rt::AnsiString Titel;
    PrintSettingBox3Omschrijving Eerste, Tweede;
    PrintSettingBox3Getal A, B, C, D;
};
void Box3KolommenStandaard(TBox3Tabelinstellingen& Instellingen);
void Box3KolommenOnroerend(TBox3Tabelinstellingen& Instellingen);
// The first text column: "Omschrijving" at the left margin, always shown.
void Box3EersteKolom(TBox3Tabelinstellingen& Instellingen);
// One table of the collected specifications.
void DrukBox3Tabel(bool Onroerend, const TBox3Tabelinstellingen& Instellingen);

// The Belgian pro-rata aid.
void DrukProRataBelgie(int Persoon);
void SchrijfProRataRegel(std::string_view Label, int Persoon, int Regel);
void SchrijfProRataRegelNegatief(std::string_view Label, int Persoon, int Regel);

// Special situations; the annuity surcharge is part of them in the report only.
void DrukBijzondereSituaties(int Variant, int Persoon);
void DrukRevisierente(int Persoon);
void DrukBijzonderePremieplicht(int Persoon);

// The personal deductions and the maintenance obligations.
void DrukPersoonsgebondenAftrek(int Variant, int Persoon);
void DrukAftrekPerPeriode(std::string_view Label, int Variant, int Persoon, int Item);
void DrukOnderhoudsverplichtingen(int Variant, int Persoon, int Index);
void DrukAlimentatieOntvangers(int Persoon);

// The specific care costs and the temporary stay at home; the thresholds alone for the input printout.
void DrukZorgkosten(int Persoon);
void DrukSpecifiekeZorgkosten(int Variant, int Persoon, int Entiteit);
void DrukVerblijfThuisGehandicapten(int Variant, int Persoon, int Entiteit);
rt::AnsiString DrempelGezinshulpTekst(int Variant, int Entiteit);
void DrukDrempelZorgkosten(int Persoon);

// The study costs of the person and, in the qualifying variant, of the partner.
void DrukStudiekosten(int Soort, int Persoon);
void DrukStudiekostenPersoon(int Variant, int Wie, int Persoon, int Soort);

// The owner-occupied home and the borrowing rule.
void DrukEigenWoning(int Variant, int Persoon);
void DrukBijleenregeling(int Variant, int Persoon);

// The annual room and the reservation room for annuity premiums.
void DrukRuimteberekeningLijfrente(int Persoon);
void DrukJaarEnReserveringsruimte(int Persoon);
void DrukSpecificatieJaarruimte(int Persoon);
void DrukJaarruimte2020(int Persoon);
void DrukReserveringsruimte(int Persoon);
void DrukJaarruimte2021(int Persoon);

// Premiums for income provisions and the amounts received back that were deducted earlier.
bool HeeftPremiesInkomensvoorzieningen(int Persoon);
void DrukPremiesInkomensvoorzieningen(int Persoon);
void DrukNegatieveUitgavenInkomensvoorzieningen(int Persoon);
void DrukNegatievePersoonsgebondenAftrek(int Persoon);

// Box 2: the income, the shares (Modus 1: of the fiscal partner), their table for the capital comparison,
// the assets made available to the own company with the debts to it, and the losses to be set off.
void DrukInkomenAanmerkelijkBelang(int Variant, int Persoon);
void DrukAandelenAanmerkelijkBelang(int Persoon, int Modus);
void DrukAandelenAanmerkelijkBelangTabel(int Persoon);
void DrukTerBeschikkingEigenBV(int Persoon, int Modus);
void DrukVerliezenAanmerkelijkBelang(int Persoon);

// Box 3: the overview of assets and debts (Apart: the person's own, 1 January only), the same per period
// kind (0 whole year, 4 Dutch, 8 foreign period), the benefit with its bracket lines, and the
// attributions between partners in the qualifying variant.
void DrukSparenEnBeleggen(int Variant, int Persoon);
void DrukBox3Overzicht(int Variant, int Persoon, bool Apart);
void DrukBox3Periode(int Variant, int Persoon, int Soort, bool Partner);
void DrukVoordeelSparenBeleggen(int Variant, int Persoon, int Soort);
void DrukRendementPerSchijf(int Variant, int Entiteit);
void DrukToerekeningBronbelasting(int Persoon);
void DrukToerekeningBox2EldersBelast(int Persoon);

// The gifts: the deduction, per period for a person with a Dutch period, and the lists of the gifts.
void DrukGiften(int Variant, int Persoon);
void DrukGiftenPerPeriode(int Variant, int Persoon);
void DrukGiftenSpecificaties(int Variant, int Entiteit);
void DrukGiftPerPeriode(std::string_view Label, int Variant, int Entiteit, int Item);
// The line of Bedragitem, only when Item of the entity is not 0.
void DrukGiftPerPeriodeAls(std::string_view Label, int Variant, int Entiteit, int Item, int Bedragitem);
