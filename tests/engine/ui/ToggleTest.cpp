/*
 * Exercises Toggle alone and inside a ToggleGroup, from code and by tapping, and checks both the
 * final state and the notifications sent on the way. MakeToggle gives each toggle a listener that
 * appends its name and new state to the shared m_Events, so one list shows the order across
 * toggles. Toggles join the group after they are made, and tests clear the list where earlier
 * events would get in the way.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"
#include "tests/engine/ui/UITestFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ToggleTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        MakeEventSystem();
        m_Canvas = MakeCanvas("Root");
        m_Group = m_Canvas->GetGameObject()->AddComponent<ToggleGroup>();
    }

    Toggle* MakeToggle(const std::string& name, Vector2 position, bool isOn) {
        Image* background = MakeImage(name, m_Canvas->GetTransform(), position, {100, 100});
        Image* check = MakeImage(name + "Check", background->GetTransform(), {}, {60, 60});
        Toggle* toggle = background->GetGameObject()->AddComponent<Toggle>();
        toggle->SetGraphic(check);
        // The starting state is set silently and before the listener is added, so building a
        // toggle leaves nothing in m_Events.
        toggle->SetIsOnWithoutNotify(isOn);
        // The name is captured by value, because the listener outlives the argument that the
        // reference points to.
        toggle->onValueChanged.AddListener(Delegate<void(bool)>::FromLambda(
            1, [this, name](bool on) { m_Events.push_back(name + (on ? ":on" : ":off")); }));
        return toggle;
    }

    Canvas* m_Canvas = nullptr;
    ToggleGroup* m_Group = nullptr;
    std::vector<std::string> m_Events;
};

TEST_F(ToggleTest, SettingFromCodeNotifiesUnlessAskedNotTo) {
    Toggle* sound = MakeToggle("Sound", {}, false);
    sound->SetIsOn(true);
    sound->SetIsOn(true);  // unchanged: no second event
    sound->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(sound->GetIsOn());
    EXPECT_THAT(m_Events, ElementsAre("Sound:on"));
}

TEST_F(ToggleTest, AClickFlipsItAndTheCheckmarkFollows) {
    Toggle* sound = MakeToggle("Sound", {}, false);
    // Without a transition the checkmark's alpha can be read as exactly 0 or 1 straight after a
    // tap, with no fade to wait for.
    sound->SetToggleTransition(Toggle::ToggleTransition::kNone);
    EXPECT_FLOAT_EQ(sound->GetGraphic()->GetTintColor().a, 0.f);
    Tap(kCentre);
    EXPECT_TRUE(sound->GetIsOn());
    EXPECT_FLOAT_EQ(sound->GetGraphic()->GetTintColor().a, 1.f);
    Tap(kCentre);
    EXPECT_FALSE(sound->GetIsOn());
    EXPECT_THAT(m_Events, ElementsAre("Sound:on", "Sound:off"));
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    Toggle* a = MakeToggle("A", {-200, 0}, true);
    Toggle* b = MakeToggle("B", {200, 0}, false);
    a->SetGroup(m_Group);
    b->SetGroup(m_Group);

    b->SetIsOn(true);
    EXPECT_FALSE(a->GetIsOn());
    // A reports off before B reports on, so a listener reacting to B finds A already switched off.
    EXPECT_THAT(m_Events, ElementsAre("A:off", "B:on"));

    m_Events.clear();
    b->SetIsOn(false);  // the last one on cannot be switched off
    EXPECT_TRUE(b->GetIsOn());
    EXPECT_THAT(m_Events, IsEmpty());
    // A tap on B reaches the toggle by way of the event system, yet must be refused just like the
    // call from code, and without an event.
    Tap(kCentre + Vector2{200, 0});
    EXPECT_TRUE(b->GetIsOn());
    EXPECT_THAT(m_Events, IsEmpty());

    // With this allowed, the call refused above succeeds and the group may be left with none on.
    m_Group->SetAllowSwitchOff(true);
    b->SetIsOn(false);
    EXPECT_FALSE(m_Group->AnyTogglesOn());
    EXPECT_THAT(m_Events, ElementsAre("B:off"));
}

TEST_F(ToggleTest, SwitchingAllOffAndValidState) {
    Toggle* a = MakeToggle("A", {-200, 0}, false);
    Toggle* b = MakeToggle("B", {200, 0}, false);
    a->SetGroup(m_Group);
    b->SetGroup(m_Group);
    Step();  // the group starts: one must be on
    // Neither toggle was on, so the group turns on A, the first to join.
    EXPECT_TRUE(a->GetIsOn());
    EXPECT_EQ(m_Group->GetFirstActiveToggle(), a);

    m_Events.clear();
    // The argument asks for no events. A goes off although the group does not allow switching off,
    // and that setting must come through unchanged.
    m_Group->SetAllTogglesOff(false);
    EXPECT_FALSE(a->GetIsOn());
    EXPECT_THAT(m_Events, IsEmpty());
    EXPECT_FALSE(m_Group->GetAllowSwitchOff());
}

TEST_F(ToggleTest, LeavingTheGroupFreesTheOthers) {
    Toggle* a = MakeToggle("A", {-200, 0}, true);
    Toggle* b = MakeToggle("B", {200, 0}, false);
    a->SetGroup(m_Group);
    b->SetGroup(m_Group);
    // Deactivating A takes it out of the group but leaves its state alone, so B going on has no
    // claim on it and both are on at the end.
    a->GetGameObject()->SetActive(false);
    b->SetIsOn(true);
    EXPECT_TRUE(a->GetIsOn());  // not a member while inactive
    EXPECT_THAT(m_Group->ActiveToggles(), ElementsAre(b));
}

}  // namespace
}  // namespace Engine::Testing
