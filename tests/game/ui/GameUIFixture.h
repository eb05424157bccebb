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

// The UI manager over an application package holding every shipped UI bundle
// (data/bundles/ui/<bundle>/ packed as "ui/<bundle>.ab") with its index, the shipped UI root,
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
        std::vector<ResTesting::TestBundle> bundles;
        for (const auto& folder : std::filesystem::directory_iterator(UITest::SourceDataFolder() + "/bundles/ui")) {
            if (!folder.is_directory()) continue;
            ResTesting::TestBundle bundle{"ui/" + folder.path().filename().string() + ".ab", {}, {}};
            for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
                const std::string relative = "bundles/ui/" + folder.path().filename().string() + "/" + file.path().filename().string();
                bundle.files.emplace_back(file.path().filename().string(), Shipped(relative));
            }
            bundles.push_back(std::move(bundle));
        }
        std::vector<PackageTest::ZipEntry> entries;
        AddBundlesToPackage(entries, "ui", bundles);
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
