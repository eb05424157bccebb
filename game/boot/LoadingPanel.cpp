/*
 * Runs the letter animation and the panel's way out. OnUIInit collects the letters and works out
 * the round length, OnOpen starts the first round and a repeating timer for the next ones, and
 * OnSceneLoaded starts the hide animation, whose end closes the panel. OnClose stops the timer and
 * the hops.
 */
#include "game/boot/LoadingPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/Timer.h"
#include "game/boot/TimerIds.h"
#include "game/core/EventID.h"

namespace Fenmark::Game {

void LoadingPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<LoadingPanel>()
        .Base<Halvern::AbstractAnimPanel>()
        .Field("m_TrsRootTexts", &LoadingPanel::m_TrsRootTexts);
}

void LoadingPanel::OnUIInit() {
    m_LoadingTexts.clear();
    if (Engine::Transform* root = m_TrsRootTexts.Get()) {
        for (Engine::Text* text : root->GetGameObject()->GetComponentsInChildren<Engine::Text>(true)) {
            m_LoadingTexts.emplace_back(text);
        }
    }
    // Eight letters give 8 * 0.1 + 0.3 = 1.1 s. The last one starts at 0.7 s and hops for 0.4 s,
    // so a round ends just as the next begins.
    m_TotalDelay = static_cast<float>(m_LoadingTexts.size()) * kLetterDelay + kRoundPause;
}

void LoadingPanel::OnOpen() {
    m_IsClosing = false;
    RegisterEvent(EventID::OnSceneLoaded, Halvern::OnEvent(this, &LoadingPanel::OnSceneLoaded));
    // A timer left from an earlier opening would start rounds of its own beside the new one.
    CancelTimerId(m_TimerId);
    PlayLetterJump();
    Halvern::Timer* timer = Halvern::Timer::S();
    // A round with no letters would repeat every frame: without letters nothing repeats.
    if (timer && m_TotalDelay > kRoundPause) {
        m_TimerId = timer->Post2Scale(Halvern::Run<int>(this, &LoadingPanel::OnJumpTimer), m_TotalDelay, -1);
    }
}

void LoadingPanel::PlayLetterJump() {
    for (std::size_t i = 0; i < m_LoadingTexts.size(); ++i) {
        Engine::Text* text = m_LoadingTexts[i].Get();
        if (!text) continue;
        Engine::Transform* letter = text->GetGameObject()->GetTransform();
        // The old hop is killed before the position is read, because that position is where the
        // new hop lands.
        Engine::TweenManager::Get().Kill(letter, true);
        const float power = Halvern::RandomHelper::Range(0.3f, 0.5f);
        Engine::TransformTweens::Jump(letter, letter->GetPosition(), power, 1, kJumpSeconds)
            .SetDelay(static_cast<float>(i) * kLetterDelay);
    }
}

void LoadingPanel::OnJumpTimer(int /*count*/) { PlayLetterJump(); }

void LoadingPanel::OnSceneLoaded(int /*key*/, const Halvern::EventParam& /*args*/) {
    // A repeated event must not start the hide animation again.
    if (m_IsClosing) return;
    m_IsClosing = true;
    HideSelfWithAnim();
}

void LoadingPanel::OnPanelHideComplete() {
    // Only a hide that the loaded scene started closes the panel.
    if (m_IsClosing) CloseSelfPanel();
}

void LoadingPanel::OnClose() {
    m_IsClosing = false;
    StopLetters();
}

void LoadingPanel::StopLetters() {
    for (const Engine::Ref<Engine::Text>& text : m_LoadingTexts) {
        if (Engine::Text* letter = text.Get()) Engine::TweenManager::Get().Kill(letter->GetGameObject()->GetTransform(), true);
    }
    CancelTimerId(m_TimerId);
}

}  // namespace Fenmark::Game
