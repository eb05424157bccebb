#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class ComponentRegistry;
class SpriteRenderer;
}  // namespace Engine

namespace Halvern {

class IRes;
class ResLoader;

// Loads a sprite by its "atlas/name" onto the sprite renderer of its object, through
// the atlas's sprite set resource "Resources/Sprites/<atlas>". Main thread only.
class AsyncSpriteRenderer : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    AsyncSpriteRenderer();
    ~AsyncSpriteRenderer() override;

    // Nothing without a renderer or a name; releases what the last load held.
    void Load(std::string_view sprite);
    void SetAsync(bool isAsync) { m_IsAsync = isAsync; }
    [[nodiscard]] const std::string& spriteName() const { return m_SpriteName; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSpriteLoaded(bool result, IRes* res);

    Engine::Ref<Engine::SpriteRenderer> m_SpriteRenderer;  // own renderer when not set
    std::string m_SpriteName;                              // "atlas/name"
    bool m_IsAsync = false;
    std::unique_ptr<ResLoader> m_Loader;                   // named "AsyncSpriteRenderer"
};

}  // namespace Halvern
