/*
 * Holds what the battle roles share: empty defaults for turn and targets, plus position and
 * animation calls that go through m_Data to the model. A missing model, skeleton or battle gives a
 * zero position, a null entry or an empty list instead of a failure. Turn requests leave through
 * SendDoBattleRound, tagged with the role's id.
 */
#include "game/roles/RoleBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

RoleBase::~RoleBase() = default;

void RoleBase::DoBattleRound(const Halvern::EventParam& args) { (void)args; }

std::shared_ptr<RoleBase> RoleBase::PickTarget() { return nullptr; }

RoleBase::RoleList RoleBase::PickAllTargets() { return {}; }

Engine::Vector3 RoleBase::GetPos() {
    Engine::Transform* model = m_Data ? m_Data->trsModel() : nullptr;
    return model ? model->GetPosition() : Engine::Vector3::Zero();
}

void RoleBase::SetPos(Engine::Vector3 position) {
    Engine::Transform* model = m_Data ? m_Data->trsModel() : nullptr;
    if (!model) return;
    // A move tween still running would overwrite the new position on its next update.
    Engine::Tweens::Kill(model, false);
    model->SetPosition(position);
}

Engine::SkeletonAnimation::Entry RoleBase::PlayBodyAnim(std::string_view animName, bool loop, int layer,
                                                        Halvern::Run<> callback, bool callbackDirty) {
    Engine::SkeletonAnimation* anim = m_Data ? m_Data->animBody() : nullptr;
    if (!anim) return nullptr;
    if (Engine::SkeletonAnimation::Entry current = anim->GetCurrent(layer)) {
        // Lets callers ask for the same animation repeatedly without restarting it; the callback
        // passed in is dropped then.
        if (current->GetAnimationName() == animName && current->IsLooping() == loop) return current;
    }
    Engine::SkeletonAnimation::Entry entry = anim->SetAnimation(layer, animName, loop);
    // Stored without the layer, so a start on one layer also replaces the callback given for
    // another.
    m_Data->SetAnimCB(std::move(callback));
    m_Data->isAnimCBDirty = callbackDirty;
    return entry;
}

Engine::SkeletonAnimation::Entry RoleBase::PlayBodyAnims(const std::vector<std::string>& animNames, bool lastLoop,
                                                         int layer) {
    Engine::SkeletonAnimation* anim = m_Data ? m_Data->animBody() : nullptr;
    if (!anim || animNames.empty()) return nullptr;
    // A single name goes through PlayBodyAnim and may keep what is already playing.
    if (animNames.size() == 1) return PlayBodyAnim(animNames.front(), lastLoop, layer);
    anim->SetAnimation(layer, animNames.front(), false);
    // Queues what lies between first and last: of a, b, c that is b, and of two names nothing.
    for (std::size_t i = 1; i + 1 < animNames.size(); ++i) anim->AddAnimation(layer, animNames[i], false, 0.f);
    return anim->AddAnimation(layer, animNames.back(), lastLoop, 0.f);
}

void RoleBase::CleanAnimCallback() {
    if (m_Data && m_Data->animBody()) m_Data->SetAnimCB(nullptr);
}

void RoleBase::SendDoBattleRound(const Halvern::EventParam& args) const {
    // The id goes first, so that receivers can match the event to their role.
    Halvern::EventParam sent{entityID()};
    sent.insert(sent.end(), args.begin(), args.end());
    RoleEvents::Send(EventID::OnDoBattleRound, sent);
}

Halvern::ResLoader* RoleBase::BattleLoader() {
    IRoleBattle* battle = RoleBattle::Get();
    return battle ? battle->resLoader() : nullptr;
}

RoleBase::RoleList RoleBase::AliveMonsters() {
    IRoleBattle* battle = RoleBattle::Get();
    return battle ? battle->GetCurProgressAliveMonsters() : RoleList{};
}

void RoleBase::DisposeGC() {
    EntityBase::DisposeGC();
    if (m_Data) m_Data->CleanSkillCache();
}

}  // namespace Fenmark::Game
