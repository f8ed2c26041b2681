#pragma once

#include "playtest/Tester.h"

namespace Playtest {

/// Answers the start-up dialogs and ads as a player would, until the first `Play`.
void Boot(Tester& tester);

}  // namespace Playtest
