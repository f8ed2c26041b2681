/*
 * Loads the action document from its JSON table and looks its keyboard scheme up by name, passing
 * the position found to `at`.
 */
#include "bike/input/PlayerInputActions.h"

#include "engine/storage/Table.h"

namespace Game {

PlayerInputActions::PlayerInputActions() : InputActionAsset(Table::Load("PlayerInputActions.json")) {}

const InputControlScheme& PlayerInputActions::KeyboardMouseScheme() const {
    const auto scheme = std::ranges::find(controlSchemes, "Keyboard Mouse", &InputControlScheme::name);
    return controlSchemes.at(scheme - controlSchemes.begin());
}

}  // namespace Game
