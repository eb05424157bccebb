/*
 * Adds UIAnimatedElement to the given registry; a further component needs its own Register call
 * here.
 */
#include "engine/tween/TweenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/UIAnimatedElement.h"

namespace Engine {

void RegisterTweenComponents(ComponentRegistry& registry) { registry.Register<UIAnimatedElement>(); }

}  // namespace Engine
