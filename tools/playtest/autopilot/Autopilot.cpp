#include "playtest/autopilot/Autopilot.h"

#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/Layers.h"
#include "engine/host/Keyboard.h"

namespace Playtest {
namespace {

constexpr float AimDistance = 4.f;    ///< metres ahead at a standstill
constexpr float AimTime = 0.4f;       ///< and further seconds
constexpr float SightDistance = 8.f;  ///< the same two for obstacles
constexpr float SightTime = 1.3f;
constexpr float CrossingTime = 1.8f;     ///< seconds ahead in which moving cars are reckoned with
constexpr float CrossingRange = 80.f;    ///< metres
constexpr float SteeringLead = 0.15f;    ///< seconds by which the bike's turn outlasts the key
constexpr float HeadingSlack = 0.7f;     ///< degrees
constexpr float SpeedSlack = 1.5f;       ///< m/s over the plan before it brakes
constexpr float TurnAboutAngle = 45.f;   ///< degrees off course from which it slows to turn
constexpr float TurnAboutSpeed = 6.f;    ///< m/s
constexpr float SwerveStep = 1.f;        ///< metres
constexpr float Clearance = 0.8f;        ///< metres round the bike that must be free
constexpr float ObstacleBraking = 12.f;  ///< m/s²
constexpr float CreepSpeed = 3.f;        ///< m/s
constexpr float StuckAfter = 1.5f;       ///< seconds
constexpr float BackUpTime = 1.8f;       ///< seconds
constexpr int BackUpsBeforeReset = 2;

// A person's limits
constexpr float HumanSight = 0.5f;       ///< of the distances and times in which obstacles are seen
constexpr float HumanForesight = 0.25f;  ///< seconds further ahead that a person plans
constexpr float ReactionTime = 0.25f;    ///< seconds from a decision to the keys
constexpr float SlipInterval = 0.1f;     ///< seconds of real time between two chances of a slip
constexpr float SlipChance = 0.1f;       ///< at each of them
constexpr float SlipTime = 0.15f;        ///< seconds without the steering key, or on the other one
constexpr float SlipLetGoChance = 0.5f;  ///< of a slip; the others hold the other way
constexpr float EyeHeight = 1.5f;        ///< metres above the bike

/// Metres that a bike could ride toward a point, up to that point.
float FreeWay(Vec3 from, Vec3 to) {
    const float distance = Distance(from, to);
    const Vec3 chest = from + Axis::Up * (Clearance + 0.3f);
    const auto hit = Physics::SphereCast(chest, Clearance, Normalized(to - from), distance, Layers::obstacles);
    return hit ? hit->distance : Infinity;
}

/// The same along the line's bends, between two distances ahead; the metres count from the bike.
float FreeWayAlong(const RideLine& line, float right, float from, float to) {
    constexpr float Chord = 8.f;  ///< metres
    for (float ahead = from; ahead < to; ahead += Chord)
        if (const float free = FreeWay(line.Ahead(ahead, right), line.Ahead(ahead + Chord, right)); free < Infinity)
            return ahead + free;
    return Infinity;
}

/// Metres along the line to where a moving car will be when the bike gets there.
float WayToCrossing(const RideLine& line, float right, float speed, float sight,
                    const std::vector<Ref<Collider>>& cars) {
    constexpr float Step = 2.f, CarReach = 2.5f, CarBerth = 2.3f, Margin = 4.f;  // metres
    constexpr float Doubt = 0.7f;                                                // seconds either way
    for (float ahead = Step; ahead < (SightDistance + speed * CrossingTime) * sight; ahead += Step) {
        const Vec3 point = Flat(line.Ahead(ahead, right));
        const float arrival = ahead / std::max(speed, TurnAboutSpeed);
        for (const Ref<Collider>& car : cars) {
            const Vec3 from = Flat(car->transform().position()), velocity = Flat(car->attachedBody()->velocity());
            const Vec3 early = from + velocity * std::max(arrival - Doubt, 0.f);
            const Vec3 late = from + velocity * (arrival + Doubt) + Normalized(velocity) * CarReach;
            if (Distance(ClosestPointOnSegment(early, late, point), point) < CarBerth)
                return std::max(ahead - Margin, 0.f);
        }
    }
    return Infinity;
}

/// The speed from which the bike can still slow to a harmless one for a car that it will pass closely.
float SqueezeSpeed(const Transform& body) {
    constexpr float Berth = 1.7f, Range = 22.f, Margin = 5.f;  // metres
    float safe = Infinity;
    for (const Ref<Collider>& car : Physics::OverlapSphere(body.position(), Range, Layers::Mask(Layers::Traffic))) {
        const float ahead = Dot(car->transform().position() - body.position(), body.forward());
        const Vec3 abreast = body.position() + body.forward() * ahead + Axis::Up * Clearance;
        if (ahead > 0.f && Distance(car->ClosestPoint(abreast), abreast) < Berth)
            safe = std::min(safe, std::sqrt(Square(TurnAboutSpeed) + ObstacleBraking * std::max(ahead - Margin, 0.f)));
    }
    return safe;
}

/// Those that are in sight, unless the rider sees through walls.
std::vector<Ref<Collider>> MovingCarsNear(Vec3 position, float sight, bool throughWalls) {
    std::vector<Ref<Collider>> cars =
        Physics::OverlapSphere(position, CrossingRange * sight, Layers::Mask(Layers::Traffic));
    const Vec3 eye = position + Axis::Up * EyeHeight;
    std::erase_if(cars, [&](const auto& car) {
        if (!car->attachedBody() || Length(car->attachedBody()->velocity()) < 1.f) return true;
        const Vec3 roof = car->transform().position() + Axis::Up;
        return !throughWalls &&
               Physics::Raycast(eye, Normalized(roof - eye), Distance(eye, roof), Layers::drivable).has_value();
    });
    return cars;
}

}  // namespace

Autopilot::Autopilot(Rider who, uint64_t seed) : rider(who), navigator(who == Rider::Human), slips(seed) {
    if (rider == Rider::Human)
        eyes = {.sightScale = HumanSight, .foresight = HumanForesight, .seesThroughWalls = false};
}

void Autopilot::Ride() {
    const Ref<ICharacterController> bike = PlayerInputController::drivenBike();
    const bool riding = bike && bike->state() == CharacterState::Running;
    const Keys decided = riding ? Decide(*bike) : Keys{};
    Hold(rider == Rider::Human ? Delay(decided) : decided);
}

Autopilot::Keys Autopilot::Decide(const ICharacterController& bike) {
    const VehicleStatsComponent& stats = *bike.vehicleStats;
    const RideLine* line = stats.isCrash ? nullptr : navigator.Plan(bike);
    if (!line) return {};

    const Transform& body = bike.mTransform();
    const float speed = stats.velocityMagnitude * float(stats.direction);
    swerve = ChooseSwerve(*line, body.position(), std::abs(speed));
    const Vec3 aim = line->Ahead(AimDistance + std::abs(speed) * (AimTime + eyes.foresight), swerve);

    float wanted = std::min(line->SafeSpeed(), std::max(std::sqrt(2.f * ObstacleBraking * freeWay), CreepSpeed));
    if (line->givesWay) wanted = std::min(wanted, SqueezeSpeed(body));
    if (Angle(Flat(body.forward()), Flat(aim - body.position())) > TurnAboutAngle)
        wanted = std::min(wanted, TurnAboutSpeed);

    Keys keys{.throttle = speed < wanted - 0.5f, .brake = stats.anyGrounded && speed > wanted + SpeedSlack};
    Steer(keys, body, aim);
    return GetUnstuck(keys, speed);
}

/// The free way beside the line that is nearest to it and to the last choice, or else the longest.
float Autopilot::ChooseSwerve(const RideLine& line, Vec3 position, float speed) {
    freeWay = Infinity;
    if (line.leeway == 0.f) return 0.f;
    const float sight = (SightDistance + speed * SightTime) * eyes.sightScale;
    const float near = AimDistance + speed * (AimTime + eyes.foresight);
    const Vec3 nose = position + Normalized(line.Ahead(near) - position) * (1.f + Clearance);

    std::vector<float> choices;
    for (float right = -line.leeway; right <= line.leeway; right += SwerveStep) choices.push_back(right);
    std::ranges::sort(choices, {}, [this](float right) { return std::abs(right) + 0.8f * std::abs(right - swerve); });

    const auto cars =
        line.givesWay ? MovingCarsNear(position, eyes.sightScale, eyes.seesThroughWalls) : std::vector<Ref<Collider>>{};
    float best = swerve;
    freeWay = -1.f;
    for (const float right : choices) {
        const Vec3 aim = line.Ahead(near, right);
        // A way that is blocked close by can beat the best so far only if it is longer; the far look is the dear one.
        const float close = FreeWay(nose, aim);
        if (close <= freeWay) continue;
        const float beyond = line.givesWay ? std::min(FreeWayAlong(line, right, near, sight),
                                                      WayToCrossing(line, right, speed, eyes.sightScale, cars))
                                           : near + FreeWay(aim, line.Ahead(sight, right));
        const float free = std::min(close, beyond);
        if (free > freeWay) std::tie(best, freeWay) = std::pair(right, free);
        if (free == Infinity) break;
    }
    return best;
}

void Autopilot::Steer(Keys& keys, const Transform& body, Vec3 aim) {
    const float heading = Bearing(body.forward());
    const float turnRate = DeltaAngle(std::exchange(lastHeading, heading), heading) / std::max(Time::delta(), 1e-3f);
    const float error = SignedAngle(Flat(body.forward()), Flat(aim - body.position()), Axis::Up);
    // The lead only lets go of a key early; it never steers away from the aim.
    const float toGo = error - turnRate * (SteeringLead + eyes.foresight);
    keys.right = error > 0.f && toGo > HeadingSlack;
    keys.left = error < 0.f && toGo < -HeadingSlack;
}

/// A bike that does not move under throttle backs up, and when that has not helped it is reset.
Autopilot::Keys Autopilot::GetUnstuck(Keys keys, float speed) {
    const bool backingUp = stuckTime > StuckAfter;
    if (speed > TurnAboutSpeed) backUps = 0;
    stuckTime = backingUp || (keys.throttle && std::abs(speed) < 1.f) ? stuckTime + Time::delta() : 0.f;
    if (!backingUp) return keys;
    if (stuckTime < StuckAfter + BackUpTime) return {.brake = true, .left = keys.right, .right = !keys.right};
    stuckTime = 0.f;
    return {.reset = ++backUps > BackUpsBeforeReset};
}

Autopilot::Keys Autopilot::Delay(Keys decided) {
    const float now = Time::realNow();
    decisions.emplace_back(now, decided);
    while (decisions.size() > 1 && decisions[1].first <= now - ReactionTime) decisions.pop_front();
    Keys keys = decisions.front().first <= now - ReactionTime ? decisions.front().second : held;
    Slip(keys);
    return keys;
}

void Autopilot::Slip(Keys& keys) {
    const float now = Time::realNow();
    if (nextSlipChance == 0.f) nextSlipChance = now;
    for (; nextSlipChance <= now; nextSlipChance += SlipInterval) {
        if (nextSlipChance < slipEnd || !slips.Chance(SlipChance)) continue;
        slipEnd = nextSlipChance + SlipTime;
        slipLetsGo = slips.Chance(SlipLetGoChance);
    }
    if (now >= slipEnd) return;
    const bool left = keys.left, right = keys.right;
    keys.left = !slipLetsGo && right;
    keys.right = !slipLetsGo && left;
}

void Autopilot::Hold(Keys keys) {
    const std::pair<bool Keys::*, Key> layout[] = {{&Keys::throttle, Key::W},
                                                   {&Keys::brake, Key::S},
                                                   {&Keys::left, Key::A},
                                                   {&Keys::right, Key::D},
                                                   {&Keys::reset, Key::R}};
    for (const auto& [control, key] : layout)
        if (keys.*control != held.*control) Keyboard::Set(key, keys.*control);
    held = keys;
}

}  // namespace Playtest
