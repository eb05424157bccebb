#pragma once

#include "framework/core/AbstractModule.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace Engine {
enum class KeyCode : std::uint16_t;
}

namespace Halvern {
class KeyCodeTracker;
class KeyboardInputter;
}  // namespace Halvern

namespace Fenmark::Game {

// The game manager's input module: the back-key tracker (every build) and the developer's
// function keys F1-F6 that drive battle features directly, each run once per press when the
// key is released and only behind the developer switch. Main thread.
class InputModule : public Halvern::AbstractModule {
public:
    InputModule();
    ~InputModule() override;
    InputModule(const InputModule&) = delete;
    InputModule& operator=(const InputModule&) = delete;

    void OnComLateUpdate(float dt) override;
    // Logs "SceneLoad:<name> True|False".
    static void OnSceneLoadResult(std::string_view sceneName, bool isLoaded);
    // The command of a function key (F1-F6); nothing with the switch off.
    static void RunKeyCommand(Engine::KeyCode key);

protected:
    void OnComAwake() override;

private:
    std::unique_ptr<Halvern::KeyboardInputter> m_KeyboardInputter;
    std::unique_ptr<Halvern::KeyCodeTracker> m_KeyCodeTracker;
};

}  // namespace Fenmark::Game
