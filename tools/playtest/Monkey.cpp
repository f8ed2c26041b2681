/*
 * Plays at random: each round makes one act and then waits a little, until the tester's clock
 * reaches the end or the app is asked to quit. The choices come from a stream of their own, seeded
 * once from the shared `Random`.
 */
#include "playtest/Monkey.h"

#include "engine/host/App.h"
#include "engine/host/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspect.h"

namespace Playtest {
namespace {

// W stands here three times out of twelve, so that it comes up more often than any other key.
constexpr Key HeldKeys[] = {Key::W, Key::W,     Key::W, Key::S,         Key::A,    Key::D,
                            Key::T, Key::Space, Key::Y, Key::LeftShift, Key::Left, Key::Right};
constexpr Key PressedKeys[] = {Key::F, Key::J, Key::R, Key::G, Key::Q, Key::Z, Key::C, Key::H, Key::V, Key::Escape};

class Paws {
public:
    explicit Paws(Tester& owner) : tester(owner) {}

    void Act() {
        // One roll picks the act, and each limit is the sum of the shares so far: 0.5 is past 0.25
        // and 0.37 but under 0.8, so it taps a control, which has a share of 0.43.
        const float roll = random.Value();
        if (roll < 0.25f) {
            // The key stays as set through later acts, so several can be down at once.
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
            // Drawn in a statement of its own, because C++ leaves the order of arguments open and
            // the two ends could change places.
            const Vec2 from = SomePoint();
            tester.Drag(from, SomePoint());
        } else {
            tester.Background(random.Range(1.f, 600.f));
        }
        // Mostly in the middle of whatever that set off, and sometimes well after it.
        tester.Wait(random.Chance(0.15f) ? random.Range(1.f, 4.f) : random.Range(0.02f, 0.4f));
    }

private:
    Vec2 SomePoint() { return Vec2{random.Value(), random.Value()} * App::screenSize; }

    // Tries the controls in random order until one has a point that can be tapped; if none has,
    // any point of the screen will do.
    Vec2 SomeControl() {
        std::vector<Ref<Control>> controls = Scenes::FindComponents<Control>();
        random.Shuffle(controls);
        for (const Ref<Control>& control : controls)
            if (const std::optional<Vec2> point = Inspect::FindTapTarget(control->name()).point) return *point;
        return SomePoint();
    }

    void TapOnceOrTwice(Vec2 point) {
        tester.Tap(point);
        if (random.Chance(0.3f)) tester.Tap(point);
    }

    Tester& tester;
    RandomStream random{Random.Bits()};
};

}  // namespace

void Monkey(Tester& tester, float seconds) {
    Paws paws(tester);
    const double end = tester.elapsed() + seconds;
    while (tester.elapsed() < end && !App::quitRequested()) paws.Act();
    for (const Key key : HeldKeys) Keyboard::Set(key, false);
}

}  // namespace Playtest
