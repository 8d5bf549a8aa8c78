#pragma once
// The tuple set of one enterprise of the person in the income-tax return message: name and activities,
// the person's situation and shares, a discontinuation, the indicators with their specification rows,
// the fiscal balance sheet and profit-and-loss account, the asset groups and the notes. Its serial
// number is the enterprise's 1-based place in the enterprise list.
#include <cstdint>
#include <string_view>

#include "returndata/Jaarstukken.h"
#include "xbrl/XBRL_ICust.h"

class TICompDJ : public TXBRL_ICust {
public:
    TICompDJ();
    // Makes the enterprise of the serial number current first (the assembly puts back the user's); false,
    // with the refusal that names it, when its annual accounts cannot be read.
    bool Fill() override;

    // The fill body: Push of Tuple, every group in order, the closing Pull. A situation or form code
    // that is not filled in raises rt::Exception.
    bool VulOnderneming(std::uint16_t Tuple);

    // Row Rij (1-based) of the specification table into its row tuple.
    bool SchrijfWillekeurigeAfschrijving(int Rij, std::uint16_t Tuple);
    bool SchrijfOnttrekkingInbreng(int Rij, std::uint16_t Tuple);
    bool SchrijfSchadeloosstelling(int Rij, std::uint16_t Tuple);
    bool SchrijfHerinvesteringsreserve(int Rij, std::uint16_t Tuple);
    bool SchrijfGarantievoorziening(int Rij, std::uint16_t Tuple);
    bool SchrijfOverigeVoorziening(int Rij, std::uint16_t Tuple);
    // Record Rij (1..50) of the contributed or the withdrawn property list.
    bool SchrijfInbrengOnroerendeZaak(int Rij, std::uint16_t Tuple);
    bool SchrijfOnttrekkingOnroerendeZaak(int Rij, std::uint16_t Tuple);

private:
    bool VulEersteHelft();
    bool VulBalansEnResultaat();
    // The address sub-tuple of a property record; Onttrokken picks the withdrawn list's members.
    bool SchrijfPandAdres(const TJaarstukSlotBC& Record, bool Onttrokken);
    // Collects the posts of Code and writes rows 1..n through the writer.
    bool SchrijfPosten(int Tekstkeuze, int Modus, std::string_view Code, std::uint16_t Tuple,
                       bool (TICompDJ::*Schrijver)(int, std::uint16_t), std::string_view Achtervoegsel = {});
};
