#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "framework/core/Run.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class UIAnimatedElement;
}

namespace Halvern {

// A panel that shows and hides through the UI animation package: its own animated element
// (named like the panel's short name) plays when the panel opens and when it hides itself;
// the four animation moments reach the panel's hooks and one-shot listeners. A panel that
// is to close on hiding calls CloseSelfPanel from its OnPanelHideComplete. Owned by its
// scene object; main thread only.
class AbstractAnimPanel : public AbstractPanel {
public:
    AbstractAnimPanel() = default;

    // --- animations
    // Hides the panel's own element (animated); the panel stays open.
    void HideSelfWithAnim();
    // Shows the hidden elements of that name among the panel's children (not the panel's
    // own); callOnComplete, when given, replaces the one stored for the name and joins
    // their show-finished event.
    void ShowSubElements(const std::string& elementName, const Run<>& callOnComplete = nullptr);
    void HideSubElements(const std::string& elementName, const Run<>& callOnComplete = nullptr);

    // --- one-shot listeners, each run once by its moment and then cleared
    void SetOnShowBeginListener(Run<> listener) { m_OnShowBeginListener = std::move(listener); }
    void SetOnHideBeginListener(Run<> listener) { m_OnHideBeginListener = std::move(listener); }
    void SetOnShowCompletedListener(Run<> listener) { m_OnShowCompletedListener = std::move(listener); }
    void SetOnHideCompletedListener(Run<> listener) { m_OnHideCompletedListener = std::move(listener); }

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    // --- the animation moments (called by the package, not guarded; empty by default)
    virtual void OnPanelShowBegin() {}
    virtual void OnPanelShowComplete() {}
    virtual void OnPanelHideBegin() {}
    virtual void OnPanelHideComplete() {}

    void OnBaseUIInit() final;
    void OnBaseOpen() final;
    void OnBaseBeforDestroy() final;

private:
    using ElementEvent = Engine::Event<> Engine::UIAnimatedElement::*;
    using Callbacks = std::map<std::string, Engine::Event<>::Listener, std::less<>>;

    // The package's events on the panel's own element, to the moments below.
    void ShowBegan();
    void ShowEnded();
    void HideBegan();
    void HideEnded();
    void Report(std::string_view what, Run<>& listener);
    [[nodiscard]] Engine::UIAnimatedElement* OwnElement() const;
    // The elements on this panel's object and on its active children.
    [[nodiscard]] std::vector<Engine::UIAnimatedElement*> ActiveElements() const;
    void ConnectOwnElement(bool connect);
    void PlaySubElements(const std::string& elementName, const Run<>& callOnComplete, bool show);

    Run<> m_OnShowBeginListener;
    Run<> m_OnHideBeginListener;
    Run<> m_OnShowCompletedListener;
    Run<> m_OnHideCompletedListener;
    Callbacks m_ShowSubElementCalls;  // element name -> the callback on their show-finished event
    Callbacks m_HideSubElementCalls;  // element name -> the callback on their hide-finished event
};

}  // namespace Halvern
