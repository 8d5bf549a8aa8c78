#pragma once
// The link with the external migration tool, as the main form sees it: whether the program runs as the
// tool's slave (active), whether the main form has handled its first activation (started), and why the
// link was not made. The migration link fills this in; until then no link is ever active, unless a test
// makes one so.
#include <functional>
#include <memory>

#include "platform/rt/Cp1252.h"

class QWidget;

using rt::AnsiString;

class TMigrationSlave {
public:
    // The main form's migration-zip builder: zip information in, success out.
    using ZipBouwer = std::function<bool(const AnsiString& ZipInfo)>;

    TMigrationSlave(QWidget* Venster, const AnsiString& Opdrachtregel, ZipBouwer MaakMigratieZip)
        : Venster(Venster), Opdrachtregel(Opdrachtregel), MaakMigratieZip(std::move(MaakMigratieZip)) {}
    virtual ~TMigrationSlave() = default;

    QWidget* Venster;
    AnsiString Opdrachtregel;
    ZipBouwer MaakMigratieZip;

    bool Actief = false;
    bool Gestart = false;
    AnsiString RedenNietActief;
};

using MigrationSlaveFabriek = std::function<std::unique_ptr<TMigrationSlave>(
    QWidget* Venster, const AnsiString& Opdrachtregel, TMigrationSlave::ZipBouwer MaakMigratieZip)>;
// The migration link registers how its slave is made; an empty function restores the inactive one.
void ZetMigrationSlaveFabriek(MigrationSlaveFabriek Fabriek);
std::unique_ptr<TMigrationSlave> MaakMigrationSlave(QWidget* Venster, const AnsiString& Opdrachtregel,
                                                    TMigrationSlave::ZipBouwer MaakMigratieZip);
