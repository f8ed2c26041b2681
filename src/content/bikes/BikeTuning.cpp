/*
 * Sets up a bike's physics from a table of tuning values and the layout of its model. A bike's own
 * row overrides the common one value by value. TuneBike opens both rows once and passes them to
 * four steps: chassis, drive, handling and tricks. Most numbers are copied as they are, but the
 * steering curve is computed from the wanted rate of turn and the wheelbase.
 */
#include "content/bikes/BikeTuning.h"

#include "content/models/bikes/BikeModels.h"
#include "core/Layers.h"
#include "engine/storage/Table.h"

namespace Content {
namespace {

constexpr float FullLock = 20.f;           ///< degrees; rivals raise it, to make up for never braking before a bend
constexpr float SteeringTopSpeed = 100.f;  ///< m/s
constexpr int SteeringKeys = 50;

/// One bike's row of the table, over the common one.
class Tuning {
public:
    // The common row has to name every value that a bike may override, which lets a misspelt key
    // in a bike's row be reported instead of being silently ignored.
    explicit Tuning(std::string_view id) : common(File()["common"]), own(File()["bikes"][id]) {
        for (const std::string& key : own.Keys()) own.Check(common.Has(key), "unknown value \"" + key + "\"");
    }

    template <class T = float>
    T Get(std::string_view key) const {
        // A bike's row lists just its differences; for the rest the common value applies.
        return (own.Has(key) ? own : common).Get<T>(key);
    }

private:
    static const Table& File() {
        // Loaded at the first use and kept, so later bikes do not read the file again, and edits
        // to it need a restart.
        static const Table file = Table::Load("bike_tuning.json");
        return file;
    }

    Table common, own;
};

/// The share of full lock that gives a bike of this wheelbase the wanted rate of turn at each speed.
Curve SteeringFor(const Curve& turnRate, float agility, float wheelbase) {
    std::vector<Curve::Key> keys;
    // Squaring crowds the keys towards low speed: key 5 of 50 lies at 1 m/s, key 25 at 25 m/s and
    // key 50 at 100 m/s.
    for (int i = 0; i <= SteeringKeys; ++i) {
        const float share = Square(float(i) / SteeringKeys);  // the lock changes fastest at a walking pace
        const float speed = share * SteeringTopSpeed;
        // A bike turns at speed * tan(lock) / wheelbase, solved here for the lock. For 40
        // degrees/s at 10 m/s with a wheelbase of 1.4 m that is about 5.6 degrees, or 0.28 of full
        // lock. Taking atan2 avoids a division by zero at a standstill.
        const float lock = std::atan2(turnRate.Evaluate(speed) * agility * DegToRad * wheelbase, speed) * RadToDeg;
        // The key is a share of the top speed and not a speed, so the curve fits only together
        // with SteeringTopSpeed.
        keys.push_back({share, Clamp01(lock / FullLock)});
    }
    return Curve::Linear(std::move(keys));
}

void TuneChassis(BikePhysics& bike, const Tuning& tuning, const BikeLayout& layout) {
    bike.bikeGeometry = {.FrontWheelRadius = BikeLayout::wheelRadius,
                         .FrontWheelWidth = 0.13f,
                         .RearWheelRadius = BikeLayout::wheelRadius,
                         .RearWheelWidth = 0.17f,
                         .FrontWheelAngle = layout.rake};
    bike.bikeSuspension.SpringForce = tuning.Get("spring");
    bike.bikeSuspension.DamperForce = tuning.Get("damper");
    bike.bikeSettings.drivableLayerMask = Layers::drivable;
    bike.bikeSettings.jumpForce = tuning.Get("jumpForce");
}

void TuneDrive(BikeSettings& settings, const Tuning& tuning) {
    settings.accelerationBySpeed = tuning.Get<Curve>("pull");
    settings.deceleration = tuning.Get("brake");
    settings.rollingResistance = tuning.Get("rollingResistance");
    settings.reverseMaxSpeed = tuning.Get("reverseSpeed");
    settings.NitroForce = ForceMode::Acceleration;
    settings.nitroPower = tuning.Get("nitroPower");
    settings.NitroForceCurve = tuning.Get<Curve>("nitroThrust");
    settings.minRPM = tuning.Get<int>("minRpm");
    settings.maxRPM = tuning.Get<int>("maxRpm");
    // Needs both limits read first: 1000 and 9000 would give 8000.
    settings.rpmToNextGear = settings.maxRPM - settings.minRPM;
}

void TuneHandling(BikePhysics& bike, const Tuning& tuning, const BikeLayout& layout) {
    BikeSettings& settings = bike.bikeSettings;
    settings.maxTurnAngle = FullLock;
    bike.bikeCurves.maxSpeedApplySteeringCurve = SteeringTopSpeed;
    // The layout stores half the wheelbase, the distance from the middle to one axle, hence the
    // doubling.
    bike.bikeCurves.SteeringCurve =
        SteeringFor(tuning.Get<Curve>("turnRate"), tuning.Get("agility"), 2.f * layout.halfWheelbase);
    settings.useLerpTurning = true;
    settings.turnLerpSpeed = tuning.Get("steeringResponse");
    settings.frictionCoefficient = tuning.Get("grip");
    settings.driftFrictionFactor = tuning.Get("driftGrip");
    settings.driftTurnFactor = tuning.Get("driftTurn");
    settings.burnoutRotationSpeed = tuning.Get("burnoutSpin");
    settings.maxLeanAngle = tuning.Get("leanAngle");
    settings.leaningAnimationSpeed = tuning.Get("leanResponse");
    bike.bikeCurves.LeanCurve = tuning.Get<Curve>("lean");
}

void TuneTricks(BikeSettings& settings, const Tuning& tuning) {
    settings.canSteerInAir = settings.canLeanInAir = settings.canInAirAnimation = true;
    settings.centerPoint = {0.f, 0.6f, 0.f};
    settings.turnSpeedInAir = tuning.Get("airTurn");
    settings.inAirBodyAnimationSpeed = tuning.Get("flipSpeed");
    settings.maxWheelieAngle = tuning.Get("wheelieAngle");
    settings.wheelieBySpeedCurve = tuning.Get<Curve>("wheelieHeight");
    settings.maxStoppieAngle = tuning.Get("stoppieAngle");
    // Wheelies and stoppies share one curve, so tuning it changes both.
    settings.wheelieAnimationSpeedCurve = settings.stoppieAnimationSpeedCurve = tuning.Get<Curve>("trickReturn");
}

}  // namespace

void TuneBike(BikePhysics& bike, std::string_view id, const BikeLayout& layout) {
    const Tuning tuning(id);
    TuneChassis(bike, tuning, layout);
    TuneDrive(bike.bikeSettings, tuning);
    TuneHandling(bike, tuning, layout);
    TuneTricks(bike.bikeSettings, tuning);
}

}  // namespace Content
