/*
 * Runs a cast as a chain: BeginCast loads the skill row and start position, ApproachThenShow moves
 * a melee caster, and ShowSkill starts two independent timelines. One is the delayed cast moment,
 * which makes the skill; the other is the animation, whose completion calls EndCast. BeginCast
 * must have returned true first, since the later steps read m_Conf and m_OriginPos.
 */
#include "game/roles/RoleState_Cast.h"

#include "game/core/EventID.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"
#include "game/roles/SkillBase.h"
#include "game/tables/TDAnimationTable.h"
#include "game/tables/TDModelConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"

namespace Fenmark::Game {

namespace {
constexpr float kMeleeApproachSeconds = 0.2f;
constexpr float kMeleeReturnSeconds = 0.1f;
}  // namespace

bool RoleState_Cast::BeginCast() {
    RoleData* data = Data();
    m_Conf = nullptr;
    if (!data || data->cachedSkillId() <= 0) return false;
    m_Conf = TDSkillConfigTable::GetData(data->cachedSkillId());
    if (!m_Conf) return false;
    m_OriginPos = ModelPos();
    PlayRoleEffect(m_Conf->casterPreEffName(), m_Conf->casterPreEffPos(), +1);
    return true;
}

void RoleState_Cast::ApproachThenShow(std::optional<Engine::Vector3> point, float share) {
    if (m_Conf && m_Conf->isMelee() > 0 && point) {
        // MoveModel's own guard ignores the visit, so the inner Guard keeps an old approach from
        // starting the show of a newer cast.
        MoveModel(PointToward(m_OriginPos, *point, share), kMeleeApproachSeconds, true, Guard([this] { ShowSkill(); }));
    } else {
        ShowSkill();
    }
}

void RoleState_Cast::ShowSkill() {
    RoleData* data = Data();
    if (!data || !m_Conf) return;
    OnShowSkill();
    data->SetEnergy(0);
    // The delayed call keeps its own row pointer, as another BeginCast may have changed m_Conf by
    // the time it runs.
    const TDSkillConfig* conf = m_Conf;
    const TDModelConfig* model = data->modelSet();
    // The skill comes at the cast moment even when the caster's state moved on meanwhile.
    Later(model ? model->castDelay() : 0.f, [this, conf] {
        if (!RoleBattle::Get()) return;  // the level ended meanwhile: no skill outlives it
        OnCastMoment();
        PlayRoleEffect(conf->casterEffName(), conf->casterEffPos(), m_CasterEffFlip);
        if (m_Mgr) SkillBase::Cast(std::static_pointer_cast<RoleBase>(m_Mgr->shared_from_this()), conf, -1);
    });
    PlaySound(conf->castAudio());
    PlayOnce(data->animSet() ? data->animSet()->cast() : std::string_view(), [this] { EndCast(); });
}

void RoleState_Cast::EndCast() {
    const TDSkillConfig* conf = m_Conf;
    auto finish = [this, conf] {
        // Idle is requested before the report, so a state change made by a handler of
        // OnSkillCasted is not overwritten here.
        owner()->SetState(RoleStateEnum::Idle);
        const bool isSelfReporting =
            conf && (conf->GetTarTypeEnum(0) == SkillTargetTypeEnum::Block || !conf->bulletEff().empty());
        if (!isSelfReporting) RoleEvents::Send(EventID::OnSkillCasted, {RoleEvents::RoleArg(m_Mgr)});
    };
    if (conf && conf->isMelee() > 0) {
        MoveModel(m_OriginPos, kMeleeReturnSeconds, false, Guard(finish));
    } else {
        finish();
    }
}

}  // namespace Fenmark::Game
