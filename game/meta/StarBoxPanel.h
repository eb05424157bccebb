#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractAnimPanel.h"

#include <vector>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class StarBoxItem;
class TDStarBoxConfig;

// The next star box: its name, its rewards and the stars still missing, or that it can be
// opened. Opening grants the rewards, moves the save on to the next box and shows the
// reward popup. Made when opened, destroyed when closed; main thread.
class StarBoxPanel : public Halvern::AbstractAnimPanel {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    void UpdateUI();
    void OnClickGetReward();
    void OnClickClose();

    [[nodiscard]] const std::vector<Engine::Ref<StarBoxItem>>& items() const { return m_LstItem; }
    [[nodiscard]] const TDStarBoxConfig* config() const { return m_config; }

    static constexpr const char* kOpenSound = "【4】领取奖励";

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

private:
    Engine::Ref<Engine::Button> m_BtnClose;
    Engine::Ref<Engine::Button> m_BtnGet;
    Engine::Ref<Engine::GameObject> m_ObjItem;   // inactive reward pattern
    Engine::Ref<Engine::Transform> m_PnlReward;  // holds the rewards
    Engine::Ref<Engine::Text> m_TxtTitle;
    Engine::Ref<Engine::Text> m_TxtTips;
    Engine::Ref<Engine::GameObject> m_OpenBox;
    Engine::Ref<Engine::GameObject> m_CloseBox;
    const TDStarBoxConfig* m_config = nullptr;   // a table row; rows stay valid across reloads
    std::vector<Engine::Ref<StarBoxItem>> m_LstItem;
};

}  // namespace Fenmark::Game
