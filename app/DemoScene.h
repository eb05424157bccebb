#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"

#include <string>

namespace Engine {
class AudioSource;
class Image;
class Text;
}  // namespace Engine

// The small scene the executable shows until the game exists: a panel from a
// template over a row of world sprites, with a bar and a dial that move, a button
// that counts taps (with its click sound) and the back key to quit. Owned by the
// panel's root object; main thread only.
class DemoScene : public Engine::Behaviour {
public:
    static constexpr const char* kTemplate = "UI/Demo/DemoPanel";

    // Builds the camera, the world sprites and the panel from the template at the
    // resource path; false (logged) when the template does not load.
    static bool Build(const std::string& templatePath);
    [[nodiscard]] int GetTapCount() const { return m_TapCount; }

protected:
    void Start() override;
    void Update() override;

private:
    static void BuildWorld();
    void OnOk();

    Engine::Ref<Engine::Image> m_Bar;
    Engine::Ref<Engine::Image> m_Dial;
    Engine::Ref<Engine::Text> m_Counter;
    Engine::Ref<Engine::AudioSource> m_Click;
    int m_TapCount = 0;
};
