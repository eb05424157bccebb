/*
 * Tests a trigger point that moves along one axis. Update reads the tracked position through the
 * getter and, as long as it is at or beyond the trigger, runs the callback and advances the
 * trigger by the step it returns. A step that fails to advance ends the update with an error.
 */
#include "framework/core/PositionTrigger.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace Halvern {
namespace {

using Engine::Vector3;
using Mode = PositionTrigger::DirMode;

TEST(PositionTriggerTest, EachPassCallsBackAndMovesTheTriggerOn) {
    struct Case {
        const char* name;
        Mode mode;
        Vector3 tracked;
        float step;
        int calls;
        float triggerEnd;  // on the mode's axis
    };
    // All triggers start at 10 on each axis. In the first row 25 passes 10 and then 20, so two
    // steps of 10 end at 30. The 99s lie on axes the mode must ignore.
    const Case cases[] = {
        {"x passes two points in one update", Mode::X, {25.f, 0.f, 0.f}, 10.f, 2, 30.f},
        {"exactly on the point counts", Mode::X, {10.f, 0.f, 0.f}, 5.f, 1, 15.f},
        {"short of the point", Mode::X, {9.9f, 99.f, 99.f}, 5.f, 0, 10.f},
        {"y axis", Mode::Y, {99.f, 12.f, 0.f}, 1.f, 3, 13.f},
        {"z axis", Mode::Z, {0.f, 0.f, 10.f}, 100.f, 1, 110.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        PositionTrigger trigger;
        trigger.Init({10.f, 10.f, 10.f}, [&c] { return c.tracked; },
                     [&] {
                         ++calls;
                         return c.step;
                     },
                     c.mode);
        trigger.Update();
        EXPECT_EQ(calls, c.calls);
        const Vector3 end = trigger.GetTriggerPosition();
        EXPECT_FLOAT_EQ(c.mode == Mode::X ? end.x : c.mode == Mode::Y ? end.y : end.z, c.triggerEnd);
    }
}

TEST(PositionTriggerTest, AStepThatDoesNotMoveForwardEndsTheUpdateInsteadOfHanging) {
    Engine::LogCapture log;
    // The tracked 5 is already past 0, so with either step the trigger would stay passed forever;
    // the update stops after one callback.
    for (float step : {0.f, -3.f}) {
        SCOPED_TRACE(step);
        log.Clear();
        int calls = 0;
        PositionTrigger trigger;
        trigger.Init({0.f, 0.f, 0.f}, [] { return Vector3(5.f, 0.f, 0.f); },
                     [&] {
                         ++calls;
                         return step;
                     },
                     Mode::X);
        trigger.Update();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(log.Contains(Engine::LogKind::kError, "must lie ahead"));
    }
}

TEST(PositionTriggerTest, WithoutAGetterNothingHappens) {
    int calls = 0;
    PositionTrigger trigger;
    trigger.Init({0.f, 0.f, 0.f}, nullptr, [&] { return ++calls, 1.f; }, Mode::X);
    trigger.Update();
    EXPECT_EQ(calls, 0);
    // Moves the trigger along x from 0 to 2.5, and reaching it exactly counts as passing.
    trigger.AddTriggerOffset(2.5f);
    EXPECT_FALSE(trigger.IsPassTrigger({2.f, 0.f, 0.f}));
    EXPECT_TRUE(trigger.IsPassTrigger({2.5f, 0.f, 0.f}));
}

}  // namespace
}  // namespace Halvern
