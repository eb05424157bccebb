/*
 * Holds the friend and opponent lists for one skill row and works out the candidates for each
 * handler index. RegisterRoles must fill the lists before PickSatisfyRoles can offer friends or
 * enemies; CleanSensor drops them again, and with them the shared hold on those roles.
 */
#include "game/roles/SkillSensorBase.h"

#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/tables/TDSkillConfigTable.h"

#include <utility>

namespace Fenmark::Game {

SkillSensorBase::SkillSensorBase(const TDSkillConfig* conf, RoleBase* checker)
    : m_Conf(conf), m_Checker(checker), m_Data(checker ? checker->baseData() : nullptr) {}

void SkillSensorBase::RegisterRoles(RoleList friends, RoleList opponents) {
    m_LstFriends = std::move(friends);
    m_LstOppenents = std::move(opponents);
}

SkillTargetTypeEnum SkillSensorBase::TargetTypeOf(int index) const {
    // Without a row the checker itself is the target.
    return m_Conf ? m_Conf->GetTarTypeEnum(index) : SkillTargetTypeEnum::Self;
}

std::shared_ptr<RoleBase> SkillSensorBase::SharedChecker() const {
    if (!m_Checker) return nullptr;
    // The weak pointer is typed to the entity base, hence the cast; the result is null once no
    // shared owner is left.
    return std::static_pointer_cast<RoleBase>(m_Checker->weak_from_this().lock());
}

std::shared_ptr<RoleBase> SkillSensorBase::BattlePlayer() {
    IRoleBattle* battle = RoleBattle::Get();
    return battle ? battle->GetPlayer() : nullptr;
}

// The returned list is a member that the next call overwrites, so a caller that needs it longer
// must copy it.
SkillSensorBase::RoleList& SkillSensorBase::PickSatisfyRoles(int index) {
    m_LstTmpTargets.clear();
    switch (TargetTypeOf(index)) {
        case SkillTargetTypeEnum::Self:
            if (auto self = SharedChecker()) m_LstTmpTargets.push_back(std::move(self));
            break;
        case SkillTargetTypeEnum::Friendly_Single:
        // Single and all give the same full list here; the target count is not applied in this
        // method.
        case SkillTargetTypeEnum::Friendly_All: m_LstTmpTargets = m_LstFriends; break;
        case SkillTargetTypeEnum::Enemy_Single:
        case SkillTargetTypeEnum::Enemy_Double:
        case SkillTargetTypeEnum::Enemy_All: m_LstTmpTargets = m_LstOppenents; break;
        case SkillTargetTypeEnum::Player:
        case SkillTargetTypeEnum::Block:
            if (auto player = BattlePlayer()) m_LstTmpTargets.push_back(std::move(player));
            break;
    }
    // Works on the copied list, so the registered lists keep their entries and the caller gets no
    // null role.
    std::erase(m_LstTmpTargets, nullptr);
    return m_LstTmpTargets;
}

void SkillSensorBase::CleanSensor() {
    m_LstFriends.clear();
    m_LstOppenents.clear();
    m_LstTmpTargets.clear();
}

}  // namespace Fenmark::Game
