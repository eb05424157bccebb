/*
 * Fills the caller's one component registry by passing it in turn to the registration functions of
 * the assets, render, input, tween, audio and effects modules, and keeps no state of its own.
 */
#include "engine/setup/EngineSetup.h"

#include "engine/assets/EngineComponents.h"
#include "engine/audio/AudioComponents.h"
#include "engine/effects/EffectsComponents.h"
#include "engine/input/InputComponents.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenComponents.h"

namespace Engine {

void RegisterAllEngineComponents(ComponentRegistry& registry) {
    RegisterEngineComponents(registry);
    RegisterRenderComponents(registry);
    RegisterInputComponents(registry);
    RegisterTweenComponents(registry);
    RegisterAudioComponents(registry);
    RegisterEffectsComponents(registry);
}

}  // namespace Engine
