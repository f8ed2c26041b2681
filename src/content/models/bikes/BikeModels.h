#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/models/kit/Model.h"

namespace Content {

/// Where things are on a bike that stands on its wheels, in metres from the ground midway between them. Of a pair,
/// the right one (+x) is given.
struct BikeLayout {
    static constexpr float wheelRadius = 0.32f;
    static constexpr float droopHeight = 0.28f;  ///< of both axles, with the suspension fully out

    float halfWheelbase = 0.7f;
    float rake = 25.f;              ///< degrees by which the steering axis leans back
    float steeringHeight = 0.914f;  ///< of the steering head

    Vec3 seat;  ///< the rider's hips joint, a hand above the cushion
    Vec3 passengerSeat;
    float torsoLean = 0.f;  ///< degrees forward when cruising
    Vec3 grip;              ///< the middle of the grip, with the bars straight
    Vec3 peg;               ///< where the sole rests
    Vec3 passengerPeg;

    Vec3 engine{0.f, 0.45f, 0.05f};
    std::vector<Vec3> exhausts;  ///< every pipe's mouth; they blow backward
    Vec3 headLamp;
    Vec3 tailLamp;
    bool headLampSteers = true;

    /// How far below the steering head, along its axis, the front axle hangs at full droop.
    float forkLength() const { return (steeringHeight - droopHeight) / std::cos(rake * DegToRad); }
    Vec3 steeringHead() const {
        return {0.f, steeringHeight, halfWheelbase - forkLength() * std::sin(rake * DegToRad)};
    }
    Quat steeringRotation() const { return Euler(-rake, 0.f, 0.f); }
    /// The axles under the bike's own weight.
    Vec3 frontAxle() const { return OnFork(wheelRadius); }
    Vec3 rearAxle() const { return {0.f, wheelRadius, -halfWheelbase}; }
    /// The point of the steering axis at a height.
    Vec3 OnFork(float height) const {
        return {0.f, height, halfWheelbase - (height - droopHeight) * std::tan(rake * DegToRad)};
    }
    /// A point of the bike as the steering head sees it.
    Vec3 ToSteering(Vec3 point) const { return Inverse(steeringRotation()) * (point - steeringHead()); }
};

/// A piece of bodywork that a wreck sheds; its `model.bounds()` make a fitting collider.
struct LoosePart {
    std::string name;
    Model model;  ///< about the bike's origin
};

/// A motorbike's meshes, by moving part.
struct BikeModel {
    BikeLayout layout;

    Model body;        ///< about the bike's origin
    Model steering;    ///< about the steering head, y along its axis
    Model frontWheel;  ///< about its axle, which is x
    Model rearWheel;

    /// `body` again, in pieces, for the crash dummy.
    Model frame;
    std::vector<LoosePart> looseParts;

    /// The lit lenses, shown over the unlit ones. The head light belongs with `steering` if `layout.headLampSteers`.
    Model headLight;
    Model tailLight;
    Model brakeLight;

    /// This model's own materials. The garage sets "color" and "decal" on the paint, "color" on the rims and
    /// "mainTexture" on the tyres; all take "rust".
    std::shared_ptr<Material> paint;
    std::shared_ptr<Material> rim;
    std::shared_ptr<Material> tyre;
};

std::span<const std::string_view> BikeIds();
/// Built at the first call and then kept. Throws for an unknown id.
const BikeModel& GetBikeModel(std::string_view id);

/// Adds a bike with nothing to move it: children "Body", "Steering", "Front wheel" and "Rear wheel".
void AddStillBike(SceneObject& parent, const BikeModel& bike);

}  // namespace Content
