#pragma once

#include <string>

namespace Engine {

// One animation playing (or queued) on a track of a skeletal-animation stand-in.
// Shared between the animation's track and whoever keeps it (std::shared_ptr), so
// a kept entry stays readable after the track moved on. Main thread only.
class TrackEntry {
public:
    TrackEntry(int trackIndex, std::string animationName, float duration, bool isLooping, float delay);

    [[nodiscard]] int GetTrackIndex() const { return m_TrackIndex; }
    [[nodiscard]] const std::string& GetAnimationName() const { return m_AnimationName; }
    [[nodiscard]] float GetAnimationDuration() const { return m_Duration; }
    [[nodiscard]] bool IsLooping() const { return m_IsLooping; }
    void SetLooping(bool isLooping) { m_IsLooping = isLooping; }
    // Seconds played (it keeps growing across loops).
    [[nodiscard]] float GetTrackTime() const { return m_TrackTime; }
    // Seconds into the present cycle.
    [[nodiscard]] float GetAnimationTime() const;
    [[nodiscard]] float GetTimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }
    // Seconds after the entry before it on its track has completed (queued entries).
    [[nodiscard]] float GetDelay() const { return m_Delay; }
    // Completions so far (each loop end counts).
    [[nodiscard]] int GetCompletedCount() const { return m_CompletedCount; }
    // True while it is the current entry of its track.
    [[nodiscard]] bool IsCurrent() const { return m_IsCurrent; }

private:
    friend class SkeletonAnimation;
    int m_TrackIndex;
    std::string m_AnimationName;
    float m_Duration;
    bool m_IsLooping;
    float m_Delay;
    float m_TrackTime = 0.f;
    float m_TimeScale = 1.f;
    int m_CompletedCount = 0;
    bool m_IsCurrent = false;
};

}  // namespace Engine
