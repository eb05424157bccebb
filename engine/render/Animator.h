#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentRegistry;
template <class S>
class StructFields;

// One state of an animator layer: a named motion of a length, looping or not.
struct AnimatorState {
    std::string name;
    float length = 1.f;  // seconds at speed 1
    bool isLooping = true;

    static void RegisterFields(StructFields<AnimatorState>& fields);
};

// One layer of an animator: its states, and the one it starts in (the first when empty).
struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::string defaultState;

    static void RegisterFields(StructFields<AnimatorLayer>& fields);
};

// A stand-in for a state-machine animator: no pose is computed, but each layer plays
// one of its states by name on the game clock (times the animator's speed), and
// reports the state and how far through it is (normalised time: 0 at the start, 1 at
// the end of one pass; a looping state goes on past 1). In playback mode time stands
// still, so a sampled pose stays where it was put. Owned by its game object; main
// thread only.
class Animator : public Behaviour {
public:
    // What a layer plays now.
    struct StateInfo {
        std::string name;  // empty for a layer that does not exist or has no state
        float length = 0.f;
        float normalizedTime = 0.f;
        bool isLooping = false;
    };

    // --- templates ("layers": [{ "name", "states": [{ "name", "length", "isLooping" }], "defaultState" }], "speed")
    static void RegisterComponent(ComponentRegistry& registry);

    // --- states
    // Replaces the layers; each starts in its default state at time 0.
    void SetLayers(std::vector<AnimatorLayer> layers);
    [[nodiscard]] const std::vector<AnimatorLayer>& GetLayers() const { return m_Layers; }
    [[nodiscard]] int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
    // The first layer that has a state of that name, or -1.
    [[nodiscard]] int FindLayerOfState(std::string_view stateName) const;

    // --- playback
    // Plays the state on the layer from the normalised time (layer -1: the first layer
    // that has the state). An unknown layer or state warns and changes nothing.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.f);
    [[nodiscard]] StateInfo GetCurrentStateInfo(int layer) const;
    [[nodiscard]] float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    void StartPlayback() { m_IsInPlayback = true; }
    void StopPlayback() { m_IsInPlayback = false; }
    [[nodiscard]] bool IsInPlaybackMode() const { return m_IsInPlayback; }

protected:
    void Update() override;

private:
    struct LayerTime {
        int state = -1;      // index into the layer's states
        float seconds = 0.f;  // into the state
    };
    void ApplyLayers(std::vector<AnimatorLayer> layers);
    [[nodiscard]] const AnimatorState* CurrentState(int layer) const;

    std::vector<AnimatorLayer> m_Layers;
    std::vector<LayerTime> m_Times;  // one per layer
    float m_Speed = 1.f;
    bool m_IsInPlayback = false;
};

}  // namespace Engine
