#pragma once

#include "framework/core/TComponentSingleton.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Measures the frame rate on real time while its object is active: frames counted over
// each interval of at least f_UpdateInterval seconds. Nothing draws the rate; developers
// read fps(). Main thread.
class ShowFps : public Halvern::TComponentSingleton<ShowFps> {
public:
    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] float fps() const { return f_Fps; }

    float f_UpdateInterval = 0.5f;  // seconds between measurements

    // The look a developer overlay would give the rate: 36 points, white.
    static constexpr int kFontSize = 36;

protected:
    void Start() override;
    void Update() override;

private:
    float f_LastInterval = 0.f;  // real time of the last measurement
    int i_Frames = 0;            // frames since then
    float f_Fps = 0.f;
};

}  // namespace Fenmark::Game
