#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace Engine {

class Toggle;

/// Of the toggles in a group at most one is on, and a click never leaves them all off.
class ToggleGroup : public Component {
    friend class Toggle;
    std::vector<Ref<Toggle>> members;
};

/// A switch, a check box or a tab.
class Toggle : public Control {
public:
    Ref<SceneObject> shownWhenOn;
    Ref<SceneObject> shownWhenOff;
    /// On every real change, also one made by code or while the object is inactive.
    Event<bool> onValueChanged;

    bool isOn() const { return on; }
    void setOn(bool value);
    void SetWithoutNotify(bool value);
    void JoinGroup(ToggleGroup& newGroup);

    void OnPointerClick(const Pointer& pointer) override;

private:
    void Awake() override;
    bool Switch(bool value, bool notifyOthers);
    void Show() const;

    Ref<ToggleGroup> group;
    bool on = false;
};

}  // namespace Engine
