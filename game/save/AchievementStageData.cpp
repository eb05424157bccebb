#include "game/save/AchievementStageData.h"

#include "engine/base/Value.h"
#include "framework/core/Log.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

namespace Fenmark::Game {

const Halvern::JsonFieldTable<AchievementStageData>& AchievementStageData::JsonFields() {
    static const Halvern::JsonFieldTable<AchievementStageData> table{
        HALVERN_JSON_FIELD(AchievementStageData, mainId),    HALVERN_JSON_FIELD(AchievementStageData, stage),
        HALVERN_JSON_FIELD(AchievementStageData, subStage),  HALVERN_JSON_FIELD(AchievementStageData, lv),
        HALVERN_JSON_FIELD(AchievementStageData, exp),       HALVERN_JSON_FIELD(AchievementStageData, completed),
        HALVERN_JSON_FIELD(AchievementStageData, rewarded),  HALVERN_JSON_FIELD(AchievementStageData, finishAll),
        HALVERN_JSON_FIELD(AchievementStageData, lstAchieves),
    };
    return table;
}

void AchievementStageData::Init(int _mainId, int _stage, int _subStage, int _lv) {
    mainId = _mainId;
    stage = _stage;
    subStage = _subStage;
    lv = _lv;
}

void AchievementStageData::BindConf() {
    m_MainConf = TDAchievementMainConfigTable::GetData(mainId);
    m_StageConf = m_MainConf ? TDAchievementStageConfigTable::GetConfig(m_MainConf->type(), stage, subStage, lv) : nullptr;
    m_GoalExp = m_StageConf ? m_StageConf->questGoal() : 0;
}

int AchievementStageData::GetAchivType() const { return m_MainConf ? m_MainConf->type() : 0; }

void AchievementStageData::InitAchieves(int type) {
    for (const TDAchievementConfig& row : TDAchievementConfigTable::dataList()) {
        if (row.CanAddToAchievement(type)) AddNewAchievement(row);
    }
}

void AchievementStageData::AddNewAchievement(const TDAchievementConfig& conf) {
    AchievementData& record = lstAchieves.emplace_back();
    BindDirtyChild(record);
    record.Init(conf.subId(), 1);
    record.BindConf(&conf);
    SetDataDirty();
}

void AchievementStageData::RefreshAchievesDataMap() {
    m_DicAchieves.clear();
    const int type = GetAchivType();
    for (std::size_t i = 0; i < lstAchieves.size(); ++i) {
        AchievementData& record = lstAchieves[i];
        if (m_DicAchieves.contains(record.id)) continue;
        BindDirtyChild(record);
        const TDAchievementConfig* conf = TDAchievementConfigTable::GetConfig(type, record.id, record.lv);
        if (conf == nullptr) continue;  // logged by the table; the record stays as saved
        record.BindConf(conf);
        m_DicAchieves.emplace(record.id, i);
    }
}

void AchievementStageData::StartAchievs() { SetDataDirty(); }

void AchievementStageData::AddExp(int amount) {
    if (amount < 1) return;
    exp = SaveCounter::Add(exp, amount);
    if (!completed && exp >= m_GoalExp) {
        completed = true;
        SaveEvents::Send(EventID::OnAchivStageRewardCanGet, {Engine::Value(mainId)});
    }
    SetDataDirty();
}

bool AchievementStageData::GetReward() {
    if (!completed) return false;
    rewarded = true;
    CheckStageLvUp();
    SetDataDirty();
    return true;
}

void AchievementStageData::CheckStageLvUp() {
    if (exp < m_GoalExp) return;
    exp -= m_GoalExp;
    const TDAchievementStageConfig* next =
        m_StageConf ? TDAchievementStageConfigTable::GetNextConfByCurConf(*m_StageConf) : nullptr;
    if (next == nullptr) {
        SetDataDirty();
        return;
    }
    m_StageConf = next;
    stage = next->stage();
    subStage = next->subStage();
    lv = next->lv();
    m_GoalExp = next->questGoal();
    if (exp < m_GoalExp) completed = false;
    rewarded = false;
    if (TDAchievementStageConfigTable::GetNextConfByCurConf(*next) == nullptr) finishAll = true;
    SaveEvents::Send(EventID::OnAchivStageLvUp, {Engine::Value(m_MainConf ? m_MainConf->id() : mainId)});
    SetDataDirty();
}

AchievementData* AchievementStageData::GetAchieveRecorder(int id) {
    const auto it = m_DicAchieves.find(id);
    return it == m_DicAchieves.end() ? nullptr : &lstAchieves[it->second];
}

AchievementData* AchievementStageData::GetAchieveRecorder2(int id) {
    for (AchievementData& record : lstAchieves) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

float AchievementStageData::GetCurProgress() const {
    if (m_GoalExp <= 0) return completed ? 1.f : 0.f;
    return static_cast<float>(exp) / static_cast<float>(m_GoalExp);
}

void AchievementStageData::ResetData() {
    completed = false;
    rewarded = false;
    SetDataDirty();
}

}  // namespace Fenmark::Game
