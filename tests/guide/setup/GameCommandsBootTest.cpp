/*
 * Boots the game to its home screen and runs single guide commands directly, with no guide or step
 * around them, then checks their effect on the live UI. One test enters a battle and toggles the
 * pause button through a run of parameters; the other waits for a floating message to show a
 * looked-up text. Parameters go in before Start, since the effect is checked from there on.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/TDLanguageTable.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/GamingPanel.h"
#include "guide/game/FlowCommands.h"
#include "guide/game/WordsCommands.h"
#include "tests/guide/setup/GuideBootFixture.h"

#include <gtest/gtest.h>

#include <string>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The game's flow and words commands on the booted game, run as a step runs them.
class GameCommandsBootTest : public GuideBootFixture {
protected:
    // Wraps one string as a parameter list with a single value, the form SetParam takes.
    static Halvern::GuideArgs Args(const std::string& text) {
        return Halvern::GuideArgs(std::in_place, Halvern::GuideParams{Engine::Value(text)});
    }
};

TEST_F(GameCommandsBootTest, ThePauseCommandHidesAndShowsTheBattlesPauseButton) {
    ASSERT_TRUE(BootOrganicToHome());
    // Seeded before the scene change, so random draws made while the battle is set up begin from a
    // fixed state.
    Halvern::RandomHelper::seed = 20261227;
    Flow()->ChangeScene(SceneEnum::Gaming, false, {1});
    ASSERT_TRUE(RunUntil([] {
        BattleMgr* battle = BattleMgr::Find();
        return battle && battle->player() && !Flow()->isLoading() && !IsPanelOpen(UIID::BattleHintPanel);
    }, 900));
    auto* hud = dynamic_cast<GamingPanel*>(FindPanel(UIID::GamingPanel));
    ASSERT_NE(hud, nullptr);
    Engine::Transform* pause = hud->GetTransform()->Find("Top/Pause");
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->GetGameObject()->IsActiveSelf());

    struct Case {
        const char* param;  // "" without a parameter
        bool isShown;
    };
    // The order matters, as each case starts from the state the last one left: the second "0"
    // hides the button again so that the empty case has something to show.
    const Case cases[] = {{"0", false}, {"false", false}, {"1", true}, {"0", false}, {"", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.param);
        RefreshPauseCommand command;
        // The empty case skips SetParam altogether, so the command runs with no arguments rather
        // than with an empty string.
        if (*c.param) command.SetParam(Args(c.param));
        command.Start();
        EXPECT_EQ(pause->GetGameObject()->IsActiveSelf(), c.isShown);
        command.Finish(false);
        StepFrames(2);
        EXPECT_EQ(pause->GetGameObject()->IsActiveSelf(), c.isShown) << "the step's end restores nothing";
    }
}

TEST_F(GameCommandsBootTest, TheFloatingMessageShowsTheLanguageTablesText) {
    ASSERT_TRUE(BootOrganicToHome());
    const std::string text = Halvern::TDLanguageTable::Get("common_ok");
    // If the lookup gave back the key itself, the wait below could not tell a translated message
    // from the raw key.
    ASSERT_NE(text, "common_ok");
    FloatWordsCommand command;
    command.SetParam(Args("common_ok"));
    command.Start();
    ASSERT_TRUE(RunUntil([&text] { return FloatMessageShows(text); }, 30));
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif  // FM_BUILD_PACKAGE
