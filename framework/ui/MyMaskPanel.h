#pragma once

#include "engine/scene/Ref.h"
#include "framework/ui/AbstractPanel.h"

namespace Engine {
class RawImage;
}

namespace Halvern {

// A modal mask whose background fades in to 0.8 alpha when it opens and out when it closes.
// Owned by its scene object; main thread only.
class MyMaskPanel : public AbstractPanel {
public:
    static constexpr float kShownAlpha = 0.8f;
    static constexpr float kFadeSeconds = 0.4f;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void FadeTo(float alpha);

    Engine::Ref<Engine::RawImage> m_BgImage;
};

}  // namespace Halvern
