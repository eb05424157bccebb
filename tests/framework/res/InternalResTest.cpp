/*
 * Loads assets written by the fixture's WriteBuiltIn through names that start with "Resources/",
 * both synchronously and through the frame-driven path. A loader takes the names, ResMgr gives the
 * IRes behind a name, and the tests read its state before and after frames are stepped. Failing
 * names and the reuse of a released object are covered too; there a Step() must follow
 * ReleaseAllRes() so that the manager has cleaned up before the next loader starts.
 */
#include "framework/res/InternalRes.h"

#include "engine/assets/TextAsset.h"
#include "framework/res/ResLoader.h"
#include "framework/res/ResMgr.h"
#include "framework/res/eResState.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <string>

using Halvern::IRes;
using Halvern::ResLoader;
using Halvern::ResMgr;
using Halvern::eResState;

namespace {

class InternalResTest : public ResTesting::ResTest {};

TEST_F(InternalResTest, ABuiltInResourceLoadsSynchronouslyAndAsynchronously) {
    WriteBuiltIn("Config/AppConfig.txt", "level=4");
    WriteBuiltIn("UI/UIRoot.json", R"({"name": "UIRoot"})");
    ResLoader& loader = NewLoader();
    auto text = std::dynamic_pointer_cast<const Engine::TextAsset>(loader.LoadSync("Resources/Config/AppConfig"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), "level=4");

    loader.Add2Load("Resources/UI/UIRoot");
    IRes* root = ResMgr::S()->GetRes("Resources/UI/UIRoot");
    bool done = false;
    loader.LoadAsync(Halvern::Run<>([&done] { done = true; }));
    // Read before a frame is stepped: a request that ended inside LoadAsync would already show
    // kReady here.
    EXPECT_EQ(root->resState(), eResState::kLoading);
    EXPECT_FALSE(done) << "an engine request never ends inside the call";
    ASSERT_TRUE(RunUntil([&done] { return done; }, 10));
    EXPECT_EQ(root->resState(), eResState::kReady);
    EXPECT_NE(root->asset(), nullptr);
}

TEST_F(InternalResTest, PathsThatHoldNoAssetFailWithTheirLogLine) {
    // The log shows the name without its prefix: "Resources/UI/Missing" is reported as
    // "UI/Missing", and the bare prefix leaves nothing after the colon.
    struct Case {
        const char* name;
        const char* logged;
    } cases[] = {
        {"Resources/", "Failed to Load Asset From Resources:"},
        {"Resources/UI/Missing", "Failed to Load Asset From Resources:UI/Missing"},
        {"Resources/../outside", "Failed to Load Asset From Resources:../outside"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log().Clear();
        ResLoader& sync = NewLoader("sync");
        EXPECT_EQ(sync.LoadSync(c.name), nullptr);
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
        sync.ReleaseAllRes();
        Step();

        // Drops the error of the synchronous half, which would otherwise satisfy the asynchronous
        // check.
        Log().Clear();
        ResLoader& async = NewLoader("async");
        std::vector<bool> results;
        async.Add2Load(c.name, Halvern::ResListener([&results](bool ok, IRes*) { results.push_back(ok); }));
        bool done = false;
        async.LoadAsync(Halvern::Run<>([&done] { done = true; }));
        ASSERT_TRUE(RunUntil([&done] { return done; }, 10));
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, c.logged));
        async.ReleaseAllRes();
        Step();
    }
}

TEST_F(InternalResTest, PooledObjectsComeBackClean) {
    WriteBuiltIn("A.txt", "a");
    ResLoader& loader = NewLoader();
    loader.LoadSync("Resources/A");
    // Kept as an address to compare with; it is not read through after the release.
    IRes* first = ResMgr::S()->GetRes("Resources/A");
    loader.ReleaseAllRes();
    Step();
    ResLoader& again = NewLoader();
    // Added but not loaded, so a state, asset or reference left over from "Resources/A" would
    // show.
    again.Add2Load("Resources/Other");
    IRes* reused = ResMgr::S()->GetRes("Resources/Other");
    EXPECT_EQ(reused, first) << "the pool hands the last object back";
    EXPECT_EQ(reused->name(), "Resources/Other");
    EXPECT_EQ(reused->resState(), eResState::kWaiting);
    EXPECT_EQ(reused->asset(), nullptr);
    EXPECT_EQ(reused->refCount(), 1);
}

}  // namespace
