#pragma once
// The builder of the taxonomy release of the return: the root element and schema reference, and the
// builder of one person's return message.
#include "xbrl/XbrlBase.h"

class TXBuilder : public TXBuilderCust {
public:
    using TXBuilderCust::TXBuilderCust;

protected:
    void WriteRoot() override;
};

// The message of one person: 0 the declarant, 1 the partner. Unless given, the settings of this build.
class TZelXBuilder : public TXBuilder {
public:
    explicit TZelXBuilder(std::uint8_t Person, TXbrlInstellingen Instellingen = XbrlBouwInstellingen())
        : TXBuilder(std::move(Instellingen)), Person(Person) {}

    std::uint8_t Person;
};
