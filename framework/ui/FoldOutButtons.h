#pragma once

#include "engine/base/Math.h"

namespace Engine {
class Transform;
}

namespace Halvern {

// The fold-out movement the pop-up menus share: the children of a root are the menu's
// buttons, used from the last child backwards; opening stacks the used ones along a
// direction and hides the rest, closing slides them back to the root's origin and hides
// each as it arrives. Every child is expected to be a UI element with a rectangle.
// Static; main thread only.
class FoldOutButtons {
public:
    // Opens: the first used button stands startDistance x direction out plus its own
    // rectangle size along the direction, each next one a rectangle further. Returns the
    // move time of the last used button handled (0 when none).
    static float Pop(Engine::Transform* root, Engine::Vector3 direction, float startDistance, int buttonCount,
                     float animSpeed);
    // Closes; returns the move time of the last used button handled (0 when none).
    static float Pull(Engine::Transform* root, int buttonCount, float animSpeed);

private:
    static float MoveTime(float distance, float animSpeed);
};

}  // namespace Halvern
