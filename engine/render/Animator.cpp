#include "engine/render/Animator.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldBuilder.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr float kShortestLength = 1e-4f;  // a state of no length is at its end at once

}  // namespace

void AnimatorState::RegisterFields(StructFields<AnimatorState>& fields) {
    fields.Field("name", &AnimatorState::name)
        .Field("length", &AnimatorState::length)
        .Field("isLooping", &AnimatorState::isLooping);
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

void Animator::ApplyLayers(std::vector<AnimatorLayer> layers) {
    m_Layers = std::move(layers);
    m_Times.assign(m_Layers.size(), {});
    for (std::size_t i = 0; i < m_Layers.size(); ++i) {
        const AnimatorLayer& layer = m_Layers[i];
        if (layer.states.empty()) continue;
        auto it = std::find_if(layer.states.begin(), layer.states.end(),
                               [&layer](const AnimatorState& s) { return s.name == layer.defaultState; });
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
    time.seconds = std::max(normalizedTime, 0.f) * std::max(it->length, kShortestLength);
}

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
    if (!state->isLooping) normalized = std::min(normalized, 1.f);
    return {state->name, state->length, normalized, state->isLooping};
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
        seconds = std::clamp(seconds + dt, 0.f, std::max(end, 0.f));
    }
}

}  // namespace Engine
