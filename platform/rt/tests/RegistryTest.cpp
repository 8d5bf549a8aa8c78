/*
 * Exercises a registry kept in files: keys are opened or created under a root key, values written,
 * read back and deleted, and the keys of a root land in an ini file named after it. The fixture
 * points VIT_REGISTRY_DIR at a folder that does not exist yet. The first test reads from it and
 * finds nothing made; the second writes through one Registry object, lets it go, and looks through
 * a second one with names in other case.
 */
#include "platform/rt/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rt/tests/TestFolder.h"

using namespace rt;

namespace {

// Points the registry at a fresh folder for the test.
class RegistryTest : public ::testing::Test {
protected:
    rt::testing::TempFolder dir;
    // Must stay below dir: the value is built from dir, and destruction in reverse order restores
    // the variable before the folder is removed. The "registry" folder is merely named here, not
    // created.
    rt::testing::EnvOverride registryDir{"VIT_REGISTRY_DIR", dir / "registry"};
};

}  // namespace

TEST_F(RegistryTest, NothingIsThereByDefault) {
    for (auto root : {Registry::RootKey::CurrentUser, Registry::RootKey::LocalMachine}) {
        Registry reg(root);
        EXPECT_FALSE(reg.openKey("Software\\Korvalin\\NfoPath", false));
        EXPECT_FALSE(reg.openKeyReadOnly("\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\views.Exe"));
        EXPECT_FALSE(reg.keyExists("Software"));
        EXPECT_FALSE(reg.hasSubKeys());
        EXPECT_FALSE(reg.valueExists(""));
        EXPECT_EQ(reg.readString("CommonFilesDir"), "");
    }
    EXPECT_FALSE(std::filesystem::exists((dir / "registry")));  // reading makes nothing
}

TEST_F(RegistryTest, RoundTrip) {
    {
        Registry reg;
        ASSERT_TRUE(reg.openKey("\\Software\\Korvalin\\NfoPath\\", true));
        EXPECT_EQ(reg.currentPath(), "Software\\Korvalin\\NfoPath");
        EXPECT_FALSE(reg.hasSubKeys());
        EXPECT_TRUE(reg.writeString("", "C:\\Almanak"));
        EXPECT_TRUE(reg.writeString("Spaced", "  \"quoted\" and padded  "));
        EXPECT_TRUE(reg.writeString("Euro", "\x80"));
        // A line break in a value is refused at the write, and the name does not appear in the key
        // afterwards.
        EXPECT_FALSE(reg.writeString("Broken", "two\nlines"));
        EXPECT_TRUE(reg.openKey("NET_Data", true));  // relative to the open key
        EXPECT_EQ(reg.currentPath(), "Software\\Korvalin\\NfoPath\\NET_Data");
        EXPECT_TRUE(reg.writeString("x", "1"));
    }
    Registry reg;
    EXPECT_TRUE(reg.keyExists("software\\KORVALIN"));  // a parent of a stored key exists
    EXPECT_FALSE(reg.keyExists("Software\\Kor"));
    ASSERT_TRUE(reg.openKey("SOFTWARE\\korvalin\\nfopath", false));
    EXPECT_TRUE(reg.hasSubKeys());
    EXPECT_TRUE(reg.valueExists(""));
    EXPECT_EQ(reg.readString(""), "C:\\Almanak");
    EXPECT_EQ(reg.readString("spaced"), "  \"quoted\" and padded  ");
    EXPECT_EQ(reg.readString("Euro"), "\x80");
    EXPECT_FALSE(reg.valueExists("Broken"));
    EXPECT_TRUE(reg.deleteValue("Spaced"));
    EXPECT_FALSE(reg.valueExists("Spaced"));
    EXPECT_FALSE(reg.deleteValue("Spaced"));
    reg.closeKey();
    EXPECT_EQ(reg.currentPath(), "");
    // With the key closed the question is put to the root, which has "Software" below it.
    EXPECT_TRUE(reg.hasSubKeys());

    // The hives are apart.
    reg.setRootKey(Registry::RootKey::LocalMachine);
    EXPECT_FALSE(reg.keyExists("Software\\Korvalin"));
    EXPECT_TRUE(reg.openKey("SOFTWARE\\Korvalin\\KVN", true));
    EXPECT_TRUE(reg.keyExists("\\Software\\Korvalin\\KVN"));
    EXPECT_TRUE(std::filesystem::exists((dir / "registry/HKEY_LOCAL_MACHINE.ini")));
    EXPECT_TRUE(std::filesystem::exists((dir / "registry/HKEY_CURRENT_USER.ini")));
}
