/*
 * Gets the player back on the road and keeps them riding, by looking at the screen every half
 * second. FindWayToRide ends the outages, taps through whatever screens are in the way and then
 * tries to move off. Cruise leaves the riding to the autopilot, clears screens as they come up,
 * and fails if the bike falls or gets stuck. Both choose buttons through TakeAWayOn and report
 * through Fail, which adds the state of the game to the message.
 */
#include "playtest/stress/Rides.h"

#include <fmt/ranges.h>

#include "bike/control/ICharacterController.h"
#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Frame.h"
#include "engine/ui/Inspect.h"
#include "platform/StandIns.h"
#include "playtest/Probes.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/stress/Reach.h"

namespace Playtest {
namespace {

constexpr float SearchLimit = 180.f;  ///< seconds
constexpr float Glance = 0.5f;        ///< seconds between two looks at the screen
constexpr float RidingSpeed = 15.f;   ///< km/h

/// The buttons that lead toward the ride, best first.
constexpr std::string_view WaysOn[] = {"CloseAd",
                                       "GiveConsent",
                                       "CloseReview",
                                       "CancelPurchase",
                                       "MessageConfirm",
                                       "RateLater",
                                       "RepairForVideo",
                                       "Decline",
                                       "TakeReward",
                                       "NoThanks",
                                       "SelectPrize",
                                       "GiveUp",
                                       "Continue",
                                       "TryAgain",
                                       "Starter1Cash",
                                       "Level",
                                       "Close",
                                       "Back",
                                       "Ride"};

/// False when nothing stands between the player and the road.
bool TakeAWayOn(Tester& tester) {
    // While a reward counts down there is nothing to tap, but the road isn't clear either, so this
    // counts as progress.
    if (Contains(Describe(ReadProbe("text", {})), "Reward in")) return true;
    const std::vector<ReachableControl> controls = ReachableControls();
    // Names are the outer loop, so their order decides and not the drawing order: with CloseAd and
    // Ride both in reach, CloseAd is tapped.
    for (const std::string_view name : WaysOn) {
        for (const ReachableControl& control : controls) {
            if (control.name != name || !control.isInteractable) continue;
            tester.Tap(control.point);
            // One tap a look, since the tap may change the screen and make the list out of date.
            return true;
        }
    }
    return false;
}

bool IsRiding() {
    const Ref<ICharacterController> bike = PlayerInputController::drivenBike();
    // An open road comes first, as speed alone could be left over from behind a menu. The bike is
    // checked before its stats are read.
    return HasOpenRoad() && bike && !bike->vehicleStats->isCrash && bike->vehicleStats->speed > RidingSpeed;
}

/// As a player does who stands before a wall: ahead, else back and round, else the reset key.
bool TryToRideOff(Tester& tester, RandomStream& random) {
    // Holds the keys until the bike rides or the time is up, and releases them either way so that
    // they don't mix with the next attempt.
    const auto hold = [&tester](std::initializer_list<Key> keys, float seconds) {
        for (const Key key : keys) Keyboard::Set(key, true);
        const bool rides = tester.WaitUntil(IsRiding, seconds);
        for (const Key key : keys) Keyboard::Set(key, false);
        return rides;
    };
    // The second attempt is made only if the first fails, so a stuck bike takes about 4 s for
    // both.
    if (hold({Key::W}, 2.f) || hold({Key::S, Key::A}, 2.f)) return true;
    // Only sometimes, so that most rounds go on from where the last one left the bike. False even
    // after a reset, as the next look will tell whether it helped.
    if (random.Chance(0.3f)) tester.Press(Key::R);
    return false;
}

/// The garage may show a bike that is not the player's, and a list of tracks may have been scrolled away.
void TryAnything(Tester& tester, RandomStream& random) {
    const std::vector<ReachableControl> controls = ReachableControls();
    if (!controls.empty()) tester.Tap(random.Pick(controls).point);
}

[[noreturn]] void Fail(std::string_view problem) {
    std::vector<std::string> readings;
    for (const char* probe : {"state", "run", "timescale", "volume", "text"})
        readings.push_back(fmt::format("{} = {}", probe, Describe(ReadProbe(probe, {}))));
    // These are read only when there is a bike to ask about.
    if (PlayerInputController::drivenBike()) {
        for (const char* probe : {"bike-state", "crashed", "hp", "x", "y", "z"})
            readings.push_back(fmt::format("{} = {}", probe, Describe(ReadProbe(probe, {}))));
    }
    throw Failure(fmt::format("{}: {}", problem, fmt::join(readings, ", ")));
}

}  // namespace

bool HasOpenRoad() {
    // The play state alone isn't enough: a stopped clock, lowered sound or a covered Settings
    // button shows that something is still in front of the road.
    return GameStateManager::CurrentState() == GameState::Play && !Frame::suspended() && Time::scale() == 1.f &&
           AudioListener::volume() == 1.f && Inspect::FindTapTarget("Settings").point;
}

void FindWayToRide(Tester& tester) {
    // An empty script puts an end to the troubles of an earlier one, which could otherwise block
    // the way for good.
    Platform::ScriptStandIns("{}");
    RandomStream random(Random.Bits());
    // The wait is in the loop's header, so a continue also gives the screen time to change.
    for (const double end = tester.elapsed() + SearchLimit; tester.elapsed() < end; tester.Wait(Glance)) {
        const bool inGarage = GameStateManager::CurrentState() == GameState::Main;
        // Comes before the named buttons, as one of those may always be there and lead nowhere,
        // and the random tap below would then never be reached.
        if (inGarage && random.Chance(0.1f)) TryAnything(tester, random);
        if (TakeAWayOn(tester)) continue;
        if (inGarage) TryAnything(tester, random);
        // Reached only when no named button was left to tap, and the only way out without a
        // failure.
        if (HasOpenRoad() && TryToRideOff(tester, random)) return;
    }
    Fail("found no way back to a ride");
}

void Cruise(Tester& tester, float seconds) {
    constexpr float Lowest = -20.f;      // metres
    constexpr float Progress = 50.f;     // metres from the last mark that count as getting somewhere
    constexpr float LongestStay = 60.f;  // seconds
    tester.eachFrame = [pilot = std::make_shared<Autopilot>()] { pilot->Ride(); };
    Vec3 mark = PlayersBike().mTransform().position();
    double markedAt = tester.elapsed();
    for (const double end = markedAt + seconds; tester.elapsed() < end; tester.Wait(Glance)) {
        // The answer doesn't matter here, as the autopilot rides on in every frame whether or not
        // a button was tapped.
        TakeAWayOn(tester);
        // There may be no bike between screens. The mark and its time are kept meanwhile.
        if (!PlayerInputController::drivenBike()) continue;
        const Vec3 position = PlayersBike().mTransform().position();
        if (position.y < Lowest) Fail("fell out of the world");
        // Measured from the mark and not as distance ridden, so circling within 50 m counts as
        // staying. Each move beyond that sets a new mark and gives another 60 s, and it comes
        // before the check so that a bike that has just got away passes.
        if (Distance(position, mark) > Progress) std::tie(mark, markedAt) = std::pair(position, tester.elapsed());
        if (tester.elapsed() - markedAt > LongestStay) Fail("stuck");
    }
    // The pilot must not steer on into the test's next step.
    tester.eachFrame = {};
}

}  // namespace Playtest
