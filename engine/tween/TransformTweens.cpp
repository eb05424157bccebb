/*
 * Makes tweens that drive a transform's position, scale or rotation, each built from a getter that
 * reads the start, a setter that writes the value and an end. Plain moves and scales go straight
 * to PropertyTween::Start, while rotations, jumps, shakes and punches build a core first, change
 * how it blends, and then pass it to Adopt. These check the target themselves before the core is
 * made. Shakes and punches ignore the end value: their shape adds an offset to the start that is
 * back at zero when the tween ends.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/PropertyTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace Engine {
namespace {

// Puts the class name before the method name for the warning. Callers return an empty handle when
// this is false.
bool HasTarget(const Transform* target, const char* what) {
    return PropertyTween::IsThere(target, std::string("TransformTweens::") + what);
}

Tween Adopt(std::unique_ptr<TweenCore> core) { return PropertyTween::Adopt(std::move(core)); }

// Each axis turns by at most half a turn.
void ShortestEnds(Vector3& start, Vector3& end) {
    auto shortest = [](float from, float to) {
        // The remainder drops whole turns, and the two tests below bring it into -180 to 180. From
        // 350 to 10 the difference is -340, which becomes 20, so the end is 370 and the turn runs
        // forwards through 360 rather than back through 340 degrees.
        float d = std::fmod(to - from, 360.f);
        if (d > 180.f) d -= 360.f;
        if (d < -180.f) d += 360.f;
        return from + d;
    };
    // Only the end is rewritten; the start stays as it was read, so the first step shows no jump.
    end = {shortest(start.x, end.x), shortest(start.y, end.y), shortest(start.z, end.z)};
}

// --- accessors of the properties the tweens drive

constexpr auto kGetPosition = [](const Transform& t) { return t.GetPosition(); };
constexpr auto kSetPosition = [](Transform& t, Vector3 p) { t.SetPosition(p); };
constexpr auto kGetLocalPosition = [](const Transform& t) { return t.GetLocalPosition(); };
constexpr auto kSetLocalPosition = [](Transform& t, Vector3 p) { t.SetLocalPosition(p); };
constexpr auto kGetScale = [](const Transform& t) { return t.GetLocalScale(); };
constexpr auto kSetScale = [](Transform& t, Vector3 s) { t.SetLocalScale(s); };

Quaternion ReadRotation(const Transform& t, bool isLocal) { return isLocal ? t.GetLocalRotation() : t.GetRotation(); }

void WriteRotation(Transform& t, bool isLocal, Quaternion q) {
    if (isLocal) {
        t.SetLocalRotation(q);
    } else {
        t.SetRotation(q);
    }
}

// A value tween of angles added to the rotation the transform had when the tween started.
std::unique_ptr<ValueTween<Vector3>> NewAddedRotation(Transform* target, bool isLocal, Vector3 end, float duration) {
    // Shared by the getter and the setter below: the getter stores the rotation when the start is
    // read, and the setter turns from it. The setter relies on the getter having run first.
    auto base = std::make_shared<Quaternion>();
    return PropertyTween::Make<Vector3>(
        target,
        [isLocal, base](const Transform& t) {
            *base = ReadRotation(t, isLocal);
            // The angles start at zero, so the end is the amount to turn and not a final rotation.
            // An end of 720 about one axis makes two full turns.
            return Vector3{};
        },
        [isLocal, base](Transform& t, Vector3 angles) { WriteRotation(t, isLocal, *base * Quaternion::Euler(angles)); },
        end, duration);
}

Tween RotateImpl(Transform* target, Vector3 end, float duration, RotateMode mode, bool isLocal) {
    // This mode works on a stored rotation instead of Euler angles read back from the transform,
    // so it needs its own getter and setter.
    if (mode == RotateMode::kLocalAxisAdd) return Adopt(NewAddedRotation(target, isLocal, end, duration));
    auto core = PropertyTween::Make<Vector3>(
        target, [isLocal](const Transform& t) { return ReadRotation(t, isLocal).EulerAngles(); },
        [isLocal](Transform& t, Vector3 angles) { WriteRotation(t, isLocal, Quaternion::Euler(angles)); }, end,
        duration);
    // The other modes that get here keep the end angles as given, so a turn of more than half a
    // circle runs its whole way.
    if (mode == RotateMode::kFast) core->SetEndsAdjust(&ShortestEnds);
    return Adopt(std::move(core));
}

Tween JumpImpl(Transform* target, Vector3 end, float power, int numJumps, float duration, bool isLocal) {
    // At least one hop, so zero or a negative count still gives a jump.
    numJumps = std::max(numJumps, 1);
    auto core = isLocal ? PropertyTween::Make<Vector3>(target, kGetLocalPosition, kSetLocalPosition, end, duration)
                        : PropertyTween::Make<Vector3>(target, kGetPosition, kSetPosition, end, duration);
    // The hop height is added on top of the straight line between start and stop. The line is not
    // clamped, so an ease that overshoots carries the position past the end, while the hop count
    // below stays within its range.
    core->SetShape([power, numJumps](const Vector3& start, const Vector3& stop, float t) {
        Vector3 p = Vector3::LerpUnclamped(start, stop, t);
        float hops = std::clamp(t, 0.f, 1.f) * static_cast<float>(numJumps);
        // The fraction within the present hop. With 2 jumps, t 0.25 gives hops 0.5 and f 0.5,
        // where 4f(1 - f) is 1 and the rise is the full `power`; at t 0.5 hops is 1 and f is 0, a
        // landing.
        float f = t >= 1.f ? 0.f : hops - std::floor(hops);
        p.y += power * 4.f * f * (1.f - f);
        return p;
    });
    return Adopt(std::move(core));
}

// Offsets of a shake: the start, vibrato random points, and the start again.
std::shared_ptr<const std::vector<Vector3>> ShakePoints(Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // Draws from the manager's generator, so each call moves on the random sequence shared with
    // its other users.
    std::minstd_rand& random = TweenManager::Get().GetRandom();
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    std::uniform_real_distribution<float> turn(0.f, 360.f);
    // A vibrato of 10 gives 11 segments and 12 points: 10 random ones between the two zero points
    // at the ends.
    const int segments = std::max(vibrato, 1) + 1;
    auto points = std::make_shared<std::vector<Vector3>>();
    points->push_back(Vector3::Zero());
    float angle = turn(random);
    for (int k = 1; k < segments; ++k) {
        // With 11 segments the first random point keeps 10/11 of the strength and the tenth 1/11.
        // Without fadeOut they keep all of it up to the last segment, which leads back to zero.
        float decay = fadeOut ? 1.f - static_cast<float>(k) / static_cast<float>(segments) : 1.f;
        // Adds to the previous angle: half a turn, give or take up to `randomness` degrees. With
        // randomness 0 the points just swap between two opposite sides.
        angle += 180.f + unit(random) * randomness;
        float radians = angle * kDeg2Rad;
        // The angle steers x and y only; z is drawn separately. A strength of 0 on an axis keeps
        // that axis still.
        points->push_back(Vector3{std::cos(radians) * strength.x, std::sin(radians) * strength.y,
                                  unit(random) * strength.z} *
                          decay);
    }
    points->push_back(Vector3::Zero());
    return points;
}

// Joins the points with straight lines of equal time. The points are shared and constant, so
// copies of the shape use one list.
ValueTween<Vector3>::Shape ShakeShape(std::shared_ptr<const std::vector<Vector3>> points) {
    return [points](const Vector3& start, const Vector3&, float t) {
        const int segments = static_cast<int>(points->size()) - 1;
        float u = std::clamp(t, 0.f, 1.f) * static_cast<float>(segments);
        // At t 1 u equals the segment count, and k + 1 would be past the last point without this
        // limit. With 12 points, t 0.5 gives u 5.5, halfway between points 5 and 6; t 1 gives k 10
        // and a fraction of 1, the last point.
        int k = std::min(static_cast<int>(u), segments - 1);
        return start + Vector3::LerpUnclamped((*points)[static_cast<size_t>(k)], (*points)[static_cast<size_t>(k + 1)],
                                              u - static_cast<float>(k));
    };
}

ValueTween<Vector3>::Shape PunchShape(Vector3 punch, int vibrato, float elasticity) {
    // At least one swing; with none the sine would stay at zero and nothing would move.
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    return [punch, swings, elasticity](const Vector3& start, const Vector3&, float t) {
        t = std::clamp(t, 0.f, 1.f);
        // One full sine wave for each swing: the positive half goes along `punch`, the negative
        // half the other way.
        float s = std::sin(2.f * kPi * swings * t);
        // Only the far side is scaled. An elasticity of 0 makes it rest at the start for that
        // half, and 1 makes both sides equal apart from the fading.
        if (s < 0.f) s *= elasticity;
        // The fading factor reaches 0 at t 1, so the punch ends on the start. With 10 swings the
        // first peak is at t 0.025, at 0.975 of `punch`.
        return start + punch * (s * (1.f - t));
    };
}

// What a shake or a punch moves: offsets are added to the start position or scale,
// or turned onto the start rotation.
enum class Channel { kPosition, kRotation, kScale };

// Each channel gets its own getter and setter, and the shape works the same on all of them. A new
// channel needs a case in the switch, as the core is used right after it without a test.
Tween Offsets(Transform* target, const char* what, Channel channel, float duration, ValueTween<Vector3>::Shape shape) {
    if (!HasTarget(target, what)) return {};
    std::unique_ptr<ValueTween<Vector3>> core;
    switch (channel) {
        case Channel::kPosition:
            // The zero end is a filler: the shake and punch shapes never read their second
            // argument.
            core = PropertyTween::Make<Vector3>(target, kGetLocalPosition, kSetLocalPosition, Vector3{}, duration);
            break;
        // Here the start is zero angles and the base rotation is kept by the setter, so the
        // offsets are degrees turned from that rotation.
        case Channel::kRotation: core = NewAddedRotation(target, true, Vector3{}, duration); break;
        case Channel::kScale: core = PropertyTween::Make<Vector3>(target, kGetScale, kSetScale, Vector3{}, duration); break;
    }
    // Replaces the usual blend from start to end, and has to be done while the core is still held
    // here, before Adopt takes it.
    core->SetShape(std::move(shape));
    return Adopt(std::move(core));
}

// A tween of one axis of a vector property.
template <class Get, class Set>
Tween Axis(Transform* target, const char* what, Get get, Set set, int axis, float end, float duration) {
    // Axis 0 is x and any other number is y.
    return PropertyTween::Start<float>(
        target, std::string("TransformTweens::") + what,
        [get, axis](const Transform& t) {
            Vector3 v = get(t);
            return axis == 0 ? v.x : v.y;
        },
        [get, set, axis](Transform& t, float value) {
            // The vector is read afresh at each step and a single axis replaced, so tweens of x
            // and y can run on one transform together without undoing each other.
            Vector3 v = get(t);
            (axis == 0 ? v.x : v.y) = value;
            set(t, v);
        },
        end, duration);
}

}  // namespace

// --- moves

Tween TransformTweens::Move(Transform* target, Vector3 end, float duration) {
    return PropertyTween::Start<Vector3>(target, "TransformTweens::Move", kGetPosition, kSetPosition, end, duration);
}

Tween TransformTweens::MoveX(Transform* target, float endX, float duration) {
    return Axis(target, "MoveX", kGetPosition, kSetPosition, 0, endX, duration);
}

Tween TransformTweens::MoveY(Transform* target, float endY, float duration) {
    return Axis(target, "MoveY", kGetPosition, kSetPosition, 1, endY, duration);
}

Tween TransformTweens::LocalMove(Transform* target, Vector3 end, float duration) {
    return PropertyTween::Start<Vector3>(target, "TransformTweens::LocalMove", kGetLocalPosition, kSetLocalPosition,
                                         end, duration);
}

Tween TransformTweens::LocalMoveX(Transform* target, float endX, float duration) {
    return Axis(target, "LocalMoveX", kGetLocalPosition, kSetLocalPosition, 0, endX, duration);
}

Tween TransformTweens::LocalMoveY(Transform* target, float endY, float duration) {
    return Axis(target, "LocalMoveY", kGetLocalPosition, kSetLocalPosition, 1, endY, duration);
}

// --- scales

Tween TransformTweens::Scale(Transform* target, Vector3 end, float duration) {
    return PropertyTween::Start<Vector3>(target, "TransformTweens::Scale", kGetScale, kSetScale, end, duration);
}

Tween TransformTweens::Scale(Transform* target, float end, float duration) {
    // Goes through the vector version, so a warning for a null target names the same method.
    return Scale(target, Vector3{end, end, end}, duration);
}

Tween TransformTweens::ScaleX(Transform* target, float endX, float duration) {
    return Axis(target, "ScaleX", kGetScale, kSetScale, 0, endX, duration);
}

Tween TransformTweens::ScaleY(Transform* target, float endY, float duration) {
    return Axis(target, "ScaleY", kGetScale, kSetScale, 1, endY, duration);
}

// --- rotations

Tween TransformTweens::Rotate(Transform* target, Vector3 endAngles, float duration, RotateMode mode) {
    // RotateImpl builds its core without looking at the target, so the check comes first.
    if (!HasTarget(target, "Rotate")) return {};
    return RotateImpl(target, endAngles, duration, mode, false);
}

Tween TransformTweens::LocalRotate(Transform* target, Vector3 endAngles, float duration, RotateMode mode) {
    if (!HasTarget(target, "LocalRotate")) return {};
    return RotateImpl(target, endAngles, duration, mode, true);
}

// --- jumps and paths

Tween TransformTweens::Jump(Transform* target, Vector3 end, float power, int numJumps, float duration) {
    // As with rotations, JumpImpl expects a target that has been checked.
    if (!HasTarget(target, "Jump")) return {};
    return JumpImpl(target, end, power, numJumps, duration, false);
}

Tween TransformTweens::LocalJump(Transform* target, Vector3 end, float power, int numJumps, float duration) {
    if (!HasTarget(target, "LocalJump")) return {};
    return JumpImpl(target, end, power, numJumps, duration, true);
}

Tween TransformTweens::Path(Transform* target, std::vector<Vector3> points, float duration, PathOptions options) {
    if (!HasTarget(target, "Path")) return {};
    // PathTween is a core of its own, so it is made directly; the bool picks world space here and
    // local space in LocalPath.
    return Adopt(std::make_unique<PathTween>(target, std::move(points), duration, false, options));
}

Tween TransformTweens::LocalPath(Transform* target, std::vector<Vector3> points, float duration, PathOptions options) {
    if (!HasTarget(target, "LocalPath")) return {};
    return Adopt(std::make_unique<PathTween>(target, std::move(points), duration, true, options));
}

// --- shakes and punches

Tween TransformTweens::ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // The points are drawn when the method is called, not when the tween starts, so a tween that
    // loops repeats the same shake. The offsets are added to the local position.
    return Offsets(target, "ShakePosition", Channel::kPosition, duration,
                   ShakeShape(ShakePoints(strength, vibrato, randomness, fadeOut)));
}

Tween TransformTweens::ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    // The strength is in degrees, since the offsets become Euler angles turned onto the local
    // rotation.
    return Offsets(target, "ShakeRotation", Channel::kRotation, duration,
                   ShakeShape(ShakePoints(strength, vibrato, randomness, fadeOut)));
}

Tween TransformTweens::ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Offsets(target, "ShakeScale", Channel::kScale, duration,
                   ShakeShape(ShakePoints(strength, vibrato, randomness, fadeOut)));
}

Tween TransformTweens::PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    // A punch draws nothing at random: the same arguments give the same movement.
    return Offsets(target, "PunchPosition", Channel::kPosition, duration, PunchShape(punch, vibrato, elasticity));
}

Tween TransformTweens::PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offsets(target, "PunchRotation", Channel::kRotation, duration, PunchShape(punch, vibrato, elasticity));
}

Tween TransformTweens::PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    // The punch is added to the scale and does not multiply it: a punch of 0.5 on a scale of 2
    // swings towards 2.5.
    return Offsets(target, "PunchScale", Channel::kScale, duration, PunchShape(punch, vibrato, elasticity));
}

}  // namespace Engine
