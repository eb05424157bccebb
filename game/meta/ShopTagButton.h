#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/EventSystem.h"
#include "game/core/GameEnums.h"

#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// One tab of the shop: lit while its tag is the shop's current one, following the tab events
// on the global bus while its object is active. Main thread.
class ShopTagButton : public Engine::Behaviour {
public:
    void OnShopTitleChange(int key, const Halvern::EventParam& args);
    void SetActive(bool state);
    void SetText(const std::string& val);

    [[nodiscard]] Engine::Button* button() const { return m_BtnClick.Get(); }
    [[nodiscard]] Enum_ShopTitleTag tagType() const { return m_TagType; }
    void SetTagType(Enum_ShopTitleTag type) { m_TagType = type; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Button> m_BtnClick;
    Engine::Ref<Engine::GameObject> m_ObjTagActive;  // the highlight of the current tab
    Engine::Ref<Engine::Text> m_TxtTag;
    Engine::Ref<Engine::Text> m_TxtTagActive;
    Enum_ShopTitleTag m_TagType = Enum_ShopTitleTag::Gem;
};

}  // namespace Fenmark::Game
