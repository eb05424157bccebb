#pragma once

#include "engine/base/Event.h"
#include "engine/render/AnimationClip.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentRegistry;
template <class S>
class StructFields;

// A clip as a template names it.
struct AnimationClipInfo {
    std::string name;
    float length = 1.f;
    bool isLooping = false;

    static void RegisterFields(StructFields<AnimationClipInfo>& fields);
};

// The playback of one clip in an animation: speed, time and whether it plays.
class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<AnimationClip> clip, std::string name);

    [[nodiscard]] const std::string& GetName() const { return m_Name; }
    [[nodiscard]] AnimationClip& GetClip() const { return *m_Clip; }
    [[nodiscard]] float GetLength() const { return m_Clip->GetLength(); }
    [[nodiscard]] float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    [[nodiscard]] float GetTime() const { return m_Time; }
    void SetTime(float seconds);
    // Time as a share of the length: 0 at the start, 1 at the end.
    [[nodiscard]] float GetNormalizedTime() const;
    void SetNormalizedTime(float normalizedTime);
    [[nodiscard]] bool IsPlaying() const { return m_IsPlaying; }

private:
    friend class Animation;
    std::shared_ptr<AnimationClip> m_Clip;
    std::string m_Name;
    float m_Speed = 1.f;
    float m_Time = 0.f;
    bool m_IsPlaying = false;
    bool m_IsAtStart = false;  // the next step also fires the events at the start time
};

// A stand-in for a clip animation: named clips play one at a time on the game clock at
// their state's speed; a clip that does not loop stops at its end, a looping one starts
// again. When playback passes an event's time the animation raises OnAnimationEvent
// with it, so receivers run the function it names. Owned by its game object; main
// thread only.
class Animation : public Behaviour {
public:
    // --- templates ("clips": [{ "name", "length", "isLooping" }], "defaultClip", "playAutomatically")
    static void RegisterComponent(ComponentRegistry& registry);

    // --- clips
    // Adds the clip under the name (its own when empty); a name in use is replaced.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    [[nodiscard]] AnimationClip* GetClip(std::string_view name) const;
    [[nodiscard]] AnimationState* GetState(std::string_view name) const;
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(m_States.size()); }
    // The longest clip's length in seconds (0 without clips): how long the animation can run.
    [[nodiscard]] float GetLongestClipLength() const;
    [[nodiscard]] const std::string& GetDefaultClip() const { return m_DefaultClip; }
    void SetDefaultClip(std::string name) { m_DefaultClip = std::move(name); }

    // --- playback
    // Plays the clip and stops the others; a clip already playing goes on from where it
    // is, a stopped one starts from its beginning. False (a warning) for an unknown name.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    void Stop();
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view name) const;

    // --- events (raised after the frame's playback step, in time order)
    Event<const AnimationEvent&> OnAnimationEvent;

protected:
    void Start() override;
    void Update() override;

private:
    void SetClipInfos(const std::vector<AnimationClipInfo>& infos);
    [[nodiscard]] std::vector<AnimationClipInfo> GetClipInfos() const;
    // Moves the state by seconds (either way), adding the events it passes to fired.
    static void Advance(AnimationState& state, float seconds, std::vector<AnimationEvent>& fired);

    std::vector<std::unique_ptr<AnimationState>> m_States;
    std::string m_DefaultClip;
    bool m_PlayAutomatically = false;
};

}  // namespace Engine
