#include "content/city/CityLayout.h"
#include "content/effects/Effects.h"
#include "content/levels/GuideLine.h"
#include "content/levels/LevelKit.h"
#include "content/levels/ModeLooks.h"
#include "content/levels/StreetMissions.h"
#include "core/audio/SoundManager.h"
#include "gameplay/points/GrabPoints.h"

namespace Content {
namespace {

using City::Place;

constexpr float North = 0.f, East = 90.f, South = 180.f, West = -90.f;
constexpr float StopRadius = 6.f;      ///< metres
constexpr float StopTime = 1.5f;       ///< seconds
constexpr float FromKerb = 3.f;        ///< metres to the middle of a stop
constexpr float StartFromKerb = 4.7f;  ///< metres; in the lane, clear of parked cars

/// Each place names a spot on a street's centre line, and which way its traffic runs.
struct Fare {
    Place pickUp;
    Place dropOff;
};

/// `margin` metres inside the right-hand kerb.
Place Kerbside(const Place& spot, float margin) {
    const Streets::StreetNetwork& network = City::Network();
    const Streets::LanePoint lane = network.NearestLanePoint(spot.position, spot.forward());
    const Streets::Street& street = network.streets()[network.lanes()[lane.lane].street];
    const Vec3 centre = street.centre.NearestTo(lane.position).position;
    return Place::Facing(centre + Streets::RightOf(lane.direction) * (street.profile.width / 2.f - margin),
                         lane.direction);
}

template <class Stop>
Stop& AddStop(SceneObject& root, std::string name, const Place& spot, ModeLook look, std::string text) {
    const Place place = Kerbside(spot, FromKerb);
    SceneObject& zone = AddRoundTrigger(root, std::move(name), place.position, StopRadius);
    zone.transform().setLocalRotation(place.rotation());
    zone.SetActive(false);
    Transform& badge = AddBeacon(zone, look.color, StopRadius, look.icon, true);

    Stop& stop = zone.AddComponent<Stop>();
    FoldBadgeOnArrival(stop, badge, StopRadius);
    stop.timeAccept = StopTime;
    stop.showLoading = true;
    stop.prefixLoadingText = std::move(text);
    stop.OnDoAction.Subscribe(stop, [] { SoundManager::Play("sfx_checkpoint"); });
    return stop;
}

/// The bike starts facing the first pick-up, so that lies ahead on the same street.
void BuildDelivery(SceneObject& root, const Place& startSpot, const std::vector<Fare>& fares) {
    const Place start = Kerbside(startSpot, StartFromKerb);
    MakeLevel(root, GameMode::Grab, start.position, start.rotation());
    AddRouteTrail(root);
    Ref<GrabDropOffPoint> last;
    for (const Fare& fare : fares) {
        auto& pickUp = AddStop<GrabPickupPoint>(root, "Pick-up", fare.pickUp, LookOf(GameMode::Grab), "PICKING UP IN");
        const Vec3 pavement{FromKerb + 1.2f, City::PavementHeight, 0.f};
        pickUp.characterPosition = pickUp.object().AddChild("Waiting", pavement, Euler(0.f, -130.f, 0.f)).transform();
        if (last) last->nextPoint = pickUp.object();
        pickUp.object().SetActive(!last);

        last = AddStop<GrabDropOffPoint>(root, "Drop-off", fare.dropOff, {Palette::Yellow, "place"}, "DROPPING OFF IN");
        pickUp.dropOffPoint = last;
    }
    last->OnComplete.Subscribe(&AddConfetti(root, last->transform().position()), &ParticleSystem::Play);
}

void Register(std::string_view id, Place start, std::vector<Fare> fares) {
    Resources::AddTemplate(id, [=](SceneObject& root) { BuildDelivery(root, start, fares); });
}

Place Spot(float x, float z, float heading) {
    return {{x, 0.f, z}, heading};
}

}  // namespace

void RegisterDeliveries() {
    // From the market straight along the avenue, across from the towers: a first fare turns at no junction.
    Register("delivery_1", Spot(-245.f, 0.f, East), {{Spot(-190.f, 0.f, East), Spot(70.f, 0.f, East)}});
    // Through the old town's bends to the warehouses, and on along the harbour road.
    Register("delivery_2", Spot(-175.f, 0.f, West),
             {{Spot(-230.f, 0.f, West), Spot(-210.f, -280.f, East)},
              {Spot(-70.f, -420.f, East), Spot(300.f, -420.f, East)}});
    // Right across the city: along the park, to the flats in the north, the crescent and down the ring road.
    Register("delivery_3", Spot(-140.f, 30.f, North),
             {{Spot(-140.f, 85.f, North), Spot(-140.f, 350.f, North)},
              {Spot(-60.f, 420.f, East), Spot(280.f, 480.f, North)},
              {Spot(560.f, 350.f, South), Spot(560.f, -180.f, South)}});
}

}  // namespace Content
