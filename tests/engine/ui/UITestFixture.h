#pragma once

#include "engine/base/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEventSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

// Starts each UI test from an empty world on a 1080 x 1920 screen with the log
// captured, and drives frames straight through the world (the headless driver sits
// above this module). Helpers build canvases and rectangles the way panels do.
class UITestFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_WasEcho = LogSink::IsEcho();
        LogSink::SetEcho(false);
        Screen::ResetForTest();
        World::Get().Reset();
        m_Log = std::make_unique<LogCapture>();
    }
    void TearDown() override {
        World::Get().Reset();
        m_Log.reset();
        Screen::ResetForTest();
        LogSink::SetEcho(m_WasEcho);
    }

    static void Step(float dt = 1.f / 60.f) { World::Get().RunFrame(dt, dt); }
    static void StepFrames(int frames, float dt = 1.f / 60.f) {
        for (int i = 0; i < frames; ++i) Step(dt);
    }
    LogCapture& Log() { return *m_Log; }

public:
    // --- builders (static, so that case tables can use them too)
    // A root canvas with a raycaster.
    static Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0,
                              RenderMode mode = RenderMode::kScreenSpaceOverlay) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name);
        go->SetLayer(5);
        Canvas* canvas = go->AddComponent<Canvas>();
        canvas->SetRenderMode(mode);
        canvas->SetSortingOrder(sortingOrder);
        go->AddComponent<GraphicRaycaster>();
        return canvas;
    }
    // A rectangle of that size with its pivot at the anchored position (anchors at the parent's centre).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        go->SetLayer(5);
        auto* rect = static_cast<RectTransform*>(go->GetTransform());
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect;
    }
    static Image* MakeImage(const std::string& name, Transform* parent, Vector2 position, Vector2 size) {
        return MakeRect(name, parent, position, size)->GetGameObject()->AddComponent<Image>();
    }
    static UIEventSystem* MakeEventSystem() {
        return GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
    }

    // --- pointer, each delivered by the next frame
    static void Press(Vector2 p, int id = 0) {
        UIEventSystem::QueuePointerDown(p, id);
        Step();
    }
    static void Move(Vector2 p, int id = 0) {
        UIEventSystem::QueuePointerMove(p, id);
        Step();
    }
    static void Release(Vector2 p, int id = 0) {
        UIEventSystem::QueuePointerUp(p, id);
        Step();
    }
    static void Tap(Vector2 p, int id = 0) {
        UIEventSystem::QueuePointerDown(p, id);
        UIEventSystem::QueuePointerUp(p, id);
        Step();
    }

    // --- raycasts
    // Names of the objects under the point, topmost first.
    static std::vector<std::string> HitNames(Vector2 point) {
        std::vector<RaycastResult> hits;
        UIEventSystem::RaycastAll(point, hits);
        std::vector<std::string> names;
        for (const RaycastResult& hit : hits) names.push_back(hit.gameObject ? hit.gameObject->GetName() : "<dead>");
        return names;
    }
    // The topmost of them, or "<none>".
    static std::string TopHit(Vector2 point) {
        const std::vector<std::string> names = HitNames(point);
        return names.empty() ? "<none>" : names.front();
    }

    // Screen centre of the default 1080 x 1920 screen.
    static constexpr Vector2 kCentre{540.f, 960.f};

private:
    std::unique_ptr<LogCapture> m_Log;
    bool m_WasEcho = true;
};

}  // namespace Engine::Testing
