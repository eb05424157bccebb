/*
 * Assembles a monster from its data and components and carries it from its landing to its
 * fade-out. The constructor creates the data first, because several components take a pointer to
 * it. Start and OnDesotrySelf bracket the OnSkillCasted subscription, and m_IsListening records
 * whether it is held. Drop and FadeOut finish in tween callbacks, which hold an id or a weak
 * pointer instead of the monster itself.
 */
#include "game/roles/MonsterBase.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/core/EventSystem.h"
#include "framework/core/RandomHelper.h"
#include "framework/res/AudioMgr.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/MonsterAttrCompo.h"
#include "game/roles/MonsterData.h"
#include "game/roles/MonsterFSMCompo.h"
#include "game/roles/MonsterRenderCompo.h"
#include "game/roles/MonsterSkillSensorCompo.h"
#include "game/roles/RoleBuffCompo.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

namespace {
constexpr float kDropTime = 0.5f;
constexpr float kDropMaxDelay = 0.2f;
constexpr float kFadeOutTime = 0.4f;
const char* const kDropSound = "【24】怪物出场";
}  // namespace

MonsterBase::MonsterBase(const TDMonsterConfig* conf) {
    MonsterData* monster = InitData(std::make_unique<MonsterData>(this, conf));
    Halvern::ResLoader* loader = BattleLoader();
    AddComponent(std::make_unique<MonsterRenderCompo>(monster, loader));
    AddComponent(std::make_unique<MonsterFSMCompo>());
    AddComponent(std::make_unique<MonsterAttrCompo>());
    AddComponent(std::make_unique<RoleBuffCompo>(monster));
    AddComponent(std::make_unique<MonsterSkillSensorCompo>(monster));
}

// Covers a monster that goes without OnDesotrySelf: the handler is bound to this object and must
// not stay registered after it. OnDesotrySelf clears the flag, so the handler is not unregistered
// twice.
MonsterBase::~MonsterBase() {
    if (m_IsListening) {
        Halvern::EventSystem::S().UnRegister(EventID::OnSkillCasted, Halvern::OnEvent(this, &MonsterBase::OnSkillCasted));
    }
}

MonsterData* MonsterBase::monsterData() const { return static_cast<MonsterData*>(m_Data.get()); }

void MonsterBase::Start() {
    RoleBase::Start();
    m_IsListening = Halvern::EventSystem::S().Register(EventID::OnSkillCasted,
                                                       Halvern::OnEvent(this, &MonsterBase::OnSkillCasted));
}

void MonsterBase::OnDesotrySelf() {
    RoleBase::OnDesotrySelf();
    if (!m_IsListening) return;
    Halvern::EventSystem::S().UnRegister(EventID::OnSkillCasted, Halvern::OnEvent(this, &MonsterBase::OnSkillCasted));
    m_IsListening = false;
}

void MonsterBase::OnSkillCasted(int key, const Halvern::EventParam& args) {
    (void)key;
    // Each started monster hears every cast, so the caster in the first argument decides whose
    // turn is done.
    if (args.empty() || RoleEvents::RoleOf(args[0]) != this) return;
    RoleEvents::Send(EventID::OnRoleActed, {RoleEvents::RoleArg(this)});
}

void MonsterBase::DoBattleRound(const Halvern::EventParam& args) {
    SendDoBattleRound(args);
}

std::shared_ptr<RoleBase> MonsterBase::PickTarget() {
    IRoleBattle* battle = RoleBattle::Get();
    return battle ? battle->GetRanFriend() : nullptr;
}

RoleBase::RoleList MonsterBase::PickAllTargets() {
    IRoleBattle* battle = RoleBattle::Get();
    std::shared_ptr<RoleBase> player = battle ? battle->GetPlayer() : nullptr;
    // No player gives an empty list and never a list holding null; MonsterState_Attack::Enter
    // tests only for empty before it uses the target it picked.
    if (!player) return {};
    return {std::move(player)};
}

void MonsterBase::SetBodyShow(bool visible) {
    if (Engine::GameObject* model = m_Data->objModel()) model->SetActive(visible);
}

void MonsterBase::Drop(Engine::Vector3 endPosition) {
    Engine::Transform* model = m_Data->trsModel();
    if (!model) return;
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S()) audio->PlaySound(kDropSound);
    // The callback gets a copy of the id, so it needs no live monster when the tween completes.
    const int id = entityID();
    // With a delay between 0 and 0.2 and a move of 0.5, monsters dropped together land at
    // different moments, 0.5 to 0.7 after the call.
    Engine::TransformTweens::Move(model, endPosition, kDropTime)
        .SetEase(Engine::Ease::kInOutCirc)
        .SetDelay(Halvern::RandomHelper::Range(0.f, kDropMaxDelay))
        .OnComplete([id] { RoleEvents::SendForEntity(EventID::OnMonsterSettled, id); });
}

void MonsterBase::FadeOut() {
    Engine::SkeletonAnimation* skeleton = m_Data->objModel() ? m_Data->animBody() : nullptr;
    Engine::MeshRenderer* renderer = skeleton ? skeleton->GetMeshRenderer() : nullptr;
    if (!renderer) {
        // Nothing to fade (the model did not load): the monster still ends.
        EntityBase::DestorySelf(this);
        return;
    }
    const std::shared_ptr<Engine::Material>& material = renderer->GetMaterial();
    // Tweens already on this material are ended first, so they do not compete with the fade over
    // its colour.
    Engine::RenderTweens::Kill(material.get(), true);
    // A weak pointer, so the fade does not keep the monster alive; if it is gone by the end, the
    // callback does nothing.
    const std::weak_ptr<EntityBase> self = weak_from_this();
    Engine::RenderTweens::Fade(material, std::string(Engine::Material::kMainColor), 0.f, kFadeOutTime)
        .OnComplete([self] {
            if (std::shared_ptr<EntityBase> entity = self.lock()) EntityBase::DestorySelf(entity.get());
        });
}

}  // namespace Fenmark::Game
