#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class ChooseDungeonCtrller;

// The dungeon list ("DUNGEON"): the dungeons of the table with their entries left today;
// an open one with entries opens its difficulties, and a difficulty the level entry panel.
// Made when opened, destroyed when closed; main thread.
class ChooseDungeonPanel : public Halvern::AbstractAnimPanel {
public:
    void OnClickClose();
    [[nodiscard]] ChooseDungeonCtrller* itemCtrller() const { return m_ItemCtrller.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnPanelHideComplete() override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Text> m_TxtTitle;  // from the template
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<ChooseDungeonCtrller> m_ItemCtrller;
};

}  // namespace Fenmark::Game
