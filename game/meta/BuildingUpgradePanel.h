#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/HomelandPopupBase.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// The upgrade offer of a building: the next level's storage and production with their
// gains, time, material and the main building's requirement, and two ways to start: with
// the material, or bought at once for diamonds. Opened with [key] from the settings bar;
// stays open until the upgrade starts. Main thread.
class BuildingUpgradePanel : public HomelandPopupBase {
public:
    void ShowBuildingInfo();
    void OnClickQuick();
    void OnClickBuild();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void BindButtons() override;
    void OnPopupOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::GameObject> m_ObjStorage;
    Engine::Ref<Engine::GameObject> m_ObjHavest;
    Engine::Ref<Engine::Image> m_ImgStorageIcon;
    Engine::Ref<Engine::Image> m_ImgHavestIcon;
    Engine::Ref<Engine::Text> m_TxtLevel;
    Engine::Ref<Engine::Text> m_TxtStorage;
    Engine::Ref<Engine::Text> m_TxtHavest;
    Engine::Ref<Engine::Text> m_TxtStorageAdd;
    Engine::Ref<Engine::Text> m_TxtHavestAdd;
    Engine::Ref<Engine::Text> m_TxtTime;
    Engine::Ref<Engine::Text> m_TxtMaxLv;  // the main building's requirement
    Engine::Ref<Engine::Button> m_BtnQuickBuild;
    Engine::Ref<Engine::Button> m_BtnBuild;
    Engine::Ref<Engine::Text> m_TxtQucikPrice;
    Engine::Ref<Engine::Image> m_ImgMaterial;
    Engine::Ref<Engine::Text> m_TxtMeterial;
};

}  // namespace Fenmark::Game
