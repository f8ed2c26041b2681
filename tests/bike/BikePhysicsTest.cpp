/*
 * Rides bikes by setting values on inputConnect, running simulated time and reading back speed,
 * heading, pitch, slip, sound and marks. SpawnBike places a bike and Launch gives it a speed in
 * km/h, while localBikeVelocity is in metres per second. Checks later in a test carry on from the
 * state the earlier ones left, so their order matters, and inputs stay held until they are
 * changed. The closing tests use the skid mark mesh and the bike switcher directly.
 */
#include "bike/physics/BikeSwitcher.h"
#include "bike/physics/SkidmarkController.h"
#include "bike/physics/UiButton_VLK.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "support/Yard.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// Nose-up angle in degrees, taken from the height of a unit-length forward vector, so it is
// negative when the nose dips. The arcsine covers -90 to 90 only: a bike tipped back by 100
// degrees reads as 80.
float Pitch(const BikePhysics& bike) {
    return std::asin(bike.bikeReferences.WheelieTransform->forward().y) * RadToDeg;
}

TEST(BikePhysics, BrakesThenReversesNoFasterThanItsLimit) {
    BikePhysics& bike = SpawnBike();
    Launch(bike, 45.f);
    bike.inputConnect->BrakeReverse = 1.f;
    RunFor(0.3f);
    // 45 km/h is 12.5 m/s, from which 0.3 s of braking at the set deceleration is taken.
    EXPECT_NEAR(bike.localBikeVelocity.z, 12.5f - 0.3f * bike.bikeSettings.deceleration, 0.5f);
    EXPECT_TRUE(bike.isApplyingBrake && bike.isDrifting);

    RunFor(4.f);
    EXPECT_NEAR(bike.localBikeVelocity.z, -bike.bikeSettings.reverseMaxSpeed, 0.01f);
    EXPECT_EQ(bike.direction, -1);
    bike.inputConnect->Horizontal = 1.f;
    RunFor(0.5f);
    // Steering right while rolling backwards swings the heading to the left, hence a negative
    // angle.
    EXPECT_LT(Heading(bike), -10.f);
}

TEST(BikePhysics, QuickStopIgnoresTheThrottleAndDoesNotReverse) {
    BikePhysics& bike = SpawnBike();
    Launch(bike, 45.f);
    bike.inputConnect->Acceleration = 1.f;
    bike.quickStop = true;
    RunFor(1.5f);
    EXPECT_LT(bike.speedKmh, 3.f);
    // From 12.5 m/s, stopping within 3 m needs about 12.5 * 12.5 / 6 = 26 m/s² on average, with
    // the throttle held fully open throughout.
    EXPECT_LT(bike.transform().position().z, 3.f);
}

TEST(BikePhysics, TheHandBrakeTurnsTighterAndSlidesWithSmokeAndMarks) {
    const auto corner = [](float handBrake) -> BikePhysics& {
        // Two places in the yard keep the bikes apart, since the first one is still riding while
        // the second takes its corner.
        BikePhysics& bike = SpawnBike("sparrow", handBrake > 0.f ? "Curve" : "Straight");
        Launch(bike, 90.f);
        bike.inputConnect->Horizontal = bike.inputConnect->Acceleration = 1.f;
        bike.inputConnect->HandBrake = handBrake;
        RunFor(0.8f);
        return bike;
    };
    const auto marks = [](const BikePhysics& bike) {
        return bike.skidmarkController->GetComponent<MeshRenderer>()->mesh->data().triangleCount();
    };

    BikePhysics& gripping = corner(0.f);
    // Read before the second corner is run, because this bike keeps its inputs and goes on turning
    // meanwhile.
    const float grippingTurn = Heading(gripping);
    EXPECT_FALSE(gripping.isDrifting);
    EXPECT_LT(gripping.currentLeanAngle, -25.f);
    EXPECT_EQ(gripping.tireSmokeRear_ps->rateOverTime, 0.f);

    BikePhysics& sliding = corner(1.f);
    EXPECT_GT(Heading(sliding), grippingTurn * 1.3f);
    EXPECT_TRUE(sliding.isDrifting);
    EXPECT_LT(sliding.localBikeVelocity.x, -4.f);
    EXPECT_GT(sliding.tireSmokeRear_ps->particles.size(), 10u);
    EXPECT_GT(marks(sliding), 50u);

    // Held as a Ref because the sliding reference must not be touched once its object is
    // destroyed. The marks live on a controller of their own, which has to go along with the bike.
    const Ref<SkidmarkController> skidmarks = sliding.skidmarkController;
    Destroy(sliding.object());
    RunFrames(2);
    EXPECT_FALSE(skidmarks);
}

TEST(BikePhysics, ABurnoutStandsStillAndSpinsRoundTheFrontWheel) {
    BikePhysics& bike = SpawnBike();
    BikeInputConnect& input = *bike.inputConnect;
    input.Acceleration = input.BrakeReverse = 1.f;
    RunFor(1.f);
    EXPECT_TRUE(bike.isDoingBurnout);
    EXPECT_LT(Length(bike.transform().position()), 0.02f);
    EXPECT_EQ(bike.TotalSlip_rearWheel, 0.5f);

    // Remembered as the pivot: with steering and hand brake added, the bike swings round this
    // point, so the wheel may drift by less than 0.4 while the heading changes widely.
    const Vec3 frontWheel = bike.bikeReferences.FrontWheel->position();
    input.Horizontal = input.HandBrake = 1.f;
    RunFor(1.5f);
    EXPECT_NEAR(Heading(bike), bike.bikeSettings.burnoutRotationSpeed, 10.f);
    EXPECT_LT(Distance(bike.bikeReferences.FrontWheel->position(), frontWheel), 0.4f);
}

TEST(BikePhysics, WheeliesAndStoppiesLiftOneWheelExcludeEachOtherAndComeDown) {
    BikePhysics& bike = SpawnBike();
    BikeInputConnect& input = *bike.inputConnect;
    input.wheelie = 1.f;
    RunFor(3.f);
    EXPECT_GT(bike.speedKmh, 40.f);
    EXPECT_GT(Pitch(bike), 30.f);
    EXPECT_TRUE(bike.rearWheelIsGrounded && !bike.frontWheelIsGrounded);
    EXPECT_NEAR(bike.wheelieTime, 3.f, 0.05f);
    // The front brake is pressed in mid-wheelie, and the stoppie must not start until the wheelie
    // has ended.
    input.FrontBrake = 1.f;
    RunFrames(3);
    EXPECT_FALSE(bike.isDoingStoppie);

    // Both inputs are let go before the next launch; a wheelie still in progress would keep the
    // stoppie below from starting.
    input.wheelie = input.FrontBrake = 0.f;
    RunFor(1.5f);
    EXPECT_FALSE(bike.isDoingWheelie);
    EXPECT_NEAR(Pitch(bike), 0.f, 1.f);

    Launch(bike, 70.f);
    input.FrontBrake = 1.f;
    RunFor(1.f);
    EXPECT_LT(Pitch(bike), -20.f);
    EXPECT_TRUE(bike.frontWheelIsGrounded && !bike.rearWheelIsGrounded);
    RunFor(3.f);
    EXPECT_LT(bike.speedKmh, 0.5f);
    EXPECT_NEAR(Pitch(bike), 0.f, 1.f);
}

TEST(BikePhysics, JumpsOnlyFromTheGroundAndFlipsOnlyInTheAir) {
    BikePhysics& bike = SpawnBike();
    const RigidBody& body = *bike.bikeReferences.BikeRb;
    bike.DoJump();
    RunFor(0.2f);
    const float climb = body.velocity().y;
    EXPECT_GT(climb, 2.5f);

    // Called in the air, where a jump must add nothing: the upward speed has to keep falling below
    // the first climb.
    bike.DoJump();
    bike.inputConnect->wheelie = 1.f;
    RunFor(0.1f);
    EXPECT_LT(body.velocity().y, climb);
    EXPECT_TRUE(bike.IsAirDoingAnimation());
    // Off the ground the wheelie input turns the body at a steady rate, so 0.1 s gives a tenth of
    // inAirBodyAnimationSpeed in degrees.
    EXPECT_NEAR(Pitch(bike), 0.1f * bike.bikeSettings.inAirBodyAnimationSpeed, 1.f);

    bike.inputConnect->wheelie = 0.f;
    RunFor(3.f);
    EXPECT_NEAR(Pitch(bike), 0.f, 1.f);
}

TEST(BikePhysics, EachUpshiftCutsTheDriveAndDropsTheEngineNote) {
    BikePhysics& bike = SpawnBike();
    bike.bikeSettings.maxSpeed = 80.f;
    bike.AutoGearSpeeds();
    // The gears step by 16, a fifth of 80, but the last sits at 76 instead of 80, so it can be
    // reached before the bike runs out of speed.
    EXPECT_THAT(bike.gearSpeeds, ElementsAre(16, 32, 48, 64, 76));

    std::vector<int> shiftSpeeds;
    bike.bikeEvents.OnGearChange.Subscribe(bike, [&] { shiftSpeeds.push_back(int(bike.localBikeVelocity.z)); });
    bike.inputConnect->Acceleration = 1.f;
    ASSERT_TRUE(RunUntil([&] { return bike.currentGear == 2; }));
    const float speed = bike.speedKmh;
    const int revs = bike.engineRPM;
    const AudioSource& engine = *bike.bikeAudio.engineSound;
    EXPECT_NEAR(engine.pitch, bike.bikeAudio.maxPitch, 0.1f);
    EXPECT_TRUE(bike.bikeAudio.gearShiftSound->IsPlaying());
    RunFor(0.25f);
    // The throttle is still fully open, yet the speed hardly moves for 0.25 s: the shift cuts the
    // drive while the revs fall.
    EXPECT_NEAR(bike.speedKmh, speed, 0.6f);
    EXPECT_LT(bike.engineRPM, revs - 1500);
    // The note depends on the speed as a share of the current gear's limit. Gear 2 was entered at
    // 32 and ends at 48, so the pitch settles two thirds of the way from lowest to highest.
    EXPECT_NEAR(engine.pitch, Lerp(bike.bikeAudio.minPitch, bike.bikeAudio.maxPitch, 32.f / 48.f), 0.02f);
    ASSERT_TRUE(RunUntil([&] { return bike.currentGear == 5; }, 20.f));
    EXPECT_THAT(shiftSpeeds, ElementsAre(32, 48, 64, 76));

    bike.inputConnect->Acceleration = 0.f;
    ASSERT_TRUE(RunUntil([&] { return bike.currentGear == 3; }));
    // Slowing down passes from gear 5 to gear 3 without raising OnGearChange, so the list still
    // has its four upshifts.
    EXPECT_EQ(shiftSpeeds.size(), 4u);
}

TEST(BikePhysics, NitroPassesTheTopSpeedWhileItsEnergyLasts) {
    BikePhysics& bike = SpawnBike();
    const float topKmh = bike.bikeSettings.maxSpeed * KmhPerMetrePerSecond;
    Launch(bike, topKmh);
    bike.inputConnect->Acceleration = 1.f;
    bike.inputConnect->Boost = true;
    RunFor(0.5f);
    // Holding the boost button does nothing until SetMaxAmount has filled the energy.
    EXPECT_FALSE(bike.InBoost);

    bike.SetMaxAmount();
    // Stops 0.1 s short of empty, which works because energy drains at one unit a second. The
    // boost must still be on here and gone after the next 3 s.
    RunFor(bike.bikeSettings.maxNitroEnergy - 0.1f);
    EXPECT_TRUE(bike.InBoost);
    EXPECT_NEAR(bike.speedKmh, topKmh * 1.2f, 2.f);
    RunFor(3.f);
    EXPECT_FALSE(bike.InBoost);
    EXPECT_NEAR(bike.speedKmh, topKmh, 1.f);

    bike.inputConnect->Boost = false;
    bike.BlockControl = true;
    // Requested while control is blocked, the soft boost is not lost: it carries the bike past its
    // top speed within 0.4 s of the block being lifted.
    bike.ActiveSoftBooster(0.5f, 10.f);
    RunFor(1.f);
    EXPECT_FALSE(bike.InBoost);
    bike.BlockControl = false;
    RunFor(0.4f);
    EXPECT_GT(bike.speedKmh, topKmh + 10.f);
}

TEST(BikePhysics, ReadsItsInputsFromTheBridgeOrFromItsOwnKeysAndButtons) {
    BikePhysics& bike = SpawnBike();
    // Written by hand, and no frame runs before reverseInput is read, because a physics step would
    // put the measured speed back.
    bike.speedKmh = 100.f;
    EXPECT_FLOAT_EQ(bike.reverseInput(), -0.15f);
    bike.inputConnect->Horizontal = -1.f;
    EXPECT_NEAR(bike.reverseInput(), 0.064f, 0.001f);
    bike.inputConnect->Acceleration = bike.inputConnect->wheelie = 0.7f;
    // Throttle and wheelie at 0.7 would add up to 1.4, but the input stops at 1.
    EXPECT_EQ(bike.accelerationInput(), 1.f);

    auto& button = Spawn<UiButton_VLK>();
    bike.useInputConnect = false;
    bike.bikeInput.SteeringLeft = Key::A;
    bike.bikeInput.SteeringRightButton = button;
    button.OnPointerDown({});
    EXPECT_EQ(bike.steeringInput(), 1.f);
    // The bridge still holds 0.7, so a zero shows that it is ignored once useInputConnect is off.
    EXPECT_EQ(bike.accelerationInput(), 0.f);
    Input::FeedKey(Key::A, true);
    RunFrames();
    // The left key and the right button are both held and cancel out; letting the button go leaves
    // -1.
    EXPECT_EQ(bike.steeringInput(), 0.f);
    button.OnPointerUp({});
    EXPECT_EQ(bike.steeringInput(), -1.f);
}

TEST(Skidmarks, JoinIntoStripsWithinARingOfSections) {
    auto& marks = Spawn<SkidmarkController>();
    const MeshData& mesh = marks.GetComponent<MeshRenderer>()->mesh->data();
    const auto mark = [&](float z, int last, float opacity = 2.f) {
        return marks.AddSkidMark({0.f, 0.f, z}, Axis::Up, opacity, last);
    };

    // AddSkidMark returns the index to pass as last for the next mark, and -1 means no strip. An
    // opacity of 0.003 is too faint to leave one, while a mark just 0.2 from the previous one
    // hands back the old index and adds nothing.
    EXPECT_EQ(mark(0.f, -1, 0.003f), -1);
    EXPECT_EQ(mark(0.f, -1), 0);
    EXPECT_EQ(mark(0.2f, 0), 0);
    EXPECT_EQ(mark(0.5f, 0), 1);
    EXPECT_EQ(mark(1.f, 1), 2);
    EXPECT_EQ(mark(2.f, 2), 3);
    ASSERT_EQ(mesh.vertices.size(), 12u) << "the far mark starts a new strip";
    // Each section has four vertices, so section 2 owns 8 to 11 and spans z 0.5 to 1. The marks
    // lie 0.02 above the ground and reach 0.25 to either side; an opacity of 2 is capped at 255.
    EXPECT_EQ(mesh.vertices[8].position, Vec3(-0.25f, 0.02f, 0.5f));
    EXPECT_EQ(mesh.vertices[11].position, Vec3(0.25f, 0.02f, 1.f));
    EXPECT_EQ(mesh.vertices[11].color.a, 255);

    int last = 3;
    // A spacing of 0.5 keeps the marks joined. After MaxSkidMarks more of them the index has gone
    // once round the ring, from 3 back to 3, and the mesh stays at two triangles a section.
    for (int i = 1; i <= SkidmarkController::MaxSkidMarks; ++i) last = mark(2.f + 0.5f * float(i), last);
    EXPECT_EQ(last, 3);
    EXPECT_EQ(mesh.triangleCount(), 2u * SkidmarkController::MaxSkidMarks);
}

TEST(BikeSwitcher, CyclesThroughItsBikesAndIgnoresAnEmptyList) {
    const std::vector<Ref<BikePhysics>> bikes{SpawnBike("sparrow", "Curve"), SpawnBike("dune", "Ramp"),
                                              SpawnBike("comet", "Wall")};
    auto& switcher = Spawn<BikeSwitcher>([&](BikeSwitcher& it) { it.bikes = bikes; });
    const auto active = [&] {
        std::vector<bool> flags;
        for (const auto& bike : bikes) flags.push_back(bike->object().activeSelf());
        return flags;
    };
    EXPECT_THAT(active(), ElementsAre(true, false, false));
    switcher.SwitchToPreviousBike();
    EXPECT_THAT(active(), ElementsAre(false, false, true));
    switcher.SwitchToNextBike();
    EXPECT_THAT(active(), ElementsAre(true, false, false));

    Launch(*bikes[0], 50.f);
    Spawn<ResetBike>([&](ResetBike& it) { it.bikeSwitcher = switcher; }).ResetCurrentBike();
    RunFor(0.5f);
    // At 50 km/h half a second would carry the bike almost 7 m, so the reset has to clear its
    // speed as well as its position.
    EXPECT_LT(Length(bikes[0]->transform().position()), 0.05f);

    auto& empty = Spawn<BikeSwitcher>();
    empty.SwitchToNextBike();
    empty.SwitchToPreviousBike();
    EXPECT_FALSE(empty.GetCurrentBike());
}

}  // namespace
}  // namespace Testing
