#include "engine/effects/CameraShakeInstance.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

std::uint32_t Mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

}  // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInSeconds, float fadeOutSeconds,
                                         std::uint32_t seed)
    : m_Magnitude(magnitude), m_Roughness(roughness), m_FadeOutSeconds(std::max(fadeOutSeconds, 0.f)), m_Seed(seed) {
    StartFadeIn(fadeInSeconds);
    if (!m_IsFadingIn) StartFadeOut(m_FadeOutSeconds);  // full strength at once, fading from the start
}

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, std::uint32_t seed)
    : m_Magnitude(magnitude), m_Roughness(roughness), m_IsSustained(true), m_IsSustainable(true), m_IsDeletedOnInactive(false), m_Seed(seed) {}

void CameraShakeInstance::StartFadeIn(float seconds) {
    m_HasEnded = false;
    m_IsFadingOut = false;
    // A sustained shake started again holds at full strength again, as it did the first time.
    if (m_IsSustainable) m_IsSustained = true;
    if (seconds > 0.f) {
        m_FadeInSeconds = seconds;
        m_IsFadingIn = m_Fade < 1.f;
    } else {
        m_IsFadingIn = false;
        m_Fade = 1.f;
    }
}

void CameraShakeInstance::StartFadeOut(float seconds) {
    m_IsFadingIn = false;
    m_IsSustained = false;
    if (seconds > 0.f) {
        m_FadeOutSeconds = seconds;
        m_IsFadingOut = m_Fade > 0.f;
    } else {
        m_IsFadingOut = false;
        m_Fade = 0.f;
    }
}

void CameraShakeInstance::End() {
    m_HasEnded = true;
    m_IsFadingIn = false;
    m_IsFadingOut = false;
    m_IsSustained = false;
    m_Fade = 0.f;
    m_Noise = Vector3::Zero();
}

CameraShakeInstance::State CameraShakeInstance::GetState() const {
    if (m_HasEnded) return State::kInactive;
    if (m_IsFadingIn) return State::kFadingIn;
    if (m_IsFadingOut) return State::kFadingOut;
    return m_Fade > 0.f ? State::kSustained : State::kInactive;
}

void CameraShakeInstance::Advance(float deltaSeconds) {
    if (m_HasEnded || deltaSeconds <= 0.f) return;
    // A frame that finishes the fade-in spends what is left of it on the fade-out.
    constexpr float kSlack = 1e-6f;  // seconds: a fade that frames of its length end is over on time
    float remaining = deltaSeconds;
    if (m_IsFadingIn) {
        const float needed = (1.f - m_Fade) * m_FadeInSeconds;
        if (remaining + kSlack < needed) {
            m_Fade += remaining / m_FadeInSeconds;
            remaining = 0.f;
        } else {
            remaining = std::max(remaining - needed, 0.f);
            m_Fade = 1.f;
            m_IsFadingIn = false;
            if (!m_IsSustained) StartFadeOut(m_FadeOutSeconds);  // a one-off turns at its peak
        }
    }
    if (m_IsFadingOut && remaining > 0.f) {
        const float needed = m_Fade * m_FadeOutSeconds;
        if (remaining + kSlack < needed) {
            m_Fade -= remaining / m_FadeOutSeconds;
        } else {
            m_Fade = 0.f;
            m_IsFadingOut = false;
        }
    }
    // A weaker shake also jitters more slowly, so that it settles rather than buzzes.
    m_Tick += deltaSeconds * std::max(m_Roughness, 0.f) * m_Fade;
    m_Noise = {Noise(m_Tick, 0), Noise(m_Tick, 1), Noise(m_Tick, 2)};
}

Vector3 CameraShakeInstance::GetPositionOffset() const {
    const float strength = m_Magnitude * m_Fade;
    return {m_Noise.x * strength * m_PositionInfluence.x, m_Noise.y * strength * m_PositionInfluence.y,
            m_Noise.z * strength * m_PositionInfluence.z};
}

Vector3 CameraShakeInstance::GetRotationOffset() const {
    const float strength = m_Magnitude * m_Fade;
    return {m_Noise.x * strength * m_RotationInfluence.x, m_Noise.y * strength * m_RotationInfluence.y,
            m_Noise.z * strength * m_RotationInfluence.z};
}

float CameraShakeInstance::Noise(float x, std::uint32_t axis) const {
    // Gradient noise along one axis: a random slope at each whole step, eased between them.
    const float cell = std::floor(x);
    const float f = x - cell;
    auto slope = [this, axis](float at) {
        const auto i = static_cast<std::uint32_t>(static_cast<std::int32_t>(at));
        return static_cast<float>(Mix(i * 0x9E3779B1u ^ Mix(m_Seed * 3u + axis))) / 4294967295.f * 2.f - 1.f;
    };
    const float a = slope(cell) * f;
    const float b = slope(cell + 1.f) * (f - 1.f);
    const float t = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    return std::clamp(2.f * (a + (b - a) * t), -1.f, 1.f);
}

}  // namespace Engine
