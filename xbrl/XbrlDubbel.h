#pragma once
// The check for repeatable row tuples that occur twice with the same content in an instance, which the
// tax authority would reject.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/rt/Cp1252.h"

// One line of the result: its text and, for a builder's message, the builder's level; the rubric it concerns
// when the line knows one.
struct TXbrlDubbelRegel {
    rt::AnsiString Tekst;
    std::optional<std::int32_t> Niveau;
    rt::AnsiString Rubriek = {};
};

class TXbrlDubbelCust {
public:
    TXbrlDubbelCust();
    virtual ~TXbrlDubbelCust();

    std::vector<TXbrlDubbelRegel> Meldingen;
    // Called before every tenth node of a scanned tuple element; setting Stop ends the check.
    std::function<void(bool& Stop, std::uint16_t Total, std::uint16_t Done)> OnVoortgang;

    // False when the text does not parse; no line is added.
    bool LaadXml(std::string_view Xml);
    // The loaded instance against every repeatable tuple of the element table: one line per tuple name
    // with a row whose XML and parent text repeat. True unless nothing was loaded or the check was stopped.
    bool ControleerDubbel();

private:
    struct TDocument;
    std::unique_ptr<TDocument> doc_;
};
