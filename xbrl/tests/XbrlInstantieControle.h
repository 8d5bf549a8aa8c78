#pragma once
// The instance checker for the tests of every folder that builds an instance: the product's check with
// the settings of a test publisher.
#include <cstddef>
#include <filesystem>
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

// A local copy of a taxonomy as small as one can be, in a new folder of its own that goes with it. Its catalog
// names the entry point's address (to "ep/entry.xsd") and rewrites the XBRL standard's addresses into "xbrl/";
// the entry point imports the instance schema by its address and an empty schema of its own by a relative
// path ("../dictionary/leeg.xsd"); the instance schema declares the root xbrli:xbrl with any content and any
// attributes, or, strict, with none.
class TestTaxonomie {
public:
    explicit TestTaxonomie(const std::string& entrypoint, bool streng = false);
    ~TestTaxonomie();
    TestTaxonomie(const TestTaxonomie&) = delete;
    TestTaxonomie& operator=(const TestTaxonomie&) = delete;

    // Absolute and without a separator at the end, as the check names it.
    std::filesystem::path map() const { return map_; }
    std::filesystem::path catalogus() const { return map_ / "catalog.xml"; }
    std::filesystem::path instantieSchema() const { return map_ / "xbrl" / "xbrl-instance-2003-12-31.xsd"; }
    // The empty schema of its own that the entry point imports.
    std::filesystem::path leegSchema() const { return map_ / "dictionary" / "leeg.xsd"; }
    // The instance schema with the root declared without content: a message fails it.
    static std::string StrengInstantieSchema();
    // The empty schema with this many element declarations of their own, each with a type of its own, of some 240
    // bytes each: the parser takes about 0.5 s of processor time and 30 MB for 5,000 (1.2 MB), and ten times as
    // much for 50,000.
    void VulLeegSchema(std::size_t elementen) const;
    // The empty schema with an element whose content is a choice of this many elements of their own: the parser's
    // time grows with the square of their number (about 9 s of processor time for 20,000, a schema of 0.9 MB), while
    // it holds little (some 40 MB).
    void VulLeegSchemaMetKeuze(std::size_t keuzes) const;

private:
    std::filesystem::path map_;
};

// The schema step's validating program as this build made it.
std::string SchemaProgramma();

// VIT_NT15_DIR set for as long as it lives, with the build's validating program and these bounds for every
// check; afterwards both as they were.
class TaxonomieInOmgeving {
public:
    explicit TaxonomieInOmgeving(const std::filesystem::path& map, const TSchemaGrenzen& grenzen = {});
    ~TaxonomieInOmgeving();
    TaxonomieInOmgeving(const TaxonomieInOmgeving&) = delete;
    TaxonomieInOmgeving& operator=(const TaxonomieInOmgeving&) = delete;

private:
    bool had_ = false;
    std::string was_;
};

}  // namespace xbrltest
