/*
 * Passes the start and end of the element's show and hide animations on to the virtual hooks of a
 * derived view. DoInit must run first: it finds the element and connects it, and until then DoShow
 * and HideSelfWithAnim do nothing.
 */
#include "game/boot/LevelMapUIAnimBase.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/UIAnimatedElement.h"

namespace Fenmark::Game {

void LevelMapUIAnimBase::RegisterComponent(Engine::ComponentRegistry& registry) { registry.Add<LevelMapUIAnimBase>(); }

void LevelMapUIAnimBase::Connect(bool connect) {
    Engine::UIAnimatedElement* elem = m_MainElem.Get();
    // The flag makes the call repeatable: a second DoInit on the same element adds no second set
    // of handlers, and a disconnect without a connect is ignored.
    if (elem == nullptr || connect == m_IsConnected) return;
    if (connect) {
        elem->OnShowStarted.Add(this, &LevelMapUIAnimBase::ShowBegan);
        elem->OnShowFinished.Add(this, &LevelMapUIAnimBase::ShowEnded);
        elem->OnHideStarted.Add(this, &LevelMapUIAnimBase::HideBegan);
        elem->OnHideFinished.Add(this, &LevelMapUIAnimBase::HideEnded);
    } else {
        elem->OnShowStarted.Remove(this, &LevelMapUIAnimBase::ShowBegan);
        elem->OnShowFinished.Remove(this, &LevelMapUIAnimBase::ShowEnded);
        elem->OnHideStarted.Remove(this, &LevelMapUIAnimBase::HideBegan);
        elem->OnHideFinished.Remove(this, &LevelMapUIAnimBase::HideEnded);
    }
    m_IsConnected = connect;
}

void LevelMapUIAnimBase::DoInit() {
    m_MainElem = GetGameObject()->GetComponent<Engine::UIAnimatedElement>();
    Engine::UIAnimatedElement* elem = m_MainElem.Get();
    if (elem == nullptr) return;
    // Connected before Show, so that the hooks also hear the first show animation begin.
    Connect(true);
    elem->SetStartHidden(true);
    elem->SetAnimateAtStart(false);
    elem->Initialise();
    elem->Show();
}

void LevelMapUIAnimBase::DoShow() {
    if (Engine::UIAnimatedElement* elem = m_MainElem.Get()) elem->Show();
}

void LevelMapUIAnimBase::HideSelfWithAnim() {
    if (Engine::UIAnimatedElement* elem = m_MainElem.Get()) elem->Hide();
}

void LevelMapUIAnimBase::OnDestroy() { Connect(false); }

}  // namespace Fenmark::Game
