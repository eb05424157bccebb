#pragma once

#include "engine/scene/Ref.h"
#include "game/meta/HomelandPopupBase.h"

namespace Engine {
class GameObject;
class Image;
class Text;
}  // namespace Engine

namespace Fenmark::Game {

// A building's information: name and level, description, what it holds and what it makes
// an hour. Opened with [key] from the settings bar; main thread.
class BuildingInfoPanel : public HomelandPopupBase {
public:
    void ShowBuildingInfo();

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnPopupOpen(const Halvern::EventParam& args) override;

private:
    Engine::Ref<Engine::GameObject> m_ObjStorage;  // storage row
    Engine::Ref<Engine::GameObject> m_ObjHavest;   // production row
    Engine::Ref<Engine::Image> m_ImgStorageIcon;
    Engine::Ref<Engine::Image> m_ImgHavestIcon;
    Engine::Ref<Engine::Text> m_TxtName;
    Engine::Ref<Engine::Text> m_TxtStorage;
    Engine::Ref<Engine::Text> m_TxtHavest;
    Engine::Ref<Engine::Text> m_TxtDesc;
};

}  // namespace Fenmark::Game
