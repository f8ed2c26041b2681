#pragma once

// Controls declared as data: a document of maps, each with named actions and the keys that are bound to them.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/input/Input.h"

namespace Engine {

class Table;

/// One row of a map: a control, a composite such as "1DAxis(minValue=0)", or a part of the composite before it.
struct InputBinding {
    std::string name, id, path, groups, action;
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// Whether this has every text that `mask` has.
    bool Matches(const InputBinding& mask) const;
};

/// Something that the player can do, by any of its bindings. It reads 0 and raises nothing while its map is disabled.
class InputAction : public Object {
public:
    enum class Type { Value, Button };
    enum class Phase { Started, Performed, Canceled };

    struct CallbackContext {
        Ref<InputAction> action;
        Phase phase = Phase::Performed;
    };

    std::string name, id;
    Type type = Type::Value;
    /// A button starts and performs as its key goes down. A value starts as it leaves 0 and performs at each change.
    Event<CallbackContext> started, performed, canceled;

    /// That of the binding which is pushed furthest.
    float ReadValue() const { return value.x; }
    Vec2 ReadVector() const { return value; }

private:
    friend class InputActionAsset;
    friend class InputActionMap;

    /// One way to work the action: a key, a pair of keys, or the mouse while its button is down.
    struct Source {
        Key negative = Key::None, positive = Key::None;
        float minValue = -1.f;
        bool positiveWins = false;  ///< when both keys are down
        bool followsMouse = false;

        Vec2 Read() const;
    };

    Vec2 ReadSources() const;
    void Poll();
    void Change(Vec2 newValue);

    std::vector<Source> sources;
    Vec2 value;
};
NAME_ENUM(InputAction::Type, Value, Button)

/// Actions that are switched on and off together.
class InputActionMap : public Object {
public:
    std::string name, id;
    std::vector<std::unique_ptr<InputAction>> actions;
    std::vector<InputBinding> bindings;

    bool enabled() const { return isEnabled; }
    /// A key that is already down counts for a value, but not for a button.
    void Enable();
    void Disable();
    /// Throws when there is none of that name or id.
    InputAction& operator[](std::string_view nameOrId) const;
    Ref<InputAction> FindAction(std::string_view nameOrId) const;

private:
    bool isEnabled = false;
};

struct InputControlScheme {
    std::string name, bindingGroup;
};

/// A loaded document. Its enabled maps are read at the start of every frame in which the game runs.
class InputActionAsset : public Object {
public:
    std::string name;
    std::vector<std::unique_ptr<InputActionMap>> maps;
    std::vector<InputControlScheme> controlSchemes;

    /// Throws `InputError` for a malformed document.
    explicit InputActionAsset(const Table& document);
    InputActionAsset(const InputActionAsset&) = delete;

    void Enable();
    void Disable();
    /// Throws when there is none of that name.
    InputActionMap& operator[](std::string_view mapName) const;
    Ref<InputAction> FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;
    std::vector<Ref<InputAction>> actions() const;
    bool Contains(const InputAction& action) const;
    std::vector<InputBinding> bindings() const;
    /// The index in `bindings` of the first that matches, and its action; -1 and none without a match.
    int FindBinding(const InputBinding& mask, Ref<InputAction>& action) const;

    /// With a mask, only the controls that match it count.
    const std::optional<InputBinding>& bindingMask() const { return mask; }
    void setBindingMask(std::optional<InputBinding> value);
    /// With a list ("Keyboard", "Mouse"), only the controls of those devices count.
    const std::optional<std::vector<std::string>>& devices() const { return deviceNames; }
    void setDevices(std::optional<std::vector<std::string>> value);

private:
    static void PollAll();
    void Resolve();
    bool Counts(const InputBinding& control) const;

    std::optional<InputBinding> mask;
    std::optional<std::vector<std::string>> deviceNames;
};

}  // namespace Engine
