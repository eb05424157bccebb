/*
 * Grows and shrinks two marks by tweening their scale, and gives the element back to its pool when
 * it is hidden. Enabling starts both marks at 0, Show moves them from there, and Hide sets them to
 * 0 again before the object goes back.
 */
#include "game/roles/WorldUI_AttrInfo.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/roles/WorldUIPanel.h"

namespace Fenmark::Game {

namespace {
void SetShown(Engine::Transform* mark, bool shown) {
    if (mark) mark->GetGameObject()->SetActive(shown);
}
void ScaleTo(Engine::Transform* mark, float scale, float duration) {
    if (!mark) return;
    // A mark has one scale tween at a time, so shrinking during growth carries on from the size
    // reached.
    Engine::Tweens::Kill(mark);
    Engine::TransformTweens::Scale(mark, scale, duration);
}
void ScaleNow(Engine::Transform* mark, float scale) {
    if (!mark) return;
    // A tween still running would overwrite the scale set below.
    Engine::Tweens::Kill(mark);
    mark->SetLocalScale(Engine::Vector3(scale, scale, scale));
}
}  // namespace

void WorldUI_AttrInfo::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<WorldUI_AttrInfo>()
        .Base<Halvern::WorldUIBindTransform>()
        .Field("m_ImgPromotion", &WorldUI_AttrInfo::m_ImgPromotion)
        .Field("m_ImgRestrain", &WorldUI_AttrInfo::m_ImgRestrain)
        .Field("m_TweenDuration", &WorldUI_AttrInfo::m_TweenDuration);
}

void WorldUI_AttrInfo::OnEnable() {
    WorldUIBindTransform::OnEnable();
    ScaleNow(m_ImgPromotion.Get(), 0.f);
    ScaleNow(m_ImgRestrain.Get(), 0.f);
}

void WorldUI_AttrInfo::Show(bool state, int promotionState) {
    if (!state) {
        ScaleTo(m_ImgPromotion.Get(), 0.f, m_TweenDuration);
        ScaleTo(m_ImgRestrain.Get(), 0.f, m_TweenDuration);
        return;
    }
    if (promotionState == -1 || promotionState == 1 || promotionState == 0) {
        SetShown(m_ImgPromotion.Get(), promotionState == -1);
        SetShown(m_ImgRestrain.Get(), promotionState == 1);
    }
    // Both are grown whatever the choice above: which mark is seen depends on its active flag, so
    // with -1 the promotion mark shows and the restrain mark grows while inactive.
    ScaleTo(m_ImgPromotion.Get(), 1.f, m_TweenDuration);
    ScaleTo(m_ImgRestrain.Get(), 1.f, m_TweenDuration);
}

void WorldUI_AttrInfo::Hide(bool instance) {
    (void)instance;  // always at once
    ScaleNow(m_ImgPromotion.Get(), 0.f);
    ScaleNow(m_ImgRestrain.Get(), 0.f);
    // Comes last, since the pool may hand the object out again once it is back.
    WorldUIPanel::Despawn(GetGameObject());
}

}  // namespace Fenmark::Game
