#pragma once

#include <string>
#include <vector>

namespace Engine {

// A call a clip makes when its playback passes a time: the name of the function the
// object's receivers are to run.
struct AnimationEvent {
    float time = 0.f;  // seconds into the clip
    std::string functionName;
};

// One clip of a clip animation: a name, a length, whether it loops, and its events in
// time order. Shared by the animations that play it (std::shared_ptr); main thread only.
class AnimationClip {
public:
    AnimationClip(std::string name, float length, bool isLooping = false);

    [[nodiscard]] const std::string& GetName() const { return m_Name; }
    [[nodiscard]] float GetLength() const { return m_Length; }
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }

    // Adds the event after any others at the same time.
    void AddEvent(AnimationEvent event);
    [[nodiscard]] const std::vector<AnimationEvent>& GetEvents() const { return m_Events; }

private:
    std::string m_Name;
    float m_Length;
    bool m_IsLooping;
    std::vector<AnimationEvent> m_Events;  // by time
};

}  // namespace Engine
