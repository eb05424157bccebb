#pragma once

#include "engine/assets/FolderResourceProvider.h"
#include "engine/assets/Resources.h"
#include "engine/package/ApplicationPackage.h"
#include "engine/platform/Application.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/res/AssetBundle.h"
#include "framework/res/AssetDataCodec.h"
#include "framework/res/AssetDataPackage.h"
#include "framework/res/AssetDataTable.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "tests/engine/package/TestZip.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace ResTesting {

// One bundle a test packs: its name, the bundles it needs, and its files (each file's
// asset name is its file name without folder and suffix, in lower case, as the bundle tool
// writes it).
struct TestBundle {
    std::string name;
    std::vector<std::string> depends;
    std::vector<std::pair<std::string, std::string>> files;  // file name -> text
    std::string md5 = "md5";
    std::int64_t buildTime = 100;
};

inline std::string AssetNameOf(const std::string& fileName) {
    std::string name = std::filesystem::path(fileName).filename().string();
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos && dot > 0) name = name.substr(0, dot);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

inline std::string BytesToString(const std::vector<std::uint8_t>& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A fresh world, its own persistent folder, built-in resources read from a folder of the
// test, no application package until the test writes one, and a fresh index and file
// manager. Loaders a test allocates are recycled before the world is torn down.
class ResTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_ResourcesFolder = DataFolder() + "/Resources";
        std::filesystem::create_directories(m_ResourcesFolder);
        Engine::Resources::SetProvider(std::make_shared<Engine::FolderResourceProvider>(m_ResourcesFolder));
        UsePackage(DataFolder() + "/no-package.zip");
    }
    void TearDown() override {
        for (auto& loader : m_Loaders) Halvern::ResLoader::Recycle2Cache(std::move(loader));
        m_Loaders.clear();
        EngineTest::TearDown();
        Engine::Resources::SetProvider(nullptr);
        Engine::ApplicationPackage::ResetForTest();
        Halvern::FilePath::ResetForTest();
    }

    // A loader that the fixture recycles at the end of the test.
    Halvern::ResLoader& NewLoader(const std::string& name = "Test") {
        m_Loaders.push_back(Halvern::ResLoader::Allocate(name));
        return *m_Loaders.back();
    }

    // --- built-in resources
    void WriteBuiltIn(const std::string& file, const std::string& text) { WriteFile(m_ResourcesFolder + "/" + file, text); }
    static void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // --- bundles and their index
    static std::string BundleBytes(const TestBundle& bundle) {
        std::vector<Halvern::AssetBundle::Entry> entries;
        for (const auto& [file, text] : bundle.files) {
            entries.push_back({AssetNameOf(file), file, std::vector<std::uint8_t>(text.begin(), text.end())});
        }
        return BytesToString(Halvern::AssetBundle::Encode(entries));
    }
    // One package holding the bundles: each bundle as its own entry (type 0), each file as
    // an asset (type 1).
    static Halvern::AssetDataPackage::SerializeData IndexOf(const std::string& key, const std::vector<TestBundle>& bundles,
                                                            std::int64_t buildTime = 100) {
        Halvern::AssetDataPackage::SerializeData data;
        data.key = key;
        data.buildTime = buildTime;
        for (std::size_t i = 0; i < bundles.size(); ++i) {
            const TestBundle& b = bundles[i];
            data.abUnitArray.emplace_back(b.name, b.depends, b.md5, b.buildTime, static_cast<int>(BundleBytes(b).size()));
            data.assetDataArray.emplace_back(b.name, static_cast<int>(i), 0);
            for (const auto& [file, text] : b.files) data.assetDataArray.emplace_back(AssetNameOf(file), static_cast<int>(i), 1);
        }
        return data;
    }
    static std::string IndexBytes(const Halvern::AssetDataPackage::SerializeData& data) {
        return BytesToString(Halvern::AssetDataCodec::Encode(data));
    }

    // Writes the application package with these entries and points the game at it.
    void WritePackage(const std::vector<PackageTest::ZipEntry>& entries) {
        const std::string path = DataFolder() + "/package-" + std::to_string(++m_PackageCount) + ".zip";
        ASSERT_TRUE(PackageTest::WriteTestZip(path, entries));
        UsePackage(path);
    }
    // Package entries for bundles and their index under "assets/Assets/".
    static void AddBundlesToPackage(std::vector<PackageTest::ZipEntry>& entries, const std::string& key,
                                    const std::vector<TestBundle>& bundles, std::int64_t buildTime = 100) {
        for (const TestBundle& b : bundles) entries.push_back({"assets/Assets/" + b.name, BundleBytes(b)});
        entries.push_back({"assets/Assets/" + key + "/asset_bindle_config.bin", IndexBytes(IndexOf(key, bundles, buildTime))});
    }
    // Bundles and their index in the downloaded-resource folder.
    static void WriteDownloadedBundles(const std::string& key, const std::vector<TestBundle>& bundles,
                                       std::int64_t buildTime = 100) {
        const std::string folder = Halvern::FilePath::persistentDataPath4Res() + "Assets/";
        for (const TestBundle& b : bundles) WriteFile(folder + b.name, BundleBytes(b));
        WriteFile(folder + key + "/asset_bindle_config.bin", IndexBytes(IndexOf(key, bundles, buildTime)));
    }

    // Reads the index the way start-up does.
    static void ReloadIndex() { Halvern::ResMgr::S()->ReloadABTable(); }

    std::string m_ResourcesFolder;

private:
    void UsePackage(const std::string& path) {
        Engine::Application::SetDataPath(path);
        Engine::Application::SetStreamingAssetsPath(Engine::ApplicationPackage::StreamingAssetsPathOf(path));
        Engine::ApplicationPackage::ResetForTest();
        Halvern::FilePath::ResetForTest();
        Halvern::FileMgr::ResetInstance();
        Halvern::AssetDataTable::ResetInstance();
    }

    std::vector<std::unique_ptr<Halvern::ResLoader>> m_Loaders;
    int m_PackageCount = 0;
};

}  // namespace ResTesting
