#pragma once

#include "engine/effects/CameraShakeInstance.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class ComponentRegistry;

// Shakes its object (a camera, or the rig a camera hangs under): every shake it runs
// adds its offsets, and after each frame's late update the object's local position and
// rotation become its rest pose plus the sum. Runs on the game clock (a paused game
// holds the shake). Its shakes end when it is destroyed. Owned by its game object;
// main thread only.
class CameraShaker : public Behaviour {
public:
    using Shake = std::shared_ptr<CameraShakeInstance>;

    // --- templates ("defaultPosInfluence", "defaultRotInfluence")
    static void RegisterComponent(ComponentRegistry& registry);

    // --- shaking
    // A one-off shake with the default influences; it is dropped once it has faded out.
    Shake ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds);
    Shake ShakeOnce(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds, Vector3 positionInfluence,
                    Vector3 rotationInfluence);
    // A sustained shake fading in; it stays (also when faded out) until it is marked to
    // be deleted once inactive.
    Shake StartShake(float magnitude, float roughness, float fadeInSeconds);
    // Every shake fades out over the time (0: stops now).
    void FadeOutAll(float fadeOutSeconds);
    [[nodiscard]] const std::vector<Shake>& GetShakes() const { return m_Shakes; }

    // --- influences new shakes start with
    [[nodiscard]] Vector3 GetDefaultPosInfluence() const { return m_DefaultPosInfluence; }
    void SetDefaultPosInfluence(Vector3 influence) { m_DefaultPosInfluence = influence; }
    [[nodiscard]] Vector3 GetDefaultRotInfluence() const { return m_DefaultRotInfluence; }
    void SetDefaultRotInfluence(Vector3 influence) { m_DefaultRotInfluence = influence; }

    // --- rest pose: the object's local position and rotation (Euler degrees) without a
    // shake; taken from the object when it wakes
    [[nodiscard]] Vector3 GetRestPosition() const { return m_RestPosition; }
    void SetRestPosition(Vector3 position) { m_RestPosition = position; }
    [[nodiscard]] Vector3 GetRestRotation() const { return m_RestRotation; }
    void SetRestRotation(Vector3 eulerDegrees) { m_RestRotation = eulerDegrees; }
    // What the shakes added at the last frame.
    [[nodiscard]] Vector3 GetPositionOffset() const { return m_PositionOffset; }
    [[nodiscard]] Vector3 GetRotationOffset() const { return m_RotationOffset; }

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    Shake Add(Shake shake);

    Vector3 m_DefaultPosInfluence{0.15f, 0.15f, 0.15f};
    Vector3 m_DefaultRotInfluence{1.f, 1.f, 1.f};
    Vector3 m_RestPosition;
    Vector3 m_RestRotation;
    Vector3 m_PositionOffset;
    Vector3 m_RotationOffset;
    bool m_IsDisplaced = false;  // the object stands off its rest pose
    std::uint32_t m_NextSeed = 1;
    std::vector<Shake> m_Shakes;
};

}  // namespace Engine
