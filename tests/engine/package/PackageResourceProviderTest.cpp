/*
 * Compares two sources of game resources, a folder on disk and a zip package, filled with
 * identical files. SetUp writes each entry to both places, and the tests then put the same
 * questions to both providers or load through Resources with the package installed. Names are
 * relative to the Resources folder, so an entry outside it must stay invisible.
 */
#include "engine/package/PackageResourceProvider.h"

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "tests/engine/package/TestZip.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Engine {
namespace {

// The same files, once as data/Resources on disk and once inside a package: both providers
// must serve them alike, so what works during development works from the package.
class PackageResourceProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
        // The level file starts with a zero byte and is given an explicit length of 2, because a
        // plain literal would end at that zero. The last entry lies outside Resources and must not
        // be served.
        const std::vector<PackageTest::ZipEntry> files = {
            {"Resources/Config/AppConfig.txt", "{\"m_CloudUtl\": \"\"}"},
            {"Resources/UI/UIRoot.json", "{\"name\": \"UIRoot\"}"},
            {"Resources/Levels/1001.bytes", std::string("\0\1", 2)},
            {"assets/config/const.txt", "not a resource"},
        };
        for (const auto& f : files) {
            const std::string path = m_Folder.File("data/" + f.name);
            std::filesystem::create_directories(std::filesystem::path(path).parent_path());
            PlatformTest::WriteFile(path, f.bytes);
        }
        ASSERT_TRUE(PackageTest::WriteTestZip(m_Folder.File("package.zip"), files));
        m_Package = std::make_shared<PackageResourceProvider>(ZipArchive::Open(m_Folder.File("package.zip")));
        m_FolderProvider = std::make_shared<FolderResourceProvider>(m_Folder.File("data/Resources"));
    }
    void TearDown() override {
        // The provider is shared by the whole process, so the package must not stay installed for
        // later tests.
        Resources::SetProvider(nullptr);
        LogSink::SetEcho(m_WasEcho);
    }

    PlatformTest::TempFolder m_Folder;
    std::shared_ptr<PackageResourceProvider> m_Package;
    std::shared_ptr<FolderResourceProvider> m_FolderProvider;
    bool m_WasEcho = true;
};

TEST_F(PackageResourceProviderTest, ServesTheSameFilesAsTheDataFolder) {
    EXPECT_EQ(m_Package->List(), m_FolderProvider->List());
    // Equality of the two lists alone would also hold if both were empty or wrong, so the exact
    // names and their order are checked too.
    EXPECT_EQ(m_Package->List(), (std::vector<std::string>{"Config/AppConfig.txt", "Levels/1001.bytes", "UI/UIRoot.json"}));
    // Besides the real files, this asks for a name in the wrong case, one outside Resources and
    // one that is missing.
    const char* files[] = {"Config/AppConfig.txt", "UI/UIRoot.json", "Levels/1001.bytes", "ui/uiroot.json",
                           "config/const.txt", "Config/Missing.txt"};
    for (const char* file : files) {
        SCOPED_TRACE(file);
        EXPECT_EQ(m_Package->Exists(file), m_FolderProvider->Exists(file));
        std::string fromPackage = "untouched", fromFolder = "untouched";
        EXPECT_EQ(m_Package->Read(file, fromPackage), m_FolderProvider->Read(file, fromFolder));
        // After a failed read only the return values have to agree; what is left in the output
        // strings is not compared.
        if (m_FolderProvider->Exists(file)) {
            EXPECT_EQ(fromPackage, fromFolder);
        }
    }
    EXPECT_EQ(m_Package->Describe(), "package " + m_Folder.File("package.zip"));
}

TEST_F(PackageResourceProviderTest, BuiltInResourcesLoadFromThePackage) {
    Resources::SetProvider(m_Package);
    // Names are given without an extension, and both forms work: with the leading "Resources/"
    // here, and without it for the level below.
    auto config = Resources::Load<TextAsset>("Resources/Config/AppConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->GetText(), "{\"m_CloudUtl\": \"\"}");
    auto level = Resources::Load<TextAsset>("Levels/1001");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->GetText(), std::string("\0\1", 2));

    // A provider without an archive behaves like an empty one: nothing exists, reads fail and the
    // list is empty.
    PackageResourceProvider none(nullptr);
    std::string out;
    EXPECT_FALSE(none.Exists("Config/AppConfig.txt"));
    EXPECT_FALSE(none.Read("Config/AppConfig.txt", out));
    EXPECT_TRUE(none.List().empty());
}

}  // namespace
}  // namespace Engine
