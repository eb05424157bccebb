#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class ComponentRegistry;
template <class S>
class StructFields;

// How a state moves its object while it plays, about the pose the object had when the
// motion began (the pose comes back when a state without motion takes over):
//   Pulse   grows and shrinks by `strength` of its scale, once per length
//   Shake   turns from side to side by `strength` x 30 degrees, dying away over the length
//   Squash  widens and flattens by `strength`, once over the length, as a landing does
//   Spin    turns a full circle per length
enum class AnimatorMotion { kNone, kPulse, kShake, kSquash, kSpin };
ENGINE_ENUM_NAMED(AnimatorMotion, (kNone, "None"), (kPulse, "Pulse"), (kShake, "Shake"), (kSquash, "Squash"),
                  (kSpin, "Spin"))

// One state of an animator layer: a named motion of a length, looping or not.
struct AnimatorState {
    std::string name;
    float length = 1.f;  // seconds at speed 1
    bool isLooping = true;
    std::string trigger = {};  // a trigger of this name plays the state, from whichever state the layer is in
    std::string next = {};     // a state that does not loop goes on to this one at its end (empty: stays)
    AnimatorMotion motion = AnimatorMotion::kNone;
    float strength = 0.1f;  // of the motion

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
//
// Triggers stand in for the state machine's transitions: SetTrigger plays, on every layer,
// the state that names the trigger; a state that does not loop may name the state that
// follows it. A state with a motion moves its object's local scale and rotation (the
// first layer with a motion wins); when it ends the object's pose is put back. Disabling
// the animator's object puts the pose back and every layer into its default state, so a
// pooled object comes back at rest.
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

    // --- triggers
    // Plays the state naming the trigger on each layer that has one; false (and no log) when
    // no state does, as a trigger no transition listens for changes nothing.
    bool SetTrigger(std::string_view trigger);

protected:
    void Update() override;
    void OnDisable() override;

private:
    struct LayerTime {
        int state = -1;      // index into the layer's states
        float seconds = 0.f;  // into the state
    };
    void ApplyLayers(std::vector<AnimatorLayer> layers);
    [[nodiscard]] const AnimatorState* CurrentState(int layer) const;
    void FollowNextStates();
    void ApplyMotion();
    void RestorePose();

    std::vector<AnimatorLayer> m_Layers;
    std::vector<LayerTime> m_Times;  // one per layer
    float m_Speed = 1.f;
    bool m_IsInPlayback = false;
    bool m_IsMoving = false;           // a motion has moved the object from its rest pose
    Vector3 m_RestScale = Vector3::One();
    Quaternion m_RestRotation = Quaternion::Identity();
};

}  // namespace Engine
