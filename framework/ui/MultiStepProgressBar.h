#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <vector>

namespace Engine {
class ComponentRegistry;
class Image;
}  // namespace Engine

namespace Halvern {

// A bar made of several fill images that fill one after the other. Main thread only.
class MultiStepProgressBar : public Engine::Behaviour {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] float progress() const { return m_Progress; }
    void SetProgress(float progress);  // clamped to [0, 1], then redrawn
    [[nodiscard]] const std::vector<Engine::Ref<Engine::Image>>& targetImages() const { return m_TargetImages; }
    void SetTargetImages(std::vector<Engine::Ref<Engine::Image>> images) { m_TargetImages = std::move(images); }
    [[nodiscard]] const std::vector<float>& precents() const { return m_Precents; }
    void SetPrecents(std::vector<float> shares) { m_Precents = std::move(shares); }  // not redrawn

protected:
    void Awake() override;

private:
    void Redraw();

    bool m_AutoBiild = false;                            // shares from the image widths when it wakes
    std::vector<Engine::Ref<Engine::Image>> m_TargetImages;  // in fill order
    float m_Progress = 0.f;
    std::vector<float> m_Precents;                       // each image's share of the bar
};

}  // namespace Halvern
