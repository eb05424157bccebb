/*
 * Checks the lookup of scene objects by a path of names separated by slashes, with optional
 * building of the missing ones. The fixture sets up [Tools]/UIMgr/Hidden, and the tests call
 * FindSceneObject with two flags: the first allows building, the second keeps a newly built root
 * across scene loads. Existing objects are reused, and an existing root is not moved to the kept
 * scene.
 */
#include "framework/core/SceneObjectHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "tests/support/EngineTest.h"

namespace Halvern {
namespace {

class SceneObjectHelperTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // [Tools] / UIMgr, with an inactive child "Hidden" under UIMgr.
        m_Tools = Engine::GameObject::Create("[Tools]");
        m_UIMgr = Engine::GameObject::Create("UIMgr", m_Tools->GetTransform());
        m_Hidden = Engine::GameObject::Create("Hidden", m_UIMgr->GetTransform());
        // Inactive, so that the lookup is shown to reach objects that are switched off.
        m_Hidden->SetActive(false);
    }

    Engine::GameObject* m_Tools = nullptr;
    Engine::GameObject* m_UIMgr = nullptr;
    Engine::GameObject* m_Hidden = nullptr;
};

TEST_F(SceneObjectHelperTest, FindsWithoutBuilding) {
    struct Case {
        const char* path;
        Engine::GameObject* expected;
    };
    const Case cases[] = {
        {"[Tools]", m_Tools},
        {"[Tools]/UIMgr", m_UIMgr},
        {"[Tools]/UIMgr/Hidden", m_Hidden},  // inactive children count
        {"[Tools]//UIMgr/", m_UIMgr},         // empty names are skipped
        {"", nullptr},
        {"/", nullptr},
        {"[Tools]/Missing", nullptr},
        {"[App]/UIMgr", nullptr},
    };
    // Taken after the set-up, so a lookup that wrongly builds something shows in the count even
    // when its result is right.
    const int objectCount = Engine::World::Get().GetGameObjectCount();
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.path);
        // The last flag is on but has no effect here, as nothing gets built.
        EXPECT_EQ(SceneObjectHelper::FindSceneObject(tc.path, false, true), tc.expected);
    }
    EXPECT_EQ(Engine::World::Get().GetGameObjectCount(), objectCount);
}

TEST_F(SceneObjectHelperTest, BuildsOnlyWhatIsMissingAndKeepsOnlyANewRoot) {
    Engine::GameObject* timer = SceneObjectHelper::FindSceneObject("[Tools]/Timer", true, true);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->GetParent(), m_Tools);
    // UIMgr from the set-up plus the new Timer: the existing [Tools] was extended, not duplicated.
    EXPECT_EQ(m_Tools->GetChildCount(), 2);
    // The existing root stays in its scene.
    EXPECT_NE(m_Tools->GetScene(), Engine::SceneManager::GetDontDestroyOnLoadScene());

    // No part of this path exists yet, so three objects are built, one under the other.
    Engine::GameObject* deep = SceneObjectHelper::FindSceneObject("[SDK]/Ads/Reward", true, true);
    ASSERT_NE(deep, nullptr);
    Engine::GameObject* sdk = Engine::GameObject::Find("[SDK]");
    ASSERT_NE(sdk, nullptr);
    // Two steps up from Reward, past Ads, lies the root.
    EXPECT_EQ(deep->GetParent()->GetParent(), sdk);
    EXPECT_EQ(sdk->GetScene(), Engine::SceneManager::GetDontDestroyOnLoadScene());

    // With the last flag off a new root is still built but stays out of the kept scene.
    Engine::GameObject* loose = SceneObjectHelper::FindSceneObject("[Loose]", true, false);
    ASSERT_NE(loose, nullptr);
    EXPECT_NE(loose->GetScene(), Engine::SceneManager::GetDontDestroyOnLoadScene());

    // Asking again finds the same objects.
    EXPECT_EQ(SceneObjectHelper::FindSceneObject("[SDK]/Ads/Reward", true, true), deep);
    // An empty path names no object, so even with building allowed there is nothing to create.
    EXPECT_EQ(SceneObjectHelper::FindSceneObject("", true, true), nullptr);
}

}  // namespace
}  // namespace Halvern
