#pragma once

#include <array>

#include "content/models/kit/Model.h"

namespace Content {

enum class CarKind { Hatchback, Saloon, Taxi, Coupe, Estate, Pickup, Van, Lorry, Bus };
inline constexpr int carKindCount = int(CarKind::Bus) + 1;

/// A road vehicle that faces +z and stands on its origin, midway between its axles.
struct CarModel {
    Model paintwork;  ///< white, to be tinted; empty for a kind that wears a livery
    Model trim;       ///< all else but the wheels
    Model wheel;      ///< about its axle, which is x; the same from both sides
    Model whole;      ///< trim and wheels in one, for a car whose wheels never move by themselves

    std::array<Vec3, 4> wheelCentres;  ///< front left, front right, rear left, rear right
    float wheelRadius = 0.f;           ///< metres
    Bounds hull;                       ///< the body without wheels and mirrors: a fitting collider
    float mass = 0.f;                  ///< kg
};

/// Built at the first call and then kept.
const CarModel& GetCarModel(CarKind kind);

/// One of the colours that cars come in; any number picks one.
Color CarColor(int number);
/// Adds the tinted paintwork. Cars of one kind share their draw calls whatever their colour.
void AddCarPaint(SceneObject& object, const CarModel& car, Color color);
/// Adds the lit lenses, on a child. All cars share their draw call.
MeshRenderer& AddBrakeLights(SceneObject& object, CarKind kind);
/// Adds paintwork, trim and wheels.
void AddStillCar(SceneObject& object, CarKind kind, Color color);

}  // namespace Content
