#pragma once
// The instance checker for the tests of every folder that builds an instance: the product's check with
// the settings of a test publisher.
#include <string>

#include "xbrl/XbrlInstantieControle.h"

namespace xbrltest {

// The build settings of a message whose taxonomy is published at the given web address (no trailing "/"):
// its namespaces and entry point there, the other settings as a build has them by default.
TXbrlInstellingen XbrlInstellingenVoor(const std::string& uitgever);
// The check's settings for such a message.
InstantieInstellingen InstantieInstellingenVoor(const std::string& uitgever);

}  // namespace xbrltest
