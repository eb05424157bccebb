/*
 * Checks how scenes are loaded, unloaded and made active, at once or in steps, and what happens to
 * the objects in them. A request only queues the work; it is applied at the start of the next
 * frame, so the tests make a request, look at the unchanged world, run a frame and look again.
 * Registered builder functions fill the scenes, and listeners write scene events into the same
 * journal as the lifecycle hooks, which lets one list prove the order of both.
 */
#include "engine/scene/SceneManager.h"

#include "engine/base/Exceptions.h"
#include "engine/scene/Ref.h"
#include "tests/engine/scene/WorldFixture.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public WorldFixture {
protected:
    void SetUp() override {
        // Has to come first, because it resets the world and empties the journal before the scene
        // and the listeners are set up.
        WorldFixture::SetUp();
        // The builder creates one root that records its hooks and a child that records nothing, so
        // only Board shows up in the journal.
        SceneManager::RegisterScene("Battle", [](Scene) {
            GameObject* board = GameObject::Create("Board");
            board->AddComponent<LifecycleRecorder>();
            GameObject::Create("Cell", board->GetTransform());
        });
        SceneManager::AddSceneUnloadedListener([](Scene s) { Note("unloaded:" + s.GetName()); });
        // The previous scene's name comes out empty when that scene was unloaded before the change
        // is announced.
        SceneManager::AddActiveSceneChangedListener(
            [](Scene previous, Scene next) { Note("active:" + previous.GetName() + "->" + next.GetName()); });
        SceneManager::AddSceneLoadedListener([](Scene s, LoadSceneMode mode) {
            Note("loaded:" + s.GetName() + (mode == LoadSceneMode::kSingle ? " single" : " additive"));
        });
    }
};

TEST_F(SceneManagerTest, SingleLoadKeepsOnlyRootsKeptAcrossLoads) {
    GameObject* keep = GameObject::Create("[App]");
    GameObject* keptChild = GameObject::Create("AppLoopMgr", keep->GetTransform());
    Object::DontDestroyOnLoad(keep);
    GameObject* lose = GameObject::Create("Lose");
    lose->AddComponent<LifecycleRecorder>();
    GameObject* loseChild = GameObject::Create("LoseChild", lose->GetTransform());
    // Handles and not raw pointers, because some of these objects are freed during the frame and
    // must still be testable afterwards.
    Ref<GameObject> keepRef = keep, keptChildRef = keptChild, loseRef = lose, loseChildRef = loseChild;
    s_Journal.clear();

    // True only means that the request was accepted; the old objects are still there until the
    // frame starts.
    ASSERT_TRUE(SceneManager::LoadScene("Battle"));
    EXPECT_TRUE(loseRef);  // applied at the start of the next frame
    Step();

    EXPECT_TRUE(keepRef && keptChildRef);
    EXPECT_FALSE(loseRef);
    EXPECT_FALSE(loseChildRef);
    EXPECT_EQ(keep->GetScene().GetName(), "DontDestroyOnLoad");
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Battle");
    // The scene that holds the kept objects is not counted as a loaded scene.
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    ASSERT_NE(GameObject::Find("Board"), nullptr);
    EXPECT_EQ(GameObject::Find("Board")->GetScene(), SceneManager::GetActiveScene());
    EXPECT_NE(GameObject::Find("AppLoopMgr"), nullptr);
    // The old scene is torn down and announced before the builder runs. Awake and OnEnable come
    // while the scene is being built, but Start waits until the listeners have heard of the new
    // active and loaded scene. All of this happens within one frame, which also gives Board its
    // first Update.
    EXPECT_THAT(s_Journal, ElementsAre("OnDisable:Lose", "OnDestroy:Lose", "unloaded:Default", "Awake:Board",
                                       "OnEnable:Board", "active:->Battle", "loaded:Battle single", "Start:Board",
                                       "Update:Board", "LateUpdate:Board"));
}

TEST_F(SceneManagerTest, AdditiveLoadAddsBesideTheActiveSceneAndASingleLoadClearsBoth) {
    GameObject::Create("Menu");
    SceneManager::LoadScene("Battle", LoadSceneMode::kAdditive);
    Step();
    EXPECT_EQ(SceneManager::GetSceneCount(), 2);
    // An additive load leaves the active scene as it is.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Default");
    EXPECT_EQ(SceneManager::GetSceneByName("Battle").GetRootCount(), 1);
    // Battle is already loaded here. The single load drops that copy along with Default and builds
    // a new one, so one scene with one root remains.
    SceneManager::LoadScene("Battle");
    Step();
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().GetRootCount(), 1);
}

TEST_F(SceneManagerTest, AnAdditiveSceneUnloadsAtTheNextFrameAndTheActiveOnePassesOn) {
    GameObject::Create("Menu");
    SceneManager::LoadScene("Battle", LoadSceneMode::kAdditive);
    Step();
    Ref<GameObject> board = GameObject::Find("Board");
    ASSERT_TRUE(board);
    s_Journal.clear();

    auto unload = SceneManager::UnloadSceneAsync("Battle");
    ASSERT_NE(unload, nullptr);
    bool completed = false;
    // The flag is captured by reference and must outlive the operation's completion, which comes
    // in the Step below.
    unload->AddCompletedListener([&completed](AsyncOperation&) { completed = true; });
    EXPECT_TRUE(board);  // at the start of the next frame
    EXPECT_FALSE(unload->IsDone());
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_TRUE(completed);
    EXPECT_FALSE(board);
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
    EXPECT_FALSE(SceneManager::GetSceneByName("Battle").IsValid());
    EXPECT_NE(GameObject::Find("Menu"), nullptr);
    // There is no Update entry for Board: the unload is applied before the behaviours of that
    // frame run.
    EXPECT_THAT(s_Journal, ElementsAre("OnDisable:Board", "OnDestroy:Board", "unloaded:Battle"));

    // The active scene may go while another is loaded; the last one never.
    SceneManager::LoadScene("Battle", LoadSceneMode::kAdditive);
    Step();
    s_Journal.clear();
    // Allowed because Battle was loaded again above, so another scene can take over as the active
    // one.
    ASSERT_NE(SceneManager::UnloadSceneAsync("Default"), nullptr);
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Battle");
    EXPECT_EQ(GameObject::Find("Menu"), nullptr);
    // Menu has no recorder and adds nothing, so the unload notice is the first entry.
    EXPECT_EQ(s_Journal.front(), "unloaded:Default");
    EXPECT_NE(std::find(s_Journal.begin(), s_Journal.end(), "active:->Battle"), s_Journal.end());
    // Battle is the only scene left. The refusal gives null and an error, just as for an unknown
    // name.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Battle"), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "it is the last loaded scene"));
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "no loaded scene has that name"));
    // Runs a frame to show that the refused requests left nothing in the queue.
    Step();
    EXPECT_EQ(SceneManager::GetSceneCount(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadClimbsToNinetyPercentAndWaitsForActivation) {
    GameObject* old = GameObject::Create("Old");
    Ref<GameObject> oldRef = old;
    auto operation = SceneManager::LoadSceneAsync("Battle");
    ASSERT_NE(operation, nullptr);
    // Without this the load would activate by itself once it was ready, and the hold at 0.9 could
    // not be seen.
    operation->SetAllowSceneActivation(false);
    int completed = 0;
    operation->AddCompletedListener([&](AsyncOperation& op) {
        ++completed;
        EXPECT_TRUE(op.IsDone());
    });
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.f);
    Step();
    // One frame adds 0.45, so two frames reach 0.9. The ten further frames below must not push it
    // past that while activation is held back.
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.45f);
    StepFrames(10);
    EXPECT_FLOAT_EQ(operation->GetProgress(), 0.9f);
    EXPECT_FALSE(operation->IsDone());
    // The old scene stays whole until activation; loading in steps removes nothing early.
    EXPECT_TRUE(oldRef);
    EXPECT_EQ(GameObject::Find("Board"), nullptr);

    operation->SetAllowSceneActivation(true);
    // One frame is enough to activate, since the loading part was finished long before.
    Step();
    EXPECT_TRUE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->GetProgress(), 1.f);
    // Counts the calls, because the listener must run once and not again in later frames.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(oldRef);
    EXPECT_NE(GameObject::Find("Board"), nullptr);
    int late = 0;
    operation->AddCompletedListener([&](AsyncOperation&) { ++late; });  // already done: runs at once
    EXPECT_EQ(late, 1);
}

TEST_F(SceneManagerTest, AsyncLoadsRunOneAfterAnotherAndAHeldBackOneHoldsTheQueue) {
    SceneManager::RegisterScene("Home", [](Scene) { GameObject::Create("Homeland"); });
    auto first = SceneManager::LoadSceneAsync("Home");
    auto second = SceneManager::LoadSceneAsync("Battle", LoadSceneMode::kAdditive);
    // Nothing has started yet, so the first load can still be held back before any frame moves it
    // on.
    first->SetAllowSceneActivation(false);
    StepFrames(5);
    // Five frames would be plenty for a load on its own; zero progress shows that the second one
    // waits for the first to finish.
    EXPECT_FLOAT_EQ(second->GetProgress(), 0.f);
    first->SetAllowSceneActivation(true);
    Step();
    EXPECT_TRUE(first->IsDone());
    StepFrames(2);
    EXPECT_TRUE(second->IsDone());
    EXPECT_NE(GameObject::Find("Homeland"), nullptr);
    EXPECT_NE(GameObject::Find("Board"), nullptr);
    // Home was loaded as a single scene and became active. Battle was added beside it, so Homeland
    // survives and Home stays active.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Home");
}

TEST_F(SceneManagerTest, UnregisteredScenesAreRefusedWithAnError) {
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    // Each of the two refused calls logs one error.
    EXPECT_EQ(Log().Count(LogKind::kError), 2);
    EXPECT_TRUE(Log().Contains(LogKind::kError, "Scene 'Nowhere' can't be loaded"));
    Step();
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Default");
}

TEST_F(SceneManagerTest, AFailingBuilderIsLoggedAndKeepsWhatItBuilt) {
    // Throws after the first object exists, so the test can tell a half-built scene from one that
    // was rolled back.
    SceneManager::RegisterScene("Broken", [](Scene) {
        GameObject::Create("Half");
        throw ArgumentException("bad level");
    });
    SceneManager::LoadScene("Broken");
    Step();
    EXPECT_TRUE(Log().Contains(LogKind::kException, "ArgumentException: bad level"));
    // The exception is logged and does not leave the frame; the scene still becomes active with
    // what was built before the throw.
    EXPECT_EQ(SceneManager::GetActiveScene().GetName(), "Broken");
    EXPECT_NE(GameObject::Find("Half"), nullptr);
}

TEST_F(SceneManagerTest, CreatedAndActiveScenesDecideWhereNewRootsGo) {
    Scene extra = SceneManager::CreateScene("Extra");
    // A name that is already loaded gives an invalid scene, and the existing one stays.
    EXPECT_FALSE(SceneManager::CreateScene("Extra").IsValid());
    GameObject* inDefault = GameObject::Create("InDefault");
    ASSERT_TRUE(SceneManager::SetActiveScene(extra));
    GameObject* inExtra = GameObject::Create("InExtra");
    EXPECT_EQ(inDefault->GetScene().GetName(), "Default");
    EXPECT_EQ(inExtra->GetScene(), extra);
    // The scene for kept objects can't be made active, and the refused call announces no change:
    // the journal holds just the one to Extra.
    EXPECT_FALSE(SceneManager::SetActiveScene(SceneManager::GetDontDestroyOnLoadScene()));
    EXPECT_THAT(Calls("active"), ElementsAre("Default->Extra"));
}

TEST_F(SceneManagerTest, KeepingANonRootObjectIsRefusedWithAWarning) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->GetTransform());
    Object::DontDestroyOnLoad(child);
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "DontDestroyOnLoad only works for root objects: 'Child'"));
    // The refused child stays where it was, under its parent in Default.
    EXPECT_EQ(child->GetScene().GetName(), "Default");
}

TEST_F(SceneManagerTest, ALoadRequestedFromAnUpdateAppliesAtTheNextFrameStart) {
    class Loader : public LifecycleRecorder {
    protected:
        void Update() override {
            // The override must call the recorder's version to keep its journal note.
            LifecycleRecorder::Update();
            SceneManager::LoadScene("Battle");
        }
    };
    GameObject::Create("Loader")->AddComponent<Loader>();
    Step();
    // The request is made in the middle of the first frame, so the object that made it lives
    // through that frame and goes at the start of the second.
    EXPECT_THAT(Calls("OnDestroy"), ElementsAre());
    Step();
    EXPECT_THAT(Calls("OnDestroy"), ElementsAre("Loader"));
}

}  // namespace
}  // namespace Engine::Testing
