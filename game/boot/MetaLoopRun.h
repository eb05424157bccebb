#pragma once

#include "game/boot/AutoPlayer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class HeadlessDriver;
class HeadlessInput;
class GameObject;
}  // namespace Engine

namespace Fenmark::Game {

// A new player's first day and the next morning, played headless through the panels by
// touches on their buttons, for the end-to-end test and its benchmark. Each step starts
// where the last one left the game (the level map with its bars, no popup open) and ends
// there again; false, with problem() saying where it stuck, when a screen or a button never
// came. The caller boots the game (first guide recorded finished) and moves the wall clock.
// Main thread only.
class MetaLoopRun {
public:
    static constexpr int kScreenFrames = 60 * 20;  // a screen that does not come in this many frames

    explicit MetaLoopRun(Engine::HeadlessDriver& driver);

    // The game quits (its save written on the way out) and starts again as a new process
    // would over the same data folder: the world torn down, the tables, save record, panel
    // list and scenes read afresh. The caller opens the first scene and runs the frames.
    static void Restart(Engine::HeadlessDriver& driver);
    // What a new process starts without, after the world is gone (a quit or a kill): the
    // tables, save record, panel list, stamina, chapter lists and scenes read afresh.
    static void ForgetProcessState();
    ~MetaLoopRun();
    MetaLoopRun(const MetaLoopRun&) = delete;
    MetaLoopRun& operator=(const MetaLoopRun&) = delete;

    // A new player's tutorial from the home screen, played by the player bot
    // (`TutorialFollower`, its first fights seeded); closeOther closes what only the layers
    // above see (an ad's screen). Done once no guide is left and the map is back.
    bool FollowTutorial(int seed, const std::function<bool()>& closeOther = [] { return false; });
    // The home screen's start button, then the level map with the hub's bars up.
    bool ToLevelMap();
    // Chapter 1's first level button, the entry panel's Enter, the board played by the bot;
    // each coin box's popup is collected; the result panel closed by its button once shown.
    bool WinFirstLevel(int seed);
    // The heroes page, the first owned hero's card, its info page's level-up button.
    bool LevelUpHero();
    // The hub's summon button, one summon, its reveal and result closed.
    bool Summon();
    // Once a summon's reveal is up: the reveal and the result led on as each button shows,
    // then the altar closed.
    bool EndSummon();
    // The hub's sign-in button, the sign-in, the reward popup closed.
    bool SignIn();
    // The homeland page, the first locked building the progress opens, its unlock button.
    bool UnlockBuilding();
    // The homeland page with a building's harvest bubble up; the bubble tapped.
    bool Harvest();
    // The task page, the first claimable task's Get.
    bool ClaimTask();

    [[nodiscard]] const AutoPlayer::Result& levelResult() const { return m_LevelResult; }
    [[nodiscard]] int boxesCollected() const { return m_BoxesCollected; }  // coin box popups of the fight
    [[nodiscard]] const std::string& harvestedBuilding() const { return m_Harvested; }
    [[nodiscard]] int claimedTask() const { return m_ClaimedTask; }
    [[nodiscard]] const std::string& problem() const { return m_Problem; }

private:
    bool Fail(std::string problem);
    // Steps until the node at the path is shown and its button takes touches, then taps it.
    bool TapWhenShown(const std::string& path, int maxFrames = kScreenFrames);
    bool TapObject(Engine::GameObject* object);
    bool WaitPanel(int id, bool isOpen, int maxFrames = kScreenFrames);
    bool SwitchMenu(std::string_view button, int panelId);
    bool CloseRewardPopup();
    bool BackToMap();
    void Settle(int frames = 30);

    Engine::HeadlessDriver& m_Driver;
    std::unique_ptr<Engine::HeadlessInput> m_Input;
    AutoPlayer::Result m_LevelResult;
    int m_BoxesCollected = 0;
    std::string m_Harvested;
    int m_ClaimedTask = 0;
    std::string m_Problem;
};

}  // namespace Fenmark::Game
