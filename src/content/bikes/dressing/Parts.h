#pragma once

// The steps of `DressBike`.

#include "bike/physics/BikePhysics.h"
#include "content/models/bikes/BikeModels.h"

namespace Engine {
class Animator;
}

namespace Game {
class BikeControlConnecter;
class BikeLights;
}  // namespace Game

namespace Content {

CameraController& AddCameras(BikePhysics& bike, const BikeLayout& layout);
/// Has the chase camera draw back during a crash, to take in the wreck and whatever the rider flies into.
void StandBackInCrash(RagdollActivator& crash);

/// Where the rider's and the passenger's models go.
struct CharacterSpots {
    Ref<Transform> rider, passenger;
};
CharacterSpots AddSeats(BikePhysics& bike, const BikeLayout& layout);

void AddEffects(BikePhysics& bike, const BikeLayout& layout, Ref<BikeControlConnecter> controller);
void AddSounds(BikePhysics& bike, std::string_view bikeId);
BikeLights AddLamps(BikePhysics& bike, const BikeModel& model);
Template DummyBike(const BikeModel& model);
/// Turns a humanoid skeleton into jointed bodies.
void MakeRagdoll(Animator& skeleton);

/// How much of its smoke an engine gives, by share of health.
inline Curve SmokeByHealth() {
    return Curve::Linear({{0.f, 1.f}, {0.25f, 0.5f}, {0.55f, 0.f}});
}

/// How rusty a bike is, by share of health lost.
inline Curve RustByDamage() {
    return Curve::Linear({{0.15f, 0.f}, {1.f, 0.85f}});
}

/// Of a pair, the left one is the right one mirrored; `side` is -1 for left and 1 for right.
inline Vec3 OnSide(float side, Vec3 right) {
    return {side * right.x, right.y, right.z};
}

}  // namespace Content
