#pragma once
// Print part 14 "Verm.vergelijking": the capital comparison of filer and fiscal partner laid out from
// the results the recalculation left: the capital on 1 January and at the end of the year, the income
// and expenditure of the year, the capital mutations and the named private expenditure and receipts,
// and the difference between the computed and the stated capital. One printout covers both persons;
// the partner's lines and sections are written only with a fiscal partner. Every sum and negation is
// checked: an overflow ends the job with its error.

// Job entry of part 14: always started for the filer, whatever person it is called for.
void DrukVermogensvergelijkingOnderdeel(int Persoon);
// Content of part 14. Sets the report kind 2 for its duration and leaves NulBlanco set.
void DrukVermogensvergelijking();

// The six sections, in print order.
void DrukVermogensoverzicht();
void DrukBezittingenPerPersoon();
void DrukVermogensmutaties();
void DrukBenoemdeMutaties();
void DrukInkomenEnUitgaven();
void DrukBenoemdeUitgavenEnOntvangsten();

// The sections of one person (0 filer, 1 partner).
void DrukBezittingenBox3(int Persoon);
void DrukBezittingenBox1en2(int Persoon);
void DrukOverigeBezittingen(int Persoon);
void DrukEigenWoningSchulden(int Persoon);
void DrukMutatiesPersoon(int Persoon);
void DrukBenoemdeToevoegingen(int Persoon);
void DrukBenoemdeOnttrekkingen(int Persoon);
void DrukInkomenBox1en2(int Persoon);
void DrukInkomenBox3(int Persoon);
void DrukOverigInkomen(int Persoon);
void DrukUitgavenBox1(int Persoon);
void DrukVoorheffingen(int Persoon);
void DrukOverigeUitgaven(int Persoon);
void DrukBenoemdeVerteringen(int Persoon);
void DrukBenoemdeOntvangsten(int Persoon);
