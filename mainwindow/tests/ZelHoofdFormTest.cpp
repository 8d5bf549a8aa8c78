#include "mainwindow/tests/ZelHoofdFormTest.h"

#include "mainwindow/Programma.h"
#include "platform/qt/SingleInstance.h"

void ZelHoofdFormTest::SetUp() {
    HoofdFormTest::SetUp();
    vq::SingleInstanceOptions Opties;
    Opties.folder = (root / "run").string();
    std::filesystem::create_directories(root / "run");
    std::filesystem::permissions(root / "run", std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace);
    Opties.halt = [this] { ++Gestopt; };
    vq::setSingleInstanceOptions(Opties);
    RegistreerDiensten();
    HooksSpoor().clear();
    ZelHoofdFormHooks() = {};
}

void ZelHoofdFormTest::TearDown() {
    Zel.reset();
    vq::setSingleInstanceOptions({});
    ZelHoofdFormHooks() = {};
    HoofdFormTest::TearDown();
}

TZelHoofdForm& ZelHoofdFormTest::StartZel() {
    Zel = CreeerForm<TZelHoofdForm>();
    return *Zel;
}

void ZelHoofdFormTest::ZetDitJaar(const std::string& Map) {
    std::filesystem::create_directories(root / Map);
    SchrijfLokaal("[ZelWin2021Classic]\r\nDir_DitJaar=" + pad(root / Map) + "\r\n");
}
