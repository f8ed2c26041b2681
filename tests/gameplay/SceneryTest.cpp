/*
 * Puts scenery helpers into small scenes, runs some frames and checks the state they end in. Balls
 * from AddBall stand in for cars and riders, since the helpers tell them apart by layer and tag.
 * Tests that need a full scene load it through LoadScene and then look up the helper inside it.
 */
#include "bike/stats/VehicleStatsComponent.h"
#include "content/city/CityTraffic.h"
#include "content/effects/Weather.h"
#include "core/Layers.h"
#include "core/device/QualityManager.h"
#include "data/DataManager.h"
#include "data/records/GameConfig.h"
#include "engine/render/Camera.h"
#include "gameplay/scenery/ParkingCarHelper.h"
#include "gameplay/scenery/ShadowProjector.h"
#include "gameplay/scenery/TrafficHelpers.h"
#include "gameplay/scenery/WeatherFX.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/traffic/WaypointContainer.h"
#include "support/SavedGame.h"
#include "support/Yard.h"

using namespace Testing;

namespace {

// Registering appends the scene, so the newest one has the index registeredCount() - 1.
void LoadScene(Scenes::Builder build) {
    Scenes::Register("Scenery", std::move(build));
    Scenes::LoadNow(Scenes::registeredCount() - 1, LoadMode::Single);
}

// Without gravity or sleep the ball hovers where it is put and stays active in the physics, so a
// test can move it in and out of zones at will.
SceneObject& AddBall(Layers::Layer layer, std::string tag, Vec3 position) {
    return Spawn<RigidBody>([&](RigidBody& body) {
               body.object().layer = layer;
               body.object().tag = tag;
               body.object().AddComponent<SphereCollider>();
               body.transform().setPosition(position);
               body.useGravity = body.canSleep = false;
           })
        .object();
}

}  // namespace

TEST(Scenery, TheTrafficCapFollowsTheSettingsAndTheTier) {
    EXPECT_EQ(TrafficCap(), std::nullopt);
    LoadSavedGame();
    // With the configured total at 0 the tier decides the cap, and an unknown tier counts like
    // Low.
    DataManager::GameConfig->setTotalCarTraffic(0);
    Spawn<QualityManager>();
    for (const auto& [tier, cars] :
         {std::pair{Quality::Unknown, 24}, {Quality::Low, 24}, {Quality::Normal, 36}, {Quality::Ultra, 60}}) {
        QualityManager::SetQuality(tier);
        EXPECT_EQ(TrafficCap(), cars);
    }
}

TEST(Scenery, ANearMissNeedsThePlayerAtSpeedLeavingACar) {
    const Ref<ICharacterController> bike = SpawnBike().GetComponent<ICharacterController>();
    VehicleStatsComponent& stats = *bike->vehicleStats;
    bike->mGameObject().SetActive(false);  // so that the figures stay as they are set
    stats.maxHP = 100.f;
    stats.setHp(80.f);

    constexpr Vec3 beside{0.f, 50.f, 0.f}, away{0.f, 60.f, 0.f};
    int counted = 0;
    auto& sensor = Spawn<TrafficCarNearMiss>([&](TrafficCarNearMiss& made) {
        made.behaviour = bike;
        made.object().layer = Layers::NearMiss;
        made.object().AddComponent<SphereCollider>().isTrigger = true;
        made.transform().setPosition(beside);
    });
    sensor.onNearMiss.Subscribe(sensor, [&] { ++counted; });

    // The first row is the only one that counts. The others each break one condition: a speed just
    // under 28, a rider who is not the player, or a car without the tag.
    const struct {
        float speed;
        bool isPlayer;
        const char* tag;
        int counts;
    } cases[] = {
        {28.f, true, "CityCar", 1}, {27.9f, true, "CityCar", 0}, {40.f, false, "CityCar", 0}, {40.f, true, "", 0}};
    for (const auto& c : cases) {
        counted = 0;
        // Velocity and its magnitude are separate fields and nothing updates them on the inactive
        // bike, so both are set.
        stats.setVelocity(Axis::Forward * c.speed);
        stats.velocityMagnitude = c.speed;
        stats.isPlayer = c.isPlayer;
        SceneObject& car = AddBall(Layers::Traffic, c.tag, beside);
        RunFor(0.1f);
        // The car first overlaps the sensor for a moment and then jumps 10 up, because a near miss
        // is counted on leaving.
        car.transform().setPosition(away);
        RunFor(0.4f);
        EXPECT_EQ(counted, c.counts) << c.speed << " " << c.isPlayer << " " << c.tag;
        DestroyNow(car);
    }
}

TEST(Scenery, TheRoadWidthReachesGrandchildrenOnly) {
    auto& helper = Spawn<TrafficWaypointsHelper>();
    SceneObject& child = helper.object().AddChild("Child");
    auto& shallow = child.AddComponent<Traffic::WaypointContainer>();
    auto& deep = child.AddChild("Grandchild").AddComponent<Traffic::WaypointContainer>();
    helper.UpdateWaypointRoadWidth();
    EXPECT_EQ(deep.width, 5.4f);
    EXPECT_NE(shallow.width, 5.4f);
}

TEST(Scenery, AParkedCarStandsOnItsSpringsOnlyNearThePlayer) {
    LoadScene(BuildTraffic);
    ParkingCarHelper& car = *Scenes::FindComponent<ParkingCarHelper>();
    const Vec3 spot = car.transform().position(), beside = spot + Vec3(0.f, 5.f, 0.f);
    // The box is 2 high and centred 1 below the spot, so its top is level with the car's resting
    // height.
    Spawn<BoxCollider>([&](BoxCollider& ground) {
        ground.center = spot + Axis::Down;
        ground.size = {20.f, 2.f, 20.f};
    });
    car.wheelTransforms.pop_back();

    // The bot's ball shares the player's layer and is close by, yet only the tag "Player" may wake
    // the car.
    AddBall(Layers::Bike, "Bot", beside + Axis::Right * 2.f);
    RunFor(0.2f);
    EXPECT_FALSE(car.isInteractive);

    SceneObject& player = AddBall(Layers::Bike, "Player", beside);
    RunFor(0.2f);
    ASSERT_TRUE(car.isInteractive);
    // A push of 1 downwards compresses the springs: the body dips while the wheel stays one radius
    // above the ground. Two seconds later the car must be back on its spot.
    car.body->AddForce(Axis::Down, ForceMode::VelocityChange);
    RunFor(0.1f);
    EXPECT_LT(car.transform().position().y, -0.02f);
    EXPECT_NEAR(car.wheelTransforms[0]->position().y, car.wheelColliders[0]->radius, 0.02f);
    RunFor(2.f);
    EXPECT_LT(Distance(car.transform().position(), spot), 0.02f);

    // Scaling the position takes the ball from 5 to about 100 above the ground, out of the car's
    // reach.
    player.transform().setPosition(beside * 20.f);
    RunFor(1.f);
    EXPECT_FALSE(car.isInteractive || car.body->useGravity || car.wheelColliders[0]->enabled());
    EXPECT_TRUE(car.wheelMeshs[0]->enabled());
    EXPECT_LT(Distance(car.transform().position(), spot), 0.02f);
}

TEST(Scenery, OneWeatherEffectTravelsWithTheCamera) {
    LoadScene(BuildWeather);
    Spawn<Camera>().transform().SetPose({5.f, 2.f, 9.f}, Euler(0.f, 90.f, 0.f));
    RunFrames(2);
    WeatherFX& weather = *Scenes::FindComponent<WeatherFX>();
    const auto shown = [](const Ref<SceneObject>& effect) { return effect->activeSelf(); };
    EXPECT_EQ(std::ranges::count_if(weather.weatherEffects, shown), 1);
    EXPECT_LT(Distance(weather.transform().TransformPoint(Axis::Forward), Vec3(6.f, 2.f, 9.f)), 1e-3f);

    // The number is not a plain index: 4 shows the effect at index 1, and the one shown before
    // must go off.
    weather.Set(4);
    EXPECT_EQ(std::ranges::count_if(weather.weatherEffects, shown), 1);
    EXPECT_TRUE(shown(weather.weatherEffects[1]));
    // With no effects left, Set has nothing to pick and must simply return.
    weather.weatherEffects.clear();
    weather.Set(2);
}

TEST(Scenery, ADetachedShadowEndsWithItsTarget) {
    SceneObject& target = SceneObject::Create("Target");
    // The shadow starts as a child but leaves its parent, so destroying the target no longer takes
    // it along. It has to notice the loss itself, while a shadow that never had a target stays.
    const Ref<ShadowProjector> shadow = target.AddChild("Shadow").AddComponent<ShadowProjector>();
    shadow->target = target;
    target.SetActive(true);
    const Ref<ShadowProjector> aimless = Spawn<ShadowProjector>();
    RunFrames(2);
    EXPECT_FALSE(shadow->transform().parent());

    Destroy(target);
    RunFrames(2);
    EXPECT_FALSE(shadow);
    EXPECT_TRUE(aimless);
}
