/*
 * Pins down the conventions of the number helpers with values worked out by hand: rotations,
 * rectangles, rounding and number texts, curves, damping and splines. The cases favour the edges,
 * such as zero directions, ties, values past the end and NaN, where a change of formula would show
 * first.
 */
#include "engine/base/Spline.h"
#include "support/Fixture.h"

using namespace Testing;

namespace {

MATCHER_P(IsNear, expected, "") {
    return Distance(arg, expected) < 1e-3f;
}

TEST(Numbers, RotationsAreLeftHandedAndTurnAboutZThenXThenY) {
    EXPECT_THAT(Euler(90.f, 0.f, 0.f) * Axis::Forward, IsNear(Axis::Down));
    EXPECT_THAT(Euler(0.f, 90.f, 0.f) * Axis::Forward, IsNear(Axis::Right));
    EXPECT_THAT(Euler(0.f, 0.f, 90.f) * Axis::Up, IsNear(Axis::Left));
    EXPECT_LT(Angle(Euler(20.f, 30.f, 40.f), Euler(0.f, 30.f, 0.f) * Euler(20.f, 0.f, 0.f) * Euler(0.f, 0.f, 40.f)),
              0.1f);
    // The angles come back between 0 and 360, so -20 is read as 340 and -30 as 330.
    EXPECT_THAT(EulerAngles(Euler(-20.f, -30.f, 40.f)), IsNear(Vec3(340.f, 330.f, 40.f)));
    // A pitch past 90 comes back as the same rotation written with a smaller one: 120 about X
    // equals 60 with half turns about Y and Z.
    EXPECT_THAT(EulerAngles(Euler(120.f, 0.f, 0.f)), IsNear(Vec3(60.f, 180.f, 180.f)));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90.f, 1e-3f);
}

TEST(Numbers, DegenerateDirectionsGiveUsableRotations) {
    EXPECT_EQ(LookRotation({}), Quat{});
    EXPECT_EQ(Normalized(Quat(0.f, 0.f, 0.f, 0.f)), Quat{});
    // Looking straight up leaves the usual up direction useless as a reference.
    EXPECT_THAT(LookRotation(Axis::Up) * Axis::Forward, IsNear(Axis::Up));
    // Opposite directions have no single axis to turn about, so one has to be chosen.
    EXPECT_THAT(FromToRotation(Axis::Up, Axis::Down) * Axis::Up, IsNear(Axis::Down));
}

TEST(Numbers, RectanglesOverlapOnlyByMoreThanTheirTouch) {
    const Rect box{{0.f, 0.f}, {10.f, 10.f}};
    struct Case {
        Rect other;
        float touch;  ///< pixels
        bool overlaps;
    };
    const Case cases[] = {
        {{{10.f, 2.f}, {5.f, 5.f}}, 0.f, false},    // beside it, sharing an edge
        {{{9.5f, 2.f}, {5.f, 5.f}}, 0.f, true},     // half a pixel over it
        {{{9.5f, 2.f}, {5.f, 5.f}}, 1.f, false},    // the same, within a touch
        {{{8.f, 9.5f}, {5.f, 5.f}}, 1.f, false},    // far enough across, but only touching at the top
        {{{8.f, 2.f}, {5.f, 5.f}}, 1.f, true},      // two pixels over it
        {{{-5.f, -5.f}, {20.f, 20.f}}, 1.f, true},  // around it
        {{{12.f, 12.f}, {5.f, 5.f}}, 0.f, false},   // apart
    };
    for (const auto& [other, touch, overlaps] : cases) {
        EXPECT_EQ(box.Overlaps(other, touch), overlaps) << other.min.x << ", " << other.min.y << " by " << touch;
        // Overlapping must not depend on which of the two is asked.
        EXPECT_EQ(other.Overlaps(box, touch), overlaps) << other.min.x << ", " << other.min.y << " by " << touch;
    }
}

TEST(Numbers, IntegersRoundToEvenAndTextsAwayFromZero) {
    // Ties go to the even neighbour, 2.5 to 2 but 3.5 to 4. A value too large for an int is held
    // at its end, and NaN gives 0.
    for (const auto& [value, rounded] : {std::pair{2.5f, 2}, {3.5f, 4}, {-2.5f, -2}, {1e20f, INT_MAX}, {NAN, 0}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;

    // Here ties go away from zero, 2.5 to "3" and -2.5 to "-3". What rounds to zero loses its
    // minus sign, so -0.01 becomes "0.0".
    const std::tuple<float, const char*, const char*> texts[] = {
        {2.5f, "F0", "3"},    {-2.5f, "F0", "-3"}, {0.25f, "F1", "0.3"},           {9.96f, "F1", "10.0"},
        {7.f, "#000", "007"}, {0.5f, "#0", "1"},   {1234567.f, "N0", "1,234,567"}, {-0.01f, "F1", "0.0"},
    };
    for (const auto& [value, pattern, text] : texts) EXPECT_EQ(FormatNumber(value, pattern), text);
    EXPECT_EQ(ToText(2.5f) + " " + ToText(5.f) + " " + ToText(0.1f) + " " + ToText(true), "2.5 5 0.1 True");
}

TEST(Numbers, CurvesHoldTheirEndsAndFlatKeysGiveASmoothstep) {
    const Curve curve{{0.f, 0.f}, {1.f, 1.f}};
    EXPECT_EQ(Curve().Evaluate(3.f), 0.f);
    EXPECT_EQ(curve.Evaluate(7.f), 1.f);
    // With flat keys the curve is 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(Curve::Linear(curve.keys).Evaluate(0.25f), 0.25f);
}

TEST(Numbers, ASmoothDampFromRestStepsByItsCubicDecayAndNeverOvershoots) {
    // From 320 toward 360 degrees in one 0.02 s frame.
    for (const auto& [smoothTime, expected] : {std::pair{0.075f, 324.038f}, {0.015f, 347.287f}}) {
        float velocity = 0.f;
        // For 0.075 s, x = 2 / 0.075 * 0.02 = 0.533 and the decay 1 / (1 + x + 0.48x² + 0.235x³)
        // is about 0.586. What remains of the 40 degrees is 40 * 1.533 * 0.586 = 35.96, which
        // gives 324.04.
        EXPECT_NEAR(SmoothDamp(320.f, 360.f, velocity, smoothTime, 0.02f), expected, 2e-3f) << smoothTime;
    }
    // At this speed one frame would cover about 10 degrees with 1 left to go, so the result is
    // held at the target and the speed is cleared.
    float velocity = 500.f;
    EXPECT_EQ(SmoothDamp(359.f, 360.f, velocity, 0.3f, 0.02f), 360.f);
    EXPECT_EQ(velocity, 0.f);
}

TEST(Numbers, ASplineIsMeasuredAlongItsLengthHoweverItsPointsAreSpaced) {
    // The middle point lies at a tenth of the length. Counting by points would put the fraction
    // 0.5 there, at 10 and not at 50.
    const Spline spline({{0.f, 0.f, 0.f}, {0.f, 0.f, 10.f}, {0.f, 0.f, 100.f}});
    EXPECT_NEAR(spline.length(), 100.f, 0.01f);
    EXPECT_NEAR(spline.Position(0.5f).z, 50.f, 0.01f);
    // A fraction above 1 is held at the end.
    EXPECT_THAT(spline.Position(2.f), IsNear(Vec3(0.f, 0.f, 100.f)));
    // The point lies 3 to the side of the place 70 along a length of 100, hence the fraction 0.7.
    const Spline::Nearest nearest = spline.NearestTo({3.f, 0.f, 70.f});
    EXPECT_NEAR(nearest.fraction, 0.7f, 1e-3f);
    EXPECT_NEAR(nearest.distance, 3.f, 1e-3f);
}

}  // namespace
