/*
 * Fills asset tables from index files or by direct calls, then checks what they find, refuse, log
 * and save. Files written by WriteIndex pass through LoadPackageFromFile, which keeps one package
 * per key, and SwitchLanguage then decides which language packages are seen. Direct filling needs
 * AddAssetBundleName first, because that call creates the group that AddAssetData adds to. The
 * remaining tests derive package keys from bundle paths, compare two tables for changed bundles
 * and read a saved table back.
 */
#include "framework/res/AssetDataTable.h"

#include "framework/data/FilePath.h"
#include "framework/res/ABUnitHelper.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Halvern::AssetDataPackage;
using Halvern::AssetDataTable;

namespace {

class AssetDataTableTest : public ResTesting::ResTest {
protected:
    // An index file of one package with one bundle and one asset, written under the test folder.
    std::string WriteIndex(const std::string& file, const std::string& key, std::int64_t buildTime,
                           const std::string& assetName) {
        AssetDataPackage::SerializeData data;
        data.key = key;
        data.buildTime = buildTime;
        // The build time goes to the package and to its bundle alike. The bundle's path starts
        // with the key.
        data.abUnitArray.emplace_back(key + "/bundle.ab", std::vector<std::string>{}, "m", buildTime, 1);
        // The bundle has an entry of its own, of type 0, ahead of the asset's entry of type 1.
        // Both point at bundle 0.
        data.assetDataArray.emplace_back(key + "/bundle.ab", 0, 0);
        data.assetDataArray.emplace_back(assetName, 0, 1);
        const std::string path = DataFolder() + "/" + file;
        WriteFile(path, IndexBytes(data));
        return path;
    }
};

TEST_F(AssetDataTableTest, OfTwoPackagesWithOneKeyTheNewerWinsWhateverTheReadingOrder) {
    // A package already held gives way unless the arriving one is older: 10 then 20 replaces, 20
    // then 10 does not, and 10 then 10 replaces. The two files name different assets, so the asset
    // found tells which package won.
    struct Case {
        const char* label;
        std::int64_t first;
        std::int64_t second;
        const char* winner;
    } cases[] = {
        {"newer read last", 10, 20, "second"},
        {"newer read first", 20, 10, "first"},
        {"equal: the later read", 10, 10, "second"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        AssetDataTable table;
        table.LoadPackageFromFile(WriteIndex("a.bin", "ui", c.first, "first"));
        table.LoadPackageFromFile(WriteIndex("b.bin", "ui", c.second, "second"));
        // One package is left because the keys are equal: the winner replaces the other and is not
        // put beside it.
        ASSERT_EQ(table.allAssetDataPackages().size(), 1u);
        EXPECT_NE(table.GetAssetData(c.winner), nullptr);
        // The lookup is repeated because choosing a language must not bring the losing package
        // back.
        table.SwitchLanguage("cn");
        EXPECT_NE(table.GetAssetData(c.winner), nullptr);
    }
}

TEST_F(AssetDataTableTest, LanguagePackagesOfOtherLanguagesAreInvisible) {
    AssetDataTable table;
    // The bracketed last part of the key marks a package as belonging to one language. "ui/common"
    // has no such part and stays visible whatever language is chosen.
    table.LoadPackageFromFile(WriteIndex("en.bin", "ui/i18res/[en]", 1, "hello_en"));
    table.LoadPackageFromFile(WriteIndex("cn.bin", "ui/i18res/[cn]", 1, "hello_cn"));
    table.LoadPackageFromFile(WriteIndex("common.bin", "ui/common", 1, "common"));
    table.SwitchLanguage("cn");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "AssetDataTable Switch 2 Language:cn"));
    EXPECT_EQ(table.GetAssetData("hello_en"), nullptr);
    EXPECT_NE(table.GetAssetData("hello_cn"), nullptr);
    EXPECT_NE(table.GetAssetData("common"), nullptr);
}

TEST_F(AssetDataTableTest, NamesAreFoundInAnyCaseButBundleNamesResolveOnlyForTheStoredName) {
    AssetDataTable table;
    table.LoadPackageFromFile(WriteIndex("a.bin", "ui", 1, "ui/icon"));
    table.SwitchLanguage("cn");
    const Halvern::AssetData* data = table.GetAssetData("UI/Icon");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(table.GetAssetBundleName("ui/icon", data->assetBundleIndex()), "ui/bundle.ab");
    // Looking up an asset ignores case, but resolving its bundle compares the name with the stored
    // spelling, so the same index 0 gives an empty string here.
    EXPECT_EQ(table.GetAssetBundleName("UI/Icon", data->assetBundleIndex()), "");
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kWarning, "Failed GetAssetBundleName : UI/Icon - Index:0"));
    EXPECT_EQ(table.GetAssetBundleName("ui/icon", 7), "") << "an index past the bundle list resolves nothing";
}

TEST_F(AssetDataTableTest, AnUnreadableIndexFileIsLoggedAndSkipped) {
    AssetDataTable table;
    const std::string good = WriteIndex("good.bin", "ui", 1, "kept");
    const std::string cut = WriteIndex("cut.bin", "shop", 1, "lost");
    // The first 20 bytes keep the file's kind and version intact, so it counts as a broken index
    // and not as a foreign file. The two outcomes have different log lines.
    WriteFile(cut, ReadFile(cut).substr(0, 20));
    WriteFile(DataFolder() + "/foreign.bin", "{\"not\": \"an index\"}");
    table.LoadPackageFromFile(cut);
    table.LoadPackageFromFile(DataFolder() + "/foreign.bin");
    table.LoadPackageFromFile(DataFolder() + "/missing.bin");
    // Loaded last, to show that three failures in a row leave the table able to take a good
    // package.
    table.LoadPackageFromFile(good);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed Deserialize AssetDataTable:" + cut));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed Load AssetDataTable:" + DataFolder() + "/foreign.bin"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed Deserialize AssetDataTable:" + DataFolder() + "/missing.bin"));
    ASSERT_EQ(table.allAssetDataPackages().size(), 1u);
    EXPECT_NE(table.GetAssetData("kept"), nullptr);
}

TEST_F(AssetDataTableTest, PackageKeysFollowTheBundleFolder) {
    // The key is the first folder, or the whole name when there is no folder. Below i18res or
    // subres the next folder joins it, in brackets in the key and plain in the export path:
    // "ui/i18res/cn/a.ab" gives "ui/i18res/[cn]" and "ui/i18res/cn".
    struct Case {
        const char* bundle;
        const char* key;
        const char* exportPath;
    } cases[] = {
        {"ui/panels.ab", "ui", "ui"},
        {"single.ab", "single.ab", "single.ab"},
        {"ui/i18res/cn/a.ab", "ui/i18res/[cn]", "ui/i18res/cn"},
        {"fx/subres/hd/b.ab", "fx/subres/[hd]", "fx/subres/hd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        std::string key;
        std::string exportPath;
        AssetDataTable::GetPackageKey(c.bundle, key, exportPath);
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(exportPath, c.exportPath);
    }
}

TEST_F(AssetDataTableTest, DuplicateAssetNamesKeepTheFirstEntry) {
    AssetDataTable table;
    AssetDataPackage* package = nullptr;
    // Bundle indexes follow the order of adding within the group: ui/a.ab is 0 and ui/anim.ab is
    // 1. The error text below names both through these indexes.
    table.AddAssetBundleName("ui/a.ab", {}, "m", 1, 1, &package);
    table.AddAssetBundleName("ui/anim.ab", {}, "m", 1, 1);
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "#Create Config Group:ui"));
    EXPECT_TRUE(table.AddAssetData("ui", Halvern::AssetData("icon", 0, 1)));
    EXPECT_FALSE(table.AddAssetData("ui", Halvern::AssetData("ICON", 1, 1)));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Already Add AssetData :ICON \n OldAB:ui/a.ab      NewAB:ui/anim.ab"));
    EXPECT_EQ(table.GetAssetData("icon")->assetBundleIndex(), 0);
    // No bundle was added under "shop", so the group does not exist and the asset is refused.
    EXPECT_FALSE(table.AddAssetData("shop", Halvern::AssetData("x", 0, 1)));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find Group:shop"));
}

TEST_F(AssetDataTableTest, LateListHoldsChangedNewerBundlesAndNewOnesOnlyWhenAsked) {
    // The last two arguments are size and build time, the reverse of the order used when an ABUnit
    // is built directly in WriteIndex. A bundle is late when its hash differs and its time is
    // newer: "same" fails on the hash, and "older" fails on time, 20 against 30.
    AssetDataTable oldTable;
    oldTable.AddAssetBundleName("ui/same.ab", {}, "m1", 1, 10);
    oldTable.AddAssetBundleName("ui/changed.ab", {}, "m1", 1, 10);
    oldTable.AddAssetBundleName("ui/older.ab", {}, "m1", 1, 30);
    AssetDataTable newTable;
    newTable.AddAssetBundleName("ui/same.ab", {}, "m1", 1, 20);
    newTable.AddAssetBundleName("ui/changed.ab", {}, "m2", 1, 20);
    newTable.AddAssetBundleName("ui/older.ab", {}, "m2", 1, 20);
    newTable.AddAssetBundleName("ui/fresh.ab", {}, "m2", 1, 20);
    auto names = [](const std::vector<Halvern::ABUnit>& units) {
        std::vector<std::string> out;
        for (const auto& u : units) out.push_back(u.abName);
        return out;
    };
    EXPECT_EQ(names(Halvern::ABUnitHelper::CalculateLateList(&oldTable, &newTable, false)),
              (std::vector<std::string>{"ui/changed.ab"}));
    EXPECT_EQ(names(Halvern::ABUnitHelper::CalculateLateList(&oldTable, &newTable, true)),
              (std::vector<std::string>{"ui/changed.ab", "ui/fresh.ab"}));
    // Without an old table there is nothing to compare with, and the result is empty even when new
    // bundles are asked for.
    EXPECT_TRUE(Halvern::ABUnitHelper::CalculateLateList(nullptr, &newTable, true).empty());
}

TEST_F(AssetDataTableTest, ASavedTableReadsBackTheSame) {
    AssetDataTable table;
    table.AddAssetBundleName("ui/panels.ab", {"ui/common.ab"}, "abc", 42, 7);
    table.AddAssetData("ui", Halvern::AssetData("msgboxpanel", 0, 1));
    const std::string out = DataFolder() + "/out/";
    // Each package is written to its export path below the given folder, hence the "ui/" in the
    // file name.
    table.Save(out);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Success Save AssetDataTable:" + out + "ui/asset_bindle_config.bin"));
    AssetDataTable back;
    back.LoadPackageFromFile(out + "ui/asset_bindle_config.bin");
    back.SwitchLanguage("cn");
    ASSERT_NE(back.GetABUnit("ui/panels.ab"), nullptr);
    // The text shows build time before size, so arguments 42 and 7 come out as <7> and <42B>.
    EXPECT_EQ(back.GetABUnit("ui/panels.ab")->ToString(), "ABName:ui/panels.ab<abc>-<7>-<42B> #:ui/common.ab");
    // The dependency is reported by name although the table holds no bundle called ui/common.ab.
    EXPECT_EQ(back.GetAllDependenciesByUrl("ui/panels.ab"), (std::vector<std::string>{"ui/common.ab"}));
    EXPECT_EQ(back.GetAssetBundleName("msgboxpanel", 0), "ui/panels.ab");
}

}  // namespace
