#pragma once

#include "core/Prelude.h"
#include "engine/ui/Pointer.h"

namespace Velkor {

/// An on-screen button that tells whether it is held.
class UiButton_VLK : public Component, public PressHandler {
public:
    bool isPressed = false;
    ActionList onButtonDown;
    ActionList onButtonUp;

    void OnPointerDown(const Pointer&) override {
        isPressed = true;
        onButtonDown.Raise();
    }

    void OnPointerUp(const Pointer&) override {
        isPressed = false;
        onButtonUp.Raise();
    }
};

}  // namespace Velkor
