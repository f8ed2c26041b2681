#pragma once

#include "data/DataManager.h"
#include "playtest/Tester.h"

namespace Bench {

/// Leaves whatever is running and starts `level` of the stage of `mode`, as a restart on the result screen would; it
/// returns once the countdown is over. Ads are removed first, so that none comes between.
void StartLevel(Playtest::Tester& tester, Game::GameMode mode, std::shared_ptr<Game::StageLevel> level);

}  // namespace Bench
