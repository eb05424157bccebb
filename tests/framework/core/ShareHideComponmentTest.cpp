/*
 * Checks a component that hides objects while a share picture is captured and shows them again
 * afterwards. It is driven by two events sent through the EventSystem, one at the begin and one at
 * the end of the capture. With targets set it switches those, and without them the object it sits
 * on.
 */
#include "framework/core/ShareHideComponment.h"

#include "engine/scene/GameObject.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

using Halvern::EngineEventID;
using Halvern::EventSystem;
using Halvern::ShareHideComponment;

namespace {

class ShareHideComponmentTest : public Engine::Testing::EngineTest {};

}  // namespace

TEST_F(ShareHideComponmentTest, HidesItsTargetsForTheCaptureAndShowsThemAfter) {
    Engine::GameObject* badge = Engine::GameObject::Create("Badge");
    Engine::GameObject* name = Engine::GameObject::Create("Name");
    Engine::GameObject* holder = Engine::GameObject::Create("Holder");
    holder->AddComponent<ShareHideComponment>()->SetTargets({badge, name});

    EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);
    EXPECT_FALSE(badge->IsActiveSelf());
    EXPECT_FALSE(name->IsActiveSelf());
    // The holder is not among the targets, so it stays visible: given targets replace the
    // component's own object.
    EXPECT_TRUE(holder->IsActiveSelf());
    EventSystem::S().Send(EngineEventID::OnShareCaptureEnd);
    EXPECT_TRUE(badge->IsActiveSelf());
    EXPECT_TRUE(name->IsActiveSelf());
}

TEST_F(ShareHideComponmentTest, WithoutTargetsItsOwnObjectHidesAndStillHearsTheEnd) {
    Engine::GameObject* watermark = Engine::GameObject::Create("Watermark");
    watermark->AddComponent<ShareHideComponment>();
    EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);
    EXPECT_FALSE(watermark->IsActiveSelf());
    // The component's object is inactive by now. If it stopped listening on being deactivated, it
    // would miss this event and stay hidden for good.
    EventSystem::S().Send(EngineEventID::OnShareCaptureEnd);
    EXPECT_TRUE(watermark->IsActiveSelf());
}

TEST_F(ShareHideComponmentTest, ADestroyedComponentStopsListening) {
    Engine::GameObject* watermark = Engine::GameObject::Create("Watermark");
    watermark->AddComponent<ShareHideComponment>();
    Driver().Reset();
    EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);  // would reach a dead listener
    EventSystem::S().Send(EngineEventID::OnShareCaptureEnd);
    // Getting here without a crash is the whole check.
    SUCCEED();
}
