#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class CanvasGroup;
class ComponentRegistry;

// A UI element the show-and-hide animation package plays: shown, it grows from
// nothing to its own scale and fades in; hidden, it shrinks away and fades out,
// each over kAnimationSeconds of real time (UI keeps moving while the game is
// paused). Hidden elements stay active, but take no touches. The four events fire
// as the animations start and finish, always in a later frame than the request
// (an instant hide reports both in the next frame). Found by element name (and
// category) through UIAnimations. Needs a canvas group on its object and adds one.
// Owned by its game object; main thread only.
class UIAnimatedElement : public Behaviour {
public:
    static constexpr std::string_view kDefaultCategory = "Uncategorized";
    static constexpr float kAnimationSeconds = 0.25f;
    enum class State { kHidden, kShowing, kVisible, kHiding };

    // --- templates ("elementName", "category", "startHidden", "animateAtStart")
    static void RegisterComponent(ComponentRegistry& registry);

    // --- settings (the template's, before Initialise)
    [[nodiscard]] const std::string& GetElementName() const { return m_ElementName; }
    void SetElementName(std::string name) { m_ElementName = std::move(name); }
    [[nodiscard]] const std::string& GetCategory() const { return m_Category; }
    void SetCategory(std::string category) { m_Category = std::move(category); }
    [[nodiscard]] bool IsStartHidden() const { return m_IsStartHidden; }
    void SetStartHidden(bool isHidden) { m_IsStartHidden = isHidden; }
    [[nodiscard]] bool IsAnimatedAtStart() const { return m_IsAnimatedAtStart; }
    void SetAnimateAtStart(bool isAnimated) { m_IsAnimatedAtStart = isAnimated; }

    // --- state
    // Shown or being shown.
    [[nodiscard]] bool IsVisible() const { return m_State == State::kShowing || m_State == State::kVisible; }
    [[nodiscard]] State GetState() const { return m_State; }
    [[nodiscard]] bool IsInitialised() const { return m_IsInitialised; }
    // Takes the start state from the settings: hidden at once (no events) when start
    // hidden; else shown, playing the show animation when animated at start. Runs at
    // Start unless called before; may be called again after changing the settings.
    void Initialise();

    // --- requests
    // Plays the show animation (from where a hide left off); nothing when shown or showing.
    void Show();
    // Plays the hide animation, or hides at once; nothing when hidden (or, animated, when hiding).
    void Hide(bool isInstant = false);

    // --- events
    Event<> OnShowStarted;
    Event<> OnShowFinished;
    Event<> OnHideStarted;
    Event<> OnHideFinished;

    // --- registry (elements that have woken and are not destroyed)
    [[nodiscard]] static std::vector<UIAnimatedElement*> GetAll();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    CanvasGroup* Group();
    void KeepShownScale();
    void ApplyHidden();
    void ApplyShown();
    void SetTouchable(bool isTouchable);
    void OnShowBegan();
    void OnShowEnded();
    void OnHideBegan();
    void OnHideEnded();
    void ReportInstantHide();

    std::string m_ElementName;
    std::string m_Category{kDefaultCategory};
    bool m_IsStartHidden = false;
    bool m_IsAnimatedAtStart = false;
    bool m_IsInitialised = false;
    State m_State = State::kVisible;
    Vector3 m_ShownScale = Vector3::One();  // the scale it had when it woke (or was first set up)
    bool m_IsShownScaleKept = false;        // m_ShownScale has been taken
    Tween m_Running;                        // the animation under way, if any
};

}  // namespace Engine
