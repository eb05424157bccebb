#include "framework/ui/AnimMoveUp.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "framework/core/RandomHelper.h"

namespace Halvern {

void AnimMoveUp::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<AnimMoveUp>(); }

void AnimMoveUp::Start() {
    const float endY = static_cast<float>(RandomHelper::Range(kMinHeight, kMaxHeight));
    const float duration = RandomHelper::Range(kMinDuration, kMaxDuration);
    const float delay = RandomHelper::Range(kMinDelay, kMaxDelay);
    // Keyed to the transform, so destroying the object drops the tween with it.
    Engine::TransformTweens::LocalMoveY(GetTransform(), endY, duration).SetDelay(delay).SetLoops(-1);
}

}  // namespace Halvern
