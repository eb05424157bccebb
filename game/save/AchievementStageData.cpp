/*
 * Carries one main achievement type through its ranks: experience adds up to the rank's goal, and
 * a claim spends that goal and moves on to the next rank's row. BindConf has to run first, because
 * the goal, the type and the row look-ups of the lines depend on the rows it finds.
 * RefreshAchievesDataMap then indexes the lines, and StartAchievs starts just the indexed ones.
 */
#include "game/save/AchievementStageData.h"

#include "engine/base/Value.h"
#include "framework/core/Log.h"
#include "game/save/SaveCounter.h"
#include "game/save/SaveEvents.h"
#include "game/tables/TDAchievementConfigTable.h"
#include "game/tables/TDAchievementMainConfigTable.h"
#include "game/tables/TDAchievementStageConfigTable.h"

#include <utility>

namespace Fenmark::Game {

// The goal, the row pointers and the line index are not in the table, so after a load BindConf and
// RefreshAchievesDataMap have to rebuild them.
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

AchievementStageData::AchievementStageData(const AchievementStageData& other)
    : DataDirtyHandler(other), mainId(other.mainId), stage(other.stage), subStage(other.subStage), lv(other.lv),
      exp(other.exp), completed(other.completed), rewarded(other.rewarded), finishAll(other.finishAll),
      lstAchieves(other.lstAchieves), m_GoalExp(other.m_GoalExp), m_MainConf(other.m_MainConf),
      m_StageConf(other.m_StageConf), m_DicAchieves(other.m_DicAchieves) {}

AchievementStageData& AchievementStageData::operator=(const AchievementStageData& other) {
    // The temporary has no listener, so the move assignment also drops this record's own one,
    // whose destructor unregisters it.
    if (this != &other) *this = AchievementStageData(other);
    return *this;
}

// Being noexcept lets std::vector move records when it grows; otherwise it would copy them and
// lose the listeners.
AchievementStageData::AchievementStageData(AchievementStageData&& other) noexcept
    : DataDirtyHandler(std::move(other)), mainId(other.mainId), stage(other.stage), subStage(other.subStage),
      lv(other.lv), exp(other.exp), completed(other.completed), rewarded(other.rewarded), finishAll(other.finishAll),
      lstAchieves(std::move(other.lstAchieves)), m_GoalExp(other.m_GoalExp), m_MainConf(other.m_MainConf),
      m_StageConf(other.m_StageConf), m_DicAchieves(std::move(other.m_DicAchieves)),
      m_Handler(std::move(other.m_Handler)) {
    // The listener object keeps its address and its registration, but its back pointer still names
    // the old record.
    if (m_Handler) m_Handler->m_DataRecord = this;
}

AchievementStageData& AchievementStageData::operator=(AchievementStageData&& other) noexcept {
    if (this != &other) {
        DataDirtyHandler::operator=(std::move(other));
        mainId = other.mainId;
        stage = other.stage;
        subStage = other.subStage;
        lv = other.lv;
        exp = other.exp;
        completed = other.completed;
        rewarded = other.rewarded;
        finishAll = other.finishAll;
        lstAchieves = std::move(other.lstAchieves);
        m_GoalExp = other.m_GoalExp;
        m_MainConf = other.m_MainConf;
        m_StageConf = other.m_StageConf;
        m_DicAchieves = std::move(other.m_DicAchieves);
        m_Handler = std::move(other.m_Handler);
        if (m_Handler) m_Handler->m_DataRecord = this;
    }
    return *this;
}

void AchievementStageData::CheckAddHandler() {
    if (finishAll || m_Handler) return;
    m_Handler = std::make_unique<AchievementStageHandler>();
    m_Handler->m_DataRecord = this;
}

void AchievementStageData::Init(int _mainId, int _stage, int _subStage, int _lv) {
    mainId = _mainId;
    stage = _stage;
    subStage = _subStage;
    lv = _lv;
}

bool AchievementStageData::BindConf() {
    m_MainConf = TDAchievementMainConfigTable::Find(mainId);
    m_StageConf = m_MainConf ? TDAchievementStageConfigTable::FindConfig(m_MainConf->type(), stage, subStage, lv) : nullptr;
    m_GoalExp = m_StageConf ? m_StageConf->questGoal() : 0;
    return m_StageConf != nullptr;
}

int AchievementStageData::GetAchivType() const { return m_MainConf ? m_MainConf->type() : 0; }

void AchievementStageData::InitAchieves(int type) {
    for (const TDAchievementConfig& row : TDAchievementConfigTable::dataList()) {
        if (row.CanAddToAchievement(type)) AddNewAchievement(row);
    }
}

// The line starts at level 1 and stays out of the index until RefreshAchievesDataMap runs.
// Appending can move the list, which invalidates pointers to lines taken earlier.
void AchievementStageData::AddNewAchievement(const TDAchievementConfig& conf) {
    AchievementData& record = lstAchieves.emplace_back();
    BindDirtyChild(record);
    record.Init(conf.subId(), 1);
    record.BindConf(&conf);
    record.CheckAddHandler();
    SetDataDirty();
}

void AchievementStageData::RefreshAchievesDataMap() {
    m_DicAchieves.clear();
    const int type = GetAchivType();
    for (std::size_t i = 0; i < lstAchieves.size(); ++i) {
        AchievementData& record = lstAchieves[i];
        // The first line indexed under an id wins: bound ids 5, 5, 8 give 5 at position 0 and 8 at
        // position 2.
        if (m_DicAchieves.contains(record.id)) continue;
        BindDirtyChild(record);
        const TDAchievementConfig* conf = TDAchievementConfigTable::FindConfig(type, record.id, record.lv);
        if (conf == nullptr) {
            Halvern::Log::w(
                "AchievementStageData: main type {0} line {1} level {2} has no row; the record is kept as saved and skipped",
                mainId, record.id, record.lv);
            continue;
        }
        record.BindConf(conf);
        record.CheckAddHandler();
        m_DicAchieves.emplace(record.id, i);
    }
}

void AchievementStageData::StartAchievs() {
    for (AchievementData& record : lstAchieves) {
        // The address comparison leaves out duplicates and lines without a row.
        if (GetAchieveRecorder(record.id) == &record) record.StartHandler();
    }
    SetDataDirty();
}

void AchievementStageData::AddExp(int amount) {
    if (amount < 1) return;
    exp = SaveCounter::Add(exp, amount);
    // The flag keeps the event from repeating: with goal 100, going from 90 to 105 sends it, going
    // on to 115 does not.
    if (!completed && exp >= m_GoalExp) {
        completed = true;
        SaveEvents::Send(EventID::OnAchivStageRewardCanGet, {Engine::Value(mainId)});
    }
    SetDataDirty();
}

bool AchievementStageData::GetReward() {
    if (!completed) return false;
    // Set before the rank-up, which clears it again for a new rank; in the other order the new
    // rank would start out as claimed.
    rewarded = true;
    CheckStageLvUp();
    SetDataDirty();
    return true;
}

void AchievementStageData::CheckStageLvUp() {
    if (exp < m_GoalExp) return;
    // The surplus carries over, and one call climbs one rank at most. With 250 experience and goal
    // 100, 150 remain: a next goal of 200 clears completed, while one of 120 leaves it set for
    // another claim.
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
    // Set on entering the last rank, not on completing it. A listener that already exists is kept;
    // CheckAddHandler just makes no new one.
    if (TDAchievementStageConfigTable::GetNextConfByCurConf(*next) == nullptr) finishAll = true;
    SaveEvents::Send(EventID::OnAchivStageLvUp, {Engine::Value(m_MainConf ? m_MainConf->id() : mainId)});
    SetDataDirty();
}

AchievementData* AchievementStageData::GetAchieveRecorder(int id) {
    const auto it = m_DicAchieves.find(id);
    return it == m_DicAchieves.end() ? nullptr : &lstAchieves[it->second];
}

// Scans the list itself, so it also finds lines that are not indexed, and works before
// RefreshAchievesDataMap has run.
AchievementData* AchievementStageData::GetAchieveRecorder2(int id) {
    for (AchievementData& record : lstAchieves) {
        if (record.id == id) return &record;
    }
    return nullptr;
}

float AchievementStageData::GetCurProgress() const {
    // Avoids a division by zero when no goal is bound. Below, the result is not capped: 150 of 100
    // gives 1.5.
    if (m_GoalExp <= 0) return completed ? 1.f : 0.f;
    return static_cast<float>(exp) / static_cast<float>(m_GoalExp);
}

// Rank and experience stay, so if the experience still covers the goal, the next AddExp completes
// the rank again.
void AchievementStageData::ResetData() {
    completed = false;
    rewarded = false;
    SetDataDirty();
}

}  // namespace Fenmark::Game
