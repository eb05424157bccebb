#pragma once

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/RectLayoutHelper.h"
#include "framework/ui/UIDataTable.h"
#include "guide/ui/GuideUiComponents.h"
#include "guide/ui/HighlightMaskPanel.h"
#include "tests/guide/core/GuideTestSupport.h"

#include <string>

namespace GuideTest {

// Panel ids of the guide tests' screens.
inline constexpr int kMainPanel = 13;
inline constexpr int kShopPanel = 40;

// The guide over a real UI: a main panel with an "Ok" button (and its "Label"), an "Other"
// button, a node "Shown" under an inactive parent "Off", an inactive node "Hidden", and a
// "Box" with its own canvas of order 7; a shop panel; recording stand-ins of the guide's
// hand and mask panels under their names; an event system for pointers. Touches reach both
// the touch input and the UI event system, as the window's do.
class GuideUIFixture : public GuideFixture {
protected:
    void SetUp() override {
        GuideFixture::SetUp();
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UIEventSystem>();
        WriteMainPanel();
        Register(kMainPanel, "MainPanel");
        WriteAndRegister(kShopPanel, "ShopPanel");
        if (m_IsStandInGuidePanels) {
            WriteAndRegister(static_cast<int>(Halvern::EngineUI::HighlightMaskPanel), "HighlightMaskPanel");
            WriteAndRegister(static_cast<int>(Halvern::EngineUI::GuideHandPanel), "GuideHandPanel");
        }
        Log().Clear();
    }

    void WriteMainPanel() const {
        Write("UI/Panels/MainPanel.json", R"({ "name": "MainPanel", "layer": 5,
          "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0] },
          "components": [ { "type": "Canvas" }, { "type": "GraphicRaycaster" }, { "type": "RecordingPanel" } ],
          "children": [
            { "name": "Ok", "layer": 5, "rect": { "pos": [0, 200], "size": [300, 120] },
              "components": [ { "type": "Image", "raycastTarget": true }, { "type": "Button" } ],
              "children": [ { "name": "Label", "layer": 5, "rect": { "size": [120, 40] },
                              "components": [ { "type": "Image", "raycastTarget": true } ] } ] },
            { "name": "Other", "layer": 5, "rect": { "pos": [0, -300], "size": [300, 120] },
              "components": [ { "type": "Image", "raycastTarget": true }, { "type": "Button" } ] },
            { "name": "Off", "active": false, "layer": 5, "rect": { "size": [10, 10] },
              "children": [ { "name": "Shown", "layer": 5, "rect": { "size": [10, 10] } } ] },
            { "name": "Hidden", "active": false, "layer": 5, "rect": { "size": [10, 10] } },
            { "name": "Plain", "layer": 5 },
            { "name": "Target", "layer": 5, "rect": { "anchorMin": [0.3, 0.4], "anchorMax": [0.7, 0.6], "size": [0, 0] } },
            { "name": "List", "layer": 5, "rect": { "anchorMin": [0.1, 0.1], "anchorMax": [0.9, 0.3], "size": [0, 0] },
              "components": [ { "type": "ScrollRect" } ],
              "children": [ { "name": "Item", "layer": 5, "rect": { "size": [100, 50] } } ] },
            { "name": "Box", "layer": 5, "rect": { "pos": [0, -600], "size": [200, 100] },
              "components": [ { "type": "Canvas", "overrideSorting": true, "sortingOrder": 7 },
                              { "type": "Image", "raycastTarget": true } ] }
          ] })");
    }

    // The shipped highlight mask panel (template, material, shader effect) in place of the
    // stand-in; call after SetUp.
    void UseShippedMaskPanel() const {
        CopyShipped("bundles/ui/guide/HighlightMaskPanel.json", "UI/Panels/HighlightMaskPanel.json");
        CopyShipped("Resources/Materials/GuideHighlightMask.material.json", "Materials/GuideHighlightMask.material.json");
        CopyShipped("Resources/Shaders/Halvern/GuideHighlightMask.shader.json", "Shaders/Halvern/GuideHighlightMask.shader.json");
        Engine::ComponentRegistry& registry = Engine::ComponentRegistry::Get();
        Halvern::HighlightMaskPanel::RegisterComponent(registry);
        Halvern::RegisterGuideUiComponents(registry);
        Halvern::UIDataTable::AddPanelData(Halvern::EngineUI::HighlightMaskPanel, &typeid(Halvern::HighlightMaskPanel),
                                           "HighlightMaskPanel", true, 0);
    }

    // Opens a panel and lets the UI manager deliver it.
    void Open(int uiID) {
        Mgr().OpenPanel(uiID);
        Step();
    }
    static Halvern::UIMgr& Mgr() { return UIFixture::Mgr(); }
    static Halvern::GuideMgr& Guide() { return *Halvern::GuideMgr::S(); }
    static Engine::Transform* Node(const std::string& path) {
        Halvern::AbstractPanel* panel = Mgr().FindPanel(kMainPanel);
        return panel ? panel->GetTransform()->Find(path) : nullptr;
    }
    // The screen point at the centre of a node of the main panel.
    static Engine::Vector2 PointOn(const std::string& path) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(Node(path));
        if (!rect) return {};
        const auto view = Halvern::RectLayoutHelper::GetRectLayoutViewPort(rect);
        return {(view[0].x + view[1].x) / 2.f * static_cast<float>(Engine::Screen::GetWidth()),
                (view[0].y + view[1].y) / 2.f * static_cast<float>(Engine::Screen::GetHeight())};
    }
    static Engine::Vector2 PointOff() { return {5.f, 5.f}; }
    void Press(Engine::Vector2 p) {
        Engine::Input::InjectPointerDown(p);
        Engine::UIEventSystem::QueuePointerDown(p);
        Step();
    }
    void Release(Engine::Vector2 p) {
        Engine::Input::InjectPointerUp(p);
        Engine::UIEventSystem::QueuePointerUp(p);
        Step();
    }
    void Tap(Engine::Vector2 p) {
        Press(p);
        Release(p);
    }

    bool m_IsStandInGuidePanels = true;  // false: the fixture brings the real ones
};

}  // namespace GuideTest
