/*
 * Switch makes each change of state, updates the two shown objects and turns the rest of the group
 * off; its callers decide whether events are raised.
 */
#include "engine/ui/Toggle.h"

namespace Engine {

void Toggle::setOn(bool value) {
    if (Switch(value, true)) onValueChanged.Raise(value);
}

void Toggle::SetWithoutNotify(bool value) {
    Switch(value, false);
}

void Toggle::JoinGroup(ToggleGroup& newGroup) {
    if (group) std::erase(group->members, Ref(this));
    group = newGroup;
    std::erase(newGroup.members, Ref<Toggle>{});
    newGroup.members.push_back(this);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (!IsInteractable()) return;
    GiveFeedback();
    // In a group, clicking the toggle that is on changes nothing.
    if (!on || !group) setOn(!on);
}

void Toggle::Awake() {
    Show();
}

bool Toggle::Switch(bool value, bool notifyOthers) {
    if (value == on) return false;
    on = value;
    Show();
    if (!value || !group) return true;
    // Loops over a copy, since a handler raised by setOn may call JoinGroup and alter the list.
    for (const Ref<Toggle>& other : std::vector(group->members))
        if (other && other.get() != this) notifyOthers ? other->setOn(false) : other->SetWithoutNotify(false);
    return true;
}

void Toggle::Show() const {
    if (shownWhenOn) shownWhenOn->SetActive(on);
    if (shownWhenOff) shownWhenOff->SetActive(!on);
}

}  // namespace Engine
