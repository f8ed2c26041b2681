/*
 * Turns a document of maps into actions and raises their events from the polled input. The
 * constructor reads the rows into `InputBinding`s, and `Resolve` condenses those into the
 * `Source`s that the actions read. Once per frame `PollAll` goes through the loaded documents and
 * polls the actions of enabled maps; `Change` then compares old and new value and picks the
 * events. The bindings stay as they were read, so a new mask or device list just resolves them
 * again. Handlers run in the middle of all this and may dispose of the objects being polled.
 */
#include "engine/input/InputActions.h"

#include "engine/base/Strings.h"
#include "engine/host/Keyboard.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Lifecycle.h"
#include "engine/storage/Table.h"

namespace Engine {
namespace {

constexpr std::string_view KeyboardPrefix = "<Keyboard>/";
constexpr std::string_view MousePrefix = "<Mouse>/";

std::vector<Ref<InputActionAsset>> assets;

/// "<Keyboard>/w", "<Keyboard>/upArrow", "<Keyboard>/numpad9".
std::optional<Key> KeyAt(std::string_view path) {
    if (!path.starts_with(KeyboardPrefix)) return std::nullopt;
    path.remove_prefix(KeyboardPrefix.size());
    // The path's spelling is turned into a key name: `upArrow` is looked up as `up`, and `numpad9`
    // as `Keypad 9`.
    return Keyboard::KeyNamed(ReplaceAll(ReplaceAll(path, "Arrow", ""), "numpad", "Keypad "));
}

/// The number after "NAME=" in the brackets of a composite's path.
std::optional<double> Parameter(std::string_view path, const std::string& name) {
    const size_t start = path.find(name + "=");
    if (start == path.npos) return std::nullopt;
    // In "1DAxis(minValue=0)" the name starts at 7, so 7 + 8 + 1 = 16 characters go and "0)" is
    // left, which the next line cuts at the bracket to "0".
    path.remove_prefix(start + name.size() + 1);
    return ParseNumber(path.substr(0, path.find_first_of(",)")));
}

InputBinding ReadBinding(const Table& row, const InputActionMap& map) {
    InputBinding binding{row.Get<std::string>("name"),      row.Get<std::string>("id"),
                         row.Get<std::string>("path"),      row.Get<std::string>("groups"),
                         row.Get<std::string>("action"),    row.Get<bool>("isComposite"),
                         row.Get<bool>("isPartOfComposite")};
    row.Check(bool(map.FindAction(binding.action)), "the map has no such action");
    row.Check(
        binding.isComposite || binding.path.empty() || binding.path.starts_with(MousePrefix) || KeyAt(binding.path),
        "the path names no key");
    if (binding.isPartOfComposite) {
        // `Resolve` adds a part to the last source of its action. This check ensures that there is
        // one: the first row of a map cannot be a part, and a run of parts must begin after
        // another row of the same action.
        const bool follows = !map.bindings.empty() && map.bindings.back().action == binding.action;
        row.Check(follows, "a part must follow its composite");
    }
    return binding;
}

std::unique_ptr<InputActionMap> ReadMap(const Table& table) {
    auto map = std::make_unique<InputActionMap>();
    map->name = table.Get<std::string>("name");
    map->id = table.Get<std::string>("id");
    for (const Table& row : table["actions"].Rows()) {
        InputAction& action = *map->actions.emplace_back(std::make_unique<InputAction>());
        action.name = row.Get<std::string>("name");
        action.id = row.Get<std::string>("id");
        action.type = row.Get<InputAction::Type>("type");
    }
    // The actions must be read before this, since `ReadBinding` looks up the action of each row in
    // the map.
    for (const Table& row : table["bindings"].Rows()) map->bindings.push_back(ReadBinding(row, *map));
    return map;
}

}  // namespace

bool InputBinding::Matches(const InputBinding& mask) const {
    const auto texts = {&InputBinding::name, &InputBinding::id, &InputBinding::path, &InputBinding::groups,
                        &InputBinding::action};
    // An empty text in the mask matches anything, so a mask with just an action matches all
    // bindings of that action, and a blank mask matches every binding.
    return std::ranges::all_of(texts, [&](auto text) { return (mask.*text).empty() || mask.*text == this->*text; });
}

Vec2 InputAction::Source::Read() const {
    if (followsMouse) return Input::anyPointerDown() ? Input::pointerPosition() : Vec2{};
    // With a `minValue` of -1, the negative key alone gives -1 and the positive key alone 1. Both
    // together give 1 if `positiveWins`, otherwise 0.
    const bool down = Input::IsDown(negative), up = Input::IsDown(positive);
    if (up && (!down || positiveWins)) return {1.f, 0.f};
    return {down && !up ? minValue : 0.f, 0.f};
}

Vec2 InputAction::ReadSources() const {
    // Lengths are compared, so -1 counts as much as 1. On a tie the earlier source wins, which
    // makes the order of the bindings matter.
    Vec2 furthest;
    for (const Source& source : sources)
        if (const Vec2 reading = source.Read(); SqrLength(reading) > SqrLength(furthest)) furthest = reading;
    return furthest;
}

void InputAction::Poll() {
    if (type == Type::Value) return Change(ReadSources());
    // Going by the edges catches a tap that fell between two frames, and skips a key that was down before.
    if (std::ranges::any_of(sources, Input::WasPressed, &Source::positive)) {
        // Going through 0 first makes a second key of the same action count as a new press: the
        // action is canceled, then starts and performs again. After a tap between two frames the
        // value stays 1 for this frame, and the next poll finds no key down and cancels it.
        Change({});
        Change({1.f, 0.f});
    } else if (ReadSources() == Vec2{}) {
        Change({});
    }
}

void InputAction::Change(Vec2 newValue) {
    // The value is replaced before any event is raised, so handlers already read the new one. A
    // move from 0 to 1 raises started and performed, from 1 to 0.5 performed alone, and back to 0
    // canceled alone.
    const Vec2 before = std::exchange(value, newValue);
    if (before == newValue) return;
    if (newValue == Vec2{}) return canceled.Raise({this, Phase::Canceled});
    const Ref self = this;  // a handler may dispose of the whole document
    if (before == Vec2{}) started.Raise({self, Phase::Started});
    if (self) performed.Raise({self, Phase::Performed});
}

void InputActionMap::Enable() {
    if (std::exchange(isEnabled, true)) return;
    for (const auto& action : actions)
        if (action->type == InputAction::Type::Value) action->Poll();
}

void InputActionMap::Disable() {
    // The flag goes first, so that a handler of the canceled events raised below already sees the
    // map as disabled.
    isEnabled = false;
    for (const auto& action : actions) action->Change({});
}

InputAction& InputActionMap::operator[](std::string_view nameOrId) const {
    const Ref<InputAction> action = FindAction(nameOrId);
    if (!action) throw std::invalid_argument(fmt::format("The map {} has no action {}", name, nameOrId));
    return *action;
}

Ref<InputAction> InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : actions)
        if (action->name == nameOrId || action->id == nameOrId) return action.get();
    return {};
}

InputActionAsset::InputActionAsset(const Table& document) : name(document.Get<std::string>("name")) {
    for (const Table& row : document["maps"].Rows()) maps.push_back(ReadMap(row));
    for (const Table& row : document["controlSchemes"].Rows())
        controlSchemes.push_back({row.Get<std::string>("name"), row.Get<std::string>("bindingGroup")});
    Resolve();

    // The initialiser of a static runs once, so `PollAll` is registered a single time however many
    // documents are loaded.
    [[maybe_unused]] static const bool polled = (Frame::AddSystem(Frame::Stage::Input, PollAll), true);
    std::erase(assets, nullptr);
    assets.push_back(this);
}

void InputActionAsset::PollAll() {
    if (Frame::suspended()) return;
    for (size_t a = 0; a < assets.size(); ++a) {
        // Handlers may load or dispose of documents, so the loops go by index and hold a `Ref`
        // that is tested again before each step. A handler that disables the map also ends the
        // polling of its remaining actions.
        const Ref<InputActionAsset> asset = assets[a];
        for (size_t m = 0; asset && m < asset->maps.size(); ++m) {
            const Ref<InputActionMap> map = asset->maps[m].get();
            for (size_t i = 0; map && map->enabled() && i < map->actions.size(); ++i)
                CallSafely([&] { map->actions[i]->Poll(); });
        }
    }
}

/// Turns the rows of the maps into the sources of their actions.
void InputActionAsset::Resolve() {
    for (const auto& map : maps) {
        for (const auto& action : map->actions) action->sources.clear();
        for (const InputBinding& binding : map->bindings) {
            std::vector<InputAction::Source>& sources = (*map)[binding.action].sources;
            // A row that is not a part gets a source even if it does not count, so that the parts
            // after it never land in the source of an earlier binding. Such a source has no keys
            // and reads 0. A composite with a negative and a positive part thus ends up as one
            // source with two keys.
            if (!binding.isPartOfComposite) sources.emplace_back();
            InputAction::Source& source = sources.back();
            if (binding.isComposite) {
                source.minValue = float(Parameter(binding.path, "minValue").value_or(-1.));
                source.positiveWins = Parameter(binding.path, "whichSideWins") == 1.;
            } else if (Counts(binding)) {
                source.followsMouse |= binding.path == "<Mouse>/position";
                const bool negative = ToLower(binding.name) == "negative";
                (negative ? source.negative : source.positive) = KeyAt(binding.path).value_or(Key::None);
            }
        }
    }
}

bool InputActionAsset::Counts(const InputBinding& control) const {
    const auto holds = [&](const std::string& device) { return control.path.starts_with("<" + device + ">"); };
    // The mask and the device list must both let the control through. Without a list all devices
    // count, but with an empty list none does.
    return (!mask || control.Matches(*mask)) && (!deviceNames || std::ranges::any_of(*deviceNames, holds));
}

void InputActionAsset::Enable() {
    for (const auto& map : maps) map->Enable();
}

void InputActionAsset::Disable() {
    for (const auto& map : maps) map->Disable();
}

InputActionMap& InputActionAsset::operator[](std::string_view mapName) const {
    for (const auto& map : maps)
        if (map->name == mapName) return *map;
    throw std::invalid_argument(fmt::format("{} has no map {}", name, mapName));
}

Ref<InputAction> InputActionAsset::FindAction(std::string_view nameOrId, bool throwIfNotFound) const {
    for (const auto& map : maps)
        if (const Ref<InputAction> action = map->FindAction(nameOrId)) return action;
    if (throwIfNotFound) throw std::invalid_argument(fmt::format("{} has no action {}", name, nameOrId));
    return {};
}

std::vector<Ref<InputAction>> InputActionAsset::actions() const {
    std::vector<Ref<InputAction>> all;
    for (const auto& map : maps)
        for (const auto& action : map->actions) all.push_back(action.get());
    return all;
}

bool InputActionAsset::Contains(const InputAction& action) const {
    return std::ranges::count(actions(), &action, &Ref<InputAction>::get) > 0;
}

std::vector<InputBinding> InputActionAsset::bindings() const {
    std::vector<InputBinding> all;
    for (const auto& map : maps) all.insert(all.end(), map->bindings.begin(), map->bindings.end());
    return all;
}

int InputActionAsset::FindBinding(const InputBinding& wanted, Ref<InputAction>& action) const {
    const std::vector<InputBinding> all = bindings();
    const auto found = std::ranges::find_if(all, [&](const InputBinding& binding) { return binding.Matches(wanted); });
    action = found == all.end() ? nullptr : FindAction(found->action);
    // The index runs on across the maps in their order: if the first map has 3 bindings, the
    // second binding of the next map is at 3 + 1 = 4.
    return found == all.end() ? -1 : int(found - all.begin());
}

void InputActionAsset::setBindingMask(std::optional<InputBinding> value) {
    mask = std::move(value);
    // This replaces the sources but not the values. An action whose key no longer counts keeps its
    // value until its next poll, or until its map is disabled.
    Resolve();
}

void InputActionAsset::setDevices(std::optional<std::vector<std::string>> value) {
    deviceNames = std::move(value);
    Resolve();
}

}  // namespace Engine
