/*
 * Plays each kind of transform tween (moves, scales, rotations, jumps, paths, shakes and punches)
 * on real transforms and samples the pose at fixed times. Tables hold the expected samples, worked
 * out by hand from the start, the end and the share of time passed. Angles need care because one
 * pose has many numbers, so rotations are compared by the gap between angles, or as signed angles
 * well away from the wrap.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Testing {
namespace {

using TransformTweensTest = TweenFixture;

// How far apart two angles are, the short way round.
float AngleGap(float a, float b) {
    // Whole turns drop out first, so 355 and -5 are 0 apart; 350 and 10 differ by 340, which the
    // next line turns into 20.
    float d = std::fmod(std::fabs(a - b), 360.f);
    return d > 180.f ? 360.f - d : d;
}

TEST_F(TransformTweensTest, MovesAndScalesReachTheirEnds) {
    Transform* parent = NewTransform("Parent");
    // The parent's offset of 100 keeps local and world x apart, so a local move that wrote world x
    // would be caught.
    parent->SetPosition({100.f, 0.f, 0.f});
    Transform* t = GameObject::Create("Child", parent)->GetTransform();
    t->SetLocalPosition({1.f, 2.f, 3.f});
    // Two tweens move the same transform at once, so each may write only its own axis: x goes 1 to
    // 5, y goes 2 to 10, and z must stay 3.
    TransformTweens::LocalMoveX(t, 5.f, 1.f);
    TransformTweens::MoveY(t, 10.f, 1.f);
    TransformTweens::Scale(t, 3.f, 1.f);
    TransformTweens::ScaleX(NewTransform("Flat"), 0.f, 1.f);
    Quarters(2);
    EXPECT_FLOAT_EQ(t->GetLocalPosition().x, 3.f);
    EXPECT_FLOAT_EQ(t->GetPosition().y, 6.f);
    EXPECT_FLOAT_EQ(t->GetLocalScale().y, 2.f);
    Quarters(2);
    EXPECT_EQ(t->GetLocalPosition(), Vector3(5.f, 10.f, 3.f));
    EXPECT_EQ(t->GetLocalScale(), Vector3(3.f, 3.f, 3.f));
}

TEST_F(TransformTweensTest, RotationModesTakeTheShortWayTheLongWayOrAddTurns) {
    struct Case {
        const char* name;
        float startZ;
        float endZ;
        RotateMode mode;
        float atAQuarter;
        float atTheEnd;
    };
    // The short way from 350 to 10 is +20, so a quarter in it stands at 355, the same as -5.
    // Beyond 360 the turns count in full: 720 / 4 = 180. Added turns start from the present angle:
    // 45 + 360 / 4 = 135, and the end, 405, looks like 45 again.
    const Case cases[] = {
        {"shortest across 0", 350.f, 10.f, RotateMode::kFast, -5.f, 10.f},
        {"shortest back", 90.f, 0.f, RotateMode::kFast, 67.5f, 0.f},
        {"beyond 360: two turns", 0.f, 720.f, RotateMode::kFastBeyond360, 180.f, 0.f},
        {"added to the start", 45.f, 360.f, RotateMode::kLocalAxisAdd, 135.f, 45.f},
        {"added backwards", 45.f, -90.f, RotateMode::kLocalAxisAdd, 22.5f, -45.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform();
        t->SetLocalEulerAngles({0.f, 0.f, c.startZ});
        TransformTweens::LocalRotate(t, {0.f, 0.f, c.endZ}, 1.f, c.mode);
        // A quarter tells the modes apart; halfway through two turns the object would look as if
        // it had not turned at all.
        Quarters(1);
        EXPECT_NEAR(AngleGap(ZAngle(t), c.atAQuarter), 0.f, 1e-3f);
        Quarters(3);
        EXPECT_NEAR(AngleGap(ZAngle(t), c.atTheEnd), 0.f, 1e-3f);
    }
}

TEST_F(TransformTweensTest, AJumpRisesByItsPowerAtTheMiddleOfEachHop) {
    struct Case {
        int jumps;
        float atHalf;         // y at t = 0.5 (line at 0.5)
        float atAQuarter;     // y at t = 0.25 (line at 0.25)
    };
    // Height is a straight line to y = 1 plus a parabola for each hop. One hop of power 2 adds 4 *
    // 2 * 0.25 * 0.75 = 1.5 at a quarter and 2 at the half. With two hops the quarter is the top
    // of the first, and at the half the object is back on the line.
    const Case cases[] = {{1, 0.5f + 2.f, 0.25f + 1.5f}, {2, 0.5f, 0.25f + 2.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumps);
        Transform* t = NewTransform();
        TransformTweens::LocalJump(t, {4.f, 1.f, 0.f}, 2.f, c.jumps, 1.f);
        Quarters(1);
        EXPECT_NEAR(t->GetLocalPosition().y, c.atAQuarter, 1e-5f);
        Quarters(1);
        EXPECT_NEAR(t->GetLocalPosition().y, c.atHalf, 1e-5f);
        Quarters(2);
        EXPECT_EQ(t->GetLocalPosition(), Vector3(4.f, 1.f, 0.f));
    }
}

TEST_F(TransformTweensTest, APathPassesItsPointsAtAnEvenSpeedAndFacesAhead) {
    struct Case {
        const char* name;
        PathType type;
        float lookAhead;
        float zAngleOnTheSecondLeg;
        float tolerance;  // the curve leans out of the corner a little
    };
    // With a look-ahead of 0 the path leaves the rotation alone; otherwise the object turns to its
    // direction of travel, and 90 degrees is straight up.
    const Case cases[] = {
        {"straight, facing ahead", PathType::kLinear, 0.01f, 90.f, 0.01f},
        {"curve, facing ahead", PathType::kCatmullRom, 0.01f, 90.f, 10.f},
        {"curve, rotation left alone", PathType::kCatmullRom, 0.f, 0.f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform();
        // Equal legs: right 4, then up 4 (a right angle the curve rounds off).
        TransformTweens::Path(t, {{4.f, 0.f, 0.f}, {4.f, 4.f, 0.f}}, 1.f,
                              PathOptions{c.type, 10, c.lookAhead});
        // The legs are equally long, so the corner falls at half time only if speed is even along
        // the length of the path.
        Quarters(2);
        EXPECT_NEAR(Vector3::Distance(t->GetPosition(), {4.f, 0.f, 0.f}), 0.f, 0.05f) << "the middle point at half time";
        Quarters(1);
        EXPECT_NEAR(ZAngle(t), c.zAngleOnTheSecondLeg, c.tolerance);
        Quarters(1);
        EXPECT_EQ(t->GetPosition(), Vector3(4.f, 4.f, 0.f));
    }
}

// A bullet's arc from (0, 0) to (4, 0) raised by 2: three raised points, linear ease,
// facing its way in the screen plane, landing still facing down.
TEST_F(TransformTweensTest, ABulletsArcClimbsFacingUpPassesItsTopAndLandsFacingDown) {
    Transform* bullet = NewTransform("Bullet");
    TransformTweens::Path(bullet, {{1.f, 1.6f, 0.f}, {2.f, 2.f, 0.f}, {3.f, 1.6f, 0.f}, {4.f, 0.f, 0.f}}, 1.f,
                          PathOptions{PathType::kCatmullRom, 10, 0.01f})
        .SetEase(Ease::kLinear);
    struct Sample {
        float seconds;  // since the start
        float minZ, maxZ;  // the facing, degrees
    };
    // Ranges are used because the curve fixes no round angles. Level flight is 0, climbing is
    // positive and falling negative, so ZAngle must give signed degrees.
    const Sample samples[] = {{0.125f, 20.f, 80.f}, {0.5f, -10.f, 10.f}, {0.875f, -80.f, -20.f}, {1.f, -90.f, -20.f}};
    float clock = 0.f;
    for (const Sample& s : samples) {
        SCOPED_TRACE(s.seconds);
        // The margin keeps a rounding error in the clock from causing one step too many.
        while (clock < s.seconds - 1e-4f) {
            Step(0.125f);
            clock += 0.125f;
        }
        EXPECT_GE(ZAngle(bullet), s.minZ);
        EXPECT_LE(ZAngle(bullet), s.maxZ);
        // Comparing floats exactly is fine here, as 0.5 comes straight from the table and is not
        // computed.
        if (s.seconds == 0.5f) {
            EXPECT_NEAR(bullet->GetPosition().y, 2.f, 0.05f) << "the top of the arc at half time";
        }
    }
    EXPECT_EQ(bullet->GetPosition(), Vector3(4.f, 0.f, 0.f));
}

TEST_F(TransformTweensTest, ShakesAndPunchesStayNearTheStartAndEndOnIt) {
    struct Case {
        const char* name;
        Tween (*start)(Transform*);
        float maxOffset;
    };
    const Case cases[] = {
        {"shake position", [](Transform* t) { return TransformTweens::ShakePosition(t, 1.f, {0.5f, 0.5f, 0.f}); }, 0.5f},
        {"punch position", [](Transform* t) { return TransformTweens::PunchPosition(t, {0.f, 0.3f, 0.f}, 1.f, 4, 1.f); },
         0.3f},
        {"punch scale", [](Transform* t) { return TransformTweens::PunchScale(t, {0.2f, 0.2f, 0.f}, 1.f); }, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transform* t = NewTransform();
        t->SetLocalPosition({1.f, 1.f, 0.f});
        const Vector3 startPosition = t->GetLocalPosition();
        const Vector3 startScale = t->GetLocalScale();
        c.start(t);
        float largest = 0.f;
        // Twenty steps of 0.05 make up the whole second, but their sum may fall just short of it,
        // so one more step follows before the end pose is checked.
        for (int i = 0; i < 20; ++i) {
            Step(0.05f);
            // Adding both distances lets one measure serve position and scale cases alike, since
            // the part a tween leaves alone adds 0.
            float moved = Vector3::Distance(t->GetLocalPosition(), startPosition) +
                          Vector3::Distance(t->GetLocalScale(), startScale);
            largest = std::max(largest, moved);
        }
        EXPECT_GT(largest, 0.f);
        // The limit is per axis, while the distance covers two: 0.5 on both x and y gives up to
        // about 0.71, which stays under 0.5 * 1.5 = 0.75.
        EXPECT_LE(largest, c.maxOffset * 1.5f + 1e-4f);
        Step(0.05f);
        EXPECT_NEAR(Vector3::Distance(t->GetLocalPosition(), startPosition), 0.f, 1e-5f);
        EXPECT_NEAR(Vector3::Distance(t->GetLocalScale(), startScale), 0.f, 1e-5f);
    }
}

TEST_F(TransformTweensTest, APunchRotationSwingsAroundTheStartAndComesBack) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0.f, 0.f, 30.f});
    TransformTweens::PunchRotation(t, {0.f, 0.f, 15.f}, 1.f, 4, 1.f);
    Step(1.f / 16.f);  // the first swing peaks a sixteenth in
    // The swing fades evenly over the second, so at 1/16 s it has 15/16 of its strength left: 30 +
    // 14.0625. At 3/16 s it is 13/16 the other way: 30 - 12.1875.
    EXPECT_NEAR(ZAngle(t), 30.f + 15.f * (1.f - 1.f / 16.f), 1e-3f);
    Step(1.f / 8.f);  // three sixteenths: the swing past the start the other way
    EXPECT_NEAR(ZAngle(t), 30.f - 15.f * (1.f - 3.f / 16.f), 1e-3f);
    // This steps past the end of the punch, where the rotation must rest on its start and not
    // swing on.
    Step(1.f);
    EXPECT_NEAR(ZAngle(t), 30.f, 1e-3f);
}

TEST_F(TransformTweensTest, ARotationShakeTurnsAboutTheStartWithinItsStrengthAndEndsOnIt) {
    Transform* t = NewTransform();
    t->SetLocalEulerAngles({0.f, 0.f, 40.f});
    TransformTweens::ShakeRotation(t, 1.f, {0.f, 0.f, 10.f}, 10, 90.f, false);
    float largest = 0.f;
    // Nineteen steps reach 0.95 s, so all these samples lie within the shake; the last step of 0.1
    // carries it over the end.
    for (int i = 0; i < 19; ++i) {
        Step(0.05f);
        // A start of 40 with a strength of 10 stays far from the wrap at 180, so plain subtraction
        // will do.
        largest = std::max(largest, std::fabs(ZAngle(t) - 40.f));
        EXPECT_NEAR(t->GetLocalEulerAngles().x, 0.f, 1e-3f) << "only the shaken axis turns";
    }
    // Without a lower bound a shake that never moved would pass.
    EXPECT_GT(largest, 1.f);
    EXPECT_LE(largest, 10.f + 1e-3f);
    Step(0.1f);
    EXPECT_NEAR(ZAngle(t), 40.f, 1e-3f);
}

TEST_F(TransformTweensTest, AMissingTransformGivesAnInactiveHandleAndAWarning) {
    // The handle returned for a null target must still accept chained calls such as SetEase, so
    // callers need no check of their own in between.
    Tween t = TransformTweens::LocalMove(nullptr, {1.f, 1.f, 1.f}, 1.f).SetEase(Ease::kOutBack);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(Log().Contains(LogKind::kWarning, "TransformTweens::LocalMove: no target"));
}

}  // namespace
}  // namespace Engine::Testing
