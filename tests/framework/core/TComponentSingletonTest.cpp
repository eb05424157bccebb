/*
 * Checks component singletons: S() returns the live instance, or takes one found in the scene, or
 * creates one, and then runs OnSingletonInit once. A class with a kAbsolutePath is placed on the
 * object at that path, whose new root is kept across scene loads; one without gets an object of
 * its own. The fakes count their init calls, so a repeated init shows up. Further tests cover
 * destroyed instances, application quit, a singleton that asks for itself and an init that throws.
 */
#include "framework/core/TComponentSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

namespace Halvern {
namespace {

// Fakes with the scene paths of the real managers. Each counts its OnSingletonInit calls.
class FakeLoopMgr : public TComponentSingleton<FakeLoopMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kAppLoopMgr;
    void OnSingletonInit() override { ++initCount; }
    int initCount = 0;
};

// Shares the object of FakeLoopMgr, as the main-thread handler does.
class FakeMainThreadHandler : public TComponentSingleton<FakeMainThreadHandler> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kMainThreadHandler;
    void OnSingletonInit() override { ++initCount; }
    int initCount = 0;
};

// Declares no kAbsolutePath, which selects the case where the object is named after the class.
class PathlessMgr : public TComponentSingleton<PathlessMgr> {
public:
    void OnSingletonInit() override { ++initCount; }
    int initCount = 0;
};

// Asks for itself from its own wake and its own init.
class SelfAskingMgr : public TComponentSingleton<SelfAskingMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kGuideMgr;
    void OnSingletonInit() override {
        ++initCount;
        // Init is still running at this point. S() must return this instance without starting init
        // again, or the two would call each other without end.
        seenInInit = S();
    }
    int initCount = 0;
    SelfAskingMgr* seenInAwake = nullptr;
    SelfAskingMgr* seenInInit = nullptr;

protected:
    // Runs before the outer S() has returned, so the nested call has to find this component
    // instead of adding another.
    void Awake() override { seenInAwake = S(); }
};

// Fails its first init as often as the test asks.
class FlakyMgr : public TComponentSingleton<FlakyMgr> {
public:
    static constexpr std::string_view kAbsolutePath = SingletonPath::kGameMgr;
    void OnSingletonInit() override {
        ++initCount;
        if (s_Failures > 0) {
            // Counted down before the throw, so the next attempt gets further and the counter is
            // back at 0 for other tests.
            --s_Failures;
            throw std::runtime_error("tables not ready");
        }
    }
    int initCount = 0;
    // Static, because a test has to set it before the first S() call, when there is no instance
    // yet.
    static inline int s_Failures = 0;
};

class TComponentSingletonTest : public Engine::Testing::EngineTest {
protected:

    // Being kept across loads shows as membership of a special scene.
    static bool IsKeptAcrossLoads(const Engine::GameObject* go) {
        return go->GetScene() == Engine::SceneManager::GetDontDestroyOnLoadScene();
    }
};

TEST_F(TComponentSingletonTest, PathBuildsAKeptRootWithTheChildAndASecondClassSharesIt) {
    FakeLoopMgr* loop = FakeLoopMgr::S();
    ASSERT_NE(loop, nullptr);
    Engine::GameObject* app = Engine::GameObject::Find("[App]");
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(app->GetParent(), nullptr);
    EXPECT_TRUE(IsKeptAcrossLoads(app));
    ASSERT_EQ(app->GetChildCount(), 1);
    Engine::GameObject* child = app->GetChild(0);
    EXPECT_EQ(child->GetName(), "AppLoopMgr");
    EXPECT_EQ(loop->GetGameObject(), child);
    EXPECT_EQ(loop->initCount, 1);

    FakeMainThreadHandler* handler = FakeMainThreadHandler::S();
    ASSERT_NE(handler, nullptr);
    // Both paths lead to the same object, so the second class adds a component there and no new
    // child.
    EXPECT_EQ(handler->GetGameObject(), child);
    EXPECT_EQ(app->GetChildCount(), 1);
    EXPECT_EQ(Engine::GameObject::Find("[App]"), app);

    EXPECT_EQ(FakeLoopMgr::S(), loop);
    EXPECT_EQ(loop->initCount, 1);
}

TEST_F(TComponentSingletonTest, AnInstanceAlreadyInTheSceneIsReusedAndInitialisedOnceAtFirstAccess) {
    Engine::GameObject* placed = Engine::GameObject::Create("PlacedByScene");
    PathlessMgr* inScene = placed->AddComponent<PathlessMgr>();
    // Adding the component by hand does not initialise it; the first S() does.
    EXPECT_EQ(inScene->initCount, 0);

    EXPECT_EQ(PathlessMgr::S(), inScene);
    EXPECT_EQ(PathlessMgr::S(), inScene);
    EXPECT_EQ(inScene->initCount, 1);
    // Had S() missed the placed instance, it would have built an object of this name.
    EXPECT_EQ(Engine::GameObject::Find("Singleton of PathlessMgr"), nullptr);
}

TEST_F(TComponentSingletonTest, WithoutAPathTheSingletonGetsAKeptObjectOfItsOwn) {
    PathlessMgr* mgr = PathlessMgr::S();
    ASSERT_NE(mgr, nullptr);
    Engine::GameObject* go = mgr->GetGameObject();
    EXPECT_EQ(go->GetName(), "Singleton of PathlessMgr");
    EXPECT_EQ(go->GetParent(), nullptr);
    EXPECT_TRUE(IsKeptAcrossLoads(go));
}

TEST_F(TComponentSingletonTest, ADestroyedInstanceCountsAsNoneAndIsCreatedAgain) {
    PathlessMgr* first = PathlessMgr::S();
    // Saved now because first must not be read after its object is destroyed. Comparing ids is
    // also more reliable than comparing addresses, which can be reused.
    const int firstId = first->GetInstanceId();
    Engine::Object::DestroyImmediate(first->GetGameObject());
    Step();
    PathlessMgr* second = PathlessMgr::S();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->GetInstanceId(), firstId);
    // The new instance gets an init of its own.
    EXPECT_EQ(second->initCount, 1);
}

TEST_F(TComponentSingletonTest, AfterQuitNothingIsCreatedAndALiveInstanceIsReturnedUntilDestroyed) {
    // Created before the quit flag is set, since afterwards S() creates nothing.
    FakeLoopMgr* alive = FakeLoopMgr::S();
    ComponentSingleton::SetIsApplicationQuit(true);
    const int objectCount = Engine::World::Get().GetGameObjectCount();

    EXPECT_EQ(PathlessMgr::S(), nullptr);
    // The direct way of creating obeys the flag as well.
    EXPECT_EQ(ComponentSingleton::CreateComponentSingleton<PathlessMgr>(), nullptr);
    // The count shows that no empty object was left behind either.
    EXPECT_EQ(Engine::World::Get().GetGameObjectCount(), objectCount);

    EXPECT_EQ(FakeLoopMgr::S(), alive);
    // Destroys the component and not its object. With no live instance left and creation blocked,
    // S() has nothing to return.
    Engine::Object::DestroyImmediate(alive);
    EXPECT_EQ(FakeLoopMgr::S(), nullptr);

    // A new run (world reset) may create managers again.
    Driver().Reset();
    EXPECT_FALSE(ComponentSingleton::isApplicationQuit());
    EXPECT_NE(PathlessMgr::S(), nullptr);
}

TEST_F(TComponentSingletonTest, ASingletonAskingForItselfFromWakeAndInitIsMadeAndInitialisedOnce) {
    SelfAskingMgr* mgr = SelfAskingMgr::S();
    ASSERT_NE(mgr, nullptr);
    EXPECT_EQ(mgr->initCount, 1);
    EXPECT_EQ(mgr->seenInAwake, mgr);
    EXPECT_EQ(mgr->seenInInit, mgr);
    Engine::GameObject* game = Engine::GameObject::Find("[Game]");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->GetChildCount(), 1);
    // A second component here would mean that the nested S() in Awake had created its own.
    EXPECT_EQ(game->GetChild(0)->GetComponents<SelfAskingMgr>().size(), 1u);
}

TEST_F(TComponentSingletonTest, AFailedInitPassesOnAndRunsAgainOnTheSameComponentNextTime) {
    FlakyMgr::s_Failures = 1;
    // The component is already in place when its init throws, and the exception passes through S()
    // to the caller.
    EXPECT_THROW((void)FlakyMgr::S(), std::runtime_error);
    FlakyMgr* mgr = FlakyMgr::S();
    ASSERT_NE(mgr, nullptr);
    // One failed and one successful run, both counted on the same component: a failed init does
    // not count as done.
    EXPECT_EQ(mgr->initCount, 2);
    EXPECT_EQ(Engine::GameObject::Find("[Game]")->GetChild(0)->GetComponents<FlakyMgr>().size(), 1u);
}

}  // namespace
}  // namespace Halvern
