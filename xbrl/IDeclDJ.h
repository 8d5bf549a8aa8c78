#pragma once
// The tuple set of the declarant in the income-tax return message: message type, identification,
// residence and partner situation, box-1 income and the specification row tuples of every group. The
// fill runs in stretches that share one fill state; the first write that fails ends the whole fill.
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "xbrl/XBRL_ICust.h"

// What the stretches of one declarant fill share, handed from one stretch to the next.
struct TAangeverVulStaat {
    int P = 0;
    int E = 0;  // the joint entity: 2 when P's variant is 1, else P
    int Periodeteken = 0;
    std::int32_t Herzieningsrijen = 0;   // rows of "0111.10": they force the revision interest
    long double Specificatiefactor = 1;  // set by the foreign-income stretch
    bool Mislukt = false;                // a write returned false: nothing more runs
    bool Afgesloten = false;             // the closing Pull of the tuple ran
};

class TIDeclDJ;

// An element of a stretch's table and the item whose amount it takes.
using TElementItem = std::pair<std::uint16_t, int>;

// Every write of a fill goes through this guard: once one write has returned false, each further call
// writes nothing and returns false, so a stretch that forgets to stop still adds nothing.
class TAangeverSchrijver {
public:
    TAangeverSchrijver(TIDeclDJ& Tuple, bool& Mislukt) : t_(Tuple), mislukt_(Mislukt) {}

    bool Tekst(std::uint16_t Element, std::string_view Waarde, bool Force = false);
    bool JN(std::uint16_t Element, std::string_view Waarde, bool Force = false);
    bool Datum(std::uint16_t Element, std::string_view Waarde);
    bool Bedrag(std::uint16_t Element, long double Waarde, bool Force = false, bool Cond = true);
    bool BedragVJ(std::uint16_t Element, long double Waarde, bool Force = false, bool Cond = true);
    bool Perc(std::uint16_t Element, long double Waarde, bool Force = false);
    bool Decimaal(std::uint16_t Element, long double Waarde, bool Force = false);
    bool Push(std::uint16_t Element);
    bool Pull(std::uint16_t Element);
    // Row Rij of the specification table through the tuple's row writer.
    bool Rij(int Rij, std::uint16_t Tuple);
    // Rows 1 to n; false at the first that fails.
    bool Rijen(std::int32_t n, std::uint16_t Tuple);
    // Each element of the table with the amount that Bron gives its item; false at the first that fails.
    bool Bedragen(std::span<const TElementItem> Tabel, long double (TIDeclDJ::*Bron)(int) const);
    bool Goed() const { return !mislukt_; }

private:
    bool Uitslag(bool Ok);

    TIDeclDJ& t_;
    bool& mislukt_;
};

class TIDeclDJ : public TXBRL_ICust {
public:
    TIDeclDJ();
    bool Fill() override;

    // The fill body: Push of Tuple, the stretches in order, the closing Pull.
    bool VulAangever(std::uint16_t Tuple);
    // The state of the last fill.
    TAangeverVulStaat Staat;

    // The message type by the return kind (item 674) and the profit of the person.
    AnsiString BerichtSoort() const;
    // The row writer of a specification row tuple: row Rij (1-based) of the specification table into
    // Tuple. A tuple without a row writer raises rt::Exception.
    bool SchrijfRij(int Rij, std::uint16_t Tuple);
    // Private own-home loan k (1..20) of Persoon, study year k (1..10) of the person with its periods, and
    // study period i (1..10) inside the open study-year tuple.
    bool SchrijfLening(int k, int Persoon);
    bool SchrijfStudiejaar(int k);
    bool SchrijfStudieperiode(int i);
    // Maintenance recipient k (0..1) of the person: an empty tuple when the record is not filled.
    bool SchrijfOntvanger(int k);
    // The agricultural data of the current enterprise's annual accounts.
    bool SchrijfLandbouw();
    // The person's foreign country of residence k (0..3), nothing when its country text is empty.
    bool SchrijfWoonland(int k);
    // 0 both below 2500, 23 both at least 2500, 3 only B, 2 only A.
    static int KolomKeuze(std::int32_t A, std::int32_t B);

    // The telephone number the person screen chose to send (code 12008: home, work, mobile, none).
    static AnsiString VerzondenTelefoon(int Persoon);

private:
    // The person's figures as the writer takes them: item n of the person's column, of the joint
    // column, of variant 0, of the person block and of the total column.
    long double item(int n) const { return Waarde(n, 0); }
    long double samen(int n) const { return WaardeGezamenlijk(n); }
    // The total of a personal deduction of which the person's is a part: the pair's when the return computes them
    // together, over the year or over their one Dutch period.
    long double paar(int n) const { return WaardePaar(n); }
    long double v0(int n) const { return WaardeVariant0(n); }
    long double blok(int n) const { return PersoonsItem(n); }
    long double totaal(int n) const { return TotaalItem(n); }

    bool VulOpening(TAangeverVulStaat& S);
    bool VulBox1(TAangeverVulStaat& S);
    bool VulWoningBox2Box3(TAangeverVulStaat& S);
    bool VulAftrek(TAangeverVulStaat& S);
    bool VulKortingen(TAangeverVulStaat& S);
    bool VulBuitenland(TAangeverVulStaat& S);
    bool VulWinst(TAangeverVulStaat& S);

    bool VulPartnersituatie(TAangeverVulStaat& S, TAangeverSchrijver& w);
    bool SchrijfHuwelijk(TAangeverSchrijver& w);
    // Rows of a rubric collected and written through the tuple's row writer; Aantal receives the count.
    bool Rijen(TAangeverVulStaat& S, TAangeverSchrijver& w, std::string_view Rubriek, int Soort, int Periode,
               std::uint16_t Tuple, bool Genummerd = false, int Tekstkeuze = 0, std::int32_t* Aantal = nullptr);
    bool Vraagvlag(const TAangeverVulStaat& S, int k) const;
    // Rows of P's cards of a rubric at period 0, text Tekstkeuze, renumbered when Genummerd.
    bool RijenVanPersoon(TAangeverSchrijver& w, int P, std::string_view Rubriek, int Soort, std::uint16_t Tuple,
                         bool Genummerd, int Tekstkeuze);
    // Rows of an entity's cards at the state's period sign.
    bool RijenVan(TAangeverVulStaat& S, TAangeverSchrijver& w, int Entiteit, std::string_view Rubriek, int Soort,
                  std::uint16_t Tuple, bool Genummerd = false, int Tekstkeuze = 0);
    // Numbered text-2 rows of the joint entity: with item 2 set both persons' cards (the filer's of
    // SoortP, the other's of SoortO), else the cards of E of SoortP.
    bool RijenBeiden(TAangeverVulStaat& S, TAangeverSchrijver& w, std::string_view Rubriek, int SoortP, int SoortO,
                     std::uint16_t Tuple);
    // The box-3 part of the own-home stretch; false at the first failing write.
    bool SchrijfBox3(TAangeverVulStaat& S);
};
