#pragma once

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// Building blocks of the shortcut tweens: a value tween of one property of a
// scene object, read and written through accessors that take the object, with the
// object as its target. Main thread only.
struct PropertyTween {
    // The tween, not yet handed to the package (shapes and end adjustments go on first).
    template <class T, class Target, class Get, class Set>
    static std::unique_ptr<ValueTween<T>> Make(Target* target, Get get, Set set, T end, float duration) {
        auto core = std::make_unique<ValueTween<T>>([target, get] { return get(*target); },
                                                    [target, set](T v) { set(*target, v); }, end, duration);
        core->SetTarget(target);
        return core;
    }

    static Tween Adopt(std::unique_ptr<TweenCore> core) { return Tween(TweenManager::Get().Adopt(std::move(core))); }

    // The started tween, or an inactive handle and the warning "<what>: no target" without a target.
    template <class T, class Target, class Get, class Set>
    static Tween Start(Target* target, std::string_view what, Get get, Set set, T end, float duration) {
        if (!IsThere(target, what)) return {};
        return Adopt(Make<T>(target, get, set, end, duration));
    }

    static bool IsThere(const void* target, std::string_view what) {
        if (target) return true;
        TweenManager::Get().Warn(std::string(what) + ": no target");
        return false;
    }
};

}  // namespace Engine
