/*
 * Turns simulated taps, drags, scrolls, text and keys into engine input and steps the driver so
 * that they take effect. Pointer events go both to the UIEventSystem queue and to Input, so UI
 * code and code polling touches see the same gesture in the same frame. Calls by path first
 * resolve the node to a screen point, then act like a tap there.
 */
#include "engine/backend/headless/HeadlessInput.h"

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIEventSystem.h"

#include <array>

namespace Engine {

void HeadlessInput::EnsureEventSystem() {
    if (!UIEventSystem::GetCurrent()) GameObject::Create("EventSystem")->AddComponent<UIEventSystem>();
}

void HeadlessInput::Press(Vector2 screenPosition, int pointerId) {
    EnsureEventSystem();
    // Both injections must come before Step, or the frame would run without one of them.
    UIEventSystem::QueuePointerDown(screenPosition, pointerId);
    Input::InjectPointerDown(screenPosition, pointerId);
    m_Driver.Step();
}

void HeadlessInput::Move(Vector2 screenPosition, int pointerId) {
    EnsureEventSystem();
    UIEventSystem::QueuePointerMove(screenPosition, pointerId);
    Input::InjectPointerMove(screenPosition, pointerId);
    m_Driver.Step();
}

void HeadlessInput::Release(Vector2 screenPosition, int pointerId) {
    EnsureEventSystem();
    UIEventSystem::QueuePointerUp(screenPosition, pointerId);
    Input::InjectPointerUp(screenPosition, pointerId);
    m_Driver.Step();
}

void HeadlessInput::TapAt(Vector2 screenPosition, int pointerId) {
    EnsureEventSystem();
    // Down and up are both queued before the single Step, in that order, so one frame receives the
    // whole tap.
    UIEventSystem::QueuePointerDown(screenPosition, pointerId);
    UIEventSystem::QueuePointerUp(screenPosition, pointerId);
    Input::InjectPointerDown(screenPosition, pointerId);
    Input::InjectPointerUp(screenPosition, pointerId);
    m_Driver.Step();
}

void HeadlessInput::Swipe(Vector2 from, Vector2 to, int frames, int pointerId) {
    Press(from, pointerId);
    // Zero or negative frames become one step, which also keeps the division below valid.
    const int steps = frames > 0 ? frames : 1;
    // From x = 0 to 100 in 4 frames, the moves land on 25, 50, 75 and 100. With the press and the
    // release the swipe takes 6 frames.
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps), pointerId);
    Release(to, pointerId);
}

void HeadlessInput::Scroll(Vector2 screenPosition, Vector2 delta) {
    EnsureEventSystem();
    UIEventSystem::QueueScroll(screenPosition, delta);
    m_Driver.Step();
}

void HeadlessInput::Type(std::string text) {
    EnsureEventSystem();
    UIEventSystem::QueueText(std::move(text));
    m_Driver.Step();
}

void HeadlessInput::PressKey(KeyCode key) {
    // Keys go to Input alone, so no event system is made. The Step between down and up lets one
    // frame see the key held.
    Input::InjectKeyDown(key);
    m_Driver.Step();
    Input::InjectKeyUp(key);
    m_Driver.Step();
}

bool HeadlessInput::TryGetScreenCentre(std::string_view path, Vector2& centre) {
    GameObject* go = GameObject::Find(path);
    const RectTransform* rect = go ? RectTransform::From(go->GetTransform()) : nullptr;
    std::array<Vector2, 4> corners{};
    if (!rect || !RectTransformUtility::GetScreenCorners(rect, corners)) return false;
    // Corners 0 and 2 are opposite, so their midpoint is the centre even of a rotated node. On
    // failure centre is left as it was.
    centre = (corners[0] + corners[2]) * 0.5f;
    return true;
}

bool HeadlessInput::Tap(std::string_view path, int pointerId) {
    Vector2 centre;
    // On failure nothing is injected and no frame is stepped.
    if (!TryGetScreenCentre(path, centre)) {
        LOG_E("HeadlessInput: no active UI node on a canvas at '{0}'", path);
        return false;
    }
    TapAt(centre, pointerId);
    return true;
}

}  // namespace Engine
