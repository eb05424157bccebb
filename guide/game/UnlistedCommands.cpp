/*
 * Holds guide steps that wait for one event or play one short effect. The waiting ones subscribe
 * in OnStart, and their handler calls FinishStep. Unsubscribing goes through StopListening, which
 * the handler, OnFinish and the destructor may reach in turn; the m_IsListening flag makes
 * repeated calls harmless and keeps each registration paired with one removal. The scroll step
 * subscribes to nothing and only starts a tween.
 */
#include "guide/game/UnlistedCommands.h"

#include "engine/input/TouchGestures.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/EventSystem.h"
#include "framework/core/Helper.h"
#include "framework/core/Log.h"
#include "framework/ui/TweenExtend.h"
#include "game/core/EventID.h"
#include "guide/core/IUINodeFinder.h"

namespace Fenmark::Game {

// --- every button off until a recycle

RecycleCommand::~RecycleCommand() { StopListening(); }

void RecycleCommand::OnStart() {
    // A start that comes while still subscribed must not register the handler a second time,
    // because StopListening removes it once.
    if (!m_IsListening) {
        m_IsListening = true;
        Halvern::EventSystem::S().Register(EventID::OnItemRecycle, Halvern::OnEvent(this, &RecycleCommand::OnRecycle));
    }
    m_DicButtonState.clear();
    for (Engine::Button* button : Engine::Object::FindObjectsOfType<Engine::Button>()) {
        // The flag is read before it is switched off, so a button that was already
        // non-interactable is recorded as false and stays off after the step.
        m_DicButtonState.emplace_back(button, button->IsInteractable());
        button->SetInteractable(false);
    }
}

void RecycleCommand::OnRecycle(int key, const Halvern::EventParam& args) {
    (void)key;
    (void)args;
    FinishStep();
}

void RecycleCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    StopListening();
    for (auto& [button, isInteractable] : m_DicButtonState) {
        // A reference that no longer yields a button, for example one destroyed during the step,
        // is skipped.
        if (Engine::Button* live = button.Get()) live->SetInteractable(isInteractable);
    }
    m_DicButtonState.clear();
}

void RecycleCommand::StopListening() {
    if (!m_IsListening) return;
    m_IsListening = false;
    // The destructor also comes through here, possibly after the event system is gone; the check
    // avoids calling S() in that case.
    if (Halvern::EventSystem::HasInstance()) {
        Halvern::EventSystem::S().UnRegister(EventID::OnItemRecycle, Halvern::OnEvent(this, &RecycleCommand::OnRecycle));
    }
}

// --- any touch

ScreenTouchCommand::~ScreenTouchCommand() { StopListening(); }

void ScreenTouchCommand::OnStart() {
    if (m_IsListening) return;
    m_IsListening = true;
    Engine::TouchGestures::OnTouchStart.Add(this, &ScreenTouchCommand::OnTouchStart);
}

void ScreenTouchCommand::OnTouchStart(const Engine::Gesture& gesture) {
    (void)gesture;
    FinishStep();
}

void ScreenTouchCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    StopListening();
}

void ScreenTouchCommand::StopListening() {
    if (!m_IsListening) return;
    m_IsListening = false;
    Engine::TouchGestures::OnTouchStart.Remove(this, &ScreenTouchCommand::OnTouchStart);
}

// --- scroll a list

void ScrollMoveCommand::SetParam(const Halvern::GuideArgs& args) {
    // An empty list leaves the finder null, and OnStart then does nothing.
    if (Halvern::GuideArg::Count(args) == 0) return;
    m_Finder = Halvern::GuideArg::As<Halvern::IUINodeFinder>(args, 0);
    m_Val = Halvern::Helper::String2Float(Halvern::GuideArg::TextOr(args, 1));
}

void ScrollMoveCommand::OnStart() {
    Engine::Transform* node = m_Finder ? m_Finder->FindNode(false) : nullptr;
    // A missing finder, a node that is not found and a node without a ScrollRect all end up as
    // null here, so no tween starts.
    auto* scroll = node ? node->GetGameObject()->GetComponent<Engine::ScrollRect>() : nullptr;
    if (scroll) Halvern::TweenExtend::DoScrollVertical(scroll, m_Val, 0.5f);
}

// --- a guide line

ShowGuideLineCommand::~ShowGuideLineCommand() { StopListening(); }

void ShowGuideLineCommand::SetParam(const Halvern::GuideArgs& args) {
    if (Halvern::GuideArg::Count(args) == 0) {
        Halvern::Log::w("ShowGuideLineCommand Init With Invalid Param.");
        return;
    }
    const std::string_view text = Halvern::GuideArg::TextOr(args, 0);
    m_NeedClose = Halvern::Helper::String2Bool(text);
    // The text is only a view, so the key is copied to stay valid for the comparison in OnAddWord.
    m_Params = std::string(text);
}

void ShowGuideLineCommand::OnStart() {
    // Sent ahead of the listening check, so a repeated start asks for the line again but does not
    // register again.
    Halvern::EventSystem::S().Send(EventID::ShowGuideLine, {Engine::Value(true), Engine::Value(m_Params)});
    if (m_IsListening) return;
    m_IsListening = true;
    Halvern::EventSystem::S().Register(EventID::AddWord, Halvern::OnEvent(this, &ShowGuideLineCommand::OnAddWord));
}

void ShowGuideLineCommand::OnAddWord(int key, const Halvern::EventParam& args) {
    (void)key;
    // Other words leave the step running: with the key "12", an added "15" is ignored, as is an
    // event without arguments.
    if (args.empty() || args[0].ToString() != m_Params) return;
    Halvern::EventSystem::S().Send(EventID::ShowGuideLine, {Engine::Value(false)});
    // Unsubscribed before the step ends, so another added word cannot finish it twice; the later
    // call from OnFinish then returns at the flag.
    StopListening();
    FinishStep();
}

void ShowGuideLineCommand::OnFinish(bool forceClean) {
    (void)forceClean;
    // A step that ended otherwise must not leave a listener behind.
    StopListening();
}

void ShowGuideLineCommand::StopListening() {
    if (!m_IsListening) return;
    m_IsListening = false;
    if (Halvern::EventSystem::HasInstance()) {
        Halvern::EventSystem::S().UnRegister(EventID::AddWord, Halvern::OnEvent(this, &ShowGuideLineCommand::OnAddWord));
    }
}

}  // namespace Fenmark::Game
