#pragma once

#include <memory>

namespace Engine {

class GameObject;
class Template;
class Transform;

// Makes scene objects from templates, and copies of live scene objects.
//
// Both build the whole copy first, under an inactive root: every object, its
// transform or rect transform, its components, then every field, with references
// bound inside the copy (a copy's reference to one of its own objects points at
// the copy's object; a live object's reference to something outside the copied
// hierarchy is kept). Only then is the root activated, so Awake and OnEnable run
// as the scene lifecycle says and already see their fields set. With a parent the
// copy keeps its local values (worldPositionStays false) or its world placement
// (true); without one it becomes a root of the active scene. Copies keep the
// names of what they copy. A template that fails here (a reference of the wrong
// class) is logged and nothing is left behind. Main thread only.
class Instantiator {
public:
    struct Options {
        bool worldPositionStays = false;
        // Leaves the new root inactive (no Awake yet), for callers that bind the
        // object before its first activation.
        bool keepInactive = false;
    };

    // The new root, or nullptr (and an error) when the template can't be built.
    static GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    static GameObject* Instantiate(const Template& tmpl, Transform* parent, const Options& options);
    // A copy of a live object with its children and registered components; components
    // of unregistered classes are left out with a warning. nullptr for a dead original.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    static GameObject* Instantiate(const GameObject& original, Transform* parent, const Options& options);
};

// The game's spelling: Instantiate(template, parent) keeps local values,
// Instantiate(template, parent, true) keeps the world placement.
GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject* Instantiate(const std::shared_ptr<const Template>& tmpl, Transform* parent = nullptr,
                        bool worldPositionStays = false);
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace Engine
