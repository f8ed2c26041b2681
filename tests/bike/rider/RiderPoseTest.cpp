/*
 * Measures how far the hands and feet of seated characters are from the targets they should hold.
 * One test rides every bike through several riding states, the other seats a character who was
 * first standing apart from any bike. The pose is worked out as frames run, so each measurement
 * follows a stretch of simulated time.
 */
#include "bike/rider/BikerAnimationController.h"
#include "bike/rider/BikerAnimationTargets.h"
#include "content/models/bikes/BikeModels.h"
#include "engine/animation/Animator.h"
#include "support/DressedBike.h"

namespace Testing {
namespace {

/// Metres from a bone of the seat's character to where it should be.
float Miss(const BikerAnimationTargets& seat, HumanBone bone, const Transform& target) {
    // The seat must be occupied by a character with an Animator that has this bone, as none of the
    // pointers is checked.
    return Distance(seat.Occupant()->GetComponent<Animator>()->GetBone(bone)->position(), target.position());
}

TEST(RiderPose, HandsStayOnTheGripsAndFeetOnThePegsOfEveryBike) {
    struct Case {
        const char* name;
        float kmh, steering, wheelie;
    };
    const Case cases[] = {{"slow lock", 15.f, 1.f, 0.f},
                          {"cruise", 60.f, 0.f, 0.f},
                          {"lean", 110.f, -0.65f, 0.f},
                          {"wheelie", 60.f, 0.f, 1.f}};
    for (const std::string_view id : BikeIds()) {
        for (const Case& ride : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", id, ride.name));
            DressedBike bike(id);
            Launch(bike.physics, ride.kmh);
            bike.input.Acceleration = 0.1f;
            bike.input.Horizontal = ride.steering;
            bike.input.wheelie = ride.wheelie;
            RunFor(1.f);
            const BikerAnimationTargets& seat = *bike.crash.main;
            EXPECT_LT(Miss(seat, HumanBone::LeftHand, *seat.leftHandTarget), 0.02f);
            EXPECT_LT(Miss(seat, HumanBone::RightHand, *seat.rightHandTarget), 0.02f);
            // The feet are compared with the in-motion targets, so the bike has to be rolling when
            // measured, which the launch and the light throttle provide.
            EXPECT_LT(Miss(seat, HumanBone::LeftFoot, *seat.leftlegInMotionTarget), 0.02f);
            EXPECT_LT(Miss(seat, HumanBone::RightFoot, *seat.rightlegInMotionTarget), 0.02f);
            DestroyNow(bike.physics.object());
            RunFrames();
        }
    }
}

TEST(RiderPose, SomeoneWaitingAtTheKerbCanBeSeatedLaterAndHoldsOnToANewRider) {
    DressedBike bike;
    SceneObject& fare = Resources::LoadTemplate("Characters/nova").Instantiate();
    BikerAnimationController& poser = *fare.GetComponent<BikerAnimationController>();
    // Posing stays blocked while the character has no bike; three frames must pass without it
    // finding a controller.
    poser.BlockUpdateIK(true);
    RunFrames(3);
    EXPECT_FALSE(poser.bikeController);

    // The order matters: the character goes under the passenger's spot first, InitConfigs then
    // sets it up in its new place, and only after that is posing let loose.
    fare.transform().SetParent(bike.looks.friendCharacterSpot, Keep::LocalPose);
    poser.InitConfigs();
    poser.BlockUpdateIK(false);
    // Replacing the rider after the passenger is seated changes whom he holds on to, so the target
    // below is read from the new occupant's seat.
    bike.looks.OnCharacterMainChanged(FindById(DataManager::CharacterDatas->list, "rex"));
    RunFor(0.5f);
    EXPECT_LT(Miss(*bike.crash.friendSeat, HumanBone::LeftHand, *bike.crash.main->friendLeftHandTarget), 0.02f);
}

}  // namespace
}  // namespace Testing
