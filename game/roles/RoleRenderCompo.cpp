/*
 * Builds a role's visible body and plays its effects. LoadModel creates the holder and model, and
 * has to run before Start if the body is to get its depth sorter. Start also registers for the
 * effect and blink events, which OnDestory removes. Effects go through the current battle, which
 * places them at a position the role's data supplies, while Blink animates the skeleton's material
 * directly. ReleaseBody clears the data pointer, and that makes the later effect, blink and
 * preload calls return early.
 */
#include "game/roles/RoleRenderCompo.h"

#include "engine/assets/Instantiator.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/RenderTweens.h"
#include "framework/core/CustomExtensions.h"
#include "framework/core/EventSystem.h"
#include "framework/res/InternalRes.h"
#include "framework/res/ResLoader.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/PosRendererSorter.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/tables/TDBulletTable.h"
#include "game/tables/TDEffectConfigTable.h"
#include "game/tables/TDSkillConfigTable.h"

#include <cmath>

namespace Fenmark::Game {

namespace {
const Engine::Vector3 kParkedPosition(5000.f, 5000.f, 5000.f);  // out of sight until the battle places it
constexpr float kBlinkBrightness = 2.f;
const Engine::Vector4 kBlinkOverlay{1.f, 1.f, 1.f, 0.9f};
constexpr float kBlinkTime = 0.1f;

// A model row names a built-in resource ("Roles/Heroes/hero_1"); the loader takes it prefixed.
std::string ModelResName(const std::string& modelRes) {
    // A name that already has the prefix passes unchanged, so it is not prefixed twice.
    if (modelRes.starts_with(Halvern::InternalRes::PREFIX_KEY)) return modelRes;
    return std::string(Halvern::InternalRes::PREFIX_KEY) + modelRes;
}
}  // namespace

void RoleRenderCompo::Start() {
    EntityRenderCompo::Start();
    // With no body loaded the sorter is skipped, but the listeners are still registered.
    if (Engine::GameObject* body = m_ObjBody.Get()) {
        PosRendererSorter* sorter = Halvern::CustomExtensions::AddMissingComponent<PosRendererSorter>(*body);
        sorter->Init();
    }
    auto& bus = Halvern::EventSystem::S();
    bus.Register(EventID::OnRolePlayEff, Halvern::OnEvent(this, &RoleRenderCompo::OnRolePlayEff));
    bus.Register(EventID::OnRoleBlink, Halvern::OnEvent(this, &RoleRenderCompo::OnRoleBlink));
}

void RoleRenderCompo::OnDestory() {
    auto& bus = Halvern::EventSystem::S();
    bus.UnRegister(EventID::OnRolePlayEff, Halvern::OnEvent(this, &RoleRenderCompo::OnRolePlayEff));
    bus.UnRegister(EventID::OnRoleBlink, Halvern::OnEvent(this, &RoleRenderCompo::OnRoleBlink));
}

// Without an owner the id is -1, which then shows up in log lines and in the holder's name.
int RoleRenderCompo::EntityId() const { return m_Owner ? m_Owner->entityID() : -1; }

bool RoleRenderCompo::IsMine(const Halvern::EventParam& args) const {
    return m_Owner && GameExtensions::IsSameEntity(m_Owner->entityID(), args);
}

bool RoleRenderCompo::LoadModel(std::string_view holderPrefix, Engine::Transform* root, bool isMirrored) {
    const std::string modelRes = m_Data->GetBaseModelRes();
    // These checks all come before the holder is created, so a failed load leaves the body
    // reference and the data's model as they were.
    CHECK_OR_RETURN(m_Loader != nullptr, false, "Role {0}: no battle loader for its model {1}", EntityId(), modelRes);
    CHECK_OR_RETURN(!modelRes.empty(), false, "Role {0}: its model row {1} names no model", EntityId(),
                    m_Data->modelID());
    // The load is synchronous, so the model is ready on return. An asset that is not a Template
    // casts to null and counts as not loaded.
    const auto tmpl = std::dynamic_pointer_cast<const Engine::Template>(m_Loader->LoadSync(ModelResName(modelRes)));
    CHECK_OR_RETURN(tmpl != nullptr, false, "Role {0}: its model {1} did not load", EntityId(), modelRes);
    Engine::GameObject* instance = Engine::Instantiate(*tmpl);
    CHECK_OR_RETURN(instance != nullptr, false, "Role {0}: its model {1} could not be built", EntityId(), modelRes);

    Engine::GameObject* holder = Engine::GameObject::Create(std::string(holderPrefix) + std::to_string(EntityId()), root);
    m_ObjBody = holder;
    instance->SetName("body");
    instance->GetTransform()->SetParent(holder->GetTransform(), false);
    Halvern::CustomExtensions::ResetTrans(*instance->GetTransform(), m_Data->GetDefaultScale(), true);
    // The holder is parked, not the model inside it, so placing the role later means moving just
    // the holder.
    holder->GetTransform()->SetLocalPosition(kParkedPosition);
    m_Data->SetObjModel(holder);

    if (Engine::SkeletonAnimation* skeleton = m_Data->animBody()) {
        // Taking the absolute value first makes the result independent of the current sign: both 1
        // and -1 end up as -1, so a skeleton that already faces the other way is not flipped back.
        if (isMirrored) skeleton->SetScaleX(-std::abs(skeleton->GetScaleX()));
        skeleton->SetSlotsToSetupPose();
        // Kept for Blink. A model without a skeleton leaves this empty: the load still succeeds,
        // but the role never flashes.
        m_SkeletonRenderer = skeleton->GetMeshRenderer();
    }
    return true;
}

void RoleRenderCompo::ReleaseBody() {
    // The reference may already be empty if the holder is gone, so destruction is conditional
    // while the resets below run either way. The loader and data are merely forgotten, not
    // deleted, since they are not owned here.
    if (Engine::GameObject* body = m_ObjBody.Get()) Engine::Object::Destroy(body);
    m_ObjBody.Reset();
    m_SkeletonRenderer.Reset();
    m_Loader = nullptr;
    m_Data = nullptr;
}

void RoleRenderCompo::OnRolePlayEff(int key, const Halvern::EventParam& args) {
    (void)key;
    // Needs at least the entity id and the effect name. The bus delivers other roles' requests
    // here too, so the id check filters them out.
    if (args.size() < 2 || !IsMine(args) || !m_Data) return;
    IRoleBattle* battle = RoleBattle::Get();
    if (!battle) return;
    const std::string effName = args[1].ToString();
    // Without a position name an empty string is passed on, and GetRoleEffPos picks the spot for
    // it.
    const std::string posName = args.size() > 2 ? args[2].ToString() : std::string();
    battle->PlayPosEffect(effName, m_Data->GetRoleEffPos(posName));
}

void RoleRenderCompo::Blink(const Halvern::EventParam& args) {
    // A role with no hit points left does not flash.
    if (!IsMine(args) || !m_Data || m_Data->hp() <= 0) return;
    Engine::MeshRenderer* renderer = m_SkeletonRenderer.Get();
    if (!renderer) return;
    const std::shared_ptr<Engine::Material>& material = renderer->GetMaterial();
    // Tweens still running on this material are ended first; otherwise two quick hits would have
    // two flashes driving the same properties at once.
    Engine::RenderTweens::Kill(material.get(), true);
    // Two yoyo loops mean one way out and one way back: 0.1 up to brightness 2, then 0.1 down to
    // the starting value, 0.2 in all. The overlay tween below uses the same timing, so both end
    // together.
    Engine::RenderTweens::Float(material, std::string(Engine::SkeletonAnimation::kBrightness), kBlinkBrightness,
                                kBlinkTime)
        .SetLoops(2, Engine::LoopType::kYoyo);
    Engine::RenderTweens::Vector(material, std::string(Engine::SkeletonAnimation::kOverlayColor), kBlinkOverlay,
                                 kBlinkTime)
        .SetLoops(2, Engine::LoopType::kYoyo);
}

void RoleRenderCompo::LoadEff() {
    IRoleBattle* battle = RoleBattle::Get();
    if (!m_Data || !battle) return;
    // Table rows may leave effect names blank, so empty ones are dropped here rather than at each
    // call.
    auto preload = [battle](std::string_view name) {
        if (!name.empty()) battle->PreLoadWithPool(name);
    };
    if (const TDEffectConfig* effects = m_Data->effectSet()) {
        preload(effects->atkHitEffect());
        preload(effects->atkEff());
    }
    // A default skill id of 0 or less means none, and the table is not searched. The attack
    // effects above are warmed even when the role has no skill.
    const TDSkillConfig* skill = m_Data->defaultSkillId > 0 ? TDSkillConfigTable::Find(m_Data->defaultSkillId) : nullptr;
    if (!skill) return;
    // Goes by index because GetHitEffName resolves the name from a position in the list.
    for (std::size_t i = 0; i < skill->lstHitEffs().size(); ++i) preload(skill->GetHitEffName(static_cast<int>(i)));
    preload(skill->casterPreEffName());
    preload(skill->casterEffName());
    for (const int bulletId : skill->lstBulletIds()) {
        // Ids below 1 are skipped, as are ids with no row in the bullet table, so one bad entry
        // does not stop the rest from loading.
        if (bulletId < 1) continue;
        if (const TDBullet* bullet = TDBulletTable::GetData(bulletId)) preload(bullet->flyEff());
    }
}

}  // namespace Fenmark::Game
