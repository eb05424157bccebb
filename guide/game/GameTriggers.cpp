/*
 * Turns game events into reports to a guide listener. Start registers HandleEvent for the
 * trigger's event ids; an event reaches the subclass's OnTriggerEvent only while a listener is
 * held, and Prompt passes the answer on. The subclasses differ in what they remember between
 * events, in whether they also answer right at the start, and in whether they drop the listener
 * after a report.
 */
#include "guide/game/GameTriggers.h"

#include "engine/base/EnumNames.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EngineEventID.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Log.h"
#include "game/boot/GameplayMgr.h"
#include "game/boot/SceneLogicMgr.h"
#include "game/save/GameData.h"
#include "game/save/PlayerInfoMgr.h"

#include <charconv>

namespace Fenmark::Game {

// --- the shared side

GameEventTrigger::~GameEventTrigger() {
    m_Listener = nullptr;
    UnRegisterAll();
}

void GameEventTrigger::Start(const Listener& listener) {
    m_Listener = listener;
    // DropListener leaves the events registered, so a Start after it only has to store the new
    // listener.
    if (m_IsRegistered) return;
    m_IsRegistered = true;
    for (const int id : m_EventIDs) Halvern::EventSystem::S().Register(id, Halvern::OnEvent(this, &GameEventTrigger::HandleEvent));
}

void GameEventTrigger::Stop() {
    m_Listener = nullptr;
    UnRegisterAll();
}

void GameEventTrigger::UnRegisterAll() {
    if (!m_IsRegistered) return;
    m_IsRegistered = false;
    // The id list is not changed after construction, so this undoes just what Start registered.
    for (const int id : m_EventIDs) {
        Halvern::EventSystem::S().UnRegister(id, Halvern::OnEvent(this, &GameEventTrigger::HandleEvent));
    }
}

void GameEventTrigger::Prompt(bool flag) {
    // The listener may stop (or end) this trigger; a copy keeps the call whole.
    if (const Listener listener = m_Listener) listener(flag, this);
}

void GameEventTrigger::HandleEvent(int key, const Halvern::EventParam& param) {
    // Without a listener the event ends here, so a flag or a closed panel's name is not recorded
    // while the trigger is stopped.
    if (m_Listener) OnTriggerEvent(key, param);
}

// --- always ready, once

void ReadyOnceTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    Prompt(true);
    DropListener();
}

void EmptySlotTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    GameplayMgr* gameplay = GameplayMgr::Live();
    CHECK_OR_WARN_RETURN_VOID(gameplay != nullptr, "EmptySlotTrigger: no gameplay manager for the delayed prompt");
    const Halvern::LifeWatch life = m_Life.Watch();
    // Two events within the delay schedule two tasks. The first prompts and drops the listener,
    // and the second then finds none and returns, unless a new Start came between.
    Halvern::CustomExtensions::CallWithDelay(
        *gameplay,
        [this, life] {
            if (!life || !hasListener()) return;  // gone or stopped meanwhile
            Prompt(true);
            DropListener();
        },
        kPromptDelaySeconds);
}

// --- flags

void EventFlagTrigger::Start(const Listener& listener) {
    // Cleared before the base takes the new listener, so an event from an earlier start does not
    // count in this one.
    if (m_Lifetime == Lifetime::kPerStart) m_IsSet = false;
    GameEventTrigger::Start(listener);
}

void EventFlagTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    m_IsSet = true;
    Prompt(true);
    if (m_Lifetime == Lifetime::kPerStart) DropListener();
}

// --- never ready

void NeverReadyTrigger::Start(const Listener& listener) {
    GameEventTrigger::Start(listener);
    // Goes through the event's own path, so the listener hears "not ready" at once.
    OnTriggerEvent(0, Halvern::EventSystem::EmptyParam());
}

void NeverReadyTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    Prompt(false);
}

void TaskStartTrigger::SetParam(const Halvern::GuideArgs& args) {
    if (!args) return;
    const std::string_view text = Halvern::GuideArg::TextOr(args, 0);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12" is stored, while "12a" stops the parse early and
    // leaves the old id.
    if (ec == std::errc() && end == text.data() + text.size()) m_NeedTaskId = value;
}

void TaskStartTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    Prompt(false);
}

// --- the menu

void EnterChapterTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    // An event without arguments counts as not ready.
    m_Ready = !param.empty() && param[0].Get<bool>(false);
    Prompt(m_Ready);
}

// --- panels and scenes

void UICloseTrigger::SetParam(const Halvern::GuideArgs& args) {
    if (!args) return;
    m_PanelName = std::string(Halvern::GuideArg::TextOr(args, 0));
}

void UICloseTrigger::Start(const Listener& listener) {
    GameEventTrigger::Start(listener);
    // The empty parameter leaves m_TempName alone, so a restarted trigger answers at once from the
    // last closing it heard.
    OnTriggerEvent(static_cast<int>(EventID::OnPanelClose), Halvern::EventSystem::EmptyParam());
}

// Both names start empty; without the first test a trigger given no name would be ready before any
// panel had closed.
bool UICloseTrigger::isReady() { return !m_TempName.empty() && m_TempName == m_PanelName; }

void UICloseTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    if (!param.empty()) m_TempName = param[0].ToString();
    Prompt(isReady());
}

EnterSceneTrigger::EnterSceneTrigger()
    : GameEventTrigger({static_cast<int>(EventID::OnSceneLoaded), static_cast<int>(Halvern::EngineEventID::OnPanelUpdate)}) {}

void EnterSceneTrigger::SetParam(const Halvern::GuideArgs& args) {
    if (!args || Halvern::GuideArg::Count(args) == 0) return;
    const std::string_view name = Halvern::GuideArg::TextOr(args, 0);
    SceneEnum scene = SceneEnum::Home;
    // A failed parse leaves m_TarScene as it was, so this flag alone keeps isReady false when the
    // current scene happens to equal it.
    m_IsTargetKnown = Engine::EnumParse(name, scene);
    if (m_IsTargetKnown) {
        m_TarScene = scene;
    } else {
        Halvern::Log::w("EnterSceneTrigger: \"{0}\" is not a scene; the trigger never becomes ready", name);
    }
}

void EnterSceneTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    // isReady compares this stored scene, not the live one; with no scene manager the last value
    // stays.
    if (const SceneLogicMgr* scenes = SceneLogicMgr::Live()) m_CurScene = scenes->CurSceneEnum();
    Prompt(true);
}

void PassStageTrigger::SetParam(const Halvern::GuideArgs& args) {
    if (!args || Halvern::GuideArg::Count(args) == 0) return;
    const std::string_view text = Halvern::GuideArg::TextOr(args, 0);
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over after the digits makes the level unknown, and isReady then stays false
    // whatever the player's level.
    m_IsLevelKnown = ec == std::errc() && end == text.data() + text.size() && !text.empty();
    if (m_IsLevelKnown) {
        m_StageLv = value;
    } else {
        Halvern::Log::w("PassStageTrigger: \"{0}\" is not a level; the trigger never becomes ready", text);
    }
}

bool PassStageTrigger::isReady() {
    const GameData* data = PlayerInfoMgr::data();
    // The comparison is strict: with level 3 given, a player at level 3 is not ready and one at
    // level 4 is. Without a player record the answer is false.
    return m_IsLevelKnown && data != nullptr && data->currentLevel > m_StageLv;
}

void PassStageTrigger::Start(const Listener& listener) {
    GameEventTrigger::Start(listener);
    // The level may have been passed before this start, so it is checked now and not only at the
    // next level-up.
    OnTriggerEvent(static_cast<int>(EventID::OnGameLevelUp), Halvern::EventSystem::EmptyParam());
}

void PassStageTrigger::OnTriggerEvent(int key, const Halvern::EventParam& param) {
    (void)key;
    (void)param;
    // A ready answer is given once and ends the listening; a negative one keeps the listener for
    // the next level-up.
    if (isReady()) {
        Prompt(true);
        DropListener();
    } else {
        Prompt(false);
    }
}

}  // namespace Fenmark::Game
