#pragma once

#include <string_view>

namespace Engine {
class GameObject;
}

namespace Halvern {

// Finds, and on request builds, scene objects by "/"-separated path. Main thread only.
class SceneObjectHelper {
public:
    SceneObjectHelper() = delete;

    // The object at path, or nullptr. The first name is looked up among the active objects
    // of the loaded scenes, each further name among the direct children of the object found
    // so far. With build, a missing object is created (under the one found so far); a new
    // first object is kept across scene loads when dontDestroy is set. Empty names ("a//b",
    // a trailing "/") are skipped.
    static Engine::GameObject* FindSceneObject(std::string_view path, bool build, bool dontDestroy);
};

}  // namespace Halvern
