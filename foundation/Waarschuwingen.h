#pragma once
// The warnings list: findings about a return, carried from the checks that make them to the dialog
// that shows them. One blocking message (kind 9) takes away the permission to go on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/rt/Cp1252.h"

// One message of a warnings list.
struct TWaarschuwing {
    rt::AnsiString Melding;
    std::int32_t Soort = 0;         // selects the image; 9 is a blocking error
    std::int32_t PaginaIndex = -1;  // table-of-contents entry the message concerns, -1 for none
    std::int32_t Waarde = 0;        // the producer's number, only kept
    rt::AnsiString Rubriek;         // rubric code or contents path when no entry matched
    rt::AnsiString Extra;           // help topic: page name, optionally "#" and an anchor
    bool Vlag = false;              // check mark in the dialog (page notes)
};

class TWarningList {
public:
    static constexpr std::int32_t SoortBlokkerend = 9;

    // 0: the dialog asks whether to go on ("Doorgaan"/"Annuleren"); 1: it only informs ("&Sluiten").
    std::uint8_t Modus = 0;
    // Set by the producer before collecting; a blocking message clears it.
    bool MagDoorgaan = false;

    TWarningList() = default;
    TWarningList(const TWarningList&) = delete;
    TWarningList& operator=(const TWarningList&) = delete;
    ~TWarningList() { Leegmaken(); }

    void Toevoegen(std::int32_t Soort, const rt::AnsiString& Melding, const rt::AnsiString& Extra, bool Vlag,
                   std::int32_t Waarde, const rt::AnsiString& Rubriek, std::int32_t PaginaIndex);
    // Destroys the messages from the last to the first.
    void Leegmaken();

    TWaarschuwing& GetWaarschuwing(int Index) { return *items_.at(static_cast<size_t>(Index)); }
    const TWaarschuwing& GetWaarschuwing(int Index) const { return *items_.at(static_cast<size_t>(Index)); }
    int Count() const { return static_cast<int>(items_.size()); }

private:
    std::vector<std::unique_ptr<TWaarschuwing>> items_;
};
