/*
 * Runs the city's traffic without a ride and watches how the cars keep their lanes, give way,
 * recover from hits and follow the player. StartWith loads the streets, fills the car pool and
 * starts the flow; tests about a single car then go through LoneCar. A ball with a bike's layer
 * and mass stands in for the rider. The player is a bare transform that decides where cars may be.
 * The system asks for its cap through a callback, so a test changes the traffic by assigning the
 * field.
 */
#include <set>

#include "content/city/CityLayout.h"
#include "content/city/CityTraffic.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficSystem.h"
#include "support/Fixture.h"

using namespace Testing;
using Traffic::TrafficCar;

namespace {

/// The city's traffic on bare ground, round a player who is only a point.
class CityTraffic : public testing::Test {
protected:
    void StartWith(int cars) {
        Scenes::Register("Streets", BuildTraffic);
        // Registering appends, so the new scene has the last index.
        Scenes::LoadNow(Scenes::registeredCount() - 1, LoadMode::Single);
        DestroyNow(Scenes::FindObject("Parked cars"));
        player = SceneObject::Create("Player").transform();
        cap = cars;
        system = Scenes::FindComponent<Traffic::TrafficSystem>();
        // Reads the field at each call, so a later change of cap takes effect without telling the
        // system.
        system->capSource = [this] { return cap; };
        system->SetPlayer(player);
        const RoutineHandle pool = system->StartRoutine(system->CreateCarPool());
        // The pool is filled over several frames and has to be complete before cars are taken from
        // it. A failed assertion leaves only this method, not the test that called it.
        ASSERT_TRUE(RunUntil([&] { return !pool.IsRunning(); }));
        system->LoadCars();
        system->StartTraffic();
    }

    std::vector<Ref<TrafficCar>>& cars() { return system->roads.cars; }

    /// The only car, at the start of a long straight lane.
    TrafficCar& LoneCar() {
        StartWith(1);
        const int lane =
            City::Network().NearestLanePoint(City::PlayerSpot.ToWorld(Axis::Right * 2.f), Axis::Forward).lane;
        cars().front()->Enter(system->roads, lane, 5.f);
        // Traffic is kept within a radius of the player, so the player has to be where the car is
        // or the car may be moved elsewhere.
        player->setPosition(cars().front()->lanePosition());
        return *cars().front();
    }

    static RigidBody& AddBikeSizedBall(Vec3 ground) {
        return Spawn<RigidBody>([&](RigidBody& body) {
            body.object().layer = Layers::Bike;
            body.object().AddComponent<SphereCollider>();
            body.transform().setPosition(ground + Axis::Up * 0.7f);
            body.mass = 250.f;
            // Without gravity the ball stays at its height even where no ground was added.
            body.useGravity = false;
        });
    }

    static void AddGround(Vec3 centre) {
        Spawn<BoxCollider>([&](BoxCollider& ground) {
            // The box is 2 m high and its centre 1 m down, which puts its top exactly at the given
            // point.
            ground.center = centre + Axis::Down;
            ground.size = {90.f, 2.f, 90.f};
        });
    }

    Ref<Traffic::TrafficSystem> system;
    Ref<Transform> player;
    int cap = 0;
};

/// Whether a corner of the first car lies within the second, seen from above.
bool Intrudes(const TrafficCar& first, const TrafficCar& second) {
    constexpr float halfWidth = 1.f;
    for (const float x : {-halfWidth, halfWidth}) {
        // Six points in all: the four corners and the middle of each side. They go through world
        // space into the second car's own axes, where the test is a plain comparison with its half
        // sizes, and height is ignored.
        for (const float z : {-first.halfLength, 0.f, first.halfLength}) {
            const Vec3 seen = second.transform().InverseTransformPoint(first.transform().TransformPoint({x, 0.f, z}));
            if (std::abs(seen.x) < halfWidth && std::abs(seen.z) < second.halfLength) return true;
        }
    }
    return false;
}

}  // namespace

TEST_F(CityTraffic, FlowsThroughJunctionsInLaneWithoutTouchingOrJamming) {
    StartWith(60);
    std::set<Streets::Turn> turns;
    std::map<const TrafficCar*, float> standing;
    // 360 steps of a quarter second, 90 s of traffic.
    for (int tick = 0; tick < 360; ++tick) {
        RunFor(0.25f, 12.f);
        for (const Ref<TrafficCar>& car : cars()) {
            const Streets::Lane& lane = system->roads.lane(car->lane());
            if (lane.crossesJunction()) turns.insert(lane.turn);
            ASSERT_LT(lane.path.NearestTo(car->transform().position()).distance, 0.8f);
            // A car seen for the first time starts at zero. Any movement resets its wait, so the
            // limit applies to one unbroken stop, long enough for queues at a junction.
            float& waited = standing[car.get()];
            waited = car->speed() < 0.1f ? waited + 0.25f : 0.f;
            ASSERT_LT(waited, 45.f) << "jammed";
            // Each pair comes up in both orders, which matters because Intrudes looks only at the
            // first car's outline.
            for (const Ref<TrafficCar>& other : cars())
                if (other != car && Distance(car->lanePosition(), other->lanePosition()) < 10.f)
                    ASSERT_FALSE(Intrudes(*car, *other)) << "lanes " << car->lane() << " and " << other->lane();
        }
    }
    // All three kinds of turn have to be seen, or the run would prove little about junctions.
    EXPECT_EQ(turns.size(), 3u);
}

TEST_F(CityTraffic, StopsForABikeInItsLaneAndDrivesOnWhenItHasGone) {
    TrafficCar& car = LoneCar();
    const Vec3 spot = car.lanePosition() + Axis::Forward * 60.f;
    RigidBody& bike = AddBikeSizedBall(spot);
    RunFor(12.f);
    EXPECT_EQ(car.speed(), 0.f);
    // The gap from the car's nose to the ball's centre, not to its near side.
    EXPECT_THAT(spot.z - car.lanePosition().z - car.halfLength, testing::AllOf(testing::Gt(1.5f), testing::Lt(5.f)));
    EXPECT_TRUE(car.brakeLights->enabled());

    bike.setPosition(bike.position() + Axis::Left * 4.2f);
    RunFor(3.f);
    EXPECT_GT(car.speed(), 5.f);
    EXPECT_FALSE(car.brakeLights->enabled());
}

TEST_F(CityTraffic, DrivesOutFromUnderABikeOnItsRoof) {
    TrafficCar& car = LoneCar();
    AddGround(car.lanePosition());
    // Serves only to bring the car to a stand, so that the second ball can be set down on a car at
    // rest.
    RigidBody& blocker = AddBikeSizedBall(car.lanePosition() + Axis::Forward * 20.f);
    ASSERT_TRUE(RunUntil([&] { return car.speed() == 0.f; }));
    DestroyNow(blocker.object());

    // Adds to the ball's own 0.7 m, so its centre starts 2.1 m above the ground, toward the front
    // of the car.
    RigidBody& bike = AddBikeSizedBall(car.lanePosition() + Vec3(0.f, 1.4f, 1.9f));
    // Without grip the ball can slide off as the car pulls away.
    bike.GetComponent<Collider>()->friction = 0.f;
    bike.useGravity = true;
    // Both have to hold at the same moment: the ball down on the ground and the car on its way.
    EXPECT_TRUE(RunUntil([&] { return bike.position().y < 0.6f && car.speed() > 5.f; }));
}

TEST_F(CityTraffic, AHardHitShovesACarWhichThenFindsItsLaneAgain) {
    TrafficCar& car = LoneCar();
    AddGround(car.lanePosition());
    RigidBody& bike = AddBikeSizedBall(car.lanePosition() + Vec3(-2.5f, 0.f, 0.8f));
    bike.setVelocity(Axis::Right * 18.f);
    ASSERT_TRUE(RunUntil([&] { return car.isKnocked(); }, 1.f));
    // Gone before the car recovers, or it would stand in the way of the return.
    DestroyNow(bike.object());
    RunFor(1.5f);
    // lanePosition stays on the lane while the body is pushed aside, so the difference is the
    // shove.
    EXPECT_GT(car.transform().position().x - car.lanePosition().x, 0.3f);

    ASSERT_TRUE(RunUntil([&] { return !car.isKnocked(); }));
    RunFor(4.f);
    EXPECT_GT(car.speed(), 5.f);
    EXPECT_NEAR(car.transform().position().x, car.lanePosition().x, 0.01f);
}

TEST_F(CityTraffic, FollowsThePlayerAndTheCapFromOnePool) {
    StartWith(24);
    const auto allWithin = [&](float nearest, float farthest) {
        return std::ranges::all_of(cars(), [&](const Ref<TrafficCar>& car) {
            // One metre of slack on the near side, since cars move between being placed and being
            // measured.
            const float distance = Distance(car->transform().position(), player->position());
            return distance > nearest - 1.f && distance < farthest;
        });
    };
    EXPECT_GE(cars().size(), 22u);
    EXPECT_TRUE(allWithin(system->clearRadius, system->keepRadius));
    const int objects = SceneObject::liveCount();

    player->setPosition({-420.f, 0.f, 280.f});
    // Without a reset the cars move over by themselves within a few seconds, and may have driven
    // close to the player by then.
    RunFor(5.f);
    EXPECT_GE(cars().size(), 22u);
    EXPECT_TRUE(allWithin(0.f, system->keepRadius + 5.f));

    player->setPosition({280.f, 0.f, 280.f});
    // A reset places everyone afresh, so two frames are enough and the clear circle round the
    // player has to be respected again.
    system->StartRoutine(system->ResetTraffic());
    RunFrames(2);
    EXPECT_GE(cars().size(), 20u);
    EXPECT_TRUE(allWithin(system->clearRadius, system->keepRadius));
    // The same number of objects as before both moves: cars are reused, not created or destroyed.
    EXPECT_EQ(SceneObject::liveCount(), objects);

    cap = 12;
    EXPECT_TRUE(RunUntil([&] { return cars().size() == 12; }));
    cap = 36;
    EXPECT_TRUE(RunUntil([&] { return cars().size() == 36; }));
    // No value means no new cap, and the last one stays in force.
    system->capSource = [] { return std::nullopt; };
    EXPECT_EQ(system->cap(), 36);
}

TEST_F(CityTraffic, AReservedRouteKeepsItsLeftHalfAndItsTurnsFree) {
    StartWith(40);
    const Vec3 stops[] = {{0.f, 0.f, -280.f}, {0.f, 0.f, 140.f}, {280.f, 0.f, 140.f}};
    auto& reservation =
        Spawn<Traffic::RouteReservation>([&](auto& it) { it.route = City::Network().FindRoute(stops); });
    // Cars already on the route were placed before the reservation, so the traffic is laid out
    // anew.
    system->StartRoutine(system->ResetTraffic());

    int alongside = 0, inTheWay = 0;
    const auto watch = [&] {
        // Counts one for each car in each second, so a car that stays for 10 s adds 10.
        alongside = inTheWay = 0;
        for (int second = 0; second < 60; ++second) {
            RunFor(1.f, 10.f);
            for (const Ref<TrafficCar>& car : cars()) {
                const Vec3 at = car->lanePosition();
                if (std::abs(at.x) > 10.f || at.z < -260.f || at.z > 150.f) continue;
                // The route runs up x = 0 and turns east at z = 140. Right of the centre line and
                // before z = 125 a car is merely alongside; on the left half or near the turn it
                // is in the way.
                ++(at.x > 1.f && at.z < 125.f ? alongside : inTheWay);
            }
        }
    };
    watch();
    EXPECT_GT(alongside, 10);
    EXPECT_EQ(inTheWay, 0);

    Destroy(reservation.object());
    // No reset this time: once the reservation is gone, cars have to come back on their own.
    watch();
    EXPECT_GT(inTheWay, 10);
}

TEST_F(CityTraffic, AReservedRouteCanTakeItsSideStreetsWhole) {
    StartWith(40);
    player->setPosition({70.f, 0.f, 70.f});
    // Up the avenue, then east along a side street.
    const Vec3 stops[] = {{0.f, 0.f, -280.f}, {0.f, 0.f, 140.f}, {280.f, 0.f, 140.f}};
    Spawn<Traffic::RouteReservation>([&](auto& it) {
        it.route = City::Network().FindRoute(stops);
        // Streets with up to this many lanes each way are closed entirely, while the wider avenue
        // keeps traffic on its right half.
        it.wholeUpTo = City::SideStreet.lanesEachWay;
    });
    system->StartRoutine(system->ResetTraffic());

    int onTheAvenue = 0, onTheSideStreet = 0;
    for (int second = 0; second < 60; ++second) {
        RunFor(1.f, 10.f);
        for (const Ref<TrafficCar>& car : cars()) {
            const Vec3 at = car->lanePosition();
            onTheAvenue += at.x > 1.f && at.x < 10.f && at.z > -260.f && at.z < 125.f;
            // Stops 15 m short of the junctions at x = 0 and 280, where other traffic may cross,
            // and covers both directions of the street.
            onTheSideStreet += at.x > 15.f && at.x < 265.f && std::abs(at.z - 140.f) < 8.f;
        }
    }
    EXPECT_GT(onTheAvenue, 10);
    EXPECT_EQ(onTheSideStreet, 0);
}
