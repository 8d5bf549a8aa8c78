#include "framework/MigrationSlave.h"

namespace {
MigrationSlaveFabriek& fabriek() {
    static MigrationSlaveFabriek f;
    return f;
}
}  // namespace

void ZetMigrationSlaveFabriek(MigrationSlaveFabriek Fabriek) { fabriek() = std::move(Fabriek); }

std::unique_ptr<TMigrationSlave> MaakMigrationSlave(QWidget* Venster, const AnsiString& Opdrachtregel,
                                                    TMigrationSlave::ZipBouwer MaakMigratieZip) {
    if (fabriek()) return fabriek()(Venster, Opdrachtregel, std::move(MaakMigratieZip));
    return std::make_unique<TMigrationSlave>(Venster, Opdrachtregel, std::move(MaakMigratieZip));
}
