#pragma once

#include "core/Prelude.h"
#include "engine/ui/Pointer.h"

namespace Engine {
class Button;
}

namespace Game {

/// An on-screen riding control, which a finger may also slide onto: an axis while it is held, or a one-shot.
class UIControllerButton : public Component, public PressHandler, public ContactHandler {
public:
    bool triggerButton = false;  ///< a one-shot
    Action triggerAction;
    bool skipGravity = true;  ///< jump between 0 and 1, in place of the ramps of the control settings

    float input = 0.f;  ///< 0..1
    bool pressing = false;

    void OnPointerDown(const Pointer& pointer) override { Press(pointer); }
    void OnPointerEnter(const Pointer& pointer) override { Press(pointer); }
    void OnPointerUp(const Pointer& pointer) override { Release(pointer); }
    void OnPointerExit(const Pointer& pointer) override { Release(pointer); }

private:
    void Awake() override;
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void Update() override;

    void Press(const Pointer& pointer);
    void Release(const Pointer& pointer);
    void Reset();

    Ref<Button> button;
    std::vector<int> holders;  ///< the pointers on it
};

}  // namespace Game
