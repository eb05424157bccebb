#include "framework/ui/FlipAnim.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <utility>

namespace Halvern {

void FlipAnim::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<FlipAnim>().Field("m_FrontPage", &FlipAnim::m_FrontPage).Field("m_BackPage", &FlipAnim::m_BackPage);
}

void FlipAnim::FlipPage() { Flip(Engine::Ease::kUnset, kDefaultDuration); }

void FlipAnim::FlipPage(Engine::Ease easeType, float duration) { Flip(easeType, duration); }

void FlipAnim::Flip(Engine::Ease easeType, float duration) {
    // Each half is keyed to its own page, so a destroyed page drops its tween; a missing page is skipped.
    if (Engine::Transform* front = m_FrontPage.Get()) {
        front->SetLocalScale({1.f, 1.f, 1.f});
        auto fold = Engine::TransformTweens::ScaleX(front, 0.f, duration);
        if (easeType != Engine::Ease::kUnset) fold.SetEase(easeType);
    }
    if (Engine::Transform* back = m_BackPage.Get()) {
        back->SetLocalScale({0.f, 1.f, 1.f});
        auto unfold = Engine::TransformTweens::ScaleX(back, 1.f, duration).SetDelay(duration);
        if (easeType != Engine::Ease::kUnset) unfold.SetEase(easeType);
    }
    std::swap(m_FrontPage, m_BackPage);  // the next call turns the other way
}

}  // namespace Halvern
