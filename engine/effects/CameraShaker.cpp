/*
 * Keeps a list of running shakes and once a frame turns them into one displacement of the object
 * from its rest pose. ShakeOnce and StartShake build an instance, give it influences and a seed of
 * its own, and list it through Add; LateUpdate advances, sums and drops them. Awake has to take
 * the rest pose before the first LateUpdate, which places the object relative to it.
 */
#include "engine/effects/CameraShaker.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

void CameraShaker::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<CameraShaker>()
        .Property("defaultPosInfluence", &CameraShaker::GetDefaultPosInfluence, &CameraShaker::SetDefaultPosInfluence)
        .Property("defaultRotInfluence", &CameraShaker::GetDefaultRotInfluence, &CameraShaker::SetDefaultRotInfluence);
}

void CameraShaker::Awake() {
    m_RestPosition = GetTransform()->GetLocalPosition();
    m_RestRotation = GetTransform()->GetLocalEulerAngles();
    // Each shaker jitters its own way; the same scene shakes the same way every run.
    m_NextSeed = static_cast<std::uint32_t>(GetInstanceId()) * 2654435761u;
}

CameraShaker::Shake CameraShaker::Add(Shake shake) {
    m_Shakes.push_back(shake);
    return shake;
}

CameraShaker::Shake CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds) {
    return ShakeOnce(magnitude, roughness, fadeInSeconds, fadeOutSeconds, m_DefaultPosInfluence, m_DefaultRotInfluence);
}

CameraShaker::Shake CameraShaker::ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds,
                                            Vector3 positionInfluence, Vector3 rotationInfluence) {
    auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, fadeInSeconds, fadeOutSeconds, m_NextSeed++);
    shake->SetPositionInfluence(positionInfluence);
    shake->SetRotationInfluence(rotationInfluence);
    return Add(std::move(shake));
}

CameraShaker::Shake CameraShaker::StartShake(float magnitude, float roughness, float fadeInSeconds) {
    auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, m_NextSeed++);
    shake->SetPositionInfluence(m_DefaultPosInfluence);
    shake->SetRotationInfluence(m_DefaultRotInfluence);
    shake->StartFadeIn(fadeInSeconds);
    return Add(std::move(shake));
}

void CameraShaker::FadeOutAll(float fadeOutSeconds) {
    for (const Shake& shake : m_Shakes) shake->StartFadeOut(fadeOutSeconds);
}

void CameraShaker::LateUpdate() {
    const float dt = Time::GetDeltaTime();
    Vector3 position;
    Vector3 rotation;
    for (const Shake& shake : m_Shakes) {
        // Advancing comes before the check, so a shake that ends in this frame adds nothing and
        // can be erased below.
        shake->Advance(dt);
        if (!shake->IsShaking()) continue;
        position = position + shake->GetPositionOffset();
        rotation = rotation + shake->GetRotationOffset();
    }
    // Only the list's reference goes: a caller that still holds the shake keeps a valid, inactive
    // instance.
    std::erase_if(m_Shakes, [](const Shake& s) { return !s->IsShaking() && s->IsDeletedOnInactive(); });
    m_PositionOffset = position;
    m_RotationOffset = rotation;
    const bool isShaking = position != Vector3::Zero() || rotation != Vector3::Zero();
    // Only a shake moves the object, and it is put back once on the frame the last one settles.
    if (!isShaking && !m_IsDisplaced) return;
    // Written as rest plus sum, not added to the current pose, so offsets cannot pile up: with
    // rest x 5 and sums of 0.2, then -0.1, the object stands at 5.2, then 4.9.
    GetTransform()->SetLocalPosition(m_RestPosition + position);
    GetTransform()->SetLocalEulerAngles(m_RestRotation + rotation);
    m_IsDisplaced = isShaking;
}

void CameraShaker::OnDestroy() {
    // Callers may still hold these shakes; nothing advances them from here on, so without End they
    // would stay frozen in mid-shake.
    for (const Shake& shake : m_Shakes) shake->End();
    m_Shakes.clear();
}

}  // namespace Engine
