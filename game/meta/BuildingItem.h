#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "framework/ui/AbstractPanel.h"

#include <string>

namespace Engine {
class Button;
class ComponentRegistry;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

class HomelandData;
class HomelandHandler;
class TDHomelandConfig;

// One building of the homeland panel: picture, name and level, the lock with its unlock
// button, the harvest bubble with the ready amount, the upgrade bar with the time left and
// the quicken button. Shows its record and turns taps into homeland events; the record's
// handler and the panel's controllers do the work. Made from the panel's item template at
// each opening, closed by the panel; main thread.
class BuildingItem : public Engine::Behaviour {
public:
    void Init(int index, Halvern::AbstractPanel* parent);
    void ShowBuilding();
    void SetBuildingIcon(const TDHomelandConfig& row);
    void UpdateUpgradeIcon();
    // Drops the item's listeners.
    void OnClose();

    // --- event listeners
    virtual void OnProduceSource(int key, const Halvern::EventParam& args);
    virtual void OnRefreshBuilding(int key, const Halvern::EventParam& args);
    virtual void OnStartBuild(int key, const Halvern::EventParam& args);
    virtual void OnCheckCanUpgrade(int key, const Halvern::EventParam& args);

    // --- buttons
    void OnClickGetProduce();
    void OnClickBuilding();
    void OnClickUnlock();
    void OnClickQuicken();

    [[nodiscard]] const std::string& type() const { return m_Type; }
    [[nodiscard]] int index() const { return m_Index; }
    [[nodiscard]] bool isBuildIcon() const { return m_isBuildIcon; }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnDestroy() override;

    Engine::Ref<Halvern::AbstractPanel> m_HoldingPanel;  // the homeland panel

private:
    [[nodiscard]] HomelandData* Record() const;
    void LiftEffect();
    void StopWobble();

    Engine::Ref<Engine::Button> m_BtnBuliding;      // the picture; opens the settings bar
    Engine::Ref<Engine::Button> m_BtnProduce;       // the harvest bubble
    Engine::Ref<Engine::GameObject> m_ObjLevel;     // level badge, while unlocked
    Engine::Ref<Engine::GameObject> m_ObjLock;      // lock group, while locked
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtLevel;
    Engine::Ref<Engine::Image> m_ImgLevelTips;      // the can-upgrade arrow
    Engine::Ref<Engine::Image> m_ProduceSlider;     // fill: ready amount over the buffer
    Engine::Ref<Engine::Image> m_ImgProduceIcon;
    Engine::Ref<Engine::Text> m_TxtProduceCount;
    Engine::Ref<Engine::Button> m_BtnUnLock;
    Engine::Ref<Engine::GameObject> m_ObjUnlickTips;
    Engine::Ref<Engine::GameObject> m_ObjUpgrade;   // upgrade progress group
    Engine::Ref<Engine::Slider> m_UpgradeSlider;
    Engine::Ref<Engine::Text> m_TxtUpgradeTime;
    Engine::Ref<Engine::Button> m_BtnQuicken;
    Engine::Ref<Engine::GameObject> m_ObjQuickenFree;
    Engine::Ref<Engine::GameObject> m_ObjQuickenAd;
    Engine::Ref<Engine::GameObject> m_ObjStrogeLimit;  // half-full mark
    Engine::Ref<Engine::Text> m_TxtBuildList;          // queue usage "1/1"
    Engine::Ref<Engine::GameObject> m_ObjEffectBuild;
    int m_Index = -1;                                  // position in the homeland's records
    std::string m_Type;                                // the building key
    const TDHomelandConfig* m_Config = nullptr;        // the building's row
    const HomelandHandler* m_handler = nullptr;        // the record's handler (kept, not used)
    bool m_isBuildIcon = false;                        // the picture shows the construction sprite
    bool m_IsListening = false;
    Halvern::OnEvent m_OnProduceSource{this, &BuildingItem::OnProduceSource};
    Halvern::OnEvent m_OnRefreshBuilding{this, &BuildingItem::OnRefreshBuilding};
    Halvern::OnEvent m_OnStartBuild{this, &BuildingItem::OnStartBuild};
    Halvern::OnEvent m_OnCheckCanUpgrade{this, &BuildingItem::OnCheckCanUpgrade};
};

}  // namespace Fenmark::Game
