#pragma once

#include "playtest/Tester.h"

namespace Playtest {

/// Works the keys and the screen at random for that many seconds, and then lets go of everything.
void Monkey(Tester& tester, float seconds);

}  // namespace Playtest
