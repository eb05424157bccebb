// The end of a fight: the player's hit points reach 0 (lost) or the last wave is empty. The
// result is settled and stored in the save the moment the end is known, so leaving the scene
// at once loses nothing; the result panel follows a second later.
#include "game/battle/BattleMgr.h"

#include "engine/base/Format.h"
#include "framework/core/EventSystem.h"
#include "framework/core/ServiceHooks.h"
#include "framework/res/AudioMgr.h"
#include "framework/ui/UIMgr.h"
#include "game/core/Enum_TaskType.h"
#include "game/core/EventID.h"
#include "game/core/GameEnums.h"
#include "game/core/GameExtensions.h"
#include "game/core/UIID.h"
#include "game/roles/FriendBase.h"
#include "game/roles/PlayerBase.h"
#include "game/roles/RoleEvents.h"
#include "game/save/PlayerInfoMgr.h"
#include "game/tables/TDDataDefineConfigTable.h"
#include "game/tables/TDLevelConfigTable.h"

#include <string>

namespace Fenmark::Game {

namespace {
const char* const kWinSound = "win";
const char* const kLoseSound = "【17】通关失败";

void CustomEvent(const std::string& name, const std::string& value) {
    if (Halvern::IAnalyticsHook* analytics = Halvern::ServiceHooks::GetAnalytics()) analytics->CustomEvent(name, value);
}

void PlaySound(const char* name) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(name);
}

// The level's row in a panel's arguments (the table keeps it; the value does not own it).
Engine::Value RowArg(const TDLevelConfig* row) {
    return Engine::Value(std::shared_ptr<const TDLevelConfig>(std::shared_ptr<void>(), row));
}
}  // namespace

void BattleMgr::OnHpZero(int key, const Halvern::EventParam& args) {
    (void)key;
    if (m_BattleEnd || !m_Player || !GameExtensions::IsSameEntity(m_Player->entityID(), args)) return;
    // The heroes share the player's hit points: they fall with it (no death of their own here).
    for (const std::shared_ptr<FriendBase>& hero : m_Friends) hero->baseData()->buffedRTData.hp = 0;
    EndBattle();
}

void BattleMgr::OnGameEnd(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    if (m_BattleEnd) return;
    EndBattle();
}

void BattleMgr::EndBattle() {
    m_BattleEnd = true;
    const RoleData* player = m_Player ? m_Player->baseData() : nullptr;
    const int maxHp = player ? player->buffedRTData.maxHp : 0;
    m_Outcome.hpRate = maxHp > 0 ? static_cast<float>(player->hp()) / static_cast<float>(maxHp) : 0.f;
    m_Outcome.isWin = GetLevelIsWinAndSave(m_Outcome.hpRate);
    m_Outcome.stars = m_Outcome.isWin && m_dungeonID == -1 ? GetLevelStar(m_Outcome.hpRate) : 0;
    m_Outcome.isSettled = true;
    if (m_Outcome.isWin && m_dungeonID == -1) (void)PlayerInfoMgr::Save(false);
    CallLater(kResultDelay, [this] { ShowGameResultPanel(); });
}

void BattleMgr::ShowGameResultPanel() {
    if (!m_LevelConfig) return;
    Halvern::UIMgr* ui = Halvern::UIMgr::S();
    if (ui) {
        ui->OpenTopPanel(UIID::TopBarPanel, [](Halvern::AbstractPanel*) {
            RoleEvents::Send(EventID::OnRefreshTopPanelHeadBtn, {false});
            RoleEvents::Send(EventID::OnRefreshTopPanelAddBtn, {"BTN_OF_HIDE_ALL"});
        });
    }
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->Stop(audio->GetBGID());
    const int levelId = m_LevelConfig->iD();
    if (m_Outcome.isWin && m_dungeonID != -1) {
        PlaySound(kWinSound);
        if (ui) ui->OpenPanel(UIID::GameWinPanel, Halvern::EventParam{RowArg(m_LevelConfig), 0, m_Outcome.hpRate, m_dungeonID});
        RoleEvents::Send(EventID::OnTaskTrigger, {Enum_TaskType::CheckCompleteFB, 1, Enum_TaskSubType::Specific, m_dungeonID});
        CustomEvent("Dungeonclear", Engine::Format("{0}_{1}", levelId, m_dungeonID));
    } else if (m_Outcome.isWin) {
        PlaySound(kWinSound);
        if (ui) {
            ui->OpenPanel(UIID::GameWinPanel,
                          Halvern::EventParam{RowArg(m_LevelConfig), m_Outcome.stars, m_Outcome.hpRate, m_dungeonID});
        }
        RoleEvents::Send(EventID::OnTaskTrigger, {Enum_TaskType::CheckPassLvNum, 1, Enum_TaskSubType::Specific, levelId});
        CustomEvent("Stageclear", std::to_string(levelId));
    } else {
        PlaySound(kLoseSound);
        if (ui) ui->OpenPanel(UIID::GameLosePanel, Halvern::EventParam{RowArg(m_LevelConfig)});
        if (m_dungeonID <= 0) CustomEvent("StageLose", std::to_string(levelId));
    }
    RoleEvents::Send(EventID::OnGuideLevelEnd, {});
}

bool BattleMgr::GetLevelIsWinAndSave(float lastHpRate) {
    if (!(lastHpRate > 0.f)) return false;
    if (m_dungeonID != -1) return true;
    GameData* data = PlayerInfoMgr::data();
    if (!data || !m_LevelConfig) return true;
    const int stars = GetLevelStar(lastHpRate);
    // A level outside the chapters (-1 stars) neither raises nor lowers what is stored.
    if (stars >= 0) data->SetLevelStar(m_LevelConfig->iD(), stars);
    if (m_LevelConfig->iD() == data->currentLevel) data->AddLevel(1);
    return true;
}

int BattleMgr::GetLevelStar(float lastHpRate) const {
    if (!m_LevelConfig || m_LevelConfig->chapter() <= 0) return -1;
    int stars = 0;
    for (int i = 1; i <= 3; ++i) {
        // A missing threshold row is a missed star (not a threshold of 0).
        const TDDataDefineConfig* row = TDDataDefineConfigTable::Find(Engine::Format("Star_HP_{0}", i));
        if (row && lastHpRate >= row->dataValue()) ++stars;
    }
    return stars;
}

}  // namespace Fenmark::Game
