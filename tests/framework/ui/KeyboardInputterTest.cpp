/*
 * Checks how key monitors turn a key's state into begin, press and end calls, frame by frame. A
 * host component polls the inputter in LateUpdate, and each monitor appends its tag and phase to
 * one shared list, so the list shows both which callbacks ran and in what order.
 */
#include "framework/ui/KeyboardInputter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "tests/support/EngineTest.h"

namespace UITest {
namespace {

using ::testing::ElementsAre;

class InputterHost : public Engine::Behaviour {
public:
    Halvern::KeyboardInputter inputter;

protected:
    void LateUpdate() override { inputter.AfterFrameUpdate(); }
};

class KeyboardInputterTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Host = Engine::GameObject::Create("Keys")->AddComponent<InputterHost>();
    }
    // The tag is captured by value because the callbacks run after this call has returned.
    void Monitor(Engine::KeyCode key, const std::string& tag) {
        m_Host->inputter.RegisterKeyCodeMonitor(
            key, Halvern::Run<>([this, tag] { m_Calls.push_back(tag + " begin"); }),
            Halvern::Run<>([this, tag] { m_Calls.push_back(tag + " end"); }),
            Halvern::Run<>([this, tag] { m_Calls.push_back(tag + " press"); }));
    }
    InputterHost* m_Host = nullptr;
    std::vector<std::string> m_Calls;
};

TEST_F(KeyboardInputterTest, AKeyHeldForThreeFramesBeginsPressesAndEnds) {
    Monitor(Engine::KeyCode::kF1, "F1");
    Engine::Input::InjectKeyDown(Engine::KeyCode::kF1);
    StepFrames(3);
    Engine::Input::InjectKeyUp(Engine::KeyCode::kF1);
    StepFrames(2);
    // Of the three held frames the first gives begin and the other two give press. The first frame
    // after release gives end, and the last frame adds nothing.
    EXPECT_THAT(m_Calls, ElementsAre("F1 begin", "F1 press", "F1 press", "F1 end"));
}

TEST_F(KeyboardInputterTest, MonitorsRunLastRegisteredFirstAndStopWhenDisabledOrReleased) {
    Monitor(Engine::KeyCode::kF2, "first");
    Monitor(Engine::KeyCode::kF2, "second");
    m_Host->inputter.RegisterKeyCodeMonitor(Engine::KeyCode::kF2, nullptr, nullptr, nullptr);  // all null: skipped
    Engine::Input::InjectKeyDown(Engine::KeyCode::kF2);
    Step();
    EXPECT_THAT(m_Calls, ElementsAre("second begin", "first begin"));
    m_Host->inputter.SetEnabled(false);
    Step();
    EXPECT_EQ(m_Calls.size(), 2u);
    m_Host->inputter.Release();
    m_Host->inputter.SetEnabled(true);
    Step();
    // F2 was not released, so a monitor that had survived Release would add a call here.
    EXPECT_EQ(m_Calls.size(), 2u);
    EXPECT_EQ(m_Host->inputter.monitorCount(), 0);
}

}  // namespace
}  // namespace UITest
