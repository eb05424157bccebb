#pragma once

#include "framework/core/LifeToken.h"
#include "framework/core/OnEvent.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "guide/core/ITrigger.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace Fenmark::Game {

// The shared side of the game's guide triggers: while started, the trigger hears its events
// on the global bus and answers them in OnTriggerEvent; Prompt calls the listener, and
// DropListener forgets it without unregistering, so later events do nothing until the next
// Start. Latched values survive Stop and Start of the same object. Main thread.
class GameEventTrigger : public Halvern::ITrigger {
public:
    ~GameEventTrigger() override;
    GameEventTrigger(const GameEventTrigger&) = delete;
    GameEventTrigger& operator=(const GameEventTrigger&) = delete;

    void SetParam(const Halvern::GuideArgs& args) override { (void)args; }
    void Start(const Listener& listener) override;
    void Stop() override;

protected:
    explicit GameEventTrigger(std::initializer_list<int> eventIDs) : m_EventIDs(eventIDs) {}

    // An event heard while a listener is kept.
    virtual void OnTriggerEvent(int key, const Halvern::EventParam& param) = 0;
    void Prompt(bool flag);
    void DropListener() { m_Listener = nullptr; }
    [[nodiscard]] bool hasListener() const { return static_cast<bool>(m_Listener); }

private:
    void HandleEvent(int key, const Halvern::EventParam& param);
    void UnRegisterAll();

    std::vector<int> m_EventIDs;
    Listener m_Listener;
    bool m_IsRegistered = false;
};

// Always ready; its event prompts once.
class ReadyOnceTrigger : public GameEventTrigger {
public:
    [[nodiscard]] bool isReady() override { return true; }

protected:
    explicit ReadyOnceTrigger(EventID id) : GameEventTrigger({static_cast<int>(id)}) {}
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;
};

// A wheel chance change prompts.
class ChanceAddTrigger : public ReadyOnceTrigger {
public:
    ChanceAddTrigger() : ReadyOnceTrigger(EventID::WheelChanceChanged) {}
};

// Ready once its event came while started. A per-start flag is cleared by every start and
// stops listening after its event; a latched flag stays for the trigger's life and keeps
// prompting on every event.
class EventFlagTrigger : public GameEventTrigger {
public:
    [[nodiscard]] bool isReady() override { return m_IsSet; }
    void Start(const Listener& listener) override;

protected:
    enum class Lifetime { kPerStart, kLatched };
    EventFlagTrigger(EventID id, Lifetime lifetime) : GameEventTrigger({static_cast<int>(id)}), m_Lifetime(lifetime) {}
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    Lifetime m_Lifetime;
    bool m_IsSet = false;
};

class MoveEnableTrigger : public EventFlagTrigger {
public:
    MoveEnableTrigger() : EventFlagTrigger(EventID::MoveTowerGuide, Lifetime::kPerStart) {}
};

class GuidePropertyCompleteTrigger : public EventFlagTrigger {
public:
    GuidePropertyCompleteTrigger() : EventFlagTrigger(EventID::OnGuidePropertyComplete, Lifetime::kPerStart) {}
};

// Never ready; prompts (not ready) at its start and on its event.
class NeverReadyTrigger : public GameEventTrigger {
public:
    [[nodiscard]] bool isReady() override { return false; }
    void Start(const Listener& listener) override;

protected:
    explicit NeverReadyTrigger(EventID id) : GameEventTrigger({static_cast<int>(id)}) {}
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;
};

class ExpMaxTrigger : public NeverReadyTrigger {
public:
    ExpMaxTrigger() : NeverReadyTrigger(EventID::UpdateExpGuide) {}
};

class TaskCompleteTrigger : public NeverReadyTrigger {
public:
    TaskCompleteTrigger() : NeverReadyTrigger(EventID::TaskStateChanged) {}
};

// Always ready; an empty-slot event prompts once, half a second of real time later, from a
// task on the gameplay manager, unless the trigger was stopped or gone meanwhile.
class EmptySlotTrigger : public GameEventTrigger {
public:
    static constexpr float kPromptDelaySeconds = 0.5f;

    EmptySlotTrigger() : GameEventTrigger({static_cast<int>(EventID::OnGuideSlotEmpty)}) {}
    [[nodiscard]] bool isReady() override { return true; }

protected:
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    Halvern::LifeToken m_Life;
};

// Ready while the last panel that reported its closing is the named panel (item 0).
class UICloseTrigger : public GameEventTrigger {
public:
    UICloseTrigger() : GameEventTrigger({static_cast<int>(EventID::OnPanelClose)}) {}
    [[nodiscard]] bool isReady() override;
    void SetParam(const Halvern::GuideArgs& args) override;
    void Start(const Listener& listener) override;

protected:
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    std::string m_PanelName;
    std::string m_TempName;
};

// A level has begun since the trigger was made: latched for its life.
class LevelBeginTrigger : public EventFlagTrigger {
public:
    LevelBeginTrigger() : EventFlagTrigger(EventID::OnLevelBegin, Lifetime::kLatched) {}
};

// Ready while the scene flow's current scene, read at the last scene load or panel update,
// is the named scene (item 0, a scene name; Home without one). A name that is no scene is
// logged and never ready.
class EnterSceneTrigger : public GameEventTrigger {
public:
    EnterSceneTrigger();
    [[nodiscard]] bool isReady() override { return m_IsTargetKnown && m_CurScene == m_TarScene; }
    void SetParam(const Halvern::GuideArgs& args) override;

protected:
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    SceneEnum m_CurScene = SceneEnum::Home;
    SceneEnum m_TarScene = SceneEnum::Home;
    bool m_IsTargetKnown = true;
};

// Ready while the player's current level is above the given level (item 0; 0 without one).
// A parameter that is no integer is logged and never ready.
class PassStageTrigger : public GameEventTrigger {
public:
    PassStageTrigger() : GameEventTrigger({static_cast<int>(EventID::OnGameLevelUp)}) {}
    [[nodiscard]] bool isReady() override;
    void SetParam(const Halvern::GuideArgs& args) override;
    void Start(const Listener& listener) override;

protected:
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    int m_StageLv = 0;
    bool m_IsLevelKnown = true;
};

// A booster placed, a hero skill ready, the ore building unlocked: latched for the trigger's life.
class BoosterTrigger : public EventFlagTrigger {
public:
    BoosterTrigger() : EventFlagTrigger(EventID::OnFindBooster, Lifetime::kLatched) {}
};

class SkillReadyTrigger : public EventFlagTrigger {
public:
    SkillReadyTrigger() : EventFlagTrigger(EventID::OnSkillReady, Lifetime::kLatched) {}
};

class OreReadyTrigger : public EventFlagTrigger {
public:
    OreReadyTrigger() : EventFlagTrigger(EventID::OnOreReady, Lifetime::kLatched) {}
};

// Ready while the bottom menu's last choice was the chapter page.
class EnterChapterTrigger : public GameEventTrigger {
public:
    EnterChapterTrigger() : GameEventTrigger({static_cast<int>(EventID::OnChapterEnter)}) {}
    [[nodiscard]] bool isReady() override { return m_Ready; }

protected:
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    bool m_Ready = false;
};

// The three below are never registered for the tables.

// A coin made prompts.
class HarvestTrigger : public ReadyOnceTrigger {
public:
    HarvestTrigger() : ReadyOnceTrigger(EventID::OnCoinGened) {}
};

// Ready once a picture button unlocked during the current start.
class CheckBtnEnableTrigger : public EventFlagTrigger {
public:
    CheckBtnEnableTrigger() : EventFlagTrigger(EventID::UnLockPicBtn, Lifetime::kPerStart) {}
};

// Never ready; its task id is read and kept.
class TaskStartTrigger : public GameEventTrigger {
public:
    TaskStartTrigger() : GameEventTrigger({static_cast<int>(EventID::OnTaskAdd)}) {}
    [[nodiscard]] bool isReady() override { return false; }
    void SetParam(const Halvern::GuideArgs& args) override;
    [[nodiscard]] int needTaskId() const { return m_NeedTaskId; }

protected:
    void OnTriggerEvent(int key, const Halvern::EventParam& param) override;

private:
    int m_NeedTaskId = 0;
};

}  // namespace Fenmark::Game
