/*
 * Answers each query by looking the handle up in the world again, so nothing is cached.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace Engine {

bool Scene::IsValid() const { return m_Handle != 0 && World::Get().FindScene(m_Handle) != nullptr; }

bool Scene::IsLoaded() const { return IsValid(); }

const std::string& Scene::GetName() const {
    // Static because a reference is returned and must outlive the call.
    static const std::string empty;
    SceneData* data = m_Handle ? World::Get().FindScene(m_Handle) : nullptr;
    return data ? data->name : empty;
}

int Scene::GetRootCount() const {
    SceneData* data = m_Handle ? World::Get().FindScene(m_Handle) : nullptr;
    return data ? static_cast<int>(data->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    SceneData* data = m_Handle ? World::Get().FindScene(m_Handle) : nullptr;
    // Returns a copy, so callers may change the scene's roots while iterating.
    return data ? data->roots : std::vector<GameObject*>{};
}

}  // namespace Engine
