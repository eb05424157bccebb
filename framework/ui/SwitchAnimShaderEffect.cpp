/*
 * Animates a wipe by tweening one number. Fade writes m_Radium over time, and Update hands the
 * current value to the material instance through Apply, so the tween itself never touches the
 * material. Awake makes that instance from the template; without a template the radius still moves
 * and the callback still runs, but nothing is drawn.
 */
#include "framework/ui/SwitchAnimShaderEffect.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/MaterialDescriptor.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"
#include "framework/core/ERunner.h"
#include "framework/core/Log.h"

namespace Halvern {

void SwitchAnimShaderEffect::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<SwitchAnimShaderEffect>()
        .Field("m_Image", &SwitchAnimShaderEffect::m_Image)
        .Field("m_Material", &SwitchAnimShaderEffect::m_Material)
        .Field("m_FadeInDuration", &SwitchAnimShaderEffect::m_FadeInDuration)
        .Field("m_FadeOutDuration", &SwitchAnimShaderEffect::m_FadeOutDuration)
        .Field("m_Radium", &SwitchAnimShaderEffect::m_Radium);
}

SwitchAnimShaderEffect::SwitchAnimShaderEffect() = default;
SwitchAnimShaderEffect::~SwitchAnimShaderEffect() = default;

// Called from both Awake and Fade, so a fade requested before waking finds the image as well; the
// flag makes the second call do nothing.
void SwitchAnimShaderEffect::Init() {
    if (m_HasInit) return;
    m_HasInit = true;
    if (!m_Image) m_Image = GetGameObject()->GetComponent<Engine::RawImage>();
}

void SwitchAnimShaderEffect::Awake() {
    Init();
    if (m_Material) {
        m_MaterialInstance = Engine::Material::FromAsset(*m_Material);
    } else {
        Log::w("SwitchAnimShaderEffect: no material on {0}; the wipe is not drawn", GetGameObject()->GetName());
    }
    // Gives the image its material and starting radius at once, without waiting for the first
    // Update.
    Apply();
}

void SwitchAnimShaderEffect::Update() { Apply(); }

void SwitchAnimShaderEffect::Apply() {
    // Also covers a fade that was started before Awake made the instance.
    if (!m_MaterialInstance) return;
    m_MaterialInstance->SetFloat(Engine::Material::kWipeRadius, m_Radium);
    if (Engine::RawImage* image = m_Image.Get()) image->SetMaterial(m_MaterialInstance);
}

void SwitchAnimShaderEffect::FadeIn(Run<> callback) {
    Fade(kOpenRadius, kClosedRadius, m_FadeInDuration, false, std::move(callback));
}

void SwitchAnimShaderEffect::FadeOut(Run<> callback) {
    Fade(kClosedRadius, kOpenRadius, m_FadeOutDuration, true, std::move(callback));
}

// Shared by both directions: the caller gives the start and end radius, and isEaseIn replaces the
// default ease.
void SwitchAnimShaderEffect::Fade(float from, float to, float duration, bool isEaseIn, Run<> callback) {
    Init();
    // The tween is not told its start value but reads it through the getter below, so the radius
    // has to be set first. FadeIn, for example, jumps to 0.46 here and then runs down to -0.1.
    m_Radium = from;
    // The component is the tween's target: the fade ends with it, and the callback with it.
    const Engine::Ref<SwitchAnimShaderEffect> self(this);
    Engine::Tween tween = Engine::Tweens::To([self] { return self ? self->m_Radium : 0.f; },
                                            [self](float radius) {
                                                if (self) self->m_Radium = radius;
                                            },
                                            to, duration, this);
    if (isEaseIn) tween.SetEase(Engine::Ease::kInQuad);
    // The closure holds its own copy of the callback, since the parameter is gone by the time the
    // fade completes.
    tween.OnComplete(Engine::TweenCallback([callback] { ERunner::Run(callback); }));
}

}  // namespace Halvern
