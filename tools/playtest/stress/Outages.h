#pragma once

#include "playtest/Tester.h"

namespace Playtest {

/// Scripts the stand-ins anew: each service is well, slow, failing, silent or offline, as the dice fall.
void UpsetServices(RandomStream& random);
/// Lets the errors pass that the game logs, as it should, when a service is out.
void AllowServiceErrors(Tester& tester);

}  // namespace Playtest
