/*
 * Tests two components that switch objects on and off. One mirrors a toggle's value onto a pair of
 * child objects and is built from a parsed template, so its references are resolved as they would
 * be for a real prefab. The other hides its own object after a delay, which is measured here in
 * frames of 0.1 s.
 */
#include "framework/ui/ToggleExtend.h"

#include "framework/ui/AutoDisableBehaviour.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/assets/EngineComponents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class ToggleExtendTest : public Engine::Testing::EngineTest {};

TEST_F(ToggleExtendTest, ShowsTheStateObjectOfTheToggleValue) {
    auto& registry = Engine::ComponentRegistry::Get();
    // Both registrations precede the parsing, because the template names its components by type
    // and needs the engine's Toggle as well as ToggleExtend.
    Engine::RegisterEngineComponents(registry);
    registry.Register<Halvern::ToggleExtend>();
    std::vector<Engine::TemplateProblem> problems;
    auto tmpl = Engine::Template::Parse("Sound", R"({
        "name": "Sound",
        "rect": {}, "components": [ { "type": "Toggle", "isOn": true },
                        { "type": "ToggleExtend", "m_EnableStateRoot": { "ref": "On" },
                          "m_DisableStateRoot": { "ref": "Off" } } ],
        "children": [ { "name": "On" }, { "name": "Off" } ] })",
                                        problems);
    // Prints the first parse problem on failure, with an empty text when none was recorded, so the
    // vector is not indexed while empty.
    ASSERT_NE(tmpl, nullptr) << (problems.empty() ? "" : problems[0].text);
    Engine::GameObject* go = Engine::Instantiate(tmpl);
    ASSERT_NE(go, nullptr);
    auto* toggle = go->GetComponent<Engine::Toggle>();
    ASSERT_NE(toggle, nullptr);
    Engine::GameObject* on = go->GetTransform()->Find("On")->GetGameObject();
    Engine::GameObject* off = go->GetTransform()->Find("Off")->GetGameObject();
    EXPECT_TRUE(on->IsActiveSelf());  // the present value is applied when it wakes
    EXPECT_FALSE(off->IsActiveSelf());
    // The toggle woke up on, so starting with false makes every pass a real change of value.
    for (bool isOn : {false, true, false}) {
        SCOPED_TRACE(isOn);
        toggle->SetIsOn(isOn);
        EXPECT_EQ(on->IsActiveSelf(), isOn);
        EXPECT_EQ(off->IsActiveSelf(), !isOn);
    }
}

TEST_F(ToggleExtendTest, WithoutStateRootsOrToggleNothingFails) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Bare");
    go->AddComponent<Halvern::ToggleExtend>();  // no toggle: it does nothing
    auto* toggle = Engine::GameObject::CreateWith<Engine::RectTransform>("Sound")->AddComponent<Engine::Toggle>();
    toggle->GetGameObject()->AddComponent<Halvern::ToggleExtend>();
    // Flips whatever value the toggle has, so a change is certain and the component has to handle
    // it with neither state root set.
    toggle->SetIsOn(!toggle->GetIsOn());
    Engine::Object::Destroy(go);
    Step();
}

class AutoDisableBehaviourTest : public Engine::Testing::EngineTest {};

TEST_F(AutoDisableBehaviourTest, HidesAfterTheDelayUnlessDisabledFirst) {
    Engine::GameObject* go = Engine::GameObject::Create("Tip");
    // The object is inactive while the delay is set, so the wait starts with the 2 s already in
    // place when it is activated.
    go->SetActive(false);
    auto* behaviour = go->AddComponent<Halvern::AutoDisableBehaviour>();
    behaviour->SetDelayTime(2.f);
    go->SetActive(true);
    StepFrames(15, 0.1f);  // 1.5 s
    EXPECT_TRUE(go->IsActiveSelf());
    behaviour->SetEnabled(false);  // cancels the timer
    // Brings the total to 3.5 s, well past the delay, so the object is still shown only because
    // disabling stopped the timer.
    StepFrames(20, 0.1f);
    EXPECT_TRUE(go->IsActiveSelf());
    behaviour->SetEnabled(true);  // a new 2 s wait
    // A resumed timer would have had 0.5 s left and would have hidden the object by now. Still
    // being shown after 1.5 s proves that the wait began again from zero.
    StepFrames(15, 0.1f);
    EXPECT_TRUE(go->IsActiveSelf());
    // One more second makes 2.5 s since enabling, past the 2 s delay.
    StepFrames(10, 0.1f);
    EXPECT_FALSE(go->IsActiveSelf());
}

TEST_F(AutoDisableBehaviourTest, NoDelayNeverHides) {
    Engine::GameObject* go = Engine::GameObject::Create("Tip");
    go->AddComponent<Halvern::AutoDisableBehaviour>();
    // No delay was set, and 5 s pass without the object being hidden.
    StepFrames(50, 0.1f);
    EXPECT_TRUE(go->IsActiveSelf());
}

}  // namespace
