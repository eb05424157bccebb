#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/res/IRes.h"

#include <memory>
#include <string>

namespace Engine {
class ComponentRegistry;
struct Sprite;
}  // namespace Engine

namespace Halvern {

class ResLoader;

// Shows a texture addressed by an ordinary resource name in a raw image, loaded through its
// own loader ("AyncTexture"), which gives the texture back when the path changes or the
// component goes. Main thread only.
class AsyncTexture : public Engine::Behaviour {
public:
    // Template fields: "m_RawImage", "m_TexturePath", "m_AutoHide".
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    AsyncTexture();
    ~AsyncTexture() override;

    // --- what it shows
    [[nodiscard]] const std::string& texturePath() const { return m_TexturePath; }
    // A different path is loaded.
    void SetTexturePath(std::string path);
    // Clears the element, releases the last texture and loads this one (empty: shows none).
    void LoadTexture(std::string path);
    // With a sprite (a named one) its texture is shown and the element enabled; without one
    // the texture is cleared and the element disabled.
    void SetSprite(const Engine::Sprite& sprite);
    [[nodiscard]] bool autoHide() const { return m_AutoHide; }
    void SetAutoHide(bool isHidden) { m_AutoHide = isHidden; }
    // The element to show in; when not set, the one on the same object.
    void SetRawImage(Engine::RawImage* image) { m_RawImage = image; }
    [[nodiscard]] const ResLoader* resLoader() const { return m_ResLoader.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnResLoadFinish(bool success, IRes* res);

private:
    [[nodiscard]] Engine::RawImage* FindImage();

    Engine::Ref<Engine::RawImage> m_RawImage;
    std::string m_TexturePath;              // resource name of the texture
    bool m_AutoHide = true;                 // hide the element while loading
    std::unique_ptr<ResLoader> m_ResLoader; // made on first use
};

}  // namespace Halvern
