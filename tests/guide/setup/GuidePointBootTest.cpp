/*
 * Boots the game to its home screen, moves to the level map and then to a board, and at each place
 * starts one pointing command built from a config cell. Starting the command fills
 * GuidePointing::Targets(), and the hand panel opens within the next frames over what was found.
 * Each scene has to be loaded and settled before its command starts, because the answer comes from
 * the objects living in that scene. The map's command is finished, and its hand gone, before the
 * board is entered.
 */
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/ui/UIMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/board/SceneGameCtrller.h"
#include "game/boot/LevelButtonCtrller.h"
#include "game/boot/SceneLogicMgr.h"
#include "guide/core/AbstractGuideCommand.h"
#include "guide/core/GuideConfigParamProcess.h"
#include "guide/game/GuidePointing.h"
#include "guide/ui/SimpleGuideHandPanel.h"
#include "tests/guide/setup/GuideBootFixture.h"

#include <cmath>

#ifdef FM_BUILD_PACKAGE

namespace Fenmark::Game::Testing {
namespace {

// The booted game's own map and board answer the pointing commands, and the shipped hand
// panel shows where they point.
class GuidePointBootTest : public GuideBootFixture {
protected:
    // Null both when the cell fails to parse and when it holds more or fewer than one command, so
    // a test's null check covers a mistyped cell too. The caller owns the command.
    static std::unique_ptr<Halvern::AbstractGuideCommand> Make(std::string_view cell) {
        auto commands = Halvern::GuideConfigParamProcess::LoadCommands(cell, {});
        if (!commands || commands->size() != 1) return nullptr;
        return std::move(commands->front());
    }
    // Null while the panel is closed, which is how the tests see that a finish took the hand away.
    static SimpleGuideHandPanel* Hand() {
        return dynamic_cast<SimpleGuideHandPanel*>(FindPanel(UIID::SimpleGuideHandPanel));
    }
    static SceneGameCtrller* Board() { return Engine::Object::FindObjectOfType<SceneGameCtrller>(); }
};

TEST_F(GuidePointBootTest, TheLevelMapAndTheBoardShowTheirTargets) {
    ASSERT_TRUE(BootOrganicToHome());
    Flow()->ChangeScene(SceneEnum::LevelMap, false);
    ASSERT_TRUE(RunUntil([] { return Flow()->CurSceneEnum() == SceneEnum::LevelMap && !Flow()->isLoading(); }, 900));
    Halvern::EventSystem::S().Send(EventID::OnChapterChoose, {Engine::Value(1)});
    // Thirty frames of 0.05 make 1.5 seconds of game time for the chosen chapter's map to settle.
    StepFrames(30, 0.05f);

    auto level = Make("GuideLevelCommand:1,0|0|0");
    ASSERT_NE(level, nullptr);
    level->Start();
    StepFrames(2);
    std::vector<GuidePointTarget> targets = GuidePointing::Targets();
    ASSERT_EQ(targets.size(), 1u);
    ASSERT_EQ(targets[0].nodes.size(), 1u);
    Engine::Transform* button = targets[0].nodes[0].Get();
    ASSERT_NE(button, nullptr);
    const auto* levelButton = button->GetGameObject()->GetComponent<LevelButtonCtrller>();
    ASSERT_NE(levelButton, nullptr);
    EXPECT_EQ(levelButton->levelId(), 1) << "a new player's current level";
    ASSERT_NE(Hand(), nullptr);
    EXPECT_EQ(Hand()->follow(), button);
    level->Finish(false);
    StepFrames(30, 0.05f);
    EXPECT_EQ(Hand(), nullptr);
    EXPECT_TRUE(GuidePointing::Targets().empty());

    // Set before the scene change, so that whatever the board draws while it is built repeats from
    // run to run.
    Halvern::RandomHelper::seed = 20261227;
    Flow()->ChangeScene(SceneEnum::Gaming, false, {1});
    ASSERT_TRUE(RunUntil([] { return Board() && !Board()->isGameLocked() && !Flow()->isLoading(); }, 900));
    StepFrames(40);
    auto eliminate = Make("GuideEliminateCommand:0");
    ASSERT_NE(eliminate, nullptr);
    eliminate->Start();
    targets = GuidePointing::Targets();
    ASSERT_EQ(targets.size(), 1u) << "the board answers inside the send";
    EXPECT_TRUE(targets[0].isBoardPosition);
    bool isOnACell = false;
    // Stops at the first cell within 0.01 of the target in x and in y; z is not compared.
    for (int i = 0; i < Board()->level().CellCount() && !isOnACell; ++i) {
        const Engine::Vector3 cell = Board()->GetTilePos(i);
        isOnACell = std::abs(cell.x - targets[0].position.x) < 0.01f && std::abs(cell.y - targets[0].position.y) < 0.01f;
    }
    EXPECT_TRUE(isOnACell) << "the pointed block sits on a board cell";
    StepFrames(2);
    ASSERT_NE(Hand(), nullptr);
    eliminate->Finish(true);
    StepFrames(30, 0.05f);
    EXPECT_EQ(Hand(), nullptr) << "a finish with clean-up closes the hand whatever its flag";
}

}  // namespace
}  // namespace Fenmark::Game::Testing

#endif
