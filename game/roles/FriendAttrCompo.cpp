/*
 * Redirects a hero's normal hits to the player and plays a small nudge of the model along local x.
 * The nudge is one tween sequence kept in m_HitTwnner, which doubles as the mark that a nudge is
 * running.
 */
#include "game/roles/FriendAttrCompo.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameExtensions.h"
#include "game/roles/IRoleBattle.h"
#include "game/roles/RoleBase.h"
#include "game/roles/RoleData.h"
#include "game/roles/RoleEvents.h"

namespace Fenmark::Game {

namespace {
constexpr float kHitMoveDistance = 0.2f;
constexpr float kHitMoveTime = 0.15f;
}  // namespace

void FriendAttrCompo::OnRoleNormalDmg(int key, const Halvern::EventParam& args) {
    (void)key;
    // The hit goes out again under the same event key but with the player's id, so this id check
    // also stops the hero from forwarding its own message.
    if (!m_RoleOwner || args.size() < 3 || !GameExtensions::IsSameEntity(m_RoleOwner->entityID(), args)) return;
    IRoleBattle* battle = RoleBattle::Get();
    const std::shared_ptr<RoleBase> player = battle ? battle->GetPlayer() : nullptr;
    if (!player) return;
    RoleEvents::Send(EventID::OnRoleNormalDmg, {player->entityID(), args[1], args[2]});
}

void FriendAttrCompo::PlayHitMove() {
    RoleData* data = Data();
    Engine::Transform* model = data ? data->trsModel() : nullptr;
    // A running nudge blocks a new one, because x would otherwise be read in mid-step and become
    // the wrong resting place.
    if (!model || m_HitTwnner.IsActive()) return;
    const float x = model->GetLocalPosition().x;
    const Halvern::LifeWatch life = m_Life.Watch();
    m_HitTwnner = Engine::Tweens::NewSequence()
                      .Append(Engine::TransformTweens::LocalMoveX(model, x - kHitMoveDistance, kHitMoveTime))
                      .Append(Engine::TransformTweens::LocalMoveX(model, x, kHitMoveTime))
                      .OnComplete([this, life] {
                          // The sequence may end after this component is gone, so the life watch
                          // is tested before the member is touched.
                          if (life) m_HitTwnner = Engine::Tween();
                      });
}

}  // namespace Fenmark::Game
