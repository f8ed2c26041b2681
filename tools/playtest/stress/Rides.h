#pragma once

#include "playtest/Tester.h"

namespace Playtest {

/// The game is in play at time scale 1, with the sound on and nothing over the controls.
bool HasOpenRoad();

/// From wherever the game is, by taps and keys alone, to a ride at time scale 1 with the sound on and a bike that
/// moves. The services are made well first. Fails when there is no such way.
void FindWayToRide(Tester& tester);

/// Rides the streets on the autopilot for that many seconds, declining offers and having the bike repaired. Fails when
/// the bike leaves the world or gets nowhere.
void Cruise(Tester& tester, float seconds);

}  // namespace Playtest
