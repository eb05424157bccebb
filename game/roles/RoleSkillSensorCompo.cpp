/*
 * Turns a role's think event into a cached skill with chosen targets. InitComponent registers for
 * the event and builds a sensor when the default skill is active; a think then has the sensor pick
 * roles for each handler, stores the result through SetSkillCache and sends the end event.
 * OnRoleThink works with the sides the sensor already holds, while ThinkWithSides fetches both
 * from the battle first. The role, its data and the skill row are borrowed pointers; the sensor is
 * owned, and OnDestory lets go of them all.
 */
#include "game/roles/RoleSkillSensorCompo.h"

#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/SkillSensorBase.h"
#include "game/tables/TDSkillConfigTable.h"

#include <utility>

namespace Fenmark::Game {

namespace {

using RoleList = std::vector<std::shared_ptr<RoleBase>>;

// Draws without replacement: the chosen entry leaves the caller's list, so a second draw cannot
// return it. The list must not be empty, as the index is used unchecked, and the code relies on
// Range leaving out its upper bound: three roles give 0, 1 or 2.
std::shared_ptr<RoleBase> TakeRandom(RoleList& pick) {
    const int at = Halvern::RandomHelper::Range(0, static_cast<int>(pick.size()));
    std::shared_ptr<RoleBase> chosen = pick[static_cast<std::size_t>(at)];
    pick.erase(pick.begin() + at);
    return chosen;
}

}  // namespace

RoleSkillSensorCompo::RoleSkillSensorCompo(RoleData* data) : m_Data(data) {}

RoleSkillSensorCompo::~RoleSkillSensorCompo() = default;

void RoleSkillSensorCompo::InitComponent(EntityBase* owner) {
    BaseComponent::InitComponent(owner);
    m_RoleOwner = dynamic_cast<RoleBase*>(owner);
    Halvern::EventSystem::S().Register(EventID::OnRoleThinkBegin,
                                       Halvern::OnEvent(this, &RoleSkillSensorCompo::OnRoleThink));
    // An id of 0 or below skips the table lookup. With no row, or a passive one, m_ActiveSkillConf
    // stays null and no sensor is built, so a think then does nothing but send its end event.
    const TDSkillConfig* skill =
        m_Data && m_Data->defaultSkillId > 0 ? TDSkillConfigTable::GetData(m_Data->defaultSkillId) : nullptr;
    if (skill && skill->passive() == 0) {
        m_ActiveSkillConf = skill;
        LoadSkillSensor();
    }
}

void RoleSkillSensorCompo::LoadSkillSensor() {
    m_SkillSensor = std::make_unique<SkillSensorBase>(m_ActiveSkillConf, m_RoleOwner);
}

void RoleSkillSensorCompo::OnDestory() {
    BaseComponent::OnDestory();
    // Uses the same object and method pair as the registration in InitComponent; a handler left
    // behind would be called on a destroyed component.
    Halvern::EventSystem::S().UnRegister(EventID::OnRoleThinkBegin,
                                         Halvern::OnEvent(this, &RoleSkillSensorCompo::OnRoleThink));
    m_Data = nullptr;
    m_ActiveSkillConf = nullptr;
    if (m_SkillSensor) m_SkillSensor->CleanSensor();
    m_SkillSensor.reset();
    m_RoleOwner = nullptr;
}

bool RoleSkillSensorCompo::IsRoleDataSatisfy() const {
    return m_ActiveSkillConf && m_Data && m_Data->IsSkillCastBaseSatisfy();
}

void RoleSkillSensorCompo::RefreshRoles(RoleList friends, RoleList opponents) {
    if (m_SkillSensor) m_SkillSensor->RegisterRoles(std::move(friends), std::move(opponents));
}

void RoleSkillSensorCompo::OnRoleThink(int key, const Halvern::EventParam& args) {
    (void)key;
    // The event carries an entity id and reaches the sensors of other roles too, so each one
    // filters for its own.
    if (!m_RoleOwner || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    CommonThink(false);
}

void RoleSkillSensorCompo::ThinkWithSides(const Halvern::EventParam& args, bool isFriend) {
    if (!m_RoleOwner || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    IRoleBattle* battle = RoleBattle::Get();
    // Without a battle both sides are empty lists, and the think still runs through to its end
    // event.
    RoleList heroes = battle ? battle->GetAllFriends() : RoleList();
    RoleList monsters = battle ? battle->GetCurProgressAliveMonsters() : RoleList();
    if (isFriend) {
        RefreshRoles(std::move(heroes), std::move(monsters));
    } else {
        RefreshRoles(std::move(monsters), std::move(heroes));
    }
    CommonThink(isFriend);
}

void RoleSkillSensorCompo::CommonThink(bool focusOverride) {
    // The end of the think may destroy this component's role; keep the id.
    const int entityId = m_RoleOwner->entityID();
    if (m_Data && m_ActiveSkillConf && m_SkillSensor && IsRoleDataSatisfy()) {
        RoleData::TargetGroups groups;
        bool anyTarget = false;
        const int count = static_cast<int>(m_ActiveSkillConf->lstHandlers().size());
        for (int i = 0; i < count; ++i) {
            // This is a reference, so the draws below shorten that list itself and not a copy.
            RoleList& pick = m_SkillSensor->PickSatisfyRoles(i);
            auto chosen = std::make_shared<RoleData::TargetGroup>();
            // An empty pick keeps its place (an empty group), so handler i always finds its
            // targets at position i.
            if (!pick.empty()) {
                switch (m_SkillSensor->TargetTypeOf(i)) {
                    case SkillTargetTypeEnum::Self:
                    case SkillTargetTypeEnum::Player:
                    case SkillTargetTypeEnum::Block: chosen->push_back(pick.front()); break;
                    case SkillTargetTypeEnum::Friendly_Single: chosen->push_back(TakeRandom(pick)); break;
                    case SkillTargetTypeEnum::Enemy_Single: {
                        // The draw comes before the focus check, so an empty pick yields no target
                        // even while a monster is focused.
                        std::shared_ptr<RoleBase> target = TakeRandom(pick);
                        IRoleBattle* battle = RoleBattle::Get();
                        if (focusOverride && battle) {
                            if (auto focus = battle->focusingMonster()) target = std::move(focus);
                        }
                        chosen->push_back(std::move(target));
                        break;
                    }
                    case SkillTargetTypeEnum::Enemy_Double:
                        // A pick of five gives two entries; a pick of one gives one, because the
                        // loop stops when the list runs out.
                        for (int draw = 0; draw < 2 && !pick.empty(); ++draw) chosen->push_back(TakeRandom(pick));
                        break;
                    default: *chosen = pick; break;
                }
            }
            anyTarget = anyTarget || !chosen->empty();
            groups.push_back(std::move(chosen));
        }
        // One filled group is enough: sizes 0 and 2 are stored as they stand, while 0 and 0 leave
        // the cache untouched.
        if (anyTarget) m_Data->SetSkillCache(m_ActiveSkillConf->iD(), std::move(groups));
    }
    RoleEvents::SendForEntity(EventID::OnRoleThinkEnd, entityId);
}

}  // namespace Fenmark::Game
