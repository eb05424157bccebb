/*
 * Supplies the steps that role states are built from: animations, model moves, delayed calls,
 * effects and a round trip to the skill sensor. PlayOnce, MoveModel and Later wrap their
 * continuation with Guard, which checks at the moment it fires that the role and its machine are
 * still there. PlayOnce also ties it to the visit number that Enter counts; the other two do not.
 * When the skeleton, model or battle they need is missing, they call the wrapped continuation
 * directly, so a chain of steps does not stall.
 */
#include "game/roles/RoleState.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/res/AudioMgr.h"
#include "game/core/EventID.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"
#include "game/roles/RoleFSMCompo.h"

#include <string>

namespace Fenmark::Game {

RoleState::RoleState(RoleFSMCompo* owner, RoleStateEnum stateEnum) : EntityState(owner), m_StateEnum(stateEnum) {}

// Overrides call this before they use the helpers: m_Mgr is null until the first enter, and until
// then Data gives null and EntityId gives -1.
void RoleState::Enter(EntityBase* mgr) {
    EntityState::Enter(mgr);
    if (!m_Mgr) m_Mgr = dynamic_cast<RoleBase*>(mgr);
    ++m_Visit;
}

// The unchecked cast holds because the constructor accepts only a RoleFSMCompo as owner.
RoleFSMCompo* RoleState::owner() const { return static_cast<RoleFSMCompo*>(m_Owner); }

RoleData* RoleState::Data() const { return m_Mgr ? m_Mgr->baseData() : nullptr; }

void RoleState::PlayAnim(std::string_view animName, bool loop, Halvern::Run<> callback, bool dirty) const {
    if (m_Mgr) m_Mgr->PlayBodyAnim(animName, loop, 0, std::move(callback), dirty);
}

int RoleState::EntityId() const { return m_Mgr ? m_Mgr->entityID() : -1; }

// The role is held weakly, so a pending callback does not keep it alive. The state itself is
// captured as a raw pointer, which is why m_Visit may be read only after the role and machine
// checks have passed. With sameVisit, a call wrapped during visit 3 is dropped once the next Enter
// has made the count 4.
std::function<void()> RoleState::Guard(std::function<void()> call, bool sameVisit) {
    std::weak_ptr<EntityBase> weak;
    // With no role bound yet the weak pointer stays empty, and the wrapped call will never run.
    if (m_Mgr) weak = m_Mgr->weak_from_this();
    const RoleFSMCompo* machine = owner();
    const int visit = m_Visit;
    return [this, weak, machine, visit, sameVisit, call = std::move(call)] {
        // The role's components (this state among them) go with its end: the role must be
        // alive and still have this machine before the state is touched.
        const std::shared_ptr<EntityBase> role = weak.lock();
        if (!role || role->entityState() == EntityBase::EntityStateEnum::Destroyed) return;
        if (role->GetComponent<RoleFSMCompo>() != machine) return;
        if (sameVisit && m_Visit != visit) return;
        if (call) call();
    };
}

void RoleState::PlayOnce(std::string_view animName, std::function<void()> then, bool keep) {
    RoleData* data = Data();
    Engine::SkeletonAnimation* anim = data && !animName.empty() ? data->animBody() : nullptr;
    Engine::SkeletonAnimation::Entry entry;
    std::function<void()> guarded = Guard(std::move(then));
    if (anim) {
        const Engine::SkeletonAnimation::Entry current = anim->GetCurrent(0);
        if (current && current->GetAnimationName() == animName && !current->IsLooping()) {
            // The same one-shot is on the track (it may have ended): it starts over, or its
            // completion would never come again.
            entry = anim->SetAnimation(0, animName, false);
            // This path bypasses PlayBodyAnim, which otherwise takes the callback and the keep
            // flag, so both are set on the data here.
            if (entry) {
                data->SetAnimCB(guarded);
                data->isAnimCBDirty = keep;
            }
        } else {
            entry = m_Mgr->PlayBodyAnim(animName, false, 0, guarded, keep);
        }
    }
    // No entry means no completion will come. The continuation then runs before PlayOnce returns,
    // so callers must have their own fields ready beforehand.
    if (!entry && guarded) guarded();
}

void RoleState::MoveModel(Engine::Vector3 end, float seconds, bool eased, std::function<void()> then) {
    RoleData* data = Data();
    Engine::Transform* model = data ? data->trsModel() : nullptr;
    // Not tied to the visit; a caller that needs this wraps its own call in Guard first, as the
    // melee approach of the cast state does.
    std::function<void()> guarded = Guard(std::move(then), false);
    if (!model) {
        if (guarded) guarded();
        return;
    }
    // An earlier tween still running would write the same position as the new one.
    Engine::Tweens::Kill(model, false);
    Engine::Tween move = Engine::TransformTweens::Move(model, end, seconds);
    if (eased) move.SetEase(Engine::Ease::kOutQuad);
    move.OnComplete([guarded] {
        if (guarded) guarded();
    });
}

Engine::Vector3 RoleState::ModelPos() const {
    const RoleData* data = Data();
    const Engine::Transform* model = data ? data->trsModel() : nullptr;
    return model ? model->GetPosition() : Engine::Vector3::Zero();
}

// Share is not clamped: 0 gives the start and 1 the target's x and y. From x 2 to x 10, a share of
// 0.75 gives 2 + 8 * 0.75 = 8.
Engine::Vector3 RoleState::PointToward(Engine::Vector3 from, Engine::Vector3 to, float share) {
    return Engine::Vector3(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share, from.z);
}

Engine::GameObject* RoleState::PlayRoleEffect(std::string_view effName, std::string_view anchor, int flipSign) {
    IRoleBattle* battle = RoleBattle::Get();
    RoleData* data = Data();
    if (!battle || !data || effName.empty()) return nullptr;
    Engine::GameObject* effect = battle->PlayPosEffect(effName, data->GetRoleEffPos(anchor));
    if (!effect) return nullptr;
    Engine::Transform* trs = effect->GetTransform();
    Engine::Vector3 scale = trs->GetLocalScale();
    // Flipping only on a matching sign makes a repeat harmless: with +1, a scale of 2 becomes -2
    // and then stays there. A flipSign of 0 leaves the scale alone.
    if ((flipSign > 0 && scale.x > 0.f) || (flipSign < 0 && scale.x < 0.f)) {
        scale.x = -scale.x;
        trs->SetLocalScale(scale);
    }
    return effect;
}

}  // namespace Fenmark::Game

namespace Fenmark::Game {

void RoleState::Later(float seconds, std::function<void()> call) {
    std::function<void()> guarded = Guard(std::move(call), false);
    if (IRoleBattle* battle = RoleBattle::Get()) {
        battle->CallWithDelay(seconds, std::move(guarded));
    } else {
        // Guard returns a callable function even for an empty call, so this needs no check.
        guarded();
    }
}

void RoleState::AskSensor() {
    // Registered before the question is sent, because the answer arrives during that send and
    // would otherwise be missed.
    RegisterEvent(EventID::OnRoleThinkEnd, Halvern::OnEvent(this, &RoleState::OnRoleThinkEnd));
    RoleEvents::SendForEntity(EventID::OnRoleThinkBegin, EntityId());
}

void RoleState::OnRoleThinkEnd(int key, const Halvern::EventParam& args) {
    (void)key;
    if (GameExtensions::IsSameEntity(EntityId(), args)) OnThinkEnd();
}

void RoleState::SendActed() const {
    if (m_Mgr) RoleEvents::Send(EventID::OnRoleActed, {RoleEvents::RoleArg(m_Mgr)});
}

void RoleState::PlaySound(std::string_view name) {
    if (Halvern::AudioMgr* audio = Halvern::AudioMgr::S(); audio && !name.empty()) audio->PlaySound(std::string(name));
}

}  // namespace Fenmark::Game
