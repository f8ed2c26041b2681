// Every bike, at slow, usual and fast frame rates.

#include "content/models/bikes/BikeModels.h"
#include "support/Yard.h"

namespace Testing {
namespace {

// The parameter is the frame rate: the tests run whole at each rate, and within one run Ride takes
// them through the models one by one.
class EveryBike : public testing::TestWithParam<int> {
protected:
    const float fps = float(GetParam());

    /// Runs `ride` on a new bike of each model.
    void Ride(std::string_view place, const std::function<void(BikePhysics&, BikeInputConnect&)>& ride) {
        for (const std::string_view id : BikeIds()) {
            SCOPED_TRACE(id);
            BikePhysics& bike = SpawnBike(id, place);
            ride(bike, *bike.inputConnect);
            // The bike is gone before the next one is spawned in the same place.
            DestroyNow(bike.object());
        }
    }

    /// Runs frames for `seconds`, calling `each` after every one.
    void During(float seconds, const Action& each) const {
        // Rounding keeps a hair's breadth of float error from costing a frame: 6.5 seconds at 30 a
        // second are 195 frames.
        for (int frame = RoundToInt(seconds * fps); frame > 0; --frame) {
            RunFrames(1, fps);
            each();
        }
    }
};

Vec3 Position(const BikePhysics& bike) {
    return bike.transform().position();
}

TEST_P(EveryBike, StandsStill) {
    Ride("Straight", [&](BikePhysics& bike, BikeInputConnect&) {
        // The first second, left out of the measurement, gives the bike time to settle.
        RunFor(1.f, fps);
        Bounds wander;
        During(10.f, [&] { wander.Add(Position(bike)); });
        EXPECT_LT(Length(wander.size()), 0.01f);
        EXPECT_NEAR(Position(bike).y, 0.f, 0.01f);
        EXPECT_TRUE(bike.frontWheelIsGrounded && bike.rearWheelIsGrounded);
    });
}

TEST_P(EveryBike, ReachesItsTopSpeedInAStraightLine) {
    Ride("Straight", [&](BikePhysics& bike, BikeInputConnect& input) {
        const float topKmh = bike.bikeSettings.maxSpeed * KmhPerMetrePerSecond;
        input.Acceleration = 1.f;
        RunFor(14.f, fps);
        float worst = 0.f;
        // The worst error in either direction counts: against a top speed of 200, both 197 and 203
        // give 0.015.
        During(3.f, [&] { worst = std::max(worst, std::abs(bike.speedKmh / topKmh - 1.f)); });
        EXPECT_LT(worst, 0.03f);
        EXPECT_NEAR(Position(bike).x, 0.f, 0.05f);
        EXPECT_EQ(bike.currentGear, 5);
    });
}

TEST_P(EveryBike, TakesAStreetCornerAtFifty) {
    using namespace PracticeYard;
    Ride("Corner", [&](BikePhysics& bike, BikeInputConnect& input) {
        bool touched = false;
        bike.bikeEvents.BikeCollisionEnter.Subscribe(bike, [&](const Collision&) { touched = true; });
        Launch(bike, 50.f);
        float slowest = Infinity;
        During(6.5f, [&] {
            // Steering starts a street's width before the corner's centre and ends at 82 degrees,
            // leaving the bike to straighten up while its heading may still grow towards 90.
            const bool turning = Position(bike).z > cornerCentre.z - streetWidth && Heading(bike) < 82.f;
            input.Horizontal = turning ? 1.f : 0.f;
            input.Acceleration = bike.speedKmh < 50.f ? 1.f : 0.f;
            slowest = std::min(slowest, Length(bike.bikeReferences.BikeRb->velocity()) * KmhPerMetrePerSecond);
        });
        EXPECT_FALSE(touched);
        EXPECT_GT(slowest, 45.f);
        EXPECT_GT(Position(bike).x, cornerCentre.x + 20.f);
        EXPECT_NEAR(Heading(bike), 90.f, 8.f);
    });
}

TEST_P(EveryBike, LandsAJumpOnItsWheels) {
    Ride("Ramp", [&](BikePhysics& bike, BikeInputConnect& input) {
        int takeOffs = 0, landings = 0;
        bike.bikeEvents.OnTakeOff.Subscribe(bike, [&] { ++takeOffs; });
        bike.bikeEvents.OnGrounded.Subscribe(bike, [&] { ++landings; });
        Launch(bike, 90.f);
        Bounds flight;
        During(7.f, [&] {
            input.Acceleration = bike.speedKmh < 90.f ? 1.f : 0.f;
            flight.Add(Position(bike));
        });
        EXPECT_GT(flight.max.y, 3.f);
        EXPECT_GT(flight.min.y, -0.4f);
        EXPECT_GT(takeOffs, 0);
        // A bounce may add take-offs, so their number is open, but each needs its landing.
        EXPECT_EQ(landings, takeOffs);
        EXPECT_FALSE(bike.InCrash());
        EXPECT_TRUE(bike.frontWheelIsGrounded && bike.rearWheelIsGrounded);
        // 0.999 is the cosine of about 2.6 degrees, the most that the bike may still lean.
        EXPECT_GT(bike.bikeReferences.LeanTransform->up().y, 0.999f);
        EXPECT_GT(bike.speedKmh, 85.f);
    });
}

TEST_P(EveryBike, NeverPassesThroughAWallOrTheGround) {
    Ride("Wall", [&](BikePhysics& bike, BikeInputConnect& input) {
        input.Acceleration = 1.f;
        // At 340 km/h the bike covers over 3 metres in a frame at 30 a second, so a check of
        // positions frame by frame alone could miss a wall.
        Launch(bike, 340.f);
        Bounds reach;
        During(2.f, [&] { reach.Add(Position(bike)); });
        EXPECT_NEAR(reach.max.z, PracticeYard::wallFoot.z - 1.f, 0.5f);
    });
    Ride("Straight", [&](BikePhysics& bike, BikeInputConnect&) {
        bike.bikeReferences.BikeRb->setPosition({0.f, 30.f, 0.f});
        // Falling at 60 metres a second from 30 up, it meets the ground after about half a second,
        // going 2 metres a frame at the slowest rate.
        bike.bikeReferences.BikeRb->setVelocity(Axis::Down * 60.f);
        Bounds reach;
        During(2.f, [&] { reach.Add(Position(bike)); });
        EXPECT_NEAR(reach.min.y, -0.2f, 0.25f);
    });
}

INSTANTIATE_TEST_SUITE_P(At, EveryBike, testing::Values(30, 60, 144), testing::PrintToStringParamName());

}  // namespace
}  // namespace Testing
