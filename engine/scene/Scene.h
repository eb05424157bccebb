#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

enum class LoadSceneMode {
    kSingle,    // replaces every loaded scene; only roots kept across loads survive
    kAdditive,  // adds the scene beside the loaded ones
};

// A value handle to a scene owned by the world. Handles are never reused, so a
// handle to an unloaded scene simply reads as invalid (empty name, no roots).
class Scene {
public:
    Scene() = default;

    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] bool IsLoaded() const;
    [[nodiscard]] const std::string& GetName() const;  // empty when invalid
    [[nodiscard]] int GetHandle() const { return m_Handle; }
    [[nodiscard]] int GetRootCount() const;
    [[nodiscard]] std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& other) const { return m_Handle == other.m_Handle; }

private:
    friend class World;
    friend class SceneManager;
    friend class GameObject;
    explicit Scene(int handle) : m_Handle(handle) {}
    int m_Handle = 0;
};

// The world's record of one scene.
struct SceneData {
    int handle = 0;
    std::string name;
    std::vector<GameObject*> roots;  // in root sibling order
};

}  // namespace Engine
