#pragma once
// The instance checker for the tests of every folder that builds an instance: the product's check with
// the namespaces of a test publisher.
#include <map>
#include <string>

#include "xbrl/XbrlInstantieControle.h"

namespace xbrltest {

// The namespaces of the message with the given taxonomy publisher (its web address, no trailing "/").
std::map<std::string, std::string> InstantieNamespaces(const std::string& uitgever);

}  // namespace xbrltest
