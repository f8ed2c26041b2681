#pragma once

#include "engine/physics/simulation/Bullet.h"

namespace Engine::Simulation {

class Body;
class World;

/// As much of the body's planned motion as takes it a skin deep into the first thing in its way. Its velocity is left
/// alone: the next step finds the contact and solves the whole impact. Bullet's own sweep ignores compound shapes.
btVector3 SweepMotion(World& world, const Body& body);

}  // namespace Engine::Simulation
