#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "framework/ui/PageData.h"
#include "game/ui/GameUiComponents.h"
#include "tests/framework/ui/BundleFixture.h"

namespace GameUITest {

// The UI manager over an application package holding every shipped UI and audio bundle
// (data/bundles/<ui|audio>/<bundle>/ packed as "<ui|audio>/<bundle>.ab") with its index, the shipped UI root,
// project configuration, the shipped sprite sets and logo panel as built-in resources, and the game's
// UI components.
class GameUIFixture : public UITest::BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        // Every shipped sprite set: panels name their atlases as built-in resources.
        for (const auto& file : std::filesystem::directory_iterator(UITest::SourceDataFolder() + "/Resources/Sprites")) {
            const std::string name = file.path().filename().string();
            if (name.ends_with(".sprites.json")) WriteBuiltIn("Sprites/" + name, Shipped("Resources/Sprites/" + name));
        }
        WriteBuiltIn("UI/Panels/LogoPanel/LogoPanel.json", Shipped("Resources/UI/Panels/LogoPanel/LogoPanel.json"));
        // The UI bundles, and the sounds panels play as they open.
        std::vector<PackageTest::ZipEntry> entries;
        for (const char* package : {"ui", "audio"}) {
            std::vector<ResTesting::TestBundle> bundles;
            for (const auto& folder : std::filesystem::directory_iterator(UITest::SourceDataFolder() + "/bundles/" + package)) {
                if (!folder.is_directory()) continue;
                const std::string name = folder.path().filename().string();
                ResTesting::TestBundle bundle{std::string(package) + "/" + name + ".ab", {}, {}};
                for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
                    const std::string relative = std::string("bundles/") + package + "/" + name + "/" + file.path().filename().string();
                    bundle.files.emplace_back(file.path().filename().string(), Shipped(relative));
                }
                bundles.push_back(std::move(bundle));
            }
            AddBundlesToPackage(entries, package, bundles);
        }
        WritePackage(entries);
        ReloadIndex();
        Fenmark::Game::RegisterGameUiComponents(Engine::ComponentRegistry::Get());
        Halvern::PageData::SetPrefixPath("Resources/UI/Panels/{0}");
        Log().Clear();
    }
    void TearDown() override {
        BundleFixture::TearDown();
        Halvern::PageData::SetPrefixPath({});
    }
};

}  // namespace GameUITest
