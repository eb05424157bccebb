/*
 * Counts frames in Update and, once the interval has passed on the real-time clock, turns the
 * count into a rate for fps() and for the object's text if it has one. Start sets the moment the
 * first interval is measured from.
 */
#include "game/ui/ShowFps.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace Fenmark::Game {

void ShowFps::RegisterComponent(Engine::ComponentRegistry& registry) {
    registry.Add<ShowFps>().Field("f_UpdateInterval", &ShowFps::f_UpdateInterval);
}

void ShowFps::Start() {
    f_LastInterval = Engine::Time::GetRealtimeSinceStartup();
    i_Frames = 0;
    myStyle = {kFontSize, Engine::Color::White()};
    if (Engine::Text* text = GetGameObject()->GetComponent<Engine::Text>()) {
        text->SetFontSize(myStyle.fontSize);
        text->SetColor(myStyle.textColor);
    }
}

void ShowFps::Update() {
    ++i_Frames;
    const float now = Engine::Time::GetRealtimeSinceStartup();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the time really elapsed, since an interval ends on a frame: 31 frames in 0.52 s
    // give 59.6.
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
    if (Engine::Text* text = GetGameObject()->GetComponent<Engine::Text>()) text->SetText(Engine::Format("FPS:{0:F1}", f_Fps));
}

}  // namespace Fenmark::Game
