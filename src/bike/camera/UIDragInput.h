#pragma once

#include "core/Prelude.h"
#include "engine/ui/Pointer.h"

namespace Game {

/// An area of the screen whose drags orbit a camera. Positions and deltas are pixels.
class UIDragInput : public Component, public PressHandler, public ContactHandler, public DragHandler {
public:
    using OnOrbitUpdateDelegate = Event<Vec2>;

    static inline OnOrbitUpdateDelegate OnOrbitStart;   ///< with the pointer's position
    static inline OnOrbitUpdateDelegate OnOrbitUpdate;  ///< with how far to orbit
    static inline OnOrbitUpdateDelegate OnOrbitEnd;     ///< with the pointer's last position

protected:
    static void OrbitUpdate(Vec2 amount) { OnOrbitUpdate.Raise(amount); }

    Vec2 startPosition;
    Vec2 currentPos;
    Vec2 delta;  ///< of the last drag event
    bool isPress = false;

private:
    void OnEnable() override { delta = {}; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer&) override { EndPress(); }
    void OnPointerExit(const Pointer&) override { EndPress(); }
    void EndPress();
};

/// A drag area that turns drags into an orbit speed, sent every frame while it is not zero and as zero on release.
class UIOrbitSpeedInput : public UIDragInput {
public:
    float speed = 30.f;
    Vec2 maxDelta{100.f};  ///< pixels of drag in one frame that add `speed`; neither may be 0

private:
    virtual void Publish(Vec2 orbitSpeed) { OrbitUpdate(orbitSpeed); }
    void Update() override;

    Vec2 currentSpeed;
    bool isResetInput = false;  ///< the zero has been sent since the last release
};

/// The ride's drag area.
class RideCameraOrbitInput : public UIOrbitSpeedInput {
public:
    /// A quarter of a degree round the bike, or a four-hundredth of the way up its orbit, for each pixel.
    RideCameraOrbitInput() { maxDelta = {120.f, -12000.f}; }

private:
    void Publish(Vec2 orbitSpeed) override;
};

}  // namespace Game
