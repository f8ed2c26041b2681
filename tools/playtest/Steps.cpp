/*
 * Carries out script steps by way of one table, which gives each verb its argument limits, its
 * function and sometimes a check. `CheckStep` looks only at the words, so a script can be refused
 * before the game is touched. `RunStep` relies on that check having passed and does not repeat it.
 * The caller owns the `Memory`, which carries what `remember` stored on to later steps.
 */
#include "playtest/Steps.h"

#include "engine/host/App.h"
#include "engine/host/Keyboard.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "playtest/Boot.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/stress/Monkey.h"
#include "playtest/stress/Outages.h"
#include "playtest/stress/Rides.h"

namespace Playtest {
namespace {

constexpr float DefaultLimit = 60.f;  ///< seconds that `until` waits
constexpr size_t Any = 99;

// Holds only references, so it must not outlive the step it was made for; nothing may keep it in a
// callback. The index is not tested and relies on the limits in the table.
struct Call {
    const Step& step;
    Tester& tester;
    Memory& memory;

    const std::string& operator[](size_t argument) const { return step.arguments[argument]; }
    /// A script counts pixels from the top left corner, as a picture does.
    Vec2 Point(size_t argument) const { return {step.Number(argument), App::screenSize.y - step.Number(argument + 1)}; }
};

// Plain function pointers, so the lambdas in the table cannot capture and get all they need from
// the `Call`.
struct Verb {
    std::string_view name;
    size_t fewest, most;  ///< arguments
    void (*run)(const Call&);
    void (*check)(const Step&) = nullptr;
};

void CheckKey(const Step& step) {
    const std::string& motion = step.arguments[0];
    if (motion != "down" && motion != "up" && motion != "press") step.Fail("expected down, up or press");
    // All the words after the first make up the name, so a key's name may contain blanks without
    // quotes.
    if (!Keyboard::KeyNamed(step.Rest(1))) step.Fail("no key is called " + step.Rest(1));
}

// Serves verbs with one, three or up to five arguments, so it tests only the words that are there.
void CheckProbe(const Step& step) {
    const std::vector<std::string>& words = step.arguments;
    if (!IsProbe(words[0])) step.Fail("no probe is called " + words[0]);
    if (words.size() > 1 && !IsComparison(words[1])) step.Fail(words[1] + " is not a comparison");
    // Refuses four words as well: `speed > 20 within` lacks its seconds.
    if (words.size() > 3 && (words.size() != 5 || words[3] != "within")) step.Fail("expected \"within SECONDS\"");
}

void WorkKey(const Call& call) {
    // `CheckKey` has already found this key, so the result is used without a test.
    const Key key = *Keyboard::KeyNamed(call.step.Rest(1));
    // A press is left to the tester; `down` and `up` only set the key, which then stays so for the
    // steps that follow.
    if (call[0] == "press") return call.tester.Press(key);
    Keyboard::Set(key, call[0] == "down");
}

void Type(const Call& call) {
    Input::FeedText(call[0]);
    // Runs a frame, so that the game has had the text before the next step.
    call.tester.RunFrame();
}

void Place(const Call& call) {
    PlaceBike(call[0]);
    call.tester.RunFrame();
}

void CheckSwitch(const Step& step) {
    const std::string& choice = step.arguments[0];
    if (choice != "on" && choice != "off" && choice != "human") step.Fail("expected on, off or human");
}

void SwitchAutopilot(const Call& call) {
    // There is one callback for each frame, so switching drops the former pilot, and `off` needs
    // no more than this.
    call.tester.eachFrame = {};
    if (call[0] == "off") return;
    const Rider rider = call[0] == "human" ? Rider::Human : Rider::Plain;
    // The callback owns the pilot, which therefore lives until the callback is replaced. It copies
    // the shared pointer and nothing of the short-lived `call`.
    call.tester.eachFrame = [pilot = std::make_shared<Autopilot>(rider, call.tester.seed)] { pilot->Ride(); };
}

void CheckMonkey(const Step& step) {
    if (step.arguments.size() == 2 && step.arguments[1] != "outages") step.Fail("expected \"outages\"");
}

void RunMonkey(const Call& call) {
    // The count is enough, as `CheckMonkey` lets no second word but "outages" through.
    Monkey(call.tester, call.step.Number(0), call.step.arguments.size() == 2);
}

void StartOutage(const Call& call) {
    // Errors are allowed before the services are upset, so that none can come in between.
    AllowServiceErrors(call.tester);
    UpsetServices(Random);
}

void Await(const Call& call, float limit) {
    Reading reading;
    // Keeps each reading outside the lambda, so that the message can tell the last value compared,
    // as in "expected speed > 20, but it is 12.5".
    const auto holds = [&] { return Compare(reading = ReadProbe(call[0], call.memory), call[1], call[2]); };
    if (!call.tester.WaitUntil(holds, limit))
        throw Failure(fmt::format("expected {} {} {}, but it is {}", call[0], call[1], call[2], Describe(reading)));
}

void Until(const Call& call) {
    // `speed > 20 within 30` has five arguments and waits up to 30 seconds; without the last two
    // the default holds.
    Await(call, call.step.arguments.size() == 5 ? call.step.Number(4) : DefaultLimit);
}

void Print(const Call& call) {
    fmt::print("{} = {}\n", call[0], Describe(ReadProbe(call[0], call.memory)));
    // Flushed at once, so that the line is out even if a later step brings the process down.
    std::fflush(stdout);
}

void Shoot(const Call& call) {
    if (!SavePng(Graphics::Capture(), call[0])) throw Failure("cannot write " + call[0]);
}

// The limits must cover each index that a row's function uses: `drag` needs four, as `Point(0)`
// reads 0 and 1 and `Point(2)` reads 2 and 3.
const Verb verbs[] = {
    {"boot", 0, 0, [](const Call& call) { Boot(call.tester); }},
    {"wait", 1, 1, [](const Call& call) { call.tester.Wait(call.step.Number(0)); }},
    {"key", 2, Any, WorkKey, CheckKey},
    {"tap", 1, 1, [](const Call& call) { call.tester.Tap(call.tester.Find(call[0])); }},
    {"try-tap", 1, 1, [](const Call& call) { call.tester.TapIfThere(call[0]); }},
    {"hold", 2, 2, [](const Call& call) { call.tester.Hold(call.tester.Find(call[0]), call.step.Number(1)); }},
    {"touch", 1, 1, [](const Call& call) { call.tester.Touch(call[0]); }},
    {"lift", 1, 1, [](const Call& call) { call.tester.Lift(call[0]); }},
    {"drag", 4, 4, [](const Call& call) { call.tester.Drag(call.Point(0), call.Point(2)); }},
    {"type", 1, 1, Type},
    {"place", 1, 1, Place},
    {"autopilot", 1, 1, SwitchAutopilot, CheckSwitch},
    {"monkey", 1, 2, RunMonkey, CheckMonkey},
    {"outage", 0, 0, StartOutage},
    {"find-ride", 0, 0, [](const Call& call) { FindWayToRide(call.tester); }},
    {"cruise", 1, 1, [](const Call& call) { Cruise(call.tester, call.step.Number(0)); }},
    {"background", 1, 1, [](const Call& call) { call.tester.Background(call.step.Number(0)); }},
    {"quit", 0, 0, [](const Call& call) { call.tester.Quit(); }},
    {"restart", 0, 0, [](const Call& call) { call.tester.Quit(); }},
    {"print", 1, 1, Print, CheckProbe},
    {"remember", 1, 1, [](const Call& call) { Remember(call[0], call.memory); }, CheckProbe},
    {"expect", 3, 3, [](const Call& call) { Await(call, 0.f); }, CheckProbe},
    {"until", 3, 5, Until, CheckProbe},
    {"shot", 1, 1, Shoot},
    {"allow-error", 1, 1, [](const Call& call) { call.tester.AllowError(call[0]); }},
};

const Verb& VerbOf(const Step& step) {
    const Verb* verb = std::ranges::find(verbs, step.verb, &Verb::name);
    // `options` has no row, so one that gets this far is reported with a message of its own.
    if (verb == std::end(verbs))
        step.Fail(step.verb == "options" ? "options must be the first step" : "no step is called " + step.verb);
    return *verb;
}

}  // namespace

void CheckStep(const Step& step) {
    const Verb& verb = VerbOf(step);
    // The counts come before the verb's own check, because the checks read the first arguments
    // without testing that they exist.
    if (step.arguments.size() < verb.fewest) step.Fail(step.verb + " needs more arguments");
    if (step.arguments.size() > verb.most) step.Fail(step.verb + " has too many arguments");
    if (verb.check) verb.check(step);
}

void RunStep(const Step& step, Tester& tester, Memory& memory) {
    try {
        VerbOf(step).run({step, tester, memory});
    } catch (const Failure& failure) {
        // A `Failure` knows nothing of the script, so it leaves as an `InputError` with the file
        // and line in front. Other exceptions pass unchanged.
        step.Fail(failure.what());
    }
}

}  // namespace Playtest
