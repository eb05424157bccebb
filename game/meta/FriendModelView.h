#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

namespace Engine {
class GameObject;
class RawImage;
}  // namespace Engine

namespace Halvern {
class AbstractPage;
}

namespace Fenmark::Game {

class TDModelConfig;

// The hero model a hero page shows: the model row's prefab loaded through the page's loader,
// placed under the render camera's model root, idling, and the page's raw image showing the
// camera's texture. Owned by its page; the instance is a scene object held by handle.
class FriendModelView {
public:
    // The raw image's colour while no model is shown (its templates start with it too).
    static constexpr Engine::Color kNoModel{1.f, 1.f, 1.f, 0.f};

    // Loads and places the model (scale = the row's defaultScale x scaleFactor). A model
    // already held is released first. Nothing (logged) without a row or a loadable prefab.
    void Load(Halvern::AbstractPage& page, const TDModelConfig* row, float scaleFactor, Engine::RawImage* image);
    // Lets go of the loaded resource and destroys the instance; nothing without one.
    void Release(Halvern::AbstractPage& page);

    [[nodiscard]] Engine::GameObject* instance() const { return m_GoFriend.Get(); }
    [[nodiscard]] const std::string& resName() const { return m_ResName; }

private:
    Engine::Ref<Engine::GameObject> m_GoFriend;
    std::string m_ResName;  // the resource the page's loader holds for it
};

}  // namespace Fenmark::Game
