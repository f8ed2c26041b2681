#pragma once

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

class Graphic;

/// What a control multiplies its colours by in each state.
struct StateColors {
    Color normal;
    Color hovered{1.12f, 1.12f, 1.12f, 1.f};
    Color pressed{0.82f, 0.82f, 0.82f, 1.f};
    Color disabled{0.6f, 0.6f, 0.6f, 0.55f};
};

/// A widget that the player can press, and that shows it.
class Control : public UiComponent, public PressHandler {
public:
    bool interactable = true;
    StateColors colors;
    Ref<Graphic> tintTarget;   ///< the one graphic that takes the state colour; unset, all on and below the object do
    float pressedScale = 1.f;  ///< only in the picture: the transform stays as it is
    bool showPressed = false;  ///< looks pressed without a pointer
    Action feedback;           ///< the click sound: runs when the player works the control, whoever listens

    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const;
    bool isPressed() const { return showPressed || presses > 0; }
    Color stateColor() const;
    float stateScale() const;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

protected:
    void OnDisable() override;
    void GiveFeedback() const;

private:
    int presses = 0;
    double releasedAt = -1.0;  ///< on the interface's clock
};

class Button : public Control {
public:
    ActionList onClick;

    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace Engine
