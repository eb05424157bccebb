#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <vector>

namespace Engine {
class ComponentRegistry;
class GameObject;
class Template;
}  // namespace Engine

namespace Tessan::Core {

// One pool of copies of one tile template, under the pool's own object. Copies are made
// inactive with a PooledObject naming this pool; a taken copy is activated and stays a
// child of the pool while the board uses it. An empty pool makes a new copy on demand,
// without limit. Owned by its object; main thread only.
class ObjectPool : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    std::shared_ptr<const Engine::Template> tileTemplate;  // set in the scene
    int initialSize = 0;                                   // copies made when the pool starts

    // The last copy given back, or a new one; active. Null only without a template.
    Engine::GameObject* GetObject();
    // Deactivates the copy (its tweens stopped) and keeps it for the next take. A copy
    // already resting here, or one of another pool, is refused with a warning, so no copy
    // is ever handed out twice.
    void ReturnObject(Engine::GameObject* object);
    // Every active copy under the pool goes back.
    void Reset();

    [[nodiscard]] int GetRestingCount() const { return static_cast<int>(instances.size()); }

protected:
    void Start() override;

private:
    Engine::GameObject* CreateInstance();
    [[nodiscard]] bool IsResting(const Engine::GameObject* object) const;

    std::vector<Engine::Ref<Engine::GameObject>> instances;  // the resting copies; the top is the back
};

}  // namespace Tessan::Core
