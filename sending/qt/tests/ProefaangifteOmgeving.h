#pragma once
// The environment in which the tests over every return of the builders' register build each return: the
// documents' fixture (a print framework and a new return), the annual-accounts calculation the program
// registers at start-up, and a folder of the return's own for the message's returns, whose annual-accounts
// files lie beside the return. The returns' builders live in the folders below this one; this is the lowest
// whose tests see all of them.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calculation/tests/MigratieAangiften.h"
#include "calculation/tests/Proefaangiften.h"
#include "calculation/tests/Proefregister.h"
#include "documents/tests/AangifteFixtures.h"
#include "jaarstukken/JaarstukBerekening.h"
#include "returndata/Jaarstukken.h"
#include "returndata/Kantoor.h"
#include "returndata/Ondernemingen.h"
#include "sending/tests/VerzendcontroleHulp.h"
#include "xbrl/tests/XbrlAangifteBouw.h"

class TProefaangifteOmgeving : public aangiftefixtures::AangifteFixture, public proefregister::TProefOmgeving {
protected:
    void SetUp() override {
        AangifteFixture::SetUp();
        kantoor_ = Kantoorgegevens;
        RegistreerJaarstukBerekening();
    }
    void TearDown() override {
        if (!map_.empty()) xbrlfixtures::XbrlRuimAangifteEnMapOp(map_);
        Kantoorgegevens = kantoor_;
        AndereTariefpercentages = {};
        for (auto& c : AlgemeneCodes) c.clear();
        Ondernemingen.WisAlles();
        LeegWbKaartenbak();
        WisJaarstukken();
        RegistreerJaarstukHooks(nullptr);
        AangifteFixture::TearDown();
    }

    // A return of the message's tests: begun in a folder of its own for its annual-accounts files.
    std::filesystem::path NieuweAangifteInMap() override {
        map_ = std::filesystem::temp_directory_path() / ("proefaangifte-" + std::to_string(::getpid()));
        xbrlfixtures::XbrlBeginAangifte(map_, stub_, meldingen_);
        return map_;
    }

private:
    TKantoorgegevens kantoor_;
    std::filesystem::path map_;
    xbrlfixtures::XbrlJaarstukStub stub_;
    std::vector<rt::AnsiString> meldingen_;
};
