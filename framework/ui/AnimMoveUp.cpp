#include "framework/ui/AnimMoveUp.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <random>

namespace Halvern {

namespace {

// The bubbles draw from a generator of their own, not from the framework's seeded one, so
// decorations never shift the draws that the game's play depends on.
std::mt19937& BubbleRandom() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

float RandomRange(float min, float max) { return std::uniform_real_distribution<float>(min, max)(BubbleRandom()); }

}  // namespace

void AnimMoveUp::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<AnimMoveUp>(); }

void AnimMoveUp::Start() {
    const float endY = static_cast<float>(std::uniform_int_distribution<int>(kMinHeight, kMaxHeight - 1)(BubbleRandom()));
    const float duration = RandomRange(kMinDuration, kMaxDuration);
    const float delay = RandomRange(kMinDelay, kMaxDelay);
    // Keyed to the transform, so destroying the object drops the tween with it.
    Engine::TransformTweens::LocalMoveY(GetTransform(), endY, duration).SetDelay(delay).SetLoops(-1);
}

}  // namespace Halvern
