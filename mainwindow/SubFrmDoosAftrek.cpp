/*
 * Fills the table rows of five fixed pages: private loans (1180.00), substantial-interest holdings
 * (2010.00), care costs (1430.00), study costs (1440.00) and the performance grant (1440.40);
 * three helpers fill the rows of further pages. Each page has a build routine that makes named
 * controls and a binding table that ties those names to variables. Loans, holdings and grant
 * periods are edited in static working copies for both persons. Binding reads the stored records
 * into the copies, saving writes back what the user changed, and refreshing then takes over what
 * the calculation wrote. Saving must come before refreshing, and both lean on a snapshot of the
 * values last read.
 */
#include "mainwindow/SubFrmDoosAftrek.h"

#include <QWidget>
#include <algorithm>
#include <array>

#include "calculation/AbRegel.h"
#include "calculation/LeningRegel.h"
#include "calculation/Namenkaart.h"
#include "calculation/StudieRegel.h"
#include "foundation/Getallen.h"
#include "foundation/VarList.h"
#include "framework/KolSGrid32.h"
#include "framework/VitEtiket.h"
#include "framework/VitGevuld.h"
#include "framework/VitLabel.h"
#include "framework/VitRBgrp.h"
#include "mainwindow/SubFrmDoos.h"
#include "mainwindow/SubFrmDoosAftrekDelen.h"
#include "mainwindow/SubFrmDoosKoppeling.h"
#include "platform/qt/Component.h"
#include "platform/qt/Tekst.h"
#include "print/Rubriekprinters.h"
#include "returndata/CodeTabel.h"
#include "returndata/FiscDat.h"
#include "returndata/Persoonsgegevens.h"
#include "returndata/Persoonsrecords.h"

namespace aftrekpaginas {

namespace {

// ---- the shown records

struct TLeningStaat {
    // The working copy behind the page's controls: typing changes this, not the stored loan.
    // Element 0 and 1 are the two persons, so the copy of the person not on screen is kept as
    // well.
    std::array<TLeningVelden, 2> Velden;
    // The copy as last read or saved. Gelijk compares it with Velden to tell a user's change from
    // an untouched record, so it has to be set again after every Lees and every Schrijf.
    std::array<TLeningVelden, 2> Gelezen;
    // The stored loan the copy came from, null until the first LeesLeningen. It is held apart from
    // the counter HuidigeLening, because after a step the counter may already name the next loan
    // while a pending change still belongs to the previous one.
    std::array<TLening*, 2> Slot{};
};
// The state is made at the first call and stays at one address for the rest of the run. The named
// variables hand out pointers to its members, so records are replaced by assignment into it and
// never by a new state.
TLeningStaat& Leningen() {
    static TLeningStaat S;
    return S;
}

// The same arrangement for the holdings: the copy being edited, the snapshot it is compared with,
// and the stored record it came from, each per person. Slot is null until LeesAandelen has run.
struct TAbStaat {
    std::array<TAbVelden, 2> Velden;
    std::array<TAbVelden, 2> Gelezen;
    std::array<TABAandeel*, 2> Slot{};
};
TAbStaat& Aandelen() {
    static TAbStaat S;
    return S;
}

// The grant periods need no slot pointers: the page shows the whole list at once, and a stored
// record is addressed by person and row number through LeesStudiePeriode and ZetStudiePeriode.
std::array<TStudieVenster, 2>& Studie() {
    static std::array<TStudieVenster, 2> S;
    PERSOONSRECORD(Persoon, S);
    return S;
}

// Compares the entered fields. Hint, Periodehint, MuntVanLand and Status are left out on purpose:
// the calculation writes them, and a difference there must not count as a change by the user. A
// new entry field has to be added here, or a change in that field alone is not saved.
bool Gelijk(const TLeningVelden& A, const TLeningVelden& B) {
    return A.Omschrijving == B.Omschrijving && A.Naam == B.Naam && A.Voorletters == B.Voorletters &&
           A.Nummer == B.Nummer && A.Adres == B.Adres &&
           A.Plaats == B.Plaats && A.Tin == B.Tin && A.Bsn == B.Bsn && A.Postcode == B.Postcode &&
           A.Begindatum == B.Begindatum && A.Einddatum == B.Einddatum && A.Land == B.Land && A.Munt == B.Munt &&
           A.Vorm == B.Vorm && A.TweedeTotalen == B.TweedeTotalen && A.Bedragen == B.Bedragen && A.Rente == B.Rente;
}

// Percentage, Verhouding and Omschrijving are not compared, since VerwerkAbRegels works them out
// from the other fields. As with the loans, a new entry field must be added here to be saved.
bool Gelijk(const TAbVelden& A, const TAbVelden& B) {
    return A.Naam == B.Naam && A.Rsin == B.Rsin && A.SoortAandeel == B.SoortAandeel &&
           A.AndereAandelen == B.AndereAandelen && A.SoortBezit == B.SoortBezit && A.Aantal == B.Aantal &&
           A.TotaalAandelen == B.TotaalAandelen && A.Bedragen == B.Bedragen;
}

// These are the same five fields that BewaarStudie copies into the store; the two lists must stay
// equal. JaarSuffix, Maanden, Bedrag and Categorie belong to the calculation and are not compared.
bool Gelijk(const TStudieRij& A, const TStudieRij& B) {
    return A.Code == B.Code && A.Studiejaar == B.Studiejaar && A.Begindatum == B.Begindatum &&
           A.Einddatum == B.Einddatum && A.IngevuldBedrag == B.IngevuldBedrag;
}

// Each person's current loan, holding and grant periods into the page's variables.
void LeesLeningen() {
    auto& S = Leningen();
    // Both persons are read, not just the current one. Reading replaces the working copy and its
    // snapshot, so a change that has not been saved by BewaarLeningen is lost at this point.
    for (std::size_t P = 0; P < 2; ++P) {
        // The counter runs from 1 and the list from 0: loan 3 is element 2. Holding the counter
        // inside its range first keeps the index from going below 0 or past the last loan.
        const Int32 Nr = BegrensTeller(HuidigeLening[P], LeningenPerPersoon);
        S.Slot[P] = &Leningenlijst[P][static_cast<std::size_t>(Nr - 1)];
        S.Velden[P].Lees(*S.Slot[P]);
        S.Gelezen[P] = S.Velden[P];
    }
}

// Works as LeesLeningen does, with the counter HuidigAB and the list of holdings: clamp the
// number, remember the stored record, copy its fields and take the snapshot from that copy.
void LeesAandelen() {
    auto& S = Aandelen();
    for (std::size_t P = 0; P < 2; ++P) {
        const Int32 Nr = BegrensTeller(HuidigAB[P], ABPerPersoon);
        S.Slot[P] = &ABlijst[P][static_cast<std::size_t>(Nr - 1)];
        S.Velden[P].Lees(*S.Slot[P]);
        S.Gelezen[P] = S.Velden[P];
    }
}

void LeesStudie() {
    for (Int32 P = 0; P < 2; ++P) {
        // Periods and years are read together for each person. The snapshot covers the periods
        // alone, because the years hold results and have no entry fields.
        TStudieVenster& V = Studie()[static_cast<std::size_t>(P)];
        for (Int32 R = 0; R < StudiePeriodenPerPersoon; ++R) V.Perioden[static_cast<std::size_t>(R)] = LeesStudiePeriode(P, R);
        for (Int32 G = 0; G < StudieJarenPerPersoon; ++G) V.Jaren[static_cast<std::size_t>(G)] = LeesStudieJaar(P, G);
        V.Gelezen = V.Perioden;
    }
}

// What the user changed goes back into the slot the page read; an unchanged record is left alone (a
// return read meanwhile keeps its own data).
void BewaarLeningen() {
    // The write goes to the remembered slot and not to the loan the counter names now, so a change
    // still reaches the right loan after the user has stepped on. A null slot means that nothing
    // has been read yet, and there is nothing to save.
    auto& S = Leningen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && !Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Schrijf(*S.Slot[P]);
            // From here on the record counts as unchanged. Without this the same values would be
            // written again at the next save, and VerversLeningen would skip the record and leave
            // old hints and status on the page.
            S.Gelezen[P] = S.Velden[P];
        }
}

// After the steps the slots hold what the calculation wrote (hints, status, texts): the page shows them,
// unless the user has a change the slot has not taken yet.
void VerversLeningen() {
    // Meant to run straight after BewaarLeningen, which has made copy and snapshot equal; the
    // whole record can then be read again without losing input. The test guards the case where the
    // two still differ.
    auto& S = Leningen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Lees(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

// The holdings' counterpart of VerversLeningen: it brings the percentage, ratio and description
// that VerwerkAbRegels wrote into the copy, and passes over a holding with unsaved input.
void VerversAandelen() {
    auto& S = Aandelen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Lees(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

// Saves through the remembered slot, as BewaarLeningen does. The whole field set goes to Schrijf,
// and the snapshot is renewed so that VerversAandelen may read the record again.
void BewaarAandelen() {
    auto& S = Aandelen();
    for (std::size_t P = 0; P < 2; ++P)
        if (S.Slot[P] && !Gelijk(S.Velden[P], S.Gelezen[P])) {
            S.Velden[P].Schrijf(*S.Slot[P]);
            S.Gelezen[P] = S.Velden[P];
        }
}

void BewaarStudie() {
    for (Int32 P = 0; P < 2; ++P) {
        TStudieVenster& V = Studie()[static_cast<std::size_t>(P)];
        for (Int32 R = 0; R < StudiePeriodenPerPersoon; ++R) {
            const auto I = static_cast<std::size_t>(R);
            // Each row is judged by itself. If the user changed period 2 alone, the other periods
            // are not written and keep what is in the store.
            if (Gelijk(V.Perioden[I], V.Gelezen[I])) continue;
            // The entered fields over the stored record: what the calculation writes stays its own.
            TStudieRij Rij = LeesStudiePeriode(P, R);
            Rij.Code = V.Perioden[I].Code;
            Rij.Studiejaar = V.Perioden[I].Studiejaar;
            Rij.Begindatum = V.Perioden[I].Begindatum;
            Rij.Einddatum = V.Perioden[I].Einddatum;
            Rij.IngevuldBedrag = V.Perioden[I].IngevuldBedrag;
            // The record written is the freshly read one with the five entered fields laid over
            // it. Storing the page's own copy instead would put back the older suffix, months,
            // amount and category that the page was showing.
            ZetStudiePeriode(P, R, Rij);
            V.Gelezen[I] = V.Perioden[I];
        }
    }
}

// ---- the named variables of these pages

TVariabele Tekst(AnsiString& S, Int32 Lengte) { return TekstVariabele{&S, Lengte}; }

// Makes a named variable of Aantal elements from an address routine. The person is checked here,
// so the routines may index their two-element arrays directly: -1 or 2 gives an empty variable.
// The element number is passed on unchecked, so Aantal must not exceed what the routine can reach.
template <class F>
TKoppelNaam Veld(F Adres, Int32 Aantal = 1) {
    return TKoppelNaam{TVarSoort::Veld, Aantal, [Adres](Int32 P, Int32 I) -> TVariabele {
                           if (P != 0 && P != 1) return {};
                           return Adres(P, I);
                       }};
}

// Same lookup and same person check as Veld, with the kind changed afterwards. A row in a binding
// table names its kind too, so a name registered here is used with V::Berekend, as the threshold
// texts are.
template <class F>
TKoppelNaam Berekend(F Adres, Int32 Aantal = 1) {
    TKoppelNaam N = Veld(Adres, Aantal);
    N.Soort = TVarSoort::Berekend;
    return N;
}

// Short ways to one person's working copy, used by the named variables and the page rules. They do
// not check the person: callers pass 0 or 1, from the test in Veld or from PersoonVan.
TLeningVelden& L(Int32 P) { return Leningen().Velden[static_cast<std::size_t>(P)]; }
TAbVelden& A(Int32 P) { return Aandelen().Velden[static_cast<std::size_t>(P)]; }
TStudieVenster& St(Int32 P) { return Studie()[static_cast<std::size_t>(P)]; }

// A year table of six figures per year row, by index row * 6 + figure.
TVariabele JaarCel(TJaartabel& T, Int32 P, Int32 I) { return &T[static_cast<std::size_t>(P)][Ix(I / 6)][Ix(I % 6)]; }

// Joins the names used in the binding tables to routines that find a variable by person and
// element. The text is the one link between the two, so a name must be spelled the same here and
// in its table; the compiler does not notice a difference. Addresses are looked up when asked for,
// so this can run before any record has been read.
bool RegistreerNamen() {
    using R = TLeningRegel;
    // Each text control holds as many characters as the slot's field.
    const auto LT = [](const char* Naam, AnsiString TLeningVelden::*Lid, R::T Slotveld) {
        // The inner routine lives on in the registry after this call has ended. It therefore takes
        // the member pointer and the length by value and looks up the person's copy at each use.
        const auto Lengte = static_cast<Int32>(Slotveld.Capaciteit);
        RegistreerKoppelNaam(Naam, Veld([Lid, Lengte](Int32 P, Int32) { return Tekst(L(P).*Lid, Lengte); }));
    };
    LT("Lening.Omschrijving", &TLeningVelden::Omschrijving, R::Omschrijving);
    LT("Lening.Nummer", &TLeningVelden::Nummer, R::Nummer);
    LT("Lening.Naam", &TLeningVelden::Naam, R::Naam);
    LT("Lening.Voorletters", &TLeningVelden::Voorletters, R::Voorletters);
    LT("Lening.Adres", &TLeningVelden::Adres, R::Adres);
    LT("Lening.Postcode", &TLeningVelden::Postcode, R::Postcode);
    LT("Lening.Plaats", &TLeningVelden::Plaats, R::Plaats);
    LT("Lening.Land", &TLeningVelden::Land, R::Land);
    LT("Lening.Bsn", &TLeningVelden::Bsn, R::Bsn);
    LT("Lening.Tin", &TLeningVelden::Tin, R::Tin);
    LT("Lening.Begindatum", &TLeningVelden::Begindatum, R::Begindatum);
    LT("Lening.Einddatum", &TLeningVelden::Einddatum, R::Einddatum);
    LT("Lening.Munt", &TLeningVelden::Munt, R::Munt);
    LT("Lening.Vorm", &TLeningVelden::Vorm, R::Vorm);
    LT("Lening.TweedeTotalen", &TLeningVelden::TweedeTotalen, R::TweedeTotalen);
    LT("Lening.Hint", &TLeningVelden::Hint, R::Hint);
    LT("Lening.Periodehint", &TLeningVelden::Periodehint, R::Periodehint);
    LT("Lening.MuntVanLand", &TLeningVelden::MuntVanLand, R::MuntVanLand);
    // Seven amounts, counted from 0 here, whereas the loan record numbers them from 1. LeningTabel
    // takes off the one.
    RegistreerKoppelNaam("Lening.Bedrag", Veld([](Int32 P, Int32 I) -> TVariabele { return &L(P).Bedragen[Ix(I)]; }, 7));
    // The counter is bound to the global itself and not to a working copy, so the number on the
    // page follows a step of the previous and next buttons. The counter of the holdings below
    // works the same way.
    RegistreerKoppelNaam("Lening.Teller",
                         Veld([](Int32 P, Int32) -> TVariabele { return &HuidigeLening[Ix(P)]; }));
    RegistreerKoppelNaam("AB.Teller", Veld([](Int32 P, Int32) -> TVariabele { return &HuidigAB[Ix(P)]; }));
    RegistreerKoppelNaam("Lening.Rente", Veld([](Int32 P, Int32) -> TVariabele { return &L(P).Rente; }));

    using B = TAbRegel;
    const auto AT = [](const char* Naam, AnsiString TAbVelden::*Lid, B::T Slotveld) {
        const auto Lengte = static_cast<Int32>(Slotveld.Capaciteit);
        RegistreerKoppelNaam(Naam, Veld([Lid, Lengte](Int32 P, Int32) { return Tekst(A(P).*Lid, Lengte); }));
    };
    AT("AB.Naam", &TAbVelden::Naam, B::Naam);
    AT("AB.Rsin", &TAbVelden::Rsin, B::Rsin);
    AT("AB.SoortAandeel", &TAbVelden::SoortAandeel, B::SoortAandeel);
    AT("AB.AndereAandelen", &TAbVelden::AndereAandelen, B::AndereAandelen);
    AT("AB.SoortBezit", &TAbVelden::SoortBezit, B::SoortBezit);
    AT("AB.Aantal", &TAbVelden::Aantal, B::Aantal);
    AT("AB.Percentage", &TAbVelden::Percentage, B::Percentage);
    AT("AB.Omschrijving", &TAbVelden::Omschrijving, B::Omschrijving);
    RegistreerKoppelNaam("AB.TotaalAandelen", Veld([](Int32 P, Int32) -> TVariabele { return &A(P).TotaalAandelen; }));
    RegistreerKoppelNaam("AB.Verhouding", Veld([](Int32 P, Int32) -> TVariabele { return &A(P).Verhouding; }));
    RegistreerKoppelNaam("AB.Bedrag", Veld([](Int32 P, Int32 I) -> TVariabele { return &A(P).Bedragen[Ix(I)]; },
                                           B::AantalBedragen));

    using SP = TStudiePeriodeIndeling;
    // The three names of array size N and J that follow are lists: the element number is the row
    // of the grid, period by period here and year by year further down.
    const Int32 N = StudiePeriodenPerPersoon;
    RegistreerKoppelNaam("Studie.Code", Veld([](Int32 P, Int32 I) { return Tekst(St(P).Perioden[Ix(I)].Code, 1); }, N));
    RegistreerKoppelNaam("Studie.Studiejaar",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Perioden[Ix(I)].Studiejaar; }, N));
    RegistreerKoppelNaam("Studie.JaarSuffix", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Perioden[Ix(I)].JaarSuffix, static_cast<Int32>(SP::JaarSuffix.Capaciteit));
                         }, N));
    RegistreerKoppelNaam("Studie.Begindatum", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Perioden[Ix(I)].Begindatum, 8);
                         }, N));
    RegistreerKoppelNaam("Studie.Einddatum", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Perioden[Ix(I)].Einddatum, 8);
                         }, N));
    RegistreerKoppelNaam("Studie.Maanden",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Perioden[Ix(I)].Maanden; }, N));
    RegistreerKoppelNaam("Studie.Bedrag",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Perioden[Ix(I)].Bedrag; }, N));
    RegistreerKoppelNaam("Studie.IngevuldBedrag", Veld([](Int32 P, Int32 I) -> TVariabele {
                             return &St(P).Perioden[Ix(I)].IngevuldBedrag;
                         }, N));
    const Int32 J = StudieJarenPerPersoon;
    RegistreerKoppelNaam("Studiejaar.Tekst", Veld([](Int32 P, Int32 I) {
                             return Tekst(St(P).Jaren[Ix(I)].JaarTekst, static_cast<Int32>(TStudieJaarIndeling::JaarTekst.Capaciteit));
                         }, J));
    RegistreerKoppelNaam("Studiejaar.SomBedragen",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Jaren[Ix(I)].SomBedragen; }, J));
    RegistreerKoppelNaam("Studiejaar.SomIngevuld",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Jaren[Ix(I)].SomIngevuld; }, J));
    RegistreerKoppelNaam("Studiejaar.Kleinste",
                         Veld([](Int32 P, Int32 I) -> TVariabele { return &St(P).Jaren[Ix(I)].Kleinste; }, J));

    // The dividend tax of a migration-form person's Dutch period: item 586 of the person's Dutch-period
    // entity (person + 4); every variant holds the same figure.
    RegistreerKoppelNaam("DividendNederlandsePeriode", Berekend([](Int32 P, Int32) -> TVariabele {
                             // Without a value table the name gives an empty variable rather than
                             // a pointer to nothing. With one, person 0 reads entity 4 and person
                             // 1 reads entity 5.
                             if (!Waardetabel) return {};
                             return &(*Waardetabel)(0, P + 4, 586);
                         }));
    RegistreerKoppelNaam("DrempelTekst",
                         Berekend([](Int32 P, Int32) { return Tekst(DrempelTekst[Ix(P)], DrempelTekstLengte); }));
    RegistreerKoppelNaam("VerliesRecABTabel",
                         TKoppelNaam{TVarSoort::Tabel, 60, [](Int32 P, Int32 I) -> TVariabele {
                                         // These tables are built directly because their kind is
                                         // neither Veld nor Berekend, so the person check that
                                         // Veld would have made is repeated in each routine.
                                         if (P != 0 && P != 1) return {};
                                         // Example: element 13 is row 13 / 6 = 2, figure 13 % 6 =
                                         // 1. The 60 elements are ten rows of six, the last one,
                                         // 59, being row 9, figure 5.
                                         return JaarCel(VerliesRecABTabel, P, I);
                                     }});
    RegistreerKoppelNaam("Verliestabel", TKoppelNaam{TVarSoort::Tabel, 60, [](Int32 P, Int32 I) -> TVariabele {
                                                          if (P != 0 && P != 1) return {};
                                                          return JaarCel(Verliestabel, P, I);
                                                      }});
    RegistreerKoppelNaam("AndereTariefpercentages",
                         TKoppelNaam{TVarSoort::Extended, 2, [](Int32 P, Int32 I) -> TVariabele {
                                         if (P != 0 && P != 1) return {};
                                         return &AndereTariefpercentages[Ix(P)][Ix(I)];
                                     }});
    // Both label sets after each other: 2011-2019, then 2020-2028.
    RegistreerKoppelNaam("Jaarlabels", TKoppelNaam{TVarSoort::Tabel, 18, [](Int32, Int32 I) -> TVariabele {
                                                        // The person plays no part, since both share the
                                                        // labels. Element 11 gives set 11 / 9 = 1 and label
                                                        // 11 % 9 = 2, which is 2022; elements 0 to 8 come
                                                        // from the first set.
                                                        return &Jaarlabels[Ix(I / 9)][Ix(I % 9)];
                                                    }});
    return true;
}

}  // namespace

}  // namespace aftrekpaginas

// Gives other code the page's working copy, not the stored loan. A value written to an entry field
// through this reference counts as a change by the user and reaches the store at the next
// BewaarLeningen; a later LeesLeningen before that replaces it. The two functions below do the
// same for holdings and grant periods.
TLeningVelden& LeningVenster(Int32 Persoon) { return aftrekpaginas::L(aftrekpaginas::PersoonVan(Persoon)); }
TAbVelden& AbVenster(Int32 Persoon) { return aftrekpaginas::A(aftrekpaginas::PersoonVan(Persoon)); }
TStudieVenster& StudieVenster(Int32 Persoon) { return aftrekpaginas::St(aftrekpaginas::PersoonVan(Persoon)); }

// With no end of period set, the captions of the loan page read "Stand 31/12 in Euro" and
// "Eigenwoningschuld op 31/12".
AnsiString JaareindeTekst() { return Eindperiode.empty() ? AnsiString("31/12") : Eindperiode; }

namespace aftrekpaginas {

// ---------------------------------------------------------------------------------------------------
// "1180.00": loans from private lenders, one loan of the current person at a time

namespace {


// The text rows of the loan's lender and description grid.
struct TLeningTekstRij {
    const char* KopNaam;  // of the caption
    const char* Kop;
    const char* Naam;
};
// The position in this array is the row in the grid kgLeningGegevens. BouwLeningen makes the
// captions and LeningTabel the bindings from the same array, so a row added or moved here stays in
// step on both sides.
constexpr std::array<TLeningTekstRij, 10> LeningTeksten{{
    {"LLeningOmschrijving", "Omschrijving lening", "Lening.Omschrijving"},
    {"LLeningNummer", "Nummer lening", "Lening.Nummer"},
    {"LLeningNaam", "Naam verstrekker", "Lening.Naam"},
    {"LLeningVoorletters", "Voorletters verstrekker", "Lening.Voorletters"},
    {"LLeningAdres", "Adres", "Lening.Adres"},
    {"LLeningPostcode", "Postcode", "Lening.Postcode"},
    {"LLeningPlaats", "Woonplaats", "Lening.Plaats"},
    {"LLeningLand", "Land", "Lening.Land"},
    {"LLeningBsn", "BSN/RSIN", "Lening.Bsn"},
    {"LLeningTin", "TIN (buitenlands fiscaal nummer)", "Lening.Tin"},
}};

// The euro amounts of the loan, by the loan's amount number.
struct TLeningBedragRij {
    const char* Naam;
    const char* Kop;  // the balance at the year end and the own-home debt get their caption from the year end
    // Counted from 1, as the loan record does; the binding uses one less.
    Int32 Bedrag;
    const char* Bron;
};
constexpr const char* LeningTotaalBron =
    "loan record amounts 4, 3, 6, 7: VerwerkLeningRegels totals them into P6165, P6168, P6194 (item 826), "
    "P6196 (item 831)";
// The order is that of the rows on the page and differs from the order in the record, which is why
// each row carries its own amount number. The two empty captions are filled in by KoppelLeningen
// each time the page is bound.
constexpr std::array<TLeningBedragRij, 5> LeningBedragen{{
    {"LHoofdsom", "Hoofdsom in Euro", TLeningRegel::Hoofdsom, LeningTotaalBron},
    {"LStandBegin", "Stand 01/01 in Euro", TLeningRegel::StandBegin,
     "loan record amount 5: the balance at the start of the year (LD_StandBeginJaar of the loan export, the one "
     "of its seven amounts no other figure names); counts for the row in use (VerwerkLeningRegels)"},
    {"LStandEinde", "", TLeningRegel::StandEinde, LeningTotaalBron},
    {"LEigenwoningschuld", "", TLeningRegel::Eigenwoningschuld, LeningTotaalBron},
    {"LBetaaldeRente", "Betaalde rente", TLeningRegel::BetaaldeRente, LeningTotaalBron},
}};

// Made once and then shared. Each row ties a control or grid cell, by name, to a named variable;
// MetKop adds the name of the caption that goes with it. The true or false tells entered fields
// from those the page merely shows, and the last text records where the figure comes from or goes
// to.
const TKoppelTabel& LeningTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(MetKop(Ctl("ClLeningDerden", V::Veld, "Lening.Teller", 0, false, "HuidigeLening: the loan shown"),
                           "LLening"));
        // The initials get a source text of their own. The name is compared as an AnsiString
        // because comparing two const char pointers would compare addresses instead of letters.
        for (Int32 I = 0; I < static_cast<Int32>(LeningTeksten.size()); ++I)
            R.push_back(MetKop(Cel("kgLeningGegevens", 0, I, V::Veld, LeningTeksten[Ix(I)].Naam, 0, true,
                                   AnsiString(LeningTeksten[Ix(I)].Naam) == "Lening.Voorletters"
                                       ? "loan record: the lender's initials (LD_Voorl of the loan export; name parts "
                                         "initials, prefix, surname of the loan printout's lender), a short text of 10 "
                                         "at offset 415, space the calculation leaves unused"
                                       : "loan record: the lender and the loan, as VerwerkLeningRegels reads them"),
                               LeningTeksten[Ix(I)].KopNaam));
        R.push_back(MetKop(Cel("kgLeningPeriode", 0, 0, V::Veld, "Lening.Begindatum", 0, true,
                               "loan record: start of the term, the period hint's first date"),
                           "LLooptijd"));
        R.push_back(MetKop(Cel("kgLeningPeriode", 1, 0, V::Veld, "Lening.Einddatum", 0, true,
                               "loan record: end of the term, the period hint's second date"),
                           "LLooptijd"));
        R.push_back(Ctl("clLeningDatumFout", V::Veld, "Lening.Periodehint", 0, false,
                        "loan record: period hint written by VerwerkLeningRegels"));
        R.push_back(MetKop(Cel("kgLeningMunt", 0, 0, V::Veld, "Lening.Munt", 0, true,
                               "loan record: currency, EUR when empty (VerwerkLeningRegels)"),
                           "LMunt"));
        R.push_back(Ctl("clLeningMuntLand", V::Veld, "Lening.MuntVanLand", 0, false,
                        "loan record: currency of the lender's country, written by VerwerkLeningRegels"));
        R.push_back(MetKop(Cel("kgLeningRente", 0, 0, V::Veld, "Lening.Rente", 0, true,
                               "loan record: interest rate, the real the return message writes"),
                           "LRente"));
        R.push_back(MetKop(Ctl("ErgAnnuiteit", V::Veld, "Lening.Vorm", 0, true,
                               "loan record: repayment letter a/l/r, its length byte tells VerwerkLeningRegels a form "
                               "was chosen"),
                           "LVorm"));
        R.push_back(MetKop(Ctl("ErgBijEigenBv", V::Veld, "Lening.TweedeTotalen", 0, true,
                               "loan record: \"j\" adds the amounts to P6752-P6754 (loans from the own company)"),
                           "LBijEigenBv"));
        // Takes the amount number back to an element number: the balance at the start of the year
        // is amount 5 and binds to element 4. The two amounts in the loan's currency, 1 and 2, go
        // to elements 0 and 1 in the same way.
        for (Int32 I = 0; I < static_cast<Int32>(LeningBedragen.size()); ++I)
            R.push_back(MetKop(Cel("kgLeningBedragen", 0, I, V::Veld, "Lening.Bedrag", LeningBedragen[Ix(I)].Bedrag - 1,
                                   true, LeningBedragen[Ix(I)].Bron),
                               LeningBedragen[Ix(I)].Naam));
        R.push_back(MetKop(Cel("kgLeningValuta", 0, 0, V::Veld, "Lening.Bedrag", TLeningRegel::HoofdsomMunt - 1, true,
                               "loan record amount 1: principal in the loan's currency (counts for the row in use)"),
                           "LHoofdsomValuta"));
        R.push_back(MetKop(Cel("kgLeningValuta", 0, 1, V::Veld, "Lening.Bedrag", TLeningRegel::StandMunt - 1, true,
                               "loan record amount 2: balance in the loan's currency (counts for the row in use)"),
                           "LStandValuta"));
        return R;
    }();
    return T;
}

// Makes the controls once, under the names that LeningTabel binds and RegelsLeningen shows, hides
// or disables. Those routines find them by text, so renaming a control here means renaming it
// there too.
void BouwLeningen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LLening", "Lening nr.", 10, PaginaBoven + 4);
    TCalcLabel* Teller = B.Bedrag("ClLeningDerden", 80, PaginaBoven + 4);
    Teller->setFixedWidth(30);
    auto Knop = [&](const char* Naam, const char* Tekst, int X, void (TSubFrmDoos::*Klik)()) {
        auto* K = vq::create<QPushButton>(&F, Pagina);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, PaginaBoven, 110, 22);
        // The screen is given as the context object, so Qt drops the connection when the screen
        // goes away and the captured reference is not used after that. Klik is copied because the
        // lambda outlives this call.
        QObject::connect(K, &QPushButton::clicked, &F, [&F, Klik] { (F.*Klik)(); });
    };
    Knop("VitSpeedVorigLening", "Vorige lening", 130, &TSubFrmDoos::VitSpeedVorigLeningClick);
    Knop("VitSpeedVolgendeLening", "Volgende lening", 250, &TSubFrmDoos::VitSpeedVolgendeLeningClick);
    B.Label("LStatusLening", "", 380, PaginaBoven + 4, loAttentie);

    // Y is the top of the next block. After a grid it moves on by the grid's real height, so
    // another row in LeningTeksten or LeningBedragen pushes everything below it down without
    // changing other numbers.
    int Y = PaginaBoven + 34;
    TKolomGrid* G = B.Grid("kgLeningGegevens", 230, Y, 1, static_cast<Int32>(LeningTeksten.size()), valTekst, 79);
    std::vector<schermbouw::TRijKop> Teksten;
    for (const TLeningTekstRij& R : LeningTeksten) Teksten.push_back({R.KopNaam, R.Kop});
    B.RijKoppen(*G, 10, Teksten);
    Y += G->height() + 10;
    TKolomGrid* P = B.Grid("kgLeningPeriode", 230, Y, 2, 1, valTekst, 8);
    schermbouw::Koppen(*P, {"Begin looptijd", "Einde looptijd"});
    const schermbouw::TRijKop Looptijd[] = {{"LLooptijd", "Looptijd (ddmmjjjj)"}};
    B.RijKoppen(*P, 10, Looptijd);
    schermbouw::HoudLevel(*P, {{B.Bedrag("clLeningDatumFout", 480, Y, 0, valTekst), 0}});
    Y += P->height() + 8;
    B.Label("LMunt", "Valuta", 10, Y);
    B.Grid("kgLeningMunt", 230, Y, 1, 1, valTekst, 3);
    B.Bedrag("clLeningMuntLand", 300, Y, 0, valTekst);
    Y += 24;
    B.Label("LRente", "Rentepercentage", 10, Y);
    B.Grid("kgLeningRente", 230, Y, 1, 1, valPercExt, 6);
    Y += 24;
    B.Label("LVorm", "Vorm van aflossing", 10, Y);
    // The letters belong to the buttons by position: Annuitair stores a, Lineair l and Rest r.
    // Changing the order of the captions without that of the letters would change the meaning of
    // stored loans.
    B.Groep("ErgAnnuiteit", {"&Annuitair", "&Lineair", "&Rest (overig)"}, "alr", 230, Y);
    Y += 24;
    B.Label("LBijEigenBv", "Lening van eigen BV? ", 10, Y);
    B.Groep("ErgBijEigenBv", {"&Nee", "&Ja"}, "nj", 230, Y);
    Y += 30;
    TKolomGrid* Bedragen =
        B.Grid("kgLeningBedragen", 230, Y, 1, static_cast<Int32>(LeningBedragen.size()), valPosInt, 9);
    std::vector<schermbouw::TRijKop> Koppen;
    for (const TLeningBedragRij& R : LeningBedragen) Koppen.push_back({R.Naam, R.Kop});
    B.RijKoppen(*Bedragen, 10, Koppen);
    Y += Bedragen->height() + 10;
    B.Label("LValuta", "Bedragen in valuta", 10, Y, loKolomKop);
    TKolomGrid* Valuta = B.Grid("kgLeningValuta", 230, Y + 18, 1, 2, valPosInt, 9);
    const schermbouw::TRijKop ValutaKoppen[] = {{"LHoofdsomValuta", "Hoofdsom in valuta"},
                                                {"LStandValuta", "Stand in valuta"}};
    B.RijKoppen(*Valuta, 10, ValutaKoppen);
}

// The controls that make sense for a loan in foreign currency. RegelsLeningen shows or hides them
// together; the currency field itself is not among them, since the user needs it to switch.
constexpr std::array<const char*, 5> ValutaControls{"LValuta", "kgLeningValuta", "LHoofdsomValuta", "LStandValuta",
                                                    "clLeningMuntLand"};

void KoppelLeningen(TSubFrmDoos& F) {
    // The records are read before the table is bound, so the controls start with the loan the
    // counter names now. This is also how a step to another loan reaches the page.
    LeesLeningen();
    const AnsiString Einde = JaareindeTekst();
    // The balance caption has room for day and month, so it takes the first five characters; the
    // caption of the own-home debt takes the whole text.
    ZetTekst(F, "LStandEinde", "Stand " + Einde.substr(0, 5) + " in Euro");
    ZetTekst(F, "LEigenwoningschuld", "Eigenwoningschuld op " + Einde);
    KoppelTabel(F, "1180.00");
}

void RegelsLeningen(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const Int32 Nr = BegrensTeller(HuidigeLening[Ix(P)], LeningenPerPersoon);
    // At loan 1 there is no previous one and at the last loan no next one. The click handlers in
    // the screen class carry their own maximum, 20 for loans, so a change of LeningenPerPersoon
    // has to be made there as well.
    Aan(F, "VitSpeedVorigLening", Nr > 1);
    Aan(F, "VitSpeedVolgendeLening", Nr < LeningenPerPersoon);
    const TLeningVelden& V = L(P);
    // An empty currency counts as euro, and case does not matter: "", "eur" and "EUR" all hide the
    // currency amounts, "USD" shows them.
    const bool Euro = V.Munt.empty() || rt::upperCase(V.Munt) == "EUR";
    for (const char* Naam : ValutaControls) Toon(F, Naam, !Euro);
    AnsiString Status;
    // Status 1 gives a fixed text and -1 the hint the calculation left in the record. With another
    // value the text stays empty, which also clears what an earlier loan had put there.
    if (V.Status == 1) Status = "In verzending";
    else if (V.Status == -1) Status = V.Hint;
    ZetTekst(F, "LStatusLening", Status);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "2010.00": substantial-interest holdings, one holding of the current person at a time

namespace {

// The holding's amounts, in the order of its amount fields: the caption's name and text.
struct TAbBedragRij {
    const char* Naam;
    const char* Kop;
};
// The position is the amount number, from 0, and must match the source texts in AbTabel: element 2
// is the value at 31 December in both. If AantalBedragen grows, both lists need a row; a missing
// one here would compile and leave null captions.
constexpr std::array<TAbBedragRij, TAbRegel::AantalBedragen> AbBedragen{{
    {"LAbVerkrijgingsprijs", "Verkrijgingsprijs"},
    {"LAbWaardeBegin", "Waarde 1 januari"},
    {"LAbWaardeEinde", "Waarde 31 december"},
    {"LAbSchuldBegin", "Schuld 1 januari"},
    {"LAbSchuldEinde", "Schuld 31 december"},
}};

// Follows the pattern of LeningTabel for the holdings. The number of shares is bound as the text
// the user typed, while the total beside it in the same grid is a number, the divisor of the
// ratio.
const TKoppelTabel& AbTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(
            MetKop(Ctl("ClAbNummer", V::Veld, "AB.Teller", 0, false, "HuidigAB: the holding shown"), "LAbNummer"));
        R.push_back(MetKop(Cel("kgAbNaam", 0, 0, V::Veld, "AB.Naam", 0, true,
                               "holding record: company name (VerwerkAbRegels)"),
                           "LAbNaam"));
        R.push_back(MetKop(Cel("kgAbRsin", 0, 0, V::Veld, "AB.Rsin", 0, true,
                               "holding record: the company's RSIN (AB_Finr of the holding export), a short text of 10 "
                               "at offset 123, space the box-2 calculation leaves unused"),
                           "LAbRsin"));
        R.push_back(MetKop(Cel("kgAbAantal", 0, 0, V::Veld, "AB.Aantal", 0, true,
                               "holding record: number of shares as entered, parsed by VerwerkAbRegels"),
                           "LAbAantal"));
        R.push_back(MetKop(Cel("kgAbAantal", 1, 0, V::Veld, "AB.TotaalAandelen", 0, true,
                               "holding record: the company's total number of shares (ratio's divisor)"),
                           "LAbAantal"));
        R.push_back(Ctl("clAbPercentage", V::Veld, "AB.Percentage", 0, false,
                        "holding record: share percentage text written by VerwerkAbRegels"));
        R.push_back(Ctl("clAbVerhouding", V::Veld, "AB.Verhouding", 0, false,
                        "holding record: the share ratio 0-1 at offset 423, number of shares over the total, "
                        "written by VerwerkAbRegels"));
        R.push_back(Ctl("clAbOmschrijving", V::Veld, "AB.Omschrijving", 0, false,
                        "holding record: description written by VerwerkAbRegels"));
        R.push_back(MetKop(Ctl("ErgSoortAandeel", V::Veld, "AB.SoortAandeel", 0, true,
                               "holding record: share kind p/f/g/o/w/a (AandeelSoortTekst)"),
                           "LSoortAandeel"));
        R.push_back(Ctl("ErgANdereaandelen", V::Veld, "AB.AndereAandelen", 0, true,
                        "holding record: kind of \"a\" shares l/s/w (AandeelSoortTekst)"));
        R.push_back(MetKop(Ctl("ErgABBasis", V::Veld, "AB.SoortBezit", 0, true,
                               "holding record: holding kind b/v/e/s/t (BezitSoortTekst)"),
                           "LABBasis"));
        static constexpr std::array<const char*, 5> Bron{
            "holding amount 0: totalled into P6747", "holding amount 1: P6748, item 184 (value 1 January)",
            "holding amount 2: P6749, item 185 (value 31 December)", "holding amount 3: P6750 (debt 1 January)",
            "holding amount 4: P6751 (debt 31 December)"};
        for (Int32 I = 0; I < TAbRegel::AantalBedragen; ++I)
            R.push_back(MetKop(Cel("kgAbBedragen", 0, I, V::Veld, "AB.Bedrag", I, true, Bron[Ix(I)]),
                               AbBedragen[Ix(I)].Naam));
        return R;
    }();
    return T;
}

// Built once, like the loan page, with the names that AbTabel and RegelsAandelen look up. The
// caption texts of the amounts come from AbBedragen, in the order in which the cells are bound.
void BouwAandelen(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAbNummer", "Vennootschap nr.", 10, PaginaBoven + 4);
    B.Bedrag("ClAbNummer", 110, PaginaBoven + 4)->setFixedWidth(30);
    auto Knop = [&](const char* Naam, const char* Tekst, int X, void (TSubFrmDoos::*Klik)()) {
        auto* K = vq::create<QPushButton>(&F, Pagina);
        K->setObjectName(Naam);
        K->setText(vq::qs(Tekst));
        K->setGeometry(X, PaginaBoven, 100, 22);
        QObject::connect(K, &QPushButton::clicked, &F, [&F, Klik] { (F.*Klik)(); });
    };
    Knop("VitVorigeAb", "Vorige AB", 160, &TSubFrmDoos::VitVorigeAbClick);
    Knop("VitVolgendAB", "Volgende AB", 270, &TSubFrmDoos::VitVolgendABClick);
    int Y = PaginaBoven + 34;
    B.Label("LAbNaam", "Naam vennootschap", 10, Y);
    B.Grid("kgAbNaam", 200, Y, 1, 1, valTekst, 40);
    Y += 26;
    B.Label("LAbRsin", "RSIN vennootschap", 10, Y);
    B.Grid("kgAbRsin", 200, Y, 1, 1, valTekst, 10);
    Y += 26;
    TKolomGrid* Aantal = B.Grid("kgAbAantal", 200, Y, 2, 1, valTekst, 19);
    // The grid is made for text because its first column holds the number of shares as typed. The
    // second column is bound to a number and gets its own check here.
    Aantal->ZetValidatie(1, valPosExt);
    schermbouw::Koppen(*Aantal, {"Aantal aandelen", "Totaal geplaatst"});
    const schermbouw::TRijKop AantalKop[] = {{"LAbAantal", "Aandelen"}};
    B.RijKoppen(*Aantal, 10, AantalKop);
    TCalcLabel* Percentage = B.Bedrag("clAbPercentage", 440, Y, 0, valTekst);
    Percentage->setFixedWidth(80);
    // The ratio's caption stands over it, in the heading row.
    B.Label("LAbVerhouding", "Verhouding", 530, Y + 2);
    TCalcLabel* Verhouding = B.Bedrag("clAbVerhouding", 530, Y, 0, valPosExt);
    Verhouding->setFixedWidth(80);
    Verhouding->SetDecimalen(4);
    schermbouw::HoudLevel(*Aantal, {{Percentage, 0}, {Verhouding, 0}});
    Y += Aantal->height() + 8;
    B.Label("LSoortAandeel", "Soort aandelen", 10, Y);
    // Six captions and six letters, matched by position: "&Gewone" is the third and stores g. The
    // last letter, a, is the one that brings up the group with the further kinds.
    B.Groep("ErgSoortAandeel",
            {"&Prioriteitsaandelen", "Pre&ferente", "&Gewone", "&Opties", "&Winstbewijzen", "&Anders"}, "pfgowa",
            200, Y);
    Y += 24;
    B.Groep("ErgANdereaandelen", {"&Letter", "&Stemrechtloos", "&Winstrechtloos"}, "lsw", 200, Y);
    Y += 24;
    B.Label("LABBasis", "Soort bezit", 10, Y);
    B.Groep("ErgABBasis", {"&Bezit", "&Vruchtgebruik", "Bloot-&eigendom", "Mee&sleepregeling", "Mee&trekregeling"},
            "bvest", 200, Y);
    Y += 30;
    TKolomGrid* Bedragen = B.Grid("kgAbBedragen", 200, Y, 1, TAbRegel::AantalBedragen, valInt, 9);
    std::vector<schermbouw::TRijKop> Koppen;
    for (const TAbBedragRij& R : AbBedragen) Koppen.push_back({R.Naam, R.Kop});
    B.RijKoppen(*Bedragen, 10, Koppen);
    B.Bedrag("clAbOmschrijving", 10, Y + Bedragen->height() + 18, 0, valTekst)->setFixedWidth(500);
}

void KoppelAandelen(TSubFrmDoos& F) {
    // Reading comes first, as on the loan page; binding before it would show the previous
    // holding's fields under the new number.
    LeesAandelen();
    KoppelTabel(F, "2010.00");
}

void RegelsAandelen(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const Int32 Nr = BegrensTeller(HuidigAB[Ix(P)], ABPerPersoon);
    // The buttons stop at the first and the last holding. The handlers in the screen class use 20
    // as their maximum for holdings, to be kept equal to ABPerPersoon.
    Aan(F, "VitVorigeAb", Nr > 1);
    Aan(F, "VitVolgendAB", Nr < ABPerPersoon);
    // The further kind is asked just for shares of kind a. This hides the group and does not empty
    // the letter, so choosing a again brings back the earlier answer.
    Toon(F, "ErgANdereaandelen", A(P).SoortAandeel == "a");
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1430.00": specific care costs of both persons and together

namespace {

// Each row holds the stem of its control names, the caption, the rubric its figures lead to and
// the item number. The last two rows, the increase and the total, have no rubric, and their
// figures are not clickable.
constexpr std::array<TZorgRij, 10> ZorgRijen{{
    {"ZorgMedicijnen", "Voorgeschreven medicijnen", "1430.10", 340},
    {"ZorgHulpmiddelen", "Hulpmiddelen", "1430.15", 341},
    {"ZorgVervoer", "Uitgaven voor vervoer van een zieke of invalide", "1430.25", 343},
    {"ZorgDieet", "Dieet op doktersvoorschrift", "1430.30", 345},
    {"ZorgGezinshulp", "Totaal uitgaven voor extra gezinshulp", "1430.35", 344},
    {"ZorgKleding", "Extra uitgaven voor kleding en beddengoed", "1430.40", 346},
    {"ZorgGeneeskundig", "Genees- en heelkundige hulp", "1430.50", 347},
    {"ZorgReiskosten", "Reiskosten ziekenbezoek", "1430.55", 348},
    {"ZorgVerhoging", "Verhoging specifieke zorgkosten ", "", 360},
    {"ZorgTotaal", "Totaal specifieke zorgkosten", "", 361},
}};

constexpr std::array<TDrempelRij, 3> DrempelRijen{{
    {"DrempelInkomen", "Drempelinkomen uitgaven zorgkosten", 420},
    {"Drempel", "Drempel", 362},
    {"Aftrek", "Aftrek specifieke zorgkosten", 363},
}};

// Names are kept alive for the table rows (they point at them).
const std::vector<AnsiString>& ZorgNamen() {
    // The order is part of the contract with ZorgTabel: ten rows of A, E and Sam give names 0 to
    // 29, and the three threshold rows of A and E give 30 to 35. Name 30 is therefore
    // clDrempelInkomenA. The list is not changed once made, which keeps the character pointers
    // taken from it valid.
    static const std::vector<AnsiString> N = [] {
        std::vector<AnsiString> R;
        for (const TZorgRij& Z : ZorgRijen)
            for (const char* Kol : {"A", "E", "Sam"}) R.push_back(Naam("cl", Z.Naam, Kol));
        for (const TDrempelRij& D : DrempelRijen)
            for (const char* Kol : {"A", "E"}) R.push_back(Naam("cl", D.Naam, Kol));
        return R;
    }();
    return N;
}

const TKoppelTabel& ZorgTabel() {
    static const TKoppelTabel T = [] {
        const auto& N = ZorgNamen();
        TKoppelTabel R;
        // Runs through ZorgNamen in step with the loops below, one name for each binding. Adding,
        // leaving out or reordering a binding without doing the same in ZorgNamen would tie the
        // later controls to the wrong items.
        std::size_t I = 0;
        for (std::size_t Z = 0; Z < ZorgRijen.size(); ++Z) {
            const char* Bron = "care costs: the item DrukSpecifiekeZorgkosten prints on this line, data variant 0 of "
                               "the person (a migrant's Dutch period when the return takes it: PaginaAftrekPlaats), "
                               "the pair in variant 1 (BerekenZorgkostenReeks), or the persons' sum in variant 0 of a "
                               "pair computed each on his own (ZetPaarApartSommen)";
            // The caption's name is put together on the spot and the table keeps a pointer to it,
            // so BewaarNaam has to hold the text; the temporary string is gone at the end of this
            // line.
            const char* Kop = BewaarNaam(std::string("L") + ZorgRijen[Z].Naam);
            R.push_back(MetKop(Item(N[I++].c_str(), ZorgRijen[Z].Item, 0, AftrekKolomEntiteit, Bron, K::A), Kop));
            R.push_back(MetKop(Item(N[I++].c_str(), ZorgRijen[Z].Item, 0, AftrekKolomEntiteit, Bron, K::E), Kop));
            R.push_back(MetKop(Item(N[I++].c_str(), ZorgRijen[Z].Item, 1, AftrekKolomEntiteit, Bron, K::S), Kop));
        }
        for (std::size_t D = 0; D < DrempelRijen.size(); ++D) {
            const char* Bron = "care costs: threshold income, threshold and deduction lines of DrukSpecifiekeZorgkosten";
            // The deduction itself is the person's own, in the person's variant, as the return form and the
            // message have it; the threshold beside it is that of the computation it came from.
            const bool Aftrek = DrempelRijen[D].Item == 363;
            // Item 363 is read for the person's own variant and entity. The threshold income and
            // the threshold, items 420 and 362, are read in variant 0 with the entity rule of the
            // care cost lines above.
            const Int32 Variant = Aftrek ? EigenVariant : 0;
            const Int32 Entiteit = Aftrek ? KolomEntiteit : AftrekKolomEntiteit;
            R.push_back(MetKop(Item(N[I++].c_str(), DrempelRijen[D].Item, Variant, Entiteit, Bron, K::A),
                               BewaarNaam(std::string("L") + DrempelRijen[D].Naam + "A")));
            R.push_back(MetKop(Item(N[I++].c_str(), DrempelRijen[D].Item, Variant, Entiteit, Bron, K::E),
                               BewaarNaam(std::string("L") + DrempelRijen[D].Naam + "E")));
        }
        R.push_back(Ctl("clDrempelTekstA", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the first threshold line", K::A));
        R.push_back(Ctl("clDrempelTekstE", V::Berekend, "DrempelTekst", 0, false,
                        "MaakDrempelTeksten: the second threshold line", K::E));
        return R;
    }();
    return T;
}

// Lays out three columns of figures, then one threshold block per person, then the two text lines.
// Controls of the partner and of the joint column get tag 1, those of the filer tag 0 or none.
void BouwZorgkosten(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LAangeverZorg", "Aangever", ZorgA, ZorgBoven - ZorgRegel, loKolomKop);
    vq::setTag(B.Label("LechtBuitengw", "Echtgenoot ", ZorgE, ZorgBoven - ZorgRegel, loKolomKop), 1);
    vq::setTag(B.Label("LSamenZorg", "Samen", ZorgSam, ZorgBoven - ZorgRegel, loKolomKop), 1);
    int Y = ZorgBoven;
    for (const TZorgRij& Z : ZorgRijen) {
        const AnsiString Kop = Naam("L", Z.Naam, "");
        if (*Z.Link) B.Link(Kop.c_str(), Z.Kop, Z.Link, 10, Y);
        else B.Label(Kop.c_str(), Z.Kop, 10, Y);
        TCalcLabel* La = B.Bedrag(Naam("cl", Z.Naam, "A"), ZorgA, Y);
        TCalcLabel* Le = B.Bedrag(Naam("cl", Z.Naam, "E"), ZorgE, Y, 1);
        TCalcLabel* Ls = B.Bedrag(Naam("cl", Z.Naam, "Sam"), ZorgSam, Y, 1);
        // For rows with a rubric, each figure carries the rubric code and the handler of its
        // column, so a click can take the user to that rubric for the filer, for the partner, or
        // without choosing a person.
        if (*Z.Link) {
            for (TCalcLabel* L : {La, Le, Ls}) L->Hyperlink = Z.Link;
            La->OnClick = [&F](TVitCustomLabel& S) { F.LinkAangeverClick(&S); };
            Le->OnClick = [&F](TVitCustomLabel& S) { F.LinkEchtgenootClick(&S); };
            Ls->OnClick = [&F](TVitCustomLabel& S) { F.LLooninkomstenClick(&S); };
        }
        Y += ZorgRegel;
    }
    Y += 10;
    // Each person's threshold block: its amounts right of its widest caption, the partner's block right of the
    // filer's.
    int X = 10;
    for (const char* Kol : {"A", "E"}) {
        const bool Partner = Kol[0] == 'E';
        const Int32 Tag = Partner ? 1 : 0;
        int Yb = Y;
        vq::setTag(B.Label(Naam("LDrempelBlok", "", Kol).c_str(), Partner ? "Drempel partner" : "Drempel aangever", X,
                           Yb, loKolomKop),
                   Tag);
        std::vector<TNewLabel*> Koppen;
        for (const TDrempelRij& D : DrempelRijen) {
            Yb += ZorgRegel;
            Koppen.push_back(B.Label(Naam("L", D.Naam, Kol).c_str(), D.Kop, X, Yb));
            vq::setTag(Koppen.back(), Tag);
        }
        // Captions are made first and figures after, because the figures start right of the widest
        // caption. Example for the first block at X = 10: captions up to 192 wide leave the
        // figures at 210; one of 240 moves them to 10 + 240 + 8 = 258.
        int Bedrag = X + 200;
        for (TNewLabel* L : Koppen) Bedrag = std::max(Bedrag, L->x() + L->width() + 8);
        Yb = Y;
        for (const TDrempelRij& D : DrempelRijen) B.Bedrag(Naam("cl", D.Naam, Kol), Bedrag, Yb += ZorgRegel, Tag);
        auto* Lijn = vq::create<QFrame>(&F, Pagina);
        Lijn->setObjectName(vq::qs(Naam("lnDrempel", "", Kol)));
        Lijn->setFrameShape(QFrame::HLine);
        Lijn->setGeometry(X, Yb + ZorgRegel, Bedrag + 90 - X, 2);
        vq::setTag(Lijn, Tag);
        // The partner's block starts at 330 or further right if the filer's block needs it:
        // figures at 210 give 320, so 330 stands, and figures at 258 give 368.
        X = std::max(330, Bedrag + 90 + 20);
    }
    // Five lines down from the heading: the heading itself, three rows and the rule under them.
    // With another row in DrempelRijen this number has to grow too.
    Y += 5 * ZorgRegel;
    B.Tekstregel("clDrempelTekstA", 10, Y, 0, DrempelTekstLengte)->setFixedWidth(600);
    B.Tekstregel("clDrempelTekstE", 10, Y + ZorgRegel, 1, DrempelTekstLengte)->setFixedWidth(600);
}

// The controls a rule shows or hides together.
std::vector<QWidget*> ZorgPartnerControls(TSubFrmDoos& F) {
    // Collects the partner and joint figures of the ten care cost rows by name. The filer's column
    // is left out because it stays visible; a name without a control is passed over.
    std::vector<QWidget*> R;
    for (const TZorgRij& Z : ZorgRijen)
        for (const char* Kol : {"E", "Sam"})
            if (QWidget* W = Kind<QWidget>(F, Naam("cl", Z.Naam, Kol).c_str())) R.push_back(W);
    return R;
}

std::vector<QWidget*> DrempelBlok(TSubFrmDoos& F, const char* Kol) {
    // Gathers everything that makes up one person's threshold block: the heading, the rule, and a
    // caption and figure for each row. Kol is "A" or "E", as in the names BouwZorgkosten gave
    // them.
    std::vector<QWidget*> R;
    for (const AnsiString& N : {Naam("LDrempelBlok", "", Kol), Naam("lnDrempel", "", Kol)})
        if (QWidget* W = Kind<QWidget>(F, N.c_str())) R.push_back(W);
    for (const TDrempelRij& D : DrempelRijen)
        for (const AnsiString& N : {Naam("L", D.Naam, Kol), Naam("cl", D.Naam, Kol)})
            if (QWidget* W = Kind<QWidget>(F, N.c_str())) R.push_back(W);
    return R;
}

void KoppelZorgkosten(TSubFrmDoos& F) {
    AnsiString Woord;
    // The word for the partner depends on the return, so the column heading is set at each binding
    // and not once when the page is built.
    PartnerOmschrijving(Woord);
    ZetTekst(F, "LechtBuitengw", Woord + " ");
    KoppelTabel(F, "1430.00");
}

void RegelsZorgkosten(TSubFrmDoos& F) {
    // With value 0 the partner and joint columns disappear and the filer's threshold block stays.
    // With 1 both blocks show. With 2 the columns show but neither block does; the text lines
    // below are judged by their own content.
    const Int32 Staat = FiscaalPartnerschap;
    for (QWidget* W : ZorgPartnerControls(F)) W->setVisible(Staat != 0);
    Toon(F, "LechtBuitengw", Staat != 0);
    Toon(F, "LSamenZorg", Staat != 0);
    for (QWidget* W : DrempelBlok(F, "E")) W->setVisible(Staat == 1);
    for (QWidget* W : DrempelBlok(F, "A")) W->setVisible(Staat != 2);
    Toon(F, "clDrempelTekstA", !DrempelTekst[0].empty());
    // A second line equal to the first is not repeated, and an empty one is hidden.
    Toon(F, "clDrempelTekstE", !DrempelTekst[1].empty() && DrempelTekst[1] != DrempelTekst[0]);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// "1440.00": study costs; "1440.40": the performance grant not converted into a gift

namespace {

// The three amounts follow the current person, so one set of controls serves both persons. Costs,
// threshold and deduction are shown as results; the question and the Dutch-period part are
// entered.
const TKoppelTabel& StudieTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        R.push_back(MetKop(Item("clStudiekosten", 382, EigenVariant, KolomEntiteit,
                                "study costs: item 382, the line DrukStudiekosten prints before the threshold",
                                K::Huidig),
                           "LStudiekosten"));
        R.push_back(MetKop(Item("clDrempelStudie", 381, EigenVariant, KolomEntiteit, "study costs: threshold, item 381",
                                K::Huidig),
                           "LDrempelStudie"));
        R.push_back(MetKop(Item("clAftrekStudie", 384, EigenVariant, KolomEntiteit,
                                "study costs: deductible amount, item 384", K::Huidig),
                           "LAftrekStudie"));
        R.push_back(MetKop(Ctl("Ergafmaxaang", V::Code, "", 12112, true,
                               "person code 12112 JaNeeMaxStudie: RubriekStudiekosten prints it as \"Buiten "
                               "standaardstudieperiode? \"; item 810 (NeemAftrekpostenOver)"),
                           "lafzetstudiekst"));
        R.push_back(MetKop(Cel("kgNLDStudie", 0, 0, V::PB, "", 6021, true,
                               "P6021 b_mbil_StudieNed: RubriekStudiekosten's \"Deel studiekosten tijdens Nederlandse "
                               "periode\", split off by SplitsNaarPeriode"),
                           "LNLDStudie"));
        return R;
    }();
    return T;
}

void BouwStudie(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LStudiekosten", "Studiekosten en overige scholingsuitgaven", 10, 60);
    B.Bedrag("clStudiekosten", 330, 60);
    B.Label("LDrempelStudie", "Drempel", 10, 78);
    B.Bedrag("clDrempelStudie", 330, 78);
    B.Label("LAftrekStudie", "Aftrekbaar bedrag studiekosten", 10, 96);
    B.Bedrag("clAftrekStudie", 330, 96);
    B.Label("lafzetstudiekst", "Buiten standaardstudieperiode? ", 10, 124);
    B.Groep("Ergafmaxaang", {"&Nee", "&Ja"}, "nj", 330, 124);
    B.Label("LNLDStudie", "Deel studiekosten tijdens Nederlandse periode", 10, 152);
    B.Grid("kgNLDStudie", 330, 152, 1, 1, valPosInt, 9);
}

void KoppelStudie(TSubFrmDoos& F) {
    // The Dutch-period part applies to a person with a migration form. It is decided while
    // binding, so it is looked at again for the person who is current then.
    const bool Nld = IsMBiljet[Ix(PersoonVan(F.HuidigePersoon()))];
    Toon(F, "LNLDStudie", Nld);
    Toon(F, "kgNLDStudie", Nld);
    KoppelTabel(F, "1440.00");
}

void RegelsStudie(TSubFrmDoos& F) {
    const Int32 P = PersoonVan(F.HuidigePersoon());
    const Int32 Variant = BerekeningsVariant[Ix(P)];
    // The question appears when the costs, item 382, are above the maximum; at exactly the maximum
    // it stays hidden. The tests on the table and the variant stand first because they guard the
    // lookup after them, and if one fails the question is hidden.
    const bool Boven =
        Waardetabel && Variant >= 0 && Variant < AantalVarianten && (*Waardetabel)(Variant, P, 382) > MaximumScholingsuitgaven();
    Toon(F, "lafzetstudiekst", Boven);
    Toon(F, "Ergafmaxaang", Boven);
}

// The grant periods' grid: column, kind, name, entered.
struct TBeursKolom {
    const char* Kop;
    TvalType Soort;
    std::int16_t Kars;
    const char* Naam;
    bool Invoer;
};
// The position is the column of the grid: BouwBeurs takes heading, check and width from here, and
// BeursTabel the variable and whether it may be entered. The columns marked false are the ones
// VerversStudie brings up to date; the entered ones are those compared by Gelijk.
constexpr std::array<TBeursKolom, 8> BeursKolommen{{
    {"Opleiding", valTekst, 1, "Studie.Code", true},
    {"Studiejaar", valJaarInt, 4, "Studie.Studiejaar", true},
    {"", valTekst, 6, "Studie.JaarSuffix", false},
    {"Begin", valTekst, 8, "Studie.Begindatum", true},
    {"Einde", valTekst, 8, "Studie.Einddatum", true},
    {"Maanden", valInt, 3, "Studie.Maanden", false},
    {"Forfait", valInt, 8, "Studie.Bedrag", false},
    {"Definitief", valPosInt, 8, "Studie.IngevuldBedrag", true},
}};
// One row per study year, with results in all four columns; nothing here is saved by BewaarStudie.
constexpr std::array<TBeursKolom, 4> LeningKolommen{{
    {"Studiejaar", valTekst, 9, "Studiejaar.Tekst", false},
    {"Forfait", valInt, 8, "Studiejaar.SomBedragen", false},
    {"Definitief", valInt, 8, "Studiejaar.SomIngevuld", false},
    {"Aftrekbaar", valInt, 8, "Studiejaar.Kleinste", false},
}};

const TKoppelTabel& BeursTabel() {
    static const TKoppelTabel T = [] {
        TKoppelTabel R;
        // Every cell gets its own binding, with the row as element number: the cell in column 3,
        // row 2 is the begin date of the third period.
        for (Int32 Rij = 0; Rij < StudiePeriodenPerPersoon; ++Rij)
            for (Int32 Kol = 0; Kol < static_cast<Int32>(BeursKolommen.size()); ++Kol) {
                const TBeursKolom& B = BeursKolommen[Ix(Kol)];
                R.push_back(Cel("KGPrestatiebeurs", Kol, Rij, V::Veld, B.Naam, Rij, B.Invoer,
                                B.Invoer ? "grant period as TelJaarRecordsOp reads it (BepaalCategorieNaarJaar)"
                                         : "grant period: written by BepaalCategorieNaarJaar"));
            }
        for (Int32 Rij = 0; Rij < StudieJarenPerPersoon; ++Rij)
            for (Int32 Kol = 0; Kol < static_cast<Int32>(LeningKolommen.size()); ++Kol)
                R.push_back(Cel("KgAFtrekbaarLening", Kol, Rij, V::Veld, LeningKolommen[Ix(Kol)].Naam, Rij, false,
                                "study year written by TelJaarRecordsOp (P6732, P6733 from its sums)"));
        return R;
    }();
    return T;
}

void BouwBeurs(TSubFrmDoos& F, QWidget* Pagina) {
    TBouwer B{F, Pagina};
    B.Label("LPrestatiebeurs", "Studieperiodes met prestatiebeurs", 10, PaginaBoven, loKolomKop);
    TKolomGrid* G = B.Grid("KGPrestatiebeurs", 10, PaginaBoven + 20, static_cast<Int32>(BeursKolommen.size()),
                           StudiePeriodenPerPersoon, valInt, 8);
    schermbouw::Kolommen(*G, BeursKolommen);
    B.Label("LAftrekbaarLening", "Aftrekbaar per studiejaar", 10, PaginaBoven + 260, loKolomKop);
    TKolomGrid* J = B.Grid("KgAFtrekbaarLening", 10, PaginaBoven + 280, static_cast<Int32>(LeningKolommen.size()),
                           StudieJarenPerPersoon, valInt, 8);
    schermbouw::Kolommen(*J, LeningKolommen);
}

void KoppelBeurs(TSubFrmDoos& F) {
    // Reads the periods and years of both persons afresh, which drops input not yet saved. The
    // grids are bound after that, so that they show the stored state.
    LeesStudie();
    KoppelTabel(F, "1440.40");
}

// After the steps the study years and the computed period fields are the calculation's again.
void VerversStudie() {
    for (Int32 P = 0; P < 2; ++P) {
        TStudieVenster& V = St(P);
        // The years can be replaced without a check because the user cannot change them.
        for (Int32 G = 0; G < StudieJarenPerPersoon; ++G) V.Jaren[Ix(G)] = LeesStudieJaar(P, G);
        for (Int32 R = 0; R < StudiePeriodenPerPersoon; ++R) {
            // A row with unsaved input keeps its old results beside it until it has been saved.
            // After BewaarStudie the rows are equal to their snapshot and pass this test.
            if (!Gelijk(V.Perioden[Ix(R)], V.Gelezen[Ix(R)])) continue;
            const TStudieRij Opgeslagen = LeesStudiePeriode(P, R);
            TStudieRij& Rij = V.Perioden[Ix(R)];
            // Just the calculation's four fields are taken over, unlike the loans, where the whole
            // record is read again. The entered fields on the page and their snapshot stay as they
            // are.
            Rij.JaarSuffix = Opgeslagen.JaarSuffix;
            Rij.Maanden = Opgeslagen.Maanden;
            Rij.Bedrag = Opgeslagen.Bedrag;
            Rij.Categorie = Opgeslagen.Categorie;
        }
    }
}

}  // namespace

namespace {

// The input printout reads the grant periods where the page stores them.
bool LeesPeriodeVoorAfdruk(int Persoon, int Index, TStudieperiode& Periode) {
    // The printout counts periods from 1 and the store from 0: index 3 reads row 2. A person or
    // index outside the range gives false and leaves Periode as it was.
    if ((Persoon != 0 && Persoon != 1) || Index < 1 || Index > StudiePeriodenPerPersoon) return false;
    const TStudieRij Rij = LeesStudiePeriode(Persoon, Index - 1);
    // A period without code, year and amounts counts as empty. Dates alone do not make it a
    // period, so a row with just a begin date is not handed to the printout.
    if (Rij.Code.empty() && Rij.Studiejaar == 0 && Rij.Bedrag == 0 && Rij.IngevuldBedrag == 0) return false;
    Periode.Nummer = Rij.Studiejaar ? IntNaarStr(Rij.Studiejaar) : AnsiString();
    Periode.Omschrijving = Rij.JaarSuffix;
    Periode.Begin = Rij.Begindatum;
    Periode.Einde = Rij.Einddatum;
    Periode.Opleiding = Rij.Code;
    Periode.Bedrag1 = Rij.Bedrag;
    Periode.Bedrag2 = Rij.IngevuldBedrag;
    // Category 1 and 2 are passed on, and any other value becomes 0.
    Periode.Controle = Rij.Categorie == 1 || Rij.Categorie == 2 ? Rij.Categorie : 0;
    return true;
}

// Registers the names, the period reader and the binding tables once, as this file's static data
// is initialised. The names and tables are therefore there when a screen binds its pages. The
// registering functions run this early too, so they must not lean on static objects of other files
// that may not have been made yet.
const bool Geregistreerd = [] {
    RegistreerNamen();
    RegistreerStudieperiodeLezer(LeesPeriodeVoorAfdruk);
    RegistreerKoppelTabel("1180.00", LeningTabel());
    RegistreerKoppelTabel("2010.00", AbTabel());
    RegistreerKoppelTabel("1430.00", ZorgTabel());
    RegistreerKoppelTabel("1440.00", StudieTabel());
    RegistreerKoppelTabel("1440.40", BeursTabel());
    RegistreerWoningTabellen();
    RegistreerBoxTabellen();
    RegistreerBuitenlandTabellen();
    return true;
}();

}  // namespace

void VulPaginas(std::vector<TRubriekPagina>& Paginas) {
    (void)Geregistreerd;
    // Looks up the row by its code and puts the routines in it. A code that is not in the table
    // changes nothing and gives no message. Codes have to be unique, because the save routine is
    // moved into the first row that matches.
    const auto Zet = [&Paginas](const char* Code, auto Bouw, auto Koppel, auto Regels,
                                std::function<void(TSubFrmDoos&)> Bewaar = {}) {
        for (TRubriekPagina& P : Paginas)
            if (AnsiString(P.Code) == Code) {
                P.Bouw = Bouw;
                P.Koppel = Koppel;
                P.Regels = Regels;
                P.Bewaar = std::move(Bewaar);
            }
    };
    // Saving first makes the user's input part of the stored loan; refreshing then reads that loan
    // again. The other way round, a changed record would be skipped by the refresh and keep
    // showing old hints and status after the save.
    Zet("1180.00", BouwLeningen, KoppelLeningen, RegelsLeningen, [](TSubFrmDoos&) {
        BewaarLeningen();
        VerversLeningen();
    });
    Zet("2010.00", BouwAandelen, KoppelAandelen, RegelsAandelen, [](TSubFrmDoos&) {
        BewaarAandelen();
        VerversAandelen();
    });
    Zet("1430.00", BouwZorgkosten, KoppelZorgkosten, RegelsZorgkosten);
    Zet("1440.00", BouwStudie, KoppelStudie, RegelsStudie);
    // This page has no rules of its own, so an empty routine is given. Its save step treats
    // periods and years of both persons in one go, whichever person is shown.
    Zet("1440.40", BouwBeurs, KoppelBeurs, std::function<void(TSubFrmDoos&)>{}, [](TSubFrmDoos&) {
        BewaarStudie();
        VerversStudie();
    });
    // The same Zet is handed on, so these pages are put into the same table and found by code in
    // the same way.
    VulWoningPaginas(Zet);
    VulBoxPaginas(Zet);
    VulBuitenlandPaginas(Zet);
}

}  // namespace aftrekpaginas

// To be called before the screen is made: the build routine of a row runs once, at that moment,
// and a page filled in later would have no controls to bind.
void VulAftrekPaginas(std::vector<TRubriekPagina>& Paginas) { aftrekpaginas::VulPaginas(Paginas); }
