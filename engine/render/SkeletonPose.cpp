#include "engine/render/SkeletonPose.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {


float Smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// How far back a strike is drawn and how far forward the lunge reaches, in body widths.
constexpr float kWindUp = 0.12f;
constexpr float kLungeReach = 0.5f;

}  // namespace

SkeletonPose SkeletonPose::Of(std::string animation, ModelMotion motion, float progress, Vector2 bodySize) {
    SkeletonPose pose;
    pose.animation = std::move(animation);
    const float p = std::clamp(progress, 0.f, 1.f);
    const float w = bodySize.x;
    const float h = bodySize.y;
    // Forward is -x: the figures face left until mirrored.
    switch (motion) {
        case ModelMotion::kNone:
            break;
        case ModelMotion::kBreathe:
            pose.stretchY = 1.f + 0.025f * std::sin(2.f * kPi * p);
            break;
        case ModelMotion::kBob:
            pose.offset.y = 0.05f * h * std::fabs(std::sin(2.f * kPi * p));
            break;
        case ModelMotion::kWindUp:
            pose.offset.x = kWindUp * w * Smooth(0.f, 1.f, p);
            break;
        case ModelMotion::kLunge:
            // From the wind-up place to the farthest reach at the middle (where the hit lands) and back.
            pose.offset.x = kWindUp * w - (kWindUp + kLungeReach) * w * std::sin(kPi * p);
            break;
        case ModelMotion::kRecover:
            pose.offset.x = kWindUp * w * (1.f - Smooth(0.f, 1.f, p));
            break;
        case ModelMotion::kFlash:
            pose.flash = 1.f - p;
            pose.offset.x = 0.1f * w * std::sin(kPi * p);
            break;
        case ModelMotion::kFade:
            pose.alpha = 1.f - Smooth(0.2f, 1.f, p);
            break;
        case ModelMotion::kRise:
            pose.offset.y = 0.08f * h * std::sin(kPi * p);
            break;
        case ModelMotion::kSway:
            pose.offset.x = 0.05f * w * std::sin(2.f * kPi * p);
            break;
    }
    return pose;
}

}  // namespace Engine
