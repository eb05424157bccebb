#pragma once

#include "engine/base/Math.h"
#include "framework/core/TComponentSingleton.h"

namespace Engine {
class ComponentRegistry;
}

namespace Fenmark::Game {

// Measures the frame rate on real time while its object is active: frames counted over
// each interval of at least f_UpdateInterval seconds. Developers read fps(); an object that
// carries a text shows the rate there, in myStyle. Main thread.
class ShowFps : public Halvern::TComponentSingleton<ShowFps> {
public:
    // The look of the rate's text.
    struct TextStyle {
        int fontSize = 0;
        Engine::Color textColor;
    };
    static constexpr int kFontSize = 36;

    static void RegisterComponent(Engine::ComponentRegistry& registry);

    [[nodiscard]] float fps() const { return f_Fps; }
    [[nodiscard]] const TextStyle& style() const { return myStyle; }

    float f_UpdateInterval = 0.5f;  // seconds between measurements

protected:
    void Start() override;
    void Update() override;

private:
    float f_LastInterval = 0.f;  // real time of the last measurement
    int i_Frames = 0;            // frames since then
    float f_Fps = 0.f;
    TextStyle myStyle;           // made at start: 36 points, white
};

}  // namespace Fenmark::Game
