#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

namespace Engine {
class ComponentRegistry;
class UIAnimatedElement;
}  // namespace Engine

namespace Fenmark::Game {

// A view of the level map that slides in and out through the UI animation package (the
// chapter strip, a chapter's map): the animated element on its object reports its four
// moments to the hooks below. Main thread.
class LevelMapUIAnimBase : public Engine::Behaviour {
public:
    // Connects the element's moments, sets it hidden without an animation at start,
    // initialises it and plays the show animation.
    virtual void DoInit();
    void DoShow();
    void HideSelfWithAnim();
    [[nodiscard]] Engine::UIAnimatedElement* mainElem() const { return m_MainElem.Get(); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    virtual void OnPanelShowBegin() {}
    virtual void OnPanelShowComplete() {}
    virtual void OnPanelHideBegin() {}
    virtual void OnPanelHideComplete() {}
    void OnDestroy() override;

    Engine::Ref<Engine::UIAnimatedElement> m_MainElem;

private:
    void Connect(bool connect);
    void ShowBegan() { OnPanelShowBegin(); }
    void ShowEnded() { OnPanelShowComplete(); }
    void HideBegan() { OnPanelHideBegin(); }
    void HideEnded() { OnPanelHideComplete(); }

    bool m_IsConnected = false;
};

}  // namespace Fenmark::Game
