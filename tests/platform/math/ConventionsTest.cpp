/*
 * Pins down the mathematical conventions that other code builds on: handedness, rotation order,
 * rounding, clamping and the bounds of random draws. The random sources have fixed seeds, so a
 * failure can be repeated.
 */
#include "platform/math/Random.h"
#include "support/SceneTest.h"

#include <set>

namespace Halvesk {
namespace {

TEST(Conventions, RotationsAreLeftHandedAndInTheOrderZXY) {
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down));
    // Z turns right to up, X turns up to forward, and Y turns forward to right again. Another
    // order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right));
    EXPECT_THAT(EulerAngles(Euler(-20, -40, 60)), IsNear({340, 320, 60}, 0.01f));
}

TEST(Conventions, AnyRotationSurvivesEulerAnglesAndLooking) {
    RandomSource random(7);
    for (int i = 0; i < 1000; ++i) {
        // Every tenth rotation pitches by 90 or -90, where yaw and roll share an axis and the
        // angles are ambiguous. Hence rotations are compared, not angles.
        const Quaternion rotation = i % 10 == 0 ? Euler(i % 20 == 0 ? 90 : -90, i, 2 * i) : random.Rotation();
        EXPECT_LT(Angle(rotation, Euler(EulerAngles(rotation))), 0.1f);
        EXPECT_LT(Angle(rotation, LookRotation(rotation * Axis::Forward, rotation * Axis::Up)), 0.1f);
    }
}

TEST(Conventions, DegenerateInputsAreHarmless) {
    EXPECT_EQ(Normalized({0.00001f, 0, 0}), Vector3{});
    EXPECT_EQ(LookRotation({}), Quaternion{});
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    EXPECT_THAT(FromToRotation(Axis::Up, Axis::Down) * Axis::Up, IsNear(Axis::Down));
    EXPECT_EQ(MoveTowards(Vector3{}, {0.1f, 0.7f, 0.3f}, 5), Vector3(0.1f, 0.7f, 0.3f));
    // Halves go to the even neighbour.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -0.5f), 2);
}

TEST(Conventions, IntegerDrawsExcludeTheUpperEnd) {
    RandomSource random(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(random.Range(-1, 3));
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1, 2));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(4, 4), 4);
}

} // namespace
} // namespace Halvesk
