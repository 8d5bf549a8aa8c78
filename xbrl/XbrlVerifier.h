#pragma once
// The item-type checks: a fact's value text tested against its element's data type. Findings are messages
// (level 0 error, 1 warning) for the caller's message list; the fact is written in every case.
#include <cstdint>
#include <string_view>

#include "xbrl/XbrlDefs_Burg.h"

// Where the checks put their findings; the tax data of the message implements it.
class TXbrlMeldingOntvanger {
public:
    virtual ~TXbrlMeldingOntvanger() = default;
    virtual void AddMessage(std::uint8_t Level, const AnsiString& Text) = 0;
};

class TVerifier {
public:
    TVerifier(TXbrlMeldingOntvanger& TaxData, const TDataTypeRec& DataType);

    // Runs the checks of the data type's class; always true.
    bool Verify(std::string_view Value, std::string_view Label);

    void Fout(std::string_view Text);
    void Waarschuwing(std::string_view Text);
    void ControleerGetal(std::string_view Value, std::uint16_t Length, bool NegatiefToegestaan);
    void ControleerLengte(std::string_view Value, std::uint16_t Length, bool Vast);
    void ControleerFacetten(AnsiString& Value);

private:
    void ControleerTekst(std::string_view Value);

    TDataTypeRec DataType_;
    TXbrlMeldingOntvanger& TaxData_;
    AnsiString Label_;
};
