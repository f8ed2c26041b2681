#pragma once

#include "playtest/Tester.h"

namespace Playtest {

/// Works the keys and the screen at random for that many seconds, and then lets go of everything. Fails
/// on a balance below 0. With outages, the services fail and recover at random meanwhile.
void Monkey(Tester& tester, float seconds, bool withOutages);

}  // namespace Playtest
