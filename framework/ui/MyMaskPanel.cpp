/*
 * Opening and closing differ only in the alpha they hand to one shared fade, which moves the
 * background image's colour there by a tween. Without an image both do nothing.
 */
#include "framework/ui/MyMaskPanel.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RawImage.h"

namespace Halvern {

void MyMaskPanel::OnOpen() {
    Engine::RawImage* image = m_BgImage.Get();
    if (!image) return;
    Engine::Color color = image->GetColor();
    // Starts from fully transparent whatever alpha the template or an earlier show left; the
    // colour itself is kept.
    color.a = 0.f;
    image->SetColor(color);
    FadeTo(kShownAlpha);
}

void MyMaskPanel::OnClose() { FadeTo(0.f); }

void MyMaskPanel::FadeTo(float alpha) {
    Engine::RawImage* image = m_BgImage.Get();
    if (!image) return;
    // Copies the current colour and changes only alpha, because the tween runs on the whole
    // colour.
    Engine::Color end = image->GetColor();
    end.a = alpha;
    // The image is the tween's target, so the fade ends with it.
    const Engine::Ref<Engine::RawImage> target(image);
    Engine::Tweens::To([target] { return target ? target->GetColor() : Engine::Color::Clear(); },
                       [target](Engine::Color c) {
                           if (target) target->SetColor(c);
                       },
                       end, kFadeSeconds, image);
}

void MyMaskPanel::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<MyMaskPanel>().Base<AbstractPanel>().Field("m_BgImage", &MyMaskPanel::m_BgImage);
}

}  // namespace Halvern
