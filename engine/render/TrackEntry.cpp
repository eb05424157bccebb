/*
 * Turns an entry's running track time into a position within its animation.
 */
#include "engine/render/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace Engine {

TrackEntry::TrackEntry(int trackIndex, std::string animationName, float duration, bool isLooping, float delay)
    : m_TrackIndex(trackIndex),
      m_AnimationName(std::move(animationName)),
      m_Duration(std::max(duration, 0.f)),
      m_IsLooping(isLooping),
      m_Delay(std::max(delay, 0.f)) {}

float TrackEntry::GetAnimationTime() const {
    // Avoids fmod by zero, which gives NaN.
    if (m_Duration <= 0.f) return 0.f;
    // With duration 2, track time 5 gives 1 looping, 2 otherwise.
    if (m_IsLooping) return std::fmod(m_TrackTime, m_Duration);
    return std::min(m_TrackTime, m_Duration);
}

}  // namespace Engine
