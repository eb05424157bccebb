#pragma once

#include "framework/core/Run.h"
#include "services/ads/AdDefine.h"

#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
struct Sprite;
}  // namespace Engine

namespace Halvern {

// One native ad as a screen draws it: texts, icon and cover, and the parts registered for
// impressions. Views bind to it and hear when each part is ready. Main thread.
class INativeAdHandler {
public:
    using PartLoaded = Run<INativeAdHandler*>;

    virtual ~INativeAdHandler() = default;
    [[nodiscard]] virtual std::string adTitle() const = 0;
    [[nodiscard]] virtual std::string socialContext() const = 0;
    [[nodiscard]] virtual std::string callToAction() const = 0;
    [[nodiscard]] virtual const Engine::Sprite* iconSprite() const = 0;
    [[nodiscard]] virtual const Engine::Sprite* coverImage() const = 0;
    [[nodiscard]] virtual AdState adState() const = 0;
    virtual void RegisterViewForImpression(Engine::GameObject* root, const std::vector<Engine::Button*>& buttons) = 0;
    virtual void UnRegisterViewForImpression() = 0;
    virtual void LoadAd() = 0;
    virtual void Bind(const PartLoaded& textLoad, const PartLoaded& iconLoad, const PartLoaded& coverImageLoad) = 0;
    virtual void UnBind(const PartLoaded& textLoad, const PartLoaded& iconLoad, const PartLoaded& coverImageLoad) = 0;
};

}  // namespace Halvern
