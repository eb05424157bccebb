/*
 * Ties a panel's opening and hiding to its animated element. Initialisation links the element's
 * four events to the panel and puts the active elements into a hidden start state; opening then
 * plays whatever bears the panel's name. Each event comes back through Report, which logs it and
 * fires the one-shot listener before the matching hook runs. Child elements are played by name on
 * request, with their completion callbacks stored per name.
 */
#include "framework/ui/AbstractAnimPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UIAnimatedElement.h"
#include "engine/tween/UIAnimations.h"
#include "framework/core/Log.h"

namespace Halvern {

namespace {
constexpr std::string_view kCategory = Engine::UIAnimatedElement::kDefaultCategory;  // "Uncategorized"
}  // namespace

Engine::UIAnimatedElement* AbstractAnimPanel::OwnElement() const {
    return GetComponent<Engine::UIAnimatedElement>();
}

std::vector<Engine::UIAnimatedElement*> AbstractAnimPanel::ActiveElements() const {
    // Collected with the inactive ones, then sorted out by their own flags up to the panel:
    // while the panel wakes, its children are not yet marked active in the hierarchy.
    std::vector<Engine::UIAnimatedElement*> active;
    const Engine::GameObject* root = GetGameObject();
    for (Engine::UIAnimatedElement* element : root->GetComponentsInChildren<Engine::UIAnimatedElement>(true)) {
        bool isActive = true;
        // An element on the panel's own object never enters this loop and counts as active,
        // whatever the panel's own flag says. With root > A (off) > B (on), an element on B passes
        // B, meets A and is left out.
        for (const Engine::GameObject* go = element->GetGameObject(); go && go != root; go = go->GetParent()) {
            isActive = isActive && go->IsActiveSelf();
        }
        if (isActive) active.push_back(element);
    }
    return active;
}

void AbstractAnimPanel::ConnectOwnElement(bool connect) {
    Engine::UIAnimatedElement* element = OwnElement();
    if (!element) return;
    const std::pair<Engine::Event<>*, void (AbstractAnimPanel::*)()> links[] = {
        {&element->OnShowStarted, &AbstractAnimPanel::ShowBegan},
        {&element->OnShowFinished, &AbstractAnimPanel::ShowEnded},
        {&element->OnHideStarted, &AbstractAnimPanel::HideBegan},
        {&element->OnHideFinished, &AbstractAnimPanel::HideEnded},
    };
    for (const auto& [event, method] : links) {
        if (connect) {
            event->Add(this, method);
        } else {
            event->Remove(this, method);
        }
    }
}

void AbstractAnimPanel::OnBaseUIInit() {
    ConnectOwnElement(true);
    // Every element waits hidden for its request instead of playing as it wakes.
    for (Engine::UIAnimatedElement* element : ActiveElements()) {
        element->SetStartHidden(true);
        element->SetAnimateAtStart(false);
        element->Initialise();
    }
}

// Runs from OpenPage just before OnOpen. uiName() is empty until a registered id is set, so the id
// must be bound before the panel opens.
void AbstractAnimPanel::OnBaseOpen() { Engine::UIAnimations::ShowElements(uiName(), kCategory); }

void AbstractAnimPanel::OnBaseBeforDestroy() {
    AbstractPanel::OnBaseBeforDestroy();
    ConnectOwnElement(false);
    m_ShowSubElementCalls.clear();
    m_HideSubElementCalls.clear();
}

// hasOpen() stays true after this, so a further OpenPage returns early and does not replay the
// show animation.
void AbstractAnimPanel::HideSelfWithAnim() { Engine::UIAnimations::HideElements(uiName(), false); }

void AbstractAnimPanel::ShowSubElements(const std::string& elementName, const Run<>& callOnComplete) {
    PlaySubElements(elementName, callOnComplete, true);
}

void AbstractAnimPanel::HideSubElements(const std::string& elementName, const Run<>& callOnComplete) {
    PlaySubElements(elementName, callOnComplete, false);
}

void AbstractAnimPanel::PlaySubElements(const std::string& elementName, const Run<>& callOnComplete, bool show) {
    // The play calls at the end go by name, not by the elements collected here, so the panel's own
    // name would play the panel itself.
    if (elementName == uiName()) return;
    Callbacks& calls = show ? m_ShowSubElementCalls : m_HideSubElementCalls;
    const ElementEvent finished = show ? &Engine::UIAnimatedElement::OnShowFinished
                                       : &Engine::UIAnimatedElement::OnHideFinished;
    const Engine::UIAnimatedElement* own = OwnElement();
    for (Engine::UIAnimatedElement* element : ActiveElements()) {
        // Only elements that still have to change are taken: for a show IsVisible() must be false,
        // for a hide true.
        if (element == own || element->GetElementName() != elementName || element->IsVisible() != !show) continue;
        if (const auto it = calls.find(elementName); it != calls.end()) {
            (element->*finished).Remove(it->second);
            calls.erase(it);
        }
        if (!callOnComplete.IsEmpty()) {
            // One listener per name, so a later call can take exactly this one out again.
            const Engine::Event<>::Listener listener([callOnComplete] { callOnComplete(); });
            calls.emplace(elementName, listener);
            (element->*finished).Add(listener);
        }
    }
    // Played only after the callbacks are attached, so an event raised during the call already
    // finds them.
    if (show) {
        Engine::UIAnimations::ShowElements(elementName, kCategory);
    } else {
        Engine::UIAnimations::HideElements(elementName, false);
    }
}

void AbstractAnimPanel::Report(std::string_view what, Run<>& listener) {
    Log::i("{0}{1}", uiName(), what);
    if (listener.IsEmpty()) return;
    // Taken out and cleared before it runs, so a listener that sets a new one for the same moment
    // does not have it wiped. The explicit reset is there because a moved-from object need not be
    // empty.
    const Run<> once = std::move(listener);
    listener = {};
    once();
}

void AbstractAnimPanel::ShowBegan() {
    Report(" show in", m_OnShowBeginListener);
    OnPanelShowBegin();
}

void AbstractAnimPanel::ShowEnded() {
    Report(" end in", m_OnShowCompletedListener);
    OnPanelShowComplete();
}

void AbstractAnimPanel::HideBegan() {
    Report(" show out", m_OnHideBeginListener);
    OnPanelHideBegin();
}

void AbstractAnimPanel::HideEnded() {
    Report(" end out", m_OnHideCompletedListener);
    OnPanelHideComplete();
}

void AbstractAnimPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<AbstractAnimPanel>().Base<AbstractPanel>();
}

}  // namespace Halvern
