/*
 * Runs one pooled coin through pop, bob and return: Show scales it in and, once that tween
 * completes, starts an endless bob, Hide kills the tweens before despawning it, and OnDisable
 * drops the button's listeners.
 */
#include "game/roles/WorldUI_PopCoin.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "game/roles/WorldUIPanel.h"

namespace Fenmark::Game {

namespace {
constexpr float kPopTime = 0.5f;
constexpr float kBobHeight = 20.f;
constexpr float kBobTime = 1.f;
}  // namespace

void WorldUI_PopCoin::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI_PopCoin>()
        .Base<Halvern::WorldUIBindPos>()
        .Field("m_BtnCoin", &WorldUI_PopCoin::m_BtnCoin)
        .Field("m_Reward", &WorldUI_PopCoin::m_Reward);
}

void WorldUI_PopCoin::Show(int reward) {
    m_Reward = reward;
    m_Clicked = false;
    Engine::Transform* self = GetTransform();
    Engine::Tweens::Kill(self);
    self->SetLocalScale(Engine::Vector3(0.f, 0.f, 0.f));
    const Engine::Ref<WorldUI_PopCoin> ref(this);
    Engine::TransformTweens::Scale(self, 1.f, kPopTime).SetEase(Engine::Ease::kOutBack).OnComplete([ref] {
        WorldUI_PopCoin* coin = ref.Get();
        if (!coin) return;
        Engine::Transform* trs = coin->GetTransform();
        // Starts from the height reached when the pop ends: from y 100 it swings to 120 and back,
        // one second each way. Loop count -1 never completes, so the bob lasts until Show or Hide
        // kills the tweens of this transform.
        Engine::TransformTweens::LocalMoveY(trs, trs->GetLocalPosition().y + kBobHeight, kBobTime)
            .SetLoops(-1, Engine::LoopType::kYoyo);
    });
}

void WorldUI_PopCoin::Hide() {
    Engine::Tweens::Kill(GetTransform());
    WorldUIPanel::Despawn(GetGameObject());
}

void WorldUI_PopCoin::OnDisable() {
    // Listeners belong to one showing; left in place, they would still fire for the next user of
    // the pooled coin.
    if (Engine::Button* button = m_BtnCoin.Get()) button->onClick.RemoveAllListeners();
    WorldUIBindPos::OnDisable();
}

}  // namespace Fenmark::Game
