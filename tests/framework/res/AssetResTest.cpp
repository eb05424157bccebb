/*
 * Loads a panel template out of asset bundles and follows the states, reference counts and log
 * lines on the way. Adding an asset to a loader queues its bundles ahead of it, and a synchronous
 * or asynchronous load then works through that queue. Fixture set-up writes two bundles into the
 * package and reloads the index, and some tests lay downloaded or broken bundles over them.
 * Bundles and assets are counted by their holders, so many checks come after a release and a
 * further step.
 */
#include "framework/res/AssetRes.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/FakeRes.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Halvern::AssetBundleRes;
using Halvern::IRes;
using Halvern::ResLoader;
using Halvern::ResMgr;
using Halvern::eResState;
using ResTesting::TestBundle;

namespace {

constexpr const char* kMsgBox = R"({"name": "MsgBoxPanel", "children": [{"name": "Box"}, {"name": "Ok"}]})";

// The game's panels ship in bundles inside the package: "ui/panels.ab" needs "ui/common.ab".
class AssetResTest : public ResTesting::ResTest {
protected:
    // The order matters: the bundles are added to the entries, the package is written from them,
    // and only then can the index be reloaded from it. The panel is stored as
    // "Common/MsgBoxPanel.json", while the tests ask for it without folder and extension.
    void SetUp() override {
        ResTest::SetUp();
        std::vector<PackageTest::ZipEntry> entries;
        AddBundlesToPackage(entries, "ui",
                            {TestBundle{"ui/common.ab", {}, {{"common/Frame.json", R"({"name": "Frame"})"}}},
                             TestBundle{"ui/panels.ab", {"ui/common.ab"}, {{"Common/MsgBoxPanel.json", kMsgBox}}}});
        WritePackage(entries);
        ReloadIndex();
    }
    static IRes* Find(const std::string& name) { return ResMgr::S()->GetRes(name, false); }
    static std::vector<std::string> Names(const ResLoader& loader) {
        std::vector<std::string> names;
        for (const IRes* res : loader.resArray()) names.push_back(res->name());
        return names;
    }
    // The template is a real one: instantiating it builds the panel with its children.
    static void ExpectMsgBoxPanel(const std::shared_ptr<const Engine::Asset>& asset) {
        // The cast gives null both for an absent asset and for one of another type. A failed
        // ASSERT leaves only this helper, and the calling test goes on.
        auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(asset);
        ASSERT_NE(tmpl, nullptr);
        Engine::GameObject* panel = Engine::Instantiator::Instantiate(*tmpl);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetName(), "MsgBoxPanel");
        ASSERT_EQ(panel->GetChildCount(), 2);
        EXPECT_EQ(panel->GetChild(0)->GetName(), "Box");
    }
};

TEST_F(AssetResTest, APanelTemplateLoadsByItsBareNameThroughItsBundles) {
    ResLoader& loader = NewLoader("PanelInfo");
    std::vector<std::string> notes;
    // The listener writes to a local by reference, so the load has to finish inside this test.
    ASSERT_TRUE(loader.Add2Load("MsgBoxPanel", Halvern::ResListener([&notes](bool ok, IRes* res) {
                                    notes.push_back(res->name() + (ok ? ":true" : ":false"));
                                })));
    EXPECT_EQ(Names(loader), (std::vector<std::string>{"ui/common.ab", "ui/panels.ab", "MsgBoxPanel"}))
        << "bundles are queued before the asset, the needed bundle first";
    loader.LoadSync();
    EXPECT_EQ(notes, (std::vector<std::string>{"MsgBoxPanel:true"}));
    EXPECT_EQ(AssetBundleRes::activeCount(), 2);
    ExpectMsgBoxPanel(Find("MsgBoxPanel")->asset());
    // The same pointer must come back: the second name reaches the resource already loaded and
    // does not make another.
    EXPECT_EQ(loader.LoadSync("msgboxpanel"), Find("MsgBoxPanel")->asset()) << "the index ignores letter case";

    loader.ReleaseAllRes();
    // Releasing only drops the references. The counts are read after a step, when unused resources
    // have been cleared.
    Step();
    EXPECT_EQ(AssetBundleRes::activeCount(), 0) << "bundles are freed with their last holder";
    EXPECT_EQ(ResMgr::S()->totalResCount(), 0);
}

TEST_F(AssetResTest, AsynchronouslyEachBundleWaitsForTheOneItNeeds) {
    ResLoader& loader = NewLoader("PanelInfo");
    loader.Add2Load("MsgBoxPanel");
    bool done = false;
    loader.LoadAsync(Halvern::Run<>([&done] { done = true; }));
    // These states are read before any step, while the needed bundle is still loading.
    // ui/panels.ab may start only after it.
    EXPECT_EQ(Find("ui/common.ab")->resState(), eResState::kLoading);
    EXPECT_EQ(Find("ui/panels.ab")->resState(), eResState::kWaiting) << "waits for ui/common.ab";
    EXPECT_LT(loader.progress(), 1.0f);
    ASSERT_TRUE(RunUntil([&done] { return done; }, 20));
    EXPECT_TRUE(loader.IsAllResLoadSuccess());
    ExpectMsgBoxPanel(Find("MsgBoxPanel")->asset());
}

TEST_F(AssetResTest, ABundleReleasedBeforeTheAssetLoadsFailsTheAssetWithItsLogLine) {
    ResLoader& loader = NewLoader();
    loader.Add2Load("MsgBoxPanel");
    // Takes the bundle out between queueing and loading, so the asset finds no loaded bundle to
    // read from. It falls back to waiting, and may therefore be loaded again.
    loader.ReleaseRes("ui/panels.ab");
    loader.LoadSync();
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed to Load Asset, Not Find AssetBundleImage:ui/panels.ab"));
    EXPECT_EQ(Find("MsgBoxPanel")->resState(), eResState::kWaiting);
    EXPECT_EQ(Find("MsgBoxPanel")->asset(), nullptr);
}

TEST_F(AssetResTest, AnAssetWhoseTaskStartsAfterItsLastReleaseFailsWithoutTouchingTheBundle) {
    ResTesting::FakeRes::Register();
    // This loader keeps ui/panels.ab loaded throughout, so the bundle's reference count can still
    // be read after the other loader lets go.
    ResLoader& warm = NewLoader("warm");
    warm.Add2Load("ui/panels.ab");
    warm.LoadSync();
    // Eight loads that never end fill the queue, so the asset's task waits.
    ResLoader& blockers = NewLoader("blockers");
    for (int i = 0; i < 8; ++i) blockers.Add2Load("Fake:" + std::to_string(i));
    blockers.LoadAsync();
    ResLoader& loader = NewLoader();
    loader.Add2Load("MsgBoxPanel");
    loader.LoadAsync();
    IRes* asset = Find("MsgBoxPanel");
    // The state already says loading although the task is still queued behind the eight blockers.
    EXPECT_EQ(asset->resState(), eResState::kLoading);
    loader.ReleaseAllRes();
    // Counted after the release, so the loader's own share is gone. An equal count later shows
    // that the late task neither took nor gave back a reference.
    const int bundleRefs = Find("ui/panels.ab")->refCount();
    // Ending one blocker frees a slot, and the step lets the asset's task start. It finds the
    // asset without a holder and gives up.
    ResTesting::FakeRes::Finish("Fake:0");
    Step();
    EXPECT_EQ(asset->resState(), eResState::kWaiting);
    EXPECT_EQ(asset->asset(), nullptr);
    EXPECT_EQ(Find("ui/panels.ab")->refCount(), bundleRefs);
    // The remaining fake loads are ended and stepped through before the fake type is unregistered,
    // so that none stays in the queue.
    blockers.ReleaseAllRes();
    for (int i = 0; i < 8; ++i) ResTesting::FakeRes::Finish("Fake:" + std::to_string(i));
    Step();
    ResTesting::FakeRes::Unregister();
}

TEST_F(AssetResTest, AMissingOrBrokenBundleFileFailsItsLoadAndCountsNothing) {
    struct Case {
        const char* label;
        std::string bytes;  // empty: no file
    } cases[] = {
        {"missing", ""},
        {"cut", BundleBytes(TestBundle{"ui/x.ab", {}, {{"X.json", "{}"}}}).substr(0, 12)},
        {"not a bundle", "PK-not-a-bundle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Halvern::AssetDataTable::S().AddAssetBundleName("ui/x.ab", {}, "m", 1, 1);
        const std::string path = Halvern::FilePath::persistentDataPath4Res() + "Assets/ui/x.ab";
        // Clears what the previous case left. Removing a file that does not exist is no error.
        std::filesystem::remove(path);
        if (!c.bytes.empty()) WriteFile(path, c.bytes);
        // The three cases expect the same log line, so one left by an earlier case would hide a
        // failure.
        Log().Clear();
        ResLoader& loader = NewLoader();
        loader.Add2Load("ui/x.ab");
        bool done = false;
        loader.LoadAsync(Halvern::Run<>([&done] { done = true; }));
        // The completion callback has to come even though the load failed. Otherwise a caller
        // would wait forever.
        ASSERT_TRUE(RunUntil([&done] { return done; }, 10));
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Failed Load AssetBundle:ui/x.ab"));
        // Only bundles that really opened are counted, so a failed load must leave the count at
        // zero.
        EXPECT_EQ(AssetBundleRes::activeCount(), 0);
        loader.ReleaseAllRes();
        Step();
    }
}

TEST_F(AssetResTest, ADownloadedBundleWinsOverTheBuiltInOne) {
    // The downloaded panel has one child named "New" and the packaged one has two, so the child
    // count tells which bundle was read.
    WriteDownloadedBundles("ui", {TestBundle{"ui/panels.ab", {"ui/common.ab"},
                                             {{"MsgBoxPanel.json", R"({"name": "MsgBoxPanel", "children": [{"name": "New"}]})"}},
                                             "new", 200}},
                           200);
    ReloadIndex();
    ResLoader& loader = NewLoader();
    auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(loader.LoadSync("MsgBoxPanel"));
    ASSERT_NE(tmpl, nullptr);
    Engine::GameObject* panel = Engine::Instantiator::Instantiate(*tmpl);
    ASSERT_EQ(panel->GetChildCount(), 1);
    EXPECT_EQ(panel->GetChild(0)->GetName(), "New");
}

TEST_F(AssetResTest, ABundleNeedingOneTheIndexLacksDoesNotHoldTheLoaderForever) {
    WriteDownloadedBundles("ui", {TestBundle{"ui/panels.ab", {"ui/ghost.ab"}, {{"MsgBoxPanel.json", kMsgBox}}, "new", 200}},
                           200);
    ReloadIndex();
    ResLoader& loader = NewLoader();
    loader.Add2Load("MsgBoxPanel");
    // The lack is noticed and logged while queueing. The loader then goes on without that bundle
    // and still finishes.
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find ResCreate For Res:ui/ghost.ab"));
    bool done = false;
    loader.LoadAsync(Halvern::Run<>([&done] { done = true; }));
    ASSERT_TRUE(RunUntil([&done] { return done; }, 20));
    ExpectMsgBoxPanel(Find("MsgBoxPanel")->asset());
}

TEST_F(AssetResTest, UnloadImageGivesBackTheBundlesAndKeepsTheAssets) {
    ResLoader& loader = NewLoader();
    loader.Add2Load("MsgBoxPanel");
    loader.LoadSync();
    // The bundles leave the loader's list and are freed at once, with no step in between. The
    // template was already built from them and stays usable.
    loader.UnloadImage(false);
    EXPECT_EQ(Names(loader), (std::vector<std::string>{"MsgBoxPanel"}));
    EXPECT_EQ(AssetBundleRes::activeCount(), 0);
    EXPECT_NE(Find("MsgBoxPanel")->asset(), nullptr);
}

}  // namespace
