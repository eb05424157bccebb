#pragma once

#include "engine/scene/Ref.h"
#include "game/ui/UIBaseCtrller.h"

#include <string_view>

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// One entry of the stamina store: icon, title, description and a go button. The entries that
// have no system yet answer that it is not enabled. Main thread.
class StaminaStoreItemBase : public UIBaseCtrller {
public:
    static constexpr std::string_view kNotEnabled = "System is not enabled! Please wait!";

    void OnOpen(const Halvern::EventParam& args) override;
    virtual void OnClickGo();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Icon (a sprite of the panel's sets) and title.
    void SetLook(std::string_view sprite, std::string_view title);

    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtDesc;
    Engine::Ref<Engine::Button> m_BtnGo;
    Engine::Ref<Engine::Text> m_TxtBtn;  // the go button's label

private:
    void OnGo() { OnClickGo(); }
};

}  // namespace Fenmark::Game
