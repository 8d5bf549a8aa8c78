#include "xbrl/XBRL_Custom.h"

#include "foundation/Datums.h"
#include "foundation/ExtFunc.h"
#include "platform/rt/Rounding.h"
#include "returndata/FiscDatLanden.h"

void TXBRL_Custom::MaakAf() {
    DefineTaxData();
    if (!TaxData_)
        throw rt::Exception("TXBRL_Custom.Create: Zie DefineTaxData. Cube is onbekend =[" + AnsiString(1, Cube) + "].");
    TaxData_->Bind(this, Cube);
}

bool TXBRL_Custom::Resultaat(bool Ok, std::uint16_t Element) {
    if (!Ok) ReportFailure(Element);
    return Ok;
}

bool TXBRL_Custom::Push(std::uint16_t Element, std::string_view Key) {
    return Resultaat(TaxData_->Push(Element, Key), Element);
}

bool TXBRL_Custom::Pull(std::uint16_t Element) { return Resultaat(TaxData_->Pull(Element), Element); }

bool TXBRL_Custom::WriteText(std::string_view Value, bool Cond, std::uint16_t Element, bool Force) {
    return Resultaat(TaxData_->WriteText(Value, Cond, Element, Force), Element);
}

bool TXBRL_Custom::WriteJN(std::string_view Value, bool Cond, std::uint16_t Element, bool Force) {
    return Resultaat(TaxData_->WriteJN(Value, Cond, Element, Force), Element);
}

bool TXBRL_Custom::WriteDate(std::string_view Date, bool Cond, std::uint16_t Element) {
    if (!Cond) return true;
    const AnsiString datum = rt::trim(Date);
    // Tested as the return's own date checks do: the user mends the date, the document never holds it. A text
    // that is no date of eight digits at all is that same message, never an end of the build. A date whose parts
    // only read as numbers (a blank or a control byte beside a digit) is none either: the message's date takes
    // digits only. The typed date is shown without its control bytes, as every finding shows a typed text.
    if (datum.size() == 8 && !IsCijferDatum(datum)) {
        TaxData_->AddMessage(0, TaxData_->GetLabel(Element) + " bevat ongeldige datum " +
                                    ZonderStuurtekens(DatumMetScheiding(datum, '-')));
        return true;
    }
    if (!datum.empty() && datum != XbrlDatumMarker && datum.size() != 8) {
        TaxData_->AddMessage(0, TaxData_->GetLabel(Element) + " bevat ongeldige datum " + ZonderStuurtekens(datum));
        return true;
    }
    return Resultaat(TaxData_->WriteDate(MakeXBRLDate(datum), Cond, Element), Element);
}

bool TXBRL_Custom::WriteInt(bool Cond, std::uint16_t Element, long double Value, bool Force) {
    if (!Cond) return true;
    return Resultaat(TaxData_->WriteInt(Cond, Element, rt::roundHalfEven(Value), Force), Element);
}

bool TXBRL_Custom::WriteIntVJ(bool Cond, std::uint16_t Element, long double Value, bool Force) {
    if (!Cond) return true;
    return Resultaat(TaxData_->WriteIntVJ(Cond, Element, rt::roundHalfEven(Value), Force), Element);
}

bool TXBRL_Custom::WritePerc(bool Cond, std::uint16_t Element, long double Value, bool Force) {
    return Resultaat(TaxData_->WritePerc(Cond, Element, Value, Force), Element);
}

bool TXBRL_Custom::WriteDecimal(bool Cond, std::uint16_t Element, long double Value, bool Force) {
    return Resultaat(TaxData_->WriteDecimal(Cond, Element, Value, Force), Element);
}

void TXBRL_Custom::OriginalCurrencyStart(std::string_view Currency) {
    const AnsiString code = rt::trim(Currency);
    if (code.empty()) return;
    if (!Builder->OrigineleValuta.empty() || Builder->ValutaGeweigerd)
        throw rt::Exception("OriginalCurrencyStart is called but OriginalCurrency is not yet reset.");
    if (!MuntcodeBekend(rt::upperCase(code))) {
        TaxData_->AddMessage(0, "Onbekende valutacode [" + ZonderStuurtekens(code) + "]");
        Builder->ValutaGeweigerd = true;
        return;
    }
    Builder->OrigineleValuta = code;
}

void TXBRL_Custom::OriginalCurrencyEnd() {
    Builder->OrigineleValuta.clear();
    Builder->ValutaGeweigerd = false;
}
