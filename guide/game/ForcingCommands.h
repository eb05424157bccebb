#pragma once

#include "guide/core/ButtonHackCommand.h"
#include "guide/core/InputHackCommand.h"

namespace Fenmark::Game {

// The game's forced tap (item 0, a finder): as the framework's, and while it blocks, the
// level map's chapter and level buttons ignore clicks too; they take them again when the
// command finishes or its node is destroyed. The step's end frees them before the click
// reaches the node, so a forced map button reacts to it.
class MyButtonHackCommand : public Halvern::ButtonHackCommand {
protected:
    void SetBlocked(bool isBlocked) override;
};

// As MyButtonHackCommand, but only a release on the node counts, wherever the press began;
// it ends the step and then clicks the node. No press is delivered.
class MyButtonClickHackCommand : public MyButtonHackCommand {
public:
    [[nodiscard]] Halvern::ForcedInput forcedInput() const override { return Halvern::ForcedInput::kRelease; }

protected:
    void OnFrame(Engine::Transform& node) override;
};

// Forwards a drag to one node (item 0, a finder) while every panel ignores input: a press
// anywhere begins the drag on the node, each frame while held drags it with the pointer,
// the release ends it. It never ends its step itself.
class ButtonDragCommand : public Halvern::InputHackCommand {
public:
    [[nodiscard]] Halvern::ForcedInput forcedInput() const override { return Halvern::ForcedInput::kDrag; }

protected:
    void OnFrame(Engine::Transform& node) override;

private:
    Engine::PointerEventData m_Drag;  // one record from the begin to the end of a drag
};

}  // namespace Fenmark::Game
