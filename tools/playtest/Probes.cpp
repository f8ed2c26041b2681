/*
 * Lets scripts read the game by name. Each name leads to a row of one table, whose function reads
 * the live state and gives a number or a text; `Compare` and `Describe` work on that reading.
 * `Remember` stores a number in the slot of the probe's row, and a name that ends in `.change`
 * reads the distance from it. Names must have passed `IsProbe` before `ReadProbe` or `Remember`
 * gets them, as neither tests the lookup. A missing bike or an empty slot ends in a `Failure`.
 */
#include "playtest/Probes.h"

#include <fmt/ranges.h>
#include <malloc.h>

#include "ads/AdsManager.h"
#include "bike/control/BikeControlConnecter.h"
#include "bike/input/PlayerInputController.h"
#include "bike/stats/VehicleStatsComponent.h"
#include "core/state/GameStateManager.h"
#include "data/DataManager.h"
#include "data/currency/CurrencyManager.h"
#include "data/records/UserData.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/Framing.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/ScreenCover.h"
#include "gameplay/racing/AIBikeController.h"
#include "gameplay/run/GameplayController.h"
#include "playtest/Tester.h"
#include "playtest/WornLooks.h"

namespace Playtest {
namespace {

// `read` takes nothing and keeps nothing, so each row finds its objects anew at every call and
// holds no reference across a restart.
struct Probe {
    std::string_view name;
    Reading (*read)();
};

// Goes through `PlayersBike`, so the probes built on it throw a `Failure` while there is no bike.
const VehicleStatsComponent& Stats() {
    return *PlayersBike().vehicleStats;
}

// Starts with all the names and strikes out those without an object in the scene. What is left
// keeps the order of the list, as in "NativeAd BannerAd"; with none left the text is empty.
std::string AdViewsInSight() {
    std::vector<std::string_view> views{"FullScreenAd", "NativeAd", "BannerAd", "RectangleAd"};
    std::erase_if(views, [](std::string_view name) { return !Scenes::FindObject(name); });
    return fmt::format("{}", fmt::join(views, " "));
}

const BikeLights& Lamps() {
    return PlayersBike().mGameObject().GetComponent<BikeControlConnecter>()->bikeLights;
}

/// The levels that may be played.
std::string OpenLevels() {
    // These are views into the level data; the join below copies them into a string before they
    // go.
    std::vector<std::string_view> ids;
    for (const auto& stage : DataManager::StageDatas->list)
        for (const auto& level : stage->levels)
            if (level->isUnlocked) ids.push_back(level->id);
    return fmt::format("{}", fmt::join(ids, " "));
}

/// The player's bikes and tyres, which is what the reward bar gives.
std::string OwnedItems() {
    std::vector<std::string_view> ids;
    // Generic, because the two catalogues may differ in type; it needs only a `list` whose items
    // have `isOwner` and `id`. Bikes come before tyres in the text.
    const auto add = [&](const auto& catalogue) {
        for (const auto& item : catalogue.list)
            if (item->isOwner) ids.push_back(item->id);
    };
    add(*DataManager::VehicleDatas);
    add(*DataManager::TireTextureDatas);
    return fmt::format("{}", fmt::join(ids, " "));
}

/// Whether the live camera shows what it frames wholly within a part of the screen that every cover it keeps that
/// clear of leaves free; "none" while it frames nothing.
Reading FramedInTheClear() {
    // Projects the corners of the framed box to the screen, puts an upright rectangle round them
    // and asks whether a single free rectangle holds all of it. Lying across two free ones is not
    // enough.
    const Camera& camera = *Camera::main();
    const Ref<Framing> framing = camera.GetComponent<CameraBrain>()->liveCamera()->GetComponent<Framing>();
    // No framing, no subject and an empty box all end as "none".
    const Bounds box = framing && framing->subject ? framing->subject() : Bounds{};
    if (box.empty()) return "none";
    // Starts inside out, so that the first corner sets both ends.
    Vec2 least{Infinity}, most{-Infinity};
    for (const Vec3& corner : box.Corners()) {
        const Vec3 pixel = camera.WorldToScreenPoint(corner);
        // A corner level with the camera or behind it has no usable pixel, so the answer is no at
        // once.
        if (pixel.z <= 0.f) return ToText(false);
        std::tie(least, most) = std::pair(glm::min(least, Vec2{pixel}), glm::max(most, Vec2{pixel}));
    }
    // Corners at (100, 200) and (300, 150) give a rectangle from (100, 150) that is 200 wide and
    // 50 high.
    const Rect seen{least, most - least};
    return ToText(
        std::ranges::any_of(ScreenCover::FreeRects(framing->covers | framing->companions),
                            [&seen](const Rect& free) { return free.Contains(seen, ScreenCover::SameEdge); }));
}

// One row a line, whatever its length.
// clang-format off
const Probe probes[] = {
    {"state", []() -> Reading { return ToText(GameStateManager::CurrentState()); }},
    {"run", []() -> Reading { return ToText(GameplayController::State()); }},
    {"bike", []() -> Reading { return Stats().id; }},
    {"bike-state", []() -> Reading { return ToText(PlayersBike().state()); }},
    {"speed", []() -> Reading { return double(Stats().speed); }},
    {"x", []() -> Reading { return double(PlayersBike().mTransform().position().x); }},
    {"y", []() -> Reading { return double(PlayersBike().mTransform().position().y); }},
    {"z", []() -> Reading { return double(PlayersBike().mTransform().position().z); }},
    {"hp", []() -> Reading { return double(Stats().hp()); }},
    {"crashed", []() -> Reading { return ToText(Stats().isCrash); }},
    {"nitro", []() -> Reading { return double(Stats().boostAmount()); }},
    {"direction", []() -> Reading { return double(Stats().direction); }},
    {"boosting", []() -> Reading { return ToText(Stats().isActiveBooster); }},
    {"head-light", []() -> Reading { return ToText(Lamps().FrontLights.front()->activeInHierarchy()); }},
    {"brake-light", []() -> Reading { return ToText(Lamps().brakeLight.front()->activeInHierarchy()); }},
    {"camera", []() -> Reading { return Camera::main()->GetComponent<CameraBrain>()->liveCamera()->name(); }},
    {"framed-clear", FramedInTheClear},
    {"rank", []() -> Reading { return double(Stats().missionStats.order() + 1); }},
    {"rivals", []() -> Reading { return double(Scenes::FindComponents<AIBikeController>().size()); }},
    {"looks", []() -> Reading { return WornLooks(PlayersBike().mGameObject()); }},
    {"owned", []() -> Reading { return OwnedItems(); }},
    {"open-levels", []() -> Reading { return OpenLevels(); }},
    {"soft", []() -> Reading { return double(CurrencyManager::TotalSoft()); }},
    {"hard", []() -> Reading { return double(CurrencyManager::TotalHard()); }},
    {"timescale", []() -> Reading { return double(Time::scale()); }},
    {"volume", []() -> Reading { return double(AudioListener::volume()); }},
    {"ads", []() -> Reading { return double(AdsManager::UserData().adTotal()); }},
    {"time", []() -> Reading { return double(Time::realNow()); }},
    {"objects", []() -> Reading { return double(SceneObject::liveCount()); }},
    {"ad-views", []() -> Reading { return AdViewsInSight(); }},
    {"heap", []() -> Reading { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / (1 << 20); }},
    {"has-save", []() -> Reading { return ToText(!AdsManager::UserData().isFirstTime); }},
    {"text", []() -> Reading { return fmt::format("{}", fmt::join(Inspect::VisibleText(), " | ")); }},
};
// clang-format on
static_assert(std::size(probes) <= Memory{}.size());

constexpr std::string_view ChangeSuffix = ".change";

// With or without the suffix the same row is found: "speed.change" gives that of "speed". The
// suffix is accepted on text probes too, but as those cannot be remembered, reading their change
// throws.
const Probe* FindProbe(std::string_view name) {
    if (name.ends_with(ChangeSuffix)) name.remove_suffix(ChangeSuffix.size());
    const Probe* found = std::ranges::find(probes, name, &Probe::name);
    return found == std::end(probes) ? nullptr : found;
}

// Keeps texts out of the arithmetic of `Remember` and `.change`.
double ReadNumber(const Probe& probe) {
    const Reading reading = probe.read();
    if (!std::holds_alternative<double>(reading)) throw Failure(fmt::format("{} is not a number", probe.name));
    return std::get<double>(reading);
}

}  // namespace

// Looks the bike up at each call. Callers should not keep the reference, since another bike may be
// driven later.
ICharacterController& PlayersBike() {
    const Ref<ICharacterController> bike = PlayerInputController::drivenBike();
    if (!bike) throw Failure("the player has no bike");
    return *bike;
}

void PlaceBike(const std::string& objectName) {
    const Ref<SceneObject> target = Scenes::FindObject(objectName);
    if (!target) throw Failure(fmt::format("no object is called \"{}\"", objectName));
    // The bike takes over the rotation too, so it faces the way the object does.
    PlayersBike().SetPosition(target->transform().position(), target->transform().rotation());
}

bool IsProbe(const std::string& name) {
    return FindProbe(name) != nullptr;
}

Reading ReadProbe(const std::string& name, const Memory& memory) {
    // Followed without a test: an unknown name would be a null pointer here.
    const Probe& probe = *FindProbe(name);
    if (!name.ends_with(ChangeSuffix)) return probe.read();
    // The distance from the start of the table is the slot, so the third row uses slot 2. The
    // assertion below the table keeps every row within the array, and a new row needs no number of
    // its own.
    const std::optional<double> before = memory[&probe - probes];
    if (!before) throw Failure(fmt::format("{} has not been remembered", probe.name));
    // Signed: with 40 remembered, a reading of 55 gives 15 and one of 30 gives -10.
    return ReadNumber(probe) - *before;
}

void Remember(const std::string& name, Memory& memory) {
    const Probe& probe = *FindProbe(name);
    // Replaces an earlier value. A name with the suffix stores the plain number, as the lookup
    // drops the suffix.
    memory[&probe - probes] = ReadNumber(probe);
}

// `Compare` counts on this check: it would treat any other word like `!=`.
bool IsComparison(const std::string& word) {
    return word == "==" || word == "!=" || word == "<" || word == ">" || word == "has" || word == "lacks";
}

bool Compare(const Reading& reading, const std::string& comparison, const std::string& value) {
    // Handled before the types part, so these two also search a number, in the rounded text that
    // `Describe` gives.
    if (comparison == "has" || comparison == "lacks")
        return Contains(Describe(reading), value) == (comparison == "has");
    if (const auto* text = std::get_if<std::string>(&reading)) {
        if (comparison == "<" || comparison == ">") throw Failure(fmt::format("\"{}\" is not a number", *text));
        // The second `==` turns the result round for `!=`: unequal texts make false == false,
        // which is true.
        return (*text == value) == (comparison == "==");
    }
    // For equality the value is tried both as a double and rounded to a float. A float 0.1 widened
    // to a double is about 0.1000000015, which differs from the double 0.1 but equals the rounded
    // one.
    const double number = std::get<double>(reading);
    const std::optional<double> other = ParseNumber(value);
    if (!other) throw Failure(fmt::format("\"{}\" is not a number", value));
    if (comparison == "<") return number < *other;
    if (comparison == ">") return number > *other;
    // Fractions come from the game as floats.
    return (number == *other || number == double(float(*other))) == (comparison == "==");
}

std::string Describe(const Reading& reading) {
    if (const auto* text = std::get_if<std::string>(&reading)) return *text;
    // Three decimals at most: 12.34567 becomes 12346 / 1000 = 12.346. `<`, `>`, `==` and `!=` use
    // the unrounded number, so a message can show a value that looks equal but is not.
    return ToText(std::round(std::get<double>(reading) * 1000.) / 1000.);
}

}  // namespace Playtest
