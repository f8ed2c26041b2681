/*
 * Wrecks the player's bike in a loaded ride and times the repair popup from the first key touched.
 */
#include "engine/host/Keyboard.h"
#include "hud/popups/PopupCrashedUp.h"
#include "support/Ride.h"

namespace Testing {
namespace {

TEST(RepairOffer, ComesFiveSecondsAfterAWrecksControlsAreFirstTouched) {
    LoadRide();
    PlayersBike().TakeDamage(1000.f, true);
    RunFor(6.f);
    EXPECT_FALSE(PopupCrashedUp::IsShowing()) << "nobody has touched anything";

    Keyboard::Set(Key::A, true);
    RunFor(0.1f);
    Keyboard::Set(Key::A, false);
    // With the 0.1 seconds of the touch this comes to 4.8, just short of five.
    RunFor(4.7f);
    EXPECT_FALSE(PopupCrashedUp::IsShowing());
    EXPECT_TRUE(RunUntil(PopupCrashedUp::IsShowing, 1.f));
}

}  // namespace
}  // namespace Testing
