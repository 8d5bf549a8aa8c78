#pragma once
// The instance checker for the tests of every folder that builds an instance: the product's check with
// the settings of a test publisher.
#include <cstddef>
#include <string>

#include "xbrl/XbrlInstantieControle.h"

namespace xbrltest {

// The build settings of a message whose taxonomy is published at the given web address (no trailing "/"):
// its namespaces and entry point there, the other settings as a build has them by default.
TXbrlInstellingen XbrlInstellingenVoor(const std::string& uitgever);
// The check's settings for such a message.
InstantieInstellingen InstantieInstellingenVoor(const std::string& uitgever);

// The message with a DTD of its own after its XML declaration, about grootte bytes in all: half of what is
// added is one ATTLIST that gives the element the message has most often namespace declarations by default,
// as many as fit (at least one); the other half more elements of that name, empty, before the root's end.
// The parser adds the declarations to every such element and compares each one it adds with those added
// before: the cost grows with their square, at every element of that name.
std::string MetEigenDtd(const std::string& bericht, std::size_t grootte);

}  // namespace xbrltest
