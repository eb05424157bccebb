#pragma once

namespace Halvern {

// Per-frame order of the framework's managers (lower runs first), so a frame runs the scene
// logic, then due timers, then the panel stack, then resource clean-up, then main-thread work and
// the per-frame hooks. Game components keep the default order 0 and run after all of them.
struct FrameOrder {
    static constexpr int kSceneLogic = -900;
    static constexpr int kTimer = -800;
    static constexpr int kUIMgr = -700;
    static constexpr int kResMgr = -600;
    static constexpr int kMainThreadHandler = -500;
    static constexpr int kAppLoop = -400;
};

}  // namespace Halvern
