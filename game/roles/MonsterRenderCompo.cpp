/*
 * Builds what a monster shows and keeps it in step with the battle's events. InitComponent adds
 * the smoke, touch area and info bar only once the model has loaded, since they hang on the body
 * or are measured from it. The info bar listens from then on, while the warning and landing events
 * are registered in Start. OnDestory unregisters the handlers, hands the panel elements and the
 * smoke back, and releases the body last.
 */
#include "game/roles/MonsterRenderCompo.h"

#include "engine/base/Format.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "game/core/EventID.h"
#include "game/core/Define.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/IRoleWorldUI.h"
#include "game/roles/MonsterData.h"
#include "game/roles/RoleBase.h"

#include <algorithm>

namespace Fenmark::Game {

MonsterRenderCompo::MonsterRenderCompo(MonsterData* data, Halvern::ResLoader* loader) : RoleRenderCompo(data, loader) {}

void MonsterRenderCompo::InitComponent(EntityBase* owner) {
    RoleRenderCompo::InitComponent(owner);
    IRoleBattle* battle = RoleBattle::Get();
    if (LoadModel("Role_Monster_", battle ? battle->trsMonsterRoot() : nullptr, false)) {
        LoadSmoke();
        AddTouchArea();
        LoadInfo();
    }
    LoadEff();
}

void MonsterRenderCompo::LoadSmoke() {
    IRoleBattle* battle = RoleBattle::Get();
    if (!battle) return;
    Engine::GameObject* smoke =
        battle->PlayPosEffect(Engine::Format("EnemySmokeG3_Lv{0}", m_Data->GetBodySize()), m_Data->GetHeadPos());
    if (!smoke) return;
    // The effect has to last until OnDestory ends it, so it must not run out by itself.
    battle->SetEffectEndless(smoke);
    m_MonsEff = smoke;
    // Placed at the head first and then hung under the body, so it moves along with it.
    smoke->GetTransform()->SetParent(m_ObjBody->GetTransform(), true);
}

void MonsterRenderCompo::AddTouchArea() {
    Engine::GameObject* body = m_ObjBody.Get();
    auto* collider = Halvern::CustomExtensions::AddMissingComponent<Engine::BoxCollider2D>(*body);
    const Engine::Vector3 size = m_Data->GetBoundsSize();
    collider->SetSize({size.x, size.y});
    // Raises the box by half its height so that it stands on the body's origin: a height of 3 puts
    // the centre at 1.5 and the lower edge at 0.
    collider->SetOffset({0.f, size.y * 0.5f});
    body->SetTag(std::string(kMonsterTag));
}

bool MonsterRenderCompo::HasSkill() const { return m_Data && m_Data->defaultSkillId > 0; }

// LoadInfo passes false and later updates pass true. With a skill cached, too little energy and 2
// rounds left, the bar therefore starts with "S" and shows "2" after its first update. A countdown
// of -1 shows as "0".
std::string MonsterRenderCompo::ActionMark(bool needsCastable) const {
    if (m_Data->cachedSkillId() > 0 && (!needsCastable || m_Data->IsSkillCastBaseSatisfy())) return "S";
    return std::to_string(std::max(0, m_Data->atkLeftRound));
}

void MonsterRenderCompo::LoadInfo() {
    if (IRoleWorldUI* ui = RoleWorldUI::Get()) {
        // Without a panel the handle stays null, and OnRoleInfoUpdate then returns early.
        m_RoleInfoShow = ui->AllocateRoleInfo(*m_Data, true, HasSkill(), ActionMark(false));
    }
    Halvern::EventSystem::S().Register(EventID::OnRoleInfoUpdate,
                                       Halvern::OnEvent(this, &MonsterRenderCompo::OnRoleInfoUpdate));
}

void MonsterRenderCompo::Start() {
    RoleRenderCompo::Start();
    auto& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnMonsterBattleWarning, Halvern::OnEvent(this, &MonsterRenderCompo::OnMonsterBattleWarning));
    bus.Register(EventID::OnMonsterSettled, Halvern::OnEvent(this, &MonsterRenderCompo::OnMonsterSettled));
    IRoleBattle* battle = RoleBattle::Get();
    if (battle && m_MonsEff) battle->SetEffectLayers(m_MonsEff.Get(), m_Data->GetSortingOrder() + 10);
}

void MonsterRenderCompo::OnDestory() {
    RoleRenderCompo::OnDestory();
    auto& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnRoleInfoUpdate, Halvern::OnEvent(this, &MonsterRenderCompo::OnRoleInfoUpdate));
    bus.UnRegister(EventID::OnMonsterBattleWarning, Halvern::OnEvent(this, &MonsterRenderCompo::OnMonsterBattleWarning));
    bus.UnRegister(EventID::OnMonsterSettled, Halvern::OnEvent(this, &MonsterRenderCompo::OnMonsterSettled));
    if (IRoleWorldUI* ui = RoleWorldUI::Get()) {
        // Either handle may be null here, as no warning may be up; the panel ignores elements it
        // does not list.
        ui->HideRoleInfo(m_RoleInfoShow, true);
        ui->HideWarning(m_WarningShow, true);
    }
    // The smoke goes back to its pool before the holder it hangs under goes.
    if (IRoleBattle* battle = RoleBattle::Get(); battle && m_MonsEff) battle->EndEffect(m_MonsEff.Get());
    m_MonsEff.Reset();
    m_RoleInfoShow.Reset();
    m_WarningShow.Reset();
    ReleaseBody();
}

void MonsterRenderCompo::OnRoleInfoUpdate(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args) || !m_Data || !m_RoleInfoShow) return;
    if (IRoleWorldUI* ui = RoleWorldUI::Get()) ui->ShowRoleInfo(m_RoleInfoShow, *m_Data, true, HasSkill(), ActionMark(true));
}

void MonsterRenderCompo::OnMonsterBattleWarning(int key, const Halvern::EventParam& args) {
    (void)key;
    if (args.size() < 2 || !IsMine(args) || !m_Data) return;
    IRoleWorldUI* ui = RoleWorldUI::Get();
    if (!ui) return;
    if (args[1].Get<bool>(false)) {
        // A mark that is already up is reused, so repeated ready signals do not stack marks over
        // one monster.
        if (!m_WarningShow) {
            // Body sizes count from 1 and the table from 0, so size 2 reads entry 1. A size
            // outside the table must not get this far.
            const float height = Define::BODY_HEIGHT[static_cast<std::size_t>(m_Data->GetBodySize() - 1)];
            m_WarningShow = ui->AllocateWarningPoint(m_Data->trsModel(), height);
        }
        ui->ShowWarning(m_WarningShow);
    } else {
        ui->HideWarning(m_WarningShow, false);
        // With the handle dropped, the next ready signal allocates a new mark.
        m_WarningShow.Reset();
    }
}

void MonsterRenderCompo::OnMonsterSettled(int key, const Halvern::EventParam& args) {
    (void)key;
    if (!IsMine(args) || !m_Data) return;
    IRoleBattle* battle = RoleBattle::Get();
    // The sorting order is read again after the landing, so a value that changed since Start
    // reaches the smoke too.
    if (battle && m_MonsEff) battle->SetEffectLayers(m_MonsEff.Get(), m_Data->GetSortingOrder() + 10);
}

}  // namespace Fenmark::Game
