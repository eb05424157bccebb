#pragma once

#include "engine/assets/ModelDescriptor.h"
#include "engine/base/Math.h"

#include <string>

namespace Engine {

// Where a model's body is at one moment of its animation: how far it has moved from
// its feet, how much it stretched, how faded and how lit up it is. Skeleton units
// (world units before the model's transform), facing left as the figures are drawn;
// mirroring happens after. Plain value type.
struct SkeletonPose {
    std::string animation;  // the animation shown; empty for the setup pose
    Vector2 offset;         // of the whole body
    float stretchY = 1.f;   // height factor about the feet
    float alpha = 1.f;
    float flash = 0.f;      // white light added on top, 0 to 1

    // The pose of a motion at a share (0 to 1) of its animation, for a body of that size.
    [[nodiscard]] static SkeletonPose Of(std::string animation, ModelMotion motion, float progress, Vector2 bodySize);
    // A point of the body (relative to its feet, unposed) where the pose puts it.
    [[nodiscard]] Vector2 Apply(Vector2 point) const { return {point.x + offset.x, point.y * stretchY + offset.y}; }
};

}  // namespace Engine
