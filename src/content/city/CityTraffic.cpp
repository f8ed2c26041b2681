/*
 * Sets up the cars of the city: a pool of driving cars for the traffic system, and rows of parked
 * ones along the side streets. Both kinds share the same body, collider and shadow, but only the
 * parked ones get sprung wheels and a wake zone. Parked cars all hang under one named object,
 * which is how a ParkingBan finds them later to switch some off and on again. The bans share a
 * static list, so that a car comes back only when the last ban holding it has gone.
 */
#include "content/city/CityTraffic.h"

#include "content/city/CityLayout.h"
#include "content/models/cars/CarModels.h"
#include "core/Layers.h"
#include "engine/render/BlobShadow.h"
#include "gameplay/scenery/ParkingCarHelper.h"
#include "gameplay/scenery/TrafficHelpers.h"
#include "kits/traffic/TrafficCar.h"
#include "kits/traffic/TrafficSystem.h"
#include "kits/traffic/WaypointContainer.h"

namespace Content {
namespace {

using enum CarKind;

/// The order in which the pool fills, so also how common each kind is.
constexpr CarKind trafficMix[] = {Saloon, Hatchback, Taxi,   Estate, Van,       Saloon, Coupe, Hatchback,
                                  Bus,    Taxi,      Pickup, Saloon, Hatchback, Lorry,  Estate};
constexpr CarKind parkedMix[] = {Hatchback, Saloon, Estate};

constexpr float parkedShare = 0.45f;         ///< of the side streets' kerbs
constexpr float parkingBay = 6.5f;           ///< metres along the kerb
constexpr float wakeRadius = 9.f;            ///< metres round a parked car
constexpr float parkedDrawDistance = 150.f;  ///< metres
constexpr const char* ParkedCarsName = "Parked cars";

/// The body, with a box from `underside` metres above the road up to the roof.
RigidBody& AddCarBody(SceneObject& object, const CarModel& car, float underside) {
    object.layer = Layers::Traffic;
    object.tag = Traffic::carTag;
    Bounds hull = car.hull;
    // Driving cars pass 0, so their box reaches down to the road; parked cars pass the hull's own
    // lower edge, which leaves the wheels outside the box.
    hull.min.y = underside;
    object.AddComponent<BoxCollider>(hull.center(), hull.size());

    auto& body = object.AddComponent<RigidBody>();
    body.mass = car.mass;
    body.interpolate = true;
    body.setCenterOfMass(Vec3(0.f, car.wheelRadius * 1.4f, 0.f));

    auto& shadow = object.AddComponent<BlobShadow>();
    shadow.size = Vec2(hull.size().x, hull.size().z) + 1.3f;
    shadow.drawDistance = 100.f;
    return body;
}

void BuildTrafficCar(SceneObject& root, CarKind kind) {
    const CarModel& car = GetCarModel(kind);
    AddCarBody(root, car, 0.f);
    AddStillCar(root, kind, CarColor(int(Random.Bits())));
    auto& driver = root.AddComponent<Traffic::TrafficCar>();
    driver.halfLength = car.hull.size().z / 2.f;
    // Anything above 3000 kg pulls away more slowly.
    driver.acceleration = car.mass > 3000.f ? 1.8f : 3.f;
    driver.brakeLights = AddBrakeLights(root, kind);
}

void AddTrafficSystem(SceneObject& root) {
    auto& system = root.AddComponent<Traffic::TrafficSystem>();
    system.roads.network = &City::Network();
    system.roads.obstacleLayers = Layers::Mask(Layers::Bike, Layers::Dummy, Layers::Ragdoll, Layers::Prop);
    system.capSource = TrafficCap;
    for (const CarKind kind : trafficMix)
        system.carModels.emplace_back("Car", [kind](SceneObject& car) { BuildTrafficCar(car, kind); });

    SceneObject& streets = root.AddChild("Streets");
    // Each container is tied to its street by index, so the numbers must follow the order of the
    // network's own list.
    for (int i = 0; i < std::ssize(City::Network().streets()); ++i)
        streets.AddChild("Street").AddComponent<Traffic::WaypointContainer>().street = i;
    auto& helper = root.AddComponent<TrafficWaypointsHelper>();
    helper.roadWidth = 3.f;
    helper.UpdateWaypointRoadWidth();
}

void AddSprungWheel(ParkingCarHelper& helper, const CarModel& car, Vec3 centre) {
    auto& suspension = helper.object().AddChild("Suspension", centre).AddComponent<WheelCollider>();
    suspension.radius = car.wheelRadius;
    suspension.brake = 0.6f;
    suspension.groundLayers = Layers::drivable;
    // Starts switched off and is handed to the helper; a sleeping car has no gravity for the
    // springs to carry.
    suspension.setEnabled(false);
    helper.wheelColliders.push_back(suspension);

    SceneObject& wheel = car.wheel.AddTo(helper.object().AddChild("Wheel", centre));
    // The three lists are filled together, so that the same index means the same wheel in each.
    helper.wheelTransforms.push_back(wheel.transform());
    // Inside the flanks and just clear of the road, so that a car at rest touches nothing.
    auto& rest = wheel.AddComponent<SphereCollider>();
    rest.radius = car.wheelRadius - 0.05f;
    // Moves the ball toward the middle of the car on either side: with a wheel radius of 0.35 m
    // and a wheel at positive x, the centre goes to -0.21.
    rest.center.x = -Sign(centre.x) * car.wheelRadius * 0.6f;
    helper.wheelMeshs.push_back(rest);
}

void AddParkedCar(SceneObject& parent, const City::Place& place, CarKind kind, Color color) {
    const CarModel& car = GetCarModel(kind);
    SceneObject& root = parent.AddChild("Parked car", place.position, place.rotation());
    RigidBody& body = AddCarBody(root, car, car.hull.min.y);
    // Away from the player it has no weight, and only the drag stops it when a rival has hit it.
    body.useGravity = false;
    body.drag = 1.5f;
    body.angularDrag = 3.f;
    car.trim.AddTo(root);
    AddCarPaint(root, car, color);

    auto& helper = root.AddComponent<ParkingCarHelper>();
    helper.body = body;
    for (const Vec3& centre : car.wheelCentres) AddSprungWheel(helper, car, centre);
    // Has to come after the trim, the paint and the wheels, since it reaches only the renderers
    // that exist by now.
    for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        renderer->drawDistance = parkedDrawDistance;

    // A child of its own, because the zone needs another layer than the body, which is on the
    // traffic layer.
    SceneObject& zone = root.AddChild("Wake zone");
    zone.layer = Layers::ParkingZone;
    auto& trigger = zone.AddComponent<SphereCollider>();
    trigger.radius = wakeRadius;
    trigger.isTrigger = true;
}

bool BlocksMeetingPoint(Vec3 position) {
    return std::ranges::any_of(City::MeetingPoints,
                               [&](const City::Place& point) { return Distance(point.position, position) < 40.f; });
}

/// A short row somewhere along one kerb, facing the way that the traffic runs there.
void ParkRow(SceneObject& parent, const Streets::Street& street, float side, RandomStream& random) {
    constexpr float junctionRoom = 24.f;  // metres
    float along = random.Range(street.start + junctionRoom, street.finish - junctionRoom);
    // A bay that is skipped for a meeting point still uses up one of the row's places, so a row
    // can come out shorter or empty, but never moves further along.
    for (int left = random.Range(1, 3); left > 0 && along < street.finish - junctionRoom; --left, along += parkingBay) {
        // On a street 14 m wide this is 7 - 1.15 = 5.85 m from the centre line, just inside the
        // kerb.
        const Vec3 position = street.PointAt(along, side * (street.profile.width / 2.f - 1.15f));
        if (BlocksMeetingPoint(position)) continue;
        const CarKind kind = random.Pick(parkedMix);
        // With side at -1 the direction is reversed, so the cars on the two kerbs face opposite
        // ways.
        AddParkedCar(parent, City::Place::Facing(position, street.DirectionAt(along) * side), kind,
                     CarColor(int(random.Bits())));
    }
}

}  // namespace

void BuildTraffic(Scene& scene) {
    AddTrafficSystem(scene.Add("Traffic"));

    SceneObject& parked = scene.Add(ParkedCarsName);
    // A fixed seed parks the same cars in the same spots on every run.
    RandomStream random(11);
    for (const Streets::Street& street : City::Network().streets())
        for (const float side : {-1.f, 1.f})
            if (street.profile.lanesEachWay == 1 && random.Chance(parkedShare)) ParkRow(parked, street, side, random);
}

void ParkingBan::OnEnable() {
    const Ref<SceneObject> parked = Scenes::FindObject(ParkedCarsName);
    if (!parked) return;
    const auto isNear = [this](Vec3 position) {
        // Written as i + 1 < size because size() - 1 would wrap round for an empty line. With
        // fewer than two points there is no segment, and no car is towed.
        for (size_t i = 0; i + 1 < line.size(); ++i)
            if (Distance(Flat(ClosestPointOnSegment(line[i], line[i + 1], position)), Flat(position)) < reach)
                return true;
        return false;
    };
    // There is no check whether a car is already switched off, so one that another ban has taken
    // is held by this one too. Holds relies on that.
    for (Transform* car : parked->transform().children())
        if (isNear(car->position())) towed.push_back(car->object());
    for (const Ref<SceneObject>& car : towed) car->SetActive(false);
    enabled.push_back(this);
}

void ParkingBan::OnDisable() {
    // This ban must leave the list before the cars are looked at, or it would find its own claim
    // and never release them. Dead references go as well, since the loop below follows every
    // entry.
    std::erase_if(enabled, [this](const Ref<ParkingBan>& ban) { return !ban || ban.get() == this; });
    // If bans A and B both hold a car, disabling A leaves it off because B still holds it;
    // disabling B then brings it back.
    for (const Ref<SceneObject>& car : towed)
        if (car && std::ranges::none_of(enabled, [&](const auto& ban) { return ban->Holds(*car); }))
            car->SetActive(true);
    // The next OnEnable appends to this list, so it has to start empty.
    towed.clear();
}

bool ParkingBan::Holds(const SceneObject& car) const {
    return std::ranges::any_of(towed, [&](const Ref<SceneObject>& held) { return held.get() == &car; });
}

}  // namespace Content
