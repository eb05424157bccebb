/*
 * Drives the resource manager through loaders and a fake resource kind whose asynchronous loads
 * are ended by Finish, so the test decides which load ends and when. Step then runs a frame, and
 * it is in that frame that freed slots are refilled and unreferenced resources dropped, so checks
 * on either come after it. The later tests write a package, and in some cases downloaded files, to
 * disk and then call ReloadIndex or InitResMgr, which must follow the writing because that is when
 * the index is read. Outcomes are read from the manager's counts, the preferences, the log and the
 * files left on disk.
 */
#include "framework/res/ResMgr.h"

#include "engine/platform/Preferences.h"
#include "framework/data/FilePath.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/InternalRes.h"
#include "framework/res/ResPathConfig.h"
#include "framework/res/ResLoader.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/FakeRes.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using Halvern::IRes;
using Halvern::ResLoader;
using Halvern::ResMgr;
using ResTesting::FakeRes;
using ResTesting::TestBundle;

namespace {

class ResMgrTest : public ResTesting::FakeResTest {
protected:
    // The number is the posting position, so a start order can be checked by name: the ninth load
    // posted is Name(8).
    static std::string Name(int i) { return "Fake:" + std::to_string(i); }
};

// --- the load-task queue

TEST_F(ResMgrTest, AtMostEightLoadsRunAndEachFinishStartsTheNextInPostingOrder) {
    ResLoader& loader = NewLoader();
    for (int i = 0; i < 10; ++i) loader.Add2Load(Name(i));
    int done = 0;
    loader.LoadAsync(Halvern::Run<>([&done] { ++done; }));
    ResMgr* mgr = ResMgr::S();
    // Ten loads against a limit of eight: Name(0) to Name(7) start, Name(8) and Name(9) wait.
    EXPECT_EQ(FakeRes::Get().started.size(), 8u);
    EXPECT_EQ(mgr->currentTaskCount(), 8);
    EXPECT_EQ(mgr->waitingTaskCount(), 2);
    StepFrames(3);
    EXPECT_EQ(FakeRes::Get().started.size(), 8u) << "nothing starts while eight are in flight";

    // Loads are finished out of order, 3 before 0, to show that a free slot goes to the oldest
    // waiting task whichever load made room for it.
    FakeRes::Finish(Name(3));
    Step();
    ASSERT_EQ(FakeRes::Get().started.size(), 9u);
    EXPECT_EQ(FakeRes::Get().started.back(), Name(8));
    EXPECT_EQ(mgr->currentTaskCount(), 8);

    FakeRes::Finish(Name(0));
    Step();
    ASSERT_EQ(FakeRes::Get().started.size(), 10u);
    EXPECT_EQ(FakeRes::Get().started.back(), Name(9));
    EXPECT_EQ(mgr->waitingTaskCount(), 0);

    // Finish is called a second time for 3 and 0, which have already ended; the loader's callback
    // must still come exactly once.
    for (int i = 0; i < 10; ++i) FakeRes::Finish(Name(i));
    Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mgr->currentTaskCount(), 0);
}

TEST_F(ResMgrTest, TasksThatEndOnTheirFirstStepDrainTheQueueWithoutStalling) {
    // Released before it starts: each task fails at once and starts the next one.
    std::vector<std::unique_ptr<ResLoader>> loaders;
    ResLoader& loader = NewLoader();
    for (int i = 0; i < 40; ++i) loader.Add2Load(Name(i));
    loader.LoadAsync();  // 8 start, 32 wait
    loader.ReleaseAllRes();
    // Only the eight running loads are ended by hand. The 32 waiting ones must then all pass
    // through the queue in the single Step below; a queue that refilled just once per frame would
    // still hold tasks at the checks.
    for (int i = 0; i < 8; ++i) FakeRes::Finish(Name(i));
    Step();
    EXPECT_EQ(ResMgr::S()->currentTaskCount(), 0);
    EXPECT_EQ(ResMgr::S()->waitingTaskCount(), 0);
    // The fake records a start for the released resources too, so the total is 8 + 32 = 40.
    EXPECT_EQ(FakeRes::Get().started.size(), 40u);
}

TEST_F(ResMgrTest, CleanUpKeepsReferencedAndLoadingResourcesAndFreesTheRest) {
    ResLoader& holder = NewLoader("holder");
    ResLoader& dropper = NewLoader("dropper");
    holder.Add2Load("Fake:kept");
    // Held by both loaders, so the reference of holder remains after dropper lets go.
    dropper.Add2Load("Fake:kept");
    dropper.Add2Load("Fake:dropped");
    // Despite its name this one is fully loaded by LoadSync below and is freed like Fake:dropped.
    // The resource still loading at clean-up is Fake:slow.
    dropper.Add2Load("Fake:loading");
    dropper.LoadSync();  // the fake loads synchronously at once
    ResLoader& async = NewLoader("async");
    async.Add2Load("Fake:slow");
    async.LoadAsync();
    // No loader holds Fake:slow from here on; being in the middle of its load is the one thing
    // that keeps it registered.
    async.ReleaseAllRes();
    dropper.ReleaseAllRes();
    // Releasing drops references but removes nothing yet: kept, dropped, loading and slow make 4.
    // The next frame removes two of them.
    EXPECT_EQ(ResMgr::S()->totalResCount(), 4);
    Step();
    EXPECT_NE(ResMgr::S()->GetRes("Fake:kept"), nullptr);
    EXPECT_NE(ResMgr::S()->GetRes("Fake:slow"), nullptr);
    EXPECT_EQ(ResMgr::S()->GetRes("Fake:dropped"), nullptr);
    EXPECT_EQ(ResMgr::S()->GetRes("Fake:loading"), nullptr);
    EXPECT_EQ(ResMgr::S()->totalResCount(), 2);
}

TEST_F(ResMgrTest, TheManagerGoingAwayLeavesLoadersEmptyInsteadOfDangling) {
    // Taken straight from Allocate because the test gives up ownership to Recycle2Cache at the
    // end.
    auto loader = ResLoader::Allocate("survivor");
    loader->Add2Load("Fake:a");
    loader->LoadSync();
    Engine::Object::Destroy(ResMgr::S()->GetGameObject());
    Step();
    EXPECT_EQ(ResMgr::Find(), nullptr);
    EXPECT_TRUE(loader->resArray().empty());
    loader->ReleaseAllRes();  // touches nothing freed
    ResLoader::Recycle2Cache(std::move(loader));
    // The loader still held Fake:a when the manager was destroyed, and that hold must not keep the
    // resource alive.
    EXPECT_EQ(FakeRes::Get().alive, 0);
}

// --- the factory through the manager

TEST_F(ResMgrTest, NamesCreateTheirKindByIndexFirstThenByPrefix) {
    const TestBundle bundle{"ui/panels.ab", {}, {{"MsgBoxPanel.json", R"({"name":"MsgBoxPanel"})"}}};
    std::vector<PackageTest::ZipEntry> entries;
    AddBundlesToPackage(entries, "ui", {bundle});
    WritePackage(entries);
    ReloadIndex();
    // The index lists the asset by its bare name in lower case; a "Resources/" name the
    // index also lists is the index's kind.
    Halvern::AssetDataTable::S().AddAssetData("ui", Halvern::AssetData("resources/ui/listed", 0, 1));
    // The two Resources/ names part ways on the index alone: Listed was added to it above and
    // becomes an AssetRes, UIRoot was not and falls through to its prefix. Listed is asked for in
    // mixed case but stored in lower case, so the lookup must ignore case.
    struct Case {
        const char* name;
        const char* kind;
    } cases[] = {
        {"MsgBoxPanel", "AssetRes"},
        {"ui/panels.ab", "AssetBundleRes"},
        {"Resources/UI/Listed", "AssetRes"},
        {"Resources/UI/UIRoot", "InternalRes"},
        {"HotUpdateRes:config/app_config.txt", "HotUpdateRes"},
        {"Fake:x", "FakeRes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second argument asks for the resource to be created when it is not registered yet;
        // without it, a name that is not registered gives null.
        IRes* res = ResMgr::S()->GetRes(c.name, true);
        ASSERT_NE(res, nullptr);
        // The type name can carry a namespace, so the kind is searched for inside it. AssetRes is
        // not a part of AssetBundleRes, so those two can't be confused.
        EXPECT_NE(Engine::TypeName(typeid(*res)).find(c.kind), std::string::npos) << Engine::TypeName(typeid(*res));
    }
}

// --- new-install check

struct InstallCase {
    const char* label;
    const char* storedKey;   // nullptr: nothing stored
    // Ignored when storedKey is null, since neither preference is written then.
    int storedTime;
    std::int64_t packageTime;
    bool isNewInstall;
};

// A stored time one below the package's still counts as the same build (4999 against 5000), two
// below counts as an update (4998). A stored key the package doesn't contain makes a new install
// even when the times are equal.
TEST_F(ResMgrTest, NewInstallIsToldByTheStoredPackageKeyAndBuildTime) {
    const InstallCase cases[] = {
        {"first launch", nullptr, 0, 5000, true},
        {"same build", "ui", 5000, 5000, false},
        {"one apart is the same build", "ui", 4999, 5000, false},
        {"two apart is an update", "ui", 4998, 5000, true},
        {"stored key not built in", "shop", 5000, 5000, true},
    };
    for (const InstallCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Preferences outlive a loop round, so without this a case would start from the key and
        // time of the one before.
        Engine::Preferences::DeleteAll();
        if (c.storedKey) {
            Engine::Preferences::SetString(ResMgr::INNER_RES_PACKAGE, c.storedKey);
            Engine::Preferences::SetInt(ResMgr::INNER_RES_BUILDTIME, c.storedTime);
        }
        std::vector<PackageTest::ZipEntry> entries;
        AddBundlesToPackage(entries, "ui", {TestBundle{"ui/panels.ab", {}, {{"A.json", "{}"}}}}, c.packageTime);
        WritePackage(entries);
        Log().Clear();
        ResMgr::S()->InitResMgr();
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "Init[ResMgr]"));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo,
                                   std::string("Check Is New Install:") + (c.isNewInstall ? "True" : "False")));
        // A new install stores the package's key and time; otherwise the stored values stay
        // untouched, so 4999 is not moved up to 5000. A case that expects false therefore needs a
        // storedKey, because it is compared as a string here.
        EXPECT_EQ(Engine::Preferences::GetString(ResMgr::INNER_RES_PACKAGE), c.isNewInstall ? "ui" : c.storedKey);
        EXPECT_EQ(Engine::Preferences::GetInt(ResMgr::INNER_RES_BUILDTIME), c.isNewInstall ? 5000 : c.storedTime);
    }
}

TEST_F(ResMgrTest, AnUpdateDeletesOnlyTheDownloadedBundlesTheNewPackageSupersedes) {
    // Downloaded earlier: two bundles, one older than the package's copy, one newer.
    const TestBundle oldPanels{"ui/panels.ab", {}, {{"A.json", "{}"}}, "old", 100};
    const TestBundle newIcons{"ui/icons.ab", {}, {{"B.json", "{}"}}, "dl", 900};
    WriteDownloadedBundles("ui", {oldPanels, newIcons}, 100);
    std::vector<PackageTest::ZipEntry> entries;
    AddBundlesToPackage(entries, "ui",
                        {TestBundle{"ui/panels.ab", {}, {{"A.json", "{}"}}, "new", 500},
                         TestBundle{"ui/icons.ab", {}, {{"B.json", "{}"}}, "pkg", 500}},
                        500);
    WritePackage(entries);
    const std::string folder = Halvern::FilePath::persistentDataPath4Res() + "Assets/";
    // Each bundle is judged by its own time: panels has 100 against 500 and goes, icons has 900
    // against 500 and stays.
    ResMgr::S()->InitResMgr();
    EXPECT_FALSE(std::filesystem::exists(folder + "ui/panels.ab")) << "superseded by the package";
    EXPECT_TRUE(std::filesystem::exists(folder + "ui/icons.ab")) << "newer than the package";
}

TEST_F(ResMgrTest, AHostileDownloadedIndexCannotDeleteFilesOutsideTheBundleFolder) {
    const std::string victim = DataFolder() + "/prefs-victim.json";
    WriteFile(victim, "player data");
    // A downloaded index naming a bundle outside its folder is refused as a whole.
    Halvern::AssetDataPackage::SerializeData hostile;
    hostile.key = "ui";
    // The downloaded side is dated 1 and the package 500, so a bundle listed here would count as
    // superseded, which is the case in which InitResMgr deletes files.
    hostile.buildTime = 1;
    hostile.abUnitArray.emplace_back("../../prefs-victim.json", std::vector<std::string>{}, "x", 1, 1);
    hostile.assetDataArray.emplace_back("../../prefs-victim.json", 0, 0);
    WriteFile(Halvern::FilePath::persistentDataPath4Res() + "Assets/ui/asset_bindle_config.bin", IndexBytes(hostile));
    std::vector<PackageTest::ZipEntry> entries;
    AddBundlesToPackage(entries, "ui", {TestBundle{"ui/panels.ab", {}, {{"A.json", "{}"}}, "new", 500}}, 500);
    WritePackage(entries);
    ResMgr::S()->InitResMgr();
    EXPECT_TRUE(std::filesystem::exists(victim));
    // Shows that the index was read and turned down. Without this check the file could have
    // survived merely because the index was never opened.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed Deserialize AssetDataTable:"));
    // And a name that would climb out never becomes a path.
    EXPECT_EQ(Halvern::ResPathConfig::AssetBundleName2ExterUrl("../../prefs-victim.json"), std::nullopt);
}

TEST_F(ResMgrTest, DumpListsTheRegisteredBundles) {
    std::vector<PackageTest::ZipEntry> entries;
    AddBundlesToPackage(entries, "ui", {TestBundle{"ui/panels.ab", {}, {{"A.json", R"({"name":"A"})"}}}});
    WritePackage(entries);
    ReloadIndex();
    ResLoader& loader = NewLoader();
    loader.Add2Load("ui/panels.ab");
    loader.LoadSync();
    ResMgr::S()->Dump();
    // The text is matched as one piece, so the layout is fixed too: the count, then one indented
    // line for the single loaded bundle.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "## BEGIN DUMP ALL AssetBundle State\n# ActiveCount:1\n    #ABName:ui/panels.ab\n## END DUMP ALL AssetBundle State"));
}

}  // namespace
