/*
 * Spreads one progress value over a row of images, each filling only within its own share of the
 * bar. Images and shares are paired by index; the shares are set from outside or measured in
 * Awake. SetProgress alone triggers a redraw, so new images or shares show at its next call.
 */
#include "framework/ui/MultiStepProgressBar.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Halvern {

void MultiStepProgressBar::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MultiStepProgressBar>()
        .Field("m_AutoBiild", &MultiStepProgressBar::m_AutoBiild)
        .Field("m_TargetImages", &MultiStepProgressBar::m_TargetImages)
        .Field("m_Progress", &MultiStepProgressBar::m_Progress)
        .Field("m_Precents", &MultiStepProgressBar::m_Precents);
}

void MultiStepProgressBar::Awake() {
    if (!m_AutoBiild) return;
    const Engine::RectTransform* bar = Engine::RectTransform::From(GetGameObject()->GetTransform());
    const float barWidth = bar ? bar->GetRect().width : 0.f;
    // Zeros first, so a missing image still has an entry and Redraw skips it. On a bar 200 wide,
    // images of 100, 60 and 40 get 0.5, 0.3 and 0.2.
    m_Precents.assign(m_TargetImages.size(), 0.f);
    if (barWidth <= 0.f) return;  // a zero-wide bar would give endless shares
    for (std::size_t i = 0; i < m_TargetImages.size(); ++i) {
        const Engine::Image* image = m_TargetImages[i].Get();
        const Engine::RectTransform* rect = image ? Engine::RectTransform::From(image->GetTransform()) : nullptr;
        if (rect) m_Precents[i] = rect->GetRect().width / barWidth;
    }
}

void MultiStepProgressBar::SetProgress(float progress) {
    m_Progress = std::clamp(progress, 0.f, 1.f);
    Redraw();
}

void MultiStepProgressBar::Redraw() {
    if (m_TargetImages.empty() || m_Precents.empty()) return;
    float acc = 0.f;
    // The two lists can be set separately and differ in length; entries without a partner are left
    // alone.
    const std::size_t count = std::min(m_TargetImages.size(), m_Precents.size());
    for (std::size_t i = 0; i < count; ++i) {
        // With shares 0.5, 0.3, 0.2 and progress 0.65, the first image gets 1.3 clamped to 1, the
        // second 0.15 / 0.3 = 0.5, the third a negative value clamped to 0.
        const float share = m_Precents[i];
        if (share <= 0.f) continue;  // a zero share has nothing to fill
        if (Engine::Image* image = m_TargetImages[i].Get())
            image->SetFillAmount(std::clamp((m_Progress - acc) / share, 0.f, 1.f));
        acc += share;
    }
}

}  // namespace Halvern
