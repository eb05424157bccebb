#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"
#include "framework/ui/IUListItemView.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace Engine

namespace Halvern {

class AdHandler;
class AdInterface;
class ADVideoPanel;
class USimpleListView;

// One rewarded unit in the video test panel: its network, a load and a show button, and
// its state each frame. Owned by its scene object.
class VideoItem : public IUListItemView {
public:
    void SetData(AdHandler* handler, ADVideoPanel* panel);
    // "AD Loading", "AD Load Failed", else the unit's readiness ("True"/"False").
    [[nodiscard]] static std::string StateText(const AdHandler& handler);

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnClickRequest();
    void OnClickShow();

    AdHandler* m_Handler = nullptr;           // owned by the ads manager for the run
    Engine::Ref<Engine::Button> m_RequestButton;
    Engine::Ref<Engine::Button> m_ShowButton;
    Engine::Ref<Engine::Text> m_Platform;
    Engine::Ref<Engine::Text> m_State;
    Engine::Ref<ADVideoPanel> m_Panel;
};

// A debug panel listing the units of the rewarded interface "Reward0" with load and show
// buttons, and the views counted per network. Not registered with the UI manager.
class ADVideoPanel : public AbstractPanel {
public:
    static constexpr const char* VIDEO = "Reward0";

    // One more view of that network's ads (kept in the preferences under its name).
    void OnValueUpdate(const std::string& platform);
    // "您暂时还未观看过广告" before any view; else the views per network and the total.
    [[nodiscard]] std::string ProcessText() const;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParam& args) override;

private:
    void OnRenderItem(Engine::Transform* cell, int index);
    void OnClickShowProcess();
    void OnClickBack() { CloseSelfPanel(); }

    Engine::Ref<Engine::GameObject> m_PlatformTemplate;
    Engine::Ref<USimpleListView> m_ListVideo;
    Engine::Ref<Engine::Text> m_ProcessText;
    Engine::Ref<Engine::Button> m_ShowProcessButton;
    Engine::Ref<Engine::Button> m_BackButton;
    std::map<std::string, int> m_ProcessMap;  // network -> views counted
    AdInterface* m_ADInterFace = nullptr;     // owned by the ads manager for the run
    std::vector<AdHandler*> m_ADhandler;
};

}  // namespace Halvern
