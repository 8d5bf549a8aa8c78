#pragma once
// An investment card of this year of the current enterprise, as the investment dialog writes it, for the
// tests of the investments and of the partnerships whose figures they feed.
#include "mainwindow/InvestDlg.h"

// The small-scale deduction asked, no energy or environment category, in the Netherlands: bought on the
// date, taken into use on the other date (empty: not yet), and paid so much of it in the book year.
inline void InvesteringDitJaar(rt::Int32 Kaart, const char* Omschrijving, const char* Datum, const char* InGebruik,
                               rt::Int32 Bedrag, rt::Int32 Betaald) {
    TKaartInvoer I;
    I.Omschrijving = Omschrijving;
    I.Datum = Datum;
    I.InGebruik = InGebruik;
    I.Bedrag = Bedrag;
    I.Betaald = Betaald;
    I.Kia = "j";
    I.Categorie = "5";
    I.Caribisch = "n";
    SchrijfInvestKaart(Kaart, 0, I);
}
