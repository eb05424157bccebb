/*
 * Plays named clips on the game clock and raises the events their playback passes. Play marks one
 * state as playing and clears the others; each Update then moves the playing state through
 * Advance, which collects the events it passes. Update raises them once the states have been
 * moved. The m_IsAtStart flag lets the first forward step include events at the start time, which
 * a step otherwise leaves out because the previous one already covered them.
 */
#include "engine/render/Animation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// A huge step over a short looping clip fires each pass's events at most this often.
constexpr int kMostPassesPerStep = 64;

// Takes events after `from` up to and including `to`, so consecutive steps neither skip nor repeat
// one on their shared border. Stopping at the first later event relies on the clip's events being
// sorted by time.
void AddEventsBetween(const AnimationClip& clip, float from, bool isFromIncluded, float to,
                      std::vector<AnimationEvent>& fired) {
    for (const AnimationEvent& e : clip.GetEvents()) {
        if (e.time > to) break;
        if (e.time > from || (isFromIncluded && e.time == from)) fired.push_back(e);
    }
}

}  // namespace

void AnimationClipInfo::RegisterFields(StructFields<AnimationClipInfo>& fields) {
    fields.Field("name", &AnimationClipInfo::name)
        .Field("length", &AnimationClipInfo::length)
        .Field("isLooping", &AnimationClipInfo::isLooping);
}

AnimationState::AnimationState(std::shared_ptr<AnimationClip> clip, std::string name)
    : m_Clip(std::move(clip)), m_Name(std::move(name)) {}

void AnimationState::SetTime(float seconds) {
    // Jumping to a time fires nothing by itself. Going back to 0 while playing arms the start
    // events again.
    m_Time = std::max(seconds, 0.f);
    m_IsAtStart = m_IsPlaying && m_Time == 0.f;
}

float AnimationState::GetNormalizedTime() const {
    const float length = GetLength();
    // A clip of no length counts as finished, which also avoids dividing by zero.
    return length > 0.f ? m_Time / length : 1.f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) { SetTime(normalizedTime * GetLength()); }

void Animation::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<Animation>()
        .Property("clips", &Animation::GetClipInfos, &Animation::SetClipInfos)
        .Property(
            "defaultClip", [](const Animation& a) { return a.m_DefaultClip; },
            [](Animation& a, std::string name) { a.m_DefaultClip = std::move(name); })
        .Property(
            "playAutomatically", [](const Animation& a) { return a.m_PlayAutomatically; },
            [](Animation& a, bool play) { a.m_PlayAutomatically = play; });
}

void Animation::SetClipInfos(const std::vector<AnimationClipInfo>& infos) {
    // Destroys the old states, so pointers from GetState don't survive this call.
    m_States.clear();
    for (const AnimationClipInfo& info : infos) {
        AddClip(std::make_shared<AnimationClip>(info.name, info.length, info.isLooping));
    }
    // A default clip that was already named is kept; otherwise the first clip becomes the default.
    if (m_DefaultClip.empty() && !infos.empty()) m_DefaultClip = infos.front().name;
}

std::vector<AnimationClipInfo> Animation::GetClipInfos() const {
    std::vector<AnimationClipInfo> infos;
    for (const auto& state : m_States) {
        infos.push_back({state->GetName(), state->GetLength(), state->GetClip().IsLooping()});
    }
    return infos;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->GetName();
    auto state = std::make_unique<AnimationState>(std::move(clip), name);
    auto it = std::find_if(m_States.begin(), m_States.end(), [&name](const auto& s) { return s->GetName() == name; });
    if (it != m_States.end()) {
        *it = std::move(state);
    } else {
        m_States.push_back(std::move(state));
    }
}

// The pointer stays owned by the animation and is valid until the state is replaced or the clips
// are set anew.
AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& state : m_States) {
        if (state->GetName() == name) return state.get();
    }
    return nullptr;
}

float Animation::GetLongestClipLength() const {
    float longest = 0.f;
    for (const auto& state : m_States) longest = std::max(longest, state->GetLength());
    return longest;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    AnimationState* state = GetState(name);
    return state ? &state->GetClip() : nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        LOG_W("Animation.Play: no clip \"{0}\" on {1}", name, GetName());
        return false;
    }
    for (const auto& state : m_States) {
        if (state.get() != target) state->m_IsPlaying = false;
    }
    // Only a stopped state is rewound, so a time set before Play is lost. To play backwards from
    // the end, call Play first and then SetTime.
    if (!target->m_IsPlaying) {
        target->m_IsPlaying = true;
        target->m_Time = 0.f;
        target->m_IsAtStart = true;
    }
    return true;
}

bool Animation::Play() { return Play(m_DefaultClip); }

void Animation::Stop() {
    for (const auto& state : m_States) state->m_IsPlaying = false;
}

bool Animation::IsPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(), [](const auto& s) { return s->m_IsPlaying; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = GetState(name);
    return state && state->m_IsPlaying;
}

void Animation::Start() {
    if (m_PlayAutomatically && !m_DefaultClip.empty()) Play();
}

void Animation::Update() {
    // Holds copies of the events, so a receiver may change clips or states while they are being
    // raised.
    std::vector<AnimationEvent> fired;
    const float dt = Time::GetDeltaTime();
    for (const auto& state : m_States) {
        if (state->m_IsPlaying) Advance(*state, dt * state->m_Speed, fired);
    }
    // Raised after the step, so a receiver that plays or stops a clip changes the next frame.
    for (const AnimationEvent& e : fired) OnAnimationEvent(e);
}

void Animation::Advance(AnimationState& state, float seconds, std::vector<AnimationEvent>& fired) {
    const AnimationClip& clip = *state.m_Clip;
    const float length = clip.GetLength();
    // Events fire while playback moves forward; played backwards a clip only winds back.
    if (seconds < 0.f) {
        float time = state.m_Time + seconds;
        // Winding a looping clip of length 2 from 0.5 back by 1 gives -0.5, which wraps to 1.5. A
        // clip that doesn't loop stops at 0.
        if (time < 0.f) time = clip.IsLooping() && length > 0.f ? length + std::fmod(time, length) : 0.f;
        state.m_Time = time;
        if (!clip.IsLooping() && time <= 0.f) state.m_IsPlaying = false;
        return;
    }
    if (seconds == 0.f) return;  // a frozen clip fires nothing, not even at its start
    float from = state.m_Time;
    bool isFromIncluded = state.m_IsAtStart;
    state.m_IsAtStart = false;
    float to = from + seconds;
    // Each pass covers the clip up to its end or to the target. With length 1, going from 0.75 by
    // 0.5 fires events in (0.75, 1], then those in [0, 0.25].
    for (int pass = 0; pass < kMostPassesPerStep; ++pass) {
        if (to < length) {
            AddEventsBetween(clip, from, isFromIncluded, to, fired);
            state.m_Time = to;
            return;
        }
        AddEventsBetween(clip, from, isFromIncluded, length, fired);
        // The length test also ends a looping clip of no length, which could never use up the
        // step.
        if (!clip.IsLooping() || length <= 0.f) {
            state.m_Time = length;
            state.m_IsPlaying = false;
            return;
        }
        to -= length;
        from = 0.f;
        isFromIncluded = true;
    }
    // Reached when the passes run out: the remaining time still moves the clip, but its events are
    // dropped.
    state.m_Time = std::fmod(to, length);
}

}  // namespace Engine
