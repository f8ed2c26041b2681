/*
 * Moves cars between an idle pool and the road so that about as many as the cap allows drive round
 * the player. Each fixed step lets a tenth of the cars plan and then drives them, the far ones
 * less often; every third step may also withdraw one car and enter another. The network must be
 * set before `Awake`, which sizes its tables from it.
 */
#include "kits/traffic/TrafficSystem.h"

#include "engine/physics/Physics.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/WaypointContainer.h"

namespace Traffic {
namespace {

constexpr size_t stepsBetweenPlans = 10;
constexpr size_t stepsBetweenEntries = 3;
constexpr size_t stepsBetweenFarMoves = 3;
constexpr int carsBuiltInAFrame = 8;
constexpr int placesTried = 60;
constexpr float entryGap = 24.f;  ///< metres from a new car to the next on its lane, and to the lane's ends

}  // namespace

void TrafficSystem::Awake() {
    roads.random = RandomStream(Random.Bits());
    roads.clearWidths.assign(roads.network->streets().size(), WaypointContainer().width);
    for (const Ref<WaypointContainer>& container : GetComponentsInChildren<WaypointContainer>(Search::IncludeInactive))
        roads.clearWidths.at(container->street) = container->width;
    // `Enter` takes the lane after the given one for a crossing, so cars may start on street lanes
    // only.
    for (int i = 0; i < std::ssize(roads.network->lanes()); ++i)
        if (!roads.lane(i).crossesJunction()) streetLanes.push_back(i);
}

int TrafficSystem::cap() {
    if (capSource) storedCap = capSource().value_or(storedCap);
    return storedCap;
}

Routine TrafficSystem::CreateCarPool() {
    // Cars on the road count too, so a second run builds only what is missing from the cap.
    while (std::ssize(idle) + std::ssize(roads.cars) < cap()) {
        BuildCar();
        if (idle.size() % carsBuiltInAFrame == 0) co_await NextFrame();
    }
}

void TrafficSystem::BuildCar() {
    const size_t built = idle.size() + roads.cars.size();
    idle.push_back(carModels.at(built % carModels.size()).Build(transform()).GetComponent<TrafficCar>());
}

void TrafficSystem::LoadCars() {
    if (!player) return;
    // The count is taken once, so the loop ends even when some cars find no place.
    for (int missing = cap() - int(roads.cars.size()); missing > 0; --missing) EnterCar(clearRadius);
}

Routine TrafficSystem::ResetTraffic() {
    // Stopped first, or fixed steps during the wait would enter cars round the old position.
    running = false;
    while (!roads.cars.empty()) Withdraw(roads.cars.size() - 1);
    // By the next frame the player's transform has arrived at a new level's start.
    co_await NextFrame();
    LoadCars();
    StartTraffic();
}

void TrafficSystem::FixedUpdate() {
    if (!running) return;
    ++stepCount;
    if (player && stepCount % stepsBetweenEntries == 0) KeepToCap();
    // At step 23 cars 3, 13, 23 and so on plan, which spreads the work evenly over ten steps.
    for (size_t i = stepCount % stepsBetweenPlans; i < roads.cars.size(); i += stepsBetweenPlans)
        roads.cars[i]->Plan(roads);
    for (size_t i = 0; i < roads.cars.size(); ++i) {
        TrafficCar& car = *roads.cars[i];
        // A knocked car is driven at every step because it adds one fixed step to its rest time
        // per call, whatever step it is given.
        const bool isFar = player && !car.isKnocked() && DistanceToPlayer(car.lanePosition()) > detailRadius;
        const size_t stride = isFar ? stepsBetweenFarMoves : 1;
        if ((stepCount + i) % stride == 0) car.Drive(roads, Time::fixedStep() * float(stride));
    }
}

void TrafficSystem::KeepToCap() {
    const int surplus = int(roads.cars.size()) - cap();
    // Above the cap, cars may go from 90 m on instead of 240 m. With 26 cars and a cap of 24, one
    // leaves per call until the surplus is gone.
    const float reach = surplus > 0 ? wreckRadius : keepRadius;
    const auto unwanted = std::ranges::find_if(roads.cars, [&](const Ref<TrafficCar>& car) {
        return DistanceToPlayer(car->lanePosition()) > (car->isKnocked() ? wreckRadius : reach);
    });
    if (unwanted != roads.cars.end()) Withdraw(unwanted - roads.cars.begin());
    if (surplus < 0) EnterCar(entryRadius);
}

void TrafficSystem::EnterCar(float nearest) {
    for (int attempt = 0; attempt < placesTried; ++attempt) {
        const int lane = roads.random.Pick(streetLanes);
        const Spline& path = roads.lane(lane).path;
        const float along = roads.random.Range(entryGap, path.length() - entryGap);
        const Vec3 position = path.Position(along / path.length());
        const float distance = DistanceToPlayer(position);
        // Lanes under 48 m have no room for both end gaps, so the place drawn above is dropped.
        // The outer limit of 228 m keeps a new car from being withdrawn as soon as it drives off.
        if (path.length() < 2.f * entryGap || distance < nearest || distance > keepRadius * 0.95f) continue;
        if (!roads.IsOpen(lane) || !IsFree(lane, along, position)) continue;

        // The pool may still be filling, or the cap may have risen since it was built.
        if (idle.empty()) BuildCar();
        roads.cars.push_back(idle.back());
        idle.pop_back();
        roads.cars.back()->Enter(roads, lane, along);
        return;
    }
}

bool TrafficSystem::IsFree(int lane, float along, Vec3 position) const {
    const auto isNear = [&](const Ref<TrafficCar>& car) {
        return car->lane() == lane && std::abs(car->distanceAlongLane() - along) < entryGap;
    };
    return std::ranges::none_of(roads.cars, isNear) &&
           Physics::OverlapSphere(position, entryGap, roads.obstacleLayers).empty();
}

void TrafficSystem::Withdraw(size_t index) {
    roads.cars[index]->Leave();
    // The idle list must take its reference before the slot is overwritten below.
    idle.push_back(roads.cars[index]);
    // Swapping keeps the other cars' places, and with them their turns to plan.
    roads.cars[index] = roads.cars.back();
    roads.cars.pop_back();
}

void RouteReservation::OnEnable() {
    traffic = Scenes::FindComponent<TrafficSystem>();
    if (!traffic) return;
    // Reserving starts again from all lanes open, so this replaces the former holder's closures
    // rather than adding to them.
    traffic->roads.Reserve(route, wholeUpTo);
    holder = this;
}

// A level is replaced by building the next before the last has gone.
void RouteReservation::OnDisable() {
    // If another reservation has taken over since, opening the roads here would undo its closures.
    if (traffic && holder.get() == this) traffic->roads.Reserve({});
}

}  // namespace Traffic
