/*
 * Runs a small state machine per layer and draws the current state's motion by changing the
 * object's local scale and rotation. m_Times runs parallel to m_Layers and holds each layer's
 * state number and seconds. Update advances the times, follows finished states to their next one,
 * then applies the motion, in that order, so the pose belongs to the state just entered. Play and
 * SetTrigger change states from outside. Motion is computed from a saved rest pose, which
 * RestorePose puts back.
 */
#include "engine/render/Animator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Lengths are raised to this before they serve as a divisor or as the end of a state, so both uses
// agree and a length of 0 divides nothing by zero.
constexpr float kShortestLength = 1e-4f;  // a state of no length is at its end at once
constexpr float kShakeDegrees = 30.f;     // a shake of strength 1 turns this far each way
constexpr float kShakeTurns = 3.f;        // side-to-side swings over one length

}  // namespace

void AnimatorState::RegisterFields(StructFields<AnimatorState>& fields) {
    fields.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("isLooping", &AnimatorState::isLooping)
        .Field("trigger", &AnimatorState::trigger)
        .Field("next", &AnimatorState::next)
        .Field("motion", &AnimatorState::motion)
        .Field("strength", &AnimatorState::strength);
}

void AnimatorLayer::RegisterFields(StructFields<AnimatorLayer>& fields) {
    fields.Field("name", &AnimatorLayer::name)
        .Field("states", &AnimatorLayer::states)
        .Field("defaultState", &AnimatorLayer::defaultState);
}

void Animator::RegisterComponent(ComponentRegistry& registry) {
    registry.Add<Animator>()
        .Property(
            "layers", [](const Animator& a) { return a.m_Layers; },
            [](Animator& a, std::vector<AnimatorLayer> layers) { a.ApplyLayers(std::move(layers)); })
        .Property("speed", &Animator::GetSpeed, &Animator::SetSpeed);
}

void Animator::SetLayers(std::vector<AnimatorLayer> layers) { ApplyLayers(std::move(layers)); }

// Both SetLayers and the template property come through here, because m_Times must be rebuilt
// whenever m_Layers changes.
void Animator::ApplyLayers(std::vector<AnimatorLayer> layers) {
    m_Layers = std::move(layers);
    m_Times.assign(m_Layers.size(), {});
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const AnimatorLayer& layer = m_Layers[i];
        if (layer.states.empty()) continue;
        auto it = std::find_if(layer.states.begin(), layer.states.end(),
                               [&layer](const AnimatorState& s) { return s.name == layer.defaultState; });
        // An unknown default name falls back to the first state.
        m_Times[i].state = it == layer.states.end() ? 0 : static_cast<int>(it - layer.states.begin());
    }
}

int Animator::FindLayerOfState(std::string_view stateName) const {
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        for (const AnimatorState& state : m_Layers[i].states) {
            if (state.name == stateName) return static_cast<int>(i);
        }
    }
    return -1;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    // A negative layer means the first layer that has a state of this name.
    if (layer < 0) layer = FindLayerOfState(stateName);
    if (layer < 0 || layer >= GetLayerCount()) {
        LOG_W("Animator.Play: no layer has the state \"{0}\" on {1}", stateName, GetName());
        return;
    }
    const std::vector<AnimatorState>& states = m_Layers[static_cast<std::size_t>(layer)].states;
    auto it = std::find_if(states.begin(), states.end(), [stateName](const AnimatorState& s) { return s.name == stateName; });
    if (it == states.end()) {
        LOG_W("Animator.Play: layer {0} has no state \"{1}\" on {2}", layer, stateName, GetName());
        return;
    }
    LayerTime& time = m_Times[static_cast<std::size_t>(layer)];
    time.state = static_cast<int>(it - states.begin());
    // Restarts the state even when it is already current. A normalized time of 0.5 in a state of
    // length 2 gives 1 second. The pose follows at the next Update.
    time.seconds = std::max(normalizedTime, 0.f) * std::max(it->length, kShortestLength);
}

// Null for a bad layer number or a layer with no current state. The pointer leads into m_Layers
// and must not be kept across a change of layers.
const AnimatorState* Animator::CurrentState(int layer) const {
    if (layer < 0 || layer >= GetLayerCount()) return nullptr;
    const LayerTime& time = m_Times[static_cast<std::size_t>(layer)];
    if (time.state < 0) return nullptr;
    return &m_Layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(time.state)];
}

Animator::StateInfo Animator::GetCurrentStateInfo(int layer) const {
    const AnimatorState* state = CurrentState(layer);
    if (!state) return {};
    const float length = std::max(state->length, kShortestLength);
    float normalized = m_Times[static_cast<std::size_t>(layer)].seconds / length;
    // A looping state counts on past 1: 2.5 is halfway through its third round. Others stop at 1.
    if (!state->isLooping) normalized = std::min(normalized, 1.f);
    return {state->name, state->length, normalized, state->isLooping};
}

bool Animator::SetTrigger(std::string_view trigger) {
    // An empty trigger would match states whose own trigger is empty.
    if (trigger.empty()) return false;
    bool isTaken = false;
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const std::vector<AnimatorState>& states = m_Layers[i].states;
        for (std::size_t s = 0; s < states.size(); ++s) {
            if (states[s].trigger != trigger) continue;
            // The current state doesn't matter: each layer jumps to its first state with this
            // trigger, and one already there starts over.
            m_Times[i] = {static_cast<int>(s), 0.f};
            isTaken = true;
            break;
        }
    }
    // Shows the new pose at once instead of waiting for the next Update.
    if (isTaken) ApplyMotion();
    return isTaken;
}

void Animator::Update() {
    if (m_IsInPlayback) return;
    const float dt = Time::GetDeltaTime() * m_Speed;
    for (std::size_t i = 0; i < m_Times.size(); ++i) {
        const AnimatorState* state = CurrentState(static_cast<int>(i));
        if (!state) continue;
        float& seconds = m_Times[i].seconds;
        // A state that has ended stays at its end; time only counts up to it.
        const float end = state->isLooping ? seconds + dt : std::max(state->length, kShortestLength);
        // For a looping state the upper bound is its own new time, so only the lower bound of 0
        // can act, when the speed is negative. Raising that bound to 0 keeps the clamp's limits in
        // order.
        seconds = std::clamp(seconds + dt, 0.f, std::max(end, 0.f));
    }
    FollowNextStates();
    ApplyMotion();
}

void Animator::OnDisable() {
    RestorePose();
    // Puts each layer back to its default state, so enabling the animator again starts afresh.
    // ApplyLayers takes its argument by value, so the layers are moved out before they are
    // assigned back.
    ApplyLayers(std::move(m_Layers));
}

void Animator::FollowNextStates() {
    for (std::size_t i = 0; i < m_Times.size(); ++i) {
        if (m_Times[i].state < 0) continue;
        std::vector<AnimatorState>& states = m_Layers[i].states;
        AnimatorState& state = states[static_cast<std::size_t>(m_Times[i].state)];
        if (state.isLooping || state.next.empty()) continue;
        // Update stops the time exactly at this length, so a finished state passes the test.
        if (m_Times[i].seconds < std::max(state.length, kShortestLength)) continue;
        auto it = std::find_if(states.begin(), states.end(), [&state](const AnimatorState& s) { return s.name == state.next; });
        if (it == states.end()) {
            LOG_W("Animator: state \"{0}\" goes on to \"{1}\", which layer {2} lacks, on {3}", state.name, state.next, i,
                  GetName());
            state.next.clear();  // warned once; the layer stays at the state's end
            continue;
        }
        // Time beyond the old state's end is not carried over. Each layer moves on at most once
        // per call, so a chain of very short states takes one frame for each.
        m_Times[i] = {static_cast<int>(it - states.begin()), 0.f};
    }
}

void Animator::ApplyMotion() {
    const AnimatorState* moving = nullptr;
    float seconds = 0.f;
    // The first layer whose state has a motion drives the transform; motions of later layers are
    // not mixed in.
    for (std::size_t i = 0; i < m_Times.size() && !moving; ++i) {
        const AnimatorState* state = CurrentState(static_cast<int>(i));
        if (state && state->motion != AnimatorMotion::kNone) {
            moving = state;
            seconds = m_Times[i].seconds;
        }
    }
    if (!moving) {
        RestorePose();
        return;
    }
    Transform* transform = GetTransform();
    // The rest pose is saved once, when motion begins, and kept while one motion follows another.
    // Saving it every frame would make the changes pile up. Scale or rotation set by other code
    // meanwhile is overwritten.
    if (!m_IsMoving) {
        m_RestScale = transform->GetLocalScale();
        m_RestRotation = transform->GetLocalRotation();
        m_IsMoving = true;
    }
    const float length = std::max(moving->length, kShortestLength);
    // A looping state of length 2 at 5 seconds has a share of 0.5. A finished one stays at 1,
    // where each motion is back at the rest pose.
    const float share = moving->isLooping ? std::fmod(seconds, length) / length : std::min(seconds / length, 1.f);
    const float turn = 2.f * std::numbers::pi_v<float> * share;
    Vector3 scale = m_RestScale;
    float degrees = 0.f;
    switch (moving->motion) {
        case AnimatorMotion::kPulse: {
            // Grows from 1 to 1 + strength at the halfway point and back: strength 0.2 peaks at
            // 1.2.
            const float grow = 1.f + moving->strength * 0.5f * (1.f - std::cos(turn));
            scale = {scale.x * grow, scale.y * grow, scale.z};
            break;
        }
        case AnimatorMotion::kShake:
            // Swings fade out as the share grows. At strength 1 the first peak, at a share of
            // 1/12, is 30 * 11/12 = 27.5 degrees.
            degrees = moving->strength * kShakeDegrees * (1.f - share) * std::sin(turn * kShakeTurns);
            break;
        case AnimatorMotion::kSquash: {
            // Half a sine wave: with strength 0.2 the middle is 1.2 times as wide and 0.8 times as
            // high.
            const float bump = moving->strength * std::sin(std::numbers::pi_v<float> * share);
            scale = {scale.x * (1.f + bump), scale.y * (1.f - bump), scale.z};
            break;
        }
        case AnimatorMotion::kSpin:
            // One full turn per length, whatever the strength; a share of 0.25 gives -90 degrees.
            degrees = -360.f * share;
            break;
        case AnimatorMotion::kNone:
            break;
    }
    transform->SetLocalScale(scale);
    transform->SetLocalRotation(m_RestRotation * Quaternion::Euler({0.f, 0.f, degrees}));
}

void Animator::RestorePose() {
    // Without this test a call before any motion would write a rest pose that was never saved.
    // Clearing the flag makes the next motion save a new one.
    if (!m_IsMoving) return;
    m_IsMoving = false;
    Transform* transform = GetTransform();
    transform->SetLocalScale(m_RestScale);
    transform->SetLocalRotation(m_RestRotation);
}

}  // namespace Engine
