#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}

namespace Fenmark::Game {

// Where a running guide command points the player, for a bot that follows the tutorial: a
// board position (a world position on the battle board: the first block of a group that can
// be cleared, or a booster) or UI nodes (a map button, lifted nodes). A command reports only
// once it has a target; one that waits for the game's answer reports nothing yet.
struct GuidePointTarget {
    std::string command;                              // the command's class name
    bool isBoardPosition = false;                     // position is on the board, not a UI node
    Engine::Vector3 position{};                       // board: world position; UI: the first node's
    std::vector<Engine::Ref<Engine::Transform>> nodes;  // UI: the pointed nodes, in order
};

// Commands that point somewhere join while they run. Main thread only.
class IGuidePointer {
public:
    virtual ~IGuidePointer() = default;
    // False while the command has nothing to point at.
    [[nodiscard]] virtual bool GetPointTarget(GuidePointTarget& target) const = 0;
};

class GuidePointing {
public:
    GuidePointing() = delete;

    // The targets of every running pointing command that has one, oldest start first.
    [[nodiscard]] static std::vector<GuidePointTarget> Targets();

    static void Join(const IGuidePointer* pointer);
    static void Leave(const IGuidePointer* pointer);
};

}  // namespace Fenmark::Game
