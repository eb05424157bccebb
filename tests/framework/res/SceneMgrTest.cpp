/*
 * Checks opening scenes from a bundle and from the built-in set, each both at once and
 * asynchronously. Every test starts with a package that holds one bundle and its index, and with
 * two registered scenes that create a root object named after them. Finding that root proves that
 * a scene really opened, while the recorder notes which scene each callback named and whether it
 * was done.
 */
#include "framework/res/SceneMgr.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/res/AssetBundleRes.h"
#include "framework/res/ResMgr.h"
#include "tests/framework/res/ResTestFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Halvern::SceneMgr;
using ResTesting::TestBundle;

namespace {

// The battle scene ships in the bundle "scenes/battle.ab"; the home scene is built in.
class SceneMgrTest : public ResTesting::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        const TestBundle bundle{"scenes/battle.ab", {}, {{"battle_lights.txt", "lights"}}};
        Halvern::AssetDataPackage::SerializeData index = IndexOf("scenes", {bundle});
        // IndexOf writes entries of type 0 and 1 only, so the scene's entry is added by hand. Its
        // 0 is the position of the sole bundle in the index, and its name is in lower case
        // although the tests ask for "Battle".
        index.assetDataArray.emplace_back("battle", 0, 2);
        WritePackage({{"assets/Assets/scenes/battle.ab", BundleBytes(bundle)},
                      {"assets/Assets/scenes/asset_bindle_config.bin", IndexBytes(index)}});
        // Has to follow WritePackage, which resets the index table and points the game at the new
        // package.
        ReloadIndex();
        for (const char* name : {"Battle", "Home"}) {
            // The name is captured by value because the callback runs after the loop has ended;
            // the literal it points to lives as long as the program.
            Engine::SceneManager::RegisterScene(name, [name](Engine::Scene) {
                Engine::GameObject::Create(std::string(name) + "Root");
            });
        }
    }
    std::vector<std::string> m_Loaded;
    SceneMgr::LoadCallback Recorder() {
        return SceneMgr::LoadCallback([this](std::string scene, bool done) { m_Loaded.push_back(scene + (done ? ":done" : ":not done")); });
    }
};

TEST_F(SceneMgrTest, ABundleSceneOpensAfterItsBundleAndTheBundleIsGivenBackAfterwards) {
    SceneMgr::S()->LoadABSceneAsync("Battle", Recorder());
    EXPECT_EQ(Halvern::AssetBundleRes::activeCount(), 0) << "the bundle loads on a later frame";
    ASSERT_TRUE(RunUntil([this] { return !m_Loaded.empty(); }, 30));
    EXPECT_EQ(m_Loaded, std::vector<std::string>{"Battle:done"});
    EXPECT_NE(Engine::GameObject::Find("BattleRoot"), nullptr);
    // The bundle is given back only after the scene has reported done, so one more frame passes
    // before its count and its resource are checked.
    Step();
    EXPECT_EQ(Halvern::AssetBundleRes::activeCount(), 0);
    EXPECT_EQ(Halvern::ResMgr::S()->GetRes("scenes/battle.ab"), nullptr);
}

TEST_F(SceneMgrTest, SynchronousScenesOpenOnTheNextFrame) {
    EXPECT_TRUE(SceneMgr::S()->LoadABSceneFromSync("Battle"));
    Step();
    EXPECT_NE(Engine::GameObject::Find("BattleRoot"), nullptr);
    EXPECT_TRUE(SceneMgr::S()->LoadBuildInSceneSync("Home"));
    Step();
    EXPECT_NE(Engine::GameObject::Find("HomeRoot"), nullptr);
    // Opening the home scene has replaced the battle scene, so the root of the latter is gone.
    EXPECT_EQ(Engine::GameObject::Find("BattleRoot"), nullptr);
}

TEST_F(SceneMgrTest, ASceneWithoutABundleReportsNotDoneAtOnce) {
    SceneMgr::S()->LoadABSceneAsync("Home", Recorder());
    // No frame has run, so the callback came from within the call itself.
    EXPECT_EQ(m_Loaded, std::vector<std::string>{"Home:not done"});
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kError, "Not Find AssetData For Asset:Home"));
    EXPECT_FALSE(SceneMgr::S()->LoadABSceneFromSync("Home"));
}

TEST_F(SceneMgrTest, BuiltInScenesLoadAsynchronously) {
    SceneMgr::S()->LoadBuildInSceneAsync("Home", Recorder());
    ASSERT_TRUE(RunUntil([this] { return !m_Loaded.empty(); }, 30));
    EXPECT_EQ(m_Loaded, std::vector<std::string>{"Home:done"});
    EXPECT_NE(Engine::GameObject::Find("HomeRoot"), nullptr);
}

}  // namespace
