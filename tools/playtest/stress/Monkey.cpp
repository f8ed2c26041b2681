/*
 * Plays at random until its time is up or the game asks to quit. Monkey runs the loop: it may
 * upset the services, lets Paws do one act, and then checks the balances. An act is a key, a tap,
 * a hold, a drag or a spell in the background, or now and then a whole mission ridden by the
 * autopilot. Held keys stay down from one act to the next, so LetGo must run before the autopilot
 * takes over and at the end.
 */
#include "playtest/stress/Monkey.h"

#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "engine/host/App.h"
#include "engine/host/Keyboard.h"
#include "gameplay/run/GameplayController.h"
#include "playtest/Probes.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/stress/Outages.h"
#include "playtest/stress/Reach.h"
#include "playtest/stress/Rides.h"

namespace Playtest {
namespace {

// Three of the twelve are W, so a quarter of the picks work the throttle.
constexpr Key HeldKeys[] = {Key::W, Key::W,     Key::W, Key::S,         Key::A,    Key::D,
                            Key::T, Key::Space, Key::Y, Key::LeftShift, Key::Left, Key::Right};
constexpr Key PressedKeys[] = {Key::F, Key::J, Key::R, Key::G, Key::Q, Key::Z, Key::C, Key::H, Key::V, Key::Escape};
constexpr float OutageChance = 0.04f;   ///< at each act, that the services change
constexpr float MissionChance = 0.06f;  ///< at each act on an open road
constexpr const char* MissionPoints[] = {"RacingPoint",    "MegarampPoint", "StuntPoint",
                                         "JumpCrashPoint", "DeliveryPoint", "TimeChallengePoint"};

void LetGo() {
    for (const Key key : HeldKeys) Keyboard::Set(key, false);
}

class Paws {
public:
    explicit Paws(Tester& owner) : tester(owner) {}

    void Act() {
        // A mission replaces the act and its wait. Off an open road the act goes on as usual.
        if (random.Chance(MissionChance) && HasOpenRoad()) return RideAMission();
        // Each bound is the sum of the shares so far: 25% held keys, 12% key presses, 43% taps on
        // controls, 7% taps anywhere, 6% holds, 6% drags and 1% background.
        const float roll = random.Value();
        if (roll < 0.25f) {
            // Slightly more often down than up, so that keys tend to be held together.
            Keyboard::Set(random.Pick(HeldKeys), random.Chance(0.55f));
        } else if (roll < 0.37f) {
            tester.Press(random.Pick(PressedKeys));
        } else if (roll < 0.8f) {
            TapOnceOrTwice(SomeControl());
        } else if (roll < 0.87f) {
            TapOnceOrTwice(SomePoint());
        } else if (roll < 0.93f) {
            tester.Hold(SomeControl(), random.Range(0.2f, 1.5f));
        } else if (roll < 0.99f) {
            const Vec2 from = SomePoint();
            tester.Drag(from, SomePoint());
        } else {
            tester.Background(random.Range(1.f, 600.f));
        }
        // Mostly in the middle of whatever that set off, and sometimes well after it.
        tester.Wait(random.Chance(0.15f) ? random.Range(1.f, 4.f) : random.Range(0.02f, 0.4f));
    }

private:
    /// Left to itself the monkey skips every mission within seconds, and never meets the screens at its end.
    void RideAMission() {
        LetGo();
        // In any other state the bike stays where it is, and the autopilot takes over what is
        // already under way.
        if (GameplayController::State() == GPState::FreeRun) PlaceBike(random.Pick(MissionPoints));
        // The callback owns the pilot, which keeps its state from frame to frame until eachFrame
        // is cleared.
        tester.eachFrame = [pilot = std::make_shared<Autopilot>()] { pilot->Ride(); };
        const auto isEnding = [] {
            const GameState state = GameStateManager::CurrentState();
            return state == GameState::WaitComplete || state == GameState::WaitGameOver;
        };
        const double end = tester.elapsed() + random.Range(20.f, 150.f);
        // Waits in slices of up to 2 s, so that ads are closed and keys pressed in between, and
        // stops as soon as an end screen is due.
        while (tester.elapsed() < end && !tester.WaitUntil(isEnding, 2.f)) {
            tester.TapIfThere("CloseAd");
            if (random.Chance(0.1f)) tester.Press(random.Pick(PressedKeys));
            // Asks for a bike first, as there may be none at this moment.
            if (PlayerInputController::drivenBike() && PlayersBike().vehicleStats->hp() <= 0.f) break;
        }
        // Otherwise the pilot would go on steering during the acts that follow.
        tester.eachFrame = {};
    }

    Vec2 SomePoint() { return Vec2{random.Value(), random.Value()} * App::screenSize; }

    Vec2 SomeControl() {
        const std::vector<ReachableControl> controls = ReachableControls();
        // With nothing in reach it taps anywhere, so an act never lacks a point.
        return controls.empty() ? SomePoint() : random.Pick(controls).point;
    }

    void TapOnceOrTwice(Vec2 point) {
        tester.Tap(point);
        if (random.Chance(0.3f)) tester.Tap(point);
    }

    Tester& tester;
    // Seeded once from the game's stream and separate after that, so the game's own draws don't
    // shift the monkey's.
    RandomStream random{Random.Bits()};
};

void CheckBalances() {
    // Before there is user data, nitro counts as 0 and passes.
    const int nitro = DataManager::UserData ? DataManager::UserData->nitro : 0;
    if (std::min({CurrencyManager::TotalSoft(), CurrencyManager::TotalHard(), nitro}) < 0)
        throw Failure("a balance is below 0");
}

}  // namespace

void Monkey(Tester& tester, float seconds, bool withOutages) {
    // Drawn even without outages, so that Paws gets the same seed either way.
    RandomStream dice(Random.Bits());
    if (withOutages) AllowServiceErrors(tester);
    Paws paws(tester);
    const double end = tester.elapsed() + seconds;
    // Looked at only between acts, so a mission begun near the end can run past it by up to about
    // 150 s.
    while (tester.elapsed() < end && !App::quitRequested()) {
        if (withOutages && dice.Chance(OutageChance)) UpsetServices(dice);
        paws.Act();
        CheckBalances();
    }
    LetGo();
}

}  // namespace Playtest
