#include "engine/tween/TransformTweens.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <string>

namespace Engine {
namespace {

bool HasTarget(const Transform* target, const char* what) {
    if (target) return true;
    TweenManager::Get().Warn(std::string("TransformTweens::") + what + ": no transform");
    return false;
}

template <class T>
std::unique_ptr<ValueTween<T>> NewTween(Transform* target, std::function<T()> get, std::function<void(T)> set, T end,
                                        float duration) {
    auto core = std::make_unique<ValueTween<T>>(std::move(get), std::move(set), end, duration);
    core->SetTarget(target);
    return core;
}

Tween Adopt(std::unique_ptr<TweenCore> core) { return Tween(TweenManager::Get().Adopt(std::move(core))); }

// Each axis turns by at most half a turn.
void ShortestEnds(Vector3& start, Vector3& end) {
    auto shortest = [](float from, float to) {
        float d = std::fmod(to - from, 360.f);
        if (d > 180.f) d -= 360.f;
        if (d < -180.f) d += 360.f;
        return from + d;
    };
    end = {shortest(start.x, end.x), shortest(start.y, end.y), shortest(start.z, end.z)};
}

struct RotationAccess {
    Transform* target;
    bool isLocal;
    [[nodiscard]] Quaternion Read() const { return isLocal ? target->GetLocalRotation() : target->GetRotation(); }
    void Write(Quaternion q) const {
        if (isLocal) {
            target->SetLocalRotation(q);
        } else {
            target->SetRotation(q);
        }
    }
};

// A value tween of angles added to the rotation the transform had when the tween started.
std::unique_ptr<ValueTween<Vector3>> NewAddedRotation(Transform* target, bool isLocal, Vector3 end, float duration) {
    RotationAccess access{target, isLocal};
    auto base = std::make_shared<Quaternion>();
    return NewTween<Vector3>(
        target,
        [access, base] {
            *base = access.Read();
            return Vector3{};
        },
        [access, base](Vector3 angles) { access.Write(*base * Quaternion::Euler(angles)); }, end, duration);
}

Tween RotateImpl(Transform* target, Vector3 end, float duration, RotateMode mode, bool isLocal) {
    if (mode == RotateMode::kLocalAxisAdd) return Adopt(NewAddedRotation(target, isLocal, end, duration));
    RotationAccess access{target, isLocal};
    auto core = NewTween<Vector3>(
        target, [access] { return access.Read().EulerAngles(); },
        [access](Vector3 angles) { access.Write(Quaternion::Euler(angles)); }, end, duration);
    if (mode == RotateMode::kFast) core->SetEndsAdjust(&ShortestEnds);
    return Adopt(std::move(core));
}

Tween JumpImpl(Transform* target, Vector3 end, float power, int numJumps, float duration, bool isLocal) {
    numJumps = std::max(numJumps, 1);
    auto core = NewTween<Vector3>(
        target, [target, isLocal] { return isLocal ? target->GetLocalPosition() : target->GetPosition(); },
        [target, isLocal](Vector3 p) {
            if (isLocal) {
                target->SetLocalPosition(p);
            } else {
                target->SetPosition(p);
            }
        },
        end, duration);
    core->SetShape([power, numJumps](const Vector3& start, const Vector3& stop, float t) {
        Vector3 p = Vector3::LerpUnclamped(start, stop, t);
        float hops = std::clamp(t, 0.f, 1.f) * static_cast<float>(numJumps);
        float f = t >= 1.f ? 0.f : hops - std::floor(hops);
        p.y += power * 4.f * f * (1.f - f);
        return p;
    });
    return Adopt(std::move(core));
}

// Offsets of a shake: the start, vibrato random points, and the start again.
std::shared_ptr<const std::vector<Vector3>> ShakePoints(Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    std::minstd_rand& random = TweenManager::Get().GetRandom();
    std::uniform_real_distribution<float> unit(-1.f, 1.f);
    std::uniform_real_distribution<float> turn(0.f, 360.f);
    const int segments = std::max(vibrato, 1) + 1;
    auto points = std::make_shared<std::vector<Vector3>>();
    points->push_back(Vector3::Zero());
    float angle = turn(random);
    for (int k = 1; k < segments; ++k) {
        float decay = fadeOut ? 1.f - static_cast<float>(k) / static_cast<float>(segments) : 1.f;
        angle += 180.f + unit(random) * randomness;
        float radians = angle * kDeg2Rad;
        points->push_back(Vector3{std::cos(radians) * strength.x, std::sin(radians) * strength.y,
                                  unit(random) * strength.z} *
                          decay);
    }
    points->push_back(Vector3::Zero());
    return points;
}

ValueTween<Vector3>::Shape ShakeShape(std::shared_ptr<const std::vector<Vector3>> points) {
    return [points](const Vector3& start, const Vector3&, float t) {
        const int segments = static_cast<int>(points->size()) - 1;
        float u = std::clamp(t, 0.f, 1.f) * static_cast<float>(segments);
        int k = std::min(static_cast<int>(u), segments - 1);
        return start + Vector3::LerpUnclamped((*points)[static_cast<size_t>(k)], (*points)[static_cast<size_t>(k + 1)],
                                              u - static_cast<float>(k));
    };
}

ValueTween<Vector3>::Shape PunchShape(Vector3 punch, int vibrato, float elasticity) {
    const float swings = static_cast<float>(std::max(vibrato, 1));
    elasticity = std::clamp(elasticity, 0.f, 1.f);
    return [punch, swings, elasticity](const Vector3& start, const Vector3&, float t) {
        t = std::clamp(t, 0.f, 1.f);
        float s = std::sin(2.f * kPi * swings * t);
        if (s < 0.f) s *= elasticity;
        return start + punch * (s * (1.f - t));
    };
}

// What a shake or a punch moves: offsets are added to the start position or scale,
// or turned onto the start rotation.
enum class Channel { kPosition, kRotation, kScale };

Tween Offsets(Transform* target, const char* what, Channel channel, float duration, ValueTween<Vector3>::Shape shape) {
    if (!HasTarget(target, what)) return {};
    std::unique_ptr<ValueTween<Vector3>> core;
    switch (channel) {
        case Channel::kPosition:
            core = NewTween<Vector3>(
                target, [target] { return target->GetLocalPosition(); },
                [target](Vector3 p) { target->SetLocalPosition(p); }, Vector3{}, duration);
            break;
        case Channel::kRotation: core = NewAddedRotation(target, true, Vector3{}, duration); break;
        case Channel::kScale:
            core = NewTween<Vector3>(
                target, [target] { return target->GetLocalScale(); }, [target](Vector3 s) { target->SetLocalScale(s); },
                Vector3{}, duration);
            break;
    }
    core->SetShape(std::move(shape));
    return Adopt(std::move(core));
}

}  // namespace

// --- moves

Tween TransformTweens::Move(Transform* target, Vector3 end, float duration) {
    if (!HasTarget(target, "Move")) return {};
    return Adopt(NewTween<Vector3>(
        target, [target] { return target->GetPosition(); }, [target](Vector3 p) { target->SetPosition(p); }, end,
        duration));
}

Tween TransformTweens::MoveX(Transform* target, float endX, float duration) {
    if (!HasTarget(target, "MoveX")) return {};
    return Adopt(NewTween<float>(
        target, [target] { return target->GetPosition().x; },
        [target](float x) {
            Vector3 p = target->GetPosition();
            target->SetPosition({x, p.y, p.z});
        },
        endX, duration));
}

Tween TransformTweens::MoveY(Transform* target, float endY, float duration) {
    if (!HasTarget(target, "MoveY")) return {};
    return Adopt(NewTween<float>(
        target, [target] { return target->GetPosition().y; },
        [target](float y) {
            Vector3 p = target->GetPosition();
            target->SetPosition({p.x, y, p.z});
        },
        endY, duration));
}

Tween TransformTweens::LocalMove(Transform* target, Vector3 end, float duration) {
    if (!HasTarget(target, "LocalMove")) return {};
    return Adopt(NewTween<Vector3>(
        target, [target] { return target->GetLocalPosition(); }, [target](Vector3 p) { target->SetLocalPosition(p); },
        end, duration));
}

Tween TransformTweens::LocalMoveX(Transform* target, float endX, float duration) {
    if (!HasTarget(target, "LocalMoveX")) return {};
    return Adopt(NewTween<float>(
        target, [target] { return target->GetLocalPosition().x; },
        [target](float x) {
            Vector3 p = target->GetLocalPosition();
            target->SetLocalPosition({x, p.y, p.z});
        },
        endX, duration));
}

Tween TransformTweens::LocalMoveY(Transform* target, float endY, float duration) {
    if (!HasTarget(target, "LocalMoveY")) return {};
    return Adopt(NewTween<float>(
        target, [target] { return target->GetLocalPosition().y; },
        [target](float y) {
            Vector3 p = target->GetLocalPosition();
            target->SetLocalPosition({p.x, y, p.z});
        },
        endY, duration));
}

// --- scales

Tween TransformTweens::Scale(Transform* target, Vector3 end, float duration) {
    if (!HasTarget(target, "Scale")) return {};
    return Adopt(NewTween<Vector3>(
        target, [target] { return target->GetLocalScale(); }, [target](Vector3 s) { target->SetLocalScale(s); }, end,
        duration));
}

Tween TransformTweens::Scale(Transform* target, float end, float duration) {
    return Scale(target, Vector3{end, end, end}, duration);
}

Tween TransformTweens::ScaleX(Transform* target, float endX, float duration) {
    if (!HasTarget(target, "ScaleX")) return {};
    return Adopt(NewTween<float>(
        target, [target] { return target->GetLocalScale().x; },
        [target](float x) {
            Vector3 s = target->GetLocalScale();
            target->SetLocalScale({x, s.y, s.z});
        },
        endX, duration));
}

Tween TransformTweens::ScaleY(Transform* target, float endY, float duration) {
    if (!HasTarget(target, "ScaleY")) return {};
    return Adopt(NewTween<float>(
        target, [target] { return target->GetLocalScale().y; },
        [target](float y) {
            Vector3 s = target->GetLocalScale();
            target->SetLocalScale({s.x, y, s.z});
        },
        endY, duration));
}

// --- rotations

Tween TransformTweens::Rotate(Transform* target, Vector3 endAngles, float duration, RotateMode mode) {
    if (!HasTarget(target, "Rotate")) return {};
    return RotateImpl(target, endAngles, duration, mode, false);
}

Tween TransformTweens::LocalRotate(Transform* target, Vector3 endAngles, float duration, RotateMode mode) {
    if (!HasTarget(target, "LocalRotate")) return {};
    return RotateImpl(target, endAngles, duration, mode, true);
}

// --- jumps and paths

Tween TransformTweens::Jump(Transform* target, Vector3 end, float power, int numJumps, float duration) {
    if (!HasTarget(target, "Jump")) return {};
    return JumpImpl(target, end, power, numJumps, duration, false);
}

Tween TransformTweens::LocalJump(Transform* target, Vector3 end, float power, int numJumps, float duration) {
    if (!HasTarget(target, "LocalJump")) return {};
    return JumpImpl(target, end, power, numJumps, duration, true);
}

Tween TransformTweens::Path(Transform* target, std::vector<Vector3> points, float duration, PathOptions options) {
    if (!HasTarget(target, "Path")) return {};
    return Adopt(std::make_unique<PathTween>(target, std::move(points), duration, false, options));
}

Tween TransformTweens::LocalPath(Transform* target, std::vector<Vector3> points, float duration, PathOptions options) {
    if (!HasTarget(target, "LocalPath")) return {};
    return Adopt(std::make_unique<PathTween>(target, std::move(points), duration, true, options));
}

// --- shakes and punches

Tween TransformTweens::ShakePosition(Transform* target, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Offsets(target, "ShakePosition", Channel::kPosition, duration,
                   ShakeShape(ShakePoints(strength, vibrato, randomness, fadeOut)));
}

Tween TransformTweens::ShakeRotation(Transform* target, float duration, Vector3 strength, int vibrato,
                                     float randomness, bool fadeOut) {
    return Offsets(target, "ShakeRotation", Channel::kRotation, duration,
                   ShakeShape(ShakePoints(strength, vibrato, randomness, fadeOut)));
}

Tween TransformTweens::ShakeScale(Transform* target, float duration, Vector3 strength, int vibrato, float randomness,
                                  bool fadeOut) {
    return Offsets(target, "ShakeScale", Channel::kScale, duration,
                   ShakeShape(ShakePoints(strength, vibrato, randomness, fadeOut)));
}

Tween TransformTweens::PunchPosition(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offsets(target, "PunchPosition", Channel::kPosition, duration, PunchShape(punch, vibrato, elasticity));
}

Tween TransformTweens::PunchRotation(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offsets(target, "PunchRotation", Channel::kRotation, duration, PunchShape(punch, vibrato, elasticity));
}

Tween TransformTweens::PunchScale(Transform* target, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Offsets(target, "PunchScale", Channel::kScale, duration, PunchShape(punch, vibrato, elasticity));
}

}  // namespace Engine
