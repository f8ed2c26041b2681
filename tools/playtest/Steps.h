#pragma once

#include "playtest/Probes.h"
#include "playtest/Script.h"
#include "playtest/Tester.h"

namespace Playtest {

/// Throws `InputError` for a step that is unknown or malformed, so that a typing error shows before anything has run.
void CheckStep(const Step& step);

/// Throws `InputError`, naming the line, when the step fails.
void RunStep(const Step& step, Tester& tester, Memory& memory);

}  // namespace Playtest
