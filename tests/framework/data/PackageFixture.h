#pragma once

#include "engine/package/ApplicationPackage.h"
#include "engine/platform/Application.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "tests/engine/package/TestZip.h"
#include "tests/support/EngineTest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace DataTest {

// A headless engine whose application package is a zip the test writes, and whose
// downloaded folder ("Res/" under the test's data folder) starts empty. UsePackage() may be
// called again with other entries; the file manager then opens the new package.
class PackageFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (const char* env = std::getenv(Engine::ApplicationPackage::kVariable)) m_SavedVariable = env;
        m_PackagePath = DataFolder() + "/../" + std::filesystem::path(DataFolder()).filename().string() + "-package.zip";
        m_PackagePath = std::filesystem::path(m_PackagePath).lexically_normal().string();
        Forget();  // folders settled by an earlier test belong to its data folder
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove(m_PackagePath, ec);
        if (m_SavedVariable) {
            setenv(Engine::ApplicationPackage::kVariable, m_SavedVariable->c_str(), 1);
        } else {
            unsetenv(Engine::ApplicationPackage::kVariable);
        }
        Forget();
        EngineTest::TearDown();
    }

    // Writes the package and starts a fresh file manager over it.
    void UsePackage(const std::vector<PackageTest::ZipEntry>& entries) {
        ASSERT_TRUE(PackageTest::WriteTestZip(m_PackagePath, entries));
        PointAt(m_PackagePath);
    }
    // A package path that does not exist: every package look-up comes up empty.
    void UseNoPackage() { PointAt(m_PackagePath + ".missing"); }

    // A file in the downloaded folder.
    void Download(const std::string& relative, const std::string& bytes) {
        WriteFile(Halvern::FilePath::persistentDataPath4Res() + relative, bytes);
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    static std::string Text(const std::optional<std::vector<std::uint8_t>>& bytes) {
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }
    const std::string& PackagePath() const { return m_PackagePath; }

private:
    void PointAt(const std::string& path) {
        setenv(Engine::ApplicationPackage::kVariable, path.c_str(), 1);
        Forget();
        Halvern::FileMgr::ResetInstance();
    }
    // The application's package paths and the settled folders are worked out again.
    static void Forget() {
        Engine::Application::SetDataPath({});
        Engine::Application::SetStreamingAssetsPath({});
        Engine::ApplicationPackage::ResetForTest();
        Halvern::FilePath::ResetForTest();
    }

    std::string m_PackagePath;
    std::optional<std::string> m_SavedVariable;
};

}  // namespace DataTest
