#pragma once

#include "engine/scene/Ref.h"
#include "framework/core/OnEvent.h"
#include "guide/core/AbstractGuideCommand.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
struct Gesture;
}  // namespace Engine

namespace Halvern {
class IUINodeFinder;
}

namespace Fenmark::Game {

// Guide commands the game keeps but does not register, so no table can name them.

// Makes every active button of the loaded scenes non-interactable until an item recycle
// event ends the step; the finish gives each button its own flag back.
class RecycleCommand : public Halvern::AbstractGuideCommand {
public:
    ~RecycleCommand() override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnRecycle(int key, const Halvern::EventParam& args);
    void StopListening();

    std::vector<std::pair<Engine::Ref<Engine::Button>, bool>> m_DicButtonState;
    bool m_IsListening = false;
};

// Any touch on the screen ends the step.
class ScreenTouchCommand : public Halvern::AbstractGuideCommand {
public:
    ~ScreenTouchCommand() override;

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnTouchStart(const Engine::Gesture& gesture);
    void StopListening();

    bool m_IsListening = false;
};

// Scrolls the scroll view of item 0's node (a finder) to the vertical position of item 1 in
// half a second. It never ends its step itself.
class ScrollMoveCommand : public Halvern::AbstractGuideCommand {
public:
    void SetParam(const Halvern::GuideArgs& args) override;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Halvern::IUINodeFinder> m_Finder;
    float m_Val = 0.f;
};

// Asks for the guide line of item 0's key and ends the step when that word is added.
class ShowGuideLineCommand : public Halvern::AbstractGuideCommand {
public:
    ~ShowGuideLineCommand() override;
    void SetParam(const Halvern::GuideArgs& args) override;
    [[nodiscard]] bool needClose() const { return m_NeedClose; }
    [[nodiscard]] const std::string& lineKey() const { return m_Params; }

protected:
    void OnStart() override;
    void OnFinish(bool forceClean) override;

private:
    void OnAddWord(int key, const Halvern::EventParam& args);
    void StopListening();

    bool m_NeedClose = true;
    std::string m_Params;  // the line key
    bool m_IsListening = false;
};

// Does nothing.
class FasterBoxCommand : public Halvern::AbstractGuideCommand {};

}  // namespace Fenmark::Game
