#pragma once

#include "engine/base/Math.h"

#include <cstdint>

namespace Engine {

// One shake of a camera: a smooth noise of a magnitude (how far) and a roughness (how
// fast it jitters), faded in and out, that moves its shaker's object by a position and
// a rotation influence per axis. A one-off shake fades in, then out, and ends; a
// sustained one stays at full strength after its fade-in until it is told to fade out.
// Shared by its shaker, which advances it on the game clock, and whoever keeps it
// (std::shared_ptr); it ends when its shaker is destroyed. Main thread only.
class CameraShakeInstance {
public:
    enum class State { kFadingIn, kFadingOut, kSustained, kInactive };

    // A one-off shake: fades in over fadeInSeconds (0: at full strength at once), then out.
    CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds, std::uint32_t seed);
    // A sustained shake: still until StartFadeIn; kept by its shaker after it fades out
    // unless it is marked to be deleted once inactive.
    CameraShakeInstance(float magnitude, float roughness, std::uint32_t seed);

    // --- strength
    [[nodiscard]] float GetMagnitude() const { return m_Magnitude; }
    void SetMagnitude(float magnitude) { m_Magnitude = magnitude; }
    [[nodiscard]] float GetRoughness() const { return m_Roughness; }
    void SetRoughness(float roughness) { m_Roughness = roughness; }
    // How the noise moves the object: units (position) and degrees (rotation) per unit of magnitude.
    [[nodiscard]] Vector3 GetPositionInfluence() const { return m_PositionInfluence; }
    void SetPositionInfluence(Vector3 influence) { m_PositionInfluence = influence; }
    [[nodiscard]] Vector3 GetRotationInfluence() const { return m_RotationInfluence; }
    void SetRotationInfluence(Vector3 influence) { m_RotationInfluence = influence; }

    // --- fades
    void StartFadeIn(float seconds);
    void StartFadeOut(float seconds);
    // Stops at once (its shaker went away).
    void End();
    [[nodiscard]] State GetState() const;
    [[nodiscard]] bool IsShaking() const { return GetState() != State::kInactive; }
    // 0 to 1: how much of its magnitude it shakes with now.
    [[nodiscard]] float GetCurrentFade() const { return m_Fade; }
    [[nodiscard]] bool IsDeletedOnInactive() const { return m_IsDeletedOnInactive; }
    void SetDeletedOnInactive(bool isDeleted) { m_IsDeletedOnInactive = isDeleted; }

    // --- what it adds to its shaker's object this frame
    [[nodiscard]] Vector3 GetPositionOffset() const;
    [[nodiscard]] Vector3 GetRotationOffset() const;  // Euler degrees
    // Moves the shake on by a frame of the game clock (its shaker calls it).
    void Advance(float deltaSeconds);

private:
    [[nodiscard]] float Noise(float x, std::uint32_t axis) const;

    float m_Magnitude;
    float m_Roughness;
    Vector3 m_PositionInfluence{0.15f, 0.15f, 0.15f};
    Vector3 m_RotationInfluence{1.f, 1.f, 1.f};
    float m_FadeInSeconds = 0.f;
    float m_FadeOutSeconds = 0.f;
    float m_Fade = 0.f;
    bool m_IsFadingIn = false;
    bool m_IsFadingOut = false;
    bool m_IsSustained = false;  // stays at full strength after its fade-in
    bool m_IsSustainable = false;  // made sustained: each fade-in holds again
    bool m_IsDeletedOnInactive = true;
    bool m_HasEnded = false;
    float m_Tick = 0.f;  // where along the noise it is
    std::uint32_t m_Seed;
    Vector3 m_Noise;  // the noise at the tick, -1 to 1 per axis
};

}  // namespace Engine
