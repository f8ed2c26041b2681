/*
 * Supplies the roaming level and the objects that run the game in every mode. `RegisterFreeRide`
 * merely stores `BuildFreeRide` under a name, and the level's contents are made when that template
 * is built. `BuildGameplay` instead adds the race manager, the run controller and the player
 * straight to the scene, and links them. Positions come from the city layout, so moving a place
 * there moves its trigger, beacon and pick-ups as well.
 */
#include "content/levels/FreeRide.h"

#include "content/city/CityLayout.h"
#include "content/levels/LevelKit.h"
#include "content/levels/ModeLooks.h"
#include "content/levels/racing/Rivals.h"
#include "content/models/props/PropModels.h"
#include "content/props/Props.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "gameplay/objects/CollectActionZone.h"
#include "gameplay/points/MissionRequestPoint.h"
#include "gameplay/racing/RacingManager.h"
#include "gameplay/run/GameplayController.h"
#include "gameplay/run/Player.h"

namespace Content {
namespace {

using City::Place;

constexpr float PointRadius = 5.f;  ///< metres
constexpr float CashSpacing = 6.f;  ///< metres

// The trigger and its beacon share one radius, so the ring shows where the point reacts. Callers
// add the component that acts to the object returned.
SceneObject& AddPoint(SceneObject& parent, std::string name, const Place& place, GameMode mode) {
    SceneObject& point = AddRoundTrigger(parent, std::move(name), place.position, PointRadius);
    point.transform().setLocalRotation(place.rotation());
    AddBeacon(point, LookOf(mode).color, PointRadius, LookOf(mode).icon, true);
    return point;
}

// The mode is a template parameter because the component's type depends on it. Using it for the
// look as well means that a point cannot advertise one mode and request another.
template <GameMode Mode>
void AddMissionPoint(SceneObject& root, std::string name, const Place& place) {
    AddPoint(root, std::move(name), place, Mode).AddComponent<ModeRequestPoint<Mode>>();
}

void AddMissionPoints(SceneObject& root) {
    AddMissionPoint<GameMode::Racing>(root, "RacingPoint", City::RacingPoint);
    AddMissionPoint<GameMode::Megaramp>(root, "MegarampPoint", City::MegarampPoint);
    AddMissionPoint<GameMode::Stunt>(root, "StuntPoint", City::StuntPoint);
    AddMissionPoint<GameMode::JumpCrash>(root, "JumpCrashPoint", City::JumpCrashPoint);
    AddMissionPoint<GameMode::Grab>(root, "DeliveryPoint", City::DeliveryPoint);
    AddMissionPoint<GameMode::TimeChallenge>(root, "TimeChallengePoint", City::TimeChallengePoint);
}

void AddGaragePoint(SceneObject& parent) {
    auto& garage = AddPoint(parent, "GaragePoint", City::GaragePoint, GameMode::Free).AddComponent<GaragePoint>();
    garage.timeAccept = 3.f;
    garage.showLoading = true;
    garage.prefixLoadingText = "ENTERING GARAGE IN";
    // `AddPoint` has already built the beacon, and this needs its child to be called "Badge", as
    // the result is dereferenced at once.
    FoldBadgeOnArrival(garage, *garage.transform().Find("Badge"), PointRadius);
}

void AddSpeedTrap(SceneObject& root) {
    const Place& place = City::SpeedTrap;
    // The box spans the avenue's full width, so no lane slips past it. The mast is a child placed
    // 1 m beyond the edge, and turns with the trap.
    SceneObject& trap = AddTrigger(root, "SpeedTrap", place.position, place.rotation(), {City::Avenue.width, 6.f, 4.f});
    trap.AddComponent<SpeedCapurePoint>();
    GetPropModel(Prop::SpeedTrap).AddTo(trap.AddChild("Mast", {City::Avenue.width / 2.f + 1.f, 0.f, 0.f}));
}

/// Between the lanes, where traffic leaves room: cash on some side streets, and nitro on every other avenue.
void AddStreetPickUps(SceneObject& parent) {
    // The two kinds of street are counted apart, so the choice follows the order of the network's
    // list: avenues 0, 2, 4 and side streets 0, 4, 8. Inserting a street moves the pick-ups on
    // those after it.
    int sideStreets = 0, avenues = 0;
    for (const Streets::Street& street : City::Network().streets()) {
        const float middle = street.length() / 2.f;
        if (street.profile.lanesEachWay > 1) {
            if (avenues++ % 2 == 0) AddNitro(parent, street.PointAt(middle));
        } else if (sideStreets++ % 4 == 0) {
            // Five pieces centred on the street's middle, at -12, -6, 0, 6 and 12 m.
            for (int i = -2; i <= 2; ++i) AddCash(parent, street.PointAt(middle + float(i) * CashSpacing));
        }
    }
    // A trail straight ahead of the player's start, from 45 to 69 m away.
    for (int i = 0; i < 5; ++i) AddCash(parent, City::PlayerSpot.ToWorld({0.f, 0.f, 45.f + float(i) * CashSpacing}));
}

/// A bottle on the run-up, and cash that only a jump reaches.
void AddRampPickUps(SceneObject& parent) {
    constexpr float Speed = 22.f;  ///< m/s at which the arc is flown
    for (const City::Ramp& ramp : City::Ramps()) {
        if (ramp.table > 0.f) continue;
        AddNitro(parent, ramp.foot.ToWorld({0.f, 0.f, -12.f}));
        // The launch direction is 1.5 times as steep as the ramp's average slope. A ramp 2 m high
        // and 6 m long gives (0, 3, 6), which at 22 m/s is about 9.8 m/s up and 19.7 m/s forward.
        const Vec3 takeOff = ramp.foot.rotation() * Normalized(Vec3{0.f, 1.5f * ramp.height, ramp.length}) * Speed;
        // Each piece lies on the flight path from the lip, start velocity times t plus gravity
        // times t squared over 2. A change to gravity therefore reshapes the arc by itself.
        for (const float time : {0.15f, 0.35f, 0.55f})
            AddCash(parent, ramp.lip() + takeOff * time + Physics::gravity * (time * time / 2.f), 20);
    }
}

/// Each dump is named for its number, and has its origin on a clear run-up to it.
void AddBarrels(SceneObject& parent) {
    constexpr float RunUp = 12.f;  ///< metres
    const Place dumps[] = {{City::MachineYard.centre + Vec3{100.f, 0.f, 14.f}, 180.f},
                           {City::MachineYard.centre + Vec3{-100.f, 0.f, 20.f}, 180.f},
                           {City::QuayApron.centre + Vec3{46.f, 0.f, -12.f}, 180.f},
                           {City::Airstrip.centre + Vec3{38.f, 0.f, -330.f}, 0.f}};
    int number = 0;
    for (const Place& place : dumps) {
        // The origin is set 12 m back and the barrels 12 m forward again, so the first one lands
        // exactly on the listed place. Numbers follow the array, so a new dump belongs at its end
        // if the existing names are to stay.
        SceneObject& dump =
            parent.AddChild(fmt::format("Barrels {}", ++number), place.ToWorld(Axis::Back * RunUp), place.rotation());
        // Three barrels stand close together and the fourth 5 m from the first.
        for (const Vec3& offset : {Vec3{}, Vec3{-0.8f, 0.f, 0.7f}, Vec3{0.8f, 0.f, 0.9f}, Vec3{4.f, 0.f, 3.f}})
            AddExplosiveBarrel(dump, Axis::Forward * RunUp + offset);
    }
}

void BuildFreeRide(SceneObject& root) {
    MakeLevel(root, GameMode::Free, City::PlayerSpot.position, City::PlayerSpot.rotation());
    AddMissionPoints(root);
    AddSpeedTrap(root);
    // The zone lies 6 m below the ground and is twice its size, so that a bike leaving the edge of
    // the map still meets it.
    AddFallZone(root, City::Grounds.centre + Axis::Down * 6.f, City::Grounds.size * 2.f);
    AddBarrels(root.AddChild("Barrels"));
    BuildPlayground(root.AddChild("Playground"));

    // In a mission, a street's safe point would replace the level's own, and might face the wrong way.
    SceneObject& roaming = root.AddChild("Free ride only");
    roaming.AddComponent<FreeRideOnly>();
    AddGaragePoint(roaming);
    for (const Place& place : City::SafePoints())
        AddSafePoint(roaming, place.position, place.rotation(), 2.f * City::SideStreet.width);
    // This is 30 m in from the runway's near end: for a length of 400 m, 170 m behind the centre.
    const Vec3 runwayStart = City::Airstrip.centre + Axis::Back * (City::Airstrip.size.y / 2.f - 30.f);
    AddSafePoint(roaming, runwayStart, {}, City::Airstrip.size.x / 2.f).object().name = "RunwayStart";
    // The kicker is taken to be the last ramp in the list, so new ramps must go before it.
    const Place& kicker = City::Ramps().back().foot;
    AddSafePoint(roaming, kicker.ToWorld(Axis::Back * 60.f), kicker.rotation(), 10.f).object().name = "KickerRunUp";

    // Kept outside the roaming object, so these do not depend on its `FreeRideOnly` component.
    SceneObject& pickUps = root.AddChild("Pick-ups");
    AddStreetPickUps(pickUps);
    AddRampPickUps(pickUps);
}

Player& AddPlayer(SceneObject& object) {
    auto& player = object.AddComponent<Player>();
    player.vehicleStats = PlayerVehicleStats::Shared();
    // A wheelie or a doughnut can be held all day: at the full rate it would pay far better than any mission.
    player.driftRewardPerSecond = 25.f;
    player.wheelieRewardPerSecond = 15.f;
    // At the rates above, 250 takes 10 s of drifting or nearly 17 s of wheelie to earn.
    player.minimumRewardValueToShowBonus = 250.f;
    player.driftIcon = IconSprite("gesture");
    player.airTimeIcon = IconSprite("flight_takeoff");
    player.wheelieIcon = IconSprite("trending_up");
    player.stoppieIcon = IconSprite("trending_down");
    player.speedCaptureIcon = IconSprite("speed");
    return player;
}

}  // namespace

void RegisterFreeRide() {
    Resources::AddTemplate("city", BuildFreeRide);
}

void BuildGameplay(Scene& scene) {
    // The race manager must hear of each state before the run does.
    SceneObject& racing = scene.Add("RacingManager");
    AddRacingManager(racing);

    auto& run = scene.Add("GameplayController").AddComponent<GameplayController>();
    // The lookup needs `AddRacingManager` to have run on that object already.
    run.racingManager = racing.GetComponent<RacingManager>();
    run.player = AddPlayer(scene.Add("Player"));
    // These are the same six modes that have mission points in `AddMissionPoints`; free ride
    // itself is not among them.
    run.autoRequestTypies = {GameMode::Racing,    GameMode::Megaramp,      GameMode::Grab,
                             GameMode::JumpCrash, GameMode::TimeChallenge, GameMode::Stunt};
}

}  // namespace Content
