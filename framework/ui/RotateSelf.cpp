/*
 * Runs at most one endless z turn from StartRotate and ends it in EndRotate, with m_Anim as the
 * record both use of whether a turn is active.
 */
#include "framework/ui/RotateSelf.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Halvern {

void RotateSelf::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<RotateSelf>(); }

void RotateSelf::StartRotate() {
    if (m_Anim.IsActive()) return;
    m_Anim = Engine::TransformTweens::LocalRotate(GetTransform(), {0.f, 0.f, 360.f}, 0.5f, Engine::RotateMode::kFastBeyond360)
                 .SetLoops(-1);
}

void RotateSelf::EndRotate() {
    Engine::Tweens::Kill(GetTransform());
    // The emptied handle lets the next StartRotate pass its check.
    m_Anim = {};
}

}  // namespace Halvern
