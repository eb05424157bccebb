#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "game/ui/UIBaseCtrller.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace Engine

namespace Fenmark::Game {

class HomelandData;

// The homeland panel's one settings bar: opened over the building the player taps, with
// the buttons harvest, upgrade, info and quicken, its button row as wide as the buttons it
// shows. Hidden by the close-setting button, an unlock tap and any request to start an
// upgrade. Part of the homeland panel's template; main thread.
class BuildingSetItem : public UIBaseCtrller {
public:
    int m_ButtonPanelWidth = 600;  // the full button row
    int m_ButtonWidth = 150;       // one button

    void OnInit(Halvern::AbstractPanel* panel) override;
    void OnOpen(const Halvern::EventParam& args) override;
    void OnClose() override;

    void UpdateShowBtn(HomelandData& record);
    void UpdateQuickenBtn();

    // --- event listeners
    virtual void OnShowBuildingSetting(int key, const Halvern::EventParam& args);
    virtual void OnProduceSource(int key, const Halvern::EventParam& args);
    virtual void OnStartBuild(int key, const Halvern::EventParam& args);
    virtual void OnResetBuildSet(int key, const Halvern::EventParam& args);
    virtual void OnClickCloseBuildingSetting(int key, const Halvern::EventParam& args);

    // --- buttons
    void OnClickProduce();
    void OnClickUpgrade();
    void OnClickInfo();
    void OnClickQuicken();

    [[nodiscard]] const std::string& type() const { return m_Type; }
    [[nodiscard]] bool IsShown() const;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] HomelandData* Record() const;
    void UpdateProduceBtn(HomelandData& record);
    void StopOpenListeners();

    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtLv;                 // "Lv.{0}"
    Engine::Ref<Engine::Button> m_BtnProduce;
    Engine::Ref<Engine::Button> m_BtnUpgrade;
    Engine::Ref<Engine::Button> m_BtnInfo;
    Engine::Ref<Engine::GameObject> m_ObjButtonPanel;  // the button row, sized to its buttons
    Engine::Ref<Engine::Button> m_BtnQuicken;
    Engine::Ref<Engine::GameObject> m_ObjQuickenFreeAd;
    Engine::Ref<Engine::GameObject> m_ObjQuickenPrice;  // its first child holds the price text
    Engine::Ref<Engine::Image> m_ImgIcon;
    Engine::Ref<Engine::Transform> m_TrsBtnPanel;       // the bar, moved over the building
    Engine::Ref<Engine::Transform> m_TrsTxtPanel;       // name and level
    std::vector<Engine::Ref<Engine::Transform>> m_LstTrsPos;  // the bar's place per building position
    std::string m_Type;
    bool m_IsInitListening = false;
    Halvern::OnEvent m_OnShowBuildingSetting{this, &BuildingSetItem::OnShowBuildingSetting};
    Halvern::OnEvent m_OnClickCloseBuildingSetting{this, &BuildingSetItem::OnClickCloseBuildingSetting};
    Halvern::OnEvent m_OnProduceSource{this, &BuildingSetItem::OnProduceSource};
    Halvern::OnEvent m_OnStartBuild{this, &BuildingSetItem::OnStartBuild};
    Halvern::OnEvent m_OnResetBuildSet{this, &BuildingSetItem::OnResetBuildSet};
};

}  // namespace Fenmark::Game
