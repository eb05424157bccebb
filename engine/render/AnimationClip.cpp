/*
 * Keeps a clip's events sorted by time, the order Animation relies on to stop its scan early.
 */
#include "engine/render/AnimationClip.h"

#include <algorithm>

namespace Engine {

AnimationClip::AnimationClip(std::string name, float length, bool isLooping)
    : m_Name(std::move(name)), m_Length(std::max(length, 0.f)), m_IsLooping(isLooping) {}

// With events at 0.5 and 1, a new one at 0.5 goes between them.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    m_Events.insert(at, std::move(event));
}

}  // namespace Engine
