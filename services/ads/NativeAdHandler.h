#pragma once

#include "engine/scene/Behaviour.h"
#include "services/ads/INativeAdHandler.h"

namespace Engine {
class ComponentRegistry;
}

namespace Halvern {

// The base of a component that loads one native ad and reports each part as it is ready.
// The base holds no ad: its texts are empty, its sprites null, and loading only marks it
// loading; a native source derives from it. Owned by its scene object. Main thread.
class NativeAdHandler : public Engine::Behaviour, public INativeAdHandler {
public:
    [[nodiscard]] const std::string& adName() const { return m_AdName; }
    void SetAdName(std::string name) { m_AdName = std::move(name); }
    [[nodiscard]] int refCount() const { return m_RefCount; }

    // --- INativeAdHandler
    [[nodiscard]] std::string adTitle() const override { return {}; }
    [[nodiscard]] std::string socialContext() const override { return {}; }
    [[nodiscard]] std::string callToAction() const override { return {}; }
    [[nodiscard]] const Engine::Sprite* iconSprite() const override { return nullptr; }
    [[nodiscard]] const Engine::Sprite* coverImage() const override { return nullptr; }
    [[nodiscard]] AdState adState() const override { return m_AdState; }
    void RegisterViewForImpression(Engine::GameObject* /*root*/, const std::vector<Engine::Button*>& /*buttons*/) override {}
    void UnRegisterViewForImpression() override {}
    void LoadAd() override;
    void Bind(const PartLoaded& textLoad, const PartLoaded& iconLoad, const PartLoaded& coverImageLoad) override;
    void UnBind(const PartLoaded& textLoad, const PartLoaded& iconLoad, const PartLoaded& coverImageLoad) override;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

protected:
    virtual void CleanCurrentAD() {}
    virtual void LoadAdInner() {}
    // A native source reports its parts through these.
    void OnTextLoaded();
    void OnIconLoaded();
    void OnCoverImageLoaded();
    void OnDestroy() override { CleanCurrentAD(); }

private:
    std::string m_AdName;
    std::string m_AdUnitID;
    PartLoaded On_AdTextLoadFinish;
    PartLoaded On_AdIconLoadFinish;
    PartLoaded On_AdCoverImageLoadFinsh;
    AdState m_AdState = AdState::NONE;
    int m_RefCount = 0;  // views bound to it
};

}  // namespace Halvern
