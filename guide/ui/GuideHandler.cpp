/*
 * Shows and hides a hand, a point image and a line as one group, with the hand sliding in a loop
 * while shown. Show remembers the hand's local position before the slide starts, and Hide stops
 * the slide and puts the hand back there. Awake starts the group hidden.
 */
#include "guide/ui/GuideHandler.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/ImageFrameAnim.h"

namespace Fenmark::Game {

void GuideHandler::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GuideHandler>()
        .Base<Halvern::WorldUIBindPos>()
        .Field("m_Hand", &GuideHandler::m_Hand)
        .Field("m_HandImg", &GuideHandler::m_HandImg)
        .Field("m_Point", &GuideHandler::m_Point)
        .Field("m_Line", &GuideHandler::m_Line);
}

void GuideHandler::Awake() {
    Halvern::WorldUIBindPos::Awake();
    SetShown(false);
}

void GuideHandler::Show() {
    ImageFrameAnim* hand = m_Hand.Get();
    // Without a hand the point and the line stay hidden too.
    if (!hand) return;
    SetShown(true);
    Engine::Transform* transform = hand->GetTransform();
    m_InitPos = transform->GetLocalPosition();
    hand->Play(false);
    // A loop count of -1 never ends by itself, so the slide runs until Hide kills it.
    Engine::TransformTweens::LocalMoveY(transform, -200.f, 1.f).SetLoops(-1, Engine::LoopType::kRestart);
}

void GuideHandler::Hide() {
    if (ImageFrameAnim* hand = m_Hand.Get()) {
        // Killed before the position is restored, otherwise the running tween would move the hand
        // away again.
        Engine::Tweens::Kill(hand->GetTransform());
        hand->GetTransform()->SetLocalPosition(m_InitPos);
    }
    SetShown(false);
}

void GuideHandler::SetShown(bool shown) {
    if (ImageFrameAnim* hand = m_Hand.Get()) hand->GetGameObject()->SetActive(shown);
    if (Engine::Image* point = m_Point.Get()) point->GetGameObject()->SetActive(shown);
    if (Engine::Image* line = m_Line.Get()) line->GetGameObject()->SetActive(shown);
}

void GuideWordItem::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<GuideWordItem>().Field("buttonOk", &GuideWordItem::buttonOk);
}

}  // namespace Fenmark::Game
