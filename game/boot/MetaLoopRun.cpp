/*
 * Plays the game without a display: it taps buttons by their hierarchy path and steps frames until
 * a condition holds or a frame limit runs out. ToLevelMap and FollowTutorial start from the main
 * panel; the other steps expect the level map. Steps that switch to a menu page return through
 * BackToMap, while Summon and SignIn close their panels on the map itself. A step stops at its
 * first failure, returns false and leaves the reason in m_Problem.
 */
#include "game/boot/MetaLoopRun.h"

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/backend/headless/HeadlessInput.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "framework/core/RandomHelper.h"
#include "framework/data/AppConfig.h"
#include "framework/data/FileMgr.h"
#include "framework/data/FilePath.h"
#include "framework/data/ProjectPathConfig.h"
#include "framework/data/SaveCipherSettings.h"
#include "framework/data/TableMgr.h"
#include "framework/res/AssetDataTable.h"
#include "framework/ui/UIDataTable.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/UIMgr.h"
#include "game/boot/BotTouch.h"
#include "game/boot/ChapterButtonCtrller.h"
#include "game/boot/GameScenes.h"
#include "game/boot/GameWinPanel.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/boot/TutorialFollower.h"
#include "game/core/GameEnums.h"
#include "game/core/UIID.h"
#include "game/meta/BuildingItem.h"
#include "game/meta/StaminaMgr.h"
#include "game/meta/ViewChooseFriendItem.h"
#include "game/meta/ViewFightFriendItem.h"
#include "game/meta/ViewTaskItem.h"
#include "game/save/DailyTaskData.h"
#include "game/save/GameData.h"
#include "game/save/HomelandData.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDLevelConfigTable.h"

#include <utility>
#include <vector>

namespace Fenmark::Game {

namespace {
// At 64 frames a second this is 115200 frames.
constexpr int kFightFrames = 64 * 60 * 30;  // half an hour of game time
constexpr int kPopupSettleFrames = 40;      // a popup's entrance, in frames of the fight
constexpr int kTutorialFrames = 64 * 60 * 40;  // the first guide's fights and the later guides' limit

using BotTouch::IsMapIdle;
using BotTouch::IsPanelOpen;
using BotTouch::IsShownButton;
using BotTouch::PathOf;
int Id(UIID id) { return static_cast<int>(id); }

// The first shown card of a hero the player owns.
ViewChooseFriendItem* FindOwnedCard() {
    const GameData* data = PlayerInfoMgr::data();
    for (ViewChooseFriendItem* item : Engine::Object::FindObjectsOfType<ViewChooseFriendItem>()) {
        const FriendSaveData* hero = data ? data->friendsDatas.GetFriendSaveData(item->friendId()) : nullptr;
        // The save must hold the hero as unlocked, and the card must be active, since the caller
        // taps it next.
        if (hero && hero->IsUnlock() && item->GetGameObject()->IsActiveInHierarchy()) return item;
    }
    return nullptr;
}

}  // namespace

MetaLoopRun::MetaLoopRun(Engine::HeadlessDriver& driver)
    : m_Driver(driver), m_Input(std::make_unique<Engine::HeadlessInput>(driver)) {}

// Defaulted here, where HeadlessInput is a complete type, as its unique_ptr needs for the delete.
MetaLoopRun::~MetaLoopRun() = default;

void MetaLoopRun::Restart(Engine::HeadlessDriver& driver) {
    // The game quits before its settings and singletons are forgotten, so its shutdown still finds
    // them in place.
    driver.Quit();
    driver.Reset();
    ForgetProcessState();
}

// Static state survives a restart within one process, though a real start would begin without it.
// Each holder is reset here so the next boot reads configuration, paths, tables and save again. A
// new static that must not carry over from one boot to the next belongs in this list.
void MetaLoopRun::ForgetProcessState() {
    Halvern::AppConfig::Reset();  // read again, the guide switch with it
    Halvern::FilePath::ResetForTest();
    Halvern::SaveCipherSettings::ResetForTest();
    (void)Halvern::FileMgr::ResetInstance();
    Halvern::TableMgr::ResetInstance();
    (void)Halvern::AssetDataTable::ResetInstance();
    Halvern::ProjectPathConfig::Reset();
    Halvern::UIDataTable::ResetForTest();
    PlayerInfoMgr::ResetForTest();
    StaminaMgr::ResetForTest();
    TDLevelConfigTable::ForgetChapterLevels();
    GameScenes::RegisterAll();
}

// Returns false so that a step can fail with one return statement. A later failure replaces the
// earlier text.
bool MetaLoopRun::Fail(std::string problem) {
    m_Problem = std::move(problem);
    return false;
}

// Each frame lasts 0.05 s, so Settle(6) lets 0.3 s of game time pass.
void MetaLoopRun::Settle(int frames) { m_Driver.StepFrames(frames, 0.05f); }

bool MetaLoopRun::TapObject(Engine::GameObject* object) {
    if (!IsShownButton(object)) return false;
    const bool isTapped = m_Input->Tap(PathOf(object));
    // One frame passes after the tap, so the game has handled it before the caller looks at the
    // outcome.
    m_Driver.Step();
    return isTapped;
}

bool MetaLoopRun::TapWhenShown(const std::string& path, int maxFrames) {
    if (!m_Driver.RunUntil([&] { return IsShownButton(Engine::GameObject::Find(path)); }, maxFrames)) {
        return Fail(Engine::Format("'{0}' never showed", path));
    }
    // The object is looked up again, as it may have been created only during the wait.
    if (!TapObject(Engine::GameObject::Find(path))) return Fail(Engine::Format("'{0}' took no tap", path));
    return true;
}

// Waits for either direction: true for the panel to open, false for it to close. It returns at
// once if the panel is already in that state.
bool MetaLoopRun::WaitPanel(int id, bool isOpen, int maxFrames) {
    const UIID panel = static_cast<UIID>(id);
    if (m_Driver.RunUntil([&] { return IsPanelOpen(panel) == isOpen; }, maxFrames)) return true;
    return Fail(Engine::Format("panel {0} did not {1}", Engine::EnumName(panel), isOpen ? "open" : "close"));
}

bool MetaLoopRun::SwitchMenu(std::string_view button, int panelId) {
    if (!TapWhenShown(Engine::Format("MenuBarPanel/Bar/Buttons/{0}/Unselect/Bg", std::string(button)))) return false;
    // A negative id skips the wait. BackToMap uses this, because it waits for the idle map instead
    // of a panel.
    if (panelId >= 0 && !WaitPanel(panelId, true)) return false;
    Settle();
    return true;
}

bool MetaLoopRun::BackToMap() {
    if (!SwitchMenu("Chapter", -1)) return false;
    if (!m_Driver.RunUntil(IsMapIdle, kScreenFrames)) return Fail("the level map did not come back");
    Settle();
    return true;
}

bool MetaLoopRun::CloseRewardPopup() {
    if (!WaitPanel(Id(UIID::GetRewardPanel), true)) return false;
    if (!TapWhenShown("GetRewardPanel/Box/Close")) return false;
    // Waits until the popup is gone, so the caller's next tap isn't made with it still open.
    return WaitPanel(Id(UIID::GetRewardPanel), false);
}

// Lets the follower act once a frame until it finishes; closeOther is handed to it for panels
// outside the guide.
bool MetaLoopRun::FollowTutorial(int seed, const std::function<bool()>& closeOther) {
    if (!WaitPanel(Id(UIID::MainPanel), true)) return false;
    Halvern::RandomHelper::seed = seed;  // the boot seeds from the clock: the fights repeat
    TutorialFollower follower(closeOther);
    const bool isOver = m_Driver.RunUntil(
        [&follower] {
            follower.Tick();
            return follower.isFinished();
        },
        kTutorialFrames, AutoPlayer::kFrameSeconds);
    if (!isOver) return Fail("the tutorial did not end");
    // isFinished ends the loop on success and on failure alike; isDone tells them apart.
    if (!follower.isDone()) return Fail(follower.problem());
    Settle();
    return true;
}

bool MetaLoopRun::ToLevelMap() {
    if (!WaitPanel(Id(UIID::MainPanel), true)) return false;
    Settle();
    if (!TapWhenShown("MainPanel/MiddleBar/BtnStart")) return false;
    // The tap only begins the scene change, so the step waits for the map to be idle before it
    // reports success.
    if (!m_Driver.RunUntil(IsMapIdle, kScreenFrames)) return Fail("the level map's bars did not come up");
    Settle();
    return true;
}

// Opens level 1 from the map, lets the bot fight it and succeeds only if the fight is won, the
// result panel was closed by the tap below and the map is idle again.
bool MetaLoopRun::WinFirstLevel(int seed) {
    constexpr int kLevel = 1;
    const std::string level = Engine::Format("Chapter1/Levels/Level{0}", kLevel);
    if (!IsShownButton(Engine::GameObject::Find(level))) {
        // The chapter strip's first button opens the chapter's map.
        ChapterButtonCtrller* chapter = nullptr;
        for (ChapterButtonCtrller* button : Engine::Object::FindObjectsOfType<ChapterButtonCtrller>()) {
            if (button->GetChapterId() == 1) chapter = button;
        }
        if (chapter == nullptr || chapter->button() == nullptr) return Fail("the map has no chapter 1 button");
        if (!TapObject(chapter->button()->GetGameObject())) return Fail("chapter 1's button took no tap");
    }
    if (!TapWhenShown(level)) return false;
    if (!WaitPanel(Id(UIID::EnterLevelPanel), true)) return false;
    Settle();
    // Set just before the fight is entered, so random draws made earlier by the map and its panels
    // can't shift the fight's sequence.
    Halvern::RandomHelper::seed = seed;
    if (!TapWhenShown("EnterLevelPanel/Box/Enter")) return false;

    // The bot plays the fight from its first frame and leaves through the result panel; a coin
    // box's popup is collected as it comes.
    m_BoxesCollected = 0;
    AutoPlayer bot(kLevel);
    bool isResultClosed = false;
    int boxOpenFrames = -1;  // frames since the box's popup opened; -1 while it is closed
    const bool isOver = m_Driver.RunUntil(
        [&] {
            // The count starts at -1, so the first frame with the popup open makes it 0 and the
            // tap comes when it reaches 40. Testing for equality gives one tap per opening;
            // closing the popup resets the count for the next box.
            if (!IsPanelOpen(UIID::MoneyBoxPanel)) {
                boxOpenFrames = -1;
            } else if (++boxOpenFrames == kPopupSettleFrames) {
                // Pressed once its entrance has played, as a player would.
                if (TapObject(Engine::GameObject::Find("MoneyBoxPanel/Box/Get"))) ++m_BoxesCollected;
            }
            // The result's close button, pressed once the stars and rewards are shown; the bot
            // would press it later.
            const auto* win = dynamic_cast<const GameWinPanel*>(BotTouch::OpenPanel(UIID::GameWinPanel));
            if (win && win->isCloseShown() && !isResultClosed) {
                // The flag takes the tap's own result, so a refused tap is tried again on the next
                // frame.
                isResultClosed = TapObject(Engine::GameObject::Find("GameWinPanel/Box/Close"));
            }
            // The bot moves after the taps above, which lets the close button be pressed here
            // before the bot gets to it.
            bot.Tick();
            return bot.isFinished();
        },
        kFightFrames, AutoPlayer::kFrameSeconds);
    if (!isOver) return Fail("the fight did not end");
    if (bot.phase() == AutoPlayer::Phase::kFailed) return Fail(bot.problem());
    // Stored before the win is checked, so the numbers of a lost fight can still be read.
    m_LevelResult = bot.result();
    if (!m_LevelResult.isWin) return Fail(bot.Summary());
    if (!isResultClosed) return Fail("the result panel's close button was never pressed");
    if (!m_Driver.RunUntil(IsMapIdle, kScreenFrames)) return Fail("the level map's bars did not come back after the fight");
    Settle();
    return true;
}

bool MetaLoopRun::LevelUpHero() {
    if (!SwitchMenu("Friends", Id(UIID::ChooseFriendsPanel))) return false;
    // The page lists one element's heroes: each team slot in turn until an owned hero's card shows.
    ViewChooseFriendItem* card = FindOwnedCard();
    for (ViewFightFriendItem* slot : Engine::Object::FindObjectsOfType<ViewFightFriendItem>()) {
        // A card found on the page as it opened, or under an earlier slot, ends the search without
        // another tap.
        if (card != nullptr) break;
        if (!TapObject(slot->GetGameObject())) continue;
        Settle(6);
        card = FindOwnedCard();
    }
    if (card == nullptr) return Fail("the heroes page shows no owned hero");
    if (!TapObject(card->GetGameObject())) return Fail("the hero's card took no tap");
    Settle(6);
    // The button's path is built from the chosen card, so the info panel opens for that hero and
    // not for another card on the page.
    if (!TapWhenShown(PathOf(card->GetGameObject()) + "/Buttons/BtnDisplay")) return false;
    if (!WaitPanel(Id(UIID::FriendsInfoPanel), true)) return false;
    Settle();
    if (!TapWhenShown("FriendsInfoPanel/Info/Box/Upgrade")) return false;
    Settle();
    // This panel opening in answer to the upgrade tap means that the level-up was not paid for.
    if (IsPanelOpen(UIID::GetCoinPanel)) return Fail("the level-up asked for coins");
    if (!TapWhenShown("FriendsInfoPanel/Info/Box/Close")) return false;
    if (!WaitPanel(Id(UIID::FriendsInfoPanel), false)) return false;
    return BackToMap();
}

bool MetaLoopRun::Summon() {
    if (!TapWhenShown("MiddleUIPanel/Right/Aerolite")) return false;
    if (!WaitPanel(Id(UIID::StoneMainPanel), true)) return false;
    Settle();
    if (!TapWhenShown("StoneMainPanel/Box/Summon/Once")) return false;
    // WaitPanel has already stored its own message, which is joined to this one before Fail
    // overwrites it.
    if (!WaitPanel(Id(UIID::StoneFriendPanel), true)) return Fail("the summon drew nothing: " + m_Problem);
    return EndSummon();
}

// Expects the reveal to be open already, which Summon waits for: with both panels closed the loop
// would end on its first check.
bool MetaLoopRun::EndSummon() {
    // The reveal, then the result: each leads on once its button shows.
    const bool isDone = m_Driver.RunUntil(
        [&] {
            for (const char* path : {"StoneFriendPanel/Next", "StoneSummonFinishPanel/Box/Close"}) {
                // The tap's result is dropped because a button that is still shown is tapped again
                // on the next pass.
                if (Engine::GameObject* button = Engine::GameObject::Find(path); IsShownButton(button)) (void)TapObject(button);
            }
            return !IsPanelOpen(UIID::StoneFriendPanel) && !IsPanelOpen(UIID::StoneSummonFinishPanel);
        },
        kScreenFrames);
    if (!isDone) return Fail("the summon's reveal did not end");
    Settle();
    if (!TapWhenShown("StoneMainPanel/Box/Close")) return false;
    if (!WaitPanel(Id(UIID::StoneMainPanel), false)) return false;
    Settle();
    return true;
}

bool MetaLoopRun::SignIn() {
    if (!TapWhenShown("MiddleUIPanel/Left/SignIn")) return false;
    if (!WaitPanel(Id(UIID::SignInPanel), true)) return false;
    Settle();
    if (!TapWhenShown("SignInPanel/Box/SignIn")) return false;
    // The reward popup opens over the sign-in panel, so it is closed before the panel's own close
    // button is tapped.
    if (!CloseRewardPopup()) return false;
    Settle();
    if (!TapWhenShown("SignInPanel/Box/Close")) return false;
    if (!WaitPanel(Id(UIID::SignInPanel), false)) return false;
    Settle();
    return true;
}

bool MetaLoopRun::UnlockBuilding() {
    if (!SwitchMenu("Homeland", Id(UIID::HomelandPanel))) return false;
    Engine::GameObject* unlock = nullptr;
    for (BuildingItem* item : Engine::Object::FindObjectsOfType<BuildingItem>()) {
        Engine::GameObject* button = Engine::GameObject::Find(PathOf(item->GetGameObject()) + "/Lock/UnLock");
        // The first building that shows its unlock button is taken, and the tap follows after the
        // loop, so one call unlocks at most one building.
        if (IsShownButton(button)) {
            unlock = button;
            break;
        }
    }
    if (unlock == nullptr) return Fail("the homeland shows no building to unlock");
    if (!TapObject(unlock)) return Fail("the unlock button took no tap");
    Settle();
    return BackToMap();
}

bool MetaLoopRun::Harvest() {
    if (!SwitchMenu("Homeland", Id(UIID::HomelandPanel))) return false;
    m_Harvested.clear();
    // The producers catch up on opening and tick once a second.
    for (int second = 0; second < 3 && m_Harvested.empty(); ++second) {
        // Each pass steps one whole second, so a producer that has nothing ready gets up to three
        // ticks before the step fails.
        m_Driver.Step(1.f, 1.f);
        for (BuildingItem* item : Engine::Object::FindObjectsOfType<BuildingItem>()) {
            Engine::GameObject* bubble = Engine::GameObject::Find(PathOf(item->GetGameObject()) + "/Produce");
            if (!IsShownButton(bubble)) continue;
            if (!TapObject(bubble)) return Fail("the harvest bubble took no tap");
            // The building's type is both the result and the stop signal: once it is set, the
            // outer loop ends too.
            m_Harvested = item->type();
            break;
        }
    }
    if (m_Harvested.empty()) return Fail("no building has a harvest ready");
    Settle();
    return BackToMap();
}

bool MetaLoopRun::ClaimTask() {
    if (!SwitchMenu("Task", Id(UIID::TaskPanel))) return false;
    m_ClaimedTask = 0;
    for (ViewTaskItem* item : Engine::Object::FindObjectsOfType<ViewTaskItem>()) {
        GameData* data = PlayerInfoMgr::data();
        const DailyTaskData* task = data ? data->taskDatas.GetTask(item->taskId()) : nullptr;
        // Claimable means completed, not yet rewarded and shown in the list; a row whose task
        // isn't in the save is passed over.
        if (task == nullptr || !task->completed || task->rewarded || !item->GetGameObject()->IsActiveInHierarchy()) continue;
        if (!TapWhenShown(PathOf(item->GetGameObject()) + "/Get")) return false;
        // The id is kept as the result, and 0 stands for nothing claimed in the check below.
        m_ClaimedTask = task->id;
        break;
    }
    if (m_ClaimedTask == 0) return Fail("the task page lists no claimable task");
    // The row pays into the stock at once and moves down the list.
    Settle();
    return BackToMap();
}

}  // namespace Fenmark::Game
