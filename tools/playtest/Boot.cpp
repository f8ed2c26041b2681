#include "playtest/Boot.h"

#include "core/state/GameStateManager.h"

namespace Playtest {
namespace {

constexpr float BootLimit = 120.f;  ///< seconds

}  // namespace

void Boot(Tester& tester) {
    if (!tester.WaitUntil([] { return GameStateManager::CurrentState() == GameState::Play; }, BootLimit))
        throw Failure("the game did not reach Play");
}

}  // namespace Playtest
