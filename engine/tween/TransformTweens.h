#pragma once

#include "engine/base/Math.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

class Transform;

// Tweens of a transform: moves, scales, rotations, jumps, paths, shakes and punches.
// Each targets the transform (killed and found by it, stopped when it is destroyed)
// and reads its start when it starts. A null transform gives an inactive handle and
// a warning. Main thread only.
class TransformTweens {
public:
    // --- moves
    static Tween Move(Transform* target, Vector3 end, float duration);
    static Tween MoveX(Transform* target, float endX, float duration);
    static Tween MoveY(Transform* target, float endY, float duration);
    static Tween LocalMove(Transform* target, Vector3 end, float duration);
    static Tween LocalMoveX(Transform* target, float endX, float duration);
    static Tween LocalMoveY(Transform* target, float endY, float duration);

    // --- scales (local)
    static Tween Scale(Transform* target, Vector3 end, float duration);
    static Tween Scale(Transform* target, float end, float duration);  // the same on every axis
    static Tween ScaleX(Transform* target, float endX, float duration);
    static Tween ScaleY(Transform* target, float endY, float duration);

    // --- rotations (Euler angles in degrees)
    static Tween Rotate(Transform* target, Vector3 endAngles, float duration, RotateMode mode = RotateMode::kFast);
    static Tween LocalRotate(Transform* target, Vector3 endAngles, float duration, RotateMode mode = RotateMode::kFast);

    // --- jumps: to end, rising `power` units above the straight line in each of numJumps hops
    static Tween Jump(Transform* target, Vector3 end, float power, int numJumps, float duration);
    static Tween LocalJump(Transform* target, Vector3 end, float power, int numJumps, float duration);

    // --- paths: from where the transform stands through the points
    static Tween Path(Transform* target, std::vector<Vector3> points, float duration, PathOptions options = {});
    static Tween LocalPath(Transform* target, std::vector<Vector3> points, float duration, PathOptions options = {});

    // --- shakes: random offsets around the start, vibrato changes of direction over the
    // whole time, each turning from the last by up to `randomness` degrees off the
    // opposite way; with fadeOut they shrink to nothing by the end. Always ends at the start.
    static Tween ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.f, bool fadeOut = true);
    static Tween ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90.f, bool fadeOut = true);

    // --- punches: a swing of `punch` away from the start and back, vibrato times over the
    // whole time, dying down to the start; elasticity (0..1) is how far it swings past
    // the start the other way
    static Tween PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.f);
    static Tween PunchScale(Transform* target, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.f);
};

}  // namespace Engine
