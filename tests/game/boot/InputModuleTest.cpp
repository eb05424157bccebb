// The game manager's function keys in the booted game: each command once per press, on the
// release, and only behind the developer switch.
#include "tests/game/boot/MetaScreensFixture.h"

#include "engine/input/Input.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/InputModule.h"
#include "game/core/DeveloperSwitch.h"

#include <string>
#include <vector>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

class InputModuleTest : public MetaScreensFixture {
protected:
    void SetUp() override {
        MetaScreensFixture::SetUp();
        Halvern::EventSystem::S().Register(EventID::OnBuffAdd, Halvern::OnEvent(this, &InputModuleTest::OnBuff));
    }
    void TearDown() override {
        Halvern::EventSystem::S().UnRegister(EventID::OnBuffAdd, Halvern::OnEvent(this, &InputModuleTest::OnBuff));
        DeveloperSwitch::SetForTest(std::nullopt);
        MetaScreensFixture::TearDown();
    }
    void OnBuff(int /*key*/, const Halvern::EventParam& args) { m_Buffs.push_back(static_cast<int>(args.size())); }
    // The key held for some frames, then let go.
    void Hold(Engine::KeyCode key, int frames) {
        Engine::Input::InjectKeyDown(key);
        StepFrames(frames);
        m_WasOpenWhileHeld = IsPanelOpen(UIID::BattleHintPanel);
        Engine::Input::InjectKeyUp(key);
        StepFrames(3);
    }
    std::vector<int> m_Buffs;
    bool m_WasOpenWhileHeld = false;
};

TEST_F(InputModuleTest, AHeldKeyRunsItsCommandOnceWhenReleased) {
    Hold(Engine::KeyCode::kF5, 10);
    EXPECT_EQ(m_Buffs, (std::vector<int>{2})) << "one buff event of two empty entries per press";
    Hold(Engine::KeyCode::kF6, 1);
    EXPECT_EQ(m_Buffs, (std::vector<int>{2, 2}));
    Hold(Engine::KeyCode::kF3, 10);
    EXPECT_FALSE(m_WasOpenWhileHeld) << "nothing while the key is held";
    EXPECT_TRUE(RunUntil([] { return IsPanelOpen(UIID::BattleHintPanel); }, 30)) << "the stage banner on release";
    const int errors = Log().Count(Engine::LogKind::kError);
    Hold(Engine::KeyCode::kF1, 2);
    EXPECT_EQ(Log().Count(Engine::LogKind::kError), errors) << "outside a battle F1 has no hero and does nothing";
}

TEST_F(InputModuleTest, WithTheSwitchOffTheKeysDoNothing) {
    DeveloperSwitch::SetForTest(false);
    Hold(Engine::KeyCode::kF5, 3);
    Hold(Engine::KeyCode::kF3, 3);
    StepFrames(20);
    EXPECT_TRUE(m_Buffs.empty());
    EXPECT_FALSE(IsPanelOpen(UIID::BattleHintPanel));
}

TEST_F(InputModuleTest, ASceneLoadIsLogged) {
    Log().Clear();
    InputModule::OnSceneLoadResult("Gaming", true);
    InputModule::OnSceneLoadResult("Home", false);
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "SceneLoad:Gaming True"));
    EXPECT_TRUE(Log().Contains(Engine::LogKind::kInfo, "SceneLoad:Home False"));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
