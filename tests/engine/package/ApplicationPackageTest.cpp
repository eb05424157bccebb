/*
 * Checks how the path of the game's package is chosen and how its archive is opened. The path
 * comes from the command line, then an environment variable, then a place near the executable, and
 * once settled it also feeds the paths Application reports. Both classes keep this state for the
 * whole process, so the fixture clears it around each test and puts the environment variable back.
 */
#include "engine/package/ApplicationPackage.h"

#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "tests/engine/package/TestZip.h"
#include "tests/engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace Engine {
namespace {

// Each test settles the package afresh from its own command line and environment.
class ApplicationPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
        // Copied before a test can overwrite it. The optional keeps a variable that was unset
        // apart from one that was set to an empty string.
        if (const char* env = std::getenv(ApplicationPackage::kVariable)) m_SavedVariable = env;
        Forget();
    }
    void TearDown() override {
        if (m_SavedVariable) {
            setenv(ApplicationPackage::kVariable, m_SavedVariable->c_str(), 1);
        } else {
            unsetenv(ApplicationPackage::kVariable);
        }
        Forget();
        LogSink::SetEcho(m_WasEcho);
    }
    // Both classes must be reset, since the application's paths follow the package path and would
    // otherwise keep the previous case's value.
    static void Forget() {
        Application::ResetForTest();
        ApplicationPackage::ResetForTest();
    }

    PlatformTest::TempFolder m_Folder;
    std::optional<std::string> m_SavedVariable;
    bool m_WasEcho = true;
};

TEST_F(ApplicationPackageTest, OptionThenVariableThenBesideTheExecutable) {
    const std::string optionPath = m_Folder.File("option.zip");
    const std::string variablePath = m_Folder.File("variable.zip");
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* variable;  // nullptr: unset
        std::string expected;  // empty: beside the executable or one folder up
    };
    // Each source is tested with the weaker ones present, so the order really decides. An empty
    // variable counts as unset, and a trailing --package without a value is passed over.
    const Case cases[] = {
        {"option", {"game", "--package", optionPath}, variablePath.c_str(), optionPath},
        {"option with =", {"game", "--data-dir", "x", "--package=" + optionPath}, variablePath.c_str(), optionPath},
        {"variable", {"game"}, variablePath.c_str(), variablePath},
        {"empty variable", {"game"}, "", ""},
        {"none", {"game", "--package"}, nullptr, ""},
    };
    // On Linux this link points to the running test binary, the same place the default path is
    // measured from.
    const std::filesystem::path exeFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forget();
        if (c.variable) {
            setenv(ApplicationPackage::kVariable, c.variable, 1);
        } else {
            unsetenv(ApplicationPackage::kVariable);
        }
        // These pointers refer to the strings in c.args, which outlive the call to Initialize.
        std::vector<const char*> argv;
        for (const std::string& a : c.args) argv.push_back(a.c_str());
        ApplicationPackage::Initialize(static_cast<int>(argv.size()), argv.data());

        const std::string path = ApplicationPackage::GetPath();
        if (!c.expected.empty()) {
            EXPECT_EQ(path, c.expected);
        } else {
            const std::filesystem::path p(path);
            EXPECT_EQ(p.filename(), "package.zip");
            EXPECT_TRUE(p.parent_path() == exeFolder || p.parent_path() == exeFolder.parent_path()) << path;
        }
        // The application's paths follow, and stay settled for the run.
        EXPECT_EQ(Application::GetDataPath(), path);
        EXPECT_EQ(Application::GetStreamingAssetsPath(), path + "/!/assets");
        // Changing the variable after the path has been settled must have no effect until the next
        // reset.
        setenv(ApplicationPackage::kVariable, m_Folder.File("later.zip").c_str(), 1);
        EXPECT_EQ(ApplicationPackage::GetPath(), path);
    }
}

TEST_F(ApplicationPackageTest, ArchiveIsSharedAndFollowsANewPath) {
    const std::string first = m_Folder.File("first.zip");
    const std::string second = m_Folder.File("second.zip");
    ASSERT_TRUE(PackageTest::WriteTestZip(first, {{"assets/a.txt", "1"}}));
    ASSERT_TRUE(PackageTest::WriteTestZip(second, {{"assets/b.txt", "2"}}));

    Application::SetDataPath(first);
    auto a = ApplicationPackage::GetArchive();
    ASSERT_TRUE(a);
    // A second call returns the same object, so the package is opened once and shared.
    EXPECT_EQ(a, ApplicationPackage::GetArchive());
    EXPECT_TRUE(a->HasEntry("assets/a.txt", false));

    Application::SetDataPath(second);
    auto b = ApplicationPackage::GetArchive();
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->HasEntry("assets/b.txt", false));
    EXPECT_TRUE(a->HasEntry("assets/a.txt", false));  // a reader holding the old one keeps it
}

// The failed opening is remembered: the second call also returns nothing, but adds no second error
// to the log.
TEST_F(ApplicationPackageTest, MissingPackageIsLoggedOnceAndGivesNoArchive) {
    setenv(ApplicationPackage::kVariable, m_Folder.File("missing.zip").c_str(), 1);
    LogCapture log;
    EXPECT_FALSE(ApplicationPackage::GetArchive());
    EXPECT_FALSE(ApplicationPackage::GetArchive());
    EXPECT_EQ(log.Count(LogKind::kError), 1);
}

}  // namespace
}  // namespace Engine
