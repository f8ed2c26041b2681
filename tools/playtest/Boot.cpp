#include "playtest/Boot.h"

#include "core/state/GameStateManager.h"
#include "services/AdsSplash.h"

namespace Playtest {
namespace {

constexpr float BootLimit = 120.f;  ///< seconds
constexpr float Glance = 0.1f;      ///< seconds between two looks at the screen

/// The way on from each panel. The year is picked only while it cannot be confirmed yet.
constexpr const char* Answers[] = {"AllowTracking", "GiveConsent", "UpdateLater",
                                   "ConfirmYear",   "EarlierYear", "CloseAd"};

bool HasBooted() {
    return !AdsSplash::IsShowing && GameStateManager::CurrentState() == GameState::Play;
}

}  // namespace

void Boot(Tester& tester) {
    for (float waited = 0.f; !tester.WaitUntil(HasBooted, Glance); waited += Glance) {
        if (waited > BootLimit) throw Failure("the game did not reach Play");
        for (const char* answer : Answers)
            if (tester.TapIfThere(answer)) break;
    }
}

}  // namespace Playtest
